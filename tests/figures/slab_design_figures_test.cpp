// The figures of the adopted bottom-slab design loads (no tables) and the
// fatigue load table and figure, on the caisson of slab_figure_fixture.h
// (V = 2 units per kN/m2).
#include <gtest/gtest.h>

#include "figures/bottom_slab/slab_load_figures.h"
#include "slab_figure_fixture.h"

namespace {

using zuv::data::DesignData;
using zuv::data::ReportFile;
using zuv::test::concat;
using zuv::test::referenceLine;
using zuv::test::rowBaseLines;
using zuv::test::rowCaptions;
using zuv::test::uniformLoad;
namespace fig = zuv::figures;
using Lines = std::vector<std::string>;

// The value text of a row's seaward footing tip (x 500): 10 above the base
// line for a positive value, 2000-style standard place below it for a
// negative one (7 characters: 175 + 10).
std::string tipValue(const zuv::test::ParsedFigure& f, long y, bool negative) {
    for (const auto& c : f.commands)
        if (c.letter == 'K' && c.tokens.size() == 6 && c.tokens[0] == 500 && c.tokens[4] == 90 &&
            c.tokens[1] == (negative ? y + 185 : y - 10))
            return c.text;
    return {};
}

std::unique_ptr<DesignData> breakwater() {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
    d->Kijun2007Sw = zuv::data::KijunKbn::H19;
    d->TeibanKajuuSaiyou = zuv::data::KajuuSaiyouKbn::IchiMax;
    d->TeibanDeltaR = d->TeibanKajuuHina;
    d->TeibanYouatsu = d->TeibanKajuuHina;
    return d;
}

// Serviceability state of the limit-state method: the floating row
// (element 16, 5), the crests at H.W.L and L.W.L (9, 10: values 10, 20), the
// troughs (13, 14: 30, 40), the adopted downward (27: -60) and upward (25:
// 50) loads; the arbitrary level has no name. G = 3 x 50 = 150:
// after the key plan 1150; floating 1300, next 1300 + 10 + 150 = 1460;
// crests 1610 and 1930 (after them 1780, 2120); troughs 2270 and 2630
// (after 2480, 2860); downward (extent 120 <= G) 3010, upward 500 lower.
TEST(SlabSekkeiKajuuFigure, ServiceabilityStateWithFloatingAndAdoptedRows) {
    auto d = breakwater();
    d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeiban) = 5.0;
    for (int k : {5, 6, 7}) d->KentouChoui(k, 0) = 1;
    const std::pair<int, double> elements[] = {{16, 5},  {9, 10},   {10, 20}, {13, 30},
                                               {14, 40}, {27, -60}, {25, 50}};
    for (const auto& [e, v] : elements) d->TeibanKajuu(e) = uniformLoad(*d, 0, v);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanSekkeiKajuu(*d, r, zuv::test::slabRecords(*d, 0), 2, 0);
    });
    EXPECT_EQ(run.lines, (Lines{referenceLine("KB底Bo使0.pzk")}));
    const auto f = run.figure("KB底Bo使0.pzk");
    EXPECT_EQ(f.text("設計荷重")->tokens, (std::vector<long>{100, 200, 100, 100, 0, 3}));
    EXPECT_EQ(f.text("使用時(設計荷重)")->tokens, (std::vector<long>{100, 300, 100, 100, 0, 3}));
    const std::vector<long> rows = {1300, 1610, 1930, 2270, 2630, 3010, 3510};
    EXPECT_EQ(rowBaseLines(f), rows);
    const Lines values = {"5.00", "10.00", "20.00", "30.00", "40.00", "-60.00", "50.00"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(tipValue(f, rows[i], values[i][0] == '-'), values[i]) << rows[i];
    EXPECT_EQ(rowCaptions(f, 1300), (Lines{"", "浮遊時", "", ""}));
    EXPECT_EQ(rowCaptions(f, 1930), (Lines{"", "波の山", "L.W.L", ""}));
    EXPECT_EQ(rowCaptions(f, 2270), (Lines{"", "波の谷", "H.W.L", ""}));
    EXPECT_EQ(rowCaptions(f, 3010), (Lines{"", " 下向き", "設計荷重", ""}));
    EXPECT_EQ(rowCaptions(f, 3510), (Lines{"", " 上向き", "設計荷重", ""}));
}

