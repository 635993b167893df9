// The stress table of the allowable-stress member design, read as printed:
// the block over the tables states the formulas of a singly reinforced
// section with the modular ratio and the strip width it uses, and the first
// row of the first table gives its printed j, σs and σc by those formulas
// from its printed M, d and As, worked here by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "report_blocks.h"

namespace zuv::formulas::test {
namespace {

TEST(AllowableStressTables, StateTheFormulasAndConstantsTheirStressesAreComputedBy) {
    const auto blocks = sampleBlocks("breakwater_h11.zuv", "K4.pdt");
    const BlockText* head = nullptr;
    const BlockText* row = nullptr;
    for (const auto& b : blocks) {
        if (b.tpl == "LB_231.PFM" && !head) head = &b;
        if (b.tpl == "配筋表.pfm" && head && !row) row = &b;
    }
    ASSERT_TRUE(head && row);
    const std::string text = textOf(*head);
    // The section has tension bars only: the formulas are those of a singly
    // reinforced section, and they name the constants they take.
    EXPECT_NE(text.find("単鉄筋長方形断面"), std::string::npos) << text;
    EXPECT_NE(text.find("ヤング係数比 n = 15"), std::string::npos) << text;
    EXPECT_NE(text.find("単位幅 b = 100 cm"), std::string::npos) << text;  // the strip of 1 m

    // 位置 M d As要 鉄筋 ピッチ As j σs σc: the last nine words of the row.
    const auto w = words(row->rows.at(0));
    ASSERT_GE(w.size(), 9u) << row->rows[0];
    const auto at = [&](std::size_t fromEnd) { return std::stod(w[w.size() - fromEnd]); };
    const double M = at(9), dcm = at(8), As = at(4), j = at(3), sigmaS = at(2), sigmaC = at(1);
    const double n = 15.0, bcm = 100.0;
    // P = As/(b・d); k = √(2nP + (nP)²) − nP; j = 1 − k/3
    const double P = As / (bcm * dcm);
    const double k = std::sqrt(2.0 * n * P + (n * P) * (n * P)) - n * P;
    const double jHand = 1.0 - k / 3.0;
    // σs = M/(As・j・d), σc = 2M/(k・j・b・d²) in N and mm: M kN・m/m on a
    // strip of 1000 mm, As cm² = 100 mm², d cm = 10 mm
    const double Mnmm = M * 1.0e6;
    const double sHand = Mnmm / (As * 100.0 * jHand * dcm * 10.0);
    const double cHand = 2.0 * Mnmm / (k * jHand * bcm * 10.0 * (dcm * 10.0) * (dcm * 10.0));
    // The printed M is rounded to 0.01 kN・m: half a unit of it is the
    // slack of the stresses worked from it.
    const double slack = 0.005 / M;
    EXPECT_NEAR(j, jHand, 0.0006) << row->rows[0];
    EXPECT_NEAR(sigmaS, sHand, 0.05 + sHand * slack) << row->rows[0];
    EXPECT_NEAR(sigmaC, cHand, 0.005 + cHand * slack) << row->rows[0];
}

}  // namespace
}  // namespace zuv::formulas::test
