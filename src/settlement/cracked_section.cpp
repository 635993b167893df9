// The cracked section by the funicular-line method. Concrete in tension is
// ignored and bars count n = 15 times their area; every layer is lumped at its
// centre. Level by level the first moment of the tension bars (tension-side
// funicular line) and of the compression zone (compression-side line) are
// tabulated, divided by a pole distance of 10000 cm2; the neutral axis lies
// where the two polygons cross, and twice the pole distance times the area
// under them is the second moment of area of the cracked section.
#include <cmath>
#include <string>

#include "data/codes.h"
#include "data/number_text.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "settlement/settlement.h"
#include "settlement/settlement_detail.h"

namespace zuv::settlement::detail {
using namespace data::codes;

namespace {

constexpr double kModularRatio = 15;
constexpr double kPole = 10000;  // cm2

// Column numbers of the layer grid.
enum : int {
    cH = 1,
    cAc = 2,
    cAs = 3,
    cNAs = 4,
    cSumNAs = 5,
    cSumAcNAs = 6,
    cD = 7,
    cT = 8,
    cC = 9,
    cTA = 10,
    cCA = 11,
};

}  // namespace

std::pair<int, int> firstNegativeLayerValue(const LayerGrid& grid, int N) {
    for (int r = 1; r <= N; ++r)
        for (int c : {cH, cAc, cAs})
            if (grid.value(r, c) < 0) return {r, c};
    return {0, 0};
}

namespace {

// The crossing of the two funicular lines between the centres of layers U+1
// and U+2: the lines' slopes and intercepts, the distances Dy and Dx of the
// crossing from the two centres and its ordinate Ao.
struct Crossing {
    double at = 0, bt = 0, ac = 0, bc = 0, Dy = 0, Dx = 0, Ao = 0;
};

// The area under the polygons, the second moment of area, the neutral axis
// (Y from the tension edge, X from the compression edge, ΣH of layers 1..U)
// and the stresses at the edges.
struct NeutralAxis {
    double sumA = 0, I = 0, sumHU = 0, Y = 0, X = 0, sigmaC = 0, sigmaS = 0;
};

// One run of the check over the layer grid. Every computed value goes into
// its cell as plain decimal text and is read back from there, so each step
// works with the figures the grid shows.
class CrackedCheck {
  public:
    CrackedCheck(SettlementData& d, LayerGrid& grid, int N) : d_(d), grid_(grid), N_(N) {}

    CrackedStop run(double ZT, double M, std::string& lbli, bool& ztAbove, int& crossing);

  private:
    double R(double x, double unit) const { return detail::R(d_, x, unit); }
    double put(int r, int c, double v) {
        grid_.setText(r, c, generalNumber(v));
        return grid_.value(r, c);
    }
    double H(int r) const { return grid_.value(r, cH); }
    double dd(int r) const { return grid_.value(r, cD); }
    static std::string row(int r) { return std::to_string(r) + "段目の"; }

    double layerSums();
    void ordinates();
    int crossingLayer() const;
    std::string crossingName(int U) const {
        return std::to_string(U + 1) + "段目と" + std::to_string(U + 2) + "段目の間の連力線の交点";
    }
    CrackedStop crossingLines(int U, Crossing& x) const;
    double stripAreas(int U, const Crossing& x);
    void store(double ZT, int U, const Crossing& x, double goukeiAc, const NeutralAxis& na);

