// The data file (.zuv) with its rebar-state companion (.zud), opened over the
// sample caisson as the open command does. Input: the data file, a NUL byte,
// the companion (no NUL: no companion).
#include "data/data_session.h"
#include "fuzz_support.h"
#include "platform/prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zuv;
    const auto zuvFile = fuzz::scratch() / "c.zuv";
    fuzz::writeTwoFiles(fuzz::asText(data, size), zuvFile, fuzz::scratch() / "c.zud");
    fuzz::overSample("the data-file reader", [&](data::DesignData& d) {
        ScriptedPrompt prompt;
        return data::Open_DataFile(d, zuvFile, prompt);
    });
    return 0;
}
