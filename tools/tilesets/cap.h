#pragma once
// What covers a land material's top surfaces: grass, snow, moss, dressed coping stones or
// warning stripes. A cap starts on the land's surface row and reaches a few rows down,
// deeper in tufts or lumps, following slopes as it follows flat tops.

#include <cstdint>

#include "tilesets/noise.h"
#include "tilesets/palette.h"

namespace vellumar::art {

enum class CapKind { None, Grass, Snow, Moss, Coping, Stripes };

struct Cap {
    CapKind kind = CapKind::None;
    const Ramp* ramp = nullptr;    // darkest first; the darkest is the cap's outline
    const Ramp* second = nullptr;  // the stripes' other colour
    double depth = 7;              // rows, at 48 pixels a tile
    double ragged = 3;             // how much further down its tufts or lumps reach
};

// How many rows the cap covers in column x. Columns with the same seed get the same depth,
// so a slope and the tile under its foot agree.
double cap_reach(const Cap& cap, int x, int n, std::uint32_t column_seed);

// The tone of a cap pixel `depth` rows below the surface, `reach` rows deep in its column.
double cap_tone(const Cap& cap, int x, int y, int depth, double reach, int n, NoiseSeeds seeds);

}  // namespace vellumar::art
