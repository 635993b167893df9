#include "figures/bottom_slab/slab_sub_drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/number_text.h"
#include "figures/bottom_slab/slab_figure_frame.h"
#include "moments/room_names.h"
#include "platform/vb_number.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;
using data::TeibanKajuuRec;
using namespace data::SunpouIchi;
using slab::add;
using slab::cint;
using slab::sub;

namespace {

// A length in metres as the figures print it.
std::string metres(double v) { return data::Format(v, "0.000"); }

// A horizontal text of `len` characters centred on x = c (every character
// counted half the text size wide).
int16_t centred(double c, int len, int size) { return cint(c - len * size / 4.0); }

// True when two texts across of `size` anchored on one line at x1 and x2
// cover each other or stand less than a blank column (half the text size)
// apart (every character half the text size wide). Lengths written end to
// end read as one number: "0.200" and "1.500" of a wall and its footing at
// the larger text size as "0.2001.500".
bool textsCover(int x1, const std::string& t1, int x2, const std::string& t2, int size) {
    const double blank = size * 0.5;
    return x1 < x2 + data::Len(t2) * size * 0.5 + blank &&
           x2 < x1 + data::Len(t1) * size * 0.5 + blank;
}

// Where a drawing goes: the open figure file, or nowhere when it is only
// measured (the boxes of its texts are all that is wanted).
struct RowTarget {
    FigureFile* file;
    void Write_ZuL(double x1, double y1, double x2, double y2) {
        if (file) file->Write_ZuL(x1, y1, x2, y2);
    }
    void Write_ZuY(double x1, double y1, double x2, double y2, double a, double b, int kind) {
        if (file) file->Write_ZuY(x1, y1, x2, y2, a, b, kind);
    }
    void Write_ZuK(double x, double y, std::string_view sizeText, std::string_view text) {
        if (file) file->Write_ZuK(x, y, sizeText, text);
    }
};

// The key drawing into `fig`; `texts`, when given, receives the box of every
// text written (across: from its anchor half a text size right per column
// and one text size up).
void drawKeyPlan(const DesignData& d, RowTarget fig, int gentenX, int gentenY, double a, double b,
                 int houkou, std::vector<RowTextBox>* texts) {
    const int n = slab::roomCount(d, houkou);
    const int16_t X = zuv::checkedInt16(gentenX);
    const int16_t Y = zuv::checkedInt16(gentenY);
    const bool standard = houkou == data::HoukouKbn::Hyoujun;

    // Section along the direction: rooms, end walls and (standard direction
    // only) the footings.
    const double E = standard ? d.Sunpou(HashiChokkaku) : d.Sunpou(HashiHeiko);
    const double C = standard ? d.Sunpou(NakaChokkaku) : d.Sunpou(NakaHeiko);
    const double T0 = standard ? d.HekiAtsu.Zenpeki : d.HekiAtsu.Sokuheki;
    const double T1 = standard ? d.HekiAtsu.Kouheki : d.HekiAtsu.Sokuheki;
    double haba[2] = {0, 0}, saki[2] = {0, 0}, nekone[2] = {0, 0}, hanchi[2] = {0, 0};
    if (standard) {
        const auto& F = d.FootingData(0);
        for (int j = 0; j <= 1; ++j) {
            haba[j] = F.Haba(j);
            saki[j] = F.SakiTaka(j);
            nekone[j] = F.NekoneTaka(j);
            hanchi[j] = F.Hanchi(j);
        }
    }
    const int kbn = d.FootingData(houkou).Kbn;
    const double L = d.TeibanZenchou(houkou);
    const auto& P = standard ? d.TeibanIchi : d.TeibanIchiTei;
    const auto& names = standard ? d.UmiRikuName : d.TeitouTeikanName;
    const double h = d.Sunpou(Hanchi), Tp = d.Sunpou(Kakuheki), ts = d.Sunpou(Teiban);

    const double k = b * a;
    int16_t W[2], Ht[2], Hr[2], Hh[2];
    for (int j = 0; j <= 1; ++j) {
        W[j] = cint(haba[j] * k);
        Ht[j] = cint(saki[j] * k);
        Hr[j] = cint(nekone[j] * k);
        Hh[j] = cint(hanchi[j] * k);
    }
    const int16_t Lz = cint(L * k);
    const int16_t t0 = cint(T0 * k), t1 = cint(T1 * k);
    const auto Xc = [&](int i) { return P(i) * k; };
    const int16_t Yt = cint(Y - 500 * a);
    const int16_t Yd = cint(Y - 645 * a);
    const int16_t Ye = cint(Y - 650 * a);
    const int16_t g = cint(10 * a);
    const int16_t s = cint(d.KajuuZuMoji * a);
    const std::string textS = data::ZuTextSize(s, s, 0);
    const double head = 25 * a;
    const auto text = [&](int x, int y, int size, const std::string& sizeText,
                          const std::string& t) {
        fig.Write_ZuK(x, y, sizeText, t);
        if (texts) texts->push_back({x, cint(x + data::Get_ByteLen(t) * size / 2.0), y - size, y});
    };

    // 1. Slab outline (zero-length records where a footing is absent); the
    // tops of the walls stay open.
    const int16_t XL = add(X, W[0]);           // outer face of the left end wall
    const int16_t XR = sub(add(X, Lz), W[1]);  // outer face of the right end wall
    const int16_t XE = add(X, Lz);             // right end of the slab
    fig.Write_ZuL(XL, Yt, XL, sub(sub(Y, Hr[0]), Hh[0]));
    fig.Write_ZuL(sub(XL, Hh[0]), sub(Y, Hr[0]), XL, sub(sub(Y, Hr[0]), Hh[0]));
    fig.Write_ZuL(sub(XL, Hh[0]), sub(Y, Hr[0]), X, sub(Y, Ht[0]));
    fig.Write_ZuL(X, Y, X, sub(Y, Ht[0]));
    fig.Write_ZuL(X, Y, XE, Y);
    fig.Write_ZuL(XE, sub(Y, Ht[1]), XE, Y);
    fig.Write_ZuL(XE, sub(Y, Ht[1]), add(XR, Hh[1]), sub(Y, Hr[1]));
    fig.Write_ZuL(XR, sub(sub(Y, Hr[1]), Hh[1]), add(XR, Hh[1]), sub(Y, Hr[1]));
    fig.Write_ZuL(XR, sub(sub(Y, Hr[1]), Hh[1]), XR, Yt);

    // 2. The rooms' inner faces, haunches and slab tops, left to right; the
    // outline of each room's floor is kept for its label.
    struct RoomFloor {
        int16_t xL, yH, xA, yA, xB, xC;
        // The highest point of the floor (slab top and haunches) between x1
        // and x2, taken within the room's inner faces.
        double top(double x1, double x2) const {
            const auto at = [&](double x) {
                x = std::clamp(x, static_cast<double>(xL), static_cast<double>(xC));
                if (x < xA && xA > xL) return yA - (xA - x) * (yA - yH) / double(xA - xL);
                if (x > xB && xC > xB) return yA - (x - xB) * (yA - yH) / double(xC - xB);
                return static_cast<double>(yA);
            };
            return std::min(at(x1), at(x2));
        }
    };
    std::vector<RoomFloor> floors;
    double o = 0;
    for (int r = 1; r <= n; ++r) {
        if (r == 2) o = E + Tp;
        if (r >= 3) o += C + Tp;
        const double w = (r == 1 || r == n) ? E : C;
        const int16_t xL = cint((T0 + haba[0] + o) * k + X);
        const int16_t yH = cint(Y - (ts + h) * k);
        const int16_t xA = cint(xL + h * k);
        const int16_t yA = cint(yH + h * k);
        const int16_t xB = cint(xA + (w - 2 * h) * k);
        const int16_t xC = cint(xB + h * k);
        const int16_t yC = cint(yA - h * k);
        fig.Write_ZuL(xL, Yt, xL, yH);
        fig.Write_ZuL(xA, yA, xL, yH);
        fig.Write_ZuL(xA, yA, xB, yA);
        fig.Write_ZuL(xC, yC, xB, yA);
        fig.Write_ZuL(xC, yC, xC, Yt);
        floors.push_back({xL, yH, xA, yA, xB, xC});
    }

    // 3. Names of the two ends.
    const int16_t yN = cint(Y - 350 * a * 0.5 + 50 * a);
    const std::string textName = data::ZuTextSize(100 * a, 100 * a, 0);
    const int16_t sizeName = cint(100 * a);
    text(cint(X - 100 * a - 300 * a), yN, sizeName, textName, names(0));
    text(cint(XE + 100 * a), yN, sizeName, textName, names(1));

    // The texts of the dimension chain at the two ends: the footing widths,
    // the half thicknesses of the end walls and the spans next to them, each
    // centred on its length over the line. A half thickness is a short
    // length between two longer ones; when its text would cover the text of
    // the footing or of the span beside it (a wall 0.45 thick beside a
    // footing 1.0 wide at 150 units per m: "1.000" over "0.225" by 15), it
    // stands under the line, 1.1 text sizes down, beside the wall's centre
    // line on the room's side, clear of the lines that reach the line from
    // below and of the texts over it.
    const bool footingL = kbn == data::FootingKbn::Ryougawa || kbn == data::FootingKbn::Umigawa;
    const bool footingR = kbn == data::FootingKbn::Ryougawa || kbn == data::FootingKbn::Rikugawa;
    // The lengths printed are the differences of the positions the loads are
    // laid out on, each rounded to the millimetre by the data's rounding
    // method: the chain then adds up to the slab length. Half a wall's
    // thickness formatted on its own can differ by the last millimetre (a
    // wall 0.465 behind a 1.0 footing, rounded half to even: centre line
    // 1.232, half thickness "0.233"). Where there is a footing, its root on
    // the wall's outer face lies between the slab end and the centre line;
    // without one the outer face is the slab end.
    const double faceL = P(n + 3) > P(0) && P(n + 3) < P(1) ? P(n + 3) : P(0);
    const double faceR = P(n + 4) > P(n + 1) && P(n + 4) < P(n + 2) ? P(n + 4) : P(n + 2);
    const std::string tFootL = metres(faceL - P(0)), tFootR = metres(P(n + 2) - faceR);
    const std::string tWallL = metres(P(1) - faceL), tWallR = metres(faceR - P(n + 1));
    const std::string tSpanL = metres(P(2) - P(1)), tSpanR = metres(P(n + 1) - P(n));
    const int16_t xFootL = centred(X + W[0] * 0.5, data::Len(tFootL), s);
    const int16_t xFootR = centred(XE - W[1] * 0.5, data::Len(tFootR), s);
    const int16_t xWallL = centred(XL + t0 * 0.5, data::Len(tWallL), s);
    const int16_t xWallR = centred(XR - t1 * 0.5, data::Len(tWallR), s);
    const int16_t xSpanL = centred(X + Xc(2) - (Xc(2) - Xc(1)) * 0.5, data::Len(tSpanL), s);
    const int16_t xSpanR = centred(X + Xc(n + 1) - (Xc(n + 1) - Xc(n)) * 0.5, data::Len(tSpanR), s);
    const int16_t yUnder = add(Yd, cint(1.1 * s));
    int16_t atWallL[2] = {xWallL, Yd}, atWallR[2] = {xWallR, Yd};
    if ((footingL && textsCover(xFootL, tFootL, xWallL, tWallL, s)) ||
        textsCover(xWallL, tWallL, xSpanL, tSpanL, s)) {
        atWallL[0] = add(cint(XL + t0 * 0.5), g);
        atWallL[1] = yUnder;
    }
    if ((footingR && textsCover(xWallR, tWallR, xFootR, tFootR, s)) ||
        textsCover(xSpanR, tSpanR, xWallR, tWallR, s)) {
        atWallR[0] = cint(XR - t1 * 0.5 - g - data::Len(tWallR) * s * 0.5);
        atWallR[1] = yUnder;
    }

    // 4. Width of the left footing.
    if (footingL) {
        fig.Write_ZuL(X, Ye, X, sub(sub(Y, Ht[0]), g));
        fig.Write_ZuY(X, Yd, XL, Yd, head, head, 2);
        text(xFootL, Yd, s, textS, tFootL);
    }
    // 5. Half thickness of the left end wall.
    fig.Write_ZuL(XL, Ye, XL, cint(Y - 500 * a - g));
    fig.Write_ZuL(XL, Yd, cint(XL + t0 * 0.5), Yd);
    text(atWallL[0], atWallL[1], s, textS, tWallL);
    // 6. Half thickness of the right end wall.
    fig.Write_ZuL(XR, Ye, XR, cint(Y - 500 * a - g));
    fig.Write_ZuL(XR, Yd, cint(XR - t1 * 0.5), Yd);
    text(atWallR[0], atWallR[1], s, textS, tWallR);
    // 7. Width of the right footing.
    if (footingR) {
        fig.Write_ZuL(XE, Ye, XE, sub(sub(Y, Ht[1]), g));
        fig.Write_ZuY(XE, Yd, XR, Yd, head, head, 2);
        text(xFootR, Yd, s, textS, tFootR);
    }

    // 8. Wall centre lines, the centre-to-centre spans and the room labels.
    const int16_t yLabel = cint(Y - 645 * a * 0.5);
    for (int i = 1; i <= n + 1; ++i) {
        const int16_t xi = cint(X + Xc(i));
        fig.Write_ZuL(xi, Ye, xi, cint(Y - 50 * a));
        if (i > n) break;
        const double m = X + Xc(i + 1) - (Xc(i + 1) - Xc(i)) * 0.5;
        fig.Write_ZuY(xi, Yd, cint(X + Xc(i + 1)), Yd, head, head, 2);
        const std::string span = metres(P(i + 1) - P(i));
        text(centred(m, data::Len(span), s), Yd, s, textS, span);
        // The label stands at a fixed height over the slab's underside; the
        // slab is drawn to the scale, so in a short section (one room: about
        // 430 units per m) the slab top of a 0.8 m slab rose to y 658 and ran
        // through the label (628 to 678). A label that the floor would cross,
        // or pass less than g under, then stands g over it, no higher than g
        // under the dimension line. A slab drawn higher than the label and
        // g over it (a section shorter still) keeps the label in its body.
        const std::string label = moments::roomMark(i, houkou) + "室";
        const int16_t xLabel = centred(m, data::Len(label), s);
        const double floorTop = floors[static_cast<std::size_t>(i - 1)].top(
            xLabel, xLabel + data::Get_ByteLen(label) * s / 2.0);
        int16_t y = yLabel;
        if (floorTop < yLabel + g && floorTop > yLabel - s - g)
            y = std::max(cint(std::floor(floorTop) - g), add(add(Yd, g), s));
        text(xLabel, y, s, textS, label);
    }
}

}  // namespace

