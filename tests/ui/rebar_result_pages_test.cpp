// The rebar results of the member-design report as the engineer reads them:
// caissons the writer of the room layouts makes (and one the data-file
// writer makes), calculated by zuv-calc as a user runs it, the pages of
// K4.pdt exported and the figures of the results read back. A result figure
// stands for a part, room, partition or footing only where the caisson has
// its rebar locations, and no bar of one prints as "D0 @0".
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../design/calculated_sample.h"
#include "data/codes.h"
#include "pdf_page_lines.h"
#include "platform/text_file.h"
#include "support/figure_reader.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {
namespace rebar_result_pages {

namespace fs = std::filesystem;
using namespace data::codes;

// A caisson: the layout `file` zuv-make-layouts writes from the bundled
// `sample`, or (with `change`) the sample changed and written by the
// data-file writer; `split` whether its walls are split into head and trunk
// sides (its head-side wall has wave heights or pressures of its own).
struct Caisson {
    const char* name;
    const char* sample;
    const char* file;
    bool split;
    std::function<void(data::DesignData&)> change = {};
    int status = 0;  // zuv-calc's exit status: 6 where a check is not satisfied
};

void PrintTo(const Caisson& c, std::ostream* os) { *os << c.name; }

// The folder of the caisson's data file, written once a test program.
fs::path writtenFile(const Caisson& c) {
    static zuv::test::TempDir written;
    if (!c.change) {
        const fs::path out = written / "layouts";
        if (!fs::exists(out / c.file)) {
            EXPECT_EQ(zuv::test::runCommand(
                          zuv::test::quoted(std::string(ZUV_PROGRAM_DIR) + "/zuv-make-layouts") +
                          " " + zuv::test::quoted(out) + " " +
                          zuv::test::quoted(fs::path(ZUV_SAMPLE_DIR) / c.sample) + " 2>&1")
                          .status,
                      0);
        }
        return out / c.file;
    }
    const fs::path out = written / c.name;
    fs::create_directories(out);
    const std::string sample = c.sample;
    zuv::test::writtenSample(sample, out, c.file, c.change);
    return out / c.file;
}

// The text of each bar of a figure: the texts that begin "D" or "(D".
std::vector<std::string> barTexts(const fs::path& figure) {
    std::vector<std::string> bars;
    for (const zuv::test::FigureCommand& k : zuv::test::parseFigureFile(figure).all('K')) {
        std::string t = k.text;
        t.erase(0, t.find_first_not_of(" ("));
        if (t.rfind("D", 0) == 0) bars.push_back(k.text);
    }
    return bars;
}

class RebarResultPagesTest : public ::testing::TestWithParam<Caisson> {};

// zuv-calc runs to its end; K4.pdt names the figures of the side-wall
// parts 0..3 and, only where the walls are split, the trunk-side parts 4..7,
// each present in the work folder, no other left there; no bar of a result
// figure reads "D0" (a size the bar table does not have), and no line of
// K4's pages prints one. Before, every head caisson of the allowable-stress
// method showed the four trunk-side parts, 108 bars "D0 @0" each, under the
// headings of walls it does not have.
TEST_P(RebarResultPagesTest, AResultFigureStandsOnlyForBarsTheCaissonHas) {
    const Caisson& c = GetParam();
    zuv::test::TempDir work;
    const fs::path file = writtenFile(c);
    ASSERT_TRUE(fs::exists(file)) << c.name;
    const auto run = zuv::test::zuvCalc("--out " + zuv::test::quoted(work.path()) + " " +
                                        zuv::test::quoted(file));
    ASSERT_EQ(run.status, c.status) << c.name << "\n" << run.output;
    ASSERT_NE(run.output.find("the bars of every location are chosen"), std::string::npos);

    const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    const fs::path pdf = work / "K4.pdf";
    exportPdf({work / "K4.pdt"}, work.path(), pdf, &templates);
    const std::vector<QStringList> pages = ui::test::pageLines(pdf);
    ASSERT_FALSE(pages.empty()) << "pdftotext (poppler-utils) is needed";

    // The figures K4 names, as its lines stand in the report file.
    const std::string k4 = readTextFile(work / "K4.pdt");
    int sideParts = 0, trunkParts = 0;
    for (int part = 0; part <= 7; ++part) {
        const std::string name = "K総側" + std::to_string(part) + ".pzk";
        const bool named = k4.find(name) != std::string::npos;
        EXPECT_EQ(named, fs::exists(work / name)) << c.name << ": " << name;
        if (!named) continue;
        ++(part >= 4 ? trunkParts : sideParts);
    }
    EXPECT_EQ(sideParts, 4) << c.name;
    EXPECT_EQ(trunkParts, c.split ? 4 : 0) << c.name;

    // Every result figure of the folder: its bars, none of size 0.
    int figures = 0;
    for (const auto& e : fs::directory_iterator(work.path())) {
        const std::string name = e.path().filename().string();
        if (name.find("総側") == std::string::npos && name.find("総鉄") == std::string::npos)
            continue;
        ++figures;
        const std::vector<std::string> bars = barTexts(e.path());
        EXPECT_FALSE(bars.empty()) << c.name << ", " << name;
        for (const std::string& t : bars)
            EXPECT_EQ(t.find("D0"), std::string::npos) << c.name << ", " << name << ": " << t;
    }
    EXPECT_GT(figures, 4) << c.name;

    // The pages as printed: no bar of size 0 ("D0@0", "D0,..."), and the
    // headings of the trunk-side walls only where they are designed.
    const QRegularExpression zeroBar(QStringLiteral("(^|[^0-9A-Za-z])D0[@,]"));
    int trunkHeadings = 0;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const QString& line : pages[p]) {
            EXPECT_FALSE(zeroBar.match(line).hasMatch())
                << c.name << ", page " << p + 1 << ": " << line.toStdString();
            if (line.startsWith(QStringLiteral("配筋結果－")) &&
                (line.contains(QStringLiteral("(堤幹側)")) ||
                 line.contains(QStringLiteral("堤幹側("))))
                ++trunkHeadings;
        }
    EXPECT_EQ(trunkHeadings, c.split ? 4 : 0) << c.name;
}

