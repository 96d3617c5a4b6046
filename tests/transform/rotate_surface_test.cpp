/*
 * Checks rotate_surface pixel by pixel, both against reference_rotate, a plain version of the same
 * turn, and against results worked out by hand. The comparison tests give both functions one noise
 * source and two equal destinations, then expect_same looks for the first difference. The other
 * tests pin down what a mistake shared by both versions could hide: which source pixel a quarter
 * turn reads, which edges stay undrawn, how edges blend and which way a positive angle turns.
 * Destinations from destination_of carry the background 0x123456, so skipped pixels can be told
 * from drawn ones.
 */
#include "transform/rotate_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/number_rules.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

// The turn written out step by step, one pixel at a time through get_pixel and set_pixel:
// what the fast path must match to the last bit.
void reference_rotate(const Surface& source, Surface& destination, double degrees,
                      bool anti_alias) {
    const int ws = source.width(), hs = source.height();
    const int wd = destination.width(), hd = destination.height();
    // The source centre lies a hair past the middle, so that exact turns land just above a whole
    // number and floor picks the intended pixel even when cosine and sine are slightly off. For ws
    // = 48 it is 24.000048: at 0 degrees, x = 10 gives 10.000048 and floors to 10, where an
    // unshifted 9.9999999 would pick 9.
    const double cxs = ws * 0.500001, cys = hs * 0.500001;
    const double cxd = wd * 0.5, cyd = hd * 0.5;
    // The loop goes from destination back to source, so each position is turned the opposite way
    // to the picture, hence the minus sign.
    const double a = degrees * 0.017453292519943 * (-1);
    const double c = std::cos(a), s = std::sin(a);
    // Halves round to the even neighbour, so the limits depend on parity. -0.5 gives 0. For ws =
    // 48, 47.5 gives 48 and column 47 can be read; for ws = 47, 46.5 gives 46 and column 46 is
    // shut out. A side of 1 gives 0, so nothing is drawn.
    const std::int64_t left = round_half_even(-0.5), top = round_half_even(-0.5);
    const std::int64_t right = round_half_even(ws - 0.5), bottom = round_half_even(hs - 0.5);
    destination.clear();
    // Blending also reads the right and lower neighbours, which for an even size can lie one past
    // the edge. White stands in there, because kNoPixel must not be split into channels like a
    // colour.
    auto read = [&](int x, int y) {
        ColorRef p = source.get_pixel(x, y);
        return p == kNoPixel ? colors::white : p;
    };
    for (int y = 0; y < hd; ++y) {
        for (int x = 0; x < wd; ++x) {
            const double dx = x - cxd, dy = y - cyd;
            const double sx = dx * c - dy * s + cxs;
            const double sy = dx * s + dy * c + cys;
            const double fsx = std::floor(sx), fsy = std::floor(sy);
            // Not a 16-bit integer (or not a number at all): outside the valid area.
            if (!(fsx >= -32768 && fsx <= 32767 && fsy >= -32768 && fsy <= 32767)) continue;
            const int ix = int(fsx), iy = int(fsy);
            if (!(left <= ix && ix < right && top <= iy && iy < bottom)) continue;
            if (!anti_alias) {
                destination.set_pixel(x, y, source.get_pixel(ix, iy));
                continue;
            }
            const double fx = sx - ix, fy = sy - iy;
            const ColorRef p00 = read(ix, iy), p10 = read(ix + 1, iy);
            const ColorRef p01 = read(ix, iy + 1), p11 = read(ix + 1, iy + 1);
            ColorRef result = 0;
            for (int shift : {0, 8, 16}) {
                auto ch = [shift](ColorRef p) { return double((p >> shift) & 0xFF); };
                // The order of rounding is part of the expected result: each column is blended and
                // rounded first, then the two columns are blended and rounded again. With fx = fy
                // = 0.5, a left column of 0 and 1 gives 0, a right column of 2 and 3 gives 2, and
                // the result is 1; a single blend of 1.5 would round to 2.
                double first = double(round_half_even((1 - fy) * ch(p00) + fy * ch(p01)));
                double second = double(round_half_even((1 - fy) * ch(p10) + fy * ch(p11)));
                std::int64_t v = round_half_even((1 - fx) * first + fx * second);
                v = std::clamp<std::int64_t>(v, 0, 255);
                result |= ColorRef(v) << shift;
            }
            destination.set_pixel(x, y, result);
        }
    }
}

