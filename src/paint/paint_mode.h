#pragma once
// Switching between TileSet and Paint mode: the copy of the board kept on entry, the
// "Satisfied?" question on leaving, and the return to TileSet mode when the board is
// replaced.

#include "paint/paint_state.h"

namespace vellumar {

// What the window shows after a mode switch. With paint_mode, OptPaint is selected,
// FramePaint shown, frmLayers, picDelTile and picSnap hidden and Check1 cleared; without
// it, the opposite. Check1's own Click handling runs when this changes its value.
struct ModeView {
    bool paint_mode = false;
    bool show_undo_bar = false;         // frmundoRedo shown again (leaving with Yes or No)
    bool close_tileset_window = false;  // Mapsform closed if open
    bool start_refresh = false;         // Timerrefresh: commit Map on the next tick
};

// OptPaint Click.
ModeView enter_paint_mode(PaintContext& context);

// OptTileset Click. With paint changes, asks whether to keep them: Yes keeps them as one
// tile-mode undo step, No brings back the board of the entry into paint mode, Cancel stays
// in paint mode (entering it afresh).
ModeView leave_paint_mode(PaintContext& context);

// Opening a map and creating a new board: paint changes dropped and TileSet mode, without
// a question.
ModeView board_replaced(PaintContext& context);

}  // namespace vellumar
