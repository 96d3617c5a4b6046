// The tile sets the program ships: readable bitmaps in the layouts the presets expect.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/bmp_file.h"
#include "support/editor_fixture.h"
#include "support/picture_pixels.h"

namespace vellumar {
namespace {

// The generator's separator between cells; no tile pixel takes it.
constexpr ColorRef kGutter = 0x404040;

struct ShippedSet {
    const char* name;
    int width, height;
    const char* preset;  // the preset the README recommends for the set
    int columns, rows;
};

const ShippedSet kSets[] = {
    {"Rock.bmp", 404, 304, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 6},
    {"Earth and Grass.bmp", 404, 304, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 6},
    {"Girders.bmp", 404, 304, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 6},
    {"Bricks.bmp", 404, 304, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 6},
    {"Ice and Snow.bmp", 404, 304, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 6},
    {"Small Tiles 32.bmp", 385, 257, "32x32", 12, 8},
};

Picture load_shipped(const ShippedSet& set) {
    return load_bmp(std::string(VELLUMAR_APP_DIR) + "/Tiles/" + set.name);
}

TEST(ShippedTilesets, LoadInTheirLayoutsWithAKeyColourAndNoPureWhite) {
    for (const ShippedSet& set : kSets) {
        Picture p = load_shipped(set);
        ASSERT_EQ(p.width(), set.width) << set.name;
        ASSERT_EQ(p.height(), set.height) << set.name;
        int magenta = 0, white = 0;
        for (ColorRef c : row_major_pixels(p)) {
            magenta += c == 0xFF00FF;
            white += c == 0xFFFFFF;
        }
        EXPECT_GT(magenta, 0) << set.name;  // see-through pieces use the key colour
        EXPECT_EQ(white, 0) << set.name;    // white would turn see-through by accident
    }
}

// Every cell of every set, cut the way a user does it: the recommended preset, the pointer
// in the middle of the cell, a left click. A stamp must hold its own tile and nothing else:
// no gutter, no strip of the neighbouring tile, nothing from beyond the bitmap's edge.
TEST(ShippedTilesets, TheRecommendedPresetCutsEveryTileExactly) {
    for (const ShippedSet& set : kSets) {
        SCOPED_TRACE(set.name);
        // The set opened in tile set 1's window of the program folder, as a user opens it.
        testing::EditorFixture session(VELLUMAR_APP_DIR);
        session.editor.tileset_slots()[0].file_name = set.name;
        std::shared_ptr<TilesetWindowModel> opened = session.editor.open_tileset_window(0);
        TilesetWindowModel& window = *opened;
        ASSERT_TRUE(window.loaded());
        const TilesetWindowState& state = session.editor.tileset_window_state();
        const TileSlots& tile_slots = session.tile_slots;
        int preset = 0;
        while (preset < kPresetCount && std::strcmp(kPresets[preset].caption, set.preset) != 0) {
            ++preset;
        }
        ASSERT_LT(preset, kPresetCount);
        window.apply_preset(preset);
        const Picture picture = load_shipped(set);

        const int snap = state.snap;
        const Rect bitmap{0, 0, picture.width(), picture.height()};
        std::vector<int> cover(std::size_t(bitmap.w) * bitmap.h, 0);
        std::string past_edge, with_gutter, not_the_square;  // the faulty cells
        int cells = 0;
        for (int row = 0; snap * row + state.margin_top < bitmap.h; ++row) {
            for (int col = 0; snap * col + state.margin_left < bitmap.w; ++col) {
                ++cells;
                std::string cell(1, ' ');
                cell.append(std::to_string(col)).append(1, ',').append(std::to_string(row));
                const float x = float(snap * col + snap / 2), y = float(snap * row + snap / 2);
                window.move_square(x, y);
                const Rect cut = window.square();
                ASSERT_TRUE(window.pick(MouseButton::Left, x, y).picked);
                if (!bitmap.contains(cut.x, cut.y) || cut.right() > bitmap.w ||
                    cut.bottom() > bitmap.h) {
                    past_edge += cell;
                }
                bool gutter = false, wrong = false;
                for (int ty = 0; ty < cut.h; ++ty) {
                    for (int tx = 0; tx < cut.w; ++tx) {
                        const int bx = cut.x + tx, by = cut.y + ty;
                        const ColorRef stamped = tile_slots.left.store.get_pixel(tx, ty);
                        gutter |= stamped == kGutter;
                        if (!bitmap.contains(bx, by)) continue;
                        wrong |= stamped != picture.at(bx, by);
                        ++cover[std::size_t(by) * bitmap.w + bx];
                    }
                }
                if (gutter) with_gutter += cell;
                if (wrong) not_the_square += cell;
            }
        }
        EXPECT_EQ(past_edge, "") << "cells whose cut reaches past the bitmap";
        EXPECT_EQ(with_gutter, "") << "cells whose stamp carries gutter";
        EXPECT_EQ(not_the_square, "") << "cells whose stamp is not the square's rectangle";
        EXPECT_EQ(cells, set.columns * set.rows);
        // What no cut takes is gutter, and no pixel is cut twice: each cut holds all of its
        // tile and none of a neighbour.
        int left_out = 0, twice = 0;
        for (int by = 0; by < bitmap.h; ++by) {
            for (int bx = 0; bx < bitmap.w; ++bx) {
                const int n = cover[std::size_t(by) * bitmap.w + bx];
                left_out += n == 0 && picture.at(bx, by) != kGutter;
                twice += n > 1;
            }
        }
        EXPECT_EQ(left_out, 0) << "tile pixels that no cut takes";
        EXPECT_EQ(twice, 0) << "pixels in two cuts";
    }
}

}  // namespace
}  // namespace vellumar
