// The construction states of the design-load report K2.pdt of the limit-state
// method: the floating state and the installation state. Every number is
// worked out by hand beside the test; loads are rounded half up to 0.01
// (Int(x / 0.01 + 0.501) · 0.01).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/design_data.h"
#include "design/k_report_fixture.h"
#include "design/limit_state/k2_design_loads.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using ::testing::ElementsAreArray;

// Caisson top +1.5, bottom -15.0, draught 10.5 m: freeboard 6.0 m, so the
// allowance e is 1.0. Slab 0.7 m, ballast 1 0.5 m, ballast 2 0.2 m, friction
// mat 0.3 m. Unit weights: concrete 24.5, sea water 10.1, ballast 1 18.0
// (floating), mat 19.0, ballast 2 20.0 (floating).
std::unique_ptr<data::DesignData> floatingCaisson(int kouzou) {
    auto d = data::makeDesignData();
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Genkai;
    d->Kouzou = static_cast<int16_t>(kouzou);
    d->MarumeHouhou = data::MarumeHouhouUp;
    d->KajuuTani = 0.01;
    d->KetaKajuu = 2;
    d->Hyoukou(data::HyoukouIchi::Joutan) = 1.5;
    d->Hyoukou(data::HyoukouIchi::Katan) = -15.0;
    d->Hyoukou(data::HyoukouIchi::Kissui) = 10.5;
    d->Sunpou(data::SunpouIchi::Teiban) = 0.7;
    d->Sunpou(data::SunpouIchi::Ballast1) = 0.5;
    d->Sunpou(data::SunpouIchi::Mat) = 0.3;
    d->Sunpou(data::SunpouIchi::Ballast2) = 0.2;
    auto& g = d->KihonJouken.TaniJuuryou;
    g(1) = 24.5;
    g(5) = 10.1;
    g(6) = 18.0;
    g(8) = 19.0;
    g(9) = 20.0;
    d->MatSeisuiatsuSw = 2;  // the mat is deducted from the head under the slab
    // Quay-wall factors: side wall 1.1 / 1.0, slab water 1.0, self-weight
    // 0.9, serviceability 1.0 both; installation 1.2 / 1.0.
    auto& k = d->AnzenKeisuuK;
    k.FuyuuSokuheki_Seisuiji = 1.1;
    k.FuyuuSokuheki_SeisuijiS = 1.0;
    k.FuyuuTeiban_Seisuiji = 1.0;
    k.FuyuuTeiban_Jijuu = 0.9;
    k.FuyuuTeiban_SeisuijiS = 1.0;
    k.FuyuuTeiban_JijuuS = 1.0;
    k.SuetsukeKakuheki_Suetsuke = 1.2;
    k.SuetsukeKakuheki_SuetsukeS = 1.0;
    // Breakwater factors, every one apart from the quay wall's.
    auto& b = d->AnzenKeisuuB;
    b.FuyuuSokuheki_Seisuiatsu = 1.3;
    b.FuyuuSokuheki_SeisuiatsuS = 0.8;
    b.FuyuuTeiban_Seisuiatsu = 1.2;
    b.FuyuuTeiban_Jijuu = 1.1;
    b.FuyuuTeiban_SeisuiatsuS = 0.7;
    b.FuyuuTeiban_JijuuS = 0.6;
    b.SuetsukeKakuheki_SeisuiatsuSa = 1.4;
    b.SuetsukeKakuheki_SeisuiatsuSaS = 0.5;
    return d;
}

