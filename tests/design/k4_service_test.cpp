// The serviceability tables of a location (crack width, chloride ions,
// compression stress) and their rows of the check file.
#include "design/limit_state/k4_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/effective_depth.h"
#include "design/limit_state/k4_basis.h"
#include "design/limit_state/k4_ultimate.h"
#include "design/limit_state/section_checks.h"
#include "k4_fixture.h"
#include "ls_sample.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::CellValues;
using test::fillCell;
using test::k4Caisson;
using test::k4Lines;
using zuv::test::findLine;
using zuv::test::TempDir;

// Room A's lower perpendicular bars (52): 5 points x lines Ⅰ..Ⅲ.
class K4Service : public ::testing::Test {
  protected:
    void SetUp() override {
        d = k4Caisson(dir.path());  // quay wall, H19, 2 x 2 rooms
        d->Enka.C0(2) = 2.5;        // slab lower face verified for chloride
        d->Enka.C0(3) = 0.0;        // slab upper face not
        for (int set = 0; set <= 1; ++set) {
            CellValues v;
            v.md2 = 1.0;
            v.md4 = 1.0;
            v.depth = 57.5;
            v.sigmaSe = 50.0;
            v.w = 0.005;
            v.j = 0.9;
            v.giSigmaC = 1.0;
            for (int p = 1; p <= 5; ++p)
                for (int l = 1; l <= 3; ++l) fillCell(*d, p, l, 52, set, v);
            CellValues top = v;  // line Ⅰ, point 5
            top.md2 = 23.456;
            top.md4 = 18.0;
            top.sigmaSe = 123.4567;
            top.w = 0.01234;
            top.j = 0.891;
            top.giSigmaC = 9.6;  // = 0.4 x 24 exactly
            top.enka = {0.29, 0.345678, 95.0, 0.523456, 0.000789, 0, 0, 0};
            top.kei = set == 0 ? 19 : 22;
            fillCell(*d, 5, 1, 52, set, top);
            d->TekkinKaburi(52, set) = 10.0;
            d->HaikinWlim(52, set) = 0.035;  // 0.0035 x 10 cm
        }
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

// The limit Wlim = k × c = 0.0035 × 10.0 = 0.0350 cm stands on the second
// row, its product on the row of its factors.
TEST_F(K4Service, CrackWidthTableWithTheLimitOnTheSecondRow) {
    d->K2NyuuryokuSw = 1;
    d->K2Ti = 0.9;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        Out_HaikinSiyouW(*d, r, data::RebarLocation{52, 0}, false);
    });
    const std::vector<std::string> expected = {"$0  1行.pfm",
                                               "$0  1行.pfm",
                                               "00   使用時(ひび割れ)",
                                               "$0  1行.pfm",
                                               "00    底版Ａ室－法線直角方向下側鉄筋",
                                               "$H  G配筋使H.pfm",
                                               "$0  G配筋使H.pfm",
                                               "70  K2 =  0.90、",
                                               "60    8.0",  // n = 200/25
                                               "$0  G配筋使.pfm",
                                               "00  Ⅰ 5",
                                               "02     23.46",
                                               "03   57.5",
                                               "05  D19",
                                               "06  25.0",
                                               "07  11.46",
                                               "08   123.457",
                                               "09  0.0123",
                                               "$0  G配筋使.pfm",
                                               "00     4",
                                               "02      1.00",
                                               "03   57.5",
                                               "05  D19",
                                               "06  25.0",
                                               "07  11.46",
                                               "08    50.000",
                                               "09  0.0050",
                                               "10    0.0035×10.0=0.0350",
                                               "$0  G配筋使.pfm",
                                               "00     3",
                                               "02      1.00",
                                               "03   57.5",
                                               "05  D19",
                                               "06  25.0",
                                               "07  11.46",
                                               "08    50.000",
                                               "09  0.0050",
                                               "$0  G配筋使.pfm"};
    EXPECT_EQ(test::slice(lines, 0, expected.size()), expected);
    // 3 columns of 5 rows, each closed by point 1; no notes on slab bars.
    int rows = 0, closing = 0;
    for (const auto& l : lines) {
        rows += l == "$0  G配筋使.pfm" || l == "$0  G配筋使.pfm /F";
        closing += l == "$0  G配筋使.pfm /F";
    }
    EXPECT_EQ(rows, 15);
    EXPECT_EQ(closing, 3);
    EXPECT_EQ(lines.back(), "$H");
}

