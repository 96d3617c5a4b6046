#pragma once
// What the paint panel's controls ask of the editor that owns the paint state: one call per
// control and event, and the colours the panel shows.

#include <string>

#include "core/color_ref.h"
#include "state/editor_state.h"

namespace vellumar {

class PaintPanelHost {
public:
    virtual ~PaintPanelHost() = default;
    // cmdTool(index), cmdRipple<number>, optBrush(index) (the text cboSize then shows), cboSize
    // Click and KeyUp (whether the text was taken), optFillType(index), picColorL / picColorR
    // (the box's new colour).
    virtual void tool_clicked(int index) = 0;
    virtual void ripple_clicked(int number) = 0;
    virtual std::string brush_option_clicked(int index) = 0;
    virtual bool brush_size_typed(const std::string& text) = 0;
    virtual void fill_type_clicked(int index) = 0;
    virtual ColorRef color_box_clicked(SlotSide side) = 0;

    // The colour of the left or right colour box, and the back colour of tool button
    // `index`.
    virtual ColorRef paint_color(SlotSide side) const = 0;
    virtual ColorRef tool_button_color(int index) const = 0;
};

}  // namespace vellumar
