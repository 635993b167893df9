// The frame of the design-load report of the limit-state method and its two
// construction states (floating, installation) and the pull-out section.
#include "design/limit_state/k2_design_loads.h"

#include "data/draw_scale.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "loads/partition_pullout.h"

namespace zuv::design {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;

namespace {

namespace H = data::HyoukouIchi;
namespace S = data::SunpouIchi;

double roundLoad(const DesignData& d, double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); }

std::string load(const DesignData& d, double v) { return FormatKeta(8, d.KetaKajuu, v); }

// A load factor with one decimal and no leading blanks, or with the
// decimals it is held with where one would round it (the loads take it as
// held).
std::string factor(double g) { return data::FormatKetaOfValue(0, 1, g); }

// An entered unit weight in 6 columns with two decimals, or with the decimals
// it is held with where two would round it (the loads take it as held).
std::string weight(double g) { return data::FormatKetaOfValue(6, 2, g); }

bool quayWall(const DesignData& d) { return d.Kouzou == data::KouzouKbn::Keisengan; }

// Every design load of the run starts from zero with no label.
void resetDesignLoads(DesignData& d) {
    d.SekkeiKajuuTi.fill(0.0);
    d.SokuhekiSaiyouName.fill(std::string());
    d.SokuhekiKajuu.fill(data::SokuhekiKajuuRec{});
}

}  // namespace

FuyuuKajuuG Cal_FuyuuKajuuG(const DesignData& d) {
    const auto& g = d.KihonJouken.TaniJuuryou;
    const double draught = d.Hyoukou(H::Kissui);
    const double slab = d.Sunpou(S::Teiban);
    const double mat = d.Sunpou(S::Mat);
    FuyuuKajuuG f;
    // The water may stand up to 1 m above the draught, never above the top.
    const double freeboard = d.Hyoukou(H::Joutan) - d.Hyoukou(H::Katan) - draught;
    f.e = freeboard >= 1.0 ? 1.0 : freeboard;

    // Side walls: the water pressure at the slab mid-plane above the mat.
    f.sokuheki = roundLoad(d, (f.e + draught - 0.5 * slab - mat) * g(5));
    if (quayWall(d)) {
        f.gSokuheki = {d.AnzenKeisuuK.FuyuuSokuheki_Seisuiji,
                       d.AnzenKeisuuK.FuyuuSokuheki_SeisuijiS};
    } else {
        f.gSokuheki = {d.AnzenKeisuuB.FuyuuSokuheki_Seisuiatsu,
                       d.AnzenKeisuuB.FuyuuSokuheki_SeisuiatsuS};
    }
    f.sokuhekiU = roundLoad(d, f.gSokuheki[0] * f.sokuheki);
    f.sokuhekiS = roundLoad(d, f.gSokuheki[1] * f.sokuheki);

    // Bottom slab: the water pressure under it against its own weight with
    // the ballast and the friction mat.
    f.head = f.e + draught - (d.MatSeisuiatsuSw == 1 ? 0.0 : mat);
    f.suiatsu = roundLoad(d, f.head * g(5));
    f.jijuu = -roundLoad(
        d, g(1) * slab + g(6) * d.Sunpou(S::Ballast1) + g(9) * d.Sunpou(S::Ballast2) + g(8) * mat);
    if (quayWall(d)) {
        const auto& k = d.AnzenKeisuuK;
        f.gTeiban = {k.FuyuuTeiban_Seisuiji, k.FuyuuTeiban_Jijuu, k.FuyuuTeiban_SeisuijiS,
                     k.FuyuuTeiban_JijuuS};
    } else {
        const auto& b = d.AnzenKeisuuB;
        f.gTeiban = {b.FuyuuTeiban_Seisuiatsu, b.FuyuuTeiban_Jijuu, b.FuyuuTeiban_SeisuiatsuS,
                     b.FuyuuTeiban_JijuuS};
    }
    f.teibanU = roundLoad(d, f.gTeiban[1] * f.jijuu + f.gTeiban[0] * f.suiatsu);
    f.teibanS = roundLoad(d, f.gTeiban[3] * f.jijuu + f.gTeiban[2] * f.suiatsu);
    return f;
}

SuetsukeKajuuG Cal_SuetsukeKajuuG(const DesignData& d) {
    SuetsukeKajuuG s;
    s.kajuu = roundLoad(d, d.KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Kaisui));
    if (quayWall(d)) {
        s.g = {d.AnzenKeisuuK.SuetsukeKakuheki_Suetsuke, d.AnzenKeisuuK.SuetsukeKakuheki_SuetsukeS};
    } else {
        s.g = {d.AnzenKeisuuB.SuetsukeKakuheki_SeisuiatsuSa,
               d.AnzenKeisuuB.SuetsukeKakuheki_SeisuiatsuSaS};
    }
    s.u = roundLoad(d, s.g[0] * s.kajuu);
    s.s = roundLoad(d, s.g[1] * s.kajuu);
    return s;
}

