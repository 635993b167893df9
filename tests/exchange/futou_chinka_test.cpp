// The settlement hand-over: the head as the settlement program reads it,
// the rebar block, the pointer file and a data file never saved.
#include "exchange/futou_chinka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/control_snapshot.h"
#include "data/data_file.h"
#include "exchange_support.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "settlement/settlement.h"
#include "support/sample_data.h"

namespace zuv::test {

using namespace data::codes;

namespace {

using data::ControlSnapshot;
using data::DesignData;
using exchange::Write_FutouChinkaData;
namespace fs = std::filesystem;

// The input page as an engineer left it (texts as typed, some with units or blanks).
ControlSnapshot page() {
    ControlSnapshot c;
    c.cbo_T1 = "3";
    c.cbo_T2 = "2";
    c.T4 = "2.500";
    c.T5 = "-15.000";
    c.T6 = "4.500";
    c.T7 = "5.000";
    c.T8 = "4.250";
    c.T9 = "4.750";
    c.T10 = "0.200";
    c.T11 = {"0.450", "0.400", "0.350"};
    c.T12 = "0.250";
    c.T13 = "0.700";
    c.T72 = "";
    c.Cbo_F = 2;
    c.T14 = "1.500m";
    c.T15 = "0.800";
    c.T16 = "1.200";
    c.T17 = "0.300";
    c.T_ka = {"7", "5", "10", "6.25", "12", "8"};
    c.opt_p1 = 2;  // "15/30/60"
    c.oM = 1;      // "６"
    c.OTH = 2;
    c.O_marume = 2;
    return c;
}

std::unique_ptr<DesignData> handOverData(const TempDir& t) {
    auto d = caisson(2, 3, 1.5, 0);
    d->AppPath = t.path();
    d->DataFileName = t / "岸壁A.zuv";
    d->DataFileBase = t / "岸壁A";
    d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa) = 180;
    d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa) = 9;
    d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA) = 0.39;
    return d;
}

TEST(FutouChinka, HeadAsTheSettlementProgramReadsIt) {
    TempDir t;
    auto d = handOverData(t);
    Write_FutouChinkaData(*d, page());

    // The settlement program's reading order: value and label per record,
    // two whole lines before the covers.
    RecordReader in(t / "岸壁A.FTR");
    auto value = [&](const char* label) {
        const double v = in.readDouble();
        EXPECT_EQ(in.readString(), label);
        return v;
    };
    EXPECT_EQ(value("ファイルバージョン"), 2);
    EXPECT_EQ(value("1:係船岸、2:防波堤"), 1);
    EXPECT_EQ(value("法線平行方向室数"), 3);
    EXPECT_EQ(value("法線直角方向室数"), 2);
    EXPECT_EQ(value("端室法線平行方向内のり(m)"), 4.5);
    EXPECT_EQ(value("端室法線直角方向内のり(m)"), 5.0);
    EXPECT_EQ(value("中央室法線平行方向内のり(m)"), 4.25);
    EXPECT_EQ(value("中央室法線直角方向内のり(m)"), 4.75);
    EXPECT_EQ(value("ケーソン天端(m)"), 2.5);
    EXPECT_EQ(value("ケーソン下端(m)"), -15.0);
    EXPECT_EQ(value("前壁厚(m)"), 0.45);
    EXPECT_EQ(value("後壁厚(m)"), 0.4);
    EXPECT_EQ(value("側壁厚(m)"), 0.35);
    EXPECT_EQ(value("隔壁厚(m)"), 0.25);
    EXPECT_EQ(value("底版厚(m)"), 0.7);
    EXPECT_EQ(value("ふた厚(m)"), 0.0);  // an empty box reads as 0
    EXPECT_EQ(value("ハンチ(m)"), 0.2);
    EXPECT_EQ(value("フーチングタイプ"), 2);
    EXPECT_EQ(value("フーチング幅(m)"), 1.5);      // the leading number of "1.500m"
    EXPECT_EQ(value("フーチング付根高(m)"), 1.2);  // T16
    EXPECT_EQ(value("フーチング先端高(m)"), 0.8);  // T15
    EXPECT_EQ(value("フーチングハンチ(m)"), 0.3);
    EXPECT_EQ(in.readLine(), "\"かぶり(m)\"");
    EXPECT_EQ(in.readLine(),
              "\"側壁外側\",\"側壁内側\",\"底版下側\",\"底版上側\",\"フーチング下側\","
              "\"フーチング上側\"");
    // Covers typed in cm, handed over in m rounded to 0.001 by the design's
    // rounding method (here half up): 6.25 cm = 0.0625 m -> 0.063.
    const double covers[] = {0.07, 0.05, 0.1, 0.063, 0.12, 0.08};
    for (double c : covers) EXPECT_DOUBLE_EQ(in.readDouble(), c);
    EXPECT_EQ(value("鉄筋ピッチ(1:25cm,2:30cm,3:20cm)"), 2);
    EXPECT_EQ(value("モーメント分割数(6or8)"), 6);
    EXPECT_EQ(value("底版の鉄筋の配筋順(1:法線直角方向鉄筋が外側、2:法線平行方向鉄筋が外側)"), 2);
    EXPECT_EQ(value("丸め方法(1:五捨五入、2:四捨五入)"), 2);
    EXPECT_EQ(in.readDouble(), 180);
    EXPECT_EQ(in.readDouble(), 9);
    EXPECT_EQ(in.readDouble(), 0.39);
    EXPECT_EQ(in.readString(),
              "許容応力度－ケーソン本体用(不等沈下初回計算時の初期値に使用する)(kN/mm)");
    EXPECT_EQ(in.readLine(), "\"配筋データ開始\"");
}

