/*
 * Exercises the tile-set window's model without any real window. Moving a bar updates its label
 * and then the state behind it: height and width resize the shared tile slots and set the board's
 * snap, while snap and margin define the grid that tile_at uses to turn a pointer position into a
 * tile rectangle. The remaining tests cover presets, the copying of settings to and from a
 * TilesetSlot, and the colour-picking mode in which hovering reads the bitmap.
 */
#include "tiles/tileset_window_model.h"

#include <gtest/gtest.h>

#include "core/number_rules.h"
#include "support/editor_fixture.h"

namespace vellumar {
namespace {

// A fresh tile-set window's model, as the editor opens it.
struct WindowFixture : ::testing::Test, testing::EditorFixture {
    std::shared_ptr<TilesetWindowModel> opened = editor.open_tileset_window(0);
    TilesetWindowModel& model = *opened;
    TilesetWindowState& window_state = editor.tileset_window_state();
};

TEST_F(WindowFixture, StartsWithTheBarsOfAFreshWindow) {
    EXPECT_EQ(model.height_bar().value, 48);
    EXPECT_EQ(model.width_bar().value, 48);
    EXPECT_EQ(model.snap_bar().value, 50);
    EXPECT_EQ(model.margin_bar().value, 4);
    EXPECT_EQ(model.snap_label(), "Snap Value: 48");  // until the bar first moves
    EXPECT_EQ(model.margin_label(), "Border Margin: 4px");
    EXPECT_FALSE(model.hold_proportions);
}

TEST_F(WindowFixture, HeightSizesTheSlotsAndTheVerticalSnap) {
    model.set_height(60);
    EXPECT_EQ(state.tile_height, 60);
    // The vertical snap is kept as text, while the horizontal one, snap_width, is a number.
    EXPECT_EQ(state.snap_height, "60");
    EXPECT_EQ(model.height_label(), "Height: 60");
    EXPECT_EQ(tile_slots.left.store.height(), 60);
    EXPECT_EQ(tile_slots.right.mask_copy.height(), 60);
    EXPECT_EQ(tile_slots.eraser.height(), 60);
    EXPECT_EQ(tile_slots.trans_swatch.height(), 60);
    EXPECT_EQ(tile_slots.left.display.height(), 56);  // the display stops at 56
    EXPECT_EQ(model.square().h, 60);
    model.set_height(56);
    EXPECT_EQ(tile_slots.right.display.height(), 56);
    EXPECT_EQ(model.width_bar().value, 48);  // no Hold Proportions
}

TEST_F(WindowFixture, WidthSetsTheHorizontalSnap) {
    model.set_width(20);
    EXPECT_EQ(state.tile_width, 20);
    EXPECT_EQ(state.snap_width, 20);
    EXPECT_EQ(tile_slots.left.main_copy.width(), 20);
    EXPECT_EQ(tile_slots.left.display.width(), 20);
}

TEST_F(WindowFixture, EqualValueRunsNoRule) {
    // The slots are resized behind the model's back while its bar still stands at 48. Setting 48
    // again is then no change, so the slots must keep their 64.
    tile_slots.set_tile_height(64);
    state.tile_height = 48;
    model.set_height(48);
    EXPECT_EQ(tile_slots.left.store.height(), 64);
    EXPECT_EQ(state.snap_height, "48");
}

TEST_F(WindowFixture, HoldProportionsMirrorsTheOtherBar) {
    model.hold_proportions = true;
    model.set_height(30);
    EXPECT_EQ(model.width_bar().value, 30);
    EXPECT_EQ(model.width_label(), "Width: 30");
    EXPECT_EQ(model.height_label(), "Height: 30");
    model.set_width(70);
    EXPECT_EQ(model.height_bar().value, 70);
}

TEST_F(WindowFixture, SnapOfOneMakesTheMarginRuleShowZero) {
    model.set_snap(1);
    EXPECT_EQ(model.snap_label(), "Snap Value: 1");
    // Moving the margin bar rewrites the snap label as well, and for a snap of 1 it shows 0. The
    // next move of the snap bar puts the real value back.
    model.set_margin(5);
    EXPECT_EQ(model.snap_label(), "Snap Value: 0");
    EXPECT_EQ(window_state.margin_left, 5);
    EXPECT_EQ(window_state.margin_top, 5);
    model.set_snap(9);
    EXPECT_EQ(model.snap_label(), "Snap Value: 9");
}

TEST_F(WindowFixture, PresetsSetTheBarsInOrderAndCancelOnlyHides) {
    model.presets_visible = true;
    model.apply_preset(3);
    EXPECT_EQ(model.height_bar().value, 32);
    EXPECT_EQ(model.width_bar().value, 32);
    EXPECT_EQ(window_state.snap, 32);
    EXPECT_EQ(window_state.margin_left, 1);
    EXPECT_FALSE(model.presets_visible);
    model.presets_visible = true;
    // Index 8 is the cancelling choice: the bars keep the 32 that preset 3 gave them and only the
    // presets are hidden.
    model.apply_preset(8);
    EXPECT_EQ(model.height_bar().value, 32);
    EXPECT_FALSE(model.presets_visible);
    EXPECT_EQ(std::string(kPresets[5].caption), "DEFAULT - Vellumar Tilesets 48x48  4Margin");
}

TEST_F(WindowFixture, StoresAndRestoresASlotsMemory) {
    TilesetSlot slot;
    slot.geometry = {2, 40, 36, 30};
    slot.hold_proportions = false;
    model.restore_from(slot);
    // Changed after the restore, so the true stored below must come from the model and not from
    // the slot it was restored from.
    model.hold_proportions = true;
    TilesetSlot stored;
    model.store_into(stored);
    EXPECT_EQ(stored.geometry, (TilesetGeometry{2, 40, 36, 30}));
    EXPECT_TRUE(stored.hold_proportions);
}

TEST_F(WindowFixture, TileUnderThePointerFollowsTheGrid) {
    window_state.snap = 50;
    window_state.margin_left = window_state.margin_top = 4;
    struct Case {
        float x, y;
        int left, top;
    } cases[] = {{0, 0, 4, 4},          {49, 49, 4, 4},      {50, 99, 54, 54},
                 {124.5f, 75, 104, 54}, {125.5f, 0, 104, 4}, {149.5f, 0, 154, 4}};
    // The position is rounded to a whole pixel before it is divided by the snap: 149.5 becomes
    // 150, which is column 3 and left edge 3 * 50 + 4 = 154, while 49 stays in column 0.
    for (const Case& c : cases) {
        Rect r = model.tile_at(c.x, c.y);
        EXPECT_EQ(r.x, c.left) << c.x;
        EXPECT_EQ(r.y, c.top) << c.y;
        EXPECT_EQ(r.w, 48);
    }
    window_state.snap = 1000;
    EXPECT_THROW(model.tile_at(33000, 0), OverflowError);  // 33 * 1000 passes 32767
    window_state.snap = 1;
    EXPECT_THROW(model.tile_at(40000, 0), OverflowError);  // the column itself passes 16 bits
}

TEST_F(WindowFixture, ColourPickingAndBlinking) {
    EXPECT_TRUE(model.start_colour_picking());
    // A second start is refused but does not end the mode, as the hovers below still read colours.
    EXPECT_FALSE(model.start_colour_picking());
    EXPECT_EQ(model.blink(), colors::green);
    EXPECT_EQ(model.blink(), colors::pink);
    Surface& bitmap = model.bitmap();
    bitmap.set_picture(Picture::filled(10, 10, colors::black));
    bitmap.set_pixel(3, 4, colors::cyan);
    // Halves round to the even neighbour, so 2.5 goes down and 3.5 goes up. Rounding both up would
    // hit the cyan pixel at (3, 4).
    model.hover(2.5f, 3.5f);  // rounds to (2, 4)
    EXPECT_EQ(window_state.hover_color, colors::black);
    model.hover(3.4f, 4.4f);
    EXPECT_EQ(window_state.hover_color, colors::cyan);
    model.finish_colour_picking();
    // The pixel at (0, 0) is black, so a hover that still read the bitmap would replace the cyan.
    model.hover(0, 0);
    EXPECT_EQ(window_state.hover_color, colors::cyan);  // only while selecting
}

}  // namespace
}  // namespace vellumar
