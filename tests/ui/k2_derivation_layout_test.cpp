// The derivations of the design-load report K2.pdt as the engineer reads
// them: each block laid out with the shipped page templates, its formula
// read off the page with the numbers printed beside it. Every case works
// one block out by hand from the data (the numbers of the bundled sample or
// of the edit made to it) and checks that the page says the formula the
// value is computed by, with its signs, brackets and labels, and that the
// formula with the printed numbers gives the printed value.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "data/report_file.h"
#include "laid_out_field.h"
#include "loads/convex_conversion.h"
#include "loads/slab_fixture.h"
#include "platform/clock.h"
#include "sample_run.h"
#include "support/temp_dir.h"
#include "ui/viewer/marked_text.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;
using namespace data::codes;

const TemplateSet& k2PageTemplates() {
    static const TemplateSet set = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    return set;
}

// `report` in `folder` laid out on a page with the shipped templates.
std::unique_ptr<ReportLayout> k2LaidOut(const fs::path& folder, const char* report = "K2.pdt") {
    return std::make_unique<ReportLayout>(readPdt(folder / report), folder, kPageLayoutWidth,
                                          &k2PageTemplates());
}

// The design-load report of the bundled sample `sample` after `edit`,
// calculated in a folder of its own and laid out.
struct K2Report {
    zuv::test::TempDir work;
    std::unique_ptr<ReportLayout> layout;
};

std::unique_ptr<K2Report> k2Report(const char* sample,
                                   const std::function<void(data::DesignData&)>& edit = {}) {
    auto r = std::make_unique<K2Report>();
    EXPECT_EQ(test::runSample(sample, r->work.path(), edit).status, design::CalcStatus::Calculated);
    r->layout = k2LaidOut(r->work.path());
    return r;
}

// The first block of `layout` laid out with `name` after block `after`
// (from the start without it); nullptr when there is none.
const LayoutItem* k2BlockAfter(const ReportLayout& layout, const char* name,
                               const LayoutItem* after = nullptr) {
    bool past = after == nullptr;
    for (const LayoutItem& it : layout.items()) {
        if (&it == after) past = true;
        if (past && &it != after && it.kind == ItemKind::Block &&
            it.text == QString::fromUtf8(name))
            return &it;
    }
    return nullptr;
}

const FieldCell* k2Cell(const LayoutItem& block, int code) {
    return ui::test::laidOutField(block, code);
}

// The text of field `code` as printed, without its padding blanks.
std::string k2Text(const LayoutItem& block, int code) {
    const FieldCell* c = k2Cell(block, code);
    return c ? c->value.trimmed().toStdString() : "(no field " + std::to_string(code) + ")";
}

// The number printed in field `code` (a negative one in brackets as well).
double k2Number(const LayoutItem& block, int code) {
    QString t = QString::fromStdString(k2Text(block, code));
    t.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char(' '));
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << "field " << code << ": '" << t.toStdString() << "'";
    return v;
}