TEST(FutouChinka, CoversFollowTheRoundingMethod) {
    // 6.25 cm = 0.0625 m: half to even gives 0.062, half up 0.063.
    TempDir t;
    for (int method : {1, 2}) {
        auto d = handOverData(t);
        d->MarumeHouhou = static_cast<int16_t>(method);
        Write_FutouChinkaData(*d, page());
        const auto recs = fileRecords(t / "岸壁A.FTR");
        EXPECT_EQ(recs[24][3], method == 1 ? "0.062" : "0.063");
    }
}

TEST(FutouChinka, PointerFileNamesTheHandOver) {
    TempDir t;
    auto d = handOverData(t);
    Write_FutouChinkaData(*d, page());
    const std::string ftr = (t / "岸壁A.FTR").string();
    EXPECT_EQ(fileBytes(t / "DataPath.Dat"), toCp932("\"" + ftr + "\"\r\n"));
}

// The hand-over file beside a data file whose names are links into a shared
// folder: written where its link leads, as the data file is saved; the
// pointer names the hand-over by the engineer's own path.
TEST(FutouChinka, AHandOverReachedThroughALinkIsWrittenWhereTheLinkLeads) {
    TempDir t;
    fs::create_directories(t / "shared");
    fs::create_symlink(t / "shared" / "岸壁A.FTR", t / "岸壁A.FTR");  // not made yet
    auto d = handOverData(t);
    Write_FutouChinkaData(*d, page());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(t / "岸壁A.FTR")));
    const std::string shared = fileBytes(t / "shared" / "岸壁A.FTR");
    fs::remove(t / "岸壁A.FTR");
    Write_FutouChinkaData(*d, page());
    EXPECT_TRUE(shared == fileBytes(t / "岸壁A.FTR"));
    EXPECT_FALSE(shared.empty());
    const std::string ftr = (t / "岸壁A.FTR").string();
    EXPECT_EQ(fileBytes(t / "DataPath.Dat"), toCp932("\"" + ftr + "\"\r\n"));
}

// The hand-over and the pointer replace files of their names in another
// letter case ("岸壁A.Ftr", "datapath.dat", as a save under a new name or
// another system left them): written beside them under their own names, two
// hand-overs of one data file stood side by side, the settlement program
// read the one whose name the pointer spelled, and a copy of the folder to
// a file system that does not tell letter case apart kept whichever came
// last. Each replaces the file found, and the pointer names it.
TEST(FutouChinka, TheHandOverAndThePointerReplaceTheirNamesInAnotherLetterCase) {
    struct Case {
        const char* handOver;
        const char* pointer;
    };
    for (const Case& c : {Case{"岸壁A.Ftr", "DataPath.Dat"}, Case{"岸壁A.FTR", "datapath.dat"},
                          Case{"岸壁a.ftr", "DATAPATH.DAT"}}) {
        SCOPED_TRACE(c.handOver + std::string(" ") + c.pointer);
        TempDir t;
        auto d = handOverData(t);
        Write_FutouChinkaData(*d, page());
        fs::rename(t / "岸壁A.FTR", t / c.handOver);
        fs::rename(t / "DataPath.Dat", t / c.pointer);
        // Handed over again with another allowable steel stress.
        d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa) = 160;
        Write_FutouChinkaData(*d, page());
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(t.path()))
            names.insert(e.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{c.handOver, c.pointer}));
        const std::string ftr = (t / c.handOver).string();
        EXPECT_EQ(fileBytes(t / c.pointer), toCp932("\"" + ftr + "\"\r\n"));
        auto s = std::make_unique<settlement::SettlementData>();
        s->AppFolder = t.path();
        settlement::Read_Data(*s);
        EXPECT_EQ(s->FtrFileName, t / c.handOver);
        EXPECT_DOUBLE_EQ(s->SigmaSA, 160.0);
    }
}

