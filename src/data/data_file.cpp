#include "data/data_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/data_file_items.h"
#include "data/data_file_legacy.h"
#include "data/defaults.h"
#include "data/tekkin_table.h"
#include "platform/file_ops.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/save_journal.h"

namespace zuv::data {

namespace fs = std::filesystem;
using namespace file_detail;

namespace {

// The end record that closes every data file written.
constexpr int16_t kDataFileEndRecord = 2007;

// The largest bar area of a cell the companion may hold, in cm2 per metre:
// a solid steel plate 1 m thick. Every area the calculation stores comes from
// a row of the bar tables (the largest, D41 and D41 at 200 mm, 133.96 cm2),
// far below. The corrected arrangement calculates with the stored area as it
// stands: the bending capacity grows with its square, and an area of
// 1E+299, within the limit of a stored number, gave a capacity no double
// holds, which stopped the report with an overflow naming no file or value.
constexpr double kLargestBarArea = 10000.0;

// Scalar items by their own name: INT(SekkeiHouhou) reads or writes
// d.SekkeiHouhou and names it "SekkeiHouhou" in a message.
#define INT(x) io.i16(d.x, I(#x))
#define LNG(x) io.i32(d.x, I(#x))
#define DBL(x) io.dbl(d.x, I(#x))
#define STR(x) io.str(d.x, I(#x))

template <class IO, class A>
void doubles(IO& io, A& a, int from, int to, const char* name) {
    for (int i = from; i <= to; ++i) io.dbl(a(i), I(name, i));
}

// One pressure distribution (wave or earth pressure): the intensities of the
// points 1 to 10 on one line, their elevations on the next.
template <class IO, class R>
void distribution(IO& io, R& rec, const char* atsu, const char* ichi, int c, int dir) {
    auto name = [&](const char* n, int i) { return dir < 0 ? I(n, c, i) : I(n, c, dir, i); };
    for (int i = 1; i <= 10; ++i) io.dbl(rec.Atsu(i), name(atsu, i));
    io.end();
    for (int i = 1; i <= 10; ++i) io.dbl(rec.Ichi(i), name(ichi, i));
    io.end();
}

// A bottom-slab reaction case: width, larger and smaller edge value, side.
// The side is the inner edge (1) or the outer edge (2): the input page can
// show no other, and the slab loads and the input list would read another
// differently.
template <class IO, class R>
void reaction(IO& io, R& h, int c, int dir) {
    io.dbl(h.Haba, I("HanryokuData(%,%).Haba", c, dir));
    io.dbl(h.Dai, I("HanryokuData(%,%).Dai", c, dir));
    io.dbl(h.Shou, I("HanryokuData(%,%).Shou", c, dir));
    io.i16(h.DaiGawa, I("HanryokuData(%,%).DaiGawa", c, dir));
    if constexpr (IO::reading)
        io.checkOneOf(h.DaiGawa, {1, 2}, I("HanryokuData(%,%).DaiGawa", c, dir));
    io.end();
}

// The side of the larger edge value of a fatigue reaction (calm state, wave
// crest, wave trough), read after its two edge values. The slab loads take
// 2 as the outer edge and any other code as the inner edge, the input list
// and the fatigue page any code but 1 as the outer edge: beside edge values
// that differ, a code other than 1 or 2 would be calculated one way and
// listed the other. Beside equal values the side changes nothing (new data
// hold 0 there).
template <class IO, class S>
void fatigueSide(IO& io, S& side, double larger, double smaller, const Item& item) {
    io.i16(side, item);
    if constexpr (IO::reading)
        if (larger != smaller) io.checkOneOf(side, {1, 2}, item);
}

// The fatigue wave input of one direction: the reaction line, then per
// wave-height rank the pressure points, the first and second reaction group.
// The surcharges of direction 0 stand between the two (see the caller).
template <class IO, class N>
void fatigueHead(IO& io, N& n, int dir) {
    io.dbl(n.Choui, I("NamiHirou(%).Choui", dir));
    io.dbl(n.Dai, I("NamiHirou(%).Dai", dir));
    io.dbl(n.Shou, I("NamiHirou(%).Shou", dir));
    io.dbl(n.Haba, I("NamiHirou(%).Haba", dir));
    fatigueSide(io, n.Kbn, n.Dai, n.Shou, I("NamiHirou(%).Kbn", dir));
    io.end();
}

template <class IO, class N>
void fatigueRanks(IO& io, N& n, int dir) {
    for (int r = 1; r <= 15; ++r) {
        for (int p = 0; p <= 9; ++p) {
            io.dbl(n.Ti(r, 3 + p), I("NamiHirou(%).Ti(%,%)", dir, r, 3 + p));
            io.dbl(n.Ti(r, 14 + p), I("NamiHirou(%).Ti(%,%)", dir, r, 14 + p));
        }
        io.end();
        for (int k = 24; k <= 27; ++k) io.dbl(n.Ti(r, k), I("NamiHirou(%).Ti(%,%)", dir, r, k));
        fatigueSide(io, n.Kbn1(r), n.Ti(r, 25), n.Ti(r, 26), I("NamiHirou(%).Kbn1(%)", dir, r));
        io.end();
        io.dbl(n.Ti(r, 0), I("NamiHirou(%).Ti(%,%)", dir, r, 0));
        io.dbl(n.Ti(r, 1), I("NamiHirou(%).Ti(%,%)", dir, r, 1));
        io.end();
        for (int k = 0; k <= 3; ++k)
            io.dbl(n.Hanryoku(r, k), I("NamiHirou(%).Hanryoku(%,%)", dir, r, k));
        fatigueSide(io, n.Kbn2(r), n.Hanryoku(r, 1), n.Hanryoku(r, 2),
                    I("NamiHirou(%).Kbn2(%)", dir, r));
        io.end();
    }
}

// The project title, the display names, the options and the tide levels to verify.
template <class IO, class D>
void transferNamesAndOptions(IO& io, D& d) {
    constexpr bool rd = IO::reading;
    const int v = io.version();
    // Project title and display names.
    if (v >= 32) {
        STR(GyoumuMei);
        io.end();
    } else if constexpr (rd) {
        d.GyoumuMei.clear();
    }
    if (v >= 24) {
        for (int k = 0; k <= 3; ++k) io.str(d.HekiName(k), I("HekiName", k));
        for (int k = 0; k <= 1; ++k) io.str(d.UmiRikuName(k), I("UmiRikuName", k));
        for (int k = 0; k <= 1; ++k) io.str(d.TeitouTeikanName(k), I("TeitouTeikanName", k));
        if (v >= 25) io.str(d.HekiName(4), I("HekiName", 4));
        io.end();
    }

    // Options.
    INT(SekkeiHouhou), INT(Kouzou), INT(SokuhekiSayouHaba), INT(SokuhekiKanzan);
    LNG(HanchiKouryoMask), INT(TeibanHaikinJun), INT(TekkinPitchCode), INT(NukedashiHani);
    INT(ShihenKeisan), INT(FootingSendanDanmen);
    io.end();
    if constexpr (rd) {
        // The codes that select tables and branches: anything else is no
        // file this program wrote.
        io.check(d.SekkeiHouhou, 0, 1, I("SekkeiHouhou"));
        io.check(d.Kouzou, 1, 2, I("Kouzou"));
        io.check(d.TekkinPitchCode, 1, 3, I("TekkinPitchCode"));
    }
    INT(LwlKentouSw), INT(TotsuShoriTeiban), INT(TeibanKajuuSaiyou), INT(KetaKajuu);
    INT(KetaMoment), INT(NukedashiKajuuSw), INT(YobiOption1), INT(FutsuriaiHoseiSw);
    INT(HaatsuMinusShori), INT(MarumeHouhou);
    io.end();
    INT(SuetsukeKajuuSw), INT(TaishouHaikinSw), INT(TotsuShoriFooting), INT(JoutaiHyoujiSw);
    INT(KajuuMojiSizeSw), INT(FutaJuuryouSw), INT(FutsuriaiHoseiSw2), INT(LambdaKeisuu);
    INT(SeionKentouSw), INT(MatSeisuiatsuSw);
    io.end();
    INT(SiyouKaburiSw), INT(HirouGairyokuSw), INT(HirouKoubanSw), INT(HirouKeiSaiyou);
    INT(TekkinKeiSaiyou), INT(EnkabutsuKentouSw), INT(JidouHaikinRule), INT(YouatsuHani);
    INT(NukedashiHaba), INT(GuukakuHaatsuKouryo);
    io.end();
    if (v >= 17) {
        INT(NukedashiIchi), INT(NaibuSuiatsuSw), INT(RikugawaSaikaSw), INT(SokuhekiKajuuSaiyou);
        INT(TekkinKikaku), DBL(SikiiTi), INT(Teitou), INT(TeitouPattern), INT(Kijun2007Sw);
        INT(ZenmenHakou);
        io.end();
    }
    if (v >= 28) {
        INT(SendanModel), INT(LySaiyou), INT(GouseiKajuuKanzan), INT(K2NyuuryokuSw), DBL(K2Ti);
        INT(FutsuriaiHosei2007), INT(YokoZuMuki), INT(TeibanZenShutsuryoku);
        INT(ZenmenHakouHirou), INT(TeitouTeibanShouryakuSw);
        io.end();
    }
    if (v >= 32) {
        INT(KomeMarkHyouji), INT(HaimenDoatsuSw);
        io.empty(8);
        io.end();
    }
    if constexpr (rd) {
        applyOptionVersionRules(d, v);
        normaliseOptions(d);
        normaliseThreshold(d);
    }

    // Tide levels to verify.
    if constexpr (rd) setDefaultTideLevels(d);
    if (v >= 19) {
        const int directions = v >= 21 ? 1 : 0;
        for (int dir = 0; dir <= directions; ++dir)
            for (int k = 1; k <= 8; ++k) io.i16(d.KentouChoui(k, dir), I("KentouChoui", k, dir));
        io.end();
    }
}

// The geometry, the footing, its surcharges per case and the unit weights.
template <class IO, class D>
void transferGeometry(IO& io, D& d) {
    constexpr bool rd = IO::reading;
    const int v = io.version();
    // Geometry.
    doubles(io, d.Hyoukou, 1, 3, "Hyoukou");
    io.end();
    doubles(io, d.Sunpou, 1, 4, "Sunpou");
    io.end();
    if constexpr (rd) {
        d.Sunpou(SunpouIchi::Mat) = 0.0;
        d.Sunpou(SunpouIchi::Ballast2) = 0.0;
    }
    io.dbl(d.Sunpou(SunpouIchi::Hanchi), I("Sunpou", 5));
    if (v < 34) io.dbl(d.Sunpou(SunpouIchi::HekiAtsuKyuu), I("Sunpou", 11));
    doubles(io, d.Sunpou, 12, 20, "Sunpou");
    if (v >= 11) io.dbl(d.Sunpou(SunpouIchi::Mat), I("Sunpou", 36));
    if (v >= 16) io.dbl(d.Sunpou(SunpouIchi::Ballast2), I("Sunpou", 38));
    io.end();
    if (v >= 34) {
        DBL(HekiAtsu.Zenpeki), DBL(HekiAtsu.Kouheki), DBL(HekiAtsu.Sokuheki);
        io.end();
    } else if constexpr (rd) {
        // One wall thickness for all walls in older files.
        d.HekiAtsu.Zenpeki = d.HekiAtsu.Kouheki = d.HekiAtsu.Sokuheki =
            d.Sunpou(SunpouIchi::HekiAtsuKyuu);
    }
    for (int k = 1; k <= 2; ++k) {
        io.i16(d.Shitsusuu(k), I("Shitsusuu", k));
        if constexpr (rd) io.check(d.Shitsusuu(k), 1, 8, I("Shitsusuu", k));
    }
    io.end();
    doubles(io, d.Hyoukou, 10, 15, "Hyoukou");
    if (v >= 16) {
        STR(KihonJouken.NiniChouiName);
    } else if constexpr (rd) {
        d.KihonJouken.NiniChouiName.clear();
    }
    io.end();

    // Footing.
    auto& f = d.FootingData(0);
    if constexpr (rd) d.FootingData(0).Kbn = d.FootingData(1).Kbn = 0;
    if (v >= 16) io.i16(f.Kbn, I("FootingData(0).Kbn"));
    io.dbl(f.Haba(2), I("FootingData(0).Haba(2)"));
    io.dbl(f.SakiTaka(2), I("FootingData(0).SakiTaka(2)"));
    io.dbl(f.NekoneTaka(2), I("FootingData(0).NekoneTaka(2)"));
    io.dbl(f.KaburiShita, I("FootingData(0).KaburiShita"));
    if (v >= 5) io.dbl(f.KaburiUe, I("FootingData(0).KaburiUe"));
    if (v >= 12) io.dbl(f.Hanchi(2), I("FootingData(0).Hanchi(2)"));
    io.end();
    if constexpr (rd) {
        if (v < 16 && f.Haba(2) > 0.001) f.Kbn = 1;  // both sides
        io.check(f.Kbn, 0, 3, I("FootingData(0).Kbn"));
    }

    // Footing surcharges per case: positions 1 to 4 (stored from 4 down to 1
    // below version 8).
    auto surchargeCase = [&](int b, bool reversed) {
        for (int a = 1; a <= 4; ++a) {
            const int pos = reversed ? 5 - a : a;
            io.dbl(d.FootingSekisai(pos, b, 0), I("FootingSekisai", pos, b, 0));
        }
        io.end();
    };
    if (v >= 16) {
        for (int b = 1; b <= 5; ++b) surchargeCase(b, false);
    } else if (v >= 14) {
        for (int b : {1, 2, 4, 5}) surchargeCase(b, false);
    } else {
        surchargeCase(1, v < 8);
        if constexpr (rd)
            for (int a = 1; a <= 4; ++a) d.FootingSekisai(a, 2, 0) = d.FootingSekisai(a, 1, 0);
        if (v >= 4) {
            surchargeCase(4, v < 8);
            surchargeCase(5, v < 8);
        }
    }
    DBL(ChuuzumeSeishiDoatsuKeisuu);
    io.end();

    // Unit weights.
    if constexpr (rd)
        d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast2Fuyuu) =
            d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast2) = 0.0;
    const int weights = v >= 16 ? 10 : v >= 11 ? 8 : v >= 6 ? 7 : 6;
    doubles(io, d.KihonJouken.TaniJuuryou, 1, weights, "KihonJouken.TaniJuuryou");
    io.end();
}

