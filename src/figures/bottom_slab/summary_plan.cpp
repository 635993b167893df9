#include "figures/bottom_slab/summary_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "data/figure_file.h"
#include "data/not_computed.h"
#include "data/number_text.h"
#include "figures/text_placement.h"
#include "moments/moment_check_file.h"
#include "moments/room_names.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;
using data::ReportFile;
using zuv::CInt;
using namespace data::codes;

std::string Get_BanName(int letter, int n, int m, int flag) {
    static constexpr std::array<const char*, 9> kLetters = {"A", "B", "C", "D", "E",
                                                            "F", "G", "H", ""};
    if (letter < 0 || letter > 8)
        throw zuv::RuntimeError(zuv::ErrorKind::SubscriptOutOfRange,
                                "室番号図: 文字の番号 " + std::to_string(letter) + " は範囲外です");
    const int number = flag != 0 ? n + 1 : m - n;
    return std::string(kLetters[static_cast<std::size_t>(letter)]) + "-" + std::to_string(number);
}

ZuTen Cal_MojiIchi(ZuTen p, int s, std::string_view text, bool vertical, MojiIchiKbn mode) {
    const double L = data::Get_ByteLen(text);
    const double h = s / 2.0;
    switch (mode) {
        case MojiIchiKbn::Chuushin:
            if (!vertical) return {CInt(p.x - h * (L / 2.0)), CInt(p.y + h)};
            return {CInt(p.x + h), CInt(p.y + h * (L / 2.0))};
        case MojiIchiKbn::Owari:
            if (!vertical) return {CInt(p.x - h * L), p.y};
            return {p.x, CInt(p.y + h * L)};
        case MojiIchiKbn::SenChuushin: break;
    }
    if (!vertical) return {CInt(p.x - h * (L / 2.0)), p.y};
    return {p.x, CInt(p.y + h * (L / 2.0))};
}

namespace {

// CInt of a whole number beyond 16 bits: its overflow error.
[[gnu::noinline, gnu::cold]] int16_t wholeCoordFar(long long v) {
    return CInt(static_cast<double>(v));
}

// A whole number as a coordinate: CInt of it, without the trip through a
// double for the whole numbers that fit (out of range is CInt's own error).
inline int16_t wholeCoord(long long v) {
    if (v >= -32768 && v <= 32767) return static_cast<int16_t>(v);
    return wholeCoordFar(v);
}

// The turn by an angle that is no quarter turn.
[[gnu::noinline]] ZuTen turnedByAngle(double dx, double dy, int c, int d, double phi) {
    const double r = std::sqrt(dx * dx + dy * dy);
    const double psi = std::atan2(dy, dx) + phi * 3.14159265358979 / 180.0;
    return {CInt(r * std::cos(psi) + c), CInt(r * std::sin(psi) + d)};
}

// Cal_Kaiten, inline for the thousands of points of a plan.
inline ZuTen turned(ZuTen p, int a, int b, int c, int d, double phi) {
    const long long dx = static_cast<long long>(p.x) - a;
    const long long dy = static_cast<long long>(p.y) - b;
    // A quarter turn of whole numbers gives whole numbers: the formula
    // lands within far less than 1e-6 of them (r < 1e5, the angle off by
    // about 1e-15), so its rounding is the exact turn, taken here directly
    // in whole numbers (the sums are exact in doubles as well).
    if (phi == 0.0) return {wholeCoord(dx + c), wholeCoord(dy + d)};
    if (phi == 90.0) return {wholeCoord(-dy + c), wholeCoord(dx + d)};
    if (phi == -90.0) return {wholeCoord(dy + c), wholeCoord(-dx + d)};
    return turnedByAngle(static_cast<double>(dx), static_cast<double>(dy), c, d, phi);
}

}  // namespace

ZuTen Cal_Kaiten(ZuTen p, int a, int b, int c, int d, double phi) {
    return turned(p, a, b, c, d, phi);
}

int Chk_Kisuu(int i, int j, int layer) {
    const int p = layer <= 2 ? i : j;
    const int q = layer <= 2 ? j : i;
    const int m = p % 4;
    return (q % 2 == 1 && (m == 0 || m == 2 || m == 3)) ? 1 : 0;
}

