// The tile sets the program ships: readable bitmaps in the layouts the presets expect.

#include <gtest/gtest.h>

#include <string>

#include "core/bmp_file.h"

namespace vellumar {
namespace {

struct ShippedSet {
    const char* name;
    int width, height;
    int step;  // grid step; tiles start 4 pixels into each 50-pixel cell, or at 0 with no gutter
};

TEST(ShippedTilesets, LoadInTheirLayoutsWithAKeyColourAndNoPureWhite) {
    const ShippedSet sets[] = {
        {"Rock.bmp", 404, 304, 50},         {"Earth and Grass.bmp", 404, 304, 50},
        {"Girders.bmp", 404, 304, 50},      {"Bricks.bmp", 404, 304, 50},
        {"Ice and Snow.bmp", 404, 304, 50}, {"Small Tiles 32.bmp", 384, 256, 32}};
    for (const ShippedSet& set : sets) {
        Picture p = load_bmp(std::string(VELLUMAR_APP_DIR) + "/Tiles/" + set.name);
        ASSERT_EQ(p.width(), set.width) << set.name;
        ASSERT_EQ(p.height(), set.height) << set.name;
        int magenta = 0, white = 0;
        for (int i = 0; i < p.width() * p.height(); ++i) {
            magenta += p.data()[i] == 0xFF00FF;
            white += p.data()[i] == 0xFFFFFF;
        }
        EXPECT_GT(magenta, 0) << set.name;  // see-through pieces use the key colour
        EXPECT_EQ(white, 0) << set.name;    // white would turn see-through by accident
        if (set.step == 50) {
            // The 2-pixel gutter after each 48-pixel tile is one separator colour.
            ColorRef gutter = p.at(52, 10);
            EXPECT_EQ(p.at(53, 10), gutter);
            EXPECT_EQ(p.at(102, 60), gutter);
            EXPECT_EQ(p.at(10, 52), gutter);
        }
    }
}

}  // namespace
}  // namespace vellumar