// Allowable-stress method, head direction: one title line, no floating row,
// the calm rows (17..19) with the calm state verified; a breakwater with a
// named arbitrary level leaves the adopted loads to the part 1 and part 2
// figure. With every load zero: 1300, 1600, ... one row per 300.
TEST(SlabSekkeiKajuuFigure, AllowableStressCalmRowsWithoutAdoptedLoads) {
    auto d = breakwater();
    d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Kyoyou;
    d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeiban) = 5.0;
    d->SeionKentouSw = 1;
    d->KihonJouken.NiniChouiName = "M.W.L";
    for (int k : {1, 3}) d->KentouChoui(k, 1) = 1;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanSekkeiKajuu(*d, r, zuv::test::slabRecords(*d, 1), 1, 1);
    });
    const auto f = run.figure("KB底Bo終1.pzk");
    EXPECT_EQ(f.text("終局時(設計荷重)"), nullptr);
    // calm H.W.L, calm M.W.L, crest H.W.L, crest M.W.L, trough H.W.L, trough M.W.L
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1300, 1600, 1900, 2200, 2500, 2800}));
    EXPECT_EQ(rowCaptions(f, 1600), (Lines{"", "静穏時", "M.W.L", ""}));
    EXPECT_EQ(rowCaptions(f, 2800), (Lines{"", "波の谷", "M.W.L", ""}));
}

// H19 floating and persistent states: set 1 with a downward part 2 (so its
// part 1 is " その１") and no upward part 2; set 2 with neither. Each drawn
// row stands 400 clear of the one above: floating (10) 1400, then 1420;
// persistent (20) 1820, 1860; down part 1 (-30) 2320; down part 2 (-40)
// 2800; up part 1 (50) 3200, 3300; floating serviceability (15) 3700,
// 3730; persistent serviceability (25) 4130, 4180; down (-35) 4650; up
// (45) 5050.
TEST(SlabFuyuuEizokuFigure, RowsAndPartLabels) {
    auto d = breakwater();
    d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeiban) = 5.0;
    const std::pair<int, double> elements[] = {{8, 10},  {23, -30}, {24, -40}, {21, 50},
                                               {16, 15}, {27, -35}, {25, 45}};
    for (const auto& [e, v] : elements) d->TeibanKajuu(e) = uniformLoad(*d, 0, v);
    d->TeibanDeltaR = uniformLoad(*d, 0, 20);
    d->TeibanYouatsu = uniformLoad(*d, 0, 25);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanFuyuuEizoku(*d, r, zuv::test::stateLoads(*d),
                                     zuv::test::slabRecords(*d, 0), 0);
    });
    EXPECT_EQ(run.lines, (Lines{referenceLine("KK底EZ0.pzk")}));
    const auto f = run.figure("KK底EZ0.pzk");
    EXPECT_NE(f.text("浮遊時、永続状態"), nullptr);
    EXPECT_EQ(rowBaseLines(f),
              (std::vector<long>{1400, 1820, 2320, 2800, 3200, 3700, 4130, 4650, 5050}));
    EXPECT_EQ(rowCaptions(f, 1400), (Lines{"", "終局時", "浮遊時", ""}));
    EXPECT_EQ(rowCaptions(f, 1820), (Lines{"", "終局時", "永続状態", ""}));
    EXPECT_EQ(rowCaptions(f, 2320), (Lines{"設計荷重", "終局時", "下向き", " その１"}));
    EXPECT_EQ(rowCaptions(f, 2800), (Lines{"設計荷重", "終局時", "下向き", " その２"}));
    EXPECT_EQ(rowCaptions(f, 3200), (Lines{"設計荷重", "終局時", "上向き", ""}));
    EXPECT_EQ(rowCaptions(f, 4130), (Lines{"", "設計荷重", "使用時(圧縮応力)", ""}));
    EXPECT_EQ(rowCaptions(f, 4650), (Lines{"設計荷重", "使用時(ひび割れ)", "下向き", ""}));
    EXPECT_EQ(rowCaptions(f, 5050), (Lines{"設計荷重", "使用時(ひび割れ)", "上向き", ""}));
}

