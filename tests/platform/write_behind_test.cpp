#include "platform/write_behind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_ops.h"
#include "platform/file_type.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/written_lines.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

void save(const fs::path& file, const std::string& text) {
    TextFileWriter w(file, Durability::Replaceable);
    w.write(text);
    w.close();
}

void append(const fs::path& file, const std::string& text) {
    TextFileWriter w(file, Durability::Replaceable);
    w.write(text);
    w.closeAppending();
}

std::string failureText(WriteBehind& behind) {
    try {
        behind.finish();
    } catch (const RuntimeError& e) { return e.what(); }
    return {};
}

// Whatever reads a file, asks after it or lists its folder on the working
// thread sees every write handed over before: the last of several saves of
// one file, each block added to the end of another, in order, and the line
// counts of both as the writes recorded them.
TEST(WriteBehind, AReaderSeesEveryWriteHandedOverBefore) {
    TempDir dir;
    const WrittenLines counts;
    WriteBehind behind;
    const auto report = dir / "K1.pdt";
    const auto checks = dir / "Chk.csv";
    std::string appended;
    for (int i = 0; i < 200; ++i) {
        save(report, "run " + std::to_string(i) + "\r\n" + std::string(i % 7, 'x') + "\r\n");
        const std::string line = std::to_string(i) + ",a\r\n";
        append(checks, line);
        appended += line;
        // Other files in between, so the writer has work queued.
        save(dir / ("K" + std::to_string(i % 13) + ".pzk"), std::string(4000, 'z'));
        if (i % 50 == 49) {
            EXPECT_EQ(readTextFile(report),
                      "run " + std::to_string(i) + "\r\n" + std::string(i % 7, 'x') + "\r\n");
            EXPECT_EQ(readTextFile(checks), appended);
            EXPECT_EQ(counts.lines(checks), static_cast<std::size_t>(i + 1));
            EXPECT_EQ(fileTypeOf(dir / "K12.pzk"), fs::file_type::regular);
            EXPECT_EQ(listMatching(dir.path(), "K*.pzk").size(), 13u);
        }
    }
    behind.finish();
    EXPECT_EQ(counts.lines(report), 2u);
}

// A folder listed while its files are still being written lists them all,
// once each, in name order, with the files that were there before; deleting
// by a pattern deletes every file written to match it.
TEST(WriteBehind, AFolderIsListedWithTheFilesHandedOver) {
    TempDir dir;
    save(dir / "old.pzk", "a\r\n");  // before: written at once
    save(dir / "notes.txt", "b\r\n");
    std::vector<fs::path> expected = {dir / "old.pzk"};
    WriteBehind behind;
    for (int i = 0; i < 300; ++i) {
        const auto file = dir / ("F" + std::to_string(i) + ".pzk");
        save(file, std::string(20000, 'x'));
        expected.push_back(file);
    }
    save(dir / "F7.pzk", "again\r\n");  // a second write of one of them
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listMatching(dir.path(), "*.pzk"), expected);
    EXPECT_EQ(listMatching(dir / ".", "f29?.PZK").size(), 10u) << "another spelling, any case";
    const std::vector<std::string> patterns = {"*.pzk", "f29?.PZK"};
    const auto lists = listNamesMatchingEach(dir.path(), patterns);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].size(), expected.size()) << "handed over or there before, once each";
    EXPECT_EQ(lists[0], listNamesMatching(dir.path(), "*.pzk"));
    EXPECT_EQ(lists[1].size(), 10u);
    EXPECT_EQ(deleteMatching(dir.path(), "F1*.pzk"), 111) << "F1, F10-F19, F100-F199";
    behind.finish();
    EXPECT_EQ(listMatching(dir.path(), "*.pzk").size(), expected.size() - 111);
    EXPECT_EQ(readTextFile(dir / "F7.pzk"), "again\r\n");
}

// A file's buffer goes with its write and comes back once the write is done,
// emptied, for the next file to be collected in: it is not copied, and the
// writer does not free it.
TEST(WriteBehind, ABufferComesBackForTheNextFile) {
    TempDir dir;
    WriteBehind behind;
    EXPECT_EQ(WriteBehind::takeSpare().capacity(), std::string().capacity()) << "none yet";
    const std::string big(100000, 'x');
    save(dir / "K4.pdt", big);
    WriteBehind::awaitFile(dir / "K4.pdt");
    const std::string spare = WriteBehind::takeSpare();
    EXPECT_TRUE(spare.empty());
    EXPECT_GE(spare.capacity(), big.size());
    EXPECT_EQ(readTextFile(dir / "K4.pdt"), big);
}

