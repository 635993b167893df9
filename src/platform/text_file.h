// Text files in code page 932 with CR LF line ends, written the way the
// original's Print # wrote them and read line by line (Line Input #).
//
// A TextFileWriter collects the whole file in memory and writes it at close():
// into a temporary file beside the target, renamed over the target only when
// every byte was written. A writer destroyed without close() (an exception on
// the way) leaves no file behind and an existing file untouched, so a partial
// report, figure or data file is never presented as complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_ops.h"

namespace zuv {

class TextFileWriter {
  public:
    // Prepares to write `path` (replaced at close()). Nothing touches the
    // disk before close().
    explicit TextFileWriter(std::filesystem::path path,
                            Durability durability = Durability::Durable);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    TextFileWriter(TextFileWriter&&) noexcept;
    TextFileWriter& operator=(TextFileWriter&&) = delete;

    // Print #f, text      : text and CR LF.
    void writeLine(std::string_view utf8);
    // Print #f, text;     : text, the line stays open.
    void write(std::string_view utf8);
    // Print #f,           : ends the open line (CR LF).
    void newLine();
    // The comma of Print #: blanks up to the start of the next 14-column
    // print zone (columns 1, 15, 29, ...), counted in CP932 bytes. A line
    // already at a zone start moves on to the following zone.
    void nextZone();
    // Print #f, number;   : the number in the unformatted form (printNumber).
    void writeNumber(double v);
    // Bytes written on the open line so far (0 at the start of a line).
    std::size_t column() const { return column_; }

    // Writes the file (temp beside it, then rename). Throws
    // RuntimeError(FileError) naming the file when it cannot be written; the
    // target is then left as it was. Further calls do nothing.
    void close();
    // Print # of a file opened For Append: adds what was collected to the end
    // of the file in one write (creating it when missing), for the check
    // files a calculation grows block by block. Throws RuntimeError(FileError)
    // naming the file when it cannot. While the thread has a CollectedAppends,
    // the bytes go into it instead, to be saved with the file's other blocks.
    void closeAppending();
    // Drops what was collected; nothing is written.
    void abandon();
    bool isOpen() const { return open_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    Durability durability_ = Durability::Durable;
    std::string bytes_;
    std::size_t column_ = 0;
    bool open_ = true;
};

// The blocks a calculation appends to its check files, collected in memory
// instead of added to the files one by one: while a CollectedAppends lives on
// a thread, that thread's TextFileWriter::closeAppending adds its bytes to
// the collection, and writeOut() saves each file once, whole, like every
// other output (saveAtomically, Durability::Replaceable: a temporary file
// renamed over the target, never half a file under its name, a failure
// naming the file). For files the run deleted before their first block: the
// file then holds the same bytes the appends would have left.
class CollectedAppends {
  public:
    // Makes this the collection of the calling thread (until its end; they nest).
    CollectedAppends();
    // Drops what was not written out.
    ~CollectedAppends();
    CollectedAppends(const CollectedAppends&) = delete;
    CollectedAppends& operator=(const CollectedAppends&) = delete;

    // Saves every file that was given blocks since its last save, with all
    // the blocks it was given, in the order the files were first given one.
    void writeOut();
    // writeOut() of the calling thread's collection, if it has one.
    static void writeOutActive();
    // Saves `file` as writeOut() would, when the calling thread's collection
    // holds blocks of it not yet saved (before it is read).
    static void writeOutFile(const std::filesystem::path& file);
    // Whether the calling thread's collection holds blocks of `file`: the
    // file is on the disk once they are written out.
    static bool holds(const std::filesystem::path& file);
    // Whether blocks of `file` are collected and not saved (their save failed,
    // or was not made).
    bool unsaved(const std::filesystem::path& file) const;
    // Adds `bytes` to the blocks of `file` in the calling thread's
    // collection; false, with nothing done, when the thread has none.
    static bool collect(const std::filesystem::path& file, std::string_view bytes);

  private:
    struct File {
        std::filesystem::path path;
        std::string bytes;
        bool saved = false;  // on the disk as collected
    };
    File* find(const std::filesystem::path& file);
    const File* find(const std::filesystem::path& file) const;
    static void save(File& f);
    std::vector<File> files_;
    CollectedAppends* outer_;
};

// The largest file of the system's own outputs read back (reports, figures,
// check files): the default limit of the readers below. A reader of a file
// that comes from outside passes the limit of its kind of file.
inline constexpr std::uintmax_t kOwnFileMaxBytes = 64u << 20;

// Whole file decoded from CP932 into UTF-8 (line ends kept). Only a regular
// file (or a link to one) of at most `maxBytes` bytes is read: a missing or
// unreadable file, a folder, a device, a pipe or a larger file is
// RuntimeError(FileError) naming it, before anything is read from it; bytes
// that are not CP932 are RuntimeError(BadData).
std::string readTextFile(const std::filesystem::path& path,
                         std::uintmax_t maxBytes = kOwnFileMaxBytes);
// The same for a caller that looked at `path` already (lookAt): that look
// stands for the one the check before the open would take.
std::string readTextFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                         const PathLook& seen);

// The file's lines without their ends (CR LF, and also lone LF or CR).
// A final line end does not make an extra empty line. Files as readTextFile.
std::vector<std::string> readTextLines(const std::filesystem::path& path,
                                       std::uintmax_t maxBytes = kOwnFileMaxBytes);
// The lines of `text` as readTextLines takes them from a file's text.
std::vector<std::string> splitTextLines(std::string_view text);

// How many lines readTextLines would return, counted on the raw bytes: in code
// page 932 the bytes CR and LF stand only for themselves (no second byte of
// a double-byte character takes them), so nothing needs decoding. Files as
// readFileBytes; the bytes are not checked to be CP932.
std::size_t countTextLines(const std::filesystem::path& path,
                           std::uintmax_t maxBytes = kOwnFileMaxBytes);

// The raw bytes of a file, under the same rules as readTextFile (nothing is
// decoded).
std::string readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes);
std::string readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes,
                          const PathLook& seen);

}  // namespace zuv
