// The map check in the top bar, "Export for the game" and reading colour maps back with Open.

#include "files/ui/map_check_bar.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "files/game_map.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

// `count` colours in stripes over black land with square holes.
Picture striped(int width, int height, int count) {
    // With count = 64, the pixel at x = 8, y = 2 gets k = 2 + 6 = 8: k grows by one for four
    // pixels across and by three for a row down, and wraps at count.
    std::vector<ColorRef> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = (x / 4 + y * 3) % count;
            // Holes are 10 x 10 squares, repeated at 50 pixels across and 40 down.
            const bool hole = x % 50 < 10 && y % 40 < 10;
            // The casts keep the low byte and blue is k itself, so up to 256 stripes have
            // different colours; a count of 300 gives 256, as k = 256 repeats k = 0. The + 1 on
            // green keeps k = 0 at rgb(0, 1, 0), apart from the black land, which the map check
            // does not count.
            pixels[std::size_t(y) * width + x] =
                hole ? colors::black
                     : rgb(std::uint8_t(k * 37), std::uint8_t(k * 11 + 1), std::uint8_t(k));
        }
    }
    return Picture(width, height, std::move(pixels));
}

// Drives the real main window. The helpers wait for the two things that happen later than the call
// causing them: the board refresh after a stamp and the bar's delayed colour count.
class MapCheckWindow : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        load();
        // Plain one-colour tiles, so a left stamp adds exactly one colour to the board and a right
        // stamp one more.
        window->editor().tile_slots().left.store.set_back_color(colors::red);
        window->editor().tile_slots().right.store.set_back_color(colors::blue);
    }
    QLabel* label() { return find<QLabel>("lblMapCheck"); }
    // The label once the pending count has run.
    std::string check_text() {
        // EXPECT is used because ASSERT cannot leave a function that returns a value. After a
        // two-second timeout the test is marked as failed and the label's text is returned as it
        // stands. That text may be shortened to fit; map_check()->text() gives the whole.
        MapCheckBar* bar = window->map_check();
        EXPECT_TRUE(QTest::qWaitFor([bar] { return !bar->update_pending(); }, 2000));
        return label()->text().toStdString();
    }
    void stamp(Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(window->board_view(), button, {}, at);
        let_board_refresh();
    }
    // The stamps' changes are let go when Open asks about them.
    void open(const std::string& path) {
        // Both queues are assigned, not added to, so an answer left unused by an earlier call
        // cannot reach this one.
        dialogs.message_answers = {MessageAnswer::No};
        dialogs.file_answers = {path};
        click(find<ImageButton>("imgOpen"));
    }
    void put_on_board(const Picture& picture) {
        // Mapstore holds the committed board and map the one shown and drawn on, so both get the
        // picture. Setting them directly goes round the editing tools, hence the explicit
        // board_changed.
        window->editor().board().mapstore.set_picture(picture);
        window->editor().board().map.set_picture(picture);
        window->board_changed();
    }
};

TEST_F(MapCheckWindow, TheCheckFollowsStampsUndoAndOpen) {
    EXPECT_EQ(check_text(), "0 colours: perfect | exports 1920 x 696");
    stamp(Qt::LeftButton, {100, 50});
    EXPECT_EQ(check_text(), "1 colour: perfect | exports 1920 x 696");
    stamp(Qt::RightButton, {300, 50});
    EXPECT_EQ(check_text(), "2 colours: perfect | exports 1920 x 696");
    EXPECT_NE(label()->styleSheet().indexOf("#40c040"), -1) << label()->styleSheet().toStdString();
    // F2 undoes the latest stamp, the blue one, which brings the count from 2 back to 1.
    QTest::keyClick(window->board_view(), Qt::Key_F2);
    EXPECT_EQ(check_text(), "1 colour: perfect | exports 1920 x 696");

    // Orange wherever the export reduces the colours, in every band the game knows; red only
    // for a board the export cannot take.
    const struct {
        int width, height, colours;
        const char* text;
        const char* colour;
    } boards[] = {
        {1920, 696, 90, "90 colours: export reduces to 64 | size fits", "#ff8000"},
        {1920, 696, 125, "125 colours: export reduces to 64 | size fits", "#ff8000"},
        {1920, 696, 64, "64 colours: perfect | size fits", "#40c040"},
        {100, 100, 120, "120 colours: export reduces to 64 | too small", "#e02020"},
    };
    for (const auto& b : boards) {
        save_bmp(striped(b.width, b.height, b.colours), dir.file("MyMaps/busy.bmp"));
        open(dir.file("MyMaps/busy.bmp"));
        // Called for its wait alone. The label may be shortened to the window's width, so the
        // whole text is compared instead.
        check_text();
        EXPECT_EQ(window->map_check()->text().toStdString(), b.text);
        EXPECT_NE(label()->styleSheet().indexOf(b.colour), -1)
            << b.text << " " << label()->styleSheet().toStdString();
    }
    EXPECT_NE(label()->toolTip().indexOf("cannot be exported"), -1);
}

