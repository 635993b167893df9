// Qt's own texts in Japanese. The standard dialogs and buttons Qt draws
// itself (the open and save dialogs, their "Look in" and "Cancel", the print
// dialog, the buttons of a button box) speak the language of the
// translations the application has loaded, English without any. The
// programs load Qt's Japanese translations (Debian's qt6-translations-l10n)
// right after their application starts.
#pragma once

class QObject;

namespace zuv::ui {

// Installs Qt's Japanese translations (qtbase_ja.qm of the folder the Qt
// library was installed with) in the application for as long as `owner`
// lives (the application itself in the programs). False when they are not
// installed: Qt's texts stay English, and nothing else changes.
bool loadQtJapanese(QObject& owner);

}  // namespace zuv::ui