// Without a floating state only the persistent rows and the adopted loads
// that carry load are drawn.
TEST(SlabFuyuuEizokuFigure, NoFloatingState) {
    auto d = breakwater();
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanFuyuuEizoku(*d, r, zuv::test::stateLoads(*d),
                                     zuv::test::slabRecords(*d, 1), 1);
    });
    const auto f = run.figure("KK底EZ1.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1400, 1800}));
}

// Part 1 and part 2 of set 1: down part 1 (-30) 700 below the key plan at
// 1700, the empty down part 2 left out, up part 1 (50) at 2400, up part 2
// (20) at 2400 + 100 + 700 = 3200; the up part 1 is " その１" since a part 2
// exists.
TEST(SlabSono12Figure, PartsOfSetOne) {
    auto d = breakwater();
    d->TeibanKajuu(23) = uniformLoad(*d, 0, -30);
    d->TeibanKajuu(21) = uniformLoad(*d, 0, 50);
    d->TeibanKajuu(22) = uniformLoad(*d, 0, 20);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanSono12(*d, r, zuv::test::slabRecords(*d, 0), 1, 0);
    });
    EXPECT_EQ(run.lines, (Lines{referenceLine("KK底10.pzk")}));
    const auto f = run.figure("KK底10.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1700, 2400, 3200}));
    EXPECT_EQ(rowCaptions(f, 1700), (Lines{"", " 下向き", "設計荷重", ""}));
    EXPECT_EQ(rowCaptions(f, 2400), (Lines{"", " 上向き", "設計荷重", " その１"}));
    EXPECT_EQ(rowCaptions(f, 3200), (Lines{"", " 上向き", "設計荷重", " その２"}));
}

// Both parts 1 are drawn also when they carry nothing.
TEST(SlabSono12Figure, EmptySetDrawsBothParts1) {
    auto d = breakwater();
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanSono12(*d, r, zuv::test::slabRecords(*d, 1), 3, 1);
    });
    const auto f = run.figure("KK底31.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1700, 2400}));
}

// Two drawings of the same set and direction in one calculation: each gets
// its own file and its own reference line, so the first reference still
// shows the first drawing; the count starts again with the next
// calculation.
TEST(SlabSono12Figure, SecondDrawingOfTheSameSetGetsItsOwnFile) {
    auto d = breakwater();
    zuv::test::TempDir dir;
    d->TeibanKajuu(21) = uniformLoad(*d, 0, 50);
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanSono12(*d, r, zuv::test::slabRecords(*d, 0), 1, 0);
        d->TeibanKajuu(21) = uniformLoad(*d, 0, 70);
        fig::Out_ZuTeibanSono12(*d, r, zuv::test::slabRecords(*d, 0), 1, 0);
        fig::Out_ZuTeibanSono12(*d, r, zuv::test::slabRecords(*d, 1), 1, 1);
    });
    EXPECT_EQ(run.lines, (Lines{referenceLine("KK底10.pzk"), referenceLine("KK底10_2.pzk"),
                                referenceLine("KK底11.pzk")}));
    EXPECT_NE(run.figure("KK底10.pzk").text("50.00"), nullptr);
    EXPECT_EQ(run.figure("KK底10.pzk").text("70.00"), nullptr);
    EXPECT_NE(run.figure("KK底10_2.pzk").text("70.00"), nullptr);
    EXPECT_EQ(d->ZuKaisuuSono12(1, 0), 2);
}

