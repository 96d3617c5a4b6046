// Moving about the board in the main window: the wheel scrolls it through the bars, Ctrl+wheel
// and the zoom keys zoom it, Space or a middle drag pans it; at every zoom the board's events
// act on the board pixel under the pointer.

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <optional>

#include "board/ui/focus_cursor.h"
#include "core/key_codes.h"
#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

constexpr int kNotch = 120;  // one notch of a mouse wheel, in eighths of a degree

class BoardNavigation : public testing::MainWindowFixture {
protected:
    QScrollBar* h = nullptr;
    QScrollBar* v = nullptr;
    std::optional<QPoint> reported;  // the board pixel the window last said the pointer is at
    int reported_zoom = 0;

    void SetUp() override {
        load();
        window->editor().tile_slots().left.store.set_picture(Picture::filled(48, 48, colors::red));
        h = find<QScrollBar>("HScroll1");
        v = find<QScrollBar>("VScroll1");
        QObject::connect(window.get(), &MainWindow::boardPointerMoved,
                         [this](int x, int y) { reported = QPoint(x, y); });
        QObject::connect(window.get(), &MainWindow::boardPointerLeft, [this] { reported.reset(); });
        QObject::connect(window.get(), &MainWindow::zoomChanged,
                         [this](int percent) { reported_zoom = percent; });
    }

    SurfaceView* map() { return window->board_view(); }
    const Board& board() { return window->editor().board(); }

