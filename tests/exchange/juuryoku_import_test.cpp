// Import from the gravity-type caisson program: hand-made files of a quay
// wall and a breakwater read into the fields the layout names; footing
// codes, room counts, fill layers, fatigue ranks and the head direction;
// counts beyond the model's arrays and damaged files change nothing.
#include "exchange/juuryoku_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "exchange_support.h"
#include "platform/runtime_error.h"

namespace zuv::test {
using namespace data::codes;
namespace {

using data::DesignData;
using exchange::Read_JuuryokuData;

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(ZUV_FIXTURE_DIR) / "exchange" / name;
}

void import(DesignData& d, const std::filesystem::path& p, int direction, ScriptedPrompt& prompt,
            int chkK2007 = 0) {
    data::ControlSnapshot c;
    c.ChkK2007 = chkK2007;
    Read_JuuryokuData(d, p, direction, c, prompt);
}

TEST(JuuryokuImport, QuayWallFileWithoutVersion) {
    auto d = caisson(1, 1);
    d->Kouzou = KouzouKbn::Bouhatei;
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->Hyoukou(HyoukouIchi::Tenba) = 7.0;
    d->SekkeiHakou(0, 1) = 3.0;
    ScriptedPrompt prompt;
    import(*d, fixture("quay_v0.ksn"), 0, prompt);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->Kouzou, 1);
    EXPECT_EQ(d->SekkeiHouhou, 1);
    EXPECT_EQ(d->GyoumuMei, "テスト岸壁 第1工区");
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::LWL), -1.5);    // L.W.L
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::RWL), 0.8);     // R.W.L
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Tenba), 0.0);   // no crown height before version 1
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Joutan), 2.5);  // height 18.5 on the bottom at -16.0
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Katan), -16.0);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Teiban), 0.8);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Hanchi), 0.3);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::HekiAtsuKyuu), 0.5);
    EXPECT_DOUBLE_EQ(d->HekiAtsu.Zenpeki, 0.5);
    EXPECT_DOUBLE_EQ(d->HekiAtsu.Kouheki, 0.5);
    EXPECT_DOUBLE_EQ(d->HekiAtsu.Sokuheki, 0.5);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Kakuheki), 0.3);
    // Footing code 1: both sides, horizontal with a haunch t.
    const auto& f = d->FootingData(0);
    EXPECT_EQ(f.Kbn, 1);
    EXPECT_DOUBLE_EQ(f.Haba(2), 1.5);
    EXPECT_DOUBLE_EQ(f.SakiTaka(2), 0.8);
    EXPECT_DOUBLE_EQ(f.NekoneTaka(2), 0.8);
    EXPECT_DOUBLE_EQ(f.Hanchi(2), 0.4);
    EXPECT_DOUBLE_EQ(f.Haba(0), 1.5);
    EXPECT_DOUBLE_EQ(f.Haba(1), 1.5);
    // Rooms: two across (central width 0), three along (central = second width).
    EXPECT_EQ(d->Shitsusuu(ShitsusuuIchi::Chokkaku), 2);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::HashiChokkaku), 4.5);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::NakaChokkaku), 0.0);
    EXPECT_EQ(d->Shitsusuu(ShitsusuuIchi::Heiko), 3);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::HashiHeiko), 4.0);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::NakaHeiko), 3.5);
    // Lid and filling sand; internal level = bottom + slab + sand = -16 + 0.8 + 15.
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Futa), 0.5);
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Futa), 23.0);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Chuuzume), 15.0);
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeKuuchuu), 18.0);
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu), 10.0);
    EXPECT_NEAR(d->Hyoukou(HyoukouIchi::NaibuSuii), -0.2, 1e-12);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Ballast1), 0.3);
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast1Fuyuu), 22.0);
    // Reactions of cases 1 and 2: side code 1 puts the larger value outside (2).
    const auto& r1 = d->HanryokuData(1, 0);
    EXPECT_DOUBLE_EQ(r1.Dai, 120.5);
    EXPECT_DOUBLE_EQ(r1.Shou, 80.0);
    EXPECT_DOUBLE_EQ(r1.Haba, 12.0);
    EXPECT_EQ(r1.DaiGawa, 2);
    const auto& r2 = d->HanryokuData(2, 0);
    EXPECT_DOUBLE_EQ(r2.Dai, 150.0);
    EXPECT_DOUBLE_EQ(r2.Shou, 100.0);
    EXPECT_EQ(r2.DaiGawa, 1);
    // A quay wall has no design wave height.
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(0, 1), 0.0);
    // The companion file replaces the draught and gives the friction mat.
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 8.75);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.5);
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat), 20.0);
}

TEST(JuuryokuImport, BreakwaterFileOfVersionTwo) {
    auto d = caisson(1, 1);
    // A point beyond the file's three, left from the data before.
    d->HaatsuBunpu(1, 0).Atsu(4) = 11.0;
    d->HaatsuBunpu(1, 0).Ichi(4) = -12.0;
    ScriptedPrompt prompt;
    import(*d, fixture("breakwater_v2.ksn"), 0, prompt);
    EXPECT_EQ(d->Kouzou, 2);
    EXPECT_EQ(d->SekkeiHouhou, 1);  // method code 0: limit state
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Tenba), 5.0);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Joutan), 5.0);  // 20 on -15
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::RWL), 0.0);
    // Footing code 4: seaward only, root = tip + t, no haunch.
    const auto& f = d->FootingData(0);
    EXPECT_EQ(f.Kbn, 2);
    EXPECT_DOUBLE_EQ(f.NekoneTaka(2), 1.5);
    EXPECT_DOUBLE_EQ(f.Hanchi(2), 0.0);
    EXPECT_DOUBLE_EQ(f.Haba(0), 2.0);
    EXPECT_DOUBLE_EQ(f.Haba(1), 0.0);
    // Five rooms across: central width is the third.
    EXPECT_EQ(d->Shitsusuu(ShitsusuuIchi::Chokkaku), 5);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::NakaChokkaku), 4.2);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::NakaHeiko), 0.0);
    // One fill layer: sand only, no lid.
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Futa), 0.0);
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Futa), 0.0);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Chuuzume), 16.0);
    // Case row 1 (ultimate, H.W.L, crest): case 1, wave slot 1.
    const auto& h1 = d->HanryokuData(1, 0);
    EXPECT_DOUBLE_EQ(h1.Dai, 200.0);
    EXPECT_DOUBLE_EQ(h1.Shou, 150.0);
    EXPECT_EQ(h1.DaiGawa, 1);  // side code 1 in a breakwater file
    const auto& w1 = d->HaatsuBunpu(1, 0);
    EXPECT_DOUBLE_EQ(w1.Atsu(1), 50.0);
    EXPECT_DOUBLE_EQ(w1.Ichi(1), 2.0);
    EXPECT_DOUBLE_EQ(w1.Atsu(3), 30.0);
    EXPECT_DOUBLE_EQ(w1.Ichi(3), -10.0);
    EXPECT_DOUBLE_EQ(w1.Atsu(4), 0.0);
    EXPECT_DOUBLE_EQ(w1.Ichi(4), MiSettei);
    EXPECT_DOUBLE_EQ(d->Youatsu(1, 0), 60.0);
    EXPECT_DOUBLE_EQ(d->Youatsu2(1, 0), 45.0);
    // Case row 2 (serviceability, L.W.L, crest): case 10, wave slot 6.
    EXPECT_DOUBLE_EQ(d->HanryokuData(10, 0).Dai, 180.0);
    EXPECT_EQ(d->HanryokuData(10, 0).DaiGawa, 2);
    EXPECT_DOUBLE_EQ(d->HaatsuBunpu(6, 0).Atsu(2), 20.0);
    EXPECT_DOUBLE_EQ(d->HaatsuBunpu(6, 0).Ichi(2), -5.0);
    EXPECT_DOUBLE_EQ(d->Youatsu2(10, 0), 35.0);
    // Case row 3 (earthquake, H.W.L): case 17, no uplift read.
    EXPECT_DOUBLE_EQ(d->HanryokuData(17, 0).Haba, 18.0);
    // Levels: H.W.L from the last row that gives it, L.W.L from row 2.
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::HWL), 1.9);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::LWL), 0.2);
    // Wave heights of the front wall: k6 of the ultimate and serviceability rows.
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(0, 1), 6.5);
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(1, 1), 4.0);
    // Fatigue: f = 3 gives one rank.
    const auto& nh = d->NamiHirou(0);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 1), 5.5);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 25), 120.0);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 26), 110.0);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 27), 18.0);
    EXPECT_EQ(nh.Kbn1(1), 1);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 14), 25.0);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 3), 1.0);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 15), 15.0);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 4), -3.0);
    EXPECT_DOUBLE_EQ(nh.Ti(1, 24), 30.0);
    EXPECT_DOUBLE_EQ(nh.Hanryoku(1, 1), 95.0);
    EXPECT_DOUBLE_EQ(nh.Hanryoku(1, 2), 80.0);
    EXPECT_EQ(nh.Kbn2(1), 2);
    EXPECT_DOUBLE_EQ(nh.Hanryoku(1, 0), 12.0);
    // The fatigue design tide of the limit-state method.
    EXPECT_DOUBLE_EQ(nh.Choui, 1.2);
    EXPECT_DOUBLE_EQ(nh.Dai, 150.0);
    EXPECT_DOUBLE_EQ(nh.Shou, 140.0);
    EXPECT_EQ(nh.Kbn, 1);
    // No companion file: the draught of the main file stays.
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 0.0);
}

