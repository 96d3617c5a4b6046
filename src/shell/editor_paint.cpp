// The editor's paint mode: the mode options TileSet and Paint, the paint panel's controls,
// and what the window shows after each paint event on the board.

#include "paint/paint_options.h"
#include "shell/editor.h"

namespace vellumar {

void Editor::paint_option_clicked() {
    if (state_.edit_mode == EditMode::Paint) return;
    change_mode(enter_paint_mode(paint_context_));
}

void Editor::tileset_option_clicked() {
    if (state_.edit_mode == EditMode::TileSet) return;
    change_mode(leave_paint_mode(paint_context_));
}

void Editor::change_mode(const ModeView& view) {
    view_.edit_mode_changed(view);
    if (view.start_refresh) start_refresh();
    if (view.close_tileset_window) close_tileset_window();
    view_.board_changed();  // a "No" brought back the board of the entry
}

void Editor::show_paint_event(const PaintEventResult& result) {
    if (result.colors_changed) view_.paint_colors_changed();
    if (result.start_refresh) start_refresh();
    view_.board_changed();
}

void Editor::tool_clicked(int index) { select_tool(index, paint_context_); }

void Editor::ripple_clicked(int number) { vellumar::ripple_clicked(number, paint_context_); }

std::string Editor::brush_option_clicked(int index) {
    return select_brush_option(index, paint_context_);
}

bool Editor::brush_size_typed(const std::string& text) {
    return vellumar::brush_size_typed(text, paint_context_);
}

void Editor::fill_type_clicked(int index) { select_fill_type(index, paint_, board_); }

ColorRef Editor::color_box_clicked(SlotSide side) {
    return choose_paint_color(side, paint_context_);
}

ColorRef Editor::paint_color(SlotSide side) const {
    return side == SlotSide::Left ? state_.paint_color_left : state_.paint_color_right;
}

ColorRef Editor::tool_button_color(int index) const {
    return vellumar::tool_button_color(paint_, index);
}

}  // namespace vellumar
