#pragma once
// ColorRef and Picture as Qt sees them. Stored pixels are Qt's RGB32, the screen's own
// format.

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>

#include "core/color_ref.h"
#include "core/picture.h"

namespace vellumar {

inline QColor to_qcolor(ColorRef c) { return QColor(red_of(c), green_of(c), blue_of(c)); }
inline ColorRef from_qcolor(const QColor& c) {
    return rgb(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

// A style-sheet colour: "#rrggbb".
inline QString css_color(ColorRef c) { return to_qcolor(c).name(); }

// An image over stored pixels (0xFFRRGGBB, see pixel_tiles.h), without copying them: the
// screen's own format, which the painter draws without converting a pixel.
inline QImage wrap_stored(const StoredPixel* pixels, int width, int height) {
    return QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * 4,
                  QImage::Format_RGB32);
}

// An image that owns a copy of the picture's pixels, copied a row of a tile at a time.
inline QImage to_qimage(const Picture& picture) {
    if (picture.empty()) return QImage();
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<StoredPixel*>(image.scanLine(y));
        picture.read_stored_row(
            y, 0, picture.width(),
            [&](const StoredPixel* run, int x, int count) { std::copy_n(run, count, line + x); });
    }
    return image;
}

}  // namespace vellumar
