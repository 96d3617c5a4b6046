// The main window's ways about the board, as in the editors its users know: the wheel scrolls
// it through the scroll bars, Ctrl+wheel zooms about the pointer and Ctrl+Plus, Ctrl+Minus
// and Ctrl+0 about the view's middle, and Space or a middle drag pans it.

#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/ui/surface_view.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"

namespace vellumar {

using namespace layout;

namespace {

// Qt's wheel notch, in eighths of a degree.
constexpr int kNotch = 120;

// Adds `more` to the part of a notch turned so far, which a turn the other way forgets.
void add_turn(int& turn, int more) {
    if ((turn < 0 && more > 0) || (turn > 0 && more < 0)) turn = 0;
    turn += more;
}

// Whole notches in `turn`, which keeps what is left of a part turn (as a touchpad sends).
int take_notches(int& turn) {
    const int notches = turn / kNotch;
    turn -= notches * kNotch;
    return notches;
}

}  // namespace

void MainWindow::build_navigation() {
    board_view_->set_navigation(true);
    board_view_->set_pan_drag_button(MouseButton::Middle);
    connect(board_view_, &SurfaceView::wheelTurned, this, &MainWindow::board_wheel_turned);
    connect(board_view_, &SurfaceView::panned, this, &MainWindow::board_panned);
    connect(board_view_, &SurfaceView::pointerLeft, this, &MainWindow::boardPointerLeft);
    const struct {
        QKeySequence keys;
        int step;  // in (1), out (-1), or back to 100 % (0)
    } zoom_keys[] = {{QKeySequence::ZoomIn, 1},
                     {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                     {QKeySequence::ZoomOut, -1},
                     {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
    for (const auto& key : zoom_keys) {
        auto* shortcut = new QShortcut(key.keys, this);
        const int step = key.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            zoom_about_centre(step > 0 ? zoom_.in() : step < 0 ? zoom_.out() : Zoom());
        });
    }
}

// One notch is one step of the bar, 46 pixels: the wheel then moves the board exactly as the
// bar's arrows do, and about as far as the three lines a notch scrolls in a text.
void MainWindow::board_wheel_turned(QPoint angle_delta, Qt::KeyboardModifiers modifiers,
                                    QPointF at) {
    if (modifiers & Qt::ControlModifier) {
        add_turn(wheel_turn_.ry(), angle_delta.y() != 0 ? angle_delta.y() : angle_delta.x());
        Zoom zoom = zoom_;
        for (int notches = take_notches(wheel_turn_.ry()); notches != 0;) {
            zoom = notches > 0 ? zoom.in() : zoom.out();
            notches += notches > 0 ? -1 : 1;
        }
        const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
        zoom_about(zoom, board_view_->mapTo(central_, pixel));
        return;
    }
    QPoint turn = angle_delta;
    if ((modifiers & Qt::ShiftModifier) && turn.x() == 0) turn = QPoint(turn.y(), 0);
    add_turn(wheel_turn_.rx(), turn.x());
    add_turn(wheel_turn_.ry(), turn.y());
    // Turned away (up) or to the left, the board moves towards its top-left corner.
    for (auto [bar, turned] :
         {std::pair{h_scroll_, &wheel_turn_.rx()}, std::pair{v_scroll_, &wheel_turn_.ry()}}) {
        for (int notches = take_notches(*turned); notches != 0;) {
            bar->triggerAction(notches > 0 ? QAbstractSlider::SliderSingleStepSub
                                           : QAbstractSlider::SliderSingleStepAdd);
            notches += notches > 0 ? -1 : 1;
        }
    }
}

bool MainWindow::room_wheel_turned(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!board_room().contains(at) || central_->childAt(at)) return false;
    board_wheel_turned(event->angleDelta(), event->modifiers(),
                       board_view_->mapFrom(central_, event->position()));
    event->accept();
    return true;
}

void MainWindow::board_panned(int dx, int dy) { scroll_board_to(board_origin_ - QPoint(dx, dy)); }

void MainWindow::zoom_about(Zoom zoom, QPoint at) {
    if (zoom == zoom_) return;
    const QPoint in_room = at - board_room().topLeft();
    const bool same_spot =
        zoom_anchor_.at == at && zoom_anchor_.origin == board_origin_ && zoom_anchor_.zoom == zoom_;
    const BoardSpot x =
        same_spot ? zoom_anchor_.x : spot_under(board_origin_.x(), in_room.x(), zoom_);
    const BoardSpot y =
        same_spot ? zoom_anchor_.y : spot_under(board_origin_.y(), in_room.y(), zoom_);
    zoom_ = zoom;
    bars_following_ = true;  // the new ranges must not put the board on a step
    fit_scroll_ranges();
    bars_following_ = false;
    scroll_board_to(
        QPoint(origin_keeping(x, in_room.x(), zoom), origin_keeping(y, in_room.y(), zoom)));
    place_board_view();
    zoom_anchor_ = {at, board_origin_, zoom_, x, y};
    emit zoomChanged(zoom_.percent());
}

void MainWindow::zoom_about_centre(Zoom zoom) {
    const QRect shown = board_view_->geometry();
    zoom_about(zoom, shown.isEmpty() ? board_room().center() : shown.center());
}

void MainWindow::scroll_board_to(QPoint origin) {
    board_origin_ = QPoint(std::clamp(origin.x(), 0, kScrollStep * h_scroll_->maximum()),
                           std::clamp(origin.y(), 0, kScrollStep * v_scroll_->maximum()));
    bars_following_ = true;
    h_scroll_->setValue(nearest_step(board_origin_.x(), kScrollStep));
    v_scroll_->setValue(nearest_step(board_origin_.y(), kScrollStep));
    bars_following_ = false;
    place_board_view();
}

void MainWindow::report_board_pointer() {
    if (!board_view_->isVisible()) return;
    const QPoint pointer = QCursor::pos();
    QWidget* under = QApplication::widgetAt(pointer);
    if (!under || (under != board_view_ && !board_view_->isAncestorOf(under))) return;
    const QPoint pixel = board_view_->surface_at(board_view_->mapFromGlobal(QPointF(pointer)));
    emit boardPointerMoved(pixel.x(), pixel.y());
}

}  // namespace vellumar
