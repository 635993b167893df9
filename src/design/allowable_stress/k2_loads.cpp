/*
 * Derives the design loads of the allowable-stress method, one report section at a time. Each Cal_
 * routine reads the model and returns a result struct, and the matching Set_ routine writes it
 * into KajuuWork, SekkeiKajuuTi, SokuhekiKajuu, the slab records or the state names. Several Cal_
 * routines take the model non-const, because their derivations leave work slots, polylines or slab
 * components in it. Each result must therefore be taken before the next derivation runs. For the
 * slab, Set_TeibanKajuuHina resets the records, each state is derived and set in turn, and
 * Cal_TeibanSaiyou then builds the governing loads on the records as they stand.
 */
#include "design/allowable_stress/k2_loads.h"

#include <cmath>
#include <string>

#include "data/codes.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "design/allowable_stress/slab_wave_loads.h"
#include "loads/slab_combinations.h"
#include "loads/slab_load_points.h"

namespace zuv::design::kyoyou {

namespace {

using data::DesignData;
namespace KW = data::KajuuWorkIchi;
namespace KTi = data::SekkeiKajuuTiIchi;

using data::TeibanKajuuRec;

// The design loads the adoption fills: the ultimate state's (the method's
// design loads) to the earthquake state's.
constexpr int kFirst = TeibanSaiyou::kFirst;
constexpr int kLast = TeibanSaiyou::kLast;
// The ultimate state's upward and downward part-1 records; under the per-side rule a second state
// goes to the record right after each (first + 1).
constexpr int kUp1 = data::TeibanSekkeiKiroku(data::JoutaiKbn::Syuukyoku, data::SekkeiKajuuBu::Ue1);
constexpr int kDown1 =
    data::TeibanSekkeiKiroku(data::JoutaiKbn::Syuukyoku, data::SekkeiKajuuBu::Shita1);

// Each part is rounded on its own, and a sum of rounded parts is rounded again (teiban below).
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
    // Written as !(e < 1.0), this also turns a NaN into 1.0. For example, Joutan 10.0, Katan 0.0
    // and a draught of 8.0 give e = 2.0, which is taken as 1.0.
    if (!(e < 1.0)) e = 1.0;
    f.kangen = e;
    // With e = 1.0, dr = 8.0, t = 0.5, tm = 0.2 and γw = 10.1, this is (9.0 - 0.25 - 0.2) x 10.1 =
    // 86.355 before rounding.
    f.sokuheki = rnd(d, (e + dr - 0.5 * t - tm) * gw);
    // A switch value of 1 takes the full depth e + dr; any other value subtracts the mat
    // thickness.
    f.suiatsu = d.MatSeisuiatsuSw == 1 ? rnd(d, (e + dr) * gw) : rnd(d, (e + dr - tm) * gw);
    // The weights act downward, so the sum is negated. The ballasts use their floating-state unit
    // weights.
    f.jijuu = -rnd(d, g(TaniJuuryouIchi::Konkuriito) * t +
                          g(TaniJuuryouIchi::Ballast1Fuyuu) * d.Sunpou(SunpouIchi::Ballast1) +
                          g(TaniJuuryouIchi::Ballast2Fuyuu) * d.Sunpou(SunpouIchi::Ballast2) +
                          g(TaniJuuryouIchi::Mat) * tm);
    // The two terms are already rounded. For example, suiatsu 90.9 and jijuu -30.0 give 60.9.
    f.teiban = rnd(d, f.jijuu + f.suiatsu);
    return f;
}

void Set_FuyuuJi(DesignData& d, const FuyuuJiKajuu& f) {
    d.KajuuWork(KW::FuyuuSokuheki) = f.sokuheki;
    d.KajuuWork(KW::FuyuuSuiatsu) = f.suiatsu;
    d.KajuuWork(KW::FuyuuJijuu) = f.jijuu;
    // The state-1 total has 0.0 at the top and the mid-depth pressure at the bottom.
    d.SokuhekiKajuu(1).Goukei = {0.0, f.sokuheki, "浮遊時"};
    d.SekkeiKajuuTi(KTi::FuyuuSokuheki) = f.sokuheki;
    d.SekkeiKajuuTi(KTi::FuyuuTeiban) = f.teiban;
}

// --- Installation state ----------------------------------------------------------

SuetsukeJiKajuu Cal_SuetsukeJi(const DesignData& d) {
    const double gw = d.KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Kaisui);
    SuetsukeJiKajuu s;
    s.chouki = d.SuetsukeKajuuSw == 1;
    // With γw = 10.1, a long-term load is 10.1 / 1.5 = 6.733… before rounding; a short-term load
    // is 10.1.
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
    // This override applies only to the rear wall of a quay wall with internal water; every other
    // wall keeps the level from Get_NaibuSuii.
    if (wall == data::SokuhekiKbn::Kouheki && d.Kouzou == data::KouzouKbn::Keisengan &&
        d.NaibuSuiatsuSw == 1)
        n.suii = d.Hyoukou(data::HyoukouIchi::RWL);
    // A conversion rule the derivation does not know leaves the design load 0.
    d.KajuuWork(KW::SekkeiUe) = d.KajuuWork(KW::SekkeiShita) = 0.0;
    n.naibu =
        loads::Cal_SokuhekiNaibuSuiatsu(d, wall, data::NaiatsuKeisanKbn::Kyoyou, n.suii, 0.0, 0);
    // Any top value below 0.0001, negative ones included, is stored as 0.0. The bottom value is
    // kept as derived.
    n.ue = n.naibu.st[0].top < 0.0001 ? 0.0 : n.naibu.st[0].top;
    n.shita = n.naibu.st[0].bottom;

