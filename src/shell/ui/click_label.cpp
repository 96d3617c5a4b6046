#include "shell/ui/click_label.h"

#include <QColor>
#include <QMouseEvent>

namespace vellumar {
namespace {

QString css(unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name(); }

}  // namespace

ClickLabel::ClickLabel(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::set_colors(unsigned back, unsigned text) {
    back_ = back;
    setStyleSheet(
        QString("background: %1; color: %2; font-weight: bold; border: 1px solid #806080;")
            .arg(css(back), css(text)));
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

}  // namespace vellumar
