#include "figures/combined_load/combined_load_figure.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/figure_file.h"
#include "data/number_text.h"
#include "figures/dimension_texts.h"
#include "figures/side_wall_outer/side_wall_frame.h"
#include "loads/side_wall_loads.h"
#include "platform/runtime_error.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;
using namespace data::codes;

namespace {

int I(double v) { return data::ZuCoord(v); }

struct Footing {
    int F = 0, T = 0, R = 0, J = 0;  // width, tip height, root height, haunch
};

// One span of the dimension chain under the section: the centre line of the
// member at its left (xc), its scaled length, its value in metres, and how
// far under the dimension line its value stands (0: on the line).
struct Span {
    double xc = 0;
    int sp = 0;
    double v = 0;
    int under = 0;
};

// Drawing state of the section: scale, levels and the pieces of the
// drawing that its blocks share.
struct Section {
    explicit Section(FigureFile& file) : f(file) {}
    FigureFile& f;
    double s = 0;
    int y0 = 300, yBottom = 0, yS = 0, yH = 0, yM = 0, S = 0, h = 0, c = 0, g = 10;
    std::string kTail;
    double actingWidth = 0;

    void solid(int x1, int y1, int x2, int y2) { f.Write_ZuL(x1, y1, x2, y2); }
    void chain(int x1, int y1, int x2, int y2) { f.Write_ZuL(x1, y1, x2, y2, data::kZuStyleAux3); }

