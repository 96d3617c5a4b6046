#pragma once
// The pixel sets of lines, dots, boxes and ellipses. Pure geometry: each function only
// says which pixels a shape covers, clipped to `clip`; painting is raster_paint's job.
//
// Pixel (x, y) has its centre at (x, y). A width-w line, dot or box edge covers the pixel
// centres within w / 2 of its ideal outline. For an even w that outline is moved half a
// pixel up and left first, so that an axis-aligned line, a box edge or a dot is exactly w
// pixels across: odd widths sit centred on the pixel, even ones reach w / 2 pixels up or
// left and w / 2 - 1 down or right. Ellipse rings need no such shift (see below).

#include <vector>

#include "core/raster_spans.h"

namespace vellumar {

// A shape's edge and its inside, disjoint.
struct OutlineAndFill {
    SpanSet outline;
    SpanSet fill;
};

// Width 1: the Bresenham line, both end points included; each step along the longer
// axis takes the nearest pixel on the other, a tie going away from the first point in
// (x, y) order, so swapping the end points gives the same pixels.
// Wider: the pixel centres within width / 2 of the segment (round caps).
SpanSet line_spans(const Rect& clip, int x1, int y1, int x2, int y2, int width);

// A round dot `width` pixels across centred on (x, y); width 1 is the pixel itself.
SpanSet dot_spans(const Rect& clip, int x, int y, int width);

// The box with corners (x1, y1), (x2, y2) included: its outline `width` wide centred on
// the edges (square corners), and the pixels inside the outline.
OutlineAndFill box_spans(const Rect& clip, int x1, int y1, int x2, int y2, int width);

// Columns x0..x1 (both included) of a row; empty when x1 < x0.
struct ColumnRun {
    int x0 = 0;
    int x1 = -1;
    bool empty() const { return x1 < x0; }
    bool operator==(const ColumnRun&) const = default;
};

// One row of an ellipse, clipped: its outline is the runs left and right of its inside (the
// fill); a row with no inside is all outline, in `left`. The three never share a pixel.
struct EllipseRow {
    int y;
    ColumnRun left;
    ColumnRun fill;
    ColumnRun right;
};

// The rows of ellipse_spans below, top to bottom, without building pixel sets: a row is
// painted as it stands, and every pixel of the shape is in exactly one of its runs.
std::vector<EllipseRow> ellipse_rows(const Rect& clip, double cx, double cy, double rx, double ry,
                                     int width);

// The ellipse with radii rx, ry centred on (cx, cy). The outline covers the pixel centres
// between the ellipses of radii (rx - w/2, ry - w/2) and (rx + w/2, ry + w/2), together
// with every pixel of the outer ellipse that has a 4-neighbour outside it, so that a thin
// outline of a flat ellipse never breaks. The fill is the rest of the outer ellipse.
OutlineAndFill ellipse_spans(const Rect& clip, double cx, double cy, double rx, double ry,
                             int width);

}  // namespace vellumar
