#pragma once
// The Effects panel's own rules beside its filter list: the width that "Filter Settings"
// switches, and "Remove", which throws the filters away.

#include "core/sound_cues.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"

namespace vellumar {

// Collapsed, the panel shows its left column (flips, "Remove", the list, "Filter
// Settings"); open, the settings area too, which starts kFilterSettingsLeft pixels in.
inline constexpr int kEffectsCollapsedWidth = 144;
inline constexpr int kEffectsOpenWidth = 542;
inline constexpr int kFilterSettingsLeft = 160;

// "Filter Settings": opens the settings area when it is collapsed and collapses it when
// open; the panel's new width.
int filter_settings_click(bool& filter_settings_open);

// "Remove": two "Flip Right"s of the current slot. The first mirrors the main copy into the
// store and takes it back, the second mirrors it back again, so the store (and the mask)
// end as the main copy and mask copy hold them: every filter and every turn made since the
// last pick or flip is gone. The flips play their own cues.
void remove_filters(TileSlots& slots, SlotSide current_slot, SoundCues& sound);

}  // namespace vellumar
