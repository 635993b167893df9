// The help documents of the program folder: Help → 操作説明 and 商品概説 open
// the PDFs the build wrote beside the programs from docs/help, and the PDFs
// hold the documents' Japanese text (read back with pdftotext, which
// scripts/install-deps.sh installs).
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTabWidget>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "main_window_fixture.h"
#include "support/program_run.h"
#include "ui/input_pages/input_pages.h"
#include "ui/main/app_identity.h"

namespace zuv::ui::main::test {
namespace {

struct HelpDocument {
    int helpItem;          // index of the Help menu item
    const char* pdf;       // the file in the program folder
    const char* markdown;  // its source in docs/help
};

void PrintTo(const HelpDocument& doc, std::ostream* os) { *os << doc.markdown; }

const HelpDocument kDocuments[] = {
    {0, kManualOperation, "operating-manual.md"},
    {1, kManualOverview, "product-overview.md"},
};

QString readUtf8(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return QString::fromStdString(s.str());
}

// The text without its white space, in its compatibility form: a paragraph
// reads the same whether the page broke its lines or not, and a ligature the
// font drew ("ﬁ") reads as its letters.
QString squeezed(const QString& text) {
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_KC))
        if (!c.isSpace()) out += c;
    return out;
}

// The PDF's text as pdftotext gives it, without the page number printed at
// the foot of each page, so that a paragraph continued on the next page reads
// on. The characters are the PDF's own: a kanji the font shares with a
// radical (長 with ⻑, 比 with ⽐) must read as the kanji, as a reader
// searching the manual types it.
QString pdfText(const fs::path& pdf) {
    const zuv::test::ProgramRun run =
        zuv::test::runCommand("pdftotext -enc UTF-8 " + zuv::test::quoted(pdf) + " - 2>&1");
    EXPECT_EQ(run.status, 0) << "pdftotext (poppler-utils, scripts/install-deps.sh): "
                             << run.output;
    QString text;
    for (const QString& page : QString::fromStdString(run.output).split(QChar('\f'))) {
        QStringList lines = page.split(QChar('\n'));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
        bool number = false;
        if (!lines.isEmpty()) lines.last().trimmed().toInt(&number);
        if (number) lines.removeLast();
        text += lines.join(QChar('\n'));
    }
    return text;
}

// The text with each character the document does not use read as the
// document's character of the same glyph: a glyph the font shares between
// two forms (～ as U+FF5E and U+301C) is named by one of them, and the
// document may use the other.
QString asTheDocumentWritesIt(QString text, const QString& documentText) {
    const QRawFont font = QRawFont::fromFont(QFont(QStringLiteral("Noto Sans CJK JP")));
    const auto glyph = [&font](QChar c) {
        const QList<quint32> g = font.glyphIndexesForString(QString(c));
        return g.isEmpty() ? 0u : g.first();
    };
    std::map<quint32, QChar> ofGlyph;
    for (QChar c : documentText) ofGlyph.emplace(glyph(c), c);
    for (QChar& c : text) {
        if (documentText.contains(c)) continue;
        if (const auto it = ofGlyph.find(glyph(c)); it != ofGlyph.end() && it->first != 0)
            c = it->second;
    }
    return text;
}

// The radicals (U+2E80 to U+2FDF) in a text, which no manual sentence uses.
QString radicalsIn(const QString& text) {
    QString found;
    for (QChar c : text)
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF && !found.contains(c)) found += c;
    return found;
}

