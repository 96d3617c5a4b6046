#include "board/transparent_layer.h"

#include "tiles/slot_mask.h"
#include "transform/flip.h"

namespace vellumar {

void stamp_transparent(Board& board, const TileSlot& slot, int x, int y, int w, int h) {
    draw_on_both(board.mapstore, board.map, [&](Surface& surface) {
        for (int pass = 0; pass < 2; ++pass) {
            blit(surface, x, y, w, h, slot.mask, 0, 0, RasterOp::SrcAnd);
            blit(surface, x, y, w, h, slot.store, 0, 0, RasterOp::SrcInvert);
        }
    });
}

bool switch_to_opaque(LayerSwitchContext& c) {
    if (c.editor.layer_mode != LayerMode::Transparent) return false;
    c.editor.layer_mode = LayerMode::Opaque;
    if (c.show_layer_mode) c.show_layer_mode();
    c.sound.play_cue("preview.wav");
    return true;
}

bool switch_to_transparent(LayerSwitchContext& c) {
    if (c.editor.layer_mode != LayerMode::Opaque) return false;
    c.editor.layer_mode = LayerMode::Transparent;
    if (c.show_layer_mode) c.show_layer_mode();
    for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
        // trans_color is read afresh: the events a build lets run may lock another colour.
        if (build_slot_mask(c.tile_slots.slot(side), c.editor.trans_color, c.hover_color, c.loop)) {
            flip_horizontal(c.tile_slots, c.editor.current_slot, c.sound);
            flip_horizontal(c.tile_slots, c.editor.current_slot, c.sound);
        }
    }
    c.sound.play_cue("preview.wav");
    return true;
}

}  // namespace vellumar
