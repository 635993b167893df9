// The basis chapters of the member design report: effective depths and the
// design values with the crack-width limits and the check numbering.
#include "design/limit_state/k4_basis.h"

#include <gtest/gtest.h>

#include "k4_fixture.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::k4Caisson;
using test::k4Lines;
using zuv::test::TempDir;

class K4Basis : public ::testing::Test {
  protected:
    void SetUp() override {
        d = k4Caisson(dir.path());
        d->Sunpou(data::SunpouIchi::Hanchi) = 0.25;              // haunch
        d->Sunpou(data::SunpouIchi::Teiban) = 0.70;              // slab
        d->Sunpou(data::SunpouIchi::KaburiSotoSokuheki) = 0.07;  // side-wall outer cover
        d->Sunpou(data::SunpouIchi::KaburiUchiSokuheki) = 0.05;  // side-wall inner cover
        d->Sunpou(data::SunpouIchi::KaburiShitaTeiban) = 0.10;   // slab lower cover
        d->Sunpou(data::SunpouIchi::KaburiUeTeiban) = 0.075;     // slab upper cover
        d->HekiAtsu = {0.50, 0.40, 0.45};
        d->HanchiKouryoMask = 0x3;
        // Effective depths of the first room at the points the chapter shows.
        struct D {
            int p, l, loc;
            double cm;
        } depths[] = {{2, 1, 10, 42.5}, {2, 1, 12, 41.0}, {1, 1, 9, 44.4},  {1, 1, 11, 42.9},
                      {2, 1, 18, 32.5}, {2, 1, 20, 31.0}, {1, 1, 17, 34.4}, {1, 1, 19, 32.9},
                      {2, 1, 2, 37.5},  {2, 1, 4, 36.0},  {1, 1, 1, 39.4},  {1, 1, 3, 37.9},
                      {3, 1, 52, 59.0}, {3, 3, 52, 57.5}, {3, 1, 54, 57.5}, {3, 3, 54, 59.0},
                      {3, 1, 51, 61.5}, {3, 3, 53, 60.0}, {2, 1, 43, 14.1}};
        for (const auto& x : depths) d->HaikinYuukouAtsu(x.p, x.l, x.loc, 0) = x.cm;
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

TEST_F(K4Basis, EffectiveDepthsInTheOrderOfTheTemplate) {
    // ht = 25 cm / 3 = 8.333 cut down to 8.3, printed with the haunch (70,
    // 71); the haunch sums add it.
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_K4YuukouAtsu(*d, r); });
    const std::vector<std::string> expected = {
        "$M1 有効厚", "$0  有効厚a.pfm", "70   25.0", "71   8.3",  "01   5.0",  "02   7.0",
        "30  前壁",   "31   50.0",       "32   42.5", "33   50.8", "34   41.0", "35   49.3",
        "36   44.4",  "37   42.9",       "40  後壁",  "41   40.0", "42   32.5", "43   40.8",
        "44   31.0",  "45   39.3",       "46   34.4", "47   32.9", "60  側壁",  "00   45.0",
        "03   37.5",  "20   45.8",       "04   36.0", "21   44.3", "05   39.4", "06   37.9",
        "50  直角",   "07   70.0",       "08   7.5",  "09  10.0",  "10   59.0", "22   57.5",
        "11   57.5",  "23   59.0",       "12   61.5", "13   60.0", "14   14.1", "15   22.4"};
    EXPECT_EQ(lines, expected);
}

TEST_F(K4Basis, TemplateWithoutHaunchParallelBarsOutsideAndNoPartition) {
    d->HanchiKouryoMask = 0;
    d->TeibanHaikinJun = 2;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_K4YuukouAtsu(*d, r); });
    EXPECT_EQ(lines[1], "$0  有効厚b.pfm");
    // The haunch sums are written all the same.
    EXPECT_NE(zuv::test::findLine(lines, "33   50.8"), std::string::npos);
    EXPECT_NE(zuv::test::findLine(lines, "50  平行"), std::string::npos);
    EXPECT_EQ(lines.back(), "13   60.0");  // no fields 14 and 15 without partitions
}

TEST_F(K4Basis, DesignValuesWithTheFixedFigureNamesExactly) {
    // H19, chloride check off: fyd = 345/1.0 = 345.0, f'cd = 24/1.3 = 18.46 -> 18.5.
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_K4SekkeiTi(*d, r); });
    const std::vector<std::string> expected = {"$M1 部材の検討",
                                               "$1  0行.pfm",
                                               "$0  LG_230A.PFM     LG_230A.PZK",
                                               "00  345.0",
                                               "01  1.00",
                                               "02  345.0",
                                               "03  24.0",
                                               "04  1.30",
                                               "05  18.5",
                                               "$0  CW_DKG17.PFM    CW_DKG17.PZK",
                                               "$0  LG_230Wlim表.pfm",
                                               "00  0.0035C",
                                               "01  0.0040C",
                                               "$0  LG_SCEX.PFM",
                                               "00  ⅱ)"};
    EXPECT_EQ(lines, expected);
    // The viewer's figures are named, never drawn.
    for (auto name : kViewerFixedFigures)
        EXPECT_FALSE(std::filesystem::exists(dir.path() / std::string(name))) << name;
}

