#include "board/transparent_layer.h"

#include <gtest/gtest.h>

#include "filters/filter_list.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tiles/slot_mask.h"
#include "transform/rotate_surface.h"
#include "transform/turn_slot.h"
#include "transform/turn_tile.h"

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

struct LayerFixture : ::testing::Test, testing::EditorFixture {
    ColorRef& hover = editor.tileset_window_state().hover_color;

    LayerFixture() {
        new_board(BoardType::WhiteNoGrid);
        hover = colors::green;
    }
    // F5 and F4: whether the mode changed.
    bool transparent_clicked() {
        const LayerMode before = state.layer_mode;
        editor.transparent_clicked();
        return state.layer_mode != before;
    }
    bool opaque_clicked() {
        const LayerMode before = state.layer_mode;
        editor.opaque_clicked();
        return state.layer_mode != before;
    }

    // What a pick leaves in the slot.
    void pick(SlotSide side, const Picture& tile) {
        TileSlot& slot = tile_slots.slot(side);
        for (Surface* s : {&slot.display, &slot.store, &slot.main_copy, &slot.mask_source}) {
            s->set_picture(tile);
        }
        slot.quarter_turn = 1;
    }
    // A left stamp at (0, 0) in Transparent mode, straight after the switch.
    void stamp_left() { editor.board_mouse_down(MouseButton::Left, 1, 1); }
};

TEST_F(LayerFixture, BlackCornersOfARedTileLetAWhiteBoardShowThrough) {
    pick(SlotSide::Left, cornered(colors::red, colors::black));
    ASSERT_TRUE(transparent_clicked());
    stamp_left();
    for (const Surface* s : {&board.mapstore, &board.map}) {
        EXPECT_EQ(s->get_pixel(0, 0), colors::white);
        EXPECT_EQ(s->get_pixel(47, 47), colors::white);
        EXPECT_EQ(s->get_pixel(20, 3), colors::red);
        EXPECT_EQ(s->get_pixel(24, 24), colors::red);
    }
    EXPECT_EQ(ring.count(), 1);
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
    state.trans_color = colors::magenta;
    transparent_clicked();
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

// A board pixel takes the store's only where both the mask and the store say "tile": a mask
// pixel that is not white, and a store pixel that is neither magenta nor white. A filter (or
// a stale mask) can put magenta under a black mask pixel; it still never reaches the board.
TEST_F(LayerFixture, TheBoardTakesTheStoreOnlyWhereMaskAndStoreBothShowTheTile) {
    const Picture ground = testing::noise(kBoardWidth, kBoardHeight, 9);
    board.map.set_picture(ground);
    board.mapstore.set_picture(ground);
    const Picture noise = testing::noise(kTile, kTile, 10), grey = testing::noise(kTile, kTile, 11);
    std::vector<ColorRef> tile, mask;
    for (int i = 0; i < kTile * kTile; ++i) {
        const ColorRef n = noise.at(i % kTile, i / kTile);
        tile.push_back(i % 5 == 0 ? colors::magenta : i % 7 == 0 ? colors::white : n);
        // Black, white, and the grey an interrupted build leaves: all but white mark the tile.
        const ColorRef g = grey.at(i % kTile, i / kTile);
        mask.push_back(i % 3 == 0 ? colors::white : i % 3 == 1 ? colors::black : g);
    }
    tile_slots.right.store.set_picture(Picture(kTile, kTile, tile));
    tile_slots.right.mask.set_picture(Picture(kTile, kTile, mask));
    stamp_transparent(board, tile_slots.right, colors::magenta, 100, 200, kTile, kTile);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const std::size_t i = std::size_t(y * kTile + x);
            const bool lands =
                mask[i] != colors::white && tile[i] != colors::magenta && tile[i] != colors::white;
            const ColorRef expected = lands ? tile[i] : ground.at(100 + x, 200 + y);
            ASSERT_EQ(board.map.get_pixel(100 + x, 200 + y), expected) << x << "," << y;
            ASSERT_EQ(board.mapstore.get_pixel(100 + x, 200 + y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(board.mapstore.get_pixel(99, 200), ground.at(99, 200));
}

TEST_F(LayerFixture, AStampThatLetsEverythingThroughLeavesTheBoardsTilesShared) {
    tile_slots.left.store.set_picture(Picture::filled(kTile, kTile, colors::magenta));
    tile_slots.left.mask.set_picture(Picture::filled(kTile, kTile, colors::black));
    commit(board.map, board.mapstore);
    const void* before = board.map.storage_at(10, 10);
    stamp_transparent(board, tile_slots.left, colors::magenta, 0, 0, kTile, kTile);
    EXPECT_EQ(board.map.storage_at(10, 10), before);
    EXPECT_EQ(board.mapstore.storage_at(10, 10), before);
}

TEST_F(LayerFixture, StampNearTheEdgeIsClipped) {
    pick(SlotSide::Right, cornered(colors::blue, colors::black));
    transparent_clicked();
    editor.board_mouse_down(MouseButton::Right, 1923, 699);  // corner (1920, 672)
    EXPECT_EQ(board.mapstore.get_pixel(1921, 690), colors::blue);
    EXPECT_EQ(board.mapstore.get_pixel(1923, 699), colors::blue);
}

TEST_F(LayerFixture, SwitchingOnBuildsBothMasksOnceAndOffPlaysOnlyTheCue) {
    pick(SlotSide::Left, cornered(colors::red, colors::black));
    pick(SlotSide::Right, cornered(colors::blue, colors::black));
    // The buttons change before the builds start.
    std::vector<int> yields_when_shown;
    view.on_call = [&](const std::string& call) {
        if (call == "layer") yields_when_shown.push_back(loop.yields);
    };
    EXPECT_TRUE(transparent_clicked());
    EXPECT_EQ(state.layer_mode, LayerMode::Transparent);
    const int one_build = 2 * kTile * kTile;  // two passes, a yield after every pixel
    EXPECT_EQ(loop.yields, 2 * one_build);
    for (const TileSlot* slot : {&tile_slots.left, &tile_slots.right}) {
        EXPECT_EQ(slot->mask.get_pixel(0, 0), colors::white);
        EXPECT_EQ(slot->mask.get_pixel(20, 20), colors::black);
        EXPECT_EQ(slot->mask_copy.get_pixel(0, 0), colors::white);
    }
    EXPECT_EQ(hover, colors::black);
    // Two flips after each build, two cues each, and the switch's own.
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>(9, "preview.wav"));

    EXPECT_FALSE(transparent_clicked());  // F5 again: nothing
    EXPECT_EQ(loop.yields, 2 * one_build);
    EXPECT_EQ(cue.played.size(), 9u);

    EXPECT_TRUE(opaque_clicked());
    EXPECT_EQ(state.layer_mode, LayerMode::Opaque);
    EXPECT_EQ(cue.played.size(), 10u);
    EXPECT_FALSE(opaque_clicked());  // F4 again: nothing
    EXPECT_EQ(cue.played.size(), 10u);

    EXPECT_TRUE(transparent_clicked());  // F4 then F5 builds again
    EXPECT_EQ(loop.yields, 4 * one_build);
    EXPECT_EQ(yields_when_shown, (std::vector<int>{0, 2 * one_build, 2 * one_build}));
}

TEST_F(LayerFixture, EscapeLeavesBothMasksUnfinishedAndRunsNoFlips) {
    pick(SlotSide::Left, cornered(colors::red, colors::black));
    pick(SlotSide::Right, cornered(colors::blue, colors::black));
    tile_slots.right.store.set_pixel(5, 5, colors::green);  // a filter the flips would drop
    loop.escape_after = 100;
    EXPECT_TRUE(transparent_clicked());
    EXPECT_EQ(state.layer_mode, LayerMode::Transparent);
    EXPECT_EQ(loop.yields, 101);  // the left build stopped at once, the right after a pixel
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"preview.wav"});
    EXPECT_EQ(tile_slots.right.store.get_pixel(5, 5), colors::green);
    // The left build turned its first pixels white in the mask source and went no further.
    EXPECT_EQ(tile_slots.left.mask_source.get_pixel(0, 0), colors::white);
    EXPECT_EQ(tile_slots.left.mask.get_pixel(0, 0), colors::black);
    EXPECT_EQ(tile_slots.right.mask.get_pixel(0, 0), colors::black);
}

