#pragma once
// What a press on the board works on, as the main window holds it: a new white board without
// a grid, its editor state, the tile undo ring, both tile slots and fake ports.

#include "board/new_board.h"
#include "board/stamping.h"
#include "support/fake_ports.h"

namespace vellumar::testing {

struct StampRig {
    EditorState editor;
    Board board;
    UndoRing ring;
    TileSlots slots;
    FakePlayer cue, music;
    SoundCues sound{cue, music, "/s"};
    FakeEventLoop loop;
    PressContext press{editor, board, ring, slots, sound, loop};

    StampRig() {
        apply_board_colors(board, BoardType::WhiteNoGrid);
        draw_new_board(editor, board);
    }
};

}  // namespace vellumar::testing
