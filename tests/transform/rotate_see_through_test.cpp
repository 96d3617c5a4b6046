#include "transform/rotate_see_through.h"

#include <gtest/gtest.h>

#include "support/test_pictures.h"
#include "transform/rotate_surface.h"

namespace vellumar {
namespace {

constexpr ColorRef kBackground = 0x123456;  // the store's background, where nothing is drawn

struct Turned {
    Surface store, mask;
};

// `tile` with its see-through pixels white in the mask copy, turned onto a store whose
// background shows kBackground.
Turned turn(const Picture& tile, const Picture& tile_mask, double degrees) {
    Surface from(tile.width(), tile.height()), from_mask(tile.width(), tile.height());
    from.set_picture(tile);
    from_mask.set_picture(tile_mask);
    Turned out{Surface(tile.width(), tile.height()), Surface(tile.width(), tile.height())};
    out.store.set_picture(Picture::filled(tile.width(), tile.height(), kBackground));
    out.mask.set_picture(testing::noise(tile.width(), tile.height(), 3));  // all written over
    rotate_see_through(from, from_mask, out.store, out.mask, degrees);
    return out;
}

// A w x h tile: `inside` in a disc about the centre (a little off it), magenta elsewhere; and
// its mask copy.
struct DiscTile {
    Picture tile, mask;
};
DiscTile disc(int w, int h, ColorRef inside) {
    std::vector<ColorRef> tile, mask;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double dx = x - w * 0.45, dy = y - h * 0.55;
            const bool in = dx * dx + dy * dy < 0.2 * w * h;
            tile.push_back(in ? inside : colors::magenta);
            mask.push_back(in ? colors::black : colors::white);
        }
    }
    return {Picture(w, h, tile), Picture(w, h, mask)};
}

TEST(RotateSeeThrough, ZeroDegreesGivesBackTheTileAndTheMask) {
    const Picture tile = testing::noise(48, 48, 8);
    const DiscTile shape = disc(48, 48, colors::red);
    const Turned t = turn(tile, shape.mask, 0);
    EXPECT_TRUE(t.store.snapshot().same_pixels(tile));
    EXPECT_TRUE(t.mask.snapshot().same_pixels(shape.mask));
}

// The turn draws exactly the pixels rotate_surface draws; where it draws nothing, the store
// keeps its background and the mask is see-through.
TEST(RotateSeeThrough, UndrawnPixelsAreRotateSurfacesAndSeeThrough) {
    for (int side : {48, 47, 9}) {
        const Picture tile = testing::noise(side, side, 9);
        const DiscTile shape = disc(side, side, colors::red);
        for (double angle : {0.0, 90.0, 180.0, 45.0, -30.0, 1e6}) {
            const Turned t = turn(tile, shape.mask, angle);
            Surface from(side, side), reference(side, side);
            from.set_picture(tile);
            reference.set_picture(Picture::filled(side, side, kBackground));
            rotate_surface(from, reference, angle, true);
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const bool undrawn = reference.get_pixel(x, y) == kBackground;
                    ASSERT_EQ(t.store.get_pixel(x, y) == kBackground, undrawn)
                        << side << " " << angle << " at " << x << "," << y;
                    if (undrawn) {
                        ASSERT_EQ(t.mask.get_pixel(x, y), colors::white);
                    }
                }
            }
        }
    }
}

// No fringe: a tile of one colour stays that colour wherever the mask lets it through, and
// the mask stays black and white.
TEST(RotateSeeThrough, ATileOfOneColourStaysThatColourAndTheMaskStaysHard) {
    constexpr ColorRef kRock = 0x3060A0;
    for (auto [w, angle] : {std::pair{48, 30.0}, {48, 45.0}, {33, 137.5}, {33, -60.0}, {8, 10.0}}) {
        const DiscTile shape = disc(w, w, kRock);
        const Turned t = turn(shape.tile, shape.mask, angle);
        int tile_pixels = 0;
        for (int y = 0; y < w; ++y) {
            for (int x = 0; x < w; ++x) {
                const ColorRef m = t.mask.get_pixel(x, y);
                ASSERT_TRUE(m == colors::black || m == colors::white) << x << "," << y;
                if (m == colors::black) {
                    ASSERT_EQ(t.store.get_pixel(x, y), kRock) << w << " " << angle;
                    ++tile_pixels;
                } else {
                    ASSERT_NE(t.store.get_pixel(x, y), kRock) << w << " " << angle;
                }
            }
        }
        EXPECT_GT(tile_pixels, w * w / 3);
    }
}

// Red and blue stripes inside magenta: a blend of the two has no green and red plus blue of
// 255 (give or take the rounding of each); magenta or white among them would show in either.
TEST(RotateSeeThrough, TilePixelsBlendOnlyWithTilePixels) {
    constexpr int kSide = 40;
    std::vector<ColorRef> tile, mask;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool in = x > 4 && x < 35 && y > 6 && y < 30;
            tile.push_back(!in ? colors::magenta : (x / 3) % 2 ? colors::red : colors::blue);
            mask.push_back(in ? colors::black : colors::white);
        }
    }
    int blended = 0;
    for (double angle : {17.0, 45.0, 200.0}) {
        const Turned t = turn(Picture(kSide, kSide, tile), Picture(kSide, kSide, mask), angle);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (t.mask.get_pixel(x, y) != colors::black) continue;
                const ColorRef c = t.store.get_pixel(x, y);
                ASSERT_EQ(green_of(c), 0) << angle << " at " << x << "," << y;
                ASSERT_NEAR(red_of(c) + blue_of(c), 255, 1) << angle << " at " << x << "," << y;
                blended += c != colors::red && c != colors::blue;
            }
        }
    }
    EXPECT_GT(blended, 100);
}

}  // namespace
}  // namespace vellumar