// The first write that fails stops the writing: the writes handed over after
// it are not carried out, and its error (naming its file) is thrown by the
// next hand-over, by any wait and by finish(); notCarriedOut() names the
// failed file and the dropped ones, not the files written before.
TEST(WriteBehind, TheFirstFailedWriteStopsTheWritesAfterIt) {
    TempDir dir;
    const auto before = dir / "K1.pdt";
    const auto blocked = dir / "K2.pdt";
    const auto after = dir / "K3.pdt";
    const auto grown = dir / "Chk.csv";
    fs::create_directory(blocked);  // a folder where the report should go
    std::set<fs::path> dropped;
    {
        WriteBehind behind;
        save(before, "1\r\n");
        save(blocked, "2\r\n");
        std::string thrown;
        // Until the writer has met the failure (however busy the machine):
        // each write is either handed over and dropped, or refused with it.
        for (int i = 0; i < 10000 && thrown.empty(); ++i) {
            try {
                append(grown, "x\r\n");
                save(after, "3\r\n");
            } catch (const RuntimeError& e) { thrown = e.what(); }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_THAT(thrown, ::testing::HasSubstr("K2.pdt")) << "the hand-over after the failure";
        EXPECT_THAT(failureText(behind), ::testing::HasSubstr("K2.pdt"));
        EXPECT_THROW(WriteBehind::awaitFile(before), RuntimeError) << "every wait tells it";
        EXPECT_THROW(readFileBytes(before, 100), RuntimeError) << "so does a read";
        dropped = behind.notCarriedOut();
    }
    EXPECT_EQ(readFileBytes(before, 100), "1\r\n") << "the files before are written";
    EXPECT_FALSE(fs::exists(after)) << "nothing after the failure is written";
    EXPECT_FALSE(fs::exists(grown));
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_TRUE(dropped.contains(blocked));
    EXPECT_FALSE(dropped.contains(before));
    EXPECT_THAT(dropped, ::testing::Each(::testing::AnyOf(grown, blocked, after)));
}

// Blocks added to the end of one file, handed over one after another while
// the writer is busy, are written as one block: the file is opened once for
// them, not once for each. A block for another file in between, or a save,
// is not joined. The file holds every block in order, and its line count
// is that of all of them.
std::mutex gGate;
int gAppendCalls = 0;
std::vector<std::string> gAppended;

void heldWrite(const fs::path&, const std::string&) { std::lock_guard lock(gGate); }

void countedAppend(const fs::path& file, const std::string& bytes) {
    ++gAppendCalls;
    gAppended.push_back(file.filename().string() + ":" + bytes);
}

TEST(WriteBehind, BlocksAddedToOneFileOneAfterAnotherAreWrittenAsOne) {
    TempDir dir;
    gAppendCalls = 0;
    gAppended.clear();
    {
        WriteBehind behind;
        std::unique_lock gate(gGate);  // the writer waits at the first write
        std::string held = "x";
        WriteBehind::hand(dir / "held.txt", held, heldWrite);
        for (const char* text : {"a\r\n", "b\r\n", "c\r\n"}) {
            std::string bytes = text;
            ASSERT_TRUE(WriteBehind::handAppending(dir / "A.csv", bytes, countedAppend));
            EXPECT_TRUE(bytes.empty()) << "taken";
        }
        std::string other = "z\r\n";
        WriteBehind::handAppending(dir / "B.csv", other, countedAppend);
        for (const char* text : {"d\r\n", "e\r\n"}) {
            std::string bytes = text;
            WriteBehind::handAppending(dir / "A.csv", bytes, countedAppend);
        }
        std::string saved = "s\r\n";
        WriteBehind::hand(dir / "A.csv", saved, countedAppend);  // a whole-file write
        std::string last = "f\r\n";
        WriteBehind::handAppending(dir / "A.csv", last, countedAppend);
        gate.unlock();
        behind.finish();
    }
    EXPECT_EQ(gAppended,
              (std::vector<std::string>{"A.csv:a\r\nb\r\nc\r\n", "B.csv:z\r\n", "A.csv:d\r\ne\r\n",
                                        "A.csv:s\r\n", "A.csv:f\r\n"}));
    EXPECT_EQ(gAppendCalls, 5);

    // The same through the text writer, with the line count of the file.
    const WrittenLines counts;
    const auto checks = dir / "Chk.csv";
    {
        WriteBehind behind;
        std::unique_lock gate(gGate);
        std::string held = "x";
        WriteBehind::hand(dir / "held.txt", held, heldWrite);
        for (int i = 0; i < 40; ++i) append(checks, std::to_string(i) + ",a\r\n");
        gate.unlock();
        behind.finish();
    }
    std::string expected;
    for (int i = 0; i < 40; ++i) expected += std::to_string(i) + ",a\r\n";
    EXPECT_EQ(readTextFile(checks), expected);
    EXPECT_EQ(counts.lines(checks), 40u);
}

// Without a WriteBehind, and after one has ended, a save is done when it
// returns; a WriteBehind ended without finish() still carries out what was
// handed over.
TEST(WriteBehind, WritesAreDoneByTheEndOfTheWriteBehind) {
    TempDir dir;
    {
        WriteBehind behind;
        for (int i = 0; i < 50; ++i) save(dir / ("F" + std::to_string(i) + ".txt"), "a\r\n");
    }
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(fs::is_regular_file(dir / ("F" + std::to_string(i) + ".txt"))) << i;
    EXPECT_FALSE(WriteBehind::active());
    save(dir / "G.txt", "b\r\n");
    EXPECT_TRUE(fs::is_regular_file(dir / "G.txt"));
}

}  // namespace
}  // namespace zuv
