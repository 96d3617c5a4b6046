// Entering and leaving paint mode: the copy of the board, the "Satisfied?" question and
// its three answers, and the paint history that starts empty again.

#include "paint/paint_mode.h"

#include <gtest/gtest.h>

#include "core/bmp_file.h"
#include "support/painting_editor.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using testing::PaintingEditor;

constexpr ColorRef kBefore = colors::grey;

struct ModeFixture : ::testing::Test {
    PaintingEditor rig{Picture::filled(40, 30, kBefore)};

    ModeFixture() { rig.state.edit_mode = EditMode::TileSet; }

    // OptPaint and OptTileset, and what each showed of the mode it left the editor in.
    ModeView enter_paint_mode() {
        rig.editor.paint_option_clicked();
        return rig.view.modes.back();
    }
    ModeView leave_paint_mode() {
        rig.editor.tileset_option_clicked();
        return rig.view.modes.back();
    }

    // A dot at (x, y) with the Point tool, committed as the refresh tick does.
    void dot(float x, float y) {
        rig.tool(PaintTool::Point);
        rig.press(x, y);
        rig.release(x, y);
        rig.refresh();
    }
    ColorRef shown(int x, int y) const { return rig.board.map.get_pixel(x, y); }
    ColorRef stored(int x, int y) const { return rig.board.mapstore.get_pixel(x, y); }
};

TEST_F(ModeFixture, EnteringShowsThePaintPanel) {
    ModeView view = enter_paint_mode();
    EXPECT_TRUE(view.paint_mode);
    EXPECT_TRUE(view.close_tileset_window);
    EXPECT_FALSE(view.show_undo_bar);
    EXPECT_EQ(rig.state.edit_mode, EditMode::Paint);
    EXPECT_TRUE(rig.paint.original.same_pixels(rig.board.map.picture()));
}

TEST_F(ModeFixture, LeavingWithoutAStrokeAsksNothing) {
    enter_paint_mode();
    ModeView view = leave_paint_mode();
    EXPECT_TRUE(rig.dialogs.messages.empty());
    EXPECT_FALSE(view.paint_mode);
    EXPECT_FALSE(view.show_undo_bar);
    EXPECT_EQ(rig.state.edit_mode, EditMode::TileSet);
}

TEST_F(ModeFixture, AClickWithNoToolStillAsks) {
    enter_paint_mode();
    rig.press(5, 5);
    rig.release(5, 5);
    EXPECT_EQ(shown(5, 5), kBefore);
    rig.dialogs.message_answers = {MessageAnswer::Yes};
    leave_paint_mode();
    ASSERT_EQ(rig.dialogs.messages.size(), 1u);
    const testing::ShownMessage& m = rig.dialogs.messages[0];
    EXPECT_EQ(m.text, "Are you okay with the paint changes?");
    EXPECT_EQ(m.title, "Satisfied?");
    EXPECT_EQ(m.icon, MessageIcon::Question);
    EXPECT_EQ(m.buttons, MessageButtons::YesNoCancel);
}

TEST_F(ModeFixture, YesKeepsThePaintAsOneTileStep) {
    enter_paint_mode();
    dot(3, 3);
    dot(6, 6);
    rig.dialogs.message_answers = {MessageAnswer::Yes};
    ModeView view = leave_paint_mode();
    EXPECT_FALSE(view.paint_mode);
    EXPECT_TRUE(view.show_undo_bar);
    EXPECT_TRUE(view.start_refresh);
    EXPECT_EQ(shown(6, 6), colors::yellow);
    EXPECT_EQ(stored(3, 3), colors::yellow);
    EXPECT_FALSE(rig.paint.paint_changed);
    EXPECT_EQ(rig.tile_ring.count(), 1);
    EXPECT_EQ(rig.tile_ring.next(), 2);
    EXPECT_TRUE(rig.tile_ring.undo_pictures()[0].same_pixels(rig.board.map.picture()));
    // The paint history is empty again, and so is what it could redo.
    EXPECT_EQ(rig.paint_ring.count(), 0);
    EXPECT_EQ(rig.paint_ring.next(), 1);
}

TEST_F(ModeFixture, NoBringsBackTheBoardOfTheEntry) {
    enter_paint_mode();
    dot(3, 3);
    rig.dialogs.message_answers = {MessageAnswer::No};
    ModeView view = leave_paint_mode();
    EXPECT_TRUE(view.show_undo_bar);
    EXPECT_FALSE(view.start_refresh);
    EXPECT_EQ(shown(3, 3), kBefore);
    EXPECT_EQ(stored(3, 3), kBefore);
    EXPECT_EQ(rig.tile_ring.count(), 0);
    EXPECT_FALSE(rig.paint.paint_changed);
}

