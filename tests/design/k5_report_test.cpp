// The fatigue report K5.pdt of a whole member design: the bundled breakwater,
// prepared as a calculation prepares it (ls_sample.h), with the stresses,
// lives and sections of K5Sections in the fatigue driver. Under the sample's
// own fatigue waves every life exceeds 2×10^6; under waves of several times
// their pressure the recorded checks go through the wave-height ranks and
// their cumulative-damage tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "design/calc_driver.h"
#include "design/fatigue/fatigue_life.h"
#include "design/fatigue/hirou_driver.h"
#include "design/fatigue/k5_sections.h"
#include "design/limit_state/k4_sections.h"
#include "design/limit_state/member_design.h"
#include "ls_sample.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using Lines = std::vector<std::string>;

// The fatigue waves of direction 0 (the sample lists them largest first, as
// the check reads them) with every pressure and uplift of the waves times
// `factor`.
void heavierWaves(data::DesignData& d, double factor) {
    data::NamiHirouRec& n = d.NamiHirou(0);
    for (int r = 1; r <= 15 && n.Ti(r, 0) > 0; ++r)
        for (int k = 14; k <= 24; ++k)
            if (n.Ti(r, k) > -990.0) n.Ti(r, k) *= factor;
}

struct K5Run {
    zuv::test::TempDir dir;
    ScriptedPrompt prompt;
    std::unique_ptr<data::DesignData> d;
    Lines lines;

    explicit K5Run(double factor, const std::function<void(data::DesignData&)>& change = {},
                   const char* sample = "breakwater.zuv") {
        prompt.setFallback(PromptAnswer::Yes);
        d = test::preparedSample(sample, dir.path(), prompt);
        if (!d) return;
        if (factor > 0) heavierWaves(*d, factor);
        if (change) change(*d);
        K4Writers writers(fatigue::hirouBody(std::make_shared<fatigue::K5Sections>(prompt)));
        const FixedClock clock({2026, 12, 12, 9, 0, 0});
        const MemberDesignResult m = Out_K4G(*d, CalcKind::Automatic, prompt, clock, writers);
        EXPECT_TRUE(m.bars.done);
        lines = readTextLines(dir / "K5.pdt");
    }
    std::size_t count(const std::string& line) const {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

// The sections every member line gets, in every direction and stage.
void expectSections(const K5Run& run) {
    EXPECT_EQ(run.lines[0], "疲労限界状態の検討");
    // The side wall and two rooms: three load summaries, moment summaries,
    // stress and strength sections; two footings.
    EXPECT_GE(run.count("00   設計荷重のまとめ"), 5u);
    EXPECT_GE(run.count("01  モーメントのまとめ"), 3u);
    EXPECT_GE(run.count("01   疲労強度の算定"), 3u);
    EXPECT_GE(run.count("$0  Hirou07-1.pfm"), 6u);
    EXPECT_GE(run.count("$H  Hirou04F.pfm"), 2u);
    EXPECT_GE(run.count("$0  Hirou06F-1.pfm"), 2u);
    EXPECT_GE(run.count("$0  Hirou07F-1.pfm"), 2u);
    EXPECT_GE(run.count("$H  Hirou08F.pfm"), 4u);  // two faces of two footings
    EXPECT_GE(run.count("$H  Hirou11F-2.pfm"), 4u);
    // Every life is a power form or the no-range mark.
    static const std::regex life(R"(\d\d   ?\d?\d\.\d{3}×10\$U-?\d+\$Z|\d\d    ----×10\$U--\$Z )");
    for (const auto& l : run.lines)
        if (l.find("×10$U") != std::string::npos && l.find("2×10$U6$Z") == std::string::npos) {
            EXPECT_TRUE(std::regex_match(l, life)) << l;
        }
}

// The blocks of `lines` that start with one of `templates`: the fields of
// each, up to the next line of a template, must hold every one of `wanted`.
// Returns how many such blocks there are.
int eachBlockHolds(const std::vector<std::string>& lines,
                   std::initializer_list<const char*> templates,
                   std::initializer_list<const char*> wanted) {
    int blocks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::none_of(templates.begin(), templates.end(),
                         [&](const char* t) { return lines[i] == t; }))
            continue;
        ++blocks;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end][0] != '$') ++end;
        const auto from = lines.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        const auto to = lines.begin() + static_cast<std::ptrdiff_t>(end);
        for (const char* w : wanted)
            EXPECT_NE(std::find(from, to, std::string(w)), to) << lines[i] << " should hold " << w;
    }
    return blocks;
}

