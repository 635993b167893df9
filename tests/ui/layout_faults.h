// What a window shows of its controls at the size it is drawn: every input
// (a box, a list, an option, a check box, a button, a grid) whole inside the
// window, and every caption (of a label, an option, a check box, a button, a
// frame) drawn whole: wide and high enough for its text, inside the frame
// it stands in (off the frame's border lines) and under no other control.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <cmath>
#include <string>
#include <vector>

#include "label_room.h"
#include "ui/platform/frame_box.h"

namespace zuv::ui::test {

namespace layout_detail {

inline std::string nameOf(const QWidget* w) {
    const std::string n = w->objectName().toStdString();
    return n.empty() ? std::string(w->metaObject()->className()) : n;
}

// A widget a form is made of, not a part Qt builds inside one (the view and
// bars of a grid or a scroll area, the parts of a list or a tab bar).
inline bool isFormControl(const QWidget* w, const QWidget* window) {
    if (w->objectName().startsWith(QStringLiteral("qt_")) || qobject_cast<const QScrollBar*>(w) ||
        qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QTabBar*>(p))
            return false;
    return true;
}

inline bool isInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// The part of `w` (window coordinates) that its containers leave to be
// drawn: each clips it to its own rectangle.
inline QRect drawnPart(const QWidget* w, const QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window) break;
    }
    return r;
}

// Whether a label's text is painted at all (a row label kept clear under
// another is drawn in a transparent colour).
inline bool textPainted(const QLabel* l) {
    return !l->text().isEmpty() && l->palette().color(l->foregroundRole()).alpha() > 0;
}

inline bool isRichText(const QLabel* l) {
    return l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// The ink of one line of `text` in `fm` whose line (as high as the type's
// line) is set in `box` by `alignment`: as wide as the text advances, as high
// as its glyphs reach.
inline QRect lineInk(const QFontMetrics& fm, const QString& text, Qt::Alignment alignment,
                     const QRect& box, Qt::LayoutDirection direction = Qt::LeftToRight) {
    const QRect line = QStyle::alignedRect(direction, alignment,
                                           QSize(fm.horizontalAdvance(text), fm.height()), box);
    const QRect glyphs = fm.tightBoundingRect(text);
    const int baseline = line.top() + fm.ascent();
    return QRect(line.left(), baseline + glyphs.top(), line.width(), glyphs.height());
}

// The rectangle (label coordinates) the label's text is drawn in: the ink
// of a one-line caption, the lines of a wrapping or formatted one.
inline QRect labelTextRect(const QLabel* l) {
    const QRect room = textRoom(*l);
    if (!l->wordWrap() && !isRichText(l))
        return lineInk(l->fontMetrics(), l->text(), l->alignment(), room, l->layoutDirection());
    QSize need;
    if (l->wordWrap()) {
        // The lines less the label's frame and margins, which the label's
        // own height for its width holds.
        need = QSize(wrappedTextWidth(*l),
                     l->heightForWidth(l->width()) - (l->height() - room.height()));
    } else {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        need = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
    }
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, room);
}

// The width a button's caption needs: an option or a check box its
// indicator and its text (its size hint); a push button its text and a
// margin at either side (its size hint holds a least width of the style).
inline int buttonNeed(const QAbstractButton* b) {
    if (qobject_cast<const QPushButton*>(b))
        return b->fontMetrics().horizontalAdvance(b->text()) + 8;
    return b->sizeHint().width();
}

// The ink of a button's caption (button coordinates): as far as the caption
// reaches, centred on its height.
inline QRect buttonTextRect(const QAbstractButton* b) {
    const QRect face(0, 0, std::min(buttonNeed(b), b->width()), b->height());
    const QRect ink = lineInk(b->fontMetrics(), b->text(), Qt::AlignLeft | Qt::AlignVCenter, face);
    return QRect(face.left(), ink.top(), face.width(), ink.height());
}

// Whether `ink` lies in `room`: wholly across, and up and down but for the
// pixel the line of a label's frame or the edge of its container may share
// with the lowest or highest stroke.
inline bool inkWithin(const QRect& ink, const QRect& room) {
    return room.adjusted(0, -1, 0, 1).contains(ink);
}

// The ink of a frame's caption (frame coordinates).
inline QRect frameTitleInk(const FrameBox* g) {
    return lineInk(g->fontMetrics(), g->title(), Qt::AlignCenter, g->titleRect());
}

inline std::string rectText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

}  // namespace layout_detail

// The faults of what `window` draws now, each naming the control and what
// is wrong, with the rectangles concerned; empty when every control is
// whole.
inline std::vector<std::string> layoutFaults(const QWidget* window) {
    using namespace layout_detail;
    std::vector<std::string> faults;
    const auto fault = [&faults](const QWidget* w, const std::string& what) {
        faults.push_back(nameOf(w) + ": " + what);
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || !isFormControl(w, window)) continue;
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        const QRect drawn = drawnPart(w, window);
        if (isInput(w) && drawn != at)
            fault(w, "drawn only in part: " + rectText(drawn) + " of " + rectText(at));
        // Inside the border lines of its frame, off the frame's caption.
        if (auto* frame = qobject_cast<const FrameBox*>(w->parentWidget())) {
            if (!frame->innerRect().contains(w->geometry()))
                fault(w, "at " + rectText(w->geometry()) + " over the border of frame " +
                             nameOf(frame) + " inside " + rectText(frame->innerRect()));
            else if (!frame->title().isEmpty() && w->geometry().intersects(frameTitleInk(frame)))
                fault(w, "over the caption of frame " + nameOf(frame));
        }
        QRect text;  // the caption's ink, window coordinates
        if (auto* l = qobject_cast<const QLabel*>(w); l && textPainted(l)) {
            const QRect r = labelTextRect(l);
            if (!inkWithin(r, textRoom(*l)))
                fault(l, "caption \"" + l->text().toStdString() + "\" drawn at " + rectText(r) +
                             " in " + rectText(textRoom(*l)));
            text = r.translated(at.topLeft());
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
            if (buttonNeed(b) > b->width())
                fault(b, "caption \"" + b->text().toStdString() + "\" needs " +
                             std::to_string(buttonNeed(b)) + " wide, has " +
                             std::to_string(b->width()));
            text = buttonTextRect(b).translated(at.topLeft());
        } else if (auto* g = qobject_cast<const FrameBox*>(w); g && !g->title().isEmpty()) {
            text = frameTitleInk(g).translated(at.topLeft());
            if (g->titleRect().right() >= g->width())
                fault(g, "caption \"" + g->title().toStdString() + "\" wider than its frame");
        }
        if (text.isEmpty()) continue;
        if (!inkWithin(text, drawn))
            fault(w, "caption at " + rectText(text) + " cut to " + rectText(drawn & text));
        // No input of the same container drawn over the caption.
        for (const QObject* o : w->parentWidget()->children()) {
            auto* other = qobject_cast<const QWidget*>(o);
            if (!other || other == w || !other->isVisible() || !isInput(other)) continue;
            const QRect otherAt(other->mapTo(window, QPoint(0, 0)), other->size());
            if (otherAt.intersects(text))
                fault(w, "caption at " + rectText(text) + " under " + nameOf(other) + " at " +
                             rectText(otherAt));
        }
    }
    return faults;
}

}  // namespace zuv::ui::test
