#pragma once
// The transparent layer: in Transparent mode a stamp lets the board show through wherever
// the slot's mask is white (the tile's transparency colour and pure white), and the switch
// between Opaque and Transparent, which builds both masks.

#include <functional>

#include "board/board.h"
#include "board/editor_state.h"
#include "core/event_loop_port.h"
#include "core/sound_cues.h"
#include "tiles/tile_slot.h"

namespace vellumar {

// Composes the slot's store onto Mapstore and then Map with its corner at (x, y), w x h,
// through the slot's mask: AND with the mask, XOR with the tile, on both surfaces, twice.
// Over the two passes every bit ends as (board AND mask) OR (tile AND NOT mask), so a
// white mask pixel leaves the board as it was and a black one takes the tile's pixel.
void stamp_transparent(Board& board, const TileSlot& slot, int x, int y, int w, int h);

struct LayerSwitchContext {
    EditorState& editor;
    TileSlots& tile_slots;
    ColorRef& hover_color;  // every mask build resets it to trans_color
    SoundCues& sound;
    EventLoopPort& loop;
    // The layer buttons take the colours of the new layer_mode; called before the masks
    // are built, since the builds let the window repaint.
    std::function<void()> show_layer_mode;
};

// "Opaque (F4)": only from Transparent. Returns whether the mode changed.
bool switch_to_opaque(LayerSwitchContext& context);

// "Transparent (F5)": only from Opaque. Builds the Left mask, then the Right one; after a
// build that Escape did not stop, flip_horizontal runs twice on current_slot, which leaves
// its masks as they were and its store equal to its main copy. Returns whether the mode
// changed.
bool switch_to_transparent(LayerSwitchContext& context);

}  // namespace vellumar
