// The filters' whole-tile and row rewrites: every pixel once, the rows as they were, only the
// area kept, pictures taken before left alone, and tiles outside the area still shared.

#include <gtest/gtest.h>

#include <vector>

#include "core/pixel_tiles.h"
#include "core/surface.h"
#include "support/picture_pixels.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::noise;

// A surface showing noise, with one tile already its own, so that both a shared tile and
// one the surface alone holds are rewritten.
Surface noisy(int w, int h, std::uint32_t seed) {
    Surface s(w, h);
    s.set_picture(noise(w, h, seed));
    s.set_pixel(w - 1, h - 1, 0x123456);
    return s;
}

TEST(SurfaceRewrite, TilesMapEveryPixelOnceAndLeavePicturesAlone) {
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {64, 64}, {65, 63}, {130, 70}, {200, 129}, {1, 200}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.w << " x " << size.h);
        Surface s = noisy(size.w, size.h, 4);
        const Picture before = s.snapshot();
        const std::vector<ColorRef> was = row_major_pixels(before);
        s.take_damage();
        std::size_t seen = 0;
        s.rewrite_tiles([&](const StoredPixel* in, StoredPixel* out, std::size_t count) {
            ASSERT_TRUE(out + count <= in || in + count <= out);
            for (std::size_t i = 0; i < count; ++i) out[i] = in[i] ^ 0x00A5C3E1u;
            seen += count;
        });
        EXPECT_EQ(seen, std::size_t(size.w) * size.h);
        EXPECT_EQ(s.take_damage(), s.bounds());
        std::vector<ColorRef> expected = was;
        for (ColorRef& c : expected) c ^= from_stored(0x00A5C3E1u);
        EXPECT_EQ(row_major_pixels(s.snapshot()), expected);
        EXPECT_EQ(row_major_pixels(before), was);
    }
}

TEST(SurfaceRewrite, RowsComeAsTheyWereAndOnlyTheAreaIsKept) {
    constexpr int kW = 200, kH = 150;
    const Rect areas[] = {{0, 0, kW, kH},     {30, 10, 100, 70}, {64, 64, 64, 64},
                          {190, 140, 50, 50}, {0, 149, 200, 1},  {-5, -5, 0, 10}};
    for (const Rect& area : areas) {
        SCOPED_TRACE(::testing::Message()
                     << area.x << ',' << area.y << ' ' << area.w << 'x' << area.h);
        Surface s = noisy(kW, kH, 9);
        const Picture before = s.snapshot();
        const std::vector<ColorRef> was = row_major_pixels(before);
        s.take_damage();
        const Rect inside = area.intersected(s.bounds());
        std::vector<int> rows;
        s.rewrite_rows(area, [&](int y, const StoredPixel* in, StoredPixel* out) {
            rows.push_back(y);
            for (int x = 0; x < kW; ++x) {
                ASSERT_EQ(from_stored(in[x]), was[std::size_t(y) * kW + x]) << x << ',' << y;
                // Columns outside the area are filled too, and must be dropped.
                out[x] = to_stored(inside.contains(x, y) ? rgb(std::uint8_t(x), std::uint8_t(y), 7)
                                                         : colors::white);
            }
        });
        std::vector<int> expected_rows;
        for (int y = inside.y; y < inside.bottom(); ++y) expected_rows.push_back(y);
        EXPECT_EQ(rows, expected_rows);
        EXPECT_EQ(s.take_damage(), inside);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const ColorRef expected = inside.contains(x, y)
                                              ? rgb(std::uint8_t(x), std::uint8_t(y), 7)
                                              : was[std::size_t(y) * kW + x];
                ASSERT_EQ(s.get_pixel(x, y), expected) << x << ',' << y;
            }
        }
        EXPECT_EQ(row_major_pixels(before), was);
        // A tile the area does not reach is still the picture's.
        for (const auto& [x, y] : {std::pair{10, 140}, std::pair{150, 5}}) {
            if (!inside.intersected({x & ~63, y & ~63, 64, 64}).empty()) continue;
            EXPECT_EQ(s.storage_at(x, y), before.storage_at(x, y)) << x << ',' << y;
        }
    }
}

// Rewriting a surface that shares its tiles with nothing, in place: the rows still come as
// they were before the run, and the surface alone changes.
TEST(SurfaceRewrite, RowsOfAnUnsharedSurfaceComeAsTheyWere) {
    Surface s(70, 3);
    for (int x = 0; x < 70; ++x) s.set_pixel(x, 1, rgb(std::uint8_t(x), 0, 0));
    s.rewrite_rows(s.bounds(), [&](int y, const StoredPixel* in, StoredPixel* out) {
        for (int x = 0; x < 70; ++x) {
            ASSERT_EQ(from_stored(in[x]), y == 1 ? rgb(std::uint8_t(x), 0, 0) : colors::black);
            out[x] = in[(x + 1) % 70];  // reads ahead of the writes
        }
    });
    for (int x = 0; x < 70; ++x)
        EXPECT_EQ(s.get_pixel(x, 1), rgb(std::uint8_t((x + 1) % 70), 0, 0));
}

}  // namespace
}  // namespace vellumar
