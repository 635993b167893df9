// The printed derivations of the fatigue report K5.pdt and of the member
// design report K4.pdt (limit-state method), laid out with the shipped page
// templates as the engineer reads them: each formula line states the formula
// its values are computed by, with every factor it uses printed, and
// evaluated here with the numbers printed beside it the formula gives the
// value printed, within the rounding of those numbers. One block of each
// kind is also worked by hand from its inputs in the comments.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "data/design_data.h"
#include "data/number_text.h"
#include "design/calc_driver.h"
#include "laid_out_field.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer::printed_derivations {

namespace fs = std::filesystem;
using namespace data::codes;

const TemplateSet& shippedTemplates() {
    static const TemplateSet set = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    return set;
}

// A calculation of the bundled `sample`, after `edit` changed its data, into
// `work`, as zuv-calc runs it; its data as calculated.
std::unique_ptr<data::DesignData> calculate(const char* sample, const fs::path& work,
                                            const std::function<void(data::DesignData&)>& edit) {
    auto d = zuv::test::openSample(sample, work);
    if (edit) edit(*d);
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    design::CalcFrontEnd frontEnd;
    FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
    const auto status =
        design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock).status;
    EXPECT_EQ(status, design::CalcStatus::Calculated) << sample;
    return d;
}

ReportLayout layOut(const fs::path& work, const char* report) {
    return ReportLayout(readPdt(work / report), work, kPageLayoutWidth, &shippedTemplates());
}

bool isBlock(const LayoutItem& it, const char* name) {
    return it.kind == ItemKind::Block && it.text == QString::fromUtf8(name);
}

// The last block of `layout` laid out by one of the templates `names`.
const LayoutItem* lastBlock(const ReportLayout& layout, std::initializer_list<const char*> names) {
    const LayoutItem* found = nullptr;
    for (const LayoutItem& it : layout.items())
        for (const char* name : names)
            if (isBlock(it, name)) found = &it;
    return found;
}

// The field `code` of `item` (its first place), or nullptr.
const FieldCell* fieldOf(const LayoutItem& item, int code) {
    return ui::test::laidOutField(item, code);
}

QString valueOf(const LayoutItem& item, int code) {
    const FieldCell* f = fieldOf(item, code);
    return f ? f->value.trimmed() : QString();
}

// A number as printed: its value and half a unit of its last digit, the
// most its rounding moved it.
struct Printed {
    double value = 0;
    double half = 0;
};

std::optional<Printed> printedNumber(const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    const double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    const int point = t.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(t.size()) - point - 1;
    return Printed{v, 0.5 * std::pow(10.0, -decimals)};
}

Printed numberAt(const LayoutItem& item, int code) {
    const auto p = printedNumber(valueOf(item, code));
    EXPECT_TRUE(p.has_value()) << item.text.toStdString() << " field " << code << ": \""
                               << valueOf(item, code).toStdString() << "\"";
    return p.value_or(Printed{});
}

// A life or a number of cycles in its printed power form "4.377×10$U8$Z":
// log10 of it and half a unit of the mantissa's last digit in log10; none
// for the dashes of no life.
std::optional<Printed> printedLog10(const QString& text) {
    static const QRegularExpression power(
        QStringLiteral("^\\s*([0-9.]+)×10\\$U(-?[0-9]+)\\$Z\\s*$"));
    const auto m = power.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const auto mantissa = printedNumber(m.captured(1));
    if (!mantissa) return std::nullopt;
    return Printed{std::log10(mantissa->value) + m.captured(2).toDouble(),
                   mantissa->half / mantissa->value / std::log(10.0)};
}

// The texts of the row of `item` at `y`, fields and fixed texts left to
// right, without blanks: the line as it reads.
QString rowText(const LayoutItem& item, double y) {
    struct Entry {
        double x;
        QString text;
    };
    std::vector<Entry> row;
    for (const FieldCell& c : item.cells)
        if (std::abs(c.y - y) < 0.01) row.push_back({c.x, c.value});
    for (const CaptionText& t : item.captions)
        if (std::abs(t.y - y) < 0.01) row.push_back({t.x, t.text});
    std::sort(row.begin(), row.end(), [](const Entry& a, const Entry& b) { return a.x < b.x; });
    QString s;
    for (const Entry& e : row) s += e.text;
    return s.remove(QLatin1Char(' '));
}

// Every row of `item` as it reads (rowText), top to bottom.
QStringList rowsOf(const LayoutItem& item) {
    std::vector<double> ys;
    for (const FieldCell& c : item.cells) ys.push_back(c.y);
    for (const CaptionText& t : item.captions) ys.push_back(t.y);
    std::sort(ys.begin(), ys.end());
    QStringList rows;
    double last = -1;
    for (double y : ys)
        if (rows.isEmpty() || y > last + 0.01) {
            rows << rowText(item, y);
            last = y;
        }
    return rows;
}

// Whether a row of `item` reads `formula` (blanks left out of both).
::testing::AssertionResult readsFormula(const LayoutItem& item, const QString& formula) {
    const QString f = QString(formula).remove(QLatin1Char(' '));
    const QStringList rows = rowsOf(item);
    for (const QString& r : rows)
        if (r.contains(f)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << item.text.toStdString() << " does not read \"" << f.toStdString() << "\" but\n"
           << rows.join(QLatin1Char('\n')).toStdString();
}

// How far `f` of the printed numbers `x` may lie from the value printed:
// the change each number makes, moved by half its last digit either way.
double roundingSpread(const std::function<double(const std::vector<double>&)>& f,
                      const std::vector<Printed>& x) {
    std::vector<double> v;
    for (const Printed& p : x) v.push_back(p.value);
    const double at = f(v);
    double spread = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        double most = 0;
        for (double sign : {-1.0, 1.0}) {
            std::vector<double> moved = v;
            moved[i] += sign * x[i].half;
            const double there = f(moved);
            if (std::isfinite(there)) most = std::max(most, std::abs(there - at));
        }
        spread += most;
    }
    return spread;
}

// `f` of the printed numbers `x` is the printed `result` within their
// rounding (and a millionth of it, the binary residue).
::testing::AssertionResult holds(const std::function<double(const std::vector<double>&)>& f,
                                 const std::vector<Printed>& x, const Printed& result,
                                 const std::string& what) {
    std::vector<double> v;
    for (const Printed& p : x) v.push_back(p.value);
    const double value = f(v);
    const double room = roundingSpread(f, x) + result.half + 1e-6 * std::abs(result.value);
    if (std::abs(value - result.value) <= room) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << ": the formula gives " << value << ", the report prints " << result.value
           << " (±" << room << ")";
}

