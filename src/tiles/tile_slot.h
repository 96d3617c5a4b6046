#pragma once
// The two tile slots, one per mouse button. Each is a set of surfaces: what the left panel
// shows, the tile as picked, the tile as it will be stamped, and the transparency mask.

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/surface.h"
#include "state/editor_state.h"

namespace vellumar {

// The left panel shows at most this much of a slot.
inline constexpr int kMaxDisplaySize = 56;

// What a slot's store is made of since its main copy was last written (by a pick or a flip):
// the turn drawn from the main copy, and the filters run on the turned store since, each with
// the settings it read. A turn is drawn with the arithmetic of the layer mode it was made in;
// when the mode changes, or a fresh mask comes unturned, the slot is drawn again from this.
struct StoreRecipe {
    struct Turn {
        double degrees;
        bool anti_alias;
        LayerMode arithmetic;
    };
    // Runs one filter again on the store, as it ran then.
    using Filter = std::function<void(Surface& store)>;

    std::optional<Turn> turn;
    std::vector<Filter> filters;

    void forget() {
        turn.reset();
        filters.clear();
    }
};

struct TileSlot {
    explicit TileSlot(int first_quarter_turn) : quarter_turn(first_quarter_turn) {}

    Surface display{48, 48, false, false};     // leftclick / rightclick
    Surface main_copy{48, 48, true, false};    // as picked and flipped
    Surface store{48, 48, true, false};        // what a stamp writes
    Surface mask_source{48, 48, true, false};  // the raw pick and its flips, for mask builds
    Surface mask{48, 48, true, true};          // white: see-through, black: opaque
    Surface mask_copy{48, 48, true, true};     // the mask as built and flipped, never turned
    int quarter_turn;                          // 0 before the first pick (left only), 1..4
    StoreRecipe recipe;
};

struct TileSlots {
    TileSlots();

    TileSlot left{0};
    TileSlot right{1};
    Surface eraser{48, 48, true, true};        // PicDelete: a black tile-sized stamp
    Surface trans_swatch{48, 48, true, true};  // picTransColor

    TileSlot& slot(SlotSide side) { return side == SlotSide::Left ? left : right; }

    // Every slot surface, the eraser and the swatch take the tile height (or width);
    // the displays stop at kMaxDisplaySize.
    void set_tile_height(int height);
    void set_tile_width(int width);
};

// The top-left of each store shown on its display, as the refresh timer does.
void refresh_slot_displays(TileSlots& slots);

}  // namespace vellumar
