// A field of a block as the viewer laid it out, found by its code.
#pragma once

#include <QString>

#include "ui/viewer/report_layout.h"

namespace zuv::ui::test {

// The (first) field `code` of `block` (two digits at least: 5 is "05"), or
// nullptr.
inline const viewer::FieldCell* laidOutField(const viewer::LayoutItem& block, int code) {
    const QString c = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
    for (const viewer::FieldCell& f : block.cells)
        if (f.code == c) return &f;
    return nullptr;
}

}  // namespace zuv::ui::test
