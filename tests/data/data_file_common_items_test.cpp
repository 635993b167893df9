// Opening a data file and its companion with their numbers converted ahead,
// as zuv-calc opens them (a RecordReadAhead alive while they are read): a
// plain number standing on its record's line and ending at a comma or the
// line end is taken as it was converted, every other item as the reader
// takes it without that. Each case edits a file the writer wrote and opens
// it both ways: read back as written, or refused with the message worked out
// from the reading rules, the same both ways.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/data_file.h"
#include "data/defaults.h"
#include "data_file_support.h"
#include "platform/prompt.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

using testing::joinLines;
using testing::linesOf;

// Item `place` (0-based) of line `line` (1-based) of the file's lines, put
// through `edit`; its text as written.
std::string editItem(std::vector<std::string>& lines, int line, int place,
                     const std::function<std::string(const std::string&)>& edit) {
    std::string& l = lines.at(static_cast<std::size_t>(line - 1));
    std::size_t at = 0;
    for (int k = 0; k < place; ++k) {
        at = l.find(',', at);
        EXPECT_NE(at, std::string::npos) << "line " << line << " has fewer items";
        ++at;
    }
    const std::size_t end = std::min(l.find(',', at), l.size());
    const std::string written = l.substr(at, end - at);
    l.replace(at, end - at, edit(written));
    return written;
}

// The same in the file's bytes.
std::string editItem(std::string& bytes, int line, int place,
                     const std::function<std::string(const std::string&)>& edit) {
    std::vector<std::string> lines = linesOf(bytes);
    const std::string written = editItem(lines, line, place, edit);
    bytes = joinLines(lines);
    return written;
}

struct Refusal {
    ErrorKind kind = ErrorKind::BadData;
    std::vector<std::string> parts;  // none: the file reads back as written
};

struct CommonItemCase {
    const char* name;
    const char* file;  // "names.zuv" or "names.zud"
    // Edits the file's bytes; the refusal expected of them.
    std::function<Refusal(std::string& bytes)> edit;
};

class CommonNumberItem : public ::testing::TestWithParam<CommonItemCase> {};

// The model read from `dir`/names, with the numbers of both files converted
// ahead or not; the message and kind of a refusal.
struct OpenedOrRefused {
    std::unique_ptr<DesignData> d;
    std::optional<RuntimeError> refused;
};
OpenedOrRefused open(const std::filesystem::path& dir, bool convertedAhead) {
    std::optional<RecordReadAhead> ahead;
    if (convertedAhead) ahead.emplace(std::vector{dir / "names.zuv", dir / "names.zud"});
    OpenedOrRefused o{makeDesignData(), std::nullopt};
    testing::nameDataFile(*o.d, dir / "names");
    ScriptedPrompt prompt;
    try {
        EXPECT_TRUE(Read_DataFile(*o.d, prompt));
        EXPECT_TRUE(prompt.asked.empty());
    } catch (const RuntimeError& e) { o.refused = e; }
    return o;
}

TEST_P(CommonNumberItem, ReadsAndIsRefusedAsWithoutTheNumbersConvertedAhead) {
    const CommonItemCase& c = GetParam();
    test::TempDir dir;
    auto written = makeDesignData();
    testing::fillStoredItems(*written, {"n", 1, 2, 1, 2});
    testing::nameDataFile(*written, dir / "names");
    Write_DataFile(*written, "");
    std::string bytes = test::fileBytes(dir / c.file);
    const Refusal expected = c.edit(bytes);
    test::writeBytes(dir / c.file, bytes);

    const OpenedOrRefused plain = open(dir.path(), false);
    const OpenedOrRefused ahead = open(dir.path(), true);
    for (const OpenedOrRefused* o : {&plain, &ahead}) {
        SCOPED_TRACE(o == &ahead ? "converted ahead" : "read item by item");
        if (expected.parts.empty()) {
            ASSERT_FALSE(o->refused) << o->refused->what();
            EXPECT_TRUE(*o->d == *written);
            continue;
        }
        ASSERT_TRUE(o->refused) << "the file was read";
        EXPECT_EQ(o->refused->kind(), expected.kind) << o->refused->what();
        const std::string what = o->refused->what();
        for (const std::string& part : expected.parts)
            EXPECT_NE(what.find(part), std::string::npos) << "\"" << part << "\" not in: " << what;
    }
    if (plain.refused && ahead.refused) {
        EXPECT_EQ(std::string(ahead.refused->what()), plain.refused->what());
    }
}

// Lines of the current layout, counted by hand: the data file's line 4 holds
// the options, the Long HanchiKouryoMask fifth; line 12 Hyoukou(1 to 3). The
// companion's line 1 its two flags, line 2 the header of location 0, line 3
// the areas TekkinAs(1 to 9, 1, 0, 0), line 4 the diameters HaikinKei(1 to
// 9, 1, 0, 0), line 5 HaikinKei2 likewise; per location 0 to 82 a header and
// 5 x 3 lines up to line 1329, the marker 1330, the header of location 0's
// flags 1331 and its flags HaikinFlag(1 to 9, 1, 0, 0) on line 1332; the last
// line, 3658, the flags HaikinFlag(1 to 9, 5, 82, 1).
constexpr const char* kCompanion =
    "（データファイルのバージョン 42 の配筋データファイルとして読んでいます）";

