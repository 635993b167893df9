// Memory for a large object that lives for a whole run (the design data
// model, 9 MB): taken in blocks of 2 MB pages where the system offers them,
// so that setting it up and giving it back costs a handful of page faults
// instead of thousands.
#pragma once

#include <cstddef>
#include <functional>

namespace zuv {

// `size` bytes aligned to 2 MB (std::bad_alloc when none are left); the
// system is asked to back them with large pages. Give them back with
// freeLargeBlock.
void* allocateLargeBlock(std::size_t size);
void freeLargeBlock(void* block) noexcept;

// For a program that runs calculations (zuv-calc's one, the window's from
// its menu, one after another): the memory of the many
// small and middle-sized blocks of a run (texts, report buffers, tables) is
// taken from one heap that grows by `room` bytes at once, in large pages
// where the system offers them, and is kept for reuse instead of handed back
// to the system and asked for again. A report buffer that grows then moves
// within memory already provided, and the run takes a few hundred page
// faults instead of some two thousand. Every thread of the program takes
// its memory from this heap. Call it once, before the work starts and before
// any thread; where the C library or the system cannot do this, nothing
// changes.
void keepHeapInLargePages(std::size_t room);

// Runs `body` on a stack of its own (`size` bytes, with a page that may not
// be touched below it), asked of the system in large pages, and returns what
// it returns; an exception it throws is thrown here. A calculation's deep
// calls take some hundred small pages of stack, each a page fault of its
// own; so they take one. The calling thread itself moves onto that stack for
// the call and back: no thread is started (on a virtual machine a new thread
// may first run a millisecond after it is made, as long as a part of the
// run), and what the caller set up for its thread (the read-ahead in use,
// the write-behind) holds for `body`. Where no such stack can be made,
// `body` runs on the calling stack.
int onLargeStack(std::size_t size, const std::function<int()>& body);

// The stack zuv-calc runs its calculation on (the size of a usual main
// thread's).
inline constexpr std::size_t kProgramStack = std::size_t(8) << 20;

// The room both programs give their heap.
inline constexpr std::size_t kProgramHeapRoom = std::size_t(64) << 20;

}  // namespace zuv
