#include "core/zoomed_pixels.h"

#include <algorithm>
#include <cstring>

#include "core/cpu_builds.h"
#include "core/pixel_tiles.h"

#if VELLUMAR_AVX2_BUILD
#include <immintrin.h>
#endif

namespace vellumar {
namespace {

// The part of one tile's rows that a band of the copy reads: columns a up to b of the
// surface, the tile's pixels laid out from `first`, row after row, `width` to a row.
struct TileColumns {
    const StoredPixel* pixels;
    int x, width;  // the tile's left edge and width in the surface
    int a, b;
};

// Calls copy_band(top, bottom, columns) for each band of tiles that holds part of `area`, its
// rows top up to bottom in the surface and the tiles of the band left to right, clipped to
// the area's columns. A band's tiles are looked up once, not once a row.
template <typename Fn>
void for_each_band(const Surface& surface, const Rect& area, Fn&& copy_band) {
    std::vector<TileColumns> band;
    int top = 0, bottom = 0;
    auto flush = [&] {
        if (!band.empty()) copy_band(std::max(top, area.y), std::min(bottom, area.bottom()), band);
        band.clear();
    };
    surface.for_each_tile(area, [&](const Rect& tile, const StoredPixel* pixels) {
        if (band.empty() || tile.y != top) {
            flush();
            top = tile.y;
            bottom = tile.bottom();
        }
        band.push_back({pixels, tile.x, tile.w, std::max(tile.x, area.x),
                        std::min(tile.right(), area.right())});
    });
    flush();
}

const StoredPixel* row_of(const TileColumns& tile, int row_in_tile) {
    return tile.pixels + std::size_t(row_in_tile) * std::size_t(tile.width);
}

// A run of a tile's row: most are the whole row, copied by the compiler's own moves rather
// than a call for each.
void copy_run(StoredPixel* to, const StoredPixel* from, int count) {
    if (count == kTileWidth) {
        std::memcpy(to, from, kTileWidth * sizeof(StoredPixel));
    } else {
        std::memcpy(to, from, std::size_t(count) * sizeof(StoredPixel));
    }
}

// Each of `count` pixels `kScale` times: the middle of a zoomed-in row. A loop the compiler
// widens into vector stores.
template <int kScale>
void widen(const StoredPixel* in, int count, StoredPixel* out) {
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < kScale; ++k) out[i * kScale + k] = in[i];
    }
}

void widen(const StoredPixel* in, int count, StoredPixel* out, int shift) {
    switch (shift) {
        case 1:
            return widen<2>(in, count, out);
        case 2:
            return widen<4>(in, count, out);
        default:
            return widen<8>(in, count, out);
    }
}

// Rows of a band copied a tile at a time, a few rows of each in turn: each tile's rows are
// then read one after the other, a stream the memory keeps up with, while the rows written
// stay few enough to stay in the cache. Row after row across the whole band would read every
// tile of it at once, and reads from so many places fall behind (by half, the tiles not in
// the cache).
constexpr int kRowsATile = 16;

#if VELLUMAR_AVX2_BUILD
// A whole row of a tile in eight moves of 32 bytes; the compiler's own copy moves 16.
VELLUMAR_AVX2 inline void copy_run_avx2(StoredPixel* to, const StoredPixel* from, int count) {
    if (count != kTileWidth) return copy_run(to, from, count);
    for (int i = 0; i < kTileWidth; i += 8) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
    }
}
#endif

// A band's rows from `top` up to `bottom`, tile after tile; built for the baseline and for
// AVX2, whose wider moves copy a row in half the instructions.
template <bool kAvx2>
inline __attribute__((always_inline)) void copy_band_rows(const std::vector<TileColumns>& band,
                                                          int top, int bottom, int tile_top,
                                                          const Rect& area, StoredPixel* out,
                                                          std::ptrdiff_t stride) {
    for (int first = top; first < bottom; first += kRowsATile) {
        const int last = std::min(bottom, first + kRowsATile);
        for (const TileColumns& tile : band) {
            const StoredPixel* from = row_of(tile, first - tile_top) + (tile.a - tile.x);
            StoredPixel* to = out + (first - area.y) * stride + (tile.a - area.x);
            for (int y = first; y < last; ++y, from += tile.width, to += stride) {
#if VELLUMAR_AVX2_BUILD
                if constexpr (kAvx2) {
                    copy_run_avx2(to, from, tile.b - tile.a);
                    continue;
                }
#endif
                copy_run(to, from, tile.b - tile.a);
            }
        }
    }
}

