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
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace zuv {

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
    // Hands `write`, which writes `file`, to the calling thread's
    // WriteBehind (what it writes is recorded in the calling thread's
    // WrittenLines); false (nothing done) when the thread has none. Throws
    // the failure of an earlier write.
    static bool hand(const std::filesystem::path& file, std::function<void()> write);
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
    // The files of `folder` with a write handed over by the calling thread
    // not done yet, in no particular order. Any other file of the
    // folder is as this thread left it: a listing that takes these first and
    // then reads the folder misses none.
    static std::vector<std::filesystem::path> pendingIn(const std::filesystem::path& folder);

  private:
    struct Job {
        std::string key;
        std::filesystem::path file;
        std::function<void()> write;
    };
    static std::string folderKeyOf(const std::filesystem::path& folder);
    // Whether the file of `key` lies in the folder of `folderKey` itself.
    static bool inFolder(const std::string& key, const std::string& folderKey);
    void work();
    // Waits until `done` holds; `lock` holds mutex_. Throws the failure.
    template <class Done>
    void waitFor(std::unique_lock<std::mutex>& lock, Done done);

    static constexpr std::size_t kBatch = 16;  // writes handed over before the writer is woken

    mutable std::mutex mutex_;
    std::condition_variable wake_;     // a write handed over, or the end
    std::condition_variable settled_;  // a write done
    std::deque<Job> jobs_;
    struct Pending {
        std::filesystem::path file;
        std::size_t writes = 0;
    };
    std::unordered_map<std::string, Pending> pending_;  // writes not done, by file
    std::size_t running_ = 0;                           // 1 while a write is carried out
    std::size_t waiters_ = 0;                           // threads waiting for writes to be done
    bool ending_ = false;
    std::exception_ptr failure_;
    std::set<std::filesystem::path> notCarriedOut_;
    WriteBehind* outer_;
    std::thread thread_;
};

}  // namespace zuv
