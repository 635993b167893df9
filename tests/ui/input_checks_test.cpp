// The input checks before a calculation: the plausibility checks in their
// order with their messages, and the refusal of box texts the data model
// cannot hold.
#include "ui/binding/input_checks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "captions_beside.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data/item_bounds.h"
#include "input_binding_fixture.h"
#include "screenshot.h"
#include "support/program_run.h"
#include "ui/input_pages/safety_factors.h"
#include "ui/platform/flex_grid.h"
#include "ui/platform/qt_prompt.h"

namespace zuv::ui::binding::test {

// The checks on the controls of the pages: what the engineer sees is judged,
// as a store of the pages (all of them, as the program builds them) would
// leave it in the data model.
class InputChecksPageTest : public InputBindingTest {
  protected:
    void SetUp() override {
        InputBindingTest::SetUp();
        ASSERT_TRUE(open());
        showPassing();
        prompt.asked.clear();
    }

    bool check() {
        BindingContext c(window->context());
        return chkInputValues(c);
    }

    void set(const char* name, int index, const char* text) {
        box(name, index)->setText(QString::fromUtf8(text));
    }
    void set(const char* name, const char* text) { set(name, kNoIndex, text); }

    // The passing caisson of the table above, in the boxes.
    void showPassing() {
        select("OS", 0);
        set("Txt", 2, "12.0");  // the crown
        set("T4", "10.000");
        set("T5", "0.000");
        set("T6", "4.000");
        set("T7", "4.000");
        set("T8", "4.000");
        set("T9", "4.000");
        as<QComboBox>("cbo_T1")->setCurrentText("3");
        as<QComboBox>("cbo_T2")->setCurrentText("3");
        set("T10", "0.300");
        set("T11", 0, "0.400");
        set("T11", 1, "0.400");
        set("T11", 2, "0.500");
        set("T12", "0.250");
        set("T13", "0.600");
        choose("Cbo_F", 1);
        set("T14", "2.000");
        set("T15", "0.500");
        set("T16", "1.000");
        set("T70", "0.500");
        set("T71", "8.000");
        set("T72", "0.300");
        for (int k = 0; k < 6; ++k) set("Tか", k, "10.0");
        choose("Combo1", 5);
        choose("Combo2", 2);
        d->Enka.Clim = 1.2;
        d->Enka.Nensuu = 50;
        d->Enka.Dk = 0.5;
        d->Enka.D0 = 200;
        const char* tg[] = {"345.0", "24.0", "0.0050", "0.0050", "200.0", "25.0", "490.0"};
        for (int k = 0; k < 7; ++k) set("TG", k, tg[k]);
        // Unit weights (kN/m3) of concrete, lid, sand in air and under water,
        // sea water, ballast 1 floating / finished, mat, ballast 2 floating /
        // finished (no second ballast), K0 of the filling, the allowable
        // stresses σsa, σca, τa and σsl.
        const char* weights[] = {"24.50", "23.00", "18.00", "10.00", "10.10",
                                 "10.00", "10.00", "20.00", "0.00",  "0.00"};
        for (int i = 1; i <= 10; ++i) set("T単重", i, weights[i - 1]);
        set("Txt", 1, "0.60");
        set("T許", 0, "196.0");
        set("T許", 1, "9.0");
        set("T許", 2, "0.90");
        set("TG", 10, "120.0");
        // The internal water level after completion, within the caisson.
        set("TH1", 14, "8.000");
    }

    // The one box shown since the check ran: (title, text).
    std::pair<std::string, std::string> shownBox() const {
        EXPECT_EQ(prompt.asked.size(), 1u);
        if (prompt.asked.empty()) return {};
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
        EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::Ok);
        return {prompt.asked[0].title, prompt.asked[0].text};
    }

    // A failing text in one box of the passing inputs at a time: the check
    // reports it under its title and leaves the text as it was.
    struct BoxCase {
        const char* name;
        int index;
        const char* text;
        const char* message;
    };
    // The box of the checks: title "入力項目チェック", the line
    // "入力データエラー" before the message; or the input-error box of the
    // pages (title "入力エラー") for a text that is no number.
    void expectEachRefused(std::span<const BoxCase> cases, bool byTheChecks = true) {
        for (const BoxCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + c.text);
            showPassing();
            const QString kept = box(c.name, c.index)->text();
            set(c.name, c.index, c.text);
            prompt.asked.clear();
            EXPECT_TRUE(check());
            const auto [title, text] = shownBox();
            EXPECT_EQ(title, byTheChecks ? "入力項目チェック" : "入力エラー");
            EXPECT_EQ(text, std::string(byTheChecks ? "入力データエラー\r" : "") + c.message);
            EXPECT_EQ(box(c.name, c.index)->text().toStdString(), c.text);
            box(c.name, c.index)->setText(kept);
        }
    }
};

