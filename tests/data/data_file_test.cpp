// The data file of the current version and its rebar-state companion:
// writing and reading back, a fixture written by hand from the file layout,
// refusals and malformed files, and the settlement files of a save as.
#include "data/data_file.h"
#include "data/defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "data_file_support.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

using testing::joinLines;
using testing::linesOf;

namespace fs = std::filesystem;
using testing::ModelKind;

// ---- write, read, write ---------------------------------------------------

class RoundTrip : public ::testing::TestWithParam<ModelKind> {};

TEST_P(RoundTrip, ReadingGivesBackTheModelAndWritingAgainTheSameBytes) {
    test::TempDir dir;
    auto original = makeDesignData();
    testing::fillStoredItems(*original, GetParam());
    testing::nameDataFile(*original, dir / "caisson");
    Write_DataFile(*original, "");

    auto reread = makeDesignData();
    testing::nameDataFile(*reread, dir / "caisson");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*reread, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(*reread == *original);

    const std::string dataBytes = test::fileBytes(dir / "caisson.zuv");
    const std::string rebarBytes = test::fileBytes(dir / "caisson.zud");
    testing::nameDataFile(*reread, dir / "again");
    Write_DataFile(*reread, "");
    EXPECT_EQ(test::fileBytes(dir / "again.zuv"), dataBytes);
    EXPECT_EQ(test::fileBytes(dir / "again.zud"), rebarBytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip,
                         ::testing::Values(ModelKind{"LimitStateQuayWallHalfUp", 1, 1, 0, 2},
                                           ModelKind{"AllowableStressQuayWallHalfEven", 0, 1, 0, 1},
                                           ModelKind{"LimitStateBreakwaterHalfEven", 1, 2, 0, 1},
                                           ModelKind{"AllowableStressBreakwaterHalfUp", 0, 2, 0, 2},
                                           ModelKind{"HeadCaisson", 1, 2, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file form itself: CP932 bytes, CR LF, quoted texts, the trailer.
TEST(DataFileWriter, WritesCodePage932LinesWithTheVersionFirstAndTheTrailerLast) {
    test::TempDir dir;
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    testing::nameDataFile(*d, dir / "form");
    Write_DataFile(*d, "");
    const std::string bytes = test::fileBytes(dir / "form.zuv");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    EXPECT_EQ(start, bytes.size());  // every line ends with CR LF
    ASSERT_EQ(lines.size(), 371u);
    EXPECT_EQ(lines[0], "42");
    // 岸 is 0x8A DD in code page 932.
    EXPECT_EQ(lines[1].substr(0, 3), "\"\x8A\xDD");
    EXPECT_EQ(lines[9], "2,1,,,,,,,,");  // KomeMarkHyouji, HaimenDoatsuSw, 8 empty items
    EXPECT_EQ(lines[367], ",");          // two empty items
    EXPECT_EQ(lines[370], "2007");
}

// ---- a fixture written from the layout table --------------------------------

// "L.01,L.02,...": item p of line L holds L + p/100, so a sampled field
// tells by its value which line and position it was read from.
std::string numbers(int line, int count) {
    std::string s;
    for (int p = 1; p <= count; ++p) {
        if (p > 1) s += ',';
        s += std::to_string(line) + '.' + (p < 10 ? "0" : "") + std::to_string(p);
    }
    return s;
}
double lineAndPosition(int line, int position) { return line + position / 100.0; }

std::string handWrittenDataFile() {
    std::vector<std::string> l(372);
    l[1] = "42";
    l[2] = "\"港湾ケーソン,試験\"";
    l[3] = "\"壁0\",\"壁1\",\"壁2\",\"壁3\",\"海\",\"陸\",\"頭\",\"幹\",\"壁4\"";
    l[4] = "1,2,3,3,987135,2,3,2,4,2";
    l[5] = "1,3,2,3,2,1,4,2,2,1";
    l[6] = "1,1,4,2,2,2,2,2,1,2";
    l[7] = "2,1,1,2,2,2,1,1,1,2";
    l[8] = "1,1,1,3,0,.85,1,1,1,1";  // no zero before the point
    l[9] = "2,1,1,1,0.8,2,1,1,1,1";
    l[10] = "1,1,,,,,,,,";
    l[11] = "1,0,1,0,1,0,1,0,0,1,0,1,0,1,0,1";
    l[12] = numbers(12, 3);
    l[13] = numbers(13, 4);
    l[14] = numbers(14, 12);
    l[15] = numbers(15, 3);
    l[16] = "4,7";
    l[17] = numbers(17, 6) + ",\"任意潮位\"";
    l[18] = "3," + numbers(18, 7).substr(6);  // Kbn, then six Doubles at positions 2..7
    for (int k = 19; k <= 23; ++k) l[k] = numbers(k, 4);
    l[24] = numbers(24, 1);
    l[25] = numbers(25, 10);
    for (int k = 26; k <= 35; ++k) l[k] = numbers(k, 2);
    l[36] = numbers(36, 3);
    l[37] = "5,37.02";
    l[38] = "8,38.02";
    l[39] = "6";
    l[40] = "9,3";
    l[41] = numbers(41, 8);
    l[42] = numbers(42, 24);
    for (int k = 43; k <= 82; ++k) l[k] = numbers(k, 10);
    for (int k = 83; k <= 122; ++k) l[k] = numbers(k, 3) + ",2";
    for (int k = 123; k <= 154; ++k) l[k] = numbers(k, 1) + ",,";
    l[155] = "1";
    for (int k = 156; k <= 187; ++k) l[k] = numbers(k, 1) + ",,";
    l[188] = "188.01,188.02,1,0,1,0,1,188.08";
    l[189] = numbers(189, 3);
    l[190] = numbers(190, 13);
    const int kLines[] = {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};
    for (int k = 0; k < 17; ++k) l[191 + k] = numbers(191 + k, kLines[k]);
    const int bLines[] = {2, 2, 2, 2, 2, 3, 3, 2, 2, 3, 2, 3, 3, 2, 2, 2, 2, 2, 2};
    for (int k = 0; k < 19; ++k) l[208 + k] = numbers(208 + k, bLines[k]);
    l[227] = numbers(227, 6);
    l[228] = numbers(228, 8);
    l[229] = numbers(229, 4) + ",,,,";
    for (int head : {230, 302}) {
        l[head] = numbers(head, 4) + ",2";
        const int first = head == 230 ? 232 : 303;
        for (int r = 0; r < 15; ++r) {
            const int k = first + 4 * r;
            l[k] = numbers(k, 20);
            l[k + 1] = numbers(k + 1, 4) + ",1";
            l[k + 2] = numbers(k + 2, 2);
            l[k + 3] = numbers(k + 3, 4) + ",2";
        }
    }
    l[231] = numbers(231, 5);
    for (int k = 292; k <= 299; ++k)
        l[k] = std::to_string(k % 3 + 1) + "," + std::to_string(k - 291);
    l[300] = numbers(300, 7);
    l[301] = numbers(301, 6);
    l[363] = "1";
    for (int k = 364; k <= 367; ++k) l[k] = numbers(k, 2);
    l[368] = ",";
    l[369] = numbers(369, 2);
    l[370] = numbers(370, 1);
    l[371] = "2007";
    std::string text;
    for (int k = 1; k <= 371; ++k) text += l[k] + "\r\n";
    return text;
}

// Companion: TekkinAs(r, m, n, set) holds n + m/10 + r/100 (+ 1000 in set 1),
// the diameters and flags are fixed functions of the cell.
int16_t mainBar(int r, int m, int n, int set) {
    static const int16_t kDia[] = {0, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    return kDia[(r + 2 * m + n + set) % 12];
}
int16_t secondBar(int r, int m, int n, int set) { return mainBar(r + 5, m, n, set); }
int16_t flagOf(int r, int m, int n, int set) { return static_cast<int16_t>((r * m + n + set) % 4); }

std::string handWrittenCompanion() {
    std::ostringstream s;
    auto bars = [&](int set) {
        for (int n = 0; n <= 82; ++n) {
            s << "\"部材情報\",0," << n << "\r\n";
            for (int m = 1; m <= 5; ++m) {
                for (int r = 1; r <= 9; ++r)
                    s << (r > 1 ? "," : "") << 1000 * set + n << '.' << m << r;
                s << "\r\n";
                for (int r = 1; r <= 9; ++r) s << (r > 1 ? "," : "") << mainBar(r, m, n, set);
                s << "\r\n";
                for (int r = 1; r <= 9; ++r) s << (r > 1 ? "," : "") << secondBar(r, m, n, set);
                s << "\r\n";
            }
        }
        s << "\"状態部分開始\"\r\n";
        for (int n = 0; n <= 82; ++n) {
            s << "\"部材状態\"," << n << "\r\n";
            for (int m = 1; m <= 5; ++m) {
                for (int r = 1; r <= 9; ++r) s << (r > 1 ? "," : "") << flagOf(r, m, n, set);
                s << "\r\n";
            }
        }
    };
    s << "1,1\r\n";
    bars(0);
    s << "\"フーチングのせん断補強筋に関して\"\r\n";
    s << "13,150,2,45\r\n16,250,3,60\r\n";
    bars(1);
    return s.str();
}

// The hand-written data file and companion, read into a fresh model.
std::unique_ptr<DesignData> readHandWritten(const std::string& tag) {
    test::TempDir dir;
    testing::writeTextFile(dir / "hand.zuv", handWrittenDataFile());
    testing::writeTextFile(dir / "hand.zud", handWrittenCompanion());
    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "hand");
    ScriptedPrompt prompt;
    EXPECT_TRUE(Read_DataFile(*d, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    return d;
}

TEST(DataFileReader, HandWrittenFixtureLandsEachItemInItsField) {
    const auto d = readHandWritten("fixture");

    // Near the start.
    EXPECT_EQ(d->GyoumuMei, "港湾ケーソン,試験");
    EXPECT_EQ(d->HekiName(3), "壁3");
    EXPECT_EQ(d->UmiRikuName(1), "陸");
    EXPECT_EQ(d->TeitouTeikanName(1), "幹");
    EXPECT_EQ(d->HekiName(4), "壁4");
    EXPECT_EQ(d->Kouzou, 2);
    EXPECT_EQ(d->HanchiKouryoMask, 987135);
    EXPECT_EQ(d->TekkinPitchCode, 3);
    EXPECT_EQ(d->ShihenKeisan, 4);
    EXPECT_EQ(d->KetaKajuu, 3);
    EXPECT_EQ(d->YobiOption1, 4);
    EXPECT_EQ(d->MarumeHouhou, 1);
    EXPECT_EQ(d->TotsuShoriFooting, 4);
    EXPECT_EQ(d->GuukakuHaatsuKouryo, 2);
    EXPECT_EQ(d->SokuhekiKajuuSaiyou, 3);
    EXPECT_DOUBLE_EQ(d->SikiiTi, 0.85);
    EXPECT_EQ(d->SendanModel, 2);
    EXPECT_DOUBLE_EQ(d->K2Ti, 0.8);
    EXPECT_EQ(d->KomeMarkHyouji, 1);
    EXPECT_EQ(d->HaimenDoatsuSw, 1);
    EXPECT_EQ(d->KentouChoui(1, 0), 1);
    EXPECT_EQ(d->KentouChoui(8, 0), 0);
    EXPECT_EQ(d->KentouChoui(1, 1), 0);  // item 9: level 1 of direction 1
    EXPECT_EQ(d->KentouChoui(8, 1), 1);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Katan), lineAndPosition(12, 3));
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::HashiChokkaku), lineAndPosition(13, 2));
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Hanchi), lineAndPosition(14, 1));
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Kakuheki), lineAndPosition(14, 2));
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Ballast1), lineAndPosition(14, 10));
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), lineAndPosition(14, 11));
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Ballast2), lineAndPosition(14, 12));
    EXPECT_DOUBLE_EQ(d->HekiAtsu.Kouheki, lineAndPosition(15, 2));
    EXPECT_EQ(d->Shitsusuu(ShitsusuuIchi::Chokkaku), 7);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), lineAndPosition(17, 6));
    EXPECT_EQ(d->KihonJouken.NiniChouiName, "任意潮位");
    EXPECT_EQ(d->FootingData(0).Kbn, 3);
    EXPECT_DOUBLE_EQ(d->FootingData(0).KaburiUe, lineAndPosition(18, 6));
    EXPECT_DOUBLE_EQ(d->FootingData(0).Hanchi(2), lineAndPosition(18, 7));
    EXPECT_DOUBLE_EQ(d->FootingSekisai(3, 4, 0), lineAndPosition(22, 3));

    // The middle.
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast2),
                     lineAndPosition(25, 10));
    EXPECT_DOUBLE_EQ(d->JousaiTeibanJishin(7), lineAndPosition(35, 2));
    EXPECT_EQ(d->TsuikaJijuuShitsu(1), 8);
    EXPECT_DOUBLE_EQ(d->TsuikaJijuu(1), lineAndPosition(38, 2));
    EXPECT_EQ(d->MomentBunkatsu, 6);
    EXPECT_EQ(d->TekkinJougen, 9);
    EXPECT_EQ(d->TekkinKagen, 3);
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(1, 0), lineAndPosition(41, 5));
    // (s, w, t) = (1, 2, 1) is item 1 + 12·1 + 3·2 + 1 = 20.
    EXPECT_DOUBLE_EQ(d->SekkeiHakouNaibu(1, 2, 1), lineAndPosition(42, 20));
    // Head direction case 3: lines 59 + 2·2 = 63 (intensities) and 64.
    EXPECT_DOUBLE_EQ(d->HaatsuBunpu(3, 1).Atsu(1), lineAndPosition(63, 1));
    EXPECT_DOUBLE_EQ(d->HaatsuBunpu(3, 1).Ichi(7), lineAndPosition(64, 7));
    EXPECT_DOUBLE_EQ(d->DoatsuBunpu(4).Atsu(10), lineAndPosition(81, 10));
    EXPECT_EQ(d->HanryokuData(20, 0).DaiGawa, 2);
    EXPECT_DOUBLE_EQ(d->HanryokuData(7, 1).Haba, lineAndPosition(109, 1));
    EXPECT_DOUBLE_EQ(d->HanryokuData(7, 1).Shou, lineAndPosition(109, 3));
    EXPECT_DOUBLE_EQ(d->Youatsu(16, 1), lineAndPosition(154, 1));
    EXPECT_EQ(d->YouatsuDaikeiSw, 1);
    EXPECT_DOUBLE_EQ(d->Youatsu2(1, 0), lineAndPosition(156, 1));
    EXPECT_DOUBLE_EQ(d->Youatsu2(16, 1), lineAndPosition(187, 1));
    EXPECT_DOUBLE_EQ(d->SekkeiShindo, lineAndPosition(188, 2));
    EXPECT_EQ(d->DousuiatsuKentouSw(1), 0);
    EXPECT_EQ(d->DousuiatsuKentouSw(2), 1);
    EXPECT_EQ(d->DousuiatsuJougenSw, 1);
    EXPECT_DOUBLE_EQ(d->DousuiatsuJougen, lineAndPosition(188, 8));
    EXPECT_DOUBLE_EQ(d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA),
                     lineAndPosition(189, 3));
    EXPECT_DOUBLE_EQ(d->Es, lineAndPosition(190, 9));
    EXPECT_DOUBLE_EQ(d->EpsFooting, lineAndPosition(190, 13));
    EXPECT_DOUBLE_EQ(d->AnzenKeisuuK.JishinSokuheki_Dousuiatsu, lineAndPosition(203, 1));
    EXPECT_DOUBLE_EQ(d->AnzenKeisuuK.FuyuuSokuheki_SeisuijiS, lineAndPosition(207, 2));
    EXPECT_DOUBLE_EQ(d->AnzenKeisuuB.NamiTeiban_YouatsuD, lineAndPosition(219, 3));
    EXPECT_DOUBLE_EQ(d->AnzenKeisuuB.SuetsukeKakuheki_SeisuiatsuSaS, lineAndPosition(226, 2));
    EXPECT_DOUBLE_EQ(d->ZairyouKeisuu.GsHirou, lineAndPosition(227, 6));
    EXPECT_DOUBLE_EQ(d->BuzaiKeisuu.SendanHokyouJishin, lineAndPosition(228, 6));
    EXPECT_DOUBLE_EQ(d->KouzouKeisuu.Hirou, lineAndPosition(229, 4));

    // Towards the end.
    EXPECT_EQ(d->NamiHirou(0).Kbn, 2);
    EXPECT_DOUBLE_EQ(d->NamiHirou(0).Sekisai(4), lineAndPosition(231, 5));
    // Rank 15 of direction 0 starts at line 232 + 56 = 288; Ti(15, 23) is the
    // intensity of point 10, the 20th item.
    EXPECT_DOUBLE_EQ(d->NamiHirou(0).Ti(15, 23), lineAndPosition(288, 20));
    EXPECT_DOUBLE_EQ(d->NamiHirou(0).Ti(15, 12), lineAndPosition(288, 19));
    EXPECT_DOUBLE_EQ(d->NamiHirou(0).Ti(15, 27), lineAndPosition(289, 4));
    EXPECT_DOUBLE_EQ(d->NamiHirou(0).Ti(15, 1), lineAndPosition(290, 2));
    EXPECT_DOUBLE_EQ(d->NamiHirou(0).Hanryoku(15, 3), lineAndPosition(291, 4));
    EXPECT_EQ(d->NamiHirou(0).Kbn2(15), 2);
    // (a, b, c) = (2, 1, 2) is the 7th check point line: 298.
    EXPECT_EQ(d->KentouTenK(2, 1, 2), 298 % 3 + 1);
    EXPECT_EQ(d->KentouTenJ(2, 1, 2), 7);
    EXPECT_EQ(d->KentouTenJ(1, 2, 1), 2);
    EXPECT_DOUBLE_EQ(d->Enka.K1, 1.0);  // set to 1 whatever the file holds
    EXPECT_DOUBLE_EQ(d->Enka.Dansuu, 1.0);
    EXPECT_DOUBLE_EQ(d->Enka.Gcl, lineAndPosition(300, 3));
    EXPECT_DOUBLE_EQ(d->Enka.D0, lineAndPosition(300, 7));
    EXPECT_DOUBLE_EQ(d->Enka.C0(5), lineAndPosition(301, 6));
    EXPECT_DOUBLE_EQ(d->NamiHirou(1).Choui, lineAndPosition(302, 1));
    EXPECT_DOUBLE_EQ(d->NamiHirou(1).Ti(1, 3), lineAndPosition(303, 1));
    EXPECT_DOUBLE_EQ(d->NamiHirou(1).Ti(15, 0), lineAndPosition(361, 1));
    EXPECT_DOUBLE_EQ(d->NamiHirou(1).SekisaiShitsu, lineAndPosition(231, 1));
    EXPECT_EQ(d->YuukouKaburiSw, 1);
    EXPECT_DOUBLE_EQ(d->KaburiKasanTeibanUe(1), lineAndPosition(367, 2));
    EXPECT_DOUBLE_EQ(d->K2Footing(1), lineAndPosition(369, 2));
    EXPECT_DOUBLE_EQ(d->SigmaSlGendo, lineAndPosition(370, 1));

    // Companion blocks.
    EXPECT_EQ(d->HaikinKekkaFlag, 1);
    EXPECT_EQ(d->HaikinHenshuuFlag, 1);
    EXPECT_DOUBLE_EQ(d->TekkinAs(2, 3, 5, 0), 5.32);
    EXPECT_DOUBLE_EQ(d->TekkinAs(9, 5, 82, 0), 82.59);
    EXPECT_EQ(d->HaikinKei(4, 2, 0, 0), mainBar(4, 2, 0, 0));
    EXPECT_EQ(d->HaikinKei2(7, 1, 44, 0), secondBar(7, 1, 44, 0));
    EXPECT_EQ(d->HaikinFlag(4, 2, 60, 0), flagOf(4, 2, 60, 0));
    EXPECT_EQ(d->SendanHokyou(1).Kei, 13);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Kankaku, 250);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Kakudo, 60);
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 4, 70, 1), 1070.41);
    EXPECT_EQ(d->HaikinKei(9, 5, 82, 1), mainBar(9, 5, 82, 1));
    EXPECT_EQ(d->HaikinFlag(9, 5, 82, 1), flagOf(9, 5, 82, 1));
}

