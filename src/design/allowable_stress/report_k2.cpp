// K2.pdt: the design loads of an allowable-stress calculation. Each section
// is computed first (k2_loads.h), its loads are handed over to the model
// (the single values SekkeiKajuuTi, the side-wall loads SokuhekiKajuu, the
// bottom-slab and footing loads TeibanKajuu / TeibanKajuuTei, which the
// member forces read), and then the writer below prints it. Where a figure
// draws the polyline or the component records a derivation leaves in the
// model, the cases are derived and printed in turn.
#include <array>
#include <string>
#include <vector>

#include "data/codes.h"
#include "data/draw_scale.h"
#include "data/number_text.h"
#include "data/report_file.h"
#include "data/room_layout.h"
#include "design/allowable_stress/k2_figures.h"
#include "design/allowable_stress/k2_loads.h"
#include "design/allowable_stress/kyoyou_reports.h"
#include "design/allowable_stress/state_figures.h"
#include "figures/pullout_services.h"
#include "figures/side_wall_outer/side_wall_outer_figures.h"
#include "loads/partition_pullout.h"
#include "loads/side_wall_loads.h"
#include "loads/slab_combinations.h"

namespace zuv::design::kyoyou {

namespace {

using data::DesignData;
using data::ReportFile;
namespace KW = data::KajuuWorkIchi;

// An entered unit weight in 6 columns with two decimals, or with the decimals
// it is held with where two would round it (the loads take it as held).
std::string weight(double g) { return data::FormatKetaOfValue(6, 2, g); }

// --- B. Floating state ---------------------------------------------------------

void fuyuuJi(ReportFile& r, const DesignData& d, const FuyuuJiKajuu& f) {
    using namespace data::codes;
    const auto& g = d.KihonJouken.TaniJuuryou;
    const int K = d.KetaKajuu;
    r.heading(0, "設計荷重");
    r.pageBlock("1行.pfm");
    r.heading(1, "浮遊時");
    r.block(d.MatSeisuiatsuSw == 1 ? "浮K1.pfm" : "浮K2.pfm");
    const double t = d.Sunpou(SunpouIchi::Teiban);
    const double tm = d.Sunpou(SunpouIchi::Mat);
    r.field("10", 8, K, f.sokuheki);
    r.field("00", 6, 3, f.kissui);
    r.field("20", 5, 3, f.kangen);
    r.field("02", weight(g(TaniJuuryouIchi::Kaisui)));
    r.field("13", 8, K, f.suiatsu);
    r.field("01", 6, 3, t);
    r.field("03", 6, 3, -t);
    r.field("04", weight(g(TaniJuuryouIchi::Konkuriito)));
    r.field("06", 6, 3, -d.Sunpou(SunpouIchi::Ballast1));
    r.field("07", weight(g(TaniJuuryouIchi::Ballast1Fuyuu)));
    r.field("60", 6, 3, -d.Sunpou(SunpouIchi::Ballast2));
    r.field("61", weight(g(TaniJuuryouIchi::Ballast2Fuyuu)));
    r.field("14", 8, K, f.jijuu);
    r.field("50", 6, 3, tm);
    r.field("05", 6, 3, -tm);
    r.field("40", weight(g(TaniJuuryouIchi::Mat)));
    r.field("34", 8, K, f.teiban);
    Out_ZuFuyuu(d, r, d.SekkeiHouhou, {f.sokuheki, f.teiban, 0.0});
}

// --- C. Installation state -----------------------------------------------------

void suetsukeJi(ReportFile& r, const DesignData& d, const SuetsukeJiKajuu& s, bool afterFuyuu) {
    const double gw = d.KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Kaisui);
    const int K = d.KetaKajuu;
    if (afterFuyuu) {
        r.heading(1, s.chouki ? "据付時" : "据付時(短期荷重)");
        r.pageBlock("1行.pfm");
    } else {
        r.heading(0, "設計荷重");
        r.pageBlock("1行.pfm");
        r.heading(1, "据付時");
    }
    // The partition wall between rooms whose water levels differ by 1.000 m,
    // as a long-term load (P/1.5) or a short-term one.
    r.block(s.chouki ? "据付a.pfm" : "据付b.pfm");
    r.field("02", 8, K, s.kakuheki);
    r.field("00", weight(gw));
    r.field("01", 7, K, gw);
    Out_ZuSuetsuke(d, r, d.SekkeiHouhou, {s.kakuheki, 0.0});
}

// --- D. Inner loads of the side walls after completion ----------------------------

void naibuKajuu(ReportFile& r, DesignData& d, const NaibuKajuu& n) {
    if (n.wall != 0) r.pageBlock("1行.pfm");
    loads::Write_SokuhekiNaibuSuiatsu(r, d, n.naibu);
    figures::Out_ZuSokuhekiKajuu(d, r, n.zuKbn, n.zu);
}

void naibuKajuuAll(ReportFile& r, DesignData& d, const NaibuKajuuAll& a) {
    r.heading(1, "完成後");
    r.pageBlock("1行.pfm");
    r.field("00", "");
    r.heading(2, "側壁－内部荷重");
    r.block("0行.pfm");
    for (const NaibuKajuu& n : a.walls) naibuKajuu(r, d, n);
}

// --- E. Wave pressure on the sea-side wall of a breakwater ----------------------

void haatsu(ReportFile& r, DesignData& d, const HaatsuChoui& h, int dir, bool& headingDone) {
    const std::string wall = dir == 0 ? d.HekiName(1) : d.HekiName(0) + d.TeitouTeikanName(0);
    if (!headingDone) r.heading(2, "側壁－波圧");
    headingDone = true;
    r.pageBlock("0行.pfm");
    r.indexEntry(3, wall + " " + h.mei);
    r.block("2行.pfm");
    r.field("01", " " + wall + " " + h.mei);
    loads::Write_SokuhekiHaryoku(r, d, h.haryoku);
    figures::Out_ZuSokuhekiSotoHaatsu(d, r, h.haryoku, h.haryoku.top, h.haryoku.bottom, h.choui,
                                      dir);
}

// One direction: each tide level derived and printed in turn (its figure
// draws the polyline its derivation has just loaded), then the governing
// load handed over.
void haatsuHoukou(DesignData& d, ReportFile& r, int dir, bool& headingDone) {
    d.KajuuWork(KW::SekkeiUe) = d.KajuuWork(KW::SekkeiShita) = 0.0;
    std::array<HaatsuChoui, 4> levels{};
    for (int k = 1; k <= 3; ++k) {
        levels[k] = Cal_HaatsuChoui(d, k, dir);
        if (levels[k].derived) haatsu(r, d, levels[k], dir, headingDone);
    }
    Set_Haatsu(d, Cal_HaatsuSaiyou(d, dir, levels));
}

// --- F. Active earth pressure on the rear wall of a quay wall --------------------

void doatsu(ReportFile& r, DesignData& d, const DoatsuCase& c, bool& headingDone) {
    const std::string caseText[] = {"", " " + d.JoujiName + "－主働土圧上載なし",
                                    " " + d.JoujiName + "－主働土圧上載あり",
                                    " 地震時－主働土圧上載なし", " 地震時－主働土圧上載あり"};
    if (!headingDone) r.heading(2, "側壁－主働土圧");
    headingDone = true;
    r.pageBlock("2行.pfm");
    r.field("01", "  " + d.HekiName(2) + caseText[2 * (c.joutai - 1) + c.jousai]);
    loads::Write_SokuhekiDoatsu(r, d, c.doatsu);
    r.pageBlock("1行.pfm");
    r.field("00", "  内側からの荷重");
    zuSokuhekiNaibu(d, r, figures::SokuhekiZuKbn::DoatsuNaibu, c.doatsu, c.suii,
                    d.SekkeiHakou(0, 2));
    r.block("1行.pfm");
    r.field("00", "  外側からの荷重");
    zuSokuhekiSotoDoatsu(d, r, c.doatsu);
    r.pageBlock("1行.pfm");
    r.field("00", "  設計荷重");
    zuSokuhekiNaibu(d, r, figures::SokuhekiZuKbn::DoatsuSekkei, c.doatsu, c.suii, 0.0);
}

// The four cases derived and printed in turn (their figures draw the polyline
// and the work slots the derivation has just left), then the governing loads
// handed over.
void doatsuAll(DesignData& d, ReportFile& r) {
    d.KajuuWork(KW::SekkeiUe) = d.KajuuWork(KW::SekkeiShita) = 0.0;
    std::array<DoatsuCase, 4> cases{};
    bool headingDone = false;
    for (int s = 1; s <= 2; ++s)
        for (int u = 1; u <= 2; ++u) {
            DoatsuCase& c = cases[2 * (s - 1) + u - 1];
            c = Cal_DoatsuCase(d, u, s);
            if (c.derived) doatsu(r, d, c, headingDone);
        }
    Set_Doatsu(d, Cal_DoatsuSaiyou(d, cases));
}

// --- H. Bottom slab and footing ----------------------------------------------------

// A quay wall: the ordinary and the earthquake state derived at once, the
// governing loads among them, then their figures.
void keisenganTeiban(DesignData& d, ReportFile& r) {
    loads::Set_TeibanKajuu(d, 0);
    const loads::TeibanKeisenganKajuu k = loads::Get_TeibanKeisenganKajuu(d);
    // The ordinary state's design load and the earthquake's.
    Set_TeibanSaiyou(d, Cal_TeibanSaiyou(d, 0, {{&k.W1d, 1}, {&k.W2d, 2}}));
    zuTeibanEizoku(d, r, k, 0);
    zuTeibanJishin(d, r, k, 0);
    zuTeibanSono12(d, r, d.TeibanKajuu, 0);
}

// A breakwater, one direction: each state derived and drawn in turn (its
// figure draws the components of its derivation), then the governing loads
// among states 1 to 19 and their figures.
void bouhateiHoukou(DesignData& d, ReportFile& r, int dir) {
    for (int N : Get_TeibanJoutai(d, dir)) {
        const TeibanJoutaiKajuu k = Cal_TeibanJoutai(d, N, dir);
        Set_TeibanJoutai(d, k);
        if (N >= 17)
            zuTeibanEikyuu(d, r, k);
        else
            zuTeibanHaro(d, r, k.kumiai, N, dir);
    }
    const auto& T = dir == 0 ? d.TeibanKajuu : d.TeibanKajuuTei;
    std::vector<TeibanKouho> kouho;
    for (int N = data::TeibanKirokuIchi::CaseFirst; N <= data::TeibanKirokuIchi::CaseLast; ++N)
        kouho.push_back({&T(N), N});
    Set_TeibanSaiyou(d, Cal_TeibanSaiyou(d, dir, kouho));
    zuTeibanSekkeiKajuu(d, r, T, dir);
    if (!d.KihonJouken.NiniChouiName.empty() ||
        d.TeibanKajuuSaiyou == data::KajuuSaiyouKbn::KataMax)
        zuTeibanSono12(d, r, T, dir);
}

void bouhateiTeiban(DesignData& d, ReportFile& r) {
    bouhateiHoukou(d, r, 0);
    if (d.Teitou == data::TeitouKbn::Teitou &&
        d.TeitouTeibanShouryakuSw != data::TeitouTeibanShouryaku::Shouryaku) {
        r.heading(2, d.FootingData(0).Kbn != data::FootingKbn::Nashi
                         ? "底版・フーチング－法線平行方向断面"
                         : "底版－法線平行方向断面");
        bouhateiHoukou(d, r, 1);
    }
}

void teiban(DesignData& d, ReportFile& r) {
    const bool footing = d.FootingData(0).Kbn != data::FootingKbn::Nashi;
    if (d.Teitou == data::TeitouKbn::Hyoujun)
        r.heading(2, footing ? "底版・フーチング" : "底版");
    else
        r.heading(2, footing ? "底版・フーチング－法線直角方向断面" : "底版－法線直角方向断面");
    if (d.Kouzou == data::KouzouKbn::Keisengan)
        keisenganTeiban(d, r);
    else
        bouhateiTeiban(d, r);
}

}  // namespace