// The surcharges of the checks, the plate divisions and bar limits, the design
// wave heights, the pressure distributions, the bottom reactions and uplift, and
// the dynamic water pressure.
template <class IO, class D>
void transferLoads(IO& io, D& d) {
    constexpr bool rd = IO::reading;
    const int v = io.version();
    // Surcharges of the side-wall and bottom-slab checks.
    if (v >= 33) {
        doubles(io, d.JousaiSokuhekiJoji, 0, 1, "JousaiSokuhekiJoji");
        io.end();
        doubles(io, d.JousaiSokuhekiJishin, 0, 1, "JousaiSokuhekiJishin");
        io.end();
        for (int u = 0; u <= 7; ++u) {
            io.dbl(d.JousaiTeibanJoji(u), I("JousaiTeibanJoji", u));
            io.dbl(d.JousaiTeibanJishin(u), I("JousaiTeibanJishin", u));
            io.end();
        }
    } else if constexpr (rd) {
        readOldSurcharges(io, d);
    }
    if (v >= 14) {
        doubles(io, d.KihonJouken.SekisaiKajuu, 1, v >= 16 ? 3 : 2, "KihonJouken.SekisaiKajuu");
    } else {
        io.dbl(d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL), I("KihonJouken.SekisaiKajuu", 1));
        if constexpr (rd)
            d.KihonJouken.SekisaiKajuu(ChouiKbn::LWL) = d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL);
    }
    io.end();
    if constexpr (rd) {
        for (int e = 0; e <= 1; ++e) {
            d.TsuikaJijuuShitsu(e) = 0;
            d.TsuikaJijuu(e) = 0.0;
        }
    }
    const int extraWeights = v >= 37 ? 1 : v >= 35 ? 0 : -1;
    for (int e = 0; e <= extraWeights; ++e) {
        io.i16(d.TsuikaJijuuShitsu(e), I("TsuikaJijuuShitsu", e));
        io.dbl(d.TsuikaJijuu(e), I("TsuikaJijuu", e));
        io.end();
        if constexpr (rd) io.check(d.TsuikaJijuuShitsu(e), 0, 8, I("TsuikaJijuuShitsu", e));
    }

    // Plate divisions and bar limits.
    INT(MomentBunkatsu);
    io.end();
    if constexpr (rd) io.checkOneOf(d.MomentBunkatsu, {6, 8}, I("MomentBunkatsu"));
    INT(TekkinJougen), INT(TekkinKagen);
    if (v <= 2) io.empty();
    io.end();
    if constexpr (rd) {
        if (v <= 19) {
            // Stored as bar diameters in mm.
            d.TekkinJougen = Get_KeiIndex(d.TekkinJougen, d.TekkinKikaku);
            d.TekkinKagen = Get_KeiIndex(d.TekkinKagen, d.TekkinKikaku);
        }
        const int last = d.TekkinKikaku == TekkinKikakuKbn::JIS ? 11 : 9;
        io.check(d.TekkinJougen, 0, last, I("TekkinJougen"));
        io.check(d.TekkinKagen, 0, last, I("TekkinKagen"));
    }

    // Design wave heights.
    if (v >= 21) {
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 3; ++w) io.dbl(d.SekkeiHakou(s, w), I("SekkeiHakou", s, w));
        io.end();
    } else if constexpr (rd) {
        readOldWaveHeights(io, d);
    }
    if (v >= 28) {
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 3; ++w)
                for (int t = 0; t <= 2; ++t)
                    io.dbl(d.SekkeiHakouNaibu(s, w, t), I("SekkeiHakouNaibu", s, w, t));
        io.end();
    } else if constexpr (rd) {
        d.SekkeiHakouNaibu.fill(0.0);
    }

    // Wave and earth pressure distributions.
    if (v >= 16) {
        const int directions = v >= 21 ? 1 : 0;
        for (int dir = 0; dir <= directions; ++dir)
            for (int c = 1; c <= 8; ++c)
                distribution(io, d.HaatsuBunpu(c, dir), "HaatsuBunpu(%,%).Atsu(%)",
                             "HaatsuBunpu(%,%).Ichi(%)", c, dir);
    } else {
        for (int c : {1, 2, 5, 6})
            distribution(io, d.HaatsuBunpu(c, 0), "HaatsuBunpu(%,%).Atsu(%)",
                         "HaatsuBunpu(%,%).Ichi(%)", c, 0);
    }
    if (v >= 13)
        for (int c = 1; c <= 4; ++c)
            distribution(io, d.DoatsuBunpu(c), "DoatsuBunpu(%).Atsu(%)", "DoatsuBunpu(%).Ichi(%)",
                         c, -1);

    // Bottom reactions and uplift: older files hold every other pair of cases.
    static constexpr int kOldReactionCases[] = {1, 2, 5, 6, 9, 10, 13, 14, 17, 18};
    if (v >= 16) {
        for (int c = 1; c <= 20; ++c) reaction(io, d.HanryokuData(c, 0), c, 0);
    } else {
        for (int c : kOldReactionCases) reaction(io, d.HanryokuData(c, 0), c, 0);
    }
    if (v >= 22)
        for (int c = 1; c <= 20; ++c) reaction(io, d.HanryokuData(c, 1), c, 1);
    auto uplift = [&](auto& a, const char* name, int c, int dir) {
        io.dbl(a(c, dir), I(name, c, dir));
        io.empty(2);
        io.end();
    };
    if (v >= 16) {
        for (int c = 1; c <= 16; ++c) uplift(d.Youatsu, "Youatsu", c, 0);
    } else {
        for (int k = 0; k < 8; ++k) uplift(d.Youatsu, "Youatsu", kOldReactionCases[k], 0);
    }
    if (v >= 22)
        for (int c = 1; c <= 16; ++c) uplift(d.Youatsu, "Youatsu", c, 1);
    if (v >= 26) {
        INT(YouatsuDaikeiSw);
        io.end();
        for (int dir = 0; dir <= 1; ++dir)
            for (int c = 1; c <= 16; ++c) uplift(d.Youatsu2, "Youatsu2", c, dir);
    }

    // Dynamic water pressure.
    if (v >= 28) {
        DBL(DousuiatsuJibanTaka), DBL(SekkeiShindo);
        if (v >= 29)
            for (int w = 0; w <= 3; ++w)
                io.i16(d.DousuiatsuKentouSw(w), I("DousuiatsuKentouSw", w));
        if (v >= 42) INT(DousuiatsuJougenSw), DBL(DousuiatsuJougen);
        io.end();
    }
    if constexpr (rd) completeOldDynamicPressure(d, v);
}

