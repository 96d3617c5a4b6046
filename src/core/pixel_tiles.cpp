#include "core/pixel_tiles.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>

namespace vellumar {

namespace {

int tiles_for(int side, int shift) { return (side + (1 << shift) - 1) >> shift; }

// A run of at most a tile's width, copied in blocks of eight pixels the compiler writes out
// in place: a stamp copies dozens of short rows, and a call to memcpy for each costs more than
// the copying.
inline void copy_run(StoredPixel* to, const StoredPixel* from, int count) {
    constexpr int kBlock = 8;
    if (count < kBlock) {
        std::memcpy(to, from, std::size_t(count) * sizeof(StoredPixel));
        return;
    }
    for (int i = 0; i + kBlock <= count; i += kBlock) {
        std::memcpy(to + i, from + i, kBlock * sizeof(StoredPixel));
    }
    // The last block ends at the run's end, going over pixels already copied.
    std::memcpy(to + count - kBlock, from + count - kBlock, kBlock * sizeof(StoredPixel));
}

// Room for tile headers, a slab at a time, reused last freed first.
class HeaderPool {
public:
    void* take() {
        if (!free_) grow();
        Node* node = free_;
        free_ = node->next;
        return node;
    }
    void give(void* memory) {
        Node* node = static_cast<Node*>(memory);
        node->next = free_;
        free_ = node;
    }

private:
    union Node {
        Node* next;
        alignas(Tile) unsigned char bytes[sizeof(Tile)];
    };
    static constexpr std::size_t kSlab = 1024;

    void grow() {
        slabs_.push_back(std::make_unique<Node[]>(kSlab));
        Node* slab = slabs_.back().get();
        for (std::size_t i = kSlab; i-- > 0;) give(&slab[i]);
    }

    Node* free_ = nullptr;
    std::vector<std::unique_ptr<Node[]>> slabs_;
};

// Never destroyed, so that a picture outliving the others at exit can still let go of its
// tiles.
HeaderPool& header_pool() {
    static HeaderPool* pool = new HeaderPool;
    return *pool;
}

constexpr std::size_t kFullTileBytes = std::size_t(kTileWidth) * kTileHeight * sizeof(StoredPixel);

// The pixels of full-size tiles, carved from slabs of 2 MB that the system is asked to back
// with one large page each where it can. A stamp on a large board copies tiles nobody has
// read for a while; with small pages each of them also costs a miss in the address
// translation. A slab's first page holds its bookkeeping; a slab that empties is given
// back, save a few kept for the next tiles.
class PixelArena {
public:
    void* take() {
        if (!open_) open_ = new_slab();
        Slab* slab = open_;
        if (slab->free_count == kBlocks) --empty_;
        void* block = block_at(slab, slab->free[--slab->free_count]);
        if (slab->free_count == 0) {
            unlink(slab);
            open_ = first_;
        }
        return block;
    }

    void give(void* block) {
        Slab* slab = slab_of(block);
        const std::size_t index =
            (std::size_t(static_cast<char*>(block) - reinterpret_cast<char*>(slab)) -
             kRecordBytes) /
            kBlockStride;
        if (slab->free_count == 0) link(slab);
        slab->free[slab->free_count++] = std::uint16_t(index);
        open_ = slab;  // the last freed is the likeliest still in the cache
        if (slab->free_count == kBlocks && ++empty_ > kEmptyKept) {
            // Empty slabs are kept for the next board, a few of them; the rest go back.
            unlink(slab);
            release(slab);
            --empty_;
        }
    }

private:
    static constexpr std::size_t kSlabBytes = std::size_t(2) << 20;
    // Blocks a cache line more than a tile apart: a row of the board crosses many tiles, and
    // rows that started a whole number of pages apart would all fall into the same few sets of
    // the cache and push one another out.
    static constexpr std::size_t kRecordBytes = 4096;
    static constexpr std::size_t kBlockStride = kFullTileBytes + 64;
    static constexpr std::size_t kBlocks = (kSlabBytes - kRecordBytes) / kBlockStride;
    // Enough for a standard board opened, drawn on and let go of again and again without
    // asking the system each time.
    static constexpr std::size_t kEmptyKept = 8;
    struct Slab {
        Slab* prev = nullptr;  // among the slabs with room
        Slab* next = nullptr;
        std::size_t free_count = 0;
        std::uint16_t free[kBlocks];
    };
    static_assert(sizeof(Slab) <= kRecordBytes, "a slab's record fits before its blocks");

