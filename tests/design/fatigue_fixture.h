// A limit-state breakwater for the fatigue tests: the section-check caisson
// of ls_fixture.h (f'ck = 24, Es/Ec = 200/25, JIS bars with the shipped bar
// table, 25 cm pitch group, nominal bar diameters, half-to-even rounding)
// with the factors of the fatigue limit state:
//
//   γc = 1.3:  fd  = 24/1.3  = 18.46 -> 18.5 N/mm2
//   γs = 1.05: fud = 490/1.05 = 466.67 -> 467 N/mm2 (fuk = 490)
//   γb = 1.0, γi = 1.0, n = 200/25 = 8.0
//   D22: φ = 22.2 mm, α = 0.81 − 0.003·22.2 = 0.7434 -> 0.743
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/codes.h"
#include "ls_fixture.h"

namespace zuv::design::test {

inline std::unique_ptr<data::DesignData> hirouCaisson() {
    auto d = lsCaisson();
    d->Kouzou = data::KouzouKbn::Bouhatei;
    d->Fuk = 490;
    d->ZairyouKeisuu.GcHirou = 1.3;
    d->ZairyouKeisuu.GsHirou = 1.05;
    d->BuzaiKeisuu.MageHirou = 1.0;
    d->KouzouKeisuu.Hirou = 1.0;
    d->HirouKoubanSw = data::HirouKoubanKbn::SigmaPKeep;
    d->HirouKeiSaiyou = 1;  // the smaller of two sizes
    return d;
}

// A fatigue life (cycles) equal to `expected` to a relative 1e-9.
inline void expectLife(double expected, double actual) {
    EXPECT_NEAR(actual / expected, 1.0, 1e-9) << "expected " << expected << ", got " << actual;
}

}  // namespace zuv::design::test
