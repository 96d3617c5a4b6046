/*
 * Turns the user's answer about a dirty board into a verdict the caller acts on; quitting maps
 * that verdict to ending the program or carrying on.
 */
#include "files/unsaved_changes.h"

#include "files/map_files.h"

namespace vellumar {

UnsavedOutcome offer_to_save(EditorState& state, const Surface& mapstore,
                             const std::string& save_folder, DialogPort& dialogs) {
    if (!state.dirty) return UnsavedOutcome::Proceed;
    switch (dialogs.message("Would you like to save your map before you quit?",
                            "The Vellumar - Save?", MessageIcon::Question, MessageButtons::YesNo)) {
        // The dirty flag is not cleared here, so asking again on the same board shows the question
        // again.
        case MessageAnswer::No:
            return UnsavedOutcome::Proceed;
        case MessageAnswer::Yes:
            return save_map_as(state, mapstore, save_folder, dialogs) ? UnsavedOutcome::Proceed
                                                                      : UnsavedOutcome::KeepBoard;
        // Any answer but Yes or No, such as a dismissed box, counts as a refusal to lose the
        // board.
        default:
            return UnsavedOutcome::KeepBoard;
    }
}

QuitOutcome run_quit(EditorState& state, const Surface& mapstore, const AppDir& app_dir,
                     DialogPort& dialogs) {
    return offer_to_save(state, mapstore, app_dir.my_maps(), dialogs) == UnsavedOutcome::Proceed
               ? QuitOutcome::EndProgram
               : QuitOutcome::KeepEditing;
}

}  // namespace vellumar
