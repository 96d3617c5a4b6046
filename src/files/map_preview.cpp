/*
 * Draws the half-size preview from a snapshot of the committed board, which it only reads.
 */
#include "files/map_preview.h"

#include "core/number_rules.h"

namespace vellumar {

PreviewSize draw_map_preview(Surface& mapzoom, const Surface& mapstore) {
    // Emptied before the resize, so nothing of an earlier preview remains around the quarter drawn
    // below.
    mapzoom.set_picture(Picture());
    mapzoom.resize(mapstore.width(), mapstore.height());
    int half_width = int(int_div(mapstore.width(), 2));
    int half_height = int(int_div(mapstore.height(), 2));
    // A 1 x 1 board still shows one pixel.
    PreviewSize size{std::max(1, half_width), std::max(1, half_height)};
    mapzoom.stretch_copy(mapstore.snapshot(), 0, 0, size.width, size.height);
    return size;
}

}  // namespace vellumar
