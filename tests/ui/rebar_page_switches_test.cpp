// The rebar-edit page built into the window beside the input pages: the
// design-method, structure and caisson-kind options of the input pages switch
// the page's own threshold row, room note and slab frames, each of which is
// one control of the window.
#include <QLabel>
#include <QPushButton>

#include "input_pages_fixture.h"
#include "ui/rebar/rebar_services.h"

namespace zuv::ui::input_pages::test {
namespace {

class RebarPageSwitches : public InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        rebarServices = rebar::makeRebarPageServices();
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

}  // namespace
}  // namespace zuv::ui::input_pages::test
