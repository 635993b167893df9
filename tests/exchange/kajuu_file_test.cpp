// The design-load CSV: layout, round trip, signs of outward loads, version
// check and refusal of files that cannot be read whole.
#include "exchange/kajuu_file.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "exchange_support.h"
#include "platform/runtime_error.h"

namespace zuv::test {
namespace {

using data::DesignData;
using exchange::KajuuFileYomi;
using exchange::Read_KajuuFile;
using exchange::Write_KajuuFile;

const data::LoadResults& loads(const DesignData& d) { return d; }

// Every value the file carries, distinct and exact through its decimal text.
// Outward loads (wave pressure, earth pressure) are magnitudes; the rear
// wall's earth pressure also stands in group 4, where the side-wall summary
// of the design-load report puts it.
void fillLoads(DesignData& d, const std::vector<int>& positions) {
    int n = 1;
    auto next = [&] { return sample(7919 * n++ % 100003); };
    auto signedNext = [&] { return (n % 2 ? -1.0 : 1.0) * next(); };
    d.SokuhekiKajuu(1).Goukei.Shita = next();
    d.SokuhekiKajuu(2).Goukei.Shita = next();
    for (int s = 3; s <= 6; ++s) d.SekkeiKajuuTi(s) = next();
    for (int w = 0; w <= 3; ++w) {
        for (auto* c : {&d.SokuhekiKajuu(1).Group1(w), &d.SokuhekiKajuu(1).Group6(w),
                        &d.SokuhekiKajuu(2).Group1(w), &d.SokuhekiKajuu(2).Group6(w),
                        &d.SokuhekiKajuu(3).Group1(w)}) {
            c->Ue = signedNext();
            c->Shita = signedNext();
        }
    }
    for (int set = 1; set <= 2; ++set)
        for (int w = 0; w <= 2; ++w)
            for (auto* c : {&d.SokuhekiKajuu(set).Group2(w), &d.SokuhekiKajuu(set).Group3(w)}) {
                c->Ue = next();
                c->Shita = next();
            }
    for (int s : {30, 31, 32, 33, 38, 39}) d.SekkeiKajuuTi(s) = next();
    d.SokuhekiKajuu(1).Group4(2).Ue = d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSoto);
    d.SokuhekiKajuu(1).Group4(2).Shita = d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSoto + 1);
    d.SokuhekiKajuu(2).Group4(2).Ue = d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSotoSiyou);
    d.SokuhekiKajuu(2).Group4(2).Shita =
        d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSotoSiyou + 1);
    d.SokuhekiKajuu(3).Group4(2).Ue = d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSotoJishin);
    d.SokuhekiKajuu(3).Group4(2).Shita =
        d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSotoJishin + 1);
    d.JishinKajuuAri = 1;
    for (auto* recs : {&d.TeibanKajuu, &d.TeibanKajuuTei})
        for (int r = 21; r <= 36; ++r)
            for (int i : positions) {
                auto& seg = (*recs)(r).Ten(i);
                seg.Chi(0) = signedNext();
                seg.Chi(1) = signedNext();
                seg.Mei = "状態" + std::to_string(n);
            }
    for (int e = 1; e <= 4; ++e) d.NukedashiKajuu(e).Td = next();
}