TEST_F(ModeFixture, NoAfterACancelBringsBackTheBoardOfTheCancel) {
    enter_paint_mode();
    dot(3, 3);
    rig.dialogs.message_answers = {MessageAnswer::Cancel, MessageAnswer::No};
    ModeView cancelled = leave_paint_mode();
    EXPECT_TRUE(cancelled.paint_mode);  // OptPaint selected again
    EXPECT_TRUE(cancelled.close_tileset_window);
    EXPECT_EQ(rig.state.edit_mode, EditMode::Paint);
    EXPECT_TRUE(rig.paint.paint_changed);
    dot(6, 6);
    leave_paint_mode();
    EXPECT_EQ(shown(3, 3), colors::yellow);
    EXPECT_EQ(shown(6, 6), kBefore);
    EXPECT_EQ(stored(6, 6), kBefore);
    EXPECT_EQ(rig.dialogs.messages.size(), 2u);
}

TEST_F(ModeFixture, TheEmptiedPaintHistoryHasNothingToRedo) {
    enter_paint_mode();
    dot(3, 3);
    dot(6, 6);
    ASSERT_TRUE(rig.paint_ring.undo(rig.board));
    rig.dialogs.message_answers = {MessageAnswer::Yes};
    leave_paint_mode();
    enter_paint_mode();
    const Picture board = rig.board.map.picture();
    EXPECT_FALSE(rig.paint_ring.redo(rig.board));
    EXPECT_FALSE(rig.paint_ring.undo(rig.board));
    EXPECT_TRUE(rig.board.map.picture().same_pixels(board));
}

TEST_F(ModeFixture, ANewOrOpenedBoardReturnsToTileSetModeWithoutAQuestion) {
    enter_paint_mode();
    dot(3, 3);
    rig.editor.create_clicked(BoardType::WhiteNoGrid);
    const ModeView& view = rig.view.modes.back();
    EXPECT_TRUE(rig.dialogs.messages.empty());
    EXPECT_FALSE(view.paint_mode);
    EXPECT_FALSE(rig.paint.paint_changed);
    EXPECT_EQ(rig.state.edit_mode, EditMode::TileSet);
    EXPECT_EQ(rig.paint_ring.count(), 0);
    // The new board, not the one of the entry into paint mode.
    EXPECT_EQ(shown(3, 3), colors::white);
}

// A stroke whose release the board never got (a dialog took the mouse in the middle of a
// drag) ends with the mode: its band goes, and the pen draws in the copy mode again.
TEST_F(ModeFixture, LeavingInTheMiddleOfAStrokeTakesItsBandAway) {
    const Picture before = rig.board.map.picture();
    enter_paint_mode();
    rig.tool(PaintTool::Circle);
    rig.press(20, 15);
    rig.drag(30, 15);
    leave_paint_mode();
    EXPECT_TRUE(rig.dialogs.messages.empty());  // nothing was released
    EXPECT_TRUE(rig.board.map.snapshot().same_pixels(before));
    EXPECT_TRUE(rig.board.mapstore.snapshot().same_pixels(before));
    EXPECT_EQ(rig.board.map.draw_mode(), DrawMode::CopyPen);
    EXPECT_EQ(rig.board.mapstore.draw_mode(), DrawMode::CopyPen);
}

// The band of such a stroke went with the old board: the next stroke on the new one draws
// only itself.
TEST_F(ModeFixture, ANewBoardForgetsTheBandOfAStrokeCutShort) {
    const Picture fresh = Picture::filled(40, 30, colors::black);
    testing::TempDir dir;
    save_bmp(fresh, dir.file("fresh.bmp"));
    enter_paint_mode();
    rig.tool(PaintTool::Circle);
    rig.press(20, 15);
    rig.drag(30, 15);
    rig.dialogs.file_answers = {dir.file("fresh.bmp")};
    rig.editor.open_clicked();
    ASSERT_TRUE(rig.board.mapstore.snapshot().same_pixels(fresh));
    enter_paint_mode();
    rig.press(5, 5);
    rig.release(5, 5);
    const Surface expected =
        testing::drawn(fresh, 1, [](Surface& s) { s.draw_circle(5, 5, 0, colors::yellow); });
    EXPECT_TRUE(testing::same(rig.board.map, expected));
    EXPECT_TRUE(testing::same(rig.board.mapstore, expected));
}

TEST_F(ModeFixture, ToolAndOptionsSurviveTheModeSwitch) {
    enter_paint_mode();
    rig.editor.brush_option_clicked(3);
    rig.tool(PaintTool::Fan);
    leave_paint_mode();
    enter_paint_mode();
    EXPECT_EQ(rig.paint.active_tool, PaintTool::Fan);
    EXPECT_EQ(tool_button_color(rig.paint, 9), colors::red);
    EXPECT_EQ(rig.state.brush_size, 20);
}

}  // namespace
}  // namespace vellumar
