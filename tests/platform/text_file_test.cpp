#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

using test::fileBytes;
using test::TempDir;

TEST(TextFileWriter, WritesCp932WithCrLf) {
    TempDir dir;
    TextFileWriter w(dir / "a.pdt");
    w.writeLine("設計荷重");
    w.write("Ⅰ");
    w.write("～");
    w.newLine();
    w.close();
    // 設 0x90DD, 計 0x8C76, 荷 0x89D7, 重 0x8F64; Ⅰ 0x8754; ～ 0x8160.
    EXPECT_EQ(fileBytes(dir / "a.pdt"),
              std::string("\x90\xDD\x8C\x76\x89\xD7\x8F\x64\r\n\x87\x54\x81\x60\r\n"));
    EXPECT_EQ(readTextLines(dir / "a.pdt", 1024), (std::vector<std::string>{"設計荷重", "Ⅰ～"}));
}

TEST(TextFileWriter, PrintZonesCountCp932Bytes) {
    TempDir dir;
    TextFileWriter w(dir / "z.csv");
    // "σs(N/mm2)": σ is two bytes, so the label takes 10 columns; the value
    // starts in the next zone, column 15: 4 blanks.
    w.write("σs(N/mm2)");
    EXPECT_EQ(w.column(), 10u);
    w.nextZone();
    EXPECT_EQ(w.column(), 14u);
    w.write("123.4");
    w.newLine();
    // A label of exactly 14 columns is already at a zone start: the value
    // moves on to column 29.
    w.write("12345678901234");
    w.nextZone();
    EXPECT_EQ(w.column(), 28u);
    w.writeNumber(25);
    w.newLine();
    w.close();
    auto lines = readTextLines(dir / "z.csv", 1024);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "σs(N/mm2)    123.4");
    EXPECT_EQ(lines[1], "12345678901234" + std::string(14, ' ') + " 25 ");
}

