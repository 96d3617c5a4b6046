#include "board/new_board.h"

#include "core/number_rules.h"

namespace vellumar {
namespace {

constexpr int kVerticalLines = 43;    // x = g * 0 .. g * 42
constexpr int kHorizontalLines = 16;  // y = g * 0 .. g * 15
constexpr int kGridLineWidth = 2;     // 1.5 rounded half to even

void draw_grid(Surface& surface, double g) {
    // A grid in the board's own colour, the boards "without" one, changes no pixel: drawn, it
    // would only give the one-colour board tiles of its own to keep, two boards' worth.
    if (surface.draw_mode() == DrawMode::CopyPen && surface.fore_color() == surface.back_color()) {
        return;
    }
    int bottom = to_int32(g * (kHorizontalLines - 1));
    int right = to_int32(g * (kVerticalLines - 1));
    for (int i = 0; i < kVerticalLines; ++i) {
        int x = to_int32(g * i);
        surface.draw_line(x, 0, x, bottom);
    }
    for (int i = 0; i < kHorizontalLines; ++i) {
        int y = to_int32(g * i);
        surface.draw_line(0, y, right, y);
    }
}

}  // namespace

BoardColors board_colors(BoardType type) {
    switch (type) {
        case BoardType::BlackNoGrid:
            return {colors::black, colors::black};
        case BoardType::BlackGrid:
            return {colors::black, colors::grey};
        case BoardType::WhiteNoGrid:
            return {colors::white, colors::white};
        case BoardType::WhiteGrid:
            return {colors::white, colors::grey};
    }
    // Reached only by a value outside the four enumerators.
    return {colors::black, colors::black};
}

void apply_board_colors(Board& board, BoardType type) {
    BoardColors c = board_colors(type);
    for (Surface* s : {&board.map, &board.mapstore}) {
        s->set_back_color(c.back);
        s->set_fore_color(c.line);
        s->set_fill_color(c.line);
    }
}

void draw_new_board(const EditorState& state, Board& board) {
    // Parsed first, so a step that is not a number throws before the scroll ranges or either
    // surface change.
    double g = text_to_double(state.snap_height);
    board.h_scroll_max = 31;
    board.v_scroll_max = 5;
    for (Surface* s : {&board.map, &board.mapstore}) {
        s->resize(kBoardWidth, kBoardHeight);
        s->set_picture(Picture());
        s->set_draw_width(kGridLineWidth);
    }
    draw_grid(board.map, g);
    draw_grid(board.mapstore, g);
    commit(board.map, board.mapstore);
}

}  // namespace vellumar