TEST_F(LayerFixture, SwitchingOnDropsAFilterOnlyOnTheCurrentSlot) {
    const Picture left = testing::noise(kTile, kTile, 1), right = testing::noise(kTile, kTile, 2);
    pick(SlotSide::Left, left);
    pick(SlotSide::Right, right);
    tile_slots.left.store.set_pixel(5, 5, colors::green);  // "filters" on both stores
    tile_slots.right.store.set_pixel(5, 5, colors::green);
    state.current_slot = SlotSide::Left;
    transparent_clicked();
    EXPECT_TRUE(tile_slots.left.store.snapshot().same_pixels(left));
    EXPECT_TRUE(tile_slots.left.main_copy.snapshot().same_pixels(left));
    EXPECT_EQ(tile_slots.right.store.get_pixel(5, 5), colors::green);
    // The flips leave the built masks as built.
    EXPECT_TRUE(tile_slots.left.mask.snapshot().same_pixels(tile_slots.left.mask_copy.snapshot()));
}

TEST_F(LayerFixture, ACustomTurnTurnsTheMaskWithTheTile) {
    // Magenta on the left half: after the turn the board shows through where the turned
    // tile is magenta, and through the corners the turn leaves undrawn (black in the store).
    std::vector<ColorRef> pixels;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) pixels.push_back(x < 24 ? colors::magenta : colors::red);
    }
    pick(SlotSide::Left, Picture(kTile, kTile, std::move(pixels)));
    state.trans_color = colors::magenta;
    transparent_clicked();
    view.angles[SlotSide::Left] = "45";
    editor.turn_clicked(SlotSide::Left);
    Surface turned(kTile, kTile);
    rotate_surface(tile_slots.left.main_copy, turned, 45, false);
    stamp_left();
    int red = 0;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const ColorRef expected =
                turned.get_pixel(x, y) == colors::red ? colors::red : colors::white;
            ASSERT_EQ(board.mapstore.get_pixel(x, y), expected) << x << "," << y;
            red += expected == colors::red;
        }
    }
    EXPECT_GT(red, kTile * kTile / 3);
}