    // A wheel turned over the board's view at `at`, in the view's pixels.
    void wheel(QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(QPointF(at), map()->mapToGlobal(QPointF(at)), QPoint(), angle,
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(map(), &event);
    }
    void zoom_in_at(QPoint at, int notches = 1) {
        wheel(at, {0, kNotch * notches}, Qt::ControlModifier);
    }
    void zoom_out_at(QPoint at, int notches = 1) {
        wheel(at, {0, -kNotch * notches}, Qt::ControlModifier);
    }

    // Where the board's corner lies on screen, and so which board pixel shows under the
    // view's pixel `at`, as the bars and the zoom put it, worked out apart from the view.
    QPoint board_corner_in_view() { return -map()->origin(); }
    QPoint shown_at(QPoint at) {
        const QPoint zoomed = at - board_corner_in_view();
        const int percent = window->zoom_percent();
        return QPoint(zoomed.x() * 100 / percent, zoomed.y() * 100 / percent);
    }

    // The board pixel the pointer reports at `at`.
    std::optional<QPoint> pointer_at(QPoint at) {
        reported.reset();
        testing::move_over(map(), at);
        return reported;
    }

    void snap_off() {
        click(find<ClickLabel>("lblSnapMode"));
        ASSERT_FALSE(window->editor().state().snap_on);
    }
};

// With snap off a stamp's corner is the board pixel pressed: at 200 % two screen pixels a
// board pixel, at 25 % a quarter, from wherever the bars have moved the board.
TEST_F(BoardNavigation, AStampLandsOnTheBoardPixelUnderThePointerAtEveryZoom) {
    snap_off();
    const struct {
        int notches;  // in (+) or out (-) from 100 %
        int percent;
        int bar_steps;
        QPoint press;     // in the view
        QPoint expected;  // the stamp's corner on the board
    } cases[] = {
        {1, 200, 1, {101, 51}, {(46 + 101) / 2, (46 + 51) / 2}},
        {1, 200, 3, {100, 50}, {(138 + 100) / 2, (138 + 50) / 2}},
        {-2, 25, 1, {101, 51}, {(46 + 101) * 4, (46 + 51) * 4}},
        {-2, 25, 2, {7, 9}, {(92 + 7) * 4, (92 + 9) * 4}},
        {3, 800, 2, {15, 300}, {(92 + 15) / 8, (92 + 300) / 8}},
    };
    for (const auto& c : cases) {
        h->setValue(0);
        v->setValue(0);
        if (c.notches > 0) zoom_in_at({0, 0}, c.notches);
        if (c.notches < 0) zoom_out_at({0, 0}, -c.notches);
        ASSERT_EQ(window->zoom_percent(), c.percent);
        EXPECT_EQ(reported_zoom, c.percent);
        h->setValue(c.bar_steps);
        v->setValue(c.bar_steps);
        ASSERT_EQ(shown_at(c.press), c.expected) << c.percent;
        EXPECT_EQ(pointer_at(c.press), c.expected) << c.percent;
        QTest::mouseClick(map(), Qt::LeftButton, {}, c.press);
        const QPoint at = c.expected;
        EXPECT_EQ(board().mapstore.get_pixel(at.x(), at.y()), colors::red) << c.percent;
        EXPECT_EQ(board().mapstore.get_pixel(at.x() + 47, at.y() + 47), colors::red) << c.percent;
        EXPECT_EQ(board().mapstore.get_pixel(at.x() - 1, at.y()), colors::black) << c.percent;
        EXPECT_EQ(board().mapstore.get_pixel(at.x(), at.y() + 48), colors::black) << c.percent;
        // The focus cursor outlines the stamp's cell as the zoom shows it.
        const QRect cell = window->focus_cursor()->geometry();
        const int side = 48 * c.percent / 100;
        EXPECT_EQ(cell.size(), QSize(side, side)) << c.percent;
        EXPECT_TRUE(cell.contains(c.press)) << c.percent;
        // Back to 100 % for the next case, the board as at first.
        QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
        ASSERT_EQ(window->zoom_percent(), 100);
        window->editor().board_key_down(function_key(2));  // undo the stamp
        let_board_refresh();
    }
}

// Snapped, the press's cell is the grid cell of the board pixel under the pointer.
TEST_F(BoardNavigation, TheSnapGridIsTheBoardsAtEveryZoom) {
    zoom_in_at({0, 0});
    h->setValue(1);
    v->setValue(1);
    const QPoint at(2 * 100 - 46, 2 * 50 - 46);  // board pixel (100, 50)
    testing::move_over(map(), at);
    QTest::mouseClick(map(), Qt::LeftButton, {}, at);
    EXPECT_EQ(board().mapstore.get_pixel(96, 48), colors::red);
    EXPECT_EQ(board().mapstore.get_pixel(95, 48), colors::black);
    EXPECT_EQ(window->focus_cursor()->geometry(), QRect(2 * 96 - 46, 2 * 48 - 46, 96, 96));
}

// One notch is one step of a bar, 46 pixels, as the bar's own arrows move it; a bar's change
// commits the board, so a stamp not yet committed is committed by the wheel.
TEST_F(BoardNavigation, TheWheelScrollsThroughTheBarsAndCommits) {
    window->resize(1366, 768);
    QCoreApplication::processEvents();
    const struct {
        const char* what;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        QPoint steps;  // of the bars afterwards, from (2, 2)
    } cases[] = {
        {"down", {0, -kNotch}, Qt::NoModifier, {2, 3}},
        {"up twice", {0, 2 * kNotch}, Qt::NoModifier, {2, 0}},
        {"shift: right", {0, -kNotch}, Qt::ShiftModifier, {3, 2}},
        {"shift: left", {0, kNotch}, Qt::ShiftModifier, {1, 2}},
        {"a touchpad's sideways turn", {-kNotch, 0}, Qt::NoModifier, {3, 2}},
        {"half a notch", {0, -kNotch / 2}, Qt::NoModifier, {2, 2}},
        {"past the top", {0, 5 * kNotch}, Qt::NoModifier, {2, 0}},
    };
    for (const auto& c : cases) {
        h->setValue(2);
        v->setValue(2);
        board_press({300, 200});
        board_release({300, 200});
        // Board pixel (392, 292), in the cell from (384, 288).
        ASSERT_NE(board().mapstore.get_pixel(384, 288), board().map.picture().at(384, 288));
        wheel({300, 200}, c.angle, c.modifiers);
        EXPECT_EQ(QPoint(h->value(), v->value()), c.steps) << c.what;
        EXPECT_EQ(map()->origin(), 46 * c.steps) << c.what;
        if (c.steps != QPoint(2, 2)) {
            EXPECT_EQ(board().map.picture().at(384, 288), colors::red) << c.what;
        }
        window->editor().board_key_down(function_key(2));
        let_board_refresh();
    }
    // Two half notches make one.
    h->setValue(2);
    v->setValue(2);
    wheel({300, 200}, {0, -kNotch / 2});
    wheel({300, 200}, {0, -kNotch / 2});
    EXPECT_EQ(v->value(), 3);
}

// Ctrl+wheel zooms through the steps about the pointer: the board pixel under it stays
// under it, there and back, from any scroll, at both screen sizes; the bars follow to
// their nearest step, and the bars reach the board's far corner at every zoom. (Zoomed out,
// a point near the board's corner stays only as far as the corner can come.)
TEST_F(BoardNavigation, CtrlWheelZoomsAboutThePointer) {
    for (QSize screen : {QSize(1920, 1040), QSize(1366, 728)}) {
        window->resize(screen);
        QCoreApplication::processEvents();
        // Far enough in that at 25 % the board's corner need not come past the view's.
        h->setValue(5);
        v->setValue(2);
        const QPoint at(60, 20);
        const std::optional<QPoint> under = pointer_at(at);
        ASSERT_TRUE(under);
        const int ins[] = {1, 1, 1, -1, -1, -1, -1, -1, -1, 1, 1, 1};
        const int percents[] = {200, 400, 800, 400, 200, 100, 50, 25, 25, 50, 100, 200};
        for (std::size_t i = 0; i < std::size(ins); ++i) {
            if (ins[i] > 0) zoom_in_at(at);
            if (ins[i] < 0) zoom_out_at(at);
            ASSERT_EQ(window->zoom_percent(), percents[i]);
            const std::optional<QPoint> now = pointer_at(at);
            ASSERT_TRUE(now) << percents[i];
            // Zoomed out a screen pixel shows the first board pixel of its square.
            const int square = std::max(1, 100 / percents[i]);
            EXPECT_EQ(now->x() / square, under->x() / square) << percents[i];
            EXPECT_EQ(now->y() / square, under->y() / square) << percents[i];
            EXPECT_EQ(*now, shown_at(at)) << percents[i];
            EXPECT_EQ(QPoint(h->value(), v->value()),
                      QPoint((map()->origin().x() + 23) / 46, (map()->origin().y() + 23) / 46))
                << percents[i];
        }
        // At each zoom the bars bring the board's far corner into view, and a bar moved by
        // hand puts the board on its step.
        QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
        zoom_out_at(at, 2);
        for (int percent : {25, 50, 100, 200, 400, 800}) {
            ASSERT_EQ(window->zoom_percent(), percent);
            h->setValue(0);
            v->setValue(0);
            h->setValue(h->maximum());
            v->setValue(v->maximum());
            EXPECT_EQ(map()->origin(), 46 * QPoint(h->maximum(), v->maximum())) << percent;
            const QPoint corner =
                map()->mapTo(window->centralWidget(),
                             board_corner_in_view() + QPoint(1924, 700) * percent / 100);
            EXPECT_LE(corner.x(), v->x()) << percent;
            EXPECT_LE(corner.y(), h->y()) << percent;
            zoom_in_at(at);
        }
        QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(window->zoom_percent(), 100);
    }
}

// Ctrl+Plus and Ctrl+Minus zoom about the middle of the view as it is (the board may fill
// less than its room), Ctrl+0 brings 100 % back, with the bars' ranges of a new board.
TEST_F(BoardNavigation, TheZoomKeysZoomAboutTheViewsMiddle) {
    window->resize(1366, 728);
    QCoreApplication::processEvents();
    h->setValue(10);
    v->setValue(3);
    // Below 100 % the standard board is narrower than the room: its corner stops at the view's.
    const struct {
        Qt::Key key;
        int percent;
        bool keeps;  // the middle's board pixel
    } steps[] = {{Qt::Key_Plus, 200, true},  {Qt::Key_Plus, 400, true},  {Qt::Key_0, 100, true},
                 {Qt::Key_Minus, 50, false}, {Qt::Key_Minus, 25, false}, {Qt::Key_Minus, 25, true},
                 {Qt::Key_Equal, 50, false}, {Qt::Key_0, 100, false}};
    for (const auto& step : steps) {
        const QPoint middle = map()->rect().center();
        const QPoint under = shown_at(middle);
        QTest::keyClick(window.get(), step.key, Qt::ControlModifier);
        ASSERT_EQ(window->zoom_percent(), step.percent);
        if (!step.keeps) continue;
        const int square = std::max(1, 100 / step.percent);
        EXPECT_EQ(shown_at(middle).x() / square, under.x() / square) << step.percent;
        EXPECT_EQ(shown_at(middle).y() / square, under.y() / square) << step.percent;
    }
    EXPECT_EQ(h->maximum(), 31);
    EXPECT_EQ(v->maximum(), 5);
    EXPECT_LE(map()->origin().x(), 46 * 31);
}

// Zoomed in, each board pixel is a square of its own colour, edges sharp.
TEST_F(BoardNavigation, ZoomedInPixelsAreSharpSquares) {
    snap_off();
    QTest::mouseClick(map(), Qt::LeftButton, {}, {10, 10});  // red from board pixel (10, 10)
    let_board_refresh();
    zoom_in_at({0, 0}, 2);  // 400 %
    QCoreApplication::processEvents();
    const QImage shot = map()->grab().toImage();
    const QPoint red = 4 * QPoint(10, 10) - map()->origin();  // where the red begins in the view
    for (int d = -4; d < 4; ++d) {
        EXPECT_EQ(shot.pixelColor(red + QPoint(d, 1)), QColor(d < 0 ? Qt::black : Qt::red)) << d;
        EXPECT_EQ(shot.pixelColor(red + QPoint(1, d)), QColor(d < 0 ? Qt::black : Qt::red)) << d;
    }
}

// A middle drag in TileSet mode moves the board with the pointer, pixel for pixel, and the
// bars follow; a middle click without a drag still reaches the board.
TEST_F(BoardNavigation, AMiddleDragPansTheBoardPixelForPixel) {
    for (int percent_notches : {0, 1, -1}) {
        h->setValue(6);
        v->setValue(3);
        if (percent_notches > 0) zoom_in_at({400, 300});
        if (percent_notches < 0) zoom_out_at({100, 60});
        const QPoint from(400, 300), to(400 - 57, 300 + 31);
        const QPoint before = map()->origin();
        const QPoint under = shown_at(from);
        board_press(from, Qt::MiddleButton);
        board_drag(from + QPoint(-20, 10), Qt::MiddleButton);
        board_drag(to, Qt::MiddleButton);
        board_release(to, Qt::MiddleButton);
        EXPECT_EQ(map()->origin(), before + (from - to)) << percent_notches;
        EXPECT_EQ(shown_at(to), under) << percent_notches;
        EXPECT_EQ(h->value(), (map()->origin().x() + 23) / 46) << percent_notches;
        EXPECT_EQ(v->value(), (map()->origin().y() + 23) / 46) << percent_notches;
        EXPECT_EQ(board().mapstore.get_pixel(under.x(), under.y()), colors::black);
        QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    }
    // In Paint mode the middle button picks colours: its drag moves nothing.
    click(find<QRadioButton>("OptPaint"));
    const QPoint before = map()->origin();
    board_press({400, 300}, Qt::MiddleButton);
    board_drag({300, 250}, Qt::MiddleButton);
    board_release({300, 250}, Qt::MiddleButton);
    EXPECT_EQ(map()->origin(), before);
}

// Space held over the board makes a left drag a pan, and never presses the button that has
// the keyboard focus.
TEST_F(BoardNavigation, SpaceHeldOverTheBoardPansAndPressesNoFocusedButton) {
    h->setValue(6);
    v->setValue(3);
    QPushButton* focused = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled()) focused = button;
    }
    ASSERT_NE(focused, nullptr);
    int clicks = 0;
    QObject::connect(focused, &QPushButton::clicked, [&] { ++clicks; });
    focused->setFocus();
    const QPoint from(500, 300), to(530, 280);
    QCursor::setPos(map()->mapToGlobal(from));
    QCoreApplication::processEvents();
    if (QApplication::widgetAt(QCursor::pos()) != map()) GTEST_SKIP() << "no pointer position";
    QTest::keyPress(focused, Qt::Key_Space);
    EXPECT_TRUE(map()->pan_key_held());
    const QPoint before = map()->origin();
    board_press(from);
    board_drag(to);
    board_release(to);
    QTest::keyRelease(focused, Qt::Key_Space);
    EXPECT_FALSE(map()->pan_key_held());
    EXPECT_EQ(map()->origin(), before + (from - to));
    EXPECT_EQ(board().mapstore.get_pixel(shown_at(to).x(), shown_at(to).y()), colors::black);
    EXPECT_EQ(clicks, 0);
}