TEST(KajuuFile, RoundTripGivesTheLoadsBack) {
    // Two rooms each way and footings on both sides: positions 0 to 3.
    TempDir t;
    auto d1 = caisson(2, 2, 1.5, 1.5);
    fillLoads(*d1, {0, 1, 2, 3});
    Write_KajuuFile(*d1, t / "Pattern.csv");

    auto d2 = caisson(2, 2, 1.5, 1.5);
    ScriptedPrompt prompt;
    EXPECT_EQ(Read_KajuuFile(*d2, t / "Pattern.csv", KajuuFileYomi::Yomikomi, prompt), 0);
    EXPECT_TRUE(loads(*d2) == loads(*d1));
    EXPECT_EQ(d2->JishinKajuuAri, 1);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(KajuuFile, FileIsCodePage932WithCrLfAndQuotedTexts) {
    TempDir t;
    auto d = caisson(1, 1);
    d->SokuhekiKajuu(1).Goukei.Shita = 2.5;
    Write_KajuuFile(*d, t / "Pattern.csv");
    const std::string bytes = fileBytes(t / "Pattern.csv");
    const std::string empties11 = ",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"";
    const std::string expected = toCp932(
        "\"荷重ファイルの仕様\",\"Ver\",10" + empties11 + ",\"//\"\r\n\"\",\"終局\",\"使用\"" +
        empties11 + ",\"//\"\r\n\"浮遊時－側壁\",2.5,0" + empties11 + ",\"//\"\r\n");
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
    // The notes close the file as plain lines.
    const std::string last = toCp932("※6 空白部分を編集しないこと\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - last.size()), last);
}

// The slab rows of the standard direction for a room and footing layout:
// every present position gives 上向き1 and 上向き2 in the first pass, then
// 下向き1 and 下向き2 in the second.
struct LayoutCase {
    int rooms;
    double sea, land;
    std::vector<std::string> positions;  // labels of the present positions, in order
};

class KajuuFileLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(KajuuFileLayout, SlabRowsFollowTheRoomsAndFootings) {
    const auto& c = GetParam();
    TempDir t;
    auto d = caisson(c.rooms, 1, c.sea, c.land);
    Write_KajuuFile(*d, t / "p.csv");
    const auto recs = fileRecords(t / "p.csv");
    // Records 1 to 17, then the column head of the slab section.
    ASSERT_EQ(recs[17][0], "完成後－底版&ﾌｰﾁﾝｸﾞ－標準方向");
    std::vector<std::array<std::string, 2>> expected;
    for (const char* pass : {"上向き", "下向き"})
        for (const auto& p : c.positions)
            for (const char* k : {"1", "2"}) expected.push_back({p, std::string(pass) + k});
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& r = recs[18 + i];
        EXPECT_EQ(r[0], expected[i][0]) << "row " << i;
        EXPECT_EQ(r[1], expected[i][1]) << "row " << i;
        EXPECT_EQ(r.size(), 15u);
        EXPECT_EQ(r[14], "//");
    }
    // The head-direction block follows at once with its own column head.
    EXPECT_EQ(recs[18 + expected.size()][0], "完成後－底版&ﾌｰﾁﾝｸﾞ－標準方向");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KajuuFileLayout,
    ::testing::Values(LayoutCase{2, 0, 0, {"Ａ室", "Ｂ室"}},
                      LayoutCase{1, 0.0001, 0.0001, {"海側フーチング", "Ａ室", "陸側フーチング"}},
                      LayoutCase{1, 0.00009, 0.00009, {"Ａ室"}},
                      LayoutCase{3, 0, 2.0, {"Ａ室", "Ｂ室", "Ｃ室", "陸側フーチング"}},
                      LayoutCase{8,
                                 1.0,
                                 1.0,
                                 {"海側フーチング", "Ａ室", "Ｂ室", "Ｃ室", "Ｄ室", "Ｅ室", "Ｆ室",
                                  "Ｇ室", "Ｈ室", "陸側フーチング"}}));

TEST(KajuuFile, HeadDirectionBlockUsesItsOwnRoomsAndFooting) {
    // Three rooms along the face line, a seaward footing only in that direction.
    TempDir t;
    auto d = caisson(1, 3);
    d->FootingData(1).Haba(0) = 0.5;
    d->TeibanKajuuTei(22).Ten(2).Chi(1) = 4.25;
    Write_KajuuFile(*d, t / "p.csv");
    const auto recs = fileRecords(t / "p.csv");
    // Standard block: head + 4 rows (one room); then the head block.
    const std::size_t head = 18 + 4;
    ASSERT_EQ(recs[head][0], "完成後－底版&ﾌｰﾁﾝｸﾞ－標準方向");
    const std::vector<std::string> labels = {"海側フーチング", "１室", "２室", "３室"};
    for (std::size_t k = 0; k < labels.size(); ++k) EXPECT_EQ(recs[head + 1 + 2 * k][0], labels[k]);
    // Room ２ (segment 2), 上向き2 (record 22 ultimate): landward value in field 4.
    const auto& row = recs[head + 1 + 2 * 2 + 1];
    EXPECT_EQ(row[1], "上向き2");
    EXPECT_EQ(row[3], "4.25");
}

TEST(KajuuFile, OutwardLoadsAreWrittenNegatedAndReadAsMagnitudes) {
    TempDir t;
    auto d = caisson(1, 1);
    d->SokuhekiKajuu(1).Group2(1).Ue = 12.5;    // front wall, ultimate, first wave state
    d->SokuhekiKajuu(2).Group3(2).Shita = 3.0;  // rear wall, serviceability, second state
    d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSoto + 1) =
        8.0;  // rear wall earth pressure, ultimate, bottom
    Write_KajuuFile(*d, t / "p.csv");
    const auto recs = fileRecords(t / "p.csv");
    // Records 11 to 16: wall 0 wave 1, wave 2, wall 1 wave 1, ...; record 17 earth.
    EXPECT_EQ(recs[12][0], "法平(海側)");
    EXPECT_EQ(recs[12][1], "外(波圧１)");
    EXPECT_EQ(recs[12][2], "-12.5");
    EXPECT_EQ(recs[15][1], "外(波圧２)");
    EXPECT_EQ(recs[15][7], "-3");
    EXPECT_EQ(recs[16][1], "外(土圧)");
    EXPECT_EQ(recs[16][3], "-8");

    // Whatever sign the engineer types, the load acts outward with its magnitude.
    for (const char* typed : {"-12.5", "12.5"}) {
        auto lines = readTextLines(t / "p.csv");
        auto f = exchange::splitRecordLine(lines[12]);
        std::string edited = "\"" + f[0] + "\",\"" + f[1] + "\"," + typed;
        for (std::size_t i = 3; i < f.size(); ++i) edited += ",\"" + f[i] + "\"";
        lines[12] = edited;
        // The earth pressure edited to -8 (outward, as the notes ask) and to 8.
        lines[16] = std::string("\"法平(陸側)\",\"外(土圧)\",0,") + (typed[0] == '-' ? "-8" : "8") +
                    ",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"//\"";
        writeCp932Lines(t / "edited.csv", lines);
        auto r = caisson(1, 1);
        ScriptedPrompt prompt;
        Read_KajuuFile(*r, t / "edited.csv", KajuuFileYomi::Yomikomi, prompt);
        EXPECT_DOUBLE_EQ(r->SokuhekiKajuu(1).Group2(1).Ue, 12.5) << typed;
        EXPECT_DOUBLE_EQ(r->SokuhekiKajuu(2).Group3(2).Shita, 3.0) << typed;
        EXPECT_DOUBLE_EQ(r->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSoto + 1), 8.0) << typed;
        // The moment calculation reads the rear wall's earth pressure from group 4.
        EXPECT_DOUBLE_EQ(r->SokuhekiKajuu(1).Group4(2).Shita, 8.0) << typed;
        EXPECT_DOUBLE_EQ(r->SokuhekiKajuu(1).Group4(2).Ue, 0.0) << typed;
    }
}

