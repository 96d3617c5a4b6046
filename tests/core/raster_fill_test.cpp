// Flood fill: which region it finds, and how it paints it.

#include "core/raster_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/surface.h"
#include "support/picture_pixels.h"

namespace vellumar {
namespace {

// Neither side is a multiple of 8, so the hatch patterns end part-way at the right and bottom
// edges: 1924 = 240 * 8 + 4 and 700 = 87 * 8 + 4.
constexpr int kBoardWidth = 1924, kBoardHeight = 700;

std::vector<ColorRef> pixels_of(const Surface& s) { return row_major_pixels(s.snapshot()); }

// The % operator keeps the sign of a negative v, as x - y is below the main diagonal; adding 8
// brings it into 0..7, so -3 gives 5.
int mod8(int v) { return ((v % 8) + 8) % 8; }

// The region by the plain definition: breadth-first through left, right, up and down.
std::vector<bool> reference_region(const Surface& s, int x, int y, ColorRef color) {
    std::vector<bool> in(std::size_t(s.width()) * s.height(), false);
    // A start on another colour has an empty region. Outside the surface get_pixel returns
    // kNoPixel, so for a real pixel colour this also keeps x and y in range for the index below.
    if (s.get_pixel(x, y) != color) return in;
    std::vector<std::pair<int, int>> todo{{x, y}};
    in[std::size_t(y) * s.width() + x] = true;
    while (!todo.empty()) {
        // The newest pixel is taken first; the order changes the path of the search but not the
        // set it finds.
        const auto [px, py] = todo.back();
        todo.pop_back();
        const std::pair<int, int> next[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : next) {
            // Neighbours off the surface read as kNoPixel and fail this test, so the edges bound
            // the search without range checks of their own.
            if (s.get_pixel(nx, ny) != color) continue;
            const std::size_t i = std::size_t(ny) * s.width() + nx;
            if (!in[i]) {
                in[i] = true;
                todo.push_back({nx, ny});
            }
        }
    }
    return in;
}

// Two colours of noise make ragged regions with holes, dead ends and diagonal-only contacts.
Surface two_colour_noise(int width, int height, std::uint32_t seed, int percent_white) {
    Surface s(width, height);
    std::uint32_t state = seed;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps modulo 2^32, so a seed gives the same picture on every
            // run. The state steps once per pixel, painted or not.
            state = state * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a generator repeat after short
            // periods. It is scaled from 0..255 to 0..99: with percent_white = 35, bytes 0 to 89
            // paint white, since 89 * 100 / 256 is 34 and 90 * 100 / 256 is 35.
            if (int(state >> 24) * 100 / 256 < percent_white) s.set_pixel(x, y, colors::white);
        }
    }
    return s;
}

TEST(RasterFillTest, FindsTheFourConnectedRegionOfRaggedShapes) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const Surface s = two_colour_noise(90, 60, seed, 30 + int(seed) * 5);
        for (const auto& [x, y] : {std::pair{0, 0}, {45, 30}, {89, 59}, {10, 50}}) {
            // The colour comes from the start pixel itself, so the region is never empty, whether
            // the start falls on black or on white.
            const ColorRef color = s.get_pixel(x, y);
            const std::vector<bool> want = reference_region(s, x, y, color);
            const SpanSet found = flood_region(s, x, y, color);
            std::int64_t count = 0;
            for (int py = 0; py < 60; ++py) {
                for (int px = 0; px < 90; ++px) {
                    ASSERT_EQ(found.contains(px, py), bool(want[std::size_t(py) * 90 + px]))
                        << "seed " << seed << " start " << x << "," << y << " at " << px << ","
                        << py;
                    count += want[std::size_t(py) * 90 + px];
                }
            }
            EXPECT_EQ(found.pixel_count(), count);
        }
    }
}

