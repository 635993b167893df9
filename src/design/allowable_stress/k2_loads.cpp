#include "design/allowable_stress/k2_loads.h"

#include "data/codes.h"
#include "data/number_text.h"
#include "data/room_layout.h"

namespace zuv::design::kyoyou {

namespace {

using data::DesignData;
namespace KW = data::KajuuWorkIchi;
namespace KTi = data::SekkeiKajuuTiIchi;

double rnd(const DesignData& d, double x) {
    return data::Cal_Marume(d, x, d.KajuuTani, data::MarumeByMethod);
}

}  // namespace

// --- Floating state ------------------------------------------------------------

FuyuuJiKajuu Cal_FuyuuJi(const DesignData& d) {
    using namespace data::codes;
    const auto& g = d.KihonJouken.TaniJuuryou;
    const double t = d.Sunpou(SunpouIchi::Teiban);
    const double tm = d.Sunpou(SunpouIchi::Mat);
    const double gw = g(TaniJuuryouIchi::Kaisui);
    FuyuuJiKajuu f;
    f.kissui = d.Hyoukou(HyoukouIchi::Kissui);
    const double dr = f.kissui;
    double e = d.Hyoukou(HyoukouIchi::Joutan) - d.Hyoukou(HyoukouIchi::Katan) - dr;
    if (!(e < 1.0)) e = 1.0;
    f.kangen = e;
    f.sokuheki = rnd(d, (e + dr - 0.5 * t - tm) * gw);
    f.suiatsu = d.MatSeisuiatsuSw == 1 ? rnd(d, (e + dr) * gw) : rnd(d, (e + dr - tm) * gw);
    f.jijuu = -rnd(d, g(TaniJuuryouIchi::Konkuriito) * t +
                          g(TaniJuuryouIchi::Ballast1Fuyuu) * d.Sunpou(SunpouIchi::Ballast1) +
                          g(TaniJuuryouIchi::Ballast2Fuyuu) * d.Sunpou(SunpouIchi::Ballast2) +
                          g(TaniJuuryouIchi::Mat) * tm);
    f.teiban = rnd(d, f.jijuu + f.suiatsu);
    return f;
}

void Set_FuyuuJi(DesignData& d, const FuyuuJiKajuu& f) {
    d.KajuuWork(KW::FuyuuSokuheki) = f.sokuheki;
    d.KajuuWork(KW::FuyuuSuiatsu) = f.suiatsu;
    d.KajuuWork(KW::FuyuuJijuu) = f.jijuu;
    d.SokuhekiKajuu(1).Goukei = {0.0, f.sokuheki, "浮遊時"};
    d.SekkeiKajuuTi(KTi::FuyuuSokuheki) = f.sokuheki;
    d.SekkeiKajuuTi(KTi::FuyuuTeiban) = f.teiban;
}

// --- Installation state ----------------------------------------------------------

SuetsukeJiKajuu Cal_SuetsukeJi(const DesignData& d) {
    const double gw = d.KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Kaisui);
    SuetsukeJiKajuu s;
    s.chouki = d.SuetsukeKajuuSw == 1;
    s.kakuheki = s.chouki ? rnd(d, gw / 1.5) : rnd(d, gw);
    return s;
}

void Set_SuetsukeJi(DesignData& d, const SuetsukeJiKajuu& s) {
    d.SekkeiKajuuTi(KTi::SuetsukeKakuheki) = s.kakuheki;
}

// --- Inner loads of the side walls after completion -------------------------------

NaibuKajuu Cal_NaibuKajuu(DesignData& d, int wall, int direction) {
    NaibuKajuu n;
    n.wall = wall;
    n.suii = loads::Get_NaibuSuii(d, 1, direction);
    if (wall == data::SokuhekiKbn::Kouheki && d.Kouzou == data::KouzouKbn::Keisengan &&
        d.NaibuSuiatsuSw == 1)
        n.suii = d.Hyoukou(data::HyoukouIchi::RWL);
    // A conversion rule the derivation does not know leaves the design load 0.
    d.KajuuWork(KW::SekkeiUe) = d.KajuuWork(KW::SekkeiShita) = 0.0;
    n.naibu =
        loads::Cal_SokuhekiNaibuSuiatsu(d, wall, data::NaiatsuKeisanKbn::Kyoyou, n.suii, 0.0, 0);
    n.ue = n.naibu.st[0].top < 0.0001 ? 0.0 : n.naibu.st[0].top;
    n.shita = n.naibu.st[0].bottom;

    const double hd = d.SekkeiHakou(0, wall);
    const bool heikou = wall == data::SokuhekiKbn::Zenpeki || wall == data::SokuhekiKbn::Kouheki;
    const bool nami = hd >= 0.0001;
    using figures::SokuhekiZuKbn;
    n.zuKbn = heikou ? (nami ? SokuhekiZuKbn::NaibuHakouHeikou : SokuhekiZuKbn::NaibuHeikou)
                     : (nami ? SokuhekiZuKbn::NaibuHakouChokkaku : SokuhekiZuKbn::NaibuChokkaku);
    n.zu = figures::NaibuKajuuZuValues(d, 0);
    n.zu.KajuuUe = n.ue;
    n.zu.KajuuShita = n.shita;
    n.zu.GaibuSuii = n.suii;
    n.zu.Hakou = nami ? hd : 0.0;
    n.zu.HekiNo = wall;
    return n;
}

void Set_NaibuKajuu(DesignData& d, const NaibuKajuu& n) {
    d.KajuuWork(KW::SekkeiUe) = n.ue;
    d.KajuuWork(KW::SekkeiShita) = n.shita;
    if (n.wall <= data::SokuhekiKbn::Kouheki) {
        d.SekkeiKajuuTi(KTi::Naibu + 4 * n.wall) = n.ue;
        d.SekkeiKajuuTi(KTi::Naibu + 4 * n.wall + 1) = n.shita;
    }
    d.SokuhekiKajuu(1).Group1(n.wall) = {n.ue, n.shita, "完成後内から"};
}

NaibuKajuuAll Cal_NaibuKajuuAll(DesignData& d) {
    namespace SokuhekiKbn = data::SokuhekiKbn;
    NaibuKajuuAll a;
    a.walls.push_back(Cal_NaibuKajuu(d, SokuhekiKbn::Chokkaku, 0));
    a.teikanAsChokkaku =
        data::Get_ShitsuType(d, data::TeitouHaatsu::Mushi) < data::ShitsuTypeKbn::Teitou11;
    if (!a.teikanAsChokkaku) a.walls.push_back(Cal_NaibuKajuu(d, SokuhekiKbn::ChokkakuTeikan, 1));
    a.walls.push_back(Cal_NaibuKajuu(d, SokuhekiKbn::Zenpeki, 0));
    if (d.HaimenDoatsuSw != 1) a.walls.push_back(Cal_NaibuKajuu(d, SokuhekiKbn::Kouheki, 0));
    return a;
}

void Set_NaibuKajuuAll(DesignData& d, const NaibuKajuuAll& a) {
    for (const NaibuKajuu& n : a.walls) Set_NaibuKajuu(d, n);
    if (a.teikanAsChokkaku)
        d.SokuhekiKajuu(1).Group1(data::SokuhekiKbn::ChokkakuTeikan) =
            d.SokuhekiKajuu(1).Group1(data::SokuhekiKbn::Chokkaku);
}

}  // namespace zuv::design::kyoyou
