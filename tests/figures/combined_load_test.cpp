#include "figures/combined_load/combined_load_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "support/figure_reader.h"
#include "text_boxes.h"

using namespace zuv::data::codes;

using zuv::data::DesignData;
using zuv::data::ReportFile;

namespace {

// A caisson 15 m high (top +2.0, bottom -13.0) with side walls 0.5, rooms
// 4.0 along the face line and partitions 0.3: the section across the
// partitions of direction 1 with two rooms is 9.3 m wide, so the height
// sets the scale, 1500 / 15 = 100 units per metre; the caisson top lies at
// y 300 and the bottom at y 1800.
std::unique_ptr<DesignData> caisson(int roomsAlong) {
    auto d = zuv::data::makeDesignData();
    d->MarumeHouhou = 2;
    d->KajuuZuMoji = 50;
    d->KajuuFormat = "0.00";
    d->ZuNo = 7;
    d->Shitsusuu(ShitsusuuIchi::Heiko) = static_cast<int16_t>(roomsAlong);
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    d->HekiAtsu = {0.6, 0.5, 0.5};
    auto& S = d->Sunpou;
    S(SunpouIchi::HashiHeiko) = S(SunpouIchi::NakaHeiko) = 4.0;
    S(SunpouIchi::Hanchi) = 0.2;
    S(SunpouIchi::Kakuheki) = 0.3;
    S(SunpouIchi::Teiban) = 0.6;
    S(SunpouIchi::SpanHashiHeiko) = 4.4;
    S(SunpouIchi::SpanNakaHeiko) = roomsAlong >= 3 ? 4.3 : 4.4;
    d->Hyoukou(HyoukouIchi::Joutan) = 2.0;
    d->Hyoukou(HyoukouIchi::Katan) = -13.0;
    d->Hyoukou(HyoukouIchi::LWL) = -1.0;
    d->Hyoukou(HyoukouIchi::NaibuSuii) = 0.0;
    d->NukedashiWork.Dai = 4.4;
    // Levels: internal 0, front -1, B -5, D -13, slab centre -12.7, pull-out
    // point 2.2 above it at -10.5; the combined load 0, 10, 50, -, 90, 80.
    d->SokuhekiNaiatsu1(0) = {0.0, -1.0, -5.0, -13.0, -12.7, -10.5};
    d->SokuhekiNaiatsu6(0) = {0.0, 10.0, 50.0, 0.0, 90.0, 80.0};
    d->ZuBairitsuSokuheki = 5;
    d->NukedashiIchi = NukedashiIchiKbn::Hanbun;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuDoatsu = 1.1;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuSuiatsu = 1.0;
    return d;
}

struct Written {
    zuv::test::ParsedFigure fig;
    std::vector<std::string> report;
};

Written draw(DesignData& d, int direction, int kind) {
    zuv::test::TempDir dir;
    d.AppPath = dir.path();
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
    const std::string name = "K側Uti" + std::to_string(d.ZuNo) + ".pzk";
    zuv::figures::Out_ZuSokuhekiGousei(d, report, direction, 1, kind, 0);
    report.close();
    Written w;
    auto lines = zuv::readTextLines(dir / "K2.pdt");
    w.report.assign(lines.begin() + 2, lines.end());
    w.fig = zuv::test::parseFigureFile(dir / name);
    return w;
}

}  // namespace

TEST(CombinedLoadFigure, NameHeaderAndRunningNumber) {
    auto d = caisson(2);
    const Written w = draw(*d, 1, 3);
    EXPECT_EQ(w.report, std::vector<std::string>{"$0                   K側Uti7.pzk"});
    EXPECT_EQ(w.fig.title, "K側Uti7.pzk  β版");
    EXPECT_EQ(w.fig.size, "46 21");
    EXPECT_EQ(d->ZuNo, 8);
}