void Set_FuyuuKajuuG(DesignData& d, const FuyuuKajuuG& f) {
    d.KajuuWork(data::KajuuWorkIchi::FuyuuSokuheki) = f.sokuheki;
    d.KajuuWork(data::KajuuWorkIchi::FuyuuSuiatsu) = f.suiatsu;
    d.KajuuWork(data::KajuuWorkIchi::FuyuuJijuu) = f.jijuu;
    d.SokuhekiKajuu(1).Goukei = {0.0, f.sokuhekiU, "浮遊時"};
    d.SokuhekiKajuu(2).Goukei = {0.0, f.sokuhekiS, "浮遊時"};
    d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban) = f.teibanU;
    d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou) = f.teibanS;
}

void Write_FuyuuKajuuG(ReportFile& r, const DesignData& d, const FuyuuKajuuG& f) {
    const auto& g = d.KihonJouken.TaniJuuryou;
    r.heading(0, "設計荷重");
    r.pageBlock("1行.pfm");
    r.heading(1, "浮遊時");
    // Whether the friction mat counts in the hydrostatic head chooses the page.
    r.block(d.MatSeisuiatsuSw == 1 ? "浮G1.pfm" : "浮G2.pfm");
    r.field(10, load(d, f.sokuheki));
    r.field(15, factor(f.gSokuheki[0]));
    r.field(11, load(d, f.sokuhekiU));
    r.field(16, factor(f.gSokuheki[1]));
    r.field(12, load(d, f.sokuhekiS));

    r.field(0, 6, 3, d.Hyoukou(H::Kissui));
    r.field(20, 5, 3, f.e);
    r.field(2, weight(g(5)));
    r.field(13, load(d, f.suiatsu));
    r.field(1, 6, 3, d.Sunpou(S::Teiban));
    r.field(3, 6, 3, -d.Sunpou(S::Teiban));
    r.field(4, weight(g(1)));
    r.field(6, 6, 3, -d.Sunpou(S::Ballast1));
    r.field(7, weight(g(6)));
    r.field(60, 6, 3, -d.Sunpou(S::Ballast2));
    r.field(61, weight(g(9)));
    r.field(14, load(d, f.jijuu));
    r.field(50, 6, 3, d.Sunpou(S::Mat));
    r.field(5, 6, 3, -d.Sunpou(S::Mat));
    r.field(40, weight(g(8)));
    for (int i = 0; i < 4; ++i) r.field(30 + i, factor(f.gTeiban[static_cast<std::size_t>(i)]));
    r.field(34, load(d, f.teibanU));
    r.field(35, load(d, f.teibanS));
}

void Set_SuetsukeKajuuG(DesignData& d, const SuetsukeKajuuG& s) {
    d.KajuuWork(data::KajuuWorkIchi::SuetsukeKajuu) = s.kajuu;
    d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::SuetsukeKakuheki) = s.u;
    d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::SuetsukeKakuhekiSiyou) = s.s;
}

void Write_SuetsukeKajuuG(ReportFile& r, const DesignData& d, const SuetsukeKajuuG& s,
                          bool afterFuyuu) {
    if (afterFuyuu) {
        r.heading(1, "据付時");
        r.pageBlock("1行.pfm");
    } else {
        r.heading(0, "設計荷重");
        r.pageBlock("1行.pfm");
        r.heading(1, "据付時");
        r.block("1行.pfm");
    }
    r.block("据付G.pfm");
    r.field(11, afterFuyuu ? "(2)" : "(1)");  // the section number
    r.field(0, weight(d.KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Kaisui)));
    r.field(1, load(d, s.kajuu));
    r.field(2, factor(s.g[0]));
    r.field(3, factor(s.g[1]));
    r.field(4, load(d, s.u));
    r.field(5, load(d, s.s));
}

void Out_K2GKasetsu(DesignData& d, ReportFile& r, K2Figures& figures) {
    const bool fuyuu = data::Chk_FuyuuAri(d) != 0;
    if (fuyuu) {
        const FuyuuKajuuG f = Cal_FuyuuKajuuG(d);
        Set_FuyuuKajuuG(d, f);
        Write_FuyuuKajuuG(r, d, f);
        figures.fuyuu(d, r, {f.sokuheki, f.teibanU, f.teibanS});
    }
    const SuetsukeKajuuG s = Cal_SuetsukeKajuuG(d);
    Set_SuetsukeKajuuG(d, s);
    Write_SuetsukeKajuuG(r, d, s, fuyuu);
    figures.suetsuke(d, r, {s.u, s.s});
}

std::filesystem::path Out_K2G(DesignData& d, const Clock& clock, K2Figures& figures) {
    resetDesignLoads(d);
    data::Set_ZuBairitsu(d);

    ReportFile r(d.AppPath, "K2.pdt", "設計荷重", clock);
    Out_K2GKasetsu(d, r, figures);
    r.heading(1, "完成後");
    r.pageBlock("1行.pfm");
    r.heading(2, "側壁");
    r.block("0行.pfm");
    Out_K2GSokuheki(d, r, figures);
    Out_K2GTeiban(d, r, figures);

    // A single room has no partition walls to pull out.
    if (!(d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) == 1 &&
          d.Shitsusuu(data::ShitsusuuIchi::Heiko) == 1)) {
        r.heading(2, "隔壁の抜け出し");
        loads::Out_NukedashiKajuu(d, data::NaiatsuKeisanKbn::Genkai, r, figures.pullOut());
    }
    r.close();
    return r.path();
}

}  // namespace zuv::design
