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
    int noArea = 0;
    for (const QStringList& l : k5)
        if (l.join("").contains(QStringLiteral("As=---cmAs'=---cm"))) ++noArea;
    // The footing's two sections (the lower face in tension, then in
    // compression).
    EXPECT_GE(noArea, 2);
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
