// Every input of the settlement window typed as the engineer types it, each
// with a value of its own: the value reaches its own item of the check and of
// the report, 戻る saves it and the next start shows it again, and the
// reopened file, calculated at once, gives the same report and figure as the
// window did, in the window and without it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "platform/cp932.h"
#include "platform/vb_number.h"
#include "settlement/settlement_fixture.h"
#include "settlement_window.h"
#include "support/temp_dir.h"
#include "ui/settlement/settlement_form.h"

namespace zuv::ui::settlement {
namespace {

namespace fs = std::filesystem;
using D = zuv::settlement::SettlementData;

using Started = test::StartedSettlementWindow;

std::string bytesOf(const fs::path& p) {
    return fs::exists(p) ? zuv::test::fileBytes(p) : std::string("(no file)");
}

std::vector<std::string> linesOf(const fs::path& file) {
    const std::string text = fromCp932(bytesOf(file));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(text.substr(start, p - start));
    return lines;
}

// The text of field `field` in the `occurrence`-th block of a template (the
// first when 0), blanks around it removed; "(none)" when not written.
std::string reportField(const std::vector<std::string>& lines, const std::string& block,
                        int occurrence, const std::string& field) {
    int seen = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.size() < 4 || l[0] != '$' || l.substr(4) != block || ++seen != occurrence) continue;
        for (std::size_t j = i + 1; j < lines.size() && lines[j][0] != '$'; ++j)
            if (lines[j].compare(0, 4, field + "  ") == 0) {
                std::string t = lines[j].substr(4);
                t.erase(0, t.find_first_not_of(' '));
                t.erase(t.find_last_not_of(' ') + 1);
                return t;
            }
        return "(none)";
    }
    return "(none)";
}

// A caisson of 3 rooms along the face line and 2 across, front and back
// walls of different thickness, footings on both sides with a root higher
// than the tip, wall-foot haunches: every component of the full section.
//   L(1) = 4.5 + 2 x 4 + 2 x 0.45 + 2 x 0.4 = 14.20 m, l(1) = 4.73 m;
//   L(2) = 2 x 5 + 0.6 + 0.5 + 0.4 + 2 x 1.5 = 14.50 m, l(2) = 4.83 m;
//   total height 12.5 - 0.5 = 12.00 m.
zuv::settlement::test::HandOverValues caisson() {
    zuv::settlement::test::HandOverValues v;
    v.rooms1 = 3;
    v.rooms2 = 2;
    v.s1 = 4;
    v.s2 = 5;
    v.s3 = 4.5;
    v.top = 12.5;
    v.bottom = 0.5;
    v.zen = 0.6;
    v.kou = 0.5;
    v.soku = 0.45;
    v.partition = 0.4;
    v.slab = 0.8;
    v.haunch = 0.3;
    v.footingKbn = 1;
    v.fHaba = 1.5;
    v.fNekone = 1.0;
    v.fSaki = 0.6;
    v.sa = 176;
    v.ca = 8;
    v.ta = 0.39;
    return v;
}

// The boxes whose values the check keeps in the data model.
struct Box {
    const char* name;
    int index;
    double D::*item;
};
constexpr Box kBoxes[] = {
    {"txtW_", kNoIndex, &D::JuuryouW},
    {"T許", 0, &D::SigmaSA},
    {"T許", 1, &D::SigmaCA},
    {"T許", 3, &D::SigmaCK},
    {"T許", 4, &D::SigmaCKKeisuu},
    {"T限", 0, &D::GammaI},
    {"T限", 1, &D::GammaB},
    {"T限", 2, &D::GammaC},
    {"T限", 3, &D::Fck},
};
constexpr std::size_t kBoxCount = std::size(kBoxes);

struct ReportCheck {
    const char* block;
    int occurrence;
    const char* field;
    const char* text;
};

struct Scenario {
    const char* name;
    std::array<const char*, kBoxCount> typed;  // in the order of kBoxes
    std::array<double, kBoxCount> used;        // the item after 計算
    int direction;                             // O方向
    int method;                                // OS
    const char* moment;                        // txtSecretM
    std::vector<std::array<const char*, 3>> layers;
    double M;  // KentouMoment of the direction
    std::vector<ReportCheck> report;
};

