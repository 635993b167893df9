#include "design/allowable_stress/k2_loads.h"

#include "data/codes.h"
#include "data/number_text.h"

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

}  // namespace zuv::design::kyoyou
