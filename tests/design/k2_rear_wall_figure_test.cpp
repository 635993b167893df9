// The design-load figure of the rear wall of a quay wall under the active
// earth pressure (limit-state method, ordinary state): its two diagrams, the
// ultimate and the serviceability design load, each drawn from the top of the
// height its own state's net load was converted over. With the loaded height
// chosen by the direction of the net load the two states can take different
// heights: the internal water level for a load from inside, the caisson top
// for a load from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "data/codes.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/figure_reader.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using namespace data::codes;
using zuv::test::FigureCommand;

bool isLevelText(const std::string& t) {
    return t.rfind("＋", 0) == 0 || t.rfind("－", 0) == 0 || t.rfind("±", 0) == 0;
}

// The level text of the top of a design-load diagram whose titles stand at
// x = `from` (the next diagram's at `to`): of the two level marks the
// diagram puts beside its base line, the higher one (the other is the slab
// mid-plane). A mark left of the base line has its text 210 left of it, one
// right of it 10 right of it.
const FigureCommand* topMark(const zuv::test::ParsedFigure& fig, long from, long to) {
    const FigureCommand* top = nullptr;
    int marks = 0;
    for (const FigureCommand& c : fig.commands) {
        if (c.letter != 'K' || !isLevelText(c.text)) continue;
        if (c.tokens[0] < from - 210 || c.tokens[0] >= to - 210) continue;
        ++marks;
        if (!top || c.tokens[1] < top->tokens[1]) top = &c;
    }
    EXPECT_EQ(marks, 2) << "the top and the mid-plane of the diagram at " << from;
    return top;
}

// The y of the frame's level line of the level whose text is `text`: the
// line drawn just before the leftmost text of that level.
long frameLevelY(const zuv::test::ParsedFigure& fig, const std::string& text) {
    std::size_t at = fig.commands.size();
    for (std::size_t i = 1; i < fig.commands.size(); ++i) {
        const FigureCommand& c = fig.commands[i];
        if (c.letter == 'K' && c.text == text &&
            (at == fig.commands.size() || c.tokens[0] < fig.commands[at].tokens[0]))
            at = i;
    }
    if (at == fig.commands.size() || fig.commands[at - 1].letter != 'L') {
        ADD_FAILURE() << "no level line of " << text << " in the frame";
        return -1;
    }
    return fig.commands[at - 1].tokens[1];
}