// The row of `block` at `y` as it reads: its fixed texts and values left
// to right, without blanks and markers ("kN/m$U2$Z" reads "kN/m2").
std::string k2RowAt(const LayoutItem& block, double y) {
    std::vector<std::pair<double, QString>> runs;
    for (const FieldCell& c : block.cells)
        if (std::abs(c.y - y) < 0.01) runs.emplace_back(c.x, c.value);
    for (const CaptionText& t : block.captions)
        if (std::abs(t.y - y) < 0.01) runs.emplace_back(t.x, t.text);
    std::sort(runs.begin(), runs.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QString row;
    for (const auto& r : runs) row += plainText(r.second);
    return row.remove(QLatin1Char(' ')).toStdString();
}

// The row of `block` that holds field `code`.
std::string k2Row(const LayoutItem& block, int code) {
    const FieldCell* c = k2Cell(block, code);
    return c ? k2RowAt(block, c->y) : "(no field " + std::to_string(code) + ")";
}

// Row `n` (from 0) of the rows `block` shows.
std::string k2RowNo(const LayoutItem& block, int n) {
    std::set<double> ys;
    for (const FieldCell& c : block.cells) ys.insert(std::round(c.y * 100) / 100);
    for (const CaptionText& t : block.captions) ys.insert(std::round(t.y * 100) / 100);
    if (n >= static_cast<int>(ys.size())) return "(no row " + std::to_string(n) + ")";
    return k2RowAt(block, *std::next(ys.begin(), n));
}

// The printed texts of `codes` of `block` joined by the fixed texts `glue`
// (glue[0] before the first, glue[i] after the i-th), blanks left out: the
// row a formula prints with its own numbers.
std::string k2Formula(const LayoutItem& block, const std::vector<std::string>& glue,
                      const std::vector<int>& codes) {
    std::string s = glue.empty() ? std::string() : glue[0];
    for (std::size_t i = 0; i < codes.size(); ++i) {
        s += k2Text(block, codes[i]);
        if (i + 1 < glue.size()) s += glue[i + 1];
    }
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// --- Floating state ------------------------------------------------------------

// The floating state with ballast in both layers and a friction mat, the
// self weight of the slab summed as the page prints it: the thicknesses
// with a minus sign (downward), each times its unit weight. Unit weights
// entered here: ballast 1 18.00, ballast 2 20.00, mat 22.00 kN/m3, with
// 0.650, 0.300 and 0.120 m.
struct FloatingCase {
    const char* name;
    const char* sample;
    int16_t matRule;     // MatSeisuiatsuKbn
    const char* block;   // the page laid out
    const char* head;    // the slab's head as the page states it
    const char* slab;    // the hydrostatic pressure on the slab, worked by hand
    const char* wall;    // that on the side wall
    const char* weight;  // the self weight
    const char* slabT;   // the slab thickness with its sign
};

void PrintTo(const FloatingCase& c, std::ostream* os) { *os << c.name; }

class K2FloatingStateTest : public ::testing::TestWithParam<FloatingCase> {};

TEST_P(K2FloatingStateTest, TheSelfWeightAndTheHeadsAddUpAsPrinted) {
    const FloatingCase& c = GetParam();
    const auto report = k2Report(c.sample, [&](data::DesignData& d) {
        d.MatSeisuiatsuSw = c.matRule;
        d.Sunpou(SunpouIchi::Ballast1) = 0.65;
        d.Sunpou(SunpouIchi::Ballast2) = 0.30;
        d.Sunpou(SunpouIchi::Mat) = 0.12;
        d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast1Fuyuu) = 18.0;
        d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast2Fuyuu) = 20.0;
        d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat) = 22.0;
    });
    const ReportLayout& layout = *report->layout;
    const LayoutItem* f = k2BlockAfter(layout, c.block);
    ASSERT_NE(f, nullptr) << c.block;

    EXPECT_EQ(k2Text(*f, 13), c.slab);
    EXPECT_EQ(k2Text(*f, 10), c.wall);
    EXPECT_EQ(k2Text(*f, 14), c.weight);
    EXPECT_EQ(k2Text(*f, 3), c.slabT);
    EXPECT_EQ(k2Text(*f, 6), "-0.650");

    // The heads: the slab's from the draught and the freeboard (less the
    // mat where the rule takes it off), the side wall's from there down to
    // the slab's mid-plane above the mat.
    EXPECT_EQ(k2Row(*f, 13), std::string("底版:静水圧pb=") + c.head + "×γw=" + c.slab + "kN/m2");
    const double draught = k2Number(*f, 0), e = k2Number(*f, 20), gw = k2Number(*f, 2);
    const double t = k2Number(*f, 1), tm = k2Number(*f, 50);
    EXPECT_EQ(k2Row(*f, 10), std::string("側壁:静水圧ps=(喫水+e－t/2－tm)×γw=") + c.wall + "kN/m2");
    EXPECT_NEAR((draught + e - t / 2 - tm) * gw, k2Number(*f, 10), 0.005);
    const bool lessMat = c.matRule == MatSeisuiatsuKbn::MatHiku;
    EXPECT_NEAR((draught + e - (lessMat ? tm : 0.0)) * gw, k2Number(*f, 13), 0.005);

    // The sum of the self weight, term by term with the printed numbers.
    EXPECT_EQ(k2Row(*f, 3), k2Formula(*f, {"底版", "m×", "+バラスト1", "m×", "+バラスト2", "m×"},
                                      {3, 4, 6, 7, 60, 61}));
    EXPECT_EQ(k2Row(*f, 14), k2Formula(*f, {"+摩擦増大マット", "m×", "=g=", "kN/m2"}, {5, 40, 14}));
    const double sum = k2Number(*f, 3) * k2Number(*f, 4) + k2Number(*f, 6) * k2Number(*f, 7) +
                       k2Number(*f, 60) * k2Number(*f, 61) + k2Number(*f, 5) * k2Number(*f, 40);
    EXPECT_NEAR(sum, k2Number(*f, 14), 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    K2, K2FloatingStateTest,
    ::testing::Values(
        // Quay wall, limit state: draught 10.500 m, freeboard 1.000 m, slab
        // 0.700 m of 24.50 kN/m3, sea water 10.10 kN/m3. Slab (10.5 + 1.0)
        // × 10.10 = 116.15; wall (10.5 + 1.0 - 0.35 - 0.12) × 10.10 =
        // 111.40; weight -(0.7 × 24.5 + 0.65 × 18 + 0.3 × 20 + 0.12 × 22) =
        // -(17.15 + 11.70 + 6.00 + 2.64) = -37.49.
        FloatingCase{"G1", "quay_wall.zuv", MatSeisuiatsuKbn::Kissui, "浮G1.pfm", "(喫水+e)",
                     "116.15", "111.40", "-37.49", "-0.700"},
        // The same with the mat off the slab's head: (11.5 - 0.12) × 10.10
        // = 114.94.
        FloatingCase{"G2", "quay_wall.zuv", MatSeisuiatsuKbn::MatHiku, "浮G2.pfm", "(喫水+e－tm)",
                     "114.94", "111.40", "-37.49", "-0.700"},
        // Breakwater, allowable stress: draught 12.000 m, slab 0.800 m.
        // Slab (12 + 1 - 0.12) × 10.10 = 130.09; wall (13 - 0.4 - 0.12) ×
        // 10.10 = 126.05; weight -(19.60 + 11.70 + 6.00 + 2.64) = -39.94.
        FloatingCase{"K2", "breakwater_h11.zuv", MatSeisuiatsuKbn::MatHiku, "浮K2.pfm",
                     "(喫水+e－tm)", "130.09", "126.05", "-39.94", "-0.800"}),
    [](const auto& info) { return std::string(info.param.name); });

// The installation state of the allowable-stress method: the partition
// wall between rooms whose water differs by 1.0 m takes γw × 1.0 =
// 10.10 kN/m2, as a long-term load divided by 1.5 (10.10 / 1.5 = 6.73) or
// as a short-term one (10.10).
TEST(K2InstallationStateTest, TheDesignLoadSaysWhetherItIsDividedBy15) {
    for (const int16_t rule : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(rule);
        const auto report =
            k2Report("breakwater_h11.zuv", [&](data::DesignData& d) { d.SuetsukeKajuuSw = rule; });
        const ReportLayout& layout = *report->layout;
        const LayoutItem* b = k2BlockAfter(layout, rule == 1 ? "据付a.pfm" : "据付b.pfm");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(k2Text(*b, 1), "10.10");
        if (rule == 1) {
            EXPECT_EQ(k2Text(*b, 2), "6.73");
            EXPECT_EQ(k2Row(*b, 1), "隔壁の荷重p=γw×1.0m=10.10kN/m3×1.0m=10.10kN/m2");
            EXPECT_EQ(k2Row(*b, 2), "設計荷重(長期荷重)p/1.5=6.73kN/m2");
            EXPECT_NEAR(k2Number(*b, 1) / 1.5, k2Number(*b, 2), 0.005);
        } else {
            EXPECT_EQ(k2Row(*b, 2), "設計荷重(短期荷重)p=10.10kN/m2");
        }
    }
}

// --- Inside loads of a side wall ---------------------------------------------

