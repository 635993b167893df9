// Ultimate limit state in bending: the required bar area, the bars of the
// automatic arrangement and the bending capacity of a rectangular section
// b = 1000 mm with single tension reinforcement.
//
// Equilibrium with the rectangular stress block: the compression force
// 0.85·f'cd·b·a equals As·fyd, so a = As·fyd / (0.85·f'cd·b) and
//     Mud = As·fyd·(d − a/2) / γb = (1 − (fyd/f'cd)·(p/1.7))·fyd·As·d / γb,
// p = As/(b·d). Asking γi·Md = Mud for As gives the quadratic
//     fyd²/(2·C)·As² − fyd·d·As + γb·γi·Md = 0,   C = 1.7·b·f'cd,
// whose smaller root is As = (d − √(d² − 4·γb·γi·Md/C))·C / (2·fyd).
//
// The check γi·Md/Mud ≤ 1 is the ultimate limit state in bending of the
// limit-state method of the technical standards for port and harbour facilities
// (港湾の施設の技術上の基準), H11 or H19 (2007) edition, with the rectangular
// stress block of the concrete standard (コンクリート標準示方書); γi, γb and
// the material factors are the edition's safety factors as entered.
#include <cmath>
#include <optional>

#include "data/not_computed.h"
#include "data/rebar_names.h"
#include "data/tekkin_table.h"
#include "design/calc_driver.h"  // kAppTitle
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design {

using namespace ls;

namespace {

// A ratio γi·Md/Mud that a section without capacity (Mud ≤ 0: the compression
// block would reach beyond twice the effective depth) is given when it carries
// a moment: it prints and judges as not satisfied.
constexpr double kHiNoCapacity = 99.99;

struct Factors {
    double gb;  // member factor γb in bending
    double gi;  // structure factor γi
};
Factors jojiFactors(const data::DesignData& d) {
    return {d.BuzaiKeisuu.Mage, d.KouzouKeisuu.Syuukyoku};
}
Factors jishinFactors(const data::DesignData& d) {
    return {d.BuzaiKeisuu.MageJishin, d.KouzouKeisuu.Jishin};
}

using Cell = data::RebarCell;

// The smaller root of the required-area quadratic (mm2, rounded to 1), or
// nothing when the discriminant is negative (no section of this depth carries
// the moment).
std::optional<double> requiredArea(const data::DesignData& d, const Strengths& s, const Cell& c,
                                   double dmm, double md, const Factors& f) {
    const double D = dmm * dmm - 4.0 * f.gb * f.gi * divide(d, md, s.C, c, "f'cd");
    if (D < 0.0) return std::nullopt;
    return R(d, divide(d, (dmm - std::sqrt(D)) * s.C, 2.0 * s.fyd, c, "fyd"), 1);
}

// Mud (N·mm per metre) of the area As at the depth d with the steel ratio p.
double capacity(const data::DesignData& d, const Strengths& s, const Cell& c, double as, double dmm,
                double p, double gb) {
    const double k = divide(d, s.fyd, s.fcd, c, "f'cd") * (p / 1.7);
    return divide(d, (1.0 - k) * s.fyd * as * dmm, gb, c, "部材係数γb");
}

// γi·Md/Mud rounded to 0.01.
double ratio(const data::DesignData& d, double gi, double md, double mud) {
    if (mud <= 0.0) return md > 0.0 ? kHiNoCapacity : 0.0;
    return R(d, gi * md / mud, 0.01);
}

double steelRatio(const data::DesignData& d, const Cell& c, double as, double dmm) {
    return R(d, divide(d, as, dmm * 1000.0, c, "有効高さ"), 0.00001);
}

// The ultimate results of case k (1 ordinary, 3 earthquake) of a cell: the
// capacity and the ratio. Returns true when the ratio is within 1.
bool storeCase(data::DesignData& d, const Strengths& s, const Cell& c, double as, double dmm,
               double p, int k, const Factors& f) {
    const double md = designMoment(d, c, k);
    const double mud = capacity(d, s, c, as, dmm, p, f.gb);
    d.HaikinMud(c.p, c.l, c.loc, k, c.set) = R(d, mud * 1.0e-6, 0.001);
    d.HaikinMudHi(c.p, c.l, c.loc, k, c.set) = ratio(d, f.gi, md, mud);
    if (k == JoutaiKbn::Jishin) d.HaikinMudJishinZumi(c.p, c.l, c.loc, c.set) = 1;
    return d.HaikinMudHi(c.p, c.l, c.loc, k, c.set) <= 1.0;
}

// The end of a calculation whose required area has no real solution: the
// calculation stops whatever the engineer presses, so this is told as the
// error it is (with the application title, which a box without a title of
// its own carries), not asked.
BarCalc rootNegative(Prompt& prompt) {
    prompt.message(PromptIcon::Critical, kAppTitle,
                   "鉄筋量オーバー計算を終了します(ルート内が負)!");
    return BarCalc::Stopped;
}

// The arrangement of the automatic mode covering `required`: the smallest
// tabulated one, or after the over-limit question the largest; 0 when the
// engineer declines. The question names location `at` and `cell` (none for
// a whole location).
int16_t chooseRow(const data::DesignData& d, double required, const data::RebarLocation& at,
                  const std::string& what, const std::optional<data::RebarCell>& cell,
                  Prompt& prompt) {
    const int16_t row = data::Sel_Tekkin(d, required, d.TekkinPitchCode);
    if (row != 0) return row;
    // The cell is named only here, in the question.
    const std::string cellText = cell ? cellName(d, *cell) : std::string();
    if (data::Msg_TekkinOver(prompt, "終局時" + data::rebarLocationName(d, at) + what, cellText) !=
        PromptAnswer::Yes)
        return 0;
    return largestRow(d, at);
}

// The pull-out requirement of a partition location (mm2 per metre): the
// factors of its state, the area that carries γb·γi·T at fyd, and the capacity
// and ratio of the arrangement that covers it. Nothing when the engineer
// declines the largest arrangement.
std::optional<double> nukedashiRequirement(data::DesignData& d, const Strengths& s, int loc,
                                           Prompt& prompt) {
    data::NukedashiRec& rec = d.NukedashiKajuu(loc - 42);
    const Factors f = rec.Kbn == 3 ? jishinFactors(d) : jojiFactors(d);
    rec.Gi = f.gi;
    rec.Gb = f.gb;
    const Cell c{0, 0, loc, 0};
    const double treq = kNToN(rec.Td);
    const double asP =
        R(d, divide(d, treq * rec.Gb * rec.Gi, s.fyd, data::RebarCell{0, 0, loc, 0}, "fyd"), 1);
    const int16_t row =
        chooseRow(d, asP, data::RebarLocation{loc, 0}, "抜け出し計算", std::nullopt, prompt);
    if (row == 0) return std::nullopt;
    const double asProv = R(d, d.NewTekTable(row, d.TekkinPitchCode).Menseki, 1);
    const double tud =
        divide(d, asProv * s.fyd, rec.Gb, data::RebarCell{c.p, c.l, loc, 0}, "部材係数γb");
    rec.Hi = R(d, divide(d, treq * rec.Gi, tud, data::RebarCell{c.p, c.l, loc, 0}, "抜け出し耐力"),
               0.001);
    rec.Tud = R(d, nToKN(tud), 0.001);
    rec.HitsuyouAs = R(d, asP / 100.0, 0.01);
    return asP;
}

bool hasEarthquakeMoment(const data::DesignData& d, const CellRange& r, int loc, int set) {
    for (int p = r.firstPoint; p <= r.lastPoint; ++p)
        for (int l : r.lines)
            if (std::fabs(d.HaikinMoment(p, l, loc, JoutaiKbn::Jishin, set).value_or(0.0)) >
                0.00001)
                return true;
    return false;
}

}  // namespace

BarCalc Cal_TekkinSyuukyoku(data::DesignData& d, CalcKind mode, const data::RebarLocation& at,
                            Prompt& prompt) {
    const auto [loc, set] = at;
    const int s = at.cellSet();
    const int16_t footingKbn = loc == data::HaikinIchi::Footing ? d.FootingData(set).Kbn : 0;
    const CellRange r = cellRange(d, loc, footingKbn);
    if (r.lines.empty()) return BarCalc::Done;
    const Strengths st = ultimateStrengths(d, data::RebarCell{0, 0, loc, s});
    const bool jishin = hasEarthquakeMoment(d, r, loc, s);
    const int group = d.TekkinPitchCode;

    double asP = 0.0;
    if (isKakuheki(loc)) {
        const auto req = nukedashiRequirement(d, st, loc, prompt);
        if (!req) return BarCalc::Stopped;
        asP = *req;
    }

    for (int p = r.firstPoint; p <= r.lastPoint; ++p) {
        for (int l : r.lines) {
            const Cell c{p, l, loc, s};
            double areq = isKakuheki(loc) && nukedashiActs(d, p, loc) ? asP : 0.0;
            const double dmm = effectiveDepth(d, c);

            const auto as1 = requiredArea(d, st, c, dmm, designMoment(d, c, JoutaiKbn::Syuukyoku),
                                          jojiFactors(d));
            if (!as1) return rootNegative(prompt);
            if (*as1 > areq) areq = *as1;
            double as3 = 0.0;
            if (jishin) {
                const auto a = requiredArea(d, st, c, dmm, designMoment(d, c, JoutaiKbn::Jishin),
                                            jishinFactors(d));
                if (!a) return rootNegative(prompt);
                as3 = *a;
                if (as3 > areq) areq = as3;
            }

            double as = 0.0;
            if (mode == CalcKind::Automatic) {
                // The automatic arrangement chooses whole rows at their own
                // pitch: a double pitch left from an earlier edit would give
                // the full area at twice the spacing.
                d.HaikinFlag(p, l, loc, s) =
                    static_cast<int16_t>(d.HaikinFlag(p, l, loc, s) & ~kBaiPitchBit);
                const int16_t row = chooseRow(d, areq, c.location(), "曲げ", c, prompt);
                if (row == 0) return BarCalc::Stopped;
                const data::TekkinKumiRec& kumi = d.NewTekTable(row, group);
                as = R(d, kumi.Menseki, 1);
                d.TekkinAs(p, l, loc, s) = R(d, as * 0.01, 0.01);
                d.HaikinKei(p, l, loc, s) = kumi.Kei1;
                d.HaikinKei2(p, l, loc, s) = kumi.Kei2;
            } else if (data::untabulatedBars(d, c)) {
                // Kept bars whose pair the table lacks have no area: nothing
                // of the cell that takes it is worked out (an area left from
                // other bars would give a capacity and a crack width of bars
                // that are not there), the shear of a footing face neither.
                // The required areas take none; the run names the cell.
                d.TekkinAsn(p, l, loc, JoutaiKbn::Syuukyoku, s) = R(d, *as1 * 0.01, 0.01);
                storeBarsNotComputed(d, c, d.HaikinKei(p, l, loc, s), d.HaikinKei2(p, l, loc, s));
                if (jishin) d.TekkinAsn(p, l, loc, JoutaiKbn::Jishin, s) = R(d, as3 * 0.01, 0.01);
                continue;
            } else {
                // The kept bars with their area at the pitch in use, as
                // Get_Mud1 takes it: the area stored is that of the table and
                // pitch of the run that chose them, which after a change of
                // the pitch set or the alternative pitch stood beside the new
                // spacing. A cell without bars keeps the stored area.
                as = tableArea(d, c, d.HaikinKei(p, l, loc, s), d.HaikinKei2(p, l, loc, s));
                if (as > 0.0)
                    d.TekkinAs(p, l, loc, s) = R(d, as * 0.01, 0.01);
                else
                    as = d.TekkinAs(p, l, loc, s) * 100.0;
                if (as <= 0.0)
                    throw RuntimeError(ErrorKind::DivisionByZero,
                                       cellName(d, c) + ": 配筋されていません（鉄筋量0）");
            }

            const double pr = steelRatio(d, c, as, dmm);
            data::Set_KeisanZumi(d, c);
            d.TekkinAsn(p, l, loc, JoutaiKbn::Syuukyoku, s) = R(d, *as1 * 0.01, 0.01);
            d.HaikinPitch(p, l, loc, s) =
                standardSpacing(d, d.HaikinKei2(p, l, loc, s), baiPitch(d, c));
            storeCase(d, st, c, as, dmm, pr, JoutaiKbn::Syuukyoku, jojiFactors(d));
            if (jishin) {
                d.TekkinAsn(p, l, loc, JoutaiKbn::Jishin, s) = R(d, as3 * 0.01, 0.01);
                storeCase(d, st, c, as, dmm, pr, JoutaiKbn::Jishin, jishinFactors(d));
            } else if (mode != CalcKind::Automatic &&
                       (d.HaikinFlag(p, l, loc, s) & kSiyouZoukaBit) != 0) {
                // Kept bars that the serviceability state raised: the run that
                // chose them computed their earthquake capacity with both cases
                // (Get_Mud1 after the raise), and the check files print it. The
                // same bars kept give the same files.
                storeCase(d, st, c, as, dmm, pr, JoutaiKbn::Jishin, jishinFactors(d));
            }
            if (loc == data::HaikinIchi::Footing)
                Get_Vyd1(d, c, d.HaikinKei(p, l, loc, s), d.HaikinKei2(p, l, loc, s),
                         d.SendanHokyou(l));
        }
    }
    return BarCalc::Done;
}

CellCheck Get_Mud1(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2) {
    const auto [p, l, loc, set] = c;
    const Strengths st = ultimateStrengths(d, c);
    const double dmm = effectiveDepth(d, c);
    const double as = tableArea(d, c, kei1, kei2);
    if (as == 0.0) {
        storeBarsNotComputed(d, c, kei1, kei2);
        return CellCheck::NoBarArea;
    }
    const double pr = steelRatio(d, c, as, dmm);
    data::Set_KeisanZumi(d, c);

    d.HaikinKei(p, l, loc, set) = static_cast<int16_t>(kei1);
    d.HaikinKei2(p, l, loc, set) = static_cast<int16_t>(kei2);
    d.HaikinPitch(p, l, loc, set) = standardSpacing(d, kei2, baiPitch(d, c));
    d.TekkinAs(p, l, loc, set) = R(d, as * 0.01, 0.01);
    bool ok = storeCase(d, st, c, as, dmm, pr, JoutaiKbn::Syuukyoku, jojiFactors(d));
    // The bar editor sees both cases whether or not the location has
    // earthquake moments.
    ok = storeCase(d, st, c, as, dmm, pr, JoutaiKbn::Jishin, jishinFactors(d)) && ok;

    if (isKakuheki(loc)) {
        data::NukedashiRec& rec = d.NukedashiKajuu(loc - 42);
        const double tud = divide(d, as * st.fyd, rec.Gb, c, "抜け出しの部材係数γb（終局計算前）");
        rec.Hi = R(d, divide(d, kNToN(rec.Td) * rec.Gi, tud, c, "抜け出し耐力"), 0.001);
        rec.Tud = R(d, nToKN(tud), 0.001);
        if (rec.Hi > 1.0 && nukedashiActs(d, p, loc)) ok = false;
    }
    if (loc == data::HaikinIchi::Footing) Get_Vyd1(d, c, kei1, kei2, d.SendanHokyou(l));
    return ok ? CellCheck::Satisfied : CellCheck::NotSatisfied;
}

double ultimateStructureFactor(const data::DesignData& d, int jcase) {
    return (jcase == data::JoutaiKbn::Jishin ? jishinFactors(d) : jojiFactors(d)).gi;
}

}  // namespace zuv::design