TEST(JuuryokuImport, H19FrontLevelTakesTheSecondWaveHeight) {
    // With the front water level option and the H19 box checked only crest
    // rows at L.W.L count, with their second wave height.
    auto d = caisson(1, 1);
    d->ZenmenHakou = HakouKbn::HmaxThird;
    ScriptedPrompt prompt;
    import(*d, fixture("breakwater_v2.ksn"), 0, prompt, 1);
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(0, 1), 0.0);
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(1, 1), 4.5);
}

TEST(JuuryokuImport, HeadDirectionTakesOnlyTheExternalForces) {
    auto d = caisson(1, 1, 1.0, 1.0);
    d->FootingData(0).Kbn = 1;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    d->Sunpou(SunpouIchi::NakaChokkaku) = 3.3;
    d->SekkeiHakou(0, 1) = 2.0;
    d->Hyoukou(HyoukouIchi::NiniChoui) = -9.0;
    auto before = copyOf(*d);
    ScriptedPrompt prompt;
    import(*d, fixture("breakwater_v2.ksn"), 1, prompt);
    EXPECT_TRUE(d->FootingData(0) == before->FootingData(0));
    EXPECT_EQ(d->Shitsusuu(ShitsusuuIchi::Chokkaku), 2);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::NakaChokkaku), 3.3);
    EXPECT_EQ(d->Kouzou, before->Kouzou);
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(0, 1), 2.0);
    // What changes: direction 1 of the forces, the head-side wave heights,
    // H.W.L and the sand's unit weight under water.
    EXPECT_DOUBLE_EQ(d->HanryokuData(1, 1).Dai, 200.0);
    EXPECT_TRUE(d->HanryokuData(1, 0) == before->HanryokuData(1, 0));
    EXPECT_DOUBLE_EQ(d->HaatsuBunpu(1, 1).Atsu(1), 50.0);
    EXPECT_DOUBLE_EQ(d->NamiHirou(1).Ti(1, 1), 5.5);
    EXPECT_TRUE(d->NamiHirou(0) == before->NamiHirou(0));
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(0, 0), 6.5);
    EXPECT_DOUBLE_EQ(d->SekkeiHakou(1, 0), 4.0);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::HWL), 1.9);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::NiniChoui), -9.0);  // no row at the third level
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu), 10.5);
}

// The head-direction import takes the forces along the face line of a
// breakwater's head. A quay wall's file wrote the two reactions of its own
// load cases into the head direction's cases 1 and 2, the wave crest at
// H.W.L and L.W.L: it is refused at its structure code (line 1), and nothing
// changes.
TEST(JuuryokuImport, TheHeadDirectionRefusesAQuayWallFile) {
    auto d = caisson(1, 1, 1.0, 1.0);
    d->HanryokuData(1, 1).Dai = 321.0;
    const auto before = copyOf(*d);
    ScriptedPrompt prompt;
    expectFileError([&] { import(*d, fixture("quay_v0.ksn"), 1, prompt); }, "quay_v0.ksn",
                    "1 行目: 係船岸のファイルです", "quay wall for the head direction");
    EXPECT_TRUE(*d == *before);
    EXPECT_DOUBLE_EQ(d->HanryokuData(1, 1).Dai, 321.0);
}

// A distribution of the data before the import with more points than the
// file gives: the file's rows of breakwater_v2.ksn hold 3 points (slot 1:
// 50 at +2.0, 40 at 0, 30 at -10.0), 2 points (slot 6: 30 at +1.0, 20 at
// -5.0) and, for the crest of fatigue rank 1, 2 points (25 at +1.0, 15 at
// -3.0). Left in place, the older points (here at +3.0, -2.0, -6.0, -12.0)
// would be sorted in among the file's and bend the imported pressure
// line: the distribution afterwards is the file's points and no other, in
// either direction of the import.
TEST(JuuryokuImport, AnImportedDistributionHoldsOnlyTheFilesPoints) {
    const std::array<double, 5> oldLevel = {3.0, 1.0, -2.0, -6.0, -12.0};
    const std::array<double, 5> oldPressure = {55.0, 48.0, 41.0, 35.0, 28.0};
    struct Expected {
        int slot;  // 0 for the crest of fatigue rank 1
        std::vector<double> pressure, level;
    };
    const std::vector<Expected> expected = {
        {1, {50.0, 40.0, 30.0}, {2.0, 0.0, -10.0}},
        {6, {30.0, 20.0}, {1.0, -5.0}},
        {0, {25.0, 15.0}, {1.0, -3.0}},
    };
    for (int dir = 0; dir <= 1; ++dir) {
        auto d = caisson(1, 1);
        for (int j = 1; j <= 5; ++j) {
            for (int slot : {1, 6}) {
                d->HaatsuBunpu(slot, dir).Atsu(j) = oldPressure[j - 1];
                d->HaatsuBunpu(slot, dir).Ichi(j) = oldLevel[j - 1];
            }
            d->NamiHirou(dir).Ti(1, 13 + j) = oldPressure[j - 1];
            d->NamiHirou(dir).Ti(1, 2 + j) = oldLevel[j - 1];
        }
        ScriptedPrompt prompt;
        import(*d, fixture("breakwater_v2.ksn"), dir, prompt);
        for (const auto& e : expected) {
            SCOPED_TRACE("direction " + std::to_string(dir) + ", slot " + std::to_string(e.slot));
            for (int j = 1; j <= 10; ++j) {
                const auto n = static_cast<std::size_t>(j - 1);
                const bool given = n < e.pressure.size();
                const double atsu = e.slot == 0 ? d->NamiHirou(dir).Ti(1, 13 + j)
                                                : d->HaatsuBunpu(e.slot, dir).Atsu(j);
                const double ichi = e.slot == 0 ? d->NamiHirou(dir).Ti(1, 2 + j)
                                                : d->HaatsuBunpu(e.slot, dir).Ichi(j);
                EXPECT_DOUBLE_EQ(atsu, given ? e.pressure[n] : 0.0) << "point " << j;
                EXPECT_DOUBLE_EQ(ichi, given ? e.level[n] : MiSettei) << "point " << j;
            }
        }
    }
}

// A quay-wall file built from parts, for the tables of cases below.
struct QuayFile {
    std::string versionField;  // "" or "#1"
    int footingCode = 1;
    std::vector<double> perp = {4.5, 4.5};
    std::vector<double> par = {4.0};
    std::vector<std::string> layers = {"蓋", "0.5,23,0,0", "中詰砂", "15,18,0,10"};
    int layerCount = 2;

