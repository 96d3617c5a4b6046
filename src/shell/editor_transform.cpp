// The editor's tile transforms: quarter and custom turns, the Custom panels, the flips,
// "Remove" and the filters, and the Opaque / Transparent switch.

#include "filters/filter_panel.h"
#include "shell/editor.h"
#include "transform/flip.h"

namespace vellumar {

// --- What a turn asks of its surroundings ----------------------------------------------

std::string Editor::TurnSurroundings::angle_text(SlotSide side) {
    return editor_.view_.angle_text(side);
}

void Editor::TurnSurroundings::set_angle_text(SlotSide side, const std::string& text) {
    editor_.view_.set_angle_text(side, text);
}

bool Editor::TurnSurroundings::anti_alias() { return editor_.view_.anti_alias(); }

void Editor::TurnSurroundings::close_tileset_window() { editor_.close_tileset_window(); }

void Editor::TurnSurroundings::stop_display_refresh() { ++editor_.display_refresh_stops_; }

void Editor::TurnSurroundings::start_display_refresh() {
    if (editor_.display_refresh_stops_ > 0) --editor_.display_refresh_stops_;
    editor_.show_slot_changes();
}

void Editor::TurnSurroundings::show_custom_panel(SlotSide side) {
    editor_.view_.custom_panel_opened(side);
}

TurnContext Editor::turn_context() {
    return {state_, tile_slots_, sound_, ports_.dialogs, ports_.event_loop, turn_surroundings_};
}

// --- Slot displays and the Custom panels -------------------------------------------------

void Editor::slot_display_released(SlotSide side, MouseButton button) {
    TurnContext context = turn_context();
    release_on_slot_display(button, side, context);
    show_slot_changes();
}

void Editor::turn_clicked(SlotSide side) {
    TurnContext context = turn_context();
    turn_button_clicked(side, context);
    show_slot_changes();
}

void Editor::custom_close_clicked(SlotSide side) { close_custom_panel(side, state_); }

// --- Flips, Remove and the filters ------------------------------------------------------

void Editor::flip_right_clicked() {
    flip_horizontal(tile_slots_, state_.current_slot, sound_);
    show_slot_changes();
}

void Editor::flip_up_clicked() {
    flip_vertical(tile_slots_, state_.current_slot, sound_);
    show_slot_changes();
}

void Editor::remove_clicked() {
    remove_filters(tile_slots_, state_.current_slot, sound_);
    show_slot_changes();
}

void Editor::effectlist_double_clicked(std::string_view entry, const FilterSettings& settings) {
    // Colorize and the paint colours share the editor's one colour chooser: it opens on the
    // colour last accepted in either, so the tint chosen here is where the next one starts.
    effectlist_dblclick(entry, tile_slots_, state_, settings, ports_.dialogs, sound_);
    show_slot_changes();
}

// --- The layer switch --------------------------------------------------------------------

LayerSwitchContext Editor::layer_switch_context() {
    return {state_, tile_slots_,       tileset_window_state_.hover_color,
            sound_, ports_.event_loop, [this] { view_.layer_mode_changed(); }};
}

void Editor::opaque_clicked() {
    LayerSwitchContext context = layer_switch_context();
    // An anti-aliased turn is drawn again with the opaque arithmetic.
    if (switch_to_opaque(context)) show_slot_changes();
}

void Editor::transparent_clicked() {
    LayerSwitchContext context = layer_switch_context();
    if (switch_to_transparent(context)) show_slot_changes();
}

}  // namespace vellumar
