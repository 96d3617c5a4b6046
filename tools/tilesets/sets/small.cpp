// Small Tiles 32: a mixed set of 32-pixel tiles: meadow earth under grass, grey crags under
// snow, and a handful of things to put on them.

#include "tilesets/decor/made.h"
#include "tilesets/decor/plants.h"
#include "tilesets/decor/stones.h"
#include "tilesets/kit.h"
#include "tilesets/pieces.h"
#include "tilesets/sets.h"

namespace vellumar::art {
namespace {

// Ramps run from dark to light. Most have fewer shades than their namesakes in the larger sets,
// and they are separate constants, so a change there does not reach this file.
const Ramp kSoil{hex(0x2a1a14), hex(0x4e301e), hex(0x74482a), hex(0x9a6438), hex(0xbc8652)};
const Ramp kGrass{hex(0x1c3a1c), hex(0x36682a), hex(0x58a032), hex(0x94d050)};
const Ramp kStone{hex(0x24242c), hex(0x43434e), hex(0x66656e), hex(0x8c8a90), hex(0xb4b0b0)};
const Ramp kSnow{hex(0x7a90b4), hex(0xa8bcd8), hex(0xd4e0ee), hex(0xf4f8fe)};
const Ramp kIce{hex(0x2e5e94), hex(0x78b2dc), hex(0xc4e4f6)};
const Ramp kWood{hex(0x3e2616), hex(0x6a4426), hex(0x9a6a3c)};
const Ramp kRed{hex(0x8a1c22), hex(0xd8453a)};
const Ramp kYellow{hex(0xc89020), hex(0xf4d450)};
// One palette serves both grounds and every object. The single colours given to the flowers and
// mushrooms are shades of kRed and kSnow, so they add nothing to it.
const Palette kPalette{&kSoil, &kGrass, &kStone, &kSnow, &kIce, &kWood, &kRed, &kYellow};

// The first of two land styles in this set. Its roots use kWood, the ramp of the crate and the
// signpost.
const LandStyle kMeadow{
    .name = "meadow",
    .body = {.ramp = &kSoil,
             .base = 2.6,
             .grain = 1.0,
             .octaves = {2, 4, 0.55},
             .emboss = 1.2,
             .speckle = 0.05},
    .outline = hex(0x2a1a14),
    .cap = {.kind = CapKind::Grass, .ramp = &kGrass, .depth = 8, .ragged = 5},
    .hangings = {.kind = HangKind::Roots, .ramp = &kWood, .chance = 0.25, .longest = 16},
    .details = {{DetailKind::Pebbles, &kStone, 2, 3}},
};

// The second land style. It differs from the meadow in more than colour: it has strata, a cap of
// snow in place of grass, and icicles in place of roots. Cracks take the ramp of the body, so they
// show as darker or lighter stone.
const LandStyle kCrag{
    .name = "crag",
    .body = {.ramp = &kStone,
             .base = 2.6,
             .grain = 0.9,
             .octaves = {2, 4, 0.55},
             .emboss = 1.5,
             .speckle = 0.04,
             .strata = 0.6,
             .strata_count = 2},
    .outline = hex(0x24242c),
    .cap = {.kind = CapKind::Snow, .ramp = &kSnow, .depth = 10, .ragged = 3},
    .hangings = {.kind = HangKind::Icicles, .ramp = &kIce, .chance = 0.3, .longest = 18},
    .details = {{DetailKind::Cracks, &kStone, 1, 3}},
};

}  // namespace

// The one set here that holds two complete land kits. They share the palette and the sheet, and
// the objects after them are meant for either ground.
TileSet small_set() {
    TileSet set{"Small Tiles 32.bmp", 32, 32, 1, 12, &kPalette, {}};
    // Assigns the list, so this kit has to come before anything is appended; placed later, it
    // would throw away the pieces added so far.
    set.pieces = land_kit(kMeadow, {.feature_a = {{DetailKind::Boulder, &kStone, 1, 10}},
                                    .feature_b = {{DetailKind::Roots, &kWood, 3, 5}}});
    // Built apart from the meadow because land_kit takes one style at a time. Both kits use the
    // same boulder for their first feature and differ in the second: roots for the meadow, ice
    // crystals for the crag.
    const auto crag = land_kit(kCrag, {.feature_a = {{DetailKind::Boulder, &kStone, 1, 10}},
                                       .feature_b = {{DetailKind::Crystals, &kIce, 2, 4}}});
    // The crag follows the whole meadow kit, so each ground stays together in the list.
    set.pieces.insert(set.pieces.end(), crag.begin(), crag.end());
    // Nothing here is taller than one tile, so there are no tops and bottoms to keep apart and the
    // order can change without splitting a thing.
    const std::vector<Piece> more = {
        decoration("flowers",
                   [](TileCanvas& c) {
                       // The single colour is the darker shade of kRed.
                       draw_flowers(c, {&kYellow, &kGrass, hex(0x8a1c22), Bloom::Daisy, 2, 24});
                   }),
        decoration("bush",
                   [](TileCanvas& c) {
                       draw_bush(c, {&kGrass, 40, 26, &kRed});
                   }),
        decoration("pine",
                   [](TileCanvas& c) {
                       // The pine has snow on it, as in the ice set, but its needles come from
                       // kGrass, so no separate pine ramp is needed.
                       draw_tree(c, {TreeKind::Pine, &kWood, &kGrass, &kSnow});
                   }),
        decoration("stones",
                   [](TileCanvas& c) {
                       draw_stones(c, {&kStone, 2, 14});
                   }),
        decoration("mushrooms",
                   [](TileCanvas& c) {
                       // Caps are red, and kSnow stands in for the cream ramp of the earth set;
                       // the single colour is its lightest shade.
                       draw_mushrooms(c, {&kRed, &kSnow, hex(0xf4f8fe), 2, 22});
                   }),
        decoration("crate",
                   [](TileCanvas& c) {
                       draw_crate(c, {&kWood, 36});
                   }),
        decoration("signpost", [](TileCanvas& c) { draw_sign(c, {&kWood}); }),
        hanging("icicles",
                [](TileCanvas& c) {
                    // Uses kIce, the ramp of the icicles that grow under the crag, and true to
                    // make the cones hang.
                    draw_cones(c, {&kIce, 3, 34, true});
                }),
    };
    // Objects go last, after both grounds.
    set.pieces.insert(set.pieces.end(), more.begin(), more.end());
    return set;
}

}  // namespace vellumar::art
