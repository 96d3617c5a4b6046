#pragma once
// Putting a surface on screen at a zoom. Where the painter paints on an image of the
// screen's format at whole pixels, as a widget paints into its window's image, the rows go
// straight from the tiles into that image: one copy of each pixel shown, as one drawImage of
// a picture of the view would take. Anywhere else a band of rows at a time goes through an
// image of its own.

#include <QPainter>
#include <QRect>

#include "core/surface.h"
#include "core/zoom.h"
#include "core/zoomed_pixels.h"

namespace vellumar {

// Draws the part of `area` (in zoomed pixels) that lies on the zoomed surface, at those
// coordinates of the painter.
void paint_surface(QPainter& painter, const Surface& surface, Zoom zoom, const QRect& area,
                   ReducedPixels& reduced);

}  // namespace vellumar
