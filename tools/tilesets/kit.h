#pragma once
// The pieces every land set holds, in the order its sheet shows them: fills, tops with
// their caps, outer corners, slopes of 1:1 and 1:2 with the tiles under their feet, walls,
// undersides, ceilings, the fillets of inner corners, overhangs and ledges.

#include <functional>
#include <vector>

#include "tilesets/sheet.h"
#include "tilesets/terrain.h"

namespace vellumar::art {

struct KitExtras {
    // Two fills with something set into them, "fill 5" and "fill 6", joining the plain
    // fills: details, and a drawing over the fill.
    std::vector<Detail> feature_a = {}, feature_b = {};
    std::function<void(TileCanvas&)> over_a = {}, over_b = {};
};

// "name" pieces are prefixed by the style's name, so two kits in one set do not clash.
std::vector<Piece> land_kit(const LandStyle& style, const KitExtras& extras);

// One land piece of a form of the kit, with a drawing over it when given.
Piece land_piece(const std::string& name, const char* form, const LandStyle& style,
                 std::vector<Detail> extra = {}, std::function<void(TileCanvas&)> over = {});

}  // namespace vellumar::art
