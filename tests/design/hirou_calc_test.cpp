// The fatigue check inside whole calculations of the bundled breakwater, on
// data files written by the system's own writer: a footing face whose bars
// the bar table does not hold, a fatigue check stopped by an error, and the
// earthquake rows of the check file Chk_SyousaGenN.csv.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/codes.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "data/input_checks.h"
#include "data/khyo_table.h"
#include "data/room_layout.h"
#include "data/tekkin_table.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

namespace fs = std::filesystem;
using namespace data::codes;

const FixedClock kHirouClock{{2026, 12, 13, 2, 0, 0}};
// The line that ends a stopped fatigue report, before its cause.
const std::string kStopped = "疲労限界状態の検討を中止しました：";

// A data file as the program opens it, with the shipped tables of its bar
// series; outputs into `out`.
std::unique_ptr<data::DesignData> openData(const fs::path& file, const fs::path& out) {
    auto d = data::makeDesignData();
    ScriptedPrompt prompt;
    if (!data::Open_DataFile(*d, file, prompt))
        throw RuntimeError(ErrorKind::BadData, file.string() + ": not read");
    fs::create_directories(out);
    d->AppPath = out;
    d->ProgramPath = ZUV_RESOURCE_DIR;
    if (!data::Read_Khyo(*d, prompt) || !data::Read_NewTek(*d, d->TekkinKikaku, prompt))
        throw RuntimeError(ErrorKind::FileError, "shipped tables not read");
    return d;
}

CalcResult calculate(data::DesignData& d, CalcKind kind, ScriptedPrompt& prompt) {
    CalcFrontEnd headless;
    return RunCalculation(d, kind, headless, prompt, kHirouClock);
}

int boxesSaying(const ScriptedPrompt& p, const std::string& text) {
    return static_cast<int>(std::count_if(p.asked.begin(), p.asked.end(), [&](const auto& r) {
        return r.text.find(text) != std::string::npos;
    }));
}

class BreakwaterCalc : public ::testing::Test {
  protected:
    // The bundled breakwater copied into the test folder; `edit` changes it
    // and the system's writer saves it.
    fs::path sample(const std::function<void(data::DesignData&)>& edit = {}) {
        const fs::path samples = ZUV_SAMPLE_DIR;
        const fs::path file = dir.path() / "breakwater.zuv";
        fs::copy_file(samples / "breakwater.zuv", file, fs::copy_options::overwrite_existing);
        fs::copy_file(samples / "breakwater.zud", dir.path() / "breakwater.zud",
                      fs::copy_options::overwrite_existing);
        if (edit) {
            auto d = openData(file, dir.path() / "edit");
            edit(*d);
            data::Write_DataFile(*d, {});
        }
        return file;
    }
    zuv::test::TempDir dir;
};

// A calculated JIS file switched to the TCVN series and recalculated with the
// bars kept (修正配筋): the footing bars have no area in the TCVN table. The
// shear fatigue of those faces cannot be computed; the engineer is told of
// them once with every other place of the run (no box of the fatigue
// routine), the faces are not taken for failing at once, and the fatigue
// report and the check files are written as after any complete run.
TEST_F(BreakwaterCalc, FootingBarsWithoutTabulatedAreaLeaveTheFatigueCheckComplete) {
    const fs::path file = sample();
    {
        auto d = openData(file, dir.path() / "jis");
        ScriptedPrompt prompt;
        const CalcResult r = calculate(*d, CalcKind::Automatic, prompt);
        ASSERT_EQ(r.status, CalcStatus::Calculated) << r.message;
        d->TekkinKikaku = TekkinKikakuKbn::TCVN;
        data::Write_DataFile(*d, {});
    }
    const fs::path out = dir.path() / "tcvn";
    auto d = openData(file, out);
    ASSERT_EQ(d->TekkinKikaku, TekkinKikakuKbn::TCVN);
    ASSERT_GT(d->HaikinKei(1, 1, HaikinIchi::Footing, 0), 0);  // the JIS bars were kept
    ScriptedPrompt prompt;
    const CalcResult r = calculate(*d, CalcKind::Corrected, prompt);
    EXPECT_EQ(r.status, CalcStatus::Calculated) << r.message;
    EXPECT_EQ(boxesSaying(prompt, "計算中止"), 0);
    // The places of the run told in one box, none by the routines.
    EXPECT_EQ(boxesSaying(prompt, "鉄筋量を求められませんでした。"), 0);
    EXPECT_EQ(boxesSaying(prompt, "配筋テーブルにない組合せ"), 1);
    EXPECT_FALSE(r.notComputed.empty());
    for (int m = 0; m <= 11; ++m)
        EXPECT_EQ(d->HirouMember(m).Sen.Rank, 0) << m;  // no face recorded without a life
    for (const char* f : {"K4.pdt", "K5.pdt", "ChkG4.csv", "Chk_SyousaGenN.csv"})
        EXPECT_TRUE(fs::exists(out / f)) << f;
}