// The allowable stresses and materials and the load, material, member and
// structure factors.
template <class IO, class D>
void transferFactors(IO& io, D& d) {
    constexpr bool rd = IO::reading;
    const int v = io.version();
    // Allowable stresses and materials.
    doubles(io, d.KihonJouken.KyoyouOuryoku, 1, 3, "KihonJouken.KyoyouOuryoku");
    io.end();
    DBL(Fyk);
    if (v >= 2) DBL(Fuk);
    DBL(Fck), DBL(WlimKeisuuSoto), DBL(WlimKeisuuUchi);
    if (v >= 14) io.dbl(d.EpsSokuheki(0), I("EpsSokuheki", 0));
    if (v >= 14) io.dbl(d.EpsTeiban(0), I("EpsTeiban", 0));
    if (v >= 14) DBL(EpsKakuheki);
    DBL(Es), DBL(Ec);
    if (v >= 42) {
        io.dbl(d.EpsSokuheki(1), I("EpsSokuheki", 1));
        io.dbl(d.EpsTeiban(1), I("EpsTeiban", 1));
        DBL(EpsFooting);
    } else if constexpr (rd) {
        if (v >= 14) {
            d.EpsSokuheki(1) = d.EpsSokuheki(0);
            d.EpsTeiban(1) = d.EpsTeiban(0);
            d.EpsFooting = d.EpsTeiban(0);
        }
    }
    io.end();

    // Load factors of quay walls, lines of 2, 2, 2, 2, 2, 2, 1 x 7, 2, 2, 2, 2.
    DBL(AnzenKeisuuK.JojiTeiban_Jijuu), DBL(AnzenKeisuuK.JojiTeiban_JijuuS), io.end();
    DBL(AnzenKeisuuK.JojiTeiban_Seisuiatsu), DBL(AnzenKeisuuK.JojiTeiban_SeisuiatsuS), io.end();
    DBL(AnzenKeisuuK.JojiSokuheki_NaibuSuiatsu), DBL(AnzenKeisuuK.JojiSokuheki_NaibuSuiatsuS);
    io.end();
    DBL(AnzenKeisuuK.JojiSokuheki_NaibuDoatsu), DBL(AnzenKeisuuK.JojiSokuheki_NaibuDoatsuS);
    io.end();
    DBL(AnzenKeisuuK.JojiTeiban_TeibanHanryoku), DBL(AnzenKeisuuK.JojiTeiban_TeibanHanryokuS);
    io.end();
    DBL(AnzenKeisuuK.JojiTeiban_Jousai), DBL(AnzenKeisuuK.JojiTeiban_JousaiS), io.end();
    DBL(AnzenKeisuuK.JishinTeiban_Jijuu), io.end();
    DBL(AnzenKeisuuK.JishinTeiban_Seisuiatsu), io.end();
    DBL(AnzenKeisuuK.JishinTeiban_Jousai), io.end();
    DBL(AnzenKeisuuK.JishinTeiban_JishinHanryoku), io.end();
    if (v >= 27) {
        DBL(AnzenKeisuuK.JishinSokuheki_NaibuSuiatsu), io.end();
        DBL(AnzenKeisuuK.JishinSokuheki_NaibuDoatsu), io.end();
        DBL(AnzenKeisuuK.JishinSokuheki_Dousuiatsu), io.end();
    }
    DBL(AnzenKeisuuK.FuyuuTeiban_Jijuu), DBL(AnzenKeisuuK.FuyuuTeiban_JijuuS), io.end();
    DBL(AnzenKeisuuK.SuetsukeKakuheki_Suetsuke), DBL(AnzenKeisuuK.SuetsukeKakuheki_SuetsukeS);
    io.end();
    DBL(AnzenKeisuuK.FuyuuTeiban_Seisuiji), DBL(AnzenKeisuuK.FuyuuTeiban_SeisuijiS), io.end();
    DBL(AnzenKeisuuK.FuyuuSokuheki_Seisuiji), DBL(AnzenKeisuuK.FuyuuSokuheki_SeisuijiS), io.end();

    // Load factors of breakwaters, lines of 2, 2, 2, 2, 2, 3, 3, 2, 2, 3, 2,
    // 3, 3, 2, 2, 2, 2, 2, 2.
    DBL(AnzenKeisuuB.JojiTeiban_Jijuu), DBL(AnzenKeisuuB.JojiTeiban_JijuuS), io.end();
    DBL(AnzenKeisuuB.JojiTeiban_Seisuiatsu), DBL(AnzenKeisuuB.JojiTeiban_SeisuiatsuS), io.end();
    DBL(AnzenKeisuuB.JojiSokuheki_NaibuDoatsu), DBL(AnzenKeisuuB.JojiSokuheki_NaibuDoatsuS);
    io.end();
    DBL(AnzenKeisuuB.JojiTeiban_TeibanHanryoku), DBL(AnzenKeisuuB.JojiTeiban_TeibanHanryokuS);
    io.end();
    DBL(AnzenKeisuuB.JojiSokuheki_NaibuSuiatsu), DBL(AnzenKeisuuB.JojiSokuheki_NaibuSuiatsuS);
    io.end();
    DBL(AnzenKeisuuB.NamiTeiban_Jijuu), DBL(AnzenKeisuuB.NamiTeiban_JijuuS);
    DBL(AnzenKeisuuB.NamiTeiban_JijuuD), io.end();
    DBL(AnzenKeisuuB.NamiTeiban_Seisuiatsu), DBL(AnzenKeisuuB.NamiTeiban_SeisuiatsuS);
    DBL(AnzenKeisuuB.NamiTeiban_SeisuiatsuD), io.end();
    DBL(AnzenKeisuuB.NamiYamaSokuheki_NaibuDoatsu);
    DBL(AnzenKeisuuB.NamiYamaSokuheki_NaibuDoatsuS), io.end();
    DBL(AnzenKeisuuB.NamiTaniSokuheki_NaibuDoatsu);
    DBL(AnzenKeisuuB.NamiTaniSokuheki_NaibuDoatsuS), io.end();
    DBL(AnzenKeisuuB.NamiTeiban_TeibanHanryoku), DBL(AnzenKeisuuB.NamiTeiban_TeibanHanryokuS);
    DBL(AnzenKeisuuB.NamiTeiban_TeibanHanryokuD), io.end();
    DBL(AnzenKeisuuB.NamiTaniSokuheki_NaibuSuiatsu);
    DBL(AnzenKeisuuB.NamiTaniSokuheki_NaibuSuiatsuS), io.end();
    DBL(AnzenKeisuuB.NamiTeiban_Youatsu), DBL(AnzenKeisuuB.NamiTeiban_YouatsuS);
    DBL(AnzenKeisuuB.NamiTeiban_YouatsuD), io.end();
    DBL(AnzenKeisuuB.NamiTeiban_HanryokuHendou), DBL(AnzenKeisuuB.NamiTeiban_HanryokuHendouS);
    DBL(AnzenKeisuuB.NamiTeiban_HanryokuHendouD), io.end();
    DBL(AnzenKeisuuB.NamiTaniSokuheki_SuiatsuHendou);
    DBL(AnzenKeisuuB.NamiTaniSokuheki_SuiatsuHendouS), io.end();
    DBL(AnzenKeisuuB.NamiYamaSokuheki_Haryoku), DBL(AnzenKeisuuB.NamiYamaSokuheki_HaryokuS);
    io.end();
    DBL(AnzenKeisuuB.FuyuuTeiban_Jijuu), DBL(AnzenKeisuuB.FuyuuTeiban_JijuuS), io.end();
    DBL(AnzenKeisuuB.FuyuuTeiban_Seisuiatsu), DBL(AnzenKeisuuB.FuyuuTeiban_SeisuiatsuS);
    io.end();
    DBL(AnzenKeisuuB.FuyuuSokuheki_Seisuiatsu), DBL(AnzenKeisuuB.FuyuuSokuheki_SeisuiatsuS);
    io.end();
    DBL(AnzenKeisuuB.SuetsukeKakuheki_SeisuiatsuSa);
    DBL(AnzenKeisuuB.SuetsukeKakuheki_SeisuiatsuSaS), io.end();

    // Material, member and structure factors.
    DBL(ZairyouKeisuu.Gc), DBL(ZairyouKeisuu.GcSiyou), DBL(ZairyouKeisuu.GcHirou);
    DBL(ZairyouKeisuu.Gs), DBL(ZairyouKeisuu.GsSiyou), DBL(ZairyouKeisuu.GsHirou);
    io.end();
    DBL(BuzaiKeisuu.Mage), DBL(BuzaiKeisuu.MageJishin), DBL(BuzaiKeisuu.SendanConc);
    DBL(BuzaiKeisuu.SendanConcJishin);
    if (v >= 10) DBL(BuzaiKeisuu.SendanHokyou), DBL(BuzaiKeisuu.SendanHokyouJishin);
    DBL(BuzaiKeisuu.MageSiyou), DBL(BuzaiKeisuu.MageHirou);
    io.end();
    DBL(KouzouKeisuu.Jishin), DBL(KouzouKeisuu.Syuukyoku), DBL(KouzouKeisuu.Siyou);
    DBL(KouzouKeisuu.Hirou);
    io.empty(4);
    io.end();
}

