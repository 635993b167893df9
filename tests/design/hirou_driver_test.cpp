// The fatigue driver on the bundled breakwater: the order of the sections,
// the screening of the largest wave, the summary codes, and the check per
// wave-height rank. The stresses and lives come from a scripted stand-in of
// the stress calculations, so each case sets exactly the lives it needs;
// loads, plate moments and footing forces are the real ones.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/room_layout.h"
#include "design/fatigue/hirou.h"
#include "design/fatigue/hirou_driver.h"
#include "design/ls_sample.h"
#include "design/rebar_rules/hirou_summary.h"
#include "moments/moment_fixture.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace zuv::design::fatigue {
namespace {

using moments::test::countLines;
using namespace data::codes;

constexpr double kLong = 5.0e6;  // a life well above 2×10^6

// Lives by member line, call of the stress routine (1 the largest wave, then
// one per rank examined) and check (bar direction or footing side a, check
// point j, check k).
using LifeScript = std::function<double(int m, int call, int a, int j, int k)>;
// Shear lives (concrete, shear reinforcement) by side, call and face.
using ShearScript = std::function<std::pair<double, double>(int side, int call, int face)>;

class ScriptedSections : public HirouSections {
  public:
    LifeScript life = [](int, int, int, int, int) { return kLong; };
    ShearScript shear = [](int, int, int) { return std::make_pair(kLong, kLong); };
    double damage = 0.5;  // what every damage table finds
    // Faces (side, face) whose bars have no tabulated area: the shear routine
    // writes nothing and returns false, as Get_NiSFu does.
    std::set<std::pair<int, int>> noBarArea;
    int noBarAreaCalls = 0;  // the calls that met such a face
    std::vector<std::string> log;
    std::map<int, int> calls;                  // stress calls per member line
    std::map<std::pair<int, int>, int> faces;  // shear calls per (side, face)

    void kajuuMatome(data::DesignData&, data::ReportFile& r, int m, int) override {
        note(r, "matome " + std::to_string(m));
    }
    void jumyou(data::DesignData& d, int m, int) override {
        const int c = ++calls[m];
        log.push_back("jumyou " + std::to_string(m));
        for (int a = 1; a <= 2; ++a)
            for (int j = 1; j <= 2; ++j) fill(d.HirouKekka2(a, j), m, c, a, j);
    }
    void hekiTeiban(data::DesignData&, data::ReportFile& r, int m, int) override {
        note(r, "hekiTeiban " + std::to_string(m));
    }
    void footingMatome(data::DesignData&, data::ReportFile& r, int m, int) override {
        note(r, "footingMatome " + std::to_string(m));
    }
    void jumyouF(data::DesignData& d, int m, int) override {
        const int c = ++calls[m];
        log.push_back("jumyouF " + std::to_string(m));
        const int side = m == 0 ? 1 : 2;
        fill(d.HirouKekka2(1, side), m, c, 1, side);
    }
    void footingMage(data::DesignData&, data::ReportFile& r, int m, int) override {
        note(r, "footingMage " + std::to_string(m));
    }
    bool niSFu(data::DesignData& d, const data::RebarCell& cell, int, int,
               const data::SendanHokyouRec&, int) override {
        const int f = cell.p, s = cell.l;
        EXPECT_EQ(cell.loc, data::HaikinIchi::Footing);
        const int c = ++faces[{s, f}];
        log.push_back("niSFu " + std::to_string(f) + " " + std::to_string(s));
        if (noBarArea.count({s, f})) {
            ++noBarAreaCalls;
            return false;
        }
        auto& F = d.HirouFooting(f, s);
        std::tie(F.N, F.Nw) = shear(s, c, f);
        F.Vrd = 50.0 + c;
        F.Vpd = 20.0;
        F.Vcd = 300.0;
        return true;
    }
    void footingSendan(data::DesignData&, data::ReportFile& r, const data::RebarCell& cell,
                       int) override {
        EXPECT_EQ(cell.loc, data::HaikinIchi::Footing);
        note(r, "footingSendan " + std::to_string(cell.p) + " " + std::to_string(cell.l));
    }
    void concrete(data::DesignData& d, data::ReportFile& r, int m, int) override {
        d.HirouMember(m).Con.Damage = damage;
        note(r, "concrete " + std::to_string(m));
    }
    void tekkin(data::DesignData& d, data::ReportFile& r, int m, int) override {
        d.HirouMember(m).Tek.Damage = damage;
        note(r, "tekkin " + std::to_string(m));
    }
    void sendan(data::DesignData& d, data::ReportFile& r, int m, int) override {
        d.HirouMember(m).Sen.Damage = damage;
        note(r, "sendan " + std::to_string(m));
    }

