// Captions kept whole in the room their control has on its form. The forms
// were drawn for captions of a known length; some are joined at run time to
// a name the engineer typed (the named tide level, the sides of the walls:
// "終局" + "高潮時潮位"), and a one-line caption drawn for a tighter type
// than the window's reaches past the border of its frame.
#pragma once

class QLabel;
class QWidget;

namespace zuv::ui {

// The narrowest type a caption is condensed to, in per cent of its width.
inline constexpr int kLeastCaptionStretch = 70;

// Fits the caption of a label, an option or a check box to its room (other
// controls are left as they are): the control keeps the rectangle it was
// drawn with, grown to the right over the free room of its container where
// the caption needs it (up to the next control on its row, and inside the
// border lines of its frame); a caption wider even so, or a label's lines
// taller than it, is set in a type condensed just enough (down to
// kLeastCaptionStretch). Called again with another caption, the control
// starts again from the rectangle it was drawn with. A caption that does not
// fit even condensed keeps its whole text as the control's tool tip.
void fitCaption(QWidget* w);

// A one-line label of a frame fitted to its caption (grown to the right)
// that then reaches over the frame's border lines: drawn back to the inside
// of the border, its caption set in a type condensed just enough to fit
// there (down to kLeastCaptionStretch).
void keepLabelInFrame(QLabel* l);

}  // namespace zuv::ui