TEST(K2ConstructionStates, FloatingLoadsOfAQuayWall) {
    auto d = floatingCaisson(1);
    const FuyuuKajuuG f = Cal_FuyuuKajuuG(*d);
    EXPECT_DOUBLE_EQ(f.e, 1.0);  // freeboard 16.5 - 10.5 = 6.0 >= 1
    // Side walls: (1.0 + 10.5 - 0.35 - 0.3) x 10.1 = 10.85 x 10.1 = 109.585
    // -> 109.59; x 1.1 = 120.549 -> 120.55; x 1.0 = 109.59.
    EXPECT_NEAR(f.sokuheki, 109.59, 1e-9);
    EXPECT_NEAR(f.sokuhekiU, 120.55, 1e-9);
    EXPECT_NEAR(f.sokuhekiS, 109.59, 1e-9);
    // Slab: head 1.0 + 10.5 - 0.3 = 11.2 m, 11.2 x 10.1 = 113.12; weight
    // 24.5 x 0.7 + 18 x 0.5 + 20 x 0.2 + 19 x 0.3 = 17.15 + 9 + 4 + 5.7 =
    // 35.85, downward. Ultimate 0.9 x -35.85 + 1.0 x 113.12 = 80.855 ->
    // 80.86; serviceability -35.85 + 113.12 = 77.27.
    EXPECT_NEAR(f.head, 11.2, 1e-12);
    EXPECT_NEAR(f.suiatsu, 113.12, 1e-9);
    EXPECT_NEAR(f.jijuu, -35.85, 1e-9);
    EXPECT_NEAR(f.teibanU, 80.86, 1e-9);
    EXPECT_NEAR(f.teibanS, 77.27, 1e-9);
}

TEST(K2ConstructionStates, BreakwaterTakesItsOwnFactorsAndTheMatOptionTheHead) {
    auto d = floatingCaisson(2);
    d->MatSeisuiatsuSw = 1;  // the mat stays in the head under the slab
    const FuyuuKajuuG f = Cal_FuyuuKajuuG(*d);
    // Side walls: 109.59 x 1.3 = 142.467 -> 142.47; x 0.8 = 87.672 -> 87.67.
    EXPECT_NEAR(f.sokuhekiU, 142.47, 1e-9);
    EXPECT_NEAR(f.sokuhekiS, 87.67, 1e-9);
    // The side-wall pressure still stands above the mat.
    EXPECT_NEAR(f.sokuheki, 109.59, 1e-9);
    // Head 1.0 + 10.5 = 11.5 m: 11.5 x 10.1 = 116.15. Ultimate 1.1 x -35.85
    // + 1.2 x 116.15 = -39.435 + 139.38 = 99.945 -> 99.95; serviceability
    // 0.6 x -35.85 + 0.7 x 116.15 = -21.51 + 81.305 = 59.795 -> 59.80.
    EXPECT_NEAR(f.suiatsu, 116.15, 1e-9);
    EXPECT_NEAR(f.teibanU, 99.95, 1e-9);
    EXPECT_NEAR(f.teibanS, 59.80, 1e-9);
    // Installation: 10.1 x 1.4 = 14.14, x 0.5 = 5.05.
    const SuetsukeKajuuG s = Cal_SuetsukeKajuuG(*d);
    EXPECT_NEAR(s.u, 14.14, 1e-9);
    EXPECT_NEAR(s.s, 5.05, 1e-9);
}

TEST(K2ConstructionStates, AShortFreeboardIsTheAllowance) {
    auto d = floatingCaisson(1);
    d->Hyoukou(data::HyoukouIchi::Kissui) = 15.7;  // freeboard 16.5 - 15.7 = 0.8 m
    const FuyuuKajuuG f = Cal_FuyuuKajuuG(*d);
    EXPECT_NEAR(f.e, 0.8, 1e-12);
    // (0.8 + 15.7 - 0.35 - 0.3) x 10.1 = 15.85 x 10.1 = 160.085 -> 160.09.
    EXPECT_NEAR(f.sokuheki, 160.09, 1e-9);
}