// The pairs (head block, table block) of a fatigue strength: each head
// followed by the next block of `table`.
std::vector<std::pair<const LayoutItem*, const LayoutItem*>> headAndTable(
    const ReportLayout& layout, const char* head, const char* table) {
    std::vector<std::pair<const LayoutItem*, const LayoutItem*>> pairs;
    const LayoutItem* open = nullptr;
    for (const LayoutItem& it : layout.items()) {
        if (isBlock(it, head)) open = &it;
        if (open && isBlock(it, table)) {
            pairs.emplace_back(open, &it);
            open = nullptr;
        }
    }
    return pairs;
}

// log10 of a life held within 2×10^−200 and 2×10^300, as the heads say.
double heldLog10(double x) {
    if (x > 300.0) return 300.0 + std::log10(2.0);
    if (x < -200.0) return -200.0 + std::log10(2.0);
    return x;
}

const QString kHeldLife = QStringLiteral("N は 2×10$U-200$Z 以上 2×10$U300$Z 以下にとどめる");

// log10 N of the concrete: log N = 10(1 − σr / (0.85(f'cd − |σp|))), N = 1
// where the permanent stress has used up the strength.
double concreteLog10(double fcd, double sigmaR, double sigmaP) {
    const double c = 0.85 * (fcd - std::abs(sigmaP));
    return c <= 0 ? 0.0 : heldLog10(10.0 * (1.0 - sigmaR / c));
}

// log10 N of a deformed bar: N = (10^α・190(1 − |σp|/fud)/(γs・σr))^(1/k),
// k = 0.12; N = 1 where |σp| ≥ fud.
double barLog10(double alpha, double fud, double gammaS, double sigmaR, double sigmaP) {
    const double remaining = 1.0 - std::abs(sigmaP) / fud;
    if (remaining <= 0) return 0.0;
    return heldLog10((alpha + std::log10(190.0 * remaining / (gammaS * sigmaR))) / 0.12);
}

const QString kConcreteLife = QStringLiteral("N = 10$U10(1 － σr/(0.85(f'cd － |σp|)))$Z");
const QString kBarLife = QStringLiteral("N = (10$Uα$Z・190(1 － |σp|/fud)/(γs・σr))$U1/k$Z");

// The concrete columns of a strength table: σr, σp and N by field, the
// table's f'cd in field 50 of its head.
struct ConcreteColumns {
    const char* head;
    const char* table;
    std::vector<std::array<int, 3>> columns;  // σr, σp, N
};

// The bar columns: σr, σp, φ, α and N; fud and γs in fields 50 and 51.
struct BarColumns {
    const char* head;
    const char* table;
    std::vector<std::array<int, 5>> columns;  // σr, σp, φ, α, N
};

const ConcreteColumns kWallConcrete{
    "Hirou06-1.pfm", "Hirou06-2.pfm", {{3, 7, 11}, {4, 8, 12}, {5, 9, 13}, {6, 10, 14}}};
const ConcreteColumns kFootingConcrete{"Hirou06F-1.pfm", "Hirou06F-2.pfm", {{1, 3, 5}, {2, 4, 6}}};
const BarColumns kWallBars{
    "Hirou07-1.pfm",
    "Hirou07-2.pfm",
    {{3, 7, 15, 19, 11}, {4, 8, 16, 20, 12}, {5, 9, 17, 21, 13}, {6, 10, 18, 22, 14}}};
const BarColumns kFootingBars{
    "Hirou07F-1.pfm", "Hirou07F-2.pfm", {{1, 7, 3, 5, 9}, {2, 8, 4, 6, 10}}};

// Every concrete life of the tables of `c` against its printed formula;
// the number of lives checked.
int checkConcreteLives(const ReportLayout& layout, const ConcreteColumns& c) {
    int checked = 0;
    for (const auto& [head, table] : headAndTable(layout, c.head, c.table)) {
        EXPECT_TRUE(readsFormula(*head, kConcreteLife));
        EXPECT_TRUE(readsFormula(*head, QStringLiteral("(|σp| ≧ f'cd では N = 1、") + kHeldLife));
        const Printed fcd = numberAt(*head, 50);
        for (const auto& [r, p, n] : c.columns) {
            const auto life = printedLog10(valueOf(*table, n));
            EXPECT_TRUE(life.has_value()) << valueOf(*table, n).toStdString();
            if (!life) continue;
            EXPECT_TRUE(holds(
                [](const std::vector<double>& x) { return concreteLog10(x[0], x[1], x[2]); },
                {fcd, numberAt(*table, r), numberAt(*table, p)}, *life, "log10 N of the concrete"));
            ++checked;
        }
    }
    return checked;
}

// Every bar life of the tables of `c`: α = 0.81 − 0.003φ and N by its
// printed formula; a life of dashes only without a stress range.
int checkBarLives(const ReportLayout& layout, const BarColumns& c) {
    int checked = 0;
    for (const auto& [head, table] : headAndTable(layout, c.head, c.table)) {
        EXPECT_TRUE(readsFormula(*head, kBarLife));
        EXPECT_TRUE(readsFormula(*head, QStringLiteral("k = 0.12   α = 0.81 － 0.003φ")));
        EXPECT_TRUE(readsFormula(*head, QStringLiteral("|σp| ≧ fud では N = 1、")));
        EXPECT_TRUE(readsFormula(*head, kHeldLife));
        const Printed fud = numberAt(*head, 50), gs = numberAt(*head, 51);
        for (const auto& [r, p, phi, a, n] : c.columns) {
            const Printed sigmaR = numberAt(*table, r), alpha = numberAt(*table, a);
            EXPECT_TRUE(holds([](const std::vector<double>& x) { return 0.81 - 0.003 * x[0]; },
                              {numberAt(*table, phi)}, alpha, "α"));
            const auto life = printedLog10(valueOf(*table, n));
            if (!life) {
                EXPECT_EQ(sigmaR.value, 0.0) << valueOf(*table, n).toStdString();
                continue;
            }
            EXPECT_TRUE(holds(
                [](const std::vector<double>& x) { return barLog10(x[0], x[1], x[2], x[3], x[4]); },
                {alpha, fud, gs, sigmaR, numberAt(*table, p)}, *life, "log10 N of the bars"));
            ++checked;
        }
    }
    return checked;
}

