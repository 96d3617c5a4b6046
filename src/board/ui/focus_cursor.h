#pragma once
// Shape2: the rectangle that shows where the next stamp lands. It lies over the board and
// never touches the board's pixels; the pointer passes through it.

#include "tiles/ui/tile_outline.h"

namespace vellumar {

class FocusCursor : public TileOutline {
public:
    explicit FocusCursor(QWidget* board);
};

}  // namespace vellumar
