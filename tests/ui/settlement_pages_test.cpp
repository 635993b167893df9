// The settlement report as the engineer reads it: the funicular figure's
// texts and the exported pages of FT.pdt, on cases made as fuutou-calc
// --cases makes them (the hand-over of the quay wall sample by the main
// program's writer, the check's input by the settlement program's own): the
// quay wall across its face line in six layers, whose two intervals at the
// compression edge are both too short for their texts, and the same wall in
// forty layers, whose tables run over several pages.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "figures/text_boxes.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "settlement/settlement.h"
#include "settlement_cases.h"
#include "support/figure_reader.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_pages.h"

namespace zuv::settlement {
namespace {

namespace fs = std::filesystem;

// One case checked and its report exported, once for all the tests.
struct Checked {
    zuv::test::TempDir work;
    SettlementData d;
    std::vector<QString> pages;  // the text of each page, blanks and line ends left out
    fs::path folder() const { return work.path() / "case"; }
};

// The text of each page of `pdf` as pdftotext gives it (poppler-utils),
// line by line as the page sets it (-layout: a table's row is one line
// whatever order its texts are drawn in), blanks and line ends left out.
std::vector<QString> squeezedPages(const fs::path& pdf) {
    const std::string out = zuv::test::runCommand("pdftotext -layout -enc UTF-8 " +
                                                  zuv::test::quoted(pdf) + " - 2>/dev/null")
                                .output;
    std::vector<QString> pages;
    for (const QString& page : QString::fromStdString(out).split(QChar('\f'))) {
        QString squeezed;
        for (const QChar c : page)
            if (!c.isSpace()) squeezed += c;
        pages.push_back(squeezed);
    }
    // The text ends with a form feed after the last page.
    if (!pages.empty() && pages.back().isEmpty()) pages.pop_back();
    return pages;
}

const Checked& checked(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Checked>> known;
    auto& c = known[name];
    if (c) return *c;
    c = std::make_unique<Checked>();
    const auto all = cases::comparisonCases();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const cases::Case& k) { return k.name == name; });
    EXPECT_NE(it, all.end()) << name;
    if (it == all.end()) return *c;
    cases::writeCase(ZUV_SAMPLE_DIR, c->folder(), *it);
    // As the window runs it: read at start, the controls filled, 計算.
    c->d.AppFolder = c->folder();
    Read_Data(c->d);
    FormState form;
    Set_FormData(c->d, form);
    Make_FGrid(c->d, form);
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(c->d, form, prompt, FixedClock({2026, 12, 16, 4, 18, 7})),
              CalcOutcome::CrackedChecked)
        << name;
    const auto templates = ui::viewer::TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    const fs::path pdf = c->work.path() / "帳票.pdf";
    const auto summary =
        ui::viewer::exportPdf(ui::viewer::listReports(c->folder()), c->folder(), pdf, &templates);
    c->pages = squeezedPages(pdf);
    EXPECT_EQ(int(c->pages.size()), summary.pages()) << "pdftotext (poppler-utils) is needed";
    return *c;
}

const char* const kCases[] = {"cracked-quay-wall", "forty-layers"};

// Every text of the figure against every other: none covers another, and
// none stands so close to another in one column or row that the two read
// as one number. The two short intervals at the compression edge of the
// six layers (the neutral axis 64 cm above the centre of the last layer,
// half that layer 35 cm) set their texts beside the level lines one under
// the other a fifth of a text size apart, where "64" over "35" read "3564".
TEST(SettlementPages, NoTwoTextsOfTheFigureReadAsOne) {
    for (const char* name : kCases) {
        const Checked& c = checked(name);
        const auto figure = zuv::test::parseFigureFile(c.folder() / "F連力図.pzk");
        zuv::test::expectNoTwoTextsReadAsOne(figure, name);
        // The level lines end at the right end of the longest horizontal
        // line; the texts right of it are those set beside.
        long ends = 0;
        for (const auto& l : figure.all('L'))
            if (l.tokens[1] == l.tokens[3]) ends = std::max({ends, l.tokens[0], l.tokens[2]});
        int beside = 0;
        for (const auto& k : figure.all('K')) beside += k.tokens[0] > ends;
        EXPECT_GE(beside, 2) << name << ": the case sets two texts beside the level lines";
    }
}

// Each worked part of the cracked-section pages prints once, however many
// pages its tables take (a table's caption, the lines that name it, goes
// with it onto each page it continues on). The crossing (a block of seven
// lines just before the strip table) was taken for the strip table's
// caption and printed again over the table's rows on every page they
// continued on.
TEST(SettlementPages, EachWorkedPartPrintsOnce) {
    // A line of each part as the page's text reads it.
    const char* const once[] = {
        "連力線の交点(中立軸)",         // the crossing, its first line
        "区間の上端から中立軸までDx=",  // and its fifth
        "I=2×極距離×面積",              // the second moment of area
        "σs=n・M・Y",                   // the stresses
    };
    for (const char* name : kCases) {
        const Checked& c = checked(name);
        for (const char* text : once) {
            const QString t = QString::fromUtf8(text);
            int times = 0;
            for (const QString& page : c.pages) times += page.count(t);
            EXPECT_EQ(times, 1) << name << ": " << text;
        }
    }
}

// The second moment of area, worked out from the sum of the strip table,
// stands on the page of that sum. It was taken for the caption of the
// figure after it and went onto the figure's page, away from its table.
TEST(SettlementPages, TheSecondMomentStandsWithTheSumItIsWorkedOutFrom) {
    for (const char* name : kCases) {
        const Checked& c = checked(name);
        // The sum row of the strip table: 合計 and ΣA with two decimals.
        char sum[32];
        std::snprintf(sum, sizeof sum, "合計%.2f", c.d.GoukeiA);
        const QString line = QStringLiteral("I=2×極距離×面積");
        int sumPage = -1, linePage = -1;
        for (int p = 0; p < int(c.pages.size()); ++p) {
            if (c.pages[std::size_t(p)].contains(QString::fromUtf8(sum))) sumPage = p;
            if (c.pages[std::size_t(p)].contains(line)) linePage = p;
        }
        ASSERT_GE(sumPage, 0) << name << ": " << sum;
        EXPECT_EQ(linePage, sumPage) << name;
    }
}

}  // namespace
}  // namespace zuv::settlement
