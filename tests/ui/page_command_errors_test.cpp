// The commands given on the input pages: a button that opens a detail
// dialog, met by an error that is not of the system's own kind (memory that
// ran out while the dialog was built), tells it and the window goes on; the
// error left the button's handler and ended the program.
#include <QPushButton>
#include <new>

#include "input_pages_fixture.h"
#include "ui/input_pages/names_and_options.h"
#include "ui/input_pages/pages.h"

namespace zuv::ui::input_pages::test {
namespace {

// Detail dialogs that cannot be built.
struct FailingDialogs : OptionDialogs {
    int asked = 0;
    void show(main::MainContext&, OptionDialog) override {
        ++asked;
        throw std::bad_alloc();
    }
};

class PageCommandErrors : public InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        makePages = [this] { return makeInputPages(inputPageUnits(dialogs)); };
        ASSERT_TRUE(open());
    }
    std::shared_ptr<FailingDialogs> dialogs = std::make_shared<FailingDialogs>();
};

TEST_F(PageCommandErrors, AButtonWhoseDialogCannotBeBuiltIsToldAndTheWindowGoesOn) {
    const std::string title = d->GyoumuMei;
    int clicked = 0;
    for (const char* name :
         {"cmd2002", "cmp枠外オプション", "cmd2007", "CmdJyousai", "cmd検討点"}) {
        auto* button = qobject_cast<QPushButton*>(controls().find(name));
        if (!button) continue;
        SCOPED_TRACE(name);
        for (QWidget* w = button; w; w = w->parentWidget()) w->setEnabled(true);
        const std::size_t before = prompt.asked.size();
        button->click();
        ++clicked;
        ASSERT_EQ(prompt.asked.size(), before + 1);
        EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Critical);
        EXPECT_EQ(prompt.asked.back().title, main::kAppTitle);
        EXPECT_NE(prompt.asked.back().text.find("メモリが足りません"), std::string::npos)
            << prompt.asked.back().text;
    }
    EXPECT_EQ(clicked, 5);
    EXPECT_EQ(dialogs->asked, clicked);
    EXPECT_EQ(d->GyoumuMei, title);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace zuv::ui::input_pages::test
