#pragma once
// Shape2: the rectangle that shows where the next stamp lands. It lies over the board and
// never touches the board's pixels; the pointer passes through it.

#include <QWidget>

#include "core/color_ref.h"

namespace vellumar {

class FocusCursor : public QWidget {
public:
    explicit FocusCursor(QWidget* board);
    void set_color(ColorRef color);
    ColorRef color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef color_ = colors::red;
};

}  // namespace vellumar
