// The captions a box is read by on its window: for the walks that check a
// box feeds the item its captions name.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace zuv::ui::test {

// The titles of the frames around a control, the texts of the labels on its
// row to its left and of those over its column.
inline QStringList captionsBeside(QWidget* w) {
    QStringList out;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p)) out << g->title();
    QWidget* top = w->window();
    const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    for (QLabel* l : top->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QRect g(l->mapTo(top, QPoint(0, 0)), l->size());
        const int mid = g.center().y();
        const bool onRowLeft = mid >= r.top() && mid <= r.bottom() && g.left() < r.left();
        const bool overColumn =
            g.left() < r.right() && g.right() > r.left() && g.bottom() <= r.top() + 2;
        if (onRowLeft || overColumn) out << l->text();
    }
    return out;
}

}  // namespace zuv::ui::test
