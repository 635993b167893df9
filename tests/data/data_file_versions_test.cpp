// Data files of the versions 1 to 41: files written as each version's program
// wrote them (data_file_support.cpp) are read, and every item a version
// introduced, moved or migrated must land where that version's layout puts
// it, with the fixed-up values for what the version lacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data_file_support.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

namespace fs = std::filesystem;

// The engineer's data as an old program held it: JIS bars (the only series
// before version 17), the H19 edition, one wall thickness in Sunpou(11), and
// the two wave-height options apart so their migration shows.
std::unique_ptr<DesignData> oldModel() {
    auto m = makeDesignData();
    testing::fillStoredItems(*m, {"old", 1, 1, 0, 2});
    m->TekkinKikaku = TekkinKikakuKbn::JIS;
    m->TekkinJougen = 10;  // D38
    m->TekkinKagen = 2;    // D13
    m->Sunpou(SunpouIchi::HekiAtsuKyuu) = 0.35;
    m->ZenmenHakou = HakouKbn::HmaxThird;
    m->ZenmenHakouHirou = HakouKbn::H13Half;
    return m;
}

// The model before reading: what the defaults left, every item a value the
// file's do not take.
std::unique_ptr<DesignData> startModel() {
    auto s = makeDesignData();
    testing::fillStoredItems(*s, {"start", 0, 2, 0, 1}, 100000);
    // Options whose filled value is the same in both models.
    s->NukedashiIchi = NukedashiIchiKbn::Chuushin;
    s->SikiiTi = 1.0;
    s->HaimenDoatsuSw = 0;
    s->YouatsuDaikeiSw = 0;
    s->YuukouKaburiSw = YuukouKaburiKbn::Kotei;
    for (auto& flag : s->HaikinFlag) flag = static_cast<int16_t>((flag + 1) % 4);
    return s;
}

std::unique_ptr<DesignData> readVersion(const DesignData& m, const DesignData& s, int v) {
    test::TempDir dir;
    testing::writeTextFile(dir / "old.zuv", testing::oldDataFileText(m, v));
    testing::writeTextFile(dir / "old.zud", testing::oldCompanionText(m, v));
    auto r = std::make_unique<DesignData>(s);
    testing::nameDataFile(*r, dir / "old");
    ScriptedPrompt prompt;
    EXPECT_TRUE(Read_DataFile(*r, prompt)) << "version " << v;
    EXPECT_TRUE(prompt.asked.empty()) << "version " << v;
    return r;
}

using Check = std::function<void(const DesignData& r, const DesignData& m, const DesignData& s)>;

struct Breakpoint {
    int version;  // the first version whose layout or rule gives `holds`
    const char* what;
    Check holds;   // after reading a file of `version`
    Check before;  // after reading a file of `version` - 1
};

bool sameLocation(const DesignData& a, int la, const DesignData& b, int lb, int set = 0) {
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 9; ++row)
            if (a.TekkinAs(row, c, la, set) != b.TekkinAs(row, c, lb, set) ||
                a.HaikinKei(row, c, la, set) != b.HaikinKei(row, c, lb, set) ||
                a.HaikinKei2(row, c, la, set) != b.HaikinKei2(row, c, lb, set) ||
                a.HaikinFlag(row, c, la, set) != b.HaikinFlag(row, c, lb, set))
                return false;
    return true;
}

bool sameFlags(const DesignData& a, const DesignData& b, int n) {
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 9; ++row)
            if (a.HaikinFlag(row, c, n, 0) != b.HaikinFlag(row, c, n, 0)) return false;
    return true;
}

void expectDefaultTideLevels(const DesignData& r, int dir) {
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(r.KentouChoui(k, dir), (k == 4 || k == 8) ? 0 : 1) << "level " << k;
}

class VersionBreakpoint : public ::testing::TestWithParam<Breakpoint> {};

TEST_P(VersionBreakpoint, ItemsLandWhereTheVersionPutsThem) {
    const auto m = oldModel();
    const auto s = startModel();
    const Breakpoint& b = GetParam();
    {
        SCOPED_TRACE("version " + std::to_string(b.version));
        auto r = readVersion(*m, *s, b.version);
        b.holds(*r, *m, *s);
    }
    {
        SCOPED_TRACE("version " + std::to_string(b.version - 1));
        auto r = readVersion(*m, *s, b.version - 1);
        b.before(*r, *m, *s);
    }
}

