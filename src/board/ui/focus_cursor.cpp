#include "board/ui/focus_cursor.h"

#include <QPainter>

#include "core/ui/qt_colors.h"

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
    QPen pen(to_qcolor(color_), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace vellumar