// Every Double item of every line of the hand-written file, in the order of
// the layout table (item p of line L holds L + p/100): the values a line's
// items land in are listed here field by field as the table names them, so a
// swapped, skipped or doubled item shows as a wrong line or position.
class LineItems {
  public:
    // The items at positions first, first + 1, ... of `line`.
    void expect(int line, std::initializer_list<double> values, int first = 1) {
        int p = first;
        for (double v : values) {
            EXPECT_DOUBLE_EQ(v, lineAndPosition(line, p)) << "line " << line << ", item " << p;
            ++p;
        }
    }
};

TEST(DataFileReader, EveryItemOfEveryLineLandsInTheFieldTheLayoutNames) {
    const auto dp = readHandWritten("everyitem");
    const DesignData& d = *dp;
    LineItems L;

    // Lines 2, 3: texts.
    EXPECT_EQ(d.GyoumuMei, "港湾ケーソン,試験");
    const char* walls[] = {"壁0", "壁1", "壁2", "壁3", "壁4"};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(d.HekiName(k), walls[k]) << k;
    EXPECT_EQ(d.UmiRikuName(0), "海");
    EXPECT_EQ(d.UmiRikuName(1), "陸");
    EXPECT_EQ(d.TeitouTeikanName(0), "頭");
    EXPECT_EQ(d.TeitouTeikanName(1), "幹");

    // Line 11: KentouChoui (k, d), d = 0 then 1, k = 1 to 8 within each.
    const int tide[] = {1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1};
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(d.KentouChoui(k, dir), tide[8 * dir + k - 1]) << k << "," << dir;

    L.expect(12, {d.Hyoukou(HyoukouIchi::Tenba), d.Hyoukou(HyoukouIchi::Joutan),
                  d.Hyoukou(HyoukouIchi::Katan)});
    L.expect(13, {d.Sunpou(SunpouIchi::HashiHeiko), d.Sunpou(SunpouIchi::HashiChokkaku),
                  d.Sunpou(SunpouIchi::NakaHeiko), d.Sunpou(SunpouIchi::NakaChokkaku)});
    L.expect(14, {d.Sunpou(SunpouIchi::Hanchi), d.Sunpou(SunpouIchi::Kakuheki),
                  d.Sunpou(SunpouIchi::Teiban), d.Sunpou(SunpouIchi::KaburiSotoSokuheki),
                  d.Sunpou(SunpouIchi::KaburiUchiSokuheki), d.Sunpou(SunpouIchi::KaburiShitaTeiban),
                  d.Sunpou(SunpouIchi::KaburiUeTeiban), d.Sunpou(SunpouIchi::Chuuzume),
                  d.Sunpou(SunpouIchi::Futa), d.Sunpou(SunpouIchi::Ballast1),
                  d.Sunpou(SunpouIchi::Mat), d.Sunpou(SunpouIchi::Ballast2)});
    L.expect(15, {d.HekiAtsu.Zenpeki, d.HekiAtsu.Kouheki, d.HekiAtsu.Sokuheki});
    EXPECT_EQ(d.Shitsusuu(ShitsusuuIchi::Heiko), 4);
    EXPECT_EQ(d.Shitsusuu(ShitsusuuIchi::Chokkaku), 7);
    L.expect(17, {d.Hyoukou(HyoukouIchi::RWL), d.Hyoukou(HyoukouIchi::NiniChoui),
                  d.Hyoukou(HyoukouIchi::HWL), d.Hyoukou(HyoukouIchi::LWL),
                  d.Hyoukou(HyoukouIchi::NaibuSuii), d.Hyoukou(HyoukouIchi::Kissui)});
    EXPECT_EQ(d.KihonJouken.NiniChouiName, "任意潮位");
    const auto& f = d.FootingData(0);
    EXPECT_EQ(f.Kbn, 3);
    L.expect(
        18, {f.Haba(2), f.SakiTaka(2), f.NekoneTaka(2), f.KaburiShita, f.KaburiUe, f.Hanchi(2)}, 2);
    for (int b = 1; b <= 5; ++b)
        L.expect(18 + b, {d.FootingSekisai(1, b, 0), d.FootingSekisai(2, b, 0),
                          d.FootingSekisai(3, b, 0), d.FootingSekisai(4, b, 0)});
    L.expect(24, {d.ChuuzumeSeishiDoatsuKeisuu});
    const auto& t = d.KihonJouken.TaniJuuryou;
    L.expect(25, {t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10)});
    L.expect(26, {d.JousaiSokuhekiJoji(0), d.JousaiSokuhekiJoji(1)});
    L.expect(27, {d.JousaiSokuhekiJishin(0), d.JousaiSokuhekiJishin(1)});
    for (int u = 0; u <= 7; ++u) L.expect(28 + u, {d.JousaiTeibanJoji(u), d.JousaiTeibanJishin(u)});
    const auto& sk = d.KihonJouken.SekisaiKajuu;
    L.expect(36, {sk(1), sk(2), sk(3)});
    EXPECT_EQ(d.TsuikaJijuuShitsu(0), 5);
    L.expect(37, {d.TsuikaJijuu(0)}, 2);
    EXPECT_EQ(d.TsuikaJijuuShitsu(1), 8);
    L.expect(38, {d.TsuikaJijuu(1)}, 2);
    EXPECT_EQ(d.MomentBunkatsu, 6);
    EXPECT_EQ(d.TekkinJougen, 9);
    EXPECT_EQ(d.TekkinKagen, 3);
    // Line 41: (s, w), s = 0 then 1, w = 0 to 3 within each.
    for (int s = 0; s <= 1; ++s)
        for (int w = 0; w <= 3; ++w)
            EXPECT_DOUBLE_EQ(d.SekkeiHakou(s, w), lineAndPosition(41, 1 + 4 * s + w))
                << s << "," << w;
    // Line 42: (s, w, t), s outermost, t innermost.
    for (int s = 0; s <= 1; ++s)
        for (int w = 0; w <= 3; ++w)
            for (int k = 0; k <= 2; ++k)
                EXPECT_DOUBLE_EQ(d.SekkeiHakouNaibu(s, w, k),
                                 lineAndPosition(42, 1 + 12 * s + 3 * w + k))
                    << s << "," << w << "," << k;
    // Lines 43 to 82: per case the intensities, then the elevations.
    auto distribution = [&](const AtsuBunpuRec& b, int line) {
        for (int i = 1; i <= 10; ++i) {
            EXPECT_DOUBLE_EQ(b.Atsu(i), lineAndPosition(line, i)) << "line " << line;
            EXPECT_DOUBLE_EQ(b.Ichi(i), lineAndPosition(line + 1, i)) << "line " << line + 1;
        }
    };
    for (int dir = 0; dir <= 1; ++dir)
        for (int c = 1; c <= 8; ++c)
            distribution(d.HaatsuBunpu(c, dir), 43 + 16 * dir + 2 * (c - 1));
    for (int c = 1; c <= 4; ++c) distribution(d.DoatsuBunpu(c), 75 + 2 * (c - 1));
    // Lines 83 to 122: Haba, Dai, Shou, then DaiGawa (2 in every line).
    for (int dir = 0; dir <= 1; ++dir)
        for (int c = 1; c <= 20; ++c) {
            const auto& h = d.HanryokuData(c, dir);
            L.expect(82 + 20 * dir + c, {h.Haba, h.Dai, h.Shou});
            EXPECT_EQ(h.DaiGawa, 2);
        }
    // Lines 123 to 187: uplift per case and direction, the switch between.
    for (int dir = 0; dir <= 1; ++dir)
        for (int c = 1; c <= 16; ++c) {
            L.expect(122 + 16 * dir + c, {d.Youatsu(c, dir)});
            L.expect(155 + 16 * dir + c, {d.Youatsu2(c, dir)});
        }
    EXPECT_EQ(d.YouatsuDaikeiSw, 1);
    // Line 188: "188.01,188.02,1,0,1,0,1,188.08".
    L.expect(188, {d.DousuiatsuJibanTaka, d.SekkeiShindo});
    const int16_t walls188[] = {1, 0, 1, 0};
    for (int w = 0; w <= 3; ++w) EXPECT_EQ(d.DousuiatsuKentouSw(w), walls188[w]) << w;
    EXPECT_EQ(d.DousuiatsuJougenSw, 1);
    L.expect(188, {d.DousuiatsuJougen}, 8);
    const auto& ky = d.KihonJouken.KyoyouOuryoku;
    L.expect(189, {ky(1), ky(2), ky(3)});
    L.expect(190, {d.Fyk, d.Fuk, d.Fck, d.WlimKeisuuSoto, d.WlimKeisuuUchi, d.EpsSokuheki(0),
                   d.EpsTeiban(0), d.EpsKakuheki, d.Es, d.Ec, d.EpsSokuheki(1), d.EpsTeiban(1),
                   d.EpsFooting});
    // Lines 191 to 207: the quay-wall factors in lines of 2 x 6, 1 x 7, 2 x 4.
    const auto& k = d.AnzenKeisuuK;
    L.expect(191, {k.JojiTeiban_Jijuu, k.JojiTeiban_JijuuS});
    L.expect(192, {k.JojiTeiban_Seisuiatsu, k.JojiTeiban_SeisuiatsuS});
    L.expect(193, {k.JojiSokuheki_NaibuSuiatsu, k.JojiSokuheki_NaibuSuiatsuS});
    L.expect(194, {k.JojiSokuheki_NaibuDoatsu, k.JojiSokuheki_NaibuDoatsuS});
    L.expect(195, {k.JojiTeiban_TeibanHanryoku, k.JojiTeiban_TeibanHanryokuS});
    L.expect(196, {k.JojiTeiban_Jousai, k.JojiTeiban_JousaiS});
    L.expect(197, {k.JishinTeiban_Jijuu});
    L.expect(198, {k.JishinTeiban_Seisuiatsu});
    L.expect(199, {k.JishinTeiban_Jousai});
    L.expect(200, {k.JishinTeiban_JishinHanryoku});
    L.expect(201, {k.JishinSokuheki_NaibuSuiatsu});
    L.expect(202, {k.JishinSokuheki_NaibuDoatsu});
    L.expect(203, {k.JishinSokuheki_Dousuiatsu});
    L.expect(204, {k.FuyuuTeiban_Jijuu, k.FuyuuTeiban_JijuuS});
    L.expect(205, {k.SuetsukeKakuheki_Suetsuke, k.SuetsukeKakuheki_SuetsukeS});
    L.expect(206, {k.FuyuuTeiban_Seisuiji, k.FuyuuTeiban_SeisuijiS});
    L.expect(207, {k.FuyuuSokuheki_Seisuiji, k.FuyuuSokuheki_SeisuijiS});
    // Lines 208 to 226: the breakwater factors in lines of 2, 2, 2, 2, 2, 3,
    // 3, 2, 2, 3, 2, 3, 3, 2, 2, 2, 2, 2, 2.
    const auto& b = d.AnzenKeisuuB;
    L.expect(208, {b.JojiTeiban_Jijuu, b.JojiTeiban_JijuuS});
    L.expect(209, {b.JojiTeiban_Seisuiatsu, b.JojiTeiban_SeisuiatsuS});
    L.expect(210, {b.JojiSokuheki_NaibuDoatsu, b.JojiSokuheki_NaibuDoatsuS});
    L.expect(211, {b.JojiTeiban_TeibanHanryoku, b.JojiTeiban_TeibanHanryokuS});
    L.expect(212, {b.JojiSokuheki_NaibuSuiatsu, b.JojiSokuheki_NaibuSuiatsuS});
    L.expect(213, {b.NamiTeiban_Jijuu, b.NamiTeiban_JijuuS, b.NamiTeiban_JijuuD});
    L.expect(214, {b.NamiTeiban_Seisuiatsu, b.NamiTeiban_SeisuiatsuS, b.NamiTeiban_SeisuiatsuD});
    L.expect(215, {b.NamiYamaSokuheki_NaibuDoatsu, b.NamiYamaSokuheki_NaibuDoatsuS});
    L.expect(216, {b.NamiTaniSokuheki_NaibuDoatsu, b.NamiTaniSokuheki_NaibuDoatsuS});
    L.expect(217, {b.NamiTeiban_TeibanHanryoku, b.NamiTeiban_TeibanHanryokuS,
                   b.NamiTeiban_TeibanHanryokuD});
    L.expect(218, {b.NamiTaniSokuheki_NaibuSuiatsu, b.NamiTaniSokuheki_NaibuSuiatsuS});
    L.expect(219, {b.NamiTeiban_Youatsu, b.NamiTeiban_YouatsuS, b.NamiTeiban_YouatsuD});
    L.expect(220, {b.NamiTeiban_HanryokuHendou, b.NamiTeiban_HanryokuHendouS,
                   b.NamiTeiban_HanryokuHendouD});
    L.expect(221, {b.NamiTaniSokuheki_SuiatsuHendou, b.NamiTaniSokuheki_SuiatsuHendouS});
    L.expect(222, {b.NamiYamaSokuheki_Haryoku, b.NamiYamaSokuheki_HaryokuS});
    L.expect(223, {b.FuyuuTeiban_Jijuu, b.FuyuuTeiban_JijuuS});
    L.expect(224, {b.FuyuuTeiban_Seisuiatsu, b.FuyuuTeiban_SeisuiatsuS});
    L.expect(225, {b.FuyuuSokuheki_Seisuiatsu, b.FuyuuSokuheki_SeisuiatsuS});
    L.expect(226, {b.SuetsukeKakuheki_SeisuiatsuSa, b.SuetsukeKakuheki_SeisuiatsuSaS});
    const auto& z = d.ZairyouKeisuu;
    L.expect(227, {z.Gc, z.GcSiyou, z.GcHirou, z.Gs, z.GsSiyou, z.GsHirou});
    const auto& bz = d.BuzaiKeisuu;
    L.expect(228, {bz.Mage, bz.MageJishin, bz.SendanConc, bz.SendanConcJishin, bz.SendanHokyou,
                   bz.SendanHokyouJishin, bz.MageSiyou, bz.MageHirou});
    const auto& kz = d.KouzouKeisuu;
    L.expect(229, {kz.Jishin, kz.Syuukyoku, kz.Siyou, kz.Hirou});

    // Fatigue wave input: the reaction line, (direction 0) the surcharges,
    // then per rank four lines.
    auto fatigue = [&](const NamiHirouRec& n, int head, int firstRank) {
        L.expect(head, {n.Choui, n.Dai, n.Shou, n.Haba});
        EXPECT_EQ(n.Kbn, 2);
        for (int r = 1; r <= 15; ++r) {
            const int line = firstRank + 4 * (r - 1);
            for (int p = 0; p <= 9; ++p)  // elevation, intensity of point p + 1
                L.expect(line, {n.Ti(r, 3 + p), n.Ti(r, 14 + p)}, 1 + 2 * p);
            L.expect(line + 1, {n.Ti(r, 24), n.Ti(r, 25), n.Ti(r, 26), n.Ti(r, 27)});
            EXPECT_EQ(n.Kbn1(r), 1) << "rank " << r;
            L.expect(line + 2, {n.Ti(r, 0), n.Ti(r, 1)});
            L.expect(line + 3,
                     {n.Hanryoku(r, 0), n.Hanryoku(r, 1), n.Hanryoku(r, 2), n.Hanryoku(r, 3)});
            EXPECT_EQ(n.Kbn2(r), 2) << "rank " << r;
        }
    };
    fatigue(d.NamiHirou(0), 230, 232);
    const auto& n0 = d.NamiHirou(0);
    L.expect(231, {n0.SekisaiShitsu, n0.Sekisai(1), n0.Sekisai(2), n0.Sekisai(3), n0.Sekisai(4)});
    // Lines 292 to 299: c outermost, then a, then b; line k holds
    // k mod 3 + 1 and k - 291.
    int line = 292;
    for (int c = 1; c <= 2; ++c)
        for (int a = 1; a <= 2; ++a)
            for (int bb = 1; bb <= 2; ++bb, ++line) {
                EXPECT_EQ(d.KentouTenK(a, bb, c), line % 3 + 1) << a << bb << c;
                EXPECT_EQ(d.KentouTenJ(a, bb, c), line - 291) << a << bb << c;
            }
    const auto& e = d.Enka;
    EXPECT_DOUBLE_EQ(e.K1, 1.0);  // items 1 and 2 are set to 1 whatever the file holds
    EXPECT_DOUBLE_EQ(e.Dansuu, 1.0);
    L.expect(300, {e.Gcl, e.Clim, e.Nensuu, e.Dk, e.D0}, 3);
    L.expect(301, {e.C0(0), e.C0(1), e.C0(2), e.C0(3), e.C0(4), e.C0(5)});
    fatigue(d.NamiHirou(1), 302, 303);
    // The head direction's surcharges are not stored.
    EXPECT_DOUBLE_EQ(d.NamiHirou(1).SekisaiShitsu, lineAndPosition(231, 1));
    for (int a = 1; a <= 4; ++a) EXPECT_EQ(d.NamiHirou(1).Sekisai(a), 0.0);
    EXPECT_EQ(d.YuukouKaburiSw, 1);
    L.expect(364, {d.KaburiKasanSokuhekiSoto(0), d.KaburiKasanSokuhekiSoto(1)});
    L.expect(365, {d.KaburiKasanSokuhekiUchi(0), d.KaburiKasanSokuhekiUchi(1)});
    L.expect(366, {d.KaburiKasanTeibanShita(0), d.KaburiKasanTeibanShita(1)});
    L.expect(367, {d.KaburiKasanTeibanUe(0), d.KaburiKasanTeibanUe(1)});
    L.expect(369, {d.K2Footing(0), d.K2Footing(1)});
    L.expect(370, {d.SigmaSlGendo});

    // The companion: every cell of both bar sets and the shear bars.
    EXPECT_EQ(d.HaikinKekkaFlag, 1);
    EXPECT_EQ(d.HaikinHenshuuFlag, 1);
    for (int set = 0; set <= 1; ++set)
        for (int n = 0; n <= 82; ++n)
            for (int m = 1; m <= 5; ++m)
                for (int r = 1; r <= 9; ++r) {
                    // The area text is "<1000·set + n>.<m><r>".
                    const double area = 1000 * set + n + m / 10.0 + r / 100.0;
                    ASSERT_DOUBLE_EQ(d.TekkinAs(r, m, n, set), area) << r << m << n << set;
                    ASSERT_EQ(d.HaikinKei(r, m, n, set), mainBar(r, m, n, set));
                    ASSERT_EQ(d.HaikinKei2(r, m, n, set), secondBar(r, m, n, set));
                    ASSERT_EQ(d.HaikinFlag(r, m, n, set), flagOf(r, m, n, set));
                }
    const int16_t kei[] = {13, 16};
    const double spacing[] = {150, 250}, count[] = {2, 3}, angle[] = {45, 60};
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(d.SendanHokyou(i).Kei, kei[i - 1]);
        EXPECT_DOUBLE_EQ(d.SendanHokyou(i).Kankaku, spacing[i - 1]);
        EXPECT_DOUBLE_EQ(d.SendanHokyou(i).Honsuu, count[i - 1]);
        EXPECT_DOUBLE_EQ(d.SendanHokyou(i).Kakudo, angle[i - 1]);
    }
}

