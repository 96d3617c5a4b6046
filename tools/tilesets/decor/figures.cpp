/*
 * Turns simple outlines into shaded bodies: a profile of radii becomes a stencil row by row, and a
 * rectangle becomes a board, both then painted with a Look that sets their light.
 */
#include "tilesets/decor/figures.h"

#include <algorithm>
#include <cmath>

namespace vellumar::art {
namespace {

// Each point holds a height in x and a radius in y, and the profile must not be empty. Between (0,
// 5) and (10, 8), height 5 gives 6.5; outside the profile the result is -1.
double radius_at(const std::vector<Point>& profile, double height) {
    if (height < profile.front().x || height > profile.back().x) return -1;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Point a = profile[i - 1], b = profile[i];
        if (height <= b.x) {
            const double t = b.x > a.x ? (height - a.x) / (b.x - a.x) : 1;
            return a.y + (b.y - a.y) * t;
        }
    }
    return -1;
}

}  // namespace

Stencil lathe_shape(const TileCanvas& c, double cx, double base,
                    const std::vector<Point>& profile) {
    Stencil s(c.size(), c.height());
    for (int y = 0; y < c.height(); ++y) {
        // Measured at the row's centre: with base 48, row 47 lies at height 0.5.
        const double r = radius_at(profile, base - (y + 0.5));
        if (r <= 0) continue;
        for (int x = 0; x < c.size(); ++x) {
            if (std::abs(x + 0.5 - cx) <= r) s.set(x, y);
        }
    }
    return s;
}

void lathe(TileCanvas& c, double cx, double base, const std::vector<Point>& profile,
           const Ramp& ramp, double grain) {
    // Starting at 1 keeps the light's radius above zero even for a very thin profile.
    double widest = 1;
    for (const Point& p : profile) widest = std::max(widest, p.y);
    Look look;
    look.base = ramp.top() * 0.55;
    look.bevel = 1;
    look.relief = 0.4;
    look.round = ramp.top() * 0.45;
    look.centre = {cx - widest * 0.25, 0};
    look.radius = widest;
    look.body = Look::Body::Upright;
    look.grain = grain;
    paint(c, lathe_shape(c, cx, base, profile), ramp, look);
}

void panel(TileCanvas& c, double x0, double y0, double x1, double y1, const Ramp& ramp, double base,
           double grain) {
    Look look;
    look.base = base;
    look.bevel = 1.5;
    look.relief = 1.4;
    look.grain = grain;
    look.octaves = {6, 2, 0.5};
    paint(c, rect(c, x0, y0, x1, y1), ramp, look);
}

}  // namespace vellumar::art