// fyd = f'yk/γs, f'cd = f'ck/γc and Wlim = k·c are worked out with the
// entered values as held, and a data file may hold more decimals than the
// boxes take: the chapter prints each with the decimals it has where the
// figure's would round it, and as before where they show it.
TEST_F(K4Basis, DesignValuesPrintTheEnteredValuesAsTheyAreUsed) {
    struct Case {
        double fyk, gs, fck, gc, kOut, kIn;
        std::vector<std::string> values;  // fields 00 to 05 of LG_230A
        std::vector<std::string> limits;  // fields 00 and 01 of the Wlim table
    } cases[] = {
        // 345.25 / 1.005 = 343.53 -> 343.5; 24.05 / 1.305 = 18.43 -> 18.4.
        {345.25,
         1.005,
         24.05,
         1.305,
         0.00355,
         0.004,
         {"00  345.25", "01  1.005", "02  343.5", "03  24.05", "04  1.305", "05  18.4"},
         {"00  0.00355C", "01  0.0040C"}},
        // Values the figures show: as before (24 / 1.3 = 18.46 -> 18.5).
        {345.0,
         1.0,
         24.0,
         1.3,
         0.0035,
         0.004,
         {"00  345.0", "01  1.00", "02  345.0", "03  24.0", "04  1.30", "05  18.5"},
         {"00  0.0035C", "01  0.0040C"}},
        // 390.125 / 1.05 = 371.548 -> 371.5; 30 / 1.25 = 24.0.
        {390.125,
         1.05,
         30.0,
         1.25,
         0.0035,
         0.00425,
         {"00  390.125", "01  1.05", "02  371.5", "03  30.0", "04  1.25", "05  24.0"},
         {"00  0.0035C", "01  0.00425C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values[0]);
        d->Fyk = c.fyk;
        d->ZairyouKeisuu.Gs = c.gs;
        d->Fck = c.fck;
        d->ZairyouKeisuu.Gc = c.gc;
        d->WlimKeisuuSoto = c.kOut;
        d->WlimKeisuuUchi = c.kIn;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_K4SekkeiTi(*d, r); });
        const std::size_t a = zuv::test::findLine(lines, "$0  LG_230A.PFM     LG_230A.PZK");
        const std::size_t w = zuv::test::findLine(lines, "$0  LG_230Wlim表.pfm");
        ASSERT_NE(a, std::string::npos);
        ASSERT_NE(w, std::string::npos);
        ASSERT_LE(a + 7, lines.size());
        ASSERT_LE(w + 3, lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + a + 1, lines.begin() + a + 7), c.values);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + w + 1, lines.begin() + w + 3), c.limits);
    }
}

TEST_F(K4Basis, CheckNumbersFollowTheChlorideAndCompressionBlocks) {
    struct Case {
        int chloride, kijun;
        double c0;  // surface concentration of the footing face
        const char* crackFigure;
        std::vector<std::string> tail;  // lines after the Wlim coefficients
    } cases[] = {
        // H11, no chloride check: the old figure and no further blocks.
        {1, 0, 0.0, "$0  LG_230C.PFM     LG_230C.PZK", {}},
        // H11 with the chloride check: its block is ⅱ), no compression block.
        {2,
         0,
         2.5,
         "$0  CW_DKG17.PFM    CW_DKG17.PZK",
         {"$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅱ)", "$0  RCF_HGK52.PFM",
          "$0  RCF_HGK53.PFM   RCF_HGK53.PZK", "01  1.30", "02  1.00", "03       0.1",
          "04     200.0"}},
        // H19 with both: chloride ⅱ), compression ⅲ).
        {2,
         1,
         2.5,
         "$0  CW_DKG17.PFM    CW_DKG17.PZK",
         {"$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅱ)", "$0  RCF_HGK52.PFM",
          "$0  RCF_HGK53.PFM   RCF_HGK53.PZK", "01  1.30", "02  1.00", "03       0.1",
          "04     200.0", "$0  LG_SCEX.PFM", "00  ⅲ)"}},
        // Chloride check on but no face above 0.0001: no block; compression ⅱ).
        {2, 1, 0.0001, "$0  CW_DKG17.PFM    CW_DKG17.PZK", {"$0  LG_SCEX.PFM", "00  ⅱ)"}},
    };
    // γcl, γc, Dk and D0 of Cd and Dd print under the chloride formula.
    d->Enka.Gcl = 1.3;
    d->ZairyouKeisuu.GcSiyou = 1.0;
    d->Enka.Dk = 0.1;
    d->Enka.D0 = 200.0;
    for (const auto& c : cases) {
        d->EnkabutsuKentouSw = static_cast<int16_t>(c.chloride);
        d->Kijun2007Sw = static_cast<int16_t>(c.kijun);
        for (int i = 0; i <= 5; ++i) d->Enka.C0(i) = 0;
        d->Enka.C0(4) = c.c0;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_K4SekkeiTi(*d, r); });
        ASSERT_GE(lines.size(), 13u);
        EXPECT_EQ(lines[9], c.crackFigure) << c.chloride << c.kijun;
        std::vector<std::string> tail(lines.begin() + 13, lines.end());
        EXPECT_EQ(tail, c.tail) << c.chloride << c.kijun << " " << c.c0;
    }
}

TEST_F(K4Basis, ZeroMaterialFactorIsAnErrorNotAnInfiniteStrength) {
    d->ZairyouKeisuu.Gc = 0;
    EXPECT_THROW(k4Lines(dir.path(), [&](data::ReportFile& r) { Out_K4SekkeiTi(*d, r); }),
                 zuv::RuntimeError);
}

}  // namespace
}  // namespace zuv::design
