// Every box and layer cell of the settlement window walked as the engineer
// walks it. A text typed into a box is never saved: 戻る with OK says which
// box holds it and writes nothing, the .FTW staying as it was (read by its
// leading number, "1.1x" in γb was saved as 1.1 and "abc" as 0, and the next
// start showed 0.00). A number typed with more decimals than its box shows
// is, once the box is left, what 戻る saves and what the next start shows.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "platform/vb_number.h"
#include "settlement/settlement_fixture.h"
#include "settlement_window.h"
#include "support/temp_dir.h"
#include "ui/settlement/settlement_form.h"

namespace zuv::ui::settlement {
namespace {

namespace fs = std::filesystem;

// The boxes 戻る saves, each with the name a refusal gives it.
struct WalkedBox {
    const char* name;
    int index;
    const char* item;
};
constexpr WalkedBox kSavedBoxes[] = {
    {"txtW_", kNoIndex, "重量"},
    {"T許", 0, "σsa"},
    {"T許", 1, "σca"},
    {"T許", 3, "σck"},
    {"T許", 4, "σckにかかる係数"},
    {"T限", 0, "γi"},
    {"T限", 1, "γb"},
    {"T限", 2, "γc"},
    {"T限", 3, "f'ck"},
    {"txtSecretM", kNoIndex, "検討断面のモーメント値"},
};

// A caisson 10 m high (1000 cm) of one room each way, checked in four layers.
class SettlementBoxWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        zuv::settlement::test::writeHandOver(work.path(), {});
        ftw = work / "A.FTW";
        start();
        ASSERT_NE(s->form, nullptr);
        s->typeIntoBox(s->form->box("txtDN"), "4");
        for (int r = 1; r <= 4; ++r) {
            s->typeIntoCell(r, 1, "250");
            s->typeIntoCell(r, 2, "10000");
            s->typeIntoCell(r, 3, "20");
        }
        s->returnSaving();
        ASSERT_TRUE(fs::exists(ftw));
        start();
        ASSERT_NE(s->form, nullptr);
    }
    void start() {
        s.reset();
        s = std::make_unique<test::StartedSettlementWindow>(work.path(), clock);
    }
    std::string saved() const { return zuv::test::fileBytes(ftw); }

    zuv::test::TempDir work;
    fs::path ftw;
    FixedClock clock{DateTime{2026, 12, 16, 9, 0, 0}};
    std::unique_ptr<test::StartedSettlementWindow> s;
};

// A text in any box or layer cell: 戻る names the box and saves nothing.
TEST_F(SettlementBoxWalk, ATextInAnyBoxOrCellIsNeverSavedAndTheRefusalNamesIt) {
    const std::string before = saved();
    const auto refusedByName = [&](const std::string& where, const std::string& item) {
        s->returnSaving();
        ASSERT_EQ(s->prompt.asked.size(), 2u) << where;
        EXPECT_EQ(s->prompt.asked[1].text,
                  "データを保存できませんでした。\r" + item + "には数値を入力してください。")
            << where;
        EXPECT_TRUE(s->form->isVisible()) << where;
        EXPECT_EQ(saved(), before) << where;
    };
    std::vector<WalkedBox> boxes(std::begin(kSavedBoxes), std::end(kSavedBoxes));
    boxes.push_back({"txtZT", kNoIndex, "全高"});
    for (const WalkedBox& b : boxes) {
        QLineEdit* box = s->form->box(b.name, b.index);
        const QString was = box->text();
        for (const char* text : {"abc", "1.1x", "-"}) {
            s->typeIntoBox(box, QString::fromUtf8(text));
            EXPECT_EQ(box->text(), QString::fromUtf8(text)) << b.item;
            refusedByName(std::string(b.item) + " " + text, b.item);
        }
        s->typeIntoBox(box, was);
    }
    // A blank factor would be saved as 0 as well.
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = s->form->box("T限", i);
        const QString was = box->text();
        s->typeIntoBox(box, QString());
        refusedByName("blank T限(" + std::to_string(i) + ")", kSavedBoxes[5 + i].item);
        s->typeIntoBox(box, was);
    }
    const char* columns[] = {"", "分割幅H", "Ac", "As"};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            const QString was = s->form->grid()->textMatrix(r, c);
            s->typeIntoCell(r, c, QStringLiteral("12m"));
            refusedByName("cell " + std::to_string(r) + "," + std::to_string(c),
                          std::to_string(r) + "段目の" + columns[c]);
            s->typeIntoCell(r, c, was);
        }
    // The layer count refuses a text when it is left.
    s->prompt.asked.clear();
    s->typeIntoBox(s->form->box("txtDN"), QStringLiteral("abc"));
    ASSERT_EQ(s->prompt.asked.size(), 1u);
    EXPECT_EQ(s->prompt.asked[0].text, "分割数には数値を入力してください。");
    EXPECT_EQ(s->form->box("txtDN")->text(), QStringLiteral("4"));
    // Put right, the save goes through.
    s->returnSaving();
    EXPECT_FALSE(s->form->isVisible());
}

// A number with more decimals than its box shows: the box, once left, shows
// what 戻る saves, and the next start shows the same number.
TEST_F(SettlementBoxWalk, ABoxLeftShowsTheNumberTheSaveKeepsAndTheNextStartShows) {
    std::vector<QString> shown;
    for (std::size_t k = 0; k < std::size(kSavedBoxes); ++k) {
        const WalkedBox& b = kSavedBoxes[k];
        QLineEdit* box = s->form->box(b.name, b.index);
        // A number of its own with four decimals: 1.2345, 2.2346, ... for
        // the factors, beyond the two or one decimals of every box.
        const double typed = (k + 1) + 0.2345 + 0.0001 * static_cast<double>(k);
        s->typeIntoBox(box, QString::number(typed, 'f', 4));
        shown.push_back(box->text());
    }
    const int rows = 4;
    std::vector<QString> cells;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 3; ++c) {
            // Layer heights that add up to the height: 250.04 cm each.
            const double typed = c == 1 ? 250.0444 : 100.0 * r + 10 * c + 0.4567;
            s->typeIntoCell(r, c, QString::number(typed, 'f', 4));
            cells.push_back(s->form->grid()->textMatrix(r, c));
        }
    s->returnSaving();
    ASSERT_FALSE(s->form->isVisible()) << (s->prompt.asked.empty() ? "" : s->prompt.asked[0].text);
    start();
    ASSERT_NE(s->form, nullptr);
    for (std::size_t k = 0; k < std::size(kSavedBoxes); ++k) {
        const WalkedBox& b = kSavedBoxes[k];
        EXPECT_EQ(Val(s->form->box(b.name, b.index)->text().toStdString()),
                  Val(shown[k].toStdString()))
            << b.item << ": left showing " << shown[k].toStdString() << ", started again showing "
            << s->form->box(b.name, b.index)->text().toStdString();
    }
    std::size_t k = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 3; ++c, ++k)
            EXPECT_EQ(Val(s->form->grid()->textMatrix(r, c).toStdString()),
                      Val(cells[k].toStdString()))
                << "cell " << r << "," << c << ": left showing " << cells[k].toStdString();
}

}  // namespace
}  // namespace zuv::ui::settlement
