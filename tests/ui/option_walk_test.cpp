// Every option group and check box of the pages goes to the item its frame
// names, with the code of each option. A table written from the frames of the
// pages (the option array, the indexes it offers, the code each index stands
// for, the item) is walked in the main window: each option the page offers
// is clicked and the pages are stored; the item must hold the option's code
// while every other item of the table keeps what it held. Each check box is
// clicked once: its item (or its bit of a mask) turns over and nothing else.
// The data file is then saved, new data clears the pages, and the file opened
// again selects and ticks what was chosen. The lists likewise, entry by
// entry.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>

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
    const char* frame = nullptr;          // the frame around the options
    std::vector<const char*> texts = {};  // the text of each option, first..last
    long code(int i) const { return codes.empty() ? i : codes[i - first]; }
};

// The option groups of the design conditions, the bar settings and the
// inputs of both design methods.
std::vector<OptionGroup> optionGroups() {
    return {
        {"O堤方", 0, 1, INT_ITEM(TeitouPattern), {}, "堤頭側の設定", {}},
        {"OKikaku", 0, 1, INT_ITEM(TekkinKikaku), {}, "鉄筋の規格", {}},
        {"O幅", 1, 3, INT_ITEM(SokuhekiSayouHaba), {}, "完成後側壁の換算作用幅", {}},
        {"O壁換算", 1, 3, INT_ITEM(SokuhekiKanzan), {}, "完成後側壁設計荷重の換算方法", {}},
        {"O凸T", 1, 4, INT_ITEM(TotsuShoriTeiban)},
        {"O凸F",
         1,
         4,
         INT_ITEM(TotsuShoriFooting),
         {},
         "合成荷重に凸型が発生した場合の処理－フーチング",
         {}},
        {"O底換算",
         0,
         1,
         INT_ITEM(GouseiKajuuKanzan),
         {},
         "合成荷重に変化点がある場合の換算ルール－底版、フーチング",
         {}},
        {"O背面土圧Sw", 0, 1, INT_ITEM(HaimenDoatsuSw), {}, "背面土圧作用時の後壁の設計荷重", {}},
        {"OTH", 1, 2, INT_ITEM(TeibanHaikinJun), {}, "底版鉄筋の配筋順", {}},
        {"O摩", 1, 2, INT_ITEM(MatSeisuiatsuSw), {}, "摩擦増大マット考慮時の静水圧－底版", {}},
        {"ONukeR", 1, 2, INT_ITEM(NukedashiHani), {}, "隔壁－底版の抜け出しの作用範囲(鉛直筋)", {}},
        {"ONukeL2",
         0,
         1,
         INT_ITEM(NukedashiIchi),
         {},
         "隔壁－側壁との抜け出しの作用力の検討位置",
         {}},
        {"ONukeP",
         1,
         2,
         INT_ITEM(NukedashiKajuuSw),
         {},
         "隔壁－底版の抜け出し計算に使用する荷重",
         {}},
        {"ONukeW", 0, 1, INT_ITEM(NukedashiHaba), {}, "隔壁－底版との抜け出しの作用幅LX", {}},
        {"O側M",
         1,
         2,
         INT_ITEM(GuukakuHaatsuKouryo),
         {},
         "法線直角方向側壁の隅角部Ⅲのモーメント",
         {}},
        {"Oλ", 1, 2, INT_ITEM(LambdaKeisuu), {}, "辺長比λとモーメント係数", {}},
        {"O四辺",
         1,
         5,
         INT_ITEM(ShihenKeisan),
         {},
         "完成後側壁外側からの荷重作用時(波圧、主働土圧)のモーメント計算",
         {}},
        {"OFSSw", 1, 3, INT_ITEM(FootingSendanDanmen), {}, "フーチングのせん断力の検討断面", {}},
        {"O荷重比較S", 1, 3, INT_ITEM(SokuhekiKajuuSaiyou)},
        {"O荷重比較T", 1, 3, INT_ITEM(TeibanKajuuSaiyou)},
        {"O丸め", 1, 2, INT_ITEM(MarumeHouhou), {}, "丸めの方法", {}},
        {"OKetaK", 2, 3, INT_ITEM(KetaKajuu), {}, "小数点以下桁数－荷重", {}},
        {"OKetaM", 2, 3, INT_ITEM(KetaMoment), {}, "小数点以下桁数－モーメント", {}},
        {"O補正",
         1,
         2,
         INT_ITEM(FutsuriaiHoseiSw),
         {},
         "側壁隅角部の不釣合モーメント補正(Ⅲ軸について)",
         {}},
        {"O補正2", 1, 2, INT_ITEM(FutsuriaiHoseiSw2)},
        {"OLWL", 1, 2, INT_ITEM(LwlKentouSw), {}, "L.W.L時の検討（防波堤のみ）※現在未使用", {}},
        {"O※", 0, 2, INT_ITEM(KomeMarkHyouji), {}, "※マークの表示方法", {}},
        {"OC", 1, 2, INT_ITEM(SiyouKaburiSw), {}, "使用限界のかぶりC", {}},
        {"O交",
         1,
         2,
         INT_ITEM(HirouKoubanSw),
         {},
         "疲労限界－コンクリート応力度(σc)が交番する場合",
         {}},
        {"Oφ",
         1,
         3,
         INT_ITEM(HirouKeiSaiyou),
         {},
         "疲労限界－径の異なる交互配筋の場合のφの採用ルール",
         {}},
        {"O波荷重",
         1,
         2,
         INT_ITEM(HaatsuMinusShori),
         {},
         "側壁波圧作用時において合計荷重がマイナス値になった場合",
         {}},
        {"Oふた", 1, 2, INT_ITEM(FutaJuuryouSw)},
        {"OZo", 1, 2, INT_ITEM(JoutaiHyoujiSw), {}, "モーメント総括に状態を表示する", {}},
        {"OMoji", 1, 2, INT_ITEM(KajuuMojiSizeSw), {}, "荷重図－荷重値の文字サイズ", {}},
        {"OYoko", 0, 1, INT_ITEM(YokoZuMuki)},
        {"OYo",
         0,
         1,
         INT_ITEM(YouatsuHani),
         {},
         "揚圧力の作用範囲",
         {"隔室全体(フーチング除く)", "底版全体(フーチング含む)"}},
        {"O内部水圧",
         0,
         1,
         INT_ITEM(NaibuSuiatsuSw),
         {},
         "法線平行方向側壁陸側の内部水圧(係船岸のみ)",
         {}},
        {"O陸側載荷重", 0, 1, INT_ITEM(RikugawaSaikaSw)},
        {"OLySel", 0, 1, INT_ITEM(LySaiyou), {}, "モーメント計算時のLyの採用ルール", {}},
        {"O底版全出力", 0, 1, INT_ITEM(TeibanZenShutsuryoku), {}, "配筋結果の出力－底版", {}},
        {"Oせん断",
         0,
         2,
         INT_ITEM(SendanModel),
         {},
         "フーチングのせん断力の検討(限界状態のみ)",
         {}},
        {"oM", 1, 2, INT_ITEM(MomentBunkatsu), {6, 8}, "モーメント分割数", {"６", "８"}},
        {"opt_p1",
         1,
         3,
         INT_ITEM(TekkinPitchCode),
         {},
         "鉄筋ﾋﾟｯﾁ(cm)",
         {"12.5/25/50", "15/30/60", "10/20/40"}},
        // The allowable-stress method.
        {"O据付",
         1,
         2,
         INT_ITEM(SuetsukeKajuuSw),
         {},
         "据付時隔壁の荷重",
         {"長期荷重（Ｐ＝Ｐ／１．５）に換算する", "短期荷重(Ｐはそのまま)とする"}},
        {"O対称",
         1,
         2,
         INT_ITEM(TaishouHaikinSw),
         {},
         "配筋方法※現在未使用",
         {"対称配筋", "非対称配筋"}},
        {"O静",
         1,
         2,
         INT_ITEM(SeionKentouSw),
         {},
         "静穏時の検討(底版、フーチング)をする(防波堤のみ)",
         {"検討する", "検討しない"}},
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
    const char* frame = nullptr;
    long value(const DesignData& d) const {
        const long v = item(d);
        return bit < 0 ? v : (v >> bit) & 1;
    }
};

std::vector<CheckBox> checkBoxes() {
    std::vector<CheckBox> t;
    t.push_back({"Chk堤頭側底版省略", kNoIndex, INT_ITEM(TeitouTeibanShouryakuSw)});
    // "有効厚にハンチ/3を考慮する箇所": box i is bit i.
    for (int i = 0; i <= 19; ++i)
        t.push_back({"ChkH", i, INT_ITEM(HanchiKouryoMask), i, "有効厚にハンチ/3を考慮する箇所"});
    // "検討潮位" of both directions: box i is tide case i (4 and 8 unused).
    for (int i : {1, 2, 3, 5, 6, 7}) {
        t.push_back({"Chk検討潮位", i,
                     [i](const DesignData& d) -> long { return d.KentouChoui(i, 0); }, -1,
                     "検討潮位"});
        t.push_back({"Chk検討潮位Tei", i,
                     [i](const DesignData& d) -> long { return d.KentouChoui(i, 1); }});
    }
    t.push_back({"ChkYoDai", kNoIndex, INT_ITEM(YouatsuDaikeiSw)});
    // "検討する壁": box i is wall i.
    for (int i = 0; i <= 3; ++i)
        t.push_back({"ChkDoSw", i,
                     [i](const DesignData& d) -> long { return d.DousuiatsuKentouSw(i); }, -1,
                     "検討する壁"});
    return t;
}

// Whether a frame titled `title` holds the control.
bool inFrame(QWidget* w, const char* title) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p); g && g->title() == QString::fromUtf8(title))
            return true;
    return false;
}

