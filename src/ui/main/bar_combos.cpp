#include "ui/main/bar_combos.h"

#include <QComboBox>
#include <algorithm>

namespace zuv::ui::main {

void SetComboSubDash(const data::DesignData& d, int first, int last, QComboBox* combo,
                     bool withNone) {
    combo->clear();
    for (int i = std::max(first, 0); i <= last && i < d.TekkinKeiSuu; ++i)
        combo->addItem(QString::number(d.TekkinKei(i)));
    if (withNone) combo->addItem(QStringLiteral("なし"));
}

}  // namespace zuv::ui::main
