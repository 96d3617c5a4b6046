#pragma once
// Made things that stand on the ground (crates, drums, signs, fences, lamps, snowmen, urns,
// benches, cones) and those that hang (chains, lanterns).

#include "tilesets/palette.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

struct Crate {
    const Ramp* ramp;
    double size = 32;
    bool brace = true;           // a diagonal plank across the front
    const Ramp* mark = nullptr;  // a painted cross or stripes
    bool metal = false;          // bolted steel instead of nailed planks
    bool stacked = false;        // a smaller one on top
};
void draw_crate(TileCanvas& c, const Crate& k);

struct Drum {
    const Ramp* ramp;
    const Ramp* hoops;
    double height = 34, radius = 12;
    bool wooden = false;  // a bulging barrel of staves
    const Ramp* stripe = nullptr;
};
void draw_drum(TileCanvas& c, const Drum& d);

struct Sign {
    const Ramp* wood;
    bool arrow = true;            // a pointing board; else a plain one with writing strokes
    const Ramp* paint = nullptr;  // a painted warning triangle instead of a board
    const Ramp* snow = nullptr;
};
void draw_sign(TileCanvas& c, const Sign& s);

// Posts and two rails running out of both sides, so fences join.
void draw_fence(TileCanvas& c, const Ramp& wood);

// On a canvas two tiles tall: an iron post with a lantern.
void draw_lamp_post(TileCanvas& c, const Ramp& iron, const Ramp& glow);

struct Snowman {
    const Ramp* snow;
    const Ramp* coal;
    const Ramp* carrot;
    const Ramp* scarf;
    const Ramp* wood;
};
void draw_snowman(TileCanvas& c, const Snowman& s);

void draw_urn(TileCanvas& c, const Ramp& stone, const Ramp* plant);
void draw_bench(TileCanvas& c, const Ramp& wood, const Ramp& iron);
void draw_traffic_cone(TileCanvas& c, const Ramp& orange, const Ramp& band);
// A sled: a slatted seat on two curled runners.
void draw_sled(TileCanvas& c, const Ramp& wood, const Ramp& runner);
// A block of ice or stone, cut square, lit on its top and left faces.
void draw_block(TileCanvas& c, const Ramp& ramp, double size);

// From the top row down: a chain, ending in a hook or a lantern.
void draw_chain(TileCanvas& c, const Ramp& iron, const Ramp* lantern_glow);

}  // namespace vellumar::art
