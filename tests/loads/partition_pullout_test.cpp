#include "loads/partition_pullout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "slab_fixture.h"
#include "support/temp_dir.h"

using namespace zuv::data::codes;

using namespace zuv::loads;
using zuv::data::DesignData;
using zuv::data::ReportFile;

namespace {

// Side-wall derivations that leave a given intensity at the pull-out check
// level, and figure writers that only note their calls.
struct Fakes {
    std::map<int, double> inner, dynamic;  // by wall
    std::vector<std::string> calls;
    PullOutServices services() {
        PullOutServices s;
        s.innerLoads = [this](DesignData& d, int wall, NaiatsuKeisanKbn mode, double level) {
            calls.push_back("inner " + std::to_string(wall) + " " +
                            std::to_string(static_cast<int>(mode)));
            EXPECT_DOUBLE_EQ(level, -1.0);
            d.SokuhekiNaiatsu6(0).Nukedashi = inner.at(wall);
            return int16_t{3};
        };
        s.dynamicLoads = [this](DesignData& d, int wall, double) {
            calls.push_back("dynamic " + std::to_string(wall));
            d.SokuhekiNaiatsu6(0).Nukedashi = dynamic.at(wall);
            return int16_t{5};
        };
        s.frontLevel = [](const DesignData&, int state, int direction) {
            EXPECT_EQ(state, 1);
            EXPECT_EQ(direction, 0);
            return -1.0;
        };
        s.combinedLoadFigure = [this](DesignData& d, ReportFile&, int direction, int state,
                                      int kind) {
            calls.push_back("figure " + std::to_string(direction) + " " + std::to_string(state) +
                            " " + std::to_string(kind) + " at " +
                            std::to_string(static_cast<int>(d.SokuhekiNaiatsu6(0).Nukedashi)));
        };
        s.planFigure = [this](const DesignData&, ReportFile&) { calls.push_back("plan"); };
        return s;
    }
};

// Two rooms each way; spans between wall centres 4.5 along the face line,
// 5.45 (front end room) and 5.4 (rear end room) across it.
std::unique_ptr<DesignData> caisson() {
    auto d = zuv::test::slabModel();
    d->Kouzou = KouzouKbn::Keisengan;
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = d->Sunpou(SunpouIchi::SpanNakaHeiko) = 4.5;
    d->Sunpou(SunpouIchi::SpanZenChokkaku) = 5.45;
    d->Sunpou(SunpouIchi::SpanNakaChokkaku) = d->Sunpou(SunpouIchi::SpanKouChokkaku) = 5.4;
    d->NukedashiKajuuSw = NukedashiKajuuKbn::Saidai;
    return d;
}

void setRooms(zuv::data::TeibanKajuuRec& r, std::vector<std::pair<double, double>> rooms) {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        r.Ten(static_cast<int>(i) + 1).Chi(0) = rooms[i].first;
        r.Ten(static_cast<int>(i) + 1).Chi(1) = rooms[i].second;
    }
}

std::vector<std::string> run(DesignData& d, Fakes& f,
                             NaiatsuKeisanKbn method = NaiatsuKeisanKbn::Genkai) {
    zuv::test::TempDir dir;
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
    Out_NukedashiKajuu(d, method, report, f.services());
    report.close();
    auto lines = zuv::readTextLines(dir / "K2.pdt");
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}

bool contains(const std::vector<std::string>& lines, const std::vector<std::string>& seq) {
    return std::search(lines.begin(), lines.end(), seq.begin(), seq.end()) != lines.end();
}

// The pull-out force of a partition between two rooms of a slab panel lx by
// ly under w (the 45-degree distribution of a plate on four edges): each room
// gives (w lx / 2)(1 - (lx/ly)^2 / 3) to a long side and w lx / 3 to a short
// side; a partition takes both rooms.
double longSide(double w, double lx, double ly) {
    return 2 * (w * lx / 2) * (1 - std::pow(lx / ly, 2) / 3);
}
double shortSide(double w, double lx) { return 2 * w * lx / 3; }

}  // namespace