TEST(K5Report, TheSampleWithItsOwnWavesNeedsNoFurtherCheck) {
    K5Run run(0);
    ASSERT_TRUE(run.d);
    ASSERT_FALSE(run.lines.empty());
    expectSections(run);
    EXPECT_EQ(run.lines.back(),
              "01  すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。");
    EXPECT_EQ(run.count("$0  Hirou21.pfm"), 0u);
}

// fd = f'ck/γc of the concrete strength heads (walls and rooms, and the
// footings) takes the fatigue γc as entered, and its box takes two decimals:
// the heads print it with one where that is its value, else with two.
TEST(K5Report, TheConcreteStrengthHeadsPrintTheFatigueGammaCAsEntered) {
    struct Case {
        double gc;
        const char* line;
    } cases[] = {{1.25, "51  1.25"}, {1.3, "51   1.3"}, {1.35, "51  1.35"}, {1.0, "51   1.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gc);
        K5Run run(0, [&](data::DesignData& d) { d.ZairyouKeisuu.GcHirou = c.gc; });
        ASSERT_TRUE(run.d);
        int heads = 0;
        for (std::size_t i = 0; i + 3 < run.lines.size(); ++i) {
            if (run.lines[i] != "$0  Hirou06-1.pfm" && run.lines[i] != "$0  Hirou06F-1.pfm")
                continue;
            ++heads;
            const auto from = run.lines.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            EXPECT_NE(std::find(from, from + 3, std::string(c.line)), from + 3)
                << run.lines[i] << " should hold " << c.line;
        }
        EXPECT_GE(heads, 4);  // two faces of a wall or room, and two footings
    }
}

// fud = fuk/γs, fd = f'ck/γc and the damage ratio γi·σr/(f/γb) take the
// fatigue factors as they are held, and a data file may hold more decimals
// than their boxes take (0.01): the steel strength heads print γs, the
// concrete heads γc, and the damage summaries γi and γb with the decimals
// they have where the heads' would round them, and as before where those
// show them.
TEST(K5Report, TheFatigueFactorsPrintAsTheChecksUseThem) {
    struct Case {
        double gs, gc, gi, gb;
        const char* gsLine;  // field 51 of the steel strength heads
        const char* gcLine;  // field 51 of the concrete strength heads
        const char* giLine;  // field 10 of the damage summaries
        const char* gbLine;  // field 13 of the damage summaries
    } cases[] = {
        {1.055, 1.255, 1.055, 1.105, "51  1.055", "51  1.255", "10  1.055", "13  1.105"},
        {1.05, 1.3, 1.0, 1.1, "51   1.05", "51   1.3", "10  1.00", "13  1.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gsLine);
        K5Run run(6.0, [&](data::DesignData& d) {
            d.ZairyouKeisuu.GsHirou = c.gs;
            d.ZairyouKeisuu.GcHirou = c.gc;
            d.KouzouKeisuu.Hirou = c.gi;
            d.BuzaiKeisuu.MageHirou = c.gb;
        });
        ASSERT_TRUE(run.d);
        EXPECT_GE(
            eachBlockHolds(run.lines, {"$0  Hirou07-1.pfm", "$0  Hirou07F-1.pfm"}, {c.gsLine}), 4);
        EXPECT_GE(
            eachBlockHolds(run.lines, {"$0  Hirou06-1.pfm", "$0  Hirou06F-1.pfm"}, {c.gcLine}), 4);
        EXPECT_GE(
            eachBlockHolds(run.lines, {"$0  Hirou21.pfm", "$0  Hirou23.pfm"}, {c.giLine, c.gbLine}),
            1);
    }
}

// The shear-reinforcement tables of the footing faces (Hirou10F, Hirou11F)
// echo the stirrups' spacing and angle and the steel's fuk and γs, which
// σwpd, σwrd, fud = fuk/γs and the stirrups' life take as they are held; a
// data file may hold more decimals than the boxes take. Worked by hand:
// s = 125.5 mm and θ = 45.5° print as held ("125.5", "45.5"; whole numbers
// would read 126 and 46), fuk = 490.25 as "490.25" (one decimal: 490.3),
// γs = 1.055 as "1.055" (two: 1.06, beside fud = 490.25/1.055 = 464.69,
// printed rounded to 465.0, which 490.3/1.06 = 462.5 does not give); values
// the fields' decimals show print as before (200, 90, 490.0, 1.05).
TEST(K5Report, TheStirrupTablesPrintTheEnteredValuesAsTheChecksUseThem) {
    struct Case {
        double spacing, angle, fuk, gs;
        const char* spacingLine;  // Hirou10F-2 field 01
        const char* angleLine;    // Hirou10F-2 field 04
        const char* fukLine;      // Hirou11F-2 field 03
        const char* gsLine;       // Hirou11F-2 field 04
        const char* fudLine;      // Hirou11F-2 field 05
    } cases[] = {
        {125.5, 45.5, 490.25, 1.055, "01  125.5", "04  45.5", "03  490.25", "04  1.055",
         "05   465.0"},
        {200.0, 90.0, 490.0, 1.05, "01   200", "04   90", "03   490.0", "04  1.05", "05   467.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacingLine);
        K5Run run(0, [&](data::DesignData& d) {
            d.Fuk = c.fuk;
            d.ZairyouKeisuu.GsHirou = c.gs;
            for (int side = 1; side <= 2; ++side)
                d.SendanHokyou(side) = {13, c.spacing, 2.0, c.angle, 0.0, 0.0};
        });
        ASSERT_TRUE(run.d);
        // Two faces of two footings.
        EXPECT_EQ(eachBlockHolds(run.lines, {"$0  Hirou10F-2.pfm"}, {c.spacingLine, c.angleLine}),
                  4);
        EXPECT_EQ(
            eachBlockHolds(run.lines, {"$0  Hirou11F-2.pfm"}, {c.fukLine, c.gsLine, c.fudLine}), 4);
    }
}

// The shear capacity of a footing face in the fatigue state, Vcd =
// βd·βp·f·bw·d/γb (Hirou08F), divides by the member factor γb as held; the
// table prints it beside Vcd with two decimals where they show it (1.10) and
// with the decimals it has where they would round it (1.105, not 1.11), as
// the damage summaries print it.
TEST(K5Report, TheShearCapacityTablePrintsGammaBAsVcdTakesIt) {
    const struct {
        double gb;
        const char* line;  // field 08 of Hirou08F
    } cases[] = {{1.105, "08  1.105"}, {1.1, "08  1.10"}, {1.0, "08  1.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        K5Run run(0, [&](data::DesignData& d) { d.BuzaiKeisuu.MageHirou = c.gb; });
        ASSERT_TRUE(run.d);
        int tables = 0;
        for (std::size_t i = 0; i < run.lines.size(); ++i) {
            if (run.lines[i] != "$0  Hirou08F.pfm") continue;
            ++tables;
            std::size_t end = i + 1;
            while (end < run.lines.size() && run.lines[end][0] != '$') ++end;
            const auto from = run.lines.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            const auto to = run.lines.begin() + static_cast<std::ptrdiff_t>(end);
            EXPECT_NE(std::find(from, to, std::string(c.line)), to);
        }
        EXPECT_EQ(tables, 4);  // two faces of two footings
    }
}

// Each stress section of a doubly reinforced section names its bars: As
// are the bars of the face the block checks (the face in the block's title,
// "…(外側)" or "港外側フーチング(下側)"), As' those of the other face. The
// section's fields 60 and 61 carry those two faces, in the caption of the
// bars and of the bar stresses, for both faces of the walls, the rooms and
// the footings.
TEST(K5Report, TheStressSectionNamesTheBarsOfTheCheckedFaceAsAs) {
    K5Run run(0);
    ASSERT_TRUE(run.d);
    const auto other = [](const std::string& face) -> std::string {
        if (face == "内側") return "外側";
        if (face == "外側") return "内側";
        if (face == "上側") return "下側";
        if (face == "下側") return "上側";
        return "?";
    };
    int sections = 0, secondFaces = 0;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        if (run.lines[i] != "$0  Hirou05-1.pfm") continue;
        std::string title, as, as2;
        for (std::size_t k = i + 1; k < run.lines.size() && run.lines[k][0] != '$'; ++k) {
            const std::string& l = run.lines[k];
            if (l.rfind("55  ", 0) == 0) title = l.substr(4);
            if (l.rfind("60  ", 0) == 0) as = l.substr(4);
            if (l.rfind("61  ", 0) == 0) as2 = l.substr(4);
        }
        // The checked face closes the title: "(内側)".
        const auto open = title.rfind('(');
        ASSERT_NE(open, std::string::npos) << title;
        const std::string face = title.substr(open + 1, title.size() - open - 2);
        EXPECT_EQ(as, face) << title;
        EXPECT_EQ(as2, other(face)) << title;
        ++sections;
        secondFaces += face == "外側" || face == "下側";
    }
    EXPECT_GE(sections, 12);  // the wall and two rooms, both faces, and the footings
    EXPECT_GE(secondFaces, 6);
}

// The two bar-stress rows of a stress section are named by the face whose
// bars they give. Under a moment the bars of the face the block checks are
// in tension, σs = n·σ'c·(1 − k)/k, worked out here from the block's own n,
// σ'c and k; the row named by that face must show it, in the blocks of the
// second face (outer wall face, lower slab and footing face) as in those of
// the first.
TEST(K5Report, EachBarStressRowShowsTheBarsOfTheFaceItNames) {
    K5Run run(3.0);
    ASSERT_TRUE(run.d);
    const auto field = [](const std::string& l, int f) {
        char key[5];
        std::snprintf(key, sizeof key, "%02d  ", f);
        return l.rfind(key, 0) == 0;
    };
    int checked = 0, secondFaces = 0;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        if (run.lines[i] != "$0  Hirou05-1.pfm") continue;
        std::string title;
        double n = 0;
        std::size_t k = i + 1;
        for (; k < run.lines.size() && run.lines[k][0] != '$'; ++k) {
            if (field(run.lines[k], 55)) title = run.lines[k].substr(4);
            if (field(run.lines[k], 50)) n = std::stod(run.lines[k].substr(4));
        }
        const auto open = title.rfind('(');
        ASSERT_NE(open, std::string::npos) << title;
        const std::string face = title.substr(open + 1, title.size() - open - 2);
        // The stress rows follow "$H  Hirou05-2.pfm" and "$0  Hirou05-2.pfm".
        ASSERT_EQ(run.lines[k], "$H  Hirou05-2.pfm");
        ASSERT_EQ(run.lines[k + 1], "$0  Hirou05-2.pfm");
        std::map<int, std::string> f;
        for (std::size_t j = k + 2; j < run.lines.size() && run.lines[j][0] != '$'; ++j)
            f[std::stoi(run.lines[j].substr(0, 2))] = run.lines[j].substr(4);
        ASSERT_TRUE(f.count(60) && f.count(61)) << title;
        // Row 18.. is named by field 60, row 21.. by field 61.
        const int row = f[60] == face ? 18 : (f[61] == face ? 21 : 0);
        ASSERT_NE(row, 0) << title << ": no bar-stress row is named " << face;
        for (int s = 0; s < 3; ++s) {
            const double kk = std::stod(f[9 + s]);
            const double sc = std::stod(f[12 + s]);
            if (std::fabs(sc) < 0.5) continue;
            const double tension = n * sc * (1.0 - kk) / kk;
            EXPECT_NEAR(std::stod(f[row + s]), tension, 0.02)
                << title << " state " << s + 1 << ": the row named " << face;
            ++checked;
            secondFaces += face == "外側" || face == "下側";
        }
    }
    EXPECT_GE(checked, 20);
    EXPECT_GE(secondFaces, 8);
}

// The cumulative-damage tables of concrete and bars reached by the sample's
// own wave table under 6 and 8 times its pressures, worked out from what each table prints
// (the stress ranges per rank and σp) and the sample's inputs (cycles per
// rank in thousands, f'ck, fuk, the factors) by the fatigue laws:
//   concrete  c = 0.85·fd·(1 − |σp|/fd), fd = f'ck/γc to 0.1,
//             Neq = Σ n_k·10^(10(σr_k − σr_1)/c), frd = c(1 − log Neq/10);
//   bars      Neq = Σ n_k·(σr_k/σr_1)^(1/0.12),
//             fsrd = 10^α/Neq^0.12 · 190(1 − |σp|/fud)/γs, fud = fuk/γs to 1;
//   ratio = γi·σr_1/(f/γb), satisfied up to 1.0.
// The row after the counted ranks (its cycles dashed) is the first rank whose
// life exceeds 2×10^6 and adds nothing.
TEST(K5Report, DamageTablesOfHeavierWavesFollowTheFatigueLaws) {
    int satisfied = 0, notSatisfied = 0;
    for (const double factor : {6.0, 8.0}) {
        SCOPED_TRACE(factor);
        K5Run run(factor);
        ASSERT_TRUE(run.d);
        const data::DesignData& d = *run.d;
        const auto& nami = d.NamiHirou(0);
        const double gi = d.KouzouKeisuu.Hirou, gb = d.BuzaiKeisuu.MageHirou;
        const double fd = std::floor(d.Fck / d.ZairyouKeisuu.GcHirou * 10.0 + 0.5) / 10.0;
        const double gs = d.ZairyouKeisuu.GsHirou;
        const double fud = std::floor(d.Fuk / gs + 0.5);
        const auto value = [](const std::string& l) { return std::stod(l.substr(4)); };
        const auto power = [](const std::string& l) {
            // " 1.234×10$U5$Z" after the field number
            const auto x = l.find("×10$U");
            return std::stod(l.substr(4, x - 4)) * std::pow(10.0, std::stoi(l.substr(x + 6)));
        };
        int tables = 0, multiRank = 0;
        std::string heading;
        for (std::size_t i = 0; i < run.lines.size(); ++i) {
            if (run.lines[i].rfind("$M3 ", 0) == 0) heading = run.lines[i];
            if (run.lines[i] != "$0  Hirou20H-1.pfm") continue;
            const bool concrete = heading == "$M3 等価繰り返し回数コンクリート";
            ASSERT_TRUE(concrete || heading == "$M3 等価繰り返し回数鉄筋") << heading;
            const double sr1 = value(run.lines[i + 1]);
            const double sp = value(run.lines[i + 2]);
            std::vector<double> ranges;  // the counted ranks 1..R
            std::size_t j = i + 3;
            for (; run.lines[j] != "$0  Hirou21.pfm"; ++j) {
                if (run.lines[j] != "$0  Hirou20.pfm") continue;
                if (run.lines[j + 4] == "03       --------") continue;  // the first rank beyond
                ranges.push_back(value(run.lines[j + 2]));
            }
            ASSERT_FALSE(ranges.empty());
            EXPECT_EQ(ranges.front(), sr1);
            double neq = 0, f = 0;
            if (concrete) {
                const double c = 0.85 * fd * (1.0 - std::fabs(sp) / fd);
                for (std::size_t k = 0; k < ranges.size(); ++k)
                    neq += nami.Ti(static_cast<int>(k) + 1, 0) * 1000.0 *
                           std::pow(10.0, 10.0 * (ranges[k] - sr1) / c);
                f = c * (1.0 - std::log10(neq) / 10.0);
            } else {
                // α of the recorded bar: the block whose largest-wave range
                // the table shows.
                double alpha = -1;
                for (int m = 0; m <= 11; ++m)
                    if (d.HirouMember(m).Tek.Rank > 0 &&
                        std::fabs(d.HirouMember(m).Tek.SigmaR(1) - sr1) < 5e-4)
                        alpha = d.HirouMember(m).Tek.Alpha;
                ASSERT_GT(alpha, 0.0);
                for (std::size_t k = 0; k < ranges.size(); ++k)
                    neq += nami.Ti(static_cast<int>(k) + 1, 0) * 1000.0 *
                           std::pow(ranges[k] / sr1, 1.0 / 0.12);
                f = std::pow(10.0, alpha) / std::pow(neq, 0.12) * 190.0 *
                    (1.0 - std::fabs(sp) / fud) / gs;
            }
            const double ratio = gi * sr1 / (f / gb);
            // The summary: Neq (4 digits), f (0.001), ratio (0.01), verdict.
            EXPECT_NEAR(power(run.lines[j + 1]), neq, 0.0006 * neq) << run.lines[j + 1];
            EXPECT_NEAR(value(run.lines[j + 2]), f, 0.002 * std::max(1.0, f / 100.0));
            EXPECT_NEAR(value(run.lines[j + 3]), ratio, 0.0051);
            EXPECT_EQ(run.lines[j + 8], ratio <= 1.0 ? "03  ≦ 1.0" : "03  ＞ 1.0");
            EXPECT_EQ(run.lines[j + 9], ratio <= 1.0 ? "77  OK" : "77  OUT");
            (ratio <= 1.0 ? satisfied : notSatisfied) += 1;
            ++tables;
            multiRank += ranges.size() > 1;
        }
        EXPECT_GE(tables, 2);
        EXPECT_GE(multiRank, 1);
    }
    // Both verdicts occur: the bars of 6 times the waves pass, the concrete
    // does not.
    EXPECT_GE(satisfied, 1);
    EXPECT_GE(notSatisfied, 1);
}

// The bundled breakwater with D13 stirrups in both footings (four at
// 250 mm a metre: Aw = 4 × 126.7 = 506.8 mm², vertical), calculated as
// zuv-calc does. Under the sample's own waves the footing shears stay well
// within half the concrete's capacity (Vpd + Vrd of a few hundred kN against
// Vcd of about 2000 kN), so the stirrups take no stress: every stirrup row
// shows σwr = σwp = 0 and no life, and the check ends with every life above
// 2×10^6, as it does without stirrups.
TEST(K5Report, StirrupsOfTheSampleFootingsTakeNoStressUnderItsWaves) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater.zuv", dir.path());
    for (int side = 1; side <= 2; ++side) {
        data::SendanHokyouRec& h = d->SendanHokyou(side);
        h.Kei = 13;
        h.Honsuu = 4;
        h.Kankaku = 250;
        h.Kakudo = 90;
        h.Aw = 506.8;
    }
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    CalcFrontEnd frontEnd;
    const FixedClock clock({2026, 12, 12, 9, 0, 0});
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, clock).status,
              CalcStatus::Calculated);
    const Lines lines = readTextLines(dir / "K5.pdt");
    int rows = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != "$0  Hirou10F-2.pfm") continue;
        ++rows;
        // 00 k, 01 s, 02 Aw, 03 z, 04 θ, 05 σwr, 06 σwp
        EXPECT_EQ(lines[i + 3], "02   506.8");
        EXPECT_EQ(lines[i + 6], "05     0.000");
        EXPECT_EQ(lines[i + 7], "06     0.000");
    }
    EXPECT_EQ(rows, 4);  // two faces of two footings
    EXPECT_EQ(lines.back(),
              "01  すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。");
    for (int m = 0; m <= 11; ++m)
        EXPECT_EQ(std::get<double>(d->HirouHantei(m, 0)), data::HirouHanteiKbn::OK) << m;
}

