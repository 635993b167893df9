// A number typed outside the range of its item that a box would show, or
// the store keep, as one within it is refused as typed, in the words of its
// range, as zuv-calc refuses the same value in a data file: the coefficient
// of Wlim typed 0.00009 (its range from 0.0001) showed 0.0001 once its box
// was left and was saved as 0.0001 without a word; a threshold typed
// -0.001 % was taken as 1 %, and one of -0.001 % in a data file ran as
// 100 % while the range of the threshold reads 0 to 100 %.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>

#include "data/data_file.h"
#include "data/data_session.h"
#include "input_binding_fixture.h"
#include "screenshot.h"
#include "support/program_run.h"

namespace zuv::ui::binding::test {

namespace {

namespace fs = std::filesystem;
using D = data::DesignData;

const std::string kHead = "入力データエラー\r";
const std::string kWlimTooSmall =
    "限界の下(外)筋の許容ひび割れ幅Wlimの係数が小さすぎます（0.0001～10）！";
const std::string kThresholdTooSmall =
    "配筋編集(1)のしきい値(%)が小さすぎます（0～100%、1%未満は100%）！";
const std::string kThresholdTooLarge =
    "配筋編集(1)のしきい値(%)が大きすぎます（0～100%、1%未満は100%）！";

// The data file as the program's reader reads it.
std::unique_ptr<D> readBack(const fs::path& file) {
    auto m = data::makeDesignData();
    ScriptedPrompt quiet;
    EXPECT_TRUE(data::Open_DataFile(*m, file, quiet));
    return m;
}

// A bundled sample changed by `edit` and saved by the program's writer.
void savedAfter(const fs::path& file, const std::function<void(D&)>& edit) {
    auto m = readBack(file);
    edit(*m);
    data::Write_DataFile(*m, {});
}

// zuv-calc on `file` into the folder `out`: its exit status and what it
// printed on its standard error.
zuv::test::ProgramRun zuvCalcInto(const fs::path& out, const fs::path& file) {
    fs::create_directories(out);
    return zuv::test::runCommand(zuv::test::zuvCalcProgram() + " --out " + zuv::test::quoted(out) +
                                 " " + zuv::test::quoted(file) + " 2>&1 >/dev/null");
}

class TypedRangeTest : public InputBindingTest {
  protected:
    // The one message a command showed, under the title of the input
    // checks; what was asked is cleared for the next command.
    std::string onlyMessage() {
        EXPECT_EQ(prompt.asked.size(), 1u);
        if (prompt.asked.empty()) return "";
        EXPECT_EQ(prompt.asked.back().title, "入力項目チェック");
        const std::string text = prompt.asked.back().text;
        prompt.asked.clear();
        return text;
    }
};

// The coefficient of Wlim: 0.00009 typed into its box for the outer
// bars stays as typed once the box is left; the save and the calculation
// refuse it in the words zuv-calc refuses the same value of a data file
// in, and the file stays as it was. Typed 0.0001, the least of its range,
// it is saved and read back as 0.0001.
TEST_F(TypedRangeTest, TheWlimCoefficientTypedBelowItsRangeIsRefusedAsZuvCalcRefusesIt) {
    const fs::path file = sample("quay_wall", "wlim");
    ASSERT_TRUE(open());
    openByMenu(file);
    ASSERT_EQ(window->data().SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
    const std::string bytes = zuv::test::fileBytes(file);
    QLineEdit* wlim = box("TG", 2);
    typeAndLeave(wlim, QStringLiteral("0.00009"));
    EXPECT_EQ(wlim->text(), QStringLiteral("0.00009"));
    ASSERT_TRUE(bringUp(wlim));
    ui::test::saveScreenshot(window->grab(), QStringLiteral("wlim_typed_below_its_range.png"));

    prompt.asked.clear();
    EXPECT_FALSE(window->save_data_Click());
    EXPECT_EQ(onlyMessage(), kHead + kWlimTooSmall);
    EXPECT_EQ(zuv::test::fileBytes(file), bytes);
    window->mnuKeiChou_Click(1);
    EXPECT_EQ(onlyMessage(), kHead + kWlimTooSmall);
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_EQ(wlim->text(), QStringLiteral("0.00009"));

    // zuv-calc refuses the same value held by a data file in the same words.
    const fs::path held = sample("quay_wall", "wlim_held");
    savedAfter(held, [](D& d) { d.WlimKeisuuSoto = 0.00009; });
    const zuv::test::ProgramRun run = zuvCalcInto(tmp / "wlim_held", held);
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_EQ(run.output, "! [入力項目チェック] 入力データエラー\n" + kWlimTooSmall +
                              "\nzuv-calc: the calculation stopped: 入力エラー\n");

    typeAndLeave(wlim, QStringLiteral("0.0001"));
    EXPECT_EQ(wlim->text(), QStringLiteral("0.0001"));
    EXPECT_TRUE(window->save_data_Click()) << (prompt.asked.empty() ? "" : prompt.asked[0].text);
    EXPECT_EQ(readBack(file)->WlimKeisuuSoto, 0.0001);
}

// The method chosen on the page and not yet saved is the one the box is
// judged by: an allowable-stress caisson switched to the limit-state method,
// whose coefficient of Wlim it then reads, keeps 0.00009 as typed and the
// save refuses it.
TEST_F(TypedRangeTest, ABoxIsJudgedByTheMethodThePageShows) {
    const fs::path file = sample("breakwater_h11", "method");
    ASSERT_TRUE(open());
    openByMenu(file);
    ASSERT_EQ(window->data().SekkeiHouhou, data::SekkeiHouhouKbn::Kyoyou);
    const std::string bytes = zuv::test::fileBytes(file);
    select("OS", 1);
    QLineEdit* wlim = box("TG", 2);
    typeAndLeave(wlim, QStringLiteral("0.00009"));
    EXPECT_EQ(wlim->text(), QStringLiteral("0.00009"));
    prompt.asked.clear();
    EXPECT_FALSE(window->save_data_Click());
    EXPECT_EQ(onlyMessage(), kHead + kWlimTooSmall);
    EXPECT_EQ(zuv::test::fileBytes(file), bytes);
}

// Typed values beyond the end of a range that the box's decimals, or the
// unit the store keeps them to, would bring back within it: each stays as
// typed and is refused by the save in the words of its range. A load kept
// to 0.01 (the load decimals set to two) is typed with three decimals, as
// its box shows them: 5000.004 shows as typed in a box of three decimals,
// and the store kept it as 5000.00.
TEST_F(TypedRangeTest, ANumberKeptWithinItsRangeIsRefusedAsTyped) {
    struct Case {
        const char* name;
        const char* box;
        int index;
        const char* typed;
        std::string message;
    } cases[] = {
        {"cover_below", "Tか", 0, "0.96",
         "堤体寸法（1）のかぶり(純かぶり)(cm) 側壁外側が小さすぎます（1～10000cm）！"},
        {"level_above", "T4", kNoIndex, "100.0004",
         "堤体寸法（1）のｹｰｿﾝ上端が大きすぎます（±100m以内）！"},
        {"room_below", "T6", kNoIndex, "0.0096",
         "堤体寸法（2）の端室(m) 法線平行方向が小さすぎます（0.01～100m）！"},
        {"load_kept_to_its_unit", "T積載", 1, "5000.004",
         "載荷重の積載荷重(kN/m2) 隔室 H.W.Lが大きすぎます（±5000kN/m2以内）！"},
        {"length_below", "T72", kNoIndex, "-0.0004",
         "堤体寸法（1）の厚さ(m) ふたが小さすぎます（0～100m）！"},
    };
    const fs::path file = sample("quay_wall", "kept");
    ASSERT_TRUE(open());
    openByMenu(file);
    select("OKetaK", 2);
    ASSERT_TRUE(window->save_data_Click());
    const std::string bytes = zuv::test::fileBytes(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* b = box(c.box, c.index);
        const QString was = b->text();
        typeAndLeave(b, QString::fromUtf8(c.typed));
        EXPECT_EQ(b->text(), QString::fromUtf8(c.typed));
        prompt.asked.clear();
        EXPECT_FALSE(window->save_data_Click());
        EXPECT_EQ(onlyMessage(), kHead + c.message);
        EXPECT_EQ(zuv::test::fileBytes(file), bytes);
        typeAndLeave(b, was);
    }
}

// The threshold of the rebar-edit page: -0.001 % typed is refused by the
// save in the words of its range, and so is 150 % (taken as 1 % and 100 %
// before; the page's own buttons: RebarPageTest); zuv-calc and the
// calculation of the window
// refuse a data file holding a threshold of -0.001 % in the same words (the
// file's negative ratio was read as 100 %).
TEST_F(TypedRangeTest, AThresholdOutsideItsRangeIsRefusedNeverTakenAsAnother) {
    const fs::path file = sample("quay_wall", "threshold");
    ASSERT_TRUE(open());
    openByMenu(file);
    const std::string bytes = zuv::test::fileBytes(file);
    auto* threshold = box("txtしきい値");
    struct Typed {
        const char* text;
        std::string message;
    } typed[] = {{"-0.001", kThresholdTooSmall}, {"150", kThresholdTooLarge}};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        threshold->setText(QString::fromUtf8(t.text));
        prompt.asked.clear();
        EXPECT_FALSE(window->save_data_Click());
        EXPECT_EQ(onlyMessage(), kHead + t.message);
        EXPECT_EQ(zuv::test::fileBytes(file), bytes);
        EXPECT_EQ(window->data().SikiiTi, 1.0);
    }
    threshold->setText(QStringLiteral("90"));
    EXPECT_TRUE(window->save_data_Click()) << (prompt.asked.empty() ? "" : prompt.asked[0].text);
    EXPECT_EQ(readBack(file)->SikiiTi, 0.9);

    // A data file holding -0.001 %: read as it is, refused by the window's
    // calculation and by zuv-calc alike.
    const fs::path held = sample("quay_wall", "threshold_held");
    savedAfter(held, [](D& d) { d.SikiiTi = -0.00001; });
    EXPECT_EQ(readBack(held)->SikiiTi, -0.00001);
    openByMenu(held);
    prompt.asked.clear();
    window->mnuKeiChou_Click(1);
    EXPECT_EQ(onlyMessage(), kHead + kThresholdTooSmall);
    EXPECT_TRUE(fs::is_empty(work));
    const zuv::test::ProgramRun run = zuvCalcInto(tmp / "threshold_held", held);
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_EQ(run.output, "! [入力項目チェック] 入力データエラー\n" + kThresholdTooSmall +
                              "\nzuv-calc: the calculation stopped: 入力エラー\n");
    // The 0 of a file made before the threshold existed still reads as 100 %.
    savedAfter(held, [](D& d) { d.SikiiTi = 0; });
    EXPECT_EQ(readBack(held)->SikiiTi, 1.0);
}

// One threshold has one meaning in the box, the saved file, the window's
// calculation and zuv-calc: below 1 % (0, 0.5, 0.99, a blank box) there is
// none, 100 %, as a data file's ratio under 0.01 has always read back and as
// the range says ("0～100%、1%未満は100%"). Typed below 1 % it was taken as
// 1 % and the box showed 1 without a word, while the same value in a data
// file ran as 100 %. After the save the box shows what it was taken as and
// the file holds it; the file opened again shows the same, and zuv-calc
// runs it.
TEST_F(TypedRangeTest, AThresholdHasOneMeaningInTheBoxTheFileAndZuvCalc) {
    const fs::path file = sample("quay_wall", "threshold_meaning");
    ASSERT_TRUE(open());
    openByMenu(file);
    auto* threshold = box("txtしきい値");
    struct Typed {
        const char* text;
        const char* shown;
        double ratio;
    } typed[] = {{"0", "100", 1.0}, {"0.5", "100", 1.0},     {"0.99", "100", 1.0}, {"", "100", 1.0},
                 {"1", "1", 0.01},  {"95.5", "95.5", 0.955}, {"100", "100", 1.0}};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        threshold->setText("50");
        ASSERT_TRUE(window->save_data_Click());
        threshold->setText(QString::fromUtf8(t.text));
        prompt.asked.clear();
        ASSERT_TRUE(window->save_data_Click())
            << (prompt.asked.empty() ? "" : prompt.asked[0].text);
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_EQ(threshold->text().toStdString(), t.shown);
        EXPECT_EQ(window->data().SikiiTi, t.ratio);
        EXPECT_EQ(readBack(file)->SikiiTi, t.ratio);
        openByMenu(file);
        EXPECT_EQ(threshold->text().toStdString(), t.shown);
    }

    // A data file's ratio from 0 to under 0.01 opens as 100 %, as the box
    // takes a percentage under 1; zuv-calc runs it.
    const fs::path held = sample("quay_wall", "threshold_ratio");
    for (const double ratio : {0.0, 0.005, 1.0}) {
        SCOPED_TRACE(ratio);
        savedAfter(held, [ratio](D& d) { d.SikiiTi = ratio; });
        openByMenu(held);
        EXPECT_EQ(window->data().SikiiTi, 1.0);
        EXPECT_EQ(threshold->text(), QStringLiteral("100"));
        const zuv::test::ProgramRun run = zuvCalcInto(tmp / "threshold_ratio", held);
        EXPECT_EQ(run.status, 0) << run.output;
    }
}

}  // namespace
}  // namespace zuv::ui::binding::test