TEST(K2ConstructionStates, TheStoreStepsPutEachLoadInItsOwnSlot) {
    // The breakwater's loads differ from one another, so a slot left out or
    // two slots swapped show. The values are those worked out above: side
    // walls 142.47 / 87.67, slab 99.95 / 59.80 with the water 116.15 and the
    // weight -35.85; installation 10.10, 14.14 / 5.05.
    namespace KTi = data::SekkeiKajuuTiIchi;
    namespace KW = data::KajuuWorkIchi;
    auto d = floatingCaisson(2);
    d->MatSeisuiatsuSw = 1;
    Set_FuyuuKajuuG(*d, Cal_FuyuuKajuuG(*d));
    EXPECT_EQ(d->SokuhekiKajuu(1).Goukei.Ue, 0.0);
    EXPECT_EQ(d->SokuhekiKajuu(1).Goukei.Mei, "浮遊時");
    EXPECT_NEAR(d->SokuhekiKajuu(1).Goukei.Shita, 142.47, 1e-9);
    EXPECT_NEAR(d->SokuhekiKajuu(2).Goukei.Shita, 87.67, 1e-9);
    EXPECT_EQ(d->SokuhekiKajuu(2).Goukei.Mei, "浮遊時");
    EXPECT_NEAR(d->SekkeiKajuuTi(KTi::FuyuuTeiban), 99.95, 1e-9);
    EXPECT_NEAR(d->SekkeiKajuuTi(KTi::FuyuuTeibanSiyou), 59.80, 1e-9);
    EXPECT_NEAR(d->KajuuWork(KW::FuyuuSokuheki), 109.59, 1e-9);
    EXPECT_NEAR(d->KajuuWork(KW::FuyuuSuiatsu), 116.15, 1e-9);
    EXPECT_NEAR(d->KajuuWork(KW::FuyuuJijuu), -35.85, 1e-9);
    // The installation figure's load takes the first work slot over from the
    // floating side-wall load (both are the figure's load at the slab).
    Set_SuetsukeKajuuG(*d, Cal_SuetsukeKajuuG(*d));
    EXPECT_NEAR(d->SekkeiKajuuTi(KTi::SuetsukeKakuheki), 14.14, 1e-9);
    EXPECT_NEAR(d->SekkeiKajuuTi(KTi::SuetsukeKakuhekiSiyou), 5.05, 1e-9);
    EXPECT_NEAR(d->KajuuWork(KW::SuetsukeKajuu), 10.10, 1e-9);
}

TEST(K2ConstructionStates, FloatingAndInstallationSectionsOfTheReport) {
    zuv::test::TempDir dir;
    auto d = floatingCaisson(1);
    zuv::test::RecordingFigures figures;
    const auto body = zuv::test::reportBody(
        dir.path(), "K2.pdt", [&](data::ReportFile& r) { Out_K2GKasetsu(*d, r, figures); });
    EXPECT_THAT(body,
                ElementsAreArray<std::string>({
                    "$M0 設計荷重", "$1  1行.pfm",  "$M1 浮遊時",
                    "$0  浮G2.pfm",  // the mat counts off the head
                    "10    109.59",  // side-wall water pressure
                    "15  1.1",       // and its two factors and loads
                    "11    120.55", "16  1.0",      "12    109.59",
                    "00  10.500",  // draught
                    "20  1.000",   // e
                    "02   10.10",
                    "13    113.12",  // water under the slab
                    "01   0.700",   "03  -0.700",   "04   24.50",   "06  -0.500",    "07   18.00",
                    "60  -0.200",   "61   20.00",
                    "14    -35.85",  // self-weight
                    "50   0.300",   "05  -0.300",   "40   19.00",
                    "30  1.0",  // slab factors γ0 to γ3
                    "31  0.9",      "32  1.0",      "33  1.0",      "34     80.86",  "35     77.27",
                    "#図 Fuyuu",    "$M1 据付時",   "$1  1行.pfm",  "$0  据付G.pfm",
                    "11  (2)",  // the second section of the report
                    "00   10.10",
                    "01     10.10",  // 1.0 m of water between rooms
                    "02  1.2",      "03  1.0",
                    "04     12.12",  // 1.2 x 10.10
                    "05     10.10", "#図 Suetsuke",
                }));
    // What the report leaves for the later steps.
    EXPECT_NEAR(d->SokuhekiKajuu(1).Goukei.Shita, 120.55, 1e-9);
    EXPECT_EQ(d->SokuhekiKajuu(1).Goukei.Ue, 0.0);
    EXPECT_EQ(d->SokuhekiKajuu(1).Goukei.Mei, "浮遊時");
    EXPECT_NEAR(d->SokuhekiKajuu(2).Goukei.Shita, 109.59, 1e-9);
    EXPECT_NEAR(d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeiban), 80.86, 1e-9);
    EXPECT_NEAR(d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou), 77.27, 1e-9);
    EXPECT_NEAR(d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::SuetsukeKakuheki), 12.12, 1e-9);
    EXPECT_NEAR(d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::SuetsukeKakuhekiSiyou), 10.10, 1e-9);
    // The floating figure reads the side-wall and slab loads, the
    // installation figure its own load, in the work slots.
    EXPECT_NEAR(d->KajuuWork(data::KajuuWorkIchi::SuetsukeKajuu), 10.10, 1e-9);
    EXPECT_NEAR(d->KajuuWork(data::KajuuWorkIchi::FuyuuSuiatsu), 113.12, 1e-9);
    EXPECT_NEAR(d->KajuuWork(data::KajuuWorkIchi::FuyuuJijuu), -35.85, 1e-9);
}

