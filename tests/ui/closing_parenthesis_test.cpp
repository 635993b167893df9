// A text in parentheses as the viewer lays it out: the closing parenthesis
// follows the text it closes, with no blank between, whatever room the
// template's field leaves after a short text ("(M.W.L時)", never
// "(M.W.L時 )"). Read on the reports zuv-calc writes for the bundled
// samples, as a user runs it.
#include <gtest/gtest.h>

#include <QString>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {
namespace closing_parenthesis {

namespace fs = std::filesystem;

// Every field of `layout` whose value ends blank columns before the
// closing parenthesis standing at the end of its field: "report: template
// code «value»" each.
std::vector<std::string> blanksBeforeAClosingParenthesis(const ReportLayout& layout,
                                                         const std::string& report) {
    std::vector<std::string> found;
    const double column = layout.columnWidth();
    for (const LayoutItem& item : layout.items()) {
        if (item.kind != ItemKind::Block) continue;
        for (const FieldCell& cell : item.cells) {
            if (cell.align != FieldAlign::Left) continue;
            const std::string value = cell.value.toStdString();
            const auto end = value.find_last_not_of(' ');
            if (end == std::string::npos) continue;
            // A number padded to its writer's width is a column of figures,
            // not a text the parenthesis closes.
            bool number = true;
            for (const char ch : value)
                if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' ||
                      ch == ' '))
                    number = false;
            if (number) continue;
            const int written = displayColumns(value.substr(0, end + 1));
            const int room = static_cast<int>(std::lround(cell.width / column));
            if (written >= room) continue;
            for (const CaptionText& caption : item.captions) {
                if (std::abs(caption.y - cell.y) > 0.5 ||
                    std::abs(caption.x - (cell.x + cell.width)) > 0.5 * column)
                    continue;
                if (caption.text.startsWith(QStringLiteral(")")) ||
                    caption.text.startsWith(QStringLiteral("）")))
                    found.push_back(report + ": " + item.text.toStdString() + " " +
                                    cell.code.toStdString() + " «" + value + "»");
            }
        }
    }
    return found;
}

class ClosingParenthesisTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ClosingParenthesisTest, FollowsTheTextItCloses) {
    zuv::test::TempDir work;
    const auto run = zuv::test::zuvCalc("--out " + zuv::test::quoted(work.path()) + " " +
                                        zuv::test::quoted(fs::path(ZUV_SAMPLE_DIR) / GetParam()));
    ASSERT_NE(run.output.find("the bars of every location are chosen"), std::string::npos)
        << run.output;
    const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    int reports = 0;
    std::vector<std::string> found;
    for (const fs::path& pdt : listReports(work.path())) {
        ++reports;
        const ReportLayout layout(readPdt(pdt), work.path(), 720, &templates);
        for (const std::string& f :
             blanksBeforeAClosingParenthesis(layout, pdt.filename().string()))
            found.push_back(f);
    }
    EXPECT_GE(reports, 5) << GetParam();
    std::string where;
    for (std::size_t i = 0; i < found.size() && i < 20; ++i) where += "\n  " + found[i];
    EXPECT_TRUE(found.empty()) << GetParam() << ": " << found.size()
                               << " texts with blanks before their closing parenthesis" << where;
}

INSTANTIATE_TEST_SUITE_P(Samples, ClosingParenthesisTest,
                         ::testing::Values("breakwater.zuv", "breakwater_head.zuv", "quay_wall.zuv",
                                           "breakwater_h11.zuv"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace closing_parenthesis
}  // namespace zuv::ui::viewer
