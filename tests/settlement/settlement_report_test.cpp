// The button 計算 end to end: messages, the report FT.pdt and the figure
// F連力図.pzk, checked line by line where the lines carry values.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/codes.h"
#include "figures/text_boxes.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "platform/work_folder.h"
#include "settlement/settlement.h"
#include "settlement_fixture.h"

namespace zuv::settlement {

using namespace data::codes;

namespace {

using zuv::test::TempDir;

SettlementData caisson(const TempDir& dir) { return test::oneRoomCaisson(dir.path()); }

FormState form(const std::string& moment, const std::string& keisuu) {
    FormState f;
    f.txtZT = "1000";
    f.txtW_ = "100";
    f.txtSecretM = moment;
    f.T_kyo = {"196", "9", "", "24", keisuu};
    f.O_houkou = 2;
    f.OS = 0;
    // Bars of 50 cm2 in the lowest 4 m, concrete above (cm2 per layer).
    test::setLayers(f, {{400, 0, 50}, {300, 20000, 0}, {300, 30000, 0}});
    return f;
}

std::vector<std::string> lines(const std::filesystem::path& p) { return readTextLines(p); }

// The blocks that open the parts of the report: the full section's heading
// and stress check, the cracked section's heading, layers, funicular
// polygons, crossing, areas and stresses.
bool opensPart(const std::string& line) {
    static const char* const parts[] = {"F-1説.pfm", "F-3A.pfm",  "F-3B.pfm",
                                        "F-2説.pfm", "FH1-H.pfm", "FH2-S.pfm",
                                        "FH3.pfm",   "FH4-H.pfm", "FH5.pfm"};
    if (line.rfind("$0  ", 0) != 0 && line.rfind("$1  ", 0) != 0 && line.rfind("$H  ", 0) != 0)
        return false;
    return std::any_of(std::begin(parts), std::end(parts),
                       [&](const char* p) { return line.compare(4, std::string::npos, p) == 0; });
}

// The lines of one part of the report: from the first line that opens the
// block `start` ("$1  F-3A.pfm"; the same block written as "$0  F-3A.pfm"
// where it goes on the page before it) up to (not including) the next
// part's opening line (its block, or the start of its table).
std::vector<std::string> page(const std::vector<std::string>& all, const std::string& start) {
    const std::string name = start.substr(4);
    auto it = std::find_if(all.begin(), all.end(), [&](const std::string& l) {
        return l[1] != 'H' && opensPart(l) && l.compare(4, std::string::npos, name) == 0;
    });
    std::vector<std::string> out;
    if (it == all.end()) return out;
    out.push_back(start);
    for (++it; it != all.end() && !opensPart(*it) && it->rfind("$1  ", 0) != 0; ++it)
        out.push_back(*it);
    return out;
}

// The `n` lines after the first one equal to `block` (none when there are
// fewer).
std::vector<std::string> linesAfter(const std::vector<std::string>& all, const std::string& block,
                                    std::size_t n) {
    auto it = std::find(all.begin(), all.end(), block);
    if (it == all.end() || static_cast<std::size_t>(all.end() - it) <= n) return {};
    return std::vector<std::string>(it + 1, it + 1 + static_cast<std::ptrdiff_t>(n));
}

bool has(const std::vector<std::string>& v, const std::string& line) {
    return std::find(v.begin(), v.end(), line) != v.end();
}

void expectHas(const std::vector<std::string>& v, std::initializer_list<const char*> want) {
    for (const char* line : want) EXPECT_TRUE(has(v, line)) << "missing line: " << line;
}

const FixedClock kClock({2026, 12, 10, 21, 48, 15});

// A parsed figure: commands with their numbers, texts after K.
struct Cmd {
    char op;
    std::vector<long> v;
    std::string text;
};
std::vector<Cmd> parseFigure(const std::vector<std::string>& ls) {
    std::vector<Cmd> out;
    for (std::size_t i = 2; i < ls.size(); ++i) {
        std::istringstream in(ls[i]);
        Cmd c;
        in >> c.op;
        long x;
        while (in >> x) c.v.push_back(x);
        if (c.op == 'K') c.text = ls[++i];
        out.push_back(c);
    }
    return out;
}
bool hasCmd(const std::vector<Cmd>& cs, char op, std::vector<long> v) {
    for (const auto& c : cs)
        if (c.op == op && c.v == v) return true;
    return false;
}
const Cmd* text(const std::vector<Cmd>& cs, const std::string& t) {
    for (const auto& c : cs)
        if (c.op == 'K' && c.text == t) return &c;
    return nullptr;
}

// The run asked one question, and that was the data error `message`.
void expectOneDataError(const ScriptedPrompt& prompt, const std::string& message) {
    ASSERT_EQ(prompt.asked.size(), 1u) << message;
    EXPECT_EQ(prompt.asked[0].title, "データエラー");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompt.asked[0].text, message);
}

TEST(SettlementCalc, FullSectionPassesAndEndsTheReport) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("", "0.05");
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::FullSectionOk);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "計算終了");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Information);
    auto rep = lines(dir / "FT.pdt");
    EXPECT_EQ(rep[0], "不等沈下の検討");
    EXPECT_EQ(rep[1], "  26  12  10  21  48  15          FT.pdt");
    EXPECT_EQ(rep[2], "$M0 不等沈下の検討");
    // W = 100, span 4.00: M = 4.00^2 x 100/2 = 800.00
    auto title = page(rep, "$1  F-1説.pfm");
    expectHas(title, {
                         "01  法線直角方向断面",
                         "02   12.00",
                         "03      100.00",
                         "00    4.00",
                         "04        800.00",
                     });
    // sigma_c = 800/62.72 = 12.76 kN/m2 -> 0.01 N/mm2; sigma_t = 800/25.25 = 31.68 -> 0.03
    auto check = page(rep, "$1  F-3A.pfm");
    expectHas(check, {
                         "72    62.72",
                         "66    25.25",
                         "74    12.76",
                         "80     0.03",
                         "82     1.20",
                         "99  0.05",
                         "76   < ",
                         "83  (OK)",
                     });
    EXPECT_EQ(rep.back(), "$0  F-3OK.pfm");
    EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk"));
}

// The dimensions of the section tables print as the values the areas were
// worked out with: entered to 0.001 m, a slab 0.805 m, side walls 0.455 m,
// a partition 0.225 m and a haunch 0.335 m, a section 10.005 m wide,
// H = 10.00 m, so that h_w = 10 - 0.805 = 9.195 m. By hand (0.01, half up):
//   A_1 = 0.805 × 10.005 = 8.054 -> 8.05
//   A_4 = 0.335 × 0.5 × 0.335 × 4 = 0.22445 -> 0.22
//   A_5 = 9.195 × 0.455 × 2 = 8.36745 -> 8.37;  y_5 = 9.195/2 + 0.805 = 5.4025 -> 5.40
//   A_7 = 9.195 × 0.225 × 1 = 2.068875 -> 2.07
// Printed as 0.81 (0.80), 0.46, 0.23 and 9.20 the rows gave 8.46 and 2.12
// beside the 8.37 and 2.07 worked out.
TEST(SettlementCalc, SectionDimensionsPrintAsTheValuesTheAreasWereWorkedOutWith) {
    TempDir dir;
    SettlementData d = caisson(dir);
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 2;  // one partition in the section
    d.Sunpou(SunpouIchi::HashiHeiko) = 4.5;
    d.Sunpou(SunpouIchi::Teiban) = 0.805;
    d.Sunpou(SunpouIchi::Kakuheki) = 0.225;
    d.Sunpou(SunpouIchi::Hanchi) = 0.335;
    d.HekiAtsu = {0.455, 0.455, 0.455};
    d.KentouNagasa(1) = 10.005;  // the slab's width b in this section
    FormState f = form("", "0.05");
    ScriptedPrompt prompt;
    cmdCal_Click(d, f, prompt, kClock);
    const auto rep = lines(dir / "FT.pdt");
    const auto after = [&](const std::string& block, std::size_t n) {
        return linesAfter(rep, block, n);
    };
    EXPECT_EQ(after("$0  F-1A.pfm", 3),
              (std::vector<std::string>{"01  10.005", "02  0.805", "14    8.05"}));
    EXPECT_EQ(after("$0  F-1C1.pfm", 4),
              (std::vector<std::string>{"02  0.805", "07  0.335", "08  × 4", "17    0.22"}));
    EXPECT_EQ(after("$0  F-1C2.pfm", 7),
              (std::vector<std::string>{"00  側壁", "01  × 2", "02  0.805", "09  0.455",
                                        "10  9.195", "18    8.37", "25    5.40"}));
    EXPECT_EQ(
        after("$0  F-1D.pfm", 5),
        (std::vector<std::string>{"02  0.805", "11  0.225", "12  9.195", "13  × 1", "19    2.07"}));
    // The second table prints the same dimensions.
    EXPECT_EQ(
        after("$0  F-2C2.pfm", 5),
        (std::vector<std::string>{"00  側壁", "01  × 2", "09  0.455", "10  9.195", "18    8.37"}));
    EXPECT_EQ(after("$0  F-2D.pfm", 3),
              (std::vector<std::string>{"11  0.225", "12  9.195", "13  × 1"}));
}

// A caisson 25 m high on a slab of 1.505 m, side walls 0.455 m, a section
// 10.505 m wide: the wall height h_w = 25 - 1.505 = 23.495 m and b take six
// characters with their millimetres, the slab thickness five. By hand
// (0.01, half up):
//   A_1 = 1.505 × 10.505 = 15.810025 -> 15.81
//   A_5 = 23.495 × 0.455 × 2 = 21.38045 -> 21.38
//   y_5 = 23.495/2 + 1.505 = 13.2525 -> 13.25
// Both tables print each dimension as it was worked with: the wall height
// read "23.50" in both, and the slab row of table F-2 "10.51" and "1.51",
// as if the section were 10.51 m wide on a slab of 1.51 m.
TEST(SettlementCalc, DimensionsOfSixCharactersPrintWithTheirMillimetres) {
    TempDir dir;
    SettlementData d = caisson(dir);
    d.ZenKou = 25.0;
    d.Sunpou(SunpouIchi::Teiban) = 1.505;
    d.HekiAtsu = {0.455, 0.455, 0.455};
    d.KentouNagasa(1) = 10.505;  // the slab's width b in this section
    FormState f = form("", "0.05");
    f.txtZT = "2500";
    test::setLayers(f, {{400, 0, 50}, {1000, 20000, 0}, {1100, 30000, 0}});
    ScriptedPrompt prompt;
    cmdCal_Click(d, f, prompt, kClock);
    const auto rep = lines(dir / "FT.pdt");
    const auto after = [&](const std::string& block, std::size_t n) {
        return linesAfter(rep, block, n);
    };
    EXPECT_EQ(after("$0  F-1A.pfm", 3),
              (std::vector<std::string>{"01  10.505", "02  1.505", "14   15.81"}));
    EXPECT_EQ(after("$0  F-1C2.pfm", 7),
              (std::vector<std::string>{"00  側壁", "01  × 2", "02  1.505", "09  0.455",
                                        "10  23.495", "18   21.38", "25   13.25"}));
    EXPECT_EQ(after("$0  F-2A.pfm", 3),
              (std::vector<std::string>{"01  10.505", "02  1.505", "14   15.81"}));
    EXPECT_EQ(
        after("$0  F-2C2.pfm", 5),
        (std::vector<std::string>{"00  側壁", "01  × 2", "09  0.455", "10  23.495", "18   21.38"}));
}