TEST_F(InputChecksPageTest, PassingInputsShowNoMessage) {
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(InputChecksPageTest, AFailingControlIsReportedUnderTheCheckTitleAndNothingIsCorrected) {
    // The checks read the boxes as numbers; T14 is the footing's width (幅),
    // T15 the tip height (先端高), T16 the root height (付根高).
    const BoxCase cases[] = {
        {"T5", kNoIndex, "10.000",
         "堤体寸法（1）のｹｰｿﾝ上端≦ｹｰｿﾝ下端です（差が0."
         "01m未満）。ｹｰｿﾝ上端＞ｹｰｿﾝ下端にしてください！"},
        {"T9", kNoIndex, "", "堤体寸法（2）の中央室(m) 法線直角方向が小さすぎます（0.01～100m）！"},
        {"T11", 2, "0", "堤体寸法（2）の側壁厚(m)が小さすぎます（0より大きく100m以下）！"},
        {"Tか", 0, "45.0",
         "堤体寸法（1）のかぶり(純かぶり)(cm) "
         "側壁外側が最も薄い壁の厚さ（堤体寸法（2）の前壁厚(m)・後壁厚(m)・"
         "側壁厚(m)の最小）を超えています！"},
        {"Tか", 1, "0.9",
         "堤体寸法（1）のかぶり(純かぶり)(cm) 側壁内側が小さすぎます（1～10000cm）！"},
        {"Tか", 5, "101.0",
         "堤体寸法（1）のかぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ上側がフーチング 付根高(m)を超えています！"},
        {"T14", kNoIndex, "0.000", "堤体寸法（1）のフーチング 幅(m)が小さすぎます（0.01～100m）！"},
        {"T15", kNoIndex, "-0.100",
         "堤体寸法（1）のフーチング 先端高(m)が小さすぎます（0～100m）！"},
        {"T16", kNoIndex, "0.000",
         "堤体寸法（1）のかぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ下側がフーチング 付根高(m)を超えています！"},
    };
    expectEachRefused(cases);
}

// The materials of the limit-state method are refused below their ranges
// where the pages choose that method; under the allowable-stress method,
// which does not read them, a value of 0 or more passes (their tab shows
// the allowable stresses then) and a negative one is refused.
TEST_F(InputChecksPageTest, TheLimitStateMaterialsAreJudgedWhereTheMethodReadsThem) {
    const BoxCase limitState[] = {
        {"TG", 6, "0.0", "限界の鉄筋の引張強度 fuk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
        {"TG", 3, "0.00001",
         "限界の上(内)筋の許容ひび割れ幅Wlimの係数が小さすぎます（0.0001～10）！"},
    };
    for (const BoxCase& c : limitState) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        showPassing();
        const QString kept = box(c.name, c.index)->text();
        set(c.name, c.index, c.text);
        prompt.asked.clear();
        EXPECT_FALSE(check()) << shownBox().second;
        select("OS", 1);
        prompt.asked.clear();
        EXPECT_TRUE(check());
        EXPECT_EQ(shownBox().second, std::string("入力データエラー\r") + c.message);
        box(c.name, c.index)->setText(kept);
    }
    showPassing();
    set("TG", 6, "-1.0");
    prompt.asked.clear();
    EXPECT_TRUE(check());
    EXPECT_EQ(shownBox().second,
              "入力データエラー\r限界の鉄筋の引張強度 fuk(N/mm2)が小さすぎます（10～2000N/mm2）！");
}

// The boxes of weights and allowable stresses are judged as the
// data model would store them, rounded to the unit of the box: a weight of
// 0.004 kN/m3 stores 0.00, an allowable stress of 0.04 N/mm2 stores 0.0.
// The passing inputs show the allowable-stress method, under which the
// allowable stresses count (σsl of the limit-state method is judged in the
// calculation of a limit-state data file further on).
TEST_F(InputChecksPageTest, AnImpossibleWeightStressOrThicknessIsRefusedAsItWouldBeStored) {
    const BoxCase allowableStress[] = {
        {"T単重", 3, "-19.80",
         "設計条件(2)の単位体積重量(kN/m3) 中詰砂（空中）が小さすぎます（0～100kN/m3）！"},
        {"T単重", 1, "0.004",
         "設計条件(2)の単位体積重量(kN/m3) "
         "鉄筋コンクリートが小さすぎます（0より大きく100kN/m3以下）！"},
        {"T単重", 5, "-0.01",
         "設計条件(2)の単位体積重量(kN/m3) 海水が小さすぎます（0より大きく100kN/m3以下）！"},
        {"Txt", 1, "-0.60", "設計条件(2)の中詰静止土圧係数が小さすぎます（0～10）！"},
        {"T許", 0, "0.04", "許容の許容応力度(N/mm2) 鉄筋(σsa)が小さすぎます（10～2000N/mm2）！"},
        {"T許", 2, "-0.45", "許容の許容応力度(N/mm2) せん断(τa)が小さすぎます（0.01～200N/mm2）！"},
        {"T74", kNoIndex, "-0.500", "堤体寸法（1）の厚さ(m) ﾊﾞﾗｽﾄ材２が小さすぎます（0～100m）！"},
        {"T73", kNoIndex, "-0.050",
         "堤体寸法（1）の厚さ(m) 摩擦増大マットが小さすぎます（0～100m）！"},
    };
    expectEachRefused(allowableStress);
    // Values that are meaningful pass: an absent material weighing 0, a
    // weight that stores 0.01 rather than 0.
    for (const auto& [index, text] : {std::pair{10, "0.00"}, std::pair{1, "0.006"}}) {
        SCOPED_TRACE(text);
        showPassing();
        set("T単重", index, text);
        prompt.asked.clear();
        EXPECT_FALSE(check());
        EXPECT_TRUE(prompt.asked.empty());
    }
}

// Without a footing the checks of its dimensions and covers are skipped: a
// footing of no width or root height, covers beyond the root pass. A value
// its quantity cannot take is refused all the same, by its range, as every
// item the data holds: a negative tip height.
TEST_F(InputChecksPageTest, WithoutAFootingItsBoxesAreNotJudged) {
    choose("Cbo_F", 0);
    set("T14", "0.000");
    set("T15", "0.000");
    set("T16", "0.000");
    set("Tか", 4, "50.0");
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompt.asked.empty());
    set("T15", "-1.000");
    EXPECT_TRUE(check());
    EXPECT_EQ(shownBox().second,
              "入力データエラー\r堤体寸法（1）のフーチング 先端高(m)が小さすぎます（0～100m）！");
}

// Where the chloride check is made under the limit-state method; without
// it the settings are not read, and a Dk of 0 passes.
TEST_F(InputChecksPageTest, TheChlorideSettingsAreReadFromTheDataModel) {
    d->Enka.Dk = 0;
    EXPECT_FALSE(check()) << shownBox().second;
    select("O示方", 2);  // する: the chloride check made
    select("OS", 1);
    EXPECT_TRUE(check());
    EXPECT_EQ(shownBox().second,
              "入力データエラー\r2002年制定詳細設定のコンクリートの塩化物イオンに対する拡散係数の"
              "特性値：Dk(cm2/年)が小さすぎます（0.00001～10000cm2/年）！");
}

// Boxes the plausibility checks do not look at are refused too: their text
// would otherwise be stored as 0. A text that is no number is named by the
// box's tab and the caption the bounds give its item, in the pages'
// input-error box: "nan", "inf" and "infinity" are no numbers an engineer
// means, nor are "-", "." or a number with a unit or a decimal comma. A
// number beyond what a data file holds (1e999 is beyond a double, 1e301
// beyond the largest stored magnitude) is still a number: refused by the
// bound of its box, in the words of the checks and zuv-calc. A number longer
// than any the program writes is judged as the number it is: 65 digits lie
// beyond any bound, and 30,000 digits of 2.555... store 2.556.
TEST_F(InputChecksPageTest, ATextOrANumberBeyondRangeIsRefusedNamingWhereItIs) {
    using namespace data::codes;
    struct Typed {
        const char* name;
        int index;
        std::string text;
        const char* page;
        std::string caption;  // the bound's caption of the box's item
    };
    const Typed texts[] = {
        {"T4", kNoIndex, "abc", "堤体寸法（1）", boundCaption("Hyoukou", {HyoukouIchi::Joutan})},
        {"T74", kNoIndex, "0.5m", "堤体寸法（1）", boundCaption("Sunpou", {SunpouIchi::Ballast2})},
        {"Tか", 2, "1,5", "堤体寸法（1）", boundCaption("Sunpou", {SunpouIchi::KaburiShitaTeiban})},
        {"T72", kNoIndex, "nan", "堤体寸法（1）", boundCaption("Sunpou", {SunpouIchi::Futa})},
        {"T71", kNoIndex, "inf", "堤体寸法（1）", boundCaption("Sunpou", {SunpouIchi::Chuuzume})},
        {"T70", kNoIndex, "-infinity", "堤体寸法（1）",
         boundCaption("Sunpou", {SunpouIchi::Ballast1})},
        {"T13", kNoIndex, ".", "堤体寸法（1）", boundCaption("Sunpou", {SunpouIchi::Teiban})},
        {"T11", 0, "-", "堤体寸法（2）", boundCaption("HekiAtsu.Zenpeki", {})},
    };
    std::vector<std::string> messages;
    for (const Typed& t : texts)
        messages.push_back("数値として読み取れない入力があります。\r" + std::string(t.page) + "の" +
                           t.caption + "：「" + t.text + "」");
    std::vector<BoxCase> cases;
    for (std::size_t k = 0; k < std::size(texts); ++k)
        cases.push_back(
            {texts[k].name, texts[k].index, texts[k].text.c_str(), messages[k].c_str()});
    expectEachRefused(cases, false);

    const double inf = std::numeric_limits<double>::infinity();
    const std::string digits65(65, '1');
    // HiT(57): the pressure of point 7 of the largest wave, head direction.
    const std::string bounds[] = {
        boundWords(*d, "HekiAtsu.Zenpeki", {}, inf),
        boundWords(*d, "NamiHirou(%).Ti(%,%)", {1, 1, 13 + 7}, inf),
        boundWords(*d, "Hyoukou", {HyoukouIchi::Joutan}, -1e301),
        boundWords(*d, "Sunpou", {SunpouIchi::Futa}, 1.1111111111111111e64),
    };
    for (const std::string& b : bounds) ASSERT_FALSE(b.empty());
    const BoxCase beyond[] = {
        {"T11", 0, "1e999", bounds[0].c_str()},
        {"HiT", 57, "1e400", bounds[1].c_str()},
        {"T4", kNoIndex, "-1e301", bounds[2].c_str()},
        {"T72", kNoIndex, digits65.c_str(), bounds[3].c_str()},
    };
    select("OS", 1);
    expectEachRefused(beyond);
    EXPECT_NE(bounds[0].find(boundCaption("HekiAtsu.Zenpeki", {})), std::string::npos);

    showPassing();
    set("T11", 0, ("2." + std::string(29998, '5')).c_str());
    prompt.asked.clear();
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompt.asked.empty());
}