// A fatigue check that stops on an error (here a member factor γb of the
// fatigue limit state of 0, saved in the data file) stops the fatigue report
// and names its cause; the member design's report and check files are
// written, the check files exactly as by the same data with a sound factor.
TEST_F(BreakwaterCalc, AFatigueErrorKeepsTheMemberDesignFiles) {
    const fs::path sound = dir.path() / "sound";
    {
        auto d = openData(sample(), sound);
        ScriptedPrompt prompt;
        ASSERT_EQ(calculate(*d, CalcKind::Automatic, prompt).status, CalcStatus::Calculated);
    }
    const fs::path file = sample([](data::DesignData& d) { d.BuzaiKeisuu.MageHirou = 0.0; });
    const fs::path out = dir.path() / "stopped";
    auto d = openData(file, out);
    ASSERT_EQ(d->BuzaiKeisuu.MageHirou, 0.0);
    ScriptedPrompt prompt;
    const CalcResult r = calculate(*d, CalcKind::Automatic, prompt);
    EXPECT_EQ(r.status, CalcStatus::Failed);
    EXPECT_NE(r.message.find("K5.pdt"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(kStopped), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("γb"), std::string::npos) << r.message;
    EXPECT_EQ(boxesSaying(prompt, r.message), 1);
    // The fatigue report ends with the line naming the cause.
    ASSERT_TRUE(fs::exists(out / "K5.pdt"));
    const auto k5 = readTextLines(out / "K5.pdt");
    ASSERT_GE(k5.size(), 2u);
    EXPECT_EQ(k5[k5.size() - 2], "$1  1行.pfm");
    EXPECT_EQ(k5.back().rfind("00  " + kStopped, 0), 0u) << k5.back();
    EXPECT_NE(k5.back().find("γb"), std::string::npos) << k5.back();
    // The member design is complete.
    EXPECT_TRUE(fs::exists(out / "K4.pdt"));
    for (const char* f : {"ChkG4.csv", "Chk_SyousaGenN.csv"}) {
        ASSERT_TRUE(fs::exists(out / f)) << f;
        EXPECT_EQ(zuv::test::fileBytes(out / f), zuv::test::fileBytes(sound / f)) << f;
    }
    EXPECT_NE(std::find(r.written.begin(), r.written.end(), out / "ChkG4.csv"), r.written.end());
}

// A wave rank without a reaction width is no rank (the input list leaves it
// out, the page shows its column empty): the fatigue check passes it over as
// it passes over a rank without cycles or wave height (the table of
// equivalent cycles lists it so), whatever cycles the data file still gives
// it. Here rank 2 (6 m, 120 thousand waves). A negative width is no width
// the rank can have: the input checks that the window and zuv-calc run
// before a calculation refuse it, naming the item and its range.
TEST_F(BreakwaterCalc, ARankWithoutAWidthIsPassedOverAsARankWithoutCycles) {
    namespace Col = NamiHirouTiIchi;
    struct Run {
        std::vector<std::string> k5;
        bool rank2Figure;
    };
    const auto calculated = [&](const std::string& name, double width, double cycles,
                                double height = 6.0) {
        const fs::path out = dir.path() / name;
        auto d = openData(sample([&](data::DesignData& m) {
                              zuv::test::strengthenFatigueWaves(m, 1.8);
                              m.NamiHirou(0).Ti(2, Col::HanryokuHaba) = width;
                              m.NamiHirou(0).Ti(2, 0) = cycles;
                              m.NamiHirou(0).Ti(2, 1) = height;
                          }),
                          out);
        ScriptedPrompt prompt;
        EXPECT_EQ(calculate(*d, CalcKind::Automatic, prompt).status, CalcStatus::Calculated)
            << name;
        return Run{readTextLines(out / "K5.pdt"), fs::exists(out / "KHTei-20.pzk")};
    };
    const auto hasLine = [](const Run& r, const std::string& text) {
        return std::find(r.k5.begin(), r.k5.end(), text) != r.k5.end();
    };
    const std::string rank2 = "02    波高ランク    6.000m";
    // As the sample has it, rank 2 is checked.
    const Run taken = calculated("taken", 20.0, 120.0);
    ASSERT_TRUE(hasLine(taken, rank2));
    ASSERT_TRUE(taken.rank2Figure);
    const Run noCycles = calculated("no_cycles", 20.0, 0.0, 0.0);
    EXPECT_FALSE(hasLine(noCycles, rank2));
    EXPECT_FALSE(noCycles.rank2Figure);
    for (const double width : {0.0, 1e-8, 1e-7}) {
        const Run r = calculated("width_" + std::to_string(width), width, 120.0);
        EXPECT_FALSE(r.rank2Figure) << width;
        EXPECT_EQ(r.k5, noCycles.k5) << width;
    }
    const auto d = openData(sample([&](data::DesignData& m) {
                                zuv::test::strengthenFatigueWaves(m, 1.8);
                                m.NamiHirou(0).Ti(2, Col::HanryokuHaba) = -1.0;
                            }),
                            dir.path() / "width_negative");
    const auto failed = data::firstFailedCheck(data::inputCheckValuesOf(*d));
    ASSERT_TRUE(failed.has_value());
    // Rank 2 stands in the first column of the grid of further ranks.
    EXPECT_EQ(failed->message,
              "最大波高除く各波高の山 反力幅(m) 左から1列目が小さすぎます（0～100m）！");
}

// One block of Out_CsvMud rows: the location name and per cell the moment,
// the capacity and the ratio as printed.
struct MudBlock {
    std::string name;
    std::vector<std::string> md, mud, ratio;
};

std::string valueAfter(const std::string& line, const std::string& label) {
    std::string v = line.substr(label.size());
    v.erase(0, v.find_first_not_of(' '));
    return v;
}

std::vector<MudBlock> mudBlocks(const std::vector<std::string>& lines) {
    const std::string md = "Md(kN･m)", mud = "Mud(kN･m)", hi = "γi･Md/Mud";
    std::vector<MudBlock> blocks;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        // A block: its name, then the row label of its first cell, then Md.
        if (lines[i + 2].rfind(md, 0) != 0) continue;
        MudBlock b{lines[i], {}, {}, {}};
        std::size_t j = i + 1;
        while (j + 3 < lines.size() && lines[j + 1].rfind(md, 0) == 0) {
            b.md.push_back(valueAfter(lines[j + 1], md));
            b.mud.push_back(valueAfter(lines[j + 2], mud));
            b.ratio.push_back(valueAfter(lines[j + 3], hi));
            j += 4;
        }
        blocks.push_back(b);
        i = j - 1;
    }
    return blocks;
}