  private:
    void note(data::ReportFile& r, const std::string& what) {
        log.push_back(what);
        r.comment(what);
    }
    void fill(data::HirouKekka2Rec& K, int m, int c, int a, int j) {
        for (int k = 1; k <= 4; ++k) {
            K.N(k) = life(m, c, a, j, k);
            K.SigmaR(k) = 100.0 + c;
            K.SigmaP(k) = 10.0 * k;
            K.Alpha(k) = 0.7;
        }
    }
};

// The bundled breakwater, prepared for the member design. Its fatigue wave
// table lists the ranks in the order the check reads them, the largest wave
// first: 8, 6, 4 and 2 m with 5.5, 120, 1500 and 8000 thousand cycles.
class HirouDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        d = test::preparedSample("breakwater.zuv", dir.path(), prompt);
        ASSERT_TRUE(d);
        const auto& nami = d->NamiHirou(0);
        ASSERT_EQ(nami.Ti(1, 1), 8.0);
        ASSERT_EQ(nami.Ti(1, 0), 5.5);
        ASSERT_EQ(nami.Ti(2, 0), 120.0);
        ASSERT_EQ(nami.Ti(4, 1), 2.0);
        n = data::Get_Shitsusuu(*d, 0);
    }

    // Runs the check of one direction and returns the lines of K5.pdt
    // after its title and date.
    std::vector<std::string> run(int direction = HoukouKbn::Hyoujun) {
        FixedClock clock({2026, 12, 12, 10, 0, 0});
        data::ReportFile report(dir.path(), "K5.pdt", "疲労限界状態の検討", clock);
        Out_Hirou(*d, report, direction, s);
        report.close();
        auto all = readTextLines(report.path());
        return {all.begin() + 2, all.end()};
    }

    int hantei(int m, int dir = 0) const {
        return static_cast<int>(std::get<double>(d->HirouHantei(m, dir)));
    }
    int hantei2(int m, int dir = 0) const {
        return static_cast<int>(std::get<double>(d->HirouHantei2(m, dir)));
    }
    int logCount(const std::string& what) const {
        return static_cast<int>(std::count(s.log.begin(), s.log.end(), what));
    }

    zuv::test::TempDir dir;
    ScriptedPrompt prompt;
    std::unique_ptr<data::DesignData> d;
    ScriptedSections s;
    int n = 0;
};

TEST_F(HirouDriverTest, EveryLifeAboveTheLimitEndsWithTheOneMessage) {
    const auto lines = run();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "$1  Hirou00.pfm");
    EXPECT_EQ(lines[1],
              "00   波力を受ける部材(" + d->HekiName(1) + "、底版、フーチング)について検討する");
    EXPECT_EQ(lines.back(),
              "01  すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。");
    for (int m = 0; m <= 11; ++m) {
        EXPECT_EQ(hantei(m), HirouHanteiKbn::OK) << m;
        EXPECT_EQ(hantei2(m), HirouHanteiKbn::Nashi) << m;
    }
    // The wall's load section from the wave table: the design tide and the
    // wave height of rank 1, then the crest derivation.
    const std::vector<std::string> head = {
        "$0  Hirou02.pfm", "10      0.80",          "11      8.00", "$M1 " + d->HekiName(1),
        "$0  2行.pfm",     "01     設計荷重の計算", "$0  1行.pfm",  "00     i) 波の山作用時"};
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 10), head);
    // The sections in the order of the report: the wall, the rooms, then
    // both footings with their forces, bending and the four shear faces.
    std::vector<std::string> expected = {"matome 11", "jumyou 11", "hekiTeiban 11"};
    for (int m = 1; m <= n; ++m)
        for (const char* w : {"matome ", "jumyou ", "hekiTeiban "})
            expected.push_back(w + std::to_string(m));
    const std::string land = std::to_string(n + 1);
    for (const std::string& w : std::vector<std::string>{
             "matome 0", "matome " + land, "footingMatome 0", "footingMatome " + land, "jumyouF 0",
             "jumyouF " + land, "footingMage 0", "footingMage " + land, "niSFu 1 1",
             "footingSendan 1 1", "niSFu 2 1", "footingSendan 2 1", "niSFu 1 2",
             "footingSendan 1 2", "niSFu 2 2", "footingSendan 2 2"})
        expected.push_back(w);
    EXPECT_EQ(s.log, expected);
    // The footing headings: the shear title comes with the first side only.
    EXPECT_EQ(countLines(lines, "02   せん断力に対する疲労寿命"), 1);
    EXPECT_EQ(countLines(lines, "03    港内側フーチング下側"), 1);
    // The loads of the wave states have been derived for the wall: the
    // inner loads of trough and calm act outward (negative), the crest acts
    // on the outer face only.
    EXPECT_LT(d->HirouOuryoku(2, 1, HirouJoutaiKbn::Tani, 11), 0.0);
    EXPECT_LT(d->HirouOuryoku(2, 1, HirouJoutaiKbn::Seion, 11), 0.0);
    EXPECT_GE(d->HirouOuryoku(1, 1, HirouJoutaiKbn::Yama, 11), 0.0);
    EXPECT_EQ(d->HirouOuryoku(2, 1, HirouJoutaiKbn::Yama, 11), 0.0);
    EXPECT_EQ(d->HirouOuryoku(1, 1, HirouJoutaiKbn::Tani, 11), 0.0);
}

