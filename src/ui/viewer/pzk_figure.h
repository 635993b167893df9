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
#include <memory>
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

// The texts of a figure with the boxes their writer gave them, measured once
// (pzk_figure.cpp).
struct FigureTexts;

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
    mutable std::shared_ptr<FigureTexts> texts;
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

// The scale (painter units a figure unit) at which drawFigure draws the
// figure into a box of `size`.
double figureScale(const PzkFigure& figure, const QSizeF& size);

// The height, in figure units, each command of the figure is drawn in at
// `scale` with drawFigure's `textMax` and `textMin` (0 for a command that is
// no text). A text is drawn at its written height, no larger than `textMax`
// allows; one that would be smaller than `textMin` grows up from its
// baseline towards that, but only into room no other text of the figure
// takes (the first written takes the room first): a text never grows over
// another, at whatever scale the figure is drawn.
std::vector<double> drawnTextHeights(const PzkFigure& figure, double scale, double textMax,
                                     double textMin);

// The least scale, down to `lowest`, at which every text of the figure is
// still drawn at `textMin` (in the painter's units), or at the size it is
// drawn in at `full` where that is smaller: a figure drawn smaller than
// that prints a text that has no room to grow (a value beside the value of
// the next point) smaller than it could be read, and should rather stand
// larger on a page of its own. `full` where no smaller scale keeps them.
double leastTextScale(const PzkFigure& figure, double full, double lowest, double textMax,
                      double textMin);

// Draws the figure scaled into `target`, keeping its proportions and
// centred there (turned upright where drawnTurned says so). Each text is
// drawn in the size drawnTextHeights gives it, from its own corner, and no
// longer along its run than its writer gave it room for (half its character
// width for each byte of its code page 932 form: the writers centre and
// right-align by that length), condensed where the face is wider. With
// `textMax` (in the painter's units) no text of the figure is drawn larger
// than that, and with `textMin` none smaller where it has room: a grid's
// numbers written three times the size of its labels, or a small figure
// scaled up to the target, come out at one readable size with the rest, and
// the numbers of a plan of many cells drawn small stay readable.
void drawFigure(QPainter& p, const PzkFigure& figure, const QRectF& target, double textMax = 0,
                double textMin = 0);

}  // namespace zuv::ui::viewer
