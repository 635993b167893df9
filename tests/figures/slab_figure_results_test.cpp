// The bottom-slab load figures draw the result they are handed, not what a
// derivation left in the design data: the model holds one set of component
// records, work values and slab records, each writer is given another, made
// here, and the figure and table read back must show the given values only.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/number_text.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "slab_figure_fixture.h"

namespace {

using zuv::data::DesignData;
using zuv::data::ReportFile;
using zuv::data::TeibanKajuuRec;
using zuv::test::uniformLoad;
namespace fig = zuv::figures;
namespace Bu = zuv::data::SekkeiKajuuBu;
namespace J = zuv::data::JoutaiKbn;
namespace C = zuv::data::TeibanCaseIchi;

// The value the model holds in every component record and slab record, and
// in the slab work values: drawn anywhere, the figure read the model.
constexpr double kModelValue = 9.87;
const std::string kModelText = "9.87";

// Every load text of a figure (the value texts of its rows).
bool drawsText(const zuv::test::ParsedFigure& f, const std::string& t) {
    return f.text(t) != nullptr;
}

bool anyLineHolds(const std::vector<std::string>& lines, const std::string& t) {
    for (const auto& l : lines)
        if (l.find(t) != std::string::npos) return true;
    return false;
}

// The model after some other derivation: every component record, the work
// values the tables print and every slab record carry kModelValue.
void fillModelWithAnotherState(DesignData& d) {
    for (auto* r : zuv::test::slabComponents(d)) *r = uniformLoad(d, 0, kModelValue);
    namespace W = zuv::data::KajuuWorkIchi;
    for (int slot :
         {W::TeibanJijuu, W::TeibanSeisui, W::FootingJijuuUmiSaki, W::FootingJijuuUmiNekone,
          W::FootingJijuuRikuNekone, W::FootingJijuuRikuSaki, W::ZanryuuSuiSa})
        d.KajuuWork(slot) = kModelValue;
    for (int i = 1; i <= zuv::data::TeibanKirokuIchi::Last; ++i) {
        d.TeibanKajuu(i) = uniformLoad(d, 0, kModelValue);
        d.TeibanKajuuTei(i) = uniformLoad(d, 1, kModelValue);
    }
}

// The work values a derivation hands over, none of them the model's:
// self-weight 31.25 (downward), water 32.5, footing weights 1.5 to 4.5.
zuv::loads::TeibanKajuuTi givenWorkValues() {
    return {.jijuu = -31.25, .seisui = 32.5, .footing = {0.0, -1.5, -2.5, -3.5, -4.5}};
}

// A breakwater case with a distinct value in each component: D 11, F 12, R
// 13, D0 14, R' 16, ΔR' 17, ΔR 18, U 19, W' 21, W 22.
zuv::loads::TeibanKumiaiKajuu givenCase(const DesignData& d, int dir) {
    zuv::loads::TeibanKumiaiKajuu k;
    k.D = uniformLoad(d, dir, 11);
    k.F = uniformLoad(d, dir, 12);
    k.R = uniformLoad(d, dir, 13);
    k.D0 = uniformLoad(d, dir, 14);
    k.Rw = uniformLoad(d, dir, 16);
    k.dRw = uniformLoad(d, dir, 17);
    k.dR = uniformLoad(d, dir, 18);
    k.U = uniformLoad(d, dir, 19);
    k.Wc = uniformLoad(d, dir, 21);
    k.W = uniformLoad(d, dir, 22);
    k.ti = givenWorkValues();
    return k;
}

struct CaseWriter {
    const char* name;
    std::function<void(DesignData&, ReportFile&, const zuv::loads::TeibanKumiaiKajuu&)> write;
    std::string figure;
    std::vector<std::string> drawn;  // the value texts of the rows it draws
    bool table;                      // whether it prints the self-weight and water blocks
};

// Each writer of a case: the rows it draws (the wave table R', U, F, D, W',
// W; the permanent load D, F, R, D0; the reaction change R, R', ΔR', ΔR; the
// combined load D0, ΔR, U, W', W; the fatigue crest D, F, R', U, W', W).
TEST(SlabFigureResults, CaseFiguresDrawTheComponentsTheyAreGiven) {
    const std::vector<CaseWriter> writers = {
        {"Haro",
         [](DesignData& d, ReportFile& r, const auto& k) { fig::Out_ZuTeibanHaro(d, r, k, 2, 0); },
         "KB底W20.pzk",
         {"16.00", "19.00", "12.00", "11.00", "21.00", "22.00"},
         true},
        {"Eikyuu",
         [](DesignData& d, ReportFile& r, const auto& k) {
             fig::Out_ZuTeibanEikyuu(d, r, k, 2, 0);
         },
         "KD020.pzk",
         {"11.00", "12.00", "13.00", "14.00"},
         true},
        {"DeltaR",
         [](DesignData& d, ReportFile& r, const auto& k) {
             fig::Out_ZuTeibanDeltaR(d, r, k, 2, 0);
         },
         "KDR20.pzk",
         {"13.00", "16.00", "17.00", "18.00"},
         false},
        {"W",
         [](DesignData& d, ReportFile& r, const auto& k) { fig::Out_ZuTeibanW(d, r, k, 2, 0); },
         "KBW20.pzk",
         {"14.00", "18.00", "19.00", "21.00", "22.00"},
         false},
        {"Hirou",
         [](DesignData& d, ReportFile& r, const auto& k) { fig::Out_ZuTeibanHirou(d, r, k, 1, 0); },
         "KHTei10.pzk",
         {"11.00", "12.00", "16.00", "19.00", "21.00", "22.00"},
         true},
    };
    for (const CaseWriter& w : writers) {
        SCOPED_TRACE(w.name);
        auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
        zuv::test::slabTableInputs(*d);
        d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
        fillModelWithAnotherState(*d);
        const auto given = givenCase(*d, 0);
        zuv::test::TempDir dir;
        const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) { w.write(*d, r, given); });
        const auto f = run.figure(w.figure);
        for (const auto& t : w.drawn) EXPECT_TRUE(drawsText(f, t)) << t;
        EXPECT_FALSE(drawsText(f, kModelText));
        EXPECT_FALSE(anyLineHolds(run.lines, kModelText));
        if (w.table) {
            // 完底1 prints |self-weight| and 完底3 the water load it was given.
            EXPECT_NE(zuv::test::findLine(run.lines, "10     31.25"), std::string::npos);
            EXPECT_NE(zuv::test::findLine(run.lines, "05     32.50"), std::string::npos);
        }
    }
}

