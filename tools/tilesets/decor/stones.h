#pragma once
// Stone things: stones lying on the ground, crystals, stalagmites standing and
// stalactites or icicles hanging from the top row.

#include "tilesets/palette.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

struct Stones {
    const Ramp* ramp;
    int count = 3;
    double largest = 12;          // radius, pixels at 48 a tile
    const Ramp* cover = nullptr;  // moss or snow on their tops
};
void draw_stones(TileCanvas& c, const Stones& s);

struct Crystals {
    const Ramp* ramp;
    int count = 4;
    double tallest = 26;
};
void draw_crystals(TileCanvas& c, const Crystals& s);

// Cones of stone or ice: standing on the ground, or hanging from the top row.
struct Cones {
    const Ramp* ramp;
    int count = 3;
    double longest = 30;
    bool hanging = false;
};
void draw_cones(TileCanvas& c, const Cones& s);

}  // namespace vellumar::art
