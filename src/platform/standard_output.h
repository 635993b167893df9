// What a command-line program printed is part of what it did: the files a
// run wrote, the checks' summary, the gaps of the templates. A program that
// could not print it (standard output on a full disk, a closed pipe's file)
// does not end as though it had.
#pragma once

namespace zuv {

// Flushes standard output (std::cout and stdio alike) and tells whether
// everything written to it has gone out, without a write failing.
bool standardOutputWritten();

}  // namespace zuv