// A run killed while it wrote the report or the figure left the temporary
// file of it ("<name>.tmp<pid>_<n>"); the next run deletes those whose
// process has ended, and leaves one of a process that runs (process 1
// always does) and the temporaries of other files.
TEST(SettlementCalc, TemporariesThatAKilledRunLeftGoWithTheNextRun) {
    TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child);
    const std::vector<std::string> left = {"FT.pdt.tmp" + ended + "_3",
                                           "F連力図.pzk.tmp" + ended + "_4"};
    const std::vector<std::string> kept = {"FT.pdt.tmp1_2", "sample.FTW.tmp" + ended + "_0"};
    for (const std::string& n : left) zuv::test::writeBytes(dir / n, "half a file");
    for (const std::string& n : kept) zuv::test::writeBytes(dir / n, "x");
    SettlementData d = caisson(dir);
    FormState f = form("", "0.05");
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::FullSectionOk);
    for (const std::string& n : left) EXPECT_FALSE(std::filesystem::exists(dir / n)) << n;
    for (const std::string& n : kept) EXPECT_TRUE(std::filesystem::exists(dir / n)) << n;
}

// The report and figure of an earlier run under their names in another
// letter case ("ft.PDT", "f連力図.PZK", as a copy of the work folder from
// another system leaves them): the run removed the exact names only, and the
// report viewer, which shows every report of the folder whatever the letter
// case of its name, showed the earlier run's report beside this one's. They
// go before the run as the outputs of the exact names do.
TEST(SettlementCalc, AnEarlierReportAndFigureInAnotherLetterCaseGoBeforeTheRun) {
    TempDir dir;
    SettlementData d = caisson(dir);
    // The cracked section is checked (M = 4000 entered, no tension allowed):
    // report and figure.
    FormState cracked = form("4000", "0");
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, cracked, prompt, kClock), CalcOutcome::CrackedChecked);
    std::filesystem::rename(dir / "FT.pdt", dir / "ft.PDT");
    std::filesystem::rename(dir / "F連力図.pzk", dir / "f連力図.PZK");
    // The full section passes: a report and no figure.
    FormState full = form("", "0.05");
    ASSERT_EQ(cmdCal_Click(d, full, prompt, kClock), CalcOutcome::FullSectionOk);
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"FT.pdt"});
}

// Another calculation holds the work folder: a run of the main program
// (zuv-calc, another process) that deleted the settlement report as it began
// and is writing its own reports. The settlement check then deletes and
// writes nothing there (the report and figure in the folder stay whole, not
// replaced by this check's of another caisson), says so as the main
// program's calculation says it, and runs once the other has ended.
TEST(SettlementCalc, AnotherCalculationInTheWorkFolderRefusesTheRunAndKeepsItsFiles) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState cracked = form("4000", "0");
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, cracked, prompt, kClock), CalcOutcome::CrackedChecked);
    const std::string report = zuv::test::fileBytes(dir / "FT.pdt");
    const std::string figure = zuv::test::fileBytes(dir / "F連力図.pzk");

    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        WorkFolderLock held;
        const char ok = held.take(dir.path()) ? 'y' : 'n';
        (void)::write(ready[1], &ok, 1);
        char go;
        (void)::read(done[0], &go, 1);
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');

    FormState full = form("", "0.05");
    ScriptedPrompt refused;
    EXPECT_EQ(cmdCal_Click(d, full, refused, kClock), CalcOutcome::FolderBusy);
    ASSERT_EQ(refused.asked.size(), 1u);
    EXPECT_EQ(refused.asked[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(refused.asked[0].title, "計算中止");
    EXPECT_EQ(refused.asked[0].text, workFolderBusyText(dir.path()));
    EXPECT_EQ(zuv::test::fileBytes(dir / "FT.pdt"), report);
    EXPECT_EQ(zuv::test::fileBytes(dir / "F連力図.pzk"), figure);
    EXPECT_TRUE(full.lbli.empty());

    (void)::write(done[1], "x", 1);
    ::waitpid(other, nullptr, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
    ScriptedPrompt after;
    EXPECT_EQ(cmdCal_Click(d, full, after, kClock), CalcOutcome::FullSectionOk);
    EXPECT_NE(zuv::test::fileBytes(dir / "FT.pdt"), report);
    EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk"));
    EXPECT_FALSE(std::filesystem::exists(dir / kWorkFolderLockName));
}

// Each box of a run ends it: the work folder is let go before the box, so
// that a calculation started while 計算終了 (or an error) waits for the
// engineer runs, where it used to be told the folder was in use by another
// calculation. The report is whole on the disk by then.
TEST(SettlementCalc, TheWorkFolderIsFreeWhileTheBoxOfTheRunWaits) {
    // The engineer, before answering a box, starts another calculation in the
    // same folder: it takes the folder or is refused.
    class Probing : public ScriptedPrompt {
      public:
        explicit Probing(std::filesystem::path folder) : folder_(std::move(folder)) {}
        std::vector<std::string> seen;
        PromptAnswer ask(const PromptRequest& r) override {
            WorkFolderLock another;
            const bool free = another.take(folder_);
            seen.push_back(r.text + (free ? " | free" : " | in use") +
                           (std::filesystem::exists(folder_ / "FT.pdt") ? " | FT.pdt" : ""));
            return ScriptedPrompt::ask(r);
        }

      private:
        std::filesystem::path folder_;
    };
    struct Case {
        const char* what;
        std::string moment, keisuu;
        double weight;
        CalcOutcome outcome;
        std::string seen;
    };
    const Case cases[] = {
        {"full section", "", "0.05", 0, CalcOutcome::FullSectionOk, "計算終了 | free | FT.pdt"},
        {"cracked section", "4000", "0", 0, CalcOutcome::CrackedChecked,
         "計算終了 | free | FT.pdt"},
        {"refused weight", "", "0.05", -1, CalcOutcome::InputError,
         "重量が負の値です。\r重量を再入力してください | free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(c.moment, c.keisuu);
        if (c.weight != 0) f.txtW_ = std::to_string(static_cast<int>(c.weight));
        Probing prompt(dir.path());
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), c.outcome);
        EXPECT_EQ(prompt.seen, std::vector<std::string>{c.seen});
    }
}

TEST(SettlementCalc, CrackedSectionPagesAndFigure) {
    TempDir dir;
    SettlementData d = caisson(dir);
    // sigma_ta = 0 x 24 = 0: any tension fails the full section. M = 4000 entered directly.
    FormState f = form("4000", "0");
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "計算終了");
    EXPECT_EQ(f.lbli, "1");
    auto rep = lines(dir / "FT.pdt");

    // Full section: sigma_t = 4000/25.25 = 158.42 -> 0.16 >= 0 fails.
    auto check = page(rep, "$1  F-3A.pfm");
    expectHas(check, {
                         "04       4000.00",
                         "81   > ",
                         "83  (OUT)",
                         "$0  F-3OUT.pfm",
                     });
    EXPECT_TRUE(has(page(rep, "$1  F-2説.pfm"), "00  法線直角方向"));

    // Hand calculation of the cracked section (cm, cm2):
    // nAs = 750; sum(Ac+nAs) from the top 50750, 50000, 30000; d = 350, 300, 150.
    // T = 750 x 350/1e4 = 26.25, + 750 x 300/1e4 = 48.75, + 11.25 = 60.00;
    // C(1) = 30000 x 300/1e4 = 900.00 > T(1): U = 1.
    auto fh1 = page(rep, "$1  FH1-H.pfm");
    expectHas(fh1, {
                       "01  400.00",
                       "04    750.00",
                       "06   50750.00",
                       "00  合計",
                       "01  1000.00",
                       "02  50000.00",
                   });
    auto fh2 = page(rep, "$1  FH2-S.pfm");
    EXPECT_TRUE(has(fh2, "06     48.75"));
    EXPECT_TRUE(has(fh2, "06    900.00"));
    // a_t = 300/(26.25 - 48.75) = -13.33333, b_t = 48.75 x 13.33333 = 649.99984;
    // a_c = 300/900 = 0.33333, b_c = 0; Dy = 0.33333 x 649.99984/13.66666 = 15.85;
    // Dx = 284.15; Ao = 26.25 + 284.15 x 750/1e4 = 47.56; Y = 834.15 again in
    // X = 全高 － Y = 1000.00 － 834.15 = 165.85
    auto fh3 = page(rep, "$1  FH3.pfm");
    std::vector<std::string> want3 = {
        "$1  FH3.pfm",     "00  $S1$Z",    "01  $S2$Z",    "40  $S1'$Z",      "30     10000",
        "02   300.00",     "03     26.25", "04     48.75", "05    -13.33333", "06     0.00",
        "08    649.99984", "13    900.00", "14      0.00", "15      0.33333", "18      0.00000",
        "19    15.85",     "31   284.15",  "07    400.00", "09    300.00",    "20    834.15",
        "21   1000.00",    "20    834.15", "22    165.85", "24    750.00",    "27     47.56"};
    EXPECT_EQ(fh3, want3);
    // strips: 26.25 x 350/2 = 4593.75; (26.25 + 47.56) x 284.15/2 = 10486.56;
    // 47.56 x 15.85/2 = 376.91; sum 15457.22; I = 20000 x 15457.22 = 309144400
    auto fh4 = page(rep, "$1  FH4-H.pfm");
    expectHas(fh4, {
                       "06     4593.75",
                       "06    10486.56",
                       "06      376.91",
                       "06    15457.22",
                       "02      309144400",
                   });
    EXPECT_EQ(std::count(fh4.begin(), fh4.end(), "$0  FH4-B3.pfm"), 2);
    EXPECT_TRUE(has(fh4, "$0                   F連力図.pzk"));  // the figure before FH5
    // sigma_c = 4000e6/(1e4 x 309144400) x 165.85 x 10 = 2.146;
    // sigma_s = 15 x ... x 8341.5 = 161.90; both below 9 and 196.
    // (Directly: x = 5.1e6/30750 = 165.854, I = 309146341: the same to 0.001 %.)
    auto fh5 = page(rep, "$1  FH5.pfm");
    std::vector<std::string> want5 = {
        "$1  FH5.pfm",  "00   4000.00", "01      309144400",
        "02    165.85", "03    834.15", "04       2.1",
        "05       9.0", "30  15",       "08   ＜",
        "06     161.9", "07     196.0", "10  OK",
        "09   ＜",      "11  OK",       "12  以上の結果より不等沈下に対して安全である。"};
    EXPECT_EQ(fh5, want5);
    EXPECT_EQ(rep.back(), want5.back());
}

TEST(SettlementCalc, LimitStateFailureNotesThenCrackedPages) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("34000", "0.05");
    f.OS = 1;
    f.T_gen = {"1.0", "1.1", "1.3", "24"};
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked);
    auto rep = lines(dir / "FT.pdt");
    // r_t = 34000/(25.25 x 1.47206/1.1 x 1000) = 1.0062 > 1; r_c = 34000/153272 = 0.2218,
    // both printed to the nearest at the second decimal; f_t with three
    auto check = page(rep, "$1  F-3B.pfm");
    expectHas(check, {
                         "50   24.00",
                         "53    1.472",
                         "58   0.22",
                         "59   1.01",
                         "60  ≦",
                         "61  ＞",
                         "63  (OUT)",
                     });
    std::vector<std::string> tail(check.end() - 3, check.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"$0  1行.pfm", "00     引張側でγi・Md/Mud＞1.0となる。",
                                        "$0  F-3OUTB.pfm"}));
    // The cracked section is judged against the allowable stresses whatever the method.
    EXPECT_TRUE(has(page(rep, "$1  FH5.pfm"), "07     196.0"));
}

