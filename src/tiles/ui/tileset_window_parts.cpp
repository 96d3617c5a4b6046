/*
 * Drawn controls whose mouse handlers change one pressed flag and turn a press followed by a
 * release into a signal. For the title-strip button the flag also picks the look: each change asks
 * for a repaint, and the paint handler reads the flag back. The marker looks the same either way
 * and also reports the moves it receives, while the square leaves its drawing to its base class.
 */
#include "tiles/ui/tileset_window_parts.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellumar {

TitleButton::TitleButton(const QString& name, TitleGlyph glyph, QWidget* parent)
    : QWidget(parent), glyph_(glyph) {
    setObjectName(name);
    resize(15, 15);
}

void TitleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, 0.5 to 14.5 at 15 x 15, so the one-pixel border runs along
    // pixel centres and stays sharp under antialiasing.
    QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(plate.topLeft(), plate.bottomLeft());
    if (pressed_) {
        face.setColorAt(0, QColor(150, 160, 180));
        face.setColorAt(1, QColor(200, 205, 215));
    } else {
        face.setColorAt(0, QColor(245, 247, 250));
        face.setColorAt(1, QColor(195, 200, 212));
    }
    p.setPen(QColor(30, 40, 70));
    p.setBrush(face);
    p.drawRoundedRect(plate, 2, 2);

    QColor ink = isEnabled() ? QColor(20, 25, 45) : QColor(140, 140, 150);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A sunk button draws its glyph one pixel down and right.
    QPointF c = plate.center() + (pressed_ ? QPointF(0.5, 0.5) : QPointF(0, 0));
    double s = 3.5;
    switch (glyph_) {
        case TitleGlyph::Collapse:
            p.drawLine(c + QPointF(-s, 0), c + QPointF(s, 0));
            break;
        case TitleGlyph::Expand:
            // A plus over a small down arrow: the window opens downwards again.
            p.drawLine(c + QPointF(-s, -1.5), c + QPointF(s, -1.5));
            p.drawLine(c + QPointF(0, -1.5 - s), c + QPointF(0, -1.5 + s));
            p.drawLine(c + QPointF(-2, 3.5), c + QPointF(0, 5));
            p.drawLine(c + QPointF(2, 3.5), c + QPointF(0, 5));
            break;
        case TitleGlyph::Close:
            p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
            p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
            break;
    }
}

void TitleButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
}

void TitleButton::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release that ends a left press counts. The position is not tested, so letting go
    // outside the button still emits.
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    update();
    emit released();
}

SelectionSquare::SelectionSquare(QWidget* bitmap) : TileOutline(bitmap, colors::yellow) {
    setObjectName("Shape4");
}

ColourMarker::ColourMarker(QWidget* parent) : QWidget(parent) {
    setObjectName("CSelecter");
    resize(2, 2);
    // Without tracking, Qt would deliver moves only while a button is held.
    setMouseTracking(true);
}

void ColourMarker::paintEvent(QPaintEvent*) {
    // At 2 x 2 the border is the whole marker.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0));
}

void ColourMarker::mouseMoveEvent(QMouseEvent* event) {
    // Cut to whole pixels: with the marker at (40, 25), a move at (1.5, 0.5) inside it is reported
    // as (41, 25).
    QPointF p = mapToParent(event->position());
    emit moved(float(int(p.x())), float(int(p.y())));
}

void ColourMarker::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) pressed_ = true;
}

void ColourMarker::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) return;
    pressed_ = false;
    // Qt sends the release here even when the pointer has left, so dragging off the marker cancels
    // the click.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace vellumar
