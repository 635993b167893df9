// The footing section of the member design report: bending, crack width,
// chloride, compression and the shear tables.
#include "design/limit_state/k4_footing.h"

#include <gtest/gtest.h>

#include "data/codes.h"
#include "data/number_text.h"
#include "design/rebar_rules/hantei.h"
#include "k4_fixture.h"
#include "support/decimal_comma_locale.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

namespace rules = design::rules;
namespace HanteiKbn = data::HanteiKbn;
using test::CellValues;
using test::fillCell;
using test::k4Caisson;
using test::k4Lines;
using zuv::test::findLine;
using zuv::test::TempDir;

// Footing cells of both sides: upper bars D22 @25, lower bars D25,D22 @12.5.
void fillFooting(data::DesignData& d) {
    for (int side = 1; side <= 2; ++side) {
        CellValues up;
        up.kei = 22;
        up.as = 15.48;
        up.md1 = 85.432;
        up.md3 = 60.0;
        up.md2 = 50.0;
        up.md4 = 30.0;
        up.asn1 = 12.345;
        up.asn3 = 9.0;
        up.mud1 = 234.5678;
        up.mud3 = 234.5678;
        up.hi1 = 0.36;
        up.hi3 = 0.26;
        up.sigmaSe = 98.765;
        up.w = 0.0156;
        up.j = 0.883;
        up.giSigmaC = 4.8;
        up.depth = 85.0;
        up.enka = {0.41, 0.492, 70.0, 0.8123, 0.00123, 0, 0, 0};
        fillCell(d, 1, side, 0, 0, up);
        CellValues low = up;
        low.kei = 25;
        low.kei2 = 22;
        low.pitch = 12.5;
        low.as = 43.98;
        low.md1 = 40.0;
        low.depth = 82.0;
        fillCell(d, 2, side, 0, 0, low);
        d.HaikinYuukouAtsu(3, side, 0, 0) = 80.0;  // shear depths of rows 1, 2
        d.HaikinYuukouAtsu(4, side, 0, 0) = 78.5;
        for (int row = 1; row <= 2; ++row)
            for (int k = 1; k <= 3; ++k) {
                auto& s = d.FootingSendan(row, side, k);
                s.Gi = k == 3 ? 1.0 : 1.1;
                s.GbC = 1.3;
                s.GbS = 1.1;
                s.Vd = 123.456;
                s.BetaD = 0.93456;
                s.BetaP = 1.2;
                s.BetaN = 1.0;
                s.BetaA = 1.98765;
                s.Fvcd = 0.5;
                s.Fdd = 1.234;
                s.Vcd = 400.0;
                s.HiC = 0.34;
                s.Fwyd = 345.0;
                s.Z = 69.6;
                s.Vsd = 150.0;
                s.Vyd = 550.0;
                s.Hi = 0.25;
                s.Vcd07 = 280.0;
                s.Vpd = 90.5;
                s.SigmaWpd = 45.25;
                s.HitsuyouKbn = 1;
                s.SendanHantei = 2;
            }
    }
}

class K4Footing : public ::testing::Test {
  protected:
    std::unique_ptr<data::DesignData> caisson(int kouzou, int kijun, int kbn, int chloride = 1) {
        test::K4Options o;
        o.kouzou = kouzou;
        o.kijun = kijun;
        o.footing = kbn;
        o.chloride = chloride;
        auto d = k4Caisson(dir.path(), o);
        fillFooting(*d);
        return d;
    }
    // The crack-width limits printed beside widths over and within them.
    void expectLimitsBesideTheWidths();
    TempDir dir;
};

