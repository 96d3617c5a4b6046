#pragma once
// Stamping slot tiles on the board in TileSet mode: where a stamp lands, the press itself,
// the focus cursor that shows where the next one lands, and the snap-value answer.

#include <string>

#include "board/undo_history.h"
#include "core/event_loop_port.h"
#include "core/mouse_button.h"
#include "core/rect.h"
#include "core/sound_cues.h"
#include "state/board.h"
#include "state/editor_state.h"
#include "tiles/pick_tile.h"
#include "tiles/tile_slot.h"

namespace vellumar {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// The grid cell of a press at (x, y): with snap on, column and row from the rounded
// position over the snap steps, the corner back on the grid; without it, the rounded
// position. Throws (OverflowError, DivisionByZero, TypeMismatch) on a position or snap
// step that cannot be computed.
Point stamp_corner(const EditorState& state, float x, float y);

// Where the focus cursor shows the next stamp for a pointer at (x, y).
Rect focus_cursor_rect(const EditorState& state, float x, float y);

struct PressContext {
    EditorState& editor;
    Board& board;
    UndoRing& tile_ring;
    TileSlots& tile_slots;
    SoundCues& sound;
    EventLoopPort& loop;
};

struct PressResult {
    bool refresh_board = false;  // Timerrefresh: commit Map on the next tick
    PanelSwitch panels = PanelSwitch::None;
};

// A press on the board in TileSet mode, in the order of its steps: dirty, the undo copy,
// the cell, the eraser (delete mode), the panel focus, pending events, the transparent
// stamp (Transparent mode), the cue, the undo step, the opaque stamp onto Map and then
// Mapstore. Errors end it quietly after the undo copy.
PressResult press_on_board(MouseButton button, float x, float y, PressContext& context);

// The snap-value box's answer: a number from 1 to 500 sets both snap steps (the vertical
// one as typed); anything else changes nothing. Returns whether it was taken.
bool apply_snap_answer(EditorState& state, const std::string& answer);

}  // namespace vellumar
