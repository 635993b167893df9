// The cracked-section check by funicular lines, against the transformed
// section solved directly (neutral axis from the balance of first moments,
// I = sum of A d^2 of the lumped layers) and against hand-worked ordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/codes.h"
#include "settlement/settlement.h"
#include "settlement/settlement_detail.h"
#include "settlement_fixture.h"

namespace zuv::settlement {
using namespace data::codes;
namespace {

using test::Layer;

struct CrackRun {
    SettlementData d;
    FormState form;
    detail::CrackedStop stop;
    bool ztAbove = false;
    int crossing = -1;
};

CrackRun runCracked(const std::vector<Layer>& layers, double ZT, double M) {
    CrackRun r;
    r.d.MarumeHouhou = 2;
    r.d.KentouHoukou = ShitsusuuIchi::Chokkaku;
    r.d.KentouMoment(2) = M;
    test::setLayers(r.form, layers);
    r.stop = detail::crackedSection(r.d, r.form.FLG_V, static_cast<int>(layers.size()), ZT, M,
                                    r.form.lbli, r.ztAbove, r.crossing);
    return r;
}

// The transformed section solved directly: layers lumped at their centres,
// concrete only on the compression side, bars 15 As on both sides.
struct Direct {
    double x;  // neutral axis from the compression edge (cm)
    double I;  // cm4
};
Direct solveDirect(const std::vector<Layer>& layers, double ZT) {
    // depth of each centre from the compression edge (layer 1 at the tension edge)
    std::vector<double> depth;
    double fromTension = 0;
    for (const auto& l : layers) {
        depth.push_back(ZT - (fromTension + l.H / 2));
        fromTension += l.H;
    }
    auto moment = [&](double x) {  // first moment about the axis at depth x
        double m = 0;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            double arm = x - depth[i];
            if (arm > 0) m += layers[i].Ac * arm;
            m += 15 * layers[i].As * arm;
        }
        return m;
    };
    double lo = 0, hi = ZT;
    for (int i = 0; i < 200; ++i) {
        double mid = (lo + hi) / 2;
        (moment(mid) > 0 ? hi : lo) = mid;
    }
    double x = (lo + hi) / 2, I = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        double arm = x - depth[i];
        if (arm > 0) I += layers[i].Ac * arm * arm;
        I += 15 * layers[i].As * arm * arm;
    }
    return {x, I};
}

TEST(CrackedSection, ThreeEqualLayersByHand) {
    // Layers of 20 cm, Ac = 100 each, As = 5, 0, 0; ZT = 60; M = 10 kN m.
    std::vector<Layer> layers = {{20, 100, 5}, {20, 100, 0}, {20, 100, 0}};
    CrackRun r = runCracked(layers, 60, 10);
    ASSERT_EQ(r.stop, detail::CrackedStop::Done);
    const auto& d = r.d;
    // nAs = 75; sum(Ac+nAs) from the top: 375, 200, 100; d = 20, 20, 10
    EXPECT_EQ(r.form.FLG_V.text(1, 4), "75");
    EXPECT_EQ(r.form.FLG_V.text(1, 6), "375");
    EXPECT_EQ(r.form.FLG_V.text(3, 7), "10");
    // T = 75 x 20/1e4 = 0.15, 0.30, 0.30 + 75 x 10/1e4 = 0.375 -> 0.38
    EXPECT_NEAR(d.HippariAo(1), 0.15, 1e-12);
    EXPECT_NEAR(d.HippariAo(3), 0.38, 1e-12);
    // C(1) = 100 x 20/1e4 = 0.20; C(2) = C(3) = 0
    EXPECT_NEAR(d.AsshukuAo(1), 0.20, 1e-12);
    EXPECT_EQ(r.form.FLG_V.text(2, 9), "0");
    // C(1) = 0.20 > T(1) = 0.15: U = 1
    EXPECT_EQ(d.KoutenDan, 1);
    EXPECT_EQ(r.form.lbli, "1");
    // a_t = 20/(0.15-0.30) = -133.33333, b_t = 40; a_c = 100, b_c = 0;
    // Dy = 100 x 40/(100 + 133.33333) = 17.14; Dx = 2.86; Ao = 0.15 + 2.86 x 75/1e4 = 0.17
    EXPECT_NEAR(d.LineAt, -133.33333, 1e-9);
    EXPECT_NEAR(d.LineBt, 40, 1e-9);
    EXPECT_NEAR(d.KoutenDy, 17.14, 1e-9);
    EXPECT_NEAR(d.KoutenDx, 2.86, 1e-9);
    EXPECT_NEAR(d.KoutenAo, 0.17, 1e-9);
    // strips 1.50, (0.15+0.17) x 2.86/2 = 0.46, 0.17 x 17.14/2 = 1.46, 0: sum 3.42
    EXPECT_NEAR(d.RenryokuA(1), 1.50, 1e-9);
    EXPECT_NEAR(d.RenryokuA(2), 0.46, 1e-9);
    EXPECT_NEAR(d.RenryokuA(3), 1.46, 1e-9);
    EXPECT_NEAR(d.GoukeiA, 3.42, 1e-9);
    EXPECT_NEAR(d.DanmenI, 68400, 1e-6);
    // Y = 20 + 10 + 2.86 = 32.86, X = 27.14
    EXPECT_NEAR(d.ChuuritsuY, 32.86, 1e-9);
    EXPECT_NEAR(d.ChuuritsuX, 27.14, 1e-9);
    // sigma_c = 10e6/(1e4 x 68400) x 27.14 x 10 = 3.968; sigma_s = 15 x ... x 328.6 = 72.06
    EXPECT_NEAR(d.SigmaC, 3.968, 0.001);
    EXPECT_NEAR(d.SigmaS, 72.06, 0.01);
    // Directly: 100 (x - 10) = 75 (50 - x) gives x = 27.1429, I = 68571.
    Direct e = solveDirect(layers, 60);
    EXPECT_NEAR(e.x, 27.142857, 1e-5);
    EXPECT_NEAR(d.ChuuritsuX, e.x, 0.01);
    EXPECT_NEAR(d.DanmenI / e.I, 1.0, 0.005);  // funicular ordinates are rounded to 0.01
}