// The fatigue wave input and check points, the crack-width and chloride
// settings and the effective-cover additions.
template <class IO, class D>
void transferFatigue(IO& io, D& d) {
    constexpr bool rd = IO::reading;
    const int v = io.version();
    // Fatigue wave input of the standard direction.
    fatigueHead(io, d.NamiHirou(0), 0);
    if (v >= 14) {
        DBL(NamiHirou(0).SekisaiShitsu);
        doubles(io, d.NamiHirou(0).Sekisai, 1, 4, "NamiHirou(0).Sekisai");
        io.end();
    } else if constexpr (rd) {
        d.NamiHirou(0).SekisaiShitsu = d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL);
        for (int a = 1; a <= 4; ++a) d.NamiHirou(0).Sekisai(a) = d.FootingSekisai(a, 1, 0);
    }
    fatigueRanks(io, d.NamiHirou(0), 0);

    // Check points of the fatigue check.
    if (v >= 14) {
        for (int c = 1; c <= 2; ++c)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    io.i16(d.KentouTenK(a, b, c), I("KentouTenK", a, b, c));
                    io.i16(d.KentouTenJ(a, b, c), I("KentouTenJ", a, b, c));
                    io.end();
                    if constexpr (rd) {
                        io.check(d.KentouTenK(a, b, c), 1, 3, I("KentouTenK", a, b, c));
                        io.check(d.KentouTenJ(a, b, c), 1, 9, I("KentouTenJ", a, b, c));
                    }
                }
    } else if constexpr (rd) {
        Set_KentouDefault(d);  // MomentBunkatsu is read
    }

    // Crack-width and chloride settings of the H11 standard.
    if (v >= 16) {
        DBL(Enka.K1), DBL(Enka.Dansuu), DBL(Enka.Gcl), DBL(Enka.Clim), DBL(Enka.Nensuu);
        DBL(Enka.Dk), DBL(Enka.D0);
        io.end();
        doubles(io, d.Enka.C0, 0, 5, "Enka.C0");
        io.end();
    }
    if constexpr (rd) completeChlorideSettings(d, v);

    // Fatigue wave input of the head direction (its surcharges are those of
    // the standard direction's rooms and none on footings).
    if (v >= 23) {
        fatigueHead(io, d.NamiHirou(1), 1);
        fatigueRanks(io, d.NamiHirou(1), 1);
    }
    if constexpr (rd) {
        d.NamiHirou(1).SekisaiShitsu = d.NamiHirou(0).SekisaiShitsu;
        for (int a = 1; a <= 4; ++a) d.NamiHirou(1).Sekisai(a) = 0.0;
    }

    // Effective-cover additions (cm).
    if (v >= 40) {
        INT(YuukouKaburiSw);
        io.end();
        doubles(io, d.KaburiKasanSokuhekiSoto, 0, 1, "KaburiKasanSokuhekiSoto");
        io.end();
        doubles(io, d.KaburiKasanSokuhekiUchi, 0, 1, "KaburiKasanSokuhekiUchi");
        io.end();
        doubles(io, d.KaburiKasanTeibanShita, 0, 1, "KaburiKasanTeibanShita");
        io.end();
        doubles(io, d.KaburiKasanTeibanUe, 0, 1, "KaburiKasanTeibanUe");
        io.end();
        io.empty(2);
        io.end();
    }
    if (v >= 41) {
        doubles(io, d.K2Footing, 0, 1, "K2Footing");
        io.end();
        DBL(SigmaSlGendo);
        io.end();
    }
    if constexpr (!rd) {
        // The end record: the reader checks it to tell a whole file from one
        // cut inside its last value.
        int16_t trailer = kDataFileEndRecord;
        io.i16(trailer, I("trailer"));
        io.end();
    }
}

