#include "platform/record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <thread>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

using test::fileBytes;
using test::TempDir;

TEST(RecordWriter, WritesTheOriginalRecordForm) {
    TempDir dir;
    RecordWriter w(dir / "d.zuv");
    w.writeInt(42).endRecord();
    w.writeString("前壁").writeString("").writeString("a, b").endRecord();
    w.writeInt(1).writeInt(-2).writeEmpty().writeEmpty().endRecord();
    w.writeDouble(0.5).writeDouble(-12.25).writeDouble(0.00001).writeDouble(3).endRecord();
    w.endRecord();
    w.close();
    // 前 0x914F, 壁 0x95C7.
    EXPECT_EQ(fileBytes(dir / "d.zuv"), std::string("42\r\n"
                                                    "\"\x91\x4F\x95\xC7\",\"\",\"a, b\"\r\n"
                                                    "1,-2,,\r\n"
                                                    "0.5,-12.25,1E-05,3\r\n"
                                                    "\r\n"));
}

TEST(RecordWriter, RefusesAQuoteInsideAText) {
    TempDir dir;
    RecordWriter w(dir / "d.zuv");
    EXPECT_THROW(w.writeString("say \"x\""), RuntimeError);
}

TEST(RecordReader, ReadsItemsEmptyItemsAndAcrossLines) {
    RecordReader r(
        "42\r\n"
        "\"前壁\",\"\",\"a, b\"\r\n"
        "1,-2,,\r\n"
        ".5, -12.25 ,1E-05,3\r\n"
        "7\r\n"
        "8,9\r\n",
        "mem.zuv");
    EXPECT_EQ(r.readInt16(), 42);
    EXPECT_EQ(r.readString(), "前壁");
    EXPECT_EQ(r.readString(), "");
    EXPECT_EQ(r.readString(), "a, b") << "a comma inside quotes belongs to the text";
    EXPECT_EQ(r.readInt16(), 1);
    EXPECT_EQ(r.readInt32(), -2);
    EXPECT_DOUBLE_EQ(r.readDouble(), 0.0) << "an empty item reads as 0";
    EXPECT_EQ(r.readString(), "") << "the empty item after the last comma";
    EXPECT_EQ(r.lineNumber(), 4);
    EXPECT_DOUBLE_EQ(r.readDouble(), 0.5) << "no leading zero";
    EXPECT_DOUBLE_EQ(r.readDouble(), -12.25) << "blanks around an item";
    EXPECT_DOUBLE_EQ(r.readDouble(), 0.00001);
    // Items across a line end: the line end separates like a comma.
    EXPECT_DOUBLE_EQ(r.readDouble(), 3.0);
    EXPECT_DOUBLE_EQ(r.readDouble(), 7.0);
    EXPECT_DOUBLE_EQ(r.readDouble(), 8.0);
    EXPECT_FALSE(r.eof());
    EXPECT_DOUBLE_EQ(r.readDouble(), 9.0);
    EXPECT_TRUE(r.eof()) << "the last item consumes its line end";
    try {
        r.readDouble();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("ファイルの終わりを越えて"), std::string::npos);
    }
}

// A text is one line of every report and figure that shows it: a line end
// between its quotes (CR LF, a lone LF, a lone CR) is refused naming the
// file and the line the text starts on, and no such text is written.
TEST(RecordReader, RefusesALineEndInsideAQuotedText) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        RecordReader r("1\r\n2,\"ab" + std::string(end) + "cd\",3\r\n", "names.zuv");
        EXPECT_EQ(r.readInt16(), 1);
        EXPECT_EQ(r.readInt16(), 2);
        try {
            r.readString();
            ADD_FAILURE() << "the text was read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            const std::string what = e.what();
            EXPECT_NE(what.find("改行"), std::string::npos) << what;
            EXPECT_NE(what.find("\"ab...\""), std::string::npos) << what;
            EXPECT_NE(what.find("names.zuv、2 行目"), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << "the message is one line";
        }
    }
}

TEST(RecordWriter, RefusesALineEndInsideAText) {
    TempDir dir;
    for (const char* text : {"ab\r\ncd", "ab\ncd", "ab\r"}) {
        RecordWriter w(dir / "d.zuv");
        EXPECT_THROW(w.writeString(text), RuntimeError) << text;
    }
}

