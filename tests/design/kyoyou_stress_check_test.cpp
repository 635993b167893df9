// Bar selection and stress checks of the allowable-stress method, against
// stresses worked out by hand from the cracked-section formulas
//   p = As/(b·d), k = √((np)² + 2np) − np, j = 1 − k/3,
//   σs = M/(As·j·d), σc = 2M/(k·j·b·d²), n = 15, b = 1000 mm,
// each rounded half up (Int(y + 0.501)) before the next step: p, k, j to
// 0.00001, σs to 0.1, σc to 0.01, areas to 1 mm2.
//
// The bar table is the shipped one, pitch group 1 (25 cm; a pair of sizes
// alternates at 12.5 cm): area per metre = 4 × (a1 + a2). With diameters
// limited to D13..D25 the admissible arrangements in ascending area are
//   D13 506.8, D16 794.4, D13+D13 1013.6, D19 1146.0, D13+D16 1301.2,
//   D22 1548.4, D16+D16 1588.8, ..., D22+D25 3575.2, D25+D25 4053.6.
#include <gtest/gtest.h>

#include <cmath>

#include "data/codes.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "data/tekkin_table.h"
#include "design/allowable_stress/stress_check.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace zuv::design::kyoyou {
namespace {

constexpr int kSet = 0;
constexpr int kWall = 9;        // front wall, horizontal inner bars
constexpr int kFooting = 0;     // footing
constexpr int kKakuheki = 43;   // partition wall, horizontal bars
constexpr int kKakuhekiV = 44;  // partition wall, vertical bars

struct StressFixture : ::testing::Test {
    std::unique_ptr<data::DesignData> d = data::makeDesignData();
    ScriptedPrompt prompt;