// The count runs after a change of the committed board only: entering Paint mode, moving
// the pointer over the board and the refresh tick after a stroke leave nothing to count.
TEST_F(MapCheckWindow, CountsOnlyWhenTheCommittedBoardChanged) {
    // Lets the count from loading finish first; if it were still pending, the checks below would
    // fail without any change to the board.
    check_text();
    MapCheckBar* bar = window->map_check();
    click(find<QRadioButton>("OptPaint"));
    EXPECT_FALSE(bar->update_pending());
    for (int x = 100; x < 400; x += 50) board_drag({x, 80}, Qt::NoButton);
    EXPECT_FALSE(bar->update_pending());

    click(find<QPushButton>("cmdTool_0"));
    board_press({200, 100});
    // The press alone already changes the committed board, so a count is due before the button is
    // released.
    EXPECT_TRUE(bar->update_pending());
    board_release({200, 100});
    let_board_refresh();
    EXPECT_EQ(check_text(), "1 colour: perfect | exports 1920 x 696");
    window->board_changed();  // as after the refresh tick or an unchanged board
    EXPECT_FALSE(bar->update_pending());
}

// It lies in the top bar at the right, over none of the bars.
TEST_F(MapCheckWindow, SitsAtTheRightOfTheTopBarClearOfTheOtherBars) {
    check_text();
    QWidget* bar = find("frmMapCheck");
    window->resize(1600, 900);
    // Delivers the resize and its layout events, so that the geometry read below belongs to the
    // new width.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->y(), 0);
    // The bar's right edge has to lie within 40 pixels of the window's.
    EXPECT_GT(bar->x() + bar->width(), window->centralWidget()->width() - 40);
    for (const char* name : {"frmundoRedo", "frmLayers", "picDelTile", "picSnap"}) {
        EXPECT_FALSE(bar->geometry().intersects(find(name)->geometry())) << name;
    }
}

// The bar fits the top bar at any common width: the button shortens first, then the text;
// and while the board keeps its size the bar keeps its place, whatever the count says.
TEST_F(MapCheckWindow, FitsTheTopBarAndKeepsItsPlaceAsTheCountChanges) {
    // At 1366 the button is already short and a two-digit count still fits, while a seven-digit
    // one is cut; at 1024 both texts are cut.
    const struct {
        int width;
        const char* button;
        bool whole_widest;  // the most colours the board can hold
        bool whole_text;    // a count of two digits
    } widths[] = {{1920, "Export for the game", true, true},
                  {1366, "Export", false, true},
                  {1024, "Export", false, false}};
    // Every pixel of its own colour: the widest count this board can have.
    const Picture noise = testing::noise(1924, 700, 4);
    ColorCounter counter;
    const std::string widest = std::to_string(counter.count(noise, {0, 0, 1924, 700})) +
                               " colours: export reduces to 64 | exports 1920 x 696";
    // The board has 1924 x 700 = 1,346,800 pixels, so no count on it can exceed seven digits; this
    // makes sure the noise really reaches seven. The rectangle is the whole board, not the 1920 x
    // 696 that is exported.
    ASSERT_GT(counter.count(noise, {0, 0, 1924, 700}), 999999) << widest;
    for (const auto& w : widths) {
        SCOPED_TRACE(w.width);
        // The place is measured with the shortest count, 0 colours, so a bar sized to its current
        // text would move once the noise arrives.
        put_on_board(Picture::filled(1924, 700, colors::black));
        window->resize(w.width, 700);
        check_text();
        QWidget* bar = find("frmMapCheck");
        const QRect place = bar->geometry();
        // QRect::right() is left + width - 1, the last column inside, hence the - 1 on the
        // window's side.
        EXPECT_LE(place.right(), window->centralWidget()->width() - 1);
        EXPECT_GT(place.left(), find("picSnap")->geometry().right());
        EXPECT_EQ(find<QPushButton>("cmdExportGame")->text(), w.button);

        put_on_board(noise);
        // The label may be cut, but the bar's own text has to stay complete at any of these
        // widths.
        EXPECT_EQ(check_text() == widest, w.whole_widest);
        EXPECT_EQ(window->map_check()->text().toStdString(), widest);
        if (!w.whole_widest) {
            EXPECT_TRUE(label()->text().endsWith(QChar(0x2026)));  // "…"
        }
        EXPECT_EQ(bar->geometry(), place);
        put_on_board(striped(1924, 700, 90));
        EXPECT_EQ(check_text() == "90 colours: export reduces to 64 | exports 1920 x 696",
                  w.whole_text);
        EXPECT_EQ(bar->geometry(), place);
    }
}

