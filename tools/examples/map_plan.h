#pragma once
// A map drawn as text, one character a grid cell, and the pieces it comes to. The land's
// outline is given by shape characters; which piece each land cell takes (a top, a wall, a
// corner, a fill) follows from its neighbours, as a map maker would choose it.
//
//   .  air                     #  land
//   /  slope up     \  slope down       a b  slope up 1:2 (low, high)   c d  down 1:2
//   u  ceiling up   v  ceiling down     A B  ceiling up 1:2 (low, high) C D  down 1:2
//   <  overhang, sticking out left      >  overhang, sticking out right
//   =  ledge
//   n m  an arch, in two halves      i j  the piers under its left and right halves
//
// A second grid names each land cell's material by a letter (space: the first), and a
// third puts things (plants, crates, icicles) in air cells.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vellumar::examples {

struct Material {
    std::string tileset;  // file in Tiles/
    std::string style;    // the name its land pieces start with, such as "earth"
};

// A thing of one or more pieces stacked upwards from its cell: a flower, a tree's trunk and
// crown.
struct Thing {
    std::string tileset;
    std::vector<std::string> pieces;
};

struct MapPlan {
    std::string file;  // written into MyMaps/
    std::vector<std::string> shape;
    std::vector<std::string> material;                 // empty: all the first material
    std::vector<std::string> things;                   // empty: none
    std::vector<std::pair<char, Material>> materials;  // the first for cells left blank
    std::map<char, Thing> legend;
    bool feature_fills = true;  // now and then a fill with something set into it
};

struct Placement {
    std::string tileset;
    std::string piece;
    int col, row;
};

// The pieces of a plan in the order they are stamped: land, then the fillets of inner
// corners, then things. Throws for a character the plan does not explain.
std::vector<Placement> place_pieces(const MapPlan& plan);

}  // namespace vellumar::examples
