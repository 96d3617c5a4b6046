#pragma once
// Land pieces: a form of the shared kit drawn in a land style. The style says what the
// land is made of (its body), what lies on its top surfaces (its cap), how its undersides
// look and what hangs from them, and what is set into it.

#include <string_view>
#include <vector>

#include "tilesets/body.h"
#include "tilesets/cap.h"
#include "tilesets/details.h"
#include "tilesets/hangings.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

struct LandStyle {
    const char* name;  // seeds what every piece of the style shares along its borders
    Body body = {};
    ColorRef outline;      // where the body meets the air
    double relief = 1.6;   // tones the light moves the land's rims
    double roughness = 1;  // how deep its undersides and walls are dented
    double bevel = 3;      // width of those rims
    Cap cap = {};
    double underside_rows = 5;   // shaded rows above the air below, at 48 a tile
    double underside_shade = 1;  // tones they lose
    Hangings hangings = {};
    std::vector<Detail> details = {};
};

// Draws the kit's form `form` (forms.h) in the style; `extra` are details of this piece
// only, such as a fill's boulder.
void draw_land(TileCanvas& canvas, std::string_view form, const LandStyle& style,
               const std::vector<Detail>& extra = {});

}  // namespace vellumar::art
