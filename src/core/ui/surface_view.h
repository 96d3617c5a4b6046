#pragma once
// A widget that shows a Surface's drawing at one screen pixel per surface pixel and turns
// mouse and key events into plain values. It repaints only what the surface reports as
// changed, so an idle view costs nothing.

#include <QWidget>

#include "core/mouse_button.h"
#include "core/surface.h"

namespace vellumar {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(Surface& surface, QWidget* parent = nullptr);

    Surface& surface() { return surface_; }
    // Shows what changed on the surface since the last call, and follows its size.
    void sync();

signals:
    void mousePressed(MouseButton button, float x, float y);
    void mouseMoved(MouseButton buttons, float x, float y);
    void mouseReleased(MouseButton button, float x, float y);
    void keyPressed(int key_code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Surface& surface_;
};

// The key code a board handler sees: F1 .. F12 as 112 .. 123, letters and digits as their
// upper-case character, other keys as Qt's code.
int legacy_key_code(int qt_key);

}  // namespace vellumar
