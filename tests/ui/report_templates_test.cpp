// The shipped page templates against the reports the system writes: every
// block of the settlement report has its template and every field its place
// (the reports of the main program are checked by zuv-view --check on every
// bundled sample, tests/scripts/view_check_test.sh), and a report laid out
// with the templates keeps each value under its column heading on the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "data/calc_prep.h"
#include "data/data_file.h"
#include "design/calc_driver.h"
#include "design/fatigue/k5_sections.h"
#include "design/fatigue_fixture.h"
#include "exchange/chk_sheet.h"
#include "laid_out_field.h"
#include "moments/corner_correction.h"
#include "moments/panel_section.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "sample_run.h"
#include "screenshot.h"
#include "settlement/settlement.h"
#include "settlement/settlement_fixture.h"
#include "support/program_run.h"
#include "support/report_capture.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"
#include "text_recorder.h"
#include "ui/viewer/marked_text.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"
#include "ui/viewer/template_check.h"
#include "ui/viewer/viewer_window.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;
using settlement::CalcOutcome;
using settlement::FormState;
using settlement::SettlementData;
using namespace data::codes;

const TemplateSet& shipped() {
    static const TemplateSet set = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    return set;
}

// A calculation of a bundled sample written into `folder`, as zuv-calc does,
// after `edit` changed its data.
void calculateSample(const char* sample, const fs::path& folder,
                     const std::function<void(data::DesignData&)>& edit = {}) {
    ASSERT_EQ(test::runSample(sample, folder, edit).status, design::CalcStatus::Calculated);
}

std::string gapsText(const std::vector<TemplateGap>& gaps) {
    std::string s;
    for (const auto& g : gaps) s += describeGap(g) + "\n";
    return s;
}

// The two sections of the settlement check. Across direction 2: one room
// each way, 10 m high, slab and two side walls, no footing. Across direction
// 1 (the section that carries footings): footings on both sides, 1.5 m wide,
// 1.0 m thick at the root and 0.8 m at the tip, with a 0.5 m haunch; front
// and back walls of different thickness (0.6 and 0.5 m), two rooms across
// with a 0.4 m partition wall and 0.2 m haunches at the wall feet: every row
// of the section tables F-1 and F-2, the two-row blocks F-1B and F-2B among
// them.
enum class SettlementSection { Plain, Footed };

SettlementData settlementCaisson(SettlementSection s, const fs::path& folder) {
    SettlementData d = settlement::test::oneRoomCaisson(folder);
    if (s == SettlementSection::Plain) return d;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    d.Sunpou(SunpouIchi::Hanchi) = 0.2;
    d.Sunpou(SunpouIchi::Kakuheki) = 0.4;
    d.HekiAtsu = {0.6, 0.5, 0.5};
    d.ZenKouChigai = 1;
    d.FootingKbn = FootingKbn::Ryougawa;
    d.FootingHaba = 1.5;
    d.FootingNekoneTaka = 1.0;
    d.FootingSakiTaka = 0.8;
    d.FootingHanchi = 0.5;
    d.FootingHabaSoku(0) = d.FootingHabaSoku(1) = 1.5;
    d.KentouNagasa(2) = 15.0;  // 12.0 m of caisson and two footings
    return d;
}

// The moment, the coefficient and the bars of each case below, which run
// the check to each of its ends: the full section passes, the cracked
// section is checked (by both methods, its funicular lines crossing in
// their first interval or later), or the run stops (layer heights that do
// not add up to the total height, funicular lines that never cross) after
// the pages written so far.
struct SettlementCase {
    const char* name;
    const char* moment;
    const char* keisuu;
    int method;  // 0 allowable stress, 1 limit state
    std::vector<settlement::test::Layer> layers;
    CalcOutcome outcome;
};

class SettlementTemplatesTest
    : public ::testing::TestWithParam<std::tuple<SettlementCase, SettlementSection>> {};

TEST_P(SettlementTemplatesTest, EveryBlockAndFieldOfTheReportHasItsPlace) {
    const auto& [c, section] = GetParam();
    zuv::test::TempDir dir;
    SettlementData d = settlementCaisson(section, dir.path());
    FormState f;
    f.txtZT = "1000";
    f.txtW_ = "100";
    f.txtSecretM = c.moment;
    f.T_kyo = {"196", "9", "", "24", c.keisuu};
    f.O_houkou = section == SettlementSection::Footed ? 1 : 2;
    f.OS = c.method;
    if (c.method == 1) f.T_gen = {"1.0", "1.1", "1.3", "24"};
    settlement::test::setLayers(f, c.layers);
    ScriptedPrompt prompt;
    const FixedClock clock({2026, 12, 13, 1, 0, 0});
    ASSERT_EQ(settlement::cmdCal_Click(d, f, prompt, clock), c.outcome);
    const PdtDocument ft = readPdt(dir / "FT.pdt");
    const auto gaps = templateGaps({ft}, shipped());
    EXPECT_TRUE(gaps.empty()) << gapsText(gaps);
    // Every block that writes a code more than once shows each line in a
    // place of its own, none in numbered cells under the block.
    const ReportLayout layout(ft, dir.path(), kPageLayoutWidth, &shipped());
    for (const LayoutItem& it : layout.items())
        EXPECT_NE(it.kind, ItemKind::FieldRow)
            << it.element << ": " << ft.elements[it.element].text;
}

INSTANTIATE_TEST_SUITE_P(
    FT, SettlementTemplatesTest,
    ::testing::Combine(
        ::testing::Values(SettlementCase{"full_section_passes",
                                         "",
                                         "0.05",
                                         0,
                                         {{400, 0, 50}, {300, 20000, 0}, {300, 30000, 0}},
                                         CalcOutcome::FullSectionOk},
                          SettlementCase{"limit_state_passes",
                                         "",
                                         "0.05",
                                         1,
                                         {{400, 0, 50}, {300, 20000, 0}, {300, 30000, 0}},
                                         CalcOutcome::FullSectionOk},
                          SettlementCase{"cracked_section",
                                         "4000",
                                         "0",
                                         0,
                                         {{400, 0, 50}, {300, 20000, 0}, {300, 30000, 0}},
                                         CalcOutcome::CrackedChecked},
                          SettlementCase{"limit_state_fails",
                                         "60000",
                                         "0.05",
                                         1,
                                         {{400, 0, 50}, {300, 20000, 0}, {300, 30000, 0}},
                                         CalcOutcome::CrackedChecked},
                          SettlementCase{"crossing_first_interval",
                                         "4000",
                                         "0",
                                         0,
                                         {{400, 0, 2000}, {300, 20000, 0}, {300, 20000, 0}},
                                         CalcOutcome::CrackedChecked},
                          SettlementCase{"stop_heights_do_not_add_up",
                                         "4000",
                                         "0",
                                         0,
                                         {{399.9, 0, 50}, {300, 20000, 0}, {300, 30000, 0}},
                                         CalcOutcome::WidthMismatch},
                          SettlementCase{"stop_no_crossing",
                                         "4000",
                                         "0",
                                         0,
                                         {{500, 30000, 50}, {500, 0, 0}},
                                         CalcOutcome::NoCrossing}),
        ::testing::Values(SettlementSection::Plain, SettlementSection::Footed)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == SettlementSection::Footed ? "_footed" : "");
    });

// The settlement report's section tables of a caisson with footings on
// both sides (1.5 m wide, 1.0 m thick at the root, haunch 0.5 m): in table
// F-2 the footing's haunch (row "ハンチ ×2" of block F-2B) shows the height
// of the centroid yc under its heading as every other row does, the value
// of the summary F-1F; in table F-1 the haunch row names the haunch
// 0.50 m wide, standing on the footing 1.00 m thick (column t, as the
// walls' and the slab haunches' rows name the slab they stand on) and
// 0.50 m high (column h), twice.
TEST(SettlementReportLayoutTest, EachRowOfTheFootingBlocksShowsItsValues) {
    zuv::test::TempDir dir;
    SettlementData d = settlementCaisson(SettlementSection::Footed, dir.path());
    FormState f;
    f.txtZT = "1000";
    f.txtW_ = "100";
    f.T_kyo = {"196", "9", "", "24", "0.05"};
    f.O_houkou = 1;
    f.OS = 0;
    settlement::test::setLayers(f, {{400, 0, 50}, {300, 20000, 0}, {300, 30000, 0}});
    ScriptedPrompt prompt;
    ASSERT_EQ(settlement::cmdCal_Click(d, f, prompt, FixedClock({2026, 12, 13, 1, 0, 0})),
              CalcOutcome::FullSectionOk);
    const ReportLayout layout(readPdt(dir / "FT.pdt"), dir.path(), kPageLayoutWidth, &shipped());
    const double col = layout.columnWidth();
    auto block = [&](const char* name) -> const LayoutItem* {
        for (const LayoutItem& it : layout.items())
            if (it.kind == ItemKind::Block && it.text == QString::fromUtf8(name)) return &it;
        return nullptr;
    };
    // The cells of `code` in `item`, as (row, column, value).
    auto cells = [&](const LayoutItem& item, const char* code) {
        std::vector<std::tuple<int, int, QString>> found;
        for (const FieldCell& c : item.cells)
            if (c.code == QString::fromUtf8(code))
                found.emplace_back(int(std::lround(c.y / item.rowHeight)),
                                   int(std::lround(c.x / col)), c.value.trimmed());
        return found;
    };
    const LayoutItem *f1b = block("F-1B.pfm"), *f1f = block("F-1F.pfm"), *f2a = block("F-2A.pfm"),
                     *f2b = block("F-2B.pfm");
    ASSERT_TRUE(f1b && f1f && f2a && f2b);
    // The summary F-1F shows yc where it is worked out and again where
    // yt = H － yc puts it in.
    const auto yc = cells(*f1f, "34");
    ASSERT_EQ(yc.size(), 2u);
    const QString ycValue = std::get<2>(yc[0]);
    EXPECT_EQ(std::get<2>(yc[1]), ycValue);
    const auto ycHead = cells(*f2a, "34");
    ASSERT_EQ(ycHead.size(), 1u);
    const int ycColumn = std::get<1>(ycHead[0]);
    using Cell = std::tuple<int, int, QString>;
    EXPECT_EQ(cells(*f2b, "34"),
              (std::vector<Cell>{{0, ycColumn, ycValue}, {1, ycColumn, ycValue}}));
    // Table F-1: columns b,t 11, t 18, h 25, × 32 of the picture.
    EXPECT_EQ(cells(*f1b, "06"), (std::vector<Cell>{{1, 11, QStringLiteral("0.50")}}));
    EXPECT_EQ(cells(*f1b, "04"), (std::vector<Cell>{{0, 18, QStringLiteral("1.00")},
                                                    {1, 18, QStringLiteral("1.00")}}));
    EXPECT_EQ(cells(*f1b, "70"), (std::vector<Cell>{{1, 25, QStringLiteral("0.50")}}));
    EXPECT_EQ(cells(*f1b, "71"), (std::vector<Cell>{{1, 32, QStringLiteral("×2")}}));
}

// The cumulative-damage tables of the fatigue report (concrete and bars of
// the side wall, shear of a footing), which the samples do not reach: every
// block has its template and every field its place.
TEST(FatigueDamageTemplatesTest, EveryBlockAndFieldHasItsPlace) {
    auto d = design::test::hirouCaisson();
    const double thousands[5] = {0, 1, 10, 100, 1000};
    const double heights[5] = {0, 8, 6, 4, 2};
    for (int k = 1; k <= 4; ++k) {
        d->NamiHirou(0).Ti(k, 0) = thousands[k];
        d->NamiHirou(0).Ti(k, 1) = heights[k];
    }
    for (auto* b : {&d->HirouMember(11).Con, &d->HirouMember(11).Tek}) {
        b->Rank = 3, b->RankNext = 4, b->Dir = 1, b->Ten = 2, b->SigmaP = 2.0;
        for (int k = 1; k <= 4; ++k) b->SigmaR(k) = 8.0 - 2 * k, b->N(k) = 1.5e5 * k * k;
    }
    data::HirouSendanBlock& s = d->HirouMember(3).Sen;
    s.Rank = 2, s.RankNext = 3, s.Vpd = 100, s.Vcd = 300;
    for (int k = 1; k <= 3; ++k) s.Vrd(k) = 60.0 - 20 * k, s.N(k) = 5e5 * k;
    zuv::test::TempDir dir;
    const auto lines = zuv::test::reportLines(dir.path(), [&](data::ReportFile& r) {
        design::fatigue::Out_HirouConcrete(*d, r, data::HirouBuzaiKbn::Sokuheki,
                                           data::HoukouKbn::Hyoujun);
        design::fatigue::Out_HirouTekkin(*d, r, data::HirouBuzaiKbn::Sokuheki,
                                         data::HoukouKbn::Hyoujun);
        design::fatigue::Out_HirouSendan(*d, r, 3, data::HoukouKbn::Hyoujun);
    });
    std::vector<std::string> withHead = {"疲労限界状態の検討", "日付"};
    withHead.insert(withHead.end(), lines.begin(), lines.end());
    const PdtDocument k5 = parsePdt(withHead, "K5.pdt");
    int damageBlocks = 0;
    for (const Element& e : k5.elements)
        damageBlocks += e.kind == ElementKind::Block && e.text.rfind("Hirou2", 0) == 0;
    EXPECT_GE(damageBlocks, 12);
    const auto gaps = templateGaps({k5}, shipped());
    EXPECT_TRUE(gaps.empty()) << gapsText(gaps);
}

// The headings of `header` over the columns of `cell`: its fixed texts, and
// its fields, which some writers fill with the column headings themselves
// ("  X", " MX").
QString captionsOver(const LayoutItem& header, const FieldCell& cell, double columnWidth) {
    QString found;
    auto over = [&](double x, double width) {
        return x < cell.x + cell.width - 0.01 && x + width > cell.x + 0.01;
    };
    for (const CaptionText& t : header.captions)
        if (over(t.x, displayColumns(plainText(t.text).toStdString()) * columnWidth))
            found += t.text;
    for (const FieldCell& h : header.cells)
        if (over(h.x, h.width)) found += h.value.trimmed();
    return found;
}

// Every report of a calculation of the samples, laid out with the shipped
// templates: each value is drawn inside the page, and each value of a table
// row stands under a column heading of the table's header block.
class SampleLayoutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleLayoutTest, ValuesStandInsideThePageUnderTheirColumnHeadings) {
    zuv::test::TempDir work;
    calculateSample(GetParam(), work.path());
    if (HasFatalFailure()) return;
    int rows = 0, checked = 0;
    for (const fs::path& report : listReports(work.path())) {
        const ReportLayout layout(readPdt(report), work.path(), kPageLayoutWidth, &shipped());
        EXPECT_EQ(layout.untemplatedBlocks(), 0) << report;
        const QFont f = ReportLayout::pitchFont(layout.columnWidth());
        const auto& items = layout.items();
        for (const LayoutItem& it : items) {
            if (it.kind != ItemKind::Block) continue;
            for (const FieldCell& c : it.cells) {
                const double w = markedWidth(c.value, f);
                const double left = c.align == FieldAlign::Right ? c.x + c.width - w : c.x;
                EXPECT_GE(left, -0.01) << report.filename() << " " << it.text.toStdString();
                EXPECT_LE(left + w, layout.width() + 0.01)
                    << report.filename() << " " << it.text.toStdString() << " field "
                    << c.code.toStdString() << " '" << c.value.toStdString() << "'";
            }
            if (it.tableHeader < 0) continue;
            ++rows;
            const LayoutItem& header = items[it.tableHeader];
            for (const FieldCell& c : it.cells) {
                ++checked;
                EXPECT_FALSE(captionsOver(header, c, layout.columnWidth()).isEmpty())
                    << report.filename() << " " << it.text.toStdString() << " field "
                    << c.code.toStdString() << " has no heading in " << header.text.toStdString();
            }
        }
    }
    EXPECT_GT(rows, 100);
    EXPECT_GT(checked, 500);
}

// What a block draws on its rows: each value without its padding blanks,
// and each fixed text, as [left, right) on its row.
struct InkedRun {
    double y, left, right;
    std::string what;   // "field CODE 'VALUE'" or "caption 'TEXT'"
    std::string value;  // the value drawn; empty for a caption
};

std::vector<InkedRun> inkedRuns(const LayoutItem& block, double col) {
    std::vector<InkedRun> runs;
    for (const FieldCell& c : block.cells) {
        const QString v = plainText(c.value);
        int blanks = 0;
        while (blanks < v.size() && v.at(blanks) == QLatin1Char(' ')) ++blanks;
        const std::string inked = v.trimmed().toStdString();
        if (inked.empty()) continue;
        const double w = displayColumns(v.toStdString()) * col;
        const double left = c.align == FieldAlign::Right    ? c.x + c.width - w
                            : c.align == FieldAlign::Centre ? c.x + (c.width - w) / 2
                                                            : c.x;
        runs.push_back({c.y, left + blanks * col, left + (blanks + displayColumns(inked)) * col,
                        "field " + c.code.toStdString() + " '" + inked + "'", inked});
    }
    for (const CaptionText& t : block.captions) {
        const std::string text = plainText(t.text).toStdString();
        runs.push_back({t.y, t.x, t.x + displayColumns(text) * col, "caption '" + text + "'", ""});
    }
    return runs;
}

