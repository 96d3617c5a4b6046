/*
 * Exercises the tile set window on its own, with an editor whose clock, event loop and sound
 * player are fakes. A Session binds one noise bitmap to two slots and opens the window on one of
 * them; opening loads the bitmap and applies the slot's grid and tile size to the editor's state.
 * A later restore step draws the slots and sets the bars from the slot's memory, and storing
 * writes the bars back. Tests therefore open, restore, act through widgets, and then read the
 * shared state, the slot surfaces and the cue log.
 */
#include "tiles/ui/tileset_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "support/editor_fixture.h"
#include "support/mouse_events.h"
#include "support/repaint_log.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"
#include "tiles/ui/tileset_window_parts.h"

namespace vellumar {
namespace {

using testing::FakeEventLoop;
using testing::FakePlayer;
using testing::FakeTimers;
using testing::TempDir;

// Large enough for the cells the tests point at: with grid 50 and margin 4, the tile at column 3
// starts at 154 and ends before 202.
constexpr int kBitmapWidth = 260;
constexpr int kBitmapHeight = 180;

// One editor session: an editor on a program folder with one tile set (slots 0 and 1 bound
// to it), its state and slots, and the window under test, whose timers run on the same fake
// clock.
struct Session {
    // Declaration order matters. The fixture needs the folder's path, the references below need
    // the fixture, and the window comes last so that it is destroyed first, while the editor and
    // timers it uses still exist.
    TempDir dir;
    testing::EditorFixture fixture{dir.path().string()};
    EditorState& editor = fixture.state;
    TileSlots& tile_slots = fixture.tile_slots;
    TilesetSlots& tilesets = fixture.editor.tileset_slots();
    TilesetWindowState& state = fixture.editor.tileset_window_state();
    FakePlayer& cue = fixture.cue;
    FakeEventLoop& loop = fixture.loop;
    FakeTimers& timers = fixture.timers;
    Picture bitmap = testing::noise(kBitmapWidth, kBitmapHeight, 7);
    std::unique_ptr<TilesetWindow> window;

    // The bitmap is written after the editor is built, which is early enough because a window
    // reads its file when it is opened.
    Session() {
        std::filesystem::create_directories(dir.path() / "Tiles");
        save_bmp(bitmap, dir.file("Tiles/set.bmp"));
        init_tileset_slots(tilesets);
        tilesets[0].file_name = "set.bmp";
        tilesets[1].file_name = "set.bmp";
    }

    TilesetWindow& open(int index) {
        // The old window goes first. Without this line it would live until the assignment, so two
        // windows would share the editor while the new one is being built. Nothing is stored here:
        // a test that wants the bars remembered calls store_into_open_slot() beforehand.
        window.reset();
        window = std::make_unique<TilesetWindow>(fixture.editor.open_tileset_window(index), timers);
        return *window;
    }
    // Opens and runs the restore step, as the event loop would a moment later.
    TilesetWindow& open_restored(int index) {
        // Calls the step directly, so the fake clock stays where it is for tests that advance it
        // later.
        open(index).run_restore_step_now();
        return *window;
    }

