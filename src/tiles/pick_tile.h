#pragma once
// A press on the tile-set bitmap: the tile under the selection square goes into the slot of
// the pressed button. And the locking of the transparency colour.

#include "core/event_loop_port.h"
#include "core/mouse_button.h"
#include "core/sound_cues.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"

namespace vellumar {

struct TilesetWindowState;
class TilesetWindowModel;

// Which advanced-options panel a pick moved the focus to.
enum class PanelSwitch { None, ToLeft, ToRight };

struct PickResult {
    bool picked = false;  // false for other buttons and positions beyond 16 bits
    PanelSwitch panels = PanelSwitch::None;
    bool locked_colour = false;  // the blink timer starts
};

struct PickContext {
    EditorState& editor;
    TileSlots& tile_slots;  // not "slots": Qt code includes this, and that is a Qt keyword
    TilesetWindowState& window_state;
    const TilesetWindowModel& window;
    const Surface& tileset;  // the opened bitmap
    SoundCues& sound;
    EventLoopPort& loop;
};

PickResult pick_tile(MouseButton button, float x, float y, PickContext& context);

// The colour under the pointer becomes the transparency colour.
void lock_hover_color(EditorState& editor, const TilesetWindowState& window_state,
                      SoundCues& sound);

// The advanced-options focus a press with `side` moves to, changing current_slot and
// open_custom_panel; stamping on the board uses the same rule.
PanelSwitch switch_custom_panel(EditorState& editor, SlotSide side);

}  // namespace vellumar
