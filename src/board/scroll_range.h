#pragma once
// How far the main window's scroll bars move the board.

namespace vellumar {

// The maximum of a scroll bar that moves the board `step` pixels a step, for a board
// `board_length` pixels long in a view that shows `view_length` pixels of it at value 0:
// `standard`, the range a new board sets, or more where that leaves the board's far edge
// out of reach, so that the far edge of any board can be scrolled into the view. A view
// that shows nothing (a window not laid out yet) has nothing to reach: `standard`.
int scroll_range(int standard, int board_length, int view_length, int step);

}  // namespace vellumar
