#include "filters/filter_frame.h"

#include <algorithm>

#include "core/number_rules.h"

namespace vellumar {

int gray_of(int red, int green, int blue) {
    // The sum is whole, so a third of it never ends in a half.
    const int total = red + green + blue;
    // A total of 32 gives 10.67 and so 11; the no-colour split (-1, 0, 0) totals -1 and rounds to
    // 0.
    return int(round_half_even(total / 3.0));
}

void map_pixels(Surface& tile, const PixelMap& map) {
    if (map.keeps_every_pixel()) return;  // the tiles stay as they are, shared or not
    tile.rewrite_tiles([&](const StoredPixel* in, StoredPixel* out, std::size_t count) {
        map.apply(in, out, count);
    });
}

StoredTile::StoredTile(const Surface& tile)
    : width_(tile.width()),
      height_(tile.height()),
      pixels_(std::size_t(width_) * std::size_t(height_)) {
    for (int y = 0; y < height_; ++y) read_stored_line(tile, y, row(y));
}

void StoredTile::write_to(Surface& tile) const {
    tile.rewrite_row_runs(tile.bounds(), 0, 0,
                          [&](int y, const StoredPixel*, StoredPixel* run, int x, int count) {
                              std::copy_n(row(y) + x, count, run);
                          });
}

}  // namespace vellumar
