// The program's pictures, drawn rather than shipped: the icon (a caisson in
// section on its rubble mound) and the splash picture behind the name.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace zuv::ui::main {

QIcon appIcon();
// A caisson standing in the sea with its rooms, for the splash window.
QPixmap splashPicture(QSize size);
// Small pictures of the toolbar buttons: Toolbar1 (page) and Toolbar2
// (command) button `button`, 1-based; a null icon for a separator.
QIcon pageButtonIcon(int button);
QIcon commandButtonIcon(int button);

}  // namespace zuv::ui::main
