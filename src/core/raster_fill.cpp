#include "core/raster_fill.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vellumar {

namespace {

// A maximal horizontal run of the target colour.
struct Run {
    int x0;
    int x1;
    bool seen;
};

// The runs of the target colour, row by row, each found the first time the search needs it.
// The search then walks runs, not pixels: a run joins the runs above and below that share a
// column with it, and each run is taken at most once (its seen mark), which keeps the search
// right when the paint leaves the target colour in place. The pixels are read a tile at a time,
// all rows of the tile at once and each in order, and only the tiles the region reaches and
// those beside them: a small region costs a few tiles, not whole rows of the board.
class TargetRuns {
public:
    TargetRuns(const Surface& surface, ColorRef target)
        : surface_(surface),
          width_(surface.width()),
          across_(TileGrid::tile_column(surface.width() - 1) + 1),
          target_(to_stored(target)),
          rows_(std::size_t(surface.height())),
          scanned_(std::size_t(TileGrid::tile_row(surface.height() - 1) + 1)) {}

    // Row y's runs, sorted; those that meet columns x0..x1 are whole (each reaches a pixel of
    // another colour or the edge at both ends). Others may not be yet.
    std::vector<Run>& row_meeting(int y, int x0, int x1) {
        const int band = TileGrid::tile_row(y);
        std::vector<Run>& runs = rows_[std::size_t(y)];
        if (scanned_[std::size_t(band)].count == across_) return runs;  // all whole
        scan(band, TileGrid::tile_column(x0), TileGrid::tile_column(x1));
        // Only the first and the last run that meet x0..x1 can go on past the tiles read.
        for (;;) {
            auto first = first_reaching(runs, x0);
            if (first == runs.end() || first->x0 > x1) break;
            const int left = TileGrid::tile_column(first->x0) - 1;
            if (first->x0 % kTileWidth == 0 && left >= 0 && !is_scanned(band, left)) {
                scan(band, left, left);
                continue;
            }
            auto last = first_reaching(runs, x1);
            if (last == runs.end() || last->x0 > x1) last = std::prev(last);
            const int right = TileGrid::tile_column(last->x1) + 1;
            if ((last->x1 + 1) % kTileWidth == 0 && right < across_ && !is_scanned(band, right)) {
                scan(band, right, right);
                continue;
            }
            break;
        }
        return runs;
    }

    static std::vector<Run>::iterator first_reaching(std::vector<Run>& row, int x0) {
        return std::lower_bound(row.begin(), row.end(), x0,
                                [](const Run& r, int col) { return r.x1 < col; });
    }

private:
    // Which tiles of a band of tiles have been read.
    struct Scanned {
        std::vector<bool> tiles;
        int count = 0;
    };

    bool is_scanned(int band, int tc) const {
        const std::vector<bool>& done = scanned_[std::size_t(band)].tiles;
        return !done.empty() && done[std::size_t(tc)];
    }

    // The runs of every row of the tiles tc0..tc1 of a band that have not been read yet, joined
    // to those of the tiles beside them that were. Tiles side by side are read in one pass, a
    // tile at a time, a run going on from one into the next.
    void scan(int band, int tc0, int tc1) {
        Scanned& scanned = scanned_[std::size_t(band)];
        std::vector<bool>& done = scanned.tiles;
        if (done.empty()) done.resize(std::size_t(across_), false);
        for (int tc = tc0; tc <= tc1; ++tc) {
            if (done[std::size_t(tc)]) continue;
            int last = tc;
            while (last + 1 <= tc1 && !done[std::size_t(last + 1)]) ++last;
            scan_unread(band, tc, last);
            for (int t = tc; t <= last; ++t) done[std::size_t(t)] = true;
            scanned.count += last - tc + 1;
            tc = last;
        }
    }

    void scan_unread(int band, int tc0, int tc1) {
        const std::vector<bool>& done = scanned_[std::size_t(band)].tiles;
        const bool join_left = tc0 > 0 && done[std::size_t(tc0 - 1)];
        const bool join_right = tc1 + 1 < across_ && done[std::size_t(tc1 + 1)];
        const int top = band << kTileYShift, left = tc0 << kTileXShift;
        const int right = std::min(width_, (tc1 + 1) << kTileXShift);
        const int rows = std::min(kTileHeight, int(rows_.size()) - top);
        std::array<int, kTileHeight> open;  // where each row's unfinished run began, or -1
        open.fill(-1);
        surface_.for_each_tile(
            {left, top, right - left, rows}, [&](const Rect& r, const StoredPixel* px) {
                for (int j = 0; j < r.h; ++j) {
                    const StoredPixel* p = px + std::size_t(j) * r.w;
                    std::vector<Run>& runs = rows_[std::size_t(top + j)];
                    int& start = open[std::size_t(j)];
                    int i = 0;
                    while (i < r.w) {
                        if (start < 0) {
                            i = skip(p, i, r.w, false);
                            if (i == r.w) break;
                            start = r.x + i;
                        }
                        i = skip(p, i, r.w, true);
                        if (i < r.w) {
                            add(runs, start, r.x + i - 1, join_left && start == left, false);
                            start = -1;
                        }
                    }
                }
            });
        for (int j = 0; j < rows; ++j) {
            const int start = open[std::size_t(j)];
            if (start >= 0) {
                add(rows_[std::size_t(top + j)], start, right - 1, join_left && start == left,
                    join_right);
            }
        }
    }

