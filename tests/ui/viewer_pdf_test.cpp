// The PDF the viewer exports, read as a reader reads it: its text (as
// pdftotext extracts it) is the text the pages show, its outline and its
// contents lead to the pages of the reports and their headings, and its
// pages are numbered through the set.
#define POINTERHOLDER_TRANSITION 4
#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QLineF>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <set>
#include <sstream>
#include <string_view>

#include "data/codes.h"
#include "data/figure_file.h"
#include "design/calc_driver.h"
#include "design/calculated_sample.h"
#include "pdf_page_lines.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/prompt.h"
#include "printed_words.h"
#include "support/made_once.h"
#include "support/program_run.h"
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

// The text of each page as pdftotext gives it (poppler-utils, which
// scripts/install-deps.sh installs) in `out`.
std::vector<QString> pagesOf(const std::string& out) {
    std::vector<QString> pages;
    for (const QString& page : QString::fromStdString(out).split(QChar('\f')))
        pages.push_back(page);
    // The text ends with a form feed after the last page.
    if (!pages.empty() && pages.back().trimmed().isEmpty()) pages.pop_back();
    return pages;
}

using ui::test::squeezed;

// The band of each page under the reports' items, where the page numbers
// stand (a figure's words above them would otherwise be read in among
// them), for pdftotext: from 794 pt of the 842 of an A4 page down (its crop
// area in pixels of 72 dpi, that is in points).
constexpr const char* kPageFeet = "-r 72 -x 0 -y 794 -W 595 -H 48";

// A page count of an exported set: the reports' pages and the contents'.
struct ExportedPages {
    std::vector<int> pagesPerReport;  // in the order of the reports
    int contentsPages = 0;
    int pages() const {
        return contentsPages + std::accumulate(pagesPerReport.begin(), pagesPerReport.end(), 0);
    }
};

// The data of a caisson opened for a calculation into the folder `work`.
using CaissonOpener = std::function<std::unique_ptr<data::DesignData>(const fs::path& work)>;

// A caisson calculated and all its reports exported to one PDF, made once a
// test run (zuv::test::madeOnce: the calculation, the export and reading the
// PDF's text are the costly part of these tests, and the tests that read one
// set lie in many shards), with what exportPdf counted of its pages and, as
// pdftotext reads it, the text of each page and of its foot.
class ExportedSet {
  public:
    // The bundled sample `name`, or what `open` opens.
    ExportedSet(const std::string& name, const CaissonOpener& open)
        : folder_(
              zuv::test::madeOnce(zuv::test::madeOnceFolder() / "pdf-sets", fileName(name),
                                  [&](const fs::path& work) { return make(name, open, work); })) {
        std::istringstream counted(zuv::test::fileBytes(folder_ / "pages.txt"));
        counted >> summary.contentsPages;
        for (int n = 0; counted >> n;) summary.pagesPerReport.push_back(n);
    }
    // The calculation's outputs with the PDF.
    const fs::path& folder() const { return folder_; }
    fs::path pdf() const { return folder_ / "帳票.pdf"; }
    // What pdftotext prints of the PDF with `options` (as "-layout": lines
    // as the page shows them, "-bbox": each word with its box), read once.
    std::string text(const std::string& options) const {
        const fs::path dir =
            zuv::test::madeOnce(folder_, "pdftotext" + fileName(options), [&](const fs::path& d) {
                const zuv::test::ProgramRun run =
                    zuv::test::runCommand("pdftotext -enc UTF-8 " + options + " " +
                                          zuv::test::quoted(pdf()) + " - 2>/dev/null");
                zuv::test::writeBytes(d / "out.txt", run.output);
                return run.status == 0;
            });
        return zuv::test::fileBytes(dir / "out.txt");
    }
    // Each page's text, and the band of its foot.
    std::vector<QString> pageTexts(const std::string& options = "") const {
        return pagesOf(text(options));
    }

    ExportedPages summary;
    std::vector<QString> pages, feet;

  private:
    // `text` as a plain file name.
    static std::string fileName(std::string text) {
        for (char& ch : text)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return text;
    }
    static bool make(const std::string& name, const CaissonOpener& open, const fs::path& work) {
        auto d = open ? open(work) : zuv::test::openSample(name, work);
        if (!d || !zuv::test::calculate(*d, {2026, 12, 16, 4, 18, 7})) {
            ADD_FAILURE() << name << " was not calculated";
            return false;
        }
        const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
        const PagesSummary summary =
            exportPdf(listReports(work), work, work / "帳票.pdf", &templates);
        std::string counted = std::to_string(summary.contentsPages);
        for (const int n : summary.pagesPerReport) counted += " " + std::to_string(n);
        zuv::test::writeBytes(work / "pages.txt", counted);
        return true;
    }
    fs::path folder_;
};

// The caisson `name` exported once a test run for every test that reads
// it: the bundled sample of that name, or what `open` opens. With `texts`
// the text of each page and of its foot is read too.
const ExportedSet& exportedSet(const std::string& name, const CaissonOpener& open = {},
                               bool texts = true) {
    static std::map<std::string, std::unique_ptr<ExportedSet>> exported;
    auto& known = exported[name];
    if (!known) known = std::make_unique<ExportedSet>(name, open);
    if (texts && known->pages.empty()) {
        known->pages = known->pageTexts();
        known->feet = known->pageTexts(kPageFeet);
    }
    return *known;
}

// One calculation of the allowable-stress breakwater sample, exported once.
class ExportedSetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { set_ = &exportedSet("breakwater_h11.zuv"); }
    static fs::path folder() { return set_->folder(); }
    static fs::path pdf() { return set_->pdf(); }
    static const std::vector<QString>& pages() { return set_->pages; }
    static QString allText() {
        QString all;
        for (const QString& p : pages()) all += p;
        return all;
    }
    static const ExportedSet* set_;
};

const ExportedSet* ExportedSetTest::set_ = nullptr;

