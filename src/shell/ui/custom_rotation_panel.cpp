/*
 * Builds a small panel for one slot side and turns raw pointer and key events into signals. The
 * side picks just the object names; layout and behaviour are the same for both. Moves over the
 * angle box come through the event filter, moves over the panel's bare surface through
 * mouseMoveEvent, and the two labels report their own.
 */
#include "shell/ui/custom_rotation_panel.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/ui/overlay_panel.h"
#include "shell/ui/click_label.h"

namespace vellumar {

CustomRotationPanel::CustomRotationPanel(SlotSide side, QWidget* parent) : QFrame(parent) {
    const bool left = side == SlotSide::Left;
    style_overlay_panel(*this, left ? "frmCustomL" : "frmCustomR");
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    add_title_bar(*this, *layout, "Custom", left ? "lblCustomL" : "lblCustomR");
    auto* row = new QHBoxLayout();
    row->setSpacing(4);
    layout->addLayout(row);

    angle_box = new QLineEdit("90", this);
    angle_box->setObjectName(left ? "txtAngle2" : "txtAngle");
    angle_box->setToolTip("Angle in Degrees");
    angle_box->setFixedWidth(56);
    angle_box->setMouseTracking(true);
    // The line edit receives its own key and mouse events, so the panel sees them by filtering;
    // the tracking set above makes moves arrive with no button held.
    angle_box->installEventFilter(this);
    turn_button = new ClickLabel(left ? "cmdRLeft" : "cmdRRight", "R", this);
    turn_button->set_colors(colors::light_red);
    turn_button->setFixedSize(24, 20);
    close_label = new ClickLabel(left ? "cmdRCancelleft" : "Command3", "Close", this);
    close_label->set_colors(colors::pink);
    close_label->setFixedSize(48, 20);
    row->addWidget(angle_box);
    row->addWidget(turn_button);
    row->addWidget(close_label);
    // Under the pointer each label turns white; the window brings the colours back.
    for (ClickLabel* label : {turn_button, close_label}) {
        connect(label, &ClickLabel::hovered, label, [label] { label->set_colors(colors::white); });
    }
    adjustSize();
}

// The labels accept their moves, so a move over them does not travel up to here and cannot undo
// their white.
void CustomRotationPanel::mouseMoveEvent(QMouseEvent* event) {
    QFrame::mouseMoveEvent(event);
    emit backgroundHovered();
}

bool CustomRotationPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == angle_box) {
        if (event->type() == QEvent::MouseMove) {
            emit angleBoxHovered();
        } else if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) emit enterReleased();
        }
    }
    // The base returns false, so the angle box still handles the event itself.
    return QFrame::eventFilter(watched, event);
}

}  // namespace vellumar
