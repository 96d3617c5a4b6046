// Ice and Snow: blue ice under a thick cap of snow, icicles under it, frozen rock and
// bubbles inside; snowmen, pines, snowy bushes and crystals of ice on it.

#include "tilesets/decor/made.h"
#include "tilesets/decor/plants.h"
#include "tilesets/decor/stones.h"
#include "tilesets/kit.h"
#include "tilesets/pieces.h"
#include "tilesets/sets.h"

namespace vellumar::art {
namespace {

// From dark to light, as are the other ramps here. The ice of the ground, the icicles, the
// crystals and the ice block all draw from this one.
const Ramp kIce{hex(0x10203a), hex(0x1e3c66), hex(0x2e5e94),
                hex(0x4a86bc), hex(0x78b2dc), hex(0xb4dcf2)};
const Ramp kSnow{hex(0x6c84aa), hex(0x8ea4c4), hex(0xb4c6de), hex(0xd6e2f0), hex(0xf4f8fe)};
const Ramp kRock{hex(0x2a2c36), hex(0x464a58), hex(0x686e7e), hex(0x8e94a4)};
const Ramp kPine{hex(0x0e2418), hex(0x1e4a2a), hex(0x2e6a3a), hex(0x4a8a4a)};
const Ramp kWood{hex(0x3a2418), hex(0x60402a), hex(0x8a6040)};
const Ramp kCarrot{hex(0xb04a10), hex(0xf08030)};
const Ramp kScarf{hex(0x7a1820), hex(0xc8303a)};
// Holds every ramp of this file. The outline of kFrozen needs no entry of its own, since it is the
// first shade of kIce.
const Palette kPalette{&kIce, &kSnow, &kRock, &kPine, &kWood, &kCarrot, &kScarf};

// The icicles and the bubbles use the ramp of the body, so they look like the same ice. Only the
// cap brings in another one, kSnow, which the trees, bushes and stones below reuse for the snow
// lying on them.
const LandStyle kFrozen{
    .name = "ice",
    .body = {.ramp = &kIce,
             .base = 3.2,
             .grain = 0.5,
             .octaves = {2, 3, 0.45},
             .emboss = 0.9,
             .strata = 0.4,
             .strata_count = 4,
             .glints = 1.6},
    .outline = hex(0x10203a),
    .cap = {.kind = CapKind::Snow, .ramp = &kSnow, .depth = 11, .ragged = 4},
    .hangings = {.kind = HangKind::Icicles, .ramp = &kIce, .chance = 0.3, .longest = 16},
    .details = {{DetailKind::Bubbles, &kIce, 2, 2.2}},
};

}  // namespace

// The kit of frozen ground comes first and the objects after it. The drawings capture nothing:
// they name ramps that outlive the set.
TileSet ice_set() {
    TileSet set{"Ice and Snow.bmp", 48, 50, 4, 8, &kPalette, {}};
    // The second feature repeats the style's own bubbles with larger numbers, 7 and 2.6 against 2
    // and 2.2. The first sets a boulder of kRock in the ice.
    set.pieces = land_kit(kFrozen, {.feature_a = {{DetailKind::Boulder, &kRock, 1, 9}},
                                    .feature_b = {{DetailKind::Bubbles, &kIce, 7, 2.6}}});
    // The fourth field puts snow on the tree; the trees of the earth set leave it out or pass
    // nullptr.
    const auto pine = tall_decoration("snowy pine", 2, [](TileCanvas& c) {
        draw_tree(c, {TreeKind::Pine, &kWood, &kPine, &kSnow});
    });
    // A bare tree has no foliage, so the third ramp is nullptr and holds the place before the
    // snow.
    const auto bare = tall_decoration("frozen tree", 2, [](TileCanvas& c) {
        draw_tree(c, {TreeKind::Bare, &kWood, nullptr, &kSnow});
    });
    // Pine and frozen tree tops are entries 4 and 5, their bottoms 12 and 13. The gap of eight
    // brings each top above its own bottom on the sheet, so keep eight entries from one to the
    // other.
    const std::vector<Piece> more = {
        hanging("icicles",
                [](TileCanvas& c) {
                    // The final true makes the cones hang; the ice spike below omits it and stands
                    // on the ground.
                    draw_cones(c, {&kIce, 4, 24, true});
                }),
        hanging("long icicle",
                [](TileCanvas& c) {
                    draw_cones(c, {&kIce, 1, 42, true});
                }),
        decoration("ice crystals",
                   [](TileCanvas& c) {
                       draw_crystals(c, {&kIce, 4, 26});
                   }),
        decoration("ice spike",
                   [](TileCanvas& c) {
                       draw_cones(c, {&kIce, 1, 40});
                   }),

        pine[0],
        bare[0],
        decoration("small pine",
                   [](TileCanvas& c) {
                       // The same drawing and ramps as the tall snowy pine, but on a canvas of one
                       // tile, so draw_tree has to fit the tree to whatever canvas it is given.
                       draw_tree(c, {TreeKind::Pine, &kWood, &kPine, &kSnow});
                   }),
        decoration("snowy bush",
                   [](TileCanvas& c) {
                       draw_bush(c, {&kPine, 38, 22, nullptr, &kSnow});
                   }),
        decoration("snowy stones",
                   [](TileCanvas& c) {
                       // Here snow is the fourth field, a cover over grey rock. The drift and the
                       // snowballs below make snow the stone itself and have no cover.
                       draw_stones(c, {&kRock, 3, 12, &kSnow});
                   }),
        decoration("snow drift",
                   [](TileCanvas& c) {
                       draw_stones(c, {&kSnow, 2, 14});
                   }),
        decoration("snowballs",
                   [](TileCanvas& c) {
                       draw_stones(c, {&kSnow, 4, 6});
                   }),
        decoration("crate in snow",
                   [](TileCanvas& c) {
                       draw_crate(c, {&kWood, 30});
                   }),

        pine[1],
        bare[1],
        decoration("snowman",
                   [](TileCanvas& c) {
                       draw_snowman(c, {&kSnow, &kRock, &kCarrot, &kScarf, &kWood});
                   }),
        decoration("snowy signpost",
                   [](TileCanvas& c) {
                       // The true and the nullptr are there to reach the fourth field, which lays
                       // snow on the sign.
                       draw_sign(c, {&kWood, true, nullptr, &kSnow});
                   }),
        decoration("frozen rock",
                   [](TileCanvas& c) {
                       // The snowy stones drawing again, cut down to a single large rock.
                       draw_stones(c, {&kRock, 1, 16, &kSnow});
                   }),
        decoration("sled", [](TileCanvas& c) { draw_sled(c, kScarf, kRock); }),
        decoration("ice block", [](TileCanvas& c) { draw_block(c, kIce, 30); }),
        decoration("fence in snow", [](TileCanvas& c) { draw_fence(c, kWood); }),
    };
    // The kit's pieces keep the front of the list.
    set.pieces.insert(set.pieces.end(), more.begin(), more.end());
    return set;
}

}  // namespace vellumar::art
