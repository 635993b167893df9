// The side-wall design-load summaries of both standards.
#include <gtest/gtest.h>

#include <algorithm>

#include "loads/side_wall_loads.h"
#include "side_wall_fixture.h"

namespace zuv::loads {
using namespace data::codes;
namespace {

using data::KajuuChiRec;
using test::makeCaisson;
using test::ReportCapture;

void set(KajuuChiRec& g, double ue, double shita, std::string mei = "") {
    g.Ue = ue;
    g.Shita = shita;
    g.Mei = std::move(mei);
}

TEST(SideWallSummary, H11SummaryLinesAndTheRearWallLoads) {
    auto d = makeCaisson(1, 1, 0);
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::IchiMax;
    auto& u = d->SokuhekiKajuu(1);
    set(u.Group1(0), 10, 20);
    set(u.Group2(0), 30, 40, "山HWL");
    set(u.Group1(1), 11, 21);
    set(u.Group2(1), 31, 41, "山LWL");
    set(u.Group3(1), 32, 42, "山任意");
    set(u.Group1(2), 3, 5);
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuUchi) = 6;  // candidate inner load of the rear wall
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuUchi + 1) = 1;
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuSoto) = 7;  // its outer earth pressure
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuSoto + 1) = 8;
    set(d->SokuhekiKajuu(2).Group1(2), 1, 1);
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuUchiSiyou) = 2;
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuUchiSiyou + 1) = 2;
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuSotoSiyou) = 0.5;
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuSotoSiyou + 1) = 0.6;
    set(d->SokuhekiKajuu(3).Group1(1), 4, 4);
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuSotoJishin) = 1.5;
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuSotoJishin + 1) = 2.5;

    ReportCapture rep;
    Out_SokuhekiKajuuMatome(*d, rep.report(), 0);

    const std::vector<std::string> emptyWall0 = {
        "$0  完側荷M1.pfm", "10  法線直角方向側壁", "00      0.00", "01      0.00", "20  ()",
        "02      0.00",     "03      0.00",         "30  ()",       "04      0.00", "05      0.00"};
    std::vector<std::string> expected = {
        "$M2 側壁－設計荷重のまとめ", "$1  1行.pfm", "$0  1行.pfm", "00        終局時",
        // wall 0: no second outer state, still its label and values
        "$0  完側荷M1.pfm", "10  法線直角方向側壁", "00     10.00", "01     20.00", "20  (山HWL)",
        "02     30.00", "03     40.00", "30  ()", "04      0.00", "05      0.00",
        "$0  完側荷M2.pfm", "10  前壁", "00     11.00", "01     21.00", "20  (山LWL)",
        "02     31.00", "03     41.00", "30  (山任意)", "04     32.00", "05     42.00",
        // rear wall: rule 2 takes (6, 5) from (3, 5) and the candidate (6, 1)
        "$0  完側荷M1.pfm", "10  後壁", "00      6.00", "01      5.00", "02      7.00",
        "03      8.00", "$0  1行.pfm", "00        使用時"};
    expected.insert(expected.end(), emptyWall0.begin(), emptyWall0.end());
    std::vector<std::string> emptyWall1 = emptyWall0;
    emptyWall1[1] = "10  前壁";
    expected.insert(expected.end(), emptyWall1.begin(), emptyWall1.end());
    const std::vector<std::string> tail = {
        "$0  完側荷M1.pfm", "10  後壁", "00      2.00", "01      2.00", "02      0.50",
        "03      0.60",
        // earthquake: wall 0 carries nothing, so wall 1 opens the set
        "$0  1行.pfm", "00        L1地震動", "$0  完側荷M1.pfm", "10  前壁", "00      4.00",
        "01      4.00", "20  ", "02      0.00", "03      0.00", "$0  完側荷M1.pfm", "10  後壁",
        "00      0.00", "01      0.00", "02      1.50", "03      2.50"};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(rep.lines(), expected);

    EXPECT_EQ(d->JishinKajuuAri, 1);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(2).Ue, 6);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(2).Shita, 5);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group4(2).Ue, 7);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(2).Group4(2).Shita, 0.6);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group4(2).Shita, 2.5);
}

