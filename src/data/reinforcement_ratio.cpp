#include "data/reinforcement_ratio.h"

#include "data/rounding.h"
#include "platform/runtime_error.h"

namespace zuv::data {

double Cal_ZairyouTeisuu(const DesignData& d) {
    // Material factors, the bar strength and the modulus divide below: a zero
    // among them is the division-by-zero error, not an infinite limit.
    if (d.ZairyouKeisuu.Gc == 0.0 || d.ZairyouKeisuu.Gs == 0.0 || d.Es == 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "0 で除算しました: 鉄筋の材料係数またはヤング係数が 0 です");
    const double fck = d.Fck;
    const double fcd = Cal_Marume(fck / d.ZairyouKeisuu.Gc, 0.1, 0, d.MarumeHouhou);
    const double fyd = Cal_Marume(d.Fyk / d.ZairyouKeisuu.Gs, 0.1, 0, d.MarumeHouhou);

    if (fyd == 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "0 で除算しました: 鉄筋の設計降伏強度が 0 です");

    // Stress-block factor α and ultimate concrete strain ε'cu.
    double alpha, epsCu;
    if (d.EnkabutsuKentouSw == EnkabutsuKbn::Nashi) {
        alpha = fck <= 50.0 ? 0.68 : 0.62;
        epsCu = fck <= 60.0 ? 0.0035 : 0.0025;
    } else {
        alpha = 0.88 - 0.004 * fck;
        if (alpha > 0.68) alpha = 0.68;
        epsCu = (155.0 - fck) / 30000.0;
        if (epsCu <= 0.0025) epsCu = 0.0025;
        if (epsCu >= 0.0035) epsCu = 0.0035;
    }
    // Es is held in kN/mm2.
    const double pb = alpha * epsCu / (epsCu + fyd / (1000.0 * d.Es)) * fcd / fyd;
    return Cal_Marume(0.75 * pb, 0.00001, 0, d.MarumeHouhou);
}

}  // namespace zuv::data
