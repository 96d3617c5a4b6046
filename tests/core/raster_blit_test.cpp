// Block copies between surfaces: blit with its three raster operations, and stretch_copy.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/surface.h"
#include "support/picture_pixels.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::noise;

// Equal arguments must give equal pixels: the overlap test below checks a second surface against a
// snapshot of the first.
Surface noisy(int width, int height, std::uint32_t seed) {
    Surface s(width, height);
    s.set_picture(noise(width, height, seed));
    return s;
}

// The operations work on whole ColorRef values, all channels at once: 0x0F0F0F with 0x00FF00 gives
// 0x000F00 under SrcAnd and 0x0FF00F under SrcInvert.
ColorRef apply(RasterOp op, ColorRef dest, ColorRef src) {
    switch (op) {
        case RasterOp::SrcCopy:
            return src;
        case RasterOp::SrcAnd:
            return dest & src;
        case RasterOp::SrcInvert:
            return dest ^ src;
    }
    return dest;
}

// The definition, pixel by pixel, read from pictures taken before the blit.
std::vector<ColorRef> reference_blit(const Picture& dest, int dx, int dy, int w, int h,
                                     const Picture& src, int sx, int sy, RasterOp op) {
    // Starts as a full copy of the destination, so every pixel the loops skip keeps its old
    // colour. With a zero or negative w or h no pixel is visited and the destination comes back
    // unchanged.
    std::vector<ColorRef> out = row_major_pixels(dest);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // One step (i, j) moves through both rectangles together, so clipping on either side
            // drops a pixel from both and the rest do not slide. In the negative_source case the
            // first pixel copied is i = 5, j = 3: source (0, 0) lands on (9, 7), and only 3 x 3 of
            // the 8 x 6 pixels are copied.
            const int x = dx + i, y = dy + j, u = sx + i, v = sy + j;
            if (x < 0 || y < 0 || x >= dest.width() || y >= dest.height()) continue;
            if (u < 0 || v < 0 || u >= src.width() || v >= src.height()) continue;
            out[std::size_t(y) * dest.width() + x] = apply(op, dest.at(x, y), src.at(u, v));
        }
    }
    return out;
}

std::vector<ColorRef> pixels_of(const Surface& s) { return row_major_pixels(s.snapshot()); }

struct BlitCase {
    const char* name;
    int dx, dy, w, h, sx, sy;
};

void PrintTo(const BlitCase& c, std::ostream* os) {
    *os << c.name << ": " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy << " to " << c.dx
        << "," << c.dy;
}

class RasterBlitTest : public ::testing::TestWithParam<BlitCase> {};

// Destination 20 x 15, source 12 x 10.
const BlitCase kBlitCases[] = {
    {"inside", 2, 3, 6, 5, 1, 2},
    {"past_dest_right", 16, 2, 8, 4, 0, 0},
    {"past_dest_bottom", 3, 12, 5, 8, 0, 0},
    {"past_dest_corner", 17, 13, 9, 9, 0, 0},
    {"past_source_right", 0, 0, 10, 4, 6, 0},
    {"past_source_bottom", 5, 5, 4, 10, 0, 7},
    {"negative_dest", -3, -2, 8, 6, 0, 0},
    {"negative_source", 4, 4, 8, 6, -5, -3},
    {"both_negative", -2, 1, 9, 9, -4, -6},
    {"larger_than_both", -5, -5, 40, 40, -2, -1},
    {"wholly_outside_dest", 25, 0, 5, 5, 0, 0},
    {"wholly_outside_source", 0, 0, 5, 5, 12, 0},
    {"empty", 1, 1, 0, 5, 0, 0},
    {"negative_size", 1, 1, -4, 5, 0, 0},
};

TEST_P(RasterBlitTest, MatchesThePixelByPixelDefinition) {
    const BlitCase& c = GetParam();
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcInvert}) {
        // Both surfaces are made anew for each operation, as blit changes dest and one result must
        // not become the next one's input.
        Surface dest = noisy(20, 15, 1);
        const Surface src = noisy(12, 10, 2);
        const auto want =
            reference_blit(dest.snapshot(), c.dx, c.dy, c.w, c.h, src.snapshot(), c.sx, c.sy, op);
        blit(dest, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, op);
        EXPECT_EQ(pixels_of(dest), want) << "op " << int(op);
    }
}

