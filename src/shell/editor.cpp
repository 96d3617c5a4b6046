#include "shell/editor.h"

#include "board/save_load_folder.h"
#include "core/number_rules.h"

namespace vellumar {

Editor::Editor(const AppDir& app_dir, Ports ports, EditorView& view)
    : app_dir_(app_dir),
      ports_(ports),
      view_(view),
      sound_(ports.cue_player, ports.music_player, app_dir.path("sounds")),
      refresh_timer_(ports.timers.make_timer("Timerrefresh", true, [this] { commit_board(); })),
      tileset_folders_(vellumar::tileset_folders(app_dir)) {}

Editor::~Editor() = default;

void Editor::start_up() {
    // 1. The save/load folder from path.txt.
    save_load_folder_ = startup_save_load_folder(app_dir_, ports_.dialogs);
    // (2. The brush-size list is the window's.) 3.
    state_.snap_width = 48;
    // 4.
    for (TilesetSlot& slot : tileset_slots_) slot.hold_proportions = true;
    // (5. The tile-set file lists look into the editor's tile-set folders, known from the
    // start: the user's own and the program's Tiles, a missing one listing nothing.)
    // 6.
    sound_.start_music();
    // (7. The focus cursor's colour is the window's.) 8. The first board, in the surfaces'
    // initial black.
    draw_board();
    // (9. The effects panel's width and the grayscale channel are the window's.) 10.
    state_.edit_mode = EditMode::TileSet;
    state_.snap_on = true;
    // 11.
    for (TilesetSlot& slot : tileset_slots_) slot.geometry = kDefaultGeometry;
    // (12. The colour boxes are the window's.) 13.
    state_.brush_size = 1;
    board_.map.set_draw_width(1);
    board_.mapstore.set_draw_width(1);
    // 14. (15, the first brush-size and fill-type options, are clicked by the window.)
    state_.paint_color_left = colors::yellow;
    state_.paint_color_right = colors::white;
}

void Editor::draw_board() {
    try {
        draw_new_board(state_, board_);
    } catch (const NumberError&) {
        // snap_height only ever holds a checked number; a board that cannot be drawn
        // keeps the old one.
    }
    view_.board_changed();
}

void Editor::commit_board() {
    commit(board_.map, board_.mapstore);
    view_.board_changed();
}

void Editor::start_refresh() { refresh_timer_->start(kRefreshIntervalMs); }

void Editor::show_slot_changes() {
    if (display_refresh_held()) return;  // a turn is redrawing a store
    refresh_slot_displays(tile_slots_);
    view_.slots_changed();
}

}  // namespace vellumar
