#include "paint/paint_strokes.h"

#include <cmath>

#include "core/number_rules.h"
#include "paint/board_pen.h"

namespace vellumar {

namespace {

constexpr std::int16_t kRipple = 2;  // tool_value of "2 = Ripple Effect"
constexpr float kFlatAspect = 100;   // the aspect when the division fails

bool ripple(const PaintState& p) { return p.tool_value == kRipple; }

// Rubber bands are drawn with the XOR pen, so drawing the same band again erases it. Each
// is drawn from the stroke's fields as they stand, which is how the erasing step finds
// the band it drew last.
void draw_line_band(BoardPen& pen, const PaintState& p) {
    pen.line(p.line_start, p.line_end, p.rubber_color);
}
void draw_circle_band(BoardPen& pen, const PaintState& p) {
    pen.circle(p.circle_center, p.circle_radius, p.rubber_color);
}
void draw_ellipse_band(BoardPen& pen, const PaintState& p) {
    pen.circle(p.ellipse_center, p.ellipse_radius, p.rubber_color, p.ellipse_aspect);
}
void draw_box_band(BoardPen& pen, const PaintState& p) {
    pen.box(p.box_start, p.box_end, p.rubber_color);
}

using DrawBand = void (*)(BoardPen&, const PaintState&);

// The band the active tool drags, or null for the tools without one.
DrawBand band_of(const PaintState& p) {
    if (!p.active_tool) return nullptr;
    switch (*p.active_tool) {
        case PaintTool::StraightLine:
            return draw_line_band;
        case PaintTool::Circle:
        case PaintTool::FilledCircle:
            return draw_circle_band;
        case PaintTool::Ellipse:
        case PaintTool::FilledEllipse:
            return draw_ellipse_band;
        case PaintTool::Rectangle:
        case PaintTool::FilledRectangle:
            return draw_box_band;
        default:
            return nullptr;
    }
}

// Erases the band drawn last, if one stands, unless the ripple effect keeps it: the shapes
// have that switch, the straight line none. It is drawn again in the XOR pen from the
// fields it was drawn from, so the board gets back every pixel it covered.
void erase_last_band(BoardPen& pen, const PaintState& p) {
    if (!p.band_shown || (ripple(p) && p.active_tool != PaintTool::StraightLine)) return;
    if (DrawBand draw = band_of(p)) draw(pen, p);
}

// Draws the active tool's band, which the next erase then takes away.
void show_band(BoardPen& pen, PaintState& p) {
    band_of(p)(pen, p);
    p.band_shown = true;
}

void measure_circle(PaintState& p) {
    p.circle_radius = paint_distance(p.circle_center, p.circle_point);
}

void measure_ellipse(PaintState& p) {
    p.ellipse_radius = paint_distance(p.ellipse_center, p.ellipse_point);
    p.ellipse_aspect = paint_aspect(p.ellipse_point, p.ellipse_start);
}

// Bands take their colour from the left colour as it is now, at the press as on every
// drag event, so each erase draws in the colour its band was drawn in; the straight line
// turns black and white into blue like the shapes do.
void start_band(BoardPen& pen, PaintContext& c) {
    c.paint.rubber_color = rubber_color_for(c.editor.paint_color_left);
    pen.set_draw_mode(DrawMode::XorPen);
}

void slanted_stroke(BoardPen& pen, PaintContext& c) {
    PaintState& p = c.paint;
    if (c.editor.brush_size == 1 || c.editor.brush_size == 3) pen.set_draw_width(3);
    p.slant_end = {p.pointer_pos.x - p.tool_value, p.pointer_pos.y + p.tool_value};
    pen.line(p.pointer_pos, p.slant_end, p.current_color);
}

void press(MouseButton button, PaintContext& c, BoardPen& pen) {
    PaintState& p = c.paint;
    if (!p.active_tool) return;
    switch (*p.active_tool) {
        case PaintTool::StraightLine:
            p.line_start = p.line_end = p.pointer_pos;
            break;
        case PaintTool::Point:
            pen.point(p.pointer_pos, p.current_color);
            break;
        case PaintTool::Circle:
        case PaintTool::FilledCircle:
            p.circle_center = p.circle_point = p.pointer_pos;
            p.circle_filled = p.active_tool == PaintTool::FilledCircle;
            start_band(pen, c);
            measure_circle(p);
            show_band(pen, p);
            break;
        case PaintTool::Ellipse:
        case PaintTool::FilledEllipse:
            p.ellipse_start = p.ellipse_center = p.ellipse_point = p.pointer_pos;
            p.ellipse_filled = p.active_tool == PaintTool::FilledEllipse;
            start_band(pen, c);
            p.ellipse_radius = paint_distance(p.ellipse_center, p.ellipse_point);
            p.ellipse_aspect = 1;  // the press draws without an aspect
            show_band(pen, p);
            break;
        case PaintTool::Rectangle:
        case PaintTool::FilledRectangle:
            pen.set_fill_color(c.editor.paint_color_right);
            p.box_filled = p.active_tool == PaintTool::FilledRectangle;
            p.box_start = p.box_end = p.pointer_pos;
            break;
        case PaintTool::Eraser:
            p.stroke_last = p.pointer_pos;
            pen.erase_point(p.pointer_pos);
            break;
        case PaintTool::FreeLine:
        case PaintTool::Fan:
            p.stroke_last = p.pointer_pos;
            break;
        case PaintTool::ColorPicker: {
            const ColorRef picked =
                c.board.map.get_pixel(to_int32(p.pointer_pos.x), to_int32(p.pointer_pos.y));
            if (picked == kNoPixel) break;  // off the board: no colour to take
            (button == MouseButton::Left ? c.editor.paint_color_left : c.editor.paint_color_right) =
                picked;
            break;
        }
        case PaintTool::SlantedStroke:
            slanted_stroke(pen, c);
            break;
        case PaintTool::FloodFill:
            pen.set_fill_color(p.current_color);
            pen.flood_fill(p.pointer_pos);
            break;
    }
}

// One drag of a rubber band: the band drawn last goes (unless the ripple effect keeps it),
// the stroke follows the pointer, and its new band is drawn.
template <typename Follow>
void move_band(BoardPen& pen, PaintContext& c, Follow follow) {
    PaintState& p = c.paint;
    start_band(pen, c);
    // A shape's band is its outline alone; a filled shape fills at the release.
    if (p.active_tool != PaintTool::StraightLine) pen.set_fill_style(FillStyle::Transparent);
    erase_last_band(pen, p);
    follow(p);
    show_band(pen, p);
}

void drag(PaintContext& c, BoardPen& pen) {
    PaintState& p = c.paint;
    if (!p.active_tool) return;
    switch (*p.active_tool) {
        case PaintTool::FreeLine:
            pen.line(p.stroke_last, p.pointer_pos, p.current_color);
            if (p.tool_value != 0) {
                const PointF offset{p.stroke_last.x + p.tool_value, p.stroke_last.y + p.tool_value};
                pen.line(offset, p.pointer_pos, p.current_color);
            }
            p.stroke_last = p.pointer_pos;
            break;
        case PaintTool::Fan:
            pen.line(p.stroke_last, p.pointer_pos, p.current_color);
            break;
        case PaintTool::Eraser:
            // Joined to the last position, so the band has no gaps however far apart the
            // mouse events come.
            pen.erase_line(p.stroke_last, p.pointer_pos);
            p.stroke_last = p.pointer_pos;
            break;
        case PaintTool::StraightLine:
            move_band(pen, c, [](PaintState& s) { s.line_end = s.pointer_pos; });
            break;
        case PaintTool::Circle:
        case PaintTool::FilledCircle:
            move_band(pen, c, [](PaintState& s) {
                s.circle_point = s.pointer_pos;
                measure_circle(s);
            });
            break;
        case PaintTool::Ellipse:
        case PaintTool::FilledEllipse:
            move_band(pen, c, [](PaintState& s) {
                s.ellipse_point = s.pointer_pos;
                measure_ellipse(s);
            });
            break;
        case PaintTool::Rectangle:
        case PaintTool::FilledRectangle:
            move_band(pen, c, [](PaintState& s) { s.box_end = s.pointer_pos; });
            break;
        case PaintTool::SlantedStroke:
            slanted_stroke(pen, c);
            break;
        case PaintTool::Point:
        case PaintTool::ColorPicker:
        case PaintTool::FloodFill:
            break;
    }
}

// Every stroke starts and ends in the copy mode, with no band on the board. At a release
// the last band goes before the final shape is drawn, so a release away from the last drag
// event leaves no stray band. A press while another button still holds a stroke (each
// button reports its own press) starts afresh, and the band of the stroke it cuts short
// goes the same way.
void drop_band(BoardPen& pen, PaintState& p) {
    try {
        erase_last_band(pen, p);
    } catch (const NumberError&) {
        // The band was drawn from these fields, so it can be drawn again.
    }
    p.band_shown = false;
    pen.set_draw_mode(DrawMode::CopyPen);
}

void release(PaintContext& c, BoardPen& pen) {
    PaintState& p = c.paint;
    if (!p.active_tool) return;
    switch (*p.active_tool) {
        case PaintTool::StraightLine:
            p.line_end = p.pointer_pos;
            pen.line(p.line_start, p.line_end, p.current_color);
            break;
        case PaintTool::Circle:
        case PaintTool::FilledCircle:
            p.circle_point = p.pointer_pos;
            measure_circle(p);
            if (p.circle_filled) {
                pen.set_fill_color(c.editor.paint_color_right);
                pen.set_fill_style(FillStyle(p.fill_type));
            }
            pen.circle(p.circle_center, p.circle_radius, p.current_color);
            break;
        case PaintTool::Ellipse:
        case PaintTool::FilledEllipse:
            p.ellipse_point = p.pointer_pos;
            pen.set_fill_color(c.editor.paint_color_right);
            if (p.ellipse_filled) pen.set_fill_style(FillStyle(p.fill_type));
            measure_ellipse(p);
            pen.circle(p.ellipse_center, p.ellipse_radius, p.current_color, p.ellipse_aspect);
            break;
        case PaintTool::Rectangle:
        case PaintTool::FilledRectangle:
            p.box_end = p.pointer_pos;
            pen.set_fill_style(p.box_filled ? FillStyle(p.fill_type) : FillStyle::Transparent);
            pen.box(p.box_start, p.box_end, p.current_color);
            break;
        default:
            break;
    }
}

}  // namespace

void end_stroke(PaintContext& c) {
    BoardPen pen(c.board);
    drop_band(pen, c.paint);
}

void forget_stroke(PaintContext& c) {
    c.paint.band_shown = false;
    end_stroke(c);
}

float paint_distance(PointF a, PointF b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    return std::isfinite(d) ? d : 0.0f;
}

float paint_aspect(PointF p, PointF s) {
    const float across = std::abs(p.x - s.x);
    if (across == 0) return kFlatAspect;
    const float aspect = std::abs(p.y - s.y) / across;
    return std::isfinite(aspect) ? aspect : kFlatAspect;
}

ColorRef rubber_color_for(ColorRef left_color) {
    return left_color == colors::black || left_color == colors::white ? colors::blue : left_color;
}

PaintEventResult paint_mouse_down(MouseButton button, float x, float y, PaintContext& c) {
    PaintEventResult result;
    if (c.editor.edit_mode != EditMode::Paint) return result;
    PaintState& p = c.paint;
    c.paint_ring.before_action = c.board.map.picture();
    if (button == MouseButton::Left) p.current_color = c.editor.paint_color_left;
    if (button == MouseButton::Right) p.current_color = c.editor.paint_color_right;
    p.pointer_pos = {x, y};
    const ColorRef left = c.editor.paint_color_left, right = c.editor.paint_color_right;
    BoardPen pen(c.board);
    drop_band(pen, p);
    try {
        press(button, c, pen);
    } catch (const NumberError&) {
        // A position that cannot be drawn ends the press; what was drawn stays.
    }
    result.colors_changed =
        left != c.editor.paint_color_left || right != c.editor.paint_color_right;
    return result;
}

PaintEventResult paint_mouse_move(MouseButton buttons, float x, float y, PaintContext& c) {
    PaintEventResult result;
    if (c.editor.edit_mode != EditMode::Paint) return result;
    if (buttons != MouseButton::Left && buttons != MouseButton::Right) return result;
    c.paint.pointer_pos = {x, y};
    BoardPen pen(c.board);
    try {
        drag(c, pen);
    } catch (const NumberError&) {
        // As for the press: the event ends, the stroke goes on.
    }
    return result;
}

PaintEventResult paint_mouse_up(MouseButton, float x, float y, PaintContext& c) {
    PaintEventResult result;
    if (c.editor.edit_mode == EditMode::Paint) {
        PaintState& p = c.paint;
        BoardPen pen(c.board);
        drop_band(pen, p);
        p.pointer_pos = {x, y};
        try {
            release(c, pen);
        } catch (const NumberError&) {
            // The stroke still counts as one step below.
        }
        p.paint_changed = true;
        result.start_refresh = true;
        c.paint_ring.push();
    }
    c.editor.dirty = true;
    return result;
}

}  // namespace vellumar
