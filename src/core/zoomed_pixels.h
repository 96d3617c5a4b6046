#pragma once
// A surface's pixels as a view shows them at a zoom, written into the rows of a screen image.
// Zoomed in, each pixel is repeated into its square; zoomed out, each screen pixel takes the
// first pixel of its square, read from copies of the surface at a half and a quarter that
// are kept between repaints: a zoomed-out view of a large map then reads as many bytes as
// it shows, not four or sixteen times as many.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/rect.h"
#include "core/surface.h"
#include "core/zoom.h"

namespace vellumar {

// The surface at a half and at a quarter, each filled a tile of the surface at a time as
// views need it. Whoever changes the surface tells it where (the view, from the surface's
// damage); a surface of another size starts it afresh.
class ReducedPixels {
public:
    // Pixels of the surface that changed: their reduced copies are made again when next shown.
    void forget(const Rect& changed);
    // Lets go of both copies.
    void clear();

    // The copy at `zoom` (25 % or 50 %) of the surface, made for the zoomed pixels of `area`
    // (inside the zoomed surface) where it was not: row Y starts at the result + Y * stride().
    const StoredPixel* rows(const Surface& surface, Zoom zoom, const Rect& area);
    std::ptrdiff_t stride(Zoom zoom) const { return level(zoom).width; }

private:
    struct Level {
        int width = 0, height = 0;  // in zoomed pixels
        std::unique_ptr<StoredPixel[]> pixels;
        std::vector<bool> made;  // per tile of the surface
    };
    const Level& level(Zoom zoom) const { return levels_[std::size_t(-zoom.shift() - 1)]; }
    Level& level(Zoom zoom) { return levels_[std::size_t(-zoom.shift() - 1)]; }
    static void make_tile(Zoom zoom, Level& level, const Rect& tile, const StoredPixel* pixels);

    int width_ = 0, height_ = 0;  // the surface's size the copies were made from
    int tiles_x_ = 0;
    Level levels_[2];  // 50 %, 25 %
};

// Writes the zoomed pixels of `area` (inside the zoomed surface: from (0, 0) up to
// zoom.zoomed of its width and height) into `out`: zoomed pixel (X, Y), which shows surface
// pixel (zoom.surface_at(X), zoom.surface_at(Y)), at out[(Y - area.y) * stride + X - area.x].
// Zoomed out, it reads through `reduced`.
void copy_zoomed(const Surface& surface, Zoom zoom, const Rect& area, StoredPixel* out,
                 std::ptrdiff_t stride, ReducedPixels& reduced);

}  // namespace vellumar