// The bundled quay wall under the H11 standard with the loaded height "from
// the internal water level for a load from inside, from the caisson top for
// one from outside" and a uniform active earth pressure of 40 kN/m2 without
// surcharge. Worked out by hand from the sample's data:
//   top +1.500, bottom -15.000, slab 0.700: mid-plane -14.650; internal water
//   +0.600; in front of the wall the L.W.L 0.000; R.W.L +0.600.
//   Fill pressure (room 3.625, K0 0.6, submerged 10.0, surcharges 10 + 10,
//   lid 0.5 x 22.6): D1 = (10 + 10 + 11.3) x 0.6 = 18.78, D2 = 18.78 + 10 x
//   3.625 x 0.6 = 40.53, over the 15.250 below the internal level
//   (18.78 + 40.53) / 2 x 3.625 + 11.625 x 40.53 = 578.66.
//   Internal water S, 0.600 above the L.W.L: p = 10.1 x 0.6 = 6.06, 0.6 x
//   6.06 / 2 + 14.65 x 6.06 = 90.60; the residual water Sr, R.W.L 0.600 above
//   the L.W.L, the same 90.60.
//   Active earth pressure over the caisson top to the mid-plane: 40 x 16.150
//   = 646.00.
//   Ultimate (inside x 1.1, outside x 0.9): 1.1 x (578.66 + 90.60) = 736.19
//   against 0.9 x (646.00 + 90.60) = 662.94: a load from inside, converted
//   over 0.600 + 14.650 = 15.250, its top at the internal level +0.600.
//   Serviceability (all x 1.0): 669.26 against 736.60: a load from outside,
//   converted over 1.500 + 14.650 = 16.150, its top at the caisson top
//   +1.500.
TEST(K2RearWallFigure, EachLimitStateIsDrawnFromTheTopOfItsOwnLoadedHeight) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("quay_wall.zuv", dir.path());
    // The sample data the working above rests on.
    ASSERT_EQ(d->Kouzou, KouzouKbn::Keisengan);
    ASSERT_EQ(d->SekkeiHouhou, SekkeiHouhouKbn::Genkai);
    ASSERT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Joutan), 1.5);
    ASSERT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::Katan), -15.0);
    ASSERT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Teiban), 0.7);
    ASSERT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::NaibuSuii), 0.6);
    ASSERT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::LWL), 0.0);
    ASSERT_DOUBLE_EQ(d->Hyoukou(HyoukouIchi::RWL), 0.6);
    ASSERT_EQ(d->NaibuSuiatsuSw, 0);
    ASSERT_DOUBLE_EQ(d->Sunpou(SunpouIchi::HashiChokkaku), 3.625);
    ASSERT_DOUBLE_EQ(d->ChuuzumeSeishiDoatsuKeisuu, 0.6);
    ASSERT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu), 10.0);
    ASSERT_DOUBLE_EQ(d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui), 10.1);
    ASSERT_DOUBLE_EQ(d->KihonJouken.SekisaiKajuu(ChouiKbn::HWL), 10.0);
    ASSERT_DOUBLE_EQ(d->JousaiSokuhekiJoji(1), 10.0);
    ASSERT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Futa), 0.5);
    const auto& K = d->AnzenKeisuuK;
    ASSERT_DOUBLE_EQ(K.JojiSokuheki_NaibuDoatsu, 1.1);
    ASSERT_DOUBLE_EQ(K.JojiSokuheki_NaibuSuiatsu, 1.1);
    ASSERT_DOUBLE_EQ(K.JojiSokuheki_NaibuDoatsuS, 1.0);
    ASSERT_DOUBLE_EQ(K.JojiSokuheki_NaibuSuiatsuS, 1.0);

    d->Kijun2007Sw = KijunKbn::H11;
    d->SokuhekiSayouHaba = SayouHabaKbn::Betsu;
    data::AtsuBunpuRec& Da = d->DoatsuBunpu(1);  // ordinary state, no surcharge
    for (int i = 1; i <= 10; ++i) {
        Da.Ichi(i) = -999.0;
        Da.Atsu(i) = 0.0;
    }
    Da.Ichi(1) = 1.5;
    Da.Atsu(1) = 40.0;
    Da.Ichi(2) = -15.0;
    Da.Atsu(2) = 40.0;

    CalcFrontEnd headless;
    ScriptedPrompt yes;
    const FixedClock clock({2026, 12, 13, 2, 0, 0});
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, headless, yes, clock);
    ASSERT_NE(r.status, CalcStatus::Failed) << r.message;

    // The figure after the caption "設計荷重" of the case without surcharge.
    const std::vector<std::string> k2 = readTextLines(dir / "K2.pdt");
    const std::size_t section = zuv::test::findLine(k2, "$N4 " + d->JoujiName + "－上載なし");
    ASSERT_NE(section, std::string::npos);
    const std::size_t caption = zuv::test::findLine(k2, "00    設計荷重", section);
    ASSERT_NE(caption, std::string::npos);
    const std::string ref = "$0" + std::string(19, ' ');
    ASSERT_LT(caption + 1, k2.size());
    ASSERT_EQ(k2[caption + 1].rfind(ref, 0), 0u) << k2[caption + 1];
    const zuv::test::ParsedFigure fig =
        zuv::test::parseFigureFile(dir / k2[caption + 1].substr(ref.size()));

    const FigureCommand* ultimate = fig.text(" 終局時");
    const FigureCommand* serviceability = fig.text("使用時");
    ASSERT_NE(ultimate, nullptr);
    ASSERT_NE(serviceability, nullptr);
    const long xU = ultimate->tokens[0], xS = serviceability->tokens[0];
    ASSERT_LT(xU, xS);

    const FigureCommand* topU = topMark(fig, xU, xS);
    const FigureCommand* topS = topMark(fig, xS, 32767);
    ASSERT_NE(topU, nullptr);
    ASSERT_NE(topS, nullptr);
    EXPECT_EQ(topU->text, "＋0.600");
    EXPECT_EQ(topS->text, "＋1.500");
    // Each top drawn at its level: the frame's internal-level and top lines.
    EXPECT_EQ(topU->tokens[1], frameLevelY(fig, "＋0.600"));
    EXPECT_EQ(topS->tokens[1], frameLevelY(fig, "＋1.500"));
}

}  // namespace
}  // namespace zuv::design