void copy_band_baseline(const std::vector<TileColumns>& band, int top, int bottom, int tile_top,
                        const Rect& area, StoredPixel* out, std::ptrdiff_t stride) {
    copy_band_rows<false>(band, top, bottom, tile_top, area, out, stride);
}

#if VELLUMAR_AVX2_BUILD
VELLUMAR_AVX2 void copy_band_avx2(const std::vector<TileColumns>& band, int top, int bottom,
                                  int tile_top, const Rect& area, StoredPixel* out,
                                  std::ptrdiff_t stride) {
    copy_band_rows<true>(band, top, bottom, tile_top, area, out, stride);
}
#endif

void copy_unzoomed(const Surface& surface, const Rect& area, StoredPixel* out,
                   std::ptrdiff_t stride) {
#if VELLUMAR_AVX2_BUILD
    const bool avx2 = use_avx2();
#endif
    for_each_band(surface, area, [&](int top, int bottom, const std::vector<TileColumns>& band) {
        const int tile_top = TileGrid::tile_row(top) << kTileYShift;
#if VELLUMAR_AVX2_BUILD
        if (avx2) return copy_band_avx2(band, top, bottom, tile_top, area, out, stride);
#endif
        copy_band_baseline(band, top, bottom, tile_top, area, out, stride);
    });
}

// Zoomed in: the first zoomed row of each surface row is widened from the tiles, the rest
// of its square copied from that one.
void copy_zoomed_in(const Surface& surface, Zoom zoom, const Rect& area, StoredPixel* out,
                    std::ptrdiff_t stride) {
    const int shift = zoom.shift(), scale = 1 << shift;
    const int x0 = zoom.surface_at(area.x), x1 = zoom.surface_at(area.right() - 1) + 1;
    const int y0 = zoom.surface_at(area.y), y1 = zoom.surface_at(area.bottom() - 1) + 1;
    const Rect source{x0, y0, x1 - x0, y1 - y0};
    auto zoomed_row = [&](int row) { return out + (row - area.y) * stride; };
    for_each_band(surface, source, [&](int top, int bottom, const std::vector<TileColumns>& band) {
        const int tile_top = TileGrid::tile_row(top) << kTileYShift;
        for (int y = top; y < bottom; ++y) {
            const int first = std::max(area.y, y << shift);
            const int last = std::min(area.bottom(), (y + 1) << shift);
            StoredPixel* row = zoomed_row(first);
            for (const TileColumns& tile : band) {
                const StoredPixel* in = row_of(tile, y - tile_top);
                auto pixel_of = [&](int x) { return in[(x >> shift) - tile.x]; };
                const int from = std::max(area.x, tile.a << shift);
                const int to = std::min(area.right(), tile.b << shift);
                // A square cut by the area's edge at either end, and whole squares between.
                const int whole_from = std::min(to, (from + scale - 1) & ~(scale - 1));
                const int whole_to = std::max(whole_from, to & ~(scale - 1));
                for (int x = from; x < whole_from; ++x) row[x - area.x] = pixel_of(x);
                widen(in + ((whole_from >> shift) - tile.x), (whole_to - whole_from) >> shift,
                      row + (whole_from - area.x), shift);
                for (int x = whole_to; x < to; ++x) row[x - area.x] = pixel_of(x);
            }
            for (int copy = first + 1; copy < last; ++copy) {
                std::memcpy(zoomed_row(copy), row, std::size_t(area.w) * sizeof(StoredPixel));
            }
        }
    });
}

}  // namespace