TEST_F(K4Footing, BreakwaterSeawardOnlyH11WholeSection) {
    auto d = caisson(data::KouzouKbn::Bouhatei, data::KijunKbn::H11, data::FootingKbn::Umigawa);
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    const std::vector<std::string> expected = {
        "$1  1行.pfm", "$0  1行.pfm", "$0  1行.pfm", "00   i)終局時―曲げに対する検討",
        // One bending table, no state sub-heading.
        "$0  1行.pfm", "$H  G配筋終H.pfm", "$0  G配筋終H.pfm", "50  1.00", "$0  G配筋終.pfm",
        "00  港外側上", "02     85.43", "03   85.0", "04  12.35", "05    D22  ", "06  25.0",
        "07  15.48", "08   234.568", "09  0.36", "10    ",
        // Row 2: as many blanks as 港外側 is wide (6 bytes).
        "$0  G配筋終.pfm", "00        下", "02     40.00", "03   82.0", "04  12.35", "05  D25,D22",
        "06  12.5", "07  43.98", "08   234.568", "09  0.36", "10    ", "$H", "$0  1行.pfm",
        "$0  1行.pfm", "00   ii)使用時―ひび割れに対する検討", "$0  G配筋使H.pfm",
        // n = Es/Ec = 200/25 = 8.0, as the crack widths take it.
        "60    8.0", "$0  G配筋使.pfm", "00  港外側上", "02     50.00", "03   85.0", "05    D22  ",
        "06  25.0", "07  15.48", "08    98.765", "09  0.0156", "10  0.0035x7=0.0245",
        "$0  G配筋使.pfm", "00        下", "02     50.00", "03   82.0", "05  D25,D22", "06  12.5",
        "07  43.98", "08    98.765", "09  0.0156", "10  0.0035x7=0.0245", "$H", "$0  1行.pfm",
        "$1  3行.pfm", "02   iii)せん断に対する検討", "$0  2行.pfm", "01   港外側フーチング",
        "$H  GSenH.pfm", "$0  GSenH.pfm", "70  βn", "71  fvcd", "$0  GSenBT.pfm", "00  終局時",
        "$0  GSenB.pfm", "00  港外側上", "09  1.10", "10  1.30", "01    123.46", "02   80.0",
        "03  0.93456", "04  1.20000", "05  1.00", "06   0.500", "07    400.00", "08   0.34",
        "$0  GSenB.pfm /F", "00        下", "09  1.10", "10  1.30", "01    123.46", "02   78.5",
        "03  0.93456", "04  1.20000", "05  1.00", "06   0.500", "07    400.00", "08   0.34",
        "70  βn", "71  fvcd",
        // The serviceability row prints the γi its γi・Vd/Vcd takes too.
        "$0  GSenBT.pfm", "00  使用時", "$0  GSenB.pfm", "00  港外側上", "09  1.10", "10  1.30",
        "01    123.46", "02   80.0", "03  0.93456", "04  1.20000", "05  1.00", "06   0.500",
        "07    400.00", "08   0.34", "$0  GSenB.pfm /F", "00        下", "09  1.10", "10  1.30",
        "01    123.46", "02   78.5", "03  0.93456", "04  1.20000", "05  1.00", "06   0.500",
        "07    400.00", "08   0.34", "$H", "$0  1行.pfm", "00    使用時", "$H  GSenH34.pfm",
        "$0  GSenH34.pfm", "$0  GSenB34.pfm", "00  港外側上", "11    123.46", "12    280.00",
        "13  不要", "14  ---", "16  ---", "15   1.0", "17    120.00", "18  ---",
        "$0  GSenB34.pfm /F", "00        下", "11    123.46", "12    280.00", "13  不要", "14  ---",
        "16  ---", "15   1.0", "17    120.00", "18  ---", "$H"};
    EXPECT_EQ(lines, expected);
    // The limit of the last row written stays stored for the footing.
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.0035 * 7);
}

TEST_F(K4Footing, SectionNumbersFollowTheOptionalChecks) {
    struct Case {
        int kijun, chloride;
        std::vector<std::string> titles;
    } cases[] = {
        {0,
         1,
         {"00   i)終局時―曲げに対する検討", "00   ii)使用時―ひび割れに対する検討",
          "02   iii)せん断に対する検討"}},
        {1,
         1,
         {"00   i)終局時―曲げに対する検討", "00   ii)使用時―ひび割れに対する検討",
          "00   iii)使用時－圧縮応力度の検討", "02   iv)せん断に対する検討"}},
        {1,
         2,
         {"00   i)終局時―曲げに対する検討", "00   ii)使用時―ひび割れに対する検討",
          "00   iii)使用時―鋼材位置における塩化物イオン濃度の検討",
          "00   iv)使用時－圧縮応力度の検討", "02   v)せん断に対する検討"}},
    };
    for (const auto& c : cases) {
        auto d =
            caisson(data::KouzouKbn::Keisengan, c.kijun, data::FootingKbn::Ryougawa, c.chloride);
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
        std::vector<std::string> titles;
        for (const auto& l : lines)
            if (l.find(")") != std::string::npos && l.find("検討") != std::string::npos)
                titles.push_back(l);
        EXPECT_EQ(titles, c.titles) << c.kijun << c.chloride;
    }
}

