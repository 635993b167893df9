// Writes the sample caissons of samples/ with the data-file writer:
//   quay_wall.zuv   a quay wall (係船岸) of a -14 m berth, limit-state method,
//                   H19 edition: 16.0 m wide, 19.5 m long, 16.5 m high,
//                   4 rooms across and 5 along the face line, footing on both
//                   sides, backfill earth pressure and a seismic coefficient.
//   breakwater.zuv  a breakwater (防波堤) caisson, limit-state method, H19:
//                   18.0 m wide, 20.0 m long, 19.5 m high, 4 rooms across and
//                   5 along, Goda wave pressures at H.W.L, L.W.L and M.W.L,
//                   bottom reactions under the wave crest and trough of both
//                   limit states and in the calm state, the chloride-ion
//                   check and a fatigue wave spectrum, largest wave first.
//   breakwater_head.zuv  the same breakwater caisson as the head of the
//                   breakwater (堤頭函): waves also on the head-side wall
//                   (design wave heights of its own, wave pressures, uplift
//                   and bottom reactions of the head direction), so that its
//                   walls split into head and trunk sides and the bottom slab
//                   is checked in both directions.
//   breakwater_h11.zuv  the same breakwater caisson as a trunk caisson
//                   designed by the allowable-stress method, H11 edition.
// The values are those a designer would enter; every one is set here so that
// the sample's input list can be checked against this file line by line.
// The trough reactions and those of the fatigue waves are worked out here
// from the caisson's statics on its base, each step named where it is done.
//
// usage: zuv-make-samples OUTDIR [--lambda-interpolated] [--room-length M]
//   --lambda-interpolated  the same samples with the edge-ratio option
//                   「λの近似値(係数表から比例配分)を採用」 instead of the
//                   nearest table, to measure what the option changes
//                   (tools/edge_ratio_effect.py)
//   --room-length M  the same samples with every room M metres long along
//                   the face line (the end and the middle rooms), which moves
//                   the edge ratio λ of the bottom slab's plates between the
//                   tables (tools/edge_ratio_effect.py --sweep); the caisson
//                   grows or shrinks along the face line, nothing else moves
// What it may replace in OUTDIR: test_data_folder.h (the committed samples/
// holds its record, so that `zuv-make-samples samples` writes them again).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/defaults.h"
#include "data/design_data.h"
#include "test_data_folder.h"

using namespace zuv::data::codes;

namespace fs = std::filesystem;
using zuv::data::DesignData;

