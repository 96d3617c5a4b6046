#include "board/ui/focus_cursor.h"

#include <QPainter>

namespace vellumar {

FocusCursor::FocusCursor(QWidget* board) : QWidget(board) {
    setObjectName("Shape2");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(48, 48);
}

void FocusCursor::set_color(ColorRef color) {
    color_ = color;
    update();
}

void FocusCursor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(QColor(red_of(color_), green_of(color_), blue_of(color_)), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace vellumar
