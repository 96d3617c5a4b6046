#pragma once
// One tile being drawn (or a thing taller than one tile, cut into tiles later): pixels that
// start see-through. Every colour put on it is
// snapped to the set's palette and kept off the three colours that mean something else to
// the editor: the see-through magenta, pure white (Transparent mode drops it too) and the
// sheet's gutter grey.

#include <cstdint>
#include <vector>

#include "core/color_ref.h"
#include "tilesets/palette.h"

namespace vellumar::art {

inline constexpr ColorRef kKey = rgb(255, 0, 255);
inline constexpr ColorRef kGutter = rgb(64, 64, 64);

class TileCanvas {
public:
    TileCanvas(int size, const Palette& palette, std::uint32_t seed)
        : TileCanvas(size, size, palette, seed) {}
    TileCanvas(int width, int height, const Palette& palette, std::uint32_t seed);

    // The tile size: the width; a tall canvas is one tile wide.
    int size() const { return n_; }
    int height() const { return h_; }
    // Lengths in the art are given for a 48-pixel tile and scaled by this.
    double s(double length48) const { return length48 * n_ / 48.0; }
    std::uint32_t seed() const { return seed_; }
    const Palette& palette() const { return palette_; }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < n_ && y < h_; }
    void put(int x, int y, ColorRef c);
    void clear(int x, int y);
    ColorRef get(int x, int y) const;
    bool is_clear(int x, int y) const { return inside(x, y) && get(x, y) == kKey; }
    bool is_solid(int x, int y) const { return inside(x, y) && get(x, y) != kKey; }
    // Only onto see-through pixels: for what grows out into the air.
    void put_in_air(int x, int y, ColorRef c) {
        if (is_clear(x, y)) put(x, y, c);
    }

private:
    int n_, h_;
    const Palette& palette_;
    std::uint32_t seed_;
    std::vector<ColorRef> pixels_;
};

}  // namespace vellumar::art
