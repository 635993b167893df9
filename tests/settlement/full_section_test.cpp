// Section properties and the full-section check, against hand calculations
// (parallel-axis theorem) and against the unrounded textbook values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/codes.h"
#include "settlement/settlement.h"

namespace zuv::settlement {

using namespace data::codes;

namespace {

// Independent section properties: pieces of area A, centroid y and own
// inertia I0; y_c = sum(A y) / sum(A), I = sum(I0 + A (y - y_c)^2).
struct Piece {
    double A, y, I0;
};
struct Props {
    double A, yc, I;
};
Props exactProps(const std::vector<Piece>& ps) {
    double A = 0, S = 0;
    for (const auto& p : ps) A += p.A, S += p.A * p.y;
    double yc = S / A, I = 0;
    for (const auto& p : ps) I += p.I0 + p.A * (p.y - yc) * (p.y - yc);
    return {A, yc, I};
}

// Direction 2, one room across: slab 10.0 x 1.0, two side walls 0.5 x 9.0,
// no haunch (haunch 0), H = 10.0 m.
SettlementData simpleCaisson() {
    SettlementData d;
    d.MarumeHouhou = 2;
    d.KentouHoukou = ShitsusuuIchi::Chokkaku;
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 1;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    d.KentouNagasa(1) = 10.0;
    d.KentouNagasa(2) = 12.0;
    d.Sunpou(SunpouIchi::Teiban) = 1.0;
    d.Sunpou(SunpouIchi::Hanchi) = 0;
    d.HekiAtsu = {0.5, 0.5, 0.5};
    d.SigmaSA = 196;
    d.SigmaCA = 9;
    d.SigmaCK = 24;
    d.SigmaCKKeisuu = 0.05;
    return d;
}

TEST(FullSection, SlabAndSideWallsByHand) {
    SettlementData d = simpleCaisson();
    FullSectionResult f = computeFullSection(d, 1000, 800);
    // slab: A = 10.0, y = 0.50, I0 = 1^3 x 10/12 = 0.8333 -> 0.83
    EXPECT_NEAR(f.comp(kBottomSlab).A, 10.0, 1e-9);
    EXPECT_NEAR(f.comp(kBottomSlab).I0, 0.83, 1e-9);
    // walls (x2): A = 9.0 x 0.5 x 2 = 9.0, y = 9.0/2 + 1.0 = 5.50, I0 = 9^3 x 0.5/12 x 2 = 60.75
    EXPECT_NEAR(f.comp(kFirstWall).A, 9.0, 1e-9);
    EXPECT_NEAR(f.comp(kFirstWall).y, 5.5, 1e-9);
    EXPECT_NEAR(f.comp(kFirstWall).I0, 60.75, 1e-9);
    EXPECT_EQ(f.comp(kFirstWall).count, 2);
    EXPECT_FALSE(f.comp(kPartitions).present);  // one room across
    EXPECT_EQ(f.comp(kHaunches).count, 2);      // a zero haunch still counts two
    EXPECT_NEAR(f.comp(kHaunches).A, 0, 1e-12);
    // sums: A = 19.0, S = 5.00 + 49.50 = 54.50; y_c = 54.5/19 = 2.8684 -> 2.87; y_t = 7.13
    EXPECT_NEAR(f.sumA, 19.0, 1e-9);
    EXPECT_NEAR(f.sumS, 54.5, 1e-9);
    EXPECT_NEAR(f.y_c, 2.87, 1e-9);
    EXPECT_NEAR(f.y_t, 7.13, 1e-9);
    // slab: e = 2.37, D = 2.37^2 x 10 = 56.169 -> 56.17, I = 57.00
    // walls: e = -2.63, D = 2.63^2 x 9 = 62.2521 -> 62.25, I = 123.00; sum 180.00
    EXPECT_NEAR(f.comp(kFirstWall).e, -2.63, 1e-9);
    EXPECT_NEAR(f.comp(kBottomSlab).I, 57.0, 1e-9);
    EXPECT_NEAR(f.sumI, 180.0, 1e-9);
    // Z_t = 180/7.13 = 25.245 -> 25.25; Z_c = 180/2.87 = 62.718 -> 62.72
    EXPECT_NEAR(f.Z_t, 25.25, 1e-9);
    EXPECT_NEAR(f.Z_c, 62.72, 1e-9);
    // The unrounded section: y_c = 2.8684, I = 180.004.
    Props p = exactProps({{10, 0.5, 10.0 / 12}, {9, 5.5, 729 * 0.5 / 12 * 2}});
    EXPECT_NEAR(f.y_c, p.yc, 0.005);
    EXPECT_NEAR(f.sumI, p.I, 0.01 * 7);
}

TEST(FullSection, FootingsHaunchesTwoWallsAndPartitionsByHand) {
    SettlementData d;
    d.MarumeHouhou = 2;
    d.KentouHoukou = ShitsusuuIchi::Heiko;
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 2;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 3;
    d.KentouNagasa(2) = 18.9;  // 4.0 + 2 x 5.0 + 0.6 + 0.5 + 2 x 0.4 + 2 x 1.5
    d.FootingKbn = FootingKbn::Ryougawa;
    d.FootingHaba = 1.5;
    d.FootingHabaSoku(0) = d.FootingHabaSoku(1) = 1.5;
    d.FootingNekoneTaka = 1.2;
    d.FootingSakiTaka = 0.8;
    d.FootingHanchi = 0;
    d.HekiAtsu = {0.6, 0.5, 0.5};
    d.ZenKouChigai = 1;
    d.Sunpou(SunpouIchi::Teiban) = 0.8;
    d.Sunpou(SunpouIchi::Hanchi) = 0.3;
    d.Sunpou(SunpouIchi::Kakuheki) = 0.4;
    FullSectionResult f = computeFullSection(d, 1500, 0);
    const auto& c = f.comp;
    // b = 18.9 - 1.5 - 1.5 = 15.9; slab A = 12.72, y = 0.40, I0 = 0.512 x 15.9/12 = 0.678 -> 0.68
    EXPECT_NEAR(f.b, 15.9, 1e-9);
    EXPECT_NEAR(c(kBottomSlab).I0, 0.68, 1e-9);
    // footing slab (no haunch: tip thickness 0.8), two of 1.5 wide:
    // A = 1.5 x 0.8 x 2 = 2.40, y = 0.40, I0 = 0.8^3 x 1.5/12 x 2 = 0.128 -> 0.13
    EXPECT_NEAR(c(kFootingSlab).A, 2.4, 1e-9);
    EXPECT_NEAR(c(kFootingSlab).I0, 0.13, 1e-9);
    // triangle g = 1.2 - 0.8 = 0.4 over w = 1.5: A = 0.4 x 1.5/2 x 2 = 0.60,
    // y = 0.4/3 + 0.8 = 0.933 -> 0.93, I0 = 0.4^3 x 1.5/36 x 2 = 0.0053 -> 0.01
    EXPECT_NEAR(c(kFootingTriangle).A, 0.6, 1e-9);
    EXPECT_NEAR(c(kFootingTriangle).y, 0.93, 1e-9);
    EXPECT_NEAR(c(kFootingTriangle).I0, 0.01, 1e-9);
    // six haunches 0.3: A = 0.3 x 0.3/2 x 6 = 0.27, y = 0.1 + 0.8 = 0.90
    EXPECT_EQ(c(kHaunches).count, 6);
    EXPECT_NEAR(c(kHaunches).A, 0.27, 1e-9);
    // walls h_w = 15.0 - 0.8 = 14.2: front A = 8.52, I0 = 14.2^3 x 0.6/12 = 143.16;
    // back A = 7.10, I0 = 119.30; two partitions A = 11.36, I0 = 190.89
    EXPECT_EQ(c(kFirstWall).count, 1);
    EXPECT_NEAR(c(kFirstWall).I0, 143.16, 1e-9);
    EXPECT_NEAR(c(kBackWall).A, 7.1, 1e-9);
    EXPECT_NEAR(c(kBackWall).I0, 119.30, 1e-9);
    EXPECT_NEAR(c(kPartitions).A, 11.36, 1e-9);
    EXPECT_NEAR(c(kPartitions).I0, 190.89, 1e-9);
    // S: 0.96 + 5.09 + 0.56 + 0.24 + 67.31 + 56.09 + 89.74 = 219.99; A = 42.97
    // y_c = 219.99/42.97 = 5.1196 -> 5.12
    EXPECT_NEAR(f.sumA, 42.97, 1e-9);
    EXPECT_NEAR(f.sumS, 219.99, 1e-9);
    EXPECT_NEAR(f.y_c, 5.12, 1e-9);
    // I: 284.06 + 53.60 + 10.54 + 4.81 + 209.01 + 174.17 + 278.68 = 1014.87
    EXPECT_NEAR(c(kFootingSlab).I, 53.60, 1e-9);
    EXPECT_NEAR(c(kBackWall).e, -2.78, 1e-9);
    EXPECT_NEAR(f.sumI, 1014.87, 1e-6);
    // Z_t = 1014.87/9.88 = 102.72; Z_c = 1014.87/5.12 = 198.22
    EXPECT_NEAR(f.Z_t, 102.72, 1e-9);
    EXPECT_NEAR(f.Z_c, 198.22, 1e-9);
    // Unrounded: the same pieces without rounding.
    double hw = 14.2;
    Props p = exactProps({{12.72, 0.4, 0.512 * 15.9 / 12},
                          {2.4, 0.4, 0.512 * 1.5 / 12 * 2},
                          {0.6, 0.4 / 3 + 0.8, 0.064 * 1.5 / 36 * 2},
                          {0.27, 0.9, 0.0081 * 0.3 / 36 * 6},
                          {hw * 0.6, hw / 2 + 0.8, hw * hw * hw * 0.6 / 12},
                          {hw * 0.5, hw / 2 + 0.8, hw * hw * hw * 0.5 / 12},
                          {hw * 0.8, hw / 2 + 0.8, hw * hw * hw * 0.4 / 12 * 2}});
    EXPECT_NEAR(f.y_c, p.yc, 0.005);
    EXPECT_NEAR(f.sumI / p.I, 1.0, 0.001);
}

TEST(FullSection, FootingWidthWithoutFootingArrangementIsNoFooting) {
    SettlementData d = simpleCaisson();
    d.KentouHoukou = ShitsusuuIchi::Heiko;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    d.FootingKbn = FootingKbn::Nashi;
    d.FootingHaba = 1.5;  // a leftover width of the main program's input page
    d.FootingSakiTaka = 0.8;
    FullSectionResult f = computeFullSection(d, 1000, 0);
    EXPECT_FALSE(f.comp(kFootingSlab).present);
    EXPECT_FALSE(f.comp(kFootingTriangle).present);
}

TEST(FullSection, AllowableStressVerdicts) {
    // Z_c = 62.72, Z_t = 25.25 (above); sigma_ta = 0.05 x 24 = 1.20.
    struct Case {
        double M;
        double sc, sc_N, st, st_N;
        bool cOk, tOk;
    } cases[] = {
        // 800 / 62.72 = 12.755 -> 12.76 kN/m2 = 0.01 N/mm2; 800 / 25.25 = 31.68 -> 0.03
        {800, 12.76, 0.01, 31.68, 0.03, true, true},
        // 30000 / 25.25 = 1188.12 -> 1.19 < 1.20
        {30000, 478.32, 0.48, 1188.12, 1.19, true, true},
        // 30300 / 25.25 = 1200.00 -> 1.20 = sigma_ta fails (equal is OUT)
        {30300, 483.1, 0.48, 1200.0, 1.2, true, false},
        // 564480 / 62.72 = 9000.00 -> 9.00 = sigma_ca fails
        {564480, 9000.0, 9.0, 22355.64, 22.36, false, false},
    };
    for (const auto& c : cases) {
        SettlementData d = simpleCaisson();
        FullSectionResult f = computeFullSection(d, 1000, c.M);
        EXPECT_NEAR(f.sigma_c, c.sc, 1e-9) << c.M;
        EXPECT_NEAR(f.sigma_c_N, c.sc_N, 1e-9) << c.M;
        EXPECT_NEAR(f.sigma_t, c.st, 1e-9) << c.M;
        EXPECT_NEAR(f.sigma_t_N, c.st_N, 1e-9) << c.M;
        EXPECT_NEAR(f.sigma_ta, 1.2, 1e-12);
        EXPECT_EQ(f.compressionOk, c.cOk) << c.M;
        EXPECT_EQ(f.tensionOk, c.tOk) << c.M;
    }
}

TEST(FullSection, LimitStateVerdicts) {
    // f'ck = 24: 24^(2/3) = 8.32034; f_t = 0.23 x 8.32034 / 1.3 = 1.47206,
    // f_c = 0.42 x 8.32034 / 1.3 = 2.68811 (N/mm2);
    // Mud_t = 25.25 x 1.47206 / 1.1 = 33.7905 MN m, Mud_c = 62.72 x 2.68811 / 1.1 = 153.272.
    struct Case {
        double M;
        double rt, rc;
        bool tOk;
    } cases[] = {
        {33000, 33000 / 33790.5, 33000 / 153272.0, true},
        {34000, 34000 / 33790.5, 34000 / 153272.0, false},
    };
    for (const auto& c : cases) {
        SettlementData d = simpleCaisson();
        d.KentouHouhou = SekkeiHouhouKbn::Genkai;
        FullSectionResult f = computeFullSection(d, 1000, c.M);
        EXPECT_NEAR(f.f_t, 1.47206, 1e-5);
        EXPECT_NEAR(f.f_c, 2.68811, 1e-5);
        EXPECT_NEAR(f.Mud_t, 33.7905, 1e-4);
        EXPECT_NEAR(f.r_t, c.rt, 1e-5);
        EXPECT_NEAR(f.r_c, c.rc, 1e-5);
        EXPECT_EQ(f.tensionOk, c.tOk);
        EXPECT_TRUE(f.compressionOk);
    }
}

TEST(FullSection, ZeroSectionIsAnArithmeticFault) {
    SettlementData d = simpleCaisson();
    d.KentouNagasa(1) = 0;
    d.HekiAtsu = {0, 0, 0};
    EXPECT_THROW(computeFullSection(d, 1000, 100), RuntimeError);
}

}  // namespace
}  // namespace zuv::settlement
