#include "loads/slab_combinations.h"

#include <gtest/gtest.h>

#include "loads/slab_load_points.h"
#include "loads/span_design_load.h"
#include "platform/runtime_error.h"
#include "slab_fixture.h"

using namespace zuv::data::codes;

using namespace zuv::loads;
using zuv::data::TeibanKajuuRec;

namespace {

// Two rooms between wall centres 2, 5 and 9 on a slab 11 long, no footings.
// Unit weights 24 (concrete), 22 (lid), 18 (fill), 10 (sea water); slab 0.5,
// fill 2.0, lid 0.3 and a room surcharge of 10: the slab load is
// -(22*0.3 + 18*2.0 + 24*0.5 + 10) = -64.6 kN/m2.
std::unique_ptr<zuv::data::DesignData> slab() {
    auto d = zuv::test::slabModel();
    zuv::test::layOutSlab(*d, {0, 2, 5, 9, 11});
    auto& g = d->KihonJouken.TaniJuuryou;
    g(1) = 24;
    g(2) = 22;
    g(3) = 18;
    g(5) = 10;
    d->Sunpou(SunpouIchi::Teiban) = 0.5;
    d->Sunpou(SunpouIchi::Chuuzume) = 2.0;
    d->Sunpou(SunpouIchi::Futa) = 0.3;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::HWL) = 10;
    d->Hyoukou(HyoukouIchi::Katan) = -10;
    d->TotsuShoriTeiban = TotsuShoriKbn::Touhen;
    d->TotsuShoriFooting = TotsuShoriKbn::Touhen;
    return d;
}

// A quay wall under the allowable-stress method: every factor is 1.
// Water to R.W.L +1.0: F = 10 * 11 = 110. Slab surcharges 5 and 8
// (ordinary), 3 and 4 (earthquake). Reaction 1: 150 at the seaward edge to
// 50 at 6.0 m; reaction 2: 200 at the landward end to 20 at 4.0 m from it.
std::unique_ptr<zuv::data::DesignData> quayWall() {
    auto d = slab();
    d->Kouzou = KouzouKbn::Keisengan;
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->Hyoukou(HyoukouIchi::RWL) = 1.0;
    d->JousaiTeibanJoji(0) = 5;
    d->JousaiTeibanJoji(1) = 8;
    d->JousaiTeibanJishin(0) = 3;
    d->JousaiTeibanJishin(1) = 4;
    d->HanryokuData(1, 0) = {150, 50, 6.0, 2};
    d->HanryokuData(2, 0) = {200, 20, 4.0, 1};
    return d;
}

}  // namespace

TEST(QuayWallSlabLoads, WithUnitFactorsEachCombinationIsTheSumOfItsComponents) {
    auto d = quayWall();
    Set_TeibanKajuu(*d, 0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::TeibanJijuu), -64.6);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::TeibanSeisui), 110);
    const auto& D = d->TeibanJijuuSekisai;
    const auto& F = d->TeibanSeisuiatsu;
    const auto& Q = d->TeibanJousaiJoji;
    const auto& Qe = d->TeibanJousaiJishin;
    const auto& W1 = d->TeibanEizokuKajuu;
    const auto& W2 = d->TeibanHanryokuHendou;
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 1; ++j) {
            const double w1 = D.Ten(i).Chi(j) + F.Ten(i).Chi(j) + Q.Ten(i).Chi(j) +
                              d->TeibanHanryokuSeion.Ten(i).Chi(j);
            const double w2 = D.Ten(i).Chi(j) + F.Ten(i).Chi(j) + Qe.Ten(i).Chi(j) +
                              d->TeibanEikyuuKajuu.Ten(i).Chi(j);
            EXPECT_NEAR(W1.Ten(i).Chi(j), w1, 1e-9) << i << j;
            EXPECT_NEAR(W2.Ten(i).Chi(j), w2, 1e-9) << i << j;
            EXPECT_DOUBLE_EQ(d->TeibanHanryokuHarou.Ten(i).Chi(j), W1.Ten(i).Chi(j));
        }
    // By hand: x = 0: -64.6 + 110 - 5 + 150 = 190.4; x = 2: reaction
    // 50 + 4*100/6 = 116.67, so 157.07; the break point at 6.0 in room 2:
    // -64.6 + 110 - 8 + 50 = 87.4.
    EXPECT_NEAR(W1.Ten(0).Chi(0), 190.4, 1e-9);
    EXPECT_NEAR(W1.Ten(1).Chi(0), 157.07, 1e-9);
    EXPECT_EQ(W1.TenSuu, 2);
    EXPECT_DOUBLE_EQ(W1.Ten(2).X(2), 6.0);
    EXPECT_NEAR(W1.Ten(2).Chi(2), 87.4, 1e-9);
    // Earthquake: x = 11: -64.6 + 110 - 4 + 200 = 241.4.
    EXPECT_NEAR(W2.Ten(3).Chi(1), 241.4, 1e-9);
}

TEST(QuayWallSlabLoads, ConvertedCombinationsAndTheEarthquakeReduction) {
    auto d = quayWall();
    Set_TeibanKajuu(*d, 0);
    // Room 2 of W2 (5..9): D + F + Qe = -64.6 + 110 - 4 = 41.4 up to the end
    // of reaction 2 at 7, which ends there with 20: 61.4 just past it, and
    // 41.4 + 110 = 151.4 at 9 (the reaction 20 + 2 * 180 / 4 = 110). The
    // method takes its three points 41.4, 61.4 at 7, 151.4 (a ramp from 41.4
    // to 61.4 where the load steps): A1 = (41.4 + 61.4) * 2 / 2 = 102.8, A2
    // = (61.4 + 151.4) * 2 / 2 = 212.8; keeping 151.4: w' = 2 * 315.6 / 4 -
    // 151.4 = 6.4. Divided by 1.5: 4.27 and 100.93. The real line divided
    // by 1.5 (27.6 to 7, 40.93 to 100.93 from 7 to 9): 55.2 + 141.86 =
    // 197.06 of load, 55.2 * 1 + 141.86 * 2 + 4 * (40.93 + 2 * 100.93) / 6 =
    // 500.78 about 5 and 197.06 * 4 - 500.78 = 287.46 about 9; the
    // method's (4.27, 100.93) has 210.4,
    // 16 * (4.27 + 201.86) / 6 = 549.68 and 16 * (8.54 + 100.93) / 6 =
    // 291.92: it carries them, and stands.
    const auto& G = d->TeibanGouseiKajuu;
    EXPECT_NEAR(G.Ten(2).Chi(0), 4.27, 1e-9);
    EXPECT_NEAR(G.Ten(2).Chi(1), 100.93, 1e-9);
    EXPECT_NEAR(G.Ten(3).Chi(1), 160.93, 1e-9);  // 241.4 / 1.5
    EXPECT_EQ(G.TenSuu, -10000);
    const auto gFaces = compareFaces(*d, G, 2, 0);
    ASSERT_EQ(gFaces.size(), 1u);
    EXPECT_NEAR(gFaces[0].real.area, 197.06, 0.01);
    EXPECT_NEAR(gFaces[0].real.aboutLeft, 500.78, 0.01);
    EXPECT_NEAR(gFaces[0].real.aboutRight, 287.46, 0.01);
    EXPECT_EQ(gFaces[0].source, FaceComparison::Source::Method);
    // The source keeps its broken line and its step.
    const auto& W2 = d->TeibanHanryokuHendou.Ten(2);
    EXPECT_DOUBLE_EQ(W2.X(2), 7.0);
    ASSERT_EQ(W2.Sen.size(), 4u);
    EXPECT_NEAR(W2.Sen[1].Chi, 41.4, 1e-9);
    EXPECT_NEAR(W2.Sen[2].Chi, 61.4, 1e-9);
    // The ordinary state, room 2: D + F + Q = -64.6 + 110 - 8 = 37.4 and
    // reaction 1, 150 at 0 falling to 50 at 6.0 where it ends: W1 = 37.4 +
    // 66.67 = 104.07 at 5, 87.4 just short of 6, 37.4 from 6 to 9. Its three
    // points 104.07, 87.4 at 6, 37.4 lie on one line: the method keeps
    // (104.07, 37.4), 282.94 of load, 16 * (104.07 + 74.8) / 6 = 477 about 5
    // and 16 * (208.14 + 37.4) / 6 = 654.77 about 9, over the step's 207.94,
    // 326.98 and 504.76 (about 5: (104.07 + 2 * 87.4) / 6 + 112.2 * 1 + 9 *
    // 112.2 / 6 = 46.48 + 112.2 + 168.3): it stands.
    const auto& Wd = d->TeibanDeltaR;
    EXPECT_NEAR(Wd.Ten(2).Chi(0), 104.07, 1e-9);
    EXPECT_NEAR(Wd.Ten(2).Chi(1), 37.4, 1e-9);
    const auto wFaces = compareFaces(*d, Wd, 2, 0);
    ASSERT_EQ(wFaces.size(), 1u);
    EXPECT_NEAR(wFaces[0].real.aboutLeft, 326.98, 0.01);
    EXPECT_NEAR(wFaces[0].real.aboutRight, 504.76, 0.01);
    EXPECT_EQ(wFaces[0].source, FaceComparison::Source::Method);
    // The level-2 records stay template copies in this method.
    EXPECT_EQ(d->TeibanHanryokuJishin, d->TeibanKajuuHina);
    EXPECT_EQ(d->TeibanSekkeiJishin, d->TeibanKajuuHina);
    // Extremes: the largest W1 value is 190.4 at the seaward edge.
    EXPECT_NEAR(d->TeibanEizokuKajuu.MaxChi, 190.4, 1e-9);
}

TEST(QuayWallSlabLoads, LimitStateFactorsAndAdditionalWeight) {
    auto d = quayWall();
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    auto& K = d->AnzenKeisuuK;
    K.JojiTeiban_Jijuu = 1.1;
    K.JojiTeiban_Seisuiatsu = 1.0;
    K.JojiTeiban_Jousai = 1.2;
    K.JojiTeiban_TeibanHanryoku = 1.0;
    K.JojiTeiban_JijuuS = K.JojiTeiban_SeisuiatsuS = K.JojiTeiban_JousaiS = 1.0;
    K.JojiTeiban_TeibanHanryokuS = 1.0;
    // Two entries for room 2: the later one (5.0) counts.
    d->TsuikaJijuuShitsu(0) = 2;
    d->TsuikaJijuu(0) = 3.0;
    d->TsuikaJijuuShitsu(1) = 2;
    d->TsuikaJijuu(1) = 5.0;
    Set_TeibanKajuu(*d, 0);
    EXPECT_DOUBLE_EQ(d->TeibanJijuuSekisai.Ten(2).Chi(0), -69.6);
    EXPECT_DOUBLE_EQ(d->TeibanJijuuSekisai.Ten(1).Chi(0), -64.6);
    // x = 0: 110 * 1.0 - 64.6 * 1.1 - 5 * 1.2 + 150 * 1.0 = 182.94.
    EXPECT_NEAR(d->TeibanEizokuKajuu.Ten(0).Chi(0), 182.94, 1e-9);
    EXPECT_NEAR(d->TeibanHanryokuHarou.Ten(0).Chi(0), 190.4, 1e-9);
}

