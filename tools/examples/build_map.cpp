/*
 * Turns a map plan into a picture by replaying it as mouse clicks in the editor. Placements are
 * stamped in the order place_pieces returns them, because later stamps lie over earlier ones. Each
 * piece's name is looked up on its sheet and becomes one click position there and one on the
 * board.
 */
#include "examples/build_map.h"

#include <map>
#include <stdexcept>

#include "examples/editor_stamps.h"

namespace vellumar::examples {
namespace {

constexpr ColorRef kSeeThrough = 0xFF00FF;

}  // namespace

Picture build_map(const MapPlan& plan, const std::string& tiles_folder,
                  const std::vector<art::TileSet>& sets) {
    std::map<std::string, const art::TileSet*> by_file;
    for (const art::TileSet& s : sets) by_file[s.file] = &s;
    EditorStamps editor(tiles_folder);
    std::string open;
    for (const Placement& p : place_pieces(plan)) {
        const auto found = by_file.find(p.tileset);
        if (found == by_file.end()) throw std::invalid_argument("no tile set " + p.tileset);
        const art::TileSet& set = *found->second;
        int index = -1;
        for (std::size_t i = 0; i < set.pieces.size(); ++i) {
            if (set.pieces[i].name == p.piece) index = int(i);
        }
        if (index < 0) throw std::invalid_argument(p.tileset + " has no piece \"" + p.piece + "\"");
        if (open != p.tileset) {
            const char* preset =
                set.tile == 48 ? "DEFAULT - Vellumar Tilesets 48x48  4Margin" : "32x32";
            // Reopened only when the sheet changes from one placement to the next.
            editor.open_tileset(p.tileset, preset, kSeeThrough);
            open = p.tileset;
        }
        // The pointer in the middle of the piece's cell, and of the board's cell.
        const int half = set.tile / 2;
        // With 32-pixel tiles, board column 3 gives x = 3 * 32 + 16 = 112.
        editor.stamp(set.left_of(index) + half, set.top_of(index) + half, p.col * set.tile + half,
                     p.row * set.tile + half);
    }
    return editor.board();
}

}  // namespace vellumar::examples
