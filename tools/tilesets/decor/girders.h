#pragma once
// Steel girders seen from the side: two flanges with a zigzag web between them, bolted at
// every joint. Level girders carry their top flange on the tile's top row, so things stand
// on them as on ground; sloping ones lay their top flange along the same corner-to-corner
// lines as the land's slopes, and the tile under a slope's foot holds the rest of its beam.

#include "tilesets/palette.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

enum class Beam {
    Left,
    Level,
    Right,  // level: ends with a bolted plate
    UprightTop,
    Upright,
    UprightFoot,
    Cross,
    Up,
    Down,
    UpLow,
    UpHigh,
    DownHigh,
    DownLow,  // as the land's slopes
    UpFoot,
    DownFoot,
    UpLowFoot,
    DownLowFoot,  // under the slopes' feet
};

void draw_girder(TileCanvas& c, Beam beam, const Ramp& steel);

// A ladder's rails and rungs, running the tile's height so that ladders stack.
void draw_ladder(TileCanvas& c, const Ramp& steel);

}  // namespace vellumar::art
