/*
 * Turns the template text files into PageTemplate records. addLines reads a file line by line:
 * "@template" opens a new template, "@frame", "@optional" and "@names" set the open template's
 * options, and each "|" picture row goes to parsePictureRow. parsePictureRow cuts the row into
 * fields in braces and runs of fixed text, and places each at its display column. Columns come
 * from displayColumns over decoded UTF-8 characters. A row or field that runs past
 * kTemplateColumns, and any other broken line, is rejected through bad; load gathers a folder's
 * *.tpl files into one set, and find looks a name up by templateKey.
 */
#include "ui/viewer/page_templates.h"

#include <algorithm>
#include <cctype>

#include "platform/cp932.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

namespace zuv::ui::viewer {

namespace fs = std::filesystem;

namespace {

// Strips blanks and tabs only; a line of nothing else gives an empty string, which addLines skips.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Always throws; the message carries the file's base name and the 1-based line number.
[[noreturn]] void bad(const fs::path& file, int line, const std::string& why) {
    throw RuntimeError(ErrorKind::BadData, "テンプレート " + file.filename().string() + " の " +
                                               std::to_string(line) + " 行目: " + why);
}

// Length in bytes of the UTF-8 character that starts with byte `c`.
std::size_t utf8Length(unsigned char c) {
    // Example: a lead byte 0xE3 gives 3. A lone continuation byte (0x80 to 0xBF) counts as 1, so a
    // broken sequence still moves the scan forward.
    return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

// "$U", "$S" and "$Z" open and close raised and lowered text: they take no
// column of their own.
bool isMarker(const std::string& s, std::size_t i) {
    // The size check keeps a "$" at the very end from reading past the text; there a lone "$" is
    // plain text.
    return s[i] == '$' && i + 1 < s.size() &&
           (s[i + 1] == 'U' || s[i + 1] == 'S' || s[i + 1] == 'Z');
}

// Splits the fixed text of a row into runs: two or more blanks end a run.
void addTextRuns(PageTemplate& t, int row, int column, const std::string& text) {
    // Example: "A  B" at column 5 gives "A" at column 5. The two blanks move the column to 8, so
    // "B" is at column 8.
    std::size_t i = 0;
    int col = column;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i, ++col;
        if (i >= text.size()) break;
        const std::size_t start = i;
        const int startCol = col;
        while (i < text.size()) {
            // A blank ends the run only when a blank or the end of the text follows it, so "Md
            // (kN)" stays one run and a trailing blank is left out.
            if (text[i] == ' ' && (i + 1 >= text.size() || text[i + 1] == ' ')) break;
            // A marker stays in the run's text but adds no column.
            if (isMarker(text, i)) {
                i += 2;
                continue;
            }
            const std::size_t n = utf8Length(static_cast<unsigned char>(text[i]));
            col += displayColumns(text.substr(i, n));
            i += n;
        }
        t.texts.push_back({row, startCol, text.substr(start, i - start)});
    }
}

// Takes the next row number and walks the picture, which starts after the "|" at column 0. Fixed
// text is gathered until a "{", then handed to addTextRuns before the field is read.
void parsePictureRow(PageTemplate& t, const std::string& picture, const fs::path& file, int line) {
    const int row = t.rows++;
    int col = 0;
    std::string text;  // fixed text since `textCol`
    int textCol = 0;
    std::size_t i = 0;
    while (i < picture.size()) {
        if (picture[i] != '{') {
            // textCol is set at the first character of each stretch, including one that follows a
            // field, so its runs get their true column.
            if (text.empty()) textCol = col;
            if (isMarker(picture, i)) {
                text += picture.substr(i, 2);
                i += 2;
                continue;
            }
            const std::size_t n = utf8Length(static_cast<unsigned char>(picture[i]));
            const std::string ch = picture.substr(i, n);
            text += ch;
            col += displayColumns(ch);
            i += n;
            continue;
        }
        // An empty stretch, as between two adjacent fields, adds no run.
        addTextRuns(t, row, textCol, text);
        text.clear();
        const auto close = picture.find('}', i);
        if (close == std::string::npos) bad(file, line, "欄の \"}\" がありません");
        const std::string inner = picture.substr(i + 1, close - i - 1);
        std::size_t k = 0;
        while (k < inner.size() && std::isdigit(static_cast<unsigned char>(inner[k]))) ++k;
        // "{1}", "{1234}" and "{ab}" all fail here.
        if (k < 2 || k > 3) bad(file, line, "欄番号は 2 桁か 3 桁です: {" + inner + "}");
        TemplateField f;
        f.code = inner.substr(0, k);
        f.row = row;
        f.column = col;
        // The width includes both braces: "{02>    }" spans 9 bytes, so it is 9 columns wide. Only
        // digits, marks and blanks can pass the check below, so bytes equal columns.
        f.width = int(close - i + 1);
        std::size_t rest = k;
        // "/2" to "/9": a further place of the code, for its second to
        // ninth line in a block.
        if (rest + 1 < inner.size() && inner[rest] == '/' && inner[rest + 1] >= '2' &&
            inner[rest + 1] <= '9') {
            // "/2" gives occurrence 1 and "/9" gives 8, so occurrence 0 stays the code's first
            // line.
            f.occurrence = inner[rest + 1] - '1';
            rest += 2;
        }
        // At most one alignment mark, after the code and any "/n"; without one the field stays
        // Left.
        if (rest < inner.size() &&
            (inner[rest] == '<' || inner[rest] == '>' || inner[rest] == '^')) {
            f.align = inner[rest] == '>'   ? FieldAlign::Right
                      : inner[rest] == '^' ? FieldAlign::Centre
                                           : FieldAlign::Left;
            ++rest;
        }
        // For example, "{01/1}" fails: "/1" is not taken as an occurrence, and "/" is not a blank.
        if (inner.find_first_not_of(' ', rest) != std::string::npos)
            bad(file, line, "欄の中は番号、揃え記号と空白だけです: {" + inner + "}");
        // The search covers every field of the template read so far, in earlier rows too.
        if (t.field(f.code, f.occurrence))
            bad(file, line,
                "欄 " + f.code +
                    (f.occurrence ? "/" + std::to_string(f.occurrence + 1) : std::string()) +
                    " が二度あります");
        // A field starting at column 95 with width 9 ends at 104 and is rejected.
        if (f.column + f.width > kTemplateColumns)
            bad(file, line,
                "欄 " + f.code + " が " + std::to_string(kTemplateColumns) + " 桁を超えます");
        t.fields.push_back(f);
        // Text after the field starts past its closing brace.
        col += f.width;
        i = close + 1;
    }
    // Text past the page's width would run off the printed page.
    if (col > kTemplateColumns)
        bad(file, line, "文字が " + std::to_string(kTemplateColumns) + " 桁を超えます");
    // Text after the last field, or a row with no field at all.
    addTextRuns(t, row, textCol, text);
}

}  // namespace

// Linear search returning the first match. The pointer points into `fields` and is valid only
// while that vector is unchanged.
const TemplateField* PageTemplate::field(const std::string& code, int occurrence) const {
    for (const TemplateField& f : fields)
        if (f.code == code && f.occurrence == occurrence) return &f;
    return nullptr;
}

namespace {

// The character of `utf8` at byte `i`, and the bytes it takes.
std::pair<char32_t, std::size_t> characterAt(std::string_view utf8, std::size_t i) {
    // Example: E3 81 82 gives 3, then (3<<6)|1, then ((3<<6)|1)<<6|2, which is U+3042.
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::size_t len = utf8Length(c);
    if (i + len > utf8.size()) len = 1;  // a character cut short: its bytes as they stand
    char32_t cp = len == 1 ? c : len == 2 ? c & 0x1Fu : len == 3 ? c & 0x0Fu : c & 0x07u;
    for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    return {cp, len};
}

}  // namespace

// The byte count bounds the number of code points, so one reservation is enough.
std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, len] = characterAt(utf8, i);
        out += c;
        i += len;
    }
    return out;
}