// The ratios γi·Md/Mud of the limit-state page are printed to the nearest
// with two significant digits at least, so that γi·Md/(1000·Mud) worked with
// the printed figures gives them, and always agree with the verdict beside
// them: a ratio above 1.0 takes the decimals that show it above, never 1.00.
// Z_t = 25.25, Z_c = 62.72 m3; f'ck 24: 24^(2/3) = 8.320335, f_t = 0.23 x
// 8.320335 / 1.3 = 1.472059, f_c = 0.42 x 8.320335 / 1.3 = 2.688108;
// Mud_t = 25.25 x 1.472059 / 1.1 = 33.79045 MN·m, Mud_c = 62.72 x 2.688108 /
// 1.1 = 153.2710 MN·m; r = M / (Mud x 1000) with γi = 1.0.
TEST(SettlementCalc, LimitStateRatiosPrintTheFiguresTheirVerdictsRead) {
    struct Case {
        const char* M;
        const char* rc;  // field 58
        const char* rt;  // field 59
        const char* tSign;
        const char* tVerdict;
    } cases[] = {
        // r_t = 33925 / 33790.45 = 1.00398 > 1.0: 1.004, not 1.00; r_c = 0.22134 -> 0.22
        {"33925", "58   0.22", "59  1.004", "61  ＞", "63  (OUT)"},
        // r_t = 33790.5 / 33790.45 = 1.0000014: still above 1.0, so 1.000001
        {"33790.5", "58   0.22", "59  1.000001", "61  ＞", "63  (OUT)"},
        // r_t = 33700 / 33790.45 = 0.99732 -> 1.00, within 1.0; r_c = 0.21987 -> 0.22
        {"33700", "58   0.22", "59   1.00", "61  ≦", "63  (OK)"},
        // r_t = 2000 / 33790.45 = 0.05919 -> 0.059; r_c = 2000 / 153271 = 0.01305 -> 0.013
        {"2000", "58  0.013", "59  0.059", "61  ≦", "63  (OK)"},
        // r_c = 200 / 153271 = 0.0013049 -> 0.0013 (two decimals gave 0.00, rounded up 0.01)
        {"200", "58  0.0013", "59  0.0059", "61  ≦", "63  (OK)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(c.M, "0.05");
        f.OS = 1;
        f.T_gen = {"1.0", "1.1", "1.3", "24"};
        ScriptedPrompt prompt;
        cmdCal_Click(d, f, prompt, kClock);
        auto check = page(lines(dir / "FT.pdt"), "$1  F-3B.pfm");
        for (const char* want : {c.rc, c.rt, c.tSign, c.tVerdict})
            EXPECT_TRUE(has(check, want)) << "M = " << c.M << ": missing line " << want;
    }
}

// The allowable-stress check of the full section judges the stresses in
// N/mm2 rounded to 0.01, as printed: a stress equal to its allowable value
// fails, and the sign between the two equal figures is " = ", not " > ".
// Z_c = 62.72, Z_t = 25.25 m3; sigma = M / Z in kN/m2, / 1000 in N/mm2.
TEST(SettlementCalc, FullSectionSignAtTheAllowableStress) {
    struct Case {
        const char* M;
        const char* keisuu;
        std::vector<std::string> want;
    } cases[] = {
        // sigma_c = 564480 / 62.72 = 9000.00 -> 9.00 = sigma_ca 9.00: OUT;
        // sigma_t = 564480 / 25.25 = 22355.64 -> 22.36 < 1 x 24 = 24.00
        {"564480",
         "1",
         {"75     9.00", "77     9.00", "76   = ", "78  (OUT)", "81   < ", "83  (OK)"}},
        // sigma_t = 30300 / 25.25 = 1200.00 -> 1.20 = 0.05 x 24 = 1.20: OUT;
        // sigma_c = 30300 / 62.72 = 483.10 -> 0.48 < 9.00
        {"30300",
         "0.05",
         {"80     1.20", "82     1.20", "81   = ", "83  (OUT)", "76   < ", "78  (OK)"}},
        // sigma_t = 30600 / 25.25 = 1211.88 -> 1.21 > 1.20
        {"30600", "0.05", {"80     1.21", "82     1.20", "81   > ", "83  (OUT)"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(c.M, c.keisuu);
        ScriptedPrompt prompt;
        cmdCal_Click(d, f, prompt, kClock);
        auto check = page(lines(dir / "FT.pdt"), "$1  F-3A.pfm");
        for (const auto& want : c.want) {
            EXPECT_TRUE(has(check, want)) << "M = " << c.M << ": missing line " << want;
        }
        EXPECT_TRUE(has(check, "$0  F-3OUT.pfm")) << "M = " << c.M;
    }
}

// The stresses of the cracked section are judged unrounded and printed with
// one decimal beside their allowable values: the sign between them never
// contradicts the printed figures, and a stress that passes never prints as
// the same figure as its allowable value (the pair then takes as many
// decimals as it needs to differ). The section of form(): bars 750 cm2
// (n x As) at 800 cm below the top, concrete 30000 cm2 lumped at 150 cm below
// it (the 20000 cm2 layer lies in tension). Neutral axis: 30000 (x - 150) =
// 750 (800 - x), x = 5.1e6 / 30750 = 165.85366 cm, y = 1000 - x = 834.14634;
// I = 30000 x 15.85366^2 + 750 x 634.14634^2 = 309146341 cm4;
// sigma_s = 15 M 1e3 y / I = 0.0404733 M, sigma_c = M 1e3 x / I = 0.00053649 M.
// The funicular tables give the same to five figures: T = 26.25, 48.75, 60;
// C(1) = 900; a_t = 300 / -22.5 = -13.33333, b_t = 649.99984, a_c = 0.33333,
// b_c = 0; D_y = 216.66445 / 13.66666 = 15.85, D_x = 284.15, Ao = 26.25 +
// 284.15 x 0.075 = 47.56; strips 4593.75 + 10486.56 + 376.91 = 15457.22, I =
// 309144400; y = 400 + 150 + 284.15 = 834.15, x = 165.85.
TEST(SettlementCalc, CrackedSectionSignsAgreeWithThePrintedStresses) {
    struct Case {
        const char* M;
        const char* sigmaSA;
        const char* sigmaCA;
        std::vector<std::string> want;
        bool safe;
    } cases[] = {
        // sigma_s = 4841.6 x 15 x 1e3 x 834.15 / 309144400 = 195.958, below 196
        // but 196.0 with one decimal: two decimals tell them apart, 195.96 <
        // 196.00; sigma_c = 4841.6 x 1e3 x 165.85 / 309144400 = 2.59742, 2.6 and
        // 2.60 like sigma_ca: three decimals, 2.597 < 2.600
        {"4841.6",
         "196",
         "2.6",
         {"04     2.597", "05     2.600", "08   ＜", "06    195.96", "07    196.00", "10  OK",
          "09   ＜", "11  OK"},
         true},
        // sigma_s = 4842.5 x 15 x 1e3 x 834.15 / 309144400 = 195.994 passes
        // 196: 195.99 < 196.00; sigma_c = 2.598 < 9.0 keeps one decimal
        {"4842.5",
         "196",
         "9",
         {"04       2.6", "05       9.0", "08   ＜", "06    195.99", "07    196.00", "10  OK",
          "09   ＜", "11  OK"},
         true},
        // sigma_s = 195.810 -> 195.8 < 196.0; sigma_c = 2.5955 -> 2.6 < 9.0
        {"4838",
         "196",
         "9",
         {"04       2.6", "05       9.0", "08   ＜", "06     195.8", "07     196.0", "10  OK",
          "09   ＜", "11  OK"},
         true},
        // sigma_s = 195.992 above 195.99: OUT; the allowable value prints with
        // the two decimals the check uses, and the stress with it: 195.99 ≧
        // 195.99 reads them truly
        {"4842.5",
         "195.99",
         "9",
         {"04       2.6", "05       9.0", "08   ＜", "06    195.99", "07    195.99", "10  OK",
          "09   ≧", "11  OUT"},
         false},
        // An allowable value of two decimals prints as the check uses it, not
        // as 195.9 or 196.0: sigma_s = 195.810 < 195.95 prints 195.81 < 195.95
        {"4838",
         "195.95",
         "9",
         {"04       2.6", "05       9.0", "08   ＜", "06    195.81", "07    195.95", "10  OK",
          "09   ＜", "11  OK"},
         true},
        // sigma_s = 195.992 above 195.95: OUT, 195.99 ≧ 195.95
        {"4842.5",
         "195.95",
         "9",
         {"04       2.6", "05       9.0", "08   ＜", "06    195.99", "07    195.95", "10  OK",
          "09   ≧", "11  OUT"},
         false},
        // sigma_ca of two decimals: sigma_c = 4838 x 1e3 x 165.85 / 309144400 =
        // 2.5955 below 2.65 prints 2.60 < 2.65, not 2.6 < 2.7 (or 2.6)
        {"4838",
         "196",
         "2.65",
         {"04      2.60", "05      2.65", "08   ＜", "06     195.8", "07     196.0", "10  OK",
          "09   ＜", "11  OK"},
         true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(c.M, "0");  // no tensile strength: the full section fails
        f.T_kyo[0] = c.sigmaSA;
        f.T_kyo[1] = c.sigmaCA;
        ScriptedPrompt prompt;
        ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked) << "M = " << c.M;
        auto fh5 = page(lines(dir / "FT.pdt"), "$1  FH5.pfm");
        for (const auto& want : c.want) {
            EXPECT_TRUE(has(fh5, want)) << "M = " << c.M << ": missing line " << want;
        }
        EXPECT_EQ(has(fh5, "12  以上の結果より不等沈下に対して安全である。"), c.safe)
            << "M = " << c.M;
    }
}

// The layer inputs of the first cracked-section table print as the check
// uses them: a cell left with three decimals (a height of 400.125 cm) printed
// 400.13 beside sums worked out with 400.125. Values of two decimals or fewer
// print as before.
TEST(SettlementCalc, LayerInputsPrintAsTheCheckUsesThem) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    // 400.125 + 299.875 + 300 = 1000 cm, the total height.
    test::setLayers(f, {{400.125, 0, 50.125}, {299.875, 20000.125, 0}, {300, 30000, 0}});
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked);
    const auto fh1 = page(lines(dir / "FT.pdt"), "$1  FH1-H.pfm");
    const char* want[] = {
        "01  400.125",   // height, 6 columns grown to 7
        "03    50.125",  // bar area in 8 columns
        "01  299.875",
        "02  20000.125",  // concrete area, 8 columns grown to 9
        "01  300.00",     // two decimals as before
        "02  30000.00",
    };
    for (const char* line : want) { EXPECT_TRUE(has(fh1, line)) << "missing line: " << line; }
}

// A moment entered directly is used as typed (only the weight's moment is
// rounded to 0.01 kN·m): 4000.125 printed 4000.13 on every page beside
// stresses worked out with 4000.125. It prints with its decimals; one of two
// decimals or fewer prints as before. The first page gives it as the moment
// entered (field 05), the check page as M (field 04).
TEST(SettlementCalc, AnEnteredMomentPrintsAsTheCheckUsesIt) {
    struct Case {
        const char* moment;
        const char* firstPage;       // F-1説, 12 columns
        const char* fullSection;     // F-3A, 12 columns
        const char* crackedSection;  // FH5, 8 columns grown to fit
    } cases[] = {
        {"4000.125", "05      4000.125", "04      4000.125", "00  4000.125"},
        {"4000.5", "05       4000.50", "04       4000.50", "00   4000.50"},
        {"4000", "05       4000.00", "04       4000.00", "00   4000.00"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(c.moment, "0");
        ScriptedPrompt prompt;
        ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked) << c.moment;
        const auto rep = lines(dir / "FT.pdt");
        EXPECT_TRUE(has(page(rep, "$1  F-1説.pfm"), c.firstPage)) << c.moment;
        EXPECT_TRUE(has(page(rep, "$1  F-3A.pfm"), c.fullSection)) << c.moment;
        EXPECT_TRUE(has(page(rep, "$1  FH5.pfm"), c.crackedSection)) << c.moment;
    }
}

TEST(SettlementCalc, PagesOfACrossingInTheFirstInterval) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    // Heavy bars: 20000 (x - 150) + 20000 (x - 450) = 30000 (800 - x), x = 514.29 from
    // the compression edge, between the centres of layers 1 and 2.
    test::setLayers(f, {{400, 0, 2000}, {300, 20000, 0}, {300, 20000, 0}});
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked);
    EXPECT_EQ(f.lbli, "0");
    EXPECT_NEAR(d.ChuuritsuX, 514.29, 0.02);
    auto rep = lines(dir / "FT.pdt");
    auto fh3 = page(rep, "$1  FH3.pfm");
    EXPECT_TRUE(has(fh3, "00  $S0$Z"));
    EXPECT_TRUE(has(fh3, "03      0.00"));  // T(0): the tension line starts at 0
    // The compression table starts at row 0; FH4 starts with the crossing strip.
    auto fh2 = page(rep, "$1  FH2-S.pfm");
    auto comp = std::find(fh2.begin(), fh2.end(), "02  ・圧縮側連力線");
    ASSERT_NE(comp, fh2.end());
    EXPECT_TRUE(std::find(comp, fh2.end(), "01     0") != fh2.end());
    auto fh4 = page(rep, "$1  FH4-H.pfm");
    ASSERT_GE(fh4.size(), 2u);
    EXPECT_EQ(fh4[1], "$0  FH4-B3.pfm");
    EXPECT_EQ(std::count(fh4.begin(), fh4.end(), "$0  FH4-B3.pfm"), 2);
    EXPECT_EQ(std::count(fh4.begin(), fh4.end(), "$0  FH4-B1.pfm"), 1);  // row N
    // Figure: the tension line is one segment from the centre of layer 1
    // (y = 500 + 200 x 2.00 = 900 on the baseline x = 2800) to the crossing at
    // 1000 - 514.29 = 485.71 cm from the tension edge: y = 500 + 200 x 4.8571 = 1471,
    // x = 2800 + about 1000 (the crossing ordinate is scaled to about 1000 units).
    auto cs = parseFigure(lines(dir / "F連力図.pzk"));
    const Cmd* first = nullptr;
    for (const auto& c : cs)
        if (c.op == 'L' && c.v.size() == 6 && c.v[0] == 2800 && c.v[1] == 900 && c.v[2] != 2800) {
            first = &c;
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->v[2], 3800, 1);
    EXPECT_NEAR(first->v[3], 1471, 1);
}

