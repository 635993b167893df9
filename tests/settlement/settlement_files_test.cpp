// DataPath.Dat, the hand-over file and the program's own data file (.FTW).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "data/codes.h"
#include "data/data_file.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "settlement/settlement.h"
#include "settlement_fixture.h"

namespace zuv::settlement {

using namespace data::codes;

namespace {

using test::HandOverValues;
using test::writeCp932Lines;
using test::writeHandOver;
using zuv::test::TempDir;
namespace fs = std::filesystem;

SettlementData readAll(const TempDir& dir) {
    SettlementData d;
    d.AppFolder = dir.path();
    Read_Data(d);
    return d;
}

TEST(SettlementHandOver, ReadsTheHeadAndDerivesLengthsAndDefaults) {
    TempDir dir;
    HandOverValues v;
    v.haunch = 0.3;
    v.marume = 1;
    writeHandOver(dir.path(), v);
    SettlementData d = readAll(dir);
    EXPECT_EQ(d.FtrFileName, dir / "A.FTR");
    EXPECT_EQ(d.FtwFileName, dir / "A.FTW");
    EXPECT_EQ(d.Shitsusuu(ShitsusuuIchi::Heiko), 1);
    EXPECT_DOUBLE_EQ(d.Sunpou(SunpouIchi::Hanchi), 0.3);
    EXPECT_DOUBLE_EQ(d.Sunpou(SunpouIchi::Teiban), 1.0);
    EXPECT_EQ(d.MarumeHouhou, 1);
    EXPECT_EQ(d.ZenKouChigai, 0);
    // H = 10.0 - 0.0
    EXPECT_DOUBLE_EQ(d.ZenKou, 10.0);
    // One room each way: L(1) = 9.0 + 2 x 0.5 = 10.0, L(2) = 11.0 + 0.5 + 0.5 = 12.0;
    // spans L/3 rounded to 0.01: 3.33 and 4.00; the longer direction 2 is checked.
    EXPECT_NEAR(d.KentouNagasa(1), 10.0, 1e-12);
    EXPECT_NEAR(d.KentouNagasa(2), 12.0, 1e-12);
    EXPECT_NEAR(d.KatamochiSpan(1), 3.33, 1e-12);
    EXPECT_NEAR(d.KatamochiSpan(2), 4.00, 1e-12);
    EXPECT_EQ(d.KentouHoukou, 2);
    // No .FTW: the main program's allowable stresses and the fixed defaults.
    EXPECT_DOUBLE_EQ(d.SigmaSA, 196);
    EXPECT_DOUBLE_EQ(d.SigmaCA, 9);
    EXPECT_DOUBLE_EQ(d.SigmaCK, 24);
    EXPECT_DOUBLE_EQ(d.SigmaCKKeisuu, 0.05);
    EXPECT_EQ(d.DanSuu, 15);
    EXPECT_EQ(d.KentouHouhou, 0);
    EXPECT_DOUBLE_EQ(d.GammaB, 1.1);
    EXPECT_DOUBLE_EQ(d.Fck, 24.0);
    EXPECT_EQ(d.SecretMText, "");
}

TEST(SettlementHandOver, LengthsFollowRoomsWallsAndFootings) {
    struct Case {
        const char* what;
        HandOverValues v;
        double L1, L2;
        int dir;
    };
    auto make = [](auto f) {
        HandOverValues v;
        f(v);
        return v;
    };
    Case cases[] = {
        // Five rooms: 3 central x 3.5 + 2 end x 4.0 + 2 x 0.5 + 4 partitions x 0.4 = 21.1.
        {"five rooms", make([](HandOverValues& v) { v.rooms1 = 5, v.s1 = 4.0, v.s3 = 3.5; }), 21.1,
         12.0, 1},
        // Two rooms across, seaward footing only: 2 x 5.0 + 0.6 + 0.5 + 0.4 + 1.5 = 13.0.
        {"two rooms, footing 2", make([](HandOverValues& v) {
             v.rooms2 = 2, v.s2 = 5.0, v.zen = 0.6, v.footingKbn = 2, v.fHaba = 1.5;
         }),
         10.0, 13.0, 2},
        // Arrangement 0 adds no footing width even when a width is handed over.
        {"no footing", make([](HandOverValues& v) {
             v.rooms2 = 2, v.s2 = 5.0, v.zen = 0.6, v.footingKbn = 0, v.fHaba = 1.5;
         }),
         10.0, 11.5, 2},
        // Both footings: 11.0 + 1.0 + 2 x 1.5 = 15.0.
        {"both footings", make([](HandOverValues& v) { v.footingKbn = 1, v.fHaba = 1.5; }), 10.0,
         15.0, 2},
        // Equal lengths select direction 2.
        {"equal", make([](HandOverValues& v) { v.s1 = 11.0; }), 12.0, 12.0, 2},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeHandOver(dir.path(), c.v);
        SettlementData d = readAll(dir);
        EXPECT_NEAR(d.KentouNagasa(1), c.L1, 1e-9) << c.what;
        EXPECT_NEAR(d.KentouNagasa(2), c.L2, 1e-9) << c.what;
        EXPECT_EQ(d.KentouHoukou, c.dir) << c.what;
    }
}

TEST(SettlementHandOver, FootingSidesAndWallDifference) {
    TempDir dir;
    HandOverValues v;
    v.footingKbn = 3;
    v.fHaba = 1.2;
    v.fNekone = 1.0;
    v.fSaki = 0.6;
    v.fHanchi = 0.2;
    v.zen = 0.5;
    v.kou = 0.50005;  // within 0.0001: one wall thickness
    writeHandOver(dir.path(), v);
    SettlementData d = readAll(dir);
    EXPECT_EQ(d.ZenKouChigai, 0);
    EXPECT_DOUBLE_EQ(d.FootingHabaSoku(0), 0);
    EXPECT_DOUBLE_EQ(d.FootingHabaSoku(1), 1.2);
    EXPECT_DOUBLE_EQ(d.FootingHanchiSoku(1), 0.2);
    EXPECT_DOUBLE_EQ(d.FootingSakiTakaSoku(1), 0.6);

    v.kou = 0.501;
    writeHandOver(dir.path(), v);
    EXPECT_EQ(readAll(dir).ZenKouChigai, 1);

    // A version-1 file carries one wall thickness for all three walls.
    v.zen = 0.45;
    writeHandOver(dir.path(), v, 1);
    d = readAll(dir);
    EXPECT_DOUBLE_EQ(d.HekiAtsu.Zenpeki, 0.45);
    EXPECT_DOUBLE_EQ(d.HekiAtsu.Kouheki, 0.45);
    EXPECT_DOUBLE_EQ(d.HekiAtsu.Sokuheki, 0.45);
    EXPECT_EQ(d.ZenKouChigai, 0);
    EXPECT_DOUBLE_EQ(d.Sunpou(SunpouIchi::Kakuheki),
                     0.4);  // the fields after the wall are still in step
}

TEST(SettlementHandOver, MissingOrBrokenFilesAreClearErrors) {
    TempDir dir;
    SettlementData d;
    d.AppFolder = dir.path();
    EXPECT_THROW(Read_Data(d), RuntimeError);  // no DataPath.Dat
    auto lines = test::handOverLines(HandOverValues{});
    lines.resize(12);  // cut in the middle of the walls
    writeCp932Lines(dir / "A.FTR", lines);
    writeCp932Lines(dir / "DataPath.Dat", {"\"" + (dir / "A.FTR").string() + "\""});
    EXPECT_THROW(Read_Data(d), RuntimeError);
}

// The main program enters, stores and hands over 1 to 8 rooms each way. A
// hand-over with another count is refused naming the file and the count, and
// the data in use stay as they were (16384 rooms would have wrapped the
// count of two haunches per room to a negative one).
TEST(SettlementHandOver, RoomCountsOutsideOneToEightAreRefused) {
    struct Case {
        int rooms1, rooms2;
        bool accepted;
    } cases[] = {
        {1, 1, true}, {8, 8, true}, {0, 1, false}, {1, 9, false}, {9, 1, false}, {1, 16384, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rooms1) + " x " + std::to_string(c.rooms2));
        TempDir dir;
        HandOverValues v;
        v.rooms1 = c.rooms1;
        v.rooms2 = c.rooms2;
        v.haunch = 0.3;
        writeHandOver(dir.path(), v);
        SettlementData d;
        d.AppFolder = dir.path();
        d.DanSuu = 7;
        try {
            Read_Data(d);
            EXPECT_TRUE(c.accepted) << "accepted";
            EXPECT_EQ(d.Shitsusuu(ShitsusuuIchi::Chokkaku), c.rooms2);
        } catch (const RuntimeError& e) {
            EXPECT_FALSE(c.accepted) << e.what();
            const std::string what = e.what();
            EXPECT_NE(what.find((dir / "A.FTR").string()), std::string::npos) << what;
            const int bad = c.rooms1 < 1 || c.rooms1 > 8 ? c.rooms1 : c.rooms2;
            EXPECT_NE(what.find("室数 " + std::to_string(bad) + " "), std::string::npos) << what;
            EXPECT_EQ(d.DanSuu, 7);
            EXPECT_TRUE(d.FtrFileName.empty());
        }
    }
}

// The main program writes hand-overs of versions 1 and 2, each with its whole
// number. A version below 1 or between them is a damaged first line: a
// version-2 file was read in the version-1 layout (its back wall taken for
// the partition, and so on) and refused lines further on for a heading that
// is no number, which said nothing of the version. It is refused at its line
// naming the file and the versions there are; the data in use stay as they
// were. Walls of 0.5, 0.6 and 0.7 m and a partition of 0.4 m tell the
// layouts apart where a version is read.
TEST(SettlementHandOver, AVersionNoHandOverWasWrittenWithIsRefusedAtItsLine) {
    struct Case {
        const char* version;
        int layout;  // the layout the file is written in
        bool read;
    } cases[] = {
        {"0", 2, false},   {"-1", 2, false}, {"1.5", 2, false}, {"0", 1, false},
        {"0.5", 1, false}, {"1", 1, true},   {"2", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " in layout " + std::to_string(c.layout));
        TempDir dir;
        HandOverValues v;
        v.zen = 0.5;
        v.kou = 0.6;
        v.soku = 0.7;
        v.partition = 0.4;
        auto lines = test::handOverLines(v, c.layout);
        lines[0] = std::string(c.version) + ",\"ファイルバージョン\"";
        const fs::path ftr = writeHandOver(dir.path(), v, c.layout);
        writeCp932Lines(ftr, lines);
        SettlementData d;
        d.AppFolder = dir.path();
        d.DanSuu = 7;
        if (c.read) {
            Read_Data(d);
            EXPECT_DOUBLE_EQ(d.Sunpou(SunpouIchi::Kakuheki), 0.4);
            EXPECT_DOUBLE_EQ(d.HekiAtsu.Sokuheki, c.layout == 1 ? 0.5 : 0.7);
            continue;
        }
        try {
            Read_Data(d);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_EQ(std::string(e.what()),
                      "ファイルバージョン " + std::string(c.version) +
                          " の引渡しファイルはありません（バージョンは 1、2 のいずれかです）"
                          "（ファイル " +
                          ftr.string() + "、1 行目）");
        }
        EXPECT_EQ(d.DanSuu, 7);
        EXPECT_TRUE(d.FtrFileName.empty());
    }
}

// The main program refuses a negative width or thickness of the caisson
// before it hands the caisson over. A hand-over holding one that the section
// uses cannot be its own: the piece would enter the section with a negative
// area and the check would report on a section that does not exist. It is
// refused naming the file and the dimension; a negative value the section
// does not use (central rooms of a caisson of two rooms, the footing of a
// caisson without one) is read as the main program hands it over.
TEST(SettlementHandOver, ANegativeDimensionTheSectionUsesIsRefused) {
    struct Case {
        const char* name;  // the dimension as the refusal names it, or nullptr
        void (*set)(HandOverValues&);
    } cases[] = {
        {"端室法線平行方向内のり", [](HandOverValues& v) { v.s1 = -9; }},
        {"端室法線直角方向内のり", [](HandOverValues& v) { v.s2 = -11; }},
        {"中央室法線平行方向内のり",
         [](HandOverValues& v) {
             v.rooms1 = 3;
             v.s3 = -4;
         }},
        {"中央室法線直角方向内のり",
         [](HandOverValues& v) {
             v.rooms2 = 3;
             v.s4 = -4;
         }},
        {"前壁厚", [](HandOverValues& v) { v.zen = -0.5; }},
        {"後壁厚", [](HandOverValues& v) { v.kou = -0.5; }},
        {"側壁厚", [](HandOverValues& v) { v.soku = -0.5; }},
        {"隔壁厚",
         [](HandOverValues& v) {
             v.rooms2 = 2;
             v.partition = -0.4;
         }},
        {"底版厚", [](HandOverValues& v) { v.slab = -1; }},
        {"ハンチ", [](HandOverValues& v) { v.haunch = -0.3; }},
        {"フーチング幅",
         [](HandOverValues& v) {
             v.footingKbn = 2;
             v.fHaba = -1.5;
             v.fNekone = 1;
             v.fSaki = 0.5;
         }},
        {"フーチング付根高",
         [](HandOverValues& v) {
             v.footingKbn = 1;
             v.fHaba = 1.5;
             v.fNekone = -1;
         }},
        {"フーチング先端高",
         [](HandOverValues& v) {
             v.footingKbn = 3;
             v.fHaba = 1.5;
             v.fNekone = 1;
             v.fSaki = -0.5;
         }},
        // Not used by the section: read as handed over.
        {nullptr,
         [](HandOverValues& v) {
             v.rooms1 = 2;
             v.s3 = -4;
             v.s4 = -4;
             v.partition = 0.4;
         }},
        {nullptr,
         [](HandOverValues& v) {
             v.footingKbn = 0;
             v.fHaba = -1.5;
             v.fNekone = -1;
         }},
        {nullptr, [](HandOverValues& v) { v.partition = -0.4; }},  // one room each way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "unused");
        TempDir dir;
        HandOverValues v;
        c.set(v);
        writeHandOver(dir.path(), v);
        SettlementData d;
        d.AppFolder = dir.path();
        d.DanSuu = 7;
        try {
            Read_Data(d);
            EXPECT_EQ(c.name, nullptr) << "accepted";
        } catch (const RuntimeError& e) {
            ASSERT_NE(c.name, nullptr) << e.what();
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string("引渡しファイルの") + c.name + " "), std::string::npos)
                << what;
            EXPECT_NE(what.find((dir / "A.FTR").string()), std::string::npos) << what;
            EXPECT_EQ(d.DanSuu, 7);
            EXPECT_TRUE(d.FtrFileName.empty());
        }
    }
}

