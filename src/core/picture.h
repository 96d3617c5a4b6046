#pragma once
// An immutable bitmap. Copies share their tiles, so undo slots and background pictures
// cost nothing to hand around, and later drawing on a surface never changes them.

#include <vector>

#include "core/color_ref.h"
#include "core/pixel_tiles.h"

namespace vellumar {

class Picture {
public:
    Picture() = default;  // the empty picture
    // From width * height colours, row after row.
    Picture(int width, int height, const std::vector<ColorRef>& pixels);
    // Over a grid of tiles that nothing writes any more.
    explicit Picture(Shared<TileGrid> grid);
    static Picture filled(int width, int height, ColorRef color);

    bool empty() const { return !grid_; }
    int width() const { return grid_ ? grid_->width() : 0; }
    int height() const { return grid_ ? grid_->height() : 0; }
    ColorRef at(int x, int y) const { return from_stored(grid_->pixel(x, y)); }

    // Same size and pixels (two empty pictures are equal).
    bool same_pixels(const Picture& other) const;

    // Row y from x0 up to (not including) x1, clipped to the picture, as runs of contiguous
    // pixels: fn(const ColorRef* run, int x, int count), one run per tile the row crosses.
    template <typename Fn>
    void read_row(int y, int x0, int x1, Fn&& fn) const {
        read_stored_row(y, x0, x1, as_color_runs(fn));
    }
    // The same runs as stored: fn(const StoredPixel* run, int x, int count).
    template <typename Fn>
    void read_stored_row(int y, int x0, int x1, Fn&& fn) const {
        if (!grid_ || y < 0 || y >= height()) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width());
        if (x0 < x1) grid_->read_runs(y, x0, x1, fn);
    }

    // The tiles; null for the empty picture.
    const TileGrid* grid() const { return grid_.get(); }
    const Shared<TileGrid>& shared_grid() const { return grid_; }
    // Which storage holds pixel (x, y), to tell shared pixels from copies; null outside.
    const void* storage_at(int x, int y) const;

private:
    Shared<TileGrid> grid_;
};

}  // namespace vellumar
