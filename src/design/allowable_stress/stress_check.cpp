#include "design/allowable_stress/stress_check.h"

#include <cmath>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "data/not_computed.h"
#include "data/tekkin_table.h"
#include "design/calc_driver.h"
#include "design/limit_state/ls_support.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design::kyoyou {

namespace {

using data::DesignData;

constexpr double kPi = 3.14159265358979;
constexpr int kState = data::JoutaiKbn::Syuukyoku;  // the allowable-stress case of HaikinMoment
constexpr int kAsnCase = 1;                         // TekkinAsn case of the ordinary state
using data::kBaiPitchBit;                           // HaikinFlag: bars at twice the pitch

double R(const DesignData& d, double x, double unit) {
    return data::Cal_Marume(d, x, unit, data::MarumeByMethod);
}

// What a message of the stress calculation names: a text given as it stands,
// or a cell of a rebar location, whose name (CellName) is made only when a
// message is written. The member design goes through a thousand cells and
// names one in a message almost never.
class Where {
  public:
    // Not explicit: a text given where a place is asked for names it as it
    // stands (it outlives the call it is given to).
    Where(const std::string& text) : text_(&text) {}
    Where(const DesignData& d, const data::RebarCell& cell) : d_(&d), cell_(cell) {}
    std::string text() const { return text_ ? *text_ : CellName(*d_, cell_); }