// A set outside 1 to 4 has no elements: the subscript error, no file.
TEST(SlabSono12Figure, SetOutsideItsRangeIsAnError) {
    auto d = breakwater();
    zuv::test::TempDir dir;
    try {
        zuv::test::runWriter(dir, [&](ReportFile& r) {
            fig::Out_ZuTeibanSono12(*d, r, zuv::test::slabRecords(*d, 0), 5, 0);
        });
        FAIL() << "set 5 accepted";
    } catch (const zuv::RuntimeError& e) {
        EXPECT_EQ(e.kind(), zuv::ErrorKind::SubscriptOutOfRange);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "KK底50.pzk"));
}

// Compression-stress check: calm H.W.L (10), L.W.L (20), the arbitrary level
// (30), the adopted downward (-40) and upward (50) loads of set 4: 1400,
// 1820, 2260, 2320 + 80 + 400 = 2800, 3200.
TEST(SlabSiyouFigure, CalmRowsAndAdoptedLoadsOfSetFour) {
    auto d = breakwater();
    d->KihonJouken.NiniChouiName = "M.W.L";
    const std::pair<int, double> elements[] = {{17, 10}, {18, 20}, {19, 30}, {35, -40}, {33, 50}};
    for (const auto& [e, v] : elements) d->TeibanKajuu(e) = uniformLoad(*d, 0, v);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanSiyou(*d, r, zuv::test::slabRecords(*d, 0), 0);
    });
    const auto f = run.figure("K3底0.pzk");
    EXPECT_NE(f.text("使用時(圧縮応力)"), nullptr);
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1400, 1820, 2260, 2800, 3200}));
    EXPECT_EQ(rowCaptions(f, 2260), (Lines{"", "静穏時", "M.W.L", ""}));
    EXPECT_EQ(rowCaptions(f, 2800), (Lines{"", " 下向き", "設計荷重", ""}));
    // Without a name of the arbitrary level: two calm rows.
    d->KihonJouken.NiniChouiName.clear();
    const auto run2 = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanSiyou(*d, r, zuv::test::slabRecords(*d, 0), 0);
    });
    EXPECT_EQ(rowBaseLines(run2.figure("K3底0.pzk")).size(), 4u);
}

// Fatigue check, the crest of wave-height rank 2: the fatigue inputs of the
// direction, no heading block; the load scale becomes 500 / 250 = 2 (the
// largest crest reaction of rank 1); with every record zero the rows lie at
// 1200 (D), 1700 (F), 2200 (R), 2600 (U), 3100 (W') and 3500 (W).
TEST(SlabHirouFigure, CrestOfARankWithItsInputs) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
    d->ZuBairitsuTeiban = 9.0;
    auto& H = d->NamiHirou(0);
    H.Ti(1, 25) = 250.0;
    H.Ti(2, 24) = 33.3;
    H.Ti(2, 25) = 200.0;
    H.Ti(2, 26) = 80.0;
    H.Ti(2, 27) = 9.5;
    H.Kbn1(2) = 2;
    H.Choui = 0.8;
    H.SekisaiShitsu = 7.5;
    for (int p = 1; p <= 4; ++p) H.Sekisai(p) = 0.5 * p;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanHirou(*d, r, zuv::test::caseLoads(*d, 0), 2, 0);
    });
    Lines selfWeight = zuv::test::kSelfWeight;
    selfWeight[11] = "09     7.500";
    // Footing: 12 = 12.25 + 0.5, 13 = 19.6 + 1.0, 19.6 + 1.5, 12.25 + 2.0.
    const Lines want = concat({
        selfWeight,
        {"$0  3行.pfm",
         "01      自重－フーチング",
         "02        自重＋積載荷重",
         "$0  完底2.pfm",
         "00  港外側先端",
         "01  港外側付根",
         "04    0.500",
         "05    0.800",
         "06   24.50",
         "07   10.10",
         "08     0.500",
         "09     1.000",
         "12     12.75",
         "13     20.60",
         "$0  完底2.pfm",
         "00  港内側付根",
         "01  港内側先端",
         "04    0.800",
         "05    0.500",
         "06   24.50",
         "07   10.10",
         "08     1.500",
         "09     2.000",
         "12     21.10",
         "13     14.25"},
        {"$0  完底3.pfm", "00  (M.W.L時)", "01  M.W.L", "02    0.800", "03  -15.000", "04   10.10",
         "05      0.00"},
        {"$0  完底4.pfm", "10  波の山", "00  港外側", "01  港内側", "02   200.00", "03    80.00",
         "04    9.500"},
        {"$0  完底7.pfm", "00     33.30"},
        {referenceLine("KHTei20.pzk")},
    });
    EXPECT_EQ(run.lines, want);
    EXPECT_DOUBLE_EQ(d->ZuBairitsuTeiban, 2.0);
    const auto f = run.figure("KHTei20.pzk");
    EXPECT_EQ(f.size, "46 60");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1200, 1700, 2200, 2600, 3100, 3500}));
    EXPECT_EQ(rowCaptions(f, 2600), (Lines{"", " 揚圧力", "   Ｕ ", ""}));
    EXPECT_EQ(rowCaptions(f, 3100), (Lines{"", " 合成荷重", "Ｗ'=Ｄ+Ｆ+Ｒ+Ｕ", ""}));
    EXPECT_EQ(rowCaptions(f, 3500), (Lines{"", " 設計荷重", "   Ｗ ", ""}));
}

