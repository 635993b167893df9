// The funicular-line figure F連力図.pzk: on the left the checked cross-section
// of the caisson body (the whole of it with one room across, otherwise a
// cut-away through the room next to the end room), on the right the two
// funicular lines over a vertical baseline, with the level dimensions of the
// neutral axis and the ordinate at the crossing. Both halves share one
// vertical scale; layer 1 (the tension edge) is at the top.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "data/codes.h"
#include "data/figure_file.h"
#include "platform/runtime_error.h"
#include "platform/units.h"
#include "settlement/settlement.h"
#include "settlement/settlement_detail.h"

namespace zuv::settlement::detail {

using namespace data::codes;

namespace {

// Figure units are 16-bit whole numbers; a real position is rounded once,
// halves to even, and one that does not fit is an overflow.
long rnd(double v) { return data::ZuCoord(v); }

// The commands of this figure: lines " 0 1", arrows with heads 25 (or -25)
// and 50, texts "w h angle 3". Without a file the commands are only laid
// out: every operand is still taken to a figure coordinate, so a figure that
// cannot be drawn is found before anything is written.
class Figure {
  public:
    explicit Figure(data::FigureFile* out) : out_(out) {}
    void L(long x1, long y1, long x2, long y2) {
        if (out_)
            out_->Write_ZuL(x1, y1, x2, y2);
        else
            fit({x1, y1, x2, y2});
    }
    void Y(long x1, long y1, long x2, long y2, int a, int kind) {
        if (out_)
            out_->Write_ZuY(x1, y1, x2, y2, a, 50, kind);
        else
            fit({x1, y1, x2, y2, a});
    }
    void K(long x, long y, int size, int angle, const std::string& text) {
        if (out_)
            out_->Write_ZuK(x, y, data::ZuTextSize(size, size, angle), text);
        else
            fit({x, y, size});
    }

  private:
    static void fit(std::initializer_list<long> operands) {
        for (long v : operands) data::ZuCoord(static_cast<double>(v));
    }
    data::FigureFile* out_;
};

// Anchor offset of a centred text: 12.5 units per character.
double half(const std::string& text) { return 12.5 * static_cast<double>(text.size()); }

// The widths drawn (m) in the checked direction: outer walls, end room, the
// room next to it, the partition and the footings on either side.
struct SectionWidths {
    bool dir1;
    int across;  // rooms across the section
    double Lk;   // length of the checked section (m)
    double H;    // total height (m)
    double wallLeft, wallRight, endRoom, nextRoom, footingLeft, footingRight, partition;

