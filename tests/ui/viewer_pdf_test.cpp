// The PDF the viewer exports, read as a reader reads it: its text (as
// pdftotext extracts it) is the text the pages show, its outline and its
// contents lead to the pages of the reports and their headings, and its
// pages are numbered through the set.
#define POINTERHOLDER_TRANSITION 4
#include <gtest/gtest.h>
#include <QString>
#include <cstdio>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "design/calc_driver.h"
#include "design/calculated_sample.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"
#include "ui/viewer/marked_text.h"
#include "ui/viewer/pdf_finish.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/pzk_figure.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;

// The text of each page of `pdf` as pdftotext gives it (poppler-utils, which
// scripts/install-deps.sh installs).
std::vector<QString> pageTexts(const fs::path& pdf) {
    const std::string command = "pdftotext -enc UTF-8 '" + pdf.string() + "' - 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buf[65536];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        ::pclose(pipe);
    }
    std::vector<QString> pages;
    for (const QString& page : QString::fromStdString(out).split(QChar('\f')))
        pages.push_back(page);
    // The text ends with a form feed after the last page.
    if (!pages.empty() && pages.back().trimmed().isEmpty()) pages.pop_back();
    return pages;
}

// Blanks and line ends left out: pdftotext breaks lines where the page does.
QString squeezed(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

// One calculation of the allowable-stress breakwater sample, exported once.
class ExportedSetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        work_ = new zuv::test::TempDir;
        auto d = zuv::test::openSample("breakwater_h11.zuv", work_->path());
        ASSERT_TRUE(zuv::test::calculate(*d, {2026, 12, 16, 4, 18, 7}));
        const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
        summary_ = new PagesSummary(exportPdf(listReports(folder()), folder(), pdf(), &templates));
        pages_ = new std::vector<QString>(pageTexts(pdf()));
    }
    static void TearDownTestSuite() {
        delete pages_;
        delete summary_;
        delete work_;
        pages_ = nullptr;
        summary_ = nullptr;
        work_ = nullptr;
    }
    static fs::path folder() { return work_->path(); }
    static fs::path pdf() { return work_->path() / "帳票.pdf"; }
    static const std::vector<QString>& pages() { return *pages_; }
    static QString allText() {
        QString all;
        for (const QString& p : pages()) all += p;
        return all;
    }
    static zuv::test::TempDir* work_;
    static PagesSummary* summary_;
    static std::vector<QString>* pages_;
};

zuv::test::TempDir* ExportedSetTest::work_ = nullptr;
PagesSummary* ExportedSetTest::summary_ = nullptr;
std::vector<QString>* ExportedSetTest::pages_ = nullptr;

TEST_F(ExportedSetTest, TheTextReadsAsThePagesShowIt) {
    ASSERT_EQ(int(pages().size()), summary_->pages()) << "pdftotext (poppler-utils) is needed";
    const QString all = allText();
    // No radical in place of a kanji: 用 is not ⽤ (U+2F64), 長 is not ⻑.
    int radicals = 0;
    for (const char32_t c : all.toStdU32String()) radicals += c >= 0x2E80 && c <= 0x2FDF;
    EXPECT_EQ(radicals, 0);
    // Words the reports print with those kanji, and the digits of a file
    // name in the proportional face.
    for (const char* word : {"各部材に作用する部材力計算", "入力項目一覧", "K4.pdt", "K1.pdt"})
        EXPECT_TRUE(squeezed(all).contains(squeezed(QString::fromUtf8(word)))) << word;
    // Every report's title and every heading and index entry stands in the text.
    for (const fs::path& report : listReports(folder())) {
        const PdtDocument doc = readPdt(report);
        EXPECT_TRUE(squeezed(all).contains(squeezed(QString::fromStdString(doc.title))))
            << doc.title;
        for (const Element& e : doc.elements)
            if (e.kind == ElementKind::Heading || e.kind == ElementKind::IndexEntry) {
                const QString shown = squeezed(plainText(QString::fromStdString(e.text)));
                EXPECT_TRUE(squeezed(all).contains(shown)) << report << ": " << e.text;
            }
    }
    // Figures are introduced by their headings and own titles, not by their
    // files' names nor the writers' tag.
    EXPECT_FALSE(all.contains(QStringLiteral(".pzk"), Qt::CaseInsensitive));
    EXPECT_FALSE(all.contains(QStringLiteral("β版")));
}

TEST_F(ExportedSetTest, TheContentsComeFirstAndNameThePageOfEachReport) {
    ASSERT_GE(summary_->contentsPages, 1);
    ASSERT_GT(int(pages().size()), summary_->contentsPages);
    const QString contents = squeezed(pages()[0]);
    EXPECT_TRUE(contents.startsWith(QStringLiteral("目次")));
    // Each report's first page, numbered through the set after the contents.
    int first = 1;
    const auto reports = listReports(folder());
    ASSERT_EQ(summary_->pagesPerReport.size(), reports.size());
    for (std::size_t r = 0; r < reports.size(); ++r) {
        const PdtDocument doc = readPdt(reports[r]);
        const QString line =
            squeezed(QString::fromStdString(reportLabel(doc))) + QString::number(first);
        EXPECT_TRUE(contents.contains(line)) << reportLabel(doc) << " on page " << first;
        // That page is the report's first: its title, its subtitle with the
        // date as a date, the set's page number and the report's own.
        const QString page = squeezed(pages()[summary_->contentsPages + first - 1]);
        EXPECT_TRUE(page.contains(squeezed(QString::fromStdString(doc.title))));
        EXPECT_TRUE(page.contains(squeezed(QString::fromStdString(reports[r].filename().string()) +
                                           QStringLiteral("2026年12月16日4:18"))))
            << reports[r];
        EXPECT_TRUE(page.contains(QStringLiteral("-%1-").arg(first))) << reports[r];
        EXPECT_TRUE(page.contains(QStringLiteral("1/%1").arg(summary_->pagesPerReport[r])))
            << reports[r];
        first += summary_->pagesPerReport[r];
    }
}

