// The comparison of a span's design load with its real load (the slab's
// rooms and footings): the real load is the part of the printed load line of
// its direction, the method's and the least loads are trapezoids over the
// span from their printed ends, the design load takes the ends of the row it
// names, and the method's share of the real load is printed where it falls
// short. A block laid out by the shipped template, its numbers worked here by
// hand, holds; each number planted wrong is at fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "report_blocks.h"

namespace zuv::formulas::test {
namespace {

std::string fixed(double v, int width = 9) {
    char b[32];
    std::snprintf(b, sizeof b, "%*.2f", width, v);
    return b;
}

// A span of 4.151 m whose real load rises from 10.00 kN/m² to 60.00 at
// 2.000 m, steps there to 40.00 and rises to 47.98 at its right end, upward.
constexpr double kL = 4.151;
struct Loads {
    double load, left, right;
};
// A trapezoid a … b over a length h whose left end stands at x from the
// span's left end.
Loads trapezoid(double a, double b, double h, double x) {
    const double load = (a + b) * h / 2;
    const double ownLeft = h * h * (a + 2 * b) / 6;  // about its own left end
    return {load, load * x + ownLeft, load * (kL - x) - ownLeft};
}
Loads sum(Loads p, Loads q) { return {p.load + q.load, p.left + q.left, p.right + q.right}; }
const Loads kReal = sum(trapezoid(10.00, 60.00, 2.000, 0), trapezoid(40.00, 47.98, 2.151, 2.000));
// The method's triangle 0.00 … 47.98 (47.98 × 4.151/2 = 99.58; about the
// right end 99.58 × 4.151/3 = 137.79) and the least trapezoid 20.00 … 60.00.
const Loads kMethod = trapezoid(0.00, 47.98, kL, 0);
const Loads kLeast = trapezoid(20.00, 60.00, kL, 0);

struct Planted {
    std::string code, value;
};

CheckResult comparison(const std::vector<Planted>& planted = {}) {
    // The method's share of the real moment about the left end, where it
    // falls shortest.
    char share[160];
    std::snprintf(share, sizeof share,
                  "計算法の値の左端まわりのモーメント %.2f は実荷重の %.2f の %.1f％", kMethod.left,
                  kReal.left, 100 * kMethod.left / kReal.left);
    std::vector<Field> fields = {{"00", "設計荷重と実荷重の比較（Ｂ室）"},
                                 {"01", "0.000m 10.00  2.000m 60.00→40.00  4.151m 47.98"},
                                 {"05", "左端まわり"},
                                 {"06", "右端まわり"},
                                 {"10", "上向き"},
                                 {"11", fixed(kReal.load, 10)},
                                 {"12", fixed(kReal.left, 10)},
                                 {"13", fixed(kReal.right, 10)},
                                 {"14", fixed(0.00)},
                                 {"15", fixed(47.98)},
                                 {"16", fixed(kMethod.load, 10)},
                                 {"17", fixed(kMethod.left, 10)},
                                 {"18", fixed(kMethod.right, 10)},
                                 {"19", fixed(20.00)},
                                 {"20", fixed(60.00)},
                                 {"21", fixed(kLeast.load, 10)},
                                 {"22", fixed(kLeast.left, 10)},
                                 {"23", fixed(kLeast.right, 10)},
                                 {"24", fixed(20.00)},
                                 {"25", fixed(60.00)},
                                 {"26", "最小の換算荷重"},
                                 {"27", share}};
    for (const Planted& p : planted)
        for (Field& f : fields)
            if (f.code == p.code) f.value = p.value;
    const auto* t = shippedTemplates().find("完底比.pfm");
    EXPECT_TRUE(t);
    const Element e{ElementKind::Block, 0, "完底比.pfm", false, false, "", fields, 1};
    ReportChecker c("K2.pdt");
    c.block({"完底比.pfm", 1, layoutRows(*t, e)});
    return c.finish();
}

TEST(LoadComparison, TheRealLoadTheTrapezoidsTheDesignLoadAndTheShareHold) {
    // The triangle, as the program prints it.
    EXPECT_EQ(fixed(kMethod.load, 0) + " " + fixed(kMethod.right, 0), "99.58 137.79");
    const CheckResult r = comparison();
    EXPECT_TRUE(r.faults.empty() && r.loose.empty() && r.unchecked.empty()) << findingsText(r);
    // the real load and its two moments, those of the two trapezoids, the
    // design load's two ends, and the share: its two moments and the ratio
    ASSERT_TRUE(r.perTemplate.count("完底比.pfm"));
    EXPECT_EQ(r.perTemplate.at("完底比.pfm").checked, 3 + 3 + 3 + 2 + 3) << findingsText(r);
    EXPECT_EQ(r.perTemplate.at("完底比.pfm").readNothing, 0);
}

TEST(LoadComparison, EachNumberPlantedWrongIsAtFault) {
    char share[160];
    std::snprintf(share, sizeof share,
                  "計算法の値の左端まわりのモーメント %.2f は実荷重の %.2f の %.1f％", kMethod.left,
                  kReal.left, 100 * kMethod.left / kReal.left + 1.0);
    const std::vector<std::pair<const char*, Planted>> cases = {
        {"the real load × 1.01", {"11", fixed(kReal.load * 1.01, 10)}},
        {"the real moment about the right end × 1.01", {"13", fixed(kReal.right * 1.01, 10)}},
        {"the method's load × 1.01", {"16", fixed(kMethod.load * 1.01, 10)}},
        {"the least moment about the left end × 1.01", {"22", fixed(kLeast.left * 1.01, 10)}},
        {"the design load's left end of the method's row", {"24", fixed(0.00)}},
        {"the share 1 % more", {"27", share}},
    };
    for (const auto& [what, planted] : cases) {
        const CheckResult r = comparison({planted});
        EXPECT_EQ(r.faults.size(), 1u) << what << "\n" << findingsText(r);
    }
}

TEST(LoadComparison, TheDesignLoadIsReadByTheRuleOfTheRowItNamesAndNoOther) {
    // 両端で大きい方: each end the larger of the method's (0.00, 47.98) and
    // the least (20.00, 60.00): 20.00 and 60.00, as printed.
    CheckResult r = comparison({{"26", "両端で大きい方"}});
    EXPECT_TRUE(r.faults.empty() && r.unchecked.empty()) << findingsText(r);
    EXPECT_EQ(r.perTemplate.at("完底比.pfm").checked, 3 + 3 + 3 + 2 + 3) << findingsText(r);
    r = comparison({{"26", "両端で大きい方"}, {"25", fixed(47.98)}});
    EXPECT_EQ(r.faults.size(), 1u) << "the right end the method's 47.98\n" << findingsText(r);
    // A row named by a rule the checker does not know gives the design load
    // nothing to be worked from: its two ends are unchecked, never holding.
    r = comparison({{"26", "入力値"}});
    EXPECT_TRUE(r.faults.empty()) << findingsText(r);
    EXPECT_EQ(r.perTemplate.at("完底比.pfm").checked, 3 + 3 + 3 + 3) << findingsText(r);
    ASSERT_TRUE(r.unchecked.count("完底比.pfm")) << findingsText(r);
    EXPECT_EQ(r.unchecked.at("完底比.pfm").size(), 2u) << findingsText(r);
}

}  // namespace
}  // namespace zuv::formulas::test
