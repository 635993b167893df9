// The clock files are stamped with when they are written. It moves in ticks
// of a few milliseconds: files written within one tick bear the same time.
// A test of what was written after a file waits for the next tick first.
#pragma once

#include <sys/stat.h>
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

}  // namespace zuv::test
