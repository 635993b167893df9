// The command lines of the benchmark programs. -h or --help prints the
// usage and ends; an option a program does not know, an empty argument, a
// count that is not a whole number of at least one, or more arguments than
// it takes are refused with the usage (exit status 2), so that a mistyped
// command never runs a benchmark of one run, nor makes a work folder named
// after an option. A work folder that cannot be one is refused with its
// path and the cause (exit status 1) before anything runs.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/work_folder.h"

namespace zuv::bench {

[[noreturn]] inline void refuseArguments(const char* program, const std::string& why,
                                         const char* usage) {
    std::fprintf(stderr, "%s: %s\n%s", program, why.c_str(), usage);
    std::exit(2);
}

// The arguments after the program's name (at most `most` of them, none an
// option); ends the program on -h, --help or a refused argument.
inline std::vector<std::string> benchArguments(int argc, char** argv, const char* usage,
                                               std::size_t most) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::fputs(usage, stdout);
            std::exit(0);
        }
        if (a.size() > 1 && a[0] == '-') refuseArguments(argv[0], "unknown option " + a, usage);
        if (a.empty()) refuseArguments(argv[0], "an empty argument names nothing", usage);
        args.push_back(a);
    }
    if (args.size() > most)
        refuseArguments(argv[0], "too many arguments (" + args[most] + ")", usage);
    return args;
}

// The number of runs `text` gives: a whole number of at least one.
inline int runCount(const std::string& text, const char* program, const char* usage) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n < 1 || n > 100000)
        refuseArguments(program, "RUNS must be a whole number from 1 to 100000, not " + text,
                        usage);
    return static_cast<int>(n);
}

// The work folder `given` names, when it is a folder to write into or can be
// made one; else the program ends, naming the path and the cause.
inline std::string workFolder(const std::string& given, const char* program) {
    if (const std::string why = outputFolderProblem(given); !why.empty()) {
        std::fprintf(stderr, "%s: no folder to work in: %s; nothing was run\n", program,
                     why.c_str());
        std::exit(1);
    }
    return given;
}

}  // namespace zuv::bench