TEST(CombinedLoadFigure, SectionOfTwoRoomsWithTheActingWidth) {
    auto d = caisson(2);
    const Written w = draw(*d, 1, 3);
    const auto& f = w.fig;
    // Base line over W_d = 930 from x 400; slab centre line at 1800 - 30
    // from the left wall centre 425 to the right wall centre 1330 - 25.
    ASSERT_GE(f.commands.size(), 2u);
    EXPECT_EQ(f.commands[0], (zuv::test::FigureCommand{'L', {400, 1800, 1330, 1800, 0, 1}, ""}));
    EXPECT_EQ(f.commands[1], (zuv::test::FigureCommand{'L', {425, 1770, 1305, 1770, 3, 1}, ""}));
    // Spans 4.4 (440 units) from the wall centre 425 and from the partition
    // centre 865, dimension line at 1800 + 10 + 150; texts centred by
    // 2.5 * 50 / 2 = 62.5: 425 + 220 - 62.5 = 582.5 -> 582, 1022.5 -> 1022.
    EXPECT_TRUE(f.has('Y', {425, 1960, 865, 1960, 25, 50, 2}));
    EXPECT_TRUE(f.has('K', {582, 1960, 50, 50, 0, 3}, "4.400"));
    EXPECT_TRUE(f.has('Y', {865, 1960, 1305, 1960, 25, 50, 2}));
    EXPECT_TRUE(f.has('K', {1022, 1960, 50, 50, 0, 3}, "4.400"));
    // Acting width of the partition at 865: 45-degree lines from its foot
    // (865, 1770) to the span middles 645 and 1085 at 1800 - 30 - 220 =
    // 1550, up to the top, arrows at 300 - 160 = 140, the text L above the
    // partition at 865 - 62.5 -> 802.
    EXPECT_TRUE(f.has('L', {865, 1770, 645, 1550, 0, 1}));
    EXPECT_TRUE(f.has('L', {645, 1550, 645, 300, 0, 1}));
    EXPECT_TRUE(f.has('L', {865, 1770, 1085, 1550, 0, 1}));
    EXPECT_TRUE(f.has('L', {1085, 1550, 1085, 300, 0, 1}));
    EXPECT_TRUE(f.has('Y', {865, 140, 645, 140, 25, 50, 1}));
    EXPECT_TRUE(f.has('Y', {865, 140, 1085, 140, 25, 50, 1}));
    EXPECT_TRUE(f.has('K', {802, 140, 50, 50, 0, 3}, "4.400"));
    // Both outer walls reach the base line (no footings in direction 1).
    EXPECT_TRUE(f.has('L', {400, 300, 400, 1800, 0, 1}));
    EXPECT_TRUE(f.has('L', {1330, 300, 1330, 1800, 0, 1}));
}

TEST(CombinedLoadFigure, DiagramOfTheCombinedLoad) {
    auto d = caisson(2);
    const Written w = draw(*d, 1, 3);
    const auto& f = w.fig;
    // Axis at 400 + 930 + 600 = 1930 from the internal level (y 500) to the
    // slab centre line (y 1770); title at 100 + 1800 + 50.
    EXPECT_TRUE(f.has('K', {1930, 1950, 50, 50, 0, 3}, "合成荷重"));
    EXPECT_TRUE(f.has('K', {1930, 2000, 50, 50, 0, 3}, "1.10D+1.00S"));
    EXPECT_TRUE(f.has('L', {1930, 500, 1930, 1770, 0, 1}));
    // Points: level y = (2 - z) * 100 + 300, tip 1930 + 5 v.
    EXPECT_TRUE(f.has('K', {1730, 500, 50, 50, 0, 3}, "±0.000"));
    EXPECT_TRUE(f.has('K', {1955, 500, 50, 50, 0, 3}, "0.00"));
    EXPECT_TRUE(f.has('K', {1730, 600, 50, 50, 0, 3}, "－1.000"));  // C at L.W.L
    EXPECT_TRUE(f.has('Y', {1980, 600, 1930, 600, 25, 25, 1}));
    EXPECT_TRUE(f.has('K', {1730, 1000, 50, 50, 0, 3}, "－5.000"));  // B
    EXPECT_TRUE(f.has('Y', {2180, 1000, 1930, 1000, 25, 25, 1}));
    EXPECT_TRUE(f.has('K', {1955, 1000, 50, 50, 0, 3}, "50.00"));
    EXPECT_TRUE(f.has('K', {1730, 1550, 50, 50, 0, 3}, "－10.500"));  // E
    EXPECT_TRUE(f.has('Y', {2330, 1550, 1930, 1550, 25, 25, 1}));
    EXPECT_TRUE(f.has('L', {1730, 1770, 1920, 1770, 0, 1}));  // F
    EXPECT_TRUE(f.has('K', {1730, 1820, 50, 50, 0, 3}, "－12.700"));
    EXPECT_TRUE(f.has('K', {1955, 1820, 50, 50, 0, 3}, "90.00"));
    // No arrow at the top (zero load), no point D under code 3.
    EXPECT_FALSE(f.has('Y', {1930, 500, 1930, 500, 25, 25, 1}));
    EXPECT_EQ(f.text("－13.000"), nullptr);
    // Outline from the top down: C (-1), B (-5), E (-10.5), then F.
    EXPECT_TRUE(f.has('L', {1930, 500, 1980, 600, 0, 1}));
    EXPECT_TRUE(f.has('L', {1980, 600, 2180, 1000, 0, 1}));
    EXPECT_TRUE(f.has('L', {2180, 1000, 2330, 1550, 0, 1}));
    EXPECT_TRUE(f.has('L', {2330, 1550, 2380, 1770, 0, 1}));
    // The pull-out line closes the figure.
    EXPECT_EQ(f.commands.back(),
              (zuv::test::FigureCommand{'L', {2330, 1550, 1930, 1770, 1, 1}, ""}));
}

