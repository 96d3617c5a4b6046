// The paint pass: fill styles as hatch patterns tied to the surface origin, in both pens.

#include "core/raster_paint.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/surface.h"

namespace vellumar {
namespace {

int mod8(int v) { return ((v % 8) + 8) % 8; }

// Which pixels each fill style paints.
bool on_pattern(FillStyle style, int x, int y) {
    const bool horizontal = mod8(y) == 0, vertical = mod8(x) == 0;
    const bool up = mod8(x + y) == 0, down = mod8(x - y) == 0;
    switch (style) {
        case FillStyle::Solid:
            return true;
        case FillStyle::Transparent:
            return false;
        case FillStyle::HorizontalLine:
            return horizontal;
        case FillStyle::VerticalLine:
            return vertical;
        case FillStyle::UpwardDiagonal:
            return up;
        case FillStyle::DownwardDiagonal:
            return down;
        case FillStyle::Cross:
            return horizontal || vertical;
        case FillStyle::DiagonalCross:
            return up || down;
    }
    return false;
}

TEST(RasterPaintTest, RowMasksFollowThePatterns) {
    for (int style = 0; style <= 7; ++style) {
        for (int y = -17; y <= 17; ++y) {
            const std::uint8_t mask = hatch_row_mask(FillStyle(style), y);
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(bool(mask >> x & 1), on_pattern(FillStyle(style), x, y))
                    << "style " << style << " at " << x << "," << y;
            }
        }
    }
}

// A box whose corners are off the 8-pixel grid shows whether the pattern is tied to the
// surface or to the shape.
TEST(RasterPaintTest, BoxFillsPaintOnlyThePatternInEitherPen) {
    constexpr ColorRef kBack = 0x123456, kPen = colors::white, kFill = 0x00FF00;
    for (DrawMode mode : {DrawMode::CopyPen, DrawMode::XorPen}) {
        for (int style = 0; style <= 7; ++style) {
            Surface s(40, 30);
            s.set_back_color(kBack);
            s.set_fill_style(FillStyle(style));
            s.set_fill_color(kFill);
            s.set_draw_mode(mode);
            s.draw_box(3, 5, 29, 22, kPen);
            const ColorRef pen = mode == DrawMode::XorPen ? kBack ^ kPen : kPen;
            const ColorRef fill = mode == DrawMode::XorPen ? kBack ^ kFill : kFill;
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const bool edge = (x == 3 || x == 29 || y == 5 || y == 22) && x >= 3 &&
                                      x <= 29 && y >= 5 && y <= 22;
                    const bool inside = x > 3 && x < 29 && y > 5 && y < 22;
                    ColorRef want = kBack;
                    if (edge) want = pen;
                    if (inside && on_pattern(FillStyle(style), x, y)) want = fill;
                    ASSERT_EQ(s.get_pixel(x, y), want)
                        << "style " << style << " mode " << int(mode) << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(RasterPaintTest, FilledBoxIgnoresTheFillStyle) {
    Surface s(20, 20);
    s.set_fill_style(FillStyle::DiagonalCross);
    s.set_fill_color(colors::green);
    s.set_draw_width(3);
    s.draw_box(2, 4, 9, 15, colors::red, true);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool in = x >= 2 && x <= 9 && y >= 4 && y <= 15;
            ASSERT_EQ(s.get_pixel(x, y), in ? colors::red : colors::black) << x << "," << y;
        }
    }
}

TEST(RasterPaintTest, CircleFillsFollowTheSameGrid) {
    Surface s(60, 60);
    s.set_fill_style(FillStyle::DownwardDiagonal);
    s.set_fill_color(colors::green);
    s.draw_circle(30, 30, 20, colors::red);
    int filled = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            if (s.get_pixel(x, y) != colors::green) continue;
            ++filled;
            EXPECT_TRUE(on_pattern(FillStyle::DownwardDiagonal, x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(filled, 100);
}

}  // namespace
}  // namespace vellumar