// A list and the item its choice gives: the entry's place in the list, or
// the number its text reads.
struct ListBox {
    const char* name;
    int index;
    IntItem item;
    bool byText;
};

std::vector<ListBox> listBoxes() {
    return {
        // Rooms along and across the face line, 1 to 8.
        {"cbo_T1", kNoIndex, INT_ITEM(Shitsusuu(1)), true},
        {"cbo_T2", kNoIndex, INT_ITEM(Shitsusuu(2)), true},
        // The footing: none, both sides, seaward only, landward only.
        {"Cbo_F", kNoIndex, INT_ITEM(FootingData(0).Kbn), false},
        // "使用鉄筋径", the upper and the lower limit.
        {"Combo1", kNoIndex, INT_ITEM(TekkinJougen), false},
        {"Combo2", kNoIndex, INT_ITEM(TekkinKagen), false},
        // "隔室自重に追加する荷重(kN/m2)", rows 箇所1 and 箇所2: the room (0 none).
        {"cbo_Extra自重", 0, INT_ITEM(TsuikaJijuuShitsu(0)), true},
        {"cbo_Extra自重", 1, INT_ITEM(TsuikaJijuuShitsu(1)), true},
    };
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

TEST_P(OptionWalk, EveryOptionCheckBoxAndListFeedsItsItem) {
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
            if (g.frame) {
                EXPECT_TRUE(inFrame(get(g.name, i), g.frame)) << what << " " << g.frame;
            }
            if (!g.texts.empty()) {
                EXPECT_EQ(as<QAbstractButton>(g.name, i)->text(),
                          QString::fromUtf8(g.texts[i - g.first]))
                    << what;
            }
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
        if (c.frame) {
            EXPECT_TRUE(inFrame(get(c.name, c.index), c.frame)) << what << " " << c.frame;
        }
        clickOn(c.name, c.index);
        ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << what;
        EXPECT_EQ(c.value(d), 1 - boxHolds[k]) << what;
        boxHolds[k] = 1 - boxHolds[k];
        clicked[k] = true;
        expectOthersKept(what);
    }

    // The lists, every entry in turn, ending on the one before the last.
    const std::vector<ListBox> lists = listBoxes();
    std::vector<int> listFinal(lists.size(), -1);
    std::vector<long> listHolds(lists.size());
    for (std::size_t k = 0; k < lists.size(); ++k) {
        const ListBox& l = lists[k];
        const std::string what = nameOf(l.name, l.index);
        auto* list = as<QComboBox>(l.name, l.index);
        if (!offered(l.name, l.index)) continue;
        std::vector<int> order;
        for (int i = 0; i < list->count(); ++i) order.push_back(i);
        order.push_back(list->count() - 2);
        for (int i : order) {
            list->setCurrentIndex(i);
            QApplication::processEvents();
            ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << what << " entry " << i;
            const long code = l.byText ? list->itemText(i).toLong() : i;
            EXPECT_EQ(l.item(d), code) << what << " entry " << i;
            listHolds[k] = code;
            expectOthersKept(what);
        }
        listFinal[k] = order.back();
    }
    // The room lists offer 1 to 8 rooms, the room of an additional weight
    // none or one of the eight.
    EXPECT_EQ(as<QComboBox>("cbo_T1")->itemText(0), "1");
    EXPECT_EQ(as<QComboBox>("cbo_T1")->count(), 8);
    EXPECT_EQ(as<QComboBox>("cbo_Extra自重", 1)->count(), 9);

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
    for (std::size_t k = 0; k < lists.size(); ++k) {
        if (listFinal[k] < 0) continue;
        const ListBox& l = lists[k];
        const std::string what = nameOf(l.name, l.index);
        EXPECT_EQ(l.item(d), listHolds[k]) << what << " after the file was opened again";
        EXPECT_EQ(as<QComboBox>(l.name, l.index)->currentIndex(), listFinal[k])
            << what << " after the file was opened again";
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

#undef INT_ITEM