namespace {

// A breakwater at H.W.L +1.0 (F = 110), the calm reaction 60 over the whole
// slab, the uplift over the whole slab.
std::unique_ptr<zuv::data::DesignData> breakwater() {
    auto d = slab();
    d->Kouzou = KouzouKbn::Bouhatei;
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->YouatsuHani = YouatsuHaniKbn::Zentai;
    zuv::test::layOutSlab(*d, {0, 2, 5, 9, 11});
    d->Hyoukou(HyoukouIchi::HWL) = 1.0;
    d->HanryokuData(17, 0) = {60, 60, 11, 2};
    auto& B = d->AnzenKeisuuB;
    for (double* f : {&B.NamiTeiban_Jijuu, &B.NamiTeiban_JijuuD, &B.NamiTeiban_JijuuS,
                      &B.NamiTeiban_HanryokuHendou, &B.NamiTeiban_HanryokuHendouD,
                      &B.NamiTeiban_HanryokuHendouS, &B.NamiTeiban_Youatsu, &B.NamiTeiban_YouatsuD,
                      &B.NamiTeiban_YouatsuS, &B.NamiTeiban_TeibanHanryoku})
        *f = 1.0;
    return d;
}

// The wave factors of the bottom slab in the breakwater table: self-weight,
// reaction change and uplift, each ordinary and "D", and the calm
// reaction's γR.
struct WaveFactors {
    double jijuu, jijuuD, hendou, hendouD, youatsu, youatsuD, gammaR;
};
void setWaveFactors(zuv::data::DesignData& d, const WaveFactors& f) {
    auto& B = d.AnzenKeisuuB;
    B.NamiTeiban_Jijuu = f.jijuu;
    B.NamiTeiban_JijuuD = f.jijuuD;
    B.NamiTeiban_HanryokuHendou = f.hendou;
    B.NamiTeiban_HanryokuHendouD = f.hendouD;
    B.NamiTeiban_Youatsu = f.youatsu;
    B.NamiTeiban_YouatsuD = f.youatsuD;
    B.NamiTeiban_TeibanHanryoku = f.gammaR;
}

// The factors change the size of each term, not the direction of the load:
// W acts the way W' acts at every value of a segment whose reaction change
// was not split into shapes of both signs (there each shape is factored on
// its own, and the ordering of the ends decides), whose design load is not
// the conversion of its factored broken line (the span where the calm
// reaction ends, which W' names by its break point) and which was not
// compared with its real loads (a span where a reaction ends, or one the
// method fell short in: each face there stands against the real line, which
// the tests check by hand).
void expectDesignLoadActsAsTheCombination(const zuv::data::DesignData& d) {
    const auto& Wd = d.TeibanGouseiKajuu;
    const auto& W = d.TeibanSekkeiKajuuW;
    for (int j = 0; j <= 9; ++j) {
        if (j == W.TotsuIdx || j == Wd.TenSuu || W.Ten(j).Hikaku.Ari) continue;
        for (int k = 0; k <= 1; ++k) {
            const double wd = Wd.Ten(j).Chi(k), w = W.Ten(j).Chi(k);
            if (std::fabs(wd) <= 0.0001) continue;
            EXPECT_GE(w * wd, 0.0)
                << "segment " << j << " end " << k << ": W' " << wd << ", W " << w;
        }
    }
}

}  // namespace

TEST(BreakwaterSlabLoads, WithUnitFactorsTheDesignLoadIsTheSumOfItsComponents) {
    auto d = breakwater();
    // Wave crest at H.W.L: 100 at the seaward edge to 20 at the landward end;
    // uplift 30 at the seaward end to 0.
    d->HanryokuData(1, 0) = {100, 20, 11, 2};
    d->Youatsu(1, 0) = 30;
    d->Youatsu2(1, 0) = 0;
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& P = d->TeibanEizokuKajuu;
    const auto& dR = d->TeibanDeltaR;
    const auto& U = d->TeibanYouatsu;
    const auto& W = d->TeibanSekkeiKajuuW;
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 1; ++j) {
            EXPECT_NEAR(W.Ten(i).Chi(j), P.Ten(i).Chi(j) + dR.Ten(i).Chi(j) + U.Ten(i).Chi(j),
                        1e-9);
            EXPECT_EQ(W.Ten(i).Mei1(j), "1.0D\\D0+1.0ΔR+1.0U");
        }
    // By hand: D0 = -64.6 + 110 + 60 = 105.4. x = 0: ΔR = 40, U = 30, W =
    // 175.4. x = 9: R' = 20 + 2*80/11 = 34.55, ΔR = -25.45, U = 30*2/11 =
    // 5.45, W = 85.4.
    EXPECT_NEAR(P.Ten(1).Chi(0), 105.4, 1e-9);
    EXPECT_NEAR(W.Ten(0).Chi(0), 175.4, 1e-9);
    EXPECT_NEAR(W.Ten(2).Chi(1), 85.4, 1e-9);
}

TEST(BreakwaterSlabLoads, ReactionChangeLimitedByTheCalmReaction) {
    auto d = breakwater();
    // No water under the slab (level at the caisson bottom): D0 = -64.6 + 60
    // = -4.6. Wave trough at H.W.L with a reaction of 10: ΔR = -50, W' =
    // -54.6: both downward. γR |R| = 0.8 * 60 = 48 < 1.0 * 50, so the term
    // becomes -0.8 |R|: W = -48 + 1.1 * -4.6 = -53.06.
    d->Hyoukou(HyoukouIchi::HWL) = -10;
    d->HanryokuData(5, 0) = {10, 10, 11, 2};
    d->AnzenKeisuuB.NamiTeiban_TeibanHanryoku = 0.8;
    d->AnzenKeisuuB.NamiTeiban_JijuuD = 1.1;
    Cal_TeibanKajuu(*d, 5, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_NEAR(d->TeibanGouseiKajuu.Ten(1).Chi(0), -54.6, 1e-9);
    EXPECT_NEAR(W.Ten(1).Chi(0), -53.06, 1e-9);
    EXPECT_EQ(W.Ten(1).Mei1(0), "1.1D\\D0-0.8|R|+1.0U");
}

// Every cell of the breakwater factor table, with factors that tell the
// cells apart: self-weight 1.11 / 0.91 (D) / 1.01 (S), reaction change
// 1.12 / 0.92 / 1.02, uplift 1.13 / 0.93 / 1.03. Every component is uniform
// over the slab (calm reaction 60 and the case's reaction r' over the whole
// length, uplift u at both ends of its range), so each value of W is one
// sum W = γΔR ΔR + γD P + γU U with ΔR = r' - 60 and P = -64.6 + F + 60:
// F = 110 (H.W.L +1.0) gives P = 105.4, F = 0 (H.W.L at the bottom) P = -4.6.
TEST(BreakwaterSlabLoads, FactorsFollowTheCaseAndTheSignsOfTheReactionChangeAndOfW) {
    struct Case {
        int loadCase;
        double level, reaction, uplift, gammaR;
        double W;          // by hand
        const char* text;  // formula text of the value, the factors as held
    };
    const Case cases[] = {
        // ΔR = 20, W' = 105.4 + 20 + 10 >= 0: crest 1.12*20 + 1.11*105.4 +
        // 1.13*10 = 150.694; trough takes the uplift's D factor: 148.694.
        {1, 1.0, 80, 10, 1.0, 150.69, "1.11D\\D0+1.12ΔR+1.13U"},
        {5, 1.0, 80, 10, 1.0, 148.69, "1.11D\\D0+1.12ΔR+0.93U"},
        // ΔR = 2, W' = -4.6 + 2 + 1 < 0: crest 0.92*2 + 0.91*-4.6 + 0.93*1 =
        // -1.416; trough 0.92*2 + 0.91*-4.6 + 1.13*1 = -1.216.
        {1, -10.0, 62, 1, 1.0, -1.42, "0.91D\\D0+0.92ΔR+0.93U"},
        {5, -10.0, 62, 1, 1.0, -1.22, "0.91D\\D0+0.92ΔR+1.13U"},
        // ΔR = -10, W' = 105.4 - 10 + 10 >= 0: crest 0.92*-10 + 1.11*105.4 +
        // 1.13*10 = 119.094; trough with 0.93 on the uplift: 117.094.
        {1, 1.0, 50, 10, 1.0, 119.09, "1.11D\\D0+0.92ΔR+1.13U"},
        {5, 1.0, 50, 10, 1.0, 117.09, "1.11D\\D0+0.92ΔR+0.93U"},
        // ΔR = -10, W' = -4.6 - 10 + 1 < 0, γR |R| = 60 > 1.12 * 10: no limit;
        // crest 1.12*-10 + 0.91*-4.6 + 0.93*1 = -14.456; trough with 1.13 on
        // the uplift: -14.256.
        {1, -10.0, 50, 1, 1.0, -14.46, "0.91D\\D0+1.12ΔR+0.93U"},
        {5, -10.0, 50, 1, 1.0, -14.26, "0.91D\\D0+1.12ΔR+1.13U"},
        // The same with γR = 0.1: 0.1 * 60 = 6 < 11.2, so the term becomes
        // -0.1 * 60: crest -6 - 4.186 + 0.93 = -9.256.
        {1, -10.0, 50, 1, 0.1, -9.26, "0.91D\\D0-0.1|R|+0.93U"},
        // Serviceability: the S factors whatever the signs, never the limit:
        // 1.02*-10 + 1.01*-4.6 + 1.03*1 = -13.816.
        {9, -10.0, 50, 1, 0.1, -13.82, "1.01D\\D0+1.02ΔR+1.03U"},
        {13, -10.0, 50, 1, 0.1, -13.82, "1.01D\\D0+1.02ΔR+1.03U"},
        // Calm state at H.W.L: factors 1, no uplift, R' = R: W = P = 105.4.
        {17, 1.0, 60, 10, 1.0, 105.4, "1.0D\\D0+1.0ΔR+1.0U"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadCase);
        SCOPED_TRACE(c.W);
        auto d = breakwater();
        setWaveFactors(*d, {1.11, 0.91, 1.12, 0.92, 1.13, 0.93, c.gammaR});
        auto& B = d->AnzenKeisuuB;
        B.NamiTeiban_JijuuS = 1.01;
        B.NamiTeiban_HanryokuHendouS = 1.02;
        B.NamiTeiban_YouatsuS = 1.03;
        d->Hyoukou(HyoukouIchi::HWL) = c.level;
        d->HanryokuData(c.loadCase, 0) = {c.reaction, c.reaction, 11, 2};
        if (c.loadCase <= 16) {
            d->Youatsu(c.loadCase, 0) = c.uplift;
            d->Youatsu2(c.loadCase, 0) = c.uplift;
        }
        Cal_TeibanKajuu(*d, c.loadCase, 0);
        expectDesignLoadActsAsTheCombination(*d);
        const auto& W = d->TeibanSekkeiKajuuW;
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 1; ++j) {
                EXPECT_NEAR(W.Ten(i).Chi(j), c.W, 1e-9) << i << j;
                EXPECT_EQ(W.Ten(i).Mei1(j), c.text) << i << j;
            }
    }
}