TEST_F(K4Footing, QuayWallBendingHasTheOrdinaryAndEarthquakeTables) {
    auto d = caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Ryougawa);
    d->HaikinFlag(2, 2, 0, 0) = 1;  // the landward lower bars were enlarged
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    const std::size_t first = findLine(lines, "00    永続状態");
    const std::size_t second = findLine(lines, "00    地震時");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    // Each table's head prints the γi of its state.
    EXPECT_EQ(lines[first + 3], "50  1.00");
    EXPECT_EQ(lines[first + 4], "77  ※  使用限界状態より決定");
    // Four rows per table (two sides, two faces), the earthquake table from case 3.
    EXPECT_EQ(lines[second + 3], "50  1.00");
    EXPECT_EQ(lines[second + 5], "$0  G配筋終.pfm");
    EXPECT_EQ(lines[second + 6], "00  港外側上");
    EXPECT_EQ(lines[second + 7], "02     60.00");
    std::size_t heads = 0, ends = 0, rows = 0;
    for (std::size_t i = 0; i < findLine(lines, "00   ii)使用時―ひび割れに対する検討"); ++i) {
        heads += lines[i] == "$H  G配筋終H.pfm";
        ends += lines[i] == "$H";
        rows += lines[i] == "$0  G配筋終.pfm";
    }
    EXPECT_EQ(heads, 2u);
    EXPECT_EQ(ends, 1u);  // one "$H" after both tables
    EXPECT_EQ(rows, 8u);
    EXPECT_NE(findLine(lines, "10  ※"), std::string::npos);
    EXPECT_NE(findLine(lines, "00  港内側上"), std::string::npos);
}

TEST_F(K4Footing, EarthquakeTableWithoutEarthquakeMomentsShowsNoCapacity) {
    // A quay wall whose footing carries no earthquake moment: the moments of
    // the case are 0 and the member design computed no earthquake capacity
    // for the footing bars (the arrays hold the 0 they were cleared to).
    auto d = caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Umigawa);
    for (int row = 1; row <= 2; ++row) {
        d->HaikinMoment(row, 1, 0, 3, 0) = 0.0;
        d->TekkinAsn(row, 1, 0, 3, 0) = 0.0;
        d->HaikinMud(row, 1, 0, 3, 0) = 0.0;
        d->HaikinMudHi(row, 1, 0, 3, 0) = 0.0;
        d->HaikinMudJishinZumi(row, 1, 0, 0) = 0;
    }
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    const std::size_t second = findLine(lines, "00    地震時");
    ASSERT_NE(second, std::string::npos);
    const std::vector<std::string> expected = {
        "$0  G配筋終.pfm", "00  港外側上", "02      0.00", "03   85.0",    "04    ---",
        "05    D22  ",     "06  25.0",     "07  15.48",    "08       ---", "09   ---"};
    EXPECT_EQ(test::slice(lines, second + 4, expected.size()), expected);
}

TEST_F(K4Footing, EnteredCoversGiveTheLimitOfEachFace) {
    auto d = caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Rikugawa);
    d->SiyouKaburiSw = 1;  // covers 7 cm upper, 10 cm lower
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    EXPECT_NE(findLine(lines, "10  0.0035x7=0.0245"), std::string::npos);
    EXPECT_NE(findLine(lines, "10  0.0035x10=0.0350"), std::string::npos);
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.0035 * 10);
    EXPECT_EQ(findLine(lines, "00  港外側上"), std::string::npos);  // landward only
}

// A cover of half centimetres prints as entered, so that the printed product
// is the printed limit: 0.0035 × 7.5 = 0.02625 → 0.0263 and 0.0035 × 12.5 =
// 0.04375 → 0.0438 (a whole-centimetre cover, as above, keeps its integer).
TEST_F(K4Footing, CoverOfHalfCentimetresPrintsItsDecimal) {
    auto d = caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Rikugawa);
    d->SiyouKaburiSw = 1;
    d->FootingData(0).KaburiUe = 0.075;
    d->FootingData(0).KaburiShita = 0.125;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    EXPECT_NE(findLine(lines, "10  0.0035x7.5=0.0263"), std::string::npos);
    EXPECT_NE(findLine(lines, "10  0.0035x12.5=0.0438"), std::string::npos);
    EXPECT_EQ(findLine(lines, "10  0.0035x8=0.0263"), std::string::npos);
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.0035 * 12.5);
}

