// The member-force report K3.pdt of the limit-state method on the bundled
// samples: the sections the report's rules give for each caisson, the
// corner correction, and the design moments it leaves for the member design.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "design/k_report_fixture.h"
#include "design/limit_state/k2_design_loads.h"
#include "design/limit_state/k3_member_forces.h"
#include "moments/moment_check_file.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

struct K3Run {
    zuv::test::TempDir dir;
    std::unique_ptr<data::DesignData> d;
    std::vector<std::string> body;
    std::string csv;  // Chk_Mo_So.csv, decoded

    explicit K3Run(const std::string& sample,
                   const std::function<void(data::DesignData&)>& change = {}) {
        d = zuv::test::preparedSample(sample, dir.path());
        if (change) change(*d);
        zuv::test::RecordingFigures figures;
        Out_K2G(*d, zuv::test::kClock, figures);
        const auto path = Out_K3G(*d, zuv::test::kClock);
        EXPECT_EQ(path, dir / "K3.pdt");
        body = zuv::test::bodyOf(path);
        for (const auto& l : readTextLines(dir / moments::kChkMoSo)) csv += l + "\n";
    }
    // The headings of levels 0 to 2, which the report itself writes.
    std::vector<std::string> sections() const {
        std::vector<std::string> out;
        for (const auto& l : body)
            if (l.rfind("$M0 ", 0) == 0 || l.rfind("$M1 ", 0) == 0 || l.rfind("$M2 ", 0) == 0)
                out.push_back(l);
        return out;
    }
    bool has(const std::string& line) const {
        return zuv::test::indexOf(body, line) != std::string::npos;
    }
};

// The quay-wall sample (H19): corner correction of the floating state (and
// of the calm state in the serviceability set), earthquake plates of the
// front wall, the persistent and the earthquake slab, the footing in every
// state and the partition walls.
TEST(K3MemberForces, QuayWallSample) {
    K3Run run("quay_wall.zuv");
    const auto& d = *run.d;
    EXPECT_THAT(run.sections(), ElementsAreArray<std::string>({
                                    "$M0 各部材に作用する部材力計算",
                                    "$M1 終局限界状態",
                                    "$M2 側壁",
                                    "$M2 側壁隅角部における不つり合い曲げモーメントの修正",
                                    "$M2 側壁総括",
                                    "$M2 側壁総括－レベル1,2地震動",
                                    "$M2 底版",
                                    "$M2 フーチング",
                                    "$M2 隔壁",
                                    "$M1 使用限界状態",
                                    "$M2 側壁",
                                    "$M2 側壁隅角部における不つり合い曲げモーメントの修正",
                                    "$M2 側壁総括",
                                    "$M2 側壁総括－永続状態(静穏時)",
                                    "$M2 底版",
                                    "$M2 底版総括",
                                    "$M2 底版－圧縮応力",
                                    "$M2 底版総括－圧縮応力",
                                    "$M2 フーチング",
                                    "$M2 隔壁",
                                }));
    EXPECT_EQ(run.body[0], "$M0 各部材に作用する部材力計算");
    EXPECT_EQ(run.body[1], "$1  k3-ALL.pfm");
    EXPECT_EQ(run.body[2], "$M1 終局限界状態");
    EXPECT_EQ(run.body[3], "$0  1行.pfm");
    EXPECT_EQ(run.body[4], "$M2 側壁");
    EXPECT_EQ(run.body[5], "$0  K3-S.pfm");
    // The quay wall's slab: persistent and earthquake state with their
    // summaries, in that order.
    const auto p = zuv::test::indexOf(run.body, "$M3 " + d.JoujiName);
    const auto ps = zuv::test::indexOf(run.body, "$M3 底版総括－" + d.JoujiName);
    const auto q = zuv::test::indexOf(run.body, "$M3 底版－地震時");
    const auto qs = zuv::test::indexOf(run.body, "$M3 底版総括－地震時");
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(run.body[p - 1], "$1  K3-T.pfm");
    EXPECT_LT(p, ps);
    EXPECT_LT(ps, q);
    EXPECT_LT(q, qs);
    EXPECT_TRUE(run.has("$M3 レベル1,2地震動－" + d.HekiName(1)));
    // One wall section across: corners A and B only.
    EXPECT_TRUE(run.has("$M3 " + d.HekiName(0) + "と" + d.HekiName(1)));
    EXPECT_TRUE(run.has("$M3 " + d.HekiName(0) + "と" + d.HekiName(2)));
    EXPECT_THAT(run.csv, HasSubstr("側壁堤頭－前壁－浮"));
    EXPECT_THAT(run.csv, HasSubstr("側壁堤頭－後壁－静穏時"));  // serviceability, H19
    EXPECT_THAT(run.csv, Not(HasSubstr("側壁堤幹")));
    EXPECT_THAT(run.csv, Not(HasSubstr("波の谷")));  // FutsuriaiHosei2007 1

    // The design moments the member design reads: side walls (front wall
    // inner horizontal bars, location 9), bottom slab (room A, 51), footing
    // (upper face of the seaward footing), partition walls (43), in every
    // state the quay wall checks.
    for (int state : {1, 2, 3, 4}) {
        SCOPED_TRACE("state " + std::to_string(state));
        EXPECT_TRUE(d.HaikinMoment(1, 1, 9, state, 0).has_value());
        EXPECT_TRUE(d.HaikinMoment(1, 1, 51, state, 0).has_value());
        EXPECT_TRUE(d.HaikinMoment(1, 1, 0, state, 0).has_value());
    }
    EXPECT_TRUE(d.HaikinMoment(1, 1, 43, 1, 0).has_value());
    EXPECT_GT(*d.HaikinMoment(1, 1, 0, 1, 0) + *d.HaikinMoment(2, 1, 0, 1, 0), 1.0);
    // With one wall section across, the trunk end and the second span parts
    // are copies of their counterparts.
    const auto& T = d.SokuhekiBanMoment1;
    EXPECT_EQ(T(3, 0, 0), T(0, 0, 0));
    EXPECT_EQ(T(1, 1, 0), T(1, 0, 0));
    EXPECT_EQ(T(3, 1, 0), T(0, 1, 0));
    EXPECT_EQ(T(2, 1, 0), T(2, 0, 0));
}

