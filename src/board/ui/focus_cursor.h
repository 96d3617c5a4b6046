#pragma once
// Shape2: the rectangle that shows where the next stamp lands. It lies over the board and
// never touches the board's pixels; the pointer passes through it.

#include <QRect>

#include "tiles/ui/tile_outline.h"

namespace vellumar {

class SurfaceView;

class FocusCursor : public TileOutline {
public:
    explicit FocusCursor(QWidget* board);

    // The cell of the board it stands over, in board pixels.
    void set_cell(const QRect& on_board) { cell_ = on_board; }
    // Over its cell of the board as `view` shows it, at its zoom and scroll.
    void place(const SurfaceView& view);

private:
    QRect cell_{0, 0, 48, 48};
};

}  // namespace vellumar
