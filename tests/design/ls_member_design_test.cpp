// The member design driver of the limit-state method: the groups of rebar
// locations and their order, the bar pass and its stop, the order in which
// the report sections are asked for, and both bundled samples run through
// the whole bar pass.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/data_session.h"
#include "data/effective_depth.h"
#include "data/rebar_names.h"
#include "design/limit_state/member_design.h"
#include "design/limit_state/section_checks.h"
#include "ls_fixture.h"
#include "ls_sample.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::lsCaisson;
using test::preparedSample;

// Records every section asked for; the sections that write into a report
// leave a comment line there, so the report shows where they stand among the
// driver's own lines.
class RecordingSections : public K4Sections {
  public:
    std::vector<std::string> calls;

    void basis(data::DesignData&, data::ReportFile& r) override { note(&r, "basis"); }
    void haikinSyuu(data::DesignData&, data::ReportFile& r, const data::RebarLocation& at,
                    bool jishin, bool newPage) override {
        note(&r, "syuu", at.loc, jishin, at.set, newPage);
    }
    void haikinSiyouW(data::DesignData&, data::ReportFile& r, const data::RebarLocation& at,
                      bool newPage) override {
        note(&r, "w", at.loc, at.set, newPage);
    }
    void haikinSiyouCl(data::DesignData&, data::ReportFile& r, const data::RebarLocation& at,
                       bool newPage) override {
        note(&r, "cl", at.loc, at.set, newPage);
    }
    void haikinSiyouSc(data::DesignData&, data::ReportFile& r, const data::RebarLocation& at,
                       bool newPage) override {
        note(&r, "sc", at.loc, at.set, newPage);
    }
    void csvMud(data::DesignData&, const data::RebarLocation& at, bool jishin) override {
        note(nullptr, "csvMud", at.loc, jishin, at.set);
    }
    void csvW(data::DesignData&, const data::RebarLocation& at) override {
        note(nullptr, "csvW", at.loc, at.set);
    }
    void csvCl(data::DesignData&, const data::RebarLocation& at) override {
        note(nullptr, "csvCl", at.loc, at.set);
    }
    void buzaiKentou(data::DesignData&, data::ReportFile& r) override { note(&r, "buzai"); }
    void haikinKekka(data::DesignData&, data::ReportFile& r) override { note(&r, "kekka"); }
    void hirou(data::DesignData&, data::ReportFile& r, int direction) override {
        note(&r, "hirou", direction);
    }
    void chkG4(data::DesignData&) override { note(nullptr, "chkG4"); }

  private:
    template <class... A>
    void note(data::ReportFile* r, const char* what, A... args) {
        std::ostringstream s;
        s << what;
        ((s << " " << static_cast<int>(args)), ...);
        calls.push_back(s.str());
        if (r) r->comment(s.str());
    }
};

// Out_K4G in the automatic arrangement into `dir`.
MemberDesignResult runK4(data::DesignData& d, const zuv::test::TempDir& dir, Prompt& prompt,
                         K4Sections& w) {
    d.AppPath = dir.path();
    FixedClock clock({2026, 5, 6, 7, 8, 9});
    return Out_K4G(d, CalcKind::Automatic, prompt, clock, w);
}

std::vector<std::tuple<int, int, int>> spans(const std::vector<HaikinGroup>& g) {
    std::vector<std::tuple<int, int, int>> r;
    for (const auto& x : g) r.emplace_back(x.first, x.last, x.set);
    return r;
}

