// Footing cantilevers. Units 0.01 for loads and moments, rounding half up;
// two rooms across the face line, so the landward footing is segment 3.
#include "moments/footing_moments.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/rounding.h"
#include "moments/moment_fixture.h"
#include "platform/runtime_error.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using data::TeibanKajuuRec;
using test::findLine;
using zuv::test::reportLines;
using zuv::test::TempDir;

class FootingMoments : public ::testing::Test {
  protected:
    void SetUp() override {
        d = data::makeDesignData();
        d->MarumeHouhou = data::MarumeHouhouUp;
        d->KajuuTani = 0.01;
        d->MomentTani = 0.01;
        d->KetaKajuu = KetaKbn::Two;
        d->KetaMoment = KetaKbn::Two;
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
        d->UmiRikuName(0) = "海側";
        d->UmiRikuName(1) = "陸側";
        d->JoujiName = "永続状態";
        d->FootingData(0).Kbn = 1;
        d->FootingData(0).Haba(0) = 1.5;
        d->FootingData(0).NekoneTaka(0) = 1.0;
        d->FootingData(0).Haba(1) = 1.5;
        d->FootingData(0).NekoneTaka(1) = 1.0;
        d->FootingSendanDanmen = SendanDanmenKbn::Hekimen;
    }
    // Seaward footing: tip at Chi(0); landward footing (segment 3): tip at Chi(1).
    static void seaward(TeibanKajuuRec& r, double tip, double root) {
        r.Ten(0).Chi(0) = tip;
        r.Ten(0).Chi(1) = root;
    }
    static void landward(TeibanKajuuRec& r, double tip, double root) {
        r.Ten(3).Chi(1) = tip;
        r.Ten(3).Chi(0) = root;
    }
    FootingMomentResult compute(int K = JoutaiKbn::Syuukyoku) const {
        return Cal_FootingMoment(*d, {.downA = downA, .downB = downB, .upA = upA, .upB = upB}, K);
    }
    // Computes, stores and writes state K, as the member-force report does.
    std::vector<std::string> run(int K = JoutaiKbn::Syuukyoku) {
        const FootingMomentResult m = compute(K);
        Set_FootingMoment(*d, m);
        return reportLines(dir.path(),
                           [&](data::ReportFile& rep) { Out_FootingMoment(*d, rep, m); });
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
    TeibanKajuuRec downA, downB, upA, upB;
};

TEST(FootingFormulas, CantileverUnderTrapezoidalLoad) {
    struct Case {
        double tip, root, w, M, S;
    } cases[] = {
        // (2·10 + 20)·1.5²/6 = 40·2.25/6 = 15.0; (10 + 20)·1.5/2 = 22.5
        {10, 20, 1.5, 15.0, 22.5},
        // uniform 12 on 2 m: q·w²/2 = 24, q·w = 24
        {12, 12, 2.0, 24.0, 24.0},
        // load only at the tip, 6 on 3 m: triangle resultant 9 at w/3 from the tip
        // -> arm 2 m from the root: 18; shear 9
        {6, 0, 3.0, 18.0, 9.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CantileverRootMoment(c.tip, c.root, c.w), c.M);
        EXPECT_DOUBLE_EQ(CantileverRootShear(c.tip, c.root, c.w), c.S);
    }
}

TEST(FootingFormulas, ReducedLoadFactorNeverExceedsOne) {
    EXPECT_DOUBLE_EQ(FootingShearReduction(0.9, 0.6), 0.5);  // 0.9 / 1.8
    EXPECT_DOUBLE_EQ(FootingShearReduction(1.8, 0.6), 1.0);  // exactly 3d
    EXPECT_DOUBLE_EQ(FootingShearReduction(3.0, 0.6), 1.0);  // beyond 3d: the whole load
    EXPECT_DOUBLE_EQ(FootingShearReduction(0.0, 0.6), 0.0);  // at the support
    EXPECT_THROW(FootingShearReduction(1.0, 0.0), zuv::RuntimeError);
}

// The numbers themselves, read from the result without a report: the
// check section h/2 from the wall face, two governing states on the upper
// face of the seaward footing, the lower face of the landward footing loaded
// alone. w = 1.5, h = 1.0: v = 1.5 - 0.5 = 1.0.
//   Seaward upper, part 1: tip 10, root 20: M = (20 + 20)·2.25/6 = 15.00,
//     S = 30·1.5/2 = 22.50, p_s = 10 + 10·1.0/1.5 = 16.667 -> 16.67,
//     Vd = (10 + 16.67)·1.0/2 = 13.335 -> 13.34 (half up).
//   Seaward upper, part 2: uniform 14: M = 14·2.25/2 = 15.75, S = 21.00,
//     p_s = 14, Vd = 28·1.0/2 = 14.00.
//   Adopted: M 15.75 (part 2), S 22.50 (part 1), Vd 14.00 (part 2).
//   Landward lower: tip 8, root 2: M = (16 + 2)·2.25/6 = 6.75, S = 10·1.5/2
//     = 7.50, p_s = 8 - 6·1.0/1.5 = 4.00, Vd = (8 + 4)·1.0/2 = 6.00.
TEST_F(FootingMoments, ComputeGivesEachPartAndTheAdoptedValues) {
    d->FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    seaward(downA, 10, 20);
    seaward(downB, 14, 14);
    landward(upA, -8, -2);
    const FootingMomentResult m = compute(JoutaiKbn::Siyou);
    EXPECT_EQ(m.K, JoutaiKbn::Siyou);
    const FootingSide& sea = m.side[0];
    ASSERT_TRUE(sea.present);
    EXPECT_DOUBLE_EQ(sea.v, 1.0);
    const FootingFace& up = sea.face[0];
    ASSERT_TRUE(up.two);
    EXPECT_DOUBLE_EQ(up.part[0].M, 15.0);
    EXPECT_DOUBLE_EQ(up.part[0].S, 22.5);
    EXPECT_DOUBLE_EQ(up.part[0].pS, 16.67);
    EXPECT_DOUBLE_EQ(up.part[0].Vd, 13.34);
    EXPECT_DOUBLE_EQ(up.part[1].M, 15.75);
    EXPECT_DOUBLE_EQ(up.part[1].Vd, 14.0);
    EXPECT_DOUBLE_EQ(up.M, 15.75);
    // The shear at the wall face is the second state's, 14 x 1.5 = 21.00.
    EXPECT_DOUBLE_EQ(up.part[1].S, 21.0);
    EXPECT_DOUBLE_EQ(up.S, 21.0);
    EXPECT_DOUBLE_EQ(up.Vd, 14.0);
    const FootingFace& low = m.side[1].face[1];
    EXPECT_FALSE(low.two);
    EXPECT_DOUBLE_EQ(low.part[0].pTip, 8.0);
    EXPECT_DOUBLE_EQ(low.part[0].pRoot, 2.0);
    EXPECT_DOUBLE_EQ(low.M, 6.75);
    EXPECT_DOUBLE_EQ(low.S, 7.5);
    EXPECT_DOUBLE_EQ(low.part[0].pS, 4.0);
    EXPECT_DOUBLE_EQ(low.Vd, 6.0);
    // The computation leaves the model alone; the store step fills state 2.
    EXPECT_FALSE(d->HaikinMoment(1, 1, 0, JoutaiKbn::Siyou, 0).has_value());
    Set_FootingMoment(*d, m);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 0, JoutaiKbn::Siyou, 0), 15.75);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, JoutaiKbn::Siyou).Vd, 14.0);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 2, 0, JoutaiKbn::Siyou, 0), 6.75);
    EXPECT_DOUBLE_EQ(d->FootingSendan(2, 2, JoutaiKbn::Siyou).S, 7.5);
    EXPECT_FALSE(d->HaikinMoment(1, 1, 0, JoutaiKbn::Syuukyoku, 0).has_value());
}

