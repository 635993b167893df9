// Files written behind the work. A calculation writes hundreds of reports,
// figures and check files; the system calls that put each on the disk (a
// temporary file, the write, the rename) and the count of its lines cost as
// much as a good part of the calculation itself. While a WriteBehind lives on
// a thread, that thread's replaceable whole-file saves (saveAtomically with
// Durability::Replaceable) and its appends (TextFileWriter::closeAppending)
// are handed, bytes and all, to a thread of the WriteBehind's own, which
// carries them out one after another in the order they were handed over.
//
// What a reader sees is what it would see without it:
// - Whatever looks at a file on that thread first waits until the writes
//   handed over for that file are done (awaitFile: reading it, asking its
//   type, its line count); whatever looks at or changes a folder waits for
//   every write (await: listing, deleting by pattern, a durable save), and so
//   does a question to the engineer.
// - The first write that fails is the failure of the run: the writes handed
//   over after it are not carried out (the run would have stopped before
//   them), and its error is thrown on the working thread by the next
//   hand-over or wait; a run that ends in another error asks firstFailure()
//   whether a write failed before it. notCarriedOut() names the files whose
//   writes were not all done.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/written_lines.h"

namespace zuv {

// Whether a byte buffer that held a file is worth keeping for the next file
// a thread collects: below 4 KB one grows as cheaply anew, and one above
// 8 MB (a file far larger than a calculation writes) is given back.
inline bool worthKeepingAsSpare(const std::string& buffer) {
    return buffer.capacity() >= 4096 && buffer.capacity() <= (std::size_t(8) << 20);
}

class WriteBehind {
  public:
    // Starts the writing thread and makes this the WriteBehind of the
    // calling thread (until its end; they nest).
    WriteBehind();
    // Carries out what is still handed over (a failure then goes unreported:
    // call finish() or firstFailure() before), then ends the writing thread.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Waits until every write handed over is done; throws the first failure
    // (again on every later call).
    void finish();
    // Waits as finish() does and returns the first failure, or null.
    std::exception_ptr firstFailure();
    // After firstFailure(): the files of the writes that failed or were not
    // carried out after a failure.
    std::set<std::filesystem::path> notCarriedOut() const;

    // Whether the calling thread has a WriteBehind.
    static bool active();
    // How a write handed over is carried out: `bytes` into `file`.
    using Write = void (*)(const std::filesystem::path& file, const std::string& bytes);
    // Hands the writing of `bytes` into `file` by `write` to the calling
    // thread's WriteBehind, and `bytes` with it (taken: left empty); what it
    // writes is recorded in the calling thread's WrittenLines (by the end of
    // the WriteBehind at the latest, so the WrittenLines outlives it). False, with
    // nothing done and `bytes` untouched, when the thread has none. Throws
    // the failure of an earlier write (`bytes` then untouched too).
    static bool hand(const std::filesystem::path& file, std::string& bytes, Write write);
    // As hand(), for a `write` that adds `bytes` to the end of `file`: when
    // the write handed over just before it, not yet taken by the writer,
    // adds to the same file by the same `write`, the bytes join it, and the
    // file is opened once for both (what is on the disk afterwards, and its
    // line count, are the same as after the two writes).
    static bool handAppending(const std::filesystem::path& file, std::string& bytes, Write write);
    // An empty buffer of the writes done, for the calling thread to collect
    // its next file in (it has grown to hold a file before, so collecting
    // the next does not grow it anew); an empty string when there is none.
    static std::string takeSpare();
    // finish() of the calling thread's WriteBehind, if it has one.
    static void await();
    // Waits until the writes handed over for `file` are done; throws the
    // failure of any earlier write.
    static void awaitFile(const std::filesystem::path& file);
    // Whether a write of `file` handed over by the calling thread is not done
    // yet: the file is then on the disk when it is done, or a write failed
    // and stops the run.
    static bool pending(const std::filesystem::path& file);
    // Waits until the writes handed over for the files of `folder` are
    // done; throws the failure of any earlier write.
    static void awaitFolder(const std::filesystem::path& folder);
    // The names of the files of `folder` with a write handed over by the
    // calling thread not done yet, in no particular order. Any other file of
    // the folder is as this thread left it: a listing that takes these first
    // and then reads the folder misses none.
    static std::vector<std::string> pendingNamesIn(const std::filesystem::path& folder);

  private:
    struct Job {
        std::string key;
        std::filesystem::path file;
        std::string bytes;
        Write write = nullptr;
        bool appends = false;              // `write` adds to the end: a next one may join it
        WrittenLines* recorder = nullptr;  // of the thread that handed it over
        WrittenLines::Note note;           // the write carried out, for `recorder`
    };
    static bool handOver(const std::filesystem::path& file, std::string& bytes, Write write,
                         bool appends);
    static std::string folderKeyOf(const std::filesystem::path& folder);
    // Whether a write of the file of `key` is not done (mutex_ held).
    bool pendingLocked(const std::string& key) const;
    // Whether the file of `key` lies in the folder of `folderKey` itself.
    static bool inFolder(const std::string& key, const std::string& folderKey);
    void work();
    // Waits until `done` holds; `lock` holds mutex_. Throws the failure.
    template <class Done>
    void waitFor(std::unique_lock<std::mutex>& lock, Done done);

    static constexpr std::size_t kBatch = 16;  // writes handed over before the writer is woken
    // Buffers kept for takeSpare(): as many as a batch.
    static constexpr std::size_t kSpares = kBatch;

    // Takes the writes done back from the writer (mutex_ held) into spent_;
    // freeSpent(), on the working thread, records them into their
    // recorders, keeps their buffers and frees the rest.
    void takeDone();
    void freeSpent();
    // Both, on the working thread.
    void takeBack();

    // The two threads share one heap: memory freed by the thread that did
    // not take it, and taken by the other, has each thread wait for the
    // heap's lock again and again. So the writer frees nothing the working
    // thread took: a write done goes back to it whole (done_), buffer and
    // all, and it keeps the buffers for the files it collects next. Nor
    // does the writer take memory to record what it wrote: the job's note
    // says it, and the working thread records it when it takes the job back
    // (before it looks at the file).
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a write handed over, or the end
    // The last write of a file done (or the first failure), for the threads
    // that wait for a file or a folder; and every write done, for those that
    // wait for all. Waking a waiter for each write would cost both threads a
    // system call for every file still to be written when the work ends.
    std::condition_variable settled_;
    std::condition_variable drained_;
    std::vector<Job> jobs_;       // handed over, not yet taken by the writer
    std::vector<Job> done_;       // carried out (or dropped), back to the working thread
    std::size_t unfinished_ = 0;  // handed over and not yet done
    // The writes handed over and not done, by file; a file whose writes are
    // all done keeps its entry at 0.
    std::unordered_map<std::string, std::size_t> pending_;
    std::size_t waiters_ = 0;      // threads waiting for writes to be done
    std::size_t fileWaiters_ = 0;  // of them, those waiting on settled_
    bool ending_ = false;
    std::exception_ptr failure_;
    std::set<std::filesystem::path> notCarriedOut_;
    // Of the working thread alone: writes taken back, and their buffers.
    std::vector<Job> spent_;
    std::vector<std::string> spares_;
    WriteBehind* outer_;
    std::thread thread_;
};

}  // namespace zuv
