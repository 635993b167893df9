// Serviceability limit state: the crack width of the cracked section against
// its limit, the chloride-ion concentration at the bars and the compression
// stress of the concrete under the permanent state, for a rectangular
// section b = 1000 mm with single tension reinforcement.
//
// Cracked elastic section with the modular ratio n = Es/Ec and p = As/(b·d):
//     k = √((n·p)² + 2·n·p) − n·p   (neutral axis x = k·d),   j = 1 − k/3,
//     σse = Md / (As·j·d),   σ'c = 2·Md / (k·j·b·d²).
// Crack width, after the concrete standard (コンクリート標準示方書):
//     w = K·(4·c + 0.7·(cs − φ))·(σse/Es + ε'csd),
// K = 1.1·k1·k2·k3 with k2 = 15/(f'c + 20) + 0.7 (or the value entered) and
// k3 = 5(m + 2)/(7m + 8), the form of its 2002 edition, taken under the H19
// (2007) edition of the technical standards for port and harbour facilities
// and wherever the chloride ions are checked; K = 1 under the H11 edition
// without that check. The limit is Wlim = coefficient × c, the coefficient
// of the member face (WlimKeisuuSoto, WlimKeisuuUchi).
// Compression stress of the concrete under the permanent state, a check of
// the H19 (2007) edition only: γi·σ'c ≤ 0.4·f'ck.
#include <cmath>
#include <optional>
#include <utility>

#include "data/not_computed.h"
#include "data/rebar_names.h"
#include "data/tekkin_table.h"
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "platform/runtime_error.h"
#include "platform/units.h"
#include "platform/vb_number.h"