TEST_F(K4Service, K2IsShownOnlyWhenEnteredUnderTheCrackWidthFormulaWithK2) {
    struct Case {
        int kijun, chloride, entered;
        bool shown;
    } cases[] = {{1, 1, 1, true}, {0, 2, 1, true}, {0, 1, 1, false}, {1, 2, 0, false}};
    for (const auto& c : cases) {
        d->Kijun2007Sw = static_cast<int16_t>(c.kijun);
        d->EnkabutsuKentouSw = static_cast<int16_t>(c.chloride);
        d->K2NyuuryokuSw = static_cast<int16_t>(c.entered);
        d->K2Ti = 0.86;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouW(*d, r, data::RebarLocation{52, 0}, true);
        });
        EXPECT_EQ(findLine(lines, "70  K2 =  0.86、") != std::string::npos, c.shown)
            << c.kijun << c.chloride << c.entered;
        EXPECT_EQ(lines[0], "$1  1行.pfm");
    }
}

// The crack widths take the entered K2 as it is held, so the head prints it
// as that value: two decimals in a field of 5 when they are its value, else
// the decimals it was entered with (a crack width worked out from K2 = 0.88
// is 0.88 / 0.875 = 1.0057 times the one printed for 0.875).
TEST_F(K4Service, TheEnteredK2PrintsAsTheValueTheCrackWidthsUse) {
    struct Case {
        double k2;
        const char* line;
    } cases[] = {
        {0.875, "70  K2 = 0.875、"},                  // not 0.88
        {0.855, "70  K2 = 0.855、"},                  // not 0.86
        {0.88, "70  K2 =  0.88、"},                   // two decimals: as before
        {0.8, "70  K2 =  0.80、"},                    // padded to two
        {1.0, "70  K2 =  1.00、"},                    // padded to two
        {1.0625, "70  K2 = 1.0625、"},                // four decimals, wider than 5, not cut
        {0.8751234567891, "70  K2 = 0.875123457、"},  // nine decimals at most, to the nearest
    };
    d->Kijun2007Sw = 1;
    d->K2NyuuryokuSw = 1;
    for (const auto& c : cases) {
        d->K2Ti = c.k2;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouW(*d, r, data::RebarLocation{52, 0}, false);
        });
        EXPECT_NE(findLine(lines, c.line), std::string::npos) << c.k2 << " should print " << c.line;
    }
}

TEST_F(K4Service, HeadDirectionSlabReadsItsOwnSetAndName) {
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        Out_HaikinSiyouW(*d, r, data::RebarLocation{52, 1}, true);
    });
    EXPECT_EQ(lines[3], "00    底版１室－法線平行方向下側鉄筋");
    EXPECT_NE(findLine(lines, "05  D22"), std::string::npos);  // the bars of set 1
    EXPECT_EQ(findLine(lines, "05  D19,"), std::string::npos);
}

TEST_F(K4Service, ChlorideTableOnlyForAVerifiedFace) {
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    d->Enka.Gcl = 1.3;
    bool lower = false, upper = true;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        lower = Out_HaikinSiyouCl(*d, r, data::RebarLocation{52, 0}, false);
        upper = Out_HaikinSiyouCl(*d, r, data::RebarLocation{51, 0},
                                  false);  // C0 of the upper face is 0
    });
    EXPECT_TRUE(lower);
    EXPECT_FALSE(upper);
    const std::vector<std::string> expected = {"$0  1行.pfm",
                                               "$0  1行.pfm",
                                               "00   使用時(塩化物イオン)",
                                               "$0  1行.pfm",
                                               "00    底版Ａ室－法線直角方向下側鉄筋",
                                               "$0  1行.pfm",
                                               "$H  G配筋使2H.pfm",
                                               "$0  G配筋使2H.pfm",
                                               "50  1.00",  // γi of γi・Cd/Clim
                                               "51  1.30",  // γcl of Cd
                                               "$0  G配筋使2.pfm",
                                               "00  Ⅰ 5",
                                               "02  0.000789",
                                               "03  0.523456",
                                               "05    95.0",
                                               "06   50",
                                               "07    2.50",
                                               "08  0.345678",
                                               "09    1.20",
                                               "10       0.29"};
    EXPECT_EQ(test::slice(lines, 0, expected.size()), expected);
    // With the check off nothing is written.
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Nashi;
    auto none = k4Lines(dir.path(), [&](data::ReportFile& r) {
        EXPECT_FALSE(Out_HaikinSiyouCl(*d, r, data::RebarLocation{52, 0}, 1));
    });
    EXPECT_TRUE(none.empty());
}