// The bundled quay wall (limit state, H19), its wall across the face line in
// the wave trough: the fill pressure, the internal water pressure at rest
// and at the trough, their variation and the design load of the ultimate
// state, as laid out one after the other.
class K2SideWallInsideTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { report_ = k2Report("quay_wall.zuv").release(); }
    static void TearDownTestSuite() {
        delete report_;
        report_ = nullptr;
    }
    static const ReportLayout& layout() { return *report_->layout; }
    // The first block `name` of the wave-trough section of the wall across
    // the face line (the first section with a variation ΔS).
    static const LayoutItem* trough(const char* name) {
        const LayoutItem* variation = k2BlockAfter(layout(), "ΔS.pfm");
        if (!variation) return nullptr;
        // The section starts with its fill pressure: the last D01 before ΔS.
        const LayoutItem* start = nullptr;
        for (const LayoutItem& it : layout().items()) {
            if (&it == variation) break;
            if (it.kind == ItemKind::Block && it.text == QStringLiteral("D01.pfm")) start = &it;
        }
        return k2BlockAfter(layout(), name, start);
    }
    static K2Report* report_;
};
K2Report* K2SideWallInsideTest::report_ = nullptr;

// Fill pressure: K0 = 0.60 on qw = 10.00 and qr = 10.00 kN/m2 and a lid of
// 0.500 m of 22.60 kN/m3 in air: Dt = 0.6 × (10 + 10 + 0.5 × 22.6) =
// 18.78; down to L = 3.580 m (the room) with γ' = 10.00: Dm = 18.78 + 0.6 ×
// 10 × 3.58 = 40.26; constant over the rest r = 11.670 m: AD = (18.78 +
// 40.26) / 2 × 3.58 + 40.26 × 11.67 = 105.68 + 469.83 = 575.52 kN/m.
TEST_F(K2SideWallInsideTest, TheFillPressureStatesItsFormulas) {
    const LayoutItem* b = trough("D2.pfm");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(k2Text(*b, 3), "18.78");
    EXPECT_EQ(k2Text(*b, 6), "40.26");
    EXPECT_EQ(k2Text(*b, 50), "575.52");
    EXPECT_EQ(k2Row(*b, 3), "上端の土圧Dt=K0・(qw+qr+ts・γs+ta・γa)=18.78kN/m2(K0=0.60)");
    EXPECT_EQ(k2Row(*b, 6), "限界深さL=3.580mγ'=10.00kN/m3D限度Dm=Dt+K0・γ'・L=40.26kN/m2");
    EXPECT_EQ(k2Row(*b, 50), "残りの高さr=11.670m土圧の合計AD=(Dt+Dm)/2・L+Dm・r=575.52kN/m");
    const double K0 = k2Number(*b, 0), Dt = k2Number(*b, 3), Dm = k2Number(*b, 6);
    const double L = k2Number(*b, 4), r = k2Number(*b, 11);
    EXPECT_NEAR(K0 * (k2Number(*b, 90) + k2Number(*b, 91) + k2Number(*b, 1) * k2Number(*b, 2) +
                      k2Number(*b, 60) * k2Number(*b, 61)),
                Dt, 0.005);
    EXPECT_NEAR(Dt + K0 * k2Number(*b, 5) * L, Dm, 0.005);
    EXPECT_NEAR((Dt + Dm) / 2 * L + Dm * r, k2Number(*b, 50), 0.005);
}

// The internal water at rest: the internal level stands Δh = 0.600 m above
// the front (L.W.L), S = 10.10 × 0.600 = 6.06 kN/m2, constant over e =
// 14.650 m down to the slab's mid-plane: A = 6.06 × (0.600 / 2 + 14.650) =
// 90.60 kN/m. At the trough of the ultimate state the front drops by Hmax/3
// = 1.200 / 3 = 0.400 m: Δh = 0.600 + 0.400 = 1.000 m, S' = 10.10, e =
// 14.250 m, A = 10.10 × (0.5 + 14.25) = 148.98 kN/m.
TEST_F(K2SideWallInsideTest, TheWaterPressureStatesItsResultantAndHead) {
    const LayoutItem* s = trough("S1.pfm");
    const LayoutItem* t = trough("S2.pfm");
    ASSERT_TRUE(s && t);
    for (const LayoutItem* b : {s, t}) {
        const double A = k2Number(*b, 41);
        EXPECT_EQ(k2Row(*b, 41), std::string("合計A=γw・Δh・(|Δh|/2+e)=") + k2Text(*b, 41) +
                                     "kN/m(|Δh|=" + k2Text(*b, 60) + "m)");
        EXPECT_NEAR(k2Number(*b, 8) * k2Number(*b, 13) * (k2Number(*b, 60) / 2 + k2Number(*b, 14)),
                    A, 0.01);
        EXPECT_NEAR(k2Number(*b, 8) * k2Number(*b, 13), k2Number(*b, 40), 0.005);
    }
    EXPECT_EQ(k2Text(*s, 41), "90.60");
    // The pressure at the slab is named by the block's symbol.
    EXPECT_EQ(k2Row(*s, 40), "底版位置S=γw・Δh=6.06(6.06)kN/m2一定部の高さe=14.650m");
    EXPECT_EQ(k2Row(*t, 40), "底版位置S'=γw・Δh=10.10(10.10)kN/m2一定部の高さe=14.250m");
    EXPECT_EQ(k2Text(*t, 13), "1.000");
    EXPECT_EQ(k2Text(*t, 41), "148.98");
    // The trough's head is the head at rest Δh0 and the drop d = HD / 3,
    // both printed before the head they make.
    EXPECT_EQ(k2Row(*t, 90), "S'水圧γw・Δh波の谷:HD=1.200md=HD×1/3=0.400m");
    EXPECT_EQ(k2Row(*t, 13), "静水時の水位差Δh0=0.600m水位差Δh=Δh0+d=1.000mγw=10.10kN/m3");
    EXPECT_NEAR(k2Number(*t, 20) + k2Number(*t, 90), k2Number(*t, 13), 0.0005);
    EXPECT_NEAR(k2Number(*t, 30) / k2Number(*t, 80), k2Number(*t, 90), 0.0005);
}

