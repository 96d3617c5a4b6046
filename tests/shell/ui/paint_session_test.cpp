// A whole paint session through the real main window: choose the colours, draw a hatched
// filled rectangle, drag a circle over several events, flood-fill it, undo and redo, keep
// the paint, save, and compare the saved map with the same drawing made directly.

#include <QRadioButton>
#include <cmath>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

using PaintSession = testing::MainWindowFixture;

TEST_F(PaintSession, FromPaintModeToSavedBitmap) {
    load();
    const Picture start = window->editor().board().mapstore.snapshot();
    const ColorRef ink = rgb(230, 40, 20), fill = rgb(20, 200, 60);
    auto control = [&](const char* name) { click(find(name)); };

    control("OptPaint");
    dialogs.color_answers = {ink, fill};
    control("picColorL");
    control("picColorR");

    // A filled rectangle in "Cross Diagonal", dragged from (100, 100) to (220, 170).
    control("optFillType_6");
    control("cmdTool_8");
    board_press({100, 100});
    for (QPoint at : {QPoint{140, 120}, QPoint{180, 150}, QPoint{220, 170}}) board_drag(at);
    board_release({220, 170});
    let_board_refresh();

    // A circle three pixels wide around (600, 300), dragged over several events and let go
    // away from the last one.
    control("optBrush_1");
    control("cmdTool_3");
    board_press({600, 300});
    for (QPoint at : {QPoint{620, 300}, QPoint{650, 320}, QPoint{700, 340}, QPoint{680, 350}}) {
        board_drag(at);
    }
    board_release({690, 360});
    let_board_refresh();

    // Its inside flood-filled in solid with the right button's colour.
    control("optFillType_0");
    control("cmdTool_12");
    board_press({600, 300}, Qt::RightButton);
    board_release({600, 300}, Qt::RightButton);
    let_board_refresh();
    ASSERT_EQ(window->editor().board().mapstore.get_pixel(600, 300), fill);

    // Undo takes the fill back, redo brings it again; a second redo has nothing to redo.
    QWidget* map = window->board_view();
    map->setFocus();
    cue.played.clear();
    QTest::keyClick(map, Qt::Key_F2);
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(600, 300), colors::black);
    EXPECT_EQ(window->editor().board().map.get_pixel(600, 300), colors::black);
    QTest::keyClick(map, Qt::Key_F3);
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(600, 300), fill);
    QTest::keyClick(map, Qt::Key_F3);
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(600, 300), fill);
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav", "right.wav"}));

    dialogs.message_answers = {MessageAnswer::Yes};
    control("OptTileset");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Satisfied?");
    EXPECT_EQ(window->editor().state().edit_mode, EditMode::TileSet);
    let_board_refresh();

    dialogs.file_answers = {dir.file("MyMaps/painted.bmp")};
    click(find<ImageButton>("imgSave"));
    EXPECT_FALSE(window->editor().state().dirty);

    // The same drawing, made directly on a board surface.
    Surface expected(1924, 700);
    expected.set_picture(start);
    expected.set_fill_color(fill);
    expected.set_fill_style(FillStyle::DiagonalCross);
    expected.draw_box(100, 100, 220, 170, ink);
    expected.set_draw_width(3);
    expected.set_fill_style(FillStyle::Transparent);
    expected.draw_circle(600, 300, std::sqrt(90.0f * 90.0f + 60.0f * 60.0f), ink);
    expected.set_fill_style(FillStyle::Solid);
    expected.flood_fill(600, 300, colors::black);

    const Picture saved = load_bmp(dir.file("MyMaps/painted.bmp"));
    ASSERT_EQ(saved.width(), 1924);
    ASSERT_EQ(saved.height(), 700);
    int wrong = 0;
    for (int y = 0; y < 700; ++y) {
        for (int x = 0; x < 1924; ++x) {
            if (saved.at(x, y) == expected.get_pixel(x, y)) continue;
            if (++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The drawing is what the rules say it is: hatch lines with the board between them, a
    // closed ring, the fill inside it only.
    EXPECT_EQ(saved.at(100, 100), ink);
    EXPECT_EQ(saved.at(220, 170), ink);
    int hatched = 0;
    for (int y = 101; y < 170; ++y) {
        for (int x = 101; x < 220; ++x) hatched += saved.at(x, y) == fill;
    }
    EXPECT_GT(hatched, 119 * 69 / 20);
    EXPECT_LT(hatched, 119 * 69 / 2);
    EXPECT_EQ(saved.at(600, 300), fill);
    EXPECT_EQ(saved.at(600, 300 - 108), ink);
    EXPECT_EQ(saved.at(600, 300 - 120), colors::black);
    EXPECT_EQ(saved.at(900, 600), colors::black);
}

// An undo in the middle of a drag takes the board the rubber band stood on: the drag goes
// on over the restored board and leaves no trace of the band.
TEST_F(PaintSession, AnUndoInTheMiddleOfADragLeavesNoTraceOfItsBand) {
    load();
    click(find("OptPaint"));
    click(find("cmdTool_0"));
    board_press({50, 50});
    board_release({50, 50});
    let_board_refresh();

    click(find("cmdTool_3"));  // circle
    board_press({400, 300});
    board_drag({440, 300});  // a band of radius 40
    QWidget* map = window->board_view();
    map->setFocus();
    QTest::keyClick(map, Qt::Key_F2);
    const Picture restored = window->editor().board().mapstore.snapshot();
    board_drag({480, 300});
    board_release({480, 300});
    let_board_refresh();

    for (const Surface* s : {&window->editor().board().mapstore, &window->editor().board().map}) {
        for (QPoint at : {QPoint{440, 300}, QPoint{400, 340}, QPoint{360, 300}}) {
            EXPECT_EQ(s->get_pixel(at.x(), at.y()), restored.at(at.x(), at.y()))
                << "the band of radius 40 at " << at.x() << ", " << at.y();
        }
        EXPECT_NE(s->get_pixel(480, 300), restored.at(480, 300)) << "the circle itself";
    }
}

}  // namespace
}  // namespace vellumar