TEST(KajuuFile, EarthquakeEarthPressureMakesTheEarthquakeStateCount) {
    // An earthquake earth pressure entered where the calculation found none:
    // the rear wall's group 4 of the earthquake set carries it and the
    // earthquake state is computed, as when the summary had found it.
    TempDir t;
    auto d = caisson(1, 1);
    Write_KajuuFile(*d, t / "p.csv");
    auto lines = readTextLines(t / "p.csv");
    lines[16] = "\"法平(陸側)\",\"外(土圧)\",0,0,0,0,-2,-6,\"\",\"\",\"\",\"\",\"\",\"\",\"//\"";
    writeCp932Lines(t / "p.csv", lines);
    ScriptedPrompt prompt;
    Read_KajuuFile(*d, t / "p.csv", KajuuFileYomi::Yomikomi, prompt);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group4(2).Ue, 2.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group4(2).Shita, 6.0);
    EXPECT_EQ(d->JishinKajuuAri, 1);
}

// The engineer lowers or clears the rear wall's seismic earth pressure where
// the calculation had found one (34.13 kN/m2 at the bottom, the earthquake
// state counted). The file is written by the system's writer from a copy of
// the loads with the engineer's edit; what the file holds is what acts on the
// wall in the earthquake state, and a file without any seismic load leaves
// the earthquake state uncounted, as the side-wall summary leaves a caisson
// without one. The expected loads are the values of the edit itself.
TEST(KajuuFile, ClearedSeismicEarthPressureLeavesTheEarthquakeSet) {
    struct Case {
        const char* what;
        double earthTop, earthBottom;  // the edited slots 38 and 39 (magnitudes)
        double frontTop, frontBottom;  // the front wall's seismic inner load
        int counted;                   // JishinKajuuAri after the import
    };
    const Case cases[] = {
        {"earth pressure cleared, no other seismic load", 0, 0, 0, 0, 0},
        {"earth pressure lowered", 0, 20, 0, 0, 1},
        {"earth pressure cleared, front wall loaded", 0, 0, 4.5, 9, 1},
    };
    using data::SekkeiKajuuTiIchi::DoatsuSotoJishin;
    for (const Case& c : cases) {
        // The loads as the calculation left them.
        auto calculated = [] {
            auto d = caisson(1, 1);
            d->SekkeiKajuuTi(DoatsuSotoJishin + 1) = 34.13;
            d->SokuhekiKajuu(3).Group4(2) = {0.0, 34.13, ""};
            d->JishinKajuuAri = 1;
            return d;
        };
        auto edited = calculated();
        edited->SekkeiKajuuTi(DoatsuSotoJishin) = c.earthTop;
        edited->SekkeiKajuuTi(DoatsuSotoJishin + 1) = c.earthBottom;
        edited->SokuhekiKajuu(3).Group1(1) = {c.frontTop, c.frontBottom, ""};
        TempDir t;
        Write_KajuuFile(*edited, t / "p.csv");

        auto d = calculated();
        ScriptedPrompt prompt;
        Read_KajuuFile(*d, t / "p.csv", KajuuFileYomi::Yomikomi, prompt);
        EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group4(2).Ue, c.earthTop) << c.what;
        EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group4(2).Shita, c.earthBottom) << c.what;
        EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group1(1).Shita, c.frontBottom) << c.what;
        EXPECT_EQ(d->JishinKajuuAri, c.counted) << c.what;
    }
}

