#pragma once
// The paint panel's options: the tool buttons with their stored parameters and the ">"
// dialogs, the brush size, the fill type and the two colour boxes. Each function is one
// control's event; the widgets only forward it and show the result.

#include <optional>
#include <span>
#include <string>

#include "core/color_ref.h"
#include "paint/paint_state.h"
#include "state/board.h"
#include "state/editor_state.h"

namespace vellumar {

struct ToolButton {
    int index;  // cmdTool_<index>
    PaintTool tool;
    const char* tooltip;
};

// The tool buttons of the "Tools" frame, top to bottom.
std::span<const ToolButton> tool_buttons();

struct RippleButton {
    int number;      // cmdRipple<number>
    int tool_index;  // the tool button whose parameter it edits
    const char* prompt;
    double lowest, highest;  // the accepted answers, bounds included
};

// cmdRipple1 .. cmdRipple8, in that order.
std::span<const RippleButton> ripple_buttons();

// cmdTool(index) Click. An index without a tool button changes nothing.
void select_tool(int index, PaintContext& context);

// The back colour of tool button `index`: red for the selected tool, white for the others.
ColorRef tool_button_color(const PaintState& paint, int index);

// cmdRipple<number> Click: asks in the "Special Effect" box and applies the answer.
void ripple_clicked(int number, PaintContext& context);
// A number within the button's range becomes the tool's stored parameter (as typed) and, at
// once, tool_value; anything else changes nothing. Returns whether it was taken.
bool apply_ripple_answer(int number, const std::string& answer, PaintState& paint);

// optBrush(index) Click: brush_size and the board's draw width take the option's size
// (1, 3, 9, 20 or 40); with the eraser active the width keeps its extra 5 pixels. Returns
// the text that cboSize then shows; setting it there is not a choice in the combo.
std::string select_brush_option(int index, PaintContext& context);

// cboSize Click and KeyUp. The window first deselects the five optBrush buttons. A text
// that is a positive number becomes brush_size (fractions allowed) and the board draws that
// many whole pixels wide; any other text keeps the previous size. Returns whether it was
// taken.
bool brush_size_typed(const std::string& text, PaintContext& context);

// The whole pixels a brush of `size` draws: rounded half to even, from 1 up.
int brush_width(double size);

// optFillType(index) Click: the fill type and the board's fill style, for every tool at once.
void select_fill_type(int index, PaintState& paint, Board& board);

// picColorL Click (SlotSide::Left) and picColorR Click (SlotSide::Right): the colour
// chooser, opened on the colour last accepted in any chooser; Cancel keeps that colour, so
// the box takes it. Returns the box's new back colour.
ColorRef choose_paint_color(SlotSide side, PaintContext& context);

}  // namespace vellumar