    // The walls and the slab of one room, faces a and b, with the top line.
    void room(int a, int b, int xs, int xe) {
        solid(a, y0, a, yH);
        solid(a, yH, a + h, yS);
        solid(a + h, yS, b - h, yS);
        solid(b - h, yS, b, yH);
        solid(b, yH, b, y0);
        solid(xs, y0, xe, y0);
    }
    // Where the value of a span starts: a five-character value centred on
    // the span.
    int spanTextX(const Span& a) const { return I(a.xc + a.sp / 2.0 - c * 2.5 * 0.5); }
    // The span from the centre line xc (m value v) below the base line; its
    // value over the dimension line, or under it where a narrow span's value
    // would cover the value beside it.
    void span(const Span& a) {
        const int yd = I(yBottom + g + 150.0);
        solid(I(a.xc + a.sp), yBottom + g, I(a.xc + a.sp), I(yBottom + g + 200.0));
        f.Write_ZuY(I(a.xc), yd, I(a.xc + a.sp), yd, 25, 50, 2);
        f.Write_ZuK(spanTextX(a), yd + a.under, kTail, data::Format(a.v, "0.000"));
    }
    // One half of the acting width of the partition at xp, on its left or
    // right side over the span sp.
    void width(double xp, int sp, bool left, bool text) {
        const int xm = left ? I(xp - sp / 2.0) : I(xp + sp / 2.0);
        const int yt = I(yBottom - S / 2.0 - sp / 2.0);
        const int yw = I(y0 - g - 150.0);
        solid(I(xp), yM, xm, yt);
        solid(xm, yt, xm, y0);
        solid(xm, y0 - g, xm, I(y0 - g - 200.0));
        f.Write_ZuY(I(xp), yw, xm, yw, 25, 50, 1);
        if (text) f.Write_ZuK(I(xp - c * 2.5 * 0.5), yw, kTail, data::Format(actingWidth, "0.000"));
    }
};

// Where the values of the span chain stand: each centred on its span over
// the dimension line, unless it would cover the value of a span before it
// or stand against it (a span narrower than its value beside another);
// then under the line, 1.1 text sizes down, or under that.
void placeSpanValues(const Section& sec, std::vector<Span>& spans) {
    std::vector<ChainText> extents;
    for (const Span& a : spans) {
        const int from = sec.spanTextX(a);
        extents.push_back(
            {from, from + I(data::Get_ByteLen(data::Format(a.v, "0.000")) * sec.c * 0.5)});
    }
    const std::vector<int> under = chainTextOffsets(extents, sec.c);
    for (std::size_t k = 0; k < spans.size(); ++k) spans[k].under = under[k];
}

// The combination the plotted values carry. Codes 3 and 4 come from the
// limit-state derivation of the inner loads, governed by the ultimate state:
// the label names the factors that derivation used for the structure type.
std::string combinationLabel(const DesignData& d, int kind) {
    const auto& K = d.AnzenKeisuuK;
    // A factor with two decimals and the load's name after it, or with the
    // decimals it is held with where two would round it (the loads take it
    // as held).
    const auto Format = [](double g, std::string_view mask) {
        const int n = data::KetaOfValue(g, 2);
        if (n == 2) return data::Format(g, mask);
        return data::formatFixed(g, n) + std::string(mask.substr(4));
    };
    const loads::InnerLoadFactors g = loads::innerLoadFactors(d, 0);
    switch (kind) {
        case 1:
        case 2: return "  D+S";
        case 3: return Format(g.D, "0.00D+") + Format(g.S, "0.00S");
        case 4: return Format(g.D, "0.00D+") + Format(g.S, "0.00S+") + Format(g.dS, "0.00ΔS");
        case 5:
            return Format(K.JishinSokuheki_NaibuDoatsu, "0.00D+") +
                   Format(K.JishinSokuheki_NaibuSuiatsu, "0.00S+") +
                   Format(K.JishinSokuheki_Dousuiatsu, "0.00Pdw");
        default: return "";
    }
}

// The plan of the section: rooms, widths, height and where the end room
// with the acting width of the partition lies.
struct CombinedLayout {
    int n = 0;                  // rooms in the direction
    double endW = 0, midW = 0;  // clear widths of the end and central rooms (m)
    double p = 0;               // partition thickness (m)
    double H = 0;               // caisson height (m)
    bool mirror = false;        // direction 2: the rear-wall end room drawn at the left
    double W = 0;               // width drawn (m)
    int marked = 0;  // the room whose partition carries the acting width (1 end, 2 central)
};

CombinedLayout combinedLayout(const DesignData& d, int direction) {
    CombinedLayout L;
    const auto& Sn = d.Sunpou;
    const auto& t = d.HekiAtsu;
    const bool dir1 = direction == 1;
    const int n = dir1 ? d.Shitsusuu(ShitsusuuIchi::Heiko) : d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    const double endW = dir1 ? Sn(SunpouIchi::HashiHeiko) : Sn(SunpouIchi::HashiChokkaku),
                 midW = dir1 ? Sn(SunpouIchi::NakaHeiko) : Sn(SunpouIchi::NakaChokkaku);
    const double p = Sn(SunpouIchi::Kakuheki);
    const double H = data::Cal_Marume(
        d, d.Hyoukou(HyoukouIchi::Joutan) - d.Hyoukou(HyoukouIchi::Katan), 0.001, 0);

    // Mirror: in direction 2 the rear-wall end room is drawn at the left when
    // it is the longer one.
    bool mirror = false;
    if (!dir1) {
        if (n == 3 && Sn(SunpouIchi::SpanKouChokkaku) > Sn(SunpouIchi::SpanZenChokkaku) + 0.0001)
            mirror = true;
        if (n >= 4 && Sn(SunpouIchi::SpanKouChokkaku) > Sn(SunpouIchi::SpanZenChokkaku) + 0.0001 &&
            Sn(SunpouIchi::SpanKouChokkaku) > Sn(SunpouIchi::SpanNakaChokkaku) + 0.0001)
            mirror = true;
    }
    const auto& FD = d.FootingData(0);
    const double F0 = dir1 ? 0.0 : FD.Haba(0), F1 = dir1 ? 0.0 : FD.Haba(1);
    double W;
    if (dir1) {
        const double ts = t.Sokuheki;
        W = n == 1   ? ts + endW + ts
            : n == 2 ? ts + endW + p + endW + ts
            : n == 3 ? ts + endW + p + midW + p + endW + ts
                     : ts + endW + p + midW + p + midW + p;
    } else {
        const double FL = mirror ? F1 : F0, FR = mirror ? F0 : F1;
        const double tL = mirror ? t.Kouheki : t.Zenpeki, tR = mirror ? t.Zenpeki : t.Kouheki;
        W = n == 1   ? FL + tL + endW + tR + FR
            : n == 2 ? FL + tL + endW + p + endW + tR + FR
            : n == 3 ? FL + tL + endW + p + midW + p + endW + tR + FR
                     : FL + tL + endW + p + midW + p + midW + p;
    }
    int marked = 0;
    if (n == 2 || n == 3)
        marked = 1;
    else if (n >= 4) {
        if (dir1)
            marked = Sn(SunpouIchi::SpanHashiHeiko) >= Sn(SunpouIchi::SpanNakaHeiko) ? 1 : 2;
        else if (!mirror)
            marked = Sn(SunpouIchi::SpanZenChokkaku) > Sn(SunpouIchi::SpanNakaChokkaku) ? 1 : 2;
        else
            marked = Sn(SunpouIchi::SpanKouChokkaku) > Sn(SunpouIchi::SpanNakaChokkaku) ? 1 : 2;
    }
    L.n = n;
    L.endW = endW;
    L.midW = midW;
    L.p = p;
    L.H = H;
    L.mirror = mirror;
    L.W = W;
    L.marked = marked;
    return L;
}

// The levels of the points of the combined-load diagram in figure units: the
// internal water level (A), the limit level (B), the front level (C), the
// trough (D), the pull-out check level (E) and the slab's mid-plane (F).
struct DiagramLevels {
    int yA = 0, yB = 0, yC = 0, yD = 0, yE = 0, yF = 0;
};

// One point of the combined-load diagram: whether it is drawn, the level
// its label shows, its y, its value, the y of its label and value (on its
// line, or under it) and whether it has an arrow.
struct PlotPoint {
    bool drawn = false;
    double z = 0;
    int y = 0;
    double v = 0;
    int textY = 0;
    bool arrow = true;
};

std::string levelLabel(double z) {
    return data::Get_Fugou(z) + data::Format(std::fabs(z), "0.000");
}

// Where the label and the value of each drawn point stand. Every label ends
// at the axis and every value starts half a text size right of it, so the
// texts of two points cover each other when their text levels lie less than
// a text size c apart. The slab centre line's texts stand under its line;
// the other points, from the top down, keep theirs on their lines unless
// they would cover those of a point above, and then stand one text size
// under their lines as the slab centre line's do, or, when that place is
// taken too (three levels within about two text sizes), right under the texts
// they would cover. Texts the same as those of a point on the same level are
// those written again and keep their place.
void placePointTexts(std::array<PlotPoint, 6>& pts, std::size_t fixed, int c,
                     const std::string& mask) {
    std::vector<LineText> texts;
    for (std::size_t k = 0; k < pts.size(); ++k)
        texts.push_back({levelLabel(pts[k].z) + "|" + data::Format(pts[k].v, mask), pts[k].textY,
                         pts[k].drawn, k == fixed});
    const std::vector<int> at = lineTextLevels(texts, c, c);
    for (std::size_t k = 0; k < pts.size(); ++k) pts[k].textY = at[k];
}

// Where the label of a point and its mark line start, left of the axis at
// xd: 200 to the left, where a label of the text size c that the figures
// mostly use ends at the axis; a label that would run from there into its
// value, half a text size right of the axis (the larger text size and a
// level of 10 m or more, "－16.600" 240 wide at size 60), starts its width
// left of the axis and ends there, its mark line starting with it.
int labelStart(int xd, const std::string& label, int c) {
    const int width = I(data::Get_ByteLen(label) * c * 0.5);
    return 200 + I(c * 0.5) < width ? xd - width : I(xd - 200.0);
}

// The combined-load diagram on the vertical axis at xd: its title, the value
// at each level and the outline through them.
void drawDiagram(const DesignData& d, Section& sec, int xd, const DiagramLevels& L, int kind) {
    FigureFile& file = sec.f;
    const auto& Sn = d.Sunpou;
    const auto& N1 = d.SokuhekiNaiatsu1;
    const int c = sec.c, g = sec.g, yb = sec.yBottom;
    const int yA = L.yA, yB = L.yB, yC = L.yC, yD = L.yD, yE = L.yE, yF = L.yF;
    const int yT = I(100.0 + yb) + c;
    file.Write_ZuK(xd, yT, sec.kTail, "合成荷重");
    file.Write_ZuK(xd, yT + c, sec.kTail, combinationLabel(d, kind));
    sec.solid(xd, yA, xd, yF);

    const auto& N6 = d.SokuhekiNaiatsu6(0);
    const double slabLevel = N1(0).Teiban;
    // The diagram runs from the internal water level down: a level of the
    // derivation above it (the front water of a tide higher than the
    // filling, the trough of a small wave there) lies off the wall and is no
    // point of the diagram. The front level (C) is labelled with the level
    // the derivation took and the point stands at, which is the L.W.L only
    // when that is the lowest tide verified. The derivation rounds its
    // levels to the millimetre, so a level within half of one of the
    // internal water level stands at it.
    const double top = d.Hyoukou(HyoukouIchi::NaibuSuii);
    const auto onWall = [&](double z) { return z > slabLevel && z < top + 0.0005; };
    enum Point : std::size_t { PA, PB, PC, PD, PE, PF };
    std::array<PlotPoint, 6> pts;
    pts[PA] = {true, top, yA, N6.Naibu, yA, N6.Naibu > 0};
    pts[PB] = {onWall(N1(0).Gendo), N1(0).Gendo, yB, N6.Gendo, yB, true};
    pts[PC] = {kind != 2 && onWall(N1(0).Zenmen), N1(0).Zenmen, yC, N6.Zenmen, yC, true};
    pts[PD] = {(kind == 2 || kind == 4) && onWall(N1(0).Tani), N1(0).Tani, yD, N6.Tani, yD, true};
    // The pull-out check point: L/2 above the slab, or at the slab centre
    // line, where the slab point shows it, unless the dynamic water pressure
    // derivation moved it up to a ground above the slab, where its load is
    // largest.
    const bool checkPoint =
        d.NukedashiIchi == NukedashiIchiKbn::Hanbun ||
        (kind == UtiKajuuKbn::DSDousui && std::fabs(N1(0).Nukedashi - slabLevel) > 0.0005);
    pts[PE] = {checkPoint, N1(0).Nukedashi, yE, N6.Nukedashi, yE, true};
    pts[PF] = {true,   d.Hyoukou(HyoukouIchi::Katan) + Sn(SunpouIchi::Teiban) * 0.5,
               yF,     N6.Teiban,
               yF + c, true};
    placePointTexts(pts, PF, c, d.KajuuFormat);

    const auto drawPoint = [&](const PlotPoint& p) {
        if (!p.drawn) return -1;
        const std::string label = levelLabel(p.z);
        const int xLabel = labelStart(xd, label, c);
        sec.solid(xLabel, p.y, xd - g, p.y);
        file.Write_ZuK(xLabel, p.textY, sec.kTail, label);
        const int tip = I(d.ZuBairitsuSokuheki * p.v + xd);
        if (p.arrow) file.Write_ZuY(tip, p.y, xd, p.y, 25, 25, 1);
        file.Write_ZuK(I(c * 0.5 + xd), p.textY, sec.kTail, data::Format(p.v, d.KajuuFormat));
        return tip;
    };
    const int tA = drawPoint(pts[PA]);
    const int tB = drawPoint(pts[PB]), tC = drawPoint(pts[PC]), tD = drawPoint(pts[PD]),
              tE = drawPoint(pts[PE]);
    const int tFp = drawPoint(pts[PF]);

    // The outline through the drawn points from the top down: descending
    // levels, equal levels in the order B, E, C, D, and D only after C.
    const double z3 = N1(0).Gendo, z2 = N1(0).Zenmen, z4 = N1(0).Tani, z6 = N1(0).Nukedashi;
    enum P { B, C, D, E };
    std::vector<P> order;
    if (z3 >= z2 && z3 >= z6)
        order = z6 >= z2   ? std::vector<P>{B, E, C, D}
                : z6 >= z4 ? std::vector<P>{B, C, E, D}
                           : std::vector<P>{B, C, D, E};
    else if (z6 >= z2 && z6 >= z3)
        order = z3 >= z2   ? std::vector<P>{E, B, C, D}
                : z3 >= z4 ? std::vector<P>{E, C, B, D}
                           : std::vector<P>{E, C, D, B};
    else if (z3 >= z4 && z3 >= z6)
        order = z6 >= z4 ? std::vector<P>{C, B, E, D} : std::vector<P>{C, B, D, E};
    else if (z6 >= z3 && z6 >= z4)
        order = z3 >= z4 ? std::vector<P>{C, E, B, D} : std::vector<P>{C, E, D, B};
    else
        order = z3 >= z6 ? std::vector<P>{C, D, B, E} : std::vector<P>{C, D, E, B};
    int cx = tA, cy = yA;
    for (P pt : order) {
        const int tip = pt == B ? tB : pt == C ? tC : pt == D ? tD : tE;
        const int y = pt == B ? yB : pt == C ? yC : pt == D ? yD : yE;
        if (tip <= 0) continue;
        sec.solid(cx, cy, tip, y);
        cx = tip;
        cy = y;
    }
    sec.solid(cx, cy, tFp, yF);

    // The pull-out point joined to the slab centre line on the axis.
    if (d.NukedashiIchi == NukedashiIchiKbn::Hanbun && tE > 0)
        file.Write_ZuL(tE, yE, xd, yF, " 1 1");
}

void drawCombinedLoad(DesignData& d, data::ReportFile& report, int direction, int state, int kind) {
    const std::string name = "K側Uti" + std::to_string(d.ZuNo) + ".pzk";
    FigureFile file(d.AppPath, name, name + "  β版", 21);
    data::Increment_ZuNo(d.ZuNo);

    const auto& Sn = d.Sunpou;
    const auto& t = d.HekiAtsu;
    const bool dir1 = direction == 1;
    const CombinedLayout lay = combinedLayout(d, direction);
    const int n = lay.n, marked = lay.marked;
    const double endW = lay.endW, midW = lay.midW, p = lay.p, H = lay.H, W = lay.W;
    const bool mirror = lay.mirror;
    const auto& FD = d.FootingData(0);
    const double big = H > W ? H : W;
    if (!(big > 0))
        throw RuntimeError(ErrorKind::DivisionByZero, "合成荷重図: ケーソンに高さも幅もありません");
    const double s = data::Cal_Marume(d, 1500 / big, 0.001, 0);

    Section sec(file);
    sec.s = s;
    const auto level = [&](double z) {
        return I((d.Hyoukou(HyoukouIchi::Joutan) - z) * s + sec.y0);
    };
    const auto lam = [&](double v) { return I(s * v); };
    const int Wd = I(W * s);
    sec.c = I(d.KajuuZuMoji * 1.0);
    sec.kTail = data::ZuTextSize(sec.c, sec.c, 0);
    sec.actingWidth = d.NukedashiWork.Dai;
    const auto& N1 = d.SokuhekiNaiatsu1;
    sec.yBottom = level(d.Hyoukou(HyoukouIchi::Katan));
    const int yA = level(d.Hyoukou(HyoukouIchi::NaibuSuii));
    const int yF = I((d.Hyoukou(HyoukouIchi::Joutan) - d.Hyoukou(HyoukouIchi::Katan) -
                      Sn(SunpouIchi::Teiban) * 0.5) *
                         s +
                     sec.y0);
    const int yB = level(N1(0).Gendo), yC = level(N1(0).Zenmen), yE = level(N1(0).Nukedashi);
    const int yD = (state == 1 || state == 3) ? level(N1(0).Tani)
                   : state == 2               ? level(N1(1).Tani)
                                              : 0;

    const int tN = lam(dir1 ? t.Sokuheki : t.Zenpeki), tF = lam(dir1 ? t.Sokuheki : t.Kouheki);
    const int Re = lam(endW), Rc = lam(midW);
    const double vN = dir1 ? Sn(SunpouIchi::SpanHashiHeiko) : Sn(SunpouIchi::SpanZenChokkaku),
                 vF = dir1 ? Sn(SunpouIchi::SpanHashiHeiko) : Sn(SunpouIchi::SpanKouChokkaku);
    const double vC = dir1 ? Sn(SunpouIchi::SpanNakaHeiko) : Sn(SunpouIchi::SpanNakaChokkaku);
    const int SpN = lam(vN), SpF = lam(vF), Spc = lam(vC);
    const int tp = lam(p);
    sec.S = lam(Sn(SunpouIchi::Teiban));
    sec.h = lam(Sn(SunpouIchi::Hanchi));
    Footing ft[2];
    if (!dir1)
        for (int i = 0; i <= 1; ++i)
            ft[i] = {lam(FD.Haba(i)), lam(FD.SakiTaka(i)), lam(FD.NekoneTaka(i)),
                     lam(FD.Hanchi(i))};
    sec.yS = sec.yBottom - sec.S;
    sec.yH = sec.yBottom - sec.S - sec.h;
    sec.yM = I(sec.yBottom - sec.S / 2.0);

    const int tL = mirror ? tF : tN, tR = mirror ? tN : tF;
    const Footing& fL = mirror ? ft[1] : ft[0];
    const Footing& fR = mirror ? ft[0] : ft[1];
    const int Sp1 = mirror ? SpF : SpN, Sp2 = mirror ? SpN : SpF;
    const double v1 = mirror ? vF : vN, v2 = mirror ? vN : vF;
    const int y0 = sec.y0, yb = sec.yBottom, g = sec.g;
    int x0 = 400;

    // The spans of the chain under the section, left to right: the left end
    // room, the central rooms drawn and the right end room. The left faces
    // of the first, second and third partitions are xB, xC and xC + tp + Rc.
    const int xA = x0 + fL.F, xB = xA + tL + Re, xC = xB + tp + Rc;
    std::vector<Span> spans{{tL / 2.0 + xA, Sp1, v1}};
    if (n >= 3) spans.push_back({tp / 2.0 + xB, Spc, vC});
    if (n >= 4) spans.push_back({tp / 2.0 + xC, Spc, vC});
    if (n == 2 || n == 3) spans.push_back({tp / 2.0 + (n == 2 ? xB : xC), Sp2, v2});
    placeSpanValues(sec, spans);
    std::size_t nextSpan = 0;

    // Base line and slab centre line.
    sec.solid(x0, yb, x0 + Wd, yb);
    const int xa = I(tL / 2.0 + x0 + fL.F);
    const int xbEnd = n <= 3 ? I(x0 + Wd - fR.F - tR / 2.0) : I(x0 + Wd - tL / 2.0);
    sec.chain(xa, sec.yM, xbEnd, sec.yM);

    // Block A: the left end.
    if (fL.F > 0) {
        sec.solid(x0, yb, x0, yb - fL.T);
        sec.solid(x0, yb - fL.T, x0 + fL.F - fL.J, yb - fL.R);
        sec.solid(x0 + fL.F, yb - fL.R - fL.J, x0 + fL.F - fL.J, yb - fL.R);
    }
    x0 += fL.F;
    sec.solid(x0, y0, x0, yb - (fL.J + fL.R));
    sec.room(x0 + tL, x0 + tL + Re, x0, x0 + tL + Re);
    const int xw = I(tL / 2.0 + x0);
    sec.chain(xw, y0, xw, sec.yM);
    sec.solid(xw, yb + g, xw, I(yb + g + 200.0));
    sec.span(spans[nextSpan++]);
    if (marked == 1) sec.width(tL / 2.0 + x0 + Sp1, Sp1, true, true);
    x0 += tL + Re;

    // Block B: the first central room.
    if (n >= 3) {
        const int x = x0;
        sec.room(x + tp, x + tp + Rc, x, x + tp + Rc);
        const int xp = I(tp / 2.0 + x);
        sec.chain(xp, y0, xp, sec.yM);
        sec.span(spans[nextSpan++]);
        if (marked == 1) sec.width(tp / 2.0 + x, Spc, false, false);
        if (marked == 2) sec.width(tp / 2.0 + x + Spc, Spc, true, true);
        x0 = x + tp + Rc;
    }
    // Block C: the second central room and the cut after the third partition.
    if (n >= 4) {
        const int x = x0;
        sec.room(x + tp, x + tp + Rc, x, x + tp + Rc + tp);
        const int xp = I(tp / 2.0 + x);
        sec.chain(xp, y0, xp, sec.yM);
        sec.span(spans[nextSpan++]);
        if (marked == 2) sec.width(tp / 2.0 + x, Spc, false, false);
        x0 = x + tp + Rc;
        const int xq = I(tp / 2.0 + x0);
        sec.chain(xq, y0, xq, sec.yM);
        file.Write_ZuL(x0 + tp, I(y0 - 50.0), x0 + tp, I(yb + 50.0), data::kZuStyleAux2);
    }
    // Block D: the last end room.
    if (n == 2 || n == 3) {
        const int x = x0;
        sec.room(x + tp, x + tp + Re, x, x + tp + Re);
        const int xp = I(tp / 2.0 + x);
        sec.chain(xp, y0, xp, sec.yM);
        sec.span(spans[nextSpan++]);
        if (marked == 1 && n == 2) sec.width(tp / 2.0 + x, Sp2, false, false);
        x0 = x + tp + Re;
    }
    // Block E: the right wall and its footing.
    if (n <= 3) {
        const int x = x0;
        sec.solid(x, y0, x + tR, y0);
        sec.solid(x + tR, y0, x + tR, yb - (fR.J + fR.R));
        const int xc = I(tR / 2.0 + x);
        sec.chain(xc, y0, xc, sec.yM);
        if (fR.F > 0) {
            sec.solid(x + tR, yb - (fR.J + fR.R), x + tR + fR.J, yb - fR.R);
            sec.solid(x + tR + fR.J, yb - fR.R, x + tR + fR.F, yb - fR.T);
            sec.solid(x + tR + fR.F, yb - fR.T, x + tR + fR.F, yb);
        }
    }

    // The combined-load diagram, 600 to the right of the section.
    drawDiagram(d, sec, I(400.0 + Wd + 600), {yA, yB, yC, yD, yE, yF}, kind);
    file.Write_ZuClose();
    // The report refers to the figure only once the figure is complete.
    data::Out_ZuSanshou(report, "$0", "", name);
}

}  // namespace

void Out_ZuSokuhekiGousei(DesignData& d, data::ReportFile& report, int direction, int state,
                          int kind, int /*spare*/) {
    withFigureName(SokuhekiZuName(d, "K側Uti"),
                   [&] { drawCombinedLoad(d, report, direction, state, kind); });
}

}  // namespace zuv::figures
