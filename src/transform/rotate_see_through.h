#pragma once
// The anti-aliased turn of a tile with see-through parts: the tile's pixels blend only with
// the tile's, and the mask that comes out is hard, so a see-through stamp of the turned tile
// brings no fringe of the transparency colour (or of the white read beyond the tile).

#include "core/surface.h"

namespace vellumar {

// Clears `store`, then draws `tile` on it turned clockwise by `degrees` about its centre, and
// `mask` from `tile_mask` (white: see-through, anything else: the tile's), with the geometry
// and valid area of rotate_surface. Of the four source pixels around a turned position, those
// that are see-through, and those beyond the tile, carry no weight of the tile's: where the
// tile's share of the bilinear weights is at least one half, the pixel is the tile's (black in
// the mask) and its colour the blend of its tile neighbours alone, renormalised over their
// weights; otherwise it is see-through (white in the mask) and blends the see-through
// neighbours alone, those beyond the tile reading as white. A pixel whose position falls
// outside the valid area is undrawn: the store's background shows, and the mask is white.
void rotate_see_through(const Surface& tile, const Surface& tile_mask, Surface& store,
                        Surface& mask, double degrees);

}  // namespace vellumar
