// The settlement program's start-up read with its pointer file DataPath.Dat (@DIR@ stands for the
// folder of the hand-over) taken from the input.
#include "fuzz_support.h"
#include "settlement_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zuv::fuzz::runSettlementStart(zuv::fuzz::StartFile::DataPath, zuv::fuzz::asText(data, size));
    return 0;
}
