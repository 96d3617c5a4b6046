#pragma once
// frmEffects, the Effects panel beside the tile slots: the two flips now; the filter list,
// "Remove" and the filter settings take the room below them. It only holds the controls;
// the main window handles their clicks.

#include <QFrame>

namespace vellumar {

class ClickLabel;

class EffectsPanel : public QFrame {
    Q_OBJECT
public:
    // Collapsed, the panel shows its left column; open, the filter settings beside it.
    static constexpr int kCollapsedWidth = 144;
    static constexpr int kOpenWidth = 542;

    explicit EffectsPanel(QWidget* parent);
    void set_panel_width(int width);

    ClickLabel* flip_right;  // cmdMirror1 "Flip Right"
    ClickLabel* flip_up;     // cmdFlip "Flip Up"

signals:
    // The pointer moved over the panel itself, not over one of its controls.
    void backgroundHovered();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace vellumar