// A case without a reaction in its direction combines no loads: its records
// are the templates. The work values its tables print (self-weight, water
// load, footing weights) are those of its own tide level, which do not
// depend on the reaction, never those of the case before.
TEST(BreakwaterSlabLoads, CaseWithoutReactionKeepsTemplatesAndTheWorkValuesOfItsOwnLevel) {
    auto d = breakwater();
    d->HanryokuData(1, 0) = {100, 20, 11, 2};
    Cal_TeibanKajuu(*d, 1, 0);
    // Case 1 at H.W.L +1.0: the self-weight -64.6 and the water load 110 of
    // the fixture.
    EXPECT_NEAR(d->KajuuWork(KajuuWorkIchi::TeibanJijuu), -64.6, 1e-9);
    EXPECT_NEAR(d->KajuuWork(KajuuWorkIchi::TeibanSeisui), 110.0, 1e-9);
    d->KajuuWork(KajuuWorkIchi::FootingJijuuUmiSaki) = 7;  // as a footing case leaves it
    // Case 2, no reaction input, at L.W.L -4.0 without a room surcharge:
    // water 10 x (-4.0 - (-10)) = 60, slab -(22 x 0.3 + 18 x 2.0 + 24 x 0.5)
    // = -54.6; no footing, so no footing weight.
    d->Hyoukou(HyoukouIchi::LWL) = -4.0;
    Cal_TeibanKajuu(*d, 2, 0);
    EXPECT_EQ(d->TeibanSekkeiKajuuW, d->TeibanKajuuHina);
    EXPECT_EQ(d->TeibanJijuuSekisai, d->TeibanKajuuHina);
    EXPECT_EQ(d->TeibanSeisuiatsu, d->TeibanKajuuHina);
    EXPECT_NEAR(d->KajuuWork(KajuuWorkIchi::TeibanJijuu), -54.6, 1e-9);
    EXPECT_NEAR(d->KajuuWork(KajuuWorkIchi::TeibanSeisui), 60.0, 1e-9);
    for (int slot : {KajuuWorkIchi::FootingJijuuUmiSaki, KajuuWorkIchi::FootingJijuuUmiNekone,
                     KajuuWorkIchi::FootingJijuuRikuNekone, KajuuWorkIchi::FootingJijuuRikuSaki})
        EXPECT_EQ(d->KajuuWork(slot), 0.0) << slot;
    // With a seaward footing 0.5 high at its tip and 1.0 at its root:
    // submerged concrete (24 - 10) x 0.5 = 7 and 14 (stored downward).
    zuv::test::layOutSlab(*d, {0, 2, 5, 9, 11}, 1.0, 0.0);
    d->FootingData(0).SakiTaka(0) = 0.5;
    d->FootingData(0).NekoneTaka(0) = 1.0;
    Cal_TeibanKajuu(*d, 2, 0);
    EXPECT_NEAR(d->KajuuWork(KajuuWorkIchi::FootingJijuuUmiSaki), -7.0, 1e-9);
    EXPECT_NEAR(d->KajuuWork(KajuuWorkIchi::FootingJijuuUmiNekone), -14.0, 1e-9);
    EXPECT_EQ(d->TeibanJijuuSekisai, d->TeibanKajuuHina);
}

TEST(BreakwaterSlabLoads, FatigueStatesWithoutFactors) {
    auto d = breakwater();
    auto& H = d->NamiHirou(0);
    H.SekisaiShitsu = 10;
    H.Choui = 1.0;
    H.Dai = H.Shou = 60;
    H.Haba = 11;
    H.Kbn = 2;
    // Calm: W = -64.6 + 110 + 60 everywhere, no uplift.
    Cal_TeibanKajuuH(*d, 0, 0);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_NEAR(d->TeibanSekkeiKajuuW.Ten(i).Chi(0), 105.4, 1e-9);
        EXPECT_DOUBLE_EQ(d->TeibanYouatsu.Ten(i).Chi(0), 0);
    }
    // Crest of rank 1: 100 to 20 over 6.0 m, uplift 30. The break point at 6
    // in room 2 takes the uplift there: 30 - 6/11*30 = 13.64, and W' there
    // = 13.64 + 20 - 64.6 + 110 = 79.04.
    H.Ti(1, 24) = 30;
    H.Ti(1, 25) = 100;
    H.Ti(1, 26) = 20;
    H.Ti(1, 27) = 6;
    H.Kbn1(1) = 2;
    d->Youatsu(1, 0) = 77;
    Cal_TeibanKajuuH(*d, 1, 0);
    EXPECT_DOUBLE_EQ(d->Youatsu(0, 0), 30);
    EXPECT_DOUBLE_EQ(d->Youatsu(1, 0), 77);  // the design cases are untouched
    EXPECT_NEAR(d->TeibanYouatsu.Ten(2).Chi(2), 13.64, 1e-9);
    EXPECT_NEAR(d->TeibanGouseiKajuu.Ten(2).Chi(2), 79.04, 1e-9);
    // x = 0: -64.6 + 110 + 100 + 30 = 175.4; W is W' converted.
    EXPECT_NEAR(d->TeibanSekkeiKajuuW.Ten(0).Chi(0), 175.4, 1e-9);
    EXPECT_EQ(d->TeibanSekkeiKajuuW.TenSuu, -10000);
    // The reaction ends at 6 with 20, W' steps there: room 2 is 16.36 +
    // 33.33 + 45.4 = 95.09 at 5, 79.04 short of 6, 59.04 past it, 5.45 +
    // 45.4 = 50.85 at 9. The method converts its three points 95.09, 79.04
    // at 6, 50.85 (a ramp beyond the step) keeping 95.09: A = r((95.09 +
    // 79.04) / 2) + r((79.04 + 50.85) x 3 / 2) = 87.07 + 194.84 = 281.91, the
    // other end 2 x 281.91 / 4 - 95.09 = 45.87. Against the real line, 87.07
    // + 164.84 = 251.9 of load, about 5 (95.09 + 2 x 79.04) / 6 + 164.835 +
    // 9 x (59.04 + 2 x 50.85) / 6 = 448.14 and about 9 251.9 x 4 - 448.14 =
    // 559.46, the method's (95.09, 45.87) has 16 x (95.09 + 91.74) / 6 =
    // 498.21 and 16 x (190.18 + 45.87) / 6 = 629.47: it carries the step,
    // and stands; the span keeps the real line for its derivation.
    const auto& W2 = d->TeibanSekkeiKajuuW.Ten(2);
    ASSERT_EQ(W2.Sen.size(), 4u);
    EXPECT_NEAR(W2.Sen[0].Chi, 95.09, 1e-9);
    EXPECT_NEAR(W2.Sen[1].Chi, 79.04, 1e-9);
    EXPECT_NEAR(W2.Sen[2].Chi, 59.04, 1e-9);
    EXPECT_NEAR(W2.Sen[3].Chi, 50.85, 1e-9);
    EXPECT_NEAR(W2.Chi(0), 95.09, 1e-9);
    EXPECT_NEAR(W2.Chi(1), 45.87, 1e-9);
    const auto faces = compareFaces(*d, d->TeibanSekkeiKajuuW, 2, 0);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_NEAR(faces[0].real.area, 251.9, 0.01);
    EXPECT_NEAR(faces[0].real.aboutLeft, 448.14, 0.01);
    EXPECT_NEAR(faces[0].real.aboutRight, 559.46, 0.01);
    EXPECT_EQ(faces[0].source, FaceComparison::Source::Method);
    EXPECT_EQ(d->TeibanJijuuSekisai.TenSuu, -10000);  // the room's own weight is uniform
}

TEST(BreakwaterSlabLoads, SpareCaseWithAReactionIsAnErrorNotAnEarlierWaterLoad) {
    // The spare level (cases 4, 8, 12, 16, 20) has no tide level, surcharge
    // or calm reaction. A reaction entered for it must not be combined with
    // the water load an earlier case left in the work slot.
    auto d = breakwater();
    d->KajuuWork(KajuuWorkIchi::TeibanSeisui) = 999;
    d->HanryokuData(4, 0) = {80, 80, 11, 2};
    try {
        Cal_TeibanKajuu(*d, 4, 0);
        FAIL() << "a spare case was combined";
    } catch (const zuv::RuntimeError& e) {
        EXPECT_EQ(e.kind(), zuv::ErrorKind::InvalidArgument);
        EXPECT_NE(std::string(e.what()).find("4"), std::string::npos) << e.what();
    }
    // Without a reaction the case is skipped as every other case is.
    d->HanryokuData(8, 0) = {0, 0, 0, 2};
    EXPECT_NO_THROW(Cal_TeibanKajuu(*d, 8, 0));
    EXPECT_EQ(d->TeibanSekkeiKajuuW, d->TeibanKajuuHina);
}