// Cd is worked out with the design life t and the surface concentration C0
// as entered (their boxes take 0.1 year and 0.001 kg/m3), so the chloride
// table prints them as those values: whole years and two decimals when that
// is what they are, else the box's decimal more.
TEST_F(K4Service, TheChlorideTablePrintsTAndC0AsCdUsesThem) {
    struct Case {
        double t, c0;
        const char* tLine;
        const char* c0Line;
    } cases[] = {
        {50.0, 2.5, "06   50", "07    2.50"},
        {50.5, 2.345, "06  50.5", "07   2.345"},  // not 51 (or 50) and 2.35
        {100.0, 13.0, "06  100", "07   13.00"},
        {30.0, 12.875, "06   30", "07  12.875"},  // not 12.88
        {49.9, 2.34, "06  49.9", "07    2.34"},
    };
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    for (const auto& c : cases) {
        d->Enka.Nensuu = c.t;
        d->Enka.C0(2) = c.c0;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouCl(*d, r, data::RebarLocation{52, 0}, false);
        });
        EXPECT_NE(findLine(lines, c.tLine), std::string::npos)
            << c.t << " should print " << c.tLine;
        EXPECT_NE(findLine(lines, c.c0Line), std::string::npos)
            << c.c0 << " should print " << c.c0Line;
    }
}

// A data file may hold t, C0 and Clim with more decimals than their boxes
// take (0.1 year, 0.001 and 0.01 kg/m3), and Cd and γi·Cd/Clim are worked
// out with them as held: the chloride table prints each with the decimals it
// has, in its field (3, 6 and 6 columns) or wider, never cut; one the
// table's decimals show prints as before.
TEST_F(K4Service, TheChlorideTablePrintsTheHeldConstantsAsCdUsesThem) {
    struct Case {
        double t, c0, clim;
        const char* tLine;
        const char* c0Line;
        const char* climLine;
    } cases[] = {
        {50.0, 2.5, 1.2, "06   50", "07    2.50", "09    1.20"},
        {50.25, 2.3456, 1.205, "06  50.25", "07  2.3456", "09   1.205"},  // not 50.3, 2.346, 1.21
        {100.0, 13.0, 2.0, "06  100", "07   13.00", "09    2.00"},
        {50.0, 12.8755, 1.2345, "06   50", "07  12.8755", "09  1.2345"},  // 12.876 and 1.23 not
        {30.05, 2.34, 1.15, "06  30.05", "07    2.34", "09    1.15"},
    };
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.climLine);
        d->Enka.Nensuu = c.t;
        d->Enka.C0(2) = c.c0;
        d->Enka.Clim = c.clim;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouCl(*d, r, data::RebarLocation{52, 0}, false);
        });
        EXPECT_NE(findLine(lines, c.tLine), std::string::npos) << c.t;
        EXPECT_NE(findLine(lines, c.c0Line), std::string::npos) << c.c0;
        EXPECT_NE(findLine(lines, c.climLine), std::string::npos) << c.clim;
    }
}

