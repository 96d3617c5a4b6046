// The board painted at each zoom, both ways the painter may be met: straight into a screen
// image's rows, and through band images for any other painter (a pixmap, a clip, a turn).
// Every screen pixel must show the board pixel its square holds; zoomed out, the copies kept
// between repaints must follow the board's changes.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "core/cpu_builds.h"
#include "core/ui/qt_colors.h"
#include "core/ui/surface_painting.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

constexpr int kPercents[] = {25, 50, 100, 200, 400, 800};

// The board pixel that zoomed pixel `at` shows, worked out from the percentage alone.
int board_pixel(int at, int percent) {
    return percent >= 100 ? at / (percent / 100) : at * (100 / percent);
}

// Paints `area` (zoomed pixels) of `surface` at `percent` onto a fresh image through `how`,
// and checks every pixel of the area; outside it the image keeps its fill.
enum class Painter { ScreenImage, Pixmap, Clipped };

void check_painted(const Surface& surface, int percent, QRect area, Painter how,
                   ReducedPixels& reduced) {
    const Zoom zoom = Zoom::at_percent(percent);
    const QSize zoomed(zoom.zoomed(surface.width()), zoom.zoomed(surface.height()));
    const QPoint offset(3, 5);  // the painter's origin lies inside its image
    QImage image(zoomed + QSize(8, 8), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPixmap pixmap;
    if (how == Painter::Pixmap) {
        pixmap = QPixmap::fromImage(image);
        QPainter painter(&pixmap);
        painter.translate(offset);
        paint_surface(painter, surface, zoom, area, reduced);
        painter.end();
        image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    } else {
        QPainter painter(&image);
        if (how == Painter::Clipped) painter.setClipRect(image.rect().adjusted(1, 0, 0, 0));
        painter.translate(offset);
        paint_surface(painter, surface, zoom, area, reduced);
    }
    const QRect shown = area & QRect(QPoint(0, 0), zoomed);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint at = QPoint(x, y) - offset;
            const ColorRef want =
                shown.contains(at)
                    ? surface.get_pixel(board_pixel(at.x(), percent), board_pixel(at.y(), percent))
                    : colors::magenta;
            ASSERT_EQ(image.pixel(x, y), to_qcolor(want).rgb())
                << percent << "% at " << at.x() << "," << at.y() << " painter " << int(how);
        }
    }
}

// A surface of tiles cut at its right and bottom edges, areas that start and end inside
// tiles and inside zoomed squares, past the surface's edge, and a sliver of one pixel; with
// the vector code and with the portable loops alone.
TEST(ZoomedPainting, EveryScreenPixelShowsTheBoardPixelItsSquareHolds) {
    Surface surface(131, 70);
    surface.set_picture(::vellumar::testing::noise(131, 70, 11));
    struct BackOn {
        ~BackOn() { allow_vector_code(true); }
    } back_on;
    for (bool vector_code : {true, false}) {
        allow_vector_code(vector_code);
        for (int percent : kPercents) {
            const Zoom zoom = Zoom::at_percent(percent);
            const QRect whole(0, 0, zoom.zoomed(131), zoom.zoomed(70));
            const QRect areas[] = {whole,
                                   QRect(whole.width() / 3 + 1, whole.height() / 5 + 3,
                                         whole.width() / 2 - 1, whole.height() / 2 + 1),
                                   QRect(whole.width() - 5, whole.height() - 3, 20, 20),
                                   QRect(7, 3, 1, 1)};
            for (Painter how : {Painter::ScreenImage, Painter::Pixmap, Painter::Clipped}) {
                ReducedPixels reduced;
                for (const QRect& area : areas) check_painted(surface, percent, area, how, reduced);
            }
        }
    }
}

TEST(ZoomedPainting, ZoomedOutCopiesFollowTheBoardsChanges) {
    Surface surface(300, 200);
    surface.set_picture(::vellumar::testing::noise(300, 200, 3));
    surface.take_damage();
    for (int percent : {25, 50}) {
        ReducedPixels reduced;
        const Zoom zoom = Zoom::at_percent(percent);
        const QRect whole(0, 0, zoom.zoomed(300), zoom.zoomed(200));
        check_painted(surface, percent, whole, Painter::ScreenImage, reduced);
        // A line across tile edges, reported as the view reports damage.
        surface.set_draw_width(5);
        surface.draw_line(10, 190, 290, 4, colors::yellow);
        reduced.forget(surface.take_damage());
        check_painted(surface, percent, whole, Painter::ScreenImage, reduced);
        // A surface of another size starts the copies afresh.
        surface.resize(130, 70);
        surface.set_picture(::vellumar::testing::noise(130, 70, 9));
        surface.take_damage();
        check_painted(surface, percent, QRect(0, 0, zoom.zoomed(130), zoom.zoomed(70)),
                      Painter::Pixmap, reduced);
        surface.resize(300, 200);
        surface.set_picture(::vellumar::testing::noise(300, 200, 3));
        surface.take_damage();
    }
}

}  // namespace
}  // namespace vellumar
