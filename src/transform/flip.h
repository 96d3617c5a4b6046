#pragma once
// "Flip Right" and "Flip Up" on the effects panel: the slot named by current_slot is mirrored
// into its store from its main copy, which then takes the mirrored tile too; the mask pair
// and the mask source are mirrored the same way. So a flip drops every turn and filter the
// store held, and two flips of one kind give back the main copy as picked.

#include "core/sound_cues.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"

namespace vellumar {

// Left to right: store (W - 1 - x, y) := main copy (x, y), then the main copy := the store;
// the same from the mask copy into the mask and back, and the mask source mirrored in place.
// A cue after each half.
void flip_horizontal(TileSlots& tile_slots, SlotSide current_slot, SoundCues& sound);

// Top to bottom, rows instead of columns; both cues come after both halves.
void flip_vertical(TileSlots& tile_slots, SlotSide current_slot, SoundCues& sound);

}  // namespace vellumar