    static void* block_at(Slab* slab, std::size_t index) {
        return reinterpret_cast<char*>(slab) + kRecordBytes + index * kBlockStride;
    }
    static Slab* slab_of(void* block) {
        return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) &
                                       ~(std::uintptr_t(kSlabBytes) - 1));
    }

    // Straight from the system, and back to it, so that a board let go of leaves the
    // process at once rather than as free space inside the C library's heap.
    Slab* new_slab() {
        // Twice the size, to cut an aligned slab out of it.
        const std::size_t span = 2 * kSlabBytes;
        void* raw =
            ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + kSlabBytes - 1) & ~(std::uintptr_t(kSlabBytes) - 1);
        if (aligned > start) ::munmap(raw, aligned - start);
        if (aligned + kSlabBytes < start + span) {
            ::munmap(reinterpret_cast<void*>(aligned + kSlabBytes),
                     start + span - aligned - kSlabBytes);
        }
        void* memory = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
        // Not the first: it holds the empty board's one-colour tiles at start, a few pages,
        // where a large page would be 2 MB from the first write.
        if (slabs_made_++ > 0) ::madvise(memory, kSlabBytes, MADV_HUGEPAGE);
#endif
        Slab* slab = new (memory) Slab;
        for (std::size_t i = kBlocks; i-- > 0;) slab->free[slab->free_count++] = std::uint16_t(i);
        link(slab);
        ++empty_;
        return slab;
    }
    void release(Slab* slab) {
        if (open_ == slab) open_ = first_;
        slab->~Slab();
        ::munmap(slab, kSlabBytes);
    }
    void link(Slab* slab) {
        slab->prev = nullptr;
        slab->next = first_;
        if (first_) first_->prev = slab;
        first_ = slab;
    }
    void unlink(Slab* slab) {
        if (slab->prev) slab->prev->next = slab->next;
        if (slab->next) slab->next->prev = slab->prev;
        if (first_ == slab) first_ = slab->next;
        slab->prev = slab->next = nullptr;
        if (open_ == slab) open_ = first_;
    }

    Slab* first_ = nullptr;  // slabs with room
    Slab* open_ = nullptr;   // where the next tile goes
    std::size_t empty_ = 0;  // slabs with room for every block
    std::size_t slabs_made_ = 0;
};

PixelArena& pixel_arena() {
    static PixelArena* arena = new PixelArena;
    return *arena;
}

StoredPixel* allocate_pixels(int width, int height) {
    if (width == kTileWidth && height == kTileHeight) {
        return static_cast<StoredPixel*>(pixel_arena().take());
    }
    return static_cast<StoredPixel*>(
        ::operator new(std::size_t(width) * height * sizeof(StoredPixel)));
}

void free_pixels(StoredPixel* pixels, int width, int height) {
    if (width == kTileWidth && height == kTileHeight) {
        pixel_arena().give(pixels);
    } else {
        ::operator delete(pixels);
    }
}

}  // namespace

Shared<Tile> Tile::make(int width, int height) {
    StoredPixel* pixels = allocate_pixels(width, height);
    void* header;
    try {
        header = header_pool().take();
    } catch (...) {
        free_pixels(pixels, width, height);
        throw;
    }
    return Shared<Tile>(new (header) Tile(width, height, pixels));
}

Shared<Tile> Tile::filled(int width, int height, StoredPixel pixel) {
    Shared<Tile> tile = make(width, height);
    std::fill_n(tile->pixels(), std::size_t(width) * height, pixel);
    tile->uniform_ = true;
    return tile;
}

Shared<Tile> Tile::clone() const {
    Shared<Tile> copy = make(width_, height_);
    const std::size_t count = std::size_t(width_) * height_;
    if (uniform_) {
        std::fill_n(copy->pixels(), count, pixels_[0]);
    } else {
        std::memcpy(copy->pixels(), pixels(), count * sizeof(StoredPixel));
    }
    return copy;
}

void Tile::release(Tile* tile) {
    free_pixels(tile->pixels_, tile->width_, tile->height_);
    tile->~Tile();
    header_pool().give(tile);
}

