#pragma once
// The board as the main window holds it, for benchmarks that go through the editor's own
// handlers. Map is on screen: the board view asks it for exact damage, so that a commit or
// an undo compares the tiles it does not share, and every rig here does the same.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "board/board.h"
#include "board/new_board.h"
#include "board/stamping.h"
#include "core/pixel_tiles.h"
#include "support/pictures.h"
#include "support/ports.h"

namespace vellumar::bench {

// File > New on a board whose Map is on screen.
inline void new_board_on_screen(EditorState& editor, Board& board, BoardType type) {
    board.map.set_exact_damage(true);
    apply_board_colors(board, type);
    draw_new_board(editor, board);
}

// The refresh tick after a change: the commit, and the view taking what to repaint.
inline void refresh_tick(Board& board) {
    commit(board.map, board.mapstore);
    benchmark::DoNotOptimize(board.map.take_damage());
}

// Everything a press on the board touches, with an orange tile in the left slot; the board
// itself is the one the rig is built on.
struct PressRig {
    EditorState editor;
    Board board;
    UndoRing ring;
    TileSlots slots;
    SilentPlayer cue, music;
    SoundCues sound{cue, music, "/sounds"};
    NoEvents loop;
    PressContext context{editor, board, ring, slots, sound, loop};

    PressRig() {
        board.map.set_exact_damage(true);
        slots.left.store.set_back_color(colors::orange);
    }
    void refresh_tick() { bench::refresh_tick(board); }
};

// A 48 x 48 stamp and the tiles of storage that it can cross (four of 64 x 64): the bytes a
// stamp is about.
inline constexpr std::size_t kStampTiles = std::size_t((47 + kTileWidth - 1) / kTileWidth + 1) *
                                           std::size_t((47 + kTileHeight - 1) / kTileHeight + 1);
inline constexpr std::size_t kStampBytes =
    48 * 48 * 4 + kStampTiles * std::size_t(kTileWidth) * kTileHeight * 4;

// Everything a press on the board touches, on a map of the given size drawn all over, opened
// on both surfaces.
struct DrawnBoardRig : PressRig {
    DrawnBoardRig(int width, int height) {
        const Picture picture = landscape(width, height);
        board.mapstore.set_picture(picture);
        board.map.set_picture(picture);
        board.map.take_damage();
    }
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