// A number beyond the magnitude the system stores (1E+300) cannot come from
// the main program: the hand-over holding one is refused naming the file and
// the line, where the height of 2E+308 it gave before ended the program at
// start without a word. Written out in full (as the main program writes its
// numbers) the height is 309 characters long, longer than any number the
// programs write, and is refused for that before it is converted; in
// exponent form it is refused for its magnitude.
TEST(SettlementHandOver, ANumberBeyondTheStoredMagnitudeIsRefused) {
    struct Case {
        const char* top;  // the text of line 9, the caisson top
        const char* message;
    };
    const Case cases[] = {{nullptr, "長すぎます"}, {"1E+308", "大きすぎます"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempDir dir;
        HandOverValues v;
        v.top = 1e308;
        v.bottom = -1e308;
        writeHandOver(dir.path(), v);
        if (c.top) {
            auto lines = test::handOverLines(v);
            lines[8] = std::string(c.top) + ",\"ケーソン天端(m)\"";
            writeCp932Lines(dir / "A.FTR", lines);
        }
        SettlementData d;
        d.AppFolder = dir.path();
        d.DanSuu = 7;
        try {
            Read_Data(d);
            ADD_FAILURE() << "read a top of 1E+308";
        } catch (const RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // the caisson top is on line 9
            EXPECT_NE(what.find((dir / "A.FTR").string() + "、9 行目"), std::string::npos) << what;
        }
        EXPECT_EQ(d.DanSuu, 7);
        EXPECT_TRUE(d.FtrFileName.empty());
    }
}

// A pipe or a folder where the hand-over or the program's own data file
// stands is refused with the runtime error naming it; nothing waits on the
// pipe.
TEST(SettlementHandOver, NonFilesAreRefusedNamingThem) {
    TempDir dir;
    SettlementData d;
    d.AppFolder = dir.path();
    ASSERT_EQ(::mkfifo((dir / "P.FTR").c_str(), 0600), 0);
    writeCp932Lines(dir / "DataPath.Dat", {"\"" + (dir / "P.FTR").string() + "\""});
    try {
        Read_Data(d);
        ADD_FAILURE() << "read a pipe";
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("P.FTR"), std::string::npos) << e.what();
    }
    writeHandOver(dir.path(), HandOverValues{});
    std::filesystem::create_directories(dir / "A.FTW");
    try {
        Read_Data(d);
        ADD_FAILURE() << "read a folder";
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("A.FTW"), std::string::npos) << e.what();
    }
}