// Regions that wind through many tiles, entering them from any side and coming back to tiles
// read before: the search reads the tiles as the region reaches them, and must join the runs
// it finds in one tile to those of the tiles beside it whichever it read first.
TEST(RasterFillTest, RegionsThatWindThroughManyTilesAreFoundWhole) {
    auto spiral = [] {
        // Walls a pixel wide, corridors nine wide, from the edge in to the centre.
        Surface s(300, 200);
        int left = 0, top = 0, right = 299, bottom = 199;
        // The height runs out first: after ten turns top is 100 and bottom is 99.
        for (int turn = 0; left < right && top < bottom; ++turn) {
            s.draw_line(left, top, right, top, colors::white);
            s.draw_line(right, top, right, bottom, colors::white);
            s.draw_line(right, bottom, left + 10, bottom, colors::white);
            // This wall rises to the point where the next turn's top wall begins, (10, 10) after
            // the first turn. The turns thus form one unbroken wall, and the corridor beside it
            // stays open all the way in.
            s.draw_line(left + 10, bottom, left + 10, top + 10, colors::white);
            left += 10, top += 10, right -= 10, bottom -= 10;
        }
        return s;
    };
    auto comb = [] {
        // Teeth hanging from the top and standing on the bottom, crossing every band of tiles.
        Surface s(300, 200);
        for (int x = 5; x < 300; x += 7) {
            // Steps of 7 make x odd and even by turns. Odd teeth leave a gap below row 180 and
            // even ones a gap above row 20, so the background is a single region that has to go
            // down and up between the teeth. The last tooth stands at 5 + 42 * 7 = 299, which puts
            // the start (299, 100) on white.
            if (x % 2) {
                s.draw_line(x, 0, x, 180, colors::white);
            } else {
                s.draw_line(x, 20, x, 199, colors::white);
            }
        }
        return s;
    };
    struct Case {
        const char* name;
        Surface surface;
        std::vector<std::pair<int, int>> starts;
    } cases[] = {
        {"spiral", spiral(), {{150, 100}, {5, 5}, {295, 195}, {2, 190}}},
        {"comb", comb(), {{0, 0}, {150, 190}, {299, 100}}},
        {"noise near the threshold",
         two_colour_noise(300, 200, 7, 35),
         {{0, 0}, {150, 100}, {299, 199}, {64, 64}, {63, 127}}},
    };
    for (const Case& c : cases) {
        const Surface& s = c.surface;
        std::int64_t largest = 0;
        for (const auto& [x, y] : c.starts) {
            const ColorRef color = s.get_pixel(x, y);
            const std::vector<bool> want = reference_region(s, x, y, color);
            const SpanSet found = flood_region(s, x, y, color);
            // Mismatches are counted instead of asserted one by one, so a bad region gives one
            // message and the remaining starts still run.
            std::int64_t count = 0, wrong = 0;
            for (int py = 0; py < s.height(); ++py) {
                for (int px = 0; px < s.width(); ++px) {
                    const bool in = want[std::size_t(py) * s.width() + px];
                    count += in;
                    wrong += found.contains(px, py) != in;
                }
            }
            EXPECT_EQ(wrong, 0) << c.name << " from " << x << "," << y;
            EXPECT_EQ(found.pixel_count(), count) << c.name << " from " << x << "," << y;
            largest = std::max(largest, count);
        }
        // At least one of them winds through more than a tile's worth of pixels.
        EXPECT_GT(largest, kTileWidth * kTileHeight) << c.name;
    }
}

TEST(RasterFillTest, DoesNotLeakThroughADiagonalWall) {
    Surface s(50, 50);
    s.draw_line(0, 49, 49, 0, colors::white);  // joined only corner to corner
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(colors::red);
    s.flood_fill(0, 0, colors::black);
    EXPECT_EQ(s.get_pixel(0, 0), colors::red);
    // The wall is the pixels with x + y = 49. (48, 0) sums to 48, on the start's side; (49, 1)
    // sums to 50 and touches it only across the corner between wall pixels (49, 0) and (48, 1).
    EXPECT_EQ(s.get_pixel(48, 0), colors::red);
    EXPECT_EQ(s.get_pixel(49, 1), colors::black);
    EXPECT_EQ(s.get_pixel(49, 49), colors::black);
}

