// The main window's tile transforms: quarter turns on the slot displays, the Custom panels,
// the Effects panel's flips, "Remove" and filters, and the Opaque / Transparent switch.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "shell/ui/custom_rotation_panel.h"
#include "shell/ui/effects_panel.h"
#include "shell/ui/filter_settings_area.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/settings_panel.h"
#include "shell/ui/slot_display.h"

namespace vellumar {

using namespace layout;

namespace {

// The Custom panels stand just above the Effects panel; both move up as one when the
// window is too short for the Effects panel to show whole.
constexpr int kCustomPanelTop = 360;
// Together with kCustomPanelTop this fixes the distance between the two kinds of panel: 436 - 360
// = 76 pixels, kept when they move up.
constexpr int kEffectsPanelTop = 436;
constexpr int kPanelMargin = 4;

// The index serves custom_panels_, slot_views_ and slot_captions_ alike, and 1 minus it gives the
// other side.
int index_of(SlotSide side) { return side == SlotSide::Left ? 0 : 1; }

}  // namespace

// --- What a turn reads from the window -------------------------------------------------

std::string MainWindow::angle_text(SlotSide side) {
    make_transform_panels();
    return custom_panels_[index_of(side)]->angle_box->text().toStdString();
}

void MainWindow::set_angle_text(SlotSide side, const std::string& text) {
    make_transform_panels();
    custom_panels_[index_of(side)]->angle_box->setText(QString::fromStdString(text));
}

// Unticked until the user ticks it in the settings panel.
bool MainWindow::anti_alias() {
    return settings_ && settings_->anti_alias->checkState() != Qt::Unchecked;
}

// --- Building ----------------------------------------------------------------------------

void MainWindow::build_transform_controls() {
    for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
        SlotDisplay* view = slot_views_[index_of(side)];
        view->setMouseTracking(true);
        connect(view, &SurfaceView::mouseReleased, this,
                [this, side](MouseButton button, float, float) {
                    editor_.slot_display_released(side, button);
                });
        connect(view, &SlotDisplay::keyClicked, this,
                [this, side](MouseButton button) { editor_.slot_display_released(side, button); });
        connect(view, &SurfaceView::mouseMoved, this,
                [this, side] { slot_captions_[index_of(side)]->setText("Rotate!"); });
    }

    connect(opaque_label_, &ClickLabel::clicked, this, [this] { editor_.opaque_clicked(); });
    connect(transparent_label_, &ClickLabel::clicked, this,
            [this] { editor_.transparent_clicked(); });
}

// The Effects panel and the Custom panels stay hidden until a slot's menu opens one: they are
// made then, or when a turn first reads an angle box, as the start-up would have left them.
void MainWindow::make_transform_panels() {
    if (effects_panel_) return;
    effects_panel_ = new EffectsPanel(central_);
    effects_panel_->move(kBoardLeft, kEffectsPanelTop);
    effects_panel_->hide();
    // The start-up's width and grayscale channel.
    effects_panel_->set_panel_width(EffectsPanel::kCollapsedWidth);
    effects_panel_->settings_area->grayscale->setCurrentText("0");
    connect(effects_panel_->flip_right, &ClickLabel::clicked, this,
            [this] { editor_.flip_right_clicked(); });
    connect(effects_panel_->flip_up, &ClickLabel::clicked, this,
            [this] { editor_.flip_up_clicked(); });
    connect(effects_panel_->remove_label, &ClickLabel::clicked, this,
            [this] { editor_.remove_clicked(); });
    connect(effects_panel_, &EffectsPanel::effectlistDoubleClicked, this, [this] {
        editor_.effectlist_double_clicked(effects_panel_->selected_entry(),
                                          effects_panel_->settings_now());
    });
    // The panel puts its own labels back; the right Custom panel's "Close" turns pink too.
    connect(effects_panel_, &EffectsPanel::backgroundHovered, this,
            [this] { custom_panels_[1]->close_label->set_colors(colors::pink); });

    int x = kBoardLeft;
    for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
        auto* panel = new CustomRotationPanel(side, central_);
        custom_panels_[index_of(side)] = panel;
        panel->move(x, kCustomPanelTop);
        panel->hide();
        x += panel->width() + 6;
        connect(panel->turn_button, &ClickLabel::clicked, this,
                [this, side] { editor_.turn_clicked(side); });
        connect(panel->close_label, &ClickLabel::clicked, this,
                [this, side] { custom_close_clicked(side); });
        // Over a panel's background its "Close" turns pink again and both "R" light red.
        connect(panel, &CustomRotationPanel::backgroundHovered, this, [this, panel] {
            panel->close_label->set_colors(colors::pink);
            show_turn_buttons_at_rest();
        });
    }
    // Enter works in the left panel's box only.
    connect(custom_panels_[0], &CustomRotationPanel::enterReleased, this,
            [this] { editor_.turn_clicked(SlotSide::Left); });
    connect(custom_panels_[0], &CustomRotationPanel::angleBoxHovered, this,
            &MainWindow::show_turn_buttons_at_rest);
    connect(custom_panels_[1], &CustomRotationPanel::angleBoxHovered, this,
            [this] { custom_panels_[1]->turn_button->set_colors(colors::light_red); });
    place_panels_over_board(h_scroll_->y());
}