// A value wider than its field runs on to the right: in every block of the
// samples' reports it must end before the next value or fixed text of its
// row begins, so that no value is drawn over another (nor a caption over
// it) and each reads as the report holds it.
TEST_P(SampleLayoutTest, NoValueRunsIntoAnotherValueOrCaptionOfItsRow) {
    zuv::test::TempDir work;
    calculateSample(GetParam(), work.path());
    if (HasFatalFailure()) return;
    int blocks = 0;
    for (const fs::path& report : listReports(work.path())) {
        const ReportLayout layout(readPdt(report), work.path(), kPageLayoutWidth, &shipped());
        const double col = layout.columnWidth();
        for (const LayoutItem& it : layout.items()) {
            if (it.kind != ItemKind::Block) continue;
            ++blocks;
            const std::vector<InkedRun> runs = inkedRuns(it, col);
            for (std::size_t a = 0; a < runs.size(); ++a)
                for (std::size_t b = a + 1; b < runs.size(); ++b) {
                    const InkedRun& ra = runs[a];
                    const InkedRun& rb = runs[b];
                    if (std::abs(ra.y - rb.y) > 0.01) continue;
                    EXPECT_FALSE(ra.left < rb.right - 0.01 && rb.left < ra.right - 0.01)
                        << report.filename() << " " << it.text.toStdString() << ": " << ra.what
                        << " and " << rb.what << " are drawn over each other";
                }
        }
    }
    EXPECT_GT(blocks, 100);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLayoutTest,
                         ::testing::Values("breakwater_h11.zuv", "breakwater_head.zuv",
                                           "quay_wall.zuv"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

// `report` of a calculation of `sample` in `work`, laid out with the
// shipped templates; nullptr when the calculation failed.
std::unique_ptr<ReportLayout> laidOutReport(const char* sample, const char* report,
                                            const fs::path& work) {
    calculateSample(sample, work);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    return std::make_unique<ReportLayout>(readPdt(work / report), work, kPageLayoutWidth,
                                          &shipped());
}

// All blocks of `layout` laid out with the template `name`.
std::vector<const LayoutItem*> blocksNamed(const ReportLayout& layout, const char* name) {
    std::vector<const LayoutItem*> found;
    for (const LayoutItem& it : layout.items())
        if (it.kind == ItemKind::Block && it.text == QString::fromUtf8(name)) found.push_back(&it);
    return found;
}

// The one block of `layout` laid out with the template `name`, or nullptr.
const LayoutItem* onlyBlock(const ReportLayout& layout, const char* name) {
    const auto found = blocksNamed(layout, name);
    return found.size() == 1 ? found.front() : nullptr;
}

// The inked runs (values without their padding blanks, and fixed texts) of
// `block` that stand closer than one blank column to the next run of their
// row, each as "A runs into B"; `count` is called for every value inked.
std::vector<std::string> runsWithoutABlank(
    const LayoutItem& block, double col,
    const std::function<void(const std::string&)>& count = {}) {
    const std::vector<InkedRun> runs = inkedRuns(block, col);
    if (count)
        for (const InkedRun& r : runs)
            if (!r.value.empty()) count(r.value);
    std::vector<std::string> close;
    for (const InkedRun& a : runs)
        for (const InkedRun& b : runs) {
            if (&a == &b || std::abs(a.y - b.y) > 0.01 || b.left < a.left) continue;
            if (b.left < a.right + col - 0.01) close.push_back(a.what + " runs into " + b.what);
        }
    return close;
}

// The input list prints every entered value with three decimals in eight
// columns ("1241.000"). Where two such fields stood side by side with no
// blank between them, a bottom reaction of 1000 kN/m2 or more filled its
// field and ran into its neighbour: "0.0001241.000" reads as one number.
// A breakwater whose bottom reactions are twice those of the sample (the
// crest of the ultimate state has 2 x 620.5 = 1241.0, 2 x 598.0 = 1196.0 and
// 2 x 610.2 = 1220.4 kN/m2 at the inner edge at the three tides, beside an
// outer edge of 0; every other reaction stays under 1000) must show each
// reaction of the tables apart from the next, at least one blank column
// between them.
TEST(InputListLayoutTest, ReactionsOfFourDigitsStandApartFromTheirNeighbours) {
    zuv::test::TempDir work;
    calculateSample("breakwater.zuv", work.path(), [](data::DesignData& d) {
        for (int c = 0; c <= 20; ++c)
            for (int k = 0; k <= 1; ++k) {
                d.HanryokuData(c, k).Dai *= 2;
                d.HanryokuData(c, k).Shou *= 2;
            }
    });
    if (HasFatalFailure()) return;
    const ReportLayout layout(readPdt(work.path() / "ChkSheet.pdt"), work.path(), kPageLayoutWidth,
                              &shipped());
    int fourDigit = 0;
    const auto count = [&](const std::string& v) {
        if (v.size() == 8 && v.find('.') == 4) ++fourDigit;
    };
    const auto pages = blocksNamed(layout, "Chk5-1.pfm");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(runsWithoutABlank(*pages.front(), layout.columnWidth(), count),
              std::vector<std::string>{});
    // The three doubled reactions of 1000 kN/m2 and more were there to be read.
    EXPECT_EQ(fourDigit, 3);
}

// The input list prints the points of the pressure distributions, elevation
// and pressure, with three decimals in eight columns. A pressure of
// 1000 kN/m2 or more fills its eight; in fields of eight side by side it
// touched the elevation before it, and "-17.0001047.200" reads as one
// number. Each case makes the pressures of a sample `factor` times as large
// and names how many of them reach four digits, worked from the sample's
// points: the breakwater's ultimate wave pressures times 20 are
// 20 x 82.44 = 1648.8, 20 x 87.26 = 1745.2 and 20 x 52.36 = 1047.2 (H.W.L),
// 1602.0, 1745.2 and 1102.0 (L.W.L), 1626.0, 1745.2 and 1074.0 (M.W.L),
// nine of four digits, while its serviceability ones stay below 1000 (at
// most 20 x 43.63 = 872.6); the quay wall's earth pressures times 20 reach
// four digits only at -15 m of the two seismic distributions,
// 20 x 68.07 = 1361.4 and 20 x 70.07 = 1401.4 (the others at most
// 20 x 45.55 = 911.0). Every value of the page must stand apart from the next
// by a blank column.
struct PressurePointCase {
    const char* sample;
    const char* page;
    double factor;
    int fourDigit;
};

class PressurePointLayoutTest : public ::testing::TestWithParam<PressurePointCase> {};

TEST_P(PressurePointLayoutTest, PressuresOfFourDigitsStandApartFromTheirElevations) {
    const PressurePointCase& c = GetParam();
    zuv::test::TempDir work;
    auto d = zuv::test::openSample(c.sample, work.path());
    for (int dir = 0; dir <= 1; ++dir)
        for (int j = 1; j <= 8; ++j)
            for (int k = 1; k <= 10; ++k) d->HaatsuBunpu(j, dir).Atsu(k) *= c.factor;
    for (int a = 1; a <= 4; ++a)
        for (int k = 1; k <= 10; ++k) d->DoatsuBunpu(a).Atsu(k) *= c.factor;
    FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
    const fs::path list = exchange::Out_ChkSheet(*d, clock);
    const ReportLayout layout(readPdt(list), work.path(), kPageLayoutWidth, &shipped());
    int fourDigit = 0;
    const auto count = [&](const std::string& v) {
        if (v.size() == 8 && v.find('.') == 4) ++fourDigit;
    };
    const auto pages = blocksNamed(layout, c.page);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(runsWithoutABlank(*pages.front(), layout.columnWidth(), count),
              std::vector<std::string>{});
    EXPECT_EQ(fourDigit, c.fourDigit);
}

INSTANTIATE_TEST_SUITE_P(InputList, PressurePointLayoutTest,
                         ::testing::Values(PressurePointCase{"breakwater.zuv", "Chk5-2.pfm", 20.0,
                                                             9},
                                           PressurePointCase{"quay_wall.zuv", "Chk8.pfm", 20.0, 2}),
                         [](const auto& info) {
                             std::string n = info.param.sample;
                             return n.substr(0, n.find('.'));
                         });

// The fatigue check of a footing writes a load acting the other way in
// parentheses around its eight columns ("(  -30.08)", ten columns). A
// breakwater-head caisson of 8 rooms along and 6 across the face line has
// such loads at its footing; each must stand apart from the unit "kN/m2"
// after it, as every positive load does.
TEST(FatigueReportLayoutTest, ANegativeFootingLoadStandsApartFromItsUnit) {
    zuv::test::TempDir work;
    calculateSample("breakwater_head.zuv", work.path(), [](data::DesignData& d) {
        d.Shitsusuu(ShitsusuuIchi::Heiko) = 8;
        d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 6;
    });
    if (HasFatalFailure()) return;
    const ReportLayout layout(readPdt(work.path() / "K5.pdt"), work.path(), kPageLayoutWidth,
                              &shipped());
    int negative = 0;
    const auto count = [&](const std::string& v) {
        if (v.front() == '(' && v.find('-') != std::string::npos) ++negative;
    };
    const auto blocks = blocksNamed(layout, "Mﾌ2.pfm");
    ASSERT_FALSE(blocks.empty());
    for (const LayoutItem* b : blocks)
        EXPECT_EQ(runsWithoutABlank(*b, layout.columnWidth(), count), std::vector<std::string>{});
    EXPECT_GT(negative, 0);
}

// The (first) field `code` of `page` (two digits at least: 5 is "05").
const FieldCell* cellOf(const LayoutItem& page, int code) {
    return ui::test::laidOutField(page, code);
}

// "field NN value", as nearestTextLeftOf names a field.
std::string fieldText(const FieldCell& c) {
    return ("field " + c.code + " " + c.value.trimmed()).toStdString();
}

// A field (its code) or a fixed text (no code) on a row of a block.
struct RowEntry {
    double x = 0;
    QString code;
    QString text;
};

// The fields and fixed texts of `page` on the row at `y` left of `before`,
// left to right.
std::vector<RowEntry> rowEntries(const LayoutItem& page, double y, double before = 1e18) {
    std::vector<RowEntry> row;
    for (const FieldCell& c : page.cells)
        if (std::abs(c.y - y) < 0.01 && c.x < before - 0.01)
            row.push_back({c.x, c.code, c.value.trimmed()});
    for (const CaptionText& t : page.captions)
        if (std::abs(t.y - y) < 0.01 && t.x < before - 0.01) row.push_back({t.x, {}, t.text});
    std::sort(row.begin(), row.end(),
              [](const RowEntry& a, const RowEntry& b) { return a.x < b.x; });
    return row;
}

// The text nearest to the left of `value` on its row of `page`: "field NN
// value" for a field, "caption TEXT" for a fixed text.
std::string nearestTextLeftOf(const LayoutItem& page, const FieldCell& value) {
    const auto row = rowEntries(page, value.y, value.x);
    if (row.empty()) return {};
    const RowEntry& e = row.back();
    return ((e.code.isEmpty() ? QStringLiteral("caption ") : "field " + e.code + " ") + e.text)
        .toStdString();
}

// The fixed texts of `page` left of `value` on its row, in the order they
// are printed, each followed by a blank; with `sinceField`, only those after
// the last field left of `value`.
QString captionsLeftOf(const LayoutItem& page, const FieldCell& value, bool sinceField = false) {
    QString s;
    for (const RowEntry& e : rowEntries(page, value.y, value.x)) {
        if (!e.code.isEmpty()) {
            if (sinceField) s.clear();
            continue;
        }
        s += e.text + QStringLiteral(" ");
    }
    return s;
}

// The texts of the row of `page` at `y`, fields and captions in the order
// they are printed.
QString rowText(const LayoutItem& page, double y) {
    QString row;
    for (const RowEntry& e : rowEntries(page, y)) row += e.text;
    return row;
}

// The settlement report FT.pdt of the one-room caisson checked across
// direction 2 (L = 12.00 m, l = 4.00 m; Z_t = 25.25, Z_c = 62.72 m3) under a
// weight of 100 kN/m, or the moment `moment` entered directly, by `method`
// (0 allowable stress, 1 limit state), laid out with the shipped templates.
std::unique_ptr<ReportLayout> settlementReport(const fs::path& folder, const char* moment,
                                               int method, CalcOutcome outcome) {
    SettlementData d = settlement::test::oneRoomCaisson(folder);
    FormState f;
    f.txtZT = "1000";
    f.txtW_ = "100";
    f.txtSecretM = moment;
    f.T_kyo = {"196", "9", "", "24", "0.05"};
    f.O_houkou = 2;
    f.OS = static_cast<int16_t>(method);
    settlement::test::setLayers(f, {{400, 0, 50}, {300, 20000, 0}, {300, 30000, 0}});
    ScriptedPrompt prompt;
    const FixedClock clock({2026, 12, 13, 1, 0, 0});
    EXPECT_EQ(settlement::cmdCal_Click(d, f, prompt, clock), outcome);
    return std::make_unique<ReportLayout>(readPdt(folder / "FT.pdt"), folder, kPageLayoutWidth,
                                          &shipped());
}

// The settlement report FT.pdt of a section that fails the full-section
// check in tension and goes on to the cracked section, laid out with the
// shipped templates: the moment of 40000 kN·m entered directly.
std::unique_ptr<ReportLayout> crackedSettlementReport(const fs::path& folder) {
    return settlementReport(folder, "40000", 0, CalcOutcome::CrackedChecked);
}

QString withoutBlanks(QString s) { return s.remove(QLatin1Char(' ')); }

// The rows of `block` as the engineer reads them: the fields and fixed texts
// of each row left to right, without the markers of raised and lowered
// text and without blanks.
std::vector<QString> printedRows(const LayoutItem& block) {
    std::vector<double> ys;
    for (const FieldCell& c : block.cells) ys.push_back(c.y);
    for (const CaptionText& t : block.captions) ys.push_back(t.y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end(),
                         [](double a, double b) { return std::abs(a - b) < 0.01; }),
             ys.end());
    std::vector<QString> rows;
    for (double y : ys) rows.push_back(withoutBlanks(plainText(rowText(block, y))));
    return rows;
}

// Whether a row of `block` reads `text` (blanks left out) within it.
bool printsText(const LayoutItem& block, const QString& text) {
    for (const QString& row : printedRows(block))
        if (row.contains(text)) return true;
    return false;
}

// All the rows of `block`, one a line, for a failure's message.
std::string rowsOf(const LayoutItem& block) {
    std::string all;
    for (const QString& row : printedRows(block)) all += row.toStdString() + "\n";
    return all;
}

// The number printed in field `code` of `block` (the `occurrence`-th place
// of the code, from 0); NaN when the block has no such field.
double printedNumber(const LayoutItem& block, int code, int occurrence = 0) {
    const QString c = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
    for (const FieldCell& f : block.cells)
        if (f.code == c && occurrence-- == 0) return f.value.trimmed().toDouble();
    return std::nan("");
}

// Half a unit of the last decimal of the number printed in field `code`.
double halfUnitOf(const LayoutItem& block, int code) {
    const QString c = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
    for (const FieldCell& f : block.cells) {
        if (f.code != c) continue;
        const QString v = f.value.trimmed();
        const int point = int(v.indexOf(QLatin1Char('.')));
        return 0.5 * std::pow(10.0, point < 0 ? 0 : -(int(v.size()) - point - 1));
    }
    return std::nan("");
}

// The formulas the pages print hold for the figures printed beside them.
TEST(SettlementReportLayoutTest, ThePrintedFormulasHoldForTheirFigures) {
    zuv::test::TempDir dir;
    const auto report = crackedSettlementReport(dir.path());
    const ReportLayout& layout = *report;

    // Allowable tensile stress: σta = 0.05 × σck = 0.05 × 24 = 1.20 N/mm2
    // (σca is 9, and 0.05 × 9 = 0.45 would be another figure). The line
    // that explains σta names the stress its coefficient multiplies, and
    // prints it: the product of the two printed figures is σta.
    const LayoutItem* check = onlyBlock(layout, "F-3A.pfm");
    ASSERT_NE(check, nullptr);
    const FieldCell* sta = cellOf(*check, 82);
    const FieldCell* k = cellOf(*check, 99);
    ASSERT_TRUE(sta && k);
    EXPECT_EQ(sta->value.trimmed(), QStringLiteral("1.20"));
    EXPECT_EQ(withoutBlanks(plainText(rowText(*check, k->y))),
              QStringLiteral("(σta=0.05×σck、σck=24.00N/mm2)"));
    EXPECT_NEAR(printedNumber(*check, 99) * printedNumber(*check, 98), printedNumber(*check, 82),
                halfUnitOf(*check, 82) + 1e-9);

    // Moments of inertia: the bottom slab's centroid lies at y = 0.50 m,
    // below the section's yc = 54.50 / 19.00 = 2.87 m, and its distance e
    // is printed as 2.37 = yc - y (the walls' as -2.63 = 2.87 - 5.50). The
    // heading of that column says so.
    const LayoutItem* inertia = onlyBlock(layout, "F-2A.pfm");
    ASSERT_NE(inertia, nullptr);
    const FieldCell* e = cellOf(*inertia, 47);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value.trimmed(), QStringLiteral("2.37"));
    EXPECT_TRUE(withoutBlanks(captionsOver(*inertia, *e, layout.columnWidth()))
                    .contains(QStringLiteral("e=yc－y")))
        << captionsOver(*inertia, *e, layout.columnWidth()).toStdString();

    // Second moment of the cracked section from the funicular polygons: the
    // area between them times twice the pole distance, I = 2 × H × A. The
    // figures of that line multiply out to the I printed at its end.
    const LayoutItem* second = onlyBlock(layout, "FH4-S.pfm");
    ASSERT_NE(second, nullptr);
    const FieldCell* I = cellOf(*second, 2);
    ASSERT_NE(I, nullptr);
    // The product after the last "=" left of I, factor by factor.
    QString left;
    for (const RowEntry& r : rowEntries(*second, I->y, I->x)) left += r.text;
    left = withoutBlanks(left);
    if (left.endsWith(QLatin1Char('='))) left.chop(1);  // the "=" before I itself
    const QStringList factors = left.mid(left.lastIndexOf(QLatin1Char('=')) + 1)
                                    .split(QStringLiteral("×"), Qt::SkipEmptyParts);
    double product = 1;
    for (const QString& factor : factors) {
        bool number = false;
        product *= factor.toDouble(&number);
        EXPECT_TRUE(number) << factor.toStdString();
    }
    EXPECT_TRUE(factors.contains(QStringLiteral("10000"))) << left.toStdString();
    EXPECT_NEAR(product, I->value.trimmed().toDouble(), 0.5)
        << rowText(*second, I->y).toStdString();
}

// The first page of the check says how the moment came about. Worked out
// from the weight: l = L/3 = 12.00/3 = 4.00 m and M = W·l²/2 = 100 × 4.00² / 2
// = 800.00 kN·m, the formula printed with its figures. Entered directly
// (検討断面のモーメント値 40000): the page says the moment is the value
// entered and prints no W·l²/2 beside it, which would give 800.00, not
// 40000.00 (the page printed "荷重 W = 100.00 … M = W・l²/2 = 40000.00").
TEST(SettlementReportLayoutTest, TheFirstPageSaysWhetherTheMomentIsGivenOrWorkedOut) {
    struct Case {
        const char* moment;
        CalcOutcome outcome;
        double M;  // by hand, as above
    };
    for (const Case& c : {Case{"", CalcOutcome::FullSectionOk, 800.0},
                          Case{"40000", CalcOutcome::CrackedChecked, 40000.0}}) {
        SCOPED_TRACE(std::string("moment entered: '") + c.moment + "'");
        zuv::test::TempDir dir;
        const auto report = settlementReport(dir.path(), c.moment, 0, c.outcome);
        const LayoutItem* page = onlyBlock(*report, "F-1説.pfm");
        ASSERT_NE(page, nullptr);
        // l = L/3 with the figures printed.
        EXPECT_TRUE(printsText(*page, QStringLiteral("l=L/3=4.00m"))) << rowsOf(*page);
        EXPECT_NEAR(printedNumber(*page, 2) / 3, printedNumber(*page, 0), 0.005 + 1e-9);
        const bool given = *c.moment != '\0';
        EXPECT_EQ(printsText(*page, QStringLiteral("W・l2/2")), !given) << rowsOf(*page);
        EXPECT_EQ(printsText(*page, QStringLiteral("W=")), !given) << rowsOf(*page);
        EXPECT_EQ(
            printsText(*page, QStringLiteral("検討断面のモーメント値として入力された値とする")),
            given)
            << rowsOf(*page);
        if (given) {
            EXPECT_NEAR(printedNumber(*page, 5), c.M, 1e-9);
            EXPECT_TRUE(std::isnan(printedNumber(*page, 4)));
        } else {
            const double W = printedNumber(*page, 3), l = printedNumber(*page, 0);
            EXPECT_NEAR(printedNumber(*page, 4), c.M, 1e-9);
            EXPECT_NEAR(W * l * l / 2, printedNumber(*page, 4), 0.005 + 1e-9);
            EXPECT_TRUE(std::isnan(printedNumber(*page, 5)));
        }
    }
}

// The limit-state check of the full section prints figures its formulas
// give. By hand for the one-room caisson under W = 100 kN/m (M = 800.00
// kN·m), f'ck = 24, γc = 1.3, γb = 1.1, γi = 1.0: f'ck^(2/3) = 8.32034;
// fc = 0.42 × 8.32034 / 1.3 = 2.688, ft = 0.23 × 8.32034 / 1.3 = 1.472;
// Mud = 2.68811 × 62.72 / 1.1 = 153.27 and 1.47207 × 25.25 / 1.1 = 33.79 MN·m;
// γi·Md/Mud = 800 / 153271 = 0.0052 and 800 / 33790 = 0.024 (Md in kN·m,
// Mud in MN·m). The ratios printed 0.01 and 0.03, rounded up at two
// decimals, which no figure of the page gives.
TEST(SettlementReportLayoutTest, TheLimitStateCheckPrintsTheFiguresItsFormulasGive) {
    zuv::test::TempDir dir;
    const auto report = settlementReport(dir.path(), "", 1, CalcOutcome::FullSectionOk);
    const LayoutItem* page = onlyBlock(*report, "F-3B.pfm");
    ASSERT_NE(page, nullptr);
    const auto n = [&](int code) { return printedNumber(*page, code); };
    EXPECT_TRUE(printsText(*page, QStringLiteral("圧縮側fc=0.42・f'ck2/3/γc=2.688N/mm2")))
        << rowsOf(*page);
    EXPECT_TRUE(printsText(*page, QStringLiteral("引張側ft=0.23・f'ck2/3/γc=1.472N/mm2")))
        << rowsOf(*page);
    const double p = std::pow(n(50), 2.0 / 3);
    EXPECT_NEAR(0.42 * p / n(51), n(52), halfUnitOf(*page, 52) + 1e-9);
    EXPECT_NEAR(0.23 * p / n(51), n(53), halfUnitOf(*page, 53) + 1e-9);
    // Mud = fc·Zc/γb, within the rounding of the printed fc and Mud.
    EXPECT_NEAR(n(52) * n(72) / n(54), n(55), 0.005 + 0.0005 * n(72) / n(54));
    EXPECT_NEAR(n(53) * n(66) / n(54), n(56), 0.005 + 0.0005 * n(66) / n(54));
    EXPECT_NEAR(n(55), 153.27, 1e-9);
    EXPECT_NEAR(n(56), 33.79, 1e-9);
    // The ratios, with the factor between kN·m and MN·m the line names.
    EXPECT_TRUE(printsText(*page, QStringLiteral("γi・Md/Mud=γi・Md/(1000・Mud)")))
        << rowsOf(*page);
    EXPECT_EQ(cellOf(*page, 58)->value.trimmed(), QStringLiteral("0.0052"));
    EXPECT_EQ(cellOf(*page, 59)->value.trimmed(), QStringLiteral("0.024"));
    const double Md = printedNumber(*page, 4, 1);
    for (const auto& [ratio, mud] : {std::pair{58, 55}, {59, 56}}) {
        const double r = n(57) * Md / (1000 * n(mud));
        EXPECT_NEAR(r, n(ratio), halfUnitOf(*page, ratio) + r * 0.005 / n(mud)) << ratio;
    }
}

