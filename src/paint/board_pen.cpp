#include "paint/board_pen.h"

#include <algorithm>
#include <cmath>

#include "core/number_rules.h"
#include "core/raster_fill.h"
#include "core/raster_paint.h"

namespace vellumar {

namespace {

int whole(float v) { return to_int32(v); }

}  // namespace

void BoardPen::set_draw_mode(DrawMode mode) {
    board_.map.set_draw_mode(mode);
    board_.mapstore.set_draw_mode(mode);
}

void BoardPen::set_fill_style(FillStyle style) {
    board_.map.set_fill_style(style);
    board_.mapstore.set_fill_style(style);
}

void BoardPen::set_fill_color(ColorRef color) {
    board_.map.set_fill_color(color);
    board_.mapstore.set_fill_color(color);
}

void BoardPen::set_draw_width(int width) {
    board_.map.set_draw_width(width);
    board_.mapstore.set_draw_width(width);
}

void BoardPen::point(PointF at, ColorRef color) {
    const int x = whole(at.x), y = whole(at.y);
    board_.map.draw_point(x, y, color);
    board_.mapstore.draw_point(x, y, color);
    touch(x, y, x, y);
}

void BoardPen::erase_point(PointF at) {
    const int x = whole(at.x), y = whole(at.y);
    board_.map.draw_point(x, y, board_.map.back_color());
    board_.mapstore.draw_point(x, y, board_.mapstore.back_color());
    touch(x, y, x, y);
}

void BoardPen::line(PointF from, PointF to, ColorRef color) {
    const int x1 = whole(from.x), y1 = whole(from.y), x2 = whole(to.x), y2 = whole(to.y);
    board_.map.draw_line(x1, y1, x2, y2, color);
    board_.mapstore.draw_line(x1, y1, x2, y2, color);
    touch(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void BoardPen::circle(PointF center, float radius, ColorRef color, std::optional<float> aspect) {
    std::optional<double> ratio;
    if (aspect) ratio = *aspect;
    board_.map.draw_circle(center.x, center.y, radius, color, ratio);
    board_.mapstore.draw_circle(center.x, center.y, radius, color, ratio);
    const auto [rx, ry] = ellipse_radii(radius, ratio);
    if (!std::isfinite(rx) || !std::isfinite(ry)) return;
    touch(center.x - rx, center.y - ry, center.x + rx, center.y + ry);
}

void BoardPen::box(PointF corner1, PointF corner2, ColorRef color) {
    const int x1 = whole(corner1.x), y1 = whole(corner1.y);
    const int x2 = whole(corner2.x), y2 = whole(corner2.y);
    board_.map.draw_box(x1, y1, x2, y2, color);
    board_.mapstore.draw_box(x1, y1, x2, y2, color);
    touch(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void BoardPen::flood_fill(PointF at) {
    const int x = whole(at.x), y = whole(at.y);
    Surface& map = board_.map;
    Surface& store = board_.mapstore;
    const ColorRef target = store.get_pixel(x, y);
    if (target == kNoPixel) return;
    // Painting a region with its own colour changes no pixel, whatever the pattern.
    auto unchanged = [target](const Surface& s) {
        return s.draw_mode() == DrawMode::CopyPen && (s.fill_color() & 0xFFFFFF) == target;
    };
    if (unchanged(map) && unchanged(store)) return;
    // Right after a commit both surfaces show the same pixels; one search then serves both.
    const bool same_drawing = map.snapshot().grid() == store.snapshot().grid();
    const SpanSet map_region = flood_region(map, x, y, target);
    std::optional<SpanSet> store_region;
    if (!same_drawing) store_region = flood_region(store, x, y, target);
    paint_spans(map, map_region, map.fill_color(), map.draw_mode(), map.fill_style());
    paint_spans(store, store_region ? *store_region : map_region, store.fill_color(),
                store.draw_mode(), store.fill_style());
    if (map.fill_style() == FillStyle::Transparent || map_region.empty()) return;
    const Rect r = map_region.bounds();
    touch(r.x, r.y, r.right() - 1, r.bottom() - 1);
}

void BoardPen::touch(double left, double top, double right, double bottom) {
    // Half the draw width reaches past the outline; one more pixel covers the rounding of
    // ring and dot edges.
    const double reach = board_.map.draw_width() / 2 + 1;
    const Rect bounds = board_.map.bounds();
    const double l = std::floor(left - reach), t = std::floor(top - reach);
    const double r = std::ceil(right + reach), b = std::ceil(bottom + reach);
    if (!(l < bounds.right() && t < bounds.bottom() && r >= 0 && b >= 0)) return;
    const int x0 = int(std::max(l, 0.0)), y0 = int(std::max(t, 0.0));
    const int x1 = int(std::min(r, double(bounds.right() - 1)));
    const int y1 = int(std::min(b, double(bounds.bottom() - 1)));
    repaint_ = repaint_.united({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
}

}  // namespace vellumar
