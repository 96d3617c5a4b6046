#include "transform/flip.h"

#include <algorithm>
#include <vector>

namespace vellumar {
namespace {

constexpr ColorRef kColorBits = 0xFFFFFF;

// One row of a surface, as get_pixel reads it.
std::vector<ColorRef> row_of(const Surface& surface, int y) {
    std::vector<ColorRef> row(static_cast<std::size_t>(surface.width()));
    surface.read_row(y, 0, surface.width(), [&row](const ColorRef* run, int x, int count) {
        for (int i = 0; i < count; ++i) row[x + i] = run[i] & kColorBits;
    });
    return row;
}

// Writes `row` at the start of row y of `surface`; what lies outside it is dropped.
void put_row(Surface& surface, int y, const std::vector<ColorRef>& row) {
    surface.write_row(y, 0, int(row.size()), [&row](ColorRef* run, int x, int count) {
        std::copy_n(row.data() + x, count, run);
    });
}

// target (W - 1 - x, y) := source (x, y) over the source's W x H; then the source takes the
// target's top-left area of the target's size.
void mirror_columns(Surface& source, Surface& target) {
    for (int y = 0; y < source.height(); ++y) {
        std::vector<ColorRef> row = row_of(source, y);
        std::reverse(row.begin(), row.end());
        put_row(target, y, row);
    }
    blit(source, 0, 0, target.width(), target.height(), target, 0, 0, RasterOp::SrcCopy);
}

// target (x, H - 1 - y) := source (x, y); then the source takes the target's area.
void mirror_rows(Surface& source, Surface& target) {
    const int h = source.height();
    for (int y = 0; y < h; ++y) put_row(target, h - 1 - y, row_of(source, y));
    blit(source, 0, 0, target.width(), target.height(), target, 0, 0, RasterOp::SrcCopy);
}

// The surface mirrored onto itself, left to right or top to bottom.
void mirror_in_place(Surface& surface, bool columns) {
    const int h = surface.height();
    std::vector<std::vector<ColorRef>> rows;
    for (int y = 0; y < h; ++y) rows.push_back(row_of(surface, y));
    for (int y = 0; y < h; ++y) {
        std::vector<ColorRef>& row = rows[std::size_t(columns ? y : h - 1 - y)];
        if (columns) std::reverse(row.begin(), row.end());
        put_row(surface, y, row);
    }
}

// What a flip does beside the tile and the mask pair: the mask source follows, so that a mask
// built later fits the flipped tile, and the store now holds the main copy alone.
void flip_the_rest(TileSlot& slot, bool columns) {
    mirror_in_place(slot.mask_source, columns);
    slot.recipe.forget();
}

}  // namespace

void flip_horizontal(TileSlots& tile_slots, SlotSide current_slot, SoundCues& sound) {
    TileSlot& slot = tile_slots.slot(current_slot);
    mirror_columns(slot.main_copy, slot.store);
    sound.play_cue("preview.wav");
    mirror_columns(slot.mask_copy, slot.mask);
    flip_the_rest(slot, true);
    sound.play_cue("preview.wav");
}

void flip_vertical(TileSlots& tile_slots, SlotSide current_slot, SoundCues& sound) {
    TileSlot& slot = tile_slots.slot(current_slot);
    mirror_rows(slot.main_copy, slot.store);
    mirror_rows(slot.mask_copy, slot.mask);
    flip_the_rest(slot, false);
    sound.play_cue("preview.wav");
    sound.play_cue("preview.wav");
}

}  // namespace vellumar
