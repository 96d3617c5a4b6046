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
// saves through save_map_as, opening in the MyMaps folder. A cancelled dialog, a No to
// replacing another file or a failed save (told to the user) keeps the program open, so the
// map is never lost.
QuitOutcome run_quit(EditorState& state, const Surface& mapstore, const AppDir& app_dir,
                     DialogPort& dialogs);

}  // namespace vellumar