TEST_F(ExportedSetTest, TheTextReadsAsThePagesShowIt) {
    ASSERT_EQ(int(pages().size()), set_->summary.pages()) << "pdftotext (poppler-utils) is needed";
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
    ASSERT_GE(set_->summary.contentsPages, 1);
    ASSERT_GT(int(pages().size()), set_->summary.contentsPages);
    const QString contents = squeezed(set_->pageTexts("-layout")[0]);
    EXPECT_TRUE(contents.startsWith(QStringLiteral("目次")));
    // Each report's first page, numbered through the set after the contents.
    int first = 1;
    const auto reports = listReports(folder());
    ASSERT_EQ(set_->summary.pagesPerReport.size(), reports.size());
    for (std::size_t r = 0; r < reports.size(); ++r) {
        const PdtDocument doc = readPdt(reports[r]);
        const QString line =
            squeezed(QString::fromStdString(reportLabel(doc))) + QString::number(first);
        EXPECT_TRUE(contents.contains(line)) << reportLabel(doc) << " on page " << first;
        // That page is the report's first: its title, its subtitle with the
        // date as a date, the set's page number and the report's own.
        const QString page = squeezed(pages()[set_->summary.contentsPages + first - 1]);
        EXPECT_TRUE(page.contains(squeezed(QString::fromStdString(doc.title))));
        EXPECT_TRUE(page.contains(squeezed(QString::fromStdString(reports[r].filename().string()) +
                                           QStringLiteral("2026年12月16日4:18"))))
            << reports[r];
        EXPECT_TRUE(page.contains(QStringLiteral("-%1/%2-").arg(first).arg(
            set_->summary.pages() - set_->summary.contentsPages)))
            << reports[r];
        EXPECT_TRUE(page.contains(QStringLiteral("1/%1").arg(set_->summary.pagesPerReport[r])))
            << reports[r];
        first += set_->summary.pagesPerReport[r];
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

// A text drawn on a page: the printed height of its font's em and the
// direction it runs in, and how many glyphs it has.
struct PrintedText {
    double em = 0;     // points
    double angle = 0;  // degrees, counter-clockwise from across the page
    int glyphs = 0;
};

// The texts of a page's content stream as the PDF prints them: each text
// object (BT to ET, one drawn text of the viewer) with the size its font is
// printed at through the text matrix and the transformations in force.
class PrintedTexts : public QPDFObjectHandle::ParserCallbacks {
  public:
    std::vector<PrintedText> texts;
    void handleObject(QPDFObjectHandle obj) override {
        if (!obj.isOperator()) {
            operands_.push_back(obj);
            return;
        }
        // Compared as a view: the string's own comparison is not inlined.
        const std::string name = obj.getOperatorValue();
        const std::string_view op = name;
        auto matrix = [&]() {
            Matrix m;
            if (operands_.size() == 6)
                m = {operands_[0].getNumericValue(), operands_[1].getNumericValue(),
                     operands_[2].getNumericValue(), operands_[3].getNumericValue()};
            return m;
        };
        if (op == "q") saved_.push_back(ctm_);
        if (op == "Q" && !saved_.empty()) {
            ctm_ = saved_.back();
            saved_.pop_back();
        }
        if (op == "cm") ctm_ = matrix().then(ctm_);
        if (op == "BT") {
            text_ = Matrix{};
            texts.push_back({});
            open_ = true;
        }
        if (op == "ET") open_ = false;
        if (op == "Tm") text_ = matrix();
        if (op == "Tf" && operands_.size() == 2) size_ = operands_[1].getNumericValue();
        if ((op == "Tj" || op == "TJ") && open_) {
            const Matrix m = text_.then(ctm_);
            PrintedText& t = texts.back();
            t.em = size_ * std::hypot(m.c, m.d);
            t.angle = std::atan2(m.b, m.a) * 180 / M_PI;
            // The viewer's texts show one glyph (two bytes) a Tj.
            t.glyphs += std::max<int>(1, int(operands_.back().getStringValue().size() / 2));
        }
        operands_.clear();
    }
    void handleEOF() override {}

  private:
    struct Matrix {
        double a = 1, b = 0, c = 0, d = 1;  // the translation does not size a text
        Matrix then(const Matrix& o) const {
            return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
        }
    };
    std::vector<QPDFObjectHandle> operands_;
    std::vector<Matrix> saved_;
    Matrix ctm_, text_;
    double size_ = 0;
    bool open_ = false;
};

// A limit-state breakwater sample calculated and its reports exported, once
// a sample for all the tests of the suite.
class LimitStateSetTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        set_ = &exportedSet(GetParam());
        ASSERT_EQ(int(set_->pages.size()), set_->summary.pages())
            << "pdftotext (poppler-utils) is needed";
        ASSERT_EQ(set_->feet.size(), set_->pages.size());
    }
    const ExportedSet* set_ = nullptr;
};

// The numbers a figure writes up the page (the loads of a load figure, the
// moments of a plate's grid, the bars of a slab plan turned upright) print
// no smaller than 6 pt high on A4: their line, as pdftotext boxes a word
// (the font's ascent and descent), is at least 6 pt high. Before, a tall
// figure was drawn no taller than half a page, and its numbers printed as
// small as 3.7 pt.
TEST_P(LimitStateSetTest, NoNumberOfAFigurePrintsUnderSixPoints) {
    QFont font = proportionalFont();
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    const double line = (metrics.ascent() + metrics.descent()) / 1000;  // of the em
    ASSERT_GT(line, 1.0);
    QPDF file;
    file.processFile(set_->pdf().string().c_str());
    int page = 0, upright = 0;
    std::map<int, double> small;  // the pages with a smaller one: the smallest there
    for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(file).getAllPages()) {
        ++page;
        PrintedTexts printed;
        p.parseContents(&printed);
        for (const PrintedText& t : printed.texts) {
            // Up or down the page, a number of at least two figures (a lone
            // glyph is an index like the 0 of D0, printed smaller on purpose).
            if (std::abs(std::cos(t.angle * M_PI / 180)) > 0.1 || t.glyphs < 2) continue;
            ++upright;
            if (t.em * line < 6.0)
                small[page] = std::min(small.count(page) ? small[page] : 6.0, t.em * line);
        }
    }
    EXPECT_GT(upright, 1000);  // the load figures' numbers are counted
    std::string pages;
    for (const auto& [at, smallest] : small)
        pages += " " + std::to_string(at) + " (" + std::to_string(smallest) + " pt)";
    EXPECT_TRUE(small.empty()) << GetParam() << ": " << small.size()
                               << " pages print smaller numbers:" << pages;
}

// The caption of a member-force table ("三角形分布荷重による断面力 w = …")
// stands on the page of its table's column headings: before, the first
// caption of the member forces stood at the foot of its page and the next
// page opened on the bare column headings.
TEST_P(LimitStateSetTest, AMemberForceCaptionStandsWithItsTable) {
    const QString caption = QStringLiteral("による断面力");
    int captions = 0;
    for (std::size_t k = 0; k < set_->pages.size(); ++k) {
        const QString page = squeezed(set_->pages[k]);
        for (int at = page.indexOf(caption); at >= 0; at = page.indexOf(caption, at + 1)) {
            ++captions;
            EXPECT_GE(page.indexOf(QStringLiteral("MX"), at), 0)
                << GetParam() << ": the caption on page " << k + 1 << " has no table under it";
        }
    }
    EXPECT_GT(captions, 20);
}

// The closing sentence of the fatigue report 「すべての部材で2×10⁶を上回り、
// 疲労限界状態に対する検討は不要である。」 (of each direction of a head
// caisson) stands on the page of what it concludes: that page holds more
// than three lines besides its head and foot. Before, the sentence opened a
// page of its own and stood alone on it, its exponent on the line above.
TEST_P(LimitStateSetTest, TheClosingSentenceStandsWithWhatItConcludes) {
    const std::vector<QString> laid = set_->pageTexts("-layout");
    ASSERT_EQ(laid.size(), set_->pages.size());
    const QRegularExpression pageNumber(QStringLiteral("-\\s*\\d+\\s*/\\s*\\d+\\s*-"));
    int sentences = 0;
    for (std::size_t k = 0; k < laid.size(); ++k) {
        QStringList body = laid[k].split(QChar('\n'));
        body.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        if (!body.isEmpty()) body.removeFirst();  // the head: the report's title, file and date
        body.removeIf([&](const QString& line) { return pageNumber.match(line).hasMatch(); });
        if (!squeezed(body.join(QString())).contains(QStringLiteral("すべての部材で2×10")))
            continue;
        ++sentences;
        EXPECT_GT(body.size(), 3) << GetParam() << ": page " << k + 1 << ": "
                                  << body.join(QChar('|')).toStdString();
    }
    EXPECT_EQ(sentences, std::string(GetParam()) == "breakwater_head.zuv" ? 2 : 1) << GetParam();
}

// The words of each page of `set` with where they stand (pdftotext -tsv:
// the top of each word in points from the top of its page), by page.
struct PlacedWord {
    double top = 0;
    QString text;
};
std::vector<std::vector<PlacedWord>> placedWords(const ExportedSet& set) {
    const std::string out = set.text("-tsv");
    std::vector<std::vector<PlacedWord>> pages;
    for (const QString& line : QString::fromStdString(out).split(QChar('\n'))) {
        // level, page, paragraph, block, line, word, left, top, width,
        // height, confidence, text
        const QStringList cells = line.split(QChar('\t'));
        if (cells.size() < 12 || cells[0] == QStringLiteral("level")) continue;
        const int page = cells[1].toInt();
        if (page < 1) continue;
        if (static_cast<int>(pages.size()) < page) pages.resize(page);
        if (cells[11].startsWith(QStringLiteral("###"))) continue;
        pages[page - 1].push_back({cells[7].toDouble(), cells[11]});
    }
    return pages;
}

