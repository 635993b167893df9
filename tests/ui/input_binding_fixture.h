// The main window with the input pages and their binding to the data model,
// as the program builds it.
#pragma once

#include "bound_words.h"
#include "input_pages_fixture.h"
#include "ui/binding/input_binding.h"
#include "ui/rebar/rebar_services.h"

namespace zuv::ui::binding::test {

using ui::test::boundCaption;
using ui::test::boundWords;
using ui::test::boxName;
using ui::test::fileNumber;

class InputBindingTest : public input_pages::test::InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        // The parts of the program: the pages with their option dialogs, the
        // rebar-edit page (which holds the threshold box) and the binding.
        makePages = [this] {
            auto p = main::defaultMainParts().pages;
            pages = p.get();
            return p;
        };
        rebarServices = rebar::makeRebarPageServices();
        makeBinding = [](main::MainContext& c) { return makeInputBinding(c); };
    }
    void TearDown() override {
        // Leaving the test is no question of the engineer's: the controls
        // are taken into the data first.
        if (window) window->binding().GetValue(main::GetMode::Store);
        InputPagesTest::TearDown();
    }
    bool enabled(const std::string& item, int index = kNoIndex) const {
        return window->menuItem(item, index)->isEnabled();
    }
    // Types `text` into a box and leaves it with Tab, as the engineer does.
    void typeAndLeave(QLineEdit* b, const QString& text) {
        ASSERT_TRUE(bringUp(b));
        focus(b);
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

}  // namespace zuv::ui::binding::test