// A bar check of the wall with 1.5e6 cycles under the largest wave, 1.8e6 at
// rank 2 and 3e6 at rank 3: recorded, followed to rank 2 and finished at
// rank 3, whose values are kept as the extra rank; only the bar table is
// written, and the damage decides the code.
TEST_F(HirouDriverTest, ARecordedWallBarIsFollowedUntilItsLifeExceedsTheLimit) {
    s.life = [](int m, int call, int a, int j, int k) {
        if (m == 11 && a == 2 && j == 1 && k == 3)
            return call == 1 ? 1.5e6 : call == 2 ? 1.8e6 : 3e6;
        return kLong;
    };
    s.damage = 1.0;  // exactly 1.0 is satisfied
    const auto lines = run();
    const auto& B = d->HirouMember(11).Tek;
    EXPECT_EQ(B.Rank, 2);
    EXPECT_EQ(B.RankNext, 3);
    EXPECT_EQ(B.Dir, 2);
    EXPECT_EQ(B.Ten, 1);
    EXPECT_EQ(B.Kentou, 3);
    EXPECT_EQ(B.Alpha, 0.7);
    EXPECT_EQ(B.N(1), 1.5e6);
    EXPECT_EQ(B.N(2), 1.8e6);
    EXPECT_EQ(B.N(3), 3e6);
    EXPECT_EQ(B.SigmaR(3), 103.0);
    EXPECT_EQ(B.SigmaP, 30.0);
    EXPECT_EQ(d->HirouMember(11).Con.Rank, 0);
    EXPECT_EQ(s.calls[11], 3);  // the largest wave, ranks 2 and 3
    EXPECT_EQ(logCount("tekkin 11"), 1);
    EXPECT_EQ(logCount("concrete 11"), 0);
    EXPECT_EQ(hantei(11), HirouHanteiKbn::OUT);
    EXPECT_EQ(hantei2(11), HirouHanteiKbn::OK);
    for (int m = 0; m <= n + 1; ++m) EXPECT_EQ(hantei2(m), HirouHanteiKbn::Nashi) << m;
    EXPECT_GE(moments::test::findLine(lines, "$M1 各波高ランクの検討"), 0);
    EXPECT_GE(moments::test::findLine(lines, "01    波高ランク    6.000m"), 0);
    EXPECT_EQ(moments::test::findLine(lines, "01    波高ランク    2.000m"),
              -1);                                                  // the loop ended at rank 3
    EXPECT_EQ(moments::test::findLine(lines, "$M2 底版荷重"), -1);  // no room or footing recorded
    EXPECT_EQ(countLines(lines, "#tekkin 11"), 1);
}

// A rank without cycles between two collected ones is passed over; the
// rank that first exceeds the limit is the extra rank with its own values,
// whatever ranks were passed over before it.
TEST_F(HirouDriverTest, ARankWithoutCyclesIsPassedOver) {
    d->NamiHirou(0).Ti(2, 0) = 0;
    s.life = [](int m, int call, int a, int j, int k) {
        if (m == 11 && a == 1 && j == 1 && k == 4) return call == 1 ? 1.0e6 : 2.5e6;
        return kLong;
    };
    const auto lines = run();
    const auto& B = d->HirouMember(11).Tek;
    EXPECT_EQ(B.Rank, 1);
    EXPECT_EQ(B.RankNext, 3);
    EXPECT_EQ(B.N(3), 2.5e6);
    EXPECT_EQ(B.SigmaR(3), 102.0);  // the second call of the stress routine: rank 3
    EXPECT_EQ(B.N(2), 0.0);
    EXPECT_EQ(moments::test::findLine(lines, "01    波高ランク    6.000m"), -1);
    // The first rank examined names the wall.
    const int first = moments::test::findLine(lines, "01    波高ランク    4.000m");
    ASSERT_GE(first, 1);
    EXPECT_EQ(lines[first - 1], "00   " + d->HekiName(1));
}

