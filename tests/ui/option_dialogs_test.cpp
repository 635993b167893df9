// The entry points that the buttons of the pages and the bar editor call:
// each shows its dialog modally and tells whether OK stored its values.
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "dialog_fixture.h"
#include "ui/dialogs/option_dialogs.h"

namespace zuv::ui::dialogs::test {
namespace {

class OptionDialogsTest : public DialogTest {
  protected:
    void SetUp() override { open("quay_wall.zuv"); }
    // Presses button `name` of the modal dialog once it is shown (or closes
    // it with its close button when `name` is empty), and runs `open`.
    bool pressWhileOpen(const char* name, const std::function<bool()>& open) {
        QString title;
        std::function<void()> poll = [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) {
                QTimer::singleShot(10, poll);
                return;
            }
            title = w->windowTitle();
            if (*name)
                w->findChild<QPushButton*>(QString::fromUtf8(name))->click();
            else
                w->close();
        };
        QTimer::singleShot(0, poll);
        const bool stored = open();
        titles.push_back(title);
        return stored;
    }
    std::vector<QString> titles;
};

TEST_F(OptionDialogsTest, EachEntryShowsItsDialogAndTellsWhetherOkStored) {
    struct Entry {
        const char* ok;
        const char* cancel;
        std::function<bool()> open;
    };
    const SurchargeWindowState quay{QStringLiteral("4"), true};
    const Entry entries[] = {
        {"cmd_ok", "Command2", [&] { return showShearReinforcementDialog(nullptr, *d, prompt); }},
        {"cmdOK", "cmdCancel", [&] { return show2002DetailDialog(nullptr, *d, prompt); }},
        {"cmdOK", "cmdCancel", [&] { return showH19DetailDialog(nullptr, *d, prompt); }},
        {"cmd_ok", "Command2", [&] { return showSurchargeDialog(nullptr, *d, prompt, quay); }},
        {"cmd_ok", "Command2",
         [&] { return showOutOfFrameDialog(nullptr, *d, prompt, QStringLiteral("1.5")); }},
    };
    for (const Entry& e : entries) {
        EXPECT_TRUE(pressWhileOpen(e.ok, e.open));
        EXPECT_FALSE(pressWhileOpen(e.cancel, e.open));
        EXPECT_FALSE(pressWhileOpen("", e.open));
    }
    const char* const expected[] = {"せん断補強筋", "2002年制定詳細設定", "H19基準詳細",
                                    "上載荷重詳細", "枠外オプション"};
    ASSERT_EQ(titles.size(), 15u);
    for (std::size_t k = 0; k < titles.size(); ++k) EXPECT_EQ(titles[k], expected[k / 3]) << k;
    EXPECT_TRUE(prompt.asked.empty());
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
