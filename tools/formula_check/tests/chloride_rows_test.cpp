// The chloride rows of the limit-state member design, laid out by the
// shipped templates as a report prints them: each row's diffusion
// coefficient Dd = γc・Dk + (w/l)(w/Wlim)²・D0 is worked from the row's own
// w/l (the ratio printed under the heading "w/l") and from the crack width W
// and its limit Wlim of the same member and position in the crack-width
// table printed before it.
//
// The numbers, by hand, with γc 1.00, Dk 0.1, D0 200.0 cm²/年:
//   Ⅰ 9  W 0.0076, Wlim 0.0200 (printed on row 8 of the group), w/l 0.000626:
//        0.1 + 0.000626 × 0.38² × 200 = 0.1 + 0.018079 = 0.118079
//   8    W 0.0107, Wlim 0.0200, w/l 0.000883:
//        0.1 + 0.000883 × 0.535² × 200 = 0.1 + 0.050547 = 0.150547
//   Ⅱ 9  W 0.0300, Wlim 0.0350 (row 8 of the group), w/l 0.001783:
//        0.1 + 0.001783 × (0.0300/0.0350)² × 200 = 0.1 + 0.261992 = 0.361992
//   8    W 0.0250, Wlim 0.0350, w/l 0.001500:
//        0.1 + 0.0015 × (0.0250/0.0350)² × 200 = 0.1 + 0.153061 = 0.253061
// Dk is printed "0.1": within its rounding (0.05 to 0.15) a Dd off by less
// than that may still follow from the printed digits. Dd of Ⅱ 9 × 1.2 =
// 0.434390 lies beyond it (the numbers give at most about 0.415): a fault; Dd of
// Ⅰ 9 × 1.2 = 0.141695 holds only with Dk read as 0.124: loose. With W of
// Ⅱ 9 printed 0.0250 in the crack table, Dd there is 0.1 + 0.001783 ×
// (0.0250/0.0350)² × 200 = 0.281939, not the printed 0.361992 (the numbers
// give at most about 0.334): a fault. With the limit of group Ⅱ printed
// 0.0035×7.0=0.0245, both rows of the group are at fault (0.1 + 0.001783 ×
// (0.0300/0.0245)² × 200 = 0.634694; 0.1 + 0.0015 × (0.0250/0.0245)² × 200 =
// 0.412370).
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "report_blocks.h"