namespace {

// Options shared by both samples (the values of a new caisson unless noted).
void commonOptions(DesignData& d) {
    d.SekkeiHouhou = SekkeiHouhouKbn::Genkai;  // limit-state method
    d.Kijun2007Sw = KijunKbn::H19;             // H19
    // The spare option that spread the one wave height of old files: the
    // reader settles any other code to 2, so a sample carries 2 and saves
    // as it was opened.
    d.YobiOption1 = 2;
    d.Teitou = TeitouKbn::Hyoujun;
    d.TeitouPattern = TeitouPatternKbn::A;
    d.TeitouTeibanShouryakuSw = 0;
    d.K2NyuuryokuSw = K2Kbn::Shiki;
    d.K2Ti = 0.9;
    d.ZenmenHakou = HakouKbn::HmaxThird;
    d.ZenmenHakouHirou = HakouKbn::H13Half;
    d.SendanModel = SendanKbn::Deep2002;
    d.FutsuriaiHosei2007 = FutsuriaiHosei2007Kbn::Seion;
    d.MomentBunkatsu = BunkatsuSuu::Eight;
    d.TekkinPitchCode = PitchKbn::P20;      // 10/20/40 cm
    d.TekkinKikaku = TekkinKikakuKbn::JIS;  // JIS
    d.TekkinJougen = 7;                     // D29
    d.TekkinKagen = 2;                      // D13
    d.MarumeHouhou = 2;
    d.KetaKajuu = KetaKbn::Two;
    d.KetaMoment = KetaKbn::Two;
    d.SokuhekiKanzan = SokuhekiKanzanKbn::Daikei;
    d.SokuhekiSayouHaba = SayouHabaKbn::Naibu;
    d.HaatsuMinusShori = HaatsuMinusKbn::Mushi;
    d.SokuhekiKajuuSaiyou = KajuuSaiyouKbn::GoukeiMax;
    d.FutaJuuryouSw = FutaJuuryouKbn::Suichuu;
    d.LambdaKeisuu = LambdaKeisuuKbn::Kinji;
    d.ShihenKeisan = ShihenKeisanKbn::HokanRyouhou;
    d.FutsuriaiHoseiSw = FutsuriaiHoseiKbn::Tsuujou;
    d.FutsuriaiHoseiSw2 = FutsuriaiHosei2Kbn::Tsuujou;
    d.TeibanKajuuSaiyou = KajuuSaiyouKbn::GoukeiMax;
    d.TotsuShoriTeiban = TotsuShoriKbn::Touhen;
    d.TeibanHaikinJun = TeibanHaikinJunKbn::ChokkakuSoto;
    d.GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d.MatSeisuiatsuSw = MatSeisuiatsuKbn::Kissui;
    d.LySaiyou = LySaiyouKbn::Ookii;
    d.FootingSendanDanmen = SendanDanmenKbn::Hekimen;
    d.TotsuShoriFooting = TotsuShoriKbn::Touhen;

    d.NukedashiKajuuSw = NukedashiKajuuKbn::Heikin;
    d.NukedashiHani = NukedashiHaniKbn::Teiban;
    d.NukedashiIchi = NukedashiIchiKbn::Chuushin;
    d.NukedashiHaba = NukedashiHabaKbn::Saidai;
    d.GuukakuHaatsuKouryo = GuukakuHaatsuKbn::Kouryo;
    d.NaibuSuiatsuSw = NaibuSuiatsuKbn::LWL;
    d.JoutaiHyoujiSw = JoutaiHyoujiKbn::Suru;
    d.HanchiKouryoMask = 0xF303F;
    d.KajuuMojiSizeSw = KajuuMojiKbn::Hyoujun;
    d.SuetsukeKajuuSw = 1;
    d.KomeMarkHyouji = KomeMarkKbn::Siyou;
    d.TekkinKeiSaiyou = 1;
    d.HirouGairyokuSw = 2;
    d.SiyouKaburiSw = SiyouKaburiKbn::Nyuuryoku;
    d.HirouKoubanSw = 1;
    d.HirouKeiSaiyou = 1;

    // Allowable stresses (N/mm2) and materials.
    d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa) = 180.0;
    d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa) = 9.0;
    d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA) = 0.39;
    d.Fyk = 345.0;
    d.Fuk = 490.0;
    d.WlimKeisuuSoto = 0.0035;
    d.WlimKeisuuUchi = 0.004;
    d.EpsSokuheki(0) = 0.00015;
    d.EpsSokuheki(1) = 0.00015;
    d.EpsTeiban(0) = 0.00015;
    d.EpsTeiban(1) = 0.00015;
    d.EpsFooting = 0.00015;
    d.EpsKakuheki = 0.0001;
    d.Es = 200.0;

    // Unit weights (kN/m3): reinforced concrete, lid concrete, filling sand in
    // air and submerged, sea water; no friction mat and no ballast.
    const double w[11] = {0, 24.5, 22.6, 18.0, 10.0, 10.1, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 10; ++i) d.KihonJouken.TaniJuuryou(i) = w[i];
    d.ChuuzumeSeishiDoatsuKeisuu = 0.6;

    d.Sunpou(SunpouIchi::Hanchi) = 0.2;    // haunch
    d.Sunpou(SunpouIchi::Kakuheki) = 0.2;  // partition walls
    d.Sunpou(SunpouIchi::KaburiSotoSokuheki) =
        0.07;  // covers: side wall outer, inner, slab lower, upper
    d.Sunpou(SunpouIchi::KaburiUchiSokuheki) = 0.05;
    d.Sunpou(SunpouIchi::KaburiShitaTeiban) = 0.07;
    d.Sunpou(SunpouIchi::KaburiUeTeiban) = 0.05;
    d.Sunpou(SunpouIchi::Futa) = 0.5;  // lid
    d.Sunpou(SunpouIchi::Ballast1) = 0.0;
    d.Sunpou(SunpouIchi::Mat) = 0.0;
    d.Sunpou(SunpouIchi::Ballast2) = 0.0;
    auto& f = d.FootingData(0);
    f.Kbn = 1;  // both sides
    f.KaburiShita = 0.1;
    f.KaburiUe = 0.07;

    for (int dir = 0; dir <= 1; ++dir) {
        for (int j = 0; j <= 8; ++j)
            for (int k = 1; k <= 10; ++k) {
                d.HaatsuBunpu(j, dir).Ichi(k) = -999.0;
                d.HaatsuBunpu(j, dir).Atsu(k) = 0.0;
            }
        for (int c = 0; c <= 16; ++c) d.Youatsu(c, dir) = 0.0;
        for (int i = 0; i <= 20; ++i) d.HanryokuData(i, dir) = {0.0, 0.0, 0.0, 2};
    }
    for (int a = 0; a <= 4; ++a)
        for (int k = 1; k <= 10; ++k) {
            d.DoatsuBunpu(a).Ichi(k) = -999.0;
            d.DoatsuBunpu(a).Atsu(k) = 0.0;
        }
    for (int p = 0; p <= 4; ++p)
        for (int c = 0; c <= 5; ++c)
            for (int dir = 0; dir <= 1; ++dir) d.FootingSekisai(p, c, dir) = 0.0;
    for (int s = 0; s <= 3; ++s) d.KihonJouken.SekisaiKajuu(s) = 0.0;
    for (int i = 0; i <= 1; ++i) {
        d.JousaiSokuhekiJoji(i) = 0.0;
        d.JousaiSokuhekiJishin(i) = 0.0;
    }
    for (int r = 0; r <= 7; ++r) {
        d.JousaiTeibanJoji(r) = 0.0;
        d.JousaiTeibanJishin(r) = 0.0;
    }
    for (int w4 = 0; w4 <= 3; ++w4) d.DousuiatsuKentouSw(w4) = SwKbn::Off;
    d.DousuiatsuJougenSw = DousuiatsuJougenKbn::Jidou;
    d.DousuiatsuJougen = 0.0;
}