    std::vector<std::string> lines() const {
        auto list = [](const std::vector<double>& w) {
            std::ostringstream s;
            s << w.size();
            for (double x : w) s << "," << x;
            return s.str();
        };
        std::vector<std::string> l;
        l.push_back(versionField.empty() ? "0" : "\"" + versionField + "\",0");
        l.insert(l.end(), {"題名", "-", "0,-1.5,0.8", std::to_string(footingCode) + ",0,0",
                           "0,0.5,0.3", "0,0,0"});
        l.push_back(versionField.empty() ? "18.5,-16,0.8,0.3" : "4.5,18.5,-16,0.8,0.3");
        l.push_back("1.5,0.8,0.4");
        l.push_back(list(perp));
        l.push_back(list(par));
        l.push_back(std::to_string(layerCount));
        l.insert(l.end(), layers.begin(), layers.end());
        l.insert(l.end(), {"9.5", "0.3,22", "120,80,12,1", "150,100,11,4"});
        return l;
    }
};

struct FootingCase {
    int code;
    int kbn;
    double width, tip, root, haunch;
};

TEST(JuuryokuImport, FootingCodes) {
    // Width 1.5, tip height 0.8 and t = 0.4 in every file; another code is
    // refused (AnUnknownFootingCodeIsRefusedInAFullImport).
    const std::vector<FootingCase> cases = {
        {1, 1, 1.5, 0.8, 0.8, 0.4}, {2, 1, 1.5, 0.8, 1.2, 0.0}, {3, 2, 1.5, 0.8, 0.8, 0.4},
        {4, 2, 1.5, 0.8, 1.2, 0.0}, {5, 0, 0.0, 0.0, 0.0, 0.0}, {6, 3, 1.5, 0.8, 0.8, 0.4},
        {7, 3, 1.5, 0.8, 1.2, 0.0},
    };
    TempDir t;
    for (const auto& c : cases) {
        QuayFile q;
        q.footingCode = c.code;
        writeCp932Lines(t / "f.ksn", q.lines());
        auto d = caisson(1, 1);
        auto& f = d->FootingData(0);
        f.Kbn = 3;
        f.NekoneTaka(2) = 0.9;
        f.Hanchi(2) = 0.1;
        ScriptedPrompt prompt;
        import(*d, t / "f.ksn", 0, prompt);
        EXPECT_EQ(f.Kbn, c.kbn) << c.code;
        EXPECT_DOUBLE_EQ(f.Haba(2), c.width) << c.code;
        EXPECT_DOUBLE_EQ(f.SakiTaka(2), c.tip) << c.code;
        EXPECT_DOUBLE_EQ(f.NekoneTaka(2), c.root) << c.code;
        EXPECT_DOUBLE_EQ(f.Hanchi(2), c.haunch) << c.code;
    }
}

TEST(JuuryokuImport, CentralRoomWidthByRoomCount) {
    // Widths 4.1, 4.2, 4.3, ...: the central room is 0 for two rooms, the
    // second width for four, the third for six.
    struct Case {
        int rooms;
        double central;
    };
    TempDir t;
    for (const auto& c : {Case{2, 0.0}, Case{4, 4.2}, Case{6, 4.3}}) {
        QuayFile q;
        q.perp.clear();
        for (int i = 1; i <= c.rooms; ++i) q.perp.push_back(4.0 + i / 10.0);
        writeCp932Lines(t / "r.ksn", q.lines());
        auto d = caisson(1, 1);
        ScriptedPrompt prompt;
        import(*d, t / "r.ksn", 0, prompt);
        EXPECT_EQ(d->Shitsusuu(ShitsusuuIchi::Chokkaku), c.rooms);
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::HashiChokkaku), 4.1);
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::NakaChokkaku), c.central) << c.rooms;
    }
}

TEST(JuuryokuImport, FillLayers) {
    TempDir t;
    {
        // Four layers: the engineer is told; layers 1 and 2 are skipped.
        QuayFile q;
        q.layerCount = 4;
        q.layers = {"上部", "9,9,9,9", "中間", "8,8,8,8", "蓋", "0.6,24,0,0", "砂", "14,17,0,9"};
        writeCp932Lines(t / "l.ksn", q.lines());
        auto d = caisson(1, 1);
        ScriptedPrompt prompt;
        import(*d, t / "l.ksn", 0, prompt);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Information);
        EXPECT_EQ(prompt.asked[0].title, "重力式からデータをインポート");
        EXPECT_EQ(prompt.asked[0].text,
                  "中詰層が３層以上あります。正しく読み込みが行われていない可能性があります。\r"
                  "「寸法(1)－厚さ」及び、「設計条件(2)－単位体積重量」をご確認ください。");
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Futa), 0.6);
        EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Futa), 24.0);
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Chuuzume), 14.0);
        EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu), 9.0);
    }
    {
        // No layer: no lid, no sand, the internal level 0.
        QuayFile q;
        q.layerCount = 0;
        q.layers.clear();
        writeCp932Lines(t / "l.ksn", q.lines());
        auto d = caisson(1, 1);
        d->Sunpou(SunpouIchi::Chuuzume) = 5;
        d->Hyoukou(HyoukouIchi::NaibuSuii) = 2;
        d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu) = 10;
        ScriptedPrompt prompt;
        import(*d, t / "l.ksn", 0, prompt);
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Chuuzume), 0.0);
        EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::NaibuSuii), 0.0);
        EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu), 0.0);
    }
}