TEST(CrackedSection, NeutralAxisInTheFirstInterval) {
    // Heavy bars in layer 1: 100 (x - 10) + 100 (x - 30) = 300 (50 - x) gives
    // x = 38 from the compression edge, i.e. between the centres of layers 1 and 2.
    std::vector<Layer> layers = {{20, 0, 20}, {20, 100, 0}, {20, 100, 0}};
    CrackRun r = runCracked(layers, 60, 10);
    ASSERT_EQ(r.stop, detail::CrackedStop::Done);  // once rejected with "no crossing"
    const auto& d = r.d;
    // T = 0.60, 1.20, 1.50; C(1) = 0.20, and at the centre of layer 1
    // C(0) = 0.20 + 200 x 20/1e4 = 0.60 > T(0) = 0
    EXPECT_EQ(d.KoutenDan, 0);
    EXPECT_EQ(r.form.lbli, "0");
    // a_t = 20/(0 - 0.6) = -33.33333, b_t = 20; a_c = 20/(0.6 - 0.2) = 50, b_c = -10;
    // Dy = (50 x 20 - 333.3333)/83.33333 = 8.00, Dx = 12.00, Ao = 12 x 300/1e4 = 0.36
    EXPECT_NEAR(d.KoutenDy, 8.0, 1e-9);
    EXPECT_NEAR(d.KoutenDx, 12.0, 1e-9);
    EXPECT_NEAR(d.KoutenAo, 0.36, 1e-9);
    // strips 0.36 x 12/2 = 2.16, (0.2 + 0.36) x 8/2 = 2.24, 0.2 x 20/2 = 2.00, 0
    EXPECT_NEAR(d.RenryokuA(1), 2.16, 1e-9);
    EXPECT_NEAR(d.RenryokuA(2), 2.24, 1e-9);
    EXPECT_NEAR(d.RenryokuA(3), 2.00, 1e-9);
    EXPECT_NEAR(d.DanmenI, 128000, 1e-6);
    EXPECT_NEAR(d.ChuuritsuY, 22.0, 1e-9);
    // Directly: I = 100 x 28^2 + 100 x 8^2 + 300 x 12^2 = 128000.
    Direct e = solveDirect(layers, 60);
    EXPECT_NEAR(e.x, 38.0, 1e-6);
    EXPECT_NEAR(e.I, 128000, 1e-3);
    EXPECT_NEAR(d.ChuuritsuX, e.x, 1e-9);
    // sigma_c = 10e6/(1e4 x 128000) x 38 x 10 = 2.96875
    EXPECT_NEAR(d.SigmaC, 2.96875, 1e-9);
}

TEST(CrackedSection, TwoLayersCrossBetweenTheirCentres) {
    // Bars below, concrete above: 10000 (x - 10) = 7500 (30 - x), x = 18.571.
    // (Areas large enough that ordinates rounded to 0.01 are fine-grained.)
    std::vector<Layer> layers = {{20, 0, 500}, {20, 10000, 0}};
    CrackRun r = runCracked(layers, 40, 10);
    ASSERT_EQ(r.stop, detail::CrackedStop::Done);
    EXPECT_EQ(r.d.KoutenDan, 0);
    Direct e = solveDirect(layers, 40);
    EXPECT_NEAR(r.d.ChuuritsuX, e.x, 0.01);
    EXPECT_NEAR(r.d.DanmenI / e.I, 1.0, 0.001);
}