    SettlementData& d_;
    LayerGrid& grid_;
    const int N_;
    Array1<double, 0, kMaxLayers> T_{}, C_{};
};

// Every input lies within the magnitude the system stores, but the check
// multiplies them (a bar area by a layer height, an ordinate by a distance,
// the strip areas by the pole distance, the moment by the distance to an
// edge), and a product may leave the range of a double. An infinite I would
// make both stresses 0 and the section safe, and no infinite figure can be
// printed: the stop names the figure and the inputs it is formed from.
double held(double value, const std::string& what, const char* inputs) {
    if (std::isfinite(value)) return value;
    throw RuntimeError(ErrorKind::BadData, what +
                                               "が大きすぎて数値にならず、"
                                               "ひび割れ断面の応力度が求められません。\r" +
                                               inputs + "を再入力してください");
}

// 2, 3. Transformed bar areas and their running sums, centre distances;
// returns the total concrete area.
double CrackedCheck::layerSums() {
    const int N = N_;
    double goukeiAc = 0;
    for (int r = 1; r <= N; ++r) goukeiAc += grid_.value(r, cAc);
    for (int r = 1; r <= N; ++r) put(r, cNAs, kModularRatio * grid_.value(r, cAs));
    double run = 0;
    for (int r = 1; r <= N; ++r) run = put(r, cSumNAs, run + grid_.value(r, cNAs));
    run = 0;
    for (int r = N; r >= 1; --r)
        run = put(r, cSumAcNAs, run + grid_.value(r, cAc) + grid_.value(r, cNAs));
    for (int r = 1; r <= N; ++r) put(r, cD, r < N ? (H(r) + H(r + 1)) / 2 : H(r) / 2);
    return goukeiAc;
}

void CrackedCheck::ordinates() {
    const int N = N_;
    auto& T = T_;
    auto& C = C_;
    // 4. Tension-side ordinates about the centre of layer r+1.
    T(0) = 0;
    for (int r = 1; r <= N; ++r)
        T(r) = put(r, cT,
                   held(R(T(r - 1) + grid_.value(r, cSumNAs) * dd(r) / kPole, 0.01),
                        row(r) + kGridHeader[cT], "分割幅H、As"));
    // 5. Compression-side ordinates; level 0 (the centre of layer 1) is kept
    // in memory so that a neutral axis between the centres of layers 1 and 2
    // is found as well.
    for (int r = N; r >= std::max(N - 1, 1); --r) {
        grid_.setText(r, cC, "0");
        C(r) = 0;
    }
    for (int r = N - 2; r >= 1; --r)
        C(r) = put(r, cC,
                   held(R(C(r + 1) + grid_.value(r + 2, cSumAcNAs) * dd(r + 1) / kPole, 0.01),
                        row(r) + kGridHeader[cC], "分割幅H、Ac、As"));
    C(0) = N >= 2 ? held(R(C(1) + grid_.value(2, cSumAcNAs) * dd(1) / kPole, 0.01),
                         std::string("1段目の中心での") + kGridHeader[cC], "分割幅H、Ac、As")
                  : 0;
}

// 6. Crossing search from the compression edge towards the tension edge;
// level 0 (T = 0 at the centre of layer 1) closes the search. -1: none.
int CrackedCheck::crossingLayer() const {
    for (int r = N_; r >= 0; --r) {
        double c = r >= 1 ? grid_.value(r, cC) : C_(0);
        double t = r >= 1 ? grid_.value(r, cT) : 0;
        if (c > t) return r;
    }
    return -1;
}

// 7. The two lines between the centres of layers U+1 and U+2, y measured
// from the centre of layer U+2 towards the tension edge. A line whose
// ordinates are equal at the two centres has no slope to intersect: the
// tension line when layers 1 to U+1 carry no bars, or too little bar area
// for the ordinates (to 0.01) to differ; the compression line when layers
// U+2 to N carry next to no area. The input is at fault, not the
// arithmetic, and the stop says which.
CrackedStop CrackedCheck::crossingLines(int U, Crossing& x) const {
    const auto& T = T_;
    const auto& C = C_;
    if (T(U) == T(U + 1)) return CrackedStop::TensionLineFlat;
    if (C(U) == C(U + 1)) return CrackedStop::CompressionLineFlat;
    const double dU1 = dd(U + 1);
    const std::string name = crossingName(U);
    const auto atCrossing = [&](double value) { return held(value, name, "分割幅H、Ac、As"); };
    x.at = atCrossing(R(divide(dU1, T(U) - T(U + 1), "連力線 T"), 0.00001));
    // The tension line's slope is d(U+1) over the difference of its
    // ordinates, that is -10000 over the transformed bar area ΣnAs(U+1),
    // held to 0.00001: beyond 2E+09 cm2 it is held as 0. The line through
    // (T(U+1), 0) would then be the level of the centre of layer U+2, where
    // the neutral axis would be put, while the line runs from its far
    // ordinate T(U+1) up to T(U) at the centre of layer U+1 and crosses the
    // compression line next to that centre. (A compression slope held as 0
    // leaves the crossing where it is: that line runs out to its far
    // ordinate C(U) from the centre of layer U+2, next to which the lines
    // cross.)
    if (x.at == 0) return CrackedStop::TensionLineSteep;
    x.bt = atCrossing(R(-T(U + 1) * x.at, 0.00001));
    x.ac = atCrossing(R(divide(dU1, C(U) - C(U + 1), "連力線 C"), 0.00001));
    x.bc = atCrossing(R(-C(U + 1) * x.ac, 0.00001));
    x.Dy = atCrossing(R(divide(x.ac * x.bt - x.at * x.bc, x.ac - x.at, "連力線 a"), 0.01));
    x.Dx = atCrossing(R(dU1 - x.Dy, 0.01));
    x.Ao = atCrossing(R(T(U) + x.Dx * grid_.value(U + 1, cSumNAs) / kPole, 0.01));
    return CrackedStop::Done;
}

// 8. Strip areas under the two polygons; returns their sum ΣA.
double CrackedCheck::stripAreas(int U, const Crossing& x) {
    const int N = N_;
    const auto& T = T_;
    const auto& C = C_;
    for (int r = 1; r <= N; ++r) {
        grid_.setText(r, cTA, "");
        grid_.setText(r, cCA, "");
    }
    const auto strip = [&](int r, int c, double value) {
        put(r, c,
            held(R(value, 0.01), row(r) + kGridHeader[static_cast<std::size_t>(c)],
                 "分割幅H、Ac、As"));
    };
    for (int r = 1; r <= U; ++r) strip(r, cTA, (T(r - 1) + T(r)) * dd(r) / 2);
    strip(U + 1, cTA, (T(U) + x.Ao) * x.Dx / 2);
    strip(U + 1, cCA, (C(U + 1) + x.Ao) * x.Dy / 2);
    for (int r = U + 2; r <= N; ++r) strip(r, cCA, (C(r - 1) + C(r)) * dd(r) / 2);
    double sumA = 0;
    for (int r = 1; r <= N; ++r) {
        if (r <= U + 1) sumA += grid_.value(r, cTA);
        if (r >= U + 1) sumA += grid_.value(r, cCA);
    }
    return held(R(sumA, 0.01), "連力線の囲む面積ΣA", "分割幅H、Ac、As");
}

// 10. Results.
void CrackedCheck::store(double ZT, int U, const Crossing& x, double goukeiAc,
                         const NeutralAxis& na) {
    const int N = N_;
    SettlementData& d = d_;
    d.ZT = ZT;
    d.DanSuu = static_cast<int16_t>(N);
    d.KoutenDan = static_cast<int16_t>(U);
    d.KoutenDx = x.Dx;
    d.KoutenDy = x.Dy;
    d.KoutenAo = x.Ao;
    d.LineAt = x.at;
    d.LineBt = x.bt;
    d.LineAc = x.ac;
    d.LineBc = x.bc;
    d.SumHU = na.sumHU;
    d.ChuuritsuY = na.Y;
    d.ChuuritsuX = na.X;
    d.GoukeiAc = goukeiAc;
    d.GoukeiNAs = grid_.value(N, cSumNAs);
    d.GoukeiA = na.sumA;
    d.DanmenI = na.I;
    d.SigmaC = na.sigmaC;
    d.SigmaS = na.sigmaS;
    for (int r = 0; r <= kMaxLayers; ++r) {
        bool in = r >= 1 && r <= N;
        // Heights stay as entered: printed heights then reproduce the printed ordinates.
        d.BunkatsuHaba(r) = in ? H(r) : 0;
        d.DanAc(r) = in ? grid_.value(r, cAc) : 0;
        d.DanAs(r) = in ? grid_.value(r, cAs) : 0;
        d.NAs(r) = in ? grid_.value(r, cNAs) : 0;
        d.RuikeiNAs(r) = in ? grid_.value(r, cSumNAs) : 0;
        d.RuikeiAcNAs(r) = in ? grid_.value(r, cSumAcNAs) : 0;
        d.DankanH(r) = in ? dd(r) : 0;
        d.HippariAo(r) = r <= N ? T_(r) : 0;
        d.AsshukuAo(r) = r <= N ? C_(r) : 0;
    }
    d.RenryokuA.fill(0);
    for (int r = 1; r <= U + 1; ++r) d.RenryokuA(r) = grid_.value(r, cTA);
    for (int r = U + 1; r <= N - 1; ++r) d.RenryokuA(r + 1) = grid_.value(r, cCA);
}

CrackedStop CrackedCheck::run(double ZT, double M, std::string& lbli, bool& ztAbove,
                              int& crossing) {
    // 1. The layer heights must add up to the total height.
    double sumH = 0;
    for (int r = 1; r <= N_; ++r) sumH += H(r);
    if (std::fabs(ZT - sumH) >= 0.001) {
        ztAbove = ZT > sumH;
        return CrackedStop::WidthMismatch;
    }
    const double goukeiAc = layerSums();
    ordinates();
    const int U = crossingLayer();
    if (U < 0 || U + 1 > N_) return CrackedStop::NoCrossing;
    lbli = std::to_string(U);
    crossing = U;
    Crossing x;
    if (const CrackedStop stop = crossingLines(U, x); stop != CrackedStop::Done) return stop;
    NeutralAxis na;
    na.sumA = stripAreas(U, x);
    const double sumA = na.sumA;
    // The polygons enclose no area to 0.01 cm2 when the crossing lies at the
    // centre of a layer with next to no ordinate there: the compression zone
    // beyond the crossing has next to no area against the bars. The second
    // moment of area I = 2 x 10000 x ΣA is then 0 and no stress follows; the
    // input is at fault, and the stop names it.
    if (!(sumA > 0)) return CrackedStop::NoEnclosedArea;
    // The polygons do enclose an area, but the crossing ordinate is held to
    // 0.01 as 0: the tension ordinate at the centre of layer U+1 is 0 and the
    // crossing lies within the 0.005 cm that Dx is held to 0 over (two
    // centres less than 0.01 cm apart, say). The figure draws Ao 1000 units
    // long and has no scale for an Ao of 0: the stop names the crossing.
    if (x.Ao == 0)
        throw RuntimeError(ErrorKind::BadData,
                           crossingName(U) +
                               "の縦距Aoが0.01単位に丸めると0になり、"
                               "連力線図の縮尺が決められません（" +
                               std::to_string(U + 1) + "段目の中心から交点までの距離Dx " +
                               keta(0, 2, x.Dx) + " cm、" + std::to_string(U + 2) +
                               "段目の中心までの間隔 " + generalNumber(dd(U + 1)) +
                               " cm）。\r分割幅H、Ac、Asを再入力してください");
    na.I = held(20000 * sumA, "断面二次モーメントI", "分割幅H、Ac、As");

    // 9. Neutral axis and the stresses at the edges.
    for (int r = 1; r <= U; ++r) na.sumHU += H(r);
    na.Y = na.sumHU + H(U + 1) / 2 + x.Dx;
    na.X = ZT - na.Y;
    const double k = divide(held(M * 1e6, "検討モーメントM", "重量（検討断面のモーメント値）"),
                            held(1e4 * na.I, "断面二次モーメントI", "分割幅H、Ac、As"), "連力線 I");
    na.sigmaC = held(k * na.X * 10, "コンクリートの応力度σc",
                     "重量（検討断面のモーメント値）、分割幅H、Ac、As");
    na.sigmaS = held(kModularRatio * k * na.Y * 10, "鉄筋の応力度σs",
                     "重量（検討断面のモーメント値）、分割幅H、Ac、As");
    store(ZT, U, x, goukeiAc, na);
    return CrackedStop::Done;
}

}  // namespace

CrackedStop crackedSection(SettlementData& d, LayerGrid& grid, int N, double ZT, double M,
                           std::string& lbli, bool& ztAbove, int& crossing) {
    return CrackedCheck(d, grid, N).run(ZT, M, lbli, ztAbove, crossing);
}

void writeCrackedSectionPages(data::ReportFile& rep, const SettlementData& d) {
    const int N = d.DanSuu, U = d.KoutenDan;
    auto H = [&](int r) { return r >= 1 && r <= N ? d.BunkatsuHaba(r) : 0.0; };
    const auto& T = d.HippariAo;
    const auto& C = d.AsshukuAo;
    const auto& A = d.RenryokuA;

    // The cracked section opens a page; its parts follow one another as far
    // as each page takes them (a page each left the heading alone on its
    // page and most pages half empty). The two tables are tables of the
    // viewer: their header repeats on a page they continue on, and the
    // heading before the first stays with its header.
    rep.pageBlock("F-2説.pfm");
    rep.field(0, d.KentouHoukou == ShitsusuuIchi::Heiko ? "法線平行方向" : "法線直角方向");

    rep.tableHeader("FH1-H.pfm");
    rep.block("FH1-H.pfm");
    for (int r = 1; r <= N; ++r) {
        rep.block("FH1-B.pfm");
        rep.field(0, 4, 0, r);
        // The layer inputs print as the check uses them: a cell may hold a
        // third decimal (12.345 cm), which two would round.
        rep.field(1, 6, data::KetaOfValue(H(r), 2), H(r));
        rep.field(2, 8, data::KetaOfValue(d.DanAc(r), 2), d.DanAc(r));
        rep.field(3, 8, data::KetaOfValue(d.DanAs(r), 2), d.DanAs(r));
        rep.field(4, 8, 2, d.NAs(r));
        rep.field(5, 9, 2, d.RuikeiNAs(r));
        rep.field(6, 9, 2, d.RuikeiAcNAs(r));
    }
    rep.block("FH1-B.pfm");
    rep.field(0, "合計");
    rep.field(1, 6, 2, d.ZT);
    rep.field(2, 8, 2, d.GoukeiAc);
    rep.field(4, 8, 2, d.GoukeiNAs);
    rep.endTableHeader();

    rep.block("FH2-S.pfm");
    rep.field(0, 6, 0, kPole);
    rep.block("3行.pfm");
    rep.field(1, "・引張側連力線");
    rep.tableHeader("FH2-H.pfm");
    rep.block("FH2-H.pfm");
    for (int r = 1; r <= N; ++r) {
        rep.block("FH2-B.pfm");
        rep.field(0, 6, 0, kPole);
        rep.field(1, 4, 0, r);
        if (r > 1) {
            rep.field(2, 8, 2, T(r - 1));
            rep.field(7, " + ");
        }
        rep.field(3, 8, 2, d.RuikeiNAs(r));
        rep.field(4, 7, 2, H(r));
        rep.field(5, 7, 2, r < N ? H(r + 1) : 0.0);
        rep.field(6, 8, 2, T(r));
    }
    rep.endTableHeader();
    rep.block("4行.pfm");
    rep.field(2, "・圧縮側連力線");
    rep.tableHeader("FH2-H.pfm");
    rep.block("FH2-H.pfm");
    for (int r = U; r <= N - 2; ++r) {
        rep.block("FH2-B.pfm");
        rep.field(0, 6, 0, kPole);
        rep.field(1, 4, 0, r);
        if (r < N - 2) {
            rep.field(2, 8, 2, C(r + 1));
            rep.field(7, " + ");
        }
        rep.field(3, 8, 2, d.RuikeiAcNAs(r + 2));
        rep.field(4, 7, 2, H(r + 2));
        rep.field(5, 7, 2, H(r + 1));
        rep.field(6, 8, 2, C(r));
    }
    rep.endTableHeader();

    rep.block("FH3.pfm");
    rep.field(0, "$S" + std::to_string(U) + "$Z");
    rep.field(1, "$S" + std::to_string(U + 1) + "$Z");
    rep.field(40, "$S" + std::to_string(U) + "'$Z");
    rep.field(30, 8, 0, kPole);
    rep.field(2, 7, 2, d.DankanH(U + 1));
    rep.field(3, 8, 2, T(U));
    rep.field(4, 8, 2, T(U + 1));
    rep.field(5, 11, 5, d.LineAt);
    rep.field(6, 7, 2, 0);
    rep.field(8, 11, 5, d.LineBt);
    rep.field(13, 8, 2, C(U));
    rep.field(14, 8, 2, C(U + 1));
    rep.field(15, 11, 5, d.LineAc);
    rep.field(18, 11, 5, d.LineBc);
    rep.field(19, 7, 2, d.KoutenDy);
    rep.field(31, 7, 2, d.KoutenDx);
    rep.field(7, 8, 2, d.SumHU);
    rep.field(9, 8, 2, H(U + 1));
    rep.field(20, 8, 2, d.ChuuritsuY);
    rep.field(21, 8, 2, d.ZT);
    // Y again, in X = 全高 － Y with its number put in.
    rep.field(20, 8, 2, d.ChuuritsuY);
    rep.field(22, 8, 2, d.ChuuritsuX);
    rep.field(24, 8, 2, d.RuikeiNAs(U + 1));
    rep.field(27, 8, 2, d.KoutenAo);

    rep.tableHeader("FH4-H.pfm");
    rep.block("FH4-H.pfm");
    auto strip = [&](const char* tpl, int r, bool has02, double v02, double v03, double v04,
                     bool has05, double v05) {
        rep.block(tpl);
        rep.field(1, 4, 0, r);
        if (has02) rep.field(2, 8, 2, v02);
        rep.field(3, 8, 2, v03);
        rep.field(4, 7, 2, v04);
        if (has05) rep.field(5, 7, 2, v05);
        rep.field(6, 10, 2, A(r));
    };
    for (int r = 1; r <= N; ++r) {
        if (r == U + 1)
            strip("FH4-B3.pfm", r, true, T(U), d.KoutenAo, d.KoutenDx, false, 0);
        else if (r == U + 2)
            strip("FH4-B3.pfm", r, true, d.KoutenAo, C(U + 1), d.KoutenDy, false, 0);
        else if (r == 1)
            strip("FH4-B1.pfm", r, false, 0, T(1), H(1), true, H(2));
        else if (r <= U)
            strip("FH4-B2.pfm", r, true, T(r - 1), T(r), H(r), true, H(r + 1));
        else if (r < N)
            strip("FH4-B2.pfm", r, true, C(r - 2), C(r - 1), H(r - 1), true, H(r));
        else
            strip("FH4-B1.pfm", r, false, 0, C(N - 2), H(N - 1), true, H(N));
    }
    // The second moment of area is worked out from the table's sum and
    // closes the table: written after the table had ended, it stood just
    // before the figure and went onto the figure's page with it, away from
    // the sum it is worked out from. The sum and the empty line under it are
    // marked to keep with what follows them, so that the line stands on the
    // page of the sum (and the sum, as the table's closing row, under the
    // last layer's row).
    rep.keepWithNext();
    rep.block("FH4-B4.pfm");
    rep.field(2, "合計");
    rep.field(6, 10, 2, d.GoukeiA);
    rep.keepWithNext();
    rep.block("2行.pfm");
    rep.block("FH4-S.pfm");
    rep.field(0, 8, 0, kPole);
    rep.field(1, 8, 2, d.GoukeiA);
    rep.field(2, 13, 0, d.DanmenI);
    rep.endTableHeader();

    Out_RenryokuZu(rep, d);

    const double M = d.KentouMoment(d.KentouHoukou == ShitsusuuIchi::Heiko ? 1 : 2);
    const bool cOk = d.SigmaC < d.SigmaCA, sOk = d.SigmaS < d.SigmaSA;
    rep.block("FH5.pfm");
    // A moment entered directly is used as typed.
    rep.field(0, 8, data::KetaOfValue(M, 2), M);
    rep.field(1, 13, 0, d.DanmenI);
    rep.field(2, 8, 2, d.ChuuritsuX);
    rep.field(3, 8, 2, d.ChuuritsuY);
    // A stress is judged unrounded and printed with one decimal, as is its
    // allowable value (with more when the allowable value has more). A stress just below its
    // allowable value (195.96 against 196) would print as the same figure beside OK, which reads as
    // a stress at the allowable value passing: such a pair is printed with as many decimals as it
    // takes to tell the two apart (195.96 ＜ 196.00). A stress that fails prints at or above its
    // allowable figure, which "≧" reads truly.
    struct Pair {
        int decimals = 1;
        const char* sign = " ≧";
    };
    auto pairOf = [](double sigma, double allowable, bool ok) {
        Pair p;
        // An allowable value held with more decimals (σsa 195.95) prints as
        // the check uses it, and its stress beside it alike.
        p.decimals = data::KetaOfValue(allowable, p.decimals);
        if (!ok) return p;
        while (p.decimals < 10 &&
               data::FormatKeta(8, p.decimals, sigma) == data::FormatKeta(8, p.decimals, allowable))
            ++p.decimals;
        // Figures still equal at ten decimals (a difference below 5E-11 N/mm2)
        // are shown as equal, never as one below the other.
        p.sign =
            data::FormatKeta(8, p.decimals, sigma) == data::FormatKeta(8, p.decimals, allowable)
                ? " ＝"
                : " ＜";
        return p;
    };
    const Pair c = pairOf(d.SigmaC, d.SigmaCA, cOk), s = pairOf(d.SigmaS, d.SigmaSA, sOk);
    rep.field(4, 8, c.decimals, d.SigmaC);
    rep.field(5, 8, c.decimals, d.SigmaCA);
    rep.field(30, 2, 0, kModularRatio);
    rep.field(8, c.sign);
    rep.field(6, 8, s.decimals, d.SigmaS);
    rep.field(7, 8, s.decimals, d.SigmaSA);
    rep.field(10, cOk ? "OK" : "OUT");
    rep.field(9, s.sign);
    rep.field(11, sOk ? "OK" : "OUT");
    if (crackedSectionSafe(d)) rep.field(12, "以上の結果より不等沈下に対して安全である。");
}

}  // namespace zuv::settlement::detail
