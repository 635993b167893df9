// Every option group and check box of the pages goes to the item its frame
// names, with the code of each option. A table written from the frames of the
// pages (the option array, the indexes it offers, the code each index stands
// for, the item) is walked in the main window: each option the page offers
// is clicked and the pages are stored; the item must hold the option's code
// while every other item of the table keeps what it held. Each check box is
// clicked once: its item (or its bit of a mask) turns over and nothing else.
// The data file is then saved, new data clears the pages, and the file opened
// again selects and ticks what was chosen.
#include "input_binding_fixture.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;
using data::DesignData;
using main::GetMode;

using IntItem = std::function<long(const DesignData&)>;
#define INT_ITEM(expr) [](const DesignData& d) -> long { return d.expr; }

// An option array: index i of first..last stands for code i, unless `codes`
// gives the code of each index from `first` on.
struct OptionGroup {
    const char* name;
    int first, last;
    IntItem item;
    std::vector<long> codes = {};
    long code(int i) const { return codes.empty() ? i : codes[i - first]; }
};

// The option groups of the design conditions, the bar settings and the
// inputs of both design methods.
std::vector<OptionGroup> optionGroups() {
    return {
        {"O堤方", 0, 1, INT_ITEM(TeitouPattern)},
        {"OKikaku", 0, 1, INT_ITEM(TekkinKikaku)},
        {"O幅", 1, 3, INT_ITEM(SokuhekiSayouHaba)},
        {"O壁換算", 1, 3, INT_ITEM(SokuhekiKanzan)},
        {"O凸T", 1, 4, INT_ITEM(TotsuShoriTeiban)},
        {"O凸F", 1, 4, INT_ITEM(TotsuShoriFooting)},
        {"O底換算", 0, 1, INT_ITEM(GouseiKajuuKanzan)},
        {"O背面土圧Sw", 0, 1, INT_ITEM(HaimenDoatsuSw)},
        {"OTH", 1, 2, INT_ITEM(TeibanHaikinJun)},
        {"O摩", 1, 2, INT_ITEM(MatSeisuiatsuSw)},
        {"ONukeR", 1, 2, INT_ITEM(NukedashiHani)},
        {"ONukeL2", 0, 1, INT_ITEM(NukedashiIchi)},
        {"ONukeP", 1, 2, INT_ITEM(NukedashiKajuuSw)},
        {"ONukeW", 0, 1, INT_ITEM(NukedashiHaba)},
        {"O側M", 1, 2, INT_ITEM(GuukakuHaatsuKouryo)},
        {"Oλ", 1, 2, INT_ITEM(LambdaKeisuu)},
        {"O四辺", 1, 5, INT_ITEM(ShihenKeisan)},
        {"OFSSw", 1, 3, INT_ITEM(FootingSendanDanmen)},
        {"O荷重比較S", 1, 3, INT_ITEM(SokuhekiKajuuSaiyou)},
        {"O荷重比較T", 1, 3, INT_ITEM(TeibanKajuuSaiyou)},
        {"O丸め", 1, 2, INT_ITEM(MarumeHouhou)},
        {"OKetaK", 2, 3, INT_ITEM(KetaKajuu)},
        {"OKetaM", 2, 3, INT_ITEM(KetaMoment)},
        {"O補正", 1, 2, INT_ITEM(FutsuriaiHoseiSw)},
        {"O補正2", 1, 2, INT_ITEM(FutsuriaiHoseiSw2)},
        {"OLWL", 1, 2, INT_ITEM(LwlKentouSw)},
        {"O※", 0, 2, INT_ITEM(KomeMarkHyouji)},
        {"OC", 1, 2, INT_ITEM(SiyouKaburiSw)},
        {"O交", 1, 2, INT_ITEM(HirouKoubanSw)},
        {"Oφ", 1, 3, INT_ITEM(HirouKeiSaiyou)},
        {"O波荷重", 1, 2, INT_ITEM(HaatsuMinusShori)},
        {"Oふた", 1, 2, INT_ITEM(FutaJuuryouSw)},
        {"OZo", 1, 2, INT_ITEM(JoutaiHyoujiSw)},
        {"OMoji", 1, 2, INT_ITEM(KajuuMojiSizeSw)},
        {"OYoko", 0, 1, INT_ITEM(YokoZuMuki)},
        {"OYo", 0, 1, INT_ITEM(YouatsuHani)},
        {"O内部水圧", 0, 1, INT_ITEM(NaibuSuiatsuSw)},
        {"O陸側載荷重", 0, 1, INT_ITEM(RikugawaSaikaSw)},
        {"OLySel", 0, 1, INT_ITEM(LySaiyou)},
        {"O底版全出力", 0, 1, INT_ITEM(TeibanZenShutsuryoku)},
        {"Oせん断", 0, 2, INT_ITEM(SendanModel)},
        // "モーメント分割数": ６ and ８.
        {"oM", 1, 2, INT_ITEM(MomentBunkatsu), {6, 8}},
        // "鉄筋ﾋﾟｯﾁ(cm)": 12.5/25/50, 15/30/60, 10/20/40.
        {"opt_p1", 1, 3, INT_ITEM(TekkinPitchCode)},
        // The allowable-stress method.
        {"O据付", 1, 2, INT_ITEM(SuetsukeKajuuSw)},
        {"O対称", 1, 2, INT_ITEM(TaishouHaikinSw)},
        {"O静", 1, 2, INT_ITEM(SeionKentouSw)},
        // The limit-state method: option 1 gives code 1, the other 2.
        {"O鉄", 1, 2, INT_ITEM(TekkinKeiSaiyou)},
        {"O示方", 1, 2, INT_ITEM(EnkabutsuKentouSw)},
        {"OHirou", 1, 2, INT_ITEM(HirouGairyokuSw)},
    };
}

