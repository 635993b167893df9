// Pictures of the windows under test, kept for a look when asked for.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace zuv::ui::test {

// Saves `picture` as `name` in the folder ZUV_SCREENSHOT_DIR names, when set.
inline void saveScreenshot(const QPixmap& picture, const QString& name) {
    const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) picture.save(QString::fromUtf8(dir) + '/' + name);
}

}  // namespace zuv::ui::test
