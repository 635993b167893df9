// Reading back what a report section or a figure writer wrote: the decoded
// lines of a report after its two head lines, and a figure file parsed into
// its commands with integer tokens, independent of the writers.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/report_file.h"
#include "platform/clock.h"
#include "platform/text_file.h"

namespace zuv::test {

struct FigureCommand {
    char letter = 0;
    std::vector<long> tokens;
    std::string text;  // K only: the line after the command
};

struct ParsedFigure {
    std::string title;
    std::string size;
    std::vector<FigureCommand> commands;

    std::vector<FigureCommand> all(char letter) const {
        std::vector<FigureCommand> out;
        for (const auto& c : commands)
            if (c.letter == letter) out.push_back(c);
        return out;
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

// Parses a figure file: every token after the command letter must be an
// integer in the 16-bit range.
inline ParsedFigure parseFigureFile(const std::filesystem::path& p) {
    ParsedFigure f;
    auto lines = zuv::readTextLines(p);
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

// Runs `body` with a report open in `folder` and returns the report's lines
// after its title and date lines.
inline std::vector<std::string> reportLines(
    const std::filesystem::path& folder, const std::function<void(zuv::data::ReportFile&)>& body) {
    zuv::FixedClock clock({2026, 12, 12, 9, 0, 0});
    zuv::data::ReportFile report(folder, "K3.pdt", "断面力", clock);
    body(report);
    report.close();
    auto lines = zuv::readTextLines(folder / "K3.pdt");
    if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

// Index of the first line equal to `line` at or after `from` (npos when none).
inline std::size_t findLine(const std::vector<std::string>& lines, const std::string& line,
                            std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return i;
    return std::string::npos;
}

}  // namespace zuv::test
