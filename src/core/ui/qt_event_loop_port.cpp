/*
 * Escape's state follows the key events that Qt delivers, so a long loop has to call
 * process_events before escape_down can change.
 */
#include "core/ui/qt_event_loop_port.h"

#include <QApplication>
#include <QKeyEvent>

namespace vellumar {

QtEventLoopPort::QtEventLoopPort() { qApp->installEventFilter(this); }

QtEventLoopPort::~QtEventLoopPort() {
    if (busy_) QApplication::restoreOverrideCursor();
}

void QtEventLoopPort::process_events() {
    // A nested yield counts 1, 2, 1, 0, so yielding() stays true until the outer one returns.
    ++yields_running_;
    QCoreApplication::processEvents();
    --yields_running_;
}

void QtEventLoopPort::set_busy_pointer(bool busy) {
    // Override cursors stack: two sets and one restore would leave the wait cursor up.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool QtEventLoopPort::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat can send releases for a key still held, which would read as letting go.
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
            escape_down_ = event->type() == QEvent::KeyPress;
        }
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        escape_down_ = false;  // a release we will never see
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vellumar