// The numbers of the summary without its text. Limit-state method, largest
// sum: the ultimate rear wall keeps its derived (3, 5) with sum 8 against the
// candidate (2, 4) with 6; the serviceability one takes the candidate (4, 6)
// with 10 over (1, 1) with 2. Earthquake: only the rear wall's outer earth
// pressure (0, 2.5) carries, which alone opens the set; its inner load stays
// the derived (0, 0) against the candidate (0, 0).
TEST(SideWallSummary, ComputedRearWallOfEachSetAndTheSeismicWalls) {
    namespace KTi = SekkeiKajuuTiIchi;
    auto d = makeCaisson(1, 1, 0);
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::GoukeiMax;
    set(d->SokuhekiKajuu(1).Group1(2), 3, 5, "完成後内から");
    d->SekkeiKajuuTi(KTi::DoatsuUchi) = 2;
    d->SekkeiKajuuTi(KTi::DoatsuUchi + 1) = 4;
    d->SekkeiKajuuTi(KTi::DoatsuSoto) = 7;
    d->SekkeiKajuuTi(KTi::DoatsuSoto + 1) = 8;
    set(d->SokuhekiKajuu(2).Group1(2), 1, 1, "完成後内から");
    d->SekkeiKajuuTi(KTi::DoatsuUchiSiyou) = 4;
    d->SekkeiKajuuTi(KTi::DoatsuUchiSiyou + 1) = 6;
    d->SekkeiKajuuTi(KTi::DoatsuSotoSiyou) = 0.5;
    d->SekkeiKajuuTi(KTi::DoatsuSotoSiyou + 1) = 0.6;
    d->SekkeiKajuuTi(KTi::DoatsuSotoJishin + 1) = 2.5;

    const SokuhekiKajuuMatome m = Cal_SokuhekiKajuuMatome(*d);
    EXPECT_TRUE(m.siyou);
    EXPECT_EQ(m.rear[0].inner, (KajuuChiRec{3, 5, "完成後内から"}));
    EXPECT_DOUBLE_EQ(m.rear[0].outerUe, 7);
    EXPECT_DOUBLE_EQ(m.rear[0].outerShita, 8);
    EXPECT_EQ(m.rear[1].inner, (KajuuChiRec{4, 6, "完成後内から"}));
    EXPECT_DOUBLE_EQ(m.rear[1].outerUe, 0.5);
    EXPECT_DOUBLE_EQ(m.rear[1].outerShita, 0.6);
    EXPECT_FALSE(m.jishin[0]);
    EXPECT_FALSE(m.jishin[1]);
    EXPECT_TRUE(m.jishin[2]);
    EXPECT_EQ(m.rear[2].inner, KajuuChiRec{});
    EXPECT_DOUBLE_EQ(m.rear[2].outerShita, 2.5);

    // The store step puts each set's rear wall in its own set, and nothing
    // else changes there.
    const auto before = d->SokuhekiKajuu(1).Group1(1);
    Set_SokuhekiKajuuMatome(*d, m);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group1(2), m.rear[0].inner);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group4(2).Ue, 7);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group4(2).Shita, 8);
    EXPECT_EQ(d->SokuhekiKajuu(2).Group1(2), m.rear[1].inner);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(2).Group4(2).Ue, 0.5);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(3).Group4(2).Shita, 2.5);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group1(1), before);
    EXPECT_EQ(d->JishinKajuuAri, 1);

    // The allowable-stress method has no serviceability set: its rear wall
    // is neither adopted nor stored.
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    set(d->SokuhekiKajuu(2).Group1(2), 1, 1);
    const SokuhekiKajuuMatome k = Cal_SokuhekiKajuuMatome(*d);
    EXPECT_FALSE(k.siyou);
    Set_SokuhekiKajuuMatome(*d, k);
    EXPECT_EQ(d->SokuhekiKajuu(2).Group1(2), (KajuuChiRec{1, 1, ""}));
}

struct AdoptCase {
    int16_t rule;
    double a, b;       // candidate top, bottom
    double ue, shita;  // adopted, from (3, 5)
};
class RearWallAdoption : public ::testing::TestWithParam<AdoptCase> {};

