// The main window's tile transforms: quarter turns on the slot displays, the Custom panels,
// the Effects panel's flips, "Remove" and filters, and the Opaque / Transparent switch.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "core/ui/surface_view.h"
#include "filters/filter_list.h"
#include "filters/filter_panel.h"
#include "shell/ui/click_label.h"
#include "shell/ui/custom_rotation_panel.h"
#include "shell/ui/effects_panel.h"
#include "shell/ui/filter_settings_area.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/settings_panel.h"
#include "transform/flip.h"

namespace vellumar {

using namespace layout;

namespace {

// The Custom panels stand just above the Effects panel; both move up as one when the
// window is too short for the Effects panel to show whole.
constexpr int kCustomPanelTop = 360;
constexpr int kEffectsPanelTop = 436;
constexpr int kPanelMargin = 4;

int index_of(SlotSide side) { return side == SlotSide::Left ? 0 : 1; }

}  // namespace

// --- What a turn asks of the window ------------------------------------------------------

std::string MainWindow::TransformHost::angle_text(SlotSide side) {
    return window_.custom_panels_[index_of(side)]->angle_box->text().toStdString();
}

void MainWindow::TransformHost::set_angle_text(SlotSide side, const std::string& text) {
    window_.custom_panels_[index_of(side)]->angle_box->setText(QString::fromStdString(text));
}

bool MainWindow::TransformHost::anti_alias() {
    return window_.settings_->anti_alias->checkState() != Qt::Unchecked;
}

void MainWindow::TransformHost::close_tileset_window() { window_.close_tileset_window(); }

void MainWindow::TransformHost::stop_display_refresh() { ++window_.display_refresh_stops_; }

void MainWindow::TransformHost::start_display_refresh() {
    if (window_.display_refresh_stops_ > 0) --window_.display_refresh_stops_;
    window_.show_slot_changes();
}

void MainWindow::TransformHost::show_custom_panel(SlotSide side) {
    window_.show_custom_panel(side);
}

// --- Building ----------------------------------------------------------------------------

void MainWindow::build_transform_controls() {
    effects_panel_ = new EffectsPanel(central_);
    effects_panel_->move(kBoardLeft, kEffectsPanelTop);
    effects_panel_->hide();
    connect(effects_panel_->flip_right, &ClickLabel::clicked, this,
            &MainWindow::flip_right_clicked);
    connect(effects_panel_->flip_up, &ClickLabel::clicked, this, &MainWindow::flip_up_clicked);
    connect(effects_panel_->remove_label, &ClickLabel::clicked, this, &MainWindow::remove_clicked);
    connect(effects_panel_, &EffectsPanel::effectlistDoubleClicked, this,
            &MainWindow::effectlist_double_clicked);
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
                [this, side] { turn_clicked(side); });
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
            [this] { turn_clicked(SlotSide::Left); });
    connect(custom_panels_[0], &CustomRotationPanel::angleBoxHovered, this,
            &MainWindow::show_turn_buttons_at_rest);
    connect(custom_panels_[1], &CustomRotationPanel::angleBoxHovered, this,
            [this] { custom_panels_[1]->turn_button->set_colors(colors::light_red); });

    for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
        SurfaceView* view = slot_views_[index_of(side)];
        view->setMouseTracking(true);
        connect(view, &SurfaceView::mouseReleased, this,
                [this, side](MouseButton button, float, float) {
                    slot_display_released(side, button);
                });
        connect(view, &SurfaceView::mouseMoved, this,
                [this, side] { slot_captions_[index_of(side)]->setText("Rotate!"); });
    }

    for (ClickLabel* label : {opaque_label_, transparent_label_}) {
        connect(label, &ClickLabel::clicked, this,
                label == opaque_label_ ? &MainWindow::opaque_clicked
                                       : &MainWindow::transparent_clicked);
    }
}

