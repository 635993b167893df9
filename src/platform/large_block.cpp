#include "platform/large_block.h"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace zuv {

namespace {
constexpr std::size_t kLargePage = std::size_t(2) << 20;
}

void* allocateLargeBlock(std::size_t size) {
    const std::size_t rounded = (size + kLargePage - 1) / kLargePage * kLargePage;
    void* block = std::aligned_alloc(kLargePage, rounded);
    if (!block) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only advice: without large pages the block works the same.
    ::madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return block;
}

void freeLargeBlock(void* block) noexcept { std::free(block); }

void keepHeapInLargePages(std::size_t room) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    room = std::min<std::size_t>(room, std::size_t(1) << 28);
    // Blocks up to 32 MB (or half of `room`) come from the heap rather than a mapping of their
    // own each, freed memory stays in the heap, and the heap grows by `room`
    // more than asked whenever it grows.
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(std::max<std::size_t>(room / 2, 32u << 20)));
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * room));
    ::mallopt(M_TOP_PAD, static_cast<int>(room));
    // The heap is handed out from its free end (its top), which reaches up
    // to the end of the heap. Small pages below the first large-page boundary
    // would be handed out first, each a page fault of its own (some hundreds
    // a run, on a virtual machine as dear as the work of a report): a block
    // that is never freed takes them, ending one small page short of the
    // boundary, and the heap then grows by `room` beyond it. Only the
    // bookkeeping at either end of that block is written, in small pages
    // below the boundary, so every large page above it is still untouched
    // when the system is asked to provide it as one (a large page already
    // written to in part stays in small pages).
    const auto end = [] { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); };
    const std::uintptr_t top = end() - ::mallinfo2().keepcost;
    constexpr std::uintptr_t kSmallPage = 4096;
    // (Beyond the present end, so that the block makes the heap grow.)
    const std::uintptr_t first =
        (end() + 2 * kSmallPage + kLargePage - 1) / kLargePage * kLargePage;
    static void* const below = std::malloc(first - top - kSmallPage);
    const std::uintptr_t last = end() / kLargePage * kLargePage;
    if (below && last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)room;
#endif
}

}  // namespace zuv