TEST(QuayWallSlabLoads, FootingsCarryTheirOwnWeightSurchargeAndReactionButNoWater) {
    // The slab of quayWall() with a seaward footing 1.5 wide (root at 1.5)
    // and a landward one 1.0 wide (root at 10.0). Submerged concrete
    // 24 - 10 = 14 kN/m3 over the footing heights: seaward tip 0.8 -> -11.2,
    // root 1.2 -> -16.8; landward root 1.0 -> -14.0, tip 0.6 -> -8.4.
    // Surcharges on the footings (positions seaward tip, seaward root,
    // landward root, landward tip): room-surcharge case 3, 4, 5, 6; ordinary
    // 7, 8, 9, 10; earthquake 9, 10, 11, 12.
    auto d = quayWall();
    zuv::test::layOutSlab(*d, {0, 2, 5, 9, 11}, 1.5, 1.0);
    auto& F = d->FootingData(0);
    F.SakiTaka(0) = 0.8;
    F.NekoneTaka(0) = 1.2;
    F.NekoneTaka(1) = 1.0;
    F.SakiTaka(1) = 0.6;
    for (int pos = 1; pos <= 4; ++pos) {
        d->FootingSekisai(pos, 1, 0) = 2 + pos;
        d->FootingSekisai(pos, 4, 0) = 6 + pos;
        d->FootingSekisai(pos, 5, 0) = 8 + pos;
    }
    Set_TeibanKajuu(*d, 0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::FootingJijuuUmiSaki), -11.2);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::FootingJijuuUmiNekone), -16.8);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::FootingJijuuRikuNekone), -14.0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::FootingJijuuRikuSaki), -8.4);
    const auto& D = d->TeibanJijuuSekisai;
    EXPECT_NEAR(D.Ten(0).Chi(0), -14.2, 1e-9);  // -11.2 - 3
    EXPECT_NEAR(D.Ten(0).Chi(1), -20.8, 1e-9);  // -16.8 - 4
    EXPECT_NEAR(D.Ten(3).Chi(0), -19.0, 1e-9);  // -14.0 - 5
    EXPECT_NEAR(D.Ten(3).Chi(1), -14.4, 1e-9);  // -8.4 - 6
    EXPECT_DOUBLE_EQ(D.Ten(1).Chi(0), -64.6);   // a room keeps the slab load
    // No water under a footing, R.W.L water under the rooms.
    EXPECT_DOUBLE_EQ(d->TeibanSeisuiatsu.Ten(0).Chi(0), 0);
    EXPECT_DOUBLE_EQ(d->TeibanSeisuiatsu.Ten(3).Chi(1), 0);
    EXPECT_DOUBLE_EQ(d->TeibanSeisuiatsu.Ten(2).Chi(0), 110);
    EXPECT_DOUBLE_EQ(d->TeibanJousaiJoji.Ten(0).Chi(1), -8);
    EXPECT_DOUBLE_EQ(d->TeibanJousaiJishin.Ten(3).Chi(0), -11);
    // Ordinary state: reaction 150 at 0 falling to 50 at 6.0, so 150 at the
    // footing tip and 50 + 4.5 * 100 / 6 = 125 at its root:
    // W1 = (-14.2 - 7 + 150, -20.8 - 8 + 125) = (128.8, 96.2). The landward
    // footing lies beyond the reaction: (-19 - 9, -14.4 - 10) = (-28, -24.4).
    const auto& W1 = d->TeibanEizokuKajuu;
    EXPECT_NEAR(W1.Ten(0).Chi(0), 128.8, 1e-9);
    EXPECT_NEAR(W1.Ten(0).Chi(1), 96.2, 1e-9);
    EXPECT_NEAR(W1.Ten(3).Chi(0), -28.0, 1e-9);
    EXPECT_NEAR(W1.Ten(3).Chi(1), -24.4, 1e-9);
    // Earthquake: reaction 200 at 11 falling to 20 at 7.0, so 155 at the
    // landward root (10.0) and 200 at the tip: W2 = (-19 - 11 + 155,
    // -14.4 - 12 + 200) = (125, 173.6), divided by 1.5 for the allowable
    // stresses: 83.33 and 115.73.
    EXPECT_NEAR(d->TeibanHanryokuHendou.Ten(3).Chi(0), 125.0, 1e-9);
    EXPECT_NEAR(d->TeibanHanryokuHendou.Ten(3).Chi(1), 173.6, 1e-9);
    EXPECT_NEAR(d->TeibanGouseiKajuu.Ten(3).Chi(0), 83.33, 1e-9);
    EXPECT_NEAR(d->TeibanGouseiKajuu.Ten(3).Chi(1), 115.73, 1e-9);
}

TEST(QuayWallSlabLoads, EarthquakeCombinationsTakeTheEarthquakeFactors) {
    // Limit-state method, factors told apart: earthquake self-weight 1.05,
    // water 0.95, surcharge 1.15, reaction 1.25; serviceability 0.5, 0.6,
    // 0.7, 0.8. Reaction 3 (level-2 earthquake): 300 at the seaward edge to
    // 100 at the landward end over the whole 11 m (no break point).
    auto d = quayWall();
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    auto& K = d->AnzenKeisuuK;
    K.JojiTeiban_Jijuu = K.JojiTeiban_Seisuiatsu = K.JojiTeiban_Jousai = 1.0;
    K.JojiTeiban_TeibanHanryoku = 1.0;
    K.JojiTeiban_JijuuS = 0.5;
    K.JojiTeiban_SeisuiatsuS = 0.6;
    K.JojiTeiban_JousaiS = 0.7;
    K.JojiTeiban_TeibanHanryokuS = 0.8;
    K.JishinTeiban_Jijuu = 1.05;
    K.JishinTeiban_Seisuiatsu = 0.95;
    K.JishinTeiban_Jousai = 1.15;
    K.JishinTeiban_JishinHanryoku = 1.25;
    d->HanryokuData(3, 0) = {300, 100, 11, 2};
    Set_TeibanKajuu(*d, 0);
    // x = 0, room-1 surcharges: W3 = 0.95 * 110 + 1.05 * -64.6 + 1.15 * -3
    // + 1.25 * 300 = 104.5 - 67.83 - 3.45 + 375 = 408.22.
    EXPECT_NEAR(d->TeibanGouseiJishin.Ten(0).Chi(0), 408.22, 1e-9);
    EXPECT_NEAR(d->TeibanSekkeiJishin.Ten(0).Chi(0), 408.22, 1e-9);
    EXPECT_DOUBLE_EQ(d->TeibanHanryokuJishin.Ten(0).Chi(0), 300);
    // x = 11, room-2 surcharge 4, reaction 2 at its largest 200:
    // W2 = 104.5 - 67.83 - 1.15 * 4 + 1.25 * 200 = 282.07 (no division by
    // 1.5 in this method).
    EXPECT_NEAR(d->TeibanHanryokuHendou.Ten(3).Chi(1), 282.07, 1e-9);
    EXPECT_NEAR(d->TeibanGouseiKajuu.Ten(3).Chi(1), 282.07, 1e-9);
    // Serviceability, x = 0: 0.5 * -64.6 + 0.6 * 110 + 0.7 * -5 + 0.8 * 150
    // = -32.3 + 66 - 3.5 + 120 = 150.2.
    EXPECT_NEAR(d->TeibanHanryokuHarou.Ten(0).Chi(0), 150.2, 1e-9);
}

TEST(BreakwaterSlabLoads, SplitReactionChangeIsFactoredShapeByShape) {
    // Calm reaction 60 over the whole slab, F = 110: P = 105.4 everywhere.
    // Wave crest at H.W.L: 150 at the seaward edge falling to 40 at 7.0, so
    // in room 2 (5..9) R' = 40 + 2 * 110 / 7 = 71.43 at 5, 40 at the break
    // point 7 and 0 at 9: ΔR = 11.43, -20, -60 changes sign in the left part
    // (not convex: 20 < 60). The trapezoid rule counts the left part as a
    // triangle from -20: A1 = 2 * -20 / 2 = -20, A2 = (-20 - 60) * 2 / 2 =
    // -80, w' = 2 * -100 / 4 + 60 = 10: the upward shape (11.43, 0) stays in
    // Chi, the other (10, -60) goes to Moto. No uplift.
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    auto& B = d->AnzenKeisuuB;
    B.NamiTeiban_Jijuu = 1.11;
    B.NamiTeiban_HanryokuHendou = 1.12;
    B.NamiTeiban_HanryokuHendouD = 0.92;
    B.NamiTeiban_Youatsu = 1.13;
    d->HanryokuData(1, 0) = {150, 40, 7.0, 2};
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);

    const auto& dRw = d->TeibanHanryokuHendou;  // before the conversion
    EXPECT_EQ(dRw.TenSuu, 2);
    EXPECT_DOUBLE_EQ(dRw.Ten(2).X(2), 7.0);
    EXPECT_NEAR(dRw.Ten(2).Chi(0), 11.43, 1e-9);
    EXPECT_NEAR(dRw.Ten(2).Chi(2), -20, 1e-9);
    const auto& dR = d->TeibanDeltaR;
    EXPECT_EQ(dR.TotsuIdx, 2);
    EXPECT_NEAR(dR.Ten(2).Chi(0), 11.43, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Chi(1), 0, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Moto(0), 10, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Moto(1), -60, 1e-9);

    // W' takes P with each shape; an end where the shape is 0 carries 0:
    // Chi (105.4 + 11.43, 0) = (116.83, 0), Moto (115.4, 45.4).
    const auto& Wd = d->TeibanGouseiKajuu;
    EXPECT_EQ(Wd.TotsuIdx, 2);
    EXPECT_NEAR(Wd.Ten(2).Chi(0), 116.83, 1e-9);
    EXPECT_DOUBLE_EQ(Wd.Ten(2).Chi(1), 0);
    EXPECT_NEAR(Wd.Ten(2).Moto(0), 115.4, 1e-9);
    EXPECT_NEAR(Wd.Ten(2).Moto(1), 45.4, 1e-9);

    // W, value by value (1.11 * 105.4 = 116.994):
    //   Chi(0):  ΔR 11.43 and W' up: 1.12 * 11.43 + 116.994 = 129.7956 -> 129.80;
    //   Moto(0): ΔR 10 and W' up: 11.2 + 116.994 = 128.194 -> 128.19;
    //   Chi(1):  W' = 0, skipped;
    //   Moto(1): ΔR -60 against W' up, the D factor: -55.2 + 116.994 = 61.794 -> 61.79.
    // Put in order (both ends upward): the larger stays in Chi, Moto 0. The
    // figure draws Mei1 beside Chi and Mei2 beside Moto, so each formula text
    // goes with its value and a value set to 0 keeps no text.
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_EQ(W.TotsuIdx, 2);
    EXPECT_NEAR(W.Ten(2).Chi(0), 129.80, 1e-9);
    EXPECT_NEAR(W.Ten(2).Chi(1), 61.79, 1e-9);
    EXPECT_DOUBLE_EQ(W.Ten(2).Moto(0), 0);
    EXPECT_DOUBLE_EQ(W.Ten(2).Moto(1), 0);
    EXPECT_EQ(W.Ten(2).Mei1(0), "1.11D\\D0+1.12ΔR+1.13U");  // the factors as held
    EXPECT_EQ(W.Ten(2).Mei1(1), "1.11D\\D0+0.92ΔR+1.13U");
    EXPECT_EQ(W.Ten(2).Mei2(0), "");
    EXPECT_EQ(W.Ten(2).Mei2(1), "");
    // Neighbours: room 1 at 2.0, R' = 40 + 5 * 110 / 7 = 118.57, ΔR = 58.57:
    // 1.12 * 58.57 + 116.994 = 182.5924 -> 182.59; the landward end ΔR = -60:
    // 61.79.
    EXPECT_NEAR(W.Ten(1).Chi(0), 182.59, 1e-9);
    EXPECT_NEAR(W.Ten(3).Chi(1), 61.79, 1e-9);
}