TEST(JuuryokuImport, CrownHeightFromVersionOne) {
    TempDir t;
    QuayFile q;
    q.versionField = "#1";
    writeCp932Lines(t / "v.ksn", q.lines());
    auto d = caisson(1, 1);
    ScriptedPrompt prompt;
    import(*d, t / "v.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Tenba), 4.5);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Joutan), 2.5);
}

// A breakwater file of the allowable-stress method (no fatigue tide row)
// with `ranks` crest/trough pairs written and the fatigue row count f.
std::vector<std::string> breakwaterFatigue(const std::string& version, int f, int ranks) {
    std::vector<std::string> l = {version.empty() ? "1,1" : "\"" + version + "\",1,1",
                                  "題名",
                                  "-",
                                  "0,0,0",
                                  "5,0,0",
                                  "0,0.6,0.4",
                                  "0,0,0"};
    l.push_back(version.empty() ? "20,-15,1,0.25" : "5,20,-15,1,0.25");
    l.insert(l.end(), {"0,0,0", "1,5", "1,6", "0", "0", "0,0", "1," + std::to_string(f), "case",
                       "0,0,0,1.8,0,6.5,7", "200,150,18,1", "0", "60,45,0"});
    for (int i = 1; i <= ranks; ++i) {
        l.insert(l.end(), {"crest", "3,0,0,0,0,0," + std::to_string(i), "1,1,1,1", "0", "0,0,0",
                           "trough", "3,0,1,0,0,0,0", "1,1,1,1", "0", "0,0,0"});
    }
    return l;
}

TEST(JuuryokuImport, FatigueRanksFromTheRowCount) {
    // (f - 1) / 2 rounded half to even: f = 1 gives no rank, 4 gives 2 (1.5),
    // 6 gives 2 (2.5).
    struct Case {
        int f, ranksRead;
    };
    TempDir t;
    for (const auto& c : {Case{1, 0}, Case{4, 2}, Case{6, 2}}) {
        writeCp932Lines(t / "b.ksn", breakwaterFatigue("", c.f, 3));
        auto d = caisson(1, 1);
        for (int i = 1; i <= 3; ++i) d->NamiHirou(0).Ti(i, 1) = 99;
        ScriptedPrompt prompt;
        import(*d, t / "b.ksn", 0, prompt);
        const auto& nh = d->NamiHirou(0);
        if (c.ranksRead == 0) { EXPECT_DOUBLE_EQ(nh.Ti(1, 1), -1.0); }
        for (int i = 1; i <= c.ranksRead; ++i) EXPECT_DOUBLE_EQ(nh.Ti(i, 1), i) << c.f;
        // The third pair of the file is not read: its rank, beyond the
        // file's, is deleted (height 0), not given the height 3.
        EXPECT_DOUBLE_EQ(nh.Ti(c.ranksRead + 1, 1), c.ranksRead == 0 ? -1.0 : 0.0) << c.f;
    }
}

// The wave table of an earlier caisson: five ranks with cycles in both
// directions, every value of rank r its own.
void fillOldRanks(DesignData& d) {
    for (int dir = 0; dir <= 1; ++dir) {
        auto& nh = d.NamiHirou(dir);
        for (int r = 1; r <= 5; ++r) {
            nh.Ti(r, 0) = 10.0 * r;  // thousand waves
            nh.Ti(r, 1) = 2.0 * r;   // m
            for (int j = 1; j <= 5; ++j) {
                nh.Ti(r, 2 + j) = 2.0 - j;
                nh.Ti(r, 13 + j) = 40.0 - j;
            }
            nh.Ti(r, 24) = 7.0;
            nh.Ti(r, 25) = 60.0;
            nh.Ti(r, 26) = 50.0;
            nh.Ti(r, 27) = 16.0;
            nh.Kbn1(r) = 2;
            nh.Hanryoku(r, 0) = 5.0;
            nh.Hanryoku(r, 1) = 40.0;
            nh.Hanryoku(r, 2) = 30.0;
            nh.Hanryoku(r, 3) = 16.0;
            nh.Kbn2(r) = 2;
        }
    }
}

// One rank as the file gives it: wave height, crest reaction (larger,
// smaller, width, side), crest points (pressure, elevation), crest uplift,
// trough reaction and uplift.
struct FileRank {
    double height, crestLarge, crestSmall, crestWidth;
    int kbn1;
    std::vector<std::pair<double, double>> points;
    double crestUplift, troughLarge, troughSmall, troughWidth;
    int kbn2;
    double troughUplift;
};

// An import overwrites the wave table of the direction it reads: the ranks
// the file gives hold its values (and keep the cycles, which the file does
// not give), every rank beyond them is deleted as the fatigue page deletes
// one (no cycles, height, points, uplift or reactions, both sides 1), so
// the fatigue check, which takes a rank by its cycles, checks no rank of
// the earlier caisson. The other direction and a quay-wall file leave the
// table as it was.
TEST(JuuryokuImport, RanksBeyondTheFilesAreDeleted) {
    // breakwater_v2.ksn, f = 3: one rank; crest 3,0,0,...,5.5 with the
    // reaction 120,110,18 side 2 (below 3: 1), points 25 at +1.0 and 15 at
    // -3.0, uplift 30; trough reaction 80,95,18 side 3 (2), uplift 12.
    const FileRank v2 = {5.5,  120.0, 110.0, 18.0, 1, {{25.0, 1.0}, {15.0, -3.0}},
                         30.0, 95.0,  80.0,  18.0, 2, 12.0};
    // The written file of breakwaterFatigue: rank i has the height i, the
    // reactions 1,1,1 side 1, no points and no uplift.
    auto written = [](double i) { return FileRank{i, 1, 1, 1, 1, {}, 0, 1, 1, 1, 1, 0}; };
    struct Case {
        const char* what;
        std::string file;  // a fixture, or "" for the written file
        int f;             // fatigue rows of the written file (3 pairs written)
        int dir;
        std::vector<FileRank> ranks;  // the ranks the file gives
        bool touches;                 // whether the table of `dir` is the file's
    };
    const std::vector<Case> cases = {
        {"breakwater, full import", "breakwater_v2.ksn", 0, 0, {v2}, true},
        {"breakwater, head direction", "breakwater_v2.ksn", 0, 1, {v2}, true},
        {"f = 4: two of three pairs", "", 4, 0, {written(1), written(2)}, true},
        {"f = 1: no rank", "", 1, 0, {}, true},
        {"quay wall", "quay_v0.ksn", 0, 0, {}, false},
    };
    TempDir t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::path path = t / "b.ksn";
        if (c.file.empty()) {
            writeCp932Lines(path, breakwaterFatigue("", c.f, 3));
        } else {
            path = fixture(c.file.c_str());
        }
        auto d = caisson(1, 1);
        fillOldRanks(*d);
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        import(*d, path, c.dir, prompt);
        EXPECT_TRUE(d->NamiHirou(1 - c.dir) == before->NamiHirou(1 - c.dir));
        if (!c.touches) {
            EXPECT_TRUE(d->NamiHirou(c.dir) == before->NamiHirou(c.dir));
            continue;
        }
        const auto& nh = d->NamiHirou(c.dir);
        const auto& was = before->NamiHirou(c.dir);
        const int given = static_cast<int>(c.ranks.size());
        for (int r = 1; r <= 15; ++r) {
            SCOPED_TRACE("rank " + std::to_string(r));
            if (r <= given) {
                const FileRank& e = c.ranks[static_cast<std::size_t>(r - 1)];
                EXPECT_DOUBLE_EQ(nh.Ti(r, 0), 10.0 * r);  // the cycles entered stay
                EXPECT_DOUBLE_EQ(nh.Ti(r, 1), e.height);
                for (int j = 1; j <= 10; ++j) {
                    const auto n = static_cast<std::size_t>(j - 1);
                    const bool point = n < e.points.size();
                    EXPECT_DOUBLE_EQ(nh.Ti(r, 13 + j), point ? e.points[n].first : 0.0);
                    EXPECT_DOUBLE_EQ(nh.Ti(r, 2 + j), point ? e.points[n].second : MiSettei);
                }
                EXPECT_DOUBLE_EQ(nh.Ti(r, 24), e.crestUplift);
                EXPECT_DOUBLE_EQ(nh.Ti(r, 25), e.crestLarge);
                EXPECT_DOUBLE_EQ(nh.Ti(r, 26), e.crestSmall);
                EXPECT_DOUBLE_EQ(nh.Ti(r, 27), e.crestWidth);
                EXPECT_EQ(nh.Kbn1(r), e.kbn1);
                EXPECT_DOUBLE_EQ(nh.Hanryoku(r, 0), e.troughUplift);
                EXPECT_DOUBLE_EQ(nh.Hanryoku(r, 1), e.troughLarge);
                EXPECT_DOUBLE_EQ(nh.Hanryoku(r, 2), e.troughSmall);
                EXPECT_DOUBLE_EQ(nh.Hanryoku(r, 3), e.troughWidth);
                EXPECT_EQ(nh.Kbn2(r), e.kbn2);
            } else if (r == 1) {
                // No rank in the file: the first rank, always a rank, takes
                // the height -1 and keeps the rest.
                EXPECT_DOUBLE_EQ(nh.Ti(1, 1), -1.0);
                EXPECT_DOUBLE_EQ(nh.Ti(1, 0), 10.0);
                EXPECT_DOUBLE_EQ(nh.Ti(1, 27), was.Ti(1, 27));
                EXPECT_DOUBLE_EQ(nh.Hanryoku(1, 1), was.Hanryoku(1, 1));
            } else {
                EXPECT_DOUBLE_EQ(nh.Ti(r, 0), 0.0);
                EXPECT_DOUBLE_EQ(nh.Ti(r, 1), 0.0);
                for (int j = 1; j <= 10; ++j) {
                    EXPECT_DOUBLE_EQ(nh.Ti(r, 13 + j), 0.0);
                    EXPECT_DOUBLE_EQ(nh.Ti(r, 2 + j), MiSettei);
                }
                for (int k = 24; k <= 27; ++k) EXPECT_DOUBLE_EQ(nh.Ti(r, k), 0.0) << k;
                EXPECT_EQ(nh.Kbn1(r), 1);
                for (int k = 0; k <= 3; ++k) EXPECT_DOUBLE_EQ(nh.Hanryoku(r, k), 0.0) << k;
                EXPECT_EQ(nh.Kbn2(r), 1);
            }
        }
        // The ranks the fatigue check takes: those with cycles.
        int checked = 0;
        for (int r = 1; r <= 15; ++r) checked += nh.Ti(r, 0) > 0 ? 1 : 0;
        EXPECT_EQ(checked, std::max(given, 1));
    }
}