TEST(K5Report, HeavierWavesGoThroughTheRanksToTheirDamageTables) {
    K5Run run(8.0);
    ASSERT_TRUE(run.d);
    ASSERT_FALSE(run.lines.empty());
    expectSections(run);
    EXPECT_EQ(run.count("$M1 各波高ランクの検討"), 1u);
    const std::size_t tables = run.count("$0  Hirou21.pfm") + run.count("$0  Hirou23.pfm");
    ASSERT_GT(tables, 0u);
    EXPECT_EQ(run.count("77  OK") + run.count("77  OUT"), tables);
    // Each member line's summary code follows its blocks' judgements.
    const data::DesignData& d = *run.d;
    for (int m = 0; m <= 11; ++m) {
        const auto& M = d.HirouMember(m);
        const auto code = std::get<double>(d.HirouHantei2(m, 0));
        if (code == data::HirouHanteiKbn::Nashi) continue;
        const bool ok = fatigue::hirouRuisekiOK(M.Con) && fatigue::hirouRuisekiOK(M.Tek) &&
                        fatigue::hirouRuisekiOK(M.Sen);
        SCOPED_TRACE(m);
        // A block whose collected ranks fail at once is out whatever its table.
        if (ok) {
            bool failed = false;
            for (const auto* b : {&M.Con, &M.Tek})
                for (int k = 1; k <= b->Rank; ++k) failed = failed || (b->N(k) > 0 && b->N(k) <= 1);
            EXPECT_EQ(code, failed ? data::HirouHanteiKbn::OUT : data::HirouHanteiKbn::OK);
        } else {
            EXPECT_EQ(code, data::HirouHanteiKbn::OUT);
        }
        // The stored equivalent cycles are those of the table's ranks.
        for (const auto* b : {&M.Con, &M.Tek}) {
            if (b->Rank == 0) continue;
            double neq = 0;
            for (int k = 1; k <= b->Rank; ++k) neq += b->Cycles(k);
            EXPECT_NEAR(b->Neq, neq, 1e-9 * std::max(1.0, neq));
        }
    }
}