// Members recorded under the largest wave, but no check per wave-height
// rank follows: the wave table has no further rank with cycles, or the loads
// are the serviceability loads. The report ends by naming those members and
// why they are not examined with equivalent cycles; they keep OUT under the
// largest wave and no verdict by equivalent cycles.
TEST_F(HirouDriverTest, RecordedMembersWithoutARankCheckAreNamedAtTheEnd) {
    struct Case {
        const char* what;
        std::function<void(data::DesignData&)> set;
        std::string reason;
        bool footingRecorded;  // false: the sample's slab and footings have no such loads
    };
    const std::vector<Case> cases = {
        {"one rank",
         [](data::DesignData& dd) {
             for (int r = 2; r <= 15; ++r) dd.NamiHirou(0).Ti(r, 0) = 0;
         },
         "00    については、最大波高のほかに繰り返し回数のある波高ランクがないため、", true},
        {"serviceability loads",
         [](data::DesignData& dd) { dd.HirouGairyokuSw = HirouGairyokuKbn::Siyou; },
         "00    については、疲労限界の外力に使用時の設計荷重を用いているため、", false},
    };
    for (const Case& c : cases) {
        SetUp();
        s.calls.clear();
        s.faces.clear();
        s.log.clear();
        c.set(*d);
        s.life = [](int m, int call, int a, int j, int k) {
            return m == 11 && call == 1 && a == 2 && j == 1 && k == 3 ? 1.5e6 : kLong;
        };
        s.shear = [](int side, int call, int face) {
            return side == 1 && face == 1 && call == 1 ? std::make_pair(1.2e6, kLong)
                                                       : std::make_pair(kLong, kLong);
        };
        const auto lines = run();
        std::vector<std::string> end = {"$1  2行.pfm", "01    最大波高で2×10$U6$Z以下になった、",
                                        "$0  1行.pfm", "00    " + d->HekiName(1)};
        if (c.footingRecorded) {
            end.push_back("$0  1行.pfm");
            end.push_back("00    港外側フーチング");
        }
        for (const std::string& l :
             {std::string("$0  1行.pfm"), c.reason, std::string("$0  1行.pfm"),
              std::string("00    等価繰り返し回数を用いた検討は行っていない。")})
            end.push_back(l);
        ASSERT_GE(lines.size(), end.size()) << c.what;
        EXPECT_EQ(
            std::vector<std::string>(lines.end() - static_cast<long>(end.size()), lines.end()), end)
            << c.what;
        EXPECT_EQ(moments::test::findLine(lines, "$M1 各波高ランクの検討"), -1) << c.what;
        EXPECT_EQ(s.calls[11], 1) << c.what;  // the largest wave only
        EXPECT_EQ(hantei(11), HirouHanteiKbn::OUT) << c.what;
        // Under the serviceability loads of a caisson without the H.W.L
        // case the footing was never checked: not judged, for want of loads.
        EXPECT_EQ(hantei(0), c.footingRecorded ? HirouHanteiKbn::OUT : HirouHanteiKbn::KajuuNashi)
            << c.what;
        for (int m = 0; m <= 11; ++m) {
            EXPECT_EQ(hantei2(m), HirouHanteiKbn::Nashi) << c.what << " " << m;
        }
    }
}

TEST_F(HirouDriverTest, ADamageAboveOneIsOut) {
    s.life = [](int m, int, int a, int j, int k) {
        return m == 11 && a == 1 && j == 2 && k == 1 ? 1.0e6 : kLong;
    };
    s.damage = 1.0000001;
    run();
    EXPECT_EQ(d->HirouMember(11).Con.Rank, 4);  // every rank stays below the limit
    EXPECT_EQ(d->HirouMember(11).Con.RankNext, 0);
    EXPECT_EQ(hantei2(11), HirouHanteiKbn::OUT);
}

// A life of exactly 2×10^6 is recorded, 2000000.1 is not; of equal lives
// the later one in the visiting order (a, then j, then k) is kept.
TEST_F(HirouDriverTest, TheScreeningKeepsTheLastOfTheSmallestLives) {
    s.life = [](int m, int call, int a, int j, int k) {
        if (m != 11 || call != 1) return kLong;
        if (a == 1 && j == 1 && k == 1) return 2.0e6;
        if (a == 2 && j == 1 && k == 2) return 2.0e6;
        if (a == 2 && j == 2 && k == 1) return 2000000.1;
        if (a == 1 && j == 2 && k == 4) return 2000000.1;
        return kLong;
    };
    run();
    const auto& C = d->HirouMember(11).Con;
    EXPECT_EQ(C.Rank, 1);
    EXPECT_EQ(C.Dir, 2);
    EXPECT_EQ(C.Ten, 1);
    EXPECT_EQ(C.Kentou, 2);
    EXPECT_EQ(d->HirouMember(11).Tek.Rank, 0);
    EXPECT_EQ(C.RankNext, 2);  // rank 2 is long at once: its values are the extra rank
    EXPECT_EQ(C.N(2), kLong);
}

// A member failing at once (life 1, the mark of a permanent stress beyond
// the strength) under the largest wave is recorded and judged "OUT" whatever
// its damage table says. A rank without a stress range (life -1) adds no
// fatigue but does not end the collection: the smaller waves below it are
// still examined, and a block whose every further rank has no stress range
// collects them all (no extra rank).
TEST_F(HirouDriverTest, LivesWithoutRangeOrFailingAtOnceAreHandledExplicitly) {
    s.life = [](int m, int call, int a, int j, int k) {
        if (m == 1 && a == 1 && j == 1 && k == 1) return call == 1 ? 1.0 : -1.0;
        if (m == 2 && a == 1 && j == 2 && k == 4) return call == 1 ? 1.2e6 : -1.0;
        return kLong;
    };
    s.damage = 0.2;
    const auto lines = run();
    const auto& C = d->HirouMember(1).Con;
    EXPECT_EQ(C.Rank, 4);
    EXPECT_EQ(C.RankNext, 0);
    EXPECT_EQ(C.N(1), 1.0);
    EXPECT_EQ(C.N(2), -1.0);
    EXPECT_EQ(C.N(4), -1.0);
    EXPECT_EQ(hantei2(1), HirouHanteiKbn::OUT);
    const auto& T = d->HirouMember(2).Tek;
    EXPECT_EQ(T.Rank, 4);
    EXPECT_EQ(T.RankNext, 0);
    EXPECT_EQ(hantei2(2), HirouHanteiKbn::OK);
    EXPECT_EQ(s.calls[2], 4);  // the largest wave and ranks 2 to 4
    // The rank loads of the slab are written once, before the rooms.
    EXPECT_EQ(countLines(lines, "$M2 底版荷重"), 1);
    EXPECT_LT(moments::test::findLine(lines, "$M2 底版荷重"),
              moments::test::findLine(lines, "$M2 底版Ａ室の検討"));
    EXPECT_GE(moments::test::findLine(lines, "$M2 底版Ｂ室の検討"), 0);
}