// DataPath.Dat may name only the hand-over file itself: an absolute path to
// an existing regular file with the extension .FTR (any letter case). Any
// other name would make the program read and write elsewhere (notes.txt
// gives notes.FTW, "../" leaves the folder, a relative name depends on the
// current folder); it is refused naming what was found.
TEST(SettlementHandOver, DataPathNamesOnlyAnAbsoluteFtrFile) {
    TempDir dir;
    writeHandOver(dir.path(), HandOverValues{});
    const std::string ftr = zuv::test::fileBytes(dir / "A.FTR");
    std::filesystem::create_directories(dir / "sub");
    zuv::test::writeBytes(dir / "notes.txt", ftr);
    zuv::test::writeBytes(dir / "low.ftr", ftr);
    std::filesystem::create_directories(dir / "folder.FTR");
    const std::string abs = dir.path().string();
    struct Case {
        std::string named;
        bool accepted;
        std::string ftw;  // where the program's own file goes
    };
    const Case cases[] = {
        {abs + "/A.FTR", true, abs + "/A.FTW"}, {abs + "/low.ftr", true, abs + "/low.FTW"},
        {abs + "/notes.txt", false, ""},        {"A.FTR", false, ""},
        {abs + "/sub/../A.FTR", false, ""},     {abs + "/missing.FTR", false, ""},
        {abs + "/folder.FTR", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        writeCp932Lines(dir / "DataPath.Dat", {"\"" + c.named + "\""});
        SettlementData d;
        d.AppFolder = dir.path();
        try {
            Read_Data(d);
            EXPECT_TRUE(c.accepted) << "accepted";
            EXPECT_EQ(d.FtwFileName, std::filesystem::path(c.ftw));
        } catch (const RuntimeError& e) {
            EXPECT_FALSE(c.accepted) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// DataPath.Dat as the main program writes it (the path in quotes) with text
// put after the closing quote: the path was read up to the quote and the rest
// dropped, so "…/A.FTR"junk opened A.FTR and wrote beside it. Such a pointer
// is refused naming the file, its line and what follows the quote; blanks
// after the quote lose nothing.
TEST(SettlementHandOver, APathThatGoesOnAfterItsClosingQuoteIsRefused) {
    TempDir dir;
    const fs::path ftr = writeHandOver(dir.path(), HandOverValues{});
    struct Case {
        const char* after;
        const char* refused;  // what follows the quote as the message names it; null: read
    } cases[] = {{"junk", "junk"}, {" x ", "x"}, {".FTR", ".FTR"}, {"  ", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        {
            RecordWriter pointer(dir / "DataPath.Dat");
            pointer.writeString(ftr.string()).endRecord();
            pointer.close();
        }
        // The one textual change: `after` put behind the closing quote.
        std::string text = zuv::test::fileBytes(dir / "DataPath.Dat");
        text.insert(text.rfind('"') + 1, c.after);
        zuv::test::writeBytes(dir / "DataPath.Dat", text);
        SCOPED_TRACE(text);
        SettlementData d;
        d.AppFolder = dir.path();
        if (!c.refused) {
            Read_Data(d);
            EXPECT_EQ(d.FtwFileName, dir / "A.FTW");
            continue;
        }
        try {
            Read_Data(d);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_NE(what.find("閉じる引用符の後に " + std::string(c.refused) +
                                " が続いています（ファイル " + (dir / "DataPath.Dat").string() +
                                "、1 行目）"),
                      std::string::npos)
                << what;
        }
        EXPECT_TRUE(d.FtwFileName.empty());
    }
}

FormState formWithLayers(const std::vector<test::Layer>& layers) {
    FormState f;
    f.txtW_ = "123.5";
    f.T_kyo = {"180", "8", "", "24", "0.05"};
    f.T_gen = {"1.0", "1.1", "1.3", "30"};
    f.txtSecretM = "0.11";
    f.O_houkou = 1;
    f.OS = 1;
    test::setLayers(f, layers);
    return f;
}

TEST(SettlementFtw, WritesVersion3LinesFromTheControls) {
    TempDir dir;
    FormState f = formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}});
    Write_Ftw(f, dir / "A.FTW");
    auto lines = readTextLines(dir / "A.FTW");
    std::vector<std::string> want = {
        "3,\"ファイルバージョン\"",
        "1,\"検討方向1:法平、2:法直\"",
        "123.5,\"重量W(kN・m)\"",
        "180,8,24,0.05",
        "2,\"分割数\"",
        "35.5,\"D1(1)\"",
        "34.5,\"D1(2)\"",
        "100,\"AC(1)\"",
        "200,\"AC(2)\"",
        "5,\"As(1)\"",
        "0,\"As(2)\"",
        "0.11,\"検討断面のモーメント値\"",
        "1,\"0: 許容､1: 限界\"",
        "1,1.1,1.3,30",
    };
    EXPECT_EQ(lines, want);
}

// The hand-over file and the program's own data file hold one record a
// line. Read field by field, a line short of a field took the first field
// of the next line in its place and a line with a field more gave it to the
// next record, so that every later field was read one place off: a label
// was refused as no number on the line after, and a value went to the item
// before it. A record is read from its own line, and a line that ends
// before its last field, or goes on after it, is refused naming that line;
// the data in use stay.
TEST(SettlementFiles, ARecordIsReadFromItsOwnLine) {
    struct Case {
        const char* what;
        bool handOver;                                        // else the program's own data file
        std::function<void(std::vector<std::string>&)> edit;  // lines 1 to n at [0] to [n - 1]
        std::string cause;
        int line;
    };
    const std::string shortOf = "この行のレコードの項目が足りません";
    const std::string beyond = "このレコードの後に、この行のレコードにない項目が続いています";
    // The hand-over: line 5 the end room's width along the face line and
    // its label, line 25 the six covers. The own file: line 4 the four
    // allowable-stress inputs, line 6 the height of layer 1 and its label,
    // line 14 the four limit-state inputs.
    const std::vector<Case> cases = {
        {"hand-over value without its label", true, [](auto& l) { l[4] = "9"; },
         shortOf + "（1 個で行が終わっています）", 5},
        {"hand-over value with a field more", true, [](auto& l) { l[4] += ",7"; }, beyond, 5},
        {"hand-over covers short of one", true, [](auto& l) { l[24] = ".07,.05,.07,.05,.07"; },
         shortOf + "（5 個で行が終わっています）", 25},
        {"own file's stresses short of one", false, [](auto& l) { l[3] = "180,8,24"; },
         shortOf + "（3 個で行が終わっています）", 4},
        {"own file's layer height with a field more", false,
         [](auto& l) { l[5] = "35.5,\"D1(1)\",34"; }, beyond, 6},
        {"own file's last line with a field more", false, [](auto& l) { l[13] += ",7"; }, beyond,
         14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path file = dir / (c.handOver ? "A.FTR" : "A.FTW");
        std::vector<std::string> lines;
        if (c.handOver) {
            lines = test::handOverLines(HandOverValues{});
        } else {
            Write_Ftw(formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}}), file);
            lines = readTextLines(file);
        }
        c.edit(lines);
        writeCp932Lines(file, lines);
        writeCp932Lines(dir / "DataPath.Dat", {"\"" + (dir / "A.FTR").string() + "\""});
        SettlementData d;
        d.AppFolder = dir.path();
        d.DanSuu = 7;
        try {
            if (c.handOver) {
                Read_Data(d);
            } else {
                Read_Ftw(d, file);
            }
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_EQ(std::string(e.what()), c.cause + "（ファイル " + file.string() + "、" +
                                                 std::to_string(c.line) + " 行目）");
        }
        EXPECT_EQ(d.DanSuu, 7);
    }
}