TEST(RasterFillTest, FillsAWholeBoardInEveryStyle) {
    constexpr ColorRef kTarget = 0x404040, kFill = colors::yellow;
    for (int style = 0; style <= 7; ++style) {
        Surface board(kBoardWidth, kBoardHeight);
        board.set_back_color(kTarget);
        board.set_fill_style(FillStyle(style));
        board.set_fill_color(kFill);
        board.flood_fill(1000, 350, kTarget);
        const std::vector<ColorRef> pixels = pixels_of(board);
        for (int y = 0; y < kBoardHeight; ++y) {
            for (int x = 0; x < kBoardWidth; ++x) {
                // The patterns are anchored at the board's corner, not at the start of the fill.
                // Row 350 is 43 * 8 + 6, so under HorizontalLine the start pixel itself keeps
                // kTarget.
                bool painted = true;
                switch (FillStyle(style)) {
                    case FillStyle::Solid:
                        break;
                    case FillStyle::Transparent:
                        painted = false;
                        break;
                    case FillStyle::HorizontalLine:
                        painted = y % 8 == 0;
                        break;
                    case FillStyle::VerticalLine:
                        painted = x % 8 == 0;
                        break;
                    case FillStyle::UpwardDiagonal:
                        painted = (x + y) % 8 == 0;
                        break;
                    case FillStyle::DownwardDiagonal:
                        painted = mod8(x - y) == 0;
                        break;
                    case FillStyle::Cross:
                        painted = x % 8 == 0 || y % 8 == 0;
                        break;
                    case FillStyle::DiagonalCross:
                        painted = (x + y) % 8 == 0 || mod8(x - y) == 0;
                        break;
                }
                ASSERT_EQ(pixels[std::size_t(y) * kBoardWidth + x], painted ? kFill : kTarget)
                    << "style " << style << " at " << x << "," << y;
            }
        }
    }
}

TEST(RasterFillTest, FillColourEqualToTheTargetChangesNothing) {
    for (FillStyle style : {FillStyle::Solid, FillStyle::Cross, FillStyle::UpwardDiagonal}) {
        Surface board(kBoardWidth, kBoardHeight);
        board.draw_box(100, 100, 900, 600, colors::white);
        const std::vector<ColorRef> before = pixels_of(board);
        board.set_fill_style(style);
        board.set_fill_color(colors::black);
        board.flood_fill(500, 300, colors::black);
        EXPECT_EQ(pixels_of(board), before);
    }
}

TEST(RasterFillTest, StartOutsideOrOnAnotherColourDoesNothing) {
    // The last four: what get_pixel reads outside, and colours with their top byte set, are
    // no pixel's colour, not the colour of their low 24 bits.
    const struct {
        // On the 40 x 30 surface, 40 and 30 are the first column and row outside. Cut to 24 bits,
        // 0xFF000000 would become black, the colour at (5, 5), and the fill would wrongly go
        // ahead.
        int x, y;
        ColorRef color;
    } starts[] = {{-1, 5, colors::black}, {40, 5, colors::black}, {5, -1, colors::black},
                  {5, 30, colors::black}, {5, 5, colors::white},  {20, 10, colors::black},
                  {5, 5, kNoPixel},       {32, 22, kNoPixel},     {5, 5, 0xFF000000u},
                  {20, 10, 0x0100FF00u}};
    for (const auto& start : starts) {
        Surface s(40, 30);
        s.draw_box(15, 5, 25, 15, colors::green, true);
        s.draw_box(30, 20, 35, 25, colors::white, true);
        s.set_fill_style(FillStyle::Solid);
        s.set_fill_color(colors::red);
        s.take_damage();
        const std::vector<ColorRef> before = pixels_of(s);
        s.flood_fill(start.x, start.y, start.color);
        EXPECT_EQ(pixels_of(s), before) << start.x << "," << start.y;
        EXPECT_TRUE(s.take_damage().empty());
    }
}

TEST(RasterFillTest, PaintsWithTheXorPenAndReportsTheRegionAsDamage) {
    Surface s(40, 30);
    s.set_back_color(0x0F0F0F);
    s.draw_box(10, 5, 20, 25, colors::white);  // the inside is 11..19 x 6..24
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(0x00FF00);
    // Set only after the box is drawn, so that the border is plain white and not combined with the
    // back colour.
    s.set_draw_mode(DrawMode::XorPen);
    s.take_damage();
    s.flood_fill(15, 15, 0x0F0F0F);
    // 0x0F0F0F ^ 0x00FF00 is 0x0FF00F. A pixel painted twice would return to 0x0F0F0F, so these
    // checks also need each one painted once.
    EXPECT_EQ(s.get_pixel(11, 6), 0x0FF00Fu);
    EXPECT_EQ(s.get_pixel(19, 24), 0x0FF00Fu);
    EXPECT_EQ(s.get_pixel(9, 6), 0x0F0F0Fu);
    // The damage is the inside alone, without the border: columns 11..19 make 9 and rows 6..24
    // make 19. The take_damage before the fill removed what drawing the box had reported.
    EXPECT_EQ(s.take_damage(), (Rect{11, 6, 9, 19}));
}

}  // namespace
}  // namespace vellumar
