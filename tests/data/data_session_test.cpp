// Opening a data file as the open command does: a file that cannot be read
// must leave the caisson in use exactly as it was.
#include "data/data_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "data/data_file.h"
#include "data/effective_depth.h"
#include "data/rebar_names.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using zuv::data::DesignData;

using zuv::test::copySample;

TEST(OpenDataFile, ABrokenFileLeavesTheDataInUseAsTheyWere) {
    zuv::test::TempDir tmp;
    zuv::ScriptedPrompt prompt;
    auto d = zuv::data::makeDesignData();
    const fs::path quay = copySample(tmp.path(), "quay_wall");
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, quay, prompt));
    const auto before = std::make_unique<DesignData>(*d);

    // The breakwater sample cut off after its first 40 lines.
    const fs::path breakwater = copySample(tmp.path(), "breakwater");
    std::string text;
    {
        std::ifstream in(breakwater, std::ios::binary);
        std::string line;
        for (int i = 0; i < 40 && std::getline(in, line); ++i) text += line + "\n";
    }
    std::ofstream(breakwater, std::ios::binary | std::ios::trunc) << text;

    EXPECT_THROW(zuv::data::Open_DataFile(*d, breakwater, prompt), zuv::RuntimeError);
    EXPECT_EQ(d->DataFileName, quay);
    EXPECT_TRUE(*d == *before);
}

// The footing's bars and stirrups belong to the file that holds them: a file
// whose companion is missing opens with none, whatever the file open before
// held, exactly as it opens into a new model (as zuv-calc opens it). Kept,
// the earlier file's D13 stirrups went into the quay wall's footing shear
// check and into its next save.
TEST(OpenDataFile, AFileWithoutCompanionTakesNoFootingBarsOfTheFileBefore) {
    zuv::test::TempDir tmp;
    zuv::ScriptedPrompt prompt;
    auto d = zuv::data::makeDesignData();
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, copySample(tmp.path(), "breakwater"), prompt));
    for (int set = 0; set <= 1; ++set) {
        d->HaikinKei(1, 1, 0, set) = 22;
        d->HaikinKei(2, 2, 0, set) = 19;
        d->TekkinAs(1, 1, 0, set) = 15.48;
    }
    d->SendanHokyou(1).Kei = 13;
    d->SendanHokyou(2).Kei = 16;
    zuv::data::Write_DataFile(*d, {});  // the breakwater with footing bars, saved
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, tmp / "breakwater.zuv", prompt));
    ASSERT_EQ(d->HaikinKei(1, 1, 0, 0), 22);
    ASSERT_EQ(d->SendanHokyou(1).Kei, 13);

    const fs::path quay = copySample(tmp.path(), "quay_wall");
    fs::remove(tmp / "quay_wall.zud");
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, quay, prompt));
    auto fresh = zuv::data::makeDesignData();
    ASSERT_TRUE(zuv::data::Open_DataFile(*fresh, quay, prompt));
    for (int set = 0; set <= 1; ++set) {
        EXPECT_EQ(d->HaikinKei(1, 1, 0, set), 0) << set;
        EXPECT_EQ(d->HaikinKei(2, 2, 0, set), 0) << set;
        EXPECT_EQ(d->TekkinAs(1, 1, 0, set), 0.0) << set;
    }
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(d->SendanHokyou(i).Kei, 0) << i;
        EXPECT_TRUE(d->SendanHokyou(i) == fresh->SendanHokyou(i)) << i;
    }
    EXPECT_TRUE(d->HaikinKei == fresh->HaikinKei);
    EXPECT_TRUE(d->TekkinAs == fresh->TekkinAs);
}