// What the Markdown says in words: its headings and its paragraphs of plain
// text (not tables, lists, pictures or examples), without the marks.
std::vector<QString> wordsOf(const QString& markdown) {
    std::vector<QString> words;
    bool example = false;
    for (QString line : markdown.split(QChar('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QStringLiteral("```"))) {
            example = !example;
            continue;
        }
        if (example || line.isEmpty()) continue;
        if (line.startsWith('#')) {
            words.push_back(line.section(' ', 1));
            continue;
        }
        const QChar first = line.front();
        if (first == '|' || first == '!' || first == '-' || first.isDigit()) continue;
        line.remove(QStringLiteral("**"));
        QString marks = line;
        marks.remove(QStringLiteral("\\*"));
        if (marks.contains('`') || marks.contains('*')) continue;
        words.push_back(line.replace(QStringLiteral("\\*"), QStringLiteral("*")));
    }
    return words;
}

class HelpDocumentsTest : public MainWindowTest,
                          public ::testing::WithParamInterface<HelpDocument> {};

// Through the menu, as the engineer opens them: the program folder of the
// build holds each document, and the desktop is asked to open that file.
TEST_P(HelpDocumentsTest, TheHelpMenuOpensTheBuiltDocument) {
    const HelpDocument& doc = GetParam();
    program = ZUV_PROGRAM_DIR;
    ASSERT_TRUE(start());
    window->menuItem("Help", doc.helpItem)->trigger();
    EXPECT_TRUE(prompt.asked.empty()) << prompt.asked.front().text;
    ASSERT_EQ(desktop.documents.size(), 1u);
    const fs::path opened = desktop.documents[0].toStdString();
    const fs::path built = fs::path(ZUV_PROGRAM_DIR) / doc.pdf;
    ASSERT_TRUE(fs::is_regular_file(built)) << built;
    EXPECT_TRUE(fs::equivalent(opened, built)) << opened;
    std::ifstream in(built, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    // Not older than its source: the build writes it again after every edit.
    EXPECT_GE(fs::last_write_time(built),
              fs::last_write_time(fs::path(ZUV_HELP_DIR) / doc.markdown));
}

// Every heading and paragraph of the Markdown is in the PDF as Japanese text
// (not drawn as shapes a reader cannot search or copy).
TEST_P(HelpDocumentsTest, ThePdfHoldsTheDocumentsText) {
    const HelpDocument& doc = GetParam();
    const QString markdown = readUtf8(fs::path(ZUV_HELP_DIR) / doc.markdown);
    const QString raw = pdfText(fs::path(ZUV_PROGRAM_DIR) / doc.pdf);
    EXPECT_TRUE(radicalsIn(raw).isEmpty()) << radicalsIn(raw).toStdString();
    const QString text = squeezed(asTheDocumentWritesIt(raw, markdown));
    const std::vector<QString> words = wordsOf(markdown);
    ASSERT_GE(words.size(), 10u);
    for (const QString& w : words) EXPECT_TRUE(text.contains(squeezed(w))) << w.toStdString();
}

// The body rows of the tables of `markdown` (not their heading rows), each
// as the texts of its cells, without the marks ("**", "`", "\\*").
std::vector<QStringList> tableRowsOf(const QString& markdown) {
    std::vector<QStringList> rows;
    bool body = false;
    for (const QString& raw : markdown.split(QChar('\n'))) {
        const QString line = raw.trimmed();
        if (!line.startsWith('|')) {
            body = false;
            continue;
        }
        if (line.startsWith(QStringLiteral("|---")) || line.startsWith(QStringLiteral("| ---"))) {
            body = true;
            continue;
        }
        if (!body) continue;
        QStringList cells;
        for (QString cell : line.mid(1, line.size() - 2).split(QStringLiteral(" | "))) {
            cell.remove(QStringLiteral("**")).remove('`').replace(QStringLiteral("\\*"), "*");
            cells << cell.trimmed();
        }
        rows.push_back(cells);
    }
    return rows;
}

// Every row of a table stands on one page with all its cells: where a table
// runs on to the next page, it breaks between rows, and a row that would
// not fit goes onto the next page whole (under the table's heading row
// again). The PDF draws a table cell by cell, each cell's lines one after
// the other: its text in the order drawn (pdftotext -raw) holds the row's
// cells one after the other on the page that holds the row. Before, the row
// 「係数（安全係数、…、εφ、／k1、k2、K2、γcl、引張鋼材の段数）」 of the
// manual's range table broke between pages 5 and 6, its range 「0〜10」 on
// page 5 and page 6 showing the rest of the quantity beside an empty cell.
TEST_P(HelpDocumentsTest, EveryRowOfATableStandsOnOnePage) {
    const HelpDocument& doc = GetParam();
    const QString markdown = readUtf8(fs::path(ZUV_HELP_DIR) / doc.markdown);
    const zuv::test::ProgramRun run =
        zuv::test::runCommand("pdftotext -raw -enc UTF-8 " +
                              zuv::test::quoted(fs::path(ZUV_PROGRAM_DIR) / doc.pdf) + " - 2>&1");
    ASSERT_EQ(run.status, 0) << "pdftotext (poppler-utils): " << run.output;
    std::vector<QString> pages;
    for (const QString& page : QString::fromStdString(run.output).split(QChar('\f')))
        pages.push_back(squeezed(asTheDocumentWritesIt(page, markdown)));
    const std::vector<QStringList> rows = tableRowsOf(markdown);
    ASSERT_GE(rows.size(), 10u);
    for (const QStringList& row : rows) {
        const QString cells = squeezed(row.join(QString()));
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                                [&](const QString& page) { return page.contains(cells); }))
            << doc.markdown << ": " << row.join(QStringLiteral(" | ")).toStdString();
    }
}

