// The number boxes of water levels, materials and loads as the engineer
// types into them, the wall names and their default sets, the uplift shape,
// the buttons of the detail dialogs and the overall widths of the slab.
#include <QPushButton>

#include "input_pages_fixture.h"
#include "ui/input_pages/input_boxes.h"
#include "ui/input_pages/names_and_options.h"
#include "ui/input_pages/pages.h"

namespace zuv::ui::input_pages::test {
namespace {

class InputBoxes : public InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        makePages = [this] {
            auto dialogs = std::make_shared<RecordingDialogs>();
            recorded = dialogs;
            return makeInputPages(inputPageUnits(dialogs));
        };
        ASSERT_TRUE(open());
    }
    // Types into a box and leaves it: what the box then shows.
    std::string entered(const char* name, int index, const QString& text) {
        focus(box(name, index));
        box(name, index)->setText(text);
        box(name, index)->clearFocus();  // leaves it
        QApplication::processEvents();
        return box(name, index)->text().toStdString();
    }

    struct RecordingDialogs : OptionDialogs {
        std::vector<OptionDialog> shown;
        void show(main::MainContext&, OptionDialog which) override { shown.push_back(which); }
    };
    std::shared_ptr<RecordingDialogs> recorded;
};

// A number is written in its box's pattern; a text that is no number, a
// blank and a number too large to spell in the pattern stay as typed (the
// save and the calculation refuse the first and the last naming the box).
TEST_F(InputBoxes, LeavingABoxWritesItsPattern) {
    struct Case {
        const char* name;
        int index;
        QString typed, shown;
    } cases[] = {
        {"TH1", 13, "12.3456", "12.346"},
        {"TH1", 13, "abc", "abc"},
        {"TH1", 12, "nan", "nan"},
        {"T反外", 21, "-", "-"},
        {"Tか", 2, "", ""},
        {"T単重", 1, "　", "　"},
        {"T単重", 2, "1e300", "1e300"},
        {"TG", 0, "1e20", "1e20"},
        {"TG", 1, "99999999999999.9", "99999999999999.9"},
        {"TH1", 13, "-1.5", "-1.500"},
        {"TG", 2, "0.0035", "0.0035"},
        {"TG", 7, "150", "150.00000"},
        {"TG", 0, "345", "345.0"},
        {"TG", 16, "0.00015", "0.00015"},
        {"T許", 2, "0.9", "0.90"},
        {"T許", 0, "196", "196.0"},
        {"Txt", 1, "0.6", "0.60"},
        {"T単重", 1, "24.5", "24.50"},
        {"Tか", 2, "7", "7.0"},
        {"T反外", 21, "120", "120.000"},
        {"T揚2", 9, "3.25", "3.250"},
        {"txtDo", 1, "0.15", "0.150"},
        {"Txt", 100, "5", "5.000"},
        {"Txt", 101, "2", "2.000"},
    };
    breakwaterHead();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ") " +
                     c.typed.toStdString());
        // The page of the box on the screen, so that it can take the focus.
        QWidget* w = get(c.name, c.index);
        for (QWidget* p = w; p; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                tabs->show();
                for (int k = 0; k < tabs->count(); ++k)
                    if (tabs->widget(k)->isAncestorOf(w)) tabs->setCurrentIndex(k);
            }
        for (QWidget* p = w; p; p = p->parentWidget()) p->setEnabled(true);
        w->show();
        EXPECT_EQ(entered(c.name, c.index, c.typed), c.shown.toStdString());
    }
}

TEST_F(InputBoxes, TheProjectTitleAndTheNamesKeepTheirText) {
    EXPECT_EQ(entered("Txt", 0, "岸壁 -14m"), "岸壁 -14m");
    pageSet("ST1")->setCurrentIndex(1);
    EXPECT_EQ(entered("txtSName", 4, "海側 1"), "海側 1");
    EXPECT_EQ(BoxPattern("Txt", 0), nullptr);
    EXPECT_EQ(BoxPattern("txtSName", 4), nullptr);
}

TEST_F(InputBoxes, TheModulusRatioFollowsEsAndEc) {
    box("TG", 4)->setText("200");
    box("TG", 5)->setText("25");
    EXPECT_EQ(caption("Lbl", 333), "8.0");  // 200 / 25
    box("TG", 5)->setText("");
    EXPECT_EQ(caption("Lbl", 333), "------");
    box("TG", 5)->setText("0.000001");
    EXPECT_EQ(caption("Lbl", 333), "------");
    box("TG", 5)->setText("28");
    EXPECT_EQ(caption("Lbl", 333), "7.1");  // 200 / 28 = 7.142...
}

TEST_F(InputBoxes, AWaterLevelLightsItsMarkWhileItHasTheFocus) {
    breakwaterHead();
    focus(box("TH1", 12));
    EXPECT_EQ(caption("Label200"), "H.W.L");
    EXPECT_EQ(as<QLabel>("Label200")->palette().color(QPalette::WindowText), QBColor(14));
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(line("Line200", k), QBColor(14)) << k;
    focus(box("TH1", 15));  // the draught
    EXPECT_EQ(caption("Label200"), "H.W.L");
    EXPECT_EQ(as<QLabel>("Label200")->palette().color(QPalette::WindowText), QBColor(15));
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(line("Line200", k), QBColor(15)) << k;
        EXPECT_EQ(line("Line203", k), QBColor(14)) << k;
    }
    leave();
    EXPECT_EQ(line("Line203", 0), QBColor(15));
}