void MainWindow::place_panels_over_board(int room_bottom) {
    if (!effects_panel_) return;
    constexpr int kCustomAbove = kEffectsPanelTop - kCustomPanelTop;
    const int fits = room_bottom - effects_panel_->height() - kPanelMargin;
    // Never up into the top bar.
    const int effects_top = std::clamp(fits, kTopBarBottom + kCustomAbove, kEffectsPanelTop);
    effects_panel_->move(effects_panel_->x(), effects_top);
    for (CustomRotationPanel* panel : custom_panels_) {
        panel->move(panel->x(), effects_top - kCustomAbove);
    }
}

// --- The Custom panels -------------------------------------------------------------------

void MainWindow::custom_panel_opened(SlotSide side) {
    make_transform_panels();
    for (QWidget* panel : {static_cast<QWidget*>(custom_panels_[index_of(side)]),
                           static_cast<QWidget*>(effects_panel_)}) {
        panel->show();
        panel->raise();
    }
}

void MainWindow::custom_panels_moved(PanelSwitch panels) {
    if (panels == PanelSwitch::None) return;
    make_transform_panels();
    const SlotSide to = panels == PanelSwitch::ToLeft ? SlotSide::Left : SlotSide::Right;
    custom_panels_[1 - index_of(to)]->hide();
    custom_panel_opened(to);
}

void MainWindow::custom_close_clicked(SlotSide side) {
    editor_.custom_close_clicked(side);
    make_transform_panels();
    CustomRotationPanel* panel = custom_panels_[index_of(side)];
    panel->close_label->set_colors(colors::pink);
    panel->hide();
    effects_panel_->hide();
}

void MainWindow::restore_slot_captions() {
    slot_captions_[0]->setText("Left");
    slot_captions_[1]->setText("Right");
}

void MainWindow::show_turn_buttons_at_rest() {
    if (!effects_panel_) return;
    for (CustomRotationPanel* p : custom_panels_) p->turn_button->set_colors(colors::light_red);
}

void MainWindow::reset_custom_panel_hover() {
    if (!effects_panel_) return;
    custom_panels_[1]->close_label->set_colors(colors::pink);
    show_turn_buttons_at_rest();
}

// --- Filters -----------------------------------------------------------------------------

int MainWindow::effects_panel_width() {
    make_transform_panels();
    return effects_panel_->width();
}

QString MainWindow::grayscale_channel() {
    make_transform_panels();
    return effects_panel_->settings_area->grayscale->currentText();
}

// --- The layer switch --------------------------------------------------------------------

void MainWindow::show_layer_buttons() {
    const bool opaque = editor_.state().layer_mode == LayerMode::Opaque;
    opaque_label_->set_colors(opaque ? colors::cyan : colors::pink);
    transparent_label_->set_colors(opaque ? colors::pink : colors::cyan);
}

}  // namespace vellumar
