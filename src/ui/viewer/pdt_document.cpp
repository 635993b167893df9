#include "ui/viewer/pdt_document.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/cp932.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

namespace zuv::ui::viewer {

namespace fs = std::filesystem;

namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool endsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

bool isFigureName(const std::string& token) { return endsWithNoCase(token, ".pzk"); }

std::vector<std::string> tokens(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// "$N0 text", "$M2 text": the level digit and the text after one blank.
bool outlineLine(const std::string& line, char marker, Element& e) {
    if (line.size() < 3 || line[0] != '$' || line[1] != marker ||
        !std::isdigit(static_cast<unsigned char>(line[2])))
        return false;
    e.level = line[2] - '0';
    e.text = line.size() > 4 ? line.substr(4) : std::string();
    return true;
}

// A field line: two or three digits, then the value from column 5.
bool fieldLine(const std::string& line, Field& f) {
    std::size_t n = 0;
    while (n < line.size() && n < 3 && std::isdigit(static_cast<unsigned char>(line[n]))) ++n;
    if (n < 2) return false;
    if (n < line.size() && line[n] != ' ') return false;
    f.code = line.substr(0, n);
    f.value = line.size() > 4 ? line.substr(4) : std::string();
    return true;
}

}  // namespace

PdtDocument parsePdt(const std::vector<std::string>& lines, fs::path path) {
    PdtDocument doc;
    doc.path = std::move(path);
    if (!lines.empty()) doc.title = lines[0];
    if (lines.size() > 1) doc.dateLine = lines[1];
    int currentBlock = -1;
    // The elements counted first (every line but the field lines makes at
    // most one, and the fields before any block one more): a long report's
    // elements are put in place once, not copied into ever larger vectors.
    {
        std::size_t count = 1;
        Field f;
        for (std::size_t i = 2; i < lines.size(); ++i) count += !fieldLine(lines[i], f);
        doc.elements.reserve(count);
    }
    // A block's fields take no more room than they need once the block is
    // done (a vector grown one field at a time may be twice as large).
    auto closeBlock = [&doc, &currentBlock]() {
        if (currentBlock >= 0) doc.elements[currentBlock].fields.shrink_to_fit();
    };
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        Element e;
        e.line = int(i) + 1;
        Field f;
        if (outlineLine(line, 'N', e)) {
            e.kind = ElementKind::IndexEntry;
        } else if (outlineLine(line, 'M', e)) {
            e.kind = ElementKind::Heading;
        } else if (startsWith(line, "$H")) {
            const auto t = tokens(line.substr(2));
            if (t.empty()) {
                e.kind = ElementKind::TableEnd;
            } else {
                e.kind = ElementKind::TableStart;
                e.text = t[0];
            }
        } else if (startsWith(line, "$R")) {
            e.kind = ElementKind::RLine;
            const auto t = tokens(line.substr(2));
            if (!t.empty()) e.text = t[0];
        } else if (startsWith(line, "$0") || startsWith(line, "$1")) {
            const auto t = tokens(line.substr(2));
            if (!t.empty() && isFigureName(t[0]) && t.size() == 1) {
                e.kind = ElementKind::Figure;
                e.text = t[0];
            } else {
                e.kind = ElementKind::Block;
                e.pageOpening = line[1] == '1';
                for (std::size_t k = 0; k < t.size(); ++k) {
                    if (k == 0)
                        e.text = t[k];
                    else if (t[k] == "/F")
                        e.closing = true;
                    else if (isFigureName(t[k]) && e.figure.empty())
                        e.figure = t[k];
                }
            }
        } else if (startsWith(line, "#")) {
            e.kind = ElementKind::Comment;
            e.text = line.substr(1);
        } else if (fieldLine(line, f)) {
            if (currentBlock < 0) {
                // Fields without a block: kept in a block of their own.
                Element anonymous;
                anonymous.kind = ElementKind::Block;
                anonymous.line = e.line;
                doc.elements.push_back(anonymous);
                currentBlock = int(doc.elements.size()) - 1;
            }
            doc.elements[currentBlock].fields.push_back(std::move(f));
            continue;
        } else {
            e.kind = ElementKind::Text;
            e.text = line;
        }
        if (e.kind == ElementKind::Block) closeBlock();
        doc.elements.push_back(std::move(e));
        if (doc.elements.back().kind == ElementKind::Block)
            currentBlock = int(doc.elements.size()) - 1;
    }
    closeBlock();
    return doc;
}

