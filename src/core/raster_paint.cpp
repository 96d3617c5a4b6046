/*
 * Paints runs of one colour into a surface's rows, by copy or XOR, through an eight-bit column
 * mask worked out from the fill style and the row. paint_spans builds one painter, opens the
 * surface once for the spans' bounding box and hands over span after span. Solid runs are finished
 * in the header; the patterned ones come to paint_pattern here.
 */
#include "core/raster_paint.h"

#include <algorithm>

namespace vellumar {

namespace {

constexpr std::uint8_t kAllColumns = 0xFF;

// The remainder takes the sign of v, so adding 8 and reducing again brings it into 0..7: -3 stays
// -3, then becomes 5.
int mod8(int v) { return ((v % 8) + 8) % 8; }

std::uint8_t column_bit(int residue) { return std::uint8_t(1u << mod8(residue)); }

// Columns x .. x + count - 1 of a row, as stored, starting at `run`.
void paint_run(StoredPixel* run, int x, int count, StoredPixel pen, DrawMode mode,
               std::uint8_t mask) {
    if (mask == kAllColumns) {
        if (mode == DrawMode::XorPen) {
            for (int i = 0; i < count; ++i) run[i] ^= pen;
        } else {
            std::fill_n(run, count, pen);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        // x is the surface column of run[0], so the pattern keeps its phase wherever a run starts:
        // x = 6 and i = 3 test bit 1.
        if (!(mask >> ((x + i) & 7) & 1)) continue;
        if (mode == DrawMode::XorPen) {
            run[i] ^= pen;
        } else {
            run[i] = pen;
        }
    }
}

}  // namespace

std::uint8_t hatch_row_mask(FillStyle style, int y) {
    const bool on_row = mod8(y) == 0;
    switch (style) {
        case FillStyle::Solid:
            return kAllColumns;
        case FillStyle::Transparent:
            return 0;
        case FillStyle::HorizontalLine:
            return on_row ? kAllColumns : 0;
        case FillStyle::VerticalLine:
            return column_bit(0);
        case FillStyle::UpwardDiagonal:
            // x + y is a multiple of 8 where x equals -y modulo 8: row 3 paints column 5.
            return column_bit(-y);
        case FillStyle::DownwardDiagonal:
            return column_bit(y);
        case FillStyle::Cross:
            return on_row ? kAllColumns : column_bit(0);
        case FillStyle::DiagonalCross:
            return column_bit(-y) | column_bit(y);
    }
    return 0;
}

RunPainter::RunPainter(ColorRef color, DrawMode mode, FillStyle pattern)
    // The XOR pen leaves the stored pixels' top byte alone.
    : pen_(mode == DrawMode::XorPen ? to_stored(color) & kStoredColorBits : to_stored(color)),
      mode_(mode),
      pattern_(pattern) {}

void RunPainter::paint_pattern(TileRowWriter& rows, int y, int x0, int x1) const {
    const std::uint8_t mask = hatch_row_mask(pattern_, y);
    if (mask == 0) return;
    rows.write(y, x0, x1 + 1, [&](StoredPixel* run, int x, int count) {
        paint_run(run, x, count, pen_, mode_, mask);
    });
}

void paint_spans(Surface& surface, const SpanSet& spans, ColorRef color, DrawMode mode,
                 FillStyle pattern) {
    const RunPainter painter(color, mode, pattern);
    if (painter.paints_nothing() || spans.empty()) return;
    surface.write_rows(spans.bounds(), [&](TileRowWriter& rows) {
        // XOR depends on spans() returning disjoint runs; a pixel visited twice would get its old
        // colour back.
        for (const RowSpan& span : spans.spans()) painter.paint(rows, span.y, span.x0, span.x1);
    });
}

}  // namespace vellumar
