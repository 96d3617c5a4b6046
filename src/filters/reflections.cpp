#include "filters/reflections.h"

#include "core/number_rules.h"
#include "filters/filter_frame.h"

namespace vellumar {
namespace {

// Half a side, halves to even: 47 gives 24, 45 gives 22.
int half(int size) { return int(round_half_even(size / 2.0)); }

// The steps in their order, each reading when its turn comes. The bounds are included, so
// the first step pairs the tile's first column or row with the one just beyond it.
template <typename Step>
void reflect(Surface& store, Step step) {
    TileBuffer tile(store);
    step(tile, tile.width(), tile.height());
    tile.write_back(store);
}

}  // namespace

void apply_reflect_left(Surface& store) {
    reflect(store, [](TileBuffer& t, int w, int h) {
        for (int y = 0; y <= h; ++y) {
            for (int x = 0, hw = half(w); x <= hw; ++x) t.set(w - x, y, t.get(x, y));
        }
    });
}

void apply_reflect_right(Surface& store) {
    // Column 0 receives the no-colour value from column W, which a write keeps as white.
    reflect(store, [](TileBuffer& t, int w, int h) {
        for (int y = 0; y <= h; ++y) {
            for (int x = 0, hw = half(w); x <= hw; ++x) t.set(x, y, t.get(w - x, y));
        }
    });
}

void apply_reflect_top(Surface& store) {
    reflect(store, [](TileBuffer& t, int w, int h) {
        for (int y = 0, hh = half(h); y <= hh; ++y) {
            for (int x = 0; x <= w; ++x) t.set(x, h - y, t.get(x, y));
        }
    });
}

void apply_reflect_bottom(Surface& store) {
    // Row 0 receives the no-colour value from row H, which a write keeps as white.
    reflect(store, [](TileBuffer& t, int w, int h) {
        for (int y = 0, hh = half(h); y <= hh; ++y) {
            for (int x = 0; x <= w; ++x) t.set(x, y, t.get(x, h - y));
        }
    });
}

}  // namespace vellumar