TEST(BreakwaterSlabLoads, SplitValuesOfOppositeSignsChangePlacesWithTheirTexts) {
    // Calm reaction 10 over the slab; H.W.L -2.54, so F = 10 * 7.46 = 74.6
    // and P = -64.6 + 74.6 + 10 = 20. Wave crest: 130 at the landward end
    // falling to 10 at 3.0 m from it (x = 8), so R' = 130 - 2 * 120 / 3 = 50
    // at 9 and 0 at 5: in room 2 ΔR = -10, 0 (at 8), 40. The load changes
    // sign in the left part, not convex (0 < 40); trapezoid with the left
    // part as a triangle from 0: A1 = 0, A2 = 40 * 1 / 2 = 20,
    // w' = 2 * 20 / 4 - 40 = -30: Chi (-30, 40), Moto (-10, 0).
    // W' = P + shape: Chi (-10, 60), Moto (10, 0 skipped).
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d->Hyoukou(HyoukouIchi::HWL) = -2.54;
    d->HanryokuData(17, 0) = {10, 10, 11, 2};
    d->HanryokuData(1, 0) = {130, 10, 3.0, 1};
    auto& B = d->AnzenKeisuuB;
    B.NamiTeiban_Jijuu = 1.11;
    B.NamiTeiban_JijuuD = 0.91;
    B.NamiTeiban_HanryokuHendou = 1.12;
    B.NamiTeiban_HanryokuHendouD = 0.92;
    B.NamiTeiban_Youatsu = 1.13;
    B.NamiTeiban_YouatsuD = 0.93;
    B.NamiTeiban_TeibanHanryoku = 5.0;  // 5 * 10 = 50 > 1.12 * 30: no |R| limit
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& dR = d->TeibanDeltaR;
    ASSERT_EQ(dR.TotsuIdx, 2);
    EXPECT_NEAR(dR.Ten(2).Chi(0), -30, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Chi(1), 40, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Moto(0), -10, 1e-9);
    const auto& Wd = d->TeibanGouseiKajuu;
    EXPECT_NEAR(Wd.Ten(2).Chi(0), -10, 1e-9);
    EXPECT_NEAR(Wd.Ten(2).Moto(0), 10, 1e-9);
    // W before the ordering, end 0: from Chi, ΔR -30 and W' -10 (both
    // down): 1.12 * -30 + 0.91 * 20 = -15.4, text 0.91D\D0+1.12ΔR+0.93U;
    // from Moto, ΔR -10 against W' 10: 0.92 * -10 + 1.11 * 20 = 13.0, text
    // 1.11D\D0+0.92ΔR+1.13U. The downward value stood in Chi: the two change
    // places, texts with them. End 1: 1.12 * 40 + 22.2 = 67.0 in Chi.
    const auto& s = d->TeibanSekkeiKajuuW.Ten(2);
    EXPECT_NEAR(s.Chi(0), 13.0, 1e-9);
    EXPECT_EQ(s.Mei1(0), "1.11D\\D0+0.92ΔR+1.13U");
    EXPECT_NEAR(s.Moto(0), -15.4, 1e-9);
    EXPECT_EQ(s.Mei2(0), "0.91D\\D0+1.12ΔR+0.93U");
    EXPECT_NEAR(s.Chi(1), 67.0, 1e-9);
    EXPECT_EQ(s.Mei1(1), "1.11D\\D0+1.12ΔR+1.13U");
    EXPECT_DOUBLE_EQ(s.Moto(1), 0);
    EXPECT_EQ(s.Mei2(1), "");
}

TEST(BreakwaterSlabLoads, ReactionEndingOnTheSeawardFootingBreaksTheFootingSpan) {
    // The breakwater slab with a seaward footing 1.0 wide (span 0 from 0 to
    // 1.0) of no weight: no water under it, so P = 60 there. Wave crest: 105
    // at the landward end falling to 0 at 10.5 m from it, R' = 10 (x - 0.5):
    // the reaction leaves the footing tip unloaded from 0 to 0.5 and is 5 at
    // the root. On the footing ΔR = -60 (x = 0), -60 (x = 0.5), -55 (x =
    // 1.0). Same sign, not convex; trapezoid of equal area keeping the larger
    // end: A1 = (-60 - 60) * 0.5 / 2 = -30, A2 = (-60 - 55) * 0.5 / 2 =
    // -28.75, A = -58.75, w' = 2 * -58.75 / 1.0 + 60 = -57.5. Without the
    // break point the footing would take the straight line from -60 to -55,
    // a reaction change of -57.5 on average instead of -58.75.
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    zuv::test::layOutSlab(*d, {0, 2, 5, 9, 11}, 1.0, 0.0);
    d->HanryokuData(1, 0) = {105, 0, 10.5, 1};
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);

    const auto& dRw = d->TeibanHanryokuHendou;
    EXPECT_EQ(dRw.TenSuu, 0);
    EXPECT_DOUBLE_EQ(dRw.Ten(0).X(2), 0.5);
    EXPECT_NEAR(dRw.Ten(0).Chi(0), -60, 1e-9);
    EXPECT_NEAR(dRw.Ten(0).Chi(2), -60, 1e-9);
    EXPECT_NEAR(dRw.Ten(0).Chi(1), -55, 1e-9);
    const auto& dR = d->TeibanDeltaR;
    EXPECT_NEAR(dR.Ten(0).Chi(0), -60, 1e-9);
    EXPECT_NEAR(dR.Ten(0).Chi(1), -57.5, 1e-9);
    EXPECT_EQ(dR.TenSuu, -10000);
    // W = P + ΔR with unit factors: 0 at the tip (W' = 0, not combined) and
    // 60 - 57.5 = 2.5 at the root. Room 1 from 2.0: R' = 15, ΔR = -45,
    // W = 105.4 - 45 = 60.4.
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_DOUBLE_EQ(W.Ten(0).Chi(0), 0);
    EXPECT_NEAR(W.Ten(0).Chi(1), 2.5, 1e-9);
    EXPECT_NEAR(W.Ten(1).Chi(0), 60.4, 1e-9);
}