// The engineer's own settlement file kept in another folder and reached
// through a link of its name: saved where it is kept, the link left a link.
TEST(SettlementFtw, AFileReachedThroughALinkIsSavedWhereTheLinkLeads) {
    TempDir dir;
    fs::create_directories(dir / "shared");
    fs::create_directories(dir / "mine");
    FormState f = formWithLayers({{35.5, 100, 5}});
    Write_Ftw(f, dir / "shared" / "A.FTW");
    fs::create_symlink("../shared/A.FTW", dir / "mine" / "A.FTW");
    f = formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}});
    Write_Ftw(f, dir / "mine" / "A.FTW");
    Write_Ftw(f, dir / "plain.FTW");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "mine" / "A.FTW")));
    EXPECT_EQ(readTextLines(dir / "shared" / "A.FTW"), readTextLines(dir / "plain.FTW"));
}

TEST(SettlementFtw, EnteredHeightsSurviveSaveAndReopen) {
    TempDir dir;
    writeHandOver(dir.path(), HandOverValues{});
    FormState f = formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}});
    Write_Ftw(f, dir / "A.FTW");
    SettlementData d = readAll(dir);
    EXPECT_EQ(d.DanSuu, 2);
    EXPECT_DOUBLE_EQ(d.BunkatsuHaba(1), 35.5);  // not 36
    EXPECT_DOUBLE_EQ(d.BunkatsuHaba(2), 34.5);  // not 34
    EXPECT_DOUBLE_EQ(d.DanAc(2), 200);
    EXPECT_DOUBLE_EQ(d.DanAs(1), 5);
    EXPECT_EQ(d.KentouHoukou, 1);
    EXPECT_DOUBLE_EQ(d.JuuryouW, 123.5);
    EXPECT_DOUBLE_EQ(d.SigmaSA, 180);
    EXPECT_EQ(d.SecretMText, "0.11");
    EXPECT_EQ(d.KentouHouhou, 1);
    EXPECT_DOUBLE_EQ(d.Fck, 30);
    // And the grid shows them as entered.
    FormState shown;
    Set_FormData(d, shown);
    Make_FGrid(d, shown);
    EXPECT_EQ(shown.FLG_V.text(1, 1), "35.5");
    EXPECT_EQ(shown.txtSecretM, "0.11");
}

