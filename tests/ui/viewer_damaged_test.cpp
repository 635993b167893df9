// The report viewer fed what a work folder can hold besides a clean run:
// reports cut short or with a changed byte, figures with numbers no writer
// computes, figure names that reach into other folders, long runs of
// headings, and a table header that leaves no room for its rows.
#include <gtest/gtest.h>
#include <chrono>
#include <functional>

#include "data/figure_file.h"
#include "data/report_file.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/pzk_figure.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;

const FixedClock kClock(DateTime{2026, 12, 14, 8, 0, 0});
TEST(PaginateTest, ALongRunOfHeadingsIsPaginatedInLinearTime) {
    zuv::test::TempDir tmp;
    constexpr int kHeadings = 100000;
    {
        data::ReportFile r(tmp.path(), "K9.pdt", "設計荷重", kClock);
        for (int i = 0; i < kHeadings; ++i) r.heading(2, "側壁－設計荷重のまとめ");
        r.close();
    }
    const ReportLayout layout(readPdt(tmp / "K9.pdt"), tmp.path(), kPageLayoutWidth);
    const double room = 1000;
    const auto start = std::chrono::steady_clock::now();
    const auto pages = paginate(layout, room);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
    std::size_t placed = 0;
    for (const LaidPage& page : pages) placed += page.size();
    EXPECT_EQ(placed, layout.items().size());
    const double perPage = room / layout.items().back().height;
    EXPECT_GE(double(pages.size()), kHeadings / perPage);
}

// A table whose header block fills most of a page: the rows after a page
// break stand on their pages whole, and the header goes with them only
// where it leaves them room.
TEST(PaginateTest, ARowAfterAPageBreakStaysOnItsPageUnderATallHeader) {
    TemplateSet templates;
    std::vector<std::string> lines = {"@template 高見出H.pfm"};
    for (int r = 0; r < 40; ++r) lines.push_back("|見出し " + std::to_string(r));
    for (const char* l : {"@template 高行.pfm", "|値 {01>      } kN", "|   {02>      }",
                          "|   {03>      }", "|   {04>      }", "|   {05>      }"})
        lines.push_back(l);
    templates.addLines(lines, "test.tpl");
    zuv::test::TempDir tmp;
    {
        data::ReportFile r(tmp.path(), "K9.pdt", "表", kClock);
        r.heading(0, "表");
        r.tableHeader("高見出H.pfm");
        r.block("高見出H.pfm");
        for (int k = 0; k < 6; ++k) {
            r.block("高行.pfm");
            for (int c = 1; c <= 5; ++c) r.field(c, 8, 3, 100.0 * k + c);
        }
        r.endTableHeader();
        r.close();
    }
    const ReportLayout layout(readPdt(tmp / "K9.pdt"), tmp.path(), kPageLayoutWidth, &templates);
    const auto& items = layout.items();
    int header = -1, rowHeight = 0;
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].kind == ItemKind::Block && items[i].text == QStringLiteral("高見出H.pfm")) {
            header = i;
            rowHeight = int(items[i].rowHeight);
        }
    ASSERT_GE(header, 0);
    // The header and one row (five template rows) more than a page.
    const double room = items[header].height + 3 * rowHeight;
    int rowsPlaced = 0;
    for (const LaidPage& page : paginate(layout, room)) {
        for (const PlacedItem& p : page) {
            const LayoutItem& it = items[p.item];
            if (it.kind != ItemKind::Block || it.text != QStringLiteral("高行.pfm")) continue;
            ++rowsPlaced;
            EXPECT_LE(p.y + p.height, room + 0.01) << "row " << p.item << " runs off its page";
        }
    }
    EXPECT_EQ(rowsPlaced, 6);
}

}  // namespace
}  // namespace zuv::ui::viewer

