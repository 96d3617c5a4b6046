/*
 * Works out how far a cover of grass, snow, moss, stone or stripes reaches down in a column, and
 * the tone of each pixel within it. The second function takes the first one's result as `reach`,
 * so it can shade from the surface downwards and from the ragged lower edge upwards. Depths are
 * given for a 48-pixel tile and scaled to the real one.
 */
#include "tilesets/cap.h"

#include <cmath>

namespace vellumar::art {
namespace {

// A bare % keeps the sign; this maps -1 on a 48-pixel tile to 47, the column it repeats.
int wrap(int i, int m) { return ((i % m) + m) % m; }

}  // namespace

double cap_reach(const Cap& cap, int x, int n, std::uint32_t column_seed) {
    const double scale = n / 48.0;
    const double depth = cap.depth * scale, ragged = cap.ragged * scale;
    const NoiseSeeds seeds{column_seed, column_seed};
    switch (cap.kind) {
        case CapKind::None:
            return 0;
        case CapKind::Grass: {
            // Blades hang over the soil, one column each, a few of them long.
            const double blade = unit(column_seed, std::uint32_t(wrap(x, n)));
            const double sway = line_noise(x, n, Octaves{3, 2, 0.5}, seeds);
            // Cubing keeps most blades short: with ragged 3, a draw of 0.5 adds 0.375 of a row,
            // one of 0.9 about 2.2.
            return depth + std::floor(ragged * blade * blade * blade + sway * scale);
        }
        case CapKind::Snow:
            return depth + ragged * line_noise(x, n, Octaves{4, 2, 0.5}, seeds);
        case CapKind::Moss: {
            const double patch = line_noise(x, n, Octaves{4, 2, 0.6}, seeds);
            // Where the sum falls below zero the column is simply left bare.
            return std::max(0.0, depth * (0.55 + patch) + ragged * unit(column_seed, x));
        }
        case CapKind::Coping:
        case CapKind::Stripes:
            return depth;
    }
    return 0;
}

double cap_tone(const Cap& cap, int x, int y, int depth, double reach, int n, NoiseSeeds seeds) {
    // Read before the kind is looked at, so even a cap of kind None needs a ramp here.
    const double top = cap.ramp->top();
    const double from_bottom = reach - depth;  // rows to the cap's lower edge
    const double grain = tile_noise(x, y, n, Octaves{6, 2, 0.5}, seeds).value;
    switch (cap.kind) {
        case CapKind::None:
            return 0;
        case CapKind::Grass: {
            const double base = cap.depth * n / 48.0;
            if (depth <= 1) return top;
            if (from_bottom <= 1) return 1;
            // Rows past the even depth are hanging blades. With depth 7, reach 9 and 48 pixels,
            // rows 6 and 7 get tone 2 and row 8, caught above, the outline's 1.
            if (depth >= base - 1) return 2;
            return top - 1 - (depth > 2) * 0.8 + grain * 1.1;
        }
        case CapKind::Snow:
            if (depth <= 2) return top;
            if (from_bottom <= 1) return 1;
            if (from_bottom <= 2) return 2;
            return top - 0.55 + grain * 0.8;
        case CapKind::Moss:
            if (from_bottom <= 1) return 1;
            return top - 1 + grain * 1.3 - (depth > 1) * 0.5;
        case CapKind::Coping: {
            // Stones a quarter tile long, so that their joints fall alike on the border and
            // across the middle.
            const int stone = std::max(4, n / 4);
            // At 48 pixels a stone is 12 wide, with joints at x = 11, 23, 35 and 47. Tested before
            // the lit top row, so joints cut through it.
            const bool joint = wrap(x, stone) == stone - 1 || from_bottom <= 1;
            if (joint) return 0.6;
            if (depth <= 1 || wrap(x, stone) == 0) return top;
            return top - 1.2 - (from_bottom <= 2) * 0.8 + grain * 0.5;
        }
        case CapKind::Stripes:
            if (depth <= 1 || from_bottom <= 1) return 1.2;
            return top - 0.6 - (from_bottom <= 2) * 0.8 + grain * 0.3;
    }
    return 0;
}

}  // namespace vellumar::art