// Worked out by hand from the caisson above and the typed values; every
// area, first moment and inertia rounded to 0.01 as the report shows it.
const Scenario kScenarios[] = {
    {"allowable stress, direction 1, moment entered, cracked section",
     {"321.5", "185.5", "7.5", "26.5", "0.07", "1.15", "1.05", "1.35", "27.5"},
     {321.5, 185.5, 7.5, 26.5, 0.07, 1.15, 1.05, 1.35, 27.5},
     1,
     0,
     "250000",
     {{"150", "2000", "12.5"}, {"350", "3000", "0"}, {"400", "3500", "3.2"}, {"300", "2500", "8"}},
     250000,
     {
         {"F-1説.pfm", 0, "01", "法線平行方向断面"},
         {"F-1説.pfm", 0, "02", "14.20"},
         {"F-1説.pfm", 0, "00", "4.73"},
         // The moment entered, given as such (no W and W·l²/2 beside it).
         {"F-1説.pfm", 0, "05", "250000.00"},
         // Slab 11.50 x 0.80 (L(2) less both footings), footings 1.50 x 0.60
         // and their triangles 0.40 high, 4 haunches, front wall 0.60 and back
         // wall 0.50 apart, 1 partition 0.40, walls 11.20 high.
         // ΣA = 9.20 + 1.80 + 0.60 + 0.18 + 6.72 + 5.60 + 4.48 = 28.58;
         // ΣS = 3.68 + 0.54 + 0.44 + 0.16 + 43.01 + 35.84 + 28.67 = 112.34;
         // y_c = 3.93, y_t = 12.00 - 3.93 = 8.07.
         {"F-1E.pfm", 0, "20", "28.58"},
         {"F-1E.pfm", 0, "33", "112.34"},
         {"F-1E.pfm", 0, "34", "3.93"},
         {"F-1E.pfm", 0, "35", "12.00"},
         {"F-1E.pfm", 0, "36", "8.07"},
         // ΣI = 115.13 + 23.77 + 6.15 + 1.65 + 111.25 + 92.71 + 74.16.
         {"F-2E.pfm", 0, "65", "424.82"},
         // Z_c = 424.82 / 3.93 = 108.10, Z_t = 424.82 / 8.07 = 52.64;
         // σc = 250000 / 108.10 = 2312.67 kN/m2 = 2.31 < σca 7.50;
         // σt = 250000 / 52.64 = 4749.24 kN/m2 = 4.75 > 0.07 x 26.5 = 1.86.
         {"F-3A.pfm", 0, "72", "108.10"},
         {"F-3A.pfm", 0, "66", "52.64"},
         {"F-3A.pfm", 0, "74", "2312.67"},
         {"F-3A.pfm", 0, "75", "2.31"},
         {"F-3A.pfm", 0, "77", "7.50"},
         {"F-3A.pfm", 0, "79", "4749.24"},
         {"F-3A.pfm", 0, "80", "4.75"},
         {"F-3A.pfm", 0, "82", "1.86"},
         {"F-3A.pfm", 0, "99", "0.07"},
         {"F-3A.pfm", 0, "83", "(OUT)"},
         // Each layer as typed; nAs = 15 As; ΣnAs running from layer 1.
         {"FH1-B.pfm", 0, "01", "150.00"},
         {"FH1-B.pfm", 0, "02", "2000.00"},
         {"FH1-B.pfm", 0, "03", "12.50"},
         {"FH1-B.pfm", 0, "04", "187.50"},
         {"FH1-B.pfm", 2, "01", "400.00"},
         {"FH1-B.pfm", 2, "02", "3500.00"},
         {"FH1-B.pfm", 2, "03", "3.20"},
         {"FH1-B.pfm", 2, "05", "235.50"},
         {"FH1-B.pfm", 3, "03", "8.00"},
         {"FH1-B.pfm", 4, "01", "1200.00"},  // 合計: ΣH = total height
         {"FH1-B.pfm", 4, "02", "11000.00"},
         {"FH1-B.pfm", 4, "04", "355.50"},
         // Tension ordinates T(r) = T(r-1) + ΣnAs(r) d(r) / 10000 with
         // d = 250, 375, 350, 150: 4.69, 11.72, 19.96, 25.29. Compression
         // C(2) = (2500 + 120) x 350 / 10000 = 91.70 > T(2): U = 2.
         {"FH2-B.pfm", 0, "06", "4.69"},
         {"FH2-B.pfm", 1, "06", "11.72"},
         {"FH2-B.pfm", 2, "06", "19.96"},
         {"FH2-B.pfm", 3, "06", "25.29"},
         {"FH2-B.pfm", 4, "06", "91.70"},
         {"FH3.pfm", 0, "00", "$S2$Z"},
         // σca and σsa as typed.
         {"FH5.pfm", 0, "00", "250000.00"},
         {"FH5.pfm", 0, "05", "7.5"},
         {"FH5.pfm", 0, "07", "185.5"},
     }},
    {"limit state, direction 2, weight only, full section safe",
     {"456.78", "160", "6", "21", "0.08", "1.2", "1.3", "1.5", "30"},
     {456.78, 160, 6, 21, 0.08, 1.2, 1.3, 1.5, 30},
     2,
     1,
     "",
     {{"500", "5000", "20"}, {"400", "4000", "5"}, {"300", "3000", "10"}},
     // M = 4.83² x 456.78 / 2 = 23.3289 x 228.39 = 5328.09.
     5328.09,
     {
         {"F-1説.pfm", 0, "01", "法線直角方向断面"},
         {"F-1説.pfm", 0, "02", "14.50"},
         {"F-1説.pfm", 0, "03", "456.78"},
         {"F-1説.pfm", 0, "00", "4.83"},
         {"F-1説.pfm", 0, "04", "5328.09"},
         // Slab 14.20 x 0.80, 6 haunches, two side walls 0.45, 2 partitions:
         // ΣA = 11.36 + 0.27 + 10.08 + 8.96 = 30.67, y_c = 126.63 / 30.67
         // = 4.13, y_t = 7.87; ΣI = 158.66 + 2.82 + 157.31 + 139.83.
         {"F-1E.pfm", 0, "20", "30.67"},
         {"F-1E.pfm", 0, "34", "4.13"},
         {"F-2E.pfm", 0, "65", "458.62"},
         // Z_c = 111.05, Z_t = 58.27; 30^(2/3) = 9.654894:
         // f_c = 9.654894 x 0.42 / 1.5 = 2.703, f_t = x 0.23 / 1.5 = 1.480;
         // Mud_c = 111.05 x 2.70337 / 1.3 = 230.93, Mud_t = 58.27 x 1.480417
         // / 1.3 = 66.36; 1.2 x 5328.09 / 230930 = 0.02769 -> 0.028 and
         // 1.2 x 5328.09 / 66357 = 0.09635 -> 0.096 (two significant digits).
         {"F-3B.pfm", 0, "72", "111.05"},
         {"F-3B.pfm", 0, "66", "58.27"},
         {"F-3B.pfm", 0, "50", "30.00"},
         {"F-3B.pfm", 0, "51", "1.50"},
         {"F-3B.pfm", 0, "52", "2.703"},
         {"F-3B.pfm", 0, "53", "1.480"},
         {"F-3B.pfm", 0, "54", "1.30"},
         {"F-3B.pfm", 0, "55", "230.93"},
         {"F-3B.pfm", 0, "56", "66.36"},
         {"F-3B.pfm", 0, "57", "1.20"},
         {"F-3B.pfm", 0, "58", "0.028"},
         {"F-3B.pfm", 0, "59", "0.096"},
         {"F-3B.pfm", 0, "63", "(OK)"},
     }},
};