void setDistribution(zuv::data::AtsuBunpuRec& r,
                     std::initializer_list<std::pair<double, double>> points) {
    int k = 1;
    for (const auto& [level, pressure] : points) {
        r.Ichi(k) = level;
        r.Atsu(k) = pressure;
        ++k;
    }
}

// The breakwater caisson on its base, per metre run. Calm-state bottom
// reactions (kN/m2, uniform) at H.W.L, L.W.L and M.W.L: the caisson's weight
// less its buoyancy at each level over the base, 20.0 m across the face line
// (18.0 m and two 1.0 m footings) and 20.0 m along it; the 1.6 m lower level
// adds 1.6 × 18.0 × 10.1 = 291 kN/m, 15 kN/m2 over 20 m.
constexpr double kCalm[3] = {265.0, 280.0, 272.5};
constexpr double kBase = 20.0;
constexpr double kSeaWater = 10.1;

double round1(double v) { return std::round(v * 10.0) / 10.0; }

// The bottom reaction of a vertical load V (kN/m) and an overturning moment
// M (kN·m/m) about the centre of a base B wide, its larger edge on `side`:
// V/B·(1 ± 6e/B) with e = M/V while e ≤ B/6, else the triangle 2V/(3a)
// over 3a, a = B/2 − e.
zuv::data::HanryokuRec baseReaction(double V, double M, double B, int16_t side) {
    const double e = M / V;
    if (e <= B / 6.0) {
        const double k = 6.0 * e / B;
        return {round1(V / B * (1.0 + k)), round1(V / B * (1.0 - k)), B, side};
    }
    const double a = B / 2.0 - e;
    return {round1(2.0 * V / (3.0 * a)), 0.0, round1(3.0 * a), side};
}

// Overturning moment about the base (kN·m/m) of the negative pressure of a
// wave trough of height H on a wall standing in water h deep (still water
// level to the base): 0 at the still water level, growing linearly to
// pn = 0.5·w0·H at H/2 below it and uniform from there down to the base.
double troughMoment(double H, double h) {
    if (H / 2.0 > h) throw std::invalid_argument("trough deeper than the water");
    const double pn = 0.5 * kSeaWater * H;
    const double triangle = 0.5 * pn * (H / 2.0) * (h - H / 3.0);
    const double uniform = pn * (h - H / 2.0) * (h - H / 2.0) / 2.0;
    return triangle + uniform;
}

// The still water level of tide level g (0 H.W.L, 1 L.W.L, 2 the third).
double tideLevel(const DesignData& d, int g) {
    return g == 0 ? d.Hyoukou(HyoukouIchi::HWL)
                  : (g == 1 ? d.Hyoukou(HyoukouIchi::LWL) : d.Hyoukou(HyoukouIchi::NiniChoui));
}

