#include "paint/paint_options.h"

namespace vellumar {

void select_brush_option(int index, EditorState& state, Board& board) {
    int size = kBrushOptionSizes[index];
    state.brush_size = float(size);
    board.map.set_draw_width(size);
    board.mapstore.set_draw_width(size);
}

void select_fill_type(int index, PaintState& paint, Board& board) {
    static constexpr int kFillTypes[7] = {0, 2, 3, 4, 5, 6, 7};
    paint.fill_type = kFillTypes[index];
    board.map.set_fill_style(FillStyle(paint.fill_type));
    board.mapstore.set_fill_style(FillStyle(paint.fill_type));
}

}  // namespace vellumar
