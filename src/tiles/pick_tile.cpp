/*
 * Puts the tile under a press into the slot of the pressed button. The tile's rectangle is worked
 * out first, since that can fail. Then the slot is cleared, the tile is copied to its four picture
 * surfaces, and the colour lock and the mask build follow where they are called for.
 */
#include "tiles/pick_tile.h"

#include "core/number_rules.h"
#include "tiles/slot_mask.h"
#include "tiles/tileset_window_model.h"

namespace vellumar {

PanelSwitch switch_custom_panel(EditorState& editor, SlotSide side) {
    // Only a switch between two panels counts: a left press with "R" open gives "L", but with ""
    // or "L" open nothing changes, current_slot included.
    if (side == SlotSide::Left && editor.open_custom_panel == "R") {
        editor.current_slot = SlotSide::Left;
        editor.open_custom_panel = "L";
        return PanelSwitch::ToLeft;
    }
    if (side == SlotSide::Right && editor.open_custom_panel == "L") {
        editor.current_slot = SlotSide::Right;
        editor.open_custom_panel = "R";
        return PanelSwitch::ToRight;
    }
    return PanelSwitch::None;
}

void lock_hover_color(EditorState& editor, const TilesetWindowState& window_state,
                      SoundCues& sound) {
    sound.play_cue("preview.wav");
    editor.trans_color = window_state.hover_color;
}

PickResult pick_tile(MouseButton button, float x, float y, PickContext& c) {
    PickResult result;
    if (button != MouseButton::Left && button != MouseButton::Right) return result;
    Rect source;
    try {
        // Comes before anything is written, so that a press beyond the grid leaves the slot as it
        // was.
        source = c.window.tile_at(x, y);
    } catch (const OverflowError&) {
        return result;  // beyond the 16-bit grid: the handler ends quietly
    }
    SlotSide side = button == MouseButton::Left ? SlotSide::Left : SlotSide::Right;
    TileSlot& slot = c.tile_slots.slot(side);
    const Picture& blank = c.tile_slots.eraser.picture();
    slot.main_copy.set_picture(blank);
    slot.store.set_picture(blank);
    slot.display.set_picture(blank);
    // Beyond the bitmap's edge the mask source must hold what the tile holds there (black),
    // or a mask built from it would let through pixels the tile does not show.
    slot.mask_source.set_picture(blank);
    slot.quarter_turn = 1;
    // Kept, the old tile's turn and filters would be drawn onto the new one when the store is next
    // made again.
    slot.recipe.forget();
    result.panels = switch_custom_panel(c.editor, side);
    c.sound.play_cue("left.wav");
    int w = c.editor.tile_width, h = c.editor.tile_height;
    for (Surface* s : {&slot.display, &slot.store, &slot.main_copy, &slot.mask_source}) {
        blit(*s, 0, 0, w, h, c.tileset, source.x, source.y, RasterOp::SrcCopy);
    }
    result.picked = true;
    // Comes before the mask build, so that this pick's own mask already uses the newly locked
    // colour.
    if (c.window.picking_color) {
        lock_hover_color(c.editor, c.window_state, c.sound);
        result.locked_colour = true;
    }
    if (c.editor.layer_mode == LayerMode::Transparent) {
        build_slot_mask(slot, c.editor.trans_color, c.window_state.hover_color, c.loop);
    }
    return result;
}

}  // namespace vellumar
