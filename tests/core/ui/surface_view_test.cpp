#include "core/ui/surface_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <vector>

#include "core/ui/qt_colors.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

TEST(SurfaceView, ShowsTheSurfaceColoursAndFollowsChanges) {
    Surface surface(40, 20);
    surface.set_back_color(colors::white);
    surface.set_pixel(3, 4, rgb(10, 200, 30));
    SurfaceView view(surface);
    view.sync();
    QImage shown = view.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(40, 20));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(shown.pixelColor(3, 4), QColor(10, 200, 30));

    surface.set_pixel(5, 5, colors::blue);
    view.sync();
    EXPECT_EQ(view.grab().toImage().pixelColor(5, 5), QColor(0, 0, 255));

    surface.resize(60, 30);
    view.sync();
    EXPECT_EQ(view.size(), QSize(60, 30));
}

// A board of many tiles, cut at its right and bottom edges, is shown tile by tile: every
// pixel on screen is the surface's, before and after a change across tile edges.
TEST(SurfaceView, ShowsEveryTileOfALargeSurface) {
    Surface surface(200, 130);
    surface.set_picture(::vellumar::testing::noise(200, 130, 4));
    SurfaceView view(surface);
    view.sync();
    auto check = [&] {
        const QImage shown = view.grab().toImage();
        ASSERT_EQ(shown.size(), QSize(200, 130));
        for (int y = 0; y < 130; ++y) {
            for (int x = 0; x < 200; ++x) {
                ASSERT_EQ(from_qcolor(shown.pixelColor(x, y)), surface.get_pixel(x, y))
                    << x << "," << y;
            }
        }
    };
    check();
    surface.set_draw_width(7);
    surface.draw_line(10, 120, 195, 3, colors::yellow);
    view.sync();
    check();
}

// Positions come as the pixel whose square holds the pointer, also on a scaled screen that
// reports fractions and for a drag that has left the surface to the left or above.
TEST(SurfaceView, ReportsThePixelUnderThePointer) {
    Surface surface(40, 20);
    SurfaceView view(surface);
    std::vector<std::pair<float, float>> seen;
    auto record = [&](MouseButton, float x, float y) { seen.emplace_back(x, y); };
    QObject::connect(&view, &SurfaceView::mousePressed, record);
    QObject::connect(&view, &SurfaceView::mouseMoved, record);
    QObject::connect(&view, &SurfaceView::mouseReleased, record);
    const struct {
        QEvent::Type type;
        QPointF at;
        float x, y;
    } cases[] = {{QEvent::MouseButtonPress, {3.7, 4.2}, 3, 4},
                 {QEvent::MouseMove, {-0.5, 2.0}, -1, 2},
                 {QEvent::MouseMove, {5.0, -0.25}, 5, -1},
                 {QEvent::MouseMove, {-7.5, -3.0}, -8, -3},
                 {QEvent::MouseButtonRelease, {39.9, 19.5}, 39, 19}};
    for (const auto& c : cases) {
        const Qt::MouseButtons held =
            c.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(c.type, c.at, view.mapToGlobal(c.at),
                          c.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        seen.clear();
        QCoreApplication::sendEvent(&view, &event);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], std::make_pair(c.x, c.y)) << c.at.x() << "," << c.at.y();
    }
}

// A view that shows a part keeps its place and size: it shows the surface from its origin
// on, the window's colour past the surface's edge, and reports pointer positions in surface
// pixels.
TEST(SurfaceView, ShowsAPartFromItsOrigin) {
    Surface surface(40, 20);
    surface.set_picture(::vellumar::testing::noise(40, 20, 7));
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, to_qcolor(colors::light_cyan));
    window.setPalette(palette);
    SurfaceView view(surface, &window);
    view.show_part(QRect(5, 6, 30, 25), QPoint(15, 2));
    surface.resize(42, 20);  // a part does not follow the size
    view.sync();
    EXPECT_EQ(view.geometry(), QRect(5, 6, 30, 25));

    const QImage shown = view.grab().toImage();
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 30; ++x) {
            const ColorRef want =
                x + 15 < 42 && y + 2 < 20 ? surface.get_pixel(x + 15, y + 2) : colors::light_cyan;
            ASSERT_EQ(from_qcolor(shown.pixelColor(x, y)), want) << x << "," << y;
        }
    }

    std::vector<std::pair<float, float>> pressed;
    QObject::connect(&view, &SurfaceView::mousePressed,
                     [&](MouseButton, float x, float y) { pressed.emplace_back(x, y); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2.5, 3.0),
                      view.mapToGlobal(QPointF(2.5, 3)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    EXPECT_EQ(pressed, (std::vector<std::pair<float, float>>{{17, 5}}));
}

TEST(SurfaceView, FunctionKeysKeepTheirOldCodes) {
    EXPECT_EQ(legacy_key_code(Qt::Key_F2), 113);
    EXPECT_EQ(legacy_key_code(Qt::Key_F5), 116);
}

}  // namespace
}  // namespace vellumar