// A calm reaction that ends in the room where the wave's reaction ends too:
// the calm reaction at the wave's break point lies on its own broken line,
// not on the chord between the room's ends. Calm: 140 at the seaward edge
// falling to 0 at 7.0, 40 at x = 5, 0 from 7 on. In room 2 (5..9) it is 20
// at 6 and 0 at 8, where the chord from 40 to 0 would give 30 and 10.
TEST(BreakwaterSlabLoads, ReactionChangeAtTheBreakTakesTheCalmReactionWhereItIs) {
    struct Case {
        double larger, width;  // of the wave's reaction, from the seaward edge
        double at5, atBreak;   // ΔR' at x = 5 and at the break (x = width)
    };
    const Case cases[] = {
        // R' = 120 (6 - x) / 6: 20 at 5, 0 at 6: ΔR' = 20 - 40, 0 - 20.
        {120, 6.0, -20, -20},
        // R' = 128 (8 - x) / 8: 48 at 5, 0 at 8: ΔR' = 48 - 40, 0 - 0.
        {128, 8.0, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto d = breakwater();
        d->HanryokuData(17, 0) = {140, 0, 7.0, 2};
        d->HanryokuData(1, 0) = {c.larger, 0, c.width, 2};
        Cal_TeibanKajuu(*d, 1, 0);
        expectDesignLoadActsAsTheCombination(*d);
        EXPECT_EQ(d->TeibanHanryokuSeion.TenSuu, 2);
        const auto& dRw = d->TeibanHanryokuHendou;
        EXPECT_EQ(dRw.TenSuu, 2);
        EXPECT_DOUBLE_EQ(dRw.Ten(2).X(2), c.width);
        EXPECT_NEAR(dRw.Ten(2).Chi(0), c.at5, 1e-9);
        EXPECT_NEAR(dRw.Ten(2).Chi(2), c.atBreak, 1e-9);
        EXPECT_NEAR(dRw.Ten(2).Chi(1), 0, 1e-9);
    }
}

// The calm state compares the calm reaction with itself: with the calm
// reaction of the test above, ending at 7.0 in room 2, the reaction change
// is 0 at its break point too, and the design load is the permanent load.
TEST(BreakwaterSlabLoads, CalmStateWithAReactionEndingInARoomHasNoReactionChange) {
    auto d = breakwater();
    d->HanryokuData(17, 0) = {140, 0, 7.0, 2};
    Cal_TeibanKajuu(*d, 17, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& dRw = d->TeibanHanryokuHendou;
    EXPECT_EQ(dRw.TenSuu, 2);
    EXPECT_DOUBLE_EQ(dRw.Ten(2).Chi(2), 0);
    const auto& P = d->TeibanEizokuKajuu;
    const auto& W = d->TeibanSekkeiKajuuW;
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 1; ++j) {
            EXPECT_DOUBLE_EQ(d->TeibanDeltaR.Ten(i).Chi(j), 0) << i << j;
            EXPECT_DOUBLE_EQ(W.Ten(i).Chi(j), P.Ten(i).Chi(j)) << i << j;
        }
}

// A calm reaction ending inside room 2 (140 at the seaward edge to 0 at
// 7.0: 40 at x = 5, 0 from 7 on) and a wave reaction of 60 over the whole
// base: the change R' - R in room 2 is 20 at 5, 60 at 7 and 60 at 9, broken
// where the calm reaction ends. The permanent load D0 = -64.6 + 110 + R is
// 85.4, 45.4 (at 7), 45.4; its conversion P, the calm state's, keeps the
// larger end: A = 130.8 + 90.8 = 221.6, 2 * 221.6 / 4 - 85.4 = 25.4, P =
// (85.4, 25.4). The combination takes the broken lines: W' = D0 + ΔR' =
// 105.4 at 5, 7 and 9, the wave's load D + F + R', and with unit factors
// and no uplift W is that line converted: (105.4, 105.4). A change without
// the break, (20, 60), would lose 40 kN/m of it; the two conversions added,
// P + (40, 60) = (125.4, 85.4), kept the area but put 20 kN/m2 more at the
// seaward end than any load there.
TEST(BreakwaterSlabLoads, ReactionChangeKeepsTheBreakOfTheCalmReaction) {
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d->HanryokuData(17, 0) = {140, 0, 7.0, 2};
    d->HanryokuData(1, 0) = {60, 60, 11, 2};
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& dRw = d->TeibanHanryokuHendou;
    EXPECT_EQ(dRw.TenSuu, 2);
    EXPECT_DOUBLE_EQ(dRw.Ten(2).X(2), 7.0);
    EXPECT_NEAR(dRw.Ten(2).Chi(0), 20, 1e-9);
    EXPECT_NEAR(dRw.Ten(2).Chi(2), 60, 1e-9);
    EXPECT_NEAR(dRw.Ten(2).Chi(1), 60, 1e-9);
    // ΔR keeps the broken line there: the combination converts once.
    const auto& dR = d->TeibanDeltaR;
    EXPECT_EQ(dR.TenSuu, 2);
    EXPECT_DOUBLE_EQ(dR.Ten(2).X(2), 7.0);
    EXPECT_NEAR(dR.Ten(2).Chi(0), 20, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Chi(1), 60, 1e-9);
    // P, the calm state's permanent load: D0 = -64.6 + 110 + R, 85.4 at 5,
    // 45.4 at 7 where the calm reaction ends (at 0) and at 9. The method's
    // trapezoid of equal area keeping 85.4: A = 130.8 + 90.8 = 221.6, 2 x
    // 221.6 / 4 - 85.4 = 25.4, (85.4, 25.4): 16 x (85.4 + 50.8) / 6 = 363.2
    // about 5 against the line's 4 x (85.4 + 90.8) / 6 + 90.8 x 3 = 389.87
    // (and 221.6 x 4 - 389.87 = 496.53 about 9). The least trapezoid:
    // 6 x 389.87 / 16 = 146.2 and 6 x 496.53 / 16 = 186.2, a = (2 x 186.2 -
    // 146.2) / 3 = 75.4, b = (2 x 146.2 - 186.2) / 3 = 35.4; the larger at
    // each end, (85.4, 35.4).
    EXPECT_NEAR(d->TeibanEizokuKajuu.Ten(2).Chi(0), 85.4, 1e-9);
    EXPECT_NEAR(d->TeibanEizokuKajuu.Ten(2).Chi(1), 35.4, 1e-9);
    EXPECT_EQ(d->TeibanEizokuKajuu.Ten(2).Mei1(1), "換算値");
    const auto& Wd = d->TeibanGouseiKajuu;
    EXPECT_EQ(Wd.TenSuu, 2);
    EXPECT_DOUBLE_EQ(Wd.Ten(2).X(2), 7.0);
    for (int k = 0; k <= 2; ++k) EXPECT_NEAR(Wd.Ten(2).Chi(k), 105.4, 1e-9) << k;
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_NEAR(W.Ten(2).Chi(0), 105.4, 1e-9);
    EXPECT_NEAR(W.Ten(2).Chi(1), 105.4, 1e-9);
    EXPECT_EQ(W.TenSuu, -10000);
    EXPECT_LT(W.Ten(2).X(2), 0);
}

// The two reactions ending in different rooms. Calm: 140 at the seaward edge
// to 0 at 7.0 (100 at x = 2, 40 at 5, 0 from 7 on), ending in room 2 (5..9).
// Wave: 100 at the seaward edge to 50 at 3.5, ending in room 1 (2..5); 0 in
// room 2. Room 2 then carries the wave's load D + F + R' = -64.6 + 110 + 0 =
// 45.4 over its whole width. Its change R' - R is -40 at 5, 0 at 7 and 0 at
// 9, kept as that broken line; D0 is 85.4, 45.4 and 45.4 there, so W' =
// D0 + ΔR' = 45.4 at 5, 7 and 9 and W, with unit factors, that line
// converted: (45.4, 45.4), the wave's load; the chord (-40, 0) gave (45.4,
// 25.4), 40 kN/m short. Room 1 keeps the wave's break and its conversion: at 2 ΔR' = 71.43 -
// 100 = -28.57, at 3.5 50 - 70 = -20, at 5 0 - 40 = -40: A = r((-20 - 28.57)
// x 1.5/2) + (-40 - 20) x 1.5/2 = -36.43 - 45 = -81.43, the larger end -40
// kept, 2 x -81.43/3 + 40 = -14.2867 -> -14.29.
TEST(BreakwaterSlabLoads, ReactionsEndingInDifferentRoomsBreakTheChangeInBoth) {
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d->HanryokuData(17, 0) = {140, 0, 7.0, 2};
    d->HanryokuData(1, 0) = {100, 50, 3.5, 2};
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& dRw = d->TeibanHanryokuHendou;
    EXPECT_EQ(dRw.TenSuu, 1);  // the record names the wave's break
    EXPECT_DOUBLE_EQ(dRw.Ten(1).X(2), 3.5);
    EXPECT_NEAR(dRw.Ten(1).Chi(2), -20, 1e-9);
    EXPECT_DOUBLE_EQ(dRw.Ten(2).X(2), 7.0);
    EXPECT_NEAR(dRw.Ten(2).Chi(0), -40, 1e-9);
    EXPECT_NEAR(dRw.Ten(2).Chi(2), 0, 1e-9);
    const auto& dR = d->TeibanDeltaR;
    EXPECT_NEAR(dR.Ten(1).Chi(0), -14.29, 1e-9);
    EXPECT_NEAR(dR.Ten(1).Chi(1), -40, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Chi(0), -40, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Chi(1), 0, 1e-9);
    EXPECT_DOUBLE_EQ(dR.Ten(2).X(2), 7.0);
    EXPECT_EQ(dR.TenSuu, 2);
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_NEAR(W.Ten(2).Chi(0), 45.4, 1e-9);
    EXPECT_NEAR(W.Ten(2).Chi(1), 45.4, 1e-9);
}

// A permanent load that changes sign within a room: the combination takes it
// on its broken line, and the design load of the room is that line factored
// and converted once. No water under the slab (H.W.L at the caisson bottom)
// and a calm reaction of 280 at the seaward edge to 0 at 7.0: in room 2
// (5..9) D0 = -64.6 + R is 15.4 at 5 (R = 80), -64.6 at 7 and at 9. Its
// conversion P, the calm state's, keeps the upward triangle (15.4, 0) and
// the downward trapezoid of equal area (-32.3, -64.6). A wave reaction of
// 100 over the whole base changes the reaction by 20 at 5, 100 at 7 and 9.
// Without uplift W' = D0 + ΔR' = 35.4 at 5, 7 and 9 (= D + R' = -64.6 +
// 100). W, ΔR' and W' upward (γD = 1.1, γΔR = 1.0): 20 + 1.1 x 15.4 =
// 36.94 at 5, 100 + 1.1 x -64.6 = 28.94 at 7 and 9. One sign, not convex
// (28.94 < 36.94), the trapezoid of equal area keeping the larger end 36.94:
// A = (36.94 + 28.94) x 2/2 + 28.94 x 2 = 65.88 + 57.88 = 123.76, the other
// end 2 x 123.76/4 - 36.94 = 24.94: W = (36.94, 24.94).
// The upward triangle of P alone gave W' = (75.4, 100), the downward
// permanent load lost; both shapes of P added to ΔR's own conversion (60,
// 100) gave W = (41.41, 28.94), area 140.7 for the 123.76 of the factored
// loads: the triangle of P counted over the whole room beside a trapezoid
// that holds its load already.
TEST(BreakwaterSlabLoads, PermanentLoadChangingSignInARoomIsFactoredOnItsBrokenLine) {
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d->Hyoukou(HyoukouIchi::HWL) = -10;
    d->HanryokuData(17, 0) = {280, 0, 7.0, 2};
    d->HanryokuData(1, 0) = {100, 100, 11, 2};
    d->AnzenKeisuuB.NamiTeiban_Jijuu = 1.1;
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    // P: D0 = -64.6 + R (no water), 15.4 at 5, -64.6 at 7 where the calm
    // reaction ends and at 9. The method (a left crossing, the trapezoid of
    // equal area keeping -64.6): A = -64.6 + -129.2 = -193.8, 2 x -193.8 /
    // 4 + 64.6 = -32.3: upward (15.4, 0), downward (-32.3, -64.6). The line
    // turns down at 5 + 2 x 15.4 / 80 = 5.385: downward 52.17 (a triangle
    // up to 64.6 at 7) + 129.2 = 181.37, about 5 52.17 x 1.462 + 129.2 x 3
    // = 463.87, about 9 181.37 x 4 - 463.87 = 261.6; the method's (32.3,
    // 64.6) has 16 x (32.3 + 129.2) / 6 = 430.67 about 5. The least
    // trapezoid: 6 x 463.87 / 16 = 173.95, 6 x 261.6 / 16 = 98.1, a = (2 x
    // 98.1 - 173.95) / 3 = 7.42, b = (2 x 173.95 - 98.1) / 3 = 83.27:
    // downward (-32.3, -83.27). The upward 15.4 to 0 over 0.385 m (2.96 of
    // load) is carried by the method's triangle.
    const auto& P = d->TeibanEizokuKajuu;
    ASSERT_EQ(P.TotsuIdx, 2);
    EXPECT_NEAR(P.Ten(2).Chi(0), 15.4, 1e-9);
    EXPECT_NEAR(P.Ten(2).Chi(1), 0, 1e-9);
    EXPECT_NEAR(P.Ten(2).Moto(0), -32.3, 1e-9);
    EXPECT_NEAR(P.Ten(2).Moto(1), -83.27, 1e-9);
    const auto& dR = d->TeibanDeltaR;
    EXPECT_LT(dR.TotsuIdx, 0);
    EXPECT_NEAR(dR.Ten(2).Chi(0), 20, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Chi(2), 100, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Chi(1), 100, 1e-9);
    const auto& Wc = d->TeibanGouseiKajuu;
    EXPECT_EQ(Wc.TenSuu, 2);
    for (int k = 0; k <= 2; ++k) EXPECT_NEAR(Wc.Ten(2).Chi(k), 35.4, 1e-9) << k;
    // W = 1.1 D0 + ΔR': 36.94 at 5, 28.94 at 7 and 9, converted once by
    // the method keeping 36.94: A = 65.88 + 57.88 = 123.76, 2 x 123.76 / 4
    // - 36.94 = 24.94; 16 x (36.94 + 49.88) / 6 = 231.52 about 5 against
    // 4 x (36.94 + 57.88) / 6 + 57.88 x 3 = 236.85 (258.19 about 9). The
    // least trapezoid: 88.82 and 96.82, a = 34.94, b = 26.94: (36.94,
    // 26.94), the raised end labelled.
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_LT(W.TotsuIdx, 0);
    EXPECT_NEAR(W.Ten(2).Chi(0), 36.94, 1e-9);
    EXPECT_NEAR(W.Ten(2).Chi(1), 26.94, 1e-9);
    EXPECT_EQ(W.Ten(2).Mei1(0), "1.1D\\D0+1.0ΔR+1.0U");
    EXPECT_EQ(W.Ten(2).Mei1(1), "換算値");
}

// The calm reaction ends on the seaward footing 0.04 m from its tip, the
// wave's reaction far landward of it: the footing's loads are combined and
// factored at its tip, at the break and at its root, each with the calm
// reaction of that point in the limit of the fall, and the factored line
// is converted once.
//
// The breakwater slab with a seaward footing 1.0 wide (span 0 from 0 to
// 1.0), no water under the slab (H.W.L at the bottom), armour of 20 on the
// footing (no footing weight): D = -20 across it. Calm reaction from the
// landward end, 100 where it ends at 0.04 and rising 20 per metre: 119.2 at
// the root. No uplift, R' = 0 on the footing.
//   D0 = D + R: -20, 80 (at 0.04), 99.2; ΔR' = -R: 0, -100, -119.2;
//   W' = D0 + ΔR' = -20 throughout (downward).
//   tip:   ΔR' = 0 against W' downward: self-weight 0.9, change 0.8, uplift
//          0.7: W = 0.9 x -20 = -18;
//   break: ΔR' and W' downward: 0.9, change 1.2 limited by 1.1 |R| (110 <
//          120): W = -110 + 0.9 x 80 = -38;
//   root:  1.1 x 119.2 = 131.12 < 143.04: W = -131.12 + 0.9 x 99.2 = -41.84.
//   One sign, not convex (38 < 41.84); the trapezoid of equal area keeping
//   the root: A = r((-18 - 38) x 0.04/2) + r((-38 - 41.84) x 0.96/2) =
//   -1.12 - 38.32 = -39.44, tip 2 x -39.44 / 1.0 + 41.84 = -37.04.
// The cantilever moment of (-37.04, -41.84), (2 x 37.04 + 41.84)/6 = 19.32,
// is above that of the real loads, 0.9 x 20 / 2 + 0.2 x 0.96^2 x (119.2/2 -
// 19.2/3) = 9 + 9.81 = 18.81 kN·m/m. With the calm reaction converted on
// its own and the two shapes of P added, the tip took -54.33 (a moment of
// 25.08); with the unconverted tip's calm reaction 0 in a limit on converted
// loads, +50.44 upward.
TEST(BreakwaterSlabLoads, CalmReactionEndingNearTheFootingTipIsFactoredOnItsBrokenLine) {
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    zuv::test::layOutSlab(*d, {0, 2, 5, 9, 11}, 1.0, 0.0);
    d->Hyoukou(HyoukouIchi::HWL) = -10;
    for (int pos = 1; pos <= 2; ++pos) d->FootingSekisai(pos, 1, 0) = 20;
    d->HanryokuData(17, 0) = {319.2, 100, 10.96, 1};
    d->HanryokuData(1, 0) = {300, 0, 4.45, 1};  // ends at 6.55, in room 2
    setWaveFactors(*d, {1.1, 0.9, 1.2, 0.8, 1.3, 0.7, 1.1});
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);

    const auto& Wd = d->TeibanGouseiKajuu;
    EXPECT_EQ(Wd.TenSuu, 0);
    EXPECT_NEAR(Wd.Ten(0).X(2), 0.04, 1e-9);
    for (int k = 0; k <= 2; ++k) EXPECT_NEAR(Wd.Ten(0).Chi(k), -20.0, 1e-9) << k;
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_NEAR(W.Ten(0).Chi(0), -37.04, 1e-9);
    EXPECT_NEAR(W.Ten(0).Chi(1), -41.84, 1e-9);
    EXPECT_EQ(W.Ten(0).Mei1(0), "0.9D\\D0+0.8ΔR+0.7U");
    EXPECT_EQ(W.Ten(0).Mei1(1), "0.9D\\D0-1.1|R|+0.7U");
}