namespace {

constexpr std::optional<MojiIchiKbn> kNoMode = std::nullopt;  // the text starts at the point

// What a plan of kind `kbn` (TeibanAllKbn) shows: the design moments, the
// member check or the chosen bars; and whether it is a plan of the
// normal-perpendicular check alone (one room across: its rooms along the
// face line are alike) or of the normal-parallel check alone (one room
// along it).
bool showsMoments(int kbn) {
    return kbn == TeibanAllKbn::MomentHyoujun || kbn == TeibanAllKbn::MomentTeitou;
}
bool showsCheck(int kbn) {
    return kbn == TeibanAllKbn::SyousaHyoujun || kbn == TeibanAllKbn::SyousaTeitou;
}
bool showsBars(int kbn) {
    return kbn == TeibanAllKbn::HaikinHyoujun || kbn == TeibanAllKbn::HaikinTeitou ||
           kbn == TeibanAllKbn::HaikinGousei;
}
bool standardCheckAlone(int kbn) {
    return kbn == TeibanAllKbn::MomentHyoujun || kbn == TeibanAllKbn::SyousaHyoujun;
}
bool headCheckAlone(int kbn) {
    return kbn == TeibanAllKbn::MomentTeitou || kbn == TeibanAllKbn::SyousaTeitou;
}

// The box a text takes on the plan before the page is turned (y downward).
using PlanBox = TextBoxOf<double>;

// The governing span of the rooms of a check (the second span of room 1):
// along the face line (direction 0) of the end and central room, across it
// (direction 1) of the three room spans.
double governingSpan(const DesignData& d, int direction) {
    return moments::Get_HekiSpan(d, 1, direction).ly;
}

// One plan being drawn: layout, page rotation and the drawing primitives
// that turn every point before writing it.
class Plan {
  public:
    Plan(FigureFile& fig, double R, int X0, int Y0) : fig_(fig), R_(R), X0_(X0), Y0_(Y0) {}

    void line(int x1, int y1, int x2, int y2, int pen) {
        const data::ZuPoint a = turn(x1, y1);
        const data::ZuPoint b = turn(x2, y2);
        fig_.Write_ZuL(a, b, pen == 3 ? " 0 3" : " 0 1");
    }
    void arrow(int x1, int y1, int x2, int y2, int kind) {
        const data::ZuPoint a = turn(x1, y1);
        const data::ZuPoint b = turn(x2, y2);
        fig_.Write_ZuY(a, b, 25, 25, kind);
    }
    // A text of size s anchored at (x, y), moved by `mode` (kNoMode: starts
    // there) and turned; returns the moved anchor before the turn.
    std::pair<int16_t, int16_t> text(int x, int y, int s, const std::string& t, bool vertical,
                                     std::optional<MojiIchiKbn> mode) {
        ZuTen p{wholeCoord(x), wholeCoord(y)};
        if (mode) p = Cal_MojiIchi(p, s, t, vertical, *mode);
        const ZuTen q = turned(p, 0, 0, X0_, Y0_, R_);
        fig_.Write_ZuK({q.x, q.y}, sizeText(s, vertical), t);
        return {p.x, p.y};
    }

