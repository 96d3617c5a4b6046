#pragma once
// The rules of the tile-set window: its bars and their change rules, the presets, and the
// selection square that follows the pointer on the slot's grid. The window widget only
// shows this model; a fresh model is made at every opening.

#include <cstdint>
#include <string>

#include "core/rect.h"
#include "core/surface.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"
#include "tiles/tileset_slot.h"

namespace vellumar {

// What outlives every window: which slot is open and the grid the square follows.
struct TilesetWindowState {
    std::int16_t open_tileset = 0;
    std::int16_t margin_top = 4;
    std::int16_t margin_left = 4;
    std::int16_t snap = 50;
    // The bitmap's colour under the pointer in colour-selection mode; mask builds reset it.
    ColorRef hover_color = colors::black;
};

// The window's height in each of its shapes.
inline constexpr int kTilesetWindowWidth = 646;
inline constexpr int kTilesetWindowHeight = 471;
inline constexpr int kTilesetWindowPickingHeight = 545;
inline constexpr int kTilesetWindowCollapsedHeight = 17;

struct TilesetBar {
    int value;
    int minimum;
    int maximum;
};

struct Preset {
    const char* caption;
    int height, width, snap, margin;  // all 0 for "CANCEL"
};
inline constexpr int kPresetCount = 9;
extern const Preset kPresets[kPresetCount];

class TilesetWindowModel {
public:
    TilesetWindowModel(EditorState& editor, TileSlots& slots, TilesetWindowState& state);

    // The bars; setting one runs its rule only when the value changes.
    TilesetBar height_bar() const { return height_; }
    TilesetBar width_bar() const { return width_; }
    TilesetBar snap_bar() const { return snap_; }
    TilesetBar margin_bar() const { return margin_; }
    void set_height(int value);
    void set_width(int value);
    void set_snap(int value);
    void set_margin(int value);

    bool hold_proportions = false;  // "Hold Proportions"
    bool presets_visible = false;   // the "Common Presets" frame

    // Colour selection: "Select Transparency Color" starts it, "A L L   D O N E !" ends it.
    bool picking_color = false;
    int blink_phase = 1;
    // Returns false when selection was already on.
    bool start_colour_picking();
    void finish_colour_picking();
    // One tick of the blink timer: the new colour of "A L L   D O N E !".
    ColorRef blink();
    // A pointer move in colour-selection mode over the bitmap.
    void hover(const Surface& tileset, float x, float y);

    const std::string& height_label() const { return height_label_; }
    const std::string& width_label() const { return width_label_; }
    const std::string& snap_label() const { return snap_label_; }
    const std::string& margin_label() const { return margin_label_; }

    // Preset i sets Height, Width, Snap, Margin in that order, then hides the frame.
    void apply_preset(int index);

    // The slot's remembered bar values and box, as the window's restore step sets them.
    void restore_from(const TilesetSlot& slot);
    // What closing stores into the open slot.
    void store_into(TilesetSlot& slot) const;

    // The tile rectangle under the pointer at (x, y) in bitmap pixels, on the grid.
    // Throws OverflowError when it leaves the 16-bit range.
    Rect tile_at(float x, float y) const;
    // The selection square: moves with the pointer; a bar change only resizes it.
    const Rect& square() const { return square_; }
    void move_square(float x, float y) { square_ = tile_at(x, y); }

private:
    enum class Side { Height, Width };
    // The Height and Width bars' rule, which differ only in the side they size.
    void set_tile_side(Side side, int value);

    EditorState& editor_;
    TileSlots& slots_;
    TilesetWindowState& state_;
    TilesetBar height_{48, 1, 1000};
    TilesetBar width_{48, 1, 1000};
    TilesetBar snap_{50, 1, 302};
    TilesetBar margin_{4, 1, 25};
    std::string height_label_ = "Height: 48";
    std::string width_label_ = "Width: 48";
    std::string snap_label_ = "Snap Value: 48";  // until the bar first moves
    std::string margin_label_ = "Border Margin: 4px";
    Rect square_;
};

}  // namespace vellumar