TEST_F(InputBoxes, TheCrownHeightLightsItsLine) {
    menu(2);
    focus(box("Txt", 2));
    EXPECT_EQ(line("Line100"), QBColor(14));
    QTest::keyClicks(box("Txt", 2), "3.5");
    focus(box("T4"));
    EXPECT_EQ(line("Line100"), QBColor(0));
    EXPECT_EQ(box("Txt", 2)->text(), "3.500");
}

TEST_F(InputBoxes, TheDefaultNameButtonsFillAllNineNames) {
    pageSet("ST1")->setCurrentIndex(1);
    for (int k = 0; k <= 8; ++k) box("txtSName", k)->setText("typed");
    as<QPushButton>("cmdSName", 1)->click();
    const char* bouhatei[] = {"法線直角方向側壁",
                              "法線平行方向側壁港外側",
                              "法線平行方向側壁港内側",
                              "法線直角方向側壁",
                              "港外側",
                              "港内側",
                              "堤頭側",
                              "堤幹側",
                              "法線平行方向側壁"};
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(box("txtSName", k)->text(), bouhatei[k]) << k;
    as<QPushButton>("cmdSName", 0)->click();
    EXPECT_EQ(box("txtSName", 1)->text(), "法線平行方向側壁海側");
    EXPECT_EQ(box("txtSName", 4)->text(), "海側");
    as<QPushButton>("cmdSName", 2)->click();
    const char* keisengan[] = {"側壁", "前壁",   "後壁",   "側壁",  "海側",
                               "陸側", "堤頭側", "堤幹側", "前後壁"};
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(box("txtSName", k)->text(), keisengan[k]) << k;
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(InputBoxes, TheUpliftShapeEnablesTheSecondEdgeBoxes) {
    box("T揚2", 5)->setText("4.000");
    select("ChkYoDai");
    for (const char* name : {"T揚2", "B揚2"})
        for (int k = 1; k <= 16; ++k) EXPECT_TRUE(get(name, k)->isEnabled()) << name << k;
    untick("ChkYoDai");
    for (const char* name : {"T揚2", "B揚2"})
        for (int k = 1; k <= 16; ++k) EXPECT_FALSE(get(name, k)->isEnabled()) << name << k;
    EXPECT_EQ(box("T揚2", 5)->text(), "4.000");
}

TEST_F(InputBoxes, TheDialogButtonsOpenTheirDialogs) {
    const std::pair<const char*, OptionDialog> buttons[] = {
        {"cmd2002", OptionDialog::Chloride2002},
        {"cmp枠外オプション", OptionDialog::OutOfFrame},
        {"cmd2007", OptionDialog::H19Details},
        {"CmdJyousai", OptionDialog::Surcharge},
        {"cmd検討点", OptionDialog::CheckPoints}};
    for (const auto& [name, dialog] : buttons) {
        for (QWidget* p = get(name); p; p = p->parentWidget()) p->setEnabled(true);
        as<QPushButton>(name)->click();
        ASSERT_FALSE(recorded->shown.empty()) << name;
        EXPECT_EQ(recorded->shown.back(), dialog) << name;
    }
    EXPECT_EQ(recorded->shown.size(), 5u);
}

TEST_F(InputBoxes, TheOverallWidthsFollowTheRoomAndWallInputs) {
    menu(2);
    pageSet("ST2")->setCurrentIndex(1);
    auto widths = [this] {
        focus(box("T12"));  // leaving a width box refreshes the captions
        focus(box("T6"));
        return std::pair{caption("Lbl", 370), caption("Lbl", 371)};
    };
    // Along the face line, one room: side wall + end room + side wall. With
    // end room 5.000 and side walls 0.451 the centre line of the far wall is
    // 0.451 + 5.000 + 0.2255 = 5.6765, rounded before its outer half is added.
    choose("cbo_T1", 0);
    box("T6")->setText("5");
    box("T11", 2)->setText("0.451");
    window->data().MarumeHouhou = data::MarumeHouhouUp;  // half up: 5.677 + 0.2255
    EXPECT_EQ(widths().first, "法線平行方向 5.903m");
    window->data().MarumeHouhou = data::MarumeHouhouEven;  // half to even: 5.676 + 0.2255
    EXPECT_EQ(widths().first, "法線平行方向 5.902m");
    // Across, three rooms (2 end rooms, 1 central room, 2 partitions): front
    // 0.5 + 2 x 4.0 + 5.0 + 2 x 0.2 + back 0.4 = 14.3; footings of 1.5 on
    // both sides add 3.0, on the sea side only 1.5.
    choose("cbo_T2", 2);
    box("T7")->setText("4");
    box("T9")->setText("5");
    box("T11", 0)->setText("0.5");
    box("T11", 1)->setText("0.4");
    box("T12")->setText("0.2");
    box("T14")->setText("1.5");
    choose("Cbo_F", 0);
    EXPECT_EQ(widths().second, "法線直角方向 14.300m");
    choose("Cbo_F", 1);
    EXPECT_EQ(widths().second, "法線直角方向 17.300m");
    choose("Cbo_F", 2);
    EXPECT_EQ(widths().second, "法線直角方向 15.800m");
    // The footing never counts along the face line.
    EXPECT_EQ(widths().first, "法線平行方向 5.902m");
}

}  // namespace
}  // namespace zuv::ui::input_pages::test