// The concrete and bar lives of the walls, the bottom-slab rooms and the
// footings of the bundled breakwater under its largest wave.
//
// By hand, the first concrete check point (the inner face of the side wall,
// vertical bars at the span): f'cd = 30/1.3 = 23.08 → 23.1 N/mm2,
// σr = 2.668, σp = 0: 0.85 × 23.1 = 19.635, log N = 10(1 − 2.668/19.635)
// = 10 × 0.86412 = 8.6412, N = 4.377×10^8 (the 17(1 − σp/f'cd)/(1 −
// σr/f'cd) printed before gives 10^19.3). A bar check point of the same
// face: φ = 15.9 (D16), α = 0.81 − 0.0477 = 0.7623 → 0.762, σr = 93.046,
// σp = 41.379, fud = 490/1.05 =
// 466.7 → 467, γs = 1.05: 10^0.762 × 190 × (1 − 41.379/467) / (1.05 ×
// 93.046) = 5.7810 × 173.165 / 97.698 = 10.2466, N = 10.2466^(1/0.12) =
// 10^(8.3333 × 1.010582) = 10^8.4215 = 2.64×10^8 (printed 2.639×10^8).
TEST(FatigueLifeFormulaTest, EachLifeIsItsPrintedFormulaOfThePrintedStresses) {
    zuv::test::TempDir work;
    calculate("breakwater.zuv", work.path(), {});
    const ReportLayout k5 = layOut(work.path(), "K5.pdt");

    const auto first = headAndTable(k5, kWallConcrete.head, kWallConcrete.table);
    ASSERT_FALSE(first.empty());
    const LayoutItem& table = *first.front().second;
    EXPECT_EQ(valueOf(*first.front().first, 50), QStringLiteral("23.1"));
    EXPECT_EQ(valueOf(table, 3), QStringLiteral("2.668"));
    EXPECT_EQ(valueOf(table, 7), QStringLiteral("0.000"));
    const double byHand = 10.0 * (1.0 - 2.668 / (0.85 * 23.1));
    EXPECT_NEAR(printedLog10(valueOf(table, 11))->value, byHand, 2.2e-4);
    const auto bars = headAndTable(k5, kWallBars.head, kWallBars.table);
    ASSERT_FALSE(bars.empty());
    // The second column (the span section of the horizontal bars).
    const LayoutItem& barTable = *bars.front().second;
    EXPECT_EQ(valueOf(barTable, 16), QStringLiteral("15.9"));
    EXPECT_EQ(valueOf(barTable, 20), QStringLiteral("0.762"));
    EXPECT_EQ(valueOf(barTable, 4), QStringLiteral("93.046"));
    EXPECT_EQ(valueOf(barTable, 8), QStringLiteral("41.379"));
    const double barByHand =
        std::log10(std::pow(10.0, 0.762) * 190.0 * (1.0 - 41.379 / 467.0) / (1.05 * 93.046)) / 0.12;
    EXPECT_NEAR(printedLog10(valueOf(barTable, 12))->value, barByHand, 2.2e-4);

    EXPECT_GE(checkConcreteLives(k5, kWallConcrete), 40);
    EXPECT_GE(checkBarLives(k5, kWallBars), 40);
    EXPECT_GE(checkConcreteLives(k5, kFootingConcrete), 4);
    EXPECT_GE(checkBarLives(k5, kFootingBars), 2);
}

// The footings checked in shear as bar members with stirrups (D13, four
// every 250 mm, upright), under fatigue waves eight times as strong as the
// sample's, so that the stirrups of some faces are stressed.
void stirrupsUnderStrongerWaves(data::DesignData& d) {
    zuv::test::strengthenFatigueWaves(d, 8.0);
    d.SendanModel = SendanKbn::Bou;
    for (int side = 1; side <= 2; ++side) d.SendanHokyou(side) = {13, 250.0, 4.0, 90.0, 0.0, 506.8};
}

double degrees(double a) { return a * 3.14159265358979 / 180.0; }

// The stress of the stirrups by its printed formula: the shear beyond
// k・Vcd (kN, × 1000 to N) over s/(Aw・z(sin θ + cos θ)), shared by `part`
// (Vpd + Vcd, or Vrd) of Vpd + Vrd + Vcd; 0 where the concrete carries it.
double stirrupStress(const std::vector<double>& x, bool permanent) {
    const double vcd = x[0], vpd = x[1], vrd = x[2], k = x[3], s = x[4], aw = x[5], z = x[6],
                 theta = degrees(x[7]);
    const double share = vpd + vrd - k * vcd;
    if (share <= 0) return 0.0;
    const double part = permanent ? vpd + vcd : vrd;
    return share * 1000.0 * s * part /
           (aw * z * (std::sin(theta) + std::cos(theta)) * (vpd + vrd + vcd));
}

