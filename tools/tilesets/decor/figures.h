#pragma once
// Figures that decorations are built from: bodies turned on a lathe (barrels, urns, posts,
// snowmen), boxes with a lit front, and lines that sway (stems, blades, roots).

#include <vector>

#include "tilesets/paint.h"
#include "tilesets/random.h"

namespace vellumar::art {

// Where the ground is for a thing standing on it: the canvas's bottom row is the last row
// of the thing.
inline double ground(const TileCanvas& c) { return c.height(); }

// A body turned about the upright x = cx: `profile` gives its radius at heights above
// `base` (the bottom of the body), lowest first. Lit as a cylinder from the left.
Stencil lathe_shape(const TileCanvas& c, double cx, double base, const std::vector<Point>& profile);
void lathe(TileCanvas& c, double cx, double base, const std::vector<Point>& profile,
           const Ramp& ramp, double grain = 0.3);

// A rectangle with lit top and left rims, as the front of a box or a board.
void panel(TileCanvas& c, double x0, double y0, double x1, double y1, const Ramp& ramp, double base,
           double grain = 0.4);

// A line from `from` rising `height` while leaning `lean` pixels sideways, bending on the
// way; calls plot(x, y, t) with t from 0 at the foot to 1 at the tip.
template <class Plot>
void sway(Point from, double height, double lean, double bend, Plot plot) {
    const int steps = int(height * 1.5) + 1;
    int last_x = -99999, last_y = -99999;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double x = from.x + lean * t + bend * t * t;
        const double y = from.y - height * t;
        const int px = int(x), py = int(y);
        if (px == last_x && py == last_y) continue;
        plot(px, py, t);
        last_x = px;
        last_y = py;
    }
}

}  // namespace vellumar::art