TEST(LimitStateMemberDesign, GroupsOfTheCaissonInTheirOrder) {
    using T = std::vector<std::tuple<int, int, int>>;
    auto d = lsCaisson();
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 3;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 2;
    d->FootingData(0).Kbn = data::FootingKbn::Umigawa;
    EXPECT_EQ(
        spans(Get_HaikinGroups(*d)),
        (T{{1, 4, 0}, {5, 8, 0}, {9, 12, 0}, {17, 20, 0}, {43, 46, 0}, {51, 58, 0}, {0, 0, 0}}));
    // One room each way, no footing: no partition walls, one slab room.
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
    d->FootingData(0).Kbn = data::FootingKbn::Nashi;
    EXPECT_EQ(spans(Get_HaikinGroups(*d)),
              (T{{1, 4, 0}, {5, 8, 0}, {9, 12, 0}, {17, 20, 0}, {51, 54, 0}}));
    // Eight rooms across the face line reach the last location, 82.
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 8;
    EXPECT_EQ(std::get<1>(spans(Get_HaikinGroups(*d))[5]), 82);

    // A breakwater-head caisson whose head side has a wave height of its
    // own: the head-side and trunk-side sections of the walls, and the slab
    // in the head direction over the rooms along the face line.
    d->Kouzou = data::KouzouKbn::Bouhatei;
    d->Teitou = data::TeitouKbn::Teitou;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 3;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 2;
    d->SekkeiHakou(0, 0) = 8.0;
    d->SekkeiHakou(0, 3) = 6.0;
    EXPECT_EQ(spans(Get_HaikinGroups(*d)), (T{{1, 4, 0},
                                              {5, 8, 0},
                                              {25, 28, 0},
                                              {29, 32, 0},
                                              {9, 12, 0},
                                              {13, 16, 0},
                                              {17, 20, 0},
                                              {21, 24, 0},
                                              {43, 46, 0},
                                              {51, 58, 0},
                                              {51, 62, 1}}));
    // Without its own loads the head caisson has the sixteen wall layers
    // only; with the head-direction slab check omitted no set-1 group.
    d->SekkeiHakou(0, 0) = 6.0;
    d->TeitouTeibanShouryakuSw = data::TeitouTeibanShouryaku::Shouryaku;
    EXPECT_EQ(spans(Get_HaikinGroups(*d)),
              (T{{1, 4, 0}, {5, 8, 0}, {9, 12, 0}, {17, 20, 0}, {43, 46, 0}, {51, 58, 0}}));
}

// The report lines of one side-wall location, of a partition location and of
// a slab location, as the driver orders them.
void sokuheki(std::vector<std::string>& e, int loc) {
    for (const char* j : {"0", "1"}) e.push_back("#syuu " + std::to_string(loc) + " " + j + " 0 1");
    for (const char* t : {"w", "cl", "sc"})
        e.push_back(std::string("#") + t + " " + std::to_string(loc) + " 0 1");
}

TEST(LimitStateMemberDesign, ReportSectionsOfAQuayWallInOrder) {
    auto d = lsCaisson();
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 2;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
    d->FootingData(0).Kbn = data::FootingKbn::Ryougawa;
    zuv::test::TempDir dir;
    ScriptedPrompt prompt;
    RecordingSections w;
    const MemberDesignResult r = runK4(*d, dir, prompt, w);
    ASSERT_TRUE(r.bars.done);
    EXPECT_TRUE(prompt.asked.empty());
    ASSERT_EQ(r.written.size(), 2u);
    EXPECT_EQ(r.written[0], dir / "K4.pdt");
    EXPECT_EQ(r.written[1], dir / "ChkG4.csv");
    EXPECT_FALSE(std::filesystem::exists(dir / "K5.pdt"));

    auto lines = readTextLines(dir / "K4.pdt");
    EXPECT_EQ(lines[0], "部材の設計");
    EXPECT_EQ(lines[1], "  26   5   6   7   8   9          K4.pdt");
    lines.erase(lines.begin(), lines.begin() + 2);
    std::vector<std::string> e = {"$M0 部材の設計", "$1  1行.pfm", "#basis", "$M1 側壁"};
    for (int g : {1, 5, 9, 17})
        for (int loc = g; loc < g + 4; ++loc) sokuheki(e, loc);
    e.push_back("$M1 隔壁");
    // The pull-out section of the walls normal to the face line stands
    // here (its lines are checked with the section); then the partition tables.
    const auto first = std::find(lines.begin(), lines.end(), "$M1 隔壁");
    const auto tables = std::find(lines.begin(), lines.end(), "#syuu 43 0 0 1");
    ASSERT_NE(first, lines.end());
    ASSERT_NE(tables, lines.end());
    EXPECT_EQ(*(first + 1), "$1  4行.pfm");
    lines.erase(first + 1, tables);
    for (int loc = 43; loc <= 46; ++loc) {
        e.push_back("#syuu " + std::to_string(loc) + " 0 0 1");
        e.push_back("#w " + std::to_string(loc) + " 0 1");
        e.push_back("#cl " + std::to_string(loc) + " 0 1");
    }
    e.push_back("$M1 底版");
    for (int loc = 51; loc <= 54; ++loc) {
        const std::string l = std::to_string(loc);
        for (const std::string& s :
             {"#syuu " + l + " 0 0 1", std::string("$R  20"), "#syuu " + l + " 1 0 0",
              std::string("$R  20"), "#w " + l + " 0 0", std::string("$R  20"), "#cl " + l + " 0 0",
              std::string("$R  20"), "#sc " + l + " 0 0"})
            e.push_back(s);
    }
    e.push_back("$M1 フーチング");
    e.push_back("#buzai");
    e.push_back("#kekka");
    EXPECT_EQ(lines, e);

    // The CSV rows: earthquake rows for the walls and the slab, none for the
    // partition walls; ChkG4.csv last.
    const auto at = [&](const std::string& s) {
        return std::find(w.calls.begin(), w.calls.end(), s) - w.calls.begin();
    };
    EXPECT_LT(at("sc 1 0 1"), at("csvMud 1 0 0"));
    EXPECT_LT(at("csvMud 1 1 0"), at("csvW 1 0"));
    EXPECT_EQ(at("csvMud 43 1 0"), static_cast<long>(w.calls.size()));
    EXPECT_LT(at("csvCl 54 0"), at("buzai"));
    EXPECT_LT(at("csvMud 54 1 0"), at("csvCl 54 0"));
    EXPECT_EQ(w.calls.back(), "chkG4");
}