// A rank without a stress range between two collected ones stays in the
// collection; the block goes on to the smaller waves and finishes at the
// first rank above 2×10^6, for the concrete of a room as for the shear of a
// footing face (followed by its concrete, which has no stirrups here).
TEST_F(HirouDriverTest, ARankWithoutAStressRangeDoesNotEndTheCollection) {
    s.life = [](int m, int call, int a, int j, int k) {
        if (m == 1 && a == 2 && j == 2 && k == 2) {
            const double lives[] = {0, 1.5e6, -1.0, 1.9e6, 3e6};
            return lives[call];
        }
        return kLong;
    };
    s.shear = [](int side, int call, int face) {
        if (side != 2 || face != 2) return std::make_pair(kLong, kLong);
        const double lives[] = {0, 1.0e6, -1.0, 1.5e6, 2.5e6};
        return std::make_pair(lives[call], lives[call]);
    };
    run();
    const auto& C = d->HirouMember(1).Con;
    EXPECT_EQ(C.Rank, 3);
    EXPECT_EQ(C.RankNext, 4);
    EXPECT_EQ(C.N(2), -1.0);
    EXPECT_EQ(C.N(3), 1.9e6);
    EXPECT_EQ(C.SigmaR(3), 103.0);  // the third call of the stress routine: rank 3
    EXPECT_EQ(C.N(4), 3e6);
    const auto& S = d->HirouMember(n + 1).Sen;
    EXPECT_EQ(S.Gawa, 2);
    EXPECT_EQ(S.Men, 2);
    EXPECT_EQ(S.Rank, 3);
    EXPECT_EQ(S.RankNext, 4);
    EXPECT_EQ(S.N(2), -1.0);
    EXPECT_EQ(S.Vrd(3), 53.0);
    EXPECT_EQ(S.N(4), 2.5e6);
    EXPECT_EQ((s.faces[{2, 2}]), 4);
}

// A footing face whose bars have no tabulated area gets no shear result: it
// is met once (at the largest wave), holds no life and is never recorded,
// so it does not reach the damage table; the other face of the footing is
// checked as usual. The face was not checked, so its footing cannot pass,
// nor is it failed by a check never made: it is not judged (MiKeisan),
// unless a check that was made fails (OUT).
TEST_F(HirouDriverTest, AFootingFaceWithoutBarAreaIsNotRecorded) {
    s.noBarArea = {{1, 1}, {2, 2}};
    s.shear = [](int side, int call, int face) {
        if (side == 1 && face == 2) return std::make_pair(call == 1 ? 1.5e6 : kLong, kLong);
        return std::make_pair(kLong, kLong);
    };
    const auto lines = run();
    EXPECT_EQ(s.noBarAreaCalls, 2);
    EXPECT_EQ(d->HirouFooting(1, 1).N, 0.0);
    EXPECT_EQ(d->HirouFooting(1, 1).Vcd, 0.0);
    const auto& S = d->HirouMember(0).Sen;
    EXPECT_EQ(S.Men, 2);
    EXPECT_EQ(S.Rank, 1);
    EXPECT_EQ(S.RankNext, 2);
    EXPECT_EQ(S.Vcd, 300.0);
    EXPECT_EQ(d->HirouMember(n + 1).Sen.Rank, 0);
    // The landward footing records nothing, yet its lower face went unchecked.
    EXPECT_EQ(hantei(n + 1), HirouHanteiKbn::MiKeisan);
    EXPECT_EQ(hantei2(n + 1), HirouHanteiKbn::Nashi);
    // The seaward footing's lower face lasts 1.5e6 cycles under the largest
    // wave: a check made, not satisfied there.
    EXPECT_EQ(hantei(0), HirouHanteiKbn::OUT);
    // Its lower face's shear damage (0.5) is satisfied, yet the upper face was
    // never checked: the footing is not judged over the ranks.
    EXPECT_EQ(hantei2(0), HirouHanteiKbn::MiKeisan);
    // Only the recorded face is checked again in the rank stage.
    EXPECT_EQ((s.faces[{1, 1}]), 1);
    EXPECT_EQ((s.faces[{1, 2}]), 2);
    EXPECT_EQ((s.faces[{2, 2}]), 1);
    EXPECT_EQ(countLines(lines, "#sendan 0"), 1);
    EXPECT_EQ(countLines(lines, "#sendan " + std::to_string(n + 1)), 0);
}

