// The frame every side-wall load figure is drawn on: a section through one
// caisson room between two walls of thickness t and clear width B, with the
// bottom slab, its haunches and the lid on the internal water level; the
// elevation marks right of the section; the room-width dimension above it;
// the water-level mark left of it (with the wave-height dimension of the
// inner-face figures); the mid-plane line of the bottom slab; and the pieces
// the load diagrams right of the section are made of (base lines, load
// arrows, values, level marks, the fill-pressure and water-pressure shapes).
//
// Scale: s = 1500 / W units per metre (rounded to 0.001), W the larger of
// 1.5 B and the caisson height, so the section fits the same page whatever
// the caisson. Levels map to y = rnd((H2 - z) s + y0), the caisson top at y0.
// Every position is computed, and checked against the 16-bit range, when the
// frame is built, before anything is written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "data/figure_file.h"
#include "data/report_file.h"

namespace zuv::figures {

// What a figure chooses of its frame.
struct SokuhekiWakuParams {
    std::string_view prefix;  // file-name prefix: "K側Uti" or "K側Soto"
    int size = 21;            // the number of the size line "46 <size>"
    int x0 = 400;             // outer face of the left wall
    int y0 = 300;             // caisson top
    double B = 0;             // room width between the two walls (m)
    double t = 0;             // thickness of both walls drawn (m)
    double zW = 0;            // level of the water-level mark (m)
};

// A text of a diagram written at the level of one of its lines: the label at
// the outer end of a level mark, or a value beside the base line. The texts
// of one column share their left end.
struct LineText {
    std::string text;
    int y = 0;            // the line's y
    bool written = true;  // false: a line without text
    bool fixed = false;   // stands at y whatever stands over it
    bool under = false;   // stands under its line, 1.1 text sizes down, as
                          // the labels of the internal level and of the
                          // bottom do beside the section
    // Where the text runs across, for texts of one diagram that do not share
    // a left end (the values at the ends of a polyline's ordinates): two
    // texts whose extents do not meet never cover each other. Left at 0 and
    // 0, the text shares the column's left end.
    int left = 0, right = 0;
};

// Where each text of one column stands (its anchor's y). Two texts of a
// column cover each other when their anchors lie less than a text size c
// apart. The fixed texts (the bottom value under the mid-plane) keep their
// places; the others, taken from the top down, stand on their lines (or
// under them, the texts `under`) unless they would cover a text placed
// before; they then stand under their lines, 1.1 text sizes down, as the
// labels of the internal level and of the bottom do beside the section and
// the bottom values do under the mid-plane, or, when that place is taken too
// (three lines within about two text sizes), right under the text they would
// cover. A text the same as one on the same level is that text written again
// and keeps its place. `under`, when given, is how far under its line a text
// moved stands instead (the combined-load figure: one text size, where its
// slab centre line's texts stand).
std::vector<int> lineTextLevels(const std::vector<LineText>& texts, int c,
                                std::optional<int> under = std::nullopt);

class SokuhekiWaku {
  public:
    // Derives the scale and every position of the frame. A caisson without
    // height and room width has no scale: the DivisionByZero error; a
    // position beyond the 16-bit range: the Overflow error.
    SokuhekiWaku(const data::DesignData& d, const SokuhekiWakuParams& p);

    static constexpr int g = 10;  // gap between a drawing and its marks

    // Levels (m).
    double zMid = 0;   // mid-plane of the bottom slab
    double dep = 0;    // depth below the internal water level down to which
                       // the fill pressure grows (45 degrees over B)
    bool cut = false;  // dep is the height of the internal level above zMid
                       // (rounded to 0.001), that being less than B
    double zTop = 0;   // top of the loaded height (internal level or top)
    double hA = 0;     // loaded height above zMid
    double s = 0;      // units per metre
    int h = 0;         // haunch
    int c = 0;         // text size
    // Positions.
    int x0 = 0, y0 = 0, xi1 = 0, xi2 = 0, xo2 = 0;
    int yLid = 0, yI = 0, ySlab = 0, yMid = 0, yB = 0, yD = 0, yW = 0, yTop = 0;

    const data::DesignData& d() const { return d_; }
    // The y of level z: rnd((H2 - z) s + y0).
    int y(double z) const;
    // Moves the top of the loaded height to hA above the slab mid-plane.
    void setLoadedHeight(double height);

    // " c c 0 3": the size of every frame text.
    const std::string& textSize() const { return kTail_; }
    // A level as the figures write it: "＋5.000", "±0.000", "－12.350".
    static std::string levelText(double z);
    // A load value in the load mask `KajuuFormat`.
    std::string loadText(double v) const;

    // The frame's pieces, each in the order of its records.
    void sketch(data::FigureFile& f) const;  // the twelve records of the room section
    // Elevation marks right of the section, rows first..last of: 1 caisson
    // top, 2 internal water level, 3 depth of the fill-pressure kink, 4 slab
    // mid-plane, 5 caisson bottom. The labels of the internal level and of
    // the bottom stand under their lines, the others on them; the five are
    // placed together by lineTextLevels, so a label that would cover the one
    // above it (the kink less than a text size over the mid-plane) stands
    // under its line or right under that label, whichever rows are drawn.
    void levelMarks(data::FigureFile& f, int first, int last) const;
    // The room width above the section, its extension lines `extension` long.
    void roomWidth(data::FigureFile& f, int extension) const;
    // The water-level mark at zW left of the wall.
    void waterMark(data::FigureFile& f) const;
    // The wave-height dimension left of the wall from the still-water level
    // yF down to the trough level zTr at yTr, labelled with the fraction
    // numerator over denominator.
    void troughMark(data::FigureFile& f, double zTr, int yTr, int yF, std::string_view numerator,
                    std::string_view denominator) const;
    void midLine(data::FigureFile& f) const;  // the slab mid-plane across the section