// A folder, a pipe or a device where the data file or its companion stands
// is refused with the runtime error naming it (never a stream exception that
// ends the program, never a read without end), and the data in use stay.
TEST(OpenDataFile, ANonFileIsRefusedAndChangesNothing) {
    zuv::test::TempDir tmp;
    zuv::ScriptedPrompt prompt;
    auto d = zuv::data::makeDesignData();
    const fs::path quay = copySample(tmp.path(), "quay_wall");
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, quay, prompt));
    const auto before = std::make_unique<DesignData>(*d);

    fs::create_directories(tmp / "folder.zuv");
    const fs::path breakwater = copySample(tmp.path(), "breakwater");
    fs::remove(tmp / "breakwater.zud");
    fs::create_directories(tmp / "breakwater.zud");  // the companion is a folder
    ASSERT_EQ(::mkfifo((tmp / "pipe.zuv").c_str(), 0600), 0);
    for (const fs::path& p : {tmp / "folder.zuv", breakwater, tmp / "pipe.zuv"}) {
        SCOPED_TRACE(p.string());
        try {
            zuv::data::Open_DataFile(*d, p, prompt);
            ADD_FAILURE() << "opened";
        } catch (const zuv::RuntimeError& e) {
            EXPECT_EQ(e.kind(), zuv::ErrorKind::FileError);
            EXPECT_NE(std::string(e.what()).find(p.stem().string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(d->DataFileName, quay);
        EXPECT_TRUE(*d == *before);
    }
}

TEST(OpenDataFile, TheBarSeriesFollowsTheData) {
    // The quay-wall sample uses the JIS series: D6 to D41, twelve sizes.
    zuv::test::TempDir tmp;
    zuv::ScriptedPrompt prompt;
    auto d = zuv::data::makeDesignData();
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, copySample(tmp.path(), "quay_wall"), prompt));
    ASSERT_EQ(d->TekkinKikaku, 0);
    EXPECT_EQ(d->TekkinKeiSuu, 12);
    EXPECT_EQ(d->TekkinKei(0), 6);
    EXPECT_EQ(d->TekkinKei(11), 41);
}

// The effective-cover switch as its check box "入力値を使用" shows it: the
// box is ticked for every value but 0, so a file holding another value than
// 0 or 1 is calculated with the entered additions the box says are in use,
// by the window and by zuv-calc alike. The file is saved by the system's own
// writer and opened as the open command opens it.
TEST(OpenDataFile, TheEffectiveCoverSwitchActsAsItsCheckBoxShowsIt) {
    struct Case {
        int16_t sw;
        double outerLayer, innerLayer;  // depths of locations 2 and 4 (cm)
    };
    // Side wall 40 cm, outer cover 7 cm. Fixed additions (1, 2): 40 - (7 + 1)
    // = 32 and 32 - 2 = 30; entered additions (3, 4): 40 - (7 + 3) = 30 and
    // 30 - 4 = 26.
    const Case cases[] = {
        {0, 32.0, 30.0},
        {1, 30.0, 26.0},
        {2, 30.0, 26.0},
        {-1, 30.0, 26.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("YuukouKaburiSw " + std::to_string(c.sw));
        zuv::test::TempDir tmp;
        zuv::ScriptedPrompt prompt;
        auto d = zuv::data::makeDesignData();
        ASSERT_TRUE(zuv::data::Open_DataFile(*d, copySample(tmp.path(), "quay_wall"), prompt));
        d->HekiAtsu.Sokuheki = 0.40;
        d->Sunpou(zuv::data::SunpouIchi::KaburiSotoSokuheki) = 0.07;
        d->HanchiKouryoMask = 0;
        d->YuukouKaburiSw = c.sw;
        d->KaburiKasanSokuhekiSoto(0) = 3.0;
        d->KaburiKasanSokuhekiSoto(1) = 4.0;
        zuv::data::Write_DataFile(*d, {});

        auto opened = zuv::data::makeDesignData();
        ASSERT_TRUE(zuv::data::Open_DataFile(*opened, tmp / "quay_wall.zuv", prompt));
        zuv::data::Set_HaikinName(*opened);
        ASSERT_EQ(zuv::data::Cal_YuukouAtsu(*opened, prompt), 0);
        // Location 2: side wall ①, horizontal outer bars (the outer layer of
        // the outer face); location 4: its vertical outer bars (the inner one).
        for (int p : {1, 5, 9}) {
            for (int l : {1, 3, 5}) {
                EXPECT_EQ(opened->HaikinYuukouAtsu(p, l, 2, 0), c.outerLayer) << p << "," << l;
                EXPECT_EQ(opened->HaikinYuukouAtsu(p, l, 4, 0), c.innerLayer) << p << "," << l;
            }
        }
    }
}

}  // namespace

