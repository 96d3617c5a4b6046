// Renders one of the project's SVG drawings (assets/) to a PNG of the given size: the window
// icon in its sizes and the mouse pointer (square, one number), and the left panel's picture
// (width x height).
//
// The rows are written with the PNG filters None, Sub and Up only: the editor reads these
// files at every start, and Paeth rows, which a PNG writer would otherwise often choose, cost
// several times more to read for a file only a few percent smaller.
//
//   render_svg <drawing.svg> <size>|<width>x<height> <out.png>

#include <png.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool write_png(const QImage& picture, const char* path) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool written = false;  // kept through libpng's longjmp
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
        png_set_compression_level(png, 9);
        png_write_info(png, info);
        for (int y = 0; y < rgba.height(); ++y) png_write_row(png, rgba.constScanLine(y));
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_svg <drawing.svg> <size>|<width>x<height> <out.png>\n");
        return 2;
    }
    QSvgRenderer drawing{QString::fromLocal8Bit(argv[1])};
    const std::string size_text = argv[2];
    const std::size_t by = size_text.find('x');
    const int width = std::atoi(size_text.c_str());
    const int height = by == std::string::npos ? width : std::atoi(size_text.c_str() + by + 1);
    if (!drawing.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "render_svg: cannot read %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
    }
    if (!write_png(image, argv[3])) {
        std::fprintf(stderr, "render_svg: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