TEST_F(ExportedSetTest, TheOutlineLeadsToEachReportAndHeading) {
    QPDF file;
    file.processFile(pdf().string().c_str());
    std::map<QPDFObjGen, int> pageIndex;
    {
        const auto all = QPDFPageDocumentHelper(file).getAllPages();
        for (int k = 0; k < int(all.size()); ++k)
            pageIndex[all[k].getObjectHandle().getObjGen()] = k;
    }
    QPDFOutlineDocumentHelper outline(file);
    ASSERT_TRUE(outline.hasOutlines());
    auto top = outline.getTopLevelOutlines();
    const auto reports = listReports(folder());
    ASSERT_EQ(top.size(), reports.size() + 1);  // the contents, then each report
    EXPECT_EQ(top[0].getTitle(), "目次");
    EXPECT_EQ(pageIndex.at(top[0].getDestPage().getObjGen()), 0);
    int checked = 0;
    // Every entry leads to a page that shows its text.
    std::function<void(std::vector<QPDFOutlineObjectHelper>)> walk =
        [&](std::vector<QPDFOutlineObjectHelper> items) {
            for (QPDFOutlineObjectHelper& item : items) {
                const int page = pageIndex.at(item.getDestPage().getObjGen());
                const QString title = QString::fromStdString(item.getTitle());
                const QString shown = title.contains(QStringLiteral(".pdt  "))
                                          ? title.section(QStringLiteral("  "), 1)
                                          : title;
                EXPECT_TRUE(squeezed(pages()[page]).contains(squeezed(shown)))
                    << item.getTitle() << " on page " << page + 1;
                ++checked;
                walk(item.getKids());
            }
        };
    walk(std::vector<QPDFOutlineObjectHelper>(top.begin() + 1, top.end()));
    // The reports and their headings as the window's tree has them.
    for (std::size_t r = 0; r < reports.size(); ++r) {
        const PdtDocument doc = readPdt(reports[r]);
        EXPECT_EQ(top[r + 1].getTitle(), reportLabel(doc));
        EXPECT_EQ(top[r + 1].getKids().size(), outlineOf(doc).size()) << reports[r];
    }
    EXPECT_GT(checked, 30);
}

TEST(PdfTextTest, ARadicalReadsAsTheKanjiItsGlyphShows) {
    struct Case {
        char32_t in, out;
    };
    for (const Case c :
         {Case{0x2F64, U'用'}, Case{0x2F12, U'力'}, Case{0x2F45, U'方'}, Case{0x2ED1, U'長'},
          Case{0x2F00, U'一'}, Case{U'\t', U' '}, Case{0x2027, U'・'}, Case{U'A', U'A'},
          Case{U'用', U'用'}, Case{U'β', U'β'}})
        EXPECT_EQ(readableCodePoint(c.in), c.out) << std::hex << unsigned(c.in);
}

TEST(ReportDateTest, TheDateLineReadsAsADate) {
    struct Case {
        const char* line;
        const char* shown;
    };
    for (const Case c : {
             // 16 December 2026, 4:18:07: the writer drops the leading zeros.
             Case{"  26  12  16   4  18   7          ChkSheet.pdt", "2026年12月16日 4:18"},
             Case{"  26   1   2  23   5  59          K2.pdt", "2026年1月2日 23:05"},
             Case{"   7  10  31   0   0   0          K1.pdt", "2007年10月31日 0:00"},
             Case{"", ""},
             Case{"  26  13  16   4  18   7          K1.pdt", ""},  // no 13th month
             Case{"  ab  12  16   4  18   7          K1.pdt", ""},
         })
        EXPECT_EQ(writtenAt(c.line), c.shown) << c.line;
    PdtDocument doc;
    doc.path = "/w/K2.pdt";
    doc.dateLine = "  26  12  16   4  18   7          K2.pdt";
    EXPECT_EQ(reportSubtitle(doc), "K2.pdt   2026年12月16日 4:18");
    doc.dateLine = "x";
    EXPECT_EQ(reportSubtitle(doc), "K2.pdt");
}

TEST(FigureCaptionTest, NoFileNameNorTagIsACaption) {
    struct Case {
        const char* title;
        const char* caption;
    };
    for (const Case c :
         {Case{"K底版平面図.pzk  β版", ""}, Case{"KK底KJo0.pzk  β版", ""},
          Case{"  モーメント計算", "モーメント計算"},
          Case{"KM総1.pzk  モーメントの総括", "モーメントの総括"},
          Case{"KB底ALL1.PZK  総括底版ALL", "総括底版ALL"}, Case{"K浮遊時図.pzk", ""},
          Case{"LB_230.pzk  複鉄筋長方形断面の応力度", "複鉄筋長方形断面の応力度"}}) {
        PzkFigure fig;
        fig.name = "K浮遊時図.pzk";
        fig.title = c.title;
        EXPECT_EQ(figureCaption(fig), c.caption) << c.title;
    }
}

}  // namespace
}  // namespace zuv::ui::viewer