// The encoded length depends on the range of the code point: U+3042 takes three bytes, E3 81 82.
std::string utf8Text(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int displayColumns(char32_t c) {
    // U+FF61..U+FF9F, the half-width katakana, take one column as ASCII does.
    return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

// Sums the width of each decoded character; a cut-short byte of 0x80 or more stands as its own
// value and counts two.
int displayColumns(const std::string& utf8) {
    int n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, len] = characterAt(utf8, i);
        n += displayColumns(c);
        i += len;
    }
    return n;
}

// `current` stays -1 until the first "@template", and directives and rows apply to the latest
// template. optionalLine holds a pending "@optional", so the next row is marked; a directive or
// the file's end before that row fails.
void TemplateSet::addLines(const std::vector<std::string>& lines, const fs::path& file) {
    int current = -1;
    int optionalLine = 0;  // the line of an "@optional" waiting for its row
    for (int i = 0; i < int(lines.size()); ++i) {
        const int lineNo = i + 1;
        const std::string& l = lines[i];
        // "#" counts as a comment only in the first character.
        if (l.empty() || l[0] == '#' || trim(l).empty()) continue;
        if (l[0] == '|') {
            if (current < 0) bad(file, lineNo, "@template より前の行です");
            // Dropping trailing blanks keeps a row padded out past kTemplateColumns from failing
            // the width check.
            std::string picture = l.substr(1);
            while (!picture.empty() && picture.back() == ' ') picture.pop_back();
            // The index the row is about to get, since parsePictureRow increments rows.
            if (optionalLine) templates_[current].optionalRows.push_back(templates_[current].rows);
            optionalLine = 0;
            parsePictureRow(templates_[current], picture, file, lineNo);
            continue;
        }
        // A directive indented by a blank also fails here, since its first character is a blank.
        if (l[0] != '@') bad(file, lineNo, "行は \"@\"、\"|\" か \"#\" で始まります");
        const std::string t = trim(l);
        const auto sp = t.find(' ');
        const std::string word = t.substr(0, sp);
        const std::string args = sp == std::string::npos ? std::string() : trim(t.substr(sp));
        // Reported at the "@optional" line rather than at the directive that follows it.
        if (optionalLine) bad(file, optionalLine, "@optional の後に行がありません");
        if (word == "@template") {
            PageTemplate pt;
            pt.file = file;
            pt.line = lineNo;
            std::size_t p = 0;
            // Names are split at single blanks; the empty pieces that repeated blanks leave are
            // skipped.
            while (p < args.size()) {
                const auto q = args.find(' ', p);
                const std::string name = args.substr(p, q == std::string::npos ? q : q - p);
                if (!name.empty()) pt.names.push_back(name);
                if (q == std::string::npos) break;
                p = q + 1;
            }
            if (pt.names.empty()) bad(file, lineNo, "@template に名前がありません");
            templates_.push_back(std::move(pt));
            current = int(templates_.size()) - 1;
            for (const std::string& n : templates_[current].names) {
                // Keys are shared across every file loaded into the set, so a name repeated in the
                // same "@template" line or in an earlier template fails.
                if (!byName_.emplace(templateKey(n), current).second)
                    bad(file, lineNo, n + " は二度定義されています");
            }
        } else if (word == "@frame") {
            if (current < 0) bad(file, lineNo, "@template より前の行です");
            // A bare "@frame" leaves frameRows 0, so the frame encloses every row.
            templates_[current].frame = true;
            // "@frame 3": the frame encloses the heading rows of a table's
            // header block, not the row of values under them.
            if (!args.empty()) {
                if (args.size() > 2 || args.find_first_not_of("0123456789") != std::string::npos ||
                    args == "0")
                    bad(file, lineNo, "@frame の行数は 1 から 99 です: " + args);
                templates_[current].frameRows = std::stoi(args);
            }
        } else if (word == "@optional" && args.empty()) {
            if (current < 0) bad(file, lineNo, "@template より前の行です");
            optionalLine = lineNo;
        } else if (word == "@names") {
            // "@names 99 70": the codes of the fields that hold names.
            if (current < 0) bad(file, lineNo, "@template より前の行です");
            std::size_t p = 0;
            while (p < args.size()) {
                const auto q = args.find(' ', p);
                const std::string code = args.substr(p, q == std::string::npos ? q : q - p);
                if (!code.empty()) {
                    // The same digit rule as a field's code. A code is not checked against the
                    // template's fields, which may come in later rows.
                    if (code.size() < 2 || code.size() > 3 ||
                        code.find_first_not_of("0123456789") != std::string::npos)
                        bad(file, lineNo, "@names の欄番号は 2 桁か 3 桁の数字です: " + code);
                    templates_[current].nameFields.push_back(code);
                }
                if (q == std::string::npos) break;
                p = q + 1;
            }
            if (templates_[current].nameFields.empty())
                bad(file, lineNo, "@names に欄番号がありません");
        } else {
            bad(file, lineNo, "知らない指定です: " + word);
        }
    }
    if (optionalLine) bad(file, optionalLine, "@optional の後に行がありません");
}

// A missing path, or one that is not a folder, gives an empty set that still records the folder.
// Sorting fixes the order of the templates and which file a duplicate name is reported in.
TemplateSet TemplateSet::load(const fs::path& folder) {
    TemplateSet set;
    set.folder_ = folder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return set;
    auto files = listMatching(folder, "*.tpl");
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) set.addLines(readTextLines(f), f);
    return set;
}

const PageTemplate* TemplateSet::find(const std::string& name) const {
    const auto it = byName_.find(templateKey(name));
    return it == byName_.end() ? nullptr : &templates_[it->second];
}

std::string templateKey(std::string name) {
    // Lower-cases byte by byte, so "配筋表H.pfm" and "配筋表h.pfm" give one key.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

fs::path templateFolderOf(const fs::path& programFolder) { return programFolder / "templates"; }

}  // namespace zuv::ui::viewer
