// Builds the example maps of MyMaps/ from the shipped tile sets, stamping them as a user
// of the editor does.
//
//   make_examples <program folder>            the examples, into <program folder>/MyMaps
//   make_examples <program folder> <folder>   also a map of each set's pieces, for a look

#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

#include "core/bmp_file.h"
#include "examples/editor_stamps.h"
#include "examples/example_maps.h"
#include "examples/map_plan.h"
#include "tilesets/sets.h"

namespace vellumar::examples {
namespace {

constexpr ColorRef kSeeThrough = 0xFF00FF;

struct SetLayout {
    const art::TileSet* set;
    std::map<std::string, int> index;
};

void build(const MapPlan& plan, const std::string& app, const std::vector<art::TileSet>& sets,
           const std::string& out) {
    std::map<std::string, SetLayout> layouts;
    for (const art::TileSet& s : sets) {
        SetLayout& l = layouts[s.file];
        l.set = &s;
        for (std::size_t i = 0; i < s.pieces.size(); ++i) l.index[s.pieces[i].name] = int(i);
    }
    EditorStamps editor;
    std::string open;
    for (const Placement& p : place_pieces(plan)) {
        const auto layout = layouts.find(p.tileset);
        if (layout == layouts.end()) throw std::invalid_argument("no tile set " + p.tileset);
        const art::TileSet& set = *layout->second.set;
        const auto piece = layout->second.index.find(p.piece);
        if (piece == layout->second.index.end()) {
            throw std::invalid_argument(p.tileset + " has no piece \"" + p.piece + "\"");
        }
        if (open != p.tileset) {
            const char* preset =
                set.tile == 48 ? "DEFAULT - Vellumar Tilesets 48x48  4Margin" : "32x32";
            editor.open_tileset(app + "/Tiles/" + p.tileset, preset, kSeeThrough);
            open = p.tileset;
        }
        const int i = piece->second, half = set.tile / 2;
        editor.stamp(set.left_of(i) + half, set.top_of(i) + half, p.col * set.tile + half,
                     p.row * set.tile + half);
    }
    save_bmp(editor.board(), out + "/" + plan.file);
}

}  // namespace
}  // namespace vellumar::examples

int main(int argc, char** argv) {
    using namespace vellumar;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_examples <program folder> [<folder for set maps>]\n");
        return 2;
    }
    try {
        const std::string app = argv[1];
        const std::vector<art::TileSet> sets = art::shipped_sets();
        for (const examples::MapPlan& plan : examples::example_maps()) {
            examples::build(plan, app, sets, app + "/MyMaps");
        }
        if (argc == 3) {
            for (const examples::MapPlan& plan : examples::set_maps()) {
                examples::build(plan, app, sets, argv[2]);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_examples: %s\n", e.what());
        return 1;
    }
    return 0;
}