TEST(SettlementFtw, LayerLinesAlwaysMatchTheCountLine) {
    TempDir dir;
    FormState f = formWithLayers({{10, 1, 0}, {10, 1, 0}, {10, 1, 0}});
    f.txtDN = "12";  // the count box says 12, the grid holds 3 layers
    Write_Ftw(f, dir / "A.FTW");
    auto lines = readTextLines(dir / "A.FTW");
    EXPECT_EQ(lines[4], "3,\"分割数\"");
    EXPECT_EQ(lines.size(), 5u + 3 * 3 + 3);
    writeHandOver(dir.path(), HandOverValues{});
    EXPECT_EQ(readAll(dir).DanSuu, 3);
}

TEST(SettlementFtw, OlderVersionsAndTheStoredMoment) {
    TempDir dir;
    writeHandOver(dir.path(), HandOverValues{});
    std::vector<std::string> v1 = {"1,\"ファイルバージョン\"",
                                   "1,\"d\"",
                                   "50,\"W\"",
                                   "150,7,21,0.05",
                                   "1,\"分割数\"",
                                   "20,\"D1(1)\"",
                                   "30,\"AC(1)\"",
                                   "2,\"As(1)\""};
    writeCp932Lines(dir / "A.FTW", v1);
    SettlementData d = readAll(dir);
    EXPECT_EQ(d.DanSuu, 1);
    EXPECT_DOUBLE_EQ(d.SigmaCA, 7);
    EXPECT_EQ(d.SecretMText, "");
    EXPECT_EQ(d.KentouHouhou, 0);

    struct Case {
        const char* moment;
        const char* shown;
    } cases[] = {{"0.1", ""}, {"0.11", "0.11"}, {"2500", "2500"}};
    for (const auto& c : cases) {
        auto v2 = v1;
        v2[0] = "2,\"ファイルバージョン\"";
        v2.push_back(std::string(c.moment) + ",\"検討断面のモーメント値\"");
        writeCp932Lines(dir / "A.FTW", v2);
        d = readAll(dir);
        EXPECT_EQ(d.SecretMText, c.shown) << c.moment;
        // version 2 has no method: allowable stress with the default factors
        EXPECT_EQ(d.KentouHouhou, 0);
        EXPECT_DOUBLE_EQ(d.GammaC, 1.3);
    }
}

// A negative weight or moment stored in the file is shown in its box at
// start, so 計算 refuses it by name and the next save keeps it. Left empty,
// the stored value was lost without a word: the run used the weight's moment
// instead of the stored one, or said that no weight had been entered.
TEST(SettlementFtw, ANegativeStoredWeightOrMomentIsShownAndRefusedByName) {
    struct Case {
        const char *weight, *moment;
        const char *shownWeight, *shownMoment;
        const char* message;
    } cases[] = {
        {"-1500", "0", "-1500", "", "重量が負の値です。\r重量を再入力してください"},
        {"1500", "-5000", "1500", "-5000",
         "検討断面のモーメント値が負の値です。\r検討断面のモーメント値を再入力してください"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeHandOver(dir.path(), HandOverValues{});
        FormState f = formWithLayers({{500, 5000, 10}, {500, 5000, 10}});
        f.OS = 0;
        f.txtW_ = c.weight;
        f.txtSecretM = c.moment;
        Write_Ftw(f, dir / "A.FTW");
        const auto stored = readTextLines(dir / "A.FTW");

        SettlementData d = readAll(dir);
        FormState shown;
        Set_FormData(d, shown);
        Make_FGrid(d, shown);
        EXPECT_EQ(shown.txtW_, c.shownWeight) << c.weight;
        EXPECT_EQ(shown.txtSecretM, c.shownMoment) << c.moment;

        ScriptedPrompt prompt;
        const FixedClock clock({2026, 12, 14, 12, 0, 0});
        EXPECT_EQ(cmdCal_Click(d, shown, prompt, clock), CalcOutcome::InputError) << c.message;
        ASSERT_EQ(prompt.asked.size(), 1u) << c.message;
        EXPECT_EQ(prompt.asked[0].title, "データエラー");
        EXPECT_EQ(prompt.asked[0].text, c.message);

        // Saved again unchanged, the file holds what it held.
        Write_Ftw(shown, dir / "A.FTW");
        EXPECT_EQ(readTextLines(dir / "A.FTW"), stored) << c.message;
    }
}

TEST(SettlementFtw, DamagedFileIsRefusedAndChangesNothing) {
    TempDir dir;
    SettlementData d;
    d.DanSuu = 7;
    d.BunkatsuHaba(1) = 99;
    writeCp932Lines(dir / "A.FTW", {"3,\"v\"", "2,\"d\"", "1,\"W\"", "1,2,3,4", "101,\"分割数\""});
    try {
        Read_Ftw(d, dir / "A.FTW");
        FAIL() << "a count above 100 was accepted";
    } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::BadData); }
    writeCp932Lines(dir / "A.FTW",
                    {"3,\"v\"", "2,\"d\"", "1,\"W\"", "1,2,3,4", "3,\"分割数\"", "20,\"D1(1)\""});
    EXPECT_THROW(Read_Ftw(d, dir / "A.FTW"), RuntimeError);
    EXPECT_EQ(d.DanSuu, 7);
    EXPECT_DOUBLE_EQ(d.BunkatsuHaba(1), 99);
    EXPECT_FALSE(Read_Ftw(d, dir / "none.FTW"));
}

