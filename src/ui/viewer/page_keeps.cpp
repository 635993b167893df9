#include "ui/viewer/page_keeps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "data/report_file.h"

namespace zuv::ui::viewer {

namespace {

// The lines of text a templated block shows: its rows that hold a fixed
// text or a value.
std::size_t textLines(const LayoutItem& it) {
    std::set<long> rows;
    for (const CaptionText& c : it.captions) rows.insert(std::lround(c.y));
    for (const FieldCell& f : it.cells)
        if (!f.value.trimmed().isEmpty()) rows.insert(std::lround(f.y));
    return rows.size();
}

bool isDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

// Where `value` opens with the number of a part or an item ("1) 法線直角方向
// 隔壁と底版", "(2)据付時の…"), what follows it; else `value`.
QStringView afterItemNumber(QStringView value) {
    value = value.trimmed();
    qsizetype k = value.startsWith(QLatin1Char('(')) ? 1 : 0;
    const qsizetype digits = k;
    while (k < value.size() && isDigit(value[k])) ++k;
    if (k > digits && k < value.size() && value[k] == QLatin1Char(')')) return value.mid(k + 1);
    return value;
}

// Whether templated block `it` shows a text (a caption or a value), and
// whether one of its values holds a number (a digit 0 to 9: the full-width
// digits of a name, "底版１室", are no number, nor is the number a title
// line opens with, "1) 法線直角方向隔壁と底版").
bool showsAnyText(const LayoutItem& it) {
    return !it.captions.empty() || std::any_of(it.cells.begin(), it.cells.end(), [](const auto& c) {
        return !c.value.trimmed().isEmpty();
    });
}
bool showsANumber(const LayoutItem& it) {
    return std::any_of(it.cells.begin(), it.cells.end(), [](const FieldCell& c) {
        const QStringView value = afterItemNumber(c.value);
        return std::any_of(value.begin(), value.end(), isDigit);
    });
}

// The most lines of text a run of title lines or a closing sentence holds:
// more are a text of their own (of title lines, only the last are kept with
// what follows).
constexpr std::size_t kShortLines = 4;

}  // namespace

PageKeeps::PageKeeps(const ReportLayout& layout)
    : items_(layout.items()), keeps_(layout.items().size()), inTable_(layout.items().size()) {
    for (int k = 0; k < count(); ++k) keeps_[std::size_t(k)].opensPage = items_[k].pageOpening;
    keepWhatLeads(layout.document());
    keepClosingSentences();
    keepTitlesWithNumbers();
    keepLegendsAndNotes();
    keepClosingRows(layout.document());
    keepGroupsLastLines();
}

// What leads to what follows it, read in the order the report was written:
// the report's title; a heading (and the headings after it) with the lines
// of text written right under it (its opening sentence, an empty line, the
// lines that name a state or a room) and what they lead to; lines of text
// that open a page without a heading with the block after them (a part's
// title with its one sentence, "(b) 法線平行方向隔壁 / この方向に隔壁はない"),
// but not with a heading: a conclusion closes its part, and the next part
// opens its own page; a block that carries a figure with the figure; the
// caption of a table or figure with it; a block its writer marks with the
// block after it.
void PageKeeps::keepWhatLeads(const PdtDocument& doc) {
    if (count() > 0 && items_[0].kind == ItemKind::ReportTitle) keeps_[0].withNext = true;
    int next = 0;  // the first item of the element after those read
    while (next < count() && items_[next].element < 0) ++next;
    bool inTable = false;
    // Under a heading and the lines of text written right under it.
    bool openingLines = false;
    // The first item of lines of text that opened a page without a heading.
    int pageLines = -1;
    // The writer's mark that the next block keeps with the block after it.
    bool keepMarked = false;
    auto keepAll = [&](int from, int to) {
        for (int k = from; k < to; ++k) keeps_[std::size_t(k)].withNext = true;
    };
    for (int i = 0; i < int(doc.elements.size()); ++i) {
        const Element& e = doc.elements[std::size_t(i)];
        const int first = next;  // the items [first, next) show element i
        while (next < count() && items_[next].element == i) ++next;
        const bool tableGoesOn = inTable || e.kind == ElementKind::TableStart;
        for (int k = first; k < next; ++k) inTable_[std::size_t(k)] = tableGoesOn;
        switch (e.kind) {
            case ElementKind::IndexEntry:
            case ElementKind::Heading:
                for (int k = std::max(pageLines, 0); pageLines >= 0 && k < first; ++k)
                    keeps_[std::size_t(k)].withNext = false;
                pageLines = -1;
                keepAll(first, next);
                openingLines = true;
                continue;  // a mark before a heading holds for the block after it
            case ElementKind::TableStart:
                inTable = true;
                openingLines = false;
                pageLines = -1;
                // The lines that introduce the table go onto the page of its
                // header and first row.
                keepCaptionWith(first);
                break;
            case ElementKind::TableEnd:
                inTable = false;
                openingLines = false;
                pageLines = -1;
                break;
            case ElementKind::Block: {
                const bool lines = first < next && items_[first].kind == ItemKind::Block &&
                                   items_[first].linesOfText;
                if (!openingLines && e.pageOpening && !inTable && lines) pageLines = first;
                openingLines = (openingLines || pageLines >= 0) && !inTable && lines;
                if (!openingLines) pageLines = -1;
                // A block's figure is its last item.
                const int rows = e.figure.empty() ? next : next - 1;
                if (openingLines || keepMarked) keepAll(first, rows);
                if (!e.figure.empty()) {
                    // The block's rows go onto the page of the figure they
                    // caption, where both fit one page.
                    keepAll(first, rows);
                    openingLines = false;
                    pageLines = -1;
                }
                break;
            }
            case ElementKind::Figure:
                keepCaptionWith(first);
                openingLines = false;
                pageLines = -1;
                break;
            case ElementKind::Comment:
                keepMarked = e.text == data::kKeepWithNextMark;
                continue;  // the mark holds for the block after it
            case ElementKind::RLine: break;
            case ElementKind::Text:
                openingLines = false;
                pageLines = -1;
                break;
        }
        keepMarked = false;
    }
}

// Marks the caption of item `k` (a table's start or a figure) to be
// printed on the page of what it introduces.
void PageKeeps::keepCaptionWith(int k) {
    for (const int c : captionBefore(k)) keeps_[std::size_t(c)].withNext = true;
}

std::vector<int> PageKeeps::captionBefore(int k) const {
    // A table's caption is printed again over its rows on every page they
    // continue on: it is made of lines that name the table (a member, its
    // load and span, its state). A block of more lines before it is a part
    // of the report of its own (a worked calculation) and ends the caption.
    const bool table = items_[std::size_t(k)].kind == ItemKind::TableStart;
    std::vector<int> caption;
    for (--k; k >= 0 && caption.size() < 4; --k) {
        const LayoutItem& it = items_[std::size_t(k)];
        if (it.height <= 0 && it.kind == ItemKind::Comment) continue;
        if (it.kind != ItemKind::Block || it.tableHeader >= 0 || it.height <= 0) break;
        if (table && textLines(it) > 4) break;
        caption.insert(caption.begin(), k);
        if (opensPage(k)) break;
    }
    return caption;
}

// The closing sentence of a part of the report: lines of text that open a
// page on their own ("$1" without a heading) and after which the report
// ends or its next part begins (a heading or index entry of level 0): the
// conclusion 「すべての部材で2×10⁶を上回り、疲労限界状態に対する検討は不要
// である。」 of what stands before it. It opens no page and stands on the
// page of what it concludes: as the note under the table or the legend of
// the figure before it (the legends are found after this), or with the
// block before it.
void PageKeeps::keepClosingSentences() {
    const int n = count();
    for (int k = 0; k < n; ++k) {
        const LayoutItem& first = items_[std::size_t(k)];
        if (!opensPage(k) || first.kind != ItemKind::Block || !first.linesOfText) continue;
        int end = k + 1;
        std::size_t lines = textLines(first);
        for (; end < n; ++end) {
            const LayoutItem& it = items_[std::size_t(end)];
            if (it.height <= 0 && it.kind == ItemKind::Comment) continue;
            if (it.kind != ItemKind::Block || !it.linesOfText || opensPage(end)) break;
            lines += textLines(it);
        }
        const bool partEnds =
            end == n || ((items_[std::size_t(end)].kind == ItemKind::Heading ||
                          items_[std::size_t(end)].kind == ItemKind::IndexEntry) &&
                         items_[std::size_t(end)].level == 0);
        if (!partEnds || lines == 0 || lines > kShortLines || !showsAnyText(first)) continue;
        for (int j = k; j < end; ++j) {
            keeps_[std::size_t(j)].opensPage = false;
            keeps_[std::size_t(j)].withNext = false;
        }
        int before = k - 1;
        while (before >= 0 && items_[std::size_t(before)].height <= 0) --before;
        if (before >= 0 && items_[std::size_t(before)].kind != ItemKind::TableEnd &&
            items_[std::size_t(before)].kind != ItemKind::Figure)
            keeps_[std::size_t(before)].withNext = true;
        k = end - 1;
    }
}

// Title lines: lines of text without a number written right before a block
// that shows one (「ΔＲの不規則な形状を等分布荷重および三角形分布荷重に換算
// する」 before the block of the conversion's values, the title lines of a
// derivation before its first line of numbers) introduce it: they go onto its
// page with it, up to kShortLines of them; empty lines among them go along,
// and so does a name, a block outside a table that shows words and no number
// whatever its template ("(使用限界状態)" over the sum of a side wall's
// loads, "内部水圧変動分"). A run ends at a line that opens a page (which goes
// with the run); lines before a block that opens a
// page stay where they stand, since that block starts a page of its own.
void PageKeeps::keepTitlesWithNumbers() {
    for (int k = 1; k < count(); ++k) {
        const LayoutItem& numbered = items_[std::size_t(k)];
        if (numbered.kind != ItemKind::Block || opensPage(k) || !showsANumber(numbered)) continue;
        std::size_t lines = 0;
        for (int j = k - 1; j >= 0; --j) {
            const LayoutItem& it = items_[std::size_t(j)];
            if (it.height <= 0 && it.kind == ItemKind::Comment) continue;
            if (it.kind != ItemKind::Block || showsANumber(it)) break;
            const bool name = !inTable_[std::size_t(j)] && showsAnyText(it);
            if (!it.linesOfText && !name) break;
            lines += textLines(it);
            if (lines > kShortLines) break;
            keeps_[std::size_t(j)].withNext = true;
            keeps_[std::size_t(j)].titleLines = true;
            if (opensPage(j)) break;
        }
    }
}

// A figure's legend goes onto the page of the figure, and a table's note
// (lines of text under it that close its part of the report, "注） Ⅰ
// ～Ⅲ :修正前 中間部の版", or written in the table after its last row,
// "ΔM: 隅角部の不つり合いモーメント…") onto the page of the table's last row.
void PageKeeps::keepLegendsAndNotes() {
    for (int k = 0; k < count(); ++k) {
        const ItemKind kind = items_[std::size_t(k)].kind;
        if (kind != ItemKind::Figure && kind != ItemKind::TableEnd) continue;
        const std::vector<int> legend = legendAfter(k);
        const bool lines = std::all_of(legend.begin(), legend.end(),
                                       [&](int l) { return items_[std::size_t(l)].linesOfText; });
        if (kind == ItemKind::Figure || lines)
            for (const int l : legend) keeps_[std::size_t(l)].legend = true;
        if (kind == ItemKind::TableEnd) markNoteInTable(k);
    }
}

// The legend of figure `k` (or the note under the table that ends at `k`):
// the blocks written right after it that close its part of the report (what
// the labels of a moment summary mean, "浮：浮遊時"; the limits of the crack
// width under its figure). They stand outside any table, at most four, none
// opening a page or introducing what follows it, and after them comes a
// heading, an index entry, another figure (or the block that carries one),
// the caption of a table or figure, a block that opens a page, a table, or
// the report's end. Blocks followed by anything else are the text that goes
// on after the figure: no legend.
std::vector<int> PageKeeps::legendAfter(int k) const {
    std::vector<int> legend;
    int blocks = 0, element = -1;
    for (++k; k < count(); ++k) {
        const LayoutItem& it = items_[std::size_t(k)];
        if (it.height <= 0 && it.kind == ItemKind::Comment) continue;
        const bool block = it.kind == ItemKind::Block || it.kind == ItemKind::BlockHeader ||
                           it.kind == ItemKind::FieldRow;
        if (!block || it.tableHeader >= 0 || opensPage(k) || withNext(k)) {
            const bool closes = it.kind == ItemKind::Heading || it.kind == ItemKind::IndexEntry ||
                                it.kind == ItemKind::Figure || it.kind == ItemKind::TableStart ||
                                opensPage(k) || withNext(k);
            return closes ? legend : std::vector<int>{};
        }
        if (it.element != element) {
            if (++blocks > 4) return {};
            element = it.element;
        }
        legend.push_back(k);
    }
    return legend;
}

// The lines of text written in a table after its last row, before its end
// at item `end` (a note of the table, "ΔM: 隅角部の不つり合いモーメント…"),
// close the table as the note under it does.
void PageKeeps::markNoteInTable(int end) {
    for (int k = end - 1; k >= 0; --k) {
        const LayoutItem& it = items_[std::size_t(k)];
        if (it.height <= 0 && it.kind == ItemKind::Comment) continue;
        if (it.kind != ItemKind::Block || !it.linesOfText || it.tableHeader < 0) break;
        keeps_[std::size_t(k)].legend = true;
    }
}

bool PageKeeps::rowOfTable(int i) const {
    const LayoutItem& it = items_[std::size_t(i)];
    return it.tableHeader >= 0 && it.tableHeader < i && !it.linesOfText && !legend(i);
}

// A row that closes its table (its last row: the sum 合計 of the settlement
// report's tables, or the line worked out from the sum that the writer keeps
// the sum with) or a group of its rows (the row its writer marks " /F": the
// point 1 that closes a line Ⅰ of a moment table or a column of the bar
// table) never opens a page on its own under the table's header repeated:
// the row before it, of its group, goes over with it and with what it keeps
// with it, so that the total or the group's last row stands under the rows
// it closes and the group's name (the label the first row on a page takes).
void PageKeeps::keepClosingRows(const PdtDocument& doc) {
    auto closesGroup = [&](int k) {
        const int element = items_[std::size_t(k)].element;
        return element >= 0 && doc.elements[std::size_t(element)].closing;
    };
    // A row laid out by its template.
    auto row = [&](int k) {
        return items_[std::size_t(k)].kind == ItemKind::Block && rowOfTable(k);
    };
    std::map<int, int> lastRow;  // of each table, by its header block
    for (int k = 0; k < count(); ++k)
        if (row(k)) lastRow[items_[std::size_t(k)].tableHeader] = k;
    for (int k = 0; k < count(); ++k) {
        if (!row(k)) continue;
        const int header = items_[std::size_t(k)].tableHeader;
        if (!closesGroup(k) && lastRow.at(header) != k) continue;
        // Back over what is kept with the row (the sum and the empty line
        // the writer keeps with the line worked out from it) and the marks.
        int before = k - 1;
        while (before >= 0 && (items_[std::size_t(before)].height <= 0 || withNext(before)))
            --before;
        if (before < 0 || !row(before) || items_[std::size_t(before)].tableHeader != header ||
            closesGroup(before))
            continue;
        keeps_[std::size_t(before)].withNext = true;
    }
}

// A line of values outside a table: a templated block that shows a number
// (the sum of a side wall's loads, its conversion to a trapezoid; a wall's
// inner and outer loads in the summary of the side-wall loads). Lines
// written one after another make a group under the name or title before
// them ("(使用限界状態)", "法線平行方向側壁港内側"), up to what is no such
// line (a name, a heading, an empty line, a table, a figure). The last line
// of a group never opens a page on its own, away from its name and the
// lines before it: the line before it goes over with it (and with it, in a
// group of two, the name its first line keeps with): the trapezoid a side
// wall's loads in a state are converted to stands under the sum it converts.
void PageKeeps::keepGroupsLastLines() {
    auto lineOfValues = [&](int k) {
        const LayoutItem& it = items_[std::size_t(k)];
        return it.kind == ItemKind::Block && it.height > 0 && !inTable_[std::size_t(k)] &&
               !legend(k) && showsANumber(it);
    };
    int last = -1, before = -1;  // the last two lines of the group read so far
    auto endGroup = [&]() {
        if (before >= 0 && !withNext(last) && !opensPage(last))
            keeps_[std::size_t(before)].withNext = true;
        last = before = -1;
    };
    for (int k = 0; k < count(); ++k) {
        const LayoutItem& it = items_[std::size_t(k)];
        if (it.height <= 0 && it.kind == ItemKind::Comment) continue;
        if (!lineOfValues(k)) {
            endGroup();
            continue;
        }
        if (opensPage(k)) endGroup();
        before = last;
        last = k;
    }
    endGroup();
}

}  // namespace zuv::ui::viewer
