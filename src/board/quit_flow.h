#pragma once
// What happens when the main window closes: the question about unsaved changes and the
// save that may follow.

#include "board/app_dir.h"
#include "board/editor_state.h"
#include "core/dialog_port.h"
#include "core/surface.h"

namespace vellumar {

enum class QuitOutcome { EndProgram, KeepEditing };

// Asks "Would you like to save your map before you quit?" when the board is dirty. Yes
// opens "Save Map" in the MyMaps folder and writes Mapstore's drawing. A cancelled dialog or
// a failed save (told to the user) keeps the program open, so the map is never lost.
QuitOutcome run_quit(EditorState& state, const Surface& mapstore, const AppDir& app_dir,
                     DialogPort& dialogs);

}  // namespace vellumar
