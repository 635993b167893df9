#include "ui/platform/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace zuv::ui {

QRect freeScreenArea(const QWidget& window) {
    const QScreen* s = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

namespace {

// The frame the platform puts around a top-level window; none offscreen
// and before a window manager has framed it.
QMargins frameOf(QWidget& window) {
    if (!window.isWindow()) return {};
    window.winId();
    const QWindow* w = window.windowHandle();
    return w ? w->frameMargins() : QMargins();
}

}  // namespace

QSize clientRoom(QWidget& window, const QRect& area) {
    return QSize(area.width(), std::max(0, area.height() - frameOf(window).top()));
}

void placeWithin(QWidget& window, const QRect& area) {
    const int titleBar = frameOf(window).top();
    const QSize size = window.size();
    const int left = area.left() + std::max(0, (area.width() - size.width()) / 2);
    const int top = area.top() + std::max(0, (area.height() - size.height() - titleBar) / 2);
    window.setGeometry(QRect(QPoint(left, top + titleBar), size));
}

QScrollArea* scrollWhenLargerThan(QWidget& window, QSize room, bool fixedSize) {
    const QSize laidOut = window.size();
    if (room.isEmpty() || (laidOut.width() <= room.width() && laidOut.height() <= room.height()))
        return nullptr;
    auto* page = new QWidget;
    page->setObjectName(window.objectName() + QStringLiteral("_page"));
    // The order the Tab key takes, which moving a widget to another parent
    // would lose.
    std::vector<QWidget*> tabOrder;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        tabOrder.push_back(w);
    // The children in their order (which sets which stands in front), each
    // keeping its place and whether it was hidden.
    std::vector<std::pair<QWidget*, bool>> children;
    for (QObject* o : window.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children.emplace_back(w, w->isHidden());
    for (auto [w, hidden] : children) {
        const QRect at = w->geometry();
        w->setParent(page);
        w->setGeometry(at);
        w->setVisible(!hidden);
    }
    for (std::size_t k = 1; k < tabOrder.size(); ++k)
        QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(window.objectName() + QStringLiteral("_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    if (fixedSize) {
        page->setFixedSize(laidOut);
    } else {
        page->setMinimumSize(laidOut);
        scroll->setWidgetResizable(true);
    }
    scroll->setWidget(page);
    auto* fill = new QVBoxLayout(&window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll);
    const QSize fitted = laidOut.boundedTo(room);
    if (fixedSize)
        window.setFixedSize(fitted);
    else
        window.resize(fitted);
    return scroll;
}

void fitFixedWindow(QWidget& window) {
    const QRect area = freeScreenArea(window);
    if (area.isEmpty()) return;
    scrollWhenLargerThan(window, clientRoom(window, area), true);
    placeWithin(window, area);
}

}  // namespace zuv::ui
