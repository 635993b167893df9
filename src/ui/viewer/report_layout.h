// A report laid out for reading: one item per line of the document as the
// viewer shows it, top to bottom in layout units (pixels on the screen): the
// report's title, index entries and headings, each block as its template
// name with its numbered fields in a table of cells, tables, and the figures
// drawn from their .pzk files (a figure that belongs to a page template and
// is not in the work folder becomes a labelled placeholder). The screen view
// paints the items one under the other; printing and PDF export put them on
// pages.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "ui/viewer/pdt_document.h"
#include "ui/viewer/pzk_figure.h"

namespace zuv::ui::viewer {

enum class ItemKind {
    ReportTitle,
    IndexEntry,
    Heading,
    BlockHeader,
    FieldRow,
    TableStart,
    TableEnd,
    Figure,
    Comment,
    Text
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
};

struct LayoutItem {
    ItemKind kind = ItemKind::Text;
    double y = 0;
    double height = 0;
    int element = -1;  // the document element it shows (-1 for the report title)
    int level = 0;
    QString text;  // title, entry, heading, template, comment or figure name
    QString note;  // a block's marks, a figure's title or problem
    std::vector<FieldCell> cells;
    std::shared_ptr<const PzkFigure> figure;
    FigureState figureState = FigureState::Drawn;
};

class ReportLayout {
  public:
    // Lays out `doc` for a width of `width` layout units; figures are read
    // from `figureFolder`.
    ReportLayout(const PdtDocument& doc, const std::filesystem::path& figureFolder, double width);

    const std::vector<LayoutItem>& items() const { return items_; }
    double width() const { return width_; }
    double height() const { return height_; }
    const PdtDocument& document() const { return doc_; }
    // The first item that shows document element `element`, or -1.
    int itemOfElement(int element) const;

    // Paints one item with its top left corner at `origin`; a figure is
    // drawn into a box of the item's height (or `heightOverride`, when
    // printing shrinks it onto a page).
    void paintItem(QPainter& p, const LayoutItem& item, QPointF origin,
                   double heightOverride = 0) const;

    // The fonts of the layout (Noto Sans CJK JP; values in its monospace cut).
    static QFont font(ItemKind kind, int level = 0);
    static QFont valueFont();

  private:
    void add(LayoutItem item);
    void addFields(const Element& e, int element);
    void addFigure(const std::string& name, int element, bool ofTemplate);

    PdtDocument doc_;
    std::filesystem::path folder_;
    double width_;
    double height_ = 0;
    std::vector<LayoutItem> items_;
};

}  // namespace zuv::ui::viewer
