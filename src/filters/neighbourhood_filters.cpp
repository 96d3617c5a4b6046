#include "filters/neighbourhood_filters.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/number_rules.h"

namespace vellumar {
namespace {

ColorRef pack(int red, int green, int blue) {
    return ColorRef(red) | ColorRef(green) << 8 | ColorRef(blue) << 16;
}

// (a + b) / 2 composed: a half goes up when that gives the even neighbour.
int average(int a, int b) {
    const int sum = a + b;
    const int half = sum >> 1;
    return half + (sum & half & 1);
}

// The pixels inside the tile are colours, so their split is their bytes.
int red_byte(ColorRef c) { return int(c & 0xFF); }
int green_byte(ColorRef c) { return int(c >> 8 & 0xFF); }
int blue_byte(ColorRef c) { return int(c >> 16); }

}  // namespace

void apply_neon(Surface& store, std::string_view brightness) {
    // Empty or not a number: the first product fails before anything is written.
    const std::optional<double> v = parse_number(brightness);
    if (!v) return;
    // The composed product for every difference a channel can show; red reaches 256
    // against the no-colour value's red of -1.
    std::array<int, 257> product{};
    for (int d = 0; d < int(product.size()); ++d) {
        product[std::size_t(d)] = compose_component(*v * d);
    }
    TileBuffer tile(store);
    // Only the tile's pixels matter: the steps beyond it write outside, and their
    // difference of 0 between two no-colour values is met first in the tile's last column.
    const int width = tile.width();
    for (int y = 0; y < tile.height(); ++y) {
        ColorRef* p = tile.row(y);  // reads at x + 1 and x + 2 are still as before the run
        for (int x = 0; x < width; ++x) {
            int dr, dg, db;
            if (x + 2 < width) {
                const ColorRef a = p[x + 1], b = p[x + 2];
                dr = std::abs(red_byte(a) - red_byte(b));
                dg = std::abs(green_byte(a) - green_byte(b));
                db = std::abs(blue_byte(a) - blue_byte(b));
            } else {  // the last two columns read beyond the tile
                const Channels a = split_color(p[x + 1]), b = split_color(p[x + 2]);
                dr = std::abs(a.red - b.red);
                dg = std::abs(a.green - b.green);
                db = std::abs(a.blue - b.blue);
            }
            const int red = product[std::size_t(dr)];
            const int green = product[std::size_t(dg)];
            const int blue = product[std::size_t(db)];
            if ((red | green | blue) < 0) {
                tile.write_back(store);  // what was written so far stays
                return;
            }
            p[x] = pack(red, green, blue);
        }
    }
    tile.write_back(store);
}

void apply_blur(Surface& store, ChannelSelection channels) {
    TileBuffer tile(store);
    const int width = tile.width();
    for (int y = 0; y < tile.height(); ++y) {
        ColorRef* p = tile.row(y);
        // The right sample is re-read while x < W - 3 and then keeps the pixel (W - 2, y).
        // A tile narrower than 4 never reads it; it starts as that same pixel, so such a
        // tile's row ends like a wider one's.
        ColorRef right = p[std::max(width - 2, 0)];
        // A, the pixel at x, is what the previous step wrote there (at x = 0 the pixel).
        int red = red_byte(p[0]), green = green_byte(p[0]), blue = blue_byte(p[0]);
        // Steps from x = W - 1 on write outside the tile.
        for (int x = 0; x + 1 < width; ++x) {
            if (x < width - 3) right = p[x + 2];
            red = channels.red ? average(red, red_byte(right)) : red_byte(right);
            green = channels.green ? average(green, green_byte(right)) : green_byte(right);
            blue = channels.blue ? average(blue, blue_byte(right)) : blue_byte(right);
            p[x + 1] = pack(red, green, blue);
        }
    }
    tile.write_back(store);
}

namespace {

// The block whose colour a column (or row) p of a tile of `size` ends in, as the blocks are
// drawn: the block starting at the step's multiple at or before p, or, when that one's
// sample lies beyond the tile and p is its first line, the block before, whose box ends on
// p. -1 when no drawn block covers p.
std::vector<int> covering_blocks(int size, int step) {
    std::vector<int> block(static_cast<std::size_t>(size), -1);
    for (int p = 0; p < size; ++p) {
        const int own = p / step * step;
        if (own + 1 < size) {
            block[std::size_t(p)] = own;
        } else if (p == own && own >= step) {
            block[std::size_t(p)] = own - step;
        }
    }
    return block;
}

}  // namespace

void apply_pixelize(Surface& store, std::string_view value) {
    if (value.empty()) return;
    // A text that is not a number, a value beyond the 16-bit range, or one that rounds to
    // a step of 0 would make the block loops run for ever: such a value does nothing.
    const std::optional<double> extent = parse_number(value);
    if (!extent) return;
    const std::optional<std::int16_t> step = try_to_int16(*extent);
    if (!step || *step <= 0) return;  // a negative step runs neither loop
    // Blocks start at multiples of the step, row by row and left to right, each a filled
    // box from its corner (x, y) to (x + v, y + v) in the colour of the pixel (x + 1, y + 1).
    // The far corner is rounded half to even; as the step is v rounded the same way and x
    // a multiple of it, the corner is always x + step: a fractional value gives the blocks
    // of the whole number it rounds to, each box ends one line short of the next block's
    // sample, and every sample is read as it was before the run. A block whose sample
    // lies beyond the tile is not drawn: it would bring in a colour that is not in the
    // tile, and its cells keep what the blocks before gave them.
    //
    // So the last block drawn over a pixel is the latest in each direction, and the result
    // is a lookup per pixel, whatever the step.
    const TileBuffer before(store);
    const std::vector<int> column_block = covering_blocks(before.width(), *step);
    const std::vector<int> row_block = covering_blocks(before.height(), *step);
    for (int y = 0; y < before.height(); ++y) {
        const int by = row_block[std::size_t(y)];
        if (by < 0) continue;
        store.write_row(y, 0, before.width(), [&](ColorRef* run, int x0, int count) {
            for (int i = 0; i < count; ++i) {
                const int bx = column_block[std::size_t(x0 + i)];
                if (bx >= 0) run[i] = before.get(bx + 1, by + 1);
            }
        });
    }
}

namespace {

// Where each grey level's streak ends, as an offset up from its pixel that depends on the
// pixel row's parity: the end y - level / d is rounded half to even, and rounding commutes
// with moving by an even number of rows. Levels whose division fails draw no streak, which
// leaves the same pixels as a streak of the pixel alone in its own colour.
struct StreakEnds {
    std::array<std::array<int, 2>, 256> offset{};