// The bar series that an opened data file brings with it: diameters, the
// nominal area of one bar by its diameter, and the bar-size limits.
namespace zuv::data {
namespace {

// Nominal area of one bar from its nominal diameter: pi d^2 / 4, to 0.1 mm2.
double nominalArea(double diameter) {
    const double pi = 3.14159265358979;
    return std::round(pi * diameter * diameter / 4.0 * 10.0) / 10.0;
}

TEST(TekkinSeries, JisDiametersAndAreas) {
    auto d = data::makeDesignData();
    d->TekkinKikaku = TekkinKikakuKbn::JIS;
    Set_TekkinSeries(*d);
    ASSERT_EQ(d->TekkinKeiSuu, 12);
    const int jis[12] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(d->TekkinKei(i), jis[i]) << i;
    // JIS G 3112 nominal diameters: D13 12.7 mm, D22 22.2 mm, D41 41.3 mm.
    EXPECT_NEAR(d->TekkinMenseki(13), nominalArea(12.7), 1e-9);  // 126.7
    EXPECT_NEAR(d->TekkinMenseki(22), nominalArea(22.2), 1e-9);  // 387.1
    EXPECT_NEAR(d->TekkinMenseki(41), nominalArea(41.3), 1e-9);  // 1339.6
    EXPECT_EQ(d->TekkinMenseki(12), 0.0) << "12 mm is not a JIS bar";
}

// A calculation reads the same areas whatever series the run chose before:
// a TCVN series filled in a fresh model (as a run without the window fills
// it) still knows the JIS bars (D13 stirrups of a TCVN caisson), and a JIS
// series filled after TCVN keeps no TCVN-only area.
TEST(TekkinSeries, EveryFillStartsFromTheJisAreasWhateverCameBefore) {
    auto fresh = data::makeDesignData();
    fresh->TekkinKikaku = TekkinKikakuKbn::TCVN;
    Set_TekkinSeries(*fresh);
    EXPECT_NEAR(fresh->TekkinMenseki(13), nominalArea(12.7), 1e-9);  // JIS D13
    EXPECT_NEAR(fresh->TekkinMenseki(10), nominalArea(10.0), 1e-9);  // TCVN 10 over JIS D10
    EXPECT_EQ(fresh->TekkinKei(10), 38);                             // the JIS diameters beyond
    EXPECT_EQ(fresh->TekkinKei(11), 41);                             // the ten TCVN sizes

    auto switched = data::makeDesignData();
    switched->TekkinKikaku = TekkinKikakuKbn::TCVN;
    Set_TekkinSeries(*switched);
    switched->TekkinKikaku = TekkinKikakuKbn::JIS;
    Set_TekkinSeries(*switched);
    EXPECT_EQ(switched->TekkinMenseki(12), 0.0) << "12 mm is not a JIS bar";
    // JIS D10, nominal diameter 9.53 mm: 71.3.
    EXPECT_NEAR(switched->TekkinMenseki(10), nominalArea(9.53), 1e-9);
}

TEST(TekkinSeries, TcvnAfterJisKeepsTheAreasOfJisOnlyDiameters) {
    auto d = data::makeDesignData();
    d->TekkinKikaku = TekkinKikakuKbn::JIS;
    Set_TekkinSeries(*d);
    d->TekkinKikaku = TekkinKikakuKbn::TCVN;
    d->TekkinJougen = 11;  // D41 of the JIS list: no such index in the ten TCVN sizes
    d->TekkinKagen = 2;
    Set_TekkinSeries(*d);
    ASSERT_EQ(d->TekkinKeiSuu, 10);
    const int tcvn[10] = {10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d->TekkinKei(i), tcvn[i]) << i;
    // TCVN bars by their diameter: 10 mm pi 100 / 4 = 78.5; 12 mm 113.1.
    EXPECT_NEAR(d->TekkinMenseki(10), nominalArea(10.0), 1e-9);
    EXPECT_NEAR(d->TekkinMenseki(12), nominalArea(12.0), 1e-9);
    // A diameter the TCVN series does not write keeps its JIS area.
    EXPECT_NEAR(d->TekkinMenseki(13), nominalArea(12.7), 1e-9);
    // The upper limit comes down to the largest TCVN size, 32 mm; the lower stays.
    EXPECT_EQ(d->TekkinJougen, 9);
    EXPECT_EQ(d->TekkinKei(d->TekkinJougen), 32);
    EXPECT_EQ(d->TekkinKagen, 2);
}

// Before a calculation every check result is emptied, the values derived from
// the dimensions before the member design (effective depth, member thickness,
// face-to-bar distance) are kept: a cell of each at both ends of the ranges.
TEST(ClearCheckResults, EmptiesEveryCheckResultAndKeepsTheDerivedDepths) {
    auto d = makeDesignData();
    for (const auto [p, l, m, s] : {std::array{0, 0, 0, 0}, std::array{9, 5, 82, 1}}) {
        d->HaikinPitch(p, l, m, s) = 12.5;
        for (int c = 0; c <= 3; ++c) {
            d->TekkinAsn(p, l, m, c, s) = 1;
            d->HaikinMud(p, l, m, c, s) = 2;
            d->HaikinMudHi(p, l, m, c, s) = 3;
        }
        d->HaikinSigma(p, l, m, s) = 4;
        d->HaikinSigmaGc(p, l, m, s) = 5;
        d->HaikinSigmaSKyo(p, l, m, s) = 6;
        d->HaikinSigmaCKyo(p, l, m, s) = 7;
        d->HaikinSigmaSe(p, l, m, s) = 8;
        d->HaikinW(p, l, m, s) = 9;
        d->HaikinWlim(m, s) = 10;
        d->HaikinTekkinHi(p, l, m, s) = 11;
        d->EnkaKekka(p, l, m, s).Hi = 12;
        d->EnkaKekka(p, l, m, s).Cd = 13;
        d->HaikinMudJishinZumi(p, l, m, s) = 1;
        d->HaikinYuukouAtsu(p, l, m, s) = 45.5;
        d->HaikinBuzaiAtsu(p, l, m, s) = 50;
        d->TekkinKaburi(m, s) = 7.5;
    }
    d->NukedashiSigma(0) = 14;
    d->NukedashiSigma(4) = 15;
    d->FootingSendan(2, 2, 4).Vd = 16;

    ClearCheckResults(*d);

    for (const auto [p, l, m, s] : {std::array{0, 0, 0, 0}, std::array{9, 5, 82, 1}}) {
        EXPECT_EQ(d->HaikinPitch(p, l, m, s), 0.0);
        for (int c = 0; c <= 3; ++c) {
            EXPECT_EQ(d->TekkinAsn(p, l, m, c, s), 0.0);
            EXPECT_EQ(d->HaikinMud(p, l, m, c, s), 0.0);
            EXPECT_EQ(d->HaikinMudHi(p, l, m, c, s), 0.0);
        }
        for (const double v : {d->HaikinSigma(p, l, m, s), d->HaikinSigmaGc(p, l, m, s),
                               d->HaikinSigmaSKyo(p, l, m, s), d->HaikinSigmaCKyo(p, l, m, s),
                               d->HaikinSigmaSe(p, l, m, s), d->HaikinW(p, l, m, s),
                               d->HaikinWlim(m, s), d->HaikinTekkinHi(p, l, m, s),
                               d->EnkaKekka(p, l, m, s).Hi, d->EnkaKekka(p, l, m, s).Cd})
            EXPECT_EQ(v, 0.0) << p << " " << m;
        EXPECT_EQ(d->HaikinMudJishinZumi(p, l, m, s), 0);
        EXPECT_EQ(d->HaikinYuukouAtsu(p, l, m, s), 45.5);
        EXPECT_EQ(d->HaikinBuzaiAtsu(p, l, m, s), 50.0);
        EXPECT_EQ(d->TekkinKaburi(m, s), 7.5);
    }
    EXPECT_EQ(d->NukedashiSigma(0), 0.0);
    EXPECT_EQ(d->NukedashiSigma(4), 0.0);
    EXPECT_EQ(d->FootingSendan(2, 2, 4).Vd, 0.0);
}

}  // namespace
}  // namespace zuv::data
