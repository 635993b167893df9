/*
 * Finishes a PDF that Qt wrote, working through qpdf. finishPdf rewrites each font's ToUnicode
 * CMap so the text taken from the file gives code points that code page 932 holds, moves the last
 * contentsPages pages to the front, and adds an outline built from the PdfBookmark trees plus page
 * labels. readableCMap parses a CMap into a code-to-text map, sends each character through
 * readableCodePoint, and writes the map back as bfchar blocks. readableCodePoint uses a table
 * built once from the glyphs of the "Noto Sans CJK JP" face, and falls back to NFKC for radicals.
 * qpdf and standard exceptions come back as a FileError RuntimeError.
 */
#include "ui/viewer/pdf_finish.h"

#define POINTERHOLDER_TRANSITION 4  // qpdf's shared pointers, without its old holder
#include <QRawFont>
#include <QString>
#include <cctype>
#include <exception>
#include <map>
#include <mutex>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <unordered_map>

#include "platform/cp932.h"
#include "platform/runtime_error.h"

namespace zuv::ui::viewer {

namespace {

// The CJK Radicals Supplement and Kangxi Radicals blocks.
bool isRadical(char32_t c) { return c >= 0x2E80 && c <= 0x2FDF; }

// The code points of the reports' face that share their glyph with a code
// point of higher number that the reports can hold (code page 932, in
// which every report is written), each with the first such: the glyph Qt's
// writer maps back to the lowest code point, the Kangxi radical ⽤ (U+2F64)
// for 用, the hyphenation point (U+2027) for the middle dot ・.
const std::unordered_map<char32_t, char32_t>& readableCodePoints() {
    // Built once under call_once. When the face cannot be loaded, or the glyph lookup fails, the
    // table stays empty and readableCodePoint relies on the radical fallback alone.
    static std::unordered_map<char32_t, char32_t> table;
    static std::once_flag made;
    std::call_once(made, [] {
        QFont face(QStringLiteral("Noto Sans CJK JP"));
        face.setPixelSize(100);
        const QRawFont raw = QRawFont::fromFont(face);
        if (!raw.isValid()) return;
        std::vector<QChar> chars;
        // Each BMP code point from 0x20, skipping surrogates; QChar holds a single UTF-16 unit, so
        // nothing above U+FFFF is tried.
        for (char32_t c = 0x20; c < 0x10000; ++c)
            if (c < 0xD800 || c > 0xDFFF) chars.push_back(QChar(char16_t(c)));
        std::vector<quint32> glyphs(chars.size());
        int n = int(glyphs.size());
        if (!raw.glyphIndexesForChars(chars.data(), int(chars.size()), glyphs.data(), &n)) return;
        std::map<quint32, std::vector<char32_t>> codesOf;
        for (int i = 0; i < n; ++i)
            if (glyphs[i] != 0) codesOf[glyphs[i]].push_back(chars[i].unicode());
        // A code point is held when toCp932 takes its UTF-8 form without throwing.
        auto held = [](char32_t c) {
            try {
                toCp932(QString::fromStdU32String(std::u32string(1, c)).toStdString());
                return true;
            } catch (const RuntimeError&) { return false; }
        };
        for (const auto& [glyph, codes] : codesOf) {
            // Codes are pushed in ascending order, so front() is the lowest, the one Qt's CMap
            // names. A glyph with one code, or whose lowest code is already in code page 932,
            // needs no entry; otherwise the first higher held code is taken.
            if (codes.size() < 2 || held(codes.front())) continue;
            for (std::size_t k = 1; k < codes.size(); ++k)
                if (held(codes[k])) {
                    table.emplace(codes.front(), codes[k]);
                    break;
                }
        }
    });
    return table;
}

// The text of a CMap as tokens: hex strings (with their brackets), array
// brackets and words.
std::vector<std::string> cmapTokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '<') {
            const std::size_t end = text.find('>', i);
            // An unclosed "<" ends the scan, and everything after it is dropped.
            if (end == std::string::npos) break;
            tokens.push_back(text.substr(i, end - i + 1));
            i = end + 1;
        } else if (c == '[' || c == ']') {
            tokens.emplace_back(1, c);
            ++i;
        } else {
            // A word runs to a blank or a bracket: "3 beginbfchar" gives "3" and "beginbfchar".
            std::size_t end = i;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
                   text[end] != '<' && text[end] != '[' && text[end] != ']')
                ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return tokens;
}

