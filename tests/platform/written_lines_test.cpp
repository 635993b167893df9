#include "platform/written_lines.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

using test::TempDir;

// Texts with every kind of line end, cut at every byte: the tally of the two
// parts one after the other counts the lines readTextLines returns for the
// whole, also where a CR LF pair falls across the cut; so does the tally of
// the first part joined with the tally of the second taken on its own (as a
// block written behind the work is counted), from an empty tally on.
TEST(LineTally, CountsTheLinesOfATextAddedInParts) {
    TempDir dir;
    const std::vector<std::string> texts = {
        "",         "a",         "a\r\n",
        "a\r",      "\n\r",      "a\r\nb\nc\rd",
        "\r\r\n\n", "x\r\n\r\n", "\x83\x5C\r\n\x83\x7C",
    };
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const std::string& text = texts[t];
        const auto file = dir / ("t" + std::to_string(t) + ".txt");
        test::writeBytes(file, text);
        const std::size_t lines = readTextLines(file, 1024).size();
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            LineTally tally(text.substr(0, cut));
            tally.add(text.substr(cut));
            EXPECT_EQ(tally.lines(), lines) << "text " << t << " cut at " << cut;
            LineTally joined;
            joined.add(LineTally(text.substr(0, cut)));
            joined.add(LineTally(text.substr(cut)));
            EXPECT_EQ(joined.lines(), lines) << "tallies joined, text " << t << " cut at " << cut;
        }
    }
}

struct Stamp {
    timespec changed;
};

Stamp stampOf(const std::filesystem::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return {st.st_mtim};
}