    StreakEnds(double depth, int height) {
        // Any length past the column reaches its end; bounding it keeps the offsets small.
        const double reach = height + 2.0;
        for (int level = 0; level < 256; ++level) {
            const std::optional<double> length = real_divide(level, depth);
            for (int parity = 0; parity < 2; ++parity) {
                offset[std::size_t(level)][std::size_t(parity)] =
                    length
                        ? int(parity - round_half_even(parity - std::clamp(*length, -reach, reach)))
                        : 0;
            }
        }
    }
    int end(int level, int y) const { return y - offset[std::size_t(level)][y & 1]; }
};

// Upward streaks never reach a pixel before it is read, so each pixel ends with the colour
// of the lowest pixel at or below it whose streak reaches it. Walking up from the bottom,
// the rows painted so far in a column are always one run from `top` down: each streak adds
// the rows between its end and that run, and each pixel is written once.
void streaks_up(const TileBuffer& before, TileBuffer& after, const StreakEnds& ends) {
    std::vector<int> top(static_cast<std::size_t>(before.width()), before.height());
    for (int y = before.height() - 1; y >= 0; --y) {
        const ColorRef* row = before.row(y);
        for (int x = 0; x < before.width(); ++x) {
            const int end = std::max(ends.end(gray_of_color(row[x]), y), 0);
            int& painted = top[std::size_t(x)];
            for (int r = end; r < painted; ++r) after.row(r)[x] = row[x];
            painted = std::min(painted, end);
        }
    }
}

// Downward streaks run into rows not yet read: a pixel under a streak reads the streak's
// colour, so its own streak has the same grey level, starts lower and ends at least as low.
// The latest streak over a pixel is therefore the one from the pixel above, if that one
// reaches it; no older streak can reach further.
void streaks_down(TileBuffer& tile, const StreakEnds& ends) {
    const int width = tile.width(), height = tile.height();
    std::vector<int> reach(static_cast<std::size_t>(width), -1);
    std::vector<ColorRef> color(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        ColorRef* row = tile.row(y);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(x);
            if (reach[i] >= y) row[x] = color[i];
            color[i] = row[x];
            reach[i] = std::min(ends.end(gray_of_color(row[x]), y), height - 1);
        }
    }
}

}  // namespace

void apply_sponge(Surface& store, std::string_view depth) {
    if (depth.empty()) return;
    // A depth that is not a number (or 0) fails every streak: the pixels stay.
    const std::optional<double> d = parse_number(depth);
    if (d && *d != 0) {
        // A streak stays in its column and reads only its own pixel.
        const StreakEnds ends(*d, store.height());
        TileBuffer tile(store);
        if (*d > 0) {
            TileBuffer after = tile;
            streaks_up(tile, after, ends);
            after.write_back(store);
        } else {
            streaks_down(tile, ends);
            tile.write_back(store);
        }
    }
    // Each step sets the pen to the colour it reads, and the steps beyond the tile fail to
    // compose: the pen ends as the last pixel read, which no later streak changes.
    store.set_fore_color(store.get_pixel(store.width() - 1, store.height() - 1));
}

}  // namespace vellumar