// The comparison of a span's design load with its real loads opens with its
// title (「設計荷重と実荷重の比較（Ｂ室）」) and goes on with the real load's
// line and the rows of each face: the title never ends a page, and the page
// that holds it holds, under it, the line of the real load and the face's
// design load. Before, the derivation's title lines ended 34 pages of 17
// exported sets, their numbers on the next page.
TEST_P(LimitStateSetTest, TheTitleOfADesignLoadComparisonStandsWithItsNumbers) {
    const auto pages = placedWords(*set_);
    ASSERT_EQ(pages.size(), set_->pages.size());
    const QString title = QStringLiteral("設計荷重と実荷重の比較");
    int titles = 0;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        for (const PlacedWord& t : pages[k]) {
            if (!t.text.contains(title)) continue;
            ++titles;
            // Under the title, within the fifteen lines of its block (300
            // pt): the real load's line (荷重の線) and the face's rows down
            // to 設計荷重.
            auto under = [&](const QString& word) {
                return std::ranges::any_of(pages[k], [&](const PlacedWord& w) {
                    return w.text == word && w.top > t.top && w.top < t.top + 300;
                });
            };
            EXPECT_TRUE(under(QStringLiteral("荷重の線")) && under(QStringLiteral("実荷重")) &&
                        under(QStringLiteral("設計荷重")))
                << GetParam() << ": page " << k + 1 << ": " << t.text.toStdString() << " at "
                << t.top << " pt";
        }
    }
    EXPECT_GT(titles, 3) << GetParam();
}

// Every page of a report carries its number through the set with the set's
// number of pages ("- 39 / 535 -"), as the manual says.
TEST_P(LimitStateSetTest, EveryPageShowsTheSetsTotal) {
    const int contents = set_->summary.contentsPages;
    const int total = set_->summary.pages() - contents;
    ASSERT_GT(total, 100);
    for (int n = 1; n <= total; ++n)
        EXPECT_TRUE(squeezed(set_->feet[std::size_t(contents + n - 1)])
                        .contains(QStringLiteral("-%1/%2-").arg(n).arg(total)))
            << GetParam() << ": page " << n << ": "
            << set_->feet[std::size_t(contents + n - 1)].toStdString();
}

// The contents list what a checker looks for: each report once, not again
// by the heading that repeats its title, and under it the limit states, the
// members and the state of each member's table; a part named twice under one
// heading (the rebar results of the bottom slab: its rooms, then its summary
// plans) is one line with both pages.
TEST_P(LimitStateSetTest, TheContentsListEachMemberAndStateOnce) {
    const std::vector<QString> laid = set_->pageTexts("-layout");
    ASSERT_GE(int(laid.size()), set_->summary.contentsPages);
    QString contents;
    for (int k = 0; k < set_->summary.contentsPages; ++k) contents += laid[std::size_t(k)];
    // Each line's text without the pages it names ("配筋結果－底版 399, 417").
    QStringList entries;
    for (const QString& line : contents.split(QChar('\n'), Qt::SkipEmptyParts)) {
        QString entry = squeezed(line);
        while (!entry.isEmpty() && (entry.back().isDigit() || entry.back() == QChar(',')))
            entry.chop(1);
        entries << entry;
    }
    auto count = [&](const std::string& text) {
        return int(entries.count(squeezed(QString::fromStdString(text))));
    };
    for (const fs::path& report : listReports(set_->folder())) {
        const PdtDocument doc = readPdt(report);
        EXPECT_EQ(count(doc.title), 0) << doc.title << " is listed under its report";
        EXPECT_EQ(count(reportLabel(doc)), 1) << reportLabel(doc);
    }
    EXPECT_EQ(count("配筋結果－底版"), 1);
    // The members and states of the member forces, under each limit state.
    EXPECT_EQ(count("浮遊時－法線直角方向側壁"), 2);
    EXPECT_EQ(count("終局限界状態"), 1);
    EXPECT_EQ(count("使用限界状態"), 1);
}

INSTANTIATE_TEST_SUITE_P(Breakwaters, LimitStateSetTest,
                         ::testing::Values("breakwater.zuv", "breakwater_head.zuv"),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Body" : "Head");
                         });

// The texts of the reports in `folder` that introduce or explain what a page
// shows rather than show it, each without its blanks: the reports' titles
// with their file names and dates under them, their headings and index entries, the lines of their
// line blocks ("N行.pfm": the lines under a heading, a figure's legend "浮：浮遊時") and the
// sentences of the templates that take no value ("底版は、側壁・隔壁で囲まれた四辺固定版と
// して計算する。").
std::set<QString> introducingTexts(const fs::path& folder, const TemplateSet& templates) {
    std::set<QString> texts;
    auto add = [&](const std::string& text) {
        const QString shown = squeezed(plainText(QString::fromStdString(text)));
        if (!shown.isEmpty()) texts.insert(shown);
    };
    const QRegularExpression lineBlock(QStringLiteral("^[0-9]行\\.pfm$"));
    for (const fs::path& report : listReports(folder)) {
        const PdtDocument doc = readPdt(report);
        add(doc.title);
        add(reportSubtitle(doc));
        for (const Element& e : doc.elements) {
            if (e.kind == ElementKind::Heading || e.kind == ElementKind::IndexEntry) add(e.text);
            if (e.kind == ElementKind::Block &&
                lineBlock.match(QString::fromStdString(e.text)).hasMatch())
                for (const Field& f : e.fields) add(f.value);
        }
    }
    for (const PageTemplate& t : templates.templates())
        if (t.fields.empty())
            for (const TemplateText& text : t.texts) add(text.text);
    return texts;
}

// A sample calculated and all its reports exported.
class SampleSetTest : public ::testing::TestWithParam<const char*> {};

