#include "filters/neighbourhood_filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/number_rules.h"

namespace vellumar {
namespace {

// (a + b) / 2 composed: a half goes up when that gives the even neighbour.
int average(int a, int b) {
    const int sum = a + b;
    const int half = sum >> 1;
    return half + (sum & half & 1);
}

// Neon's composed product v x d for every difference a channel can show, -1 where it fails;
// red reaches 256 against the no-colour value's red of -1.
using Products = std::array<int, 257>;

// The channel differences between the two right-hand neighbours of column x in a row of
// stored pixels, which beyond the tile read as the no-colour value.
Channels neon_differences(const StoredPixel* row, int width, int x) {
    constexpr Channels none = split_color(kNoPixel);
    const Channels p = x + 1 < width ? stored_channels(row[x + 1]) : none;
    const Channels q = x + 2 < width ? stored_channels(row[x + 2]) : none;
    return {std::abs(p.red - q.red), std::abs(p.green - q.green), std::abs(p.blue - q.blue)};
}

bool neon_fails(const Products& product, const Channels& d) {
    return (product[std::size_t(d.red)] | product[std::size_t(d.green)] |
            product[std::size_t(d.blue)]) < 0;
}

// The first pixel, in the order of the walk, whose product fails: where the run ends. The
// steps beyond the tile never fail (their differences are 0), so without a failure in the
// tile the run ends at (0, H).
struct Position {
    int x, y;
};
Position where_neon_ends(const Surface& store, const Products& product) {
    const int width = store.width(), height = store.height();
    if (std::none_of(product.begin(), product.end(), [](int p) { return p < 0; })) {
        return {0, height};
    }
    std::vector<StoredPixel> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        read_stored_line(store, y, row.data());
        for (int x = 0; x < width; ++x) {
            if (neon_fails(product, neon_differences(row.data(), width, x))) return {x, y};
        }
    }
    return {0, height};
}

// The columns whose neighbours both lie in the tile, for a whole brightness v below 128:
// each channel byte v x |a - b| limited to 255, whole, and within 16 bits, so nothing rounds
// or fails; the top byte, whose difference is 0, set again after.
void neon_inside(const StoredPixel* __restrict in, StoredPixel* __restrict out, std::size_t n,
                 std::uint16_t v) {
    const std::uint8_t* a = reinterpret_cast<const std::uint8_t*>(in + 1);
    const std::uint8_t* b = reinterpret_cast<const std::uint8_t*>(in + 2);
    std::uint8_t* __restrict o = reinterpret_cast<std::uint8_t*>(out);
    for (std::size_t j = 0; j < n * sizeof(StoredPixel); ++j) {
        const std::uint8_t d = std::uint8_t(std::max(a[j], b[j]) - std::min(a[j], b[j]));
        o[j] = std::uint8_t(std::min<std::uint16_t>(std::uint16_t(d * v), 255));
    }
    for (std::size_t x = 0; x < n; ++x) out[x] |= kStoredOpaque;
}

}  // namespace

void apply_neon(Surface& store, std::string_view brightness) {
    // Empty or not a number: the first product fails before anything is written.
    const std::optional<double> v = parse_number(brightness);
    if (!v) return;
    Products product{};
    for (int d = 0; d < int(product.size()); ++d) {
        product[std::size_t(d)] = compose_component(*v * d);
    }
    const int width = store.width();
    const bool whole = *v >= 0 && *v < 128 && *v == std::floor(*v);
    // Columns 0 .. count - 1 of a row; the reads at x + 1 and x + 2 see the row as it was.
    auto neon_row = [&](const StoredPixel* in, StoredPixel* out, int count) {
        int x = 0;
        if (whole) {
            x = std::clamp(width - 2, 0, count);
            neon_inside(in, out, std::size_t(x), std::uint16_t(*v));
        }
        for (; x < count; ++x) {
            const Channels d = neon_differences(in, width, x);
            out[x] = stored_rgb(product[std::size_t(d.red)], product[std::size_t(d.green)],
                                product[std::size_t(d.blue)]);
        }
    };
    // What was written before the first failure stays; the rest keeps its colours.
    const Position end = where_neon_ends(store, product);
    store.rewrite_rows({0, 0, width, end.y}, [&](int, const StoredPixel* in, StoredPixel* out) {
        neon_row(in, out, width);
    });
    store.rewrite_rows({0, end.y, end.x, 1}, [&](int, const StoredPixel* in, StoredPixel* out) {
        neon_row(in, out, end.x);
    });
}