    const double hd = d.SekkeiHakou(0, wall);
    // The front and rear walls use the parallel figures and the others the orthogonal ones. A
    // design wave height of at least 0.0001 picks the wave variant.
    const bool heikou = wall == data::SokuhekiKbn::Zenpeki || wall == data::SokuhekiKbn::Kouheki;
    const bool nami = hd >= 0.0001;
    using figures::SokuhekiZuKbn;
    n.zuKbn = heikou ? (nami ? SokuhekiZuKbn::NaibuHakouHeikou : SokuhekiZuKbn::NaibuHeikou)
                     : (nami ? SokuhekiZuKbn::NaibuHakouChokkaku : SokuhekiZuKbn::NaibuChokkaku);
    // The figure starts from the derivation's values; the design loads, water level, wave height
    // and wall below then replace those fields.
    n.zu = figures::NaibuKajuuZuValues(n.naibu, 0);
    n.zu.KajuuUe = n.ue;
    n.zu.KajuuShita = n.shita;
    n.zu.GaibuSuii = n.suii;
    n.zu.Hakou = nami ? hd : 0.0;
    n.zu.HekiNo = wall;
    return n;
}

void Set_NaibuKajuu(DesignData& d, const NaibuKajuu& n) {
    // Each call overwrites these work slots, so after Set_NaibuKajuuAll they hold the last wall's
    // loads.
    d.KajuuWork(KW::SekkeiUe) = n.ue;
    d.KajuuWork(KW::SekkeiShita) = n.shita;
    // Only Kouheki and the walls numbered below it have slots, four per wall: top at Naibu + 4 x
    // wall, bottom one after. For example, wall 2 uses Naibu + 8 and Naibu + 9. Other walls get
    // only their Group1 total.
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
    // Below room type Teitou11, wall 3 is not derived; it takes wall 0's total in
    // Set_NaibuKajuuAll.
    a.teikanAsChokkaku =
        data::Get_ShitsuType(d, data::TeitouHaatsu::Mushi) < data::ShitsuTypeKbn::Teitou11;
    // The trunk-side wall is derived in direction 1, so its tide levels are those checked on that
    // side.
    if (!a.teikanAsChokkaku) a.walls.push_back(Cal_NaibuKajuu(d, SokuhekiKbn::ChokkakuTeikan, 1));
    a.walls.push_back(Cal_NaibuKajuu(d, SokuhekiKbn::Zenpeki, 0));
    // When HaimenDoatsuSw is 1 the rear wall is left out, and its earth pressure is handled in the
    // active earth pressure section.
    if (d.HaimenDoatsuSw != 1) a.walls.push_back(Cal_NaibuKajuu(d, SokuhekiKbn::Kouheki, 0));
    return a;
}

void Set_NaibuKajuuAll(DesignData& d, const NaibuKajuuAll& a) {
    for (const NaibuKajuu& n : a.walls) Set_NaibuKajuu(d, n);
    // This copy must follow the loop, because wall 0's Group1 is only set there.
    if (a.teikanAsChokkaku)
        d.SokuhekiKajuu(1).Group1(data::SokuhekiKbn::ChokkakuTeikan) =
            d.SokuhekiKajuu(1).Group1(data::SokuhekiKbn::Chokkaku);
}

// --- Wave pressure on the sea-side wall of a breakwater ---------------------------