TEST(CrackedSection, WidthCheckTolerance) {
    struct Case {
        double ZT;
        detail::CrackedStop stop;
        bool above;
    } cases[] = {
        {100.0009, detail::CrackedStop::Done, false},  // |diff| 0.0009 passes
        {100.001, detail::CrackedStop::WidthMismatch, true},
        {99.999, detail::CrackedStop::WidthMismatch, false},
    };
    for (const auto& c : cases) {
        CrackRun r = runCracked({{40, 0, 5}, {30, 100, 0}, {30, 100, 0}}, c.ZT, 10);
        EXPECT_EQ(r.stop, c.stop) << c.ZT;
        if (c.stop == detail::CrackedStop::WidthMismatch) {
            EXPECT_EQ(r.ztAbove, c.above) << c.ZT;
            EXPECT_EQ(r.form.FLG_V.text(1, 4), "");  // nothing computed
        }
    }
}

TEST(CrackedSection, EnteredHeightsAreKeptAndReproduceTheOrdinates) {
    // Heights 20.5, 20.5, 19.0 (ZT = 60). Cut to whole centimetres they would
    // add up to 20 + 20 + 19 = 59 and the width check would fail on reopening.
    std::vector<Layer> layers = {{20.5, 100, 5}, {20.5, 100, 0}, {19.0, 100, 0}};
    CrackRun r = runCracked(layers, 60, 10);
    ASSERT_EQ(r.stop, detail::CrackedStop::Done);
    EXPECT_DOUBLE_EQ(r.d.BunkatsuHaba(1), 20.5);
    EXPECT_DOUBLE_EQ(r.d.BunkatsuHaba(3), 19.0);
    // d(1) = (20.5 + 20.5)/2 = 20.5; T(1) = 75 x 20.5/1e4 = 0.15375 -> 0.15
    EXPECT_DOUBLE_EQ(r.d.DankanH(1), 20.5);
    EXPECT_DOUBLE_EQ(r.d.DankanH(2), 19.75);
    EXPECT_NEAR(r.d.HippariAo(1), 0.15, 1e-12);
    // the neutral axis splits the entered total height
    EXPECT_NEAR(r.d.ChuuritsuX + r.d.ChuuritsuY, 60, 1e-9);
    EXPECT_NEAR(r.d.ChuuritsuY, 20.5 + 10.25 + r.d.KoutenDx, 1e-9);
}

TEST(CrackedSection, NoCompressionAreaHasNoCrossing) {
    CrackRun r = runCracked({{20, 0, 5}, {20, 0, 0}, {20, 0, 0}}, 60, 10);
    EXPECT_EQ(r.stop, detail::CrackedStop::NoCrossing);
    EXPECT_EQ(r.form.lbli, "");
    EXPECT_EQ(r.form.FLG_V.text(3, 8), "0.38");  // ordinates are still written
}

// A funicular line with equal ordinates at the centres of layers U+1 and U+2
// has no slope: the check stops naming the line instead of dividing by zero.
// Worked by hand (pole 10000 cm2, ordinates to 0.01):
// - 20 cm layers, concrete 1000 cm2 in layer 3 only: the compression
//   ordinate at the centre of layer 2 is 1000 x 20 / 10000 = 2.00. With no
//   bars, or 0.001 cm2 in layer 1 (15 x 0.001 x 20 / 10000 = 0.00003), every
//   tension ordinate is 0.00, so U = 1 and the tension line is flat.
// - Layers 0.1, 0.1 and 100 cm, 400 cm2 of bars in layer 1 and 10 cm2 of
//   concrete in layer 3: tension ordinates 0, 6000 x 0.1 / 10000 = 0.06,
//   0.06 + 6000 x 50.05 / 10000 = 30.09, ...; compression ordinates at the
//   centres of layers 2 and 1: 10 x 50.05 / 10000 = 0.05005 -> 0.05 and
//   0.05 + 10 x 0.1 / 10000 -> 0.05. They cross first at the centre of layer
//   1 (0.05 > 0), U = 0, and the compression line is flat there.
TEST(CrackedSection, AFlatFunicularLineStopsNamingIt) {
    struct Case {
        const char* what;
        std::vector<Layer> layers;
        double ZT;
        detail::CrackedStop stop;
        int crossing;
    } cases[] = {
        {"no bars",
         {{20, 0, 0}, {20, 0, 0}, {20, 1000, 0}},
         60,
         detail::CrackedStop::TensionLineFlat,
         1},
        {"0.001 cm2 of bars",
         {{20, 0, 0.001}, {20, 0, 0}, {20, 1000, 0}},
         60,
         detail::CrackedStop::TensionLineFlat,
         1},
        {"next to no compression area",
         {{0.1, 0, 400}, {0.1, 0, 0}, {100, 10, 0}},
         100.2,
         detail::CrackedStop::CompressionLineFlat,
         0},
    };
    for (const auto& c : cases) {
        CrackRun r = runCracked(c.layers, c.ZT, 10);
        EXPECT_EQ(r.stop, c.stop) << c.what;
        EXPECT_EQ(r.crossing, c.crossing) << c.what;
    }
}

}  // namespace
}  // namespace zuv::settlement