// Invert turns green into magenta: in the store it shows, on the board it is see-through.
TEST_F(LayerFixture, AFilterThatMakesTheTransparencyColourLetsTheBoardThrough) {
    pick(SlotSide::Left, cornered(colors::green, colors::red));
    state.trans_color = colors::magenta;
    state.current_slot = SlotSide::Right;  // the switch's flips leave the left store
    transparent_clicked();
    state.current_slot = SlotSide::Left;
    run_filter("Invert", tile_slots, state, FilterSettings{}, dialogs);
    ASSERT_EQ(tile_slots.left.store.get_pixel(20, 20), colors::magenta);
    stamp_left();
    EXPECT_EQ(board.mapstore.get_pixel(20, 20), colors::white);
    EXPECT_EQ(board.map.get_pixel(20, 20), colors::white);
    EXPECT_EQ(board.mapstore.get_pixel(0, 0), 0xFFFF00u);  // red inverted: cyan lands
}

// The switch builds the masks unturned; a slot it does not reset keeps its turn, mask and all.
TEST_F(LayerFixture, SwitchingOnTurnsTheFreshMaskOfASlotThatStaysTurned) {
    std::vector<ColorRef> pixels;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) pixels.push_back(x < 24 ? colors::magenta : colors::red);
    }
    pick(SlotSide::Left, Picture(kTile, kTile, std::move(pixels)));
    state.trans_color = colors::magenta;
    editor.slot_display_released(SlotSide::Left, MouseButton::Left);  // 90 degrees, opaque
    transparent_clicked();  // the flips reset the right slot, the current one
    const Picture turned = tile_slots.left.store.snapshot();
    stamp_left();
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const ColorRef expected = turned.at(x, y) == colors::red ? colors::red : colors::white;
            ASSERT_EQ(board.mapstore.get_pixel(x, y), expected) << x << "," << y;
        }
    }
}

// An anti-aliased turn blends by the mode it was made in; a change of mode draws it again,
// filters and all, so that Transparent never stamps a fringe and Opaque keeps its arithmetic.
TEST_F(LayerFixture, AnAntiAliasedTurnIsDrawnAgainByEachModesArithmetic) {
    constexpr ColorRef kRock = 0x3060A0;
    pick(SlotSide::Left, cornered(kRock, colors::magenta));
    state.trans_color = colors::magenta;
    view.aa = true;
    view.angles[SlotSide::Left] = "30";
    state.current_slot = SlotSide::Left;
    editor.turn_clicked(SlotSide::Left);
    const FilterSettings settings;
    run_filter("Invert", tile_slots, state, settings, dialogs);
    state.current_slot = SlotSide::Right;  // the switch's flips reset the right slot

    // What each mode draws from the left slot's main copy and mask copy, inverted.
    ColorRef chooser = 0;
    auto drawn = [&](LayerMode mode) {
        TileSlot slot = tile_slots.left;
        turn_tile(slot, 30, true, mode);
        apply_filter("Invert", slot.store, settings, chooser, dialogs);
        return slot;
    };
    auto same = [](const Surface& a, const Surface& b) {
        return a.snapshot().same_pixels(b.snapshot());
    };

    ASSERT_TRUE(transparent_clicked());
    const TileSlot see_through = drawn(LayerMode::Transparent);
    EXPECT_TRUE(same(tile_slots.left.store, see_through.store));
    EXPECT_TRUE(same(tile_slots.left.mask, see_through.mask));
    stamp_left();
    int landed = 0;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const ColorRef p = board.mapstore.get_pixel(x, y);
            if (p == colors::white) continue;
            ASSERT_EQ(p, kRock ^ 0xFFFFFF) << x << "," << y;  // no blend with magenta
            ++landed;
        }
    }
    EXPECT_GT(landed, kTile * kTile / 2);

    ASSERT_TRUE(opaque_clicked());
    const TileSlot opaque = drawn(LayerMode::Opaque);
    EXPECT_TRUE(same(tile_slots.left.store, opaque.store));
    EXPECT_TRUE(same(tile_slots.left.mask, opaque.mask));
    EXPECT_FALSE(same(opaque.store, see_through.store));
}

TEST_F(LayerFixture, OpaqueStampsIgnoreTheMask) {
    pick(SlotSide::Left, cornered(colors::red, colors::black));
    transparent_clicked();
    opaque_clicked();
    stamp_left();
    EXPECT_EQ(board.mapstore.get_pixel(0, 0), colors::black);
    EXPECT_EQ(board.map.get_pixel(0, 0), colors::black);
}

}  // namespace
}  // namespace vellumar