    // The section of the outer-face figures: sketch, the five marks, the
    // room width (extension lines 200), the water mark and the mid-plane.
    void outerFrame(data::FigureFile& f) const;

    // --- Pieces of the load diagrams ---
    // Title text at (x, y) in the frame's text size.
    void title(data::FigureFile& f, int x, int y, std::string_view text) const;
    // Load arrow from the end of an ordinate at xp to the base line X.
    static void arrow(data::FigureFile& f, int xp, int y, int X);
    // A load value half a text size right of x at y.
    void value(data::FigureFile& f, int x, int y, double v) const;
    // A load value under the bottom arrow of a diagram whose base is at x.
    void valueBelow(data::FigureFile& f, int x, double v) const;
    // Level mark left of a base line at X: 200 long ending 10 before it, the
    // label at its left end (no label when `labelled` is false). A label
    // wider than the mark (the larger text size: "－12.700" is 240 wide at
    // c = 60) starts its own width before the mark's end, so that it ends
    // there rather than run through the base line, and the line reaches out
    // with it.
    void leftMark(data::FigureFile& f, int X, int y, double z, bool labelled = true) const;
    // The same with the label's anchor at yLabel: on the line (yLabel = y) or
    // under it, where the label of a mark close above leaves it no room.
    void leftMark(data::FigureFile& f, int X, int y, double z, bool labelled, int yLabel) const;
    // Where the label of a level mark left of a base line at X starts.
    int leftMarkLabelX(int X, std::string_view label) const;
    // Where a label that is to end at xEnd at the latest starts: `room`
    // before it, or its own width (half a text size a CP932 byte) when that
    // is wider. The water-level label has 175 before the wall's outer face
    // less g, enough for seven columns of the standard size only.
    int labelBefore(int xEnd, int room, std::string_view label) const;
    // Level mark right of a base line at X, the label at its left end.
    void rightMark(data::FigureFile& f, int X, int y, double z) const;
    // The same with the label at yLabel (under its line: lineTextLevels).
    void rightMark(data::FigureFile& f, int X, int y, double z, int yLabel) const;
    // The x after a diagram at X whose widest ordinate is Ln: at least 3.5
    // text sizes wide.
    int widthAfter(int X, int Ln) const;

    // The fill pressure: pUe at the internal water level growing (from the
    // ordinate lUe) to pShita (ordinate lShita) at the kink depth, constant
    // down to the slab mid-plane; the base line at X from the mid-plane up.
    void fillPressure(data::FigureFile& f, int X, double pUe, int lUe, double pShita,
                      int lShita) const;
    // A water-pressure block: base line X from yBase down to the mid-plane;
    // when p > 0 the outline grows from zero at yFrom to the ordinate Ln at
    // yBrk and stays there down to the mid-plane, with arrows and values at
    // yBrk and at the bottom.
    void waterBlock(data::FigureFile& f, int X, int yBase, int yFrom, int yBrk, double p,
                    int Ln) const;

    // The outside polyline through the points `index` of `SotoKajuuIchi` /
    // `SotoKajuuKyoudo` with the base line at X, its ordinates left of the base
    // (wave pressure on the sea side; values at the points) or right of it
    // (earth pressure; values by the base line). A point of 0.0001 or less is
    // a vertex without arrow and value.
    void outsidePolyline(data::FigureFile& f, const std::vector<int>& index, int X,
                         bool leftOfBase) const;

    // The figure file: takes the name from the running number `ZuNo` (and
    // raises it), runs `draw` on the open figure, closes it and only then
    // writes `reportLines` and the reference line into the report. A failure
    // leaves no figure file and no line in the report.
    void write(data::DesignData& d, data::ReportFile& report,
               const std::vector<std::string>& reportLines,
               const std::function<void(data::FigureFile&)>& draw) const;

  private:
    const data::DesignData& d_;
    std::string_view prefix_;
    int size_ = 21;
    double B_ = 0, zW_ = 0;
    std::string kTail_;
};

// The name the next side-wall figure of `prefix` takes: prefix + ZuNo + ".pzk".
std::string SokuhekiZuName(const data::DesignData& d, std::string_view prefix);

// Runs `body`; a RuntimeError from it is rethrown with the figure's name.
void withFigureName(const std::string& name, const std::function<void()>& body);

// The points 1 to 10 of the outside polyline (`SotoKajuuIchi`) that lie on the
// loaded height zMid..zTop, both ends included (unset points at -999 never
// do), and the largest of their intensities, 0 when none is positive.
struct SotoKajuuPoints {
    std::vector<int> index;
    double pMax = 0;
};
SotoKajuuPoints Sel_SotoKajuuPoints(const data::DesignData& d, double zMid, double zTop);

}  // namespace zuv::figures