TEST(TextFileWriter, NothingIsWrittenWithoutClose) {
    TempDir dir;
    test::writeBytes(dir / "K1.pdt", "old report\r\n");
    {
        TextFileWriter w(dir / "K1.pdt");
        w.writeLine("half a report");
        // leaves by the destructor, as when an exception unwinds
    }
    EXPECT_EQ(fileBytes(dir / "K1.pdt"), "old report\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

TEST(TextFileWriter, UnencodableTextNamesTheFile) {
    TempDir dir;
    TextFileWriter w(dir / "K2.pdt");
    try {
        w.writeLine("荷重😀");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        EXPECT_NE(std::string(e.what()).find("K2.pdt"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("荷重😀"), std::string::npos);
    }
}

// A refused line adds nothing, not even its line end, and the open line
// keeps its column; lines of every length, written whole, in parts and
// ended alone, come out with their CR LF as the writer's buffer grows; a
// writer that has closed refuses every further write naming its file.
TEST(TextFileWriter, LinesEndOnlyWhenWrittenAndNotAfterClose) {
    TempDir dir;
    TextFileWriter w(dir / "K3.pdt");
    w.write("ab");
    EXPECT_THROW(w.writeLine("設計한"), RuntimeError);
    EXPECT_EQ(w.column(), 2u);
    w.newLine();
    std::string expected = "ab\r\n";
    for (std::size_t n = 0; n < 300; ++n) {
        const std::string line(n, static_cast<char>('a' + n % 26));
        if (n % 3 == 0) {
            w.writeLine(line + "設");
        } else if (n % 3 == 1) {
            w.write(line);
            w.write("設");
            EXPECT_EQ(w.column(), n + 2);
            w.newLine();
        } else {
            w.writeLine(line);
        }
        expected += line + (n % 3 == 2 ? "" : "\x90\xDD") + "\r\n";
    }
    EXPECT_EQ(w.column(), 0u);
    w.close();
    EXPECT_EQ(fileBytes(dir / "K3.pdt"), expected);
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { w.write("x"); }, [&] { w.newLine(); }, [&] { w.writeLine("x"); }}) {
        try {
            call();
            ADD_FAILURE() << "a closed writer wrote";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::FileError);
            EXPECT_NE(std::string(e.what()).find("K3.pdt"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(fileBytes(dir / "K3.pdt"), expected);
}

TEST(TextFileWriter, UnwritableFolderIsFileError) {
    TextFileWriter w("/nonexistent-folder/x.pdt");
    w.writeLine("x");
    try {
        w.close();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_NE(std::string(e.what()).find("x.pdt"), std::string::npos);
    }
}

TEST(ReadTextLines, AcceptsEveryLineEndAndNoFinalEnd) {
    TempDir dir;
    test::writeBytes(dir / "l.txt", "a\r\nb\nc\rd");
    EXPECT_EQ(readTextLines(dir / "l.txt", 1024), (std::vector<std::string>{"a", "b", "c", "d"}));
    test::writeBytes(dir / "e.txt", "a\r\n\r\n");
    EXPECT_EQ(readTextLines(dir / "e.txt", 1024), (std::vector<std::string>{"a", ""}));
}

// The count on raw bytes agrees with the lines read: every kind of line end,
// an empty line, no final end, and double-byte characters whose second byte
// is 0x5C or 0x7C (ソ = 83 5C, ポ = 83 7C) beside the line ends.
TEST(CountTextLines, CountsWhatReadTextLinesReturns) {
    TempDir dir;
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"", 0},                      // no line at all
        {"a", 1},                     // one line without an end
        {"a\r\nb\nc\rd", 4},          // CR LF, LF, CR and a last line without end
        {"a\r\n\r\n", 2},             // "a" and one empty line
        {"\x83\x5C\r\n\x83\x7C", 2},  // ソ, ポ
        {"\r\r\n\n", 3},              // CR, CR LF, LF: three empty lines
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto file = dir / ("c" + std::to_string(i) + ".txt");
        test::writeBytes(file, cases[i].first);
        EXPECT_EQ(countTextLines(file, 1024), cases[i].second) << "case " << i;
        EXPECT_EQ(countTextLines(file, 1024), readTextLines(file, 1024).size()) << "case " << i;
    }
    EXPECT_THROW(countTextLines(dir / "none.txt", 1024), RuntimeError);
}

TEST(ReadTextLines, MissingFileIsFileError) {
    TempDir dir;
    EXPECT_THROW(readTextLines(dir / "none.txt", 1024), RuntimeError);
}

// Only a regular file of a size its kind can have is read; anything else is
// the runtime error naming the file, never a stream exception or a read
// without end.
TEST(ReadTextFile, ReadsOnlyRegularFilesWithinTheLimit) {
    TempDir dir;
    test::writeBytes(dir / "ok.txt", "12345678");
    EXPECT_EQ(readTextFile(dir / "ok.txt", 8), "12345678");  // at the limit
    std::filesystem::create_symlink(dir / "ok.txt", dir / "link.txt");
    EXPECT_EQ(readTextFile(dir / "link.txt", 8), "12345678");  // a link to a file is the file
    std::filesystem::create_directories(dir / "folder.zud");
    ASSERT_EQ(::mkfifo((dir / "pipe.FTR").c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        std::uintmax_t limit;
        const char* says;
    };
    const Case cases[] = {
        {dir / "ok.txt", 7, "大きすぎます"},
        {dir / "folder.zud", 1024, "通常のファイルではありません"},
        {dir / "pipe.FTR", 1024, "通常のファイルではありません"},
        {"/dev/zero", 1024, "通常のファイルではありません"},
        {dir / "none.txt", 1024, "開けません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            readTextFile(c.path, c.limit);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::FileError);
            EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(readTextLines(dir / "folder.zud", 1024), RuntimeError);
}

TEST(TextFileWriter, ClosingAppendingAddsToTheEndOfTheFile) {
    TempDir dir;
    const auto file = dir / "Chk.csv";
    for (const char* line : {"一行目", "二行目"}) {
        TextFileWriter w(file, Durability::Replaceable);
        w.writeLine(line);
        w.closeAppending();
    }
    const auto lines = readTextLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "一行目");
    EXPECT_EQ(lines[1], "二行目");
    // A file written whole without a disk flush replaces the old one whole.
    TextFileWriter w(file, Durability::Replaceable);
    w.writeLine("三行目");
    w.close();
    EXPECT_EQ(readTextLines(file), std::vector<std::string>{"三行目"});
}

// With a collection on the thread, the blocks appended to a file reach the
// disk only when it is written out: each file once, whole, its blocks in the
// order they were appended, and never a file that holds some of them.
TEST(CollectedAppends, FilesAppearWholeOnceWrittenOut) {
    TempDir dir;
    const auto so = dir / "Chk_So.csv";
    const auto te = dir / "Chk_Te.csv";
    const auto append = [](const std::filesystem::path& file, const char* line) {
        TextFileWriter w(file, Durability::Replaceable);
        w.writeLine(line);
        w.closeAppending();
    };
    CollectedAppends collected;
    append(so, "側壁1");
    append(te, "底版1");
    append(so, "側壁2");
    EXPECT_TRUE(CollectedAppends::holds(so));
    EXPECT_FALSE(CollectedAppends::holds(dir / "other.csv"));
    EXPECT_FALSE(std::filesystem::exists(so));
    EXPECT_FALSE(std::filesystem::exists(te));
    collected.writeOut();
    EXPECT_EQ(readTextLines(so), (std::vector<std::string>{"側壁1", "側壁2"}));
    EXPECT_EQ(readTextLines(te), std::vector<std::string>{"底版1"});
    // A block after the write-out is saved with the earlier ones: a read of
    // the file writes it out first.
    append(te, "底版2");
    EXPECT_EQ(readTextLines(te), (std::vector<std::string>{"底版1", "底版2"}));
}

// The file is replaced, not grown in place: a failed save leaves what stood
// under the name untouched, and its error names the file.
TEST(CollectedAppends, FailedSaveNamesTheFileAndLeavesNoPartOfIt) {
    TempDir dir;
    const auto file = dir / "Chk.csv";
    std::filesystem::create_directory(file);
    CollectedAppends collected;
    {
        TextFileWriter w(file, Durability::Replaceable);
        w.writeLine("一行目");
        w.closeAppending();  // nothing touches the disk yet
    }
    try {
        collected.writeOut();
        FAIL() << "a folder under the name was written over";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(std::filesystem::is_empty(file));
    // No temporary file of the save is left beside it.
    std::size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace zuv