// The bottom reaction under the trough of a wave H high at tide level g, on
// a base B wide: the calm weight with the trough's moment, no uplift, the
// larger value at the edge the waves come from (outer edge).
zuv::data::HanryokuRec troughReaction(const DesignData& d, double H, int g, double B) {
    const double h = tideLevel(d, g) - d.Hyoukou(HyoukouIchi::Katan);
    return baseReaction(kCalm[g] * B, troughMoment(H, h), B, 2);
}

// Overturning moment about the base (kN·m/m) of the pressures on a wall,
// linear between the points (elevation, kN/m2) listed from the top down,
// the lowest at the base.
double wallMoment(std::initializer_list<std::pair<double, double>> points) {
    const double base = std::prev(points.end())->first;
    double m = 0.0;
    for (auto it = points.begin(); std::next(it) != points.end(); ++it) {
        const auto [z1, p1] = *it;
        const auto [z2, p2] = *std::next(it);
        const double force = 0.5 * (p1 + p2) * (z1 - z2);
        if (force == 0.0) continue;
        const double centroid = (z1 - z2) * (2.0 * p1 + p2) / (3.0 * (p1 + p2));
        m += force * (z2 - base + centroid);
    }
    return m;
}

void quayWall(DesignData& d) {
    commonOptions(d);
    d.GyoumuMei = "サンプル 係船岸ケーソン(-14m岸壁)";
    d.Kouzou = KouzouKbn::Keisengan;
    d.KihonJouken.NiniChouiName = "";
    d.Fck = 24.0;
    d.Ec = 25.0;
    d.EnkabutsuKentouSw = EnkabutsuKbn::Nashi;

    // Levels (m): crown of the superstructure, caisson top and bottom, R.W.L,
    // H.W.L, L.W.L, internal water level after completion, floating draught.
    d.Hyoukou(HyoukouIchi::Tenba) = 3.0;
    d.Hyoukou(HyoukouIchi::Joutan) = 1.5;
    d.Hyoukou(HyoukouIchi::Katan) = -15.0;
    d.Hyoukou(HyoukouIchi::RWL) = 0.6;
    d.Hyoukou(HyoukouIchi::NiniChoui) = 0.0;
    d.Hyoukou(HyoukouIchi::HWL) = 1.9;
    d.Hyoukou(HyoukouIchi::LWL) = 0.0;
    d.Hyoukou(HyoukouIchi::NaibuSuii) = 0.6;
    d.Hyoukou(HyoukouIchi::Kissui) = 10.5;

    // 16.0 m across (0.5 + 0.4 + 3 × 0.2 + 4 × 3.625), 19.5 m along
    // (2 × 0.4 + 4 × 0.2 + 5 × 3.58).
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 5;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 4;
    d.Sunpou(SunpouIchi::HashiHeiko) = 3.58;
    d.Sunpou(SunpouIchi::HashiChokkaku) = 3.625;
    d.Sunpou(SunpouIchi::NakaHeiko) = 3.58;
    d.Sunpou(SunpouIchi::NakaChokkaku) = 3.625;
    d.Sunpou(SunpouIchi::Teiban) = 0.7;
    d.Sunpou(SunpouIchi::Chuuzume) = 15.3;  // 16.5 - 0.7 - 0.5
    d.HekiAtsu = {0.5, 0.4, 0.4};
    auto& f = d.FootingData(0);
    f.Haba(2) = 1.5;
    f.SakiTaka(2) = 0.6;
    f.NekoneTaka(2) = 1.0;
    f.Hanchi(2) = 0.0;

    // Bottom reactions (kN/m2): persistent, L1 and L2 earthquake; larger at
    // the seaward (outer) edge.
    d.HanryokuData(1, 0) = {285.4, 176.2, 19.0, 2};
    d.HanryokuData(2, 0) = {432.8, 58.6, 19.0, 2};
    d.HanryokuData(3, 0) = {512.0, 0.0, 12.4, 2};
    d.YouatsuHani = YouatsuHaniKbn::Shitsu;
    for (int w4 = 0; w4 <= 3; ++w4) {
        d.SekkeiHakou(0, w4) = 1.2;
        d.SekkeiHakou(1, w4) = 0.8;
    }
    // Backfill earth pressure on the rear wall (elevation m, kN/m2): K = 0.25
    // persistent, 0.35 / 0.40 earthquake; surcharge 10 and 5 kN/m2.
    setDistribution(d.DoatsuBunpu(1), {{1.5, 0.0}, {0.6, 4.05}, {-15.0, 43.05}});
    setDistribution(d.DoatsuBunpu(2), {{1.5, 2.5}, {0.6, 6.55}, {-15.0, 45.55}});
    setDistribution(d.DoatsuBunpu(3), {{1.5, 0.0}, {0.6, 5.67}, {-15.0, 68.07}});
    setDistribution(d.DoatsuBunpu(4), {{1.5, 1.75}, {0.6, 7.42}, {-15.0, 70.07}});

    // Surcharges (kN/m2): rooms, the landward footing under the backfill,
    // side walls and bottom slab of the four rooms across.
    d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL) = 10.0;
    for (int p = 3; p <= 4; ++p) {
        d.FootingSekisai(p, 1, 0) = 156.0;
        d.FootingSekisai(p, 4, 0) = 166.0;
        d.FootingSekisai(p, 5, 0) = 161.0;
    }
    for (int i = 0; i <= 1; ++i) {
        d.JousaiSokuhekiJoji(i) = 10.0;
        d.JousaiSokuhekiJishin(i) = 5.0;
    }
    for (int r = 0; r < 4; ++r) {
        d.JousaiTeibanJoji(r) = 10.0;
        d.JousaiTeibanJishin(r) = 5.0;
    }
    // Dynamic water pressure on the front wall.
    d.DousuiatsuJibanTaka = -15.0;
    d.SekkeiShindo = 0.15;
    d.DousuiatsuKentouSw(1) = SwKbn::On;
}

