// The editor's map files and settings: Open, a file dropped on the window, Save, the export
// for the game, the question on quitting, the sound switches, the save/load folder and the
// depth of the undo rings.

#include <filesystem>

#include "board/save_load_folder.h"
#include "files/game_map.h"
#include "files/unsaved_changes.h"
#include "shell/editor.h"
#include "shell/status_text.h"

namespace vellumar {

void Editor::tell_save_failure(const MapSaveError& error) {
    ports_.dialogs.message(save_failure_text(error), "Sorry", MessageIcon::Critical,
                           MessageButtons::Ok);
}

bool Editor::may_replace_board() {
    const bool was_dirty = state_.dirty;
    try {
        const UnsavedOutcome outcome =
            offer_to_save(state_, board_.mapstore, save_load_folder_, ports_.dialogs);
        if (was_dirty && !state_.dirty) tell_saved();
        return outcome == UnsavedOutcome::Proceed;
    } catch (const MapSaveError& error) {
        tell_save_failure(error);
        return false;
    }
}

void Editor::open_clicked() {
    if (!may_replace_board()) return;
    auto path = ports_.dialogs.open_file(open_map_request(save_load_folder_));
    if (path) open_file(*path);
}

void Editor::map_dropped(const std::string& path) {
    if (may_replace_board()) open_file(path);
}

void Editor::open_file(const std::string& path) {
    try {
        open_map(board_, path);
    } catch (const BmpTooLarge& error) {
        ports_.dialogs.message(open_failure_text(path, error), "Sorry", MessageIcon::Exclamation,
                               MessageButtons::Ok);
        return;
    } catch (const BmpError&) {
        return;  // not a readable bitmap: nothing changes
    }
    note_opened_map(state_, path);
    view_.board_changed();
    view_.map_status_changed();
    back_to_tileset_mode();
}

void Editor::save_clicked() {
    try {
        if (save_map_as(state_, board_.mapstore, save_load_folder_, ports_.dialogs)) tell_saved();
    } catch (const MapSaveError& error) {
        tell_save_failure(error);
    }
}

void Editor::tell_saved() {
    view_.map_status_changed();
    view_.map_written(saved_note(state_.last_map_file));
}

void Editor::export_clicked() {
    // Reads the committed board only; the board, its history and the dirty flag stay as
    // they are. The next export asks in the folder of this one.
    const std::string folder = export_folder_.empty() ? save_load_folder_ : export_folder_;
    const auto written = export_for_game(
        board_.mapstore, export_game_request(folder, proposed_map_name(state_, ".png")),
        ports_.dialogs);
    if (written) {
        export_folder_ = std::filesystem::path(*written).parent_path().string();
        view_.map_written(exported_note(*written));
    }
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

void Editor::undo_steps_changed(int steps) {
    tile_ring_.set_depth(steps);
    paint_ring_.set_depth(steps);
    sound_.play_cue("right.wav");
}

}  // namespace vellumar
