// The example maps the program ships in MyMaps: standard boards that the map check calls
// perfect and that export for the game as they are, exactly the files their generator makes.

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "core/bmp_file.h"
#include "files/game_map.h"
#include "files/map_check.h"
#include "support/file_hash.h"

namespace vellumar {
namespace {

struct Example {
    const char* name;
    // The file's hash (file_hash): the maps are stamped from the generated tile sets by the
    // editor's own stamping, so a change of either changes it. Look at the new map (open it
    // in the editor) and, when it is as meant, copy the hash this test prints into the table.
    std::uint64_t hash;
};

const Example kExamples[] = {
    {"Example Island.bmp", 0x29ba827bd4400d45},
    {"Example Cave.bmp", 0x88be2cf19def5c9d},
    {"Example Castle.bmp", 0x8622e10858e0ab6d},
};

std::string path_of(const Example& e) {
    return std::string(VELLUMAR_APP_DIR) + "/MyMaps/" + e.name;
}

TEST(ExampleMaps, ArePerfectStandardBoardsThatExportWithoutReduction) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        const Picture map = load_bmp(path_of(e));
        ASSERT_EQ(map.width(), 1924);
        ASSERT_EQ(map.height(), 700);
        Surface board(1, 1, true, true);
        board.set_picture(map);
        ColorCounter counter;
        const MapCheck check = check_map(counter.count(board), map.width(), map.height());
        EXPECT_EQ(check.band, ColorBand::Perfect) << check.colors << " colours";
        EXPECT_TRUE(check.export_size.large_enough);
        const GameMap game = build_game_map(map);
        EXPECT_FALSE(game.reduced());
        EXPECT_EQ(game.width, 1920);
        EXPECT_EQ(game.height, 696);
        // Land and sky both: a map, not an empty board or a block.
        int land = 0;
        for (std::uint8_t i : game.indices) land += i != 0;
        EXPECT_GT(land, int(game.indices.size()) / 5);
        EXPECT_LT(land, int(game.indices.size()) * 4 / 5);
    }
}

TEST(ExampleMaps, AreTheFilesTheirGeneratorMakesForEveryBuild) {
    for (const Example& e : kExamples) {
        std::ostringstream hash, expected;
        hash << "0x" << std::hex << testing::file_hash(path_of(e));
        expected << "0x" << std::hex << e.hash;
        EXPECT_EQ(hash.str(), expected.str()) << e.name;
    }
}

}  // namespace
}  // namespace vellumar
