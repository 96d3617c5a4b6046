#pragma once
// Finding the region a flood fill paints, apart from painting it, so the search reads a
// drawing that does not change under it.

#include "core/color_ref.h"
#include "core/raster_spans.h"
#include "core/surface.h"

namespace vellumar {

// The pixels of exactly `color` (low 24 bits) joined to (x, y) through their left, right,
// upper and lower neighbours, in a width x height row-major image. Empty when (x, y) is
// outside or has another colour. Scanline search with an explicit stack, so a region the
// size of the whole board needs no deep recursion.
SpanSet flood_region(const ColorRef* pixels, int width, int height, int x, int y, ColorRef color);

// The same region in a surface's drawing, read through its rows, so the search does not
// depend on how the surface lays out its pixels.
SpanSet flood_region(const Surface& surface, int x, int y, ColorRef color);

}  // namespace vellumar
