#include "shell/ui/effects_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/ui/overlay_panel.h"
#include "shell/ui/click_label.h"

namespace vellumar {
namespace {

constexpr ColorRef kFlipBack = 0x80C0FF;  // light orange
constexpr int kPanelHeight = 300;

ClickLabel* flip_label(const char* name, const char* caption, const char* tip, QWidget* parent) {
    auto* label = new ClickLabel(name, caption, parent);
    label->setToolTip(tip);
    label->set_colors(kFlipBack);
    label->setFixedHeight(22);
    // Under the pointer a flip turns white; the panel's background brings the colour back.
    QObject::connect(label, &ClickLabel::hovered, label,
                     [label] { label->set_colors(colors::white); });
    return label;
}

}  // namespace

EffectsPanel::EffectsPanel(QWidget* parent) : QFrame(parent) {
    style_overlay_panel(*this, "frmEffects");
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    add_title_bar(*this, *layout, "Effects", "lblEffectsTitle");
    flip_right = flip_label("cmdMirror1", "Flip Right", "Flip Horizontally", this);
    flip_up = flip_label("cmdFlip", "Flip Up", "Flip Vertically", this);
    layout->addWidget(flip_right);
    layout->addWidget(flip_up);
    layout->addStretch();  // the filters' place
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (ClickLabel* label : {flip_right, flip_up}) label->setFixedWidth(kCollapsedWidth - 16);
    set_panel_width(kCollapsedWidth);
}

void EffectsPanel::set_panel_width(int width) { setFixedSize(width, kPanelHeight); }

void EffectsPanel::mouseMoveEvent(QMouseEvent* event) {
    QFrame::mouseMoveEvent(event);
    emit backgroundHovered();
}

}  // namespace vellumar
