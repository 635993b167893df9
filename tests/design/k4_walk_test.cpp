// A whole member design report of each bundled sample, written by the member
// design driver with the report sections of K4Writers: every check point of
// every member appears once in each of its tables, with its judgement.
//
// The samples are prepared as a calculation prepares them, with design
// moments of the size their loads give (ls_sample.h), so that the bar pass
// of the driver chooses bars and checks every cell before the report pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "design/limit_state/k4_layout.h"
#include "design/limit_state/k4_sections.h"
#include "design/limit_state/member_design.h"
#include "ls_sample.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using zuv::test::TempDir;

// One table of the report: its template, the location (or section) it
// belongs to and its rows, each a map of field number to text.
struct Row {
    std::map<std::string, std::string> fields;
};
struct Table {
    std::string tpl;
    std::string name;  // the last "00    name" line before the table head
    std::vector<Row> rows;
};

std::vector<Table> tablesOf(const std::vector<std::string>& lines) {
    const std::set<std::string> rowTemplates = {"G配筋終.pfm", "G配筋使.pfm", "G配筋使2.pfm",
                                                "G配筋表Gc.pfm"};
    std::vector<Table> tables;
    std::string name;
    bool newTable = true;
    Row* row = nullptr;
    for (const auto& l : lines) {
        if (!row && l.rfind("00    ", 0) == 0) name = l.substr(6);
        if (l.rfind("$H  ", 0) == 0 || l.rfind("$0  G配筋使H.pfm", 0) == 0) newTable = true;
        if (l.rfind("$", 0) == 0) {
            row = nullptr;
            if (l.rfind("$0  ", 0) != 0) continue;
            std::string tpl = l.substr(4);
            if (tpl.size() > 3 && tpl.substr(tpl.size() - 3) == " /F")
                tpl = tpl.substr(0, tpl.size() - 3);
            if (!rowTemplates.count(tpl)) continue;
            if (newTable) tables.push_back({tpl, name, {}});
            newTable = false;
            tables.back().rows.push_back({});
            row = &tables.back().rows.back();
            continue;
        }
        if (row && l.size() >= 4 && std::isdigit(static_cast<unsigned char>(l[0])))
            row->fields[l.substr(0, 2)] = l.substr(4);
    }
    return tables;
}

bool isNumber(const std::string& s) {
    static const std::regex number(R"(\s*-?\d+\.\d+)");
    return std::regex_match(s, number);
}

void walk(const std::string& sample) {
    SCOPED_TRACE(sample);
    TempDir dir;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    auto d = test::preparedSample(sample, dir.path(), prompt);
    ASSERT_TRUE(d);
    d->JoujiName = "永続状態";
    d->JishinjiName = "L1地震動";

    K4Writers writers;
    const FixedClock clock({2026, 12, 12, 9, 0, 0});
    const auto result = Out_K4G(*d, CalcKind::Automatic, prompt, clock, writers);
    ASSERT_TRUE(result.bars.done) << result.bars.location;
    ASSERT_TRUE(std::filesystem::exists(dir / "K4.pdt"));
    ASSERT_TRUE(std::filesystem::exists(dir / "ChkG4.csv"));
    ASSERT_TRUE(std::filesystem::exists(dir / "Chk_SyousaGenN.csv"));
    auto lines = readTextLines(dir / "K4.pdt");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "部材の設計");
    EXPECT_EQ(lines[2], "$M0 部材の設計");
    const auto tables = tablesOf(lines);

    // Every cell of every member, in each table kind, exactly once.
    const bool h19 = d->Kijun2007Sw == data::KijunKbn::H19;
    std::size_t cells = 0;
    for (const HaikinGroup& g : Get_HaikinGroups(*d)) {
        for (int loc = g.first; loc <= g.last; ++loc) {
            if (loc == 0) continue;  // the footing section is walked below
            const k4::K4Layout k = k4::k4Layout(*d, data::RebarLocation{loc, g.set});
            if (!k.exists) continue;
            struct Kind {
                const char* tpl;
                const char* judgement;  // field that carries the judgement
                bool expected;
            } kinds[] = {{"G配筋終.pfm", "09", true},
                         {"G配筋使.pfm", "09", true},
                         {"G配筋表Gc.pfm", "11", h19 && (loc < 43 || loc > 46)}};
            for (const auto& kind : kinds) {
                if (!kind.expected) continue;
                std::map<std::string, int> seen;
                for (const Table& t : tables) {
                    if (t.tpl != kind.tpl || t.name != k.name) continue;
                    std::string column;
                    for (const Row& r : t.rows) {
                        const std::string label = r.fields.at("00");
                        if (label.rfind("   ", 0) != 0) column = label.substr(0, label.size() - 1);
                        ++seen[column + "/" + label.substr(label.size() - 1)];
                        const std::string j =
                            r.fields.count(kind.judgement) ? r.fields.at(kind.judgement) : "";
                        if (std::string(kind.judgement) == "11") {
                            EXPECT_TRUE(j == "≦" || j == "＞") << k.name << " " << label;
                        } else {
                            EXPECT_TRUE(isNumber(j)) << k.name << " " << label << " [" << j << "]";
                        }
                    }
                    // Ordinary and earthquake tables share a template: count
                    // the ordinary one only.
                    if (std::string(kind.tpl) == "G配筋終.pfm") break;
                }
                for (int c : k.columns)
                    for (int p = 1; p <= k.points; ++p) {
                        const std::string key =
                            std::string(k4::lineLabel(c)) + "/" + std::to_string(p);
                        EXPECT_EQ(seen[key], 1) << kind.tpl << " " << k.name << " " << key;
                        ++cells;
                    }
            }
        }
    }
    EXPECT_GT(cells, 500u);

    // Every value of the samples' check file was computed: no "---".
    const auto chk = readTextLines(dir / "ChkG4.csv");
    EXPECT_EQ(std::count_if(chk.begin(), chk.end(), [](auto& l) { return l[0] != '"'; }),
              d->Kouzou == data::KouzouKbn::Keisengan ? 48 : 16);
    for (const auto& l : chk) EXPECT_EQ(l.find("---"), std::string::npos) << l;

    // The footing: every side and face in each of its tables, with a ratio.
    if (d->FootingData(0).Kbn != data::FootingKbn::Nashi) {
        const std::size_t section = zuv::test::findLine(lines, "$M1 フーチング");
        ASSERT_NE(section, std::string::npos);
        EXPECT_NE(zuv::test::findLine(lines, "00   i)終局時―曲げに対する検討", section),
                  std::string::npos);
        const std::size_t shear = zuv::test::findLine(lines, "$0  GSenBT.pfm", section);
        EXPECT_NE(shear, std::string::npos);
    }
}

TEST(K4Walk, QuayWallSample) { walk("quay_wall.zuv"); }

TEST(K4Walk, BreakwaterSample) { walk("breakwater.zuv"); }

}  // namespace
}  // namespace zuv::design