TEST(CombinedLoadFigure, WaveTroughCaseDrawsDInsteadOfC) {
    auto d = caisson(2);
    d->SokuhekiNaiatsu1(0).Tani = -8.0;  // y 1300
    d->SokuhekiNaiatsu6(0).Tani = 60.0;
    d->NukedashiIchi = NukedashiIchiKbn::Chuushin;
    const Written w = draw(*d, 1, 2);
    const auto& f = w.fig;
    EXPECT_TRUE(f.has('K', {1930, 2000, 50, 50, 0, 3}, "  D+S"));
    EXPECT_EQ(f.text("－1.000"), nullptr);
    EXPECT_EQ(f.text("－10.500"), nullptr);
    EXPECT_TRUE(f.has('Y', {2230, 1300, 1930, 1300, 25, 25, 1}));
    // B (-5) then D (-8), then F.
    EXPECT_TRUE(f.has('L', {1930, 500, 2180, 1000, 0, 1}));
    EXPECT_TRUE(f.has('L', {2180, 1000, 2230, 1300, 0, 1}));
    EXPECT_TRUE(f.has('L', {2230, 1300, 2380, 1770, 0, 1}));
}

// The dynamic water pressure case with the pull-out checked at the slab
// centre line: a ground above the slab, where the load is largest, moves the
// check point there, and the figure shows it. The fixture's pull-out level
// -10.5 (y 1550) stands for that ground with 80.00 (tip 1930 + 5 x 80 =
// 2330); the outline runs B (-5) - E - F (-12.7, 90.00 at 2380), and no
// dashed line joins E to the axis as the L/2 point's does. At the slab
// itself the point stays the slab's alone.
TEST(CombinedLoadFigure, DynamicCaseShowsThePullOutPointAtTheGround) {
    auto d = caisson(2);
    d->NukedashiIchi = NukedashiIchiKbn::Chuushin;
    const Written w = draw(*d, 1, UtiKajuuKbn::DSDousui);
    const auto& f = w.fig;
    EXPECT_TRUE(f.has('K', {1730, 1550, 50, 50, 0, 3}, "－10.500"));
    EXPECT_TRUE(f.has('Y', {2330, 1550, 1930, 1550, 25, 25, 1}));
    EXPECT_TRUE(f.has('K', {1955, 1550, 50, 50, 0, 3}, "80.00"));
    EXPECT_TRUE(f.has('L', {2180, 1000, 2330, 1550, 0, 1}));
    EXPECT_TRUE(f.has('L', {2330, 1550, 2380, 1770, 0, 1}));
    EXPECT_FALSE(f.has('L', {2330, 1550, 1930, 1770, 1, 1}));

    auto atSlab = caisson(2);
    atSlab->NukedashiIchi = NukedashiIchiKbn::Chuushin;
    atSlab->SokuhekiNaiatsu1(0).Nukedashi = -12.7;
    atSlab->SokuhekiNaiatsu6(0).Nukedashi = 90.0;
    const Written s = draw(*atSlab, 1, UtiKajuuKbn::DSDousui);
    EXPECT_EQ(s.fig.text("－10.500"), nullptr);
    EXPECT_TRUE(s.fig.has('L', {2180, 1000, 2380, 1770, 0, 1}));
}

// The front level (C) and the trough (D) are the levels the derivation took:
// C is the lowest tide verified, which is the L.W.L only when that tide is
// verified, and either may stand above the internal water level (a tide over
// the filling, the trough of a small wave there), where the load does not
// act. The fixture's levels: internal 0 (y 500), L.W.L -1, B -5 (y 1000,
// tip 1930 + 5 x 50 = 2180), E -10.5 (y 1550), y = (2 - z) x 100 + 300.
struct FrontLevelCase {
    const char* what;
    int kind;
    double front;   // C, the front level of the derivation
    double trough;  // D
    double vFront;  // the combined load there
    double vTrough;
    const char* label;          // the label that stands at the point drawn, or none
    const char* absent;         // a label no point may carry
    std::vector<long> segment;  // an outline segment of the diagram
};
void PrintTo(const FrontLevelCase& c, std::ostream* os) { *os << c.what; }
class CombinedLoadFrontLevel : public ::testing::TestWithParam<FrontLevelCase> {};