    template <typename T = QWidget>
    T* find(const char* name) {
        // Searches by object name and type. A miss is reported with the name, but the test goes on
        // with the null pointer.
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QScrollBar* bar(const char* name) { return find<QScrollBar>(name); }
    QString text(const char* label) { return find<QLabel>(label)->text(); }
    SurfaceView* background() { return find<SurfaceView>("background"); }

    // A pointer move without buttons, in bitmap pixels.
    void move_over(int x, int y) { testing::move_over(background(), {x, y}); }
    // Sends the press and the release but no move, so tests that depend on the square's place call
    // move_over first. The release leaves no button held for the next step.
    void press_at(Qt::MouseButton button, int x, int y) {
        QTest::mousePress(background(), button, {}, QPoint(x, y));
        QTest::mouseRelease(background(), button, {}, QPoint(x, y));
    }
    void click(const char* name) { QTest::mouseClick(find(name), Qt::LeftButton); }

    // An empty string means that no cue has been played at all.
    std::string last_cue() const {
        auto names = cue.cue_names();
        return names.empty() ? "" : names.back();
    }
};

// Read from the palette, so it needs no painting and works while the swatch is hidden.
QColor swatch_colour(QWidget* swatch) { return swatch->palette().color(QPalette::Window); }

QColor bitmap_colour(const Picture& picture, int x, int y) { return to_qcolor(picture.at(x, y)); }

// Whether the w x h top-left of `surface` is the bitmap's rectangle at (x, y).
::testing::AssertionResult holds_tile(const Surface& surface, const Picture& bitmap, int x, int y,
                                      int w, int h) {
    // Checked first so that the loop below never reads outside the surface; a slot of the wrong
    // size fails with its measurements.
    if (surface.width() < w || surface.height() < h) {
        return ::testing::AssertionFailure()
               << "surface is " << surface.width() << "x" << surface.height();
    }
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (surface.get_pixel(i, j) != bitmap.at(x + i, y + j)) {
                return ::testing::AssertionFailure() << "differs at " << i << "," << j;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Black is what a slot holds before anything is picked, so this stands for an untouched slot.
bool all_black(const Surface& surface) {
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.get_pixel(x, y) != colors::black) return false;
        }
    }
    return true;
}

TEST(TilesetWindow, StaysHiddenWhenTheBitmapDoesNotLoad) {
    struct Case {
        const char* what;
        const char* file_name;
    };
    for (const Case& c : {Case{"no file chosen", ""}, Case{"file missing", "gone.bmp"},
                          Case{"damaged file", "bad.bmp"}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a session of its own, so that no slot or state carries over.
        Session s;
        // Begins with the two letters of the bitmap format, so a check of the signature alone
        // would let it through.
        std::ofstream(s.dir.file("Tiles/bad.bmp"), std::ios::binary) << "BM this is no bitmap";
        s.tilesets[1].file_name = c.file_name;
        // The order is margin, grid, height, width. All four differ from the values the bars start
        // with (4, 50, 48, 48), so it shows whether the memory was applied.
        s.tilesets[1].geometry = {2, 40, 30, 20};
        // Off, as otherwise setting one bar would pull the other along and 30 by 20 could not be
        // restored.
        s.tilesets[1].hold_proportions = false;

        TilesetWindow& window = s.open(1);
        EXPECT_FALSE(window.loaded());
        EXPECT_FALSE(window.isVisible());
        // The window takes the slot before it tries to load, so the index is set even though
        // nothing is shown.
        EXPECT_EQ(s.state.open_tileset, 1);
        EXPECT_EQ(s.text("lbltitle"), QString(c.file_name));
        // The geometry step comes after the load, so it did not run.
        EXPECT_EQ(s.editor.tile_height, 48);
        EXPECT_EQ(s.state.snap, 50);

        // The restore step still runs, and closing stores the same values back.
        window.run_restore_step_now();
        EXPECT_EQ(s.bar("scrSize")->value(), 30);
        EXPECT_EQ(s.bar("scrDivide")->value(), 40);
        window.model().store_into_open_slot();
        EXPECT_EQ(s.tilesets[1].geometry, (TilesetGeometry{2, 40, 30, 20}));
    }
}

TEST(TilesetWindow, OpensShownOnTheBitmapWithItsStartingControls) {
    Session s;
    // Set before opening, because the second swatch shows the editor's transparent colour from the
    // start.
    s.editor.trans_color = rgb(10, 20, 30);
    s.tilesets[0].geometry = {6, 52, 40, 44};
    TilesetWindow& window = s.open(0);

    ASSERT_TRUE(window.loaded());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.objectName(), "Mapsform");
    EXPECT_EQ(window.windowTitle(), "Tiles");
    EXPECT_EQ(window.size(), QSize(646, 471));
    Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Fixed distance from the left edge and centred vertically: a screen 1080 high gives (1080 -
    // 471) / 2 = 304 after whole-number division.
    EXPECT_EQ(window.pos(),
              QPoint(screen.left() + 310, screen.top() + (screen.height() - 471) / 2));
    EXPECT_EQ(s.text("lbltitle"), "set.bmp");

    SurfaceView* view = s.background();
    EXPECT_EQ(view->size(), QSize(kBitmapWidth, kBitmapHeight));
    EXPECT_EQ(view->mapTo(&window, QPoint(0, 0)), QPoint(0, 16));
    EXPECT_LE(view->parentWidget()->geometry().bottom(), 423)
        << "the viewport ends above the panel";
    QImage shown = window.grab().toImage();
    // The title strip takes the top 16 rows, so bitmap row 150 is at row 166 of the window.
    EXPECT_EQ(shown.pixelColor(200, 16 + 150), bitmap_colour(s.bitmap, 200, 150));

    // Every control at its starting value; the geometry step set the grid and the tile size.
    EXPECT_EQ(s.bar("scrSize")->value(), 48);
    EXPECT_EQ(s.bar("scrSizeW")->value(), 48);
    EXPECT_EQ(s.bar("scrDivide")->value(), 50);
    EXPECT_EQ(s.bar("scrMargin")->value(), 4);
    EXPECT_EQ(s.text("lblSize"), "Height: 48");
    EXPECT_EQ(s.text("lblWidth"), "Width: 48");
    EXPECT_EQ(s.text("lblSnap"), "Snap Value: 48");
    EXPECT_EQ(s.text("lblMargin"), "Border Margin: 4px");
    EXPECT_FALSE(s.find<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(s.bar("HScroll1")->maximum(), 150);
    EXPECT_EQ(s.bar("VScroll1")->maximum(), 150);
    EXPECT_EQ(s.state.margin_top, 6);
    EXPECT_EQ(s.state.margin_left, 6);
    EXPECT_EQ(s.state.snap, 52);
    EXPECT_EQ(s.editor.tile_height, 40);
    EXPECT_EQ(s.editor.tile_width, 44);
    EXPECT_TRUE(s.find("lblcrop")->isVisible());
    EXPECT_FALSE(s.find("lblcrop2")->isVisible());
    EXPECT_FALSE(s.find("frmPresets")->isVisible());
    EXPECT_FALSE(s.find("CSelecter")->isVisible());
    // The blink timer belongs to colour selection and must not run before a colour is locked.
    EXPECT_FALSE(s.timers.active("TCChage"));
    EXPECT_EQ(swatch_colour(s.find("ColorCont2")), QColor(10, 20, 30));
    EXPECT_EQ(swatch_colour(s.find("ColorCont1")), QApplication::palette().color(QPalette::Base));
}

TEST(TilesetWindow, IndexFourShowsSlotZeroWithoutTakingIt) {
    Session s;
    // The 2 and the 33 below are markers: neither is what slot 0 would give, so both show that
    // index 4 leaves the open slot and the tile width alone.
    s.state.open_tileset = 2;
    s.editor.tile_width = 33;
    s.tilesets[0].geometry = {6, 52, 40, 44};
    TilesetWindow& window = s.open(4);

    ASSERT_TRUE(window.loaded());
    EXPECT_EQ(s.state.open_tileset, 2);
    EXPECT_EQ(s.text("lbltitle"), "");
    // Margin 4 and grid 50 instead of the 6 and 52 of slot 0: its picture is shown, but its memory
    // is not applied.
    EXPECT_EQ(s.state.margin_top, 4);
    EXPECT_EQ(s.state.snap, 50);
    EXPECT_EQ(s.editor.tile_height, 50);
    EXPECT_EQ(s.editor.tile_width, 33);
    EXPECT_EQ(s.bar("VScroll1")->maximum(), 25);
    EXPECT_EQ(s.bar("HScroll1")->maximum(), 0);
}

TEST(TilesetWindow, RestoreStepShowsTheSlotsAndSetsTheBarsOnce) {
    Session s;
    s.tilesets[1].geometry = {2, 40, 30, 20};
    s.tilesets[1].hold_proportions = false;
    // A diagonal through the whole 48 by 48 tile, so that a display that was drawn shows red
    // wherever both coordinates are equal.
    for (int i = 0; i < 48; ++i) s.tile_slots.left.store.set_pixel(i, i, colors::red);
    s.tile_slots.right.store.set_pixel(5, 3, colors::green);
    TilesetWindow& window = s.open(1);
    // Attached after opening, so only signals from the restore step and later are counted.
    QSignalSpy slots_changed(&window, &TilesetWindow::slotsChanged);

    // Scheduled, not run yet: a moment later.
    EXPECT_EQ(s.bar("scrSize")->value(), 48);
    s.timers.advance(1);
    EXPECT_EQ(s.tile_slots.left.display.get_pixel(10, 10), colors::red);
    EXPECT_EQ(s.tile_slots.right.display.get_pixel(5, 3), colors::green);
    // Height and width both change, and each may ask for a redraw, so only the minimum is fixed.
    EXPECT_GE(slots_changed.count(), 1);
    EXPECT_EQ(s.bar("scrSize")->value(), 30);
    EXPECT_EQ(s.bar("scrSizeW")->value(), 20);
    EXPECT_EQ(s.bar("scrDivide")->value(), 40);
    EXPECT_EQ(s.bar("scrMargin")->value(), 2);
    EXPECT_EQ(s.text("lblSize"), "Height: 30");
    EXPECT_EQ(s.text("lblSnap"), "Snap Value: 40");
    EXPECT_EQ(s.text("lblMargin"), "Border Margin: 2px");
    // Moving the bars from 48 resizes the slot surfaces too: 20 wide by 30 high.
    EXPECT_EQ(s.tile_slots.left.store.width(), 20);
    EXPECT_EQ(s.tile_slots.left.store.height(), 30);
    EXPECT_FALSE(s.find<QCheckBox>("Check1")->isChecked());

    // Once per window: a second run would undo what the user set since.
    s.bar("scrSize")->setValue(70);
    window.run_restore_step_now();
    EXPECT_EQ(s.bar("scrSize")->value(), 70);
}

// A window closed before its restore step ran: the step never comes, so nothing is drawn
// into the slots of an editor that may already be gone; and the bars, still at their
// starting values, leave the slot's memory as it was.
TEST(TilesetWindow, AWindowClosedAtOnceNeverRunsItsRestoreStep) {
    Session s;
    s.tile_slots.left.store.set_pixel(10, 10, colors::red);
    s.tilesets[1].geometry = {2, 40, 30, 20};
    s.tilesets[1].hold_proportions = false;
    TilesetWindow& window = s.open(1);
    QSignalSpy slots_changed(&window, &TilesetWindow::slotsChanged);
    // Storing happens while the bars still show 48, 48, 50 and 4. Writing those out would wipe the
    // remembered 30, 20, 40 and 2.
    window.model().store_into_open_slot();
    window.hide();
    // Far beyond the single tick after which the step runs in an open window, so a step still
    // scheduled would show.
    s.timers.advance(30);
    EXPECT_EQ(slots_changed.count(), 0);
    EXPECT_NE(s.tile_slots.left.display.get_pixel(10, 10), colors::red);
    EXPECT_EQ(s.tilesets[1].geometry, (TilesetGeometry{2, 40, 30, 20}));
    EXPECT_FALSE(s.tilesets[1].hold_proportions);
}

TEST(TilesetWindow, RestoringAnEqualValueLeavesTheSlotSurfacesAlone) {
    Session s;
    s.open_restored(0);
    ASSERT_TRUE(s.find<QCheckBox>("Check1")->isChecked()) << "slot 0 holds proportions";
    // With proportions held the width follows, which is why both 64s are found in the slot below.
    s.bar("scrSize")->setValue(64);
    ASSERT_EQ(s.tile_slots.left.store.height(), 64);
    // Done by hand as part of closing, since open() only destroys the old window.
    s.window->model().store_into_open_slot();
    EXPECT_EQ(s.tilesets[0].geometry.height, 64);
    EXPECT_EQ(s.tilesets[0].geometry.width, 64);

    // Slot 1 remembers 48, which is where a fresh bar starts: no rule runs.
    s.open_restored(1);
    EXPECT_EQ(s.bar("scrSize")->value(), 48);
    // The state was set to 48 on opening, without touching the surfaces. Those still have the 64
    // from slot 0, and a bar that receives its present value sends no change that would resize
    // them.
    EXPECT_EQ(s.editor.tile_height, 48);
    EXPECT_EQ(s.tile_slots.left.store.height(), 64);
    EXPECT_EQ(s.tile_slots.right.mask.width(), 64);
}

TEST(TilesetWindow, ClosingAndReopeningKeepsTheBarsAndTheBox) {
    Session s;
    s.open_restored(0);
    // Turned off first, so that 36 and 24 can stand side by side.
    s.click("Check1");
    ASSERT_FALSE(s.window->model().hold_proportions);
    s.bar("scrSize")->setValue(36);
    s.bar("scrSizeW")->setValue(24);
    s.bar("scrDivide")->setValue(40);
    s.bar("scrMargin")->setValue(9);
    s.window->model().store_into_open_slot();

    // Builds a new window, so whatever it shows now has come through the slot's memory.
    s.open_restored(0);
    EXPECT_EQ(s.bar("scrSize")->value(), 36);
    EXPECT_EQ(s.bar("scrSizeW")->value(), 24);
    EXPECT_EQ(s.bar("scrDivide")->value(), 40);
    EXPECT_EQ(s.bar("scrMargin")->value(), 9);
    EXPECT_EQ(s.text("lblWidth"), "Width: 24");
    EXPECT_FALSE(s.find<QCheckBox>("Check1")->isChecked());
}

TEST(TilesetWindow, BarChangesShowEveryBarAndLabelTheRulesTouched) {
    Session s;
    TilesetWindow& window = s.open_restored(0);
    QSignalSpy slots_changed(&window, &TilesetWindow::slotsChanged);

    s.bar("scrSize")->setValue(30);  // Hold Proportions is on for slot 0
    EXPECT_EQ(s.bar("scrSizeW")->value(), 30);
    EXPECT_EQ(s.text("lblSize"), "Height: 30");
    EXPECT_EQ(s.text("lblWidth"), "Width: 30");
    EXPECT_EQ(s.tile_slots.right.store.width(), 30);
    EXPECT_EQ(s.tile_slots.right.store.height(), 30);
    // Two bars moved but only one redraw was asked for: the coupled change counts as one.
    EXPECT_EQ(slots_changed.count(), 1);

    s.click("Check1");
    EXPECT_FALSE(window.model().hold_proportions);
    s.bar("scrSize")->setValue(40);
    // With the box off the width keeps its 30 while the height goes to 40.
    EXPECT_EQ(s.bar("scrSizeW")->value(), 30);
    EXPECT_EQ(s.tile_slots.right.store.height(), 40);
    EXPECT_EQ(slots_changed.count(), 2);

    // The margin rule rewrites the Snap label; the tile size stays, so no redraw is asked.
    s.bar("scrDivide")->setValue(1);
    s.bar("scrMargin")->setValue(7);
    EXPECT_EQ(s.text("lblSnap"), "Snap Value: 0");
    EXPECT_EQ(s.text("lblMargin"), "Border Margin: 7px");
    // The label does not simply repeat the bar: at 1 it reads 0, and at 2 it reads 2.
    s.bar("scrDivide")->setValue(2);
    EXPECT_EQ(s.text("lblSnap"), "Snap Value: 2");
    EXPECT_EQ(slots_changed.count(), 2);
}

TEST(TilesetWindow, PresetsSetTheBarsAndHideTheFrame) {
    Session s;
    s.open_restored(0);
    QWidget* frame = s.find("frmPresets");
    // The button toggles the frame, which is why the last two clicks of this test leave it hidden.
    s.click("cmdDefault");
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(static_cast<QGroupBox*>(frame)->title(), "Common Presets");
    for (int i = 0; i < kPresetCount; ++i) {
        QString name = QString("cmdPresets_%1").arg(i);
        auto* button = s.window->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_EQ(button->text(), kPresets[i].caption);
    }

    // This preset sets all four bars, and through them the label and the slot surfaces, before the
    // frame goes.
    s.click("cmdPresets_3");
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(s.bar("scrSize")->value(), 32);
    EXPECT_EQ(s.bar("scrSizeW")->value(), 32);
    EXPECT_EQ(s.bar("scrDivide")->value(), 32);
    EXPECT_EQ(s.bar("scrMargin")->value(), 1);
    EXPECT_EQ(s.text("lblSnap"), "Snap Value: 32");
    EXPECT_EQ(s.tile_slots.left.store.height(), 32);

    s.click("cmdDefault");
    // Hides the frame as the others do but leaves the bars, so the 32 and 1 of the earlier preset
    // must still be there.
    s.click("cmdPresets_8");  // CANCEL
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(s.bar("scrSize")->value(), 32);
    EXPECT_EQ(s.bar("scrMargin")->value(), 1);

    s.click("cmdDefault");
    s.click("cmdDefault");
    EXPECT_FALSE(frame->isVisible());
}

TEST(TilesetWindow, TitleButtonsActOnRelease) {
    Session s;
    TilesetWindow& window = s.open_restored(0);
    auto* crop = s.find<TitleButton>("lblcrop");
    auto* expand = s.find<TitleButton>("lblcrop2");

    QTest::mousePress(crop, Qt::LeftButton);
    EXPECT_TRUE(crop->shows_pressed());
    // Still the full height: the press only changes the button's look, and the window folds on
    // release.
    EXPECT_EQ(window.height(), 471);
    QTest::mouseRelease(crop, Qt::LeftButton);
    EXPECT_FALSE(crop->shows_pressed());
    EXPECT_EQ(window.height(), 17);
    EXPECT_FALSE(crop->isVisible());
    EXPECT_TRUE(expand->isVisible());
    EXPECT_EQ(s.last_cue(), "right.wav");

    // Expanding gives the normal height even when the colour row was showing.
    QTest::mouseClick(expand, Qt::LeftButton);
    s.click("lblMasking");
    // The colour row adds 545 - 471 = 74 to the height. It is opened so that the window folds from
    // a height other than the normal one.
    ASSERT_EQ(window.height(), 545);
    QTest::mouseClick(crop, Qt::LeftButton);
    EXPECT_EQ(window.height(), 17);
    QTest::mouseClick(expand, Qt::LeftButton);
    EXPECT_EQ(window.height(), 471);
    EXPECT_TRUE(crop->isVisible());
    EXPECT_EQ(s.last_cue(), "right.wav");
}

TEST(TilesetWindow, CloseButtonAndWindowManagerCloseGoThroughTheOwner) {
    Session s;
    TilesetWindow& window = s.open_restored(0);
    QSignalSpy close_requested(&window, &TilesetWindow::closeRequested);
    auto* quit = s.find<TitleButton>("lblquit");

    QTest::mousePress(quit, Qt::LeftButton);
    EXPECT_TRUE(quit->shows_pressed());
    // The press alone asks for nothing; the request goes out with the release.
    EXPECT_EQ(close_requested.count(), 0);
    QTest::mouseRelease(quit, Qt::LeftButton);
    EXPECT_EQ(close_requested.count(), 1);
    EXPECT_EQ(s.last_cue(), "assign.wav");

    // A close from outside is turned into the same request, and the window itself refuses to go.
    // The owner has to destroy it.
    window.close();
    EXPECT_EQ(close_requested.count(), 2);
    EXPECT_TRUE(window.isVisible()) << "the owner stores the bars before it goes";
}

// Takes the mouse button as its parameter, so the same checks run once for the left slot and once
// for the right.
class TilesetWindowPick : public ::testing::TestWithParam<Qt::MouseButton> {};

TEST_P(TilesetWindowPick, PressCopiesTheSquaresRectangleIntoThatButtonsSlot) {
    Session s;
    TilesetWindow& window = s.open_restored(0);
    QSignalSpy slots_changed(&window, &TilesetWindow::slotsChanged);

    // Grid 50, margin 4: the pointer at (120, 75) is in column 2, row 1.
    s.move_over(120, 75);
    // Column 2 starts at 2 x 50 + 4 = 104 and row 1 at 1 x 50 + 4 = 54; 48 is the tile size and
    // not the grid.
    EXPECT_EQ(s.find("Shape4")->geometry(), QRect(104, 54, 48, 48));
    s.press_at(GetParam(), 120, 75);

    bool left = GetParam() == Qt::LeftButton;
    TileSlot& picked = left ? s.tile_slots.left : s.tile_slots.right;
    TileSlot& other = left ? s.tile_slots.right : s.tile_slots.left;
    // A pick fills three surfaces of the slot. Each is compared with the bitmap, as a later
    // operation may read any one of them.
    EXPECT_TRUE(holds_tile(picked.store, s.bitmap, 104, 54, 48, 48));
    EXPECT_TRUE(holds_tile(picked.main_copy, s.bitmap, 104, 54, 48, 48));
    EXPECT_TRUE(holds_tile(picked.display, s.bitmap, 104, 54, 48, 48));
    // The other button's slot must stay as it was.
    EXPECT_TRUE(all_black(other.store));
    // A slot that was never picked has 0 here, so the pick itself sets the 1.
    EXPECT_EQ(picked.quarter_turn, 1);
    EXPECT_EQ(s.last_cue(), "left.wav");
    EXPECT_EQ(slots_changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(TilesetWindowButtons, TilesetWindowPick,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton));

TEST(TilesetWindow, MiddlePressPicksNothing) {
    Session s;
    TilesetWindow& window = s.open_restored(0);
    QSignalSpy slots_changed(&window, &TilesetWindow::slotsChanged);
    // Empties the log, so that anything found in it afterwards was caused by the middle button.
    s.cue.played.clear();
    s.move_over(120, 75);
    s.press_at(Qt::MiddleButton, 120, 75);
    EXPECT_TRUE(all_black(s.tile_slots.left.store));
    EXPECT_TRUE(all_black(s.tile_slots.right.store));
    EXPECT_EQ(s.tile_slots.left.quarter_turn, 0);
    EXPECT_TRUE(s.cue.played.empty());
    EXPECT_EQ(slots_changed.count(), 0);
}

TEST(TilesetWindow, PointerBeyondTheSixteenBitGridIsIgnoredQuietly) {
    Session s;
    // 32767 is the largest signed 16-bit number. Two rows are enough, since only the column
    // matters here.
    save_bmp(Picture::filled(32767, 2, colors::blue), s.dir.file("Tiles/wide.bmp"));
    s.tilesets[0].file_name = "wide.bmp";
    // Margin 25 and grid 1: each pixel is a column of its own, so the square starts at the pointer
    // plus 25.
    s.tilesets[0].geometry = {25, 1, 48, 48};
    s.open_restored(0);
    s.move_over(100, 1);
    // 100 + 25 = 125 and 1 + 25 = 26. This gives the square a known place from which it must not
    // move below.
    ASSERT_EQ(s.find("Shape4")->geometry(), QRect(125, 26, 48, 48));

    // Column 32760 plus the margin leaves the 16-bit range: the square stays, nothing is picked.
    s.move_over(32760, 1);
    // 32760 + 25 = 32785 is more than 32767, so the move is dropped and the square keeps its last
    // good place.
    EXPECT_EQ(s.find("Shape4")->geometry(), QRect(125, 26, 48, 48));
    s.press_at(Qt::LeftButton, 32760, 1);
    EXPECT_TRUE(all_black(s.tile_slots.left.store));
    EXPECT_EQ(s.last_cue(), "");
}

TEST(TilesetWindow, SquareIsDrawnOverTheBitmapAndFollowsTheScrollBars) {
    Session s;
    TilesetWindow& window = s.open_restored(0);
    s.move_over(120, 75);
    QImage shown = window.grab().toImage();
    // Columns 104 and 105 are the two-pixel left side of the ring and 106 is bitmap again. Row 16
    // + 54 + 10 is well below the ring's top side.
    EXPECT_EQ(shown.pixelColor(104, 16 + 54 + 10), QColor(255, 255, 0));
    EXPECT_EQ(shown.pixelColor(105, 16 + 54 + 10), QColor(255, 255, 0));
    EXPECT_EQ(shown.pixelColor(106, 16 + 54 + 10), bitmap_colour(s.bitmap, 106, 64));
    EXPECT_EQ(s.background()->surface().get_pixel(104, 64), s.bitmap.at(104, 64))
        << "the square is never drawn into the bitmap";

    SurfaceView* view = s.background();
    s.bar("HScroll1")->setValue(3);
    s.bar("VScroll1")->setValue(2);
    // Three steps across move the bitmap 15 pixels and two steps down move it 30, so one step is 5
    // pixels across and 15 down.
    EXPECT_EQ(view->mapTo(&window, QPoint(0, 0)), QPoint(-15, 24 - 30));
    // Back at 0 the bitmap sits at 24 and not at the 16 it had on opening, so the vertical bar has
    // an offset of its own once it is used.
    s.bar("VScroll1")->setValue(0);
    EXPECT_EQ(view->mapTo(&window, QPoint(0, 0)), QPoint(-15, 24));
    // Positions stay the bitmap's own: the same point gives the same square.
    s.move_over(120, 75);
    EXPECT_EQ(s.find("Shape4")->geometry(), QRect(104, 54, 48, 48));
}

// The square moves to the next cell: the bitmap repaints where its ring was and where it
// goes, not under the two tile-sized rectangles.
TEST(TilesetWindow, SquareMovesRepaintTheBitmapOnlyWhereItsRingsAre) {
    Session s;
    s.open_restored(0);
    s.move_over(120, 75);
    // Painting still due for the first square is finished before the log starts, or it would be
    // counted as part of the move.
    QCoreApplication::processEvents();
    testing::RepaintLog painted(s.background());
    // One column further: 170 is in column 3, so the square goes to 3 x 50 + 4 = 154 in the same
    // row.
    s.move_over(170, 75);
    ASSERT_EQ(s.find("Shape4")->geometry(), QRect(154, 54, 48, 48));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.painted.isEmpty(); }, 2000));
    auto ring = [](QRect r) { return QRegion(r) - QRegion(r.adjusted(2, 2, -2, -2)); };
    EXPECT_TRUE((painted.painted - ring({104, 54, 48, 48}) - ring({154, 54, 48, 48})).isEmpty());
}

TEST(TilesetWindow, ColourSelectionLocksTheColourUnderThePointer) {
    Session s;
    TilesetWindow& window = s.open_restored(0);
    QSignalSpy locked(&window, &TilesetWindow::colourLocked);
    QWidget* marker = s.find("CSelecter");

    s.click("lblMasking");
    EXPECT_EQ(s.last_cue(), "left.wav");
    EXPECT_EQ(window.height(), 545);
    EXPECT_TRUE(window.model().picking_color);
    // Closing and starting a second selection are both blocked until the Command1 button ends this
    // one.
    EXPECT_FALSE(s.find("lblquit")->isEnabled());
    EXPECT_FALSE(s.find("lblMasking")->isEnabled());
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_TRUE(s.find("Command1")->isVisible());

    // A move shows the colour under the pointer; a press picks the tile and locks it.
    s.move_over(30, 40);
    EXPECT_EQ(marker->pos(), QPoint(30, 40));
    EXPECT_EQ(swatch_colour(s.find("ColorCont1")), bitmap_colour(s.bitmap, 30, 40));
    s.press_at(Qt::LeftButton, 30, 40);
    EXPECT_EQ(s.editor.trans_color, s.bitmap.at(30, 40));
    EXPECT_EQ(swatch_colour(s.find("ColorCont2")), bitmap_colour(s.bitmap, 30, 40));
    // Point (30, 40) lies in the first cell, so the tile starts at (4, 4), while the locked colour
    // comes from the exact pixel.
    EXPECT_TRUE(holds_tile(s.tile_slots.left.store, s.bitmap, 4, 4, 48, 48));
    EXPECT_TRUE(s.timers.active("TCChage"));
    EXPECT_EQ(locked.count(), 1);
    EXPECT_EQ(s.last_cue(), "preview.wav");

    // A click on the marker (under the pointer) only locks.
    s.move_over(150, 120);
    // The marker follows the pointer and so receives the click in place of the bitmap. Had the
    // click reached the bitmap, the slot would now hold the tile at (154, 104).
    QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(s.editor.trans_color, s.bitmap.at(150, 120));
    EXPECT_EQ(locked.count(), 2);
    EXPECT_TRUE(holds_tile(s.tile_slots.left.store, s.bitmap, 4, 4, 48, 48));

    // The blink timer turns the button green on its first tick.
    QWidget* done = s.find("Command1");
    // The resting colour, checked before the first tick. It must also return once the selection
    // ends, whatever phase the blinking was in.
    EXPECT_EQ(done->grab().toImage().pixelColor(4, 4), QColor(0xFF, 0x80, 0xFF));
    s.timers.advance(500);
    EXPECT_EQ(done->grab().toImage().pixelColor(4, 4), QColor(0, 0xFF, 0));

    // Undoes everything the start of the selection changed: height, marker, timer, both buttons,
    // cursor and the colour of this button.
    s.click("Command1");
    EXPECT_EQ(s.last_cue(), "left.wav");
    EXPECT_EQ(window.height(), 471);
    EXPECT_FALSE(window.model().picking_color);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_FALSE(s.timers.active("TCChage"));
    EXPECT_TRUE(s.find("lblquit")->isEnabled());
    EXPECT_TRUE(s.find("lblMasking")->isEnabled());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(done->grab().toImage().pixelColor(4, 4), QColor(0xFF, 0x80, 0xFF));
}

TEST(TilesetWindow, EscapeStopsTheMaskBuildOfATransparentPick) {
    Session s;
    // In this mode a pick also builds a mask pixel by pixel, which is long enough to be worth
    // interrupting.
    s.editor.layer_mode = LayerMode::Transparent;
    s.open_restored(0);
    // The fake loop reports Escape at the tenth yield, so the build has to stop there.
    s.loop.escape_after = 10;
    s.move_over(120, 75);
    s.press_at(Qt::LeftButton, 120, 75);
    // A build that ran to its end would give 2 x 48 x 48 = 4608 yields.
    EXPECT_EQ(s.loop.yields, 10) << "a whole build yields after each of 2 x 48 x 48 pixels";
    // The pointer is changed when the build starts and set back even though it was stopped early.
    EXPECT_EQ(s.loop.pointer_changes, (std::vector<bool>{true, false}));
    // The tile itself was copied in full; Escape gives up the mask and not the pick.
    EXPECT_TRUE(holds_tile(s.tile_slots.left.store, s.bitmap, 104, 54, 48, 48));
}

// Counts the moves the window asks the platform for.
class MoveCountingWindow : public TilesetWindow {
public:
    using TilesetWindow::TilesetWindow;
    int moves = 0;

protected:
    // Returning false reports that the platform refused the move, so the window stays put and no
    // real drag begins.
    bool begin_system_move() override {
        ++moves;
        return false;
    }
};

TEST(TilesetWindow, DragFromTheTitleOrThePanelMovesTheWindow) {
    Session s;
    // Built by hand because open() creates the plain window type. The cast below relies on this.
    s.window =
        std::make_unique<MoveCountingWindow>(s.fixture.editor.open_tileset_window(0), s.timers);
    auto& window = static_cast<MoveCountingWindow&>(*s.window);
    for (const char* name : {"lbltitle", "bottomPanel", "lblSnap", "lblSize", "lblMargin",
                             "lblWidth", "Label1", "Label2"}) {
        SCOPED_TRACE(name);
        int before = window.moves;
        // A point close to the corner, so that it lies inside even the smallest of these widgets.
        QTest::mousePress(s.find(name), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(s.find(name), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(window.moves, before + 1);
    }
    int before = window.moves;
    // Controls with a use of their own must not start a drag. lblMasking comes last because
    // clicking it begins colour selection, which would change the window for the others.
    for (const char* name : {"scrSize", "Check1", "background", "lblMasking"}) {
        QTest::mouseClick(s.find(name), Qt::LeftButton);
    }
    EXPECT_EQ(window.moves, before);

    // The real request: the offscreen platform refuses it, and nothing else happens.
    s.open(0);
    QTest::mouseClick(s.find("lbltitle"), Qt::LeftButton);
    EXPECT_EQ(s.window->pos().x(), QGuiApplication::primaryScreen()->geometry().left() + 310);
}

}  // namespace
}  // namespace vellumar
