#pragma once
// ColorRef and Picture as Qt sees them. A ColorRef 0x00BBGGRR is the bytes R, G, B, X in
// memory, which is Qt's RGBX8888: pixels are shown without converting them one by one.

#include <QColor>
#include <QImage>
#include <QString>

#include "core/color_ref.h"
#include "core/picture.h"

namespace vellumar {

inline QColor to_qcolor(ColorRef c) { return QColor(red_of(c), green_of(c), blue_of(c)); }
inline ColorRef from_qcolor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

// A style-sheet colour: "#rrggbb".
inline QString css_color(ColorRef c) { return to_qcolor(c).name(); }

// An image over the given pixels, without copying them; valid while they live.
inline QImage wrap_pixels(const ColorRef* pixels, int width, int height) {
    return QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * 4,
                  QImage::Format_RGBX8888);
}

// An image that owns a copy of the picture's pixels.
inline QImage to_qimage(const Picture& picture) {
    return wrap_pixels(picture.data(), picture.width(), picture.height()).copy();
}

}  // namespace vellumar
