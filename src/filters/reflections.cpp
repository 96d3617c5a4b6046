#include "filters/reflections.h"

#include <algorithm>

#include "core/number_rules.h"
#include "filters/filter_frame.h"

namespace vellumar {
namespace {

// The steps go p = 0 .. round(S / 2) (halves to even) in order, each copying line p onto line
// S - p or back, the line read when its step comes. Step 0 pairs the first line with the one
// just beyond the tile. The steps 1 .. (S - 1) / 2 read lines no step has written yet; each
// later one (the middle, or for an odd S the line past it) copies a line onto itself or
// copies back the colour the step before wrote, and changes nothing. So a reflection copies
// lines 1 .. half_span(S) as they were before the run.
int half_span(int size) { return (size - 1) / 2; }

// What the no-colour value read beyond the tile becomes when written: white.
constexpr StoredPixel kWrittenNoColour = to_stored(kNoPixel);

}  // namespace

void apply_reflect_left(Surface& store) {
    const int w = store.width(), m = half_span(w);
    store.rewrite_row_runs({w - m, 0, m, store.height()}, 1, m + 1,
                           [&](int, const StoredPixel* in, StoredPixel* run, int x, int count) {
                               const StoredPixel* from = in + (w - x);
                               for (int i = 0; i < count; ++i) run[i] = from[-i];
                           });
}

void apply_reflect_right(Surface& store) {
    // Column 0 receives the no-colour value from column W.
    const int w = store.width(), m = half_span(w);
    store.rewrite_row_runs({0, 0, m + 1, store.height()}, w - m, w,
                           [&](int, const StoredPixel* in, StoredPixel* run, int x, int count) {
                               const StoredPixel* from = in + (w - x);
                               int i = 0;
                               if (x == 0) run[i++] = kWrittenNoColour;
                               for (; i < count; ++i) run[i] = from[-i];
                           });
}

// Rows: each run copied from the same columns of the row it mirrors, as it was.
void apply_reflect_top(Surface& store) {
    const int h = store.height(), m = half_span(h);
    const Picture before = store.snapshot();
    store.rewrite_row_runs({0, h - m, store.width(), m}, 0, 0,
                           [&](int y, const StoredPixel*, StoredPixel* run, int x, int count) {
                               copy_stored_run(before, h - y, x, count, run);
                           });
}

void apply_reflect_bottom(Surface& store) {
    // Row 0 receives the no-colour value from row H.
    const int h = store.height(), m = half_span(h);
    const Picture before = store.snapshot();
    store.rewrite_row_runs({0, 0, store.width(), m + 1}, 0, 0,
                           [&](int y, const StoredPixel*, StoredPixel* run, int x, int count) {
                               if (y == 0) {
                                   std::fill_n(run, count, kWrittenNoColour);
                               } else {
                                   copy_stored_run(before, h - y, x, count, run);
                               }
                           });
}

}  // namespace vellumar