TEST(SettlementCalc, FunicularFigureIsDrawnWhereTheSectionIs) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked);
    auto ls = lines(dir / "F連力図.pzk");
    ASSERT_GE(ls.size(), 3u);
    EXPECT_EQ(ls[0], "F連力図.pzk");
    EXPECT_EQ(ls[1], "46 30");
    auto cs = parseFigure(ls);
    ASSERT_NE(text(cs, "連力線図"), nullptr);
    EXPECT_EQ(text(cs, "連力線図")->v, (std::vector<long>{100, 300, 100, 100, 0, 3}));
    // Scale: H = L(1) = 10 m, not wider than high: S = 2000/10 = 200 units per m.
    // Section from x 500 to 500 + 100 + 1800 + 100 = 2500, y 500 to 2500.
    EXPECT_TRUE(hasCmd(cs, 'L', {500, 2500, 2500, 2500, 0, 1}));  // underside
    EXPECT_TRUE(hasCmd(cs, 'L', {500, 500, 600, 500, 0, 1}));     // left wall top
    EXPECT_TRUE(hasCmd(cs, 'L', {600, 2300, 2400, 2300, 0, 1}));  // slab top (1 m slab)
    EXPECT_TRUE(hasCmd(cs, 'L', {2500, 500, 2500, 2500, 0, 1}));  // right outer face
    // Height 10000 mm, vertical, centred: y = 2000/2 + 500 + 12.5 x 5 = 1562.5 -> 1562
    ASSERT_NE(text(cs, "10000"), nullptr);
    // Baseline 300 right of the section.
    EXPECT_TRUE(hasCmd(cs, 'L', {2800, 500, 2800, 2500, 0, 1}));
    // Points: y = 500 + 200 x (distance from the tension edge in m): layer-1 centre
    // 2.00 m -> 900; layer-2 centre 5.50 m -> 1600; neutral axis 8.3415 m -> 2168;
    // layer-3 centre 8.50 m -> 2200. Ordinates x F = 1000/47.56 = 21.026:
    // 26.25 -> 552, 47.56 -> 1000.
    EXPECT_TRUE(hasCmd(cs, 'L', {2800, 900, 3352, 1600, 0, 1}));
    EXPECT_TRUE(hasCmd(cs, 'L', {2800, 1600, 3352, 1600, 0, 1}));
    EXPECT_TRUE(hasCmd(cs, 'L', {3352, 1600, 3800, 2168, 0, 1}));
    EXPECT_TRUE(hasCmd(cs, 'L', {3800, 2168, 2800, 2200, 0, 1}));
    EXPECT_TRUE(hasCmd(cs, 'L', {2800, 2200, 2800, 2200, 0, 1}));  // zero-length last ordinate
    // Level texts (cm): 400/2 = 200, 834.15 - 200 = 634, 165.85 - 150 = 16, 300/2 = 150,
    // adding up to the height 1000.
    for (const char* t : {"200", "634", "16", "150"}) EXPECT_NE(text(cs, t), nullptr) << t;
    EXPECT_TRUE(hasCmd(cs, 'Y', {3950, 900, 3950, 500, -25, 50, 1}));
    EXPECT_TRUE(hasCmd(cs, 'Y', {3950, 900, 3950, 2168, 25, 50, 2}));
    // Crossing ordinate 47.56 below the diagram, centred on its arrow:
    // x = 21.026 x 47.56/2 + 2800 - 12.5 x 5 = 3237.498 -> 3237.
    EXPECT_TRUE(hasCmd(cs, 'L', {3800, 2168, 3800, 2900, 0, 1}));
    ASSERT_NE(text(cs, "47.56"), nullptr);
    EXPECT_EQ(text(cs, "47.56")->v, (std::vector<long>{3237, 2850, 50, 50, 0, 3}));
}

// The report opens a page for the full section and for the cracked
// section only; their parts follow one another as far as a page takes
// them. A page each left the first page with the heading alone, the
// cracked section's heading alone on its page and most pages half empty.
// The cracked section's two tables of many rows (one a layer) are tables
// whose header the viewer repeats on a page they continue on.
TEST(SettlementCalc, PagesOpenOnlyForTheFullAndTheCrackedSection) {
    struct Case {
        const char* name;
        const char* moment;
        const char* keisuu;
        int16_t method;
        std::vector<std::string> opening;
    } cases[] = {
        {"full section passes", "", "0.05", 0, {"$1  F-1説.pfm"}},
        {"cracked, allowable stress", "4000", "0", 0, {"$1  F-1説.pfm", "$1  F-2説.pfm"}},
        {"cracked, limit state", "40000", "0.05", 1, {"$1  F-1説.pfm", "$1  F-2説.pfm"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(c.moment, c.keisuu);
        f.OS = c.method;
        ScriptedPrompt prompt;
        ASSERT_NE(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << c.name;
        const auto rep = lines(dir / "FT.pdt");
        std::vector<std::string> opening;
        for (const auto& l : rep)
            if (l.rfind("$1", 0) == 0) opening.push_back(l);
        EXPECT_EQ(opening, c.opening) << c.name;
        if (c.opening.size() < 2) continue;
        for (const char* header : {"FH1-H.pfm", "FH4-H.pfm"}) {
            const auto at = std::find(rep.begin(), rep.end(), std::string("$H  ") + header);
            ASSERT_NE(at, rep.end()) << c.name << ": " << header;
            EXPECT_EQ(*(at + 1), std::string("$0  ") + header) << c.name;
        }
    }
}

// The level texts right of the funicular diagram (edge to centre of layer
// 1, to the neutral axis, to the centre of the last layer, to the edge) are
// read on paper: each stands clear of the others, of the level lines and of
// the arrowheads of the dimension lines. A text centred on an interval
// shorter than itself stood over the arrowheads and the lines (the 16 cm
// from the neutral axis to the centre of the last layer below), and two
// short intervals one under the other printed their texts as one number
// ("35" over "64" read "3564", and again when set beside the level lines in
// one column a fifth of a text size apart). The figure says the unit of
// each part.
TEST(SettlementCalc, FunicularLevelTextsStandApartAndTheUnitsAreStated) {
    struct Case {
        const char* name;
        std::vector<test::Layer> layers;
        int beside;  // texts that do not fit their interval
    } cases[] = {
        // The neutral axis 165.85 cm above the edge, 15.85 above the centre
        // of the last layer (300 cm).
        {"one short interval", {{400, 0, 50}, {300, 20000, 0}, {300, 30000, 0}}, 1},
        // A last layer of 70 cm: 35 cm to its centre (70 units, where "35"
        // and its arrowheads take 100), and the neutral axis 59.68 cm above
        // the edge, 25 above that centre: the two texts, centred 24.68
        // units apart, are 50 long each.
        {"two short intervals", {{400, 0, 20}, {300, 20000, 0}, {230, 2000, 0}, {70, 9000, 0}}, 2},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("4000", "0");
        test::setLayers(f, c.layers);
        ScriptedPrompt prompt;
        ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked) << c.name;
        const auto cs = parseFigure(lines(dir / "F連力図.pzk"));
        EXPECT_NE(text(cs, "（寸法の単位　断面: mm　連力線図: cm）"), nullptr);
        zuv::test::expectNoTwoTextsReadAsOne(zuv::test::parseFigureFile(dir / "F連力図.pzk"),
                                             c.name);
        // Upright texts of size 50 right of the diagram's baseline: a box
        // 50 wide left of the anchor, 25 a character long up from it.
        struct Box {
            std::string text;
            long left, right, top, bottom;
        };
        std::vector<Box> boxes;
        long baseline = 0;
        for (const auto& k : cs)
            if (k.op == 'K' && k.v.size() >= 5 && k.v[4] == 90 && k.v[0] > 1000)
                boxes.push_back({k.text, k.v[0] - 50, k.v[0],
                                 k.v[1] - 25 * static_cast<long>(k.text.size()), k.v[1]});
        for (const auto& l : cs)
            if (l.op == 'L' && l.v[0] == l.v[2] && l.v[0] > baseline) baseline = l.v[0];
        ASSERT_EQ(boxes.size(), 4u) << c.name;
        long dimensionLine = 0;
        int beside = 0;
        for (const auto& y : cs)
            if (y.op == 'Y' && y.v[0] == y.v[2] && y.v[0] > 1000) dimensionLine = y.v[0];
        for (const Box& b : boxes) beside += b.left > dimensionLine;
        EXPECT_EQ(beside, c.beside) << c.name;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& o = boxes[j];
                EXPECT_FALSE(b.left < o.right && o.left < b.right && b.top < o.bottom &&
                             o.top < b.bottom)
                    << c.name << ": " << b.text << " over " << o.text;
            }
            for (const auto& l : cs) {
                // A level line through the text.
                if (l.op == 'L' && l.v[1] == l.v[3] && b.top < l.v[1] && l.v[1] < b.bottom &&
                    std::min(l.v[0], l.v[2]) < b.right && b.left < std::max(l.v[0], l.v[2]))
                    ADD_FAILURE() << c.name << ": a level line through " << b.text;
                // An arrowhead (25 long) of a dimension line within the text.
                if (l.op == 'Y' && l.v[0] == l.v[2] && b.left <= l.v[0] && l.v[0] <= b.right + 25)
                    for (long end : {l.v[1], l.v[3]})
                        if (b.top < end && end < b.bottom)
                            ADD_FAILURE() << c.name << ": an arrowhead within " << b.text;
            }
        }
    }
}