void breakwater(DesignData& d) {
    commonOptions(d);
    d.GyoumuMei = "サンプル 防波堤ケーソン(水深-17m)";
    d.Kouzou = KouzouKbn::Bouhatei;
    d.KihonJouken.NiniChouiName = "M.W.L";
    d.Fck = 30.0;
    d.Ec = 28.0;
    // Chloride ions over a 50-year life: surface concentrations (kg/m3) of
    // the splash zone on the outer wall faces, of the shoreline on the slab's
    // lower face and the footings, 4.5 on the faces inside the filled rooms;
    // a dense slag-cement concrete at a low water-cement ratio (Dk 0.1
    // cm2/year). With the covers of 7 cm outside and 5 cm inside, the outer
    // wall face allows Dd = Dk + the cracks' share up to 0.15 and the inner
    // faces 0.156 (1.3·C0·(1 − erf(0.1·c/(2·√(50·Dd)))) ≤ 1.2).
    d.EnkabutsuKentouSw = EnkabutsuKbn::Ari;
    d.Enka.K1 = 1.0;
    d.Enka.Dansuu = 1;
    d.Enka.Gcl = 1.3;
    d.Enka.Clim = 1.2;
    const double c0[6] = {13.0, 4.5, 9.0, 4.5, 9.0, 4.5};
    for (int i = 0; i < 6; ++i) d.Enka.C0(i) = c0[i];
    d.Enka.Nensuu = 50.0;
    d.Enka.Dk = 0.1;
    d.Enka.D0 = 200.0;

    d.Hyoukou(HyoukouIchi::Tenba) = 2.5;
    d.Hyoukou(HyoukouIchi::Joutan) = 2.5;
    d.Hyoukou(HyoukouIchi::Katan) = -17.0;
    d.Hyoukou(HyoukouIchi::RWL) = 0.0;
    d.Hyoukou(HyoukouIchi::NiniChoui) = 0.8;
    d.Hyoukou(HyoukouIchi::HWL) = 1.6;
    d.Hyoukou(HyoukouIchi::LWL) = 0.0;
    d.Hyoukou(HyoukouIchi::NaibuSuii) = 0.8;
    d.Hyoukou(HyoukouIchi::Kissui) = 12.0;

    // 18.0 m across (2 × 0.45 + 3 × 0.2 + 4 × 4.125), 20.0 m along
    // (2 × 0.45 + 4 × 0.2 + 5 × 3.66).
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 5;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 4;
    d.Sunpou(SunpouIchi::HashiHeiko) = 3.66;
    d.Sunpou(SunpouIchi::HashiChokkaku) = 4.125;
    d.Sunpou(SunpouIchi::NakaHeiko) = 3.66;
    d.Sunpou(SunpouIchi::NakaChokkaku) = 4.125;
    d.Sunpou(SunpouIchi::Teiban) = 0.8;
    d.Sunpou(SunpouIchi::Chuuzume) = 18.2;  // 19.5 - 0.8 - 0.5
    d.HekiAtsu = {0.45, 0.45, 0.45};
    auto& f = d.FootingData(0);
    f.Haba(2) = 1.0;
    f.SakiTaka(2) = 0.7;
    f.NekoneTaka(2) = 1.0;
    f.Hanchi(2) = 0.0;

    // Goda pressures (elevation m, kN/m2), Hmax 10.8 m (ultimate) and 5.4 m
    // (serviceability), at H.W.L, L.W.L and M.W.L.
    setDistribution(d.HaatsuBunpu(1, 0), {{2.5, 82.44}, {1.6, 87.26}, {-17.0, 52.36}});
    setDistribution(d.HaatsuBunpu(2, 0), {{2.5, 80.1}, {0.0, 87.26}, {-17.0, 55.1}});
    setDistribution(d.HaatsuBunpu(3, 0), {{2.5, 81.3}, {0.8, 87.26}, {-17.0, 53.7}});
    setDistribution(d.HaatsuBunpu(5, 0), {{2.5, 40.2}, {1.6, 43.63}, {-17.0, 26.18}});
    setDistribution(d.HaatsuBunpu(6, 0), {{2.5, 38.9}, {0.0, 43.63}, {-17.0, 27.55}});
    setDistribution(d.HaatsuBunpu(7, 0), {{2.5, 39.6}, {0.8, 43.63}, {-17.0, 26.85}});
    // The bottom reactions and uplifts go by slab load case: 1 to 3 the wave
    // crest and 5 to 7 the wave trough of the ultimate state, 9 to 11 and 13
    // to 15 the same of the serviceability state, 17 to 19 the calm state,
    // each at H.W.L, L.W.L and M.W.L in turn.
    // Uplift at the seaward toe (kN/m2) under the wave crests; none under
    // the troughs.
    d.Youatsu(1, 0) = 52.36;
    d.Youatsu(2, 0) = 55.1;
    d.Youatsu(3, 0) = 53.7;
    d.Youatsu(9, 0) = 26.18;
    d.Youatsu(10, 0) = 27.55;
    d.Youatsu(11, 0) = 26.85;
    // Under the wave crest the larger reaction at the harbour-side (inner)
    // edge.
    d.HanryokuData(1, 0) = {620.5, 0.0, 14.2, 1};
    d.HanryokuData(2, 0) = {598.0, 0.0, 15.1, 1};
    d.HanryokuData(3, 0) = {610.2, 0.0, 14.6, 1};
    d.HanryokuData(9, 0) = {420.3, 95.4, 20.0, 1};
    d.HanryokuData(10, 0) = {405.8, 110.2, 20.0, 1};
    d.HanryokuData(11, 0) = {412.6, 102.5, 20.0, 1};
    // Calm state: uniform over the 20.0 m base.
    for (int g = 0; g < 3; ++g) d.HanryokuData(17 + g, 0) = {kCalm[g], kCalm[g], kBase, 2};
    // Under the wave trough the larger reaction at the seaward (outer) edge.
    for (int g = 0; g < 3; ++g) {
        d.HanryokuData(5 + g, 0) = troughReaction(d, 10.8, g, kBase);
        d.HanryokuData(13 + g, 0) = troughReaction(d, 5.4, g, kBase);
    }
    const double hd[2][4] = {{5.4, 10.8, 3.0, 5.4}, {2.7, 5.4, 1.5, 2.7}};
    for (int s = 0; s <= 1; ++s)
        for (int w4 = 0; w4 <= 3; ++w4) d.SekkeiHakou(s, w4) = hd[s][w4];
    // Armour blocks on both footings at every tide level.
    for (int p = 1; p <= 4; ++p)
        for (int c = 1; c <= 3; ++c) d.FootingSekisai(p, c, 0) = 20.0;
    d.DousuiatsuJibanTaka = -17.0;
    d.SekkeiShindo = 0.0;

    // Fatigue at M.W.L: the calm reaction of that level, the armour blocks
    // on the footings and four wave-height ranks, the largest wave first,
    // with the number of its waves over the 50-year life (thousands).
    auto& n = d.NamiHirou(0);
    n.Choui = 0.8;
    n.Dai = kCalm[2];
    n.Shou = kCalm[2];
    n.Haba = kBase;
    n.Kbn = 2;
    n.SekisaiShitsu = 0.0;
    for (int p = 1; p <= 4; ++p) n.Sekisai(p) = 20.0;
    for (int r = 1; r <= 15; ++r)
        for (int k = 3; k <= 12; ++k) n.Ti(r, k) = -999.0;
    const double heights[4] = {8.0, 6.0, 4.0, 2.0};
    const double cycles[4] = {5.5, 120.0, 1500.0, 8000.0};
    for (int r = 1; r <= 4; ++r) {
        const double h = heights[r - 1];
        const double p1 = 0.8 * kSeaWater * h;
        const double pu = 0.6 * p1;  // uplift at the seaward toe
        n.Ti(r, 0) = cycles[r - 1];
        n.Ti(r, 1) = h;
        n.Ti(r, 3) = 2.5;
        n.Ti(r, 4) = 0.8;
        n.Ti(r, 5) = -17.0;
        n.Ti(r, 14) = p1 * 0.9;
        n.Ti(r, 15) = p1;
        n.Ti(r, 16) = p1 * 0.6;
        n.Ti(r, 24) = pu;
        // Under the crest: the calm weight less the uplift triangle over
        // the base, the moment of the wall pressures and of the uplift (whose
        // resultant lies B/6 seaward of the centre); the larger reaction at
        // the harbour-side edge.
        const double U = 0.5 * pu * kBase;
        const double M =
            wallMoment({{2.5, 0.9 * p1}, {0.8, p1}, {-17.0, 0.6 * p1}}) + U * kBase / 6.0;
        const auto crest = baseReaction(kCalm[2] * kBase - U, M, kBase, 1);
        n.Ti(r, 25) = crest.Dai;
        n.Ti(r, 26) = crest.Shou;
        n.Ti(r, 27) = crest.Haba;
        n.Kbn1(r) = crest.DaiGawa;
        const auto trough = troughReaction(d, h, 2, kBase);
        n.Hanryoku(r, 0) = 0.0;
        n.Hanryoku(r, 1) = trough.Dai;
        n.Hanryoku(r, 2) = trough.Shou;
        n.Hanryoku(r, 3) = trough.Haba;
        n.Kbn2(r) = trough.DaiGawa;
    }
}

