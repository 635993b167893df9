// A save killed at one of its steps: a child process runs the save and is
// killed (SIGKILL, as a user ending the program or a crash would) when the
// save has replaced `replaced` of its files: 0 once every temporary file is
// written and before the first target is replaced, 1 right after the first,
// and so on. What the child leaves in the folder is what such a kill leaves:
// no destructor, no clean-up runs.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>

#include "platform/file_ops.h"

namespace zuv::test {

namespace killed_save_detail {
inline std::size_t stopAt = 0;
inline void killAtStop(std::size_t replaced) {
    if (replaced == stopAt) ::raise(SIGKILL);
}
}  // namespace killed_save_detail

// Runs `save` in a child process killed after `replaced` files of the save
// were replaced; true when the child was killed there (false when the save
// ended without reaching that step, or threw).
inline bool saveKilledAfter(std::size_t replaced, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        killed_save_detail::stopAt = replaced;
        setSaveStepHook(killed_save_detail::killAtStop);
        try {
            save();
        } catch (...) { ::_exit(2); }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace zuv::test