// A breakwater file of the gravity-type program written from named fields,
// record by record in the order the import reads it. The head is fixed (the
// values of breakwaterFatigue, explained where they are written); the case
// rows, the fatigue ranks and the fatigue-tide row are the caller's.
struct KsnReaction {
    double a, b, width;
    int side;  // the program's side code: below 3 and from 3 on
};
struct KsnRow {
    std::string name{};               // the row's name line
    double k1 = 0, k2 = 0, k3 = 0;    // state, water level, crest 0 / trough 1
    double level = 0;                 // k4, the still-water level (the tide of the tide row)
    double height1 = 0, height2 = 0;  // k6 and k7, the two wave heights
    KsnReaction reaction{0, 0, 0, 1};
    std::vector<std::pair<double, double>> points{};  // (pressure, elevation)
    double uplift = 0, uplift2 = 0;
    // Only the name line and the seven fields, as the layout reads a row
    // it does not take; otherwise the whole row.
    bool headOnly = false;
};
struct BreakwaterKsn {
    int method = 0;  // the program's design-method code: 0 limit state, 1 allowable stress
    std::vector<KsnRow> cases;
    std::vector<std::pair<KsnRow, KsnRow>> ranks;  // crest and trough of each wave-height rank
    std::optional<KsnRow> tide;                    // read for the limit-state method only

    std::vector<std::string> lines() const {
        auto num = [](double v) {
            std::ostringstream s;
            s << v;
            return s.str();
        };
        std::vector<std::string> l = {
            "\"#2\",1," + std::to_string(method),  // version 2, breakwater, method code
            "題名",                                // title line
            "-",                                   // the line after it, ignored
            "0,0,0",                               // three fields a breakwater file does not use
            "5,0,0",                               // footing code 5 (no footing), two ignored
            "0,0.6,0.4",                           // ignored, wall 0.6 m, partition 0.4 m
            "0,0,0",                               // ignored
            "5,20,-15,1,0.25",  // crown +5, height 20, bottom -15, slab 1, haunch 0.25
            "0,0,0",            // footing width, tip height, t
            "1,5",              // one room across, 5 m
            "1,6",              // one room along, 6 m
            "0",                // no fill layer
            "0",                // draught
            "0,0",              // ballast thickness and unit weight
            // Case rows, then the fatigue rows: a crest and a trough row for
            // each rank and the tide row, 2 n + 1 in all.
            std::to_string(cases.size()) + "," + std::to_string(2 * ranks.size() + 1),
        };
        // One row: name line; k1..k7 (k5 unused); the reaction a, b, width,
        // side; the point count and the points on one line (or, for a
        // trough row, the count alone and one point a line); the uplift
        // record of three fields.
        auto row = [&](const KsnRow& r, bool pointsALine) {
            l.push_back(r.name);
            l.push_back(num(r.k1) + "," + num(r.k2) + "," + num(r.k3) + "," + num(r.level) + ",0," +
                        num(r.height1) + "," + num(r.height2));
            if (r.headOnly) return;
            const auto& re = r.reaction;
            l.push_back(num(re.a) + "," + num(re.b) + "," + num(re.width) + "," +
                        std::to_string(re.side));
            std::string p = std::to_string(r.points.size());
            if (pointsALine) {
                l.push_back(p);
                for (const auto& [atsu, ichi] : r.points) l.push_back(num(atsu) + "," + num(ichi));
            } else {
                for (const auto& [atsu, ichi] : r.points) p += "," + num(atsu) + "," + num(ichi);
                l.push_back(p);
            }
            l.push_back(num(r.uplift) + "," + num(r.uplift2) + ",0");
        };
        for (const auto& c : cases) row(c, false);
        for (const auto& [crest, trough] : ranks) {
            row(crest, false);
            row(trough, true);
        }
        if (tide) {
            l.push_back(tide->name);
            l.push_back(num(tide->k1) + "," + num(tide->k2) + "," + num(tide->k3) + "," +
                        num(tide->level) + ",0,0,0");
            if (!tide->headOnly) {
                const auto& re = tide->reaction;
                l.push_back(num(re.a) + "," + num(re.b) + "," + num(re.width) + "," +
                            std::to_string(re.side));
                l.insert(l.end(), {"-", "-"});  // the two lines after it, skipped
            }
        }
        return l;
    }
};

// The 1-based line of the seven fields of the row named `name`: the line
// after its name line.
std::string codeLineOf(const std::vector<std::string>& lines, const std::string& name) {
    const auto at = std::find(lines.begin(), lines.end(), name);
    return std::to_string(at - lines.begin() + 2) + " 行目";
}

// A case row of the ultimate state at H.W.L, wave crest (case 1): still
// water +1.8, wave heights 6.5 and 7.0, reaction 200/150 over 18 m, one
// pressure point of 50 at +2.0, uplift 60 and 45.
KsnRow ultimateHwlCrest(std::string name) {
    return KsnRow{.name = std::move(name),
                  .k1 = 0,
                  .k2 = 0,
                  .k3 = 0,
                  .level = 1.8,
                  .height1 = 6.5,
                  .height2 = 7.0,
                  .reaction = {200, 150, 18, 1},
                  .points = {{50, 2.0}},
                  .uplift = 60,
                  .uplift2 = 45};
}

// A limit-state breakwater file with one case row (ultimate, H.W.L, crest),
// two wave-height ranks and the fatigue-tide row.
BreakwaterKsn limitStateWithTwoRanks() {
    BreakwaterKsn b;
    b.cases = {ultimateHwlCrest("case")};
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        const KsnRow crest{.name = "crest" + n,
                           .k1 = 3,
                           .k2 = 0,
                           .k3 = 0,
                           .height2 = 2.0 * i,
                           .reaction = {100.0 + i, 90, 17, 1},
                           .points = {{20.0 + i, 1.0}, {10, -4}},
                           .uplift = 25.0 + i};
        const KsnRow trough{.name = "trough" + n,
                            .k1 = 3,
                            .k2 = 0,
                            .k3 = 1,
                            .height2 = 2.0 * i,
                            .reaction = {70, 80.0 + i, 17, 4},
                            .points = {{-8, 1.0}},
                            .uplift = 10.0 + i};
        b.ranks.emplace_back(crest, trough);
    }
    b.tide = KsnRow{.name = "tide", .k1 = 4, .level = 1.35, .reaction = {140, 150, 17.5, 3}};
    return b;
}

