/*
 * Drives tile picks through TilesetWindowModel and checks what they leave in the editor's shared
 * state: the slot surfaces, the turn count, the open panel, the locked colour and the cues played.
 * A pick maps the pointer to a grid cell, copies that cell's tile from the bitmap into the slot of
 * the pressed button, and in Transparent mode goes on to build the slot's mask. The later tests
 * call build_slot_mask and refresh_slot_displays directly, without a window; a FakeEventLoop
 * counts the build's yields and can cut it short.
 */
#include "tiles/pick_tile.h"

#include <gtest/gtest.h>

#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tiles/slot_mask.h"

namespace vellumar {
namespace {

using testing::FakeEventLoop;
using testing::FakePlayer;

// A tile-set window open on a 200 x 150 bitmap.
struct PickFixture : ::testing::Test, testing::EditorFixture {
    // The order of these members matters: `window` refers into `model` and `tileset` into
    // `window`, so each must be initialised after the one it uses. The shared_ptr also keeps the
    // window alive for as long as the references are used.
    std::shared_ptr<TilesetWindowModel> model = editor.open_tileset_window(0);
    TilesetWindowModel& window = *model;
    Surface& tileset = window.bitmap();
    TilesetWindowState& window_state = editor.tileset_window_state();

    PickFixture() { tileset.set_picture(testing::noise(200, 150, 7)); }

    // Whether `s` holds the tileset's w x h rectangle at (sx, sy) in its top-left corner.
    bool holds(const Surface& s, int sx, int sy, int w, int h) {
        // Only the w x h corner is compared, so `s` may be larger. For a tile that overlaps the
        // bitmap's edge, pass just the part that lies inside.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (s.get_pixel(x, y) != tileset.get_pixel(sx + x, sy + y)) return false;
            }
        }
        return true;
    }
};

TEST_F(PickFixture, LeftAndRightPickTheTileUnderTheSquare) {
    // With a snap of 50 and a margin of 4, x 60 falls in column 1 and y 10 in row 0, so the tile's
    // corner is (1 * 50 + 4, 0 * 50 + 4) = (54, 4).
    PickResult left = window.pick(MouseButton::Left, 60, 10);
    EXPECT_TRUE(left.picked);
    for (const Surface* s : {&tile_slots.left.display, &tile_slots.left.store,
                             &tile_slots.left.main_copy, &tile_slots.left.mask_source}) {
        EXPECT_TRUE(holds(*s, 54, 4, 48, 48));
    }
    // The left side of a new TileSlots starts at 0 turns, so the 1 here comes from the pick.
    EXPECT_EQ(tile_slots.left.quarter_turn, 1);
    window.pick(MouseButton::Right, 10, 60);
    EXPECT_TRUE(holds(tile_slots.right.store, 4, 54, 48, 48));
    // A right pick plays left.wav too: the cue does not depend on which of the two buttons was
    // used.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"left.wav", "left.wav"}));
}

TEST_F(PickFixture, OtherButtonsPickNothing) {
    Picture before = tile_slots.left.store.snapshot();
    EXPECT_FALSE(window.pick(MouseButton::Middle, 60, 10).picked);
    EXPECT_TRUE(tile_slots.left.store.snapshot().same_pixels(before));
    EXPECT_TRUE(cue.played.empty());
}

TEST_F(PickFixture, PositionBeyondSixteenBitsEndsQuietly) {
    window_state.snap = 1;  // 32767 * 1 + the margin of 4 passes 32767
    // The overflow must come back as an unpicked result, not as an exception out of pick, and
    // before the cue is played.
    EXPECT_FALSE(window.pick(MouseButton::Left, 32767, 0).picked);
    EXPECT_TRUE(cue.played.empty());
}

TEST_F(PickFixture, SecondPickReplacesEverythingAndRestartsTheTurns) {
    window.pick(MouseButton::Left, 0, 0);
    // Any value other than 1 will do here, so that the 1 expected below can only come from the
    // second pick.
    tile_slots.left.quarter_turn = 3;
    window.pick(MouseButton::Left, 110, 60);
    EXPECT_TRUE(holds(tile_slots.left.store, 104, 54, 48, 48));
    EXPECT_EQ(tile_slots.left.quarter_turn, 1);
}

