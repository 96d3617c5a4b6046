#include "core/ui/surface_view.h"

#include <gtest/gtest.h>

#include <QImage>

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

TEST(SurfaceView, FunctionKeysKeepTheirOldCodes) {
    EXPECT_EQ(legacy_key_code(Qt::Key_F2), 113);
    EXPECT_EQ(legacy_key_code(Qt::Key_F5), 116);
}

}  // namespace
}  // namespace vellumar
