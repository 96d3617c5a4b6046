#include "transform/rotate_see_through.h"

#include <algorithm>
#include <vector>

#include "transform/turn_geometry.h"

namespace vellumar {
namespace {

// The picture's pixels as colours, and for each whether it is the tile's.
struct SourcePixels {
    int width, height;
    std::vector<ColorRef> colour;
    std::vector<bool> tile;

    SourcePixels(const Surface& picture, const Surface& mask)
        : width(picture.width()),
          height(picture.height()),
          colour(std::size_t(width) * std::size_t(height)),
          tile(colour.size(), false) {
        for (int y = 0; y < height; ++y) {
            ColorRef* row = colour.data() + std::size_t(y) * std::size_t(width);
            picture.read_row(y, 0, width, [row](const ColorRef* run, int x, int n) {
                std::copy_n(run, n, row + x);
            });
            mask.read_row(y, 0, width, [&](const ColorRef* run, int x, int n) {
                for (int i = 0; i < n; ++i) {
                    tile[std::size_t(y) * std::size_t(width) + std::size_t(x + i)] =
                        run[i] != colors::white;
                }
            });
        }
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::size_t at(int x, int y) const { return std::size_t(y) * std::size_t(width) + x; }
};

struct TurnedPixel {
    ColorRef colour;
    bool tile;
};

// The blend at position (sx, sy), which lies in the valid area.
TurnedPixel blend_at(const SourcePixels& source, double sx, double sy) {
    const int ix = int(sx), iy = int(sy);  // both >= 0: truncation is the floor
    const double fx = sx - ix, fy = sy - iy;
    struct Neighbour {
        int x, y;
        double weight;
    };
    const Neighbour around[4] = {{ix, iy, (1 - fx) * (1 - fy)},
                                 {ix + 1, iy, fx * (1 - fy)},
                                 {ix, iy + 1, (1 - fx) * fy},
                                 {ix + 1, iy + 1, fx * fy}};
    bool is_tile[4];
    double tile_weight = 0;
    for (int k = 0; k < 4; ++k) {
        const Neighbour& n = around[k];
        is_tile[k] = source.inside(n.x, n.y) && source.tile[source.at(n.x, n.y)];
        if (is_tile[k]) tile_weight += n.weight;
    }
    // A tie goes to the tile, so that a tile's own edge at a half-pixel offset stays.
    const bool tile = tile_weight >= 0.5;
    double sum[3] = {0, 0, 0}, weight = 0;
    for (int k = 0; k < 4; ++k) {
        if (is_tile[k] != tile) continue;
        const Neighbour& n = around[k];
        const ColorRef c =
            source.inside(n.x, n.y) ? source.colour[source.at(n.x, n.y)] : colors::white;
        sum[0] += n.weight * red_of(c);
        sum[1] += n.weight * green_of(c);
        sum[2] += n.weight * blue_of(c);
        weight += n.weight;
    }
    std::uint8_t channel[3];
    for (int i = 0; i < 3; ++i) {
        channel[i] =
            std::uint8_t(std::clamp(round_half_even_unchecked(sum[i] / weight), 0.0, 255.0));
    }
    return {rgb(channel[0], channel[1], channel[2]), tile};
}

}  // namespace

void rotate_see_through(const Surface& tile, const Surface& tile_mask, Surface& store,
                        Surface& mask, double degrees) {
    const SourcePixels source(tile, tile_mask);
    const int wd = store.width(), hd = store.height();
    const TurnGeometry geometry = turn_geometry(source.width, source.height, wd, hd, degrees);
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