// The limit-state head caisson with no wave height or pressure of its own on
// its head side: its walls are designed whole (and its head-side wall, taking
// the waves of the face line, fails the fatigue check under the largest
// wave: zuv-calc ends with status 6).
void noOwnHeadWaves(data::DesignData& d) {
    for (int i = 0; i <= 1; ++i) d.SekkeiHakou(i, 3) = d.SekkeiHakou(i, 0);
    for (int k = 0; k <= 8; ++k)
        for (int i = 1; i <= 10; ++i) d.HaatsuBunpu(k, 1).Atsu(i) = 0.0;
}

INSTANTIATE_TEST_SUITE_P(Layouts, RebarResultPagesTest,
                         ::testing::Values(
                             // Allowable stresses: head caissons without waves of their own on the
                             // head side, one with its head-direction slab check omitted, and one
                             // whose head-side wall has a wave height of its own.
                             Caisson{"allowable_stress_head_1x1", "breakwater_h11.zuv",
                                     "breakwater_h11-1x1h.zuv", false},
                             Caisson{"allowable_stress_head_3x2_slab_omitted", "breakwater_h11.zuv",
                                     "breakwater_h11-3x2hs.zuv", false},
                             Caisson{"allowable_stress_head_2x3_own_wave_height",
                                     "breakwater_h11.zuv", "breakwater_h11-2x3hw.zuv", true},
                             // Limit states: the head caisson sample, and the same without its own
                             // head-side waves.
                             Caisson{"limit_state_head_2x1", "breakwater_head.zuv",
                                     "breakwater_head-2x1h.zuv", true},
                             Caisson{"limit_state_head_without_own_waves", "breakwater_head.zuv",
                                     "breakwater_head-whole-walls.zuv", false, noOwnHeadWaves, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace rebar_result_pages
}  // namespace zuv::ui::viewer
