#pragma once
// A map plan stamped on a new board from the tile sets in a program folder's Tiles/.

#include <string>
#include <vector>

#include "core/picture.h"
#include "examples/map_plan.h"
#include "tilesets/sheet.h"

namespace vellumar::examples {

// `sets` gives where each piece lies on its sheet; the pixels come from the files.
Picture build_map(const MapPlan& plan, const std::string& tiles_folder,
                  const std::vector<art::TileSet>& sets);

}  // namespace vellumar::examples
