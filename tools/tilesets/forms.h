#pragma once
// The outlines of land pieces. A form says which points of the plane are land, inside the
// tile and on past its borders the way its neighbours continue it, so shading, outlines and
// caps come out the same on both sides of a border. The land's top surfaces lie on the
// tile's top row (a cap starts there) and its other surfaces on the tile's other borders,
// so that pieces join on the grid; a slope's line runs from corner to corner.

#include <cstdint>
#include <optional>
#include <string_view>

#include "tilesets/noise.h"

namespace vellumar::art {

// A surface line across the tile: its height at the left and right borders, held flat
// beyond them unless `before` or `after` says how the land goes on there.
struct Line {
    double left = 0, right = 0;
    bool bowl = false;  // curves, flat at its higher end: the underside of an overhang
    std::optional<double> before, after;

    double at(double x, int n) const;
};

enum class Corner { None, TopLeft, TopRight, BottomLeft, BottomRight };

struct Form {
    std::optional<Line> top;       // land at and below it
    std::optional<Line> bottom;    // land at and above it
    std::optional<double> left;    // land right of it
    std::optional<double> right;   // land left of it
    double radius = 0;             // rounds the corners where a wall meets a flat top or bottom
    Corner fillet = Corner::None;  // an air cell with a round fillet of land in this corner
    double fillet_radius = 0;
    double flare = 0;  // walls that bend out to the tile's sides at its bottom, in a fillet
    // An arch's opening: a half circle about (arch_x, n) of arch_radius, going on down as
    // the gap between its piers.
    double arch_x = 0, arch_radius = 0;
    bool crenels = false;  // a top cut into merlons and crenels
    double rough = 0;      // depth of the dents in undersides and walls; the top stays smooth
    double wall_rough = 0;
};

// The kit of forms every land set shares, named as the sets' tables name them: "fill",
// "top", "top left", "top right", "left", "right", "bottom", "bottom left",
// "bottom right", "slope up", "slope down", "slope up low", "slope up high",
// "slope down high", "slope down low", "foot up", "foot down", "foot up low",
// "foot down low", "ceiling up", "ceiling down", "ceiling up low", "ceiling up high",
// "ceiling down high", "ceiling down low", "fillet floor left", "fillet floor right",
// "fillet ceiling left", "fillet ceiling right", "overhang left", "overhang right",
// "ledge left", "ledge", "ledge right", "pillar top", "pillar", "pillar foot",
// "arch left", "arch right", "pier left", "pier right", "battlements". Throws for another
// name.
Form named_form(std::string_view name, int n);

// A form at one tile size with the seeds of its dents: a point test.
class Shape {
public:
    // `roughness` scales the dents: 0 for dressed stone and steel.
    Shape(const Form& form, int n, NoiseSeeds seeds, double roughness = 1)
        : form_(form), n_(n), seeds_(seeds) {
        form_.rough *= roughness;
        form_.wall_rough *= roughness;
    }

    // Whether the point (x, y), in pixels from the tile's top-left corner, is land.
    bool operator()(double x, double y) const;
    const Form& form() const { return form_; }

private:
    double dent(double t, double depth) const;

    Form form_;
    int n_;
    NoiseSeeds seeds_;
};

}  // namespace vellumar::art
