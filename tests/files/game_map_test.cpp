/*
 * Follows a board from pixels to the palette PNG the game reads: formulas make the board, the
 * build turns it into a palette and indices, and the result is encoded, written to disk and
 * offered through a save dialog. Since each colour comes from a known formula, the tests work out
 * the expected palette, nearest colours and error themselves instead of relying on stored
 * pictures. Black stands for free space and must stay at palette index 0, apart from every land
 * colour. The dialog tests run on fake dialogs and a temporary folder, so they can check what was
 * asked, said and left on disk.
 */
#include "files/game_map.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "support/fake_ports.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/png_reading.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::FakeDialogs;
using testing::TempDir;
using testing::write_file;

// Fills the pixels row by row, so pixel (x, y) lands at y * width + x: on a board 1924 wide, (3,
// 2) is element 3851. The formula should depend on x and y alone, because tests compare the map
// with the same board later.
Picture board_of(int width, int height, const std::function<ColorRef(int, int)>& color) {
    std::vector<ColorRef> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[std::size_t(y) * width + x] = color(x, y);
    }
    return Picture(width, height, std::move(pixels));
}

// Land with round holes of free space and a ragged top, as a map has.
bool is_hole(int x, int y) {
    // The centres repeat every 97 columns and 61 rows, and a squared distance below 300 gives a
    // radius of about 17 pixels. The second condition cuts up to 22 rows off the top, a different
    // depth from column to column.
    const int cx = x % 97 - 48, cy = y % 61 - 30;
    return cx * cx + cy * cy < 300 || y < (x * 7 % 23);
}

// `count` colours from a lattice spread over the whole colour cube, in stripes 5 wide.
ColorRef lattice_color(int x, int y, int count) {
    // The digits of k in base 17 become red, green and blue, so different k below 5000 give
    // different colours: k = 40 gives red 90, green 31, blue 0. The + 1 on green keeps each of
    // them from being black, which would turn land into a hole. At count 5000 blue reaches 17 * 15
    // = 255, the most a byte holds.
    const int k = (x / 5 + y * 13) % count;
    return rgb(std::uint8_t(k % 17 * 15), std::uint8_t(k / 17 % 17 * 15 + 1),
               std::uint8_t(k / 289 * 15));
}

std::vector<std::uint8_t> read_bytes(const std::string& path) {
    // The string's chars become unsigned bytes, so the contents compare directly with the
    // encoder's output; a PNG's first byte, 0x89, arrives as 137 even where char is signed.
    const std::string bytes = testing::read_file(path);
    return {bytes.begin(), bytes.end()};
}

// Squared distance in colour space; the root is left out because it would not change which colour
// is nearest. The channels are widened to int first so that differences can be negative. Black to
// white gives 3 * 255 * 255 = 195075, far inside an int.
int distance(ColorRef a, ColorRef b) {
    const int r = int(red_of(a)) - red_of(b), g = int(green_of(a)) - green_of(b),
              bl = int(blue_of(a)) - blue_of(b);
    return r * r + g * g + bl * bl;
}

// Up to 64 colours besides black, each keeps its exact value, and the palette is black and
// then the board's colours in ascending order, wherever on the board each one appears.
TEST(GameMapBuild, FewColoursAreKeptExactlyOnTheCutBoard) {
    // 64 is the largest count that must survive unreduced, so it tests the limit itself.
    for (int count : {40, 64}) {
        const Picture board = board_of(1924, 700, [count](int x, int y) {
            return is_hole(x, y) ? colors::black : lattice_color(x, y, count);
        });
        const GameMap map = build_game_map(board);
        // Both sides are expected to go down to a multiple of 8: 1924 loses 4 columns and 700
        // loses 4 rows, taken from the right and the bottom, so map and board coordinates still
        // agree.
        ASSERT_EQ(map.width, 1920);
        ASSERT_EQ(map.height, 696);
        std::vector<ColorRef> expected{colors::black};
        // In row 0 the stripe at x = 5 * k has the number k, so this walks through each colour
        // once. Holes do not matter here, since the formula is asked directly and not the board.
        for (int k = 0; k < count; ++k) expected.push_back(lattice_color(5 * k, 0, count));
        // Sorting starts after the first entry to leave black in place. The order is that of the
        // ColorRef number, in which blue weighs most and red least.
        std::sort(expected.begin() + 1, expected.end());
        EXPECT_EQ(map.palette, expected) << count;
        EXPECT_EQ(map.board_colors, count);
        EXPECT_FALSE(map.reduced());
        int wrong = 0;
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) wrong += map.at(x, y) != board.at(x, y);
        }
        EXPECT_EQ(wrong, 0) << count;
    }
}