// DataPath.Dat names the hand-over in code page 932, which holds some
// characters only as look-alikes: the minus sign − (U+2212) of "岸壁−14m"
// is read back as the full-width hyphen-minus － (U+FF0D), the wave dash 〜
// (U+301C) as the full-width tilde ～ (U+FF5E). The settlement program then
// opened the hand-over of another caisson, "岸壁－14m", lying beside, and
// saved its own data into that one's file. Such a name is refused naming
// the character; nothing is written, and the pointer keeps naming the
// hand-over it named before.
TEST(FutouChinka, ANameThatCodePage932ReadsBackAsAnotherIsRefused) {
    TempDir t;
    auto other = handOverData(t);
    other->DataFileName = t / "岸壁－14m.zuv";
    other->DataFileBase = t / "岸壁－14m";
    Write_FutouChinkaData(*other, page());
    const std::string pointer = fileBytes(t / "DataPath.Dat");
    const std::string otherFtr = fileBytes(t / "岸壁－14m.FTR");
    struct Case {
        const char* base;
        const char* character;
    };
    for (const Case& c : {Case{"岸壁−14m", "−"}, Case{"岸壁〜A", "〜"}}) {
        SCOPED_TRACE(c.base);
        auto d = handOverData(t);
        d->DataFileName = t / (std::string(c.base) + ".zuv");
        d->DataFileBase = t / c.base;
        d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa) = 160;
        try {
            Write_FutouChinkaData(*d, page());
            ADD_FAILURE() << "handed over";
        } catch (const RuntimeError& e) {
            const std::string told = e.what();
            EXPECT_NE(told.find(std::string("の文字 \"") + c.character + "\""), std::string::npos)
                << told;
            EXPECT_NE(told.find("DataPath.Dat"), std::string::npos) << told;
        }
        EXPECT_FALSE(fs::exists(t / (std::string(c.base) + ".FTR")));
        EXPECT_EQ(fileBytes(t / "DataPath.Dat"), pointer);
        EXPECT_TRUE(fileBytes(t / "岸壁－14m.FTR") == otherFtr);
    }
}