void apply_blur(Surface& store, ChannelSelection channels) {
    const int width = store.width();
    store.rewrite_rows(store.bounds(), [&](int, const StoredPixel* in, StoredPixel* out) {
        // The right sample is re-read while x < W - 3 and then keeps the pixel (W - 2, y).
        // A tile narrower than 4 never reads it; it starts as that same pixel, so such a
        // tile's row ends like a wider one's.
        Channels right = stored_channels(in[std::max(width - 2, 0)]);
        // A, the pixel at x, is what the previous step wrote there (at x = 0 the pixel,
        // which no step writes). Steps from x = W - 1 on write outside the tile.
        Channels a = stored_channels(in[0]);
        out[0] = in[0];
        for (int x = 0; x + 1 < width; ++x) {
            if (x < width - 3) right = stored_channels(in[x + 2]);
            a.red = channels.red ? average(a.red, right.red) : right.red;
            a.green = channels.green ? average(a.green, right.green) : right.green;
            a.blue = channels.blue ? average(a.blue, right.blue) : right.blue;
            out[x + 1] = stored_rgb(a.red, a.green, a.blue);
        }
    });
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
    const int width = store.width(), height = store.height();
    const std::vector<int> column_block = covering_blocks(width, *step);
    const std::vector<int> row_block = covering_blocks(height, *step);
    // A tile one pixel wide or high has no block whose sample lies in it; any other has every
    // pixel under a block.
    if (column_block[0] < 0 || row_block[0] < 0) return;
    const Picture before = store.snapshot();
    std::vector<StoredPixel> sample(static_cast<std::size_t>(width)), line(sample.size());
    int line_block = -1;  // the block row that `line` holds
    store.rewrite_rows(store.bounds(), [&](int y, const StoredPixel*, StoredPixel* out) {
        const int by = row_block[std::size_t(y)];
        if (by != line_block) {
            read_stored_line(before, by + 1, sample.data());
            for (int x = 0; x < width; ++x) {
                line[std::size_t(x)] = sample[std::size_t(column_block[std::size_t(x)] + 1)];
            }
            line_block = by;
        }
        std::copy(line.begin(), line.end(), out);
    });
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
void streaks_up(const StoredTile& before, StoredTile& after, const StreakEnds& ends) {
    std::vector<int> top(static_cast<std::size_t>(before.width()), before.height());
    for (int y = before.height() - 1; y >= 0; --y) {
        const StoredPixel* row = before.row(y);
        for (int x = 0; x < before.width(); ++x) {
            const int end = std::max(ends.end(gray_of_stored(row[x]), y), 0);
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
void streaks_down(StoredTile& tile, const StreakEnds& ends) {
    const int width = tile.width(), height = tile.height();
    std::vector<int> reach(static_cast<std::size_t>(width), -1);
    std::vector<StoredPixel> color(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        StoredPixel* row = tile.row(y);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(x);
            if (reach[i] >= y) row[x] = color[i];
            color[i] = row[x];
            reach[i] = std::min(ends.end(gray_of_stored(row[x]), y), height - 1);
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
        StoredTile tile(store);
        if (*d > 0) {
            StoredTile after = tile;
            streaks_up(tile, after, ends);
            after.write_to(store);
        } else {
            streaks_down(tile, ends);
            tile.write_to(store);
        }
    }
    // Each step sets the pen to the colour it reads, and the steps beyond the tile fail to
    // compose: the pen ends as the last pixel read, which no later streak changes.
    store.set_fore_color(store.get_pixel(store.width() - 1, store.height() - 1));
}

}  // namespace vellumar
