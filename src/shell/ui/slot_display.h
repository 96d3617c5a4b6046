#pragma once
// leftclick and rightclick, the slot displays of the left panel: views of a slot's display
// surface that the keyboard reaches too. Space or Enter on a focused display is its left
// click (a quarter turn), the menu key its right click (the slot's advanced options).

#include "core/ui/surface_view.h"

namespace vellumar {

class SlotDisplay : public SurfaceView {
    Q_OBJECT
public:
    SlotDisplay(Surface& display, QWidget* parent);

signals:
    // A key pressed the display as this mouse button would.
    void keyClicked(MouseButton button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vellumar
