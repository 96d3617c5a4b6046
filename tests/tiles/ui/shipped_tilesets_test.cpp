// The tile sets the program ships: readable bitmaps in the layouts the presets expect, within
// the game's colour budget, and exactly the files their generator draws.

#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/bmp_file.h"
#include "support/editor_fixture.h"
#include "support/fake_ports.h"
#include "support/file_hash.h"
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
    // The file's hash (file_hash). The art is generated, so a change of a generator that
    // changes the picture changes it: look at the new sheet (build/Vellumar/Tiles/), and when
    // it is as meant, copy the hash this test prints into the table.
    std::uint64_t hash;
};

const ShippedSet kSets[] = {
    {"Rock.bmp", 404, 404, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 8, 0x585923fbe1203be0},
    {"Earth and Grass.bmp", 404, 404, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 8,
     0xf17088055d957052},
    {"Girders.bmp", 404, 504, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 10,
     0x310db4a09e20814e},
    {"Bricks.bmp", 404, 454, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 9,
     0xf25d8ea1ec96fc0a},
    {"Ice and Snow.bmp", 404, 404, "DEFAULT - Vellumar Tilesets 48x48  4Margin", 8, 8,
     0xc4689e45f3c60665},
    {"Small Tiles 32.bmp", 385, 257, "32x32", 12, 8, 0x157a8910d57f12e3},
};

std::string shipped_path(const ShippedSet& set) {
    return std::string(VELLUMAR_APP_DIR) + "/Tiles/" + set.name;
}

Picture load_shipped(const ShippedSet& set) { return load_bmp(shipped_path(set)); }

// The colours of a sheet's tiles, counted as the game's check counts a map's: besides black
// (free space) and, here, the see-through magenta, which Transparent mode never stamps. The
// gutter's grey lies between the cells, where no cut with the set's preset reaches (the
// next test makes sure); it would be counted if a tile held it.
std::set<ColorRef> tile_colours(const ShippedSet& set, const Picture& p) {
    const int margin = set.columns == 12 ? 1 : 4, step = set.columns == 12 ? 32 : 50;
    const int tile = set.columns == 12 ? 32 : 48;
    std::set<ColorRef> found;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const bool in_cell = (x - margin) % step < tile && (y - margin) % step < tile &&
                                 x >= margin && y >= margin;
            const ColorRef c = p.at(x, y);
            if (in_cell && c != colors::black && c != 0xFF00FF) found.insert(c);
        }
    }
    return found;
}

TEST(ShippedTilesets, EachSetHoldsAtMost32ColoursAndAnyTwoAtMost64) {
    std::vector<std::set<ColorRef>> colours;
    for (const ShippedSet& set : kSets) {
        colours.push_back(tile_colours(set, load_shipped(set)));
        EXPECT_LE(colours.back().size(), 32u) << set.name;
        EXPECT_EQ(colours.back().count(kGutter), 0u) << set.name << ": the gutter's grey in a tile";
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            std::set<ColorRef> both = colours[i];
            both.insert(colours[j].begin(), colours[j].end());
            EXPECT_LE(both.size(), 64u) << kSets[i].name << " with " << kSets[j].name;
        }
    }
}

TEST(ShippedTilesets, AreTheFilesTheirGeneratorDrawsForEveryBuild) {
    for (const ShippedSet& set : kSets) {
        std::ostringstream hash;
        hash << "0x" << std::hex << testing::file_hash(shipped_path(set));
        std::ostringstream expected;
        expected << "0x" << std::hex << set.hash;
        EXPECT_EQ(hash.str(), expected.str()) << set.name;
    }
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
