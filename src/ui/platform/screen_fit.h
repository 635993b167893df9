// Windows on a screen smaller than they are. A laptop screen of 1366 x 768
// at a display scaling of 125 % or more leaves fewer device-independent
// pixels than the 800 x 600 windows and the fixed dialogs were laid out for:
// a window centred on it would hang over its edges, its title bar above the
// screen and its lower controls (the buttons, the last result rows) out of
// reach. These helpers keep a window within the free area of its screen and
// let what no longer fits be scrolled to. A window that fits is left exactly
// as it was.
#pragma once

#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace zuv::ui {

// The free area (without task bars) of the screen `window` is on, or of the
// primary screen; empty when there is no screen.
QRect freeScreenArea(const QWidget& window);

// The room a top-level window's client area has in `area`: the area less
// the window's title bar where the platform reports one (its side borders,
// on some platforms wide and invisible, may reach beyond the area).
QSize clientRoom(QWidget& window, const QRect& area);

// Centres `window`'s client area on `area` with its title bar above it; a
// window wider or taller than the area starts at the area's left or top
// edge, so its title bar and its first controls stay on the screen.
void placeWithin(QWidget& window, const QRect& area);

// For a window laid out by fixed positions whose size exceeds `room`: its
// child widgets move, each at its place, onto one page of the window's
// present size inside a scroll area, and the window shrinks to fit `room`;
// every control can then be scrolled to. With `fixedSize` the window keeps
// a fixed (smaller) size; otherwise the page grows with the window, so a
// window enlarged shows what lay beyond its start size as before. Returns
// the scroll area, or nullptr when the window fits and is left unchanged.
QScrollArea* scrollWhenLargerThan(QWidget& window, QSize room, bool fixedSize);

// A dialog of fixed size laid out by fixed positions, centred on the free
// area of its screen, scrolling when larger than it.
void fitFixedWindow(QWidget& window);

}  // namespace zuv::ui
