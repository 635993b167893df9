// What goes onto one page with what when a report is put on pages: the keep
// rules the Paginator beside them (report_pages.cpp) places a layout's items
// by. The layout says what each item is (a heading, a block of lines of text
// or of values, a table's row, a figure, a writer's mark); these rules say
// what it is kept with: the report's title, a heading and the lines of text
// under it, a caption, title lines or a name and a block its writer marks
// with what follows them; a figure's legend and a table's note with what
// they close; a closing sentence with what it concludes instead of on a page
// of its own; the row that closes a table or a group of its rows, and the
// last line of a group of lines of values, with the row or line before it.
#pragma once

#include <vector>

#include "ui/viewer/report_layout.h"

namespace zuv::ui::viewer {

class PageKeeps {
  public:
    // The keeps of the items of `layout`, worked out once.
    explicit PageKeeps(const ReportLayout& layout);

    // Printed on the page of the item after it (where both fit one page):
    // the report's title, a heading and the lines of text written right
    // under it, a block that carries a figure, a caption of a table or
    // figure, title lines or a name before a line of numbers, a block its
    // writer marks (kKeepWithNextMark), the block before a closing sentence,
    // the row before a row that closes its table or group, or the line
    // before the last line of a group.
    bool withNext(int i) const { return keeps_[std::size_t(i)].withNext; }
    // Title lines or a name before a line of numbers: where what they are
    // kept with is longer than the page, they go onto a page with it as a
    // heading does, not stay behind as a caption may.
    bool titleLines(int i) const { return keeps_[std::size_t(i)].titleLines; }
    // A block of the legend of the figure before it, or of the note of the
    // table it closes (the lines of text written in a table after its last
    // row, and those under it): printed on the page of the figure, or of the
    // table's last row; no table's header is repeated over it.
    bool legend(int i) const { return keeps_[std::size_t(i)].legend; }
    // Starts a new page when printed: a "$1" block or the headings written
    // just before it, but not a closing sentence, which stands on the page
    // of what it concludes.
    bool opensPage(int i) const { return keeps_[std::size_t(i)].opensPage; }

    // The caption of item `k` (a table's start or a figure): the blocks
    // written just before it (a member's name, the line of its load and
    // span, an empty line, the line of the state that opened the page),
    // outside any table, at most four and no further back than a block that
    // opened a page. Anything else before them (a heading, an index entry,
    // the end of another table, a figure) ends the caption, and so does,
    // before a table, a block of more than four lines of text.
    std::vector<int> captionBefore(int k) const;

    // A row of a table, over which its header is repeated on a page it
    // continues on: not its header block, not a line of text written in the
    // table nor its note.
    bool rowOfTable(int i) const;

  private:
    struct Keep {
        bool withNext = false;
        bool titleLines = false;
        bool legend = false;
        bool opensPage = false;
    };

    int count() const { return int(items_.size()); }
    // The rules, in the order they are applied (each may read what the ones
    // before it decided).
    void keepWhatLeads(const PdtDocument& doc);
    void keepCaptionWith(int k);
    void keepClosingSentences();
    void keepTitlesWithNumbers();
    void keepLegendsAndNotes();
    std::vector<int> legendAfter(int k) const;
    void markNoteInTable(int end);
    void keepClosingRows(const PdtDocument& doc);
    void keepGroupsLastLines();

    const std::vector<LayoutItem>& items_;
    std::vector<Keep> keeps_;
    // Items of a table: from its start to its end (or to the start of the
    // next table).
    std::vector<bool> inTable_;
};

}  // namespace zuv::ui::viewer
