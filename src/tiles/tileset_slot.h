#pragma once
// The four tile-set bindings: which bitmap of the Tiles folder each tile-set button opens,
// and how its tiles are laid out.

#include <array>
#include <cstdint>
#include <string>

namespace vellumar {

struct TilesetGeometry {
    std::int16_t margin = 4;  // border around the tile grid
    std::int16_t snap = 50;   // grid step of the tiles
    std::int16_t height = 48;
    std::int16_t width = 48;
    bool operator==(const TilesetGeometry&) const = default;
};

struct TilesetSlot {
    std::string file_name;  // a file of the Tiles folder; "" when unbound
    TilesetGeometry geometry;
    bool hold_proportions = true;
};

using TilesetSlots = std::array<TilesetSlot, 4>;

}  // namespace vellumar
