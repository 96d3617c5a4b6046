// The layer buttons and keys in the main window, and transparent stamps on its board.

#include <QApplication>

#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

// That makes 4608 yields for one mask of a 48 by 48 tile.
constexpr int kOneBuild = 2 * 48 * 48;  // two passes, a yield after every pixel

// Loads the main window with a tile whose corners are black, the colour that transparent stamps
// leave out. Tests count the yields of the event loop to tell how many masks were built.
class TransparentBoardTest : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        load();
        // A red tile with black corners in the left slot, as a pick leaves it.
        TileSlot& left = window->editor().tile_slots().left;
        std::vector<ColorRef> pixels;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                // A pixel is black only if both coordinates fall in an outer band of eight, which
                // gives four 8 by 8 corners. The shape is the same however the tile is turned or
                // mirrored.
                pixels.push_back((x < 8 || x >= 40) && (y < 8 || y >= 40) ? colors::black
                                                                          : colors::red);
            }
        }
        Picture tile(48, 48, std::move(pixels));
        // All three surfaces start with the same picture, so a later difference between them comes
        // from the test itself.
        for (Surface* s : {&left.main_copy, &left.store, &left.mask_source}) s->set_picture(tile);
        left.quarter_turn = 1;
    }
    QWidget* map() { return window->board_view(); }
    ClickLabel* opaque() { return find<ClickLabel>("lblLayer1"); }
    ClickLabel* transparent() { return find<ClickLabel>("lblOverlay"); }
    void key(Qt::Key k) {
        map()->setFocus();
        QTest::keyClick(map(), k);
    }
};

TEST_F(TransparentBoardTest, LabelsSwitchTheModeWithTheirColours) {
    EXPECT_EQ(opaque()->text(), "Opaque (F4)");
    EXPECT_EQ(transparent()->text(), "Transparent (F5)");
    EXPECT_EQ(opaque()->back_color(), colors::cyan);
    EXPECT_EQ(transparent()->back_color(), colors::pink);
    click(transparent());
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Transparent);
    EXPECT_EQ(opaque()->back_color(), colors::pink);
    EXPECT_EQ(transparent()->back_color(), colors::cyan);
    // The tile is black at (0, 0), and its mask is white there: switching the mode on has built
    // the mask.
    EXPECT_EQ(window->editor().tile_slots().left.mask.get_pixel(0, 0), colors::white);
    click(opaque());
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Opaque);
    EXPECT_EQ(opaque()->back_color(), colors::cyan);
    EXPECT_EQ(transparent()->back_color(), colors::pink);
    EXPECT_EQ(cue.cue_names().back(), "preview.wav");
}

TEST_F(TransparentBoardTest, F5TwiceBuildsOnceAndF4ThenF5BuildsAgain) {
    key(Qt::Key_F5);
    // The first switch runs two builds, 9216 yields in all.
    EXPECT_EQ(loop.yields, 2 * kOneBuild);
    key(Qt::Key_F5);
    // The mode is already Transparent, so the second press builds nothing and the count stands
    // still.
    EXPECT_EQ(loop.yields, 2 * kOneBuild);
    key(Qt::Key_F4);
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Opaque);
    key(Qt::Key_F5);
    // Leaving the mode and entering it again does not reuse the earlier masks: two more builds
    // bring the total to 18432.
    EXPECT_EQ(loop.yields, 4 * kOneBuild);
    EXPECT_FALSE(loop.busy);
}

// F4 and F5 are the board's wherever the focus is, but in a text box, while New Map holds the
// board off, and in Paint mode, which hides their buttons.
TEST_F(TransparentBoardTest, KeysWorkButInATextBoxUnderNewMapAndInPaintMode) {
    click(find("lblSettings"));
    QWidget* steps = find("txtUndoSteps");
    steps->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Opaque);
    click(find("cmdSettingsOK"));
    click(find("imgNewMap"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Opaque);
    // No mask was built either, so the key was ignored completely and not merely undone
    // afterwards.
    EXPECT_EQ(loop.yields, 0);
    click(find("cmdCancelNewMap"));
    click(find("OptPaint"));
    map()->setFocus();
    // The clicks so far may have left cues behind. Clearing them lets the check below prove that
    // F5 in Paint mode makes no sound.
    cue.played.clear();
    QTest::keyClick(map(), Qt::Key_F5);
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Opaque);
    EXPECT_TRUE(cue.played.empty());
    EXPECT_EQ(loop.yields, 0);
    click(find("OptTileset"));
    // The focus is placed on a mode button, not on the board, to show that F5 works from there
    // too.
    find("OptTileset")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Transparent);
}