TEST(PartitionPullOut, ForcesOfBothDirectionsFromTheGoverningCases) {
    auto d = caisson();
    setRooms(d->TeibanKajuu(23), {{-60, -70}, {-80, -50}});
    setRooms(d->TeibanKajuu(24), {{-40, -40}, {-30, -30}});
    setRooms(d->TeibanKajuu(31), {{-20, -20}, {-10, -10}});
    Fakes f;
    f.inner = {{0, 20}, {1, 25}, {2, 30}, {3, 99}};
    const auto lines = run(*d, f);

    // Side walls. Direction 1: spans 4.5 and 4.5, L = 4.5; the rear wall (30)
    // governs over the front wall (25): T = 4.5 * 30 = 135. Direction 2 (no
    // head caisson, so wall 3 is not a candidate): spans 5.45 and 5.45,
    // L = 5.45, wall 0 with 20: T = 109.
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Td, 135.0);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(3).Td, 109.0);
    const std::vector<std::string> expectedCalls = {"inner 2 2",          "inner 1 2", "inner 2 2",
                                                    "figure 1 1 3 at 30", "inner 0 2", "inner 0 2",
                                                    "figure 2 1 3 at 20", "plan"};
    EXPECT_EQ(f.calls, expectedCalls);
    EXPECT_TRUE(
        contains(lines, {"$0  k2-3-6-a1.pfm", "00     4.500", "01     4.500", "02     4.500",
                         "$0  抜壁Td.pfm", "01    30.00", "02    4.500", "03    135.00"}));

    // Bottom slab: the largest downward value 80 (record 23). The spans
    // across (5.45) are longer than along (4.5): LY = 5.45, LX = 4.5;
    // direction 1 takes the long side, direction 2 the short side.
    EXPECT_DOUBLE_EQ(d->NukedashiWork.Shou, 80);
    EXPECT_DOUBLE_EQ(d->NukedashiWork.Haba, 80);
    EXPECT_NEAR(d->NukedashiKajuu(2).Td, longSide(80, 4.5, 5.45), 0.005);  // 278.19
    EXPECT_NEAR(d->NukedashiKajuu(4).Td, shortSide(80, 4.5), 1e-9);        // 240
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(d->NukedashiKajuu(e).Kbn, 1) << e;
    EXPECT_TRUE(contains(lines, {"$0  k2-3-6-c1.pfm", "00     80.00"}));
    EXPECT_TRUE(contains(lines, {"$0  m1.pfm", "00  LX", "01   4.500", "$0  m1.pfm", "00  LY",
                                 "01   5.450", "$0  1行.pfm"}));
    EXPECT_TRUE(contains(lines, {"$0  k2-3-6-c3.pfm", "00  P1", "03     4.500", "04     80.00",
                                 "05    278.19", "06     5.450"}));
    EXPECT_TRUE(contains(
        lines, {"$0  k2-3-6-c4.pfm", "00  P2", "02     80.00", "03     4.500", "04    240.00"}));
    EXPECT_EQ(lines.front(), "$1  1行.pfm");
    EXPECT_TRUE(contains(lines, {"$0  1行.pfm", "00     a) 隔壁と側壁の抜け出し"}));
}

TEST(PartitionPullOut, TiedSlabRecordsStillSetEveryField) {
    auto d = caisson();
    // Records 24 and 31 share the largest value above record 23: the earlier
    // record (24) governs, and nothing of an earlier call stays behind.
    setRooms(d->TeibanKajuu(23), {{-10, -10}, {-10, -10}});
    setRooms(d->TeibanKajuu(24), {{-50, -20}, {-20, -20}});
    setRooms(d->TeibanKajuu(31), {{-20, -50}, {-20, -20}});
    d->NukedashiWork = {999, 999, 999, 7};
    Fakes f;
    f.inner = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    run(*d, f);
    EXPECT_DOUBLE_EQ(d->NukedashiWork.Shou, 50);
    EXPECT_DOUBLE_EQ(d->NukedashiWork.Haba, 50);
    EXPECT_EQ(d->NukedashiWork.DaiGawa, 1);
    EXPECT_EQ(d->NukedashiKajuu(2).Kbn, 1);
}

TEST(PartitionPullOut, EarthquakeRecordAndMeanOfTheSpanEnds) {
    auto d = caisson();
    d->NukedashiKajuuSw = NukedashiKajuuKbn::Heikin;
    setRooms(d->TeibanKajuu(23), {{-40, -30}, {-20, -20}});
    setRooms(d->TeibanKajuu(24), {{-30, -30}, {-20, -20}});
    setRooms(d->TeibanKajuu(31), {{-60, -40}, {-45, -50}});  // sum 100 in room 1
    Fakes f;
    f.inner = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    const auto lines = run(*d, f);
    // Haba the sea-side end 60, Shou the land-side end 40, w = 50.
    EXPECT_DOUBLE_EQ(d->NukedashiWork.Haba, 60);
    EXPECT_DOUBLE_EQ(d->NukedashiWork.Shou, 40);
    EXPECT_EQ(d->NukedashiWork.DaiGawa, 3);
    EXPECT_EQ(d->NukedashiKajuu(2).Kbn, 3);
    EXPECT_EQ(d->NukedashiKajuu(4).Kbn, 3);
    EXPECT_TRUE(
        contains(lines, {"$0  k2-3-6-c2.pfm", "00     40.00", "01     60.00", "02     50.00"}));
    EXPECT_NEAR(d->NukedashiKajuu(4).Td, shortSide(50, 4.5), 1e-9);  // 150
}

