#include "tiles/ui/tile_outline.h"

#include <algorithm>

#include "core/ui/qt_colors.h"

namespace vellumar {
namespace {

constexpr int kLineWidth = 2;

void paint_strip(QWidget& strip, ColorRef color) {
    QPalette palette = strip.palette();
    palette.setColor(QPalette::Window, to_qcolor(color));
    strip.setPalette(palette);
}

}  // namespace

std::array<QRect, 4> outline_strips(const QRect& r) {
    const int top = std::min(kLineWidth, r.height());
    const int bottom = std::min(kLineWidth, r.height() - top);
    const int left = std::min(kLineWidth, r.width());
    const int right = std::min(kLineWidth, r.width() - left);
    const int side = r.height() - top - bottom;
    return {QRect(r.x(), r.y(), r.width(), top),
            QRect(r.x(), r.y() + r.height() - bottom, r.width(), bottom),
            QRect(r.x(), r.y() + top, left, side),
            QRect(r.x() + r.width() - right, r.y() + top, right, side)};
}

TileOutline::TileOutline(QWidget* view, ColorRef color) : QWidget(view), color_(color) {
    // Nothing of this widget reaches the screen, so moving it repaints nothing; and the
    // pointer passes through it and the strips to the view.
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QPointer<QWidget>& strip : strips_) {
        strip = new QWidget(view);
        strip->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Filled with one colour, a strip covers its own pixels: a move repaints the view
        // only where the strip was.
        strip->setAutoFillBackground(true);
        paint_strip(*strip, color_);
    }
    place_strips();
}

TileOutline::~TileOutline() {
    for (QPointer<QWidget>& strip : strips_) delete strip.data();
}

void TileOutline::set_color(ColorRef color) {
    color_ = color;
    for (QPointer<QWidget>& strip : strips_) {
        if (strip) paint_strip(*strip, color_);
    }
}

void TileOutline::setVisible(bool visible) {
    QWidget::setVisible(visible);
    place_strips();
    for (QPointer<QWidget>& strip : strips_) {
        if (strip) strip->setVisible(visible);
    }
}

void TileOutline::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    place_strips();
}

void TileOutline::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_strips();
}

void TileOutline::place_strips() {
    const std::array<QRect, 4> rects = outline_strips(geometry());
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        if (strips_[i]) strips_[i]->setGeometry(rects[i]);
    }
}

}  // namespace vellumar