TEST(SettlementCalc, FunicularFigureDrawsTheHeightTheCheckUsed) {
    // The engineer checks a section 12 m high (txtZT 1200) of a caisson handed
    // over 10 m high: the section drawn and the funicular lines beside it are
    // those of the 12 m section the check used.
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    f.txtZT = "1200";
    test::setLayers(f, {{400, 0, 50}, {400, 20000, 0}, {400, 30000, 0}});
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked);
    // Cracked section by hand: nAs = 750; d = 400, 400, 200; T = 30, 60, 75;
    // C(1) = 30000 x 400/1e4 = 1200 > 30: U = 1. a_t = 400/(30 - 60) = -13.33333,
    // b_t = 799.9998, a_c = 400/1200 = 0.33333, b_c = 0:
    // Dy = 0.33333 x 799.9998/13.66666 = 19.51, Dx = 380.49;
    // Y = 400 + 200 + 380.49 = 980.49 (directly 30000 (x - 200) = 750 (1000 - x),
    // x = 219.51 from the compression edge).
    EXPECT_EQ(f.lbli, "1");
    EXPECT_NEAR(d.ChuuritsuY, 980.49, 1e-9);
    auto cs = parseFigure(lines(dir / "F連力図.pzk"));
    // Scale: one room across but higher (12 m) than long (10 m): S = 2000/12 = 166.667;
    // Hd = 166.667 x 12 = 2000.004 -> 2000, so the underside lies at y 2500; walls
    // 166.667 x 0.5 = 83, room 166.667 x 9 = 1500: x from 500 to 2166.
    EXPECT_TRUE(hasCmd(cs, 'L', {500, 2500, 2166, 2500, 0, 1}));
    // Height 12000 mm, vertical, centred: y = 2000/2 + 500 + 12.5 x 5 = 1562.5 -> 1562.
    ASSERT_NE(text(cs, "12000"), nullptr);
    EXPECT_EQ(text(cs, "12000")->v, (std::vector<long>{400, 1562, 50, 50, 90, 3}));
    // Baseline at 2166 + 300. Centre of layer 1: A1 = 166.667 x 4 = 667, y = 333.5 + 500
    // -> 834 (half to even). Centre of layer 3, 8 m lower: 1333.336 + 834 -> 2167, where
    // the level line of that centre lies too: yb - 667/2 = 2166.5 -> 2166.
    EXPECT_TRUE(hasCmd(cs, 'L', {2466, 500, 2466, 2500, 0, 1}));
    EXPECT_TRUE(hasCmd(cs, 'L', {2466, 2167, 2466, 2167, 0, 1}));  // last point, on the baseline
    bool levelN = false, levelNA = false;
    for (const auto& c : cs)
        if (c.op == 'L' && c.v.size() == 6 && c.v[0] == 2466 && c.v[1] == c.v[3] && c.v[2] > 2466) {
            levelN = levelN || c.v[1] == 2166;
            // neutral axis 9.8049 m below the top: 166.667 x 9.8049 + 500 = 2134.15 -> 2134
            levelNA = levelNA || c.v[1] == 2134;
        }
    EXPECT_TRUE(levelN);
    EXPECT_TRUE(levelNA);
    // The half heights of the edge layers, 400/2 = 200 cm each: of layer 1 centred at
    // 667/4 + 500 + 12.5 x 3 = 704.25 -> 704, of layer N at 166.667 x (12 - 1) + 500 + 37.5
    // = 2370.837 -> 2371.
    std::vector<long> halfHeights;
    for (const auto& c : cs)
        if (c.op == 'K' && c.text == "200") halfHeights.push_back(c.v[1]);
    EXPECT_EQ(halfHeights, (std::vector<long>{704, 2371}));
}

// The section is drawn 2000 figure units high and as wide as it is. A
// caisson 1.2 m high with two rooms of 15 m along the face line is drawn
// from the quarter of the other room (3.75 m), the 0.4 m partition, the end
// room and the 0.5 m side wall: 19.65 m, which at 2000/1.2 = 1666.667 units
// a metre ends at 500 + 32750 = 33250, past the 16-bit coordinates of the
// figure. The run stopped with an overflow and left neither report nor
// figure. The figure is drawn at a scale that fits, in the proportions of
// the section: 19.65 m wide to 1.2 m high (16.375), the funicular diagram
// beside it over the same height.
TEST(SettlementCalc, AFigureOfALowWideSectionFitsItsCoordinates) {
    TempDir dir;
    SettlementData d = caisson(dir);
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 2;
    d.Sunpou(SunpouIchi::HashiHeiko) = 15;
    d.Sunpou(SunpouIchi::Kakuheki) = 0.4;
    d.Sunpou(SunpouIchi::Teiban) = 0.3;
    d.KentouNagasa(1) = 2 * 15 + 2 * 0.5 + 0.4;
    FormState f = form("4000", "0");
    f.txtZT = "120";
    test::setLayers(f, {{40, 0, 50}, {40, 20000, 0}, {40, 30000, 0}});
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked)
        << (prompt.asked.empty() ? "" : prompt.asked[0].text);
    auto cs = parseFigure(lines(dir / "F連力図.pzk"));
    // The underside: the lowest horizontal line from the left edge (x 500).
    const Cmd* underside = nullptr;
    for (const auto& c : cs)
        if (c.op == 'L' && c.v[0] == 500 && c.v[1] == c.v[3] && c.v[2] > 500 &&
            (!underside || c.v[1] > underside->v[1]))
            underside = &c;
    ASSERT_NE(underside, nullptr);
    const long yb = underside->v[1], xO = underside->v[2];
    EXPECT_NEAR(static_cast<double>(xO - 500) / static_cast<double>(yb - 500), 19.65 / 1.2, 0.02);
    EXPECT_LE(xO, 32767);
    // The baseline of the diagram 300 right of the section, over its height.
    EXPECT_TRUE(hasCmd(cs, 'L', {xO + 300, 500, xO + 300, yb, 0, 1}));
    ASSERT_NE(text(cs, "1200"), nullptr);  // the height checked, in mm
    for (const auto& c : cs)
        for (long v : c.v) EXPECT_LE(std::labs(v), 32767);
}

// The ordinate at the crossing is drawn 1000 units long, at a scale
// 1000/Ao rounded to 0.001, which is 0 for an ordinate beyond 2000000 cm: the
// funicular lines were drawn on the baseline. Two layers of 500 cm, 1e7 cm2
// of bars in layer 1 and 1.5e8 cm2 of concrete in layer 2, by hand: T(1) =
// 15 x 1e7 x 500/10000 = 7500000 = C(0); U = 0; a_t = -0.00007, b_t = 525,
// a_c = 0.00007, b_c = 0; Dy = 0.03675/0.00014 = 262.5, Dx = 237.5;
// Ao = 237.5 x 1.5e8/10000 = 3562500, 1000/Ao = 0.00028 -> 0.000. The
// crossing is drawn 1000 right of the baseline (x 2800), at the neutral axis
// 250 + 237.5 = 487.5 cm below the top: y = 200 x 4.875 + 500 = 1475.
TEST(SettlementCalc, AFigureOfAHugeOrdinateDrawsItsLines) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    test::setLayers(f, {{500, 0, 1e7}, {500, 1.5e8, 0}});
    ScriptedPrompt prompt;
    ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked);
    EXPECT_DOUBLE_EQ(d.KoutenAo, 3562500);
    auto cs = parseFigure(lines(dir / "F連力図.pzk"));
    EXPECT_TRUE(hasCmd(cs, 'L', {2800, 500, 2800, 2500, 0, 1}));   // baseline
    EXPECT_TRUE(hasCmd(cs, 'L', {3800, 1475, 3800, 2900, 0, 1}));  // the crossing ordinate
}

// A section so high that its scale rounds to 0 (5000 km: 2000/5e6 = 0.0004)
// was drawn as a point. The figure is not drawn and the run stops naming the
// height and the width drawn (two 0.5 m walls and the 9 m room).
TEST(SettlementCalc, ASectionTooLargeToDrawStopsNamingIt) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    f.txtZT = "500000000";
    test::setLayers(f, {{2.5e8, 0, 5e6}, {2.5e8, 1e8, 0}});
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CalcError);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "計算を中止しました。\r連力線図に断面を描けません（全高 5000000.00 m、描く幅 10.00 m "
              "が図の座標に収まりません）");
    EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk"));
}

TEST(SettlementCalc, DataErrorsStopWithTheirMessages) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    f.FLG_V.setText(1, 1, "399.9");  // heights add up to 999.9 < 1000
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::WidthMismatch);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "全高＞分割幅\r分割幅を再入力してください");
    EXPECT_EQ(prompt.asked[0].title, "データエラー");
    // the report keeps the full-section pages
    EXPECT_EQ(lines(dir / "FT.pdt").back(), "$0  F-3OUT.pfm");

    f = form("4000", "0");
    f.T_gen[2] = "abc";
    ScriptedPrompt p2;
    EXPECT_EQ(cmdCal_Click(d, f, p2, kClock), CalcOutcome::InputError);
    EXPECT_EQ(p2.asked.size(), 1u);

    // A zero section stops with a message naming it and leaves no report behind.
    d.KentouNagasa(1) = 0;
    d.HekiAtsu = {0, 0, 0};
    f = form("4000", "0");
    ScriptedPrompt p3;
    EXPECT_EQ(cmdCal_Click(d, f, p3, kClock), CalcOutcome::InputError);
    EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt"));
    // Slab width 0 and walls 0: the area sum ΣA is 0 and the centroid cannot be found.
    expectOneDataError(p3,
                       "法線直角方向断面の断面積の合計ΣA（底版、ハンチ、側壁の断面積がいずれも0）"
                       "が0.01単位で0になり、断面の応力度が求められません。\r"
                       "引渡しファイルの寸法と全高を確認してください");
}

// A full section whose pieces are too thin to count at the 0.01 the tables
// hold them to has no area, centroid, second moment or section modulus to
// divide by. The run stopped with "0 で除算しました (ΣA)" (or y_c, Zc, Zt),
// which said nothing of the section. It is refused as a data error naming
// the section and the figure that came out 0; no report is begun. The
// one-room caisson across the face line with no walls, 10 m high (walls on
// the slab 9 m or more), and by hand, rounded half up to 0.01:
TEST(SettlementCalc, AFullSectionWithoutAreaOrModulusIsADataError) {
    struct Case {
        double slab, width;  // t_s and b (m)
        const char* what;
    } cases[] = {
        // A = 0.0004 x 10 = 0.004 -> 0.00, walls 0 x 9.9996: ΣA = 0.
        {0.0004, 10, "断面積の合計ΣA（底版、ハンチ、側壁の断面積がいずれも0）"},
        // A = 0.1, y = 0.005 -> 0.01, S = 0.001 -> 0.00: y_c = 0.
        {0.01, 10, "下端から図心までの距離y"},
        // A = 2, y = 0.01, S = 0.02, y_c = 0.01, e = 0; I0 = 0.02^3 x 100/12
        // = 0.0000667 -> 0.00: ΣI = 0.
        {0.02, 100, "断面二次モーメントΣI"},
        // A = 10, y = 0.05, S = 0.5, y_c = 0.05, e = 0; I0 = 0.1^3 x 100/12
        // = 0.00833 -> 0.01 = ΣI; y' = 10 - 0.05 = 9.95, Zt = 0.01/9.95
        // = 0.001 -> 0.00 (Zc = 0.01/0.05 = 0.2).
        {0.1, 100, "引張側の断面係数Zt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        SettlementData d = caisson(dir);
        d.Sunpou(SunpouIchi::Teiban) = c.slab;
        d.KentouNagasa(1) = c.width;
        d.HekiAtsu = {0, 0, 0};
        FormState f = form("4000", "0");
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError);
        expectOneDataError(prompt, std::string("法線直角方向断面の") + c.what +
                                       "が0.01単位で0になり、断面の応力度が求められません。\r"
                                       "引渡しファイルの寸法と全高を確認してください");
        EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt"));
        EXPECT_EQ(f.FLG_V.text(1, 4), "");     // nothing computed
        EXPECT_EQ(f.FLG_V.text(1, 1), "400");  // the input stays
    }
    // A total height of 1e200 cm: the walls' first moment 5e197 x 1e198 m3 is
    // beyond a double: the run stopped when the report came to print y, with
    // an overflow that named no input.
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    f.txtZT = "1e200";
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError);
    expectOneDataError(
        prompt,
        "法線直角方向断面の下端から図心までの距離yが大きすぎて数値にならず、"
        "断面の応力度が求められません。\r引渡しファイルの寸法と全高を確認してください");
    EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt"));
}

