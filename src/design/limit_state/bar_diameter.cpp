// The diameter φ of a bar size in the check formulas: the nominal diameter
// of the JIS deformed bar (JIS G 3112) or the size itself, as the design
// option says; the TCVN series is given by its diameters.
#include <algorithm>
#include <array>
#include <cmath>

#include "design/limit_state/section_checks.h"
#include "platform/vb_number.h"

namespace zuv::design {

namespace {

struct JisDiameter {
    int size;
    double diameter;  // nominal diameter (mm)
};
constexpr std::array<JisDiameter, 12> kJisDiameter = {{{6, 6.35},
                                                       {10, 9.53},
                                                       {13, 12.7},
                                                       {16, 15.9},
                                                       {19, 19.1},
                                                       {22, 22.2},
                                                       {25, 25.4},
                                                       {29, 28.6},
                                                       {32, 31.8},
                                                       {35, 34.9},
                                                       {38, 38.1},
                                                       {41, 41.3}}};

}  // namespace

double Get_Phi(const data::DesignData& d, int size, Prompt& prompt) {
    if (d.TekkinKikaku != data::TekkinKikakuKbn::JIS) return size;
    for (const auto& j : kJisDiameter)
        if (j.size == size) return d.TekkinKeiSaiyou == 1 ? j.diameter : static_cast<double>(size);
    prompt.message(PromptIcon::None, "",
                   "対応するΦが見つかりませんでした。Get_Φ()" + std::to_string(size));
    return 0.0;
}

double Get_PhiSel(const data::DesignData& d, double size1, double size2, int rule, Prompt& prompt) {
    const int k1 = CInt(size1);
    const int k2 = CInt(size2);
    if (k2 < 0.1 || rule == 3) return Get_Phi(d, k1, prompt);
    if (rule == 1) return Get_Phi(d, std::min(k1, k2), prompt);
    if (rule == 2) return Get_Phi(d, std::max(k1, k2), prompt);
    return Get_Phi(d, 0, prompt);
}

}  // namespace zuv::design
