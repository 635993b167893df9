// Caissons and helpers of the side-wall figure tests: a quay wall and a
// breakwater whose sections scale to round numbers, a call of a figure
// writer into a fresh folder with its report, and checks of runs of
// commands in the figure read back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "platform/clock.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::test {

using PzkCmds = std::vector<FigureCommand>;

inline FigureCommand L(long x1, long y1, long x2, long y2) {
    return {'L', {x1, y1, x2, y2, 0, 1}, ""};
}
inline FigureCommand Q(long x1, long y1, long x2, long y2) {
    return {'Q', {x1, y1, x2, y2, 0, 1}, ""};
}
// Load arrow (heads 25 25, kind 1) and dimension arrow (25 50, kind 2).
inline FigureCommand Ya(long x1, long y1, long x2, long y2) {
    return {'Y', {x1, y1, x2, y2, 25, 25, 1}, ""};
}
inline FigureCommand Yd(long x1, long y1, long x2, long y2) {
    return {'Y', {x1, y1, x2, y2, 25, 50, 2}, ""};
}
// Text of size c (50 unless told).
inline FigureCommand K(long x, long y, const std::string& text, long c = 50) {
    return {'K', {x, y, c, c, 0, 3}, text};
}

// A quay-wall caisson 15 m high: top +2.0, bottom -13.0, slab 0.6 (mid-plane
// -12.7), internal water level 0.0, lid 0.5, haunch 0.3; end rooms 5.0 along
// and 4.0 across the face line; front and rear walls 0.5, side walls 0.4;
// R.W.L +0.5, L.W.L -1.0. The height governs the scale of every figure (1.5
// x 5.0 = 7.5 < 15): 1500 / 15 = 100 units per metre. Limit-state method
// under H19, loads to 0.01, text size 50.
inline std::unique_ptr<data::DesignData> quayWall() {
    auto d = data::makeDesignData();
    d->Kouzou = data::KouzouKbn::Keisengan;
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Genkai;
    d->Kijun2007Sw = data::KijunKbn::H19;
    d->MarumeHouhou = data::MarumeHouhouUp;
    d->KajuuTani = 0.01;
    d->KajuuFormat = "0.00";
    d->KajuuZuMoji = 50;
    d->JoujiName = "永続状態";
    d->SokuhekiSayouHaba = 1;
    d->SokuhekiKanzan = 2;
    d->Hyoukou(data::HyoukouIchi::Joutan) = 2.0;
    d->Hyoukou(data::HyoukouIchi::Katan) = -13.0;
    d->Hyoukou(data::HyoukouIchi::RWL) = 0.5;
    d->Hyoukou(data::HyoukouIchi::LWL) = -1.0;
    d->Hyoukou(data::HyoukouIchi::NaibuSuii) = 0.0;
    auto& S = d->Sunpou;
    S(1) = 5.0;
    S(2) = 4.0;
    S(5) = 0.3;
    S(13) = 0.6;
    S(19) = 0.5;
    d->HekiAtsu = {0.5, 0.5, 0.4};
    d->ZuBairitsuSokuheki = 5.0;
    d->ZuNo = 7;
    return d;
}

// A breakwater caisson 10 m high: top +2.0, bottom -8.0, slab 0.8 (mid-plane
// -7.6), internal water level +1.0, lid 0.4, haunch 0.4; end rooms 6.0
// along and 8.0 across the face line; front wall 0.5, side walls 0.4; H.W.L
// +1.6, L.W.L 0.0, arbitrary level +0.8. Across the face line the room
// governs the scale: 1.5 x 8.0 = 12.0 > 10, 1500 / 12 = 125 units per metre.
// Loaded height up to the caisson top.
inline std::unique_ptr<data::DesignData> breakwater() {
    auto d = quayWall();
    d->Kouzou = data::KouzouKbn::Bouhatei;
    d->SokuhekiSayouHaba = 2;
    d->Hyoukou(data::HyoukouIchi::Joutan) = 2.0;
    d->Hyoukou(data::HyoukouIchi::Katan) = -8.0;
    d->Hyoukou(data::HyoukouIchi::NiniChoui) = 0.8;
    d->Hyoukou(data::HyoukouIchi::HWL) = 1.6;
    d->Hyoukou(data::HyoukouIchi::LWL) = 0.0;
    d->Hyoukou(data::HyoukouIchi::NaibuSuii) = 1.0;
    auto& S = d->Sunpou;
    S(1) = 6.0;
    S(2) = 8.0;
    S(5) = 0.4;
    S(13) = 0.8;
    S(19) = 0.4;
    d->HekiAtsu = {0.5, 0.5, 0.4};
    d->ZuBairitsuSokuheki = 2.0;
    return d;
}

