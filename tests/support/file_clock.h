// The clock files are stamped with when they are written. It moves in ticks
// of a few milliseconds: files written within one tick bear the same time.
// A test of what was written after a file waits for the next tick first.
// The stamps are no evidence of what wrote a file: a copy that does not
// keep them, a restore, `touch` or a clock set wrong move them at will.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zuv::test {

// Waits until a file written in the folder of `file` is stamped later than
// `file` was last written (at most two seconds); true once it is.
inline bool waitForTheClockPast(const std::filesystem::path& file) {
    struct stat then {};
    if (::lstat(file.c_str(), &then) != 0) return false;
    const std::filesystem::path probe =
        file.parent_path() / (".clock_probe_" + std::to_string(::getpid()));
    for (int waited = 0; waited < 2000; ++waited) {
        std::ofstream(probe, std::ios::binary) << "x";
        struct stat now {};
        const bool later =
            ::lstat(probe.c_str(), &now) == 0 && (now.st_mtim.tv_sec != then.st_mtim.tv_sec
                                                      ? now.st_mtim.tv_sec > then.st_mtim.tv_sec
                                                      : now.st_mtim.tv_nsec > then.st_mtim.tv_nsec);
        std::filesystem::remove(probe);
        if (later) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Stamps `file` itself (a link is not followed) as last written and read
// `fromNow` from now (before now where negative), as `touch -d` does; false
// when the system refuses.
inline bool stampWritten(const std::filesystem::path& file, std::chrono::seconds fromNow) {
    struct timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    now.tv_sec += static_cast<time_t>(fromNow.count());
    const struct timespec times[2] = {now, now};
    return ::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace zuv::test