// The program's own file never holds a number beyond the magnitude the
// system stores: the reader refuses one naming the file and the line and
// changes nothing, and 戻る does not save one, leaving the file as it was.
TEST(SettlementFtw, ANumberBeyondTheStoredMagnitudeIsNeitherReadNorSaved) {
    TempDir dir;
    const FormState good = formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}});
    Write_Ftw(good, dir / "A.FTW");
    const std::vector<std::string> lines = readTextLines(dir / "A.FTW");
    struct Case {
        std::size_t line;  // 0-based line of the .FTW
        std::string text;
    } cases[] = {
        {2, "1E+301,\"重量W(kN・m)\""},  // weight
        {3, "180,-1E+301,24,0.05"},      // sigma_ca
        {6, "1E+305,\"D1(2)\""},         // a layer height
        {13, "1,1.1,1.3,1E+301"},        // f'ck, the last value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> bad = lines;
        bad[c.line] = c.text;
        writeCp932Lines(dir / "B.FTW", bad);
        SettlementData d;
        d.DanSuu = 7;
        d.JuuryouW = 5;
        try {
            Read_Ftw(d, dir / "B.FTW");
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("大きすぎます"), std::string::npos) << what;
            EXPECT_NE(
                what.find((dir / "B.FTW").string() + "、" + std::to_string(c.line + 1) + " 行目"),
                std::string::npos)
                << what;
        }
        EXPECT_EQ(d.DanSuu, 7);
        EXPECT_EQ(d.JuuryouW, 5);
    }
    const std::string before = zuv::test::fileBytes(dir / "A.FTW");
    FormState f = good;
    f.txtW_ = "1e301";
    EXPECT_THROW(Write_Ftw(f, dir / "A.FTW"), RuntimeError);
    f = good;
    f.FLG_V.setText(2, 3, "-2e300");
    EXPECT_THROW(Write_Ftw(f, dir / "A.FTW"), RuntimeError);
    EXPECT_EQ(zuv::test::fileBytes(dir / "A.FTW"), before);
    // The largest stored magnitude itself is saved and read back.
    f = good;
    f.txtW_ = "1e300";
    Write_Ftw(f, dir / "A.FTW");
    SettlementData d;
    ASSERT_TRUE(Read_Ftw(d, dir / "A.FTW"));
    EXPECT_EQ(d.JuuryouW, 1e300);
}

// A number typed into a layer cell that the cell cannot hold, beyond the
// range of a double (1e400) or with more thousandths than a double holds
// (1e306 is 1e309 thousandths, above the largest double of about 1.8e308),
// used to leave the cell's old value without a word: 計算 and the save then
// took a number the engineer had typed over. It stays as typed, and 計算 and
// the save refuse it naming the layer and the column, as any text that is no
// number as a whole; the file on disk stays as it was.
TEST(SettlementFtw, ANumberALayerCellCannotHoldIsKeptAndRefusedByName) {
    TempDir dir;
    writeHandOver(dir.path(), HandOverValues{});
    const FormState good = formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}});
    Write_Ftw(good, dir / "A.FTW");
    const std::string before = zuv::test::fileBytes(dir / "A.FTW");
    SettlementData d = readAll(dir);
    struct Case {
        int row, col;
        const char* typed;
        const char* item;
    } cases[] = {
        {1, 2, "1e400", "1段目のAc"},
        {2, 3, "-1e400", "2段目のAs"},
        {2, 1, "1e306", "2段目の分割幅H"},
        {1, 2, "-1e306", "1段目のAc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FormState f = good;
        const std::string old = f.FLG_V.text(c.row, c.col);
        for (bool leaving : {false, true})
            EXPECT_EQ(committedCellText(d, c.col, c.typed, old, leaving), c.typed);
        f.FLG_V.setText(c.row, c.col, committedCellText(d, c.col, c.typed, old, false));
        EXPECT_EQ(unreadableItem(f), std::optional<std::string>(c.item));
        const std::string message = std::string(c.item) + "には数値を入力してください。";
        try {
            Write_Ftw(f, dir / "A.FTW");
            ADD_FAILURE() << "saved";
        } catch (const RuntimeError& e) { EXPECT_EQ(std::string(e.what()), message); }
        EXPECT_EQ(zuv::test::fileBytes(dir / "A.FTW"), before);
        ScriptedPrompt prompt;
        const FixedClock clock({2026, 12, 15, 10, 0, 0});
        SettlementData run = d;
        EXPECT_EQ(cmdCal_Click(run, f, prompt, clock), CalcOutcome::InputError);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, "データエラー");
        EXPECT_EQ(prompt.asked[0].text, message);
    }
}

// The program's own file never quotes a number. A number edited into quotes
// with more after them ("35.5"5) was read as the number in the quotes and the
// rest dropped; the reader refuses it naming the file and the line and
// changes nothing. A number in quotes alone is the same number and is read.
TEST(SettlementFtw, ANumberInQuotesWithMoreAfterThemIsRefused) {
    TempDir dir;
    const FormState good = formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}});
    Write_Ftw(good, dir / "A.FTW");
    const std::vector<std::string> lines = readTextLines(dir / "A.FTW");
    // The item `place` of line `line` (0-based) put in quotes with `after`
    // behind them: line 1 the check direction, 2 the weight, 3 the four
    // stresses, 4 the number of layers.
    struct Case {
        std::size_t line;
        std::size_t place;
        const char* after;
        bool refused;
    } cases[] = {{1, 0, "1", true},  {2, 0, "5", true}, {3, 1, "x", true},
                 {4, 0, " 0", true}, {2, 0, "", false}, {3, 1, "  ", false}};
    for (const Case& c : cases) {
        std::vector<std::string> bad = lines;
        std::string& l = bad[c.line];
        std::size_t at = 0;
        for (std::size_t k = 0; k < c.place; ++k) at = l.find(',', at) + 1;
        const std::size_t end = std::min(l.find(',', at), l.size());
        l = l.substr(0, at) + "\"" + l.substr(at, end - at) + "\"" + c.after + l.substr(end);
        SCOPED_TRACE(l);
        writeCp932Lines(dir / "B.FTW", bad);
        SettlementData d;
        d.DanSuu = 7;
        d.JuuryouW = 5;
        if (!c.refused) {
            ASSERT_TRUE(Read_Ftw(d, dir / "B.FTW"));
            SettlementData e;
            ASSERT_TRUE(Read_Ftw(e, dir / "A.FTW"));
            EXPECT_EQ(d.JuuryouW, e.JuuryouW);
            EXPECT_EQ(d.SigmaCA, e.SigmaCA);
            continue;
        }
        try {
            Read_Ftw(d, dir / "B.FTW");
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_NE(what.find("閉じる引用符の後"), std::string::npos) << what;
            EXPECT_NE(
                what.find((dir / "B.FTW").string() + "、" + std::to_string(c.line + 1) + " 行目"),
                std::string::npos)
                << what;
        }
        EXPECT_EQ(d.DanSuu, 7);
        EXPECT_EQ(d.JuuryouW, 5);
    }
}