// The footing block adds the given footing weights to the surcharges of the
// case: L.W.L surcharges 5, 6 (seaward tip, root) and 7, 8 (landward root,
// tip), so 1.5 + 5 = 6.5, 2.5 + 6 = 8.5, 3.5 + 7 = 10.5, 4.5 + 8 = 12.5.
TEST(SlabFigureResults, FootingTableAddsTheGivenFootingWeights) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::slabTableInputs(*d);
    fillModelWithAnotherState(*d);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(
        dir, [&](ReportFile& r) { fig::Out_ZuTeibanHaro(*d, r, givenCase(*d, 0), 2, 0); });
    for (const char* line : {"12      6.50", "13      8.50", "12     10.50", "13     12.50"})
        EXPECT_NE(zuv::test::findLine(run.lines, line), std::string::npos) << line;
}

// A quay wall's states with a distinct value in each record: D 11, F 12, Q
// 13, Qe 14, reactions 15, 16, 17, design loads W1 41, W1s 42, W2 43, W3 44
// (the combined loads have no break point, so they are not drawn).
zuv::loads::TeibanKeisenganKajuu givenStates(const DesignData& d) {
    zuv::loads::TeibanKeisenganKajuu k;
    k.D = uniformLoad(d, 0, 11);
    k.F = uniformLoad(d, 0, 12);
    k.Q = uniformLoad(d, 0, 13);
    k.Qe = uniformLoad(d, 0, 14);
    k.R1 = uniformLoad(d, 0, 15);
    k.R2 = uniformLoad(d, 0, 16);
    k.R3 = uniformLoad(d, 0, 17);
    k.W1 = k.W1s = k.W2 = k.W3 = uniformLoad(d, 0, 30);
    k.W1d = uniformLoad(d, 0, 41);
    k.W1sd = uniformLoad(d, 0, 42);
    k.W2d = uniformLoad(d, 0, 43);
    k.W3d = uniformLoad(d, 0, 44);
    k.ti = givenWorkValues();
    k.zanryuuSuiSa = 0.6;
    return k;
}

