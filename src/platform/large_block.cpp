#include "platform/large_block.h"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <ucontext.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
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
    // Every thread takes its memory from this heap too (another thread
    // would otherwise be given a heap of its own, in small pages).
    ::mallopt(M_ARENA_MAX, 1);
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

namespace {

// The call run on a stack of its own, and its outcome.
struct StackCall {
    const std::function<int()>& body;
    int result = 0;
    std::exception_ptr failure;
};

// Where the switched-to stack starts: the call comes as two halves of its
// address (the arguments of a context's function are ints). Nothing may
// leave this function by an exception: it has no caller's frames to unwind
// into, and its return goes back to the context that switched here.
void runStackCall(unsigned high, unsigned low) {
    auto* const call = reinterpret_cast<StackCall*>((std::uintptr_t(high) << 32) | low);
    try {
        call->result = call->body();
    } catch (...) { call->failure = std::current_exception(); }
}

}  // namespace

int onLargeStack(std::size_t size, const std::function<int()>& body) {
    const std::size_t stack = (size + kLargePage - 1) / kLargePage * kLargePage;
    const std::size_t guard = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Mapped with room to put the stack on a large-page boundary, the guard
    // page just below it.
    const std::size_t mapped = stack + kLargePage;
    void* const map =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return body();
    const auto base = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t bottom = (base + guard + kLargePage - 1) / kLargePage * kLargePage;
    auto* const low = reinterpret_cast<void*>(bottom);
    struct Unmap {
        void* map;
        std::size_t size;
        ~Unmap() { ::munmap(map, size); }
    } unmap{map, mapped};
#ifdef MADV_HUGEPAGE
    ::madvise(low, stack, MADV_HUGEPAGE);
#endif
    if (::mprotect(reinterpret_cast<void*>(bottom - guard), guard, PROT_NONE) != 0) return body();
    StackCall call{body, 0, nullptr};
    ucontext_t caller;
    ucontext_t callee;
    if (::getcontext(&callee) != 0) return body();
    callee.uc_stack.ss_sp = low;
    callee.uc_stack.ss_size = stack;
    callee.uc_link = &caller;  // where the call's end returns to
    const auto at = reinterpret_cast<std::uintptr_t>(&call);
    ::makecontext(&callee, reinterpret_cast<void (*)()>(&runStackCall), 2,
                  static_cast<unsigned>(at >> 32), static_cast<unsigned>(at & 0xFFFFFFFFu));
    if (::swapcontext(&caller, &callee) != 0) return body();
    if (call.failure) std::rethrow_exception(call.failure);
    return call.result;
}

}  // namespace zuv
