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
    // the resultants: AS'+ and AS+ put in (the positive parts of the totals
    // the S' and S blocks name), AS'+ − AS+ and the numbers.
    int blocks = 0;
    for (const auto& e : ui::viewer::readPdt(dir / "K2.pdt").elements)
        if (e.kind == ui::viewer::ElementKind::Block && e.text == "ΔS.pfm") ++blocks;
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(variation.checked, 8 * blocks);

    const CheckResult swapped =
        checkFolder(dir.path(), shippedTemplatesWith("ΔS = S' － S =", "ΔS = S － S' ="));
    EXPECT_EQ(swapped.perTemplate.at("ΔS.pfm").checked, variation.checked);
    // S put in where S' is named, S' where S is, and S − S' not the value.
    EXPECT_EQ(faultCount(swapped, "ΔS.pfm"), 3 * blocks) << faultsOf(swapped, "ΔS.pfm");

    // The resultants' symbols swapped: AS+ put in as the total the S' block
    // names AS'+, AS'+ as the one the S block names AS+, and AS+ − AS'+ is
    // not the value (its numbers still give it).
    const CheckResult totals =
        checkFolder(dir.path(), shippedTemplatesWith("AΔS = AS'+ － AS+ =", "AΔS = AS+ － AS'+ ="));
    EXPECT_EQ(faultCount(totals, "ΔS.pfm"), 3 * blocks) << faultsOf(totals, "ΔS.pfm");
}

// The footing's shear section half the root height off the wall face:
// v = w − h/2. Each block of a footing's part prints the root height h it
// takes off, so that v is read with the footing's own h, not with another
// h printed before (a wall's height). The breakwater sample's footings are
// 1.00 m wide with a root 1.000 m high: v = 1.00 − 1.000 / 2 = 0.50 m.
TEST(FootingShearSection, PrintsTheRootHeightItsDistanceTakesOff) {
    zuv::test::TempDir dir;
    calculateSample("breakwater.zuv", dir.path(), [](data::DesignData& d) {
        d.FootingSendanDanmen = data::codes::SendanDanmenKbn::HanTaka;
    });
    const CheckResult r = checkFolder(dir.path(), shippedTemplates());
    EXPECT_EQ(faultCount(r, "Mﾌ2.pfm"), 0) << faultsOf(r, "Mﾌ2.pfm");
    ASSERT_TRUE(r.perTemplate.count("Mﾌ2.pfm"));
    EXPECT_GT(r.perTemplate.at("Mﾌ2.pfm").checked, 0);
    for (const auto& [tpl, texts] : r.unchecked)
        for (const auto& [text, n] : texts)
            EXPECT_EQ(text.find("v = w"), std::string::npos) << tpl << ": " << text;
    for (const char* report : {"K3.pdt", "K5.pdt"}) {
        const auto blocks = sampleBlocksOf(dir.path(), report);
        int seen = 0;
        for (const auto& b : blocks) {
            if (b.tpl != "Mﾌ2.pfm") continue;
            ASSERT_EQ(b.rows.size(), 3u) << textOf(b);
            const auto h = words(b.rows[0]), w = words(b.rows[1]), v = words(b.rows[2]);
            // "付け根の高さ h = 1.000 m", "w = 1.61 m …", "v = 1.11 m …"
            ASSERT_TRUE(h.size() >= 4 && w.size() >= 3 && v.size() >= 3) << textOf(b);
            EXPECT_EQ(h[1] + h[2] + h[3], "h=1.000") << textOf(b);
            EXPECT_EQ(w[0] + w[1] + w[2], "w=1.00") << textOf(b);
            EXPECT_EQ(v[0] + v[1] + v[2], "v=0.50") << textOf(b);
            ++seen;
        }
        EXPECT_GT(seen, 0) << report;
    }
}

// A footing's row of the ultimate bending table named by a long side name
// ("背面埋立側" + "上", 12 columns in a field of 8): the page draws it in the
// room of its row, condensed before the next field, and each value stands
// under its heading: γi・Md/Mud = 1.10 × 86.86 / 283.807 = 0.3367, printed
// 0.34 (0.43 is at fault).
CheckResult ultimateRow(const std::string& name, const std::string& ratio) {
    using ui::viewer::Element;
    using ui::viewer::ElementKind;
    const auto& set = shippedTemplates();
    const auto* head = set.find("G配筋終H.pfm");
    const auto* row = set.find("G配筋終.pfm");
    EXPECT_TRUE(head && row);
    Element header{ElementKind::Block, 0, "G配筋終H.pfm", false, false, "", {}, 1};
    const Element headerBlock{ElementKind::Block, 0, "G配筋終H.pfm", false, false, "",
                              {{"50", "1.10"}},   2};
    const Element values{ElementKind::Block,
                         0,
                         "G配筋終.pfm",
                         false,
                         true,
                         "",
                         {{"00", name},
                          {"02", "   86.86"},
                          {"03", "92.0"},
                          {"04", "3.32"},
                          {"05", "D16"},
                          {"06", "20.0"},
                          {"07", "9.93"},
                          {"08", " 283.807"},
                          {"09", ratio},
                          {"10", "  "}},
                         3};
    ReportChecker c("K4.pdt");
    c.tableStart({"G配筋終H.pfm", 1, layoutRows(*head, header)});
    c.block({"G配筋終H.pfm", 2, layoutRows(*head, headerBlock)});
    c.block({"G配筋終.pfm", 3, layoutRows(*row, values)});
    c.tableEnd();
    return c.finish();
}

TEST(BlockLayout, ALongNameStandsInTheRoomOfItsRowAndTheValuesUnderTheirHeadings) {
    for (const std::string name : {"港外側上", "背面埋立側上"}) {
        const CheckResult r = ultimateRow(name, "0.34");
        EXPECT_EQ(faultCount(r, "G配筋終.pfm"), 0) << name << "\n" << faultsOf(r, "G配筋終.pfm");
        ASSERT_TRUE(r.perTemplate.count("G配筋終.pfm")) << name;
        EXPECT_EQ(r.perTemplate.at("G配筋終.pfm").checked, 1) << name;
        const CheckResult wrong = ultimateRow(name, "0.43");
        EXPECT_EQ(faultCount(wrong, "G配筋終.pfm"), 1) << name;
    }
}

}  // namespace
}  // namespace zuv::formulas::test