// A breakwater-head caisson: the slab headings of both directions, no
// earthquake table of the slab, and the fatigue report of both directions.
TEST(LimitStateMemberDesign, BreakwaterHeadCaissonWritesTheFatigueReportOfBothDirections) {
    auto d = lsCaisson();
    d->Kouzou = data::KouzouKbn::Bouhatei;
    d->Teitou = data::TeitouKbn::Teitou;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
    zuv::test::TempDir dir;
    ScriptedPrompt prompt;
    RecordingSections w;
    const MemberDesignResult r = runK4(*d, dir, prompt, w);
    ASSERT_TRUE(r.bars.done);
    ASSERT_EQ(r.written.size(), 3u);
    EXPECT_EQ(r.written[1], dir / "K5.pdt");

    const auto k4 = readTextLines(dir / "K4.pdt");
    EXPECT_EQ(std::count(k4.begin(), k4.end(), "$M1 底版－標準方向"), 1);
    EXPECT_EQ(std::count(k4.begin(), k4.end(), "$M1 底版－堤頭方向"), 1);
    EXPECT_EQ(std::count(k4.begin(), k4.end(), "$M1 隔壁"), 0);
    EXPECT_EQ(std::count(k4.begin(), k4.end(), "#syuu 51 1 0 0"), 0);
    EXPECT_EQ(std::count(k4.begin(), k4.end(), "#syuu 51 0 1 1"), 1);
    EXPECT_EQ(std::count(k4.begin(), k4.end(), "#sc 54 1 0"), 1);
    EXPECT_EQ(std::count(k4.begin(), k4.end(), "$R  20"), 2 * 4 * 3);

    const auto k5 = readTextLines(dir / "K5.pdt");
    EXPECT_EQ(k5[0], "疲労限界状態の検討");
    EXPECT_EQ(std::vector<std::string>(k5.begin() + 2, k5.end()),
              (std::vector<std::string>{"$M0 疲労限界状態の検討－標準方向", "#hirou 0",
                                        "$M0 疲労限界状態の検討－堤頭方向", "#hirou 1"}));

    // With the head-direction slab omitted the heading still names the
    // standard direction, and no set-1 section follows.
    d->TeitouTeibanShouryakuSw = data::TeitouTeibanShouryaku::Shouryaku;
    runK4(*d, dir, prompt, w);
    const auto again = readTextLines(dir / "K4.pdt");
    EXPECT_EQ(std::count(again.begin(), again.end(), "$M1 底版－標準方向"), 1);
    EXPECT_EQ(std::count(again.begin(), again.end(), "$M1 底版－堤頭方向"), 0);
}

