#pragma once
// A tile's two-pixel outline shown over a view: the focus cursor over the board and the
// selection square over a tile set. The widget itself holds the rectangle and draws nothing; four
// thin strips beside it in the view draw the outline. A move then repaints the view where the
// strips were and where they go, not under the whole rectangle twice, as a see-through widget of
// that size would.

#include <QPointer>
#include <QWidget>
#include <array>

#include "core/color_ref.h"

namespace vellumar {

class OutlineStrip;

class TileOutline : public QWidget {
public:
    // `view` must not be null: the strips are its children, beside this widget.
    TileOutline(QWidget* view, ColorRef color);
    ~TileOutline() override;

    void set_color(ColorRef color);
    ColorRef color() const { return color_; }

    // The strips show and hide with the outline.
    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_strips();

    ColorRef color_;
    std::array<QPointer<OutlineStrip>, 4> strips_;  // top, bottom, left, right
};

// The outermost two-pixel ring of `r` as four rectangles (top, bottom, left, right) that
// do not overlap; those a small rectangle leaves no room for are empty.
std::array<QRect, 4> outline_strips(const QRect& r);

}  // namespace vellumar