// The cracked section's figures follow from the formulas its pages print,
// worked with the figures printed beside them. By hand (layers 400, 300 and
// 300 cm, 50 cm2 of bars in the first, 20000 and 30000 cm2 of concrete
// above; n·As = 750): the tension ordinates 0 + 750 × (400 + 300)/2 / 10000
// = 26.25, 26.25 + 750 × (300 + 300)/2 / 10000 = 48.75, 48.75 + 750 × 300/2
// / 10000 = 60.00; the compression ordinate 30000 × (300 + 300)/2 / 10000
// = 900.00; the first strip's area (0 + 26.25)/2 × (400 + 300)/2 = 4593.75
// cm2; the crossing lies y = 15.85 cm above the lower end of an interval
// 300 cm high, Dx = 300 - 15.85 = 284.15 cm. The stresses come out in
// N/mm2 of M in kN·m, X and Y in cm and I in cm4 by the factor 1000.
TEST(SettlementReportLayoutTest, TheCrackedSectionsFiguresFollowFromItsFormulas) {
    zuv::test::TempDir dir;
    const auto report = crackedSettlementReport(dir.path());
    const ReportLayout& layout = *report;
    const LayoutItem* pole = onlyBlock(layout, "FH2-S.pfm");
    ASSERT_NE(pole, nullptr);
    EXPECT_TRUE(printsText(*pole, QStringLiteral("縦距=前段の値＋断面積×(H＋H')/2/極距離")))
        << rowsOf(*pole);
    std::vector<double> ordinates;
    for (const LayoutItem* row : blocksNamed(layout, "FH2-B.pfm")) {
        const auto v = [&](int code) { return printedNumber(*row, code); };
        const double before = std::isnan(v(2)) ? 0.0 : v(2);
        EXPECT_NEAR(before + v(3) * (v(4) + v(5)) / 2 / v(0), v(6), 0.005 + 1e-9);
        ordinates.push_back(v(6));
    }
    EXPECT_EQ(ordinates, (std::vector<double>{26.25, 48.75, 60.00, 900.00}));

    const LayoutItem* crossing = onlyBlock(layout, "FH3.pfm");
    ASSERT_NE(crossing, nullptr);
    EXPECT_TRUE(printsText(*crossing, QStringLiteral("Dx=区間の高さ－y="))) << rowsOf(*crossing);
    EXPECT_NEAR(printedNumber(*crossing, 2) - printedNumber(*crossing, 19),
                printedNumber(*crossing, 31), 1e-9);
    EXPECT_NEAR(printedNumber(*crossing, 31), 284.15, 1e-9);

    const LayoutItem* strips = onlyBlock(layout, "FH4-H.pfm");
    ASSERT_NE(strips, nullptr);
    EXPECT_TRUE(
        printsText(*strips, QStringLiteral("面積=(縦距1＋縦距2)/2×(H＋H')/2(H'のない行は×H)")))
        << rowsOf(*strips);
    std::vector<double> areas;
    for (const char* name : {"FH4-B1.pfm", "FH4-B2.pfm", "FH4-B3.pfm"})
        for (const LayoutItem* row : blocksNamed(layout, name)) {
            const auto v = [&](int code) { return printedNumber(*row, code); };
            const double first = std::isnan(v(2)) ? 0.0 : v(2);
            const double h = std::isnan(v(5)) ? v(4) : (v(4) + v(5)) / 2;
            EXPECT_NEAR((first + v(3)) / 2 * h, v(6), 0.005 + 1e-9) << name;
            areas.push_back(v(6));
        }
    ASSERT_FALSE(areas.empty());
    EXPECT_NEAR(areas.front(), 4593.75, 1e-9);

    const LayoutItem* stresses = onlyBlock(layout, "FH5.pfm");
    ASSERT_NE(stresses, nullptr);
    EXPECT_TRUE(printsText(*stresses, QStringLiteral("σc=1000・M・X/I="))) << rowsOf(*stresses);
    EXPECT_TRUE(printsText(*stresses, QStringLiteral("σs=1000・n・M・Y/I="))) << rowsOf(*stresses);
    const auto v = [&](int code) { return printedNumber(*stresses, code); };
    const double sc = 1000 * v(0) * v(2) / v(1), ss = 1000 * v(30) * v(0) * v(3) / v(1);
    // Within the rounding of the stress and of X and Y (0.005 cm).
    EXPECT_NEAR(sc, v(4), halfUnitOf(*stresses, 4) + sc * 0.005 / v(2));
    EXPECT_NEAR(ss, v(6), halfUnitOf(*stresses, 6) + ss * 0.005 / v(3));
}

