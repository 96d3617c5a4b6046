#include "core/picture_builder.h"

#include <cstddef>

namespace vellumar {

namespace {

constexpr std::size_t kMostFills = 64;

// The pixel a tile holds everywhere, if it holds only one. Row by row, so that a tile of many
// colours is told by its first row.
bool all_one_pixel(const Tile& tile, StoredPixel& pixel) {
    const StoredPixel first = tile.pixels()[0];
    for (int y = 0; y < tile.height(); ++y) {
        const StoredPixel* row = tile.row(y);
        StoredPixel differ = 0;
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

void PictureBuilder::open(int ty) {
    Band& band = bands_[std::size_t(ty)];
    band.tiles.resize(std::size_t(grid_->tiles_across()));
    for (int tx = 0; tx < grid_->tiles_across(); ++tx) {
        const Rect r = grid_->tile_rect(tx, ty);
        Shared<Tile> tile = Tile::make(r.w, r.h);
        band.tiles[std::size_t(tx)] = tile.get();
        grid_->put_tile(tx, ty, std::move(tile));
    }
    band.rows_left = grid_->tile_rect(0, ty).h;
    band.open = true;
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
        if (bands_[std::size_t(ty)].open) close(ty);
    }
    fills_.clear();
    return Picture(std::move(grid_));
}

}  // namespace vellumar
