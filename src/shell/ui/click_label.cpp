#include "shell/ui/click_label.h"

#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/ui/focus_mark.h"
#include "core/ui/qt_colors.h"

namespace vellumar {

ClickLabel::ClickLabel(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::click() {
    emit pressed();
    emit clicked();
}

void ClickLabel::set_colors(ColorRef back, ColorRef text) {
    // Hover resets call this on every pointer move; restyling only on a change keeps
    // moving over the board cheap.
    if (back == back_ && text == text_) return;
    back_ = back;
    text_ = text;
    setStyleSheet(
        QString("background: %1; color: %2; font-weight: bold; border: 1px solid #806080;")
            .arg(css_color(back), css_color(text)));
}

// The label keeps its events, so the frame around it never sees a move over the label.
void ClickLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (!is_press_key(event->key(), event->isAutoRepeat())) {
        QLabel::keyPressEvent(event);
        return;
    }
    key_down_ = true;
    emit pressed();
}

void ClickLabel::keyReleaseEvent(QKeyEvent* event) {
    if (!is_press_key(event->key(), event->isAutoRepeat()) || !key_down_) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    key_down_ = false;
    emit clicked();
}

void ClickLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    key_down_ = false;  // the key's release goes elsewhere
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    draw_focus_mark(*this);
}

// A window or panel that appears under a resting pointer brings no move, only the entering.
void ClickLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit hovered();
}

}  // namespace vellumar