// Front wall (1) of the quay wall: room 4.0, wall 0.5, scale 100 from 400,
// 300: walls 400, 450, 850, 900; internal level 0.0 at 500, the fill kink
// 4.0 below it at 900, mid-plane 1770, bottom 1800. Water level of the case:
// the L.W.L -1.0, at 600. The derivation's levels: internal 0.0, water -1.0,
// kink -4.0, water -1.0 again (internal level less its difference to the
// water), mid-plane -12.7; D 10 / 40, S 10.1.
//
// Dynamic pressure with k = 0.15, γw = 10.1 over the ground -13.0 (H = 12 m
// of water): 7/8 x 0.15 x 10.1 x √(12 y) = 1.325625 √(12 y): 0 at the water,
// 1.325625 x 6 = 7.95375 -> 7.95 at the kink (y = 3), 1.325625 x √140.4 =
// 15.7076 -> 15.71 at the mid-plane (y = 11.7). Ordinates x 4.
inline std::unique_ptr<data::DesignData> quayEarthquake() {
    auto d = quayWall();
    d->ZuBairitsuSokuheki = 4.0;
    d->SekkeiShindo = 0.15;
    d->KihonJouken.TaniJuuryou(zuv::data::TaniJuuryouIchi::Kaisui) = 10.1;
    d->DousuiatsuJibanTaka = -13.0;
    return d;
}

// The derivation of that wall as the figure takes it, built here by hand and
// never left in the model: the levels, D, S and Pdw above, W over the acting
// height 12.7 (internal level to mid-plane) at the water level -1.0.
inline loads::SokuhekiDousuiatsuKajuu quayEarthquakeLoads() {
    loads::SokuhekiDousuiatsuKajuu dyn;
    dyn.Lv = {0.0, -1.0, -4.0, -1.0, -12.7, -12.7};
    dyn.D = {10.0, 0, 40.0, 0, 40.0, 40.0};
    dyn.S = {0, 10.1, 10.1, 10.1, 10.1, 10.1};
    dyn.P = {0.0, 0.0, 7.95, 0.0, 15.71, 15.71};
    dyn.h = 12.7;
    dyn.Lw = -1.0;
    return dyn;
}

// The loads of an ordinary inner-face figure of the quay wall under the
// ultimate wave: D 10 / 40, S 10, S' 12, ΔS 2, W 12 / 60 over the loaded
// height, the water in front of wall `wall` at `frontWater` and the wave
// height `waveHeight` (its trough half of it lower).
inline figures::SokuhekiKajuuZuValues quayUnderUltimateWave(double loadedHeight, double frontWater,
                                                            double waveHeight, int wall) {
    figures::SokuhekiKajuuZuValues v;
    v.DoatsuUe = 10.0;
    v.DoatsuShita = 40.0;
    v.Suiatsu = 10.0;
    v.SuiatsuTani = 12.0;
    v.SuiatsuHendou = 2.0;
    v.KajuuUe = 12.0;
    v.KajuuShita = 60.0;
    v.KajuuTakasa = loadedHeight;
    v.GaibuSuii = frontWater;
    v.Hakou = waveHeight;
    v.HekiNo = wall;
    return v;
}

struct Drawn {
    std::string name;
    ParsedFigure fig;
    std::vector<std::string> report;  // the report's lines after its two head lines
    bool written = false;
};

// Runs `call` with a report open on a fresh work folder, closes the report
// and reads back what was written: the figure named prefix + ZuNo + ".pzk".
inline Drawn drawFigure(data::DesignData& d, const std::string& prefix,
                        const std::function<void(data::ReportFile&)>& call) {
    TempDir dir;
    d.AppPath = dir.path();
    FixedClock clock({2026, 12, 12, 10, 0, 0});
    data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
    Drawn w;
    w.name = prefix + std::to_string(d.ZuNo) + ".pzk";
    call(report);
    report.close();
    auto lines = readTextLines(dir / "K2.pdt");
    w.report.assign(lines.begin() + 2, lines.end());
    w.written = std::filesystem::exists(dir / w.name);
    if (w.written) w.fig = parseFigureFile(dir / w.name);
    return w;
}

// Number of commands of one letter.
inline std::size_t countOf(const ParsedFigure& f, char letter) {
    std::size_t n = 0;
    for (const auto& c : f.commands) n += c.letter == letter;
    return n;
}

// Index of the first command equal to `c` (or commands.size()).
inline std::size_t indexOf(const ParsedFigure& f, const FigureCommand& c, std::size_t from = 0) {
    for (std::size_t i = from; i < f.commands.size(); ++i)
        if (f.commands[i] == c) return i;
    return f.commands.size();
}

// The commands from `first` on are `expected`, in this order.
inline void expectRun(const ParsedFigure& f, const PzkCmds& expected, const std::string& what) {
    ASSERT_FALSE(expected.empty());
    const std::size_t at = indexOf(f, expected.front());
    ASSERT_LT(at, f.commands.size()) << what << ": first record not found";
    ASSERT_LE(at + expected.size(), f.commands.size()) << what << ": figure ends early";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& got = f.commands[at + i];
        const auto& want = expected[i];
        EXPECT_TRUE(got == want) << what << ", record " << i << ": got " << got.letter << " ["
                                 << ::testing::PrintToString(got.tokens) << "] '" << got.text
                                 << "', expected " << want.letter << " ["
                                 << ::testing::PrintToString(want.tokens) << "] '" << want.text
                                 << "'";
    }
}

inline const std::string kRef = "$0" + std::string(19, ' ');

}  // namespace zuv::test