// The crown (天端高, the box Txt(2)) is judged with the caisson's levels, as
// a data file's crown is by zuv-calc: one below the caisson bottom, and one
// of 1E+300, are refused naming the box. So is any box beyond its item's
// bound, in the words zuv-calc uses: a bottom of -999 m, a filling of
// 1E+6 m, a footing tip of 1E+300, by the captions of their boxes.
TEST_F(InputChecksPageTest, ACrownThatMakesNoCaissonIsRefused) {
    const BoxCase cases[] = {
        {"Txt", 2, "-40", "堤体寸法（1）の天端高≦ｹｰｿﾝ下端です。天端高＞ｹｰｿﾝ下端にしてください！"},
        {"Txt", 2, "1E+300", "堤体寸法（1）の天端高が大きすぎます（±100m以内）！"},
        {"T5", kNoIndex, "-999", "堤体寸法（1）のｹｰｿﾝ下端が小さすぎます（±100m以内）！"},
        {"T71", kNoIndex, "1E+6", "堤体寸法（1）の厚さ(m) 中詰砂が大きすぎます（0～100m）！"},
        {"T15", kNoIndex, "1E+300",
         "堤体寸法（1）のフーチング 先端高(m)が大きすぎます（0～100m）！"},
    };
    expectEachRefused(cases);
}

// The bound table names each box by the captions of the window's pages:
// every word group of a caption (the frame's caption, then the row's) is
// the caption of a label, frame or option of the main window, or a part of
// one. The items that only a dialog or the rebar page enters, and the
// safety factors (named in the words of their page's own refusal), are
// named there.
TEST_F(InputChecksPageTest, TheBoundsNameTheBoxesByTheCaptionsOfThePages) {
    QStringList captions;
    for (const QLabel* l : window->findChildren<QLabel*>()) captions << l->text();
    for (const QGroupBox* g : window->findChildren<QGroupBox*>()) captions << g->title();
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) captions << b->text();
    const std::set<std::string> elsewhere = {"SikiiTi",
                                             "K2Ti",
                                             "JousaiSokuheki*",
                                             "JousaiTeiban*",
                                             "DousuiatsuJougen",
                                             "AnzenKeisuuK.*",
                                             "AnzenKeisuuB.*",
                                             "ZairyouKeisuu.*",
                                             "BuzaiKeisuu.*",
                                             "KouzouKeisuu.*",
                                             "Eps*"};
    int named = 0;
    for (const data::ItemBound& b : data::itemBounds()) {
        const std::string pattern = b.pattern;
        if (elsewhere.count(pattern) || pattern.rfind("Enka.", 0) == 0 ||
            pattern.rfind("KaburiKasan", 0) == 0)
            continue;
        for (const QString& part : QString::fromUtf8(b.caption).split(' ', Qt::SkipEmptyParts)) {
            const bool found = std::any_of(captions.begin(), captions.end(),
                                           [&](const QString& c) { return c.contains(part); });
            EXPECT_TRUE(found) << b.caption << ": " << part.toStdString();
        }
        ++named;
    }
    EXPECT_GT(named, 60);
}

// Leaving a box rewrites its number in the box's pattern; a number beyond
// any bound is left as typed (not turned into 0, not thrown out of the focus
// handler, not spelled out in 300 digits) for the check to name by the bound
// of its item: a plain box, a position of the wave-pressure grid (case 1 of
// the standard direction shown) and a box of the largest fatigue wave.
TEST_F(InputChecksPageTest, ANumberBeyondRangeTypedIntoABoxSurvivesLeavingItAndIsRefused) {
    using namespace data::codes;
    select("OS", 1);
    struct Case {
        const char* name;
        int index;
        const char* pattern;
        std::initializer_list<int> item;
    };
    const Case cases[] = {
        {"T4", kNoIndex, "Hyoukou", {HyoukouIchi::Joutan}},
        {"T71", kNoIndex, "Sunpou", {SunpouIchi::Chuuzume}},
        {"TH2", 1, "HaatsuBunpu(%,%).Ichi(%)", {1, 0, 1}},
        {"HiT", 31, "NamiHirou(%).Ti(%,%)", {0, 1, 1}},
    };
    for (const Case& c : cases) {
        for (const auto& [typed, value] :
             {std::pair{"1e999", HUGE_VAL}, std::pair{"1e300", 1e300}}) {
            SCOPED_TRACE(std::string(c.name) + " " + typed);
            QLineEdit* b = box(c.name, c.index);
            const QString before = b->text();
            type(b, QString::fromUtf8(typed));
            leave();
            EXPECT_EQ(b->text().toStdString(), typed);
            prompt.asked.clear();
            EXPECT_TRUE(check());
            ASSERT_EQ(prompt.asked.size(), 1u);
            EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
            EXPECT_EQ(prompt.asked[0].text,
                      "入力データエラー\r" + boundWords(*d, c.pattern, c.item, value));
            b->setText(before);
        }
    }
}

// A room-count list that shows no count of 1 to 8 (a data file's count the
// list does not hold) is refused naming its page, frame and row and the
// counts it takes.
TEST_F(InputChecksPageTest, ARoomCountTheListDoesNotHoldIsRefusedNamingItsList) {
    as<QComboBox>("cbo_T2")->setCurrentIndex(-1);
    EXPECT_TRUE(check());
    EXPECT_EQ(shownBox().second,
              "入力データエラー\r堤体寸法（1）の室数 法線直角方向「」は1～8の室数にしてください！");
}

TEST_F(InputChecksPageTest, BlankAndUnsetBoxesAreNoText) {
    // An empty box, a blank and a full-width blank mean nothing entered; the
    // wave-pressure positions use -999 for "no point".
    set("T74", "");
    set("T73", " ");
    set("TH2", 1, "　");
    set("TP2", 1, "-999.000");
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompt.asked.empty());
}

}  // namespace zuv::ui::binding::test

namespace zuv::ui::binding::test {

// The calculation command of the window as the program builds it: a refused
// input stops the run before anything is copied or written.
namespace fs = std::filesystem;

TEST_F(InputBindingTest, ACalculationWithARefusedInputWritesNothing) {
    struct CalcCase {
        const char* name;
        int index;
        const char* text;
        const char* title;
        std::string message;
    };
    const CalcCase cases[] = {
        {"T5", kNoIndex, "99.000", "入力項目チェック",
         "入力データエラー\r堤体寸法（1）のｹｰｿﾝ上端≦ｹｰｿﾝ下端です（差が0.01m未満）。"
         "ｹｰｿﾝ上端＞ｹｰｿﾝ下端にしてください！"},
        {"HiT", 31, "8m", "入力エラー",
         "数値として読み取れない入力があります。\r最大波高のHD最大(m)：「8m」"},
    };
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    const double height = window->data().NamiHirou(0).Ti(1, 1);
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.text);
        box(c.name, c.index)->setText(QString::fromUtf8(c.text));
        prompt.asked.clear();
        window->mnuKeiChou_Click(1);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, c.title);
        EXPECT_EQ(prompt.asked[0].text, c.message);
        EXPECT_TRUE(fs::is_empty(work)) << fs::directory_iterator(work)->path();
        EXPECT_EQ(window->data().KeisanZumiFlag, 0);
        // Nothing was copied: the wave height is not stored as 0.
        EXPECT_EQ(window->data().NamiHirou(0).Ti(1, 1), height);
        box(c.name, c.index)->setText(QStringLiteral("0.000"));
    }
}

