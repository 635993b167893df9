// The load-case tables and figures of the bottom slab (wave case of the
// allowable-stress method, permanent load, reaction change, combined load)
// on the caisson of slab_figure_fixture.h: the table lines the report gets,
// the figure's head lines, title, rows with their captions and spacing, and
// the failure path.
#include <gtest/gtest.h>

#include "figures/bottom_slab/slab_load_figures.h"
#include "loads/slab_load_points.h"
#include "slab_figure_fixture.h"

namespace {

using zuv::data::DesignData;
using zuv::data::ReportFile;
using zuv::data::TeibanKajuuRec;
using zuv::test::referenceLine;
using zuv::test::rowBaseLines;
using zuv::test::rowCaptions;
using zuv::test::uniformLoad;
namespace fig = zuv::figures;
using Lines = std::vector<std::string>;
using zuv::test::concat;
using zuv::test::kSelfWeight;
using zuv::test::kWaterLwl;

// Footing sides of a breakwater; 12 = |-12.25| + 5 = 17.25, 13 = 19.6 + 6,
// landward 19.6 + 7 and 12.25 + 8.
const Lines kFooting = {"$0  3行.pfm",
                        "01      自重－フーチング",
                        "02        自重＋積載荷重",
                        "$0  完底2.pfm",
                        "00  港外側先端",
                        "01  港外側付根",
                        "04    0.500",
                        "05    0.800",
                        "06   24.50",
                        "07   10.10",
                        "08     5.000",
                        "09     6.000",
                        "12     17.25",
                        "13     25.60",
                        "$0  完底2.pfm",
                        "00  港内側付根",
                        "01  港内側先端",
                        "04    0.800",
                        "05    0.500",
                        "06   24.50",
                        "07   10.10",
                        "08     7.000",
                        "09     8.000",
                        "12     26.60",
                        "13     20.25"};
TEST(SlabHaroFigure, TableOfAWaveCaseOfTheAllowableStressMethod) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanHaro(*d, r, zuv::test::caseLoads(*d, 0), 2, 0);
    });
    const Lines want = concat({
        {"$1  4行.pfm", "01    波の山 L.W.L", "02    荷重の組み合わせ(設計荷重)"},
        // Side code 2: the larger value 350.5 at the outer edge (field 02).
        {"$0  完底4.pfm", "10  R", "00  港外側", "01  港内側", "02   350.50", "03   120.25",
         "04   12.000"},
        {"$0  完底7.pfm", "00     45.68"},
        kWaterLwl,
        kSelfWeight,
        kFooting,
        {referenceLine("KB底W20.pzk")},
    });
    EXPECT_EQ(run.lines, want);
    ASSERT_TRUE(run.exists("KB底W20.pzk"));
    const auto f = run.figure("KB底W20.pzk");
    EXPECT_EQ(f.title, "KB底W20.pzk  β版");
    EXPECT_EQ(f.size, "46 65");
    ASSERT_NE(f.text("荷重図"), nullptr);
    EXPECT_EQ(f.text("荷重図")->tokens, (std::vector<long>{100, 300, 100, 100, 0, 3}));
    // The key drawing's end names: a breakwater in the standard direction.
    EXPECT_EQ(f.text("海側")->tokens[1], 875);
}

