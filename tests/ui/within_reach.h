// Checks that a window fits the free area of its screen and that a control
// of it can be brought into view: run at a display scaling (the window
// tests under QT_SCALE_FACTOR), the offscreen screen of 800 x 800 device
// pixels leaves as few device-independent pixels as a small laptop screen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace zuv::ui::screen_check {

// The window's title bar lies within the free area of its screen, and so
// does its client area, but for the width of the frame's borders at its
// sides and bottom (on some platforms wide and invisible).
inline void expectOnTheScreen(const QWidget& window) {
    const QScreen* s = window.screen();
    ASSERT_NE(s, nullptr);
    const QRect free = s->availableGeometry();
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    const QRect reach =
        free.adjusted(-(client.left() - frame.left()), 0, frame.right() - client.right(),
                      frame.bottom() - client.bottom());
    EXPECT_TRUE(reach.contains(client) && frame.top() >= free.top() && frame.left() >= reach.left())
        << "window " << window.objectName().toStdString() << " at " << client.x() << ","
        << client.y() << " size " << client.width() << "x" << client.height() << ", title bar from "
        << window.frameGeometry().top() << ", on a free area of " << free.width() << "x"
        << free.height();
}

// `control`, once any scroll area of `window` holding it is scrolled to it,
// is painted whole inside the window and on the screen: its rectangle lies
// within the part of the window that is drawn (the window's rectangle and the
// viewport of its scroll area) and within the free area of its screen.
inline void expectWithinReach(QWidget& window, QWidget* control) {
    ASSERT_NE(control, nullptr);
    QRect shownIn = window.rect();
    if (const QScreen* s = window.screen()) {
        // As expectOnTheScreen: the frame's borders at the sides and the
        // bottom may reach beyond the free area.
        const QRect client = window.geometry();
        const QRect frame = window.frameGeometry();
        const QRect free = s->availableGeometry().adjusted(-(client.left() - frame.left()), 0,
                                                           frame.right() - client.right(),
                                                           frame.bottom() - client.bottom());
        shownIn &= free.translated(-client.topLeft());
    }
    for (QWidget* p = control->parentWidget(); p && p != &window; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            // The whole control (a box's text cursor alone is what
            // ensureWidgetVisible brings into view).
            const QRect in(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
            area->ensureVisible(in.center().x(), in.center().y(), in.width() / 2 + 1,
                                in.height() / 2 + 1);
            QApplication::processEvents();
            shownIn &=
                QRect(area->viewport()->mapTo(&window, QPoint(0, 0)), area->viewport()->size());
        }
    const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
    EXPECT_TRUE(shownIn.contains(at))
        << control->objectName().toStdString() << " at " << at.x() << "," << at.y() << " size "
        << at.width() << "x" << at.height() << " in a window showing " << shownIn.width() << "x"
        << shownIn.height();
}

}  // namespace zuv::ui::screen_check