// Puts back the time of change a file had: an edit in place that keeps the
// size then looks, to anyone but the bytes, like the file as written.
void restoreStamp(const std::filesystem::path& file, const Stamp& s) {
    const timespec times[2] = {s.changed, s.changed};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

void overwriteInPlace(const std::filesystem::path& file, const std::string& bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file written while a recorder lives is counted from its write, not read
// again: an edit in place that keeps its size and time of change is not
// seen. Any other change to the file (its time of change moves) is: the file
// is then counted anew, and a file removed is an error as for countTextLines.
TEST(WrittenLines, CountsAFileFromItsWriteWhileTheFileIsUnchanged) {
    TempDir dir;
    const auto file = dir / "K1.pdt";
    const WrittenLines counts;
    saveAtomically(file, "a\r\nb\r\nc\r\n", Durability::Replaceable);
    EXPECT_EQ(counts.lines(file), 3u);
    EXPECT_EQ(counts.lines(dir.path() / "." / "K1.pdt"), 3u) << "the same file by another path";

    const Stamp written = stampOf(file);
    overwriteInPlace(file, "a\r\nbxxcd\n");  // the same size, two lines
    restoreStamp(file, written);
    EXPECT_EQ(counts.lines(file), 3u) << "counted from the write";
    EXPECT_EQ(countTextLines(file), 2u);

    timespec later = written.changed;
    later.tv_sec += 10;
    restoreStamp(file, {later});
    EXPECT_EQ(counts.lines(file), 2u) << "a changed file is counted from its bytes";

    std::filesystem::remove(file);
    EXPECT_THROW(counts.lines(file), RuntimeError);
}

// Blocks added to the end of a file add their lines, also a block whose LF
// completes the CR that ended the file; a block added to a file written
// before the recorder lived is counted from the file.
TEST(WrittenLines, CountsBlocksAddedToTheEndOfAFile) {
    TempDir dir;
    const auto older = dir / "older.csv";
    saveAtomically(older, "1\r\n2\r\n", Durability::Replaceable);  // no recorder yet
    const WrittenLines counts;
    const auto grown = dir / "grown.csv";
    const std::vector<std::string> blocks = {"a,b\r", "\nc,d\r\n", "", "e", "\r\nf\r\n"};
    for (const auto& path : {grown, older})
        for (const std::string& block : blocks) {
            TextFileWriter w(path, Durability::Replaceable);
            w.write(block);
            w.closeAppending();
            EXPECT_EQ(counts.lines(path), readTextLines(path).size()) << path << " " << block;
        }
    EXPECT_EQ(counts.lines(grown), 4u);
    EXPECT_EQ(counts.lines(older), 6u);
}

// A recorder takes only the writes of its own thread; one made inside
// another takes them until it ends, and the outer one records again after.
// Each file is then edited in place, its size and time of change kept, from
// two lines to one: a recorded file still counts two, any other one.
TEST(WrittenLines, RecordsTheWritesOfItsOwnThreadOnly) {
    TempDir dir;
    const std::string twoLines = "1\r\n2\r\n";
    const WrittenLines outer;
    std::thread([&] {
        saveAtomically(dir / "other.txt", twoLines, Durability::Replaceable);
    }).join();
    {
        const WrittenLines inner;
        saveAtomically(dir / "inner.txt", twoLines, Durability::Replaceable);
        EXPECT_EQ(inner.lines(dir / "inner.txt"), 2u);
    }
    saveAtomically(dir / "outer.txt", twoLines, Durability::Replaceable);
    for (const char* name : {"other.txt", "inner.txt", "outer.txt"}) {
        const auto file = dir / name;
        const Stamp s = stampOf(file);
        overwriteInPlace(file, "1xx");  // "1xx2\r\n"
        restoreStamp(file, s);
        ASSERT_EQ(countTextLines(file), 1u) << name;
    }
    EXPECT_EQ(outer.lines(dir / "outer.txt"), 2u) << "recorded by the outer recorder";
    EXPECT_EQ(outer.lines(dir / "other.txt"), 1u) << "written on another thread: read";
    EXPECT_EQ(outer.lines(dir / "inner.txt"), 1u) << "recorded by the inner one only: read";
}

// The writes a WriteBehind carries out are recorded for the thread that
// handed them over, as that thread's own writes are: a report replaced
// whole, and blocks added to a check file, a CR LF pair falling across two
// blocks. Each file is then edited in place to fewer lines, its size and time
// of change kept: the counts are still those of the writes.
TEST(WrittenLines, RecordsTheWritesCarriedOutBehindTheWork) {
    TempDir dir;
    const WrittenLines counts;
    const auto report = dir / "K1.pdt";
    const auto grown = dir / "Chk.csv";
    {
        WriteBehind behind;
        TextFileWriter r(report, Durability::Replaceable);
        r.write("a\r\nb\r\n");
        r.close();
        for (const char* block : {"1,2\r", "\n3,4\r\n", "5"}) {
            TextFileWriter w(grown, Durability::Replaceable);
            w.write(block);
            w.closeAppending();
        }
        behind.finish();
    }
    const std::vector<std::pair<std::filesystem::path, std::string>> edits = {
        {report, "axxb\r\n"}, {grown, "1,2xx3,4\r\n5"}};
    for (const auto& [file, edited] : edits) {
        const Stamp s = stampOf(file);
        overwriteInPlace(file, edited);
        restoreStamp(file, s);
        ASSERT_EQ(readTextFile(file), edited);
    }
    EXPECT_EQ(counts.lines(report), 2u);
    EXPECT_EQ(counts.lines(grown), 3u);
}

// A file written behind the work is recorded for the thread that handed it
// over as soon as its write is done, not only when the writes handed over
// with it are done too: here the next one is long to write. The file is then
// edited in place to fewer lines, its size and time of change kept, while
// that next write goes on: it still counts as written.
TEST(WrittenLines, AFileWrittenBehindIsRecordedOnceItsOwnWriteIsDone) {
    TempDir dir;
    const WrittenLines counts;
    WriteBehind behind;
    const auto first = dir / "K1.pdt";
    TextFileWriter a(first, Durability::Replaceable);
    a.write("1\r\n2\r\n");
    TextFileWriter b(dir / "K4.pdt", Durability::Replaceable);
    b.write(std::string(std::size_t(8) << 20, 'x'));
    a.close();  // both handed over together
    b.close();
    WriteBehind::awaitFile(first);
    const Stamp s = stampOf(first);
    overwriteInPlace(first, "1xx2");
    restoreStamp(first, s);
    EXPECT_EQ(counts.lines(first), 2u);
    behind.finish();
}

}  // namespace
}  // namespace zuv
