#pragma once
// Mouse events sent straight to a widget, as the pointer sends them, at `at` in the widget's
// own pixels: a press or release names its button, a move the buttons held.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace vellumar::testing {

inline void send_mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                       Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A pointer move with no button held.
inline void move_over(QWidget* widget, QPoint at) {
    send_mouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

}  // namespace vellumar::testing