// The shear fatigue of every footing face: Vcd of the concrete, its life,
// the stresses of the stirrups and their life, each by the formula printed
// over it with the numbers printed.
//
// By hand, the first face whose stirrups are stressed: Vcd = 316.80, Vpd =
// 240.26, Vrd = 371.38 kN/m, k = 0.5, s = 250 mm, Aw = 506.8 mm2, z =
// 773.9 mm, θ = 90° (sin + cos = 1): the shear beyond 0.5 Vcd is 240.26 +
// 371.38 − 158.40 = 453.24 kN, 453240 × 250 / (506.8 × 773.9) = 288.90
// N/mm2 shared by 928.44 kN: σwp = 288.90 × 557.06/928.44 = 173.34, σwr =
// 288.90 × 371.38/928.44 = 115.56 N/mm2. Their life with φ = 12.7 mm, α =
// 0.81 − 0.0381 = 0.7719, fud = 490/1.05 = 466.7 → 467, γs = 1.05:
// 10^0.7719 × 190 × (1 − 173.34/467) / (1.05 × 115.56) = 5.8235, N =
// 5.8235^(1/0.12) = 10^6.3765 = 2.380×10^6.
TEST(FatigueLifeFormulaTest, TheFootingShearDerivationsHoldForTheirFigures) {
    zuv::test::TempDir work;
    calculate("breakwater.zuv", work.path(), stirrupsUnderStrongerWaves);
    const ReportLayout k5 = layOut(work.path(), "K5.pdt");
    const LayoutItem *formula = nullptr, *capacity = nullptr, *life1 = nullptr, *life2 = nullptr,
                     *stress1 = nullptr, *stress2 = nullptr, *bars1 = nullptr;
    int faces = 0, stressed = 0;
    for (const LayoutItem& it : k5.items()) {
        if (it.kind != ItemKind::Block) continue;
        if (rowsOf(it).join(QString()).contains(QStringLiteral("Vcd=βd･βp"))) formula = &it;
        if (isBlock(it, "Hirou08F.pfm")) capacity = &it;
        if (isBlock(it, "Hirou09F-1.pfm")) life1 = &it;
        if (isBlock(it, "Hirou09F-2.pfm")) life2 = &it;
        if (isBlock(it, "Hirou10F-1.pfm")) stress1 = &it;
        if (isBlock(it, "Hirou10F-2.pfm")) stress2 = &it;
        if (isBlock(it, "Hirou11F-1.pfm")) bars1 = &it;
        if (!isBlock(it, "Hirou11F-2.pfm")) continue;
        ASSERT_TRUE(formula && capacity && life1 && life2 && stress1 && stress2 && bars1);
        ++faces;

        // Vcd = βd・βp・βn・fvcd・bw・d/γb, bw and d (printed in cm) in mm.
        EXPECT_TRUE(readsFormula(
            *formula,
            QStringLiteral("Vcd = βd･βp･βn･fvcd･bw･d/γb (bw, d は mm として N、Vcd は kN/m)")));
        EXPECT_TRUE(holds(
            [](const std::vector<double>& x) {
                return x[0] * x[1] * x[2] * x[3] * x[4] * (10.0 * x[5]) / x[6] / 1000.0;
            },
            {numberAt(*capacity, 2), numberAt(*capacity, 3), numberAt(*capacity, 4),
             numberAt(*capacity, 5), numberAt(*capacity, 6), numberAt(*capacity, 7),
             numberAt(*capacity, 8)},
            numberAt(*capacity, 9), "Vcd"));

        // The concrete alone: Vrd = ||V| − Vpd|, log N = 11(1 − Vrd/(Vcd − Vpd)).
        EXPECT_TRUE(readsFormula(*life1, QStringLiteral("Vrd = ||V| － Vpd|")));
        EXPECT_TRUE(readsFormula(*life1, QStringLiteral("N = 10$U11(1 － Vrd/(Vcd － Vpd))$Z")));
        EXPECT_TRUE(readsFormula(*life1, QStringLiteral("(Vcd ≦ Vpd では N = 1、") + kHeldLife));
        const Printed vcd = numberAt(*life2, 2), vpd = numberAt(*life2, 3),
                      vrd = numberAt(*life2, 4);
        EXPECT_TRUE(
            holds([](const std::vector<double>& x) { return std::abs(std::abs(x[0]) - x[1]); },
                  {numberAt(*life1, 5), vpd}, vrd, "Vrd"));
        const auto concrete = printedLog10(valueOf(*life2, 9));
        ASSERT_TRUE(concrete.has_value());
        EXPECT_TRUE(holds(
            [](const std::vector<double>& x) {
                return x[0] <= x[1] ? 0.0 : heldLog10(11.0 * (1.0 - x[2] / (x[0] - x[1])));
            },
            {vcd, vpd, vrd}, *concrete, "log10 N of the concrete in shear"));

        // The stirrups' stresses from the shears printed beside their formulas.
        EXPECT_TRUE(readsFormula(
            *stress1,
            QStringLiteral("σwp = (Vpd + Vrd － k・Vcd)・s・(Vpd + Vcd) / (Aw・z・(sinθ + "
                           "cosθ)・(Vpd + Vrd + Vcd))")));
        EXPECT_TRUE(readsFormula(
            *stress1, QStringLiteral("σwr = (Vpd + Vrd － k・Vcd)・s・Vrd / (Aw・z・(sinθ + "
                                     "cosθ)・(Vpd + Vrd + Vcd))")));
        EXPECT_EQ(valueOf(*stress1, 7), valueOf(*life2, 2));
        EXPECT_EQ(valueOf(*stress1, 8), valueOf(*life2, 3));
        EXPECT_EQ(valueOf(*stress1, 9), valueOf(*life2, 4));
        const std::vector<Printed> terms = {numberAt(*stress1, 7), numberAt(*stress1, 8),
                                            numberAt(*stress1, 9), numberAt(*stress2, 0),
                                            numberAt(*stress2, 1), numberAt(*stress2, 2),
                                            numberAt(*stress2, 3), numberAt(*stress2, 4)};
        const Printed sigmaWr = numberAt(*stress2, 5), sigmaWp = numberAt(*stress2, 6);
        EXPECT_TRUE(holds([](const std::vector<double>& x) { return stirrupStress(x, true); },
                          terms, sigmaWp, "σwp"));
        EXPECT_TRUE(holds([](const std::vector<double>& x) { return stirrupStress(x, false); },
                          terms, sigmaWr, "σwr"));

        // Their life: the bar law with σwp for σp and σwr for σr.
        const LayoutItem& table = it;
        EXPECT_TRUE(readsFormula(
            *bars1, QStringLiteral("N = (10$Uα$Z・190(1 － σwp/fud)/(γs・σwr))$U1/k$Z")));
        EXPECT_TRUE(readsFormula(*bars1, QStringLiteral("α = k0(0.81 － 0.003φ)")));
        EXPECT_TRUE(readsFormula(*bars1, kHeldLife));
        EXPECT_EQ(valueOf(*bars1, 7), valueOf(*stress2, 5));
        EXPECT_EQ(valueOf(*bars1, 8), valueOf(*stress2, 6));
        const Printed alpha = numberAt(table, 2), fud = numberAt(table, 5), gs = numberAt(table, 4),
                      k = numberAt(table, 6);
        EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] * (0.81 - 0.003 * x[1]); },
                          {numberAt(table, 0), numberAt(table, 1)}, alpha, "α"));
        // fud = fuk/γs to 1 N/mm2.
        EXPECT_NEAR(fud.value, numberAt(table, 3).value / gs.value, 0.5);
        const auto bars = printedLog10(valueOf(table, 9));
        if (sigmaWr.value == 0.0) {
            EXPECT_FALSE(bars.has_value()) << valueOf(table, 9).toStdString();
            continue;
        }
        ++stressed;
        ASSERT_TRUE(bars.has_value());
        EXPECT_TRUE(holds(
            [](const std::vector<double>& x) {
                if (x[2] >= x[1]) return 0.0;
                return heldLog10((x[0] + std::log10(190.0 * (1.0 - x[2] / x[1]) / (x[3] * x[4]))) /
                                 x[5]);
            },
            {alpha, fud, sigmaWp, gs, sigmaWr, k}, *bars, "log10 N of the stirrups"));
    }
    EXPECT_GE(faces, 4);
    EXPECT_GE(stressed, 1);
    // The face worked by hand above.
    bool byHand = false;
    for (const auto& [stress, table] : headAndTable(k5, "Hirou10F-1.pfm", "Hirou10F-2.pfm")) {
        if (valueOf(*stress, 7) != QStringLiteral("316.80") ||
            valueOf(*stress, 8) != QStringLiteral("240.26") ||
            valueOf(*stress, 9) != QStringLiteral("371.38"))
            continue;
        byHand = true;
        const double beyond = (240.26 + 371.38 - 0.5 * 316.80) * 1000.0 * 250.0 / (506.8 * 773.9);
        const double all = 240.26 + 371.38 + 316.80;
        EXPECT_NEAR(beyond * (240.26 + 316.80) / all, 173.34, 0.005);
        EXPECT_NEAR(beyond * 371.38 / all, 115.56, 0.005);
        EXPECT_EQ(valueOf(*table, 6), QStringLiteral("173.340"));
        EXPECT_EQ(valueOf(*table, 5), QStringLiteral("115.560"));
    }
    EXPECT_TRUE(byHand);
    const double life =
        std::log10(std::pow(10.0, 0.7719) * 190.0 * (1.0 - 173.34 / 467.0) / (1.05 * 115.56)) /
        0.12;
    bool lifeFound = false;
    for (const auto& [head, table] : headAndTable(k5, "Hirou11F-1.pfm", "Hirou11F-2.pfm"))
        if (valueOf(*head, 7) == QStringLiteral("115.560") &&
            valueOf(*head, 8) == QStringLiteral("173.340")) {
            lifeFound = true;
            EXPECT_EQ(valueOf(*table, 9), QStringLiteral("2.380×10$U6$Z"));
            EXPECT_NEAR(printedLog10(valueOf(*table, 9))->value, life, 2.2e-4);
        }
    EXPECT_TRUE(lifeFound);
}

