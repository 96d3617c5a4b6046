// A whole first session, through the real main window: bind a tile set, open it, pick two
// tiles, stamp them, undo, redo, save, open, and compare the saved map with the rules.

#include <QPushButton>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
namespace {

using Session = testing::MainWindowFixture;

TEST_F(Session, FirstMapFromTileSetToSavedBitmap) {
    const Picture tiles = testing::noise(404, 304, 21);
    save_bmp(tiles, dir.file("Tiles/Meadow.bmp"));
    load();

    // Bind the tile set and open it.
    QWidget* bitmap = open_first_tileset("Meadow.bmp");
    ASSERT_NE(bitmap, nullptr);

    // Left: the tile at cell (1, 0), corner (54, 4); right: cell (0, 1), corner (4, 54).
    pick_tile(bitmap, {60, 10}, Qt::LeftButton);
    pick_tile(bitmap, {10, 60}, Qt::RightButton);
    window->close_tileset_window();

    // Stamp both, then a third that undo takes back and redo brings again.
    QWidget* map = window->board_view();
    QTest::mouseClick(map, Qt::LeftButton, {}, {100, 50});    // corner (96, 48)
    QTest::mouseClick(map, Qt::RightButton, {}, {200, 100});  // corner (192, 96)
    QTest::mouseClick(map, Qt::LeftButton, {}, {300, 300});   // corner (288, 288)
    let_board_refresh();
    map->setFocus();
    QTest::keyClick(map, Qt::Key_F2);
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(288, 288), colors::black);
    QTest::keyClick(map, Qt::Key_F2);
    QTest::keyClick(map, Qt::Key_F3);
    QTest::keyClick(map, Qt::Key_F3);

    // Save, start a new board, open the saved map again.
    dialogs.file_answers = {dir.file("MyMaps/first.bmp")};
    click(find<ImageButton>("imgSave"));
    click(find<ImageButton>("imgNewMap"));
    click(find<QPushButton>("cmdCreate"));
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(100, 50), colors::black);
    dialogs.file_answers = {dir.file("MyMaps/first.bmp")};
    click(find<ImageButton>("imgOpen"));

    Picture saved = load_bmp(dir.file("MyMaps/first.bmp"));
    ASSERT_EQ(saved.width(), 1924);
    ASSERT_EQ(saved.height(), 700);
    auto expected = [&](int x, int y) -> ColorRef {
        auto in = [](int v, int from) { return v >= from && v < from + 48; };
        if (in(x, 96) && in(y, 48)) return tiles.at(54 + x - 96, 4 + y - 48);
        if (in(x, 288) && in(y, 288)) return tiles.at(54 + x - 288, 4 + y - 288);
        if (in(x, 192) && in(y, 96)) return tiles.at(4 + x - 192, 54 + y - 96);
        return colors::black;
    };
    for (int y = 0; y < 700; ++y) {
        for (int x = 0; x < 1924; ++x) {
            ASSERT_EQ(saved.at(x, y), expected(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(window->editor().board().mapstore.snapshot().same_pixels(saved));
    EXPECT_FALSE(window->editor().state().dirty);
}

}  // namespace
}  // namespace vellumar