TEST_F(MapCheckWindow, ExportWritesAPalettePngAndChangesNothing) {
    stamp(Qt::LeftButton, {100, 50});
    stamp(Qt::RightButton, {300, 50});
    // Set by hand so that the check further down can tell an export, which must leave the flag
    // alone, from a save, which clears it.
    window->editor().state().dirty = true;
    const EditorState before = window->editor().state();
    const int undo_count = window->editor().tile_ring().count(),
              undo_next = window->editor().tile_ring().next();
    const Picture board = window->editor().board().mapstore.snapshot();
    const Picture shown = window->editor().board().map.snapshot();
    const std::string first = dir.file("MyMaps/first.png"), second = dir.file("MyMaps/second.png");
    // The button takes the first path and Ctrl+E the second, so both ways to export are compared
    // against the same expectations.
    dialogs.file_answers = {first, second};

    click(find<QPushButton>("cmdExportGame"));
    // Qt runs a window's shortcuts only while that window is active, so the key press has to wait
    // for it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->board_view(), Qt::Key_E, Qt::ControlModifier);

    ASSERT_EQ(dialogs.file_requests.size(), 2u);
    EXPECT_EQ(dialogs.file_requests[0].title, "Export for the game");
    EXPECT_EQ(dialogs.file_requests[0].initial_folder, app.my_maps());
    EXPECT_EQ(cue.cue_names().back(), "save.wav");
    for (const std::string& path : {first, second}) {
        QImage image(QString::fromStdString(path));
        ASSERT_FALSE(image.isNull()) << path;
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_EQ(image.size(), QSize(1920, 696));
        // Black, red and blue. ASSERT stops here if the table is shorter, before its entries are
        // read.
        ASSERT_EQ(image.colorCount(), 3);
        EXPECT_EQ(image.color(0), qRgb(0, 0, 0));
        // The stamps were clicked at 100, 50 and 300, 50; these pixels lie up and to the left of
        // the clicks and are still covered by them.
        EXPECT_EQ(image.pixel(96, 48), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(288, 48), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixelIndex(0, 0), 0);
    }
    EXPECT_TRUE(window->editor().board().mapstore.snapshot().same_pixels(board));
    EXPECT_TRUE(window->editor().board().map.snapshot().same_pixels(shown));
    EXPECT_TRUE(window->editor().state().dirty);
    EXPECT_EQ(window->editor().tile_ring().count(), undo_count);
    EXPECT_EQ(window->editor().tile_ring().next(), undo_next);
    QTest::keyClick(window->board_view(), Qt::Key_F2);  // the history is as it was
    // Undo takes back the blue stamp and leaves the red one, so the export added no step of its
    // own to the ring.
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(288, 48), colors::black);
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(96, 48), colors::red);
}