// Every life above 2×10^6 but the upper face of the seaward footing unchecked
// (no tabulated bar area): not every member is known to last, so the closing
// line that says no check is needed is not written; that footing alone is
// not judged (neither OK nor OUT), and with nothing recorded there is no
// check per wave-height rank.
TEST_F(HirouDriverTest, AnUncheckedFootingFaceAloneKeepsItsFootingFromPassing) {
    s.noBarArea = {{1, 1}};
    const auto lines = run();
    EXPECT_EQ(s.noBarAreaCalls, 1);
    EXPECT_EQ(
        moments::test::findLine(
            lines, "01  すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。"),
        -1);
    EXPECT_EQ(moments::test::findLine(lines, "$M1 各波高ランクの検討"), -1);
    EXPECT_EQ(hantei(0), HirouHanteiKbn::MiKeisan);
    for (int m = 1; m <= n + 1; ++m) EXPECT_EQ(hantei(m), HirouHanteiKbn::OK) << m;
    EXPECT_EQ(hantei(11), HirouHanteiKbn::OK);
    for (int m = 0; m <= 11; ++m) EXPECT_EQ(hantei2(m), HirouHanteiKbn::Nashi) << m;
    EXPECT_EQ((s.faces[{1, 1}]), 1);
}

// The upper face of the seaward footing unchecked in shear (no tabulated bar
// area), the upper bars of both footings at 1.5e6 cycles under the largest
// wave and 3e6 at rank 2, every damage table 0.5: both footings are checked
// over the ranks. The landward one is satisfied there; the seaward one cannot
// be, with a face never checked, nor is it failed by a check never made: the
// summary shows it OUT under the largest wave (its bars last 1.5e6 cycles)
// and not judged over the ranks, "---"; the report names the missing face
// under the shear heading with the dashes of a value not computed, and no
// verdict.
TEST_F(HirouDriverTest, AFootingWithAnUncheckedFaceIsNotJudgedOverTheRanks) {
    s.noBarArea = {{1, 1}};
    const int land = n + 1;
    s.life = [land](int m, int call, int a, int j, int k) {
        if ((m == 0 || m == land) && a == 1 && k == 3) return call == 1 ? 1.5e6 : 3e6;
        return kLong;
    };
    s.damage = 0.5;
    const auto lines = run();
    EXPECT_EQ(d->HirouMember(0).Tek.Rank, 1);
    EXPECT_EQ(d->HirouMember(0).Sen.Rank, 0);
    EXPECT_EQ(hantei(0), HirouHanteiKbn::OUT);
    EXPECT_EQ(hantei2(0), HirouHanteiKbn::MiKeisan);
    EXPECT_EQ(hantei(land), HirouHanteiKbn::OUT);
    EXPECT_EQ(hantei2(land), HirouHanteiKbn::OK);
    const std::string missing =
        "00    港外側フーチング上側：鉄筋量を求められないため、"
        "せん断による疲労破壊の判定ができない  ---";
    EXPECT_EQ(countLines(lines, missing), 1);
    EXPECT_EQ(countLines(lines, "$M3 等価繰り返し回数せん断"), 1);
    const int tekkin = moments::test::findLine(lines, "#tekkin 0");
    const int heading = moments::test::findLine(lines, "$M3 等価繰り返し回数せん断");
    ASSERT_GE(tekkin, 0);
    EXPECT_GT(heading, tekkin);
    EXPECT_GT(moments::test::findLine(lines, missing), heading);
    EXPECT_LT(heading, moments::test::findLine(lines, "#tekkin " + std::to_string(land)));
    // The summary dialog's two columns of the standard direction.
    const rules::HirouSummaryTexts t = rules::Get_HirouSummary(*d);
    EXPECT_EQ(t.LblH[0], "OUT");
    EXPECT_EQ(t.LblH2[0], "---");
    EXPECT_TRUE(t.NotMade2[0]);
    EXPECT_EQ(t.LblH[9], "OUT");
    EXPECT_EQ(t.LblH2[9], "OK");
}

// A check that was made and fails outweighs one that could not be made: the
// seaward footing of the case above, its damage tables above 1.0, is OUT over
// the ranks too.
TEST_F(HirouDriverTest, AFailureOfACheckMadeIsOutBesideACheckNotMade) {
    s.noBarArea = {{1, 1}};
    s.life = [](int m, int call, int a, int, int k) {
        return m == 0 && a == 1 && k == 3 ? (call == 1 ? 1.5e6 : 3e6) : kLong;
    };
    s.damage = 1.5;
    run();
    EXPECT_EQ(hantei(0), HirouHanteiKbn::OUT);
    EXPECT_EQ(hantei2(0), HirouHanteiKbn::OUT);
}

