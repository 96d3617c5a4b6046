/*
 * Toggles the panel's width and discards filters by flipping the slot twice, working on state that
 * the caller owns and passes in.
 */
#include "filters/filter_panel.h"

#include "transform/flip.h"

namespace vellumar {

int filter_settings_click(bool& filter_settings_open) {
    filter_settings_open = !filter_settings_open;
    return filter_settings_open ? kEffectsOpenWidth : kEffectsCollapsedWidth;
}

void remove_filters(TileSlots& slots, SlotSide current_slot, SoundCues& sound) {
    flip_horizontal(slots, current_slot, sound);
    flip_horizontal(slots, current_slot, sound);
}

}  // namespace vellumar