// The pages of a PDF as pdftotext lays them out, each as its lines of text:
// no blank line, and not the page number printed at the foot of the page.
std::vector<QStringList> pageLines(const fs::path& pdf) {
    const zuv::test::ProgramRun run =
        zuv::test::runCommand("pdftotext -enc UTF-8 " + zuv::test::quoted(pdf) + " - 2>&1");
    EXPECT_EQ(run.status, 0) << "pdftotext (poppler-utils): " << run.output;
    std::vector<QStringList> pages;
    for (const QString& page : QString::fromStdString(run.output).split(QChar('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QChar('\n')))
            if (!line.trimmed().isEmpty()) lines << line.trimmed();
        bool number = false;
        if (!lines.isEmpty()) lines.last().toInt(&number);
        if (number) lines.removeLast();
        pages.push_back(lines);
    }
    // The text ends with a form feed: nothing follows the last page.
    if (!pages.empty() && pages.back().isEmpty()) pages.pop_back();
    return pages;
}

// The pages (from 1) that show a picture, as pdfimages lists them.
std::set<int> picturePages(const fs::path& pdf) {
    const zuv::test::ProgramRun run =
        zuv::test::runCommand("pdfimages -list " + zuv::test::quoted(pdf) + " 2>&1");
    EXPECT_EQ(run.status, 0) << "pdfimages (poppler-utils): " << run.output;
    std::set<int> pages;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        int page = 0;
        std::string num, type;
        if (fields >> page >> num >> type && type == "image") pages.insert(page);
    }
    return pages;
}

// No page holds one line of text alone: a paragraph that runs over a page
// takes more than its last line onto the next, a heading stands on the page
// of what it heads, and a page of a picture holds its caption beside it.
// Page 16 of the manual held the last line of a paragraph of chapter 4
// alone (「「修正配筋」（または「自動配筋」）で計算すると選べるようになります。」).
TEST_P(HelpDocumentsTest, NoPageHoldsALoneLine) {
    const HelpDocument& doc = GetParam();
    const fs::path pdf = fs::path(ZUV_PROGRAM_DIR) / doc.pdf;
    const std::vector<QStringList> pages = pageLines(pdf);
    const std::set<int> pictures = picturePages(pdf);
    ASSERT_GE(pages.size(), 5u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (pictures.contains(number)) continue;
        EXPECT_GE(pages[i].size(), 2)
            << doc.pdf << " page " << number << ": " << pages[i].join(QChar('\n')).toStdString();
    }
}

// The paragraphs of `markdown` without white space or marks, as a reader
// finds them in the PDF: each paragraph, each item of a list (without its
// number or mark, which the PDF draws apart) and each example whole; not the
// headings, tables and pictures, which are kept on their pages otherwise.
std::vector<QString> paragraphsOf(const QString& markdown) {
    std::vector<QString> paragraphs;
    QString example;
    bool inExample = false;
    for (QString line : markdown.split(QChar('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QStringLiteral("```"))) {
            if (inExample) paragraphs.push_back(squeezed(example));
            example.clear();
            inExample = !inExample;
            continue;
        }
        if (inExample) {
            example += line;
            continue;
        }
        if (line.isEmpty() || line.startsWith('#') || line.startsWith('|') || line.startsWith('!'))
            continue;
        line.remove(QRegularExpression(QStringLiteral("^([0-9]+\\.|[-*])\\s+")));
        line.remove(QStringLiteral("**")).remove('`').replace(QStringLiteral("\\*"), "*");
        paragraphs.push_back(squeezed(line));
    }
    return paragraphs;
}

// A paragraph that runs from the foot of one page onto the top of the next:
// its lines on each page.
struct RunOver {
    int head = 0;  // at the foot of the page before
    int tail = 0;  // at the top of the page after
};

// The paragraph of `paragraphs` that the last line of `before` and the first
// line of `after` (the lines of two pages, without white space) both belong
// to, one continuing the other, with the lines it has on each page; none
// when the page break falls between paragraphs.
std::optional<RunOver> runOver(const QStringList& before, const QStringList& after,
                               const std::vector<QString>& paragraphs) {
    if (before.isEmpty() || after.isEmpty()) return std::nullopt;
    for (const QString& p : paragraphs)
        for (qsizetype at = p.indexOf(after.front(), 1); at > 0;
             at = p.indexOf(after.front(), at + 1)) {
            RunOver r;
            // Up the page before to the paragraph's first line (which may
            // carry the number or mark of a list item) ...
            QString rest = p.left(at);
            for (qsizetype i = before.size() - 1; i >= 0 && !rest.isEmpty(); --i, ++r.head) {
                if (rest.endsWith(before[i]))
                    rest.chop(before[i].size());
                else if (before[i].endsWith(rest))
                    rest.clear();
                else
                    break;
            }
            if (!rest.isEmpty() || r.head == 0) continue;
            // ... and down the page after to its last line, or to the foot of
            // that page.
            rest = p.mid(at);
            bool apart = false;
            for (qsizetype i = 0; i < after.size() && !rest.isEmpty(); ++i, ++r.tail) {
                apart = !rest.startsWith(after[i]);
                if (apart) break;
                rest.remove(0, after[i].size());
            }
            if (!apart) return r;
        }
    return std::nullopt;
}

// The lines of `markdown` without white space or marks, as the PDF prints
// them: each heading, line of a paragraph, item of a list (with its number
// and without), row of a table and each of its cells, and caption of a
// picture (after its 「図」).
std::vector<QString> markdownLines(const QString& markdown) {
    std::vector<QString> lines;
    const auto add = [&lines](QString line) {
        line.remove(QStringLiteral("**")).remove('`');
        line.replace(QStringLiteral("\\*"), QStringLiteral("*"));
        if (QString s = squeezed(line); !s.isEmpty()) lines.push_back(s);
    };
    const QRegularExpression picture(QStringLiteral("^!\\[([^]]*)\\]\\(.*\\)$"));
    for (QString line : markdown.split(QChar('\n'))) {
        line = line.trimmed();
        if (const auto m = picture.match(line); m.hasMatch()) {
            add(QStringLiteral("図") + m.captured(1));
        } else if (line.startsWith('|')) {
            for (const QString& cell : line.split('|')) add(cell);
            add(line.remove('|'));
        } else {
            add(line);
            add(line.remove(QRegularExpression(QStringLiteral("^(#+|[0-9]+\\.|[-*])\\s+"))));
        }
    }
    return lines;
}

// A paragraph run over from one page onto the next leaves three lines or
// more on each: no page begins with the last lines of a paragraph begun on
// the page before, nor ends with the first lines of one it breaks off. The
// pages are read as pdftotext gives their lines, each paragraph found by its
// text in the Markdown. Before, page 17 of the manual held only the last two
// lines of the paragraph that closes chapter 4 (「…は灰色で選べません。」「修正
// 配筋」（または「自動配筋」）で計算すると選べるようになります。」), begun on page 16.
// Every page break is read: where no paragraph runs over it, the page before
// ends where a line of the Markdown ends and the page after begins where
// one begins. A break read neither way fails: a reading of the pages that
// finds no paragraph passed, having checked nothing.
TEST_P(HelpDocumentsTest, AParagraphRunOverAPageKeepsThreeLinesOnEach) {
    constexpr int kLeast = 3;
    const HelpDocument& doc = GetParam();
    const QString markdown = readUtf8(fs::path(ZUV_HELP_DIR) / doc.markdown);
    const std::vector<QString> paragraphs = paragraphsOf(markdown);
    ASSERT_GE(paragraphs.size(), 20u);
    std::vector<QStringList> pages = pageLines(fs::path(ZUV_PROGRAM_DIR) / doc.pdf);
    ASSERT_GE(pages.size(), 5u);
    // Each line without white space, as the document writes its characters.
    QStringList all;
    for (const QStringList& page : pages) all << page.join(QChar('\n'));
    all = asTheDocumentWritesIt(all.join(QChar('\f')), markdown).split(QChar('\f'));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = all[qsizetype(i)].split(QChar('\n'));
        for (QString& line : pages[i]) line = squeezed(line);
    }
    // Whether a line of a page ends (begins) where a line of the Markdown does.
    const std::vector<QString> lines = markdownLines(markdown);
    const auto endsALine = [&lines](const QString& l) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& m) { return m.endsWith(l); });
    };
    const auto beginsALine = [&lines](const QString& l) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& m) { return m.startsWith(l); });
    };
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        const QString last = pages[i].isEmpty() ? QString() : pages[i].back();
        const QString first = pages[i + 1].isEmpty() ? QString() : pages[i + 1].front();
        const std::optional<RunOver> r = runOver(pages[i], pages[i + 1], paragraphs);
        if (!r) {
            // Else the page breaks between two pieces of the document.
            EXPECT_TRUE(!last.isEmpty() && !first.isEmpty() && endsALine(last) &&
                        beginsALine(first))
                << doc.pdf << ": the break after page " << i + 1
                << " is read neither as a paragraph run over it nor as one between two: "
                << last.toStdString() << " / " << first.toStdString();
            continue;
        }
        EXPECT_TRUE(r->head >= kLeast && r->tail >= kLeast)
            << doc.pdf << ": a paragraph runs from page " << i + 1 << " (" << r->head
            << " lines) onto page " << i + 2 << " (" << r->tail
            << " lines): " << pages[i].back().toStdString() << " / "
            << pages[i + 1].front().toStdString();
    }
}

