#include "data/tekkin_table.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/bar_series.h"
#include "data/calc_prep.h"
#include "newtek_rows.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

using test::TempDir;
using test::writeBytes;

struct TekkinFixture : ::testing::Test {
    TempDir dir;
    std::unique_ptr<DesignData> d = makeDesignData();
    ScriptedPrompt prompt;
    void SetUp() override {
        d->AppPath = dir.path();
        useSeries(0);
        d->TekkinKagen = 2;   // D13
        d->TekkinJougen = 6;  // D25
        d->MarumeHouhou = 2;  // round half up
        d->JidouHaikinRule = JidouHaikinRuleKbn::Off;
    }
    void useSeries(int16_t series) {
        d->TekkinKikaku = series;
        const auto bars = barSeries(series);
        for (size_t i = 0; i < bars.size(); ++i) {
            d->TekkinKei(static_cast<int>(i)) = bars[i].diameter;
            d->TekkinMenseki(bars[i].diameter) = bars[i].area;
        }
        d->TekkinKeiSuu = static_cast<int16_t>(bars.size());
    }
    void write(const std::string& name, const std::string& text) { writeBytes(dir / name, text); }
    const TekkinKumiRec& row(int i, int g) const { return d->NewTekTable(i, g); }
    // Reading the tables of `series` fails with one message that names
    // `fileName` and, with its line (none when `line` is 0), the `cause`; the
    // table in use (one row of D13 at 25 cm, 506.8 mm2/m) stays.
    void expectRefusedKeepingTheTableInUse(int16_t series, const std::string& fileName,
                                           const std::string& cause, int line) {
        EXPECT_FALSE(Read_NewTek(*d, series, prompt));
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
        EXPECT_EQ(prompt.asked[0].text.rfind(fileName + "ファイルの読み込み失敗\r", 0), 0u)
            << prompt.asked[0].text;
        const std::string named =
            cause + "（ファイル " + (dir / fileName).string() +
            (line == 0 ? std::string("）") : "、" + std::to_string(line) + " 行目）");
        EXPECT_NE(prompt.asked[0].text.find(named), std::string::npos) << prompt.asked[0].text;
        EXPECT_EQ(d->NewTekKensuu(1), 1);
        EXPECT_EQ(d->NewTekKensuu(2), 0);
        EXPECT_EQ(row(1, 1).Kei1, 13);
        EXPECT_EQ(row(1, 1).Menseki, 506.8);
    }
};

// --- The shipped tables -------------------------------------------------------------

struct ShippedCase {
    int16_t series;
    int group;
    int16_t kei1, kei2;
    double area;  // worked out by hand below
};

class ShippedTable : public TekkinFixture, public ::testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedTable, HoldsTheArrangementWithItsAreaPerMetre) {
    const ShippedCase c = GetParam();
    d->AppPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(Read_NewTek(*d, c.series, prompt));
    EXPECT_NEAR(Get_TekkinMenseki(*d, c.kei1, c.kei2, c.group), c.area, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShippedTable,
    ::testing::Values(
        // One size at pitch p: 100 / p bars a metre. D13 at 25 cm: 126.7 * 4 = 506.8.
        ShippedCase{0, 1, 13, 0, 506.8},
        // D6 at 30 cm: 31.7 * 100 / 30 = 105.667.
        ShippedCase{0, 2, 6, 0, 105.67},
        // A pair alternates at half the pitch, 100 / p bars of each size a metre.
        // D13 + D16 at 30 cm: (126.7 + 198.6) * 100 / 30 = 1084.333.
        ShippedCase{0, 2, 16, 13, 1084.33},
        // D41 + D41 at 20 cm: 2 * 1339.6 * 5 = 13396.
        ShippedCase{0, 3, 41, 41, 13396.0},
        // D19 + D22 at 25 cm: (286.5 + 387.1) * 4 = 2694.4.
        ShippedCase{0, 1, 22, 19, 2694.4},
        // TCVN 10 at 20 cm: 78.5 * 5 = 392.5; 14 + 32 at 25 cm: (154 + 804) * 4 = 3832.
        ShippedCase{1, 3, 10, 0, 392.5}, ShippedCase{1, 1, 14, 32, 3832.0},
        // TCVN 28 + 28 at 30 cm: 2 * 616 * 100 / 30 = 4106.667.
        ShippedCase{1, 2, 28, 28, 4106.67}));

TEST_F(TekkinFixture, ShippedTablesHoldEverySizeAndEveryPairOnceInAscendingArea) {
    d->AppPath = ZUV_RESOURCE_DIR;
    for (int16_t series : {int16_t{0}, int16_t{1}}) {
        ASSERT_TRUE(Read_NewTek(*d, series, prompt));
        const auto bars = barSeries(series);
        const int n = static_cast<int>(bars.size());
        for (int g = 1; g <= 3; ++g) {
            // n single sizes and n (n + 1) / 2 pairs, equal pairs included.
            ASSERT_EQ(d->NewTekKensuu(g), n + n * (n + 1) / 2) << series << " " << g;
            std::set<std::pair<int, int>> seen;
            for (int i = 1; i <= d->NewTekKensuu(g); ++i) {
                EXPECT_TRUE(seen.insert({row(i, g).Kei1, row(i, g).Kei2}).second);
                if (row(i, g).Kei2 != 0) { EXPECT_LE(row(i, g).Kei1, row(i, g).Kei2); }
                if (i > 1) { EXPECT_LE(row(i - 1, g).Menseki, row(i, g).Menseki); }
            }
        }
    }
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->NewTekOptValue, 0);
}

