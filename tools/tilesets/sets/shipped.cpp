/*
 * Builds all six sets anew on each call, keeping none.
 */
#include "tilesets/sets.h"

namespace vellumar::art {

std::vector<TileSet> shipped_sets() {
    return {rock_set(), earth_set(), girder_set(), brick_set(), ice_set(), small_set()};
}

}  // namespace vellumar::art