// Strips of the funicular polygons that add up to 0 at the 0.01 cm2 they
// are held to leave the cracked section no second moment (I = 2 x 10000 x
// ΣA = 0). The run stopped with "0 で除算しました (連力線 I)", which did not
// say which input made the area vanish. Two layers of 500 cm, layer 1 with
// 1000 cm2 of bars, layer 2 with 0.2 cm2 of concrete, by hand: nAs = 15000;
// T(1) = 15000 x 500/10000 = 750; C(0) = 0.2 x 500/10000 = 0.01, C(1) = 0:
// U = 0. a_t = 500/(0 - 750) = -0.66667, b_t = 750 x 0.66667 = 500.0025,
// a_c = 500/0.01 = 50000, b_c = 0; Dy = 50000 x 500.0025/50000.66667
// = 499.996 -> 500.00, Dx = 0, Ao = 0: every strip is 0. A data error names
// the compression layer and the bars; the report keeps its full-section
// pages, and no figure is drawn.
TEST(SettlementCalc, FunicularPolygonsWithoutAreaStopNamingTheLayers) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("4000", "0");
    test::setLayers(f, {{500, 0, 1000}, {500, 0.2, 0}});
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError);
    expectOneDataError(prompt,
                       "2段目の断面積（Ac、As）が1段目の鉄筋量Asに比べて少なすぎて、"
                       "連力線の囲む面積ΣAが0になり、断面二次モーメントIが求められません。"
                       "\rAc、Asを再入力してください");
    EXPECT_EQ(lines(dir / "FT.pdt").back(), "$0  F-3OUT.pfm");
    EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk"));
    EXPECT_EQ(f.lbli, "");
    EXPECT_EQ(f.FLG_V.text(1, 8), "750");  // the ordinates stay to show why
    EXPECT_EQ(f.FLG_V.text(1, 10), "");    // no strip areas
    EXPECT_EQ(f.FLG_V.text(1, 1), "500");  // the input stays
}

// Too little bar area for the tension-side funicular line to rise is the
// input's fault and is named as such: a data error, the report keeping its
// full-section pages, no figure. With 0.001 cm2 (or none) in the lowest
// layer, 15 x 0.001 x 350 / 10000 = 0.0005 rounds to a tension ordinate of
// 0.00 at the centres of layers 2 and 3, while the compression ordinate at
// the centre of layer 2 is 30000 x 300 / 10000 = 900: U = 1, and the
// tension line is flat between the centres of layers 2 and 3.
TEST(SettlementCalc, TooLittleBarAreaStopsNamingTheBars) {
    for (const char* as : {"0", "0.001"}) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("4000", "0");
        f.FLG_V.setText(1, 3, as);
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << as;
        expectOneDataError(prompt,
                           "1～2段目の鉄筋量Asが無いか少なすぎて、引張側の連力線が求められません。"
                           "\rAsを再入力してください");
        EXPECT_EQ(lines(dir / "FT.pdt").back(), "$0  F-3OUT.pfm") << as;
        EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk")) << as;
        EXPECT_EQ(f.lbli, "") << as;
        EXPECT_EQ(f.FLG_V.text(2, 8), "0") << as;  // the flat ordinates stay to show why
    }
}

// A layer of negative height, concrete area or bar area is refused with the
// row and the column named, before anything is computed; the report keeps
// its full-section pages. Heights 400, 700 and -100 add up to the total
// height, but the third layer then lies 1000 to 1100 cm from the tension
// edge, above the top of the section, and its concrete put the neutral axis
// above the top too: the compression-edge distance and with it the concrete
// stress came out negative and passed.
TEST(SettlementCalc, NegativeLayerValuesAreRefused) {
    struct Case {
        int row, col;
        const char* text;
        const char* message;
    } cases[] = {
        {2, 1, "700", "3段目の分割幅Hが負の値です。\r分割幅Hを再入力してください"},
        {2, 2, "-20000", "2段目のAcが負の値です。\rAcを再入力してください"},
        {1, 3, "-50", "1段目のAsが負の値です。\rAsを再入力してください"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("4000", "0");
        f.FLG_V.setText(c.row, c.col, c.text);
        if (c.col == 1) f.FLG_V.setText(3, 1, "-100");  // 400 + 700 - 100 = 1000
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << c.message;
        expectOneDataError(prompt, c.message);
        EXPECT_EQ(f.FLG_V.text(1, 4), "");  // nothing computed
        EXPECT_EQ(f.lbli, "");
        EXPECT_EQ(lines(dir / "FT.pdt").back(), "$0  F-3OUT.pfm");
        EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk"));
    }
}

// The grid and the crossing row show only what the run of the latest 計算
// computed. A run that stops or fails after an earlier complete one leaves no
// strip areas (引張側 A, 圧縮側 A) or crossing row of that earlier run, nor of
// its own when it got past them and then failed: they would be read as the
// result of the data on screen.
TEST(SettlementCalc, AStoppedRunShowsNoStripAreasOrCrossingRow) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(FormState&, const fs::path&)> change;
        CalcOutcome outcome;
        const char* nAs1;  // column nAs of row 1 after the stopped run
    } cases[] = {
        // Nothing above the lowest layer: the compression ordinates are all
        // 0 and never exceed the tension ones, no crossing; the run
        // tabulates nAs = 15 x 50 = 750 in row 1 and stops.
        {"no crossing",
         [](FormState& f, const fs::path&) {
             test::setLayers(f, {{500, 30000, 50}, {500, 0, 0}});
         },
         CalcOutcome::NoCrossing, "750"},
        // The same section, but the figure cannot be written (a folder holds
        // its name): the run fails after the strip areas.
        {"figure not written",
         [](FormState&, const fs::path& dir) {
             fs::remove(dir / "F連力図.pzk");
             fs::create_directories(dir / "F連力図.pzk" / "x");
         },
         CalcOutcome::CalcError, "750"},
        // A negative bar area is refused before anything is computed.
        {"refused layer", [](FormState& f, const fs::path&) { f.FLG_V.setText(1, 3, "-50"); },
         CalcOutcome::InputError, ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("4000", "0");
        ScriptedPrompt prompt;
        ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked) << c.what;
        ASSERT_EQ(f.lbli, "1") << c.what;
        ASSERT_NE(f.FLG_V.text(1, 10), "") << c.what;
        c.change(f, dir.path());
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), c.outcome) << c.what;
        EXPECT_EQ(f.lbli, "") << c.what;
        EXPECT_EQ(f.FLG_V.text(1, 4), c.nAs1) << c.what;
        for (int r = 1; r < f.FLG_V.rows(); ++r)
            for (int col : {10, 11})
                EXPECT_EQ(f.FLG_V.text(r, col), "")
                    << c.what << ": row " << r << ", column " << col;
    }
}

// The walls stand on the bottom slab (1.00 m here): a total height that does
// not reach above it leaves them no height or a negative one and their areas
// enter the section with a minus sign. 17.53 cm (a height typed in metres):
// walls -0.82 m2 at 0.59 m, slab 10.00 m2 at 0.50 m, y_c = R(4.52 / 9.18) =
// 0.49 m above a top at 0.1753 m, so y_t and the top-fibre stress are
// negative and the tension check passed. Such a height is refused before any
// report is written; one just above the slab is checked.
// A negative weight gives a negative moment (ℓ = 4.00 m, W = -100 kN/m:
// M = 4.00² x -100 / 2 = -800 kN·m): both fibre stresses come out below zero
// and the section passed as safe. In the limit-state method a structure,
// member or material factor that is not above zero makes γi·Md/Mud zero or
// negative (or f'ck a NaN strength), and the section passed too. Such input
// is refused before any report is written, as a negative layer is.
TEST(SettlementCalc, NegativeWeightAndFactorsAreRefused) {
    struct Case {
        int method;  // 0 allowable stress, 1 limit state
        const char* w;
        int factor;  // index of the T限 box changed, or -1
        const char* text;
        const char* message;
    } cases[] = {
        {0, "-100", -1, "", "重量が負の値です。\r重量を再入力してください"},
        {1, "-0.5", -1, "", "重量が負の値です。\r重量を再入力してください"},
        {1, "100", 0, "0", "γiが0以下の値です。\rγiを再入力してください"},
        {1, "100", 0, "-1.0", "γiが0以下の値です。\rγiを再入力してください"},
        {1, "100", 1, "-1.1", "γbが0以下の値です。\rγbを再入力してください"},
        {1, "100", 2, "-1.3", "γcが0以下の値です。\rγcを再入力してください"},
        {1, "100", 3, "-24", "f'ckが0以下の値です。\rf'ckを再入力してください"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("", "0.05");
        f.OS = static_cast<int16_t>(c.method);
        f.txtW_ = c.w;
        if (c.factor >= 0) f.T_gen[static_cast<std::size_t>(c.factor)] = c.text;
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << c.message;
        expectOneDataError(prompt, c.message);
        EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt")) << c.message;
    }
    // The allowable-stress method does not use the limit-state factors: a
    // negative one there stops nothing. W = 100: M = 800 kN·m, sigma_t =
    // 800 / 25.25 = 31.68 kN/m2 = 0.03 < 0.05 x 24 = 1.20 N/mm2, and
    // sigma_c = 800 / 62.72 = 0.01 < 9: the full section passes.
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("", "0.05");
    f.T_gen[0] = "-1.0";
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::FullSectionOk);
}

// Without a weight (an empty box, or a text that is no number) and without
// a moment entered directly the moment is 0: both fibre stresses are 0 and
// the section was reported safe although nothing had been checked. 計算
// asks for the weight instead (a text that is no number is refused as such).
// With a moment entered directly the weight is not needed (M = 4000 kN·m:
// the section is checked).
TEST(SettlementCalc, AMissingWeightIsAskedForUnlessAMomentIsEntered) {
    const char* const missing = "重量が入力されていません。\r重量を入力してください";
    struct Case {
        const char* w;
        const char* moment;
        CalcOutcome outcome;
        const char* message;
    } cases[] = {
        {"", "", CalcOutcome::InputError, missing},
        {"abc", "", CalcOutcome::InputError, "重量には数値を入力してください。"},
        {"0", "0.1", CalcOutcome::InputError, missing},
        // 0.004 kN/m kept to 0.01 kN/m is 0 (0.4 rounds down by either
        // method): a weight was entered, and the message says why it counts
        // as none.
        {"0.004", "", CalcOutcome::InputError,
         "重量は0.01 kN/m単位に丸めると0になります。\r重量を再入力してください"},
        {"", "4000", CalcOutcome::CrackedChecked, nullptr},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(c.moment, "0");
        f.txtW_ = c.w;
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), c.outcome) << c.w << " / " << c.moment;
        ASSERT_FALSE(prompt.asked.empty());
        if (c.outcome == CalcOutcome::InputError) {
            EXPECT_EQ(prompt.asked[0].title, "データエラー");
            EXPECT_EQ(prompt.asked[0].text, c.message);
            EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt"));
        }
    }
}

// A moment entered directly replaces the one from the weight only above
// 0.1 kN·m; a negative one was passed over without a word, and the section
// was checked under the weight's moment (W = 100: M = 4.00² x 100 / 2 =
// 800 kN·m) instead of the one the engineer entered. It is refused.
TEST(SettlementCalc, ANegativeMomentEnteredDirectlyIsRefused) {
    for (const char* m : {"-5000", "-0.05"}) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(m, "0.05");
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << m;
        expectOneDataError(prompt,
                           "検討断面のモーメント値が負の値です。\r"
                           "検討断面のモーメント値を再入力してください");
        EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt")) << m;
    }
    // An empty box and a moment of 0.1 or less use the weight's moment.
    for (const char* m : {"", "0", "0.1"}) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form(m, "0.05");
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::FullSectionOk) << m;
        EXPECT_DOUBLE_EQ(d.KentouMoment(2), 800) << m;
    }
}

