#include "files/map_check.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/test_pictures.h"

namespace vellumar {
namespace {

// A board of black with `colors` distinct other colours on it, in stripes of varying length,
// each colour met more than once and some next to each other.
Surface board_with_colors(int colors, int width = 200, int height = 50) {
    Surface board(width, height);
    int next = 0;
    for (int y = 0; y < height; ++y) {
        board.write_row(y, 0, width, [&](ColorRef* run, int, int length) {
            for (int x = 0; x < length; ++x) {
                const bool hole = (x + y) % 3 == 0;
                if (hole || colors == 0) {
                    run[x] = colors::black;
                } else {
                    run[x] = rgb(std::uint8_t(next), std::uint8_t(0x40 + (next >> 8)), 1);
                    next = (next + (x % 5 == 0)) % colors;
                }
            }
        });
    }
    return board;
}

struct BandCase {
    int colors;
    ColorBand band;
};

class ColorBands : public ::testing::TestWithParam<BandCase> {};

// Each boundary, on a board that really holds that many colours.
TEST_P(ColorBands, CountAndBandOfABoard) {
    const BandCase c = GetParam();
    ColorCounter counter;
    const Surface board = board_with_colors(c.colors);
    EXPECT_EQ(counter.count(board), c.colors);
    EXPECT_EQ(color_band(c.colors), c.band);
    EXPECT_EQ(check_map(c.colors, 1920, 696).band, c.band);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ColorBands,
                         ::testing::Values(BandCase{0, ColorBand::Perfect},
                                           BandCase{1, ColorBand::Perfect},
                                           BandCase{64, ColorBand::Perfect},
                                           BandCase{65, ColorBand::NoBackgroundSprites},
                                           BandCase{96, ColorBand::NoBackgroundSprites},
                                           BandCase{97, ColorBand::PlainDestroyedSoil},
                                           BandCase{112, ColorBand::PlainDestroyedSoil},
                                           BandCase{113, ColorBand::WillNotLoad},
                                           BandCase{1000, ColorBand::WillNotLoad}));

TEST(ColorCounterTest, BlackAloneAndOneColourBoards) {
    ColorCounter counter;
    Surface board(64, 16);  // black
    EXPECT_EQ(counter.count(board), 0);
    board.set_back_color(colors::white);
    EXPECT_EQ(counter.count(board), 1);
    EXPECT_EQ(std::vector<ColorRef>(counter.colors().begin(), counter.colors().end()),
              std::vector<ColorRef>{colors::white});
    // A lone pixel at either end of a row counts too.
    board.set_pixel(0, 3, colors::black);
    board.set_pixel(63, 15, 0x123456);
    EXPECT_EQ(counter.count(board), 2);
}

// The table is reused between counts: what one count marked must not leak into the next,
// whether it cleared its marks one by one or the whole table.
TEST(ColorCounterTest, CountsDoNotLeakIntoTheNext) {
    ColorCounter counter;
    Surface noisy(400, 300);
    noisy.set_picture(testing::noise(400, 300, 7));
    const int noisy_colors = counter.count(noisy);
    EXPECT_GT(noisy_colors, 100000);
    EXPECT_EQ(counter.count(board_with_colors(3)), 3);
    EXPECT_EQ(counter.count(noisy), noisy_colors);
    EXPECT_EQ(counter.count(board_with_colors(3)), 3);
}

TEST(ColorCounterTest, ThePartOfAPicture) {
    std::vector<ColorRef> pixels(10 * 4, colors::black);
    pixels[0] = 1;       // (0, 0)
    pixels[9] = 2;       // (9, 0): outside
    pixels[3 * 10] = 3;  // (0, 3): outside
    pixels[2 * 10 + 7] = 4;
    ColorCounter counter;
    EXPECT_EQ(counter.count(Picture(10, 4, std::move(pixels)), {0, 0, 8, 3}), 2);
}

// Stretches of every length around the counter's groups of pixels, of a few colours and
// many close to each other, so that a colour first met anywhere in a stretch, at its start
// or end, or across the edge of a tile, must be found, next to colours already met.
Picture stretches(int width, int height, std::uint32_t seed) {
    std::mt19937 pick(seed);
    const int lengths[] = {1, 1, 2, 3, 15, 16, 17, 31, 32, 33, 64, 100};
    std::vector<ColorRef> pixels;
    while (pixels.size() < std::size_t(width) * height) {
        const ColorRef colors[] = {colors::black, colors::white, 0x123456,
                                   0x400000 + ColorRef(pick() % 512)};
        const ColorRef c = colors[pick() % 4];
        pixels.insert(pixels.end(), std::size_t(lengths[pick() % std::size(lengths)]), c);
    }
    pixels.resize(std::size_t(width) * height);
    return Picture(width, height, std::move(pixels));
}

// The colours besides black in the order a walk meets them, row after row.
std::vector<ColorRef> colours_met(const Picture& picture, const Rect& area) {
    std::vector<ColorRef> met;
    std::set<ColorRef> known{colors::black};
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            if (known.insert(picture.at(x, y)).second) met.push_back(picture.at(x, y));
        }
    }
    return met;
}