TEST_P(CombinedLoadFrontLevel, PointsStandAtTheLevelsTheyNameAndOnTheWall) {
    const FrontLevelCase& p = GetParam();
    auto d = caisson(2);
    d->SokuhekiNaiatsu1(0).Zenmen = p.front;
    d->SokuhekiNaiatsu1(0).Tani = p.trough;
    d->SokuhekiNaiatsu6(0).Zenmen = p.vFront;
    d->SokuhekiNaiatsu6(0).Tani = p.vTrough;
    const Written w = draw(*d, 1, p.kind);
    const auto& f = w.fig;
    if (p.label != nullptr) {
        const auto* k = f.text(p.label);
        ASSERT_NE(k, nullptr) << p.label;
        EXPECT_EQ(k->tokens, (std::vector<long>{1730, std::lround((2.0 - p.front) * 100 + 300), 50,
                                                50, 0, 3}));
    }
    EXPECT_EQ(f.text(p.absent), nullptr) << p.absent;
    EXPECT_TRUE(f.has('L', p.segment)) << "outline segment";
    // Nothing of the diagram (x from 1700) stands above the internal water
    // level (y 500): no line, arrow or text.
    for (const auto& c : f.commands) {
        if (c.tokens.size() < 2 || c.tokens[0] < 1700) continue;
        EXPECT_GE(c.tokens[1], 500) << c.letter << " " << c.text;
        if (c.letter == 'L' || c.letter == 'Y') { EXPECT_GE(c.tokens[3], 500) << c.letter; }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CombinedLoadFrontLevel,
                         ::testing::Values(
                             // The lowest tide verified at -2.0 (y 700, tip 1930 + 5 x 10 =
                             // 1980): its point carries -2.000, and the L.W.L (-1.0) names none.
                             FrontLevelCase{"front level under the low water level",
                                            3,
                                            -2.0,
                                            -13.0,
                                            10.0,
                                            0.0,
                                            "－2.000",
                                            "－1.000",
                                            {1930, 500, 1980, 700, 0, 1}},
                             // The tide verified at +1.0 stands over the filling (y 400): no
                             // point; the outline runs from the top straight to B.
                             FrontLevelCase{"front level over the internal water level",
                                            3,
                                            1.0,
                                            -13.0,
                                            0.0,
                                            0.0,
                                            nullptr,
                                            "＋1.000",
                                            {1930, 500, 2180, 1000, 0, 1}},
                             // The front water at the internal level: its point is the top one.
                             FrontLevelCase{"front level at the internal water level",
                                            3,
                                            0.0,
                                            -13.0,
                                            0.0,
                                            0.0,
                                            "±0.000",
                                            "－1.000",
                                            {1930, 500, 2180, 1000, 0, 1}},
                             // A trough at +0.5 (y 450) over the filling, C at -1.0 (y 600, tip
                             // 1980): no point D; the outline runs from C straight to B.
                             FrontLevelCase{"trough over the internal water level",
                                            4,
                                            -1.0,
                                            0.5,
                                            10.0,
                                            0.0,
                                            "－1.000",
                                            "＋0.500",
                                            {1980, 600, 2180, 1000, 0, 1}}),
                         zuv::test::CaseName());

TEST(CombinedLoadFigure, FourRoomsAreCutAfterTheThirdPartition) {
    // Four rooms: 0.5 + 4.0 + 0.3 + 4.0 + 0.3 + 4.0 + 0.3 = 13.4 m drawn,
    // still scaled by the height. The third partition's right face lies at
    // 400 + 50 + 400 + 30 + 400 + 30 + 400 + 30 = 1740, the cut 50 beyond
    // the top and the bottom; no right wall.
    auto d = caisson(4);
    const Written w = draw(*d, 1, 3);
    const auto& f = w.fig;
    EXPECT_TRUE(f.has('L', {1740, 250, 1740, 1850, 2, 1}));
    EXPECT_TRUE(f.has('L', {425, 1770, 1715, 1770, 3, 1}));
    // The end room (4.4) is longer than the central one (4.3): partition 1
    // takes the acting width, its text above x 865.
    EXPECT_TRUE(f.has('K', {802, 140, 50, 50, 0, 3}, "4.400"));
}

TEST(CombinedLoadFigure, CombinationLabelShowsTheFactorsOfTheDerivation) {
    // The inner loads of a quay wall are combined with the side-wall factors
    // of the quay-wall table (D 1.3, S 1.2 here), those of a breakwater with
    // its wave-trough factors (D 1.1, S 1.0, ΔS 1.2 from the fixture and
    // below): the label names the factors the plotted values carry.
    struct Case {
        int kouzou;
        int kind;
        const char* label;
    };
    for (const Case c : {Case{1, 3, "1.30D+1.20S"}, Case{1, 4, "1.30D+1.20S+1.20ΔS"},
                         Case{2, 3, "1.10D+1.00S"}, Case{2, 4, "1.10D+1.00S+1.20ΔS"}}) {
        auto d = caisson(2);
        d->Kouzou = static_cast<int16_t>(c.kouzou);
        d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
        d->AnzenKeisuuK.JojiSokuheki_NaibuDoatsu = 1.3;
        d->AnzenKeisuuK.JojiSokuheki_NaibuSuiatsu = 1.2;
        d->AnzenKeisuuB.NamiTaniSokuheki_SuiatsuHendou = 1.2;
        const Written w = draw(*d, 1, c.kind);
        EXPECT_TRUE(w.fig.has('K', {1930, 2000, 50, 50, 0, 3}, c.label))
            << "structure " << c.kouzou << ", code " << c.kind;
    }
}

// The inner loads take the factors as they are held, and a data file may
// hold more decimals than their boxes take: the label prints such a factor
// with the decimals it has, and one of two decimals as before.
TEST(CombinedLoadFigure, CombinationLabelShowsTheFactorsAsHeld) {
    struct Case {
        int kouzou, kind;
        double quayD, quayS, breakwaterD, breakwaterDS;
        const char* label;
    };
    for (const Case c : {Case{1, 3, 1.305, 1.2, 1.1, 1.2, "1.305D+1.20S"},
                         Case{1, 3, 1.3, 1.2, 1.1, 1.2, "1.30D+1.20S"},
                         Case{2, 4, 1.3, 1.2, 1.125, 1.205, "1.125D+1.00S+1.205ΔS"},
                         Case{2, 4, 1.3, 1.2, 1.1, 1.2, "1.10D+1.00S+1.20ΔS"}}) {
        auto d = caisson(2);
        d->Kouzou = static_cast<int16_t>(c.kouzou);
        d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
        d->AnzenKeisuuK.JojiSokuheki_NaibuDoatsu = c.quayD;
        d->AnzenKeisuuK.JojiSokuheki_NaibuSuiatsu = c.quayS;
        d->AnzenKeisuuB.NamiTaniSokuheki_NaibuDoatsu = c.breakwaterD;
        d->AnzenKeisuuB.NamiTaniSokuheki_SuiatsuHendou = c.breakwaterDS;
        const Written w = draw(*d, 1, c.kind);
        EXPECT_TRUE(w.fig.has('K', {1930, 2000, 50, 50, 0, 3}, c.label)) << c.label;
    }
}

TEST(CombinedLoadFigure, FigureThatCannotBeCompletedLeavesNoReferenceLine) {
    // A load scale that puts the first ordinate (10 kN/m2) 100000 units
    // right of the axis: the figure stops; neither the figure file nor a
    // reference line to it remains, even when the report is completed.
    auto d = caisson(2);
    d->ZuBairitsuSokuheki = 10000;
    zuv::test::TempDir dir;
    d->AppPath = dir.path();
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
    try {
        zuv::figures::Out_ZuSokuhekiGousei(*d, report, 1, 1, 3, 0);
        ADD_FAILURE() << "no error";
    } catch (const zuv::RuntimeError& e) {
        EXPECT_EQ(e.kind(), zuv::ErrorKind::Overflow);
        EXPECT_NE(std::string(e.what()).find("K側Uti7.pzk"), std::string::npos) << e.what();
    }
    report.close();
    const auto lines = zuv::readTextLines(dir / "K2.pdt");
    EXPECT_EQ(lines.size(), 2u);  // the title and the date line only
    EXPECT_FALSE(std::filesystem::exists(dir / "K側Uti7.pzk"));
}

// Points whose levels lie less than a text size apart: the texts of the lower
// one stand under its line, as those of the slab centre line do, and no text
// covers another. Levels y = (2 - z) 100 + 300; texts 50 high; every label
// ends at the axis 1930 and every value starts at 1955.
namespace {

struct ClosePoints {
    const char* what;
    int kind;                              // the combination code
    double front, limit, trough, pullOut;  // levels of C, B, D and E
    double vFront, vLimit, vTrough, vPullOut;
};
void PrintTo(const ClosePoints& c, std::ostream* os) { *os << c.what; }

// Each text of the diagram (right of the section) is a level label ending at
// the axis or a value starting half a text size right of it, on a level line
// of the diagram or from one to two text sizes under it (under the texts of a
// point close above), and the labels read from the top down name the levels
// from the highest down.
void expectEachTextAtItsPoint(const zuv::test::ParsedFigure& f) {
    zuv::test::expectLabelsInTheOrderOfTheirLevels(f);
    for (const auto& t : f.all('K')) {
        const long x = t.tokens[0], y = t.tokens[1];
        if (x < 1700 || y >= 1950) continue;  // the section and the titles
        EXPECT_TRUE(x == 1730 || x == 1955) << t.text << " at " << x;
        bool found = false;
        for (const auto& l : f.all('L'))
            found |= l.tokens[0] == 1730 && l.tokens[2] == 1920 && l.tokens[1] == l.tokens[3] &&
                     (y == l.tokens[1] || (y >= l.tokens[1] + 50 && y <= l.tokens[1] + 100));
        EXPECT_TRUE(found) << "'" << t.text << "' at (" << x << ", " << y << ") stands apart";
    }
}

}  // namespace

class CombinedLoadCloseLevels : public ::testing::TestWithParam<ClosePoints> {};

TEST_P(CombinedLoadCloseLevels, NoTextCoversAnotherAndEachStaysAtItsPoint) {
    const ClosePoints p = GetParam();
    auto d = caisson(2);
    d->SokuhekiNaiatsu1(0) = {0.0, p.front, p.limit, p.trough, -12.7, p.pullOut};
    d->SokuhekiNaiatsu6(0) = {0.0, p.vFront, p.vLimit, p.vTrough, 90.0, p.vPullOut};
    const Written w = draw(*d, 1, p.kind);
    zuv::test::expectNoDistinctTextsOverlap(w.fig);
    expectEachTextAtItsPoint(w.fig);
}

INSTANTIATE_TEST_SUITE_P(
    Points, CombinedLoadCloseLevels,
    ::testing::Values(
        // C -1.0 at 600, D -1.4 at 640.
        ClosePoints{"trough 0.4 under the front water", 4, -1.0, -5.0, -1.4, -10.5, 10.0, 50.0,
                    13.0, 80.0},
        // B -3.3 at 830, D -3.6 at 860.
        ClosePoints{"trough just under the limit level", 4, -1.0, -3.3, -3.6, -10.5, 10.0, 40.0,
                    42.0, 80.0},
        // B -0.85 at 585 over C -1.0 at 600 (the point drawn later lies higher).
        ClosePoints{"limit level just over the front water", 3, -1.0, -0.85, -13.0, -10.5, 10.0,
                    8.5, 0.0, 80.0},
        // B -10.2 at 1520, E -10.5 at 1550.
        ClosePoints{"pull-out point just under the limit level", 3, -1.0, -10.2, -13.0, -10.5, 10.0,
                    78.0, 0.0, 80.0},
        // C -1.0 at 600, D -1.4 at 640, B -1.6 at 660: the texts of D under its
        // line (at 690), those of B under them (at 740).
        ClosePoints{"three levels within two text sizes", 4, -1.0, -1.6, -1.4, -10.5, 10.0, 16.0,
                    14.0, 80.0},
        // E -12.4 at 1740, 30 over the slab centre line whose texts stand
        // under it (1820): nothing to move.
        ClosePoints{"pull-out point just over the slab centre line", 3, -1.0, -5.0, -13.0, -12.4,
                    10.0, 50.0, 0.0, 88.0},
        // E on the internal level with its value: one label and one value.
        ClosePoints{"pull-out point on the internal level", 3, -1.0, -5.0, -13.0, 0.0, 10.0, 50.0,
                    0.0, 0.0}),
    zuv::test::CaseName());

// Worked by hand: the trough D (-1.4, y 640) lies 40 under the front water C
// (-1.0, y 600), so its label and value stand one text size under its line,
// at 690; C keeps its texts on its line. The points are written A, B, C, D,
// E, F as before, only the texts of D moved.
TEST(CombinedLoadFigure, TextsOfAPointCloseUnderAnotherStandUnderItsLine) {
    auto d = caisson(2);
    d->SokuhekiNaiatsu1(0).Tani = -1.4;
    d->SokuhekiNaiatsu6(0).Tani = 13.0;
    const Written w = draw(*d, 1, 4);
    const auto& f = w.fig;
    using zuv::test::FigureCommand;
    const auto K = [](long x, long y, const std::string& t) {
        return FigureCommand{'K', {x, y, 50, 50, 0, 3}, t};
    };
    const std::vector<FigureCommand> run = {
        {'L', {1730, 600, 1920, 600, 0, 1}, ""},      K(1730, 600, "－1.000"),
        {'Y', {1980, 600, 1930, 600, 25, 25, 1}, ""}, K(1955, 600, "10.00"),
        {'L', {1730, 640, 1920, 640, 0, 1}, ""},      K(1730, 690, "－1.400"),
        {'Y', {1995, 640, 1930, 640, 25, 25, 1}, ""}, K(1955, 690, "13.00")};
    const auto at = std::find(f.commands.begin(), f.commands.end(), run.front());
    ASSERT_NE(at, f.commands.end());
    ASSERT_GE(f.commands.end() - at, static_cast<long>(run.size()));
    EXPECT_TRUE(std::equal(run.begin(), run.end(), at));
}

// The larger text size (60): a label of eight columns ("－12.700") is 240
// wide and would run from 200 left of the axis 1930 to 1970, past the start
// of its value at 1930 + 30 = 1960; it starts 240 left of the axis, at 1690,
// and so does its mark line. A label of seven columns ("－5.000", 210 wide)
// ends at 1940, short of its value, and keeps its place at 1730. The slab
// centre line's texts stand one text size under it, at 1770 + 60.
TEST(CombinedLoadFigure, LabelOfTheLargerTextSizeEndsAtTheAxisClearOfItsValue) {
    auto d = caisson(2);
    d->KajuuZuMoji = 60;
    const Written w = draw(*d, 1, 3);
    const auto& f = w.fig;
    const auto K = [](long x, long y, const std::string& t) {
        return std::make_tuple('K', std::vector<long>{x, y, 60, 60, 0, 3}, t);
    };
    for (const auto& [letter, tokens, text] :
         {K(1690, 1830, "－12.700"), K(1960, 1830, "90.00"), K(1690, 1550, "－10.500"),
          K(1730, 1000, "－5.000"), K(1960, 1000, "50.00"), K(1730, 500, "±0.000")})
        EXPECT_TRUE(f.has(letter, tokens, text)) << text << " at " << tokens[0];
    EXPECT_TRUE(f.has('L', {1690, 1770, 1920, 1770, 0, 1}));  // F
    EXPECT_TRUE(f.has('L', {1690, 1550, 1920, 1550, 0, 1}));  // E
    EXPECT_TRUE(f.has('L', {1730, 1000, 1920, 1000, 0, 1}));  // B
    zuv::test::expectNoDistinctTextsOverlap(f);
}

// Either text size, levels of one to three places before the point: no text
// covers another, and every level label stands at the left end of its mark
// line and ends at the latest where its value starts.
namespace {

struct LabelWidthCase {
    const char* what;
    int16_t size;
    double front, limit, pullOut;  // levels of C, B and E
};
void PrintTo(const LabelWidthCase& c, std::ostream* os) { *os << c.what; }

}  // namespace

class CombinedLoadLabelWidths : public ::testing::TestWithParam<LabelWidthCase> {};

TEST_P(CombinedLoadLabelWidths, LabelsStayClearOfTheirValues) {
    const LabelWidthCase p = GetParam();
    auto d = caisson(2);
    d->KajuuZuMoji = p.size;
    d->SokuhekiNaiatsu1(0) = {0.0, p.front, p.limit, -13.0, -12.7, p.pullOut};
    const Written w = draw(*d, 1, 3);
    zuv::test::expectNoDistinctTextsOverlap(w.fig);
    const long xd = 1930, valueStart = xd + p.size / 2;
    for (const auto& t : w.fig.all('K')) {
        if (!zuv::test::isLevelLabel(t.text) || t.tokens[0] < 1500) continue;
        const long right = t.tokens[0] + zuv::test::displayColumns(t.text) * p.size / 2;
        EXPECT_LE(right, valueStart) << t.text;
        bool onItsLine = false;
        for (const auto& l : w.fig.all('L'))
            onItsLine |=
                l.tokens[0] == t.tokens[0] && l.tokens[2] == xd - 10 && l.tokens[1] == l.tokens[3];
        EXPECT_TRUE(onItsLine) << t.text << " at " << t.tokens[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CombinedLoadLabelWidths,
                         ::testing::Values(LabelWidthCase{"standard size", 50, -1.0, -5.0, -10.5},
                                           LabelWidthCase{"larger size", 60, -1.0, -5.0, -10.5},
                                           LabelWidthCase{"larger size pull-out point under 10 m",
                                                          60, -1.0, -5.0, -8.5},
                                           LabelWidthCase{"larger size front and limit under 10 m",
                                                          60, -10.2, -11.0, -11.6}),
                         zuv::test::CaseName());

// The values of the span chain under the section are centred on their spans
// over the dimension line (y 1800 + 10 + 150 = 1960). A span shorter than
// its value (five characters, 125 wide) puts its value over the value of the
// span before it, or against it; that value stands under the line, 1.1 text
// sizes down (1960 + 55 = 2015), and the next value that stands half a text
// size clear of the first goes back on the line. Scale 100 (the height 15 m governs), side walls
// 50, partitions 30; value anchors x_c + Sp / 2 - 62.5, halves to the even.
namespace {

struct NarrowSpans {
    const char* what;
    int rooms;
    double endRoom, midRoom;                                  // clear widths (m)
    double endSpan, midSpan;                                  // spans between centre lines (m)
    std::vector<std::tuple<long, long, std::string>> values;  // x, y, text
};
void PrintTo(const NarrowSpans& c, std::ostream* os) { *os << c.what; }

}  // namespace

class CombinedLoadSpanValues : public ::testing::TestWithParam<NarrowSpans> {};

TEST_P(CombinedLoadSpanValues, NarrowSpanValueStandsUnderTheLine) {
    const NarrowSpans p = GetParam();
    auto d = caisson(p.rooms);
    auto& S = d->Sunpou;
    S(SunpouIchi::HashiHeiko) = p.endRoom;
    S(SunpouIchi::NakaHeiko) = p.midRoom;
    S(SunpouIchi::SpanHashiHeiko) = p.endSpan;
    S(SunpouIchi::SpanNakaHeiko) = p.midSpan;
    const Written w = draw(*d, 1, 3);
    std::vector<const zuv::test::FigureCommand*> spanValues;
    for (const auto& c : w.fig.commands)
        if (c.letter == 'K' && c.tokens[1] >= 1960 && c.text.size() == 5 && c.text[1] == '.')
            spanValues.push_back(&c);  // a span value, not the combination label
    ASSERT_EQ(spanValues.size(), p.values.size());
    for (std::size_t k = 0; k < p.values.size(); ++k) {
        const auto& [x, y, text] = p.values[k];
        EXPECT_EQ(spanValues[k]->text, text) << k;
        EXPECT_EQ(spanValues[k]->tokens[0], x) << text;
        EXPECT_EQ(spanValues[k]->tokens[1], y) << text;
    }
    std::vector<const zuv::test::FigureCommand*> all;
    for (const auto& c : w.fig.commands)
        if (c.letter == 'K') all.push_back(&c);
    zuv::test::expectNoTwoTextsOverlap(all);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, CombinedLoadSpanValues,
    ::testing::Values(
        // Spans 440, 110, 110 from the centre lines 425, 865, 975: values at
        // 582.5, 857.5 (858, to 983) and 967.5 (968), which would start
        // before 983.
        NarrowSpans{"two narrow central rooms",
                    4,
                    4.0,
                    0.8,
                    4.4,
                    1.1,
                    {{582, 1960, "4.400"}, {858, 1960, "1.100"}, {968, 2015, "1.100"}}},
        // Spans 120, 110, 120 from 425, 545, 655: values at 422.5 (422, to
        // 547), 537.5 (538) under the line, 652.5 (652) clear of the first.
        NarrowSpans{"three narrow rooms",
                    3,
                    0.8,
                    0.8,
                    1.2,
                    1.1,
                    {{422, 1960, "1.200"}, {538, 2015, "1.100"}, {652, 1960, "1.200"}}},
        // Spans 440, 125, 125 from 425, 865, 990: values at 582.5, 865 (to
        // 990) and 990, which would touch the one before and read with it
        // as one number.
        NarrowSpans{"values that would touch",
                    4,
                    4.0,
                    0.95,
                    4.4,
                    1.25,
                    {{582, 1960, "4.400"}, {865, 1960, "1.250"}, {990, 2015, "1.250"}}},
        // Rooms of 4 m, spans 440, 430, 440 from 425, 865, 1295: every value
        // on the line at 582.5, 1017.5 and 1452.5, as before.
        NarrowSpans{"three rooms with room for their values",
                    3,
                    4.0,
                    4.0,
                    4.4,
                    4.3,
                    {{582, 1960, "4.400"}, {1018, 1960, "4.300"}, {1452, 1960, "4.400"}}}),
    zuv::test::CaseName());