// A seismic inner load (dynamic water pressure, the last pair of an inner
// record) entered where the calculation found none makes the earthquake state
// count as the side-wall summary counts it: on the head-side wall, the front
// wall or the rear wall. The summary takes no seismic load of the trunk-side
// wall, and an earthquake set without loads leaves the state uncounted.
TEST(KajuuFile, SeismicInnerLoadOfAWallMakesTheEarthquakeStateCount) {
    struct Case {
        int wall;  // SokuhekiKbn: the inner records 7 to 10 of the file are walls 0 to 3
        const char* top;
        const char* bottom;
        int counted;
    };
    const Case cases[] = {
        {0, "4.5", "9", 1}, {1, "4.5", "9", 1}, {2, "4.5", "9", 1},
        {3, "4.5", "9", 0}, {1, "0", "0", 0},
    };
    for (const Case& c : cases) {
        TempDir t;
        auto d = caisson(1, 1);
        Write_KajuuFile(*d, t / "p.csv");
        auto lines = readTextLines(t / "p.csv");
        const std::size_t at = 6 + static_cast<std::size_t>(c.wall);
        auto f = exchange::splitRecordLine(lines[at]);
        ASSERT_EQ(f[1], "内");
        f[10] = c.top;     // 地震動水圧上
        f[11] = c.bottom;  // 地震動水圧下
        std::string edited = "\"" + f[0] + "\",\"" + f[1] + "\"";
        for (std::size_t i = 2; i < 12; ++i) edited += "," + f[i];
        for (std::size_t i = 12; i < f.size(); ++i) edited += ",\"" + f[i] + "\"";
        lines[at] = edited;
        writeCp932Lines(t / "p.csv", lines);
        ScriptedPrompt prompt;
        Read_KajuuFile(*d, t / "p.csv", KajuuFileYomi::Yomikomi, prompt);
        EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group1(c.wall).Ue, std::stod(c.top)) << c.wall;
        EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group1(c.wall).Shita, std::stod(c.bottom)) << c.wall;
        EXPECT_EQ(d->JishinKajuuAri, c.counted) << "wall " << c.wall << " " << c.top;
    }
}

TEST(KajuuFile, HandMadeFileReadsIntoItsFields) {
    // tests/fixtures/exchange/kajuu_one_room.csv: one room each way, no
    // footings, values typed by hand as an engineer would edit them.
    auto d = caisson(1, 1);
    ScriptedPrompt prompt;
    const auto path = std::filesystem::path(ZUV_FIXTURE_DIR) / "exchange" / "kajuu_one_room.csv";
    ASSERT_EQ(Read_KajuuFile(*d, path, KajuuFileYomi::Kakunin, prompt), 0);
    ASSERT_EQ(Read_KajuuFile(*d, path, KajuuFileYomi::Yomikomi, prompt), 0);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Goukei.Shita, 41.2);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(2).Goukei.Shita, 30.5);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban), 11.0);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::SuetsukeKakuhekiSiyou), 7.75);
    // 法平(海側) 内: ultimate Ue, Shita; 地震動水圧 Shita.
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(1).Ue, 15.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(1).Shita, 52.5);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group1(1).Shita, 60.1);
    // 法直(堤頭) 外(波圧２) serviceability bottom, typed as -20.
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(2).Group3(0).Shita, 20.0);
    // Earth pressure, ultimate top and bottom.
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSoto), 5.0);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuSoto + 1), 25.0);
    // Ａ室 上向き1: ultimate seaward and landward and its state; earthquake landward.
    EXPECT_DOUBLE_EQ(d->TeibanKajuu(21).Ten(1).Chi(0), 120.5);
    EXPECT_DOUBLE_EQ(d->TeibanKajuu(21).Ten(1).Chi(1), 98.25);
    EXPECT_EQ(d->TeibanKajuu(21).Ten(1).Mei, "波の山");
    EXPECT_DOUBLE_EQ(d->TeibanKajuu(29).Ten(1).Chi(1), 77.0);
    // Ａ室 下向き2 compression seaward (record 36), head direction １室 下向き1 earthquake (31).
    EXPECT_DOUBLE_EQ(d->TeibanKajuu(36).Ten(1).Chi(0), -45.0);
    EXPECT_DOUBLE_EQ(d->TeibanKajuuTei(31).Ten(1).Chi(1), -33.5);
    // Pull-out forces.
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Td, 150.0);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(4).Td, 95.5);
}