// No page of the set shows only what introduces or explains something the
// page does not hold: its body (the head with the report's title and the
// foot with the page numbers aside) is never only headings, the lines of text
// under them and a figure's legend, nor empty. Before, a moment summary
// figure that filled its page left its heading "側壁総括" alone on the page
// before it and its legend "浮：浮遊時 ..." alone on the page after, the
// bottom slab's heading stood alone with its opening sentence before a block
// that opened a page, and the line under a table whose last row filled the
// page made a page of nothing: a checker reads each as a page missing.
TEST_P(SampleSetTest, NoPageHoldsOnlyHeadingsLegendsOrNothing) {
    const ExportedSet& set = exportedSet(GetParam());
    const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    const std::set<QString> introducing = introducingTexts(set.folder(), templates);
    const std::vector<QString> laid = set.pageTexts("-layout");
    ASSERT_EQ(int(laid.size()), set.summary.pages()) << "pdftotext (poppler-utils) is needed";
    const QRegularExpression pageNumber(QStringLiteral("-\\s*\\d+\\s*/\\s*\\d+\\s*-"));
    const QRegularExpression gap(QStringLiteral("\\s{3,}"));
    auto introduces = [&](const QString& line) {
        if (introducing.count(squeezed(line))) return true;
        // Texts side by side on one line, as pdftotext lays them out.
        for (const QString& run : line.trimmed().split(gap, Qt::SkipEmptyParts))
            if (!introducing.count(squeezed(run))) return false;
        return true;
    };
    const int contents = set.summary.contentsPages;
    std::string bare;
    int introduced = 0;  // pages that hold such a text besides what it introduces
    for (int k = contents; k < int(laid.size()); ++k) {
        QStringList body = laid[std::size_t(k)].split(QChar('\n'));
        body.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        if (!body.isEmpty()) body.removeFirst();  // the head: the report's title, file and date
        body.removeIf([&](const QString& line) { return pageNumber.match(line).hasMatch(); });
        const bool onlyIntroducing = std::all_of(body.begin(), body.end(), introduces);
        if (onlyIntroducing) {
            bare += "\n  page " + std::to_string(k - contents + 1) + ":";
            for (const QString& line : body) bare += " " + squeezed(line).toStdString();
        } else if (std::any_of(body.begin(), body.end(), introduces)) {
            ++introduced;
        }
    }
    EXPECT_TRUE(bare.empty()) << GetParam() << ": pages with nothing but what introduces:" << bare;
    // The texts are found on the pages, beside what they introduce.
    EXPECT_GT(introduced, 30) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSetTest,
                         ::testing::Values("breakwater.zuv", "breakwater_head.zuv", "quay_wall.zuv",
                                           "breakwater_h11.zuv"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// A caisson as zuv-make-layouts writes its variants: a bundled sample with
// `across` rooms across its face line and `along` along it, written by the
// data-file writer and read back.
struct WrittenCaisson {
    const char* sample;
    int16_t across, along;
};

void PrintTo(const WrittenCaisson& c, std::ostream* os) {
    *os << c.sample << " " << c.across << "x" << c.along;
}

// The caisson `c` calculated and its design loads K2.pdt exported alone; the
// lines of each page as it sets them (pdftotext -layout), each without its
// blanks, those that hold nothing left out.
std::vector<QStringList> designLoadPages(const WrittenCaisson& c, const fs::path& work) {
    const std::string name = std::string(c.sample) + "-" + std::to_string(c.across) + "x" +
                             std::to_string(c.along) + "t.zuv";
    auto d = zuv::test::writtenSample(std::string(c.sample) + ".zuv", work, name,
                                      [&](data::DesignData& m) {
                                          m.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = c.across;
                                          m.Shitsusuu(data::ShitsusuuIchi::Heiko) = c.along;
                                      });
    if (!d || !zuv::test::calculate(*d)) return {};
    const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    const fs::path pdf = work / "K2.pdf";
    exportPdf({work / "K2.pdt"}, work, pdf, &templates);
    return ui::test::pageLines(pdf);
}

class WrittenCaissonTest : public ::testing::TestWithParam<WrittenCaisson> {};

// A group of lines of values stands on its page with its name, its last
// line never alone: the conversion of a side wall's loads to a trapezoid
// ("台形分布荷重に換算 T = …", "下端 = …") stands right under the sum it converts
// ("合計荷重 T = …" and its second row), and a wall's last line of the summary of the side-wall
// loads ("内側(永続状態－静穏時)", "内側(レベル1,2地震動)") under the wall's
// name and its inner and outer loads. The lines between are the raised 2 of
// a unit (kN/m²) only. Before, the conversion of the serviceability state
// stood alone on a page of every limit-state caisson, the load figures
// opening the next page, its sum and state on the page before.
TEST_P(WrittenCaissonTest, AGroupsLastLineStandsOnThePageOfItsName) {
    const WrittenCaisson& c = GetParam();
    zuv::test::TempDir work;
    const std::vector<QStringList> pages = designLoadPages(c, work.path());
    ASSERT_FALSE(pages.empty()) << c.sample;
    const QRegularExpression raised(QStringLiteral("^\\d+$"));
    int conversions = 0, walls = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const QStringList& lines = pages[p];
        // The nearest line above line `i` that is no raised exponent and
        // that `skip` does not pass over; "" at the page's head.
        auto above = [&](int i, const std::function<bool(const QString&)>& skip) {
            while (--i >= 0)
                if (!raised.match(lines[i]).hasMatch() && !skip(lines[i])) return lines[i];
            return QString();
        };
        for (int i = 0; i < int(lines.size()); ++i) {
            if (lines[i].startsWith(QStringLiteral("台形分布荷重に換算T="))) {
                ++conversions;
                // The sum's own second row (its numbers put in, or what its
                // totals are) stands between.
                const QString sum = above(i, [](const QString& line) {
                    return line.startsWith(QStringLiteral("=")) ||
                           line.startsWith(QStringLiteral("(AD:"));
                });
                EXPECT_TRUE(sum.startsWith(QStringLiteral("合計荷重T=")))
                    << c.sample << " " << c.across << "x" << c.along << ", page " << p + 1 << ": "
                    << lines[i].toStdString() << " under " << sum.toStdString();
            }
            if (lines[i].startsWith(QStringLiteral("内側(永続状態")) ||
                lines[i].startsWith(QStringLiteral("内側(レベル"))) {
                ++walls;
                const QString name = above(i, [](const QString& line) {
                    return line.startsWith(QStringLiteral("内側")) ||
                           line.startsWith(QStringLiteral("外側"));
                });
                EXPECT_TRUE(name.contains(QStringLiteral("側壁")))
                    << c.sample << " " << c.across << "x" << c.along << ", page " << p + 1 << ": "
                    << lines[i].toStdString() << " under " << name.toStdString();
            }
        }
    }
    EXPECT_GT(conversions, 3) << c.sample;
    EXPECT_GT(walls, 2) << c.sample;
}

INSTANTIATE_TEST_SUITE_P(Layouts, WrittenCaissonTest,
                         ::testing::Values(WrittenCaisson{"breakwater", 1, 2},
                                           WrittenCaisson{"breakwater", 3, 1},
                                           WrittenCaisson{"breakwater_head", 2, 1},
                                           WrittenCaisson{"breakwater_head", 1, 3},
                                           WrittenCaisson{"quay_wall", 1, 1},
                                           WrittenCaisson{"quay_wall", 3, 3}),
                         [](const auto& info) {
                             return std::string(info.param.sample) + "_" +
                                    std::to_string(info.param.across) + "x" +
                                    std::to_string(info.param.along);
                         });
// A caisson whose printed figures are read word by word: a bundled sample,
// the head caisson of the design tests' fixtures with its reactions ending
// inside its room 2, or a caisson the writers of the room layouts and of
// the sweep make, run as a user runs them.
struct PrintedCase {
    std::string name;
    CaissonOpener open;  // empty: the bundled sample `name`
};

void PrintTo(const PrintedCase& c, std::ostream* os) { *os << c.name; }

// The head caisson of the fixtures (slab 20.901 m, room 2 from 6.488 to
// 11.213 m): the wave reaction of case 3 (crest, high tide) and the calm
// one of case 19, each ending where `change` makes them.
CaissonOpener headCaisson(std::function<void(data::DesignData&)> change) {
    return [change](const fs::path& work) {
        auto d = zuv::test::openSample(
            (fs::path(ZUV_FIXTURE_DIR) / "design" / "reactions_ending_in_room_2.zuv").string(),
            work);
        change(*d);
        return d;
    };
}

// The data file `file` the writer `program` (zuv-make-layouts or
// zuv-make-sweep, with `args` before the sample) writes from the bundled
// sample `sample`: the writers' outputs are made once a test program.
CaissonOpener writerMade(const std::string& program, const std::string& args,
                         const std::string& sample, const std::string& file) {
    return [=](const fs::path& work) {
        static zuv::test::TempDir written;
        const fs::path out = written / program;
        if (!fs::exists(out / file)) {
            EXPECT_EQ(zuv::test::runCommand(
                          zuv::test::quoted(std::string(ZUV_PROGRAM_DIR) + "/" + program) + " " +
                          zuv::test::quoted(out) + " " + args + " " +
                          zuv::test::quoted(fs::path(ZUV_SAMPLE_DIR) / sample) + " 2>&1")
                          .status,
                      0)
                << program;
        }
        return zuv::test::openSample((out / file).string(), work);
    };
}

// The gap between two words' glyphs, in points (0 where they touch).
double gapBetween(const QRectF& a, const QRectF& b) {
    const double x = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double y = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(x, y);
}

class PrintedFiguresTest : public ::testing::TestWithParam<PrintedCase> {};

// Every page of the caisson's reports, word by word (each word's box on the
// page, its glyphs' band across its run): no word prints over another, and
// each label 換算値 of a converted slab load stands no farther from a value
// than its own height (its line's, as pdftotext boxes it: 1.45 of its font
// size; a label written on from its value's end, a text size clear of the
// value's written length, stands up to 1.2 font sizes from the value's
// last glyph). Before, a figure drawn smaller to share its page with
// a design-load comparison kept its texts at the least size, which then
// outgrew their places: the governing value -77.62 printed over -85.49 and
// the combinations "0.9D₀+1.2ΔR+0.8U" ran into each other; the legend of
// the slab summary plans and the bars of a wall's rebar plan, wider in the
// viewer's face than their writers counted, ran into the text after them;
// and a label with no room in its value's line or columns went on up the
// line between two rows, 3.7 text sizes from its value.
TEST_P(PrintedFiguresTest, NoTextPrintsOverAnotherAndEachConvertedLabelStandsByItsValue) {
    const PrintedCase& c = GetParam();
    const ExportedSet& set = exportedSet(c.name, c.open, false);
    const auto pages = test::printedWordsOf(set.text("-bbox"));
    ASSERT_EQ(int(pages.size()), set.summary.pages()) << "pdftotext (poppler-utils) is needed";
    const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d+$"));
    int over = 0, labels = 0, far = 0;
    std::string where;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        for (const test::WordsOver& o : test::wordsOverEachOther(pages[k]))
            if (++over <= 10)
                where += "\n  page " + std::to_string(k + 1) + ": " + o.a->text.toStdString() +
                         " over " + o.b->text.toStdString();
        for (const test::PrintedWord& label : pages[k]) {
            if (label.text != QStringLiteral("換算値")) continue;
            ++labels;
            double nearest = std::numeric_limits<double>::infinity();
            for (const test::PrintedWord& v : pages[k])
                if (number.match(v.text).hasMatch())
                    nearest = std::min(nearest, gapBetween(label.glyphs(), v.glyphs()));
            if (nearest > label.lineHeight() && ++far <= 10)
                where += "\n  page " + std::to_string(k + 1) + ": 換算値 " +
                         std::to_string(nearest) + " pt from a value, its line " +
                         std::to_string(label.lineHeight()) + " pt high";
        }
    }
    EXPECT_EQ(over, 0) << c.name << ": words printed over each other" << where;
    EXPECT_EQ(far, 0) << c.name << ": labels away from their values" << where;
    if (c.name.find("sweep") != std::string::npos) { EXPECT_GT(labels, 0); }
}