// A file cut inside its last value (f'ck 30 read as 3) is refused: the last
// value of a whole file ends its line.
TEST(SettlementFtw, AFileCutInsideItsLastValueIsRefused) {
    TempDir dir;
    Write_Ftw(formWithLayers({{35.5, 100, 5}}), dir / "A.FTW");
    const std::string whole = zuv::test::fileBytes(dir / "A.FTW");
    ASSERT_EQ(whole.substr(whole.size() - 5), ",30\r\n");
    SettlementData d;
    ASSERT_TRUE(Read_Ftw(d, dir / "A.FTW"));
    EXPECT_DOUBLE_EQ(d.Fck, 30.0);
    zuv::test::writeBytes(dir / "A.FTW", whole.substr(0, whole.size() - 2));  // no line end
    d.Fck = 24.0;
    EXPECT_THROW(Read_Ftw(d, dir / "A.FTW"), RuntimeError);
    zuv::test::writeBytes(dir / "A.FTW", whole.substr(0, whole.size() - 3));  // 30 -> 3
    EXPECT_THROW(Read_Ftw(d, dir / "A.FTW"), RuntimeError);
    EXPECT_DOUBLE_EQ(d.Fck, 24.0);
}

// A file is read in the layout of the version on its first line, and that
// layout ends with its last record: what follows it (a version-3 file whose
// version line reads 1, 2 or 0, a record added after the end) is refused
// naming the file and the line, and the data in use stay; blank lines after
// the end are no record. The file of two layers written here has 14 lines:
// version 1 ends after the bar areas on line 11, version 2 after the moment
// on line 12, version 3 after the factors on line 14.
TEST(SettlementFtw, ARecordAfterTheLastOfTheFilesVersionIsRefused) {
    TempDir dir;
    Write_Ftw(formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}}), dir / "A.FTW");
    const std::vector<std::string> written = readTextLines(dir / "A.FTW");
    ASSERT_EQ(written.size(), 14u);
    struct Case {
        std::string version;                // the first line's version
        std::vector<std::string> appended;  // lines added after the last
        int refusedLine;                    // 0: read
    } cases[] = {
        {"1", {}, 12},
        {"2", {}, 13},
        {"0", {}, 1},
        {"3", {"1,\"extra\""}, 15},
        {"3", {"", "1,\"extra\""}, 16},
        {"3", {"", ""}, 0},
        {"3", {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = written;
        lines[0] = c.version + ",\"ファイルバージョン\"";
        lines.insert(lines.end(), c.appended.begin(), c.appended.end());
        writeCp932Lines(dir / "B.FTW", lines);
        SCOPED_TRACE("version " + c.version + ", " + std::to_string(c.appended.size()) +
                     " lines added");
        SettlementData d;
        d.DanSuu = 7;
        d.Fck = 24.0;
        if (c.refusedLine == 0) {
            ASSERT_TRUE(Read_Ftw(d, dir / "B.FTW"));
            EXPECT_EQ(d.DanSuu, 2);
            EXPECT_DOUBLE_EQ(d.Fck, 30.0);
            continue;
        }
        try {
            Read_Ftw(d, dir / "B.FTW");
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            const std::string what = e.what();
            const std::string where = "（ファイル " + (dir / "B.FTW").string() + "、" +
                                      std::to_string(c.refusedLine) + " 行目）";
            EXPECT_NE(what.find("ファイルバージョン " + c.version + " "), std::string::npos)
                << what;
            EXPECT_EQ(what.substr(what.size() - where.size()), where) << what;
        }
        EXPECT_EQ(d.DanSuu, 7);
        EXPECT_DOUBLE_EQ(d.Fck, 24.0);
    }
}

// The direction is 1 or 2 and the method 0 or 1, as the writer writes them:
// any other code would be shown as one of them without a word (a method 5 as
// the allowable-stress method) and saved as that one. It is refused naming the
// file and the line (the direction on line 2, the method on line 10 of the 11
// lines of a file of one layer), and the data in use stay.
TEST(SettlementFtw, ADirectionOrMethodCodeOutOfRangeIsRefused) {
    TempDir dir;
    Write_Ftw(formWithLayers({{35.5, 100, 5}}), dir / "A.FTW");
    const std::vector<std::string> written = readTextLines(dir / "A.FTW");
    ASSERT_EQ(written.size(), 11u);
    struct Case {
        std::size_t line;  // 1-based
        std::string code;
        std::string refused;  // empty: read
        int direction, method;
    } cases[] = {
        {2, "0", "検討方向 0 は 1、2 のいずれでもありません", 0, 0},
        {2, "3", "検討方向 3 は 1、2 のいずれでもありません", 0, 0},
        {2, "-7", "検討方向 -7 は 1、2 のいずれでもありません", 0, 0},
        {2, "2", "", 2, 1},
        {2, "1", "", 1, 1},
        {10, "5", "検討方法 5 は 0、1 のいずれでもありません", 0, 0},
        {10, "-1", "検討方法 -1 は 0、1 のいずれでもありません", 0, 0},
        {10, "2", "検討方法 2 は 0、1 のいずれでもありません", 0, 0},
        {10, "0", "", 1, 0},
        {10, "1", "", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.code);
        std::vector<std::string> lines = written;
        const std::string& old = lines[c.line - 1];
        lines[c.line - 1] = c.code + old.substr(old.find(','));
        writeCp932Lines(dir / "B.FTW", lines);
        SettlementData d;
        d.DanSuu = 7;
        d.KentouHoukou = 2;
        d.KentouHouhou = 0;
        if (c.refused.empty()) {
            ASSERT_TRUE(Read_Ftw(d, dir / "B.FTW"));
            EXPECT_EQ(d.KentouHoukou, c.direction);
            EXPECT_EQ(d.KentouHouhou, c.method);
            EXPECT_EQ(d.DanSuu, 1);
            continue;
        }
        try {
            Read_Ftw(d, dir / "B.FTW");
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_EQ(std::string(e.what()), c.refused + "（ファイル " + (dir / "B.FTW").string() +
                                                 "、" + std::to_string(c.line) + " 行目）");
        }
        EXPECT_EQ(d.DanSuu, 7);
        EXPECT_EQ(d.KentouHoukou, 2);
        EXPECT_EQ(d.KentouHouhou, 0);
    }
}

// A file of a newer version than this program writes may hold what this
// program cannot keep: it is refused with the message a newer data file gets,
// and neither the data in use nor the file change (戻る is never reached).
TEST(SettlementFtw, ANewerVersionIsRefusedAndChangesNothing) {
    TempDir dir;
    writeHandOver(dir.path(), HandOverValues{});
    Write_Ftw(formWithLayers({{35.5, 100, 5}}), dir / "A.FTW");
    std::vector<std::string> lines = readTextLines(dir / "A.FTW");
    ASSERT_EQ(lines[0], "3,\"ファイルバージョン\"");
    for (const char* newer : {"4", "3.5"}) {
        SCOPED_TRACE(newer);
        lines[0] = std::string(newer) + ",\"ファイルバージョン\"";
        writeCp932Lines(dir / "A.FTW", lines);
        const std::string file = zuv::test::fileBytes(dir / "A.FTW");
        SettlementData d;
        d.AppFolder = dir.path();
        d.DanSuu = 7;
        d.SigmaCK = 30;
        const SettlementData before = d;
        try {
            Read_Data(d);
            ADD_FAILURE() << "a newer file was read";
        } catch (const RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(data::kNewerVersionText), std::string::npos) << what;
            EXPECT_NE(what.find((dir / "A.FTW").string()), std::string::npos) << what;
        }
        EXPECT_EQ(d.DanSuu, before.DanSuu);
        EXPECT_EQ(d.SigmaCK, before.SigmaCK);
        EXPECT_TRUE(d.FtwFileName.empty());
        EXPECT_EQ(zuv::test::fileBytes(dir / "A.FTW"), file);
    }
}