TEST(KajuuFile, VersionCheckOfAChosenFile) {
    TempDir t;
    struct Case {
        std::string first;
        int result;
        bool told;
    };
    const std::string rest = ",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"//\"";
    const std::vector<Case> cases = {
        {"\"荷重ファイルの仕様\",\"Ver\",10" + rest, 0, false},
        {"\"荷重ファイルの仕様\",\"Ver\",9" + rest, 0, false},
        {"\"荷重ファイルの仕様\",\"Ver\",8" + rest, 1, true},
        {"\"モーメントインポートファイル側壁\",\"Ver\",2" + rest, 1, true},
    };
    for (const auto& c : cases) {
        writeCp932Lines(t / "k.csv", {c.first});
        auto d = caisson(1, 1);
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        EXPECT_EQ(Read_KajuuFile(*d, t / "k.csv", KajuuFileYomi::Kakunin, prompt), c.result)
            << c.first;
        ASSERT_EQ(prompt.asked.size(), c.told ? 1u : 0u) << c.first;
        EXPECT_TRUE(*d == *before);
        if (c.result == 1 && c.first.find("Ver\",8") != std::string::npos) {
            EXPECT_EQ(
                prompt.asked[0].text,
                "以前のシステムで作成した荷重ファイルは読み込めません！再計算をしてください！");
        }
    }
    // A missing file is refused too.
    auto d = caisson(1, 1);
    ScriptedPrompt prompt;
    EXPECT_EQ(Read_KajuuFile(*d, t / "none.csv", KajuuFileYomi::Kakunin, prompt), 1);
    EXPECT_EQ(prompt.asked.size(), 1u);
}

// The lines of the design-load file of a caisson of two rooms across and
// one along with loads in every state, as the writer writes them into `file`.
std::vector<std::string> writtenLoadLines(const std::filesystem::path& file) {
    auto src = caisson(2, 1, 1.0, 0);
    fillLoads(*src, {0, 1, 2});
    Write_KajuuFile(*src, file);
    return readTextLines(file);
}

// `lines` written into `file` and read as a design-load file are refused
// naming the file and `expect`, and the loads in use stay as they were.
void expectLoadFileRefused(const std::filesystem::path& file, const std::vector<std::string>& lines,
                           const std::string& expect, const std::string& what) {
    writeCp932Lines(file, lines);
    auto d = caisson(2, 1, 1.0, 0);
    d->SokuhekiKajuu(1).Group1(0).Ue = 99.0;
    const auto before = copyOf(*d);
    ScriptedPrompt prompt;
    expectFileError([&] { Read_KajuuFile(*d, file, KajuuFileYomi::Yomikomi, prompt); },
                    file.filename().string(), expect, what);
    EXPECT_TRUE(*d == *before) << what;
}

// A damaged file stops the import with a message naming the file and the
// line, and leaves the loads of the data in use as they were.
TEST(KajuuFile, DamagedFilesChangeNothing) {
    TempDir t;
    const auto good = writtenLoadLines(t / "good.csv");

    struct Damage {
        const char* what;
        std::function<std::vector<std::string>(std::vector<std::string>)> edit;
        std::string lineText;  // "<n> 行目" expected in the message
    };
    const std::vector<Damage> damages = {
        {"ends early",
         [](auto l) {
             l.resize(25);
             return l;
         },
         "25 行目"},
        {"text for a number",
         [](auto l) {
             l[6] = "\"法直(堤頭)\",\"内\",abc,1,1,1,1,1,1,1,1,1,\"\",\"\",\"//\"";
             return l;
         },
         "7 行目"},
        // 1e400 is beyond the largest Double (about 1.8e308).
        {"a number too large for a Double",
         [](auto l) {
             l[6] = "\"法直(堤頭)\",\"内\",1e400,1,1,1,1,1,1,1,1,1,\"\",\"\",\"//\"";
             return l;
         },
         "7 行目"},
        // Within a Double but beyond what a stored load holds.
        {"a load beyond a stored value",
         [](auto l) {
             l[6] = "\"法直(堤頭)\",\"内\",1,1,1,1,1E+301,1,1,1,1,1,\"\",\"\",\"//\"";
             return l;
         },
         "7 行目"},
        {"a field missing",
         [](auto l) {
             l[2] = "\"浮遊時－側壁\",1,2,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"//\"";
             return l;
         },
         "3 行目"},
        {"a footing row where a room row stands (other rooms)",
         [](auto l) {
             l[18] = l[22];
             return l;
         },
         "19 行目"},
        {"an old version",
         [](auto l) {
             l[0] =
                 "\"荷重ファイルの仕様\",\"Ver\",8,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                 "\"\",\"\",\"//\"";
             return l;
         },
         "1 行目"},
    };
    for (const auto& dmg : damages) {
        writeCp932Lines(t / "bad.csv", dmg.edit(good));
        auto d = caisson(2, 1, 1.0, 0);
        d->SokuhekiKajuu(1).Group1(0).Ue = 99.0;
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        expectFileError([&] { Read_KajuuFile(*d, t / "bad.csv", KajuuFileYomi::Yomikomi, prompt); },
                        "bad.csv", dmg.lineText, dmg.what);
        EXPECT_TRUE(*d == *before) << dmg.what;
    }
}