// The data file from line 2 on, in the order of the current version. The
// writer passes version 42 and takes every branch of the current layout; the
// reader passes the file's version and takes the older layouts where they
// differ, filling what a version lacks as that version's program did.
template <class IO, class D>
void transferDataFile(IO& io, D& d) {
    transferNamesAndOptions(io, d);
    transferGeometry(io, d);
    transferLoads(io, d);
    transferFactors(io, d);
    transferFatigue(io, d);
    if constexpr (IO::reading) normaliseSwitches(d);
}

// The bars of one bar set: per location a header line, then per moment line
// the areas, the main diameters and the second diameters of rows 1 to 9.
template <class IO, class D>
void transferBars(IO& io, D& d, int set, int lastLocation) {
    for (int n = 0; n <= lastLocation; ++n) {
        io.header("部材情報", {0, n});
        for (int m = 1; m <= 5; ++m) {
            for (int r = 1; r <= 9; ++r) {
                io.dbl(d.TekkinAs(r, m, n, set), I("TekkinAs", r, m, n, set));
                // The corrected arrangement calculates with the area as it
                // stands (cm2 per metre).
                if constexpr (IO::reading)
                    io.checkNumber(d.TekkinAs(r, m, n, set), 0.0, kLargestBarArea,
                                   I("TekkinAs", r, m, n, set));
            }
            io.end();
            for (int r = 1; r <= 9; ++r) {
                io.i16(d.HaikinKei(r, m, n, set), I("HaikinKei", r, m, n, set));
                // A diameter in mm indexes the area table (0 To 51).
                if constexpr (IO::reading)
                    io.check(d.HaikinKei(r, m, n, set), 0, 51, I("HaikinKei", r, m, n, set));
            }
            io.end();
            for (int r = 1; r <= 9; ++r) {
                io.i16(d.HaikinKei2(r, m, n, set), I("HaikinKei2", r, m, n, set));
                if constexpr (IO::reading)
                    io.check(d.HaikinKei2(r, m, n, set), 0, 51, I("HaikinKei2", r, m, n, set));
            }
            io.end();
        }
    }
}

template <class IO, class D>
void transferFlags(IO& io, D& d, int set, int lastLocation) {
    io.header("状態部分開始");
    for (int n = 0; n <= lastLocation; ++n) {
        io.header("部材状態", {n});
        for (int m = 1; m <= 5; ++m) {
            for (int r = 1; r <= 9; ++r)
                io.i16(d.HaikinFlag(r, m, n, set), I("HaikinFlag", r, m, n, set));
            io.end();
        }
    }
}

// The rebar-state companion file; it has no version of its own and follows
// the version of its data file.
template <class IO, class D>
void transferCompanion(IO& io, D& d) {
    const int v = io.version();
    const int last = lastRebarLocation(v);
    INT(HaikinKekkaFlag), INT(HaikinHenshuuFlag);
    io.end();
    transferBars(io, d, 0, last);
    if constexpr (IO::reading)
        if (v <= 15) skipOldCompanionBlocks(io, last);
    if (v >= 3) transferFlags(io, d, 0, last);
    if (v >= 9) {
        io.header("フーチングのせん断補強筋に関して");
        for (int i = 1; i <= 2; ++i) {
            auto& s = d.SendanHokyou(i);
            io.i16(s.Kei, I("SendanHokyou(%).Kei", i));
            if constexpr (IO::reading) io.check(s.Kei, 0, 51, I("SendanHokyou(%).Kei", i));
            io.dbl(s.Kankaku, I("SendanHokyou(%).Kankaku", i));
            // A spacing of 0 or less is none; the calculation divides by a
            // positive one.
            if constexpr (IO::reading)
                if (s.Kankaku > 0.0)
                    io.checkNumber(s.Kankaku, kSmallestStirrupSpacing, kLargestStoredMagnitude,
                                   I("SendanHokyou(%).Kankaku", i));
            io.dbl(s.Honsuu, I("SendanHokyou(%).Honsuu", i));
            if constexpr (IO::reading)
                io.checkNumber(s.Honsuu, -kLargestStoredMagnitude, kLargestStirrupCount,
                               I("SendanHokyou(%).Honsuu", i));
            io.dbl(s.Kakudo, I("SendanHokyou(%).Kakudo", i));
            io.end();
        }
    }
    if (v >= 23) {
        transferBars(io, d, 1, last);
        transferFlags(io, d, 1, last);
    }
    if constexpr (IO::reading)
        if (v <= 20) renumberOldRebarLocations(d, last);
}

#undef INT
#undef LNG
#undef DBL
#undef STR

// The largest files of each kind that are read: well above what a real
// file can hold (a version-42 data file is under 10 KB, its companion under
// 100 KB, the settlement files a few KB), far below what would strain memory.
constexpr std::uintmax_t kDataFileMaxBytes = 1u << 20;
constexpr std::uintmax_t kCompanionMaxBytes = 4u << 20;
constexpr std::uintmax_t kSettlementFileMaxBytes = 8u << 20;

// The groups of the model that reading can change (options, display names,
// input, rebar cells and the flags), kept to be put back when a file turns
// out bad. Much smaller than the whole model with its results.
struct StoredGroups {
    explicit StoredGroups(const DesignData& d)
        : state(d), options(d), output(d), input(d), cells(d) {}
    void restore(DesignData& d) const {
        static_cast<ProgramState&>(d) = state;
        static_cast<DesignOptions&>(d) = options;
        static_cast<OutputSettings&>(d) = output;
        static_cast<InputData&>(d) = input;
        static_cast<RebarCells&>(d) = cells;
    }
    ProgramState state;
    DesignOptions options;
    OutputSettings output;
    InputData input;
    RebarCells cells;
};