// The limit Wlim = k·c and γi·σ'c are worked out with the Wlim coefficient
// and γi as they are held, and a data file may hold more decimals than their
// boxes take (0.0001 and 0.01): the crack-width table prints k and the
// compression table γi with the decimals they have where four and two would
// round them, and as before where those show them.
TEST_F(K4Service, TheCoefficientOfWlimAndGammaIPrintAsTheChecksUseThem) {
    struct Case {
        double k, gi;
        const char* kLine;
        const char* giLine;
    } cases[] = {
        {0.00355, 1.155, "10    0.00355×10.0=0.0355", "50  1.155"},  // not 0.0036, 1.16
        {0.0035, 1.0, "10    0.0035×10.0=0.0350", "50  1.00"},
        {0.004, 1.1, "10    0.0040×10.0=0.0400", "50  1.10"},
        {0.0040625, 1.0625, "10    0.0040625×10.0=0.0406", "50  1.0625"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kLine);
        d->WlimKeisuuSoto = c.k;            // the slab's lower face is an outer face
        d->HaikinWlim(52, 0) = c.k * 10.0;  // the limit k × c of the 10 cm cover
        d->KouzouKeisuu.Siyou = c.gi;
        auto crack = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouW(*d, r, data::RebarLocation{52, 0}, false);
        });
        EXPECT_NE(findLine(crack, c.kLine), std::string::npos);
        auto compression = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouSc(*d, r, data::RebarLocation{52, 0}, false);
        });
        EXPECT_NE(findLine(compression, c.giLine), std::string::npos);
    }
}

TEST_F(K4Service, CompressionTableJudgesEqualityAsSatisfied) {
    d->KouzouKeisuu.Siyou = 1.0;
    CellValues over;
    over.md4 = 20.0;
    over.depth = 57.5;
    over.j = 0.885;
    over.giSigmaC = 9.61;
    fillCell(*d, 4, 1, 52, 0, over);
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        EXPECT_TRUE(Out_HaikinSiyouSc(*d, r, data::RebarLocation{52, 0}, false));
    });
    const std::vector<std::string> expected = {"$0  1行.pfm",
                                               "$0  1行.pfm",
                                               "00   使用時(圧縮応力)",
                                               "$0  1行.pfm",
                                               "00    底版Ａ室－法線直角方向下側鉄筋",
                                               "$H  G配筋表GcH.pfm",
                                               "$0  G配筋表GcH.pfm",
                                               "50  1.00",
                                               "60    8.0",
                                               "61   24.0",  // f'ck of 0.4・f'ck
                                               "$0  G配筋表Gc.pfm",
                                               "00  Ⅰ 5",
                                               "02     18.00",
                                               "03   57.5",
                                               "05  D19",
                                               "06  25.0",
                                               "07  11.46",
                                               "08  0.891",
                                               "09    9.60",
                                               "10    9.60",
                                               "11  ≦",
                                               "12    9.60",
                                               "$0  G配筋表Gc.pfm",
                                               "00     4",
                                               "02     20.00",
                                               "03   57.5",
                                               "05  D19",
                                               "06  25.0",
                                               "07  11.46",
                                               "08  0.885",
                                               "09    9.61",
                                               "10    9.61",
                                               "11  ＞",
                                               "12    9.60"};
    EXPECT_EQ(test::slice(lines, 0, expected.size()), expected);
}

// A stress judged over 0.4·f'ck = 0.4 x 24 = 9.60 never prints as 9.60:
// 9.603 and 9.6049 round to 9.60 at two decimals and print 9.61, the next
// figure above the limit's; 9.606 rounds to 9.61 itself. A stress within the
// limit prints to the nearest: 9.5996 as 9.60 beside "≦".
TEST_F(K4Service, ACompressionStressOverItsLimitPrintsOverIt) {
    d->KouzouKeisuu.Siyou = 1.0;
    const struct {
        double giSigmaC;
        const char* printed;
        const char* mark;
    } cases[] = {{9.603, "10    9.61", "11  ＞"},
                 {9.6049, "10    9.61", "11  ＞"},
                 {9.606, "10    9.61", "11  ＞"},
                 {9.5996, "10    9.60", "11  ≦"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.giSigmaC);
        CellValues v;
        v.md4 = 20.0;
        v.depth = 57.5;
        v.j = 0.885;
        v.giSigmaC = c.giSigmaC;
        fillCell(*d, 4, 1, 52, 0, v);
        const auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouSc(*d, r, data::RebarLocation{52, 0}, false);
        });
        const std::size_t row = findLine(lines, "00     4");
        ASSERT_LT(row + 10, lines.size());
        EXPECT_EQ(lines[row + 8], c.printed);
        EXPECT_EQ(lines[row + 9], c.mark);
        EXPECT_EQ(lines[row + 10], "12    9.60");
    }
}

