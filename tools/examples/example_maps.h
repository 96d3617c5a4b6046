#pragma once
// The example maps the editor ships in MyMaps/, and a map of each tile set's pieces in use,
// drawn for a look at how the pieces join.

#include <vector>

#include "examples/map_plan.h"

namespace vellumar::examples {

std::vector<MapPlan> example_maps();
std::vector<MapPlan> set_maps();

}  // namespace vellumar::examples