const Breakpoint kBreakpoints[] = {
    {2, "Fuk", [](auto& r, auto& m, auto&) { EXPECT_EQ(r.Fuk, m.Fuk); },
     [](auto& r, auto&, auto& s) { EXPECT_EQ(r.Fuk, s.Fuk); }},
    {3, "rebar flags", [](auto& r, auto& m, auto&) { EXPECT_TRUE(sameFlags(r, m, 0)); },
     [](auto& r, auto&, auto& s) { EXPECT_TRUE(sameFlags(r, s, 0)); }},
    {4, "footing surcharge cases 4 and 5",
     [](auto& r, auto& m, auto&) {
         for (int a = 1; a <= 4; ++a) {
             EXPECT_EQ(r.FootingSekisai(a, 4, 0), m.FootingSekisai(a, 4, 0));
             EXPECT_EQ(r.FootingSekisai(a, 5, 0), m.FootingSekisai(a, 5, 0));
         }
     },
     [](auto& r, auto&, auto& s) {
         for (int a = 1; a <= 4; ++a)
             EXPECT_EQ(r.FootingSekisai(a, 5, 0), s.FootingSekisai(a, 5, 0));
     }},
    {5, "footing upper cover",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.FootingData(0).KaburiUe, m.FootingData(0).KaburiUe);
     },
     [](auto& r, auto&, auto& s) {
         EXPECT_EQ(r.FootingData(0).KaburiUe, s.FootingData(0).KaburiUe);
     }},
    {6, "unit weight 7",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast1),
                   m.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast1));
     },
     [](auto& r, auto&, auto& s) {
         EXPECT_EQ(r.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast1),
                   s.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast1));
     }},
    // Below version 8 the positions were stored from 4 down to 1.
    {8, "footing surcharge order",
     [](auto& r, auto& m, auto&) {
         for (int a = 1; a <= 4; ++a)
             EXPECT_EQ(r.FootingSekisai(a, 1, 0), m.FootingSekisai(a, 1, 0));
     },
     [](auto& r, auto& m, auto&) {
         for (int a = 1; a <= 4; ++a)
             EXPECT_EQ(r.FootingSekisai(a, 1, 0), m.FootingSekisai(a, 1, 0));
     }},
    {9, "footing shear reinforcement",
     [](auto& r, auto& m, auto&) {
         EXPECT_TRUE(r.SendanHokyou(1) == m.SendanHokyou(1));
         EXPECT_TRUE(r.SendanHokyou(2) == m.SendanHokyou(2));
     },
     [](auto& r, auto&, auto& s) { EXPECT_TRUE(r.SendanHokyou(2) == s.SendanHokyou(2)); }},
    {10, "shear factors of the reinforcement, locations up to 52",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.BuzaiKeisuu.SendanHokyou, m.BuzaiKeisuu.SendanHokyou);
         EXPECT_EQ(r.BuzaiKeisuu.SendanHokyouJishin, m.BuzaiKeisuu.SendanHokyouJishin);
         EXPECT_EQ(r.BuzaiKeisuu.MageHirou, m.BuzaiKeisuu.MageHirou);
         EXPECT_TRUE(sameLocation(r, 41, m, 41));
     },
     [](auto& r, auto& m, auto& s) {
         EXPECT_EQ(r.BuzaiKeisuu.SendanHokyou, s.BuzaiKeisuu.SendanHokyou);
         EXPECT_EQ(r.BuzaiKeisuu.MageHirou, m.BuzaiKeisuu.MageHirou);
         EXPECT_TRUE(sameLocation(r, 41, s, 41));
     }},
    {11, "unit weight 8, friction mat",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat),
                   m.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat));
         EXPECT_EQ(r.Sunpou(SunpouIchi::Mat), m.Sunpou(SunpouIchi::Mat));
     },
     [](auto& r, auto&, auto& s) {
         EXPECT_EQ(r.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat),
                   s.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat));
         EXPECT_EQ(r.Sunpou(SunpouIchi::Mat), 0.0);
     }},
    {12, "footing haunch",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.FootingData(0).Hanchi(2), m.FootingData(0).Hanchi(2));
     },
     [](auto& r, auto&, auto& s) {
         EXPECT_EQ(r.FootingData(0).Hanchi(2), s.FootingData(0).Hanchi(2));
     }},
    {13, "earth pressure",
     [](auto& r, auto& m, auto&) {
         for (int c = 1; c <= 4; ++c) EXPECT_TRUE(r.DoatsuBunpu(c) == m.DoatsuBunpu(c));
     },
     [](auto& r, auto&, auto& s) {
         for (int c = 1; c <= 4; ++c) EXPECT_TRUE(r.DoatsuBunpu(c) == s.DoatsuBunpu(c));
     }},
    {14, "L.W.L surcharges, fatigue surcharges and check points, ε'csd",
     [](auto& r, auto& m, auto&) {
         for (int a = 1; a <= 4; ++a)
             EXPECT_EQ(r.FootingSekisai(a, 2, 0), m.FootingSekisai(a, 2, 0));
         EXPECT_EQ(r.KihonJouken.SekisaiKajuu(ChouiKbn::LWL),
                   m.KihonJouken.SekisaiKajuu(ChouiKbn::LWL));
         EXPECT_EQ(r.NamiHirou(0).SekisaiShitsu, m.NamiHirou(0).SekisaiShitsu);
         EXPECT_TRUE(r.NamiHirou(0).Sekisai == m.NamiHirou(0).Sekisai);
         EXPECT_TRUE(r.KentouTenK == m.KentouTenK);
         EXPECT_TRUE(r.KentouTenJ == m.KentouTenJ);
         EXPECT_EQ(r.EpsSokuheki(0), m.EpsSokuheki(0));
         EXPECT_EQ(r.EpsTeiban(0), m.EpsTeiban(0));
         EXPECT_EQ(r.EpsKakuheki, m.EpsKakuheki);
     },
     [](auto& r, auto& m, auto& s) {
         // Case 2 and the L.W.L room surcharge take the H.W.L values.
         for (int a = 1; a <= 4; ++a)
             EXPECT_EQ(r.FootingSekisai(a, 2, 0), m.FootingSekisai(a, 1, 0));
         EXPECT_EQ(r.KihonJouken.SekisaiKajuu(ChouiKbn::LWL),
                   m.KihonJouken.SekisaiKajuu(ChouiKbn::HWL));
         EXPECT_EQ(r.NamiHirou(0).SekisaiShitsu, m.KihonJouken.SekisaiKajuu(ChouiKbn::HWL));
         for (int a = 1; a <= 4; ++a)
             EXPECT_EQ(r.NamiHirou(0).Sekisai(a), m.FootingSekisai(a, 1, 0));
         // Default check points with six divisions: the last grid point is 7.
         EXPECT_EQ(r.KentouTenK(2, 2, 1), 3);
         EXPECT_EQ(r.KentouTenJ(1, 1, 1), 7);
         EXPECT_EQ(r.KentouTenJ(1, 2, 1), 1);
         EXPECT_EQ(r.KentouTenJ(1, 2, 2), 5);
         EXPECT_EQ(r.KentouTenJ(2, 2, 2), 3);
         EXPECT_EQ(r.EpsKakuheki, s.EpsKakuheki);
         EXPECT_EQ(r.EpsSokuheki(0), s.EpsSokuheki(0));
     }},
    {16, "the eight-case layouts, footing kind, tide name, chloride settings",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.FootingData(0).Kbn, m.FootingData(0).Kbn);
         for (int a = 1; a <= 4; ++a)
             EXPECT_EQ(r.FootingSekisai(a, 3, 0), m.FootingSekisai(a, 3, 0));
         EXPECT_EQ(r.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast2),
                   m.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast2));
         EXPECT_EQ(r.KihonJouken.SekisaiKajuu(ChouiKbn::Nini),
                   m.KihonJouken.SekisaiKajuu(ChouiKbn::Nini));
         EXPECT_TRUE(r.HaatsuBunpu(3, 0) == m.HaatsuBunpu(3, 0));
         EXPECT_TRUE(r.HanryokuData(3, 0) == m.HanryokuData(3, 0));
         EXPECT_TRUE(r.HanryokuData(20, 0) == m.HanryokuData(20, 0));
         EXPECT_EQ(r.Youatsu(16, 0), m.Youatsu(16, 0));
         EXPECT_EQ(r.KihonJouken.NiniChouiName, m.KihonJouken.NiniChouiName);
         EXPECT_EQ(r.Sunpou(SunpouIchi::Ballast2), m.Sunpou(SunpouIchi::Ballast2));
         EXPECT_EQ(r.Enka.Gcl, m.Enka.Gcl);
         EXPECT_EQ(r.Enka.D0, m.Enka.D0);
         EXPECT_TRUE(r.Enka.C0 == m.Enka.C0);
     },
     [](auto& r, auto& m, auto& s) {
         EXPECT_EQ(r.FootingData(0).Kbn, 1);  // a stored width above 0.001: both sides
         EXPECT_EQ(r.FootingData(1).Kbn, 0);
         for (int a = 1; a <= 4; ++a)
             EXPECT_EQ(r.FootingSekisai(a, 3, 0), s.FootingSekisai(a, 3, 0));
         EXPECT_EQ(r.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast2), 0.0);
         EXPECT_EQ(r.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat),
                   m.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat));
         EXPECT_EQ(r.KihonJouken.SekisaiKajuu(ChouiKbn::Nini),
                   s.KihonJouken.SekisaiKajuu(ChouiKbn::Nini));
         // Four wave cases in 1, 2, 5, 6; ten reaction and eight uplift cases
         // in every other pair.
         EXPECT_TRUE(r.HaatsuBunpu(3, 0) == s.HaatsuBunpu(3, 0));
         EXPECT_TRUE(r.HaatsuBunpu(6, 0) == m.HaatsuBunpu(6, 0));
         EXPECT_TRUE(r.HanryokuData(3, 0) == s.HanryokuData(3, 0));
         EXPECT_TRUE(r.HanryokuData(18, 0) == m.HanryokuData(18, 0));
         EXPECT_TRUE(r.HanryokuData(20, 0) == s.HanryokuData(20, 0));
         EXPECT_EQ(r.Youatsu(14, 0), m.Youatsu(14, 0));
         EXPECT_EQ(r.Youatsu(16, 0), s.Youatsu(16, 0));
         EXPECT_EQ(r.Hyoukou(HyoukouIchi::Kissui), m.Hyoukou(HyoukouIchi::Kissui));
         EXPECT_EQ(r.KihonJouken.NiniChouiName, "");
         EXPECT_EQ(r.Sunpou(SunpouIchi::Ballast2), 0.0);
         EXPECT_EQ(r.Enka.K1, 1.0);
         EXPECT_EQ(r.Enka.Dansuu, 1.0);
         EXPECT_EQ(r.Enka.Gcl, s.Enka.Gcl);
         EXPECT_EQ(r.Enka.Clim, 1.2);
         EXPECT_EQ(r.Enka.Nensuu, 50.0);
         EXPECT_EQ(r.Enka.Dk, 0.1);
         EXPECT_EQ(r.Enka.D0, 200.0);
         const double c0[] = {13.0, 0.0, 13.0, 0.0, 13.0, 0.0};
         for (int k = 0; k <= 5; ++k) EXPECT_EQ(r.Enka.C0(k), c0[k]);
     }},
    // Files up to version 16 do not store the standard edition: it keeps the
    // value it had before reading.
    {17, "option line 8 and the standard edition",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.NukedashiIchi, m.NukedashiIchi);
         EXPECT_EQ(r.SikiiTi, m.SikiiTi);
         EXPECT_EQ(r.Kijun2007Sw, 1);
         EXPECT_EQ(r.SendanModel, 0);  // not stored before 28: 0 unless it was 1
     },
     [](auto& r, auto&, auto& s) {
         EXPECT_EQ(r.NukedashiIchi, s.NukedashiIchi);
         EXPECT_EQ(r.SikiiTi, s.SikiiTi);
         EXPECT_EQ(r.Kijun2007Sw, s.Kijun2007Sw);
         EXPECT_EQ(r.SendanModel, 0);  // the start's 2: not 1, so 0
     }},
    {18, "wave heights of three walls",
     [](auto& r, auto& m, auto&) {
         for (int s = 0; s <= 1; ++s) {
             for (int w = 0; w <= 2; ++w) EXPECT_EQ(r.SekkeiHakou(s, w), m.SekkeiHakou(s, w));
             EXPECT_EQ(r.SekkeiHakou(s, 3), m.SekkeiHakou(s, 0));
         }
     },
     // One height per limit state; YobiOption1 4 gives it to all four walls.
     [](auto& r, auto& m, auto&) {
         for (int w = 0; w <= 3; ++w) {
             EXPECT_EQ(r.SekkeiHakou(0, w), m.SekkeiHakou(0, 1));
             EXPECT_EQ(r.SekkeiHakou(1, w), m.SekkeiHakou(1, 1));
         }
     }},
    {19, "tide levels of direction 0",
     [](auto& r, auto& m, auto&) {
         for (int k = 1; k <= 8; ++k) EXPECT_EQ(r.KentouChoui(k, 0), m.KentouChoui(k, 0));
         expectDefaultTideLevels(r, 1);
     },
     [](auto& r, auto&, auto&) { expectDefaultTideLevels(r, 0); }},
    // Up to 19 the bar limits were diameters: D38 and D13 give the steps 10 and 2.
    {20, "bar limits as indexes",
     [](auto& r, auto&, auto&) {
         EXPECT_EQ(r.TekkinJougen, 10);
         EXPECT_EQ(r.TekkinKagen, 2);
     },
     [](auto& r, auto&, auto&) {
         EXPECT_EQ(r.TekkinJougen, 10);
         EXPECT_EQ(r.TekkinKagen, 2);
     }},
    {21, "current rebar numbering, tide levels and wave data of direction 1",
     [](auto& r, auto& m, auto&) {
         EXPECT_TRUE(sameLocation(r, 5, m, 5));
         for (int k = 1; k <= 8; ++k) EXPECT_EQ(r.KentouChoui(k, 1), m.KentouChoui(k, 1));
         EXPECT_EQ(r.SekkeiHakou(1, 3), m.SekkeiHakou(1, 3));
         EXPECT_TRUE(r.HaatsuBunpu(8, 1) == m.HaatsuBunpu(8, 1));
     },
     [](auto& r, auto& m, auto& s) {
         EXPECT_TRUE(sameLocation(r, 5, m, 17));
         expectDefaultTideLevels(r, 1);
         EXPECT_EQ(r.SekkeiHakou(1, 3), m.SekkeiHakou(1, 0));
         EXPECT_TRUE(r.HaatsuBunpu(8, 1) == s.HaatsuBunpu(8, 1));
     }},
    {22, "reactions and uplift of direction 1",
     [](auto& r, auto& m, auto&) {
         EXPECT_TRUE(r.HanryokuData(20, 1) == m.HanryokuData(20, 1));
         EXPECT_EQ(r.Youatsu(16, 1), m.Youatsu(16, 1));
     },
     [](auto& r, auto&, auto& s) {
         EXPECT_TRUE(r.HanryokuData(20, 1) == s.HanryokuData(20, 1));
         EXPECT_EQ(r.Youatsu(16, 1), s.Youatsu(16, 1));
     }},
    {23, "fatigue input of direction 1, bar set 1, 83 locations",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.NamiHirou(1).Choui, m.NamiHirou(1).Choui);
         EXPECT_TRUE(r.NamiHirou(1).Ti == m.NamiHirou(1).Ti);
         EXPECT_TRUE(sameLocation(r, 70, m, 70, 1));
         EXPECT_TRUE(sameLocation(r, 82, m, 82));
     },
     [](auto& r, auto& m, auto& s) {
         EXPECT_EQ(r.NamiHirou(1).Choui, s.NamiHirou(1).Choui);
         EXPECT_EQ(r.NamiHirou(1).SekisaiShitsu, m.NamiHirou(0).SekisaiShitsu);
         EXPECT_TRUE(sameLocation(r, 70, s, 70, 1));
         EXPECT_TRUE(sameLocation(r, 82, s, 82));
         EXPECT_TRUE(sameLocation(r, 52, m, 52));
     }},
    // Up to 24 the names are the program's fixed ones (a quay wall here).
    {25, "wall, side and end names",
     [](auto& r, auto& m, auto&) {
         EXPECT_TRUE(r.HekiName == m.HekiName);
         EXPECT_TRUE(r.UmiRikuName == m.UmiRikuName);
         EXPECT_TRUE(r.TeitouTeikanName == m.TeitouTeikanName);
     },
     [](auto& r, auto&, auto&) {
         EXPECT_EQ(r.HekiName(0), "法線直角方向側壁");
         EXPECT_EQ(r.HekiName(1), "法線平行方向側壁海側");
         EXPECT_EQ(r.HekiName(2), "法線平行方向側壁陸側");
         EXPECT_EQ(r.HekiName(3), "法線直角方向側壁");
         EXPECT_EQ(r.HekiName(4), "法線平行方向側壁");
         EXPECT_EQ(r.UmiRikuName(0), "海側");
         EXPECT_EQ(r.UmiRikuName(1), "陸側");
         EXPECT_EQ(r.TeitouTeikanName(0), "堤頭側");
         EXPECT_EQ(r.TeitouTeikanName(1), "堤幹側");
     }},
    {26, "serviceability uplift",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.YouatsuDaikeiSw, m.YouatsuDaikeiSw);
         EXPECT_TRUE(r.Youatsu2 == m.Youatsu2);
     },
     [](auto& r, auto&, auto& s) { EXPECT_TRUE(r.Youatsu2 == s.Youatsu2); }},
    {27, "quay-wall earthquake factors of the side walls",
     [](auto& r, auto& m, auto&) { EXPECT_TRUE(r.AnzenKeisuuK == m.AnzenKeisuuK); },
     [](auto& r, auto& m, auto& s) {
         EXPECT_EQ(r.AnzenKeisuuK.JishinSokuheki_Dousuiatsu,
                   s.AnzenKeisuuK.JishinSokuheki_Dousuiatsu);
         EXPECT_EQ(r.AnzenKeisuuK.JishinTeiban_JishinHanryoku,
                   m.AnzenKeisuuK.JishinTeiban_JishinHanryoku);
         EXPECT_EQ(r.AnzenKeisuuK.FuyuuSokuheki_SeisuijiS, m.AnzenKeisuuK.FuyuuSokuheki_SeisuijiS);
     }},
    {28, "option line 9, internal wave heights, seismic coefficient",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.ZenmenHakou, m.ZenmenHakou);
         EXPECT_EQ(r.SendanModel, m.SendanModel);
         EXPECT_EQ(r.K2NyuuryokuSw, 1);
         EXPECT_EQ(r.K2Ti, 0.9);
         EXPECT_TRUE(r.SekkeiHakouNaibu == m.SekkeiHakouNaibu);
         EXPECT_EQ(r.SekkeiShindo, m.SekkeiShindo);
         EXPECT_EQ(r.DousuiatsuJibanTaka, m.DousuiatsuJibanTaka);
         for (int w = 0; w <= 3; ++w) EXPECT_EQ(r.DousuiatsuKentouSw(w), 1);  // quay wall
     },
     [](auto& r, auto&, auto&) {
         EXPECT_EQ(r.ZenmenHakou, 0);
         EXPECT_EQ(r.SendanModel, 0);
         for (int w = 0; w <= 3; ++w)
             for (int s = 0; s <= 1; ++s) EXPECT_EQ(r.SekkeiHakouNaibu(s, w, 2), 0.0);
         EXPECT_EQ(r.SekkeiShindo, 0.0);
         EXPECT_EQ(r.DousuiatsuJibanTaka, 0.0);
         for (int w = 0; w <= 3; ++w) EXPECT_EQ(r.DousuiatsuKentouSw(w), 1);
     }},
    {29, "dynamic-pressure wall switches, K2",
     [](auto& r, auto& m, auto&) {
         EXPECT_TRUE(r.DousuiatsuKentouSw == m.DousuiatsuKentouSw);
         EXPECT_EQ(r.K2Ti, m.K2Ti);
     },
     [](auto& r, auto&, auto&) { EXPECT_EQ(r.K2Ti, 0.9); }},
    {30, "H19 unbalanced-moment correction",
     [](auto& r, auto& m, auto&) { EXPECT_EQ(r.FutsuriaiHosei2007, m.FutsuriaiHosei2007); },
     [](auto& r, auto&, auto&) { EXPECT_EQ(r.FutsuriaiHosei2007, 1); }},
    {32, "project title, option line 10, fatigue wave-height option",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.GyoumuMei, m.GyoumuMei);
         EXPECT_EQ(r.KomeMarkHyouji, m.KomeMarkHyouji);
         EXPECT_EQ(r.HaimenDoatsuSw, m.HaimenDoatsuSw);
         EXPECT_EQ(r.ZenmenHakouHirou, m.ZenmenHakouHirou);
     },
     [](auto& r, auto& m, auto& s) {
         EXPECT_EQ(r.GyoumuMei, "");
         EXPECT_EQ(r.KomeMarkHyouji, 0);
         EXPECT_EQ(r.HaimenDoatsuSw, s.HaimenDoatsuSw);
         EXPECT_EQ(r.ZenmenHakouHirou, m.ZenmenHakou);
     }},
    {33, "surcharges per wall and room",
     [](auto& r, auto& m, auto&) {
         EXPECT_TRUE(r.JousaiTeibanJoji == m.JousaiTeibanJoji);
         EXPECT_TRUE(r.JousaiTeibanJishin == m.JousaiTeibanJishin);
         EXPECT_TRUE(r.JousaiSokuhekiJishin == m.JousaiSokuhekiJishin);
     },
     [](auto& r, auto& m, auto&) {
         const double a = m.JousaiSokuhekiJoji(0), b = m.JousaiSokuhekiJishin(0);
         EXPECT_EQ(r.JousaiSokuhekiJoji(1), a);
         EXPECT_EQ(r.JousaiSokuhekiJishin(1), b);
         for (int u = 0; u <= 7; ++u) {
             EXPECT_EQ(r.JousaiTeibanJoji(u), a);
             EXPECT_EQ(r.JousaiTeibanJishin(u), b);
         }
     }},
    {34, "wall thicknesses", [](auto& r, auto& m, auto&) { EXPECT_TRUE(r.HekiAtsu == m.HekiAtsu); },
     [](auto& r, auto&, auto&) {
         EXPECT_EQ(r.HekiAtsu.Zenpeki, 0.35);
         EXPECT_EQ(r.HekiAtsu.Kouheki, 0.35);
         EXPECT_EQ(r.HekiAtsu.Sokuheki, 0.35);
     }},
    {35, "first additional self-weight",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.TsuikaJijuuShitsu(0), m.TsuikaJijuuShitsu(0));
         EXPECT_EQ(r.TsuikaJijuu(0), m.TsuikaJijuu(0));
         EXPECT_EQ(r.TsuikaJijuu(1), 0.0);
     },
     [](auto& r, auto&, auto&) {
         EXPECT_EQ(r.TsuikaJijuuShitsu(0), 0);
         EXPECT_EQ(r.TsuikaJijuu(0), 0.0);
     }},
    {37, "second additional self-weight",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.TsuikaJijuuShitsu(1), m.TsuikaJijuuShitsu(1));
         EXPECT_EQ(r.TsuikaJijuu(1), m.TsuikaJijuu(1));
     },
     [](auto& r, auto&, auto&) {
         EXPECT_EQ(r.TsuikaJijuuShitsu(1), 0);
         EXPECT_EQ(r.TsuikaJijuu(1), 0.0);
     }},
    {40, "effective-cover additions",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.YuukouKaburiSw, m.YuukouKaburiSw);
         EXPECT_TRUE(r.KaburiKasanTeibanUe == m.KaburiKasanTeibanUe);
         EXPECT_TRUE(r.KaburiKasanSokuhekiSoto == m.KaburiKasanSokuhekiSoto);
     },
     [](auto& r, auto&, auto& s) {
         EXPECT_EQ(r.YuukouKaburiSw, s.YuukouKaburiSw);
         EXPECT_TRUE(r.KaburiKasanTeibanUe == s.KaburiKasanTeibanUe);
     }},
    {41, "k2 of the footings, bar stress limit",
     [](auto& r, auto& m, auto&) {
         EXPECT_TRUE(r.K2Footing == m.K2Footing);
         EXPECT_EQ(r.SigmaSlGendo, m.SigmaSlGendo);
     },
     [](auto& r, auto&, auto& s) {
         EXPECT_TRUE(r.K2Footing == s.K2Footing);
         EXPECT_EQ(r.SigmaSlGendo, s.SigmaSlGendo);
     }},
    {42, "dynamic-pressure upper limit, ε'csd of odd locations and footing",
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.DousuiatsuJougenSw, m.DousuiatsuJougenSw);
         EXPECT_EQ(r.DousuiatsuJougen, m.DousuiatsuJougen);
         EXPECT_EQ(r.EpsSokuheki(1), m.EpsSokuheki(1));
         EXPECT_EQ(r.EpsTeiban(1), m.EpsTeiban(1));
         EXPECT_EQ(r.EpsFooting, m.EpsFooting);
     },
     // No effective limit: an entered elevation of 999.999 m.
     [](auto& r, auto& m, auto&) {
         EXPECT_EQ(r.DousuiatsuJougenSw, 1);
         EXPECT_EQ(r.DousuiatsuJougen, 999.999);
         EXPECT_EQ(r.EpsSokuheki(1), m.EpsSokuheki(0));
         EXPECT_EQ(r.EpsTeiban(1), m.EpsTeiban(0));
         EXPECT_EQ(r.EpsFooting, m.EpsTeiban(0));
     }},
};

