/*
 * Scatters small features over the body of a land tile. draw_details walks the list in order,
 * scales each size to the canvas and, for most kinds, asks find_spot for a random place that
 * DetailRoom accepts before calling the painter for that kind. Patches instead test the whole tile
 * pixel by pixel. All random choices come from the caller's Rng, so the order of the list and of
 * the draws decides the result, and later details paint over earlier ones.
 */
#include "tilesets/details.h"

#include <algorithm>
#include <cmath>

#include "tilesets/noise.h"
#include "tilesets/paint.h"
#include "tilesets/stencil.h"

namespace vellumar::art {
namespace {

constexpr double kPi = 3.14159265358979;

// Tries up to 60 random points, each kept r + 2 from the tile's sides, and takes the first that
// fits. On failure it returns false and leaves at unchanged, so callers skip that detail; a
// crowded tile may therefore show fewer than its count.
bool find_spot(const DetailRoom& room, int n, double r, Rng& rng, Point& at) {
    for (int attempt = 0; attempt < 60; ++attempt) {
        const Point p{rng.uniform(r + 2, n - r - 2), rng.uniform(r + 2, n - r - 2)};
        if (room.fits(p.x, p.y, r)) {
            at = p;
            return true;
        }
    }
    return false;
}

void stone(TileCanvas& canvas, const Ramp& ramp, Point at, double rx, double ry, Rng& rng) {
    Look look;
    look.base = ramp.top() - 1.4;
    // Half the short radius, but at least one pixel, so that tiny pebbles still get a shaded rim.
    look.bevel = std::max(1.0, std::min(rx, ry) / 2);
    look.relief = 1.6;
    look.round = 1.0;
    look.centre = at;
    look.radius = std::max(rx, ry);
    look.embedded = true;
    paint(canvas, lump(canvas, at.x, at.y, rx, ry, rng.next(), 0.18), ramp, look);
}

// A wandering groove: dark, with a lit lip on its lower side.
void crack(TileCanvas& canvas, const DetailRoom& room, const Ramp& ramp, Point p, int length,
           Rng& rng) {
    double angle = rng.uniform(0, 2 * kPi);
    // Moves one pixel a step, turning by up to half a radian each time, and ends at the first
    // pixel outside the room, so the groove may be shorter than length.
    for (int i = 0; i < length; ++i) {
        const int x = int(p.x), y = int(p.y);
        if (!room.open(x, y)) break;
        canvas.put(x, y, ramp.at(0));
        // The lip is drawn only where the groove runs within 60 degrees of level. On a steep climb
        // the pixel below is the groove just drawn, and the lip would wipe it out.
        if (room.open(x, y + 1) && std::abs(std::cos(angle)) > 0.5)
            canvas.put(x, y + 1, ramp.at(ramp.top()));
        p.x += std::cos(angle);
        p.y += std::sin(angle);
        angle += rng.uniform(-0.5, 0.5);
    }
}

void root(TileCanvas& canvas, const DetailRoom& room, const Ramp& ramp, Point p, int length,
          Rng& rng) {
    // Rows count downwards, so an angle of half pi points straight down.
    double angle = kPi / 2 + rng.uniform(-0.8, 0.8);
    for (int i = 0; i < length; ++i) {
        const int x = int(p.x), y = int(p.y);
        if (!room.open(x, y)) break;
        // The first third is drawn a step higher on the ramp than the rest: with length 18, six
        // pixels at 2, then 1.
        canvas.put(x, y, ramp.at(i < length / 3 ? 2 : 1));
        p.x += std::cos(angle);
        p.y += std::sin(angle);
        // Held between 0.2 and pi - 0.2, the sine stays positive, so the root keeps going down and
        // can't curl back up.
        angle = std::clamp(angle + rng.uniform(-0.45, 0.45), 0.2, kPi - 0.2);
        // From the fifth step on, one step in ten on average sends out a straight side root a
        // quarter as long. It starts from a copy of p, so the main root's path isn't disturbed,
        // and it skips closed pixels instead of ending there.
        if (i > 3 && rng.chance(0.1)) {
            Point q = p;
            const double a = angle + (rng.chance(0.5) ? 0.8 : -0.8);
            for (int k = 0; k < length / 4; ++k) {
                q.x += std::cos(a);
                q.y += std::sin(a);
                if (room.open(int(q.x), int(q.y))) canvas.put(int(q.x), int(q.y), ramp.at(1));
            }
        }
    }
}

void crystal(TileCanvas& canvas, const Ramp& ramp, Point at, double size) {
    const std::vector<Point> diamond{{at.x, at.y - size * 1.4},
                                     {at.x + size * 0.7, at.y},
                                     {at.x, at.y + size * 1.1},
                                     {at.x - size * 0.7, at.y}};
    Look look;
    look.base = ramp.top() - 1;
    look.bevel = 1;
    look.relief = 2;
    look.embedded = true;
    paint(canvas, polygon(canvas, diamond), ramp, look);
    // The glint goes on after paint, which would otherwise cover it.
    canvas.put(int(at.x - size * 0.2), int(at.y - size * 0.5), ramp.lightest());
}

// A coiled shell in the stone.
void fossil(TileCanvas& canvas, const Ramp& ramp, Point at, double size) {
    for (double t = 0; t < 5.5 * kPi; t += 0.08) {
        // The radius grows from about 0.05 of size to the full size over 2.75 turns, nearly
        // tripling each turn; the added 0.5 keeps the innermost coil from collapsing to a point.
        const double r = size * std::exp(-0.17 * (5.5 * kPi - t)) + 0.5;
        const int x = int(at.x + r * std::cos(t)), y = int(at.y + r * 0.85 * std::sin(t));
        // A negative sine is the upper half of the coil, which gets the light.
        canvas.put(x, y, ramp.at(std::sin(t) < 0 ? ramp.top() : 1));
    }
}

}  // namespace

// Keeps a reference to the land map, so the map must outlive the room.
DetailRoom::DetailRoom(const LandMap& land, int cap_rows) : land_(land), cap_rows_(cap_rows) {}

bool DetailRoom::open(int x, int y) const {
    const int n = land_.size();
    return x >= 1 && y >= 1 && x < n - 1 && y < n - 1 && land_.distance(x, y) >= LandMap::cap &&
           land_.depth(x, y) > cap_rows_;
}

// Tests a whole square, not a circle, with a pixel to spare: r = 3 checks 9 by 9 pixels, and one
// closed pixel is enough to refuse.
bool DetailRoom::fits(double x, double y, double r) const {
    for (int dy = -int(r) - 1; dy <= int(r) + 1; ++dy) {
        for (int dx = -int(r) - 1; dx <= int(r) + 1; ++dx) {
            if (!open(int(x) + dx, int(y) + dy)) return false;
        }
    }
    return true;
}

void draw_details(TileCanvas& canvas, const DetailRoom& room, const std::vector<Detail>& details,
                  Rng& rng) {
    const int n = canvas.size();
    for (const Detail& d : details) {
        const double size = canvas.s(d.size);
        for (int i = 0; i < d.count; ++i) {
            Point at;
            switch (d.kind) {
                case DetailKind::Pebbles: {
                    // This break leaves the switch, not the loop: about three pebbles in ten are
                    // left out and the next one is still tried.
                    if (rng.chance(0.3)) break;
                    const double r = size * rng.uniform(0.5, 1.4);
                    // The room is sized to the stone's long side, rough edge included.
                    if (find_spot(room, n, r * 1.5, rng, at))
                        stone(canvas, *d.ramp, at, r * 1.3, r, rng);
                    break;
                }
                case DetailKind::Boulder:
                    if (find_spot(room, n, size, rng, at))
                        stone(canvas, *d.ramp, at, size * 1.2, size, rng);
                    break;
                case DetailKind::Cracks:
                    if (find_spot(room, n, 1, rng, at))
                        crack(canvas, room, *d.ramp, at, int(size * 6), rng);
                    break;
                case DetailKind::Roots:
                    if (find_spot(room, n, 1, rng, at))
                        root(canvas, room, *d.ramp, at, int(size * 6), rng);
                    break;
                case DetailKind::Crystals:
                    if (find_spot(room, n, size * 1.5, rng, at)) crystal(canvas, *d.ramp, at, size);
                    break;
                case DetailKind::Fossil:
                    if (find_spot(room, n, size + 1, rng, at)) fossil(canvas, *d.ramp, at, size);
                    break;
                case DetailKind::Patches: {
                    // Stains of rust or moss where a slow field runs high.
                    const NoiseSeeds seeds{rng.next(), rng.next()};
                    // The size sets how many cells of noise cross the tile, at least two: n = 48
                    // and size 12 give 4.
                    const Octaves octaves{std::max(2, int(n / size)), 3, 0.6};
                    for (int y = 0; y < n; ++y) {
                        for (int x = 0; x < n; ++x) {
                            const double v = tile_noise(x, y, n, octaves, seeds).value;
                            if (room.open(x, y) && v > 0.4) {
                                // The colour climbs from 0.5 on the ramp at the threshold; a value
                                // of 0.5 gives 1.1.
                                canvas.put(x, y, d.ramp->at((v - 0.4) * 6 + 0.5));
                            }
                        }
                    }
                    // One pass covers the whole tile, so this ends the count loop; any count above
                    // zero gives the same single layer.
                    i = d.count;
                    break;
                }
                case DetailKind::Bubbles: {
                    const double r = size * rng.uniform(0.5, 1.0);
                    if (!find_spot(room, n, r + 1, rng, at)) break;
                    for (int y = 0; y < n; ++y) {
                        for (int x = 0; x < n; ++x) {
                            const double dist = std::hypot(x + 0.5 - at.x, y + 0.5 - at.y);
                            // Pixels whose centres lie within 0.6 of the circle make a thin ring,
                            // leaving the inside as it was. The half towards the upper left is
                            // lit.
                            if (std::abs(dist - r) < 0.6) {
                                const bool lit = x + y < at.x + at.y;
                                canvas.put(x, y, d.ramp->at(lit ? d.ramp->top() : 1));
                            }
                        }
                    }
                    break;
                }
            }
        }
    }
}

}  // namespace vellumar::art