// ---- refusals and malformed files --------------------------------------------

struct BadFile {
    const char* name;
    std::function<void(std::string& data, std::string& rebar)> spoil;
    ErrorKind kind;
    std::vector<std::string> messageParts;  // the message names the line and the item
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    return lines;
}
std::string joinFirstLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string s;
    for (std::size_t k = 0; k < count && k < lines.size(); ++k) s += lines[k] + "\r\n";
    return s;
}
void replaceLine(std::string& text, int line, const std::string& with) {
    auto lines = splitLines(text);
    lines[line - 1] = with;
    text = joinFirstLines(lines, lines.size());
}

// The option lines and the other lines of neighbouring Integer codes: one
// item at a time is changed to another value that its code list keeps; the
// field the layout names at that place takes it and every other item of the
// line keeps the value the unchanged file gives (so two items of equal value
// that trade places cannot pass unseen).
struct LineItem {
    int line;
    int position;
    const char* field;
    double (*get)(const DesignData&);
    const char* text;  // the new item text
    double value;      // the value read from it
};

#define FIELD(expr) +[](const DesignData& d) -> double { return d.expr; }

const LineItem kLineItems[] = {
    {4, 1, "SekkeiHouhou", FIELD(SekkeiHouhou), "0", 0},
    {4, 2, "Kouzou", FIELD(Kouzou), "1", 1},
    {4, 3, "SokuhekiSayouHaba", FIELD(SokuhekiSayouHaba), "1", 1},
    {4, 4, "SokuhekiKanzan", FIELD(SokuhekiKanzan), "2", 2},
    {4, 5, "HanchiKouryoMask (a Long)", FIELD(HanchiKouryoMask), "70000", 70000},
    {4, 6, "TeibanHaikinJun", FIELD(TeibanHaikinJun), "1", 1},
    {4, 7, "TekkinPitchCode", FIELD(TekkinPitchCode), "1", 1},
    {4, 8, "NukedashiHani", FIELD(NukedashiHani), "1", 1},
    {4, 9, "ShihenKeisan", FIELD(ShihenKeisan), "7", 7},
    {4, 10, "FootingSendanDanmen", FIELD(FootingSendanDanmen), "1", 1},
    {5, 1, "LwlKentouSw", FIELD(LwlKentouSw), "2", 2},
    {5, 2, "TotsuShoriTeiban", FIELD(TotsuShoriTeiban), "2", 2},
    {5, 3, "TeibanKajuuSaiyou", FIELD(TeibanKajuuSaiyou), "3", 3},
    {5, 4, "KetaKajuu", FIELD(KetaKajuu), "2", 2},
    {5, 5, "KetaMoment", FIELD(KetaMoment), "3", 3},
    {5, 6, "NukedashiKajuuSw", FIELD(NukedashiKajuuSw), "2", 2},
    {5, 7, "YobiOption1", FIELD(YobiOption1), "3", 3},
    {5, 8, "FutsuriaiHoseiSw", FIELD(FutsuriaiHoseiSw), "1", 1},
    {5, 9, "HaatsuMinusShori", FIELD(HaatsuMinusShori), "1", 1},
    {5, 10, "MarumeHouhou", FIELD(MarumeHouhou), "2", 2},
    {6, 1, "SuetsukeKajuuSw", FIELD(SuetsukeKajuuSw), "2", 2},
    {6, 2, "TaishouHaikinSw", FIELD(TaishouHaikinSw), "2", 2},
    {6, 3, "TotsuShoriFooting", FIELD(TotsuShoriFooting), "3", 3},
    {6, 4, "JoutaiHyoujiSw", FIELD(JoutaiHyoujiSw), "1", 1},
    {6, 5, "KajuuMojiSizeSw", FIELD(KajuuMojiSizeSw), "1", 1},
    {6, 6, "FutaJuuryouSw", FIELD(FutaJuuryouSw), "1", 1},
    {6, 7, "FutsuriaiHoseiSw2", FIELD(FutsuriaiHoseiSw2), "1", 1},
    {6, 8, "LambdaKeisuu", FIELD(LambdaKeisuu), "1", 1},
    {6, 9, "SeionKentouSw", FIELD(SeionKentouSw), "2", 2},
    {6, 10, "MatSeisuiatsuSw", FIELD(MatSeisuiatsuSw), "1", 1},
    {7, 1, "SiyouKaburiSw", FIELD(SiyouKaburiSw), "1", 1},
    {7, 2, "HirouGairyokuSw", FIELD(HirouGairyokuSw), "2", 2},
    {7, 3, "HirouKoubanSw", FIELD(HirouKoubanSw), "2", 2},
    {7, 4, "HirouKeiSaiyou", FIELD(HirouKeiSaiyou), "3", 3},
    {7, 5, "TekkinKeiSaiyou", FIELD(TekkinKeiSaiyou), "1", 1},
    {7, 6, "EnkabutsuKentouSw", FIELD(EnkabutsuKentouSw), "1", 1},
    {7, 7, "JidouHaikinRule", FIELD(JidouHaikinRule), "2", 2},
    {7, 8, "YouatsuHani", FIELD(YouatsuHani), "0", 0},
    {7, 9, "NukedashiHaba", FIELD(NukedashiHaba), "0", 0},
    {7, 10, "GuukakuHaatsuKouryo", FIELD(GuukakuHaatsuKouryo), "1", 1},
    {8, 1, "NukedashiIchi", FIELD(NukedashiIchi), "0", 0},
    {8, 2, "NaibuSuiatsuSw", FIELD(NaibuSuiatsuSw), "0", 0},
    {8, 3, "RikugawaSaikaSw", FIELD(RikugawaSaikaSw), "0", 0},
    {8, 4, "SokuhekiKajuuSaiyou", FIELD(SokuhekiKajuuSaiyou), "2", 2},
    {8, 5, "TekkinKikaku", FIELD(TekkinKikaku), "1", 1},
    {8, 6, "SikiiTi (a Double)", FIELD(SikiiTi), "0.5", 0.5},
    {8, 7, "Teitou", FIELD(Teitou), "0", 0},
    {8, 8, "TeitouPattern", FIELD(TeitouPattern), "0", 0},
    {8, 9, "Kijun2007Sw", FIELD(Kijun2007Sw), "0", 0},
    {8, 10, "ZenmenHakou", FIELD(ZenmenHakou), "0", 0},
    {9, 1, "SendanModel", FIELD(SendanModel), "1", 1},
    {9, 2, "LySaiyou", FIELD(LySaiyou), "0", 0},
    {9, 3, "GouseiKajuuKanzan", FIELD(GouseiKajuuKanzan), "0", 0},
    {9, 4, "K2NyuuryokuSw", FIELD(K2NyuuryokuSw), "0", 0},
    {9, 5, "K2Ti (a Double)", FIELD(K2Ti), "0.6", 0.6},
    {9, 6, "FutsuriaiHosei2007", FIELD(FutsuriaiHosei2007), "1", 1},
    {9, 7, "YokoZuMuki", FIELD(YokoZuMuki), "0", 0},
    {9, 8, "TeibanZenShutsuryoku", FIELD(TeibanZenShutsuryoku), "0", 0},
    {9, 9, "ZenmenHakouHirou", FIELD(ZenmenHakouHirou), "0", 0},
    {9, 10, "TeitouTeibanShouryakuSw", FIELD(TeitouTeibanShouryakuSw), "0", 0},
    {10, 1, "KomeMarkHyouji", FIELD(KomeMarkHyouji), "2", 2},
    {10, 2, "HaimenDoatsuSw", FIELD(HaimenDoatsuSw), "0", 0},
    // Line 11 holds 1,0,1,0,1,0,1,0 for direction 0, 0,1,0,1,0,1,0,1 for 1.
    {11, 1, "KentouChoui(1,0)", FIELD(KentouChoui(1, 0)), "0", 0},
    {11, 2, "KentouChoui(2,0)", FIELD(KentouChoui(2, 0)), "1", 1},
    {11, 3, "KentouChoui(3,0)", FIELD(KentouChoui(3, 0)), "0", 0},
    {11, 4, "KentouChoui(4,0)", FIELD(KentouChoui(4, 0)), "1", 1},
    {11, 5, "KentouChoui(5,0)", FIELD(KentouChoui(5, 0)), "0", 0},
    {11, 6, "KentouChoui(6,0)", FIELD(KentouChoui(6, 0)), "1", 1},
    {11, 7, "KentouChoui(7,0)", FIELD(KentouChoui(7, 0)), "0", 0},
    {11, 8, "KentouChoui(8,0)", FIELD(KentouChoui(8, 0)), "1", 1},
    {11, 9, "KentouChoui(1,1)", FIELD(KentouChoui(1, 1)), "1", 1},
    {11, 10, "KentouChoui(2,1)", FIELD(KentouChoui(2, 1)), "0", 0},
    {11, 11, "KentouChoui(3,1)", FIELD(KentouChoui(3, 1)), "1", 1},
    {11, 12, "KentouChoui(4,1)", FIELD(KentouChoui(4, 1)), "0", 0},
    {11, 13, "KentouChoui(5,1)", FIELD(KentouChoui(5, 1)), "1", 1},
    {11, 14, "KentouChoui(6,1)", FIELD(KentouChoui(6, 1)), "0", 0},
    {11, 15, "KentouChoui(7,1)", FIELD(KentouChoui(7, 1)), "1", 1},
    {11, 16, "KentouChoui(8,1)", FIELD(KentouChoui(8, 1)), "0", 0},
    {16, 1, "Shitsusuu(1)", FIELD(Shitsusuu(ShitsusuuIchi::Heiko)), "2", 2},
    {16, 2, "Shitsusuu(2)", FIELD(Shitsusuu(ShitsusuuIchi::Chokkaku)), "1", 1},
    {40, 1, "TekkinJougen", FIELD(TekkinJougen), "8", 8},
    {40, 2, "TekkinKagen", FIELD(TekkinKagen), "2", 2},
    // Line 188: "188.01,188.02,1,0,1,0,1,188.08".
    {188, 3, "DousuiatsuKentouSw(0)", FIELD(DousuiatsuKentouSw(0)), "0", 0},
    {188, 4, "DousuiatsuKentouSw(1)", FIELD(DousuiatsuKentouSw(1)), "1", 1},
    {188, 5, "DousuiatsuKentouSw(2)", FIELD(DousuiatsuKentouSw(2)), "0", 0},
    {188, 6, "DousuiatsuKentouSw(3)", FIELD(DousuiatsuKentouSw(3)), "1", 1},
    {188, 7, "DousuiatsuJougenSw", FIELD(DousuiatsuJougenSw), "0", 0},
};

