#pragma once
// A line drawn over the window, as a form designer's line control: solid or dashed, along
// the longer side of its rectangle. It is only drawn; the pointer passes through it to
// what lies beneath, so the hover resets of the area around it still run.

#include <QWidget>

#include "core/color_ref.h"

namespace vellumar {

class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(const QString& name, ColorRef colour, Qt::PenStyle style, QWidget* parent);

    ColorRef colour() const { return colour_; }
    Qt::PenStyle pen_style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef colour_;
    Qt::PenStyle style_;
};

}  // namespace vellumar
