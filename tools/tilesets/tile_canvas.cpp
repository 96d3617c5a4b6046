/*
 * Stores a tile's pixels, with the see-through colour itself marking the unpainted ones.
 */
#include "tilesets/tile_canvas.h"

#include <stdexcept>

namespace vellumar::art {

TileCanvas::TileCanvas(int width, int height, const Palette& palette, std::uint32_t seed)
    : n_(width),
      h_(height),
      palette_(palette),
      seed_(seed),
      pixels_(std::size_t(width) * height, kKey) {
    // Checked once here, since a palette colour equal to kKey would make painted pixels count as
    // clear.
    for (ColorRef c : palette.colors()) {
        if (c == kKey || c == colors::white || c == kGutter || c == colors::black) {
            throw std::logic_error("a palette holds a colour the editor reads otherwise");
        }
    }
}

void TileCanvas::put(int x, int y, ColorRef c) {
    if (inside(x, y)) pixels_[std::size_t(y) * n_ + x] = palette_.snap(c);
}

void TileCanvas::clear(int x, int y) {
    if (inside(x, y)) pixels_[std::size_t(y) * n_ + x] = kKey;
}

// Unlike put and clear, this does no bounds check, so callers must pass a pixel inside the canvas.
ColorRef TileCanvas::get(int x, int y) const { return pixels_[std::size_t(y) * n_ + x]; }

}  // namespace vellumar::art
