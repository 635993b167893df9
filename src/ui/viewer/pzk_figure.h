// A figure file (.pzk) read back and drawn: line 1 the title, line 2 "46 "
// and the figure's size number, then the drawing commands in figure units
// (origin top left, y downward): L line and Q rectangle (x1 y1 x2 y2 style
// pen), Y arrow (x1 y1 x2 y2 a b kind: head at the second point, sizes a and
// b, kind 2 a dimension arrow with heads at both ends) and K text (x y w h
// angle code, the text on the next line; (x, y) is the lower left corner of
// the first character, the angle in degrees counter-clockwise).
#pragma once

#include <QPainter>
#include <QRectF>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zuv::ui::viewer {

struct FigureCommand {
    char kind = 'L';        // 'L', 'Q', 'Y' or 'K'
    std::vector<double> v;  // the numbers after the letter
    std::string text;       // the text of a K command
    int line = 0;           // line of the file (1-based)
};

struct PzkFigure {
    std::string name;
    std::string title;
    int sizeNumber = 0;
    std::vector<FigureCommand> commands;
    // What figureBounds() gives, worked out at its first call and kept: a
    // figure is not changed after it is read, and measuring every text
    // again at each paint made figures of many large texts slow to redraw.
    mutable std::optional<QRectF> bounds;
    mutable std::optional<bool> turned;
};

// Parses the lines of a figure. A command letter other than L, Q, Y and K, a
// missing or non-numeric number, a number outside the 16-bit range the
// writers compute in (-32768 to 32767), or a text command without its text
// line is
// RuntimeError(BadData) naming the figure and the line.
PzkFigure parsePzk(const std::vector<std::string>& lines, const std::string& name);
// Reads and parses a figure file (code page 932). A last line without its
// line end (a figure cut short) is RuntimeError(BadData) naming the figure
// and the line; a file that cannot be read (missing, a folder or device,
// larger than the limit, not code page 932) is RuntimeError naming it.
PzkFigure readPzk(const std::filesystem::path& file);

// The extent of the drawing in figure units: every point of the lines,
// rectangles and arrows and the box each text takes. Worked out once a
// figure.
QRectF figureBounds(const PzkFigure& figure);

// The caption a page shows over the figure: its title line without the
// figure's file name and without the writers' tag "β版" ("モーメントの総括"
// of "KM1.pzk  モーメントの総括", "モーメント計算" of "  モーメント計算"),
// empty where nothing else is left: such a figure is introduced by the
// heading or block before it.
std::string figureCaption(const PzkFigure& figure);

// Whether the figure is drawn for a page turned a quarter: none of its texts
// runs across the page and some run up it (a plan whose title stands up its
// left edge, its numbers upside down). Worked out once a figure.
bool drawnForTurnedPage(const PzkFigure& figure);

// Whether the figure is drawn turned a quarter clockwise into a box of
// `size`: a figure drawn for a turned page, where turned upright it is drawn
// larger (its title then reads across the box).
bool drawnTurned(const PzkFigure& figure, const QSizeF& size);

// Draws the figure scaled into `target`, keeping its proportions and
// centred there (turned upright where drawnTurned says so). With `textMax`
// (in the painter's units) no text of the figure is drawn larger than that,
// and with `textMin` none smaller, each from its own corner: a grid's
// numbers written three times the size of its labels, or a small figure
// scaled up to the target, come out at one readable size with the rest, and
// the numbers of a plan of many cells drawn small stay readable.
void drawFigure(QPainter& p, const PzkFigure& figure, const QRectF& target, double textMax = 0,
                double textMin = 0);

}  // namespace zuv::ui::viewer
