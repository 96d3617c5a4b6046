/*
 * Builds a red tile outline, 48 pixels square, over the board.
 */
#include "board/ui/focus_cursor.h"

namespace vellumar {

FocusCursor::FocusCursor(QWidget* board) : TileOutline(board, colors::red) {
    setObjectName("Shape2");
    resize(48, 48);
}

}  // namespace vellumar