bool isHex(const std::string& t) { return t.size() >= 2 && t.front() == '<' && t.back() == '>'; }

// An empty "<>" reads as 0 instead of making stoul throw.
unsigned long hexValue(const std::string& t) {
    return std::stoul(t.substr(1, t.size() - 2).empty() ? "0" : t.substr(1, t.size() - 2), nullptr,
                      16);
}

// The code points of a destination string (UTF-16BE in hex).
std::u32string utf16Hex(const std::string& t) {
    // Reads groups of four digits and drops any shorter tail. QString joins surrogate pairs, so
    // "<00410042>" gives "AB" and a pair gives one code point.
    const std::string hex = t.substr(1, t.size() - 2);
    std::u16string units;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4)
        units.push_back(char16_t(std::stoul(hex.substr(i, 4), nullptr, 16)));
    return QString::fromStdU16String(units).toStdU32String();
}

// The low 16 bits as four uppercase digits: 0x3042 gives "3042".
std::string hex4(unsigned v) {
    static const char* digits = "0123456789ABCDEF";
    std::string s(4, '0');
    for (int i = 3; i >= 0; --i, v >>= 4) s[i] = digits[v & 15];
    return s;
}

// Back to UTF-16 units, so a code point above U+FFFF is written as a surrogate pair of two
// four-digit groups.
std::string utf16HexOf(const std::u32string& text) {
    std::string out = "<";
    for (char16_t u : QString::fromStdU32String(text).toStdU16String()) out += hex4(u);
    return out + ">";
}

// The ToUnicode CMap `cmap` with every destination made readable; the
// mappings are written one code a line.
std::string readableCMap(const std::string& cmap) {
    // Gathers every bfchar and bfrange entry into one map keyed by source code, where a later
    // entry replaces an earlier one. Each destination is made readable, and the map is written
    // again as bfchar blocks only, in code order.
    const std::vector<std::string> t = cmapTokens(cmap);
    std::map<unsigned long, std::u32string> codes;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == "beginbfchar") {
            // Takes pairs while both tokens are hex strings; "endbfchar" ends the section.
            for (++i; i + 1 < t.size() && isHex(t[i]) && isHex(t[i + 1]); i += 2)
                codes[hexValue(t[i])] = utf16Hex(t[i + 1]);
        } else if (t[i] == "beginbfrange") {
            for (++i; i + 2 < t.size() && isHex(t[i]) && isHex(t[i + 1]);) {
                const unsigned long lo = hexValue(t[i]), hi = hexValue(t[i + 1]);
                // A reversed range, or one of more than 65536 codes, ends the bfrange section.
                if (hi < lo || hi - lo > 0xFFFF) break;
                // Array form: one destination per code, in order. When the array is shorter, the
                // remaining codes get no entry, and the scan resumes after "]".
                if (t[i + 2] == "[") {
                    std::size_t k = i + 3;
                    for (unsigned long code = lo; code <= hi && k < t.size() && isHex(t[k]);
                         ++code, ++k)
                        codes[code] = utf16Hex(t[k]);
                    while (k < t.size() && t[k] != "]") ++k;
                    i = k + 1;
                } else if (isHex(t[i + 2])) {
                    // String form: the last code point steps once per code, so <0010> <0012>
                    // <0041> maps 0x10, 0x11 and 0x12 to A, B and C.
                    std::u32string first = utf16Hex(t[i + 2]);
                    for (unsigned long code = lo; code <= hi && !first.empty(); ++code) {
                        codes[code] = first;
                        ++first.back();
                    }
                    i += 3;
                } else {
                    break;
                }
            }
        }
    }
    std::string body;
    std::size_t inBlock = 0;
    std::string block;
    // The count before "beginbfchar" must match its entries, and a CMap block holds at most 100,
    // hence the flush at 100.
    auto flush = [&] {
        if (inBlock == 0) return;
        body += std::to_string(inBlock) + " beginbfchar\n" + block + "endbfchar\n";
        block.clear();
        inBlock = 0;
    };
    for (auto& [code, text] : codes) {
        // Control characters become blanks here as well, through readableCodePoint.
        for (char32_t& c : text) c = readableCodePoint(c);
        block += "<" + hex4(unsigned(code)) + "> " + utf16HexOf(text) + "\n";
        if (++inBlock == 100) flush();
    }
    flush();
    // Everything before the first mapping and after the last stays as Qt
    // wrote it (the CMap's name, its code space).
    const std::size_t from = cmap.find("beginbf");
    // Replaces everything from the first mapping block up to "endcmap", so range blocks and their
    // end keywords go too. Without those markers, the CMap comes back unchanged and the parsed map
    // is unused.
    const std::size_t to = cmap.rfind("endcmap");
    if (from == std::string::npos || to == std::string::npos || to < from) return cmap;
    // The cut starts at the beginning of that line, so the old count in front of "beginbf" goes
    // with it.
    std::size_t lineStart = cmap.rfind('\n', from);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    return cmap.substr(0, lineStart) + body + cmap.substr(to);
}

