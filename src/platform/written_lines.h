// The line counts of the files a run writes, taken from the bytes while they
// are written, so that a summary of the files need not read them back.
//
// A WrittenLines records the writes of the thread that made it, for as long
// as it lives: every file replaced whole (saveAtomically, saveTogether) and
// every block added to the end of a file (TextFileWriter::closeAppending).
// Nothing is recorded on a thread without one, and each thread records into
// its own, so two calculations side by side keep apart; the writes a
// WriteBehind carries out for a thread are recorded into that thread's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/file_ops.h"

struct stat;

namespace zuv {

// How the lines of a text are counted (countTextLines): every LF and every CR
// ends a line, a CR LF pair only once; a last line without its end counts
// too. In code page 932 the bytes CR and LF stand only for themselves.
class LineTally {
  public:
    LineTally() = default;
    explicit LineTally(std::string_view bytes) { add(bytes); }
    // The tally of this text followed by `bytes`.
    void add(std::string_view bytes);
    // The tally of this text followed by the text of `next`.
    void add(const LineTally& next);
    std::size_t lines() const;
    bool empty() const { return last_ == kNothing; }

  private:
    static constexpr int kNothing = -1;
    std::size_t ends_ = 0;
    int first_ = kNothing;  // the first byte, or kNothing for an empty text
    int last_ = kNothing;   // the last byte, or kNothing for an empty text
};

class WrittenLines {
  public:
    WrittenLines();
    ~WrittenLines();
    WrittenLines(const WrittenLines&) = delete;
    WrittenLines& operator=(const WrittenLines&) = delete;

    // How many lines `file` holds, as countTextLines counts them: from the
    // record of its last write while the file is still the one written (the
    // same file, size and time of change), else read from the file, with
    // countTextLines' errors (a missing file is RuntimeError(FileError)).
    std::size_t lines(const std::filesystem::path& file) const;

    // For the writers of the platform layer: whether this thread records
    // (a writer need not examine a file it wrote otherwise).
    static bool recording();
    // The recorder of the calling thread, or null.
    static WrittenLines* current();

    // One write carried out by a thread on behalf of another (WriteBehind),
    // noted without taking memory (the two threads share one heap), for the
    // other thread to take into its recorder (take()).
    struct Note {
        enum class Kind { Nothing, Replaced, Appended } kind = Kind::Nothing;
        FileState before, after;  // the file's state before (Appended) and after the write
        LineTally tally;          // of the bytes written
    };
    // While it lives, the write of the calling thread is noted into `note`
    // (not at all when null) instead of recorded.
    class NoteInto {
      public:
        explicit NoteInto(Note* note);
        ~NoteInto();
        NoteInto(const NoteInto&) = delete;
        NoteInto& operator=(const NoteInto&) = delete;

      private:
        Note* saved_;
    };
    // Records the write of `file` that `note` tells of, as if it had been
    // carried out by this recorder's own thread.
    void take(const std::filesystem::path& file, const Note& note);

    // `file` now holds exactly
    // `bytes`, and `written` is its state after the write.
    static void replaced(const std::filesystem::path& file, std::string_view bytes,
                         const struct stat& written);
    // `bytes` were added to the end of `file`, which was in state `before`
    // and is now in state `after`.
    static void appended(const std::filesystem::path& file, std::string_view bytes,
                         const struct stat& before, const struct stat& after);

  private:
    struct Record {
        FileState identity;
        LineTally tally;
    };
    static std::string keyOf(const std::filesystem::path& file);
    void recordReplaced(const std::filesystem::path& file, const FileState& written,
                        const LineTally& tally);
    void recordAppended(const std::filesystem::path& file, const FileState& before,
                        const FileState& after, const LineTally& tally);

    mutable std::mutex mutex_;  // guards records_
    std::unordered_map<std::string, Record> records_;
    WrittenLines* outer_;  // the recorder this one stands in for on its thread
};

}  // namespace zuv