// A field in quotes that goes on after its closing quote ("状態5"x, or a
// load "12.5"3) was read up to the quote and the rest dropped, so the loads
// or names in use changed without a word; such a file is refused naming the
// file and the line and changes nothing. What a spreadsheet writes is read:
// blanks after the closing quote, a load in quotes, a comma inside quotes.
// A quote doubled inside quotes stands for one quote ("状""態" is 状"態);
// a state's name holding a quote, so written or unquoted (状"態), is
// refused: the run writes the names with the slab moments in double quotes,
// which cannot hold one, and stopped there at every calculation.
TEST(KajuuFile, AQuotedFieldThatGoesOnAfterItsQuoteOrAStateNameHoldingAQuoteIsRefused) {
    TempDir t;
    const auto good = writtenLoadLines(t / "good.csv");
    // The first slab row: its fields 2 and 3 the seaward and landward loads
    // of its first state, field 4 that state's name.
    std::size_t at = 0;
    while (at < good.size()) {
        const auto f = exchange::splitRecordLine(good[at]);
        if (f.size() > 4 && f[4].rfind("状態", 0) == 0) break;
        ++at;
    }
    ASSERT_LT(at, good.size());
    const auto fields = exchange::splitRecordLine(good[at]);
    // Field 2 is a load, field 4 a name; `means` is what the field holds
    // when it is read: the load as plain text, or the name.
    struct Case {
        std::size_t field;
        std::string text;  // written in place of the field
        bool refused;
        std::string means;  // or the cause of the refusal
    } cases[] = {
        {4, "\"状態5\"x", true, "文字列 \"状態5\" の閉じる引用符の後に x が"},
        {4, "\"状態5\" x ", true, "文字列 \"状態5\" の閉じる引用符の後に x が"},
        {2, "\"12.5\"3", true, "文字列 \"12.5\" の閉じる引用符の後に 3 が"},
        // One field 12.5"3, which is no number.
        {2, "\"12.5\"\"3\"", true, "\"12.5\"3\" は数値ではありません"},
        {4, "\"状態5\"  ", false, "状態5"},
        // Field 4 stands under the head 終局状態 (the ultimate state's name).
        {4, "\"状\"\"態\"", true, "終局状態 \"状\"態\" は二重引用符を含むため読み込めません"},
        {4, "状\"態", true, "終局状態 \"状\"態\" は二重引用符を含むため読み込めません"},
        {4, "\"\"\"状態5\"", true, "終局状態 \"\"状態5\" は二重引用符を含むため"},
        {4, "\"a,b\"", false, "a,b"},
        {2, "\"12.5\"", false, "12.5"},
        {2, " \"12.5\" ", false, "12.5"},
    };
    auto lineWith = [&](std::size_t field, const std::string& text) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i)
            line += (i ? "," : "") + (i == field ? text : "\"" + fields[i] + "\"");
        return line;
    };
    for (const Case& c : cases) {
        auto lines = good;
        lines[at] = lineWith(c.field, c.text);
        SCOPED_TRACE(lines[at]);
        writeCp932Lines(t / "bad.csv", lines);
        auto d = caisson(2, 1, 1.0, 0);
        d->SokuhekiKajuu(1).Group1(0).Ue = 99.0;
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        if (c.refused) {
            expectFileError(
                [&] { Read_KajuuFile(*d, t / "bad.csv", KajuuFileYomi::Yomikomi, prompt); },
                "bad.csv", std::to_string(at + 1) + " 行目: " + c.means, c.text);
            EXPECT_TRUE(*d == *before);
            continue;
        }
        ASSERT_EQ(Read_KajuuFile(*d, t / "bad.csv", KajuuFileYomi::Yomikomi, prompt), 0);
        // The same file with the load written plainly, or with the name put
        // in place of the state's name in the loads read from the good file.
        auto expected = caisson(2, 1, 1.0, 0);
        if (c.field == 2) {
            lines[at] = lineWith(2, c.means);
            writeCp932Lines(t / "plain.csv", lines);
            ASSERT_EQ(Read_KajuuFile(*expected, t / "plain.csv", KajuuFileYomi::Yomikomi, prompt),
                      0);
        } else {
            ASSERT_EQ(Read_KajuuFile(*expected, t / "good.csv", KajuuFileYomi::Yomikomi, prompt),
                      0);
            int named = 0;
            for (auto* recs : {&expected->TeibanKajuu, &expected->TeibanKajuuTei})
                for (int r = 21; r <= 36; ++r)
                    for (int i = 0; i <= 2; ++i)
                        if ((*recs)(r).Ten(i).Mei == fields[4]) {
                            (*recs)(r).Ten(i).Mei = c.means;
                            ++named;
                        }
            ASSERT_EQ(named, 1);
        }
        EXPECT_TRUE(*d == *expected);
    }
}