  private:
    const std::string* text_ = nullptr;
    const DesignData* d_ = nullptr;
    data::RebarCell cell_;
};

// num / den for a divisor that comes from the input; a zero (or, for a
// length, area or stress, negative) divisor is the run-time error naming the
// cell and the quantity.
double divide(double num, double den, const Where& where, const char* what) {
    if (!(den > 0.0) || !std::isfinite(den))
        throw RuntimeError(ErrorKind::DivisionByZero,
                           where.text() + ": " + what + "が0以下のため応力度を計算できません");
    return num / den;
}

// Cal_DanmenSigma with its place of the messages.
DanmenSigma danmenSigma(const DesignData& d, double A, double dmm, double M, const Where& where);

const char* lineLabel(int col) {
    static const char* const labels[] = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ’", "Ⅲ’"};
    return col >= 0 && col <= 5 ? labels[col] : "";
}

bool isPartition(int ichi) { return ichi >= 43 && ichi <= 46; }

double nukedashiT(const DesignData& d, int ichi) { return d.NukedashiKajuu(ichi - 42).Td; }

// The cells of a location in the order the selection takes them: the points
// ascending, the moment lines (the footing's sides) ascending within each.
std::vector<std::pair<int, int>> cellsOf(const DesignData& d, int ichi) {
    std::vector<std::pair<int, int>> cells;
    const ls::CellRange range = ls::cellRange(d, ichi, d.FootingData(0).Kbn);
    for (int p = range.firstPoint; p <= range.lastPoint; ++p)
        for (int l : range.lines) cells.emplace_back(p, l);
    return cells;
}

// Step 8 of the selection: spacing, j, σs, σc and p of the cell.
void storeCell(DesignData& d, const data::RebarCell& c, const DanmenSigma& s) {
    data::cellOf(d.HaikinPitch, c) =
        ls::standardSpacing(d, data::cellOf(d.HaikinKei2, c), ls::baiPitch(d, c));
    data::cellOf(d.HaikinSigma, c) = s.j;
    data::cellOf(d.HaikinSigmaSKyo, c) = s.sigmaS;
    data::cellOf(d.HaikinSigmaCKyo, c) = s.sigmaC;
    data::cellOf(d.HaikinTekkinHi, c) = s.p;
}

// Shear check of the footing section of row r (1 upper, 2 lower bars) on
// side `side` with the provided area A (mm2/m). Returns j of the section.
double footingSendan(DesignData& d, const data::RebarCell& c, double A) {
    const int r = c.p, side = c.l;
    const std::string where = CellName(d, c) + " せん断照査断面";
    const double d2 = d.HaikinYuukouAtsu(r + 2, side, 0, c.set) * 10.0;
    const DanmenSigma s2 = Cal_DanmenSigma(d, A, d2, 0.0, where);
    const double sigmaSa = d.KihonJouken.KyoyouOuryoku(1);
    const double tauA = d.KihonJouken.KyoyouOuryoku(3);
    auto& fs = d.FootingSendan(r, side, 1);
    const double S = kNToN(fs.Vd);
    const double tau = R(d, divide(S, s2.j * kBuzaiHaba * d2, where, "j·b·d"), 0.01);
    const double Sc = R(d, tauA / 2.0 * 1000.0 * s2.j * d2, 0.001);
    double Ss = R(d, S - Sc, 0.001);
    if (tau < tauA) Ss = 0.0;
    if (Ss < 0.0) Ss = 0.0;
    auto& hk = d.SendanHokyou(side);
    const double den = sigmaSa * s2.j * d2 * StirrupAngleFactor(hk.Kakudo);
    double Aw = den > 0.0 ? hk.Kankaku * Ss / den : 0.0;
    if (Aw < 0.0) Aw = 0.0;
    fs.Tau = tau;
    fs.Ss = Ss * 0.001;
    fs.Sc = Sc * 0.001;
    fs.HitsuyouAb = R(d, Aw, 1) * 0.01;
    // A side without shear bars (diameter 0 or less) or without a spacing
    // provides none.
    hk.Tekkinryou = hk.Kankaku > 0.000001 && hk.Kei > 0
                        ? R(d, d.TekkinMenseki(hk.Kei) * 0.01 * 1000.0 / hk.Kankaku, 0.01)
                        : 0.0;
    return s2.j;
}

// The arrangement of two bars of the largest admissible diameter, or the
// first admissible one covering its area.
int16_t largestBars(const DesignData& d, const std::string& name) {
    const int16_t group = d.TekkinPitchCode;
    const int16_t dmax = d.TekkinKei(d.TekkinJougen);
    // Without the pair in the table its area is 0, which every row covers: the
    // smallest arrangement would stand in for the largest.
    const double a = data::Get_TekkinMenseki(d, dmax, dmax, group);
    const int16_t i = a > 0 ? data::Sel_Tekkin(d, a, group) : int16_t{0};
    if (i <= 0)
        throw RuntimeError(ErrorKind::BadData,
                           name + ": 鉄筋組合せ表に最大鉄筋径の配筋がありません");
    return i;
}

double menseki(const DesignData& d, int16_t i) {
    return R(d, d.NewTekTable(i, d.TekkinPitchCode).Menseki, 1);
}

// The area (mm2/m) of the bars a cell keeps in the modified arrangement: that
// of its pair of sizes in the bar table and pitch group in use, halved for a
// double pitch, as Get_σ1 takes it. The area stored with the cell is that of
// the table and pitch of the run that chose the bars; after the pitch group
// or the alternative pitch changed, it was printed beside the new spacing and
// worked into the stresses (D13 at 30 cm with the 8.45 cm2 of D13 at 15 cm,
// twice the steel placed). A cell without bars keeps the stored area (a
// pair the table does not hold is not worked out at all: notComputed).
double keptArea(const DesignData& d, const data::RebarCell& c, bool& fromTable) {
    const double A =
        ls::tableArea(d, c, data::cellOf(d.HaikinKei, c), data::cellOf(d.HaikinKei2, c));
    fromTable = A > 0.0;
    return fromTable ? A : data::cellOf(d.TekkinAs, c) * 100.0;
}

std::string overMessage(const std::string& name) {
    return name + "で鉄筋量オーバー: 最大鉄筋径での続行が選ばれず計算を中止しました";
}

}  // namespace

namespace {

DanmenSigma danmenSigma(const DesignData& d, double A, double dmm, double M, const Where& where) {
    DanmenSigma s;
    const double n = kYoungHi;
    s.p = R(d, divide(A, kBuzaiHaba * dmm, where, "有効高"), 0.00001);
    if (!(s.p > 0.0))
        throw RuntimeError(ErrorKind::DivisionByZero,
                           where.text() + ": 鉄筋量が0のため応力度を計算できません");
    s.k = R(d, std::sqrt((n * s.p) * (n * s.p) + 2.0 * n * s.p) - n * s.p, 0.00001);
    s.j = R(d, 1.0 - s.k / 3.0, 0.00001);
    s.sigmaS = R(d, divide(M, A * s.j * dmm, where, "As·j·d"), 0.1);
    s.sigmaC = R(d, divide(2.0 * M, dmm * dmm * s.k * s.j * kBuzaiHaba, where, "k·j·b·d²"), 0.01);
    return s;
}

}  // namespace

DanmenSigma Cal_DanmenSigma(const DesignData& d, double A, double dmm, double M,
                            const std::string& where) {
    return danmenSigma(d, A, dmm, M, where);
}