// A crack width over its face's limit never reads within it. The limit of a
// cover of half centimetres has five decimals, 0.0035 × 7.5 = 0.02625 cm,
// and prints with four as 0.0263; a width of 0.0263 (stored to 0.0001 cm)
// lies over 0.02625, and the check point is judged not satisfied, so that
// row prints the limit with the decimals it has: 0.0263 > 0.02625. A width
// within the limit (0.0262), or one whose figure already lies over the four
// decimals (0.0264), and a limit of four decimals (0.0035 × 10 = 0.0350 cm of
// the lower face) keep the limit as before.
void K4Footing::expectLimitsBesideTheWidths() {
    struct Case {
        double upperW, lowerW;  // cm
        const char* upperLimit;
        const char* lowerLimit;
        bool satisfied;
    } cases[] = {
        {0.0263, 0.0300, "10  0.0035x7.5=0.02625", "10  0.0035x10=0.0350", false},
        {0.0262, 0.0300, "10  0.0035x7.5=0.0263", "10  0.0035x10=0.0350", true},
        {0.0264, 0.0300, "10  0.0035x7.5=0.0263", "10  0.0035x10=0.0350", false},
        {0.0200, 0.0351, "10  0.0035x7.5=0.0263", "10  0.0035x10=0.0350", false},
        {0.0200, 0.0350, "10  0.0035x7.5=0.0263", "10  0.0035x10=0.0350", true},
    };
    for (const Case& c : cases) {
        auto d =
            caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Rikugawa);
        d->SiyouKaburiSw = 1;
        d->FootingData(0).KaburiUe = 0.075;
        d->FootingData(0).KaburiShita = 0.10;
        d->HaikinW(1, 2, 0, 0) = c.upperW;
        d->HaikinW(2, 2, 0, 0) = c.lowerW;
        // The crack widths as the check point is judged: both faces within
        // their limits or not.
        bool judged = true;
        for (int face = 1; face <= 2; ++face)
            for (const rules::HanteiValue& v :
                 rules::sectionHantei(*d, data::RebarCell{face, 2, 0, 0}, rules::JishinMage::Nashi)
                     .checks)
                if (v.kind == rules::HanteiCheck::CrackWidth && v.code == HanteiKbn::NG)
                    judged = false;
        EXPECT_EQ(judged, c.satisfied) << c.upperW << " " << c.lowerW;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
        const std::size_t upper = findLine(lines, c.upperLimit);
        const std::size_t lower = findLine(lines, c.lowerLimit);
        EXPECT_NE(upper, std::string::npos) << c.upperW << " " << c.upperLimit;
        EXPECT_NE(lower, std::string::npos) << c.lowerW << " " << c.lowerLimit;
        // Each limit stands in the row of its own face's width.
        if (upper != std::string::npos && lower != std::string::npos) {
            EXPECT_EQ(lines[upper - 1], "09  " + data::formatFixed(c.upperW, 4));
            EXPECT_EQ(lines[lower - 1], "09  " + data::formatFixed(c.lowerW, 4));
        }
    }
}

TEST_F(K4Footing, AWidthOverItsLimitNeverPrintsBesideALimitItDoesNotExceed) {
    expectLimitsBesideTheWidths();
}

// The figures of a width and of its limit are compared as the program's own
// numbers, with a decimal point whatever the locale: under one with a
// decimal comma "0.0264" is no 0 beside a limit read as 0, and a width whose
// figure lies over the limit's (0.0264 over 0.0263) keeps the limit of four
// decimals.
TEST_F(K4Footing, LimitsPrintTheSameUnderALocaleWithADecimalComma) {
    zuv::test::DecimalCommaLocale comma;
    if (!comma.isSet()) GTEST_SKIP() << zuv::test::DecimalCommaLocale::kMissing;
    expectLimitsBesideTheWidths();
}

