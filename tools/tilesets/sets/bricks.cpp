// Bricks: red brick walls in courses under dressed coping stones, with arches, columns and
// battlements; lamps, urns, benches, crates and banners to go with them.

#include "tilesets/decor/made.h"
#include "tilesets/decor/masonry.h"
#include "tilesets/decor/plants.h"
#include "tilesets/decor/stones.h"
#include "tilesets/forms.h"
#include "tilesets/kit.h"
#include "tilesets/pieces.h"
#include "tilesets/sets.h"

namespace vellumar::art {
namespace {

// Each ramp here runs from dark to light. Styles and drawings keep the address of a ramp, not its
// colours, which works because the ramps live as long as the program.
const Ramp kBrick{hex(0x2a1412), hex(0x5a2418), hex(0x84362a), hex(0xa84c36), hex(0xc8684a)};
const Ramp kMortar{hex(0x5a524c), hex(0x7e746a), hex(0xa29888)};
const Ramp kStone{hex(0x2e2c30), hex(0x4e4b50), hex(0x6e6a6c),
                  hex(0x928c8a), hex(0xb8b0a8), hex(0xd8d0c4)};
const Ramp kWood{hex(0x3a2418), hex(0x5e3c24), hex(0x86583a), hex(0xae7c52)};
const Ramp kIron{hex(0x202226), hex(0x3e4248), hex(0x6a7078)};
const Ramp kGlow{hex(0xe8a028), hex(0xf8e088)};
const Ramp kIvy{hex(0x1e3a1e), hex(0x2e5a26), hex(0x4a8034), hex(0x74a848)};
const Ramp kGlass{hex(0x22304a), hex(0x3a5a8a), hex(0x7aa0c8)};
const Ramp kCloth{hex(0x2c2460), hex(0x5a4cb8)};
// Every colour named in this file is in one of these nine ramps: the outline of kWall, for one,
// repeats the first shade of kBrick. A ramp that brings new colours belongs in this list too.
const Palette kPalette{&kBrick, &kMortar, &kStone, &kWood, &kIron, &kGlow, &kIvy, &kGlass, &kCloth};

// Shared by the land kit and by the arches, piers, battlements and door below, so a change here
// reaches all of them. Joints take their colour from kMortar instead of the brick ramp. No
// hangings are given, so that field keeps its default.
const LandStyle kWall{
    .name = "brick",
    .body = {.ramp = &kBrick,
             .base = 2.6,
             .grain = 0.5,
             .octaves = {4, 3, 0.5},
             .speckle = 0.05,
             .build = Build::Bricks,
             .unit_width = 24,
             .unit_height = 12,
             .joint_tone = 1.2,
             .joint_ramp = &kMortar,
             .unit_spread = 0.7},
    .outline = hex(0x2a1412),
    .relief = 1.2,
    .roughness = 0.3,
    .cap = {.kind = CapKind::Coping, .ramp = &kStone, .depth = 8, .ragged = 0},
    .underside_shade = 1.2,
    .details = {{DetailKind::Cracks, &kBrick, 1, 2}},
};

// Draws the brick land first and the ring of stones second, so the stones lie over the brickwork.
// It is a function of its own because the stones need the centre and radius of the arch, which
// come from the form.
void arch(TileCanvas& c, const char* form) {
    draw_land(c, form, kWall);
    // The form is looked up by the same name that shaped the land, and at this canvas's size, so
    // the stones follow the curve of the opening. A different name or size here would part the
    // two.
    const Form f = named_form(form, c.size());
    draw_voussoirs(c, f.arch_x, f.arch_radius, kStone);
}

}  // namespace

TileSet brick_set() {
    TileSet set{"Bricks.bmp", 48, 50, 4, 8, &kPalette, {}};
    // The two feature tiles differ in method: feature_b adds ivy as a detail, while feature_a has
    // no details and gets its window from the over_a drawing.
    set.pieces =
        land_kit(kWall, {.feature_a = {},
                         .feature_b = {{DetailKind::Patches, &kIvy, 1, 14}},
                         .over_a = [](TileCanvas& c) { draw_window(c, kStone, kGlass, kIron); }});
    // Yields two pieces, lamp[0] the top and lamp[1] the foot. The seed comes from the name, so
    // renaming the lamp post can change its art.
    const auto lamp =
        tall_decoration("lamp post", 2, [](TileCanvas& c) { draw_lamp_post(c, kIron, kGlow); });
    // Order matters: lamp[0] and lamp[1] stand eight entries apart to bring the top above its foot
    // on the sheet, and adding or removing a piece between them breaks that. The arches spell out
    // Role::Ground because the helpers in pieces.h offer no ground role. Of the column, just the
    // base is a decoration, since it is the part that stands on the ground.
    const std::vector<Piece> more = {
        {"brick arch left", Role::Ground, [](TileCanvas& c) { arch(c, "arch left"); }},
        {"brick arch right", Role::Ground, [](TileCanvas& c) { arch(c, "arch right"); }},
        land_piece("brick pier left", "pier left", kWall),
        land_piece("brick pier right", "pier right", kWall),

        land_piece("brick battlements", "battlements", kWall),
        land_piece("brick door", "fill", kWall, {},
                   [](TileCanvas& c) { draw_door(c, kWood, kStone, kIron); }),
        lamp[0],
        hanging("banner", [](TileCanvas& c) { draw_banner(c, kCloth, kGlow, kIron); }),
        hanging("lantern", [](TileCanvas& c) { draw_chain(c, kIron, &kGlow); }),
        hanging("chain", [](TileCanvas& c) { draw_chain(c, kIron, nullptr); }),
        hanging("ivy",
                [](TileCanvas& c) {
                    draw_strands(c, {&kIvy, &kIvy, 6, 42});
                }),
        decoration("urn", [](TileCanvas& c) { draw_urn(c, kStone, nullptr); }),

        decoration("crate",
                   [](TileCanvas& c) {
                       draw_crate(c, {&kWood, 30});
                   }),
        decoration("barrel",
                   [](TileCanvas& c) {
                       // The fifth field is true for barrels, here and in the girder set; the
                       // steel drums there leave it out or pass false.
                       draw_drum(c, {&kWood, &kIron, 30, 11, true});
                   }),
        lamp[1],
        decoration("urn with flowers", [](TileCanvas& c) { draw_urn(c, kStone, &kIvy); }),
        decoration("bench", [](TileCanvas& c) { draw_bench(c, kWood, kIron); }),
        decoration("sign",
                   [](TileCanvas& c) {
                       draw_sign(c, {&kWood, false});
                   }),
        decoration("railing", [](TileCanvas& c) { draw_fence(c, kIron); }),
        decoration("rubble",
                   [](TileCanvas& c) {
                       // Rubble is the ordinary stones drawing in the brick ramp, so it matches
                       // the wall it fell from.
                       draw_stones(c, {&kBrick, 4, 8});
                   }),

        part("column top", [](TileCanvas& c) { draw_column(c, ColumnPart::Capital, kStone); }),
        part("column", [](TileCanvas& c) { draw_column(c, ColumnPart::Shaft, kStone); }),
        decoration("column base", [](TileCanvas& c) { draw_column(c, ColumnPart::Base, kStone); }),
        decoration("flag", [](TileCanvas& c) { draw_flag(c, kCloth, kIron); }),
        decoration("cannon", [](TileCanvas& c) { draw_cannon(c, kIron, kWood); }),
    };
    // The land kit stays in front and these pieces follow it, in the order listed.
    set.pieces.insert(set.pieces.end(), more.begin(), more.end());
    return set;
}

}  // namespace vellumar::art