// Rows of the wave-case figure with loads (V = 2): R' 150 at y = 1000 + 400;
// U (0..40) at 1400 + 300 + 400 = 2100; F at 2100 + 80 + 400 = 2580; D
// (-300.25) at 2580 + 600.5 + 2 x 151.5 + 200 = 3683.5 -> 3684; W' (-50..80)
// at 3684 + 100 + 450 = 4234; W (-20..60) at 4234 + 40 + 160 + 400 = 4834.
TEST(SlabHaroFigure, RowsSpacedByTheirExtents) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->TeibanHanryokuHarou = uniformLoad(*d, 0, 150);
    d->TeibanYouatsu = uniformLoad(*d, 0, 40);
    d->TeibanSeisuiatsu = uniformLoad(*d, 0, 151.5);
    d->TeibanJijuuSekisai = uniformLoad(*d, 0, -300.25);
    TeibanKajuuRec Wc = uniformLoad(*d, 0, 80);
    Wc.Ten(2).Chi(0) = Wc.Ten(2).Chi(1) = -50;
    Wc.MinChi = -50;
    TeibanKajuuRec W = uniformLoad(*d, 0, 60);
    W.Ten(2).Chi(0) = W.Ten(2).Chi(1) = -20;
    W.MinChi = -20;
    for (int j = 0; j <= 4; ++j) {
        Wc.Ten(j).Mei1(0) = "wc" + std::to_string(j);
        W.Ten(j).Mei1(0) = "w" + std::to_string(j);
    }
    d->TeibanGouseiKajuu = Wc;
    d->TeibanSekkeiKajuuW = W;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanHaro(*d, r, zuv::test::caseLoads(*d, 0), 2, 0);
    });
    const auto f = run.figure("KB底W20.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1400, 2100, 2580, 3684, 4234, 4834}));
    EXPECT_EQ(rowCaptions(f, 1400), (Lines{"", "底版反力", "   Ｒ", ""}));
    EXPECT_EQ(rowCaptions(f, 2100), (Lines{"", " 揚圧力", "   Ｕ", ""}));
    EXPECT_EQ(rowCaptions(f, 2580), (Lines{"", " 静水圧", "   Ｆ", ""}));
    EXPECT_EQ(rowCaptions(f, 3684), (Lines{"  自重", "積載荷重", "   Ｄ ", ""}));
    EXPECT_EQ(rowCaptions(f, 4234), (Lines{"", "合成荷重", "Ｗ'=Ｒ+Ｕ+Ｆ+Ｄ", ""}));
    EXPECT_EQ(rowCaptions(f, 4834), (Lines{"", "設計荷重", "   Ｗ", ""}));
    // Only the design-load row shows the labels of its points: the label
    // of W's seaward footing start stands at x 500.
    EXPECT_NE(f.text("w0"), nullptr);
    EXPECT_EQ(f.text("wc0"), nullptr);
    // The first R' ordinate: from 1400 + 300 up to the base line.
    EXPECT_NE(std::find_if(f.commands.begin(), f.commands.end(),
                           [](const zuv::test::FigureCommand& c) {
                               return c.letter == 'Y' &&
                                      c.tokens ==
                                          std::vector<long>{500, 1700, 500, 1400, 25, 25, 1};
                           }),
              f.commands.end());
}

// All extreme values and the hydrostatic pressure zero: rows at 1400, 1800,
// 2200, 2400, 2850 and 3250 (the gaps alone).
TEST(SlabHaroFigure, LoadFreeRowsSpacedByTheGapsAlone) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanHaro(*d, r, zuv::test::caseLoads(*d, 1), 5, 1);
    });
    EXPECT_EQ(run.lines.front(), "$1  4行.pfm");
    EXPECT_EQ(run.lines[1], "01    波の谷 H.W.L");
    // Head direction of a breakwater: 堤頭側 / 堤幹側 in the reaction block;
    // no footing there.
    EXPECT_EQ(zuv::test::findLine(run.lines, "$0  3行.pfm"), std::string::npos);
    EXPECT_NE(zuv::test::findLine(run.lines, "00  堤頭側"), std::string::npos);
    const auto f = run.figure("KB底W51.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1400, 1800, 2200, 2400, 2850, 3250}));
    EXPECT_NE(f.text("堤頭側"), nullptr);
}