#undef FIELD

TEST(DataFileReader, EachIntegerItemOfTheCodeLinesLandsInItsOwnField) {
    test::TempDir dir;
    auto read = [&](const std::string& text) {
        testing::writeTextFile(dir / "c.zuv", text);
        auto d = makeDesignData();
        testing::nameDataFile(*d, dir / "c");
        ScriptedPrompt prompt;  // no companion: told, and of no concern here
        EXPECT_TRUE(Read_DataFile(*d, prompt));
        return d;
    };
    const std::string text = handWrittenDataFile();
    const auto base = read(text);
    for (const LineItem& item : kLineItems) {
        SCOPED_TRACE("line " + std::to_string(item.line) + ", item " +
                     std::to_string(item.position) + ": " + item.field);
        ASSERT_NE(item.get(*base), item.value) << "the case must change the item";
        auto lines = splitLines(text);
        std::vector<std::string> items;
        std::stringstream in(lines[item.line - 1]);
        for (std::string one; std::getline(in, one, ',');) items.push_back(one);
        ASSERT_LE(item.position, static_cast<int>(items.size()));
        items[item.position - 1] = item.text;
        std::string changed;
        for (std::size_t k = 0; k < items.size(); ++k) changed += (k ? "," : "") + items[k];
        if (lines[item.line - 1].back() == ',') changed += ',';  // the trailing empty item
        lines[item.line - 1] = changed;
        const auto d = read(joinFirstLines(lines, lines.size()));
        EXPECT_DOUBLE_EQ(item.get(*d), item.value);
        for (const LineItem& other : kLineItems) {
            if (other.line == item.line && other.position != item.position) {
                EXPECT_EQ(other.get(*d), other.get(*base)) << other.field;
            }
        }
    }
}

class MalformedFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedFile, IsAClearErrorAndLeavesTheModelAsItWas) {
    test::TempDir dir;
    std::string data = handWrittenDataFile();
    std::string rebar = handWrittenCompanion();
    GetParam().spoil(data, rebar);
    testing::writeTextFile(dir / "bad.zuv", data);
    testing::writeTextFile(dir / "bad.zud", rebar);

    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"in use", 1, 1, 0, 2});
    testing::nameDataFile(*d, dir / "bad");
    auto before = std::make_unique<DesignData>(*d);
    ScriptedPrompt prompt;
    try {
        Read_DataFile(*d, prompt);
        FAIL() << "the file was read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << e.what();
        for (const auto& part : GetParam().messageParts)
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
                << "\"" << part << "\" not in: " << e.what();
    }
    EXPECT_TRUE(*d == *before);
    EXPECT_TRUE(prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedFile,
    ::testing::Values(
        BadFile{
            "TruncatedDataFile",
            [](std::string& data, std::string&) { data = joinFirstLines(splitLines(data), 200); },
            ErrorKind::FileError,
            {"bad.zuv", "201 行目", "AnzenKeisuuK.JishinSokuheki_NaibuSuiatsu",
             "ファイルの終わりを越えて"}},
        BadFile{
            "TextWhereANumberStands",
            [](std::string& data, std::string&) { replaceLine(data, 13, "13.01,abc,13.03,13.04"); },
            ErrorKind::BadData,
            {"bad.zuv", "13 行目", "Sunpou(2)", "abc"}},
        BadFile{"RoomCountOutOfRange",
                [](std::string& data, std::string&) { replaceLine(data, 16, "4,9"); },
                ErrorKind::BadData,
                {"16 行目", "Shitsusuu(2)", "9"}},
        BadFile{"DivisionCountOutOfRange",
                [](std::string& data, std::string&) { replaceLine(data, 39, "7"); },
                ErrorKind::BadData,
                {"39 行目", "MomentBunkatsu", "7"}},
        BadFile{"PitchCodeOutOfRange",
                [](std::string& data, std::string&) {
                    replaceLine(data, 4, "1,2,3,3,987135,2,4,2,4,2");
                },
                ErrorKind::BadData,
                {"4 行目", "TekkinPitchCode", "4"}},
        BadFile{"BarLimitBeyondTheSeries",
                [](std::string& data, std::string&) { replaceLine(data, 40, "12,3"); },
                ErrorKind::BadData,
                {"40 行目", "TekkinJougen", "12"}},
        // The side of a reaction's larger value is the inner or the outer
        // edge; the page shows no other.
        BadFile{
            "ReactionSideNeitherInnerNorOuter",
            [](std::string& data, std::string&) { replaceLine(data, 84, "84.01,84.02,84.03,0"); },
            ErrorKind::BadData,
            {"84 行目", "HanryokuData(2,0).DaiGawa", "値 0"}},
        BadFile{"HeadReactionSideThree",
                [](std::string& data, std::string&) {
                    replaceLine(data, 122, "122.01,122.02,122.03,3");
                },
                ErrorKind::BadData,
                {"122 行目", "HanryokuData(20,1).DaiGawa", "値 3"}},
        // A stored value is rounded to its unit: a number whose quotient
        // would overflow is no value the design can hold.
        BadFile{"ANumberBeyondWhatAStoredValueHolds",
                [](std::string& data, std::string&) {
                    replaceLine(data, 13, "13.01,-1E+301,13.03,13.04");
                },
                ErrorKind::BadData,
                {"13 行目", "Sunpou(2)", "-1E+301", "大きすぎます"}},
        BadFile{"ACompanionNumberBeyondWhatAStoredValueHolds",
                [](std::string&, std::string& rebar) {
                    replaceLine(rebar, 3, "1E+305,0,0,0,0,0,0,0,0");
                },
                ErrorKind::BadData,
                {"bad.zud", "3 行目", "TekkinAs(1,1,0,0)", "大きすぎます"}},
        BadFile{"IntegerOverflow",
                [](std::string& data, std::string&) { replaceLine(data, 37, "70000,37.02"); },
                ErrorKind::Overflow,
                {"37 行目", "TsuikaJijuuShitsu(0)"}},
        BadFile{
            "CompanionDiameterOutOfRange",
            [](std::string&, std::string& rebar) { replaceLine(rebar, 4, "60,0,0,0,0,0,0,0,0"); },
            ErrorKind::BadData,
            {"bad.zud", "4 行目", "HaikinKei(1,1,0,0)", "60"}},
        BadFile{"TruncatedCompanion",
                [](std::string&, std::string& rebar) {
                    rebar = joinFirstLines(splitLines(rebar), 3000);
                },
                ErrorKind::FileError,
                {"bad.zud", "ファイルの終わりを越えて"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading the data file `d` names is refused as bad data with a message
// holding every one of `parts`, and leaves `d` as it was.
void expectReadRefusedNaming(DesignData& d, const std::vector<std::string>& parts) {
    const auto before = std::make_unique<DesignData>(d);
    ScriptedPrompt prompt;
    try {
        Read_DataFile(d, prompt);
        ADD_FAILURE() << "the file was read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        const std::string what = e.what();
        for (const std::string& part : parts)
            EXPECT_NE(what.find(part), std::string::npos) << "\"" << part << "\" not in: " << what;
    }
    EXPECT_TRUE(d == *before);
}

// The side of a fatigue reaction's larger value (calm state, wave crest,
// wave trough) is read by the slab loads as the outer edge for 2 and the
// inner edge for anything else, while the input list and the fatigue page
// show anything but 1 as the outer edge. A side that is neither, on a
// reaction whose edge values differ, would be calculated one way and listed
// the other: the file is refused naming the item. Files written by the
// system hold 1 or 2 there (0 only beside equal edge values, as new data).
struct FatigueSideCase {
    const char* name;
    std::function<int16_t&(DesignData&)> side;
    int16_t value;
    const char* line;
    const char* item;
};

class FatigueReactionSide : public ::testing::TestWithParam<FatigueSideCase> {};

TEST_P(FatigueReactionSide, NeitherInnerNorOuterIsRefusedNamingTheItem) {
    test::TempDir dir;
    const ModelKind kind{"breakwater", 1, 2, 1, 2};
    auto written = makeDesignData();
    testing::fillStoredItems(*written, kind);
    GetParam().side(*written) = GetParam().value;
    testing::nameDataFile(*written, dir / "side");
    Write_DataFile(*written, "");

    auto d = makeDesignData();
    testing::fillStoredItems(*d, kind, 3);
    testing::nameDataFile(*d, dir / "side");
    expectReadRefusedNaming(*d, {"side.zuv", GetParam().line, GetParam().item,
                                 "値 " + std::to_string(GetParam().value)});
}

// Line numbers of the current layout: the calm reaction of direction 0 on
// line 230, rank r from line 232 + 4(r - 1) with the crest side on its second
// and the trough side on its fourth line; direction 1 from line 302 likewise.
INSTANTIATE_TEST_SUITE_P(
    Cases, FatigueReactionSide,
    ::testing::Values(
        FatigueSideCase{"CalmStateZero",
                        [](DesignData& d) -> int16_t& { return d.NamiHirou(0).Kbn; }, 0, "230 行目",
                        "NamiHirou(0).Kbn"},
        FatigueSideCase{"CrestOfTheFirstRankThree",
                        [](DesignData& d) -> int16_t& { return d.NamiHirou(0).Kbn1(1); }, 3,
                        "233 行目", "NamiHirou(0).Kbn1(1)"},
        FatigueSideCase{"TroughOfTheLastRankZero",
                        [](DesignData& d) -> int16_t& { return d.NamiHirou(0).Kbn2(15); }, 0,
                        "291 行目", "NamiHirou(0).Kbn2(15)"},
        FatigueSideCase{"HeadDirectionCrestOfTheSecondRankMinusOne",
                        [](DesignData& d) -> int16_t& { return d.NamiHirou(1).Kbn1(2); }, -1,
                        "308 行目", "NamiHirou(1).Kbn1(2)"},
        FatigueSideCase{"HeadDirectionCalmStateTwenty",
                        [](DesignData& d) -> int16_t& { return d.NamiHirou(1).Kbn; }, 20,
                        "302 行目", "NamiHirou(1).Kbn"}),
    [](const auto& info) { return std::string(info.param.name); });

// Beside equal edge values the side changes nothing and is read as it stands
// (new data hold 0 there).
TEST(FatigueReactionSide, BesideEqualEdgeValuesAnySideIsRead) {
    test::TempDir dir;
    auto written = makeDesignData();
    testing::fillStoredItems(*written, {"breakwater", 1, 2, 1, 2});
    auto& n = written->NamiHirou(0);
    n.Shou = n.Dai;
    n.Kbn = 0;
    n.Ti(4, 26) = n.Ti(4, 25);
    n.Kbn1(4) = 0;
    n.Hanryoku(4, 2) = n.Hanryoku(4, 1);
    n.Kbn2(4) = 3;
    testing::nameDataFile(*written, dir / "equal");
    Write_DataFile(*written, "");

    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "equal");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*d, prompt));
    EXPECT_EQ(d->NamiHirou(0).Kbn, 0);
    EXPECT_EQ(d->NamiHirou(0).Kbn1(4), 0);
    EXPECT_EQ(d->NamiHirou(0).Kbn2(4), 3);
    EXPECT_EQ(d->NamiHirou(0).Shou, written->NamiHirou(0).Dai);
}

// The names of the file (the title, the wall and side names, the tide
// name) each stand within one line of the reports and figures: a name that
// holds a line end would break its line in two. A file saved with a name,
// that name then split by a line end between its quotes, is refused naming
// the file, the line and the item, and leaves the data in use as they were;
// such a name is never saved.
struct NameCase {
    const char* name;
    std::function<std::string&(DesignData&)> text;
    const char* line;  // the line of the file the name stands on
    const char* item;
};

// A data file in `dir` whose name of the case is "marker", written by the
// writer: its bytes, and where the quoted name stands (npos unless it stands
// there once).
struct MarkedName {
    std::string data;
    std::size_t at = std::string::npos;
};
MarkedName writeMarkedName(DesignData& d, const fs::path& dir, const NameCase& c) {
    testing::fillStoredItems(d, {"n", 1, 1, 0, 2});
    testing::nameDataFile(d, dir / "names");
    c.text(d) = "marker";
    Write_DataFile(d, "");
    MarkedName m{test::fileBytes(dir / "names.zuv")};
    const std::size_t at = m.data.find("\"marker\"");
    if (at != std::string::npos && m.data.find("\"marker\"", at + 1) == std::string::npos)
        m.at = at;
    return m;
}

// The file of `bytes` is refused on reading, naming the file, the line and
// the item of the case and the cause, with data in use.
void expectSpoiltNameRefused(const fs::path& dir, const std::string& bytes, const NameCase& c,
                             const char* cause) {
    test::writeBytes(dir / "names.zuv", bytes);
    auto in = makeDesignData();
    testing::fillStoredItems(*in, {"in use", 1, 1, 0, 2});
    testing::nameDataFile(*in, dir / "names");
    expectReadRefusedNaming(*in, {"names.zuv", c.line, c.item, cause});
}

class NameWithALineEnd : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameWithALineEnd, IsRefusedOnReadingAndNeverSaved) {
    test::TempDir dir;
    auto d = makeDesignData();
    const auto [data, at] = writeMarkedName(*d, dir.path(), GetParam());
    ASSERT_NE(at, std::string::npos);
    // The name "ab", then a line end, then "cd" inside the same quotes.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(end)));
        std::string spoilt = data;
        spoilt.replace(at, 8, "\"ab" + std::string(end) + "cd\"");
        expectSpoiltNameRefused(dir.path(), spoilt, GetParam(), "改行");
    }

    // The window or an import cannot save such a name either: the save is
    // refused naming the item and leaves the files as they were.
    test::writeBytes(dir / "names.zuv", data);
    const std::string rebar = test::fileBytes(dir / "names.zud");
    for (const char* name : {"ab\r\ncd", "ab\ncd", "ab\rcd"}) {
        GetParam().text(*d) = name;
        try {
            Write_DataFile(*d, "");
            ADD_FAILURE() << "the name was saved";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_NE(std::string(e.what()).find(GetParam().item), std::string::npos) << e.what();
        }
        EXPECT_EQ(test::fileBytes(dir / "names.zuv"), data);
        EXPECT_EQ(test::fileBytes(dir / "names.zud"), rebar);
    }
}

const NameCase kNameCases[] = {
    NameCase{"Title", [](DesignData& d) -> std::string& { return d.GyoumuMei; }, "2 行目",
             "GyoumuMei"},
    NameCase{"FrontWall", [](DesignData& d) -> std::string& { return d.HekiName(0); }, "3 行目",
             "HekiName(0)"},
    NameCase{"LandSide", [](DesignData& d) -> std::string& { return d.UmiRikuName(1); }, "3 行目",
             "UmiRikuName(1)"},
    NameCase{"HeadSide", [](DesignData& d) -> std::string& { return d.TeitouTeikanName(0); },
             "3 行目", "TeitouTeikanName(0)"},
    NameCase{"LastWall", [](DesignData& d) -> std::string& { return d.HekiName(4); }, "3 行目",
             "HekiName(4)"},
    NameCase{"Tide", [](DesignData& d) -> std::string& { return d.KihonJouken.NiniChouiName; },
             "17 行目", "KihonJouken.NiniChouiName"}};

INSTANTIATE_TEST_SUITE_P(Names, NameWithALineEnd, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A name the writer saves stands in quotes and never holds a double quote
// (none can be read back). A name without its quotes that holds one (edited
// by hand: ab" or a"b) was read as it stood, and the next save then refused
// it: the file could be opened but never saved again. It is refused on
// reading, naming the file, the line and the item, and the data in use stay.
class NameWithAQuoteOutsideQuotes : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameWithAQuoteOutsideQuotes, IsRefusedOnReading) {
    test::TempDir dir;
    auto d = makeDesignData();
    const auto [data, at] = writeMarkedName(*d, dir.path(), GetParam());
    ASSERT_NE(at, std::string::npos);
    for (const char* spoilt : {"marker\"", "mark\"er", " marker\" "}) {
        SCOPED_TRACE(spoilt);
        std::string bytes = data;
        bytes.replace(at, 8, spoilt);
        expectSpoiltNameRefused(dir.path(), bytes, GetParam(), "二重引用符");
    }
}

INSTANTIATE_TEST_SUITE_P(Names, NameWithAQuoteOutsideQuotes, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A name the writer saves ends at its closing quote. A name edited by hand to
// go on after it ("marker"def, "mark"er) was read up to the closing quote and
// the rest dropped: the file opened with a shorter name, which the next save
// wrote over the file. It is refused naming the file, the line and the item,
// and the data in use stay. Blanks alone after the closing quote lose
// nothing and are read as before.
struct AfterQuoteCase {
    const char* written;  // what stands in the file in place of "marker"
    const char* read;     // the name read, or null when the file is refused
};

class NameWithTextAfterItsClosingQuote : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameWithTextAfterItsClosingQuote, IsRefusedOnReading) {
    const AfterQuoteCase cases[] = {
        {"\"marker\"def", nullptr},   // text right after the closing quote
        {"\"mark\"er", nullptr},      // a quote in mid-name: "mark" and then er
        {"\"marker\" x ", nullptr},   // text after blanks
        {"\"mark\"\"er\"", nullptr},  // a doubled quote, as some writers escape one
        {"\"marker\"  ", "marker"},   // blanks alone
        {" \"marker\"\t", "marker"}};
    test::TempDir dir;
    auto d = makeDesignData();
    const auto [data, at] = writeMarkedName(*d, dir.path(), GetParam());
    ASSERT_NE(at, std::string::npos);
    for (const AfterQuoteCase& c : cases) {
        SCOPED_TRACE(c.written);
        std::string bytes = data;
        bytes.replace(at, 8, c.written);
        if (!c.read) {
            expectSpoiltNameRefused(dir.path(), bytes, GetParam(), "閉じる引用符の後");
            continue;
        }
        test::writeBytes(dir / "names.zuv", bytes);
        auto in = makeDesignData();
        testing::nameDataFile(*in, dir / "names");
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*in, prompt));
        EXPECT_EQ(GetParam().text(*in), c.read);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, NameWithTextAfterItsClosingQuote, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A model with every stored item set, written as `dir`/names.zuv and its
