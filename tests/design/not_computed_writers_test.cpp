// Values that were not computed go through one predicate and one formatter
// (data/not_computed.h). Set_MiKeisan leaves zeros in the model where the
// bars of a cell have no area; a writer that printed them would show a pass
// (As 0.00, W 0.0000, γi·Md/Mud 0.00). So every source of src/ that reads a
// value Set_MiKeisan clears and writes a report, a check file or a window
// text asks whether it was computed (checksMade, barsWithoutArea, or a test
// built on them), none spells the test "bars present, not made" again, and
// none builds the "---" of a value not computed itself. The sources are read
// as text; each rule is shown first to catch a fault planted in a few lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::design {
namespace not_computed_writers {

namespace fs = std::filesystem;

struct Source {
    std::string path;  // relative to src/
    std::string text;
};

// Every .cpp and .h of src/, in path order, read once.
const std::vector<Source>& sources() {
    static const std::vector<Source> all = [] {
        const fs::path src = fs::path(ZUV_RESOURCE_DIR).parent_path() / "src";
        std::vector<Source> all;
        for (const auto& e : fs::recursive_directory_iterator(src)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            all.push_back({fs::relative(e.path(), src).generic_string(), text.str()});
        }
        std::sort(all.begin(), all.end(),
                  [](const Source& a, const Source& b) { return a.path < b.path; });
        return all;
    }();
    return all;
}

// The text without its comments (// to the line end, /* to */; the
// sources hold no raw string), so that the rules read code and its strings
// only.
std::string code(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    char quote = 0;  // inside a string or character literal: its quote
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            out += c;
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            if (c == '"' || c == '\'') quote = c;
            out += c;
        }
    }
    return out;
}

// Where the predicate and the formatter live: the only source that may
// spell them.
bool isHome(const Source& s) {
    return s.path == "data/not_computed.h" || s.path == "data/not_computed.cpp";
}

// Rule 1: a string literal of the dashes of a value not computed, with or
// without blanks around them.
bool buildsDashes(const std::string& text) {
    const std::string c = code(text);
    for (std::size_t at = c.find("---"); at != std::string::npos; at = c.find("---", at + 1)) {
        std::size_t before = at, after = at + 3;
        while (before > 0 && c[before - 1] == ' ') --before;
        while (after < c.size() && c[after] == ' ') ++after;
        if (before > 0 && c[before - 1] == '"' && after < c.size() && c[after] == '"') return true;
    }
    return false;
}

// Rule 2: one statement that asks for bars (HaikinKei, hasBars) and for
// checks not made (!checksMade): the test of barsWithoutArea written again.
// A test of
// bars whose checks were made (checksMade and an area of their sizes) is
// another.
bool spellsThePredicate(const std::string& text) {
    const std::string c = code(text);
    std::size_t from = 0;
    while (from < c.size()) {
        const std::size_t end = std::min(c.find_first_of(";{}", from), c.size());
        const std::string_view s(c.data() + from, end - from);
        if ((s.find("HaikinKei") != s.npos || s.find("hasBars") != s.npos) &&
            (s.find("!data::checksMade") != s.npos || s.find("!checksMade") != s.npos))
            return true;
        from = end + 1;
    }
    return false;
}