// The numbers of the strength formula written into a damage summary
// ("f'cd = 23.1", "α = 0.762"): the number after `name =`.
std::optional<Printed> numberAfter(const QString& row, const char* name) {
    const QRegularExpression re(QRegularExpression::escape(QString::fromUtf8(name)) +
                                QStringLiteral("=(-?[0-9]+(?:\\.[0-9]+)?)"));
    const auto m = re.match(row);
    if (!m.hasMatch()) return std::nullopt;
    return printedNumber(m.captured(1));
}

// The cumulative damage of the bundled breakwater whose fatigue waves are
// 1.8 times as strong, so that lives of the largest wave fall to 2×10^6 or
// below and the check goes on over the wave-height ranks, with its footings
// checked in shear as bar members with stirrups: every equivalent number of
// cycles, every fatigue strength and every ratio of its damage tables by the
// formulas printed beside them.
//
// By hand, the bars of room D at the support (one rank collected, 5.5
// thousand cycles of σr = 180.514 N/mm2, σp = −37.419, α = 0.753): Neq =
// 5500, f = 10^0.753 × 190 × (1 − 37.419/467) / (1.05 × 5500^0.12) =
// 5.6624 × 174.776 / (1.05 × 2.8110) = 335.31 N/mm2, ratio 1.00 × 180.514
// / (335.31/1.00) = 0.54. A row of the seaward footing's shear: 120
// thousand cycles of Vr = 57.480 kN/m against Vrd = 72.200 and Vcd =
// 316.799 count 120000 × 10^(11 × (57.480 − 72.200)/316.799) = 120000 ×
// 0.30824 = 3.699×10^4 cycles of the largest wave.
TEST(FatigueLifeFormulaTest, TheDamageTablesHoldForTheirFigures) {
    zuv::test::TempDir work;
    calculate("breakwater.zuv", work.path(), [](data::DesignData& d) {
        zuv::test::strengthenFatigueWaves(d, 1.8);
        d.SendanModel = SendanKbn::Bou;
        for (int side = 1; side <= 2; ++side)
            d.SendanHokyou(side) = {13, 250.0, 4.0, 90.0, 0.0, 506.8};
    });
    const ReportLayout k5 = layOut(work.path(), "K5.pdt");
    const LayoutItem* head = nullptr;
    std::vector<const LayoutItem*> rows;
    int bending = 0, shear = 0, withoutStrength = 0;
    for (const LayoutItem& it : k5.items()) {
        if (it.kind != ItemKind::Block) continue;
        if (isBlock(it, "Hirou20H-1.pfm") || isBlock(it, "Hirou22H-1.pfm")) {
            head = &it;
            rows.clear();
        }
        if (isBlock(it, "Hirou20.pfm") || isBlock(it, "Hirou22.pfm")) rows.push_back(&it);
        const bool bend = isBlock(it, "Hirou21.pfm");
        if (!bend && !isBlock(it, "Hirou23.pfm")) continue;
        ASSERT_NE(head, nullptr);
        const LayoutItem& sum = it;
        // Rank 1 is the largest wave: its range is the head's, its life N1.
        const auto n1 = printedLog10(valueOf(*rows.front(), 2));
        ASSERT_TRUE(n1.has_value());
        EXPECT_EQ(valueOf(*rows.front(), 1), valueOf(*head, 1));
        const Printed range1 = numberAt(*head, 1);
        Printed vcd;
        // n is printed in thousands; N1 is printed above the table, as the
        // first rank's life; under the table Neq is the sum of the column.
        if (bend) {
            EXPECT_TRUE(
                readsFormula(*head, QStringLiteral("等価繰返し回数 Neq = 1000・n・N$S1$Z/N")));
            EXPECT_TRUE(readsFormula(*head, QStringLiteral("最大波の疲労寿命 N$S1$Z =")));
            EXPECT_EQ(valueOf(*head, 3), valueOf(*rows.front(), 2));
        } else {
            EXPECT_TRUE(readsFormula(
                *head, QStringLiteral("等価繰返し回数 Neq = 1000・n・10$U11(Vr － Vrd)/Vcd$Z")));
            vcd = numberAt(*head, 3);
        }
        EXPECT_TRUE(readsFormula(sum, QStringLiteral("等価繰返し回数 Neq = ΣNeq =")));
        double neq = 0, neqHalf = 0;
        for (const LayoutItem* row : rows) {
            const auto n = printedNumber(valueOf(*row, 3));
            const auto cycles = printedLog10(valueOf(*row, 4));
            if (!n || !cycles) continue;  // the first rank beyond 2×10^6, a rank without cycles
            const Printed thousands{std::log10(n->value * 1000.0),
                                    n->half / n->value / std::log(10.0)};
            if (bend) {
                const auto life = printedLog10(valueOf(*row, 2));
                ASSERT_TRUE(life.has_value());
                EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] + x[1] - x[2]; },
                                  {thousands, *n1, *life}, *cycles, "log10 n・N1/N"));
            } else {
                EXPECT_TRUE(holds(
                    [](const std::vector<double>& x) { return x[0] + 11.0 * (x[1] - x[2]) / x[3]; },
                    {thousands, numberAt(*row, 1), range1, vcd}, *cycles,
                    "log10 n・10^(11(Vr − Vrd)/Vcd)"));
            }
            neq += std::pow(10.0, cycles->value);
            neqHalf += std::pow(10.0, cycles->value) * cycles->half * std::log(10.0);
        }
        const auto total = printedLog10(valueOf(sum, 0));
        ASSERT_TRUE(total.has_value());
        EXPECT_NEAR(std::pow(10.0, total->value), neq,
                    neqHalf + std::pow(10.0, total->value) * total->half * std::log(10.0));
        // The strength at Neq by the formula printed, with the numbers
        // printed beside it.
        std::function<double(const std::vector<double>&)> law;
        std::vector<Printed> terms;
        if (bend) {
            ++bending;
            const QString line = valueOf(sum, 20).remove(QLatin1Char(' '));
            const auto term = [&](const char* name) {
                const auto p = numberAfter(line, name);
                EXPECT_TRUE(p.has_value()) << name << " in " << line.toStdString();
                return p.value_or(Printed{});
            };
            EXPECT_EQ(term("σp").value, numberAt(*head, 2).value);
            if (line.startsWith(QStringLiteral("f=0.85("))) {
                EXPECT_TRUE(
                    readsFormula(sum, QStringLiteral("f = 0.85(f'cd － |σp|)(1 － log Neq/10)")));
                law = [](const std::vector<double>& x) {
                    return 0.85 * (x[0] - std::abs(x[1])) * (1.0 - x[2] / 10.0);
                };
                terms = {term("f'cd"), term("σp"), *total};
            } else {
                EXPECT_TRUE(readsFormula(
                    sum, QStringLiteral("f = 10$Uα$Z・190(1 － |σp|/fud)/(γs・Neq$Uk$Z)")));
                law = [](const std::vector<double>& x) {
                    return std::pow(10.0, x[0]) * 190.0 * (1.0 - std::abs(x[1]) / x[2]) /
                           (x[3] * std::pow(10.0, x[4] * x[5]));
                };
                terms = {term("α"), term("σp"), term("fud"), term("γs"), term("k"), *total};
            }
        } else {
            ++shear;
            EXPECT_TRUE(
                readsFormula(sum, QStringLiteral("Vrcd = Vcd(1 － Vpd/Vcd)(1 － log Neq/11)")));
            EXPECT_EQ(valueOf(sum, 20), valueOf(*head, 3));
            EXPECT_EQ(valueOf(sum, 21), valueOf(*head, 2));
            // Both factors positive, or no strength.
            law = [](const std::vector<double>& x) {
                const double permanent = 1.0 - x[1] / x[0], cycles = 1.0 - x[2] / 11.0;
                return permanent > 0 && cycles > 0 ? x[0] * permanent * cycles : 0.0;
            };
            terms = {numberAt(sum, 20), numberAt(sum, 21), *total};
        }
        // A collected rank that fails at once (N = 1) leaves no strength, as
        // a strength of 0 or less does: dashes, not satisfied.
        bool failedRank = false;
        for (const LayoutItem* row : rows) {
            const auto life = printedLog10(valueOf(*row, 2));
            if (life && life->value <= 1e-9) failedRank = true;
        }
        std::vector<double> at;
        for (const Printed& t : terms) at.push_back(t.value);
        if (valueOf(sum, 1) == QStringLiteral("---")) {
            ++withoutStrength;
            EXPECT_TRUE(failedRank || law(at) <= 0) << law(at);
            EXPECT_EQ(valueOf(sum, 2), QStringLiteral("---"));
            EXPECT_EQ(valueOf(sum, 77), QStringLiteral("OUT"));
            EXPECT_TRUE(readsFormula(sum, QStringLiteral("疲労寿命 N ≦ 1 の波高ランクが")));
        } else {
            EXPECT_FALSE(failedRank);
            EXPECT_TRUE(holds(law, terms, numberAt(sum, 1), "the strength at Neq"));
            // γi・σr/(f/γb), its terms printed: the range of the largest
            // wave and the strength above.
            EXPECT_EQ(valueOf(sum, 11), valueOf(*head, 1));
            EXPECT_EQ(valueOf(sum, 12), valueOf(sum, 1));
            EXPECT_TRUE(
                holds([](const std::vector<double>& x) { return x[0] * x[1] / (x[2] / x[3]); },
                      {numberAt(sum, 10), numberAt(sum, 11), numberAt(sum, 12), numberAt(sum, 13)},
                      numberAt(sum, 2), "the damage ratio"));
        }
        head = nullptr;
    }
    EXPECT_GE(bending, 1);
    EXPECT_GE(shear, 1);
    EXPECT_LT(withoutStrength, bending + shear);

    // The two blocks worked by hand above.
    bool bars = false, shearRow = false;
    for (const LayoutItem& it : k5.items()) {
        if (isBlock(it, "Hirou21.pfm") && valueOf(it, 0) == QStringLiteral("5.500×10$U3$Z") &&
            valueOf(it, 11) == QStringLiteral("180.514")) {
            bars = true;
            const double f = std::pow(10.0, 0.753) * 190.0 * (1.0 - 37.419 / 467.0) /
                             (1.05 * std::pow(5500.0, 0.12));
            EXPECT_NEAR(f, numberAt(it, 1).value, 0.0005);
            EXPECT_EQ(valueOf(it, 2), QStringLiteral("0.54"));
            EXPECT_NEAR(1.00 * 180.514 / (f / 1.00), 0.54, 0.005);
        }
        if (isBlock(it, "Hirou22.pfm") && valueOf(it, 1) == QStringLiteral("57.480") &&
            valueOf(it, 3) == QStringLiteral("120.000")) {
            shearRow = true;
            EXPECT_EQ(valueOf(it, 4), QStringLiteral("3.699×10$U4$Z"));
            EXPECT_NEAR(120000.0 * std::pow(10.0, 11.0 * (57.480 - 72.200) / 316.799), 3.699e4,
                        5.0);
        }
    }
    EXPECT_TRUE(bars);
    EXPECT_TRUE(shearRow);
}

