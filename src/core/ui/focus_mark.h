#pragma once
// The mark of a control that has the keyboard focus but draws none of its own (an image
// button, a label that works as a button, a picture box): a dotted frame just inside its
// edge, drawn last in its paint event, so the keyboard user sees where Space and Enter go.

#include <QPainter>
#include <QWidget>

namespace vellumar {

inline void draw_focus_mark(QWidget& widget) {
    if (!widget.hasFocus()) return;
    QPainter painter(&widget);
    QPen pen(QColor(0x10, 0x30, 0xC0), 2, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(widget.rect()).adjusted(1, 1, -1, -1));
}

// Whether a key press or release is one that presses a focused control: Space or Enter,
// not held down to repeat.
inline bool is_press_key(int key, bool auto_repeat) {
    return !auto_repeat && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

}  // namespace vellumar
