// The option buttons of the input pages open their detail dialogs: modally,
// with the main window as owner, showing the data model and what the pages
// show now; OK stores into the window's data model, Cancel stores nothing.
// With ZUV_SCREENSHOT_DIR set each dialog is saved as its button opened it.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <optional>

#include "input_pages_fixture.h"
#include "ui/main/page_dialogs.h"

namespace zuv::ui::input_pages::test {
namespace {

// What a test saw of a dialog: its title, owner and modality.
struct Seen {
    QString title;
    QWidget* owner = nullptr;
    bool modal = false;
};

// Clicks `button` and, once the modal dialog it opens is up, runs `act` on
// it; whatever `act` leaves open is closed, so that the click returns.
// Nothing is seen when the click opened no dialog.
std::optional<Seen> clickModal(QAbstractButton* button, const std::function<void(QDialog&)>& act) {
    std::optional<Seen> seen;
    QTimer watch;  // looks for the dialog while the click runs, and no longer
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        watch.stop();
        seen = Seen{dialog->windowTitle(), dialog->parentWidget(), dialog->isModal()};
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    watch.start();
    button->click();
    return seen;
}

class PageDialogs : public InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        makePages = [] { return makeInputPages(inputPageUnits(main::makePageDialogs())); };
        ASSERT_TRUE(open());
    }
    data::DesignData& model() { return window->data(); }

    // Clicks button `name` of the window's pages and, once its dialog is up,
    // saves its picture (when named) and runs `act` on it.
    Seen clickAndHandle(const char* name, const std::function<void(QDialog&)>& act,
                        const char* picture = nullptr) {
        const auto seen = clickModal(as<QPushButton>(name), [&](QDialog& dialog) {
            if (picture) save(dialog, picture);
            act(dialog);
        });
        EXPECT_TRUE(seen.has_value()) << name;
        return seen.value_or(Seen{});
    }
    static void save(QDialog& dialog, const char* picture) {
        QApplication::processEvents();
        const QPixmap shot = dialog.grab();
        ASSERT_FALSE(shot.isNull());
        const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) shot.save(QString::fromUtf8(dir) + '/' + picture);
    }
    template <class T>
    static T* child(QDialog& dialog, const char* name) {
        T* w = dialog.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void press(QDialog& dialog, const char* button) {
        if (auto* b = child<QPushButton>(dialog, button)) b->click();
    }
    static void enter(QDialog& dialog, const char* box, const char* text) {
        if (auto* b = child<QLineEdit>(dialog, box)) b->setText(QString::fromUtf8(text));
    }
    // Shows the tab of a page set that holds control `name`.
    void showTabOf(const char* set, int tab) {
        pageSet(set)->show();
        pageSet(set)->setCurrentIndex(tab);
        QApplication::processEvents();
    }
};

// Each button, the dialog it opens, a value entered there and where OK puts
// it in the data model.
struct ButtonCase {
    const char* button;
    const char* set;
    int tab;
    const char* title;
    const char* ok;
    const char* cancel;
    std::function<void(QDialog&)> edit;
    std::function<bool(const data::DesignData&)> stored;
    // Whether the dialog, opened again, shows what was stored.
    std::function<bool(QDialog&)> showsStored;
    bool marksChanged;
    const char* picture;
};

