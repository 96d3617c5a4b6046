#pragma once
// Finding the region a flood fill paints, apart from painting it, so the search reads a
// drawing that does not change under it.

#include "core/color_ref.h"
#include "core/raster_spans.h"
#include "core/surface.h"

namespace vellumar {

// The pixels of exactly `color` joined to (x, y) through their left, right, upper and lower
// neighbours on the surface's drawing. Empty when (x, y) is outside or has another colour,
// and for a value with any of the top eight bits set, such as the kNoPixel that get_pixel
// reads outside a surface: no pixel has it. Scanline search with an explicit stack, so a
// region the size of the whole board needs no deep recursion.
SpanSet flood_region(const Surface& surface, int x, int y, ColorRef color);

}  // namespace vellumar
