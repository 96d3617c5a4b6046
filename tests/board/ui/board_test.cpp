// The board in the main window: stamping, the focus cursor, the keys and the top bar.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "board/ui/focus_cursor.h"
#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "support/main_window_fixture.h"
#include "support/repaint_log.h"

namespace vellumar {
namespace {

// The left slot is red and the right one blue, so the colour of a board pixel tells which button
// stamped it, and black means no stamp. press() takes points in the view, which match board points
// here because these tests leave the board unscrolled.
class BoardTest : public testing::MainWindowFixture {
protected:
    // load() has to run first, as the slots are reached through the window.
    void SetUp() override {
        load();
        window->editor().tile_slots().left.store.set_back_color(colors::red);
        window->editor().tile_slots().right.store.set_back_color(colors::blue);
    }
    QWidget* map() { return window->board_view(); }
    void press(Qt::MouseButton button, QPoint at) { QTest::mouseClick(map(), button, {}, at); }
};

TEST_F(BoardTest, PressStampsAndTheTimerCommits) {
    press(Qt::LeftButton, {100, 50});
    const Board& b = window->editor().board();
    // With snap on, the press is rounded down to the 48-pixel grid: 100 / 48 = 2 gives x = 96, and
    // 50 / 48 = 1 gives y = 48.
    EXPECT_EQ(b.mapstore.get_pixel(96, 48), colors::red);
    EXPECT_EQ(b.map.get_pixel(96, 48), colors::red);
    EXPECT_TRUE(window->editor().state().dirty);
    // The stamp is already readable on map through get_pixel. The picture behind it is checked
    // only after the refresh, because that is when the drawing is committed to it.
    let_board_refresh();
    EXPECT_EQ(b.map.picture().at(96, 48), colors::red);
    EXPECT_EQ(cue.cue_names().back(), "paste.wav");
}

TEST_F(BoardTest, FocusCursorShowsTheNextStampWithoutTouchingTheBoard) {
    QTest::mouseMove(map(), {100, 50});
    FocusCursor* cursor = window->focus_cursor();
    EXPECT_EQ(cursor->geometry(), QRect(96, 48, 48, 48));
    EXPECT_EQ(window->editor().board().map.get_pixel(96, 48), colors::black);
    EXPECT_EQ(cursor->color(), colors::red);
    // On screen: a red two-pixel ring around the black board of the cell.
    QCoreApplication::processEvents();
    // The grab starts at (90, 40), so each board point below is shifted by that amount before its
    // pixel is read.
    const QImage shot = map()->grab(QRect(90, 40, 60, 60)).toImage();
    // The cursor covers x 96 to 143 and y 48 to 95. These points lie on its ring: the outer
    // corner, the second pixel inwards, the opposite corner and the middle of the top edge.
    for (QPoint p : {QPoint(96, 48), QPoint(97, 49), QPoint(143, 95), QPoint(120, 48)}) {
        EXPECT_EQ(shot.pixelColor(p - QPoint(90, 40)), QColor(Qt::red)) << p.x() << "," << p.y();
    }
    // (98, 50) is the first pixel inside the two-pixel ring and (120, 70) lies well within it,
    // while (95, 48) and (144, 96) are just outside the rectangle.
    for (QPoint p : {QPoint(98, 50), QPoint(120, 70), QPoint(95, 48), QPoint(144, 96)}) {
        EXPECT_EQ(shot.pixelColor(p - QPoint(90, 40)), QColor(Qt::black)) << p.x() << "," << p.y();
    }
}

// With snap off the cursor moves with every pointer move: the board repaints where its
// ring was and where it goes, not the board under both of its tile-sized rectangles.
TEST_F(BoardTest, PointerMovesRepaintOnlyTheFocusCursorsRings) {
    click(find<ClickLabel>("lblSnapMode"));
    ASSERT_FALSE(window->editor().state().snap_on);
    testing::move_over(map(), {100, 50});
    // Repaints still pending from the first move are delivered before the log starts, so that it
    // records only what the second move causes.
    QCoreApplication::processEvents();
    testing::RepaintLog painted(map());
    testing::move_over(map(), {103, 52});
    EXPECT_EQ(window->focus_cursor()->geometry(), QRect(103, 52, 48, 48));
    // Painting arrives later through the event loop. Without this wait the recorded region could
    // still be empty, and the subtraction below would pass without proving anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.painted.isEmpty(); }, 2000));
    // A ring is the 48 by 48 square less the 44 by 44 square inside it, which leaves a band two
    // pixels wide.
    auto ring = [](QRect r) { return QRegion(r) - QRegion(r.adjusted(2, 2, -2, -2)); };
    // Taking both rings away must leave nothing, so a repaint of the full tile rectangles would
    // fail here by leaving their interiors.
    EXPECT_TRUE((painted.painted - ring({100, 50, 48, 48}) - ring({103, 52, 48, 48})).isEmpty());
}

// F2 and F3 work wherever the keyboard focus is, but in a text box, whose keys they are.
TEST_F(BoardTest, UndoAndRedoKeysWorkWhereverTheFocusIsButInATextBox) {
    press(Qt::LeftButton, {1, 1});  // (0, 0) would mean the middle
    let_board_refresh();
    const Board& board = window->editor().board();
    QTest::mouseClick(find("rightclick"), Qt::RightButton);  // the right Custom panel
    QWidget* angle_box = find("txtAngle");
    angle_box->setFocus();
    QTest::keyClick(angle_box, Qt::Key_F2);
    EXPECT_EQ(board.mapstore.get_pixel(0, 0), colors::red);  // the box's key, not the board's
    find("imgSave")->setFocus();
    // The key goes to whichever widget really holds the focus, as a typed key would, and not
    // straight to the board.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_EQ(board.mapstore.get_pixel(0, 0), colors::black);
    EXPECT_EQ(board.map.get_pixel(0, 0), colors::black);
    map()->setFocus();
    QTest::keyClick(map(), Qt::Key_F3);
    EXPECT_EQ(board.mapstore.get_pixel(0, 0), colors::red);
    // The whole list is compared in order, so one extra or missing cue fails the test.
    EXPECT_EQ(cue.cue_names(),
              (std::vector<std::string>{"paste.wav", "left.wav", "right.wav", "right.wav"}));
}

TEST_F(BoardTest, UndoLabelUsesTheRingOfTheEditMode) {
    press(Qt::LeftButton, {1, 1});  // (0, 0) would mean the middle
    // The mode is set directly in the state, without a click on a mode button, so the choice of
    // ring is the only thing that differs between the two undos.
    window->editor().state().edit_mode = EditMode::Paint;
    click(find("cmdUndo"));
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(0, 0),
              colors::red);  // the paint ring is empty
    // The tile step is still there, so the undo in Paint mode did not use it up and the next one
    // can take it back.
    EXPECT_EQ(window->editor().tile_ring().count(), 1);
    window->editor().state().edit_mode = EditMode::TileSet;
    click(find("cmdUndo"));
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(0, 0), colors::black);
}

