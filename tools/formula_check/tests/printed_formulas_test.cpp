// The reading of printed derivations: each row below is written as a report
// prints it, its numbers worked out by hand (in the comment beside it), and
// the checker must find the faults a checking engineer finds with a
// calculator and pass what holds.
#include "printed_formulas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "report_blocks.h"

namespace zuv::formulas {
namespace {

using test::findingsText;

struct RowCase {
    const char* name;
    std::vector<std::string> rows;
    int checked;      // statements evaluated
    Verdict verdict;  // of the faults found (Holds: none)
    int faults;
    int unchecked = 0;  // statements the printed numbers cannot decide
    int loose = 0;      // statements that hold only within their digits' looseness
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class PrintedRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(PrintedRows, AreReadAsTheCheckerReadsThem) {
    const RowCase& c = GetParam();
    const CheckResult r = checkRows(c.rows);
    const std::string found = findingsText(r);
    EXPECT_EQ(r.perTemplate.count("test") ? r.perTemplate.at("test").checked : 0, c.checked)
        << found;
    EXPECT_EQ(r.uncheckedCount(), c.unchecked) << found;
    EXPECT_EQ(static_cast<int>(r.loose.size()), c.loose) << found;
    for (const auto& f : r.loose) EXPECT_EQ(f.verdict, Verdict::Loose);
    ASSERT_EQ(static_cast<int>(r.faults.size()), c.faults) << found;
    for (const auto& f : r.faults) EXPECT_EQ(f.verdict, c.verdict) << found;
}

// Spans Lf 3.985 m and Ls 4.450 m: Lf/(Lf+Ls) = 3.985/8.435 = 0.4724,
// Ls/(Lf+Ls) = 0.5276. A wall under 18.6 m of water: (1.600 − (−17.000)) ×
// 10.10 = 187.86 kN/m2, which the unbracketed text reads as 1.600 + 17.000 ×
// 10.10 = 173.30. Concrete fatigue, σr 2.668, σp 0, f'cd 23.1:
// log N = 10 (1 − 2.668 / (0.85 × 23.1)) = 8.6412, N = 4.377×10^8; the
// formula 10^{17(1 − σp/f'cd)/(1 − σr/f'cd)} gives 1.66×10^19 instead.
// M 1234 kN・m, X 295.29 cm, I 12345678 cm4: M・X/I = 1234×10^3 × 2.9529 /
// 0.12345678 = 29.515×10^6 N/m2 = 29.5 N/mm2.
const RowCase kRows[] = {
    {"DistributionFactorsAsPrinted",
     {"支間  Lf = [3.985] m   Ls = [4.450] m",
      "分配係数  e1 = Lf/(Lf+Ls) = [0.472]   e2 = Ls/(Lf+Ls) = [0.528]"},
     2,
     Verdict::Holds,
     0},
    {"DistributionFactorsSwapped",
     {"支間  Lf = [3.985] m   Ls = [4.450] m",
      "分配係数  e1 = Ls/(Lf+Ls) = [0.472]   e2 = Lf/(Lf+Ls) = [0.528]"},
     2,
     Verdict::False,
     2},
    {"VariationStatedBeforeItsValue",
     {"ΔS = S' － S   S = [8.08]  S' = [26.26] kN/m2", "ΔS = [18.18] kN/m2"},
     1,
     Verdict::Holds,
     0},
    {"VariationWithItsSignTurned",
     {"ΔS = S － S'   S = [8.08]  S' = [26.26] kN/m2", "ΔS = [18.18] kN/m2"},
     1,
     Verdict::False,
     1},
    {"BracketsOfADepth",
     {"静水圧 F  (H.W.L [1.600] m － 底面 [-17.000] m) × γw [10.10] = [187.86] kN/m2"},
     1,
     Verdict::Holds,
     0},
    {"BracketsLeftOut",
     {"静水圧 F  H.W.L [1.600] m － 底面 [-17.000] m × γw [10.10] = [187.86] kN/m2"},
     1,
     Verdict::False,
     1},
    {"WithinTheRoundingOfThePrintedNumbers",
     // 0.333 × 3 = 0.999 prints as 1.00 within the rounding of 0.333
     {"w = [0.333] × 3 = [1.00]"},
     1,
     Verdict::Holds,
     0},
    {"BeyondTheRounding", {"w = [0.333] × 3 = [1.01]"}, 1, Verdict::False, 1},
    {"TableRowsOfAFormulaStatedAbove",
     {"f'cd = [23.1] N/mm2", "N = 10^{10(1 － σr/(0.85(f'cd － |σp|)))}",
      "σr (N/mm^{2})  [2.668]   [0.000]", "σp (N/mm^{2})  [0.000]   [0.000]",
      "疲労寿命 N     [4.377×10^{8}]  [1.000×10^{10}]"},
     2,
     Verdict::Holds,
     0},
    {"TableRowsOfAWrongFormula",
     {"f'cd = [23.1] N/mm2", "N = 10^{17(1 － σp/f'cd)/(1 － σr/f'cd)}", "σr (N/mm^{2})  [2.668]",
      "σp (N/mm^{2})  [0.000]", "疲労寿命 N     [4.377×10^{8}]"},
     1,
     Verdict::False,
     1},
    {"TermsWithoutSigns",
     {"台形分布荷重の下端  D [41.906] ×[1.0]   S [0.000] ×[1.0]"},
     2,
     Verdict::Unfinished,
     2},
    {"TermsWithTheirSigns",
     // 41.906 + 0.000 − 60.141 − 11.891 = −30.126
     {"下端 = D [41.906] × [1.0] + S [0.000] × [1.0] － Da [60.141] × [1.0] － Sr [11.891] × [1.0] "
      "= [-30.126]"},
     1,
     Verdict::Holds,
     0},
    {"AnEmptyTerm",
     {"下端 = [28.74] × [1.0] + [8.08] × [1.0] + × = [36.82]"},
     1,
     Verdict::Unreadable,
     1},
    {"ASymbolThePageDoesNotPrint",
     {"側壁の抜け出し荷重 T = ws・L = [342.09] kN/m", "L = [3.923] m"},
     1,
     Verdict::Unbound,
     1},
    {"ASymbolNamedByItsNumberInTheSameFormula",
     // 87.20 × 3.923 = 342.09
     {"T = ws・L = [87.20] kN/m2 × [3.923] m = [342.09] kN/m"},
     2,
     Verdict::Holds,
     0},
    {"UnitsConvertedAsAChecker",
     {"M = [1234] kN・m   X = [295.29] cm   I = [12345678] cm^{4}",
      "σc = M・X / I = [29.5] N/mm^{2}"},
     1,
     Verdict::Holds,
     0},
    {"AValueInTwoUnits",
     // 9.55 kN/m2 = 0.00955 N/mm2, printed 0.01 within its rounding
     {"M = [100.00] kN・m   Zt = [10.47] m^{3}", "σt = M / Zt = [9.55] kN/m^{2} = [0.01] N/mm^{2}"},
     2,
     Verdict::Holds,
     0},
    // The settlement check's stresses, rounded half up as the program
    // rounds (Int(y + 0.501): a fraction from 0.499 goes up): 261.64 /
    // 10.47 = 24.990 kN/m² = 0.02499 N/mm², which prints 0.03; and the
    // same of a tension printed negative. At 24.80 kN/m² (259.66 / 10.47)
    // the 0.03 is false: 0.0248 goes to 0.02 under either method.
    {"RoundedHalfUpFromFourNinetyNine",
     {"M = [261.64] kN・m   Zt = [10.47] m^{3}   Mt = [-261.64] kN・m",
      "σt = M / Zt = [24.99] kN/m^{2} = [0.03] N/mm^{2}",
      "σt = Mt / Zt = [-24.99] kN/m^{2} = [-0.03] N/mm^{2}"},
     4,
     Verdict::Holds,
     0},
    {"NotRoundedUpFromLess",
     {"M = [259.66] kN・m   Zt = [10.47] m^{3}",
      "σt = M / Zt = [24.80] kN/m^{2} = [0.03] N/mm^{2}"},
     2,
     Verdict::False,
     1},
    {"ComparisonsThatHold",
     {"判定  圧縮側 [0.56] ≦ 1.0   引張側 [0.95] ＜ 1.0"},
     2,
     Verdict::Holds,
     0},
    {"AComparisonThatDoesNot", {"引張側 [2.01] ≦ 1.0"}, 1, Verdict::Untrue, 1},
    {"ATableRowNamedByAFormula",
     // As/bd = 6.34 / (100 × 37.0) = 0.001714
     {"As = [6.34] cm2   b = 100 cm   d = [37.0] cm",
      "p = As/bd         [0.001714]     [0.001714]"},
     2,
     Verdict::Holds,
     0},
    {"ATableRowNamedByAFormulaOfAnUnprintedWidth",
     {"As = [6.34] cm2   d = [37.0] cm", "p = As/bd         [0.001714]     [0.001714]"},
     2,
     Verdict::Unbound,
     2},
    {"AProductWrittenWithTheLetterX",
     // 0.0035 × 7 = 0.0245
     {"下  [0.0035]x[7]=[0.0245]"},
     1,
     Verdict::Holds,
     0},
    {"AValueOfALine",
     // A(Ⅲ) − B(Ⅲ) = −29.38 − (−23.34) = −6.04
     {"ΔM = A(Ⅲ) － B(Ⅲ)", "A(Ⅲ) = [-29.38]   B(Ⅲ) = [-23.34]", "ΔM = [-6.04]"},
     1,
     Verdict::Holds,
     0},
    {"AValueOfALineWithItsSignTurned",
     {"ΔM = A(Ⅲ) － B(Ⅲ)", "A(Ⅲ) = [-29.38]   B(Ⅲ) = [-23.34]", "ΔM = [6.04]"},
     1,
     Verdict::False,
     1},
    {"ADefinitionWhoseInputsAreNamedAnew",
     // h1 = e1/2: 0.472/2 = 0.236 for the first corner; for the second,
     // e1 = 0.333 gives h1 = 0.1665 and -h1 × ΔM = 0.1665 × 6.04 = 1.01
     {"h1 = e1/2", "e1 = [0.472]   h1 = [0.2360]", "e1 = [0.333]", "ΔM = [-6.04]",
      "ΔA = －h1・ΔM = [1.01]"},
     2,
     Verdict::Holds,
     0},
    {"MinersSumIsAName",
     // the damage Σn/N is a sum of ratios, not Σn over a value N
     {"n = [5.5]", "N = [1.0]", "せん断補強鉄筋の累積損傷度 Σn/N = [0.00] ≦ 1.0  OK"},
     1,  // the comparison 0.00 ≦ 1.0
     Verdict::Holds,
     0},
    {"AStrengthIsNoProductOfLetters",
     // fuk 490 is not printed: fud = fuk/γs stays unchecked, not f × u × k
     // = 12.3 × 2.0 × 0.12 = 2.95 over 1.05
     {"fud = fuk/γs", "f = [12.3]   u = [2.0]   k = [0.12]", "γs = [1.05]", "fud = [467]"},
     0,
     Verdict::Holds,
     0,
     1},
    // A printed 0.00 under a divisor may be any value up to 0.005 either
    // way, so a / b may be any value; its logarithm, its non-integer power
    // and its root likewise: the statements are not checked, and never
    // counted as holding. With b = 2.00: 5.00 / 2.00 = 2.50, log 2.00 =
    // 0.301, 2.00^0.5 = 1.414, √(2.00 − 1) = 1.00: the printed 123.45, 7.00
    // and 3.00 are false, the 1.00 holds.
    {"AZeroUnderADivisorIsNotChecked",
     {"a = [5.00]   b = [0.00]", "x = a/b = [123.45]", "y = log(b) = [7.00]",
      "z = b^{0.5} = [3.00]", "r = √(b － 1) = [1.00]"},
     0,
     Verdict::Holds,
     0,
     4},
    {"TheSameWithAValueThatBoundsThem",
     {"a = [5.00]   b = [2.00]", "x = a/b = [123.45]", "y = log(b) = [7.00]",
      "z = b^{0.5} = [3.00]", "r = √(b － 1) = [1.00]"},
     4,
     Verdict::False,
     3},
    // The S and S' blocks name the pressures at the slab, and the ΔS block
    // puts them in: S' − S = 26.26 − 8.08 = 18.18. Each number put in is the
    // value the page names its symbol by (2 statements), and the formula
    // holds with them (2 more: S' − S and the numbers).
    {"NumbersPutInAreTheSymbolsValues",
     {"底版位置 S = [8.08] kN/m2", "底版位置 S' = [26.26] kN/m2",
      "ΔS = S' － S = [26.26] － [8.08] = [18.18] kN/m2"},
     4,
     Verdict::Holds,
     0},
    // The formula written S − S' over the same numbers: the numbers still
    // give 18.18, but S is put in as 26.26 where the page names S 8.08, and
    // S' as 8.08 where it names S' 26.26; S − S' = 8.08 − 26.26 = −18.18.
    {"NumbersPutInForSwappedSymbols",
     {"底版位置 S = [8.08] kN/m2", "底版位置 S' = [26.26] kN/m2",
      "ΔS = S － S' = [26.26] － [8.08] = [18.18] kN/m2"},
     4,
     Verdict::False,
     3},
    // A value under another label: b is put in as 3.00, the value of c;
    // a × b = 2.00 × 4.00 = 8.00, not the printed 6.00.
    {"ANumberPutInThatIsAnothersValue",
     {"a = [2.00]   b = [4.00]   c = [3.00]", "d = a × b = [2.00] × [3.00] = [6.00]"},
     4,
     Verdict::False,
     2},
    // A dropped constant: M = w・L²/8 = 10.00 × 4.00² = 160.00; the numbers
    // give 160.00, the formula 20.00.
    {"ADroppedConstant",
     {"w = [10.00] kN/m   L = [4.00] m", "M = w・L^{2}/8 = [10.00] × [4.00]^{2} = [160.00] kN・m"},
     2,
     Verdict::False,
     1},
    // A footing's load p' = p (its shear reduction) stated before the
    // fatigue table of a section whose p' = As'/bd is the ratio of the
    // compression bars: As/bd = 6.34 / (100 × 58.7) = 0.001080, As'/bd =
    // 41.00 / 5870 = 0.006985, each of the three states (6 statements). The
    // footing's formulas stay unchecked; p' is not the p of the row above.
    {"AFormulaStatedAnewBesideItsRow",
     {"p' = p・a / (3・d)   (a / (3・d) が 1 を超えるときは p' = p)",
      "As = [6.34] cm2   As' = [41.00] cm2   b = 100 cm   d = [58.7] cm",
      "p = As/bd         [0.001080]   [0.001080]   [0.001080]",
      "p' = As'/bd       [0.006985]   [0.006985]   [0.006985]"},
     6,
     Verdict::Holds,
     0,
     2},
    // The footing's fatigue capacity left out ("---": no capacity where Vpd
    // ≧ Vcd): the ratio, the numbers and the comparison with 1.0 are not
    // checked, and no arithmetic is left unfinished. With the capacity
    // given: 1.00 × 388.330 / (1500.00 / 1.00) = 0.2589, printed 0.26 <
    // 1.0.
    {"AValueLeftOut",
     {"γi・Vrd/(Vrcd/γb) = [1.00] × [388.330] /( [---] / [1.00] ) = [---]   ＞ 1.0 OUT"},
     0,
     Verdict::Holds,
     0,
     3},
    {"TheValueGiven",
     {"γi・Vrd/(Vrcd/γb) = [1.00] × [388.330] /( [1500.00] / [1.00] ) = [0.26]   ＜ 1.0 OK"},
     3,
     Verdict::Holds,
     0},
    // The trough's drop d = HD × 1/2 (the 2 a count the page prints, exact):
    // 5.400 / 2 = 2.700; a printed 3.500 is 30 % off, which the 2 read as
    // anything from 1.5 to 2.5 would let stand.
    {"ADivisorThePagePrintsIsExact",
     {"d = HD × 1/[2] = [2.700]   HD = [5.400] m"},
     1,
     Verdict::Holds,
     0},
    {"ADivisorThePagePrintsOffByThirtyPercent",
     {"HD = [5.400] m   d = HD × 1/[2] = [3.500] m"},
     1,
     Verdict::False,
     1},
    // A sum of the text's own numbers: 1 + 1 = 2, not 3.
    {"ASumOfTheTextsNumbers", {"n = 1 + 1 = [3]"}, 1, Verdict::False, 1},
    // The load factors printed "1.0": 1.0 × 459.89 + 1.0 × 553.23 = 1013.12
    // (the formula with the numbers put in, and the numbers: 2 statements).
    // A printed 1060.00 (+4.6 %) follows only from factors taken as 1.046,
    // further from 1.0 than the printed digits' own rounding justifies: the
    // two statements do not hold (loose), and the true total holds.
    {"LoadFactorsAsPrinted",
     {"T = γD・AD + γS・A+ = [1.0]×[459.89] + [1.0]×[553.23] = [1013.12] kN/m"},
     2,
     Verdict::Holds,
     0},
    {"AValueThatHoldsOnlyWithinTheLoosenessOfItsFactors",
     {"T = γD・AD + γS・A+ = [1.0]×[459.89] + [1.0]×[553.23] = [1060.00] kN/m"},
     0,
     Verdict::Holds,
     0,
     0,
     2},
    // The same sum of two printed counts: 1 + 1 = 3 holds only with each 1
    // taken as 1.5.
    {"ASumOfPrintedCounts", {"n = [1] + [1] = [3]"}, 0, Verdict::Holds, 0, 0, 1},
    {"AConstantTheTextStates",
     // n・As with n = 15 stated in the text: 15 × 50.00 = 750.00
     {"ヤング係数比 n = 15", "As = [50.00] cm2", "n・As = [750.00]"},
     1,
     Verdict::Holds,
     0},
};

INSTANTIATE_TEST_SUITE_P(Checker, PrintedRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs `f` on a thread of its own. A reading that has not ended within
// `limit` fails the test and ends the test program at once: a row the
// checker reads without end must fail the suite, not block it.
template <class F>
void endsWithin(std::chrono::seconds limit, const std::string& what, F f) {
    std::packaged_task<void()> task(f);
    auto done = task.get_future();
    std::thread reader(std::move(task));
    if (done.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << what << ": not read to its end within " << limit.count() << " s";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    reader.join();
    done.get();
}

// The job title heads the input list ("業務名  ケーソンNo.3"), as the engineer
// wrote it: a full-width character, a half-width katakana or a letter before
// a point and digits, commas, brackets. The title is read to its end and is
// no arithmetic: nothing is checked and nothing is at fault.
TEST(JobTitles, AreReadToTheirEndAsWords) {
    for (const char* title : {"ケーソンNo.3", "函No.12", "函.1", "函.", "ｹｰｿﾝNo.3", "ｹｰｿﾝ.3",
                              "防波堤ケーソン 1,2,3号函", "No.5函(L=20.0m) 1.5工区",
                              "岸壁改良工事（その２）.3函、4函", "函No.3.1-2"}) {
        CheckResult r;
        endsWithin(std::chrono::seconds(10), title, [&] {
            r = checkRows({std::string("  業務名                   [") + title + "]"}, "Chk1.pfm");
        });
        EXPECT_TRUE(r.faults.empty()) << title << "\n" << findingsText(r);
    }
}

// A table with headings over its columns: "S=A・y" is evaluated with each
// row's A and y, "Σn・As" adds each row's n・As to the value above it.
std::string value(const std::string& v) { return kValueOpen + v + kValueClose; }

TEST(PrintedTable, HeadingFormulasAreEvaluatedRowByRow) {
    ReportChecker c("FT.pdt");
    c.block({"text", 1, {"ヤング係数比 n = 15"}});
    c.tableStart({"F-1A.pfm",
                  2,
                  {"部材       A       y       S=A・y", "           (m^{2})   (m)     (m^{3})"}});
    // slab 20.00 × 0.80 = 16.00 m2 at 0.40 m: 6.40 m3; footing 1.40 m2 at
    // 0.35 m: 0.49 m3 (0.481 to 0.499 within the rounding), printed 0.52
    c.block({"F-1A.pfm",
             3,
             {"底版       " + value("16.00") + "   " + value("0.40") + "    " + value("6.40")}});
    c.block({"F-1B.pfm",
             4,
             {"フーチング " + value("1.40") + "    " + value("0.35") + "    " + value("0.52")}});
    c.tableEnd();
    c.tableStart({"FH1-H.pfm",
                  5,
                  {"段    As        n・As     Σn・As    Σ(10+n・As)",
                   "                        (上から)  (下から)"}});
    // 15 × 50.00 = 750.00; 750.00 + 15 × 20.00 = 1050.00 down the table,
    // and up it: 10 + 300.00 = 310.00 in the last row, 310.00 + 10 +
    // 750.00 = 1070.00 in the first
    c.block({"FH1-B.pfm",
             6,
             {"1     " + value("50.00") + "     " + value("750.00") + "    " + value("750.00") +
              "   " + value("1070.00")}});
    c.block({"FH1-B.pfm",
             7,
             {"2     " + value("20.00") + "     " + value("300.00") + "    " + value("1050.00") +
              "  " + value("310.00")}});
    c.tableEnd();
    const CheckResult r = c.finish();
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].verdict, Verdict::False);
    EXPECT_EQ(r.faults[0].tpl, "F-1B.pfm");
    EXPECT_EQ(r.perTemplate.at("F-1A.pfm").checked, 1);
    EXPECT_EQ(r.perTemplate.at("FH1-B.pfm").checked, 6);
}

// A footing's shear section, its formula stated over each group of a
// member: the group prints ps before the block that names its own p2.
// v 0.90 m and w 1.50 m in every group; the member before has p2 246.81
// (21.10 − (21.10 − 246.81) × 0.6 = 156.53 with it). Group 1 (p2 29.38):
// 21.10 − (21.10 − 29.38) × 0.90 / 1.50 = 26.07. Group 2 (p2 0.00): 21.10 − 21.10 × 0.6 =
// 8.44, where group 1's p2 would give 26.07. A group whose own p2 does not
// give its ps (p2 10.00: 21.10 − 11.10 × 0.6 = 14.44, printed 8.44) is at
// fault.
struct ShearGroup {
    const char* ps;
    const char* p2;
};

CheckResult footingShearGroups(const std::vector<ShearGroup>& groups) {
    ReportChecker c("K3.pdt");
    int line = 1;
    // the member before, its root at 246.81 kN/m2
    c.block({"Mﾌ2.pfm",
             line++,
             {"w = " + value("1.50") + " m   p2 = " + value("246.81") + " kN/m2",
              "v = " + value("0.90") + " m"}});
    for (const ShearGroup& g : groups) {
        c.block({"Mﾌ5.pfm", line++, {"  ps = p1 － (p1 － p2)・v / w"}});
        c.block({"Mﾌ4.pfm",
                 line++,
                 {"先端    p1 = " + value("21.10") + " kN/m2",
                  "照査断面 ps = " + value(g.ps) + " kN/m2"}});
        c.block({"1行.pfm", line++, {"モーメント、せん断力"}});
        c.block({"Mﾌ2.pfm",
                 line++,
                 {"w = " + value("1.50") + " m   p1 = " + value("21.10") +
                      " kN/m2   p2 = " + value(g.p2) + " kN/m2",
                  "v = " + value("0.90") + " m"}});
    }
    return c.finish();
}

TEST(PrintedGroups, AFormulaStatedOverGroupsTakesEachGroupsOwnValues) {
    const CheckResult holds = footingShearGroups({{"26.07", "29.38"}, {"8.44", "0.00"}});
    const std::string found = findingsText(holds);
    EXPECT_TRUE(holds.faults.empty()) << found;
    EXPECT_EQ(holds.perTemplate.at("Mﾌ4.pfm").checked, 2);

    const CheckResult wrong = footingShearGroups({{"26.07", "29.38"}, {"8.44", "10.00"}});
    ASSERT_EQ(wrong.faults.size(), 1u);
    EXPECT_EQ(wrong.faults[0].verdict, Verdict::False);
    EXPECT_EQ(wrong.faults[0].tpl, "Mﾌ4.pfm");
}

// The cumulative damage of bars: each rank's cycles (thousands) converted to
// the largest wave's by their lives, N1 1.142×10^5. Rank 2: 1000 × 120.000 ×
// 1.142×10^5 / 1.749×10^6 = 7835 (7830 to 7841 within the printed lives),
// printed 7.831×10^3; the total 5.500×10^3 + 7.831×10^3 + 0 = 1.3331×10^4,
// printed 1.333×10^4 (a total of 1.433×10^4 is at fault).
CheckResult cumulativeTable(const std::string& total) {
    ReportChecker c("K5.pdt");
    c.block({"Hirou20H-1.pfm",
             1,
             {"最大波の疲労寿命 N1 = " + value("1.142×10^{5}"),
              "等価繰返し回数 Neq = 1000・n・N1/N   (n: 繰返し回数 (千回))"}});
    c.tableStart({"Hirou20H-2.pfm",
                  2,
                  {"波高      変動幅     疲労寿命           繰返し回数      等価繰返し回数",
                   "(m)       σr        N                  n(千回)         Neq"}});
    const char* rows[][5] = {{"8.000", "264.641", "1.142×10^{5}", "5.500", "5.500×10^{3}"},
                             {"6.000", "190.729", "1.749×10^{6}", "120.000", "7.831×10^{3}"},
                             {"4.000", "0.000", "", "1500.000", "0"}};
    int line = 3;
    for (const auto& r : rows)
        c.block({"Hirou20.pfm",
                 line++,
                 {value(r[0]) + "     " + value(r[1]) + "    " +
                  (*r[2] ? value(r[2]) : std::string("----×10^{--}")) + "         " + value(r[3]) +
                  "           " + value(r[4])}});
    c.tableEnd();
    c.block({"Hirou21.pfm", line, {"等価繰返し回数 Neq = ΣNeq = " + value(total)}});
    return c.finish();
}

TEST(PrintedTable, EachRankConvertsItsCyclesAndTheTotalSumsTheColumn) {
    const CheckResult r = cumulativeTable("1.333×10^{4}");
    const std::string found = findingsText(r);
    EXPECT_TRUE(r.faults.empty()) << found;
    ASSERT_TRUE(r.perTemplate.count("Hirou20.pfm")) << found;
    EXPECT_EQ(r.perTemplate.at("Hirou20.pfm").checked, 2) << found;
    EXPECT_EQ(r.perTemplate.at("Hirou21.pfm").checked, 1) << found;

    const CheckResult wrong = cumulativeTable("1.433×10^{4}");
    ASSERT_EQ(wrong.faults.size(), 1u);
    EXPECT_EQ(wrong.faults[0].tpl, "Hirou21.pfm");
}

// Values side by side of the members of a block before ("φ (mm)  12.7
// 19.1") are no values of a later block's single value: α = 0.81 − 0.003φ
// of the bar of 28.6 mm is 0.7242, printed 0.724, and stays unchecked where
// the page prints no φ of it (with 12.7 and 19.1 it would give 0.772 and
// 0.753).
TEST(PrintedBlocks, OneValueIsNoValueOfEachColumnOfABlockBefore) {
    for (const bool ownDiameter : {false, true}) {
        ReportChecker c("K5.pdt");
        c.block({"Hirou07-1.pfm", 1, {"α = 0.81 － 0.003φ"}});
        c.block({"Hirou11F-2.pfm", 2, {"φ (mm)   " + value("12.7") + "   " + value("19.1")}});
        std::vector<std::string> rows;
        if (ownDiameter) rows.push_back("φ = " + value("28.6") + " mm");
        rows.push_back("α = " + value("0.724"));
        c.block({"Hirou21.pfm", 3, rows});
        const CheckResult r = c.finish();
        const std::string found = findingsText(r);
        EXPECT_TRUE(r.faults.empty()) << found;
        EXPECT_EQ(r.perTemplate.count("Hirou21.pfm") ? r.perTemplate.at("Hirou21.pfm").checked : 0,
                  ownDiameter ? 1 : 0)
            << found;
    }
}

// A block is laid out as its template places it: the fixed texts and the
// field values at their columns, raised text read as a power.
TEST(BlockLayout, PlacesTextsAndValuesAtTheirColumns) {
    ui::viewer::TemplateSet set;
    set.addLines({"@template T.pfm", "|  e1 = {02   }   w = {03>    } kN/m$U2$Z"}, "t.tpl");
    ui::viewer::Element e;
    e.kind = ui::viewer::ElementKind::Block;
    e.text = "T.pfm";
    e.fields = {{"02", "0.472"}, {"03", "-12.5"}};
    const auto rows = layoutRows(*set.find("T.pfm"), e);
    ASSERT_EQ(rows.size(), 1u);
    // "w =" ends at column 20 and the right-aligned field of 9 from column
    // 21 holds the value in its last 5 columns
    EXPECT_EQ(shownRow(rows[0]), "  e1 = 0.472     w =     -12.5 kN/m^{2}");
}

}  // namespace
}  // namespace zuv::formulas
