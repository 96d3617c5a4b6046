#pragma once
// A main window's worth of paint state around a small board, driven like a user would:
// pick a tool, press, drag, release; then compare the board with a surface drawn directly.

#include <functional>
#include <string>
#include <vector>

#include "board/undo_history.h"
#include "paint/paint_mode.h"
#include "paint/paint_options.h"
#include "paint/paint_strokes.h"
#include "support/fake_ports.h"
#include "support/test_pictures.h"

namespace vellumar::testing {

// The fake dialogs, also keeping each input box's prompt and proposed answer.
struct PaintDialogs : FakeDialogs {
    std::vector<std::string> input_prompts;
    std::vector<std::string> input_proposals;
    std::string input_box(const std::string& prompt, const std::string& title,
                          const std::string& proposed) override {
        input_prompts.push_back(prompt);
        input_proposals.push_back(proposed);
        return FakeDialogs::input_box(prompt, title, proposed);
    }
};

struct PaintRig {
    EditorState editor;
    PaintState paint;
    Board board;
    UndoRing paint_ring;
    UndoRing tile_ring;
    PaintDialogs dialogs;
    PaintContext context{editor, paint, board, paint_ring, tile_ring, dialogs};

    // Both surfaces show `picture`, with `back` as their back colour, in Paint mode.
    explicit PaintRig(const Picture& picture, ColorRef back = colors::black) {
        for (Surface* s : {&board.map, &board.mapstore}) {
            s->set_back_color(back);
            s->set_picture(picture);
        }
        editor.edit_mode = EditMode::Paint;
    }

    void tool(PaintTool t) { select_tool(int(t), context); }
    PaintEventResult press(float x, float y, MouseButton b = MouseButton::Left) {
        return paint_mouse_down(b, x, y, context);
    }
    PaintEventResult drag(float x, float y, MouseButton b = MouseButton::Left) {
        return paint_mouse_move(b, x, y, context);
    }
    PaintEventResult release(float x, float y, MouseButton b = MouseButton::Left) {
        return paint_mouse_up(b, x, y, context);
    }
    // What Timerrefresh's tick does after a stroke.
    void refresh() { commit(board.map, board.mapstore); }
};

// A surface like the board's showing `picture`, with the drawing of `draw` on it.
inline Surface drawn(const Picture& picture, int width,
                     const std::function<void(Surface&)>& draw = {}) {
    Surface s(picture.width(), picture.height(), true, true);
    s.set_picture(picture);
    s.set_draw_width(width);
    if (draw) draw(s);
    return s;
}

inline bool same(const Surface& a, const Surface& b) {
    return a.snapshot().same_pixels(b.snapshot());
}

// The number of pixels where two surfaces of one size differ.
inline int differing_pixels(const Surface& a, const Surface& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += a.get_pixel(x, y) != b.get_pixel(x, y);
    }
    return n;
}

}  // namespace vellumar::testing
