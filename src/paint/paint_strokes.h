#pragma once
// The drawing tools on the board in Paint mode: what a press, a drag event and a release
// draw on Map and then on Mapstore, with the XOR rubber bands of lines and shapes, and the
// paint-mode history step of each stroke.

#include "core/mouse_button.h"
#include "paint/paint_state.h"

namespace vellumar {

// What the window does after a board event.
struct PaintEventResult {
    bool start_refresh = false;   // Timerrefresh: commit Map on the next tick
    bool colors_changed = false;  // the picker took a colour: picColorL / picColorR show it
};

// Map MouseDown (1 left, 2 right, 4 middle); nothing outside Paint mode.
PaintEventResult paint_mouse_down(MouseButton button, float x, float y, PaintContext& context);
// Map MouseMove with the buttons held; draws only in Paint mode with exactly the left or
// exactly the right button held.
PaintEventResult paint_mouse_move(MouseButton buttons, float x, float y, PaintContext& context);
// Map MouseUp (any button): finishes the stroke in Paint mode; in both modes the board
// then has unsaved changes.
PaintEventResult paint_mouse_up(MouseButton button, float x, float y, PaintContext& context);

// Ends a stroke that got no release, as when a dialog took the mouse in the middle of it:
// its rubber band goes from the board and the pen returns to the copy mode. Leaving paint
// mode ends the stroke this way.
void end_stroke(PaintContext& context);
// The same when the board was replaced under the stroke (a new or opened board, an undo or
// a redo): its band went with the old board, so nothing is erased.
void forget_stroke(PaintContext& context);

// The length from a to b, in single precision; 0 when it cannot be computed.
float paint_distance(PointF a, PointF b);
// |p.y - s.y| / |p.x - s.x|, the ellipse's vertical over horizontal radius; 100 when the
// division fails.
float paint_aspect(PointF p, PointF s);
// The XOR colour of rubber bands for a left colour: blue in place of black and white, which
// would leave the band invisible or only inverted.
ColorRef rubber_color_for(ColorRef left_color);

}  // namespace vellumar