HaatsuChoui Cal_HaatsuChoui(DesignData& d, int choui, int direction) {
    static const char* const kMei[] = {"", "H.W.L時", "L.W.L時"};
    HaatsuChoui h;
    h.choui = choui;
    // The arbitrary level takes its user-given name plus "時". The other levels index kMei by
    // choui, whose entry 0 is empty.
    h.mei = choui == data::ChouiKbn::Nini ? d.KihonJouken.NiniChouiName + "時" : kMei[choui];
    h.kentou = d.KentouChoui(choui, direction) == 1;
    // Get_HaatsuTable runs only for a checked level, so an unchecked level leaves the outside
    // polyline as it was.
    h.derived =
        h.kentou && loads::Get_HaatsuTable(d, choui, data::NaiatsuKeisanKbn::Kyoyou, direction) > 0;
    if (h.derived)
        h.haryoku = loads::Cal_SokuhekiHaryoku(d, choui, data::NaiatsuKeisanKbn::Kyoyou, direction);
    return h;
}

HaatsuKajuu Cal_HaatsuSaiyou(const DesignData& d, int direction,
                             const std::array<HaatsuChoui, 4>& levels) {
    HaatsuKajuu h;
    h.direction = direction;
    // Levels are chained from 1 to 3. For example, with HWL derived at (50, 30), LWL unchecked and
    // the arbitrary level checked without load, the results are (50, 30), (50, 30) under the LWL
    // name, and (0, 0).
    for (int k = 1; k <= 3; ++k) {
        const HaatsuChoui& c = levels[k];
        if (c.derived)
            h.chi[k] = {c.haryoku.top, c.haryoku.bottom, c.mei};
        else if (c.kentou)
            h.chi[k] = {0.0, 0.0, c.mei};
        else
            h.chi[k] = {h.chi[k - 1].Ue, h.chi[k - 1].Shita, c.mei};
    }
    // The selection gives a first and a second adopted load; Set_Haatsu stores them as Haatsu and
    // Haatsu2.
    h.saiyou = loads::Sel_SokuhekiKajuu(h.chi[1], h.chi[2], h.chi[3], d.SokuhekiKajuuSaiyou);
    return h;
}

void Set_Haatsu(DesignData& d, const HaatsuKajuu& h) {
    auto& t = d.SekkeiKajuuTi;
    t(KTi::Haatsu) = h.saiyou.first.Ue;
    t(KTi::Haatsu + 1) = h.saiyou.first.Shita;
    t(KTi::Haatsu2) = h.saiyou.second.Ue;
    t(KTi::Haatsu2 + 1) = h.saiyou.second.Shita;
    d.SokuhekiSaiyouName(1) = h.saiyou.first.Mei;
    d.SokuhekiSaiyouName(2) = h.saiyou.second.Mei;
    const int wall = h.direction == 0 ? data::SokuhekiKbn::Zenpeki : data::SokuhekiKbn::Chokkaku;
    d.SokuhekiKajuu(1).Group2(wall) = h.saiyou.first;
    d.SokuhekiKajuu(1).Group3(wall) = h.saiyou.second;
}

// --- Active earth pressure on the rear wall of a quay wall ---------------------------

DoatsuCase Cal_DoatsuCase(DesignData& d, int jousai, int joutai) {
    DoatsuCase c;
    c.jousai = jousai;
    c.joutai = joutai;
    c.suii = d.NaibuSuiatsuSw == 1 ? d.Hyoukou(data::HyoukouIchi::RWL)
                                   : d.Hyoukou(data::HyoukouIchi::LWL);
    // When the table carries no load, ue and shita stay 0, so Cal_DoatsuSaiyou passes the case
    // over.
    c.derived = loads::Get_DoatsuTable(d, jousai, joutai) > 0;
    if (c.derived) {
        c.doatsu = loads::Cal_SokuhekiDoatsu(d, jousai, joutai, c.suii);
        c.ue = c.doatsu.st[0].top;
        c.shita = c.doatsu.st[0].bottom;
    }
    return c;
}

DoatsuKajuu Cal_DoatsuSaiyou(const DesignData& d, const std::array<DoatsuCase, 4>& cases) {
    const bool sum = d.SokuhekiKajuuSaiyou == data::KajuuSaiyouKbn::GoukeiMax;
    DoatsuKajuu k;
    for (const DoatsuCase& c : cases) {
        const double t = c.ue, b = c.shita;
        // A case counts as from inside as soon as either end exceeds 0.00001. Only a case with no
        // positive end and a negative one feeds the outside loads. An all-zero case feeds neither.
        if (t > 0.00001 || b > 0.00001) {
            // Under GoukeiMax a case's two ends are kept together. For cases (10, 40) and (30,
            // 30), the sums 50 and 60 pick (30, 30). The per-end rule gives (30, 40), taking each
            // end from a different case.
            if (sum) {
                if (t + b > k.uchiUe + k.uchiShita) {
                    k.uchiUe = t;
                    k.uchiShita = b;
                }
            } else {
                if (t > k.uchiUe) k.uchiUe = t;
                if (b > k.uchiShita) k.uchiShita = b;
            }
        } else if (t < -0.00001 || b < -0.00001) {
            if (sum) {
                if (std::fabs(t + b) > std::fabs(k.sotoUe + k.sotoShita)) {
                    k.sotoUe = std::fabs(t);
                    k.sotoShita = std::fabs(b);
                }
            } else {
                if (std::fabs(t) > std::fabs(k.sotoUe)) k.sotoUe = std::fabs(t);
                if (std::fabs(b) > std::fabs(k.sotoShita)) k.sotoShita = std::fabs(b);
            }
        }
    }
    return k;
}

