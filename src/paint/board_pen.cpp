/*
 * Applies pen settings and shapes to both surfaces of a board. Points, lines, boxes and fills turn
 * their positions into whole pixels before drawing; circles pass theirs on unrounded. Settings are
 * kept on the surfaces, not in the pen, so a mode or colour must be set before the shape that
 * needs it, and it outlasts the BoardPen that set it.
 */
#include "paint/board_pen.h"

#include "core/number_rules.h"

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
}

void BoardPen::erase_point(PointF at) {
    const int x = whole(at.x), y = whole(at.y);
    board_.map.draw_point(x, y, board_.map.back_color());
    board_.mapstore.draw_point(x, y, board_.mapstore.back_color());
}

void BoardPen::erase_line(PointF from, PointF to) {
    // All four conversions come before the first draw, so an end point that overflows throws with
    // both surfaces untouched, not with the line erased on Map alone.
    const int x1 = whole(from.x), y1 = whole(from.y), x2 = whole(to.x), y2 = whole(to.y);
    board_.map.draw_line(x1, y1, x2, y2, board_.map.back_color());
    board_.mapstore.draw_line(x1, y1, x2, y2, board_.mapstore.back_color());
}

void BoardPen::line(PointF from, PointF to, ColorRef color) {
    const int x1 = whole(from.x), y1 = whole(from.y), x2 = whole(to.x), y2 = whole(to.y);
    board_.map.draw_line(x1, y1, x2, y2, color);
    board_.mapstore.draw_line(x1, y1, x2, y2, color);
}

void BoardPen::circle(PointF center, float radius, ColorRef color, std::optional<float> aspect) {
    std::optional<double> ratio;
    // An absent aspect stays absent, so the surface can tell it from a given ratio of 1.
    if (aspect) ratio = *aspect;
    board_.map.draw_circle(center.x, center.y, radius, color, ratio);
    board_.mapstore.draw_circle(center.x, center.y, radius, color, ratio);
}

void BoardPen::box(PointF corner1, PointF corner2, ColorRef color) {
    const int x1 = whole(corner1.x), y1 = whole(corner1.y);
    const int x2 = whole(corner2.x), y2 = whole(corner2.y);
    board_.map.draw_box(x1, y1, x2, y2, color);
    board_.mapstore.draw_box(x1, y1, x2, y2, color);
}

void BoardPen::flood_fill(PointF at) {
    const int x = whole(at.x), y = whole(at.y);
    Surface& map = board_.map;
    Surface& store = board_.mapstore;
    const ColorRef target = store.get_pixel(x, y);
    // No colour could be read at this position, so there is no region to fill.
    if (target == kNoPixel) return;
    // Painting a region with its own colour changes no pixel, whatever the pattern.
    auto unchanged = [target](const Surface& s) {
        // The mask drops the top byte: a fill colour of 0x020000FF matches a target of 0x0000FF.
        // Only the copy pen qualifies, as XOR of a colour with itself gives 0 and would change the
        // pixels.
        return s.draw_mode() == DrawMode::CopyPen && (s.fill_color() & 0xFFFFFF) == target;
    };
    if (unchanged(map) && unchanged(store)) return;
    // Right after a commit both surfaces show the same pixels: Map is filled and Mapstore
    // takes its tiles.
    draw_on_both(map, store, [&](Surface& s) { s.flood_fill(x, y, target); });
}

}  // namespace vellumar
