#pragma once
// Seeded value noise that repeats with the tile. The lattice points on the tile's border
// lines come from an edge seed and the others from the piece's own seed: two pieces with
// the same edge seed agree along their borders in value and slope, so their textures join
// without a seam in any order, while their insides differ.

#include <cstdint>

namespace vellumar::art {

// A uniform number in [0, 1) from up to three integers.
double unit(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
// The same from a text, for seeds named after what they draw.
std::uint32_t seed_of(const char* text);

struct NoiseSeeds {
    std::uint32_t edge;   // shared by every piece that must join this one
    std::uint32_t inner;  // this piece's own
};

// A noise value in [-1, 1] with its slope along x and y (per pixel).
struct NoiseSample {
    double value = 0, dx = 0, dy = 0;
};

// Octaves of value noise: the first has `cells` lattice cells across the period, each
// next one twice as many at `gain` times the weight. Sampled at whole pixels, column 0 and
// row 0 lie on the border lattice lines.
struct Octaves {
    int cells = 4;
    int count = 3;
    double gain = 0.5;
};

NoiseSample tile_noise(double x, double y, int period, const Octaves& octaves, NoiseSeeds seeds);

// The same along a line across the tile, for wobbling outlines and ragged caps.
double line_noise(double t, int period, const Octaves& octaves, NoiseSeeds seeds);

}  // namespace vellumar::art
