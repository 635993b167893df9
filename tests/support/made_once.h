// What the tests of a run would otherwise each make again (a sample
// calculated and its reports exported, the text a reader takes from the
// PDF), made once a run: the shards of a test program are processes of their
// own, and what one makes the others find in a folder they share.
//
// ctest names that folder in ZUV_TEST_SHARED and empties it before the tests
// that use it start (the fixture zuv_made_once, tests/CMakeLists.txt), so
// that nothing made by an earlier build is read. A test program run by hand,
// without ZUV_TEST_SHARED, makes each thing once in a temporary folder of its
// own.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "support/temp_dir.h"

namespace zuv::test {

// The folder the things made once lie in.
inline std::filesystem::path madeOnceFolder() {
    if (const char* shared = std::getenv("ZUV_TEST_SHARED"); shared && *shared) {
        std::filesystem::create_directories(shared);
        return shared;
    }
    static const TempDir own;
    return own.path();
}

// The folder `name` (a plain file name) under `root`, made by `make` unless
// it was made already: whoever comes first makes it while the others wait
// for it (a lock on "name.lock"), and it counts as made only where `make`
// answered true (a failed making is tried again by the next that needs it,
// and fails there too, where the failure is reported again).
inline std::filesystem::path madeOnce(
    const std::filesystem::path& root, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& make) {
    namespace fs = std::filesystem;
    fs::create_directories(root);
    const fs::path dir = root / name;
    const fs::path lockFile = root / (name + ".lock");
    const int fd = ::open(lockFile.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    // The lock goes with the descriptor, when `make` throws too.
    const std::unique_ptr<const int, void (*)(const int*)> held(&fd, [](const int* f) {
        if (*f >= 0) ::close(*f);
    });
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        throw fs::filesystem_error("cannot lock", lockFile,
                                   std::error_code(errno, std::generic_category()));
    const fs::path made = dir / ".made";
    if (!fs::exists(made)) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (make(dir)) writeBytes(made, "");
    }
    return dir;
}

}  // namespace zuv::test
