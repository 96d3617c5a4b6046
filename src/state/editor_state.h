#pragma once
// The editor's working state: modes, snap steps, tile size, the dirty flag, colours and the
// sound switches. Everything starts from these defaults at every run; only the save/load
// folder outlives the program (in path.txt).

#include <cstdint>
#include <string>

#include "core/color_ref.h"

namespace vellumar {

enum class EditMode { TileSet = 1, Paint = 2 };
enum class LayerMode { Opaque, Transparent };
enum class SlotSide { Left, Right };

struct EditorState {
    EditMode edit_mode = EditMode::TileSet;
    LayerMode layer_mode = LayerMode::Opaque;
    bool snap_on = true;
    std::int16_t snap_width = 48;
    std::string snap_height = "48";  // kept as typed; converted where it is used
    std::int16_t tile_width = 48;
    std::int16_t tile_height = 48;
    bool delete_mode = false;
    bool dirty = false;  // unsaved changes on the board
    // The file the board was opened from or last saved to, which a save replaces without a
    // question; "" for a new board.
    std::string map_file;
    // The file the map was last opened from or written to, of either kind: the status line
    // names it, and Save and the export offer its name; "" for a new board.
    std::string last_map_file;
    SlotSide current_slot = SlotSide::Right;
    std::string open_custom_panel;  // "", "L" or "R"
    ColorRef trans_color = colors::black;
    ColorRef paint_color_left = colors::yellow;
    ColorRef paint_color_right = colors::white;
    float brush_size = 1;
    // The colour chooser's colour: the last one accepted in any colour chooser.
    ColorRef chooser_color = colors::black;
    bool music_on = true;
    bool effects_on = true;
};

}  // namespace vellumar