    void SetUp() override {
        d->TekkinKikaku = data::TekkinKikakuKbn::JIS;
        data::Set_TekkinSeries(*d);
        d->AppPath = ZUV_RESOURCE_DIR;
        ASSERT_TRUE(data::Read_NewTek(*d, 0, prompt));
        d->TekkinPitchCode = data::PitchKbn::P25;
        d->TekkinPitch = 25.0;
        d->TekkinKagen = 2;   // D13
        d->TekkinJougen = 6;  // D25
        d->JidouHaikinRule = 0;
        d->MarumeHouhou = data::MarumeHouhouUp;
        d->MomentBunkatsu = 6;
        d->KihonJouken.KyoyouOuryoku(1) = 180.0;  // σsa
        d->KihonJouken.KyoyouOuryoku(2) = 8.0;    // σca
        d->KihonJouken.KyoyouOuryoku(3) = 0.39;   // τa
        for (int i = 0; i <= 82; ++i) d->HaikinName(i) = "部材" + std::to_string(i);
    }
    // Every cell of `ichi` gets moment M (kN·m/m) and depth dcm (cm).
    void fill(int ichi, double M, double dcm) {
        for (int r = 0; r <= 9; ++r)
            for (int c = 0; c <= 5; ++c) {
                d->HaikinMoment(r, c, ichi, 1, kSet) = M;
                d->HaikinYuukouAtsu(r, c, ichi, kSet) = dcm;
            }
    }
};

// --- The section formulas ---------------------------------------------------

struct SectionCase {
    double A, dmm, M;                // mm2/m, mm, N·mm/m
    double p, k, j, sigmaS, sigmaC;  // worked out by hand
};

class Section : public StressFixture, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(Section, StressesFollowTheCrackedSection) {
    const auto c = GetParam();
    const DanmenSigma s = Cal_DanmenSigma(*d, c.A, c.dmm, c.M, "test");
    EXPECT_NEAR(s.p, c.p, 1e-9);
    EXPECT_NEAR(s.k, c.k, 1e-9);
    EXPECT_NEAR(s.j, c.j, 1e-9);
    EXPECT_NEAR(s.sigmaS, c.sigmaS, 1e-9);
    EXPECT_NEAR(s.sigmaC, c.sigmaC, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, Section,
                         ::testing::Values(
                             // A 1301, d 500, M 100 kN·m: p = 1301/500000 = 0.002602 -> 0.00260;
                             // np = 0.039, √(0.001521 + 0.078) = 0.281994, k = 0.242994 -> 0.24299;
                             // j = 1 - 0.080997 = 0.919003 -> 0.91900;
                             // σs = 1e8/(1301·0.919·500) = 1e8/597809.5 = 167.28 -> 167.3;
                             // σc = 2e8/(500²·0.24299·0.919·1000) = 2e8/55826977 = 3.5825 -> 3.58.
                             SectionCase{1301, 500, 100e6, 0.0026, 0.24299, 0.919, 167.3, 3.58},
                             // A 1548, d 500: p = 0.003096 -> 0.00310; np = 0.0465,
                             // √(0.00216225 + 0.093) = 0.308484, k = 0.261984 -> 0.26198;
                             // j = 1 - 0.0873267 = 0.912673 -> 0.91267;
                             // σs = 1e8/(1548·0.91267·500) = 141.56 -> 141.6;
                             // σc = 2e8/(250000·0.26198·0.91267·1000) = 3.3458 -> 3.35.
                             SectionCase{1548, 500, 100e6, 0.0031, 0.26198, 0.91267, 141.6, 3.35},
                             // A 1146, d 150, M 10 kN·m: p = 0.00764, np = 0.1146,
                             // √(0.01313316 + 0.2292) = 0.492274, k = 0.377674 -> 0.37767;
                             // j = 1 - 0.12589 = 0.87411; σs = 1e7/(1146·0.87411·150) = 66.55
                             // -> 66.6; σc = 2e7/(22500·0.37767·0.87411·1000) = 2.6926 -> 2.69.
                             SectionCase{1146, 150, 10e6, 0.00764, 0.37767, 0.87411, 66.6, 2.69}));

TEST_F(StressFixture, ZeroDepthOrAreaIsAnErrorNamingTheCell) {
    try {
        Cal_DanmenSigma(*d, 1301, 0.0, 100e6, "前壁 (点 3, Ⅱ)");
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::DivisionByZero);
        EXPECT_NE(std::string(e.what()).find("前壁 (点 3, Ⅱ)"), std::string::npos);
    }
    EXPECT_THROW(Cal_DanmenSigma(*d, 0.0, 500, 100e6, "x"), RuntimeError);
}

// --- Cal_TekkinKyo ------------------------------------------------------------

TEST_F(StressFixture, AutomaticChoosesTheFirstArrangementThatCoversAndPasses) {
    // As = 1e8/(0.875·500·180) = 1269.84 -> 1270: the first admissible
    // arrangement of at least 1270 is D13+D16 (1301.2 -> 1301); its stresses
    // (case 1 above) 167.3 < 180 and 3.58 < 8 pass.
    fill(kWall, 100.0, 50.0);
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kWall, 0}).ok);
    EXPECT_EQ(d->HaikinKei(3, 2, kWall, 0), 13);
    EXPECT_EQ(d->HaikinKei2(3, 2, kWall, 0), 16);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kWall, 0), 13.01);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(3, 2, kWall, 1, 0), 12.70);
    EXPECT_DOUBLE_EQ(d->HaikinSigma(3, 2, kWall, 0), 0.919);  // j
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(3, 2, kWall, 0), 167.3);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(3, 2, kWall, 0), 3.58);
    EXPECT_DOUBLE_EQ(d->HaikinTekkinHi(3, 2, kWall, 0), 0.0026);
    // Two sizes alternate at half the standard pitch.
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kWall, 0), 12.5);
    // Every cell of a wall, rows 1..7 (six divisions) and lines 1..5.
    EXPECT_EQ(d->HaikinKei(7, 5, kWall, 0), 13);
    EXPECT_EQ(d->HaikinKei(8, 1, kWall, 0), 0);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(StressFixture, AStressEqualToItsAllowableMovesToTheNextArrangement) {
    // With σca = 3.58 exactly, D13+D16 (σc 3.58) is not accepted: the next
    // arrangement of at least 1302 mm2 is D22 1548.4 -> 1548 with σc 3.35.
    fill(kWall, 100.0, 50.0);
    d->KihonJouken.KyoyouOuryoku(2) = 3.58;
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kWall, 0}).ok);
    EXPECT_EQ(d->HaikinKei(1, 1, kWall, 0), 22);
    EXPECT_EQ(d->HaikinKei2(1, 1, kWall, 0), 0);
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 1, kWall, 0), 15.48);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(1, 1, kWall, 0), 141.6);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(1, 1, kWall, 0), 3.35);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(1, 1, kWall, 0), 25.0);
    // Get_σ1 with the bars the selection refused passes at equality.
    EXPECT_EQ(Get_Sigma1(*d, data::RebarCell{1, 1, kWall, 0}, 13, 16), SigmaHantei::Passed);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(1, 1, kWall, 0), 3.58);
}