TEST(FutouChinka, RebarBlockDocumentsTheBarsOfEveryLocation) {
    TempDir t;
    auto d = handOverData(t);
    // Perpendicular wall, landward part, horizontal inner bars (location 5):
    // point 2, line Ⅱ, double pitch decided by serviceability.
    d->HaikinKei(2, 2, 5, 0) = 19;
    d->HaikinKei2(2, 2, 5, 0) = 16;
    d->HaikinFlag(2, 2, 5, 0) = 3;
    // Room B of the slab, normal-parallel lower bars (location 58), point 5 line Ⅲ.
    d->HaikinKei(5, 3, 58, 0) = 22;
    d->HaikinFlag(5, 3, 58, 0) = 2;
    // Footing: landward lower bars (point 2, line 2), and the shear reinforcement.
    d->HaikinKei(2, 2, 0, 0) = 25;
    d->SendanHokyou(2).Kei = 13;
    d->SendanHokyou(2).Kankaku = 250;
    d->SendanHokyou(2).Honsuu = 2;
    d->SendanHokyou(2).Kakudo = 90;
    Write_FutouChinkaData(*d, page());
    const auto r = fileRecords(t / "岸壁A.FTR");
    auto find = [&](const std::string& first, std::size_t from = 0) {
        for (std::size_t i = from; i < r.size(); ++i)
            if (r[i][0] == first) return i;
        ADD_FAILURE() << first << " not found";
        return r.size() - 1;
    };
    // Side walls: each heading followed by its four locations of 17 lines.
    const auto sideLegend = find(
        "側壁(算数字:分割数に関わらず常に1～9、ローマ数字:方向に関わらず常にⅠ、Ⅱ、Ⅲ、Ⅰ'、Ⅲ'"
        "とする)");
    EXPECT_EQ(r[sideLegend + 1][0], "法線直角方向側壁港外側(海側)");
    const auto landward = sideLegend + 1 + 69;
    EXPECT_EQ(r[landward][0], "法線直角方向側壁港内側(陸側)");
    EXPECT_EQ(r[landward + 1][0], "水平方向内側鉄筋");  // location 5
    EXPECT_EQ(r[landward + 2].size(), 11u);
    EXPECT_EQ(r[landward + 2][10], "9");
    // Line Ⅱ rows: state, main bars, second bars; point 2 is field 3.
    const auto& state = r[landward + 3 + 3];
    EXPECT_EQ(state[0], "Ⅱ");
    EXPECT_EQ(state[1], "状態");
    EXPECT_EQ(state[3], "3");
    EXPECT_EQ(r[landward + 3 + 4][3], "19");
    EXPECT_EQ(r[landward + 3 + 5][1], "副筋");
    EXPECT_EQ(r[landward + 3 + 5][3], "16");
    EXPECT_EQ(r[landward + 3 + 9][0], "Ⅰ'");
    EXPECT_EQ(r[landward + 69][0], "法線平行方向側壁港外側(海側)");
    EXPECT_EQ(r[landward + 2 * 69][0], "法線平行方向側壁港内側(陸側)");
    EXPECT_EQ(r[landward + 2 * 69 + 1 + 17 * 3][0], "鉛直方向外側鉄筋");  // location 20

    // Partition walls, always both directions.
    const auto part = find("法線直角方向隔壁");
    EXPECT_EQ(r[part + 1][0], "水平方向鉄筋");
    EXPECT_EQ(r[part + 1 + 11][0], "鉛直方向鉄筋");
    EXPECT_EQ(r[part + 1 + 22][0], "法線平行方向隔壁");

    // Bottom slab: rooms A and B of four locations with points 1 to 5.
    const auto roomA = find("A室");
    const auto roomB = find("B室");
    EXPECT_EQ(roomB, roomA + 1 + 4 * 11);
    EXPECT_EQ(r[roomB + 1 + 3 * 11][0], "法線平行方向下側配筋用");  // location 58
    EXPECT_EQ(r[roomB + 1 + 3 * 11 + 1].size(), 7u);
    const auto& slabState = r[roomB + 1 + 3 * 11 + 2 + 6];
    EXPECT_EQ(slabState[0], "Ⅲ");
    EXPECT_EQ(slabState[6], "2");
    EXPECT_EQ(r[roomB + 1 + 3 * 11 + 2 + 7][6], "22");

    // Footing cells (upper, lower of the seaward, then of the landward footing).
    const auto foot = find("フーチング(なくても常に出力)");
    EXPECT_EQ(r[foot + 1][0], "港外側(海側)フーチング");
    EXPECT_EQ(r[foot + 4], (std::vector<std::string>{"", "主筋", "0", "0", "0", "25"}));
    EXPECT_EQ(r[foot + 5][0], "副筋");
    EXPECT_EQ(r[foot + 6][0], "フーチングのせん断補強");
    EXPECT_EQ(r[foot + 9], (std::vector<std::string>{"13", "250", "2", "90"}));
    EXPECT_EQ(r.size(), foot + 10);
}

