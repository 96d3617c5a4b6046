/*
 * Drives the tile set choice of the main window from the outside: widgets are found by object name
 * and clicked, then the editor's slots, the cue log and the message list are read back. The
 * fixtures write picture files into a temporary Tiles folder before a test calls load(), and the
 * panel lists that folder. Choosing a name binds it to one of the editor's slots, and a second
 * button per slot opens the bound set in its own window. Tests that read or change that window's
 * values run its restore step first, because it would otherwise come later.
 */
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/bmp_file.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
namespace {

// Provides one folder with two readable bitmaps, one .bmp that cannot be decoded and one file that
// is no bitmap by name. The sizes differ from the preview area, so scaling shows, and the noise
// makes a shifted or swapped picture compare unequal.
class TileAssignTest : public testing::MainWindowFixture {
protected:
    // Files are written in the constructor, before the test body calls load(), so the window finds
    // them whenever it reads the folder.
    TileAssignTest() {
        save_bmp(testing::noise(204, 154, 1), dir.file("Tiles/Rock.bmp"));
        save_bmp(testing::noise(64, 32, 2), dir.file("Tiles/Bricks.bmp"));
        // The name ends in .bmp, so the lists must still show it; it fails only when its contents
        // are read.
        std::ofstream(dir.file("Tiles/Broken.bmp")) << "not a bitmap";
        std::ofstream(dir.file("Tiles/notes.txt")) << "not listed";
    }

    // Slot indexes start at 0 but the widgets are named from 1, so list(1) is File2, the list of
    // slot 1.
    QListWidget* list(int index) {
        return find<QListWidget>(QString("File%1").arg(index + 1).toUtf8());
    }

    void choose(int index, const QString& name) { choose_tileset_file(index, name); }

    // The panel belongs to the loaded window, so load() has to come first.
    void open_panel() { click(find<ImageButton>("imgassign")); }
};

TEST_F(TileAssignTest, ButtonShowsThePanelWithTheBitmapsOfTheTilesFolder) {
    load();
    // Drawn on the map alone and not on its stored copy, so the pixel is lost as soon as the map
    // is refreshed from that copy.
    window->editor().board().map.set_pixel(1, 1, colors::red);  // a temporary drawing on Map
    auto* button = find<ImageButton>("imgassign");
    QTest::mousePress(button, Qt::LeftButton);
    // Checked between press and release, which ties the refresh to the press.
    EXPECT_EQ(window->editor().board().map.get_pixel(1, 1),
              colors::black);  // committed from Mapstore
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(find("frmtileAssign")->isHidden());
    EXPECT_EQ(cue.cue_names().back(), "assign.wav");
    for (int i = 0; i < 4; ++i) {
        QStringList names;
        for (int row = 0; row < list(i)->count(); ++row) names << list(i)->item(row)->text();
        // The lists are sorted by name, leave out notes.txt and keep the damaged bitmap, since
        // listing goes by name and not by content.
        EXPECT_EQ(names, (QStringList{"Bricks.bmp", "Broken.bmp", "Rock.bmp"}));
    }
    click(find<QPushButton>("cmdOK"));
    EXPECT_TRUE(find("frmtileAssign")->isHidden());
}

TEST_F(TileAssignTest, ChoosingAFileBindsItAndPreviewsIt) {
    load();
    open_panel();
    choose(1, "Rock.bmp");
    EXPECT_EQ(window->editor().tileset_slots()[1].file_name, "Rock.bmp");
    EXPECT_EQ(cue.cue_names().back(), "right.wav");
    auto* preview = find<QLabel>("imgPreview2");
    ASSERT_FALSE(preview->pixmap().isNull());
    // Rock is 204 by 154, wider than high, and the result is higher than wide: the proportions are
    // not kept.
    EXPECT_EQ(preview->pixmap().size(), QSize(169, 217));  // stretched to the area
}

// However the list's selection moves, the slot holds the file the list shows, and each
// choice runs the file-choice steps once.
TEST_F(TileAssignTest, KeysAndTypeAheadBindTheFileTheListShows) {
    load();
    open_panel();
    QListWidget* files = list(1);
    auto click_on = [&](const char* name, Qt::KeyboardModifiers modifiers = {}) {
        // The row's place is looked up anew for each click, so earlier key steps that move the
        // list do not matter. The name has to be in the list, as first() needs a match.
        QRect where = files->visualItemRect(files->findItems(name, Qt::MatchExactly).first());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, modifiers, where.center());
    };
    // One row of the table: an action, the name the slot must then hold and the running total of
    // cues. Totals add up over the whole table, so a new step in the middle shifts the numbers of
    // those after it.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* bound;
        int cues;  // right.wav so far
    };
    // Each step starts from the selection the one before left. Typing "ro" sends two keys but adds
    // one cue, 2 to 3: "r" already reaches Rock.bmp and "o" stays on it. Clicking the selected
    // file again counts as a choice (5 to 6), and so does a ctrl-click, which must not deselect it
    // (7 to 8). The last two steps choose nothing and stay at 8.
    const Step steps[] = {
        {"click", [&] { click_on("Bricks.bmp"); }, "Bricks.bmp", 1},
        {"arrow down", [&] { QTest::keyClick(files, Qt::Key_Down); }, "Broken.bmp", 2},
        {"type-ahead", [&] { QTest::keyClicks(files, "ro"); }, "Rock.bmp", 3},
        {"arrow up", [&] { QTest::keyClick(files, Qt::Key_Up); }, "Broken.bmp", 4},
        {"home", [&] { QTest::keyClick(files, Qt::Key_Home); }, "Bricks.bmp", 5},
        {"click the selected again", [&] { click_on("Bricks.bmp"); }, "Bricks.bmp", 6},
        {"click another", [&] { click_on("Rock.bmp"); }, "Rock.bmp", 7},
        {"ctrl-click the selected", [&] { click_on("Rock.bmp", Qt::ControlModifier); }, "Rock.bmp",
         8},
        {"click below the files",
         [&] {
             // A press on the empty part of the list could clear the selection; the slot and the
             // shown row must both survive it.
             QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, {5, 100});
         },
         "Rock.bmp", 8},
        {"ctrl-space", [&] { QTest::keyClick(files, Qt::Key_Space, Qt::ControlModifier); },
         "Rock.bmp", 8},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(window->editor().tileset_slots()[1].file_name, step.bound) << step.what;
        QList<QListWidgetItem*> shown = files->selectedItems();
        ASSERT_EQ(shown.size(), 1) << step.what;
        EXPECT_EQ(shown.first()->text().toStdString(), step.bound) << step.what;
        auto names = cue.cue_names();
        // Counts the whole log instead of looking at the last cue, so a choice handled twice, by a
        // selection change and by a click for example, fails here.
        EXPECT_EQ(std::count(names.begin(), names.end(), "right.wav"), step.cues) << step.what;
    }
    EXPECT_EQ(window->editor().tileset_slots()[0].file_name,
              "");  // the other lists stay as they were
    EXPECT_FALSE(find<QLabel>("imgPreview2")->pixmap().isNull());
}