// A combined load with an irregular span gets the note and the derivation of
// its conversion before the figure's reference line; the record itself is
// drawn unchanged.
TEST(SlabHaroFigure, IrregularCombinedLoadPrintsItsConversion) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->TotsuShoriTeiban = zuv::data::TotsuShoriKbn::Tsuujou;
    TeibanKajuuRec Wc = d->TeibanKajuuHina;
    Wc.Ten(2).Chi(0) = 100;
    Wc.Ten(2).X(2) = 7.0;
    Wc.Ten(2).Chi(2) = 40;
    Wc.TenSuu = 2;
    Wc.MaxChi = 100;
    d->TeibanGouseiKajuu = Wc;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanHaro(*d, r, zuv::test::caseLoads(*d, 0), 2, 0);
    });
    const std::size_t note = zuv::test::findLine(run.lines, "$0  1行.pfm");
    ASSERT_NE(note, std::string::npos);
    EXPECT_EQ(run.lines[note + 1],
              "00      合成荷重の不規則な形状を等分布荷重および三角形分布荷重に換算する");
    EXPECT_GT(run.lines.size(), note + 3);  // the derivation follows
    EXPECT_EQ(run.lines.back(), referenceLine("KB底W20.pzk"));
    EXPECT_EQ(d->TeibanGouseiKajuu, Wc);
    // The drawn break point: ordinate 40 x 2 below the W' base line at x 1900,
    // its value 10 left of the chain's mark there.
    const auto f = run.figure("KB底W20.pzk");
    const long yW = rowBaseLines(f)[4];
    EXPECT_NE(f.text("40.00"), nullptr);
    EXPECT_EQ(f.text("40.00")->tokens[0], 1890);
    EXPECT_EQ(f.text("40.00")->tokens[1], yW - 10);
}

// The reaction block shows the values where the load derivation lays them:
// side code 2 puts the larger value at the outer edge, every other code at
// the inner edge (also code 0, which an unset input leaves).
TEST(SlabHaroFigure, ReactionSidesFollowTheLoadDerivation) {
    for (int16_t side : {0, 1, 2, 3}) {
        auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
        zuv::test::slabTableInputs(*d);
        d->HanryokuData(2, 0) = {350.5, 120.25, 15.0, side};
        TeibanKajuuRec laid = d->TeibanKajuuHina;
        zuv::loads::Cal_KajuuHokan(*d, 350.5, 120.25, 15.0, side, laid, 0);
        const double outer = laid.Ten(0).Chi(0);  // value at x = 0
        zuv::test::TempDir dir;
        const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
            fig::Out_ZuTeibanHaro(*d, r, zuv::test::caseLoads(*d, 0), 2, 0);
        });
        const std::size_t at = zuv::test::findLine(run.lines, "10  R");
        ASSERT_NE(at, std::string::npos);
        const bool largerOutside = outer > 200;
        EXPECT_EQ(largerOutside, side == 2);
        EXPECT_EQ(run.lines[at + 3], largerOutside ? "02   350.50" : "02   120.25")
            << "side code " << side;
        EXPECT_EQ(run.lines[at + 4], largerOutside ? "03   120.25" : "03   350.50")
            << "side code " << side;
    }
}

// A row whose ordinate leaves the 16-bit range stops the writer with the
// overflow error: no figure file and no reference line to one; the table
// lines written before it stay for the report writer, which stops.
TEST(SlabHaroFigure, OverflowLeavesNoFigureAndNoReference) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->TeibanSekkeiKajuuW = uniformLoad(*d, 0, 20000);  // 40 000 units
    zuv::test::TempDir dir;
    bool overflow = false;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        try {
            fig::Out_ZuTeibanHaro(*d, r, zuv::test::caseLoads(*d, 0), 2, 0);
        } catch (const zuv::RuntimeError& e) { overflow = e.kind() == zuv::ErrorKind::Overflow; }
    });
    EXPECT_TRUE(overflow);
    EXPECT_FALSE(run.exists("KB底W20.pzk"));
    EXPECT_EQ(zuv::test::findLine(run.lines, referenceLine("KB底W20.pzk")), std::string::npos);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().extension(), ".pdt") << e.path();  // no temporary figure left
}

