// The noise that lets any two pieces of a material sit side by side: shared along the
// borders, the piece's own inside, and repeating with the tile.

#include <gtest/gtest.h>

#include <cmath>

#include "tilesets/noise.h"

namespace vellumar::art {
namespace {

constexpr int kTile = 48;
const Octaves kOctaves{3, 4, 0.55};

TEST(TileNoise, PiecesWithOneEdgeSeedAgreeAlongEveryBorderInValueAndSlope) {
    const NoiseSeeds a{11, 1}, b{11, 2};
    for (int t = 0; t <= kTile; ++t) {
        for (auto [x, y] :
             {std::pair{0, t}, std::pair{t, 0}, std::pair{kTile, t}, std::pair{t, kTile}}) {
            const NoiseSample sa = tile_noise(x, y, kTile, kOctaves, a);
            const NoiseSample sb = tile_noise(x, y, kTile, kOctaves, b);
            EXPECT_DOUBLE_EQ(sa.value, sb.value) << x << "," << y;
            // Across the border, where a neighbour of the other piece begins, the slope
            // matches too: no crease.
            if (x == 0 || x == kTile) {
                EXPECT_NEAR(sa.dx, sb.dx, 1e-12) << x << "," << y;
            }
            if (y == 0 || y == kTile) {
                EXPECT_NEAR(sa.dy, sb.dy, 1e-12) << x << "," << y;
            }
        }
    }
}

TEST(TileNoise, RepeatsWithTheTileAndDiffersInside) {
    const NoiseSeeds a{11, 1}, b{11, 2};
    double apart = 0;
    for (int y = 0; y < kTile; y += 3) {
        for (int x = 0; x < kTile; x += 3) {
            EXPECT_DOUBLE_EQ(tile_noise(x, y, kTile, kOctaves, a).value,
                             tile_noise(x + kTile, y - kTile, kTile, kOctaves, a).value);
            apart += std::abs(tile_noise(x, y, kTile, kOctaves, a).value -
                              tile_noise(x, y, kTile, kOctaves, b).value);
        }
    }
    EXPECT_GT(apart / 256, 0.1);  // two pieces are two pictures, not one
}

}  // namespace
}  // namespace vellumar::art
