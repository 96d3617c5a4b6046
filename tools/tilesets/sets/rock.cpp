// Rock: banded grey-brown stone with a thin crust of moss, drips of stone under it,
// crystals and fossils inside; stalagmites, crystals, boulders and a dead tree on it.

#include "tilesets/decor/made.h"
#include "tilesets/decor/plants.h"
#include "tilesets/decor/stones.h"
#include "tilesets/kit.h"
#include "tilesets/pieces.h"
#include "tilesets/sets.h"

namespace vellumar::art {
namespace {

// From dark to light, like the ramps after it. The land, the drips under it, the stalactites and
// the stalagmites share it, so they look cut from the same stone.
const Ramp kStone{hex(0x1e1b1f), hex(0x3a3437), hex(0x564c4b), hex(0x726560),
                  hex(0x8f807a), hex(0xad9f96), hex(0xcbbfb4)};
const Ramp kMoss{hex(0x24331e), hex(0x3b5226), hex(0x5a7431), hex(0x86994a)};
const Ramp kCrystal{hex(0x2a2a66), hex(0x4a4fb0), hex(0x7c8ee0), hex(0xc0d0f6)};
const Ramp kWood{hex(0x3b2618), hex(0x5e3d24), hex(0x855a35), hex(0xa97c4c)};
const Ramp kIron{hex(0x2e3036), hex(0x555a63), hex(0x8a909a)};
const Ramp kGlow{hex(0xd08a28), hex(0xf6dc7a)};
const Ramp kBone{hex(0x8a8070), hex(0xb8ae98), hex(0xe4dccb)};
// Every ramp above is listed. The outline of kRock repeats the first shade of kStone and so needs
// no entry.
const Palette kPalette{&kStone, &kMoss, &kCrystal, &kWood, &kIron, &kGlow, &kBone};

// The bands in the stone come from the strata fields. The details are empty on purpose of the
// table: the style adds none, and crystals and fossils enter through the two feature tiles of the
// kit instead. The drips use the body's own ramp.
const LandStyle kRock{
    .name = "rock",
    .body = {.ramp = &kStone,
             .base = 3.3,
             .grain = 0.9,
             .octaves = {3, 4, 0.6},
             .emboss = 1.8,
             .speckle = 0.05,
             .strata = 0.55,
             .strata_count = 5},
    .outline = hex(0x1e1b1f),
    .cap = {.kind = CapKind::Moss, .ramp = &kMoss, .depth = 6, .ragged = 3},
    .hangings = {.kind = HangKind::Drips, .ramp = &kStone, .chance = 0.12, .longest = 12},
    .details = {},
};

}  // namespace

// Starts from the land kit and adds the pillar, which is land too, then the things that hang and
// stand. Shapes are shared with other sets through the decor drawings; the ramps passed in make
// them rock.
TileSet rock_set() {
    TileSet set{"Rock.bmp", 48, 50, 4, 8, &kPalette, {}};
    // One feature tile holds crystals in the ramp of the standing crystals below, the other a
    // fossil in kBone.
    set.pieces = land_kit(kRock, {.feature_a = {{DetailKind::Crystals, &kCrystal, 3, 3.2}},
                                  .feature_b = {{DetailKind::Fossil, &kBone, 1, 7}}});
    // The nullptr stands for the missing foliage. Unlike the frozen tree of the ice set, no snow
    // ramp follows it.
    const auto dead = tall_decoration("dead tree", 2, [](TileCanvas& c) {
        draw_tree(c, {TreeKind::Bare, &kWood, nullptr});
    });
    // The pillar pieces use land_piece with kRock, so they change along with the ground. dead[0]
    // is entry 4 and dead[1] entry 12; the eight between them bring the crown above the trunk on
    // the sheet, and a piece inserted in that stretch would shift the trunk aside.
    const std::vector<Piece> more = {
        land_piece("rock pillar top", "pillar top", kRock),
        land_piece("rock pillar", "pillar", kRock),
        land_piece("rock pillar foot", "pillar foot", kRock),
        hanging("stalactites",
                [](TileCanvas& c) {
                    // Ends in true to hang from above. The stalagmites further down use the same
                    // drawing and ramp without it, and stand.
                    draw_cones(c, {&kStone, 3, 30, true});
                }),

        dead[0],
        hanging("long stalactite",
                [](TileCanvas& c) {
                    draw_cones(c, {&kStone, 1, 44, true});
                }),
        hanging("hanging moss",
                [](TileCanvas& c) {
                    // Gives the moss ramp twice, as the vines and the ivy of other sets do with
                    // theirs.
                    draw_strands(c, {&kMoss, &kMoss, 5, 30});
                }),
        hanging("lantern", [](TileCanvas& c) { draw_chain(c, kIron, &kGlow); }),
        decoration("crystals",
                   [](TileCanvas& c) {
                       draw_crystals(c, {&kCrystal, 4, 26});
                   }),
        decoration("big crystal",
                   [](TileCanvas& c) {
                       // The same drawing as the cluster above, with 1 in place of 4 and 38 in
                       // place of 26.
                       draw_crystals(c, {&kCrystal, 1, 38});
                   }),
        decoration("stalagmites",
                   [](TileCanvas& c) {
                       draw_cones(c, {&kStone, 3, 32});
                   }),
        decoration("stalagmite",
                   [](TileCanvas& c) {
                       draw_cones(c, {&kStone, 1, 44});
                   }),

        dead[1],
        decoration("boulder",
                   [](TileCanvas& c) {
                       draw_stones(c, {&kStone, 1, 17});
                   }),
        decoration("stones",
                   [](TileCanvas& c) {
                       draw_stones(c, {&kStone, 3, 11});
                   }),
        decoration("mossy stones",
                   [](TileCanvas& c) {
                       // The fourth field covers the stones with moss, the way the ice set covers
                       // its stones with snow.
                       draw_stones(c, {&kStone, 2, 13, &kMoss});
                   }),
        decoration("moss",
                   [](TileCanvas& c) {
                       // Moss is the bush drawing in the moss ramp, so a change to draw_bush shows
                       // here as well.
                       draw_bush(c, {&kMoss, 38, 12});
                   }),
        decoration("crate",
                   [](TileCanvas& c) {
                       draw_crate(c, {&kWood, 30});
                   }),
        decoration("signpost", [](TileCanvas& c) { draw_sign(c, {&kWood}); }),
        decoration("pebbles",
                   [](TileCanvas& c) {
                       // The pebbles borrow the pale bone ramp, which sets them apart from the
                       // grey stones above.
                       draw_stones(c, {&kBone, 4, 6});
                   }),
    };
    // The land kit remains first, with this list after it in the order written.
    set.pieces.insert(set.pieces.end(), more.begin(), more.end());
    return set;
}

}  // namespace vellumar::art
