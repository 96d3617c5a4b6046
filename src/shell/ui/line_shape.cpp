/*
 * Paints one line that fills its widget's rectangle: the longer side gives the direction, the
 * shorter one the pen width.
 */
#include "shell/ui/line_shape.h"

#include <QPainter>

#include "core/ui/qt_colors.h"

namespace vellumar {

LineShape::LineShape(const QString& name, ColorRef colour, Qt::PenStyle style, QWidget* parent)
    : QWidget(parent), colour_(colour), style_(style) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool across = width() >= height();
    const int thickness = across ? height() : width();
    QPen pen(to_qcolor(colour_), thickness, style_, Qt::FlatCap);
    painter.setPen(pen);
    const double middle = thickness / 2.0;
    if (across) {
        painter.drawLine(QPointF(0, middle), QPointF(width(), middle));
    } else {
        painter.drawLine(QPointF(middle, 0), QPointF(middle, height()));
    }
}

}  // namespace vellumar
