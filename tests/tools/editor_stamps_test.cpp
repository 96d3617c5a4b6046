// The example maps are stamped as a user stamps: the preset's cut, the locked see-through
// colour, Transparent mode and the grid.

#include "examples/editor_stamps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/bmp_file.h"
#include "support/temp_dir.h"

namespace vellumar::examples {
namespace {

constexpr ColorRef kKey = 0xFF00FF, kGutter = 0x404040, kRed = 0x2020C0, kGreen = 0x20C020;

// Two cells on the default 50-pixel grid: a red tile, and a tile green on its left half and
// see-through on its right half; in the Tiles folder of a program folder in `dir`.
std::string two_tiles(const testing::TempDir& dir) {
    const int w = 104, h = 54;
    std::vector<ColorRef> pixels(std::size_t(w) * h, kGutter);
    for (int y = 4; y < 52; ++y) {
        for (int x = 0; x < 48; ++x) {
            pixels[std::size_t(y) * w + 4 + x] = kRed;
            pixels[std::size_t(y) * w + 54 + x] = x < 24 ? kGreen : kKey;
        }
    }
    std::filesystem::create_directories(dir.file("Tiles"));
    save_bmp(Picture(w, h, pixels), dir.file("Tiles/two.bmp"));
    return "two.bmp";
}

TEST(EditorStamps, StampsOnTheGridAndLetsTheBoardShowThroughTheSeeThroughColour) {
    testing::TempDir dir;
    const std::string tiles = two_tiles(dir);
    EditorStamps editor(dir.file("Tiles"));
    editor.open_tileset(tiles, "DEFAULT - Vellumar Tilesets 48x48  4Margin", kKey);
    // The red tile in the board's cell (2, 1), then the half tile over it; the pointer
    // anywhere in a cell stamps on the cell's corner.
    editor.stamp(28, 28, 2 * 48 + 40, 48 + 3);
    editor.stamp(78, 28, 2 * 48 + 10, 48 + 47);
    const Picture board = editor.board();
    ASSERT_EQ(board.width(), 1924);
    ASSERT_EQ(board.height(), 700);
    struct Probe {
        int x, y;
        ColorRef expected;
    } const probes[] = {
        {96, 48, kGreen},   {119, 95, kGreen},   {120, 48, kRed},     {143, 95, kRed},
        {95, 48, 0x000000}, {144, 60, 0x000000}, {100, 47, 0x000000}, {100, 96, 0x000000},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(board.at(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace vellumar::examples
