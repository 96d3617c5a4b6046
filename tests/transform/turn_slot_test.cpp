#include "transform/turn_slot.h"

#include <gtest/gtest.h>

#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "transform/rotate_surface.h"

namespace vellumar {
namespace {

struct TurnFixture : ::testing::Test, testing::EditorFixture {
    // Noise from two different seeds keeps tile and mask apart, and a turn the wrong way or from
    // the wrong source changes the pixels.
    Picture tile = testing::noise(48, 48, 31);
    Picture mask = testing::noise(48, 48, 32);

    // The slot as a pick and a mask build leave it.
    TileSlot& pick(SlotSide side) {
        TileSlot& slot = tile_slots.slot(side);
        slot.main_copy.set_picture(tile);
        // The store differs from the main copy here, so a store that shows the tile can only have
        // been redrawn from the main copy. The red dot in the corner stays if no turn happens.
        slot.store.set_picture(Picture::filled(48, 48, colors::black));
        slot.store.set_pixel(0, 0, colors::red);  // a drawing over the black background
        slot.mask_copy.set_picture(mask);
        slot.mask.set_picture(mask);
        // Step 1 makes the next left click a turn by 90 degrees.
        slot.quarter_turn = 1;
        return slot;
    }
    // What rotate_surface makes of `from` on a surface shaped like `like`.
    static Picture turned(const Surface& from, const Surface& like, double angle, bool aa) {
        Surface s = like;
        rotate_surface(from, s, angle, aa);
        return s.snapshot();
    }
    // The mask copy turned by `angle`: see-through (white) wherever the turn draws nothing.
    static Picture turned_mask(const Surface& mask_copy, double angle, bool aa) {
        // Starts from a white surface, not from a copy as in turned: undrawn mask pixels have to
        // be see-through, while undrawn store pixels stay black.
        Surface s(mask_copy.width(), mask_copy.height());
        s.set_back_color(colors::white);
        rotate_surface(mask_copy, s, angle, aa);
        return s.snapshot();
    }
    static bool shows(const Surface& s, const Picture& p) { return s.snapshot().same_pixels(p); }
};

TEST_F(TurnFixture, LeftClicksStepThroughTheQuarterTurnsAndBack) {
    TileSlot& slot = pick(SlotSide::Left);
    // Copied before the first click, so that each expected picture is built on the same store and
    // not on the result of an earlier turn.
    const Surface store_before = slot.store;
    const char* angles[] = {"90", "180", "270", "0"};
    for (int i = 0; i < 4; ++i) {
        editor.slot_display_released(SlotSide::Left, MouseButton::Left);
        EXPECT_EQ(view.angles[SlotSide::Left], angles[i]);
        // The step moves on after its angle is used: it starts at 1, reads 2, 3 and 4 after the
        // first three clicks, and wraps to 1 after the fourth.
        EXPECT_EQ(slot.quarter_turn, i == 3 ? 1 : i + 2);
        // The last round compares with 360 degrees although the box says 0, so both have to give
        // the same pixels.
        double angle = 90.0 * (i + 1);
        EXPECT_TRUE(shows(slot.store, turned(slot.main_copy, store_before, angle, false))) << i;
        EXPECT_TRUE(shows(slot.mask, turned_mask(slot.mask_copy, angle, false)));
    }
    // The fourth click is a turn by 0 degrees: the tile as picked.
    EXPECT_TRUE(shows(slot.store, tile));
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>(4, "preview.wav"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TurnFixture, QuarterTurnTakesTheBoxTextItJustWrote) {
    TileSlot& slot = pick(SlotSide::Right);
    // Read as a number this would give 12, as "30 degrees" gives 30 in the custom turn, so a turn
    // by 90 shows that the box was written first.
    view.angles[SlotSide::Right] = "12abc";  // replaced, not read
    editor.slot_display_released(SlotSide::Right, MouseButton::Left);
    EXPECT_EQ(view.angles[SlotSide::Right], "90");
    // About the centre 24, 24 a quarter turn brings the bottom left pixel 0, 47 to 1, 0. Column 0
    // would need source row 48, one past the tile, so nothing is drawn there.
    EXPECT_EQ(slot.store.get_pixel(1, 0), tile.at(0, 47));
    EXPECT_EQ(slot.store.get_pixel(0, 5), colors::black);  // column 0 keeps the background
}

TEST_F(TurnFixture, TheLeftSlotBeforeItsFirstPickOnlyPlaysTheCue) {
    const Picture before = tile_slots.left.store.snapshot();
    editor.slot_display_released(SlotSide::Left, MouseButton::Left);
    // Before a pick the left slot's step is 0, which stands for no quarter turn, and the click
    // must not advance it.
    EXPECT_EQ(tile_slots.left.quarter_turn, 0);
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"preview.wav"});
    EXPECT_TRUE(shows(tile_slots.left.store, before));
    EXPECT_EQ(view.angles[SlotSide::Left], "90");
    // Nothing but the display refresh that follows every click.
    EXPECT_EQ(view.calls, std::vector<std::string>{"slots"});
}

TEST_F(TurnFixture, TileThatIsNotSquareIsNeverTurned) {
    TileSlot& slot = pick(SlotSide::Right);
    // Only the state's width changes; the slot's surfaces are still 48 x 48. The refusal therefore
    // goes by the tile size in the state.
    state.tile_width = 32;
    const Picture before = slot.store.snapshot();
    editor.open_tileset_window(0);
    editor.slot_display_released(SlotSide::Right, MouseButton::Left);
    EXPECT_EQ(editor.tileset_window(), nullptr);
    // The first refusal closed the tileset window, so it is opened again to see that the Custom
    // turn's refusal closes it too.
    editor.open_tileset_window(0);
    editor.turn_clicked(SlotSide::Right);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto& m : dialogs.messages) {
        EXPECT_EQ(m.text,
                  "Vellumar cannot rotate this tile. Since this tile has different width and "
                  "height.");
        EXPECT_EQ(m.title, "Oops! Sorry...");
        EXPECT_EQ(m.icon, MessageIcon::Information);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
    EXPECT_EQ(view.count("tileset closed"), 2);
    EXPECT_EQ(slot.quarter_turn, 1);
    EXPECT_TRUE(shows(slot.store, before));
    EXPECT_TRUE(cue.played.empty());
}

TEST_F(TurnFixture, CustomTurnReadsTheBoxAndTurnsTheMaskButNotTheCycle) {
    // The number at the start counts and text after it is ignored; leading blanks and exponents
    // are accepted. Text without a number, or one too large for a double, gives 0. A large angle
    // that fits, such as 1e6, is used as it is.
    struct Case {
        const char* text;
        double angle;
    } cases[] = {{"45", 45},   {"-30", -30},       {"abc", 0},     {"", 0},
                 {"1e999", 0}, {"30 degrees", 30}, {" 7.5e1", 75}, {"1e6", 1e6}};
    for (const Case& c : cases) {
        // Picking again for each case puts the red dot and step 1 back, so no case can pass on
        // what the one before it left.
        TileSlot& slot = pick(SlotSide::Left);
        const Surface store_before = slot.store;
        view.angles[SlotSide::Left] = c.text;
        editor.turn_clicked(SlotSide::Left);
        EXPECT_TRUE(shows(slot.store, turned(slot.main_copy, store_before, c.angle, false)))
            << c.text;
        EXPECT_TRUE(shows(slot.mask, turned_mask(slot.mask_copy, c.angle, false))) << c.text;
        EXPECT_EQ(slot.quarter_turn, 1);
        EXPECT_EQ(view.angles[SlotSide::Left], c.text);
    }
    EXPECT_EQ(cue.cue_names().back(), "preview.wav");
}

// Opaque stamps the black corners as they are; a see-through stamp must never stamp them.
TEST_F(TurnFixture, FortyFiveDegreesLeavesTheStoresCornersBlackAndTheMasksSeeThrough) {
    TileSlot& slot = pick(SlotSide::Left);
    view.angles[SlotSide::Left] = "45";
    for (LayerMode mode : {LayerMode::Opaque, LayerMode::Transparent}) {
        state.layer_mode = mode;
        for (bool aa : {false, true}) {
            view.aa = aa;
            editor.turn_clicked(SlotSide::Left);
            // A corner lies about 34 pixels from the centre, but at 45 degrees the turned tile
            // reaches only 24 that way, so no corner has a source pixel. The red dot at 0, 0 must
            // be gone as well.
            for (auto [x, y] : {std::pair{0, 0}, {47, 0}, {0, 47}, {47, 47}}) {
                EXPECT_EQ(slot.store.get_pixel(x, y), colors::black) << x << "," << y;
                EXPECT_EQ(slot.mask.get_pixel(x, y), colors::white) << x << "," << y;
            }
            // The recipe keeps the angle, the smoothing and the layer mode in force at the turn,
            // and each new turn replaces them.
            EXPECT_EQ(slot.recipe.turn->degrees, 45);
            EXPECT_EQ(slot.recipe.turn->anti_alias, aa);
            EXPECT_EQ(slot.recipe.turn->arithmetic, mode);
        }
    }
}

TEST_F(TurnFixture, AntiAliasingIsReadAtEveryTurn) {
    TileSlot& slot = pick(SlotSide::Right);
    const Surface store_before = slot.store;
    view.angles[SlotSide::Right] = "30";
    view.aa = true;
    editor.turn_clicked(SlotSide::Right);
    EXPECT_TRUE(shows(slot.store, turned(slot.main_copy, store_before, 30, true)));
    view.aa = false;
    editor.turn_clicked(SlotSide::Right);
    // Matching one plain turn of the main copy also shows that the second turn did not start from
    // the smoothed result of the first.
    EXPECT_TRUE(shows(slot.store, turned(slot.main_copy, store_before, 30, false)));
}

TEST_F(TurnFixture, TheRefreshStopsAndThePointerIsBusyWhileTheStoreIsRedrawn) {
    pick(SlotSide::Right);
    bool stopped_while_drawing = false;
    // Runs when the turn yields to the event loop. The flag starts false, so a turn that never
    // yields fails here too.
    loop.waiting = [&] { stopped_while_drawing = editor.display_refresh_held(); };
    editor.turn_clicked(SlotSide::Right);
    EXPECT_TRUE(stopped_while_drawing);
    EXPECT_FALSE(editor.display_refresh_held());  // and starts again after
    // The refresh as it starts again, then the one after every click.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"slots", "slots"}));
    EXPECT_EQ(loop.pointer_changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(loop.yields, 1);
}

// The turn lets waiting events run once, after the store is cleared: a stamp made then
// lays down the store as it stands, its black background, not the tile from before the turn.
TEST(TurnAndStamp, AStampWhileATurnIsDrawingLaysDownTheClearedStore) {
    testing::EditorFixture rig;
    rig.new_board(BoardType::WhiteNoGrid);
    TileSlot& slot = rig.tile_slots.left;
    const Picture tile = testing::noise(48, 48, 33);
    slot.main_copy.set_picture(tile);
    slot.store.set_picture(Picture::filled(48, 48, colors::black));
    // Drawn over the black background instead of set as the picture, so clearing the store brings
    // back black and not the tile.
    blit(slot.store, 0, 0, 48, 48, slot.main_copy, 0, 0, RasterOp::SrcCopy);  // as picked
    slot.quarter_turn = 1;
    // The press at 60, 10 falls in the second cell of the top row, x 48 to 95 and y 0 to 47.
    rig.loop.waiting = [&] { rig.editor.board_mouse_down(MouseButton::Left, 60, 10); };

    rig.editor.slot_display_released(SlotSide::Left, MouseButton::Left);
    ASSERT_EQ(rig.loop.yields, 2);  // the turn's, then the press's own
    for (const Surface* board : {&rig.board.map, &rig.board.mapstore}) {
        int not_black = 0;
        for (int y = 0; y < 48; ++y) {
            // The board is white, so a stamp that never happened would count all 2304 pixels. Zero
            // means the whole cell was laid down in black.
            for (int x = 48; x < 96; ++x) not_black += board->get_pixel(x, y) != colors::black;
        }
        EXPECT_EQ(not_black, 0);
        EXPECT_EQ(board->get_pixel(96, 0), colors::white);
    }
    // Copied after the turn and turned again from the main copy: equal pixels mean the drawing was
    // completed in spite of the stamp in between.
    Surface expected = slot.store;
    rotate_surface(slot.main_copy, expected, 90, false);
    EXPECT_TRUE(slot.store.snapshot().same_pixels(expected.snapshot()));  // the turn ends
}

TEST_F(TurnFixture, OtherButtonsOpenTheSlotsPanels) {
    struct Case {
        MouseButton button;
        SlotSide side;
        const char* open;
        const char* shown;
    } cases[] = {{MouseButton::Right, SlotSide::Left, "L", "show L"},
                 {MouseButton::Middle, SlotSide::Right, "R", "show R"},
                 {MouseButton::Right, SlotSide::Right, "R", "show R"}};
    for (const Case& c : cases) {
        // Starting from the opposite side makes the change of current slot visible in each case.
        state.current_slot = c.side == SlotSide::Left ? SlotSide::Right : SlotSide::Left;
        view.calls.clear();
        editor.slot_display_released(c.side, c.button);
        EXPECT_EQ(state.current_slot, c.side);
        EXPECT_EQ(state.open_custom_panel, c.open);
        EXPECT_EQ(view.calls, (std::vector<std::string>{c.shown, "slots"}));
        EXPECT_EQ(cue.cue_names().back(), "left.wav");
    }
    // No pick is made in this test, so 1 is the step the right slot starts with, unlike the left
    // slot's 0.
    EXPECT_EQ(tile_slots.right.quarter_turn, 1);  // no turn
}

TEST_F(TurnFixture, ClosingAPanel) {
    state.open_custom_panel = "L";
    state.current_slot = SlotSide::Left;
    editor.custom_close_clicked(SlotSide::Left);
    EXPECT_EQ(state.open_custom_panel, "");
    // Closing the left panel hands the current slot over to the right one.
    EXPECT_EQ(state.current_slot, SlotSide::Right);

    state.open_custom_panel = "R";
    state.current_slot = SlotSide::Left;  // the left panel had been opened too
    editor.custom_close_clicked(SlotSide::Right);
    EXPECT_EQ(state.open_custom_panel, "");
    EXPECT_EQ(state.current_slot, SlotSide::Left);
}

}  // namespace
}  // namespace vellumar
