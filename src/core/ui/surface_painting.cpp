#include "core/ui/surface_painting.h"

#include <QImage>
#include <QPaintEngine>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace vellumar {
namespace {

// Rows a band of the painter's own way holds: enough to keep the calls few, few enough to
// stay in the cache until the painter reads them.
constexpr int kBandRows = 16;

// The image the painter's pixels land in, when they land in one unchanged: a raster painter
// on an image of stored pixels' layout (their top byte opaque, so that any 32-bit RGB format
// takes them as they are), no clip of the caller's, and a transform that only moves by
// whole pixels, `offset`.
QImage* image_under(QPainter& painter, QPoint& offset) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping()) return nullptr;
    if (painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return nullptr;
    }
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied) {
        return nullptr;
    }
    // An image another holds too would show the board as well.
    if (!image->isDetached()) return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy())) {
        return nullptr;
    }
    offset = QPoint(int(transform.dx()), int(transform.dy()));
    return image;
}

Rect to_rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

void paint_into_image(QImage& image, QPoint offset, const QRegion& clip, const Surface& surface,
                      Zoom zoom, const QRect& area, ReducedPixels& reduced) {
    QRegion target = QRegion(area.translated(offset)) & image.rect();
    if (!clip.isEmpty()) target &= clip;
    const std::ptrdiff_t stride = image.bytesPerLine() / std::ptrdiff_t(sizeof(StoredPixel));
    // The painter made the image its own when it began, so its pixels are written in place,
    // as the painter writes them: asking for them writable would count a change of the image
    // and could copy it away from under the painter.
    auto* pixels = reinterpret_cast<StoredPixel*>(const_cast<uchar*>(image.constBits()));
    for (const QRect& rect : target) {
        StoredPixel* first = pixels + rect.y() * stride + rect.x();
        copy_zoomed(surface, zoom, to_rect(rect.translated(-offset)), first, stride, reduced);
    }
}

void paint_through_bands(QPainter& painter, const Surface& surface, Zoom zoom, const QRect& area,
                         ReducedPixels& reduced) {
    QImage band(area.width(), std::min(kBandRows, area.height()), QImage::Format_RGB32);
    auto* pixels = reinterpret_cast<StoredPixel*>(band.bits());
    const std::ptrdiff_t stride = band.bytesPerLine() / std::ptrdiff_t(sizeof(StoredPixel));
    for (int y = area.y(); y <= area.bottom(); y += band.height()) {
        const int rows = std::min(band.height(), area.bottom() + 1 - y);
        copy_zoomed(surface, zoom, {area.x(), y, area.width(), rows}, pixels, stride, reduced);
        painter.drawImage(QPoint(area.x(), y), band, QRect(0, 0, area.width(), rows));
    }
}

}  // namespace

void paint_surface(QPainter& painter, const Surface& surface, Zoom zoom, const QRect& area,
                   ReducedPixels& reduced) {
    const QRect zoomed(0, 0, zoom.zoomed(surface.width()), zoom.zoomed(surface.height()));
    const QRect shown = area & zoomed;
    if (shown.isEmpty()) return;
    QPoint offset;
    if (QImage* image = image_under(painter, offset)) {
        paint_into_image(*image, offset, painter.paintEngine()->systemClip(), surface, zoom, shown,
                         reduced);
    } else {
        paint_through_bands(painter, surface, zoom, shown, reduced);
    }
}

}  // namespace vellumar