// At 400 % a straight line goes from the board pixel pressed to the one released over.
TEST_F(BoardNavigation, APaintStrokeAt400DrawsWhereThePointerWas) {
    click(find<QRadioButton>("OptPaint"));
    click(find("cmdTool_1"));  // the straight line
    zoom_in_at({0, 0}, 2);
    h->setValue(1);
    const QPoint from(4 * 10 + 2, 4 * 12 + 3), to(4 * 30 + 3, 4 * 12 + 1);  // in the view
    const int x0 = (46 + from.x()) / 4, x1 = (46 + to.x()) / 4;
    board_press(from);
    board_drag(to);
    board_release(to);
    let_board_refresh();
    for (int x = x0; x <= x1; ++x) {
        EXPECT_EQ(board().mapstore.get_pixel(x, 12), colors::yellow) << x;
    }
    EXPECT_EQ(board().mapstore.get_pixel(x0 - 1, 12), colors::black);
    EXPECT_EQ(board().mapstore.get_pixel(x1 + 1, 12), colors::black);
    EXPECT_EQ(board().mapstore.get_pixel(x0, 11), colors::black);
    EXPECT_EQ(board().mapstore.get_pixel(x0, 13), colors::black);
}

// The pointer's board pixel for a status line: reported as it moves, as the board moves
// beneath a pointer at rest, and its leaving.
TEST_F(BoardNavigation, ThePointersBoardPixelIsReportedUntilItLeaves) {
    h->setValue(2);
    EXPECT_EQ(pointer_at({10, 20}), QPoint(92 + 10, 20));
    QCursor::setPos(map()->mapToGlobal(QPoint(10, 20)));
    QCoreApplication::processEvents();
    if (QApplication::widgetAt(QCursor::pos()) == map()) {
        wheel({10, 20}, {0, -kNotch});
        EXPECT_EQ(reported, QPoint(92 + 10, 46 + 20));
        zoom_in_at({10, 20});
        EXPECT_EQ(reported, QPoint(92 + 10, 46 + 20));
        EXPECT_EQ(reported_zoom, 200);
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(map(), &leave);
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace vellumar