  private:
    // A point of the plan as it stands on the page.
    data::ZuPoint turn(int x, int y) const {
        const ZuTen q = turned({wholeCoord(x), wholeCoord(y)}, 0, 0, X0_, Y0_, R_);
        return {q.x, q.y};
    }
    // The size and angle of a text; a plan writes thousands of texts in a
    // few sizes, so the last one of each direction is kept.
    const std::string& sizeText(int s, bool vertical) {
        SizeText& kept = sizeTexts_[vertical ? 1 : 0];
        if (kept.size != s || kept.text.empty()) {
            kept.size = s;
            kept.text = data::ZuTextSizePlan(s, s, vertical ? 90 - R_ : -R_);
        }
        return kept.text;
    }
    struct SizeText {
        int size = 0;
        std::string text;
    };
    FigureFile& fig_;
    double R_;
    int X0_, Y0_;
    std::array<SizeText, 2> sizeTexts_;
};

std::string momentLineLabel(int i) {
    switch (i % 4) {
        case 0: return "Ⅲ";
        case 2: return "Ⅰ";
        default: return "Ⅱ";
    }
}

std::string pointLabel(int i, int last, bool reversed) {
    if (i == 0) return reversed ? "5" : "1";
    if (i == last) return reversed ? "1" : "5";
    static constexpr std::array<const char*, 4> kPlain = {"1/5", "2", "3", "4"};
    static constexpr std::array<const char*, 4> kReversed = {"5/1", "4", "3", "2"};
    return (reversed ? kReversed : kPlain)[static_cast<std::size_t>(i % 4)];
}

// Axis labels: moment lines, points (plain or reversed) or empty texts.
enum class AxisKind { MomentLines, Points, PointsReversed, Empty };

std::vector<std::string> axisLabels(AxisKind kind, int rooms) {
    const int last = 4 * rooms;
    std::vector<std::string> out(static_cast<std::size_t>(last + 1));
    for (int i = 0; i <= last; ++i) {
        auto& t = out[static_cast<std::size_t>(i)];
        switch (kind) {
            case AxisKind::MomentLines: t = momentLineLabel(i); break;
            case AxisKind::Points: t = pointLabel(i, last, false); break;
            case AxisKind::PointsReversed: t = pointLabel(i, last, true); break;
            case AxisKind::Empty: break;
        }
    }
    return out;
}

// The state label of a panel: " " and the short name before the first ":";
// a name without ":" is shown whole.
std::string stateLabel(const std::string& s) {
    if (s.empty()) return {};
    const auto colon = s.find(':');
    return " " + (colon == std::string::npos ? s : s.substr(0, colon));
}

// The index plan of all rooms beside the plan (to its right when the page
// is upright, else below it) with the side names and direction arrows, and
// the legend of the member-check plans.
void drawIndexPlan(const DesignData& d, Plan& plan, int kbn, int shitsu1, int shitsu2, int zuMuki,
                   int XR, int YB, int ya, int u, const PlanBox& titleBox) {
    const bool patternA = d.TeitouPattern == TeitouPatternKbn::A;
    const int KX0 = zuMuki == 1 ? XR + 700 : 500;
    int KYT = zuMuki == 1 ? YB - 160 * shitsu2 : ya + 200;
    // Under a turned plan the landward name of the index plan, 75 over it,
    // stands 25 under the seaward name of the plan (ya + 100), both centred
    // both ways, 50 high: where the two centres come closer than half their
    // widths (seven rooms along the face line and six across: "港内側" 10
    // into "港外側") the index plan stands that 25 lower.
    if (zuMuki == 0) {
        const double planCentre = CInt((XR + 500) / 2.0), indexCentre = 500 + 100.0 * shitsu1;
        const double halves =
            (data::Get_ByteLen(d.UmiRikuName(0)) + data::Get_ByteLen(d.UmiRikuName(1))) * 12.5;
        const int under = (ya + 100 + 25) - (KYT - 75 - 25);
        if (std::fabs(planCentre - indexCentre) < halves && under > 0) KYT += under;
    }
    const int KYB = zuMuki == 1 ? YB : KYT + 160 * shitsu2;
    const int KX1 = KX0 + 200 * shitsu1;
    for (int j = 0; j < shitsu2; ++j)
        for (int i = 0; i < shitsu1; ++i) {
            const int x0 = KX0 + 200 * i, x1 = x0 + 200;
            const int y0 = KYB - 160 * j, y1 = y0 - 160;
            if (j == 0) plan.line(x0, y0, x1, y0, 1);
            plan.line(x0, y1, x1, y1, 1);
            if (i == 0) plan.line(x0, y0, x0, y1, 1);
            plan.line(x1, y0, x1, y1, 1);
            plan.text(x0 + 100, y0 - 80, 40, Get_BanName(j, i, shitsu1, d.TeitouPattern), false,
                      MojiIchiKbn::Chuushin);
        }
    plan.text(CInt((KX0 + KX1) / 2.0), KYB + 75, 50, d.UmiRikuName(0), false,
              MojiIchiKbn::Chuushin);
    plan.text(CInt((KX0 + KX1) / 2.0), KYT - 75, 50, d.UmiRikuName(1), false,
              MojiIchiKbn::Chuushin);
    if (d.Teitou == TeitouKbn::Teitou) {
        const int ym = CInt((KYT + KYB) / 2.0);
        plan.text(KX0 - 75, ym, 50, d.TeitouTeikanName(patternA ? 1 : 0), true,
                  MojiIchiKbn::Chuushin);
        plan.text(KX1 + 75, ym, 50, d.TeitouTeikanName(patternA ? 0 : 1), true,
                  MojiIchiKbn::Chuushin);
    }

    // Direction arrows.
    plan.arrow(KX1 + 200, KYB + 160, KX1 - 100, KYB + 160, 1);
    plan.text(KX1 + 50, KYB + 120, 40, "法平方向", false, MojiIchiKbn::Chuushin);
    plan.arrow(KX1 + 200, KYB + 160, KX1 + 200, KYB - 80, 1);
    plan.text(KX1 + 160, KYB + 40, 40, "法直方向", true, MojiIchiKbn::Chuushin);

    // Legend of the member-check plans: one check point as a cross.
    if (showsCheck(kbn)) {
        const int LX = zuMuki == 1 ? CInt((KX0 + KX1) / 2.0) : KX1 + 700;
        int LY = zuMuki == 1 ? KYT - 700 : CInt((KYT + KYB) / 2.0);
        // The legend runs from its heading, 3.25u over the centre and u high,
        // to the foot of its cross 2.25u under it; its widest texts take 5.5u
        // either side of LX. Over a short index plan (one room across the
        // face line, a low plan) the centre 700 over it put the heading above
        // the figure's top edge and over the title. Such a legend then
        // stands with its heading's top at the title's lower edge.
        const auto legendBox = [&](int ly) {
            return PlanBox{LX - 5.5 * u, LX + 5.5 * u, CInt(ly - 3.25 * u) - u + 0.0,
                           ly + 2.25 * u};
        };
        if (legendBox(LY).top < 0 || legendBox(LY).covers(titleBox))
            LY = static_cast<int>(titleBox.bottom) + u + static_cast<int>(std::ceil(3.25 * u));
        plan.text(LX, CInt(LY - 3.25 * u), u, "・凡例     ", false, MojiIchiKbn::Owari);
        plan.text(LX, LY, u, "Asn(cm2)", false, MojiIchiKbn::Owari);
        plan.text(LX, CInt(LY - 1.25 * u), u, "M(kN・m)", false, MojiIchiKbn::Owari);
        plan.text(LX, LY + u, u, "径(mm)", false, MojiIchiKbn::Owari);
        plan.text(LX, CInt(LY + 2.25 * u), u, "As(cm2)", false, MojiIchiKbn::Owari);
        plan.text(LX, LY, u, " d(cm)", false, kNoMode);
        plan.text(LX, CInt(LY - 1.25 * u), u, " 検討ケース", false, kNoMode);
        plan.text(LX, LY + u, u, " ピッチ(cm)", false, kNoMode);
        plan.line(CInt(LX - 4.5 * u), LY, CInt(LX + 5.5 * u), LY, 1);
        plan.line(LX, CInt(LY - 2.25 * u), LX, CInt(LY + 2.25 * u), 1);
    }
}

}  // namespace