// Every word of every page stands within the printed area: the A4 page
// (595.28 pt) less its right margin of 12 mm (34.02 pt), 561.26 pt from the
// left edge. Before, the row of a water pressure (水圧 γw・Δh … 静水時 Δh0 =
// … m) was written 102 columns wide and its closing "m)" printed 10 pt into
// the margin.
TEST_P(PrintedFiguresTest, NoWordRunsIntoTheRightMargin) {
    const PrintedCase& c = GetParam();
    const ExportedSet& set = exportedSet(c.name, c.open, false);
    const auto pages = test::printedWordsOf(set.text("-bbox"));
    ASSERT_EQ(int(pages.size()), set.summary.pages()) << "pdftotext (poppler-utils) is needed";
    const double right = 595.28 - 12.0 / 25.4 * 72.0;
    int past = 0;
    std::string where;
    for (std::size_t k = 0; k < pages.size(); ++k)
        for (const test::PrintedWord& w : pages[k])
            if (w.box.right() > right + 0.5 && ++past <= 10)
                where += "\n  page " + std::to_string(k + 1) + ": " + w.text.toStdString() +
                         " to " + std::to_string(w.box.right()) + " pt";
    EXPECT_EQ(past, 0) << c.name << ": words past the printed area" << where;
}

// A unit of force prints as kN wherever it stands, in a report's text or a
// figure's ("M(kN・m)" of the slab summary plans' legend), and the values of
// the summary of the side-wall loads, pressures, read kN/m² (the raised 2
// over each unit on the line above). Before, the legend read "M(KN・m)" and
// the summary "上 = 52.56(KN/m)" with nothing raised.
TEST_P(PrintedFiguresTest, EveryUnitOfForcePrintsAsKiloNewtons) {
    const PrintedCase& c = GetParam();
    const ExportedSet& set = exportedSet(c.name, c.open, false);
    const auto pages = test::printedWordsOf(set.text("-bbox"));
    ASSERT_EQ(int(pages.size()), set.summary.pages()) << "pdftotext (poppler-utils) is needed";
    int kn = 0;
    std::string where;
    for (std::size_t k = 0; k < pages.size(); ++k)
        for (const test::PrintedWord& w : pages[k])
            if (w.text.contains(QStringLiteral("KN")) && ++kn <= 10)
                where += "\n  page " + std::to_string(k + 1) + ": " + w.text.toStdString();
    EXPECT_EQ(kn, 0) << c.name << ": units written KN" << where;

    const QRegularExpression raised(QStringLiteral("^2+$"));
    int summaryLines = 0;
    const std::vector<QStringList> lines = ui::test::pageLinesOf(set.text("-layout"));
    for (std::size_t k = 0; k < lines.size(); ++k)
        for (int i = 0; i < int(lines[k].size()); ++i) {
            const QString& line = lines[k][i];
            if (!line.contains(QStringLiteral("上=")) || !line.contains(QStringLiteral("(kN/m)")))
                continue;
            ++summaryLines;
            const QString above = i > 0 ? lines[k][i - 1] : QString();
            EXPECT_TRUE(raised.match(above).hasMatch() &&
                        above.size() == line.count(QStringLiteral("(kN/m)")))
                << c.name << ", page " << k + 1 << ": " << line.toStdString() << " under "
                << above.toStdString();
        }
    if (c.name == "breakwater.zuv") { EXPECT_GT(summaryLines, 0) << c.name; }
}

// What a page strokes and where it sets its glyphs, in points with y
// downward (as pdftotext boxes the words), through the transformations in
// force: the path segments of every stroke (m, l, re, h; S, s), and the
// origin of each glyph shown (Tj, TJ, ', ") with the way its run goes and
// the way its glyphs stand up (unit vectors).
struct PrintedGlyph {
    QPointF origin, along, up;
};

