/*
 * Checks how a pointer position becomes a stamped tile, a focus rectangle or a press that ends
 * early. The first tests call free functions on a fresh EditorState and lean on its defaults, snap
 * on and a step of 48. The later ones send presses through editor.board_mouse_down to a white
 * board with a red and a blue tile, then look at what stayed behind: pixels, undo ring, cues and
 * yields.
 */
#include "board/stamping.h"

#include <gtest/gtest.h>

#include "support/editor_fixture.h"

namespace vellumar {
namespace {

// With snap on, pointer and step are both rounded to whole numbers before the division, and the
// remainder is dropped. At y 95 with height "47.5" the step becomes 48, 95 / 48 gives row 1, and
// the corner lands at 48.
TEST(StampCorner, SnapsToTheGridOrFollowsThePointer) {
    struct Case {
        bool snap;
        const char* snap_height;
        float x, y;
        Point corner;
    } cases[] = {
        {true, "48", 100, 50, {96, 48}},      {true, "48", 47, 47, {0, 0}},
        {false, "48", 100, 50, {100, 50}},    {true, "47.5", 10, 95, {0, 48}},
        {true, "32", 70, 70, {48, 64}},       {true, "48", 47.5f, 0, {48, 0}},  // 47.5 rounds to 48
        {true, "48", 1923, 699, {1920, 672}},
    };
    for (const Case& c : cases) {
        EditorState state;
        state.snap_on = c.snap;
        state.snap_height = c.snap_height;
        EXPECT_EQ(stamp_corner(state, c.x, c.y), c.corner) << c.x << "," << c.y;
    }
}

TEST(FocusCursor, ShowsTheCellOfThePointer) {
    EditorState state;
    state.snap_height = "47.5";
    // Unlike stamp_corner, the cursor keeps the fractional step, so row 2 starts at 95 where a
    // stamp at the same point would start at 48.
    Rect r = focus_cursor_rect(state, 100, 95);  // row 95 / 47.5 = 2
    EXPECT_EQ(r, (Rect{96, 95, 48, 48}));
    state.snap_on = false;
    state.tile_width = 20;
    EXPECT_EQ(focus_cursor_rect(state, 13, 17), (Rect{13, 17, 20, 48}));
}

// A half rounds to the even neighbour: "47.5" gives width 48, but "2.5" gives 2.
TEST(SnapAnswer, TakesNumbersFromOneTo500) {
    struct Case {
        const char* answer;
        bool taken;
        std::int16_t width;
    } cases[] = {{"0", false, 48},   {"501", false, 48}, {"forty", false, 48},
                 {"", false, 48},    {"32", true, 32},   {"1", true, 1},
                 {"500", true, 500}, {"47.5", true, 48}, {"2.5", true, 2}};
    for (const Case& c : cases) {
        EditorState state;
        EXPECT_EQ(apply_snap_answer(state, c.answer), c.taken) << c.answer;
        EXPECT_EQ(state.snap_width, c.width) << c.answer;
        // The height keeps the typed text, fraction included; a refused answer leaves both fields
        // at their defaults.
        EXPECT_EQ(state.snap_height, c.taken ? c.answer : "48");
    }
}

// A red tile in the left slot, a blue one in the right.
struct PressFixture : ::testing::Test, testing::EditorFixture {
    PressFixture() {
        new_board(BoardType::WhiteNoGrid);
        tile_slots.left.store.set_back_color(colors::red);
        tile_slots.right.store.set_back_color(colors::blue);
    }
    // A press on the board, and what it asked of the window: the refresh, the panels.
    PressResult press(MouseButton button, float x, float y) {
        // Both records grow across presses, so the counts taken here keep an earlier press's
        // refresh or panel move out of this result.
        const int refreshes = refreshes_started();
        const std::size_t moves = view.moves.size();
        editor.board_mouse_down(button, x, y);
        PressResult result;
        result.refresh_board = refreshes_started() > refreshes;
        if (view.moves.size() > moves) result.panels = view.moves.back();
        return result;
    }
};

TEST_F(PressFixture, LeftPressStampsTheLeftTileOnBothSurfaces) {
    PressResult r = press(MouseButton::Left, 100, 50);
    EXPECT_TRUE(r.refresh_board);
    EXPECT_TRUE(state.dirty);
    for (const Surface* s : {&board.map, &board.mapstore}) {
        // 100 / 48 is column 2 and 50 / 48 is row 1, so the tile covers x 96 to 143 and y 48 to
        // 95.
        EXPECT_EQ(s->get_pixel(96, 48), colors::red);
        EXPECT_EQ(s->get_pixel(143, 95), colors::red);
        EXPECT_EQ(s->get_pixel(144, 95), colors::white);
        EXPECT_EQ(s->get_pixel(95, 48), colors::white);
    }
    EXPECT_EQ(board.map.picture().at(96, 48), colors::white);  // caught up by the timer
    EXPECT_EQ(ring.count(), 1);
    EXPECT_EQ(ring.undo_pictures()[0].at(96, 48), colors::white);
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"paste.wav"}));
    EXPECT_EQ(loop.yields, 1);
}