namespace zuv::formulas::test {
namespace {

using ui::viewer::Element;
using ui::viewer::ElementKind;
using ui::viewer::Field;

const std::string kCrackTpl = "G配筋使.pfm";
const std::string kChlorideTpl = "G配筋使2.pfm";
const std::string kMember = "法線直角方向側壁港外側－水平方向内側鉄筋";

struct CrackRow {
    std::string label, w, wlim;
};
struct ChlorideRow {
    std::string label, ratio, dd;
};

struct ChlorideCase {
    const char* name;
    std::string crackMember;  // the member the crack-width table is printed for
    std::vector<CrackRow> crack;
    std::vector<ChlorideRow> chloride;
    int holds;      // Dd statements that follow from the printed numbers
    int faults;     // Dd statements at fault (false)
    int loose;      // Dd statements that hold only within the digits' looseness
    int unchecked;  // Dd statements left unchecked for want of the crack table
};

void PrintTo(const ChlorideCase& c, std::ostream* os) { *os << c.name; }

const std::vector<CrackRow> kCrack = {{"Ⅰ 9", "0.0076", ""},
                                      {"8", "0.0107", "0.0040×5.0=0.0200"},
                                      {"Ⅱ 9", "0.0300", ""},
                                      {"8", "0.0250", "0.0035×10.0=0.0350"}};
const std::vector<ChlorideRow> kChloride = {{"Ⅰ 9", "0.000626", "0.118079"},
                                            {"8", "0.000883", "0.150547"},
                                            {"Ⅱ 9", "0.001783", "0.361992"},
                                            {"8", "0.001500", "0.253061"}};

template <typename T>
std::vector<T> with(std::vector<T> rows, std::size_t at, T row) {
    rows[at] = std::move(row);
    return rows;
}

BlockText laid(const std::string& tpl, int line, std::vector<Field> fields) {
    const auto* t = shippedTemplates().find(tpl);
    EXPECT_TRUE(t) << tpl;
    if (!t) return {tpl, line, {}};
    const Element e{ElementKind::Block, 0, tpl, false, false, "", std::move(fields), line};
    return {tpl, line, layoutRows(*t, e)};
}

// The report's pages as K4 prints them: the formula with its coefficients,
// the crack-width table of `c.crackMember`, the chloride table of kMember.
CheckResult check(const ChlorideCase& c) {
    ReportChecker r("K4.pdt");
    int line = 1;
    r.block(laid("RCF_HGK53.PFM", line++,
                 {{"01", "1.30"}, {"02", "1.00"}, {"03", "     0.1"}, {"04", "   200.0"}}));
    r.block(laid("1行.pfm", line++, {{"00", "使用時(ひび割れ)"}}));
    r.block(laid("1行.pfm", line++, {{"00", c.crackMember}}));
    r.tableStart(laid("G配筋使H.pfm", line, {}));
    r.block(laid("G配筋使H.pfm", line++, {{"60", "7.1"}}));
    for (const CrackRow& w : c.crack)
        r.block(laid(kCrackTpl, line++,
                     {{"00", w.label},
                      {"02", "6.80"},
                      {"03", "39.0"},
                      {"05", "D13"},
                      {"06", "20.0"},
                      {"07", "6.34"},
                      {"08", "28.858"},
                      {"09", w.w},
                      {"10", w.wlim}}));
    r.tableEnd();
    r.block(laid("1行.pfm", line++, {{"00", "使用時(塩化物イオン)"}}));
    r.block(laid("1行.pfm", line++, {{"00", kMember}}));
    r.block(laid("1行.pfm", line++, {}));
    r.tableStart(laid("G配筋使2H.pfm", line, {}));
    r.block(laid("G配筋使2H.pfm", line++, {{"50", "1.00"}, {"51", "1.30"}}));
    for (const ChlorideRow& d : c.chloride)
        r.block(laid(kChlorideTpl, line++,
                     {{"00", d.label},
                      {"02", d.ratio},
                      {"03", d.dd},
                      {"05", "  50.0"},
                      {"06", "50"},
                      {"07", "   4.50"}}));
    r.tableEnd();
    return r.finish();
}

bool ofDd(const std::string& what) { return what.rfind("Dd = ", 0) == 0; }

class ChlorideRows : public ::testing::TestWithParam<ChlorideCase> {};

TEST_P(ChlorideRows, TakeTheCrackWidthsOfTheirMemberAndPosition) {
    const ChlorideCase& c = GetParam();
    const CheckResult r = check(c);
    std::string found;
    for (const auto& f : r.faults) found += "FAULT " + f.tpl + ": " + f.what + "\n";
    for (const auto& f : r.loose) found += "LOOSE " + f.tpl + ": " + f.what + "\n";
    for (const auto& [tpl, m] : r.unchecked)
        for (const auto& [what, n] : m) found += "UNCHECKED " + tpl + ": " + what + "\n";
    // Nothing else of the pages is at fault: the crack table's own Wlim = k×c.
    for (const auto& f : r.faults) {
        EXPECT_EQ(f.tpl, kChlorideTpl) << found;
        EXPECT_TRUE(ofDd(f.what)) << found;
        EXPECT_EQ(f.verdict, Verdict::False) << found;
    }
    EXPECT_EQ(static_cast<int>(r.faults.size()), c.faults) << found;
    int loose = 0;
    for (const auto& f : r.loose) loose += f.tpl == kChlorideTpl && ofDd(f.what);
    EXPECT_EQ(loose, c.loose) << found;
    EXPECT_EQ(static_cast<int>(r.loose.size()), c.loose) << found;
    // Every Dd is read: checked (holding or at fault), loose, or unchecked
    // for want of the crack-width table of its member.
    int unchecked = 0, otherUnchecked = 0;
    if (const auto it = r.unchecked.find(kChlorideTpl); it != r.unchecked.end())
        for (const auto& [what, n] : it->second) {
            if (ofDd(what) && what.find("crack-width table of its member") != std::string::npos)
                unchecked += n;
            else if (ofDd(what))
                otherUnchecked += n;
        }
    EXPECT_EQ(unchecked, c.unchecked) << found;
    EXPECT_EQ(otherUnchecked, 0) << found;
    const auto t = r.perTemplate.find(kChlorideTpl);
    ASSERT_NE(t, r.perTemplate.end());
    EXPECT_EQ(t->second.checked, c.holds + c.faults) << found;
}

const ChlorideCase kCases[] = {
    {"AsPrinted", kMember, kCrack, kChloride, 4, 0, 0, 0},
    {"DdOfALargeTermTimesTwelveTenths", kMember, kCrack,
     with(kChloride, 2, ChlorideRow{"Ⅱ 9", "0.001783", "0.434390"}), 3, 1, 0, 0},
    {"DdOfASmallTermTimesTwelveTenthsWithinDksDigits", kMember, kCrack,
     with(kChloride, 0, ChlorideRow{"Ⅰ 9", "0.000626", "0.141695"}), 3, 0, 1, 0},
    {"ACrackWidthOtherThanTheOneDdIsWorkedFrom", kMember,
     with(kCrack, 2, CrackRow{"Ⅱ 9", "0.0250", ""}), kChloride, 3, 1, 0, 0},
    {"TheLimitOfAColumnGroupOtherThanTheOneDdIsWorkedFrom", kMember,
     with(kCrack, 3, CrackRow{"8", "0.0250", "0.0035×7.0=0.0245"}), kChloride, 2, 2, 0, 0},
    {"WithoutTheCrackTableOfItsMember", "法線直角方向側壁港内側－水平方向内側鉄筋", kCrack,
     kChloride, 0, 0, 0, 4},
};

INSTANTIATE_TEST_SUITE_P(Checker, ChlorideRows, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::formulas::test
