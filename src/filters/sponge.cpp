// Sponge: every pixel draws a streak of its colour up from itself, grey level / depth rows
// long (down for a negative depth), in the order of the walk; the last streak over a pixel
// gives its colour.

#include <algorithm>
#include <array>
#include <vector>

#include "core/cpu_builds.h"
#include "core/number_rules.h"
#include "filters/neighbourhood_filters.h"

namespace vellumar {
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
                // Well inside the range where rounding needs no checks.
                const double end = parity - std::clamp(length.value_or(0), -reach, reach);
                offset[std::size_t(level)][std::size_t(parity)] =
                    int(parity - round_half_even_unchecked(end));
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

// out[x] := from[x] wherever level[x] is at least `least`, for a whole row in vector steps.
[[gnu::always_inline]] inline void take_where_loop(StoredPixel* __restrict out,
                                                   const StoredPixel* __restrict from,
                                                   const std::uint32_t* __restrict level, int width,
                                                   std::uint32_t least) {
    for (int x = 0; x < width; ++x) {
        const StoredPixel take = 0u - StoredPixel(level[x] >= least);
        out[x] = (from[x] & take) | (out[x] & ~take);
    }
}

void take_where_baseline(StoredPixel* out, const StoredPixel* from, const std::uint32_t* level,
                         int width, std::uint32_t least) {
    take_where_loop(out, from, level, width, least);
}

#if VELLUMAR_AVX2_BUILD
VELLUMAR_AVX2 void take_where_avx2(StoredPixel* out, const StoredPixel* from,
                                   const std::uint32_t* level, int width, std::uint32_t least) {
    take_where_loop(out, from, level, width, least);
}
#endif

void take_where(StoredPixel* out, const StoredPixel* from, const std::uint32_t* level, int width,
                std::uint32_t least) {
#if VELLUMAR_AVX2_BUILD
    if (use_avx2()) return take_where_avx2(out, from, level, width, least);
#endif
    take_where_baseline(out, from, level, width, least);
}

// The same when no streak is longer than a few rows and a longer streak never comes from a
// darker pixel, as with the usual depths: row r is then its own pixels and, for k = 1 up to
// the longest streak, the pixel k rows down wherever that one's streak is at least k rows
// long, which is where its grey level reaches the least level of such a streak. Passes over
// whole rows with no branch per pixel, from the top, so each row is written once as it is
// done.
class ShortStreaks {
public:
    // Only when no streak is longer than kMaxReach rows and none is longer for a darker pixel.
    static constexpr int kMaxReach = 24;
    static std::optional<ShortStreaks> of(const StreakEnds& ends, const StoredTile& tile) {
        std::vector<std::uint32_t> level(std::size_t(tile.width()) * std::size_t(tile.height()));
        std::uint32_t brightest = 0;
        for (int y = 0; y < tile.height(); ++y) {
            const StoredPixel* row = tile.row(y);
            std::uint32_t* to = level.data() + std::size_t(y) * std::size_t(tile.width());
            for (int x = 0; x < tile.width(); ++x) {
                to[x] = std::uint32_t(gray_of_stored(row[x]));
                brightest = std::max(brightest, to[x]);
            }
        }
        ShortStreaks s;
        for (int parity = 0; parity < 2; ++parity) {
            for (std::uint32_t l = 0; l <= brightest; ++l) {
                const int length = ends.offset[l][std::size_t(parity)];
                if (length > kMaxReach) return std::nullopt;
                if (l > 0 && length < ends.offset[l - 1][std::size_t(parity)]) return std::nullopt;
                s.reach_ = std::max(s.reach_, length);
            }
        }
        for (int parity = 0; parity < 2; ++parity) {
            int k = 1;
            for (std::uint32_t l = 0; l < 256; ++l) {
                for (; k <= std::min(ends.offset[l][std::size_t(parity)], s.reach_); ++k) {
                    s.least_[std::size_t(k)][std::size_t(parity)] = l;
                }
            }
            for (; k <= s.reach_; ++k) s.least_[std::size_t(k)][std::size_t(parity)] = 256;
        }
        s.level_ = std::move(level);
        return s;
    }

    // No streak reaches past its own pixel: nothing changes.
    bool none() const { return reach_ == 0; }

    void draw(const StoredTile& before, Surface& store) const {
        const int width = before.width(), height = before.height();
        store.rewrite_rows(store.bounds(), [&](int r, const StoredPixel*, StoredPixel* out) {
            std::copy_n(before.row(r), width, out);
            for (int k = 1; k <= reach_ && r + k < height; ++k) {
                const int y = r + k;
                const std::uint32_t least = least_[std::size_t(k)][std::size_t(y & 1)];
                const std::uint32_t* level = level_.data() + std::size_t(y) * std::size_t(width);
                take_where(out, before.row(y), level, width, least);
            }
        });
    }

private:
    ShortStreaks() = default;
    int reach_ = 0;
    // The least grey level whose streak is at least k rows long, by the row's parity.
    std::array<std::array<std::uint32_t, 2>, kMaxReach + 1> least_{};
    std::vector<std::uint32_t> level_;  // each pixel's grey level
};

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
        if (*d < 0) {
            streaks_down(tile, ends);
            tile.write_to(store);
        } else if (const std::optional<ShortStreaks> short_streaks = ShortStreaks::of(ends, tile)) {
            if (!short_streaks->none()) short_streaks->draw(tile, store);
        } else {
            StoredTile after = tile;
            streaks_up(tile, after, ends);
            after.write_to(store);
        }
    }
    // Each step sets the pen to the colour it reads, and the steps beyond the tile fail to
    // compose: the pen ends as the last pixel read, which no later streak changes.
    store.set_fore_color(store.get_pixel(store.width() - 1, store.height() - 1));
}

}  // namespace vellumar