// Permanent load of a limit-state wave case: case 10, the serviceability
// crest at L.W.L, in the head direction of a breakwater-head caisson (no
// footing there); the calm reaction of L.W.L (input 18) with its larger
// value on the inner side.
TEST(SlabEikyuuFigure, LimitStateCaseInTheHeadDirection) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
    d->HanryokuData(18, 1) = {210.0, 90.0, 10.0, 1};
    d->TeibanJijuuSekisai = uniformLoad(*d, 1, -300);
    d->TeibanSeisuiatsu = uniformLoad(*d, 1, 151.5);
    d->TeibanHanryokuSeion = uniformLoad(*d, 1, 100);
    d->TeibanEikyuuKajuu = uniformLoad(*d, 1, -48.5);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanEikyuu(*d, r, zuv::test::caseLoads(*d, 1), 10, 1);
    });
    const Lines want = concat({
        {"$1  3行.pfm", "00    使用時 波の山 L.W.L", "01    荷重の組み合わせ(永久荷重時)"},
        kSelfWeight,
        kWaterLwl,
        {"$0  完底4.pfm", "10  静穏時 R", "00  堤頭側", "01  堤幹側", "02    90.00", "03   210.00",
         "04   10.000"},
        {referenceLine("KD0101.pzk")},
    });
    EXPECT_EQ(run.lines, want);
    const auto f = run.figure("KD0101.pzk");
    EXPECT_EQ(f.size, "46 46");
    // D at 1000 + 600 + 200; F 500 lower; R at 2300 + 303 + 400; D0 at
    // 3003 + 200 + 500.
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1800, 2300, 3003, 3703}));
    EXPECT_EQ(rowCaptions(f, 3003), (Lines{" 静穏時", "底版反力", "   Ｒ ", ""}));
    EXPECT_EQ(rowCaptions(f, 3703), (Lines{" 永久荷重", "（合成荷重）", "Ｄ\\D0=Ｄ+Ｆ+Ｒ", ""}));
    EXPECT_NE(f.text("2室"), nullptr);  // the head direction's rooms
}

// The allowable-stress calm case with the calm state verified: the permanent
// load is the design load, which the member design takes as D0 stands (no
// reaction ends inside a span). With every extreme value and F zero the rows
// lie at 1200, 1700, 2100 and 2600.
TEST(SlabEikyuuFigure, AllowableStressCalmCaseIsTheDesignLoad) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->SeionKentouSw = 1;
    d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
    for (int pos = 1; pos <= 4; ++pos) d->FootingSekisai(pos, 1, 0) = 1.0;
    d->HanryokuData(17, 0) = {200.0, 100.0, 15.0, 2};
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanEikyuu(*d, r, zuv::test::caseLoads(*d, 0), 17, 0,
                                fig::PermanentLoad::DesignLoad);
    });
    EXPECT_EQ(run.lines[1], "00    静穏時 H.W.L");
    EXPECT_EQ(run.lines[2], "01    荷重の組み合わせ(設計荷重)");
    EXPECT_NE(zuv::test::findLine(run.lines, "09    12.000"), std::string::npos);  // H.W.L
    EXPECT_NE(zuv::test::findLine(run.lines, "00  (H.W.L時)"), std::string::npos);
    const auto f = run.figure("KD0170.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1200, 1700, 2100, 2600}));
    EXPECT_EQ(rowCaptions(f, 2600)[1], "（設計荷重）");
}

// A spare case has no tide level: the water block keeps fields 03 to 05, the
// self-weight block has no room surcharge, the footing blocks end with field
// 07 and the reaction block has its label lines only.
TEST(SlabEikyuuFigure, SpareCasePrintsNoLevelDependentField) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanEikyuu(*d, r, zuv::test::caseLoads(*d, 0), 12, 0);
    });
    Lines selfWeight = kSelfWeight;
    selfWeight.erase(selfWeight.begin() + 11);  // no field 09
    Lines footing = kFooting;
    footing.erase(footing.begin() + 21, footing.end());
    footing.erase(footing.begin() + 10, footing.begin() + 14);
    const Lines want = concat({
        {"$1  3行.pfm", "00    使用時 波の山 予備", "01    荷重の組み合わせ(永久荷重時)"},
        selfWeight,
        footing,
        {"$0  完底3.pfm", "03  -15.000", "04   10.10", "05    151.50"},
        {"$0  完底4.pfm", "10  静穏時 R", "00  港外側", "01  港内側"},
        {referenceLine("KD0120.pzk")},
    });
    EXPECT_EQ(run.lines, want);
}