// The variation is the trough's pressure less the one at rest: ΔS = S' - S
// = 10.10 - 6.06 = 4.04 kN/m2 at the slab, and of the resultants 148.98 -
// 90.60 = 58.38 kN/m (the page said S - S', which gives -4.04).
TEST_F(K2SideWallInsideTest, TheVariationIsTheTroughLessTheRest) {
    const LayoutItem* v = trough("ΔS.pfm");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(k2Row(*v, 64), "ΔS=S'－S=10.10－6.06=4.04kN/m2(底版位置)");
    // The numbers it puts in are those the blocks above name S' and S by.
    const LayoutItem* s = trough("S1.pfm");
    const LayoutItem* t = trough("S2.pfm");
    ASSERT_TRUE(s && t);
    EXPECT_EQ(k2Text(*v, 70), k2Text(*t, 50));
    EXPECT_EQ(k2Text(*v, 10), k2Text(*s, 50));
    EXPECT_EQ(k2Row(*v, 65), "AΔS=AS'+－AS+=148.98－90.60=58.38kN/m");
    EXPECT_NEAR(k2Number(*v, 70) - k2Number(*v, 10), k2Number(*v, 64), 0.005);
    EXPECT_NEAR(k2Number(*v, 63) - k2Number(*v, 51), k2Number(*v, 65), 0.005);
}

// The design load of the ultimate state (γD = γS = 1.1, γΔS = 1.2): T =
// 1.1 × 575.52 + 1.1 × 90.60 + 1.2 × 58.38 = 802.79 kN/m over h = 15.250 m;
// the bottom is the loads at the slab's mid-plane, 1.1 × 40.26 + 1.1 × 6.06
// + 1.2 × 4.04 = 55.80, and the top 2 × 802.79 / 15.25 - 55.80 = 49.48.
// The wall along the face line at rest (no trough, no ΔS) has two terms
// only: 40.26 + 6.06 = 46.32 (the page printed an empty "+ ×" term).
TEST_F(K2SideWallInsideTest, TheDesignTrapezoidAddsItsTermsAndStatesItsTop) {
    const LayoutItem* total = trough("側設G2.pfm");
    const LayoutItem* trap = trough("側設台G2.pfm");
    ASSERT_TRUE(total && trap);
    // The totals the factors multiply are printed beside them: the fill's
    // AD, the water's positive part and the variation's (those of the
    // blocks above).
    EXPECT_EQ(k2Row(*total, 4),
              "合計荷重T=γD・AD+γS・A++γ3・A3(A+:Sの合計の正の部分、A3:ΔSの合計)");
    EXPECT_EQ(k2Row(*total, 0), "=1.1×575.52+1.1×90.60+1.2×58.38=802.79kN/m");
    EXPECT_NEAR(1.1 * 575.52 + 1.1 * 90.60 + 1.2 * 58.38, k2Number(*total, 0), 0.005);
    EXPECT_EQ(k2Row(*trap, 20), k2Formula(*trap, {"下端=", "×", "+", "×", "+", "×", "=", "kN/m2"},
                                          {0, 1, 2, 3, 4, 5, 20}));
    EXPECT_EQ(k2Text(*trap, 20), "55.80");
    EXPECT_NEAR(k2Number(*trap, 0) * k2Number(*trap, 1) + k2Number(*trap, 2) * k2Number(*trap, 3) +
                    k2Number(*trap, 4) * k2Number(*trap, 5),
                k2Number(*trap, 20), 0.005);
    EXPECT_EQ(k2Row(*trap, 16), "上端=2T/h－下端=49.48kN/m2");
    EXPECT_NEAR(2 * k2Number(*trap, 15) / k2Number(*trap, 17) - k2Number(*trap, 20),
                k2Number(*trap, 16), 0.005);

    // The first wall, at rest: two terms, and the third's name said not to count.
    const LayoutItem* rest = k2BlockAfter(layout(), "側設台G1.pfm");
    const LayoutItem* restTotal = k2BlockAfter(layout(), "側設G1.pfm");
    ASSERT_TRUE(rest && restTotal);
    EXPECT_EQ(k2Row(*rest, 20), "下端=40.26×1.0+6.06×1.0=46.32kN/m2(底版中心の値×荷重係数)");
    EXPECT_EQ(k2Row(*rest, 16), "上端=2T/h－下端=41.04kN/m2");
    // 575.52 + 90.60 = 666.12
    EXPECT_EQ(k2Row(*restTotal, 0), "合計荷重T=γD・AD+γS・A+=1.0×575.52+1.0×90.60=666.12kN/m");
    EXPECT_EQ(k2Row(*restTotal, 4),
              "(AD:中詰め土圧の合計、A+:内部水圧の合計の正の部分。ΔSは考えない:係数1.0)");
}

// The same loads converted into a uniform load (SokuhekiKanzan 1): the
// first wall's T = 666.12 kN/m over h = 15.250 m gives w = 666.12 / 15.25 =
// 43.68 kN/m2.
TEST(K2SideWallUniformTest, TheUniformLoadIsTheTotalOverTheHeight) {
    const auto report = k2Report(
        "quay_wall.zuv", [](data::DesignData& d) { d.SokuhekiKanzan = SokuhekiKanzanKbn::Touhen; });
    const ReportLayout& layout = *report->layout;
    const LayoutItem* u = k2BlockAfter(layout, "側設等.pfm");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(k2Row(*u, 16), "等分布荷重に換算T=666.12kN/m作用高さh=15.250mw=T/h=43.68kN/m2");
    EXPECT_NEAR(k2Number(*u, 15) / k2Number(*u, 17), k2Number(*u, 16), 0.005);
}

// --- Outside loads of a side wall ---------------------------------------------

