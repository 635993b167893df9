// The entry points that the buttons of the pages and the bar editor call:
// each shows its dialog modally and tells whether OK stored its values.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "dialog_fixture.h"
#include "ui/dialogs/edition2002_dialog.h"
#include "ui/dialogs/h19_detail_dialog.h"
#include "ui/dialogs/option_dialogs.h"
#include "ui/dialogs/out_of_frame_dialog.h"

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
            owners.push_back(w->parentWidget());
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
    std::vector<QWidget*> owners;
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

// A command surface that the window's dialog buttons do not use.
class NoCommands : public main::CommandSurface {
  public:
    void setPageCommandEnabled(int, bool) override {}
    void setCorrectedEnabled(bool) override {}
    QTabWidget* pageSet(const std::string&) const override { return nullptr; }
    void setStatusBarVisible(bool) override {}
    void setPageButtonNo(int) override {}
    bool SetCombo12(int16_t) override { return true; }
    bool controlsDifferFromData() override { return false; }
};

TEST_F(OptionDialogsTest, TheWindowsRoomCountStructureAndTopAreReadFromItsControls) {
    QWidget window;
    ControlRegistry controls;
    NoCommands commands;
    main::MainContext c{*d, controls, prompt, &window, commands};
    // Without the controls: what the data model holds (4 rooms across, a
    // quay wall, top +1.5).
    SurchargeWindowState w = surchargeWindowState(c);
    EXPECT_EQ(w.cbo_T2, "4");
    EXPECT_TRUE(w.quayWall);
    EXPECT_EQ(caissonTopText(c), "1.5");
    // With them: what they show now, typed but not yet stored.
    auto* rooms = new QComboBox(&window);
    rooms->addItems({"1", "2", "3"});
    rooms->setCurrentIndex(2);
    auto* quay = new QRadioButton(&window);
    auto* top = new QLineEdit(QStringLiteral("2.75"), &window);
    controls.add("cbo_T2", kNoIndex, rooms);
    controls.add("O係防", 1, quay);
    controls.add("T4", kNoIndex, top);
    w = surchargeWindowState(c);
    EXPECT_EQ(w.cbo_T2, "3");
    EXPECT_FALSE(w.quayWall);
    EXPECT_EQ(caissonTopText(c), "2.75");
    // The buttons' entries open the dialogs with the window as owner.
    const std::function<bool()> opens[] = {
        [&] { return show2002DetailDialog(c); }, [&] { return showH19DetailDialog(c); },
        [&] { return showSurchargeDialog(c); }, [&] { return showOutOfFrameDialog(c); }};
    for (const auto& open : opens) EXPECT_FALSE(pressWhileOpen("", open));
    EXPECT_EQ(owners, std::vector<QWidget*>(4, &window));
    EXPECT_EQ(titles, (std::vector<QString>{"2002年制定詳細設定", "H19基準詳細", "上載荷重詳細",
                                            "枠外オプション"}));
}

TEST_F(OptionDialogsTest, ANumberBeyondWhatADataFileHoldsIsRefused) {
    // A data file holding a number of magnitude above 1E+300 is refused when
    // it is read, so a dialog that stored one would leave data that can be
    // saved but never opened again. 1E+300 itself is the largest a file takes.
    struct Case {
        const char* ok;
        const char* box;
        int index;
        const char* typed;
        std::function<std::unique_ptr<DetailDialog>()> make;
        const char* caption;  // the box in the refusal
    };
    const SurchargeWindowState quay{QStringLiteral("4"), true};
    const Case cases[] = {
        {"cmdOK", "txt_I", 0, "1e301",
         [&] { return std::make_unique<Edition2002Dialog>(*d, prompt); },
         "鋼材腐食発生限界濃度Clim(kg/m3)"},
        {"cmdOK", "txtC0", 2, "2e305",
         [&] { return std::make_unique<Edition2002Dialog>(*d, prompt); }, "C0：底版下面"},
        {"cmdOK", "txtK2", kNoIndex, "1e301",
         [&] { return std::make_unique<Edition2002Dialog>(*d, prompt); }, "K2"},
        {"cmdOK", "txtK2", kNoIndex, "-1e302",
         [&] { return std::make_unique<H19DetailDialog>(*d, prompt); }, "K2"},
        {"cmd_ok", "TxtTJ", 1, "1e301",
         [&] { return std::make_unique<SurchargeDialog>(*d, prompt, quay); },
         "底版検討時 常時 B室"},
        {"cmd_ok", "TxtFJ", 7, "1e308",
         [&] { return std::make_unique<SurchargeDialog>(*d, prompt, quay); },
         "フーチング検討時 地震時 陸側先端"},
        {"cmd_ok", "TxtPlusY底板上側", 1, "1e301",
         [&] { return std::make_unique<OutOfFrameDialog>(*d, prompt, QStringLiteral("1.5")); },
         "有効かぶり 底板上側 外側有効かぶりに加算(cm)"},
        {"cmd_ok", "TxtgDoJogenHM", kNoIndex, "-1e301",
         [&] { return std::make_unique<OutOfFrameDialog>(*d, prompt, QStringLiteral("1.5")); },
         "動水圧－作用範囲 上限高 入力値(標高)"},
    };
    keep();
    for (const Case& c : cases) {
        std::unique_ptr<DetailDialog> f = c.make();
        show(*f);
        prompt.asked.clear();
        type(f->box(c.box, c.index), c.typed);
        click(f->controls().get(c.ok));
        expectRefused(*f, f->box(c.box, c.index),
                      std::string(c.caption) + "\r数値が大きすぎます！");
    }
    // The largest number a file holds lies beyond the range of every item:
    // it is refused in the words of the range, as the calculation refuses it
    // (the dialog stored it, and the data then stopped every calculation).
    SurchargeDialog f(*d, prompt, quay);
    show(f);
    type(f.box("TxtSJ", 1), "1e300");
    click(f.controls().get("cmd_ok"));
    expectRefusedByItsRange(
        f, f.box("TxtSJ", 1),
        "上載荷重詳細の側壁検討時 常時 法平側壁が大きすぎます（±5000kN/m2以内）！");
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