// companion names.zud for a test to spoil.
std::unique_ptr<DesignData> writeNamesFile(const std::filesystem::path& dir) {
    auto written = makeDesignData();
    testing::fillStoredItems(*written, {"n", 1, 2, 1, 2});
    testing::nameDataFile(*written, dir / "names");
    Write_DataFile(*written, "");
    return written;
}

// Reading `dir`/names, edited since `written` was written there, is refused
// as bad data naming every one of `parts`; with no parts it gives `written`
// back.
void expectNamesRefusedOrRead(const std::filesystem::path& dir, const DesignData& written,
                              const std::vector<std::string>& parts) {
    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "names");
    if (!parts.empty()) {
        expectReadRefusedNaming(*d, parts);
    } else {
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*d, prompt));
        EXPECT_TRUE(*d == written);
    }
}

// The writer never quotes a number. A number item edited into quotes with
// text after them ("1.25"5) was read as the number in the quotes, the rest
// dropped; it is refused naming the file, the line and the item. A number
// standing in quotes alone ("1.25") is read as the number, as before.
//
// Each case takes the written file, finds the item by its line and its place
// on the line (counted in the layout of the data file and the companion) and
// puts it in quotes, followed by `after`.
struct QuotedNumberCase {
    const char* name;
    const char* file;  // "names.zuv" or "names.zud"
    int line;
    int place;  // 0-based item of the line
    const char* after;
    const char* item;  // the item named by the refusal; null when read as written
};

class QuotedNumberItem : public ::testing::TestWithParam<QuotedNumberCase> {};

TEST_P(QuotedNumberItem, WithTextAfterItsQuotesIsRefused) {
    const QuotedNumberCase& c = GetParam();
    test::TempDir dir;
    const auto written = writeNamesFile(dir.path());
    // The item: the text between the line's place-th separator and the next.
    std::string bytes = test::fileBytes(dir / c.file);
    std::size_t at = 0;
    for (int l = 1; l < c.line; ++l) at = bytes.find("\r\n", at) + 2;
    const std::size_t lineEnd = bytes.find("\r\n", at);
    for (int k = 0; k < c.place; ++k) at = bytes.find(',', at) + 1;
    const std::size_t end = bytes.find_first_of(",\r", at);
    ASSERT_LE(end, lineEnd) << "the line has fewer items";
    const std::string number = bytes.substr(at, end - at);
    ASSERT_FALSE(number.empty());
    ASSERT_EQ(number.find('"'), std::string::npos);
    bytes.replace(at, end - at, "\"" + number + "\"" + c.after);
    test::writeBytes(dir / c.file, bytes);

    expectNamesRefusedOrRead(
        dir.path(), *written,
        c.item ? std::vector<std::string>{c.file, std::to_string(c.line) + " 行目", c.item,
                                          "閉じる引用符の後に"}
               : std::vector<std::string>{});
}