// A destination with a recognisable background picture, so undrawn pixels show.
Surface destination_of(int width, int height) {
    Surface s(width, height);
    s.set_picture(Picture::filled(width, height, 0x123456));
    return s;
}

Surface source_of(int width, int height, std::uint32_t seed) {
    Surface s(width, height);
    s.set_picture(testing::noise(width, height, seed));
    return s;
}

// Each way of drawing a turn: the nearest pixel, and the blends with either set of loops.
struct Drawing {
    bool anti_alias;
    BlendLoops blends;
    const char* name;
};
// Both blend rows are held to one reference, which takes no BlendLoops, so the two sets of loops
// must also agree with each other. The name is a suffix for the failure message.
constexpr Drawing kDrawings[] = {{false, BlendLoops::fastest, ""},
                                 {true, BlendLoops::fastest, " aa"},
                                 {true, BlendLoops::portable, " aa portable"}};

// ASSERT_EQ leaves only this function, so a bad picture gives one message instead of one per
// pixel. A caller that wants to stop as well has to ask HasFatalFailure.
void expect_same(const Surface& actual, const Surface& expected, const std::string& what) {
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            ASSERT_EQ(actual.get_pixel(x, y), expected.get_pixel(x, y))
                << what << " at " << x << "," << y;
        }
    }
}

TEST(RotateSurface, MatchesTheStepByStepTurnForManySizesAndAngles) {
    const double angles[] = {0,     90,    180, 270,   360,  45,     30,    -30,   1e6,
                             1e-12, -1e-9, 7.3, 359.9, -450, 123.45, 1e300, 89.999};
    struct Size {
        int ws, hs, wd, hd;
    } sizes[] = {
        {1, 1, 1, 1},     {2, 2, 2, 2},     {3, 3, 3, 3},         {2, 1, 2, 1},
        {1, 5, 1, 5},     {4, 7, 4, 7},     {16, 16, 16, 16},     {31, 31, 31, 31},
        {32, 20, 32, 20}, {47, 47, 47, 47}, {48, 48, 48, 48},     {49, 48, 49, 48},
        {64, 33, 64, 33}, {99, 99, 99, 99}, {100, 100, 100, 100}, {48, 48, 60, 30},
        {20, 40, 49, 17}, {5, 90, 90, 5},   {130, 7, 131, 9},
    };
    std::uint32_t seed = 1;
    for (const Size& z : sizes) {
        const Surface source = source_of(z.ws, z.hs, seed++);
        for (double angle : angles) {
            for (const Drawing& d : kDrawings) {
                Surface fast = destination_of(z.wd, z.hd), slow = destination_of(z.wd, z.hd);
                rotate_surface(source, fast, angle, d.anti_alias, d.blends);
                reference_rotate(source, slow, angle, d.anti_alias);
                expect_same(fast, slow,
                            std::to_string(z.ws) + "x" + std::to_string(z.hs) + " -> " +
                                std::to_string(z.wd) + "x" + std::to_string(z.hd) + " at " +
                                std::to_string(angle) + d.name);
                if (HasFatalFailure()) return;
            }
        }
    }
}

