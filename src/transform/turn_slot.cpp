#include "transform/turn_slot.h"

#include "core/number_rules.h"
#include "transform/turn_tile.h"

namespace vellumar {
namespace {

// Turns need a square tile; otherwise the tile-set window goes and the message says why.
bool square_or_told(TurnContext& c) {
    if (c.editor.tile_height == c.editor.tile_width) return true;
    c.host.close_tileset_window();
    c.dialogs.message(kCannotRotateText, kCannotRotateTitle, MessageIcon::Information,
                      MessageButtons::Ok);
    return false;
}

struct QuarterStep {
    const char* angle;
    int next;
};

}  // namespace

void turn_slot(SlotSide side, double degrees, TurnContext& c) {
    c.host.stop_display_refresh();
    c.loop.set_busy_pointer(true);
    c.tile_slots.slot(side).store.clear();
    c.loop.process_events();
    // The events may have picked into the slot or resized it: look it up afresh.
    TileSlot& slot = c.tile_slots.slot(side);
    const bool anti_alias = c.host.anti_alias();
    turn_tile(slot, degrees, anti_alias, c.editor.layer_mode);
    // The turn starts from the main copy: the filters the store held are gone.
    slot.recipe.forget();
    slot.recipe.turn = StoreRecipe::Turn{degrees, anti_alias, c.editor.layer_mode};
    c.loop.set_busy_pointer(false);
    c.host.start_display_refresh();
}

void release_on_slot_display(MouseButton button, SlotSide side, TurnContext& c) {
    if (button != MouseButton::Left) {
        c.sound.play_cue("left.wav");
        c.host.show_custom_panel(side);
        c.editor.current_slot = side;
        c.editor.open_custom_panel.assign(1, side == SlotSide::Left ? 'L' : 'R');
        return;
    }
    if (!square_or_told(c)) return;
    c.sound.play_cue("preview.wav");
    QuarterStep step{};
    switch (c.tile_slots.slot(side).quarter_turn) {
        case 1:
            step = {"90", 2};
            break;
        case 2:
            step = {"180", 3};
            break;
        case 3:
            step = {"270", 4};
            break;
        case 4:
            step = {"0", 1};
            break;
        default:
            return;  // nothing picked into the slot yet
    }
    c.host.set_angle_text(side, step.angle);
    turn_slot(side, leading_number(c.host.angle_text(side)), c);
    c.tile_slots.slot(side).quarter_turn = step.next;
}

void turn_button_clicked(SlotSide side, TurnContext& c) {
    if (!square_or_told(c)) return;
    turn_slot(side, leading_number(c.host.angle_text(side)), c);
    c.sound.play_cue("preview.wav");
}

void close_custom_panel(SlotSide side, EditorState& editor) {
    editor.open_custom_panel = "";
    if (side == SlotSide::Left) editor.current_slot = SlotSide::Right;
}

}  // namespace vellumar
