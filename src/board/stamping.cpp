/*
 * Turns pointer positions into board positions and carries out a press there. stamp_corner and
 * focus_cursor_rect both work from the snap steps that apply_snap_answer stores, one as text and
 * one as an integer. press_on_board takes its corner from stamp_corner, then draws on both
 * surfaces; the undo picture has to be taken before that drawing.
 */
#include "board/stamping.h"

#include <cmath>

#include "board/transparent_layer.h"
#include "core/number_rules.h"

namespace vellumar {

Point stamp_corner(const EditorState& state, float x, float y) {
    double snap_height = text_to_double(state.snap_height);
    std::int64_t col = int_div(x, state.snap_width);
    // The row is counted with the rounded step but placed with the exact one: for y = 100 and
    // "20.4", 100 / 20 gives row 5, whose corner is 102. Both divisions run before the snap test,
    // so a step that cannot be used throws even with snap off.
    std::int64_t row = int_div(y, double(round_half_even(snap_height)));
    if (!state.snap_on) return {to_int32(x), to_int32(y)};
    return {to_int32(double(state.snap_width) * double(col)), to_int32(snap_height * double(row))};
}

Rect focus_cursor_rect(const EditorState& state, float x, float y) {
    double snap_height = text_to_double(state.snap_height);
    // Truncating picks the cell that holds the pointer: x = 100 at step 48 gives column 2, left
    // edge 96.
    double col = std::trunc(double(x) / state.snap_width);
    double row = std::trunc(double(y) / snap_height);
    Rect r{0, 0, state.tile_width, state.tile_height};
    if (state.snap_on) {
        r.x = to_int32(state.snap_width * col);
        r.y = to_int32(snap_height * row);
    } else {
        r.x = to_int32(x);
        r.y = to_int32(y);
    }
    return r;
}

PressResult press_on_board(MouseButton button, float x, float y, PressContext& c) {
    PressResult result;
    c.editor.dirty = true;
    c.tile_ring.before_action = c.board.map.picture();
    Point corner;
    try {
        corner = stamp_corner(c.editor, x, y);
    } catch (const NumberError&) {
        // The board is already marked dirty and before_action replaced, but no undo step is pushed
        // and no refresh requested.
        return result;
    }
    // Other buttons draw nothing, yet they still reach the cue, the refresh and the undo push
    // below.
    bool stamping_button = button == MouseButton::Left || button == MouseButton::Right;
    int w = c.editor.tile_width, h = c.editor.tile_height;
    auto stamp = [&](const Surface& source) {
        draw_on_both(c.board.map, c.board.mapstore, [&](Surface& s) {
            blit(s, corner.x, corner.y, w, h, source, 0, 0, RasterOp::SrcCopy);
        });
    };
    if (c.editor.delete_mode && stamping_button) {
        c.sound.play_cue("right.wav");
        result.refresh_board = true;
        c.tile_ring.push();
        stamp(c.tile_slots.eraser);
        return result;
    }
    if (stamping_button) {
        result.panels = switch_custom_panel(
            c.editor, button == MouseButton::Left ? SlotSide::Left : SlotSide::Right);
    }
    // Handlers run here may change the editor state. The corner, w and h are already fixed for
    // this press, while layer_mode, trans_color and the slots are read afterwards.
    c.loop.process_events();
    if (stamping_button && c.editor.layer_mode == LayerMode::Transparent) {
        const TileSlot& slot = button == MouseButton::Left ? c.tile_slots.left : c.tile_slots.right;
        stamp_transparent(c.board, slot, c.editor.trans_color, corner.x, corner.y, w, h);
    }
    c.sound.play_cue("paste.wav");
    result.refresh_board = true;
    // A transparent stamp is on the board by now and an opaque one is not; before_action predates
    // both.
    c.tile_ring.push();
    if (stamping_button && c.editor.layer_mode == LayerMode::Opaque) {
        stamp(button == MouseButton::Left ? c.tile_slots.left.store : c.tile_slots.right.store);
    }
    return result;
}

bool apply_snap_answer(EditorState& state, const std::string& answer) {
    std::optional<double> value = parse_number(answer);
    // Checked before either field is written, so a refused answer leaves the two steps matching.
    // "20.4" is kept as typed in snap_height, while snap_width becomes 20.
    if (!value || *value < 1 || *value > 500) return false;
    state.snap_height = answer;
    state.snap_width = to_int16(*value);
    return true;
}

}  // namespace vellumar
