#pragma once
// A tile set: its palette, its layout and its pieces in reading order, and the drawing of
// its sheet. Pieces sit on a fixed grid (tile `tile` pixels square, one every `step`
// pixels after a border of `margin`), so one preset of the tile-set window cuts them all;
// the rest of the sheet is the gutter.

#include <functional>
#include <string>
#include <vector>

#include "core/picture.h"
#include "tilesets/palette.h"
#include "tilesets/tile_canvas.h"

namespace vellumar::art {

// What a piece is for, which says how it meets its neighbours.
enum class Role {
    Fill,        // solid land that joins any fill on every side
    Ground,      // land whose top surface lies on the tile's top row, under a cap
    Land,        // other land: walls, corners, undersides, ledges
    Decoration,  // stands on the ground: its lowest pixels lie on the tile's bottom row
    Hanging,     // hangs from an underside: its highest pixels lie on the tile's top row
    Part,        // a piece of something larger, such as a beam or the crown of a tree
};

struct Piece {
    std::string name;
    Role role;
    std::function<void(TileCanvas&)> draw;
};

struct TileSet {
    std::string file;
    int tile, step, margin, columns;
    const Palette* palette;
    std::vector<Piece> pieces;

    int rows() const { return (int(pieces.size()) + columns - 1) / columns; }
    int width() const { return margin + step * columns; }
    int height() const { return margin + step * rows(); }
    // Top-left corner of piece i's tile on the sheet.
    int left_of(int i) const { return margin + step * (i % columns); }
    int top_of(int i) const { return margin + step * (i / columns); }
};

// One piece on its own, drawn from a seed made of the set's file and the piece's name,
// so that pieces keep their looks when others are added or moved.
TileCanvas draw_piece(const TileSet& set, const Piece& piece);

// The whole sheet: every piece in its cell, gutter between.
Picture draw_sheet(const TileSet& set);

}  // namespace vellumar::art
