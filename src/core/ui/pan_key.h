#pragma once
// Space as the pan key of a view while the pointer is over it. Its presses and releases then
// go to the view and not to the control with the keyboard focus, so that panning the board
// never presses a focused button; a text box with the focus keeps its spaces.

#include <QObject>
#include <QPointer>

namespace vellumar {

class SurfaceView;

class PanKey : public QObject {
public:
    // Watches the application's keys for `view`, which it tells with set_pan_key_held.
    explicit PanKey(SurfaceView* view);
    ~PanKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pointer is over the view, and not over a widget that lies above it.
    bool pointer_over_view() const;
    void set_held(bool held);

    QPointer<SurfaceView> view_;
    bool held_ = false;
};

}  // namespace vellumar
