/*
 * Builds pictures over tile grids and compares them. The constructors finish a grid before the
 * picture holds it, and an empty picture has no grid, so the methods test for that before reaching
 * into it.
 */
#include "core/picture.h"

#include <stdexcept>

namespace vellumar {

Picture::Picture(int width, int height, const std::vector<ColorRef>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height)) {
        throw std::invalid_argument("picture size does not match its pixels");
    }
    // The new tiles hold unset pixels; the loop must cover every row in full.
    Shared<TileGrid> grid = TileGrid::blank(width, height);
    for (int y = 0; y < height; ++y) {
        const ColorRef* in = pixels.data() + std::size_t(y) * width;
        // A run ends at a tile's edge, and x is its column in the whole picture, so it indexes the
        // source row directly.
        grid->write_runs(y, 0, width, [&](StoredPixel* run, int x, int count) {
            for (int i = 0; i < count; ++i) run[i] = to_stored(in[x + i]);
        });
    }
    grid_ = std::move(grid);
}

Picture::Picture(Shared<TileGrid> grid) : grid_(std::move(grid)) {}

Picture Picture::filled(int width, int height, ColorRef color) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("picture size must be positive");
    return Picture(TileGrid::filled(width, height, to_stored(color)));
}

bool Picture::same_pixels(const Picture& other) const {
    // Two empty pictures match; an empty one never matches a filled one.
    if (empty() || other.empty()) return empty() == other.empty();
    return grid_->same_pixels(*other.grid_);
}

const void* Picture::storage_at(int x, int y) const {
    if (!grid_ || !grid_->bounds().contains(x, y)) return nullptr;
    return &grid_->tile_at(x, y);
}

}  // namespace vellumar
