#include "tiles/ui/tile_outline.h"

#include <QPainter>
#include <algorithm>

#include "core/ui/qt_colors.h"

namespace vellumar {
namespace {

constexpr int kLineWidth = 2;

}  // namespace

// One side of the outline. It paints its colour over the view instead of being an opaque
// widget: Qt moves an opaque child that nothing covers by copying its pixels, then marks the
// view beneath it as moved, and paints a moved view's next repaint (a stamp, the window
// becoming active again) over the widgets that lie above it. The board's view lies under the
// top bar and the panels, and would cover them. A strip the view shows through is moved by
// repainting the view where it was and where it goes.
class OutlineStrip : public QWidget {
public:
    OutlineStrip(QWidget* view, ColorRef color) : QWidget(view), color_(to_qcolor(color)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void set_color(ColorRef color) {
        color_ = to_qcolor(color);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

private:
    QColor color_;
};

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
    for (QPointer<OutlineStrip>& strip : strips_) strip = new OutlineStrip(view, color_);
    place_strips();
}

TileOutline::~TileOutline() {
    for (QPointer<OutlineStrip>& strip : strips_) delete strip.data();
}

void TileOutline::set_color(ColorRef color) {
    color_ = color;
    for (QPointer<OutlineStrip>& strip : strips_) {
        if (strip) strip->set_color(color_);
    }
}

void TileOutline::setVisible(bool visible) {
    QWidget::setVisible(visible);
    place_strips();
    for (QPointer<OutlineStrip>& strip : strips_) {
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
