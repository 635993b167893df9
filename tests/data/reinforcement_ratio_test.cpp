// Upper limit 0.75·pb of the tension reinforcement ratio, checked against the
// balanced-ratio formula of the concrete standard specification worked by hand:
// pb = α·ε'cu / (ε'cu + fyd/Es) · f'cd/fyd.
#include "data/reinforcement_ratio.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace zuv::data {
namespace {

std::unique_ptr<DesignData> materials(double fck, double fyk, int chlorideSw) {
    auto d = makeDesignData();
    d->MarumeHouhou = 1;
    d->Fck = fck;
    d->Fyk = fyk;
    d->Es = 200.0;  // kN/mm2
    d->ZairyouKeisuu.Gc = 1.3;
    d->ZairyouKeisuu.Gs = 1.0;
    d->EnkabutsuKentouSw = static_cast<int16_t>(chlorideSw);
    return d;
}

TEST(ReinforcementRatio, LimitOfConcreteAndSteelGrades) {
    struct Case {
        double fck, fyk;
        int sw;
        double limit;
    };
    const Case cases[] = {
        // f'ck 24, SD345: f'cd = 24/1.3 = 18.46 -> 18.5, fyd = 345.0; α = 0.88 − 0.096
        // = 0.784 capped at 0.68; ε'cu = 131/30000 = 0.00437 capped at 0.0035;
        // fyd/Es = 345/200000 = 0.001725; pb = 0.68·0.0035/0.005225·18.5/345
        // = 0.455502·0.053623 = 0.024425; 0.75·pb = 0.018319 -> 0.01832.
        {24.0, 345.0, 2, 0.01832},
        // f'ck 30, SD390, constants of the table (f'ck ≤ 50: α 0.68, ε'cu 0.0035):
        // f'cd = 23.08 -> 23.1; fyd/Es = 0.00195; pb = 0.68·0.0035/0.00545·23.1/390
        // = 0.436697·0.059231 = 0.025866; 0.75·pb = 0.019399 -> 0.01940.
        {30.0, 390.0, 1, 0.01940},
        // f'ck 80 by the formulas: α = 0.88 − 0.32 = 0.56 (kept), ε'cu = 75/30000
        // = 0.0025 (the lower bound); f'cd = 61.54 -> 61.5; pb = 0.56·0.0025/0.004225
        // ·61.5/345 = 0.331361·0.178261 = 0.059069; 0.75·pb = 0.044302 -> 0.04430.
        {80.0, 345.0, 2, 0.04430},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fck);
        EXPECT_NEAR(Cal_ZairyouTeisuu(*materials(c.fck, c.fyk, c.sw)), c.limit, 1e-12);
    }
}

TEST(ReinforcementRatio, ConstantsOfTheTableByConcreteStrength) {
    // γc chosen as f'ck/50 so that f'cd = 50.0 in every case; SD345, Es = 200:
    // fyd/Es = 0.001725 and f'cd/fyd = 50/345 = 0.144928.
    struct Case {
        double fck;
        double limit;
    };
    const Case cases[] = {
        // α 0.68, ε'cu 0.0035: 0.68·(0.0035/0.005225 = 0.669856)·0.144928 = 0.066015,
        // 0.75·pb = 0.049511.
        {50.0, 0.04951},
        // α 0.62, ε'cu 0.0035: 0.62·0.669856·0.144928 = 0.060190 -> 0.045143.
        {55.0, 0.04514},
        // α 0.62, ε'cu 0.0025: 0.62·(0.0025/0.004225 = 0.591716)·0.144928 = 0.053169
        // -> 0.039877.
        {70.0, 0.03988},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fck);
        auto d = materials(c.fck, 345.0, 1);
        d->ZairyouKeisuu.Gc = c.fck / 50.0;
        EXPECT_NEAR(Cal_ZairyouTeisuu(*d), c.limit, 1e-12);
    }
}

TEST(ReinforcementRatio, ZeroMaterialFactorIsADivisionByZero) {
    auto d = materials(24.0, 345.0, 2);
    d->ZairyouKeisuu.Gs = 0.0;
    EXPECT_THROW(Cal_ZairyouTeisuu(*d), RuntimeError);
    d = materials(24.0, 0.0, 2);
    EXPECT_THROW(Cal_ZairyouTeisuu(*d), RuntimeError);
}

}  // namespace
}  // namespace zuv::data
