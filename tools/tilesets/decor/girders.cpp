/*
 * Draws steel lattice beams and ladders that run on from tile to tile. A beam piece is chosen by
 * name and becomes either a line with a height at each border or an upright; every pixel is then
 * measured along and across the beam and sorted into a flange or a web stencil. The stencils are
 * painted, and bolts are set on the flanges last. Web panels are fitted to the length a beam
 * covers in one tile, so the pattern meets itself at the borders.
 */
#include "tilesets/decor/girders.h"

#include <algorithm>
#include <cmath>

#include "tilesets/decor/figures.h"

namespace vellumar::art {
namespace {

// A beam's course: its top flange's line y = top(x) from the left border to the right,
// or an upright about x = n / 2.
struct Course {
    // Heights count downwards from the tile's top, so {n, 0} climbs to the right and {0, n} falls.
    double left, right;  // the top line's height at the borders
};

// Which part of a beam a point is in, in the beam's own measure: `along` it and `across`
// it from its top flange.
enum class Part { None, Flange, Web, Bolt };

// The depth must exceed twice the flange, or there is no web to divide by. Both measures are in
// pixels, and `along` may be negative.
Part girder_part(double along, double across, double depth, double flange, double panel) {
    if (across < 0 || across > depth) return Part::None;
    if (across < flange || across > depth - flange) return Part::Flange;
    // The web: struts zigzagging between the flanges, a whole number of panels a tile.
    const double u = std::fmod(std::fmod(along, panel) + panel, panel) / panel;  // 0..1
    // From 0 under the top flange to 1 above the bottom one. With depth 16 and flange 3.5, across
    // 8 gives 0.5.
    const double v = (across - flange) / (depth - 2 * flange);                   // 0..1
    const double strut = 0.17;
    // Two struts start at the panel's upper corners and meet at the middle of its lower side: at v
    // = 0 they stand at u = 0 and 1, at v = 0.5 at 0.25 and 0.75, at v = 1 both at 0.5.
    const bool rising =
        std::abs(u - v * 0.5) < strut * 0.5 || std::abs(u - (1 - v * 0.5)) < strut * 0.5;
    // Each panel draws half of the post at either end, and neighbouring panels complete it.
    const bool post = std::abs(u) < strut * 0.35 || std::abs(u - 1) < strut * 0.35;
    return rising || post ? Part::Web : Part::None;
}

// The web goes first and darker, so that the flanges, and any plates joined to them, cover it and
// seem to stand in front.
void paint_parts(TileCanvas& c, const Ramp& steel, const Stencil& flange, const Stencil& web) {
    Look web_look;
    web_look.base = steel.top() * 0.45;
    web_look.bevel = 1;
    web_look.relief = 1.2;
    paint(c, web, steel, web_look);
    Look flange_look;
    flange_look.base = steel.top() * 0.62;
    flange_look.bevel = 1.5;
    flange_look.relief = 1.6;
    flange_look.grain = 0.3;
    flange_look.octaves = {8, 2, 0.5};
    paint(c, flange, steel, flange_look);
}

void bolts_along(TileCanvas& c, const Ramp& steel, const Stencil& flange, double step, bool upright,
                 double offset) {
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.size(); ++x) {
            const double a = upright ? y : x;
            // Picks one row or column in each step: with step 12 and offset 3, x = 9, 21, 33 and
            // 45. The pixel down and to the right must be flange too, since the bolt's shadow goes
            // there.
            if (std::fmod(a + offset, step) >= 1 || !flange(x, y) || !flange(x + 1, y + 1))
                continue;
            // Looks two pixels to both sides across the beam, which keeps bolts off the flange's
            // rims.
            const bool mid = upright ? flange(x - 2, y) && flange(x + 2, y)
                                     : flange(x, y - 2) && flange(x, y + 2);
            if (!mid) continue;
            c.put(x, y, steel.lightest());
            c.put(x + 1, y + 1, steel.at(1));
        }
    }
}

void sloped(TileCanvas& c, const Ramp& steel, Course course, double shift) {
    const int n = c.size();
    const double depth = c.s(16), flange = c.s(3.5);
    const double slope = (course.right - course.left) / n;
    // Turns a vertical distance into one square to the beam, so a slope keeps the thickness of a
    // level beam. At slope 1 it is about 0.707, and a depth of 16 takes up some 22.6 rows.
    const double cosine = 1 / std::sqrt(1 + slope * slope);
    // Panels fit the beam's length across a tile, so that the web runs on into the next.
    const double length = n / cosine;
    // A 48-pixel tile at slope 1 holds 67.9 pixels of beam; with depth 16 that rounds to 4 panels
    // of about 17 each. At least one panel is kept.
    const double panel = length / std::max(1.0, std::round(length / depth));
    Stencil fl(n, c.height()), web(n, c.height());
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < n; ++x) {
            // A shift of n reads the tile as the one below the line's own, so the part of the beam
            // hanging past the bottom border is drawn with the same measure and its web carries
            // on.
            const double px = x + 0.5, py = y + 0.5 + shift;
            const double top = course.left + slope * px;
            const double across = (py - top) * cosine;
            // The distance from the line's left end, projected on the beam's direction. It reaches
            // exactly `length` at the right end, where the next tile starts again from 0.
            const double along = (px + (py - course.left) * slope) * cosine;
            switch (girder_part(along, across, depth, flange, panel)) {
                case Part::Flange:
                    fl.set(x, y);
                    break;
                case Part::Web:
                    web.set(x, y);
                    break;
                default:
                    break;
            }
        }
    }
    paint_parts(c, steel, fl, web);
    bolts_along(c, steel, fl, c.s(12), false, c.s(3));
}