// A text left in a box of the head direction's fatigue pages, whose tabs are
// disabled once the caisson is no longer a breakwater head, cannot be
// stored, and the engineer cannot reach it to mend it: the box shows the
// stored value again and the run goes on, with every edit that can be
// stored taken into the data first (never with data the store put back as
// they were before the edits).
TEST_F(InputBindingTest, ATextLeftOnADisabledFatiguePageGivesWayAndTheEditsAreCalculated) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater_head"));
    menu(6);  // the fatigue pages
    const QString heldHeight = box("HiT", 34)->text();
    box("HiT", 34)->setText(QStringLiteral("8m"));     // HD of the head direction
    box("HiT", 30)->setText(QStringLiteral("1.250"));  // tide of the standard direction
    select("O函", 0);
    ASSERT_FALSE(box("HiT", 34)->isEnabled());
    prompt.asked.clear();
    prompt.setFallback(PromptAnswer::No);  // calculate without saving, if asked
    {
        // The run's fatigue summary is closed as the engineer closes it.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        closer.start();
        window->mnuKeiChou_Click(1);
    }
    for (const auto& a : prompt.asked) EXPECT_NE(a.title, "入力エラー") << a.text;
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().text, "計算終了");
    EXPECT_EQ(window->data().KeisanZumiFlag, 1);
    EXPECT_EQ(box("HiT", 34)->text(), heldHeight);
    // The edit was taken into the data the run calculated with.
    EXPECT_EQ(window->data().NamiHirou(0).Choui, 1.25);
    EXPECT_EQ(window->data().Teitou, data::TeitouKbn::Hyoujun);
    select("O函", 1);
}

// A fatigue check point off its member's grid (a stored bottom-slab point 6,
// or no moment line, as the check-point dialog stores an empty choice) stops
// the window's calculation of a limit-state breakwater at the input checks,
// naming the point as the dialog labels it; an allowable-stress breakwater
// has no fatigue check and calculates.
TEST_F(InputBindingTest, AFatigueCheckPointOffItsGridStopsTheCalculationBeforeAnyFile) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    struct Case {
        int direction, part, member;
        int16_t line, point;
        const char* message;
    };
    const Case cases[] = {
        {1, 1, 2, 1, 6,
         "入力データエラー\r疲労の検討点「底版 MX スパン部」の格子点 6 は底版の格子点 1～5に"
         "ありません。検討点の詳細で選び直してください！"},
        {2, 2, 1, 0, 7,
         "入力データエラー\r疲労の検討点「側壁 MY 支点部」のモーメント線 0 はⅠ～Ⅲにありません。"
         "検討点の詳細で選び直してください！"},
    };
    auto& d = window->data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const int16_t line = d.KentouTenK(c.direction, c.part, c.member);
        const int16_t point = d.KentouTenJ(c.direction, c.part, c.member);
        d.KentouTenK(c.direction, c.part, c.member) = c.line;
        d.KentouTenJ(c.direction, c.part, c.member) = c.point;
        prompt.asked.clear();
        window->mnuKeiChou_Click(1);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
        EXPECT_EQ(prompt.asked[0].text, c.message);
        EXPECT_TRUE(fs::is_empty(work));
        d.KentouTenK(c.direction, c.part, c.member) = line;
        d.KentouTenJ(c.direction, c.part, c.member) = point;
    }
}

}  // namespace zuv::ui::binding::test

namespace zuv::ui::binding::test {

// Saving stores every control: one that holds a text is refused first and
// the file on disk stays as it was.
TEST_F(InputBindingTest, ASaveWithATextInANumberBoxWritesNothing) {
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater");
    const std::string before = zuv::test::fileBytes(file);
    openByMenu(file);
    box("T74")->setText(QStringLiteral("abc"));
    prompt.asked.clear();
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "入力エラー");
    EXPECT_EQ(prompt.asked[0].text, "数値として読み取れない入力があります。\r堤体寸法（1）の" +
                                        boundCaption("Sunpou", {data::SunpouIchi::Ballast2}) +
                                        "：「abc」");
    EXPECT_EQ(zuv::test::fileBytes(file), before);
    box("T74")->setText(QStringLiteral("0.000"));
}

// What the engineer types into a box of a page and leaves with Tab: a text
// that is no number stays in the box as typed (it is not rewritten as
// 0.000); the save refuses it naming the box by its page and caption (and the
// row and column of a box of a table), and leaves the file as it was; the
// calculation refuses it too and writes nothing. A number outside the range
// of its box stays as typed as well (not spelled out in 300 digits) and is
// refused by the save as the calculation refuses it, by the range of its
// item and in the words zuv-calc uses: beyond its magnitude, and below its
// least value (a draught or a lid of −0.001 m, which the save used to keep
// without a word: only the calculation refused it).
TEST_F(InputBindingTest,
       ATypedTextOrANumberOutsideItsRangeIsRefusedNamingItsBoxAndNothingIsWritten) {
    struct Case {
        const char* name;
        int index;
        const char* typed;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {"T72", kNoIndex, "nan", "入力エラー",
         "数値として読み取れない入力があります。\r堤体寸法（1）の厚さ(m) ふた：「nan」"},
        {"T揚", 3, "abc", "入力エラー",
         "数値として読み取れない入力があります。\r揚圧力の終局時の揚圧力(kN/m2) M.W.L 波の山 "
         "港外側：「abc」"},
        {"T71", kNoIndex, "1e300", "入力項目チェック",
         "入力データエラー\r堤体寸法（1）の厚さ(m) 中詰砂が大きすぎます（0～100m）！"},
        {"TH1", 13, "-1e999", "入力項目チェック",
         "入力データエラー\r設計条件(1)のL.W.L(m) "
         "完成後側壁の設計水位が小さすぎます（±100m以内）！"},
        {"TH1", 15, "-0.001", "入力項目チェック",
         "入力データエラー\r設計条件(1)の喫水(m)が小さすぎます（0～100m）！"},
        {"T72", kNoIndex, "-0.001", "入力項目チェック",
         "入力データエラー\r堤体寸法（1）の厚さ(m) ふたが小さすぎます（0～100m）！"},
        {"Tか", 0, "0.5", "入力項目チェック",
         "入力データエラー\r堤体寸法（1）のかぶり(純かぶり)(cm) "
         "側壁外側が小さすぎます（1～10000cm）！"},
    };
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater");
    const std::string before = zuv::test::fileBytes(file);
    openByMenu(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.typed);
        QLineEdit* b = box(c.name, c.index);
        const QString kept = b->text();
        ASSERT_TRUE(bringUp(b));
        type(b, QString::fromUtf8(c.typed));
        QTest::keyClick(b, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_FALSE(b->hasFocus());
        EXPECT_EQ(b->text().toStdString(), c.typed);
        prompt.asked.clear();
        window->menuItem("save_data")->trigger();
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, c.title);
        EXPECT_EQ(prompt.asked[0].text, c.message);
        EXPECT_EQ(zuv::test::fileBytes(file), before);
        // The window with the box as left, and the message box as the
        // engineer sees it, to be looked at.
        const QString shot = QString::fromUtf8(c.name) + '_' + QString::fromUtf8(c.typed);
        ui::test::saveScreenshot(window->grab(), "refused_" + shot + ".png");
        const auto shown = QtPrompt(QStringLiteral("Zuv"), window.get()).makeBox(prompt.asked[0]);
        shown->adjustSize();
        ui::test::saveScreenshot(shown->grab(), "refused_message_" + shot + ".png");
        prompt.asked.clear();
        window->menuItem("mnuKeiChou", 1)->trigger();
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, c.title);
        EXPECT_EQ(prompt.asked[0].text, c.message);
        EXPECT_TRUE(fs::is_empty(work));
        b->setText(kept);
    }
    // Both boxes at once: the save names the first in the order of the
    // file, the lid; with the lid mended, the draught.
    box("TH1", 15)->setText(QStringLiteral("-0.001"));
    box("T72")->setText(QStringLiteral("-0.001"));
    prompt.asked.clear();
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "入力データエラー\r堤体寸法（1）の厚さ(m) ふたが小さすぎます（0～100m）！");
    box("T72")->setText(QStringLiteral("0.000"));
    prompt.asked.clear();
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "入力データエラー\r設計条件(1)の喫水(m)が小さすぎます（0～100m）！");
    EXPECT_EQ(zuv::test::fileBytes(file), before);
    // With the draught mended too, the lid of 0 (none) is saved.
    box("TH1", 15)->setText(QStringLiteral("12.000"));
    prompt.asked.clear();
    EXPECT_TRUE(window->save_data_Click());
    EXPECT_TRUE(prompt.asked.empty()) << prompt.asked[0].text;
    EXPECT_NE(zuv::test::fileBytes(file), before);
}

