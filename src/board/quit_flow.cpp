#include "board/quit_flow.h"

#include "core/bmp_file.h"

namespace vellumar {

FileDialogRequest save_map_request(const std::string& initial_folder) {
    return {"Save Map", "Bitmaps (*.bmp)|*.bmp", ".bmp", initial_folder};
}

bool save_board(EditorState& state, const Surface& mapstore, const std::string& path,
                DialogPort& dialogs) {
    try {
        save_bmp(mapstore.snapshot(), path);
    } catch (const BmpError& error) {
        dialogs.message("The map could not be saved to " + path + ".\r\n" + error.what() +
                            "\r\nYour map is still open; please save it to another place.",
                        "Sorry", MessageIcon::Critical, MessageButtons::Ok);
        return false;
    }
    state.dirty = false;
    return true;
}

QuitOutcome run_quit(EditorState& state, const Surface& mapstore, const AppDir& app_dir,
                     DialogPort& dialogs) {
    if (!state.dirty) return QuitOutcome::EndProgram;
    MessageAnswer answer =
        dialogs.message("Would you like to save your map before you quit?",
                        "The Vellumar - Save?", MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return QuitOutcome::EndProgram;
    auto path = dialogs.save_file(save_map_request(app_dir.my_maps()));
    if (!path) return QuitOutcome::KeepEditing;
    return save_board(state, mapstore, *path, dialogs) ? QuitOutcome::EndProgram
                                                       : QuitOutcome::KeepEditing;
}

}  // namespace vellumar