void upright(TileCanvas& c, const Ramp& steel, bool cap, bool foot) {
    const int n = c.size();
    const double depth = c.s(16), flange = c.s(3.5), left = n / 2.0 - depth / 2;
    Stencil fl(n, c.height()), web(n, c.height());
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < n; ++x) {
            // The axes trade places: y runs along the beam and x across it. At 48 pixels and depth
            // 16 that makes three panels of 16, so stacked uprights join.
            switch (
                girder_part(y + 0.5, x + 0.5 - left, depth, flange, n / std::round(n / depth))) {
                case Part::Flange:
                    fl.set(x, y);
                    break;
                case Part::Web:
                    web.set(x, y);
                    break;
                default:
                    break;
            }
        }
    }
    // Plates to stand on, or to stand it on.
    if (cap) fl |= rect(c, left - c.s(5), 0, left + depth + c.s(5), c.s(4));
    if (foot) fl |= rect(c, left - c.s(7), n - c.s(4), left + depth + c.s(7), n);
    paint_parts(c, steel, fl, web);
    bolts_along(c, steel, fl, c.s(12), true, c.s(6));
}

// Must follow the beam, whose end it covers. Its height repeats the depth used for sloped beams,
// so the two have to change together.
void end_plate(TileCanvas& c, const Ramp& steel, bool left) {
    const double x0 = left ? 0 : c.size() - c.s(5), x1 = left ? c.s(5) : c.size();
    panel(c, x0, 0, x1, c.s(16), steel, steel.top() * 0.55, 0.2);
    for (double y : {c.s(3), c.s(12)}) {
        c.put(int((x0 + x1) / 2), int(y), steel.lightest());
        c.put(int((x0 + x1) / 2) + 1, int(y) + 1, steel.at(1));
    }
}

}  // namespace

void draw_girder(TileCanvas& c, Beam beam, const Ramp& steel) {
    const double n = c.size(), h = n / 2;
    switch (beam) {
        case Beam::Left:
            sloped(c, steel, {0, 0}, 0);
            end_plate(c, steel, true);
            return;
        case Beam::Level:
            sloped(c, steel, {0, 0}, 0);
            return;
        case Beam::Right:
            sloped(c, steel, {0, 0}, 0);
            end_plate(c, steel, false);
            return;
        case Beam::UprightTop:
            upright(c, steel, true, false);
            return;
        case Beam::Upright:
            upright(c, steel, false, false);
            return;
        case Beam::UprightFoot:
            upright(c, steel, false, true);
            return;
        case Beam::Cross:
            // The upright comes first, so the level beam passes in front of it.
            upright(c, steel, false, false);
            sloped(c, steel, {0, 0}, 0);
            return;
        case Beam::Up:
            sloped(c, steel, {n, 0}, 0);
            return;
        case Beam::Down:
            sloped(c, steel, {0, n}, 0);
            return;
        // Gentle slopes take two tiles: this one ends at h on the right, where UpHigh begins on
        // the left.
        case Beam::UpLow:
            sloped(c, steel, {n, h}, 0);
            return;
        case Beam::UpHigh:
            sloped(c, steel, {h, 0}, 0);
            return;
        case Beam::DownHigh:
            sloped(c, steel, {0, h}, 0);
            return;
        case Beam::DownLow:
            sloped(c, steel, {h, n}, 0);
            return;
        // Under a foot the beam goes on from the line one tile higher.
        case Beam::UpFoot:
            sloped(c, steel, {n, 0}, n);
            return;
        case Beam::DownFoot:
            sloped(c, steel, {0, n}, n);
            return;
        // Only the low halves have a foot: a high half's line goes no lower than h, and at 48
        // pixels with depth 16 the beam ends near row 42, inside its tile.
        case Beam::UpLowFoot:
            sloped(c, steel, {n, h}, n);
            return;
        case Beam::DownLowFoot:
            sloped(c, steel, {h, n}, n);
            return;
    }
}

void draw_ladder(TileCanvas& c, const Ramp& steel) {
    const double n = c.size();
    for (double x : {n * 0.3, n * 0.7})
        panel(c, x - c.s(2), 0, x + c.s(2), c.height(), steel, steel.top() * 0.55, 0);
    // On a 48-pixel tile with rungs 12 apart they start at rows 4, 16, 28 and 40; the next would
    // be row 4 of the tile below, so stacked ladders keep their spacing.
    for (double y = c.s(4); y < c.height(); y += c.s(12)) {
        panel(c, n * 0.3 + c.s(2), y, n * 0.7 - c.s(2), y + c.s(2.5), steel, steel.top() * 0.45, 0);
    }
}

}  // namespace vellumar::art
