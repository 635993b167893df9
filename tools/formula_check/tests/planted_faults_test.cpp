// Reports of the samples calculated as zuv-calc calculates them and read by
// the checker as the shipped templates lay them out, then with a fault
// planted in what a template prints: the checker passes the page as it is
// and finds the planted fault.
#include <gtest/gtest.h>

#include <string>

#include "report_blocks.h"

namespace zuv::formulas::test {
namespace {

// The faults of `r` of template `tpl`, a line each.
std::string faultsOf(const CheckResult& r, const std::string& tpl) {
    std::string s;
    for (const auto& f : r.faults)
        if (f.tpl == tpl) s += verdictName(f.verdict) + ": " + f.what + "\n      | " + f.row + "\n";
    return s;
}

int faultCount(const CheckResult& r, const std::string& tpl) {
    const auto it = r.perTemplate.find(tpl);
    return it == r.perTemplate.end() ? 0 : it->second.faults;
}

// The variation of the internal water of the quay wall's walls: ΔS = S' −
// S puts in the pressures at the slab that the S and S' blocks above name
// (each S' of its state, ultimate or serviceability). Written S − S' over
// the same numbers, the numbers put in are not the values the page names S
// and S' by: each ΔS block is at fault.
TEST(InternalWaterVariation, PutsInThePressuresItsSymbolsAreNamedBy) {
    zuv::test::TempDir dir;
    calculateSample("quay_wall.zuv", dir.path());
    const CheckResult asPrinted = checkFolder(dir.path(), shippedTemplates());
    ASSERT_TRUE(asPrinted.perTemplate.count("ΔS.pfm"));
    const TemplateCount& variation = asPrinted.perTemplate.at("ΔS.pfm");
    EXPECT_EQ(variation.faults, 0) << faultsOf(asPrinted, "ΔS.pfm");
    // Per block: S' and S put in, S' − S and the numbers, and the same of
    // the resultants (whose AS'+ and AS+ the page names by no value).
    int blocks = 0;
    for (const auto& e : ui::viewer::readPdt(dir / "K2.pdt").elements)
        if (e.kind == ui::viewer::ElementKind::Block && e.text == "ΔS.pfm") ++blocks;
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(variation.checked, 6 * blocks);

    const CheckResult swapped =
        checkFolder(dir.path(), shippedTemplatesWith("ΔS = S' － S =", "ΔS = S － S' ="));
    EXPECT_EQ(swapped.perTemplate.at("ΔS.pfm").checked, variation.checked);
    // S put in where S' is named, S' where S is, and S − S' not the value.
    EXPECT_EQ(faultCount(swapped, "ΔS.pfm"), 3 * blocks) << faultsOf(swapped, "ΔS.pfm");
}

}  // namespace
}  // namespace zuv::formulas::test