// The floating and installation loads take the unit weights and the load
// factors as they are held, and a data file may hold more decimals than
// their boxes take (0.01 kN/m3, 0.1): the report prints such a value with the
// decimals it has (unit weights in 6 columns or wider), and one the pattern
// shows as before.
TEST(K2ConstructionStates, UnitWeightsAndFactorsPrintAsTheLoadsUseThem) {
    struct Case {
        double gw, gc, gb1, gm, gb2, fSide, fSlab, fInstall;
        std::vector<std::string> floating;      // 浮G2 fields 02 04 07 61 40 15 30
        std::vector<std::string> installation;  // 据付G fields 00 02
    } cases[] = {
        {10.125,
         24.525,
         18.05,
         19.005,
         20.125,
         1.15,
         1.05,
         1.25,
         {"02  10.125", "04  24.525", "07   18.05", "61  20.125", "40  19.005", "15  1.15",
          "30  1.05"},
         {"00  10.125", "02  1.25"}},
        {10.1,
         24.5,
         18.0,
         19.0,
         20.0,
         1.1,
         1.0,
         1.2,
         {"02   10.10", "04   24.50", "07   18.00", "61   20.00", "40   19.00", "15  1.1",
          "30  1.0"},
         {"00   10.10", "02  1.2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floating[0]);
        zuv::test::TempDir dir;
        auto d = floatingCaisson(1);
        auto& g = d->KihonJouken.TaniJuuryou;
        g(5) = c.gw;
        g(1) = c.gc;
        g(6) = c.gb1;
        g(8) = c.gm;
        g(9) = c.gb2;
        d->AnzenKeisuuK.FuyuuSokuheki_Seisuiji = c.fSide;
        d->AnzenKeisuuK.FuyuuTeiban_Seisuiji = c.fSlab;
        d->AnzenKeisuuK.SuetsukeKakuheki_Suetsuke = c.fInstall;
        zuv::test::RecordingFigures figures;
        const auto body = zuv::test::reportBody(
            dir.path(), "K2.pdt", [&](data::ReportFile& r) { Out_K2GKasetsu(*d, r, figures); });
        const std::size_t f = zuv::test::indexOf(body, "$0  浮G2.pfm");
        const std::size_t s = zuv::test::indexOf(body, "$0  据付G.pfm");
        ASSERT_NE(f, std::string::npos);
        ASSERT_NE(s, std::string::npos);
        const std::vector<std::string> floating(body.begin() + static_cast<std::ptrdiff_t>(f),
                                                body.begin() + static_cast<std::ptrdiff_t>(s));
        const std::vector<std::string> installation(body.begin() + static_cast<std::ptrdiff_t>(s),
                                                    body.end());
        for (const auto& line : c.floating)
            EXPECT_NE(zuv::test::indexOf(floating, line), std::string::npos) << line;
        for (const auto& line : c.installation)
            EXPECT_NE(zuv::test::indexOf(installation, line), std::string::npos) << line;
    }
}

TEST(K2ConstructionStates, WithoutADraughtTheReportBeginsWithTheInstallation) {
    zuv::test::TempDir dir;
    auto d = floatingCaisson(1);
    d->Hyoukou(data::HyoukouIchi::Kissui) = 0.0;
    zuv::test::RecordingFigures figures;
    const auto body = zuv::test::reportBody(
        dir.path(), "K2.pdt", [&](data::ReportFile& r) { Out_K2GKasetsu(*d, r, figures); });
    ASSERT_GE(body.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(body.begin(), body.begin() + 6),
                ElementsAreArray<std::string>({"$M0 設計荷重", "$1  1行.pfm", "$M1 据付時",
                                               "$0  1行.pfm", "$0  据付G.pfm", "11  (1)"}));
    EXPECT_THAT(figures.calls, ElementsAreArray<std::string>({"Suetsuke"}));
    EXPECT_EQ(d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeiban), 0.0);
    EXPECT_EQ(d->SokuhekiKajuu(1).Goukei.Shita, 0.0);
}

}  // namespace
}  // namespace zuv::design