// The mask source too: a mask built from what an earlier pick left there would let through
// pixels the tile does not show.
TEST_F(PickFixture, RectangleBeyondTheBitmapLeavesTheSlotBlackThere) {
    tile_slots.left.store.set_back_color(colors::red);  // the pick first clears to its picture
    tile_slots.left.mask_source.set_back_color(colors::magenta);
    window.pick(MouseButton::Left, 190, 0);  // corner (154, 4): 46 columns inside
    for (const Surface* s :
         {&tile_slots.left.store, &tile_slots.left.main_copy, &tile_slots.left.mask_source}) {
        EXPECT_TRUE(holds(*s, 154, 4, 46, 48));
        // Slot column 46 is bitmap x 154 + 46 = 200, the first one past the right edge; column 47
        // is the tile's last.
        EXPECT_EQ(s->get_pixel(46, 10), colors::black);
        EXPECT_EQ(s->get_pixel(47, 47), colors::black);
    }
}

TEST_F(PickFixture, TileSizeFollowsTheBars) {
    // The two sizes differ so that a swap of width and height would show. The corner stays at (4,
    // 4), as the bars change the tile's size but not the window's snap or margin.
    window.set_height(30);
    window.set_width(20);
    window.pick(MouseButton::Right, 0, 0);
    EXPECT_EQ(tile_slots.right.store.width(), 20);
    EXPECT_EQ(tile_slots.right.store.height(), 30);
    EXPECT_TRUE(holds(tile_slots.right.store, 4, 4, 20, 30));
}

TEST_F(PickFixture, PanelFocusFollowsTheButton) {
    // The focus moves when the other side's panel is open: a left pick with "R" open gives "L" and
    // ToLeft. With no panel open, or with the button's own panel open already, the pick reports
    // None and leaves current_slot alone, so the last two cases stay at Right although the left
    // button was used.
    struct Case {
        MouseButton button;
        const char* open;
        const char* open_after;
        SlotSide slot_after;
        PanelSwitch panels;
    } cases[] = {
        {MouseButton::Left, "R", "L", SlotSide::Left, PanelSwitch::ToLeft},
        {MouseButton::Right, "L", "R", SlotSide::Right, PanelSwitch::ToRight},
        {MouseButton::Left, "", "", SlotSide::Right, PanelSwitch::None},
        {MouseButton::Left, "L", "L", SlotSide::Right, PanelSwitch::None},
    };
    for (const Case& c : cases) {
        state.open_custom_panel = c.open;
        state.current_slot = SlotSide::Right;
        PickResult r = window.pick(c.button, 0, 0);
        EXPECT_EQ(r.panels, c.panels);
        EXPECT_EQ(state.open_custom_panel, c.open_after);
        EXPECT_EQ(state.current_slot, c.slot_after);
    }
}

TEST_F(PickFixture, PickInColourModeLocksTheHoverColour) {
    window.start_colour_picking();
    // The hover has to come first: it stores the colour under the pointer, and the pick then
    // copies that stored colour into trans_color. The usual pick cue still sounds, followed by the
    // one for the lock.
    window.hover(5, 5);
    PickResult r = window.pick(MouseButton::Left, 5, 5);
    EXPECT_TRUE(r.locked_colour);
    EXPECT_EQ(state.trans_color, tileset.get_pixel(5, 5));
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"left.wav", "preview.wav"}));
}

