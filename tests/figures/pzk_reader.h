// Reads a figure file back for the tests, independently of the writer: CR LF
// lines in code page 932, the title, the size line, then one command per line
// (a K command takes the next line as its text).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace zuv::test {

struct PzkCommand {
    char letter = 0;
    std::vector<long> n;  // the numbers after the letter
    std::string text;     // the text of a K command
    bool operator==(const PzkCommand&) const = default;
};

struct Pzk {
    std::vector<std::string> lines;  // every line, decoded
    std::string title, size;
    std::vector<PzkCommand> commands;

    bool has(char letter, std::vector<long> n, const std::string& text = "") const {
        return std::find(commands.begin(), commands.end(), PzkCommand{letter, n, text}) !=
               commands.end();
    }
    // The K command carrying a text, or nullptr.
    const PzkCommand* text(const std::string& t) const {
        for (const auto& c : commands)
            if (c.letter == 'K' && c.text == t) return &c;
        return nullptr;
    }
};

inline Pzk readPzk(const std::filesystem::path& p) {
    const std::string bytes = fileBytes(p);
    std::size_t crlf = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++crlf;
    Pzk f;
    f.lines = readTextLines(p);
    EXPECT_EQ(crlf, f.lines.size()) << "every line ends in CR LF";
    if (f.lines.size() < 2) return f;
    f.title = f.lines[0];
    f.size = f.lines[1];
    for (std::size_t i = 2; i < f.lines.size(); ++i) {
        std::istringstream in(f.lines[i]);
        PzkCommand c;
        in >> c.letter;
        long v;
        while (in >> v) c.n.push_back(v);
        EXPECT_TRUE(in.eof()) << "not a number in: " << f.lines[i];
        if (c.letter == 'K' && i + 1 < f.lines.size()) c.text = f.lines[++i];
        f.commands.push_back(c);
    }
    return f;
}

}  // namespace zuv::test
