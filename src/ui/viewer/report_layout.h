// A report laid out for reading: one item per element of the document as
// the viewer shows it, top to bottom in layout units (pixels on the screen):
// the report's title, index entries and headings, each block laid out by its
// page template (captions, column headings and units at their places, each
// field value in its box in a fixed-pitch font), tables with their header
// block, and the figures drawn from their .pzk files (a fixed figure of a
// template is read from the template folder). A block whose template is
// missing is shown as its template name with its numbered fields in a table
// of cells, and counted. The screen view paints the items one under the
// other; printing and PDF export put them on pages.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/pzk_figure.h"
#include "ui/viewer/template_check.h"

namespace zuv::ui::viewer {

enum class ItemKind {
    ReportTitle,
    IndexEntry,
    Heading,
    BlockHeader,
    FieldRow,
    Block,  // a block laid out by its template
    TableStart,
    TableEnd,
    Figure,
    Comment,
    Text,
    Problem  // what could not be read of the report, said where it is shown
};

// How a figure reference was resolved.
enum class FigureState {
    Drawn,          // read from the work folder and drawn
    TemplateFixed,  // not in the work folder: a fixed figure of the block's page template
    Missing,        // a figure reference whose file is not in the work folder
    Unreadable      // the file exists but cannot be read (problem says why)
};

struct FieldCell {
    QString code;
    QString value;
    double x = 0;
    double width = 0;
    double y = 0;  // top of the cell's row within its item
    FieldAlign align = FieldAlign::Left;
    // The free room of its row around a templated field: from the end of
    // the field or text before it to the start of the one after it (or the
    // edges of the block). A value wider than its field may take it.
    double roomLeft = 0;
    double roomRight = 0;
};

// A fixed text of a template (caption, heading, unit) at its place within
// its item.
struct CaptionText {
    QString text;
    double x = 0;
    double y = 0;  // top of its row
};

// The fixed texts of a templated block. They depend only on its template
// (and the layout's width), so every block of one template shares one list:
// a report of a hundred thousand rows of one template holds its captions
// once, not once a row.
class CaptionList {
  public:
    CaptionList() = default;
    explicit CaptionList(std::shared_ptr<const std::vector<CaptionText>> list)
        : list_(std::move(list)) {}
    std::vector<CaptionText>::const_iterator begin() const { return all().begin(); }
    std::vector<CaptionText>::const_iterator end() const { return all().end(); }
    bool empty() const { return all().empty(); }
    std::size_t size() const { return all().size(); }
    const CaptionText& operator[](std::size_t i) const { return all()[i]; }

  private:
    const std::vector<CaptionText>& all() const {
        static const std::vector<CaptionText> none;
        return list_ ? *list_ : none;
    }
    std::shared_ptr<const std::vector<CaptionText>> list_;
};

// One item of the layout. A report may hold a million of them, so the
// members are ordered to leave no padding between them.
struct LayoutItem {
    double y = 0;
    double height = 0;
    double rowHeight = 0;  // a templated block's rows
    QString text;          // title, entry, heading, template, comment or figure name
    QString note;          // a block's marks, a figure's title or problem
    std::vector<FieldCell> cells;
    CaptionList captions;  // a templated block's fixed texts
    std::shared_ptr<const PzkFigure> figure;
    ItemKind kind = ItemKind::Text;
    int element = -1;  // the document element it shows (-1 for the report title)
    int level = 0;
    int tableHeader = -1;  // the item of the header block of the table it belongs to
    FigureState figureState = FigureState::Drawn;
    // A templated block drawn in a frame: the rows the frame encloses from
    // its top (0: no frame).
    int16_t frameRows = 0;
    // A "$1" block, or the first of the headings written just before it:
    // where printed, it starts a new page (what goes onto a page with what
    // is said by PageKeeps, page_keeps.h).
    bool pageOpening = false;
    // A templated block of lines of text (linesOfText: a sentence, an empty
    // line, lines across the block), not a row of values: a line written
    // in a table is no row of it.
    bool linesOfText = false;
};

class ReportLayout {
  public:
    // Lays out `doc` for a width of `width` layout units; figures are read
    // from `figureFolder`, then from the folder of `templates`. Without
    // templates every block is shown by its name and fields. A figure takes
    // the whole width and the height its proportions give it, up to
    // `figureRoom` with its caption (on a page: the page's item area, so
    // that a tall figure is drawn as large as its page allows). The layout
    // keeps the document: one handed over (moved) is not held twice.
    ReportLayout(PdtDocument doc, const std::filesystem::path& figureFolder, double width,
                 const TemplateSet* templates = nullptr, double figureRoom = kScreenFigureRoom);

