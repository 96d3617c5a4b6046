/*
 * Turns key presses on the display into the mouse button they stand for, sent out as keyClicked,
 * and paints the focus mark.
 */
#include "shell/ui/slot_display.h"

#include <QKeyEvent>

#include "core/ui/focus_mark.h"

namespace vellumar {

SlotDisplay::SlotDisplay(Surface& display, QWidget* parent) : SurfaceView(display, parent) {
    setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard focus where it was
}

void SlotDisplay::keyPressEvent(QKeyEvent* event) {
    if (is_press_key(event->key(), event->isAutoRepeat())) {
        emit keyClicked(MouseButton::Left);
    } else if (event->key() == Qt::Key_Menu ||
               (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        emit keyClicked(MouseButton::Right);
    } else {
        // Other keys keep the handling the base class gives them.
        SurfaceView::keyPressEvent(event);
    }
}

void SlotDisplay::paintEvent(QPaintEvent* event) {
    SurfaceView::paintEvent(event);
    // Drawn last, or the picture would cover the mark.
    draw_focus_mark(*this);
}

}  // namespace vellumar
