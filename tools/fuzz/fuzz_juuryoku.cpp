// The gravity-type program's file (.ksn) with its companion (.kfu), imported
// over the sample caisson. Input: the direction ('H' the head-direction
// external forces, anything else the full import), the .ksn, a NUL byte, the
// .kfu (no NUL: no companion).
#include "data/control_snapshot.h"
#include "exchange/juuryoku_import.h"
#include "fuzz_support.h"
#include "platform/prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zuv;
    static const data::ControlSnapshot controls =
        data::controlSnapshotFromModel(fuzz::sampleModel());
    if (size == 0) return 0;
    const int direction = data[0] == 'H' ? 1 : 0;
    const auto ksn = fuzz::scratch() / "g.ksn";
    fuzz::writeTwoFiles(fuzz::asText(data + 1, size - 1), ksn, fuzz::scratch() / "g.kfu");
    fuzz::overSample("the gravity-type import", [&](data::DesignData& d) {
        ScriptedPrompt prompt;
        exchange::Read_JuuryokuData(d, ksn, direction, controls, prompt);
        return true;
    });
    return 0;
}
