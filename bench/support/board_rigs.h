#pragma once
// The board as the main window holds it, for benchmarks that go through the editor's own
// handlers. Map is on screen: the board view asks it for exact damage, so that a commit or
// an undo compares the tiles it does not share, and every rig here does the same.

#include <benchmark/benchmark.h>

#include "board/new_board.h"
#include "board/stamping.h"
#include "state/board.h"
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

}  // namespace vellumar::bench
