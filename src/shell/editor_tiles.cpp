// The editor's tile sets: Tile Assign's files and the tile-set window, which the editor opens
// on a fresh model and closes, storing its bars.

#include "core/bmp_file.h"
#include "shell/editor.h"
#include "tiles/tileset_files.h"

namespace vellumar {

std::shared_ptr<TilesetWindowModel> Editor::open_tileset_window(int index) {
    close_tileset_window();
    tileset_window_ = std::make_shared<TilesetWindowModel>(
        TilesetWindowContext{state_, tile_slots_, tileset_slots_, tileset_window_state_, sound_,
                             ports_.event_loop, tileset_folders_});
    tileset_window_->open(index);
    return tileset_window_;
}

void Editor::close_tileset_window() {
    if (!tileset_window_) return;
    commit_board();
    tileset_window_->store_into_open_slot();
    tileset_window_.reset();
    view_.tileset_window_closed();
}

std::vector<std::string> Editor::tileset_files() const {
    return list_tileset_files(tileset_folders_);
}

TilesetPreview Editor::tileset_file_chosen(int index, const std::string& file_name,
                                           bool preview_on) {
    sound_.play_cue("right.wav");
    TilesetPreview preview;
    if (!assign_tileset_file(tileset_slots_, index, file_name, preview_on)) return preview;
    try {
        tile_preview_.set_picture(
            load_tileset_picture(find_tileset_file(tileset_folders_, file_name)));
        preview.shown = true;
    } catch (const BmpError& error) {
        // The panel stays usable; the preview says why it is empty.
        tile_preview_.set_picture(Picture());
        preview.error = error.what();
    }
    return preview;
}

}  // namespace vellumar
