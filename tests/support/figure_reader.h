// Reading back what a figure writer wrote: a figure file parsed into its
// commands with integer tokens, independent of the writer (the report lines
// of a section: support/report_capture.h).
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "support/report_capture.h"
#include "support/temp_dir.h"

namespace zuv::test {

struct FigureCommand {
    char letter = 0;
    std::vector<long> tokens;
    std::string text;  // K only: the line after the command
    bool operator==(const FigureCommand&) const = default;
};

struct ParsedFigure {
    std::vector<std::string> lines;  // every line, decoded
    std::string title;
    std::string size;
    std::vector<FigureCommand> commands;

    std::vector<FigureCommand> all(char letter) const {
        std::vector<FigureCommand> out;
        for (const auto& c : commands)
            if (c.letter == letter) out.push_back(c);
        return out;
    }
    // True when the figure holds exactly this command.
    bool has(char letter, std::vector<long> tokens, const std::string& text = "") const {
        return std::find(commands.begin(), commands.end(),
                         FigureCommand{letter, std::move(tokens), text}) != commands.end();
    }
    // The first text command whose text is `text` (nullptr when none).
    const FigureCommand* text(const std::string& t) const {
        for (const auto& c : commands)
            if (c.letter == 'K' && c.text == t) return &c;
        return nullptr;
    }
    std::size_t count(char letter) const {
        return static_cast<std::size_t>(
            std::count_if(commands.begin(), commands.end(),
                          [&](const FigureCommand& c) { return c.letter == letter; }));
    }
};

// Parses a figure file: CR LF lines in code page 932, the title, the size
// line, then one command per line (a K command takes the next line as its
// text). Every line must end in CR LF and every token after the command
// letter must be an integer in the 16-bit range.
inline ParsedFigure parseFigureFile(const std::filesystem::path& p) {
    ParsedFigure f;
    const std::string bytes = fileBytes(p);
    std::size_t crlf = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++crlf;
    auto lines = zuv::readTextLines(p);
    f.lines = lines;
    EXPECT_EQ(crlf, lines.size()) << "every line ends in CR LF: " << p;
    if (lines.size() < 2) {
        ADD_FAILURE() << "figure without its two head lines: " << p;
        return f;
    }
    f.title = lines[0];
    f.size = lines[1];
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        FigureCommand c;
        in >> c.letter;
        long v;
        while (in >> v) {
            EXPECT_GE(v, -32768) << lines[i];
            EXPECT_LE(v, 32767) << lines[i];
            c.tokens.push_back(v);
        }
        EXPECT_TRUE(in.eof()) << "non-integer token in: " << lines[i];
        if (c.letter == 'K') {
            EXPECT_LT(i + 1, lines.size()) << "text command without its text";
            if (i + 1 < lines.size()) c.text = lines[++i];
        }
        f.commands.push_back(c);
    }
    return f;
}

// Index of the first line equal to `line` at or after `from` (npos when none).
inline std::size_t findLine(const std::vector<std::string>& lines, const std::string& line,
                            std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return i;
    return std::string::npos;
}

}  // namespace zuv::test