Written Out_K2Kyo(DesignData& d, const Clock& clock) {
    for (int i = 0; i <= 50; ++i) d.SekkeiKajuuTi(i) = 0.0;
    for (int i = 0; i <= 4; ++i) d.SokuhekiSaiyouName(i).clear();
    for (int i = 0; i <= 3; ++i) d.SokuhekiKajuu(i) = data::SokuhekiKajuuRec{};
    data::Set_ZuBairitsu(d);

    ReportFile r(d.AppPath, "K2.pdt", "設計荷重", clock);
    const bool fuyuu = data::Chk_FuyuuAri(d) == 1;
    if (fuyuu) {
        const FuyuuJiKajuu f = Cal_FuyuuJi(d);
        Set_FuyuuJi(d, f);
        fuyuuJi(r, d, f);
    }
    const SuetsukeJiKajuu s = Cal_SuetsukeJi(d);
    Set_SuetsukeJi(d, s);
    suetsukeJi(r, d, s, fuyuu);
    const NaibuKajuuAll naibu = Cal_NaibuKajuuAll(d);
    Set_NaibuKajuuAll(d, naibu);
    naibuKajuuAll(r, d, naibu);
    if (d.Kouzou == data::KouzouKbn::Bouhatei) {
        bool headingDone = false;
        haatsuHoukou(d, r, 0, headingDone);
        if (d.Teitou == data::TeitouKbn::Teitou) haatsuHoukou(d, r, 1, headingDone);
    } else if (d.Kouzou == data::KouzouKbn::Keisengan) {
        doatsuAll(d, r);
    }
    loads::Out_SokuhekiKajuuMatome(d, r, d.Teitou);
    Set_TeibanKajuuHina(d);
    Set_TeibanJoutaiName(d, Cal_TeibanJoutaiName(d));
    teiban(d, r);
    if (d.Shitsusuu(data::ShitsusuuIchi::Heiko) != 1 ||
        d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) != 1) {
        r.heading(2, "隔壁の抜け出し");
        loads::Out_NukedashiKajuu(d, data::NaiatsuKeisanKbn::Kyoyou, r, figures::pullOutServices());
    }
    r.close();
    return {r.path()};
}

}  // namespace zuv::design::kyoyou