TEST_F(FootingMoments, MomentAndShearOfBothFootingsAndFaces) {
    // Upper face (downward load): seaward tip -10, root -20 (used by magnitude);
    // landward tip 12, root 12. Lower face: seaward tip 6, root 0.
    seaward(downA, -10, -20);
    landward(downA, 12, 12);
    seaward(upA, 6, 0);
    auto lines = run();
    // Seaward upper: M = 15.00, S = 22.50; wall-face check: Vd = S.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 0, 1, 0), 15.0);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).S, 22.5);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vd, 22.5);
    // Seaward lower: 6 at the tip only on 1.5 m: 12·2.25/6 = 4.5, 6·1.5/2 = 4.5.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 1, 0, 1, 0), 4.5);
    EXPECT_DOUBLE_EQ(d->FootingSendan(2, 1, 1).S, 4.5);
    // Landward upper: uniform 12 on 1.5 m: 12·2.25/2 = 13.5, 12·1.5 = 18.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 2, 0, 1, 0), 13.5);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 2, 1).S, 18.0);
    // Landward lower: no load.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 2, 0, 1, 0), 0.0);

    // Header of state 1 with the wall-face section: only Mﾌ1.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "$0  Mﾌ1.pfm");
    EXPECT_EQ(lines[1], "$0  2行.pfm");
    EXPECT_EQ(lines[2], "01    海側フーチング");
    EXPECT_EQ(lines[3], "$0  1行.pfm");
    EXPECT_EQ(lines[4], "00     上側");
    const int m = findLine(lines, "$0  Mﾌ2.pfm");
    ASSERT_NE(m, -1);
    EXPECT_EQ(lines[m + 1], "44     1.50");
    EXPECT_EQ(lines[m + 2], "01     10.00");
    EXPECT_EQ(lines[m + 3], "03     20.00");
    EXPECT_EQ(lines[m + 4], "05     15.00");
    EXPECT_EQ(lines[m + 8], "11     22.50");
    EXPECT_NE(findLine(lines, "01    陸側フーチング"), -1);
    EXPECT_NE(findLine(lines, "01     下側"), -1);
    EXPECT_EQ(findLine(lines, "$0  Mﾌ6.pfm"), -1);  // one state only
}