TEST_F(StressFixture, AZeroMomentTakesTheSmallestArrangement) {
    // As = 0: D13 (506.8 -> 507); σs = σc = 0.
    fill(kWall, 0.0, 50.0);
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kWall, 0}).ok);
    EXPECT_EQ(d->HaikinKei(2, 3, kWall, 0), 13);
    EXPECT_DOUBLE_EQ(d->TekkinAs(2, 3, kWall, 0), 5.07);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(2, 3, kWall, 0), 0.0);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(2, 3, kWall, 0), 0.0);
}

TEST_F(StressFixture, NoCoveringArrangementWarnsAndYesTakesTheLargestBars) {
    // M 600 kN·m at d 500: As = 6e8/78750 = 7619 exceeds D25+D25 (4053.6).
    // Yes: the largest-bar fallback is the D25+D25 row itself (the table holds
    // it); its stresses fail (p = 0.00811, k = 0.38638, j = 0.87121,
    // σs = 6e8/(4054·0.87121·500) = 339.8) and no larger arrangement remains,
    // so the warning comes a second time and the fallback is kept.
    fill(kWall, 600.0, 50.0);
    prompt.setFallback(PromptAnswer::Yes);
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kWall, 0}).ok);
    EXPECT_EQ(d->HaikinKei(1, 1, kWall, 0), 25);
    EXPECT_EQ(d->HaikinKei2(1, 1, kWall, 0), 25);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(1, 1, kWall, 0), 339.8);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(1, 1, kWall, 0), 14.26);
    ASSERT_GE(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].title, "警告！");
    EXPECT_EQ(prompt.asked[0].text.substr(0, prompt.asked[0].text.find('\r')),
              "許容部材9で鉄筋量オーバー");
}

TEST_F(StressFixture, YesWithoutTheLargestPairInTheTableStopsInsteadOfTakingTheSmallest) {
    // A table whose 25 cm rows hold no D25+D25: D13 4 x 126.7 = 506.8 and D25
    // 4 x 506.7 = 2026.8. The required 7619 mm2 exceeds both; the fallback of
    // the largest bars has no row, and the smallest arrangement (D13, a
    // fifteenth of the need) must not be placed in its stead.
    zuv::test::TempDir dir;
    zuv::test::writeBytes(dir / "NewTek.Dat",
                          "25,13,0,506.8\r\n25,25,0,2026.8\r\n30,13,0,422.3\r\n999,0,0,0\r\n");
    d->AppPath = dir.path();
    ASSERT_TRUE(data::Read_NewTek(*d, 0, prompt));
    fill(kWall, 600.0, 50.0);
    prompt.setFallback(PromptAnswer::Yes);
    EXPECT_THROW(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kWall, 0}),
                 RuntimeError);
    EXPECT_NE(d->HaikinKei(1, 1, kWall, 0), 13);
}

TEST_F(StressFixture, NoToTheWarningStopsAndNamesTheLocation) {
    fill(kWall, 600.0, 50.0);
    prompt.setFallback(PromptAnswer::No);
    const auto r = Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kWall, 0});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("許容部材9"), std::string::npos);
    EXPECT_EQ(prompt.asked.size(), 1u);
    // The first cell stopped: nothing was chosen for it.
    EXPECT_EQ(d->HaikinKei(1, 1, kWall, 0), 0);
}

TEST_F(StressFixture, ModifiedModeKeepsTheBarsAndRenewsTheStresses) {
    fill(kWall, 100.0, 50.0);
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 5; ++c) {
            d->HaikinKei(r, c, kWall, 0) = 22;
            d->TekkinAs(r, c, kWall, 0) = 15.48;
        }
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Shuusei, data::RebarLocation{kWall, 0}).ok);
    EXPECT_EQ(d->HaikinKei(4, 4, kWall, 0), 22);
    EXPECT_DOUBLE_EQ(d->TekkinAs(4, 4, kWall, 0), 15.48);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(4, 4, kWall, 1, 0), 12.70);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(4, 4, kWall, 0), 141.6);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(4, 4, kWall, 0), 3.35);
}