PdtDocument readPdt(const fs::path& file) {
    const std::string bytes = readFileBytes(file, kOwnFileMaxBytes);
    const std::string name = file.filename().string();
    // In code page 932 the bytes CR and LF stand only for themselves, so the
    // lines are cut on the raw bytes and each is decoded on its own: a bad
    // byte costs its line, not the report.
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    std::size_t start = 0;
    int lineNo = 0;
    auto take = [&](std::size_t end, bool ended) {
        ++lineNo;
        const std::string_view raw(bytes.data() + start, end - start);
        if (!ended) {
            // Every writer ends each line with CR LF: a last line without
            // one is where the report was cut, and its value may be cut too.
            problems.push_back(name + " " + std::to_string(lineNo) +
                               " 行目: 行の途中でファイルが終わっています（この行は表示しません）");
            return;
        }
        try {
            lines.push_back(fromCp932(raw));
        } catch (const RuntimeError&) {
            problems.push_back(
                name + " " + std::to_string(lineNo) +
                " 行目: シフトJISとして読めない文字があります（この行は表示しません）");
            // Kept as an empty line: the line numbers of the lines after it
            // stay those of the file.
            lines.emplace_back();
        }
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        take(i, true);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) take(bytes.size(), false);
    // Every writer begins with the title and the date line: a file of no
    // bytes is a report whose writing never got under way (or was undone),
    // not a report of nothing, and its blank page must say so.
    if (bytes.empty())
        problems.push_back(name + ": ファイルが空です（0 バイト、帳票の内容がありません）");
    PdtDocument doc = parsePdt(lines, file);
    doc.problems = std::move(problems);
    return doc;
}

std::string writtenAt(const std::string& dateLine) {
    // Six numbers in columns of four: 24 columns, each a number with blanks
    // before it.
    if (dateLine.size() < 24) return "";
    int v[6];
    for (int k = 0; k < 6; ++k) {
        const std::string field = dateLine.substr(4 * k, 4);
        const std::size_t digits = field.find_first_not_of(' ');
        if (digits == std::string::npos) return "";
        for (std::size_t i = digits; i < field.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(field[i]))) return "";
        v[k] = std::stoi(field.substr(digits));
    }
    const int year = v[0] < 100 ? 2000 + v[0] : v[0];
    if (v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > 31 || v[3] > 23 || v[4] > 59) return "";
    const std::string minute = (v[4] < 10 ? "0" : "") + std::to_string(v[4]);
    return std::to_string(year) + "年" + std::to_string(v[1]) + "月" + std::to_string(v[2]) +
           "日 " + std::to_string(v[3]) + ":" + minute;
}

std::string reportSubtitle(const PdtDocument& doc) {
    const std::string when = writtenAt(doc.dateLine);
    const std::string name = doc.path.filename().string();
    return when.empty() ? name : name + "   " + when;
}

std::string reportLabel(const PdtDocument& doc) {
    return doc.path.filename().string() + "  " + doc.title;
}

std::vector<OutlineNode> outlineOf(const PdtDocument& doc) {
    std::vector<OutlineNode> roots;
    // The open path: the node of each depth, as pointers into the tree.
    std::vector<OutlineNode*> path;
    for (int i = 0; i < int(doc.elements.size()); ++i) {
        const Element& e = doc.elements[i];
        if (e.kind != ElementKind::IndexEntry && e.kind != ElementKind::Heading) continue;
        OutlineNode node{e.kind, e.level, e.text, i, {}};
        while (!path.empty() && path.back()->level >= e.level) path.pop_back();
        std::vector<OutlineNode>& siblings = path.empty() ? roots : path.back()->children;
        siblings.push_back(std::move(node));
        path.push_back(&siblings.back());
    }
    return roots;
}

std::vector<std::string> referencedFigures(const PdtDocument& doc) {
    std::vector<std::string> names;
    auto add = [&names](const std::string& n) {
        if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end())
            names.push_back(n);
    };
    for (const Element& e : doc.elements) {
        if (e.kind == ElementKind::Figure) add(e.text);
        if (e.kind == ElementKind::Block) add(e.figure);
    }
    return names;
}

std::vector<fs::path> listReports(const fs::path& folder) {
    auto files = listMatching(folder, "*.PDT");
    auto rank = [](const fs::path& p) {
        const std::string n = p.filename().string();
        if (matchPattern(n, "ChkSheet.pdt")) return 0;
        if (matchPattern(n, "K?.pdt")) return 1;
        return 2;
    };
    std::stable_sort(files.begin(), files.end(),
                     [&rank](const fs::path& a, const fs::path& b) { return rank(a) < rank(b); });
    return files;
}

}  // namespace zuv::ui::viewer
