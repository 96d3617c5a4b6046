#include "board/transparent_layer.h"

#include <gtest/gtest.h>

#include "support/stamp_rig.h"
#include "support/test_pictures.h"
#include "tiles/slot_mask.h"
#include "transform/rotate_surface.h"

namespace vellumar {
namespace {

constexpr int kTile = 48;

// A 48 x 48 tile: `inside` everywhere but the four 8 x 8 corners, which are `corner`.
Picture cornered(ColorRef inside, ColorRef corner) {
    std::vector<ColorRef> pixels;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            bool in_corner = (x < 8 || x >= 40) && (y < 8 || y >= 40);
            pixels.push_back(in_corner ? corner : inside);
        }
    }
    return Picture(kTile, kTile, std::move(pixels));
}

struct LayerFixture : ::testing::Test, testing::StampRig {
    ColorRef hover = colors::green;
    LayerSwitchContext layers{editor, slots, hover, sound, loop, nullptr};

    // What a pick leaves in the slot.
    void pick(SlotSide side, const Picture& tile) {
        TileSlot& slot = slots.slot(side);
        for (Surface* s : {&slot.display, &slot.store, &slot.main_copy, &slot.mask_source}) {
            s->set_picture(tile);
        }
        slot.quarter_turn = 1;
    }
    // A left stamp at (0, 0) in Transparent mode, straight after the switch.
    void stamp_left() { press_on_board(MouseButton::Left, 1, 1, press); }
};

TEST_F(LayerFixture, BlackCornersOfARedTileLetAWhiteBoardShowThrough) {
    pick(SlotSide::Left, cornered(colors::red, colors::black));
    ASSERT_TRUE(switch_to_transparent(layers));
    stamp_left();
    for (const Surface* s : {&board.mapstore, &board.map}) {
        EXPECT_EQ(s->get_pixel(0, 0), colors::white);
        EXPECT_EQ(s->get_pixel(47, 47), colors::white);
        EXPECT_EQ(s->get_pixel(20, 3), colors::red);
        EXPECT_EQ(s->get_pixel(24, 24), colors::red);
    }
    EXPECT_EQ(editor.tile_undo_count, 1);
    EXPECT_EQ(cue.cue_names().back(), "paste.wav");
}

TEST_F(LayerFixture, MagentaAndPureWhiteAreSeeThroughOverAnyBoard) {
    // A noisy board, so that a single pass (board XOR tile) would show everywhere.
    const Picture ground = testing::noise(kBoardWidth, kBoardHeight, 8);
    board.map.set_picture(ground);
    board.mapstore.set_picture(ground);
    std::vector<ColorRef> pixels;
    for (int i = 0; i < kTile * kTile; ++i) {
        pixels.push_back(i % 3 == 0 ? colors::magenta : i % 3 == 1 ? colors::white : 0x336699);
    }
    pick(SlotSide::Left, Picture(kTile, kTile, std::move(pixels)));
    editor.trans_color = colors::magenta;
    switch_to_transparent(layers);
    stamp_left();
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            int i = y * kTile + x;
            ColorRef expected = i % 3 == 2 ? ColorRef(0x336699) : ground.at(x, y);
            ASSERT_EQ(board.mapstore.get_pixel(x, y), expected) << x << "," << y;
            ASSERT_EQ(board.map.get_pixel(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(board.mapstore.get_pixel(kTile, 0), ground.at(kTile, 0));
}

TEST_F(LayerFixture, EveryBitFollowsTheMaskEvenWhenItIsNeitherBlackNorWhite) {
    // An anti-aliased turn can leave grey in a mask: the rule then holds bit by bit.
    const Picture ground = testing::noise(kBoardWidth, kBoardHeight, 9);
    board.map.set_picture(ground);
    board.mapstore.set_picture(ground);
    const Picture tile = testing::noise(kTile, kTile, 10), mask = testing::noise(kTile, kTile, 11);
    slots.right.store.set_picture(tile);
    slots.right.mask.set_picture(mask);
    stamp_transparent(board, slots.right, 100, 200, kTile, kTile);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            ColorRef m = mask.at(x, y);
            ColorRef expected = (ground.at(100 + x, 200 + y) & m) | (tile.at(x, y) & ~m & 0xFFFFFF);
            ASSERT_EQ(board.mapstore.get_pixel(100 + x, 200 + y), expected);
            ASSERT_EQ(board.map.get_pixel(100 + x, 200 + y), expected);
        }
    }
}

TEST_F(LayerFixture, StampNearTheEdgeIsClipped) {
    pick(SlotSide::Right, cornered(colors::blue, colors::black));
    switch_to_transparent(layers);
    press_on_board(MouseButton::Right, 1923, 699, press);  // corner (1920, 672)
    EXPECT_EQ(board.mapstore.get_pixel(1921, 690), colors::blue);
    EXPECT_EQ(board.mapstore.get_pixel(1923, 699), colors::blue);
}

