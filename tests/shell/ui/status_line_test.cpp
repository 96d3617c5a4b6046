// lblStatus through the real window: the pointer's board pixel while it is over the board, the
// map's name with its unsaved mark, the zoom, and for a few seconds what a save or an export
// wrote.

#include <QApplication>
#include <QLabel>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "shell/status_text.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

class StatusLineWindow : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        timers = &fake_timers;  // the note's few seconds on a clock the test moves
        load();
        window->board_view()->setFocus();
    }
    std::string status() { return find<QLabel>("lblStatus")->text().toStdString(); }
    void key(int k, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
    }
};

TEST_F(StatusLineWindow, ThePointerTheNameTheMarkAndTheZoom) {
    EXPECT_EQ(status(), "untitled | 100 %");
    testing::move_over(window->board_view(), {312, 96});
    EXPECT_EQ(status(), "312, 96 | untitled | 100 %");
    // A drag that runs off the board names no pixel.
    board_drag({kBoardWidth + 40, 96}, Qt::NoButton);
    EXPECT_EQ(status(), "untitled | 100 %");
    board_press({100, 50});
    board_release({100, 50});
    let_board_refresh();
    EXPECT_EQ(status(), "untitled * | 100 %");
    testing::move_over(window->board_view(), {0, 699});
    EXPECT_EQ(status(), "0, 699 | untitled * | 100 %");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->board_view(), &leave);
    EXPECT_EQ(status(), "untitled * | 100 %");
    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(status(), "untitled * | 200 %");
    // Zoomed in, two screen pixels are one board pixel: two steps right name the next one.
    const QPoint at(20, 10);
    const QPoint pixel = window->board_view()->surface_at(QPointF(at) + QPointF(0.5, 0.5));
    for (int step : {0, 1, 2, 3}) {
        testing::move_over(window->board_view(), at + QPoint(2 * step, 0));
        EXPECT_EQ(status(), std::to_string(pixel.x() + step) + ", " + std::to_string(pixel.y()) +
                                " | untitled * | 200 %");
    }
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(status().substr(status().size() - 7), "| 100 %");
}

TEST_F(StatusLineWindow, ASaveAndAnExportAreToldForAFewSeconds) {
    board_press({100, 50});
    board_release({100, 50});
    let_board_refresh();
    dialogs.file_answers = {dir.file("MyMaps/three_isles.bmp")};
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(status(), "three_isles.bmp | 100 % | Saved three_isles.bmp");
    fake_timers.advance(kStatusNoteMs - 1);
    EXPECT_EQ(status(), "three_isles.bmp | 100 % | Saved three_isles.bmp");
    fake_timers.advance(1);
    EXPECT_EQ(status(), "three_isles.bmp | 100 %");

    // A cancelled save writes nothing and tells nothing.
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(status(), "three_isles.bmp | 100 %");

    dialogs.file_answers = {dir.file("MyMaps/three_isles.png")};
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(status(), "three_isles.bmp | 100 % | Exported three_isles.png");
    // A second note in the middle of the first gets its own few seconds.
    fake_timers.advance(kStatusNoteMs / 2);
    dialogs.file_answers = {dir.file("MyMaps/three_isles.bmp")};
    key(Qt::Key_S, Qt::ControlModifier);
    fake_timers.advance(kStatusNoteMs - 1);
    EXPECT_EQ(status(), "three_isles.bmp | 100 % | Saved three_isles.bmp");
    fake_timers.advance(1);
    EXPECT_EQ(status(), "three_isles.bmp | 100 %");
}

// An opened map names itself; a new board is untitled again.
TEST_F(StatusLineWindow, OpenAndNewMapRenameTheBoard) {
    save_bmp(Picture::filled(640, 32, colors::blue), dir.file("MyMaps/cave.bmp"));
    dialogs.file_answers = {dir.file("MyMaps/cave.bmp")};
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(status(), "cave.bmp | 100 %");
    key(Qt::Key_N, Qt::ControlModifier);
    click(find("cmdCreate"));
    EXPECT_EQ(status(), "untitled | 100 %");
}

}  // namespace
}  // namespace vellumar
