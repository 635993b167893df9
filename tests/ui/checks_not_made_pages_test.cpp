// Checks that could not be made, as the engineer reads them. A sample is
// calculated by the automatic arrangement and saved by the data-file writer
// with a bar of 7 mm (a size no bar table lists) at four cells: the lower
// face of the seaward footing, point 1 of line Ⅱ of the front wall's
// vertical inner bars, point 3 of line Ⅰ of room A's upper slab bars across
// the face line and point 1 of line Ⅰ of the horizontal bars of the
// partition walls normal to the face line, where their pull-out acts. zuv-calc --corrected keeps
// those bars: they have no area, and every value that takes it (As, Mud and its ratio, σse, W, the
// chloride ions, j, σ'c, the allowable stresses, the footing shear, the
// fatigue stresses and lives) prints "---", never an area left from the
// bars the cell held before (19.86 cm2 of D16 at 10 cm beside D7) nor a
// zero that reads as a pass ("0.000 0.00 0.00 ≦ 12.00"); a sentence after
// each table names the place and why; the check files hold "---" in the
// value's width; zuv-calc names the places once, says what to do and ends
// with status 6.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../design/calculated_sample.h"
#include "data/codes.h"
#include "data/data_file.h"
#include "data/rebar_names.h"
#include "platform/cp932.h"
#include "platform/prompt.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {
namespace checks_not_made_pages {

namespace fs = std::filesystem;
using namespace data::codes;

// The four cells given D7: (point, line, location).
struct Seven {
    int p, l, loc;
};
constexpr Seven kSevens[] = {{2, 1, HaikinIchi::Footing}, {1, 2, 11}, {3, 1, 51}, {1, 1, 43}};

// Each line of each page of a PDF as pdftotext -layout sets it, split at its
// blanks into the texts that stand in its columns.
std::vector<QStringList> tokenLines(const fs::path& pdf) {
    const std::string out = zuv::test::runCommand("pdftotext -layout -enc UTF-8 " +
                                                  zuv::test::quoted(pdf) + " - 2>/dev/null")
                                .output;
    std::vector<QStringList> lines;
    for (const QString& line : QString::fromStdString(out).split(QChar('\n'))) {
        const QStringList t = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (!t.isEmpty()) lines.push_back(t);
    }
    return lines;
}

// The token lines of report `name` (K4, K5) of the work folder `out`,
// exported with the shipped page templates to a PDF in `dir`.
std::vector<QStringList> reportLines(const fs::path& out, const std::string& name,
                                     const fs::path& dir) {
    const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    const fs::path pdf = dir / (name + ".pdf");
    exportPdf({out / (name + ".pdt")}, out, pdf, &templates);
    return tokenLines(pdf);
}

// How many lines end with `text` (the blanks pdftotext sets left out).
int linesEndingWith(const std::vector<QStringList>& lines, const QString& text) {
    int n = 0;
    for (const QStringList& l : lines)
        if (l.join("").endsWith(text)) ++n;
    return n;
}

bool isNumber(const QString& t) {
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

std::string fixed(double v, int decimals) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// The sample with D7 saved at the three cells, calculated by zuv-calc
// --corrected into `out`; the model as the writer saved it.
struct CorrectedRun {
    std::unique_ptr<data::DesignData> d;
    zuv::test::ProgramRun calc;
};
CorrectedRun runCorrected(const std::string& sample, const fs::path& dir, const fs::path& out) {
    const fs::path saved =
        zuv::test::savedWithUntabulatedBars(sample, dir, "d7.zuv", [](data::DesignData& d) {
            for (const Seven& s : kSevens) {
                d.HaikinKei(s.p, s.l, s.loc, 0) = 7;
                d.HaikinKei2(s.p, s.l, s.loc, 0) = 0;
            }
        });
    CorrectedRun r;
    // The pair as saved: its cells of D7 still hold the areas of the bars
    // the automatic arrangement chose.
    r.d = data::makeDesignData();
    ScriptedPrompt prompt;
    EXPECT_TRUE(data::Open_DataFile(*r.d, saved, prompt));
    // The location names the run gives its reports.
    data::Set_HaikinName(*r.d);
    r.calc = zuv::test::zuvCalc("--corrected --out " + zuv::test::quoted(out) + " " +
                                zuv::test::quoted(saved));
    return r;
}

// The rows of `lines` that hold the bars D7 and a value after their
// spacing: the check-table rows of the cells (the rebar results list the
// bars and the spacing only, the slab's summary plans the bars "@" the
// spacing, the pull-out of an allowable-stress partition its own lines). After the spacing, the
// standard pitch of the table, every value is "---" but a limit that takes no area at the row's end
// (Wlim = k × c, 0.4・f'ck).
int expectNothingAfterTheBars(const std::vector<QStringList>& lines, const data::DesignData& d) {
    const QString pitch = QString::fromStdString(fixed(d.TekkinPitch, 1));
    const QString compressionLimit = QString::fromStdString(fixed(0.4 * d.Fck, 2));
    int rows = 0;
    for (const QStringList& l : lines) {
        const auto bars = l.indexOf(QStringLiteral("D7"));
        if (bars < 0 || bars + 2 >= l.size() || l[bars + 1].startsWith('@') ||
            l[bars + 1] == QStringLiteral("ピッチ"))
            continue;
        ++rows;
        EXPECT_EQ(l[bars + 1], pitch) << l.join(' ').toStdString();
        for (auto i = bars + 2; i < l.size(); ++i) {
            const bool limit =
                i == l.size() - 1 && (l[i].contains('=') || l[i] == compressionLimit);
            EXPECT_TRUE(l[i] == QStringLiteral("---") || limit)
                << "a value of bars without area: " << l.join(' ').toStdString();
        }
    }
    return rows;
}

// The lines of a CSV file, in UTF-8, without their line ends.
std::vector<std::string> csvLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : fromCp932(zuv::test::fileBytes(file))) {
        if (c == '\r') continue;
        if (c != '\n') {
            line += c;
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    return lines;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The line after the line `after` that starts with `start`.
std::string lineAfter(const std::vector<std::string>& lines, const std::string& after,
                      const std::string& start) {
    bool in = false;
    for (const std::string& l : lines) {
        if (l == after || l.rfind(after + ",", 0) == 0) in = true;
        if (in && l.rfind(start, 0) == 0) return l;
    }
    return "";
}

TEST(ChecksNotMadePages, LimitStateRowsOfBarsWithoutAreaPrintNoValueThatTakesTheArea) {
    zuv::test::TempDir dir;
    const fs::path out = dir / "out";
    const CorrectedRun run = runCorrected("breakwater.zuv", dir.path(), out);
    const data::DesignData& d = *run.d;
    const std::string& said = run.calc.output;
    EXPECT_EQ(run.calc.status, 6) << said.substr(0, 3000);

    // zuv-calc: the places once, no box per routine, what to do.
    EXPECT_EQ(said.find("the bars of every location are chosen"), std::string::npos) << said;
    EXPECT_EQ(said.find("鉄筋量を求められませんでした"), std::string::npos) << said;
    std::size_t notices = 0;
    for (std::size_t at = said.find("配筋テーブルにない組合せ"); at != std::string::npos;
         at = said.find("配筋テーブルにない組合せ", at + 1))
        ++notices;
    EXPECT_EQ(notices, 1u) << said;
    for (const std::string& place :
         {std::string("フーチング上下鉄筋 港外側 下面"), d.HaikinName(11) + " (1 cell)",
          d.HaikinName(51) + " (1 cell)"})
        EXPECT_NE(said.find("\n  " + place + "\n"), std::string::npos) << place << "\n" << said;
    EXPECT_NE(said.find("choose bars the bar table holds on the rebar-edit page 配筋編集"),
              std::string::npos)
        << said;

    const std::vector<QStringList> k4 = reportLines(out, "K4", dir.path());
    ASSERT_FALSE(k4.empty()) << "pdftotext (poppler-utils) is needed";

    // Bending, crack width and compression stress of the footing face, the
    // wall and the slab cell (a breakwater has no earthquake table), the
    // bending and crack width of the partition cell (a partition has no
    // compression table) and the row of its pull-out: twelve rows.
    EXPECT_EQ(expectNothingAfterTheBars(k4, d), 12);

    // The sentences: the footing face in each of its five checks, the wall
    // and the slab locations in each of their four tables.
    for (const char* check : {"曲げ", "ひび割れ", "塩化物イオン", "圧縮応力度", "せん断"})
        EXPECT_EQ(linesEndingWith(k4, QString("港外側下側：鉄筋量を求められないため、") + check +
                                          "に対する照査を行えない"),
                  1)
            << check;
    for (int loc : {11, 51})
        for (const char* check : {"曲げ", "ひび割れ", "塩化物イオン", "圧縮応力度"})
            EXPECT_EQ(linesEndingWith(k4, QString::fromStdString(d.HaikinName(loc)) +
                                              "：---の点は鉄筋量を求められないため、" + check +
                                              "に対する照査を行えない"),
                      1)
                << loc << " " << check;
    for (const char* check : {"曲げ", "ひび割れ"})
        EXPECT_EQ(linesEndingWith(k4, QString::fromStdString(d.HaikinName(43)) +
                                          "：---の点は鉄筋量を求められないため、" + check +
                                          "に対する照査を行えない"),
                  1)
            << check;
    EXPECT_EQ(linesEndingWith(k4, QString::fromStdString(d.HaikinName(43)) +
                                      "：鉄筋量を求められないため、抜け出しに対する照査を行えない"),
              1);

    // The footing's chloride row of the lower seaward face: w/l, Dd, c, Cd and
    // γi・Cd/Clim "---"; t, C0 and Clim, which take no area, as entered.
    bool footing = false;
    int chlorideRows = 0;
    for (const QStringList& l : k4) {
        const QString line = l.join("");
        if (line.contains(QStringLiteral("使用時―鋼材位置における塩化物イオン濃度の検討")))
            footing = true;
        if (!footing || l.front() != QStringLiteral("下") || !l.contains("---")) continue;
        ++chlorideRows;
        EXPECT_EQ(l, QStringList({"下", "---", "---", "---",
                                  QString::number(static_cast<int>(d.Enka.Nensuu)),
                                  QString::fromStdString(fixed(d.Enka.C0(4), 2)), "---",
                                  QString::fromStdString(fixed(d.Enka.Clim, 2)), "---"}));
        break;
    }
    EXPECT_EQ(chlorideRows, 1);

    // The crack-width table of the footing states n = Es/Ec, as the walls'
    // do: the entered Young's moduli, their ratio rounded to 0.1.
    bool crack = false;
    QString n;
    for (const QStringList& l : k4) {
        const QString line = l.join("");
        if (line.contains(QStringLiteral("使用時―ひび割れに対する検討"))) crack = true;
        if (crack && line.contains(QStringLiteral("ヤング係数比n="))) {
            n = line.mid(line.indexOf(QStringLiteral("n=")) + 2);
            break;
        }
    }
    EXPECT_EQ(n.toStdString(), fixed(std::round(d.Es / d.Ec * 10.0) / 10.0, 1))
        << "Es " << d.Es << ", Ec " << d.Ec;

    // ChkG4.csv: Mud, γi･Md/Mud, W and γi･γc of the slab cell "---" in the
    // value's width.
    const std::vector<std::string> g4 = csvLines(out / "ChkG4.csv");
    const std::string ultimate = lineAfter(g4, "底版A法直上側", "\"Ⅰ-3\"");
    EXPECT_TRUE(endsWith(ultimate, "\",\"     ---\",\" ---\"")) << ultimate;
    const std::string service = lineAfter(g4, "底版A室法直上側", "\"Ⅰ-3\"");
    EXPECT_NE(service.find("\",\"   ---\",\""), std::string::npos) << service;
    EXPECT_TRUE(endsWith(service, "\",\"   ---\"")) << service;

    // The slab's summary plans draw the bars of the slab cell with no area
    // beside them: "---" where the check plans print As.
    int plansWithoutArea = 0;
    for (const auto& f : fs::directory_iterator(out)) {
        if (f.path().filename().string().rfind("K底All", 0) != 0) continue;
        const std::string figure = fromCp932(zuv::test::fileBytes(f.path()));
        if (figure.find("\r\n--- \r\n") != std::string::npos) ++plansWithoutArea;
    }
    EXPECT_GE(plansWithoutArea, 1);

    // K5: the slab room's check point and the footing have no bending life,
    // the footing face no shear life; the footing's section prints no area.
    const std::vector<QStringList> k5 = reportLines(out, "K5", dir.path());
    EXPECT_GE(linesEndingWith(
                  k5, QStringLiteral("港外側フーチング：鉄筋量を求められないため、曲げに対する"
                                     "疲労寿命を算定できない")),
              1);
    EXPECT_GE(linesEndingWith(k5, QStringLiteral("鉄筋量を求められないため、せん断に対する疲労寿"
                                                 "命を算定できない")),
              1);
    // The footing's two sections (the lower face in tension, then in
    // compression) print the upper face's area beside "---": no section
    // hides both areas where only one face's bars lack one.
    int noArea = 0, oneArea = 0;
    for (const QStringList& l : k5) {
        const QString joined = l.join("");
        if (joined.contains(QStringLiteral("As=---cmAs'=---cm"))) ++noArea;
        if (joined.contains(
                QRegularExpression(QStringLiteral("As=---cmAs'=\\d|As=[\\d.]+cmAs'=---"))))
            ++oneArea;
    }
    EXPECT_EQ(noArea, 0);
    EXPECT_GE(oneArea, 2);
}

// ---------------------------------------------------------------------------
// The fatigue check of places whose bars have no area

// A place of the fatigue check given D7, the face beside it given bars of
// one size the bar table holds, and what K5 and zuv-calc must print there.
struct FatiguePlace {
    const char* what;
    data::RebarCell d7;     // the bars without area
    data::RebarCell other;  // the other face of the section, `size` alone
    int size;
    const char* after;         // the K5 line the place's sections follow
    const char* d7Tension;     // the section with the D7 bars in tension
    const char* otherTension;  // the section with the other face in tension
    const char* member;        // the member line as zuv-calc names it
    const char* barTable;      // the footing's bar-fatigue table ("" for a slab room)
    const char* shearFace;     // the footing face not checked in shear ("" for a slab room)
};

// The nominal area (mm2) and diameter (mm) of a JIS deformed bar.
struct JisBar {
    double area, diameter;
};
JisBar jisBar(int size) {
    switch (size) {
        case 13: return {126.7, 12.7};
        case 16: return {198.6, 15.9};
        case 19: return {286.5, 19.1};
    }
    ADD_FAILURE() << "no nominal values of D" << size;
    return {0.0, 0.0};
}

// The tokens of the line after `from` whose texts joined begin with `start`.
const QStringList* lineFrom(const std::vector<QStringList>& lines, std::size_t& from,
                            const QString& start) {
    for (; from < lines.size(); ++from)
        if (lines[from].join("").startsWith(start)) return &lines[from];
    return nullptr;
}

// The number after "name =" in a line of tokens, as printed ("" when absent).
QString valueAfter(const QStringList& l, const QString& name) {
    for (qsizetype i = 0; i + 2 < l.size(); ++i)
        if (l[i] == name && l[i + 1] == QStringLiteral("=")) return l[i + 2];
    return {};
}

// The breakwater with D7 at three places, each beside a face whose bars the
// table holds: the lower face of the seaward footing (its upper face D16),
// room A's upper slab bars across the face line at the check point of the
// span (the lower bars there D13), and the upper face of the landward
// footing (its lower face D19). The fatigue of each member line could not be
// checked there: K5 prints "---" and says why, zuv-calc names the member
// line as not judged, never under "Fatigue judged OUT", and ends with status
// 6. Each section of a place prints the area of the face whose bars have one
// (nominal area × 100 / spacing in cm, in cm2 per metre), its bar ratio
// p = As/bd (b = 100 cm) and, in the footings' bar-fatigue tables, its φ and
// α = 0.81 − 0.003φ: what takes no missing area. A footing face not checked
// in shear is named.
TEST(ChecksNotMadePages, AFatigueCheckNotMadeIsNotJudgedAndPrintsWhatTakesNoMissingArea) {
    zuv::test::TempDir dir;
    const fs::path out = dir / "out";
    std::vector<FatiguePlace> places;
    double spacing = 0.0;  // of one size, the standard pitch (cm)
    const fs::path saved = zuv::test::savedWithUntabulatedBars(
        "breakwater.zuv", dir.path(), "fatigue.zuv", [&places, &spacing](data::DesignData& d) {
            constexpr int kSlab = 2;  // the member of the check-point tables
            const int p = d.KentouTenJ(1, 1, kSlab), l = d.KentouTenK(1, 1, kSlab);
            places = {
                {"the seaward footing's lower face",
                 {2, 1, 0, 0},
                 {1, 1, 0, 0},
                 16,
                 "",
                 "港外側フーチング(下側)",
                 "港外側フーチング(上側)",
                 "フーチング 港外側 (最大波)",
                 "港外側フーチング",
                 "港外側フーチング下側"},
                {"room A's upper slab bars",
                 {p, l, 51, 0},
                 {p, l, 52, 0},
                 13,
                 "底版Ａ室",
                 "法線直角方向－スパン部(上側)",
                 "法線直角方向－スパン部(下側)",
                 "底版 A (最大波)",
                 "",
                 ""},
                {"the landward footing's upper face",
                 {1, 2, 0, 0},
                 {2, 2, 0, 0},
                 19,
                 "",
                 "港内側フーチング(上側)",
                 "港内側フーチング(下側)",
                 "フーチング 港内側 (最大波)",
                 "港内側フーチング",
                 "港内側フーチング上側"},
            };
            for (const FatiguePlace& f : places) {
                data::cellOf(d.HaikinKei, f.d7) = 7;
                data::cellOf(d.HaikinKei2, f.d7) = 0;
                data::cellOf(d.HaikinKei, f.other) = static_cast<int16_t>(f.size);
                data::cellOf(d.HaikinKei2, f.other) = 0;
                data::cellOf(d.HaikinFlag, f.other) &= static_cast<int16_t>(~data::kBaiPitchBit);
            }
            spacing = d.TekkinPitch;
        });
    ASSERT_EQ(places.size(), 3u);
    ASSERT_GT(spacing, 0.0);
    auto d = data::makeDesignData();
    ScriptedPrompt prompt;
    ASSERT_TRUE(data::Open_DataFile(*d, saved, prompt));
    const zuv::test::ProgramRun calc = zuv::test::zuvCalc(
        "--corrected --out " + zuv::test::quoted(out) + " " + zuv::test::quoted(saved));
    const std::string& said = calc.output;
    EXPECT_EQ(calc.status, 6) << said.substr(0, 3000);

    // zuv-calc: a block of the member lines not judged; none of them OUT.
    const std::string notJudged =
        "\nFatigue not judged, its checks not made (疲労強度の照査 \"---\"):\n";
    const std::size_t block = said.find(notJudged);
    EXPECT_NE(block, std::string::npos) << said;
    const std::size_t out0 = said.find("Fatigue judged OUT");
    const std::string outBlock =
        out0 == std::string::npos ? std::string() : said.substr(out0, block - out0);

    const std::vector<QStringList> k5 = reportLines(out, "K5", dir.path());
    ASSERT_FALSE(k5.empty()) << "pdftotext (poppler-utils) is needed";
    for (const FatiguePlace& f : places) {
        SCOPED_TRACE(f.what);
        EXPECT_NE(said.find("\n  " + std::string(f.member) +
                                ": bars without area (a pair of sizes the bar table lacks)",
                            block),
                  std::string::npos)
            << said;
        EXPECT_EQ(outBlock.find(f.member), std::string::npos) << outBlock;

        // The area of the other face worked out by hand: the nominal area
        // (mm2) of one bar times 100 / spacing (cm) bars a metre is mm2 per
        // metre, divided by 100 cm2 per metre; printed to 0.01 cm2, a half up
        // (126.7 / 20 = 6.335 prints 6.34).
        const JisBar bar = jisBar(f.size);
        const double area = bar.area / spacing;
        const QString areaText =
            QString::fromStdString(fixed(std::floor(area * 100.0 + 0.5 + 1e-9) / 100.0, 2));
        std::size_t at = 0;
        if (*f.after) { ASSERT_TRUE(lineFrom(k5, at, QString::fromUtf8(f.after))); }
        // Each section: its caption, the line of n, As, As', d and d', then
        // the stress table with the rows of p and p'. The face of bars without
        // area has "---" for its area and ratio; the other face its area and
        // p = As/(b·d) to 1e-6 with the d printed.
        for (const bool d7InTension : {true, false}) {
            SCOPED_TRACE(d7InTension ? "D7 in tension" : "D7 in compression");
            std::size_t from = at;
            ASSERT_TRUE(
                lineFrom(k5, from, QString::fromUtf8(d7InTension ? f.d7Tension : f.otherTension)));
            const QStringList* bars = lineFrom(k5, from, QStringLiteral("n="));
            ASSERT_TRUE(bars);
            const QString as = valueAfter(*bars, "As"), as2 = valueAfter(*bars, "As'");
            EXPECT_EQ((d7InTension ? as2 : as).toStdString(), areaText.toStdString())
                << bars->join(' ').toStdString();
            EXPECT_EQ((d7InTension ? as : as2).toStdString(), "---")
                << bars->join(' ').toStdString();
            const double depth = valueAfter(*bars, "d").toDouble();
            ASSERT_GT(depth, 0.0) << bars->join(' ').toStdString();
            const QStringList* p = lineFrom(k5, from, QStringLiteral("p=As/bd"));
            const QStringList* p2 = lineFrom(k5, from, QStringLiteral("p'=As'/bd"));
            ASSERT_TRUE(p && p2);
            const QStringList& known = d7InTension ? *p2 : *p;
            const QStringList& missing = d7InTension ? *p : *p2;
            ASSERT_EQ(known.size(), 6) << known.join(' ').toStdString();
            // p = As/(b·d) of the area and the depth printed, to 1e-6.
            for (qsizetype i = 3; i < 6; ++i) {
                EXPECT_NEAR(known[i].toDouble(), areaText.toDouble() / (100.0 * depth),
                            0.5e-6 + 1e-12)
                    << known.join(' ').toStdString();
                EXPECT_EQ(missing[i].toStdString(), "---") << missing.join(' ').toStdString();
            }
        }
        if (!*f.barTable) continue;
        // The footing's bar-fatigue table: the row of the face of bars
        // without area all "---"; that of the other face "---" for what
        // takes the section's areas, its φ and α as worked out.
        std::size_t from = at;
        ASSERT_TRUE(lineFrom(k5, from, QStringLiteral("鉄筋の疲労強度") + f.barTable));
        const bool upperMissing = f.d7.p == 1;
        const QStringList* upper = lineFrom(k5, from, QStringLiteral("上側"));
        const QStringList* lower = lineFrom(k5, from, QStringLiteral("下側"));
        ASSERT_TRUE(upper && lower);
        const QStringList& knownRow = upperMissing ? *lower : *upper;
        const QStringList& missingRow = upperMissing ? *upper : *lower;
        const double phi = d->TekkinKeiSaiyou == 1 ? bar.diameter : f.size;
        const std::string alpha = fixed(std::round((0.81 - 0.003 * phi) * 1000.0) / 1000.0, 3);
        EXPECT_EQ(knownRow.mid(1).join(' ').toStdString(),
                  "--- --- " + fixed(phi, 1) + " " + alpha + " --- ---");
        EXPECT_EQ(missingRow.mid(1).join(' ').toStdString(), "--- --- --- --- --- ---");
        // The face not checked in shear, named as the member of bending is.
        EXPECT_EQ(linesEndingWith(k5, QString::fromUtf8(f.shearFace) +
                                          QStringLiteral("：鉄筋量を求められないため、せん断に対す"
                                                         "る疲労寿命を算定できない")),
                  1);
    }
}

TEST(ChecksNotMadePages, AllowableStressRowsOfBarsWithoutAreaPrintNoStress) {
    zuv::test::TempDir dir;
    const fs::path out = dir / "out";
    const CorrectedRun run = runCorrected("breakwater_h11.zuv", dir.path(), out);
    const data::DesignData& d = *run.d;
    EXPECT_EQ(run.calc.status, 6) << run.calc.output.substr(0, 3000);
    EXPECT_EQ(run.calc.output.find("the bars of every location are chosen"), std::string::npos);

    const std::vector<QStringList> k4 = reportLines(out, "K4", dir.path());
    ASSERT_FALSE(k4.empty()) << "pdftotext (poppler-utils) is needed";
    // As, j, σs and σc of the wall, the slab, the partition and the footing
    // cell.
    EXPECT_EQ(expectNothingAfterTheBars(k4, d), 4);
    // The partition's pull-out: the cell of bars without area, no area and
    // no σst under T.
    const QString pitch = QString::fromStdString(fixed(d.TekkinPitch, 1));
    int pullOutLines = 0, noStress = 0;
    for (const QStringList& l : k4) {
        if (l == QStringList({"鉄筋", "D7", "ピッチ", pitch, "cm", "As", "=", "---", "cm", "/m"}))
            ++pullOutLines;
        if (l.join("") == QStringLiteral("σst=T/As=---N/mm")) ++noStress;
    }
    EXPECT_EQ(pullOutLines, 1);
    EXPECT_EQ(noStress, 1);
    for (int loc : {11, 51, 43})
        EXPECT_EQ(linesEndingWith(k4, QString::fromStdString(d.HaikinName(loc)) +
                                          "：---の点は鉄筋量を求められないため、応力度に対する照"
                                          "査を行えない"),
                  1)
            << loc;
    EXPECT_EQ(linesEndingWith(k4, QString::fromStdString(d.HaikinName(43)) +
                                      "：鉄筋量を求められないため、抜け出しに対する照査を行えない"),
              1);
    for (const char* check : {"曲げ", "せん断"})
        EXPECT_EQ(linesEndingWith(k4, QString("港外側下側：鉄筋量を求められないため、") + check +
                                          "に対する照査を行えない"),
                  1)
            << check;
    // The shear row of the face: d and Vd, then j and τ "---".
    int shearRows = 0;
    for (const QStringList& l : k4)
        if (l.size() == 5 && l[0] == QStringLiteral("下側") && l[3] == QStringLiteral("---")) {
            ++shearRows;
            EXPECT_TRUE(isNumber(l[1]) && isNumber(l[2])) << l.join(' ').toStdString();
            EXPECT_EQ(l[4], QStringLiteral("---"));
        }
    EXPECT_EQ(shearRows, 1);

    // ChkK4.csv: σs and σc of the wall cell "---".
    const std::vector<std::string> k4csv = csvLines(out / "ChkK4.csv");
    bool found = false;
    for (const std::string& l : k4csv)
        if (l.rfind("\"前壁鉛直内側\",\"Ⅱ-1\",", 0) == 0) {
            found = true;
            EXPECT_TRUE(endsWith(l, "\",\"     ---\",\" ---\"")) << l;
        }
    EXPECT_TRUE(found);
}

// Whether a line (its texts joined) heads the rows of a state: the
// members' "終局時(地震時)" and "▶ …－地震時", the footing's " 地震時" and
// " 終局時 地震時", and the headings of the other states and checks, which
// end the earthquake's rows.
bool headsAState(const QString& joined) {
    return joined.startsWith(QStringLiteral("▶")) || joined.contains(QStringLiteral("地震時")) ||
           joined.contains(QStringLiteral("永続状態")) ||
           joined.startsWith(QStringLiteral("使用時")) ||
           joined.contains(QRegularExpression(QStringLiteral("^i+v?\\)")));
}

// The limit-state quay wall, designed for its earthquake (L1) as well: the
// earthquake tables of the D7 cells, the ultimate bending of the wall and of
// the slab (終局時(地震時)), that of the footing face (地震時) and the
// earthquake shear of the face, print "---" for what takes the area, as the
// rows of the permanent state do; so do the earthquake blocks of ChkG4.csv.
TEST(ChecksNotMadePages, TheQuayWallsEarthquakeRowsOfBarsWithoutAreaPrintNoValue) {
    zuv::test::TempDir dir;
    const fs::path out = dir / "out";
    const CorrectedRun run = runCorrected("quay_wall.zuv", dir.path(), out);
    const data::DesignData& d = *run.d;
    EXPECT_EQ(run.calc.status, 6) << run.calc.output.substr(0, 3000);

    const std::vector<QStringList> k4 = reportLines(out, "K4", dir.path());
    ASSERT_FALSE(k4.empty()) << "pdftotext (poppler-utils) is needed";
    // The twelve rows of the breakwater's tables and the earthquake's
    // bending of the wall, the slab cell and the footing face.
    EXPECT_EQ(expectNothingAfterTheBars(k4, d), 15);

    // The rows under an earthquake heading: those of the D7 cells (the
    // values after the bars and the pitch), and the footing's earthquake
    // shear row of the lower face (position, then γi, γb, Vd, d and the
    // rest: γi and γb of the capacity "---", Vd and d as computed, every
    // value after them "---").
    bool quake = false;
    std::vector<std::string> quakeRows;
    int quakeShearRows = 0;
    for (const QStringList& l : k4) {
        const QString joined = l.join("");
        if (headsAState(joined)) {
            quake = joined.contains(QStringLiteral("地震時"));
            continue;
        }
        if (!quake) continue;
        const auto bars = l.indexOf(QStringLiteral("D7"));
        if (bars >= 0 && bars + 2 < l.size()) {
            quakeRows.push_back(l.join(' ').toStdString());
            for (auto i = bars + 2; i < l.size(); ++i)
                EXPECT_EQ(l[i], QStringLiteral("---")) << l.join(' ').toStdString();
        }
        if (l.size() == 11 && l[0] == QStringLiteral("下") && l[1] == QStringLiteral("---")) {
            ++quakeShearRows;
            EXPECT_TRUE(isNumber(l[3]) && isNumber(l[4])) << l.join(' ').toStdString();
            for (int i : {1, 2, 5, 6, 7, 8, 9, 10})
                EXPECT_EQ(l[i], QStringLiteral("---")) << l.join(' ').toStdString();
        }
    }
    EXPECT_EQ(quakeRows.size(), 3u) << ::testing::PrintToString(quakeRows);
    EXPECT_EQ(quakeShearRows, 1);

    // ChkG4.csv: the earthquake blocks of the wall cell (its dynamic water
    // pressure) and of the slab cell, Mud and γi･Md/Mud "---".
    const std::vector<std::string> g4 = csvLines(out / "ChkG4.csv");
    for (const auto& [block, cell] :
         {std::pair<std::string, std::string>{"動水圧－前壁鉛直内側", "\"Ⅱ-1\""},
          {"地震時－底版A法直上側", "\"Ⅰ-3\""}}) {
        const std::string row = lineAfter(g4, block, cell);
        EXPECT_TRUE(endsWith(row, "\",\"     ---\",\" ---\"")) << block << ": " << row;
    }
}

}  // namespace checks_not_made_pages
}  // namespace zuv::ui::viewer
