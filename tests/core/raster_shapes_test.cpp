#include "core/raster_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace vellumar {
namespace {

const Rect kClip{0, 0, 200, 150};

using Pixel = std::pair<int, int>;  // (x, y)

std::set<Pixel> pixels_of(const SpanSet& spans) {
    std::set<Pixel> out;
    for (const RowSpan& s : spans.spans()) {
        for (int x = s.x0; x <= s.x1; ++x) out.insert({x, s.y});
    }
    return out;
}

// Whether the pixels form one piece through their 8 neighbours.
bool eight_connected(const std::set<Pixel>& pixels) {
    if (pixels.empty()) return true;
    std::set<Pixel> reached{*pixels.begin()};
    std::vector<Pixel> todo{*pixels.begin()};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Pixel n{x + dx, y + dy};
                if (pixels.count(n) && reached.insert(n).second) todo.push_back(n);
            }
        }
    }
    return reached.size() == pixels.size();
}

struct Segment {
    int x1, y1, x2, y2;
};

const Segment kSegments[] = {{3, 7, 150, 61},   {100, 5, 20, 90}, {40, 10, 47, 140},
                             {10, 50, 130, 50}, {60, 5, 60, 100}, {30, 30, 30, 30},
                             {0, 0, 99, 99},    {5, 90, 80, 88},  {7, 3, 10, 140}};

TEST(RasterShapesTest, ThinLineIsBresenham) {
    for (const Segment& s : kSegments) {
        const std::set<Pixel> line = pixels_of(line_spans(kClip, s.x1, s.y1, s.x2, s.y2, 1));
        const int dx = std::abs(s.x2 - s.x1), dy = std::abs(s.y2 - s.y1);
        SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
        EXPECT_TRUE(line.count({s.x1, s.y1}));
        EXPECT_TRUE(line.count({s.x2, s.y2}));
        EXPECT_EQ(line.size(), std::size_t(std::max(dx, dy) + 1));  // one pixel per step
        EXPECT_TRUE(eight_connected(line));
        // Each pixel is the nearest one to the ideal line along the shorter axis.
        for (const auto& [x, y] : line) {
            if (dx >= dy && dx > 0) {
                const double ideal = s.y1 + double(s.y2 - s.y1) * (x - s.x1) / (s.x2 - s.x1);
                EXPECT_LE(std::abs(y - ideal), 0.5) << x << "," << y;
            } else if (dy > 0) {
                const double ideal = s.x1 + double(s.x2 - s.x1) * (y - s.y1) / (s.y2 - s.y1);
                EXPECT_LE(std::abs(x - ideal), 0.5) << x << "," << y;
            }
        }
        EXPECT_EQ(line, pixels_of(line_spans(kClip, s.x2, s.y2, s.x1, s.y1, 1)));
    }
}

// The width-1 line by its definition, a pixel per step along the longer axis at
// floor((2 i across + along) / (2 along)) on the other, from the first point in (x, y) order;
// pixels outside the clip left out.
std::set<Pixel> thin_line_by_definition(const Rect& clip, std::int64_t x1, std::int64_t y1,
                                        std::int64_t x2, std::int64_t y2) {
    if (std::pair(x2, y2) < std::pair(x1, y1)) std::swap(x1, x2), std::swap(y1, y2);
    const std::int64_t dx = x2 - x1, sy = y2 >= y1 ? 1 : -1, ady = (y2 - y1) * sy;
    const std::int64_t along = std::max(dx, ady);
    std::set<Pixel> out;
    for (std::int64_t i = 0; i <= along; ++i) {
        const std::int64_t off = along == 0
                                     ? 0
                                     : std::int64_t((__int128(2) * i * std::min(dx, ady) + along) /
                                                    (__int128(2) * along));
        const std::int64_t x = dx >= ady ? x1 + i : x1 + off;
        const std::int64_t y = dx >= ady ? y1 + sy * off : y1 + sy * i;
        if (clip.contains(int(std::clamp<std::int64_t>(x, -1, clip.right())),
                          int(std::clamp<std::int64_t>(y, -1, clip.bottom())))) {
            out.insert({int(x), int(y)});
        }
    }
    return out;
}