TEST(PartitionPullOut, DynamicWaterPressureCaseGoverns) {
    auto d = caisson();
    d->Kijun2007Sw = KijunKbn::H19;
    d->SekkeiShindo = 0.15;
    d->DousuiatsuKentouSw(2) = SwKbn::On;
    Fakes f;
    f.inner = {{0, 20}, {1, 25}, {2, 30}, {3, 99}};
    f.dynamic = {{2, 40}};
    run(*d, f);
    // Direction 1: the rear wall with the dynamic water pressure (40) governs.
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Td, 180.0);  // 4.5 * 40
    EXPECT_EQ(d->NukedashiKajuu(1).Kbn, 3);
    EXPECT_EQ(d->NukedashiKajuu(3).Kbn, 1);
    EXPECT_NE(std::find(f.calls.begin(), f.calls.end(), "figure 1 1 5 at 40"), f.calls.end());
}

TEST(PartitionPullOut, OneRoomAcrossAndThreeAlong) {
    auto d = caisson();
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 3;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = 4.5;
    d->Sunpou(SunpouIchi::SpanNakaHeiko) = 4.8;
    d->Sunpou(SunpouIchi::SpanZenChokkaku) = d->Sunpou(SunpouIchi::SpanNakaChokkaku) =
        d->Sunpou(SunpouIchi::SpanKouChokkaku) = 4.0;
    setRooms(d->TeibanKajuu(23), {{-60, -60}});
    d->NukedashiKajuu(3).Td = 55;  // from an earlier run
    d->NukedashiKajuu(4).Td = 66;
    Fakes f;
    f.inner = {{0, 20}, {1, 25}, {2, 30}, {3, 99}};
    const auto lines = run(*d, f);
    // Direction 1 uses the end and the central span along: L = 4.65.
    EXPECT_TRUE(
        contains(lines, {"$0  k2-3-6-a1.pfm", "00     4.500", "01     4.800", "02     4.650"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "00            この方向の隔壁は無い"), 2);
    // The spans along (4.8) are the longer ones: LY = 4.8, LX = 4.0 (one room
    // across); direction 1 takes the short side.
    EXPECT_NEAR(d->NukedashiKajuu(2).Td, shortSide(60, 4.0), 1e-9);  // 160
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(3).Td, 0);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(4).Td, 0);
    EXPECT_EQ(d->NukedashiKajuu(3).Kbn, 0);
}

TEST(PartitionPullOut, AFailedFigureStopsTheSection) {
    auto d = caisson();
    Fakes f;
    f.inner = {{0, 20}, {1, 25}, {2, 30}, {3, 99}};
    auto s = f.services();
    s.planFigure = [](const DesignData&, ReportFile&) {
        throw zuv::RuntimeError(zuv::ErrorKind::FileError, "cannot write K底版平面図.pzk");
    };
    zuv::test::TempDir dir;
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    {
        ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
        EXPECT_THROW(Out_NukedashiKajuu(*d, NaiatsuKeisanKbn::Genkai, report, s),
                     zuv::RuntimeError);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "K2.pdt"));
}

// The numbers of the section without its text, worked by hand on the
// caisson above (spans 4.5 along, 5.45 / 5.4 across, two rooms each way).
TEST(PartitionPullOut, ComputedSideWallPullOutOfEachDirection) {
    auto d = caisson();
    Fakes f;
    f.inner = {{0, 20}, {1, 25}, {2, 30}, {3, 99}};
    // The derivations see the width L of their direction.
    std::vector<double> widths;
    auto s = f.services();
    const auto inner = s.innerLoads;
    s.innerLoads = [&](DesignData& m, int wall, NaiatsuKeisanKbn mode, double level) {
        widths.push_back(m.NukedashiWork.Dai);
        return inner(m, wall, mode, level);
    };
    // Direction 1: spans 4.5 and 4.5, L = 4.5; the rear wall (30) governs
    // over the front wall (25): T = 4.5 x 30 = 135.
    const NukedashiSokuheki p1 = Cal_NukedashiSokuheki(*d, NaiatsuKeisanKbn::Genkai, s, 1, false);
    EXPECT_TRUE(p1.kabeAri);
    EXPECT_DOUBLE_EQ(p1.s1, 4.5);
    EXPECT_DOUBLE_EQ(p1.s2, 4.5);
    EXPECT_DOUBLE_EQ(p1.L, 4.5);
    EXPECT_DOUBLE_EQ(p1.ws, 30);
    EXPECT_DOUBLE_EQ(p1.T, 135);
    EXPECT_EQ(p1.kind, 3);
    EXPECT_EQ(p1.kbn, 1);
    // Direction 2: the larger end span across, 5.45 twice; wall 0 with 20:
    // T = 5.45 x 20 = 109.
    const NukedashiSokuheki p2 = Cal_NukedashiSokuheki(*d, NaiatsuKeisanKbn::Genkai, s, 2, false);
    EXPECT_DOUBLE_EQ(p2.L, 5.45);
    EXPECT_DOUBLE_EQ(p2.T, 109);
    EXPECT_EQ(widths, (std::vector<double>{4.5, 4.5, 4.5, 5.45, 5.45}));

    // The store step keeps each direction's force apart.
    Set_NukedashiSokuheki(*d, p1, 1);
    Set_NukedashiSokuheki(*d, p2, 2);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Td, 135);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(3).Td, 109);
    EXPECT_EQ(d->NukedashiKajuu(1).Kbn, 1);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NukedashiTd), 109);

    // One room across: no partition, nothing derived, the force 0.
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    f.calls.clear();
    const NukedashiSokuheki none = Cal_NukedashiSokuheki(*d, NaiatsuKeisanKbn::Genkai, s, 2, false);
    EXPECT_FALSE(none.kabeAri);
    EXPECT_TRUE(f.calls.empty());
    Set_NukedashiSokuheki(*d, none, 2);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(3).Td, 0);
    EXPECT_EQ(d->NukedashiKajuu(3).Kbn, 0);
}

