#pragma once
// The four tile-set bindings: which tile set each tile-set button opens,
// and the selection geometry the tile-set window remembers for it.

#include <array>
#include <cstdint>
#include <string>

namespace vellumar {

struct TilesetGeometry {
    std::int16_t margin = 4;   // from a grid cell's corner to its tile's corner, 1..25
    std::int16_t snap = 50;    // grid step, 1..302
    std::int16_t height = 48;  // 1..1000
    std::int16_t width = 48;   // 1..1000
    bool operator==(const TilesetGeometry&) const = default;
};

// Tile sets drawn as 48 x 48 tiles on a 50-pixel grid with a 4-pixel border.
inline constexpr TilesetGeometry kDefaultGeometry{4, 50, 48, 48};

struct TilesetSlot {
    std::string file_name;  // bare name of a listed tile set (tileset_files.h); "" until chosen
    TilesetGeometry geometry;
    bool hold_proportions = true;
};

inline constexpr int kTilesetSlotCount = 4;
using TilesetSlots = std::array<TilesetSlot, kTilesetSlotCount>;

// Every slot: default geometry and hold_proportions; file names stay as they are.
void init_tileset_slots(TilesetSlots& slots);

// A file chosen in list `index` (0..3). Returns whether the preview is to show the file.
// Slots 0, 1 and 3 always reset their geometry; slot 2 resets it only when the preview is off.
bool assign_tileset_file(TilesetSlots& slots, int index, const std::string& file_name,
                         bool preview_on);

// folder + name, with one "/" between them unless the folder ends in one.
std::string join_path(const std::string& folder, const std::string& name);

}  // namespace vellumar