// Lines in every direction, inside the clip and crossing its edges, walked step by step.
TEST(RasterShapesTest, ThinLineRunsAreTheDefinitionsPixels) {
    const Rect clip{10, 20, 300, 200};
    std::uint32_t state = 99;
    auto next = [&](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + int((state >> 8) % std::uint32_t(hi - lo + 1));
    };
    for (int n = 0; n < 400; ++n) {
        const int x1 = next(-40, 350), y1 = next(-30, 250), x2 = next(-40, 350),
                  y2 = next(-30, 250);
        SCOPED_TRACE(testing::Message() << x1 << "," << y1 << " " << x2 << "," << y2);
        std::set<Pixel> walked;
        std::set<int> rows, columns;  // one run a row, or one a column
        const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
        thin_line_runs(
            clip, x1, y1, x2, y2,
            [&](int y, int a, int b) {
                EXPECT_FALSE(steep);
                EXPECT_LE(a, b);
                EXPECT_TRUE(rows.insert(y).second);
                for (int x = a; x <= b; ++x) EXPECT_TRUE(walked.insert({x, y}).second);
            },
            [&](int x, int a, int b) {
                EXPECT_TRUE(steep);
                EXPECT_LE(a, b);
                EXPECT_TRUE(columns.insert(x).second);
                for (int y = a; y <= b; ++y) EXPECT_TRUE(walked.insert({x, y}).second);
            });
        EXPECT_EQ(walked, thin_line_by_definition(clip, x1, y1, x2, y2));
        EXPECT_EQ(walked, pixels_of(line_spans(clip, x1, y1, x2, y2, 1)));
    }
}

TEST(RasterShapesTest, ThinLineFromFarOutsideOnlyWalksTheClip) {
    const int far = 2'000'000'000;
    const std::set<Pixel> diagonal = pixels_of(line_spans(kClip, -far, -far, far, far, 1));
    ASSERT_EQ(diagonal.size(), 150u);
    for (int i = 0; i < 150; ++i) EXPECT_TRUE(diagonal.count({i, i}));
    const std::set<Pixel> steep = pixels_of(line_spans(kClip, 50, -far, 50, far, 1));
    EXPECT_EQ(steep.size(), 150u);
}

// The rule for wide lines, checked pixel by pixel in long double: centres within width / 2
// of the segment, moved half a pixel up and left for even widths. Pixels within a hair of
// the boundary are skipped, where rounding may decide either way.
TEST(RasterShapesTest, WideLineCoversTheCentresWithinHalfTheWidth) {
    for (int width : {2, 3, 4, 5, 8, 13}) {
        for (const Segment& s : kSegments) {
            const SpanSet line = line_spans(kClip, s.x1, s.y1, s.x2, s.y2, width);
            const long double shift = width % 2 == 0 ? 0.5L : 0.0L;
            const long double ax = s.x1 - shift, ay = s.y1 - shift;
            const long double bx = s.x2 - shift, by = s.y2 - shift;
            const long double r = width / 2.0L, dx = bx - ax, dy = by - ay;
            const long double len2 = dx * dx + dy * dy;
            for (int y = 0; y < kClip.h; ++y) {
                for (int x = 0; x < kClip.w; ++x) {
                    long double t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
                    t = std::clamp(t, 0.0L, 1.0L);
                    const long double ex = x - (ax + t * dx), ey = y - (ay + t * dy);
                    const long double d = std::sqrt(ex * ex + ey * ey);
                    if (std::abs(d - r) < 1e-9L) continue;
                    ASSERT_EQ(line.contains(x, y), d < r)
                        << "width " << width << " segment " << s.x1 << "," << s.y1 << " " << s.x2
                        << "," << s.y2 << " pixel " << x << "," << y;
                }
            }
        }
    }
}

