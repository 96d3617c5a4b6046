#pragma once
// The body of a land material: its tone at each pixel before light and edges, from noise
// and from the material's build (strata, bricks in courses, riveted plates). Everything
// repeats with the tile and, along the tile's borders, is the same for every piece of the
// material, so any two pieces join.

#include "tilesets/noise.h"
#include "tilesets/palette.h"

namespace vellumar::art {

enum class Build { Natural, Bricks, Plates };

struct Body {
    const Ramp* ramp = nullptr;
    double base = 3;   // tone of a flat face
    double grain = 1;  // tones the mottling moves
    Octaves octaves{4, 3, 0.55};
    double emboss = 0;   // relief of the mottling's coarsest octaves, lit from the top left
    double speckle = 0;  // share of pixels a tone lighter or darker: grit
    // Bands of natural stone across the tile, each a tone of its own up to `strata` from the
    // base, their edges wandering; the same in every piece of the material.
    double strata = 0;
    int strata_count = 4;
    double glints = 0;  // tones of the long diagonal glints through ice
    Build build = Build::Natural;
    // Bricks: courses of `unit_height` rows, bricks `unit_width` long, each course set
    // half a brick on. Plates: panels unit_width x unit_height with rivets at the corners.
    int unit_width = 24, unit_height = 12;
    double joint_tone = 0.5;           // tone of mortar and seams
    const Ramp* joint_ramp = nullptr;  // their colours, when not the body's own
    double unit_spread = 1;            // how far single bricks or plates differ in tone
};

struct BodySample {
    double tone = 0;
    bool joint = false;  // mortar or a seam: no light of its own
};

// The tone at (x, y) of an n-pixel tile, without the light from the land's edges.
BodySample body_at(const Body& body, int x, int y, int n, NoiseSeeds seeds);

}  // namespace vellumar::art
