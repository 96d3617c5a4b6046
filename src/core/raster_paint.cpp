#include "core/raster_paint.h"

#include <algorithm>

namespace vellumar {

namespace {

constexpr std::uint8_t kAllColumns = 0xFF;

int mod8(int v) { return ((v % 8) + 8) % 8; }

std::uint8_t column_bit(int residue) { return std::uint8_t(1u << mod8(residue)); }

void paint_run(ColorRef* row, int x0, int x1, ColorRef color, DrawMode mode, std::uint8_t mask) {
    if (mask == kAllColumns) {
        if (mode == DrawMode::XorPen) {
            for (int x = x0; x <= x1; ++x) row[x] ^= color;
        } else {
            std::fill(row + x0, row + x1 + 1, color);
        }
        return;
    }
    for (int x = x0; x <= x1; ++x) {
        if (!(mask >> (x & 7) & 1)) continue;
        if (mode == DrawMode::XorPen) {
            row[x] ^= color;
        } else {
            row[x] = color;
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

void paint_spans(Surface& surface, const SpanSet& spans, ColorRef color, DrawMode mode,
                 FillStyle pattern) {
    if (pattern == FillStyle::Transparent || spans.empty()) return;
    const Rect area = spans.bounds().intersected(surface.bounds());
    if (area.empty()) return;
    color &= 0xFFFFFF;
    ColorRef* pixels = surface.writable_pixels(area);
    const int width = surface.width();
    for (const RowSpan& span : spans.spans()) {
        if (span.y < area.y || span.y >= area.bottom()) continue;
        const int x0 = std::max(span.x0, 0), x1 = std::min(span.x1, width - 1);
        if (x1 < x0) continue;
        const std::uint8_t mask = hatch_row_mask(pattern, span.y);
        if (mask == 0) continue;
        paint_run(pixels + std::size_t(span.y) * width, x0, x1, color, mode, mask);
    }
}

}  // namespace vellumar