// A location whose bars cannot be placed ends the member design before any
// file: the locations before it have their bars, those after it none.
TEST(LimitStateMemberDesign, AbandonedLocationEndsBeforeAnyFile) {
    auto d = lsCaisson();
    zuv::test::TempDir dir;
    test::setMoment(*d, 3, 2, 9, 2, 600.0);
    ScriptedPrompt prompt;
    prompt.push(PromptAnswer::No);
    RecordingSections w;
    const MemberDesignResult r = runK4(*d, dir, prompt, w);
    EXPECT_FALSE(r.bars.done);
    EXPECT_EQ(r.bars.location, 9);
    EXPECT_TRUE(r.written.empty());
    EXPECT_TRUE(w.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "K4.pdt"));
    EXPECT_GT(d->HaikinKei(1, 1, 8, 0), 0);
    EXPECT_EQ(d->HaikinKei(1, 1, 10, 0), 0);
    EXPECT_EQ(d->HaikinKei(1, 1, 51, 0), 0);
}

TEST(LimitStateMemberDesign, StandardPitchMustBeKnown) {
    auto d = lsCaisson();
    d->TekkinPitch = 0;
    ScriptedPrompt prompt;
    EXPECT_THROW(Cal_HaikinAll(*d, CalcKind::Automatic, prompt), RuntimeError);
}

// ---------------------------------------------------------------------------
// The bundled samples

// Every number the bar pass stored for a cell.
std::vector<double> cellResults(const data::DesignData& d, int p, int l, int loc, int set) {
    std::vector<double> v = {d.TekkinAs(p, l, loc, set),       d.HaikinPitch(p, l, loc, set),
                             d.HaikinMud(p, l, loc, 1, set),   d.HaikinMudHi(p, l, loc, 1, set),
                             d.TekkinAsn(p, l, loc, 1, set),   d.HaikinSigmaSe(p, l, loc, set),
                             d.HaikinW(p, l, loc, set),        d.HaikinTekkinHi(p, l, loc, set),
                             d.HaikinSigma(p, l, loc, set),    d.HaikinSigmaGc(p, l, loc, set),
                             d.EnkaKekka(p, l, loc, set).Hi,   d.EnkaKekka(p, l, loc, set).Cd,
                             d.EnkaKekka(p, l, loc, set).Dd,   d.HaikinMud(p, l, loc, 3, set),
                             d.HaikinMudHi(p, l, loc, 3, set), d.TekkinAsn(p, l, loc, 3, set)};
    if (loc == 0)
        for (int k = 1; k <= 3; ++k) {
            const auto& s = d.FootingSendan(p, l, k);
            for (double x : {s.Vcd, s.Vsd, s.Vyd, s.Hi, s.HiC, s.SigmaWpd, s.BetaA, s.BetaP})
                v.push_back(x);
        }
    return v;
}

bool largestBars(const data::DesignData& d, int p, int l, int loc, int set) {
    const int dmax = d.TekkinKei(d.TekkinJougen);
    return d.HaikinKei(p, l, loc, set) == dmax && d.HaikinKei2(p, l, loc, set) == dmax;
}

struct SampleCase {
    const char* file;
    // The test gives the sample chloride data that no bars can meet: the
    // diffusion coefficient of an ordinary concrete, Dk = 0.82 cm2/year.
    bool chlorideBeyondBars;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.file; }

class LimitStateSample : public ::testing::TestWithParam<SampleCase> {};

