/*
 * Turns the name of a land form into geometry and answers, point by point, whether a place is
 * land. named_form fills a Form with optional edges, corner radii and special features, in pixels
 * for a tile of side n. Shape then tests a point against that Form, taking the top and bottom from
 * Line::at and the roughness from dent. Rows count downwards, so land lies below top and above
 * bottom, and an edge that isn't set puts no limit on that side. Points outside the tile may be
 * asked about too.
 */
#include "tilesets/forms.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vellumar::art {
namespace {

constexpr double kFar = 1e9;

// Inside the rounded-off corner square at (cx, cy) opening towards (sx, sy) and outside
// its quarter circle: cut away.
bool cut_by_round(double x, double y, double cx, double cy, int sx, int sy, double r) {
    // With the corner at (0, 0), both signs 1 and r = 10, the centre is (10, 10): the point (1, 1)
    // is 12.7 away and is cut, while (5, 5) is 7.1 away and stays.
    if (r <= 0) return false;
    const double ox = cx + sx * r, oy = cy + sy * r;  // centre of the rounding
    const bool in_square =
        (x - cx) * sx >= 0 && (x - ox) * sx <= 0 && (y - cy) * sy >= 0 && (y - oy) * sy <= 0;
    return in_square && std::hypot(x - ox, y - oy) > r;
}

}  // namespace

// Beyond the tile's sides the line takes before or after where set, and otherwise runs on level
// from its end, because u is clamped. A bowl is a parabola that lies flat at the end with the
// smaller value: from 48 to 18 it is at 25.5 halfway, where a straight line would be at 33.
double Line::at(double x, int n) const {
    if (x < 0 && before) return *before;
    if (x > n && after) return *after;
    const double u = std::clamp(x / n, 0.0, 1.0);
    if (!bowl) return left + (right - left) * u;
    if (left > right) return right + (left - right) * (1 - u) * (1 - u);
    return left + (right - left) * u * u;
}

// Measures are given for a tile of 48 and scaled by n. The name must match exactly, and an unknown
// one throws. "fill" returns a default Form, without the roughness set here for the others.
Form named_form(std::string_view name, int n) {
    const double h = n / 2.0, r = n * 10.0 / 48, rough = n * 6.0 / 48;
    const double ledge = std::round(n * 18.0 / 48);
    auto top = [](double l, double rr) {
        Line line;
        line.left = l;
        line.right = rr;
        return line;
    };
    Form f;
    f.rough = rough;
    f.wall_rough = rough / 2;
    if (name == "fill") return Form{};
    if (name == "top")
        f.top = top(0, 0);
    else if (name == "top left")
        f.top = top(0, 0), f.left = 0, f.radius = r;
    else if (name == "top right")
        f.top = top(0, 0), f.right = n, f.radius = r;
    else if (name == "left")
        f.left = 0;
    else if (name == "right")
        f.right = n;
    else if (name == "bottom")
        f.bottom = top(n, n);
    else if (name == "bottom left")
        f.bottom = top(n, n), f.left = 0, f.radius = r;
    else if (name == "bottom right")
        f.bottom = top(n, n), f.right = n, f.radius = r;
    else if (name == "slope up")
        f.top = top(n, 0);
    else if (name == "slope down")
        f.top = top(0, n);
    else if (name == "slope up low")
        f.top = top(n, h);
    else if (name == "slope up high")
        f.top = top(h, 0);
    else if (name == "slope down high")
        f.top = top(0, h);
    else if (name == "slope down low")
        f.top = top(h, n);
    // Under the lower end of a slope: the land of the slope above comes down to this
    // tile's top row, and its cap with it.
    else if (name == "foot up")
        f.top = top(0, -n);
    else if (name == "foot down")
        f.top = top(-n, 0);
    else if (name == "foot up low")
        f.top = top(0, -h);
    else if (name == "foot down low")
        f.top = top(-h, 0);
    else if (name == "ceiling up")
        f.bottom = top(n, 0);
    else if (name == "ceiling down")
        f.bottom = top(0, n);
    else if (name == "ceiling up low")
        f.bottom = top(n, h);
    else if (name == "ceiling up high")
        f.bottom = top(h, 0);
    else if (name == "ceiling down high")
        f.bottom = top(0, h);
    else if (name == "ceiling down low")
        f.bottom = top(h, n);
    else if (name == "fillet floor left")
        f.fillet = Corner::BottomLeft;
    else if (name == "fillet floor right")
        f.fillet = Corner::BottomRight;
    else if (name == "fillet ceiling left")
        f.fillet = Corner::TopLeft;
    else if (name == "fillet ceiling right")
        f.fillet = Corner::TopRight;
    else if (name == "overhang right") {
        f.top = top(0, 0);
        // The underside curves from the tile's foot on the left up to the ledge's thickness on the
        // right. The far value left of the tile makes the land there go on downwards, so the
        // overhang joins solid ground.
        f.bottom = Line{double(n), ledge, true, kFar, std::nullopt};
        f.right = n - 1;
        f.radius = ledge / 2;
    } else if (name == "overhang left") {
        f.top = top(0, 0);
        f.bottom = Line{ledge, double(n), true, std::nullopt, kFar};
        f.left = 1;
        f.radius = ledge / 2;
    } else if (name == "ledge") {
        f.top = top(0, 0), f.bottom = top(ledge, ledge);
    } else if (name == "ledge left") {
        f.top = top(0, 0), f.bottom = top(ledge, ledge), f.left = 2, f.radius = ledge / 2;
    } else if (name == "ledge right") {
        f.top = top(0, 0), f.bottom = top(ledge, ledge), f.right = n - 2, f.radius = ledge / 2;
    } else if (name == "pillar top" || name == "pillar" || name == "pillar foot") {
        // For n = 48 the walls stand at 13 and 35. The foot's flare equals the left margin, so at
        // the bottom row it has spread to the tile's sides.
        f.left = std::round(n * 0.27), f.right = n - std::round(n * 0.27);
        if (name == "pillar top") f.top = top(0, 0), f.radius = r;
        if (name == "pillar foot") f.flare = *f.left;
    } else if (name == "arch left" || name == "arch right") {
        f.top = top(0, 0);
        // Both halves centre their circle on the bottom corner they share, so side by side they
        // form one opening. Its radius of 0.7 n leaves 0.3 n at the outer side, which matches the
        // width of the piers below up to rounding.
        f.arch_x = name == "arch left" ? n : 0;
        f.arch_radius = n * 0.7;
        f.rough = 0;
    } else if (name == "pier left" || name == "pier right") {
        // Under an arch's springing: the outer part of the tile, down to the ground.
        if (name == "pier left")
            f.right = std::round(n * 0.3);
        else
            f.left = n - std::round(n * 0.3);
    } else if (name == "battlements") {
        // The top given here is that of the raised parts; Shape lowers it in the gaps.
        f.top = top(0, 0);
        f.crenels = true;
    } else {
        throw std::invalid_argument("no land form is called \"" + std::string(name) + "\"");
    }
    if (f.fillet != Corner::None) f.fillet_radius = n * 20.0 / 48;
    return f;
}

