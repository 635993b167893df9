// A number typed into a box within its range keeps the digits it was typed
// with where the box's decimals would change it by a large part of it: the
// coefficient of Wlim typed 0.00011 (its range from 0.0001) showed 0.0001 once
// its box was left and was saved as 0.0001 without a word, a limit crack
// width 9 % smaller than zuv-calc ran from a data file holding 0.00011. The
// box, the saved file and zuv-calc on that file give one value. A quantity
// the method measures in the box's unit (a level to 1 mm) is still rounded
// to it.
#include <QLineEdit>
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

// The data file as the program's reader reads it.
std::unique_ptr<D> openedAgain(const fs::path& file) {
    auto m = data::makeDesignData();
    ScriptedPrompt quiet;
    EXPECT_TRUE(data::Open_DataFile(*m, file, quiet));
    return m;
}

struct TypedBox {
    const char* what;
    const char* box;
    int index;
    const char* typed;
    const char* shown;  // the box once left, and after the file is opened again
    double saved;       // the value of the saved file, as the reader reads it
    std::function<double(const D&)> item;
};

// Each box of a limit-state quay wall typed and left, the data saved and
// opened again. The coefficients keep every digit typed; the expected values
// are the numbers typed, or the level rounded to 1 mm by hand.
TEST_F(InputBindingTest, ANumberWithinItsRangeKeepsItsDigitsWhereTheBoxWouldChangeIt) {
    const TypedBox boxes[] = {
        {"Wlim coefficient, outer bars", "TG", 2, "0.00011", "0.00011", 0.00011,
         [](const D& d) { return d.WlimKeisuuSoto; }},
        {"Wlim coefficient, inner bars", "TG", 3, "0.00375", "0.00375", 0.00375,
         [](const D& d) { return d.WlimKeisuuUchi; }},
        {"strain εφ, side wall outer", "TG", 7, "0.000155", "0.000155", 0.000155,
         [](const D& d) { return d.EpsSokuheki(0); }},
        {"strain εφ, partition walls", "TG", 16, "0.00012", "0.00012", 0.00012,
         [](const D& d) { return d.EpsKakuheki; }},
        {"k2 of the seaward footing", "TG", 11, "0.75", "0.75", 0.75,
         [](const D& d) { return d.K2Footing(0); }},
        {"k2 of the landward footing", "TG", 12, "0.5", "0.5", 0.5,
         [](const D& d) { return d.K2Footing(1); }},
        // A level to 1 mm, the unit the method rounds it to.
        {"caisson top", "T4", kNoIndex, "5.0004", "5.000", 5.0,
         [](const D& d) { return d.Hyoukou(data::HyoukouIchi::Joutan); }},
    };
    const fs::path file = sample("quay_wall", "digits");
    ASSERT_TRUE(open());
    openByMenu(file);
    ASSERT_EQ(window->data().SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
    for (const TypedBox& b : boxes) {
        SCOPED_TRACE(b.what);
        QLineEdit* e = box(b.box, b.index);
        typeAndLeave(e, QString::fromUtf8(b.typed));
        EXPECT_EQ(e->text().toStdString(), b.shown);
        if (std::string(b.box) == "TG" && b.index == 2)
            ui::test::saveScreenshot(window->grab(), QStringLiteral("wlim_typed_digits_kept.png"));
    }
    prompt.asked.clear();
    ASSERT_TRUE(window->save_data_Click()) << (prompt.asked.empty() ? "" : prompt.asked[0].text);
    const auto saved = openedAgain(file);
    for (const TypedBox& b : boxes) EXPECT_EQ(b.item(*saved), b.saved) << b.what;

    // Opened again, each box shows what it showed when it was left.
    openByMenu(file);
    for (const TypedBox& b : boxes)
        EXPECT_EQ(box(b.box, b.index)->text().toStdString(), b.shown) << b.what;

    // zuv-calc runs the saved file with the coefficients as typed: the
    // basis of the member design prints Wlim = 0.00011C and 0.00375C. A
    // limit crack width of 0.00011 × c is narrower than any bar arrangement
    // keeps the cracks, so the run ends with a check not satisfied (6).
    const fs::path out = tmp / "digits_out";
    fs::create_directories(out);
    const zuv::test::ProgramRun run =
        zuv::test::runCommand(zuv::test::zuvCalcProgram() + " --out " + zuv::test::quoted(out) +
                              " " + zuv::test::quoted(file) + " 2>&1 >/dev/null");
    ASSERT_EQ(run.status, 6) << run.output;
    EXPECT_NE(run.output.find("ひび割れ幅"), std::string::npos) << run.output;
    const std::string k4 = zuv::test::fileBytes(out / "K4.pdt");
    EXPECT_NE(k4.find("00  0.00011C\r\n"), std::string::npos);
    EXPECT_NE(k4.find("01  0.00375C\r\n"), std::string::npos);
}

// A value typed below the range of the coefficient is still refused as
// typed, and one with more digits than the pattern is not taken for one
// within the range: 0.000095 shows as typed and the save refuses it.
TEST_F(InputBindingTest, ACoefficientKeptAsTypedIsStillRefusedBelowItsRange) {
    const fs::path file = sample("quay_wall", "digits_below");
    ASSERT_TRUE(open());
    openByMenu(file);
    const std::string bytes = zuv::test::fileBytes(file);
    QLineEdit* wlim = box("TG", 3);
    typeAndLeave(wlim, QStringLiteral("0.000095"));
    EXPECT_EQ(wlim->text(), QStringLiteral("0.000095"));
    prompt.asked.clear();
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "入力データエラー\r"
              "限界の上(内)筋の許容ひび割れ幅Wlimの係数が小さすぎます（0.0001～10）！");
    EXPECT_EQ(zuv::test::fileBytes(file), bytes);
}

}  // namespace
}  // namespace zuv::ui::binding::test