// The 0-based index of the first of `lines` whose first field is `a` and
// whose second is `b` (any second field when `b` is empty).
std::size_t lineStarting(const std::vector<std::string>& lines, const std::string& a,
                         const std::string& b) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto f = exchange::splitRecordLine(lines[i]);
        if (f[0] == a && (b.empty() || (f.size() > 1 && f[1] == b))) return i;
    }
    ADD_FAILURE() << a << " " << b << " not written";
    return 0;
}

// The rows are read by their place in the file. Two rows swapped in a
// spreadsheet (a row dragged above its neighbour) would give each wall,
// wave or member the loads written for the other; such a file is refused at
// the first row that stands out of its place, naming the file and the line,
// and the loads in use stay as they were.
TEST(KajuuFile, ARowOutOfItsPlaceIsRefused) {
    TempDir t;
    const auto good = writtenLoadLines(t / "good.csv");
    const auto lineOf = [&](const std::string& a, const std::string& b) {
        return lineStarting(good, a, b);
    };
    struct Swap {
        std::string a1, b1, a2, b2;  // the two rows swapped, the first written first
    };
    const std::vector<Swap> swaps = {
        {"浮遊時－底版", "", "据付時－隔壁", ""},
        {"法平(陸側)", "内", "法直(堤幹)", "内"},
        {"法平(海側)", "外(波圧１)", "法平(海側)", "外(波圧２)"},
        {"法平(陸側)", "外(波圧２)", "法平(陸側)", "外(土圧)"},
        {"法直隔壁", "", "法平隔壁", ""},
    };
    for (const auto& sw : swaps) {
        const std::size_t i = lineOf(sw.a1, sw.b1), j = lineOf(sw.a2, sw.b2);
        ASSERT_EQ(j, i + 1);
        auto lines = good;
        std::swap(lines[i], lines[j]);
        // The message names the first row out of its place (1-based line i + 1).
        expectLoadFileRefused(t / "moved.csv", lines, std::to_string(i + 1) + " 行目",
                              sw.a1 + " " + sw.b1);
    }
}

// A blank line, or an empty row of a spreadsheet (commas alone), inside the
// design-load file was taken for the line it pushed down: in place of a
// column head the head was read as a row, and the file was refused a line
// later as one of other rooms and footings, or for a row out of its place;
// in place of a row as a row of one field. It is refused naming its own
// line as a blank line, and the loads in use stay.
TEST(KajuuFile, ABlankLineIsRefusedNamingItsLine) {
    TempDir t;
    const auto good = writtenLoadLines(t / "good.csv");
    const auto lineOf = [&](const std::string& a, const std::string& b) {
        return lineStarting(good, a, b);
    };
    struct Case {
        const char* what;
        std::size_t index;  // of the line the blank line goes before
        std::string text;
    };
    const std::vector<Case> cases = {
        {"before the column head of the single values", lineOf("", "終局"), ""},
        {"before the column head of the side walls", lineOf("完成後－側壁", "荷重向き"), ""},
        {"before the column head of the slab", lineOf("完成後－底版&ﾌｰﾁﾝｸﾞ－標準方向", "荷重向き"),
         " "},
        {"before the pull-out head", lineOf("隔壁の抜出力(kN/m)", "側壁と隔壁"), ""},
        {"an empty row of a spreadsheet before a row", lineOf("法平(海側)", "内"),
         ",,,,,,,,,,,,,,"},
    };
    for (const Case& c : cases) {
        auto lines = good;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(c.index), c.text);
        expectLoadFileRefused(t / "bad.csv", lines,
                              std::to_string(c.index + 1) + " 行目: 空行があります", c.what);
    }
}

