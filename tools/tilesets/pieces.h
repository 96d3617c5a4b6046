#pragma once
// Pieces that are not land: things standing on the ground, things hanging from undersides,
// and things taller than a tile, cut into a piece per tile.

#include <functional>
#include <string>
#include <vector>

#include "tilesets/sheet.h"

namespace vellumar::art {

using Drawing = std::function<void(TileCanvas&)>;

Piece decoration(const std::string& name, Drawing draw);
Piece hanging(const std::string& name, Drawing draw);
// Any other piece, such as a beam: drawn as it is.
Piece part(const std::string& name, Drawing draw);

// A thing standing on the ground, `cells` tiles tall, drawn once on a canvas that tall and
// cut: the piece named `name` is its bottom tile, standing on the ground; the ones above are
// "<name> top" (two cells) or "<name> 2", "<name> 3"... from the bottom up. On the sheet the
// upper tiles come first, above their bottom tile when the row allows.
std::vector<Piece> tall_decoration(const std::string& name, int cells, Drawing draw);

}  // namespace vellumar::art