TEST(GameMapBuild, BlackAloneAndOneColour) {
    const GameMap empty = build_game_map(Picture::filled(640, 32, colors::black));
    EXPECT_EQ(empty.palette, std::vector<ColorRef>{colors::black});
    EXPECT_TRUE(std::all_of(empty.indices.begin(), empty.indices.end(),
                            [](std::uint8_t i) { return i == 0; }));

    // Black is in the palette at index 0 even when the board holds none.
    const GameMap white = build_game_map(Picture::filled(640, 32, colors::white));
    EXPECT_EQ(white.width, 640);
    EXPECT_EQ(white.height, 32);
    EXPECT_EQ(white.palette, (std::vector<ColorRef>{colors::black, colors::white}));
    EXPECT_TRUE(std::all_of(white.indices.begin(), white.indices.end(),
                            [](std::uint8_t i) { return i == 1; }));
}

// A pixel is its 24 colour bits; a stray top byte, as in the "no pixel" value, is not a new
// colour, and black with one is still black.
TEST(GameMapBuild, OnlyTheColourBitsCount) {
    // Four bands: plain black, black with a stray top byte, the "no pixel" value, and an ordinary
    // colour. Only three palette entries may come out, with 0x123456 ahead of white because it is
    // the smaller number.
    const Picture board = board_of(640, 32, [](int x, int) {
        return x < 100 ? colors::black : x < 200 ? 0xFF000000u : x < 300 ? kNoPixel : 0x123456u;
    });
    const GameMap map = build_game_map(board);
    EXPECT_EQ(map.palette, (std::vector<ColorRef>{colors::black, 0x123456, colors::white}));
    EXPECT_EQ(map.at(150, 3), colors::black);
    EXPECT_EQ(map.at(250, 3), colors::white);
    EXPECT_EQ(map.at(350, 3), 0x123456u);
}

TEST(GameMapBuild, BoardsBelowTheMinimumAreRefused) {
    // The first two sizes miss the minimum by a single column and a single row, each with the
    // other side large enough, so both limits are tested separately. The 0 x 0 case takes a
    // default-made Picture.
    for (auto [w, h] : {std::pair{639, 700}, {1924, 31}, {100, 100}, {0, 0}}) {
        try {
            build_game_map(w == 0 ? Picture() : Picture::filled(w, h, colors::white));
            ADD_FAILURE() << w << " x " << h << " was exported";
        } catch (const GameMapError& error) {
            EXPECT_NE(std::string(error.what()).find("at least 640 x 32"), std::string::npos)
                << error.what();
        }
    }
}

// One board for the reduction tests. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct ReducedCase {
    const char* name;
    std::function<ColorRef(int, int)> color;
};

// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const ReducedCase& c, std::ostream* out) { *out << c.name; }

class GameMapReduced : public ::testing::TestWithParam<ReducedCase> {};

