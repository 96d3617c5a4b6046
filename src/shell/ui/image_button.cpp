#include "shell/ui/image_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "core/ui/focus_mark.h"

namespace vellumar {

ImageButton::ImageButton(const QString& name, const QString& pressed_name, QSize size,
                         QWidget* parent)
    : QLabel(parent), pressed_image_(new QLabel(parent)) {
    setObjectName(name);
    pressed_image_->setObjectName(pressed_name);
    pressed_image_->resize(size);
    resize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard focus where it was
    raise();
}

void ImageButton::set_pictures(const QPixmap& top, const QPixmap& pressed) {
    top_ = top;
    pressed_image_->setPixmap(pressed);
    if (!pressed_) setPixmap(top);
}

void ImageButton::place(int x, int y) {
    pressed_image_->move(x, y);
    move(x, y);
}

void ImageButton::restore() {
    pressed_ = false;
    setPixmap(top_);
}

void ImageButton::press() {
    // The widget stays (it holds the mouse), but paints nothing: the pressed image shows.
    pressed_ = true;
    setPixmap(QPixmap());
    emit pressed();
}

void ImageButton::release() {
    if (!pressed_) return;
    emit released();
    if (pressed_) restore();
}

void ImageButton::click() {
    press();
    release();
}

// Any mouse button presses the button.
void ImageButton::mousePressEvent(QMouseEvent*) { press(); }

void ImageButton::mouseReleaseEvent(QMouseEvent*) { release(); }

void ImageButton::keyPressEvent(QKeyEvent* event) {
    if (is_press_key(event->key(), event->isAutoRepeat())) {
        key_down_ = true;
        press();
    } else {
        QLabel::keyPressEvent(event);
    }
}

void ImageButton::keyReleaseEvent(QKeyEvent* event) {
    if (is_press_key(event->key(), event->isAutoRepeat()) && key_down_) {
        key_down_ = false;
        release();
    } else {
        QLabel::keyReleaseEvent(event);
    }
}

// The key's release will go elsewhere: the press is let go without running the button.
void ImageButton::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    if (key_down_) {
        key_down_ = false;
        restore();
    }
}

void ImageButton::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    draw_focus_mark(*this);
}

}  // namespace vellumar