TEST_F(PageDialogs, EachButtonOpensItsDialogOwnedByTheWindowAndOkStoresIntoTheModel) {
    breakwaterHead();
    select("O示方", 2);  // the chloride check on: its detail button is usable
    select("oM", 2);
    const ButtonCase cases[] = {
        {"cmd2007", "ST1", 0, "H19基準詳細", "cmdOK", "cmdCancel",
         [](QDialog& f) {
             child<QRadioButton>(f, "OK2(1)")->click();
             enter(f, "txtK2", "0.75");
         },
         [](const data::DesignData& d) { return d.K2NyuuryokuSw == 1 && d.K2Ti == 0.75; },
         [](QDialog& f) {
             return child<QRadioButton>(f, "OK2(1)")->isChecked() &&
                    child<QLineEdit>(f, "txtK2")->text() == "0.75";
         },
         true, "page_dialog_cmd2007.png"},
        {"cmd2002", "ST1", 6, "2002年制定詳細設定", "cmdOK", "cmdCancel",
         [](QDialog& f) { enter(f, "txt_I(3)", "75"); },
         [](const data::DesignData& d) { return d.Enka.Nensuu == 75; },
         [](QDialog& f) { return child<QLineEdit>(f, "txt_I(3)")->text() == "75.0"; }, true,
         "page_dialog_cmd2002.png"},
        {"CmdJyousai", "ST3", 4, "上載荷重詳細", "cmd_ok", "Command2",
         [](QDialog& f) { enter(f, "TxtSJ(2)", "12.5"); },
         [](const data::DesignData& d) { return d.JousaiSokuhekiJishin(0) == 12.5; },
         [](QDialog& f) { return child<QLineEdit>(f, "TxtSJ(2)")->text() == "12.500"; }, true,
         "page_dialog_CmdJyousai.png"},
        {"cmp枠外オプション", "ST1", 1, "枠外オプション", "cmd_ok", "Command2",
         [](QDialog& f) { enter(f, "TxtgDoJogenHM", "-3.5"); },
         [](const data::DesignData& d) { return d.DousuiatsuJougen == -3.5; },
         [](QDialog& f) { return child<QLineEdit>(f, "TxtgDoJogenHM")->text() == "-3.500"; }, true,
         "page_dialog_cmp_wakugai.png"},
        // The check points are saved with the data file: a change by OK is
        // unsaved data, as the other dialogs' changes are (unmarked, closing
        // the window let it go without asking). Combo 0 is the side wall, MX,
        // span part.
        {"cmd検討点", "ST6", 0, "検討点の詳細", "cmdOK", "cmdCancel",
         [](QDialog& f) {
             child<QComboBox>(f, "cmbK(0)")->setCurrentIndex(2);  // Ⅲ
             child<QComboBox>(f, "cmbJ(0)")->setCurrentIndex(4);  // point 5
         },
         [](const data::DesignData& d) {
             return d.KentouTenK(1, 1, 1) == 3 && d.KentouTenJ(1, 1, 1) == 5;
         },
         [](QDialog& f) {
             return child<QComboBox>(f, "cmbK(0)")->currentIndex() == 2 &&
                    child<QComboBox>(f, "cmbJ(0)")->currentIndex() == 4;
         },
         true, "page_dialog_cmd_kentouten.png"},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        showTabOf(c.set, c.tab);
        ASSERT_TRUE(as<QPushButton>(c.button)->isEnabled());
        model().MiHozonFlag = 0;
        const auto before = std::make_unique<data::DesignData>(model());

        // Cancel after an edit: nothing reaches the model.
        Seen seen = clickAndHandle(c.button, [&](QDialog& f) {
            c.edit(f);
            press(f, c.cancel);
        });
        EXPECT_EQ(seen.title.toStdString(), c.title);
        EXPECT_EQ(seen.owner, window.get());
        EXPECT_TRUE(seen.modal);
        EXPECT_TRUE(model() == *before);

        // OK after the same edit: the value is in the window's model.
        seen = clickAndHandle(
            c.button,
            [&](QDialog& f) {
                c.edit(f);
                press(f, c.ok);
                EXPECT_EQ(f.result(), QDialog::Accepted);
            },
            c.picture);
        EXPECT_EQ(seen.title.toStdString(), c.title);
        EXPECT_TRUE(c.stored(model()));
        EXPECT_EQ(model().MiHozonFlag, c.marksChanged ? 1 : 0);
        EXPECT_TRUE(prompt.asked.empty());

        // Opened again it starts from the model: what was stored.
        clickAndHandle(c.button, [&](QDialog& f) { EXPECT_TRUE(c.showsStored(f)); });
    }
}

