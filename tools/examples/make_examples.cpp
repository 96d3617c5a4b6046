// Builds the example maps of MyMaps/ from the shipped tile sets, stamping them as a user
// of the editor does.
//
//   make_examples <program folder>            the examples, into <program folder>/MyMaps
//   make_examples <program folder> <folder>   also a map of each set's pieces, for a look

#include <cstdio>
#include <exception>
#include <string>

#include "core/bmp_file.h"
#include "examples/build_map.h"
#include "examples/example_maps.h"
#include "tilesets/sets.h"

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
            save_bmp(examples::build_map(plan, app + "/Tiles", sets), app + "/MyMaps/" + plan.file);
        }
        if (argc == 3) {
            for (const examples::MapPlan& plan : examples::set_maps(sets)) {
                save_bmp(examples::build_map(plan, app + "/Tiles", sets),
                         std::string(argv[2]) + "/" + plan.file);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_examples: %s\n", e.what());
        return 1;
    }
    return 0;
}
