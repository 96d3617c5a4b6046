#include "shell/ui/image_button.h"

#include <QMouseEvent>

namespace vellumar {

ImageButton::ImageButton(const QString& name, const QString& pressed_name, const QPixmap& top,
                         const QPixmap& pressed, QWidget* parent)
    : QLabel(parent), top_(top), pressed_image_(new QLabel(parent)) {
    setObjectName(name);
    pressed_image_->setObjectName(pressed_name);
    pressed_image_->setPixmap(pressed);
    pressed_image_->resize(pressed.size());
    setPixmap(top);
    resize(top.size());
    setCursor(Qt::PointingHandCursor);
    raise();
}

void ImageButton::place(int x, int y) {
    pressed_image_->move(x, y);
    move(x, y);
}

void ImageButton::restore() {
    pressed_ = false;
    setPixmap(top_);
}

// Any mouse button presses the button.
void ImageButton::mousePressEvent(QMouseEvent*) {
    // The widget stays (it holds the mouse), but paints nothing: the pressed image shows.
    pressed_ = true;
    setPixmap(QPixmap());
    emit pressed();
}

void ImageButton::mouseReleaseEvent(QMouseEvent*) {
    if (!pressed_) return;
    emit released();
    if (pressed_) restore();
}

}  // namespace vellumar
