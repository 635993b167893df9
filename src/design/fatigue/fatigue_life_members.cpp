// Fatigue stresses and lives of the wave-struck side wall, the bottom-slab
// rooms and the footings, from the fatigue moments of the three wave states
// into the work tables HirouKekka and HirouKekka2.
#include <optional>
#include <string>
#include <utility>

#include "data/not_computed.h"
#include "design/fatigue/fatigue_life.h"
#include "design/limit_state/section_checks.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design::fatigue {

namespace {

constexpr int kFirstState = data::HirouJoutaiKbn::Yama;
constexpr int kLastState = data::HirouJoutaiKbn::Seion;

// Member kind of the check-point tables KentouTenJ, KentouTenK.
constexpr int kKentouSokuheki = 1;
constexpr int kKentouTeiban = 2;

// The pair of rebar locations (first, second) of bar direction a.
struct BarPair {
    int first;
    int second;
};

BarPair barPair(int buzai, int houkou, int a) {
    if (buzai == data::HirouBuzaiKbn::Sokuheki) {
        // Standard direction: side-wall part 3 (vertical 11, 12; horizontal
        // 9, 10); head direction: part 1 (vertical 3, 4; horizontal 1, 2).
        if (houkou == data::HoukouKbn::Hyoujun) return a == 1 ? BarPair{11, 12} : BarPair{9, 10};
        return a == 1 ? BarPair{3, 4} : BarPair{1, 2};
    }
    // Room r: across the face line 4r + 47, 4r + 48; along it 4r + 49, 4r + 50.
    const int base = 4 * buzai + 47;
    return a == 1 ? BarPair{base, base + 1} : BarPair{base + 2, base + 3};
}

void store(data::HirouKekkaRec& rec, int k, const FukuDanmen& s, const FukuOuryoku& o) {
    rec.MiKeisan = false;
    rec.AsMiKeisan = false;
    rec.As2MiKeisan = false;
    rec.Md(k) = nmmToKNm(s.M);
    rec.As(k) = s.As / 100.0;
    rec.As2(k) = s.As2 / 100.0;
    rec.D(k) = s.d / 10.0;
    rec.D2(k) = s.d2 / 10.0;
    rec.P(k) = o.p;
    rec.P2(k) = o.p2;
    rec.K(k) = o.k;
    rec.SigmaC(k) = o.sigmaC;
    rec.SigmaCf(k) = o.sigmaCf;
    rec.SigmaS(k) = o.sigmaS;
    rec.SigmaS2(k) = o.sigmaS2;
}

// Whether the bars of a face of the section of state k, `tensionCell` or
// `compressionCell`, have no area (the bar table lacks their pair; the
// member design made none of the checks of their cell): then the doubly
// reinforced section has no stresses, and is stored without them. It keeps
// its moment and depths, and the area and bar ratio of a face whose bars
// have one, marked not computed.
bool storedWithoutArea(const data::DesignData& d, data::HirouKekkaRec& rec, int k,
                       const FukuDanmen& s, const data::RebarCell& tensionCell,
                       const data::RebarCell& compressionCell) {
    const bool tension = data::checksMade(d, tensionCell);
    const bool compression = data::checksMade(d, compressionCell);
    if (tension && compression) return false;
    const std::string what = cellName(d, tensionCell);
    // The record served another member or rank before: nothing of it stays.
    if (k == kFirstState) rec = {};
    rec.MiKeisan = true;
    rec.AsMiKeisan = !tension;
    rec.As2MiKeisan = !compression;
    rec.Md(k) = nmmToKNm(s.M);
    rec.D(k) = s.d / 10.0;
    rec.D2(k) = s.d2 / 10.0;
    if (tension) {
        rec.As(k) = s.As / 100.0;
        rec.P(k) = Cal_FukuTekkinHi(d, s.As, s.d, what);
    }
    if (compression) {
        rec.As2(k) = s.As2 / 100.0;
        rec.P2(k) = Cal_FukuTekkinHi(d, s.As2, s.d, what);
    }
    return true;
}

// The diameter φ of the bars of a cell as the bar checks take it, or none
// for a cell whose bars have no area (or that holds none).
std::optional<double> barPhi(const data::DesignData& d, const data::RebarCell& c, Prompt& prompt) {
    if (data::cellOf(d.HaikinKei, c) <= 0 || data::barsWithoutArea(d, c)) return std::nullopt;
    return Get_PhiSel(d, data::cellOf(d.HaikinKei, c), data::cellOf(d.HaikinKei2, c),
                      d.HirouKeiSaiyou, prompt);
}

// The checks of a check point one of whose sections was not computed: no
// stress range, life or verdict (N = -1 would read as "no stress range", a
// pass), the record marked; φ and α of the bars of checks 3 and 4 that have
// an area (`phi3`, `phi4`), which take none.
data::HirouKekka2Rec notComputedChecks(const data::DesignData& d, std::optional<double> phi3,
                                       std::optional<double> phi4) {
    data::HirouKekka2Rec r;
    r.MiKeisan = true;
    for (int k = 1; k <= 4; ++k) r.N(k) = -1.0;
    for (const auto& [k, phi] : {std::pair{3, phi3}, std::pair{4, phi4}}) {
        r.PhiMiKeisan(k) = !phi;
        if (!phi) continue;
        r.Phi(k) = *phi;
        r.Alpha(k) = Cal_BarAlpha(d, *phi);
    }
    return r;
}

}  // namespace

