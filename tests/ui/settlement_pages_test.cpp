// The settlement report as the engineer reads it: the funicular figure's
// texts and the exported pages of FT.pdt, on cases made as fuutou-calc
// --cases makes them (the hand-over of the quay wall sample by the main
// program's writer, the check's input by the settlement program's own): the
// quay wall across its face line in six layers, whose two intervals at the
// compression edge are both too short for their texts, and the same wall in
// forty layers, whose tables run over several pages; and the breakwater
// across its face line cut into as many layers as make its strip table's
// sum fall at the top of a page.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "figures/text_boxes.h"
#include "pdf_page_lines.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "settlement/settlement.h"
#include "settlement_cases.h"
#include "support/figure_reader.h"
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
    // The lines of each page as it sets them, each without its blanks, the
    // lines that hold nothing left out.
    std::vector<QStringList> lines;
    fs::path folder() const { return work.path() / "case"; }
};

// Case `k` checked and exported, once for all the tests (by its name).
const Checked& checked(const cases::Case& k) {
    static std::map<std::string, std::unique_ptr<Checked>> known;
    const std::string& name = k.name;
    auto& c = known[name];
    if (c) return *c;
    c = std::make_unique<Checked>();
    cases::writeCase(ZUV_SAMPLE_DIR, c->folder(), k);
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
    c->lines = ui::test::pageLines(pdf);
    for (const QStringList& lines : c->lines) c->pages.push_back(lines.join(QString()));
    EXPECT_EQ(int(c->pages.size()), summary.pages()) << "pdftotext (poppler-utils) is needed";
    return *c;
}

// The case of the output comparison named `name`.
const Checked& checked(const std::string& name) {
    const auto all = cases::comparisonCases();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const cases::Case& k) { return k.name == name; });
    EXPECT_NE(it, all.end()) << name;
    if (it == all.end()) {
        static const Checked none;
        return none;
    }
    return checked(*it);
}

