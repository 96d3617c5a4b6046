#include "tilesets/body.h"

#include <algorithm>
#include <cmath>

#include "art_hash.h"

namespace vellumar::art {
namespace {

int wrap(int i, int m) { return ((i % m) + m) % m; }

// Bricks and plates: which unit (x, y) lies in, how far it is inside it, and its tone. A
// unit cut by the tile's border takes the edge seed, so both halves match.
BodySample built(const Body& b, int x, int y, int n, NoiseSeeds seeds) {
    const int w = b.unit_width, h = b.unit_height;
    const int course = int(std::floor(double(y) / h));
    const int shift = b.build == Build::Bricks && wrap(course, 2) ? w / 2 : 0;
    const int column = int(std::floor(double(x + shift) / w));
    const int x0 = column * w - shift, y0 = course * h;
    const int ux = x - x0, uy = y - y0;
    BodySample s;
    // Joints run along each unit's bottom and right side.
    if (ux == w - 1 || uy == h - 1) {
        s.joint = true;
        s.tone = b.joint_tone;
        return s;
    }
    const bool cut = x0 < 0 || x0 + w > n || y0 < 0 || y0 + h > n;
    const std::uint32_t id = hash(std::uint32_t(wrap(x0, n)), std::uint32_t(wrap(y0, n)));
    const double spread = (unit(cut ? seeds.edge : seeds.inner, id) - 0.5) * 2 * b.unit_spread;
    // Each unit stands out a little: its top and left rows lit, its bottom and right ones
    // in shade.
    double rim = 0;
    if (uy == 0 || ux == 0) rim += 0.8;
    if (uy == h - 2 || ux == w - 2) rim -= 0.8;
    s.tone = b.base + spread + rim;
    if (b.build == Build::Plates) {
        const bool rivet_x = ux == 2 || ux == w - 4, rivet_y = uy == 2 || uy == h - 4;
        if (rivet_x && rivet_y) s.tone = b.base + 2.2;
        const bool rivet_shadow_x = ux == 3 || ux == w - 3, rivet_shadow_y = uy == 3 || uy == h - 3;
        if ((rivet_x && rivet_shadow_y) || (rivet_shadow_x && rivet_y) ||
            (rivet_shadow_x && rivet_shadow_y)) {
            s.tone = b.base - 1.2;
        }
    }
    return s;
}

}  // namespace

BodySample body_at(const Body& b, int x, int y, int n, NoiseSeeds seeds) {
    BodySample s;
    if (b.build != Build::Natural)
        s = built(b, x, y, n, seeds);
    else
        s.tone = b.base;
    if (s.joint) return s;
    const NoiseSample noise = tile_noise(x, y, n, b.octaves, seeds);
    s.tone += b.grain * noise.value;
    if (b.emboss != 0) {
        const Octaves coarse{b.octaves.cells, std::min(2, b.octaves.count), b.octaves.gain};
        const NoiseSample relief = tile_noise(x, y, n, coarse, seeds);
        s.tone += b.emboss * (relief.dx + relief.dy) * n / (2.0 * b.octaves.cells);
    }
    if (b.speckle > 0) {
        const double r =
            unit(seeds.inner, std::uint32_t(wrap(x, n)), std::uint32_t(wrap(y, n)) + 7919);
        if (r < b.speckle / 2)
            s.tone -= 1;
        else if (r < b.speckle)
            s.tone += 1;
    }
    if (b.strata != 0 || b.glints != 0) {
        // One slow field for the whole material bends the bands and the glints alike.
        const NoiseSample warp = tile_noise(x, y, n, Octaves{2, 2, 0.5}, {seeds.edge, seeds.edge});
        if (b.strata != 0) {
            const double band = std::floor((y + warp.value * n / 8.0) * b.strata_count / n);
            const int k = wrap(int(band), b.strata_count);
            s.tone += b.strata * (unit(seeds.edge, std::uint32_t(k), 0x57A7A) * 2 - 1);
        }
        if (b.glints != 0) {
            // One glint a tile, broken where the slow field runs low.
            const double period = n;
            const double u =
                std::fmod(std::fmod(x - y + warp.value * n / 6.0, period) + period, period);
            const double along = std::clamp(warp.value * 2.5 + 0.4, 0.0, 1.0);
            s.tone += b.glints * along * std::max(0.0, 1 - std::abs(u - period / 2) / 1.4);
        }
    }
    return s;
}

}  // namespace vellumar::art
