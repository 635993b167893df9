// The binding of the input pages to the design data model, in the main
// window built with the input pages as the program builds it.
#include "input_binding_fixture.h"

namespace zuv::ui::binding::test {

TEST_F(InputBindingTest, ASampleOpensWithNothingChangedAndItsPageCommands) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    // A limit-state breakwater: 安全係数 and 疲労限界 are offered.
    ASSERT_EQ(window->data().SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
    ASSERT_EQ(window->data().Kouzou, data::KouzouKbn::Bouhatei);
    EXPECT_TRUE(enabled("mnuInput", 5));
    EXPECT_TRUE(enabled("mnuInput", 6));
    EXPECT_FALSE(window->binding().GetValue(main::GetMode::Compare));
}

}  // namespace zuv::ui::binding::test