bool identifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether `c` holds one of `names` as a whole word, followed by "(" (blanks
// between) when `called`.
bool hasWord(const std::string& c, std::initializer_list<std::string_view> names, bool called) {
    for (const std::string_view name : names)
        for (std::size_t at = c.find(name); at != std::string::npos; at = c.find(name, at + 1)) {
            if (at > 0 && identifierChar(c[at - 1])) continue;
            std::size_t after = at + name.size();
            if (after < c.size() && identifierChar(c[after])) continue;
            if (!called) return true;
            while (after < c.size() && (c[after] == ' ' || c[after] == '\n')) ++after;
            if (after < c.size() && c[after] == '(') return true;
        }
    return false;
}

// Rule 3: reads a value that Set_MiKeisan clears and writes it out (a report
// field, a number text, a check-file value), without asking whether it was
// computed.
bool printsUnasked(const std::string& text) {
    const std::string c = code(text);
    return hasWord(c,
                   {"TekkinAs", "HaikinMud", "HaikinMudHi", "HaikinSigma", "HaikinSigmaGc",
                    "HaikinSigmaSKyo", "HaikinSigmaCKyo", "HaikinSigmaSe", "HaikinW",
                    "HaikinTekkinHi", "EnkaKekka"},
                   true) &&
           hasWord(c, {"field", "FormatKeta", "writeString", "value"}, true) &&
           !hasWord(c,
                    {"checksMade", "barsWithoutArea", "checked", "ultimateChecked",
                     "formatKetaIfComputed", "MiKeisan"},
                    false);
}

// The sources of src/ that break `rule`, but for the home of the predicate.
template <class Rule>
std::vector<std::string> breaking(Rule rule) {
    std::vector<std::string> found;
    for (const Source& s : sources())
        if (!isHome(s) && rule(s.text)) found.push_back(s.path);
    return found;
}

TEST(NotComputedWriters, TheRulesCatchAFaultPlantedInAWriter) {
    // A writer that builds its own dashes.
    EXPECT_TRUE(buildsDashes("r.field(7, made ? FormatKeta(5, 2, as) : \"  ---\");"));
    EXPECT_FALSE(buildsDashes("// prints \"---\"\nr.field(7, data::notComputedText(5));"));
    EXPECT_FALSE(buildsDashes("r.field(9, \"----\");"));  // a mask of four, not "not computed"
    // The predicate spelled again, over two lines.
    EXPECT_TRUE(spellsThePredicate(
        "const bool none = d.HaikinKei(p, l, loc, s) > 0 &&\n    !data::checksMade(d, c);"));
    EXPECT_TRUE(spellsThePredicate("return hasBars(d, cell) && !data::checksMade(d, cell);"));
    EXPECT_FALSE(
        spellsThePredicate("const bool none = data::barsWithoutArea(d, c);\nconst int k = "
                           "d.HaikinKei(p, l, loc, s);"));
    // A new table that prints the crack width as the model holds it: a
    // cell of bars without area would show W 0.0000, a pass.
    const std::string unasked = "r.field(4, 6, 4, d.HaikinW(p, l, loc, s));";
    EXPECT_TRUE(printsUnasked(unasked));
    EXPECT_FALSE(printsUnasked("if (data::checksMade(d, c)) " + unasked));
    EXPECT_FALSE(printsUnasked("const double w = d.HaikinW(p, l, loc, s);"));  // reads, no writer
}

TEST(NotComputedWriters, NoSourceBuildsTheDashesOfAValueNotComputed) {
    const std::vector<std::string> found = breaking(buildsDashes);
    EXPECT_TRUE(found.empty()) << "use data::notComputedText or data::kNotComputedText in: "
                               << ::testing::PrintToString(found);
}

TEST(NotComputedWriters, NoSourceSpellsTheTestOfBarsWithoutAreaAgain) {
    const std::vector<std::string> found = breaking(spellsThePredicate);
    EXPECT_TRUE(found.empty()) << "use data::barsWithoutArea in: "
                               << ::testing::PrintToString(found);
}

TEST(NotComputedWriters, EveryWriterOfAClearedValueAsksWhetherItWasComputed) {
    const std::vector<std::string> found = breaking(printsUnasked);
    EXPECT_TRUE(found.empty()) << "ask data::checksMade or data::barsWithoutArea in: "
                               << ::testing::PrintToString(found);
    // The rule reads the writers it is meant for.
    int writers = 0;
    for (const Source& s : sources()) {
        const std::string c = code(s.text);
        if (hasWord(c, {"HaikinW"}, true) && hasWord(c, {"field", "writeString"}, true)) ++writers;
    }
    EXPECT_GE(writers, 2);  // the member-design tables and the check file of the limit state
}

}  // namespace not_computed_writers
}  // namespace zuv::design
