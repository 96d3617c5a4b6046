// The paint pass: fill styles as hatch patterns tied to the surface origin, in both pens.

#include "core/raster_paint.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/raster_shapes.h"
#include "core/surface.h"

namespace vellumar {
namespace {

// The % operator keeps the sign of its left operand, so -3 % 8 is -3; adding 8 and reducing again
// gives 5. The patterns need this because rows start at -17 and x - y drops below zero even for
// ordinary pixels.
int mod8(int v) { return ((v % 8) + 8) % 8; }

// Which pixels each fill style paints.
bool on_pattern(FillStyle style, int x, int y) {
    const bool horizontal = mod8(y) == 0, vertical = mod8(x) == 0;
    // Moving one column right and one row back keeps x + y, so (8,0), (7,1) and (0,8) lie on one
    // upward stroke; x - y does the same for the downward one. Each stroke comes round again after
    // 8 columns.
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
    // Reached only by a value that matches none of the cases above.
    return false;
}

// Bit x of a row's mask stands for column x of the 8-pixel cell. For DownwardDiagonal on row 3
// only x = 3 gives x - y = 0, so the mask is 0x08; UpwardDiagonal on the same row needs x = 5,
// which is 0x20.
TEST(RasterPaintTest, RowMasksFollowThePatterns) {
    for (int style = 0; style <= 7; ++style) {
        // Two full periods on each side of zero, so a mask that mishandled negative rows would
        // show up.
        for (int y = -17; y <= 17; ++y) {
            const std::uint8_t mask = hatch_row_mask(FillStyle(style), y);
            for (int x = 0; x < 8; ++x) {
                // Shift binds tighter than &, so this takes bit x of the mask.
                EXPECT_EQ(bool(mask >> x & 1), on_pattern(FillStyle(style), x, y))
                    << "style " << style << " at " << x << "," << y;
            }
        }
    }
}

// A box whose corners are off the 8-pixel grid shows whether the pattern is tied to the
// surface or to the shape.
TEST(RasterPaintTest, BoxFillsPaintOnlyThePatternInEitherPen) {
    // The three colours stay apart in both modes: over kBack the XOR pen gives 0xEDCBA9 and the
    // XOR fill 0x12CB56.
    constexpr ColorRef kBack = 0x123456, kPen = colors::white, kFill = 0x00FF00;
    for (DrawMode mode : {DrawMode::CopyPen, DrawMode::XorPen}) {
        for (int style = 0; style <= 7; ++style) {
            Surface s(40, 30);
            s.set_back_color(kBack);
            s.set_fill_style(FillStyle(style));
            s.set_fill_color(kFill);
            s.set_draw_mode(mode);
            s.draw_box(3, 5, 29, 22, kPen);
            // This holds only if the pen meets each pixel once; a corner painted by two edges
            // would XOR back to kBack.
            const ColorRef pen = mode == DrawMode::XorPen ? kBack ^ kPen : kPen;
            const ColorRef fill = mode == DrawMode::XorPen ? kBack ^ kFill : kFill;
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 40; ++x) {
                    // Both corners belong to the box, so the outline lies on columns 3 and 29 and
                    // rows 5 and 22.
                    const bool edge = (x == 3 || x == 29 || y == 5 || y == 22) && x >= 3 &&
                                      x <= 29 && y >= 5 && y <= 22;
                    const bool inside = x > 3 && x < 29 && y > 5 && y < 22;
                    ColorRef want = kBack;
                    if (edge) want = pen;
                    // Pixels between the strokes keep the back colour. VerticalLine fills columns
                    // 8, 16 and 24 here; a pattern counted from the box corner would give 11, 19
                    // and 27 instead.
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
    // Style, fill colour and width are all set to values that would show if they were used: an
    // outline 3 wide, centred on the edges, would reach columns 1 and 10. The last argument of
    // draw_box asks for a solid box in the pen colour, corners included.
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
            // Only green pixels are judged, so this finds fill off the grid but not gaps in it.
            if (s.get_pixel(x, y) != colors::green) continue;
            ++filled;
            EXPECT_TRUE(on_pattern(FillStyle::DownwardDiagonal, x, y)) << x << "," << y;
        }
    }
    // Without a lower bound a circle with no fill would pass. The inside has a radius of about
    // 19.5, near 1195 pixels, and one in eight lies on the pattern, about 149.
    EXPECT_GT(filled, 100);
}

// A circle is painted row by row straight onto the tiles, not through pixel sets: on a
// surface of many tiles, with edges clipped, it still paints its outline in the pen colour and
// its inside in the fill colour, pixel for pixel as the shape's spans say, in either pen.
TEST(RasterPaintTest, CirclesPaintExactlyTheirSpansAcrossTiles) {
    // The table mixes whole and fractional centres, odd and even widths, and circles cut by the
    // left, bottom, top and right edges.
    const struct {
        double cx, cy, r;
        std::optional<double> aspect;
        int width;
    } circles[] = {{150, 100, 90, {}, 1},
                   {150.5, 99.5, 70, 0.5, 3},
                   {10, 190, 80, 2.0, 2},
                   {299, 0, 120, {}, 1},
                   {150, 100.3, 64, {}, 4}};
    constexpr ColorRef kBack = 0x102030, kPen = 0x0000FF, kFill = 0x00FF00;
    for (DrawMode mode : {DrawMode::CopyPen, DrawMode::XorPen}) {
        for (const auto& c : circles) {
            SCOPED_TRACE(testing::Message() << "circle at " << c.cx << "," << c.cy << " r " << c.r
                                            << " mode " << int(mode));
            Surface s(300, 200);
            s.set_back_color(kBack);
            s.set_draw_width(c.width);
            s.set_fill_style(FillStyle::Solid);
            s.set_fill_color(kFill);
            s.set_draw_mode(mode);
            s.draw_circle(c.cx, c.cy, c.r, kPen, c.aspect);
            const double ratio = c.aspect.value_or(1.0);
            // The given radius is the longer one: 70 with aspect 0.5 makes 70 by 35, and 80 with
            // aspect 2 makes 40 by 80.
            const double rx = ratio < 1 ? c.r : c.r / ratio, ry = ratio < 1 ? c.r * ratio : c.r;
            // The expected shape comes from the span code, clipped to the same bounds, so this
            // test judges the painting and not the geometry.
            const OutlineAndFill shape = ellipse_spans(s.bounds(), c.cx, c.cy, rx, ry, c.width);
            const auto painted = [&](ColorRef color) {
                return mode == DrawMode::XorPen ? kBack ^ color : color;
            };
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 300; ++x) {
                    const ColorRef want = shape.outline.contains(x, y) ? painted(kPen)
                                          : shape.fill.contains(x, y)  ? painted(kFill)
                                                                       : kBack;
                    ASSERT_EQ(s.get_pixel(x, y), want) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vellumar