TEST_F(MapCheckWindow, ASmallBoardIsRefusedBeforeTheDialog) {
    save_bmp(testing::noise(100, 100, 1), dir.file("MyMaps/small.bmp"));
    open(dir.file("MyMaps/small.bmp"));
    // Opening the small map made a request too; without clearing it the check below could not show
    // that the export asked for no file.
    dialogs.file_requests.clear();
    click(find<QPushButton>("cmdExportGame"));
    EXPECT_TRUE(dialogs.file_requests.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The board is 100 high, well above 32, but its width of 100 is below 640.
    EXPECT_NE(dialogs.messages[0].text.find("at least 640 x 32"), std::string::npos);
}

TEST_F(MapCheckWindow, OpenReadsAnExportedColourMapBack) {
    // 300 stripes give 256 different colours, well above the 64 that the export keeps, so the file
    // holds reduced colours and not the original ones.
    const Picture original = striped(1924, 700, 300);
    put_on_board(original);
    dialogs.file_answers = {dir.file("MyMaps/game.png")};
    click(find<QPushButton>("cmdExportGame"));
    // Built straight from the same picture, this is what the file written by the button has to
    // contain.
    const GameMap exported = build_game_map(original);

    open(dir.file("MyMaps/game.png"));
    const Board& b = window->editor().board();
    ASSERT_EQ(b.mapstore.width(), 1920);
    ASSERT_EQ(b.mapstore.height(), 696);
    int wrong = 0;
    for (int y = 0; y < 696; ++y) {
        // Mismatches are added up because a check for each of the 1,336,320 pixels would flood the
        // output on failure.
        for (int x = 0; x < 1920; ++x) wrong += b.mapstore.get_pixel(x, y) != exported.at(x, y);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(b.map.snapshot().same_pixels(b.mapstore.snapshot()));
    // The reduced map passes its own check: it is already at export size and within 64 colours.
    EXPECT_EQ(check_text(), "64 colours: perfect | size fits");
}

// True colour with an alpha channel: what is less than half opaque is free space.
TEST_F(MapCheckWindow, OpenReadsTrueColourPngFiles) {
    // ARGB32 stores colours without multiplying them by alpha, so the values set here are kept
    // exactly. At 64 x 40 the picture is below the export's minimum size, which does not stop
    // Open.
    QImage image(64, 40, QImage::Format_ARGB32);
    const Picture colours = testing::noise(64, 40, 6);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 64; ++x) {
            const ColorRef c = colours.at(x, y);
            // ColorRef keeps red in its low byte and QRgb keeps blue there, so the channels are
            // passed one by one. The first eight columns get alpha 20 of 255, the rest are opaque.
            image.setPixel(x, y, qRgba(red_of(c), green_of(c), blue_of(c), x < 8 ? 20 : 255));
        }
    }
    ASSERT_TRUE(image.save(QString::fromStdString(dir.file("MyMaps/true.png")), "PNG"));
    open(dir.file("MyMaps/true.png"));
    const Surface& mapstore = window->editor().board().mapstore;
    ASSERT_EQ(mapstore.width(), 64);
    EXPECT_EQ(mapstore.get_pixel(3, 7), colors::black);
    // Column 8 is the first opaque one, right at the edge of the free space.
    EXPECT_EQ(mapstore.get_pixel(8, 7), colours.at(8, 7));
    EXPECT_EQ(mapstore.get_pixel(63, 39), colours.at(63, 39));
    EXPECT_EQ(window->editor().state().edit_mode, EditMode::TileSet);
}

TEST_F(MapCheckWindow, OpenKeepsItsLimitsAndSilenceForPngFiles) {
    QImage wide(40000, 1, QImage::Format_Indexed8);
    // An indexed image needs its colour table before index 0 stands for a colour.
    wide.setColorTable({qRgb(0, 0, 0)});
    wide.fill(0);
    ASSERT_TRUE(wide.save(QString::fromStdString(dir.file("MyMaps/wide.png")), "PNG"));
    open(dir.file("MyMaps/wide.png"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("40000"), std::string::npos);
    EXPECT_EQ(window->editor().board().map.width(), 1924);

    // The temporary stream closes at the end of the statement, so the file is complete before Open
    // reads it. It starts with a valid PNG signature, so the failure comes from what follows.
    std::ofstream(dir.file("MyMaps/broken.png"), std::ios::binary)
        << "\x89PNG\r\n\x1a\n and then nothing a PNG holds";
    open(dir.file("MyMaps/broken.png"));
    // Still the one message about the wide file: an unreadable picture is passed over in silence,
    // a too large one is explained.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(window->editor().board().map.width(), 1924);
}

}  // namespace
}  // namespace vellumar