// Every rank the fatigue row count announces is read from a crest row and a
// trough row of the fatigue state (codes 3,*,0 and 3,*,1), and a file of the
// limit-state method goes on with the fatigue-tide row (code 4). A row coded
// otherwise in one of those places left the crest or trough values (or the
// tide and the calm reaction) of the data in use to the fatigue check, an
// earlier caisson's: such a file is refused at that row, naming the file,
// the line and the codes, and nothing changes. A row written whole (its
// reaction, points and uplift after it) is refused the same as one of the
// name line and the seven fields alone.
TEST(JuuryokuImport, FatigueRowsCodedOtherwiseAreRefused) {
    TempDir t;
    {
        // The file as written: rank 2's crest is 3,0,0 with the height
        // 2 x 2 = 4 m, the reaction 102/90 over 17 m, side code 1 (below 3:
        // the larger at 1), the points 22 at +1.0 and 10 at -4.0, uplift 27;
        // its trough 70/82 over 17 m, side code 4 (from 3 on: 2), uplift 12.
        // The tide row: tide +1.35, calm reaction 140/150 over 17.5 m, side
        // code 3 (2). Ranks 3 to 5 of the old table are deleted (width 0).
        writeCp932Lines(t / "f.ksn", limitStateWithTwoRanks().lines());
        auto d = caisson(1, 1);
        fillOldRanks(*d);
        ScriptedPrompt prompt;
        import(*d, t / "f.ksn", 0, prompt);
        const auto& nh = d->NamiHirou(0);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 1), 4.0);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 25), 102.0);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 26), 90.0);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 27), 17.0);
        EXPECT_EQ(nh.Kbn1(2), 1);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 14), 22.0);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 3), 1.0);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 15), 10.0);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 4), -4.0);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 5), MiSettei);
        EXPECT_DOUBLE_EQ(nh.Ti(2, 24), 27.0);
        EXPECT_DOUBLE_EQ(nh.Hanryoku(2, 1), 82.0);
        EXPECT_DOUBLE_EQ(nh.Hanryoku(2, 2), 70.0);
        EXPECT_DOUBLE_EQ(nh.Hanryoku(2, 3), 17.0);
        EXPECT_EQ(nh.Kbn2(2), 2);
        EXPECT_DOUBLE_EQ(nh.Hanryoku(2, 0), 12.0);
        EXPECT_DOUBLE_EQ(nh.Choui, 1.35);
        EXPECT_DOUBLE_EQ(nh.Dai, 150.0);
        EXPECT_DOUBLE_EQ(nh.Shou, 140.0);
        EXPECT_DOUBLE_EQ(nh.Haba, 17.5);
        EXPECT_EQ(nh.Kbn, 2);
        EXPECT_DOUBLE_EQ(nh.Ti(3, 27), 0.0);
    }
    struct Case {
        const char* what;
        std::function<void(BreakwaterKsn&)> change;
        std::string row;     // the name of the row refused
        std::string expect;  // the cause
    };
    auto code = [](KsnRow& r, double k1, double k2, double k3, bool headOnly) {
        r.k1 = k1;
        r.k2 = k2;
        r.k3 = k3;
        r.headOnly = headOnly;
    };
    const std::vector<Case> cases = {
        {"rank 2's crest row of the ultimate state, alone",
         [&](BreakwaterKsn& b) { code(b.ranks[1].first, 0, 0, 0, true); }, "crest2",
         "疲労の波高ランク 2 の波の山の行のコード 0,0,0 が 3,*,0 ではありません"},
        {"rank 2's crest row of the ultimate state, written whole",
         [&](BreakwaterKsn& b) { code(b.ranks[1].first, 0, 0, 0, false); }, "crest2",
         "疲労の波高ランク 2 の波の山の行のコード 0,0,0 が 3,*,0 ではありません"},
        {"rank 1's crest row coded as a trough",
         [&](BreakwaterKsn& b) { code(b.ranks[0].first, 3, 1, 1, false); }, "crest1",
         "疲労の波高ランク 1 の波の山の行のコード 3,1,1 が 3,*,0 ではありません"},
        {"rank 1's trough row coded as a crest, alone",
         [&](BreakwaterKsn& b) { code(b.ranks[0].second, 3, 0, 0, true); }, "trough1",
         "疲労の波高ランク 1 の波の谷の行のコード 3,0,0 が 3,*,1 ではありません"},
        {"rank 2's trough row of the serviceability state",
         [&](BreakwaterKsn& b) { code(b.ranks[1].second, 1, 0, 1, false); }, "trough2",
         "疲労の波高ランク 2 の波の谷の行のコード 1,0,1 が 3,*,1 ではありません"},
        {"the tide row coded 5",
         [&](BreakwaterKsn& b) {
             b.tide->k1 = 5;
             b.tide->headOnly = false;
         },
         "tide", "疲労の設計潮位の行のコード 5 が 4 ではありません"},
        {"the tide row coded 3, alone",
         [&](BreakwaterKsn& b) {
             b.tide->k1 = 3;
             b.tide->headOnly = true;
         },
         "tide", "疲労の設計潮位の行のコード 3 が 4 ではありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BreakwaterKsn b = limitStateWithTwoRanks();
        c.change(b);
        const auto lines = b.lines();
        writeCp932Lines(t / "bad.ksn", lines);
        for (int dir = 0; dir <= 1; ++dir) {
            auto d = caisson(1, 1);
            fillOldRanks(*d);
            d->NamiHirou(dir).Choui = 0.9;
            d->NamiHirou(dir).Dai = 130.0;
            const auto before = copyOf(*d);
            ScriptedPrompt prompt;
            expectFileError([&] { import(*d, t / "bad.ksn", dir, prompt); }, "bad.ksn",
                            codeLineOf(lines, c.row) + ": " + c.expect, c.what);
            EXPECT_TRUE(*d == *before) << c.what << ", direction " << dir;
        }
    }
}

TEST(JuuryokuImport, SingleUpliftBeforeVersionTwo) {
    TempDir t;
    writeCp932Lines(t / "b.ksn", breakwaterFatigue("", 1, 0));
    auto d = caisson(1, 1);
    ScriptedPrompt prompt;
    import(*d, t / "b.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->Youatsu(1, 0), 60.0);
    EXPECT_DOUBLE_EQ(d->Youatsu2(1, 0), 60.0);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Tenba), 0.0);
    writeCp932Lines(t / "b.ksn", breakwaterFatigue("#2", 1, 0));
    import(*d, t / "b.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->Youatsu2(1, 0), 45.0);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Tenba), 5.0);
}

TEST(JuuryokuImport, UnreadableCompanionIsIgnored) {
    TempDir t;
    const QuayFile q;
    writeCp932Lines(t / "c.ksn", q.lines());
    writeCp932Lines(t / "c.kfu", {"0,7.5,abc,20"});
    auto d = caisson(1, 1);
    d->Sunpou(SunpouIchi::Mat) = 0.4;
    const auto before = copyOf(*d);
    ScriptedPrompt prompt;
    import(*d, t / "c.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 9.5);  // the main file's draught
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.4);
    // A number within a Double but beyond what a stored value holds makes
    // the companion as unreadable as a text does.
    for (const std::string bad : {"0,7.5,1E+301,20", "0,-1E+305,0.6,20", "0,7.5,0.6,1E+301"}) {
        writeCp932Lines(t / "c.kfu", {bad});
        import(*d, t / "c.ksn", 0, prompt);
        EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 9.5) << bad;
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.4) << bad;
        EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat),
                         before->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat))
            << bad;
    }
    // A companion whose name differs in letter case is found.
    std::filesystem::remove(t / "c.kfu");
    writeCp932Lines(t / "c.KFU", {"0,7.5,0.6,20"});
    import(*d, t / "c.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 7.5);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.6);
    // A folder in the companion's place is no companion either.
    std::filesystem::remove(t / "c.KFU");
    std::filesystem::create_directories(t / "c.kfu");
    import(*d, t / "c.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 9.5);
}

// A number of the companion in quotes with more after them ("7.5"5) is no
// number its writer wrote: read up to the quote it would give a draught of
// 7.5 m, a mat 0.6 m thick or 20 kN/m3 where the file holds something else.
// Such a companion is as unreadable as one holding a text, and is ignored:
// the draught stays the main file's (9.5 m) and the mat keeps its values.
TEST(JuuryokuImport, ACompanionNumberGoingOnAfterItsClosingQuoteIsIgnored) {
    TempDir t;
    const QuayFile q;
    writeCp932Lines(t / "c.ksn", q.lines());
    // Each line: the ignored first item, then the draught, the mat
    // thickness and the mat's unit weight; one of the three spoilt.
    for (const std::string bad :
         {"0,\"7.5\"5,0.6,20", "0,7.5,\"0.6\"1,20", "0,7.5,0.6,\"20\"5", "0,\"7.5\" x,0.6,20"}) {
        SCOPED_TRACE(bad);
        writeCp932Lines(t / "c.kfu", {bad});
        auto d = caisson(1, 1);
        d->Sunpou(SunpouIchi::Mat) = 0.4;
        d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat) = 19.0;
        ScriptedPrompt prompt;
        import(*d, t / "c.ksn", 0, prompt);
        EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 9.5);
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.4);
        EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat), 19.0);
    }
    // Numbers in quotes with nothing after them, or only blanks, are read.
    writeCp932Lines(t / "c.kfu", {"0,\"7.5\",\"0.6\" ,\"20\""});
    auto d = caisson(1, 1);
    ScriptedPrompt prompt;
    import(*d, t / "c.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 7.5);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.6);
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat), 20.0);
}

