/*
 * Checks the filters that compute a pixel from its own colour alone, by running them by name on
 * tiles of one colour and comparing the result with tables. A case goes through filtered, which
 * puts the text into the setting that the entry reads, copies the tile to a Surface, applies the
 * filter and returns a snapshot. The second table feeds greys, so that one number goes in and one
 * comes out.
 */
#include "filters/color_filters.h"

#include <gtest/gtest.h>

#include "filters/filter_test_support.h"

namespace vellumar {
namespace {

using testing::filtered;
using testing::grey;
using testing::plain;

// In the Burn rows a channel up to 127 is divided by the number, and from 128 on the quotient is
// taken from 255: with "2", 100 gives 50 and 200 gives 255 - 100 = 155. The Colorize rows add the
// tint to the grey level: level 100 with tint (200, 0, 100) gives 300 limited to 255, then 100 and
// 200.
struct ColorCase {
    const char* entry;
    const char* param;  // the control's text, the ticked boxes, or Colorize's tint
    ColorRef in;
    ColorRef out;
};

// Each case runs on a tile of one colour, through the filter list, and expects every pixel
// of the tile in the new colour.
const ColorCase kColorCases[] = {
    {"Burn", "1", rgb(200, 100, 50), rgb(55, 100, 50)},
    {"Burn", "2", rgb(200, 100, 50), rgb(155, 50, 25)},
    {"Burn", "2", rgb(255, 127, 1), rgb(128, 64, 0)},  // 127.5, 63.5 and 0.5 to even
    {"Burn", "0", rgb(200, 100, 50), rgb(200, 100, 50)},
    {"Burn", "abc", rgb(200, 100, 50), rgb(200, 100, 50)},
    {"Burn", "", rgb(200, 100, 50), rgb(200, 100, 50)},
    {"Burn", "-1", rgb(200, 100, 0), rgb(200, 100, 0)},  // -100 fails the composition
    {"Burn", "-1", rgb(200, 0, 128), rgb(255, 0, 255)},  // 455 and 383 limited, -0 stays 0
    {"Burn", "0.001", rgb(10, 0, 0), rgb(255, 0, 0)},    // 10000 is still 16-bit
    {"Burn", "0.001", rgb(40, 0, 0), rgb(40, 0, 0)},     // 40000 is not: pixel unchanged
    {"Grayscale", "0", rgb(10, 20, 31), grey(20)},
    {"Grayscale", "0", rgb(10, 20, 32), grey(21)},
    {"Grayscale", "1", rgb(10, 20, 32), grey(10)},
    {"Grayscale", "2", rgb(10, 20, 32), grey(20)},
    {"Grayscale", "3", rgb(10, 20, 32), grey(32)},
    {"Grayscale", "", rgb(10, 20, 32), rgb(10, 20, 32)},
    {"Grayscale", "4", rgb(10, 20, 32), rgb(10, 20, 32)},
    {"Grayscale", "-1", rgb(10, 20, 32), rgb(10, 20, 32)},
    {"Black & White", "127", grey(126), colors::black},
    {"Black & White", "127", grey(127), colors::white},
    {"Black & White", "126.5", grey(126), colors::black},
    {"Black & White", "126.5", grey(127), colors::white},
    {"Black & White", "127", rgb(10, 20, 32), colors::black},
    {"Black & White", "abc", colors::black, colors::white},
    {"Black & White", "-5", colors::black, colors::white},
    {"Black & White", "256", colors::white, colors::black},
    {"Black & White", "", grey(126), grey(126)},
    {"Colorize", "0x6400C8", grey(100), rgb(255, 100, 200)},  // tint (200, 0, 100)
    {"Colorize", "0x6400C8", rgb(90, 100, 110), rgb(255, 100, 200)},
    {"Colorize", "cancel", grey(100), grey(100)},
    {"Modern", "", rgb(0, 1, 2), rgb(0, 254, 255)},
    {"Modern", "", rgb(128, 200, 255), rgb(1, 4, 255)},
    {"Invert", "R", rgb(10, 20, 30), rgb(245, 20, 30)},
    {"Invert", "GB", rgb(10, 20, 30), rgb(10, 235, 225)},
    {"Invert", "RGB", rgb(10, 20, 30), rgb(245, 235, 225)},
    {"Invert", "", rgb(10, 20, 30), rgb(10, 20, 30)},
    {"Fog", "RGB", rgb(0, 100, 200), rgb(30, 127, 170)},
    {"Fog", "G", rgb(0, 100, 200), rgb(0, 127, 200)},
    {"Fog", "", rgb(0, 100, 200), rgb(0, 100, 200)},
};

TEST(ColorFilters, MapEachPixelByItsOwnColour) {
    for (const ColorCase& c : kColorCases) {
        // A tile of several pixels also shows a filter that misses some of them, which at(0, 0)
        // alone would not.
        const Picture out = filtered(c.entry, c.param, plain(3, 2, c.in));
        EXPECT_TRUE(out.same_pixels(plain(3, 2, c.out)))
            << c.entry << " \"" << c.param << "\" on " << std::hex << c.in << " gave "
            << out.at(0, 0) << ", not " << c.out;
    }
}

// One channel value in, one out, for the filters whose channels are independent.
TEST(ColorFilters, ModernAndFogValueLists) {
    // The Modern rows fit c * (255 - c) limited to 255 for c up to 127, and c / (255 - c) from
    // 128: 1 gives 254, 2 gives 506 and so 255, 253 gives 126.5 and so 126, to even. At 255 the
    // divisor would be zero, and the result is 255. Fog moves a value 30 towards 127 and stops
    // there: 96 gives 126, 97 and 157 give 127.
    struct Case {
        const char* entry;
        int in, out;
    } cases[] = {
        {"Modern", 0, 0},     {"Modern", 1, 254},   {"Modern", 2, 255},  {"Modern", 64, 255},
        {"Modern", 127, 255}, {"Modern", 128, 1},   {"Modern", 170, 2},  {"Modern", 200, 4},
        {"Modern", 220, 6},   {"Modern", 240, 16},  {"Modern", 250, 50}, {"Modern", 253, 126},
        {"Modern", 254, 254}, {"Modern", 255, 255}, {"Fog", 0, 30},      {"Fog", 96, 126},
        {"Fog", 97, 127},     {"Fog", 127, 127},    {"Fog", 157, 127},   {"Fog", 158, 128},
        {"Fog", 200, 170},    {"Fog", 255, 225},
    };
    for (const Case& c : cases) {
        // "RGB" ticks the three boxes for Fog; Modern reads no setting, so the text means nothing
        // to it.
        const Picture out = filtered(c.entry, "RGB", plain(1, 1, grey(c.in)));
        EXPECT_EQ(out.at(0, 0), grey(c.out)) << c.entry << ' ' << c.in;
    }
}

}  // namespace
}  // namespace vellumar
