// The main window whose rebar-edit page runs the bar editor Form1 through a
// script of the test instead of its modal loop: the editor is shown, and
// `script` does what the engineer does in it; and how a label of the editor
// is painted.
#pragma once

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <functional>
#include <memory>

#include "main_window_fixture.h"
#include "ui/rebar/bar_editor_dialog.h"
#include "ui/rebar/rebar_services.h"

namespace zuv::ui::rebar::test {

// Whether a label's text is painted in light red: the label as the screen
// shows it, not the colour code behind it.
inline bool paintedRed(QLabel* l) {
    const QImage painted = l->grab().toImage();
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c = painted.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
        }
    return false;
}

class EditorScriptTest : public main::test::MainWindowTest {
  protected:
    RebarPageServices* services = nullptr;
    std::function<void(BarEditorDialog&)> script;

    // The window's rebar-edit page runs the bar editor through `script`
    // (call before start()).
    void useEditorScript() {
        auto r = std::make_unique<RebarPageServices>();
        services = r.get();
        services->runModal = [this](QDialog& dlg) {
            if (auto* e = dynamic_cast<BarEditorDialog*>(&dlg)) {
                e->show();
                QApplication::processEvents();
                if (script) script(*e);
            }
        };
        rebarServices = std::move(r);
    }
};

}  // namespace zuv::ui::rebar::test
