// See-through stamps after a flip, a custom turn and a quarter turn, through the real main
// window: a tile set with magenta around its tiles, magenta locked in the tile-set window,
// Transparent mode, and stamps over land that has no magenta in it.

#include <QCheckBox>
#include <QLineEdit>
#include <functional>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"
#include "transform/rotate_surface.h"

namespace vellumar {
namespace {

constexpr ColorRef kRock = 0x3060A0;
constexpr ColorRef kEarth = 0x204080;
constexpr int kTile = 48;

// Tile A at (4, 4): noise in its left 30 columns and top 40 rows, magenta elsewhere. Tile B
// at (54, 4): a disc of kRock in magenta. Tile C at (104, 4): kEarth all over. Noise around.
bool in_a(int x, int y) { return x < 30 && y < 40; }
bool in_b(int x, int y) { return (x - 22) * (x - 22) + (y - 26) * (y - 26) < 400; }

Picture tileset() {
    const Picture noise = testing::noise(404, 304, 17);
    std::vector<ColorRef> pixels;
    for (int y = 0; y < 304; ++y) {
        for (int x = 0; x < 404; ++x) {
            ColorRef p = noise.at(x, y) & 0x7F7F7F;  // never white, never magenta
            const int tx = (x - 4) % 50, ty = y - 4, tile = (x - 4) / 50;
            if (x >= 4 && ty >= 0 && ty < kTile && tx < kTile) {
                if (tile == 0 && !in_a(tx, ty)) p = colors::magenta;
                if (tile == 1) p = in_b(tx, ty) ? kRock : colors::magenta;
                if (tile == 2) p = kEarth;
            }
            pixels.push_back(p);
        }
    }
    return Picture(404, 304, std::move(pixels));
}

class SeeThroughWindowTest : public testing::MainWindowFixture {
protected:
    Picture tiles = tileset();
    Picture land = testing::noise(kBoardWidth, kBoardHeight, 23);