// The earthquake rows of a breakwater (the block that follows the ordinary
// block of the same wall or slab location) carry no moment. Where the
// earthquake capacity was computed (the cells whose bars the serviceability
// state raised, marked ※ in the ordinary rows, are checked again in both
// cases) it is printed with the ratio 0.00 and the ※; elsewhere nothing was
// computed and the rows print "---". Both capacities come from the same
// section: Mud·γb is the same in both cases (each printed to 0.001 kN·m).
TEST_F(BreakwaterCalc, TheEarthquakeRowsPrintWhatWasComputed) {
    const fs::path out = dir.path() / "out";
    auto d = openData(sample(), out);
    ScriptedPrompt prompt;
    ASSERT_EQ(calculate(*d, CalcKind::Automatic, prompt).status, CalcStatus::Calculated);
    ASSERT_EQ(d->Kouzou, KouzouKbn::Bouhatei);
    const double gb = d->BuzaiKeisuu.Mage, gbJ = d->BuzaiKeisuu.MageJishin;
    ASSERT_GT(gb, 0.0);
    ASSERT_GT(gbJ, 0.0);
    const auto blocks = mudBlocks(readTextLines(out / "Chk_SyousaGenN.csv"));
    int pairs = 0, cells = 0, marks = 0;
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
        const MudBlock& o = blocks[i];
        const MudBlock& e = blocks[i + 1];
        if (e.name != o.name || e.md.size() != o.md.size()) continue;
        ++pairs;
        for (std::size_t c = 0; c < o.md.size(); ++c) {
            const std::string at = o.name + " " + std::to_string(c);
            EXPECT_EQ(e.md[c], "---") << at;  // no earthquake moment
            ASSERT_NE(o.mud[c], "---") << at;
            ++cells;
            if (o.ratio[c].find("※") == std::string::npos) {
                EXPECT_EQ(e.mud[c], "---") << at;
                EXPECT_EQ(e.ratio[c], "---") << at;
                continue;
            }
            ++marks;
            ASSERT_NE(e.mud[c], "---") << at;
            EXPECT_NEAR(std::stod(e.mud[c]) * gbJ, std::stod(o.mud[c]) * gb,
                        0.0005 * (gb + gbJ) + 1e-9)
                << at;
            EXPECT_EQ(e.ratio[c], "0.00※") << at;
        }
        ++i;
    }
    EXPECT_GT(pairs, 10);
    EXPECT_GT(cells, 100);
    EXPECT_GT(marks, 10);
}