// Every cell of every location gets bars and finite results. The quay wall
// meets every check with the bars chosen. The breakwater, given Dk = 0.82
// cm2/year, checks the chloride ions on faces (C0 4.5 kg/m3 on the inner
// face, 50 years) whose 5 cm cover lets more than Clim reach the bars
// whatever their amount (x = 5/(2·√(0.82·50)) = 0.39, Cd = 1.3·4.5·(1 − erf
// 0.39) = 3.4 > 1.2): the engineer is asked, the answer Yes keeps the
// largest bars, and such a cell fails its chloride check alone.
TEST_P(LimitStateSample, WholeCaissonGetsBarsAndFiniteResults) {
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    zuv::test::TempDir dir;
    auto d = preparedSample(GetParam().file, dir.path(), prompt);
    ASSERT_TRUE(d);
    if (GetParam().chlorideBeyondBars) d->Enka.Dk = 0.82;
    RecordingSections w;
    const MemberDesignResult r = runK4(*d, dir, prompt, w);
    ASSERT_TRUE(r.bars.done) << r.bars.location;
    EXPECT_EQ(prompt.asked.empty(), !GetParam().chlorideBeyondBars);
    for (const auto& q : prompt.asked) EXPECT_EQ(q.text.rfind("使用時", 0), 0u) << q.text;

    int cells = 0;
    int forced = 0;
    ScriptedPrompt silent;
    for (const HaikinGroup& g : Get_HaikinGroups(*d))
        for (int loc = g.first; loc <= g.last; ++loc) {
            const auto wall = loc >= 1 && loc <= 46;
            const int points = loc == 0 ? 2 : wall ? d->MomentBunkatsu + 1 : 5;
            const int lines = loc == 0 ? 2 : loc <= 32 ? 5 : 3;
            for (int p = 1; p <= points; ++p)
                for (int l = 1; l <= lines; ++l) {
                    ++cells;
                    const std::string at = cellName(*d, data::RebarCell{p, l, loc, g.set});
                    for (double x : cellResults(*d, p, l, loc, g.set))
                        ASSERT_TRUE(std::isfinite(x)) << at;
                    ASSERT_GT(d->TekkinAs(p, l, loc, g.set), 0.0) << at;
                    const int k1 = d->HaikinKei(p, l, loc, g.set);
                    const int k2 = d->HaikinKei2(p, l, loc, g.set);
                    EXPECT_LE(d->HaikinMudHi(p, l, loc, 1, g.set), 1.0) << at;
                    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{p, l, loc, g.set}, k1, k2),
                              CellCheck::Satisfied)
                        << at;
                    const CellCheck sv =
                        Get_W1(*d, data::RebarCell{p, l, loc, g.set}, k1, k2, silent);
                    // (The limit of a location is that of the cell checked last: the
                    // footing's faces differ in cover.)
                    EXPECT_LE(d->HaikinW(p, l, loc, g.set), d->HaikinWlim(loc, g.set)) << at;
                    if (sv == CellCheck::Satisfied) continue;
                    ++forced;
                    EXPECT_TRUE(largestBars(*d, p, l, loc, g.set)) << at;
                    EXPECT_GT(d->EnkaKekka(p, l, loc, g.set).Hi, 1.0) << at;
                }
        }
    EXPECT_GT(cells, 500);
    EXPECT_EQ(forced > 0, GetParam().chlorideBeyondBars);
    EXPECT_TRUE(silent.asked.empty());

    // The modified arrangement of the same bars changes none of them.
    const auto bars = d->HaikinKei;
    const auto areas = d->TekkinAs;
    ScriptedPrompt none;
    FixedClock clock({2026, 5, 6, 7, 8, 9});
    const MemberDesignResult again = Out_K4G(*d, CalcKind::Corrected, none, clock, w);
    ASSERT_TRUE(again.bars.done);
    EXPECT_TRUE(none.asked.empty());
    EXPECT_TRUE(d->HaikinKei == bars);
    EXPECT_TRUE(d->TekkinAs == areas);
}

// Declining the largest bars ends the member design at the first location
// that needs them, before any file. (The breakwater gets the chloride data
// of the test above that no bars can meet.)
TEST(LimitStateSampleBreakwater, DecliningTheLargestBarsEndsTheMemberDesign) {
    ScriptedPrompt prompt;
    zuv::test::TempDir dir;
    auto d = preparedSample("breakwater.zuv", dir.path(), prompt);
    ASSERT_TRUE(d);
    d->Enka.Dk = 0.82;
    prompt.setFallback(PromptAnswer::No);
    RecordingSections w;
    const MemberDesignResult r = runK4(*d, dir, prompt, w);
    EXPECT_FALSE(r.bars.done);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text.rfind("使用時" + d->HaikinName(r.bars.location), 0), 0u);
    EXPECT_TRUE(r.written.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(Samples, LimitStateSample,
                         ::testing::Values(SampleCase{"quay_wall.zuv", false},
                                           SampleCase{"breakwater.zuv", true}));

}  // namespace
}  // namespace zuv::design
