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
#include <utility>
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

// The mappings of the heap that the system is asked to back with large
// pages (flag "hg"), read from the process's own map of its memory.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> advisedHeap() {
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> advised;
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    std::uintptr_t from = 0, to = 0;
    bool heap = false;
    while (std::getline(maps, line)) {
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            from = std::stoull(line.substr(0, line.find('-')), nullptr, 16);
            to = std::stoull(line.substr(line.find('-') + 1), nullptr, 16);
            heap = line.find("[heap]") != std::string::npos;
        } else if (heap && line.rfind("VmFlags:", 0) == 0 &&
                   line.find(" hg") != std::string::npos) {
            advised.emplace_back(from, to);
        }
    }
    return advised;
}

// The memory of the heap after keepHeapInLargePages: a block of a few MB
// comes from the heap itself (not a mapping of its own) and lies, from the
// first large-page boundary on, in a part of it of at least the room asked
// for that the system is asked to back with large pages (flag "hg" of the
// mapping); its memory serves again after it is freed. Read from the
// process's own map of its memory.
TEST(LargeBlock, TheHeapGrowsInLargePagesAndKeepsWhatIsFreed) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the heap of another C library is left as it is";
#endif
    constexpr std::size_t kRoom = std::size_t(64) << 20;
    keepHeapInLargePages(kRoom);
    // New memory is handed out from the heap's free end (its top), which
    // lies in large pages from the start (its bookkeeping in the one small
    // page just below them): not in the small pages below the first
    // large-page boundary of the heap.
    {
        const auto advised = advisedHeap();
        const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
        const std::uintptr_t top = end - ::mallinfo2().keepcost;
        EXPECT_TRUE(std::any_of(advised.begin(), advised.end(), [&](const auto& r) {
            return top + 4096 >= r.first && top < r.second;
        })) << "the top of the heap";
    }
    void* block = std::malloc(std::size_t(4) << 20);
    ASSERT_NE(block, nullptr);
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t last = at + (std::size_t(4) << 20) - 1;
    std::ifstream maps("/proc/self/smaps");
    ASSERT_TRUE(maps.good());
    bool inHeap = false, inAdvised = false;
    std::uintptr_t advised = 0;
    std::string line;
    std::uintptr_t from = 0, to = 0;
    bool heap = false;
    while (std::getline(maps, line)) {
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            from = std::stoull(line.substr(0, line.find('-')), nullptr, 16);
            to = std::stoull(line.substr(line.find('-') + 1), nullptr, 16);
            heap = line.find("[heap]") != std::string::npos;
            if (heap && at >= from && at < to) inHeap = true;
        } else if (heap && line.rfind("VmFlags:", 0) == 0 &&
                   line.find(" hg") != std::string::npos) {
            advised += to - from;
            if (last >= from && last < to) inAdvised = true;
        }
    }
    EXPECT_TRUE(inHeap);
    EXPECT_TRUE(inAdvised);
    EXPECT_GE(advised, kRoom);
    std::free(block);
    void* again = std::malloc(std::size_t(4) << 20);
    EXPECT_EQ(again, block) << "the freed block serves again";
    std::free(again);
}

// The mappings of the process flagged for large pages ("hg"), any kind.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> advisedMappings() {
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> advised;
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    std::uintptr_t from = 0, to = 0;
    while (std::getline(maps, line)) {
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            from = std::stoull(line.substr(0, line.find('-')), nullptr, 16);
            to = std::stoull(line.substr(line.find('-') + 1), nullptr, 16);
        } else if (line.rfind("VmFlags:", 0) == 0 && line.find(" hg") != std::string::npos) {
            advised.emplace_back(from, to);
        }
    }
    return advised;
}

// A body run on a large stack runs on another thread, its locals in memory
// flagged for large pages; what it returns is returned, what it throws is
// thrown, and a deep recursion within the size works.
TEST(LargeBlock, ABodyRunsOnAStackOfLargePages) {
    const auto caller = std::this_thread::get_id();
    int depth = 0;
    const int result = onLargeStack(kProgramStack, [&] {
        volatile char local[4096] = {1};
        const auto at = reinterpret_cast<std::uintptr_t>(&local[0]);
        const auto advised = advisedMappings();
        EXPECT_TRUE(std::any_of(advised.begin(), advised.end(), [&](const auto& r) {
            return at >= r.first && at < r.second;
        })) << "the stack is flagged for large pages";
        EXPECT_NE(std::this_thread::get_id(), caller);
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
    EXPECT_THROW(onLargeStack(kProgramStack, []() -> int { throw std::runtime_error("inner"); }),
                 std::runtime_error);
}

}  // namespace
}  // namespace zuv