// A check box and the item it turns over: a flag, or bit `bit` of a mask.
struct CheckBox {
    const char* name;
    int index;
    IntItem item;
    int bit = -1;
    long value(const DesignData& d) const {
        const long v = item(d);
        return bit < 0 ? v : (v >> bit) & 1;
    }
};

std::vector<CheckBox> checkBoxes() {
    std::vector<CheckBox> t;
    t.push_back({"Chk堤頭側底版省略", kNoIndex, INT_ITEM(TeitouTeibanShouryakuSw)});
    // "有効厚にハンチ/3を考慮する箇所": box i is bit i.
    for (int i = 0; i <= 19; ++i) t.push_back({"ChkH", i, INT_ITEM(HanchiKouryoMask), i});
    // "検討潮位" of both directions: box i is tide case i (4 and 8 unused).
    for (int i : {1, 2, 3, 5, 6, 7}) {
        t.push_back({"Chk検討潮位", i, [i](const DesignData& d) -> long {
                         return d.KentouChoui(i, 0);
                     }});
        t.push_back({"Chk検討潮位Tei", i, [i](const DesignData& d) -> long {
                         return d.KentouChoui(i, 1);
                     }});
    }
    t.push_back({"ChkYoDai", kNoIndex, INT_ITEM(YouatsuDaikeiSw)});
    // "検討する壁": box i is wall i.
    for (int i = 0; i <= 3; ++i)
        t.push_back({"ChkDoSw", i, [i](const DesignData& d) -> long {
                         return d.DousuiatsuKentouSw(i);
                     }});
    return t;
}

std::string nameOf(const char* name, int index) {
    return index == kNoIndex ? name : std::string(name) + "(" + std::to_string(index) + ")";
}

class OptionWalk : public InputBindingTest, public ::testing::WithParamInterface<const char*> {
  protected:
    bool offered(const char* name, int index) {
        QWidget* w = get(name, index);
        return w && bringUp(w) && w->isVisible();
    }
    void clickOn(const char* name, int index) {
        QWidget* w = get(name, index);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
};

TEST_P(OptionWalk, EveryOptionAndCheckBoxFeedsItsItem) {
    ASSERT_TRUE(open());
    const fs::path file = sample(GetParam());
    openByMenu(file);
    DesignData& d = window->data();

    const std::vector<OptionGroup> groups = optionGroups();
    const std::vector<CheckBox> boxes = checkBoxes();
    std::vector<long> groupHolds, boxHolds;
    for (const OptionGroup& g : groups) groupHolds.push_back(g.item(d));
    for (const CheckBox& c : boxes) boxHolds.push_back(c.value(d));
    // Everything of the table holds what it held, but `except`.
    auto expectOthersKept = [&](const std::string& what) {
        for (std::size_t j = 0; j < groups.size(); ++j)
            EXPECT_EQ(groups[j].item(d), groupHolds[j])
                << what << " changed the item of " << groups[j].name;
        for (std::size_t j = 0; j < boxes.size(); ++j)
            EXPECT_EQ(boxes[j].value(d), boxHolds[j])
                << what << " changed the item of " << nameOf(boxes[j].name, boxes[j].index);
    };

    std::vector<int> finalIndex(groups.size(), -1);
    int offeredGroups = 0;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const OptionGroup& g = groups[k];
        if (!offered(g.name, g.first)) continue;
        ++offeredGroups;
        // Every index in turn, ending on one other than the one first held.
        std::vector<int> order;
        for (int i = g.first; i <= g.last; ++i) order.push_back(i);
        order.push_back(groupHolds[k] == g.code(g.last) ? g.first : g.last);
        for (int i : order) {
            const std::string what = nameOf(g.name, i);
            ASSERT_TRUE(offered(g.name, i)) << what;
            clickOn(g.name, i);
            ASSERT_TRUE(input_pages::IsSelected(controls(), g.name, i)) << what;
            ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << what;
            EXPECT_EQ(g.item(d), g.code(i)) << what;
            groupHolds[k] = g.code(i);
            expectOthersKept(what);
        }
        finalIndex[k] = order.back();
    }
    EXPECT_GE(offeredGroups, 30);

    std::vector<bool> clicked(boxes.size(), false);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const CheckBox& c = boxes[k];
        const std::string what = nameOf(c.name, c.index);
        if (!offered(c.name, c.index)) continue;
        clickOn(c.name, c.index);
        ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << what;
        EXPECT_EQ(c.value(d), 1 - boxHolds[k]) << what;
        boxHolds[k] = 1 - boxHolds[k];
        clicked[k] = true;
        expectOthersKept(what);
    }

    ASSERT_TRUE(window->save_data_Click());
    window->new_data_Click();
    openByMenu(file);
    ASSERT_EQ(d.DataFileName, file);
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (finalIndex[k] < 0) continue;
        const OptionGroup& g = groups[k];
        EXPECT_EQ(g.item(d), groupHolds[k]) << g.name << " after the file was opened again";
        EXPECT_TRUE(input_pages::IsSelected(controls(), g.name, finalIndex[k]))
            << nameOf(g.name, finalIndex[k]) << " after the file was opened again";
    }
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (!clicked[k]) continue;
        const CheckBox& c = boxes[k];
        const std::string what = nameOf(c.name, c.index);
        EXPECT_EQ(c.value(d), boxHolds[k]) << what << " after the file was opened again";
        EXPECT_EQ(input_pages::IsSelected(controls(), c.name, c.index), boxHolds[k] == 1)
            << what << " after the file was opened again";
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, OptionWalk,
                         ::testing::Values("breakwater_head", "breakwater_h11", "quay_wall"));

}  // namespace
}  // namespace zuv::ui::binding::test
