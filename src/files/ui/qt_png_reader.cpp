/*
 * Reads a PNG file into a Picture through Qt, refusing one that is too large before its pixels are
 * decoded. The size from the header passes the limits, the image is decoded and converted to one
 * 32-bit layout, and the rows are packed into a single block of colours. An unreadable file ends
 * in BmpError, one beyond the limits or the memory in BmpTooLarge.
 */
#include "files/ui/qt_png_reader.h"

#include <QImage>
#include <QImageReader>
#include <new>

namespace vellumar {
namespace {

std::string size_text(std::int64_t width, std::int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// Qt's own cap on image memory is lower than what a board may hold; the limits were checked
// from the header already, so it is lifted for this one read.
class AllocationLimitLifted {
public:
    AllocationLimitLifted() : saved_(QImageReader::allocationLimit()) {
        // The limit is shared by the whole process and 0 switches it off, so the destructor must
        // put the saved value back, also when the read throws.
        QImageReader::setAllocationLimit(0);
    }
    ~AllocationLimitLifted() { QImageReader::setAllocationLimit(saved_); }

private:
    int saved_;
};

}  // namespace

Picture QtPngReader::read(const std::string& path, const BmpLimits& limits) const {
    QImageReader reader(QString::fromStdString(path), "png");
    // Orientation data could swap width and height while decoding, and the result would then fail
    // the size comparison after the conversion.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        throw BmpError("The file is not a PNG image that can be read.");
    }
    const std::int64_t width = size.width(), height = size.height();
    if (width > limits.max_side || height > limits.max_side) {
        throw BmpTooLarge("The image is " + size_text(width, height) +
                          "; the largest side this program can hold is " +
                          std::to_string(limits.max_side) + " pixels.");
    }
    // Both factors are 64-bit, so 50000 by 50000 gives 2500000000 here instead of overflowing an
    // int.
    if (width * height > limits.max_pixels) {
        throw BmpTooLarge("The image is " + size_text(width, height) + ", more than the " +
                          std::to_string(limits.max_pixels) + " pixels this program can hold.");
    }

    QImage image;
    {
        AllocationLimitLifted lifted;
        image = reader.read();
    }
    if (image.isNull()) {
        throw BmpError("The PNG image could not be read: " + reader.errorString().toStdString() +
                       ".");
    }
    // Paletted and true-colour images alike become unpremultiplied QRgb values, which the cast in
    // the row loop relies on.
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() != width || image.height() != height) {
        throw BmpTooLarge("There is not enough memory to open an image of " +
                          size_text(width, height) + ".");
    }
    try {
        std::vector<ColorRef> pixels(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            ColorRef* out = pixels.data() + std::size_t(y) * std::size_t(width);
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = row[x];
                // Alpha 127 gives black and 128 keeps the colour; alpha is then dropped without
                // blending.
                out[x] = qAlpha(p) < 128 ? colors::black
                                         : rgb(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)),
                                               std::uint8_t(qBlue(p)));
            }
        }
        return Picture(int(width), int(height), std::move(pixels));
    } catch (const std::bad_alloc&) {
        throw BmpTooLarge("There is not enough memory to open an image of " +
                          size_text(width, height) + ".");
    }
}

const QtPngReader& qt_png_reader() {
    static const QtPngReader reader;
    return reader;
}

}  // namespace vellumar