// Beyond 64 colours: the palette shrinks, black stays exactly where it was, and each pixel
// gets the palette's nearest colour.
TEST_P(GameMapReduced, KeepsTheLandsShapeAndTheNearestColours) {
    const Picture board = board_of(1924, 700, GetParam().color);
    const GameMap map = build_game_map(board);
    // Guards the case itself: a board with too few colours would be kept exactly and the checks
    // below would prove nothing about reduction.
    ASSERT_GT(map.board_colors, kGamePerfectColors);
    EXPECT_TRUE(map.reduced());
    ASSERT_GE(map.palette.size(), 2u);
    ASSERT_LE(map.palette.size(), 65u);
    EXPECT_EQ(map.palette[0], colors::black);
    // A second black entry would show land as free space even though its index is not 0.
    for (std::size_t i = 1; i < map.palette.size(); ++i) {
        EXPECT_NE(map.palette[i], colors::black) << "entry " << i;
    }
    int shape_errors = 0, not_nearest = 0;
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const ColorRef c = board.at(x, y);
            const std::uint8_t index = map.indices[std::size_t(y) * map.width + x];
            // Counts errors in both directions: land that was given index 0, and free space that
            // was given a land entry.
            if ((c == colors::black) != (index == 0)) ++shape_errors;
            if (c == colors::black) continue;
            // The search skips entry 0, because land may not turn black even where black is
            // closer. Distances are compared and not indices, so either of two equally near
            // entries is accepted.
            int best = std::numeric_limits<int>::max();
            for (std::size_t i = 1; i < map.palette.size(); ++i) {
                best = std::min(best, distance(c, map.palette[i]));
            }
            not_nearest += distance(c, map.palette[index]) != best;
        }
    }
    EXPECT_EQ(shape_errors, 0);
    EXPECT_EQ(not_nearest, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GameMapReduced,
    ::testing::Values(ReducedCase{"colours_65",
                                  [](int x, int y) {
                                      return is_hole(x, y) ? colors::black
                                                           : lattice_color(x, y, 65);
                                  }},
                      ReducedCase{"colours_113",
                                  [](int x, int y) {
                                      return is_hole(x, y) ? colors::black
                                                           : lattice_color(x, y, 113);
                                  }},
                      // So dark that a quantiser would happily call some of them black.
                      ReducedCase{"near_black",
                                  [](int x, int y) {
                                      if (is_hole(x, y)) return colors::black;
                                      // k runs from 1 to 2000 and is split in base 13, so no two k
                                      // share a colour and none is black. The brightest channel is
                                      // 12; k = 2000 gives (11, 10, 11).
                                      const int k = (x + y * 7) % 2000 + 1;
                                      return rgb(std::uint8_t(k % 13), std::uint8_t(k / 13 % 13),
                                                 std::uint8_t(k / 169));
                                  }},
                      // Three colours a step from black beside 63 bright ones: the quantiser merges
                      // the dark ones, and their mean comes out black.
                      ReducedCase{"a_step_from_black",
                                  [](int x, int y) {
                                      if (is_hole(x, y)) return colors::black;
                                      const int k = (x / 3 + y) % 66;
                                      // Shifting by 0, 8 or 16 bits sets red, green or blue to 1.
                                      // With the 63 colours below that makes 66, just over the
                                      // limit of 64.
                                      if (k < 3) return ColorRef(1) << (8 * k);
                                      return rgb(std::uint8_t(k * 3), std::uint8_t(255 - k * 2),
                                                 std::uint8_t(k % 2 * 200 + 40));
                                  }},
                      ReducedCase{"noise",
                                  [](int x, int y) {
                                      std::uint32_t h = std::uint32_t(x) * 2654435761u ^
                                                        std::uint32_t(y) * 40503u;
                                      h ^= h >> 13;
                                      // The shift leaves 24 colour bits, and the | 1 sets the
                                      // lowest bit of red so that no land pixel comes out black by
                                      // chance.
                                      return is_hole(x, y) ? colors::black
                                                           : (h * 2246822519u >> 8) | 1;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Three colours a step from black, in bands of rows, beside 63 bright ones: the quantiser
// gives the three one entry, which comes out black. The entry takes the commonest of them,
// blue 1, which the board shows last; they all become it.
TEST(GameMapBuild, AnEntryThatCameOutBlackTakesTheCommonestColourItStandsFor) {
    const ColorRef red1 = 0x000001, green1 = 0x000100, blue1 = 0x010000;
    // The sides are already multiples of 8, so nothing is cut and the row counts below hold for
    // the map as well.
    const Picture board = board_of(1920, 696, [&](int x, int y) {
        const int k = (x / 3 + y) % 66;
        if (k >= 3) {
            return rgb(std::uint8_t(k * 3), std::uint8_t(255 - k * 2),
                       std::uint8_t(k % 2 * 200 + 40));
        }
        // Over 696 rows this gives red 1 and green 1 each 210 rows and blue 1 the other 276. A row
        // holds 27 to 30 dark stripes, so blue 1 is the commonest whatever the offsets.
        const int band = y % 10;  // rows 0-2 red 1, 3-5 green 1, 6-9 blue 1
        return band < 3 ? red1 : band < 6 ? green1 : blue1;
    });
    const GameMap map = build_game_map(board);
    EXPECT_EQ(std::count(map.palette.begin(), map.palette.end(), blue1), 1);
    EXPECT_EQ(std::count(map.palette.begin(), map.palette.end(), red1), 0);
    EXPECT_EQ(std::count(map.palette.begin(), map.palette.end(), green1), 0);
    int dark = 0, elsewhere = 0;
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const ColorRef c = board.at(x, y);
            if (c != red1 && c != green1 && c != blue1) continue;
            ++dark;
            elsewhere += map.at(x, y) != blue1;
        }
    }
    // Without a dark pixel the next check would pass having compared nothing.
    EXPECT_GT(dark, 0);
    EXPECT_EQ(elsewhere, 0);
}

// The quantiser must do better than the simplest 64-colour palette, a 4 x 4 x 4 cube.
TEST(GameMapBuild, ReducedColoursBeatAUniformPalette) {
    const Picture board = board_of(1924, 700, [](int x, int y) {
        return is_hole(x, y) ? colors::black : lattice_color(x, y, 5000);
    });
    const GameMap map = build_game_map(board);
    ASSERT_EQ(map.board_colors, 5000);
    double error = 0, uniform_error = 0;
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const ColorRef c = board.at(x, y);
            if (c == colors::black) continue;
            error += distance(c, map.at(x, y));
            // Splits a channel into four steps of 64 and spreads them over 0, 85, 170 and 255: 100
            // falls in step 1 and becomes 85, 200 in step 3 and becomes 255.
            auto level = [](std::uint8_t v) { return std::uint8_t(v / 64 * 85); };
            uniform_error +=
                distance(c, rgb(level(red_of(c)), level(green_of(c)), level(blue_of(c))));
        }
    }
    // The sums are of squared distances, so 0.8 asks for a fifth less squared error. The root in
    // the message turns the ratio into one of typical distances.
    EXPECT_LT(error, uniform_error * 0.8) << std::sqrt(error / uniform_error);
}

