/*
 * Converts between scroll steps, view origins and board spots on one axis; spot_under and
 * origin_keeping are used as a pair around a zoom change.
 */
#include "board/board_position.h"

#include <cmath>

#include "board/scroll_range.h"

namespace vellumar {

int zoomed_scroll_range(int standard, int board_length, int view_length, int step, Zoom zoom) {
    return scroll_range(zoom.zoomed(standard), zoom.zoomed(board_length), view_length, step);
}

int nearest_step(int origin, int step) {
    if (step <= 0) return 0;
    return int(std::floor((double(origin) + step / 2.0) / step));
}

// At scale 4, zoomed pixel 10 gives pixel 2, fraction (10 - 8 + 0.5) / 4 = 0.625; origin_keeping
// floors 2.625 * 4 = 10.5 back to 10.
BoardSpot spot_under(int origin, int at, Zoom zoom) {
    const int zoomed = origin + at;
    const int pixel = zoom.surface_at(zoomed);
    if (zoom.shift() < 0) return {pixel, 0.5};
    return {pixel, (zoomed - zoom.zoomed(pixel) + 0.5) / zoom.scale()};
}

int origin_keeping(BoardSpot spot, int at, Zoom zoom) {
    return int(std::floor((spot.pixel + spot.fraction) * zoom.scale())) - at;
}

}  // namespace vellumar
