// A step run by another user: a child process that gives up the superuser
// for the user nobody (65534), runs the step and hands back what it said.
// Permissions bind that user as they bind an engineer sharing a folder with
// a colleague; the superuser passes them all. Only the superuser can start
// such a process: without it there is nothing (the caller skips, saying so).
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace zuv::test {

inline constexpr unsigned kOtherUser = 65534;

// What `step` returned in a process of the user kOtherUser ("still the
// superuser" when the change of user failed, the exception's text when it
// threw one); nothing when this process cannot act as another user. The
// process first runs `beforeAsSuperuser` when given (a mount of its own,
// say): what that returns, when not empty, is said instead of the step.
inline std::optional<std::string> saidByOtherUser(
    const std::function<std::string()>& step,
    const std::function<std::string()>& beforeAsSuperuser = {}) {
    if (::geteuid() != 0) return std::nullopt;
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(out[0]);
        std::string said = beforeAsSuperuser ? beforeAsSuperuser() : std::string();
        if (!said.empty()) {
            // told instead of the step
        } else if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 ||
                   ::setuid(kOtherUser) != 0) {
            said = "still the superuser";
        } else {
            try {
                said = step();
            } catch (const std::exception& e) { said = std::string("exception: ") + e.what(); }
        }
        for (std::size_t done = 0; done < said.size();) {
            const ssize_t n = ::write(out[1], said.data() + done, said.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string said;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, n);
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

}  // namespace zuv::test