TEST_P(RearWallAdoption, InnerLoadOfTheRearWall) {
    const auto c = GetParam();
    auto d = makeCaisson(1, 0, 0);
    d->SokuhekiKajuuSaiyou = c.rule;
    set(d->SokuhekiKajuu(1).Group1(2), 3, 5);
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuUchi) = c.a;
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::DoatsuUchi + 1) = c.b;
    ReportCapture rep;
    Out_SokuhekiKajuuMatome(*d, rep.report(), 0);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(2).Ue, c.ue);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(2).Shita, c.shita);
    // Nothing seismic: no earthquake header.
    EXPECT_EQ(d->JishinKajuuAri, 0);
    const auto lines = rep.lines();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "00        L1地震動"), lines.end());
}
INSTANTIATE_TEST_SUITE_P(Rules, RearWallAdoption,
                         ::testing::Values(AdoptCase{1, 6, 1, 3, 5},    // 7 is not above 8
                                           AdoptCase{2, 6, 1, 6, 5},    // each end separately
                                           AdoptCase{1, 6, 3, 6, 3},    // 9 above 8
                                           AdoptCase{1, 4, 4, 3, 5}));  // a tie keeps the load

TEST(SideWallSummary, H19SummaryOfAHeadCaisson) {
    auto d = makeCaisson(2, 1, 1);
    auto& u = d->SokuhekiKajuu(1);
    set(u.Group1(3), 1, 2);
    set(u.Group2(3), 3, 4, "山HWL");
    set(u.Group3(1), 0.00005, 0, "x");  // not above 0.0001: one outer state
    set(u.Group2(1), 5, 6, "山LWL");
    set(d->SokuhekiKajuu(3).Group1(1), 7, 8);
    set(d->SokuhekiKajuu(2).Group6(0), 9, 10);

    ReportCapture rep;
    Out_SokuhekiKajuuMatome2007(*d, rep.report(), 1);
    const auto lines = rep.lines();
    auto contains = [&](const std::vector<std::string>& seq) {
        return std::search(lines.begin(), lines.end(), seq.begin(), seq.end()) != lines.end();
    };
    EXPECT_EQ(lines[0], "$M2 側壁－設計荷重のまとめ");
    EXPECT_EQ(lines[3], "00    終局時");
    // The trunk-side wall follows the head-side wall.
    EXPECT_TRUE(contains({"$0  1行.pfm", "00     法線直角方向側壁(堤頭側)"}));
    EXPECT_TRUE(
        contains({"$0  1行.pfm", "00     法線直角方向側壁(堤幹側)", "$0  完側荷2007.pfm",
                  "10  内側", "00  上 =     1.00(kN/m$U2$Z)", "01  下 =     2.00(kN/m$U2$Z)",
                  "20  外側", "04  上 =     3.00(kN/m$U2$Z)", "05  下 =     4.00(kN/m$U2$Z)"}));
    // The front wall's seismic inner load follows its ultimate block.
    EXPECT_TRUE(
        contains({"20  外側", "04  上 =     5.00(kN/m$U2$Z)", "05  下 =     6.00(kN/m$U2$Z)",
                  "$0  完側荷2007.pfm", "10  内側(レベル1,2地震動)", "00  上 =     7.00(kN/m$U2$Z)",
                  "01  下 =     8.00(kN/m$U2$Z)"}));
    // Serviceability: wall 0 without an inner load of its own shows the calm
    // state twice.
    EXPECT_TRUE(contains(
        {"$0  2行.pfm", "01    使用時", "$0  1行.pfm", "00     法線直角方向側壁(堤頭側)",
         "$0  完側荷2007.pfm", "10  内側", "00  上 =     9.00(kN/m$U2$Z)",
         "01  下 =    10.00(kN/m$U2$Z)", "20  外側", "04  上 =     0.00(kN/m$U2$Z)",
         "05  下 =     0.00(kN/m$U2$Z)", "$0  完側荷2007.pfm", "10  内側(永続状態－静穏時)",
         "00  上 =     9.00(kN/m$U2$Z)", "01  下 =    10.00(kN/m$U2$Z)"}));
}

}  // namespace
}  // namespace zuv::loads
