#pragma once
// frmCustomL and frmCustomR, a slot's advanced options: the angle box, "R" to turn the
// slot's tile by that angle, and "Close". It only holds the controls and reports the pointer
// and the Enter key; the main window handles the rest.

#include <QFrame>

#include "state/editor_state.h"

class QLineEdit;

namespace vellumar {

class ClickLabel;

class CustomRotationPanel : public QFrame {
    Q_OBJECT
public:
    CustomRotationPanel(SlotSide side, QWidget* parent);

    QLineEdit* angle_box;     // txtAngle2 (Left) / txtAngle (Right), "90" at start
    ClickLabel* turn_button;  // cmdRLeft / cmdRRight "R"
    ClickLabel* close_label;  // cmdRCancelleft / Command3 "Close"

signals:
    // The pointer moved over the panel itself, not over one of its controls.
    void backgroundHovered();
    void angleBoxHovered();
    // Enter (or the keypad's Enter) was released in the angle box.
    void enterReleased();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vellumar
