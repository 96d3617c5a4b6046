#pragma once
// The example maps the editor ships in MyMaps/, and a map of each tile set's pieces in use,
// drawn for a look at how the pieces join.

#include <vector>

#include "examples/map_plan.h"
#include "tilesets/sheet.h"

namespace vellumar::examples {

std::vector<MapPlan> example_maps();
// For each land style of each set: the island's outline in that style alone, with every
// decoration of its set on its ground and every hanging thing under its undersides.
std::vector<MapPlan> set_maps(const std::vector<art::TileSet>& sets);

}  // namespace vellumar::examples