// The companion of the gravity-type program ends its one line with a line
// end. A copy cut inside its last value, the friction mat's unit weight
// (20.0 kN/m3 in the fixture), hands over a number that was never written:
// cut after its first digit it reads 2 kN/m3. Such a companion cannot be
// read whole and is ignored like any other that cannot be read: the
// draught stays the main file's and the mat keeps the values in use.
TEST(JuuryokuImport, ACompanionCutInsideItsLastValueIsIgnored) {
    TempDir t;
    std::filesystem::copy_file(fixture("quay_v0.ksn"), t / "c.ksn");
    const std::string whole = fileBytes(fixture("quay_v0.kfu"));
    ASSERT_EQ(whole, "0,8.75,0.5,20.0\r\n");
    // Each cut keeps the first n bytes: the mat unit weight read as 2, 20,
    // 20 and 20.0, and the line end lost in every case.
    for (const std::size_t n : {12u, 13u, 14u, 15u}) {
        const std::string cut = whole.substr(0, n);
        SCOPED_TRACE(cut);
        writeBytes(t / "c.kfu", cut);
        auto d = caisson(1, 1);
        d->Sunpou(SunpouIchi::Mat) = 0.4;
        d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat) = 19.0;
        ScriptedPrompt prompt;
        import(*d, t / "c.ksn", 0, prompt);
        EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 9.5);  // the main file's draught
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.4);
        EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat), 19.0);
    }
    // The whole companion is taken.
    writeBytes(t / "c.kfu", whole);
    auto d = caisson(1, 1);
    ScriptedPrompt prompt;
    import(*d, t / "c.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 8.75);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.5);
    EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat), 20.0);
}

// A companion with a blank line before its one line, or with a field left
// empty, was read with the empty item as 0: the draught became 0 (or the
// fields moved one place on: draught 0, mat 7.5 m thick weighing 0.6 kN/m3).
// Such a companion cannot be read and is ignored as any other that cannot:
// the draught stays the main file's (9.5) and the mat keeps the values in use.
TEST(JuuryokuImport, ACompanionWithABlankLineOrAnEmptyFieldIsIgnored) {
    TempDir t;
    writeCp932Lines(t / "c.ksn", QuayFile().lines());
    const std::vector<std::vector<std::string>> companions = {
        {"", "0,7.5,0.6,20"}, {"0,,0.6,20"}, {"0,7.5,,20"}, {"0,7.5,0.6,"}};
    for (const auto& lines : companions) {
        SCOPED_TRACE(lines.back());
        writeCp932Lines(t / "c.kfu", lines);
        auto d = caisson(1, 1);
        d->Sunpou(SunpouIchi::Mat) = 0.4;
        d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat) = 19.0;
        ScriptedPrompt prompt;
        import(*d, t / "c.ksn", 0, prompt);
        EXPECT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Kissui), 9.5);
        EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Mat), 0.4);
        EXPECT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat), 19.0);
    }
}

// Counts beyond the model's arrays and damaged files: a message naming the
// file and the line, and the data in use unchanged.
// A file's lines with line i replaced by s.
std::vector<std::string> withLine(std::vector<std::string> l, std::size_t i, std::string s) {
    l[i] = std::move(s);
    return l;
}

// A damaged file and what its message must contain.
struct BadFile {
    const char* what;
    std::vector<std::string> lines;
    std::string expect;
};

// A code whose integer part does not fit the 16-bit Integer of the program
// that wrote the file is the overflow, as a 16-bit item of any file read, at
// the file and the line that hold it.
TEST(JuuryokuImport, CodesBeyondAnIntegerAreTheOverflow) {
    TempDir t;
    const auto bw = breakwaterFatigue("", 1, 0);
    // The crest code k3 of the first case row (line 17) just beyond each end
    // of an Integer, and far beyond.
    for (const std::string code : {"32768", "-32769", "1E300"}) {
        writeCp932Lines(t / "big.ksn", withLine(bw, 16, "0,0," + code + ",1.8,0,6.5,7"));
        auto d = caisson(1, 1);
        ScriptedPrompt prompt;
        try {
            import(*d, t / "big.ksn", 0, prompt);
            ADD_FAILURE() << code << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow) << code;
            const std::string m = e.what();
            EXPECT_NE(m.find("big.ksn"), std::string::npos) << code << ": " << m;
            EXPECT_NE(m.find("17 行目"), std::string::npos) << code << ": " << m;
        }
    }
}

TEST(JuuryokuImport, BadFilesChangeNothing) {
    TempDir t;
    QuayFile nineRooms;
    nineRooms.perp = std::vector<double>(9, 4.0);
    QuayFile noRoom;
    noRoom.par.clear();
    auto bw = breakwaterFatigue("", 1, 0);
    // The file with a version line before its structure code.
    std::vector<std::string> versioned = bw;
    versioned.insert(versioned.begin(), "#1e400");
    const std::vector<BadFile> cases = {
        {"nine rooms across", nineRooms.lines(), "10 行目"},
        {"no room along", noRoom.lines(), "11 行目"},
        {"eleven wave-pressure points", withLine(bw, 18, "11"), "19 行目"},
        {"sixteen fatigue ranks (f = 33)", withLine(bw, 14, "1,33"), "15 行目"},
        {"negative case count", withLine(bw, 14, "-1,1"), "15 行目"},
        {"text where a number stands", withLine(QuayFile().lines(), 7, "18.5,abc,0.8,0.3"), "8"},
        // Read as 2.5 and 0 before, what follows the closing quote dropped.
        {"a number going on after its closing quote",
         withLine(QuayFile().lines(), 7, "18.5,\"2.5\"3,0.8,0.3"),
         "8 行目: 数値の閉じる引用符の後に 3 が続いています"},
        {"the structure code going on after its closing quote", withLine(bw, 0, "\"1\"0,1"),
         "1 行目: 文字列 \"1\" の閉じる引用符の後に 0 が続いています"},
        {"file ends early", std::vector<std::string>(bw.begin(), bw.begin() + 17),
         "重力式データファイル"},
        {"fill-layer count not a number", withLine(QuayFile().lines(), 11, "two"), "12 行目"},
        // Numbers read as text, beyond a double: refused without the file or
        // the line before.
        {"fill-layer count 1e400", withLine(QuayFile().lines(), 11, "1e400"),
         "12 行目: オーバーフローしました"},
        {"structure code 1e400", withLine(bw, 0, "1e400,1"), "1 行目: オーバーフローしました"},
        {"version 1e400", versioned, "1 行目: オーバーフローしました"},
        // Codes beyond an Integer, which no conversion can hold, and a first
        // case row whose codes name no load case (it would land in case 0,
        // which nothing reads).
        {"design-method code 1E300", withLine(bw, 0, "1,1E300"), "1 行目"},
        {"footing code 1E300", withLine(bw, 4, "1E300,0,0"), "5 行目"},
        {"state code k1 1E300", withLine(bw, 16, "1E300,0,0,1.8,0,6.5,7"), "17 行目"},
        {"level code k2 -1E300", withLine(bw, 16, "0,-1E300,0,1.8,0,6.5,7"), "17 行目"},
        {"crest code k3 40000", withLine(bw, 16, "0,0,40000,1.8,0,6.5,7"), "17 行目"},
        {"reaction side code 1E300", withLine(bw, 17, "200,150,18,1E300"), "18 行目"},
        {"first case row of no load case", withLine(bw, 16, "5,0,0,1.8,0,6.5,7"), "17 行目"},
        // A value no data file could hold afterwards.
        {"reaction value 1E+301", withLine(bw, 17, "1E+301,150,18,1"), "18 行目"},
        {"wave height -1E+305", withLine(bw, 16, "0,0,0,1.8,0,-1E+305,7"), "大きすぎます"},
    };
    for (const auto& c : cases) {
        writeCp932Lines(t / "bad.ksn", c.lines);
        auto d = caisson(1, 1);
        d->GyoumuMei = "元のデータ";
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        expectFileError([&] { import(*d, t / "bad.ksn", 0, prompt); }, "bad.ksn", c.expect, c.what);
        EXPECT_TRUE(*d == *before) << c.what;
    }
}