Rect Tile::changed_area(const Tile& other) const {
    if (this == &other) return {};
    auto same = [](const StoredPixel* a, const StoredPixel* b, int count) {
        return count <= 0 || std::memcmp(a, b, std::size_t(count) * sizeof(StoredPixel)) == 0;
    };
    const int w = width_;
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < height_; ++y) {
        const StoredPixel* a = row(y);
        const StoredPixel* b = other.row(y);
        if (top < 0) {
            if (same(a, b, w)) continue;
            top = bottom = y;
            left = 0;
            while (a[left] == b[left]) ++left;
            right = w - 1;
            while (a[right] == b[right]) --right;
            continue;
        }
        // Past the first change only the columns outside the area found so far can widen it;
        // those inside need only say whether the row changed at all.
        bool changed = false;
        if (!same(a, b, left)) {
            int l = 0;
            while (a[l] == b[l]) ++l;
            left = l;
            changed = true;
        }
        if (!same(a + right + 1, b + right + 1, w - 1 - right)) {
            int r = w - 1;
            while (a[r] == b[r]) --r;
            right = r;
            changed = true;
        }
        if (changed || !same(a + left, b + left, right - left + 1)) bottom = y;
    }
    if (top < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

bool Tile::same_pixels(const Tile& other) const {
    return this == &other || std::memcmp(pixels(), other.pixels(),
                                         std::size_t(width_) * height_ * sizeof(StoredPixel)) == 0;
}

TileGrid::TileGrid(int width, int height)
    : width_(width),
      height_(height),
      tiles_x_(tiles_for(width, kTileXShift)),
      tiles_y_(tiles_for(height, kTileYShift)),
      blocks_x_(tiles_for(tiles_x_, 2 * kFanShift)),
      blocks_y_(tiles_for(tiles_y_, 2 * kFanShift)),
      blocks_(std::size_t(blocks_x_) * blocks_y_) {}

Shared<TileGrid> TileGrid::blank(int width, int height) {
    Shared<TileGrid> grid(new TileGrid(width, height));
    for (int ty = 0; ty < grid->tiles_y_; ++ty) {
        for (int tx = 0; tx < grid->tiles_x_; ++tx) {
            Shared<TileBlock>& block = grid->blocks_[grid->block_index(tx, ty)];
            if (!block) block = TileBlock::make();
            Shared<TileChunk>& chunk = block->children[chunk_slot(tx, ty)];
            if (!chunk) chunk = TileChunk::make();
            const Rect r = grid->tile_rect(tx, ty);
            chunk->children[tile_slot(tx, ty)] = Tile::make(r.w, r.h);
        }
    }
    return grid;
}

Shared<TileGrid> TileGrid::filled(int width, int height, StoredPixel pixel) {
    Shared<TileGrid> grid(new TileGrid(width, height));
    // Tiles differ only in size, chunks and blocks only in how far they reach past their
    // corner before the grid ends: one of each kind serves the whole grid.
    using Kind = std::pair<int, int>;
    std::map<Kind, Shared<Tile>> tiles;
    std::map<Kind, Shared<TileChunk>> chunks;
    std::map<Kind, Shared<TileBlock>> blocks;
    constexpr int kChunkWidth = kTileWidth * kFanSide, kChunkHeight = kTileHeight * kFanSide;
    auto reach = [&](int x, int y, int w, int h) {
        return Kind{std::min(w, width - x), std::min(h, height - y)};
    };
    auto chunk_at = [&](int cx, int cy) {
        const int x = cx * kChunkWidth, y = cy * kChunkHeight;
        Shared<TileChunk>& chunk = chunks[reach(x, y, kChunkWidth, kChunkHeight)];
        if (chunk) return chunk;
        chunk = TileChunk::make();
        for (int t = 0; t < kFanSlots; ++t) {
            const int tx = cx * kFanSide + t % kFanSide, ty = cy * kFanSide + t / kFanSide;
            if (tx >= grid->tiles_x_ || ty >= grid->tiles_y_) continue;
            const Rect r = grid->tile_rect(tx, ty);
            Shared<Tile>& tile = tiles[{r.w, r.h}];
            if (!tile) tile = Tile::filled(r.w, r.h, pixel);
            chunk->children[std::size_t(t)] = tile;
        }
        return chunk;
    };
    const int chunks_x = tiles_for(grid->tiles_x_, kFanShift);
    const int chunks_y = tiles_for(grid->tiles_y_, kFanShift);
    for (int by = 0; by < grid->blocks_y_; ++by) {
        for (int bx = 0; bx < grid->blocks_x_; ++bx) {
            Shared<TileBlock>& block =
                blocks[reach(bx * kChunkWidth * kFanSide, by * kChunkHeight * kFanSide,
                             kChunkWidth * kFanSide, kChunkHeight * kFanSide)];
            if (!block) {
                block = TileBlock::make();
                for (int c = 0; c < kFanSlots; ++c) {
                    const int cx = bx * kFanSide + c % kFanSide, cy = by * kFanSide + c / kFanSide;
                    if (cx < chunks_x && cy < chunks_y)
                        block->children[std::size_t(c)] = chunk_at(cx, cy);
                }
            }
            grid->blocks_[std::size_t(by) * grid->blocks_x_ + bx] = block;
        }
    }
    return grid;
}

Shared<TileGrid> TileGrid::clone() const {
    Shared<TileGrid> copy(new TileGrid(width_, height_));
    copy->blocks_ = blocks_;
    return copy;
}

Rect TileGrid::changed_area(const TileGrid& other) const {
    Rect area;
    for_each_tile_apart(other, [&](int tx, int ty) {
        const Rect r = tile_rect(tx, ty);
        const Rect inside = tile(tx, ty).changed_area(other.tile(tx, ty));
        if (!inside.empty())
            area = area.united({r.x + inside.x, r.y + inside.y, inside.w, inside.h});
    });
    return area;
}

bool TileGrid::same_pixels(const TileGrid& other) const {
    if (width_ != other.width_ || height_ != other.height_) return false;
    bool same = true;
    for_each_tile_apart(other, [&](int tx, int ty) {
        if (same) same = tile(tx, ty).same_pixels(other.tile(tx, ty));
    });
    return same;
}

void TileGrid::copy_area(int dx, int dy, const TileGrid& source, int sx, int sy, int cols,
                         int rows) {
    if (cols <= 0 || rows <= 0) return;
    const bool aligned =
        ((dx - sx) & (kTileWidth - 1)) == 0 && ((dy - sy) & (kTileHeight - 1)) == 0;
    const Rect area{dx, dy, cols, rows};
    for (int ty = tile_row(dy), ty_last = tile_row(dy + rows - 1); ty <= ty_last; ++ty) {
        for (int tx = tile_column(dx), tx_last = tile_column(dx + cols - 1); tx <= tx_last; ++tx) {
            const Rect tile_area = tile_rect(tx, ty);
            const Rect part = tile_area.intersected(area);
            if (aligned && part == tile_area) {
                // Covered whole: share the source's tile when it is the same rectangle.
                const int stx = tile_column(tile_area.x - dx + sx);
                const int sty = tile_row(tile_area.y - dy + sy);
                const Rect source_area = source.tile_rect(stx, sty);
                if (source_area.x == tile_area.x - dx + sx &&
                    source_area.y == tile_area.y - dy + sy && source_area.w == tile_area.w &&
                    source_area.h == tile_area.h) {
                    put_tile(tx, ty, source.tile_ref(stx, sty));
                    continue;
                }
            }
            // A tile overwritten whole needs none of its old pixels. One that keeps some is
            // copied whole, at one go: copying only what the part leaves would take a call for
            // each of its rows, which costs more.
            Tile& out = part == tile_area ? fresh_tile(tx, ty) : writable_tile(tx, ty);
            // The part's pixels, a piece for each source tile it reads from, row by row.
            for (int y = part.y; y < part.bottom();) {
                const int from_y = y - dy + sy;
                const int band =
                    std::min(part.bottom() - y, kTileHeight - (from_y & (kTileHeight - 1)));
                for (int x = part.x; x < part.right();) {
                    const int from_x = x - dx + sx;
                    const int count =
                        std::min(part.right() - x, kTileWidth - (from_x & (kTileWidth - 1)));
                    const Tile& in = source.tile_at(from_x, from_y);
                    const StoredPixel* from =
                        in.row(from_y & (kTileHeight - 1)) + (from_x & (kTileWidth - 1));
                    StoredPixel* to = out.row(y - tile_area.y) + (x - tile_area.x);
                    for (int j = 0; j < band; ++j, from += in.width(), to += out.width()) {
                        copy_run(to, from, count);
                    }
                    x += count;
                }
                y += band;
            }
        }
    }
}

}  // namespace vellumar
