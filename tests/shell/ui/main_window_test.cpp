/*
 * Runs the main window through start-up, scrolling, new boards, quitting, the settings panel and
 * the look of its controls. The suites are aliases of one fixture, and each test calls load()
 * itself, so files, palette or visibility can be arranged first. Dialogs take their answers from
 * lists filled before the action that opens them, while music calls and sound cues are recorded in
 * order and compared afterwards. Board checks tell apart mapstore, which is drawn on, map, which
 * is displayed, and map's picture(), which holds what has been committed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <fstream>

#include "board/ui/focus_cursor.h"
#include "board/ui/folder_chooser.h"
#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "shell/ui/image_button.h"
#include "support/file_contents.h"
#include "support/main_window_fixture.h"
#include "support/repaint_log.h"

namespace vellumar {
namespace {

using testing::MainWindowFixture;

using StartUp = MainWindowFixture;

// load(false) stops short of showing the window, so the values checked here cannot depend on a
// show or paint event.
TEST_F(StartUp, DefaultsRunBeforeTheWindowIsShown) {
    load(false);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "The Vellumar (By Odrel) Worms Armageddon / WWP map maker");

    // The whole list is compared, so the repeat count has to be set before the file starts and no
    // other music call may be made.
    EXPECT_EQ(music.calls,
              (std::vector<std::string>{"count 999", "play_file " + app.path("sounds/menu.wav")}));
    EXPECT_EQ(window->focus_cursor_color(), colors::red);
    EXPECT_EQ(window->effects_panel_width(), 144);
    EXPECT_EQ(window->grayscale_channel(), "0");

    const EditorState& s = window->editor().state();
    EXPECT_EQ(s.edit_mode, EditMode::TileSet);
    EXPECT_TRUE(s.snap_on);
    EXPECT_EQ(s.snap_width, 48);
    EXPECT_EQ(s.brush_size, 1.0f);
    EXPECT_EQ(s.paint_color_left, colors::yellow);
    EXPECT_EQ(s.paint_color_right, colors::white);
    EXPECT_FALSE(s.dirty);
    for (const TilesetSlot& slot : window->editor().tileset_slots()) {
        EXPECT_TRUE(slot.hold_proportions);
        EXPECT_EQ(slot.geometry, (TilesetGeometry{4, 50, 48, 48}));
    }

    const Board& b = window->editor().board();
    EXPECT_EQ(b.map.width(), 1924);
    EXPECT_EQ(b.map.height(), 700);
    EXPECT_EQ(b.map.draw_width(), 1);                 // the brush option, after the grid's 2
    EXPECT_EQ(b.map.fill_style(), FillStyle::Solid);  // the first fill type
    EXPECT_EQ(b.mapstore.get_pixel(48, 48), colors::black);
    // A step moves the board 46 pixels. At the last steps 31 * 46 = 1426 and 5 * 46 = 230 pixels
    // have gone by, which leaves 498 by 470 pixels of the 1924 by 700 board.
    EXPECT_EQ(find<QScrollBar>("HScroll1")->maximum(), 31);
    EXPECT_EQ(find<QScrollBar>("VScroll1")->maximum(), 5);

    // The settings panel, made when it first opens, shows the folder and the cursor's colour.
    open_settings();
    EXPECT_EQ(find<QLineEdit>("txtSaveLoad")->text().toStdString(), app.my_maps());
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "Red");
}

TEST_F(StartUp, FolderComesFromPathTxt) {
    // The stream is a temporary, so it is closed and its text written out when this statement
    // ends, before load() reads the file. Binary mode keeps the line end as exactly "\r\n"; the
    // folder shown later must come without it.
    std::ofstream(app.path("path.txt"), std::ios::binary) << "/data/worms/maps\r\n";
    load();
    open_settings();
    EXPECT_EQ(find<QLineEdit>("txtSaveLoad")->text(), "/data/worms/maps");
}

TEST_F(StartUp, ResizePlacesTheScrollBars) {
    load();
    window->resize(1000, 700);
    window->show();
    // Lets the resize and show events arrive, since the bars' places are read right after.
    QCoreApplication::processEvents();
    QWidget* client = window->centralWidget();
    auto* h = find<QScrollBar>("HScroll1");
    auto* v = find<QScrollBar>("VScroll1");
    // The bars are placed from the right and bottom edges of the client area. With a client 1000
    // wide, VScroll1 starts at 980 and HScroll1 at 460.
    EXPECT_EQ(v->x(), client->width() - 20);
    EXPECT_EQ(h->x(), client->width() - 540);
    EXPECT_EQ(h->y(), client->height() - 20);
}

// The board's corner goes to (145, 9) less 46 window pixels a step. Its view stays at
// (145, 9), beside the left panel and VScroll1 and never under them, and shows the board from
// there: a press reports the board pixel under it, a stamp repaints only where it lands, and
// the focus cursor keeps to its cell of the board.
TEST_F(StartUp, ScrollingMovesTheBoardInsideItsView) {
    load();
    // A red tile in the left slot makes the stamp stand out from the black board.
    window->editor().tile_slots().left.store.set_picture(Picture::filled(48, 48, colors::red));
    QWidget* map = window->board_view();
    QWidget* client = window->centralWidget();
    auto* h = find<QScrollBar>("HScroll1");
    auto* v = find<QScrollBar>("VScroll1");
    // The start, a place in between, and the last step of both bars.
    for (QPoint steps : {QPoint(0, 0), QPoint(3, 2), QPoint(31, 5)}) {
        h->setValue(steps.x());
        v->setValue(steps.y());
        const QRect view = map->geometry();
        // For the steps (3, 2) the corner is (145 - 138, 9 - 92) = (7, -83), so the board's top
        // rows lie above the view.
        const QPoint corner = QPoint(145, 9) - 46 * steps;
        EXPECT_EQ(view.topLeft(), QPoint(145, 9)) << steps.x();
        // The view ends at the board's edge or at the scroll bar, whichever comes first. At step
        // 31 the board's right edge is at 145 - 1426 + 1924 = 643, which a wide window leaves
        // short of the bar. The - 1 is there because QRect::right() is the last column inside.
        EXPECT_EQ(view.right(), std::min(corner.x() + 1924, v->x()) - 1) << steps.x();
        EXPECT_EQ(view.bottom(), std::min(corner.y() + 700, client->height()) - 1) << steps.x();
        EXPECT_FALSE(view.intersects(find("Picture3")->geometry())) << steps.x();
        EXPECT_FALSE(view.intersects(v->geometry())) << steps.x();
    }

    h->setValue(3);
    v->setValue(2);
    QCoreApplication::processEvents();
    // Window point (400, 300) shows board pixel (400 - 145 + 138, 300 - 9 + 92).
    const QPoint at = map->mapFrom(client, QPoint(400, 300));
    QTest::mouseMove(map, at);
    // The point shows board pixel (393, 383). Snapped to 48, that is the cell from (8 * 48, 7 *
    // 48) = (384, 336). The cursor's geometry is relative to the view, so moving it by the view's
    // position gives client coordinates, here (391, 253).
    EXPECT_EQ(window->focus_cursor()->geometry().translated(map->pos()),
              QRect(384 + 145 - 138, 336 + 9 - 92, 48, 48));
    map->setFocus();  // taking the focus repaints a widget whole
    QCoreApplication::processEvents();
    // The log starts after the focus has been taken and its repaint done, so it holds what the
    // stamp causes.
    testing::RepaintLog painted(map);
    QTest::mouseClick(map, Qt::LeftButton, {}, at);
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(384, 336), colors::red);
    // The pixel just left of the cell stays black, so the tile landed on the snapped corner and
    // not at the point clicked.
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(383, 336), colors::black);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.painted.isEmpty(); }, 2000));
    // In the view's own pixels the cell starts at (384 - 138, 336 - 92) = (246, 244). A stamp that
    // repainted more than its 48 by 48 pixels would widen this rectangle.
    EXPECT_EQ(painted.painted.boundingRect(), QRect(384 - 138, 336 - 92, 48, 48));
    // grab() paints the whole view, so it has to come after the check of the repainted region.
    EXPECT_EQ(map->grab().toImage().pixelColor(at), QColor(Qt::red));

    // Only the horizontal bar goes back, so the vertical shift of 92 stays in the expected
    // rectangle.
    h->setValue(0);  // the cursor goes with its cell, 138 pixels right
    EXPECT_EQ(window->focus_cursor()->geometry().translated(map->pos()),
              QRect(384 + 145, 336 + 9 - 92, 48, 48));
}

using NewMap = MainWindowFixture;

// Press and release are sent apart because they do different things: the press changes the
// button's picture, while the cue, the frame and the disabling of the board wait for the release.
TEST_F(NewMap, ButtonShowsTheFrameAndDisablesTheBoard) {
    load();
    auto* button = find<ImageButton>("imgNewMap");
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->shows_pressed());
    EXPECT_TRUE(cue.played.empty());
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(button->shows_pressed());
    // The board takes no input while the frame is open; Create and Cancel both enable it again.
    EXPECT_FALSE(window->board_view()->isEnabled());
    EXPECT_FALSE(find("frmNewMap")->isHidden());
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"new.wav"}));
}

TEST_F(NewMap, CreateDrawsTheChosenBoardAndKeepsDirty) {
    load();
    window->editor().state().dirty = true;
    // The points lie in different cells of 48 pixels, the first and the third of the top row, so
    // they count as two steps.
    for (QPoint at : {QPoint(10, 10), QPoint(100, 10)}) {  // two stamps to undo
        board_press(at);
        board_release(at);
    }
    ASSERT_EQ(window->editor().tile_ring().count(), 2);
    // Removes any cues from the stamps, leaving one from the button and one from Create to be
    // compared at the end.
    cue.played.clear();
    click(find<ImageButton>("imgNewMap"));
    click(find<QWidget>("Option4"));
    click(find<QPushButton>("cmdCreate"));

    EXPECT_TRUE(window->board_view()->isEnabled());
    EXPECT_TRUE(find("frmNewMap")->isHidden());
    // The undo steps belong to the old board, so creating a new one empties the ring, while the
    // dirty flag set above stays.
    EXPECT_EQ(window->editor().tile_ring().count(), 0);
    EXPECT_TRUE(window->editor().state().dirty);
    const Board& b = window->editor().board();
    // (24, 24) is the middle of the first cell and white, and x = 48 is where the next cell begins
    // and grey. Reading both tells this board from a plain one.
    EXPECT_EQ(b.mapstore.get_pixel(24, 24), colors::white);
    EXPECT_EQ(b.mapstore.get_pixel(48, 24), colors::grey);
    EXPECT_EQ(b.map.get_pixel(48, 24), colors::grey);
    EXPECT_EQ(b.map.picture().at(48, 24), colors::grey);  // committed
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"new.wav", "new.wav"}));
}

TEST_F(NewMap, ARedoLeftFromTheOldBoardCannotReplaceTheNewOne) {
    load();
    // Red differs from the black of the old board and the white of the new one, so a redo that
    // went through would show in the last checks.
    window->editor().tile_slots().left.store.set_picture(Picture::filled(48, 48, colors::red));
    QWidget* map = window->board_view();
    QTest::mouseClick(map, Qt::LeftButton, {}, {100, 50});
    let_board_refresh();
    map->setFocus();
    // F2 undoes the stamp, which leaves it waiting for a redo with F3 when the new board is made.
    QTest::keyClick(map, Qt::Key_F2);
    QTest::keyClick(map, Qt::Key_F2);  // nothing more to undo
    click(find<ImageButton>("imgNewMap"));
    click(find<QWidget>("Option3"));
    click(find<QPushButton>("cmdCreate"));

    map->setFocus();
    QTest::keyClick(map, Qt::Key_F3);
    // Both surfaces are read, since a redo that reached just one of them would leave the board and
    // its display apart.
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(100, 50), colors::white);
    EXPECT_EQ(window->editor().board().map.get_pixel(100, 50), colors::white);
}

TEST_F(NewMap, CancelChangesNothing) {
    load();
    // Set straight into mapstore as a mark. Any redraw of the board, even one in the same colours,
    // would wipe it out.
    window->editor().board().mapstore.set_pixel(5, 5, colors::red);
    click(find<ImageButton>("imgNewMap"));
    click(find<QWidget>("Option3"));
    click(find<QPushButton>("cmdCancelNewMap"));
    EXPECT_TRUE(window->board_view()->isEnabled());
    EXPECT_TRUE(find("frmNewMap")->isHidden());
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(5, 5), colors::red);
    // Cancel plays no cue, unlike Create, so the button's own is the whole list.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"new.wav"}));
}

using Quit = MainWindowFixture;

// A freshly loaded board is not dirty, so closing has nothing to ask about.
TEST_F(Quit, WithoutChangesEndsAtOnce) {
    load();
    window->close();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Quit, AfterAChangeAsksAndSavesTheBoard) {
    load();
    window->editor().state().dirty = true;
    // The pixel is written to mapstore alone, without a commit, so finding it in the file shows
    // that the save includes drawing not yet committed.
    window->editor().board().mapstore.set_pixel(10, 10, colors::yellow);
    dialogs.message_answers = {MessageAnswer::Yes};
    // Yes leads on to a file dialog, which takes this path. Both answers must be queued before
    // close(), because the questions are dealt with inside that call.
    dialogs.file_answers = {dir.file("MyMaps/quit.bmp")};
    window->close();
    EXPECT_TRUE(ended);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "The Vellumar - Save?");
    Picture saved = load_bmp(dir.file("MyMaps/quit.bmp"));
    EXPECT_EQ(saved.width(), 1924);
    EXPECT_EQ(saved.at(10, 10), colors::yellow);
}

// Yes is answered but no file is queued, so the save dialog ends without a name. The close is then
// called off and the window stays, instead of ending with the changes unsaved.
TEST_F(Quit, CancelledSaveReturnsToTheEditor) {
    load();
    window->editor().state().dirty = true;
    dialogs.message_answers = {MessageAnswer::Yes};
    window->close();
    EXPECT_FALSE(ended);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Quit, EscapeOnTheQuestionKeepsTheEditorWithItsMap) {
    load();
    window->editor().state().dirty = true;
    window->editor().board().mapstore.set_pixel(10, 10, colors::yellow);
    // Leaving the box without choosing is an outcome of its own, and closing must treat it as a
    // stop and not as a No.
    dialogs.message_answers = {testing::kBoxLeft};
    window->close();
    EXPECT_FALSE(ended);
    EXPECT_TRUE(window->isVisible());
    // The quit stops at the question: no file dialog follows, and the flag and the drawn pixel
    // stay as they were.
    EXPECT_TRUE(dialogs.file_requests.empty());
    EXPECT_TRUE(window->editor().state().dirty);
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(10, 10), colors::yellow);
    // The question comes again, and No still ends the program.
    dialogs.message_answers = {MessageAnswer::No};
    window->close();
    // The list was not cleared in between, so it counts the first question and the repeated one.
    // The question returns because the board is still dirty.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(ended);
}

using Settings = MainWindowFixture;

TEST_F(Settings, LinkOpensThePanelAndOkClosesIt) {
    load();
    QWidget* link = find("lblSettings");
    QTest::mouseMove(link);
    click(link);
    EXPECT_FALSE(find("frmSettings")->isHidden());
    click(find<QPushButton>("cmdSettingsOK"));
    EXPECT_TRUE(find("frmSettings")->isHidden());
    // Opening and closing the panel play the same cue, one for each click.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"assign.wav", "assign.wav"}));
}

// The link's steps: the board is committed, the panel shown, the cue played, the link orange;
// the panel opens again as it was left.
TEST_F(Settings, LinkCommitsTheBoardAndReopensThePanelAsItWasLeft) {
    load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QWidget* unopened = window->findChild<QWidget*>("frmSettings");
    EXPECT_TRUE(!unopened || unopened->isHidden());                  // made the first time it opens
    window->editor().board().mapstore.set_pixel(7, 7, colors::red);  // drawn, not yet shown
    QWidget* link = find("lblSettings");
    QTest::mouseMove(link);
    // The link must be green first, or the orange after the click would not show a change.
    ASSERT_EQ(window->settings_link_colour(), colors::green);
    click(link);
    // Until the click the red pixel was in mapstore alone; opening the panel carries it over into
    // map's committed picture.
    EXPECT_EQ(window->editor().board().map.picture().at(7, 7), colors::red);
    QWidget* panel = find("frmSettings");
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"assign.wav"}));
    EXPECT_EQ(window->settings_link_colour(), colors::orange);

    auto* anti_alias = find<QCheckBox>("chkAntiAlias");
    click(anti_alias);
    click(find<QPushButton>("cmdSettingsOK"));
    click(link);
    // The pointers fetched before closing are used again: the panel is hidden and shown, not made
    // anew, and that is why the ticked box keeps its state.
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(anti_alias->isChecked());
}

// The button's text tells the present state, so the first click turns a running sound off and the
// second turns it on again.
TEST_F(Settings, SoundSwitches) {
    load();
    open_settings();
    auto* musicButton = find<QPushButton>("cmdMusic");
    auto* effects = find<QPushButton>("cmdEffects");
    click(musicButton);
    EXPECT_EQ(musicButton->text(), "OFF");
    EXPECT_EQ(music.calls.back(), "stop");
    click(musicButton);
    EXPECT_EQ(musicButton->text(), "ON");
    // Switching back on ends in "play" and not in the "play_file" call of start-up.
    EXPECT_EQ(music.calls.back(), "play");
    click(effects);
    EXPECT_EQ(effects->text(), "OFF");
    // The effects are silenced by a flag on the cue player, whereas the music is stopped by a
    // call.
    EXPECT_TRUE(cue.muted);
    click(effects);
    EXPECT_EQ(effects->text(), "ON");
    EXPECT_FALSE(cue.muted);
}

TEST_F(Settings, FocusCursorControls) {
    load();
    open_settings();
    // Opening the panel has played its own cue, which is dropped so that the list below holds
    // those of the two controls.
    cue.played.clear();
    auto* visible = find<QCheckBox>("Check1");
    // On its box: the panel's layout stretches the check box past its caption.
    QTest::mouseClick(visible, Qt::LeftButton, {}, QPoint(8, visible->height() / 2));
    EXPECT_FALSE(window->focus_cursor_visible());
    auto* colour = find<QComboBox>("Combo1");
    colour->setCurrentIndex(4);
    // Qt sends activated when the user picks an entry, not when code sets the index, so the test
    // sends it itself. Setting the index first makes the box show the same entry, 4, that the
    // signal reports.
    emit colour->activated(4);
    EXPECT_EQ(window->focus_cursor_color(), colors::cyan);
    // Each control has its own cue, the check box "right.wav" and the colour list "left.wav", in
    // the order they were used.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav", "left.wav"}));

    // A new board ticks "Visible" again, with its click handling.
    click(find<ImageButton>("imgNewMap"));
    click(find<QPushButton>("cmdCreate"));
    EXPECT_TRUE(visible->isChecked());
    EXPECT_TRUE(window->focus_cursor_visible());
}

TEST_F(Settings, BrowseChoosesAFolderIntoPathTxt) {
    load();
    open_settings();
    auto* browse = find<QPushButton>("cmdBrowse");
    click(browse);
    FolderChooser* chooser = window->folder_chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), "Save/Load Location for my maps");
    // A second click while the chooser is open must not make another window, or the pointer held
    // here would no longer be the one in use.
    click(browse);
    EXPECT_EQ(window->folder_chooser(), chooser);  // still the one window

    QString target = QString::fromStdString(dir.file("MyMaps"));
    // The directory model loads in the background.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Sets the path again on every try, because a folder the model has not read yet may
            // not be taken. The wait ends once the chooser reports the target, or fails after 5
            // seconds.
            chooser->set_current_path(target);
            return chooser->current_path() == target;
        },
        5000));
    click(chooser->findChild<QPushButton*>("OKButton"));
    EXPECT_EQ(find<QLineEdit>("txtSaveLoad")->text(), target);
    // The folder is stored with "\r\n" after it, the same form that start-up reads from path.txt.
    EXPECT_EQ(testing::read_file(app.path("path.txt")), target.toStdString() + "\r\n");
}

using Look = MainWindowFixture;

TEST_F(Look, SettingsLinkIsGreenUnderThePointerAndOrangeOverThePanel) {
    load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* link = find("lblSettings");
    QWidget* panel = find("Picture3");
    struct Move {
        QWidget* over;
        QPoint at;
        ColorRef colour;
    };
    // Each move starts from the colour the one before it left, so the order counts. The rows go
    // over the link, stay on it, leave it and come back, which covers both changes and the case
    // where nothing should change. The point (2, 300) lies on the panel outside the link.
    const Move moves[] = {
        {panel, {2, 300}, colors::orange}, {link, link->rect().center(), colors::green},
        {link, {2, 2}, colors::green},  // a second move over it keeps it
        {panel, {2, 300}, colors::orange}, {link, link->rect().center(), colors::green},
    };
    for (const Move& move : moves) {
        QTest::mouseMove(move.over, move.at);
        EXPECT_EQ(window->settings_link_colour(), move.colour)
            << move.over->objectName().toStdString() << " " << move.at.x() << "," << move.at.y();
    }
    click(link);
    EXPECT_EQ(window->settings_link_colour(), colors::orange);  // the click turns it back
}

TEST_F(Look, ImageButtonsTakeAnyMouseButton) {
    load();
    auto* button = find<ImageButton>("imgNewMap");
    for (Qt::MouseButton pressed : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(button, pressed);
        EXPECT_TRUE(button->shows_pressed()) << pressed;
        QTest::mouseRelease(button, pressed);
        EXPECT_FALSE(button->shows_pressed()) << pressed;
        EXPECT_FALSE(find("frmNewMap")->isHidden()) << pressed;
        // Closes the frame so that the next mouse button starts from the same state and its own
        // click has to open it. Cancel adds no cue, which leaves three in the list.
        click(find<QPushButton>("cmdCancelNewMap"));
    }
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"new.wav", "new.wav", "new.wav"}));
}

// Sets the application's button colour for one test.
class ButtonFace {
public:
    // Keeps the palette found at construction. It belongs to the application and not to one
    // window, so a change left behind would reach the tests that run later.
    ButtonFace() : saved_(QApplication::palette()) {}
    // Restoring in the destructor also works when an assertion leaves the test early.
    ~ButtonFace() { QApplication::setPalette(saved_); }
    void set(QColor colour) {
        QPalette palette = QApplication::palette();
        // Changes the button colour in a copy and leaves the palette's other colours as they are.
        palette.setColor(QPalette::Button, colour);
        QApplication::setPalette(palette);
    }

private:
    QPalette saved_;
};

TEST_F(Look, DeleteModeOffHasTheSystemsButtonFace) {
    ButtonFace face;
    // Set before load(), so the window is built with this colour. Its three parts differ, so
    // swapped channels would be noticed when it is compared with rgb().
    face.set(QColor(0x21, 0x43, 0x65));
    load();
    auto* label = find<ClickLabel>("lblDelMode");
    EXPECT_EQ(label->text(), "Delete Mode OFF");
    EXPECT_EQ(label->back_color(), rgb(0x21, 0x43, 0x65));
    click(label);
    EXPECT_EQ(label->text(), "Delete Mode ON");
    EXPECT_EQ(label->back_color(), colors::red);
    click(label);
    // Switching off goes back to the system's colour, not to a fixed grey.
    EXPECT_EQ(label->back_color(), rgb(0x21, 0x43, 0x65));
    // The desktop's colours change while the program runs.
    face.set(QColor(0xA0, 0xB0, 0xC0));
    // Lets the palette change reach the label. Delete mode is off here, so the label has to follow
    // the new colour without another click.
    QCoreApplication::processEvents();
    EXPECT_EQ(label->back_color(), rgb(0xA0, 0xB0, 0xC0));
}

}  // namespace
}  // namespace vellumar