TEST_F(FootingMoments, CheckSectionAtHalfTheRootHeight) {
    d->FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    d->FootingData(0).Haba(1) = 0;  // seaward footing only
    seaward(downA, 12, 20);
    auto lines = run();
    // v = 1.5 - 1.0/2 = 1.0; p_s = 12 + 8·1.0/1.5 = 17.333 -> 17.33;
    // Vd = (12 + 17.33)·1.0/2 = 14.665 -> 14.67 (half up);
    // M = (24 + 20)·2.25/6 = 16.5; S = 32·1.5/2 = 24.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 0, 1, 0), 16.5);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).S, 24.0);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vd, 14.67);
    EXPECT_EQ(lines[0], "$0  Mﾌ1.pfm");
    EXPECT_EQ(lines[1], "$0  Mﾌ5.pfm");
    const int m = findLine(lines, "$0  Mﾌ2.pfm");
    ASSERT_NE(m, -1);
    // The root height v takes half of off the width.
    EXPECT_EQ(lines[m + 1], "46    1.000");
    EXPECT_EQ(lines[m + 6], "45     1.00");
    EXPECT_EQ(lines[m + 8], "09     17.33");
}

TEST_F(FootingMoments, ReducedLoadsAreCappedAtTheWholeLoad) {
    d->FootingSendanDanmen = SendanDanmenKbn::Shihousho;
    d->FootingData(0).Haba(1) = 0;
    seaward(downA, 12, 20);
    struct Case {
        double depthCm;
        const char* tipReduced;
        const char* secReduced;
        double Vd;
    } cases[] = {
        // d = 0.9 m: tip factor 1.5/2.7 -> 12·0.5556 = 6.67; section factor
        // 0.5/2.7 -> 17.33·0.18519 = 3.209 -> 3.21; Vd = (6.67 + 3.21)/2 = 4.94.
        {90, "07      6.67", "08      3.21", 4.94},
        // d = 0.3 m: tip at 5d (1.5/0.9 = 1.67 > 1): the tip load acts whole,
        // 12.00, not the "reduced" 20.00; section 0.5/0.9 -> 17.33·0.5556 = 9.63;
        // Vd = (12 + 9.63)·1.0/2 = 10.815 -> 10.82.
        {30, "07     12.00", "08      9.63", 10.82},
    };
    for (const auto& c : cases) {
        d->HaikinYuukouAtsu(3, 1, 0, 0) = c.depthCm;  // upper bars
        d->HaikinYuukouAtsu(4, 1, 0, 0) = c.depthCm;  // lower bars
        auto lines = run();
        const int r = findLine(lines, "$0  Mﾌ4.pfm");
        ASSERT_NE(r, -1);
        EXPECT_EQ(lines[r - 1], "00       せん断力計算に用いる設計荷重");
        EXPECT_EQ(lines[r + 4], c.tipReduced);
        EXPECT_EQ(lines[r + 8], c.secReduced);
        EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vd, c.Vd) << c.depthCm;
        // The moment and the wall-face shear take the loads unreduced.
        EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 0, 1, 0), 16.5);
        EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).S, 24.0);
        EXPECT_EQ(lines[2], "$0  Mﾌ3.pfm");
    }
}

