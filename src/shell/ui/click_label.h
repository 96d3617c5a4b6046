#pragma once
// A label that works as a button: clicked on a release over it, hovered on pointer moves
// over it, and when it comes under a pointer that rests. Tab reaches it, and Space or Enter
// presses it as the mouse does; a click leaves the keyboard focus where it was.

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
    // A press and a click, as from the mouse: Escape closes a panel by its own "Close".
    void click();

signals:
    void pressed();
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ColorRef back_ = kNoPixel;  // none yet
    ColorRef text_ = kNoPixel;
    bool key_down_ = false;  // Space or Enter went down here
};

}  // namespace vellumar