namespace {

// The layout of one summary plan: rooms along the two axes (A across the
// page, B up it), the cell of a room, the quarter steps of the grid, the
// text unit u and the plan's right, bottom and top edges.
struct AllPlanLayout {
    int kbn, shitsu1, shitsu2, kentouHoukou, sou, joutai;
    int NA, NB, k;  // rooms along A and B, panel set
    int turned, cell, roomA, stepA, stepB, u, XR, YB, YT, zuMuki;
    bool vert;  // panel texts run up the page (layers 1 and 2)
    int px(int a) const { return XR - stepA * a; }
    int py(int b) const { return YB - stepB * b; }
};

AllPlanLayout allPlanLayout(const moments::TeibanAllZu& zu) {
    AllPlanLayout l{};
    l.kbn = zu.kbn;
    l.shitsu1 = zu.shitsu1;
    l.shitsu2 = zu.shitsu2;
    l.kentouHoukou = zu.kentouHoukou;
    l.sou = zu.sou;
    l.joutai = zu.joutai;
    if (l.shitsu1 < 1 || l.shitsu1 > 8 || l.shitsu2 < 1 || l.shitsu2 > 8 || l.kbn < 1 ||
        l.kbn > 7 || l.sou < 1 || l.sou > 4)
        throw zuv::RuntimeError(zuv::ErrorKind::InvalidArgument,
                                "底版総括図: 室数、種別または鉄筋の段が範囲外です");
    // Rooms along the two axes and the panel set.
    static constexpr std::array<int, 8> kSet = {0, 0, 1, 0, 1, 2, 3, 4};
    l.NA = standardCheckAlone(l.kbn) ? 1 : l.shitsu1;
    l.NB = headCheckAlone(l.kbn) ? 1 : l.shitsu2;
    l.k = kSet[static_cast<std::size_t>(l.kbn)];
    // Page layout.
    l.turned = l.NA > l.NB ? 1 : 0;
    const int cand1 =
        l.turned == 0 ? CInt((3600.0 - (200.0 * l.shitsu1 + 600)) / l.NA) : CInt(5500.0 / l.NA);
    const int cand2 =
        l.turned == 0 ? CInt(5500.0 / l.NB) : CInt((3600.0 - (200.0 * l.shitsu2 + 600)) / l.NB);
    l.cell = std::min(std::min(cand1, cand2), 1600);
    l.roomA = CInt(0.8 * l.cell);
    l.stepA = CInt(l.roomA / 4.0);
    l.stepB = CInt(l.cell / 4.0);
    l.vert = l.sou <= 2;
    l.u = l.vert ? CInt(l.stepA / 6.0) : CInt(l.stepB / 6.0);
    l.XR = l.roomA * l.NA + 500;
    l.YB = l.cell * l.NB < 200 * l.shitsu2 ? 160 * l.shitsu2 + 500 : l.cell * l.NB + 500;
    l.YT = l.YB - l.cell * l.NB;
    l.zuMuki = 1 - l.turned;
    return l;
}

// The texts of the panels that reach over the top edge, beyond the
// right-hand edge or beyond the left-hand edge (in plan coordinates), for
// the names and dimension chains placed round the plan.
struct OuterTexts {
    std::vector<PlanBox> overTop, beyondRight, beyondLeft;
};

// Grid: walls and outline with pen 3, the quarter lines with pen 1.
void drawPlanGrid(Plan& plan, const AllPlanLayout& l) {
    for (int b = 0; b < 4 * l.NB; ++b)
        for (int a = 0; a < 4 * l.NA; ++a) {
            if (b == 0) plan.line(l.px(a), l.py(0), l.px(a + 1), l.py(0), 3);
            plan.line(l.px(a), l.py(b + 1), l.px(a + 1), l.py(b + 1), b % 4 == 3 ? 3 : 1);
            if (a == 0) plan.line(l.px(0), l.py(b), l.px(0), l.py(b + 1), 3);
            plan.line(l.px(a + 1), l.py(b), l.px(a + 1), l.py(b + 1), a % 4 == 3 ? 3 : 1);
        }
}

// The texts of every check point: the moment and state, the bars or the
// four rows of a member check.
OuterTexts drawPanelTexts(const DesignData& d, Plan& plan, const AllPlanLayout& l) {
    const std::string momentMask = d.KetaMoment == KetaKbn::Two ? "0.00" : "0.000";
    const int s = l.sou, u = l.u, kbn = l.kbn;
    const bool vert = l.vert;
    OuterTexts outer;
    // The box of a text written at the moved anchor `at`: a turned text runs
    // up from it, a text across runs right of it.
    const auto keepOuter = [&](std::pair<int16_t, int16_t> at, const std::string& t) {
        const PlanBox b = textBox(double(at.first), double(at.second), t, double(u),
                                  vert ? TextRun::Upright : TextRun::Across);
        if (b.top < l.YT) outer.overTop.push_back(b);
        if (b.right > l.XR) outer.beyondRight.push_back(b);
        if (b.left < 500) outer.beyondLeft.push_back(b);
    };
    const bool all = showsBars(kbn) && d.TeibanZenShutsuryoku == TeibanShutsuryokuKbn::Zenten;
    for (int a = 0; a <= 4 * l.NA; ++a)
        for (int b = 0; b <= 4 * l.NB; ++b) {
            if (!all && Chk_Kisuu(a + 1, b + 1, l.sou) != 1) continue;
            const auto& rec = d.TeibanSoukatsu(a + 1, b + 1, l.joutai, l.k);
            const int x = l.px(a), y = l.py(b);
            // Rows of a check point: o = -1 the line before, 0 the base, 1, 2 after.
            auto row = [&](int o, const std::string& left, const std::string* right) {
                const int rx = vert ? x + o * u : x;
                const int ry = vert ? y : y + o * u;
                keepOuter(plan.text(rx, ry, u, left, vert, MojiIchiKbn::Owari), left);
                if (right) keepOuter(plan.text(rx, ry, u, *right, vert, kNoMode), *right);
            };
            const std::string moment = data::Format(rec.SoukatsuMoment(s), momentMask) + " ";
            const std::string state = stateLabel(rec.Txt1(s));
            if (showsMoments(kbn)) {
                row(0, moment, &state);
            } else if (showsBars(kbn)) {
                const std::string pitch = all ? "" : " @" + rec.Txt3(s);
                row(0, rec.Txt2(s) + " ", &pitch);
            } else {
                row(-1, moment, &state);
                const std::string asn =
                    (l.joutai == 1 || l.joutai == 3) ? zuv::generalNumber(rec.Asn(s)) + " " : "- ";
                const std::string depth = " " + zuv::generalNumber(rec.YuukouAtsu(s));
                row(0, asn, &depth);
                const std::string pitch = " @" + rec.Txt3(s);
                row(1, rec.Txt2(s) + " ", &pitch);
                // Bars the bar table lacks, shown: no area to print.
                row(2,
                    (rec.AsMiKeisan(s) ? std::string(data::kNotComputedText)
                                       : zuv::generalNumber(rec.As(s))) +
                        " ",
                    nullptr);
            }
        }
    return outer;
}

// Labels along axis A under the plan and the dimension chain of the rooms
// along it with their spans and names; returns the level of the chain.
int drawAxisA(const DesignData& d, Plan& plan, const AllPlanLayout& l,
              const std::vector<std::string>& labelsA) {
    const int XR = l.XR, YB = l.YB, u = l.u, roomA = l.roomA, kbn = l.kbn;
    for (int i = 0; i <= 4 * l.NA; ++i)
        plan.text(l.px(i), YB + 4 * u + 50, 50, labelsA[static_cast<std::size_t>(i)], false,
                  MojiIchiKbn::SenChuushin);
    const int ya = YB + 4 * u + 225;
    for (int r = 0; r < l.NA; ++r) {
        if (r == 0) plan.line(XR, YB + 4 * u + 75, XR, YB + 4 * u + 275, 1);
        plan.line(XR - roomA * (r + 1), YB + 4 * u + 75, XR - roomA * (r + 1), YB + 4 * u + 275, 1);
        plan.arrow(XR - roomA * r, ya, XR - roomA * (r + 1), ya, 2);
        const double span = standardCheckAlone(kbn)     ? governingSpan(d, 0)
                            : (r == 0 || r == l.NA - 1) ? d.Sunpou(SunpouIchi::SpanHashiHeiko)
                                                        : d.Sunpou(SunpouIchi::SpanNakaHeiko);
        const std::string spanText =
            std::string(l.kentouHoukou == 2 ? "L = " : "Lx = ") + data::Format(span, "0.00");
        const auto at = plan.text(CInt(XR - (2.0 * r + 1) * roomA / 2.0), ya, 50, spanText, false,
                                  MojiIchiKbn::SenChuushin);
        // Room numbers run from the head end of a head caisson of pattern B.
        const int number = d.TeitouPattern != TeitouPatternKbn::A ? l.NA - r : r + 1;
        const std::string room = standardCheckAlone(kbn) && l.shitsu1 >= 2
                                     ? "1～" + std::to_string(l.shitsu1) + "室"
                                     : std::to_string(number) + "室";
        plan.text(at.first, ya - 50, 50, room, false, kNoMode);
    }
    return ya;
}

// Labels beside the plan along axis B, 5u left of its left-hand edge,
// centred both ways (25 either side of their line); a value of layers 3 and
// 4 at a point of that edge ends there, 3.5u for 7 bytes ("D13,13 "), and
// with u under 17 (a cell under 400) ran into them. The column then stands
// further left, as far as the widest such value needs; so does the head or
// trunk name left of it. Returns that shift.
int drawAxisBLabels(Plan& plan, const AllPlanLayout& l, const std::vector<std::string>& labelsB,
                    const OuterTexts& outer) {
    const int u = l.u;
    int labelShift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        const double right = 500 - 5 * u + 25 - labelShift;
        for (int i = 0; i <= 4 * l.NB; ++i) {
            const double y = l.YB - l.stepB * i;
            const double half = data::Get_ByteLen(labelsB[static_cast<std::size_t>(i)]) * 12.5;
            const PlanBox label{right - 50, right, y - half, y + half};
            for (const PlanBox& o : outer.beyondLeft)
                if (o.covers(label)) {
                    labelShift += static_cast<int>(std::ceil(right - o.left));
                    moved = true;
                    break;
                }
            if (moved) break;
        }
    }
    for (int i = 0; i <= 4 * l.NB; ++i)
        plan.text(500 - 5 * u - labelShift, l.YB - l.stepB * i, 50,
                  labelsB[static_cast<std::size_t>(i)], true, MojiIchiKbn::Chuushin);
    return labelShift;
}

