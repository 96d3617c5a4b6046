#pragma once
// What hangs from the undersides of land into the air below, inside the tile: roots from
// earth, icicles from ice, drips of stone from rock, rust streaks from steel.

#include "tilesets/land_map.h"
#include "tilesets/palette.h"
#include "tilesets/random.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

enum class HangKind { None, Roots, Icicles, Drips };

struct Hangings {
    HangKind kind = HangKind::None;
    const Ramp* ramp = nullptr;
    double chance = 0.2;  // of a hanging thing starting at an underside column
    double longest = 14;  // pixels at 48 a tile
};

void hang_from_undersides(TileCanvas& canvas, const LandMap& land, const Hangings& hangings,
                          Rng& rng);

// One hanging thing from (x, top) downwards, as long as the air lets it.
void hang_one(TileCanvas& canvas, const Hangings& hangings, int x, int top, int length, Rng& rng);

}  // namespace vellumar::art
