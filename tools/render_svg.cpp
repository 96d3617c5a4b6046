// Renders one of the project's SVG drawings (assets/) to a PNG of the given size: the window
// icon in its sizes and the mouse pointer (square, one number), and the left panel's picture
// (width x height).
//
//   render_svg <drawing.svg> <size>|<width>x<height> <out.png>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>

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
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "render_svg: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