// The span and the room name of room r along axis B stand left of the
// dimension line, both running up from the span's moved anchor; a value of
// layers 3 and 4 at a point of the right-hand edge runs right from it, 8
// bytes 4u, and with u over 62 (a cell over 1500) reached the room name of a
// head-direction plan ("A～B室", centred on the same height). The two then
// move down the line, within the room, until they stand clear; up the line
// when the room has no place under it. Returns the level to write them at.
int spanTextLevel(const AllPlanLayout& l, int r, const std::string& spanText,
                  const std::string& room, const OuterTexts& outer) {
    const int XR = l.XR, YB = l.YB, cell = l.cell;
    const int yCentre = CInt(YB - (2.0 * r + 1) * cell / 2.0);
    const auto covered = [&](int y) {
        const ZuTen at =
            Cal_MojiIchi({CInt(XR + 325), CInt(y)}, 50, spanText, true, MojiIchiKbn::Chuushin);
        const double spanTop = at.y - data::Get_ByteLen(spanText) * 25.0;
        const double roomTop = at.y - data::Get_ByteLen(room) * 25.0;
        const PlanBox texts[2] = {{at.x - 50.0, static_cast<double>(at.x), spanTop, at.y + 0.0},
                                  {at.x - 100.0, at.x - 50.0, roomTop, at.y + 0.0}};
        double by = 0;  // how far down the texts would clear what they cover
        double up = 0;  // how far up
        for (const PlanBox& o : outer.beyondRight)
            for (const PlanBox& t : texts)
                if (o.covers(t)) {
                    by = std::max(by, o.bottom - t.top);
                    up = std::max(up, t.bottom - o.top);
                }
        return std::pair{std::ceil(by), std::ceil(up)};
    };
    const int yLow = YB - cell * r, yHigh = YB - cell * (r + 1);  // the room's ends
    const auto inRoom = [&](int y) {
        const ZuTen at =
            Cal_MojiIchi({CInt(XR + 325), CInt(y)}, 50, spanText, true, MojiIchiKbn::Chuushin);
        const double top =
            at.y - std::max(data::Get_ByteLen(spanText), data::Get_ByteLen(room)) * 25.0;
        return at.y <= yLow && top >= yHigh;
    };
    int y = yCentre;
    if (covered(y).first > 0) {
        int down = y;
        for (auto c = covered(down); c.first > 0 && inRoom(down); c = covered(down))
            down += static_cast<int>(c.first);
        int upward = y;
        for (auto c = covered(upward); c.second > 0 && inRoom(upward); c = covered(upward))
            upward -= static_cast<int>(c.second);
        if (covered(down).first == 0 && inRoom(down))
            y = down;
        else if (covered(upward).first == 0 && inRoom(upward))
            y = upward;
    }
    return y;
}