// The breakwater across its face line (direction 2) in `layers` layers of
// one height, 20 cm2 of bars in the lowest and 10 m2 of concrete shared by
// those above (the cracked case of the comparison cut finer): its tables of
// `layers` rows run over pages, and in 16, 29, 40 and 52 layers the strip
// table's last layer ends a page, its sum the first row of the next.
cases::Case breakwaterInLayers(int layers) {
    std::vector<cases::Layer> each;
    for (int i = 0; i < layers; ++i)
        each.push_back({1.0 / layers, i == 0 ? 0.0 : 100000.0 / (layers - 1), i == 0 ? 20.0 : 0.0});
    return {
        "breakwater-" + std::to_string(layers), "breakwater.zuv", "100", "4000", "0", 2, 0, each};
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

// Each substitution of the section's worked lines puts in a number for every
// symbol of its formula, and the numbers give the value printed after them
// (to the rounding of the numbers put in): yt = H － yc and Zt = I / yt of the
// full section, X = 全高 － Y of the cracked one. Before, yc, I and Y stood
// beside their neighbours' numbers ("yt = H － yc = 19.50 － yc = 12.64",
// "Zt = I / yt = I / 12.64").
TEST(SettlementPages, EverySymbolOfASubstitutionTakesItsNumber) {
    const QString number = QStringLiteral("(-?\\d+\\.\\d+)");
    struct Line {
        const char* formula;  // the line up to its numbers, as the page's text reads it
        char op;              // the operation of the two numbers
        const char* unit;     // what follows the value
    };
    const Line lines[] = {
        {"上縁までyt=H－yc=", '-', "m"},
        {"引張側Zt=I/yt=", '/', "m"},  // m3, its 3 raised above the line
        {"圧縮縁からX=全高－Y=", '-', "cm"},
    };
    for (const char* name : kCases) {
        const Checked& c = checked(name);
        for (const Line& l : lines) {
            const QString op = l.op == '-' ? QStringLiteral("－") : QStringLiteral("/");
            const QRegularExpression worked(
                QStringLiteral("^") + QRegularExpression::escape(QString::fromUtf8(l.formula)) +
                number + op + number + QStringLiteral("=") + number +
                QRegularExpression::escape(QString::fromUtf8(l.unit)));
            int found = 0;
            for (const QStringList& page : c.lines)
                for (const QString& line : page) {
                    if (!line.startsWith(QString::fromUtf8(l.formula))) continue;
                    ++found;
                    const auto m = worked.match(line);
                    ASSERT_TRUE(m.hasMatch()) << name << ": " << line.toStdString();
                    const double a = m.captured(1).toDouble(), b = m.captured(2).toDouble();
                    const double value = m.captured(3).toDouble();
                    // Each number printed to 0.01: half of it off at most.
                    const double worst =
                        l.op == '-' ? 0.015 : 0.005 + 0.005 * (1 + std::abs(value)) / b;
                    EXPECT_NEAR(l.op == '-' ? a - b : a / b, value, worst)
                        << name << ": " << line.toStdString();
                }
            EXPECT_GE(found, 1) << name << ": " << l.formula;
        }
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
        "σs=1000・n・M・Y",             // the stresses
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

// The cases whose strip table is checked on its pages: those of the
// comparison, and the breakwater in 16, 29, 40, 41, 52 and 53 layers, whose
// strip tables end at the foot of a page or just over it.
std::vector<const Checked*> stripTableCases() {
    std::vector<const Checked*> all;
    for (const char* name : kCases) all.push_back(&checked(name));
    for (const int layers : {16, 29, 40, 41, 52, 53})
        all.push_back(&checked(breakwaterInLayers(layers)));
    return all;
}

// The second moment of area, worked out from the sum of the strip table,
// stands on the page of that sum. It was taken for the caption of the
// figure after it and went onto the figure's page, away from its table; and
// where the sum ended a page, it went onto the next page alone under the
// table's header (the breakwater across its face line in 29, 40 and 52
// layers).
TEST(SettlementPages, TheSecondMomentStandsWithTheSumItIsWorkedOutFrom) {
    for (const Checked* checkedCase : stripTableCases()) {
        const Checked& c = *checkedCase;
        const std::string name = std::to_string(c.d.DanSuu) + " layers";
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

// Wherever a layer table's header stands on a page (the areas of the layers
// 各段の断面積, the strip table 連力図の面積と断面二次モーメント, each closed
// by its sum 合計), the first line under its column headings (the line of
// units, "(cm)" first) is a row of a layer, its number first: a page the
// table continues on repeats the header over the rows it continues with,
// never over the sum alone nor over the line worked out from it; where the
// sum would open a page, the last layer goes over with it. Before, the
// breakwater in 16, 29, 40 and 52 layers opened a page on the strip table's
// header over 合計 and I = 2 × 極距離 × 面積, its layers on the page before.
TEST(SettlementPages, ALayerTablesHeaderStandsOverALayersRow) {
    for (const Checked* checkedCase : stripTableCases()) {
        const Checked& c = *checkedCase;
        for (const char* table : {"各段の断面積", "連力図の面積と断面二次モーメント"}) {
            const QString caption = QString::fromUtf8(table);
            int headers = 0;
            for (int p = 0; p < int(c.lines.size()); ++p) {
                const QStringList& lines = c.lines[std::size_t(p)];
                const int at = int(lines.indexOf(caption));
                if (at < 0) continue;
                ++headers;
                int units = at + 1;
                while (units < int(lines.size()) &&
                       !lines[units].startsWith(QStringLiteral("(cm)")))
                    ++units;
                const QString first = units + 1 < int(lines.size()) ? lines[units + 1] : QString();
                EXPECT_TRUE(!first.isEmpty() && first[0].isDigit())
                    << c.d.DanSuu << " layers, page " << p + 1 << ": " << caption.toStdString()
                    << " over " << first.toStdString();
            }
            EXPECT_GE(headers, 1) << c.d.DanSuu << " layers: " << caption.toStdString();
        }
    }
}

}  // namespace
}  // namespace zuv::settlement
