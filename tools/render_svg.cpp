// Renders one of the project's SVG drawings (assets/) to a square PNG of the given size:
// the window icon in its sizes and the mouse pointer.
//
//   render_svg <drawing.svg> <size> <out.png>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_svg <drawing.svg> <size> <out.png>\n");
        return 2;
    }
    QSvgRenderer drawing{QString::fromLocal8Bit(argv[1])};
    int size = std::atoi(argv[2]);
    if (!drawing.isValid() || size <= 0) {
        std::fprintf(stderr, "render_svg: cannot read %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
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