TEST_P(RasterBlitTest, WithinOneSurfaceReadsTheSourceAsItWasBefore) {
    const BlitCase& c = GetParam();
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcInvert}) {
        Surface s = noisy(20, 15, 3);
        const Picture before = s.snapshot();
        // Shifted by one pixel, so the rectangles overlap.
        const int sx = c.dx + 1, sy = c.dy + 1;
        // This copies up and left, where a plain top-to-bottom, left-to-right loop would still
        // read untouched pixels. The second blit below copies down and right, where that loop
        // would read pixels it had already written.
        blit(s, c.dx, c.dy, c.w, c.h, s, sx, sy, op);
        EXPECT_EQ(pixels_of(s), reference_blit(before, c.dx, c.dy, c.w, c.h, before, sx, sy, op));
        Surface t = noisy(20, 15, 3);
        blit(t, sx, sy, c.w, c.h, t, c.dx, c.dy, op);
        EXPECT_EQ(pixels_of(t), reference_blit(before, sx, sy, c.w, c.h, before, c.dx, c.dy, op));
    }
}

// The case names become part of the test names, so each must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Raster, RasterBlitTest, ::testing::ValuesIn(kBlitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RasterBlitOpsTest, IdentityAndZeroSources) {
    // For a 24-bit colour x, x & white and x ^ black are x itself, while x & black is black.
    const struct {
        RasterOp op;
        ColorRef source;
        bool keeps_dest;  // else the result is black
    } cases[] = {
        {RasterOp::SrcAnd, colors::white, true},
        {RasterOp::SrcInvert, colors::black, true},
        {RasterOp::SrcAnd, colors::black, false},
    };
    for (const auto& c : cases) {
        Surface dest = noisy(8, 8, 4);
        const std::vector<ColorRef> before = pixels_of(dest);
        Surface src(8, 8);
        src.set_back_color(c.source);
        blit(dest, 0, 0, 8, 8, src, 0, 0, c.op);
        if (c.keeps_dest) {
            EXPECT_EQ(pixels_of(dest), before);
        } else {
            EXPECT_EQ(pixels_of(dest), std::vector<ColorRef>(64, colors::black));
        }
    }
}

// Nearest neighbour: destination pixel i shows source pixel floor((i + 0.5) * sw / dw).
TEST(RasterStretchTest, HalvingTakesThePixelUnderEachCentre) {
    const Picture board = noise(100, 100, 5);
    Surface preview(50, 50);
    preview.stretch_copy(board, 0, 0, 50, 50);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            // floor((i + 0.5) * 100 / 50) is 2i + 1: pixel 0 shows column 1 and pixel 49 shows
            // column 99, the last of the board.
            ASSERT_EQ(preview.get_pixel(x, y), board.at(2 * x + 1, 2 * y + 1)) << x << "," << y;
        }
    }
}

TEST(RasterStretchTest, ScalesUnevenlyAndClipsAtEveryEdge) {
    const Picture p = noise(7, 5, 6);
    const struct {
        int dx, dy, dw, dh;
    } cases[] = {{0, 0, 14, 10}, {-6, -4, 21, 11}, {3, 2, 30, 3}, {10, 9, 5, 5}, {1, 1, 3, 2}};
    for (const auto& c : cases) {
        Surface s(16, 12);
        s.set_back_color(colors::grey);
        s.stretch_copy(p, c.dx, c.dy, c.dw, c.dh);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                const int i = x - c.dx, j = y - c.dy;
                const bool covered = i >= 0 && j >= 0 && i < c.dw && j < c.dh;
                // The sampling rule in whole numbers, doubled above and below to lose the half.
                // Where covered holds, i and j are not negative, so the division rounds down and
                // stays inside the picture: with dw = 3, columns 0, 1 and 2 read 7 / 6 = 1, 21 / 6
                // = 3 and 35 / 6 = 5.
                const ColorRef want =
                    covered ? p.at((2 * i + 1) * 7 / (2 * c.dw), (2 * j + 1) * 5 / (2 * c.dh))
                            : colors::grey;
                ASSERT_EQ(s.get_pixel(x, y), want) << c.dx << "," << c.dy << " " << x << "," << y;
            }
        }
    }
}

TEST(RasterStretchTest, EmptyPictureOrSizeDrawsNothing) {
    Surface s(8, 8);
    // Discards any damage a new surface starts with, so the check at the end sees only what the
    // stretches report.
    s.take_damage();
    s.stretch_copy(Picture(), 0, 0, 8, 8);
    s.stretch_copy(noise(4, 4, 7), 0, 0, 0, 8);
    s.stretch_copy(noise(4, 4, 7), 0, 0, 8, -3);
    EXPECT_EQ(pixels_of(s), std::vector<ColorRef>(64, colors::black));
    EXPECT_TRUE(s.take_damage().empty());
}

}  // namespace
}  // namespace vellumar