// An empty load file was said to end "at line 0"; it is said to be empty.
// A file cut short still names its last line.
TEST(KajuuFile, AnEmptyFileIsToldAsEmpty) {
    TempDir t;
    auto src = caisson(2, 1, 1.0, 0);
    Write_KajuuFile(*src, t / "good.csv");
    const auto good = readTextLines(t / "good.csv");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "荷重ファイル " + (t / "bad.csv").string() + " は空です"},
        {"the first two lines",
         {good[0], good[1]},
         "荷重ファイル " + (t / "bad.csv").string() +
             " は 2 行目で終わっていて、データが足りません"},
    };
    for (const Case& c : cases) {
        writeCp932Lines(t / "bad.csv", c.lines);
        auto d = caisson(2, 1, 1.0, 0);
        ScriptedPrompt prompt;
        try {
            Read_KajuuFile(*d, t / "bad.csv", KajuuFileYomi::Yomikomi, prompt);
            ADD_FAILURE() << c.what << ": read";
        } catch (const RuntimeError& e) { EXPECT_EQ(std::string(e.what()), c.message) << c.what; }
    }
}

// A number beyond the largest Double (about 1.8e308) is the overflow, as in
// every other file the system reads, at the file and the line that hold it.
TEST(KajuuFile, NumberTooLargeForADoubleIsTheOverflowAtItsLine) {
    TempDir t;
    std::vector<std::string> lines = writtenLoadLines(t / "good.csv");
    lines[6] = "\"法直(堤頭)\",\"内\",1e400,1,1,1,1,1,1,1,1,1,\"\",\"\",\"//\"";
    writeCp932Lines(t / "big.csv", lines);
    auto d = caisson(2, 1, 1.0, 0);
    ScriptedPrompt prompt;
    try {
        Read_KajuuFile(*d, t / "big.csv", KajuuFileYomi::Yomikomi, prompt);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Overflow);
        const std::string m = e.what();
        EXPECT_NE(m.find("big.csv"), std::string::npos) << m;
        EXPECT_NE(m.find("7 行目"), std::string::npos) << m;
    }
}

// A field the writer leaves empty is read by nothing (the file's note ※6
// asks that it stay blank). A load typed there, as under the head
// 使用圧縮上 of a wave-pressure row, which has no compression-check wave
// pressure, or after the two values of a single-value row, was dropped
// without a word while the run went on with the computed load. Such a file
// is refused naming the file, the line and the field, and the loads in use
// stay as they were.
TEST(KajuuFile, TextInAFieldNotReadIsRefused) {
    TempDir t;
    const auto good = writtenLoadLines(t / "good.csv");
    const auto lineOf = [&](const std::string& a, const std::string& b) {
        return lineStarting(good, a, b);
    };
    // The line with field `field` (0-based) set to `value`.
    const auto withField = [&](std::size_t line, std::size_t field, const std::string& value) {
        auto f = exchange::splitRecordLine(good[line]);
        EXPECT_EQ(f.at(field), "") << "line " << line + 1 << " field " << field + 1;
        f.at(field) = value;
        std::string text;
        for (std::size_t i = 0; i < f.size(); ++i) text += (i ? "," : "") + f[i];
        auto lines = good;
        lines[line] = text;
        return lines;
    };
    struct Case {
        const char* what;
        std::size_t line;  // 0-based
        std::size_t field;
    };
    const std::vector<Case> cases = {
        {"a third value of the floating side walls", lineOf("浮遊時－側壁", ""), 3},
        {"a third value of the installed partition", lineOf("据付時－隔壁", ""), 3},
        {"an inner load after the earthquake pair", lineOf("法平(海側)", "内"), 12},
        {"a wave pressure under 終局内部土圧上", lineOf("法直(堤頭)", "外(波圧１)"), 4},
        {"a wave pressure under 使用圧縮上", lineOf("法平(海側)", "外(波圧２)"), 8},
        {"a wave pressure under 地震動水圧下", lineOf("法平(陸側)", "外(波圧１)"), 11},
        {"an earth pressure after the earthquake pair", lineOf("法平(陸側)", "外(土圧)"), 8},
        {"a third pull-out force", lineOf("法平隔壁", ""), 13},
    };
    for (const Case& c : cases) {
        expectLoadFileRefused(
            t / "bad.csv", withField(c.line, c.field, "-12.5"),
            std::to_string(c.line + 1) + " 行目: " + std::to_string(c.field + 1) + " 番目の項目",
            c.what);
    }
}

TEST(KajuuFile, FileOfOtherRoomsIsRefused) {
    // A file written for two rooms read with data of three rooms.
    TempDir t;
    auto two = caisson(2, 1);
    Write_KajuuFile(*two, t / "p.csv");
    auto three = caisson(3, 1);
    const auto before = copyOf(*three);
    ScriptedPrompt prompt;
    EXPECT_THROW(Read_KajuuFile(*three, t / "p.csv", KajuuFileYomi::Yomikomi, prompt),
                 RuntimeError);
    EXPECT_TRUE(*three == *before);
}

}  // namespace
}  // namespace zuv::test
