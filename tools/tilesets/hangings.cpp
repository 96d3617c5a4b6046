/*
 * Looks for undersides column by column and, by chance, grows a root or a tapering cone from them
 * into the air below. The scan settles place and length from the land map, a switch on the kind
 * picks the shape, and the canvas is asked pixel by pixel whether the shape may go on. One random
 * stream feeds the scan and the roots in turn, so an extra draw anywhere changes everything that
 * hangs after it.
 */
#include "tilesets/hangings.h"

#include <algorithm>
#include <cmath>

#include "tilesets/paint.h"

namespace vellumar::art {
namespace {

void root(TileCanvas& canvas, const Ramp& ramp, int x, int top, int length, Rng& rng) {
    int drift = 0;
    for (int i = 0; i < length; ++i) {
        const int y = top + i;
        if (!canvas.is_clear(x, y)) break;
        canvas.put(x, y, ramp.at(i < length / 2 ? 1 : 2));
        // A side step paints a second pixel on the same row, so the root stays joined edge to edge
        // instead of breaking into diagonals.
        if (i > 1 && rng.chance(0.3)) {
            drift = rng.chance(0.5) ? -1 : 1;
            if (canvas.is_clear(x + drift, y)) {
                x += drift;
                canvas.put(x, y, ramp.at(1));
            }
        }
        // A side root now and then, short and fine.
        if (i > 2 && i < length - 3 && rng.chance(0.08)) {
            const int side = rng.chance(0.5) ? -1 : 1;
            for (int k = 1; k <= 3; ++k) canvas.put_in_air(x + side * k, y + k, ramp.at(0));
        }
    }
}

// A pointed cone hanging from (x, top): icicles and stone drips, lit on their left.
void cone(TileCanvas& canvas, const Ramp& ramp, int x, int top, int length, double width) {
    for (int i = 0; i < length; ++i) {
        // The half width shrinks evenly. With x = 10, width 4 and length 8, row 0 covers columns 8
        // to 12, row 4 covers 9 to 11 and row 7 only column 10.
        const double half = width / 2 * (1 - double(i) / length);
        const int lo = int(std::floor(x + 0.5 - half)), hi = int(std::ceil(x + 0.5 + half)) - 1;
        // The clamp keeps the tile's first and last columns free of cones.
        for (int px = std::max(lo, 1); px <= std::min(std::max(lo, hi), canvas.size() - 2); ++px) {
            if (!canvas.is_clear(px, top + i)) continue;
            const bool rim = px == lo || px == hi || i == length - 1;
            const double tone = rim ? 0.0 : (px == lo + 1 ? ramp.top() : ramp.top() - 1.5);
            canvas.put(px, top + i, ramp.at(tone));
        }
    }
}

}  // namespace

void hang_one(TileCanvas& canvas, const Hangings& h, int x, int top, int length, Rng& rng) {
    switch (h.kind) {
        case HangKind::None:
            return;
        case HangKind::Roots:
            root(canvas, *h.ramp, x, top, length, rng);
            return;
        case HangKind::Icicles:
            cone(canvas, *h.ramp, x, top, length, std::max(3.0, length / 3.0));
            return;
        case HangKind::Drips:
            cone(canvas, *h.ramp, x, top, length, std::max(3.0, length / 2.2));
            return;
    }
}

void hang_from_undersides(TileCanvas& canvas, const LandMap& land, const Hangings& h, Rng& rng) {
    if (h.kind == HangKind::None) return;
    const int n = canvas.size();
    int last = -100;
    const int keep_off = int(canvas.s(4));  // so that a cone stops short of the border
    for (int x = keep_off; x < n - keep_off; ++x) {
        for (int y = 0; y < n - 1; ++y) {
            // An underside: land here, air below, and land on both sides so that nothing
            // hangs off a wall.
            if (!land(x, y) || land(x, y + 1) || !land(x - 1, y) || !land(x + 1, y)) continue;
            const int room = n - 1 - y;
            // The chance is drawn only once room and spacing pass. Setting `last` also blocks a
            // second start in the same column.
            if (room < 4 || x - last < 3 || !rng.chance(h.chance)) continue;
            const int length =
                std::min(room, rng.range(int(canvas.s(4)), int(canvas.s(h.longest))));
            hang_one(canvas, h, x, y + 1, length, rng);
            last = x;
        }
    }
}

}  // namespace vellumar::art