// A cell of a fatigue grid typed into through its floating editor takes a
// text that is no number as typed (it is not written back as 0.000); the
// save refuses it naming the grid's tab and the caption the bounds give the
// cell's item, and leaves the file as it was; the calculation writes
// nothing. Rank 3, row 25: the wave height HD.
TEST_F(InputBindingTest, ATextTypedIntoAFatigueGridCellIsRefusedNamingItsCell) {
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater");
    const std::string before = zuv::test::fileBytes(file);
    openByMenu(file);
    menu(6);
    pageSet("ST6")->setCurrentIndex(1);
    auto* g = as<FlexGrid>("FLG_V", 0);
    auto* editor = box("txtEdit", 0);
    g->setFocus();
    g->setCurrent(25, 3);
    QTest::keyClicks(g, QStringLiteral("a"));
    ASSERT_FALSE(editor->isHidden());
    QTest::keyClicks(editor, QStringLiteral("bc"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(25, 3), QStringLiteral("abc"));
    ui::test::saveScreenshot(window->grab(), QStringLiteral("refused_grid_cell.png"));
    // Rank 3 stands in the second column of the grid, on its row "HD(m)".
    const std::string message =
        "数値として読み取れない入力があります。\r最大波高除く各波高のHD(m) 左から2列目：「abc」";
    EXPECT_EQ(message, "数値として読み取れない入力があります。\r" +
                           boxName(window->data(), "NamiHirou(%).Ti(%,%)", {0, 3, 1}) +
                           "：「abc」");
    prompt.asked.clear();
    window->menuItem("save_data")->trigger();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "入力エラー");
    EXPECT_EQ(prompt.asked[0].text, message);
    EXPECT_EQ(zuv::test::fileBytes(file), before);
    prompt.asked.clear();
    window->menuItem("mnuKeiChou", 1)->trigger();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, message);
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_EQ(g->textMatrix(25, 3), QStringLiteral("abc"));
    window->binding().SetValue();
}

}  // namespace zuv::ui::binding::test

namespace zuv::ui::binding::test {

// A name box takes a pasted text as it is, line ends and all. A name holding
// one would break its line of every report and figure, and no data file
// holds it. A double quote cannot be stored either: a data file's text stands
// in quotes without escaping, and no reader could take it back (the writer
// refused it naming the data item, GyoumuMei, rather than the box). The save
// and the calculation refuse both naming the box's tab and the name (up to
// the line end), and write nothing.
TEST_F(InputBindingTest, ANameThatNoDataFileCanHoldIsRefusedAndNothingIsWritten) {
    struct NameCase {
        const char* name;
        int index;
        const char* tab;
    };
    const NameCase boxes[] = {
        {"Txt", 0, "設計条件(1)"},              // the project title
        {"txtNName", kNoIndex, "設計条件(1)"},  // the name of the chosen tide
        {"txtSName", 3, "設計条件(2)"},         // a side-wall name
    };
    struct TextCase {
        const char* text;
        bool pasted;        // through the clipboard, as a line end comes
        const char* cause;  // the first line of the message
        const char* shown;  // the name as the message quotes it
    };
    const TextCase texts[] = {
        {"ab\r\ncd", true, "名称に改行は入力できません。", "ab..."},
        {"5\" box", false, "名称に二重引用符（\"）は入力できません。", "5\" box"},
    };
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater");
    const std::string before = zuv::test::fileBytes(file);
    openByMenu(file);
    for (const TextCase& t : texts) {
        for (const NameCase& c : boxes) {
            SCOPED_TRACE(std::string(c.name) + " " + t.text);
            QLineEdit* b = box(c.name, c.index);
            const QString kept = b->text();
            const QString text = QString::fromUtf8(t.text);
            if (t.pasted) {
                QGuiApplication::clipboard()->setText(text);
                b->selectAll();
                b->paste();
            } else {
                b->setText(text);
            }
            ASSERT_EQ(b->text(), text) << "the box holds the text";
            const std::string message =
                std::string(t.cause) + "\r" + c.tab + "：「" + t.shown + "」";

            prompt.asked.clear();
            EXPECT_FALSE(window->save_data_Click());
            ASSERT_EQ(prompt.asked.size(), 1u);
            EXPECT_EQ(prompt.asked[0].title, "入力エラー");
            EXPECT_EQ(prompt.asked[0].text, message);
            EXPECT_EQ(zuv::test::fileBytes(file), before);

            prompt.asked.clear();
            window->mnuKeiChou_Click(1);
            ASSERT_EQ(prompt.asked.size(), 1u);
            EXPECT_EQ(prompt.asked[0].title, "入力エラー");
            EXPECT_EQ(prompt.asked[0].text, message);
            EXPECT_TRUE(fs::is_empty(work));
            b->setText(kept);
        }
    }
}

}  // namespace zuv::ui::binding::test

namespace zuv::ui::binding::test {

// Every bundled sample, opened in the window, passes the checks: the pages
// show what the data file holds, and nothing in it is refused.
TEST_F(InputBindingTest, EverySampleOpensWithoutAnInputError) {
    ASSERT_TRUE(open());
    for (const char* name : {"quay_wall", "breakwater", "breakwater_h11", "breakwater_head"}) {
        SCOPED_TRACE(name);
        openByMenu(sample(name));
        prompt.asked.clear();
        EXPECT_FALSE(window->binding().ChkValue());
        EXPECT_FALSE(window->binding().ChkStorable());
        EXPECT_TRUE(prompt.asked.empty()) << prompt.asked.front().text;
    }
}

}  // namespace zuv::ui::binding::test

