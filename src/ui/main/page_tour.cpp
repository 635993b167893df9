#include "ui/main/page_tour.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <utility>

#include "ui/main/main_window.h"

namespace zuv::ui::main {

void tourInputPages(MainWindow& window, const std::function<void(const std::string&, int)>& shown) {
    // The page sets with their page buttons (Toolbar1; 4 is the rebar page).
    const std::pair<int, const char*> sets[] = {
        {1, "ST1"}, {2, "ST2"}, {3, "ST3"}, {5, "ST4"}, {6, "ST6"}};
    for (const auto& [button, name] : sets) {
        if (!window.toolbar1Button(button)->isEnabled()) continue;
        window.toolbar1Button(button)->trigger();
        QTabWidget* tabs = window.pageSet(name);
        for (int k = 0; k < tabs->count(); ++k) {
            if (!tabs->isTabEnabled(k)) continue;
            tabs->setCurrentIndex(k);
            QApplication::processEvents();
            shown(name, k);
        }
        tabs->setCurrentIndex(0);
    }
    window.toolbar1Button(1)->trigger();
}

}  // namespace zuv::ui::main