void Out_ZuKasituDanmen(const DesignData& d, FigureFile& fig, int gentenX, int gentenY, double a,
                        double b, int houkou) {
    drawKeyPlan(d, RowTarget{&fig}, gentenX, gentenY, a, b, houkou, nullptr);
}

std::vector<RowTextBox> KasituDanmenTextBoxes(const DesignData& d, int gentenX, int gentenY,
                                              double a, double b, int houkou) {
    std::vector<RowTextBox> boxes;
    drawKeyPlan(d, RowTarget{nullptr}, gentenX, gentenY, a, b, houkou, &boxes);
    return boxes;
}

namespace {

// `rowValues`: the boxes of the row's value texts, measured before (empty
// when the row is being measured); `valuesOut` receives those of this pass.
void drawLoadRow(const DesignData& d, RowTarget fig, const KajuuBunpuWaku& waku,
                 const TeibanKajuuRec& kajuu, const RowCaptions& captions, PointLabels labels,
                 std::vector<RowTextBox>* written, const std::vector<RowTextBox>& rowValues,
                 std::vector<RowTextBox>* valuesOut) {
    const int houkou = waku.houkou;
    const double f = waku.bairitsu;         // magnification
    const double s = waku.shukushaku;       // units per m
    const double z = waku.kajuuShukushaku;  // units per kN/m2
    const int gentenX = waku.gentenX, kijunY = waku.kijunY;
    const int n = slab::roomCount(d, houkou);
    const int16_t X = zuv::checkedInt16(gentenX);
    const int16_t KY = zuv::checkedInt16(kijunY);
    const int16_t L = cint(d.TeibanZenchou(houkou) * s * f);
    const int16_t ts = cint(d.KajuuZuMoji * f);
    const int16_t g = cint(10 * f);
    const int16_t amin = cint(31.25 * f);
    const double h = std::round(25 * f);
    const bool seaFooting = d.FootingData(houkou).Haba(0) > 0.0001;
    const bool landFooting = d.FootingData(houkou).Haba(1) > 0.0001;
    const bool showLabels = labels == PointLabels::Shown;
    const std::string& mask = d.KajuuFormat;
    const std::string textV = data::ZuTextSize(ts, ts, 90);
    const std::string textH = data::ZuTextSize(ts, ts, 0);

    const auto px = [&](double x) { return cint(x * s * f + X); };
    const auto pxr = [&](double x) { return cint(x * s * f + X + ts); };
    const auto py = [&](double v) { return cint(v * z * f + KY); };
    const auto lenOf = [](double v) { return data::Len(data::Format(v, "0.000")); };
    const double extentMin = std::fabs(kajuu.MinChi) * z * f;
    const int16_t yS = cint(KY - (10 * ts) / 2.0 - extentMin);

    // The ordinate of load v at position x: an arrow from the outline to the
    // base line, a plain line when it is too short for an arrow head.
    const auto ordinate = [&](double x, double v) {
        const int16_t xx = px(x), ye = py(v);
        if (std::abs(sub(ye, KY)) > amin)
            fig.Write_ZuY(xx, ye, xx, KY, h, h, 1);
        else
            fig.Write_ZuL(xx, ye, xx, KY);
    };
    enum class Place { Standard, Beyond, Above };
    // The values written upright so far, each as the box it takes: one text
    // size left of its anchor, running up from it.
    using Box = RowTextBox;
    std::vector<Box> values;
    // The captions right of the row, from their first written character (a
    // leading blank covers nothing) to their end.
    const int16_t c = cint(70 * f);
    const int16_t xCap = cint(add(X, L) + 100 * f);
    std::vector<Box> captionBoxes;
    {
        const std::string_view lines[4] = {captions.t1, captions.t2, captions.t3, captions.t4};
        for (int k = 0; k < 4; ++k) {
            const std::string_view t = lines[k];
            const std::size_t lead = t.find_first_not_of(' ');
            if (lead == std::string_view::npos) continue;
            const int y = KY + (k - 1) * c;
            captionBoxes.push_back({cint(xCap + lead * c / 2.0),
                                    cint(xCap + data::Get_ByteLen(t) * c / 2.0), y - c, y});
        }
    }
    const auto keep = [&](const Box& b) {
        if (written) written->push_back(b);
    };
    // The marks of the break's dimension chain rise from the base line on
    // the side away from the break's ordinate, where the values of loads of
    // the break's sign stand with their feet at their ordinates. A value
    // whose foot stands on a mark (the break's own, the ends of the broken
    // segment) had the mark running along its whole length, over its
    // decimal point ("-280.00" read as "-28000"): it stands g left of the
    // mark instead.
    std::vector<int16_t> chainMarks;
    bool chainUp = false;
    if (kajuu.TenSuu >= 0 && kajuu.TenSuu <= n + 1) {
        const auto& B = kajuu.Ten(kajuu.TenSuu);
        const double ore = B.TotsuKyori;
        chainUp = B.Chi(2) >= 0;
        if (std::fabs(ore) < 0.00001)
            chainMarks = {px(B.X(0)), px(B.X(2)), px(B.X(1))};
        else if (ore > 0)
            chainMarks = {px(B.X(0)), px(B.X(2)), px(B.X(2) + ore)};
        else
            chainMarks = {px(B.X(2) + ore), px(B.X(2)), px(B.X(1))};
    }
    // Writes the value and returns the anchor it was written at.
    const auto valueText = [&](int16_t xt, double v, Place place) -> int16_t {
        const bool besideMarks = place == Place::Standard && (v >= 0) == chainUp;
        if (besideMarks && std::find(chainMarks.begin(), chainMarks.end(), xt) != chainMarks.end())
            xt = sub(xt, g);
        double yt = 0;
        switch (place) {
            case Place::Standard: yt = v >= 0 ? KY - g : KY + lenOf(v) * ts / 2.0 + g; break;
            case Place::Beyond: yt = KY + std::fabs(v) * z * f + lenOf(v) * ts / 2.0 + g; break;
            case Place::Above: yt = KY - std::fabs(v) * z * f - g; break;
        }
        const std::string text = data::Format(v, mask);
        const int16_t y = cint(yt);
        // Two points closer than a text size (a break point 0.125 m from a
        // wall) would have their values written over each other: the later
        // one moves right until it stands clear, beside the one before.
        const Box at{xt - ts, xt, cint(y - data::Len(text) * ts / 2.0), y};
        // A value moved so, or standing one text size right of its
        // ordinate with a mark of the chain less than that beside it (a
        // break 0.125 m from a wall), passes the marks too: a mark through a
        // value covers its digits, so such a value stands past the mark,
        // starting at it when moved right, ending g before it when moved
        // left.
        const auto slide = [&](bool toRight) {
            Box b = at;
            for (bool moved = true; moved;) {
                moved = false;
                for (const Box& o : values)
                    if (b.covers(o)) {
                        const int by = toRight ? o.right - b.left : o.left - b.right;
                        b.left += by;
                        b.right += by;
                        moved = true;
                    }
                if (!besideMarks) continue;
                for (const int16_t m : chainMarks)
                    if (b.left < m && m <= b.right) {
                        const int by = toRight ? m - b.left : m - g - b.right;
                        b.left += by;
                        b.right += by;
                        moved = true;
                    }
            }
            return b;
        };
        Box b = slide(true);
        // The captions stand 100 right of the row's end, the end value one
        // text size right of its ordinate: a second value at the end (the
        // load of a converted footing before its conversion, on the same
        // side of the base line) moved right beside it reached into the
        // captions at the larger text size ("-30.08" 20 into "静穏時"). A
        // value that would cover a caption so stands left of the value
        // beside it instead, left of the ordinate.
        if (b.left != at.left)
            for (const Box& cap : captionBoxes)
                if (b.covers(cap)) {
                    b = slide(false);
                    break;
                }
        values.push_back(b);
        keep(b);
        const int16_t xWritten = zuv::checkedInt16(b.right);
        fig.Write_ZuK(xWritten, y, textV, text);
        return xWritten;
    };
    // A label runs up from its anchor, half a text size per column (a
    // full-width character such as the Δ of ΔR takes two).
    const auto labelBox = [&](int16_t xt, int16_t yt, const std::string& text) {
        return Box{xt - ts, xt, cint(yt - data::Get_ByteLen(text) * ts / 2.0), yt};
    };
    std::vector<Box> labelBoxes;
    // The label of a point stands at the point's anchor `xt`, on the label
    // line `yAt(x)` of its anchor x. A value moved beside the value of a
    // point less than a text size away (the end of a room and the start
    // and end of the end wall's half thickness) leaves its label at the
    // anchor, where it would cover the label of that point: the formulas
    // of the design load were written over each other. Such a label stands
    // with its value, at `xv`; every other label keeps its anchor.
    const auto label = [&](int16_t xt, int16_t xv, const auto& yAt, const std::string& text) {
        if (!showLabels) return;
        int16_t x = xt;
        int16_t y = yAt(x);
        if (xv != xt)
            for (const Box& o : labelBoxes)
                if (labelBox(x, y, text).covers(o)) {
                    x = xv;
                    y = yAt(x);
                    break;
                }
        fig.Write_ZuK(x, y, textV, text);
        labelBoxes.push_back(labelBox(x, y, text));
        keep(labelBoxes.back());
    };
    // Label height of a value at the converted segment: 13 text sizes below
    // its outline, where the value stands beyond the outline too. The room
    // between them takes a label of about 17 columns; a longer one
    // ("1.1D\D0+1.2ΔR+1.2U", 19 columns) would run up into the value, and
    // moves down until it stands half a text size under it.
    const auto yConverted = [&](double v, int16_t xt, const std::string& text) {
        const int16_t yt = cint(KY + std::fabs(v) * z * f + (10 * ts) / 2.0 + (16 * ts) / 2.0);
        if (!showLabels) return yt;
        const int length = cint(data::Get_ByteLen(text) * ts / 2.0);
        Box b{xt - ts, xt, yt - length, yt};
        for (bool moved = true; moved;) {
            moved = false;
            for (const Box& o : values)
                if (b.covers(o)) {
                    const int by = o.bottom + cint(ts / 2.0) - b.top;
                    b.top += by;
                    b.bottom += by;
                    moved = true;
                }
        }
        return zuv::checkedInt16(b.bottom);
    };

    // 1. Captions and 2. the base line.
    const std::string textC = data::ZuTextSize(c, c, 0);
    fig.Write_ZuK(xCap, sub(KY, c), textC, captions.t1);
    fig.Write_ZuK(xCap, KY, textC, captions.t2);
    fig.Write_ZuK(xCap, add(KY, c), textC, captions.t3);
    fig.Write_ZuK(xCap, add(KY, add(c, c)), textC, captions.t4);
    fig.Write_ZuL(X, KY, add(X, L), KY);

    // 3. The segments. The neighbours P (i - 1) and N (i + 1) are read only
    // where a rule needs them: segment 0 has no left neighbour and segment
    // n + 1 no right one.
    const int totsu = kajuu.TotsuIdx;
    for (int i = 0; i <= n + 1; ++i) {
        const auto& T = kajuu.Ten(i);
        const auto prev = [&]() -> const data::KajuuTenRec& { return kajuu.Ten(i - 1); };
        const auto next = [&]() -> const data::KajuuTenRec& { return kajuu.Ten(i + 1); };
        const bool right = i == 1 || (i == n + 1 && landFooting);
        const auto baseX = [&]() { return right ? pxr(T.X(0)) : px(T.X(0)); };

        // 3.1 Start of the segment.
        if (std::fabs(T.Chi(0)) > 0.0001) {
            ordinate(T.X(0), T.Chi(0));
            const double v = T.Chi(0);
            bool written = true;
            int16_t xt = 0;
            if (i == 0) {
                xt = baseX();
            } else if (i == totsu) {
                xt = (v > 0 && std::fabs(v - prev().Chi(1)) > 0.0001) ? pxr(T.X(0)) : baseX();
            } else if (i == totsu + 1) {
                if ((v > 0 && std::fabs(v - prev().Chi(1)) > 0.0001) ||
                    (v < 0 && std::fabs(v - prev().Moto(1)) > 0.0001))
                    xt = pxr(T.X(0));
                else if ((i == 1 && seaFooting) || (i == n + 1 && landFooting))
                    xt = baseX();
                else if (v < 0)
                    // The downward shape of the converted span ends on this
                    // value and leaves its end text to this start (3.5), so
                    // the start writes it: otherwise the ordinate at the wall
                    // stood without its value, and without its formula in
                    // the design-load row.
                    xt = pxr(T.X(0));
                else
                    written = false;
            } else {
                xt = std::fabs(v - prev().Chi(1)) > 0.0001 ? pxr(T.X(0)) : baseX();
            }
            if (written) {
                const int16_t xv = valueText(xt, v, i == totsu ? Place::Beyond : Place::Standard);
                label(
                    xt, xv,
                    [&](int16_t x) { return i == totsu ? yConverted(v, x, T.Mei1(0)) : yS; },
                    T.Mei1(0));
            }
        }

        // 3.2 Outline, with the break point and 3.3 its dimension chain.
        if (i != kajuu.TenSuu) {
            fig.Write_ZuL(px(T.X(0)), py(T.Chi(0)), px(T.X(1)), py(T.Chi(1)));
        } else {
            if (std::fabs(T.Chi(2)) > 0.0001) {
                ordinate(T.X(2), T.Chi(2));
                valueText(px(T.X(2)), T.Chi(2), Place::Standard);
            }
            fig.Write_ZuL(px(T.X(0)), py(T.Chi(0)), px(T.X(2)), py(T.Chi(2)));
            fig.Write_ZuL(px(T.X(2)), py(T.Chi(2)), px(T.X(1)), py(T.Chi(1)));

            // The chain lies on the side of the base line away from the
            // break-point ordinate.
            const bool up = T.Chi(2) >= 0;
            const double e = up ? 0.0 : static_cast<double>(ts);
            // One dimension of the chain: from A to B, its length printed
            // centred on it (the centring counts `len` characters).
            struct Dimension {
                double A, B;
                std::string text;
                int16_t x;
            };
            const auto dimension = [&](double A, double B, double length, int len) {
                const double m = (A + (B - A) / 2) * s * f + X;
                return Dimension{A, B, data::Format(length, "0.000"), cint(m - len * ts / 4.0)};
            };
            const double x0 = T.X(0), x1 = T.X(1), x2 = T.X(2), ore = T.TotsuKyori;
            double marks[3];
            Dimension first, second;
            if (std::fabs(ore) < 0.00001) {
                marks[0] = x0, marks[1] = x2, marks[2] = x1;
                first = dimension(x0, x2, x2 - x0, lenOf(x2 - x0));
                second = dimension(x2, x1, x1 - x2, lenOf(x1 - x2));
            } else if (ore > 0) {
                marks[0] = x0, marks[1] = x2, marks[2] = x2 + ore;
                first = dimension(x0, x2, x2 - x0, lenOf(x2 - x0));
                second = dimension(x2, x2 + ore, std::fabs(ore), lenOf(ore));
            } else {
                marks[0] = x2 + ore, marks[1] = x2, marks[2] = x1;
                first = dimension(x2 + ore, x2, std::fabs(ore), lenOf(ore));
                second = dimension(x2, x1, x1 - x2, lenOf(x1 - x2));
            }
            // Two short lengths side by side (a break 0.45 m into a footing
            // 1.0 m wide, 66 and 80 units at 146 units per m) have texts
            // longer than themselves, centred so that they run into each
            // other. Then each stands on its own side of the break's mark,
            // g clear of it; texts that kept clear stay centred.
            if (textsCover(first.x, first.text, second.x, second.text, ts)) {
                const int16_t mid = px(x2);
                const int16_t leftOfMark = cint(mid - g - data::Len(first.text) * ts * 0.5);
                first.x = std::min(first.x, leftOfMark);
                second.x = std::max(second.x, add(mid, g));
            }
            // The dimension line stands 4.5 text sizes off the base line,
            // beyond the values of up to eight characters. A longer value on
            // that side under the chain ("-1300.00", placed as "-1300.000")
            // would reach through the line into the texts: then the line and
            // its texts stand g beyond the farthest such value.
            double dd = (up ? -4.5 : 4.5) * ts * f;
            const auto endOf = [&](const Dimension& dim) {
                return dim.x + data::Len(dim.text) * ts / 2.0;
            };
            const double left = std::min({double(px(marks[0])), double(first.x), double(second.x)});
            const double right = std::max({double(px(marks[2])), endOf(first), endOf(second)});
            for (const Box& o : rowValues) {
                if (!(o.left < right && left < o.right)) continue;
                if (!up && o.bottom > KY + dd) dd = o.bottom + g - KY;
                if (up && o.top < KY + dd) dd = o.top - g - KY;
            }
            const int16_t yd = cint(KY + dd);
            for (double p : marks) fig.Write_ZuL(px(p), KY, px(p), yd);
            for (const Dimension& dim : {first, second}) {
                fig.Write_ZuY(px(dim.A), yd, px(dim.B), yd, h, h, 2);
                const int16_t yt = cint(KY + dd + e);
                fig.Write_ZuK(dim.x, yt, textH, dim.text);
                keep({dim.x, cint(endOf(dim)), yt - ts, yt});
            }
        }

        // 3.4 End of the segment.
        if (i < n + 1) {
            const auto& N = next();
            const bool continued = std::fabs(T.Chi(1) - N.Chi(0)) <= 0.0001 &&
                                   std::fabs(T.X(1) - N.X(0)) <= 0.0001 && i != totsu;
            if (!continued && std::fabs(T.Chi(1)) > 0.0001) {
                ordinate(T.X(1), T.Chi(1));
                const int16_t xt = px(T.X(1));
                const int16_t xv =
                    valueText(xt, T.Chi(1), i == totsu ? Place::Beyond : Place::Standard);
                label(
                    xt, xv,
                    [&](int16_t x) {
                        return i == totsu ? yConverted(T.Chi(1), x, T.Mei1(1))
                                          : cint(KY - (10 * ts) / 2.0 - extentMin + g);
                    },
                    T.Mei1(1));
            }
        } else if (std::fabs(T.Chi(1)) > 0.0001) {
            ordinate(T.X(1), T.Chi(1));
            const int16_t xv = valueText(pxr(T.X(1)), T.Chi(1), Place::Standard);
            label(
                pxr(T.X(1)), xv, [&](int16_t) { return yS; }, T.Mei1(1));
        }

        // 3.5 Shape before conversion of the converted segment.
        if (i == totsu) {
            const double m1 = T.Moto(0), m2 = T.Moto(1);
            if (std::fabs(m1) > 0.0001 &&
                (i == 0 || !(std::fabs(prev().Chi(1) - m1) <= 0.0001 &&
                             std::fabs(prev().X(1) - T.X(0)) <= 0.0001))) {
                ordinate(T.X(0), m1);
                const int16_t xt = i == 0 ? px(T.X(0)) : pxr(T.X(0));
                const int16_t xv = valueText(xt, m1, Place::Above);
                label(
                    xt, xv, [&](int16_t) { return yS; }, T.Mei2(0));
            }
            fig.Write_ZuL(px(T.X(0)), py(m1), px(T.X(1)), py(m2));
            bool endWritten = std::fabs(m2) > 0.0001;
            if (i < n + 1) {
                const bool footingEnd = (i == 0 && seaFooting) || (i == n && landFooting);
                if (std::fabs(m2 - next().Chi(0)) <= 0.0001 && !footingEnd) endWritten = false;
            }
            if (endWritten) {
                ordinate(T.X(1), m2);
                const int16_t xt = i < n + 1 ? px(T.X(1)) : pxr(T.X(1));
                const int16_t xv = valueText(xt, m2, m2 <= 0 ? Place::Above : Place::Beyond);
                label(
                    xt, xv, [&](int16_t) { return yS; }, T.Mei2(1));
            }
        }
    }
    if (valuesOut) *valuesOut = std::move(values);
}

// The value texts of a row with a break point, which its dimension chain
// keeps clear of; none is needed for a row without one.
std::vector<RowTextBox> valuesForTheChain(const DesignData& d, const KajuuBunpuWaku& waku,
                                          const TeibanKajuuRec& kajuu, const RowCaptions& captions,
                                          PointLabels labels) {
    std::vector<RowTextBox> values;
    if (kajuu.TenSuu >= 0)
        drawLoadRow(d, RowTarget{nullptr}, waku, kajuu, captions, labels, nullptr, {}, &values);
    return values;
}

}  // namespace

void Out_ZuKajuuBunpu(const DesignData& d, FigureFile& fig, const KajuuBunpuWaku& waku,
                      const TeibanKajuuRec& kajuu, const RowCaptions& captions, PointLabels labels,
                      std::vector<RowTextBox>* written) {
    drawLoadRow(d, RowTarget{&fig}, waku, kajuu, captions, labels, written,
                valuesForTheChain(d, waku, kajuu, captions, labels), nullptr);
}

}  // namespace zuv::figures
