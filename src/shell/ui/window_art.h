#pragma once
// The editor's own window icon and mouse pointer, drawn by the build into <AppDir>/icons.

#include <QCursor>
#include <QIcon>

#include "board/app_dir.h"

namespace vellumar {

// Every size of icons/vellumar-<size>.png that is there; an empty icon when none is.
QIcon program_icon(const AppDir& app_dir);

// The pointer of icons/cursor.png, its tip the hot spot; the plain arrow when it is missing.
QCursor program_cursor(const AppDir& app_dir);

}  // namespace vellumar
