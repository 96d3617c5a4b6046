#pragma once
// The storage behind every picture and surface: pixels in tiles, tiles in chunks of 4 x 4,
// chunks in blocks of 4 x 4, and a grid of blocks; each level counted by reference.
// Copying a picture copies one reference; writing a pixel copies only the block, the chunk
// and the tile it falls in, and only those that are shared. So a stamp costs the tiles it
// touches, not the board, and two pictures that differ by one stamp differ in a handful of
// references, which is how the changes between them are found without comparing the boards.
//
// Edge tiles are cut to the grid's size (a 1924 x 700 grid ends in tiles 4 pixels wide), so
// a 32767 x 1 strip holds 32767 pixels and not a tile's height times as many.
//
// Everything runs on the one user-interface thread, so the counts are plain integers.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/color_ref.h"
#include "core/rect.h"

namespace vellumar {

// A pixel as stored: 0xFFRRGGBB, that is the bytes B, G, R, 0xFF in memory, the order of a
// 24-bit screen (Qt's RGB32) and of a BMP row, so that neither needs a conversion per pixel.
// The top byte is always 0xFF: copies and ANDs keep it, XORs leave it out.
using StoredPixel = std::uint32_t;
inline constexpr StoredPixel kStoredOpaque = 0xFF000000u;
inline constexpr StoredPixel kStoredColorBits = 0x00FFFFFFu;

inline constexpr StoredPixel to_stored(ColorRef c) {
    return kStoredOpaque | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline constexpr ColorRef from_stored(StoredPixel p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// The tile size: 64 x 64, 16 KB. Smaller tiles copy less around a stamp; larger ones cost
// less per tile in every whole-picture loop and on screen.
inline constexpr int kTileXShift = 6;
inline constexpr int kTileYShift = 6;
inline constexpr int kTileWidth = 1 << kTileXShift;
inline constexpr int kTileHeight = 1 << kTileYShift;

// A reader of stored runs (at most a tile wide) that hands `fn` the same runs as ColorRef
// values: fn(const ColorRef* run, int x, int count).
template <typename Fn>
auto as_color_runs(Fn& fn) {
    return [&fn](const StoredPixel* run, int x, int count) {
        ColorRef colors[kTileWidth];
        for (int i = 0; i < count; ++i) colors[i] = from_stored(run[i]);
        fn(static_cast<const ColorRef*>(colors), x, count);
    };
}
// Chunks hold 4 x 4 tiles, blocks 4 x 4 chunks: the first write after a picture was taken
// copies at most 16 references each for its chunk and its block, and the grid's list of
// blocks (32 of them for an 8192 x 4096 map, 2 for the standard board).
inline constexpr int kFanShift = 2;
inline constexpr int kFanSide = 1 << kFanShift;
inline constexpr int kFanSlots = kFanSide * kFanSide;

// An owning reference to a counted object T (a tile, a chunk, a block or a grid);
// T::release frees it.
template <typename T>
class Shared {
public:
    Shared() = default;
    explicit Shared(T* p) : p_(p) {
        if (p_) ++p_->refs_;
    }
    Shared(const Shared& o) : p_(o.p_) {
        if (p_) ++p_->refs_;
    }
    Shared(Shared&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Shared& operator=(Shared o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Shared() {
        if (p_ && --p_->refs_ == 0) T::release(p_);
    }

    T* get() const { return p_; }
    T& operator*() const { return *p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Only this reference holds the object: it may be written in place.
    bool unique() const { return p_->refs_ == 1; }
    bool operator==(const Shared& o) const { return p_ == o.p_; }

private:
    T* p_ = nullptr;
};

// Up to kTileWidth x kTileHeight pixels, row after row. The small header (count, size,
// where the pixels are) lives apart from the pixels, packed with other headers: copying a
// chunk counts its tiles up, and packed headers share a few cache lines where headers beside
// their pixels would take a page each, a cache miss apiece on a large board.
class Tile {
public:
    // Pixels left unset.
    static Shared<Tile> make(int width, int height);
    static Shared<Tile> filled(int width, int height, StoredPixel pixel);
    Shared<Tile> clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    StoredPixel* row(int y) { return pixels_ + std::size_t(y) * width_; }
    const StoredPixel* row(int y) const { return pixels_ + std::size_t(y) * width_; }
    StoredPixel* pixels() { return pixels_; }
    const StoredPixel* pixels() const { return pixels_; }

    // The smallest rectangle, in the tile's own coordinates, where two tiles of the same size
    // differ.
    Rect changed_area(const Tile& other) const;
    bool same_pixels(const Tile& other) const;

private:
    friend class Shared<Tile>;
    Tile(int width, int height, StoredPixel* pixels)
        : width_(std::uint8_t(width)), height_(std::uint8_t(height)), pixels_(pixels) {}
    static void release(Tile* tile);
    friend class TileGrid;

    int refs_ = 0;
    std::uint8_t width_;
    std::uint8_t height_;
    // All one pixel since it was made: a copy is a fill, reading nothing. Cleared whenever
    // the tile is handed out for writing.
    bool uniform_ = false;
    StoredPixel* pixels_;
};
static_assert(kTileWidth <= 255 && kTileHeight <= 255, "tile sides fit their header");

// 4 x 4 references to the level below; those beyond the grid's edge stay null.
template <typename Child>
class FanNode {
public:
    std::array<Shared<Child>, kFanSlots> children;

    static Shared<FanNode> make() { return Shared<FanNode>(new FanNode); }
    Shared<FanNode> clone() const { return Shared<FanNode>(new FanNode(*this)); }

private:
    friend class Shared<FanNode>;
    static void release(FanNode* node) { delete node; }
    FanNode() = default;
    FanNode(const FanNode& other) : children(other.children) {}

    int refs_ = 0;
};
using TileChunk = FanNode<Tile>;
using TileBlock = FanNode<TileChunk>;

// A width x height rectangle of pixels in tiles. A grid that more than one reference holds is
// never changed; writers go through Surface, which copies a shared grid first.
class TileGrid {
public:
    // Every tile allocated and unshared, pixels unset: for a reader that writes them all.
    static Shared<TileGrid> blank(int width, int height);
    // All one pixel, one shared tile for each tile size the grid needs.
    static Shared<TileGrid> filled(int width, int height, StoredPixel pixel);
    // The same tiles, in a grid of its own that can take new ones.
    Shared<TileGrid> clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    int tiles_across() const { return tiles_x_; }
    int tiles_down() const { return tiles_y_; }
    static int tile_column(int x) { return x >> kTileXShift; }
    static int tile_row(int y) { return y >> kTileYShift; }

    const Shared<Tile>& tile_ref(int tx, int ty) const {
        return blocks_[block_index(tx, ty)]
            ->children[chunk_slot(tx, ty)]
            ->children[tile_slot(tx, ty)];
    }
    const Tile& tile(int tx, int ty) const { return *tile_ref(tx, ty); }
    const Tile& tile_at(int x, int y) const { return tile(tile_column(x), tile_row(y)); }
    // Where tile (tx, ty) lies in the grid.
    Rect tile_rect(int tx, int ty) const {
        const int x = tx << kTileXShift, y = ty << kTileYShift;
        return {x, y, std::min(kTileWidth, width_ - x), std::min(kTileHeight, height_ - y)};
    }
    StoredPixel pixel(int x, int y) const {
        return tile_at(x, y).row(y & (kTileHeight - 1))[x & (kTileWidth - 1)];
    }

    // For a grid only one reference holds: tile (tx, ty), unshared first.
    Tile& writable_tile(int tx, int ty) {
        Shared<Tile>& tile = writable_slot(tx, ty);
        if (!tile.unique()) tile = tile->clone();
        tile->uniform_ = false;
        return *tile;
    }
    // The same for a writer that sets every pixel: a shared tile is replaced, not copied.
    Tile& fresh_tile(int tx, int ty) {
        Shared<Tile>& tile = writable_slot(tx, ty);
        if (!tile.unique()) tile = Tile::make(tile->width(), tile->height());
        tile->uniform_ = false;
        return *tile;
    }
    StoredPixel& writable_pixel(int x, int y) {
        return writable_tile(tile_column(x), tile_row(y))
            .row(y & (kTileHeight - 1))[x & (kTileWidth - 1)];
    }
    // For a grid only one reference holds: tile (tx, ty) becomes `tile`, of the same size.
    void put_tile(int tx, int ty, Shared<Tile> tile) { writable_slot(tx, ty) = std::move(tile); }

    // Row y from x0 up to x1 (both inside the grid, x0 < x1), one run of contiguous pixels per
    // tile it crosses: fn(const StoredPixel* run, int x, int count).
    template <typename Fn>
    void read_runs(int y, int x0, int x1, Fn&& fn) const {
        const int ty = tile_row(y), row = y & (kTileHeight - 1);
        for (int tx = tile_column(x0), last = tile_column(x1 - 1); tx <= last; ++tx) {
            const int left = tx << kTileXShift;
            const int a = std::max(x0, left), b = std::min(x1, left + kTileWidth);
            fn(tile(tx, ty).row(row) + (a - left), a, b - a);
        }
    }
    // The same for a grid only one reference holds, each tile unshared first.
    template <typename Fn>
    void write_runs(int y, int x0, int x1, Fn&& fn) {
        const int ty = tile_row(y), row = y & (kTileHeight - 1);
        for (int tx = tile_column(x0), last = tile_column(x1 - 1); tx <= last; ++tx) {
            const int left = tx << kTileXShift;
            const int a = std::max(x0, left), b = std::min(x1, left + kTileWidth);
            fn(writable_tile(tx, ty).row(row) + (a - left), a, b - a);
        }
    }

    // fn(tile rect, tile) for each tile that holds part of `area` (inside the grid), a band of
    // tiles at a time, left to right. Whole-picture loops go this way rather than row by row:
    // each tile's pixels are then read in order.
    template <typename Fn>
    void for_each_tile_in(const Rect& area, Fn&& fn) const {
        for (int ty = tile_row(area.y), ty1 = tile_row(area.bottom() - 1); ty <= ty1; ++ty) {
            for (int tx = tile_column(area.x), tx1 = tile_column(area.right() - 1); tx <= tx1;
                 ++tx) {
                fn(tile_rect(tx, ty), tile(tx, ty));
            }
        }
    }

    // fn(tx, ty) for every tile that the two grids (of the same size) hold in different
    // storage; shared blocks and chunks are passed over whole.
    template <typename Fn>
    void for_each_tile_apart(const TileGrid& other, Fn&& fn) const {
        if (this == &other) return;
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const TileBlock& mine = *blocks_[b];
            const TileBlock& theirs = *other.blocks_[b];
            if (&mine == &theirs) continue;
            const int bx = int(b % std::size_t(blocks_x_)), by = int(b / std::size_t(blocks_x_));
            for (int c = 0; c < kFanSlots; ++c) {
                const TileChunk* chunk = mine.children[std::size_t(c)].get();
                const TileChunk* their_chunk = theirs.children[std::size_t(c)].get();
                if (chunk == their_chunk) continue;  // shared, or both beyond the edge
                const int cx = (bx << kFanShift) + (c & (kFanSide - 1));
                const int cy = (by << kFanShift) + (c >> kFanShift);
                for (int t = 0; t < kFanSlots; ++t) {
                    const Tile* tile = chunk->children[std::size_t(t)].get();
                    if (tile == their_chunk->children[std::size_t(t)].get()) continue;
                    fn((cx << kFanShift) + (t & (kFanSide - 1)),
                       (cy << kFanShift) + (t >> kFanShift));
                }
            }
        }
    }

    // The smallest rectangle where two grids of the same size differ, found by comparing only
    // the tiles they hold apart.
    Rect changed_area(const TileGrid& other) const;
    bool same_pixels(const TileGrid& other) const;

    // Copies the cols x rows rectangle at (sx, sy) of `source` to (dx, dy) here, both inside
    // their grids; tiles the rectangle covers whole, at the same place in a tile of the same
    // size, are shared rather than copied. For a grid only one reference holds; source is
    // another grid.
    void copy_area(int dx, int dy, const TileGrid& source, int sx, int sy, int cols, int rows);

    // For a grid only one reference holds: every tile rewritten by fn(const StoredPixel* in,
    // StoredPixel* out, std::size_t count), the tile's pixels row after row as they were and
    // as they become. out is a new tile's and never overlaps in, so a shared tile is read
    // where it lies instead of being copied first; fn must set all of it.
    template <typename Fn>
    void rewrite_tiles(Fn&& fn) {
        for (int ty = 0; ty < tiles_y_; ++ty) {
            for (int tx = 0; tx < tiles_x_; ++tx) {
                Shared<Tile>& slot = writable_slot(tx, ty);
                Shared<Tile> fresh = Tile::make(slot->width(), slot->height());
                const Tile& old = *slot;
                fn(old.pixels(), fresh->pixels(), std::size_t(old.width()) * old.height());
                slot = std::move(fresh);
            }
        }
    }

    // For a grid only one reference holds: the rows of `area` (inside the grid) rewritten one
    // at a time, top to bottom. For each row, in[x] first receives the pixel of each column x
    // from read_x0 up to read_x1 (inside the grid, perhaps none) as it was; then fn(int y,
    // const StoredPixel* in, StoredPixel* run, int x, int count) sets the row's pixels x ..
    // x + count - 1, one run per tile the area's row crosses, left to right; it must set them
    // all. A shared tile that the area covers whole is not copied first. fn must not read
    // this grid.
    template <typename Fn>
    void rewrite_row_runs(const Rect& area, int read_x0, int read_x1, Fn&& fn);

private:
    friend class Shared<TileGrid>;
    TileGrid(int width, int height);
    static void release(TileGrid* grid) { delete grid; }

    std::size_t block_index(int tx, int ty) const {
        return std::size_t(ty >> (2 * kFanShift)) * std::size_t(blocks_x_) +
               std::size_t(tx >> (2 * kFanShift));
    }
    static std::size_t chunk_slot(int tx, int ty) {
        return std::size_t(((ty >> kFanShift) & (kFanSide - 1)) << kFanShift) +
               std::size_t((tx >> kFanShift) & (kFanSide - 1));
    }
    static std::size_t tile_slot(int tx, int ty) {
        return std::size_t((ty & (kFanSide - 1)) << kFanShift) + std::size_t(tx & (kFanSide - 1));
    }
    // The reference to tile (tx, ty), its block and chunk unshared first.
    Shared<Tile>& writable_slot(int tx, int ty) {
        Shared<TileBlock>& block = blocks_[block_index(tx, ty)];
        if (!block.unique()) block = block->clone();
        Shared<TileChunk>& chunk = block->children[chunk_slot(tx, ty)];
        if (!chunk.unique()) chunk = chunk->clone();
        return chunk->children[tile_slot(tx, ty)];
    }

    int refs_ = 0;
    int width_, height_;
    int tiles_x_, tiles_y_;
    int blocks_x_, blocks_y_;
    std::vector<Shared<TileBlock>> blocks_;
};

template <typename Fn>
void TileGrid::rewrite_row_runs(const Rect& area, int read_x0, int read_x1, Fn&& fn) {
    std::vector<StoredPixel> in(static_cast<std::size_t>(width_));
    // For each tile of the band, where its rows are read and where they are written. A shared
    // tile replaced by a new one is still read, through `kept`, until the band is done.
    std::vector<const Tile*> from(static_cast<std::size_t>(tiles_x_));
    std::vector<Tile*> to(from.size());
    std::vector<Shared<Tile>> kept;
    const int tx0 = tile_column(area.x), tx1 = tile_column(area.right() - 1);
    const bool reads = read_x0 < read_x1;
    const int rx0 = reads ? tile_column(read_x0) : 0, rx1 = reads ? tile_column(read_x1 - 1) : -1;
    for (int ty = tile_row(area.y), ty1 = tile_row(area.bottom() - 1); ty <= ty1; ++ty) {
        for (int tx = std::min(tx0, rx0); tx <= std::max(tx1, rx1); ++tx) {
            const std::size_t i = std::size_t(tx);
            if (tx < tx0 || tx > tx1) {
                from[i] = &tile(tx, ty);
                continue;
            }
            const Rect r = tile_rect(tx, ty);
            Shared<Tile>& slot = writable_slot(tx, ty);
            if (slot.unique()) {
                from[i] = slot.get();
            } else if (area.intersected(r) == r) {
                kept.push_back(slot);
                from[i] = slot.get();
                slot = Tile::make(r.w, r.h);
            } else {
                slot = slot->clone();
                from[i] = slot.get();
            }
            slot->uniform_ = false;
            to[i] = slot.get();
        }
        const Rect band = tile_rect(0, ty);
        for (int y = std::max(area.y, band.y), y1 = std::min(area.bottom(), band.bottom()); y < y1;
             ++y) {
            const int row = y - band.y;
            for (int tx = rx0; tx <= rx1; ++tx) {
                const int left = tx << kTileXShift;
                const int a = std::max(read_x0, left), b = std::min(read_x1, left + kTileWidth);
                std::copy_n(from[std::size_t(tx)]->row(row) + (a - left), b - a, in.data() + a);
            }
            for (int tx = tx0; tx <= tx1; ++tx) {
                const int left = tx << kTileXShift;
                const int a = std::max(area.x, left), b = std::min(area.right(), left + kTileWidth);
                fn(y, static_cast<const StoredPixel*>(in.data()),
                   to[std::size_t(tx)]->row(row) + (a - left), a, b - a);
            }
        }
        kept.clear();
    }
}

// Writes row runs into the grid that `owner` holds as TileGrid::write_runs does, remembering
// the unshared tiles of the band of tiles it last wrote, so that a shape painted row after
// row looks each tile up once per band rather than once per run. Should the grid be shared
// meanwhile (a picture taken of it), the next write copies it first and forgets the tiles;
// tiles shared out of the grid one by one (a blit's copy of whole tiles) go unseen, so a
// writer lives for one painting step and nothing else uses the grid meanwhile.
class TileRowWriter {
public:
    explicit TileRowWriter(Shared<TileGrid>& owner)
        : owner_(owner), tiles_(std::size_t(owner->tiles_across()), nullptr) {}

    // Row y from x0 up to x1, both inside the grid: fn(StoredPixel* run, int x, int count).
    template <typename Fn>
    void write(int y, int x0, int x1, Fn&& fn) {
        const int ty = TileGrid::tile_row(y), row = y & (kTileHeight - 1);
        if (!owner_.unique()) {
            owner_ = owner_->clone();
            band_ = -1;
        }
        if (ty != band_) {
            band_ = ty;
            std::fill(tiles_.begin(), tiles_.end(), nullptr);
        }
        const int first = TileGrid::tile_column(x0);
        if (first == TileGrid::tile_column(x1 - 1)) {  // most runs of a shape's edge
            fn(tile(first, ty).row(row) + (x0 & (kTileWidth - 1)), x0, x1 - x0);
            return;
        }
        for (int tx = TileGrid::tile_column(x0), last = TileGrid::tile_column(x1 - 1); tx <= last;
             ++tx) {
            const int left = tx << kTileXShift;
            const int a = std::max(x0, left), b = std::min(x1, left + kTileWidth);
            fn(tile(tx, ty).row(row) + (a - left), a, b - a);
        }
    }

    // Column x from y0 up to y1, both inside the grid: fn(StoredPixel* first, int stride, int
    // count) for each tile it crosses, its pixels `stride` apart.
    template <typename Fn>
    void write_column(int x, int y0, int y1, Fn&& fn) {
        if (!owner_.unique()) {
            owner_ = owner_->clone();
            band_ = -1;
        }
        const int tx = TileGrid::tile_column(x), column = x & (kTileWidth - 1);
        for (int y = y0; y < y1;) {
            const int ty = TileGrid::tile_row(y);
            if (ty != band_) {
                band_ = ty;
                std::fill(tiles_.begin(), tiles_.end(), nullptr);
            }
            const int end = std::min(y1, (ty + 1) << kTileYShift);
            Tile& t = tile(tx, ty);
            fn(t.row(y & (kTileHeight - 1)) + column, t.width(), end - y);
            y = end;
        }
    }

private:
    Tile& tile(int tx, int ty) {
        Tile*& tile = tiles_[std::size_t(tx)];
        if (!tile) tile = &owner_->writable_tile(tx, ty);
        return *tile;
    }

    Shared<TileGrid>& owner_;
    int band_ = -1;
    std::vector<Tile*> tiles_;
};

}  // namespace vellumar
