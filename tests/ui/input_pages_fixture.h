// The main window built with the input pages, shown and active so that the
// focus moves as the engineer moves it, with short ways to the controls.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "data/control_snapshot.h"
#include "main_window_fixture.h"
#include "support/sample_data.h"
#include "ui/input_pages/input_pages.h"
#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/plan_sketch.h"
#include "ui/platform/picture_box.h"

namespace zuv::ui::input_pages::test {

using main::test::MainWindowTest;

class InputPagesTest : public MainWindowTest {
  protected:
    main::InputPages* pages = nullptr;  // the window's input pages

    void SetUp() override {
        MainWindowTest::SetUp();
        makePages = [this] {
            auto p = makeInputPages();
            pages = p.get();
            return p;
        };
    }

    // Builds, loads and shows the window; false when it did not load.
    bool open() {
        if (!start()) return false;
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    const ControlRegistry& controls() const { return window->controls(); }
    QWidget* get(const std::string& name, int index = kNoIndex) const {
        return controls().get(name, index);
    }
    template <class T>
    T* as(const std::string& name, int index = kNoIndex) const {
        return controls().as<T>(name, index);
    }
    QLineEdit* box(const std::string& name, int index = kNoIndex) const {
        return as<QLineEdit>(name, index);
    }
    QTabWidget* pageSet(const char* name) const { return window->pageSet(name); }
    QString caption(const std::string& name, int index = kNoIndex) const {
        return CaptionOf(get(name, index));
    }
    bool shown(const std::string& name, int index = kNoIndex) const {
        return IsShownOnPage(get(name, index));
    }
    // The control's own enabled state (whether its containers are enabled or
    // not).
    bool enabled(const std::string& name, int index = kNoIndex) const {
        return !get(name, index)->testAttribute(Qt::WA_ForceDisabled);
    }
    // Selects an option or ticks a check box as a click does (its handler
    // runs when the value changes).
    void select(const std::string& name, int index = kNoIndex) {
        as<QAbstractButton>(name, index)->setChecked(true);
    }
    void untick(const std::string& name, int index = kNoIndex) {
        as<QAbstractButton>(name, index)->setChecked(false);
    }
    void choose(const std::string& list, int index) { as<QComboBox>(list)->setCurrentIndex(index); }
    void menu(int index) { window->menuItem("mnuInput", index)->trigger(); }

    // The focus to `w` (its entry handler runs, after the leaving handler of
    // the control that had it).
    void focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Types `text` into a box entered with the focus: typing replaces the
    // selected text.
    void type(QLineEdit* b, const QString& text) {
        focus(b);
        QTest::keyClicks(b, text);
    }
    // Leaves the box that has the focus for a neutral control.
    void leave() { focus(as<QLineEdit>("Txt", 0)); }

    // The page set and tab that hold a control, made current as the engineer
    // makes it current before using it; false when it is on no input page,
    // on a tab that is not enabled, or not enabled itself.
    bool bringUp(QWidget* box) {
        const std::pair<const char*, int> sets[] = {
            {"ST1", 1}, {"ST2", 2}, {"ST3", 3}, {"ST4", 5}, {"ST6", 6}};
        for (const auto& [name, menuIndex] : sets) {
            QTabWidget* tabs = pageSet(name);
            if (!tabs || !tabs->isAncestorOf(box)) continue;
            if (!tabs->isVisible()) menu(menuIndex);
            for (int k = 0; k < tabs->count(); ++k) {
                if (!tabs->widget(k)->isAncestorOf(box)) continue;
                if (!tabs->isTabEnabled(k)) return false;
                if (tabs->currentIndex() != k) {
                    tabs->setCurrentIndex(k);
                    QApplication::processEvents();
                }
            }
            return box->isEnabled();
        }
        return false;
    }

    QColor line(const char* name, int index = kNoIndex) const {
        return controls().lineColor(name, index);
    }

    // The design situations of the pages: method, edition, structure and
    // caisson kind, set as SetValue sets them (method first).
    void quayWall(bool genkai = true) {
        select("OS", genkai ? 1 : 0);
        select("O係防", 1);
    }
    void breakwaterHead(bool genkai = true) {
        select("OS", genkai ? 1 : 0);
        select("O係防", 2);
        select("O函", 1);
    }

    // The dimensions of a sample shown in the boxes of the body-dimension
    // pages, as the pages show a data model.
    void showDimensions(const data::DesignData& d) {
        const data::ControlSnapshot s = data::controlSnapshotFromModel(d);
        auto set = [this](const char* name, int index, const std::string& text) {
            box(name, index)->setText(QString::fromStdString(text));
        };
        as<QComboBox>("cbo_T1")->setCurrentText(QString::fromStdString(s.cbo_T1));
        as<QComboBox>("cbo_T2")->setCurrentText(QString::fromStdString(s.cbo_T2));
        set("T4", kNoIndex, s.T4);
        set("T5", kNoIndex, s.T5);
        set("T6", kNoIndex, s.T6);
        set("T7", kNoIndex, s.T7);
        set("T8", kNoIndex, s.T8);
        set("T9", kNoIndex, s.T9);
        set("T10", kNoIndex, s.T10);
        for (int k = 0; k < 3; ++k) set("T11", k, s.T11[k]);
        set("T12", kNoIndex, s.T12);
        set("T13", kNoIndex, s.T13);
        set("T72", kNoIndex, s.T72);
        choose("Cbo_F", s.Cbo_F);
        set("T14", kNoIndex, s.T14);
        set("T15", kNoIndex, s.T15);
        set("T16", kNoIndex, s.T16);
        set("T17", kNoIndex, s.T17);
        for (int k = 0; k < 6; ++k) set("Tか", k, s.T_ka[k]);
        // The earth pressure of the first case, as its grid shows it.
        for (int j = 1; j <= 10; ++j) {
            const double y = d.DoatsuBunpu(1).Ichi(j);
            box("TDI", j)->setText(y < -990 ? QString() : PatternText(y, "0.000"));
            box("TDP", j)->setText(y < -990 ? QString()
                                            : PatternText(d.DoatsuBunpu(1).Atsu(j), "0.000"));
        }
    }
};

}  // namespace zuv::ui::input_pages::test
