#pragma once
// The one pass that writes a SpanSet onto a surface: copy or XOR pen, through a hatch
// pattern for fills. Every drawing primitive ends here.

#include <algorithm>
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

// A colour in a draw mode through a fill pattern, ready to paint runs of rows.
class RunPainter {
public:
    RunPainter(ColorRef color, DrawMode mode, FillStyle pattern = FillStyle::Solid);
    bool paints_nothing() const { return pattern_ == FillStyle::Transparent; }
    // Columns x0..x1 (both included, inside the surface) of row y. Solid runs, the outlines
    // and most fills, are painted here at once; patterns take the longer way.
    void paint(TileRowWriter& rows, int y, int x0, int x1) const {
        if (x1 < x0) return;
        if (pattern_ != FillStyle::Solid) {
            paint_pattern(rows, y, x0, x1);
        } else if (mode_ == DrawMode::XorPen) {
            rows.write(y, x0, x1 + 1, [pen = pen_](StoredPixel* run, int, int count) {
                for (int i = 0; i < count; ++i) run[i] ^= pen;
            });
        } else {
            rows.write(y, x0, x1 + 1, [pen = pen_](StoredPixel* run, int, int count) {
                std::fill_n(run, count, pen);
            });
        }
    }

    // Rows y0..y1 (both included, inside the surface) of column x, as the steep part of a
    // thin line comes.
    void paint_column(TileRowWriter& rows, int x, int y0, int y1) const {
        if (y1 < y0 || paints_nothing()) return;
        if (pattern_ != FillStyle::Solid) {
            for (int y = y0; y <= y1; ++y) paint(rows, y, x, x);
        } else if (mode_ == DrawMode::XorPen) {
            rows.write_column(x, y0, y1 + 1, [pen = pen_](StoredPixel* p, int stride, int n) {
                for (; n > 0; --n, p += stride) *p ^= pen;
            });
        } else {
            rows.write_column(x, y0, y1 + 1, [pen = pen_](StoredPixel* p, int stride, int n) {
                for (; n > 0; --n, p += stride) *p = pen;
            });
        }
    }

private:
    void paint_pattern(TileRowWriter& rows, int y, int x0, int x1) const;

    StoredPixel pen_;
    DrawMode mode_;
    FillStyle pattern_;
};

// Paints the spans (which must lie inside the surface) with `color` in `mode`, only on the
// pixels of `pattern`; the rest keep their colour.
void paint_spans(Surface& surface, const SpanSet& spans, ColorRef color, DrawMode mode,
                 FillStyle pattern = FillStyle::Solid);

}  // namespace vellumar