namespace zuv::ui::binding::test {

// The safety factors of a limit-state data file are judged alike by the
// window (on the values a store of its page leaves) and by zuv-calc (on the
// data model): a factor below its range (0.01) is refused by both, in the
// same words naming its tab, table and cell and the range, and neither
// writes a file. One factor of each table, and a factor of 0 of the boxes,
// in a file written by the program's writer.
TEST_F(InputBindingTest, TheWindowAndZuvCalcRefuseTheSameSafetyFactors) {
    struct Case {
        const char* name;
        std::function<void(data::DesignData&)> edit;
        const char* message;
    } cases[] = {
        {"quay_factor", [](data::DesignData& d) { d.AnzenKeisuuK.JishinSokuheki_Dousuiatsu = 0; },
         "係数１の荷重の組合せと荷重係数(γｆ)－係船岸 地震時 側壁 動水圧 終局時が小さすぎます"
         "（0.01～10）！"},
        {"breakwater_factor",
         [](data::DesignData& d) { d.AnzenKeisuuB.NamiTeiban_YouatsuD = 1e-12; },
         "係数２の荷重の組合せと荷重係数(γｆ)－防波堤 波力作用時 底版 揚圧力 "
         "終局時向きを考慮する場合が小さすぎます（0.01～10）！"},
        {"material_factor", [](data::DesignData& d) { d.ZairyouKeisuu.GcHirou = -1; },
         "係数３の材料係数（γm） 疲労限界 コンクリート(γc)が小さすぎます（0.01～10）！"},
        // A data file may bring a factor of 0 into a box of the page.
        {"member_factor", [](data::DesignData& d) { d.BuzaiKeisuu.MageHirou = 0; },
         "係数３の部材係数(γb) 疲労限界 曲げが小さすぎます（0.01～10）！"},
    };
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = sample("quay_wall", c.name);
        {
            auto m = data::makeDesignData();
            ScriptedPrompt quiet;
            ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
            ASSERT_EQ(m->SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
            c.edit(*m);
            data::Write_DataFile(*m, {});
        }
        openByMenu(file);
        prompt.asked.clear();
        window->mnuKeiChou_Click(1);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
        EXPECT_EQ(prompt.asked[0].text, std::string("入力データエラー\r") + c.message);
        EXPECT_TRUE(fs::is_empty(work));

        const fs::path out = tmp / (std::string("zuv-calc_") + c.name);
        const zuv::test::ProgramRun run =
            zuv::test::zuvCalc("--out " + zuv::test::quoted(out) + " " + zuv::test::quoted(file));
        EXPECT_EQ(run.status, 3) << run.output;
        EXPECT_NE(run.output.find(std::string("[入力項目チェック] 入力データエラー\n") + c.message),
                  std::string::npos)
            << run.output;
        EXPECT_FALSE(fs::exists(out));
    }
}

// A value that can only be positive by its nature, typed with a minus sign
// (or left 0 where nothing could weigh or carry nothing), is refused by the
// calculation command of the window and by zuv-calc alike, naming the item,
// and neither writes a file. One row per item, each in a data file written
// by the program's writer from the quay-wall sample (limit-state method; the
// allowable stresses under the allowable-stress method).
TEST_F(InputBindingTest, TheWindowAndZuvCalcRefuseAnImpossibleWeightStressOrThicknessAlike) {
    using D = data::DesignData;
    const auto allowable = [](D& d, int k, double v) {
        d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
        d.KihonJouken.KyoyouOuryoku(k) = v;
    };
    struct Case {
        const char* name;
        std::function<void(D&)> edit;
        const char* message;
    } cases[] = {
        {"weight_rc", [](D& d) { d.KihonJouken.TaniJuuryou(1) = 0; },
         "設計条件(2)の単位体積重量(kN/m3) "
         "鉄筋コンクリートが小さすぎます（0より大きく100kN/m3以下）！"},
        {"weight_lid", [](D& d) { d.KihonJouken.TaniJuuryou(2) = -23; },
         "設計条件(2)の単位体積重量(kN/m3) ふたが小さすぎます（0～100kN/m3）！"},
        {"weight_sand_air", [](D& d) { d.KihonJouken.TaniJuuryou(3) = -19.8; },
         "設計条件(2)の単位体積重量(kN/m3) 中詰砂（空中）が小さすぎます（0～100kN/m3）！"},
        {"weight_sand_water", [](D& d) { d.KihonJouken.TaniJuuryou(4) = -10; },
         "設計条件(2)の単位体積重量(kN/m3) 中詰砂（水中）が小さすぎます（0～100kN/m3）！"},
        {"weight_sea", [](D& d) { d.KihonJouken.TaniJuuryou(5) = -10.1; },
         "設計条件(2)の単位体積重量(kN/m3) 海水が小さすぎます（0より大きく100kN/m3以下）！"},
        {"weight_ballast1_float", [](D& d) { d.KihonJouken.TaniJuuryou(6) = -0.01; },
         "設計条件(2)の単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材１(浮遊時)が小さすぎます（0～100kN/m3）！"},
        {"weight_ballast1_done", [](D& d) { d.KihonJouken.TaniJuuryou(7) = -18; },
         "設計条件(2)の単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材１(完成後)が小さすぎます（0～100kN/m3）！"},
        {"weight_mat", [](D& d) { d.KihonJouken.TaniJuuryou(8) = -20; },
         "設計条件(2)の単位体積重量(kN/m3) 摩擦増大マットが小さすぎます（0～100kN/m3）！"},
        {"weight_ballast2_float", [](D& d) { d.KihonJouken.TaniJuuryou(9) = -10; },
         "設計条件(2)の単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材２(浮遊時)が小さすぎます（0～100kN/m3）！"},
        {"weight_ballast2_done", [](D& d) { d.KihonJouken.TaniJuuryou(10) = -18; },
         "設計条件(2)の単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材２(完成後)が小さすぎます（0～100kN/m3）！"},
        {"k0_filling", [](D& d) { d.ChuuzumeSeishiDoatsuKeisuu = -0.6; },
         "設計条件(2)の中詰静止土圧係数が小さすぎます（0～10）！"},
        {"sigma_sa", [&](D& d) { allowable(d, 1, -180); },
         "許容の許容応力度(N/mm2) 鉄筋(σsa)が小さすぎます（10～2000N/mm2）！"},
        {"sigma_ca", [&](D& d) { allowable(d, 2, 0); },
         "許容の許容応力度(N/mm2) ｺﾝｸﾘｰﾄ(σca)が小さすぎます（0.01～200N/mm2）！"},
        {"tau_a", [&](D& d) { allowable(d, 3, -0.45); },
         "許容の許容応力度(N/mm2) せん断(τa)が小さすぎます（0.01～200N/mm2）！"},
        {"sigma_sl", [](D& d) { d.SigmaSlGendo = -120; },
         "限界の使用限界－鉄筋応力度の増加量の制限値(N/mm2)が小さすぎます（10～2000N/mm2）！"},
        {"ballast2_thickness", [](D& d) { d.Sunpou(data::SunpouIchi::Ballast2) = -0.5; },
         "堤体寸法（1）の厚さ(m) ﾊﾞﾗｽﾄ材２が小さすぎます（0～100m）！"},
        {"mat_thickness", [](D& d) { d.Sunpou(data::SunpouIchi::Mat) = -0.05; },
         "堤体寸法（1）の厚さ(m) 摩擦増大マットが小さすぎます（0～100m）！"},
        // A K2 that its dialog refuses on entry, held by a data file.
        {"crack_k2",
         [](D& d) {
             d.Kijun2007Sw = data::KijunKbn::H19;
             d.K2NyuuryokuSw = data::K2Kbn::Nyuuryoku;
             d.K2Ti = -0.9;
         },
         "H19基準詳細のひび割れ幅の算定式中のK2が小さすぎます（0より大きく10以下）！"},
        // γcl and C0 of the chloride-ion check, which its dialog refuses.
        {"chloride_gcl",
         [](D& d) {
             d.EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
             d.Enka.Gcl = 0;
         },
         "2002年制定詳細設定の鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係"
         "数："
         "γclが小さすぎます（0より大きく10以下）！"},
        {"chloride_c0",
         [](D& d) {
             d.EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
             d.Enka.C0(2) = -9;
         },
         "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) "
         "底版下面が小さすぎます"
         "（0～1000kg/m3）！"},
        // What the calculation divides by, below the least of its range: a
        // cover of 0, a yield strength, a concrete strength, a Young's
        // modulus of the bars of 0.001 (which used to stop the member design
        // after its loads and moments were written).
        {"cover_0", [](D& d) { d.Sunpou(data::SunpouIchi::KaburiSotoSokuheki) = 0; },
         "堤体寸法（1）のかぶり(純かぶり)(cm) 側壁外側が小さすぎます（1～10000cm）！"},
        {"fyk_0_001", [](D& d) { d.Fyk = 0.001; },
         "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
        {"fck_0_001", [](D& d) { d.Fck = 0.001; },
         "限界のｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)が小さすぎます（10～200N/mm2）！"},
        {"es_0_001", [](D& d) { d.Es = 0.001; },
         "限界のヤング係数(kN/mm2) Es：鉄筋が小さすぎます（1～1000kN/mm2）！"},
    };
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = sample("quay_wall", c.name);
        {
            auto m = data::makeDesignData();
            ScriptedPrompt quiet;
            ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
            ASSERT_EQ(m->SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
            c.edit(*m);
            data::Write_DataFile(*m, {});
        }
        const std::string expected = std::string("入力データエラー\r") + c.message;
        openByMenu(file);
        prompt.asked.clear();
        window->mnuKeiChou_Click(1);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
        EXPECT_EQ(prompt.asked[0].text, expected);
        EXPECT_TRUE(fs::is_empty(work));
        EXPECT_EQ(window->data().KeisanZumiFlag, 0);

        const fs::path out = tmp / (std::string("zuv-calc_") + c.name);
        const zuv::test::ProgramRun run =
            zuv::test::zuvCalc("--out " + zuv::test::quoted(out) + " " + zuv::test::quoted(file));
        EXPECT_EQ(run.status, 3) << run.output;
        EXPECT_NE(run.output.find("[入力項目チェック] 入力データエラー"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(out));
    }
}

// The window judges a box as its store leaves the value in the data model
// (rounded to the box's unit of 0.001 m, 0.1 for k2 and the strengths), the
// value a save writes into the data file zuv-calc judges: one value, one
// outcome. Each row types a text into a box of the quay-wall sample (limit-
// state method, footings on both sides, 16.5 m high from −15.0 to +1.5,
// draught 10.5 m), asks the window's checks, saves, and runs zuv-calc on the
// saved file. A message of "" passes both. By hand: −0.0004 and 0.0004 m
// round to 0.000, −0.0006 to −0.001; k2 0.04 to 0.0 and 1.04 to 1.0. A
// number typed outside the range of its box (beyond its magnitude, or below
// its least value) is refused by the save as well, in the same words, and the
// file stays as it was: the file zuv-calc judges is then written by the data
// writer from the data a store of the pages leaves. A number typed outside
// the range that the rounding would bring within it (−0.0004 m of a length
// from 0, k2 1.04 of a factor to 1) is refused as typed: the store keeps
// nothing, and zuv-calc judges a file holding the number typed.
TEST_F(InputBindingTest, TheWindowAndZuvCalcJudgeTheValueTheDataFileHolds) {
    // The quay wall's seaward side as its data name it, and the internal
    // water level below the slab's upper face.
    std::string seaward;
    {
        auto m = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*m, fs::path(ZUV_SAMPLE_DIR) / "quay_wall.zuv", quiet));
        seaward = m->UmiRikuName(0);
    }
    const std::string belowTheSlab =
        "設計条件(1)の完成後の内部水位(m)が底版の上面（堤体寸法（1）のｹｰｿﾝ下端＋厚さ(m) 底版）より"
        "低くなっています！";
    struct Case {
        const char* file;
        const char* name;
        int index;
        const char* text;
        std::string message;
        bool outsideRange = false;  // refused by the save too
        // The item of a number refused as typed (the store keeps nothing).
        std::function<double&(data::DesignData&)> typedItem = nullptr;
    } cases[] = {
        // Refused as typed, not rounded into the range.
        {"sand_minus_0_0004", "T71", kNoIndex, "-0.0004",
         "堤体寸法（1）の厚さ(m) 中詰砂が小さすぎます（0～100m）！", true,
         [](data::DesignData& d) -> double& { return d.Sunpou(data::SunpouIchi::Chuuzume); }},
        // Rounded on storing: judged as stored.
        {"front_wall_0_0004", "T11", 0, "0.0004",
         "堤体寸法（2）の前壁厚(m)が小さすぎます（0より大きく100m以下）！", true},
        {"lid_minus_0_0006", "T72", kNoIndex, "-0.0006",
         "堤体寸法（1）の厚さ(m) ふたが小さすぎます（0～100m）！", true},
        // A caisson cannot float deeper than it is high.
        {"draught_height", "TH1", 15, "16.500", ""},
        {"draught_over_height", "TH1", 15, "16.501",
         "設計条件(1)の喫水(m)がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
        {"footing_haunch_negative", "T17", kNoIndex, "-0.100",
         "堤体寸法（1）のフーチング ﾌｰﾁﾝｸﾞﾊﾝﾁ(m)が小さすぎます（0～100m）！", true},
        // A bar that would yield beyond its tensile strength (fuk 490.0).
        {"fyk_490_1", "TG", 0, "490.1",
         "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が鉄筋の引張強度 fuk(N/mm2)を超えています！"},
        // Beyond any bar: the bound of the box comes first.
        {"fyk_1e6", "TG", 0, "1000000.0",
         "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が大きすぎます（10～2000N/mm2）！", true},
        // Below the least strength of a bar.
        {"fyk_9_9", "TG", 0, "9.9",
         "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が小さすぎます（10～2000N/mm2）！", true},
        {"fyk_fuk", "TG", 0, "490.0", ""},
        // k2 lies above 0 and at most 1: its range, which the save judges
        // too. Kept as typed, 0.04 lies within it.
        {"k2_seaward_0", "TG", 11, "0.0",
         "限界の使用限界－変動荷重の頻度の影響を考慮するための係数k2 港外側(海側)フーチングのk2が"
         "小さすぎます（0より大きく1以下）！",
         true},
        {"k2_seaward_0_04", "TG", 11, "0.04", ""},
        {"k2_seaward_1_04", "TG", 11, "1.04",
         "限界の使用限界－変動荷重の頻度の影響を考慮するための係数k2 港外側(海側)フーチングのk2が"
         "大きすぎます（0より大きく1以下）！",
         true},
        {"k2_landward_1_5", "TG", 12, "1.5",
         "限界の使用限界－変動荷重の頻度の影響を考慮するための係数k2 港内側(陸側)フーチングのk2が"
         "大きすぎます（0より大きく1以下）！",
         true},
        // Design wave heights HD: ultimate of the first wall, serviceability
        // of the second.
        {"wave_height_0", "T波高", 0, "0.000", ""},
        {"wave_height_ultimate_negative", "T波高", 0, "-1.000",
         "波圧の設計波高HD(H1/3 or Hmax)(m) 法線直角方向 終局が小さすぎます（0～100m）！", true},
        {"wave_height_serviceability_negative", "T波高", 5, "-0.500",
         "波圧の設計波高HD(H1/3 or Hmax)(m) 法線平行方向" + seaward +
             " 使用が小さすぎます（0～100m）！",
         true},
        // The internal water level after completion, the top of the filling:
        // from the slab's upper face (−15.0 + 0.7 = −14.3) to the top (+1.5).
        {"internal_water_below_caisson", "TH1", 14, "-20.000", belowTheSlab},
        {"internal_water_in_slab", "TH1", 14, "-14.301", belowTheSlab},
        {"internal_water_at_top", "TH1", 14, "1.500", ""},
        {"internal_water_above_top", "TH1", 14, "5.000",
         "設計条件(1)の完成後の内部水位(m)が堤体寸法（1）のｹｰｿﾝ上端を超えています！"},
    };
    ASSERT_TRUE(open());
    bool grabbed = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = sample("quay_wall", c.file);
        openByMenu(file);
        ASSERT_EQ(window->data().SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
        box(c.name, c.index)->setText(QString::fromUtf8(c.text));
        const bool refused = !c.message.empty();
        prompt.asked.clear();
        EXPECT_EQ(window->binding().ChkValue(), refused);
        if (refused) {
            EXPECT_EQ(prompt.asked.size(), 1u);
        } else {
            EXPECT_TRUE(prompt.asked.empty()) << prompt.asked[0].text;
        }
        if (refused && prompt.asked.size() == 1) {
            EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
            EXPECT_EQ(prompt.asked[0].text, std::string("入力データエラー\r") + c.message);
            const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
            if (!dir.isEmpty() && !grabbed) {
                // The refusal as the engineer's message box shows it.
                const auto shown =
                    QtPrompt(QStringLiteral("Zuv"), window.get()).makeBox(prompt.asked[0]);
                shown->adjustSize();
                shown->grab().save(QString::fromUtf8(dir) + "/input_check_refused.png");
                grabbed = true;
            }
        }
        // The box is kept as typed, and the save writes what a store gives.
        EXPECT_EQ(box(c.name, c.index)->text().toStdString(), c.text);
        prompt.setFallback(PromptAnswer::Yes);
        if (c.outsideRange) {
            const std::string held = zuv::test::fileBytes(file);
            prompt.asked.clear();
            EXPECT_FALSE(window->save_data_Click());
            ASSERT_EQ(prompt.asked.size(), 1u);
            EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
            EXPECT_EQ(prompt.asked[0].text, std::string("入力データエラー\r") + c.message);
            EXPECT_EQ(zuv::test::fileBytes(file), held);
            prompt.asked.clear();
            ASSERT_EQ(window->binding().GetValue(main::GetMode::Store), bool(c.typedItem));
            if (c.typedItem) c.typedItem(window->data()) = std::stod(c.text);
            data::Write_DataFile(window->data(), {});
        } else {
            ASSERT_TRUE(window->save_data_Click());
        }

        const fs::path out = tmp / (std::string("zuv-calc_") + c.file);
        const zuv::test::ProgramRun run =
            zuv::test::zuvCalc("--out " + zuv::test::quoted(out) + " " + zuv::test::quoted(file));
        if (refused) {
            EXPECT_EQ(run.status, 3) << run.output;
            EXPECT_NE(run.output.find(std::string("[入力項目チェック] 入力データエラー")),
                      std::string::npos)
                << run.output;
            EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
            EXPECT_FALSE(fs::exists(out));
        } else {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_EQ(run.output.find("入力データエラー"), std::string::npos) << run.output;
        }
    }
}

// The k2 of each footing on the limit-state tab: the caption beside its box
// says the range the checks take ("0.5～1.0" before, while 0.04 passed
// without a word), and the checks take that range to its ends: 0 is
// refused, 0.04 and 1 pass, 1.01 is refused, in words that give the range
// the caption gives.
TEST_F(InputBindingTest, TheFootingK2CaptionSaysTheRangeTheChecksTake) {
    struct Side {
        int index;
        const char* name;  // the box as the refusal names it, without the range
    };
    const Side sides[] = {{11, "港外側(海側)フーチングのk2"}, {12, "港内側(陸側)フーチングのk2"}};
    const std::string range = "0より大きく1以下";
    struct End {
        const char* text;
        const char* refusal;  // the side of the range, or nullptr: taken
    };
    const End ends[] = {
        {"0.0", "が小さすぎます"}, {"0.04", nullptr}, {"1.0", nullptr}, {"1.01", "が大きすぎます"}};
    ASSERT_TRUE(open());
    openByMenu(sample("quay_wall", "k2_ends"));
    ASSERT_EQ(window->data().SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
    ASSERT_NE(window->data().FootingData(0).Kbn, data::FootingKbn::Nashi);
    for (const Side& s : sides) {
        QLineEdit* b = as<QLineEdit>("TG", s.index);
        ASSERT_TRUE(bringUp(b));
        EXPECT_TRUE(
            ui::test::captionsBeside(b).contains(QString::fromStdString(s.name + (" " + range))))
            << ui::test::captionsBeside(b).join(" | ").toStdString();
        const QString kept = b->text();
        for (const End& e : ends) {
            SCOPED_TRACE(std::string(s.name) + " " + e.text);
            b->setText(QString::fromUtf8(e.text));
            prompt.asked.clear();
            EXPECT_EQ(window->binding().ChkValue(), e.refusal != nullptr);
            if (!e.refusal) {
                EXPECT_TRUE(prompt.asked.empty()) << prompt.asked[0].text;
                continue;
            }
            ASSERT_EQ(prompt.asked.size(), 1u);
            EXPECT_EQ(
                prompt.asked[0].text,
                "入力データエラー\r限界の使用限界－変動荷重の頻度の影響を考慮するための係数k2 " +
                    std::string(s.name) + e.refusal + "（" + range + "）！");
        }
        b->setText(kept);
    }
    if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty())
        window->grab().save(QString::fromUtf8(dir) + "/limit_state_tab_k2.png");
}

// The page binds the factors that zuv-calc judges: every field of its two
// load-factor tables, and its eighteen boxes.
TEST(SafetyFactorFields, ThePageBindsTheFactorsARunWithoutAWindowJudges) {
    std::vector<double data::AnzenKeisuuBRec::*> bk,
        dataBk(data::breakwaterLoadFactorFields().begin(),
               data::breakwaterLoadFactorFields().end());
    for (const auto& l : input_pages::bouhateiFactorLabels()) bk.push_back(l.field);
    EXPECT_TRUE(bk == dataBk);
    std::vector<double data::AnzenKeisuuKRec::*> kk,
        dataKk(data::quayWallLoadFactorFields().begin(), data::quayWallLoadFactorFields().end());
    for (const auto& l : input_pages::keisenganFactorLabels())
        if (l.field) kk.push_back(l.field);
    EXPECT_TRUE(kk == dataKk);
    auto d = data::makeDesignData();
    for (int k = 0; k < input_pages::kTxtKs1Count; ++k)
        EXPECT_EQ(&input_pages::txt_ks1Field(*d, k), &data::memberFactorField(*d, k)) << k;
}

}  // namespace zuv::ui::binding::test
