/*
 * Turns the paint panel's events into changes of the paint state, the editor state and the
 * surfaces' pen settings. Choosing a tool sets the draw width, then whatever fill style, fill
 * colour and stored parameter that tool needs. Parameters are kept as text per tool index and
 * parsed into the single tool_value when their tool is chosen, or at once when an answer is
 * accepted. Brush sizes keep their fractions in brush_size and become whole pixels only for the
 * surfaces.
 */
#include "paint/paint_options.h"

#include <algorithm>
#include <cmath>

#include "core/number_rules.h"
#include "paint/board_pen.h"

namespace vellumar {

namespace {

// Rows stand in display order, so they are searched by index, never subscripted by it. Each index
// must equal its PaintTool value, because tool_button_color compares the two directly.
constexpr ToolButton kToolButtons[] = {
    {0, PaintTool::Point, "Point"},
    {1, PaintTool::StraightLine, "Straight Line"},
    {2, PaintTool::FreeLine, "Free Line"},
    {3, PaintTool::Circle, "Circle"},
    {4, PaintTool::FilledCircle, "Filled Circle"},
    {5, PaintTool::Ellipse, "Elipse"},
    {6, PaintTool::FilledEllipse, "Filled Elipse"},
    {7, PaintTool::Rectangle, "Rectangle"},
    {8, PaintTool::FilledRectangle, "Filled Rectangle"},
    {10, PaintTool::ColorPicker, "Color Picker"},
    {12, PaintTool::FloodFill, "Color Picker"},
    {15, PaintTool::Eraser, "Eraser"},
    {9, PaintTool::Fan, "Fan"},
    {11, PaintTool::SlantedStroke, "Color Picker"},
};

constexpr const char* kShapePrompt = "1 = Normal\r\n2 = Ripple Effect";

// Button number and tool index differ: button 5 edits slot 2, the free line. The bounds must stay
// within 16 bits, since an accepted answer goes into tool_value.
constexpr RippleButton kRippleButtons[] = {
    {1, 3, kShapePrompt, 1, 2},
    {2, 4, kShapePrompt, 1, 2},
    {3, 5, kShapePrompt, 1, 2},
    {4, 6, kShapePrompt, 1, 2},
    {5, 2, "Insert a numerical value. (This will stretch out the freehand stroke)", -10000, 10000},
    {6, 7, kShapePrompt, 1, 2},
    {7, 8, kShapePrompt, 1, 2},
    {8, 11,
     "Insert a numerical value. (This will either shrink or stretch out the lines)\r\n"
     "Default value is 0",
     -10000, 10000},
};

constexpr int kBrushOptionSizes[5] = {1, 3, 9, 20, 40};  // Small .. Huge
constexpr int kFillTypes[7] = {0, 2, 3, 4, 5, 6, 7};     // Solid .. Cross Diagonal
constexpr int kEraserExtra = 5;
constexpr double kWidestBrush = 32767;  // sizes are 16-bit

const ToolButton* find_tool_button(int index) {
    for (const ToolButton& b : kToolButtons) {
        if (b.index == index) return &b;
    }
    return nullptr;
}

bool eraser_active(const PaintState& paint) { return paint.active_tool == PaintTool::Eraser; }

// The width the board draws with for the current brush: the eraser is wider.
int tool_width(const EditorState& editor, const PaintState& paint) {
    // The extra is added before rounding: a brush of 2.5 gives the eraser 7.5 and so 8 pixels, not
    // 2 + 5.
    return brush_width(eraser_active(paint) ? double(editor.brush_size) + kEraserExtra
                                            : double(editor.brush_size));
}

// brush_size := size, and the board draws with the width it gives the active tool.
void set_brush_size(float size, PaintContext& c) {
    c.editor.brush_size = size;
    BoardPen(c.board).set_draw_width(tool_width(c.editor, c.paint));
}

// tool_value := the stored parameter; every stored parameter was checked when typed.
void load_tool_value(PaintState& paint, int index) {
    // A text that does not parse leaves tool_value as the previous tool had it.
    if (auto value = parse_number(paint.tool_params[std::size_t(index)])) {
        paint.tool_value = to_int16(*value);
    }
}

}  // namespace

std::span<const ToolButton> tool_buttons() { return kToolButtons; }

std::span<const RippleButton> ripple_buttons() { return kRippleButtons; }

int brush_width(double size) {
    if (!(size > 1)) return 1;  // also NaN
    // The cap comes before the cast, so a huge size cannot overflow the int. Halves go to the even
    // side: 1.5 and 2.5 both give 2.
    return int(round_half_even(std::min(size, kWidestBrush)));
}

void select_tool(int index, PaintContext& c) {
    const ToolButton* button = find_tool_button(index);
    if (!button) return;
    c.paint.active_tool.reset();
    BoardPen pen(c.board);
    // Takes back a width that belonged to the previous tool, such as the eraser's extra or the 3
    // pixels a slanted stroke sets for the smallest brush.
    pen.set_draw_width(brush_width(c.editor.brush_size));
    // Must be set before the switch: the eraser case calls tool_width, which adds the extra only
    // when the eraser is the active tool.
    c.paint.active_tool = button->tool;
    switch (button->tool) {
        case PaintTool::FreeLine:
        case PaintTool::SlantedStroke:
            load_tool_value(c.paint, index);
            break;
        case PaintTool::Circle:
        case PaintTool::Ellipse:
        case PaintTool::Rectangle:
            pen.set_fill_style(FillStyle::Transparent);
            load_tool_value(c.paint, index);
            break;
        case PaintTool::FilledRectangle:
            // The other filled shapes get their fill colour at the release, and the flood fill at
            // the press.
            pen.set_fill_color(c.editor.paint_color_right);
            [[fallthrough]];
        case PaintTool::FilledCircle:
        case PaintTool::FilledEllipse:
            pen.set_fill_style(FillStyle(c.paint.fill_type));
            load_tool_value(c.paint, index);
            break;
        case PaintTool::FloodFill:
            pen.set_fill_style(FillStyle(c.paint.fill_type));
            break;
        case PaintTool::Eraser:
            pen.set_draw_width(tool_width(c.editor, c.paint));
            break;
        case PaintTool::Point:
        case PaintTool::StraightLine:
        case PaintTool::Fan:
        case PaintTool::ColorPicker:
            break;
    }
}

ColorRef tool_button_color(const PaintState& paint, int index) {
    return paint.active_tool && int(*paint.active_tool) == index ? colors::red : colors::white;
}

void ripple_clicked(int number, PaintContext& c) {
    for (const RippleButton& b : kRippleButtons) {
        if (b.number != number) continue;
        std::string answer = c.dialogs.input_box(b.prompt, "Special Effect",
                                                 c.paint.tool_params[std::size_t(b.tool_index)]);
        apply_ripple_answer(number, answer, c.paint);
        return;
    }
}

bool apply_ripple_answer(int number, const std::string& answer, PaintState& paint) {
    for (const RippleButton& b : kRippleButtons) {
        if (b.number != number) continue;
        std::optional<double> value = parse_number(answer);
        if (!value || *value < b.lowest || *value > b.highest) return false;
        // The text is stored as typed, so the next ripple_clicked offers it again and select_tool
        // can parse it back.
        paint.tool_params[std::size_t(b.tool_index)] = answer;
        paint.tool_value = to_int16(*value);
        return true;
    }
    return false;
}

std::string select_brush_option(int index, PaintContext& c) {
    // The index must be 0 to 4; nothing checks it here. Index 3 gives 20, so the board draws 20
    // pixels wide, or 25 with the eraser.
    const int size = kBrushOptionSizes[index];
    set_brush_size(float(size), c);
    return std::to_string(size);
}

bool brush_size_typed(const std::string& text, PaintContext& c) {
    std::optional<double> number = parse_number(text);
    if (!number) return false;
    // Narrowing comes before the test because it can change the verdict: 1e-60 is positive as a
    // double but becomes 0 as a float, and is refused.
    const float size = float(*number);  // brush_size is single precision
    if (!(size > 0) || !std::isfinite(size)) return false;
    set_brush_size(size, c);
    return true;
}

void select_fill_type(int index, PaintState& paint, Board& board) {
    // Index 1 gives style 2, as the table skips 1. The number is kept as well as applied, because
    // the outline shapes switch the surfaces to Transparent and the filled ones need the choice
    // back.
    paint.fill_type = kFillTypes[index];
    BoardPen(board).set_fill_style(FillStyle(paint.fill_type));
}

ColorRef choose_paint_color(SlotSide side, PaintContext& c) {
    if (std::optional<ColorRef> chosen = c.dialogs.choose_color(c.editor.chooser_color)) {
        // Both sides share this colour: after accepting red for the left box, a Cancel on the
        // right one makes the right box red too.
        c.editor.chooser_color = *chosen & 0xFFFFFF;
    }
    ColorRef& color =
        side == SlotSide::Left ? c.editor.paint_color_left : c.editor.paint_color_right;
    color = c.editor.chooser_color;
    return color;
}

}  // namespace vellumar