    // Puts run x0..x1 into its row, joined to a run that ends just before it or starts just
    // after it in a tile read already.
    static void add(std::vector<Run>& runs, int x0, int x1, bool join_left, bool join_right) {
        // Tiles read left to right, as whole rows of them are, add at the row's end.
        if (runs.empty() || runs.back().x1 < x0 - 1) {
            runs.push_back({x0, x1, false});
            if (!join_right) return;
            runs.pop_back();
        } else if (join_left && runs.back().x1 == x0 - 1 && !join_right) {
            runs.back().x1 = x1;
            return;
        }
        if (join_left) {
            auto before = first_reaching(runs, x0 - 1);
            if (before != runs.end() && before->x1 == x0 - 1) {
                before->x1 = x1;
                auto after = std::next(before);
                if (join_right && after != runs.end() && after->x0 == x1 + 1) {
                    before->x1 = after->x1;
                    runs.erase(after);
                }
                return;
            }
        }
        auto at = first_reaching(runs, x0);
        if (join_right && at != runs.end() && at->x0 == x1 + 1) {
            at->x0 = x0;
            return;
        }
        runs.insert(at, {x0, x1, false});
    }

    // The first index from i on, below count, whose match with the target differs from
    // `matching`. Whole blocks are tested first, because board rows are mostly long runs of
    // one colour.
    int skip(const StoredPixel* p, int i, int count, bool matching) const {
        constexpr int kBlock = 16;
        while (i + kBlock <= count) {
            if (matching ? !block_all_match(p + i) : block_any_match(p + i)) break;
            i += kBlock;
        }
        while (i < count && (((p[i] ^ target_) & kStoredColorBits) == 0) == matching) ++i;
        return i;
    }

#if defined(__SSE2__)
    // Four vectors of four pixels, each XORed with the target and cut to its colour bits.
    void block_differences(const StoredPixel* p, __m128i d[4]) const {
        const __m128i target = _mm_set1_epi32(int(target_));
        const __m128i bits = _mm_set1_epi32(int(kStoredColorBits));
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * k));
            d[k] = _mm_and_si128(_mm_xor_si128(v, target), bits);
        }
    }
    bool block_all_match(const StoredPixel* p) const {
        __m128i d[4];
        block_differences(p, d);
        const __m128i any = _mm_or_si128(_mm_or_si128(d[0], d[1]), _mm_or_si128(d[2], d[3]));
        return _mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF;
    }
    bool block_any_match(const StoredPixel* p) const {
        __m128i d[4];
        block_differences(p, d);
        const __m128i zero = _mm_setzero_si128();
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(d[0], zero), _mm_cmpeq_epi32(d[1], zero)),
                         _mm_or_si128(_mm_cmpeq_epi32(d[2], zero), _mm_cmpeq_epi32(d[3], zero)));
        return _mm_movemask_epi8(hits) != 0;
    }
#else
    bool block_all_match(const StoredPixel* p) const {
        StoredPixel differ = 0;
        for (int k = 0; k < 16; ++k) differ |= p[k] ^ target_;
        return (differ & kStoredColorBits) == 0;
    }
    bool block_any_match(const StoredPixel* p) const {
        int matches = 0;
        for (int k = 0; k < 16; ++k) matches += ((p[k] ^ target_) & kStoredColorBits) == 0;
        return matches != 0;
    }
#endif

    const Surface& surface_;
    int width_;
    int across_;
    StoredPixel target_;
    std::vector<std::vector<Run>> rows_;
    std::vector<Scanned> scanned_;  // for each band of tiles
};

}  // namespace

SpanSet flood_region(const Surface& surface, int x, int y, ColorRef color) {
    const int height = surface.height();
    SpanSet region(surface.bounds());
    if (!surface.bounds().contains(x, y) || (color & ~ColorRef(0xFFFFFF)) != 0) return region;
    TargetRuns runs(surface, color);

    std::vector<Run>& start_row = runs.row_meeting(y, x, x);
    auto start = TargetRuns::first_reaching(start_row, x);
    if (start == start_row.end() || start->x0 > x) return region;  // another colour
    start->seen = true;

    // Runs are whole once taken, so the stack keeps them by value: reading more tiles later
    // joins and inserts runs in their rows, which would move them.
    struct Taken {
        int y, x0, x1;
    };
    std::vector<Taken> stack{{y, start->x0, start->x1}};
    while (!stack.empty()) {
        const Taken run = stack.back();
        stack.pop_back();
        region.add(run.y, run.x0, run.x1);
        for (int ny : {run.y - 1, run.y + 1}) {
            if (ny < 0 || ny >= height) continue;
            std::vector<Run>& next = runs.row_meeting(ny, run.x0, run.x1);
            for (auto it = TargetRuns::first_reaching(next, run.x0);
                 it != next.end() && it->x0 <= run.x1; ++it) {
                if (it->seen) continue;
                it->seen = true;
                stack.push_back({ny, it->x0, it->x1});
            }
        }
    }
    return region;
}

}  // namespace vellumar
