#pragma once
// Turning a slot's tile: a left click on its display steps through the quarter turns, the
// "R" button of its Custom panel turns it by the angle typed there. Every turn rebuilds the
// store from the main copy, so turns never pile up.

#include <string>

#include "core/dialog_port.h"
#include "core/event_loop_port.h"
#include "core/mouse_button.h"
#include "core/sound_cues.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"

namespace vellumar {

inline constexpr const char* kCannotRotateText =
    "Vellumar cannot rotate this tile. Since this tile has different width and height.";
inline constexpr const char* kCannotRotateTitle = "Oops! Sorry...";

// What a turn needs from the window around it.
class TurnHost {
public:
    virtual ~TurnHost() = default;
    // The slot's angle box: txtAngle2 for Left, txtAngle for Right.
    virtual std::string angle_text(SlotSide side) = 0;
    virtual void set_angle_text(SlotSide side, const std::string& text) = 0;
    // chkAntiAlias, read at every turn: on unless unchecked.
    virtual bool anti_alias() = 0;
    virtual void close_tileset_window() = 0;
    // The refresh that copies the stores onto the slot displays: held off during a turn so
    // that a display never shows a half-drawn store.
    virtual void stop_display_refresh() = 0;
    virtual void start_display_refresh() = 0;
    // The slot's Custom panel and the effects panel appear; the other slot's panel stays.
    virtual void show_custom_panel(SlotSide side) = 0;
};

struct TurnContext {
    EditorState& editor;
    TileSlots& tile_slots;
    SoundCues& sound;
    DialogPort& dialogs;
    EventLoopPort& loop;
    TurnHost& host;
};

// The common steps of every turn: the display refresh stops and the pointer is busy; the
// store is cleared, events run once, the main copy is turned into the store and the mask copy
// into the mask (turn_tile, by the layer mode), and the slot's recipe holds the turn alone;
// then the pointer and the refresh come back.
void turn_slot(SlotSide side, double degrees, TurnContext& context);

// A release on a slot's display (leftclick, rightclick). Left: the next quarter turn of the
// cycle 90, 180, 270, 0, written into the angle box. Any other button opens the slot's
// Custom panel and the effects panel and makes it current_slot.
void release_on_slot_display(MouseButton button, SlotSide side, TurnContext& context);

// "R" of a Custom panel (and Enter in the left one's angle box): turns the tile and its mask
// by the angle in the box; the quarter-turn cycle stays where it was.
void turn_button_clicked(SlotSide side, TurnContext& context);

// "Close" of a Custom panel: no panel is open any more. Closing the left one makes Right
// the current slot; closing the right one leaves current_slot as it was.
void close_custom_panel(SlotSide side, EditorState& editor);

}  // namespace vellumar