TEST(FutouChinka, SettlementProgramReadsTheHandOver) {
    // The settlement program's start-up read: DataPath.Dat in its folder,
    // the hand-over it names, no own data file yet.
    TempDir t;
    auto d = handOverData(t);
    Write_FutouChinkaData(*d, page());
    auto s = std::make_unique<settlement::SettlementData>();
    s->AppFolder = t.path();
    settlement::Read_Data(*s);
    EXPECT_EQ(s->FtrFileName, t / "岸壁A.FTR");
    EXPECT_EQ(s->FtwFileName.filename(), "岸壁A.FTW");
    EXPECT_EQ(s->Shitsusuu(ShitsusuuIchi::Heiko), 3);
    EXPECT_EQ(s->Shitsusuu(ShitsusuuIchi::Chokkaku), 2);
    EXPECT_DOUBLE_EQ(s->HekiAtsu.Zenpeki, 0.45);
    EXPECT_DOUBLE_EQ(s->HekiAtsu.Kouheki, 0.4);
    EXPECT_DOUBLE_EQ(s->HekiAtsu.Sokuheki, 0.35);
    EXPECT_EQ(s->ZenKouChigai, 1);
    EXPECT_EQ(s->FootingKbn, 2);
    EXPECT_DOUBLE_EQ(s->FootingNekoneTaka, 1.2);
    EXPECT_DOUBLE_EQ(s->FootingSakiTaka, 0.8);
    EXPECT_DOUBLE_EQ(s->FootingHabaSoku(0), 1.5);
    EXPECT_DOUBLE_EQ(s->FootingHabaSoku(1), 0.0);
    EXPECT_EQ(s->MarumeHouhou, 2);
    // Total height 2.5 - (-15) = 17.5 m.
    EXPECT_DOUBLE_EQ(s->ZenKou, 17.5);
    // Along the face line, 3 rooms: one central (4.25), two end rooms (4.5),
    // two side walls (0.35) and two partitions (0.25):
    // 4.25 + 9.0 + 0.7 + 0.5 = 14.45 m.
    EXPECT_NEAR(s->KentouNagasa(1), 14.45, 1e-9);
    // Across, 2 rooms: two end rooms (5.0), front 0.45 and rear 0.4, one
    // partition 0.25 and the seaward footing 1.5: 10 + 0.85 + 0.25 + 1.5 = 12.6 m.
    EXPECT_NEAR(s->KentouNagasa(2), 12.6, 1e-9);
    EXPECT_EQ(s->KentouHoukou, 1);  // the longer direction
    // Without its own data file the allowable stresses start from the hand-over.
    EXPECT_DOUBLE_EQ(s->SigmaSA, 180.0);
    EXPECT_DOUBLE_EQ(s->SigmaCA, 9.0);
    EXPECT_DOUBLE_EQ(s->KyoyouOuryoku(KyoyouOuryokuIchi::TauA), 0.39);
}

// The footing haunch is the one dimension of the footing the settlement
// program took as handed over whatever its sign. The main program never
// hands over a negative one, but a page holding one (or a file damaged
// later) did not stop it: below 0.0001 m the haunch counts as none, so the
// footing slab was checked with its tip height instead of its root height
// and the figure drew the haunch inside out. It is refused at start naming
// the file and the item, as the other dimensions are, and the data in use
// stay as they were; with no footing the value is not used and is read.
TEST(FutouChinka, ANegativeFootingHaunchIsRefusedAtStart) {
    struct Case {
        int footing;  // Cbo_F: 0 none, 1 both sides, 2 seaward, 3 landward
        bool refused;
    } cases[] = {{1, true}, {2, true}, {3, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footing);
        TempDir t;
        auto d = handOverData(t);
        ControlSnapshot p = page();
        p.Cbo_F = c.footing;
        p.T17 = "-0.300";
        Write_FutouChinkaData(*d, p);
        auto s = std::make_unique<settlement::SettlementData>();
        s->AppFolder = t.path();
        s->SigmaSA = 123;
        const auto before = std::make_unique<settlement::SettlementData>(*s);
        if (!c.refused) {
            settlement::Read_Data(*s);
            EXPECT_EQ(s->FootingKbn, 0);
            EXPECT_DOUBLE_EQ(s->FootingHabaSoku(0) + s->FootingHabaSoku(1), 0.0);
            continue;
        }
        try {
            settlement::Read_Data(*s);
            ADD_FAILURE() << "a negative footing haunch was read";
        } catch (const RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("引渡しファイルのフーチングハンチ -0.3 m が負の値です"),
                      std::string::npos)
                << what;
            EXPECT_NE(what.find((t / "岸壁A.FTR").string()), std::string::npos) << what;
        }
        EXPECT_TRUE(*s == *before);
    }
}

TEST(FutouChinka, UnsavedDataWritesNothing) {
    TempDir t;
    auto d = handOverData(t);
    d->DataFileBase.clear();
    EXPECT_THROW(Write_FutouChinkaData(*d, page()), RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(t / "DataPath.Dat"));
}

