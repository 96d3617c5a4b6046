#pragma once
// A widget that shows a Surface's drawing at a zoom (one screen pixel per surface pixel
// unless told otherwise) and turns mouse and key events into plain values, in surface
// pixels. It repaints only what the surface reports as changed, so an idle view costs
// nothing.

#include <QPoint>
#include <QWidget>
#include <memory>

#include "core/mouse_button.h"
#include "core/pan_gesture.h"
#include "core/surface.h"
#include "core/zoom.h"
#include "core/zoomed_pixels.h"

namespace vellumar {

class PanKey;

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(Surface& surface, QWidget* parent = nullptr);
    ~SurfaceView() override;

    Surface& surface() { return surface_; }
    // Shows what changed on the surface since the last call, and follows its size unless
    // it shows a part.
    void sync();

    // Shows the part of the surface at `zoom` from `origin` on (the zoomed pixel at the view's
    // top-left corner) in a view of `geometry` that stays where it is: a board scrolled
    // inside the room its window has for it. The view then no longer follows the surface's
    // size, so it never reaches beyond that room, under the widgets beside it.
    void show_part(const QRect& geometry, QPoint origin, Zoom zoom = Zoom());
    QPoint origin() const { return origin_; }
    Zoom zoom() const { return zoom_; }
    // Where a rectangle of the surface shows in the view.
    QRect on_view(const QRect& on_surface) const;
    // The surface pixel that the view's pixel `at` shows.
    QPoint surface_at(QPointF at) const;

    // The wheel, Space with a drag, and a drag of `drag_button` (None for none) move what the
    // view shows instead of reaching the surface: the view reports them as wheelTurned and
    // panned. Off at first, when the wheel goes to the widgets beneath.
    void set_navigation(bool on);
    void set_pan_drag_button(MouseButton button) { pan_.set_drag_button(button); }
    // Space, held over the view, as PanKey reports it.
    void set_pan_key_held(bool held);
    bool pan_key_held() const { return pan_key_held_; }

signals:
    void mousePressed(MouseButton button, float x, float y);
    void mouseMoved(MouseButton buttons, float x, float y);
    void mouseReleased(MouseButton button, float x, float y);
    void keyPressed(int key_code);
    // The wheel over the view, as Qt reports it: eighths of a degree, at `at` in the view.
    void wheelTurned(QPoint angle_delta, Qt::KeyboardModifiers modifiers, QPointF at);
    // The pointer dragged the view's content by (dx, dy) screen pixels.
    void panned(int dx, int dy);
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The surface's changes since they were last taken: the reduced copies forget them and
    // the view repaints where they show.
    void take_changes();
    void show_pan_cursor();

    Surface& surface_;
    QSize shown_size_;  // the surface's size when it was last shown
    bool follows_size_ = true;
    QPoint origin_;
    Zoom zoom_;
    ReducedPixels reduced_;
    PanGesture pan_;
    std::unique_ptr<PanKey> pan_key_;
    bool pan_key_held_ = false;
    QPoint pressed_pixel_;  // where a press that may yet be a click was made
};

// The key code a board handler sees: F1 .. F12 as 112 .. 123, letters and digits as their
// upper-case character, other keys as Qt's code.
int legacy_key_code(int qt_key);

}  // namespace vellumar