[[noreturn]] void fileCut(const RecordReader& in, int line, const std::string& what) {
    throw RuntimeError(ErrorKind::BadData, in.name() + " の " + std::to_string(line) +
                                               " 行目: " + what +
                                               "（ファイルが途中で切れているか壊れています）");
}

void checkLastValueEndsLine(const RecordReader& in) {
    if (in.eof() && !in.lastItemEndedLine())
        fileCut(in, in.lineNumber(), "最後の値の途中でファイルが終わっています");
}

// The end of the data file, after its last item. The writer ends a file
// with the end record 2007, which a version-42 file must hold: one cut inside
// its last value (120 read as 12) lacks it. Older files may lack it; there
// the last value must at least end its line, which a value cut short does
// not.
void checkDataFileEnd(RecordReader& in, int version) {
    if (version >= kCurrentDataFileVersion) {
        // The line of the end record, before it is read past.
        const int line = in.lineNumber();
        if (in.eof()) fileCut(in, line, "終わりのレコード 2007 がありません");
        if (in.atBlankLine())
            throw RuntimeError(ErrorKind::BadData,
                               in.name() + " の " + std::to_string(line) +
                                   " 行目: 終わりのレコード 2007 の行が空行です");
        if (in.readDouble() != kDataFileEndRecord)
            fileCut(in, line, "終わりのレコードが 2007 ではありません");
        return;
    }
    checkLastValueEndsLine(in);
}

// The end of the companion, which has no end record: its last value must end
// its line, as the writer ends every line. Older companions end with a value
// of several digits (the angle of the footing stirrups) that a cut file
// would otherwise hand over shortened.
//
// Nor may anything but blank lines follow the last record of the data
// file's version. The companion has no version of its own and is read in
// the layout of the data file's version; a companion of a version with more
// locations or more blocks (one written beside a newer data file, say) read
// in a shorter layout would otherwise open without a word, its cells taken
// for other locations and the rest dropped. Every version's companion ends
// with the last record of its layout, so what follows it is refused.
void checkCompanionEnd(RecordReader& in, int version) {
    checkLastValueEndsLine(in);
    if (in.onlyBlankLinesFollow()) return;
    throw RuntimeError(
        ErrorKind::BadData,
        in.name() + " の " + std::to_string(in.lineNumber()) +
            " 行目: データファイルのバージョン " + std::to_string(version) +
            " の配筋データはこの行の前で終わるはずですが、この行にもデータがあります"
            "（データファイルとは別のバージョンで書かれた配筋データファイルか、壊れたファイル"
            "です）");
}

// Whether `rebar` is the companion the reader takes for `data`: the data
// file's path less its extension ".zuv", and ".zud" (each in any letter
// case, as the reader finds a companion).
// A data file's link that leads to a file of another kind (the companion
// itself, say) leads to no pair.
bool isPair(const fs::path& data, const fs::path& rebar) {
    const std::string name = data.lexically_normal().string();
    const std::string companion = rebar.lexically_normal().string();
    if (name.size() < 4 || companion.size() != name.size()) return false;
    // The last four characters of `s` in lower case.
    const auto extensionOf = [](const std::string& s) {
        std::string ext = s.substr(s.size() - 4);
        for (char& c : ext)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return ext;
    };
    return extensionOf(name) == ".zuv" && extensionOf(companion) == ".zud" &&
           companion.compare(0, companion.size() - 4, name, 0, name.size() - 4) == 0;
}

// The files a save of the data file named `dataName` replaces, with its
// companion named `rebarName` (as the reader finds it): a pair kept
// elsewhere under links of these names is saved where it is kept, as long
// as the links lead to one pair (a companion named as the reader names it
// beside the data file); a link of one name alone, or links to files of two
// pairs, would part the data file from its companion, so then the names are
// replaced as they stand.
struct PairTargets {
    fs::path data, rebar;
};
PairTargets pairTargets(const fs::path& dataName, const fs::path& rebarName) {
    fs::path dataTo = linkedFile(dataName), rebarTo = linkedFile(rebarName);
    if (!isPair(dataTo, rebarTo)) return {dataName, rebarName};
    return {dataTo, rebarTo};
}

// The companion of the data file whose base (the path less ".zuv") is
// `base`: the file of that name + ".zud" in any letter case, as the reader
// finds it, or the name the writer gives it.
fs::path companionName(const fs::path& base) {
    const fs::path rebarName = fs::path(base) += ".zud";
    return existingInAnyCase(rebarName).value_or(rebarName);
}

// The settlement file of the data file's base with extension `ext` (".FTW"
// or ".FTR") that a save under a new name replaces: the file of that name in
// any letter case, saved where a link of its name leads.
fs::path settlementTarget(const fs::path& base, const char* ext) {
    const fs::path to(base.string() + ext);
    return linkedFile(existingInAnyCase(to).value_or(to));
}

// What each file of a save is to its journal.
constexpr std::string_view kDataRole = "zuv", kRebarRole = "zud";
constexpr const char* kSettlementExtensions[] = {".FTW", ".FTR"};
constexpr std::string_view settlementRole(const char* ext) {
    return std::string_view(ext).substr(1);
}
constexpr std::string_view kJournalRoles[] = {kDataRole, kRebarRole, settlementRole(".FTW"),
                                              settlementRole(".FTR")};

// What the reader of the journal of a save of the data file whose base is
// `base` looks at: the data file and its companion where a save replaces
// them (`to`), and the settlement files of the base, which a save under a
// new name replaces. The save judges the journal's names by it too.
JournalReading journalReading(const fs::path& base, const PairTargets& to) {
    return {kJournalRoles, [base, to](std::string_view role) -> std::optional<fs::path> {
                if (role == kDataRole) return to.data;
                if (role == kRebarRole) return to.rebar;
                for (const char* ext : kSettlementExtensions)
                    if (role == settlementRole(ext)) return settlementTarget(base, ext);
                return std::nullopt;
            }};
}

// Walks the layout as the writer does (the current version), handing each
// number item to a visitor, with its place when `Place` is `double&`; the
// other items are passed over.
template <class Place, class Visit>
class NumberVisitor {
  public:
    static constexpr bool reading = false;
    explicit NumberVisitor(const Visit& visit) : visit_(visit) {}
    int version() const { return kCurrentDataFileVersion; }
    void i16(int16_t, const Item&) {}
    void i32(int32_t, const Item&) {}
    void dbl(Place v, const Item& item) {
        const DataFileNumber n = numberOf(item, v);
        if constexpr (std::is_reference_v<Place>)
            visit_(n, v);
        else
            visit_(n);
    }
    void str(const std::string&, const Item&) {}
    void empty(int = 1) {}
    void header(const char*, std::initializer_list<int> = {}) {}
    void end() {}

  private:
    const Visit& visit_;
};

}  // namespace

std::string DataFileNumber::name() const {
    Item item{pattern, count, {index[0], index[1], index[2], index[3]}};
    return describe(item);
}

void ForEachDataFileNumber(const DesignData& d,
                           const std::function<void(const DataFileNumber&)>& visit) {
    NumberVisitor<double, std::function<void(const DataFileNumber&)>> visitor(visit);
    transferDataFile(visitor, d);
}

void ForEachDataFileNumber(DesignData& d,
                           const std::function<void(const DataFileNumber&, double&)>& visit) {
    NumberVisitor<double&, std::function<void(const DataFileNumber&, double&)>> visitor(visit);
    transferDataFile(visitor, d);
}

void ForEachWaveRankNumber(const NamiHirouRec& rec, int dir,
                           const std::function<void(const DataFileNumber&)>& visit) {
    NumberVisitor<double, std::function<void(const DataFileNumber&)>> visitor(visit);
    fatigueRanks(visitor, rec, dir);
}