TEST(RasterShapesTest, AxisAlignedLinesAndDotsAreExactlyTheWidthAcross) {
    const int dot_pixels[] = {0, 1, 4, 9, 12, 21, 32};
    for (int w = 1; w <= 6; ++w) {
        const Rect across = line_spans(kClip, 20, 40, 20, 90, w).bounds();
        EXPECT_EQ(across.x, 20 - w / 2) << w;
        EXPECT_EQ(across.w, w) << w;
        const Rect along = line_spans(kClip, 30, 70, 120, 70, w).bounds();
        EXPECT_EQ(along.y, 70 - w / 2) << w;
        EXPECT_EQ(along.h, w) << w;

        const SpanSet dot = dot_spans(kClip, 50, 50, w);
        EXPECT_EQ(dot.bounds(), (Rect{50 - w / 2, 50 - w / 2, w, w})) << w;
        EXPECT_EQ(dot.pixel_count(), dot_pixels[w]) << w;
    }
}

TEST(RasterShapesTest, BoxOutlineIsCentredOnTheEdgesAroundItsInside) {
    const struct {
        int width;
        Rect outer;
        Rect inside;  // empty when the outline fills the box
    } cases[] = {
        {1, {10, 20, 41, 31}, {11, 21, 39, 29}},
        {2, {9, 19, 42, 32}, {11, 21, 38, 28}},
        {3, {9, 19, 43, 33}, {12, 22, 37, 27}},
        {4, {8, 18, 44, 34}, {12, 22, 36, 26}},
        {40, {-10, 0, 80, 70}, {}},
    };
    for (const auto& c : cases) {
        // Corners given in the "wrong" order on purpose.
        const OutlineAndFill box = box_spans(kClip, 50, 20, 10, 50, c.width);
        EXPECT_EQ(box.outline.bounds(), c.outer.intersected(kClip)) << c.width;
        EXPECT_EQ(box.fill.bounds(), c.inside) << c.width;
        EXPECT_EQ(box.outline.pixel_count() + box.fill.pixel_count(),
                  std::int64_t(c.outer.intersected(kClip).w) * c.outer.intersected(kClip).h)
            << c.width;
    }
}

struct EllipseCase {
    double cx, cy, rx, ry;
    int width;
};

const EllipseCase kEllipses[] = {
    {100, 75, 10, 10, 1}, {100, 75, 10, 5, 1},      {100, 75, 60, 6, 1},   {100, 75, 90, 3, 1},
    {100, 75, 4, 60, 1},  {100.5, 75.5, 7.5, 7, 1}, {100, 75, 1, 1, 1},    {100, 75, 40, 25, 2},
    {100, 75, 90, 9, 3},  {100, 75, 30, 30, 4},     {100, 75, 50, 0.3, 1}, {100, 75, 0, 0, 1},
};

TEST(RasterShapesTest, EllipseOutlineIsUnbrokenAndEnclosesTheFill) {
    for (const EllipseCase& e : kEllipses) {
        SCOPED_TRACE(testing::Message() << "rx " << e.rx << " ry " << e.ry << " w " << e.width);
        const OutlineAndFill shape = ellipse_spans(kClip, e.cx, e.cy, e.rx, e.ry, e.width);
        const std::set<Pixel> outline = pixels_of(shape.outline);
        const std::set<Pixel> fill = pixels_of(shape.fill);
        ASSERT_FALSE(outline.empty());
        EXPECT_TRUE(eight_connected(outline));
        for (const auto& [x, y] : fill) {
            EXPECT_FALSE(outline.count({x, y})) << x << "," << y;
            // A fill pixel never touches the outside directly.
            for (const Pixel& n :
                 {Pixel{x - 1, y}, Pixel{x + 1, y}, Pixel{x, y - 1}, Pixel{x, y + 1}}) {
                EXPECT_TRUE(fill.count(n) || outline.count(n)) << x << "," << y;
            }
        }
    }
}