    // The tile set open, magenta locked, Transparent on, and the tile under `at` picked
    // into the left slot; the board is land.
    void pick_left(QPoint at) {
        save_bmp(tiles, dir.file("Tiles/Rocks.bmp"));
        load();
        QWidget* map = window->board_view();
        map->setFocus();
        QTest::keyClick(map, Qt::Key_F5);
        QWidget* bitmap = open_first_tileset("Rocks.bmp");
        ASSERT_NE(bitmap, nullptr);
        TilesetWindow* tileset = window->tileset_window();
        QTest::mouseClick(tileset->findChild<QWidget*>("lblMasking"), Qt::LeftButton);
        testing::move_over(bitmap, {44, 48});  // magenta, beside tile A's noise
        QTest::mouseClick(tileset->findChild<QWidget*>("CSelecter"), Qt::LeftButton, {}, {0, 0});
        QTest::mouseClick(tileset->findChild<QWidget*>("Command1"), Qt::LeftButton);
        ASSERT_EQ(window->editor().state().trans_color, colors::magenta);
        pick_tile(bitmap, at, Qt::LeftButton);
        window->close_tileset_window();
        ASSERT_EQ(window->editor().state().layer_mode, LayerMode::Transparent);
        window->editor().board().map.set_picture(land);
        window->editor().board().mapstore.set_picture(land);
    }
    QWidget* map() { return window->board_view(); }
    void key(Qt::Key k) {
        map()->setFocus();
        QTest::keyClick(map(), k);
    }
    // A left stamp with its corner at (96, 48), held pixel by pixel against `expected`:
    // expected(i, j, what the stamp left there) says whether that is right. Stops at the first
    // wrong pixel.
    void stamp_and_check(const std::function<bool(int, int, ColorRef)>& expected) {
        QTest::mouseClick(map(), Qt::LeftButton, {}, {100, 50});
        let_board_refresh();
        for (int j = 0; j < kTile; ++j) {
            for (int i = 0; i < kTile; ++i) {
                const ColorRef now = window->editor().board().mapstore.get_pixel(96 + i, 48 + j);
                ASSERT_EQ(window->editor().board().map.get_pixel(96 + i, 48 + j), now);
                ASSERT_TRUE(expected(i, j, now))
                    << "at " << i << "," << j << " of the stamp: " << std::hex << now;
            }
        }
    }
    ColorRef land_at(int i, int j) const { return land.at(96 + i, 48 + j); }
};

// The rebuilt mask fits the flipped tile, because the flip took the mask source along.
TEST_F(SeeThroughWindowTest, AFlipThenF4AndF5StampsTheFlippedTileWithoutMagenta) {
    pick_left({10, 10});
    QTest::mouseClick(find("leftclick"), Qt::RightButton);  // its panel and the Effects panel
    click(find("cmdMirror1"));
    key(Qt::Key_F4);
    key(Qt::Key_F5);
    stamp_and_check([&](int i, int j, ColorRef now) {
        return now == (in_a(47 - i, j) ? tiles.at(4 + 47 - i, 4 + j) : land_at(i, j));
    });
}

// The mask turns with the tile, so neither magenta nor the black corners the turn leaves in
// the store reach the board; anti-aliased, the disc keeps its one colour.
TEST_F(SeeThroughWindowTest, ACustomTurnStampsTheTurnedTileAlone) {
    for (bool anti_alias : {false, true}) {
        SCOPED_TRACE(anti_alias ? "anti-aliased" : "nearest pixel");
        pick_left({60, 10});
        open_settings();
        find<QCheckBox>("chkAntiAlias")->setChecked(anti_alias);
        click(find("cmdSettingsOK"));
        QTest::mouseClick(find("leftclick"), Qt::RightButton);
        find<QLineEdit>("txtAngle2")->setText("45");
        click(find("cmdRLeft"));
        Surface turned = window->editor().tile_slots().left.main_copy;
        rotate_surface(window->editor().tile_slots().left.main_copy, turned, 45, false);
        int rock = 0;
        stamp_and_check([&](int i, int j, ColorRef now) {
            const bool landed = now != land_at(i, j);
            rock += landed;
            if (landed && now != kRock) return false;
            return anti_alias || landed == (turned.get_pixel(i, j) == kRock);
        });
        EXPECT_GT(rock, 1000);
        window.reset();
    }
}

// At 90 degrees the store's column 0 is undrawn, black; black is free space in the game, so
// it must not cut a slit into the land.
TEST_F(SeeThroughWindowTest, AQuarterTurnLeavesTheLandUnderItsUndrawnColumn) {
    pick_left({110, 10});
    click(find("leftclick"));
    ASSERT_EQ(window->editor().tile_slots().left.store.get_pixel(0, 5), colors::black);
    stamp_and_check(
        [&](int i, int j, ColorRef now) { return now == (i == 0 ? land_at(i, j) : kEarth); });
}

// Back in Opaque mode the turn blends by the opaque arithmetic again, and the display shows it.
TEST_F(SeeThroughWindowTest, F4DrawsAnAntiAliasedTurnAgainAndTheDisplayFollows) {
    pick_left({60, 10});
    open_settings();
    find<QCheckBox>("chkAntiAlias")->setChecked(true);
    click(find("cmdSettingsOK"));
    QTest::mouseClick(find("leftclick"), Qt::RightButton);
    find<QLineEdit>("txtAngle2")->setText("30");
    click(find("cmdRLeft"));
    TileSlot& slot = window->editor().tile_slots().left;
    const Picture see_through = slot.store.snapshot();
    key(Qt::Key_F4);
    Surface opaque = slot.main_copy;
    rotate_surface(slot.main_copy, opaque, 30, true);
    EXPECT_TRUE(slot.store.snapshot().same_pixels(opaque.snapshot()));
    EXPECT_FALSE(see_through.same_pixels(opaque.snapshot()));
    EXPECT_TRUE(slot.display.snapshot().same_pixels(slot.store.snapshot()));
}

}  // namespace
}  // namespace vellumar