TEST(SlabFigureResults, StateFiguresDrawTheStatesTheyAreGiven) {
    struct StateWriter {
        const char* name;
        std::function<void(DesignData&, ReportFile&, const zuv::loads::TeibanKeisenganKajuu&)>
            write;
        std::string figure;
        std::vector<std::string> drawn;
    };
    const std::vector<StateWriter> writers = {
        {"Eizoku",
         [](DesignData& d, ReportFile& r, const auto& k) { fig::Out_ZuTeibanEizoku(d, r, k, 0); },
         "KK底KJo0.pzk",
         {"11.00", "15.00", "12.00", "13.00", "41.00", "42.00"}},
        {"Jishin level 1",
         [](DesignData& d, ReportFile& r, const auto& k) {
             fig::Out_ZuTeibanJishin(d, r, k, 0, fig::JishinLevel::Level1);
         },
         "KK底KJi00.pzk",
         {"11.00", "16.00", "12.00", "14.00", "43.00"}},
        {"Jishin level 2",
         [](DesignData& d, ReportFile& r, const auto& k) {
             fig::Out_ZuTeibanJishin(d, r, k, 0, fig::JishinLevel::Level2);
         },
         "KK底KJi01.pzk",
         {"11.00", "17.00", "12.00", "14.00", "44.00"}},
    };
    for (const StateWriter& w : writers) {
        SCOPED_TRACE(w.name);
        auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Keisengan);
        zuv::test::slabTableInputs(*d);
        d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
        d->L2JishinAri = 1;
        fillModelWithAnotherState(*d);
        zuv::test::TempDir dir;
        const auto run =
            zuv::test::runWriter(dir, [&](ReportFile& r) { w.write(*d, r, givenStates(*d)); });
        const auto f = run.figure(w.figure);
        for (const auto& t : w.drawn) EXPECT_TRUE(drawsText(f, t)) << t;
        EXPECT_FALSE(drawsText(f, kModelText));
        EXPECT_FALSE(anyLineHolds(run.lines, kModelText));
        EXPECT_NE(zuv::test::findLine(run.lines, "05     32.50"), std::string::npos);
    }
}

// The residual water head the earthquake figure is given spaces its combined
// rows: a head 1.0 m larger moves the design-load row down by 1.0 times the
// load scale 2.0, 2 units, whatever the model holds.
TEST(SlabFigureResults, EarthquakeFigureSpacesByTheGivenResidualHead) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Keisengan);
    zuv::test::slabTableInputs(*d);
    fillModelWithAnotherState(*d);
    auto rows = [&](double head) {
        auto k = givenStates(*d);
        k.zanryuuSuiSa = head;
        zuv::test::TempDir dir;
        const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
            fig::Out_ZuTeibanJishin(*d, r, k, 0, fig::JishinLevel::Level1);
        });
        return zuv::test::rowBaseLines(run.figure("KK底KJi00.pzk"));
    };
    const auto low = rows(150.0), high = rows(151.0);
    ASSERT_EQ(low.size(), high.size());
    ASSERT_FALSE(low.empty());
    EXPECT_EQ(high.back() - low.back(), 2);
}

// Slab records of a direction made here: the cases 1 to 19 at 100 + case,
// every adopted upward record at 60 + record − 20 and every downward one at
// its negative, so each record draws a text of its own.
fig::TeibanKajuuKiroku givenRecords(const DesignData& d, int dir) {
    fig::TeibanKajuuKiroku rec;
    for (int i = zuv::data::TeibanKirokuIchi::CaseFirst; i <= zuv::data::TeibanKirokuIchi::Last;
         ++i)
        rec(i) = uniformLoad(d, dir, 100.0 + i);
    for (int16_t j = J::Syuukyoku; j <= J::SiyouAsshuku; ++j) {
        for (int16_t bu : {Bu::Ue1, Bu::Ue2})
            rec(zuv::data::TeibanSekkeiKiroku(j, bu)) =
                uniformLoad(d, dir, 40.0 + zuv::data::TeibanSekkeiKiroku(j, bu));
        for (int16_t bu : {Bu::Shita1, Bu::Shita2})
            rec(zuv::data::TeibanSekkeiKiroku(j, bu)) =
                uniformLoad(d, dir, -(40.0 + zuv::data::TeibanSekkeiKiroku(j, bu)));
    }
    return rec;
}