// Thin tiles leave the source quickly. For 1000 x 3 at 10 degrees, pixel (0, 0) maps to a row
// position of about 86.8 while only rows 0 and 1 may be read, so just a short stretch of each row
// is drawn.
TEST(RotateSurface, LargeAndLopsidedTilesNeverReadOutsideTheSource) {
    struct Case {
        int w, h;
        double angle;
    } cases[] = {{1000, 1000, 30}, {1000, 1000, 45}, {999, 999, -30},
                 {1000, 3, 10},    {3, 1000, 80},    {1000, 1000, 1e6}};
    for (const Case& c : cases) {
        const Surface source = source_of(c.w, c.h, 99);
        for (const Drawing& d : kDrawings) {
            Surface fast = destination_of(c.w, c.h), slow = destination_of(c.w, c.h);
            rotate_surface(source, fast, c.angle, d.anti_alias, d.blends);
            reference_rotate(source, slow, c.angle, d.anti_alias);
            expect_same(fast, slow, std::to_string(c.w) + "x" + std::to_string(c.h) + d.name);
        }
    }
}

TEST(RotateSurface, AntiAliasingAWhiteTileKeepsEveryDrawnPixelWhite) {
    // Blends of 255 with 255 (and with the white beyond the edge) must round to 255 in each
    // channel, never to 256, which would spill into the next channel.
    Surface source(97, 97);
    source.set_picture(Picture::filled(97, 97, colors::white));
    for (double angle : {30.0, 45.0, 7.3, 123.45, -60.0, 1e-12}) {
        for (BlendLoops blends : {BlendLoops::fastest, BlendLoops::portable}) {
            Surface dest = destination_of(97, 97);
            rotate_surface(source, dest, angle, true, blends);
            for (int y = 0; y < 97; ++y) {
                for (int x = 0; x < 97; ++x) {
                    const ColorRef p = dest.get_pixel(x, y);
                    ASSERT_TRUE(p == colors::white || p == 0x123456)
                        << angle << " " << x << "," << y;
                }
            }
        }
    }
}

// The cosine of an infinity or a NaN is NaN, which makes every source position NaN, and that fails
// each range comparison. The destination is still cleared, so the background alone must remain.
TEST(RotateSurface, AnglesWithoutACosineDrawNothing) {
    const Surface source = source_of(48, 48, 3);
    for (double angle : {std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), std::nan("")}) {
        for (bool aa : {false, true}) {
            Surface dest = destination_of(48, 48);
            dest.set_pixel(5, 5, colors::red);  // drawn over the background: the clear takes it
            rotate_surface(source, dest, angle, aa);
            EXPECT_TRUE(dest.snapshot().same_pixels(dest.picture())) << angle;
        }
    }
}

// Where each destination pixel of a 48 x 48 quarter turn reads from, or nothing.
struct QuarterTurn {
    double angle;
    int undrawn;
    std::function<std::optional<std::pair<int, int>>(int, int)> from;
};

TEST(RotateSurface, QuarterTurnsOfA48TileMoveEachPixelWhereItBelongs) {
    using P = std::optional<std::pair<int, int>>;
    // Both centres are at 24, so at 90 degrees pixel (x, y) reads (y, 48 - x). Column 0 would need
    // row 48, one past the last, and its 48 pixels stay undrawn. At 180 degrees both row 0 and
    // column 0 fall outside: 48 + 48 - 1 = 95 pixels, with the shared corner counted once.
    const QuarterTurn turns[] = {
        {0, 0,
         [](int x, int y) {
             return P{{x, y}};
         }},
        {90, 48,
         [](int x, int y) {
             return x == 0 ? P{} : P{{y, 48 - x}};
         }},
        {180, 95,
         [](int x, int y) {
             return x == 0 || y == 0 ? P{} : P{{48 - x, 48 - y}};
         }},
        {270, 48,
         [](int x, int y) {
             return y == 0 ? P{} : P{{48 - y, x}};
         }},
    };
    const Surface source = source_of(48, 48, 5);
    for (const QuarterTurn& t : turns) {
        // Blending must give the same pixels here. The positions are 0.000048 past whole numbers,
        // so a neighbour shifts a channel by at most 0.000048 * 255 = 0.012, which rounds away.
        for (bool aa : {false, true}) {
            Surface dest = destination_of(48, 48);
            rotate_surface(source, dest, t.angle, aa);
            int undrawn = 0;
            for (int y = 0; y < 48; ++y) {
                for (int x = 0; x < 48; ++x) {
                    P from = t.from(x, y);
                    ColorRef expected =
                        from ? source.get_pixel(from->first, from->second) : ColorRef(0x123456);
                    undrawn += !from;
                    ASSERT_EQ(dest.get_pixel(x, y), expected)
                        << t.angle << (aa ? " aa " : " ") << x << "," << y;
                }
            }
            EXPECT_EQ(undrawn, t.undrawn);
        }
    }
    // The corners the edge cases name, spelt out.
    Surface dest = destination_of(48, 48);
    rotate_surface(source, dest, 90, false);
    EXPECT_EQ(dest.get_pixel(1, 0), source.get_pixel(0, 47));
    EXPECT_EQ(dest.get_pixel(47, 0), source.get_pixel(0, 1));
    EXPECT_EQ(dest.get_pixel(1, 47), source.get_pixel(47, 47));
}