INSTANTIATE_TEST_SUITE_P(Versions, VersionBreakpoint, ::testing::ValuesIn(kBreakpoints),
                         [](const auto& info) {
                             return "Version" + std::to_string(info.param.version);
                         });

// Every version opens, the items every version stores in the same form
// follow in step (so nothing before them was read out of step), and saving
// the opened data gives a version-42 file that reads back the same.
TEST(OldVersions, EveryVersionOpensAndSavesAsTheCurrentVersion) {
    const auto m = oldModel();
    const auto s = startModel();
    for (int v = 1; v <= 41; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        auto r = readVersion(*m, *s, v);
        EXPECT_TRUE(r->Hyoukou == m->Hyoukou);
        EXPECT_EQ(r->MomentBunkatsu, m->MomentBunkatsu);
        EXPECT_TRUE(r->KihonJouken.KyoyouOuryoku == m->KihonJouken.KyoyouOuryoku);
        EXPECT_TRUE(r->AnzenKeisuuB == m->AnzenKeisuuB);
        EXPECT_TRUE(r->ZairyouKeisuu == m->ZairyouKeisuu);
        EXPECT_TRUE(r->KouzouKeisuu == m->KouzouKeisuu);
        EXPECT_TRUE(r->NamiHirou(0).Ti == m->NamiHirou(0).Ti);
        EXPECT_TRUE(r->NamiHirou(0).Kbn2 == m->NamiHirou(0).Kbn2);
        EXPECT_EQ(r->HaikinKekkaFlag, m->HaikinKekkaFlag);
        for (int c = 1; c <= 5; ++c)
            for (int row = 1; row <= 9; ++row)
                EXPECT_EQ(r->TekkinAs(row, c, 0, 0), m->TekkinAs(row, c, 0, 0));
        // After the skipped blocks of versions up to 15: flags and shear bars.
        if (v >= 3) { EXPECT_TRUE(sameFlags(*r, *m, 0)); }
        if (v >= 9) { EXPECT_TRUE(r->SendanHokyou(2) == m->SendanHokyou(2)); }

        test::TempDir dir;
        testing::nameDataFile(*r, dir / "saved");
        Write_DataFile(*r, "");
        EXPECT_EQ(test::fileBytes(dir / "saved.zuv").substr(0, 4), "42\r\n");
        auto back = std::make_unique<DesignData>(*s);
        testing::nameDataFile(*back, dir / "saved");
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*back, prompt));
        // The single wall thickness of files before 34 lives on in the three
        // wall thicknesses; the current file does not hold it itself.
        if (v < 34) {
            EXPECT_EQ(back->HekiAtsu.Kouheki, r->Sunpou(SunpouIchi::HekiAtsuKyuu));
            back->Sunpou(SunpouIchi::HekiAtsuKyuu) = r->Sunpou(SunpouIchi::HekiAtsuKyuu);
        }
        EXPECT_TRUE(*back == *r);
    }
}

