// Labels that show a value on one line in a rectangle drawn for it.
#pragma once

class QLabel;

namespace zuv::ui {

// Keeps the whole text of a label that shows a value on one line readable,
// as fitTextToBox does for a text box: a text wider than the label's
// contents is drawn in its type condensed just enough to fit (down to 70
// per cent of its width), so that a long number (a sign and five figures
// with their decimals) keeps its sign and its last decimal in view; the
// label's rectangle, and so the form's layout, stays as drawn. To be called
// again whenever the label's text or type changes: a label tells nobody of
// either.
void fitTextToLabel(QLabel* label);

}  // namespace zuv::ui