// Each refused text names its cause: a quote wherever it stands (also
// after a line end), else the line end; an accepted text is written.
TEST(RecordWriter, ARefusedTextNamesItsCause) {
    TempDir dir;
    struct Case {
        const char* text;
        const char* cause;  // nullptr: written
    };
    for (const Case& c :
         {Case{"ab\ncd\"", "二重引用符"}, Case{"\"ab\r\ncd", "二重引用符"}, Case{"前壁\r", "改行"},
          Case{"\n", "改行"}, Case{"前壁 Ⅲ'-1", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        RecordWriter w(dir / "d.zuv");
        try {
            w.writeString(c.text);
            EXPECT_EQ(c.cause, nullptr) << "written";
        } catch (const RuntimeError& e) {
            ASSERT_NE(c.cause, nullptr) << e.what();
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
        }
    }
}

TEST(RecordReader, WholeLineReadsMixWithItems) {
    RecordReader r("3,\"x\"\r\nfree text, with comma\r\n\"q\",4\r\n", "mix");
    EXPECT_EQ(r.readInt16(), 3);
    EXPECT_EQ(r.readString(), "x");
    EXPECT_EQ(r.readLine(), "free text, with comma");
    EXPECT_EQ(r.readString(), "q");
    EXPECT_EQ(r.readInt16(), 4);
    EXPECT_TRUE(r.eof());
}

TEST(RecordReader, EofBeforeAGroup) {
    // A reader of an optional trailing group tests EOF first.
    RecordReader r("1,2\r\n", "g");
    r.skipItem();
    r.skipItem();
    EXPECT_TRUE(r.eof());
    RecordReader s("1,2\r\n5\r\n", "g");
    s.skipItem();
    s.skipItem();
    ASSERT_FALSE(s.eof());
    EXPECT_EQ(s.readInt16(), 5);
}

TEST(RecordReader, TextAfterClosingQuoteIsDropped) {
    RecordReader r("\"ab\"cd,\"e\"\r\n", "q");
    EXPECT_EQ(r.readString(), "ab");
    EXPECT_EQ(r.readString(), "e");
}

// What a read drops after a closing quote is kept aside for the readers that
// must refuse it, blanks around it trimmed; blanks alone, an unquoted item, a
// plain number and a whole line leave nothing.
TEST(RecordReader, TextAfterClosingQuoteIsKeptAside) {
    struct Case {
        const char* text;
        const char* read;   // what readString gives
        const char* after;  // textAfterQuote() then
    };
    const Case cases[] = {{"\"ab\"cd\r\n", "ab", "cd"},
                          {"\"ab\" cd ,x", "ab", "cd"},
                          {"\"ab\"\"c\"\r\n", "ab", "\"c\""},
                          {"\"ab\"  \r\n", "ab", ""},
                          {"\"ab\"", "ab", ""},
                          {"ab\"c,x", "ab\"c", ""},
                          {"\"\"5,x", "", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordReader r(c.text, "q");
        EXPECT_EQ(r.readString(), c.read);
        EXPECT_EQ(r.textAfterQuote(), c.after);
    }
    // Each read starts afresh.
    RecordReader r("\"ab\"cd,\"e\",7,\"f\"g\r\nline\r\n", "q");
    r.readString();
    EXPECT_EQ(r.textAfterQuote(), "cd");
    r.readString();
    EXPECT_EQ(r.textAfterQuote(), "");
    r.readString();
    r.readString();
    EXPECT_EQ(r.textAfterQuote(), "g");
    r.readLine();
    EXPECT_EQ(r.textAfterQuote(), "");
    RecordReader n("\"1.5\"2,3\r\n", "q");
    EXPECT_EQ(n.readDouble(), 1.5);
    EXPECT_EQ(n.textAfterQuote(), "2");
    EXPECT_EQ(n.readDouble(), 3.0);
    EXPECT_EQ(n.textAfterQuote(), "");
}

TEST(RecordReader, IntegersRoundHalfToEvenAndOverflow) {
    RecordReader r("2.5,3.5,40000\r\n", "i.zuv");
    EXPECT_EQ(r.readInt16(), 2);
    EXPECT_EQ(r.readInt16(), 4);
    try {
        r.readInt16();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Overflow);
        EXPECT_NE(std::string(e.what()).find("i.zuv"), std::string::npos);
    }
}

// Whole numbers read as themselves up to the ends of each integer type, a
// negative zero as 0; one beyond either end is the overflow.
TEST(RecordReader, WholeNumbersUpToTheEndsOfTheirType) {
    RecordReader r("-32768,32767,-0,7.0,1E3\r\n-2147483648,2147483647\r\n32768,-32769\r\n",
                   "w.zuv");
    EXPECT_EQ(r.readInt16(), -32768);
    EXPECT_EQ(r.readInt16(), 32767);
    EXPECT_EQ(r.readInt16(), 0);
    EXPECT_EQ(r.readInt16(), 7);
    EXPECT_EQ(r.readInt16(), 1000);
    EXPECT_EQ(r.readInt32(), -2147483647 - 1);
    EXPECT_EQ(r.readInt32(), 2147483647);
    for (int k = 0; k < 2; ++k) {
        try {
            r.readInt16();
            ADD_FAILURE() << "item " << k << " was read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            EXPECT_NE(std::string(e.what()).find("w.zuv、3 行目"), std::string::npos) << e.what();
        }
    }
}

TEST(RecordReader, LongOverflowNamesTheFileAndTheLineOfTheItem) {
    // 3e9 is above 2^31 - 1 = 2147483647.
    RecordReader r("7\r\n3000000000\r\n", "long.zuv");
    EXPECT_EQ(r.readInt32(), 7);
    try {
        r.readInt32();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Overflow);
        const std::string m = e.what();
        EXPECT_NE(m.find("long.zuv"), std::string::npos) << m;
        EXPECT_NE(m.find("2 行目"), std::string::npos) << m;
        EXPECT_NE(m.find("32 ビット"), std::string::npos) << m;
    }
}

TEST(RecordReader, NonNumericItemIsBadDataWithFileAndLine) {
    RecordReader r("1\r\nabc\r\n", "bad.zuv");
    r.readDouble();
    try {
        r.readDouble();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        std::string m = e.what();
        EXPECT_NE(m.find("bad.zuv"), std::string::npos) << m;
        EXPECT_NE(m.find("2 行目"), std::string::npos) << m;
    }
}

// A file whose writer writes every number (a shipped table, the settlement
// files) holds no empty number item. Read as 0, a blank line took the place
// of the next value and shifted every later one, so that the table was
// refused with a message about its end or about a value that is not wrong;
// an empty item between commas was read silently as 0. The number read that
// must stand alone names the blank line or the empty item, with its file and
// line. Each text is given as its lines, each ended by CR LF as the writers
// end them.
TEST(RecordReader, AnEmptyNumberItemOfATableIsRefusedNamingTheBlankLine) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int goodReads;        // the numbers read before the refused one
        const char* message;  // of the refusal; the kind is BadData
    } cases[] = {
        // Line 2 of three lines of numbers left blank.
        {"a blank line between two lines",
         {"1,2", "", "3,4"},
         2,
         "空行があります（ファイル t.dat、2 行目）"},
        // A line of blanks is as blank.
        {"a line of blanks", {"1,2", "   ", "3,4"}, 2, "空行があります（ファイル t.dat、2 行目）"},
        {"a blank first line", {"", "1,2"}, 0, "空行があります（ファイル t.dat、1 行目）"},
        // After the last line, before the end of the file.
        {"a blank last line", {"1,2", ""}, 2, "空行があります（ファイル t.dat、2 行目）"},
        // Nothing between two commas, or after the last comma of a line.
        {"nothing between commas", {"1,,3"}, 1, "数値の項目が空です（ファイル t.dat、1 行目）"},
        {"blanks between commas",
         {"1,2", "3, ,5"},
         3,
         "数値の項目が空です（ファイル t.dat、2 行目）"},
        {"a comma ending a line", {"1,2,", "3"}, 2, "数値の項目が空です（ファイル t.dat、1 行目）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        for (const std::string& l : c.lines) text += l + "\r\n";
        RecordReader r(text, "t.dat");
        const auto number = [&] { return r.readNumberAlone([&] { return r.readDouble(); }); };
        for (int k = 1; k <= c.goodReads; ++k) EXPECT_EQ(number(), static_cast<double>(k));
        try {
            number();
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The other reads keep taking an empty item for 0, as the data file's
        // empty items are.
        RecordReader plain(text, "t.dat");
        for (int k = 1; k <= c.goodReads; ++k) plain.readDouble();
        EXPECT_EQ(plain.readDouble(), 0.0);
    }
}

// An empty file read is told as empty, not as read beyond its end; a file
// whose items have all been read is read beyond its end.
TEST(RecordReader, AnEmptyFileIsToldAsEmpty) {
    RecordReader empty("", "e.dat");
    try {
        empty.readDouble();
        FAIL() << "read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_EQ(std::string(e.what()), "ファイルが空です（ファイル e.dat）");
    }
    RecordReader read("1\r\n", "f.dat");
    read.readDouble();
    try {
        read.readDouble();
        FAIL() << "read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_EQ(std::string(e.what()),
                  "ファイルの終わりを越えて読み込もうとしました（ファイル f.dat）");
    }
}