std::string CellName(const DesignData& d, const data::RebarCell& cell) {
    const auto [row, col, ichi, set] = cell;
    std::string name = d.HaikinName(ichi);
    if (ichi == 0)
        return name + " (" + (col == 1 ? "港外側" : "港内側") + (row == 1 ? " 上側" : " 下側") +
               (row > 2 ? " せん断" : "") + ")";
    return name + " (点 " + std::to_string(row) + ", " + lineLabel(col) + ")";
}

TekkinKyoResult Cal_TekkinKyo(DesignData& d, Prompt& prompt, HaikinMode mode,
                              const data::RebarLocation& at) {
    const int ichi = at.loc;
    const int16_t group = d.TekkinPitchCode;
    const double sigmaSa = d.KihonJouken.KyoyouOuryoku(1);
    const double sigmaCa = d.KihonJouken.KyoyouOuryoku(2);
    const std::string name = "許容" + d.HaikinName(ichi);
    const int cellSet = at.cellSet();

    // The area the pull-out force of a partition wall needs.
    double AsN = 0;
    if (isPartition(ichi)) {
        const std::string nukeName = name + "抜け出し計算";
        AsN = R(d, divide(kNToN(nukedashiT(d, ichi)), sigmaSa, nukeName, "σsa"), 1);
        int16_t i = data::Sel_Tekkin(d, AsN, group);
        if (i == 0) {
            if (data::Msg_TekkinOver(prompt, nukeName) != PromptAnswer::Yes)
                return {false, overMessage(nukeName)};
            i = largestBars(d, nukeName);
        }
        d.NukedashiSigma(ichi - 42) =
            R(d, divide(kNToN(nukedashiT(d, ichi)), menseki(d, i), nukeName, "鉄筋量"), 0.001);
    }

    for (const auto& [row, col] : cellsOf(d, ichi)) {
        const data::RebarCell c = at.cell(row, col);
        const Where where(d, c);
        const double M = ls::designMoment(d, c, kState);
        const double dmm = ls::effectiveDepth(d, c);
        double As = R(d, divide(M, kUdeHi * dmm * sigmaSa, where, "有効高·σsa"), 1);
        if (isPartition(ichi) && NukedashiRow(d, ichi, row) && AsN > As) As = AsN;

        int16_t i = 0;
        double A = 0;
        if (mode == HaikinMode::Jidou) {
            // The automatic arrangement places the tabulated area at the
            // standard pitch. A double pitch left on the cell by an earlier
            // edit (the footing's cells are not cleared before the
            // calculation) would print twice the spacing beside the full
            // area, with stresses worked out for twice the bars that spacing
            // holds.
            int16_t& flag = d.HaikinFlag(row, col, ichi, cellSet);
            flag = static_cast<int16_t>(flag & ~kBaiPitchBit);
            i = data::Sel_Tekkin(d, As, group);
            if (i == 0) {
                if (data::Msg_TekkinOver(prompt, name, where.text()) != PromptAnswer::Yes)
                    return {false, overMessage(name)};
                i = largestBars(d, name);
            }
            A = menseki(d, i);
        } else if (data::untabulatedBars(d, c)) {
            // Kept bars whose pair the table lacks have no area: no stress
            // of the cell (nor the shear of a footing face) is worked out
            // with an area left from other bars; the required area takes
            // none. The run names the cell.
            d.TekkinAsn(row, col, ichi, kAsnCase, cellSet) = R(d, As * 0.01, 0.01);
            ls::storeBarsNotComputed(d, c, d.HaikinKei(row, col, ichi, cellSet),
                                     d.HaikinKei2(row, col, ichi, cellSet));
            continue;
        } else {
            bool fromTable = false;
            A = keptArea(d, c, fromTable);
            if (fromTable) d.TekkinAs(row, col, ichi, cellSet) = R(d, A * 0.01, 0.01);
        }
        DanmenSigma s = danmenSigma(d, A, dmm, M, where);

        if (mode == HaikinMode::Jidou) {
            // At equality the arrangement is not accepted.
            while (s.sigmaS >= sigmaSa || s.sigmaC >= sigmaCa) {
                const int16_t next = data::Sel_Tekkin(d, A + 1.0, group);
                if (next != 0) {
                    i = next;
                    A = menseki(d, i);
                    s = danmenSigma(d, A, dmm, M, where);
                    continue;
                }
                if (data::Msg_TekkinOver(prompt, name, where.text()) != PromptAnswer::Yes)
                    return {false, overMessage(name)};
                i = largestBars(d, name);
                A = menseki(d, i);
                s = danmenSigma(d, A, dmm, M, where);
                break;
            }
            d.TekkinAs(row, col, ichi, cellSet) = R(d, A * 0.01, 0.01);
            d.HaikinKei(row, col, ichi, cellSet) = d.NewTekTable(i, group).Kei1;
            d.HaikinKei2(row, col, ichi, cellSet) = d.NewTekTable(i, group).Kei2;
        }

        d.TekkinAsn(row, col, ichi, kAsnCase, cellSet) = R(d, As * 0.01, 0.01);
        data::Set_KeisanZumi(d, c);
        storeCell(d, c, s);
        if (ichi == 0) d.HaikinSigma(row + 2, col, 0, cellSet) = footingSendan(d, c, A);
    }
    return {};
}

