#pragma once
// Draws one primitive on both board surfaces, Map first and then Mapstore with the same
// arguments. Each surface records the pixels it changes, which the board view repaints.

#include <optional>

#include "core/surface.h"
#include "paint/paint_state.h"
#include "state/board.h"

namespace vellumar {

class BoardPen {
public:
    explicit BoardPen(Board& board) : board_(board) {}

    void set_draw_mode(DrawMode mode);
    void set_fill_style(FillStyle style);
    void set_fill_color(ColorRef color);
    void set_draw_width(int width);

    // Positions are board pixels; they round half to even to whole pixels and throw
    // OverflowError when they cannot.
    void point(PointF at, ColorRef color);
    // A dot in each surface's own back colour.
    void erase_point(PointF at);
    // A line in each surface's own back colour; its round ends are the dots of erase_point.
    void erase_line(PointF from, PointF to);
    void line(PointF from, PointF to, ColorRef color);
    void circle(PointF center, float radius, ColorRef color, std::optional<float> aspect = {});
    void box(PointF corner1, PointF corner2, ColorRef color);
    // Paints the region of the colour that Mapstore shows at `at`, on each surface from its
    // own pixels, with the surface's fill colour and fill style.
    void flood_fill(PointF at);

private:
    Board& board_;
};

}  // namespace vellumar
