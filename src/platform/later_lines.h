// Lines of a text file whose text is made only when the file is written.
//
// A report writes tens of thousands of number fields, and putting a number
// into words costs more than anything else its writer does for it. A writer
// that is to be written behind the work (WriteBehind) therefore keeps such a
// line as the few values it is made from, and the writing thread makes its
// text, in the same place, when it writes the file. The text is made by the
// same routine either way, so the file is the same byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

struct LaterLine {
    // Appends the line's text to `out`, in code page 932 and without its
    // line end. It must not fail for the values it is given (a writer checks
    // them before it keeps a line for later), and may run on another thread:
    // it reads nothing but `line`.
    using Make = void (*)(std::string& out, const LaterLine& line);
    std::size_t at = 0;  // the size of the bytes collected before the line
    Make make = nullptr;
    // What the line is made from, as `make` reads it (a report's number
    // field: the value, its code, width, decimals and the code's digits).
    double value = 0;
    int a = 0, b = 0, c = 0, d = 0;
};

// `bytes` with each line of `later` made and put at its place, each followed
// by CR LF, appended to `out`. The lines are in the order of their places.
inline void appendWithLaterLines(std::string& out, std::string_view bytes,
                                 const std::vector<LaterLine>& later) {
    std::size_t from = 0;
    for (const LaterLine& line : later) {
        out.append(bytes.substr(from, line.at - from));
        line.make(out, line);
        out.push_back('\r');
        out.push_back('\n');
        from = line.at;
    }
    out.append(bytes.substr(from));
}

}  // namespace zuv
