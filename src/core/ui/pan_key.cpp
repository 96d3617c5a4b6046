/*
 * Makes the space bar a hold-to-pan key for one view by filtering the whole application's events.
 * A plain Space press starts the hold only with the pointer over the view and the focus outside
 * text input; set_held then tells the view of each change until release or deactivation.
 */
#include "core/ui/pan_key.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>

#include "core/ui/surface_view.h"

namespace vellumar {
namespace {

bool is_space(const QEvent* event) {
    // The cast holds only for key events, so callers check the type first.
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Space &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A text box takes what is typed, spaces included.
bool typing_into(const QWidget* focus) {
    return focus && focus->testAttribute(Qt::WA_InputMethodEnabled);
}

}  // namespace

PanKey::PanKey(SurfaceView* view) : view_(view) { qApp->installEventFilter(this); }

PanKey::~PanKey() { qApp->removeEventFilter(this); }

bool PanKey::pointer_over_view() const {
    if (!view_ || !view_->isVisible() || !view_->isEnabled()) return false;
    // A dialog in front takes its own keys, Space for its buttons included.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !modal->isAncestorOf(view_)) {
        return false;
    }
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    // widgetAt gives the innermost widget, so children of the view count too.
    return under && (under == view_ || view_->isAncestorOf(under));
}

void PanKey::set_held(bool held) {
    if (held == held_) return;
    held_ = held;
    if (view_) view_->set_pan_key_held(held);
}

bool PanKey::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (!is_space(event)) break;
            // Tested before focus and pointer, so repeats stay swallowed after the pointer leaves
            // the view.
            if (held_) return true;  // the key repeating
            if (typing_into(QApplication::focusWidget()) || !pointer_over_view()) break;
            set_held(true);
            return true;
        case QEvent::KeyRelease:
            if (!is_space(event) || !held_) break;
            // Auto-repeat also sends releases; those are swallowed without ending the hold.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) set_held(false);
            return true;
        case QEvent::ApplicationDeactivate:
            set_held(false);  // the release goes to another program
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vellumar
