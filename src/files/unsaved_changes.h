#pragma once
// The question about unsaved changes, asked before the board is lost: when the program ends
// and when another map is opened onto it.

#include <string>

#include "core/dialog_port.h"
#include "core/surface.h"
#include "state/app_dir.h"
#include "state/editor_state.h"

namespace vellumar {

// Proceed: nothing was unsaved, the map was saved, or the user let the changes go.
// KeepBoard: the board must stay as it is.
enum class UnsavedOutcome { Proceed, KeepBoard };

// When the board is dirty, asks "Would you like to save your map before you quit?". Yes
// saves through save_map_as, opening in `save_folder`; No lets the changes go. A box left
// without an answer, or a save that did not happen (cancelled, not allowed to replace a
// file), keeps the board, so Escape never throws a map away. A save that failed throws
// MapSaveError: the board stays, and the caller tells why.
UnsavedOutcome offer_to_save(EditorState& state, const Surface& mapstore,
                             const std::string& save_folder, DialogPort& dialogs);

enum class QuitOutcome { EndProgram, KeepEditing };

// Closing the main window: offer_to_save, the save opening in the MyMaps folder; throws
// MapSaveError as it does.
QuitOutcome run_quit(EditorState& state, const Surface& mapstore, const AppDir& app_dir,
                     DialogPort& dialogs);

}  // namespace vellumar
