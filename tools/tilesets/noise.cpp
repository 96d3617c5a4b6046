/*
 * Hashes lattice points into values, blends the four around a sample smoothly, and sums octaves of
 * that into one value with its slope. Wrapping the lattice indices makes the pattern repeat with
 * the period, and the choice of seed by lattice position lets different pieces agree on their
 * borders.
 */
#include "tilesets/noise.h"

#include <cmath>

#include "art_hash.h"

namespace vellumar::art {
namespace {

// The remainder of a negative number is negative in C++, so m is added back: -1 with m = 4 gives
// 3.
int wrap(int i, int m) { return ((i % m) + m) % m; }

double smooth(double f) { return f * f * (3 - 2 * f); }
double smooth_slope(double f) { return 6 * f * (1 - f); }

// The lattice value at (i, j) of one octave, in [-1, 1].
double lattice(int i, int j, int cells, std::uint32_t octave, NoiseSeeds seeds) {
    // Wrapping has to come before the border test: index `cells` becomes 0, so the right and
    // bottom borders take the same edge values as the left and top.
    i = wrap(i, cells);
    j = wrap(j, cells);
    // The border is the same in every piece, so it is kept calm: a feature there would
    // repeat with every tile.
    const bool border = i == 0 || j == 0;
    const double v =
        unit(hash(border ? seeds.edge : seeds.inner, octave), std::uint32_t(i), std::uint32_t(j)) *
            2 -
        1;
    return border ? v * 0.75 : v;
}

NoiseSample one_octave(double x, double y, int period, int cells, std::uint32_t octave,
                       NoiseSeeds seeds) {
    // With 4 cells over a period of 48, a cell is 12 pixels wide, and x = 18 falls halfway through
    // cell 1.
    const double scale = double(cells) / period;
    const double gx = x * scale, gy = y * scale;
    const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    const double sx = smooth(fx), sy = smooth(fy);
    const double a = lattice(ix, iy, cells, octave, seeds);
    const double b = lattice(ix + 1, iy, cells, octave, seeds);
    const double c = lattice(ix, iy + 1, cells, octave, seeds);
    const double d = lattice(ix + 1, iy + 1, cells, octave, seeds);
    const double top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    NoiseSample s;
    s.value = top + (bottom - top) * sy;
    // The derivative of the blend, times `scale` to turn a slope per cell into one per pixel.
    s.dx = smooth_slope(fx) * scale * ((b - a) * (1 - sy) + (d - c) * sy);
    s.dy = smooth_slope(fy) * scale * (bottom - top);
    return s;
}

}  // namespace

double unit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return hash(a, b, c) / 4294967296.0;
}

std::uint32_t seed_of(const char* text) {
    std::uint32_t h = 2166136261u;
    // Going through an unsigned byte gives the same seed whether plain char is signed or not; the
    // product wraps at 32 bits.
    for (const char* p = text; *p; ++p) h = (h ^ std::uint8_t(*p)) * 16777619u;
    return hash(h);
}

NoiseSample tile_noise(double x, double y, int period, const Octaves& octaves, NoiseSeeds seeds) {
    NoiseSample sum;
    double weight = 1, total = 0;
    // Dividing by the summed weights keeps the result within [-1, 1]. Three octaves at gain 0.5
    // weigh 1, 0.5 and 0.25, so the total is 1.75; `count` must be at least 1.
    for (int o = 0; o < octaves.count; ++o) {
        const NoiseSample s = one_octave(x, y, period, octaves.cells << o, std::uint32_t(o), seeds);
        sum.value += weight * s.value;
        sum.dx += weight * s.dx;
        sum.dy += weight * s.dy;
        total += weight;
        weight *= octaves.gain;
    }
    sum.value /= total;
    sum.dx /= total;
    sum.dy /= total;
    return sum;
}

double line_noise(double t, int period, const Octaves& octaves, NoiseSeeds seeds) {
    // Row 1 of the lattice is off the border, so only the ends of the line are shared.
    const double y = double(period) / (octaves.cells << octaves.count);
    return tile_noise(t, y, period, octaves, seeds).value;
}

}  // namespace vellumar::art