// The cracked-section report exported as the engineer prints it: the
// full section (heading, two tables, stress check) on its page, the cracked
// section's heading with the layer table it introduces, and the parts that
// follow filling their pages. A page for each part printed 9 pages with the
// report's and the cracked section's headings alone on theirs.
TEST(SettlementReportLayoutTest, TheCrackedSectionKeepsItsHeadingAndFillsItsPages) {
    zuv::test::TempDir dir;
    crackedSettlementReport(dir.path());
    const fs::path pdf = dir / "FT.pdf";
    const PagesSummary s = exportPdf({dir / "FT.pdt"}, dir.path(), pdf, &shipped());
    ASSERT_EQ(s.pagesPerReport.size(), 1u);
    // The one-room section of 10 m: its full section's 16 table rows and
    // the stress check take one page, the cracked section's 3 layers, 4
    // polygon rows, the crossing and the areas another, the figure (at most
    // half a page) and the stresses a third.
    EXPECT_LE(s.pagesPerReport[0], 3);
    // The page each text stands on, the contents page first.
    const auto pageOf = [&](const QString& text) {
        for (int page = 1; page <= s.pages(); ++page) {
            const auto run = zuv::test::runCommand(
                "pdftotext -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                " " + zuv::test::quoted(pdf) + " - 2>&1");
            if (QString::fromStdString(run.output).remove(QLatin1Char(' ')).contains(text))
                return page;
        }
        return 0;
    };
    const int heading = pageOf(QStringLiteral("3.引張側のコンクリートを無視した断面の検討"));
    ASSERT_GT(heading, 0);
    EXPECT_EQ(pageOf(QStringLiteral("各段の断面積")), heading);
    EXPECT_EQ(pageOf(QStringLiteral("1.全断面を有効とした検討")),
              pageOf(QStringLiteral("中立軸に関する断面二次モーメント")));
}

// The crossing of the two funicular lines: the page gives each line as
// y = a·x + b over its interval (x the ordinate, y the height above the
// interval's lower end) and then the crossing point, which lies on both.
// By hand for this section (layers 400/300/300 cm, bars 50 cm2 in the
// first, concrete 20000 and 30000 cm2 above): the ordinates are
// T = 26.25, 48.75, 60.00 and C(1) = 30000 × 300 / 10000 = 900, so the lines
// cross between the centres of layers 2 and 3 (U = 1); the compression line
// rises from (0, 0) to (900, 300), y = x / 3, and the tension line from
// (48.75, 0) to (26.25, 300), y = (48.75 - x) × 300 / 22.5; they meet at
// x = 48.75 × 40 / 41 = 47.56, y = 15.85 above the centre of layer 3.
TEST(SettlementReportLayoutTest, TheCrossingPrintedLiesOnBothFunicularLines) {
    zuv::test::TempDir dir;
    const auto report = crackedSettlementReport(dir.path());
    const LayoutItem* page = onlyBlock(*report, "FH3.pfm");
    ASSERT_NE(page, nullptr);
    const auto number = [&](int code) {
        const FieldCell* c = cellOf(*page, code);
        return c ? c->value.trimmed().toDouble() : std::nan("");
    };
    const FieldCell* y = cellOf(*page, 19);
    ASSERT_NE(y, nullptr);
    // The figure after the first "x =" on the row of the crossing's y.
    double x = std::nan("");
    const auto row = rowEntries(*page, y->y);
    for (std::size_t i = 0; i + 1 < row.size() && std::isnan(x); ++i)
        if (row[i].code.isEmpty() && withoutBlanks(row[i].text).endsWith(QStringLiteral("x=")) &&
            !row[i + 1].code.isEmpty())
            x = row[i + 1].text.toDouble();
    EXPECT_NEAR(x, 47.56, 0.01) << rowText(*page, y->y).toStdString();
    EXPECT_NEAR(number(19), 15.85, 0.01);
    // On both lines as printed (their slopes and intercepts have five
    // decimals, the crossing two).
    for (const auto& [a, b] : {std::pair{5, 8}, {15, 18}})
        EXPECT_NEAR(number(a) * x + number(b), number(19), std::abs(number(a)) * 0.005 + 0.01)
            << "line of fields " << a << ", " << b;
}

// The surcharges of a breakwater's input list: the report gives each row
// of values its tide level (the room's values and the footing's rows at
// H.W.L, L.W.L and the arbitrary tide level); laid out with the shipped
// template, the nearest text left of each value on its row is the level
// the report gives for it.
TEST(InputListLayoutTest, EachSurchargeStandsRightOfItsTideLevel) {
    zuv::test::TempDir work;
    const auto layout = laidOutReport("breakwater.zuv", "ChkSheet.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const LayoutItem* page = onlyBlock(*layout, "Chk9.pfm");
    ASSERT_NE(page, nullptr);
    // value code, label code: the label the report writes for that value's level
    const std::pair<int, int> rows[] = {
        {21, 75},    // rooms, H.W.L
        {70, 76},    // rooms, L.W.L
        {101, 100},  // rooms, the arbitrary tide level
        {26, 77},    // footing, H.W.L (the seaward tip; the row's first value)
        {71, 78},    // footing, L.W.L
        {103, 102},  // footing, the arbitrary tide level
    };
    for (const auto& [valueCode, labelCode] : rows) {
        const FieldCell* value = cellOf(*page, valueCode);
        const FieldCell* label = cellOf(*page, labelCode);
        ASSERT_NE(value, nullptr) << valueCode;
        ASSERT_NE(label, nullptr) << labelCode;
        EXPECT_EQ(nearestTextLeftOf(*page, *value), fieldText(*label))
            << "the value of field " << valueCode;
    }
    // The levels themselves, as the report writes them.
    EXPECT_EQ(cellOf(*page, 75)->value.trimmed(), QStringLiteral("H.W.L"));
    EXPECT_EQ(cellOf(*page, 76)->value.trimmed(), QStringLiteral("L.W.L"));
    EXPECT_EQ(cellOf(*page, 77)->value.trimmed(), QStringLiteral("H.W.L"));
    EXPECT_EQ(cellOf(*page, 78)->value.trimmed(), QStringLiteral("L.W.L"));
}

// A quay wall's bottom reactions are entered for three states, not for wave
// cases: load case 1 the ordinary state, 2 the (level-1) earthquake, 3 the
// level-2 earthquake, written under the codes 20 + 3·(case − 1), + 1 and
// + 2 (outer edge, inner edge, width). Laid out with the shipped template,
// each case's row is captioned with its state, never with a wave crest or
// trough of a breakwater.
TEST(InputListLayoutTest, QuayWallReactionsStandRightOfTheirStates) {
    zuv::test::TempDir work;
    const auto layout = laidOutReport("quay_wall.zuv", "ChkSheet.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const LayoutItem* page = onlyBlock(*layout, "Chk4.pfm");
    ASSERT_NE(page, nullptr);
    struct Case {
        int code;           // the outer-edge reaction of the case
        const char* state;  // a word of its caption
        const char* other;  // a word its caption must not hold
    };
    const Case cases[] = {{20, "常時", "地震"}, {23, "地震時", "L2"}, {26, "L2", "常時"}};
    for (const Case& c : cases) {
        const FieldCell* value = cellOf(*page, c.code);
        ASSERT_NE(value, nullptr) << c.code;
        const QString caption = captionsLeftOf(*page, *value, true);
        const std::string where =
            "field " + std::to_string(c.code) + " under '" + caption.toStdString() + "'";
        EXPECT_TRUE(caption.contains(QString::fromUtf8(c.state))) << where;
        EXPECT_FALSE(caption.contains(QString::fromUtf8(c.other))) << where;
        EXPECT_FALSE(caption.contains(QStringLiteral("波"))) << where;
        // The inner edge and the width follow on the same row.
        for (int k = 1; k <= 2; ++k) {
            const FieldCell* next = cellOf(*page, c.code + k);
            ASSERT_NE(next, nullptr) << c.code + k;
            EXPECT_EQ(nearestTextLeftOf(*page, *next), fieldText(*cellOf(*page, c.code + k - 1)))
                << where;
        }
    }
}

// The wave height considered at the front water level is listed twice under
// one code, for the design and for the fatigue check: laid out with the
// shipped template each stands at a place of its own, right of its own
// caption, where both were once drawn over each other.
TEST(InputListLayoutTest, TheDesignAndTheFatigueWaveHeightOptionsStandApart) {
    zuv::test::TempDir work;
    auto d = zuv::test::openSample("breakwater_head.zuv", work.path());
    ASSERT_NE(d->ZenmenHakou, d->ZenmenHakouHirou);  // the two texts differ
    const auto layout = laidOutReport("breakwater_head.zuv", "ChkSheet.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const LayoutItem* page = onlyBlock(*layout, "Chk1.pfm");
    ASSERT_NE(page, nullptr);
    std::vector<const FieldCell*> heights;
    for (const FieldCell& c : page->cells)
        if (c.code == QStringLiteral("60")) heights.push_back(&c);
    ASSERT_EQ(heights.size(), 2u);
    const int options[] = {d->ZenmenHakou, d->ZenmenHakouHirou};
    const QString captions[] = {QStringLiteral("設計波高"), QStringLiteral("設計波高(疲労)")};
    for (int k = 0; k < 2; ++k) {
        const FieldCell& v = *heights[k];
        EXPECT_TRUE(v.value.startsWith(QString::number(options[k]) + QStringLiteral(":")))
            << v.value.toStdString();
        EXPECT_EQ(nearestTextLeftOf(*page, v), "caption " + captions[k].toStdString())
            << "line " << k + 1;
    }
    // Side by side on the row, neither over the other.
    EXPECT_GE(heights[1]->x, heights[0]->x + heights[0]->width - 0.01);
}

// Each wave-height rank of the fatigue input lists the uplift at the wave
// crest (field 11) and at the trough (field 12): laid out with the shipped
// template, each stands on a row captioned as the uplift, right of its
// state, and not at the end of the trough's reaction row without a caption.
TEST(InputListLayoutTest, TheUpliftOfEachWaveRankStandsUnderItsCaption) {
    zuv::test::TempDir work;
    const auto layout = laidOutReport("breakwater.zuv", "ChkSheet.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const auto ranks = blocksNamed(*layout, "Chk7.pfm");
    for (const LayoutItem* page : ranks)
        for (const auto& [code, state] : {std::pair{11, "波の山"}, {12, "波の谷"}}) {
            const FieldCell* value = cellOf(*page, code);
            ASSERT_NE(value, nullptr) << code;
            EXPECT_EQ(nearestTextLeftOf(*page, *value), std::string("caption ") + state) << code;
            const QString row = captionsLeftOf(*page, *value);
            EXPECT_TRUE(row.startsWith(QStringLiteral("揚圧力")))
                << code << " " << row.toStdString();
        }
    EXPECT_FALSE(ranks.empty());
}

// Each wave-height rank of the fatigue input lists its pressure points in
// pairs, the elevation under an even field (40, 42, ..., 58) and the
// pressure under the odd field after it. Laid out with the shipped
// template, the caption of every elevation's row reads "標高 (m)" and that
// of every pressure's row "波圧 (kN/m2)": the elevations of the bundled
// breakwater's ranks (2.5, 0.8 and -17.0 m) stood on a row captioned as the
// wave pressure, and their pressures on a row without a caption.
TEST(InputListLayoutTest, EachFatiguePressurePointStandsRightOfItsQuantity) {
    zuv::test::TempDir work;
    const auto layout = laidOutReport("breakwater.zuv", "ChkSheet.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const auto ranks = blocksNamed(*layout, "Chk7.pfm");
    int points = 0;
    for (const LayoutItem* page : ranks)
        for (int code = 40; code <= 58; code += 2) {
            const FieldCell* elevation = cellOf(*page, code);
            const FieldCell* pressure = cellOf(*page, code + 1);
            if (!elevation && !pressure) continue;
            ASSERT_TRUE(elevation && pressure) << code;
            ++points;
            // The captions of each row, left of its first value.
            const QString ofElevation = captionsLeftOf(*page, *elevation).trimmed();
            const QString ofPressure = captionsLeftOf(*page, *pressure).trimmed();
            EXPECT_TRUE(ofElevation.endsWith(QStringLiteral("標高 (m)")))
                << code << ": " << ofElevation.toStdString();
            EXPECT_TRUE(ofPressure.startsWith(QStringLiteral("波圧 (kN/m")) &&
                        !ofPressure.contains(QStringLiteral("標高")))
                << code + 1 << ": " << ofPressure.toStdString();
        }
    // Four ranks listed, each with three points (2.5, 0.8 and -17.0 m).
    EXPECT_EQ(ranks.size(), 4u);
    EXPECT_EQ(points, 12);
}

// The fatigue report names the moment directions of the walls and the rooms
// ("鉛直方向", "法線直角方向") over its moment summaries and strength tables:
// laid out with the shipped templates, each reads once, never "…方向方向".
TEST(FatigueReportLayoutTest, TheDirectionsAreNamedOnce) {
    zuv::test::TempDir work;
    const auto layout = laidOutReport("breakwater.zuv", "K5.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    int rows = 0;
    for (const LayoutItem& page : layout->items()) {
        if (page.kind != ItemKind::Block) continue;
        for (const FieldCell& c : page.cells) {
            if (!c.value.trimmed().endsWith(QStringLiteral("方向"))) continue;
            const QString row = rowText(page, c.y);
            EXPECT_FALSE(row.contains(QStringLiteral("方向方向")))
                << page.text.toStdString() << ": " << row.toStdString();
            ++rows;
        }
    }
    EXPECT_GT(rows, 10);
}

// The equivalent-cycle tables of K5.pdt laid out with the shipped templates:
// the shear table of a footing gives shear force ranges and the fatigue
// capacity Vrcd in kN/m, and its caption and judgement name those, not the
// stress range σr and fatigue strength f of the bending tables, whose values
// are N/mm2.
TEST(FatigueReportLayoutTest, TheShearDamageTableNamesShearForcesNotStresses) {
    auto d = design::test::hirouCaisson();
    for (int k = 1; k <= 3; ++k) {
        d->NamiHirou(0).Ti(k, 0) = std::pow(10.0, k - 1);
        d->NamiHirou(0).Ti(k, 1) = 10.0 - 2 * k;
    }
    data::HirouMageBlock& c = d->HirouMember(11).Con;
    c.Rank = 2, c.RankNext = 3, c.Dir = 1, c.Ten = 2, c.SigmaP = 2.0;
    data::HirouSendanBlock& s = d->HirouMember(3).Sen;
    s.Rank = 2, s.RankNext = 3, s.Vpd = 100, s.Vcd = 300;
    for (int k = 1; k <= 3; ++k) {
        c.SigmaR(k) = 8.0 - 2 * k, c.N(k) = 1.5e5 * k * k;
        s.Vrd(k) = 60.0 - 20 * k, s.N(k) = 5e5 * k;
    }
    zuv::test::TempDir dir;
    std::vector<std::string> lines = {"疲労限界状態の検討", "日付"};
    for (const std::string& l : zuv::test::reportLines(dir.path(), [&](data::ReportFile& r) {
             design::fatigue::Out_HirouConcrete(*d, r, data::HirouBuzaiKbn::Sokuheki,
                                                data::HoukouKbn::Hyoujun);
             design::fatigue::Out_HirouSendan(*d, r, 3, data::HoukouKbn::Hyoujun);
         }))
        lines.push_back(l);
    const ReportLayout layout(parsePdt(lines, "K5.pdt"), dir.path(), kPageLayoutWidth, &shipped());
    const auto captions = [&](const char* block) {
        const LayoutItem* b = onlyBlock(layout, block);
        QString all;
        if (b)
            for (const CaptionText& t : b->captions) all += t.text + QStringLiteral(" ");
        return all;
    };
    // The range column of each table, under its own heading.
    for (const auto& [header, row, word, unit] :
         {std::tuple{"Hirou20H-2.pfm", "Hirou20.pfm", "σr", ""},
          std::tuple{"Hirou22H-2.pfm", "Hirou22.pfm", "Vr", "kN/m"}}) {
        const LayoutItem* h = onlyBlock(layout, header);
        const auto rows = blocksNamed(layout, row);
        ASSERT_TRUE(h && !rows.empty()) << header;
        const FieldCell* range = cellOf(*rows.front(), 1);
        ASSERT_NE(range, nullptr) << row;
        const QString over = captionsOver(*h, *range, layout.columnWidth());
        EXPECT_TRUE(over.contains(QString::fromUtf8(word))) << row << ": " << over.toStdString();
        EXPECT_TRUE(over.contains(QString::fromUtf8(unit))) << row << ": " << over.toStdString();
        if (std::string(header) == "Hirou22H-2.pfm") {
            EXPECT_FALSE(over.contains(QStringLiteral("σ"))) << over.toStdString();
        }
    }
    const QString shearHead = captions("Hirou22H-1.pfm");
    EXPECT_TRUE(shearHead.contains(QStringLiteral("Vrd"))) << shearHead.toStdString();
    EXPECT_TRUE(shearHead.contains(QStringLiteral("kN/m"))) << shearHead.toStdString();
    const QString shearSum = captions("Hirou23.pfm");
    EXPECT_TRUE(shearSum.contains(QStringLiteral("Vrcd"))) << shearSum.toStdString();
    EXPECT_FALSE(shearSum.contains(QStringLiteral("σr"))) << shearSum.toStdString();
    EXPECT_FALSE(shearSum.contains(QStringLiteral("疲労強度"))) << shearSum.toStdString();
    const QString bendSum = captions("Hirou21.pfm");
    EXPECT_TRUE(bendSum.contains(QStringLiteral("σr"))) << bendSum.toStdString();
    EXPECT_FALSE(bendSum.contains(QStringLiteral("Vrcd"))) << bendSum.toStdString();
}

// The design conditions of the allowable-stress method list one design wave
// height per wall; the page speaks of no limit state, whose two columns
// (ultimate and serviceability) belong to the page of the limit-state method.
TEST(DesignConditionsLayoutTest, TheAllowableStressPageNamesNoLimitState) {
    zuv::test::TempDir work;
    const auto layout = laidOutReport("breakwater_h11.zuv", "K1.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const LayoutItem* page = onlyBlock(*layout, "k1b.pfm");
    ASSERT_NE(page, nullptr);
    for (const CaptionText& t : page->captions)
        EXPECT_FALSE(t.text.contains(QStringLiteral("限界状態"))) << t.text.toStdString();
    // The wave height of each wall stands right of the wall's name.
    for (const auto& [height, wall] : {std::pair{171, 182}, {173, 180}, {175, 181}}) {
        const FieldCell* value = cellOf(*page, height);
        const FieldCell* name = cellOf(*page, wall);
        ASSERT_TRUE(value && name) << height;
        EXPECT_EQ(nearestTextLeftOf(*page, *value), fieldText(*name));
    }
}

// The last of `words` that occurs in `text` (the one nearest to its end).
QString lastOf(const QString& text, std::initializer_list<const char*> words) {
    QString found;
    qsizetype at = -1;
    for (const char* w : words) {
        const QString word = QString::fromUtf8(w);
        const qsizetype i = text.lastIndexOf(word);
        if (i > at) at = i, found = word;
    }
    return found;
}

// A breakwater-head caisson's input list gives the external forces and the
// fatigue waves of the head direction on pages of their own (Chk10-1,
// Chk10-2, Chk11), after those of the standard direction (Chk5-1, Chk5-2,
// Chk6) and under the same rows of values. Laid out with the shipped
// templates, the heading of each head-direction page names the direction
// and its two sides (the report writes no side names there), and no
// heading of the standard direction names it: the two sets of uplifts,
// reactions and pressures otherwise read alike, and the fatigue waves of
// the head direction were headed by an empty "( ・ )".
TEST(InputListLayoutTest, TheHeadDirectionPagesNameTheirDirection) {
    zuv::test::TempDir work;
    auto d = zuv::test::openSample("breakwater_head.zuv", work.path());
    FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
    const ReportLayout layout(readPdt(exchange::Out_ChkSheet(*d, clock)), work.path(),
                              kPageLayoutWidth, &shipped());
    struct Page {
        const char* name;
        bool head;
        const char* sides;  // the two sides named on the heading row, if any
    };
    for (const Page& p : {Page{"Chk5-1.pfm", false, ""}, Page{"Chk5-2.pfm", false, ""},
                          Page{"Chk6.pfm", false, "港外側港内側"}, Page{"Chk10-1.pfm", true, ""},
                          Page{"Chk10-2.pfm", true, ""}, Page{"Chk11.pfm", true, "堤頭側堤幹側"}}) {
        const LayoutItem* page = onlyBlock(layout, p.name);
        ASSERT_NE(page, nullptr) << p.name;
        double top = 1e9;
        for (const CaptionText& t : page->captions) top = std::min(top, t.y);
        QString heading = rowText(*page, top);
        heading.remove(QLatin1Char(' '));
        EXPECT_EQ(heading.contains(QStringLiteral("堤頭方向")), p.head)
            << p.name << ": " << heading.toStdString();
        if (*p.sides) {
            const QString sides = QString::fromUtf8(p.sides);
            EXPECT_TRUE(heading.contains(sides.left(3)) && heading.contains(sides.mid(3)))
                << p.name << ": " << heading.toStdString();
        }
    }
}

// The first block put on `page` by the layout itself, not repeated from an
// earlier page (a header, a caption, a heading); -1 for none.
int firstBlockLaidOut(const LaidPage& page, const std::vector<LayoutItem>& items) {
    for (const PlacedItem& placed : page)
        if (!placed.repeatedHeader && !placed.repeatedCaption &&
            items[placed.item].kind == ItemKind::Block)
            return placed.item;
    return -1;
}

// The texts drawn on page `p` of `pages`, a page of `room` layout units for
// its items.
QStringList textsDrawnOn(const ReportLayout& layout, const std::vector<LaidPage>& pages,
                         std::size_t p, double room) {
    TextRecorder rec;
    QPainter painter(&rec);
    paintPage(painter, layout, pages[p], int(p) + 1, int(pages.size()), room + 46);
    painter.end();
    return rec.texts;
}

// The member-design report of the bundled breakwater writes each side-wall
// table of a state as 45 rows: the moment lines Ⅰ, Ⅱ, Ⅲ of the middle part
// and Ⅰ', Ⅲ' of the corner part, points 9 down to 1, the line named on its
// point 9 only ("Ⅲ'9", then "   8"), after a line with the member's name.
// Printed on A4 (an item area of 1028 layout units) and on smaller pages,
// such tables run on to the next page; every page a table runs on to shows
// the name of its member and, on its first row, its line: "Ⅲ'8" where the
// page began with "   8" under a header alone.
TEST(MemberDesignLayoutTest, ASideWallTableRunOnToAPageNamesItsMemberAndLine) {
    zuv::test::TempDir work;
    const auto layout = laidOutReport("breakwater.zuv", "K4.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const auto& items = layout->items();
    const auto& elements = layout->document().elements;
    const char* lines[] = {"Ⅰ ", "Ⅱ ", "Ⅲ ", "Ⅰ'", "Ⅲ'"};
    // The rows of each table of 45 rows that starts at "Ⅰ 9": its member's
    // name (the line before the table) and the place of each row.
    struct RowPlace {
        QString member;
        int row = 0;
    };
    std::map<int, RowPlace> rowOf;
    for (int i = 0; i < int(items.size()); ++i) {
        if (items[i].kind != ItemKind::TableStart) continue;
        QString member;
        for (int e = items[i].element - 1; e >= 0 && member.isEmpty(); --e) {
            if (elements[e].kind != ElementKind::Block) break;
            for (const Field& f : elements[e].fields)
                if (f.code == "00") member = QString::fromStdString(f.value).trimmed();
        }
        std::vector<int> rows;
        for (int k = i + 1; k < int(items.size()) && items[k].kind != ItemKind::TableEnd; ++k)
            if (items[k].tableHeader >= 0 && items[k].kind == ItemKind::Block &&
                items[k].text.startsWith(QStringLiteral("G配筋")))
                rows.push_back(k);
        if (rows.size() != 45 || member.isEmpty() || items[rows[0]].cells.empty() ||
            !items[rows[0]].cells[0].value.startsWith(QStringLiteral("Ⅰ 9")))
            continue;
        for (int r = 0; r < 45; ++r) rowOf[rows[r]] = {member, r};
    }
    ASSERT_GE(rowOf.size(), 45u * 8);
    int continued = 0;
    for (const double room : {1028.0, 800.0, 613.0}) {
        SCOPED_TRACE(room);
        const auto pages = paginate(*layout, room);
        for (std::size_t p = 1; p < pages.size(); ++p) {
            const int first = firstBlockLaidOut(pages[p], items);
            if (first < 0 || !rowOf.count(first) || rowOf.at(first).row == 0) continue;
            const RowPlace& at = rowOf.at(first);
            ++continued;
            const QStringList texts = textsDrawnOn(*layout, pages, p, room);
            const QString all = texts.join(QString());
            EXPECT_TRUE(all.contains(at.member)) << "page " << p + 1 << ": " << all.toStdString();
            const QString labelled =
                QString::fromUtf8(lines[at.row / 9]) + QString::number(9 - at.row % 9);
            EXPECT_TRUE(texts.contains(labelled))
                << "page " << p + 1 << " wants " << labelled.toStdString() << ": "
                << all.toStdString();
        }
    }
    EXPECT_GT(continued, 10);
}

// The member-forces report (K3) and the fatigue report (K5) name the member
// or room a table belongs to in headings written before it ("$M1 終局限界状態",
// "$M2 側壁", "$M3 浮遊時－法線直角方向側壁"; "$M1 法線平行方向側壁港外側"),
// and caption the table with its load case only ("(i)等分布荷重による断面力").
// Every page such a table runs on to names the headings that enclose it:
// the nearest heading before the table and the nearest of each higher
// level before that, down to level 1 (level 0 is the report's own title,
// which the head of every page shows).
TEST(MemberForcesLayoutTest, ATableRunOnToAPageNamesTheHeadingsOfItsMember) {
    struct Case {
        const char* report;
        int atLeast;  // continued tables expected over the three page sizes
    };
    for (const Case& c : {Case{"K3.pdt", 30}, Case{"K5.pdt", 15}}) {
        SCOPED_TRACE(c.report);
        zuv::test::TempDir work;
        const auto layout = laidOutReport("breakwater.zuv", c.report, work.path());
        ASSERT_NE(layout, nullptr);
        const auto& items = layout->items();
        const auto& elements = layout->document().elements;
        // The enclosing headings of each table, read from the report's
        // elements: walking back from the table, each heading of a level
        // above the last one taken, until level 1.
        std::map<int, QStringList> headingsOf;  // table header item -> headings
        for (int i = 0; i < int(items.size()); ++i) {
            if (items[i].kind != ItemKind::TableStart) continue;
            QStringList names;
            int below = 4;
            for (int e = items[i].element - 1; e >= 0 && below > 1; --e) {
                if (elements[e].kind != ElementKind::Heading || elements[e].level >= below)
                    continue;
                if (elements[e].level == 0) break;
                names.push_back(QString::fromStdString(elements[e].text));
                below = elements[e].level;
            }
            for (int k = i + 1; k < int(items.size()); ++k)
                if (items[k].kind == ItemKind::Block) {
                    headingsOf[k] = names;
                    break;
                }
        }
        int continued = 0;
        for (const double room : {1028.0, 800.0, 613.0}) {
            SCOPED_TRACE(room);
            const auto pages = paginate(*layout, room);
            for (std::size_t p = 1; p < pages.size(); ++p) {
                const int first = firstBlockLaidOut(pages[p], items);
                if (first < 0 || items[first].tableHeader < 0 ||
                    !headingsOf.count(items[first].tableHeader))
                    continue;
                const QStringList& names = headingsOf.at(items[first].tableHeader);
                if (names.isEmpty()) continue;
                ++continued;
                const QString all = textsDrawnOn(*layout, pages, p, room).join(QString());
                for (const QString& name : names)
                    EXPECT_TRUE(all.contains(name))
                        << "page " << p + 1 << " wants " << name.toStdString() << ": "
                        << all.toStdString();
            }
        }
        EXPECT_GE(continued, c.atLeast);
    }
}

// The headings of the columns from `x` to `x` + `width` on `page`, over the
// table whose row at `y` holds them: the fixed texts and the fields (field
// 170, the name of the named tide level) of the heading rows that reach over
// those columns. The rows above `y` that hold a field of `family` are the
// table's rows; the heading rows are those above them, up to a row with any
// other field. A note ("※ ...") is no heading.
QString headingsOver(const LayoutItem& page, double x, double width, double y0, double col,
                     const std::function<bool(int)>& family) {
    std::vector<double> rows;
    for (const FieldCell& f : page.cells) rows.push_back(f.y);
    for (const CaptionText& t : page.captions) rows.push_back(t.y);
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [](double a, double b) { return std::abs(a - b) < 0.01; }),
               rows.end());
    auto over = [&](double from, double w) {
        return from < x + width - 0.01 && from + w > x + 0.01;
    };
    QString found;
    bool inTable = true;
    for (double y : rows) {
        if (y >= y0 - 0.01) continue;
        bool ofFamily = false;
        bool other = false;
        for (const FieldCell& f : page.cells) {
            if (std::abs(f.y - y) >= 0.01) continue;
            if (family(f.code.toInt()))
                ofFamily = true;
            else if (f.code != QStringLiteral("170"))
                other = true;
        }
        if (ofFamily) {
            if (!inTable) break;
            continue;
        }
        if (other) break;
        inTable = false;
        for (const CaptionText& t : page.captions)
            if (std::abs(t.y - y) < 0.01 && !t.text.startsWith(QStringLiteral("※")) &&
                over(t.x, displayColumns(plainText(t.text).toStdString()) * col))
                found += t.text + QStringLiteral(" ");
        for (const FieldCell& f : page.cells)
            if (std::abs(f.y - y) < 0.01 && over(f.x, f.width))
                found += f.value.trimmed() + QStringLiteral(" ");
    }
    return found;
}

// The input list heads every wave value with the limit state it belongs to
// and every pressure point with its tide level. The design wave heights
// SekkeiHakou(s, w) stand under field 171 + 2w + s, the ultimate state (s =
// 0) under the odd fields, the serviceability state under the even ones;
// the pressure points of wave-pressure case j (1 to 3 ultimate at H.W.L,
// L.W.L and the named tide level, 5 to 7 serviceability at the same levels)
// under fields 20(j - 1) to 20(j - 1) + 19. Laid out with the shipped
// templates, the headings over each value name its state and not the other,
// and those over a pressure its tide level: the serviceability pressures of
// the named tide level were headed "使用 任意" where the ultimate ones
// carried the name, and the quay wall's right-hand pair of wave heights
// stood under no state at all.
TEST(InputListLayoutTest, EachWaveValueStandsUnderItsStateAndTideLevel) {
    struct Page {
        const char* sample;
        const char* name;
        bool pressures;
    };
    for (const Page& p :
         {Page{"quay_wall.zuv", "Chk4.pfm", false}, Page{"breakwater_head.zuv", "Chk5-2.pfm", true},
          Page{"breakwater_head.zuv", "Chk10-2.pfm", true}}) {
        SCOPED_TRACE(p.name);
        zuv::test::TempDir work;
        auto d = zuv::test::openSample(p.sample, work.path());
        d->KihonJouken.NiniChouiName = "M.W.L";
        FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
        const ReportLayout layout(readPdt(exchange::Out_ChkSheet(*d, clock)), work.path(),
                                  kPageLayoutWidth, &shipped());
        const LayoutItem* page = onlyBlock(layout, p.name);
        ASSERT_NE(page, nullptr);
        const double col = layout.columnWidth();
        const QString ultimate = QStringLiteral("終局");
        const QString service = QStringLiteral("使用");
        int checked = 0;
        for (const FieldCell& cell : page->cells) {
            const int code = cell.code.toInt();
            QString state;
            QString tide;
            if (!p.pressures && code >= 171 && code <= 178) {
                state = code % 2 == 1 ? ultimate : service;
                const QString heads = headingsOver(*page, cell.x, cell.width, cell.y, col,
                                                   [](int c) { return c >= 171 && c <= 178; });
                EXPECT_TRUE(heads.contains(state)) << code << ": " << heads.toStdString();
                EXPECT_FALSE(heads.contains(state == ultimate ? service : ultimate))
                    << code << ": " << heads.toStdString();
                ++checked;
            } else if (p.pressures && cell.code.size() == 3 && code < 140) {
                const int j = code / 20 + 1;
                state = j <= 3 ? ultimate : service;
                const int level = (j - 1) % 4;
                tide = level == 0   ? QStringLiteral("H.W.L")
                       : level == 1 ? QStringLiteral("L.W.L")
                                    : QStringLiteral("M.W.L");
                // A point's elevation (even field) and pressure (the odd
                // field after it) share the headings of their pair.
                const auto point = [&](int n) -> const FieldCell* {
                    const QString c = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
                    for (const FieldCell& f : page->cells)
                        if (f.code == c) return &f;
                    return nullptr;
                };
                const FieldCell* elevation = point(code - code % 2);
                const FieldCell* pressure = point(code - code % 2 + 1);
                ASSERT_TRUE(elevation && pressure) << code;
                const QString heads =
                    headingsOver(*page, elevation->x, pressure->x + pressure->width - elevation->x,
                                 cell.y, col, [](int c) { return c >= 0 && c < 140; });
                EXPECT_TRUE(heads.contains(state)) << code << ": " << heads.toStdString();
                EXPECT_FALSE(heads.contains(state == ultimate ? service : ultimate))
                    << code << ": " << heads.toStdString();
                EXPECT_TRUE(heads.contains(tide)) << code << ": " << heads.toStdString();
                ++checked;
            }
        }
        EXPECT_GT(checked, p.pressures ? 12 : 7);
    }
}

// The allowable-stress method verifies one state: the wave heights, wave
// pressures, uplifts and reactions entered as those of the ultimate state,
// the first column or row of each pair. The input list still writes the
// serviceability values the data holds (the allowable-stress breakwater
// sample keeps half its ultimate wave heights there, 2.700 m beside
// 5.400 m), and the pages headed them "使用" as though the design used them.
// Laid out with the shipped templates, each page that carries both states
// says, for the allowable-stress reader, which of the two is the design
// input and that the serviceability one is not used.
struct StatePagesCase {
    const char* sample;
    const char* page;
};

class AllowableStressStatePagesTest : public ::testing::TestWithParam<StatePagesCase> {};

TEST_P(AllowableStressStatePagesTest, TheServiceabilityValuesAreMarkedAsNotUsed) {
    const StatePagesCase& c = GetParam();
    zuv::test::TempDir work;
    auto d = zuv::test::openSample(c.sample, work.path());
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
    FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
    const ReportLayout layout(readPdt(exchange::Out_ChkSheet(*d, clock)), work.path(),
                              kPageLayoutWidth, &shipped());
    const LayoutItem* page = onlyBlock(layout, c.page);
    ASSERT_NE(page, nullptr) << c.page;
    bool namesServiceability = false;
    bool noteFound = false;
    for (const CaptionText& t : page->captions) {
        QString text = t.text;
        text.remove(QLatin1Char(' '));
        if (text.contains(QStringLiteral("使用")) && !text.contains(QStringLiteral("許容")))
            namesServiceability = true;
        if (text.contains(QStringLiteral("許容応力度法")) &&
            text.contains(QStringLiteral("「終局」")) &&
            text.contains(QStringLiteral("「使用」")) && text.contains(QStringLiteral("用いない")))
            noteFound = true;
    }
    EXPECT_TRUE(namesServiceability) << c.page;
    EXPECT_TRUE(noteFound) << c.page;
}

INSTANTIATE_TEST_SUITE_P(InputList, AllowableStressStatePagesTest,
                         ::testing::Values(StatePagesCase{"breakwater_h11.zuv", "Chk5-1.pfm"},
                                           StatePagesCase{"breakwater_h11.zuv", "Chk5-2.pfm"},
                                           StatePagesCase{"breakwater_head.zuv", "Chk10-1.pfm"},
                                           StatePagesCase{"breakwater_head.zuv", "Chk10-2.pfm"},
                                           StatePagesCase{"quay_wall.zuv", "Chk4.pfm"}),
                         [](const auto& info) {
                             std::string n = info.param.page;
                             n = n.substr(0, n.find('.'));
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

// The fatigue check points of a breakwater-head caisson's input list, on the
// pages of both directions: the report writes the point of moment direction
// i (MX, MY), part j (the span, the support) and member m (side wall, bottom
// slab) into field 4m + 2i + j, the order in which the data file, the
// check-point dialog and the fatigue check read them; laid out with the
// shipped template, each point stands on its member's row after its
// direction and under the caption of its part.
TEST(InputListLayoutTest, EachFatigueCheckPointStandsUnderItsMemberDirectionAndPart) {
    zuv::test::TempDir work;
    auto d = zuv::test::openSample("breakwater_head.zuv", work.path());
    const auto layout = laidOutReport("breakwater_head.zuv", "ChkSheet.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const char* const roman[] = {"", "Ⅰ", "Ⅱ", "Ⅲ"};
    int checked = 0;
    for (const char* name : {"Chk6.pfm", "Chk11.pfm"}) {
        const LayoutItem* only = onlyBlock(*layout, name);
        ASSERT_NE(only, nullptr) << name;
        const LayoutItem& page = *only;
        for (int m = 1; m <= 2; ++m)
            for (int i = 1; i <= 2; ++i)
                for (int j = 1; j <= 2; ++j) {
                    const int code = 4 * m + 2 * i + j;
                    const FieldCell* cell = cellOf(page, code);
                    ASSERT_NE(cell, nullptr) << name << " field " << code;
                    // The point the data holds for (i, j, m) is the one in the field.
                    const int k = d->KentouTenK(i, j, m);
                    ASSERT_TRUE(k >= 1 && k <= 3);
                    EXPECT_EQ(cell->value.trimmed().toStdString(),
                              std::string(roman[k]) + "-" + std::to_string(d->KentouTenJ(i, j, m)));
                    const QString left = captionsLeftOf(page, *cell);
                    const std::string where = std::string(name) + " field " + std::to_string(code) +
                                              " after '" + left.toStdString() + "'";
                    EXPECT_EQ(lastOf(left, {"側壁", "底版"}),
                              m == 1 ? QStringLiteral("側壁") : QStringLiteral("底版"))
                        << where;
                    EXPECT_EQ(lastOf(left, {"MX", "MY"}),
                              i == 1 ? QStringLiteral("MX") : QStringLiteral("MY"))
                        << where;
                    EXPECT_EQ(lastOf(left, {"スパン", "支点"}),
                              j == 1 ? QStringLiteral("スパン") : QStringLiteral("支点"))
                        << where;
                    ++checked;
                }
    }
    EXPECT_EQ(checked, 16);
}

// The walls named on the input list: the report writes the values of side
// wall w (0 the perpendicular wall, on the head side of a head caisson; 1 the
// front wall; 2 the rear wall; 3 the perpendicular wall on the trunk side;
// on the names page also 4, the walls parallel to the face line) into the
// fields below; laid out with the shipped templates, the caption nearest
// left of each field names that wall, and no side wall is captioned as a
// partition wall.
struct WallCaptionCase {
    const char* sample;
    const char* page;
    int code;
    int wall;
};

void PrintTo(const WallCaptionCase& c, std::ostream* os) {
    *os << c.sample << " " << c.page << " field " << c.code << " wall " << c.wall;
}

class WallCaptionLayoutTest : public ::testing::TestWithParam<WallCaptionCase> {};

TEST_P(WallCaptionLayoutTest, EachWallValueStandsRightOfItsWallName) {
    const WallCaptionCase& c = GetParam();
    zuv::test::TempDir work;
    const auto layout = laidOutReport(c.sample, "ChkSheet.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const auto pages = blocksNamed(*layout, c.page);
    ASSERT_FALSE(pages.empty()) << c.page;
    const FieldCell* cell = cellOf(*pages.front(), c.code);
    ASSERT_NE(cell, nullptr) << c.page << " field " << c.code;
    // The caption of the value: the words after the last field left of it.
    const QString caption = captionsLeftOf(*pages.front(), *cell, true);
    const std::string where = std::string(c.page) + " field " + std::to_string(c.code) +
                              " under '" + caption.toStdString() + "'";
    EXPECT_FALSE(caption.contains(QStringLiteral("隔壁"))) << where;
    // The words that tell the walls apart, one set per wall.
    const QStringList names[] = {
        {QStringLiteral("直角")},
        {QStringLiteral("前壁"), QStringLiteral("港外側"), QStringLiteral("海側")},
        {QStringLiteral("後壁"), QStringLiteral("港内側"), QStringLiteral("陸側")},
        {QStringLiteral("堤幹")},
        {QStringLiteral("平行")},
    };
    bool named = false;
    for (const QString& word : names[c.wall]) named = named || caption.contains(word);
    EXPECT_TRUE(named) << where << " should name wall " << c.wall;
    // A wall on the trunk side is never captioned with the head side, nor the
    // perpendicular wall of the head side with the trunk side.
    if (c.wall == 3) { EXPECT_FALSE(caption.contains(QStringLiteral("堤頭"))) << where; }
    if (c.wall == 0) { EXPECT_FALSE(caption.contains(QStringLiteral("堤幹"))) << where; }
}

INSTANTIATE_TEST_SUITE_P(InputList, WallCaptionLayoutTest,
                         ::testing::Values(
                             // the wall names (field 70 + w)
                             WallCaptionCase{"breakwater_head.zuv", "Chk1.pfm", 70, 0},
                             WallCaptionCase{"breakwater_head.zuv", "Chk1.pfm", 73, 3},
                             WallCaptionCase{"breakwater_head.zuv", "Chk1.pfm", 74, 4},
                             // the design wave heights, ultimate and serviceability (171 + 2w + s)
                             WallCaptionCase{"breakwater_head.zuv", "Chk5-2.pfm", 171, 0},
                             WallCaptionCase{"breakwater_head.zuv", "Chk5-2.pfm", 173, 1},
                             WallCaptionCase{"breakwater_head.zuv", "Chk5-2.pfm", 175, 2},
                             WallCaptionCase{"breakwater_head.zuv", "Chk5-2.pfm", 177, 3},
                             WallCaptionCase{"quay_wall.zuv", "Chk4.pfm", 171, 0},
                             WallCaptionCase{"quay_wall.zuv", "Chk4.pfm", 175, 2},
                             WallCaptionCase{"quay_wall.zuv", "Chk4.pfm", 177, 3},
                             // the walls checked for dynamic water pressure (03 + w)
                             WallCaptionCase{"breakwater_head.zuv", "Chk12.pfm", 3, 0},
                             WallCaptionCase{"breakwater_head.zuv", "Chk12.pfm", 4, 1},
                             WallCaptionCase{"breakwater_head.zuv", "Chk12.pfm", 5, 2},
                             WallCaptionCase{"breakwater_head.zuv", "Chk12.pfm", 6, 3}),
                         [](const auto& info) {
                             std::string p = info.param.page;
                             p = p.substr(0, p.find('.'));
                             p.erase(std::remove(p.begin(), p.end(), '-'), p.end());
                             std::string sample = info.param.sample;
                             sample = sample.substr(0, sample.find('.'));
                             return sample + "_" + p + "_" + std::to_string(info.param.code);
                         });

// The segments of a side wall's outside load in the design loads: a
// rectangle or a triangle (H_Da1, H_Da2) is written with one intensity, its
// height and its resultant, a trapezoid (H_Da3) with two intensities; laid
// out with the shipped templates, each value stands right of its own
// caption, the symbol that names it (the height of a triangle was drawn as
// a second intensity and its resultant under the height), the resultant
// right of the formula that gives it.
struct OutsideLoadCase {
    const char* page;
    std::vector<int> intensities;
    std::vector<const char*> intensityCaptions;
    int height;
    int resultant;
    const char* resultantCaption;
};

void PrintTo(const OutsideLoadCase& c, std::ostream* os) { *os << c.page; }

class OutsideLoadLayoutTest : public ::testing::TestWithParam<OutsideLoadCase> {};

TEST_P(OutsideLoadLayoutTest, EachSegmentValueStandsRightOfItsCaption) {
    const OutsideLoadCase& c = GetParam();
    zuv::test::TempDir work;
    const auto layout = laidOutReport("quay_wall.zuv", "K2.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const auto pages = blocksNamed(*layout, c.page);
    ASSERT_FALSE(pages.empty()) << c.page;
    for (const LayoutItem* page : pages) {
        const FieldCell* label = cellOf(*page, 0);
        ASSERT_NE(label, nullptr);
        const std::string where = std::string(c.page) + " " + label->value.trimmed().toStdString();
        for (std::size_t k = 0; k < c.intensities.size(); ++k) {
            const FieldCell* value = cellOf(*page, c.intensities[k]);
            ASSERT_NE(value, nullptr) << where;
            EXPECT_EQ(nearestTextLeftOf(*page, *value),
                      std::string("caption ") + c.intensityCaptions[k])
                << where;
        }
        const FieldCell* height = cellOf(*page, c.height);
        const FieldCell* resultant = cellOf(*page, c.resultant);
        ASSERT_TRUE(height && resultant) << where;
        EXPECT_EQ(nearestTextLeftOf(*page, *height), "caption 高さ h") << where;
        EXPECT_EQ(nearestTextLeftOf(*page, *resultant),
                  std::string("caption ") + c.resultantCaption)
            << where;
        // No field of the block is left without its value.
        for (const FieldCell& f : page->cells) {
            if (f.code == QStringLiteral("00")) continue;
            EXPECT_FALSE(f.value.trimmed().isEmpty()) << where << " field " << f.code.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    DesignLoads, OutsideLoadLayoutTest,
    ::testing::Values(OutsideLoadCase{"H_Da2.pfm", {1}, {"強さ p"}, 2, 3, "合力 p・h/2 ="},
                      OutsideLoadCase{
                          "H_Da3.pfm", {1, 2}, {"強さ p1", "p2"}, 3, 4, "合力 (p1+p2)・h/2 ="}),
    [](const auto& info) {
        std::string p = info.param.page;
        return p.substr(0, p.find('.')).erase(1, 1);
    });

// The shear reinforcement of the footing in the member design report: the
// bundled quay wall with D13 stirrups on both footing sides, four of them at
// a spacing of 250 mm. The area of one set is 4 × 126.7 = 506.8 mm² (the
// nominal area of D13), and the lever arm is z = d/1.15 with the effective
// depth d of the section in millimetres (d = 92.0 cm gives z = 800.0 mm).
// Laid out with the shipped templates, each stands by the unit it is given
// in: the area before "mm²" and every lever arm under "(mm)".
TEST(MemberDesignLayoutTest, TheFootingStirrupAreaAndLeverArmStandByTheirUnits) {
    zuv::test::TempDir work;
    calculateSample("quay_wall.zuv", work.path(), [](data::DesignData& d) {
        EXPECT_EQ(d.FootingData(0).Kbn, FootingKbn::Ryougawa);
        for (int side = 1; side <= 2; ++side) {
            data::SendanHokyouRec& h = d.SendanHokyou(side);
            h.Kei = 13;
            h.Honsuu = 4;
            h.Kankaku = 250;
            h.Kakudo = 90;
        }
    });
    const ReportLayout layout(readPdt(work / "K4.pdt"), work.path(), kPageLayoutWidth, &shipped());

    const auto sets = blocksNamed(layout, "GSen2.pfm");
    ASSERT_EQ(sets.size(), 2u);  // one per footing side
    for (const LayoutItem* set : sets) {
        const FieldCell* area = cellOf(*set, 3);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->value.trimmed(), QStringLiteral("506.8"));
        const auto row = rowEntries(*set, area->y);
        auto next = std::find_if(row.begin(), row.end(), [&](const RowEntry& e) {
            return e.x > area->x + 0.01 && e.code.isEmpty();
        });
        ASSERT_NE(next, row.end());
        EXPECT_EQ(plainText(next->text), QStringLiteral("mm2")) << "the unit after Aw";
    }

    // Each row of the reinforced capacity: its lever arm under "z" and "(mm)",
    // and d/1.15 of the effective depth that the concrete table gives the
    // same side and face (cm; six rows a side: three states, upper and
    // lower; the reinforced table has four a side: two states).
    std::vector<double> depths;
    for (const LayoutItem* row : blocksNamed(layout, "GSenB.pfm"))
        depths.push_back(cellOf(*row, 2)->value.trimmed().toDouble());
    ASSERT_EQ(depths.size(), 12u);
    const auto arms = blocksNamed(layout, "GSenB2.pfm");
    ASSERT_EQ(arms.size(), 8u);
    for (std::size_t i = 0; i < arms.size(); ++i) {
        const LayoutItem& row = *arms[i];
        ASSERT_GE(row.tableHeader, 0);
        const FieldCell* z = cellOf(row, 14);
        ASSERT_NE(z, nullptr);
        const QString heading =
            plainText(captionsOver(layout.items()[row.tableHeader], *z, layout.columnWidth()));
        EXPECT_TRUE(heading.contains(QStringLiteral("z"))) << heading.toStdString();
        EXPECT_TRUE(heading.contains(QStringLiteral("(mm)"))) << heading.toStdString();
        const double dmm = 10.0 * depths[6 * (i / 4) + i % 2];
        EXPECT_NEAR(z->value.trimmed().toDouble(), dmm / 1.15, 0.05) << "row " << i;
    }
}

// The crack-width tables of the member design report with the factor K2 of
// the crack-width formula entered (the samples take it from the formula): the
// head of each table names the entered K2 ("K2 =  1.25、") before the Young's
// modulus ratio. Laid out with the shipped templates, every field of the
// report has its place and the K2 stands on the head row, left of
// "ヤング係数比" and inside the page.
TEST(MemberDesignLayoutTest, AnEnteredK2StandsOnTheHeadOfEachCrackWidthTable) {
    zuv::test::TempDir work;
    calculateSample("quay_wall.zuv", work.path(), [](data::DesignData& d) {
        EXPECT_EQ(d.Kijun2007Sw, KijunKbn::H19);
        d.K2NyuuryokuSw = K2Kbn::Nyuuryoku;
        d.K2Ti = 1.25;
    });
    const PdtDocument k4 = readPdt(work / "K4.pdt");
    const auto gaps = templateGaps({k4}, shipped());
    EXPECT_TRUE(gaps.empty()) << gapsText(gaps);

    const ReportLayout layout(k4, work.path(), kPageLayoutWidth, &shipped());
    int heads = 0;
    for (const LayoutItem* head : blocksNamed(layout, "G配筋使H.pfm")) {
        const FieldCell* k2 = cellOf(*head, 70);
        // The footing's table names K2 as the walls' tables do.
        ASSERT_NE(k2, nullptr);
        ++heads;
        EXPECT_EQ(k2->value.trimmed(), QStringLiteral("K2 =  1.25、"));
        EXPECT_LE(k2->x + k2->width, layout.width() + 0.01);
        const auto row = rowEntries(*head, k2->y);
        auto next = std::find_if(row.begin(), row.end(), [&](const RowEntry& e) {
            return e.x > k2->x + 0.01 && e.code.isEmpty();
        });
        ASSERT_NE(next, row.end());
        EXPECT_TRUE(next->text.startsWith(QStringLiteral("ヤング係数比")))
            << next->text.toStdString();
    }
    EXPECT_GT(heads, 10);
}

// The fatigue check of the footing shear with the check section of the
// concrete standard specification (FootingSendanDanmen 3): the loads of the
// tip and the check section, reduced near the support, are given for the
// upper and the lower face in turn, each block named by its face. Laid out
// with the shipped templates, every field of the fatigue report has its
// place and each block reads its face before "先端".
TEST(FatigueReportLayoutTest, TheReducedFootingLoadsNameTheirFace) {
    zuv::test::TempDir work;
    calculateSample("breakwater.zuv", work.path(), [](data::DesignData& d) {
        d.FootingSendanDanmen = SendanDanmenKbn::Shihousho;
    });
    const PdtDocument k5 = readPdt(work / "K5.pdt");
    const auto gaps = templateGaps({k5}, shipped());
    EXPECT_TRUE(gaps.empty()) << gapsText(gaps);

    const ReportLayout layout(k5, work.path(), kPageLayoutWidth, &shipped());
    const auto blocks = blocksNamed(layout, "Mﾌ4.pfm");
    ASSERT_FALSE(blocks.empty());
    ASSERT_EQ(blocks.size() % 2, 0u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const FieldCell* face = cellOf(*blocks[i], 50);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->value.trimmed(),
                  i % 2 == 0 ? QStringLiteral("上側") : QStringLiteral("下側"));
        const auto row = rowEntries(*blocks[i], face->y);
        auto next = std::find_if(row.begin(), row.end(), [&](const RowEntry& e) {
            return e.x > face->x + 0.01 && e.code.isEmpty();
        });
        ASSERT_NE(next, row.end());
        EXPECT_EQ(next->text, QStringLiteral("先端"));
        EXPECT_LE(face->x + face->width, next->x + 0.01) << "the face runs into 先端";
    }
}

// The concrete shear capacity of the footing in the member design report:
// for each footing side, a label line and two rows of values (upper and
// lower face) for each state, the persistent and the seismic ultimate state
// and then the serviceability state. The captions of the model's size
// factor and strength (βa and fdd for a deep beam, βn and fvcd for a bar
// member) stand in the table's header; the report names them again before
// every state. Laid out with the shipped templates, each value stands under
// its own caption, a row is one line of values with no line under it, and
// the line painted just above a state's label is the lower row of the state
// before it: no caption line between the states, nothing in numbered cells.
TEST(MemberDesignLayoutTest, TheFootingConcreteShearRowsReadStateByState) {
    zuv::test::TempDir work;
    auto d = zuv::test::openSample("quay_wall.zuv", work.path());
    const bool deep = d->SendanModel != SendanKbn::Bou;
    const auto layout = laidOutReport("quay_wall.zuv", "K4.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const auto& items = layout->items();
    const double col = layout->columnWidth();
    // The caption on the header's first line over the columns of `cell`.
    auto headingOver = [&](const LayoutItem& header, const FieldCell& cell) {
        QString found;
        auto over = [&](double x, double width) {
            return x < cell.x + cell.width - 0.01 && x + width > cell.x + 0.01;
        };
        for (const RowEntry& e : rowEntries(header, 0)) {
            const double width = e.code.isEmpty()
                                     ? displayColumns(plainText(e.text).toStdString()) * col
                                     : cellOf(header, e.code.toInt())->width;
            if (over(e.x, width)) found += plainText(e.text);
        }
        return found;
    };
    const std::map<QString, QString> captions = {
        {QStringLiteral("00"), QStringLiteral("位置")},
        {QStringLiteral("09"), QStringLiteral("γi")},
        {QStringLiteral("10"), QStringLiteral("γb")},
        {QStringLiteral("01"), QStringLiteral("Vd")},
        {QStringLiteral("02"), QStringLiteral("d")},
        {QStringLiteral("03"), QStringLiteral("βd")},
        {QStringLiteral("04"), QStringLiteral("βp")},
        {QStringLiteral("05"), deep ? QStringLiteral("βa") : QStringLiteral("βn")},
        {QStringLiteral("06"), deep ? QStringLiteral("fdd") : QStringLiteral("fvcd")},
        {QStringLiteral("07"), QStringLiteral("Vcd")},
        {QStringLiteral("08"), QStringLiteral("γi・Vd")},
    };
    int tables = 0, rows = 0, labels = 0;
    for (int h = 0; h < int(items.size()); ++h) {
        if (items[h].kind != ItemKind::Block || items[h].text != QStringLiteral("GSenH.pfm"))
            continue;
        ++tables;
        const LayoutItem& header = items[h];
        const LayoutItem* above = &header;  // the item painted last before this one
        for (int i = h + 1; i < int(items.size()) && items[i].tableHeader == h; ++i) {
            const LayoutItem& it = items[i];
            if (it.height <= 0) continue;  // the writers' row markers
            const std::string where = "table " + std::to_string(tables) + " item " +
                                      std::to_string(i) + " " + it.text.toStdString();
            ASSERT_EQ(it.kind, ItemKind::Block) << where << ": a row of numbered cells";
            if (it.text == QStringLiteral("GSenB.pfm")) {
                ++rows;
                // One line of values, each under its own caption.
                EXPECT_NEAR(it.height, it.rowHeight, 0.01) << where;
                EXPECT_TRUE(it.captions.empty()) << where;
                for (const FieldCell& c : it.cells) {
                    EXPECT_NEAR(c.y, 0, 0.01) << where << " field " << c.code.toStdString();
                    if (!captions.count(c.code)) {
                        ADD_FAILURE() << where << " field " << c.code.toStdString() << " '"
                                      << c.value.toStdString() << "' is no value of the row";
                        continue;
                    }
                    EXPECT_EQ(headingOver(header, c), captions.at(c.code))
                        << where << " field " << c.code.toStdString();
                }
            } else if (it.text == QStringLiteral("GSenBT.pfm")) {
                ++labels;
                // The first state follows the header; a later one the lower
                // row of the state before it, its last painted line.
                if (above != &header) {
                    ASSERT_EQ(above->text, QStringLiteral("GSenB.pfm")) << where;
                    double last = 0;
                    for (const FieldCell& c : above->cells) last = std::max(last, c.y);
                    for (const CaptionText& t : above->captions) last = std::max(last, t.y);
                    EXPECT_NEAR(last + above->rowHeight, above->height, 0.01) << where;
                    const QString line = rowText(*above, last);
                    EXPECT_TRUE(line.startsWith(QStringLiteral("下")))
                        << where << " under '" << line.toStdString() << "'";
                }
            }
            above = &it;
        }
    }
    EXPECT_EQ(tables, 2);  // one per footing side
    EXPECT_EQ(labels, 6);  // three states a side
    EXPECT_EQ(rows, 12);   // two rows a state
}

// The window draws a templated block: the ink of each column heading of the
// member design's rebar table lies where the template puts the heading, and
// the status bar counts no block without a template.
TEST(TemplatedWindowTest, TheColumnHeadingsArePaintedAtTheirPlaces) {
    zuv::test::TempDir work;
    calculateSample("breakwater_h11.zuv", work.path());
    if (HasFatalFailure()) return;
    ScriptedPrompt prompt;
    ViewerWindow v(work.path(), prompt);
    v.setTemplates(shipped());
    v.openAll();
    v.show();
    ASSERT_TRUE(v.showReport(4));  // K4.pdt
    EXPECT_FALSE(v.statusBar()->currentMessage().contains(QStringLiteral("テンプレートのない")));
    const ReportLayout* layout = v.currentLayout();
    int header = -1;
    for (int i = 0; i < int(layout->items().size()); ++i)
        if (layout->items()[i].kind == ItemKind::Block &&
            layout->items()[i].text == QStringLiteral("配筋表H.pfm")) {
            header = i;
            break;
        }
    ASSERT_GE(header, 0);
    const LayoutItem& item = layout->items()[header];
    v.scrollArea()->verticalScrollBar()->setValue(int(item.y));
    QApplication::processEvents();
    QWidget* canvas = v.scrollArea()->widget();
    // The canvas paints items 10 units in from its corner.
    const QImage image =
        canvas->grab(QRect(0, int(item.y), canvas->width(), int(item.height) + 20)).toImage();
    auto inked = [&](const QRectF& r) {
        int dark = 0;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x)
                if (qGray(image.pixel(x, y)) < 128) ++dark;
        return dark;
    };
    const double col = layout->columnWidth();
    for (const CaptionText& c : item.captions) {
        const double w = displayColumns(plainText(c.text).toStdString()) * col;
        const QRectF box(10 + c.x, c.y + 2, w, item.rowHeight);
        EXPECT_GT(inked(box), 10) << c.text.toStdString();
    }
    ui::test::saveScreenshot(v.grab(), "viewer_templates.png");
}

// The lines `write` gives into the member-forces report, laid out with the
// shipped templates as the viewer shows K3.pdt.
ReportLayout laidOutK3(const fs::path& folder,
                       const std::function<void(data::ReportFile&)>& write) {
    std::vector<std::string> lines = {"各部材に作用する部材力計算", "日付"};
    const auto body = zuv::test::reportLines(folder, write);
    lines.insert(lines.end(), body.begin(), body.end());
    return ReportLayout(parsePdt(lines, folder / "K3.pdt"), folder, kPageLayoutWidth, &shipped());
}

// A sample with `decimals` decimals for loads and moments, as its options
// box sets them.
std::unique_ptr<data::DesignData> sampleWithDecimals(const char* sample, const fs::path& folder,
                                                     int decimals) {
    auto d = zuv::test::openSample(sample, folder);
    d->KetaKajuu = static_cast<int16_t>(decimals);
    d->KetaMoment = static_cast<int16_t>(decimals);
    data::DeriveLoadUnit(*d);
    data::DeriveMomentUnit(*d);
    return d;
}

// The numbers of `block` that stand closer than one blank column to the
// next run of their row (a value or a fixed text), each as "A runs into B".
std::vector<std::string> numbersWithoutABlank(const LayoutItem& block, double col) {
    const std::vector<InkedRun> runs = inkedRuns(block, col);
    std::vector<std::string> close;
    for (const InkedRun& a : runs) {
        bool number = false;
        QString::fromStdString(a.value).remove(QLatin1Char(',')).toDouble(&number);
        if (!number) continue;
        for (const InkedRun& b : runs) {
            if (&a == &b || std::abs(a.y - b.y) > 0.01 || b.left < a.left) continue;
            if (b.left < a.right + col - 0.01) close.push_back(a.what + " runs into " + b.what);
        }
    }
    return close;
}

// A plate section of the member-forces report prints the factor w·L² (the
// load times the shorter span squared) with the load decimals in eight
// columns, never cut. With three decimals a factor of -10000 or below takes
// ten ("-13315.333": the bottom slab of a breakwater room of 8.775 m under
// 172.925 kN/m2), one more than its field of nine: it was drawn condensed
// against its unit, half a column from "kN"; so was a factor of -100000 or
// below (a room of 10 m under 1000 kN/m2), eleven characters, in the field
// of ten given to the first. Each case: a square plate
// fixed on four edges, side L, under a uniform load w; the factor prints as
// worked by hand, whole, at its natural width inside its field and a blank
// column before the unit.
struct FactorCase {
    const char* name;
    double w, side;
    const char* factor;  // w·L² with three decimals
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

class PlateFactorLayoutTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(PlateFactorLayoutTest, TheFactorStandsWholeAndApartFromItsUnit) {
    const FactorCase& c = GetParam();
    zuv::test::TempDir work;
    auto d = sampleWithDecimals("breakwater.zuv", work.path(), KetaKbn::Three);
    const ReportLayout layout = laidOutK3(work.path(), [&](data::ReportFile& r) {
        moments::Out_BanMoment(*d, &r, moments::BanKbn::Shihen4, c.side, c.side, c.w, c.w,
                               "下向き");
    });
    const LayoutItem* block = onlyBlock(layout, "M帳票2.pfm");
    ASSERT_NE(block, nullptr);
    const FieldCell* cell = cellOf(*block, 5);
    ASSERT_NE(cell, nullptr);
    const std::string factor = c.factor;
    // The report holds the factor padded to eight columns (or whole).
    EXPECT_EQ(cell->value.toStdString(),
              std::string(factor.size() < 8 ? 8 - factor.size() : 0, ' ') + factor);
    const double col = layout.columnWidth();
    EXPECT_LE(displayColumns(cell->value.toStdString()) * col, cell->width + 0.01)
        << factor << " is condensed into a field of " << cell->width / col << " columns";
    EXPECT_EQ(numbersWithoutABlank(*block, col), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(MemberForces, PlateFactorLayoutTest,
                         ::testing::Values(
                             // 20 × 4² = 320
                             FactorCase{"small", 20, 4, "320.000"},
                             // 123.4 × 10² = 12340
                             FactorCase{"five_digits", 123.4, 10, "12340.000"},
                             FactorCase{"five_digits_negative", -123.4, 10, "-12340.000"},
                             // -100 × 10² = -10000, the first factor of ten characters
                             FactorCase{"ten_thousand_negative", -100, 10, "-10000.000"},
                             // 8.775² = 77.000625; × 172.925 = 13315.33308 -> 13315.333
                             FactorCase{"breakwater_slab", -172.925, 8.775, "-13315.333"},
                             // 9.5² = 90.25; × 450 = 40612.5
                             FactorCase{"deep_room", -450, 9.5, "-40612.500"},
                             // -1000 × 10² = -100000, the first factor of eleven characters
                             FactorCase{"hundred_thousand_negative", -1000, 10, "-100000.000"},
                             // 9.4² = 88.36; × 2047.65 = 180930.354 (a reaction of some
                             // 2000 kN/m2 under a room of 9.4 m)
                             FactorCase{"heavy_room", -2047.65, 9.4, "-180930.354"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The correction table of a side-wall corner prints, on the second row of
// each point, the corrected moments and the shares of the unbalance in
// eight fields side by side, eight columns each with the moment decimals.
// A corner moment of -1000 kN·m/m or more in magnitude takes nine columns
// with three decimals (a side wall of 10 m rooms under 250 kN/m2 has
// w·L² = 25000, and a corner coefficient of 0.05 gives 1250), and the
// corrected moments of the two walls at the corner, equal after the
// correction, stood side by side without a blank: "-1080.000-1080.000".
// Worked by hand: A(Ⅲ) = -1200, B(Ⅲ) = -1000, ΔM = 200; e1 = 0.6 and
// e2 = 0.4 give the shares 120 and 80 at Ⅲ, 60 and 40 at Ⅰ (half the
// factors); wall B has the larger corner moment and gives: A'(Ⅲ') = -1200 +
// 120 = -1080, B'(Ⅲ') = -1000 - 80 = -1080, A'(Ⅰ') = 500 + 60 = 560,
// B'(Ⅰ') = 400 - 40 = 360.
TEST(MemberForcesLayoutTest, TheCorrectedCornerMomentsStandApart) {
    zuv::test::TempDir work;
    auto d = sampleWithDecimals("breakwater.zuv", work.path(), KetaKbn::Three);
    data::MomentHyouRec a{}, b{};
    for (int p = 1; p <= d->MomentBunkatsu + 1; ++p) {
        a.Ten(p, 1).MY = 500;
        a.Ten(p, 3).MY = -1200;
        b.Ten(p, 1).MY = 400;
        b.Ten(p, 3).MY = -1000;
    }
    d->FutsuriaiBunpaiA(0) = 0.6;
    d->FutsuriaiBunpaiB(0) = 0.4;
    const moments::FutsuriaiHyou h = moments::Cal_FutsuriaiHyou(*d, a, b, moments::KadoKbn::Mae);
    const ReportLayout layout = laidOutK3(work.path(), [&](data::ReportFile& r) {
        moments::Out_FutsuriaiHyou(*d, r, h, "側壁", "前壁", "浮遊時");
    });
    const auto rows = blocksNamed(layout, "M不N1.pfm");
    ASSERT_EQ(int(rows.size()), d->MomentBunkatsu + 1);
    const std::map<int, std::string> expected = {
        {11, "560.000"},   {6, "60.000"},  {7, "120.000"},  {12, "-1080.000"},
        {13, "-1080.000"}, {9, "-80.000"}, {10, "-40.000"}, {14, "360.000"}};
    const double col = layout.columnWidth();
    for (const LayoutItem* row : rows) {
        for (const auto& [code, text] : expected) {
            const FieldCell* cell = cellOf(*row, code);
            ASSERT_NE(cell, nullptr) << code;
            EXPECT_EQ(cell->value.trimmed().toStdString(), text) << code;
        }
        EXPECT_EQ(numbersWithoutABlank(*row, col), std::vector<std::string>{});
    }
}

// The distribution factors of the corner correction as the member-forces
// report derives them: each follows from the formula printed beside it,
// worked with the spans and thicknesses printed there. By hand: the
// breakwater's walls are all 0.45 m thick and share by the spans, e1 =
// Lf/(Lf + Ls) = 3.985/(3.985 + 4.450) = 0.47244 -> 0.472 and e2 = 1 - e1 =
// 0.528 (the page printed "e1 = Ls/(Lf+Ls)", which gives 0.528). The quay
// wall's front wall of 0.50 m is thicker than its side walls of 0.40 m: Ks
// = 0.4³/3.975 = 0.0161, Kf = 0.5³/3.880 = 0.0322 (m²), e1 = Ks/(Ks + Kf) =
// 0.0161/0.0483 = 0.333 (the page printed e1 without its formula); its
// rear wall of 0.40 m shares by the spans, 3.880/(3.880 + 3.925) = 0.497.
struct CornerFactorCase {
    const char* sample;
    const char* block;  // "M補正1.pfm" the span form, "M補正2.pfm" the stiffness form
    double e1;          // by hand, as above
};

class CornerFactorLayoutTest : public ::testing::TestWithParam<CornerFactorCase> {};

TEST_P(CornerFactorLayoutTest, EachFactorFollowsFromItsPrintedFormula) {
    const CornerFactorCase& c = GetParam();
    zuv::test::TempDir work;
    const auto layout = laidOutReport(c.sample, "K3.pdt", work.path());
    ASSERT_NE(layout, nullptr);
    const auto blocks = blocksNamed(*layout, c.block);
    ASSERT_FALSE(blocks.empty());
    const bool stiffness = std::string(c.block) == "M補正2.pfm";
    for (const LayoutItem* b : blocks) {
        const auto v = [&](int code) { return printedNumber(*b, code); };
        const double Lf = v(0), Ls = v(1), e1 = v(2), e2 = v(3);
        EXPECT_NEAR(e1, c.e1, 1e-9) << rowsOf(*b);
        EXPECT_TRUE(printsText(*b, QStringLiteral("e2=1－e1="))) << rowsOf(*b);
        EXPECT_NEAR(1 - e1, e2, 0.0005 + 1e-9);
        // The spans of A (the side wall, Ls) and B (the front or rear wall, Lf).
        EXPECT_TRUE(printsText(*b, QStringLiteral("A:Ls="))) << rowsOf(*b);
        EXPECT_TRUE(printsText(*b, QStringLiteral("B:Lf="))) << rowsOf(*b);
        if (stiffness) {
            const double ts = v(10), tf = v(11), Ks = v(12), Kf = v(13);
            EXPECT_TRUE(printsText(*b, QStringLiteral("Ks=ts3/Ls="))) << rowsOf(*b);
            EXPECT_TRUE(printsText(*b, QStringLiteral("Kf=tf3/Lf="))) << rowsOf(*b);
            EXPECT_TRUE(printsText(*b, QStringLiteral("e1=Ks/(Ks＋Kf)="))) << rowsOf(*b);
            EXPECT_NEAR(ts * ts * ts / Ls, Ks, 0.00005 + 1e-12);
            EXPECT_NEAR(tf * tf * tf / Lf, Kf, 0.00005 + 1e-12);
            EXPECT_NEAR(Ks / (Ks + Kf), e1, 0.0005 + 1e-9);
        } else {
            EXPECT_TRUE(printsText(*b, QStringLiteral("e1=Lf/(Lf＋Ls)="))) << rowsOf(*b);
            EXPECT_NEAR(Lf / (Lf + Ls), e1, 0.0005 + 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MemberForces, CornerFactorLayoutTest,
                         ::testing::Values(CornerFactorCase{"breakwater.zuv", "M補正1.pfm", 0.472},
                                           CornerFactorCase{"quay_wall.zuv", "M補正2.pfm", 0.333},
                                           CornerFactorCase{"quay_wall.zuv", "M補正1.pfm", 0.497}),
                         [](const auto& info) {
                             std::string n = info.param.sample;
                             return n.substr(0, n.find('.')) +
                                    (std::string(info.param.block) == "M補正2.pfm" ? "_stiffness"
                                                                                   : "_spans");
                         });

// The corner correction of the member-forces report in both sign cases, the
// formulas printed over the table worked with the figures of each row. The
// breakwater's factors (e1 = 0.472, e2 = 0.528, h1 = e1/2 = 0.236, h2 =
// 0.264) and, at point 9, the moments of its floating state: A(Ⅰ) = 6.10,
// A(Ⅲ) = -29.38, B(Ⅲ) = -23.34, B(Ⅰ) = 4.45. By hand: ΔM = A(Ⅲ) - B(Ⅲ) =
// -6.04; ΔA(Ⅲ) = -e1·ΔM = 2.85088 -> 2.85, A'(Ⅲ') = -26.53; ΔB(Ⅲ) = e2·ΔM
// = -3.18912 -> -3.19, B'(Ⅲ') = -26.53; ΔA(Ⅰ) = -h1·ΔM = 1.42544 -> 1.43,
// A'(Ⅰ') = 7.53; ΔB(Ⅰ) = h2·ΔM = -1.59456 -> -1.59, B'(Ⅰ') = 2.86, adopted
// 4.45 (a span moment keeps its magnitude). At point 8 the other case,
// A(Ⅲ) = 12.00 above B(Ⅲ) = -5.00: ΔM = 17.00, ΔA(Ⅲ) = -8.024 -> -8.02,
// A'(Ⅲ') = 3.98, ΔB(Ⅲ) = 8.976 -> 8.98, B'(Ⅲ') = 3.98; with A(Ⅰ) = 4.00
// and B(Ⅰ) = -3.00: ΔA(Ⅰ) = -4.012 -> -4.01 and ΔB(Ⅰ) = 4.488 -> 4.49, the
// span moments -0.01 and 1.49 adopted as 4.00 and -3.00. The page printed ΔM
// as |A(Ⅲ) - B(Ⅲ)| = 6.04 beside "M' = M - e1・ΔM" for line "Ⅰ 軸", which
// gives -32.23 where it printed -26.53, and the corrected moments under the
// heads of the correction ("ΔA(Ⅰ)" over A'(Ⅲ')).
TEST(MemberForcesLayoutTest, TheCornerCorrectionHoldsInBothSignCases) {
    zuv::test::TempDir work;
    auto d = zuv::test::openSample("breakwater.zuv", work.path());
    ASSERT_EQ(d->FutsuriaiHoseiSw, FutsuriaiHoseiKbn::Tsuujou);
    // The spans between the wall centre lines, as the calculation derives
    // them from the breakwater's walls of 0.45 m, partitions of 0.20 m and
    // end rooms of 3.66 m and 4.125 m: 0.325 + 3.66 = 3.985 and 0.325 +
    // 4.125 = 4.45 m.
    ASSERT_EQ(d->HekiAtsu, (data::HekiAtsuRec{0.45, 0.45, 0.45}));
    ASSERT_EQ(d->Sunpou(SunpouIchi::Kakuheki), 0.2);
    ASSERT_EQ(d->Sunpou(SunpouIchi::HashiHeiko), 3.66);
    ASSERT_EQ(d->Sunpou(SunpouIchi::HashiChokkaku), 4.125);
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = 3.985;
    d->Sunpou(SunpouIchi::SpanZenChokkaku) = 4.45;
    d->Sunpou(SunpouIchi::SpanKouChokkaku) = 4.45;
    const moments::FutsuriaiBunpai factors = moments::Cal_FutsuriaiBunpai(*d);
    moments::Set_FutsuriaiBunpai(*d, factors);
    data::MomentHyouRec a{}, b{};
    const int p9 = d->MomentBunkatsu + 1;
    ASSERT_EQ(p9, 9);
    a.Ten(9, 1).MY = 6.10;
    a.Ten(9, 3).MY = -29.38;
    b.Ten(9, 3).MY = -23.34;
    b.Ten(9, 1).MY = 4.45;
    a.Ten(8, 1).MY = 4.00;
    a.Ten(8, 3).MY = 12.00;
    b.Ten(8, 3).MY = -5.00;
    b.Ten(8, 1).MY = -3.00;
    const moments::FutsuriaiHyou h = moments::Cal_FutsuriaiHyou(*d, a, b, moments::KadoKbn::Mae);
    const ReportLayout layout = laidOutK3(work.path(), [&](data::ReportFile& r) {
        moments::Out_FutsuriaiSetsumei(*d, r, factors);
        moments::Out_FutsuriaiHyou(*d, r, h, "法線直角方向側壁", "法線平行方向側壁港外側",
                                   "浮遊時");
    });

    // The formulas, for the members A and B on lines Ⅲ and Ⅰ, each value
    // named by its member and line as the table's columns are.
    const LayoutItem* formulas = onlyBlock(layout, "M補正式1.pfm");
    ASSERT_NE(formulas, nullptr);
    for (const char* text :
         {"線ⅢΔA(Ⅲ)=－e1・ΔMΔB(Ⅲ)=e2・ΔMΔM=A(Ⅲ)－B(Ⅲ)",
          "線ⅠΔA(Ⅰ)=－h1・ΔMΔB(Ⅰ)=h2・ΔMh1=e1/2h2=e2/2", "A'(Ⅰ')=A(Ⅰ)＋ΔA(Ⅰ)A'(Ⅲ')=A(Ⅲ)＋ΔA(Ⅲ)",
          "B'(Ⅲ')=B(Ⅲ)＋ΔB(Ⅲ)B'(Ⅰ')=B(Ⅰ)＋ΔB(Ⅰ)"})
        EXPECT_TRUE(printsText(*formulas, QString::fromUtf8(text))) << text << "\n"
                                                                    << rowsOf(*formulas);
    const double e1 = printedNumber(*formulas, 2), e2 = printedNumber(*formulas, 3);
    const double h1 = printedNumber(*formulas, 4), h2 = printedNumber(*formulas, 5);
    EXPECT_EQ(std::vector<double>({e1, e2, h1, h2}),
              std::vector<double>({0.472, 0.528, 0.236, 0.264}));

    // The heads of both tables name the members and their lines, no axes.
    const auto heads = blocksNamed(layout, "M不F.pfm");
    ASSERT_FALSE(heads.empty());
    for (const LayoutItem* head : heads) {
        EXPECT_FALSE(printsText(*head, QStringLiteral("軸"))) << rowsOf(*head);
        EXPECT_TRUE(printsText(*head, QStringLiteral("点A(Ⅰ)A(Ⅲ)B(Ⅲ)B(Ⅰ)ΔM=A(Ⅲ)－B(Ⅲ)")))
            << rowsOf(*head);
        EXPECT_TRUE(
            printsText(*head, QStringLiteral("点'A'(Ⅰ')ΔA(Ⅰ)ΔA(Ⅲ)A'(Ⅲ')B'(Ⅲ')ΔB(Ⅲ)ΔB(Ⅰ)B'(Ⅰ')")))
            << rowsOf(*head);
    }

    // Every row of the correction table, worked with its printed figures.
    struct Row {
        double dM, dAI, dAIII, aIII, bIII, dBIII, dBI, aI, bI;  // by hand, as above
    };
    const std::map<int, Row> byHand = {
        {9, {-6.04, 1.43, 2.85, -26.53, -26.53, -3.19, -1.59, 7.53, 2.86}},
        {8, {17.00, -4.01, -8.02, 3.98, 3.98, 8.98, 4.49, -0.01, 1.49}}};
    const auto rows = blocksNamed(layout, "M不N1.pfm");
    ASSERT_EQ(int(rows.size()), p9);
    for (const LayoutItem* row : rows) {
        const auto v = [&](int code) { return printedNumber(*row, code); };
        const int p = int(v(15));
        SCOPED_TRACE("point " + std::to_string(p));
        const double A1 = v(2), A3 = v(3), B3 = v(4), B1 = v(5), dM = v(8);
        EXPECT_NEAR(A3 - B3, dM, 1e-9);
        EXPECT_NEAR(-e1 * dM, v(7), 0.005 + 1e-9);
        EXPECT_NEAR(e2 * dM, v(9), 0.005 + 1e-9);
        EXPECT_NEAR(-h1 * dM, v(6), 0.005 + 1e-9);
        EXPECT_NEAR(h2 * dM, v(10), 0.005 + 1e-9);
        EXPECT_NEAR(A1 + v(6), v(11), 1e-9);
        EXPECT_NEAR(A3 + v(7), v(12), 1e-9);
        EXPECT_NEAR(B3 + v(9), v(13), 1e-9);
        EXPECT_NEAR(B1 + v(10), v(14), 1e-9);
        if (const auto it = byHand.find(p); it != byHand.end()) {
            const Row& w = it->second;
            EXPECT_EQ(
                std::vector<double>({dM, v(6), v(7), v(12), v(13), v(9), v(10), v(11), v(14)}),
                std::vector<double>(
                    {w.dM, w.dAI, w.dAIII, w.aIII, w.bIII, w.dBIII, w.dBI, w.aI, w.bI}));
        }
    }

    // The corrected moments stand under heads of their own: lines Ⅰ' and Ⅲ'.
    const LayoutItem* adoptedHead = onlyBlock(layout, "M不F2.pfm");
    ASSERT_NE(adoptedHead, nullptr);
    const auto adopted = blocksNamed(layout, "M不N2.pfm");
    ASSERT_EQ(int(adopted.size()), p9);
    const std::map<int, QString> heads2 = {{1, QStringLiteral("A(Ⅰ')")},
                                           {2, QStringLiteral("A(Ⅲ')")},
                                           {4, QStringLiteral("B(Ⅲ')")},
                                           {3, QStringLiteral("B(Ⅰ')")}};
    // The head's row of the points "点'", and what it prints over each
    // column of the rows.
    double pointsRow = -1;
    for (const CaptionText& t : adoptedHead->captions)
        if (t.text.startsWith(QStringLiteral("点'"))) pointsRow = t.y;
    ASSERT_GE(pointsRow, 0) << rowsOf(*adoptedHead);
    for (const auto& [code, head] : heads2) {
        const FieldCell* cell = cellOf(*adopted.front(), code);
        ASSERT_NE(cell, nullptr);
        QString over;
        for (const RowEntry& e : rowEntries(*adoptedHead, pointsRow))
            if (e.x > cell->x - 0.01 && e.x < cell->x + cell->width - 0.01) over += e.text;
        EXPECT_EQ(withoutBlanks(over), head) << "field " << code;
    }
    // Points 9 and 8: the span moments whose correction lowered them keep
    // their uncorrected values, as the formula block says.
    EXPECT_TRUE(printsText(
        *formulas,
        QStringLiteral("線Ⅰ'は、修正前の線Ⅰより絶対値が小さくなるときは修正前の値とする")))
        << rowsOf(*formulas);
    const auto n2 = [&](int i, int code) { return printedNumber(*adopted[std::size_t(i)], code); };
    EXPECT_EQ(std::vector<double>({n2(0, 1), n2(0, 2), n2(0, 4), n2(0, 3)}),
              std::vector<double>({7.53, -26.53, -26.53, 4.45}));
    EXPECT_EQ(std::vector<double>({n2(1, 1), n2(1, 2), n2(1, 4), n2(1, 3)}),
              std::vector<double>({4.00, 3.98, 3.98, -3.00}));
}

// The footing's member forces of the quay wall with the check section of
// the shear h/2 from the wall face, its loads taken as they are
// (FootingSendanDanmen 2) or reduced near the support by the concrete
// standard specification's rule (3). The head of the footing states the
// shear of each block's second row as S = (p1' + ps')·v/2 (it stated
// S = (p1 + p2)·w/2, the shear at the wall face, which the printed figures
// do not give), the block of the check section ps = p1 - (p1 - p2)·v/w and
// that of the reduced loads p' = p·a/(3·d), at most p (it stated
// p / (3/(a/d)), which raises a load farther than 3d from the wall); every
// block's figures follow from them. HAND
struct FootingShearCase {
    const char* name;
    int16_t danmen;
};

class FootingShearLayoutTest : public ::testing::TestWithParam<FootingShearCase> {};

TEST_P(FootingShearLayoutTest, TheShearFollowsFromItsPrintedFormulas) {
    const FootingShearCase& c = GetParam();
    zuv::test::TempDir work;
    calculateSample("quay_wall.zuv", work.path(), [&](data::DesignData& d) {
        d.FootingSendanDanmen = c.danmen;
        // Footings 3 m wide (1.5 m in the sample): the tip lies farther
        // than 3d from the wall, where a load is kept whole.
        for (int i = 0; i <= 2; ++i) d.FootingData(0).Haba(i) = 3.0;
    });
    if (HasFatalFailure()) return;
    const ReportLayout layout(readPdt(work.path() / "K3.pdt"), work.path(), kPageLayoutWidth,
                              &shipped());
    const auto heads = blocksNamed(layout, "Mﾌ1.pfm");
    ASSERT_FALSE(heads.empty());
    for (const LayoutItem* head : heads) {
        EXPECT_TRUE(printsText(*head, QStringLiteral("M=(2・p1＋p2)・w2/6、S=(p1'＋ps')・v/2")))
            << rowsOf(*head);
    }
    const auto sections = blocksNamed(layout, "Mﾌ5.pfm");
    ASSERT_FALSE(sections.empty());
    EXPECT_TRUE(printsText(*sections.front(), QStringLiteral("v=w－h/2")))
        << rowsOf(*sections.front());
    EXPECT_TRUE(printsText(*sections.front(), QStringLiteral("ps=p1－(p1－p2)・v/w")))
        << rowsOf(*sections.front());
    const auto blocks = blocksNamed(layout, "Mﾌ2.pfm");
    ASSERT_FALSE(blocks.empty());
    int loaded = 0;
    for (const LayoutItem* b : blocks) {
        const auto v = [&](int code) { return printedNumber(*b, code); };
        const double w = v(44), p1 = v(1), p2 = v(3), sv = v(45);
        EXPECT_NEAR((2 * p1 + p2) * w * w / 6, v(5), 0.005 + 1e-9) << rowsOf(*b);
        EXPECT_NEAR((v(7) + v(9)) * sv / 2, v(11), 0.005 + 1e-9) << rowsOf(*b);
        if (c.danmen == SendanDanmenKbn::HanTaka) {
            EXPECT_EQ(v(7), p1);
            EXPECT_NEAR(p1 - (p1 - p2) * sv / w, v(9), 0.005 + 1e-9) << rowsOf(*b);
        }
        loaded += p1 > 0;
    }
    EXPECT_GT(loaded, 0);
    if (c.danmen != SendanDanmenKbn::Shihousho) return;
    const auto rule = blocksNamed(layout, "Mﾌ3.pfm");
    ASSERT_FALSE(rule.empty());
    EXPECT_TRUE(
        printsText(*rule.front(), QStringLiteral("p'=p・a/(3・d)(a/(3・d)が1を超えるときはp'=p)")))
        << rowsOf(*rule.front());
    int kept = 0, reduced = 0;
    for (const LayoutItem* b : blocksNamed(layout, "Mﾌ4.pfm")) {
        const auto v = [&](int code) { return printedNumber(*b, code); };
        // The tip's load and the check section's: p, a, d and p' fields.
        constexpr std::array<std::array<int, 4>, 2> rows = {{{1, 3, 5, 7}, {2, 4, 6, 8}}};
        for (const auto& [p, a, dEff, pr] : rows) {
            const double f = v(a) / (3 * v(dEff));
            EXPECT_NEAR(v(p) * std::min(1.0, f), v(pr), 0.005 + 1e-9) << rowsOf(*b);
            if (v(p) > 0) (f > 1 ? kept : reduced) += 1;
        }
    }
    // Loads farther than 3d from the wall, kept whole, and loads reduced.
    EXPECT_GT(kept, 0);
    EXPECT_GT(reduced, 0);
}

INSTANTIATE_TEST_SUITE_P(
    MemberForces, FootingShearLayoutTest,
    ::testing::Values(FootingShearCase{"half_root_height", SendanDanmenKbn::HanTaka},
                      FootingShearCase{"reduced_loads", SendanDanmenKbn::Shihousho}),
    [](const auto& info) { return std::string(info.param.name); });

// The plate sections of the member-forces report of caissons with two rooms
// each way (rooms of 9.45 m by 8.45 m in the breakwater, the widths that
// the four partition walls fewer leave) and three decimals, by both
// methods: every number of a plate's load, spans, factor, coefficient and
// moment tables, corner correction and footing stands a blank column apart
// from the next value or text of its row.
class LargeRoomMemberForcesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LargeRoomMemberForcesTest, EveryNumberStandsApartFromItsNeighbours) {
    zuv::test::TempDir work;
    auto d = zuv::test::openSample(GetParam(), work.path());
    const double wall = d->Sunpou(SunpouIchi::Kakuheki);
    const auto twoRooms = [&](int along, int end, int middle) {
        const int n = d->Shitsusuu(along);
        const double inner = n * d->Sunpou(middle) + (n - 1) * wall;
        d->Shitsusuu(along) = 2;
        d->Sunpou(end) = d->Sunpou(middle) = (inner - wall) / 2;
    };
    twoRooms(ShitsusuuIchi::Heiko, SunpouIchi::HashiHeiko, SunpouIchi::NakaHeiko);
    twoRooms(ShitsusuuIchi::Chokkaku, SunpouIchi::HashiChokkaku, SunpouIchi::NakaChokkaku);
    d->KetaKajuu = KetaKbn::Three;
    d->KetaMoment = KetaKbn::Three;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    design::CalcFrontEnd frontEnd;
    FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
    // The bars of so wide a room may not be found; the member forces are
    // written before the member design.
    design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock);
    ASSERT_TRUE(fs::exists(work.path() / "K3.pdt"));
    const ReportLayout layout(readPdt(work.path() / "K3.pdt"), work.path(), kPageLayoutWidth,
                              &shipped());
    int blocks = 0, tenColumnFactors = 0;
    for (const LayoutItem& it : layout.items()) {
        if (it.kind != ItemKind::Block || !it.text.startsWith(QStringLiteral("M"))) continue;
        ++blocks;
        EXPECT_EQ(numbersWithoutABlank(it, layout.columnWidth()), std::vector<std::string>{})
            << it.text.toStdString();
        if (it.text == QStringLiteral("M帳票2.pfm"))
            if (const FieldCell* f = cellOf(it, 5); f && f->value.trimmed().size() >= 10)
                ++tenColumnFactors;
    }
    EXPECT_GT(blocks, 100);
    // Factors of -10000 and below were there to be read.
    EXPECT_GT(tenColumnFactors, 0);
}

INSTANTIATE_TEST_SUITE_P(MemberForces, LargeRoomMemberForcesTest,
                         ::testing::Values("breakwater.zuv", "breakwater_h11.zuv"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

// Every number of every block of the reports in `folder`, laid out with the
// shipped templates, that stands closer than one blank column to the next
// value or text of its row, each as "REPORT TEMPLATE: A runs into B".
std::vector<std::string> numbersWithoutABlankIn(const fs::path& folder) {
    std::vector<std::string> close;
    std::vector<fs::path> reports;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".pdt") reports.push_back(e.path());
    std::sort(reports.begin(), reports.end());
    for (const fs::path& report : reports) {
        const ReportLayout layout(readPdt(report), folder, kPageLayoutWidth, &shipped());
        std::set<std::string> seen;
        for (const LayoutItem& it : layout.items()) {
            if (it.kind != ItemKind::Block) continue;
            for (const std::string& c : numbersWithoutABlank(it, layout.columnWidth())) {
                const std::string line =
                    report.filename().string() + " " + it.text.toStdString() + ": " + c;
                if (seen.insert(line).second) close.push_back(line);
            }
        }
    }
    return close;
}

// The names of `blocks` that no report in `folder` lays out.
std::vector<std::string> blocksNotIn(const fs::path& folder,
                                     const std::vector<const char*>& blocks) {
    std::set<std::string> laid;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() != ".pdt") continue;
        const ReportLayout layout(readPdt(e.path()), folder, kPageLayoutWidth, &shipped());
        for (const LayoutItem& it : layout.items())
            if (it.kind == ItemKind::Block) laid.insert(it.text.toStdString());
    }
    std::vector<std::string> missing;
    for (const char* b : blocks)
        if (!laid.count(b)) missing.push_back(b);
    return missing;
}

// The elevation `z` of a caisson whose top moved from `top` to `newTop` and
// whose base moved from `base` to `newBase`: the top and the base move with
// them, the levels between stay.
double movedLevel(double z, double top, double newTop, double base, double newBase) {
    if (std::abs(z - top) < 1e-9) return newTop;
    if (std::abs(z - base) < 1e-9) return newBase;
    return z;
}

// A pressure distribution on the walls of such a caisson, its pressures
// made `factor` times as large.
void enlarge(data::AtsuBunpuRec& r, double top, double newTop, double base, double newBase,
             double factor) {
    for (int k = 1; k <= 10; ++k) {
        if (r.Ichi(k) <= data::MiSetteiSakai) continue;
        r.Ichi(k) = movedLevel(r.Ichi(k), top, newTop, base, newBase);
        r.Atsu(k) *= factor;
    }
}

void enlarge(data::HanryokuRec& r, double factor, double widthFactor) {
    r.Dai *= factor;
    r.Shou *= factor;
    r.Haba *= widthFactor;
}

// Three rooms each way, `roomAcross` m across the face line and `roomAlong`
// along it, between partitions of 0.3 m, on a slab `slab` thick; the filling
// up to the lid; the loads and moments written with three decimals.
void threeRoomsEachWay(data::DesignData& d, double roomAcross, double roomAlong, double slab) {
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 3;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 3;
    d.Sunpou(SunpouIchi::HashiHeiko) = d.Sunpou(SunpouIchi::NakaHeiko) = roomAlong;
    d.Sunpou(SunpouIchi::HashiChokkaku) = d.Sunpou(SunpouIchi::NakaChokkaku) = roomAcross;
    d.Sunpou(SunpouIchi::Kakuheki) = 0.3;
    d.Sunpou(SunpouIchi::Teiban) = slab;
    d.Sunpou(SunpouIchi::Chuuzume) = d.Hyoukou(HyoukouIchi::Joutan) -
                                     d.Hyoukou(HyoukouIchi::Katan) - slab -
                                     d.Sunpou(SunpouIchi::Futa);
    d.KetaKajuu = KetaKbn::Three;
    d.KetaMoment = KetaKbn::Three;
}

// The bundled breakwater enlarged to the large end of harbour caissons:
// 25 m high on a base 22 m below the datum (-17 m before), 30.0 m across
// and along (2 × 0.6 + 2 × 0.3 + 3 × 9.4), the wave pressures 2.4 times
// those of the sample (a wave of 12 m: 87.26 × 2.4 = 209.4 kN/m2 at the
// still water level), the bottom reactions 1.65 times (620.5 × 1.65 =
// 1023.8 kN/m2 under the crest) over a base 1.6 times as wide, armour blocks
// of 200 kN/m2 on the footings, and the loads and moments with three
// decimals.
void largeBreakwater(data::DesignData& d) {
    const double top = 2.5, base = -17.0, newTop = 3.0, newBase = -22.0;
    d.Hyoukou(HyoukouIchi::Tenba) = d.Hyoukou(HyoukouIchi::Joutan) = newTop;
    d.Hyoukou(HyoukouIchi::Katan) = newBase;
    d.Hyoukou(HyoukouIchi::Kissui) = 16.0;
    d.HekiAtsu = {0.6, 0.6, 0.6};
    threeRoomsEachWay(d, 9.4, 9.4, 1.0);
    for (int dir = 0; dir <= 1; ++dir) {
        for (int j = 1; j <= 8; ++j)
            enlarge(d.HaatsuBunpu(j, dir), top, newTop, base, newBase, 2.4);
        for (int c = 0; c <= 16; ++c) d.Youatsu(c, dir) *= 2.4;
        for (int c = 0; c <= 20; ++c) enlarge(d.HanryokuData(c, dir), 1.65, 1.6);
        for (int p = 0; p <= 4; ++p)
            for (int c = 0; c <= 5; ++c) d.FootingSekisai(p, c, dir) *= 10.0;
    }
    for (int s = 0; s <= 1; ++s)
        for (int w4 = 0; w4 <= 3; ++w4) d.SekkeiHakou(s, w4) *= 12.0 / 10.8;
    d.DousuiatsuJibanTaka = newBase;
    namespace Col = data::NamiHirouTiIchi;
    for (int dir = 0; dir <= 1; ++dir) {
        data::NamiHirouRec& n = d.NamiHirou(dir);
        n.Dai *= 1.65;
        n.Shou *= 1.65;
        n.Haba *= 1.6;
        for (int p = 1; p <= 4; ++p) n.Sekisai(p) *= 10.0;
        for (int r = 1; r <= 4; ++r) {
            if (n.Ti(r, 1) <= 0) continue;
            n.Ti(r, 1) *= 1.5;  // 8 m becomes 12 m
            for (int k = 3; k <= 12; ++k)
                if (n.Ti(r, k) > data::MiSetteiSakai)
                    n.Ti(r, k) = movedLevel(n.Ti(r, k), top, newTop, base, newBase);
            for (int k = 14; k <= 23; ++k) n.Ti(r, k) *= 2.4;
            n.Ti(r, Col::Youatsu) *= 2.4;
            n.Ti(r, Col::HanryokuDai) *= 1.65;
            n.Ti(r, Col::HanryokuShou) *= 1.65;
            n.Ti(r, Col::HanryokuHaba) *= 1.6;
            for (int k = 1; k <= 2; ++k) n.Hanryoku(r, k) *= 1.65;
            n.Hanryoku(r, 3) *= 1.6;
        }
    }
}

// The bundled quay wall enlarged: 23 m high on a base at -20 m (-15 m
// before), 25.2 m across (2 × 0.6 + 2 × 0.3 + 3 × 7.8) and 19.8 m along
// (2 × 0.6 + 2 × 0.3 + 3 × 6.0), earth pressures five times those of the
// sample (70.07 × 5 = 350.35 kN/m2 at the base), bottom reactions twice
// (512.0 × 2 = 1024.0 kN/m2) over a base 1.5 times as wide, surcharges of
// 200 kN/m2 on the walls and the slab (100 in an earthquake) and of
// 2 × 166 = 332 kN/m2 on the landward footing, a seismic coefficient of
// 0.25, and the loads and moments with three decimals.
void largeQuayWall(data::DesignData& d) {
    const double top = 1.5, base = -15.0, newTop = 3.0, newBase = -20.0;
    d.Hyoukou(HyoukouIchi::Tenba) = 4.5;
    d.Hyoukou(HyoukouIchi::Joutan) = newTop;
    d.Hyoukou(HyoukouIchi::Katan) = newBase;
    d.Hyoukou(HyoukouIchi::Kissui) = 15.0;
    d.HekiAtsu = {0.6, 0.6, 0.6};
    threeRoomsEachWay(d, 7.8, 6.0, 1.0);
    for (int a = 1; a <= 4; ++a) enlarge(d.DoatsuBunpu(a), top, newTop, base, newBase, 5.0);
    for (int c = 0; c <= 20; ++c) enlarge(d.HanryokuData(c, 0), 2.0, 1.5);
    for (int p = 0; p <= 4; ++p)
        for (int c = 0; c <= 5; ++c) d.FootingSekisai(p, c, 0) *= 2.0;
    d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL) = 20.0;
    for (int i = 0; i <= 1; ++i) {
        d.JousaiSokuhekiJoji(i) = 200.0;
        d.JousaiSokuhekiJishin(i) = 100.0;
    }
    for (int r = 0; r < 3; ++r) {
        d.JousaiTeibanJoji(r) = 200.0;
        d.JousaiTeibanJishin(r) = 100.0;
    }
    for (int w4 = 0; w4 <= 3; ++w4) {
        d.SekkeiHakou(0, w4) = 3.0;
        d.SekkeiHakou(1, w4) = 2.0;
    }
    d.DousuiatsuJibanTaka = newBase;
    d.SekkeiShindo = 0.25;
}

// The enlarged breakwater with stirrups in both footings, D19, two bars
// every 250 mm, upright: the footings' shear capacity is printed with the
// share of the stirrups.
void largeBreakwaterWithStirrups(data::DesignData& d) {
    largeBreakwater(d);
    for (int side = 1; side <= 2; ++side) {
        data::SendanHokyouRec& h = d.SendanHokyou(side);
        h.Kei = 19;
        h.Honsuu = 2;
        h.Kankaku = 250;
        h.Kakudo = 90;
    }
}

// The enlarged quay wall with the dynamic water pressure on every wall
// entered to act only up to -5.0 m, 15 m above the base at -20 m: with the
// water at 0.0 m (H = 20 m) the part taken off is 5 m of a pressure of
// 7/8 × 0.25 × 10.1 × √(20 × 5) = 22.094 kN/m2 at -5.0 m, 55.235 kN/m.
void largeQuayWallLimitedDynamic(data::DesignData& d) {
    largeQuayWall(d);
    d.DousuiatsuKentouSw.fill(SwKbn::On);
    d.DousuiatsuJougenSw = DousuiatsuJougenKbn::Nyuuryoku;
    d.DousuiatsuJougen = -5.0;
}

// The reports of a bundled sample enlarged to the large end of harbour
// caissons, laid out with the shipped templates: every number of every
// block stands a blank column apart from the next value or text of its
// row, so that two values that fill their fields never read as one number
// nor a value as part of its unit. `reaction` is the largest bottom
// reaction of the input list, worked out above, which must be there to be
// read.
struct LargeCaissonCase {
    const char* name;
    const char* sample;
    std::function<void(data::DesignData&)> edit;
    const char* reaction;
    // Blocks the variant is there to reach.
    std::vector<const char*> blocks = {};
};

void PrintTo(const LargeCaissonCase& c, std::ostream* os) { *os << c.name; }

class LargeCaissonReportsTest : public ::testing::TestWithParam<LargeCaissonCase> {};

TEST_P(LargeCaissonReportsTest, EveryNumberStandsApartFromItsNeighbours) {
    const LargeCaissonCase& c = GetParam();
    zuv::test::TempDir work;
    auto d = zuv::test::openSample(c.sample, work.path());
    c.edit(*d);
    data::DeriveLoadUnit(*d);
    data::DeriveMomentUnit(*d);
    if (const QByteArray dir = qgetenv("ZUV_VARIANT_DIR"); !dir.isEmpty()) {
        // The variant as a data file, for zuv-calc and the viewer.
        const auto name = d->DataFileName;
        const auto base = d->DataFileBase;
        d->DataFileName = fs::path(dir.toStdString()) / (std::string(c.name) + ".zuv");
        d->DataFileBase = fs::path(d->DataFileName).replace_extension();
        data::Write_DataFile(*d, {});
        d->DataFileName = name;
        d->DataFileBase = base;
    }
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    design::CalcFrontEnd frontEnd;
    FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
    design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock);
    for (const char* r : {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt"})
        EXPECT_TRUE(fs::exists(work.path() / r)) << r;
    const ReportLayout list(readPdt(work.path() / "ChkSheet.pdt"), work.path(), kPageLayoutWidth,
                            &shipped());
    int reactions = 0;
    for (const LayoutItem& page : list.items())
        for (const FieldCell& cell : page.cells)
            reactions += cell.value.trimmed().toStdString() == c.reaction;
    EXPECT_GT(reactions, 0) << c.reaction;
    for (const auto& b : blocksNotIn(work.path(), c.blocks)) ADD_FAILURE() << b << " not reached";
    EXPECT_EQ(numbersWithoutABlankIn(work.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Reports, LargeCaissonReportsTest,
    ::testing::Values(
        // 620.5 × 1.65 = 1023.825 under the wave crest
        LargeCaissonCase{"breakwater", "breakwater.zuv", largeBreakwater, "1023.825"},
        LargeCaissonCase{"breakwater_h11", "breakwater_h11.zuv", largeBreakwater, "1023.825"},
        LargeCaissonCase{"breakwater_head", "breakwater_head.zuv", largeBreakwater, "1023.825"},
        LargeCaissonCase{"breakwater_stirrups",
                         "breakwater.zuv",
                         largeBreakwaterWithStirrups,
                         "1023.825",
                         {"GSenH2.pfm"}},
        // 512.0 × 2 = 1024.000 in the L2 earthquake
        LargeCaissonCase{"quay_wall", "quay_wall.zuv", largeQuayWall, "1024.000"},
        // The dynamic water pressure acting only up to -5.0 m, below the
        // water level: the part above is taken off the wall's load.
        LargeCaissonCase{"quay_wall_dynamic",
                         "quay_wall.zuv",
                         largeQuayWallLimitedDynamic,
                         "1024.000",
                         {"H_DaDo0.pfm", "H_DaDo1.pfm"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The settlement report of a caisson at the large end: 30 m long and wide
// and 25 m high, three rooms each way of 9.2 m (2 × 0.8 + 2 × 0.4 + 3 × 9.2
// = 30.0), a slab of 1.5 m, a cantilever of l = L/3 = 10 m under W =
// 7500 kN/m (M = 7500 × 10² / 2 = 375000 kN·m) or a moment entered
// directly, 700000 kN·m (a filled caisson of 14000 kN/m). The cracked
// section sums the funicular polygon to an area of eight digits before the
// point (I = 2 × pole × area of some 2×10^11 cm4 with a pole of 10000): it
// stood in a field of ten, against "=". Every number of the report stands a
// blank column apart from the next value or text of its row.
struct LargeSettlementCase {
    const char* name;
    const char* moment;  // entered directly; empty for W·l²/2
    int method;          // 0 allowable stress, 1 limit state
    CalcOutcome outcome;
    // Across the face line (1) the footings of 2 m on both sides, 2.0 m
    // high at the wall and 1.5 m at the tip, stand in the section beside
    // the slab; along it (2) they do not.
    int direction = 2;
    // Every dimension entered to 0.001 m (walls 0.805, partitions 0.405, a
    // haunch 0.335, a slab 1.505 m, footings 2.005 and 1.505 m high), which
    // the section tables print with its three decimals.
    bool toTheMillimetre = false;
};

void PrintTo(const LargeSettlementCase& c, std::ostream* os) { *os << c.name; }

class LargeSettlementReportTest : public ::testing::TestWithParam<LargeSettlementCase> {};

TEST_P(LargeSettlementReportTest, EveryNumberStandsApartFromItsNeighbours) {
    const LargeSettlementCase& c = GetParam();
    zuv::test::TempDir dir;
    SettlementData d = settlement::test::oneRoomCaisson(dir.path());
    d.Shitsusuu(ShitsusuuIchi::Heiko) = d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 3;
    d.Sunpou(SunpouIchi::HashiHeiko) = d.Sunpou(SunpouIchi::NakaHeiko) = 9.2;
    d.Sunpou(SunpouIchi::HashiChokkaku) = d.Sunpou(SunpouIchi::NakaChokkaku) = 9.2;
    d.Sunpou(SunpouIchi::Kakuheki) = 0.4;
    d.Sunpou(SunpouIchi::Hanchi) = 0.3;
    d.Sunpou(SunpouIchi::Teiban) = 1.5;
    d.HekiAtsu = {0.8, 0.8, 0.8};
    d.FootingKbn = 1;
    d.FootingHaba = 1.5;
    d.FootingNekoneTaka = 1.5;
    d.FootingSakiTaka = 1.0;
    d.ZenKou = 25.0;
    d.KentouNagasa(1) = d.KentouNagasa(2) = 30.0;
    if (c.direction == 1) {
        d.FootingHaba = 2.0;
        d.FootingHabaSoku.fill(2.0);
        d.FootingNekoneTaka = 2.0;
        d.FootingSakiTaka = 1.5;
        d.KentouNagasa(2) = 34.0;  // 30 m of caisson between the footings
    }
    d.KatamochiSpan(1) = d.KatamochiSpan(2) = 10.0;
    if (c.toTheMillimetre) {
        d.Sunpou(SunpouIchi::Kakuheki) = 0.405;
        d.Sunpou(SunpouIchi::Hanchi) = 0.335;
        d.Sunpou(SunpouIchi::Teiban) = 1.505;
        d.HekiAtsu = {0.805, 0.805, 0.805};
        d.FootingNekoneTaka += 0.005;
        d.FootingSakiTaka += 0.005;
        d.KentouNagasa(1) = 30.005;  // the slab's width along the face line
    }
    FormState f;
    f.txtZT = "2500";
    f.txtW_ = "7500";
    f.txtSecretM = c.moment;
    f.T_kyo = {"196", "9", "", "24", "0.05"};
    f.O_houkou = c.direction;
    f.OS = c.method;
    if (c.method == 1) f.T_gen = {"1.0", "1.1", "1.3", "24"};
    // The slab, 150 cm over 3000 cm, with 3000 cm2 of bars (D32 at 150 mm
    // on both faces); ten strips of 235 cm of the two side walls and the two
    // partitions (2 × 80 + 2 × 40 = 240 cm wide, 56400 cm2) with the
    // horizontal bars of their eight faces, D25 at 150 mm (8 × 16 × 5.067 =
    // 648.6 cm2).
    std::vector<settlement::test::Layer> layers = {{150, 450000, 3000}};
    for (int i = 0; i < 10; ++i) layers.push_back({235, 56400, 648.6});
    settlement::test::setLayers(f, layers);
    ScriptedPrompt prompt;
    const FixedClock clock({2026, 12, 13, 1, 0, 0});
    ASSERT_EQ(settlement::cmdCal_Click(d, f, prompt, clock), c.outcome);
    if (const QByteArray keep = qgetenv("ZUV_VARIANT_DIR"); !keep.isEmpty()) {
        // The report, for the viewer.
        const fs::path to = fs::path(keep.toStdString()) / c.name;
        fs::create_directories(to);
        fs::copy_file(dir.path() / "FT.pdt", to / "FT.pdt", fs::copy_options::overwrite_existing);
    }
    if (c.outcome == CalcOutcome::CrackedChecked) {
        const ReportLayout ft(readPdt(dir.path() / "FT.pdt"), dir.path(), kPageLayoutWidth,
                              &shipped());
        const LayoutItem* sum = onlyBlock(ft, "FH4-S.pfm");
        ASSERT_NE(sum, nullptr);
        const FieldCell* area = cellOf(*sum, 1);
        ASSERT_NE(area, nullptr);
        // An area of eight digits before the point was there to be read.
        EXPECT_GE(area->value.trimmed().size(), 11) << area->value.toStdString();
    }
    if (c.direction == 1)
        for (const auto& b : blocksNotIn(dir.path(), {"F-1B.pfm", "F-2B.pfm"}))
            ADD_FAILURE() << b << " not reached";
    if (c.toTheMillimetre) {
        // Table F-2 holds the dimensions of six characters with their
        // millimetres, as table F-1 does: the slab of 1.505 m, the walls of
        // 25 - 1.505 = 23.495 m and, along the face line, b = 30.005 m.
        const ReportLayout ft(readPdt(dir.path() / "FT.pdt"), dir.path(), kPageLayoutWidth,
                              &shipped());
        const LayoutItem* slab = onlyBlock(ft, "F-2A.pfm");
        ASSERT_NE(slab, nullptr);
        const FieldCell* t = cellOf(*slab, 2);
        const FieldCell* b = cellOf(*slab, 1);
        ASSERT_TRUE(t && b);
        EXPECT_EQ(t->value.trimmed().toStdString(), "1.505");
        if (c.direction == 2) { EXPECT_EQ(b->value.trimmed().toStdString(), "30.005"); }
        const auto walls = blocksNamed(ft, "F-2C2.pfm");
        ASSERT_FALSE(walls.empty());
        for (const LayoutItem* w : walls) {
            const FieldCell* h = cellOf(*w, 10);
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->value.trimmed().toStdString(), "23.495");
        }
    }
    EXPECT_EQ(numbersWithoutABlankIn(dir.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Reports, LargeSettlementReportTest,
    ::testing::Values(
        LargeSettlementCase{"allowable_full", "", 0, CalcOutcome::FullSectionOk},
        LargeSettlementCase{"allowable_cracked", "700000", 0, CalcOutcome::CrackedChecked},
        LargeSettlementCase{"limit_state_full", "", 1, CalcOutcome::FullSectionOk},
        LargeSettlementCase{"limit_state_cracked", "700000", 1, CalcOutcome::CrackedChecked},
        LargeSettlementCase{"allowable_footings", "", 0, CalcOutcome::FullSectionOk, 1},
        LargeSettlementCase{"limit_state_footings", "", 1, CalcOutcome::FullSectionOk, 1},
        LargeSettlementCase{"to_the_millimetre", "", 0, CalcOutcome::FullSectionOk, 1, true},
        LargeSettlementCase{"to_the_millimetre_along", "", 0, CalcOutcome::FullSectionOk, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The fatigue report K5.pdt of the bundled breakwaters where its rare blocks
// are reached, laid out with the shipped templates: every number of every
// block stands a blank column apart from the next value or text of its row.
// The footings checked in shear as bar members (SendanKbn::Bou) reach the
// shear damage tables of both footings under the sample's own waves, and
// with stirrups (D13, four every 250 mm, upright) the stirrup tables print
// the stresses of the faces whose shear goes beyond half the concrete's
// capacity; the fatigue waves of both directions of the head caisson made
// eight times as strong take the side walls of both directions through the
// wave-height ranks to their damage tables; loads and moments with three
// decimals widen every figure of the sections.
struct FatigueVariantCase {
    const char* name;
    const char* sample;
    std::function<void(data::DesignData&)> edit;
    std::vector<const char*> blocks;
};

void PrintTo(const FatigueVariantCase& c, std::ostream* os) { *os << c.name; }

// Every crest pressure and uplift of the fatigue waves of direction `dir`
// times `factor`.
void strongerFatigueWaves(data::DesignData& d, int dir, double factor) {
    data::NamiHirouRec& n = d.NamiHirou(dir);
    for (int r = 1; r <= 15 && n.Ti(r, 0) > 0; ++r)
        for (int k = 14; k <= data::NamiHirouTiIchi::Youatsu; ++k)
            if (n.Ti(r, k) > data::MiSetteiSakai) n.Ti(r, k) *= factor;
}

void barMemberFootingsWithStirrups(data::DesignData& d) {
    d.SendanModel = data::SendanKbn::Bou;
    for (int side = 1; side <= 2; ++side)
        d.SendanHokyou(side) = {13, 250.0, 4.0, 90.0, 0.0, 4 * 126.7};
}

class FatigueVariantReportTest : public ::testing::TestWithParam<FatigueVariantCase> {};

TEST_P(FatigueVariantReportTest, EveryNumberStandsApartFromItsNeighbours) {
    const FatigueVariantCase& c = GetParam();
    zuv::test::TempDir work;
    auto d = zuv::test::openSample(c.sample, work.path());
    c.edit(*d);
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    design::CalcFrontEnd frontEnd;
    FixedClock clock(DateTime{2026, 12, 15, 1, 0, 0});
    design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock);
    ASSERT_TRUE(fs::exists(work.path() / "K5.pdt"));
    for (const auto& b : blocksNotIn(work.path(), c.blocks)) ADD_FAILURE() << b << " not reached";
    EXPECT_EQ(numbersWithoutABlankIn(work.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Reports, FatigueVariantReportTest,
    ::testing::Values(FatigueVariantCase{"footing_shear",
                                         "breakwater.zuv",
                                         barMemberFootingsWithStirrups,
                                         {"Hirou22H-1.pfm", "Hirou22.pfm", "Hirou23.pfm",
                                          "Hirou10F-2.pfm", "Hirou11F-2.pfm"}},
                      FatigueVariantCase{
                          "head_stronger_waves",
                          "breakwater_head.zuv",
                          [](data::DesignData& d) {
                              strongerFatigueWaves(d, 0, 8.0);
                              strongerFatigueWaves(d, 1, 8.0);
                              d.SendanModel = data::SendanKbn::Bou;
                          },
                          {"Hirou20H-1.pfm", "Hirou20.pfm", "Hirou21.pfm", "Hirou23.pfm"}},
                      FatigueVariantCase{"three_decimals",
                                         "breakwater.zuv",
                                         [](data::DesignData& d) {
                                             strongerFatigueWaves(d, 0, 8.0);
                                             barMemberFootingsWithStirrups(d);
                                             d.KetaKajuu = KetaKbn::Three;
                                             d.KetaMoment = KetaKbn::Three;
                                         },
                                         {"Hirou21.pfm", "Hirou23.pfm", "Hirou11F-2.pfm"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui::viewer
