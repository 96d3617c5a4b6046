#pragma once
// Putting a surface on screen: each tile under the area is drawn from its own pixels, in the
// screen's format, so the painter copies rows and converts nothing.

#include <QPainter>
#include <QRect>

#include "core/surface.h"
#include "core/ui/qt_colors.h"

namespace vellumar {

// Draws the part of `area` that lies on the surface, at the surface's own coordinates.
inline void paint_surface(QPainter& painter, const Surface& surface, const QRect& area) {
    const Rect wanted{area.x(), area.y(), area.width(), area.height()};
    surface.for_each_tile(wanted, [&](const Rect& tile, const StoredPixel* pixels) {
        const Rect part = tile.intersected(wanted);
        painter.drawImage(QPoint(part.x, part.y), wrap_stored(pixels, tile.w, tile.h),
                          QRect(part.x - tile.x, part.y - tile.y, part.w, part.h));
    });
}

}  // namespace vellumar