TEST_F(BoardTest, DeleteAndSnapSwitches) {
    auto* del = find<ClickLabel>("lblDelMode");
    click(del);
    EXPECT_EQ(del->text(), "Delete Mode ON");
    EXPECT_EQ(del->back_color(), colors::red);
    // Outside delete mode the right button would stamp the blue slot, so a pixel that stays black
    // shows that the mode overrode it.
    press(Qt::RightButton, {100, 50});
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(96, 48), colors::black);
    EXPECT_EQ(cue.cue_names().back(), "right.wav");
    click(del);
    EXPECT_EQ(del->text(), "Delete Mode OFF");

    auto* snap = find<ClickLabel>("lblSnapMode");
    click(snap);
    EXPECT_EQ(snap->text(), "Snap to Grid OFF");
    EXPECT_FALSE(window->editor().state().snap_on);
    press(Qt::LeftButton, {100, 50});
    // Without snap the tile's corner is the pointer itself. A snapped stamp would start at x = 96
    // and also colour (99, 50), which is why that pixel must stay black.
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(100, 50), colors::red);
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(99, 50), colors::black);
    click(snap);
    EXPECT_EQ(snap->text(), "Snap to Grid ON");
    EXPECT_EQ(cue.cue_names().back(), "preview.wav");
}

TEST_F(BoardTest, SnapValueBox) {
    // Numbers too small or too large, text and an empty answer are all refused, and both snap
    // sizes keep their old value of 48. The width is held as a number and the height as text, so a
    // change has to update the two together.
    for (const char* answer : {"0", "501", "word", ""}) {
        dialogs.input_answers = {answer};
        click(find<QPushButton>("cmdSnapNum"));
        EXPECT_EQ(window->editor().state().snap_width, 48) << answer;
        EXPECT_EQ(window->editor().state().snap_height, "48");
    }
    EXPECT_EQ(dialogs.input_titles.back(), "Set Snapgrid Value");
    dialogs.input_answers = {"32"};
    click(find<QPushButton>("cmdSnapNum"));
    EXPECT_EQ(window->editor().state().snap_width, 32);
    EXPECT_EQ(window->editor().state().snap_height, "32");
}

TEST_F(BoardTest, ReleaseMarksTheBoardDirtyInEitherMode) {
    window->editor().state().edit_mode = EditMode::Paint;
    press(Qt::LeftButton, {10, 10});
    EXPECT_TRUE(window->editor().state().dirty);
    // A stamp at (10, 10) would snap to (0, 0) and turn this pixel red.
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(10, 10),
              colors::black);  // no stamp in Paint
}

TEST_F(BoardTest, UndoLabelsTurnWhiteUnderThePointerAndPinkOverTheBoard) {
    auto* undo = find<ClickLabel>("cmdUndo");
    QTest::mouseMove(undo, {5, 5});
    EXPECT_EQ(undo->back_color(), colors::white);
    // Moving onto the board clears the highlight. The layer labels checked next keep the colours
    // of the current mode, with cyan on the opaque one.
    QTest::mouseMove(map(), {300, 300});
    EXPECT_EQ(undo->back_color(), colors::pink);
    EXPECT_EQ(find<ClickLabel>("lblLayer1")->back_color(), colors::cyan);
    EXPECT_EQ(find<ClickLabel>("lblOverlay")->back_color(), colors::pink);
}

}  // namespace
}  // namespace vellumar