TEST(FutouChinka, FailedHandOverLeavesThePointerAlone) {
    // The hand-over cannot be written (its folder does not exist): the old
    // pointer file still names the old hand-over.
    TempDir t;
    auto d = handOverData(t);
    Write_FutouChinkaData(*d, page());
    const std::string before = fileBytes(t / "DataPath.Dat");
    d->DataFileBase = t / "missing-folder" / "x";
    EXPECT_THROW(Write_FutouChinkaData(*d, page()), RuntimeError);
    EXPECT_EQ(fileBytes(t / "DataPath.Dat"), before);
}

}  // namespace
}  // namespace zuv::test

namespace zuv::test {
namespace {

TEST(FutouChinka, FootingHeightsFromTheModelLandInTheirOwnRecords) {
    // Without a window the page is filled from the model: a footing with a
    // 0.5 m tip and a 1.1 m root must hand over 1.1 as the root height and
    // 0.5 as the tip height, not the other way round.
    TempDir t;
    auto d = handOverData(t);
    d->FootingData(0).SakiTaka(2) = 0.5;
    d->FootingData(0).NekoneTaka(2) = 1.1;
    const ControlSnapshot c = data::controlSnapshotFromModel(*d);
    EXPECT_EQ(Val(c.T15), 0.5);  // captioned 先端高
    EXPECT_EQ(Val(c.T16), 1.1);  // captioned 付根高
    Write_FutouChinkaData(*d, c);

    RecordReader in(t / "岸壁A.FTR");
    double root = -1, tip = -1;
    for (int i = 0; i < 30; ++i) {
        const double v = in.readDouble();
        const std::string label = in.readString();
        if (label == "フーチング付根高(m)") root = v;
        if (label == "フーチング先端高(m)") tip = v;
        if (label == "フーチングハンチ(m)") break;
    }
    EXPECT_EQ(root, 1.1);
    EXPECT_EQ(tip, 0.5);
}

}  // namespace
}  // namespace zuv::test

namespace zuv::test {
namespace {

// A hand-over of a newer main program (a file version above 2) may carry
// records this settlement program does not know; read in the order of
// version 2 its values would land in the wrong items. It is refused at start
// with the message a newer data file gets, naming the hand-over, and the
// data in use stay as they were. The file is the system's own hand-over with
// only its version record changed.
TEST(FutouChinka, ANewerHandOverIsRefusedNamingTheFile) {
    TempDir t;
    auto d = handOverData(t);
    Write_FutouChinkaData(*d, page());
    const fs::path ftr = t / "岸壁A.FTR";
    std::vector<std::string> lines = readTextLines(ftr);
    ASSERT_EQ(lines[0], "2,\"ファイルバージョン\"");
    for (const char* newer : {"3", "2.5"}) {
        SCOPED_TRACE(newer);
        lines[0] = std::string(newer) + ",\"ファイルバージョン\"";
        writeCp932Lines(ftr, lines);
        auto s = std::make_unique<settlement::SettlementData>();
        s->AppFolder = t.path();
        s->SigmaSA = 123;
        const auto before = std::make_unique<settlement::SettlementData>(*s);
        try {
            settlement::Read_Data(*s);
            ADD_FAILURE() << "a newer hand-over was read";
        } catch (const RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(data::kNewerVersionText), std::string::npos) << what;
            EXPECT_NE(what.find(ftr.string()), std::string::npos) << what;
        }
        EXPECT_TRUE(*s == *before);
    }
    // The version this system writes is read.
    lines[0] = "2,\"ファイルバージョン\"";
    writeCp932Lines(ftr, lines);
    auto s = std::make_unique<settlement::SettlementData>();
    s->AppFolder = t.path();
    settlement::Read_Data(*s);
    EXPECT_DOUBLE_EQ(s->HekiAtsu.Sokuheki, 0.35);
}

}  // namespace
}  // namespace zuv::test

