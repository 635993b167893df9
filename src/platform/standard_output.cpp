#include "platform/standard_output.h"

#include <cstdio>
#include <iostream>

namespace zuv {

bool standardOutputWritten() {
    std::cout.flush();
    const bool streamWritten = !std::cout.fail();
    // stdio keeps what std::cout handed it until its buffer is full: a failure
    // to write it shows only when it is flushed.
    const bool flushed = std::fflush(stdout) == 0;
    return streamWritten && flushed && !std::ferror(stdout);
}

}  // namespace zuv