// Dimension chain along axis B right of the plan.
void drawAxisBChain(const DesignData& d, Plan& plan, const AllPlanLayout& l,
                    const OuterTexts& outer) {
    const int XR = l.XR, YB = l.YB, cell = l.cell, kbn = l.kbn;
    const int xb = XR + 350;
    for (int r = 0; r < l.NB; ++r) {
        if (r == 0) plan.line(XR + 200, YB, XR + 400, YB, 1);
        plan.line(XR + 200, YB - cell * (r + 1), XR + 400, YB - cell * (r + 1), 1);
        plan.arrow(xb, YB - cell * r, xb, YB - cell * (r + 1), 2);
        const double span = headCheckAlone(kbn) ? governingSpan(d, 1)
                            : r == 0            ? d.Sunpou(SunpouIchi::SpanZenChokkaku)
                            : r == l.NB - 1     ? d.Sunpou(SunpouIchi::SpanKouChokkaku)
                                                : d.Sunpou(SunpouIchi::SpanNakaChokkaku);
        const std::string spanText =
            std::string(l.kentouHoukou == 2 ? "L = " : "Ly = ") + data::Format(span, "0.00");
        const std::string room =
            headCheckAlone(kbn) && l.shitsu2 >= 2
                ? moments::roomMark(1, 0) + "～" + moments::roomMark(l.shitsu2, 0) + "室"
                : moments::roomMark(r + 1, 0) + "室";
        const int y = spanTextLevel(l, r, spanText, room, outer);
        const auto at = plan.text(XR + 325, y, 50, spanText, true, MojiIchiKbn::Chuushin);
        plan.text(at.first - 50, at.second, 50, room, true, kNoMode);
    }
}

