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

void drawFunicular(Figure& fig, const SettlementData& d) {
    const bool dir1 = d.KentouHoukou == ShitsusuuIchi::Heiko;
    const int across =
        dir1 ? d.Shitsusuu(ShitsusuuIchi::Chokkaku) : d.Shitsusuu(ShitsusuuIchi::Heiko);
    const double Lk = dir1 ? d.KentouNagasa(2) : d.KentouNagasa(1);
    auto M3 = [&](double v) { return R(d, v, 0.001); };
    // The section is drawn as high as the check took it: the total height of
    // the run (txtZT, which the engineer may have changed from the height
    // handed over), the height the walls and the layers of the check add up
    // to. With the handed-over height the layers would run past the drawn
    // section and its height text would not be the one checked.
    const double H = cmToM(d.ZT);
    if (H == 0 || Lk == 0 || d.KoutenAo == 0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "連力線図の縮尺を決められません (全高・延長・交点の Ao が 0)");
    // The widths drawn (m): outer walls, end room, the room next to it and
    // the footings on either side.
    const double mWl = dir1 ? d.HekiAtsu.Zenpeki : d.HekiAtsu.Sokuheki;
    const double mWr = dir1 ? d.HekiAtsu.Kouheki : d.HekiAtsu.Sokuheki;
    const double mRe =
        dir1 ? d.Sunpou(SunpouIchi::HashiChokkaku) : d.Sunpou(SunpouIchi::HashiHeiko);
    const double mRc =
        across <= 2 ? mRe
                    : (dir1 ? d.Sunpou(SunpouIchi::NakaChokkaku) : d.Sunpou(SunpouIchi::NakaHeiko));
    const double mFw0 = dir1 ? d.FootingHabaSoku(0) : 0.0;
    const double mFw1 = dir1 ? d.FootingHabaSoku(1) : 0.0;
    const double mTp = d.Sunpou(SunpouIchi::Kakuheki);
    // The whole section with one room across, else a quarter of the room
    // next to the end room, the partition, the end room and the outer wall.
    const double widthDrawn =
        across == 1 ? mFw0 + mWl + mRe + mWr + mFw1 : mRc / 4 + mTp + mRe + mWr + mFw1;
    double S = (across == 1 && H < Lk) ? M3(2000 / Lk) : M3(2000 / H);
    // The section is drawn 2000 units high. A low caisson with wide rooms (an
    // end room of 15 m in a section 1.2 m high) would then reach past the
    // 16-bit coordinates of the figure, right of 32767: the scale is lowered
    // for both halves alike until the section fits with, right of it, the
    // 300 units to the baseline, the funicular diagram (at most 2000 units,
    // its ordinate scale rounded to 0.001) and the 200 of the level lines,
    // and the rounding of the pieces. The drawing keeps its proportions, and
    // the viewer fits it to its page.
    constexpr double kSectionRoom = 32767 - 500 - 300 - 2000 - 200 - 67;
    if (S * widthDrawn > kSectionRoom) S = kSectionRoom / widthDrawn;
    // Below 0.001 units a metre (a section thousands of kilometres across or
    // high) the walls would be drawn as points: no figure of the section.
    if (!(S >= 0.001))
        throw RuntimeError(ErrorKind::Overflow,
                           "連力線図に断面を描けません（全高 " + keta(0, 2, H) + " m、描く幅 " +
                               keta(0, 2, widthDrawn) + " m が図の座標に収まりません）");
    auto sc = [&](double m) { return rnd(S * m); };
    const long Hd = sc(H);
    const long wl = sc(mWl);
    const long wr = sc(mWr);
    const long re = sc(mRe);
    const long rc = sc(mRc);
    long fw[2] = {0, 0}, fr[2] = {0, 0}, ft[2] = {0, 0}, fh[2] = {0, 0};
    if (dir1)
        for (int s = 0; s <= 1; ++s) {
            fw[s] = sc(d.FootingHabaSoku(s));
            fr[s] = sc(d.FootingNekoneTakaSoku(s));
            ft[s] = sc(d.FootingSakiTakaSoku(s));
            fh[s] = sc(d.FootingHanchiSoku(s));
        }
    const long tp = sc(d.Sunpou(SunpouIchi::Kakuheki)), ts = sc(d.Sunpou(SunpouIchi::Teiban)),
               hh = sc(d.Sunpou(SunpouIchi::Hanchi));
    const long y0 = 500, yb = y0 + Hd, xL = 500 + fw[0];
    const bool leftFooting = dir1 && d.FootingHabaSoku(0) > 0.0001;
    const bool rightFooting = dir1 && d.FootingHabaSoku(1) > 0.0001;
    const bool topDim = dir1 && d.FootingHaba > 0.0001;
    const std::string bodyText =
        keta(0, 0, (d.KentouNagasa(2) - d.FootingHabaSoku(0) - d.FootingHabaSoku(1)) * 1000);
    const std::string lengthText = keta(0, 0, Lk * 1000);
    const std::string heightText = keta(0, 0, H * 1000);
    auto heightDimension = [&] {
        fig.L(490, y0, 300, y0);
        fig.L(490, yb, 300, yb);
        fig.Y(400, y0, 400, yb, 25, 2);
        fig.K(400, rnd(Hd / 2.0 + y0 + half(heightText)), 50, 90, heightText);
    };

    double E;  // right end of the section drawing
    if (across == 1) {
        const long xR = xL + wl + re + wr;
        if (leftFooting) {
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
        if (rightFooting) {
            fig.L(xR + fw[1], yb, xR + fw[1], yb - ft[1]);
            fig.L(xR + fw[1], yb, xR, yb);
            fig.L(xR, yb - fr[1] - fh[1], xR + fh[1], yb - fr[1]);
            fig.L(xR + fh[1], yb - fr[1], xR + fw[1], yb - ft[1]);
        }
        if (topDim) {
            fig.L(xL, y0 - 10, xL, y0 - 200);
            fig.L(xR, y0 - 10, xR, y0 - 200);
            fig.Y(xL, y0 - 100, xR, y0 - 100, 25, 2);
            fig.K(rnd((wl + re + wr) / 2.0 + xL - half(bodyText)), y0 - 100, 50, 0, bodyText);
        }
        fig.L(500, yb + 10, 500, yb + 200);
        fig.L(xR + fw[1], yb + 10, xR + fw[1], yb + 200);
        fig.Y(500, yb + 100, xR + fw[1], yb + 100, 25, 2);
        fig.K(rnd(Lk * S / 2 + 500 - half(lengthText)), yb + 100, 50, 0, lengthText);
        heightDimension();
        E = static_cast<double>(xR + fw[1]);
    } else {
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
        if (rightFooting) {
            fig.L(xT, yb, xT, yb - ft[1]);
            fig.L(xT, yb, xT - fw[1], yb);
            fig.L(xO, yb - fr[1] - fh[1], xO + fh[1], yb - fr[1]);
            fig.L(rnd(q + tp + re + wr + fh[1]), yb - fr[1], xT, yb - ft[1]);
        }
        if (topDim) {
            fig.L(500, y0 - 10, 500, y0 - 200);
            fig.L(xO, y0 - 10, xO, y0 - 200);
            fig.Y(525, y0 - 100, xO, y0 - 100, 25, 2);
            fig.Y(525, y0 - 100, 500, y0 - 100, 25, 1);
            fig.K(rnd((rc / 4.0 + tp + re + wr) / 2 + 500 - half(bodyText)), y0 - 100, 50, 0,
                  bodyText);
        }
        fig.L(500, yb + 10, 500, yb + 200);
        fig.L(xT, yb + 10, xT, yb + 200);
        fig.Y(525, yb + 100, xT, yb + 100, 25, 2);
        fig.Y(525, yb + 100, 500, yb + 100, 25, 1);
        fig.K(rnd((rc / 4.0 + tp + re + wr + fw[1]) / 2 + 500 - half(lengthText)), yb + 100, 50, 0,
              lengthText);
        fig.L(500, y0, 500, yb);
        heightDimension();
        E = q + tp + re + wr + fw[1];
    }

    // The funicular diagram. Its ordinates are drawn to a scale that makes
    // the crossing ordinate Ao 1000 units long, and the other ordinates of a
    // crossing lie within it. The crossing is found on lines whose slopes are
    // held to 0.00001 and whose distances are held to 0.01 cm; next to a
    // layer of extreme bar area the crossing so found can lie far off its
    // polygons, with an ordinate there tens of times Ao, beyond the 16-bit
    // coordinates of the figure. That is the layers' doing: a data error
    // naming the crossing and the figures.
    const int U = d.KoutenDan;
    try {
        // Funicular diagram over the baseline.
        const long xb = rnd(E + 300);
        fig.L(xb, y0, xb, yb);
        // The ordinate at the crossing is drawn 1000 units long. Beyond 2000000
        // cm its scale would round to 0.000 and the two lines would lie on the
        // baseline: the scale is then taken unrounded.
        double F = M3(1000 / d.KoutenAo);
        if (F == 0) F = 1000 / d.KoutenAo;
        const int N = d.DanSuu;
        const double BH1 = d.BunkatsuHaba(1), BHN = d.BunkatsuHaba(N);
        const long A1 = rnd(S * BH1 / 100);
        const long y1c = rnd(A1 / 2.0 + y0);
        long px = xb, py = y1c;  // point 0: centre of layer 1, on the baseline
        double v = 0;
        for (int k = 1; k <= N; ++k) {
            long c;
            double step;
            if (k <= U) {
                c = rnd(F * d.HippariAo(k));
                step = d.DankanH(k);
            } else if (k == U + 1) {
                c = rnd(F * d.KoutenAo);
                step = d.KoutenDx;
            } else {
                c = k == N ? 0 : rnd(F * d.AsshukuAo(k - 1));
                step = k == U + 2 ? d.KoutenDy : d.DankanH(k - 1);
            }
            v += step / 100;
            const long x = xb + c, y = rnd(S * v + y1c);
            fig.L(px, py, x, y);
            fig.L(xb, y, x, y);
            px = x;
            py = y;
        }

        // Level dimensions right of the diagram.
        const long AN = rnd(S * BHN / 100);
        const long xe = rnd(F * d.KoutenAo + xb + 200), xd = rnd(F * d.KoutenAo + xb + 150);
        const long yNA = rnd(S * d.ChuuritsuY / 100 + y0), yN = rnd(yb - AN / 2.0);
        const std::string t1 = keta(0, 0, BH1 / 2);
        const std::string tY = keta(0, 0, d.ChuuritsuY - BH1 / 2);
        const std::string tX = keta(0, 0, d.ChuuritsuX - BHN / 2);
        const std::string tN = keta(0, 0, BHN / 2);
        fig.L(xb, y0, xe, y0);
        fig.L(xb, y1c, xe, y1c);
        fig.Y(xd, y1c, xd, y0, -25, 1);
        fig.K(xd, rnd(A1 / 4.0 + y0 + half(t1)), 50, 90, t1);
        fig.L(xb, yNA, xe, yNA);
        fig.Y(xd, y1c, xd, yNA, 25, 2);
        fig.K(xd, rnd(S * (BH1 / 2 + d.ChuuritsuY) / 200 + y0 + half(tY)), 50, 90, tY);
        fig.L(xb, yN, xe, yN);
        fig.Y(xd, yNA, xd, yN, 25, 2);
        fig.K(xd, rnd(yb - S * (BHN / 2 + d.ChuuritsuX) / 200 + half(tX)), 50, 90, tX);
        fig.L(xb, yb, xe, yb);
        fig.Y(xd, yN, xd, yb, -25, 1);
        fig.K(xd, rnd(S * (H - BHN / 400) + y0 + half(tN)), 50, 90, tN);

        // The crossing ordinate below the diagram.
        const long xk = rnd(F * d.KoutenAo + xb);
        const std::string tAo = keta(0, 2, d.KoutenAo);
        fig.L(xb, yb, xb, yb + 400);
        fig.L(xk, yNA, xk, yb + 400);
        fig.Y(xb, yb + 350, xk, yb + 350, 25, 2);
        fig.K(rnd(F * d.KoutenAo / 2 + xb - half(tAo)), yb + 350, 50, 0, tAo);
    } catch (const RuntimeError& e) {
        if (e.kind() != ErrorKind::Overflow) throw;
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
}

}  // namespace

void Out_RenryokuZu(data::ReportFile& rep, const SettlementData& d) {
    const std::string name = "F連力図.pzk";
    // The reference line goes into the report, the figure beside the report.
    data::FigureFile file(rep, "$0", "", name, name, 30);
    Figure fig(&file);
    fig.K(100, 300, 100, 0, "連力線図");
    drawFunicular(fig, d);
    file.Write_ZuClose();
}

void checkFunicularFigure(const SettlementData& d) {
    Figure fig(nullptr);
    drawFunicular(fig, d);
}

}  // namespace zuv::settlement::detail