// The head caisson with the fatigue material factors γc 3.0 and γs 2.0
// (fd = 30/3 = 10, c = 0.85·10 = 8.5 where σp = 0): under the 8 m and 6 m
// waves the concrete stress of the head-side wall alternates and σp is taken
// as 0; under the 4 m waves it does not, and that rank's life takes the calm
// stress (about 1.6 N/mm2: 1.38×10^6 cycles for a range of 2.75, where c = 8.5
// would give 10^(10·(1 − 2.75/8.5)) = 5.8×10^6). The 1.5 million waves of
// that rank alone use up more than its life, 1.5×10^6/1.38×10^6 > 1. The
// equivalent cycles of each counted rank do the damage of its own cycles,
// n_k·N(1)/N(k), so Neq/N(1) is Miner's sum over the lives of the table and
// the block is judged by it; with the largest wave's c for every rank the
// 4 m rank counted a quarter of that (7.3×10^4 for 3.1×10^5) and the block
// passed at 0.91.
TEST(K5Report, ARankKeepingItsPermanentStressIsCountedByItsOwnLife) {
    K5Run run(
        0,
        [](data::DesignData& d) {
            d.ZairyouKeisuu.GcHirou = 3.0;
            d.ZairyouKeisuu.GsHirou = 2.0;
        },
        "breakwater_head.zuv");
    ASSERT_TRUE(run.d);
    const data::DesignData& d = *run.d;  // the head direction is checked last
    const data::HirouMageBlock& b = d.HirouMember(data::HirouBuzaiKbn::Sokuheki).Con;
    ASSERT_GE(b.Rank, 3);
    ASSERT_TRUE(b.SigmaPk(1).has_value() && b.SigmaPk(3).has_value());
    EXPECT_EQ(*b.SigmaPk(1), 0.0);
    EXPECT_GT(std::fabs(*b.SigmaPk(3)), 1.0);
    double miner = 0;
    for (int k = 1; k <= b.Rank; ++k) {
        const double n = d.NamiHirou(1).Ti(k, 0) * 1000.0;
        EXPECT_NEAR(b.Cycles(k), n * b.N(1) / b.N(k), 1e-9 * n * b.N(1) / b.N(k)) << k;
        miner += n / b.N(k);
    }
    EXPECT_GT(miner, 1.0);
    EXPECT_NEAR(b.Neq / b.N(1), miner, 1e-9 * miner);
    EXPECT_GT(b.Damage, 1.0);
    EXPECT_EQ(
        std::get<double>(d.HirouHantei2(data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Teitou)),
        static_cast<double>(data::HirouHanteiKbn::OUT));
}