// A run refused for its input leaves no report or figure of an earlier run
// in the work folder, where the viewer would show them as this data's.
TEST(SettlementCalc, ARefusedRunLeavesNoEarlierReport) {
    struct Case {
        const char* what;
        std::function<void(FormState&)> change;
    } cases[] = {
        {"factor no number", [](FormState& f) { f.T_gen[1] = "abc"; }},
        {"total height in metres", [](FormState& f) { f.txtZT = "10"; }},
        {"negative weight", [](FormState& f) { f.txtW_ = "-100"; }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("4000", "0");
        ScriptedPrompt prompt;
        ASSERT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::CrackedChecked) << c.what;
        ASSERT_TRUE(std::filesystem::exists(dir / "FT.pdt")) << c.what;
        ASSERT_TRUE(std::filesystem::exists(dir / "F連力図.pzk")) << c.what;
        c.change(f);
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk")) << c.what;
    }
}

// The outputs of an earlier run are deleted before a run. A folder under an
// output's name is the engineer's, even an empty one: it stays, and the run
// stops with a message naming it (the main program's outputs leave folders
// aside in the same way). A link of an output's name is deleted as a link:
// the file it leads to, outside the work folder, is left as it was, and the
// output is written in the work folder.
TEST(SettlementCalc, AFolderOrLinkUnderAnOutputsNameIsNotWrittenThrough) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool folder;  // else a link to a file outside the work folder
    } cases[] = {
        {"FT.pdt", true},
        {"F連力図.pzk", true},
        {"FT.pdt", false},
        {"F連力図.pzk", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.folder ? " folder" : " link"));
        TempDir dir;
        fs::create_directories(dir / "work");
        fs::create_directories(dir / "elsewhere");
        zuv::test::writeBytes(dir / "elsewhere" / "kept.txt", "kept");
        const fs::path out = dir / "work" / c.name;
        if (c.folder) {
            fs::create_directory(out);
        } else {
            fs::create_symlink(dir / "elsewhere" / "kept.txt", out);
        }
        SettlementData d = test::oneRoomCaisson(dir / "work");
        FormState f = form("4000", "0");
        ScriptedPrompt prompt;
        const CalcOutcome outcome = cmdCal_Click(d, f, prompt, kClock);
        EXPECT_EQ(zuv::test::fileBytes(dir / "elsewhere" / "kept.txt"), "kept");
        if (c.folder) {
            EXPECT_EQ(outcome, CalcOutcome::CalcError);
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(out)));
            ASSERT_EQ(prompt.asked.size(), 1u);
            EXPECT_EQ(prompt.asked[0].title, "計算エラー");
            EXPECT_NE(prompt.asked[0].text.find(out.string()), std::string::npos)
                << prompt.asked[0].text;
        } else {
            EXPECT_EQ(outcome, CalcOutcome::CrackedChecked);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out)));
        }
    }
}

// A number beyond the magnitude the system stores (1E+300), which the save
// of the .FTW refuses, is refused by 計算 as well, naming the item, before
// any report is begun: a weight of 1e308 made the moment infinite (4^2 x
// 1e308/2), and the run stopped with an overflow when the report came to
// print it; a concrete area of 2e300 cm2 was checked and printed with its
// three hundred digits.
TEST(SettlementCalc, ANumberBeyondTheStoredMagnitudeIsRefusedByName) {
    struct Case {
        int row, col;  // a layer cell, or 0 for the weight box
        const char* text;
        const char* message;
    } cases[] = {
        {0, 0, "1e308",
         "重量の値 1E+308 は大きすぎます（絶対値 1E+300 まで）。\r値を再入力してください"},
        {2, 2, "2e300",
         "2段目のAcの値 2E+300 は大きすぎます（絶対値 1E+300 まで）。\r値を再入力してください"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("", "0");
        if (c.row == 0)
            f.txtW_ = c.text;
        else
            f.FLG_V.setText(c.row, c.col, c.text);
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << c.text;
        expectOneDataError(prompt, c.message);
        EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt")) << c.text;
    }
    // 1E+300 itself is a number the system stores.
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("", "0");
    f.FLG_V.setText(2, 2, "1e300");
    ScriptedPrompt prompt;
    EXPECT_NE(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError);
}

TEST(SettlementCalc, TotalHeightNotAboveTheBottomSlabIsRefused) {
    struct Case {
        const char* zt;
        const char* shown;  // the total height as the message shows it (cm)
    } cases[] = {{"100", "100.00"}, {"50", "50.00"}, {"17.53", "17.53"}, {"0", "0.00"}};
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("", "0.05");
        f.txtZT = c.zt;
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << c.zt;
        expectOneDataError(prompt, std::string("全高（") + c.shown +
                                       " cm）が底版厚（100.00 cm）以下です。\r"
                                       "全高を再入力してください");
        EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt")) << c.zt;
    }
    // 100.01 cm leaves the walls 0.0001 m: the section is checked and reported.
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("", "0.05");
    f.txtZT = "100.01";
    ScriptedPrompt prompt;
    EXPECT_NE(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError);
    EXPECT_TRUE(std::filesystem::exists(dir / "FT.pdt"));
}

// The height typed in cm against the slab handed over in m, at the boundary:
// a height equal to the slab leaves the walls no height and is refused
// whatever the slab, one 0.01 cm above it is checked. Taken as cm x 0.01 in
// binary, 35, 57, 70 and 115 cm came a unit of the last place above slabs of
// 0.35, 0.57, 0.7 and 1.15 m and passed, while 75, 77.5 and 80 cm were
// refused.
TEST(SettlementCalc, TotalHeightEqualToTheSlabIsRefusedWhateverTheSlab) {
    struct Case {
        double slab;        // m, as the hand-over gives it
        const char* equal;  // the same height typed in cm
        const char* above;  // 0.01 cm higher
        const char* shown;  // both as the message shows them (cm)
    } cases[] = {{0.35, "35", "35.01", "35.00"},    {0.57, "57", "57.01", "57.00"},
                 {0.7, "70", "70.01", "70.00"},     {0.75, "75", "75.01", "75.00"},
                 {0.775, "77.5", "77.51", "77.50"}, {0.8, "80", "80.01", "80.00"},
                 {1.15, "115", "115.01", "115.00"}, {2.05, "205", "205.01", "205.00"}};
    for (const auto& c : cases) {
        for (const bool above : {false, true}) {
            TempDir dir;
            SettlementData d = caisson(dir);
            d.Sunpou(SunpouIchi::Teiban) = c.slab;
            FormState f = form("", "0.05");
            f.txtZT = above ? c.above : c.equal;
            ScriptedPrompt prompt;
            const CalcOutcome outcome = cmdCal_Click(d, f, prompt, kClock);
            if (above) {
                EXPECT_NE(outcome, CalcOutcome::InputError) << f.txtZT;
                EXPECT_TRUE(std::filesystem::exists(dir / "FT.pdt")) << f.txtZT;
                continue;
            }
            EXPECT_EQ(outcome, CalcOutcome::InputError) << f.txtZT;
            expectOneDataError(prompt, std::string("全高（") + c.shown + " cm）が底版厚（" +
                                           c.shown + " cm）以下です。\r全高を再入力してください");
            EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt")) << f.txtZT;
        }
    }
}

}  // namespace
}  // namespace zuv::settlement

