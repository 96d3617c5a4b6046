#include "tiles/pick_tile.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"
#include "support/test_pictures.h"
#include "tiles/slot_mask.h"

namespace vellumar {
namespace {

using testing::FakeEventLoop;
using testing::FakePlayer;

struct PickFixture : ::testing::Test {
    EditorState editor;
    TileSlots slots;
    TilesetWindowState state;
    TilesetWindowModel window{editor, slots, state};
    Surface tileset{200, 150, true, true};
    FakePlayer cue, music;
    SoundCues sound{cue, music, "/s"};
    FakeEventLoop loop;
    PickContext context{editor, slots, state, window, tileset, sound, loop};

    PickFixture() { tileset.set_picture(testing::noise(200, 150, 7)); }

    // Whether `s` holds the tileset's w x h rectangle at (sx, sy) in its top-left corner.
    bool holds(const Surface& s, int sx, int sy, int w, int h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (s.get_pixel(x, y) != tileset.get_pixel(sx + x, sy + y)) return false;
            }
        }
        return true;
    }
};

TEST_F(PickFixture, LeftAndRightPickTheTileUnderTheSquare) {
    PickResult left = pick_tile(MouseButton::Left, 60, 10, context);
    EXPECT_TRUE(left.picked);
    for (const Surface* s :
         {&slots.left.display, &slots.left.store, &slots.left.main_copy, &slots.left.mask_source}) {
        EXPECT_TRUE(holds(*s, 54, 4, 48, 48));
    }
    EXPECT_EQ(slots.left.quarter_turn, 1);
    pick_tile(MouseButton::Right, 10, 60, context);
    EXPECT_TRUE(holds(slots.right.store, 4, 54, 48, 48));
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"left.wav", "left.wav"}));
}

TEST_F(PickFixture, OtherButtonsPickNothing) {
    Picture before = slots.left.store.snapshot();
    EXPECT_FALSE(pick_tile(MouseButton::Middle, 60, 10, context).picked);
    EXPECT_TRUE(slots.left.store.snapshot().same_pixels(before));
    EXPECT_TRUE(cue.played.empty());
}

TEST_F(PickFixture, PositionBeyondSixteenBitsEndsQuietly) {
    state.snap = 1;  // 32767 * 1 + the margin of 4 passes 32767
    EXPECT_FALSE(pick_tile(MouseButton::Left, 32767, 0, context).picked);
    EXPECT_TRUE(cue.played.empty());
}

TEST_F(PickFixture, SecondPickReplacesEverythingAndRestartsTheTurns) {
    pick_tile(MouseButton::Left, 0, 0, context);
    slots.left.quarter_turn = 3;
    pick_tile(MouseButton::Left, 110, 60, context);
    EXPECT_TRUE(holds(slots.left.store, 104, 54, 48, 48));
    EXPECT_EQ(slots.left.quarter_turn, 1);
}

// The mask source too: a mask built from what an earlier pick left there would let through
// pixels the tile does not show.
TEST_F(PickFixture, RectangleBeyondTheBitmapLeavesTheSlotBlackThere) {
    slots.left.store.set_back_color(colors::red);  // the pick first clears to its picture
    slots.left.mask_source.set_back_color(colors::magenta);
    pick_tile(MouseButton::Left, 190, 0, context);  // corner (154, 4): 46 columns inside
    for (const Surface* s : {&slots.left.store, &slots.left.main_copy, &slots.left.mask_source}) {
        EXPECT_TRUE(holds(*s, 154, 4, 46, 48));
        EXPECT_EQ(s->get_pixel(46, 10), colors::black);
        EXPECT_EQ(s->get_pixel(47, 47), colors::black);
    }
}

TEST_F(PickFixture, TileSizeFollowsTheBars) {
    window.set_height(30);
    window.set_width(20);
    pick_tile(MouseButton::Right, 0, 0, context);
    EXPECT_EQ(slots.right.store.width(), 20);
    EXPECT_EQ(slots.right.store.height(), 30);
    EXPECT_TRUE(holds(slots.right.store, 4, 4, 20, 30));
}

TEST_F(PickFixture, PanelFocusFollowsTheButton) {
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
        editor.open_custom_panel = c.open;
        editor.current_slot = SlotSide::Right;
        PickResult r = pick_tile(c.button, 0, 0, context);
        EXPECT_EQ(r.panels, c.panels);
        EXPECT_EQ(editor.open_custom_panel, c.open_after);
        EXPECT_EQ(editor.current_slot, c.slot_after);
    }
}

TEST_F(PickFixture, PickInColourModeLocksTheHoverColour) {
    window.start_colour_picking();
    window.hover(tileset, 5, 5);
    PickResult r = pick_tile(MouseButton::Left, 5, 5, context);
    EXPECT_TRUE(r.locked_colour);
    EXPECT_EQ(editor.trans_color, tileset.get_pixel(5, 5));
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"left.wav", "preview.wav"}));
}

TEST_F(PickFixture, TransparentModePickBuildsTheMask) {
    // A tile of black, white and red pixels; the transparency colour is black.
    tileset.set_back_color(colors::red);
    tileset.set_pixel(4, 4, colors::black);
    tileset.set_pixel(5, 4, colors::white);
    editor.layer_mode = LayerMode::Transparent;
    state.hover_color = colors::cyan;
    pick_tile(MouseButton::Left, 0, 0, context);
    EXPECT_EQ(slots.left.mask.get_pixel(0, 0), colors::white);  // black: see-through
    EXPECT_EQ(slots.left.mask.get_pixel(1, 0), colors::white);  // pure white: see-through
    EXPECT_EQ(slots.left.mask.get_pixel(2, 0), colors::black);
    EXPECT_EQ(slots.left.mask_copy.get_pixel(0, 0), colors::white);
    EXPECT_EQ(slots.left.mask_copy.get_pixel(2, 0), colors::black);
    EXPECT_EQ(state.hover_color, colors::black);  // the build resets it
    EXPECT_EQ(loop.yields, 2 * 48 * 48);
}

TEST(SlotMask, EscapeStopsTheBuildWhereItIs) {
    TileSlot slot(1);
    slot.mask_source.set_back_color(colors::blue);
    slot.mask.set_back_color(colors::red);
    FakeEventLoop loop;
    loop.escape_after = 10;
    ColorRef hover = colors::green;
    EXPECT_FALSE(build_slot_mask(slot, colors::blue, hover, loop));
    EXPECT_EQ(loop.yields, 10);
    // Ten pixels of the first column turned white; the mask was never rebuilt.
    EXPECT_EQ(slot.mask_source.get_pixel(0, 9), colors::white);
    EXPECT_EQ(slot.mask_source.get_pixel(0, 10), colors::blue);
    EXPECT_EQ(slot.mask.get_pixel(0, 0), colors::red);
    EXPECT_EQ(loop.pointer_changes, (std::vector<bool>{true, false}));
}

TEST(SlotMask, BuildsColumnByColumnAndKeepsThePictures) {
    TileSlot slot(1);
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
    TileSlots slots;
    slots.left.store.set_pixel(1, 1, colors::yellow);
    slots.right.store.set_pixel(2, 2, colors::cyan);
    refresh_slot_displays(slots);
    EXPECT_EQ(slots.left.display.get_pixel(1, 1), colors::yellow);
    EXPECT_EQ(slots.right.display.get_pixel(2, 2), colors::cyan);
    EXPECT_EQ(slots.left.quarter_turn, 0);
    EXPECT_EQ(slots.right.quarter_turn, 1);
    EXPECT_EQ(slots.eraser.picture().width(), 48);
}

}  // namespace
}  // namespace vellumar