void Set_Doatsu(DesignData& d, const DoatsuKajuu& k) {
    auto& t = d.SekkeiKajuuTi;
    t(KTi::DoatsuUchi) = k.uchiUe;
    t(KTi::DoatsuUchi + 1) = k.uchiShita;
    t(KTi::DoatsuSoto) = k.sotoUe;
    t(KTi::DoatsuSoto + 1) = k.sotoShita;
}

// --- Bottom slab and footing ----------------------------------------------------------

void Set_TeibanKajuuHina(DesignData& d) {
    // This wipes every record of both directions, so it must run before the states are set and
    // before Cal_TeibanSaiyou reads records 21 to 32.
    for (int i = data::TeibanKirokuIchi::CaseFirst; i <= data::TeibanKirokuIchi::Last; ++i) {
        d.TeibanKajuu(i) = d.TeibanKajuuHina;
        d.TeibanKajuuTei(i) = d.TeibanKajuuHinaTei;
    }
}

std::vector<TeibanJoutaiMei> Cal_TeibanJoutaiName(const DesignData& d) {
    if (d.Kouzou == data::KouzouKbn::Keisengan)
        return {{1, d.JoujiName + ":" + d.JoujiName}, {2, "地震時:地震時"}};
    const std::string& nini = d.KihonJouken.NiniChouiName;
    std::vector<TeibanJoutaiMei> n = {
        {1, "山HWL:波の山H.W.L時"},         {2, "山LWL:波の山L.W.L時"},
        {3, "山任意:波の山" + nini + "時"}, {4, ""},
        {5, "谷HWL:波の谷H.W.L時"},         {6, "谷LWL:波の谷L.W.L時"},
        {7, "谷任意:波の谷" + nini + "時"}, {8, ""}};
    if (d.SeionKentouSw == 1) {
        n.push_back({17, "静HWL:静穏時H.W.L時"});
        n.push_back({18, "静LWL:静穏時L.W.L時"});
        n.push_back({19, "静任意:静穏時" + nini + "時"});
    }
    return n;
}

void Set_TeibanJoutaiName(DesignData& d, const std::vector<TeibanJoutaiMei>& names) {
    for (const TeibanJoutaiMei& n : names) d.TeibanJoutaiName(n.joutai) = n.mei;
}

std::vector<int> Get_TeibanJoutai(const DesignData& d, int direction) {
    const bool named = !d.KihonJouken.NiniChouiName.empty();
    std::vector<int> states;
    // The calm states are numbered Seion + k, one for each tide level checked in the direction.
    if (d.SeionKentouSw == 1)
        for (int k = data::ChouiKbn::HWL; k <= data::ChouiKbn::Nini; ++k)
            if (d.KentouChoui(k, direction) == 1 && (k != data::ChouiKbn::Nini || named))
                states.push_back(data::TeibanCaseIchi::Seion + k);
    for (int N : {1, 2, 3, 5, 6, 7}) {
        // Crest states 1 to 3 map to levels 1 to 3 and trough states 5 to 7 to the same levels;
        // for example, N = 6 gives k = 2, L.W.L. Level 3, the arbitrary level, needs a name.
        const int k = N <= 3 ? N : N - 4;
        if (d.KentouChoui(k, direction) == 1 && (k != 3 || named)) states.push_back(N);
    }
    return states;
}

TeibanJoutaiKajuu Cal_TeibanJoutai(DesignData& d, int joutai, int direction) {
    TeibanJoutaiKajuu k;
    k.joutai = joutai;
    k.direction = direction;
    // Both routines leave the state's components in the model, and Get_TeibanKumiaiKajuu reads
    // them straight back, so no other derivation may run in between.
    if (joutai >= 17)
        loads::Cal_TeibanKajuu(d, joutai, direction);
    else
        Set_TeibanKajuuKyo(d, joutai, direction);
    k.kumiai = loads::Get_TeibanKumiaiKajuu(d, direction);
    return k;
}

