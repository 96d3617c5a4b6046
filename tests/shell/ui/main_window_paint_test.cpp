// Paint mode in the main window: the mode options, the panels they show and hide, the
// "Satisfied?" question, the board's events while painting and what they repaint.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>

#include "board/ui/focus_cursor.h"
#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "files/ui/preview_window.h"
#include "paint/paint_options.h"
#include "paint/ui/paint_panel.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/repaint_log.h"
#include "support/test_pictures.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
namespace {

// Each test starts from a window that SetUp has loaded in TileSet mode. The helpers work through
// the window's own widgets, found by object name, so a mode change runs the same path as a user's
// click, including the "Satisfied?" question. Tests that expect a question put the answer in
// dialogs before the click that raises it.
class PaintWindowTest : public testing::MainWindowFixture {
protected:
    void SetUp() override { load(); }

    QRadioButton* option(const char* name) { return find<QRadioButton>(name); }
    void enter_paint() { click(option("OptPaint")); }
    void leave_paint() { click(option("OptTileset")); }
    // The index becomes part of an object name: 3 gives "cmdTool_3". The temporary byte array
    // lives until the whole expression ends, so the pointer passed to find stays valid during the
    // call.
    void tool(int index) { click(find(QString("cmdTool_%1").arg(index).toUtf8())); }
    // A press and release at one point, then the refresh tick.
    void tap(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        board_press(at, button);
        board_release(at, button);
        let_board_refresh();
    }
    // isVisibleTo asks whether the widget would be seen if the window itself were shown, so the
    // answer does not depend on the window being on screen.
    bool shown(const char* name) { return find(name)->isVisibleTo(window.get()); }
    // Reads mapstore, the surface that strokes and stamps change. The board's map is a second
    // surface, and tests that care about it read it separately.
    ColorRef stored(int x, int y) { return window->editor().board().mapstore.get_pixel(x, y); }
};

TEST_F(PaintWindowTest, StartsInTileSetModeWithThePanelsDefaults) {
    EXPECT_TRUE(option("OptTileset")->isChecked());
    EXPECT_FALSE(option("OptPaint")->isChecked());
    EXPECT_EQ(option("OptTileset")->text(), "TileSet");
    EXPECT_EQ(option("OptPaint")->text(), "Paint");
    // FramePaint is made the first time Paint mode shows it.
    const QWidget* frame = window->findChild<QWidget*>("FramePaint");
    EXPECT_TRUE(!frame || !frame->isVisible());
    // The mode options lie between Save and Tile Assign.
    EXPECT_GT(option("OptTileset")->y(), find("imgSave")->geometry().bottom());
    EXPECT_LT(option("OptTileset")->geometry().bottom(), find("imgassign")->y());

    // The start-up's defaults, as the panel shows them once it is made.
    enter_paint();
    auto* sizes = find<QComboBox>("cboSize");
    // An assertion that stops the test, because the entries 0 and 99 are read next. Entry n holds
    // the size n + 1, so the hundred entries run from "1" to "100".
    ASSERT_EQ(sizes->count(), 100);
    EXPECT_EQ(sizes->itemText(0), "1");
    EXPECT_EQ(sizes->itemText(99), "100");
    EXPECT_EQ(sizes->currentText(), "1");
    EXPECT_TRUE(find<QRadioButton>("optBrush_0")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("optFillType_0")->isChecked());
    PaintPanel* panel = window->paint_panel();
    EXPECT_EQ(panel->color_box_color(SlotSide::Left), colors::yellow);
    EXPECT_EQ(panel->color_box_color(SlotSide::Right), colors::white);
    for (const ToolButton& t : tool_buttons()) {
        EXPECT_EQ(panel->tool_button_back_color(t.index), colors::white) << t.index;
    }
    // Entering Paint mode picks no tool, so the tests that draw choose one first.
    EXPECT_FALSE(window->editor().paint().active_tool.has_value());
    EXPECT_FALSE(window->editor().paint().paint_changed);
}

TEST_F(PaintWindowTest, PaintModeCoversTheLeftPanelAndHidesTheTileControls) {
    find("frmundoRedo")->hide();  // as "Undo/Redo Buttons Visible" cleared does
    // Drops the cues recorded so far, so that the lists compared below begin with the click on
    // Paint.
    cue.played.clear();
    enter_paint();
    EXPECT_EQ(window->editor().state().edit_mode, EditMode::Paint);
    EXPECT_TRUE(option("OptPaint")->isChecked());
    EXPECT_TRUE(shown("FramePaint"));
    for (const char* hidden : {"frmLayers", "picDelTile", "picSnap", "frmundoRedo"}) {
        EXPECT_FALSE(shown(hidden)) << hidden;
    }
    // The cursor's check box is cleared along with the cursor itself. The single "right.wav"
    // expected below shows that this change from code adds no second cue.
    EXPECT_FALSE(find<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(window->focus_cursor_visible());
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav"}));
    // Everything of the left panel below the mode options lies under FramePaint.
    const QRect cover = find("FramePaint")->geometry();
    EXPECT_GT(cover.top(), option("OptPaint")->geometry().bottom());
    // QRect::bottom() is the last row inside the rectangle, so a frame that reaches the end of a
    // panel 600 high has the bottom 599, hence the - 1.
    EXPECT_EQ(cover.bottom(), find("Picture3")->height() - 1);
    for (const char* under : {"imgassign", "imgset41", "imgpreview", "leftclick", "lblSettings"}) {
        EXPECT_TRUE(cover.contains(find(under)->geometry())) << under;
    }

    // Clicking the selected option again changes nothing.
    click(option("OptPaint"));
    EXPECT_EQ(cue.cue_names().size(), 1u);

    // Leaving without a stroke asks nothing and brings the tile controls back; the undo
    // bar stays as it was.
    leave_paint();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->editor().state().edit_mode, EditMode::TileSet);
    EXPECT_TRUE(option("OptTileset")->isChecked());
    EXPECT_FALSE(shown("FramePaint"));
    for (const char* back : {"frmLayers", "picDelTile", "picSnap"})
        EXPECT_TRUE(shown(back)) << back;
    // No question was asked, so nothing brought the bar back. Once a question has been answered
    // with Yes or No the outcome differs, as the test of the answers shows.
    EXPECT_FALSE(shown("frmundoRedo"));
    EXPECT_TRUE(find<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(window->focus_cursor_visible());
    // One cue for entering and one for leaving; the click on the option that was already selected
    // added none.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav", "right.wav"}));
}

TEST_F(PaintWindowTest, EnteringPaintModeClosesTheTileSetWindow) {
    save_bmp(testing::noise(204, 104, 3), dir.file("Tiles/Sand.bmp"));
    click(find<ImageButton>("imgassign"));
    choose_tileset_file(0, "Sand.bmp");
    click(find<QPushButton>("cmdOK"));
    click(find<ImageButton>("imgset11"));
    // The window must be open at this point, or the null check after entering Paint mode would
    // pass without anything having been closed.
    ASSERT_NE(window->tileset_window(), nullptr);
    enter_paint();
    EXPECT_EQ(window->tileset_window(), nullptr);
}

// The three answers run one after another on the same board, so each part builds on the last. The
// stroke at (10, 10) survives through Cancel, the one at (20, 10) is dropped by No, and the one at
// (30, 10) is kept by Yes.
TEST_F(PaintWindowTest, TheAnswerToSatisfiedDecidesWhatStays) {
    find("frmundoRedo")->hide();  // as "Undo/Redo Buttons Visible" cleared does
    enter_paint();
    tool(0);
    tap({10, 10});
    ASSERT_EQ(stored(10, 10), colors::yellow);

    // Cancel stays in Paint mode, and the board of that moment becomes the one "No" brings
    // back.
    dialogs.message_answers = {MessageAnswer::Cancel};
    leave_paint();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Are you okay with the paint changes?");
    EXPECT_EQ(dialogs.messages[0].title, "Satisfied?");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(window->editor().state().edit_mode, EditMode::Paint);
    EXPECT_TRUE(option("OptPaint")->isChecked());
    EXPECT_TRUE(shown("FramePaint"));
    // Cancel leaves the undo bar hidden, since the mode has not changed.
    EXPECT_FALSE(shown("frmundoRedo"));

    tap({20, 10});
    dialogs.message_answers = {MessageAnswer::No};
    leave_paint();
    EXPECT_EQ(window->editor().state().edit_mode, EditMode::TileSet);
    // No goes back to the board as it was at Cancel, not to the one at the entry into Paint mode.
    // The first stroke therefore stays yellow while the second returns to black.
    EXPECT_EQ(stored(10, 10), colors::yellow);
    EXPECT_EQ(stored(20, 10), colors::black);
    // The displayed surface must go back as well, otherwise the dropped stroke would still be seen
    // while mapstore no longer held it.
    EXPECT_EQ(window->editor().board().map.get_pixel(20, 10), colors::black);
    // Dropped paint leaves no step for the tile undo, not even for the stroke that Cancel kept.
    EXPECT_EQ(window->editor().tile_ring().count(), 0);
    EXPECT_TRUE(shown("frmundoRedo"));  // an answer shows the undo bar again

    // Yes keeps the paint as one tile step.
    enter_paint();
    // No tool is clicked after coming back: the choice of tool 0 outlives the change of mode, and
    // the yellow pixel checked below depends on that.
    tap({30, 10});
    dialogs.message_answers = {MessageAnswer::Yes};
    leave_paint();
    EXPECT_EQ(stored(30, 10), colors::yellow);
    // The strokes' own undo steps end with the mode. What remains is a single step in the tile
    // ring for the session, and the paint ring is empty.
    EXPECT_EQ(window->editor().tile_ring().count(), 1);
    EXPECT_EQ(window->editor().paint_ring().count(), 0);
}

TEST_F(PaintWindowTest, ANewOrOpenedBoardEndsPaintModeWithoutThePaintQuestion) {
    // Grey differs from both the black start board and the yellow stroke, so a grey pixel at the
    // end can only come from the opened file.
    save_bmp(Picture::filled(1924, 700, colors::grey), dir.file("MyMaps/grey.bmp"));
    struct Way {
        const char* name;
        std::function<void()> replace;
        std::vector<std::string> asked;  // the titles of the questions asked
    };
    // The order matters: "open" comes last, and the check after the loop expects its grey board.
    // Both ways run in the same window, so the second also shows that Paint mode can be entered
    // again after the first.
    const Way ways[] = {
        {"new map",
         [&] {
             click(find<ImageButton>("imgNewMap"));
             click(find<QPushButton>("cmdCreate"));
         },
         {}},
        // The stroke left unsaved changes: Open asks about them, not about the paint.
        {"open",
         [&] {
             // No lets Open go on without saving, and the file dialog then takes the path queued
             // on the next line.
             dialogs.message_answers = {MessageAnswer::No};
             dialogs.file_answers = {dir.file("MyMaps/grey.bmp")};
             click(find<ImageButton>("imgOpen"));
         },
         {"The Vellumar - Save?"}},
    };
    for (const Way& way : ways) {
        enter_paint();
        tool(0);
        tap({40, 40});
        // Without a recorded stroke there would be no paint question to leave out, and the
        // comparison of titles would prove nothing.
        ASSERT_TRUE(window->editor().paint().paint_changed) << way.name;
        // Messages pile up over the rounds, so they are cleared just before the action whose
        // questions are compared.
        dialogs.messages.clear();
        way.replace();
        std::vector<std::string> asked;
        for (const testing::ShownMessage& message : dialogs.messages)
            asked.push_back(message.title);
        EXPECT_EQ(asked, way.asked) << way.name;
        EXPECT_EQ(window->editor().state().edit_mode, EditMode::TileSet) << way.name;
        EXPECT_TRUE(option("OptTileset")->isChecked()) << way.name;
        EXPECT_FALSE(shown("FramePaint")) << way.name;
        EXPECT_TRUE(shown("frmLayers")) << way.name;
        EXPECT_TRUE(shown("picSnap")) << way.name;
        // The flag and the paint ring belong to the replaced board. Left over, they would raise
        // the paint question on the next leaving, or offer undo steps of a board that is gone.
        EXPECT_FALSE(window->editor().paint().paint_changed) << way.name;
        EXPECT_EQ(window->editor().paint_ring().count(), 0) << way.name;
        EXPECT_TRUE(find<QCheckBox>("Check1")->isChecked()) << way.name;
    }
    EXPECT_EQ(stored(40, 40), colors::grey);
    // Paint mode afterwards starts from the new board and asks nothing without a stroke.
    dialogs.messages.clear();
    enter_paint();
    leave_paint();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PaintWindowTest, EscapeOnOpensQuestionKeepsPaintModeAndItsStrokes) {
    save_bmp(Picture::filled(1924, 700, colors::grey), dir.file("MyMaps/grey.bmp"));
    enter_paint();
    tool(0);
    tap({40, 40});
    ASSERT_EQ(stored(40, 40), colors::yellow);
    dialogs.message_answers = {testing::kBoxLeft};
    // A path is queued although it must not be used: had Open gone on after the question, it would
    // have loaded the grey board and the yellow pixel would be lost.
    dialogs.file_answers = {dir.file("MyMaps/grey.bmp")};
    click(find<ImageButton>("imgOpen"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "The Vellumar - Save?");
    EXPECT_TRUE(dialogs.file_requests.empty());
    EXPECT_EQ(stored(40, 40), colors::yellow);
    EXPECT_EQ(window->editor().state().edit_mode, EditMode::Paint);
    EXPECT_TRUE(shown("FramePaint"));
    EXPECT_TRUE(window->editor().paint().paint_changed);
}

// The colour makes a round trip: the left box takes it from the colour dialog, tool 0 draws it on
// the board, and tool 10 reads it back into the other box. It differs from the yellow and white
// defaults, so a box that had not changed would be noticed.
TEST_F(PaintWindowTest, ThePickerShowsItsColourInTheColourBox) {
    enter_paint();
    dialogs.color_answers = {rgb(200, 30, 90)};
    click(find("picColorL"));
    tool(0);
    tap({50, 60});
    tool(10);
    // The mouse button decides which box takes the picked colour: the middle one fills the right
    // box, the left one the left box.
    board_press({50, 60}, Qt::MiddleButton);
    board_release({50, 60}, Qt::MiddleButton);
    EXPECT_EQ(window->editor().state().paint_color_right, rgb(200, 30, 90));
    EXPECT_EQ(window->paint_panel()->color_box_color(SlotSide::Right), rgb(200, 30, 90));
    board_press({300, 300}, Qt::LeftButton);  // a black pixel into the left box
    board_release({300, 300}, Qt::LeftButton);
    EXPECT_EQ(window->paint_panel()->color_box_color(SlotSide::Left), colors::black);
}

TEST_F(PaintWindowTest, PreviewLabelShowsThePreviewInPlaceOfTheWindow) {
    enter_paint();
    // Entering Paint mode has already played a cue, which must not be counted with the preview's.
    cue.played.clear();
    click(find("cmdPreview2"));
    ASSERT_NE(window->preview_window(), nullptr);
    EXPECT_TRUE(window->preview_window()->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"preview.wav"}));
}

TEST_F(PaintWindowTest, StrokesRepaintOnlyTheRectangleTheyChanged) {
    // A window that is not yet exposed gets no paint events, and the log below would stay empty.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    enter_paint();
    click(find("optBrush_1"));  // 3 pixels wide
    // Works off the paints that entering the mode and choosing the brush left waiting, before the
    // log is attached.
    QCoreApplication::processEvents();
    testing::RepaintLog log(window->board_view());
    const QRect board(0, 0, 1924, 700);

    struct Step {
        const char* what;
        int tool;
        QPoint press;
        std::vector<QPoint> drags;
        // Given in board pixels but compared with paints in the view's pixels; the two agree
        // because the board is not scrolled.
        QRect reach;  // where the stroke may change pixels
    };
    // The circle's last drag lies 80 across and 60 down from its press, a distance of 100. Its
    // reach goes 112 each way from (600, 300), so x runs from 488 to 712. The other two take the
    // box around their points plus 3 pixels a side: the rectangle from 100 to 300 gets 97 to 303,
    // a width of 207.
    const Step steps[] = {
        {"circle", 3, {600, 300}, {{620, 300}, {650, 320}, {680, 360}}, {488, 188, 225, 225}},
        {"rectangle", 8, {100, 400}, {{150, 430}, {300, 500}}, {97, 397, 207, 107}},
        {"free line", 2, {900, 100}, {{910, 110}, {940, 120}}, {897, 97, 47, 27}},
    };
    for (const Step& step : steps) {
        tool(step.tool);
        // Choosing the tool may repaint too, so waiting events run before the log is cleared and
        // only the stroke is measured.
        QCoreApplication::processEvents();
        log.clear();
        board_press(step.press);
        for (QPoint at : step.drags) {
            board_drag(at);
            const int before = log.paints;
            // Waits for a paint after each drag. Otherwise several drags could merge into one
            // repaint, and the intermediate shapes, which have to be drawn and taken away again,
            // would not be tested one by one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return log.paints > before; }, 1000)) << step.what;
        }
        board_release(step.drags.back());
        let_board_refresh();
        QCoreApplication::processEvents();
        EXPECT_FALSE(log.painted.isEmpty()) << step.what;
        EXPECT_TRUE(step.reach.contains(log.painted.boundingRect()))
            << step.what << ": " << log.painted.boundingRect().x() << ","
            << log.painted.boundingRect().y() << " " << log.painted.boundingRect().width() << "x"
            << log.painted.boundingRect().height();
        // A quarter of the board is 1924 / 4 = 481 pixels, so a repaint of the board's full width
        // cannot pass.
        EXPECT_LT(log.painted.boundingRect().width(), board.width() / 4) << step.what;
    }
}

}  // namespace
}  // namespace vellumar
