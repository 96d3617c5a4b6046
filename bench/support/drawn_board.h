#pragma once
// The editor on a map drawn all over, opened on both surfaces, for the benchmarks of stamps and
// whole-board work at the standard size and on a large map.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/pixel_tiles.h"
#include "support/bench_editor.h"
#include "support/pictures.h"

namespace vellumar::bench {

// A 48 x 48 stamp and the tiles of storage that it can cross (four of 64 x 64): the bytes a
// stamp is about.
inline constexpr std::size_t kStampTiles = std::size_t((47 + kTileWidth - 1) / kTileWidth + 1) *
                                           std::size_t((47 + kTileHeight - 1) / kTileHeight + 1);
inline constexpr std::size_t kStampBytes =
    48 * 48 * 4 + kStampTiles * std::size_t(kTileWidth) * kTileHeight * 4;

// With an orange tile in the left slot.
struct DrawnBoardEditor : BenchEditor {
    DrawnBoardEditor(int width, int height) {
        editor.tile_slots().left.store.set_back_color(colors::orange);
        const Picture picture = landscape(width, height);
        board.mapstore.set_picture(picture);
        board.map.set_picture(picture);
        board.map.take_damage();
    }
    void press(float x, float y) { editor.board_mouse_down(MouseButton::Left, x, y); }
    int width() const { return board.map.width(); }
    int height() const { return board.map.height(); }
    // Presses that wander over the whole board, as the mouse does.
    float x(int i) const { return float((std::int64_t(i) * 2053) % (width() - 48)); }
    float y(int i) const { return float((std::int64_t(i) * 1151) % (height() - 48)); }
};

// The standard board and a large map.
inline void board_sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({1924, 700})->Args({8192, 4096});
}

}  // namespace vellumar::bench