TEST(ColorCounterTest, FindsEveryColourWhereverItIsFirstMet) {
    ColorCounter counter;
    const int sizes[][2] = {{1, 1}, {17, 1}, {130, 70}, {64, 64}, {200, 3}};
    std::uint32_t seed = 1;
    for (const auto& size : sizes) {
        for (int board = 0; board < 4; ++board, ++seed) {
            const Picture picture = stretches(size[0], size[1], seed);
            const Rect whole{0, 0, size[0], size[1]};
            const std::vector<ColorRef> met = colours_met(picture, whole);
            // A part of a picture is walked in rows, so its colours come in the same order.
            ASSERT_EQ(counter.count(picture, whole), int(met.size())) << seed;
            EXPECT_EQ(std::vector<ColorRef>(counter.colors().begin(), counter.colors().end()), met)
                << seed;
            const Rect part{1, 0, size[0] - 2, size[1]};
            EXPECT_EQ(counter.count(picture, part), int(colours_met(picture, part).size())) << seed;
            // A surface is walked tile by tile: the same colours, in another order.
            Surface surface(size[0], size[1]);
            surface.set_picture(picture);
            ASSERT_EQ(counter.count(surface), int(met.size())) << seed;
            EXPECT_EQ(std::set<ColorRef>(counter.colors().begin(), counter.colors().end()),
                      std::set<ColorRef>(met.begin(), met.end()))
                << seed;
        }
    }
}

struct SizeCase {
    int width, height;
    int export_width, export_height;
    bool large_enough;
};

TEST(GameMapSizeTest, CutsToSidesDivisibleByEight) {
    const SizeCase cases[] = {
        {1924, 700, 1920, 696, true}, {1920, 696, 1920, 696, true}, {640, 32, 640, 32, true},
        {647, 39, 640, 32, true},     {639, 32, 632, 32, false},    {640, 31, 640, 24, false},
        {100, 100, 96, 96, false},    {0, 0, 0, 0, false},
    };
    for (const SizeCase& c : cases) {
        const GameMapSize size = game_map_size(c.width, c.height);
        EXPECT_EQ(size.width, c.export_width) << c.width << " x " << c.height;
        EXPECT_EQ(size.height, c.export_height) << c.width << " x " << c.height;
        EXPECT_EQ(size.cut_right, c.width - c.export_width);
        EXPECT_EQ(size.cut_bottom, c.height - c.export_height);
        EXPECT_EQ(size.large_enough, c.large_enough) << c.width << " x " << c.height;
    }
}

// Up to 64 colours are perfect; above, the summary says what the export does, whichever band
// the colours fall in; only the size can make a board unfit for the export.
TEST(MapCheckText, SaysTheCountWhatTheExportDoesAndTheSize) {
    const struct {
        int colors, width, height;
        const char* text;
    } cases[] = {
        {0, 1924, 700, "0 colours: perfect | exports 1920 x 696"},
        {37, 1924, 700, "37 colours: perfect | exports 1920 x 696"},
        {1, 640, 32, "1 colour: perfect | size fits"},
        {64, 1920, 696, "64 colours: perfect | size fits"},
        {65, 1920, 696, "65 colours: export reduces to 64 | size fits"},
        {112, 1920, 696, "112 colours: export reduces to 64 | size fits"},
        {125, 1924, 700, "125 colours: export reduces to 64 | exports 1920 x 696"},
        {3, 100, 100, "3 colours: perfect | too small"},
        {113, 100, 100, "113 colours: export reduces to 64 | too small"},
    };
    for (const auto& c : cases) {
        const MapCheck check = check_map(c.colors, c.width, c.height);
        EXPECT_EQ(map_check_text(check), c.text);
        EXPECT_EQ(check.export_reduces(), c.colors > 64) << c.text;
    }
}

// The tooltip tells what the colours would do to a colour map as they are and what the export
// makes of them, and never promises an export that a small board cannot have.
TEST(MapCheckText, TheDetailsTellWhatIsCutAndReduced) {
    const struct {
        int colors, width, height;
        std::vector<const char*> says, never;
    } cases[] = {
        {64,
         1920,
         696,
         {"64 colours besides black, which the game shows perfectly"},
         {"reduces them"}},
        {65,
         1920,
         696,
         {"65 colours besides black; a colour map of this many would lose the background "
          "sprites.\nExport for the game reduces them to 64, which the game shows perfectly"},
         {}},
        {100, 1920, 696, {"would lose the destroyed-soil look.\nExport"}, {}},
        {200,
         1924,
         700,
         {"would not load.\nExport for the game reduces them to 64",
          "the right 4 columns and the bottom 4 rows (1920 x 696)"},
         {}},
        {3, 100, 100, {"cannot be exported"}, {"reduces them"}},
        {120, 100, 100, {"would not load.", "cannot be exported"}, {"reduces them"}},
    };
    for (const auto& c : cases) {
        const std::string details = map_check_details(check_map(c.colors, c.width, c.height));
        SCOPED_TRACE(details);
        EXPECT_NE(details.find("up to 64 colours show perfectly; 65 to 96 lose the background "
                               "sprites; 97 to 112 lose the destroyed-soil look; 113 or more will "
                               "not load"),
                  std::string::npos);
        for (const char* part : c.says) EXPECT_NE(details.find(part), std::string::npos) << part;
        for (const char* part : c.never) EXPECT_EQ(details.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(describe_cut(game_map_size(1921, 696)), "the right 1 column");
    EXPECT_EQ(describe_cut(game_map_size(1920, 703)), "the bottom 7 rows");
    EXPECT_EQ(describe_cut(game_map_size(1920, 696)), "");
}

}  // namespace
}  // namespace vellumar
