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

// The runs of the target colour, row by row, each row found the first time it is asked
// for. The search then walks runs, not pixels: a run joins the runs above and below that
// share a column with it, and each run is taken at most once (its seen mark), which keeps
// the search right when the paint leaves the target colour in place.
class TargetRuns {
public:
    TargetRuns(const Surface& surface, ColorRef target)
        : surface_(surface),
          width_(surface.width()),
          target_(to_stored(target)),
          rows_(std::size_t(surface.height())),
          found_(std::size_t(surface.height()), false) {}

    std::vector<Run>& row(int y) {
        if (!found_[std::size_t(y)]) scan_band(TileGrid::tile_row(y));
        return rows_[std::size_t(y)];
    }

private:
    // All rows of one band of tiles at once, a tile at a time, so the scan reads each tile's
    // pixels in order; a run of the target colour may go on from one tile into the next.
    void scan_band(int ty) {
        const int top = ty << kTileYShift;
        const int rows = std::min(kTileHeight, int(rows_.size()) - top);
        std::array<int, kTileHeight> open;  // where each row's unfinished run began, or -1
        open.fill(-1);
        surface_.for_each_tile({0, top, width_, rows}, [&](const Rect& r, const StoredPixel* px) {
            for (int j = 0; j < r.h; ++j) {
                scan_piece(px + std::size_t(j) * r.w, r.x, r.w, open[std::size_t(j)],
                           rows_[std::size_t(top + j)]);
            }
        });
        for (int j = 0; j < rows; ++j) {
            if (open[std::size_t(j)] >= 0) {
                rows_[std::size_t(top + j)].push_back({open[std::size_t(j)], width_ - 1, false});
            }
            found_[std::size_t(top + j)] = true;
        }
    }

    // Columns x0 .. x0 + count - 1 of a row, at p.
    void scan_piece(const StoredPixel* p, int x0, int count, int& open,
                    std::vector<Run>& runs) const {
        int i = 0;
        while (i < count) {
            if (open < 0) {
                i = skip(p, i, count, false);
                if (i == count) break;
                open = x0 + i;
            }
            i = skip(p, i, count, true);
            if (i < count) {
                runs.push_back({open, x0 + i - 1, false});
                open = -1;
            }
        }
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
    StoredPixel target_;
    std::vector<std::vector<Run>> rows_;
    std::vector<bool> found_;
};

}  // namespace

SpanSet flood_region(const Surface& surface, int x, int y, ColorRef color) {
    const int height = surface.height();
    SpanSet region(surface.bounds());
    if (!surface.bounds().contains(x, y) || (color & ~ColorRef(0xFFFFFF)) != 0) return region;
    TargetRuns runs(surface, color);

    auto first_reaching = [](std::vector<Run>& row, int x0) {
        return std::lower_bound(row.begin(), row.end(), x0,
                                [](const Run& r, int col) { return r.x1 < col; });
    };
    std::vector<Run>& start_row = runs.row(y);
    auto start = first_reaching(start_row, x);
    if (start == start_row.end() || start->x0 > x) return region;  // another colour
    start->seen = true;

    std::vector<std::pair<int, int>> stack{{y, int(start - start_row.begin())}};
    while (!stack.empty()) {
        const auto [ry, index] = stack.back();
        stack.pop_back();
        const Run run = runs.row(ry)[std::size_t(index)];
        region.add(ry, run.x0, run.x1);
        for (int ny : {ry - 1, ry + 1}) {
            if (ny < 0 || ny >= height) continue;
            std::vector<Run>& next = runs.row(ny);
            for (auto it = first_reaching(next, run.x0); it != next.end() && it->x0 <= run.x1;
                 ++it) {
                if (it->seen) continue;
                it->seen = true;
                stack.emplace_back(ny, int(it - next.begin()));
            }
        }
    }
    return region;
}

}  // namespace vellumar
