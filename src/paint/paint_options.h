#pragma once
// Brush size and fill type, as the paint panel's options set them on the board surfaces.

#include "board/board.h"
#include "board/editor_state.h"

namespace vellumar {

inline constexpr int kBrushOptionSizes[5] = {1, 3, 9, 20, 40};  // Small .. Huge

struct PaintState {
    int fill_type = 0;  // a fill style number: 0, 2, 3, 4, 5, 6 or 7
};

// optBrush(index): brush_size and the board's draw width take the option's size.
void select_brush_option(int index, EditorState& state, Board& board);

// optFillType(index): the fill type and the board's fill style, for every tool at once.
void select_fill_type(int index, PaintState& paint, Board& board);

}  // namespace vellumar