TEST_F(K4Service, CompressionStressDividedByTheStructureFactor) {
    // γi = 1.1: σ'c = 9.6 / 1.1 = 8.727 -> 8.73; γi = 0 prints γi·σ'c itself.
    for (auto [gi, sigma] : {std::pair{1.1, "09    8.73"}, std::pair{0.0, "09    9.60"}}) {
        d->KouzouKeisuu.Siyou = gi;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouSc(*d, r, data::RebarLocation{52, 0}, true);
        });
        const std::size_t row = findLine(lines, "00  Ⅰ 5");
        ASSERT_NE(row, std::string::npos);
        EXPECT_EQ(lines[row + 7], sigma) << gi;
    }
}

TEST_F(K4Service, NoCompressionTableUnderH11) {
    d->Kijun2007Sw = data::KijunKbn::H11;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        EXPECT_FALSE(Out_HaikinSiyouSc(*d, r, data::RebarLocation{52, 0}, true));
    });
    EXPECT_TRUE(lines.empty());
}

TEST_F(K4Service, CellWithoutBarsPrintsNoJudgement) {
    d->HaikinKei(5, 1, 52, 0) = 0;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        Out_HaikinSiyouSc(*d, r, data::RebarLocation{52, 0}, true);
    });
    const std::size_t row = findLine(lines, "00  Ⅰ 5");
    ASSERT_NE(row, std::string::npos);
    const std::vector<std::string> expected = {
        "00  Ⅰ 5",   "02     18.00", "03   57.5",  "05  ---", "06   ---",  "07    ---",
        "08    ---", "09     ---",   "10     ---", "11  ---", "12    9.60"};
    EXPECT_EQ(test::slice(lines, row, expected.size()), expected);
}

TEST_F(K4Service, CheckFileRowsOfCrackWidthAndChloride) {
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    k4::SyousaCheckFile f(dir.path());
    Out_CsvW(*d, f, data::RebarLocation{52, 0});
    Out_CsvCl(*d, f, data::RebarLocation{52, 0});
    Out_CsvCl(*d, f, data::RebarLocation{51, 0});  // upper face not verified: nothing
    f.close();
    auto lines = zuv::readTextLines(dir.path() / k4::kChkSyousaGenN);
    ASSERT_EQ(lines.size(), (1u + 15 * 3) + (2u + 15 * 2));
    const std::vector<std::string> w = {"底版Ａ室－法線直角方向下側鉄筋", "Ⅰ 5",
                                        "Ms(kN･m)         23.46",
                                        // 16 bytes: the value starts at column 29
                                        "W ひび割れ幅(cm)            0.0123", "   4"};
    EXPECT_EQ(test::slice(lines, 0, w.size()), w);
    const std::vector<std::string> cl = {"使用時－鋼材位置における塩化物イオン濃度の検討",
                                         "底版Ａ室－法線直角方向下側鉄筋", "Ⅰ 5",
                                         "γi・Cd/Clim       0.29"};  // 12 bytes, 2 blanks
    EXPECT_EQ(test::slice(lines, 46, cl.size()), cl);
}

TEST_F(K4Service, HorizontalSideWallBarsWithOneRoomListTheCorrectedLines) {
    // Side wall (1) has Shitsusuu(2) rooms along it: one room lists Ⅰ’, Ⅱ, Ⅲ’.
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
    CellValues v;
    v.depth = 39.4;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 5; ++l) fillCell(*d, p, l, 1, 0, v);
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        Out_HaikinSiyouW(*d, r, data::RebarLocation{1, 0}, true);
    });
    std::vector<std::string> firsts;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("$0  G配筋使.pfm", 0) == 0 &&
            lines[i + 1].find("7") != std::string::npos)
            firsts.push_back(lines[i + 1]);
    EXPECT_EQ(firsts, (std::vector<std::string>{"00  Ⅰ'7", "00  Ⅱ 7", "00  Ⅲ'7"}));
    EXPECT_EQ(lines[lines.size() - 3], "$0  3行.pfm");
}

