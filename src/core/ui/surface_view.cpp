#include "core/ui/surface_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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

// The pixel under the pointer: the one whose square holds the position, so that a position
// just left of or above the surface (a drag that has left it) is in column or row -1, not 0.
float pixel_of(double coordinate) { return float(std::floor(coordinate)); }

}  // namespace

int legacy_key_code(int qt_key) {
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return 112 + (qt_key - Qt::Key_F1);
    return qt_key;
}

SurfaceView::SurfaceView(Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface), shown_size_(surface.width(), surface.height()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    surface.set_exact_damage(true);
    resize(shown_size_);
}

void SurfaceView::sync() {
    const QSize size(surface_.width(), surface_.height());
    if (size != shown_size_) {
        shown_size_ = size;
        if (follows_size_) resize(size);
        surface_.take_damage();
        update();
        return;
    }
    Rect damage = surface_.take_damage();
    if (!damage.empty()) update(QRect(damage.x, damage.y, damage.w, damage.h).translated(-origin_));
}

void SurfaceView::show_part(const QRect& geometry, QPoint origin) {
    follows_size_ = false;
    setGeometry(geometry);
    if (origin == origin_) return;
    origin_ = origin;
    update();
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect surface_area = QRect(QPoint(0, 0), shown_size_).translated(-origin_);
    painter.translate(-origin_);
    for (const QRect& rect : event->region()) {
        paint_surface(painter, surface_, (rect & surface_area).translated(origin_));
    }
    painter.resetTransform();
    // Past the surface's edge the window shows through, as where there is no view.
    for (const QRect& rect : event->region() - surface_area) {
        painter.fillRect(rect, palette().window());
    }
}

QPointF SurfaceView::on_surface(const QMouseEvent* event) const {
    return event->position() + QPointF(origin_);
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
    QPointF p = on_surface(event);
    emit mousePressed(to_button(event->button()), pixel_of(p.x()), pixel_of(p.y()));
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
    QPointF p = on_surface(event);
    emit mouseMoved(to_buttons(event->buttons()), pixel_of(p.x()), pixel_of(p.y()));
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event) {
    QPointF p = on_surface(event);
    emit mouseReleased(to_button(event->button()), pixel_of(p.x()), pixel_of(p.y()));
}

// The key goes on to the window as well: Escape there closes the panel on top.
void SurfaceView::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(legacy_key_code(event->key()));
    event->ignore();
}

void SurfaceView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit pointerLeft();
}

}  // namespace vellumar