// Stirrups that give no shear reinforcement: a bar at a spacing of 0 (or
// less) or with a count of 0, as a data file may hold it (the window's
// dialog refuses both), or at an angle whose cos θ + sin θ is not above 0
// (135°). The limit-state shear
// check counts such a set as none, and so does the shear fatigue: the
// footing face is checked by its concrete alone, with the dashes of a
// footing without shear reinforcement in the stirrup tables and the
// concrete's life repeated as theirs, and no line of a stirrup damage. Such
// a face printed s = 0, σwrd = σwpd = 0.000, a life of dashes and
// "せん断補強鉄筋の累積損傷度 Σn/N =  0.00 ≦ 1.0  OK" under the shear table:
// a fatigue check passed by stirrups that take nothing. The waves ×1.8 and
// γb 2.5 of the fatigue limit state record the landward footing's lower face
// in shear (its concrete lives 2.2×10^2 cycles under the largest wave).
TEST_F(BreakwaterCalc, StirrupsThatGiveNoReinforcementAreCheckedAsNone) {
    const auto k5 = [&](const std::string& name, const data::SendanHokyouRec& h) {
        const fs::path out = dir.path() / name;
        auto d = openData(sample([&](data::DesignData& m) {
                              zuv::test::strengthenFatigueWaves(m, 1.8);
                              m.BuzaiKeisuu.MageHirou = 2.5;
                              m.SendanHokyou(1) = h;
                              m.SendanHokyou(2) = h;
                          }),
                          out);
        EXPECT_EQ(d->SendanHokyou(2).Kankaku, h.Kankaku) << name;  // as the file holds it
        ScriptedPrompt prompt;
        EXPECT_EQ(calculate(*d, CalcKind::Automatic, prompt).status, CalcStatus::Calculated)
            << name;
        const int landward = data::Get_Shitsusuu(*d, 0) + 1;
        EXPECT_GT(d->HirouMember(landward).Sen.Rank, 0) << name;
        return readTextLines(out / "K5.pdt");
    };
    const auto damageLines = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("せん断補強鉄筋の累積損傷度") != std::string::npos;
        });
    };
    // D13, two bars a set (Kei, spacing mm, count, angle °, -, Aw).
    const auto none = k5("none", {0, 200.0, 2.0, 90.0, 0.0, 0.0});
    ASSERT_EQ(damageLines(none), 0);
    // Stirrups that work are judged by their damage.
    const auto working = k5("working", {13, 200.0, 2.0, 90.0, 0.0, 0.0});
    EXPECT_GT(damageLines(working), 0);
    struct Case {
        const char* name;
        data::SendanHokyouRec h;
    };
    for (const Case& c : {Case{"spacing_0", {13, 0.0, 2.0, 90.0, 0.0, 0.0}},
                          Case{"spacing_negative", {13, -200.0, 2.0, 90.0, 0.0, 0.0}},
                          Case{"count_0", {13, 200.0, 0.0, 90.0, 0.0, 0.0}},
                          Case{"angle_135", {13, 200.0, 2.0, 135.0, 0.0, 0.0}}}) {
        const auto lines = k5(c.name, c.h);
        EXPECT_EQ(damageLines(lines), 0) << c.name;
        const auto diff = std::mismatch(lines.begin(), lines.end(), none.begin(), none.end());
        EXPECT_TRUE(diff.first == lines.end() && diff.second == none.end())
            << c.name << ": K5.pdt differs from that without stirrups at line "
            << (diff.first - lines.begin() + 1) << ": "
            << (diff.first == lines.end() ? "(end)" : *diff.first);
    }
}
}  // namespace
}  // namespace zuv::design