TEST(RotateSurface, OddTileAtZeroDegreesLeavesTheLastRowAndColumnUndrawn) {
    const Surface source = source_of(47, 47, 6);
    for (bool aa : {false, true}) {
        Surface dest = destination_of(47, 47);
        rotate_surface(source, dest, 0, aa);
        int undrawn = 0;
        for (int y = 0; y < 47; ++y) {
            for (int x = 0; x < 47; ++x) {
                // The limit 46.5 rounds to the even 46, so column 46 and row 46 are shut out: 47 *
                // 47 - 46 * 46 = 93 pixels.
                bool drawn = x < 46 && y < 46;
                undrawn += !drawn;
                ASSERT_EQ(dest.get_pixel(x, y), drawn ? source.get_pixel(x, y) : 0x123456)
                    << x << "," << y;
            }
        }
        EXPECT_EQ(undrawn, 93);
    }
}

TEST(RotateSurface, AntiAliasingBlendsTowardWhiteAtTheLastColumnAndRow) {
    // A black 48 x 48 source read half a pixel over: the last source column (and row) has
    // white beyond it, so the pixels that read it take half of white.
    Surface source(48, 48);
    // The extra column moves the destination centre to 24.5 while the source centre stays at
    // 24.000048, so column x reads x - 0.499952. Column 48 reads 47.500048, half of it the white
    // past the edge; column 47 reads 46.500048, between two black columns.
    Surface wider = destination_of(49, 48), taller = destination_of(48, 49);
    rotate_surface(source, wider, 0, true);
    rotate_surface(source, taller, 0, true);
    const ColorRef half_white = rgb(128, 128, 128);  // nearest(0.500048 * 255)
    for (int i = 1; i < 48; ++i) {
        EXPECT_EQ(wider.get_pixel(48, i), half_white) << i;
        EXPECT_EQ(wider.get_pixel(47, i), colors::black) << i;
        EXPECT_EQ(taller.get_pixel(i, 48), half_white) << i;
        EXPECT_EQ(taller.get_pixel(i, 47), colors::black) << i;
    }
    EXPECT_EQ(wider.get_pixel(0, 10), 0x123456u);  // position -0.499952: outside
    rotate_surface(source, wider, 0, false);
    EXPECT_EQ(wider.get_pixel(48, 10), colors::black);  // the nearest pixel, no blend
}

TEST(RotateSurface, PositiveAnglesTurnClockwise) {
    // At 90 degrees the pixel below the centre takes the one right of the centre.
    Surface source(8, 8);
    // In this tile a 90 degree turn makes pixel (x, y) read (y, 8 - x), so the red at (6, 4)
    // appears at (4, 6). Turning the other way would put it at (4, 2).
    source.set_pixel(6, 4, colors::red);
    Surface dest(8, 8);
    rotate_surface(source, dest, 90, false);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool below_centre = x == 4 && y == 6;
            EXPECT_EQ(dest.get_pixel(x, y) == colors::red, below_centre) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vellumar