void Cal_HirouJumyou(data::DesignData& d, int buzai, int houkou, Prompt& prompt) {
    const bool wall = buzai == data::HirouBuzaiKbn::Sokuheki;
    if (!wall && (buzai < 1 || buzai > 8))
        throw RuntimeError(
            ErrorKind::InvalidArgument,
            "Cal_HirouJumyou: 部材番号 " + std::to_string(buzai) + " は検討しません");
    const int dir =
        houkou == data::HoukouKbn::Hyoujun ? data::HoukouKbn::Hyoujun : data::HoukouKbn::Teitou;
    const int kind = wall ? kKentouSokuheki : kKentouTeiban;
    // The side wall's cells are in set 0 in both directions.
    const int set = wall ? 0 : dir;
    const HirouZairyou z = Get_HirouZairyou(d);

    // Cells of the check points: row f and moment line m per direction a and point j.
    int row[3][3] = {};
    int line[3][3] = {};
    for (int a = 1; a <= 2; ++a)
        for (int j = 1; j <= 2; ++j) {
            row[a][j] = d.KentouTenJ(a, j, kind);
            int m = d.KentouTenK(a, j, kind);
            // The horizontal bars of the side wall are read on the corner lines Ⅰ’, Ⅲ’.
            if (wall && a == 2) m = m == 1 ? 4 : m == 3 ? 5 : m;
            line[a][j] = m;
        }

    for (int k = kFirstState; k <= kLastState; ++k)
        for (int p = 1; p <= 4; ++p)
            for (int j = 1; j <= 2; ++j) {
                const int a = p % 2 == 1 ? 1 : 2;
                const BarPair bars = barPair(buzai, dir, a);
                // Passes 1, 2 take the first bars in tension, 3, 4 the second.
                const int t = p <= 2 ? bars.first : bars.second;
                const int s = p <= 2 ? bars.second : bars.first;
                const int f = row[a][j];
                const int m = line[a][j];
                FukuDanmen sec;
                sec.M = kNmToNmm(d.HirouOuryoku2(p, j, k));
                sec.As = d.TekkinAs(f, m, t, set) * 100.0;
                sec.As2 = d.TekkinAs(f, m, s, set) * 100.0;
                sec.d = d.HaikinYuukouAtsu(f, m, t, set) * 10.0;
                sec.d2 =
                    (d.HaikinBuzaiAtsu(f, m, s, set) - d.HaikinYuukouAtsu(f, m, s, set)) * 10.0;
                data::HirouKekkaRec& rec = d.HirouKekka(p, j);
                const data::RebarCell tension{f, m, t, set};
                if (storedWithoutArea(d, rec, k, sec, tension, {f, m, s, set})) continue;
                const FukuOuryoku o = Cal_FukuOuryoku(d, z.n, sec, cellName(d, tension));
                store(rec, k, sec, o);
                // The bars of the first location: tension stress under a
                // positive moment, compression stress under a negative one.
                rec.SigmaSA(k) = sec.M >= 0.0 ? o.sigmaS : o.sigmaS2;
                rec.SigmaSB(k) = sec.M >= 0.0 ? o.sigmaS2 : o.sigmaS;
            }

    for (int a = 1; a <= 2; ++a)
        for (int j = 1; j <= 2; ++j) {
            const BarPair bars = barPair(buzai, dir, a);
            const int f = row[a][j];
            const int m = line[a][j];
            if (d.HirouKekka(a, j).MiKeisan || d.HirouKekka(a + 2, j).MiKeisan) {
                d.HirouKekka2(a, j) =
                    notComputedChecks(d, barPhi(d, {f, m, bars.first, set}, prompt),
                                      barPhi(d, {f, m, bars.second, set}, prompt));
                continue;
            }
            const double phi3 =
                Get_PhiSel(d, d.HaikinKei(f, m, bars.first, set),
                           d.HaikinKei2(f, m, bars.first, set), d.HirouKeiSaiyou, prompt);
            const double phi4 =
                Get_PhiSel(d, d.HaikinKei(f, m, bars.second, set),
                           d.HaikinKei2(f, m, bars.second, set), d.HirouKeiSaiyou, prompt);
            d.HirouKekka2(a, j) = Cal_HirouKentou(d, z, d.HirouKekka(a, j), d.HirouKekka(a + 2, j),
                                                  phi3, phi4, HirouBuzai::HekiTeiban);
        }
}

