// The rebar-edit page built into the window beside the input pages: the
// design-method, structure and caisson-kind options of the input pages switch
// the page's own threshold row, room note and slab frames, each of which is
// one control of the window.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "input_pages_fixture.h"
#include "ui/rebar/rebar_services.h"

namespace zuv::ui::input_pages::test {
namespace {

class RebarPageSwitches : public InputPagesTest {
  protected:
    rebar::RebarPageServices* services = nullptr;
    void SetUp() override {
        InputPagesTest::SetUp();
        auto r = std::make_unique<rebar::RebarPageServices>();
        services = r.get();
        rebarServices = std::move(r);
        ASSERT_TRUE(open());
    }
    // Whether the control itself is set to show (ST5 stays hidden here).
    bool setToShow(const std::string& name, int index = kNoIndex) const {
        return !get(name, index)->isHidden();
    }
    bool onTab(const char* set, int tab, const std::string& name, int index = kNoIndex) const {
        return pageSet(set)->widget(tab)->isAncestorOf(get(name, index));
    }
};

TEST_F(RebarPageSwitches, TheThresholdRowAndTheSlabFramesAreTheRebarPagesOwn) {
    // The threshold row on the first rebar-edit tab, the room note and the
    // two slab frames on the second.
    for (const auto& [name, index] : {std::pair<const char*, int>{"Lbl", 271},
                                      {"txtしきい値", kNoIndex},
                                      {"cmdSikiiTi", kNoIndex},
                                      {"Lbl", 36}})
        EXPECT_TRUE(onTab("ST5", 0, name, index)) << name << index;
    for (int frame : {78, 79}) EXPECT_TRUE(onTab("ST5", 1, "FFF", frame)) << frame;
    EXPECT_TRUE(get("FFF", 78)->isAncestorOf(get("Lbl", 10)));
    EXPECT_EQ(caption("Lbl", 271), "しきい値(%)");
    EXPECT_EQ(caption("cmdSikiiTi"), "しきい値を反映");
    EXPECT_EQ(caption("FFF", 79), "底版－堤頭方向");
    // No second label for the threshold.
    for (const char* name : {"lblSikiiTi", "lblPercent"})
        EXPECT_EQ(controls().find(name), nullptr) << name;
}

TEST_F(RebarPageSwitches, TheRoomNoteFollowsTheStructureFromTheStart) {
    // The page is built after the structure switch has run: the note names
    // room A for the structure shown, before any option is clicked.
    const bool quay = controls().as<QAbstractButton>("O係防", 1)->isChecked();
    EXPECT_EQ(caption("Lbl", 10), quay ? "※海側の室をＡ室とする" : "※港外側の室をＡ室とする");
}

TEST_F(RebarPageSwitches, TheInputOptionsSwitchTheRebarPage) {
    const std::pair<const char*, int> threshold[] = {
        {"Lbl", 271}, {"txtしきい値", kNoIndex}, {"cmdSikiiTi", kNoIndex}, {"Lbl", 36}};
    auto thresholdShown = [&](bool shownNow) {
        for (const auto& [name, index] : threshold)
            EXPECT_EQ(setToShow(name, index), shownNow) << name << index;
    };
    // The threshold belongs to the limit-state method.
    breakwaterHead(false);
    thresholdShown(false);
    select("OS", 1);
    thresholdShown(true);
    select("OS", 0);
    thresholdShown(false);

    // Which room is room A, by the structure type.
    select("O係防", 1);
    EXPECT_EQ(caption("Lbl", 10), "※海側の室をＡ室とする");
    select("O係防", 2);
    EXPECT_EQ(caption("Lbl", 10), "※港外側の室をＡ室とする");

    // A head caisson has the head-direction slab beside the standard one.
    select("O函", 1);
    EXPECT_EQ(caption("FFF", 78), "底版－標準方向");
    EXPECT_TRUE(setToShow("FFF", 79));
    select("O函", 0);
    EXPECT_EQ(caption("FFF", 78), "底版");
    EXPECT_FALSE(setToShow("FFF", 79));
    // A quay wall forces the ordinary caisson: the head frame goes with it.
    select("O函", 1);
    select("O係防", 1);
    EXPECT_EQ(caption("FFF", 78), "底版");
    EXPECT_FALSE(setToShow("FFF", 79));
}

TEST_F(RebarPageSwitches, ThePanelListsTakeTheBarLimitsChosenOnTheInputPage) {
    // JIS bars 6 10 13 16 19 22 25 29 ...: lower limit D16 (index 3), upper
    // D22 (index 5), as chosen on the page and not yet stored (the data keep
    // D13 to D25).
    pageSet("ST1")->setCurrentIndex(1);
    choose("Combo2", 3);
    choose("Combo1", 5);
    ASSERT_EQ(window->data().TekkinKagen, 2);
    ASSERT_EQ(window->data().TekkinJougen, 6);
    services->mnuHEdit_Click(window->context());
    for (int row : {0, 11}) {
        auto* shu = as<QComboBox>("Cmb主", row);
        auto* fuku = as<QComboBox>("Cmb副", row);
        QStringList a, b;
        for (int i = 0; i < shu->count(); ++i) a << shu->itemText(i);
        for (int i = 0; i < fuku->count(); ++i) b << fuku->itemText(i);
        EXPECT_EQ(a.join(' '), "16 19 22") << row;
        EXPECT_EQ(b.join(' '), "16 19 22 なし") << row;
    }
}

}  // namespace
}  // namespace zuv::ui::input_pages::test
