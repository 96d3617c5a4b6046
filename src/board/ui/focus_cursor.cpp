/*
 * Keeps its cell in board pixels and turns it into widget geometry only in place().
 */
#include "board/ui/focus_cursor.h"

#include "core/ui/surface_view.h"

namespace vellumar {

FocusCursor::FocusCursor(QWidget* board) : TileOutline(board, colors::red) {
    setObjectName("Shape2");
    resize(48, 48);
}

// Must run again after set_cell or a change of zoom or scroll, since set_cell moves nothing.
void FocusCursor::place(const SurfaceView& view) { setGeometry(view.on_view(cell_)); }

}  // namespace vellumar