TEST_F(FootingMoments, TwoGoverningStatesEnvelopeEachValue) {
    d->FootingData(0).Haba(1) = 0;
    // Part 1: tip 10, root 20 -> M 15.00, S 22.50. Part 2: uniform 14 ->
    // M = 14·2.25/2 = 15.75, S = 14·1.5 = 21.00. The design moment and the
    // shear at the check section (here the wall face) are each the larger
    // value: M of part 2, S' of part 1. The shear at the wall face, the divisor
    // of the deep-beam shear span, stays part 2's: a = 15.75/21.00 = 0.75 m,
    // the second state's own span; with part 1's shear it would be
    // 15.75/22.50 = 0.70 m, a span of no state, and a larger capacity.
    seaward(downA, 10, 20);
    seaward(downB, 14, 14);
    auto lines = run();
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 0, 1, 0), 15.75);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).S, 21.0);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 0, 1, 0) / d->FootingSendan(1, 1, 1).S, 0.75);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vd, 22.5);
    EXPECT_NE(findLine(lines, "00     上側(その１)"), -1);
    EXPECT_NE(findLine(lines, "01     上側(その２)"), -1);
    const int a = findLine(lines, "$0  Mﾌ6.pfm");
    ASSERT_NE(a, -1);
    EXPECT_EQ(lines[a + 1], "00     15.75");
    EXPECT_EQ(lines[a + 2], "01     22.50");
}

TEST_F(FootingMoments, NegligibleSecondStateIsNoSecondPart) {
    d->FootingData(0).Haba(0) = 0;  // landward footing only
    landward(upA, 10, 20);
    landward(upB, 0.00004, 0.00005);  // 0.00009 <= 0.0001
    auto lines = run();
    EXPECT_NE(findLine(lines, "01    陸側フーチング"), -1);
    EXPECT_EQ(findLine(lines, "01    海側フーチング"), -1);
    EXPECT_NE(findLine(lines, "01     下側"), -1);
    EXPECT_EQ(findLine(lines, "01     下側(その２)"), -1);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 2, 0, 1, 0), 15.0);
}

TEST_F(FootingMoments, LimitStateQuayWallOpensWithTheStateLine) {
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->Kouzou = KouzouKbn::Keisengan;
    auto lines = run(1);
    EXPECT_EQ(lines[1], "$0  2行.pfm");
    EXPECT_EQ(lines[2], "01    永続状態");
    EXPECT_EQ(lines[3], "$0  2行.pfm");
    EXPECT_EQ(lines[4], "01    海側フーチング");
}

// A footing section that holds two states in one part of the limit-state
// report names each state before its first footing block, whichever footing
// comes first: a quay wall's persistent and earthquake states (K 1 and 3)
// and, under H19, the crack-width and compression-stress states (K 2 and 4)
// of both structures. A footing on one side only would otherwise print two
// blocks under one and the same title, the earthquake one unrecognisable.
TEST_F(FootingMoments, EachStateOfATwoStateSectionIsNamed) {
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->Kijun2007Sw = KijunKbn::H19;
    d->JishinjiName = "L1地震動";
    struct Case {
        int kouzou;
        double seaward, landward;  // widths
        int K;
        const char* tpl;    // template line of the state line
        const char* state;  // the state line
        const char* first;  // title of the first footing block
    } cases[] = {
        {KouzouKbn::Keisengan, 0.0, 1.5, JoutaiKbn::Syuukyoku, "$0  2行.pfm", "01    永続状態",
         "01    陸側フーチング"},
        {KouzouKbn::Keisengan, 0.0, 1.5, JoutaiKbn::Jishin, "$1  2行.pfm", "01    L1地震動",
         "01    陸側フーチング"},
        {KouzouKbn::Keisengan, 1.5, 0.0, JoutaiKbn::Siyou, "$0  2行.pfm",
         "01    使用時－ひび割れ、せん断", "01    海側フーチング"},
        {KouzouKbn::Keisengan, 1.5, 0.0, JoutaiKbn::SiyouAsshuku, "$1  2行.pfm",
         "01    使用時－圧縮応力", "01    海側フーチング"},
        {KouzouKbn::Bouhatei, 1.5, 1.5, JoutaiKbn::Siyou, "$0  2行.pfm",
         "01    使用時－ひび割れ、せん断", "01    海側フーチング"},
        {KouzouKbn::Bouhatei, 0.0, 1.5, JoutaiKbn::SiyouAsshuku, "$1  2行.pfm",
         "01    使用時－圧縮応力", "01    陸側フーチング"},
    };
    for (const auto& c : cases) {
        d->Kouzou = c.kouzou;
        d->FootingData(0).Haba(0) = c.seaward;
        d->FootingData(0).Haba(1) = c.landward;
        const auto lines = run(c.K);
        const int title = findLine(lines, c.first);
        ASSERT_NE(title, -1) << c.state;
        ASSERT_GE(title, 3);
        EXPECT_EQ(lines[title - 3], c.tpl) << c.state;
        EXPECT_EQ(lines[title - 2], c.state);
        EXPECT_EQ(lines[title - 1], "$0  2行.pfm") << c.state;
        // One state line per section.
        EXPECT_EQ(findLine(lines, c.state, static_cast<std::size_t>(title)), -1) << c.state;
    }
}

