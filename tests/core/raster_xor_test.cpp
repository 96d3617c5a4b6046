// The XOR pen changes every pixel a primitive covers exactly once, so drawing a rubber band
// twice leaves the board as it was, bit for bit.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/surface.h"
#include "support/picture_pixels.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

constexpr ColorRef kPen = 0x0000FF;   // red bits only
constexpr ColorRef kFill = 0x00FF00;  // green bits only: a pixel hit by both shows yellow

struct Primitive {
    std::string name;
    int width;
    FillStyle style;
    std::function<void(Surface&)> draw;
    int surface_size = 0;  // square surface of this side; 0 for the usual 160 x 120
};

std::vector<Primitive> primitives() {
    std::vector<Primitive> all;
    const struct {
        int x1, y1, x2, y2;
    } segments[] = {{3, 7, 150, 61},  {100, 5, 20, 90}, {40, 10, 47, 110},  {10, 50, 130, 50},
                    {60, 5, 60, 100}, {30, 30, 30, 30}, {-20, -9, 90, 170}, {0, 0, 119, 119}};
    for (int width : {1, 2, 3, 5, 8}) {
        for (const auto& s : segments) {
            all.push_back({"line " + std::to_string(s.x1) + "," + std::to_string(s.y1) + " " +
                               std::to_string(s.x2) + "," + std::to_string(s.y2),
                           width, FillStyle::Transparent,
                           [s](Surface& t) { t.draw_line(s.x1, s.y1, s.x2, s.y2, kPen); }});
        }
    }
    for (int style = 0; style <= 7; ++style) {
        for (int width : {1, 2, 4}) {
            all.push_back({"box", width, FillStyle(style),
                           [](Surface& t) { t.draw_box(150, 90, 17, 9, kPen); }});
            all.push_back({"thin box", width, FillStyle(style),
                           [](Surface& t) { t.draw_box(30, 20, 32, 70, kPen); }});
        }
        all.push_back({"filled box", 3, FillStyle(style),
                       [](Surface& t) { t.draw_box(5, 5, 60, 40, kPen, true); }});
    }
    const struct {
        double cx, cy, r, aspect;
        int surface_size;
    } circles[] = {{80, 60, 40, 1, 0},      {80, 60, 30, 0.5, 0}, {80, 60, 30, 2, 0},
                   {80.5, 60.5, 12, 1, 0},  {10, 10, 25, 1, 0},   {80, 60, 0, 1, 0},
                   {80, 60, 1, 1, 0},       {80, 60, 0.4, 1, 0},  {80, 60, 50, 0.02, 0},
                   {310, 310, 300, 1, 620}, {80, 60, 300, 0.1, 0}};
    for (int style = 0; style <= 7; ++style) {
        for (int width = 1; width <= 4; ++width) {
            for (const auto& c : circles) {
                all.push_back({"circle r" + std::to_string(c.r) + " a" + std::to_string(c.aspect),
                               width, FillStyle(style),
                               [c](Surface& t) { t.draw_circle(c.cx, c.cy, c.r, kPen, c.aspect); },
                               c.surface_size});
            }
        }
    }
    for (int width = 1; width <= 7; ++width) {
        all.push_back({"point", width, FillStyle::Transparent,
                       [](Surface& t) { t.draw_point(70, 40, kPen); }});
        all.push_back({"point at corner", width, FillStyle::Transparent,
                       [](Surface& t) { t.draw_point(0, 0, kPen); }});
    }
    return all;
}

Surface prepared(const Primitive& p, DrawMode mode, bool on_noise) {
    Surface s(p.surface_size ? p.surface_size : 160, p.surface_size ? p.surface_size : 120);
    if (on_noise) s.set_picture(testing::noise(s.width(), s.height(), 12345));
    s.set_draw_width(p.width);
    s.set_fill_style(p.style);
    s.set_fill_color(kFill);
    s.set_draw_mode(mode);
    return s;
}

std::vector<ColorRef> pixels_of(const Surface& s) { return row_major_pixels(s.snapshot()); }

std::string describe(const Primitive& p) {
    return p.name + " width " + std::to_string(p.width) + " style " + std::to_string(int(p.style));
}

// On black, XOR gives each pixel the colour it was hit with only if it was hit once; a pixel
// hit twice by the pen would turn black again, one hit by pen and fill yellow.
TEST(RasterXorTest, OnBlackTheXorPenDrawsWhatTheCopyPenDraws) {
    for (const Primitive& p : primitives()) {
        Surface copy = prepared(p, DrawMode::CopyPen, false);
        Surface xored = prepared(p, DrawMode::XorPen, false);
        const std::vector<ColorRef> black = pixels_of(copy);
        p.draw(copy);
        p.draw(xored);
        ASSERT_NE(pixels_of(copy), black) << describe(p);
        ASSERT_EQ(pixels_of(xored), pixels_of(copy)) << describe(p);
    }
}

TEST(RasterXorTest, DrawingTwiceRestoresTheSurfaceBitForBit) {
    for (const Primitive& p : primitives()) {
        Surface s = prepared(p, DrawMode::XorPen, true);
        const std::vector<ColorRef> before = pixels_of(s);
        p.draw(s);
        ASSERT_NE(pixels_of(s), before) << describe(p);
        p.draw(s);
        ASSERT_EQ(pixels_of(s), before) << describe(p);
    }
}

}  // namespace
}  // namespace vellumar