// A room where the calm reaction ends and neither reaction reaches its far
// wall: at that wall ΔR = 0 and the real load is the factored permanent
// load, the same as in the room beyond, which the partition pull-out reads
// as the largest downward end. No water under the slab (H.W.L at the
// bottom), the calm reaction 140 at the seaward edge to 0 at 7.0 (40 at x =
// 5), the wave's 100 to 0 at 3.5 (ending in room 1), no uplift; factors
// self-weight 1.1 / 0.9 (D), change 1.2 / 0.8 (D), γR 1.1. In room 2 (5..9):
//   x = 5: D0 = -64.6 + 40 = -24.6, ΔR' = -40, W' = -64.6, both downward:
//          the change limited by 1.1 x 40 = 44 < 48: W = -44 + 0.9 x -24.6
//          = -66.14;
//   x = 7 and 9: D0 = -64.6, ΔR' = 0 against W' = -64.6 downward: W = 0.9 x
//          -64.6 = -58.14.
//   One sign, not convex, the larger end kept: A = (-66.14 - 58.14) x 2/2 +
//   -58.14 x 2 = -240.56, the far end 2 x -240.56/4 + 66.14 = -54.14. That
//   has 16 x (66.14 + 108.28) / 6 = 465.12 about 5 against the line's
//   4 x (66.14 + 116.28) / 6 + 116.28 x 3 = 470.45 (491.79 about 9): the
//   least trapezoid 6 x 470.45 / 16 = 176.42, 6 x 491.79 / 16 = 184.42, a =
//   (2 x 184.42 - 176.42) / 3 = 64.14, b = (2 x 176.42 - 184.42) / 3 =
//   56.14; the larger at each end (-66.14, -56.14), no more than the real
//   -58.14 at the far wall and in room 3 (0.9 x -64.6).
// So the largest downward end stays a real load at a wall (66.14 at x = 5,
// 58.14 beyond). With the loads converted one by one and added, room 2
// took P = (-44.6, -64.6) (D0's trapezoid keeping -64.6: A = -89.2 - 129.2
// = -218.4, 2 x -218.4/4 + 64.6) and ΔR = (-40, 20) (keeping -40: 2 x
// -40/4 + 40), and at x = 5 W = -44 + 0.9 x -44.6 = -84.14, a largest end
// 18 kN/m2 above any real load at a wall.
TEST(BreakwaterSlabLoads, WallBeyondBothReactionsKeepsNoMoreThanItsRealLoad) {
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d->Hyoukou(HyoukouIchi::HWL) = -10;
    d->HanryokuData(17, 0) = {140, 0, 7.0, 2};
    d->HanryokuData(1, 0) = {100, 0, 3.5, 2};
    setWaveFactors(*d, {1.1, 0.9, 1.2, 0.8, 1.3, 0.7, 1.1});
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_NEAR(W.Ten(2).Chi(0), -66.14, 1e-9);
    EXPECT_NEAR(W.Ten(2).Chi(1), -56.14, 1e-9);
    EXPECT_NEAR(W.Ten(3).Chi(0), -58.14, 1e-9);
    EXPECT_NEAR(W.Ten(3).Chi(1), -58.14, 1e-9);
}

// A record splits one span into two shapes. When the design load of the
// span where the calm reaction ends changes sign there while the reaction
// change is split where the wave's reaction ends, the wave's span keeps the
// split and each end of the calm reaction's span the shape of the larger
// value. No water under the slab, unit factors, no uplift. Calm reaction
// from the landward end, 20 where it ends at 3.0 rising to 60 at 11 (30 at
// 5, 40 at 7, 50 at 9); the wave's 140 at the seaward edge to 0 at 7.0
// (100 at 2, 80 at 3, 40 at 5).
//   Room 1 (2..5): D0 = -64.6 + R = -64.6, -44.6 (at 3), -34.6; ΔR' = 100,
//   60, 10; W = W' = 35.4, 15.4, -24.6: the sign changes right of the
//   break, not convex (15.4 < 35.4). A1 = (15.4 + 35.4) x 1/2 = 25.4, A2 =
//   2 x 15.4/2 = 15.4 (the right part a triangle), w' = 2 x 40.8/3 - 35.4 =
//   -8.2: the upward shape (35.4, -8.2) and the downward (0, -24.6).
//   Room 2 (5..9): ΔR' = 40 - 30, 0 - 40, 0 - 50 = 10, -40, -50 changes
//   sign left of the break, not convex (40 < 50): A = 2 x -40/2 + (-40 -
//   50) x 2/2 = -130, w' = 2 x -130/4 + 50 = -15: (10, 0) and (-15, -50),
//   split.
// So room 2 keeps the split and room 1 takes 35.4 and -24.6.
TEST(BreakwaterSlabLoads, CalmSpanSplitBesideASplitReactionChangeKeepsTheLargerShapeAtEachEnd) {
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d->Hyoukou(HyoukouIchi::HWL) = -10;
    d->HanryokuData(17, 0) = {60, 20, 8.0, 1};
    d->HanryokuData(1, 0) = {140, 0, 7.0, 2};
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& Wd = d->TeibanGouseiKajuu;
    EXPECT_EQ(Wd.TenSuu, 1);
    EXPECT_NEAR(Wd.Ten(1).Chi(0), 35.4, 1e-9);
    EXPECT_NEAR(Wd.Ten(1).Chi(2), 15.4, 1e-9);
    EXPECT_NEAR(Wd.Ten(1).Chi(1), -24.6, 1e-9);
    const auto& dR = d->TeibanDeltaR;
    EXPECT_EQ(dR.TotsuIdx, 2);
    EXPECT_NEAR(dR.Ten(2).Moto(0), -15, 1e-9);
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_EQ(W.TotsuIdx, 2);
    EXPECT_NEAR(W.Ten(1).Chi(0), 35.4, 1e-9);
    EXPECT_NEAR(W.Ten(1).Chi(1), -24.6, 1e-9);
    EXPECT_DOUBLE_EQ(W.Ten(1).Moto(0), 0);
    EXPECT_DOUBLE_EQ(W.Ten(1).Moto(1), 0);
    EXPECT_EQ(W.Ten(1).Mei1(1), "1.0D\\D0+1.0ΔR+1.0U");
}

