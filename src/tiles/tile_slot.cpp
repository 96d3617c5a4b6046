#include "tiles/tile_slot.h"

namespace vellumar {
namespace {

template <typename Fn>
void for_each_tile_surface(TileSlots& slots, Fn fn) {
    for (TileSlot* slot : {&slots.left, &slots.right}) {
        for (Surface* s :
             {&slot->mask, &slot->mask_copy, &slot->store, &slot->main_copy, &slot->mask_source}) {
            fn(*s);
        }
    }
    fn(slots.eraser);
    fn(slots.trans_swatch);
}

}  // namespace

TileSlots::TileSlots() {
    // The eraser's picture is a 48 x 48 black bitmap on a black back colour; a pick uses
    // the same picture to clear a slot.
    eraser.set_picture(Picture::filled(48, 48, colors::black));
}

void TileSlots::set_tile_height(int height) {
    for_each_tile_surface(*this, [&](Surface& s) { s.resize(s.width(), height); });
    int shown = std::min(height, kMaxDisplaySize);
    left.display.resize(left.display.width(), shown);
    right.display.resize(right.display.width(), shown);
}

void TileSlots::set_tile_width(int width) {
    for_each_tile_surface(*this, [&](Surface& s) { s.resize(width, s.height()); });
    int shown = std::min(width, kMaxDisplaySize);
    left.display.resize(shown, left.display.height());
    right.display.resize(shown, right.display.height());
}

void refresh_slot_displays(TileSlots& slots) {
    for (TileSlot* slot : {&slots.left, &slots.right}) {
        blit(slot->display, 0, 0, 50, 50, slot->store, 0, 0, RasterOp::SrcCopy);
    }
}

}  // namespace vellumar