// The file's layouts are those of versions 1, 2 and 3, each written with a
// whole version number. A version below 1 (0, a negative one) or one between
// them (1.5, 2.5) is no file this program or an older one wrote: read in the
// layout of the version it comes nearest to, a damaged first line opened as
// a file without its moment, method and factors, which the next save wrote
// over with the defaults. It is refused naming the file, its first line and
// the versions there are, and neither the data in use nor the file change.
// The version-1 layout of two layers has 11 lines, that of version 2 adds
// the moment on line 12.
TEST(SettlementFtw, AVersionNoFileWasWrittenWithIsRefusedAndChangesNothing) {
    TempDir dir;
    writeHandOver(dir.path(), HandOverValues{});
    Write_Ftw(formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}}), dir / "A.FTW");
    const std::vector<std::string> written = readTextLines(dir / "A.FTW");
    ASSERT_EQ(written.size(), 14u);
    struct Case {
        const char* version;
        std::size_t lines;  // the lines of the layout it would be read in
        bool read;
    } cases[] = {
        {"0", 11, false},   {"-1", 11, false}, {"0.5", 11, false}, {"1.5", 12, false},
        {"2.5", 12, false}, {"1", 11, true},   {"2", 12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        std::vector<std::string> lines(written.begin(),
                                       written.begin() + static_cast<std::ptrdiff_t>(c.lines));
        lines[0] = std::string(c.version) + ",\"ファイルバージョン\"";
        writeCp932Lines(dir / "A.FTW", lines);
        const std::string file = zuv::test::fileBytes(dir / "A.FTW");
        SettlementData d;
        d.AppFolder = dir.path();
        d.DanSuu = 7;
        d.SigmaCK = 30;
        if (c.read) {
            Read_Data(d);
            EXPECT_EQ(d.DanSuu, 2);
            EXPECT_DOUBLE_EQ(d.BunkatsuHaba(2), 34.5);
            continue;
        }
        try {
            Read_Data(d);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_EQ(
                std::string(e.what()),
                "ファイルバージョン " + std::string(c.version) +
                    " のファイルはありません（バージョンは 1、2、3 のいずれかです）（ファイル " +
                    (dir / "A.FTW").string() + "、1 行目）");
        }
        EXPECT_EQ(d.DanSuu, 7);
        EXPECT_DOUBLE_EQ(d.SigmaCK, 30);
        EXPECT_TRUE(d.FtwFileName.empty());
        EXPECT_EQ(zuv::test::fileBytes(dir / "A.FTW"), file);
    }
}

// The program's own file of the name in another letter case ("A.ftw" for
// "A.FTW", put there by a save under a new name or another system while the
// program ran): the save wrote "A.FTW" beside it, two files of one caisson
// whose weights and layers differ, and the next start read the one of the
// exact name. The save replaces the file found.
TEST(SettlementFtw, TheSaveReplacesTheFileOfItsNameInAnotherLetterCase) {
    TempDir dir;
    Write_Ftw(formWithLayers({{35.5, 100, 5}}), dir / "A.FTW");
    fs::rename(dir / "A.FTW", dir / "A.ftw");
    const FormState f = formWithLayers({{35.5, 100, 5}, {34.5, 200, 0}});
    fs::create_directories(dir / "plain");
    Write_Ftw(f, dir / "plain" / "A.FTW");
    Write_Ftw(f, dir / "A.FTW");
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.is_regular_file()) names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"A.ftw"});
    EXPECT_EQ(readTextLines(dir / "A.ftw"), readTextLines(dir / "plain" / "A.FTW"));
}

// Two files that differ from the name looked for only in letter case, with
// none of the exact name ("A.ftw" and "A.Ftw" for "A.FTW", "datapath.dat"
// and "DATAPATH.DAT" for "DataPath.Dat"): the program read whichever the
// folder listed first, and saved into it. The start is refused naming both,
// as the main program refuses two such companions of a data file, and the
// data in use stay.
TEST(SettlementHandOver, TwoFilesDifferingOnlyInLetterCaseAreRefusedNamingBoth) {
    struct Case {
        const char* exact;
        const char* first;
        const char* second;
    };
    for (const Case& c :
         {Case{"A.FTW", "A.Ftw", "A.ftw"}, Case{"DataPath.Dat", "DATAPATH.DAT", "datapath.dat"}}) {
        SCOPED_TRACE(c.exact);
        TempDir dir;
        writeHandOver(dir.path(), HandOverValues{});
        Write_Ftw(formWithLayers({{35.5, 100, 5}}), dir / "A.FTW");
        fs::copy_file(dir / c.exact, dir / c.first);
        fs::rename(dir / c.exact, dir / c.second);
        SettlementData d;
        d.AppFolder = dir.path();
        d.SigmaSA = 123;
        try {
            Read_Data(d);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "ファイル「" + (dir / c.first).string() + "」と「" +
                          (dir / c.second).string() +
                          "」は名前の大文字・小文字だけが違い、どちらが " + c.exact +
                          " のものか決められません（一方を削除するか名前を変えてください）");
        }
        EXPECT_TRUE(d.FtrFileName.empty());
        EXPECT_EQ(d.SigmaSA, 123);
    }
}

TEST(SettlementFtw, PathReplacesTheLastThreeCharacters) {
    EXPECT_EQ(ftwPathFor("/data/X.FTR"), std::filesystem::path("/data/X.FTW"));
}

}  // namespace
}  // namespace zuv::settlement