QPDFObjectHandle unicodeText(const std::string& text) {
    return QPDFObjectHandle::newUnicodeString(text);
}

// The outline items of `marks` under `parent`, linked to each other.
void addOutline(QPDF& pdf, QPDFObjectHandle parent, const std::vector<PdfBookmark>& marks,
                std::vector<QPDFPageObjectHelper>& pages, const std::vector<int>& pageOrder) {
    // Links siblings through /Prev and /Next and sets the parent's /First and /Last. A mark whose
    // page is out of range is skipped along with its children.
    QPDFObjectHandle previous;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const PdfBookmark& m = marks[i];
        if (m.page < 0 || m.page >= int(pageOrder.size())) continue;
        // m.page counts pages as Qt wrote them. The helpers in `pages` keep pointing at the same
        // page objects after the move, so the destination follows its page to its new place.
        QPDFPageObjectHelper& page = pages[pageOrder[m.page]];
        QPDFObjectHandle box = page.getMediaBox();
        // The media box's height is the page's top. A mark with top 100 on an 842-high page lands
        // at y 742; the result is kept at 0 or above.
        const double height =
            box.isArray() && box.getArrayNItems() == 4 ? box.getArrayItem(3).getNumericValue() : 0;
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", unicodeText(m.title));
        item.replaceKey("/Parent", parent);
        QPDFObjectHandle dest = QPDFObjectHandle::newArray();
        dest.appendItem(page.getObjectHandle());
        // /XYZ with null left and zoom leaves the viewer's left edge and zoom as they are; the
        // number is rounded to two decimals.
        dest.appendItem(QPDFObjectHandle::newName("/XYZ"));
        dest.appendItem(QPDFObjectHandle::newNull());
        dest.appendItem(QPDFObjectHandle::newReal(std::max(0.0, height - m.top), 2));
        dest.appendItem(QPDFObjectHandle::newNull());
        item.replaceKey("/Dest", dest);
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", item);
            item.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", item);
        }
        parent.replaceKey("/Last", item);
        previous = item;
        if (!m.children.empty()) {
            addOutline(pdf, item, m.children, pages, pageOrder);
            // Shut: a report opens onto its headings when chosen.
            if (item.hasKey("/First"))
                item.replaceKey("/Count", QPDFObjectHandle::newInteger(-int(m.children.size())));
        }
    }
}

}  // namespace

// Control characters become a blank; the glyph table comes next, then NFKC for radicals. Every
// other code point passes unchanged.
char32_t readableCodePoint(char32_t code) {
    if (code < 0x20) return U' ';
    const auto& table = readableCodePoints();
    if (const auto it = table.find(code); it != table.end()) return it->second;
    if (!isRadical(code)) return code;
    // A Kangxi radical's compatibility form is its ideograph.
    const QString nfkc = QString::fromStdU32String(std::u32string(1, code))
                             .normalized(QString::NormalizationForm_KC);
    const std::u32string c = nfkc.toStdU32String();
    // A normal form of more than one character leaves the radical as it was.
    return c.size() == 1 ? c[0] : code;
}