// ---------------------------------------------------------------------------
// K4.pdt: the factors of the checks where they are used

// The rows of `name` with the header block of their table.
std::vector<std::pair<const LayoutItem*, const LayoutItem*>> rowsWithHeader(
    const ReportLayout& layout, const char* name) {
    std::vector<std::pair<const LayoutItem*, const LayoutItem*>> found;
    const auto& items = layout.items();
    for (const LayoutItem& it : items)
        if (isBlock(it, name) && it.tableHeader >= 0)
            found.emplace_back(&items[static_cast<std::size_t>(it.tableHeader)], &it);
    return found;
}

// The ultimate bending tables of the quay wall (its ordinary and earthquake
// states) and of the breakwater: each prints γi of its state in its head,
// and γi・Md/Mud of each row is that γi times the row's Md over its Mud.
// By hand, the quay wall's first row (its ordinary state, γi = 1.10; its
// earthquake tables take 1.00): 1.10 × 4.50 / 66.228 = 0.0747 → 0.07.
TEST(MemberDesignFormulaTest, TheUltimateRatioTakesTheGammaIPrintedOverIt) {
    for (const char* sample : {"quay_wall.zuv", "breakwater.zuv"}) {
        zuv::test::TempDir work;
        const auto d = calculate(sample, work.path(), {});
        const ReportLayout k4 = layOut(work.path(), "K4.pdt");
        const QString ordinary =
            QString::fromStdString(data::FormatKetaOfValue(4, 2, d->KouzouKeisuu.Syuukyoku))
                .trimmed();
        const QString earthquake =
            QString::fromStdString(data::FormatKetaOfValue(4, 2, d->KouzouKeisuu.Jishin)).trimmed();
        int rows = 0;
        std::set<QString> factors;
        for (const auto& [header, row] : rowsWithHeader(k4, "G配筋終.pfm")) {
            const QString gi = valueOf(*header, 50);
            factors.insert(gi);
            const auto md = printedNumber(valueOf(*row, 2));
            const auto mud = printedNumber(valueOf(*row, 8));
            const auto ratio = printedNumber(valueOf(*row, 9));
            if (!md || !mud || !ratio || mud->value <= 0) continue;
            ++rows;
            EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] * x[1] / x[2]; },
                              {numberAt(*header, 50), *md, *mud}, *ratio, "γi・Md/Mud"))
                << sample << " " << valueOf(*row, 0).toStdString();
        }
        EXPECT_GT(rows, 100) << sample;
        if (d->Kouzou == KouzouKbn::Keisengan) {
            const auto first = rowsWithHeader(k4, "G配筋終.pfm").front();
            EXPECT_EQ(valueOf(*first.first, 50), QStringLiteral("1.10"));
            EXPECT_EQ(valueOf(*first.second, 2), QStringLiteral("4.50"));
            EXPECT_EQ(valueOf(*first.second, 8), QStringLiteral("66.228"));
            EXPECT_EQ(valueOf(*first.second, 9), QStringLiteral("0.07"));
            EXPECT_NEAR(1.10 * 4.50 / 66.228, 0.07, 0.005);
        }
        EXPECT_TRUE(factors.count(ordinary)) << sample << " " << ordinary.toStdString();
        if (d->Kouzou == KouzouKbn::Keisengan) {
            EXPECT_TRUE(factors.count(earthquake)) << sample << " " << earthquake.toStdString();
        }
        for (const QString& f : factors)
            EXPECT_TRUE(f == ordinary || f == earthquake) << sample << " " << f.toStdString();
    }
}