// The trough of rank 2 in the head direction: named with the minus sign,
// the trough reaction with its larger value on the inner side (code 0, as
// the load derivation lays every code but 2), the
// sides still 港外側 / 港内側, no footing there. The calm state has no
// uplift block and no U row (W' at 2600, W at 3000). Without a crest
// reaction of rank 1 the load scale stays.
TEST(SlabHirouFigure, TroughAndCalmState) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
    auto& H = d->NamiHirou(1);
    H.Hanryoku(2, 0) = 12.0;
    H.Hanryoku(2, 1) = 150.0;
    H.Hanryoku(2, 2) = 60.0;
    H.Hanryoku(2, 3) = 10.0;
    H.Kbn2(2) = 0;  // unset: the derivation lays the larger value inside
    H.Dai = 90.0;
    H.Shou = 30.0;
    H.Haba = 10.0;
    H.Kbn = 2;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanHirou(*d, r, zuv::test::caseLoads(*d, 1), -2, 1);
        fig::Out_ZuTeibanHirou(*d, r, zuv::test::caseLoads(*d, 1), 0, 1);
    });
    const std::size_t trough = zuv::test::findLine(run.lines, "10  波の谷");
    ASSERT_NE(trough, std::string::npos);
    EXPECT_EQ(Lines(run.lines.begin() + static_cast<long>(trough) - 1,
                    run.lines.begin() + static_cast<long>(trough) + 8),
              (Lines{"$0  完底4.pfm", "10  波の谷", "00  港外側", "01  港内側", "02    60.00",
                     "03   150.00", "04   10.000", "$0  完底7.pfm", "00     12.00"}));
    const std::size_t calm = zuv::test::findLine(run.lines, "10  静穏時");
    ASSERT_NE(calm, std::string::npos);
    EXPECT_EQ(run.lines[calm + 3], "02    90.00");
    EXPECT_EQ(run.lines[calm + 6], referenceLine("KHTei01.pzk"));
    EXPECT_EQ(zuv::test::findLine(run.lines, "$0  3行.pfm"), std::string::npos);
    EXPECT_EQ(zuv::test::findLine(run.lines, referenceLine("KHTei-21.pzk")), trough + 8);
    EXPECT_DOUBLE_EQ(d->ZuBairitsuTeiban, 2.0);
    EXPECT_EQ(rowBaseLines(run.figure("KHTei-21.pzk")),
              (std::vector<long>{1200, 1700, 2200, 2600, 3100, 3500}));
    EXPECT_EQ(rowBaseLines(run.figure("KHTei01.pzk")),
              (std::vector<long>{1200, 1700, 2200, 2600, 3000}));
}

}  // namespace
