// A picture box of the forms: a black (or other) background in which
// sketches are drawn in twips, y downward. It shows three layers, bottom to
// top:
//  - the drawing of its paint handler, made afresh on every repaint (the
//    room plan is drawn from the room counts this way);
//  - line objects placed at design time, each with its own colour, named by
//    the original's line arrays ("Line107", 3); a line in the background
//    colour is not seen;
//  - ink: strokes that a handler draws onto the picture (the dimension marks
//    of a box with the focus). Drawing a stroke again in the background
//    colour wipes it out, as drawing over it in black did on the original.
// Labels placed inside the picture are ordinary child widgets.
#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zuv::ui {

// One straight stroke in twips with its colour and line style.
struct Stroke {
    QLineF line;
    QColor color;
    Qt::PenStyle style = Qt::SolidLine;
};

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    QColor background() const { return background_; }
    void setBackground(const QColor& color);

    // The picture's inner size in twips (its pixel size times 15).
    int widthTwips() const;
    int heightTwips() const;

    // The paint handler: appends the strokes of the picture's own drawing.
    using PaintHandler = std::function<void(std::vector<Stroke>&)>;
    void setPaintHandler(PaintHandler handler);
    // The strokes the paint handler draws now (what a repaint shows).
    std::vector<Stroke> drawing() const;

    // Line objects by array name and index (kNoIndex for a single line).
    void addLine(const std::string& name, int index, const QLineF& twips, const QColor& color);
    bool hasLine(const std::string& name, int index) const;
    // A line the picture does not have is RuntimeError(SubscriptOutOfRange).
    void setLineColor(const std::string& name, int index, const QColor& color);
    QColor lineColor(const std::string& name, int index) const;
    QLineF lineGeometry(const std::string& name, int index) const;

    // Ink. A stroke in the background colour removes the equal strokes (same
    // end points within a twip, either direction) instead of adding one.
    void drawInk(const Stroke& stroke);
    const std::vector<Stroke>& ink() const { return ink_; }
    void clearInk();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Line {
        QLineF twips;
        QColor color;
    };
    const Line& line(const std::string& name, int index) const;

    QColor background_{0, 0, 0};
    PaintHandler paint_;
    std::map<std::pair<std::string, int>, Line> lines_;
    std::vector<std::pair<std::string, int>> lineOrder_;  // drawing order
    std::vector<Stroke> ink_;
};

}  // namespace zuv::ui
