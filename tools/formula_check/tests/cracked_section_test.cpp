// The crack-width and compression tables of the limit-state member design
// print, on each row, the moment Md, the depth d and the bars' area As of a
// strip a metre wide, and in their head the modular ratio n; the bar stress
// σse, the lever-arm ratio j and the concrete stress σ'c follow from them by
// the cracked section of a singly reinforced rectangle. The checker reads
// them so: a row worked here by hand holds, and a wrong n in the head or a
// wrong stress on the row is at fault.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report_blocks.h"

namespace zuv::formulas::test {
namespace {

// The cracked section of a strip b = 1000 mm, worked independently of the
// checker: Md in kN・m, d in cm, As in cm², stresses in N/mm².
struct Section {
    double k, j, sigmaSe, sigmaC;
};
Section worked(double md, double dCm, double asCm2, double n) {
    const double b = 1000.0, d = dCm * 10.0, as = asCm2 * 100.0, m = md * 1e6;
    const double np = n * as / (b * d);
    const double k = std::sqrt(2.0 * np + np * np) - np;
    const double j = 1.0 - k / 3.0;
    return {k, j, m / (as * j * d), 2.0 * m / (k * j * b * d * d)};
}

std::string printedTo(double v, int decimals) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

// One row of a table under its head, read as the report lays them out.
CheckResult table(const std::string& head, const std::string& rows, const std::string& n,
                  const std::vector<ui::viewer::Field>& values) {
    const auto& set = shippedTemplates();
    const auto* h = set.find(head);
    const auto* r = set.find(rows);
    EXPECT_TRUE(h && r) << head << " " << rows;
    const Element header{ElementKind::Block, 0, head, false, false, "", {}, 1};
    // (γi = 1.00 and f'ck = 30.0 N/mm² in the compression table's head)
    const Element headBlock{ElementKind::Block,
                            0,
                            head,
                            false,
                            false,
                            "",
                            {{"50", "1.00"}, {"60", n}, {"61", "30.0"}},
                            2};
    const Element row{ElementKind::Block, 0, rows, false, false, "", values, 3};
    ReportChecker c("K4.pdt");
    c.tableStart({head, 1, layoutRows(*h, header)});
    c.block({head, 2, layoutRows(*h, headBlock)});
    c.block({rows, 3, layoutRows(*r, row)});
    c.tableEnd();
    return c.finish();
}

// A crack-width row: Md, d, As as printed and σse as given.
CheckResult crackRow(const std::string& n, const std::string& md, const std::string& d,
                     const std::string& as, const std::string& sigmaSe) {
    return table("G配筋使H.pfm", "G配筋使.pfm", n,
                 {{"00", "Ⅰ 9"},
                  {"02", md},
                  {"03", d},
                  {"05", "D13"},
                  {"06", "20.0"},
                  {"07", as},
                  {"08", sigmaSe},
                  {"09", "0.0076"},
                  {"10", ""}});
}

// A compression row: j and σ'c as given.
CheckResult compressionRow(const std::string& n, const std::string& md, const std::string& d,
                           const std::string& as, const std::string& j, const std::string& sigmaC) {
    return table("G配筋表GcH.pfm", "G配筋表Gc.pfm", n,
                 {{"00", "下"},
                  {"02", md},
                  {"03", d},
                  {"05", "D16,D16"},
                  {"06", "10.0"},
                  {"07", as},
                  {"08", j},
                  {"09", sigmaC},
                  {"10", sigmaC},
                  {"11", "≦"},
                  {"12", "12.00"}});
}

int statements(const CheckResult& r, const std::string& tpl) {
    const auto it = r.perTemplate.find(tpl);
    return it == r.perTemplate.end() ? 0 : it->second.checked;
}

struct Row {
    double md, d, as;
    const char* mdText;
    const char* dText;
    const char* asText;
};

// A side wall's row (Md 13.10 kN・m, d 39.0 cm, D13 at 10 cm) and the
// footing's (148.50 kN・m at 89.0 cm, D16 at 10 cm), the section a metre wide,
// n = 7.1.
const Row kSections[] = {{13.10, 39.0, 12.67, "13.10", "39.0", "12.67"},
                         {148.50, 89.0, 19.86, "148.50", "89.0", "19.86"}};

TEST(CrackedSection, TheBarStressFollowsFromTheRowAndTheHeadsModularRatio) {
    for (const Row& x : kSections) {
        const std::string sigma = printedTo(worked(x.md, x.d, x.as, 7.1).sigmaSe, 3);
        const CheckResult r = crackRow("7.1", x.mdText, x.dText, x.asText, sigma);
        EXPECT_EQ(statements(r, "G配筋使.pfm"), 1) << x.mdText << "\n" << findingsText(r);
        EXPECT_TRUE(r.faults.empty() && r.loose.empty()) << findingsText(r);
        // n lowered by 1.0 in the head: σse worked with 7.1 is not the
        // stress of n = 6.1.
        const CheckResult lowered = crackRow("6.1", x.mdText, x.dText, x.asText, sigma);
        ASSERT_EQ(lowered.faults.size(), 1u) << x.mdText << "\n" << findingsText(lowered);
        EXPECT_EQ(lowered.faults[0].what.rfind("σse = Md/(As・j・d)", 0), 0u);
        // σse 1 % off.
        const std::string off = printedTo(worked(x.md, x.d, x.as, 7.1).sigmaSe * 1.01, 3);
        EXPECT_EQ(crackRow("7.1", x.mdText, x.dText, x.asText, off).faults.size(), 1u) << off;
    }
    // As the program prints the side wall's row.
    EXPECT_EQ(printedTo(worked(13.10, 39.0, 12.67, 7.1).sigmaSe, 3), "28.334");
}

TEST(CrackedSection, TheLeverArmAndTheConcreteStressFollowTooInTheCompressionTable) {
    for (const Row& x : kSections) {
        const Section s = worked(x.md, x.d, x.as, 7.1);
        const CheckResult r = compressionRow("7.1", x.mdText, x.dText, x.asText, printedTo(s.j, 3),
                                             printedTo(s.sigmaC, 2));
        // j and σ'c; γi・σ'c, 0.4f'ck and their comparison, of the page's own
        // headings
        EXPECT_EQ(statements(r, "G配筋表Gc.pfm"), 5) << x.mdText << "\n" << findingsText(r);
        EXPECT_TRUE(r.faults.empty() && r.loose.empty()) << findingsText(r);
        const CheckResult lowered = compressionRow("6.1", x.mdText, x.dText, x.asText,
                                                   printedTo(s.j, 3), printedTo(s.sigmaC, 2));
        EXPECT_GE(lowered.faults.size(), 1u) << x.mdText << "\n" << findingsText(lowered);
        const CheckResult wrongJ = compressionRow("7.1", x.mdText, x.dText, x.asText,
                                                  printedTo(s.j - 0.01, 3), printedTo(s.sigmaC, 2));
        ASSERT_EQ(wrongJ.faults.size(), 1u) << findingsText(wrongJ);
        EXPECT_EQ(wrongJ.faults[0].what.rfind("j = 1 － k/3", 0), 0u);
    }
    // As the program prints the footing's row.
    const Section footing = worked(124.24, 89.0, 19.86, 7.1);
    EXPECT_EQ(printedTo(footing.j, 3) + " " + printedTo(footing.sigmaC, 2), "0.946 2.04");
}

}  // namespace
}  // namespace zuv::formulas::test
