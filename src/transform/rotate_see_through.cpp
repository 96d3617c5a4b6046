#include "transform/rotate_see_through.h"

#include <algorithm>
#include <vector>

#include "transform/turn_geometry.h"

namespace vellumar {
namespace {

constexpr ColorRef kTileBit = 0x01000000;

// The picture once, each pixel's colour with kTileBit where it is the tile's, in one buffer
// with a column on the right and a row below that are not the tile and read as white: the
// neighbours a blend may read beyond the edge.
struct SourcePixels {
    int stride;
    std::vector<ColorRef> pixels;

    SourcePixels(const Surface& picture, const Surface& mask)
        : stride(picture.width() + 1),
          pixels(std::size_t(stride) * std::size_t(picture.height() + 1), colors::white) {
        for (int y = 0; y < picture.height(); ++y) {
            ColorRef* row = pixels.data() + std::size_t(y) * std::size_t(stride);
            picture.read_row(y, 0, picture.width(), [row](const ColorRef* run, int x, int n) {
                std::copy_n(run, n, row + x);
            });
            mask.read_row(y, 0, picture.width(), [row](const ColorRef* run, int x, int n) {
                for (int i = 0; i < n; ++i) {
                    if (run[i] != colors::white) row[x + i] |= kTileBit;
                }
            });
        }
    }
};

struct TurnedPixel {
    ColorRef colour;
    bool tile;
};

// The blend at position (sx, sy), which lies in the valid area.
TurnedPixel blend_at(const SourcePixels& source, double sx, double sy) {
    const int ix = int(sx), iy = int(sy);  // both >= 0: truncation is the floor
    const double fx = sx - ix, fy = sy - iy;
    const ColorRef* p = source.pixels.data() + std::size_t(iy) * std::size_t(source.stride) + ix;
    const ColorRef around[4] = {p[0], p[1], p[source.stride], p[source.stride + 1]};
    const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double tile_weight = 0;
    for (int k = 0; k < 4; ++k) {
        if (around[k] & kTileBit) tile_weight += weights[k];
    }
    // A tie goes to the tile, so that a tile's own edge at a half-pixel offset stays.
    const bool tile = tile_weight >= 0.5;
    double red = 0, green = 0, blue = 0, weight = 0;
    for (int k = 0; k < 4; ++k) {
        if (bool(around[k] & kTileBit) != tile) continue;
        red += weights[k] * red_of(around[k]);
        green += weights[k] * green_of(around[k]);
        blue += weights[k] * blue_of(around[k]);
        weight += weights[k];
    }
    // A mean of channels lies among them: 0..255 once rounded, but for the last bit.
    const double inverse = 1 / weight;
    auto mean = [inverse](double sum) {
        const double v = round_half_even_unchecked(sum * inverse);
        return std::uint8_t(std::min(std::max(v, 0.0), 255.0));
    };
    return {rgb(mean(red), mean(green), mean(blue)), tile};
}

}  // namespace

void rotate_see_through(const Surface& tile, const Surface& tile_mask, Surface& store,
                        Surface& mask, double degrees) {
    const SourcePixels source(tile, tile_mask);
    const int wd = store.width(), hd = store.height();
    const TurnGeometry geometry = turn_geometry(tile.width(), tile.height(), wd, hd, degrees);
    store.clear();
    std::vector<TurnedPixel> row(static_cast<std::size_t>(wd));
    for (int y = 0; y < hd; ++y) {
        const RowMapping m = geometry.row(y);
        for (int x = 0; x < wd; ++x) {
            const double sx = m.sx(x), sy = m.sy(x);
            row[std::size_t(x)] = !geometry.draws_nothing() && geometry.inside(sx, sy)
                                      ? blend_at(source, sx, sy)
                                      : TurnedPixel{kNoPixel, false};
        }
        store.write_row(y, 0, wd, [&](ColorRef* run, int x, int n) {
            for (int i = 0; i < n; ++i) {
                const ColorRef c = row[std::size_t(x + i)].colour;
                if (c != kNoPixel) run[i] = c;
            }
        });
        mask.write_row(y, 0, wd, [&](ColorRef* run, int x, int n) {
            for (int i = 0; i < n; ++i) {
                run[i] = row[std::size_t(x + i)].tile ? colors::black : colors::white;
            }
        });
    }
}

}  // namespace vellumar
