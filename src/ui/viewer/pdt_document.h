// A report file (.PDT) read back for the report viewer: the title line, the
// date line, then the markup lines in the order the document reads: index
// entries ("$N"), headings ("$M"), blocks laid out by a page template ("$1",
// "$0", with an optional figure and the closing mark " /F"), tables ("$H"),
// figure references, R lines, comments, and the numbered field lines that
// fill the block last started.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zuv::ui::viewer {

enum class ElementKind {
    IndexEntry,  // "$N" level text
    Heading,     // "$M" level text
    Block,       // "$1  tpl" / "$0  tpl" [figure] [/F], with its fields
    TableStart,  // "$H  tpl"
    TableEnd,    // "$H"
    Figure,      // "$0" + blanks + figure name
    RLine,       // "$R  n"
    Comment,     // "#" text
    Text         // any other line, shown as it stands
};

struct Field {
    std::string code;   // "00", "182"
    std::string value;  // from column 5 to the end of the line
};

struct Element {
    ElementKind kind = ElementKind::Text;
    int level = 0;             // index entries and headings
    std::string text;          // entry or heading text, template, figure name, comment
    bool pageOpening = false;  // a "$1" block
    bool closing = false;      // a block marked " /F"
    std::string figure;        // the figure a block carries ("" for none)
    std::vector<Field> fields;
    int line = 0;  // line of the report (1-based)
};

struct PdtDocument {
    std::filesystem::path path;
    std::string title;     // line 1
    std::string dateLine;  // line 2
    std::vector<Element> elements;
    // What could not be read, each naming the report and the line ("K2.pdt
    // 120 行目: ..."): a line whose bytes are not code page 932 and a last
    // line cut before its line end are left out and said here, so that no
    // cut or garbled value is shown as if the report held it.
    std::vector<std::string> problems;
};

// Parses the lines of a report (without their line ends). Field lines that
// come before any block are kept in a block without a template.
PdtDocument parsePdt(const std::vector<std::string>& lines, std::filesystem::path path);

// Reads and parses a report (code page 932), line by line: a line that is
// not code page 932 (a byte changed, a two-byte character cut) and a last
// line without its CR LF (a report cut short) are left out and noted in
// `problems`; the other lines are read as they stand. A file that cannot be
// read at all (missing, a folder or device, larger than the limit) is
// RuntimeError naming it.
PdtDocument readPdt(const std::filesystem::path& file);

// The time a report was written, from its date line (the year's last two
// digits, month, day, hour, minute and second, each right-aligned in four
// columns, then the file name), as the pages show it: "2026年12月16日 4:18".
// Empty where the line holds no such date.
std::string writtenAt(const std::string& dateLine);

// What the pages and the screen show under a report's title: its file name
// and the time it was written ("K4.pdt   2026年12月16日 4:18").
std::string reportSubtitle(const PdtDocument& doc);

// The name of a report in the window's tree and the PDF's bookmarks: its
// file name and title ("K2.pdt  設計荷重").
std::string reportLabel(const PdtDocument& doc);

// The navigation tree of a report: its index entries and headings, each
// under the nearest earlier one of a lower level.
struct OutlineNode {
    ElementKind kind = ElementKind::Heading;
    int level = 0;
    std::string text;
    int element = 0;  // index into PdtDocument::elements
    std::vector<OutlineNode> children;
};
std::vector<OutlineNode> outlineOf(const PdtDocument& doc);

// The figures a report refers to, in order, each once.
std::vector<std::string> referencedFigures(const PdtDocument& doc);

// The reports (*.PDT, any letter case) of a folder in reading order: the
// input list ChkSheet first, then K1 to K5, then the others by name.
std::vector<std::filesystem::path> listReports(const std::filesystem::path& folder);

}  // namespace zuv::ui::viewer