void Set_TeibanJoutai(DesignData& d, const TeibanJoutaiKajuu& k) {
    (k.direction == 0 ? d.TeibanKajuu : d.TeibanKajuuTei)(k.joutai) = k.kajuu();
}

TeibanSaiyou Cal_TeibanSaiyou(const DesignData& d, int direction,
                              const std::vector<TeibanKouho>& kouho) {
    const int rule = d.TeibanKajuuSaiyou;
    const auto& T = direction == 0 ? d.TeibanKajuu : d.TeibanKajuuTei;
    TeibanSaiyou s;
    s.direction = direction;
    // Starting from the records as they stand keeps the content of every record the selection
    // below does not write.
    for (int i = kFirst; i <= kLast; ++i) s.kajuu[i - kFirst] = T(i);
    // A name is "short:long"; the rule that adopts per position keeps none.
    auto names = [&](int i) {
        const std::string& n = d.TeibanJoutaiName(i);
        const auto colon = n.find(':');
        // A name without a colon, or the per-position rule, gives an empty pair. For example,
        // "山HWL:波の山H.W.L時" splits into "山HWL" and "波の山H.W.L時".
        if (colon == std::string::npos || rule == data::KajuuSaiyouKbn::IchiMax)
            return std::pair<std::string, std::string>{};
        return std::pair{n.substr(0, colon), n.substr(colon + 1)};
    };
    const int n = data::Get_Shitsusuu(d, direction);
    // Positions run from 0 to n + 1; for example, n = 3 gives positions 0 to 4. The selections u
    // and l restart at each position, so every position is decided on its own.
    for (int p = 0; p <= n + 1; ++p) {
        loads::TeibanSaiyou u, l;
        for (const TeibanKouho& c : kouho) {
            const auto [shortName, longName] = names(c.joutai);
            // Each candidate is split into its upward and downward parts. Chi(0) and Chi(1), the
            // two ends at position p, are accumulated into u and l across all candidates.
            const TeibanKajuuRec up =
                loads::Cal_KajuuBunri(d, *c.kajuu, loads::KajuuMuki::Uwamuki, direction);
            const TeibanKajuuRec down =
                loads::Cal_KajuuBunri(d, *c.kajuu, loads::KajuuMuki::Shitamuki, direction);
            u = loads::Sel_TeibanKajuu(u, up.Ten(p).Chi(0), up.Ten(p).Chi(1), shortName, longName,
                                       rule, loads::KajuuMuki::Uwamuki);
            l = loads::Sel_TeibanKajuu(l, down.Ten(p).Chi(0), down.Ten(p).Chi(1), shortName,
                                       longName, rule, loads::KajuuMuki::Shitamuki);
        }
        auto put = [&](int idx, double a, double b, const std::string& mei) {
            auto& seg = s.kajuu[idx - kFirst].Ten(p);
            seg.Chi(0) = a;
            seg.Chi(1) = b;
            seg.Mei = mei;
        };
        put(kUp1, u.left1, u.right1, u.label1);
        put(kDown1, l.left1, l.right1, l.label1);
        if (rule == data::KajuuSaiyouKbn::KataMax) {
            // A second state differing from the first goes to the next
            // record, or takes the first's place when that carries nothing.
            auto second = [&](int first, const loads::TeibanSaiyou& g) {
                // For example, a first (0, 0) and a second (12, 5) put (12, 5) in kUp1 itself. A
                // nonzero first leaves the second in kUp1 + 1.
                if (std::fabs(g.left2 - g.left1) > 0.0001 ||
                    std::fabs(g.right2 - g.right1) > 0.0001) {
                    const bool empty = std::fabs(g.left1) < 0.0001 && std::fabs(g.right1) < 0.0001;
                    put(empty ? first : first + 1, g.left2, g.right2, g.label2);
                }
            };
            second(kUp1, u);
            second(kDown1, l);
        }
    }
    // The extremes are recomputed for every record, including those copied unchanged.
    for (TeibanKajuuRec& r : s.kajuu) loads::Cal_KajuuBunriMaxMin(d, r, direction);
    return s;
}

void Set_TeibanSaiyou(DesignData& d, const TeibanSaiyou& s) {
    auto& T = s.direction == 0 ? d.TeibanKajuu : d.TeibanKajuuTei;
    // Every record from kFirst to kLast is written back, including those the selection did not
    // change.
    for (int i = kFirst; i <= kLast; ++i) T(i) = s(i);
}

}  // namespace zuv::design::kyoyou
