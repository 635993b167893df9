#include "figures/caisson_plan/caisson_plan_figure.h"

#include <string>
#include <vector>

#include "data/figure_file.h"
#include "data/number_text.h"
#include "figures/dimension_texts.h"
#include "platform/runtime_error.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;
using data::ZuCoord;
using namespace data::codes;

namespace {

constexpr const char* kName = "K底版平面図.pzk";
constexpr double kEps = 0.0001;

int r(double v) { return ZuCoord(v); }

// The clear room with its four haunch corners cut at 45 degrees; the corner
// room writes its right side before the top-right haunch.
void roomOutline(FigureFile& f, int x, int y, int w, int d, int c, bool cornerOrder) {
    f.Write_ZuL(x + c, y, x, y + c);
    f.Write_ZuL(x, y + c, x, y + d - c);
    f.Write_ZuL(x, y + d - c, x + c, y + d);
    f.Write_ZuL(x + c, y + d, x + w - c, y + d);
    f.Write_ZuL(x + w - c, y + d, x + w, y + d - c);
    if (cornerOrder) {
        f.Write_ZuL(x + w, y + c, x + w, y + d - c);
        f.Write_ZuL(x + w, y + c, x + w - c, y);
    } else {
        f.Write_ZuL(x + w, y + c, x + w - c, y);
        f.Write_ZuL(x + w, y + c, x + w, y + d - c);
    }
    f.Write_ZuL(x + c, y, x + w - c, y);
}

// The width of a span value of text size m (half a text size a character).
int valueWidth(double value, int m) {
    return r(data::Get_ByteLen(data::Format(value, "0.000")) * m * 0.5);
}

// Where the value of a span across starts, and where the turned value of a
// span along ends (it reads upward from there): a five-character value
// centred on the span.
int acrossTextX(double g, int u, int m) { return r(g + u / 2.0 - 1.25 * m); }
int alongTextY(double g, int u, int m) { return r(g + u / 2.0 + 1.25 * m); }

// Span dimension above the plan (extension lines y 290..90, arrow at 140);
// the value over the arrow, or `under` lower, between the arrow and the plan.
void dimensionAcross(FigureFile& f, double g, int u, double value, int m, bool nearLine,
                     int under) {
    if (nearLine) f.Write_ZuL(r(g), 290, r(g), 90);
    f.Write_ZuL(r(g + u), 290, r(g + u), 90);
    f.Write_ZuY(r(g), 140, r(g + u), 140, 25, 50, 2);
    f.Write_ZuK(acrossTextX(g, u, m), 140 + under, data::ZuTextSize(m, m, 0),
                data::Format(value, "0.000"));
}

// Span dimension left of the plan (extension lines x 390..190, arrow at 240),
// the text turned upward; left of the arrow, or `under` further right,
// between the arrow and the plan.
void dimensionAlong(FigureFile& f, double g, int u, double value, int m, int under) {
    f.Write_ZuL(390, r(g), 190, r(g));
    f.Write_ZuL(390, r(g + u), 190, r(g + u));
    f.Write_ZuY(240, r(g), 240, r(g + u), 25, 50, 2);
    f.Write_ZuK(240 + under, alongTextY(g, u, m), data::ZuTextSize(m, m, 90),
                data::Format(value, "0.000"));
}

// The 45-degree lines from the corners of the room's centre-line rectangle
// (upper left (gx, gy), b across, a along) to the ridge, which runs across
// when the span along is the shorter one. The inner end of a corner line
// is taken from the corner's rounded position; the ridge is drawn from the
// rectangle itself, each end rounded once, and may so lie a unit beside
// the ends of the corner lines.
void distributionLines(FigureFile& f, double gx, double gy, int b, int a, bool ridgeAcross,
                       bool cornerRoom) {
    const int x0 = r(gx), x1 = r(gx + b), y0 = r(gy), y1 = r(gy + a);
    if (ridgeAcross) {
        const double e = a / 2.0;
        const int yi0 = r(y0 + e), yi1 = r(y1 - e);
        const int xl = r(gx + e);
        const int xr = cornerRoom ? r(gx + b - e) : r(x1 - e);
        f.Write_ZuL(x0, y0, xl, yi0);
        f.Write_ZuL(x0, y1, xl, yi1);
        f.Write_ZuL(xl, r(gy + e), r(gx + b - e), r(gy + e));
        f.Write_ZuL(x1, y0, xr, yi0);
        f.Write_ZuL(x1, y1, xr, yi1);
    } else {
        const double e = b / 2.0;
        const int yi0 = r(y0 + e), yi1 = r(y1 - e);
        const int xm = r(gx + e);
        f.Write_ZuL(x0, y0, xm, yi0);
        f.Write_ZuL(x1, y0, xm, yi0);
        f.Write_ZuL(xm, r(gy + e), xm, r(gy + a - e));
        f.Write_ZuL(x0, y1, xm, yi1);
        f.Write_ZuL(x1, y1, xm, yi1);
    }
}

}  // namespace