// Byte for byte as libpng reads it: 8 bits per pixel, a palette image, black first, and the
// indices as built.
TEST(GameMapPng, LibpngReadsAnEightBitPaletteImage) {
    const Picture many = board_of(1924, 700, [](int x, int y) {
        return is_hole(x, y) ? colors::black : lattice_color(x, y, 5000);
    });
    // One reduced map and one with just two palette entries. PNG would allow fewer bits per pixel
    // for the second, but 8 are expected for both.
    for (const GameMap& map :
         {build_game_map(many), build_game_map(Picture::filled(640, 32, colors::white))}) {
        const auto png = testing::read_png(encode_game_png(map));
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(png->width, map.width);
        EXPECT_EQ(png->height, map.height);
        EXPECT_EQ(png->bit_depth, 8);
        EXPECT_EQ(png->color_type, PNG_COLOR_TYPE_PALETTE);
        EXPECT_EQ(png->palette, map.palette);
        EXPECT_EQ(png->pixels, map.indices);
    }
}

TEST(GameMapFile, ExportWritesThePngAndReplacesAnOldFile) {
    TempDir dir;
    write_file(dir.file("map.png"), "old contents");
    const Picture board = board_of(700, 40, [](int x, int y) {
        return is_hole(x, y) ? colors::black : lattice_color(x, y, 300);
    });
    const GameMap map = export_game_map(board, dir.file("map.png"));
    EXPECT_EQ(map.width, 696);
    EXPECT_EQ(map.height, 40);
    // Encoding the returned map again must give the very bytes on disk, so the caller gets the map
    // that was written. The folder listing then shows that no helper file stayed behind.
    EXPECT_EQ(read_bytes(dir.file("map.png")), encode_game_png(map));
    EXPECT_EQ(dir.names(), (std::set<std::string>{"map.png"}));
}