// The footing codes 1 to 7 name every footing the gravity-type program
// designs. A full import of another code set the width and tip height from
// the file (1.5 and 0.8 here) and left the kind, root height and haunch of
// the data before (landward only, 0.9 and 0.1): the new caisson's footing
// was designed with the root of the old one. Such a file is refused at its
// footing line (line 5), and nothing changes. The head-direction import
// takes no footing and reads the file.
TEST(JuuryokuImport, AnUnknownFootingCodeIsRefusedInAFullImport) {
    TempDir t;
    auto oldFooting = [](DesignData& d) {
        auto& f = d.FootingData(0);
        f.Kbn = 3;
        f.NekoneTaka(2) = 0.9;
        f.Hanchi(2) = 0.1;
    };
    for (const int code : {0, 8, 9, -1}) {
        QuayFile q;
        q.footingCode = code;
        writeCp932Lines(t / "f.ksn", q.lines());
        auto d = caisson(1, 1);
        oldFooting(*d);
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        const std::string c = std::to_string(code);
        expectFileError([&] { import(*d, t / "f.ksn", 0, prompt); }, "f.ksn",
                        "5 行目: フーチングのコード " + c + " が 1～7 の範囲にありません",
                        "code " + c);
        EXPECT_TRUE(*d == *before) << code;
    }
    // A breakwater file with the footing code 9, imported for the head
    // direction: the case row's reaction 200/150 is taken, the footing stays.
    writeCp932Lines(t / "h.ksn", withLine(breakwaterFatigue("", 1, 0), 4, "9,0,0"));
    auto d = caisson(1, 1);
    oldFooting(*d);
    const auto before = copyOf(*d);
    ScriptedPrompt prompt;
    import(*d, t / "h.ksn", 1, prompt);
    EXPECT_DOUBLE_EQ(d->HanryokuData(1, 1).Dai, 200.0);
    EXPECT_TRUE(d->FootingData(0) == before->FootingData(0));
}

// A case row whose codes name no load case (the state k1 0, 1 or 2, the
// level k2 0, 1 or 2, and for k1 0 or 1 the phase k3 0 or 1) was taken as
// the load case of the row before: after the ultimate H.W.L crest row
// (case 1: reaction 200/150 over 18 m, points 50 at +2.0, uplift 60) a row
// coded 0,0,2 with the reaction 90/80 over 16 m overwrote case 1 with its
// own values. Such a row is refused at its line, as the first row of no case
// was, and nothing changes.
TEST(JuuryokuImport, ALaterCaseRowOfNoLoadCaseIsRefused) {
    TempDir t;
    struct Case {
        double k1, k2, k3;
        const char* codes;  // as the message gives them
    };
    for (const auto& c : {Case{0, 0, 2, "0,0,2"}, Case{1, 3, 0, "1,3,0"}, Case{2, -1, 0, "2,-1,0"},
                          Case{3, 0, 0, "3,0,0"}}) {
        SCOPED_TRACE(c.codes);
        BreakwaterKsn b;
        b.method = 1;  // allowable stress: no fatigue-tide row
        b.cases = {ultimateHwlCrest("first"), KsnRow{.name = "second",
                                                     .k1 = c.k1,
                                                     .k2 = c.k2,
                                                     .k3 = c.k3,
                                                     .level = 1.5,
                                                     .height1 = 5.0,
                                                     .reaction = {90, 80, 16, 1},
                                                     .points = {{30, 1.0}},
                                                     .uplift = 20,
                                                     .uplift2 = 15}};
        const auto lines = b.lines();
        writeCp932Lines(t / "c.ksn", lines);
        for (int dir = 0; dir <= 1; ++dir) {
            auto d = caisson(1, 1);
            const auto before = copyOf(*d);
            ScriptedPrompt prompt;
            expectFileError([&] { import(*d, t / "c.ksn", dir, prompt); }, "c.ksn",
                            codeLineOf(lines, "second") + ": ケースのコード " + c.codes +
                                " がどの荷重ケースにも当たりません",
                            c.codes);
            EXPECT_TRUE(*d == *before) << "direction " << dir;
        }
    }
    // The two rows as ultimate H.W.L crest and trough (0,0,1: case 5) are
    // read into cases 1 and 5.
    BreakwaterKsn b;
    b.method = 1;
    b.cases = {KsnRow{.name = "first", .reaction = {200, 150, 18, 1}, .points = {{50, 2.0}}},
               KsnRow{.name = "second", .k3 = 1, .reaction = {90, 80, 16, 1}}};
    writeCp932Lines(t / "c.ksn", b.lines());
    auto d = caisson(1, 1);
    ScriptedPrompt prompt;
    import(*d, t / "c.ksn", 0, prompt);
    EXPECT_DOUBLE_EQ(d->HanryokuData(1, 0).Dai, 200.0);
    EXPECT_DOUBLE_EQ(d->HanryokuData(5, 0).Dai, 90.0);
    EXPECT_DOUBLE_EQ(d->HanryokuData(5, 0).Haba, 16.0);
}

// A blank line where the layout reads fields was read as an empty field, 0,
// and every later field moved one place on: before the quay wall's second
// reaction record (line 20) the import took 0, 150, 100 and side code 11 for
// it without a word; before the walls (line 6) or the ignored fields of line
// 7 the file was refused further down for a room count of 0.4 or alike. It
// is refused naming the blank line, and the data in use stay. A blank line
// where a whole line is read (the title) is that line, and is read.
//
// The quay wall file: 1 the structure code, 2 the title, 3 a line ignored,
// 4 to 9 the head records, 10 and 11 the rooms, 12 the layer count, 13 to
// 16 the two layers, 17 the draft, 18 the ballast, 19 and 20 the reactions.
// The breakwater file: line 18 the reaction record of the first case row.
TEST(JuuryokuImport, ABlankLineWhereFieldsStandIsRefusedNamingIt) {
    TempDir t;
    const auto blankBefore = [](std::vector<std::string> l, std::size_t line) {
        l.insert(l.begin() + static_cast<std::ptrdiff_t>(line - 1), "");
        return l;
    };
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int line;
    };
    const std::vector<Case> cases = {
        {"before the second reaction", blankBefore(QuayFile().lines(), 20), 20},
        {"before the walls", blankBefore(QuayFile().lines(), 6), 6},
        {"before ignored fields", blankBefore(QuayFile().lines(), 7), 7},
        {"before a breakwater's reaction", blankBefore(breakwaterFatigue("", 1, 0), 18), 18},
    };
    for (const Case& c : cases) {
        writeCp932Lines(t / "bad.ksn", c.lines);
        auto d = caisson(1, 1);
        d->GyoumuMei = "元のデータ";
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        expectFileError([&] { import(*d, t / "bad.ksn", 0, prompt); }, "bad.ksn",
                        std::to_string(c.line) + " 行目: 空行があります", c.what);
        EXPECT_TRUE(*d == *before) << c.what;
    }
    // An empty title is read.
    QuayFile untitled;
    auto lines = untitled.lines();
    lines[1].clear();
    writeCp932Lines(t / "untitled.ksn", lines);
    auto d = caisson(1, 1);
    ScriptedPrompt prompt;
    import(*d, t / "untitled.ksn", 0, prompt);
    EXPECT_EQ(d->GyoumuMei, "");
    EXPECT_DOUBLE_EQ(d->HanryokuData(2, 0).Dai, 150.0);
}

}  // namespace
}  // namespace zuv::test