void Cal_HirouJumyouF(data::DesignData& d, int gawa, Prompt& prompt) {
    using data::FootingMenKbn::Shita;
    using data::FootingMenKbn::Ue;
    constexpr int loc = data::HaikinIchi::Footing;
    const int s = gawa == 0 ? data::FootingGawaKbn::Umi : data::FootingGawaKbn::Riku;
    const HirouZairyou z = Get_HirouZairyou(d);
    const data::FootingRec& footing = d.FootingData(0);

    for (int k = kFirstState; k <= kLastState; ++k)
        for (int j = 1; j <= 2; ++j) {
            // Pass 1 the negative moment with the upper bars in tension, pass 2
            // the positive moment with the lower bars in tension; the
            // compression bars lie 10 mm deeper than the cover of their face.
            const int t = j == 1 ? Ue : Shita;
            const int c = j == 1 ? Shita : Ue;
            const double cover = j == 1 ? footing.KaburiShita : footing.KaburiUe;
            FukuDanmen sec;
            sec.M = kNmToNmm(d.HirouWork1(j, s, k));
            sec.As = d.TekkinAs(t, s, loc, 0) * 100.0;
            sec.As2 = d.TekkinAs(c, s, loc, 0) * 100.0;
            sec.d = d.HaikinYuukouAtsu(t, s, loc, 0) * 10.0;
            sec.d2 = mToMm(cover) + 10.0;
            data::HirouKekkaRec& rec = d.HirouKekka(j, s);
            const data::RebarCell tension{t, s, loc, 0};
            if (storedWithoutArea(d, rec, k, sec, tension, {c, s, loc, 0})) continue;
            const FukuOuryoku o = Cal_FukuOuryoku(d, z.n, sec, cellName(d, tension));
            store(rec, k, sec, o);
            // SigmaSA is the stress of the upper bars, SigmaSB of the lower
            // bars, in both passes.
            rec.SigmaSA(k) = sec.M >= 0.0 ? o.sigmaS2 : o.sigmaS;
            rec.SigmaSB(k) = sec.M >= 0.0 ? o.sigmaS : o.sigmaS2;
        }

    if (d.HirouKekka(1, s).MiKeisan || d.HirouKekka(2, s).MiKeisan) {
        d.HirouKekka2(1, s) = notComputedChecks(d, barPhi(d, {Ue, s, loc, 0}, prompt),
                                                barPhi(d, {Shita, s, loc, 0}, prompt));
        return;
    }
    const double phi3 = Get_PhiSel(d, d.HaikinKei(Ue, s, loc, 0), d.HaikinKei2(Ue, s, loc, 0),
                                   d.HirouKeiSaiyou, prompt);
    const double phi4 = Get_PhiSel(d, d.HaikinKei(Shita, s, loc, 0), d.HaikinKei2(Shita, s, loc, 0),
                                   d.HirouKeiSaiyou, prompt);
    d.HirouKekka2(1, s) = Cal_HirouKentou(d, z, d.HirouKekka(1, s), d.HirouKekka(2, s), phi3, phi4,
                                          HirouBuzai::Footing);
}

}  // namespace zuv::design::fatigue