TEST(SettlementInputs, EachBoxFeedsItsItemAndSurvivesSaveAndReopen) {
    for (const Scenario& sc : kScenarios) {
        SCOPED_TRACE(sc.name);
        zuv::test::TempDir work;
        zuv::settlement::test::writeHandOver(work.path(), caisson());
        FixedClock clock{DateTime{2026, 12, 15, 9, 0, 0}};
        const fs::path report = work / "FT.pdt", figure = work / "F連力図.pzk";
        const int n = static_cast<int>(sc.layers.size());
        std::array<QString, kBoxCount> shown;
        std::string reportOfWindow, figureOfWindow;
        {
            Started s(work.path(), clock);
            ASSERT_NE(s.form, nullptr);
            s.typeIntoBox("txtDN", kNoIndex, QString::number(n));
            for (std::size_t i = 0; i < kBoxCount; ++i) {
                s.typeIntoBox(kBoxes[i].name, kBoxes[i].index, QString::fromUtf8(sc.typed[i]));
                shown[i] = s.form->box(kBoxes[i].name, kBoxes[i].index)->text();
            }
            s.click("O方向", sc.direction);
            s.click("OS", sc.method);
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= 3; ++c)
                    s.typeIntoCell(r, c, QString::fromUtf8(sc.layers[r - 1][c - 1]));
            s.typeIntoBox("txtSecretM", kNoIndex, QString::fromUtf8(sc.moment));
            s.click("cmdCal");
            ASSERT_FALSE(s.prompt.asked.empty());
            EXPECT_EQ(s.prompt.asked.back().text, "計算終了");

            // (a) Each value in its own item, and in the report.
            for (std::size_t i = 0; i < kBoxCount; ++i)
                EXPECT_NEAR(s.data.*kBoxes[i].item, sc.used[i], 1e-9)
                    << kBoxes[i].name << " " << kBoxes[i].index;
            EXPECT_EQ(s.data.KentouHoukou, sc.direction);
            EXPECT_EQ(s.data.KentouHouhou, sc.method);
            EXPECT_NEAR(s.data.KentouMoment(sc.direction), sc.M, 1e-9);
            const auto lines = linesOf(report);
            for (const ReportCheck& c : sc.report)
                EXPECT_EQ(reportField(lines, c.block, c.occurrence, c.field), c.text)
                    << c.block << " #" << c.occurrence << " field " << c.field;
            reportOfWindow = bytesOf(report);
            figureOfWindow = bytesOf(figure);
            s.prompt.push(PromptAnswer::Ok);
            s.click("cmdReturn");
        }
        // (b) The next start shows every value again.
        {
            Started s(work.path(), clock);
            ASSERT_NE(s.form, nullptr);
            EXPECT_EQ(s.form->box("txtDN")->text(), QString::number(n));
            for (std::size_t i = 0; i < kBoxCount; ++i)
                EXPECT_EQ(Val(s.form->box(kBoxes[i].name, kBoxes[i].index)->text().toStdString()),
                          Val(shown[i].toStdString()))
                    << kBoxes[i].name << " " << kBoxes[i].index << " reopened";
            EXPECT_EQ(s.form->box("txtSecretM")->text(), QString::fromUtf8(sc.moment));
            EXPECT_TRUE(s.form->controls().as<QRadioButton>("O方向", sc.direction)->isChecked());
            EXPECT_TRUE(s.form->controls().as<QRadioButton>("OS", sc.method)->isChecked());
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= 3; ++c)
                    EXPECT_EQ(Val(s.form->grid()->textMatrix(r, c).toStdString()),
                              Val(sc.layers[r - 1][c - 1]))
                        << "layer " << r << ", column " << c;
            // (c) Calculated at once: the same report and figure.
            s.click("cmdCal");
            EXPECT_EQ(bytesOf(report), reportOfWindow);
            EXPECT_EQ(bytesOf(figure), figureOfWindow);
        }
        // (c) The file read and calculated without the window: the same.
        D d;
        d.AppFolder = work.path();
        zuv::settlement::Read_Data(d);
        zuv::settlement::FormState f;
        zuv::settlement::Set_FormData(d, f);
        zuv::settlement::Make_FGrid(d, f);
        ScriptedPrompt p;
        zuv::settlement::cmdCal_Click(d, f, p, clock);
        EXPECT_EQ(bytesOf(report), reportOfWindow);
        EXPECT_EQ(bytesOf(figure), figureOfWindow);
    }
}

}  // namespace
}  // namespace zuv::ui::settlement