std::string text(double v) { return zuv::data::Format(v, "0.00"); }

TEST(SlabFigureResults, DesignLoadFiguresDrawTheRecordsTheyAreGiven) {
    using zuv::data::TeibanSekkeiKiroku;
    const auto part = [](int16_t j, int16_t bu) {
        const int i = TeibanSekkeiKiroku(j, bu);
        return text(bu == Bu::Ue1 || bu == Bu::Ue2 ? 40.0 + i : -(40.0 + i));
    };
    struct RecordWriter {
        const char* name;
        std::function<void(DesignData&, ReportFile&, const fig::TeibanKajuuKiroku&)> write;
        std::string figure;
        std::vector<std::string> drawn;
    };
    const std::vector<RecordWriter> writers = {
        {"SekkeiKajuu ultimate",
         [](DesignData& d, ReportFile& r, const auto& rec) {
             fig::Out_ZuTeibanSekkeiKajuu(d, r, rec, J::Syuukyoku, 0);
         },
         "KB底Bo終0.pzk",
         {text(101), text(102), text(105), text(106), part(J::Syuukyoku, Bu::Shita1),
          part(J::Syuukyoku, Bu::Ue1)}},
        {"Sono12 serviceability",
         [](DesignData& d, ReportFile& r, const auto& rec) {
             fig::Out_ZuTeibanSono12(d, r, rec, J::Siyou, 0);
         },
         "KK底20.pzk",
         {part(J::Siyou, Bu::Shita1), part(J::Siyou, Bu::Shita2), part(J::Siyou, Bu::Ue1),
          part(J::Siyou, Bu::Ue2)}},
        {"Siyou",
         [](DesignData& d, ReportFile& r, const auto& rec) {
             fig::Out_ZuTeibanSiyou(d, r, rec, 0);
         },
         "K3底0.pzk",
         {text(100 + C::Seion + 1), text(100 + C::Seion + 2), part(J::SiyouAsshuku, Bu::Shita1),
          part(J::SiyouAsshuku, Bu::Shita2), part(J::SiyouAsshuku, Bu::Ue1),
          part(J::SiyouAsshuku, Bu::Ue2)}},
        {"FuyuuEizoku",
         [](DesignData& d, ReportFile& r, const auto& rec) {
             auto k = givenStates(d);
             fig::Out_ZuTeibanFuyuuEizoku(d, r, k, rec, 0);
         },
         "KK底EZ0.pzk",
         {text(100 + C::Fuyuu), text(100 + C::FuyuuSiyou), "41.00", "42.00",
          part(J::Syuukyoku, Bu::Shita1), part(J::Syuukyoku, Bu::Ue2), part(J::Siyou, Bu::Shita2),
          part(J::Siyou, Bu::Ue1)}},
    };
    for (const RecordWriter& w : writers) {
        SCOPED_TRACE(w.name);
        auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
        zuv::test::slabTableInputs(*d);
        d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
        d->Kijun2007Sw = zuv::data::KijunKbn::H19;
        d->SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeiban) = 50.0;
        for (int k = 1; k <= 2; ++k) d->KentouChoui(k, 0) = 1;
        fillModelWithAnotherState(*d);
        zuv::test::TempDir dir;
        const auto run =
            zuv::test::runWriter(dir, [&](ReportFile& r) { w.write(*d, r, givenRecords(*d, 0)); });
        const auto f = run.figure(w.figure);
        for (const auto& t : w.drawn) EXPECT_TRUE(drawsText(f, t)) << t;
        EXPECT_FALSE(drawsText(f, kModelText));
        EXPECT_FALSE(drawsText(f, "-" + kModelText));
    }
}

}  // namespace
