#include "ui/platform/frame_box.h"

#include <QPainter>

namespace zuv::ui {

FrameBox::FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect FrameBox::titleRect() const {
    if (title().isEmpty()) return {};
    const QFontMetrics fm = fontMetrics();
    return {6, 0, fm.horizontalAdvance(title()) + 4, fm.height()};
}

// The etched border: its top line runs through the middle of the caption,
// or along the top of a frame without one.
static QRect borderRect(const QGroupBox* w) {
    const int top = w->title().isEmpty() ? 0 : w->fontMetrics().height() / 2;
    return w->rect().adjusted(0, top, -1, -1);
}

QRect FrameBox::innerRect() const { return borderRect(this).adjusted(2, 2, -1, -1); }

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = borderRect(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    const QRect t = titleRect();
    if (t.isEmpty()) return;
    p.fillRect(t, palette().window());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(t, Qt::AlignCenter, title());
}

}  // namespace zuv::ui