// The modified arrangement keeps the bars, and takes their area at the pitch
// in use: a cell whose stored area is that of another pitch (the bars chosen
// at 20 cm, the pitch group then set to 25 cm) is worked with the area its
// bars have now, the area printed beside the spacing.
struct KeptAreaCase {
    int kei1, kei2;
    bool doublePitch;
    double storedAs;        // cm2/m, as the earlier run left it
    double As, pitch;       // cm2/m and cm, worked out by hand
    double sigmaS, sigmaC;  // N/mm2, worked out by hand
};

class KeptArea : public StressFixture, public ::testing::WithParamInterface<KeptAreaCase> {};

TEST_P(KeptArea, ModifiedModeTakesTheAreaOfTheKeptBarsAtThePitchInUse) {
    const auto c = GetParam();
    fill(kWall, 50.0, 50.0);
    for (int r = 1; r <= 7; ++r)
        for (int l = 1; l <= 5; ++l) {
            d->HaikinKei(r, l, kWall, 0) = static_cast<int16_t>(c.kei1);
            d->HaikinKei2(r, l, kWall, 0) = static_cast<int16_t>(c.kei2);
            d->HaikinFlag(r, l, kWall, 0) = c.doublePitch ? 2 : 0;
            d->TekkinAs(r, l, kWall, 0) = c.storedAs;
        }
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Shuusei, data::RebarLocation{kWall, 0}).ok);
    EXPECT_EQ(d->HaikinKei(2, 3, kWall, 0), c.kei1);
    EXPECT_EQ(d->HaikinKei2(2, 3, kWall, 0), c.kei2);
    EXPECT_DOUBLE_EQ(d->TekkinAs(2, 3, kWall, 0), c.As);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(2, 3, kWall, 0), c.pitch);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(2, 3, kWall, 0), c.sigmaS);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(2, 3, kWall, 0), c.sigmaC);
    EXPECT_EQ(d->HaikinMiKeisan(2, 3, kWall, 0), c.As > 0.0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, KeptArea,
    ::testing::Values(
        // D13 chosen at 20 cm (126.7 · 5 = 633.5 -> 6.34 cm2), now at 25 cm:
        // 506.8 -> 507 mm2. M 50 kN·m, d 500 mm: p = 507/500000 = 0.001014 ->
        // 0.00101, np = 0.01515, √(0.00022952 + 0.0303) = 0.174727,
        // k = 0.159577 -> 0.15958, j = 1 − 0.053193 = 0.94681,
        // σs = 5e7/(507·0.94681·500) = 5e7/240016 = 208.32 -> 208.3,
        // σc = 1e8/(250000·0.15958·0.94681·1000) = 1e8/37773000 = 2.647 -> 2.65.
        KeptAreaCase{13, 0, false, 6.34, 5.07, 25.0, 208.3, 2.65},
        // The same bars at twice the pitch: 506.8 / 2 = 253.4 -> 253 mm2 (the
        // earlier run left half of the 20 cm area, 3.17). p = 0.000506 ->
        // 0.00051, np = 0.00765, √(0.0000585 + 0.0153) = 0.123930,
        // k = 0.11628, j = 1 − 0.03876 = 0.96124,
        // σs = 5e7/(253·0.96124·500) = 5e7/121597 = 411.19 -> 411.2,
        // σc = 1e8/(250000·0.11628·0.96124·1000) = 1e8/27943000 = 3.579 -> 3.58.
        KeptAreaCase{13, 0, true, 3.17, 2.53, 50.0, 411.2, 3.58},
        // A pair the JIS table does not hold (sizes of another series) has no
        // area: its stresses are not worked out (the cell marked), neither
        // with the stored area of other bars (5.07 cm2, which gave the
        // stresses of the first case) nor kept; its spacing, half the pitch
        // for two sizes, takes no area.
        KeptAreaCase{12, 14, false, 5.07, 0.0, 12.5, 0.0, 0.0}));

TEST_F(StressFixture, ModifiedModeWithoutBarsIsAnErrorNamingTheCell) {
    fill(kWall, 100.0, 50.0);
    d->HaikinName(kWall) = "前壁水平内側";
    try {
        Cal_TekkinKyo(*d, prompt, HaikinMode::Shuusei, data::RebarLocation{kWall, 0});
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("前壁水平内側 (点 1, Ⅰ)"), std::string::npos);
    }
}