// The footing's shear ratio γi·Vd/Vyd is judged unrounded (above 1.0 the
// check point is not satisfied) and prints with two decimals: a ratio of
// 1.004 over its limit prints 1.01, not 1.00, which would read as within it;
// 1.0 and 0.996 are within it and print 1.00, 1.006 prints 1.01 as the
// nearest figure. Without stirrups Vyd is Vcd, and the ratio judged is the
// one of the table of the concrete's capacity, γi·Vd/Vcd.
TEST_F(K4Footing, AShearRatioOverOneNeverPrintsAsOne) {
    struct Case {
        double hi;
        const char* printed;
        bool satisfied;
    } cases[] = {
        {1.004, " 1.01", false}, {1.0049, " 1.01", false}, {1.006, " 1.01", false},
        {1.0, " 1.00", true},    {0.996, " 1.00", true},   {0.994, " 0.99", true},
    };
    for (bool stirrups : {true, false})
        for (const Case& c : cases) {
            auto d =
                caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Umigawa);
            if (stirrups) d->SendanHokyou(1) = {13, 250.0, 2.0, 90.0, 0, 253.4};
            d->FootingSendan(1, 1, data::JoutaiKbn::Syuukyoku).Hi = c.hi;
            d->FootingSendan(1, 1, data::JoutaiKbn::Syuukyoku).HiC = c.hi;
            // The comparison the check point's shear is judged by.
            EXPECT_EQ(rules::Chk_Hantei(*d, HanteiKbn::OK, 1.0, c.hi, d->SikiiTi) != HanteiKbn::NG,
                      c.satisfied)
                << c.hi;
            auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
            const std::size_t state =
                findLine(lines, "00  終局時 永続状態",
                         findLine(lines, stirrups ? "$0  GSenBT2.pfm" : "$0  GSenBT.pfm"));
            ASSERT_NE(state, std::string::npos) << stirrups;
            std::size_t at = state + 1;
            const std::string field = stirrups ? "17  " : "08  ";
            while (at < lines.size() && lines[at].rfind(field, 0) != 0) ++at;
            ASSERT_LT(at, lines.size());
            EXPECT_EQ(lines[at], field + c.printed) << c.hi << " stirrups " << stirrups;
        }
}

TEST_F(K4Footing, ChlorideAndCompressionTables) {
    auto d = caisson(data::KouzouKbn::Bouhatei, data::KijunKbn::H19, data::FootingKbn::Umigawa,
                     data::EnkabutsuKbn::Ari);
    d->Enka.C0(4) = 3.0;
    d->Enka.Gcl = 1.3;
    d->KouzouKeisuu.Siyou = 1.0;
    d->HaikinSigmaGc(2, 1, 0, 0) = 9.61;  // above 0.4 x 24 = 9.60
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    const std::size_t cl =
        findLine(lines, "00   iii)使用時―鋼材位置における塩化物イオン濃度の検討");
    ASSERT_NE(cl, std::string::npos);
    const std::vector<std::string> chloride = {
        "00   iii)使用時―鋼材位置における塩化物イオン濃度の検討",
        "$H  G配筋使2H.pfm",
        "$0  G配筋使2H.pfm",
        "50  1.00",  // γi of γi・Cd/Clim
        "51  1.30",  // γcl of Cd
        "$0  G配筋使2.pfm",
        "00  港外側上",
        "02  0.001230",
        "03  0.812300",
        "05    70.0",
        "06   50",
        "07    3.00",
        "08  0.492000",
        "09    1.20",
        "10       0.41"};
    EXPECT_EQ(test::slice(lines, cl, chloride.size()), chloride);
    EXPECT_EQ(lines[cl - 1], "$0  2行.pfm");
    const std::size_t sc = findLine(lines, "00   iv)使用時－圧縮応力度の検討");
    ASSERT_NE(sc, std::string::npos);
    const std::vector<std::string> compression = {"00   iv)使用時－圧縮応力度の検討",
                                                  "$H  G配筋表GcH.pfm",
                                                  "$0  G配筋表GcH.pfm",
                                                  "50  1.00",
                                                  "60    8.0",
                                                  "61   24.0",  // f'ck of 0.4・f'ck
                                                  "$0  G配筋表Gc.pfm",
                                                  "00  港外側上",
                                                  "02     30.00",
                                                  "03   85.0",
                                                  "05    D22  ",
                                                  "06  25.0",
                                                  "07  15.48",
                                                  "08  0.883",
                                                  "09    4.80",
                                                  "10    4.80",
                                                  "11  ≦",
                                                  "12    9.60",
                                                  "$0  G配筋表Gc.pfm",
                                                  "00        下",
                                                  "02     30.00",
                                                  "03   82.0",
                                                  "05  D25,D22",
                                                  "06  12.5",
                                                  "07  43.98",
                                                  "08  0.883",
                                                  "09    9.61",
                                                  "10    9.61",
                                                  "11  ＞",
                                                  "12    9.60",
                                                  "$H"};
    EXPECT_EQ(test::slice(lines, sc, compression.size()), compression);
}