// The wave pressure on the seaward wall of the bundled breakwater (limit
// state, H19), the first case, H.W.L: one segment from 85.76 at the top to
// 53.11 kN/m2 at the slab over 17.400 m, P = (85.76 + 53.11) / 2 × 17.4 =
// 1208.17 kN/m; the fill behind it, a lid of 0.500 m under water (12.50
// kN/m3) with K0 = 0.60, Dt = 3.75, Dm = 3.75 + 0.6 × 10 × 4.125 = 28.50,
// AD = (3.75 + 28.50) / 2 × 4.125 + 28.50 × 13.275 = 444.85 kN/m. With γH =
// 1.2 and γD = 0.9: ΣP = 1.2 × 1208.17 - 0.9 × 444.85 = 1049.44 kN/m; the
// top keeps the net intensity there, 1.2 × 85.76 - 0.9 × 3.75 = 99.54
// kN/m2 (the page printed "3.75 / 85.76"), and the bottom 2 × 1049.44 /
// 17.4 - 99.54 = 21.09 kN/m2 (printed with no formula).
TEST(K2WavePressureTest, TheTrapezoidStatesItsTopAndBottom) {
    const auto report = k2Report("breakwater.zuv");
    const ReportLayout& layout = *report->layout;
    const LayoutItem* w = k2BlockAfter(layout, "完波設台G.pfm");
    ASSERT_NE(w, nullptr);
    const LayoutItem* segment = nullptr;
    const LayoutItem* fill = nullptr;
    for (const LayoutItem& it : layout.items()) {
        if (&it == w) break;
        if (it.text == QStringLiteral("H_Da3.pfm")) segment = &it;
        if (it.text == QStringLiteral("D1.pfm")) fill = &it;
    }
    ASSERT_TRUE(segment && fill);
    EXPECT_EQ(k2Text(*segment, 4), "1208.17");
    EXPECT_EQ(k2Text(*fill, 50), "444.85");
    EXPECT_EQ(k2Text(*w, 25), "1049.44");
    EXPECT_EQ(k2Row(*w, 25), "合計ΣP=γH・P－γD・AD=1049.44kN/m");
    const double gH = k2Number(*w, 1), gD = k2Number(*w, 2);
    EXPECT_NEAR(gH * k2Number(*w, 24) - gD * k2Number(*fill, 50), k2Number(*w, 25), 0.005);
    EXPECT_EQ(k2Row(*w, 26), "上端=γH×85.76-γD×3.75=99.54kN/m2(上端の波圧と中詰め土圧)");
    EXPECT_NEAR(gH * k2Number(*w, 4) - gD * k2Number(*w, 3), k2Number(*w, 26), 0.005);
    EXPECT_EQ(k2Row(*w, 30), "下端=2ΣP/H－上端=21.09kN/m2");
    EXPECT_NEAR(2 * k2Number(*w, 25) / k2Number(*w, 17) - k2Number(*w, 26), k2Number(*w, 30),
                0.005);
}

// The same wall with the other conversions of its net total: uniform over
// the height (SokuhekiKanzan 1: w = 1049.44 / 17.4 = 60.31 kN/m2), and,
// with a tenth of the wave pressure, a net total that does not press the
// wall (P = 120.84 kN/m, 1.2 × 120.84 - 0.9 × 444.85 = -255.36 kN/m): no load, or the
// triangle of the wave pressure at the top, 1.2 × 8.58 = 10.30 kN/m2.
TEST(K2WavePressureTest, TheOtherConversionsStateTheirFormulas) {
    {
        const auto report = k2Report("breakwater.zuv", [](data::DesignData& d) {
            d.SokuhekiKanzan = SokuhekiKanzanKbn::Touhen;
        });
        const ReportLayout& layout = *report->layout;
        const LayoutItem* u = k2BlockAfter(layout, "完波設等G.pfm");
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(k2Row(*u, 26), "合計ΣP=γH・P－γD・AD=1049.44kN/mw=ΣP/H=60.31kN/m2");
        EXPECT_NEAR(k2Number(*u, 25) / k2Number(*u, 17), k2Number(*u, 26), 0.005);
        EXPECT_EQ(k2Row(*u, 23), "外側の合力P=1208.17kN/m中詰め土圧の合力AD=444.850kN/m");
    }
    for (const int16_t rule : {HaatsuMinusKbn::Mushi, HaatsuMinusKbn::Sankaku}) {
        SCOPED_TRACE(rule);
        const auto report = k2Report("breakwater.zuv", [&](data::DesignData& d) {
            d.HaatsuMinusShori = rule;
            for (int k = 0; k <= 8; ++k)
                for (int dir = 0; dir <= 1; ++dir)
                    for (int i = 0; i <= 10; ++i) d.HaatsuBunpu(k, dir).Atsu(i) *= 0.1;
        });
        const ReportLayout& layout = *report->layout;
        const LayoutItem* n =
            k2BlockAfter(layout, rule == HaatsuMinusKbn::Mushi ? "完波設G－.pfm" : "完波設G2.pfm");
        ASSERT_NE(n, nullptr);
        const double gH = k2Number(*n, 1), gD = k2Number(*n, 2);
        EXPECT_NEAR(gH * k2Number(*n, 24) - gD * k2Number(*n, 23), k2Number(*n, 25), 0.01);
        EXPECT_LE(k2Number(*n, 25), 0.0);
        if (rule == HaatsuMinusKbn::Mushi) {
            EXPECT_EQ(k2Row(*n, 25), std::string("合計ΣP=γH・P－γD・AD=") + k2Text(*n, 25) +
                                         "kN/m≦0なので荷重はない");
            EXPECT_EQ(k2Number(*n, 26), 0.0);
        } else {
            EXPECT_EQ(k2Row(*n, 26), std::string("上端=γH×") + k2Text(*n, 3) + "=" +
                                         k2Text(*n, 26) + "kN/m2下端" + k2Text(*n, 27) + "kN/m2");
            EXPECT_NEAR(gH * k2Number(*n, 3), k2Number(*n, 26), 0.005);
        }
        EXPECT_EQ(k2Number(*n, 27), 0.0);
    }
}