// A file size limit makes the write fail part way, as a full disk would.
TEST(GameMapFile, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    write_file(dir.file("map.png"), "old contents");
    std::string error;
    {
        // Noise hardly compresses, and 640 x 64 pixels at a byte each are 40960 bytes, about ten
        // times the limit. The inner block lifts the limit before the folder is examined. If
        // nothing is thrown, error stays empty and the search for the message fails.
        testing::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.in_force());
        try {
            export_game_map(testing::noise(640, 64, 3), dir.file("map.png"));
        } catch (const GameMapError& e) {
            error = e.what();
        }
    }
    EXPECT_NE(error.find("The colour map cannot be saved: the disk is full"), std::string::npos)
        << error;
    EXPECT_EQ(testing::read_file(dir.file("map.png")), "old contents");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"map.png"}));
}

// Each test gets its own folder, dialogs and board. The board is 4 columns and 4 rows over a
// multiple of 8 and has 200 colours, so an export both cuts and reduces it.
class ExportForGame : public ::testing::Test {
protected:
    TempDir dir;
    FakeDialogs dialogs;
    Surface mapstore{1924, 700, true, true};

    ExportForGame() {
        mapstore.set_picture(board_of(1924, 700, [](int x, int y) {
            return is_hole(x, y) ? colors::black : lattice_color(x, y, 200);
        }));
    }
};

TEST_F(ExportForGame, AsksInTheSaveLoadFolderAndTellsWhatWasCutAndReduced) {
    dialogs.file_answers = {dir.file("game.png")};
    // Kept to show at the end that exporting leaves the drawn board uncut and in its own colours.
    const Picture before = mapstore.snapshot();
    EXPECT_EQ(export_for_game(mapstore, export_game_request("/maps/folder", "isles.png"), dialogs),
              dir.file("game.png"));
    ASSERT_EQ(dialogs.file_requests.size(), 1u);
    const FileDialogRequest& request = dialogs.file_requests[0];
    EXPECT_EQ(request.title, "Export for the game");
    EXPECT_EQ(request.filter, "Colour maps (*.png)|*.png");
    EXPECT_EQ(request.default_extension, ".png");
    EXPECT_EQ(request.initial_folder, "/maps/folder");
    EXPECT_EQ(request.proposed_name, "isles.png");

    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0].text;
    EXPECT_EQ(dialogs.messages[0].title, "Export for the game");
    EXPECT_NE(text.find(dir.file("game.png")), std::string::npos) << text;
    // The message counts 64 colours without black, while the palette read back below has 65
    // entries with it.
    EXPECT_NE(text.find("1920 x 696 pixels with 64 colours"), std::string::npos) << text;
    EXPECT_NE(text.find("the right 4 columns and the bottom 4 rows"), std::string::npos) << text;
    EXPECT_NE(text.find("Its 200 colours were reduced to 64"), std::string::npos) << text;
    EXPECT_TRUE(mapstore.snapshot().same_pixels(before));
    const auto png = testing::read_png(read_bytes(dir.file("game.png")));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->palette.size(), 65u);
}

TEST_F(ExportForGame, ABoardTooSmallIsRefusedBeforeAskingForAFile) {
    // The width is 40 short of 640 and the height is ample, so the width alone causes the refusal.
    mapstore.set_picture(Picture::filled(600, 400, colors::white));
    EXPECT_FALSE(export_for_game(mapstore, export_game_request("/maps"), dialogs));
    EXPECT_TRUE(dialogs.file_requests.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("600 x 400"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find("at least 640 x 32"), std::string::npos);
}

TEST_F(ExportForGame, CancellingWritesNothingAndSaysNothing) {
    // No answer was prepared, which the fake dialog treats as cancelling. The one recorded request
    // shows that the question was really asked, and the temporary folder is the one offered, so a
    // stray file would be seen there.
    EXPECT_FALSE(export_for_game(mapstore, export_game_request(dir.path().string()), dialogs));
    EXPECT_EQ(dialogs.file_requests.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dir.names().empty());
}

TEST_F(ExportForGame, AFailureNamesTheFileAndTheReason) {
    // The dialog's answer lies in folders that were never made, so the failure comes from the
    // writing, after the board has passed the size check.
    const std::string target = dir.file("no/such/folder/game.png");
    dialogs.file_answers = {target};
    EXPECT_FALSE(export_for_game(mapstore, export_game_request(dir.path().string()), dialogs));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0].text;
    EXPECT_NE(text.find("could not be exported to " + target), std::string::npos) << text;
    EXPECT_NE(text.find("does not exist"), std::string::npos) << text;
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
}

}  // namespace
}  // namespace vellumar
