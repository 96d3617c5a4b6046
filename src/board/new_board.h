#pragma once
// New boards: the four board types and the drawing of an empty board with its grid.

#include "core/color_ref.h"
#include "state/board.h"
#include "state/editor_state.h"

namespace vellumar {

enum class BoardType { BlackNoGrid, BlackGrid, WhiteNoGrid, WhiteGrid };

struct BoardColors {
    ColorRef back;
    ColorRef line;  // fore and fill colour; the back colour for boards "without" a grid
};

BoardColors board_colors(BoardType type);

// Sets back, fore and fill colour of Map and Mapstore for the board type.
void apply_board_colors(Board& board, BoardType type);

// Resizes both surfaces to 1924 x 700, empties them to their back colour, draws the grid
// whose step is snap_height (2 pixels wide, in each surface's fore colour) and commits
// Map from Mapstore. Throws TypeMismatch when snap_height is not a number.
void draw_new_board(const EditorState& state, Board& board);

}  // namespace vellumar
