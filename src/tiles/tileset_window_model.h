#pragma once
// The rules of the tile-set window: the bitmap it opens, its bars and their change rules,
// the presets, the selection square that follows the pointer on the slot's grid, picks and
// the transparency colour. The window widget only shows this model and forwards its events;
// the editor makes a fresh model at every opening and drops it at the closing.

#include <cstdint>
#include <string>

#include "core/event_loop_port.h"
#include "core/mouse_button.h"
#include "core/rect.h"
#include "core/sound_cues.h"
#include "core/surface.h"
#include "state/editor_state.h"
#include "tiles/pick_tile.h"
#include "tiles/tile_slot.h"
#include "tiles/tileset_files.h"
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
// Where the window shows the bitmap: between the title strip and the bottom panel, left of
// the vertical scroll bar.
inline constexpr int kTilesetViewportWidth = 630;
inline constexpr int kTilesetViewportHeight = 407;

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
inline constexpr int kCancelPreset = 8;  // "CANCEL" only hides the frame
extern const Preset kPresets[kPresetCount];

// What an open window works on, all of it the editor's.
struct TilesetWindowContext {
    EditorState& editor;
    TileSlots& tile_slots;  // not "slots": Qt code includes this, and that is a Qt keyword
    TilesetSlots& tileset_slots;
    TilesetWindowState& state;
    SoundCues& sound;
    EventLoopPort& loop;
    TilesetFolders folders;  // where a slot's tile set is found: tileset_path(folders, slot)
};

// The window's vertical and horizontal scroll ranges for the bitmap.
struct BitmapScroll {
    int vertical_max = 0;
    int horizontal_max = 0;
};

class TilesetWindowModel {
public:
    explicit TilesetWindowModel(const TilesetWindowContext& context);

    // Opens slot `index` (0..3), or slot 0's bitmap without taking the slot (4): the title,
    // the bitmap and, once it loaded, the grid and the tile size the slot remembers. A
    // bitmap that does not load leaves the window hidden and the slot's geometry unread.
    void open(int index);
    bool loaded() const { return loaded_; }
    const std::string& title() const { return title_; }
    const BitmapScroll& scroll() const { return scroll_; }
    // The opened bitmap, over a light grey background.
    Surface& bitmap() { return bitmap_; }
    ColorRef trans_color() const { return editor_.trans_color; }
    ColorRef hover_color() const { return state_.hover_color; }

    // The restore step a moment after opening: the slot displays show the stores again.
    // False, doing nothing, when it ran before or the window closed first; it runs once.
    bool restore_step();
    // Its second half: the bars take what the open slot remembers.
    void restore_bars();
    // Remembers the bars and "Hold Proportions" in the open slot, as the window closes. A
    // restore step that has not run yet never runs, and the slot then keeps what it
    // remembered.
    void store_into_open_slot();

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
    void hover(float x, float y);

    // A press on the bitmap: the tile under the square into the slot of the button.
    PickResult pick(MouseButton button, float x, float y);
    // A click on the colour marker: the colour under the pointer becomes the transparency
    // colour.
    void lock_hover_color();
    // The window's own buttons: "Select Transparency Color" (false when selection was
    // already on), "A L L   D O N E !", the title strip's collapse and expand, and close.
    bool masking_clicked();
    void done_clicked();
    void title_button_released();
    void quit_released();
    // A pick's mask build is letting events run: a key then belongs to it (Escape stops it).
    bool letting_events_run() const { return context_.loop.yielding(); }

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
    // The slot the bars are remembered in, or null (index 4 opens none).
    TilesetSlot* open_slot();

    TilesetWindowContext context_;
    EditorState& editor_;
    TileSlots& slots_;
    TilesetWindowState& state_;
    Surface bitmap_;
    bool loaded_ = false;
    bool restored_ = false;
    std::string title_;
    BitmapScroll scroll_;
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
