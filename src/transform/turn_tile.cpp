#include "transform/turn_tile.h"

#include "transform/rotate_see_through.h"
#include "transform/rotate_surface.h"

namespace vellumar {
namespace {

// The turn drawn over white instead of over the mask's own picture: where the turn draws
// nothing, the store shows its black background, and that must never be stamped.
void turn_mask(const Surface& mask_copy, Surface& mask, double degrees, bool anti_alias) {
    Surface turned(mask.width(), mask.height());
    turned.set_back_color(colors::white);
    rotate_surface(mask_copy, turned, degrees, anti_alias);
    blit(mask, 0, 0, mask.width(), mask.height(), turned, 0, 0, RasterOp::SrcCopy);
}

}  // namespace

void turn_tile(TileSlot& slot, double degrees, bool anti_alias, LayerMode mode) {
    if (anti_alias && mode == LayerMode::Transparent) {
        rotate_see_through(slot.main_copy, slot.mask_copy, slot.store, slot.mask, degrees);
        return;
    }
    rotate_surface(slot.main_copy, slot.store, degrees, anti_alias);
    turn_mask(slot.mask_copy, slot.mask, degrees, anti_alias);
}

void remake_store(TileSlot& slot, LayerMode mode) {
    if (!slot.recipe.turn) return;
    StoreRecipe::Turn& turn = *slot.recipe.turn;
    slot.store.clear();
    turn_tile(slot, turn.degrees, turn.anti_alias, mode);
    turn.arithmetic = mode;
    for (const StoreRecipe::Filter& filter : slot.recipe.filters) filter(slot.store);
}

}  // namespace vellumar