TEST_F(StressFixture, DoublePitchOfKeptBarsDoublesTheSpacing) {
    // The modified arrangement keeps D13+D16 everywhere; the cell (1, Ⅰ) was
    // set to a double pitch in the editor, which stored half the area:
    // 1301.2 / 2 = 650.6 -> 651 mm2.
    //   p = 651/500000 = 0.001302 -> 0.00130, np = 0.0195,
    //   k = √(0.00038025 + 0.039) − 0.0195 = 0.178945 -> 0.17894,
    //   j = 1 − 0.059647 = 0.940353 -> 0.94035,
    //   σs = 1e8/(651·0.94035·500) = 326.71 -> 326.7,
    //   σc = 2e8/(250000·0.17894·0.94035·1000) = 4.7544 -> 4.75.
    fill(kWall, 100.0, 50.0);
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 5; ++c) {
            d->HaikinKei(r, c, kWall, 0) = 13;
            d->HaikinKei2(r, c, kWall, 0) = 16;
            d->TekkinAs(r, c, kWall, 0) = 13.01;
        }
    d->HaikinFlag(1, 1, kWall, 0) = 2;
    d->TekkinAs(1, 1, kWall, 0) = 6.51;
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Shuusei, data::RebarLocation{kWall, 0}).ok);
    // D13+D16: half of 25 for two sizes, doubled again: 25.
    EXPECT_DOUBLE_EQ(d->HaikinPitch(1, 1, kWall, 0), 25.0);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(1, 2, kWall, 0), 12.5);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(1, 1, kWall, 0), 326.7);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(1, 1, kWall, 0), 4.75);
    EXPECT_EQ(d->HaikinFlag(1, 1, kWall, 0), 2);
}

TEST_F(StressFixture, AutomaticArrangementDropsADoublePitchLeftOnTheCell) {
    // The footing's cells keep their flags into an automatic calculation. The
    // lower seaward bars had a double pitch (bit 2) and another mark (bit 1)
    // from an earlier edit. The automatic arrangement places the tabulated
    // D13+D16 (1301 mm2, case 1 of the section table) at the standard pitch:
    // 25/2 = 12.5 cm for two sizes, σs 167.3, σc 3.58. Keeping the flag would
    // print 25 cm beside 13.01 cm2, where D13+D16 at 25 cm hold 6.51 cm2 and
    // σs would be 326.7 (the modified-mode case above).
    d->FootingData(0).Kbn = data::FootingKbn::Umigawa;
    fill(kFooting, 100.0, 50.0);
    d->HaikinFlag(2, 1, kFooting, 0) = 2 | 1;
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kFooting, 0}).ok);
    EXPECT_EQ(d->HaikinKei(2, 1, kFooting, 0), 13);
    EXPECT_EQ(d->HaikinKei2(2, 1, kFooting, 0), 16);
    EXPECT_DOUBLE_EQ(d->TekkinAs(2, 1, kFooting, 0), 13.01);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(2, 1, kFooting, 0), 12.5);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(2, 1, kFooting, 0), 167.3);
    EXPECT_EQ(d->HaikinFlag(2, 1, kFooting, 0), 1);
}

TEST_F(StressFixture, FootingShearOfTheCheckSection) {
    // Upper bars of the seaward footing: D13+D16 (A 1301) as above; shear
    // section d2 = 450 mm, S = 250 kN/m, τa = 0.39, D13 shear bars at 200 mm
    // and 45°.
    //   p2 = 1301/450000 = 0.002891 -> 0.00289, np = 0.04335,
    //   k2 = √(0.0018792 + 0.0867) − 0.04335 = 0.25427, j2 = 0.91524;
    //   τ = 250000/(0.91524·1000·450) = 0.6070 -> 0.61 ≥ τa;
    //   Sc = 0.195·1000·0.91524·450 = 80312.31 N; Ss = 169687.69 N;
    //   Aw = 200·169687.69/(180·0.91524·450·(cos45° + sin45°)) = 323.70 -> 324 mm2 = 3.24 cm2;
    //   provided: 126.7 mm2 × 1000/200 = 633.5 mm2 = 6.34 cm2.
    d->FootingData(0).Kbn = data::FootingKbn::Umigawa;
    fill(kFooting, 100.0, 50.0);
    d->HaikinYuukouAtsu(3, 1, 0, 0) = 45.0;
    d->FootingSendan(1, 1, 1).Vd = 250.0;
    d->SendanHokyou(1) = {13, 200.0, 2.0, 45.0, 0.0, 0.0};
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kFooting, 0}).ok);
    EXPECT_EQ(d->HaikinKei(1, 1, 0, 0), 13);
    EXPECT_EQ(d->HaikinKei(1, 2, 0, 0), 0);  // seaward side only
    const auto& fs = d->FootingSendan(1, 1, 1);
    EXPECT_DOUBLE_EQ(d->HaikinSigma(3, 1, 0, 0), 0.91524);
    EXPECT_DOUBLE_EQ(fs.Tau, 0.61);
    EXPECT_NEAR(fs.Sc, 80.31231, 1e-9);
    EXPECT_NEAR(fs.Ss, 169.68769, 1e-9);
    EXPECT_DOUBLE_EQ(fs.HitsuyouAb, 3.24);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(1).Tekkinryou, 6.34);
}

