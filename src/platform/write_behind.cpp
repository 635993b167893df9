#include "platform/write_behind.h"

#include "platform/file_ops.h"
#include "platform/written_lines.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace zuv {

namespace {
thread_local WriteBehind* tCurrent = nullptr;
}  // namespace

WriteBehind::WriteBehind() : outer_(tCurrent), thread_([this] { work(); }) { tCurrent = this; }

WriteBehind::~WriteBehind() {
    tCurrent = outer_;
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
    takeBack();
}

void WriteBehind::work() {
    std::unique_lock lock(mutex_);
    std::vector<Job> batch;
    for (;;) {
        // Woken for a batch of writes, not for each one (waking a thread
        // costs the working thread a system call), at once for a thread that
        // waits, and at the end; else it looks for writes every quarter of a
        // millisecond, at its own cost, so that few writes are left to wait
        // for when the work ends. Once awake it writes until nothing is left.
        wake_.wait_for(lock, std::chrono::microseconds(250), [this] {
            return ending_ || (!jobs_.empty() && (waiters_ > 0 || jobs_.size() >= kBatch));
        });
        if (jobs_.empty()) {
            if (ending_) return;
            continue;
        }
        while (!jobs_.empty()) {
            batch.swap(jobs_);
            for (Job& job : batch) {
                // After a failure the later writes are not carried out: the
                // run would have stopped at the failed one.
                if (!failure_) {
                    lock.unlock();
                    std::exception_ptr failed;
                    try {
                        WrittenLines::NoteInto into(job.recorder ? &job.note : nullptr);
                        job.write(job.file, job.bytes);
                    } catch (...) { failed = std::current_exception(); }
                    lock.lock();
                    if (failed) failure_ = failed;
                }
                if (failure_) notCarriedOut_.insert(job.file);
                bool fileDone = failure_ != nullptr;
                if (auto it = pending_.find(job.key); it != pending_.end())
                    fileDone = --it->second == 0 || fileDone;
                --unfinished_;
                // Back to the working thread with its note, before anyone
                // who waits for it sees it done.
                done_.push_back(std::move(job));
                if (fileDone && fileWaiters_ > 0) settled_.notify_all();
                if (unfinished_ == 0) drained_.notify_all();
            }
            batch.clear();
        }
    }
}

template <class Done>
void WriteBehind::waitFor(std::unique_lock<std::mutex>& lock, Done done) {
    if (!failure_ && !done()) {
        ++waiters_;
        ++fileWaiters_;
        wake_.notify_one();
        settled_.wait(lock, [&] { return failure_ || done(); });
        --fileWaiters_;
        --waiters_;
    }
    if (failure_) std::rethrow_exception(failure_);
}

void WriteBehind::takeDone() {
    if (spent_.empty()) spent_.swap(done_);
}

void WriteBehind::freeSpent() {
    for (Job& job : spent_) {
        if (job.recorder) job.recorder->take(job.file, job.note);
        if (worthKeepingAsSpare(job.bytes) && spares_.size() < kSpares) {
            job.bytes.clear();
            spares_.push_back(std::move(job.bytes));
        }
    }
    spent_.clear();
}

void WriteBehind::takeBack() {
    {
        std::lock_guard lock(mutex_);
        takeDone();
    }
    freeSpent();
}

void WriteBehind::finish() {
    if (std::exception_ptr failed = firstFailure()) std::rethrow_exception(failed);
}

std::exception_ptr WriteBehind::firstFailure() {
    std::unique_lock lock(mutex_);
    const auto done = [this] { return unfinished_ == 0; };
    if (!done()) {
        ++waiters_;
        wake_.notify_one();
        drained_.wait(lock, done);
        --waiters_;
    }
    const std::exception_ptr failure = failure_;
    lock.unlock();
    takeBack();
    return failure;
}

std::set<std::filesystem::path> WriteBehind::notCarriedOut() const {
    std::lock_guard lock(mutex_);
    return notCarriedOut_;
}

bool WriteBehind::active() { return tCurrent != nullptr; }

bool WriteBehind::hand(const std::filesystem::path& file, std::string& bytes, Write write) {
    return handOver(file, bytes, write, false);
}