// The crack-width limit of a wall or slab table prints its product on its
// row: "0.0040×5.0=0.0200" is k × c = Wlim, the coefficient of the face times
// the cover (0.0040 × 5.0 cm = 0.0200 cm), with no row of a bare product.
TEST(MemberDesignFormulaTest, TheCrackWidthLimitPrintsItsProduct) {
    zuv::test::TempDir work;
    calculate("breakwater.zuv", work.path(), {});
    const ReportLayout k4 = layOut(work.path(), "K4.pdt");
    static const QRegularExpression product(QStringLiteral("^([0-9.]+)[×x]([0-9.]+)=([0-9.]+)$"));
    int limits = 0;
    for (const LayoutItem& it : k4.items()) {
        if (!isBlock(it, "G配筋使.pfm")) continue;
        const QString w = valueOf(it, 10).remove(QLatin1Char(' '));
        if (w.isEmpty()) continue;
        const auto m = product.match(w);
        ASSERT_TRUE(m.hasMatch()) << w.toStdString();
        ++limits;
        EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] * x[1]; },
                          {*printedNumber(m.captured(1)), *printedNumber(m.captured(2))},
                          *printedNumber(m.captured(3)), "k × c"))
            << w.toStdString();
    }
    EXPECT_GT(limits, 100);
}

// The chloride check of the bundled breakwater: the formula block prints
// γcl, and γc, Dk and D0 of Dd, as entered; each table prints γi and γcl in
// its head, and each row's Cd = γcl・C0・(1 − erf(0.1c/(2√(Dd・t)))) and
// γi・Cd/Clim hold with the numbers printed. By hand, the first row of the
// side wall: γcl = 1.30, C0 = 4.50 kg/m3, c = 50.0 mm, Dd = 0.118079
// cm2/year, t = 50 years: 0.1 × 50 / (2√(0.118079 × 50)) = 5 / 4.85961 =
// 1.028889, erf = 0.854350, Cd = 1.3 × 4.5 × 0.145650 = 0.852053; γi = 1.00,
// Clim = 1.20: 0.852053 / 1.20 = 0.71.
TEST(MemberDesignFormulaTest, TheChlorideFormulasPrintTheirFactors) {
    zuv::test::TempDir work;
    const auto d = calculate("breakwater.zuv", work.path(), {});
    const ReportLayout k4 = layOut(work.path(), "K4.pdt");
    const LayoutItem* formula = lastBlock(k4, {"RCF_HGK53.PFM"});
    ASSERT_NE(formula, nullptr);
    const auto text = [](double v, int decimals) {
        return QString::fromStdString(data::FormatKetaOfValue(0, decimals, v)).trimmed();
    };
    EXPECT_EQ(valueOf(*formula, 1), text(d->Enka.Gcl, 2));
    EXPECT_EQ(valueOf(*formula, 2), text(d->ZairyouKeisuu.GcSiyou, 2));
    EXPECT_EQ(valueOf(*formula, 3), text(d->Enka.Dk, 1));
    EXPECT_EQ(valueOf(*formula, 4), text(d->Enka.D0, 1));
    EXPECT_TRUE(readsFormula(*formula, QStringLiteral("γcl =")));
    int rows = 0;
    for (const auto& [header, row] : rowsWithHeader(k4, "G配筋使2.pfm")) {
        EXPECT_EQ(valueOf(*header, 51), text(d->Enka.Gcl, 2));
        EXPECT_EQ(valueOf(*header, 50), text(d->KouzouKeisuu.Siyou, 2));
        const auto cd = printedNumber(valueOf(*row, 8));
        if (!cd) continue;
        ++rows;
        EXPECT_TRUE(holds(
            [](const std::vector<double>& x) {
                return x[0] * x[1] * (1.0 - std::erf(0.1 * x[2] / (2.0 * std::sqrt(x[3] * x[4]))));
            },
            {numberAt(*header, 51), numberAt(*row, 7), numberAt(*row, 5), numberAt(*row, 3),
             numberAt(*row, 6)},
            *cd, "Cd"));
        EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] * x[1] / x[2]; },
                          {numberAt(*header, 50), *cd, numberAt(*row, 9)}, numberAt(*row, 10),
                          "γi・Cd/Clim"));
    }
    EXPECT_GT(rows, 100);
    // The first row, worked by hand above.
    const LayoutItem& row = *rowsWithHeader(k4, "G配筋使2.pfm").front().second;
    EXPECT_EQ(valueOf(row, 3), QStringLiteral("0.118079"));
    EXPECT_EQ(valueOf(row, 5), QStringLiteral("50.0"));
    EXPECT_EQ(valueOf(row, 7), QStringLiteral("4.50"));
    EXPECT_EQ(valueOf(row, 8), QStringLiteral("0.852053"));
    EXPECT_NEAR(1.3 * 4.5 * (1.0 - std::erf(0.1 * 50.0 / (2.0 * std::sqrt(0.118079 * 50.0)))),
                0.852053, 5e-7);
}