// Under H11 the corner section is always written, with the internal load as
// its second case; with a seismic state in the load summary the headings
// name the persistent state and the seismic side-wall section follows.
TEST(K3MemberForces, H11QuayWallWithASeismicState) {
    K3Run run("quay_wall.zuv", [](data::DesignData& d) {
        d.Kijun2007Sw = 0;
        d.FutsuriaiHosei2007 = 0;
        d.JoujiName = "常時";
        d.JishinjiName = "地震時";
    });
    ASSERT_EQ(run.d->JishinKajuuAri, 1);
    EXPECT_THAT(run.sections(), ElementsAreArray<std::string>({
                                    "$M0 各部材に作用する部材力計算",
                                    "$M1 終局限界状態",
                                    "$M2 側壁－常時",
                                    "$M2 側壁隅角部における不つり合い曲げモーメントの修正",
                                    "$M2 側壁総括－常時",
                                    "$M2 側壁－地震時",
                                    "$M2 側壁総括－地震時",
                                    "$M2 底版－常時",
                                    "$M2 フーチング",
                                    "$M2 隔壁",
                                    "$M1 使用限界状態",
                                    "$M2 側壁",
                                    "$M2 側壁隅角部における不つり合い曲げモーメントの修正",
                                    "$M2 側壁総括",
                                    "$M2 底版",
                                    "$M2 底版総括",
                                    "$M2 フーチング",
                                    "$M2 隔壁",
                                }));
    const auto seismic = zuv::test::indexOf(run.body, "$M2 側壁－地震時");
    EXPECT_EQ(run.body[seismic + 1], "$1  K3-S.pfm");
    // The internal load of both sets; the trunk-end rear corner of the
    // ultimate set keeps its old caption.
    EXPECT_THAT(run.csv, HasSubstr("側壁堤頭－前壁－波の谷"));
    EXPECT_THAT(run.csv, Not(HasSubstr("静穏時")));
}

// H19 without the correction: no corner section.
TEST(K3MemberForces, H19WithoutCornerCorrection) {
    K3Run run("breakwater.zuv", [](data::DesignData& d) { d.FutsuriaiHosei2007 = 0; });
    EXPECT_THAT(run.sections(),
                Not(Contains("$M2 側壁隅角部における不つり合い曲げモーメントの修正")));
    EXPECT_THAT(run.csv, Not(HasSubstr("側壁堤頭")));
    const auto& N = run.d->HekiName;
    EXPECT_FALSE(run.has("$M3 " + N(0) + "と" + N(1)));
    // A breakwater: one slab section, no earthquake anywhere.
    EXPECT_TRUE(run.has("$M2 底版総括"));
    EXPECT_FALSE(run.has("$M3 底版－地震時"));
    EXPECT_THAT(run.sections(), Not(Contains("$M2 側壁総括－レベル1,2地震動")));
}