bool WriteBehind::handAppending(const std::filesystem::path& file, std::string& bytes,
                                Write write) {
    return handOver(file, bytes, write, true);
}

bool WriteBehind::handOver(const std::filesystem::path& file, std::string& bytes, Write write,
                           bool appends) {
    WriteBehind* const behind = tCurrent;
    if (!behind) return false;
    std::string key = normalKey(file);
    bool wake = false;
    {
        std::lock_guard lock(behind->mutex_);
        if (behind->failure_) std::rethrow_exception(behind->failure_);
        // Its line count goes to the recorder of the thread that hands it over.
        WrittenLines* const recorder = WrittenLines::current();
        if (Job* last = behind->jobs_.empty() ? nullptr : &behind->jobs_.back();
            appends && last && last->appends && last->write == write && last->key == key &&
            last->recorder == recorder) {
            last->bytes += bytes;
            bytes.clear();
        } else {
            ++behind->pending_[key];
            ++behind->unfinished_;
            behind->jobs_.push_back(
                Job{std::move(key), file, std::move(bytes), write, appends, recorder, {}});
            bytes.clear();
        }
        wake = behind->jobs_.size() >= kBatch;
        behind->takeDone();
    }
    behind->freeSpent();
    if (wake) behind->wake_.notify_one();
    return true;
}

std::string WriteBehind::takeSpare() {
    std::string spare;
    WriteBehind* const behind = tCurrent;
    if (!behind) return spare;
    if (behind->spares_.empty()) behind->takeBack();
    if (!behind->spares_.empty()) {
        spare = std::move(behind->spares_.back());
        behind->spares_.pop_back();
    }
    return spare;
}

void WriteBehind::await() {
    if (tCurrent) tCurrent->finish();
}

void WriteBehind::awaitFile(const std::filesystem::path& file) {
    WriteBehind* const behind = tCurrent;
    if (!behind) return;
    const std::string key = normalKey(file);
    {
        std::unique_lock lock(behind->mutex_);
        behind->waitFor(lock, [&] { return !behind->pendingLocked(key); });
    }
    // Its line count recorded, for whoever asks it next.
    behind->takeBack();
}

// The key of `folder` with its separator, which begins the keys of its
// files (a name in the folder, normalised, names the folder the same way
// whatever its spelling: "w", "w/", "w/.").
std::string WriteBehind::folderKeyOf(const std::filesystem::path& folder) {
    std::string key = normalKey(folder / "x");
    key.pop_back();
    return key;
}

bool WriteBehind::pendingLocked(const std::string& key) const {
    const auto it = pending_.find(key);
    return it != pending_.end() && it->second > 0;
}

bool WriteBehind::inFolder(const std::string& key, const std::string& folderKey) {
    return key.starts_with(folderKey) && key.find('/', folderKey.size()) == std::string::npos;
}

std::vector<std::string> WriteBehind::pendingNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> in;
    WriteBehind* const behind = tCurrent;
    if (!behind) return in;
    const std::string folderKey = folderKeyOf(folder);
    std::lock_guard lock(behind->mutex_);
    // The key of a file of the folder is the folder's key and the file's name.
    for (const auto& [key, writes] : behind->pending_)
        if (writes > 0 && inFolder(key, folderKey)) in.push_back(key.substr(folderKey.size()));
    return in;
}

void WriteBehind::awaitFolder(const std::filesystem::path& folder) {
    WriteBehind* const behind = tCurrent;
    if (!behind) return;
    const std::string folderKey = folderKeyOf(folder);
    std::unique_lock lock(behind->mutex_);
    behind->waitFor(lock, [&] {
        return std::none_of(behind->pending_.begin(), behind->pending_.end(), [&](const auto& p) {
            return p.second > 0 && inFolder(p.first, folderKey);
        });
    });
}

bool WriteBehind::pending(const std::filesystem::path& file) {
    WriteBehind* const behind = tCurrent;
    if (!behind) return false;
    const std::string key = normalKey(file);
    std::lock_guard lock(behind->mutex_);
    return behind->pendingLocked(key);
}

}  // namespace zuv
