#pragma once
// The map board: the visible surface Map and the committed copy Mapstore. Every change is
// drawn on Map and then on Mapstore; Map's background picture catches up by commit.

#include "core/surface.h"

namespace vellumar {

inline constexpr int kBoardWidth = 1924;
inline constexpr int kBoardHeight = 700;

struct Board {
    // Design size until the first new board; both auto-size to opened pictures.
    Surface map{630, 590, true, true};
    Surface mapstore{630, 590, true, true};
    int h_scroll_max = 0;
    int v_scroll_max = 0;
};

}  // namespace vellumar