SigmaHantei Get_Sigma1(DesignData& d, const data::RebarCell& cell, int kei1, int kei2) {
    const auto [row, col, ichi, set] = cell;
    const data::RebarCell c{row, col, ichi, set};
    const Where where(d, c);
    const double M = ls::designMoment(d, c, kState);
    const double dmm = ls::effectiveDepth(d, c);
    const double A = ls::tableArea(d, c, kei1, kei2);
    if (A == 0.0) {
        // A pair the table does not hold cannot be judged: it is not a
        // passed check, and the cell holds these bars marked as not
        // computed, no stress of other bars; the command that asked names
        // the cell.
        ls::storeBarsNotComputed(d, c, kei1, kei2);
        return SigmaHantei::NoArea;
    }
    const DanmenSigma s = danmenSigma(d, A, dmm, M, where);
    data::Set_KeisanZumi(d, c);
    d.HaikinKei(row, col, ichi, set) = static_cast<int16_t>(kei1);
    d.HaikinKei2(row, col, ichi, set) = static_cast<int16_t>(kei2);
    d.TekkinAs(row, col, ichi, set) = R(d, A * 0.01, 0.01);
    storeCell(d, c, s);

    // At equality the check passes.
    SigmaHantei result = SigmaHantei::Passed;
    if (s.sigmaS > d.KihonJouken.KyoyouOuryoku(1) || s.sigmaC > d.KihonJouken.KyoyouOuryoku(2))
        result = SigmaHantei::Failed;
    if (ichi == 0) {
        // The shear check follows the new bars; its j stays that of the
        // selection, and it does not change the judgement.
        const double keep = d.HaikinSigma(row + 2, col, 0, set);
        footingSendan(d, c, A);
        d.HaikinSigma(row + 2, col, 0, set) = keep;
    }
    if (isPartition(ichi)) {
        const double sigmaSt = R(d, kNToN(nukedashiT(d, ichi)) / A, 0.001);
        d.NukedashiSigma(ichi - 42) = sigmaSt;
        if (NukedashiRow(d, ichi, row) && sigmaSt > d.KihonJouken.KyoyouOuryoku(1))
            result = SigmaHantei::Failed;
    }
    return result;
}

bool NukedashiRow(const DesignData& d, int ichi, int row) {
    if (ichi == 43 || ichi == 45) return true;
    if (ichi == 44 || ichi == 46) return row == 1 || d.NukedashiHani != 1;
    return false;
}

void Cal_NukedashiSigma(DesignData& d, int ichi, double As) {
    const std::string where = "許容" + d.HaikinName(ichi) + "抜け出し計算";
    d.NukedashiSigma(ichi - 42) =
        R(d, divide(kNToN(nukedashiT(d, ichi)), As * 100.0, where, "鉄筋量"), 0.001);
}

double StirrupAngleFactor(double alphaDegrees) {
    const double alpha = alphaDegrees * kPi / 180.0;
    const double f = std::cos(alpha) + std::sin(alpha);
    return std::fabs(f) < 1e-12 ? 0.0 : f;
}

double StirrupSetFactor(double spacing, double alphaDegrees) {
    const double den = StirrupAngleFactor(alphaDegrees);
    if (!(spacing > 0.0) || !(den > 0.0)) return 0.0;
    return spacing / den;
}

double HitsuyouAbForStirrups(const DesignData& d, int row, int record, double calculatedFactor,
                             double spacing, double alphaDegrees) {
    const double stored = d.FootingSendan(row, record, 1).HitsuyouAb;
    if (!(calculatedFactor > 0.0)) return stored;
    const double f = StirrupSetFactor(spacing, alphaDegrees);
    return R(d, stored * 100.0 * f / calculatedFactor, 1.0) * 0.01;
}

}  // namespace zuv::design::kyoyou
