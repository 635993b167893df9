// The check every dialog test makes of a dialog's picture: a label made as
// the forms make their labels (from a control table, wrapping where it was
// drawn more than one line high) is found cut off when its text does not
// fit, and passes when it does. A wrapping label breaks its text at its
// blanks and after its punctuation, never inside a number: a number wider
// than the label is cut on both sides however tall the label is.
#include <gtest/gtest-spi.h>

#include <QDialog>

#include "dialog_fixture.h"
#include "ui/platform/control_table.h"

namespace zuv::ui::dialogs::test {
namespace {

class PictureCheckTest : public DialogTest {};

TEST_F(PictureCheckTest, ALabelWhoseTextDoesNotFitIsFound) {
    struct Case {
        const char* what;
        int width, height;  // twips: 15 to the pixel, one line 13 px
        const char* text;
        bool wraps;  // as the control table makes it
        bool cut;    // the check must find it
    };
    const Case cases[] = {
        // A five-figure negative value with three decimals is about 61 px
        // wide in the dialogs' 12 px type.
        {"a number in a wrapping label narrower than it", 600, 480, "-12345.678", true, true},
        {"a number in a wrapping label wider than it", 1500, 480, "-12345.678", true, false},
        {"a number after a caption that wraps before it", 750, 480, "Md = -12345.678", true, true},
        {"a caption wrapped over the label's lines", 1500, 600, "曲げモーメントの設計値", true,
         false},
        {"a caption with more lines than the label", 600, 480, "曲げモーメントの設計値", true,
         true},
        {"a number in a one-line label narrower than it", 600, 240, "-12345.678", false, true},
        {"a number in a one-line label wider than it", 1500, 240, "-12345.678", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog dialog;
        dialog.resize(300, 120);
        QFont f(QStringLiteral("Noto Sans CJK JP"));
        f.setPixelSize(12);
        dialog.setFont(f);
        const ControlSpec specs[] = {
            {"Lbl", kNoIndex, ControlKind::Label, "", kNoIndex, {150, 150, c.width, c.height}, ""}};
        ControlRegistry controls;
        buildControls(&dialog, specs, controls);
        auto* l = controls.as<QLabel>("Lbl");
        ASSERT_EQ(l->wordWrap(), c.wraps);
        // The text is shown after the label was made, as a value is.
        l->setText(QString::fromUtf8(c.text));
        show(dialog);
        ::testing::TestPartResultArray found;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
            grabAndCheck(dialog, "picture_check.png");
        }
        EXPECT_EQ(found.size() > 0, c.cut);
        for (int i = 0; i < found.size(); ++i)
            EXPECT_TRUE(found.GetTestPartResult(i).nonfatally_failed());
    }
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
