// The plate-coefficient table Khyo.new, loaded over the shipped table.
#include <memory>

#include "data/khyo_table.h"
#include "fuzz_support.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zuv;
    using Table = Array1<data::KhyoRec, 0, 200>;
    static const auto shipped = std::make_unique<Table>(fuzz::sampleModel().KhyoTable);
    static const auto work = std::make_unique<Table>(*shipped);
    const auto file = fuzz::scratch() / "Khyo.new";
    fuzz::writeFile(file, fuzz::asText(data, size));
    try {
        data::loadKhyoTable(file, *work);
        *work = *shipped;
    } catch (const RuntimeError&) {
        fuzz::expectUnchanged(*shipped, *work, "the plate-table reader");
    }
    return 0;
}