class PrintedPage : public QPDFObjectHandle::ParserCallbacks {
  public:
    explicit PrintedPage(double pageHeight) : height_(pageHeight) {}
    std::vector<QLineF> lines;
    std::vector<PrintedGlyph> glyphs;
    void handleObject(QPDFObjectHandle obj) override {
        if (!obj.isOperator()) {
            operands_.push_back(obj.isNumber() ? obj.getNumericValue() : 0.0);
            return;
        }
        // Compared as a view: the string's own comparison is not inlined.
        const std::string name = obj.getOperatorValue();
        const std::string_view op = name;
        const auto& v = operands_;
        if (op == "q") saved_.push_back(ctm_);
        if (op == "Q" && !saved_.empty()) {
            ctm_ = saved_.back();
            saved_.pop_back();
        }
        if (op == "cm" && v.size() == 6)
            ctm_ = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]) * ctm_;
        if (op == "m" && v.size() == 2) start_ = at_ = QPointF(v[0], v[1]);
        if (op == "l" && v.size() == 2) {
            path_.emplace_back(at_, QPointF(v[0], v[1]));
            at_ = QPointF(v[0], v[1]);
        }
        if (op == "h" || op == "s") path_.emplace_back(at_, start_);
        if (op == "re" && v.size() == 4) {
            const QPointF a(v[0], v[1]), b(v[0] + v[2], v[1]), c(v[0] + v[2], v[1] + v[3]),
                d(v[0], v[1] + v[3]);
            path_.insert(path_.end(), {QLineF(a, b), QLineF(b, c), QLineF(c, d), QLineF(d, a)});
        }
        if (op == "S" || op == "s")
            for (const QLineF& l : path_)
                lines.emplace_back(page(ctm_.map(l.p1())), page(ctm_.map(l.p2())));
        if (op == "S" || op == "s" || op == "f" || op == "F" || op == "f*" || op == "B" ||
            op == "B*" || op == "b" || op == "b*" || op == "n")
            path_.clear();
        // The text matrices: the line's (Tlm) and the next glyph's (Tm).
        if (op == "BT") tm_ = tlm_ = QTransform();
        if (op == "Tm" && v.size() == 6)
            tm_ = tlm_ = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        if ((op == "Td" || op == "TD") && v.size() == 2)
            tm_ = tlm_ = QTransform::fromTranslate(v[0], v[1]) * tlm_;
        if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
            const QTransform m = tm_ * ctm_;
            const QPointF o = page(m.map(QPointF(0, 0)));
            auto unit = [&](QPointF p) {
                const QPointF d = page(m.map(p)) - o;
                return d / std::hypot(d.x(), d.y());
            };
            glyphs.push_back({o, unit(QPointF(1, 0)), unit(QPointF(0, 1))});
        }
        operands_.clear();
    }
    void handleEOF() override {}

  private:
    QPointF page(QPointF p) const { return QPointF(p.x(), height_ - p.y()); }
    double height_;
    std::vector<double> operands_;
    std::vector<QTransform> saved_;
    QTransform ctm_, tm_, tlm_;
    std::vector<QLineF> path_;
    QPointF start_, at_;
};

// What each page of `pdf` strokes and where it sets its glyphs.
std::deque<PrintedPage> printedPages(const fs::path& pdf) {
    QPDF file;
    file.processFile(pdf.string().c_str());
    std::deque<PrintedPage> pages;
    for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(file).getAllPages()) {
        auto box = p.getMediaBox().getArrayAsVector();
        p.parseContents(&pages.emplace_back(box.size() == 4 ? box[3].getNumericValue() : 841.89));
    }
    return pages;
}

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// A word of a page with the glyphs it is set in: the way its run goes and
// its glyphs stand up, taken from the glyph of the page whose origin lies
// in its box on the baseline the box gives that way (its font's descent
// over the box's foot), and where its run starts and its baseline lies
// along those ways. Nothing where no glyph of the page is so.
struct SetWord {
    QPointF along, up;
    double start = 0, length = 0, baseline = 0, em = 0;
};

std::optional<SetWord> setWord(const test::PrintedWord& w, const std::vector<PrintedGlyph>& glyphs,
                               const test::FaceMeasure& face) {
    const QRectF box = w.box.adjusted(-0.05, -0.05, 0.05, 0.05);
    for (const PrintedGlyph& g : glyphs) {
        if (!box.contains(g.origin)) continue;
        SetWord s{g.along, g.up};
        double a0 = 1e9, a1 = -1e9, u0 = 1e9, u1 = -1e9;
        for (const QPointF c :
             {w.box.topLeft(), w.box.topRight(), w.box.bottomLeft(), w.box.bottomRight()}) {
            a0 = std::min(a0, dot(c, g.along)), a1 = std::max(a1, dot(c, g.along));
            u0 = std::min(u0, dot(c, g.up)), u1 = std::max(u1, dot(c, g.up));
        }
        s.em = (u1 - u0) / face.line;
        s.start = a0;
        s.length = a1 - a0;
        s.baseline = u0 + (face.line - face.ascent) * s.em;
        if (std::abs(dot(g.origin, g.up) - s.baseline) < 0.1 * s.em) return s;
    }
    return std::nullopt;
}

// The first line of `lines` that runs along the word `w` through the ink of
// one of its glyphs: within a degree of its run, inside the ink's extent
// across the run and over part of it along. Each glyph is where the face's
// advances put it along the word's run (condensed as the word is), its ink
// the face's for its character.
std::optional<QLineF> lineThroughWord(const test::PrintedWord& w, const SetWord& s,
                                      const std::vector<QLineF>& lines,
                                      const test::FaceMeasure& face) {
    const double natural = face.advance(w.text);
    if (natural <= 0 || s.length <= 0) return std::nullopt;
    // How much the word is condensed along its run (1 at its natural advance).
    const double scale = s.length / (natural * s.em);
    const QRectF near = w.box.adjusted(-1, -1, 1, 1);
    for (const QLineF& l : lines) {
        if (!QRectF(l.p1(), l.p2())
                 .normalized()
                 .adjusted(-0.01, -0.01, 0.01, 0.01)
                 .intersects(near))
            continue;
        const double a1 = dot(l.p1(), s.along), a2 = dot(l.p2(), s.along);
        const double u1 = dot(l.p1(), s.up), u2 = dot(l.p2(), s.up);
        if (std::abs(a2 - a1) <= 0 || std::abs(u2 - u1) > std::abs(a2 - a1) * std::tan(M_PI / 180))
            continue;
        const double u = (u1 + u2) / 2 - s.baseline;  // over the baseline
        const double from = std::min(a1, a2), to = std::max(a1, a2);
        double at = s.start;
        for (const QChar c : w.text) {
            const QRectF ink = face.ink(c);
            const double left = at + ink.left() * scale * s.em;
            const double right = at + ink.right() * scale * s.em;
            at += face.advance(c) * scale * s.em;
            if (ink.isEmpty() || to <= left || from >= right) continue;
            if (u > -ink.bottom() * s.em && u < -ink.top() * s.em) return l;
        }
    }
    return std::nullopt;
}

// The words of `pdf` (`pages`, as printedWords reads them) a line the page
// strokes runs through (lineThroughWord), the first ten named in `where` with the line ("page N:
// word, the line from (x, y) to (x, y) pt"). A line a word stands clear of, or one between two
// words set an em apart with room for the glyphs of both, runs through neither; one a word's glyphs
// reach, where their feet stand on it or its descenders hang over it, runs through it.
int wordsALineRunsThrough(const fs::path& pdf,
                          const std::vector<std::vector<test::PrintedWord>>& pages,
                          std::string& where, int* strokes = nullptr) {
    const test::FaceMeasure face;
    int page = 0, through = 0;
    for (const PrintedPage& printed : printedPages(pdf)) {
        if (strokes) *strokes += int(printed.lines.size());
        if (std::size_t(page) >= pages.size()) break;
        for (const test::PrintedWord& w : pages[std::size_t(page)]) {
            const std::optional<SetWord> s = setWord(w, printed.glyphs, face);
            if (!s) {
                ADD_FAILURE() << "page " << page + 1 << ": no glyph sets " << w.text.toStdString();
                continue;
            }
            if (const auto l = lineThroughWord(w, *s, printed.lines, face); l && ++through <= 10) {
                std::ostringstream line;
                line.precision(5);
                line << ", the line from (" << l->x1() << ", " << l->y1() << ") to (" << l->x2()
                     << ", " << l->y2() << ") pt";
                where += "\n  page " + std::to_string(page + 1) + ": " + w.text.toStdString() +
                         line.str();
            }
        }
        ++page;
    }
    return through;
}

