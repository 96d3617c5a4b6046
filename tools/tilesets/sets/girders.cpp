// Girders: riveted steel plate ground under warning stripes, rust dripping under it; steel
// girders level, upright and sloping as the land slopes; crates, drums, cones and signs.

#include "tilesets/decor/girders.h"

#include "tilesets/decor/made.h"
#include "tilesets/kit.h"
#include "tilesets/pieces.h"
#include "tilesets/sets.h"

namespace vellumar::art {
namespace {

// Ramps go from dark to light. Steel serves for the ground, the girders, the ladder, the chain and
// the bands of the drums, so a new shade here shows in all of them.
const Ramp kSteel{hex(0x1c2026), hex(0x333a44), hex(0x4d5663),
                  hex(0x6c7684), hex(0x8e99a6), hex(0xb8c2cc)};
const Ramp kRust{hex(0x3b1f14), hex(0x6a3420), hex(0x9a5228), hex(0xc27a3c)};
const Ramp kHazard{hex(0x8a6a10), hex(0xd8a818), hex(0xf4d040)};
// The three darkest shades of kSteel under another name, to pair with kHazard in stripes. It adds
// no colour, so kPalette does not list it; if a shade here stops matching kSteel, it has to be
// listed.
const Ramp kDark{hex(0x1c2026), hex(0x333a44), hex(0x4d5663)};
const Ramp kRed{hex(0x5a1414), hex(0x9a2424), hex(0xd04434)};
const Ramp kBlue{hex(0x1a2a5a), hex(0x2c4a9a), hex(0x4c78d0)};
const Ramp kWood{hex(0x3b2618), hex(0x6a4428), hex(0x946438), hex(0xbd8c52)};
const Ramp kOrange{hex(0x7a300c), hex(0xb04a10), hex(0xf07a20)};
// Starts with the lightest shade of kSteel and adds one paler colour.
const Ramp kBand{hex(0xb8c2cc), hex(0xe8e8e0)};
// Starts with the middle shade of kHazard, so just the second colour is new to the palette.
const Ramp kGlow{hex(0xd8a818), hex(0xf8e8a0)};
const Palette kPalette{&kSteel, &kRust, &kHazard, &kRed, &kBlue, &kWood, &kOrange, &kBand, &kGlow};

// The cap takes two ramps because its stripes alternate: kHazard against kDark. The rust under the
// plates uses the same kind of hanging as the roots in the earth set, and the rust ramp is what
// makes it read as drips.
const LandStyle kPlate{
    .name = "steel",
    .body = {.ramp = &kSteel,
             .base = 3,
             .grain = 0.45,
             .octaves = {3, 3, 0.5},
             .speckle = 0.03,
             .build = Build::Plates,
             .unit_width = 24,
             .unit_height = 24,
             .joint_tone = 1,
             .unit_spread = 0.5},
    .outline = hex(0x1c2026),
    .relief = 1.2,
    .roughness = 0,
    .cap = {.kind = CapKind::Stripes, .ramp = &kHazard, .second = &kDark, .depth = 7, .ragged = 0},
    .hangings = {.kind = HangKind::Roots, .ramp = &kRust, .chance = 0.1, .longest = 10},
    .details = {{DetailKind::Patches, &kRust, 1, 8}},
};

// Makes one girder piece. The beam kind is captured by value because the drawing runs after this
// call has returned; kSteel needs no capture, being a namespace constant. The role defaults to
// Part, so a beam that is ground or stands on the ground has to say so.
Piece beam(const char* name, Beam b, Role role = Role::Part) {
    return {name, role, [b](TileCanvas& c) { draw_girder(c, b, kSteel); }};
}

}  // namespace

// Land kit first, then girders, then loose objects. Every girder shape comes from one drawing that
// is told which Beam to make, so the slopes, uprights and level runs are kept in step by
// draw_girder and not by this table.
TileSet girder_set() {
    TileSet set{"Girders.bmp", 48, 50, 4, 8, &kPalette, {}};
    // The style already has rust patches with the numbers 1 and 8; the first feature raises the
    // second number to 18. The second feature has no details and relies on its over_b drawing.
    set.pieces = land_kit(kPlate, {.feature_a = {{DetailKind::Patches, &kRust, 1, 18}},
                                   .feature_b = {},
                                   .over_b = [](TileCanvas& c) {
                                       // A crate in the steel ramp drawn over the finished plate.
                                       // Fields go by position, so false and nullptr are there to
                                       // reach the fifth one, which the steel crate below also
                                       // sets.
                                       draw_crate(c, {&kSteel, 36, false, nullptr, true});
                                   }});
    // Has the same name as the lamp post of the brick set, and so the same seed; the ramps are
    // what differ between the two.
    const auto lamp =
        tall_decoration("lamp post", 2, [](TileCanvas& c) { draw_lamp_post(c, kSteel, kGlow); });
    // The level girders are ground, to be walked on like land, and the upright foot is a
    // decoration because it stands on the ground. The beams without a role are parts. Further
    // down, lamp[0] is entry 20 and lamp[1] entry 28, eight apart, so that the top falls above the
    // foot; a piece added between them needs another taken out.
    const std::vector<Piece> more = {
        beam("girder left", Beam::Left, Role::Ground),
        beam("girder", Beam::Level, Role::Ground),
        beam("girder right", Beam::Right, Role::Ground),
        beam("girder cross", Beam::Cross),

        beam("upright top", Beam::UprightTop),
        beam("upright", Beam::Upright),
        beam("upright foot", Beam::UprightFoot, Role::Decoration),
        beam("girder up", Beam::Up),
        beam("girder down", Beam::Down),
        beam("girder up foot", Beam::UpFoot),
        beam("girder down foot", Beam::DownFoot),
        beam("girder up low", Beam::UpLow),

        beam("girder up high", Beam::UpHigh),
        beam("girder down high", Beam::DownHigh),
        beam("girder down low", Beam::DownLow),
        beam("girder up low foot", Beam::UpLowFoot),
        beam("girder down low foot", Beam::DownLowFoot),
        part("ladder", [](TileCanvas& c) { draw_ladder(c, kSteel); }),
        hanging("chain", [](TileCanvas& c) { draw_chain(c, kSteel, nullptr); }),
        hanging("lamp", [](TileCanvas& c) { draw_chain(c, kSteel, &kGlow); }),

        lamp[0],
        decoration("crate",
                   [](TileCanvas& c) {
                       draw_crate(c, {&kWood, 32});
                   }),
        decoration("crates",
                   [](TileCanvas& c) {
                       // The sixth field is set for no other crate in this file. The nullptr and
                       // false before it hold the places of the mark and the steel look.
                       draw_crate(c, {&kWood, 28, true, nullptr, false, true});
                   }),
        decoration("first aid crate",
                   [](TileCanvas& c) {
                       // The fourth field gives the ramp of the red mark; the other crates pass
                       // nullptr or leave it out.
                       draw_crate(c, {&kWood, 30, false, &kRed});
                   }),
        decoration("steel crate",
                   [](TileCanvas& c) {
                       draw_crate(c, {&kSteel, 32, true, nullptr, true});
                   }),
        decoration("warning sign",
                   [](TileCanvas& c) {
                       // Fills the third field with the stripe colours, which the plain signpost
                       // at the end of the list leaves out.
                       draw_sign(c, {&kSteel, false, &kHazard});
                   }),
        decoration("traffic cone", [](TileCanvas& c) { draw_traffic_cone(c, kOrange, kBand); }),
        decoration("wooden barrel",
                   [](TileCanvas& c) {
                       // The true marks a barrel, as in the brick set, with steel for the bands.
                       draw_drum(c, {&kWood, &kSteel, 30, 11, true});
                   }),

        lamp[1],
        decoration("red drum",
                   [](TileCanvas& c) {
                       draw_drum(c, {&kRed, &kSteel, 34, 12});
                   }),
        decoration("blue drum",
                   [](TileCanvas& c) {
                       draw_drum(c, {&kBlue, &kSteel, 34, 12});
                   }),
        decoration("hazard drum",
                   [](TileCanvas& c) {
                       // Needs the explicit false to reach the sixth field, where kHazard puts
                       // stripes on the dark body.
                       draw_drum(c, {&kDark, &kSteel, 34, 12, false, &kHazard});
                   }),
        decoration("rusty drum",
                   [](TileCanvas& c) {
                       draw_drum(c, {&kRust, &kSteel, 30, 12});
                   }),
        decoration("two drums",
                   [](TileCanvas& c) {
                       draw_drum(c, {&kRed, &kSteel, 24, 9});
                   }),
        decoration("railing", [](TileCanvas& c) { draw_fence(c, kSteel); }),
        decoration("signpost", [](TileCanvas& c) { draw_sign(c, {&kWood}); }),
    };
    // Added after the kit, so the land tiles keep their places however many objects follow.
    set.pieces.insert(set.pieces.end(), more.begin(), more.end());
    return set;
}

}  // namespace vellumar::art
