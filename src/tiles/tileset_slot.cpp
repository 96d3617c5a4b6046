/*
 * Resets tile-set slots, binds files to them and joins paths. A newly chosen file brings back the
 * default geometry, but for the one case in assign_tileset_file.
 */
#include "tiles/tileset_slot.h"

namespace vellumar {

void init_tileset_slots(TilesetSlots& slots) {
    for (TilesetSlot& slot : slots) {
        slot.hold_proportions = true;
        slot.geometry = kDefaultGeometry;
    }
}

bool assign_tileset_file(TilesetSlots& slots, int index, const std::string& file_name,
                         bool preview_on) {
    // An index outside 0..3 throws std::out_of_range here, before any slot is changed.
    TilesetSlot& slot = slots.at(std::size_t(index));
    slot.file_name = file_name;
    // "Tile Set 3" keeps the geometry of its previous file while the preview is on.
    bool keeps_geometry = index == 2 && preview_on;
    if (!keeps_geometry) {
        slot.geometry = kDefaultGeometry;
        slot.hold_proportions = true;
    }
    return preview_on;
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace vellumar
