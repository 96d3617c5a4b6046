#pragma once
// Drawing a slot's turned tile: the store from the main copy and the mask from the mask copy,
// with one angle and one rule, so that the mask always fits the tile it lets through.

#include "state/editor_state.h"
#include "tiles/tile_slot.h"

namespace vellumar {

// The store := the main copy turned by `degrees` (over the store's background, as
// rotate_surface draws it), and the mask := the mask copy turned the same way, see-through
// wherever the turn draws nothing. Nearest pixel, both modes turn alike. Anti-aliased, Opaque
// blends as rotate_surface does (the store keeps its black corners), and Transparent blends
// the tile only with itself and keeps the mask hard (rotate_see_through).
void turn_tile(TileSlot& slot, double degrees, bool anti_alias, LayerMode mode);

// The slot's store and mask drawn again from its main copy and mask copy by the turn its
// recipe holds, with `mode`'s arithmetic, and the recipe's filters run again on the store in
// their order; the recipe then records `mode`. Nothing when the recipe holds no turn.
void remake_store(TileSlot& slot, LayerMode mode);

}  // namespace vellumar
