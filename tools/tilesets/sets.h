#pragma once
// The tile sets the editor ships, each from its table in sets/.

#include <vector>

#include "tilesets/sheet.h"

namespace vellumar::art {

TileSet rock_set();
TileSet earth_set();
TileSet girder_set();
TileSet brick_set();
TileSet ice_set();
TileSet small_set();

// All six, in the order the editor's list shows them.
std::vector<TileSet> shipped_sets();

}  // namespace vellumar::art
