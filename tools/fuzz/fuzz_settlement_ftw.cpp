// The settlement program's start-up read with its own data file (.FTW) taken from the input.
#include "fuzz_support.h"
#include "settlement_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zuv::fuzz::runSettlementStart(zuv::fuzz::StartFile::Ftw, zuv::fuzz::asText(data, size));
    return 0;
}