// A menu item's caption as the manual writes it: without its access key,
// "(&N)" or a lone "&".
QString plainCaption(QString text) {
    const qsizetype open = text.indexOf(QStringLiteral("(&"));
    if (open >= 0) text.truncate(open);
    return text.remove(QChar('&')).trimmed();
}

// The operating manual read against the window: it names every item of
// every menu, calls the work folder what the status bar calls it, and quotes
// the first question of 自動配筋.
TEST_F(MainWindowTest, TheOperatingManualNamesWhatTheWindowShows) {
    const QString manual = squeezed(readUtf8(fs::path(ZUV_HELP_DIR) / "operating-manual.md"));
    ASSERT_TRUE(start());
    int items = 0;
    for (QAction* menu : window->menuBar()->actions()) {
        if (!menu->menu()) continue;
        for (QAction* item : menu->menu()->actions()) {
            const QString caption = plainCaption(item->text());
            if (item->isSeparator() || !item->isVisible() || caption.isEmpty()) continue;
            ++items;
            EXPECT_TRUE(manual.contains(squeezed(caption)))
                << plainCaption(menu->text()).toStdString() << " → " << caption.toStdString();
        }
    }
    EXPECT_GE(items, 20);

    const auto* folder = window->findChild<QLabel*>(QStringLiteral("SB1Folder"));
    ASSERT_NE(folder, nullptr);
    const QString word = folder->text().section(QChar(':'), 0, 0);
    EXPECT_EQ(word, QStringLiteral("作業フォルダ"));
    EXPECT_TRUE(manual.contains(word));
    EXPECT_FALSE(manual.contains(word + QStringLiteral("ー")));

    prompt.push(PromptAnswer::No);
    window->menuItem("mnuKeiChou", 1)->trigger();
    ASSERT_FALSE(prompt.asked.empty());
    const QString question = QString::fromStdString(prompt.asked.front().text);
    EXPECT_TRUE(manual.contains(squeezed(question.section(QChar('\r'), 0, 0))))
        << question.toStdString();
}