// The shear of a footing face is recorded by the smaller of the concrete's
// and the shear reinforcement's life: the upper face's stirrups (1e6) govern
// although its concrete lasts 5e6 and the lower face's both last 3e6. The
// stirrups are followed over the ranks and judged by Miner's rule:
//   rank 1: 5.5e3 cycles / 1e6 = 0.0055; rank 2: 120e3 / 1e5 = 1.2
//   D = 1.2055 > 1.0 -> "OUT", whatever the concrete's shear table says.
TEST_F(HirouDriverTest, AStirrupFailureOfAFootingIsKeptAndJudged) {
    // D13 stirrups at 200 mm, two legs (Aw = 2·126.7 mm2, as the member design
    // stores it), 45°, in the seaward footing.
    d->SendanHokyou(1) = {13, 200.0, 2.0, 45.0, 0.0, 253.4};
    s.shear = [](int side, int call, int face) {
        if (side != 1) return std::make_pair(kLong, kLong);
        if (face == 2) return std::make_pair(3e6, 3e6);
        return std::make_pair(kLong, call == 1 ? 1e6 : call == 2 ? 1e5 : 3e6);
    };
    s.damage = 0.5;
    const auto lines = run();
    const auto& S = d->HirouMember(0).Sen;
    EXPECT_EQ(S.Men, 1);
    EXPECT_EQ(S.Gawa, 1);
    EXPECT_EQ(S.Rank, 2);
    EXPECT_EQ(S.RankNext, 3);
    EXPECT_EQ(S.Nw(1), 1e6);
    EXPECT_EQ(S.Nw(2), 1e5);
    EXPECT_EQ(S.N(1), kLong);
    EXPECT_EQ(S.Vrd(2), 52.0);
    EXPECT_NEAR(S.DamageW, 1.2055, 1e-12);
    EXPECT_EQ(hantei(0), HirouHanteiKbn::OUT);
    EXPECT_EQ(hantei2(0), HirouHanteiKbn::OUT);
    EXPECT_GE(
        moments::test::findLine(lines, "00    せん断補強鉄筋の累積損傷度 Σn/N =  1.21 ＞ 1.0  OUT"),
        0);
    // In the rank stage only the recorded face is checked again.
    EXPECT_EQ(s.faces[std::make_pair(1, 1)], 3);
    EXPECT_EQ(s.faces[std::make_pair(1, 2)], 1);
    EXPECT_EQ(countLines(lines, "$M2 フーチング荷重"), 1);
    EXPECT_GE(moments::test::findLine(lines, "$M2 港外側フーチングの検討"), 0);
}

// Stirrups whose damage lies just above 1.0: rank 1 5.5e3 / 1e6 = 0.0055,
// rank 2 120e3 / (120e3 / 0.9985) = 0.9985, D = 1.004 > 1.0 -> "OUT". Two
// decimals to the nearest would print 1.00 beside "＞ 1.0"; it prints 1.01.
TEST_F(HirouDriverTest, AStirrupDamageJustAboveOnePrintsAboveOne) {
    d->SendanHokyou(1) = {13, 200.0, 2.0, 45.0, 0.0, 253.4};
    s.shear = [](int side, int call, int face) {
        if (side != 1 || face != 1) return std::make_pair(kLong, kLong);
        return std::make_pair(kLong, call == 1 ? 1e6 : call == 2 ? 120e3 / 0.9985 : 3e6);
    };
    const auto lines = run();
    EXPECT_NEAR(d->HirouMember(0).Sen.DamageW, 1.004, 1e-12);
    EXPECT_EQ(hantei2(0), HirouHanteiKbn::OUT);
    EXPECT_GE(
        moments::test::findLine(lines, "00    せん断補強鉄筋の累積損傷度 Σn/N =  1.01 ＞ 1.0  OUT"),
        0);
}

// The stirrups of a footing whose concrete under bending fails at once
// (life 1) are judged all the same: the stirrup line is printed and their
// damage kept, by Miner's rule over the collected ranks
//   rank 1: 5.5e3 / 1e6 = 0.0055; rank 2: 120e3 / 1e5 = 1.2; D = 1.2055.
// With stirrups that last, the line says so and the footing is "OUT" by its
// concrete alone.
TEST_F(HirouDriverTest, TheStirrupLineIsPrintedWhateverTheOtherBlocksFound) {
    d->SendanHokyou(1) = {13, 200.0, 2.0, 45.0, 0.0, 253.4};
    s.life = [](int m, int call, int, int, int k) {
        return m == 0 && k == 1 && call == 1 ? 1.0 : kLong;
    };
    for (const double rank2 : {1e5, 1e7}) {
        s.shear = [rank2](int side, int call, int face) {
            if (side != 1 || face != 1) return std::make_pair(kLong, kLong);
            return std::make_pair(kLong, call == 1 ? 1e6 : call == 2 ? rank2 : 3e6);
        };
        s.faces.clear();
        s.calls.clear();
        const auto lines = run();
        const auto& M = d->HirouMember(0);
        ASSERT_EQ(M.Con.Rank, 1);
        ASSERT_EQ(M.Sen.Rank, rank2 < 2e6 ? 2 : 1);
        const double expected = rank2 < 2e6 ? 0.0055 + 1.2 : 0.0055;
        EXPECT_NEAR(M.Sen.DamageW, expected, 1e-12) << rank2;
        EXPECT_GE(
            moments::test::findLine(
                lines, rank2 < 2e6 ? "00    せん断補強鉄筋の累積損傷度 Σn/N =  1.21 ＞ 1.0  OUT"
                                   : "00    せん断補強鉄筋の累積損傷度 Σn/N =  0.01 ≦ 1.0  OK"),
            0)
            << rank2;
        EXPECT_EQ(hantei2(0), HirouHanteiKbn::OUT) << rank2;
    }
}

