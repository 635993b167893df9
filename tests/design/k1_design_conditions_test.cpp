// The design-conditions report K1.pdt of the limit-state method: every field
// of the page, worked out by hand from the values set below (FormatKeta
// right-aligns the rounded number in its width; a level is its full-width
// sign and its magnitude in 7 columns with 3 decimals).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/design_data.h"
#include "design/k_report_fixture.h"
#include "design/limit_state/k1_design_conditions.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::unique_ptr<data::DesignData> conditions(const std::filesystem::path& work) {
    auto d = data::makeDesignData();
    d->AppPath = work;
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Genkai;
    d->Kouzou = data::KouzouKbn::Keisengan;
    d->Teitou = 0;
    d->Hyoukou(data::HyoukouIchi::Tenba) = 3.0;      // crown
    d->Hyoukou(data::HyoukouIchi::Joutan) = 0.0;     // caisson top at the datum
    d->Hyoukou(data::HyoukouIchi::Katan) = -3.5;     // caisson bottom
    d->Hyoukou(data::HyoukouIchi::RWL) = 0.6;        // R.W.L
    d->Hyoukou(data::HyoukouIchi::NiniChoui) = 0.8;  // arbitrary tide
    d->Hyoukou(data::HyoukouIchi::HWL) = 1.6;        // H.W.L
    d->Hyoukou(data::HyoukouIchi::LWL) = 0.0;        // L.W.L
    const char* names[] = {"側壁", "前壁", "後壁", "側壁"};
    for (int i = 0; i < 4; ++i) d->HekiName(i) = names[i];
    d->TeitouTeikanName(0) = "(堤頭側)";
    d->TeitouTeikanName(1) = "(堤幹側)";
    d->SekkeiHakou(0, 1) = 10.8;
    d->SekkeiHakou(1, 1) = 5.4;
    d->SekkeiHakou(0, 3) = 7.25;
    d->SekkeiHakou(1, 3) = 3.125;
    const double g[] = {24.5, 22.6, 18.0, 10.0, 10.1, 20.0, 21.0, 19.5, 20.5, 22.0};
    for (int i = 1; i <= 10; ++i) d->KihonJouken.TaniJuuryou(i) = g[i - 1];
    d->Fyk = 345;
    d->Fuk = 490;
    d->Es = 200;
    d->Fck = 24;
    d->Ec = 25;
    d->Sunpou(data::SunpouIchi::KaburiSotoSokuheki) = 0.075;
    d->Sunpou(data::SunpouIchi::KaburiUchiSokuheki) = 0.07;
    d->Sunpou(data::SunpouIchi::KaburiShitaTeiban) = 0.1;
    d->Sunpou(data::SunpouIchi::KaburiUeTeiban) = 0.05;
    const int jis[12] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (int i = 0; i < 12; ++i) d->TekkinKei(i) = static_cast<int16_t>(jis[i]);
    d->TekkinJougen = 8;  // D32
    d->TekkinKagen = 2;   // D13
    d->TekkinPitch = 25.0;
    d->ChuuzumeSeishiDoatsuKeisuu = 0.6;
    return d;
}

TEST(K1DesignConditions, QuayWallWithoutArbitraryTideHeadOrFooting) {
    zuv::test::TempDir dir;
    auto d = conditions(dir.path());
    const auto path = Out_K1G(*d, zuv::test::kClock);
    EXPECT_EQ(path, dir / "K1.pdt");
    const auto all = readTextLines(path);
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], "設計条件");
    EXPECT_EQ(all[1], "  26  12  12   9  30   0          K1.pdt");
    EXPECT_THAT(zuv::test::bodyOf(path),
                ElementsAreArray<std::string>({
                    "$M0 設計条件",
                    "$1  Gk1k.pfm",   // quay-wall page
                    "00  ＋  3.000",  // crown +3.0
                    "01  ±  0.000",   // a level of exactly 0
                    "02  －  3.500",  // -3.5: sign, then the magnitude
                    "72  ＋  0.600",  // R.W.L for a quay wall
                    "04  ±  0.000",   // L.W.L; no arbitrary tide (no 73 to 75)
                    "182 側壁",       // no head caisson: the name alone
                    "180 前壁",      "181 後壁",
                    "171    0.000",  // ultimate wave heights of walls 0, 1, 2
                    "173   10.800",  "175    0.000",
                    "172    0.000",  // serviceability
                    "174    5.400",
                    "176    0.000",  // no 177, 178, 183 to 185 without a head
                    "06     24.50",  // unit weights 1 to 8
                    "07     22.60",  "08     18.00", "09     10.00", "10     10.10", "11     20.00",
                    "12     21.00",  "13     19.50",
                    "70     20.50",  // ballast 2 floating
                    "71     22.00",  // ballast 2 completed
                    "51     345.0",  "80     490.0", "52     200.0", "53      24.0", "54      25.0",
                    "15     7.5",  // 0.075 m = 7.5 cm in 6 columns
                    "16     7.0",    "17    10.0",   "30     5.0",
                    "31  ------",  // no footing
                    "32  ------",
                    "18   32 ",  // the bar limits as plain numbers
                    "19   13 ",
                    "20    25.0",  // standard pitch and its half
                    "21    12.5",
                    "22   0.60",  // K0 of the filling
                }));
}