// The rear wall of the quay wall under the H11 edition (limit state): the
// bottom of the trapezoid is the net intensity at the slab's mid-plane,
// the fill and internal water pressing outward less the active earth
// pressure and the residual water pressing inward, each with its factor
// (the page printed the four products with no sign between them); the top
// 2T/H less the bottom. The totals: inside γD × AD + γS × A, outside γDa ×
// Da + γSr × Ar, and their difference. The active earth pressure is the
// sum of its segments, each (p1 + p2) / 2 × h.
TEST(K2EarthPressureTest, TheNetIntensitiesCarryTheirSigns) {
    for (const bool allowable : {false, true}) {
        SCOPED_TRACE(allowable);
        const auto report = k2Report("quay_wall.zuv", [&](data::DesignData& d) {
            d.Kijun2007Sw = KijunKbn::H11;
            if (allowable) d.SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
        });
        const ReportLayout& layout = *report->layout;
        const LayoutItem* b = k2BlockAfter(layout, allowable ? "H_Da6.pfm" : "H_Da7.pfm");
        const LayoutItem* c = k2BlockAfter(layout, allowable ? "H_Da4.pfm" : "H_Da5.pfm");
        const LayoutItem* sum = k2BlockAfter(layout, "H_Da0.pfm");
        ASSERT_TRUE(b && c && sum);
        EXPECT_EQ(k2Row(*b, 20),
                  k2Formula(*b, {"下端=", "×", "+", "×", "－(", "×", "+", "×", ")=", "kN/m2"},
                            {0, 1, 2, 3, 4, 5, 6, 7, 20}));
        EXPECT_NEAR(k2Number(*b, 0) * k2Number(*b, 1) + k2Number(*b, 2) * k2Number(*b, 3) -
                        (k2Number(*b, 4) * k2Number(*b, 5) + k2Number(*b, 6) * k2Number(*b, 7)),
                    k2Number(*b, 20), 0.005);
        // Each total with its factor and the total it multiplies, as the
        // blocks above print them (checked below).
        EXPECT_EQ(k2Row(*c, 0),
                  k2Formula(*c, {"内側の合計=γD・AD+γS・AS+=", "×", "+", "×", "=", "kN/m"},
                            {10, 5, 11, 6, 0}));
        EXPECT_EQ(k2Row(*c, 1),
                  k2Formula(*c, {"外側の合計=γDa・Da+γSr・ASr+=", "×", "+", "×", "=", "kN/m"},
                            {12, 7, 13, 8, 1}));
        EXPECT_NEAR(k2Number(*c, 10) * k2Number(*c, 5) + k2Number(*c, 11) * k2Number(*c, 6),
                    k2Number(*c, 0), 0.005);
        EXPECT_NEAR(k2Number(*c, 12) * k2Number(*c, 7) + k2Number(*c, 13) * k2Number(*c, 8),
                    k2Number(*c, 1), 0.005);
        EXPECT_NEAR(k2Number(*c, 0) - k2Number(*c, 1), k2Number(*c, 2), 0.005);
        // The totals from those of the blocks before: AD of the fill, A of
        // the internal water and of the residual water (each at least 0).
        const LayoutItem* fill = nullptr;
        std::vector<const LayoutItem*> water;
        for (const LayoutItem& it : layout.items()) {
            if (&it == c) break;
            if (it.text == QStringLiteral("D01.pfm")) water.clear();
            if (it.text == QStringLiteral("D1.pfm") || it.text == QStringLiteral("D2.pfm") ||
                it.text == QStringLiteral("D3.pfm"))
                fill = &it;
            if (it.text == QStringLiteral("S1.pfm")) water.push_back(&it);
        }
        ASSERT_TRUE(fill && water.size() == 2);
        const double aS = std::max(0.0, k2Number(*water[0], 41));
        const double aSr = std::max(0.0, k2Number(*water[1], 41));
        EXPECT_NEAR(k2Number(*c, 10) * k2Number(*fill, 50) + k2Number(*c, 11) * aS, k2Number(*c, 0),
                    0.005);
        EXPECT_NEAR(k2Number(*c, 12) * k2Number(*sum, 1) + k2Number(*c, 13) * aSr, k2Number(*c, 1),
                    0.005);
        EXPECT_EQ(k2Text(*c, 5), k2Text(*fill, 50));
        EXPECT_EQ(k2Number(*c, 6), aS);
        EXPECT_EQ(k2Text(*c, 7), k2Text(*sum, 1));
        EXPECT_EQ(k2Number(*c, 8), aSr);
        // Da: the sum of the segments under the heading of the active earth
        // pressure.
        double segments = 0;
        for (const LayoutItem& it : layout.items()) {
            if (&it == sum) break;
            if (it.text == QStringLiteral("1行.pfm") && k2Text(it, 0) == "主働土圧") segments = 0;
            if (it.text == QStringLiteral("H_Da3.pfm")) {
                EXPECT_NEAR((k2Number(it, 1) + k2Number(it, 2)) / 2 * k2Number(it, 3),
                            k2Number(it, 4), 0.005);
                segments += k2Number(it, 4);
            } else if (it.text == QStringLiteral("H_Da2.pfm")) {
                EXPECT_NEAR(k2Number(it, 1) * k2Number(it, 2) / 2, k2Number(it, 3), 0.005);
                segments += k2Number(it, 3);
            } else if (it.text == QStringLiteral("H_Da1.pfm")) {
                EXPECT_NEAR(k2Number(it, 1) * k2Number(it, 2), k2Number(it, 3), 0.005);
                segments += k2Number(it, 3);
            }
        }
        EXPECT_NEAR(segments, k2Number(*sum, 1), 0.005);
        EXPECT_EQ(k2Row(*sum, 1),
                  std::string("主働土圧の合力Da=各区分の合力の和=") + k2Text(*sum, 1) + "kN/m");
        // The trapezoid over the acting height.
        const LayoutItem* t = k2BlockAfter(layout, "H_Da8.pfm", b);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(k2Row(*t, 16),
                  k2Formula(*t, {"下端", "kN/m2上端=2T/H－下端=", "kN/m2"}, {20, 16}));
        EXPECT_NEAR(2 * k2Number(*t, 15) / k2Number(*t, 17) - k2Number(*t, 20), k2Number(*t, 16),
                    0.005);
        // The allowable-stress method takes the earthquake at 1/1.5.
        if (allowable) {
            const LayoutItem* j = k2BlockAfter(layout, "H_DaJi.pfm");
            ASSERT_NE(j, nullptr);
            EXPECT_EQ(k2Row(*j, 1), k2Formula(*j, {"下端", "/1.5=", "kN/m2上端", "/1.5=", "kN/m2"},
                                              {0, 1, 2, 3}));
            EXPECT_NEAR(k2Number(*j, 0) / 1.5, k2Number(*j, 1), 0.005);
            EXPECT_NEAR(k2Number(*j, 2) / 1.5, k2Number(*j, 3), 0.005);
        }
    }
}