TEST_F(TileAssignTest, PreviewOffHidesItAndKeepsTheLastPreviewed) {
    load();
    open_panel();
    choose(0, "Rock.bmp");
    // Kept as an image of its own, to compare with after the label has been hidden and shown
    // again.
    QImage rock = find<QLabel>("imgPreview2")->pixmap().toImage();
    find<QCheckBox>("ChkPreview")->click();
    EXPECT_TRUE(find("imgPreview2")->isHidden());
    // With the preview off the choice still binds the file, but no picture is made for it.
    choose(0, "Bricks.bmp");
    EXPECT_EQ(window->editor().tileset_slots()[0].file_name, "Bricks.bmp");
    find<QCheckBox>("ChkPreview")->click();
    EXPECT_FALSE(find("imgPreview2")->isHidden());
    // Switching the preview on only shows the label again. It still holds Rock although the slot
    // is bound to Bricks by now.
    EXPECT_EQ(find<QLabel>("imgPreview2")->pixmap().toImage(), rock);
}

TEST_F(TileAssignTest, ADamagedFileLeavesThePanelUsable) {
    load();
    open_panel();
    choose(2, "Broken.bmp");
    EXPECT_EQ(window->editor().tileset_slots()[2].file_name, "Broken.bmp");
    EXPECT_TRUE(find<QLabel>("imgPreview2")->pixmap().isNull());
    // The label carries text in place of a picture, so the user learns of the failure without a
    // message box.
    EXPECT_FALSE(find<QLabel>("imgPreview2")->text().isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
    // Opening it shows no window and no message.
    click(find<ImageButton>("imgset31"));
    // Either outcome passes: no window at all, or one that exists but has loaded nothing.
    EXPECT_EQ(window->tileset_window() ? window->tileset_window()->loaded() : false, false);
    EXPECT_TRUE(dialogs.messages.empty());
    // A good file in the same slot must bring the picture back, which shows that the failure
    // leaves nothing behind.
    choose(2, "Rock.bmp");
    EXPECT_FALSE(find<QLabel>("imgPreview2")->pixmap().isNull());
}

TEST_F(TileAssignTest, TileSetButtonOpensTheWindowAndClosingRemembersItsBars) {
    load();
    open_panel();
    choose(0, "Rock.bmp");
    // The first digit in these button names is the slot index plus one: imgset11 opens slot 0,
    // imgset21 slot 1 and imgset31 slot 2.
    click(find<ImageButton>("imgset11"));
    EXPECT_EQ(cue.cue_names().back(), "set.wav");
    TilesetWindow* tiles = window->tileset_window();
    ASSERT_NE(tiles, nullptr);
    ASSERT_TRUE(tiles->loaded());
    // Has to run before the height is changed; run later, it would set the bars from the slot's
    // memory and overwrite the 64.
    tiles->run_restore_step_now();
    tiles->model().set_height(64);
    window->close_tileset_window();
    EXPECT_EQ(window->tileset_window(), nullptr);
    // Read after the window is gone, so the value can only come from what closing stored in the
    // slot.
    EXPECT_EQ(window->editor().tileset_slots()[0].geometry.height, 64);

    // Slot 2 remembers 48: its window's bar does not move, so the slots stay 64 high.
    choose(1, "Bricks.bmp");
    click(find<ImageButton>("imgset21"));
    ASSERT_NE(window->tileset_window(), nullptr);
    window->tileset_window()->run_restore_step_now();
    // The state takes the 48 that slot 1 remembers while the surfaces keep 64, so the two may
    // differ until a bar moves.
    EXPECT_EQ(window->editor().state().tile_height, 48);
    EXPECT_EQ(window->editor().tile_slots().left.store.height(), 64);
}

TEST_F(TileAssignTest, MinimisingOrQuittingClosesTheTileSetWindow) {
    load();
    open_panel();
    choose(0, "Rock.bmp");
    click(find<ImageButton>("imgset11"));
    ASSERT_NE(window->tileset_window(), nullptr);
    window->showMinimized();
    // The window state change may arrive as an event, so the queue is emptied before looking.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->tileset_window(), nullptr);

    // The second half needs an open tile set window again, and this map button brings one up for
    // the set already bound.
    click(find<QPushButton>("Mapbutton_0"));
    ASSERT_NE(window->tileset_window(), nullptr);
    window->close();
    EXPECT_EQ(window->tileset_window(), nullptr);
    EXPECT_TRUE(ended);
}

TEST_F(TileAssignTest, PickedTileShowsInTheSlotDisplay) {
    load();
    open_panel();
    choose(0, "Rock.bmp");
    click(find<ImageButton>("imgset11"));
    TilesetWindow* tiles = window->tileset_window();
    ASSERT_NE(tiles, nullptr);
    tiles->run_restore_step_now();
    auto* bitmap = tiles->findChild<QWidget*>("background");
    ASSERT_NE(bitmap, nullptr);
    // Grid 50 and margin 4: x 60 is in column 1 and y 10 in row 0, so the tile starts at 1 x 50 +
    // 4 = 54 and 0 x 50 + 4 = 4. The right button fills the right slot.
    pick_tile(bitmap, {60, 10}, Qt::RightButton);
    Picture rock = load_bmp(dir.file("Tiles/Rock.bmp"));
    EXPECT_EQ(window->editor().tile_slots().right.display.get_pixel(0, 0), rock.at(54, 4));
    // The far corner of the 48 by 48 tile. Together with (0, 0) on the display it catches a wrong
    // size as well as a wrong start.
    EXPECT_EQ(window->editor().tile_slots().right.store.get_pixel(47, 47),
              rock.at(54 + 47, 4 + 47));
}

// An installed copy: the user's own tile sets, PNG among them, beside the shipped ones; a
// shipped name the user also holds is listed once and opens the user's file.
class UsersTileSets : public testing::MainWindowFixture {
protected:
    // Built from dir, which belongs to the base class and so exists before this member is
    // initialised.
    std::filesystem::path user = dir.path() / "user";

    UsersTileSets() {
        // Replaced before load(), so that the window starts with both folders, the program's and
        // the user's.
        app = AppDir(dir.path().string(), user.string());
        std::filesystem::create_directories(user / "Tiles");
        // Colour tells the sources apart: blue pictures are the shipped ones and red is the
        // user's, so one pixel shows which Rock.bmp was opened.
        save_bmp(Picture::filled(104, 54, colors::blue), dir.file("Tiles/Rock.bmp"));
        save_bmp(Picture::filled(104, 54, colors::blue), dir.file("Tiles/Bricks.bmp"));
        save_bmp(Picture::filled(104, 54, colors::red), (user / "Tiles/Rock.bmp").string());
        QImage moss(104, 54, QImage::Format_ARGB32);
        moss.fill(qRgba(0, 160, 0, 255));
        for (int y = 0; y < 54; ++y) {
            // Columns 0 to 29 get alpha 100 of 255, below half; from column 30 on the picture is
            // fully opaque. Tests on both sides of that edge rely on the 30.
            for (int x = 0; x < 30; ++x) moss.setPixel(x, y, qRgba(0, 160, 0, 100));
        }
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(moss.save(QString::fromStdString((user / "Tiles/Moss.png").string())));
    }

    QStringList listed(int index) {
        auto* files = find<QListWidget>(QString("File%1").arg(index + 1).toUtf8());
        QStringList names;
        for (int row = 0; row < files->count(); ++row) names << files->item(row)->text();
        return names;
    }
};

TEST_F(UsersTileSets, AreListedOnceOpenedAndPickedTheUsersFirst) {
    load();
    click(find<ImageButton>("imgassign"));
    for (int i = 0; i < 4; ++i) {
        // Three names from two folders: Rock.bmp exists in both and appears once.
        EXPECT_EQ(listed(i), (QStringList{"Bricks.bmp", "Moss.png", "Rock.bmp"}));
    }
    choose_tileset_file(0, "Rock.bmp");
    EXPECT_EQ(find<QLabel>("imgPreview2")->pixmap().toImage().pixel(5, 5), qRgb(255, 0, 0));
    choose_tileset_file(0, "Moss.png");
    const QImage preview = find<QLabel>("imgPreview2")->pixmap().toImage();
    // The preview is 169 wide for 104 picture columns, so x 2 shows column 1, in the faint part,
    // and x 160 shows column 98, in the opaque part.
    EXPECT_EQ(preview.pixel(2, 100), qRgb(255, 0, 255)) << "less than half opaque is magenta";
    EXPECT_EQ(preview.pixel(160, 100), qRgb(0, 160, 0));
    click(find<QPushButton>("cmdOK"));

    click(find<ImageButton>("imgset11"));
    TilesetWindow* tiles = window->tileset_window();
    ASSERT_NE(tiles, nullptr);
    ASSERT_TRUE(tiles->loaded());
    EXPECT_TRUE(tiles->isVisible());
    tiles->run_restore_step_now();
    // Pointer (10, 10) is in the first cell, so the tile starts at (4, 4). Picture column 30, the
    // first opaque one, therefore lands at 30 - 4 = 26 in the slot.
    pick_tile(tiles->findChild<QWidget*>("background"), {10, 10}, Qt::LeftButton);
    const Surface& left = window->editor().tile_slots().left.store;
    EXPECT_EQ(left.get_pixel(0, 0), colors::magenta);  // x 4
    EXPECT_EQ(left.get_pixel(26, 0), rgb(0, 160, 0));  // x 30
}

// Sets dropped in while the editor runs show at the next Tile Assign; a user folder that
// cannot be listed leaves the shipped sets, without a message.
TEST_F(UsersTileSets, FollowTheFolderAndAnUnreadableOneIsSkipped) {
    load();
    click(find<ImageButton>("imgassign"));
    click(find<QPushButton>("cmdOK"));
    // The upper-case extension has to be accepted too, and the name is listed as it is spelled on
    // disk.
    save_bmp(Picture::filled(60, 60, colors::green), (user / "Tiles/Grass.BMP").string());
    click(find<ImageButton>("imgassign"));
    EXPECT_EQ(listed(2), (QStringList{"Bricks.bmp", "Grass.BMP", "Moss.png", "Rock.bmp"}));
    click(find<QPushButton>("cmdOK"));

    // A plain file takes the folder's name, so listing it fails without any need to change
    // permissions.
    std::filesystem::remove_all(user / "Tiles");
    std::ofstream((user / "Tiles").string()) << "not a folder";
    click(find<ImageButton>("imgassign"));
    EXPECT_EQ(listed(0), (QStringList{"Bricks.bmp", "Rock.bmp"}));
    choose_tileset_file(0, "Rock.bmp");
    // Blue is the shipped Rock.bmp: with the user's folder gone, the same name falls back to the
    // program's own file.
    EXPECT_EQ(find<QLabel>("imgPreview2")->pixmap().toImage().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace vellumar