TEST_F(LayerFixture, SwitchingOnBuildsBothMasksOnceAndOffPlaysOnlyTheCue) {
    pick(SlotSide::Left, cornered(colors::red, colors::black));
    pick(SlotSide::Right, cornered(colors::blue, colors::black));
    // The buttons change before the builds start.
    std::vector<int> yields_when_shown;
    layers.show_layer_mode = [&] { yields_when_shown.push_back(loop.yields); };
    EXPECT_TRUE(switch_to_transparent(layers));
    EXPECT_EQ(editor.layer_mode, LayerMode::Transparent);
    const int one_build = 2 * kTile * kTile;  // two passes, a yield after every pixel
    EXPECT_EQ(loop.yields, 2 * one_build);
    for (const TileSlot* slot : {&slots.left, &slots.right}) {
        EXPECT_EQ(slot->mask.get_pixel(0, 0), colors::white);
        EXPECT_EQ(slot->mask.get_pixel(20, 20), colors::black);
        EXPECT_EQ(slot->mask_copy.get_pixel(0, 0), colors::white);
    }
    EXPECT_EQ(hover, colors::black);
    // Two flips after each build, two cues each, and the switch's own.
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>(9, "preview.wav"));

    EXPECT_FALSE(switch_to_transparent(layers));  // F5 again: nothing
    EXPECT_EQ(loop.yields, 2 * one_build);
    EXPECT_EQ(cue.played.size(), 9u);

    EXPECT_TRUE(switch_to_opaque(layers));
    EXPECT_EQ(editor.layer_mode, LayerMode::Opaque);
    EXPECT_EQ(cue.played.size(), 10u);
    EXPECT_FALSE(switch_to_opaque(layers));  // F4 again: nothing
    EXPECT_EQ(cue.played.size(), 10u);

    EXPECT_TRUE(switch_to_transparent(layers));  // F4 then F5 builds again
    EXPECT_EQ(loop.yields, 4 * one_build);
    EXPECT_EQ(yields_when_shown, (std::vector<int>{0, 2 * one_build, 2 * one_build}));
}

TEST_F(LayerFixture, EscapeLeavesBothMasksUnfinishedAndRunsNoFlips) {
    pick(SlotSide::Left, cornered(colors::red, colors::black));
    pick(SlotSide::Right, cornered(colors::blue, colors::black));
    slots.right.store.set_pixel(5, 5, colors::green);  // a filter the flips would drop
    loop.escape_after = 100;
    EXPECT_TRUE(switch_to_transparent(layers));
    EXPECT_EQ(editor.layer_mode, LayerMode::Transparent);
    EXPECT_EQ(loop.yields, 101);  // the left build stopped at once, the right after a pixel
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"preview.wav"});
    EXPECT_EQ(slots.right.store.get_pixel(5, 5), colors::green);
    // The left build turned its first pixels white in the mask source and went no further.
    EXPECT_EQ(slots.left.mask_source.get_pixel(0, 0), colors::white);
    EXPECT_EQ(slots.left.mask.get_pixel(0, 0), colors::black);
    EXPECT_EQ(slots.right.mask.get_pixel(0, 0), colors::black);
}

TEST_F(LayerFixture, SwitchingOnDropsAFilterOnlyOnTheCurrentSlot) {
    const Picture left = testing::noise(kTile, kTile, 1), right = testing::noise(kTile, kTile, 2);
    pick(SlotSide::Left, left);
    pick(SlotSide::Right, right);
    slots.left.store.set_pixel(5, 5, colors::green);  // "filters" on both stores
    slots.right.store.set_pixel(5, 5, colors::green);
    editor.current_slot = SlotSide::Left;
    switch_to_transparent(layers);
    EXPECT_TRUE(slots.left.store.snapshot().same_pixels(left));
    EXPECT_TRUE(slots.left.main_copy.snapshot().same_pixels(left));
    EXPECT_EQ(slots.right.store.get_pixel(5, 5), colors::green);
    // The flips leave the built masks as built.
    EXPECT_TRUE(slots.left.mask.snapshot().same_pixels(slots.left.mask_copy.snapshot()));
}

TEST_F(LayerFixture, ACustomTurnLeavesTheMaskUnturnedUntilItIsRebuilt) {
    // Magenta on the left half: the mask lets the board show through on the left only.
    std::vector<ColorRef> pixels;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) pixels.push_back(x < 24 ? colors::magenta : colors::red);
    }
    pick(SlotSide::Left, Picture(kTile, kTile, std::move(pixels)));
    editor.trans_color = colors::magenta;
    switch_to_transparent(layers);
    // The store turned by 45 degrees, as "R" does; the mask stays.
    slots.left.store.clear();
    rotate_surface(slots.left.main_copy, slots.left.store, 45, false);
    const Picture turned = slots.left.store.snapshot();
    stamp_left();
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            ColorRef expected = x < 24 ? colors::white : turned.at(x, y);
            ASSERT_EQ(board.mapstore.get_pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(LayerFixture, OpaqueStampsIgnoreTheMask) {
    pick(SlotSide::Left, cornered(colors::red, colors::black));
    switch_to_transparent(layers);
    switch_to_opaque(layers);
    stamp_left();
    EXPECT_EQ(board.mapstore.get_pixel(0, 0), colors::black);
    EXPECT_EQ(board.map.get_pixel(0, 0), colors::black);
}

}  // namespace
}  // namespace vellumar
