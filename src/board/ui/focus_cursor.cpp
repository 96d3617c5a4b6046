#include "board/ui/focus_cursor.h"

namespace vellumar {

FocusCursor::FocusCursor(QWidget* board) : TileOutline(board, colors::red) {
    setObjectName("Shape2");
    resize(48, 48);
}

void FocusCursor::place(const QPoint& view_origin) { setGeometry(cell_.translated(-view_origin)); }

}  // namespace vellumar
