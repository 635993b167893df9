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
}

void WriteBehind::work() {
    std::unique_lock lock(mutex_);
    bool draining = false;
    for (;;) {
        // Woken for a batch of writes, not for each one (waking a thread
        // costs the working thread a system call), at once for a thread that
        // waits, and at the end; else it looks for writes every millisecond.
        // Once awake it writes until nothing is left.
        if (!draining)
            wake_.wait_for(lock, std::chrono::milliseconds(1), [this] {
                return ending_ || (!jobs_.empty() && (waiters_ > 0 || jobs_.size() >= kBatch));
            });
        draining = !jobs_.empty();
        if (!draining) {
            if (ending_) return;
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        std::exception_ptr failed;
        // After a failure the later writes are not carried out: the run
        // would have stopped at the failed one.
        if (!failure_) {
            running_ = 1;
            lock.unlock();
            try {
                job.write();
            } catch (...) { failed = std::current_exception(); }
            job.write = nullptr;  // its bytes freed outside the lock
            lock.lock();
            running_ = 0;
            if (failed) failure_ = failed;
        }
        if (failure_) notCarriedOut_.insert(job.file);
        if (auto it = pending_.find(job.key); it != pending_.end() && --it->second.writes == 0)
            pending_.erase(it);
        settled_.notify_all();
    }
}

template <class Done>
void WriteBehind::waitFor(std::unique_lock<std::mutex>& lock, Done done) {
    if (!failure_ && !done()) {
        ++waiters_;
        wake_.notify_one();
        settled_.wait(lock, [&] { return failure_ || done(); });
        --waiters_;
    }
    if (failure_) std::rethrow_exception(failure_);
}

void WriteBehind::finish() {
    if (std::exception_ptr failed = firstFailure()) std::rethrow_exception(failed);
}

std::exception_ptr WriteBehind::firstFailure() {
    std::unique_lock lock(mutex_);
    const auto done = [this] { return jobs_.empty() && running_ == 0; };
    if (!done()) {
        ++waiters_;
        wake_.notify_one();
        settled_.wait(lock, done);
        --waiters_;
    }
    return failure_;
}

std::set<std::filesystem::path> WriteBehind::notCarriedOut() const {
    std::lock_guard lock(mutex_);
    return notCarriedOut_;
}

bool WriteBehind::active() { return tCurrent != nullptr; }

bool WriteBehind::hand(const std::filesystem::path& file, std::function<void()> write) {
    WriteBehind* const behind = tCurrent;
    if (!behind) return false;
    std::string key = normalKey(file);
    {
        std::lock_guard lock(behind->mutex_);
        if (behind->failure_) std::rethrow_exception(behind->failure_);
        Pending& p = behind->pending_[key];
        if (p.writes++ == 0) p.file = file;
        // Its line count goes to the recorder of the thread that hands it over.
        behind->jobs_.push_back(Job{std::move(key), file,
                                    [recorder = WrittenLines::current(), write = std::move(write)] {
                                        WrittenLines::RecordInto into(recorder);
                                        write();
                                    }});
        if (behind->jobs_.size() < kBatch) return true;
    }
    behind->wake_.notify_one();
    return true;
}

void WriteBehind::await() {
    if (tCurrent) tCurrent->finish();
}

void WriteBehind::awaitFile(const std::filesystem::path& file) {
    WriteBehind* const behind = tCurrent;
    if (!behind) return;
    const std::string key = normalKey(file);
    std::unique_lock lock(behind->mutex_);
    behind->waitFor(lock, [&] { return !behind->pending_.contains(key); });
}

// The key of `folder` with its separator, which begins the keys of its
// files (a name in the folder, normalised, names the folder the same way
// whatever its spelling: "w", "w/", "w/.").
std::string WriteBehind::folderKeyOf(const std::filesystem::path& folder) {
    std::string key = normalKey(folder / "x");
    key.pop_back();
    return key;
}

bool WriteBehind::inFolder(const std::string& key, const std::string& folderKey) {
    return key.starts_with(folderKey) && key.find('/', folderKey.size()) == std::string::npos;
}

std::vector<std::filesystem::path> WriteBehind::pendingIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> in;
    WriteBehind* const behind = tCurrent;
    if (!behind) return in;
    const std::string folderKey = folderKeyOf(folder);
    std::lock_guard lock(behind->mutex_);
    for (const auto& [key, p] : behind->pending_)
        if (inFolder(key, folderKey)) in.push_back(p.file);
    return in;
}

void WriteBehind::awaitFolder(const std::filesystem::path& folder) {
    WriteBehind* const behind = tCurrent;
    if (!behind) return;
    const std::string folderKey = folderKeyOf(folder);
    std::unique_lock lock(behind->mutex_);
    behind->waitFor(lock, [&] {
        return std::none_of(behind->pending_.begin(), behind->pending_.end(),
                            [&](const auto& p) { return inFolder(p.first, folderKey); });
    });
}

bool WriteBehind::pending(const std::filesystem::path& file) {
    WriteBehind* const behind = tCurrent;
    if (!behind) return false;
    const std::string key = normalKey(file);
    std::lock_guard lock(behind->mutex_);
    return behind->pending_.contains(key);
}

}  // namespace zuv