TEST(K1DesignConditions, BreakwaterHeadWithArbitraryTideAndFooting) {
    zuv::test::TempDir dir;
    auto d = conditions(dir.path());
    d->Kouzou = data::KouzouKbn::Bouhatei;
    d->Teitou = 1;
    d->KihonJouken.NiniChouiName = "朔望平均";
    d->FootingData(0).Kbn = 1;
    d->FootingData(0).KaburiShita = 0.1;
    d->FootingData(0).KaburiUe = 0.075;
    const auto body = zuv::test::bodyOf(Out_K1G(*d, zuv::test::kClock));
    EXPECT_EQ(body[1], "$1  Gk1b.pfm");  // breakwater page
    EXPECT_THAT(std::vector<std::string>(body.begin() + 5, body.begin() + 9),
                ElementsAre("72  ＋  1.600",  // H.W.L for a breakwater
                            "04  ±  0.000", "73  朔望平均",
                            "74  ＋  0.800"));  // the arbitrary tide level
    EXPECT_EQ(body[9], "75  (m)");
    EXPECT_EQ(body[10], "182 側壁(堤頭側)");
    // The trunk-side wall after the three walls' wave heights.
    EXPECT_THAT(
        std::vector<std::string>(body.begin() + 19, body.begin() + 24),
        ElementsAre("177    7.250", "178    3.125", "183 側壁(堤幹側)", "184  (m)", "185  (m)"));
    EXPECT_NE(zuv::test::indexOf(body, "31    10.0"), std::string::npos);
    EXPECT_NE(zuv::test::indexOf(body, "32     7.5"), std::string::npos);
}

// The loads and checks use the unit weights, the strengths, the Young's
// moduli and K0 as they are held, and a data file may hold more decimals than
// their boxes take (0.01 kN/m3, 0.1 N/mm2 and kN/mm2, 0.01): such a value
// prints with the decimals it has, right-aligned in its field or wider; one
// the field's decimals show prints as before.
TEST(K1DesignConditions, EnteredValuesPrintAsTheCalculationUsesThem) {
    struct Case {
        double g1, g9, fyk, fuk, es, fck, ec, k0;
        std::vector<std::string> lines;
    } cases[] = {
        {24.525,
         20.125,
         345.25,
         490.05,
         200.05,
         24.05,
         25.125,
         0.605,
         {"06    24.525", "70    20.125", "51    345.25", "80    490.05", "52    200.05",
          "53     24.05", "54    25.125", "22  0.605"}},
        {24.5,
         20.5,
         345.0,
         490.0,
         200.0,
         24.0,
         25.0,
         0.6,
         {"06     24.50", "70     20.50", "51     345.0", "80     490.0", "52     200.0",
          "53      24.0", "54      25.0", "22   0.60"}},
        {23.0,
         20.0001,
         295.5,
         440.0,
         200.0,
         30.0,
         28.0,
         0.5,
         {"06     23.00", "70   20.0001", "51     295.5", "80     440.0", "52     200.0",
          "53      30.0", "54      28.0", "22   0.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        zuv::test::TempDir dir;
        auto d = conditions(dir.path());
        d->KihonJouken.TaniJuuryou(1) = c.g1;
        d->KihonJouken.TaniJuuryou(9) = c.g9;
        d->Fyk = c.fyk;
        d->Fuk = c.fuk;
        d->Es = c.es;
        d->Fck = c.fck;
        d->Ec = c.ec;
        d->ChuuzumeSeishiDoatsuKeisuu = c.k0;
        const auto body = zuv::test::bodyOf(Out_K1G(*d, zuv::test::kClock));
        for (const auto& line : c.lines)
            EXPECT_NE(zuv::test::indexOf(body, line), std::string::npos) << line;
    }
}

TEST(K1DesignConditions, UnwritableFolderWritesNothingAndSaysSo) {
    zuv::test::TempDir dir;
    auto d = conditions(dir / "missing");
    EXPECT_THROW(Out_K1G(*d, zuv::test::kClock), RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing" / "K1.pdt"));
}

}  // namespace
}  // namespace zuv::design