TEST(PartitionPullOut, ComputedSlabPullOutAndItsStores) {
    auto d = caisson();
    d->NukedashiKajuuSw = NukedashiKajuuKbn::Heikin;
    d->NukedashiHaba = NukedashiHabaKbn::Heikin;
    setRooms(d->TeibanKajuu(23), {{-40, -30}, {-20, -20}});
    setRooms(d->TeibanKajuu(24), {{-30, -30}, {-20, -20}});
    setRooms(d->TeibanKajuu(31), {{-60, -40}, {-45, -50}});  // sum 100 in room 1
    const NukedashiTeiban t = Cal_NukedashiTeiban(*d);
    // The earthquake record governs with the ends 60 (sea side) and 40:
    // w = (60 + 40) / 2 = 50.
    EXPECT_DOUBLE_EQ(t.Haba, 60);
    EXPECT_DOUBLE_EQ(t.Shou, 40);
    EXPECT_EQ(t.DaiGawa, 3);
    EXPECT_TRUE(t.heikin);
    EXPECT_DOUBLE_EQ(t.w, 50);
    // Across 5.45 is longer than along 4.5: LY = 5.45; two rooms along, so
    // LX = 4.5, the mean of the two equal spans.
    EXPECT_DOUBLE_EQ(t.LY, 5.45);
    EXPECT_DOUBLE_EQ(t.LX, 4.5);
    ASSERT_TRUE(t.LXKara.has_value());
    EXPECT_DOUBLE_EQ(t.LXKara->first, 4.5);
    EXPECT_TRUE(t.longSide[1]);
    EXPECT_FALSE(t.longSide[2]);
    // Long side: 50 x 4.5 x (1 - 4.5^2 / (3 x 5.45^2)) = 225 x (1 - 20.25 /
    // 89.1075) = 225 x 0.772746 = 173.868 -> 173.87; short side: 50 x 4.5 x
    // 2 / 3 = 150.
    EXPECT_NEAR(t.T[1], 173.87, 1e-9);
    EXPECT_NEAR(t.T[2], 150, 1e-9);

    Set_NukedashiTeiban(*d, t);
    EXPECT_DOUBLE_EQ(d->NukedashiWork.Haba, 60);
    EXPECT_DOUBLE_EQ(d->NukedashiWork.Shou, 40);
    EXPECT_EQ(d->NukedashiWork.DaiGawa, 3);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NukedashiW), 50);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NukedashiLX), 4.5);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NukedashiLY), 5.45);
    EXPECT_NEAR(d->NukedashiKajuu(2).Td, 173.87, 1e-9);
    EXPECT_NEAR(d->NukedashiKajuu(4).Td, 150, 1e-9);
    EXPECT_EQ(d->NukedashiKajuu(2).Kbn, 3);
    EXPECT_EQ(d->NukedashiKajuu(4).Kbn, 3);

    // The largest value instead: 60 of record 31 (against 40 and 30) at
    // both ends, no mean; LX the largest span as it is.
    d->NukedashiKajuuSw = NukedashiKajuuKbn::Saidai;
    d->NukedashiHaba = NukedashiHabaKbn::Saidai;
    const NukedashiTeiban m = Cal_NukedashiTeiban(*d);
    EXPECT_DOUBLE_EQ(m.w, 60);
    EXPECT_FALSE(m.heikin);
    EXPECT_FALSE(m.LXKara.has_value());
    EXPECT_EQ(m.DaiGawa, 3);
}
