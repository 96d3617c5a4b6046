#pragma once
// Things set into the body of land: pebbles and stones, cracks, roots, crystals, a boulder,
// a fossil. They keep clear of the tile's borders and of the land's edges, so that they
// never stop short at a border.

#include <vector>

#include "tilesets/land_map.h"
#include "tilesets/palette.h"
#include "tilesets/random.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

enum class DetailKind { Pebbles, Cracks, Roots, Crystals, Boulder, Fossil, Bubbles, Patches };

struct Detail {
    DetailKind kind;
    const Ramp* ramp;
    int count = 3;
    double size = 3;  // pixels at 48 a tile: a pebble's radius, a crack's length / 6, a
                      // patch's width
};

// Where details may go: land, well inside, below the cap.
class DetailRoom {
public:
    DetailRoom(const LandMap& land, int cap_rows);
    // Whether a detail of radius r fits round (x, y).
    bool fits(double x, double y, double r) const;
    bool open(int x, int y) const;

private:
    const LandMap& land_;
    int cap_rows_;
};

void draw_details(TileCanvas& canvas, const DetailRoom& room, const std::vector<Detail>& details,
                  Rng& rng);

}  // namespace vellumar::art
