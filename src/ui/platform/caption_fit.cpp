#include "ui/platform/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>
#include <memory>

#include "ui/platform/control_table.h"
#include "ui/platform/frame_box.h"

namespace zuv::ui {

namespace {

// The rectangle a control was drawn with, kept on its first fitting.
constexpr const char* kDrawnRect = "zuvCaptionDrawnRect";
// The tool tip a fitting set (a caption not fitting even condensed).
constexpr const char* kFitTip = "zuvCaptionTip";
// Pixels kept free between a caption and the control beside it.
constexpr int kCaptionGap = 2;

// The rectangle of the control as its form drew it, a label fitted to the
// caption it was built with (which it would be when first shown).
QRect drawnRectOf(QWidget* w) {
    const QVariant kept = w->property(kDrawnRect);
    if (kept.isValid()) return kept.toRect();
    if (auto* l = qobject_cast<QLabel*>(w)) fitLabelNow(l);
    w->setProperty(kDrawnRect, w->geometry());
    return w->geometry();
}

// The right edge (exclusive, in the container's coordinates) that a control
// drawn at `r` may reach: the container's inside, and the nearest control
// that begins to the right of the control's left edge on its row (shown or
// not: the pages show and hide their controls by the situation).
int rightLimit(const QWidget* w, const QRect& r) {
    const QWidget* p = w->parentWidget();
    int limit = p->width();
    if (auto* frame = qobject_cast<const FrameBox*>(p)) limit = frame->innerRect().right() + 1;
    for (const QObject* o : p->children()) {
        auto* s = qobject_cast<const QWidget*>(o);
        if (!s || s == w || s->isWindow()) continue;
        const QRect g = s->geometry();
        if (g.left() <= r.left() || g.top() >= r.bottom() || g.bottom() <= r.top()) continue;
        limit = std::min(limit, g.left() - kCaptionGap);
    }
    return limit;
}

// Whether types `a` and `b` are drawn from one face at one size.
bool sameFace(const QFont& a, const QFont& b) {
    const QFontInfo x(a), y(b);
    return x.family() == y.family() && x.styleName() == y.styleName() &&
           x.pixelSize() == y.pixelSize() && x.weight() == y.weight() && x.style() == y.style();
}

// The type of `w` condensed by none, in which its natural width is measured.
// A type that asks for no stretch (QFont::AnyStretch, as the window's and
// its controls' do) is drawn at 100 %, and is measured as it is where it
// takes the face that 100 % would: the same type asking for 100 % has a
// font engine of its own, which loads each glyph of a caption again (more
// than a million instructions for a caption of a few Japanese characters).
QFont naturalFont(const QWidget* w) {
    const QFont own = w->font();
    QFont unstretched = own;
    unstretched.setStretch(QFont::Unstretched);
    return own.stretch() == QFont::AnyStretch && sameFace(own, unstretched) ? own : unstretched;
}

// The width the caption of `w` needs in type `f` on one line.
int captionWidth(QWidget* w, const QFont& f) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QFontMetrics m(f);
        int widest = 0;
        for (const QString& line : l->text().split('\n'))
            widest = std::max(widest, m.horizontalAdvance(line));
        const QMargins frame = l->contentsMargins();
        return widest + 2 * l->margin() + frame.left() + frame.right() + 2 * l->frameWidth();
    }
    // An option or a check box: the hint of one of its kind with its caption
    // in the type asked (its indicator and spacing as the style draws them).
    const QString text = static_cast<QAbstractButton*>(w)->text();
    std::unique_ptr<QAbstractButton> probe;
    if (qobject_cast<QRadioButton*>(w))
        probe = std::make_unique<QRadioButton>(text);
    else
        probe = std::make_unique<QCheckBox>(text);
    probe->setFont(f);
    return probe->sizeHint().width();
}

// Whether the caption of `w` in type `f` fits `room` pixels: on one line, or
// for a label that wraps, in its lines as high as the label is.
bool captionFits(QWidget* w, const QFont& f, int room) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || !l->wordWrap()) return captionWidth(w, f) <= room;
    const QRect text = QFontMetrics(f).boundingRect(
        QRect(0, 0, room, 100000), int(Qt::TextWordWrap | l->alignment()), l->text());
    return text.width() <= room && text.height() <= l->contentsRect().height();
}

// Sets the caption of `w` in its type condensed just enough to fit `room`
// pixels (down to kLeastCaptionStretch); false when even the least is too
// wide. Each stretch measured costs a font of its own, so a caption of one
// line is measured first at the stretch its natural width says it fits at
// (the width shrinks in proportion to the stretch) and only then a per cent
// narrower at a time: mostly one measure instead of one a per cent.
bool condenseTo(QWidget* w, int room) {
    const QFont natural = naturalFont(w);
    const auto at = [&natural](int percent) {
        QFont f = natural;
        if (percent != 100) f.setStretch(percent);
        return f;
    };
    // A label that wraps its lines starts at the top: its width on one line
    // says nothing of its lines.
    auto* label = qobject_cast<QLabel*>(w);
    const bool wraps = label && label->wordWrap();
    const int width = wraps ? 0 : captionWidth(w, natural);
    int percent = 100;
    bool fits = wraps ? captionFits(w, natural, room) : width <= room;
    if (!fits) {
        percent = width > 0 ? std::clamp(100 * room / width, kLeastCaptionStretch, 99) : 99;
        fits = captionFits(w, at(percent), room);
        // Down to the first stretch that fits; a caption of one line that
        // fits at once is taken there (a per cent more would be wider than
        // its room by its natural width), a label that wraps steps from the
        // top.
        while (!fits && percent > kLeastCaptionStretch) fits = captionFits(w, at(--percent), room);
    }
    // A caption that fits keeps the type it has, condensed by none.
    const int stretch = w->font().stretch();
    const bool unstretched = stretch == QFont::AnyStretch || stretch == QFont::Unstretched;
    if (!(percent == 100 && unstretched) && at(percent) != w->font()) w->setFont(at(percent));
    return fits;
}

QString shownCaption(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

void tellWholeCaption(QWidget* w, bool fits) {
    const bool tipped = w->property(kFitTip).toBool();
    if (!fits) {
        w->setToolTip(shownCaption(w));
        w->setProperty(kFitTip, true);
    } else if (tipped) {
        w->setToolTip({});
        w->setProperty(kFitTip, false);
    }
}

}  // namespace

void fitCaption(QWidget* w) {
    auto* label = qobject_cast<QLabel*>(w);
    const bool option = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
    if ((!label && !option) || !w->parentWidget()) return;
    const QRect drawn = drawnRectOf(w);
    // The room for the caption, which may end before the control does (a
    // label drawn to reach under the box beside it).
    const int room = rightLimit(w, drawn) - drawn.left();
    if (label && label->wordWrap()) {
        // A caption of several lines keeps its rectangle.
        tellWholeCaption(w, condenseTo(w, std::min(room, drawn.width())));
        return;
    }
    const int need = captionWidth(w, naturalFont(w));
    w->resize(std::clamp(need, drawn.width(), std::max(drawn.width(), room)), drawn.height());
    tellWholeCaption(w, condenseTo(w, std::min(room, w->width())));
}

void keepLabelInFrame(QLabel* l) {
    auto* frame = qobject_cast<const FrameBox*>(l->parentWidget());
    if (!frame || l->wordWrap()) return;
    const int edge = frame->innerRect().right() + 1;
    if (l->geometry().right() < edge || edge <= l->x()) return;
    l->resize(edge - l->x(), l->height());
    condenseTo(l, l->width());
}

}  // namespace zuv::ui