TEST_F(TransparentBoardTest, EscapeStopsTheBuildsAndTheModeStaysTransparent) {
    loop.escape_after = 10;
    key(Qt::Key_F5);
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Transparent);
    // Escape is set to come after ten yields, and the work ends at the eleventh, far short of the
    // 9216 that two full builds take.
    EXPECT_EQ(loop.yields, 11);
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"preview.wav"});  // no flips
    EXPECT_EQ(transparent()->back_color(), colors::cyan);
}

TEST_F(TransparentBoardTest, TransparentStampLetsTheBoardShowThroughTheCorners) {
    // The board is made white because the tile's corners are black: on the usual black board a
    // corner drawn by mistake would look the same as one left out. Both surfaces are filled, as a
    // stamp writes to both.
    const Picture white = Picture::filled(kBoardWidth, kBoardHeight, colors::white);
    window->editor().board().map.set_picture(white);
    window->editor().board().mapstore.set_picture(white);
    key(Qt::Key_F5);
    QTest::mouseClick(map(), Qt::LeftButton, {}, {100, 50});  // corner (96, 48)
    for (const Surface* s : {&window->editor().board().mapstore, &window->editor().board().map}) {
        // Relative to the stamp's corner at (96, 48), these points are tile pixels (0, 0), (24,
        // 22) and (47, 47): a black corner, the red middle and the opposite black corner.
        EXPECT_EQ(s->get_pixel(96, 48), colors::white);
        EXPECT_EQ(s->get_pixel(120, 70), colors::red);
        EXPECT_EQ(s->get_pixel(143, 95), colors::white);
    }
    let_board_refresh();
    EXPECT_EQ(window->editor().board().map.picture().at(120, 70), colors::red);
    EXPECT_EQ(window->editor().tile_ring().count(), 1);
}

TEST_F(TransparentBoardTest, OnlyTheOtherModesButtonLightsUpUnderThePointer) {
    QTest::mouseMove(opaque(), {5, 5});
    EXPECT_EQ(opaque()->back_color(), colors::cyan);  // the current one stays
    QTest::mouseMove(transparent(), {5, 5});
    EXPECT_EQ(transparent()->back_color(), colors::white);
    // Moving to the frame around the labels is enough to clear the highlight; the pointer need not
    // reach the board.
    QTest::mouseMove(find("frmLayers"), {1, 1});
    EXPECT_EQ(transparent()->back_color(), colors::pink);
    EXPECT_EQ(opaque()->back_color(), colors::cyan);
    // After the switch the roles swap: the opaque label is now the one that lights up, and the
    // transparent one keeps its cyan.
    click(transparent());
    QTest::mouseMove(opaque(), {5, 5});
    EXPECT_EQ(opaque()->back_color(), colors::white);
    QTest::mouseMove(map(), {300, 300});
    EXPECT_EQ(opaque()->back_color(), colors::pink);
    EXPECT_EQ(transparent()->back_color(), colors::cyan);
}

TEST_F(TransparentBoardTest, SwitchingOnDropsTheCurrentSlotsFilter) {
    TileSlot& left = window->editor().tile_slots().left;
    // Green goes into store alone, standing for a filter's result, while main_copy and mask_source
    // keep the red tile.
    left.store.set_pixel(20, 20, colors::green);
    window->editor().tile_slots().right.store.set_pixel(20, 20, colors::green);
    QTest::mouseClick(find("leftclick"), Qt::RightButton);  // current_slot Left
    key(Qt::Key_F5);
    // The left slot is current, so its store and display are red again at the changed pixel, while
    // the right slot keeps its green one.
    EXPECT_EQ(left.store.get_pixel(20, 20), colors::red);
    EXPECT_EQ(left.display.get_pixel(20, 20), colors::red);
    EXPECT_EQ(window->editor().tile_slots().right.store.get_pixel(20, 20), colors::green);
}

}  // namespace
}  // namespace vellumar
