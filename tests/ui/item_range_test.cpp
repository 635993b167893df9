// A value outside the range its quantity can take, held by a data file, is
// refused by the calculation command of the window as zuv-calc refuses it:
// the same message naming the box by its page, its caption (and the row and
// column of a box of a table or grid) and the range,
// and nothing written by either.
#include <gtest/gtest.h>
#include <QLineEdit>

#include <functional>
#include <string>

#include "data/data_file.h"
#include "data/data_session.h"
#include "input_binding_fixture.h"
#include "support/program_run.h"
#include "ui/platform/flex_grid.h"

namespace zuv::ui::binding::test {

namespace {

namespace T = data::NamiHirouTiIchi;
using D = data::DesignData;

// A bundled sample changed by `edit` and saved by the program's writer.
void edited(const fs::path& file, const std::function<void(D&)>& edit) {
    auto m = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
    edit(*m);
    data::Write_DataFile(*m, {});
}

const std::string kEpsMessage =
    "限界のコンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値εφ 側壁 外側"
    "が小さすぎます（0～10）！";

}  // namespace

// One row per value: each in a data file written by the program's writer
// from a bundled sample, opened in the window, calculated by the menu, and
// run by zuv-calc. A value of an unused fatigue rank is judged as the file
// holds it, before any rank is deleted; a rank the fatigue page shows with
// a negative width (which, typed, deletes the rank) is judged as the file
// holds it too.
TEST_F(InputBindingTest, TheWindowAndZuvCalcRefuseAValueOutsideItsRangeAlike) {
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(D&)> edit;
        std::string message;
    } cases[] = {
        {"reaction_width", "quay_wall", [](D& d) { d.HanryokuData(1, 0).Haba = -99.9; },
         "底版反力の底版反力（kN/m2） 常時 作用幅（m）が小さすぎます（0～100m）！"},
        {"draught", "quay_wall", [](D& d) { d.Hyoukou(data::HyoukouIchi::Kissui) = -99.9; },
         "設計条件(1)の喫水(m)が小さすぎます（0～100m）！"},
        {"seismic_coefficient", "quay_wall", [](D& d) { d.SekkeiShindo = -9.99; },
         "動水圧の設計震度 kが小さすぎます（0～10）！"},
        // The allowable stresses, which the tab shows captioned "許容" under the
        // allowable-stress method (not the limit-state method of the file).
        {"allowable_stress_limit_state", "quay_wall",
         [](D& d) { d.KihonJouken.KyoyouOuryoku(1) = -1998; },
         "許容の許容応力度(N/mm2) 鉄筋(σsa)が小さすぎます（10～2000N/mm2）！"},
        {"strain", "breakwater", [](D& d) { d.EpsSokuheki(0) = -9.99; }, kEpsMessage},
        // The strain of a concrete that swells, on every member, with the
        // chloride-ion check on: the first in the file is told.
        {"strain_every_member", "quay_wall",
         [](D& d) {
             d.EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
             d.EpsSokuheki(0) = d.EpsSokuheki(1) = -0.001;
             d.EpsTeiban(0) = d.EpsTeiban(1) = -0.001;
             d.EpsFooting = d.EpsKakuheki = -0.001;
         },
         kEpsMessage},
        {"unused_rank_width", "breakwater",
         [](D& d) { d.NamiHirou(0).Ti(9, T::HanryokuHaba) = -1e300; },
         "最大波高除く各波高の山 反力幅(m) 左から8列目が小さすぎます（0～100m）！"},
        {"unused_rank_cycles", "breakwater", [](D& d) { d.NamiHirou(0).Ti(12, 0) = 1e300; },
         "最大波高除く各波高のn(単位：1000回) 左から11列目が大きすぎます（0～1000000千回）！"},
        {"rank_negative_width", "breakwater",
         [](D& d) { d.NamiHirou(0).Ti(3, T::HanryokuHaba) = -1.0; },
         "最大波高除く各波高の山 反力幅(m) 左から2列目が小さすぎます（0～100m）！"},
        {"rank_negative_cycles", "breakwater", [](D& d) { d.NamiHirou(0).Ti(2, 0) = -999000; },
         "最大波高除く各波高のn(単位：1000回) 左から1列目が小さすぎます（0～1000000千回）！"},
        // A level below its range is too small (it was called too large).
        {"level_below", "quay_wall", [](D& d) { d.Hyoukou(data::HyoukouIchi::Katan) = -100.001; },
         "堤体寸法（1）のｹｰｿﾝ下端が小さすぎます（±100m以内）！"},
        {"level_above", "quay_wall", [](D& d) { d.Hyoukou(data::HyoukouIchi::Joutan) = 100.001; },
         "堤体寸法（1）のｹｰｿﾝ上端が大きすぎます（±100m以内）！"},
        // The range printed is the range the checks take: k2 of a footing
        // above 0 and at most 1, K2 and γcl above 0 (they printed 0～10).
        {"footing_k2", "breakwater", [](D& d) { d.K2Footing(0) = 1.5; },
         "限界の使用限界－変動荷重の頻度の影響を考慮するための係数k2 港外側(海側)フーチングのk2"
         "が大きすぎます（0より大きく1以下）！"},
        {"crack_k2", "breakwater", [](D& d) { d.K2Ti = 12; },
         "H19基準詳細のひび割れ幅の算定式中のK2が大きすぎます（0より大きく10以下）！"},
        {"gamma_cl", "breakwater", [](D& d) { d.Enka.Gcl = 10.5; },
         "2002年制定詳細設定の鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係"
         "数："
         "γclが大きすぎます（0より大きく10以下）！"},
    };
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = sample(c.sample, c.name);
        edited(file, c.edit);
        openByMenu(file);
        ASSERT_EQ(window->data().DataFileName, file);
        prompt.asked.clear();
        window->mnuKeiChou_Click(1);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
        EXPECT_EQ(prompt.asked[0].text, "入力データエラー\r" + c.message);
        EXPECT_TRUE(fs::is_empty(work));
        EXPECT_EQ(window->data().KeisanZumiFlag, 0);