// --- Bottom slab and footing --------------------------------------------------

// The combination blocks of the allowable-stress breakwater at H.W.L: the
// water under the slab F = (1.600 - (-17.000)) × 10.10 = 187.86 kN/m2 (the
// page subtracted the bottom level before multiplying, without brackets);
// the slab's own weight D = 0.5 × 22.6 + 18.2 × 18 + 0.8 × 24.5 = 11.30 +
// 327.60 + 19.60 = 358.50 kN/m2; a footing 0.700 m thick at its tip under
// water with 20.000 kN/m2 on it, (24.50 - 10.10) × 0.7 + 20 = 30.08 kN/m2.
TEST(K2SlabLoadTest, TheCombinationBlocksStateTheirFormulas) {
    const auto report = k2Report("breakwater_h11.zuv");
    const ReportLayout& layout = *report->layout;
    const LayoutItem* f = k2BlockAfter(layout, "完底3.pfm");
    const LayoutItem* d = k2BlockAfter(layout, "完底1.pfm");
    const LayoutItem* g = k2BlockAfter(layout, "完底2.pfm");
    ASSERT_TRUE(f && d && g);
    EXPECT_EQ(k2Row(*f, 5), "静水圧F(H.W.L時)=(H.W.L1.600m－底面-17.000m)×γw10.10=187.86kN/m2");
    EXPECT_NEAR((k2Number(*f, 2) - k2Number(*f, 3)) * k2Number(*f, 4), k2Number(*f, 5), 0.005);
    EXPECT_EQ(k2Text(*d, 10), "358.50");
    EXPECT_EQ(k2RowNo(*d, 0), "自重・積載荷重D(下向き)=各層の厚さ×単位体積重量の和+積載荷重");
    // The sum itself, term by term with the printed numbers, over three rows.
    EXPECT_EQ(k2Row(*d, 0),
              k2Formula(*d, {"D=蓋", "m×", "kN/m3+中詰め砂", "m×", "kN/m3"}, {0, 1, 3, 4}));
    EXPECT_NEAR(k2Number(*d, 0) * k2Number(*d, 1) + k2Number(*d, 3) * k2Number(*d, 4) +
                    k2Number(*d, 11) * k2Number(*d, 12) + k2Number(*d, 20) * k2Number(*d, 21) +
                    k2Number(*d, 6) * k2Number(*d, 7) + k2Number(*d, 9),
                k2Number(*d, 10), 0.005);
    EXPECT_EQ(k2Text(*g, 12), "30.08");
    // Each position of the footing on a row of its own, its height and
    // surcharge named as the formula names them.
    EXPECT_EQ(k2Row(*g, 12), k2Formula(*g, {"積載荷重q=", "kN/m2(γc－γw)×h+q=", "kN/m2"}, {8, 12}));
    EXPECT_EQ(k2Row(*g, 13), k2Formula(*g, {"積載荷重q=", "kN/m2(γc－γw)×h+q=", "kN/m2"}, {9, 13}));
    for (const auto& [h, q, v] : {std::tuple{4, 8, 12}, std::tuple{5, 9, 13}})
        EXPECT_NEAR((k2Number(*g, 6) - k2Number(*g, 7)) * k2Number(*g, h) + k2Number(*g, q),
                    k2Number(*g, v), 0.005);
}

// A span with a break point converted as the derivation prints it, laid
// out with the templates: one room between wall centres at 1 and 6 m (L =
// 5.000 m), its break point L1 from the left end.
struct ConvexCase {
    const char* name;
    double wL, wM, wR, L1;
    int16_t rule;                   // GouseiKanzanKbn
    const char* block;              // the block of the conversion
    std::vector<const char*> rows;  // its rows as printed, blanks left out
};

void PrintTo(const ConvexCase& c, std::ostream* os) { *os << c.name; }

class K2ConvexConversionTest : public ::testing::TestWithParam<ConvexCase> {};

