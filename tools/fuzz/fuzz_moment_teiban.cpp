// The moment CSV of the bottom slab (MoTei.csv), read into the sample caisson's
// design moments.
#include "exchange/moment_file.h"
#include "fuzz_support.h"
#include "platform/prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zuv;
    const auto file = fuzz::scratch() / "MoTei.csv";
    fuzz::writeFile(file, fuzz::asText(data, size));
    fuzz::overSample("the moment CSV reader", [&](data::DesignData& d) {
        ScriptedPrompt prompt;  // answers OK to the question before reading
        return exchange::Read_MomentFileTeiban(d, file, prompt);
    });
    return 0;
}