TEST_F(StressFixture, FootingShearBelowTauATakesNothingAndNoSpacingProvidesNothing) {
    // S = 100 kN: τ = 100000/411858 = 0.2428 -> 0.24 < 0.39: Ss = 0, Aw = 0.
    d->FootingData(0).Kbn = data::FootingKbn::Umigawa;
    fill(kFooting, 100.0, 50.0);
    d->HaikinYuukouAtsu(3, 1, 0, 0) = 45.0;
    d->FootingSendan(1, 1, 1).Vd = 100.0;
    d->SendanHokyou(1) = {13, 0.0, 2.0, 45.0, 9.0, 0.0};
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kFooting, 0}).ok);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Tau, 0.24);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Ss, 0.0);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).HitsuyouAb, 0.0);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(1).Tekkinryou, 0.0);
}

TEST_F(StressFixture, FootingSideWithoutShearBarsProvidesNothing) {
    // A negative diameter (no shear bars) must not index the bar areas.
    d->FootingData(0).Kbn = data::FootingKbn::Umigawa;
    fill(kFooting, 100.0, 50.0);
    d->HaikinYuukouAtsu(3, 1, 0, 0) = 45.0;
    d->FootingSendan(1, 1, 1).Vd = 250.0;
    d->SendanHokyou(1) = {-1, 200.0, 2.0, 45.0, 9.0, 0.0};
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kFooting, 0}).ok);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(1).Tekkinryou, 0.0);
}

TEST_F(StressFixture, PartitionBarsAreRaisedToThePullOutArea) {
    // T = 200 kN/m: AsN = 200000/180 = 1111.1 -> 1111, covered by D19 (1146);
    // σst = 200000/1146 = 174.520. A cell with M 10 kN·m at d 150 mm needs
    // only 1e7/(0.875·150·180) = 423 mm2; raised to 1111 it takes D19 with
    // σs 66.6 (case 3 above). With NukedashiHani 1 the vertical bars (44)
    // are raised in row 1 only: row 2 keeps 423 -> D13 (507).
    d->NukedashiKajuu(1).Td = 200.0;
    d->NukedashiKajuu(2).Td = 200.0;
    d->NukedashiHani = 1;
    fill(kKakuheki, 10.0, 15.0);
    fill(kKakuhekiV, 10.0, 15.0);
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kKakuheki, 0}).ok);
    ASSERT_TRUE(
        Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kKakuhekiV, 0}).ok);
    EXPECT_DOUBLE_EQ(d->NukedashiSigma(1), 174.52);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(3, 1, kKakuheki, 1, 0), 11.11);
    EXPECT_EQ(d->HaikinKei(3, 1, kKakuheki, 0), 19);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(3, 1, kKakuheki, 0), 66.6);
    EXPECT_EQ(d->HaikinKei(1, 2, kKakuhekiV, 0), 19);
    EXPECT_EQ(d->HaikinKei(2, 2, kKakuhekiV, 0), 13);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(2, 2, kKakuhekiV, 1, 0), 4.23);
    // Partition walls have lines 1 to 3 only.
    EXPECT_EQ(d->HaikinKei(1, 4, kKakuheki, 0), 0);

    // NukedashiHani 2: every row of the vertical bars is raised.
    d->NukedashiHani = 2;
    ASSERT_TRUE(
        Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kKakuhekiV, 0}).ok);
    EXPECT_EQ(d->HaikinKei(2, 2, kKakuhekiV, 0), 19);
}

