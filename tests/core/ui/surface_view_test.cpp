#include "core/ui/surface_view.h"

#include <gtest/gtest.h>

#include <QImage>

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

TEST(SurfaceView, FunctionKeysKeepTheirOldCodes) {
    EXPECT_EQ(legacy_key_code(Qt::Key_F2), 113);
    EXPECT_EQ(legacy_key_code(Qt::Key_F5), 116);
}

}  // namespace
}  // namespace vellumar
