#pragma once
// Where the board lies in its view as the scroll bars, the wheel, panning and zooming put it,
// one axis at a time. The view shows the board at a zoom from an origin on: the zoomed board
// pixel at the view's corner. The scroll bars count steps of a fixed number of screen pixels
// at every zoom, so that a step moves the view as far on screen whatever the zoom, and the
// board's corner lies that many pixels a step before the view's, as the bars put it; a pan
// or a zoom about a point puts the origin on any pixel in the bars' reach, and the bars then
// show the nearest step.

#include "core/zoom.h"

namespace vellumar {

// The maximum of a scroll bar at `zoom`, for a board `board_length` pixels long in a view
// that shows `view_length` screen pixels of it: scroll_range with the standard range scaled
// by the zoom, so that the bars reach as far into the board at every zoom as at 100 %, and
// further where the zoomed board's far edge needs it.
int zoomed_scroll_range(int standard, int board_length, int view_length, int step, Zoom zoom);

// The step a scroll bar shows for an origin: the nearest (a tie goes up).
int nearest_step(int origin, int step);

// A point of the board on one axis, to a fraction of a pixel (0 <= fraction < 1): what a
// zoom about the pointer keeps under it.
struct BoardSpot {
    int pixel = 0;
    double fraction = 0.5;
};

// The spot under the view's pixel `at` (from the view's corner) with `origin` at `zoom`: the
// board pixel the view reports there and where in it the middle of the screen pixel lies.
// Zoomed out, where a screen pixel shows the first pixel of its square, that pixel's middle.
BoardSpot spot_under(int origin, int at, Zoom zoom);

// The origin that puts `spot` under the view's pixel `at` at `zoom`: there the view then
// reports the spot's pixel, or zoomed out the first pixel of the square that holds it.
int origin_keeping(BoardSpot spot, int at, Zoom zoom);

}  // namespace vellumar
