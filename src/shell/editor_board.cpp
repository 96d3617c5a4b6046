// The editor's board: presses, moves and keys on Map, undo and redo, the snap and delete
// switches, and new boards.

#include "board/stamping.h"
#include "core/key_codes.h"
#include "core/number_rules.h"
#include "shell/editor.h"

namespace vellumar {
namespace {

constexpr int kKeyF2 = function_key(2);
constexpr int kKeyF3 = function_key(3);
constexpr int kKeyF4 = function_key(4);
constexpr int kKeyF5 = function_key(5);

}  // namespace

void Editor::board_mouse_down(MouseButton button, float x, float y) {
    if (state_.edit_mode == EditMode::Paint) {
        show_paint_event(paint_mouse_down(button, x, y, paint_context_));
        return;
    }
    PressContext context{state_, board_, tile_ring_, tile_slots_, sound_, ports_.event_loop};
    PressResult result = press_on_board(button, x, y, context);
    view_.custom_panels_moved(result.panels);
    if (result.refresh_board) start_refresh();
    view_.board_changed();
    view_.map_status_changed();
}

void Editor::board_mouse_move(MouseButton buttons, float x, float y) {
    try {
        view_.focus_cursor_moved(focus_cursor_rect(state_, x, y));
    } catch (const NumberError&) {
        // A snap step that cannot place the cursor leaves it where it was.
    }
    if (state_.edit_mode == EditMode::Paint) {
        show_paint_event(paint_mouse_move(buttons, x, y, paint_context_));
    }
}

void Editor::board_mouse_up(MouseButton button, float x, float y) {
    show_paint_event(paint_mouse_up(button, x, y, paint_context_));
    view_.map_status_changed();
}

void Editor::board_key_down(int key_code) {
    if (key_code == kKeyF2) undo_clicked();
    if (key_code == kKeyF3) redo_clicked();
    // The layer mode is the stamps'; in Paint mode its buttons are hidden, and a key must not
    // switch what the user cannot see (nor start a mask build under a stroke).
    if (state_.edit_mode == EditMode::Paint) return;
    if (key_code == kKeyF4) opaque_clicked();
    if (key_code == kKeyF5) transparent_clicked();
}

void Editor::undo_clicked() { step_history(&UndoRing::undo); }

void Editor::redo_clicked() { step_history(&UndoRing::redo); }

void Editor::step_history(bool (UndoRing::*step)(Board&)) {
    UndoRing& ring = state_.edit_mode == EditMode::TileSet ? tile_ring_ : paint_ring_;
    if (!(ring.*step)(board_)) return;
    // A stroke in the middle of its drag lost its rubber band with the board it stood on.
    if (state_.edit_mode == EditMode::Paint) forget_stroke(paint_context_);
    view_.board_changed();
    sound_.play_cue("right.wav");
}

void Editor::snap_mode_clicked() {
    state_.snap_on = !state_.snap_on;
    view_.snap_mode_changed();
    sound_.play_cue("preview.wav");
}

void Editor::snap_value_clicked() {
    close_tileset_window();
    std::string answer = ports_.dialogs.input_box(
        "The lower the number, the more freely placing tiles become.\r\n"
        "Insert Number: 1 - 500   (DEFAULT = 48)",
        "Set Snapgrid Value", state_.snap_height);
    apply_snap_answer(state_, answer);
}

void Editor::delete_mode_clicked() {
    sound_.play_cue("preview.wav");
    state_.delete_mode = !state_.delete_mode;
    view_.delete_mode_changed();
}

void Editor::create_clicked(BoardType type) {
    tile_ring_.forget();
    apply_board_colors(board_, type);
    draw_board();
    state_.map_file.clear();  // a new board has no file yet
    state_.last_map_file.clear();
    view_.map_status_changed();
    sound_.play_cue("new.wav");
    back_to_tileset_mode();
}

void Editor::back_to_tileset_mode() {
    view_.editing_bars_reset();
    change_mode(board_replaced(paint_context_));
}

}  // namespace vellumar
