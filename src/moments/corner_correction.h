// Correction of the unbalanced moment at the side-wall corners. Where the
// side wall meets the front wall (corner 1) or the rear wall (corner 2) the
// two plates, computed each on its own, give different horizontal moments on
// their common edge. The difference ΔM is distributed by the stiffness of the
// walls: e1 (side wall) and e2 = 1 − e1 (front or rear wall) from the
// stiffnesses t³/L (or, for walls of one thickness, from the spans). Each
// corner line Ⅲ is corrected by its share of ΔM into Ⅲ’, each span line Ⅰ by
// half of it into Ⅰ’ (MY, the moment of the horizontal bars).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::moments {

using data::DesignData;
using data::MomentHyouRec;
using data::ReportFile;

// Distribution factors of one corner: e1 of the side wall (thickness ts,
// span ls), e2 = 1 − e1 of the front or rear wall (tf, lf), rounded to 0.001
// (stiffnesses to 0.0001). Walls of one thickness (|tf − ts| < 0.0001) share
// by the spans: e1 = lf / (lf + ls). A span or stiffness sum that is not
// positive is RuntimeError(DivisionByZero).
struct CornerFactors {
    bool stiffnessForm = false;
    double ks = 0, kf = 0;  // stiffnesses t³/L (stiffness form only)
    double e1 = 0, e2 = 0;
};
CornerFactors cornerFactors(const DesignData& d, double ts, double ls, double tf, double lf);

// The distribution factors of both corners as the explanation derives them:
// with front, rear and side wall of one thickness one derivation (the front
// corner's, by the spans) serves both corners; otherwise each corner has its
// own, from the side wall's span ending at it (SpanZenChokkaku at the front,
// SpanKouChokkaku at the rear) and the front or rear wall's end-room span
// SpanHashiHeiko.
struct FutsuriaiBunpai {
    bool oneThickness = false;
    double lf = 0;                          // span of the front and rear walls
    std::array<double, 2> ls{};             // span of the side wall at corner 0 front, 1 rear
    std::array<double, 2> tf{};             // thickness of the front, the rear wall
    double ts = 0;                          // thickness of the side wall
    std::array<CornerFactors, 2> corner{};  // 0 front, 1 rear
};
FutsuriaiBunpai Cal_FutsuriaiBunpai(const DesignData& d);

// The factors the corner tables read: FutsuriaiBunpaiA(i) = e1 and
// FutsuriaiBunpaiB(i) = e2 of corner i (0 front, 1 rear).
void Set_FutsuriaiBunpai(DesignData& d, const FutsuriaiBunpai& b);

// Out_FutsuriaiSetsumei: the explanation of the correction, the derivation of
// the factors of both corners and the head of the correction table.
void Out_FutsuriaiSetsumei(const DesignData& d, ReportFile& report, const FutsuriaiBunpai& b);

// The correction of one grid point p of a corner: the moments MY of lines
// Ⅰ and Ⅲ of the side wall's table A and the front or rear wall's table B,
// the unbalance ΔM = |A(Ⅲ) − B(Ⅲ)| and its shares d1 = e1·ΔM, d2 = e2·ΔM (at
// Ⅲ) and c1 = e1/2·ΔM, c2 = e2/2·ΔM (at Ⅰ); the wall with the larger corner
// moment (sign s = +1 for A) gives, the other takes. `corrected` holds Ⅰ’
// and Ⅲ’ as the correction gives them, `adopted` after the rules that keep a
// span moment at least at its uncorrected magnitude and (FutsuriaiHoseiSw =
// Uchi) a corner of opposite signs or a larger magnitude unchanged.
struct FutsuriaiTen {
    int p = 0;
    double aI = 0, aIII = 0, bIII = 0, bI = 0;
    double dM = 0, d1 = 0, d2 = 0, c1 = 0, c2 = 0, s = 1;
    struct Lines {
        double aI = 0, aIII = 0, bIII = 0, bI = 0;  // Ⅰ’ and Ⅲ’ of A and B
    };
    Lines corrected, adopted;
};

// The corners of the side walls with the front wall (1) and with the rear
// wall (2), as the distribution factors number them.
enum class KadoKbn : int { Mae = 1, Ushiro = 2 };

// The correction table of corner `kado` of one state: the factors e1, e2 of
// the corner (FutsuriaiBunpaiA/B(kado − 1), set by Set_FutsuriaiBunpai) and
// the rows of points N + 1 down to 1. A corner other than Mae or Ushiro is
// RuntimeError(SubscriptOutOfRange); factors that do not add up to 1 (the
// explanation has not derived them) RuntimeError(InvalidArgument).
struct FutsuriaiHyou {
    KadoKbn kado = KadoKbn::Mae;
    double e1 = 0, e2 = 0;
    std::vector<FutsuriaiTen> rows;
};
FutsuriaiHyou Cal_FutsuriaiHyou(const DesignData& d, const MomentHyouRec& tableA,
                                const MomentHyouRec& tableB, KadoKbn kado);

// Sets the adopted lines Ⅰ’ and Ⅲ’ (MY of lines 4 and 5) of both tables.
void Set_FutsuriaiHyou(const FutsuriaiHyou& h, MomentHyouRec& tableA, MomentHyouRec& tableB);

// Out_FutsuriaiHyou: the correction table and the table of the corrected
// moments of one corner and state, under `title`. The table prints ΔM with
// its sign, s·dM = A(Ⅲ) − B(Ⅲ), so that its shares read ΔA = −e1·ΔM and
// ΔB = e2·ΔM in both cases; the corrected moments stand under a head of
// their own (lines Ⅰ' and Ⅲ').
void Out_FutsuriaiHyou(const DesignData& d, ReportFile& report, const FutsuriaiHyou& h,
                       std::string_view nameA, std::string_view nameB, std::string_view title);

}  // namespace zuv::moments