// The footing shear with stirrups: each row of the capacity with them
// prints γi and Vd of its ratio γi・Vd/Vyd, and Vyd = Vcd + Vsd; the
// serviceability row of the concrete capacity prints the γi its γi・Vd/Vcd
// takes (1.00 in the sample: the ratio is Vd/Vcd there).
TEST(MemberDesignFormulaTest, TheFootingShearRatiosPrintTheirGammaIAndVd) {
    zuv::test::TempDir work;
    calculate("breakwater.zuv", work.path(), [](data::DesignData& dd) {
        dd.SendanModel = SendanKbn::Bou;
        for (int side = 1; side <= 2; ++side)
            dd.SendanHokyou(side) = {13, 250.0, 4.0, 90.0, 0.0, 506.8};
    });
    const ReportLayout k4 = layOut(work.path(), "K4.pdt");
    int withStirrups = 0, concrete = 0;
    for (const LayoutItem& it : k4.items()) {
        if (isBlock(it, "GSenB2.pfm")) {
            ++withStirrups;
            EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] + x[1]; },
                              {numberAt(it, 7), numberAt(it, 15)}, numberAt(it, 16), "Vyd"));
            EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] * x[1] / x[2]; },
                              {numberAt(it, 9), numberAt(it, 1), numberAt(it, 16)},
                              numberAt(it, 17), "γi・Vd/Vyd"));
        }
        if (isBlock(it, "GSenB.pfm")) {
            ++concrete;
            EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] * x[1] / x[2]; },
                              {numberAt(it, 9), numberAt(it, 1), numberAt(it, 7)}, numberAt(it, 8),
                              "γi・Vd/Vcd"));
        }
    }
    EXPECT_GE(withStirrups, 4);
    EXPECT_GE(concrete, 6);
}

// The effective-depth block of `k4`: ht is the haunch printed over 3, cut
// down to 0.1 cm, and each d+ht is d plus that ht.
void checkDepths(const ReportLayout& k4, const data::DesignData& d) {
    const LayoutItem* depths = lastBlock(k4, {"有効厚a.pfm", "有効厚b.pfm"});
    ASSERT_NE(depths, nullptr);
    const Printed haunch = numberAt(*depths, 70), ht = numberAt(*depths, 71);
    EXPECT_TRUE(readsFormula(*depths, QStringLiteral("ht = ハンチ高さ/3 = %1/3 → %2 cm "
                                                     "(0.1 cm 未満を切り捨て)")
                                          .arg(valueOf(*depths, 70), valueOf(*depths, 71))));
    EXPECT_EQ(haunch.value, d.Sunpou(SunpouIchi::Hanchi) * 100.0);
    EXPECT_DOUBLE_EQ(ht.value, std::floor(haunch.value / 3.0 * 10.0 + 1e-9) / 10.0);
    // d and d+ht of the outer bars of the three walls and of the partition.
    for (const auto& [dd, dht] : std::vector<std::pair<int, int>>{
             {3, 20}, {4, 21}, {32, 33}, {34, 35}, {42, 43}, {44, 45}, {14, 15}})
        EXPECT_TRUE(holds([](const std::vector<double>& x) { return x[0] + x[1]; },
                          {numberAt(*depths, dd), ht}, numberAt(*depths, dht), "d + ht"));
}

// The effective depths with a third of the haunch, in the reports of both
// methods (one block and template): ht is printed with the haunch it is
// worked from. By hand, the breakwater's haunch of 0.20 m: 20.0/3 = 6.67 →
// 6.6 cm, and the outer horizontal bars of the side wall d = 37.0 cm give
// d+ht = 43.6 cm (20/3 itself would read 43.7). The compression table
// prints f'ck beside its limit 0.4・f'ck: 0.4 × 30.0 = 12.00 N/mm2.
TEST(MemberDesignFormulaTest, TheDepthsAndTheCompressionLimitPrintTheirTerms) {
    zuv::test::TempDir allowable;
    const auto h11 = calculate("breakwater_h11.zuv", allowable.path(), {});
    checkDepths(layOut(allowable.path(), "K4.pdt"), *h11);

    zuv::test::TempDir work;
    const auto d = calculate("breakwater.zuv", work.path(), {});
    const ReportLayout k4 = layOut(work.path(), "K4.pdt");
    checkDepths(k4, *d);
    const LayoutItem* depths = lastBlock(k4, {"有効厚a.pfm", "有効厚b.pfm"});
    ASSERT_NE(depths, nullptr);
    EXPECT_TRUE(readsFormula(*depths, QStringLiteral("ht = ハンチ高さ/3 = 20.0/3 → 6.6 cm")));
    EXPECT_EQ(valueOf(*depths, 3), QStringLiteral("37.0"));
    EXPECT_EQ(valueOf(*depths, 20), QStringLiteral("43.6"));
    EXPECT_NEAR(std::floor(20.0 / 3.0 * 10.0) / 10.0 + 37.0, 43.6, 1e-9);

    int rows = 0;
    for (const auto& [header, row] : rowsWithHeader(k4, "G配筋表Gc.pfm")) {
        EXPECT_EQ(valueOf(*header, 61),
                  QString::fromStdString(data::FormatKetaOfValue(0, 1, d->Fck)));
        EXPECT_TRUE(holds([](const std::vector<double>& x) { return 0.4 * x[0]; },
                          {numberAt(*header, 61)}, numberAt(*row, 12), "0.4・f'ck"));
        ++rows;
    }
    EXPECT_GT(rows, 100);
}

}  // namespace zuv::ui::viewer::printed_derivations