// The wave's reaction ends with a value inside a room: the method's value
// there is the reaction change's three points converted, each shape
// factored; the real load steps where the reaction ends. Calm reaction 10
// over the slab; H.W.L -2.54, so F = 10 * 7.46 = 74.6 and D0 = -64.6 + 74.6
// + 10 = 20. Wave crest: 130 at the landward end falling to 10 at 3.0 m from
// it (x = 8), where it ends: R' = 0 up to 8, 10 past it, 50 at 9. In room 2
// (5..9) ΔR' = -10 up to 8, 0 past it, 40 at 9. No uplift.
//
// The method: ΔR' of the record -10, 0 at 8, 40 crosses zero left of its
// break; the trapezoid of equal area keeps 40 (A = 40 x 1 / 2 = 20, 2 x 20
// / 4 - 40 = -30): ΔR = (-30, 40) and (-10, 0). W' = D0 + each shape: (-10,
// 60) and (10, 0). W (self-weight 1.11 / 0.91, change 1.12 / 0.92, γR 5
// keeping the limit off): at 5, -30 with W' -10 both downward, 0.91 x 20 +
// 1.12 x -30 = -15.4; -10 with W' 10, 1.11 x 20 + 0.92 x -10 = 13.0; at 9,
// 1.11 x 20 + 1.12 x 40 = 67.0. Ordered: (13.0, 67.0) upward, (-15.4, 0)
// downward.
//
// The real load: 1.11 x 20 + 0.92 x -10 = 13.0 up to 8, 22.2 past it, 67.0
// at 9, upward throughout: 39 + 44.6 = 83.6 of load, about 5 39 x 1.5 +
// 44.6 x 3 + (22.2 + 2 x 67) / 6 = 218.33, about 9 83.6 x 4 - 218.33 =
// 116.07. The method's upward (13, 67) has 160, 16 x (13 + 134) / 6 = 392
// and 16 x (26 + 67) / 6 = 248: it carries them, and the downward 15.4,
// where the real load has none, is the method's own and stands.
TEST(BreakwaterSlabLoads, WaveReactionEndingWithAValueIsJudgedAgainstItsStep) {
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d->Hyoukou(HyoukouIchi::HWL) = -2.54;
    d->HanryokuData(17, 0) = {10, 10, 11, 2};
    d->HanryokuData(1, 0) = {130, 10, 3.0, 1};
    auto& B = d->AnzenKeisuuB;
    B.NamiTeiban_Jijuu = 1.11;
    B.NamiTeiban_JijuuD = 0.91;
    B.NamiTeiban_HanryokuHendou = 1.12;
    B.NamiTeiban_HanryokuHendouD = 0.92;
    B.NamiTeiban_Youatsu = 1.13;
    B.NamiTeiban_YouatsuD = 0.93;
    B.NamiTeiban_TeibanHanryoku = 5.0;
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& dR = d->TeibanDeltaR;
    ASSERT_EQ(dR.TotsuIdx, 2);
    EXPECT_NEAR(dR.Ten(2).Chi(0), -30, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Chi(1), 40, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Moto(0), -10, 1e-9);
    EXPECT_NEAR(dR.Ten(2).Moto(1), 0, 1e-9);
    const auto& W = d->TeibanSekkeiKajuuW;
    const auto& s = W.Ten(2);
    EXPECT_NEAR(s.Chi(0), 13.0, 1e-9);
    EXPECT_NEAR(s.Chi(1), 67.0, 1e-9);
    EXPECT_NEAR(s.Moto(0), -15.4, 1e-9);
    EXPECT_DOUBLE_EQ(s.Moto(1), 0);
    EXPECT_EQ(s.Mei1(0), "1.11D\\D0+0.92ΔR+1.13U");
    EXPECT_EQ(s.Mei1(1), "1.11D\\D0+1.12ΔR+1.13U");
    EXPECT_EQ(s.Mei2(0), "0.91D\\D0+1.12ΔR+0.93U");
    // The real line it was judged against stays for the derivation.
    const std::vector<zuv::data::SenTen> line = {{5, 13.0}, {8, 13.0}, {8, 22.2}, {9, 67.0}};
    ASSERT_EQ(s.Sen.size(), line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(s.Sen[i].X, line[i].X, 1e-9) << i;
        EXPECT_NEAR(s.Sen[i].Chi, line[i].Chi, 1e-9) << i;
    }
    const auto faces = compareFaces(*d, W, 2, 0);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_NEAR(faces[0].real.area, 83.6, 1e-6);
    EXPECT_NEAR(faces[0].real.aboutLeft, 218.33, 0.01);
    EXPECT_NEAR(faces[0].real.aboutRight, 116.07, 0.01);
    EXPECT_EQ(faces[0].source, FaceComparison::Source::Method);
}

// Both reactions end inside the slab, each in a room of its own, every
// factor 1: W = D + F + R' (D0 + ΔR'), no water under the slab (H.W.L at
// the bottom), so W = -64.6 + R'. The calm reaction from the landward end,
// 60 there to 20 at 3.0 (in room 1, 2..5); the wave's 140 at the seaward
// edge to 0 at 7.0 (in room 2, 5..9).
//
// Room 1: W = 35.4 at 2, 15.4 at 3 and -24.6 at 5 (R' = 100, 80, 40). The
// method converts the calm span's three points (a right crossing, the
// trapezoid of equal area keeping 35.4: A = 25.4 + 15.4 = 40.8, 2 x 40.8 /
// 3 - 35.4 = -8.2, and the triangle -24.6 at 5), and keeps at each end the
// larger shape beside the reaction change split in room 2: (35.4, -24.6).
// With every factor 1 the calm reaction, where it ends, leaves W (D + F +
// R') straight across the room, turning downward at 3.77: the
// method's ends are the real line's, and each face carries it (compared,
// since a reaction ends in the room).
//
// Room 2: W runs -24.6 at 5, -64.6 from 7 on (R' = 0), the real line
// -24.6, -32.6 at 5.4, -64.6 at 7 and at 9: 11.44 + 77.76 + 129.2 = 218.4
// of load, about 5 0.16 x (24.6 + 65.2) / 6 + 77.76 x 0.4 + 2.56 x (32.6 +
// 129.2) / 6 + 129.2 x 3 = 490.13, about 9 218.4 x 4 - 490.13 = 383.47.
// The method (the reaction change converted, each shape factored and the
// larger kept) gives (-49.6, -64.6): 16 x (49.6 + 129.2) / 6 = 476.8 about
// 5, short. The least trapezoid: 6 x 490.13 / 16 = 183.8 and 6 x 383.47 /
// 16 = 143.8, a = (2 x 143.8 - 183.8) / 3 = 34.6, b = (2 x 183.8 - 143.8)
// / 3 = 74.6; the larger at each end (-49.6, -74.6).
TEST(BreakwaterSlabLoads, EachSpanWhereAReactionEndsIsJudgedOnItsOwn) {
    auto d = breakwater();
    d->GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d->Hyoukou(HyoukouIchi::HWL) = -10;
    d->HanryokuData(17, 0) = {60, 20, 8.0, 1};
    d->HanryokuData(1, 0) = {140, 0, 7.0, 2};
    Cal_TeibanKajuu(*d, 1, 0);
    expectDesignLoadActsAsTheCombination(*d);
    const auto& W = d->TeibanSekkeiKajuuW;
    EXPECT_NEAR(W.Ten(1).Chi(0), 35.4, 1e-9);
    EXPECT_NEAR(W.Ten(1).Chi(1), -24.6, 1e-9);
    EXPECT_FALSE(W.Bunkatsu(1));
    const auto room1 = compareFaces(*d, W, 1, 0);
    ASSERT_EQ(room1.size(), 2u);
    for (const FaceComparison& f : room1) EXPECT_EQ(f.source, FaceComparison::Source::Method);

    EXPECT_TRUE(W.Bunkatsu(2));
    EXPECT_DOUBLE_EQ(W.Ten(2).Chi(0), 0);
    EXPECT_DOUBLE_EQ(W.Ten(2).Chi(1), 0);
    EXPECT_NEAR(W.Ten(2).Moto(0), -49.6, 1e-9);
    EXPECT_NEAR(W.Ten(2).Moto(1), -74.6, 1e-9);
    EXPECT_EQ(W.Ten(2).Mei2(1), "換算値");
    const auto room2 = compareFaces(*d, W, 2, 0);
    ASSERT_EQ(room2.size(), 1u);
    EXPECT_NEAR(room2[0].real.area, 218.4, 0.01);
    EXPECT_NEAR(room2[0].real.aboutLeft, 490.13, 0.01);
    EXPECT_NEAR(room2[0].real.aboutRight, 383.47, 0.01);
    EXPECT_NEAR(room2[0].leastEnds[0], 34.6, 1e-9);
    EXPECT_NEAR(room2[0].leastEnds[1], 74.6, 1e-9);
    EXPECT_EQ(room2[0].source, FaceComparison::Source::Larger);
    // Each direction of the record takes its own shape of each span.
    const auto down = Cal_KajuuBunri(*d, W, KajuuMuki::Shitamuki, 0);
    EXPECT_NEAR(down.Ten(2).Chi(0), -49.6, 1e-9);
    EXPECT_NEAR(down.Ten(2).Chi(1), -74.6, 1e-9);
}

// A reaction that ends on a wall centre loads the wall point, which the
// span beyond it takes as its end value, but not that span. The quay wall
// of the tests (every factor 1, allowable-stress method) with both
// reactions from the landward end ending on the wall at x = 5 with 60
// (width 6, 60 to 120 at 11), and the earthquake's slab surcharge of room 1
// (2..5, L = 3) made 60:
//   persistent W1, room 1: the method's ends -64.6 + 110 - 5 = 40.4 at 2
//   and 40.4 + 60 = 100.4 at 5, the real load 40.4 along the room (121.2
//   of load, 181.8 about either wall). The method's upward (40.4, 100.4) has
//   211.2, 9 x (40.4 + 200.8) / 6 = 361.8 about 2 and 9 x (80.8 + 100.4) /
//   6 = 271.8 about 5: it carries it, and stands.
//   earthquake W2, room 1: -64.6 + 110 - 60 = -14.6 at 2 and -14.6 + 60 =
//   45.4 at 5, the real load -14.6 along the room (43.8 of load, 65.7 about
//   either wall). The method's downward triangle (-14.6, 0) has 9 x 2 x
//   14.6 / 6 = 43.8 about 5: short. The least trapezoid: 6 x 65.7 / 9 =
//   43.8 each way, a = b = 14.6, (-14.6, -14.6); the method's upward 45.4,
//   where there is none, stands. Divided by 1.5 for the long-term load:
//   downward (-9.73, -9.73), upward (0, 30.27).
TEST(QuayWallSlabLoads, AReactionEndingOnAWallIsNotTakenAlongTheSpanBeyondIt) {
    auto d = quayWall();
    d->HanryokuData(1, 0) = {120, 60, 6.0, 1};
    d->HanryokuData(2, 0) = {120, 60, 6.0, 1};
    d->JousaiTeibanJishin(0) = 60;
    Set_TeibanKajuu(*d, 0);
    const auto& W1 = d->TeibanDeltaR;  // the persistent design load
    EXPECT_NEAR(W1.Ten(1).Chi(0), 40.4, 1e-9);
    EXPECT_NEAR(W1.Ten(1).Chi(1), 100.4, 1e-9);
    const auto persistent = compareFaces(*d, W1, 1, 0);
    ASSERT_EQ(persistent.size(), 1u);
    EXPECT_NEAR(persistent[0].real.area, 121.2, 1e-9);
    EXPECT_EQ(persistent[0].source, FaceComparison::Source::Method);
    const auto& G = d->TeibanGouseiKajuu;  // the earthquake's, long-term
    EXPECT_NEAR(G.Ten(1).Moto(0), -9.73, 1e-9);
    EXPECT_NEAR(G.Ten(1).Moto(1), -9.73, 1e-9);
    EXPECT_NEAR(G.Ten(1).Chi(1), 30.27, 1e-9);  // 45.4 / 1.5, the method's upward end
}
