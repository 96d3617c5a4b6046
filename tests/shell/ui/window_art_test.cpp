// The icon and the pointer the build draws, as the program folder holds them.
#include "shell/ui/window_art.h"

#include <QImage>

#include "core/ui/surface_view.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

namespace fs = std::filesystem;
const AppDir kBuilt{VELLUMAR_APP_DIR};

TEST(WindowArt, TheIconComesInEveryDesktopSize) {
    QIcon icon = program_icon(kBuilt);
    QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        QImage picture = icon.pixmap(size).toImage();
        // Opaque in the middle, see-through at the very corner of its rounded plate.
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255) << size;
        EXPECT_LT(qAlpha(picture.pixel(0, 0)), 32) << size;
    }
}

TEST(WindowArt, ThePointersTipIsItsHotSpot) {
    QCursor cursor = program_cursor(kBuilt);
    ASSERT_FALSE(cursor.pixmap().isNull());
    QImage picture = cursor.pixmap().toImage();
    QPoint tip = cursor.hotSpot();
    EXPECT_EQ(qAlpha(picture.pixel(tip)), 255);
    EXPECT_LT(qAlpha(picture.pixel(tip - QPoint(1, 1))), 32);  // nothing above or left of it
}

TEST(WindowArt, MissingPicturesLeaveTheDesktopsOwn) {
    testing::TempDir empty;
    AppDir app{empty.path().string()};
    EXPECT_TRUE(program_icon(app).isNull());
    EXPECT_EQ(program_cursor(app).shape(), Qt::ArrowCursor);
}

using WindowLook = testing::MainWindowFixture;

TEST_F(WindowLook, TheMainWindowWearsTheIconAndThePointer) {
    fs::copy(kBuilt.path("icons"), dir.path() / "icons");
    load();
    EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_EQ(window->cursor().shape(), Qt::BitmapCursor);
    // The board shows it too; the links keep their pointing hand.
    EXPECT_EQ(window->board_view()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(find("lblSettings")->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace vellumar