void ReducedPixels::forget(const Rect& changed) {
    const Rect inside = changed.intersected({0, 0, width_, height_});
    if (inside.empty()) return;
    for (Level& level : levels_) {
        if (level.made.empty()) continue;
        for (int ty = TileGrid::tile_row(inside.y); ty <= TileGrid::tile_row(inside.bottom() - 1);
             ++ty) {
            for (int tx = TileGrid::tile_column(inside.x);
                 tx <= TileGrid::tile_column(inside.right() - 1); ++tx) {
                level.made[std::size_t(ty) * std::size_t(tiles_x_) + std::size_t(tx)] = false;
            }
        }
    }
}

void ReducedPixels::clear() {
    for (Level& level : levels_) level = Level();
    width_ = height_ = tiles_x_ = 0;
}

const StoredPixel* ReducedPixels::rows(const Surface& surface, Zoom zoom, const Rect& area) {
    if (surface.width() != width_ || surface.height() != height_) {
        clear();
        width_ = surface.width();
        height_ = surface.height();
        tiles_x_ = (width_ + kTileWidth - 1) >> kTileXShift;
    }
    Level& reduced = level(zoom);
    if (!reduced.pixels) {
        reduced.width = zoom.zoomed(width_);
        reduced.height = zoom.zoomed(height_);
        // Left unset: only the tiles shown are ever written, and only their pages kept.
        reduced.pixels.reset(new StoredPixel[std::size_t(reduced.width) * reduced.height]);
        const int tiles_y = (height_ + kTileHeight - 1) >> kTileYShift;
        reduced.made.assign(std::size_t(tiles_x_) * std::size_t(tiles_y), false);
    }
    const int x0 = zoom.surface_at(area.x), y0 = zoom.surface_at(area.y);
    const Rect source{x0, y0, zoom.surface_at(area.right() - 1) + 1 - x0,
                      zoom.surface_at(area.bottom() - 1) + 1 - y0};
    surface.for_each_tile(source, [&](const Rect& tile, const StoredPixel* pixels) {
        const std::size_t index = std::size_t(TileGrid::tile_row(tile.y)) * std::size_t(tiles_x_) +
                                  std::size_t(TileGrid::tile_column(tile.x));
        if (reduced.made[index]) return;
        make_tile(zoom, reduced, tile, pixels);
        reduced.made[index] = true;
    });
    return reduced.pixels.get();
}

void ReducedPixels::make_tile(Zoom zoom, Level& level, const Rect& tile,
                              const StoredPixel* pixels) {
    const int shift = -zoom.shift();
    const int left = zoom.zoomed(tile.x), right = zoom.zoomed(tile.right());
    for (int y = zoom.zoomed(tile.y), bottom = zoom.zoomed(tile.bottom()); y < bottom; ++y) {
        const StoredPixel* in = pixels + std::size_t((y << shift) - tile.y) * std::size_t(tile.w);
        StoredPixel* row = level.pixels.get() + std::size_t(y) * std::size_t(level.width);
        for (int x = left; x < right; ++x) row[x] = in[(x << shift) - tile.x];
    }
}

void copy_zoomed(const Surface& surface, Zoom zoom, const Rect& area, StoredPixel* out,
                 std::ptrdiff_t stride, ReducedPixels& reduced) {
    if (area.empty()) return;
    if (zoom.shift() == 0) return copy_unzoomed(surface, area, out, stride);
    if (zoom.shift() > 0) return copy_zoomed_in(surface, zoom, area, out, stride);
    const StoredPixel* rows = reduced.rows(surface, zoom, area);
    const std::ptrdiff_t from_stride = reduced.stride(zoom);
    for (int y = area.y; y < area.bottom(); ++y) {
        std::memcpy(out + (y - area.y) * stride, rows + y * from_stride + area.x,
                    std::size_t(area.w) * sizeof(StoredPixel));
    }
}

}  // namespace vellumar
