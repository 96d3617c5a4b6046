#pragma once
// Shape2: the rectangle that shows where the next stamp lands. It lies over the board and
// never touches the board's pixels; the pointer passes through it.

#include <QRect>

#include "tiles/ui/tile_outline.h"

namespace vellumar {

class FocusCursor : public TileOutline {
public:
    explicit FocusCursor(QWidget* board);

    // The cell of the board it stands over, in board pixels.
    void set_cell(const QRect& on_board) { cell_ = on_board; }
    // Over its cell of a view that shows the board from `view_origin`.
    void place(const QPoint& view_origin);

private:
    QRect cell_{0, 0, 48, 48};
};

}  // namespace vellumar
