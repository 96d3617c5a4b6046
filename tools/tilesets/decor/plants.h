#pragma once
// Plants that stand on the ground, and the green things that hang from undersides.

#include "tilesets/palette.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

enum class Bloom { Daisy, Tulip, Bell };

struct Flowers {
    const Ramp* petals;
    const Ramp* leaves;
    ColorRef heart;
    Bloom bloom = Bloom::Daisy;
    int count = 3;
    double tallest = 26;  // pixels at 48 a tile
};
void draw_flowers(TileCanvas& c, const Flowers& f);

struct Tuft {
    const Ramp* blades;
    double tallest = 20;
    int count = 14;
    double spread = 36;  // width of the tuft
};
void draw_tuft(TileCanvas& c, const Tuft& t);

struct Bush {
    const Ramp* leaves;
    double width = 38, height = 26;
    const Ramp* berries = nullptr;  // dots of fruit or flowers
    const Ramp* snow = nullptr;     // lying on top
};
void draw_bush(TileCanvas& c, const Bush& b);

struct Mushrooms {
    const Ramp* cap;
    const Ramp* stem;
    ColorRef spots;
    int count = 2;
    double tallest = 18;
};
void draw_mushrooms(TileCanvas& c, const Mushrooms& m);

// A tree on a canvas one tile wide and `height` tall (two tiles for a full tree): trunk
// from the ground, crown above.
enum class TreeKind { Round, Pine, Bare };
struct Tree {
    TreeKind kind;
    const Ramp* bark;
    const Ramp* leaves;
    const Ramp* snow = nullptr;
    const Ramp* fruit = nullptr;
};
void draw_tree(TileCanvas& c, const Tree& t);

// A cut stump with its rings, or a log lying on the ground.
void draw_stump(TileCanvas& c, const Ramp& bark, const Ramp& wood, bool log);

// Strands hanging from the top row: ivy, or roots.
struct Strands {
    const Ramp* ramp;
    const Ramp* leaves = nullptr;  // leaves along them: vines
    int count = 4;
    double longest = 40;
};
void draw_strands(TileCanvas& c, const Strands& s);

}  // namespace vellumar::art
