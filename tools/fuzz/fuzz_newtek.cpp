// The bar-arrangement table NewTek.Dat, loaded over the shipped table.
#include <memory>

#include "data/tekkin_table.h"
#include "fuzz_support.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zuv;
    const auto& d = fuzz::sampleModel();
    static auto table = d.NewTekTable;
    static auto counts = d.NewTekKensuu;
    const auto file = fuzz::scratch() / "NewTek.Dat";
    fuzz::writeFile(file, fuzz::asText(data, size));
    try {
        data::loadNewTekTable(file, table, counts);
        table = d.NewTekTable;
        counts = d.NewTekKensuu;
    } catch (const RuntimeError&) {
        fuzz::expectUnchanged(d.NewTekTable, table, "the bar-table reader");
        fuzz::expectUnchanged(d.NewTekKensuu, counts, "the bar-table reader");
    }
    return 0;
}
