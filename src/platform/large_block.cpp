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
    // Grow it now, by a block of a quarter of `room` (and `room` more), and
    // ask for large pages over the part it grew by: memory between the old
    // and the new end of the heap, which the heap itself took. Growing writes
    // only the bookkeeping at the end of that block, so the large pages before
    // it are still to be provided whole when first used.
    const auto end = [] { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); };
    const std::uintptr_t before = end();
    void* probe = std::malloc(room / 4);
    const std::uintptr_t after = end();
    const std::uintptr_t first = (before + kLargePage - 1) / kLargePage * kLargePage;
    const std::uintptr_t last = after / kLargePage * kLargePage;
    if (probe && last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    std::free(probe);
#else
    (void)room;
#endif
}

}  // namespace zuv
