/*
 * Paints a Surface through a scrolled, zoomed window and sorts mouse input into surface events and
 * pans. Three coordinate spaces meet here: surface pixels, zoomed pixels, and view pixels, which
 * are zoomed pixels less origin_. Damage taken from the surface drops stale reduced copies and
 * schedules a repaint; paintEvent takes it once more before drawing. Presses, moves and releases
 * go through pan_, whose answer decides whether a signal goes out at once, waits for the release,
 * or gives way to panning.
 */
#include "core/ui/surface_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "core/key_codes.h"
#include "core/ui/pan_key.h"
#include "core/ui/surface_painting.h"

namespace vellumar {
namespace {

MouseButton to_button(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::None;
    }
}

MouseButton to_buttons(Qt::MouseButtons b) {
    int bits = 0;
    if (b & Qt::LeftButton) bits |= int(MouseButton::Left);
    if (b & Qt::RightButton) bits |= int(MouseButton::Right);
    if (b & Qt::MiddleButton) bits |= int(MouseButton::Middle);
    return MouseButton(bits);
}

// Where the pointer is on screen, to the pixel: a pan follows it there, whatever the view
// does beneath it meanwhile.
QPoint screen_pixel(const QMouseEvent* event) { return event->globalPosition().toPoint(); }

}  // namespace

int legacy_key_code(int qt_key) {
    // F5 is Key_F1 + 4 and so becomes function_key(5). Qt's codes for letters and digits are
    // already their upper-case characters.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
        return function_key(1 + (qt_key - Qt::Key_F1));
    return qt_key;
}

SurfaceView::SurfaceView(Surface& surface, QWidget* parent)
    : QWidget(parent),
      surface_(surface),
      shown_size_(surface.width(), surface.height()),
      pan_(QApplication::startDragDistance()) {
    // Qt then erases nothing before paintEvent, which must itself cover the whole exposed region.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    surface.set_exact_damage(true);
    resize(shown_size_);
}

// Defined here, where PanKey is a complete type, as deleting it through the unique_ptr requires.
SurfaceView::~SurfaceView() = default;

void SurfaceView::sync() {
    const QSize size(surface_.width(), surface_.height());
    if (size != shown_size_) {
        shown_size_ = size;
        if (follows_size_) resize(zoom_.zoomed(size.width()), zoom_.zoomed(size.height()));
        // The whole view is repainted below, so the pending damage is taken and dropped.
        surface_.take_damage();
        reduced_.clear();
        update();
        return;
    }
    take_changes();
}

void SurfaceView::take_changes() {
    const Rect damage = surface_.take_damage();
    if (damage.empty()) return;
    reduced_.forget(damage);
    update(on_view(QRect(damage.x, damage.y, damage.w, damage.h)));
}

void SurfaceView::show_part(const QRect& geometry, QPoint origin, Zoom zoom) {
    // Nothing sets this back to true: after one call, sync no longer resizes the view.
    follows_size_ = false;
    setGeometry(geometry);
    if (origin == origin_ && zoom == zoom_) return;
    origin_ = origin;
    zoom_ = zoom;
    update();
}

// Zooms both edges and subtracts, so rectangles that touch on the surface still touch in the view
// at any rounding. At one to one with origin x 3, x 10 and width 5 give x 7 and width 5. The far
// edge is x + width because QRect::right() is one less.
QRect SurfaceView::on_view(const QRect& on_surface) const {
    const QPoint top_left(zoom_.zoomed(on_surface.left()), zoom_.zoomed(on_surface.top()));
    const QPoint far(zoom_.zoomed(on_surface.x() + on_surface.width()),
                     zoom_.zoomed(on_surface.y() + on_surface.height()));
    return QRect(top_left, QSize(far.x() - top_left.x(), far.y() - top_left.y()))
        .translated(-origin_);
}

