#include "board/transparent_layer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "tiles/slot_mask.h"
#include "transform/flip.h"
#include "transform/turn_tile.h"

namespace vellumar {
namespace {

// A stored pixel always has its top byte set, so zero can mean "the board stays".
constexpr StoredPixel kBoardStays = 0;

// The slot's w x h rectangle as the stamp lays it down, row after row: the store's pixel where
// the mask marks the tile and the store shows a colour of its own, kBoardStays elsewhere
// (and beyond the store or the mask). False when not one pixel is the tile's.
bool tile_pixels(const TileSlot& slot, ColorRef trans_color, int w, int h,
                 std::vector<StoredPixel>& out) {
    out.assign(std::size_t(w) * std::size_t(h), kBoardStays);
    const StoredPixel trans = to_stored(trans_color) & kStoredColorBits;
    const StoredPixel white = kStoredColorBits;
    const int rows = std::min({h, slot.store.height(), slot.mask.height()});
    const int cols = std::min({w, slot.store.width(), slot.mask.width()});
    bool any = false;
    for (int y = 0; y < rows; ++y) {
        StoredPixel* row = out.data() + std::size_t(y) * std::size_t(w);
        slot.store.read_stored_row(y, 0, cols, [row](const StoredPixel* run, int x, int n) {
            std::copy_n(run, n, row + x);
        });
        slot.mask.read_stored_row(y, 0, cols, [&](const StoredPixel* run, int x, int n) {
            for (int i = 0; i < n; ++i) {
                StoredPixel& p = row[x + i];
                const StoredPixel colour = p & kStoredColorBits;
                const bool see_through =
                    (run[i] & kStoredColorBits) == white || colour == trans || colour == white;
                if (see_through) p = kBoardStays;
                any |= !see_through;
            }
        });
    }
    return any;
}

// Lays the pixels over `surface` with their corner at (x, y); rows that keep the whole board
// are not written, so they neither copy shared tiles nor count as changed.
void lay_down(Surface& surface, const std::vector<StoredPixel>& pixels, int x, int y, int w,
              int h) {
    for (int j = 0; j < h; ++j) {
        const StoredPixel* row = pixels.data() + std::size_t(j) * std::size_t(w);
        if (std::all_of(row, row + w, [](StoredPixel p) { return p == kBoardStays; })) continue;
        surface.write_stored_row(y + j, x, x + w, [&](StoredPixel* run, int bx, int n) {
            const StoredPixel* from = row + (bx - x);
            for (int i = 0; i < n; ++i) run[i] = from[i] == kBoardStays ? run[i] : from[i];
        });
    }
}

// The slot drawn again by its recipe where its turn was drawn with another mode's arithmetic,
// or where its mask was just built afresh, unturned.
void remake_turned(TileSlot& slot, LayerMode mode, bool mask_rebuilt) {
    const std::optional<StoreRecipe::Turn>& turn = slot.recipe.turn;
    if (!turn) return;
    if (mask_rebuilt || (turn->anti_alias && turn->arithmetic != mode)) remake_store(slot, mode);
}

}  // namespace

void stamp_transparent(Board& board, const TileSlot& slot, ColorRef trans_color, int x, int y,
                       int w, int h) {
    if (w <= 0 || h <= 0) return;
    std::vector<StoredPixel> pixels;
    if (!tile_pixels(slot, trans_color, w, h, pixels)) return;
    draw_on_both(board.map, board.mapstore,
                 [&](Surface& surface) { lay_down(surface, pixels, x, y, w, h); });
}

bool switch_to_opaque(LayerSwitchContext& c) {
    if (c.editor.layer_mode != LayerMode::Transparent) return false;
    c.editor.layer_mode = LayerMode::Opaque;
    if (c.show_layer_mode) c.show_layer_mode();
    for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
        remake_turned(c.tile_slots.slot(side), LayerMode::Opaque, false);
    }
    c.sound.play_cue("preview.wav");
    return true;
}

bool switch_to_transparent(LayerSwitchContext& c) {
    if (c.editor.layer_mode != LayerMode::Opaque) return false;
    c.editor.layer_mode = LayerMode::Transparent;
    if (c.show_layer_mode) c.show_layer_mode();
    for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
        // trans_color is read afresh: the events a build lets run may lock another colour.
        TileSlot& slot = c.tile_slots.slot(side);
        if (build_slot_mask(slot, c.editor.trans_color, c.hover_color, c.loop)) {
            // The new mask is unturned: a slot still turned takes its turn again, now with
            // see-through arithmetic.
            remake_turned(slot, c.editor.layer_mode, true);
            flip_horizontal(c.tile_slots, c.editor.current_slot, c.sound);
            flip_horizontal(c.tile_slots, c.editor.current_slot, c.sound);
        }
    }
    c.sound.play_cue("preview.wav");
    return true;
}

}  // namespace vellumar