// Line 12 holds Hyoukou(1 to 3), line 16 Shitsusuu(1 to 2), line 4 the
// options with the Long HanchiKouryoMask fifth; the companion's line 1 its
// two flags, line 2 the header of location 0, line 3 the areas
// TekkinAs(1 to 9, 1, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedNumberItem,
    ::testing::Values(
        QuotedNumberCase{"DoubleWithADigitAfter", "names.zuv", 12, 0, "5", "Hyoukou(1)"},
        QuotedNumberCase{"DoubleWithTextAfter", "names.zuv", 12, 2, "m", "Hyoukou(3)"},
        QuotedNumberCase{"IntegerWithADigitAfter", "names.zuv", 16, 1, "0", "Shitsusuu(2)"},
        QuotedNumberCase{"LongWithADigitAfter", "names.zuv", 4, 4, "1", "HanchiKouryoMask"},
        QuotedNumberCase{"CompanionFlag", "names.zud", 1, 1, "9", "HaikinHenshuuFlag"},
        QuotedNumberCase{"CompanionArea", "names.zud", 3, 8, " 5", "TekkinAs(9,1,0,0)"},
        QuotedNumberCase{"DoubleInQuotesAlone", "names.zuv", 12, 0, "", nullptr},
        QuotedNumberCase{"IntegerInQuotesAloneWithBlanks", "names.zuv", 16, 1, "  ", nullptr},
        QuotedNumberCase{"AreaInQuotesAlone", "names.zud", 3, 8, "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The writer writes an Integer or Long item as a whole number. One edited
// into a fraction (2.5 rooms) was rounded half to even and opened as another
// value (2), which the next save kept; in a current file it is refused
// naming the file, the line and the item. A whole number in another form
// (2.0, 2E0) is the same value and is read.
struct FractionCase {
    const char* name;
    const char* file;
    int line;
    int place;           // 0-based item of the line
    const char* suffix;  // put after the written whole number
    const char* item;    // the item named by the refusal; null when read
};

class IntegerItemWithAFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(IntegerItemWithAFraction, IsRefusedInACurrentFile) {
    const FractionCase& c = GetParam();
    test::TempDir dir;
    const auto written = writeNamesFile(dir.path());
    std::vector<std::string> lines = linesOf(test::fileBytes(dir / c.file));
    std::vector<std::string> items;
    std::stringstream line(lines.at(c.line - 1));
    for (std::string i; std::getline(line, i, ',');) items.push_back(i);
    const std::string value = items.at(c.place) + c.suffix;
    ASSERT_EQ(items.at(c.place).find_first_not_of("-0123456789"), std::string::npos);
    items.at(c.place) = value;
    std::string edited;
    for (const std::string& i : items) edited += (edited.empty() ? "" : ",") + i;
    lines.at(c.line - 1) = edited;
    test::writeBytes(dir / c.file, joinLines(lines));

    expectNamesRefusedOrRead(
        dir.path(), *written,
        c.item ? std::vector<std::string>{c.file, std::to_string(c.line) + " 行目", c.item,
                                          "値 " + value + " は整数ではありません"}
               : std::vector<std::string>{});
}

// Line 16 holds Shitsusuu(1 to 2) (room counts), line 4 the options with the
// Long HanchiKouryoMask fifth; the companion's line 1 its two flags, line 4
// the diameters HaikinKei(1 to 9, 1, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerItemWithAFraction,
    ::testing::Values(
        FractionCase{"RoomCountAndAHalf", "names.zuv", 16, 0, ".5", "Shitsusuu(1)"},
        FractionCase{"RoomCountAndAQuarter", "names.zuv", 16, 1, ".25", "Shitsusuu(2)"},
        FractionCase{"LongMaskAndAHalf", "names.zuv", 4, 4, ".5", "HanchiKouryoMask"},
        FractionCase{"CompanionDiameterAndSixTenths", "names.zud", 4, 0, ".6",
                     "HaikinKei(1,1,0,0)"},
        FractionCase{"CompanionFlagAndAHalf", "names.zud", 1, 1, ".5", "HaikinHenshuuFlag"},
        FractionCase{"RoomCountWithAPointZero", "names.zuv", 16, 0, ".0", nullptr},
        FractionCase{"CompanionDiameterInExponentForm", "names.zud", 4, 0, "E0", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of the current version holds every record on its own line, with
// the items the record has. The reader took the items as one stream, a line
// end counting as a comma: an item moved from one line to the next (one line
// with an extra item, a later one short of one) opened with every item in
// between taken for its neighbour, and an extra item on one of the last
// lines of the companion shifted its last flags and was itself dropped. A
// line holding more items than its record, or too few, is refused naming
// the file, the line and the item.
//
// Lines counted by hand in the current layout: the data file's line 12
// holds Hyoukou(1 to 3), 13 Sunpou(1 to 4), 14 Sunpou(5), (12 to 20), (36),
// (38), 190 the 13 materials ending with EpsFooting. The companion: line 1
// the flags, per location 0 to 82 of bar set 0 a header and 5 x 3 lines
// (2 to 1329), the marker 1330, per location a header and 5 lines of flags
// (1331 to 1828), the marker 1829, the stirrups 1830 and 1831, bar set 1 as
// set 0 (1832 to 3159), its marker 3160 and its flags (3161 to 3658): 3658
// lines, line 3 the areas TekkinAs(1 to 9, 1, 0, 0), line 3657 the flags
// HaikinFlag(1 to 9, 4, 82, 1).
struct RecordCountCase {
    const char* name;
    const char* file;
    std::function<void(std::vector<std::string>&)> edit;
    const char* line;
    const char* item;
    const char* cause;
};

class RecordItemCount : public ::testing::TestWithParam<RecordCountCase> {};

TEST_P(RecordItemCount, OfACurrentFileIsThatOfItsRecord) {
    const RecordCountCase& c = GetParam();
    test::TempDir dir;
    const auto written = writeNamesFile(dir.path());
    std::vector<std::string> lines = linesOf(test::fileBytes(dir / c.file));
    ASSERT_EQ(lines.size(), std::string(c.file) == "names.zud" ? 3658u : 371u);
    c.edit(lines);
    test::writeBytes(dir / c.file, joinLines(lines));

    expectNamesRefusedOrRead(dir.path(), *written, {c.file, c.line, c.item, c.cause});
}

// Line `n` (1-based) of the lines.
std::string& lineNo(std::vector<std::string>& lines, std::size_t n) { return lines.at(n - 1); }
// Line `n` without its last item.
void dropLastItem(std::vector<std::string>& lines, std::size_t n) {
    std::string& l = lineNo(lines, n);
    l.erase(l.rfind(','));
}

constexpr const char* kExtra = "この行のレコードにない項目";
constexpr const char* kShort = "項目が足りません";
constexpr const char* kBlank = "空行があります";

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordItemCount,
    ::testing::Values(RecordCountCase{"AnItemMovedUpALine", "names.zuv",
                                      [](std::vector<std::string>& l) {
                                          lineNo(l, 12) += ",9";
                                          dropLastItem(l, 13);
                                      },
                                      "12 行目", "Hyoukou(3)", kExtra},
                      RecordCountCase{"AnItemMovedDownALine", "names.zuv",
                                      [](std::vector<std::string>& l) {
                                          dropLastItem(l, 13);
                                          lineNo(l, 14) += ",9";
                                      },
                                      "13 行目", "Sunpou(4)", kShort},
                      RecordCountCase{"OneExtraItem", "names.zuv",
                                      [](std::vector<std::string>& l) { lineNo(l, 190) += ",0.5"; },
                                      "190 行目", "EpsFooting", kExtra},
                      // Named as the blank line it is (see BlankLines below).
                      RecordCountCase{
                          "AnEmptyLineBetweenRecords", "names.zuv",
                          [](std::vector<std::string>& l) { l.insert(l.begin() + 12, ""); },
                          "13 行目", "Sunpou(1)", kBlank},
                      RecordCountCase{"CompanionAreasShortOfOne", "names.zud",
                                      [](std::vector<std::string>& l) {
                                          dropLastItem(l, 3);
                                          lineNo(l, 4) += ",13";
                                      },
                                      "3 行目", "TekkinAs(9,1,0,0)", kShort},
                      RecordCountCase{"CompanionFlagsOfTheLastLocationWithAnExtraItem", "names.zud",
                                      [](std::vector<std::string>& l) { lineNo(l, 3657) += ",1"; },
                                      "3657 行目", "HaikinFlag(9,4,82,1)", kExtra}),
    [](const auto& info) { return std::string(info.param.name); });

// No record of a current file is a blank line: every record has an item,
// and the writer writes every number. A blank line in place of a record of
// one item (line 24, ChuuzumeSeishiDoatsuKeisuu) was read as that item
// empty, 0, and the file opened with it; a blank line inserted before the
// version gave "version 0" and before a record of several items "items
// short"; a blank line before the end record, or an end record that is not
// 2007, was refused naming the line after it. Each is refused naming its
// own line and, for a record, the item the line stands for.
INSTANTIATE_TEST_SUITE_P(
    BlankLines, RecordItemCount,
    ::testing::Values(RecordCountCase{"ALineOfOneItemLeftBlank", "names.zuv",
                                      [](std::vector<std::string>& l) { lineNo(l, 24).clear(); },
                                      "24 行目", "ChuuzumeSeishiDoatsuKeisuu", kBlank},
                      RecordCountCase{"ABlankLineBeforeTheVersion", "names.zuv",
                                      [](std::vector<std::string>& l) { l.insert(l.begin(), ""); },
                                      "1 行目", "DataFileVersion", kBlank},
                      // Lines 369 to 371: K2Footing, SigmaSlGendo, the end record 2007.
                      RecordCountCase{
                          "ABlankLineBeforeTheEndRecord", "names.zuv",
                          [](std::vector<std::string>& l) { l.insert(l.begin() + 370, ""); },
                          "371 行目", "終わりのレコード 2007", "空行です"},
                      RecordCountCase{"AnEndRecordThatIsNot2007", "names.zuv",
                                      [](std::vector<std::string>& l) { lineNo(l, 371) = "2006"; },
                                      "371 行目", "終わりのレコード", "2007 ではありません"},
                      // Line 3 holds the nine areas TekkinAs(1 to 9, 1, 0, 0).
                      RecordCountCase{"ACompanionLineLeftBlank", "names.zud",
                                      [](std::vector<std::string>& l) { lineNo(l, 3).clear(); },
                                      "3 行目", "TekkinAs(1,1,0,0)", kBlank}),
    [](const auto& info) { return std::string(info.param.name); });

// A number of a current file left empty was read as 0, the file opened with
// it and the next save wrote 0: the writer writes every number, and only the
// items the layout marks empty (line 10 after its two Integers, say) are
// empty. Such an item is refused naming the line and the item; the marked
// empty items read as before.
INSTANTIATE_TEST_SUITE_P(EmptyNumbers, RecordItemCount,
                         ::testing::Values(
                             // Line 12: Hyoukou(1 to 3), Doubles.
                             RecordCountCase{"ADoubleLeftEmpty", "names.zuv",
                                             [](std::vector<std::string>& l) {
                                                 std::string& s = lineNo(l, 12);
                                                 const std::size_t a = s.find(','),
                                                                   b = s.find(',', a + 1);
                                                 s.erase(a + 1, b - a - 1);
                                             },
                                             "12 行目", "Hyoukou(2)", "数値の項目が空です"},
                             // Line 16: Shitsusuu(1 to 2), Integers; the second left as blanks.
                             RecordCountCase{"AnIntegerLeftAsBlanks", "names.zuv",
                                             [](std::vector<std::string>& l) {
                                                 std::string& s = lineNo(l, 16);
                                                 s = s.substr(0, s.find(',') + 1) + "  ";
                                             },
                                             "16 行目", "Shitsusuu(2)", "数値の項目が空です"},
                             // The companion's line 3, its last area.
                             RecordCountCase{"ACompanionAreaLeftEmpty", "names.zud",
                                             [](std::vector<std::string>& l) {
                                                 std::string& s = lineNo(l, 3);
                                                 s.erase(s.rfind(',') + 1);
                                             },
                                             "3 行目", "TekkinAs(9,1,0,0)", "数値の項目が空です"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Older versions are read as a stream of items, as their programs read them:
// a version-41 file with a record split over two lines reads as the whole
// file does.
TEST(RecordItemCount, AnOlderFileIsReadAsAStreamOfItems) {
    test::TempDir dir;
    auto m = makeDesignData();
    testing::fillStoredItems(*m, {"n", 1, 2, 1, 2});
    const std::string data = testing::oldDataFileText(*m, 41);
    const std::string companion = testing::oldCompanionText(*m, 41);
    std::vector<std::string> lines = linesOf(data);
    // Line 12 (Hyoukou 1 to 3) as two lines.
    std::string& l12 = lineNo(lines, 12);
    const std::size_t comma = l12.rfind(',');
    lines.insert(lines.begin() + 12, l12.substr(comma + 1));
    lineNo(lines, 12).erase(comma);

    const auto read = [&](const std::string& text) {
        testing::writeTextFile(dir / "old.zuv", text);
        testing::writeTextFile(dir / "old.zud", companion);
        auto d = makeDesignData();
        testing::nameDataFile(*d, dir / "old");
        ScriptedPrompt prompt;
        EXPECT_TRUE(Read_DataFile(*d, prompt));
        return d;
    };
    const auto whole = read(data);
    const auto split = read(joinLines(lines));
    EXPECT_TRUE(*split == *whole);
    EXPECT_EQ(split->Hyoukou(3), m->Hyoukou(3));
}

// A tab or another control code (pasted into a name box) breaks no line: a
// name stands in quotes in the data file, and wherever a report or a figure
// shows it, it runs to the end of its own line (a field's value, a heading,
// the text line of a figure). Such a name is saved and read back as it was,
// with the blanks at its ends and a comma, in every name of the file.
TEST(DataFileNames, ATabAControlCodeBlanksAtTheEndsAndACommaReadBackAsWritten) {
    const std::string names[] = {"a\tb",         "\tfront\t",    "x\x01y\x1b[0m\x7f",
                                 "  two ends  ", "港外側, 前壁", "\x1f"};
    for (const std::string& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        test::TempDir dir;
        auto written = makeDesignData();
        testing::fillStoredItems(*written, {"n", 1, 1, 0, 2});
        testing::nameDataFile(*written, dir / "names");
        for (const NameCase& c : kNameCases) c.text(*written) = name + c.name;
        Write_DataFile(*written, "");
        auto d = makeDesignData();
        testing::nameDataFile(*d, dir / "names");
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*d, prompt));
        for (const NameCase& c : kNameCases) EXPECT_EQ(c.text(*d), name + c.name) << c.item;
    }
}

// The footing stirrups of the companion: the limit-state capacity divides
// by the spacing and grows with the count. A spacing just above 0 made it
// astronomically large (while the allowable-stress check required no bars,
// where a spacing of 0 is judged as none), and a count of 1E+300 overflowed
// while K4.pdt was written, naming neither the file nor the value. A spacing
// above 0 and below 0.001 mm (the dialog takes one below 0.001 as none and
// keeps whole millimetres) and a count above 1000 (some 166 bars of 6 mm
// stand side by side in a metre) are refused naming the file, the line and
// the item. What the dialog stores reads back as written: no spacing (0 or
// less), any count up to 1000, any angle.
//
// The lines, counted by hand in a version-42 companion: line 1 the flags;
// per location 0 to 82 a header and 5 x 3 lines of cells (83 x 16 = 1328
// lines, 2 to 1329); the marker line 1330; per location a header and 5 lines
// of flags (83 x 6 = 498 lines, 1331 to 1828); the marker line 1829; the two
// stirrup records on lines 1830 and 1831.
struct StirrupCase {
    const char* name;
    int record;
    double SendanHokyouRec::*field;
    double value;
    const char* item;  // empty: read back as written
};

class CompanionStirrups : public ::testing::TestWithParam<StirrupCase> {};

TEST_P(CompanionStirrups, AValueBeyondAnyStirrupSetIsRefused) {
    const StirrupCase& c = GetParam();
    test::TempDir dir;
    auto written = makeDesignData();
    testing::fillStoredItems(*written, {"stirrups", 1, 1, 0, 2});
    testing::nameDataFile(*written, dir / "s");
    written->SendanHokyou(c.record).*c.field = c.value;
    Write_DataFile(*written, "");

    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "s");
    if (*c.item) {
        const std::string line = std::to_string(1829 + c.record) + " 行目";
        expectReadRefusedNaming(*d, {"s.zud", line, c.item});
    } else {
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*d, prompt));
        EXPECT_EQ(d->SendanHokyou(c.record).*c.field, c.value);
        EXPECT_TRUE(d->SendanHokyou(1) == written->SendanHokyou(1));
        EXPECT_TRUE(d->SendanHokyou(2) == written->SendanHokyou(2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, CompanionStirrups,
    ::testing::Values(
        StirrupCase{"SpacingJustAboveZero", 1, &SendanHokyouRec::Kankaku, 0.0005,
                    "SendanHokyou(1).Kankaku"},
        StirrupCase{"SpacingTiny", 2, &SendanHokyouRec::Kankaku, 1e-300, "SendanHokyou(2).Kankaku"},
        StirrupCase{"CountAboveAnySet", 1, &SendanHokyouRec::Honsuu, 1001.0,
                    "SendanHokyou(1).Honsuu"},
        StirrupCase{"CountHuge", 2, &SendanHokyouRec::Honsuu, 1e300, "SendanHokyou(2).Honsuu"},
        StirrupCase{"SpacingNone", 1, &SendanHokyouRec::Kankaku, 0.0, ""},
        StirrupCase{"SpacingNegative", 2, &SendanHokyouRec::Kankaku, -200.0, ""},
        StirrupCase{"SpacingSmallest", 1, &SendanHokyouRec::Kankaku, 0.001, ""},
        StirrupCase{"SpacingLargest", 2, &SendanHokyouRec::Kankaku, 1e300, ""},
        StirrupCase{"CountLargest", 1, &SendanHokyouRec::Honsuu, 1000.0, ""},
        StirrupCase{"CountNegative", 2, &SendanHokyouRec::Honsuu, -2.0, ""},
        StirrupCase{"AngleAnyFinite", 1, &SendanHokyouRec::Kakudo, 1e300, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A file damaged by a crash often holds a run of zero bytes where its text
// was. The message of such a file names the file, the line, the item and the
// cause: the zero bytes quoted in it do not cut it short.
TEST(DataFileReader, ZeroBytesInANumberAreAClearErrorNamingTheCause) {
    test::TempDir dir;
    auto written = makeDesignData();
    testing::fillStoredItems(*written, {"quay wall", 1, 1, 0, 2});
    testing::nameDataFile(*written, dir / "zero");
    Write_DataFile(*written, "");
    // Three zero bytes over the start of line 13 (Sunpou 1 to 4).
    std::string bytes = test::fileBytes(dir / "zero.zuv");
    std::size_t at = 0;
    for (int line = 1; line < 13; ++line) at = bytes.find("\r\n", at) + 2;
    bytes.replace(at, 3, std::string(3, '\0'));
    test::writeBytes(dir / "zero.zuv", bytes);

    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "zero");
    expectReadRefusedNaming(*d, {"zero.zuv", "13 行目", "Sunpou(1)", "は数値ではありません"});
}

// The largest magnitude a stored value holds, and the sides a reaction has,
// are read as they stand.
TEST(DataFileReader, ReadsTheLargestStoredMagnitudeAndBothReactionSides) {
    test::TempDir dir;
    std::string data = handWrittenDataFile();
    replaceLine(data, 13, "13.01,-1E+300,13.03,13.04");
    replaceLine(data, 84, "84.01,84.02,84.03,1");
    replaceLine(data, 85, "85.01,85.02,85.03,2");
    testing::writeTextFile(dir / "edge.zuv", data);
    testing::writeTextFile(dir / "edge.zud", handWrittenCompanion());
    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "edge");
    ScriptedPrompt prompt;
    Read_DataFile(*d, prompt);
    EXPECT_EQ(d->Sunpou(2), -1e300);
    EXPECT_EQ(d->HanryokuData(2, 0).DaiGawa, 1);
    EXPECT_EQ(d->HanryokuData(3, 0).DaiGawa, 2);
}

TEST(DataFileReader, RefusesANewerVersionWithItsMessageAndReadsNothing) {
    test::TempDir dir;
    std::string data = handWrittenDataFile();
    replaceLine(data, 1, "43");
    testing::writeTextFile(dir / "new.zuv", data);
    testing::writeTextFile(dir / "new.zud", handWrittenCompanion());
    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "new");
    auto before = std::make_unique<DesignData>(*d);
    ScriptedPrompt prompt;
    EXPECT_FALSE(Read_DataFile(*d, prompt));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Information);
    EXPECT_EQ(prompt.asked[0].title, "読み込みエラー");
    // The file named, with its version and the newest this system reads.
    EXPECT_EQ(prompt.asked[0].text,
              "現在のシステムより新しいバージョンのシステムで作成されたデータは読み込めません。\r"
              "データの読み込みを中止します。\r" +
                  (dir / "new.zuv").string() + "（データのバージョン 43、このシステムは 42 まで）");
    EXPECT_TRUE(*d == *before);
}

TEST(DataFileReader, MissingCompanionIsToldAndLeavesNoRebarResults) {
    test::TempDir dir;
    testing::writeTextFile(dir / "solo.zuv", handWrittenDataFile());
    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "solo");
    d->HaikinKekkaFlag = 1;
    d->HaikinHenshuuFlag = 1;
    d->HaikinKei(1, 1, 51, 0) = 22;
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*d, prompt));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "ファイルを開く");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Information);
    EXPECT_EQ(prompt.asked[0].text, "配筋データファイル「" + (dir / "solo").string() +
                                        ".zud」が読み込めません。\r"
                                        "配筋データを破棄して読み込みを続行します。");
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_EQ(d->HaikinHenshuuFlag, 1);        // keeps its value
    EXPECT_EQ(d->HaikinKei(1, 1, 51, 0), 22);  // the cells keep theirs
    EXPECT_EQ(d->GyoumuMei, "港湾ケーソン,試験");
}

TEST(DataFileReader, FindsTheCompanionWhateverTheCaseOfItsExtension) {
    test::TempDir dir;
    testing::writeTextFile(dir / "up.zuv", handWrittenDataFile());
    testing::writeTextFile(dir / "up.ZUD", handWrittenCompanion());
    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "up");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*d, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_DOUBLE_EQ(d->TekkinAs(2, 3, 5, 0), 5.32);
}

// ---- option values on reading ----------------------------------------------

struct OptionCase {
    const char* name;
    int line;
    std::string text;
    std::function<void(const DesignData&)> expect;
};

