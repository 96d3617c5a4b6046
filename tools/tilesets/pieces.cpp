/*
 * Turns drawing functions into pieces with a role, and slices things taller than one tile into a
 * piece per tile. Each slice redraws the whole thing on a canvas of its own and copies one band of
 * rows, so slices share no state.
 */
#include "tilesets/pieces.h"

#include "tilesets/noise.h"

namespace vellumar::art {

Piece decoration(const std::string& name, Drawing draw) { return {name, Role::Decoration, draw}; }
Piece hanging(const std::string& name, Drawing draw) { return {name, Role::Hanging, draw}; }
Piece part(const std::string& name, Drawing draw) { return {name, Role::Part, draw}; }

std::vector<Piece> tall_decoration(const std::string& name, int cells, Drawing draw) {
    std::vector<Piece> pieces;
    // Counts down, so the topmost tile is element 0 and the bottom tile is last; the sets index
    // the result by that order.
    for (int i = cells - 1; i >= 0; --i) {
        const std::string piece_name =
            i == 0 ? name : (cells == 2 ? name + " top" : name + " " + std::to_string(i + 1));
        // Every tile draws the whole thing from the thing's own seed and keeps its rows.
        auto cut = [name, cells, i, draw](TileCanvas& c) {
            const int n = c.size();
            TileCanvas whole(n, n * cells, c.palette(), seed_of(name.c_str()));
            draw(whole);
            // With n 48 and cells 2, i 1 copies from row 0 and i 0 from row 48.
            const int top = n * (cells - 1 - i);
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    if (whole.is_solid(x, top + y)) c.put(x, y, whole.get(x, top + y));
                }
            }
        };
        pieces.push_back({piece_name, i == 0 ? Role::Decoration : Role::Part, cut});
    }
    return pieces;
}

}  // namespace vellumar::art
