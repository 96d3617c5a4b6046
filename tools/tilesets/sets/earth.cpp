// Earth and Grass: brown soil under a grass cap, roots below, stones inside; flowers,
// bushes, trees and a signpost to stand on it.

#include "tilesets/decor/bridges.h"
#include "tilesets/decor/made.h"
#include "tilesets/decor/plants.h"
#include "tilesets/decor/stones.h"
#include "tilesets/kit.h"
#include "tilesets/pieces.h"
#include "tilesets/sets.h"

namespace vellumar::art {
namespace {

// Soil, like the other ramps here, goes from dark to light; its first shade is also the outline of
// kEarth.
const Ramp kSoil{hex(0x2a1a14), hex(0x4a2c1c), hex(0x673f25),
                 hex(0x84532f), hex(0xa06a3b), hex(0xbb8650)};
const Ramp kGrass{hex(0x17301a), hex(0x2b5424), hex(0x3f7a23),
                  hex(0x5aa02b), hex(0x80c43a), hex(0xb2df5c)};
const Ramp kStone{hex(0x35343c), hex(0x57555c), hex(0x7b787c), hex(0xa19d9c), hex(0xc7c2bb)};
const Ramp kWood{hex(0x3a2214), hex(0x5e3a1f), hex(0x84552c), hex(0xa8743c), hex(0xc9995a)};
const Ramp kRed{hex(0x8e1f24), hex(0xd8453a)};
const Ramp kYellow{hex(0xc08a1c), hex(0xf2d24a)};
const Ramp kViolet{hex(0x4c3590), hex(0x8a6ad6)};
// A ramp of one shade. The daisies and mushrooms name the same colour again as a plain value, so
// the two must change together.
const Ramp kCream{hex(0xece4d4)};
// Repeats the second, fourth and fifth shades of kWood. That is why kPalette can leave it out and
// still hold every colour the bridge uses.
const Ramp kRope{hex(0x5e3a1f), hex(0xa8743c), hex(0xc9995a)};
// The flower and mushroom drawings below also take single colours written as hex values. Each of
// those is a shade of a ramp in this list, and a new one should be picked the same way.
const Palette kPalette{&kSoil, &kGrass, &kStone, &kWood, &kRed, &kYellow, &kViolet, &kCream};

// Roots appear twice, hanging from undersides and buried in the body, both in kWood so that they
// look like one growth. Pebbles and buried roots are part of the style itself; boulders and
// thicker roots come in through the feature tiles of the kit.
const LandStyle kEarth{
    .name = "earth",
    .body = {.ramp = &kSoil,
             .base = 3.2,
             .grain = 1.2,
             .octaves = {3, 4, 0.55},
             .emboss = 1.4,
             .speckle = 0.06},
    .outline = hex(0x2a1a14),
    .cap = {.kind = CapKind::Grass, .ramp = &kGrass, .depth = 7, .ragged = 5},
    .hangings = {.kind = HangKind::Roots, .ramp = &kWood, .chance = 0.25, .longest = 16},
    .details = {{DetailKind::Pebbles, &kStone, 3, 2.2}, {DetailKind::Roots, &kWood, 1, 2.5}},
};

}  // namespace

// Puts the land kit first, then the bridge, plants and other objects. The set keeps a pointer to
// kPalette, which is valid after the return because the palette is a namespace constant.
TileSet earth_set() {
    TileSet set{"Earth and Grass.bmp", 48, 50, 4, 8, &kPalette, {}};
    // The second feature uses the same kind of detail and ramp as the style's own roots, with
    // larger numbers: 4 and 4 against 1 and 2.5.
    set.pieces = land_kit(kEarth, {.feature_a = {{DetailKind::Boulder, &kStone, 1, 9}},
                                   .feature_b = {{DetailKind::Roots, &kWood, 4, 4}}});
    // The crown takes the grass ramp, so trees and turf share their greens.
    const auto oak = tall_decoration("oak", 2, [](TileCanvas& c) {
        draw_tree(c, {TreeKind::Round, &kWood, &kGrass});
    });
    // Same tree kind and ramps as the oak, but the name gives it another seed. The nullptr fills
    // the place where the ice set passes snow, so that kRed can land in the field after it.
    const auto apple = tall_decoration("apple tree", 2, [](TileCanvas& c) {
        draw_tree(c, {TreeKind::Round, &kWood, &kGrass, nullptr, &kRed});
    });
    // Each tree's top and bottom are eight entries apart, oak[0] at 4 and oak[1] at 12, apple[0]
    // at 5 and apple[1] at 13. Keep that distance when adding pieces, or the halves no longer line
    // up on the sheet.
    const std::vector<Piece> more = {
        part("bridge left", [](TileCanvas& c) { draw_plank_bridge(c, kWood, kRope, Span::Left); }),
        part("bridge", [](TileCanvas& c) { draw_plank_bridge(c, kWood, kRope, Span::Middle); }),
        part("bridge right",
             [](TileCanvas& c) { draw_plank_bridge(c, kWood, kRope, Span::Right); }),
        hanging("vines",
                [](TileCanvas& c) {
                    // Vines give a ramp in both places, where the roots further down give nullptr
                    // for the second: one drawing serves leafy and bare strands.
                    draw_strands(c, {&kGrass, &kGrass, 5, 40});
                }),

        oak[0],
        apple[0],
        decoration("daisies",
                   [](TileCanvas& c) {
                       draw_flowers(c, {&kYellow, &kGrass, hex(0xece4d4), Bloom::Daisy, 3, 26});
                   }),
        decoration("tulips",
                   [](TileCanvas& c) {
                       // The single colour is the lighter shade of kYellow.
                       draw_flowers(c, {&kRed, &kGrass, hex(0xf2d24a), Bloom::Tulip, 3, 24});
                   }),
        decoration("bluebells",
                   [](TileCanvas& c) {
                       // The single colour is the darker shade of kViolet.
                       draw_flowers(c, {&kViolet, &kGrass, hex(0x4c3590), Bloom::Bell, 4, 22});
                   }),
        decoration("tall grass",
                   [](TileCanvas& c) {
                       draw_tuft(c, {&kGrass, 30, 22, 40});
                   }),
        decoration("mushrooms",
                   [](TileCanvas& c) {
                       draw_mushrooms(c, {&kRed, &kCream, hex(0xece4d4), 3, 18});
                   }),
        hanging("roots",
                [](TileCanvas& c) {
                    draw_strands(c, {&kWood, nullptr, 6, 36});
                }),

        oak[1],
        apple[1],
        decoration("bush",
                   [](TileCanvas& c) {
                       draw_bush(c, {&kGrass, 40, 26});
                   }),
        decoration("berry bush",
                   [](TileCanvas& c) {
                       // The fourth field adds the berries; the plain bush above leaves it out.
                       draw_bush(c, {&kGrass, 34, 22, &kRed});
                   }),
        decoration("stones",
                   [](TileCanvas& c) {
                       draw_stones(c, {&kStone, 3, 11});
                   }),
        decoration("stump", [](TileCanvas& c) { draw_stump(c, kWood, kWood, false); }),
        decoration("log", [](TileCanvas& c) { draw_stump(c, kWood, kWood, true); }),
        decoration("signpost", [](TileCanvas& c) { draw_sign(c, {&kWood}); }),
    };
    // Appending keeps the kit's own pieces at the front of the set.
    set.pieces.insert(set.pieces.end(), more.begin(), more.end());
    return set;
}

}  // namespace vellumar::art