TEST(RasterShapesTest, EllipseReachesItsRadiiFromTheCentre) {
    const struct {
        double rx, ry;
        int width;
        Rect bounds;
    } cases[] = {
        {10, 5, 1, {90, 70, 21, 11}},
        {5, 10, 1, {95, 65, 11, 21}},
        {0, 0, 1, {100, 75, 1, 1}},
        {10, 10, 3, {89, 64, 23, 23}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ellipse_spans(kClip, 100, 75, c.rx, c.ry, c.width).outline.bounds(), c.bounds)
            << c.rx << " " << c.ry;
    }
}

// The ellipse by its definition, one pixel at a time: a pixel is inside an ellipse when its
// column lies between the row's two edges, each rounded inwards; the outline is every pixel
// of the outer ellipse not inside the inner one with all four neighbours in the outer one.
struct EllipseDefinition {
    double cx, cy, rx, ry;
    int width;

    static bool within(double cx, double cy, double rx, double ry, int x, int y) {
        if (!(rx > 0 && ry > 0)) return false;
        const double e = (double(y) - cy) / ry;
        if (!(std::abs(e) <= 1.0)) return false;
        const double h = rx * std::sqrt(std::max(0.0, 1.0 - e * e));
        return double(x) >= std::ceil(cx - h) && double(x) <= std::floor(cx + h);
    }
    bool outer(int x, int y) const {
        const double half = std::max(width, 1) / 2.0;
        return within(cx, cy, rx + half, ry + half, x, y);
    }
    bool fill(int x, int y) const {
        const double half = std::max(width, 1) / 2.0;
        return within(cx, cy, rx - half, ry - half, x, y) && outer(x - 1, y) && outer(x + 1, y) &&
               outer(x, y - 1) && outer(x, y + 1) && outer(x, y);
    }
    bool outline(int x, int y) const { return outer(x, y) && !fill(x, y); }
};

// The rows are worked out in pairs, mirrored about the centre when it lies on a whole or half
// row, and clipped: none of it may move a pixel. Centres off the half rows, clipped edges and
// flat and wide rings are in the table.
TEST(RasterShapesTest, EllipseRowsAreTheDefinitionPixelForPixel) {
    const EllipseDefinition cases[] = {
        {100, 75, 40, 30, 1},    {100.5, 75.5, 12, 9, 1}, {100, 75.5, 60, 60, 3},
        {99.7, 74.3, 33, 21, 1}, {100, 75.25, 25, 40, 2}, {10, 10, 25, 25, 1},
        {190, 140, 30, 50, 4},   {100, -20, 80, 40, 1},   {100, 75, 90, 2.5, 1},
        {100, 75, 0.4, 0.4, 1},  {37, 150, 36, 36, 5},    {100, 75, 300, 300, 1},
    };
    for (const EllipseDefinition& e : cases) {
        SCOPED_TRACE(testing::Message() << "centre " << e.cx << "," << e.cy << " radii " << e.rx
                                        << "," << e.ry << " width " << e.width);
        const OutlineAndFill shape = ellipse_spans(kClip, e.cx, e.cy, e.rx, e.ry, e.width);
        for (int y = kClip.y; y < kClip.bottom(); ++y) {
            for (int x = kClip.x; x < kClip.right(); ++x) {
                ASSERT_EQ(shape.outline.contains(x, y), e.outline(x, y)) << x << "," << y;
                ASSERT_EQ(shape.fill.contains(x, y), e.fill(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(RasterShapesTest, HugeEllipseIsClippedToTheSurface) {
    const OutlineAndFill shape = ellipse_spans(kClip, 100, 75, 1e7, 1e7, 1);
    EXPECT_TRUE(shape.outline.empty());
    EXPECT_EQ(shape.fill.pixel_count(), std::int64_t(kClip.w) * kClip.h);
}

}  // namespace
}  // namespace vellumar