// No line of a figure or a page runs through a word (wordsALineRunsThrough).
// The four values of a check point of the summary plans stand one text
// height apart across the edge of their cell, along the baseline of the
// second ("5.2", "63.5"), and the side walls' upright ones the same way
// across its upright edge: the viewer keeps that line off their glyphs.
TEST_P(PrintedFiguresTest, NoLineRunsThroughAWord) {
    const PrintedCase& c = GetParam();
    const ExportedSet& set = exportedSet(c.name, c.open, false);
    std::string where;
    int strokes = 0;
    EXPECT_EQ(
        wordsALineRunsThrough(set.pdf(), test::printedWordsOf(set.text("-bbox")), where, &strokes),
        0)
        << c.name << ": words a line runs through" << where;
    EXPECT_GT(strokes, 0) << c.name;
}

// The check of the printed sets, on a page that plants its faults in the
// face figures print in, 10 pt: a line across through the middle of
// "12.34", one up through the middle of the upright "56.78", one the feet of
// "9.01" stand on, and a cell's line through the baseline of the second of
// two values set an em apart ("5.20" under "4.10", the fault of the summary
// plans). Beside them lines that pass the glyphs by: one 0.15 em under the
// feet of "2.34"; one at the middle of the glyphs of "4.56" up to where its
// run starts and one from where it ends (its first and last glyphs' ink stand
// in from those); one up beside the upright "7.89", 0.15 em clear of its
// feet. Only the planted are found.
TEST(FigureLinesTest, TheCheckFindsALineThroughAWordAndNoneBesideOne) {
    struct Planted {
        const char* text;
        QPointF baseline;  // where its run starts, points
        bool upright;      // runs up the page
        bool through;      // a line runs through it
    };
    const Planted planted[] = {
        {"12.34", {100, 100}, false, true}, {"56.78", {300, 200}, true, true},
        {"9.01", {100, 200}, false, true},  {"4.10", {100, 300}, false, false},
        {"5.20", {100, 310}, false, true},  {"2.34", {100, 400}, false, false},
        {"4.56", {100, 500}, false, false}, {"7.89", {300, 500}, true, false},
    };
    zuv::test::TempDir dir;
    const fs::path pdf = dir / "lines.pdf";
    {
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        writer.setResolution(72);  // a pixel a point
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        QFont font = proportionalFont();
        font.setPixelSize(10);
        p.setFont(font);
        p.setPen(QPen(Qt::black, 0.5));
        for (const Planted& t : planted) {
            p.save();
            p.translate(t.baseline);
            if (t.upright) p.rotate(-90);
            p.drawText(QPointF(0, 0), QString::fromUtf8(t.text));
            p.restore();
        }
        // In each text's own axes (along its run, down its glyphs): a line
        // through the middle of its digits, 3.5 pt over its baseline.
        auto line = [&](const Planted& t, double from, double to, double y) {
            const QTransform own =
                QTransform().translate(t.baseline.x(), t.baseline.y()).rotate(t.upright ? -90 : 0);
            p.drawLine(own.map(QPointF(from, y)), own.map(QPointF(to, y)));
        };
        line(planted[0], -10, 40, -3.5);
        line(planted[1], -10, 40, -3.5);
        line(planted[2], -10, 40, 0);
        line(planted[4], -10, 40, 0);
        line(planted[5], -10, 40, 1.5);
        const double advance = QFontMetricsF(font).horizontalAdvance(QStringLiteral("4.56"));
        line(planted[6], -40, 0, -3.5);
        line(planted[6], advance, advance + 40, -3.5);
        line(planted[7], -10, 40, 1.5);
    }
    std::string where;
    int found = 0;
    for (const Planted& t : planted) found += t.through;
    EXPECT_EQ(wordsALineRunsThrough(pdf, test::printedWords(pdf), where), found) << where;
    for (const Planted& t : planted)
        EXPECT_EQ(where.find(std::string("page 1: ") + t.text + ",") != std::string::npos,
                  t.through)
            << t.text << where;
}