// How far an edge is eaten into at position t along it. The sine brings it to zero at both ends,
// so edges meet those of neighbouring tiles, and negative noise counts as zero, so land is only
// taken away. With depth 6, midway along and noise 0.5, the result is 4.8.
double Shape::dent(double t, double depth) const {
    if (depth <= 0 || t <= 0 || t >= n_) return 0;
    const double envelope = std::sin(3.14159265358979 * t / n_);
    const double v = line_noise(t, n_, Octaves{3, 2, 0.5}, seeds_);
    return depth * envelope * std::max(0.0, v * 1.6);
}

bool Shape::operator()(double x, double y) const {
    const Form& f = form_;
    const int n = n_;
    // A fillet is decided here alone; the other edges of the Form aren't read. For n = 48, radius
    // 20 and the bottom left corner, the circle's centre is (20, 28): the point (2, 46) is 25.5
    // away and is land, while (10, 38) is 14.1 away and is open.
    if (f.fillet != Corner::None) {
        const bool left = f.fillet == Corner::TopLeft || f.fillet == Corner::BottomLeft;
        const bool upper = f.fillet == Corner::TopLeft || f.fillet == Corner::TopRight;
        // The wall beside the cell and the floor or ceiling next to it are land.
        if (left ? x < 0 : x > n) return true;
        if (upper ? y < 0 : y > n) return true;
        const double r = f.fillet_radius;
        const double cx = left ? r : n - r, cy = upper ? r : n - r;
        const bool in_corner = (left ? x < r : x > n - r) && (upper ? y < r : y > n - r);
        return in_corner && std::hypot(x - cx, y - cy) > r;
    }
    // Far values stand for a missing top or bottom, so the comparisons below need no special case.
    double top = -kFar, bottom = kFar;
    if (f.top) top = f.top->at(x, n);
    if (f.crenels) {
        const double period = n / 2.0;
        // The second fmod brings negative x into the period as well: with a period of 24, x = -5
        // becomes 19, which falls in a gap.
        const double u = std::fmod(std::fmod(x, period) + period, period);
        if (u >= period * 0.5) top = std::round(n / 3.0);
    }
    if (f.arch_radius > 0) {
        const double dx = x - f.arch_x;
        // From the tile's bottom row down, the opening goes on straight at its full width.
        if (std::abs(dx) < f.arch_radius && (y >= n || std::hypot(dx, y - n) < f.arch_radius)) {
            return false;
        }
    }
    // The dent is subtracted because an underside is worn upwards into the land; the walls below
    // are likewise moved inwards.
    if (f.bottom) bottom = f.bottom->at(x, n) - dent(x, f.rough);
    if (y < top || y > bottom) return false;
    // A flared wall bends out in a quarter circle to meet the floor under it.
    double out = 0;
    if (f.flare > 0 && y > n - f.flare) {
        const double d = y - (n - f.flare);
        // With a flare of 13 and n = 48 the bend starts at row 35, is 1.7 out at row 41.5 and 13
        // at row 48. Below the tile the max keeps the root real, and the wall stays at its full
        // spread.
        out = f.flare - std::sqrt(std::max(0.0, f.flare * f.flare - d * d));
    }
    if (f.left && x < *f.left - out + dent(y, f.wall_rough)) return false;
    if (f.right && x > *f.right + out - dent(y, f.wall_rough)) return false;
    // Round the convex corners where a wall meets a flat top or bottom.
    const double r = f.radius;
    // The corner is placed on the wall's line without its dent. Each rounding needs both edges, so
    // a wall without a top or bottom keeps running straight into the next tile.
    if (f.left && f.top && cut_by_round(x, y, *f.left, f.top->at(*f.left, n), 1, 1, r))
        return false;
    if (f.right && f.top && cut_by_round(x, y, *f.right, f.top->at(*f.right, n), -1, 1, r)) {
        return false;
    }
    if (f.left && f.bottom && cut_by_round(x, y, *f.left, f.bottom->at(*f.left, n), 1, -1, r)) {
        return false;
    }
    if (f.right && f.bottom && cut_by_round(x, y, *f.right, f.bottom->at(*f.right, n), -1, -1, r)) {
        return false;
    }
    return true;
}

}  // namespace vellumar::art