namespace zuv::design {

using namespace ls;

namespace {

using Cell = data::RebarCell;

// The coefficients of the crack-width calculation of a location.
struct Coefficients {
    double n = 0;    // modular ratio Es/Ec (0.1)
    double K = 1;    // 1.1·k1·k2·k3, or 1 in the H11 form
    double eps = 0;  // ε'csd
};

Coefficients coefficients(const data::DesignData& d, const Cell& c) {
    Coefficients k;
    k.n = R(d, divide(d, d.Es, d.Ec, c, "コンクリートのヤング係数Ec"), 0.1);
    if (d.EnkabutsuKentouSw == data::EnkabutsuKbn::Ari || d.Kijun2007Sw == data::KijunKbn::H19) {
        const double k1 = d.Enka.K1;
        const double k2 =
            data::crackK2Entered(d)
                ? d.K2Ti
                : 15.0 / (divide(d, d.Fck, d.ZairyouKeisuu.GcSiyou, c, "材料係数γc（使用時）") +
                          20.0) +
                      0.7;
        const double m = CInt(d.Enka.Dansuu);
        const double k3 = 5.0 * (m + 2.0) / (7.0 * m + 8.0);
        k.K = 1.1 * k1 * k2 * k3;
    }
    k.eps = epsCsd(d, c.loc);
    return k;
}

// The cracked section of a cell under the moment md (N·mm per metre).
struct Section {
    double p = 0;        // steel ratio (0.00001)
    double k = 0;        // neutral-axis ratio (0.00001)
    double j = 0;        // lever-arm ratio
    double sigmaSe = 0;  // bar stress σse (0.001 N/mm2)
};

Section crackedSection(const data::DesignData& d, const Cell& c, double as, double dmm, double md,
                       double n, double jUnit) {
    Section s;
    s.p = R(d, divide(d, as, dmm * 1000.0, c, "有効高さ"), 0.00001);
    const double np = n * s.p;
    s.k = R(d, std::sqrt(np * np + 2.0 * np) - np, 0.00001);
    s.j = R(d, 1.0 - s.k / 3.0, jUnit);
    s.sigmaSe = R(d, divide(d, md, as * s.j * dmm, c, "鉄筋量"), 0.001);
    return s;
}

// The cover c (mm) of a cell; the footing takes the entered cover of its
// face from `footing` (point 1 the upper, 2 the lower face) or the minimum 70.
double cover(const data::DesignData& d, const Cell& c, const data::FootingRec& footing) {
    if (c.loc != data::HaikinIchi::Footing) return d.TekkinKaburi(c.loc, c.set) * 10.0;
    if (d.SiyouKaburiSw != 1) return 70.0;
    return mToMm(c.p == 1 ? footing.KaburiUe : footing.KaburiShita);
}

// φ of the crack-width formula: the smaller size of an alternating pair.
double crackPhi(const data::DesignData& d, int kei1, int kei2, Prompt& prompt) {
    return Get_Phi(d, kei2 > 0 && kei2 < kei1 ? kei2 : kei1, prompt);
}

struct Crack {
    Section sec;
    double c = 0;     // cover (mm)
    double w = 0;     // crack width (mm)
    double wlim = 0;  // its limit (mm)
};

Crack crackWidth(const data::DesignData& d, const Cell& c, const Coefficients& k, double as,
                 double cs, int kei1, int kei2, const data::FootingRec& footing, Prompt& prompt) {
    Crack r;
    const double dmm = effectiveDepth(d, c);
    r.sec = crackedSection(d, c, as, dmm, designMoment(d, c, JoutaiKbn::Siyou), k.n, 0.00001);
    r.c = cover(d, c, footing);
    const double phi = crackPhi(d, kei1, kei2, prompt);
    r.w = k.K * (4.0 * r.c + 0.7 * (cs - phi)) * (r.sec.sigmaSe / kNToN(d.Es) + k.eps);
    r.wlim = r.c * Get_WaKeisu(d, c.loc);
    return r;
}

// A width in mm as stored in cm and read back (0.0001 cm).
double storedWidth(const data::DesignData& d, double mm) { return R(d, mm * 0.1, 0.0001) * 10.0; }

void storeCell(data::DesignData& d, const Cell& c, int kei1, int kei2, double cs, double as,
               const Crack& r) {
    d.HaikinKei(c.p, c.l, c.loc, c.set) = static_cast<int16_t>(kei1);
    d.HaikinKei2(c.p, c.l, c.loc, c.set) = static_cast<int16_t>(kei2);
    d.HaikinPitch(c.p, c.l, c.loc, c.set) = R(d, cs * 0.1, 0.1);
    d.TekkinAs(c.p, c.l, c.loc, c.set) = R(d, as * 0.01, 0.01);
    d.HaikinSigmaSe(c.p, c.l, c.loc, c.set) = r.sec.sigmaSe;
    d.HaikinW(c.p, c.l, c.loc, c.set) = R(d, r.w * 0.1, 0.0001);
    d.HaikinWlim(c.loc, c.set) = R(d, r.wlim * 0.1, 0.0001);
    d.HaikinTekkinHi(c.p, c.l, c.loc, c.set) = r.sec.p;
}

bool chlorideChecked(const data::DesignData& d) {
    return d.EnkabutsuKentouSw == data::EnkabutsuKbn::Ari;
}
// Whether no amount of bars can hold the chloride check of a cell whose
// bars lie c mm behind the face: without any crack (w = 0, the least
// diffusion, Dd = γc·Dk) the concentration at the bars already exceeds the
// limit, and a crack only raises it. The automatic arrangement would raise
// such a cell row by row to the largest bars and then ask; it asks at once.
bool chlorideBeyondBars(const data::DesignData& d, const Cell& c, double cover,
                        data::ErfMemo& erf) {
    if (!chlorideChecked(d) || d.Enka.D0 < 0.0) return false;
    return chlorideAtBars(d, c, 0.0, 1.0, 0.0, cover, erf).Hi > 1.0;
}

// Whether a crack of the cell can only raise the diffusion: the crack term
// (w/Wlim)²·(w/l)·D0 of Dd is not negative for any bars when w/l =
// 3·(σse/Es + ε'csd) is not, that is with a moment that is not negative
// (σse takes its sign), Es above 0 and ε'csd not negative. A negative
// ε'csd (or moment) makes w/l negative for bars of a low stress: their
// crack lowers Dd below γc·Dk, and such bars may hold the check although
// the section without a crack does not.
bool crackOnlyRaisesDiffusion(const data::DesignData& d, const Cell& c) {
    return d.Es > 0.0 && epsCsd(d, c.loc) >= 0.0 && designMoment(d, c, JoutaiKbn::Siyou) >= 0.0;
}

bool compressionChecked(const data::DesignData& d) {
    return d.Kijun2007Sw == data::KijunKbn::H19 && d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
}

}  // namespace

double Get_WaKeisu(const data::DesignData& d, int loc) {
    const bool outer = loc == data::HaikinIchi::Footing || (isSokuheki(loc) && loc % 2 == 0) ||
                       (data::isSlabLocation(loc) && loc % 2 == 0);
    return outer ? d.WlimKeisuuSoto : d.WlimKeisuuUchi;
}

BarCalc Cal_TekkinSiyou(data::DesignData& d, CalcKind mode, const data::RebarLocation& at,
                        Prompt& prompt) {
    data::ErfMemo erf;
    return Cal_TekkinSiyou(d, mode, at, prompt, erf);
}

BarCalc Cal_TekkinSiyou(data::DesignData& d, CalcKind mode, const data::RebarLocation& at,
                        Prompt& prompt, data::ErfMemo& erf) {
    const auto [loc, set] = at;
    const int s = at.cellSet();
    const data::FootingRec& footing = d.FootingData(0);
    const CellRange r = cellRange(d, loc, loc == data::HaikinIchi::Footing ? footing.Kbn : 0);
    if (r.lines.empty()) return BarCalc::Done;
    const Coefficients k = coefficients(d, {0, 0, loc, s});
    const bool automatic = mode == CalcKind::Automatic;
    const int group = d.TekkinPitchCode;
    std::optional<std::pair<double, bool>> beyond;  // cover and its verdict

    for (int p = r.firstPoint; p <= r.lastPoint; ++p) {
        for (int l : r.lines) {
            const Cell c{p, l, loc, s};
            if (!data::checksMade(d, c)) {
                // Kept bars without area (Cal_TekkinSyuukyoku marked them): no
                // crack width, chloride or compression check. The limit of the
                // location takes the cover alone, as a checked cell stores it.
                d.HaikinWlim(loc, s) =
                    R(d, cover(d, c, footing) * Get_WaKeisu(d, loc) * 0.1, 0.0001);
                continue;
            }
            // The automatic arrangement lays whole rows at their own pitch (as
            // the ultimate calculation does): no double pitch.
            if (automatic)
                d.HaikinFlag(p, l, loc, s) =
                    static_cast<int16_t>(d.HaikinFlag(p, l, loc, s) & ~kBaiPitchBit);
            double as = d.TekkinAs(p, l, loc, s) * 100.0;
            int kei1 = d.HaikinKei(p, l, loc, s);
            int kei2 = d.HaikinKei2(p, l, loc, s);
            double cs = d.HaikinPitch(p, l, loc, s) * 10.0;
            if (as <= 0.0)
                throw RuntimeError(ErrorKind::DivisionByZero,
                                   cellName(d, c) + ": 配筋されていません（鉄筋量0）");
            // The verdict depends on the cover alone: once per location (per
            // face of the footing).
            const double cv = cover(d, c, footing);
            if (automatic && (!beyond || beyond->first != cv))
                beyond = std::pair{cv, chlorideBeyondBars(d, c, cv, erf)};
            const bool hopeless = automatic && beyond->second && crackOnlyRaisesDiffusion(d, c);
            bool changed = false;
            bool forced = false;
            Crack cr;
            // An arrangement whose chloride check fails beyond doubt is passed
            // over without the rule's error function; its result, which the
            // check would have stored, is stored only if no later arrangement
            // stores its own: before the question, on leaving by an error.
            Crack unstored;
            bool pending = false;  // unstored holds a result not stored
            const auto storeChloride = [&](const Crack& r) {
                pending = false;
                return Cal_Enkabutsu(d, c, storedWidth(d, r.w), storedWidth(d, r.wlim),
                                     r.sec.sigmaSe, r.c, erf);
            };
            try {
                for (;;) {
                    cr = crackWidth(d, c, k, as, cs, kei1, kei2, footing, prompt);
                    if (!automatic || forced) {
                        // The bars stay: the results of the enabled checks are stored
                        // without judgement.
                        if (chlorideChecked(d)) storeChloride(cr);
                        if (compressionChecked(d)) Get_SigmaG1(d, c, kei1, kei2);
                        break;
                    }
                    if (!hopeless && cr.w <= cr.wlim) {
                        bool failed = false;
                        if (chlorideChecked(d)) {
                            if (chlorideSurelyFails(d, c, storedWidth(d, cr.w),
                                                    storedWidth(d, cr.wlim), cr.sec.sigmaSe,
                                                    cr.c)) {
                                unstored = cr;
                                pending = true;
                                failed = true;
                            } else if (storeChloride(cr) > 1.0) {
                                failed = true;
                            }
                        }
                        if (compressionChecked(d) && !satisfied(Get_SigmaG1(d, c, kei1, kei2)))
                            failed = true;
                        if (!failed) break;
                    }
                    // The next larger tabulated arrangement.
                    int16_t row = hopeless ? int16_t{0} : data::Sel_Tekkin(d, as + 1.0, group);
                    if (row == 0) {
                        if (pending) storeChloride(unstored);
                        if (data::Msg_TekkinOver(prompt, "使用時" + data::rebarLocationName(d, at),
                                                 cellName(d, c)) != PromptAnswer::Yes)
                            return BarCalc::Stopped;
                        row = largestRow(d, at);
                        forced = true;
                    }
                    const data::TekkinKumiRec& kumi = d.NewTekTable(row, group);
                    as = R(d, kumi.Menseki, 1);
                    kei1 = kumi.Kei1;
                    kei2 = kumi.Kei2;
                    cs = standardSpacing(d, kei2, false) * 10.0;
                    changed = true;
                }
            } catch (...) {
                if (pending) storeChloride(unstored);
                throw;
            }
            storeCell(d, c, kei1, kei2, cs, as, cr);
            if (automatic) d.HaikinFlag(p, l, loc, s) = changed ? kSiyouZoukaBit : int16_t{0};
            if (changed) Get_Mud1(d, c, kei1, kei2);
        }
    }
    return BarCalc::Done;
}

CellCheck Get_W1(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2,
                 Prompt& prompt) {
    const auto [p, l, loc, set] = c;
    const double as = tableArea(d, c, kei1, kei2);
    if (as == 0.0) {
        storeBarsNotComputed(d, c, kei1, kei2);
        return CellCheck::NoBarArea;
    }
    data::Set_KeisanZumi(d, c);
    const double cs = standardSpacing(d, kei2, baiPitch(d, c)) * 10.0;
    const Coefficients k = coefficients(d, c);
    const Crack cr = crackWidth(d, c, k, as, cs, kei1, kei2, d.FootingData(set), prompt);
    storeCell(d, c, kei1, kei2, cs, as, cr);

    // Judged on the stored values, as the reports show them.
    bool ok = d.HaikinW(p, l, loc, set) <= d.HaikinWlim(loc, set);
    if (chlorideChecked(d) &&
        Cal_Enkabutsu(d, c, d.HaikinW(p, l, loc, set) * 10.0, d.HaikinWlim(loc, set) * 10.0,
                      d.HaikinSigmaSe(p, l, loc, set), cr.c) > 1.0)
        ok = false;
    if (compressionChecked(d) && !satisfied(Get_SigmaG1(d, c, kei1, kei2))) ok = false;
    return ok ? CellCheck::Satisfied : CellCheck::NotSatisfied;
}

CellCheck Get_SigmaG1(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2) {
    const auto [p, l, loc, set] = c;
    const double md = designMoment(d, c, JoutaiKbn::SiyouAsshuku);
    const double dmm = effectiveDepth(d, c);
    const double as = tableArea(d, c, kei1, kei2);
    if (as == 0.0) {
        storeBarsNotComputed(d, c, kei1, kei2);
        return CellCheck::NoBarArea;
    }
    const double n = R(d, divide(d, d.Es, d.Ec, c, "コンクリートのヤング係数Ec"), 0.1);
    const Section s = crackedSection(d, c, as, dmm, md, n, 0.001);
    const double sigmaC = divide(d, 2.0 * md, s.k * s.j * dmm * dmm * 1000.0, c, "中立軸比k");
    const double g = d.KouzouKeisuu.Siyou * sigmaC;

    d.HaikinKei(p, l, loc, set) = static_cast<int16_t>(kei1);
    d.HaikinKei2(p, l, loc, set) = static_cast<int16_t>(kei2);
    d.HaikinPitch(p, l, loc, set) = standardSpacing(d, kei2, baiPitch(d, c));
    d.TekkinAs(p, l, loc, set) = R(d, as * 0.01, 0.01);
    d.HaikinSigma(p, l, loc, set) = s.j;
    d.HaikinSigmaGc(p, l, loc, set) = g;
    d.HaikinTekkinHi(p, l, loc, set) = s.p;
    return 0.4 * d.Fck >= g ? CellCheck::Satisfied : CellCheck::NotSatisfied;
}

}  // namespace zuv::design