TEST_F(PageDialogs, TheDialogsReadThePagesAsTheyStandNow) {
    // The surcharge rooms follow the room count chosen on the page and a
    // breakwater locks the ordinary side-wall surcharges.
    breakwaterHead();
    as<QComboBox>("cbo_T2")->setCurrentText("3");
    showTabOf("ST3", 4);
    clickAndHandle("CmdJyousai", [](QDialog& f) {
        EXPECT_FALSE(child<QLineEdit>(f, "TxtTJ(3)")->isVisible());
        EXPECT_TRUE(child<QLineEdit>(f, "TxtTJ(2)")->isVisible());
        EXPECT_FALSE(child<QLineEdit>(f, "TxtSJ(0)")->isEnabled());
        EXPECT_TRUE(child<QLineEdit>(f, "TxtSJ(2)")->isEnabled());
    });
    quayWall();
    clickAndHandle("CmdJyousai",
                   [](QDialog& f) { EXPECT_TRUE(child<QLineEdit>(f, "TxtSJ(0)")->isEnabled()); });

    // The caisson top typed on the page, with three decimals.
    box("T4")->setText("2.5");
    showTabOf("ST1", 1);
    clickAndHandle("cmp枠外オプション", [](QDialog& f) {
        EXPECT_EQ(child<QLabel>(f, "Lblケーソン天端")->text(), "2.500");
    });

    // The grid points of the side wall follow the moment divisions selected
    // on the page: 6 divisions give points 1 to 7, 8 give 1 to 9.
    breakwaterHead();
    showTabOf("ST6", 0);
    for (const auto& [option, points] : {std::pair{1, 7}, std::pair{2, 9}}) {
        select("oM", option);
        clickAndHandle("cmd検討点", [points](QDialog& f) {
            EXPECT_EQ(child<QComboBox>(f, "cmbJ(0)")->count(), points);
        });
    }
}

}  // namespace
}  // namespace zuv::ui::input_pages::test

namespace zuv::ui::main::test {
namespace {

using input_pages::test::clickModal;

// The window as the program builds it: every part of this build.
class WholeWindowDialogs : public MainWindowTest {
  protected:
    bool startWhole() {
        d->AppPath = work;
        d->ProgramPath = program;
        window = std::make_unique<MainWindow>(*d, MainServices{prompt, desktop, *settings, clock},
                                              defaultMainParts());
        return window->Form_Load();
    }
};

TEST_F(WholeWindowDialogs, WhatTheH19DialogStoresIsSavedWithTheData) {
    ASSERT_TRUE(startWhole());
    const fs::path file = sample("quay_wall");
    openByMenu(file);
    ASSERT_EQ(window->data().MiHozonFlag, 0);
    ASSERT_NE(window->data().K2Ti, 0.75);
    window->pageSet("ST1")->setCurrentIndex(0);
    const auto seen = clickModal(window->controls().as<QPushButton>("cmd2007"), [](QDialog& f) {
        f.findChild<QRadioButton*>("OK2(1)")->click();
        f.findChild<QLineEdit*>("txtK2")->setText("0.75");
        f.findChild<QPushButton*>("cmdOK")->click();
    });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, QString("H19基準詳細"));
    EXPECT_EQ(window->data().MiHozonFlag, 1);

    // Saving copies the pages into the model first: the dialog's values,
    // which no page shows, stay and reach the file.
    ASSERT_TRUE(window->save_data_Click());
    EXPECT_EQ(window->data().MiHozonFlag, 0);
    const auto reread = zuv::test::openSample(file.string(), work);
    EXPECT_EQ(reread->K2NyuuryokuSw, 1);
    EXPECT_EQ(reread->K2Ti, 0.75);
}

}  // namespace
}  // namespace zuv::ui::main::test