// A number beyond the largest Double (about 1.8e308) is the overflow, at its
// file and line like any other bad item, for a Double and an integer item.
TEST(RecordReader, ANumberTooLargeForADoubleNamesTheFileAndTheLine) {
    for (const bool integer : {false, true}) {
        RecordReader r("1\r\n1e400\r\n", "big.zuv");
        r.readDouble();
        try {
            if (integer)
                r.readInt16();
            else
                r.readDouble();
            FAIL() << integer;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            const std::string m = e.what();
            EXPECT_NE(m.find("big.zuv"), std::string::npos) << m;
            EXPECT_NE(m.find("2 行目"), std::string::npos) << m;
            EXPECT_EQ(m.find("2 行目"), m.rfind("2 行目")) << "the line is named once: " << m;
        }
    }
}

// Every form of a number item reads as Val reads its text, to the bit, and
// the items around it stay in step: the plain forms the writers use, the
// forms only a person types (blanks, a plus, "1.", ".5", a D exponent, a
// quoted number), magnitudes at the ends of a Double, and items that are no
// number, refused with the file and the line. Each item stands once inside
// a line and once at its end, on line 2.
TEST(RecordReader, ANumberItemReadsAsValReadsItsText) {
    const struct {
        const char* item;
        double value;  // the number the text stands for
    } numbers[] = {
        {"0", 0.0},
        {"-0", -0.0},
        {"-0.0000", -0.0},
        {"12", 12.0},
        {"0.3", 0.3},
        {"-0.385", -0.385},
        {"0.1000000000000000055511151231257827", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1.5E-05", 1.5e-05},
        {"1E+300", 1e300},
        {"2.5e-3", 2.5e-3},
        {"1.7976931348623157E+308", 1.7976931348623157e308},
        {"4.9406564584124654E-324", 4.9406564584124654e-324},
        {"1e-400", 0.0},
        {"", 0.0},
        {" 2.5", 2.5},
        {"2.5 ", 2.5},
        {"+3", 3.0},
        {"1.", 1.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1D2", 100.0},
        {"\"3.5\"", 3.5},
    };
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (const auto& n : numbers)
        for (const bool atLineEnd : {false, true}) {
            const std::string item = n.item;
            RecordReader r("7\r\n" + item + (atLineEnd ? "\r\n8" : ",8"), "n.zuv");
            EXPECT_EQ(r.readDouble(), 7.0);
            const double v = r.readDouble();
            EXPECT_EQ(bits(v), bits(n.value)) << item;
            const std::string unquoted =
                item.size() > 1 && item[0] == '"' ? item.substr(1, item.size() - 2) : item;
            EXPECT_EQ(bits(v), bits(Val(unquoted))) << item;
            EXPECT_EQ(r.lastItemEndedLine(), atLineEnd) << item;
            EXPECT_EQ(r.lineNumber(), atLineEnd ? 3 : 2) << item;
            EXPECT_EQ(r.readDouble(), 8.0) << item;
            EXPECT_TRUE(r.eof()) << item;
        }
    const struct {
        const char* item;
        ErrorKind kind;
    } refused[] = {
        {"abc", ErrorKind::BadData},      {"1.2.3", ErrorKind::BadData},
        {"-", ErrorKind::BadData},        {"1E", ErrorKind::BadData},
        {"12abc", ErrorKind::BadData},    {"--1", ErrorKind::BadData},
        {"0x10", ErrorKind::BadData},     {"1e5x", ErrorKind::BadData},
        {"1 000", ErrorKind::BadData},    {"1e400", ErrorKind::Overflow},
        {"-1E+309", ErrorKind::Overflow},
    };
    for (const auto& b : refused)
        for (const bool atLineEnd : {false, true}) {
            RecordReader r("7\r\n" + std::string(b.item) + (atLineEnd ? "\r\n8" : ",8"), "n.zuv");
            r.readDouble();
            try {
                r.readDouble();
                ADD_FAILURE() << b.item << " was read";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.kind(), b.kind) << b.item;
                const std::string m = e.what();
                EXPECT_NE(m.find("n.zuv、2 行目"), std::string::npos) << m;
            }
        }
}

// Many numbers in the plain form, short and long, with and without an
// exponent, near the limits of the short conversions (17 digits, powers of
// ten up to 22) and far beyond them: each reads as Val reads its text, to
// the bit.
TEST(RecordReader, PlainNumbersOfEveryLengthReadAsValReadsThem) {
    std::uint64_t state = 12345;
    const auto next = [&](int n) {  // 0 .. n - 1
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    std::vector<std::string> items;
    for (int k = 0; k < 40000; ++k) {
        std::string item = next(2) ? "-" : "";
        const int wholeDigits = 1 + next(8);
        for (int i = 0; i < wholeDigits; ++i) item += static_cast<char>('0' + next(10));
        if (const int fraction = next(14); fraction > 0) {
            item += '.';
            for (int i = 0; i < fraction; ++i) item += static_cast<char>('0' + next(10));
        }
        if (next(3) == 0) {
            item += next(2) ? 'E' : 'e';
            const int power = next(4) == 0 ? next(600) - 330 : next(50) - 25;
            item += power < 0 ? "-" : (next(2) ? "+" : "");
            if (next(2)) item += '0';
            item += std::to_string(power < 0 ? -power : power);
        }
        items.push_back(item);
    }
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += items[i] + (i % 12 == 11 ? "\r\n" : ",");
    RecordReader r(text, "many.zuv");
    for (const std::string& item : items) {
        const double v = r.readDouble();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(Val(item))) << item;
    }
    EXPECT_TRUE(r.eof());
}

TEST(RecordFile, WriterAndReaderRoundTripThroughDisk) {
    TempDir dir;
    RecordWriter w(dir / "r.zuv");
    const double values[] = {0.1, -1234.5678, 1e-7, 2.0 / 3.0, 0.0};
    w.writeString("函体～Ⅲ").writeInt(-32768);
    for (double v : values) w.writeDouble(v);
    w.endRecord();
    w.close();
    RecordReader r(dir / "r.zuv");
    EXPECT_EQ(r.readString(), "函体～Ⅲ");
    EXPECT_EQ(r.readInt16(), -32768);
    // Fifteen significant digits keep every value to within 1e-15 relative.
    for (double v : values) EXPECT_NEAR(r.readDouble(), v, std::abs(v) * 1e-15);
    EXPECT_TRUE(r.eof());
}

// The same reads give the same values, texts and errors from a reader whose
// plain numbers were converted ahead as from one that converts each when it
// is read: numbers of every form the writers use and of others (a blank, a
// plus, "1.", ".5", a magnitude beyond a double, text), quoted texts with
// commas and digits in them, empty items, whole lines, lone CR line ends.
TEST(RecordReader, NumbersConvertedAheadReadAsWithout) {
    const std::string text =
        "42,-0.385,1.5E-05,12\r\n"
        "\"a,12,b\",7,,-3\r\n"
        "1.,.5, 7,+3,0x10,1e400,1e-400\r"
        "header line, 5,6\r\n"
        "2.5,3.5,-2.5,32767,-32768,123456789012345678901234\n"
        "\"x\"junk,0.1E+3,9007199254740993,1E22,1E23\r\n";
    // The reads, in order: d a Double, s a String, i an Integer, l a line,
    // k an item skipped.
    const std::string reads = "ddddsdddddddddlddddddsdddd";
    const auto readAll = [&](RecordReader& in) {
        std::vector<std::string> got;
        for (const char r : reads) {
            try {
                switch (r) {
                    case 'd': {
                        const double v = in.readDouble();
                        got.push_back("d" + std::to_string(std::bit_cast<std::uint64_t>(v)));
                        break;
                    }
                    case 's': got.push_back("s" + in.readString()); break;
                    case 'i': got.push_back("i" + std::to_string(in.readInt16())); break;
                    case 'l': got.push_back("l" + in.readLine()); break;
                    default: in.skipItem(); got.push_back("k");
                }
            } catch (const RuntimeError& e) { got.push_back(std::string("error ") + e.what()); }
            got.back() += " @" + std::to_string(in.lineNumber());
        }
        return got;
    };
    RecordReader plain(text, "t.zuv");
    RecordReader ahead(text, "t.zuv");
    ahead.convertNumbersAhead();
    const std::vector<std::string> expected = readAll(plain);
    EXPECT_EQ(readAll(ahead), expected);
    // The text holds the errors it is meant to: a text item, an overflow.
    EXPECT_NE(std::find_if(expected.begin(), expected.end(),
                           [](const std::string& g) { return g.starts_with("error"); }),
              expected.end());
}

// A reader made while a RecordReadAhead lives on its thread takes the file
// read ahead while the file is the one read: here one edited in place since,
// its size and time of change kept, still reads as it was read. A file
// changed since, a file not named, a reader on another thread and a reader
// whose size limit the file exceeds read the file themselves, and a missing
// file is the error it always is.
TEST(RecordReadAhead, AReaderTakesTheFileReadAheadWhileItIsTheOneRead) {
    TempDir dir;
    const auto kept = dir / "a.zuv";
    const auto changed = dir / "a.zud";
    const auto other = dir / "b.zuv";
    test::writeBytes(kept, "1,2\r\n");
    test::writeBytes(changed, "3,4\r\n");
    test::writeBytes(other, "5,6\r\n");
    const auto stamp = [](const std::filesystem::path& f) {
        struct stat st {};
        EXPECT_EQ(::stat(f.c_str(), &st), 0);
        return st.st_mtim;
    };
    const auto setStamp = [](const std::filesystem::path& f, timespec t) {
        const timespec times[2] = {t, t};
        EXPECT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
    };
    const auto first = dir / "first.zuv";
    test::writeBytes(first, "0\r\n");
    RecordReadAhead ahead({first, kept, changed, other, dir / "missing.zuv"});
    // The first reader waits for the reading ahead; the files change after it.
    EXPECT_EQ(RecordReader(first).readDouble(), 0.0);
    const timespec keptStamp = stamp(kept);
    test::writeBytes(kept, "8,9\r\n");  // the same size
    setStamp(kept, keptStamp);
    timespec later = stamp(changed);
    later.tv_sec += 10;
    test::writeBytes(changed, "7,7\r\n");
    setStamp(changed, later);

    std::thread([&] {
        RecordReader in(other);
        EXPECT_EQ(in.readDouble(), 5.0) << "read by a thread of its own";
    }).join();
    RecordReader k(kept);
    EXPECT_EQ(k.readDouble(), 1.0) << "as read ahead";
    RecordReader c(changed);
    EXPECT_EQ(c.readDouble(), 7.0) << "changed since: read again";
    EXPECT_THROW(RecordReader(other, 3), RuntimeError) << "beyond the reader's limit";
    EXPECT_THROW(RecordReader(dir / "missing.zuv"), RuntimeError);
    test::writeBytes(dir / "c.zuv", "2\r\n");
    EXPECT_EQ(RecordReader(dir / "c.zuv").readDouble(), 2.0) << "not named";
}

// zuv-calc starts the reading ahead on its first thread and opens the files
// on the thread of its calculation: there, while UsedHere lives, a reader
// takes what was read ahead (a file edited in place since, its size and time
// of change kept, reads as it was read); before it and after it, the thread
// reads the file itself.
TEST(RecordReadAhead, AnotherThreadTakesTheFilesReadAheadWhileItUsesThem) {
    TempDir dir;
    const auto data = dir / "a.zuv";
    const auto companion = dir / "a.zud";
    test::writeBytes(data, "1,2\r\n");
    test::writeBytes(companion, "3,4\r\n");
    const auto stamp = [](const std::filesystem::path& f) {
        struct stat st {};
        EXPECT_EQ(::stat(f.c_str(), &st), 0);
        return st.st_mtim;
    };
    const auto editInPlace = [&](const std::filesystem::path& f, const std::string& bytes) {
        const timespec before = stamp(f);
        test::writeBytes(f, bytes);  // the same size
        const timespec times[2] = {before, before};
        EXPECT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
    };
    RecordReadAhead ahead({data, companion});
    std::thread([&] {
        {
            const RecordReadAhead::UsedHere here(ahead);
            RecordReader first(data);  // waits for the reading ahead
            EXPECT_EQ(first.readDouble(), 1.0);
        }
        editInPlace(companion, "8,9\r\n");
        RecordReader own(companion);
        EXPECT_EQ(own.readDouble(), 8.0) << "the thread's own read while it does not use them";
        const RecordReadAhead::UsedHere here(ahead);
        RecordReader in(companion);
        EXPECT_EQ(in.readDouble(), 3.0) << "as read ahead";
    }).join();
}

// A zero byte in an item (a file damaged by a crash) is shown in the
// message, which goes on to name the cause and the place: a message is
// handed on as a C string, which would end at the zero byte.
TEST(RecordReader, AZeroByteInANumberIsShownAndTheMessageGoesOn) {
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {std::string("1\0.5\r\n", 6), "\"1<NUL>.5\" は数値ではありません"},
        {std::string("\0\0\r\n", 4), "\"<NUL><NUL>\" は数値ではありません"},
        {std::string("7,\"\0\",1\r\n", 9), "\"<NUL>\" は数値ではありません"},
    };
    for (const Case& c : cases) {
        RecordReader r(c.text, "damaged.zuv");
        try {
            while (true) r.readDouble();
        } catch (const RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.shown), std::string::npos) << what;
            EXPECT_NE(what.find("（ファイル damaged.zuv、1 行目）"), std::string::npos) << what;
        }
    }
}