// The footings of the bundled breakwater checked in shear as bar members
// (fvcd, SendanModel 0) rather than as deep beams, calculated as zuv-calc
// does: under the sample's own waves the shear range of the lower face of
// each footing under the largest wave takes most of what the concrete
// carries beyond the calm shear, so its shear life falls below 2×10^6 and
// both footings go through the wave-height ranks to their shear damage
// tables (Hirou22, Hirou23). Worked out from what the report prints, by the
// laws of the concrete's shear fatigue:
//   Vcd = βd·βp·βn·fvcd·bw·d/γb (the face's capacity table Hirou08F),
//   N_k = 10^(11(1 − Vr_k/(Vcd − Vpd))),
//   Neq = Σ n_k·10^(11(Vr_k − Vr_1)/Vcd), n_k the cycles entered × 1000,
//   Vrcd = Vcd(1 − Vpd/Vcd)(1 − log Neq/11), ratio = γi·Vr_1/(Vrcd/γb).
// A table whose largest wave leaves less than one cycle (Vr_1 beyond
// Vcd − Vpd) has no strength to print and is judged OUT. The printed Vcd
// has two decimals, the ranges three: the lives and cycles are compared on
// their powers of ten within what those roundings move them.
TEST(K5Report, ShearDamageTablesOfBarMemberFootingsFollowTheShearLaw) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater.zuv", dir.path());
    d->SendanModel = data::SendanKbn::Bou;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    CalcFrontEnd frontEnd;
    const FixedClock clock({2026, 12, 12, 9, 0, 0});
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, clock).status,
              CalcStatus::Calculated);
    const Lines L = readTextLines(dir / "K5.pdt");
    const double gi = d->KouzouKeisuu.Hirou, gb = d->BuzaiKeisuu.MageHirou;
    const auto value = [](const std::string& l) { return std::stod(l.substr(4)); };
    const auto log10Of = [](const std::string& l) {  // " 1.234×10$U5$Z" after the field
        const auto x = l.find("×10$U");
        return std::log10(std::stod(l.substr(4, x - 4))) + std::stoi(l.substr(x + 6));
    };
    // The fields of the block that starts at line i.
    const auto fieldsOf = [&](std::size_t i) {
        std::map<int, std::string> f;
        for (std::size_t j = i + 1; j < L.size() && L[j][0] != '$'; ++j)
            f[std::stoi(L[j].substr(0, 2))] = L[j];
        return f;
    };
    const auto rankStage = std::find(L.begin(), L.end(), "$M1 各波高ランクの検討");
    ASSERT_NE(rankStage, L.end());
    const auto rankLine = static_cast<std::size_t>(rankStage - L.begin());
    int withStrength = 0, tables = 0;
    for (std::size_t i = 0; i < L.size(); ++i) {
        if (L[i] != "$1  Hirou22H-1.pfm") continue;
        ++tables;
        auto head = fieldsOf(i);
        SCOPED_TRACE(head[0]);
        const double vr1 = value(head[1]), vpd = value(head[2]);
        // The capacity of the recorded face: the face of the largest wave
        // whose calm shear and shear range the table repeats.
        double vcd = -1;
        for (std::size_t k = 0; k < rankLine && vcd < 0; ++k) {
            if (L[k] != "$0  Hirou08F.pfm") continue;
            auto cap = fieldsOf(k);
            std::size_t life = k;
            while (L[life] != "$0  Hirou09F-2.pfm") ++life;
            auto f09 = fieldsOf(life);
            if (std::fabs(value(f09[3]) - vpd) > 0.006 || std::fabs(value(f09[4]) - vr1) > 0.006)
                continue;
            // βd·βp·fvcd·bw·d/γb with d in cm, βn = 1, bw = 1000 mm.
            vcd = value(cap[9]);
            EXPECT_NEAR(vcd,
                        value(cap[2]) * value(cap[3]) * value(cap[5]) * value(cap[6]) *
                            value(cap[7]) * 10.0 / value(cap[8]) / 1000.0,
                        0.01 + vcd * 2e-5);
        }
        ASSERT_GT(vcd, vpd);
        const double margin = vcd - vpd;
        double neq = 0;
        std::size_t j = i + 1;
        for (; L[j] != "$0  Hirou23.pfm"; ++j) {
            if (L[j] != "$0  Hirou22.pfm") continue;
            auto row = fieldsOf(j);
            const double vr = value(row[1]);
            // log N = 11(1 − Vr/(Vcd − Vpd)), Vcd within 0.005 and Vr within
            // 0.0005 of the figures printed, the mantissa within 0.0005.
            const double logN = 11.0 * (1.0 - vr / margin);
            EXPECT_NEAR(log10Of(row[2]), logN,
                        11.0 * (vr * 0.005 / (margin * margin) + 0.0005 / margin) + 3e-4)
                << row[2];
            if (row[3] == "03       --------") continue;  // the first rank beyond
            const double n = value(row[3]) * 1000.0;
            const double logCycles = std::log10(n) + 11.0 * (vr - vr1) / vcd;
            EXPECT_NEAR(log10Of(row[4]), logCycles, 11.0 * 0.001 / vcd + 3e-4) << row[4];
            neq += std::pow(10.0, logCycles);
        }
        auto sum = fieldsOf(j);
        EXPECT_NEAR(log10Of(sum[0]), std::log10(neq), 5e-4);
        if (vr1 >= margin) {  // the largest wave's life is below one cycle
            EXPECT_EQ(sum[1], "01       ---");
            EXPECT_EQ(sum[3], "03  ＞ 1.0");
            EXPECT_EQ(sum[77], "77  OUT");
            continue;
        }
        const double vrcd = vcd * (1.0 - vpd / vcd) * (1.0 - std::log10(neq) / 11.0);
        const double ratio = gi * vr1 / (vrcd / gb);
        EXPECT_NEAR(value(sum[1]), vrcd, 0.006);
        EXPECT_EQ(sum[12].substr(2), sum[1].substr(2));  // Vrcd in the ratio
        EXPECT_NEAR(value(sum[2]), ratio, 0.006);
        EXPECT_EQ(sum[3], ratio <= 1.0 ? "03  ≦ 1.0" : "03  ＞ 1.0");
        EXPECT_EQ(sum[77], ratio <= 1.0 ? "77  OK" : "77  OUT");
        ++withStrength;
    }
    EXPECT_EQ(tables, 2);  // the seaward and the landward footing
    EXPECT_GE(withStrength, 1);
}

}  // namespace
}  // namespace zuv::design
