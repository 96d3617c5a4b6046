/*
 * Keeps what the tile-set window works with: the opened bitmap, the bars and their labels, the
 * selection square and the colour picking. A setter clamps its value, returns if the bar already
 * has it, and otherwise passes it on to the editor or window state, from which tile_at works out
 * the picked tile. open loads a slot's picture and geometry, restore_bars sends that geometry
 * through the setters, and store_into_open_slot writes the bars back, provided that the restore
 * step has run.
 */
#include "tiles/tileset_window_model.h"

#include <algorithm>

#include "core/bmp_file.h"
#include "core/number_rules.h"
#include "tiles/tileset_files.h"

namespace vellumar {

// After the name come the two sides, equal in each entry, then the grid step and the margin. The
// zeros of CANCEL make apply_preset just hide the list.
const Preset kPresets[kPresetCount] = {
    {"8x8", 8, 8, 8, 1},      {"16x16", 16, 16, 16, 1},
    {"24x24", 24, 24, 24, 1}, {"32x32", 32, 32, 32, 1},
    {"48x48", 48, 48, 48, 1}, {"DEFAULT - Vellumar Tilesets 48x48  4Margin", 48, 48, 50, 4},
    {"64x64", 64, 64, 64, 1}, {"128X128", 128, 128, 128, 1},
    {"CANCEL", 0, 0, 0, 0},
};

TilesetWindowModel::TilesetWindowModel(const TilesetWindowContext& context)
    : context_(context),
      editor_(context.editor),
      slots_(context.tile_slots),
      state_(context.state),
      bitmap_(kTilesetViewportWidth, kTilesetViewportHeight, true, true) {
    square_ = {0, 0, editor_.tile_width, editor_.tile_height};
    bitmap_.set_back_color(colors::light_grey);
}

void TilesetWindowModel::open(int index) {
    // kTilesetSlotCount itself is let through: it opens the picture of slot 0 with fixed values,
    // and leaves the title and open_tileset alone.
    if (index < 0 || index > kTilesetSlotCount) return;
    TilesetSlots& tilesets = context_.tileset_slots;
    const TilesetSlot& slot = tilesets[std::size_t(index == kTilesetSlotCount ? 0 : index)];
    if (index < kTilesetSlotCount) {
        title_ = slot.file_name;
        state_.open_tileset = std::int16_t(index);
    }

    // The title and open_tileset are already set for slots 0..3, so a slot without a usable file
    // still becomes the open one, while the bitmap stays as it was.
    if (slot.file_name.empty()) return;
    Picture picture;
    try {
        picture = load_tileset_picture(tileset_path(context_.folders, slot));
    } catch (const BmpError&) {
        return;  // not shown, no message: the slot keeps its geometry
    }
    if (picture.empty()) return;
    bitmap_.set_picture(picture);
    loaded_ = true;

    // Written directly, because a setter returns early when its bar already stands at the slot's
    // value, and the editor would then keep its old tile size.
    if (index < kTilesetSlotCount) {
        const TilesetGeometry& g = slot.geometry;
        state_.margin_top = state_.margin_left = g.margin;
        state_.snap = g.snap;
        editor_.tile_height = g.height;
        editor_.tile_width = g.width;
        scroll_ = {150, 150};
    } else {
        state_.margin_top = state_.margin_left = 4;
        state_.snap = 50;
        editor_.tile_height = 50;
        scroll_ = {25, 0};
    }
}

TilesetSlot* TilesetWindowModel::open_slot() {
    const int open = state_.open_tileset;
    // Outside 0..3 no slot is open, and restore_bars and store_into_open_slot then do nothing.
    if (open < 0 || open >= kTilesetSlotCount) return nullptr;
    return &context_.tileset_slots[std::size_t(open)];
}

bool TilesetWindowModel::restore_step() {
    // Works once: later calls return false. store_into_open_slot sets the same flag to call off a
    // run that is still waiting.
    if (restored_) return false;
    restored_ = true;
    for (TileSlot* slot : {&slots_.left, &slots_.right}) {
        blit(slot->display, 0, 0, editor_.tile_width, editor_.tile_height, slot->store, 0, 0,
             RasterOp::SrcCopy);
    }
    return true;
}

void TilesetWindowModel::restore_bars() {
    if (const TilesetSlot* slot = open_slot()) restore_from(*slot);
}

void TilesetWindowModel::store_into_open_slot() {
    // The window is closing: a restore step still waiting must not run on it later, when
    // the editor it restores into may be gone. Its bars then still stand at a fresh
    // window's starting values, not at the slot's: storing them would lose what the slot
    // remembers.
    if (!restored_) {
        restored_ = true;
        return;
    }
    if (TilesetSlot* slot = open_slot()) store_into(*slot);
}

PickResult TilesetWindowModel::pick(MouseButton button, float x, float y) {
    PickContext pick{editor_, slots_, state_, *this, bitmap_, context_.sound, context_.loop};
    return pick_tile(button, x, y, pick);
}

void TilesetWindowModel::lock_hover_color() {
    // Unqualified, the name would find this method, which takes no arguments, instead of the free
    // function.
    vellumar::lock_hover_color(editor_, state_, context_.sound);
}

bool TilesetWindowModel::masking_clicked() {
    context_.sound.play_cue("left.wav");
    // False when picking was already on, though the cue has sounded either way.
    return start_colour_picking();
}

void TilesetWindowModel::done_clicked() {
    context_.sound.play_cue("left.wav");
    finish_colour_picking();
}

void TilesetWindowModel::title_button_released() { context_.sound.play_cue("right.wav"); }

void TilesetWindowModel::quit_released() { context_.sound.play_cue("assign.wav"); }

namespace {
int clamp_to(const TilesetBar& bar, int value) {
    // std::clamp needs a minimum that is not above the maximum.
    return std::clamp(value, bar.minimum, bar.maximum);
}
}  // namespace

void TilesetWindowModel::set_height(int value) { set_tile_side(Side::Height, value); }

void TilesetWindowModel::set_width(int value) { set_tile_side(Side::Width, value); }

void TilesetWindowModel::set_tile_side(Side side, int value) {
    bool height = side == Side::Height;
    TilesetBar& bar = height ? height_ : width_;
    value = clamp_to(bar, value);
    if (value == bar.value) return;
    // Must be stored before the call at the end of this method, which comes back here and stops
    // only because the bar already has the value.
    bar.value = value;
    (height ? editor_.tile_height : editor_.tile_width) = std::int16_t(value);
    (height ? height_label_ : width_label_) =
        (height ? "Height: " : "Width: ") + std::to_string(value);
    square_.w = editor_.tile_width;
    square_.h = editor_.tile_height;
    // The slots' surfaces and the editor's snap step follow the tile size, so a snap step set
    // before is replaced.
    if (height) {
        slots_.set_tile_height(value);
        editor_.snap_height = std::to_string(value);
    } else {
        slots_.set_tile_width(value);
        editor_.snap_width = std::int16_t(value);
    }
    // The other side takes the same value. From 48 x 48, a height of 64 sets the width to 64,
    // which asks for a height of 64 again and ends at the early return.
    if (hold_proportions) set_tile_side(height ? Side::Width : Side::Height, value);
}

void TilesetWindowModel::set_snap(int value) {
    value = clamp_to(snap_, value);
    if (value == snap_.value) return;
    snap_.value = value;
    state_.snap = std::int16_t(value);
    snap_label_ = "Snap Value: " + std::to_string(value);
    // open changes the tile size without touching the square, so the square catches up here.
    square_.w = editor_.tile_width;
    square_.h = editor_.tile_height;
}

void TilesetWindowModel::set_margin(int value) {
    value = clamp_to(margin_, value);
    if (value == margin_.value) return;
    margin_.value = value;
    state_.margin_left = std::int16_t(value);
    state_.margin_top = std::int16_t(value);
    margin_label_ = "Border Margin: " + std::to_string(value) + "px";
    if (snap_.value <= 1) snap_label_ = "Snap Value: 0";
}

void TilesetWindowModel::apply_preset(int index) {
    // The index is not checked: it must lie in 0..kPresetCount - 1.
    const Preset& preset = kPresets[index];
    if (preset.height > 0) {
        set_height(preset.height);
        set_width(preset.width);
        set_snap(preset.snap);
        set_margin(preset.margin);
    }
    presets_visible = false;
}

void TilesetWindowModel::restore_from(const TilesetSlot& slot) {
    set_height(slot.geometry.height);
    set_width(slot.geometry.width);
    set_snap(slot.geometry.snap);
    set_margin(slot.geometry.margin);
    hold_proportions = slot.hold_proportions;
}

// Reads the bars and not the editor state, so the bars must hold the slot's values before this
// runs.
void TilesetWindowModel::store_into(TilesetSlot& slot) const {
    slot.geometry.height = std::int16_t(height_.value);
    slot.geometry.width = std::int16_t(width_.value);
    slot.geometry.snap = std::int16_t(snap_.value);
    slot.geometry.margin = std::int16_t(margin_.value);
    slot.hold_proportions = hold_proportions;
}

bool TilesetWindowModel::start_colour_picking() {
    if (picking_color) return false;
    picking_color = true;
    return true;
}

// Ends the picking only; trans_color keeps the colour locked last.
void TilesetWindowModel::finish_colour_picking() { picking_color = false; }

ColorRef TilesetWindowModel::blink() {
    // The phase goes 0, 1, 0: from 0 the first call gives pink and the next one green.
    blink_phase = 1 - blink_phase;
    return blink_phase == 0 ? colors::green : colors::pink;
}

void TilesetWindowModel::hover(float x, float y) {
    if (!picking_color) return;
    // A pick locks this stored value, so it takes the colour last hovered over, not one read at
    // the press.
    state_.hover_color = bitmap_.get_pixel(int(round_half_even(x)), int(round_half_even(y)));
}

// With snap 50, margin 4 and 48 x 48 tiles, a press at (120, 30) is in column 2, row 0 and gives
// the tile at (104, 4). A press on the border, as at x = 101, gives the same tile. The snap must
// not be 0.
Rect TilesetWindowModel::tile_at(float x, float y) const {
    std::int16_t col = checked_int16(int_div(x, state_.snap));
    std::int16_t row = checked_int16(int_div(y, state_.snap));
    // Multiplied in 64 bits and then checked: snap 302 in column 109 gives 32918, more than the
    // 32767 that 16 bits hold. pick_tile catches the OverflowError.
    std::int16_t left = checked_int16(std::int64_t(state_.snap) * col);
    left = checked_int16(std::int64_t(left) + state_.margin_left);
    std::int16_t top = checked_int16(std::int64_t(state_.snap) * row);
    top = checked_int16(std::int64_t(top) + state_.margin_top);
    return {left, top, editor_.tile_width, editor_.tile_height};
}

}  // namespace vellumar
