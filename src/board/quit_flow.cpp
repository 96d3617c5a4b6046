/*
 * Ends the program at once when nothing is unsaved, and otherwise lets the answer and the outcome
 * of save_map_as decide.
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
    // Anything but Yes ends the program without saving, so an answer other than No does too.
    if (answer != MessageAnswer::Yes) return QuitOutcome::EndProgram;
    return save_map_as(state, mapstore, app_dir.my_maps(), dialogs) ? QuitOutcome::EndProgram
                                                                    : QuitOutcome::KeepEditing;
}

}  // namespace vellumar