// The breakwater caisson at the head of the breakwater: the waves that run
// along the breakwater strike the head-side wall (wall 0) too, with three
// quarters of the pressures on the front wall and a design wave height of
// its own.
void breakwaterHead(DesignData& d) {
    breakwater(d);
    d.GyoumuMei = "サンプル 防波堤堤頭函(水深-17m)";
    d.Teitou = 1;
    d.TeitouPattern = 0;
    d.TeitouTeibanShouryakuSw = 0;
    d.SekkeiHakou(0, 0) = 8.1;
    d.SekkeiHakou(1, 0) = 4.05;
    for (int j : {1, 2, 3, 5, 6, 7}) {
        const auto& front = d.HaatsuBunpu(j, 0);
        auto& head = d.HaatsuBunpu(j, 1);
        for (int i = 1; i <= 10; ++i) {
            head.Ichi(i) = front.Ichi(i);
            head.Atsu(i) = front.Ichi(i) < -990.0 ? 0.0 : 0.75 * front.Atsu(i);
        }
    }
    for (int c : {1, 2, 3, 9, 10, 11}) d.Youatsu(c, 1) = 0.75 * d.Youatsu(c, 0);
    // Bottom reactions along the face line (20.0 m): under the wave crest
    // the larger value at the trunk-side (inner) edge, under the trough at
    // the head-side (outer) edge; calm state uniform.
    d.HanryokuData(1, 1) = {585.0, 0.0, 16.0, 1};
    d.HanryokuData(2, 1) = {566.0, 0.0, 16.8, 1};
    d.HanryokuData(3, 1) = {575.5, 0.0, 16.4, 1};
    d.HanryokuData(9, 1) = {398.0, 120.5, 20.0, 1};
    d.HanryokuData(10, 1) = {386.4, 131.2, 20.0, 1};
    d.HanryokuData(11, 1) = {392.0, 125.8, 20.0, 1};
    for (int g = 0; g < 3; ++g) {
        d.HanryokuData(5 + g, 1) = troughReaction(d, 8.1, g, kBase);
        d.HanryokuData(13 + g, 1) = troughReaction(d, 4.05, g, kBase);
        d.HanryokuData(17 + g, 1) = {kCalm[g], kCalm[g], kBase, 2};
    }
    // The fatigue waves of the head direction: those of the trunk.
    d.NamiHirou(1) = d.NamiHirou(0);
}