TEST_F(K4Footing, ShearReinforcementTablesAndPageOfTheLandwardSide) {
    auto d = caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Ryougawa);
    d->SendanHokyou(1) = {13, 250.0, 2.0, 90.0, 0, 253.4};
    d->SendanHokyou(2) = {16, 300.0, 3.0, 45.0, 0, 595.8};
    d->SendanModel = data::SendanKbn::Deep2002;
    for (int row = 1; row <= 2; ++row) d->FootingSendan(row, 1, 2).HitsuyouKbn = 0;
    d->FootingSendan(1, 1, 2).SendanHantei = 1;
    d->FootingSendan(2, 1, 2).SendanHantei = 0;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    // Deep-beam model: βa and fdd with five decimals for βa.
    EXPECT_NE(findLine(lines, "70  βa"), std::string::npos);
    EXPECT_NE(findLine(lines, "05  1.98765"), std::string::npos);
    EXPECT_NE(findLine(lines, "06   1.234"), std::string::npos);
    // Both sides reinforced, model 1: the landward side starts a page.
    EXPECT_NE(findLine(lines, "$1  5行.pfm"), std::string::npos);
    EXPECT_NE(findLine(lines, "04   港内側フーチング"), std::string::npos);
    const std::size_t g = findLine(lines, "$0  GSen2.pfm");
    ASSERT_NE(g, std::string::npos);
    const std::vector<std::string> stirrups = {"$0  GSen2.pfm",
                                               "00  D13",
                                               "01  2本",
                                               "02   250",
                                               "03  253.4",
                                               "04  90",
                                               "$H  GSenH2.pfm",
                                               "$0  GSenH2.pfm",
                                               "80  φ･Vsd",
                                               "$0  GSenBT2.pfm",
                                               "00  終局時 永続状態",
                                               "$0  GSenB2.pfm",
                                               "00  港外側上",
                                               "12  345.00",
                                               "14   69.6",
                                               "20  1.10",
                                               "07    400.00",
                                               "15    150.00",
                                               "16    550.00",
                                               "17   0.25"};
    EXPECT_EQ(test::slice(lines, g, stirrups.size()), stirrups);
    EXPECT_NE(findLine(lines, "00  終局時 地震時"), std::string::npos);
    // Serviceability rows of the seaward side: check needed, stirrups present.
    const std::size_t sv = findLine(lines, "$0  GSenB34.pfm");
    const std::vector<std::string> service = {
        "$0  GSenB34.pfm",    "00  港外側上", "11    123.46", "12    280.00", "13  必要",
        "14     90.50",       "16     45.25", "15   1.0",     "17    120.00", "18  OK",
        "$0  GSenB34.pfm /F", "00        下", "11    123.46", "12    280.00", "13  必要",
        "14     90.50",       "16     45.25", "15   1.0",     "17    120.00", "18  OUT"};
    EXPECT_EQ(test::slice(lines, sv, service.size()), service);
}

// Aw = bars × bar area takes the number of bars as entered (its box takes
// 0.01), so the stirrup line prints a part of a bar where there is one: a
// D13 set of 2.5 bars has Aw = 2.5 × 126.7 = 316.75 mm2, which 3本 or 2本
// would not give.
TEST_F(K4Footing, TheStirrupLinePrintsTheNumberOfBarsAsEntered) {
    struct Case {
        double bars, aw;
        const char* line;
    } cases[] = {{2.0, 253.4, "01  2本"},
                 {2.5, 316.75, "01  2.5本"},
                 {2.25, 285.08, "01  2.25本"},
                 {3.0, 380.1, "01  3本"}};
    for (const auto& c : cases) {
        auto d =
            caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Ryougawa);
        d->SendanHokyou(1) = {13, 250.0, c.bars, 90.0, 0, c.aw};
        d->SendanModel = data::SendanKbn::Deep2002;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
        const std::size_t g = findLine(lines, "$0  GSen2.pfm");
        ASSERT_NE(g, std::string::npos) << c.bars;
        ASSERT_LT(g + 2, lines.size());
        EXPECT_EQ(lines[g + 2], c.line) << c.bars;
    }
}

