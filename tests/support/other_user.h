// A step run by another user: a child process that gives up the superuser
// for the user nobody (65534), runs the step and hands back what it said.
// Permissions bind that user as they bind an engineer sharing a folder with
// a colleague; the superuser passes them all. Only the superuser can start
// such a process: without it there is nothing (the caller skips, saying so).
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuv::test {

inline constexpr unsigned kOtherUser = 65534;

// The account that owns the file `path` (a link itself), or nothing.
inline std::optional<uid_t> ownerOfFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_uid;
}

// How the messages about a save's journal give the owner of a file of the
// account `uid`: its name as the system lists it (its number where it has
// none), in brackets.
inline std::string ownedBy(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return "（所有者 " + (entry ? std::string(entry->pw_name) : std::to_string(uid)) + "）";
}

// What `step` returned in a child process of this one (fork): what it does
// there, a change of user or a limit or hook of its own, leaves this process
// as it was. Nothing when no child process can be made.
inline std::optional<std::string> saidInAChildProcess(const std::function<std::string()>& step) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(out[0]);
        const std::string said = step();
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

// What `step` returned in a process of the user kOtherUser ("still the
// superuser" when the change of user failed, the exception's text when it
// threw one); nothing when this process cannot act as another user. The
// process first runs `beforeAsSuperuser` when given (a mount of its own,
// say): what that returns, when not empty, is said instead of the step.
inline std::optional<std::string> saidByOtherUser(
    const std::function<std::string()>& step,
    const std::function<std::string()>& beforeAsSuperuser = {}) {
    if (::geteuid() != 0) return std::nullopt;
    return saidInAChildProcess([&]() -> std::string {
        if (beforeAsSuperuser)
            if (std::string said = beforeAsSuperuser(); !said.empty()) return said;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
            return "still the superuser";
        try {
            return step();
        } catch (const std::exception& e) { return std::string("exception: ") + e.what(); }
    });
}

// What `step` returned in a process of the user kOtherUser, or "refused: "
// and the text of the error of type `Refusal` it threw; "no other user"
// when this process cannot act as another user.
template <class Refusal>
std::string saidOrRefusedByOtherUser(const std::function<std::string()>& step) {
    return saidByOtherUser([&] {
               try {
                   return step();
               } catch (const Refusal& e) { return std::string("refused: ") + e.what(); }
           })
        .value_or("no other user");
}

// The number of a process that has ended: the process of a killed write,
// whose temporary file stays behind.
inline pid_t endedProcess() {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

// What a program run by another user did: its exit status (-1 when it did
// not end by itself) and what it printed on each of its two outputs.
struct OtherUserRun {
    int status = -1;
    std::string out, err;
};

// Runs the program `argv` (its path first) as the user kOtherUser with the
// environment of this process. The process first runs `beforeAsSuperuser`,
// when given, as the superuser: it is the program's own process (the
// program replaces it under the same number), so files it leaves there can
// be named by that number, getpid(). Nothing when this process cannot act as
// another user.
inline std::optional<OtherUserRun> runByOtherUser(
    const std::vector<std::string>& argv, const std::function<void()>& beforeAsSuperuser = {}) {
    if (::geteuid() != 0 || argv.empty()) return std::nullopt;
    // The two outputs go to files of their own: a pipe of each would have to
    // be read in turn while the program writes both.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (!out || !err) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        if (beforeAsSuperuser) beforeAsSuperuser();
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (::dup2(::fileno(out), 1) < 0 || ::dup2(::fileno(err), 2) < 0 ||
            ::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
            ::_exit(126);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int wstatus = 0;
    ::waitpid(child, &wstatus, 0);
    OtherUserRun r;
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    for (auto [file, text] : {std::pair{out, &r.out}, std::pair{err, &r.err}}) {
        std::rewind(file);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;) text->append(buf, n);
        std::fclose(file);
    }
    return r;
}

}  // namespace zuv::test