void MainWindow::place_panels_over_board(int inner_height) {
    constexpr int kCustomAbove = kEffectsPanelTop - kCustomPanelTop;
    const int fits = inner_height - effects_panel_->height() - kPanelMargin;
    // Never up into the top bar.
    const int effects_top = std::clamp(fits, kTopBarBottom + kCustomAbove, kEffectsPanelTop);
    effects_panel_->move(effects_panel_->x(), effects_top);
    for (CustomRotationPanel* panel : custom_panels_) {
        panel->move(panel->x(), effects_top - kCustomAbove);
    }
}

TurnContext MainWindow::turn_context() {
    return {state_, tile_slots_, sound_, ports_.dialogs, ports_.event_loop, transform_host_};
}

LayerSwitchContext MainWindow::layer_context() {
    return {state_, tile_slots_,       tileset_window_state_.hover_color,
            sound_, ports_.event_loop, [this] { show_layer_buttons(); }};
}

// --- Slot displays and the Custom panels -------------------------------------------------

void MainWindow::slot_display_released(SlotSide side, MouseButton button) {
    TurnContext context = turn_context();
    release_on_slot_display(button, side, context);
    show_slot_changes();
}

void MainWindow::turn_clicked(SlotSide side) {
    TurnContext context = turn_context();
    turn_button_clicked(side, context);
    show_slot_changes();
}

void MainWindow::show_custom_panel(SlotSide side) {
    for (QWidget* panel : {static_cast<QWidget*>(custom_panels_[index_of(side)]),
                           static_cast<QWidget*>(effects_panel_)}) {
        panel->show();
        panel->raise();
    }
}

void MainWindow::move_custom_panels(PanelSwitch panels) {
    if (panels == PanelSwitch::None) return;
    const SlotSide to = panels == PanelSwitch::ToLeft ? SlotSide::Left : SlotSide::Right;
    custom_panels_[1 - index_of(to)]->hide();
    show_custom_panel(to);
}

void MainWindow::custom_close_clicked(SlotSide side) {
    close_custom_panel(side, state_);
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
    for (CustomRotationPanel* p : custom_panels_) p->turn_button->set_colors(colors::light_red);
}

void MainWindow::reset_custom_panel_hover() {
    custom_panels_[1]->close_label->set_colors(colors::pink);
    show_turn_buttons_at_rest();
}

// --- Flips -------------------------------------------------------------------------------

void MainWindow::flip_right_clicked() {
    flip_horizontal(tile_slots_, state_.current_slot, sound_);
    show_slot_changes();
}

void MainWindow::flip_up_clicked() {
    flip_vertical(tile_slots_, state_.current_slot, sound_);
    show_slot_changes();
}

// --- Filters -----------------------------------------------------------------------------

int MainWindow::effects_panel_width() const { return effects_panel_->width(); }

QString MainWindow::grayscale_channel() const {
    return effects_panel_->settings_area->grayscale->currentText();
}

void MainWindow::remove_clicked() {
    remove_filters(tile_slots_, state_.current_slot, sound_);
    show_slot_changes();
}

void MainWindow::effectlist_double_clicked() {
    // Colorize and the paint colours share the editor's one colour chooser: it opens on the
    // colour last accepted in either, so the tint chosen here is where the next one starts.
    effectlist_dblclick(effects_panel_->selected_entry(), tile_slots_, state_,
                        effects_panel_->settings_now(), ports_.dialogs, sound_);
    show_slot_changes();
}

// --- The layer switch --------------------------------------------------------------------

void MainWindow::show_layer_buttons() {
    const bool opaque = state_.layer_mode == LayerMode::Opaque;
    opaque_label_->set_colors(opaque ? colors::cyan : colors::pink);
    transparent_label_->set_colors(opaque ? colors::pink : colors::cyan);
}

void MainWindow::opaque_clicked() {
    LayerSwitchContext context = layer_context();
    // An anti-aliased turn is drawn again with the opaque arithmetic.
    if (switch_to_opaque(context)) show_slot_changes();
}

void MainWindow::transparent_clicked() {
    LayerSwitchContext context = layer_context();
    if (switch_to_transparent(context)) show_slot_changes();
}

}  // namespace vellumar
