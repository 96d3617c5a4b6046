/*
 * Checks the colour arithmetic and the pixel copy behind the filters. A colour is split into
 * signed channels, red from the low byte, and composed again from doubles, where one component out
 * of range means no colour at all. A StoredTile copies a surface's pixels, is edited by row, and
 * changes the surface only through write_to.
 */
#include "filters/filter_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellumar {
namespace {

TEST(FilterFrame, SplitsAColourIntoSignedComponents) {
    struct Case {
        ColorRef color;
        int r, g, b;
    } cases[] = {{0x000000, 0, 0, 0},
                 {0x123456, 0x56, 0x34, 0x12},
                 {0xFFFFFF, 255, 255, 255},
                 {0x0000FF, 255, 0, 0},
                 {kNoPixel, -1, 0, 0}};  // what every read outside the tile computes with
    for (const Case& c : cases) {
        const Channels s = split_color(c.color);
        EXPECT_EQ(s.red, c.r) << std::hex << c.color;
        EXPECT_EQ(s.green, c.g) << std::hex << c.color;
        EXPECT_EQ(s.blue, c.b) << std::hex << c.color;
    }
}

TEST(FilterFrame, ComposesRoundingToSixteenBitsLimitingAboveAndFailingBelow) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The rounded value must fit
    // sixteen signed bits, so 32767.4 becomes 32767 and is limited to 255, while 32767.5 becomes
    // 32768 and fails. Below zero, -0.5 rounds to 0 but -0.6 to -1, which fails.
    struct Case {
        double component;
        int composed;  // -1: the composition fails
    } cases[] = {{2.5, 2},     {3.5, 4},           {127.5, 128},
                 {0.5, 0},     {255.5, 255},       {300, 255},
                 {32767, 255}, {32767.4, 255},     {32767.5, -1},
                 {40000, -1},  {-0.4, 0},          {-0.5, 0},
                 {-0.6, -1},   {-1, -1},           {-32768, -1},
                 {-40000, -1}, {std::nan(""), -1}, {std::numeric_limits<double>::infinity(), -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(compose_component(c.component), c.composed) << c.component;
        const std::optional<ColorRef> as_green = compose_rgb(0, c.component, 0);
        if (c.composed < 0) {
            EXPECT_FALSE(as_green) << c.component;
        } else {
            // Green is the second byte, hence the shift by 8.
            EXPECT_EQ(as_green, ColorRef(c.composed) << 8) << c.component;
        }
    }
    EXPECT_EQ(compose_rgb(1, 2, 3), rgb(1, 2, 3));
    EXPECT_FALSE(compose_rgb(10, 10, -1));  // one failing component fails the colour
}

TEST(FilterFrame, GreyLevelIsTheRoundedThirdOfTheSum) {
    struct Case {
        // 10 + 20 + 31 = 61 gives 20.33 and so 20; one more in blue gives 20.67 and so 21.
        int r, g, b, level;
    } cases[] = {{10, 20, 31, 20},     {10, 20, 32, 21},     {0, 0, 1, 0}, {0, 1, 1, 1},
                 {255, 255, 255, 255}, {126, 126, 126, 126}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(gray_of(c.r, c.g, c.b), c.level) << c.r << ' ' << c.g << ' ' << c.b;
    }
}

TEST(FilterFrame, StoredTileHoldsThePixelsAsStoredAndPutsThemBack) {
    Surface s(70, 3);  // two tiles across
    s.set_pixel(66, 2, 0x123456);
    StoredTile t(s);
    ASSERT_EQ(t.width(), 70);
    ASSERT_EQ(t.height(), 3);
    EXPECT_EQ(t.row(2)[66], to_stored(0x123456));
    EXPECT_EQ(t.row(0)[0], to_stored(colors::black));
    // These edits touch only the copy until write_to.
    t.row(1)[69] = to_stored(colors::red);
    t.row(0)[3] = to_stored(colors::green);
    t.write_to(s);
    EXPECT_EQ(s.get_pixel(69, 1), colors::red);
    EXPECT_EQ(s.get_pixel(3, 0), colors::green);
    EXPECT_EQ(s.get_pixel(66, 2), 0x123456u);
    EXPECT_EQ(s.get_pixel(68, 1), colors::black);
}

}  // namespace
}  // namespace vellumar