// Reaction change of the ultimate wave trough at H.W.L: table of the heading
// and the reaction of the case only (no irregular part), rows R at 1400, R'
// (150) at 1400 + 200 + 400 = 2000, ΔR' (-30..50) at 2000 + 60 + 300 + 300 =
// 2660, ΔR (-10..40) at 2660 + 20 + 100 + 300 = 3080.
TEST(SlabDeltaRFigure, TableAndRows) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
    d->HanryokuData(5, 0) = {400.0, 0.0, 9.25, 2};
    d->TeibanHanryokuSeion = uniformLoad(*d, 0, 100);
    d->TeibanHanryokuHarou = uniformLoad(*d, 0, 150);
    TeibanKajuuRec dRw = uniformLoad(*d, 0, 50);
    dRw.Ten(3).Chi(0) = dRw.Ten(3).Chi(1) = -30;
    dRw.MinChi = -30;
    TeibanKajuuRec dR = uniformLoad(*d, 0, 40);
    dR.Ten(3).Chi(0) = dR.Ten(3).Chi(1) = -10;
    dR.MinChi = -10;
    d->TeibanHanryokuHendou = dRw;
    d->TeibanDeltaR = dR;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanDeltaR(*d, r, zuv::test::caseLoads(*d, 0), 5, 0);
    });
    const Lines want = {"$1  4行.pfm",
                        "01    終局時 波の谷 H.W.L",
                        "02    荷重の組み合わせ(底版反力)",
                        "$0  完底4.pfm",
                        "10  波浪時 R '",
                        "00  港外側",
                        "01  港内側",
                        "02   400.00",
                        "03     0.00",
                        "04    9.250",
                        referenceLine("KDR50.pzk")};
    EXPECT_EQ(run.lines, want);
    const auto f = run.figure("KDR50.pzk");
    EXPECT_EQ(f.size, "46 46");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1400, 2000, 2660, 3080}));
    EXPECT_EQ(rowCaptions(f, 2000), (Lines{" 波浪時", "底版反力", "   Ｒ’", ""}));
    EXPECT_EQ(rowCaptions(f, 2660), (Lines{"底版反力", " 変動分", "ΔＲ’=Ｒ’-Ｒ", ""}));
    EXPECT_EQ(rowCaptions(f, 3080), (Lines{"", "底版反力", "  ΔＲ", ""}));
}

// The combined-load figure prints no table: only its reference line. Two
// title lines (the case, then the combination); with every extreme value
// zero the rows lie at 1400, 1800, 2200, 2600 and 3450.
TEST(SlabWFigure, FigureOnlyWithTwoTitleLines) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(
        dir, [&](ReportFile& r) { fig::Out_ZuTeibanW(*d, r, zuv::test::caseLoads(*d, 0), 13, 0); });
    EXPECT_EQ(run.lines, (Lines{referenceLine("KBW130.pzk")}));
    const auto f = run.figure("KBW130.pzk");
    ASSERT_NE(f.text("使用時 波の谷 H.W.L"), nullptr);
    EXPECT_EQ(f.text("使用時 波の谷 H.W.L")->tokens, (std::vector<long>{100, 200, 100, 100, 0, 3}));
    EXPECT_EQ(f.text("荷重の組み合わせ(設計荷重)")->tokens,
              (std::vector<long>{100, 300, 100, 100, 0, 3}));
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1400, 1800, 2200, 2600, 3450}));
    EXPECT_EQ(rowCaptions(f, 1400), (Lines{"", "永久荷重", "  Ｄ\\D0", ""}));
    EXPECT_EQ(rowCaptions(f, 2600), (Lines{"", "合成荷重", "Ｗ=Ｄ\\D0+ΔＲ+Ｕ", ""}));
    EXPECT_EQ(rowCaptions(f, 3450), (Lines{"", "設計荷重", "   Ｗ", ""}));
}

TEST(SlabWFigure, CaseOutsideTheNameListIsAnError) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::TempDir dir;
    EXPECT_THROW(
        zuv::test::runWriter(
            dir,
            [&](ReportFile& r) { fig::Out_ZuTeibanW(*d, r, zuv::test::caseLoads(*d, 0), 21, 0); }),
        zuv::RuntimeError);
    EXPECT_THROW(zuv::test::runWriter(dir,
                                      [&](ReportFile& r) {
                                          fig::Out_ZuTeibanHaro(*d, r, zuv::test::caseLoads(*d, 0),
                                                                9, 0);
                                      }),
                 zuv::RuntimeError);
}

}  // namespace