namespace zuv::test {
namespace {

// The bundled quay wall handed over as the main program writes it and read
// as the settlement program reads it, as it stands and with its footing on
// no side or on one side and with 1 x 1 and 5 x 5 rooms. The quay wall has
// end and central rooms of 3.58 m along and 3.625 m across the face line,
// a 0.5 m front, 0.4 m rear and 0.4 m side walls, 0.2 m partitions and
// 1.5 m wide footings.
TEST(FutouChinka, BundledQuayWallAndItsVariantsRoundTrip) {
    struct Case {
        const char* what;
        int16_t footingKbn;
        int16_t along, across;
        double L1, L2;
        double span2;  // L2 / 3 rounded half up to 0.01 m (the sample's method)
        int dir;       // the longer direction
    };
    const Case cases[] = {
        // Along: 5 x 3.58 + 2 x 0.4 + 4 x 0.2 = 19.5; across: 4 x 3.625 +
        // 0.5 + 0.4 + 3 x 0.2 + 2 x 1.5 = 19.0.
        {"as bundled", FootingKbn::Ryougawa, 5, 4, 19.5, 19.0, 6.33, 1},
        {"no footing", FootingKbn::Nashi, 5, 4, 19.5, 16.0, 5.33, 1},
        {"seaward footing", FootingKbn::Umigawa, 5, 4, 19.5, 17.5, 5.83, 1},
        {"landward footing", FootingKbn::Rikugawa, 5, 4, 19.5, 17.5, 5.83, 1},
        // 3.58 + 2 x 0.4 = 4.38; 3.625 + 0.5 + 0.4 + 2 x 1.5 = 7.525.
        {"one room", FootingKbn::Ryougawa, 1, 1, 4.38, 7.525, 2.51, 2},
        // Across: 5 x 3.625 + 0.9 + 4 x 0.2 + 3.0 = 22.825.
        {"five by five", FootingKbn::Ryougawa, 5, 5, 19.5, 22.825, 7.61, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir t;
        auto d = openSample("quay_wall.zuv", t.path());
        d->DataFileName = t / "quay_wall.zuv";
        d->DataFileBase = t / "quay_wall";
        d->FootingData(0).Kbn = c.footingKbn;
        d->Shitsusuu(ShitsusuuIchi::Heiko) = c.along;
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = c.across;
        Write_FutouChinkaData(*d, data::controlSnapshotFromModel(*d));
        auto s = std::make_unique<settlement::SettlementData>();
        s->AppFolder = t.path();
        settlement::Read_Data(*s);

        EXPECT_EQ(s->Shitsusuu(ShitsusuuIchi::Heiko), c.along);
        EXPECT_EQ(s->Shitsusuu(ShitsusuuIchi::Chokkaku), c.across);
        EXPECT_EQ(s->Sunpou(SunpouIchi::HashiHeiko), 3.58);
        EXPECT_EQ(s->Sunpou(SunpouIchi::HashiChokkaku), 3.625);
        EXPECT_EQ(s->HekiAtsu.Zenpeki, 0.5);
        EXPECT_EQ(s->HekiAtsu.Kouheki, 0.4);
        EXPECT_EQ(s->ZenKouChigai, 1);
        EXPECT_EQ(s->Sunpou(SunpouIchi::Kakuheki), 0.2);
        EXPECT_EQ(s->Sunpou(SunpouIchi::Teiban), 0.7);
        EXPECT_EQ(s->Sunpou(SunpouIchi::Hanchi), 0.2);
        // A negative elevation survives: top 1.5, bottom -15, H = 16.5 m.
        EXPECT_EQ(s->Hyoukou(HyoukouIchi::Katan), -15.0);
        EXPECT_DOUBLE_EQ(s->ZenKou, 16.5);
        EXPECT_EQ(s->FootingKbn, c.footingKbn);
        // Root 1.0 m and tip 0.6 m, on the sides that have the footing.
        const bool sea =
            c.footingKbn == FootingKbn::Ryougawa || c.footingKbn == FootingKbn::Umigawa;
        const bool land =
            c.footingKbn == FootingKbn::Ryougawa || c.footingKbn == FootingKbn::Rikugawa;
        EXPECT_EQ(s->FootingNekoneTakaSoku(0), sea ? 1.0 : 0.0);
        EXPECT_EQ(s->FootingSakiTakaSoku(0), sea ? 0.6 : 0.0);
        EXPECT_EQ(s->FootingHabaSoku(1), land ? 1.5 : 0.0);
        EXPECT_EQ(s->FootingSakiTakaSoku(1), land ? 0.6 : 0.0);
        EXPECT_NEAR(s->KentouNagasa(1), c.L1, 1e-9);
        EXPECT_NEAR(s->KentouNagasa(2), c.L2, 1e-9);
        EXPECT_EQ(s->KentouHoukou, c.dir);
        EXPECT_EQ(s->MarumeHouhou, 2);
        EXPECT_NEAR(s->KatamochiSpan(2), c.span2, 1e-9);
        EXPECT_EQ(s->SigmaSA, 180.0);
        EXPECT_EQ(s->SigmaCA, 9.0);
    }
}

}  // namespace
}  // namespace zuv::test