TEST_F(PickFixture, TransparentModePickBuildsTheMask) {
    // A tile of black, white and red pixels; the transparency colour is black.
    tileset.set_back_color(colors::red);
    // Bitmap pixel (4, 4) is the corner of the first tile, so it lands at (0, 0) in the slot and
    // (5, 4) lands at (1, 0).
    tileset.set_pixel(4, 4, colors::black);
    tileset.set_pixel(5, 4, colors::white);
    state.layer_mode = LayerMode::Transparent;
    window_state.hover_color = colors::cyan;
    window.pick(MouseButton::Left, 0, 0);
    EXPECT_EQ(tile_slots.left.mask.get_pixel(0, 0), colors::white);  // black: see-through
    EXPECT_EQ(tile_slots.left.mask.get_pixel(1, 0), colors::white);  // pure white: see-through
    EXPECT_EQ(tile_slots.left.mask.get_pixel(2, 0), colors::black);
    EXPECT_EQ(tile_slots.left.mask_copy.get_pixel(0, 0), colors::white);
    EXPECT_EQ(tile_slots.left.mask_copy.get_pixel(2, 0), colors::black);
    EXPECT_EQ(window_state.hover_color, colors::black);  // the build resets it
    // The build goes over the tile twice, whitening the mask source and then making the mask, and
    // yields once per pixel: 2 * 48 * 48 = 4608.
    EXPECT_EQ(loop.yields, 2 * 48 * 48);
}

TEST(SlotMask, EscapeStopsTheBuildWhereItIs) {
    TileSlot slot(1);
    slot.mask_source.set_back_color(colors::blue);
    slot.mask.set_back_color(colors::red);
    FakeEventLoop loop;
    // Each yield follows the painting of a pixel, so stopping at the tenth leaves rows 0 to 9 of
    // column 0 white and row 10 still blue.
    loop.escape_after = 10;
    ColorRef hover = colors::green;
    EXPECT_FALSE(build_slot_mask(slot, colors::blue, hover, loop));
    EXPECT_EQ(loop.yields, 10);
    // Ten pixels of the first column turned white; the mask was never rebuilt.
    EXPECT_EQ(slot.mask_source.get_pixel(0, 9), colors::white);
    EXPECT_EQ(slot.mask_source.get_pixel(0, 10), colors::blue);
    EXPECT_EQ(slot.mask.get_pixel(0, 0), colors::red);
    // The pointer is switched back on the cancelled path as well.
    EXPECT_EQ(loop.pointer_changes, (std::vector<bool>{true, false}));
}

TEST(SlotMask, BuildsColumnByColumnAndKeepsThePictures) {
    TileSlot slot(1);
    // Only the source is resized; the mask must take its 3 x 2 size from it. Unequal sides would
    // expose a mix-up of columns and rows.
    slot.mask_source.resize(3, 2);
    slot.mask_source.set_pixel(2, 1, colors::magenta);
    FakeEventLoop loop;
    ColorRef hover = 0;
    EXPECT_TRUE(build_slot_mask(slot, colors::magenta, hover, loop));
    EXPECT_EQ(slot.mask.width(), 3);
    EXPECT_EQ(slot.mask.height(), 2);
    EXPECT_EQ(slot.mask.get_pixel(2, 1), colors::white);
    EXPECT_EQ(slot.mask.get_pixel(0, 0), colors::black);
    // The mask source keeps the whitened tile as its picture, so clear() returns to it.
    slot.mask_source.set_pixel(2, 1, colors::red);
    slot.mask_source.clear();
    EXPECT_EQ(slot.mask_source.get_pixel(2, 1), colors::white);
    EXPECT_TRUE(slot.mask_copy.picture().same_pixels(slot.mask.picture()));
}

TEST(TileSlots, DisplaysShowTheStores) {
    TileSlots tile_slots;
    tile_slots.left.store.set_pixel(1, 1, colors::yellow);
    tile_slots.right.store.set_pixel(2, 2, colors::cyan);
    refresh_slot_displays(tile_slots);
    EXPECT_EQ(tile_slots.left.display.get_pixel(1, 1), colors::yellow);
    EXPECT_EQ(tile_slots.right.display.get_pixel(2, 2), colors::cyan);
    EXPECT_EQ(tile_slots.left.quarter_turn, 0);
    EXPECT_EQ(tile_slots.right.quarter_turn, 1);
    EXPECT_EQ(tile_slots.eraser.picture().width(), 48);
}

}  // namespace
}  // namespace vellumar