// A breakwater's ultimate footing section holds one state: no state line.
TEST_F(FootingMoments, OneStateSectionHasNoStateLine) {
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->Kijun2007Sw = KijunKbn::H19;
    d->Kouzou = KouzouKbn::Bouhatei;
    d->FootingData(0).Haba(0) = 0.0;
    const auto lines = run(JoutaiKbn::Syuukyoku);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "$0  2行.pfm");
    EXPECT_EQ(lines[2], "01    陸側フーチング");
}

TEST_F(FootingMoments, CheckSectionBeyondTheTipCarriesNoShear) {
    // A footing 0.5 m wide with a root height of 1.2 m: the section at h/2 =
    // 0.6 m from the wall face lies beyond the tip. The whole load reaches the
    // wall within h/2, so the check section carries nothing: v = 0, Vd = 0
    // (not the negative (10 + 8)·(-0.1)/2 = -0.9 of a section 0.1 m outside
    // the footing). Moment and wall-face shear are unchanged:
    // M = (2·10 + 20)·0.25/6 = 1.6667 -> 1.67; S = (10 + 20)·0.5/2 = 7.5.
    d->FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    d->FootingData(0).Haba(1) = 0;
    d->FootingData(0).Haba(0) = 0.5;
    d->FootingData(0).NekoneTaka(0) = 1.2;
    seaward(downA, 10, 20);
    auto lines = run();
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 0, 1, 0), 1.67);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).S, 7.5);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vd, 0.0);
    const int m = findLine(lines, "$0  Mﾌ2.pfm");
    ASSERT_NE(m, -1);
    EXPECT_EQ(lines[m + 1], "46    1.200");
    EXPECT_EQ(lines[m + 6], "45     0.00");
    EXPECT_EQ(lines[m + 9], "11      0.00");
}

// The lengths of the footing rows print as the values the loads, the moment
// and the shear were worked out with. A footing 1.505 m wide with a root
// height of 1.005 m (both to 0.001 m, as entered): h/2 = 0.5025 m and the
// check section v = 1.505 - 0.5025 = 1.0025 m from the tip. Printed as 1.51,
// 1.00 and 0.503 the rows gave M = 44·1.51²/6 = 16.72 and Vd = 9.92·1.00/2
// = 4.96 beside the 16.61 and 4.97 worked out. By hand, d = 0.9 m:
//   p_s   = 12 + 8·1.0025/1.505 = 17.3289 -> 17.33
//   M     = (2·12 + 20)·1.505²/6 = 44·2.265025/6 = 16.6102 -> 16.61
//   p_tip' = 12·1.505/2.7 = 6.6889 -> 6.69
//   p_s'  = 17.33·0.5025/2.7 = 3.2253 -> 3.23
//   Vd    = (6.69 + 3.23)·1.0025/2 = 4.9724 -> 4.97
// A length of one or two decimals prints with two as before (1.5, 1.00).
TEST_F(FootingMoments, LengthsPrintAsTheValuesTheRowsWereWorkedOutWith) {
    d->FootingSendanDanmen = SendanDanmenKbn::Shihousho;
    d->FootingData(0).Haba(1) = 0;
    d->FootingData(0).Haba(0) = 1.505;
    d->FootingData(0).NekoneTaka(0) = 1.005;
    d->HaikinYuukouAtsu(3, 1, 0, 0) = 90.0;
    d->HaikinYuukouAtsu(4, 1, 0, 0) = 90.0;
    seaward(downA, 12, 20);
    auto lines = run();
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 0, 1, 0), 16.61);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vd, 4.97);
    const int r = findLine(lines, "$0  Mﾌ4.pfm");
    ASSERT_NE(r, -1);
    EXPECT_EQ(lines[r + 2], "03    1.505");
    EXPECT_EQ(lines[r + 4], "07      6.69");
    EXPECT_EQ(lines[r + 6], "04   0.5025");
    EXPECT_EQ(lines[r + 8], "08      3.23");
    const int m = findLine(lines, "$0  Mﾌ2.pfm");
    ASSERT_NE(m, -1);
    EXPECT_EQ(lines[m + 1], "46    1.005");
    EXPECT_EQ(lines[m + 2], "44    1.505");
    EXPECT_EQ(lines[m + 5], "05     16.61");
    EXPECT_EQ(lines[m + 6], "45   1.0025");
    EXPECT_EQ(lines[m + 9], "11      4.97");
}

}  // namespace
}  // namespace zuv::moments