QPoint SurfaceView::surface_at(QPointF at) const {
    const QPointF zoomed = at + QPointF(origin_);
    return QPoint(zoom_.surface_at(zoomed.x()), zoom_.surface_at(zoomed.y()));
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    // This must come before drawing, or paint_surface could read reduced copies of pixels that
    // have since changed.
    take_changes();  // changes no sync has shown yet are shown as they are now
    QPainter painter(this);
    const QRect zoomed(-origin_,
                       QSize(zoom_.zoomed(surface_.width()), zoom_.zoomed(surface_.height())));
    painter.translate(-origin_);
    for (const QRect& rect : event->region()) {
        // The exposed rectangle is in view pixels and paint_surface wants zoomed ones. With origin
        // x 100, view x 20 is passed as 120, and the painter's shift by -100 lands it at 20 again.
        paint_surface(painter, surface_, zoom_, (rect & zoomed).translated(origin_), reduced_);
    }
    painter.resetTransform();
    // Past the surface's edge the window shows through, as where there is no view.
    for (const QRect& rect : event->region() - zoomed) {
        painter.fillRect(rect, palette().window());
    }
}

void SurfaceView::set_navigation(bool on) {
    if (on == bool(pan_key_)) return;
    pan_key_ = on ? std::make_unique<PanKey>(this) : nullptr;
    // With no PanKey left to report Space's release, the held state is cleared here.
    if (!on) set_pan_key_held(false);
}

void SurfaceView::set_pan_key_held(bool held) {
    pan_key_held_ = held;
    show_pan_cursor();
}

void SurfaceView::show_pan_cursor() {
    if (pan_.panning()) {
        setCursor(Qt::ClosedHandCursor);
    } else if (pan_key_held_) {
        setCursor(Qt::OpenHandCursor);
    } else {
        unsetCursor();
    }
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
    const MouseButton button = to_button(event->button());
    const QPoint screen = screen_pixel(event);
    switch (pan_.press(button, screen.x(), screen.y(), pan_key_held_)) {
        case PanGesture::Press::Reaches: {
            const QPoint p = surface_at(event->position());
            emit mousePressed(button, float(p.x()), float(p.y()));
            return;
        }
        case PanGesture::Press::Waits:
            // No signal yet: the release decides whether this was a click, and the pixel is kept
            // for that.
            pressed_pixel_ = surface_at(event->position());
            return;
        case PanGesture::Press::Pans:
            show_pan_cursor();
            return;
        case PanGesture::Press::Swallowed:
            return;
    }
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint screen = screen_pixel(event);
    const bool was_panning = pan_.panning();
    const PanGesture::Move move = pan_.move(screen.x(), screen.y());
    // A move can turn a waiting press into a pan, so the cursor is set again only when that state
    // flips.
    if (pan_.panning() != was_panning) show_pan_cursor();
    if (!move.reaches) {
        if (move.dx != 0 || move.dy != 0) emit panned(move.dx, move.dy);
        return;
    }
    const QPoint p = surface_at(event->position());
    emit mouseMoved(to_buttons(event->buttons()), float(p.x()), float(p.y()));
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event) {
    const MouseButton button = to_button(event->button());
    switch (pan_.release(button)) {
        case PanGesture::Release::Clicks: {
            // The press was held back, so a click sends both signals now, press first. Pressed on
            // pixel (40, 30) and let go on (41, 30), it reports the press at the first and the
            // release at the second.
            emit mousePressed(button, float(pressed_pixel_.x()), float(pressed_pixel_.y()));
            [[fallthrough]];
        }
        case PanGesture::Release::Reaches: {
            const QPoint p = surface_at(event->position());
            emit mouseReleased(button, float(p.x()), float(p.y()));
            return;
        }
        case PanGesture::Release::EndsPan:
            show_pan_cursor();
            return;
        case PanGesture::Release::Swallowed:
            return;
    }
}

// The key goes on to the window as well: Escape there closes the panel on top.
void SurfaceView::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(legacy_key_code(event->key()));
    event->ignore();
}

void SurfaceView::wheelEvent(QWheelEvent* event) {
    // pan_key_ exists only while navigation is on, so it doubles as the switch for the wheel.
    if (!pan_key_) {
        QWidget::wheelEvent(event);  // passed on to the widgets beneath
        return;
    }
    emit wheelTurned(event->angleDelta(), event->modifiers(), event->position());
    event->accept();
}

void SurfaceView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit pointerLeft();
}

}  // namespace vellumar
