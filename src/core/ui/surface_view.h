#pragma once
// A widget that shows a Surface's drawing at one screen pixel per surface pixel and turns
// mouse and key events into plain values, in surface pixels. It repaints only what the
// surface reports as changed, so an idle view costs nothing.

#include <QWidget>

#include "core/mouse_button.h"
#include "core/surface.h"

namespace vellumar {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(Surface& surface, QWidget* parent = nullptr);

    Surface& surface() { return surface_; }
    // Shows what changed on the surface since the last call, and follows its size unless
    // it shows a part.
    void sync();

    // Shows the part of the surface from `origin` on (the surface pixel at the view's
    // top-left corner) in a view of `geometry` that stays where it is: a board scrolled
    // inside the room its window has for it. The view then no longer follows the surface's
    // size, so it never reaches beyond that room, under the widgets beside it.
    void show_part(const QRect& geometry, QPoint origin);
    QPoint origin() const { return origin_; }

signals:
    void mousePressed(MouseButton button, float x, float y);
    void mouseMoved(MouseButton buttons, float x, float y);
    void mouseReleased(MouseButton button, float x, float y);
    void keyPressed(int key_code);
    // The pointer went off the view.
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The surface pixel under the pointer, with its fraction.
    QPointF on_surface(const QMouseEvent* event) const;

    Surface& surface_;
    QSize shown_size_;  // the surface's size when it was last shown
    bool follows_size_ = true;
    QPoint origin_;
};

// The key code a board handler sees: F1 .. F12 as 112 .. 123, letters and digits as their
// upper-case character, other keys as Qt's code.
int legacy_key_code(int qt_key);

}  // namespace vellumar