// A number item longer than any number a writer writes (64 characters at
// most) is refused before it is converted, whatever it holds: a megabyte of
// digits (a value it would have read, 2.5), a megabyte of text. The message
// quotes its first 40 bytes and its length, and names the file and line;
// a quoted text cut inside a character is cut before it.
TEST(RecordReader, ANumberItemLongerThanAnyWrittenIsRefusedInAShortMessage) {
    const std::string zeros(1000000, '0');
    const struct {
        std::string item;
        std::string shown;
    } cases[] = {
        {"2.5" + zeros,
         "\"2.5" + std::string(37, '0') +
             "...（全 1000003 バイト）\" は数値の項目として長すぎます（64 文字まで）"},
        {std::string(65, '1'),
         "\"" + std::string(40, '1') + "...（全 65 バイト）\" は数値の項目として長すぎます"},
        {std::string(39, 'x') + "あ" + zeros,
         "\"" + std::string(39, 'x') + "...（全 1000042 バイト）\" は数値の項目として長すぎます"},
        {"1x", "\"1x\" は数値ではありません"},
    };
    for (const auto& c : cases)
        for (const bool ahead : {false, true}) {
            RecordReader r("7\r\n" + c.item + ",8", "long.zuv");
            if (ahead) r.convertNumbersAhead();
            EXPECT_EQ(r.readDouble(), 7.0);
            try {
                r.readDouble();
                ADD_FAILURE() << c.item.substr(0, 50) << " was read";
            } catch (const RuntimeError& e) {
                const std::string what = e.what();
                EXPECT_EQ(e.kind(), ErrorKind::BadData);
                EXPECT_LT(what.size(), 300u);
                EXPECT_NE(what.find(c.shown), std::string::npos) << what;
                EXPECT_NE(what.find("（ファイル long.zuv、2 行目）"), std::string::npos) << what;
            }
        }
    // The longest item taken: 64 characters.
    RecordReader r("0." + std::string(61, '0') + "1", "long.zuv");
    EXPECT_EQ(r.readDouble(), 1e-62);
}

}  // namespace
}  // namespace zuv
