#include "data/khyo_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/temp_dir.h"

namespace zuv::data {
namespace {

using test::TempDir;
using test::writeBytes;

const char* const kFailureText =
    "Khyo.newファイルの読み込み失敗\r"
    "インストールが正常に行われていない可能性があります\r"
    "プログラムを終了します";

// One group: type, lambda, kind and nine coefficients whose value tells where they came
// from: case c, group g, point j gives c + g / 10 + j / 1000.
std::string group(int type, double lambda, int kind, int c, int g) {
    std::string s =
        std::to_string(type) + "," + std::to_string(lambda) + "," + std::to_string(kind);
    for (int j = 1; j <= 9; ++j) s += "," + std::to_string(c + g / 10.0 + j / 1000.0);
    return s + "\r\n";
}

std::string cases(int count) {
    std::string s;
    for (int c = 1; c <= count; ++c)
        for (int g = 1; g <= 6; ++g) s += group(1 + c % 5, 0.25 * c, 1 + c % 2, c, g);
    return s;
}

struct KhyoFixture : ::testing::Test {
    TempDir dir;
    std::unique_ptr<DesignData> d = makeDesignData();
    ScriptedPrompt prompt;
    void SetUp() override { d->AppPath = dir.path(); }
    void write(const std::string& text) { writeBytes(dir / "Khyo.new", text); }
    void expectFailureBox() {
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
        EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::Ok);
        EXPECT_EQ(prompt.asked[0].title, "エラー");
        EXPECT_EQ(prompt.asked[0].text, kFailureText);
    }
};

TEST_F(KhyoFixture, ShippedTableHasEveryCaseOfTheRatioGrids) {
    d->AppPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    // Ratio grid of the moment calculation: 0.3, 0.4, 0.5, 0.75, 1.0 .. 5.0 by 0.25;
    // type 3 only up to 3.0. 21 * 4 + 13 = 97 plates, two loads each: 194 cases.
    std::vector<double> grid = {0.3, 0.4, 0.5, 0.75};
    for (int i = 4; i <= 20; ++i) grid.push_back(0.25 * i);
    int expected = 0;
    for (int type = 1; type <= 5; ++type)
        for (double lambda : grid) {
            if (type == 3 && lambda > 3.0 + 1e-9) continue;
            for (int kind = 1; kind <= 2; ++kind) {
                ++expected;
                int found = 0;
                for (int n = 1; n <= 199 && !found; ++n) {
                    const KhyoRec& c = d->KhyoTable(n);
                    if (c.No == type && std::abs(c.Lambda - lambda) < 1e-10 && c.Kind == kind)
                        found = n;
                }
                EXPECT_GT(found, 0) << type << " " << lambda << " " << kind;
            }
        }
    EXPECT_EQ(expected, 194);
    EXPECT_EQ(d->KhyoTable(194).No, 5);
    EXPECT_EQ(d->KhyoTable(195).No, 0);
}

TEST_F(KhyoFixture, ShippedSquarePlateMatchesPublishedCoefficients) {
    d->AppPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    // Square plate clamped on four edges, uniform load (Timoshenko & Woinowsky-Krieger,
    // table 35): edge middle -0.0513 q a^2 for any Poisson's ratio; centre 0.0176 q a^2
    // for nu = 0 in each direction, so (1 + nu) 0.0176 = 0.0211 with nu = 0.2.
    const KhyoRec* square = nullptr;
    for (int n = 1; n <= 199; ++n) {
        const KhyoRec& c = d->KhyoTable(n);
        if (c.No == 3 && std::abs(c.Lambda - 1.0) < 1e-10 && c.Kind == 1) square = &c;
    }
    ASSERT_NE(square, nullptr);
    EXPECT_NEAR(square->K(1), -0.0513, 0.0001);            // MX, line I, point 1 (edge)
    EXPECT_NEAR(square->K(3), 0.0211, 0.0001);             // MX, line I, point 3 (centre)
    EXPECT_NEAR(square->K(27 + 3), 0.0211, 0.0001);        // MY at the centre
    EXPECT_NEAR(square->K(27 + 18 + 3), -0.0513, 0.0001);  // MY, line III, middle of the edge
}

TEST_F(KhyoFixture, EmptyFileLoadsNothingAndSucceeds) {
    write("");
    d->KhyoTable(1).No = 4;  // the table is not cleared before loading
    EXPECT_TRUE(Read_Khyo(*d, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->KhyoTable(1).No, 4);
}

TEST_F(KhyoFixture, CasesFillSlotsInFileOrderAndLaterSlotsKeepTheirValues) {
    write(cases(2));
    d->KhyoTable(3).Lambda = 7.5;
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    for (int c = 1; c <= 2; ++c) {
        const KhyoRec& r = d->KhyoTable(c);
        EXPECT_EQ(r.No, 1 + c % 5);
        EXPECT_DOUBLE_EQ(r.Lambda, 0.25 * c);
        EXPECT_EQ(r.Kind, 1 + c % 2);
        for (int g = 1; g <= 6; ++g)
            for (int j = 1; j <= 9; ++j)
                EXPECT_NEAR(r.K(9 * (g - 1) + j), c + g / 10.0 + j / 1000.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(d->KhyoTable(3).Lambda, 7.5);
    EXPECT_EQ(d->KhyoTable(0).No, 0);
}

TEST_F(KhyoFixture, At199CasesLoadsAndThe200thCompletedCaseFails) {
    write(cases(199));
    EXPECT_TRUE(Read_Khyo(*d, prompt));
    EXPECT_EQ(d->KhyoTable(199).No, 1 + 199 % 5);
    EXPECT_TRUE(prompt.asked.empty());

    auto fresh = makeDesignData();
    fresh->AppPath = dir.path();
    write(cases(200));
    EXPECT_FALSE(Read_Khyo(*fresh, prompt));
    expectFailureBox();
    EXPECT_EQ(fresh->KhyoTable(1).No, 0);  // nothing of a failed load is kept
}

TEST_F(KhyoFixture, FileEndingAfterAWholeGroupKeepsThePartCase) {
    std::string text =
        cases(1) + group(4, 2.5, 1, 2, 1) + group(4, 2.5, 1, 2, 2) + group(4, 2.5, 1, 2, 3);
    write(text);
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    const KhyoRec& r = d->KhyoTable(2);
    EXPECT_EQ(r.No, 4);
    EXPECT_DOUBLE_EQ(r.Lambda, 2.5);
    EXPECT_EQ(r.Kind, 1);
    EXPECT_NEAR(r.K(27), 2 + 0.3 + 0.009, 1e-9);
    EXPECT_EQ(r.K(28), 0.0);
}

TEST_F(KhyoFixture, GroupSpreadOverTwoLinesIsOneGroup) {
    std::string text;
    for (int g = 1; g <= 6; ++g) {
        std::string line = group(5, 1.25, 2, 1, g);
        const size_t cut = line.find(',', line.find(',', line.find(',') + 1) + 1);
        line[cut] = '\n';
        line.insert(cut, "\r");
        text += line;
    }
    write(text);
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    EXPECT_EQ(d->KhyoTable(1).No, 5);
    EXPECT_NEAR(d->KhyoTable(1).K(54), 1.609, 1e-9);
    EXPECT_EQ(d->KhyoTable(2).No, 0);
}

struct BrokenFile {
    const char* what;
    std::string text;  // empty: no file at all
};

class KhyoBroken : public KhyoFixture, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(KhyoBroken, EndsWithTheFailureBoxAndKeepsTheTable) {
    if (!GetParam().text.empty()) write(GetParam().text);
    d->KhyoTable(1).No = 3;
    EXPECT_FALSE(Read_Khyo(*d, prompt));
    expectFailureBox();
    EXPECT_EQ(d->KhyoTable(1).No, 3);
    EXPECT_EQ(d->KhyoTable(1).K(1), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KhyoBroken,
    ::testing::Values(BrokenFile{"missing", ""},
                      BrokenFile{"not a number", "1,0.3,1,0.1,abc,0,0,0,0,0,0,0\r\n"},
                      BrokenFile{"ends inside a group", "1,0.3,1,0.1,0.2\r\n"},
                      BrokenFile{"type beyond an Integer", "40000,0.3,1,0,0,0,0,0,0,0,0,0\r\n"},
                      // Case 1 lost its sixth line: the first line of case 2 would
                      // complete it and every later case would sit one line off.
                      BrokenFile{"a line missing",
                                 [] {
                                     std::string t;
                                     for (int g = 1; g <= 5; ++g) t += group(3, 1.0, 1, 1, g);
                                     for (int g = 1; g <= 6; ++g) t += group(3, 1.0, 2, 2, g);
                                     return t;
                                 }()}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

}  // namespace
}  // namespace zuv::data
