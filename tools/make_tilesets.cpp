// Draws the tile sets the editor ships in its Tiles folder, from the tables in tilesets/.
//
//   make_tilesets <outdir>

#include <cstdio>
#include <exception>
#include <string>

#include "core/bmp_file.h"
#include "tilesets/sets.h"

int main(int argc, char** argv) {
    using namespace vellumar;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tilesets <outdir>\n");
        return 2;
    }
    try {
        for (const art::TileSet& set : art::shipped_sets()) {
            save_bmp(art::draw_sheet(set), std::string(argv[1]) + "/" + set.file);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_tilesets: %s\n", e.what());
        return 1;
    }
    return 0;
}
