// A footing shear check that could not be made, as the engineer reads it:
// the breakwater calculated with JIS bars, switched to the TCVN series by
// the data-file writer and calculated again keeping its bars (zuv-calc
// --corrected), so that some footing faces hold bars the TCVN table lacks.
// Their shear capacity has no area to take: the rows of the member-design
// report print "---" where a capacity, factor or ratio would stand (never
// 0.00, a ratio that reads as a pass), the report says which faces were not
// checked, and zuv-calc's summary says their checks were not made.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "../design/calculated_sample.h"
#include "data/codes.h"
#include "data/data_file.h"
#include "pdf_page_lines.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {
namespace shear_not_made_pages {

namespace fs = std::filesystem;

TEST(ShearNotMadePages, ARowWithoutCapacityPrintsNoRatioThatReadsAsAPass) {
    zuv::test::TempDir dir;
    auto d = zuv::test::calculatedSample("breakwater.zuv", dir.path());
    ASSERT_TRUE(d);
    d->TekkinKikaku = data::TekkinKikakuKbn::TCVN;
    const fs::path saved = dir / "tcvn" / "tcvn.zuv";
    fs::create_directories(saved.parent_path());
    d->DataFileName = saved;
    d->DataFileBase = saved.parent_path() / "tcvn";
    data::Write_DataFile(*d, {});

    const fs::path out = dir / "out";
    const auto run = zuv::test::zuvCalc("--corrected --out " + zuv::test::quoted(out) + " " +
                                        zuv::test::quoted(saved));
    EXPECT_EQ(run.status, 6) << run.output.substr(0, 2000);
    // The faces are told once with every other place of the run, not in a
    // box of each routine that met them.
    EXPECT_EQ(run.output.find("鉄筋量を求められませんでした。"), std::string::npos);
    EXPECT_NE(run.output.find("配筋テーブルにない組合せのため、鉄筋量を求められず"),
              std::string::npos);
    // The summary: each face named, its checks not made.
    for (const char* face : {"港外側 上面", "港内側 上面", "港内側 下面"})
        EXPECT_NE(run.output.find(std::string("フーチング上下鉄筋 ") + face +
                                  ": 鉄筋の組合せ（配筋テーブルにない） no tabulated bars: "
                                  "its checks not made"),
                  std::string::npos)
            << face << "\n"
            << run.output.substr(0, 3000);

    const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    const fs::path pdf = dir / "K4.pdf";
    exportPdf({out / "K4.pdt"}, out, pdf, &templates);
    const std::vector<QStringList> pages = ui::test::pageLines(pdf);
    ASSERT_FALSE(pages.empty()) << "pdftotext (poppler-utils) is needed";

    // The rows of the shear tables: from the section's heading to the rebar
    // results after it. A row of the concrete's capacity ends in its ratio
    // γi·Vd/Vcd, a row of the serviceability check in its verdict.
    const QRegularExpression face(QStringLiteral("^(港外側|港内側)?(上|下)"));
    const QRegularExpression capacityRow(
        QStringLiteral("^(港外側|港内側)?(上|下)(\\d+\\.\\d\\d|---)(\\d+\\.\\d\\d|---)"
                       "(-?\\d+\\.\\d\\d)(\\d+\\.\\d)(.*)$"));
    bool in = false;
    int rows = 0, notMade = 0, verdicts = 0, notes = 0;
    QString side;
    for (const QStringList& page : pages)
        for (const QString& line : page) {
            if (line.contains(QStringLiteral("せん断に対する検討"))) in = true;
            if (line.startsWith(QStringLiteral("配筋結果－"))) in = false;
            if (!in) continue;
            if (line.endsWith(
                    QStringLiteral("：鉄筋量を求められないため、せん断に対する照査を行えない")))
                ++notes;
            const auto m = capacityRow.match(line);
            if (m.hasMatch()) {
                ++rows;
                const bool factors = m.captured(3) == QStringLiteral("---");
                const QString rest = m.captured(7);
                if (factors) {
                    ++notMade;
                    // βd, βp, βa, fdd, Vcd and the ratio: none computed.
                    EXPECT_EQ(rest, QStringLiteral("------------------")) << line.toStdString();
                } else {
                    // A computed row's ratio: a number, its capacity above 0.
                    EXPECT_FALSE(rest.contains(QStringLiteral("---"))) << line.toStdString();
                    EXPECT_FALSE(rest.endsWith(QStringLiteral("0.000.00"))) << line.toStdString();
                }
            }
            // A serviceability row (its limit σwl 120.00): where the capacity
            // was not computed, 0.7·Vcd "---", whether stirrups are needed
            // "----" and the verdict "---", neither OK nor OUT.
            if (face.match(line).hasMatch() && line.contains(QStringLiteral("120.00")) &&
                line.contains(QStringLiteral("-------"))) {
                ++verdicts;
                EXPECT_TRUE(line.endsWith(QStringLiteral("120.00---"))) << line.toStdString();
            }
        }
    // Two sides, two faces, the ultimate and serviceability states.
    EXPECT_EQ(rows, 8);
    // The seaward upper face and both landward faces, in both states.
    EXPECT_EQ(notMade, 6);
    EXPECT_EQ(notes, 3);
    EXPECT_EQ(verdicts, 3);
}

}  // namespace shear_not_made_pages
}  // namespace zuv::ui::viewer
