/*
 * Draws the pieces of a tile set and gathers them on one sheet. Each piece is painted on a fresh
 * canvas, then copied pixel by pixel into the cell its index gives.
 */
#include "tilesets/sheet.h"

#include "art_hash.h"
#include "tilesets/noise.h"

namespace vellumar::art {

TileCanvas draw_piece(const TileSet& set, const Piece& piece) {
    TileCanvas canvas(set.tile, *set.palette,
                      hash(seed_of(set.file.c_str()), seed_of(piece.name.c_str())));
    piece.draw(canvas);
    return canvas;
}

Picture draw_sheet(const TileSet& set) {
    const int w = set.width(), h = set.height();
    // Starting as gutter, the border and the gaps between tiles need no drawing. With step 50,
    // margin 2 and 8 columns, piece 9 falls in column 1 of row 1, so its tile starts at (52, 52).
    std::vector<ColorRef> pixels(std::size_t(w) * h, kGutter);
    for (std::size_t i = 0; i < set.pieces.size(); ++i) {
        const TileCanvas tile = draw_piece(set, set.pieces[i]);
        const int left = set.left_of(int(i)), top = set.top_of(int(i));
        for (int y = 0; y < set.tile; ++y) {
            for (int x = 0; x < set.tile; ++x) {
                pixels[std::size_t(top + y) * w + left + x] = tile.get(x, y);
            }
        }
    }
    // Cells left over in the last row stay see-through rather than gutter, as cells.
    for (int i = int(set.pieces.size()); i < set.rows() * set.columns; ++i) {
        for (int y = 0; y < set.tile; ++y) {
            for (int x = 0; x < set.tile; ++x) {
                pixels[std::size_t(set.top_of(i) + y) * w + set.left_of(i) + x] = kKey;
            }
        }
    }
    return Picture(w, h, pixels);
}

}  // namespace vellumar::art