    // The height a figure takes at most on the screen, in layout units.
    static constexpr double kScreenFigureRoom = 520;

    const std::vector<LayoutItem>& items() const { return items_; }
    double width() const { return width_; }
    double height() const { return height_; }
    const PdtDocument& document() const { return doc_; }
    // The first item that shows document element `element`, or -1.
    int itemOfElement(int element) const;
    // Blocks shown without a template (no template of their name).
    int untemplatedBlocks() const { return untemplatedBlocks_; }
    // Width of one template column in layout units.
    double columnWidth() const { return width_ / kTemplateColumns; }

    // Paints one item with its top left corner at `origin`; a figure is
    // drawn into a box of the item's height (or `heightOverride`, when
    // printing shrinks it onto a page).
    void paintItem(QPainter& p, const LayoutItem& item, QPointF origin,
                   double heightOverride = 0) const;
    // The least height figure item `item` may be drawn in on a page: the
    // height at which every text of the figure still prints at the least
    // size a figure's text is drawn in (or at the size it prints at in the
    // item's own height, where that is smaller), with the room to stand
    // clear of the texts beside it (leastTextScale); the item's height
    // where no smaller one keeps them so, and for what is no figure drawn.
    double leastFigureHeight(const LayoutItem& item) const;
    // Paints the slice of templated block `item` that starts `offset` below
    // its top and is `height` high, with the slice's top left corner at
    // `origin`: the frame clipped to the slice, and only the texts of the
    // rows whose top lies in the slice, so that no text of another slice is
    // drawn (hidden under a clip it would still be found by a PDF reader).
    void paintSlice(QPainter& p, const LayoutItem& item, QPointF origin, double offset,
                    double height) const;

    // The fonts of the layout (Noto Sans CJK JP; values in its monospace cut).
    static QFont font(ItemKind kind, int level = 0);
    static QFont valueFont();
    // The fixed-pitch font of templated blocks for a column width.
    static QFont pitchFont(double columnWidth);

  private:
    void add(LayoutItem&& item);
    // A text met on many lines (a field code, a template's name) as one
    // shared QString, not one copy a line.
    QString shared(const std::string& text);
    void addFields(const Element& e, int element);
    // `header`: the values of the header block of the table `e` is a row of.
    // A block that opens a page starts at its first row that shows
    // something: the empty rows above it would leave a blank band under the
    // page's head.
    void addTemplated(const Element& e, int element, const PageTemplate& t,
                      const HeaderValues* header);
    void addFigure(const std::string& name, int element, bool ofTemplate);
    // The box figure item `item` is drawn into when painted `h` high with
    // its top left corner at `origin`.
    QRectF figureTarget(const LayoutItem& item, QPointF origin, double h) const;
    // A table started while another is open ends that one: the lines of
    // text written since its last row are no rows of it (they name the new
    // table, "地震時" before the rows of the earthquake state).
    void endOpenTable();
    // A templated block of height `h` at `origin`, its texts only of the
    // rows whose top lies in [from, to) below the block's top.
    void paintBlock(QPainter& p, const LayoutItem& item, QPointF origin, double h, double from,
                    double to) const;

    PdtDocument doc_;
    std::filesystem::path folder_;
    double width_;
    double figureRoom_;
    double height_ = 0;
    std::vector<LayoutItem> items_;
    // The figures laid out so far, by name and whether a template names
    // them: a name met again takes the item laid out the first time.
    std::map<std::pair<std::string, bool>, LayoutItem> figures_;
    const TemplateSet* templates_ = nullptr;
    int untemplatedBlocks_ = 0;
    std::unordered_map<std::string, QString> shared_;
    // The captions of each template, by the rows of it shown ("1" a row
    // shown, "0" one left out: an optional row not filled, the leading
    // empty rows of a page-opening block).
    std::map<std::pair<const PageTemplate*, std::string>, CaptionList> captionsOf_;
};

}  // namespace zuv::ui::viewer