class OptionOnReading : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionOnReading, IsReadAsTheListAndTheThresholdRuleSay) {
    test::TempDir dir;
    std::string data = handWrittenDataFile();
    replaceLine(data, GetParam().line, GetParam().text);
    testing::writeTextFile(dir / "o.zuv", data);
    testing::writeTextFile(dir / "o.zud", handWrittenCompanion());
    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "o");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*d, prompt));
    GetParam().expect(*d);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionOnReading,
    ::testing::Values(
        // KetaKajuu 7 is no code: its fallback is 3.
        OptionCase{"DecimalsOutsideTheListBecome3", 5, "1,3,2,7,2,1,4,2,2,1",
                   [](const DesignData& d) { EXPECT_EQ(d.KetaKajuu, 3); }},
        // YobiOption1 keeps 1, 3, 4; 0 becomes 2.
        OptionCase{"SpareOptionFallsBackTo2", 5, "1,3,2,3,2,1,0,2,2,1",
                   [](const DesignData& d) { EXPECT_EQ(d.YobiOption1, 2); }},
        // ShihenKeisan: 1 or more is kept, 0 becomes 1.
        OptionCase{"PlateModelBelow1Becomes1", 4, "1,2,3,3,987135,2,3,2,0,2",
                   [](const DesignData& d) { EXPECT_EQ(d.ShihenKeisan, 1); }},
        OptionCase{"SideWallConversion9Becomes1", 4, "1,2,3,9,987135,2,3,2,4,2",
                   [](const DesignData& d) { EXPECT_EQ(d.SokuhekiKanzan, 1); }},
        OptionCase{"BarSeries5BecomesJis", 8, "1,1,1,3,5,0.85,1,1,1,1",
                   [](const DesignData& d) { EXPECT_EQ(d.TekkinKikaku, 0); }},
        // A threshold of 0 % reads back as the neutral 1.0.
        OptionCase{"ThresholdZeroBecomesOne", 8, "1,1,1,3,0,0,1,1,1,1",
                   [](const DesignData& d) { EXPECT_EQ(d.SikiiTi, 1.0); }},
        // No input gives a ratio between 0 and 0.01: the neutral 1.0.
        OptionCase{"ThresholdBelowOnePercentBecomesOne", 8, "1,1,1,3,0,0.005,1,1,1,1",
                   [](const DesignData& d) { EXPECT_EQ(d.SikiiTi, 1.0); }},
        // A negative ratio is no threshold: kept as it is, for the range of
        // the threshold to refuse it before a calculation (it ran as 100 %).
        OptionCase{"NegativeThresholdIsKeptForItsRangeToRefuse", 8, "1,1,1,3,0,-0.5,1,1,1,1",
                   [](const DesignData& d) { EXPECT_EQ(d.SikiiTi, -0.5); }},
        OptionCase{"ThresholdOfOnePercentIsKept", 8, "1,1,1,3,0,0.01,1,1,1,1",
                   [](const DesignData& d) { EXPECT_EQ(d.SikiiTi, 0.01); }},
        // The switches the pages show as check boxes are on only as 1, in
        // the calculation as on the page; any other value reads as off.
        OptionCase{"AnEditionOtherThanH19IsH11", 8, "1,1,1,3,0,.85,1,1,9,1",
                   [](const DesignData& d) { EXPECT_EQ(d.Kijun2007Sw, 0); }},
        OptionCase{"TideLevelsOtherThan1AreNotVerified", 11, "1,0,50,0,1,-1,1,0,0,1,0,1,0,1,0,7",
                   [](const DesignData& d) {
                       const int16_t want[2][9] = {{0, 1, 0, 0, 0, 1, 0, 1, 0},
                                                   {0, 0, 1, 0, 1, 0, 1, 0, 0}};
                       for (int dir = 0; dir <= 1; ++dir)
                           for (int k = 1; k <= 8; ++k)
                               EXPECT_EQ(d.KentouChoui(k, dir), want[dir][k])
                                   << "level " << k << ", direction " << dir;
                   }},
        OptionCase{"AnUpliftShapeOtherThan1IsOff", 155, "5",
                   [](const DesignData& d) { EXPECT_EQ(d.YouatsuDaikeiSw, 0); }},
        OptionCase{"DynamicPressureWallsOtherThan1AreOff", 188, "188.01,188.02,2,0,-1,1,1,188.08",
                   [](const DesignData& d) {
                       EXPECT_EQ(d.DousuiatsuKentouSw(0), 0);
                       EXPECT_EQ(d.DousuiatsuKentouSw(1), 0);
                       EXPECT_EQ(d.DousuiatsuKentouSw(2), 0);
                       EXPECT_EQ(d.DousuiatsuKentouSw(3), 1);
                       EXPECT_EQ(d.DousuiatsuJougenSw, 1);
                   }},
        // The fatigue loads come from the wave table (2) for any value but 1
        // (the serviceability loads).
        OptionCase{"AFatigueLoadSourceOtherThan1IsTheWaveTable", 7, "2,0,1,2,2,2,1,1,1,2",
                   [](const DesignData& d) { EXPECT_EQ(d.HirouGairyokuSw, 2); }},
        OptionCase{"TheServiceabilityLoadsForFatigueAreKept", 7, "2,1,1,2,2,2,1,1,1,2",
                   [](const DesignData& d) { EXPECT_EQ(d.HirouGairyokuSw, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFile, ThresholdZeroReopensAsTheNeutralOne) {
    test::TempDir dir;
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    d->SikiiTi = 0.0;
    testing::nameDataFile(*d, dir / "z");
    Write_DataFile(*d, "");
    auto back = makeDesignData();
    testing::nameDataFile(*back, dir / "z");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*back, prompt));
    EXPECT_EQ(back->SikiiTi, 1.0);
}

// ---- saving ------------------------------------------------------------------

TEST(DataFileWriter, SaveUnderANewNameCopiesTheSettlementFilesOfTheOldName) {
    test::TempDir dir;
    test::writeBytes(dir / "old.FTW", "settlement data\r\n");
    test::writeBytes(dir / "old.ftr", "hand-over\r\n");  // any letter case
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    testing::nameDataFile(*d, dir / "new");
    Write_DataFile(*d, dir / "old");
    EXPECT_EQ(test::fileBytes(dir / "new.FTW"), "settlement data\r\n");
    EXPECT_EQ(test::fileBytes(dir / "new.FTR"), "hand-over\r\n");
}

// Each of the two files is copied only when the old name has it, and a copy
// replaces what the new name held.
TEST(DataFileWriter, SaveUnderANewNameCopiesEachSettlementFileThatExistsOverTheNewNames) {
    test::TempDir dir;
    test::writeBytes(dir / "old.FTR", "hand-over of old\r\n");
    test::writeBytes(dir / "new.FTW", "settlement of new\r\n");
    test::writeBytes(dir / "new.FTR", "hand-over of new\r\n");
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    testing::nameDataFile(*d, dir / "new");
    Write_DataFile(*d, dir / "old");
    EXPECT_EQ(test::fileBytes(dir / "new.FTR"), "hand-over of old\r\n");
    EXPECT_EQ(test::fileBytes(dir / "new.FTW"), "settlement of new\r\n");
    EXPECT_FALSE(fs::exists(dir / "old.FTW"));
    EXPECT_EQ(test::fileBytes(dir / "old.FTR"), "hand-over of old\r\n");
}

// A settlement file that cannot go along (its new name taken by a folder, or
// the old one unreadable as a file) fails the save before any file of the
// new name is written: the engineer is not told that a save failed while the
// data file and its companion already stand under the new name.
TEST(DataFileWriter, ASettlementFileThatCannotGoAlongFailsTheSaveWithNothingWritten) {
    struct Case {
        const char* why;
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        {"the new name's .FTW is a folder",
         [](const fs::path& dir) { fs::create_directory(dir / "new.FTW"); }},
        {"the old name's .FTR is a folder",
         [](const fs::path& dir) {
             fs::remove(dir / "old.FTR");
             fs::create_directory(dir / "old.FTR");
         }},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        test::writeBytes(dir / "old.FTW", "settlement data\r\n");
        test::writeBytes(dir / "old.FTR", "hand-over\r\n");
        c.spoil(dir.path());
        auto d = makeDesignData();
        testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
        testing::nameDataFile(*d, dir / "new");
        EXPECT_THROW(Write_DataFile(*d, dir / "old"), RuntimeError) << c.why;
        for (const char* name : {"new.zuv", "new.zud", "new.FTR"})
            EXPECT_FALSE(fs::exists(dir / name)) << c.why << ": " << name;
        EXPECT_EQ(test::fileBytes(dir / "old.FTW"), "settlement data\r\n") << c.why;
    }
}

TEST(DataFileWriter, OverwriteSaveAndSaveUnderTheSameNameCopyNothing) {
    test::TempDir dir;
    test::writeBytes(dir / "other.FTW", "x");
    test::writeBytes(dir / "same.FTW", "own");
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    testing::nameDataFile(*d, dir / "same");
    Write_DataFile(*d, "");
    Write_DataFile(*d, dir / "same");
    EXPECT_EQ(test::fileBytes(dir / "same.FTW"), "own");
    EXPECT_FALSE(fs::exists(dir / "same.FTR"));
}

TEST(DataFileWriter, AFailedSaveLeavesThePreviousFilesAsTheyWere) {
    test::TempDir dir;
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    testing::nameDataFile(*d, dir / "keep");
    Write_DataFile(*d, "");
    const std::string data = test::fileBytes(dir / "keep.zuv");
    const std::string rebar = test::fileBytes(dir / "keep.zud");

    // A double quote inside a text has no form in the file.
    d->GyoumuMei = "a \"quoted\" title";
    EXPECT_THROW(Write_DataFile(*d, ""), RuntimeError);
    // A character outside code page 932 (U+00E9 has no form there).
    d->GyoumuMei = "caf\xC3\xA9";
    d->Sunpou(SunpouIchi::HashiHeiko) = 99.0;
    EXPECT_THROW(Write_DataFile(*d, ""), RuntimeError);
    EXPECT_EQ(test::fileBytes(dir / "keep.zuv"), data);
    EXPECT_EQ(test::fileBytes(dir / "keep.zud"), rebar);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 2u);  // no temporary file left behind
}

TEST(DataFileWriter, AFolderThatCannotBeWrittenIsAFileError) {
    test::TempDir dir;
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    testing::nameDataFile(*d, dir / "missing" / "x");
    try {
        Write_DataFile(*d, "");
        FAIL() << "written";
    } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::FileError); }
}

}  // namespace
}  // namespace zuv::data

namespace zuv::data {
namespace {

// The open command keeps the data in use, file name included, when the file
// it tries is broken or refused.
TEST(OpenDataFileKeepingCurrent, ABrokenOrRefusedFileLeavesTheDataInUse) {
    test::TempDir dir;
    std::string broken = handWrittenDataFile();
    replaceLine(broken, 39, "5");
    testing::writeTextFile(dir / "broken.zuv", broken);
    std::string newer = handWrittenDataFile();
    replaceLine(newer, 1, "50");
    testing::writeTextFile(dir / "newer.zuv", newer);

    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"in use", 0, 2, 1, 1});
    testing::nameDataFile(*d, dir / "current");
    auto before = std::make_unique<DesignData>(*d);
    ScriptedPrompt prompt;
    auto reset = [](DesignData& x) { Set_DataDefault(x); };
    EXPECT_THROW(Open_DataFileKeepingCurrent(*d, dir / "broken.zuv", prompt, reset), RuntimeError);
    EXPECT_TRUE(*d == *before);
    EXPECT_FALSE(Open_DataFileKeepingCurrent(*d, dir / "newer.zuv", prompt, reset));
    EXPECT_TRUE(*d == *before);
    EXPECT_EQ(prompt.asked.size(), 1u);
}

// Opening a good file: the defaults first, then the file; the companion is
// found by the base name.
TEST(OpenDataFileKeepingCurrent, OpensOverTheDefaultsAndNamesTheFile) {
    test::TempDir dir;
    testing::writeTextFile(dir / "good.zuv", handWrittenDataFile());
    testing::writeTextFile(dir / "good.zud", handWrittenCompanion());
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"in use", 0, 2, 1, 1});
    ScriptedPrompt prompt;
    ASSERT_TRUE(Open_DataFileKeepingCurrent(*d, dir / "good.zuv", prompt,
                                            [](DesignData& x) { Set_DataDefault(x); }));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->DataFileName, dir / "good.zuv");
    EXPECT_EQ(d->DataFileBase, dir / "good");
    EXPECT_EQ(d->GyoumuMei, "港湾ケーソン,試験");
    EXPECT_DOUBLE_EQ(d->TekkinAs(2, 3, 5, 0), 5.32);
}

// A version-1 file over the real defaults: the items of later versions at
// their defaults, the standard edition (line 8, version 17 on) and the shear
// model (line 9, version 28 on) included.
TEST(OpenDataFileKeepingCurrent, Version1FileOpensWithTheLaterItemsAtTheirDefaults) {
    test::TempDir dir;
    auto m = makeDesignData();
    testing::fillStoredItems(*m, {"old", 1, 1, 0, 2});
    m->TekkinKikaku = TekkinKikakuKbn::JIS;
    m->TekkinJougen = 6;
    m->TekkinKagen = 2;
    testing::writeTextFile(dir / "one.zuv", testing::oldDataFileText(*m, 1));
    testing::writeTextFile(dir / "one.zud", testing::oldCompanionText(*m, 1));
    auto d = makeDesignData();
    ScriptedPrompt prompt;
    ASSERT_TRUE(Open_DataFileKeepingCurrent(*d, dir / "one.zuv", prompt,
                                            [](DesignData& x) { Set_DataDefault(x); }));
    auto defaults = makeDesignData();
    Set_DataDefault(*defaults);
    EXPECT_EQ(d->Kijun2007Sw, defaults->Kijun2007Sw);
    EXPECT_EQ(d->SendanModel, defaults->SendanModel);
    EXPECT_EQ(d->Fuk, defaults->Fuk);  // version 2 on
    EXPECT_EQ(d->SikiiTi, defaults->SikiiTi);
    EXPECT_EQ(d->Fyk, m->Fyk);
    EXPECT_EQ(d->TekkinJougen, 6);  // stored as D25
    EXPECT_EQ(d->DousuiatsuJougen, 999.999);
}

}  // namespace
}  // namespace zuv::data
