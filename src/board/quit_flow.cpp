/*
 * Decides whether closing the window may end the program, asking and saving first when the map has
 * unsaved changes.
 */
#include "board/quit_flow.h"

#include "files/map_files.h"

namespace vellumar {

QuitOutcome run_quit(EditorState& state, const Surface& mapstore, const AppDir& app_dir,
                     DialogPort& dialogs) {
    if (!state.dirty) return QuitOutcome::EndProgram;
    MessageAnswer answer =
        dialogs.message("Would you like to save your map before you quit?", "The Vellumar - Save?",
                        MessageIcon::Question, MessageButtons::YesNo);
    // Any answer but Yes ends the program with the changes unsaved; after a Yes, only a completed
    // save does.
    if (answer != MessageAnswer::Yes) return QuitOutcome::EndProgram;
    auto path = dialogs.save_file(save_map_request(app_dir.my_maps()));
    if (!path) return QuitOutcome::KeepEditing;
    return save_map(state, mapstore, *path, dialogs) ? QuitOutcome::EndProgram
                                                     : QuitOutcome::KeepEditing;
}

}  // namespace vellumar