void Write_DataFile(const DesignData& d, const fs::path& previousBase) {
    // Both files are composed in full before either replaces its target, so
    // a text that cannot be stored stops the save with nothing changed.
    LayoutWriter data{fs::path(d.DataFileName)};
    int16_t version = kCurrentDataFileVersion;
    data.i16(version, I("DataFileVersion"));
    data.end();
    transferDataFile(data, d);
    // The companion is saved under the name the reader finds it by: one
    // beside the data file whose name differs only in letter case ("X.ZUD"
    // beside "X.zuv") is replaced, as the original's file system did, rather
    // than joined by a second companion "X.zud" that leaves the first beside
    // the data file with the bars of before.
    LayoutWriter rebar{companionName(d.DataFileBase)};
    transferCompanion(rebar, d);
    const std::string dataBytes = data.bytes();
    const std::string rebarBytes = rebar.bytes();
    const PairTargets to = pairTargets(data.path(), rebar.path());
    std::vector<SaveItem> items{{to.data, dataBytes, {}, kDataRole},
                                {to.rebar, rebarBytes, {}, kRebarRole}};

    // Save under a new name: the settlement data and hand-over files go along,
    // read before anything is written. Like the companion, each replaces the
    // file of its name in another letter case ("Y.ftw" for "Y.FTW") rather
    // than being written beside it, which would leave the replaced caisson's
    // file under the other name.
    struct Settlement {
        fs::path to;
        std::string bytes;
        const char* ext;
    };
    std::vector<Settlement> settlement;
    if (!previousBase.empty())
        for (const char* ext : kSettlementExtensions) {
            const std::string from = previousBase.string() + ext;
            const fs::path to(d.DataFileBase.string() + ext);
            if (from == to.string()) continue;
            if (auto source = existingInAnyCase(fs::path(from)))
                settlement.push_back({existingInAnyCase(to).value_or(to),
                                      readFileBytes(*source, kSettlementFileMaxBytes), ext});
        }
    for (const Settlement& f : settlement) {
        const fs::path linked = linkedFile(f.to);
        items.push_back(
            {linked, f.bytes, linked == f.to ? fs::path() : f.to, settlementRole(f.ext)});
    }
    // The files are replaced together: every one written whole before any
    // target changes, so a save that fails leaves none of them new. A kill
    // between two renames leaves the journal beside the data file, from
    // which the next open tells the files of two saves.
    saveTogether(items, saveJournalPath(to.data), journalReading(d.DataFileBase, to));
}

JournalJudgement Find_SaveJournal(const fs::path& file) {
    const fs::path base = fs::path(file).replace_extension();
    const PairTargets to = pairTargets(file, companionName(base));
    const JournalReading reading = journalReading(base, to);
    return judgeSaveJournal(saveJournalPath(to.data), reading.roles, reading.fileOf);
}

namespace {

// The owner of what stands under `p`, as the messages of a journal add it
// to a file's name; nothing where nothing stands.
std::string ownerText(const fs::path& p) {
    const auto owner = ownerOf(p);
    return owner ? "（所有者 " + accountName(*owner) + "）" : std::string();
}
// A file as those messages name it: its path in brackets, and its owner.
std::string namedWithOwner(const fs::path& p) { return "「" + p.string() + "」" + ownerText(p); }

fs::path folderOfPath(const fs::path& p) {
    return p.parent_path().empty() ? fs::path(".") : p.parent_path();
}

// What the engineer does with the journal `journal` to open the files as
// they stand: delete it once the files are checked, or ask its owner where
// only the owner may (another account's in a folder with the sticky bit).
std::string toOpenAsTheyStand(const fs::path& journal) {
    constexpr std::string_view kWhen = "このまま開くときは、ファイルを確かめてから、";
    struct stat st {};
    if (::lstat(journal.c_str(), &st) == 0 && othersInStickyFolder(folderOfPath(journal), st))
        return "「" + journal.string() + "」: " + askOwnerText(st, kWhen) + "。";
    return std::string(kWhen) + "「" + journal.string() + "」を削除してください。";
}

std::string kindOfFile(const std::string& role) {
    if (role == kDataRole) return "データファイル";
    if (role == kRebarRole) return "配筋データファイル";
    if (role == settlementRole(".FTW")) return "不等沈下のデータファイル";
    if (role == settlementRole(".FTR")) return "不等沈下の引渡しファイル";
    return "ファイル";
}

// A file a journal names, by its kind, path and owner; one of a kind this
// system does not know by that kind.
std::string fileHeldText(const FileHeld& f) {
    if (f.path.empty()) return "このシステムの知らない種類「" + f.role + "」のファイル";
    return kindOfFile(f.role) + namedWithOwner(f.path);
}

// The two lines of a file of an interrupted save that holds neither of its
// contents, or cannot be read.
void addUntoldLines(std::vector<std::string>& lines, const FileHeld& f) {
    lines.push_back("  " + fileHeldText(f));
    if (f.path.empty())
        lines.push_back("    このシステムでは読めないため、どの保存のものか分かりません。");
    else if (f.now.isUnreadable())
        lines.push_back(
            "    読めないため（このユーザーには読めないか、通常のファイルではありません）、どの"
            "保存のものか分かりません。");
    else
        lines.push_back(std::string("    ") + (f.now.isMissing() ? "いまはありません。" : "") +
                        "どちらの保存のものでもありません（その保存より後に変えられています）。");
}

std::string versionName(SaveVersion v) {
    return v == SaveVersion::Interrupted ? "中断された保存" : "前回の保存";
}

// Where the version of the save `v` (contents `c`) of a file of a Mixed
// save is: kept beside it in a file of this account or of another, not had
// by that save, or not found.
std::string whereKept(SaveVersion v, const ContentId& c, const std::optional<fs::path>& kept,
                      const std::optional<fs::path>& foreign) {
    const auto beside = [](const fs::path& p) {
        return "同じフォルダの「" + p.filename().string() + "」" + ownerText(p);
    };
    if (kept) return versionName(v) + "のものは" + beside(*kept) + "に残っています";
    if (foreign)
        return versionName(v) + "のものは" + beside(*foreign) +
               "にありますが、他のユーザーのファイルなので使いません";
    if (c.isMissing()) return versionName(v) + "ではこのファイルはありませんでした";
    return versionName(v) + "のものは見つかりません";
}

// The two lines of a file of a Mixed save: the file, and what it holds with
// where the other save's version is; for a file written since, whose it was
// and where each save's version is.
void addFileLines(std::vector<std::string>& lines, const InterruptedFile& f) {
    const SaveVersion other =
        f.holds == SaveVersion::Interrupted ? SaveVersion::Previous : SaveVersion::Interrupted;
    std::string holds;
    if (f.changedSince) {
        const std::string after =
            f.holds == SaveVersion::Interrupted ? "その保存" : versionName(other);
        holds = versionName(f.holds) +
                (f.now.isMissing()
                     ? "のものでしたが、" + after + "より後になくなっています。"
                     : "のものですが、" + after +
                           "より後に変えられています（どちらの保存の内容とも違います）。");
    } else {
        // A file the interrupted save had not yet put in place, where the
        // previous save had none, is no file of either.
        holds =
            f.now.isMissing() ? std::string("ありません。") : versionName(f.holds) + "のものです。";
    }
    std::string where = whereKept(other, f.other, f.otherKept, f.otherForeign) + "。";
    if (f.changedSince)
        where += (f.now.isMissing() ? "なくなる前の" : "変える前の") +
                 whereKept(f.holds, f.was, f.wasKept, f.wasForeign) + "。";
    lines.push_back("  " + kindOfFile(f.role) + namedWithOwner(f.path));
    lines.push_back("    " + holds + where);
}

}  // namespace