// The limit Wlim = k × c of a wall prints the cover c the check used: the
// bars of a partition wall lie in its middle, c = half its thickness, which
// the thickness box (0.001 m) can leave with two decimals of a centimetre.
// With k = 0.0040 (inner bars): 0.225 m gives c = 11.25 cm and Wlim =
// 0.0040 × 11.25 = 0.0450 cm; 0.205 m gives 10.25 cm and 0.0410 cm; 0.25 m
// gives 12.5 cm and 0.0500 cm. A cover printed as 11.3 would read 0.0452.
TEST(K4ServiceSample, TheLimitOfAPartitionWallPrintsTheCoverItWasWorkedOutWith) {
    struct Case {
        double thickness;  // m
        const char* product;
        const char* limit;
    } cases[] = {{0.225, "10    0.0040×11.25", "=0.0450"},
                 {0.205, "10    0.0040×10.25", "=0.0410"},
                 {0.25, "10    0.0040×12.5", "=0.0500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness);
        TempDir work;
        ScriptedPrompt prompt;
        prompt.setFallback(PromptAnswer::Yes);
        auto d = test::preparedSample("breakwater.zuv", work.path(), prompt);
        ASSERT_TRUE(d);
        d->Sunpou(data::SunpouIchi::Kakuheki) = c.thickness;
        ASSERT_EQ(data::Cal_YuukouAtsu(*d, prompt), 0);
        ASSERT_DOUBLE_EQ(d->WlimKeisuuUchi, 0.0040);
        ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{43, 0}, prompt),
                  BarCalc::Done);
        ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Automatic, data::RebarLocation{43, 0}, prompt),
                  BarCalc::Done);
        const auto lines = k4Lines(work.path(), [&](data::ReportFile& r) {
            Out_HaikinSiyouW(*d, r, data::RebarLocation{43, 0}, false);
        });
        // k × c and its product on one line.
        EXPECT_THAT(lines, ::testing::Contains(std::string(c.product) + c.limit));
    }
}

// The effective depth of the bars in the middle of a partition wall, half
// its thickness, prints as the depth the capacity and the crack width were
// worked out with: 0.225 m gives d = 11.25 cm (every row of the ultimate
// and crack-width tables, and the depth block of the report's head), where
// 11.3 would give a capacity 0.45 % larger than the one printed.
TEST(K4ServiceSample, APartitionWallPrintsTheEffectiveDepthItWasWorkedOutWith) {
    TempDir work;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    auto d = test::preparedSample("breakwater.zuv", work.path(), prompt);
    ASSERT_TRUE(d);
    d->Sunpou(data::SunpouIchi::Kakuheki) = 0.225;
    d->Sunpou(data::SunpouIchi::Hanchi) = 0.0;  // no haunch third: ht = 0
    ASSERT_EQ(data::Cal_YuukouAtsu(*d, prompt), 0);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{43, 0}, prompt),
              BarCalc::Done);
    ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Automatic, data::RebarLocation{43, 0}, prompt),
              BarCalc::Done);
    const auto lines = k4Lines(work.path(), [&](data::ReportFile& r) {
        Out_HaikinSyuu(*d, r, data::RebarLocation{43, 0}, false, true);
        Out_HaikinSiyouW(*d, r, data::RebarLocation{43, 0}, true);
    });
    int depths = 0;
    for (const auto& l : lines)
        if (l.rfind("03  ", 0) == 0) {
            EXPECT_EQ(l, "03  11.25");
            ++depths;
        }
    // 2 tables of 3 lines by 9 points (8 divisions).
    EXPECT_EQ(depths, 2 * 3 * 9);
    const auto head = k4Lines(work.path(), [&](data::ReportFile& r) { Out_K4YuukouAtsu(*d, r); });
    EXPECT_THAT(head, ::testing::Contains("14  11.25"));
    EXPECT_THAT(head, ::testing::Contains("15  11.25"));
}

}  // namespace
}  // namespace zuv::design