// --- Loading ------------------------------------------------------------------------

TEST_F(TekkinFixture, RowsGoToTheirPitchGroupSortedByAreaWithTheSmallerSizeFirst) {
    write("NewTek.Dat",
          "25,22,19,2694.4\r\n24.995,13,0,506.8\r\n25.02,16,0,662\r\n"
          "20,10,0,356.5\r\n19.995,6,0,158.5\r\n30,13,0,422.33\r\n999,0,0,0\r\n"
          "25,6,0,1\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    EXPECT_EQ(d->NewTekKensuu(1), 2);
    EXPECT_EQ(d->NewTekKensuu(2), 2);  // 25.02 is not 25
    EXPECT_EQ(d->NewTekKensuu(3), 2);
    EXPECT_EQ(row(1, 1).Kei1, 13);
    EXPECT_EQ(row(2, 1).Kei1, 19);  // 22 / 19 stored as 19 / 22
    EXPECT_EQ(row(2, 1).Kei2, 22);
    EXPECT_EQ(row(1, 2).Kei1, 13);
    EXPECT_EQ(row(2, 2).Kei1, 16);
    EXPECT_EQ(row(1, 3).Kei1, 6);
    EXPECT_DOUBLE_EQ(row(2, 3).Menseki, 356.5);
    EXPECT_DOUBLE_EQ(Get_TekkinMenseki(*d, 22, 19, 1), 2694.4);
    EXPECT_DOUBLE_EQ(Get_TekkinMenseki(*d, 19, 22, 1), 2694.4);
    EXPECT_EQ(Get_TekkinMenseki(*d, 19, 0, 1), 0.0);
}

TEST_F(TekkinFixture, LoadingTwiceGivesTheSameTable) {
    write("NewTek.Dat", "25,13,0,506.8\r\n25,16,0,794.4\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    const auto once = std::make_unique<ReferenceTables>(*d);
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    EXPECT_TRUE(*once == static_cast<const ReferenceTables&>(*d));
    EXPECT_EQ(d->NewTekKensuu(1), 2);
}

struct OptCase {
    const char* optText;      // content of NewTekOpt.txt, nullptr: no file
    const char* alternative;  // alternative table present, nullptr: none
    double optValue;
    int16_t kei1;  // the size in the table that was read
};

class NewTekOpt : public TekkinFixture, public ::testing::WithParamInterface<OptCase> {};

TEST_P(NewTekOpt, ChoosesTheTableAndTheAlternativePitch) {
    const OptCase c = GetParam();
    write("NewTek.Dat", "25,13,0,506.8\r\n999,0,0,0\r\n");
    if (c.optText) write("NewTekOpt.txt", c.optText);
    if (c.alternative) write(c.alternative, "15,22,0,2580.67\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    EXPECT_DOUBLE_EQ(d->NewTekOptValue, c.optValue);
    const int group = c.kei1 == 22 ? 2 : 1;
    EXPECT_EQ(d->NewTekKensuu(group), 1);
    EXPECT_EQ(row(1, group).Kei1, c.kei1);
}

INSTANTIATE_TEST_SUITE_P(Files, NewTekOpt,
                         ::testing::Values(OptCase{nullptr, nullptr, 0, 13},
                                           OptCase{"0.1\r\n", "NewTek0.1.Dat", 0,
                                                   13},  // 0.1 is not above 0.1
                                           OptCase{"15\r\n", nullptr, 0, 13},  // no NewTek15.Dat
                                           OptCase{"15,7\r\n", "NewTek15.Dat", 15, 22},
                                           OptCase{"12.5\r\n", "NewTek12.5.Dat", 12.5, 22},
                                           // Its number deleted: the option is off.
                                           OptCase{"\r\n", "NewTek15.Dat", 0, 13},
                                           OptCase{" \r\n\r\n", "NewTek15.Dat", 0, 13},
                                           OptCase{"", "NewTek15.Dat", 0, 13}));

TEST_F(TekkinFixture, TcvnReadsItsOwnTableWithoutTheAlternativePitch) {
    write("NewTek.Dat", "25,13,0,506.8\r\n999,0,0,0\r\n");
    write("NewTekTCVN.Dat", "25,14,0,616\r\n999,0,0,0\r\n");
    write("NewTekOpt.txt", "15\r\n");
    d->NewTekOptValue = 7;
    ASSERT_TRUE(Read_NewTek(*d, 1, prompt));
    EXPECT_EQ(row(1, 1).Kei1, 14);
    EXPECT_DOUBLE_EQ(d->NewTekOptValue, 0);
}

// The window loads the JIS table at start-up (taking the alternative pitch
// of NewTekOpt.txt) and the TCVN table when a TCVN file is opened; zuv-calc
// loads only the TCVN table. Both must give a TCVN caisson of pitch set 2
// the 30 cm of the TCVN table's rows, not the 15 cm of a JIS alternative.
TEST_F(TekkinFixture, TcvnStandardPitchDoesNotDependOnTheTableLoadedBefore) {
    write("NewTek.Dat", "25,13,0,506.8\r\n999,0,0,0\r\n");
    write("NewTekTCVN.Dat", "30,14,0,513.3\r\n999,0,0,0\r\n");
    write("NewTekOpt.txt", "15\r\n");
    const auto pitchAfter = [&](std::initializer_list<int16_t> series) {
        auto m = makeDesignData();
        m->AppPath = d->AppPath;
        m->ProgramPath = d->ProgramPath;
        m->TekkinPitchCode = PitchKbn::P30;
        for (int16_t s : series) EXPECT_TRUE(Read_NewTek(*m, s, prompt));
        m->TekkinKikaku = TekkinKikakuKbn::TCVN;
        DeriveTekkinPitch(*m);
        return m->TekkinPitch;
    };
    EXPECT_EQ(pitchAfter({0, 1}), 30.0);  // the window: JIS at start-up, then TCVN
    EXPECT_EQ(pitchAfter({1}), 30.0);     // zuv-calc
}

// The same with the rows: the table of a TCVN caisson read after the longer
// JIS table is the TCVN table alone, as zuv-calc reads it, with no row of the
// JIS table left beyond its own rows.
TEST_F(TekkinFixture, TheTableReadHoldsNoRowOfTheTableLoadedBefore) {
    write("NewTek.Dat", "25,13,0,506.8\r\n25,16,0,794.4\r\n25,19,0,1146\r\n999,0,0,0\r\n");
    write("NewTekTCVN.Dat", "25,14,0,616\r\n999,0,0,0\r\n");
    const auto tableAfter = [&](std::initializer_list<int16_t> series) {
        auto m = makeDesignData();
        m->AppPath = d->AppPath;
        m->ProgramPath = d->ProgramPath;
        for (int16_t s : series) EXPECT_TRUE(Read_NewTek(*m, s, prompt));
        return m;
    };
    const auto window = tableAfter({0, 1});
    const auto zuvCalc = tableAfter({1});
    EXPECT_EQ(window->NewTekKensuu(1), 1);
    EXPECT_EQ(window->NewTekTable(2, 1).Kei1, 0);
    EXPECT_EQ(window->NewTekTable(2, 1).Menseki, 0.0);
    EXPECT_TRUE(window->NewTekTable == zuvCalc->NewTekTable);
}

// NewTekOpt.txt names the pitch of pitch set 2 only together with its table:
// without NewTek15.Dat the rows of NewTek.Dat are read, whose set 2 rows give
// their areas per metre at 30 cm, and the standard pitch (the spacing of the
// crack width, the pitch the reports print) must be those rows' 30 cm, not 15.
TEST_F(TekkinFixture, AnAlternativePitchWithoutItsTableKeepsThePitchOfTheRowsRead) {
    write("NewTek.Dat", "30,13,0,422.3\r\n999,0,0,0\r\n");
    write("NewTekOpt.txt", "15\r\n");
    d->TekkinPitchCode = PitchKbn::P30;
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    DeriveTekkinPitch(*d);
    EXPECT_EQ(d->TekkinPitch, 30.0);
    // With its table present the alternative pitch is the pitch of its rows.
    write("NewTek15.Dat", "15,13,0,844.7\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    DeriveTekkinPitch(*d);
    EXPECT_EQ(d->TekkinPitch, 15.0);
}

struct BrokenTable {
    const char* what;
    std::string text;  // empty: no file
    std::string fileName;
};

class NewTekBroken : public TekkinFixture, public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(NewTekBroken, ShowsABoxNamingTheFileAndKeepsThePreviousTable) {
    write("NewTek.Dat", "25,13,0,506.8\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    if (GetParam().text.empty())
        std::filesystem::remove(dir / "NewTek.Dat");
    else
        write(GetParam().fileName, GetParam().text);
    EXPECT_FALSE(Read_NewTek(*d, 0, prompt));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
    EXPECT_EQ(prompt.asked[0].title, "エラー");
    EXPECT_EQ(prompt.asked[0].text.rfind(GetParam().fileName + "ファイルの読み込み失敗\r", 0), 0u)
        << prompt.asked[0].text;
    EXPECT_NE(prompt.asked[0].text.find("\rプログラムを終了します"), std::string::npos);
    EXPECT_EQ(d->NewTekKensuu(1), 1);
    EXPECT_EQ(row(1, 1).Kei1, 13);
}

std::string rows(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "25,13,0,506.8\r\n";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Files, NewTekBroken,
    ::testing::Values(BrokenTable{"missing", "", "NewTek.Dat"},
                      BrokenTable{"no_terminator", "25,13,0,506.8\r\n", "NewTek.Dat"},
                      BrokenTable{"cut_inside_a_row", "25,13,0,506.8\r\n25,16", "NewTek.Dat"},
                      BrokenTable{"blank_line_only", "\r\n", "NewTek.Dat"},
                      BrokenTable{"no_rows", "999,0,0,0\r\n", "NewTek.Dat"},
                      BrokenTable{"not_a_number", "25,D13,0,506.8\r\n999,0,0,0\r\n", "NewTek.Dat"},
                      BrokenTable{"row_201_of_a_group", rows(201) + "999,0,0,0\r\n", "NewTek.Dat"},
                      BrokenTable{"bad_option_file", "x\r\n", "NewTekOpt.txt"}),
    [](const auto& info) { return std::string(info.param.what); });

// A row whose size is not a bar of the series would be chosen as a bar that
// does not exist, with no nominal area and no nominal diameter: the table is
// refused with the file, the line and the size, and the table in use stays.
// A table file as the table generator writes it: one record a line, then 999.
std::string table(const std::vector<newtek_gen::Row>& rows) { return newtek_gen::formatRows(rows); }

struct OffSeriesCase {
    const char* what;
    int16_t series;
    std::string option;  // NewTekOpt.txt; empty: none
    std::string fileName;
    std::string text;
    std::string size;  // "<size> は<series>"
    int line;
};

class NewTekOffSeries : public TekkinFixture,
                        public ::testing::WithParamInterface<OffSeriesCase> {};

TEST_P(NewTekOffSeries, RefusesTheTableNamingTheLineAndKeepsTheTableInUse) {
    const OffSeriesCase& c = GetParam();
    write("NewTek.Dat", "25,13,0,506.8\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    if (!c.option.empty()) write("NewTekOpt.txt", c.option);
    write(c.fileName, c.text);
    expectRefusedKeepingTheTableInUse(c.series, c.fileName,
                                      "鉄筋径 " + c.size + "の鉄筋径にありません", c.line);
}

// Areas per metre at 25 cm are four bars: D17 would be 4 x 227 = 908 (no such
// JIS bar), D12 4 x 113.1 = 452.4 (TCVN, not JIS), D13 4 x 126.7 = 506.8 (JIS,
// not TCVN).
INSTANTIATE_TEST_SUITE_P(
    Files, NewTekOffSeries,
    ::testing::Values(
        OffSeriesCase{"jis_single_size", 0, "", "NewTek.Dat",
                      table({{25, 13, 0, 506.8}, {25, 17, 0, 908}}), "17 はJIS", 2},
        OffSeriesCase{"jis_second_size", 0, "", "NewTek.Dat",
                      table({{25, 13, 0, 506.8}, {30, 10, 13, 660}, {25, 13, 17, 1414.8}}),
                      "17 はJIS", 3},
        OffSeriesCase{"jis_first_size_zero", 0, "", "NewTek.Dat", table({{25, 0, 13, 506.8}}),
                      "0 はJIS", 1},
        OffSeriesCase{"tcvn_size_in_jis", 0, "", "NewTek.Dat", table({{25, 12, 0, 452.4}}),
                      "12 はJIS", 1},
        OffSeriesCase{"jis_size_in_tcvn", 1, "", "NewTekTCVN.Dat",
                      table({{25, 12, 0, 452.4}, {25, 13, 0, 506.8}}), "13 はTCVN", 2},
        OffSeriesCase{"alternative_table", 0, "15\r\n", "NewTek15.Dat",
                      table({{15, 13, 0, 844.67}, {15, 17, 0, 1513.33}}), "17 はJIS", 2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TekkinFixture, TwoHundredRowsOfAGroupLoad) {
    write("NewTek.Dat", rows(200) + "30,13,0,1\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    EXPECT_EQ(d->NewTekKensuu(1), 200);
    EXPECT_EQ(d->NewTekKensuu(2), 1);
}

// A row whose pitch is no length, or whose area is no steel or more steel than
// a metre of width holds (a solid steel plate 1 m thick, 1000 mm x 1000 mm =
// 1 000 000 mm2 per metre), would be chosen and checked with that area, or
// sorted among the 30 cm rows: the table is refused with the file, the line
// and the value, and the table in use stays.
struct OutOfRangeCase {
    const char* what;
    std::vector<newtek_gen::Row> rows;
    std::string cause;
    int line;
};

class NewTekOutOfRange : public TekkinFixture,
                         public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(NewTekOutOfRange, RefusesTheTableNamingTheLineAndTheValue) {
    const OutOfRangeCase& c = GetParam();
    write("NewTek.Dat", "25,13,0,506.8\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    write("NewTek.Dat", table(c.rows));
    expectRefusedKeepingTheTableInUse(0, "NewTek.Dat", c.cause, c.line);
}

const std::string kAreaRange = " mm2/m は 0 を超え 1000000 までの値ではありません";

INSTANTIATE_TEST_SUITE_P(
    Files, NewTekOutOfRange,
    ::testing::Values(
        OutOfRangeCase{"negative_area",
                       {{25, 13, 0, 506.8}, {25, 16, 0, -794.4}},
                       "鉄筋量 -794.4" + kAreaRange,
                       2},
        OutOfRangeCase{"no_area", {{25, 13, 0, 0}}, "鉄筋量 0" + kAreaRange, 1},
        OutOfRangeCase{"area_beyond_a_steel_plate",
                       {{25, 13, 0, 506.8}, {30, 13, 0, 2000000}},
                       "鉄筋量 2000000" + kAreaRange,
                       2},
        OutOfRangeCase{"zero_pitch", {{0, 13, 0, 506.8}}, "ピッチ 0 cm は正の値ではありません", 1},
        OutOfRangeCase{"negative_pitch",
                       {{25, 13, 0, 506.8}, {-25, 13, 0, 506.8}},
                       "ピッチ -25 cm は正の値ではありません",
                       2}),
    [](const auto& info) { return std::string(info.param.what); });

// A pair of sizes written twice in one pitch group with two areas leaves two
// areas for one set of bars: the automatic arrangement took the row its need
// reached, the bars kept or edited the smaller area. The table is refused
// naming the second row's line, the first row and both areas; the table in
// use stays. Areas by hand, nominal areas of one bar times 100 / pitch:
// D13 at 25 cm 4 x 126.7 = 506.8 (50680 is it in the wrong unit), D13 + D16
// at 30 cm (126.7 + 198.6) x 100 / 30 = 1084.33, D13 at 30 cm 422.33 and at
// 15 cm 844.67 (both pitches fall into the group of 30 cm rows).
class NewTekPairTwice : public TekkinFixture,
                        public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(NewTekPairTwice, RefusesTheTableNamingBothRows) {
    const OutOfRangeCase& c = GetParam();
    write("NewTek.Dat", "25,13,0,506.8\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    write("NewTek.Dat", table(c.rows));
    expectRefusedKeepingTheTableInUse(0, "NewTek.Dat", c.cause, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NewTekPairTwice,
    ::testing::Values(
        OutOfRangeCase{"one_size_in_another_unit",
                       {{25, 13, 0, 506.8}, {25, 16, 0, 794.4}, {25, 13, 0, 50680}},
                       "鉄筋径 13 の配筋が 1 行目（ピッチ 25 cm、鉄筋量 506.8 mm2/m）と同じ"
                       "ピッチの組で鉄筋量 50680 mm2/m として重ねて書かれています",
                       3},
        OutOfRangeCase{"two_sizes_in_either_order",
                       {{30, 13, 16, 1084.33}, {25, 13, 16, 1301.2}, {30, 16, 13, 1300}},
                       "鉄筋径 13 と 16 の配筋が 1 行目（ピッチ 30 cm、鉄筋量 1084.33 mm2/m）と"
                       "同じピッチの組で鉄筋量 1300 mm2/m として重ねて書かれています",
                       3},
        OutOfRangeCase{"two_pitches_of_one_group",
                       {{30, 13, 0, 422.33}, {15, 13, 0, 844.67}},
                       "鉄筋径 13 の配筋が 1 行目（ピッチ 30 cm、鉄筋量 422.33 mm2/m）と同じ"
                       "ピッチの組で鉄筋量 844.67 mm2/m として重ねて書かれています",
                       2}),
    [](const auto& info) { return std::string(info.param.what); });

// One pair in each pitch group, and a row written twice alike, are one
// arrangement each: the table loads.
TEST_F(TekkinFixture, APairOfEachPitchAndARowWrittenTwiceAlikeLoad) {
    write("NewTek.Dat",
          table({{25, 13, 0, 506.8}, {30, 13, 0, 422.33}, {20, 13, 0, 633.5}, {25, 13, 0, 506.8}}));
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    EXPECT_EQ(d->NewTekKensuu(1), 2);
    EXPECT_EQ(d->NewTekKensuu(2), 1);
    EXPECT_EQ(d->NewTekKensuu(3), 1);
    EXPECT_DOUBLE_EQ(Get_TekkinMenseki(*d, 13, 0, 1), 506.8);
}

// A table or option file as its generator writes it, with one text replaced
// on one line: a number put in quotes with more after them was read as the
// number in the quotes, and a bar size of 12.6 was rounded to D13 and read
// with the area of its row. Such a file is refused naming the file, the line
// and the cause, and the table in use stays. Blanks after the closing quote
// lose nothing and are read.
struct SpoiltCase {
    const char* what;
    std::string fileName;
    std::vector<newtek_gen::Row> rows;  // the table of `fileName`, or of NewTek15.Dat
    std::string option;                 // NewTekOpt.txt; empty: none
    std::string from, to;               // the replacement
    std::string cause;                  // empty: read
    int line;
};

class NewTekSpoilt : public TekkinFixture, public ::testing::WithParamInterface<SpoiltCase> {
  protected:
    // Reads the table in use, then the spoilt one: refused with the cause at
    // its line, or read.
    void check(const SpoiltCase& c);
};

TEST_P(NewTekSpoilt, RefusesTextAfterAQuoteAndAFractionalSize) { check(GetParam()); }

void NewTekSpoilt::check(const SpoiltCase& c) {
    write("NewTek.Dat", "25,13,0,506.8\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    const std::string tableName = c.option.empty() ? c.fileName : "NewTek15.Dat";
    std::string text = table(c.rows);
    std::string option = c.option;
    std::string& edited = c.fileName == "NewTekOpt.txt" ? option : text;
    const std::size_t at = edited.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    edited.replace(at, c.from.size(), c.to);
    write(tableName, text);
    if (!option.empty()) write("NewTekOpt.txt", option);
    if (c.cause.empty()) {
        ASSERT_TRUE(Read_NewTek(*d, 0, prompt)) << prompt.asked[0].text;
        EXPECT_EQ(d->NewTekKensuu(1), 2);
        EXPECT_EQ(row(2, 1).Kei1, 16);
        EXPECT_EQ(row(2, 1).Menseki, 794.4);
        return;
    }
    expectRefusedKeepingTheTableInUse(0, c.fileName, c.cause, c.line);
}

// D13 at 25 cm is 4 x 126.7 = 506.8 mm2/m, D16 4 x 198.6 = 794.4, D10 and
// D13 at 30 cm (10/3 bars of each) 660.
const std::vector<newtek_gen::Row> kTwoRows = {{25, 13, 0, 506.8}, {25, 16, 0, 794.4}};

INSTANTIATE_TEST_SUITE_P(
    Files, NewTekSpoilt,
    ::testing::Values(SpoiltCase{"area_going_on", "NewTek.Dat", kTwoRows, "", "794.40",
                                 "\"794.40\"3", "数値の閉じる引用符の後に 3 が続いています", 2},
                      SpoiltCase{"pitch_going_on", "NewTek.Dat", kTwoRows, "", "25,16",
                                 "\"25\"x,16", "数値の閉じる引用符の後に x が続いています", 2},
                      SpoiltCase{"size_going_on", "NewTek.Dat", kTwoRows, "", "25,16",
                                 "25,\"16\" 5", "数値の閉じる引用符の後に 5 が続いています", 2},
                      SpoiltCase{"blanks_after_the_quote", "NewTek.Dat", kTwoRows, "", "794.40",
                                 "\"794.40\"  ", "", 0},
                      SpoiltCase{"fractional_first_size", "NewTek.Dat", kTwoRows, "", "25,13",
                                 "25,12.6", "鉄筋径 12.6 は整数ではありません", 1},
                      SpoiltCase{"fractional_second_size",
                                 "NewTek.Dat",
                                 {{25, 13, 0, 506.8}, {30, 10, 13, 660}},
                                 "",
                                 "10,13",
                                 "10,12.6",
                                 "鉄筋径 12.6 は整数ではありません",
                                 2},
                      SpoiltCase{"option_going_on",
                                 "NewTekOpt.txt",
                                 {{15, 13, 0, 844.67}},
                                 "15\r\n",
                                 "15",
                                 "\"15\"x",
                                 "数値の閉じる引用符の後に x が続いています",
                                 1}),
    [](const auto& info) { return std::string(info.param.what); });

// An empty item was read as 0: a size left empty in `25,16,,794.40` made a
// row of D16 alone, with the area of the row; a blank line before a row took
// the place of its pitch, and the pitch, sizes and area read one place on
// were refused for a pitch of 0; a blank line before the value of
// NewTekOpt.txt made the alternative pitch 0, and NewTek.Dat was read
// instead of the alternative table without a word. The writers of these
// files never leave a number empty, so each is refused naming the line.
class NewTekEmpty : public NewTekSpoilt {};

TEST_P(NewTekEmpty, RefusesABlankLineAndAnEmptyNumber) { check(GetParam()); }

const std::vector<newtek_gen::Row> kRowOfTwoSizes = {{25, 13, 0, 506.8}, {30, 10, 13, 660}};

INSTANTIATE_TEST_SUITE_P(
    Files, NewTekEmpty,
    ::testing::Values(SpoiltCase{"empty_second_size", "NewTek.Dat", kRowOfTwoSizes, "", "10,13",
                                 "10,", "数値の項目が空です", 2},
                      SpoiltCase{"empty_area", "NewTek.Dat", kTwoRows, "", "794.40", "",
                                 "数値の項目が空です", 2},
                      SpoiltCase{"blank_line_before_a_row", "NewTek.Dat", kTwoRows, "", "\r\n25,16",
                                 "\r\n\r\n25,16", "空行があります", 2},
                      SpoiltCase{"blank_line_before_the_end", "NewTek.Dat", kTwoRows, "", "\r\n999",
                                 "\r\n\r\n999", "空行があります", 3},
                      SpoiltCase{"blank_line_before_the_option",
                                 "NewTekOpt.txt",
                                 {{15, 13, 0, 844.67}},
                                 "15\r\n",
                                 "15",
                                 "\r\n15",
                                 "空行があります",
                                 1}),
    [](const auto& info) { return std::string(info.param.what); });

// A line with a value too few or too many put every later value of the
// table one place off, so that a later row was refused for a value that is
// right where it stands (a size of 0, an area of 0), at the line before the
// value when the row ended inside a line. A refused row names the line of
// its refused value and, when it begins inside a line after a row that began
// its line, where the values went out of step. A table without its end row
// 999, one ending inside a row and an empty file were refused as read beyond
// their end; they are said as what they are.
class NewTekOutOfStep : public NewTekSpoilt {};

TEST_P(NewTekOutOfStep, RefusesNamingTheLineWhereTheValuesGoOutOfStep) { check(GetParam()); }

// D13, D16 and D19 at 25 cm: 4 x 126.7 = 506.8, 4 x 198.6 = 794.4 and
// 4 x 286.5 = 1146 mm2/m, on lines 1 to 3; 999,0,0,0 on line 4.
const std::vector<newtek_gen::Row> kThreeRows = {
    {25, 13, 0, 506.8}, {25, 16, 0, 794.4}, {25, 19, 0, 1146}};

// Line 3 a row at a pitch of 29 cm, so that the values one place off still
// make a row of possible values.
const std::vector<newtek_gen::Row> kRowsWithAPitchOf29 = {
    {25, 13, 0, 506.8}, {25, 16, 0, 794.4}, {29, 10, 13, 660}, {25, 19, 0, 1146}};

INSTANTIATE_TEST_SUITE_P(
    Files, NewTekOutOfStep,
    ::testing::Values(
        // Row 2 takes the pitch 25 of line 3 for its area; row 3 begins inside
        // line 3: pitch 19, sizes 0 and 1146, area 999.
        SpoiltCase{"line_2_lacks_its_area", "NewTek.Dat", kThreeRows, "", "25,16,0,794.40",
                   "25,16,0",
                   "鉄筋径 0 はJISの鉄筋径にありません：行が 3 行目の途中から始まっています（2 "
                   "行目から、値が 4 個でない行があります）",
                   3},
        // Row 3 begins with the 7 at the end of line 2: pitch 7, sizes 25 and
        // 19, and the area 0 of line 3.
        SpoiltCase{"line_2_has_a_value_more", "NewTek.Dat", kThreeRows, "", "794.40", "794.40,7",
                   "鉄筋量 0 mm2/m は 0 を超え 1000000 までの値ではありません：行が 2 "
                   "行目の途中から始まっています（2 行目から、値が 4 個でない行があります）",
                   3},
        // The 25 at the end of line 2 begins row 3: pitch 25, sizes 29 and 10,
        // area 13, all of them possible, so row 3 is read; row 4 begins
        // inside line 3 too: pitch 660, sizes 25 and 19, and the area 0 of
        // line 4. The rows are still out of step from line 2.
        SpoiltCase{"rows_out_of_step_read_before_the_refused_one", "NewTek.Dat",
                   kRowsWithAPitchOf29, "", "794.40", "794.40,25",
                   "鉄筋量 0 mm2/m は 0 を超え 1000000 までの値ではありません：行が 3 "
                   "行目の途中から始まっています（2 行目から、値が 4 個でない行があります）",
                   4},
        SpoiltCase{"no_end_row", "NewTek.Dat", kThreeRows, "", "999,0,0,0\r\n", "",
                   "表の終わりを示す 999 の行がありません", 0},
        SpoiltCase{"end_row_cut_short", "NewTek.Dat", kThreeRows, "", "999,0,0,0", "999,0",
                   "行が 4 個の値のうち 2 個でファイルの終わりになっています", 4},
        SpoiltCase{"empty", "NewTek.Dat", {}, "", "999,0,0,0\r\n", "", "ファイルが空です", 0}),
    [](const auto& info) { return std::string(info.param.what); });

// The largest area is still an arrangement.
TEST_F(TekkinFixture, AnAreaOfASteelPlateAMetreThickIsRead) {
    write("NewTek.Dat", table({{25, 13, 0, 506.8}, {25, 41, 41, 1000000}}));
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    EXPECT_EQ(d->NewTekKensuu(1), 2);
    EXPECT_EQ(row(2, 1).Menseki, 1000000);
}

// --- Selection ----------------------------------------------------------------------

// A small JIS group 1 in ascending area: D10 285.2, D13 506.8, D10+D13 792,
// D16 794.4, D13+D19 1652.8, D13+D22 2055.2, D29 2569.6.
void writeSmallTable(TekkinFixture& f) {
    f.write("NewTek.Dat",
            "25,10,0,285.2\r\n25,13,0,506.8\r\n25,10,13,792\r\n25,16,0,794.4\r\n"
            "25,13,19,1652.8\r\n25,13,22,2055.2\r\n25,29,0,2569.6\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*f.d, 0, f.prompt));
}

struct SelCase {
    double required;
    int16_t rule;                        // JidouHaikinRule
    int16_t expectedKei1, expectedKei2;  // 0, 0: nothing qualifies
};

class SelTekkin : public TekkinFixture, public ::testing::WithParamInterface<SelCase> {};

TEST_P(SelTekkin, TakesTheFirstCoveringRowWithinTheLimits) {
    writeSmallTable(*this);
    d->JidouHaikinRule = GetParam().rule;
    const int16_t i = Sel_Tekkin(*d, GetParam().required, 1);
    if (GetParam().expectedKei1 == 0) {
        EXPECT_EQ(i, 0);
        return;
    }
    ASSERT_GT(i, 0);
    EXPECT_EQ(row(i, 1).Kei1, GetParam().expectedKei1);
    EXPECT_EQ(row(i, 1).Kei2, GetParam().expectedKei2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelTekkin,
    ::testing::Values(
        // Limits D13..D25: D10 rows are passed over; 0 takes the first permitted row.
        SelCase{0, 2, 13, 0},
        // 506.8 rounds to 507; a required 506.6 also rounds to 507 and is covered.
        SelCase{506.6, 2, 13, 0},
        // 507.6 rounds to 508 > 507: the next permitted row (D10+D13 has D10) is D16.
        SelCase{507.6, 2, 16, 0},
        // D13 + D19 (steps 2 and 4) is acceptable under the pairing rule.
        SelCase{1000, 1, 13, 19},
        // D13 + D22 (steps 2 and 5) is passed over under the rule; D29 is beyond the
        // limit, so nothing qualifies.
        SelCase{1700, 1, 0, 0},
        // Without the rule D13 + D22 is taken.
        SelCase{1700, 2, 13, 22},
        // Beyond every row.
        SelCase{3000, 2, 0, 0}));

// The pairing rule counts steps in the series of the caisson. In TCVN the sizes
// 12 and 18 lie three steps apart (steps 1 and 4) and 12 and 16 two (1 and 3);
// counted in JIS steps (12 up to D13 step 2, 18 up to D19 step 4) 12 + 18 would
// pass. Rows at 25 cm: 12 + 16 (113.1 + 201) * 4 = 1256.4, 12 + 18
// (113.1 + 254) * 4 = 1468.4, 16 + 16 2 * 201 * 4 = 1608, 32 804 * 4 = 3216.
TEST_F(TekkinFixture, TcvnPairingRuleAndTheEndsOfTheSizeRange) {
    useSeries(1);
    write("NewTekTCVN.Dat",
          "25,10,0,314\r\n25,12,16,1256.4\r\n25,18,12,1468.4\r\n25,16,16,1608\r\n"
          "25,32,0,3216\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 1, prompt));
    d->TekkinKagen = 0;   // 10, the smallest TCVN size
    d->TekkinJougen = 9;  // 32, the largest
    struct Case {
        double required;
        int16_t rule;
        int16_t kei1, kei2;  // 0, 0: nothing qualifies
    };
    const Case cases[] = {
        {0, JidouHaikinRuleKbn::On, 10, 0},       // the smallest size is permitted
        {1300, JidouHaikinRuleKbn::On, 16, 16},   // 12 + 18 is three steps apart
        {1300, JidouHaikinRuleKbn::Off, 12, 18},  // without the rule it is taken
        {1200, JidouHaikinRuleKbn::On, 12, 16},   // two steps apart
        {3216, JidouHaikinRuleKbn::On, 32, 0},    // the largest size is permitted
        {3216.6, JidouHaikinRuleKbn::On, 0, 0},   // 3217 is beyond every row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.required) + " rule " + std::to_string(c.rule));
        d->JidouHaikinRule = c.rule;
        const int16_t i = Sel_Tekkin(*d, c.required, 1);
        if (c.kei1 == 0) {
            EXPECT_EQ(i, 0);
        } else {
            ASSERT_GT(i, 0);
            EXPECT_EQ(row(i, 1).Kei1, c.kei1);
            EXPECT_EQ(row(i, 1).Kei2, c.kei2);
        }
    }
    // One size below the largest: the 32 row is no longer permitted.
    d->TekkinJougen = 8;
    EXPECT_EQ(Sel_Tekkin(*d, 3000, 1), 0);
}

// Areas and the required area are compared rounded to 1 mm2 by the design's
// rounding method: a row of 506.5 under a need of 507 rounds to 506 (half to
// even, 506 even) and falls short, or to 507 (half up) and covers it.
TEST_F(TekkinFixture, AreasAreComparedRoundedByTheDesignsMethod) {
    write("NewTek.Dat", "25,13,0,506.5\r\n25,16,0,794.4\r\n999,0,0,0\r\n");
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    d->MarumeHouhou = 1;
    EXPECT_EQ(row(Sel_Tekkin(*d, 507, 1), 1).Kei1, 16);
    d->MarumeHouhou = 2;
    EXPECT_EQ(row(Sel_Tekkin(*d, 507, 1), 1).Kei1, 13);
}

TEST_F(TekkinFixture, EmptyGroupSelectsNothing) {
    writeSmallTable(*this);
    EXPECT_EQ(Sel_Tekkin(*d, 0, 2), 0);
    EXPECT_EQ(Sel_Tekkin(*d, 100, 3), 0);
}

TEST_F(TekkinFixture, ShippedTableCoversUpToTheLargestPairOfPermittedSize) {
    d->AppPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(Read_NewTek(*d, 0, prompt));
    // The fallback of an over-full section: two D25 at 25 cm, 2 * 506.7 * 4 = 4053.6.
    const double largest = Get_TekkinMenseki(*d, 25, 25, 1);
    EXPECT_NEAR(largest, 4053.6, 0.005);
    const int16_t i = Sel_Tekkin(*d, largest, 1);
    ASSERT_GT(i, 0);
    EXPECT_EQ(row(i, 1).Kei1, 25);
    EXPECT_EQ(row(i, 1).Kei2, 25);
    EXPECT_EQ(Sel_Tekkin(*d, largest + 1, 1), 0);
}

struct KeiCase {
    int16_t diameter, series, step;
};

class KeiIndex : public ::testing::TestWithParam<KeiCase> {};

TEST_P(KeiIndex, GivesTheStepOfTheSize) {
    EXPECT_EQ(Get_KeiIndex(GetParam().diameter, GetParam().series), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeiIndex,
                         ::testing::Values(KeiCase{6, 0, 0}, KeiCase{10, 0, 1}, KeiCase{13, 0, 2},
                                           KeiCase{19, 0, 4}, KeiCase{22, 0, 5}, KeiCase{38, 0, 10},
                                           KeiCase{41, 0, 11}, KeiCase{11, 0, 2}, KeiCase{10, 1, 0},
                                           KeiCase{12, 1, 1}, KeiCase{25, 1, 7}, KeiCase{28, 1, 8},
                                           KeiCase{32, 1, 9},
                                           // beyond the last bound: the last step
                                           KeiCase{51, 0, 11}, KeiCase{40, 1, 9}));

TEST(MsgTekkinOver, AsksYesOrNoAndReturnsTheAnswer) {
    for (PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
        ScriptedPrompt prompt;
        prompt.push(answer);
        EXPECT_EQ(Msg_TekkinOver(prompt, "許容側壁内側"), answer);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
        EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNo);
        EXPECT_EQ(prompt.asked[0].title, "警告！");
        EXPECT_EQ(prompt.asked[0].text,
                  "許容側壁内側で鉄筋量オーバー\r最大鉄筋径を配筋し計算を続行しますか？\r");
    }
}

}  // namespace
}  // namespace zuv::data
