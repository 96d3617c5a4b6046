/*
 * Builds a picture from rows, one band of tiles at a time, so that areas of one colour share their
 * storage. Rows of a single colour are at first only noted in a bit mask, and a band filled by
 * them takes its tiles from the shared fills. Other rows need tiles of their own, which are
 * compared when the band closes and swapped for a fill where one colour covers them. finish()
 * comes last, as it gives the grid away.
 */
#include "core/picture_builder.h"

#include <algorithm>
#include <cstddef>

namespace vellumar {

namespace {

// Bounds the table of fills: once it is full, a uniform tile of a new size or colour keeps storage
// of its own.
constexpr std::size_t kMostFills = 64;

// The pixel a tile holds everywhere, if it holds only one. Row by row, so that a tile of many
// colours is told by its first row.
bool all_one_pixel(const Tile& tile, StoredPixel& pixel) {
    const StoredPixel first = tile.pixels()[0];
    for (int y = 0; y < tile.height(); ++y) {
        const StoredPixel* row = tile.row(y);
        StoredPixel differ = 0;
        // Gathers the differing bits of the whole row without a branch; one unequal pixel leaves
        // differ nonzero.
        for (int x = 0; x < tile.width(); ++x) differ |= row[x] ^ first;
        if (differ != 0) return false;
    }
    pixel = first;
    return true;
}

}  // namespace

PictureBuilder::PictureBuilder(int width, int height, Rows rows)
    : grid_(TileGrid::filled(width, height, to_stored(colors::black))),
      rows_(rows),
      bands_(std::size_t(grid_->tiles_down())) {}

// Gives the band tiles that can be written and paints into them the rows so far held only as mask
// bits.
void PictureBuilder::open(int ty) {
    Band& band = bands_[std::size_t(ty)];
    band.tiles.resize(std::size_t(grid_->tiles_across()));
    for (int tx = 0; tx < grid_->tiles_across(); ++tx) {
        const Rect r = grid_->tile_rect(tx, ty);
        Shared<Tile> tile = Tile::make(r.w, r.h);
        for (int row = 0; row < r.h; ++row) {
            if (band.uniform_rows >> row & 1) std::fill_n(tile->row(row), r.w, band.uniform);
        }
        band.tiles[std::size_t(tx)] = tile.get();
        grid_->put_tile(tx, ty, std::move(tile));
    }
    // Rows already noted in the mask have been counted down, so only a band without them starts
    // from its full height.
    if (band.uniform_rows == 0) band.rows_left = grid_->tile_rect(0, ty).h;
    band.open = true;
}

void PictureBuilder::write_uniform_row(int y, StoredPixel pixel) {
    const int ty = TileGrid::tile_row(y), row = y & (kTileHeight - 1);
    Band& band = bands_[std::size_t(ty)];
    if (!band.open && !band.closed) {
        if (band.uniform_rows == 0) {
            band.uniform = pixel;
            band.rows_left = grid_->tile_rect(0, ty).h;
        }
        if (band.uniform == pixel) {
            band.uniform_rows |= std::uint64_t(1) << row;
            // Counts calls, not distinct rows, so each row must come once. In a band 3 rows high
            // the third call reaches 0 and places the fills.
            if (--band.rows_left > 0) return;
            for (int tx = 0; tx < grid_->tiles_across(); ++tx) {
                const Rect r = grid_->tile_rect(tx, ty);
                grid_->put_tile(tx, ty, fill(r.w, r.h, pixel));
            }
            band.closed = true;
            return;
        }
    }
    // Reached when the colour differs from the band's, or when the band no longer collects uniform
    // rows.
    write_row(y, [pixel](StoredPixel* run, int, int count) { std::fill_n(run, count, pixel); });
}

Shared<Tile> PictureBuilder::fill(int width, int height, StoredPixel pixel) {
    const auto key = std::make_tuple(width, height, pixel);
    if (auto found = fills_.find(key); found != fills_.end()) return found->second;
    Shared<Tile> tile = Tile::filled(width, height, pixel);
    if (fills_.size() < kMostFills) fills_.emplace(key, tile);
    return tile;
}

void PictureBuilder::close(int ty) {
    Band& band = bands_[std::size_t(ty)];
    for (int tx = 0; tx < grid_->tiles_across(); ++tx) {
        const Shared<Tile>& tile = grid_->tile_ref(tx, ty);
        StoredPixel pixel;
        if (!all_one_pixel(*tile, pixel)) continue;
        // The first tile of its size and colour becomes the fill the others share.
        const auto key = std::make_tuple(tile->width(), tile->height(), pixel);
        auto found = fills_.find(key);
        if (found != fills_.end()) {
            grid_->put_tile(tx, ty, found->second);
        } else if (fills_.size() < kMostFills) {
            fills_.emplace(key, tile);
        }
    }
    band.open = false;
    band.closed = true;
    band.tiles = {};
}

Picture PictureBuilder::finish() {
    for (int ty = 0; ty < grid_->tiles_down(); ++ty) {
        Band& band = bands_[std::size_t(ty)];
        // A band only partly covered by uniform rows still holds them as bits, so it is opened to
        // paint them. One that no row touched keeps the black tiles of the constructor.
        if (!band.open && !band.closed && band.uniform_rows != 0) open(ty);
        if (band.open) close(ty);
    }
    fills_.clear();
    return Picture(std::move(grid_));
}

}  // namespace vellumar
