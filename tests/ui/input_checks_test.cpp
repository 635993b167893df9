// The input checks before a calculation: the plausibility checks in their
// order with their messages, and the refusal of box texts the data model
// cannot hold.
#include "ui/binding/input_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "input_pages_fixture.h"

namespace zuv::ui::binding::test {

namespace {

// A caisson that passes every check: 10 m high, three rooms of 4 m each way,
// walls 0.4/0.4/0.5 m, slab 0.6 m, a footing on both sides 0.5 m at the tip
// and 1.0 m at the root, covers 10 cm, sensible material values.
InputCheckValues passing() {
    InputCheckValues v;
    v.top = 10.0;
    v.bottom = 0.0;
    v.endRoom[0] = v.endRoom[1] = 4.0;
    v.midRoom[0] = v.midRoom[1] = 4.0;
    v.rooms[0] = v.rooms[1] = 3;
    v.haunch = 0.3;
    v.wall[0] = 0.4;
    v.wall[1] = 0.4;
    v.wall[2] = 0.5;
    v.partition = 0.25;
    v.slab = 0.6;
    v.footingTip = 0.5;
    v.footingRoot = 1.0;
    v.footingKind = 1;
    v.ballast = 0.5;
    v.sand = 8.0;
    v.lid = 0.3;
    for (double& c : v.coverCm) c = 10.0;
    v.upperBar = 5;
    v.lowerBar = 2;
    v.clim = 1.2;
    v.nensuu = 50;
    v.dk = 0.5;
    v.d0 = 200;
    v.yield = 345;
    v.tensile = 490;
    v.concrete = 24;
    v.crackLower = 0.005;
    v.crackUpper = 0.005;
    v.es = 200;
    v.ec = 25;
    return v;
}

struct Case {
    const char* what;  // the input and why it fails (or passes)
    std::function<void(InputCheckValues&)> change;
    int number;  // 0 = passes
    const char* message;
};

const Case kCases[] = {
    {"top 0.01 over bottom 0: 0.01 - 0 < 0.01 is false (slab 0.01, no slab covers)",
     [](auto& v) { v.top = 0.01, v.bottom = 0, v.slab = 0.01, v.coverCm[2] = v.coverCm[3] = 0; }, 0,
     ""},
    {"top 0.009 over bottom 0", [](auto& v) { v.top = 0.009, v.bottom = 0; }, 1,
     "ケーソン天端≦下端です。天端＞下端にしてください！"},
    {"bottom above the top", [](auto& v) { v.bottom = 12; }, 1,
     "ケーソン天端≦下端です。天端＞下端にしてください！"},
    {"end room across empty", [](auto& v) { v.endRoom[1] = 0; }, 2,
     "端室の寸法を入力してください！"},
    {"three rooms along, central width 0", [](auto& v) { v.midRoom[0] = 0; }, 3,
     "法線平行方向中央室の寸法を入力してください！"},
    {"two rooms along: no central room, its width may be 0",
     [](auto& v) { v.rooms[0] = 2, v.midRoom[0] = 0; }, 0, ""},
    {"three rooms across, central width 0.005", [](auto& v) { v.midRoom[1] = 0.005; }, 4,
     "法線直角方向中央室の寸法を入力してください！"},
    {"haunch -0.1", [](auto& v) { v.haunch = -0.1; }, 5, "ハンチ厚を入力してください！"},
    {"haunch 0 passes", [](auto& v) { v.haunch = 0; }, 0, ""},
    {"haunch equal to the end room along", [](auto& v) { v.haunch = 4.0; }, 6,
     "ハンチ厚が大きすぎます！"},
    {"front wall 0", [](auto& v) { v.wall[0] = 0; }, 7, "前壁厚を入力してください！"},
    {"back wall -0.4", [](auto& v) { v.wall[1] = -0.4; }, 8, "後壁厚を入力してください！"},
    {"side wall 0", [](auto& v) { v.wall[2] = 0; }, 9, "側壁厚を入力してください！"},
    {"one room each way: partition 0 passes",
     [](auto& v) { v.rooms[0] = v.rooms[1] = 1, v.partition = 0; }, 0, ""},
    {"two rooms across: partition 0",
     [](auto& v) { v.rooms[0] = 1, v.rooms[1] = 2, v.partition = 0; }, 10,
     "隔壁厚を入力してください！"},
    {"slab 0", [](auto& v) { v.slab = 0; }, 11, "底版厚を入力してください！"},
    {"slab 20 in a caisson 20 high passes",
     [](auto& v) { v.top = 20, v.bottom = 0, v.slab = 20, v.coverCm[2] = v.coverCm[3] = 10; }, 0,
     ""},
    {"slab 20.5 in a caisson 20 high", [](auto& v) { v.top = 20, v.bottom = 0, v.slab = 20.5; }, 11,
     "底版厚を入力してください！"},
    // 45 cm = 0.45 m exceeds the front wall's 0.40 m, the thinnest wall,
    // though the side wall itself is 0.50 m.
    {"outer cover 45 cm, side wall 0.5, front wall 0.4",
     [](auto& v) { v.wall[0] = 0.4, v.wall[2] = 0.5, v.coverCm[0] = 45; }, 12,
     "かぶり側壁外側が不正です！"},
    // 40 cm x 0.01 = 0.4 exactly in double (0.01 x 40 rounds to 0.4).
    {"outer cover 40 cm equal to the thinnest wall 0.4 passes", [](auto& v) { v.coverCm[0] = 40; },
     0, ""},
    {"inner cover -1 cm", [](auto& v) { v.coverCm[1] = -1; }, 13, "かぶり側壁内側が不正です！"},
    {"slab lower cover 61 cm in a 0.6 m slab", [](auto& v) { v.coverCm[2] = 61; }, 14,
     "かぶり底版下側が不正です！"},
    {"slab upper cover -0.5 cm", [](auto& v) { v.coverCm[3] = -0.5; }, 15,
     "かぶり底版上側が不正です！"},
    {"footing lower cover 101 cm, root 1.0 m", [](auto& v) { v.coverCm[4] = 101; }, 16,
     "がぶりフーチング下側が不正です！"},
    {"footing upper cover -1 cm", [](auto& v) { v.coverCm[5] = -1; }, 17,
     "がぶりフーチング上側が不正です！"},
    {"no footing: its covers and dimensions are not judged",
     [](auto& v) {
         v.footingKind = 0, v.coverCm[4] = -5, v.coverCm[5] = 500, v.footingTip = -1,
         v.footingRoot = 0;
     },
     0, ""},
    {"filling sand -0.1", [](auto& v) { v.sand = -0.1; }, 18, "中詰砂厚が不正です！"},
    {"lid -0.1", [](auto& v) { v.lid = -0.1; }, 19, "ふた厚が不正です！"},
    {"ballast -0.1", [](auto& v) { v.ballast = -0.1; }, 20, "バラスト厚が不正です！"},
    {"footing tip -0.1 (seaward only)", [](auto& v) { v.footingKind = 2, v.footingTip = -0.1; }, 21,
     "フーチング寸法が不正です！"},
    {"footing root 0.005 (landward only), covers 0",
     [](auto& v) { v.footingKind = 3, v.footingRoot = 0.005, v.coverCm[4] = v.coverCm[5] = 0; }, 21,
     "フーチング寸法が不正です！"},
    {"footing tip 0 passes", [](auto& v) { v.footingTip = 0; }, 0, ""},
    {"upper bar limit below the lower", [](auto& v) { v.upperBar = 1, v.lowerBar = 2; }, 22,
     "鉄筋下限が鉄筋上限を超えています！"},
    {"both bar limits on one entry pass", [](auto& v) { v.upperBar = v.lowerBar = 3; }, 0, ""},
    {"Clim 0.000009", [](auto& v) { v.clim = 0.000009; }, 23,
     "鋼材腐食発生限界濃度Climが不正です！"},
    {"chloride settings of exactly 0.00001 pass",
     [](auto& v) { v.clim = v.nensuu = v.dk = v.d0 = 0.00001; }, 0, ""},
    {"service life 0", [](auto& v) { v.nensuu = 0; }, 24, "設計耐用年数Tが不正です！"},
    {"Dk 0", [](auto& v) { v.dk = 0; }, 25,
     "コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！"},
    {"D0 -1", [](auto& v) { v.d0 = -1; }, 26,
     "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！"},
    {"f'yk exactly 0.00001", [](auto& v) { v.yield = 0.00001; }, 27,
     "鉄筋の引張降伏強度f'ykが不正です！"},
    {"fuk 0", [](auto& v) { v.tensile = 0; }, 28, "鉄筋の引張強度 fukが不正です！"},
    {"f'ck 0", [](auto& v) { v.concrete = 0; }, 29, "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ckが不正です！"},
    {"Wlim coefficient of the lower bars 0", [](auto& v) { v.crackLower = 0; }, 30,
     "下(外)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    {"Wlim coefficient of the upper bars 0", [](auto& v) { v.crackUpper = 0; }, 31,
     "上(内)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    {"Es 0", [](auto& v) { v.es = 0; }, 32, "鉄筋のヤング係数Esが不正です！"},
    {"Ec 0.00001", [](auto& v) { v.ec = 0.00001; }, 33, "コンクリートのヤング係数Ecが不正です！"},
    {"several wrong: only the first in order (front wall before Ec)",
     [](auto& v) { v.ec = 0, v.wall[0] = 0, v.sand = -1; }, 7, "前壁厚を入力してください！"},
};

}  // namespace

TEST(InputChecks, EachCheckFailsWithItsMessageAndOnlyTheFirstIsReported) {
    EXPECT_FALSE(firstFailedCheck(passing()).has_value());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        InputCheckValues v = passing();
        c.change(v);
        const auto failed = firstFailedCheck(v);
        if (c.number == 0) {
            EXPECT_FALSE(failed.has_value()) << failed->number;
            continue;
        }
        ASSERT_TRUE(failed.has_value());
        EXPECT_EQ(failed->number, c.number);
        EXPECT_EQ(failed->message, c.message);
    }
}

// The checks on the controls of the pages: what the engineer sees is judged.
class InputChecksPageTest : public input_pages::test::InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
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
        const char* message;  // after the line "入力データエラー"
    };
    void expectEachRefused(std::span<const BoxCase> cases) {
        for (const BoxCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + c.text);
            showPassing();
            const QString kept = box(c.name, c.index)->text();
            set(c.name, c.index, c.text);
            prompt.asked.clear();
            EXPECT_TRUE(check());
            const auto [title, text] = shownBox();
            EXPECT_EQ(title, "入力項目チェック");
            EXPECT_EQ(text, std::string("入力データエラー\r") + c.message);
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
    // The checks read the boxes as numbers; T15 is the tip height
    // (先端高), T16 the root height (付根高).
    const BoxCase cases[] = {
        {"T5", kNoIndex, "10.000", "ケーソン天端≦下端です。天端＞下端にしてください！"},
        {"T9", kNoIndex, "", "法線直角方向中央室の寸法を入力してください！"},
        {"T11", 2, "0", "側壁厚を入力してください！"},
        {"Tか", 0, "45.0", "かぶり側壁外側が不正です！"},
        {"Tか", 5, "101.0", "がぶりフーチング上側が不正です！"},
        {"T15", kNoIndex, "-0.100", "フーチング寸法が不正です！"},
        {"T16", kNoIndex, "0.000", "がぶりフーチング下側が不正です！"},
        {"TG", 6, "0.0", "鉄筋の引張強度 fukが不正です！"},
        {"TG", 3, "0.00001", "上(内)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    };
    expectEachRefused(cases);
}

TEST_F(InputChecksPageTest, WithoutAFootingItsBoxesAreNotJudged) {
    choose("Cbo_F", 0);
    set("T15", "-1.000");
    set("T16", "0.000");
    set("Tか", 4, "-5.0");
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(InputChecksPageTest, TheChlorideSettingsAreReadFromTheDataModel) {
    d->Enka.Dk = 0;
    EXPECT_TRUE(check());
    EXPECT_EQ(shownBox().second,
              "入力データエラー\rコンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！");
}

TEST_F(InputChecksPageTest, ATextOrANumberBeyondRangeIsRefusedNamingWhereItIs) {
    // Boxes the plausibility checks do not look at are refused too: their
    // text would otherwise be stored as 0.
    const BoxCase cases[] = {
        {"T4", kNoIndex, "abc", "堤体寸法（1）－標高(m)－ｹｰｿﾝ上端の「abc」は数値ではありません！"},
        {"T74", kNoIndex, "0.5m",
         "堤体寸法（1）－厚さ(m)－ﾊﾞﾗｽﾄ材２の「0.5m」は数値ではありません！"},
        {"Tか", 2, "1,5",
         "堤体寸法（1）－かぶり(純かぶり)(cm)－底版下側の「1,5」は数値ではありません！"},
        {"T11", 0, "1e999", "堤体寸法（2）－前壁厚(m)の「1e999」は数値が大きすぎます！"},
    };
    expectEachRefused(cases);
}

TEST_F(InputChecksPageTest, ANumberBeyondRangeTypedIntoABoxSurvivesLeavingItAndIsRefused) {
    // Leaving a box rewrites its number in the box's pattern; a number no
    // double can hold is left as typed (not turned into 0, not thrown out of
    // the focus handler) for the check to name.
    select("OS", 1);
    for (auto [name, index] : {std::pair<const char*, int>{"T4", kNoIndex},
                               {"T71", kNoIndex},
                               {"TH2", 1},
                               {"HiT", 31}}) {
        SCOPED_TRACE(name);
        QLineEdit* b = box(name, index);
        const QString before = b->text();
        type(b, "1e999");
        leave();
        EXPECT_EQ(b->text(), "1e999");
        prompt.asked.clear();
        EXPECT_TRUE(check());
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_NE(prompt.asked[0].text.find("「1e999」は数値が大きすぎます！"), std::string::npos);
        b->setText(before);
    }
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
