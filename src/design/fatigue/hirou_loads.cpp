// Design loads of the fatigue check: the wave-struck side wall and the
// segments of the bottom slab and footings in the wave crest, the wave
// trough and the calm state.
#include <cmath>

#include "data/number_text.h"
#include "data/room_layout.h"
#include "design/fatigue/hirou.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "figures/side_wall_outer/side_wall_outer_figures.h"
#include "loads/side_wall_inner.h"
#include "loads/side_wall_loads.h"
#include "loads/side_wall_outside.h"
#include "loads/slab_combinations.h"
#include "loads/slab_load_points.h"

namespace zuv::design::fatigue {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
using namespace data::codes;

namespace {

constexpr int kWall = HirouBuzaiKbn::Sokuheki;

double& load(DesignData& d, int a, int b, int s) { return d.HirouOuryoku(a, b, s, kWall); }

// The serviceability design loads of the completed state: the outer-face
// wave pressure of the wave-struck wall at the crest, its inner load of the
// crack-width state at the trough, and the calm inner load (H19: the
// compression state of the wall itself; H11: the inner load of the opposite
// wall, which carries no wave trough). The inner loads are stored as the
// loads derived from the wave table are, negative (acting outward).
void sokuhekiSiyou(DesignData& d, ReportFile& report, int direction) {
    const int w = direction == HoukouKbn::Hyoujun ? SokuhekiKbn::Zenpeki : SokuhekiKbn::Chokkaku;
    const int w2 =
        direction == HoukouKbn::Hyoujun ? SokuhekiKbn::Kouheki : SokuhekiKbn::ChokkakuTeikan;
    const auto& G = d.SokuhekiKajuu(JoutaiKbn::Siyou);

    report.block("Hirou01.pfm");
    report.heading(1, WallName(d, direction));
    report.block("1行.pfm");

    load(d, 1, 1, HirouJoutaiKbn::Yama) = G.Group2(w).Shita;
    load(d, 1, 2, HirouJoutaiKbn::Yama) = G.Group2(w).Ue;
    load(d, 2, 1, HirouJoutaiKbn::Yama) = load(d, 2, 2, HirouJoutaiKbn::Yama) = 0;

    load(d, 1, 1, HirouJoutaiKbn::Tani) = load(d, 1, 2, HirouJoutaiKbn::Tani) = 0;
    load(d, 2, 1, HirouJoutaiKbn::Tani) = -G.Group1(w).Shita;
    load(d, 2, 2, HirouJoutaiKbn::Tani) = -G.Group1(w).Ue;

    const auto& calm = d.Kijun2007Sw == KijunKbn::H19 ? G.Group6(w) : G.Group1(w2);
    load(d, 1, 1, HirouJoutaiKbn::Seion) = load(d, 1, 2, HirouJoutaiKbn::Seion) = 0;
    load(d, 2, 1, HirouJoutaiKbn::Seion) = -calm.Shita;
    load(d, 2, 2, HirouJoutaiKbn::Seion) = -calm.Ue;
}

// The internal water pressure of the fatigue check at wave rank `rank` (0
// calm), derived and printed; the design load goes over in the work slots.
loads::SokuhekiNaibuKajuu naibuSuiatsu(DesignData& d, ReportFile& report, int rank, int direction) {
    const loads::SokuhekiNaibuKajuu L = loads::Cal_SokuhekiNaibuSuiatsu(
        d, rank, NaiatsuKeisanKbn::Hirou, d.NamiHirou(direction).Choui, 0.0, direction);
    loads::Write_SokuhekiNaibuSuiatsu(report, d, L);
    loads::Set_SokuhekiNaibuHoukokuUe(d, L);
    return L;
}

// The inner-face load figure of the derivation `L`: kind 8 (trough) or 9
// (calm).
void innerFigure(DesignData& d, ReportFile& report, const loads::SokuhekiNaibuKajuu& L,
                 figures::SokuhekiZuKbn kind, double hakou, int direction) {
    figures::SokuhekiKajuuZuValues v = figures::NaibuKajuuZuValues(L, 0);
    v.KajuuUe = d.KajuuWork(KajuuWorkIchi::SekkeiUe);
    v.KajuuShita = d.KajuuWork(KajuuWorkIchi::SekkeiShita);
    v.KajuuUe2 = v.KajuuShita2 = 0;
    v.GaibuSuii = d.NamiHirou(direction).Choui;
    v.Hakou = hakou;
    v.HekiNo = direction == HoukouKbn::Hyoujun ? 1 : 0;
    figures::Out_ZuSokuhekiKajuu(d, report, kind, v);
}

}  // namespace

void Cal_HirouSokuhekiYama(DesignData& d, ReportFile& report, int rank, int direction) {
    const int s = HirouJoutaiKbn::Yama;
    if (loads::Get_HaatsuTable(d, rank, NaiatsuKeisanKbn::Hirou, direction) > 0) {
        const loads::SokuhekiHaryokuKajuu L =
            loads::Cal_SokuhekiHaryoku(d, rank, NaiatsuKeisanKbn::Hirou, direction);
        loads::Write_SokuhekiHaryoku(report, d, L);
        figures::Out_ZuSokuhekiSotoHaatsu(d, report, L, L.top, L.bottom, 10, direction);
        load(d, 1, 1, s) = d.KajuuWork(KajuuWorkIchi::SekkeiShita);
        load(d, 1, 2, s) = d.KajuuWork(KajuuWorkIchi::SekkeiUe);
    } else {
        // No pressure in the table: no wave force at this rank.
        load(d, 1, 1, s) = load(d, 1, 2, s) = 0;
    }
    load(d, 2, 1, s) = load(d, 2, 2, s) = 0;
}

void Cal_HirouSokuhekiTani(DesignData& d, ReportFile& report, int rank, int direction) {
    const int s = HirouJoutaiKbn::Tani;
    const auto& nami = d.NamiHirou(direction);
    const loads::SokuhekiNaibuKajuu L = naibuSuiatsu(d, report, rank, direction);
    innerFigure(d, report, L, figures::SokuhekiZuKbn::HirouTani, nami.Ti(rank, 1), direction);
    load(d, 1, 1, s) = load(d, 1, 2, s) = 0;
    load(d, 2, 1, s) = -d.KajuuWork(KajuuWorkIchi::SekkeiShita);
    load(d, 2, 2, s) = -d.KajuuWork(KajuuWorkIchi::SekkeiUe);
}

void Out_HirouKajuuSokuheki(DesignData& d, ReportFile& report, int direction) {
    if (d.HirouGairyokuSw == HirouGairyokuKbn::Siyou) {
        sokuhekiSiyou(d, report, direction);
        return;
    }
    const auto& nami = d.NamiHirou(direction);
    report.block("Hirou02.pfm");
    report.field(10, 8, 2, nami.Choui);
    report.field(11, 8, 2, nami.Ti(1, 1));
    report.heading(1, WallName(d, direction));
    report.block("2行.pfm");
    report.field(1, "   設計荷重の計算");
    report.block("1行.pfm");
    report.field(0, "   i) 波の山作用時");
    Cal_HirouSokuhekiYama(d, report, 1, direction);

    report.pageBlock("2行.pfm");
    report.field(1, "   ii) 波の谷作用時");
    Cal_HirouSokuhekiTani(d, report, 1, direction);

    // Calm: the internal water pressure without waves (rank 0).
    const int s = HirouJoutaiKbn::Seion;
    report.pageBlock("2行.pfm");
    report.field(1, "   iii) 静穏時");
    const loads::SokuhekiNaibuKajuu L = naibuSuiatsu(d, report, 0, direction);
    innerFigure(d, report, L, figures::SokuhekiZuKbn::HirouSeion, 0.0, direction);
    load(d, 1, 1, s) = load(d, 1, 2, s) = 0;
    load(d, 2, 1, s) = -d.KajuuWork(KajuuWorkIchi::SekkeiShita);
    load(d, 2, 2, s) = -d.KajuuWork(KajuuWorkIchi::SekkeiUe);
}

void Set_HirouBunri(DesignData& d, const data::TeibanKajuuRec& record, int joutai, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    for (int a = 1; a <= 2; ++a) {
        const data::TeibanKajuuRec work = loads::Cal_KajuuBunri(
            d, record, a == 1 ? loads::KajuuMuki::Uwamuki : loads::KajuuMuki::Shitamuki, direction);
        for (int m = 0; m <= n + 1; ++m) {
            d.HirouOuryoku(a, 1, joutai, m) = work.Ten(m).Chi(0);
            d.HirouOuryoku(a, 2, joutai, m) = work.Ten(m).Chi(1);
        }
    }
}

void Cal_HirouTeibanJoutai(DesignData& d, ReportFile& report, int state, int joutai,
                           int direction) {
    loads::Cal_TeibanKajuuH(d, state, direction);
    const loads::TeibanKumiaiKajuu k = loads::Get_TeibanKumiaiKajuu(d, direction);
    figures::Out_ZuTeibanHirou(d, report, k, state, direction);
    Set_HirouBunri(d, k.W, joutai, direction);
}

namespace {

bool carriesLoad(const DesignData& d, const data::TeibanKajuuRec& r, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    for (int m = 0; m <= n + 1; ++m)
        for (int e = 0; e <= 1; ++e)
            if (std::abs(r.Ten(m).Chi(e)) > 1e-7) return true;
    return false;
}

}  // namespace

bool Out_HirouKajuuTeiban(DesignData& d, ReportFile& report, int direction) {
    if (d.HirouGairyokuSw == HirouGairyokuKbn::Siyou) {
        const auto& recs = direction == HoukouKbn::Hyoujun ? d.TeibanKajuu : d.TeibanKajuuTei;
        const auto& yama = recs(TeibanKajuuCaseKbn::SiyouYamaHWL);
        const auto& tani = recs(TeibanKajuuCaseKbn::SiyouTaniHWL);
        // The serviceability loads exist only for the tide levels verified;
        // without the H.W.L case there is nothing to check the slab with,
        // and zero loads must not pass for a slab without fatigue.
        if (d.KentouChoui(HaatsuCaseKbn::SiyouHWL, direction) != SwKbn::On ||
            !(carriesLoad(d, yama, direction) || carriesLoad(d, tani, direction)))
            return false;
        Set_HirouBunri(d, yama, HirouJoutaiKbn::Yama, direction);
        Set_HirouBunri(d, tani, HirouJoutaiKbn::Tani, direction);
        Set_HirouBunri(d, recs(TeibanKajuuCaseKbn::SeionHWL), HirouJoutaiKbn::Seion, direction);
        return true;
    }
    report.block("2行.pfm");
    report.field(0, "   i) 波の山作用時");
    Cal_HirouTeibanJoutai(d, report, 1, HirouJoutaiKbn::Yama, direction);
    report.pageBlock("3行.pfm");
    report.field(1, "   ii) 波の谷作用時");
    Cal_HirouTeibanJoutai(d, report, -1, HirouJoutaiKbn::Tani, direction);
    report.pageBlock("3行.pfm");
    report.field(1, "   iii) 静穏時");
    Cal_HirouTeibanJoutai(d, report, 0, HirouJoutaiKbn::Seion, direction);
    return true;
}

}  // namespace zuv::design::fatigue