TEST_F(StressFixture, GetSigma1WithTheBarsItIsGiven) {
    // D13+D16 at double pitch: 1301.2/2 = 650.6 -> 651; p = 0.00130,
    // k = 0.17894, j = 0.94035, σs = 1e8/(651·0.94035·500) = 326.7 > 180: fails.
    fill(kWall, 100.0, 50.0);
    d->HaikinFlag(2, 1, kWall, 0) = 2;
    EXPECT_EQ(Get_Sigma1(*d, data::RebarCell{2, 1, kWall, 0}, 13, 16), SigmaHantei::Failed);
    EXPECT_EQ(d->HaikinKei(2, 1, kWall, 0), 13);
    EXPECT_EQ(d->HaikinKei2(2, 1, kWall, 0), 16);
    EXPECT_DOUBLE_EQ(d->TekkinAs(2, 1, kWall, 0), 6.51);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(2, 1, kWall, 0), 326.7);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(2, 1, kWall, 0), 4.75);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(2, 1, kWall, 0), 25.0);
    // Single pitch: the stresses of case 1, passing.
    EXPECT_EQ(Get_Sigma1(*d, data::RebarCell{3, 1, kWall, 0}, 16, 13), SigmaHantei::Passed);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(3, 1, kWall, 0), 167.3);
}

TEST_F(StressFixture, GetSigma1WithAPairTheTableLacksIsNoPass) {
    // D13 + D14 is not a tabulated pair (no D14 bar): the check cannot be
    // made, the result is not "passed", and the cell holds the bars marked as
    // not computed, no stress of the bars it held before (D22, σs 99.9).
    fill(kWall, 100.0, 50.0);
    d->HaikinKei(1, 1, kWall, 0) = 22;
    d->HaikinSigmaSKyo(1, 1, kWall, 0) = 99.9;
    EXPECT_EQ(Get_Sigma1(*d, data::RebarCell{1, 1, kWall, 0}, 13, 14), SigmaHantei::NoArea);
    EXPECT_EQ(d->HaikinKei(1, 1, kWall, 0), 13);
    EXPECT_EQ(d->HaikinKei2(1, 1, kWall, 0), 14);
    EXPECT_EQ(d->HaikinMiKeisan(1, 1, kWall, 0), 1);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(1, 1, kWall, 0), 0.0);
    // The command that asked names the cell once; the routine tells nothing.
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(StressFixture, GetSigma1OfAPartitionJudgesThePullOut) {
    // T = 300 kN/m with D13 (506.8 -> 507): σst = 300000/507 = 591.716 > 180.
    d->NukedashiKajuu(1).Td = 300.0;
    fill(kKakuheki, 0.0, 15.0);
    EXPECT_EQ(Get_Sigma1(*d, data::RebarCell{1, 1, kKakuheki, 0}, 13, 0), SigmaHantei::Failed);
    EXPECT_DOUBLE_EQ(d->NukedashiSigma(1), 591.716);
    Cal_NukedashiSigma(*d, kKakuheki, 11.46);  // 300000/1146 = 261.780
    EXPECT_DOUBLE_EQ(d->NukedashiSigma(1), 261.78);
    EXPECT_THROW(Cal_NukedashiSigma(*d, kKakuheki, 0.0), RuntimeError);
}

TEST_F(StressFixture, LargestBarFallbackTakesTwoBarsOfTheLargestDiameter) {
    // With D13..D19 allowed, the largest arrangement is D19+D19 (2292.0); a
    // need of 3000 mm2 falls back to exactly that row, not to the first row.
    d->TekkinJougen = 4;  // D19
    fill(kWall, 3000.0 * 0.875 * 500 * 180 / 1e6, 50.0);
    prompt.setFallback(PromptAnswer::Yes);
    ASSERT_TRUE(Cal_TekkinKyo(*d, prompt, HaikinMode::Jidou, data::RebarLocation{kWall, 0}).ok);
    EXPECT_EQ(d->HaikinKei(1, 1, kWall, 0), 19);
    EXPECT_EQ(d->HaikinKei2(1, 1, kWall, 0), 19);
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 1, kWall, 0), 22.92);
}

}  // namespace
}  // namespace zuv::design::kyoyou