// Side names of the plan: seaward under the chain of axis A, landward over
// the plan, the head and trunk ends beside it.
void drawSideNames(const DesignData& d, Plan& plan, const AllPlanLayout& l, int ya, int labelShift,
                   const OuterTexts& outer) {
    const int XR = l.XR, YB = l.YB, YT = l.YT, u = l.u;
    const bool patternA = d.TeitouPattern == TeitouPatternKbn::A;
    plan.text(CInt((XR + 500) / 2.0), ya + 100, 50, d.UmiRikuName(0), false, MojiIchiKbn::Chuushin);
    // The landward name stands 5u over the top edge, centred both ways; a
    // state text at the top edge runs up from it half a text size per byte,
    // 4.5u for the longest names (" 浮遊時上"), so that with u under 50 (a
    // cell under 1500) it ran into the name. The name then stands with its
    // lower edge at the top of the highest such text under it.
    const int x = CInt((XR + 500) / 2.0);
    const double half = data::Get_ByteLen(d.UmiRikuName(1)) * 50 / 4.0;
    double y = YT - 5 * u;
    for (bool moved = true; moved;) {
        moved = false;
        for (const PlanBox& o : outer.overTop)
            if (o.covers(PlanBox{x - half, x + half, y - 25, y + 25})) {
                y = std::floor(o.top) - 25;
                moved = true;
            }
    }
    plan.text(x, CInt(y), 50, d.UmiRikuName(1), false, MojiIchiKbn::Chuushin);
    if (d.Teitou == TeitouKbn::Teitou) {
        const int ym = CInt((YB + YT) / 2.0);
        plan.text(400 - 5 * u - labelShift, ym, 50, d.TeitouTeikanName(patternA ? 1 : 0), true,
                  MojiIchiKbn::Chuushin);
        plan.text(XR + 450, ym, 50, d.TeitouTeikanName(patternA ? 0 : 1), true,
                  MojiIchiKbn::Chuushin);
    }
}

}  // namespace

