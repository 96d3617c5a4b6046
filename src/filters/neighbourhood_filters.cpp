#include "filters/neighbourhood_filters.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/cpu_builds.h"
#include "core/number_rules.h"

namespace vellumar {
namespace {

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

// The brightness as a whole number w below 128 where every product a column inside the tile
// can show is w x d limited to 255 (whole brightnesses, and ones so near 0 that every product
// rounds to 0), for neon_inside; -1 for any other.
int whole_brightness(const Products& product) {
    const int w = product[1];
    if (w < 0 || w > 127) return -1;
    for (int d = 0; d < 256; ++d) {
        if (product[std::size_t(d)] != std::min(w * d, 255)) return -1;
    }
    return w;
}

// The columns whose neighbours both lie in the tile, for such a brightness v: each channel
// byte v x |a - b| limited to 255, which fits 16 bits. The differences go two bytes to a 16-bit
// word in `pairs` (room for 2n), so that the products have lanes wide enough, and then into
// out; the top byte, whose difference is 0, is set again.
[[gnu::always_inline]] inline void neon_inside_loop(const StoredPixel* __restrict in,
                                                    StoredPixel* __restrict out, std::size_t n,
                                                    std::uint16_t v,
                                                    std::uint16_t* __restrict pairs) {
    const std::uint8_t* a = reinterpret_cast<const std::uint8_t*>(in + 1);
    const std::uint8_t* b = reinterpret_cast<const std::uint8_t*>(in + 2);
    unsigned char* __restrict d = reinterpret_cast<unsigned char*>(pairs);
    for (std::size_t j = 0; j < n * sizeof(StoredPixel); ++j) {
        d[j] = std::uint8_t(std::max(a[j], b[j]) - std::min(a[j], b[j]));
    }
    for (std::size_t j = 0; j < 2 * n; ++j) {
        const std::uint16_t low = std::uint16_t((pairs[j] & 0xFF) * v);
        const std::uint16_t high = std::uint16_t((pairs[j] >> 8) * v);
        pairs[j] = std::uint16_t(std::min<std::uint16_t>(low, 255) |
                                 std::min<std::uint16_t>(high, 255) << 8);
    }
    std::memcpy(out, pairs, n * sizeof(StoredPixel));
    for (std::size_t x = 0; x < n; ++x) out[x] |= kStoredOpaque;
}

void neon_inside_baseline(const StoredPixel* in, StoredPixel* out, std::size_t n, std::uint16_t v,
                          std::uint16_t* pairs) {
    neon_inside_loop(in, out, n, v, pairs);
}

#if VELLUMAR_AVX2_BUILD
VELLUMAR_AVX2 void neon_inside_avx2(const StoredPixel* in, StoredPixel* out, std::size_t n,
                                    std::uint16_t v, std::uint16_t* pairs) {
    neon_inside_loop(in, out, n, v, pairs);
}
#endif

void neon_inside(const StoredPixel* in, StoredPixel* out, std::size_t n, std::uint16_t v,
                 std::uint16_t* pairs) {
#if VELLUMAR_AVX2_BUILD
    if (use_avx2()) return neon_inside_avx2(in, out, n, v, pairs);
#endif
    neon_inside_baseline(in, out, n, v, pairs);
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
    const int whole = whole_brightness(product);
    std::array<std::uint16_t, 2 * kTileWidth> pairs;
    // One run of a row, columns x .. x + count - 1; `in` holds the row as it was, so the
    // reads at x + 1 and x + 2 see it before the run.
    auto neon_run = [&](int, const StoredPixel* in, StoredPixel* run, int x, int count) {
        int done = 0;
        if (whole >= 0) {
            done = std::clamp(width - 2 - x, 0, count);
            neon_inside(in + x, run, std::size_t(done), std::uint16_t(whole), pairs.data());
        }
        for (; done < count; ++done) {
            const Channels d = neon_differences(in, width, x + done);
            run[done] = stored_rgb(product[std::size_t(d.red)], product[std::size_t(d.green)],
                                   product[std::size_t(d.blue)]);
        }
    };
    // What was written before the first failure stays; the rest keeps its colours.
    const Position end = where_neon_ends(store, product);
    store.rewrite_row_runs({0, 0, width, end.y}, 0, width, neon_run);
    store.rewrite_row_runs({0, end.y, end.x, 1}, 0, width, neon_run);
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
    store.rewrite_row_runs(store.bounds(), 0, 0,
                           [&](int y, const StoredPixel*, StoredPixel* run, int x, int count) {
                               const int by = row_block[std::size_t(y)];
                               if (by != line_block) {
                                   read_stored_line(before, by + 1, sample.data());
                                   for (int i = 0; i < width; ++i) {
                                       const int from = column_block[std::size_t(i)] + 1;
                                       line[std::size_t(i)] = sample[std::size_t(from)];
                                   }
                                   line_block = by;
                               }
                               std::copy_n(line.data() + x, count, run);
                           });
}

}  // namespace vellumar