// A figure whose lines meet its texts as the summary plans' do, printed,
// beside the same figure without those lines: a cell whose top edge runs
// along the baseline of the second of four values written one text height
// (150) apart, its upright edge along the baseline of the first of two
// upright values, a line through the middle of "12.34", and a line 0.2 of
// the height under "9.99" (clear of its glyphs); "56.78" stands far from
// every line. No line runs through a word. A word a line would run through
// where written ("5.20", "1.49", "12.34") stands moved across its run, by no
// more than half its size (it reads as its cell's value still); none moves
// along its run, none further than that, none over another; "56.78", "9.99"
// and "-32.64" (under the cell's edge, clear of it) stand where written.
TEST(FigureLinesTest, TheViewerKeepsEveryLineOffTheGlyphsOfTheTexts) {
    zuv::test::TempDir dir;
    auto exported = [&](const std::string& name, bool lines) {
        const fs::path folder = dir / name;
        fs::create_directories(folder);
        {
            data::FigureFile f(folder, "F.pzk", "F.pzk  β版", 65);
            f.Write_ZuQ(0, 0, 10000, 10000);
            if (lines) {
                f.Write_ZuQ(1000, 2150, 3000, 3000);
                f.Write_ZuQ(6000, 2000, 8000, 3000);
                f.Write_ZuL(900, 4950, 2400, 4950);
                f.Write_ZuL(4900, 7030, 6400, 7030);
            }
            const std::string across = data::ZuTextSize(150, 150, 0),
                              upright = data::ZuTextSize(150, 150, 90);
            f.Write_ZuK(1500, 2000, across, "(    4.10)浮");
            f.Write_ZuK(1500, 2150, across, "     5.20 浮");
            f.Write_ZuK(1500, 2300, across, "   -32.64 谷");
            f.Write_ZuK(1500, 2450, across, "(  -63.50)谷");
            f.Write_ZuK(6000, 2900, upright, "     1.49 浮");
            f.Write_ZuK(6150, 2900, upright, "    -6.06 谷");
            f.Write_ZuK(1000, 5000, across, "12.34");
            f.Write_ZuK(1000, 7000, across, "56.78");
            f.Write_ZuK(5000, 7000, across, "9.99");
            f.Write_ZuClose();
        }
        zuv::test::writeBytes(folder / "K2.pdt", toCp932("設計荷重\r\n日付\r\n$0" +
                                                         std::string(19, ' ') + "F.pzk\r\n"));
        exportPdf({folder / "K2.pdt"}, folder, folder / "f.pdf");
        return folder / "f.pdf";
    };
    const fs::path written = exported("written", false), drawn = exported("drawn", true);
    std::string where;
    const auto before = test::printedWords(written), after = test::printedWords(drawn);
    EXPECT_EQ(wordsALineRunsThrough(drawn, after, where), 0) << where;
    ASSERT_EQ(before.size(), 2u);  // the contents and the report
    ASSERT_EQ(after.size(), 2u);
    for (const test::WordsOver& o : test::wordsOverEachOther(after[1]))
        ADD_FAILURE() << o.a->text.toStdString() << " prints over " << o.b->text.toStdString();
    const test::FaceMeasure face;
    const std::deque<PrintedPage> glyphs = printedPages(written), lines = printedPages(drawn);
    const std::set<QString> stay{"56.78", "9.99", "-32.64"};
    std::set<QString> met;
    for (const test::PrintedWord& w : before[1]) {
        // The same word printed with the lines: the nearest of that text.
        const test::PrintedWord* moved = nullptr;
        for (const test::PrintedWord& o : after[1])
            if (o.text == w.text &&
                (!moved || QLineF(o.box.center(), w.box.center()).length() <
                               QLineF(moved->box.center(), w.box.center()).length()))
                moved = &o;
        if (!moved) {
            ADD_FAILURE() << w.text.toStdString() << " is not printed with the lines";
            continue;
        }
        const QPointF by = moved->box.center() - w.box.center();
        const double along = w.upright ? by.y() : by.x(), across = w.upright ? by.x() : by.y();
        const std::optional<SetWord> s = setWord(w, glyphs[1].glyphs, face);
        ASSERT_TRUE(s) << w.text.toStdString();
        const bool through = lineThroughWord(w, *s, lines[1].lines, face).has_value();
        if (through) met.insert(w.text);
        EXPECT_NEAR(along, 0, 0.01) << w.text.toStdString();
        EXPECT_LE(std::abs(across), 0.5 * w.em) << w.text.toStdString();
        if (through) { EXPECT_GT(std::abs(across), 0.01) << w.text.toStdString(); }
        if (stay.count(w.text)) { EXPECT_NEAR(across, 0, 0.01) << w.text.toStdString(); }
    }
    for (const char* planted : {"5.20", "1.49", "12.34"})
        EXPECT_EQ(met.count(QString::fromUtf8(planted)), 1u) << planted;
    for (const QString& w : stay) EXPECT_EQ(met.count(w), 0u) << w.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sets, PrintedFiguresTest,
    ::testing::Values(PrintedCase{"breakwater.zuv", {}}, PrintedCase{"breakwater_head.zuv", {}},
                      PrintedCase{"quay_wall.zuv", {}}, PrintedCase{"breakwater_h11.zuv", {}},
                      // Wave reaction ending at 7.0 m, the calm one at 10.5 m, with
                      // 119.85 kN/m2 at its end: both in room 2.
                      PrintedCase{"head caisson, both reactions ending in room 2",
                                  headCaisson([](data::DesignData&) {})},
                      // The wave reaction ending at 4.0 m (in room 1), the calm one at 9.0 m.
                      PrintedCase{"head caisson, the calm reaction ending in room 2",
                                  headCaisson([](data::DesignData& d) {
                                      d.HanryokuData(3, 0).Haba = 16.901;
                                      d.HanryokuData(19, 0).Haba = 11.901;
                                  })},
                      // The wave reaction from 300 to 40 kN/m2 ending at 10.8 m, the calm
                      // one at 7.2 m: both in room 2.
                      PrintedCase{"head caisson, the wave reaction ending with 40 in room 2",
                                  headCaisson([](data::DesignData& d) {
                                      d.HanryokuData(3, 0).Dai = 300.0;
                                      d.HanryokuData(3, 0).Shou = 40.0;
                                      d.HanryokuData(3, 0).Haba = 10.101;
                                      d.HanryokuData(19, 0).Haba = 13.701;
                                  })},
                      PrintedCase{"layout quay wall 3x1",
                                  writerMade("zuv-make-layouts", "", "quay_wall.zuv",
                                             "quay_wall-3x1t.zuv")},
                      PrintedCase{"layout breakwater head 1x3 with its own wave height",
                                  writerMade("zuv-make-layouts", "", "breakwater_head.zuv",
                                             "breakwater_head-1x3hw.zuv")},
                      // Three points of the landward end wall 50 and 49 units apart, their
                      // values clear of each other, their upright formulas (a text size, 50
                      // units, wide) not.
                      PrintedCase{"sweep breakwater head 10 of seed 1",
                                  writerMade("zuv-make-sweep", "1 11", "breakwater_head.zuv",
                                             "breakwater_head-s1-010.zuv")},
                      // Rooms 3x2 and a landward footing 2.03 m wide whose end value, raised
                      // by the conversion, stands between the load before it and the
                      // caption of its row, under the formulas of the row.
                      PrintedCase{"sweep breakwater 13 of seed 1",
                                  writerMade("zuv-make-sweep", "1 14", "breakwater.zuv",
                                             "breakwater-s1-013.zuv")}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The texts of a figure as its writers place them, printed: a figure 10000
// units wide across the page (its frame with its edges 10002 units, drawn
// 688 layout units wide: 0.06879 a unit, 0.72 pt a layout unit).
//  - "123.45" over "678.90", written 80 high at y 2000 and 2080: one over
//    the other with no room between, as two lines of a plan's cell. 80
//    prints 5.50, under the least size of 6.5; a text grows up from its
//    baseline towards it where it has room: "123.45" to 6.5 (a font of
//    4.68 pt), "678.90" not, under "123.45" (3.96 pt).
//  - "93.78" 80 high alone: 4.68 pt.
//  - "M(kN・m)" 150 high ending where " 検討ケース" starts, as the legend of
//    the slab summary plans: its writer right-aligns it by half its size a
//    byte (600 units), the face draws it 4.7 sizes long.
//  - an upright "D13,13@100" 150 high ending (at 6250) where the heading
//    "鉛直" over its column stands: 750 units by its bytes, 5.7 sizes long in
//    the face.
// No word prints over another. Before, "678.90" grew into "123.45", and the
// two texts written longer than their writers' room ran into the next.
TEST(FigureTextsTest, NoTextPrintsOverAnotherAndOneWithRoomPrintsAtTheLeastSize) {
    zuv::test::TempDir dir;
    {
        data::FigureFile f(dir.path(), "F.pzk", "F.pzk  β版", 65);
        f.Write_ZuQ(0, 0, 10000, 10000);
        f.Write_ZuK(1000, 2000, data::ZuTextSize(80, 80, 0), "123.45");
        f.Write_ZuK(1000, 2080, data::ZuTextSize(80, 80, 0), "678.90");
        f.Write_ZuK(6000, 3000, data::ZuTextSize(80, 80, 0), "93.78");
        f.Write_ZuK(1000, 5000, data::ZuTextSize(150, 150, 0), "M(kN・m)");
        f.Write_ZuK(1600, 5000, data::ZuTextSize(150, 150, 0), " 検討ケース");
        f.Write_ZuK(7000, 7000, data::ZuTextSize(150, 150, 90), "D13,13@100");
        f.Write_ZuK(6700, 6250, data::ZuTextSize(150, 150, 0), "鉛直");
        f.Write_ZuClose();
    }
    zuv::test::writeBytes(dir / "K2.pdt",
                          toCp932("設計荷重\r\n日付\r\n$0" + std::string(19, ' ') + "F.pzk\r\n"));
    const fs::path pdf = dir / "f.pdf";
    exportPdf({dir / "K2.pdt"}, dir.path(), pdf);
    const auto pages = test::printedWords(pdf);
    ASSERT_EQ(pages.size(), 2u);  // the contents and the report
    const std::vector<test::PrintedWord>& page = pages[1];
    for (const test::WordsOver& o : test::wordsOverEachOther(page))
        ADD_FAILURE() << o.a->text.toStdString() << " prints over " << o.b->text.toStdString();
    auto em = [&](const char* text) {
        for (const test::PrintedWord& w : page)
            if (w.text == QString::fromUtf8(text)) return w.em;
        ADD_FAILURE() << text << " is not printed";
        return 0.0;
    };
    EXPECT_NEAR(em("93.78"), 6.5 * 0.72, 0.1);
    EXPECT_NEAR(em("123.45"), 6.5 * 0.72, 0.1);
    EXPECT_NEAR(em("678.90"), 80 * 688.0 / 10002 * 0.72, 0.1);
    EXPECT_NEAR(em("D13,13@100"), 150 * 688.0 / 10002 * 0.72, 0.1);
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