// The footing checks use the Wlim coefficient, k2, the limit σsl, the
// factors γi and γb, and the stirrups' spacing, angle and number of bars as
// they are held, and a data file may hold more decimals than their boxes
// take: each prints with the decimals it has where the table's would round
// it (0.00355 × 10 cm = 0.0355), and as before where they show it.
TEST_F(K4Footing, EnteredValuesPrintAsTheChecksUseThem) {
    struct Case {
        double k, k2, sigmaSl, gi, gbC, gbS, spacing, angle, bars;
        std::vector<std::string> lines;
    } cases[] = {
        {0.00355,
         1.05,
         120.125,
         1.155,
         1.305,
         1.155,
         212.5,
         45.5,
         2.125,
         {"10  0.00355x10=0.0355", "15  1.05", "17   120.125", "09  1.155", "10  1.305",
          "20  1.155", "02  212.5", "04  45.5", "01  2.125本"}},
        {0.0035,
         1.0,
         120.0,
         1.1,
         1.3,
         1.1,
         250.0,
         90.0,
         2.0,
         {"10  0.0035x10=0.0350", "15   1.0", "17    120.00", "09  1.10", "10  1.30", "20  1.10",
          "02   250", "04  90", "01  2本"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        auto d =
            caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Ryougawa);
        d->SiyouKaburiSw = 1;  // the entered covers: 10 cm on both faces
        d->FootingData(0).KaburiUe = 0.1;
        d->FootingData(0).KaburiShita = 0.1;
        d->WlimKeisuuSoto = c.k;
        d->K2Footing(0) = c.k2;
        d->SigmaSlGendo = c.sigmaSl;
        for (int row = 1; row <= 2; ++row)
            for (int k = 1; k <= 3; ++k) {
                auto& s = d->FootingSendan(row, 1, k);
                s.Gi = c.gi;
                s.GbC = c.gbC;
                s.GbS = c.gbS;
            }
        d->SendanHokyou(1) = {13, c.spacing, c.bars, c.angle, 0, 253.4};
        d->SendanModel = data::SendanKbn::Deep2002;
        for (int row = 1; row <= 2; ++row) d->FootingSendan(row, 1, 2).HitsuyouKbn = 0;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
        for (const auto& line : c.lines)
            EXPECT_NE(findLine(lines, line), std::string::npos) << line;
    }
}

TEST_F(K4Footing, NoPageForTheLandwardSideUnderThe2017Model) {
    auto d = caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Ryougawa);
    d->SendanHokyou(1) = {13, 250.0, 2.0, 90.0, 0, 253.4};
    d->SendanHokyou(2) = {16, 300.0, 3.0, 45.0, 0, 595.8};
    d->SendanModel = data::SendanKbn::Deep2017;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    EXPECT_EQ(findLine(lines, "$1  5行.pfm"), std::string::npos);
    EXPECT_NE(findLine(lines, "01   港内側フーチング"), std::string::npos);
}

TEST_F(K4Footing, NeededCheckWithoutStirrupsShowsNoStirrupValues) {
    auto d = caisson(data::KouzouKbn::Keisengan, data::KijunKbn::H19, data::FootingKbn::Umigawa);
    d->FootingSendan(1, 1, 2).HitsuyouKbn = 0;
    d->FootingSendan(2, 1, 2).HitsuyouKbn = 2;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) { Out_BuzaiKentou(*d, r); });
    EXPECT_EQ(findLine(lines, "$0  GSen2.pfm"), std::string::npos);
    const std::size_t sv = findLine(lines, "$0  GSenB34.pfm");
    ASSERT_NE(sv, std::string::npos);
    EXPECT_EQ(lines[sv + 4], "13  必要");
    EXPECT_EQ(lines[sv + 5], "14  ---");
    EXPECT_EQ(lines[sv + 6], "16  ---");
    EXPECT_EQ(lines[sv + 14], "13  ----");  // not verified
}

}  // namespace
}  // namespace zuv::design