TEST_F(PressFixture, StampNearTheEdgesIsClipped) {
    // The board is 1924 wide, so 4 of the tile's 48 columns fit.
    press(MouseButton::Right, 1923, 699);  // corner (1920, 672)
    EXPECT_EQ(board.mapstore.get_pixel(1923, 699), colors::blue);
    EXPECT_EQ(board.mapstore.width(), 1924);
}

TEST_F(PressFixture, DeleteModeStampsTheEraserWithItsCue) {
    state.delete_mode = true;
    tile_slots.set_tile_width(30);
    state.tile_width = 30;
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        press(button, 0, 0);
        EXPECT_EQ(board.mapstore.get_pixel(29, 47), colors::black);
        EXPECT_EQ(board.mapstore.get_pixel(30, 0), colors::white);
        EXPECT_EQ(board.map.get_pixel(0, 0), colors::black);
    }
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav", "right.wav"}));
    EXPECT_EQ(ring.count(), 2);
    EXPECT_EQ(loop.yields, 0);
}

TEST_F(PressFixture, OtherButtonsRecordAnUndoStepAndDrawNothing) {
    state.delete_mode = true;
    // Delete mode changes the cue for left and right presses; a middle press still plays the paste
    // cue.
    press(MouseButton::Middle, 100, 50);
    EXPECT_EQ(board.mapstore.get_pixel(96, 48), colors::white);
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"paste.wav"}));
    EXPECT_EQ(ring.count(), 1);
}

TEST_F(PressFixture, LeftPressMovesTheOpenPanelToTheLeftSlot) {
    state.open_custom_panel = "R";
    EXPECT_EQ(press(MouseButton::Left, 0, 0).panels, PanelSwitch::ToLeft);
    EXPECT_EQ(state.current_slot, SlotSide::Left);
    EXPECT_EQ(state.open_custom_panel, "L");
    // With no panel open, a right press leaves current_slot where the left press put it.
    state.open_custom_panel = "";
    EXPECT_EQ(press(MouseButton::Right, 0, 0).panels, PanelSwitch::None);
    EXPECT_EQ(state.current_slot, SlotSide::Left);
}

TEST_F(PressFixture, BadSnapStepEndsThePressAfterTheUndoCopy) {
    state.snap_height = "0.4";  // rounds to 0
    board.map.set_pixel(5, 5, colors::green);
    commit(board.map, board.map);
    PressResult r = press(MouseButton::Left, 10, 10);
    EXPECT_FALSE(r.refresh_board);
    EXPECT_TRUE(state.dirty);
    // The copy is taken before the step is found unusable, but it never becomes a ring entry.
    EXPECT_EQ(ring.before_action.at(5, 5), colors::green);
    EXPECT_TRUE(cue.played.empty());
    EXPECT_EQ(ring.count(), 0);
}

}  // namespace
}  // namespace vellumar
