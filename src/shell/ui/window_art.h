#pragma once
// The editor's own window icon, mouse pointer and left-panel picture, drawn by the build
// into <AppDir>/icons.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "state/app_dir.h"

namespace vellumar {

// Every size of icons/vellumar-<size>.png that is there; an empty icon when none is.
QIcon program_icon(const AppDir& app_dir);

// The pointer of icons/cursor.png, its tip the hot spot; the plain arrow when it is missing.
QCursor program_cursor(const AppDir& app_dir);

// The picture at the foot of the left panel (icons/panel.png); empty when it is missing.
QPixmap panel_picture(const AppDir& app_dir);

}  // namespace vellumar