// A breakwater trunk caisson designed by the allowable-stress method under
// the H11 edition: the caisson of breakwater.zuv, whose ultimate wave cases
// the method takes as its design waves (cases 1 to 3 crest, 5 to 7 trough;
// the serviceability cases stay in the file unused), with the calm state
// checked at the three tide levels (cases 17 to 19).
void breakwaterKyoyou(DesignData& d) {
    breakwater(d);
    d.GyoumuMei = "サンプル 防波堤堤幹ケーソン(許容応力度法 H11)";
    d.SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d.Kijun2007Sw = KijunKbn::H11;
    d.EnkabutsuKentouSw = EnkabutsuKbn::Nashi;
    d.SeionKentouSw = SeionKentouKbn::Suru;
    // Shear reinforcement of both footings: D13 at 200 mm, two legs, 45°.
    for (int side = 1; side <= 2; ++side) d.SendanHokyou(side) = {13, 200.0, 2.0, 45.0, 0.0, 0.0};
}

void write(DesignData& d, const fs::path& file) {
    d.DataFileName = file;
    d.DataFileBase = fs::path(file).replace_extension();
    zuv::data::Write_DataFile(d, {});
}

}  // namespace

int main(int argc, char** argv) {
    bool interpolated = false;
    double roomLength = 0.0;  // 0: the rooms of the samples
    const char* usage =
        "usage: zuv-make-samples OUTDIR [--lambda-interpolated] [--room-length M]"
        " (M from 1 to 20)\n";
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage
                  << "\nWrites the bundled samples (quay_wall, breakwater, breakwater_head,\n"
                  << "breakwater_h11: each data file with its companion) into OUTDIR, made\n"
                  << "when missing.\n"
                  << zuv::test_data::kReplaceRuleHelp
                  << "\nexit status: 0 written; 1 OUTDIR cannot be a folder to write into,\n"
                     "or a file there is not to be replaced, or a file cannot be written\n"
                     "(named on standard error; nothing is written); 2 bad command line.\n";
        return 0;
    }
    if (argc >= 2 && argv[1][0] == '\0') {
        std::cerr << "zuv-make-samples: OUTDIR is empty: it names no folder to write into\n"
                  << usage;
        return 2;
    }
    // An option in the place of the folder is no folder to write into.
    bool bad = argc < 2 || argv[1][0] == '-';
    for (int i = 2; i < argc && !bad; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lambda-interpolated") {
            interpolated = true;
        } else if (arg == "--room-length" && i + 1 < argc) {
            char* end = nullptr;
            roomLength = std::strtod(argv[++i], &end);
            bad = *end != '\0' || !(roomLength >= 1.0 && roomLength <= 20.0);
        } else {
            bad = true;
        }
    }
    if (bad) {
        std::cerr << usage;
        return 2;
    }
    zuv::test_data::TestDataFolder out("zuv-make-samples", argv[1]);
    if (const std::string why = out.problem(); !why.empty()) {
        std::cerr << "zuv-make-samples: " << why << "\n";
        return 1;
    }
    struct Sample {
        const char* file;
        void (*fill)(DesignData&);
    };
    const Sample samples[] = {Sample{"quay_wall.zuv", quayWall},
                              Sample{"breakwater.zuv", breakwater},
                              Sample{"breakwater_head.zuv", breakwaterHead},
                              Sample{"breakwater_h11.zuv", breakwaterKyoyou}};
    try {
        for (const Sample s : samples) {
            auto d = zuv::data::makeDesignData();
            zuv::data::DataSyokika(*d);
            zuv::data::Set_DataDefault(*d);
            s.fill(*d);
            if (interpolated) d->LambdaKeisuu = LambdaKeisuuKbn::Hokan;
            if (roomLength > 0.0) {
                d->Sunpou(SunpouIchi::HashiHeiko) = roomLength;
                d->Sunpou(SunpouIchi::NakaHeiko) = roomLength;
            }
            write(*d, out.stage() / s.file);
        }
        out.publish();
    } catch (const std::exception& e) {
        std::cerr << "zuv-make-samples: " << e.what() << "\n";
        return 1;
    }
    for (const Sample s : samples)
        std::cout << "wrote " << (fs::path(argv[1]) / s.file).string() << "\n";
    return 0;
}