void Out_ZuTeibanHeimen(const DesignData& d, data::ReportFile& report) {
    const int nPar = d.Shitsusuu(ShitsusuuIchi::Heiko),
              nPerp = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    if (nPar == 1 && nPerp == 1) return;
    const auto& S = d.Sunpou;
    const auto& t = d.HekiAtsu;

    data::Out_ZuSanshou(report, "$0", "", kName);
    FigureFile f(d.AppPath, kName, std::string(kName) + "  β版", 21);

    // Scale: the extent along the face line, from the side wall's outer face,
    // is drawn about 1500 units long.
    double W;
    if (nPar == 1)
        W = t.Sokuheki + S(SunpouIchi::HashiHeiko) + t.Sokuheki;
    else if (nPar == 2)
        W = t.Sokuheki + S(SunpouIchi::HashiHeiko) + S(SunpouIchi::Kakuheki) +
            S(SunpouIchi::HashiHeiko) + t.Sokuheki;
    else
        W = t.Sokuheki + S(SunpouIchi::HashiHeiko) + S(SunpouIchi::Kakuheki) +
            S(SunpouIchi::NakaHeiko) + S(SunpouIchi::Kakuheki) / 2;
    if (!(W > 0))
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "ケーソン平面図: 側壁と室に大きさがありません");
    const double s = data::Cal_Marume(d, 1500 / W, 0.001, 0);
    const auto u = [&](int k) { return r(s * S(k)); };
    const int u1 = u(1), u2 = u(2), u3 = u(3), u4 = u(4), u5 = u(5), u12 = u(12);
    const int u21 = u(21), u22 = u(22), u23 = u(23), u24 = u(24), u26 = u(26);
    const int ts = r(s * t.Sokuheki), tf = r(s * t.Zenpeki), tr = r(s * t.Kouheki);
    const int m = d.KajuuZuMoji;

    // The governing room and the mirror.
    const bool A = S(SunpouIchi::SpanHashiHeiko) + kEps < S(SunpouIchi::SpanNakaHeiko);
    const bool B = S(SunpouIchi::SpanZenChokkaku) + kEps < S(SunpouIchi::SpanNakaChokkaku) &&
                   S(SunpouIchi::SpanKouChokkaku) + kEps < S(SunpouIchi::SpanNakaChokkaku);
    const bool mirror =
        !(A && B) && S(SunpouIchi::SpanZenChokkaku) + kEps < S(SunpouIchi::SpanKouChokkaku);
    const int tA = mirror ? tr : tf, tB = mirror ? tf : tr;
    const int uA = mirror ? u26 : u22;
    const double vA = mirror ? S(SunpouIchi::SpanKouChokkaku) : S(SunpouIchi::SpanZenChokkaku);

    const int x0 = 400, y0 = 300;
    const int X = nPerp == 1   ? x0 + tf + u2 + tr
                  : nPerp == 2 ? x0 + tf + u2 + u12 + u2 + tr
                               : x0 + tA + u2 + u12 + u4 + u12;
    const int Y = nPar == 1   ? y0 + ts + u1 + ts
                  : nPar == 2 ? y0 + ts + u1 + u12 + u1 + ts
                              : y0 + ts + u1 + u12 + u3 + u12;
    const int xa = x0 + tA, xb = xa + u2, xc = xb + u12;
    const int ya = y0 + ts, yb = ya + u1, yc = yb + u12;
    const int w2 = nPerp >= 3 ? u4 : u2, d2 = nPar >= 3 ? u3 : u1;
    const double gx1 = x0 + tA / 2.0, gx2 = xb + u12 / 2.0;
    const double gxR = nPerp >= 3 ? X - u12 / 2.0 : X - tB / 2.0;
    const double gy1 = y0 + ts / 2.0, gy2 = yb + u12 / 2.0;
    const double gyB = nPar >= 3 ? Y - u12 / 2.0 : Y - ts / 2.0;

    // Outline; a cut edge reaches 50 beyond the plan in line style 2.
    f.Write_ZuL(x0, y0, x0, Y);
    f.Write_ZuL(x0, y0, X, y0);
    if (nPerp <= 2)
        f.Write_ZuL(X, Y, X, y0);
    else
        f.Write_ZuL(X, Y + 50, X, y0 - 50, data::kZuStyleAux2);
    if (nPar <= 2)
        f.Write_ZuL(x0, Y, X, Y);
    else
        f.Write_ZuL(x0 - 50, Y, X + 50, Y, data::kZuStyleAux2);

    // Wall centre lines.
    f.Write_ZuL(r(gx1), r(gy1), r(gxR), r(gy1), data::kZuStyleAux3);
    f.Write_ZuL(r(gxR), r(gy1), r(gxR), r(gyB), data::kZuStyleAux3);
    f.Write_ZuL(r(gxR), r(gyB), r(gx1), r(gyB), data::kZuStyleAux3);
    f.Write_ZuL(r(gx1), r(gyB), r(gx1), r(gy1), data::kZuStyleAux3);
    if (nPerp >= 2) f.Write_ZuL(r(gx2), r(gy1), r(gx2), r(gyB), data::kZuStyleAux3);
    if (nPar >= 2) f.Write_ZuL(r(gx1), r(gy2), r(gxR), r(gy2), data::kZuStyleAux3);

    // The values of the spans across (corner room, second room) and along.
    const double v21 = S(SunpouIchi::SpanHashiHeiko), v23 = S(SunpouIchi::SpanNakaHeiko),
                 v24 = S(SunpouIchi::SpanNakaChokkaku);
    std::vector<ChainText> across{
        {acrossTextX(gx1, uA, m), acrossTextX(gx1, uA, m) + valueWidth(vA, m)}};
    if (nPerp >= 2)
        across.push_back({acrossTextX(gx2, u24, m), acrossTextX(gx2, u24, m) + valueWidth(v24, m)});
    std::vector<ChainText> along{
        {alongTextY(gy1, u21, m) - valueWidth(v21, m), alongTextY(gy1, u21, m)}};
    if (nPar >= 2)
        along.push_back({alongTextY(gy2, u23, m) - valueWidth(v23, m), alongTextY(gy2, u23, m)});
    // A narrow second room whose value would cover the value of the room
    // beside it, or come nearer to it than one blank character, has its
    // value on the plan's side of the arrow.
    const std::vector<int> underAcross = chainTextOffsets(across, m),
                           underAlong = chainTextOffsets(along, m);

    // The corner room.
    roomOutline(f, xa, ya, u2, u1, u5, true);
    dimensionAcross(f, gx1, uA, vA, m, true, underAcross[0]);
    dimensionAlong(f, gy1, u21, v21, m, underAlong[0]);
    if (!A && !B) distributionLines(f, gx1, gy1, uA, u21, S(SunpouIchi::SpanHashiHeiko) < vA, true);

    // The second room across.
    if (nPerp >= 2) {
        roomOutline(f, xc, ya, w2, u1, u5, false);
        dimensionAcross(f, gx2, u24, v24, m, false, underAcross[1]);
        if (!A && B)
            distributionLines(f, gx2, gy1, u24, u21,
                              S(SunpouIchi::SpanHashiHeiko) < S(SunpouIchi::SpanNakaChokkaku),
                              false);
    }
    // The second room along.
    if (nPar >= 2) {
        roomOutline(f, xa, yc, u2, d2, u5, false);
        dimensionAlong(f, gy2, u23, v23, m, underAlong[1]);
        if (A && !B)
            distributionLines(f, gx1, gy2, uA, u23, S(SunpouIchi::SpanNakaHeiko) < vA, false);
    }
    // The diagonal room.
    if (nPar >= 2 && nPerp >= 2) {
        roomOutline(f, xc, yc, w2, d2, u5, false);
        if (A && B)
            distributionLines(f, gx2, gy2, u24, u23,
                              S(SunpouIchi::SpanNakaHeiko) < S(SunpouIchi::SpanNakaChokkaku),
                              false);
    }
    f.Write_ZuClose();
}

}  // namespace zuv::figures