// The order matters: CMaps are rewritten over all objects first, then pages are moved, and the
// outline looks its targets up through pageOrder. Labels come last, then the file is written to
// memory.
QByteArray finishPdf(const QByteArray& bytes, const PdfFinish& finish) {
    try {
        QPDF pdf;
        // Only warnings are silenced; qpdf's errors still throw and are caught below.
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("PDF", bytes.constData(), std::size_t(bytes.size()));
        for (QPDFObjectHandle& font : pdf.getAllObjects()) {
            if (!font.isDictionary() || !font.getKey("/Type").isNameAndEquals("/Font")) continue;
            QPDFObjectHandle map = font.getKey("/ToUnicode");
            if (!map.isStream()) continue;
            // Decoded so the CMap is plain text; the null filter and parameters store the new data
            // unfiltered.
            const auto data = map.getStreamData(qpdf_dl_generalized);
            const std::string cmap(reinterpret_cast<const char*>(data->getBuffer()),
                                   data->getSize());
            map.replaceStreamData(readableCMap(cmap), QPDFObjectHandle::newNull(),
                                  QPDFObjectHandle::newNull());
        }
        QPDFPageDocumentHelper doc(pdf);
        std::vector<QPDFPageObjectHelper> pages = doc.getAllPages();
        const int total = int(pages.size());
        // A negative count, or one above the page count, is clamped so it cannot remove pages that
        // do not exist.
        const int contents = std::clamp(finish.contentsPages, 0, total);
        // Page `k` as Qt wrote it is page pageOrder[k] of `pages`, which
        // stays in that order; the file's page tree gets the contents first.
        std::vector<int> pageOrder(total);
        for (int k = 0; k < total; ++k) pageOrder[k] = k;
        if (contents > 0) {
            // With 5 pages and 2 of contents, pages 3 and 4 are removed, then 4 and then 3 are put
            // in front, giving 3, 4, 0, 1, 2 with the contents in their own order.
            for (int k = total - contents; k < total; ++k) doc.removePage(pages[k]);
            for (int k = total - 1; k >= total - contents; --k) doc.addPage(pages[k], true);
        }
        QPDFObjectHandle root = pdf.getRoot();
        if (!finish.outline.empty()) {
            QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
            addOutline(pdf, outlines, finish.outline, pages, pageOrder);
            // The root's /Count is the number of top-level items placed; their children are closed
            // and add nothing.
            int shown = 0;
            for (const PdfBookmark& m : finish.outline)
                shown += m.page >= 0 && m.page < total ? 1 : 0;
            outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(shown));
            root.replaceKey("/Outlines", outlines);
            // Opens the viewer with its outline panel showing.
            root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
        }
        // Labels are set only when there are both front pages and body pages. Both use decimal
        // numbers from 1: the front pages carry the prefix in /P, and the body restarts at 1 from
        // page index `contents`.
        if (contents > 0 && contents < total) {
            QPDFObjectHandle nums = QPDFObjectHandle::newArray();
            QPDFObjectHandle front = QPDFObjectHandle::newDictionary();
            front.replaceKey("/S", QPDFObjectHandle::newName("/D"));
            front.replaceKey("/P", unicodeText("目次"));
            QPDFObjectHandle body = QPDFObjectHandle::newDictionary();
            body.replaceKey("/S", QPDFObjectHandle::newName("/D"));
            nums.appendItem(QPDFObjectHandle::newInteger(0));
            nums.appendItem(front);
            nums.appendItem(QPDFObjectHandle::newInteger(contents));
            nums.appendItem(body);
            QPDFObjectHandle labels = QPDFObjectHandle::newDictionary();
            labels.replaceKey("/Nums", nums);
            root.replaceKey("/PageLabels", labels);
        }
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // The pages' streams are copied as Qt compressed them.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
        const auto out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()),
                          qsizetype(out->getSize()));
    } catch (const std::exception& e) {
        throw RuntimeError(ErrorKind::FileError,
                           std::string("PDF を仕上げられません: ") + e.what());
    }
}

}  // namespace zuv::ui::viewer
