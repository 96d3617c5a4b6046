#include "filters/neighbourhood_filters.h"

#include <gtest/gtest.h>

#include "filters/filter_test_support.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::boxes;
using testing::grey;
using testing::noise;

Surface tile_of(const Picture& picture) {
    Surface s(picture.width(), picture.height());
    s.set_picture(picture);
    return s;
}

Surface row_of(std::initializer_list<ColorRef> colors) {
    Surface s(int(colors.size()), 1);
    int x = 0;
    for (ColorRef c : colors) s.set_pixel(x++, 0, c);
    return s;
}

ColorRef red(int r) { return rgb(std::uint8_t(r), 0, 0); }

TEST(Neon, EachPixelIsTheScaledDifferenceOfItsTwoRightNeighbours) {
    Surface s = row_of({red(10), red(20), red(50), red(50), red(50), red(50), red(50)});
    apply_neon(s, "4");
    EXPECT_EQ(s.get_pixel(0, 0), red(120));       // 4 x |20 - 50|
    EXPECT_EQ(s.get_pixel(1, 0), colors::black);  // a run of equal colours
    EXPECT_EQ(s.get_pixel(3, 0), colors::black);
}

TEST(Neon, RightEdgeReadsTheNoColourValue) {
    const Picture before = noise(9, 6, 3);
    Surface s = tile_of(before);
    apply_neon(s, "1");
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(s.get_pixel(8, y), colors::black);
        const ColorRef last = before.at(8, y);
        const int raised = std::min(red_of(last) + 1, 255);
        EXPECT_EQ(s.get_pixel(7, y), (last & 0xFFFF00) | ColorRef(raised)) << y;
    }
}

TEST(Neon, TheFirstFailureEndsTheRun) {
    struct Case {
        const char* brightness;
        int written;  // pixels of the row rewritten before the run ended
    } cases[] = {{"abc", 0}, {"", 0}, {"-1", 1}, {"200", 2}, {"1e300", 1}};
    for (const Case& c : cases) {
        // Differences 0, 50, 200: "-1" fails at the first pixel whose neighbours differ,
        // "200" where 200 x 200 leaves the 16-bit range.
        Surface s = row_of({red(1), red(5), red(5), red(55), red(255), red(3)});
        const Picture before = s.snapshot();
        apply_neon(s, c.brightness);
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(s.get_pixel(x, 0) != before.at(x, 0), x < c.written)
                << c.brightness << " at " << x;
        }
    }
}

TEST(Blur, RunningAverageWithTheRightSampleKeptAtTheTail) {
    Surface s = row_of({0, 0, red(100), red(100), red(100), red(100)});
    apply_blur(s, boxes("RGB"));
    EXPECT_EQ(s.get_pixel(0, 0), 0u);  // the first column never changes
    EXPECT_EQ(s.get_pixel(1, 0), red(50));
    EXPECT_EQ(s.get_pixel(2, 0), red(75));

    // The closed form per row and channel, with o the row before and u the result.
    const Picture before = noise(11, 4, 7);
    Surface t = tile_of(before);
    apply_blur(t, boxes("RGB"));
    auto half_even = [](int sum) { return int(round_half_even(sum / 2.0)); };
    for (int y = 0; y < 4; ++y) {
        for (int shift : {0, 8, 16}) {
            auto o = [&](int x) { return int(before.at(x, y) >> shift & 0xFF); };
            auto u = [&](int x) { return int(t.get_pixel(x, y) >> shift & 0xFF); };
            EXPECT_EQ(u(0), o(0));
            for (int k = 1; k <= 8; ++k) EXPECT_EQ(u(k), half_even(u(k - 1) + o(k + 1))) << k;
            EXPECT_EQ(u(9), half_even(u(8) + o(9)));  // the sample stays at W - 2
            EXPECT_EQ(u(10), half_even(u(9) + o(9)));
        }
    }
}

TEST(Blur, AnUntickedChannelComesFromTheRightSample) {
    const Picture before = noise(8, 3, 11);
    Surface s = tile_of(before);
    apply_blur(s, boxes("R"));
    for (int y = 0; y < 3; ++y) {
        for (int k = 1; k < 8; ++k) {
            const ColorRef sample = before.at(k < 6 ? k + 1 : 6, y);
            EXPECT_EQ(s.get_pixel(k, y) & 0xFFFF00, sample & 0xFFFF00) << k;
        }
    }
}

TEST(Pixelize, BlocksTakeTheColourOfTheirLowerRightPixel) {
    const Picture before = noise(48, 48, 5);
    for (const char* value : {"2", "2.5", "1.5"}) {  // a fraction gives its whole number's blocks
        Surface s = tile_of(before);
        apply_pixelize(s, value);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                ASSERT_EQ(s.get_pixel(x, y), before.at(x | 1, y | 1))
                    << value << ' ' << x << ',' << y;
            }
        }
    }
}

TEST(Pixelize, ValuesTheLoopsCannotStepWithLeaveTheTile) {
    const Picture before = noise(48, 48, 6);
    // "0.5" rounds to a step of 0, like "0" and "0.4"; "40000" is beyond 16 bits.
    for (const char* value : {"-3", "", "0", "0.4", "0.5", "abc", "40000", "-40000"}) {
        Surface s = tile_of(before);
        apply_pixelize(s, value);
        EXPECT_TRUE(s.snapshot().same_pixels(before)) << '"' << value << '"';
    }
}

TEST(Pixelize, AValueBeyondTheTileGivesOneBlock) {
    const Picture before = noise(48, 48, 8);
    for (const char* value : {"48", "47", "32767"}) {
        Surface s = tile_of(before);
        apply_pixelize(s, value);
        // "47": the second block's sample lies beyond the tile, so it is not drawn.
        EXPECT_TRUE(s.snapshot().same_pixels(Picture::filled(48, 48, before.at(1, 1)))) << value;
    }
}

TEST(Sponge, StreaksRunUpFromEachPixelByItsGreyLevel) {
    Surface black(48, 48);
    apply_sponge(black, "25");
    EXPECT_TRUE(black.snapshot().same_pixels(Picture::filled(48, 48, colors::black)));

    struct Case {
        const char* depth;
        int top, bottom;          // the rows of column 5 in the pixel's colour afterwards
    } cases[] = {{"25", 10, 20},  // 250 / 25 = 10, the line's last point drawn
                 {"50", 15, 20},    {"100", 18, 20},  // 2.5 rounds to even: row 18
                 {"0", 20, 20},     {"abc", 20, 20},   {"", 20, 20},
                 {"1e300", 20, 20}, {"1e-300", 0, 20},  // enormous: to the top, no further
                 {"-25", 20, 47}};          // downward, each streak read again below: to the bottom
    const ColorRef c = rgb(250, 245, 255);  // grey level 250
    for (const Case& k : cases) {
        Surface s(48, 48);
        s.set_pixel(5, 20, c);
        apply_sponge(s, k.depth);
        for (int y = 0; y < 48; ++y) {
            const bool streak = y >= k.top && y <= k.bottom;
            ASSERT_EQ(s.get_pixel(5, y), streak ? c : colors::black) << k.depth << " row " << y;
            ASSERT_EQ(s.get_pixel(4, y), colors::black);
        }
    }
}

TEST(Sponge, ThePenEndsAsTheTilesLastPixel) {
    Surface s = tile_of(noise(6, 5, 2));
    apply_sponge(s, "abc");
    EXPECT_EQ(s.fore_color(), s.get_pixel(5, 4));
}

}  // namespace
}  // namespace vellumar
