#pragma once
// The one pass that writes a SpanSet onto a surface: copy or XOR pen, through a hatch
// pattern for fills. Every drawing primitive ends here.

#include <cstdint>

#include "core/color_ref.h"
#include "core/raster_spans.h"
#include "core/surface.h"

namespace vellumar {

// Which columns of row y a fill style paints: bit k is set when the pixels with
// x % 8 == k are painted. The patterns sit on an 8-pixel grid tied to the surface origin,
// so neighbouring fills line up: horizontal lines on y % 8 == 0, vertical on x % 8 == 0,
// upward diagonals "/" on (x + y) % 8 == 0, downward "\" on (x - y) % 8 == 0; the crosses
// are the unions. Solid paints all, transparent none.
std::uint8_t hatch_row_mask(FillStyle style, int y);

// Paints the spans (which must lie inside the surface) with `color` in `mode`, only on the
// pixels of `pattern`; the rest keep their colour.
void paint_spans(Surface& surface, const SpanSet& spans, ColorRef color, DrawMode mode,
                 FillStyle pattern = FillStyle::Solid);

}  // namespace vellumar