namespace zuv::settlement {
namespace {

// Figures of the check formed from two inputs or more, each within the
// magnitude the system stores (1E+300), whose products leave the range of a
// double (about 1.8E+308). An infinite σta or Mud passed any stress, an
// infinite I made both stresses 0 and the section safe, and every other
// infinite figure stopped the run with "オーバーフローしました" when the report
// came to print it, naming no input. Each is a data error naming the figure
// and the inputs it is formed from. Worked by hand:
TEST(SettlementCalc, AFigureBeyondTheRangeOfADoubleIsNamedAsADataError) {
    struct Case {
        const char* name;
        std::function<void(SettlementData&, FormState&)> set;
        bool fullSectionPages;  // the stop comes in the cracked-section check
        const char* message;
    } cases[] = {
        // σta = 1E+200 x 1E+200 = 1E+400.
        {"sigma_ta",
         [](SettlementData&, FormState& f) {
             f.T_kyo[3] = "1e200";
             f.T_kyo[4] = "1e200";
         },
         false,
         "法線直角方向断面の許容曲げ引張応力度σtaが大きすぎて数値にならず、"
         "断面の応力度が求められません。\rσck、σckにかかる係数を再入力してください"},
        // γi·Md = 1E+299 x 1E+299 kN·m.
        {"gamma_i M",
         [](SettlementData&, FormState& f) {
             f.OS = 1;
             f.txtSecretM = "1e299";
             f.T_gen[0] = "1e299";
         },
         false,
         "法線直角方向断面のγi・Mdが大きすぎて数値にならず、断面の応力度が求められません。\r"
         "γi、重量（検討断面のモーメント値）を再入力してください"},
        // A total height of 1E+90 cm: the side walls (2 x 0.5 m, h_w = 1E+88
        // m) give ΣI = 1E+264/12 m4 about y' = 5E+87 m, Zt = 1.7E+175 m3;
        // f_t = 0.23 x (1E+299)^(2/3) / 1.3 = 3.8E+198 N/mm2, so that
        // Mud_t = Zt f_t / 1.1 = 5.8E+373.
        {"Mud_t",
         [](SettlementData&, FormState& f) {
             f.OS = 1;
             f.T_gen[3] = "1e299";
             f.txtZT = "1e90";
         },
         false,
         "法線直角方向断面の引張側の曲げ耐力Mud_tが大きすぎて数値にならず、"
         "断面の応力度が求められません。\rf'ck、γc、γbを再入力してください"},
        // A cantilever of 1E+150 m (a caisson 3E+150 m long handed over)
        // under 1E+10 kN/m: M = (1E+150)^2 x 1E+10 / 2 = 5E+309 kN·m.
        {"moment",
         [](SettlementData& d, FormState& f) {
             d.KatamochiSpan(2) = 1e150;
             f.txtW_ = "1e10";
         },
         false,
         "法線直角方向断面の検討モーメントM（片持ち長の2乗×重量÷2）が大きすぎて数値にならず、"
         "断面の応力度が求められません。\r重量と引渡しファイルの寸法を確認してください"},
        // A caisson 60 m long (ℓ = 20 m) under 1E+300 kN/m: M = 400 x
        // 1E+300 / 2 = 2E+302 kN·m, which the full section prints; the
        // cracked section takes it in N·mm, x 1E+06 = 2E+308.
        {"M in N.mm",
         [](SettlementData& d, FormState& f) {
             d.KentouNagasa(1) = 60;
             d.KatamochiSpan(2) = 20;
             f.txtW_ = "1e300";
         },
         true,
         "検討モーメントMが大きすぎて数値にならず、ひび割れ断面の応力度が求められません。\r"
         "重量（検討断面のモーメント値）を再入力してください"},
        // Three layers of 1E+09 cm, bars of 1E+300 cm2 in layer 1: nAs =
        // ΣnAs(1) = 1.5E+301, and T(1) = ΣnAs(1) x d(1) / 10000 takes the
        // first moment 1.5E+301 x 1E+09 = 1.5E+310 cm3.
        {"T(1)",
         [](SettlementData&, FormState& f) {
             f.txtZT = "3e9";
             test::setLayers(f, {{1e9, 0, 1e300}, {1e9, 20000, 0}, {1e9, 30000, 0}});
         },
         true,
         "1段目の引張側 Aoが大きすぎて数値にならず、ひび割れ断面の応力度が求められません。\r"
         "分割幅H、Asを再入力してください"},
        // Three layers of 2E+10 cm, concrete of 1E+300 cm2 in layer 3 and 50
        // cm2 of bars in layer 1: T(1) = 750 x 2E+10 / 10000 = 1.5E+09 and T(2),
        // T(3) stay finite; C(1) = Σ(Ac+nAs)(3) x d(2) / 10000 takes the first
        // moment 1E+300 x 2E+10 = 2E+310 cm3.
        {"C(1)",
         [](SettlementData&, FormState& f) {
             f.txtZT = "6e10";
             test::setLayers(f, {{2e10, 0, 50}, {2e10, 0, 0}, {2e10, 1e300, 0}});
         },
         true,
         "1段目の圧縮側 Aoが大きすぎて数値にならず、ひび割れ断面の応力度が求められません。\r"
         "分割幅H、Ac、Asを再入力してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("", "0");
        c.set(d, f);
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError);
        expectOneDataError(prompt, c.message);
        if (c.fullSectionPages) {
            // As at the other data errors of the cracked section.
            const auto report = std::filesystem::exists(dir / "FT.pdt")
                                    ? lines(dir / "FT.pdt")
                                    : std::vector<std::string>{};
            EXPECT_EQ(report.empty() ? "" : report.back(), "$0  F-3OUT.pfm");
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt"));
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk"));
        EXPECT_EQ(f.lbli, "");
    }
}

// The same through the program's own data file: σck and its coefficient of
// 1E+200 each, saved by 戻る and read at the next start, are within the
// magnitude the .FTW holds; their product σta = 1E+400 is not.
TEST(SettlementCalc, AStoredFigureThatOverflowsIsNamedAfterReopening) {
    TempDir dir;
    test::writeHandOver(dir.path(), test::HandOverValues{});
    FormState typed = form("", "0");
    typed.T_kyo[3] = "1e200";
    typed.T_kyo[4] = "1e200";
    Write_Ftw(typed, dir / "A.FTW");
    SettlementData d;
    d.AppFolder = dir.path();
    Read_Data(d);
    FormState f;
    Set_FormData(d, f);
    Make_FGrid(d, f);
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError);
    expectOneDataError(prompt,
                       "法線直角方向断面の許容曲げ引張応力度σtaが大きすぎて数値にならず、"
                       "断面の応力度が求められません。\rσck、σckにかかる係数を再入力してください");
    EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt"));
}

// The tension line's slope a_t = d / (T(U) - T(U+1)) = -10000 / ΣnAs(U+1)
// is held to 0.00001 and is 0 beyond 2E+09 cm2 of transformed bars. Layers
// of 400, 300 and 300 cm, 1E+299 cm2 of bars in layer 1: nAs = 1.5E+300,
// T(1) = 1.5E+300 x 350 / 10000 = 5.25E+298; C(1) = 30000 x 300 / 10000 =
// 900, C(0) = 900 + 50000 x 350 / 10000 = 2650 > 0 = T(0): U = 0. The
// tension line runs from T(1) at the centre of layer 2 to 0 at the centre
// of layer 1, the compression line from 900 to 2650: they cross at
// y = 350 x (1 - 2650/5.25E+298), the centre of layer 1, Dy = 350.00. With
// a_t = 0 (and b_t = -T(1) x 0 = 0) the run put the neutral axis at the
// centre of layer 2 (Dy = 0, Dx = 350) and reported the section safe.
TEST(SettlementCalc, ATensionLineWithoutSlopeIsNamedAsADataError) {
    TempDir dir;
    SettlementData d = caisson(dir);
    FormState f = form("", "0");
    f.FLG_V.setText(1, 3, "1e299");
    ScriptedPrompt prompt;
    EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError);
    expectOneDataError(prompt,
                       "1段目の鉄筋量Asが多すぎて、引張側の連力線の傾きが0.00001単位で0になり、"
                       "連力線の交点が求められません。\rAsを再入力してください");
    EXPECT_EQ(lines(dir / "FT.pdt").back(), "$0  F-3OUT.pfm");
    EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk"));
    // A compression line without slope leaves the crossing where it is:
    // 1E+300 cm2 of concrete in layer 3 (C(1) = 1E+300 x 300 / 10000 =
    // 3E+298, U = 1) makes a_c = 300 / 3E+298 = 0, and the lines cross at
    // the centre of layer 3 (Dy = 0): the section is checked.
    TempDir dir2;
    SettlementData d2 = caisson(dir2);
    FormState f2 = form("", "0");
    f2.FLG_V.setText(3, 2, "1e300");
    ScriptedPrompt prompt2;
    EXPECT_EQ(cmdCal_Click(d2, f2, prompt2, kClock), CalcOutcome::CrackedChecked);
    EXPECT_EQ(d2.KoutenDan, 1);
    EXPECT_EQ(d2.KoutenDy, 0);
    EXPECT_EQ(d2.KoutenDx, 300);
}

// The crossing is found on lines whose slopes are held to 0.00001 and whose
// distances are held to 0.01 cm, as the method takes them. With extreme bar
// areas beside near-empty layers the crossing so found can leave the figure
// without a scale or its ordinates beyond the figure's 16-bit coordinates:
// the run stopped with a 計算エラー that named no input, the report lost.
// Now a data error names the layers of the crossing and the cause, and the
// report keeps its full-section pages (direction 2, W = 100, σta = 0: the
// full section fails in tension).
//
// Case 1, layers (H, Ac, As) = (0, 0.001, 1e6), (500, 20000, 1000),
// (0.001, 20000, 1), ZT 500.001:
//   nAs = 1.5e7, 15000, 15; ΣnAs = 1.5e7, 15015000, 15015015;
//   Σ(Ac+nAs) = 55015.001, 55015, 20015; d = 250, 250.0005, 0.0005.
//   T(1) = 1.5e7 x 250 / 10000 = 375000; C(1) = 20015 x 250.0005 / 10000
//   = 500.376 -> 500.38; at the centre of layer 1 C = 500.38 + 55015 x 250
//   / 10000 = 1875.76 > T = 0: U = 0, the lines cross between the centres
//   of layers 1 and 2 (d = 250).
//   a_t = 250 / (0 - 375000) = -0.000667 -> -0.00067; b_t = 251.25;
//   a_c = 250 / 1375.38 = 0.18177; b_c = -500.38 x 0.18177 = -90.95407;
//   Dy = (0.18177 x 251.25 - 0.00067 x 90.95407) / 0.18244 = 249.99,
//   Dx = 0.01, Ao = 0.01 x 1.5e7 / 10000 = 15.00 (unrounded slope: about
//   1868). The figure draws Ao 1000 units long, F = 1000 / 15 = 66.667,
//   and the ordinate C(1) = 500.38 of the next point at 33358.8 units,
//   beyond 32767.
// Case 2, layers (100, 20000, 0), (0, 0, 1e6), (0.001, 0.01, 1e9),
// (500, 1, 0), ZT 600.001:
//   ΣnAs = 0, 1.5e7, 1.5015e10, 1.5015e10; d = 50, 0.0005, 250.0005, 250;
//   T = 0, 0.75, 375376.5.., ..; C(2) = 1 x 250.0005 / 10000 = 0.025 ->
//   0.03, C(1) = 0.03 + 15000000001.01 x 0.0005 / 10000 = 750.03: C(1) >
//   T(1) = 0, U = 1, between the centres of layers 2 and 3, 0.0005 cm
//   apart. a_t = 0.0005 / -0.75 -> -0.00067, a_c = 0.0005 / 750 -> 0:
//   Dy = 0, Dx = 0.0005 held to 0.01 is 0, Ao = 0 + 0 x 1.5e7 / 10000 = 0:
//   the figure's ordinate scale 1000 / Ao has no value.
TEST(SettlementCalc, AFunicularFigureWithoutScaleOrRoomIsADataError) {
    struct Case {
        const char* zt;
        std::vector<test::Layer> layers;
        const char* message;
    } cases[] = {
        {"500.001",
         {{0, 0.001, 1e6}, {500, 20000, 1000}, {0.001, 20000, 1}},
         "1段目と2段目の間の連力線の交点の縦距Ao（15.00）が連力線の縦距（最大 500.38）に比べて"
         "小さすぎて、連力線図が図の座標に収まりません（交点は傾きを0.00001単位に丸めた連力線で"
         "求めます）。\r分割幅H、Ac、Asを再入力してください"},
        {"600.001",
         {{100, 20000, 0}, {0, 0, 1e6}, {0.001, 0.01, 1e9}, {500, 1, 0}},
         "2段目と3段目の間の連力線の交点の縦距Aoが0.01単位に丸めると0になり、連力線図の縮尺が"
         "決められません（2段目の中心から交点までの距離Dx 0.00 cm、3段目の中心までの間隔 "
         "0.0005 cm）。\r分割幅H、Ac、Asを再入力してください"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SettlementData d = caisson(dir);
        FormState f = form("", "0");
        f.txtZT = c.zt;
        test::setLayers(f, c.layers);
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), CalcOutcome::InputError) << c.zt;
        expectOneDataError(prompt, c.message);
        const bool report = std::filesystem::exists(dir / "FT.pdt");
        EXPECT_TRUE(report) << c.zt;
        if (report) { EXPECT_EQ(lines(dir / "FT.pdt").back(), "$0  F-3OUT.pfm") << c.zt; }
        EXPECT_FALSE(std::filesystem::exists(dir / "F連力図.pzk")) << c.zt;
        EXPECT_EQ(f.lbli, "") << c.zt;
        EXPECT_EQ(f.FLG_V.text(1, 10), "") << c.zt;  // no strip areas
    }
}

// The moment is the weight over the cantilever span ℓ = L/3, ℓ held to
// 0.01 m and M to 0.01 kN·m. A caisson 0.01 m long in the checked direction
// (end room 0, front and back walls 0.005 m: L(2) = 0.01) has ℓ = 0.0033
// -> 0 and M = 0: both fibre stresses were 0 and the section was reported
// safe with nothing checked. The span comes from the hand-over alone (the
// window has no box for it), so the stop names the length and the file's
// dimensions. A span of 0.01 m (L = 0.03) under W = 0.01 kN/m gives
// M = 0.0001 x 0.01 / 2 = 5E-07 -> 0: the weight is named. A moment entered
// directly needs no span: M = 4000 is checked.
TEST(SettlementCalc, AMomentThatRoundsToZeroIsADataError) {
    struct Case {
        double walls;
        const char* w;
        const char* moment;
        CalcOutcome outcome;
        const char* message;
    } cases[] = {
        {0.005, "100", "", CalcOutcome::InputError,
         "法線直角方向断面の片持ち長ℓ（検討長さ 0.01 m÷3）が0.01 m単位に丸めると0になり、"
         "検討モーメントMが0になります。\r引渡しファイルの寸法を確認してください"},
        {0.015, "0.01", "", CalcOutcome::InputError,
         "検討モーメントM（片持ち長 0.01 mの2乗×重量 0.01 kN/m÷2）が0.01 kN·m単位に丸めると"
         "0になります。\r重量を再入力してください"},
        {0.005, "100", "4000", CalcOutcome::CrackedChecked, nullptr},
    };
    for (const auto& c : cases) {
        TempDir dir;
        test::HandOverValues v;
        v.s2 = 0;
        v.zen = v.kou = c.walls;
        test::writeHandOver(dir.path(), v);
        SettlementData d;
        d.AppFolder = dir.path();
        Read_Data(d);
        FormState f = form(c.moment, "0");
        f.txtW_ = c.w;
        f.O_houkou = 2;
        ScriptedPrompt prompt;
        EXPECT_EQ(cmdCal_Click(d, f, prompt, kClock), c.outcome) << c.walls << " " << c.w;
        if (c.message) {
            expectOneDataError(prompt, c.message);
            EXPECT_FALSE(std::filesystem::exists(dir / "FT.pdt"));
        }
    }
}

}  // namespace
}  // namespace zuv::settlement