        const fs::path out = tmp / (std::string("zuv-calc_") + c.name);
        fs::create_directories(out);
        const zuv::test::ProgramRun run =
            zuv::test::runCommand(zuv::test::zuvCalcProgram() + " --out " + zuv::test::quoted(out) +
                                  " " + zuv::test::quoted(file) + " 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 3) << run.output;
        EXPECT_EQ(run.output, "! [入力項目チェック] 入力データエラー\n" + c.message +
                                  "\nzuv-calc: the calculation stopped: 入力エラー\n");
        EXPECT_TRUE(fs::is_empty(out));
    }
}

// A box the calculation does not read keeps a value of 0 below its range,
// as the calculation keeps it: with two rooms along the face line there is
// no central room that way, and its width typed as 0 is saved; with three
// rooms the same 0 is refused by the save and the calculation alike, in the
// words of its range (a room from 0.01 m).
TEST_F(InputBindingTest, AnUnreadBoxKeepsAZeroBelowItsRangeAsTheCalculationKeepsIt) {
    ASSERT_TRUE(open());
    for (const int rooms : {2, 3}) {
        SCOPED_TRACE(rooms);
        const fs::path file = sample("quay_wall", "rooms_along_" + std::to_string(rooms));
        edited(file, [rooms](D& d) { d.Shitsusuu(data::ShitsusuuIchi::Heiko) = rooms; });
        openByMenu(file);
        as<QLineEdit>("T8")->setText(QStringLiteral("0.000"));
        prompt.asked.clear();
        const bool saved = window->save_data_Click();
        window->mnuKeiChou_Click(1);
        if (rooms == 2) {
            EXPECT_TRUE(saved);
            for (const auto& asked : prompt.asked)
                EXPECT_EQ(asked.text.find("中央室"), std::string::npos) << asked.text;
            continue;
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(prompt.asked.size(), 2u);
        for (const auto& asked : prompt.asked)
            EXPECT_EQ(asked.text,
                      "入力データエラー\r堤体寸法（2）の中央室(m) "
                      "法線平行方向が小さすぎます（0.01～100m）！");
    }
}

// A rank the fatigue page shows with the negative width the data file gave
// it is refused as the file holds it; typing 0 into its width, as the page's
// note asks, deletes the rank, and the calculation no longer refuses it.
TEST_F(InputBindingTest, ARankShownWithANegativeWidthIsRefusedUntilTheWidthIsTyped) {
    const fs::path file = sample("breakwater", "rank_negative_width");
    edited(file, [](D& d) { d.NamiHirou(0).Ti(3, T::HanryokuHaba) = -1.0; });
    ASSERT_TRUE(open());
    openByMenu(file);
    auto* grid = as<FlexGrid>("FLG_V", 0);
    EXPECT_EQ(grid->textMatrix(23, 3), "-1.000");  // the crest width of rank 3
    EXPECT_NE(grid->textMatrix(24, 3), "");        // its cycles
    BindingContext context(window->context());
    prompt.asked.clear();
    EXPECT_TRUE(chkInputValues(context));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "入力データエラー\r最大波高除く各波高の山 反力幅(m) 左から2列目が小さすぎます"
              "（0～100m）！");
    grid->setTextMatrix(23, 3, "0");
    prompt.asked.clear();
    EXPECT_FALSE(chkInputValues(context));
    EXPECT_TRUE(prompt.asked.empty());
}

}  // namespace zuv::ui::binding::test
