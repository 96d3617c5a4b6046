#pragma once
// An editor in Paint mode over a small board, driven as a user paints: pick a tool, press,
// drag, release; each board event says what it asked of the window. And the comparisons of
// the board with a surface drawn directly.

#include <functional>
#include <string>
#include <vector>

#include "paint/paint_mode.h"
#include "paint/paint_options.h"
#include "paint/paint_strokes.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"

namespace vellumar::testing {

struct PaintingEditor : EditorFixture {
    PaintState& paint = editor.paint();
    UndoRing& paint_ring = editor.paint_ring();
    UndoRing& tile_ring = editor.tile_ring();

    // Both surfaces show `picture`, with `back` as their back colour, in Paint mode.
    explicit PaintingEditor(const Picture& picture, ColorRef back = colors::black) {
        for (Surface* s : {&board.map, &board.mapstore}) {
            s->set_back_color(back);
            s->set_picture(picture);
        }
        state.edit_mode = EditMode::Paint;
    }

    void tool(PaintTool t) { editor.tool_clicked(int(t)); }
    PaintEventResult press(float x, float y, MouseButton b = MouseButton::Left) {
        return told([&] { editor.board_mouse_down(b, x, y); });
    }
    PaintEventResult drag(float x, float y, MouseButton b = MouseButton::Left) {
        return told([&] { editor.board_mouse_move(b, x, y); });
    }
    PaintEventResult release(float x, float y, MouseButton b = MouseButton::Left) {
        return told([&] { editor.board_mouse_up(b, x, y); });
    }

    // What one board event asked of the window: the refresh, the colour boxes.
    PaintEventResult told(const std::function<void()>& event) {
        const int refreshes = refreshes_started();
        const int colours = view.count("colours");
        event();
        return {refreshes_started() > refreshes, view.count("colours") > colours};
    }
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