TEST_P(K2ConvexConversionTest, TheAreasAndTheConvertedValueFollowFromThePrintedNumbers) {
    const ConvexCase& c = GetParam();
    zuv::test::TempDir dir;
    {
        auto d = zuv::test::slabModel();
        zuv::test::layOutSlab(*d, {0, 1, 6, 7});
        d->TotsuShoriTeiban = TotsuShoriKbn::Touhen;
        d->GouseiKajuuKanzan = c.rule;
        data::TeibanKajuuRec r = d->TeibanKajuuHina;
        r.Ten(1).Chi(0) = c.wL;
        r.Ten(1).Chi(1) = c.wR;
        r.Ten(1).Chi(2) = c.wM;
        r.Ten(1).X(2) = 1 + c.L1;
        r.TenSuu = 1;
        FixedClock clock({2026, 12, 12, 10, 0, 0});
        data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
        loads::Cal_TotsuKajuu(*d, r, 1, &report, 0);
        report.close();
    }
    const auto laid = k2LaidOut(dir.path());
    const ReportLayout& layout = *laid;
    const LayoutItem* b = k2BlockAfter(layout, c.block);
    ASSERT_NE(b, nullptr) << c.block;
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(k2RowNo(*b, static_cast<int>(i)), std::string(c.rows[i])) << "row " << i;

    // Each area from its two values and its length, then the whole.
    const auto value = [&](int magnitude, int sign, int first) {
        const double m =
            k2Cell(*b, magnitude) && !k2Text(*b, magnitude).empty() ? k2Number(*b, magnitude) : 0.0;
        return k2Number(*b, first) + (k2Text(*b, sign) == std::string("-") ? -m : m);
    };
    EXPECT_NEAR(value(2, 1, 0) / 2 * k2Number(*b, 3), k2Number(*b, 4), 0.005);
    EXPECT_NEAR(value(7, 6, 5) / 2 * k2Number(*b, 8), k2Number(*b, 9), 0.005);
    EXPECT_NEAR(k2Number(*b, 4) + k2Number(*b, 9), k2Number(*b, 10), 0.005);
    const std::string block = c.block;
    if (block == "完底変1.pfm" || block == "完底変2.pfm") {
        EXPECT_NEAR(2 * k2Number(*b, 12) / k2Number(*b, 13) - k2Number(*b, 14), k2Number(*b, 15),
                    0.005);
    }
    if (block == "完底変3-B.pfm" || block == "完底変3-C.pfm") {
        EXPECT_NEAR(k2Number(*b, 12) / k2Number(*b, 13), k2Number(*b, 15), 0.005);
    }
    // The sign change: the triangle up to the zero point, its length z from
    // the break value, the other end and the length of the part it lies in.
    if (const LayoutItem* other = k2BlockAfter(layout, "完底変3-D.pfm", b)) {
        const double wM = std::abs(k2Number(*b, 0)), wEnd = std::abs(k2Number(*other, 16));
        EXPECT_NEAR(wM * (k2Number(*b, 71) - k2Number(*b, 8)) / (wM + wEnd), k2Number(*b, 3),
                    0.0005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    K2, K2ConvexConversionTest,
    ::testing::Values(
        // Downward, no sign change, trapezoid rule: A1 = (-10 - 20) / 2 × 2 =
        // -30, A2 = (-20 - 30) / 2 × 3 = -75, A = -105; the end kept is the
        // larger, -30, and the other w' = 2 × (-105) / 5 - (-30) = -12.
        ConvexCase{"Trapezoid",
                   -10,
                   -20,
                   -30,
                   2,
                   GouseiKanzanKbn::Daikei,
                   "完底変1.pfm",
                   {"A1=(左端+中央)/2×L1=(-10.000-20.000)/2×2.000m=-30.00kN/m",
                    "A2=(中央+右端)/2×L2=(-20.000-30.000)/2×3.000m=-75.00kN/m",
                    "A=A1+A2=-105.00kN/m絶対値の大きい方の端の値wE=-30.00kN/m2",
                    "台形の他端w'=2A/L－wE=2×(-105.00)/5.000－(-30.00)=-12.00kN/m2"}},
        // The sign changes in the left part: that part counted as the
        // triangle from 0 at the left end, A1 = (0 + 20) / 2 × 2 = 20; A2 =
        // (20 + 30) / 2 × 3 = 75; A = 95; w' = 2 × 95 / 5 - 30 = 8.
        ConvexCase{
            "TrapezoidWithASignChange",
            -10,
            20,
            30,
            2,
            GouseiKanzanKbn::Daikei,
            "完底変2.pfm",
            {"符号の変わる側の端の値-10.00kN/m2は0として三角形の面積を数える",
             "A1=(0.000+20.000)/2×L12.000m=20.00kN/m", "A2=(20.000+30.000)/2×L23.000m=75.00kN/m",
             "A=A1+A2=95.00kN/m残す端の値wE=30.00kN/m2",
             "台形の他端w'=2A/L－wE=2×95.00/5.000－30.00=8.00kN/m2"}},
        // Uniform rule, no sign change: the larger end 30 governs its part of
        // 2 m, shorter than L/2 = 2.5 m: u = A / L with A1 = (10 + 20) / 2 ×
        // 3 = 45, A2 = (20 + 30) / 2 × 2 = 50, u = 95 / 5 = 19.
        ConvexCase{"UniformMean",
                   10,
                   20,
                   30,
                   3,
                   GouseiKanzanKbn::Touhen,
                   "完底変3-B.pfm",
                   {"支配する部分の長さ2.000m＜L/2L=5.000m",
                    "面積(10.000+20.000)/2×3.000m=45.00kN/m", "(20.000+30.000)/2×2.000m=50.00kN/m",
                    "A=95.00kN/m", "換算等分布荷重u=A/L=95.00/5.000=19.00kN/m2"}},
        // Uniform rule with the sign change in the left part: the right part
        // of 3 m governs (>= 2.5 m): u is the larger of its end 30 and the
        // break value 20; the left area is the triangle from 20 to the zero
        // point z = 20 × 2 / (20 + 10) = 1.333 m, 20 / 2 × 1.333 = 13.33.
        ConvexCase{
            "UniformLargest",
            -10,
            20,
            30,
            2,
            GouseiKanzanKbn::Touhen,
            "完底変3-A.pfm",
            {"支配する部分の長さ3.000m≧L/2L=5.000m", "面積(20.000)/2×1.333m=13.33kN/m",
             "(20.000+30.000)/2×3.000m=75.00kN/m", "A=88.33kN/m(A/Lは用いない:A=88.33、L=5.000m)",
             "換算等分布荷重u=支配する側の端の値と中央の値の絶対値の大きい方=30.00kN/m2"}},
        // The same with the break at 3 m: the right part of 2 m governs, u =
        // A / L; z = 20 × 3 / 30 = 2.000 m, A1 = 20 / 2 × 2 = 20, A2 = (20 +
        // 30) / 2 × 2 = 50, u = 70 / 5 = 14.
        ConvexCase{"UniformMeanWithASignChange",
                   -10,
                   20,
                   30,
                   3,
                   GouseiKanzanKbn::Touhen,
                   "完底変3-C.pfm",
                   {"支配する部分の長さ2.000m＜L/2L=5.000m", "面積(20.000)/2×2.000m=20.00kN/m",
                    "(20.000+30.000)/2×2.000m=50.00kN/m", "A=70.00kN/m",
                    "換算等分布荷重u=A/L=70.00/5.000=14.00kN/m2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Pull-out of the partition walls --------------------------------------------

// The short side of the slab panel of the bundled quay wall takes the
// triangle: P2 = w × LX × 2 / 3 = 161.29 × 3.880 × 2 / 3 = 417.20 kN/m (the
// page printed 417.20 after LX with no "=").
TEST(K2PullOutTest, TheTriangleOfTheShortSideStatesItsValue) {
    const auto report = k2Report("quay_wall.zuv");
    const ReportLayout& layout = *report->layout;
    const LayoutItem* p = k2BlockAfter(layout, "k2-3-6-c4.pfm");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(k2Row(*p, 4), "P2=w・LX・2/3=417.20kN/m");
    EXPECT_NEAR(k2Number(*p, 2) * k2Number(*p, 3) * 2 / 3, k2Number(*p, 4), 0.005);
}

}  // namespace
}  // namespace zuv::ui::viewer
