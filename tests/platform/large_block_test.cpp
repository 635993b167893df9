#include "platform/large_block.h"

#include <gtest/gtest.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zuv {
namespace {

// A block is aligned to a 2 MB page whatever its size, and every byte of it
// can be written and read back.
TEST(LargeBlock, IsAlignedToALargePageAndWholeUsable) {
    for (const std::size_t size : {std::size_t(1), std::size_t(3) << 20, std::size_t(10262464)}) {
        auto* p = static_cast<unsigned char*>(allocateLargeBlock(size));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (std::uintptr_t(2) << 20), 0u) << size;
        std::memset(p, 0x5A, size);
        EXPECT_EQ(p[0], 0x5A);
        EXPECT_EQ(p[size - 1], 0x5A);
        freeLargeBlock(p);
    }
}

// A mapping of the process's memory, read from its own map of it: whether it
// is the heap, and whether the system is asked to back it with large pages
// (flag "hg").
struct Mapping {
    std::uintptr_t from = 0, to = 0;
    bool heap = false, advised = false;
    bool holds(std::uintptr_t at) const { return at >= from && at < to; }
};

std::vector<Mapping> mappings() {
    std::vector<Mapping> all;
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    while (std::getline(maps, line)) {
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            all.push_back({std::stoull(line.substr(0, line.find('-')), nullptr, 16),
                           std::stoull(line.substr(line.find('-') + 1), nullptr, 16),
                           line.find("[heap]") != std::string::npos, false});
        } else if (!all.empty() && line.rfind("VmFlags:", 0) == 0) {
            all.back().advised = line.find(" hg") != std::string::npos;
        }
    }
    return all;
}

// Whether `at` lies in a mapping of the kind `kind` accepts.
template <class Kind>
bool liesIn(std::uintptr_t at, Kind kind) {
    const auto all = mappings();
    return std::any_of(all.begin(), all.end(),
                       [&](const Mapping& m) { return kind(m) && m.holds(at); });
}

// The memory of the heap after keepHeapInLargePages: a block of a few MB
// comes from the heap itself (not a mapping of its own) and lies, from the
// first large-page boundary on, in a part of it of at least the room asked
// for that the system is asked to back with large pages (flag "hg" of the
// mapping); its memory serves again after it is freed. Read from the
// process's own map of its memory.
void expectTheHeapGrowsInLargePagesAndKeepsWhatIsFreed() {
    constexpr std::size_t kRoom = std::size_t(64) << 20;
    keepHeapInLargePages(kRoom);
    // New memory is handed out from the heap's free end (its top), which
    // lies in large pages from the start (its bookkeeping in the one small
    // page just below them): not in the small pages below the first
    // large-page boundary of the heap.
    const auto advisedHeap = [](const Mapping& m) { return m.heap && m.advised; };
    {
        const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
        const std::uintptr_t top = end - ::mallinfo2().keepcost;
        EXPECT_TRUE(liesIn(top, advisedHeap) || liesIn(top + 4096, advisedHeap))
            << "the top of the heap";
    }
    void* block = std::malloc(std::size_t(4) << 20);
    ASSERT_NE(block, nullptr);
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t last = at + (std::size_t(4) << 20) - 1;
    EXPECT_TRUE(liesIn(at, [](const Mapping& m) { return m.heap; }));
    EXPECT_TRUE(liesIn(last, advisedHeap));
    std::uintptr_t advised = 0;
    for (const Mapping& m : mappings())
        if (advisedHeap(m)) advised += m.to - m.from;
    EXPECT_GE(advised, kRoom);
    std::free(block);
    void* again = std::malloc(std::size_t(4) << 20);
    EXPECT_EQ(again, block) << "the freed block serves again";
    std::free(again);
}

// Checked in a process of its own, started afresh for this test alone: in
// the process of the other tests, a thread another test left running may
// take the top of the heap between the set-up and the block, which then
// lies beyond the memory set up.
TEST(LargeBlock, TheHeapGrowsInLargePagesAndKeepsWhatIsFreed) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the heap of another C library is left as it is";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            expectTheHeapGrowsInLargePagesAndKeepsWhatIsFreed();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

thread_local int tSetByTheCaller = 0;

// A body run on a large stack runs on the calling thread (what the caller set
// up for its thread holds there), its locals in memory flagged for large
// pages and away from the caller's stack; what it returns is returned, what
// it throws is thrown, and a deep recursion within the size works.
TEST(LargeBlock, ABodyRunsOnAStackOfLargePages) {
    const auto caller = std::this_thread::get_id();
    tSetByTheCaller = 7;
    volatile char callerLocal = 0;
    const auto callerAt = reinterpret_cast<std::uintptr_t>(&callerLocal);
    int depth = 0;
    const int result = onLargeStack(kProgramStack, [&] {
        volatile char local[4096] = {1};
        const auto at = reinterpret_cast<std::uintptr_t>(&local[0]);
        EXPECT_TRUE(liesIn(at, [](const Mapping& m) { return m.advised; }))
            << "the stack is flagged for large pages";
        EXPECT_FALSE(liesIn(at, [&](const Mapping& m) { return m.holds(callerAt); }))
            << "the body's stack is not the caller's";
        EXPECT_EQ(std::this_thread::get_id(), caller) << "no thread is started for the body";
        EXPECT_EQ(tSetByTheCaller, 7);
        tSetByTheCaller = 8;
        // 6 MB of frames of 4 KB each, within the 8 MB.
        const std::function<int(int)> down = [&](int n) -> int {
            volatile char frame[4096];
            frame[0] = static_cast<char>(n);
            return n == 0 ? frame[0] : down(n - 1) + 1 + (frame[0] - static_cast<char>(n));
        };
        depth = down(1500);
        return 42 + local[0] - 1;
    });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(depth, 1500);
    EXPECT_EQ(tSetByTheCaller, 8) << "what the body set for the thread stays set";
    EXPECT_THROW(onLargeStack(kProgramStack, []() -> int { throw std::runtime_error("inner"); }),
                 std::runtime_error);
    // The caller's stack is whole after a body that threw: its locals are
    // as they were, and another body runs and returns.
    EXPECT_EQ(callerLocal, 0);
    EXPECT_EQ(onLargeStack(kProgramStack, [] { return 5; }), 5);
}

}  // namespace
}  // namespace zuv
