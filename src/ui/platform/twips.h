// Window geometry in twips. The forms were laid out in twips (1/1440 inch);
// on a standard 96-dpi screen 15 twips make one pixel. Qt works in
// device-independent pixels (1/96 inch), so the conversion is fixed at 15 and
// high-dpi screens are scaled by Qt itself.
#pragma once

#include <QRect>
#include <QSize>

namespace zuv::ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (15 is odd, so no twips
// count falls on half a pixel: 7 twips give 0, 8 twips give 1).
constexpr int twipsToPx(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// Pixels to twips (exact).
constexpr int pxToTwips(int px) { return px * kTwipsPerPixel; }

// A control's rectangle given as left, top, width and height in twips.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// A rectangle laid out in pixels, as a twips rectangle of a control table.
constexpr TwipsRect pxRect(int left, int top, int width, int height) {
    return {pxToTwips(left), pxToTwips(top), pxToTwips(width), pxToTwips(height)};
}

// The pixel rectangle of a twips rectangle. Right and bottom edges are
// converted on their own, so that controls that touch in twips touch on the
// screen too.
inline QRect twipsToPx(const TwipsRect& r) {
    const int l = twipsToPx(r.left), t = twipsToPx(r.top);
    const int rr = twipsToPx(r.left + r.width), b = twipsToPx(r.top + r.height);
    return QRect(l, t, rr - l, b - t);
}

// Centred placement of a window of `window` pixels on a screen of `screen`
// pixels: left = (screen width - window width) / 2, and so for the top.
inline QRect centredOn(const QRect& screen, QSize window) {
    return QRect(screen.left() + (screen.width() - window.width()) / 2,
                 screen.top() + (screen.height() - window.height()) / 2, window.width(),
                 window.height());
}

}  // namespace zuv::ui
