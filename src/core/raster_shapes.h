#pragma once
// The pixel sets of lines, dots, boxes and ellipses. Pure geometry: each function only
// says which pixels a shape covers, clipped to `clip`; painting is raster_paint's job.
//
// Pixel (x, y) has its centre at (x, y). A width-w line, dot or box edge covers the pixel
// centres within w / 2 of its ideal outline. For an even w that outline is moved half a
// pixel up and left first, so that an axis-aligned line, a box edge or a dot is exactly w
// pixels across: odd widths sit centred on the pixel, even ones reach w / 2 pixels up or
// left and w / 2 - 1 down or right. Ellipse rings need no such shift (see below).

#include <cstdint>
#include <utility>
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

// The width-1 line of line_spans as it is walked, without building a pixel set, in runs that
// share no pixel, inside `clip`, in the order of the walk: a line nearer the horizontal gives
// one run a row, row(y, x0, x1) for columns x0..x1; a steeper one one run a column,
// column(x, y0, y1) for rows y0..y1 (both ends included each time).
template <typename Row, typename Column>
void thin_line_runs(const Rect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, Row&& row, Column&& column);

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

template <typename Row, typename Column>
void thin_line_runs(const Rect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, Row&& row, Column&& column) {
    if (std::pair(x2, y2) < std::pair(x1, y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const std::int64_t dx = x2 - x1;  // >= 0 after the swap
    const std::int64_t step_y = y2 >= y1 ? 1 : -1;
    const std::int64_t ady = (y2 - y1) * step_y;
    auto row_inside = [&](std::int64_t y) { return y >= clip.y && y < clip.bottom(); };
    auto column_inside = [&](std::int64_t x) { return x >= clip.x && x < clip.right(); };
    if (dx == 0 && ady == 0) {
        if (row_inside(y1) && column_inside(x1)) row(int(y1), int(x1), int(x1));
        return;
    }
    // Step i along the longer axis (of length `along`) moves the other by the nearest whole
    // number to i * across / along, ties away from the first point: floor((2 i across + along)
    // / (2 along)), kept as a quotient and a remainder that each step adds 2 across to.
    const bool shallow = dx >= ady;
    const std::int64_t along = shallow ? dx : ady, across = shallow ? ady : dx;
    std::int64_t first, last;  // the steps inside the clip along the longer axis
    if (shallow) {
        first = clip.x - x1;
        last = clip.right() - 1 - x1;
    } else if (step_y > 0) {
        first = clip.y - y1;
        last = clip.bottom() - 1 - y1;
    } else {
        first = y1 - (clip.bottom() - 1);
        last = y1 - clip.y;
    }
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, along);
    if (first > last) return;
    // Products of two 32-bit spans need more than 64 bits; the steps after the first do not.
    using Wide = __int128;
    const Wide start = Wide(2) * first * across + along;
    std::int64_t off = std::int64_t(start / (Wide(2) * along));
    std::int64_t rest = std::int64_t(start % (Wide(2) * along));
    const std::int64_t step = 2 * across, wrap = 2 * along;
    // One run for each row (or column) the line crosses: the steps until the other axis
    // moves on.
    std::int64_t run_start = first;
    for (std::int64_t i = first; i <= last; ++i) {
        rest += step;
        const bool moves = rest >= wrap;
        if (moves || i == last) {
            if (shallow) {
                const std::int64_t y = y1 + step_y * off;
                if (row_inside(y)) row(int(y), int(x1 + run_start), int(x1 + i));
            } else {
                const std::int64_t x = x1 + off;
                const std::int64_t ya = y1 + step_y * run_start, yb = y1 + step_y * i;
                if (column_inside(x)) column(int(x), int(std::min(ya, yb)), int(std::max(ya, yb)));
            }
            run_start = i + 1;
        }
        if (moves) rest -= wrap, ++off;
    }
}

}  // namespace vellumar
