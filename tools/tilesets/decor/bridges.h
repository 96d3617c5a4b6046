#pragma once
// Thin bridges: a deck on the tile's top row, which things stand on as on ground, and
// whatever holds it up below. The ends carry posts down to the tile's bottom row, to stand
// on the land under them.

#include "tilesets/palette.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

enum class Span { Left, Middle, Right };

// Planks on a beam, with ropes tying them.
void draw_plank_bridge(TileCanvas& c, const Ramp& wood, const Ramp& rope, Span span);

}  // namespace vellumar::art