int Out_ZuTeibanAll(DesignData& d, ReportFile& report, const moments::TeibanAllZu& zu) {
    const AllPlanLayout l = allPlanLayout(zu);
    // Axis labels: the moment lines and the points along the two axes.
    AxisKind kindA = AxisKind::Empty, kindB = AxisKind::Empty;
    if (l.kentouHoukou == 0) {
        kindA = AxisKind::MomentLines;
        kindB = AxisKind::Points;
    } else if (l.kentouHoukou == 1) {
        kindA =
            d.TeitouPattern != TeitouPatternKbn::A ? AxisKind::PointsReversed : AxisKind::Points;
        kindB = AxisKind::MomentLines;
    }
    const auto labelsA = axisLabels(kindA, l.NA);
    const auto labelsB = axisLabels(kindB, l.NB);

    // The figure and its reference line.
    const std::string name = "K底All" + std::to_string(d.ZuNoTeibanAll) + ".pzk";
    FigureFile fig(report, "$0", "", name, name + "  総括底版ALL", 65);
    data::Increment_ZuNo(d.ZuNoTeibanAll);

    // A plan longer along A than along B stands turned on the page.
    double R = 0;
    int X0 = 0, Y0 = 0;
    if (l.turned == 1) {
        if (d.YokoZuMuki == YokoZuMukiKbn::Hanten) {
            R = 90;
            X0 = 4250;
        } else {
            R = -90;
            Y0 = 6500;
        }
    }
    Plan plan(fig, R, X0, Y0);
    drawPlanGrid(plan, l);
    const OuterTexts outer = drawPanelTexts(d, plan, l);
    const int ya = drawAxisA(d, plan, l, labelsA);
    const int labelShift = drawAxisBLabels(plan, l, labelsB, outer);
    drawAxisBChain(d, plan, l, outer);
    drawSideNames(d, plan, l, ya, labelShift, outer);

    // Title.
    plan.text(100, 100, 100, zu.title, false, kNoMode);
    const PlanBox titleBox{100, 100 + data::Get_ByteLen(zu.title) * 50.0, 0, 100};

    drawIndexPlan(d, plan, l.kbn, l.shitsu1, l.shitsu2, l.zuMuki, l.XR, l.YB, ya, l.u, titleBox);

    fig.Write_ZuClose();
    return l.zuMuki;
}

}  // namespace zuv::figures
