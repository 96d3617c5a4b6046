#pragma once
// Shading of drawn things (stones, trunks, crates, snowmen): a material's tones over a
// stencil, lit from the top left, mottled by noise, with a dark outline where the thing
// meets the air.

#include <optional>

#include "tilesets/noise.h"
#include "tilesets/palette.h"
#include "tilesets/stencil.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

struct Look {
    double base = 2;    // tone of a face turned to the viewer
    double bevel = 2;   // width of the rims that catch or miss the light
    double relief = 1;  // tones the rims move up or down
    double grain = 0;   // tones the mottling moves
    Octaves octaves{4, 2, 0.5};
    // Round bodies brighten towards the light: a ball about `centre`, an upright cylinder
    // about x = centre.x or a lying one about y = centre.y.
    enum class Body { Ball, Upright, Lying };
    double round = 0;
    Point centre;
    double radius = 1;
    Body body = Body::Ball;
    std::optional<ColorRef> outline;  // the ramp's darkest unless given
    bool outlined = true;
    // Set into something solid (a stone in soil): the rim is outlined all round, not only
    // where it meets the air.
    bool embedded = false;
};

// Paints the stencil's pixels; a rim pixel next to the air, or to the tile's border, takes
// the outline colour.
void paint(TileCanvas& canvas, const Stencil& shape, const Ramp& ramp, const Look& look);

// One pixel line of a colour along the points, for stems, ropes and roots.
void draw_line(TileCanvas& canvas, Point a, Point b, ColorRef color);

}  // namespace vellumar::art
