// A rock with magenta around it, through the real main window: pick it, lock magenta,
// switch to Transparent with F5, stamp it over ground already on the board, turn it with a
// left click on its display, flip it, stamp again, save, and compare the saved map with the
// rules of the transparent stamp.

#include <QPushButton>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/mouse_events.h"
#include "support/test_pictures.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
namespace {

using TransparentSession = testing::MainWindowFixture;

bool in_corner(int x, int y) { return (x < 8 || x >= 40) && (y < 8 || y >= 40); }

// The tile set: noise without pure white or magenta, and the rock at (4, 4) with magenta
// corners; the ground is the tile at (54, 4).
Picture rock_tileset() {
    const Picture noise = testing::noise(404, 304, 77);
    std::vector<ColorRef> pixels;
    for (int y = 0; y < 304; ++y) {
        for (int x = 0; x < 404; ++x) {
            bool rock_corner = x >= 4 && x < 52 && y >= 4 && y < 52 && in_corner(x - 4, y - 4);
            pixels.push_back(rock_corner ? colors::magenta : noise.at(x, y) & 0x7F7F7F);
        }
    }
    return Picture(404, 304, std::move(pixels));
}

TEST_F(TransparentSession, RockStampedOverGroundTurnedAndFlipped) {
    const Picture tiles = rock_tileset();
    save_bmp(tiles, dir.file("Tiles/Rocks.bmp"));
    load();
    QWidget* bitmap = open_first_tileset("Rocks.bmp");
    ASSERT_NE(bitmap, nullptr);
    TilesetWindow* tileset = window->tileset_window();

    // The ground on the right button; then magenta locked from the rock's corner, and the
    // rock on the left button.
    pick_tile(bitmap, {60, 10}, Qt::RightButton);
    QTest::mouseClick(find("rightclick"), Qt::RightButton);  // the right slot's panels
    ASSERT_TRUE(find("frmCustomR")->isVisible());
    QTest::mouseClick(tileset->findChild<QWidget*>("lblMasking"), Qt::LeftButton);
    testing::move_over(bitmap, {5, 5});
    QTest::mouseClick(tileset->findChild<QWidget*>("CSelecter"), Qt::LeftButton, {}, {0, 0});
    ASSERT_EQ(window->editor().state().trans_color, colors::magenta);
    QTest::mouseClick(tileset->findChild<QWidget*>("Command1"), Qt::LeftButton);
    QTest::mouseClick(bitmap, Qt::LeftButton, {}, {5, 5});
    // A pick with the other button takes the panels along.
    EXPECT_TRUE(find("frmCustomL")->isVisible());
    EXPECT_TRUE(find("frmCustomR")->isHidden());
    EXPECT_EQ(window->editor().state().current_slot, SlotSide::Left);
    window->close_tileset_window();

    // Ground over a 4 x 3 block of cells, stamped opaque.
    QWidget* map = window->board_view();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            QTest::mouseClick(map, Qt::RightButton, {}, {col * 48 + 1, row * 48 + 1});
        }
    }
    map->setFocus();
    QTest::keyClick(map, Qt::Key_F5);
    ASSERT_EQ(window->editor().state().layer_mode, LayerMode::Transparent);

    // The rock as picked at (0, 0); turned by 90 degrees at (48, 0); flipped right at (96, 0).
    QTest::mouseClick(map, Qt::LeftButton, {}, {1, 1});
    QWidget* display = find("leftclick");
    QTest::mouseClick(display, Qt::LeftButton);
    QTest::mouseClick(map, Qt::LeftButton, {}, {49, 1});
    QTest::mouseClick(display, Qt::RightButton);  // the Effects panel for the left slot
    click(find("cmdMirror1"));
    QTest::mouseClick(map, Qt::LeftButton, {}, {97, 1});
    let_board_refresh();

    dialogs.file_answers = {dir.file("MyMaps/rocks.bmp")};
    click(find<ImageButton>("imgSave"));
    const Picture saved = load_bmp(dir.file("MyMaps/rocks.bmp"));
    ASSERT_EQ(saved.width(), kBoardWidth);
    ASSERT_EQ(saved.height(), kBoardHeight);

    auto rock = [&](int x, int y) { return tiles.at(4 + x, 4 + y); };
    auto ground = [&](int x, int y) -> ColorRef {
        if (x >= 4 * 48 || y >= 3 * 48) return colors::black;  // the new board
        return tiles.at(54 + x % 48, 4 + y % 48);
    };
    // The tile and mask pixel stamped at (x, y) of each stamp.
    struct Stamped {
        ColorRef tile, mask;
    };
    auto mask_of = [](int x, int y) { return in_corner(x, y) ? colors::white : colors::black; };
    auto stamped = [&](int stamp, int x, int y) -> Stamped {
        switch (stamp) {
            case 0:
                return {rock(x, y), mask_of(x, y)};
            case 1:  // 90 degrees: column 0 is undrawn, black in the store, see-through
                if (x == 0) return {colors::black, colors::white};
                return {rock(y, 48 - x), mask_of(y, 48 - x)};
            default:  // mirrored left to right, mask too
                return {rock(47 - x, y), mask_of(47 - x, y)};
        }
    };
    for (int y = 0; y < kBoardHeight; ++y) {
        for (int x = 0; x < kBoardWidth; ++x) {
            ColorRef expected = ground(x, y);
            if (y < 48 && x < 3 * 48) {
                Stamped s = stamped(x / 48, x % 48, y);
                expected = (expected & s.mask) | (s.tile & ~s.mask & 0xFFFFFF);
            }
            ASSERT_EQ(saved.at(x, y), expected) << x << "," << y;
        }
    }
    // Magenta never reaches the board; the ground shows through the rock's corners.
    EXPECT_EQ(saved.at(0, 0), ground(0, 0));
    EXPECT_EQ(saved.at(143, 47), ground(143, 47));
    EXPECT_EQ(saved.at(20, 20), rock(20, 20));
}

}  // namespace
}  // namespace vellumar