// The counts the operating manual states are the program's: the tabs of the
// page of the external forces ("外力のページは、…の6つのタブからなります") and
// the recent files the File menu keeps ("最近使ったファイル（4件まで）").
TEST_F(MainWindowTest, TheOperatingManualCountsWhatTheWindowHas) {
    const QString manual = readUtf8(fs::path(ZUV_HELP_DIR) / "operating-manual.md");
    ASSERT_TRUE(start());
    const auto count = [&manual](const char* pattern) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromUtf8(pattern)).match(manual);
        EXPECT_TRUE(m.hasMatch()) << pattern;
        return m.captured(1).toInt();
    };
    EXPECT_EQ(count("外力のページは、[^。]*の(\\d+)つのタブからなります"),
              window->pageSet("ST3")->count());
    EXPECT_EQ(count("最近使ったファイル（(\\d+)件まで）"), kRecentMax);
}

// What chapter 4 says data saved with results open with is what the window
// offers: each result command enabled after the open is said to be usable
// (使え) in a sentence about opening (開), each disabled one grey (灰色) and
// never usable. It said that both 修正配筋 and 配筋編集 could be used, while
// 配筋編集 stays grey until a calculation of this run.
TEST_F(MainWindowTest, TheOperatingManualSaysWhatDataSavedWithResultsOpenWith) {
    const QString manual = readUtf8(fs::path(ZUV_HELP_DIR) / "operating-manual.md");
    const qsizetype from = manual.indexOf(QStringLiteral("\n## 4. "));
    const qsizetype to = manual.indexOf(QStringLiteral("\n## 5. "), from);
    ASSERT_TRUE(from >= 0 && to > from);
    QStringList opening;
    for (const QString& sentence : squeezed(manual.mid(from, to - from)).split(QChar(u'。')))
        if (sentence.contains(QChar(u'開'))) opening << sentence;

    ASSERT_NO_FATAL_FAILURE(openSavedWithResults(sample("quay_wall")));
    for (QAction* item : {window->menuItem("mnuKeiChou", 2), window->menuItem("mnuHEdit")}) {
        const QString named =
            QStringLiteral("「") + plainCaption(item->text()) + QStringLiteral("」");
        SCOPED_TRACE(named.toStdString());
        bool usable = false, grey = false;
        for (const QString& sentence : opening) {
            if (!sentence.contains(named)) continue;
            grey = grey || sentence.contains(QStringLiteral("灰色"));
            usable = usable || (sentence.contains(QStringLiteral("使え")) &&
                                !sentence.contains(QStringLiteral("灰色")));
        }
        EXPECT_EQ(usable, item->isEnabled());
        EXPECT_EQ(grey, !item->isEnabled());
    }
}

