#pragma once
// Dressed stone for masonry: the wedge stones round an arch, columns, a window, a banner.

#include "tilesets/palette.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

// Wedge stones round the opening of an arch centred on (cx, n) of radius r, over the bricks
// already drawn.
void draw_voussoirs(TileCanvas& c, double cx, double r, const Ramp& stone);

enum class ColumnPart { Capital, Shaft, Base };
// A fluted column standing in the middle of the tile; shafts stack.
void draw_column(TileCanvas& c, ColumnPart part, const Ramp& stone);

// An arched window with its frame and bars, over a wall.
void draw_window(TileCanvas& c, const Ramp& stone, const Ramp& glass, const Ramp& iron);

// A cloth hanging from a rod on the top row.
void draw_banner(TileCanvas& c, const Ramp& cloth, const Ramp& trim, const Ramp& rod);

}  // namespace vellumar::art

namespace vellumar::art {

// An arched wooden door standing on the tile's bottom row, over a wall.
void draw_door(TileCanvas& c, const Ramp& wood, const Ramp& stone, const Ramp& iron);

// A flag on a pole, the pole standing on the ground.
void draw_flag(TileCanvas& c, const Ramp& cloth, const Ramp& pole);

// A cannon on a wooden carriage.
void draw_cannon(TileCanvas& c, const Ramp& iron, const Ramp& wood);

}  // namespace vellumar::art