    // The whole section with one room across, else a quarter of the room
    // next to the end room, the partition, the end room and the outer wall.
    double drawn() const {
        return across == 1 ? footingLeft + wallLeft + endRoom + wallRight + footingRight
                           : nextRoom / 4 + partition + endRoom + wallRight + footingRight;
    }
};

SectionWidths sectionWidths(const SettlementData& d) {
    SectionWidths w{};
    w.dir1 = d.KentouHoukou == ShitsusuuIchi::Heiko;
    w.across = w.dir1 ? d.Shitsusuu(ShitsusuuIchi::Chokkaku) : d.Shitsusuu(ShitsusuuIchi::Heiko);
    w.Lk = w.dir1 ? d.KentouNagasa(2) : d.KentouNagasa(1);
    // The section is drawn as high as the check took it: the total height of
    // the run (txtZT, which the engineer may have changed from the height
    // handed over), the height the walls and the layers of the check add up
    // to. With the handed-over height the layers would run past the drawn
    // section and its height text would not be the one checked.
    w.H = cmToM(d.ZT);
    w.wallLeft = w.dir1 ? d.HekiAtsu.Zenpeki : d.HekiAtsu.Sokuheki;
    w.wallRight = w.dir1 ? d.HekiAtsu.Kouheki : d.HekiAtsu.Sokuheki;
    w.endRoom = w.dir1 ? d.Sunpou(SunpouIchi::HashiChokkaku) : d.Sunpou(SunpouIchi::HashiHeiko);
    w.nextRoom = w.across <= 2 ? w.endRoom
                               : (w.dir1 ? d.Sunpou(SunpouIchi::NakaChokkaku)
                                         : d.Sunpou(SunpouIchi::NakaHeiko));
    w.footingLeft = w.dir1 ? d.FootingHabaSoku(0) : 0.0;
    w.footingRight = w.dir1 ? d.FootingHabaSoku(1) : 0.0;
    w.partition = d.Sunpou(SunpouIchi::Kakuheki);
    return w;
}

// How far right of the level lines' ends a level text stands whose interval
// is too short for it: its upright text of size 50 then starts 5 units past
// them. A second column of such texts stands half a text size right of the
// first, and so on: at most one a level text.
constexpr long kLevelTextSize = 50;
constexpr long kLevelTextBeside = 55;
constexpr long kLevelTextColumn = kLevelTextSize + kLevelTextSize / 2;
constexpr long kLevelTextsBeside = kLevelTextBeside + 3 * kLevelTextColumn;

// Figure units a metre of the section. The section is drawn 2000 units high
// (2000 units long with one room across where it is longer than high).
double sectionScale(const SettlementData& d, const SectionWidths& w) {
    if (w.H == 0 || w.Lk == 0 || d.KoutenAo == 0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "連力線図の縮尺を決められません (全高・延長・交点の Ao が 0)");
    const double widthDrawn = w.drawn();
    double S = (w.across == 1 && w.H < w.Lk) ? R(d, 2000 / w.Lk, 0.001) : R(d, 2000 / w.H, 0.001);
    // A low caisson with wide rooms (an end room of 15 m in a section 1.2 m
    // high) would then reach past the 16-bit coordinates of the figure, right
    // of 32767: the scale is lowered for both halves alike until the section
    // fits with, right of it, the 300 units to the baseline, the funicular
    // diagram (at most 2000 units, its ordinate scale rounded to 0.001) and
    // the 200 of the level lines and the columns of texts beside them, and
    // the rounding of the pieces. The drawing keeps its proportions, and the
    // viewer fits it to its page.
    constexpr double kSectionRoom = 32767 - 500 - 300 - 2000 - 200 - kLevelTextsBeside - 67;
    if (S * widthDrawn > kSectionRoom) S = kSectionRoom / widthDrawn;
    // Below 0.001 units a metre (a section thousands of kilometres across or
    // high) the walls would be drawn as points: no figure of the section.
    if (!(S >= 0.001))
        throw RuntimeError(ErrorKind::Overflow,
                           "連力線図に断面を描けません（全高 " + keta(0, 2, w.H) + " m、描く幅 " +
                               keta(0, 2, widthDrawn) + " m が図の座標に収まりません）");
    return S;
}

// The section's lengths in figure units and its dimension texts.
struct SectionUnits {
    long Hd, wl, wr, re, rc, tp, ts, hh;
    long fw[2], fr[2], ft[2], fh[2];  // footing width, root, tip and haunch heights
    long y0, yb, xL;                  // top and bottom of the section, left face of the body
    bool leftFooting, rightFooting, topDim;
    std::string bodyText, lengthText, heightText;
};

SectionUnits sectionUnits(const SettlementData& d, const SectionWidths& w, double S) {
    auto sc = [&](double m) { return rnd(S * m); };
    SectionUnits u{};
    u.Hd = sc(w.H);
    u.wl = sc(w.wallLeft);
    u.wr = sc(w.wallRight);
    u.re = sc(w.endRoom);
    u.rc = sc(w.nextRoom);
    if (w.dir1)
        for (int s = 0; s <= 1; ++s) {
            u.fw[s] = sc(d.FootingHabaSoku(s));
            u.fr[s] = sc(d.FootingNekoneTakaSoku(s));
            u.ft[s] = sc(d.FootingSakiTakaSoku(s));
            u.fh[s] = sc(d.FootingHanchiSoku(s));
        }
    u.tp = sc(d.Sunpou(SunpouIchi::Kakuheki));
    u.ts = sc(d.Sunpou(SunpouIchi::Teiban));
    u.hh = sc(d.Sunpou(SunpouIchi::Hanchi));
    u.y0 = 500;
    u.yb = u.y0 + u.Hd;
    u.xL = 500 + u.fw[0];
    u.leftFooting = w.dir1 && d.FootingHabaSoku(0) > 0.0001;
    u.rightFooting = w.dir1 && d.FootingHabaSoku(1) > 0.0001;
    u.topDim = w.dir1 && d.FootingHaba > 0.0001;
    u.bodyText = keta(0, 0, mToMm(d.KentouNagasa(2) - d.FootingHabaSoku(0) - d.FootingHabaSoku(1)));
    u.lengthText = keta(0, 0, mToMm(w.Lk));
    u.heightText = keta(0, 0, mToMm(w.H));
    return u;
}

void drawHeightDimension(Figure& fig, const SectionUnits& u) {
    fig.L(490, u.y0, 300, u.y0);
    fig.L(490, u.yb, 300, u.yb);
    fig.Y(400, u.y0, 400, u.yb, 25, 2);
    fig.K(400, rnd(u.Hd / 2.0 + u.y0 + half(u.heightText)), 50, 90, u.heightText);
}

// The whole section of a caisson with one room across, with its footings;
// returns the right end of the drawing.
double drawWholeSection(Figure& fig, const SectionUnits& u, double Lk, double S) {
    const long y0 = u.y0, yb = u.yb, xL = u.xL, wl = u.wl, re = u.re, wr = u.wr;
    const long ts = u.ts, hh = u.hh;
    const long* fw = u.fw;
    const long* fr = u.fr;
    const long* ft = u.ft;
    const long* fh = u.fh;
    const long xR = xL + wl + re + wr;
    if (u.leftFooting) {
        fig.L(500, yb, 500, yb - ft[0]);
        fig.L(500, yb, xL, yb);
        fig.L(xL, yb - fr[0] - fh[0], xL - fh[0], yb - fr[0]);
        fig.L(500, yb - ft[0], xL - fh[0], yb - fr[0]);
    }
    fig.L(xL, yb, xR, yb);
    fig.L(xL, y0, xL, yb - fr[0] - fh[0]);
    fig.L(xL, y0, xL + wl, y0);
    fig.L(xL + wl, y0, xL + wl, yb - ts - hh);
    fig.L(xL + wl, yb - ts - hh, xL + wl + hh, yb - ts);
    fig.L(xL + wl + hh, yb - ts, xL + wl + re - hh, yb - ts);
    fig.L(xL + wl + re - hh, yb - ts, xL + wl + re, yb - ts - hh);
    fig.L(xL + wl + re, y0, xL + wl + re, yb - ts - hh);
    fig.L(xL + wl + re, y0, xR, y0);
    fig.L(xR, y0, xR, yb - fr[1] - fh[1]);
    if (u.rightFooting) {
        fig.L(xR + fw[1], yb, xR + fw[1], yb - ft[1]);
        fig.L(xR + fw[1], yb, xR, yb);
        fig.L(xR, yb - fr[1] - fh[1], xR + fh[1], yb - fr[1]);
        fig.L(xR + fh[1], yb - fr[1], xR + fw[1], yb - ft[1]);
    }
    if (u.topDim) {
        fig.L(xL, y0 - 10, xL, y0 - 200);
        fig.L(xR, y0 - 10, xR, y0 - 200);
        fig.Y(xL, y0 - 100, xR, y0 - 100, 25, 2);
        fig.K(rnd((wl + re + wr) / 2.0 + xL - half(u.bodyText)), y0 - 100, 50, 0, u.bodyText);
    }
    fig.L(500, yb + 10, 500, yb + 200);
    fig.L(xR + fw[1], yb + 10, xR + fw[1], yb + 200);
    fig.Y(500, yb + 100, xR + fw[1], yb + 100, 25, 2);
    fig.K(rnd(Lk * S / 2 + 500 - half(u.lengthText)), yb + 100, 50, 0, u.lengthText);
    drawHeightDimension(fig, u);
    return static_cast<double>(xR + fw[1]);
}

// A cut-away through the room next to the end room: a quarter of that room,
// the partition, the end room, the outer wall and its footing; returns the
// right end of the drawing.
double drawCutAwaySection(Figure& fig, const SectionUnits& u) {
    const long y0 = u.y0, yb = u.yb, re = u.re, wr = u.wr, rc = u.rc;
    const long tp = u.tp, ts = u.ts, hh = u.hh;
    const long* fw = u.fw;
    const long* fr = u.fr;
    const long* ft = u.ft;
    const long* fh = u.fh;
    const double q = 500 + rc / 4.0;
    const long xO = rnd(q + tp + re + wr), xT = rnd(q + tp + re + wr + fw[1]);
    fig.L(500, yb, xO, yb);
    fig.L(500, yb - ts, rnd(q - hh), yb - ts);
    fig.L(rnd(q - hh), yb - ts, rnd(q), yb - ts - hh);
    fig.L(rnd(q), y0, rnd(q), yb - ts - hh);
    fig.L(rnd(q), y0, rnd(q) + tp, y0);
    fig.L(rnd(q + tp), y0, rnd(q) + tp, yb - ts - hh);
    fig.L(rnd(q + tp), yb - ts - hh, rnd(q + tp) + hh, yb - ts);
    fig.L(rnd(q + tp + hh), yb - ts, rnd(q + tp + re - hh), yb - ts);
    fig.L(rnd(q + tp + re - hh), yb - ts, rnd(q + tp + re), yb - ts - hh);
    fig.L(rnd(q + tp + re), y0, rnd(q + tp + re), yb - ts - hh);
    fig.L(rnd(q + tp + re), y0, rnd(q + tp + re) + wr, y0);
    fig.L(xO, y0, xO, yb - fr[1] - fh[1]);
    if (u.rightFooting) {
        fig.L(xT, yb, xT, yb - ft[1]);
        fig.L(xT, yb, xT - fw[1], yb);
        fig.L(xO, yb - fr[1] - fh[1], xO + fh[1], yb - fr[1]);
        fig.L(rnd(q + tp + re + wr + fh[1]), yb - fr[1], xT, yb - ft[1]);
    }
    if (u.topDim) {
        fig.L(500, y0 - 10, 500, y0 - 200);
        fig.L(xO, y0 - 10, xO, y0 - 200);
        fig.Y(525, y0 - 100, xO, y0 - 100, 25, 2);
        fig.Y(525, y0 - 100, 500, y0 - 100, 25, 1);
        fig.K(rnd((rc / 4.0 + tp + re + wr) / 2 + 500 - half(u.bodyText)), y0 - 100, 50, 0,
              u.bodyText);
    }
    fig.L(500, yb + 10, 500, yb + 200);
    fig.L(xT, yb + 10, xT, yb + 200);
    fig.Y(525, yb + 100, xT, yb + 100, 25, 2);
    fig.Y(525, yb + 100, 500, yb + 100, 25, 1);
    fig.K(rnd((rc / 4.0 + tp + re + wr + fw[1]) / 2 + 500 - half(u.lengthText)), yb + 100, 50, 0,
          u.lengthText);
    fig.L(500, y0, 500, yb);
    drawHeightDimension(fig, u);
    return q + tp + re + wr + fw[1];
}

// Where the funicular diagram stands: its baseline, the scale of its
// ordinates and the centre of layer 1.
struct Diagram {
    long xb;   // the baseline
    double F;  // figure units a cm of ordinate
    long A1;   // layer 1 drawn
    long y1c;  // centre of layer 1
};

// The two funicular lines over the baseline, point by point from the centre
// of layer 1: tension ordinates down to layer U, the crossing, then the
// compression ordinates.
void drawFunicularLines(Figure& fig, const SettlementData& d, const Diagram& g, double S) {
    const int U = d.KoutenDan;
    const int N = d.DanSuu;
    long px = g.xb, py = g.y1c;  // point 0: centre of layer 1, on the baseline
    double v = 0;
    for (int k = 1; k <= N; ++k) {
        long c;
        double step;
        if (k <= U) {
            c = rnd(g.F * d.HippariAo(k));
            step = d.DankanH(k);
        } else if (k == U + 1) {
            c = rnd(g.F * d.KoutenAo);
            step = d.KoutenDx;
        } else {
            c = k == N ? 0 : rnd(g.F * d.AsshukuAo(k - 1));
            step = k == U + 2 ? d.KoutenDy : d.DankanH(k - 1);
        }
        v += step / 100;
        const long x = g.xb + c, y = rnd(S * v + g.y1c);
        fig.L(px, py, x, y);
        fig.L(g.xb, y, x, y);
        px = x;
        py = y;
    }
}

// Level dimensions right of the diagram (edge, centre of layer 1, neutral
// axis, centre of layer N, edge), then the crossing ordinate below it.
void drawLevelDimensions(Figure& fig, const SettlementData& d, const Diagram& g,
                         const SectionUnits& u, double S, double H) {
    const long y0 = u.y0, yb = u.yb, xb = g.xb;
    const double F = g.F;
    const double BH1 = d.BunkatsuHaba(1), BHN = d.BunkatsuHaba(d.DanSuu);
    const long AN = rnd(S * BHN / 100);
    const long xe = rnd(F * d.KoutenAo + xb + 200), xd = rnd(F * d.KoutenAo + xb + 150);
    const long yNA = rnd(S * d.ChuuritsuY / 100 + y0), yN = rnd(yb - AN / 2.0);
    const std::string t1 = keta(0, 0, BH1 / 2);
    const std::string tY = keta(0, 0, d.ChuuritsuY - BH1 / 2);
    const std::string tX = keta(0, 0, d.ChuuritsuX - BHN / 2);
    const std::string tN = keta(0, 0, BHN / 2);
    fig.L(xb, y0, xe, y0);
    fig.L(xb, g.y1c, xe, g.y1c);
    fig.Y(xd, g.y1c, xd, y0, -25, 1);
    fig.L(xb, yNA, xe, yNA);
    fig.Y(xd, g.y1c, xd, yNA, 25, 2);
    fig.L(xb, yN, xe, yN);
    fig.Y(xd, yNA, xd, yN, 25, 2);
    fig.L(xb, yb, xe, yb);
    fig.Y(xd, yN, xd, yb, -25, 1);
    // Each text upright left of its dimension line, centred on its interval
    // (top, bottom, centre). One that does not fit between the arrowheads of
    // its interval (a neutral axis 32 cm from the centre of the last layer)
    // would stand over the arrowheads and the level lines: it goes right of
    // the lines' ends instead, still centred on its interval. Two such texts
    // one under the other in one column, a few units apart, read as one
    // number ("64" over "35" read "3564"): a text stands in a column only a
    // whole text size along its run from every text there, else in the next
    // column, half a text size right of it.
    struct LevelText {
        const std::string& text;
        long top, bottom;
        double centre;
    };
    const LevelText texts[] = {
        {t1, y0, g.y1c, g.A1 / 4.0 + y0},
        {tY, g.y1c, yNA, S * (BH1 / 2 + d.ChuuritsuY) / 200 + y0},
        {tX, yNA, yN, yb - S * (BHN / 2 + d.ChuuritsuX) / 200},
        {tN, yN, yb, S * (H - BHN / 400) + y0},
    };
    constexpr double kArrowheads = 2 * 25;
    // The texts beside, column by column: the top and the foot of each.
    std::vector<std::vector<std::pair<double, double>>> columns;
    for (const LevelText& t : texts) {
        const double length = 2 * half(t.text);
        if (length + kArrowheads <= static_cast<double>(t.bottom - t.top)) {
            fig.K(xd, rnd(t.centre + half(t.text)), 50, 90, t.text);
            continue;
        }
        const long foot = rnd(t.centre + half(t.text));
        const double top = static_cast<double>(foot) - length;
        auto apart = [&](const std::pair<double, double>& o) {
            return top >= o.second + kLevelTextSize || o.first >= foot + kLevelTextSize;
        };
        std::size_t c = 0;
        while (c < columns.size() && !std::all_of(columns[c].begin(), columns[c].end(), apart)) ++c;
        if (c == columns.size()) columns.emplace_back();
        columns[c].emplace_back(top, static_cast<double>(foot));
        fig.K(xe + kLevelTextBeside + static_cast<long>(c) * kLevelTextColumn, foot, 50, 90,
              t.text);
    }

    // The crossing ordinate below the diagram.
    const long xk = rnd(F * d.KoutenAo + xb);
    const std::string tAo = keta(0, 2, d.KoutenAo);
    fig.L(xb, yb, xb, yb + 400);
    fig.L(xk, yNA, xk, yb + 400);
    fig.Y(xb, yb + 350, xk, yb + 350, 25, 2);
    fig.K(rnd(F * d.KoutenAo / 2 + xb - half(tAo)), yb + 350, 50, 0, tAo);
}

// The diagram's ordinates are drawn to a scale that makes the crossing
// ordinate Ao 1000 units long, and the other ordinates of a crossing lie
// within it. The crossing is found on lines whose slopes are held to 0.00001
// and whose distances are held to 0.01 cm; next to a layer of extreme bar
// area the crossing so found can lie far off its polygons, with an ordinate
// there tens of times Ao, beyond the 16-bit coordinates of the figure. That
// is the layers' doing: a data error naming the crossing and the figures.
[[noreturn]] void throwCrossingOffTheFigure(const SettlementData& d) {
    const int U = d.KoutenDan;
    double largest = 0;
    for (int r = 1; r <= U; ++r) largest = std::max(largest, std::fabs(d.HippariAo(r)));
    for (int r = U + 1; r <= d.DanSuu - 2; ++r)
        largest = std::max(largest, std::fabs(d.AsshukuAo(r)));
    throw RuntimeError(ErrorKind::BadData,
                       std::to_string(U + 1) + "段目と" + std::to_string(U + 2) +
                           "段目の間の連力線の交点の縦距Ao（" + keta(0, 2, d.KoutenAo) +
                           "）が連力線の縦距（最大 " + keta(0, 2, largest) +
                           "）に比べて小さすぎて、連力線図が図の座標に収まりません"
                           "（交点は傾きを0.00001単位に丸めた連力線で求めます）。\r"
                           "分割幅H、Ac、Asを再入力してください");
}

void drawFunicular(Figure& fig, const SettlementData& d) {
    const SectionWidths w = sectionWidths(d);
    const double S = sectionScale(d, w);
    const SectionUnits u = sectionUnits(d, w, S);
    // Right end of the section drawing.
    const double E = w.across == 1 ? drawWholeSection(fig, u, w.Lk, S) : drawCutAwaySection(fig, u);
    try {
        Diagram g{};
        g.xb = rnd(E + 300);
        fig.L(g.xb, u.y0, g.xb, u.yb);
        // The ordinate at the crossing is drawn 1000 units long. Beyond
        // 2000000 cm its scale would round to 0.000 and the two lines would
        // lie on the baseline: the scale is then taken unrounded.
        g.F = R(d, 1000 / d.KoutenAo, 0.001);
        if (g.F == 0) g.F = 1000 / d.KoutenAo;
        g.A1 = rnd(S * d.BunkatsuHaba(1) / 100);
        g.y1c = rnd(g.A1 / 2.0 + u.y0);
        drawFunicularLines(fig, d, g, S);
        drawLevelDimensions(fig, d, g, u, S, w.H);
    } catch (const RuntimeError& e) {
        if (e.kind() != ErrorKind::Overflow) throw;
        throwCrossingOffTheFigure(d);
    }
}

}  // namespace

void Out_RenryokuZu(data::ReportFile& rep, const SettlementData& d) {
    const std::string name = "F連力図.pzk";
    // The reference line goes into the report, the figure beside the report.
    data::FigureFile file(rep, "$0", "", name, name, 30);
    Figure fig(&file);
    fig.K(100, 300, 100, 0, "連力線図");
    // The section's dimensions are in mm as the hand-over gives them, the
    // levels and ordinates of the diagram in cm as the layers and the
    // tables have them: each says its unit.
    fig.K(600, 300, 50, 0, "（寸法の単位　断面: mm　連力線図: cm）");
    drawFunicular(fig, d);
    file.Write_ZuClose();
}

void checkFunicularFigure(const SettlementData& d) {
    Figure fig(nullptr);
    drawFunicular(fig, d);
}

}  // namespace zuv::settlement::detail
