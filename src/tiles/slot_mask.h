#pragma once
// The transparency mask of a tile slot: white where the picked tile has the transparency
// colour or is pure white, black everywhere else.

#include "core/event_loop_port.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"

namespace vellumar {

// Builds the slot's mask, mask copy and mask source from its mask source and trans_color,
// one pixel at a time, letting events run after every pixel; Escape stops it where it is.
// hover_color takes trans_color first. Returns whether the build ran to its end.
bool build_slot_mask(TileSlot& slot, ColorRef trans_color, ColorRef& hover_color,
                     EventLoopPort& loop);

}  // namespace vellumar
