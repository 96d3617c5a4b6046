// The editor's map files and settings: Open, Save, the export for the game, the question on
// quitting, the sound switches and the save/load folder.

#include "board/save_load_folder.h"
#include "files/game_map.h"
#include "files/unsaved_changes.h"
#include "shell/editor.h"

namespace vellumar {

void Editor::tell_save_failure(const MapSaveError& error) {
    ports_.dialogs.message(save_failure_text(error), "Sorry", MessageIcon::Critical,
                           MessageButtons::Ok);
}

void Editor::open_clicked() {
    try {
        if (offer_to_save(state_, board_.mapstore, save_load_folder_, ports_.dialogs) ==
            UnsavedOutcome::KeepBoard) {
            return;
        }
    } catch (const MapSaveError& error) {
        tell_save_failure(error);
        return;
    }
    auto path = ports_.dialogs.open_file(open_map_request(save_load_folder_));
    if (!path) return;
    try {
        open_map(board_, *path);
    } catch (const BmpTooLarge& error) {
        ports_.dialogs.message(open_failure_text(*path, error), "Sorry", MessageIcon::Exclamation,
                               MessageButtons::Ok);
        return;
    } catch (const BmpError&) {
        return;  // not a readable bitmap: nothing changes
    }
    note_opened_map(state_, *path);
    view_.board_changed();
    back_to_tileset_mode();
}

void Editor::save_clicked() {
    try {
        save_map_as(state_, board_.mapstore, save_load_folder_, ports_.dialogs);
    } catch (const MapSaveError& error) {
        tell_save_failure(error);
    }
}

void Editor::export_clicked() {
    // Reads the committed board only; the board, its history and the dirty flag stay as
    // they are.
    export_for_game(board_.mapstore, save_load_folder_, ports_.dialogs);
    sound_.play_cue("save.wav");
}

bool Editor::close_requested() {
    close_tileset_window();
    try {
        return run_quit(state_, board_.mapstore, app_dir_, ports_.dialogs) ==
               QuitOutcome::EndProgram;
    } catch (const MapSaveError& error) {
        tell_save_failure(error);
        return false;
    }
}

void Editor::music_clicked() { state_.music_on = sound_.toggle_music(state_.music_on); }

void Editor::effects_clicked() { state_.effects_on = sound_.toggle_effects(state_.effects_on); }

void Editor::folder_chosen(const std::string& folder) {
    save_load_folder_ = store_save_load_folder(folder, app_dir_, ports_.dialogs);
}

}  // namespace vellumar
