// The data file (.zuv) with its rebar-state companion (.zud), opened over the
// sample caisson as the open command does. Input: the data file, a NUL byte,
// the companion (no NUL: no companion).
//
// Each input is opened twice: item by item, as the window opens a file, and
// with the numbers of both files converted ahead on a thread of their own,
// as zuv-calc opens it. Both must take the same data, or refuse the input
// with the same message.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "data/data_session.h"
#include "fuzz_support.h"
#include "platform/prompt.h"
#include "platform/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zuv;
    const auto zuvFile = fuzz::scratch() / "c.zuv";
    const auto zudFile = fuzz::scratch() / "c.zud";
    fuzz::writeTwoFiles(fuzz::asText(data, size), zuvFile, zudFile);
    // What one opening gave: "taken", "declined" or the refusal; `taken`
    // sees the data read.
    const auto open = [&](bool convertedAhead, const auto& taken) {
        std::optional<RecordReadAhead> ahead;
        if (convertedAhead) ahead.emplace(std::vector{zuvFile, zudFile});
        std::string outcome;
        fuzz::overSample("the data-file reader", [&](data::DesignData& d) {
            ScriptedPrompt prompt;
            try {
                const bool read = data::Open_DataFile(d, zuvFile, prompt);
                outcome = read ? "taken" : "declined";
                if (read) taken(d);
                return read;
            } catch (const RuntimeError& e) {
                outcome = std::string("refused: ") + e.what();
                throw;
            }
        });
        return outcome;
    };
    // The data taken item by item, kept to compare.
    static const std::unique_ptr<data::DesignData> itemByItem =
        std::make_unique<data::DesignData>(fuzz::sampleModel());
    const std::string plain =
        open(false, [&](const data::DesignData& d) { fuzz::restore(*itemByItem, d); });
    bool sameData = true;
    const std::string converted = open(true, [&](const data::DesignData& d) {
        sameData = fuzz::sameInputsAndResults(*itemByItem, d);
    });
    if (converted != plain || !sameData) {
        std::fprintf(stderr,
                     "\n*** the data-file reader opened the input otherwise with its numbers "
                     "converted ahead\n  item by item: %s\n  converted ahead: %s%s\n",
                     plain.c_str(), converted.c_str(), sameData ? "" : " (other data)");
        std::abort();
    }
    return 0;
}
