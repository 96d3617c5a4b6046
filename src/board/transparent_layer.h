#pragma once
// The transparent layer: in Transparent mode a stamp lets the board show through wherever
// the slot's mask is white (the tile's transparency colour and pure white), and the switch
// between Opaque and Transparent, which builds both masks.

#include <functional>

#include "core/event_loop_port.h"
#include "core/sound_cues.h"
#include "state/board.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"

namespace vellumar {

// Lays the slot's store onto Map and then Mapstore with its corner at (x, y), w x h: a board
// pixel takes the store's pixel where the mask marks the tile (is not white) and the store's
// pixel is neither trans_color nor pure white, and keeps its own everywhere else. So whatever
// the store holds (a filter's magenta, a turn's undrawn black under a see-through mask), the
// transparency colour never reaches the board and the stamp's edge stays hard.
void stamp_transparent(Board& board, const TileSlot& slot, ColorRef trans_color, int x, int y,
                       int w, int h);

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

// "Opaque (F4)": only from Transparent. A slot whose store holds an anti-aliased turn drawn
// with see-through arithmetic is made again with the opaque one. Returns whether the mode
// changed.
bool switch_to_opaque(LayerSwitchContext& context);

// "Transparent (F5)": only from Opaque. Builds the Left mask, then the Right one; after a
// build that Escape did not stop, flip_horizontal runs twice on current_slot, which leaves
// its masks as they were and its store equal to its main copy. A slot still turned after its
// build takes its turn again, mask and all, with see-through arithmetic. Returns whether the
// mode changed.
bool switch_to_transparent(LayerSwitchContext& context);

}  // namespace vellumar