// Serviceability design loads without the H.W.L case: the slab and the
// footings cannot be checked; the report says so and they are shown neither
// as satisfied nor as failed. The wall takes its loads from the serviceability set, the
// inner loads negative (acting outward) as the wave-table loads are.
TEST_F(HirouDriverTest, WithoutTheHWLCaseTheSlabIsReportedNotPassed) {
    d->HirouGairyokuSw = HirouGairyokuKbn::Siyou;
    d->KentouChoui(HaatsuCaseKbn::SiyouHWL, 0) = SwKbn::Off;
    auto& G = d->SokuhekiKajuu(JoutaiKbn::Siyou);
    G.Group2(1) = {30.0, 45.0, "波"};
    G.Group1(1) = {12.0, 20.0, "内"};
    G.Group6(1) = {8.0, 14.0, "静"};
    d->Kijun2007Sw = KijunKbn::H19;
    const auto lines = run();
    EXPECT_EQ(d->HirouOuryoku(1, 1, HirouJoutaiKbn::Yama, 11), 45.0);
    EXPECT_EQ(d->HirouOuryoku(1, 2, HirouJoutaiKbn::Yama, 11), 30.0);
    EXPECT_EQ(d->HirouOuryoku(2, 1, HirouJoutaiKbn::Tani, 11), -20.0);
    EXPECT_EQ(d->HirouOuryoku(2, 2, HirouJoutaiKbn::Tani, 11), -12.0);
    EXPECT_EQ(d->HirouOuryoku(2, 1, HirouJoutaiKbn::Seion, 11), -14.0);
    EXPECT_EQ(d->HirouOuryoku(2, 2, HirouJoutaiKbn::Seion, 11), -8.0);

    EXPECT_GE(moments::test::findLine(
                  lines,
                  "01    H.W.L時の使用時設計荷重が求められていないため、底版、フーチングの"
                  "疲労限界状態の検討はできない。"),
              0);
    EXPECT_EQ(
        moments::test::findLine(
            lines, "01  すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。"),
        -1);
    EXPECT_EQ(hantei(11), HirouHanteiKbn::OK);
    // Neither satisfied nor failed: not judged, for want of loads.
    for (int m = 0; m <= n + 1; ++m) EXPECT_EQ(hantei(m), HirouHanteiKbn::KajuuNashi) << m;
    EXPECT_EQ(s.calls.count(1), 0u);  // no room was computed
}

// Head direction with the slab check omitted: only the end wall is checked;
// the standard direction's column of the summary stays as it was.
TEST_F(HirouDriverTest, HeadDirectionWithTheSlabOmittedChecksOnlyTheWall) {
    s.life = [](int m, int call, int, int, int k) {
        return m == 11 && call == 1 && k == 3 ? 1e6 : kLong;
    };
    d->HirouGairyokuSw = HirouGairyokuKbn::Siyou;  // no rank stage
    run(HoukouKbn::Hyoujun);
    ASSERT_EQ(hantei(11, 0), HirouHanteiKbn::OUT);
    d->Teitou = TeitouKbn::Teitou;
    d->TeitouTeibanShouryakuSw = TeitouTeibanShouryaku::Shouryaku;
    s.calls.clear();
    s.life = [](int, int, int, int, int) { return kLong; };
    const auto lines = run(HoukouKbn::Teitou);
    EXPECT_EQ(lines[1], "00   波力を受ける部材(" + d->HekiName(0) + d->TeitouTeikanName(0) +
                            "、底版)について検討する");
    EXPECT_EQ(s.calls.size(), 1u);
    EXPECT_EQ(s.calls[11], 1);
    for (int m = 0; m <= 11; ++m) {
        EXPECT_EQ(hantei(m, 1), HirouHanteiKbn::OK) << m;
        EXPECT_EQ(hantei2(m, 1), HirouHanteiKbn::Nashi) << m;
    }
    EXPECT_EQ(hantei(11, 0), HirouHanteiKbn::OUT);
    EXPECT_EQ(moments::test::findLine(lines, "$M1 底版"), -1);
}

TEST(HirouBody, BindsTheDriverToItsSections) {
    auto sections = std::make_shared<ScriptedSections>();
    const HirouBody body = hirouBody(sections);
    EXPECT_TRUE(static_cast<bool>(body));
    auto d = data::makeDesignData();
    zuv::test::TempDir dir;
    FixedClock clock({2026, 12, 12, 10, 0, 0});
    data::ReportFile report(dir.path(), "K5.pdt", "疲労限界状態の検討", clock);
    EXPECT_THROW(body(*d, report, 2), RuntimeError);  // no third direction
}

}  // namespace
}  // namespace zuv::design::fatigue