std::vector<std::string> InterruptedSaveLines(const InterruptedSave& s) {
    std::vector<std::string> lines;
    const std::string journal = namedWithOwner(s.journal);
    if (s.state == InterruptedSave::State::FileUnreadable) {
        lines.push_back("保存が途中で中断された記録" + journal +
                        "がありますが、次のファイルを読めないため、どの保存のものか分かりません。");
        for (const FileHeld& f : s.untold) addUntoldLines(lines, f);
        lines.push_back(toOpenAsTheyStand(s.journal));
        return lines;
    }
    if (s.state == InterruptedSave::State::Unreadable) {
        const std::string owner = accountName(ownerOf(s.journal).value_or(0));
        lines.push_back("保存が途中で中断された記録" + journal + "がありますが、読めないため（" +
                        s.why + "）、ファイルがどの保存のものか分かりません。" + owner +
                        " の保存が残した次のファイルがあります。");
        for (const fs::path& p : s.temporaries) lines.push_back("  " + namedWithOwner(p));
        lines.push_back(owner + " に記録を読めるようにしてもらってから開いてください。" +
                        toOpenAsTheyStand(s.journal));
        return lines;
    }
    lines.push_back("保存が途中で中断されたため、次のファイルは別々の保存のものです。");
    for (const InterruptedFile& f : s.files) addFileLines(lines, f);
    for (const FileHeld& f : s.untold) addUntoldLines(lines, f);
    lines.push_back("  保存の記録" + journal);
    if (!s.canTakeInterrupted && !s.canTakePrevious)
        lines.push_back("どちらの保存のファイルもそろわないため、開けません。" +
                        toOpenAsTheyStand(s.journal));
    return lines;
}

namespace {

// Why the stray `s` is no journal of the data.
std::string strayReason(const StrayJournal& s) {
    switch (s.kind) {
        case StrayJournal::Kind::NotAFile: return "ファイルではありません（フォルダ、リンクなど）";
        case StrayJournal::Kind::Unreadable:
            return "このユーザーには読めません（" + s.why + "）。ユーザー " + accountName(s.owner) +
                   " の中断された保存が残すファイルもありません";
        case StrayJournal::Kind::NotAJournal: return "保存の記録として読めません（" + s.why + "）";
        case StrayJournal::Kind::OtherFiles:
            return "保存の記録ですが、記録された長さと CRC-32 がこのデータファイルのどの保存とも"
                   "合いません（別のデータの記録か、記録された保存より後にこのデータファイルが"
                   "変えられています）";
        case StrayJournal::Kind::OtherOwner:
            return "保存の記録ですが、ユーザー " + accountName(s.owner) +
                   " にはこのデータのファイルを保存できません（書き込めないファイルか、共有フォルダ"
                   "（スティッキービット付き）にある他のユーザーのファイルです）";
        case StrayJournal::Kind::Outdated: {
            std::string files;
            for (const FileHeld& f : s.changed)
                files += (files.empty() ? "" : "と") + fileHeldText(f) +
                         (f.now.isMissing() ? "（いまはありません）" : "");
            return "このデータの、途中で中断された保存の記録ですが、その保存より後に" + files +
                   "が変えられていて（その保存の前の内容とも後の内容とも違います）、いまのファイル"
                   "を表していません";
        }
    }
    return {};
}

}  // namespace

std::string StrayJournalNote(const JournalJudgement& journal, const fs::path& file) {
    const std::vector<StrayJournal>& strays = journal.strays;
    std::string text = "データファイル「" + file.string() +
                       "」の保存の記録の名前に、このデータの記録ではないファイルがあります。"
                       "記録としては使わずに開きます。";
    for (const StrayJournal& s : strays) {
        text += "\r  「" + s.path.string() + "」（所有者 " + accountName(s.owner) + "）\r    " +
                strayReason(s) + "。";
        struct stat st {};
        if (s.ownerOnly && ::lstat(s.path.c_str(), &st) == 0)
            text += askOwnerText(st, "不要なら、") + "。";
        else
            text += "不要なファイルなら削除してください。";
    }
    // Where saves keep their journal while the strays stand, when not under
    // its first name; with every name taken, what the engineer can do.
    if (!journal.nextSave)
        text +=
            "\r保存の記録に使う名前がすべてふさがっているため、このデータはこのフォルダのこの"
            "名前のままでは保存できません。上のファイルを削除する（または所有者に依頼する）か、"
            "「名前を付けて保存」で別の名前か別のフォルダに保存してください。";
    else if (!journal.nextSave->filename().string().ends_with(".saving"))
        text += std::string(strays.size() == 1 ? "\rこのファイル" : "\rこれらのファイル") +
                "がある間は、保存の記録を「" + journal.nextSave->filename().string() +
                "」に書きます。";
    return text;
}

bool Read_DataFile(DesignData& d, Prompt& prompt) {
    const fs::path dataPath(d.DataFileName);
    // A data file and a companion that an interrupted save may have left
    // from two saves are never read as one pair.
    const JournalJudgement journal = Find_SaveJournal(dataPath);
    if (const auto& interrupted = journal.interrupted) {
        std::string text;
        for (const std::string& line : InterruptedSaveLines(*interrupted)) text += line + "\n";
        if (interrupted->canTakeInterrupted || interrupted->canTakePrevious)
            text += kInterruptedSaveHint;
        else
            text.pop_back();
        throw RuntimeError(ErrorKind::BadData, text);
    }
    // A file under the journal's name that is no journal of this pair:
    // told once, and the pair is read.
    if (!journal.strays.empty())
        prompt.message(PromptIcon::Exclamation, "ファイルを開く",
                       StrayJournalNote(journal, dataPath));
    RecordReader dataIn(dataPath, kDataFileMaxBytes);
    int16_t version = 0;
    {
        LayoutReader io(dataIn, 0);
        io.i16(version, I("DataFileVersion"));
        if (version > kCurrentDataFileVersion) {
            // Named, with the versions: the engineer knows which file needs
            // the newer system.
            prompt.message(PromptIcon::Information, "読み込みエラー",
                           std::string(kNewerVersionText) + "\r" + dataPath.string() +
                               "（データのバージョン " + std::to_string(version) +
                               "、このシステムは " + std::to_string(kCurrentDataFileVersion) +
                               " まで）");
            return false;
        }
        io.check(version, 1, kCurrentDataFileVersion, I("DataFileVersion"));
    }

    // The data in use stay as they were unless both files are read whole.
    const auto saved = std::make_unique<StoredGroups>(d);
    try {
        LayoutReader io(dataIn, version);
        transferDataFile(io, d);
        checkDataFileEnd(dataIn, version);
        const fs::path rebarName = fs::path(d.DataFileBase) += ".zud";
        if (auto rebarPath = existingInAnyCase(rebarName)) {
            RecordReader rebarIn(*rebarPath, kCompanionMaxBytes);
            LayoutReader rebarIo(rebarIn, version);
            try {
                transferCompanion(rebarIo, d);
            } catch (const RuntimeError& e) {
                // A companion of another version runs out or meets a text
                // where a number stands, which alone reads as a damaged
                // file: the message says in which version's layout it was
                // read.
                throw RuntimeError(e.kind(), std::string(e.what()) +
                                                 "（データファイルのバージョン " +
                                                 std::to_string(version) +
                                                 " の配筋データファイルとして読んでいます）");
            }
            checkCompanionEnd(rebarIn, version);
            return true;
        }
    } catch (...) {
        saved->restore(d);
        throw;
    }
    prompt.message(PromptIcon::Information, "ファイルを開く",
                   "配筋データファイル「" + d.DataFileBase.string() +
                       ".zud」が読み込めません。\r配筋データを破棄して読み込みを続行します。");
    d.HaikinKekkaFlag = 0;
    return true;
}

bool Open_DataFileKeepingCurrent(DesignData& d, const fs::path& file, Prompt& prompt,
                                 const std::function<void(DesignData&)>& reset) {
    const auto inUse = std::make_unique<StoredGroups>(d);
    try {
        reset(d);
        d.DataFileName = file;
        // The base of the companion files: the name without its extension.
        d.DataFileBase = fs::path(file).replace_extension();
        if (Read_DataFile(d, prompt)) return true;
    } catch (...) {
        inUse->restore(d);
        throw;
    }
    inUse->restore(d);
    return false;
}

}  // namespace zuv::data