// "FILE の LINE 行目、項目 ITEM: ", the front of a refusal of an item.
std::string at(const char* file, int line, const char* item) {
    return std::string(file) + " の " + std::to_string(line) + " 行目、項目 " + item + ": ";
}

// An item that is no number: the reader names it in quotes.
Refusal notANumber(const char* file, int line, const char* item, const std::string& text) {
    return {ErrorKind::BadData, {at(file, line, item) + "\"" + text + "\" は数値ではありません"}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommonNumberItem,
    ::testing::Values(
        // Nothing edited: every number of both files is the common item.
        CommonItemCase{"AsWritten", "names.zud", [](std::string&) { return Refusal{}; }},
        // A number followed at once by a quote or by text is no plain number
        // and no number at all.
        CommonItemCase{"AnAreaFollowedByAQuote", "names.zud",
                       [](std::string& b) {
                           const std::string v =
                               editItem(b, 3, 0, [](const std::string& s) { return s + "\""; });
                           auto r = notANumber("names.zud", 3, "TekkinAs(1,1,0,0)", v + "\"");
                           r.parts.push_back(kCompanion);
                           return r;
                       }},
        CommonItemCase{"ADiameterFollowedByText", "names.zud",
                       [](std::string& b) {
                           const std::string v =
                               editItem(b, 4, 8, [](const std::string& s) { return s + "mm"; });
                           return notANumber("names.zud", 4, "HaikinKei(9,1,0,0)", v + "mm");
                       }},
        CommonItemCase{"AFlagFollowedByAQuotedText", "names.zud",
                       [](std::string& b) {
                           auto l = linesOf(b);
                           const std::string v = editItem(
                               l, 1332, 4, [](const std::string& s) { return s + "\"x\""; });
                           b = joinLines(l);
                           return notANumber("names.zud", 1332, "HaikinFlag(5,1,0,0)", v + "\"x\"");
                       }},
        // A number the engineer types into a box is named by the box's
        // caption too: Hyoukou(2) is the top of the caisson, ｹｰｿﾝ上端.
        CommonItemCase{"AHeightFollowedByText", "names.zuv",
                       [](std::string& b) {
                           const std::string v =
                               editItem(b, 12, 1, [](const std::string& s) { return s + "m"; });
                           return notANumber("names.zuv", 12, "Hyoukou(2)（ｹｰｿﾝ上端）", v + "m");
                       }},
        // The last value of the companion is the last thing in the file: it
        // must still end its line, as the writer ends every line.
        CommonItemCase{"TheLastValueWithoutItsLineEnd", "names.zud",
                       [](std::string& b) {
                           EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
                           b.resize(b.size() - 2);
                           return Refusal{ErrorKind::BadData,
                                          {"names.zud の 3658 行目: "
                                           "最後の値の途中でファイルが終わっています"}};
                       }},
        // A whole number with a zero fraction is the number; one with a
        // fraction is no Integer or Long of a current file.
        CommonItemCase{"ADiameterWithAPointZero", "names.zud",
                       [](std::string& b) {
                           editItem(b, 4, 3, [](const std::string& s) { return s + ".0"; });
                           return Refusal{};
                       }},
        CommonItemCase{"ADiameterAndAHalf", "names.zud",
                       [](std::string& b) {
                           const std::string v =
                               editItem(b, 4, 3, [](const std::string& s) { return s + ".5"; });
                           return Refusal{ErrorKind::BadData,
                                          {at("names.zud", 4, "HaikinKei(4,1,0,0)") + "値 " + v +
                                           ".5 は整数ではありません"}};
                       }},
        CommonItemCase{"ALongMaskAndAHalf", "names.zuv",
                       [](std::string& b) {
                           const std::string v =
                               editItem(b, 4, 4, [](const std::string& s) { return s + ".5"; });
                           return Refusal{ErrorKind::BadData,
                                          {at("names.zuv", 4, "HanchiKouryoMask") + "値 " + v +
                                           ".5 は整数ではありません"}};
                       }},
        // A diameter taken as it stands is still checked against the area
        // table, on its own line.
        CommonItemCase{"ADiameterBeyondTheAreaTable", "names.zud",
                       [](std::string& b) {
                           editItem(b, 5, 6, [](const std::string&) { return "52"; });
                           return Refusal{ErrorKind::BadData,
                                          {at("names.zud", 5, "HaikinKei2(7,1,0,0)") +
                                           "値 52 は 0 ～ 51 の範囲外です"}};
                       }},
        // Beyond an Integer: the overflow, at the item's line.
        CommonItemCase{"AFlagBeyondAnInteger", "names.zud",
                       [](std::string& b) {
                           editItem(b, 1332, 0, [](const std::string&) { return "32768"; });
                           return Refusal{
                               ErrorKind::Overflow,
                               {"names.zud の 1332 行目、項目 HaikinFlag(1,1,0,0)", "32768"}};
                       }},
        CommonItemCase{"AnAreaBeyondAStoredValue", "names.zud",
                       [](std::string& b) {
                           editItem(b, 3, 4, [](const std::string&) { return "2E+300"; });
                           return Refusal{ErrorKind::BadData,
                                          {at("names.zud", 3, "TekkinAs(5,1,0,0)") +
                                           "値 2E+300 は大きすぎます"}};
                       }},
        // Blank lines and empty items in the bar block.
        CommonItemCase{"ABlankLineInTheBarBlock", "names.zud",
                       [](std::string& b) {
                           auto l = linesOf(b);
                           l.insert(l.begin() + 3, "");
                           b = joinLines(l);
                           return Refusal{
                               ErrorKind::BadData,
                               {at("names.zud", 4, "HaikinKei(1,1,0,0)") + "空行があります"}};
                       }},
        CommonItemCase{"AFlagLeftEmpty", "names.zud",
                       [](std::string& b) {
                           editItem(b, 1332, 2, [](const std::string&) { return ""; });
                           return Refusal{ErrorKind::BadData,
                                          {at("names.zud", 1332, "HaikinFlag(3,1,0,0)") +
                                           "数値の項目が空です"}};
                       }},
        // A record short of an item takes it from the next line; one with an
        // item too many leaves it for the next record.
        CommonItemCase{"ADiameterTakenFromTheNextLine", "names.zud",
                       [](std::string& b) {
                           auto l = linesOf(b);
                           const std::size_t comma = l.at(3).rfind(',');
                           l.at(4) = l.at(3).substr(comma + 1) + "," + l.at(4);
                           l.at(3).erase(comma);
                           b = joinLines(l);
                           return Refusal{ErrorKind::BadData,
                                          {"names.zud の 4 行目、項目 HaikinKei(9,1,0,0): "
                                           "この行のレコードの項目が足りません（5 "
                                           "行目の項目が読まれます）"}};
                       }},
        CommonItemCase{"AnAreaLineWithAnItemTooMany", "names.zud",
                       [](std::string& b) {
                           auto l = linesOf(b);
                           l.at(2) += ",1";
                           b = joinLines(l);
                           return Refusal{
                               ErrorKind::BadData,
                               {"names.zud の 3 行目、項目 TekkinAs(9,1,0,0): "
                                "この項目の後に、この行のレコードにない項目が続いています"}};
                       }},
        // Numbers in another form than the writer's are read the general way
        // and give the value written.
        CommonItemCase{"NumbersInOtherForms", "names.zud",
                       [](std::string& b) {
                           auto l = linesOf(b);
                           editItem(l, 4, 0, [](const std::string& s) { return "  " + s; });
                           editItem(l, 4, 1, [](const std::string& s) { return s + " "; });
                           editItem(l, 4, 2, [](const std::string& s) { return "\"" + s + "\""; });
                           editItem(l, 4, 3, [](const std::string& s) { return "+" + s; });
                           b = joinLines(l);
                           return Refusal{};
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// Older versions are read as a stream of items, with their numbers converted
// ahead or not: a version-41 file with a record split over two lines, and
// its companion, read as the whole file does.
TEST(CommonNumberItem, AnOlderFileReadsAsAStreamConvertedAheadOrNot) {
    test::TempDir dir;
    auto m = makeDesignData();
    testing::fillStoredItems(*m, {"n", 1, 2, 1, 2});
    std::vector<std::string> lines = linesOf(testing::oldDataFileText(*m, 41));
    // Line 12 (Hyoukou 1 to 3) as two lines.
    std::string& l12 = lines.at(11);
    const std::size_t comma = l12.rfind(',');
    lines.insert(lines.begin() + 12, l12.substr(comma + 1));
    lines.at(11).erase(comma);
    testing::writeTextFile(dir / "names.zuv", joinLines(lines));
    testing::writeTextFile(dir / "names.zud", testing::oldCompanionText(*m, 41));

    const OpenedOrRefused plain = open(dir.path(), false);
    const OpenedOrRefused ahead = open(dir.path(), true);
    ASSERT_FALSE(plain.refused) << plain.refused->what();
    ASSERT_FALSE(ahead.refused) << ahead.refused->what();
    EXPECT_TRUE(*ahead.d == *plain.d);
    EXPECT_EQ(ahead.d->Hyoukou(3), m->Hyoukou(3));
    EXPECT_EQ(ahead.d->HaikinKei(9, 5, 0, 0), m->HaikinKei(9, 5, 0, 0));
}

}  // namespace
}  // namespace zuv::data