// With the wave trough corrected too, a corner takes it only when both of
// its walls have a design wave height: corner A (front wall without one)
// has no trough case, corner B has.
TEST(K3MemberForces, WaveTroughCorrectedWhereBothWallsHaveWaves) {
    K3Run run("breakwater.zuv", [](data::DesignData& d) {
        d.FutsuriaiHosei2007 = 2;
        d.SekkeiHakou(0, 1) = 0.0;
        d.SekkeiHakou(1, 1) = 0.0;
    });
    EXPECT_THAT(run.csv, Not(HasSubstr("側壁堤頭－前壁－波の谷")));
    EXPECT_THAT(run.csv, HasSubstr("側壁堤頭－後壁－波の谷"));
    EXPECT_THAT(run.csv, HasSubstr("側壁堤頭－前壁－浮"));
}

// The breakwater-head caisson: four corners, the slab of both directions
// with their compression-stress sections.
TEST(K3MemberForces, HeadCaissonCornersAndBothSlabDirections) {
    K3Run run("breakwater_head.zuv");
    const auto& N = run.d->HekiName;
    const std::string head = N(0) + run.d->TeitouTeikanName(0);
    const std::string trunk = N(3) + run.d->TeitouTeikanName(1);
    for (const std::string& corner :
         {head + "と" + N(1), head + "と" + N(2), trunk + "と" + N(1), trunk + "と" + N(2)})
        EXPECT_TRUE(run.has("$M3 " + corner)) << corner;
    EXPECT_THAT(run.csv, HasSubstr("側壁堤幹－後壁－浮"));
    for (const char* h :
         {"$M3 法線直角方向断面", "$M3 底版(法線直角方向断面)総括", "$M3 法線平行方向断面",
          "$M3 底版(法線平行方向断面)総括", "$M3 法線直角方向断面－圧縮応力",
          "$M3 底版(法線直角方向断面－圧縮応力)総括", "$M3 法線平行方向断面－圧縮応力",
          "$M3 底版(法線平行方向断面－圧縮応力)総括"})
        EXPECT_TRUE(run.has(h)) << h;
    // The head direction's slab cells (set 1) have their moments.
    EXPECT_TRUE(run.d->HaikinMoment(1, 1, 51, 1, 1).has_value());
    EXPECT_TRUE(run.d->HaikinMoment(1, 1, 51, 4, 1).has_value());
}

TEST(K3MemberForces, HeadCaissonWithTheHeadDirectionSlabOmitted) {
    K3Run run("breakwater_head.zuv", [](data::DesignData& d) { d.TeitouTeibanShouryakuSw = 1; });
    EXPECT_TRUE(run.has("$M3 法線直角方向断面"));
    EXPECT_FALSE(run.has("$M3 法線平行方向断面"));
    EXPECT_FALSE(run.d->HaikinMoment(1, 1, 51, 1, 1).has_value());
}

// Without a seismic coefficient no earthquake plates and no earthquake
// summary; without a footing no footing section.
TEST(K3MemberForces, NoSeismicCoefficientNoFooting) {
    K3Run run("quay_wall.zuv", [](data::DesignData& d) {
        d.SekkeiShindo = 0.0;
        d.FootingData(0).Kbn = 0;
        for (int side = 0; side <= 1; ++side) d.FootingData(0).Haba(side) = 0.0;
    });
    EXPECT_THAT(run.sections(), Not(Contains("$M2 側壁総括－レベル1,2地震動")));
    EXPECT_FALSE(run.has("$M3 レベル1,2地震動－" + run.d->HekiName(1)));
    EXPECT_THAT(run.sections(), Not(Contains("$M2 フーチング")));
    EXPECT_THAT(run.sections(), Contains("$M2 隔壁"));
}

// One room each way has no partition walls: neither their pull-out in the
// design loads nor their moments.
TEST(K3MemberForces, OneRoomEachWayHasNoPartitionWalls) {
    K3Run run("quay_wall.zuv", [](data::DesignData& d) {
        d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
        d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
    });
    EXPECT_THAT(run.sections(), Not(Contains("$M2 隔壁")));
    EXPECT_THAT(zuv::test::bodyOf(run.dir / "K2.pdt"), Not(Contains("$M2 隔壁の抜け出し")));
}

TEST(K3MemberForces, UnwritableFolderWritesNothing) {
    zuv::test::TempDir dir;
    auto d = zuv::test::preparedSample("breakwater.zuv", dir.path());
    zuv::test::RecordingFigures figures;
    Out_K2G(*d, zuv::test::kClock, figures);
    d->AppPath = dir / "missing";
    EXPECT_THROW(Out_K3G(*d, zuv::test::kClock), RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing" / "K3.pdt"));
}

}  // namespace
}  // namespace zuv::design
