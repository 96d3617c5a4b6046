#pragma once
// A label that works as a button: clicked on a release over it, hovered on pointer moves
// over it, and when it comes under a pointer that rests.

#include <QLabel>

#include "core/color_ref.h"

namespace vellumar {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(const QString& name, const QString& text, QWidget* parent);
    // The background and text colours.
    void set_colors(ColorRef back, ColorRef text = colors::black);
    ColorRef back_color() const { return back_; }

signals:
    void pressed();
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    ColorRef back_ = kNoPixel;  // none yet
    ColorRef text_ = kNoPixel;
};

}  // namespace vellumar