// The manual tells what a shipped sample opens as and why it is not saved in
// its folder: it quotes the title bar of a sample opened from the program
// folder and the box that refuses a save there (the folder as "（フォルダ）").
TEST_F(MainWindowTest, TheOperatingManualNamesWhatASampleOpensAs) {
    const QString manual = squeezed(readUtf8(fs::path(ZUV_HELP_DIR) / "operating-manual.md"));
    const fs::path samples = program / "samples";
    fs::create_directories(samples);
    for (const char* ext : {".zuv", ".zud"})
        fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / (std::string("quay_wall") + ext),
                      samples / (std::string("quay_wall") + ext));
    ASSERT_TRUE(start());
    openByMenu(samples / "quay_wall.zuv");
    EXPECT_TRUE(manual.contains(squeezed(caption()))) << caption().toStdString();
    binding->shown = "別の岸壁";
    desktop.saveAnswers.push_back(QString::fromStdString((samples / "別の岸壁").string()));
    const std::size_t asked = prompt.asked.size();
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    QString box = QString::fromStdString(prompt.asked.back().text).section(QChar(u'\r'), 0, 0);
    box.replace(QString::fromStdString(samples.string()), QStringLiteral("（フォルダ）"));
    EXPECT_TRUE(manual.contains(squeezed(box))) << box.toStdString();
}

// Every choice of the input pages changes a result or the reports: the
// operating manual names every frame of option buttons by its caption.
TEST_F(MainWindowTest, TheOperatingManualNamesEveryOptionOfTheInputPages) {
    makePages = [] { return input_pages::makeInputPages(); };
    const QString manual = squeezed(readUtf8(fs::path(ZUV_HELP_DIR) / "operating-manual.md"));
    ASSERT_TRUE(start());
    int frames = 0;
    QStringList missing;
    for (const char* set : {"ST1", "ST2", "ST3", "ST4", "ST6"})
        for (const QGroupBox* frame : window->pageSet(set)->findChildren<QGroupBox*>()) {
            if (frame->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty()) continue;
            ++frames;
            const QString title = frame->title().trimmed();
            if (!manual.contains(squeezed(title))) missing << title;
        }
    EXPECT_GE(frames, 40);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Documents, HelpDocumentsTest, ::testing::ValuesIn(kDocuments),
                         [](const ::testing::TestParamInfo<HelpDocument>& info) {
                             return info.param.helpItem == 0 ? std::string("OperatingManual")
                                                             : std::string("ProductOverview");
                         });

}  // namespace
}  // namespace zuv::ui::main::test
