#pragma once
// The pictures and surfaces the benchmarks draw on, made the same way wherever two of them
// measure the same kind of board.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/picture.h"
#include "core/surface.h"
#include "state/board.h"

namespace vellumar::bench {

// A picture drawn all over, so that no two areas of it hold the same pixels.
inline Picture landscape(int width, int height) {
    std::vector<ColorRef> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[std::size_t(y) * width + x] = rgb(x * 7, y * 3, (x ^ y) & 0xFF);
        }
    }
    return Picture(width, height, std::move(pixels));
}

// Every pixel a colour of its own from a fixed sequence: noise with no two runs alike.
inline Picture noise(int width, int height) {
    std::vector<ColorRef> pixels(std::size_t(width) * height);
    std::uint32_t state = 12345;
    for (ColorRef& p : pixels) {
        state = state * 1664525u + 1013904223u;
        p = state >> 8;
    }
    return Picture(width, height, std::move(pixels));
}

// A board-sized surface with a grey box outlined in white across most of it.
inline Surface boxed_board() {
    Surface s(kBoardWidth, kBoardHeight, true, true);
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(colors::grey);
    s.draw_box(100, 100, 1800, 600, colors::white);
    return s;
}

// The surface as the board view shows it: a new covering picture damages only the pixels it
// changes, at the cost of comparing the tiles it does not share.
inline Surface on_screen(Surface s) {
    s.set_exact_damage(true);
    return s;
}

}  // namespace vellumar::bench