// ---- migrations of single items ---------------------------------------------

struct Migration {
    const char* name;
    int version;
    std::function<void(DesignData& m)> prepare;
    std::function<void(const DesignData& r)> expect;
};

class OldVersionMigration : public ::testing::TestWithParam<Migration> {};

TEST_P(OldVersionMigration, GivesTheCurrentMeaning) {
    auto m = oldModel();
    GetParam().prepare(*m);
    const auto s = startModel();
    auto r = readVersion(*m, *s, GetParam().version);
    GetParam().expect(*r);
}

Migration mask(const char* name, int v, int32_t stored, int32_t expected) {
    return {name, v, [=](DesignData& m) { m.HanchiKouryoMask = stored; },
            [=](const DesignData& r) { EXPECT_EQ(r.HanchiKouryoMask, expected); }};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OldVersionMigration,
    ::testing::Values(
        // Version 5: 1 meant "all" = 0x303F; then the version-35 rules add
        // 0x70000 (bit 0x1000 set) and 0x80000 (bit 0x2000 set): 0xF303F.
        mask("HaunchMaskAllOfVersion5", 5, 1, 0xF303F), mask("HaunchMaskNoneOfVersion5", 5, 0, 0),
        // Any other value of version 5 is 0x301F, + 0x70000 + 0x80000.
        mask("HaunchMaskOtherOfVersion5", 5, 0x7, 0xF301F),
        // Version 6: 0x1000 brings 0x2000, then the rules of 35 both apply.
        mask("HaunchMaskOfVersion6", 6, 0x1000, 0xF3000),
        mask("HaunchMaskOfVersion7", 7, 0x1000, 0x71000),
        // Up to 30: 0x4000 brings 0x8000.
        mask("HaunchMaskOfVersion30", 30, 0x4001, 0xC001),
        mask("HaunchMaskOfVersion31", 31, 0x4001, 0x4001),
        mask("HaunchMaskOfVersion35", 35, 0x3000, 0xF3000),
        mask("HaunchMaskOfVersion36", 36, 0x3000, 0x3000),
        Migration{"FootingKindOfVersion15WithoutWidth", 15,
                  [](DesignData& m) { m.FootingData(0).Haba(2) = 0.001; },
                  [](const DesignData& r) { EXPECT_EQ(r.FootingData(0).Kbn, 0); }},
        Migration{"BreakwaterNamesOfVersion24", 24,
                  [](DesignData& m) { m.Kouzou = KouzouKbn::Bouhatei; },
                  [](const DesignData& r) {
                      EXPECT_EQ(r.HekiName(1), "法線平行方向側壁港外側");
                      EXPECT_EQ(r.HekiName(2), "法線平行方向側壁港内側");
                      EXPECT_EQ(r.UmiRikuName(0), "港外側");
                      EXPECT_EQ(r.UmiRikuName(1), "港内側");
                  }},
        // YobiOption1 spreads the one wave height: 1 the front wall only,
        // 2 walls 0 and 1, 3 none.
        Migration{"WaveHeightOnTheFrontWall", 17, [](DesignData& m) { m.YobiOption1 = 1; },
                  [](const DesignData& r) {
                      EXPECT_EQ(r.SekkeiHakou(0, 0), 0.0);
                      EXPECT_NE(r.SekkeiHakou(0, 1), 0.0);
                      EXPECT_EQ(r.SekkeiHakou(1, 2), 0.0);
                  }},
        Migration{"WaveHeightOnTwoWalls", 17, [](DesignData& m) { m.YobiOption1 = 2; },
                  [](const DesignData& r) {
                      EXPECT_EQ(r.SekkeiHakou(1, 0), r.SekkeiHakou(1, 1));
                      EXPECT_NE(r.SekkeiHakou(1, 0), 0.0);
                      EXPECT_EQ(r.SekkeiHakou(0, 2), 0.0);
                      EXPECT_EQ(r.SekkeiHakou(0, 3), 0.0);
                  }},
        Migration{"WaveHeightOnNoWall", 17, [](DesignData& m) { m.YobiOption1 = 3; },
                  [](const DesignData& r) {
                      for (int w = 0; w <= 3; ++w) EXPECT_EQ(r.SekkeiHakou(0, w), 0.0);
                  }},
        // TCVN limits stored as 25 mm and 12 mm: steps 7 and 1 of
        // 10 12 14 16 18 20 22 25 28 32.
        Migration{"TcvnBarLimitsOfVersion19", 19,
                  [](DesignData& m) {
                      m.TekkinKikaku = TekkinKikakuKbn::TCVN;
                      m.TekkinJougen = 7;
                      m.TekkinKagen = 1;
                  },
                  [](const DesignData& r) {
                      EXPECT_EQ(r.TekkinJougen, 7);
                      EXPECT_EQ(r.TekkinKagen, 1);
                  }},
        Migration{"H11FileOfVersion37LosesTheDeepBeam", 37,
                  [](DesignData& m) {
                      m.Kijun2007Sw = KijunKbn::H11;
                      m.SendanModel = SendanKbn::Deep2017;
                  },
                  [](const DesignData& r) { EXPECT_EQ(r.SendanModel, 0); }},
        Migration{"H11FileOfVersion38KeepsTheDeepBeam", 38,
                  [](DesignData& m) {
                      m.Kijun2007Sw = KijunKbn::H11;
                      m.SendanModel = SendanKbn::Deep2017;
                  },
                  [](const DesignData& r) { EXPECT_EQ(r.SendanModel, 2); }},
        Migration{"EditionOutsideItsCodesOfVersion26", 26, [](DesignData& m) { m.Kijun2007Sw = 5; },
                  [](const DesignData& r) { EXPECT_EQ(r.Kijun2007Sw, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the standard edition of old files ------------------------------------------

// Opened as the open commands open a file (new-data reset and defaults
// first): a file before version 17 holds no edition and keeps the default
// H19 edition with its default shear model, the deep beam of 2002; from
// version 17 on the stored edition is read, and an H11 file of version 37 or
// lower takes the bar model for the footing shear.
struct EditionCase {
    int version;
    int16_t stored;      // the edition of the model the old program wrote from
    int16_t edition;     // Kijun2007Sw after opening
    int16_t shearModel;  // SendanModel after opening
};

class OldFileEdition : public ::testing::TestWithParam<EditionCase> {};

TEST_P(OldFileEdition, IsTheStoredOneOrTheDefault) {
    const EditionCase& c = GetParam();
    auto m = oldModel();
    m->Kijun2007Sw = c.stored;
    test::TempDir dir;
    testing::writeTextFile(dir / "old.zuv", testing::oldDataFileText(*m, c.version));
    testing::writeTextFile(dir / "old.zud", testing::oldCompanionText(*m, c.version));
    auto r = makeDesignData();
    ScriptedPrompt prompt;
    ASSERT_TRUE(Open_DataFile(*r, dir / "old.zuv", prompt));
    EXPECT_EQ(r->Kijun2007Sw, c.edition);
    EXPECT_EQ(r->SendanModel, c.shearModel);
}

INSTANTIATE_TEST_SUITE_P(Versions, OldFileEdition,
                         ::testing::Values(EditionCase{5, KijunKbn::H11, 1, 1},
                                           EditionCase{16, KijunKbn::H11, 1, 1},
                                           EditionCase{17, KijunKbn::H11, 0, 0},
                                           EditionCase{17, KijunKbn::H19, 1, 1},
                                           EditionCase{26, KijunKbn::H11, 0, 0}));

// ---- old lines worked out by hand ----------------------------------------------

// An old file's line as that version's program wrote it, worked out here by
// hand from the model's values, must stand in the fixture (so the fixture
// writer is checked too); `edit` may then put a hand-written line in its
// place, and the reader must give the fields the old layout means.
struct OldLine {
    const char* name;
    int version;
    std::function<void(DesignData& m)> prepare;
    std::string lines;   // consecutive lines, CR LF after each, as written
    std::string edited;  // the lines put in their place ("" keeps them)
    std::function<void(const DesignData& r)> expect;
};

class OldLineByHand : public ::testing::TestWithParam<OldLine> {};

TEST_P(OldLineByHand, ReadsAsTheOldLayoutMeans) {
    const OldLine& c = GetParam();
    auto m = oldModel();
    c.prepare(*m);
    std::string text = testing::oldDataFileText(*m, c.version);
    const auto at = text.find("\r\n" + c.lines);
    ASSERT_NE(at, std::string::npos) << "the fixture lacks the lines worked out by hand";
    if (!c.edited.empty()) text.replace(at + 2, c.lines.size(), c.edited);
    test::TempDir dir;
    testing::writeTextFile(dir / "h.zuv", text);
    testing::writeTextFile(dir / "h.zud", testing::oldCompanionText(*m, c.version));
    auto r = startModel();
    // Files before version 17 hold no bar series: the JIS series of new data
    // (the only one then) converts their bar limits.
    r->TekkinKikaku = TekkinKikakuKbn::JIS;
    testing::nameDataFile(*r, dir / "h");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*r, prompt));
    c.expect(*r);
    // The items after the edited lines are still in step.
    EXPECT_TRUE(r->KihonJouken.KyoyouOuryoku == m->KihonJouken.KyoyouOuryoku);
    EXPECT_TRUE(r->NamiHirou(0).Ti == m->NamiHirou(0).Ti);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OldLineByHand,
    ::testing::Values(
        // Below version 8 a surcharge case lists positions 4, 3, 2, 1; case 2
        // is not stored and takes case 1; cases 4 and 5 follow (from v 4).
        OldLine{"FootingSurchargesOfVersion7", 7,
                [](DesignData& m) {
                    for (int a = 1; a <= 4; ++a)
                        for (int b : {1, 4, 5}) m.FootingSekisai(a, b, 0) = 10 * b + a;
                },
                "14,13,12,11\r\n44,43,42,41\r\n54,53,52,51\r\n", "",
                [](const DesignData& r) {
                    for (int a = 1; a <= 4; ++a) {
                        EXPECT_EQ(r.FootingSekisai(a, 1, 0), 10 + a) << a;
                        EXPECT_EQ(r.FootingSekisai(a, 2, 0), 10 + a) << a;
                        EXPECT_EQ(r.FootingSekisai(a, 4, 0), 40 + a) << a;
                        EXPECT_EQ(r.FootingSekisai(a, 5, 0), 50 + a) << a;
                    }
                }},
        // Version 19 stores the bar limits as diameters after the division
        // count: D38 and D13. A diameter between two sizes takes the step of
        // the first size it does not exceed: 30 mm -> D32 (step 8), 9 mm ->
        // D10 (step 1).
        OldLine{"BarLimitsAsDiametersOfVersion19", 19, [](DesignData&) {}, "6\r\n38,13\r\n",
                "6\r\n30,9\r\n",
                [](const DesignData& r) {
                    EXPECT_EQ(r.TekkinJougen, 8);
                    EXPECT_EQ(r.TekkinKagen, 1);
                }},
        // Up to version 2 one more item follows the limits and is skipped.
        OldLine{"ExtraItemAfterTheBarLimitsOfVersion2", 2, [](DesignData&) {}, "6\r\n38,13,0\r\n",
                "6\r\n41,6,77\r\n",
                [](const DesignData& r) {
                    EXPECT_EQ(r.TekkinJougen, 11);
                    EXPECT_EQ(r.TekkinKagen, 0);
                }},
        // Before version 33 one line "a,b": a for the ordinary state of both
        // side walls and all eight rooms, b for the earthquake state.
        OldLine{"OneSurchargePairOfVersion32", 32,
                [](DesignData& m) {
                    m.JousaiSokuhekiJoji(0) = 12.5;
                    m.JousaiSokuhekiJishin(0) = 7.25;
                },
                "12.5,7.25\r\n", "",
                [](const DesignData& r) {
                    for (int k = 0; k <= 1; ++k) {
                        EXPECT_EQ(r.JousaiSokuhekiJoji(k), 12.5);
                        EXPECT_EQ(r.JousaiSokuhekiJishin(k), 7.25);
                    }
                    for (int u = 0; u <= 7; ++u) {
                        EXPECT_EQ(r.JousaiTeibanJoji(u), 12.5);
                        EXPECT_EQ(r.JousaiTeibanJishin(u), 7.25);
                    }
                }},
        // Versions 18 to 20: six wave heights (0,0), (0,1), (0,2), (1,0),
        // (1,1), (1,2); wall 3 takes wall 0 of its limit state.
        OldLine{"SixWaveHeightsOfVersion18", 18,
                [](DesignData& m) {
                    for (int s = 0; s <= 1; ++s)
                        for (int w = 0; w <= 3; ++w) m.SekkeiHakou(s, w) = 1 + 4 * s + w;
                },
                "1,2,3,5,6,7\r\n", "1.5,2.5,3.5,4.5,5.5,6.5\r\n",
                [](const DesignData& r) {
                    const double expected[2][4] = {{1.5, 2.5, 3.5, 1.5}, {4.5, 5.5, 6.5, 4.5}};
                    for (int s = 0; s <= 1; ++s)
                        for (int w = 0; w <= 3; ++w)
                            EXPECT_EQ(r.SekkeiHakou(s, w), expected[s][w]) << s << "," << w;
                }},
        // Version 15: the footing line without the kind; a width above 0.001
        // gives both sides.
        OldLine{"FootingLineOfVersion15", 15,
                [](DesignData& m) {
                    auto& f = m.FootingData(0);
                    f.Haba(2) = 1.5;
                    f.SakiTaka(2) = 0.5;
                    f.NekoneTaka(2) = 1.25;
                    f.KaburiShita = 0.125;
                    f.KaburiUe = 0.0625;
                    f.Hanchi(2) = 0.25;
                },
                "1.5,0.5,1.25,0.125,0.0625,0.25\r\n", "",
                [](const DesignData& r) {
                    const auto& f = r.FootingData(0);
                    EXPECT_EQ(f.Kbn, 1);
                    EXPECT_EQ(f.Haba(2), 1.5);
                    EXPECT_EQ(f.SakiTaka(2), 0.5);
                    EXPECT_EQ(f.NekoneTaka(2), 1.25);
                    EXPECT_EQ(f.KaburiShita, 0.125);
                    EXPECT_EQ(f.KaburiUe, 0.0625);
                    EXPECT_EQ(f.Hanchi(2), 0.25);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- renumbering of the rebar locations ----------------------------------------

// Version 20: the side-wall groups rotate (5..8 <- 17..20 <- 9..12 <- 5..8),
// 21..52 are copied to 51..82 and 13..16 to 43..46, every copy from the cells
// as the file held them. 21 and 22 land on 51 and 52, whose own cells go to 81
// and 82: copying in place would carry the bars of 21 and 22 twice.
TEST(OldVersions, RenumbersTheRebarLocationsOfVersion20FromTheCellsAsStored) {
    const auto m = oldModel();
    const auto s = startModel();
    auto r = readVersion(*m, *s, 20);
    for (int f = 0; f <= 3; ++f) {
        EXPECT_TRUE(sameLocation(*r, 5 + f, *m, 17 + f)) << 5 + f;
        EXPECT_TRUE(sameLocation(*r, 17 + f, *m, 9 + f)) << 17 + f;
        EXPECT_TRUE(sameLocation(*r, 9 + f, *m, 5 + f)) << 9 + f;
    }
    for (int g = 21; g <= 52; ++g) EXPECT_TRUE(sameLocation(*r, g + 30, *m, g)) << g + 30;
    EXPECT_TRUE(sameLocation(*r, 81, *m, 51));
    EXPECT_TRUE(sameLocation(*r, 82, *m, 52));
    for (int h = 13; h <= 16; ++h) EXPECT_TRUE(sameLocation(*r, h + 30, *m, h)) << h + 30;
    // Sources keep their cells unless they are targets themselves.
    EXPECT_TRUE(sameLocation(*r, 21, *m, 21));
    EXPECT_TRUE(sameLocation(*r, 42, *m, 42));
    EXPECT_TRUE(sameLocation(*r, 13, *m, 13));
    EXPECT_TRUE(sameLocation(*r, 4, *m, 4));
    // Bar set 1 was not stored.
    EXPECT_TRUE(sameLocation(*r, 60, *s, 60, 1));
}

TEST(OldVersions, Version9CompanionHolds41LocationsAndNoSecondSet) {
    const auto m = oldModel();
    const auto s = startModel();
    auto r = readVersion(*m, *s, 9);
    for (int g = 21; g <= 40; ++g) EXPECT_TRUE(sameLocation(*r, g + 30, *m, g)) << g + 30;
    // 41 and beyond were not in the file: 71..82 keep what they held.
    EXPECT_TRUE(sameLocation(*r, 41, *s, 41));
    EXPECT_TRUE(sameLocation(*r, 75, *s, 75));
    EXPECT_TRUE(sameLocation(*r, 70, *m, 40));
    EXPECT_TRUE(sameLocation(*r, 51, *s, 51, 1));
}

// ---- a truncated old file ---------------------------------------------------------

TEST(OldVersions, TruncatedOldFileIsTheSameClearErrorAndChangesNothing) {
    const auto m = oldModel();
    test::TempDir dir;
    std::string text = testing::oldDataFileText(*m, 15);
    text.resize(text.find("\r\n", text.size() / 2) + 2);  // cut after a line in the middle
    testing::writeTextFile(dir / "cut.zuv", text);
    testing::writeTextFile(dir / "cut.zud", testing::oldCompanionText(*m, 15));
    auto d = startModel();
    testing::nameDataFile(*d, dir / "cut");
    auto before = std::make_unique<DesignData>(*d);
    ScriptedPrompt prompt;
    try {
        Read_DataFile(*d, prompt);
        FAIL() << "read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        const std::string what = e.what();
        EXPECT_NE(what.find("cut.zuv の "), std::string::npos) << what;
        EXPECT_NE(what.find(" 行目、項目 "), std::string::npos) << what;
        EXPECT_NE(what.find("ファイルの終わりを越えて"), std::string::npos) << what;
    }
    EXPECT_TRUE(*d == *before);
}

}  // namespace
}  // namespace zuv::data
