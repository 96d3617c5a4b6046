// The tiles under pictures and surfaces: writes that cross tile edges, pictures shared between
// surfaces, sides that are not whole tiles, and the thinnest surfaces.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/pixel_tiles.h"
#include "core/surface.h"
#include "support/picture_pixels.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::noise;

std::vector<ColorRef> pixels_of(const Surface& s) { return row_major_pixels(s.snapshot()); }

// The same drawing at two places whose distance is a whole number of hatch cells (8 pixels)
// but not of tiles: tile edges cut it in different places, and it must come out the same.
TEST(SurfaceTiles, DrawingIsTheSameWhereverTileEdgesCutIt) {
    const Picture stripes = noise(70, 50, 3);
    const std::vector<std::pair<std::string, std::function<void(Surface&, int, int)>>> draws = {
        {"pixels",
         [](Surface& s, int ox, int oy) {
             for (int i = 0; i < 90; ++i) s.set_pixel(ox + i * 7 % 130, oy + i * 11 % 90, 0x123456);
         }},
        {"wide lines",
         [](Surface& s, int ox, int oy) {
             s.set_draw_width(5);
             s.draw_line(ox, oy, ox + 129, oy + 89, colors::red);
             s.draw_line(ox + 120, oy + 3, ox + 2, oy + 80, colors::green);
         }},
        {"hatched box",
         [](Surface& s, int ox, int oy) {
             s.set_draw_width(3);
             s.set_fill_style(FillStyle::DiagonalCross);
             s.set_fill_color(colors::yellow);
             s.draw_box(ox + 1, oy + 2, ox + 125, oy + 85, colors::blue);
         }},
        {"xor circle",
         [](Surface& s, int ox, int oy) {
             s.set_draw_mode(DrawMode::XorPen);
             s.set_fill_style(FillStyle::Solid);
             s.set_fill_color(colors::cyan);
             s.draw_circle(ox + 65, oy + 45, 44, colors::white, 0.7);
         }},
        {"flood fill",
         [](Surface& s, int ox, int oy) {
             s.draw_box(ox, oy, ox + 129, oy + 89, colors::white);
             s.draw_line(ox + 40, oy, ox + 90, oy + 89, colors::white);
             s.set_fill_style(FillStyle::Solid);
             s.set_fill_color(colors::magenta);
             s.flood_fill(ox + 100, oy + 20, colors::black);
         }},
        {"blits",
         [&](Surface& s, int ox, int oy) {
             Surface source(70, 50);
             source.set_picture(stripes);
             blit(s, ox + 3, oy + 5, 70, 50, source, 0, 0, RasterOp::SrcCopy);
             blit(s, ox + 40, oy + 30, 70, 50, source, 0, 0, RasterOp::SrcInvert);
             blit(s, ox + 50, oy + 2, 60, 40, source, 5, 5, RasterOp::SrcAnd);
         }},
        {"stretch", [&](Surface& s, int ox, int oy) { s.stretch_copy(stripes, ox, oy, 123, 77); }},
        {"rows",
         [](Surface& s, int ox, int oy) {
             for (int y = oy; y < oy + 90; y += 3) {
                 s.write_row(y, ox, ox + 130, [&](ColorRef* run, int x, int count) {
                     for (int i = 0; i < count; ++i) run[i] ^= ColorRef((x - ox + i) * 0x010203);
                 });
             }
         }},
    };
    // Origins 8 pixels apart and a tile apart plus 8 each way.
    const struct { int x, y; } origins[] = {{8, 16}, {64 - 8, 64 - 16}, {120, 200}};
    for (const auto& [name, draw] : draws) {
        std::vector<std::vector<ColorRef>> seen;
        for (const auto& o : origins) {
            Surface s(320, 320);
            draw(s, o.x, o.y);
            std::vector<ColorRef> window;
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 140; ++x) window.push_back(s.get_pixel(o.x + x, o.y + y));
            }
            seen.push_back(std::move(window));
        }
        EXPECT_EQ(seen[1], seen[0]) << name;
        EXPECT_EQ(seen[2], seen[0]) << name;
    }
}

// A plain row-major model of a surface for the operations that move whole pixels about.
struct Model {
    int width, height;
    std::vector<ColorRef> pixels;

    Model(int w, int h, ColorRef fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    ColorRef at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void set(int x, int y, ColorRef c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[std::size_t(y) * width + x] = c;
    }
};

std::uint32_t next(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Random pixels, blits of every kind, boxes, resizes, pictures and commits on surfaces whose
// sides are seldom whole tiles, checked against the model after every step; pictures taken on
// the way keep the pixels they had.
TEST(SurfaceTiles, OddSizedSurfacesFollowAPlainModel) {
    const struct {
        int w, h;
    } sizes[] = {{65, 63}, {130, 1}, {1, 130}, {200, 129}, {64, 64}, {63, 200}, {1, 1}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.w << " x " << size.h);
        std::uint32_t state = std::uint32_t(size.w * 131 + size.h);
        Surface s(size.w, size.h);
        Model model(size.w, size.h, colors::black);
        Surface other(90, 70);
        other.set_picture(noise(90, 70, 5));
        std::vector<std::pair<Picture, std::vector<ColorRef>>> kept;
        for (int step = 0; step < 120; ++step) {
            const int kind = int(next(state) % 7);
            const int x = int(next(state) % (s.width() + 40)) - 20;
            const int y = int(next(state) % (s.height() + 40)) - 20;
            const int w = 1 + int(next(state) % 100), h = 1 + int(next(state) % 100);
            if (kind == 0) {
                const ColorRef c = next(state) & 0xFFFFFF;
                s.set_pixel(x, y, c);
                model.set(x, y, c);
            } else if (kind <= 2) {
                const RasterOp op = RasterOp(next(state) % 3);
                const int sx = int(next(state) % 60) - 10, sy = int(next(state) % 50) - 10;
                blit(s, x, y, w, h, other, sx, sy, op);
                for (int j = 0; j < h; ++j) {
                    for (int i = 0; i < w; ++i) {
                        const int u = sx + i, v = sy + j, dx = x + i, dy = y + j;
                        if (u < 0 || v < 0 || u >= 90 || v >= 70) continue;
                        if (dx < 0 || dy < 0 || dx >= model.width || dy >= model.height) continue;
                        const ColorRef d = model.at(dx, dy), from = other.get_pixel(u, v);
                        model.set(dx, dy,
                                  op == RasterOp::SrcCopy  ? from
                                  : op == RasterOp::SrcAnd ? (d & from)
                                                           : (d ^ from));
                    }
                }
            } else if (kind == 3) {
                const ColorRef c = next(state) & 0xFFFFFF;
                s.draw_box(x, y, x + w - 1, y + h - 1, c, true);
                for (int j = 0; j < h; ++j) {
                    for (int i = 0; i < w; ++i) model.set(x + i, y + j, c);
                }
            } else if (kind == 4) {
                // Back to the model's picture: a commit onto itself, then a clear.
                commit(s, s);
                s.set_pixel(0, 0, ~s.get_pixel(0, 0) & 0xFFFFFF);
                s.clear();
            } else if (kind == 5) {
                kept.emplace_back(s.snapshot(), model.pixels);
            } else {
                // A round trip through another size: what both sizes share comes back.
                const int w2 = 1 + int(next(state) % 150), h2 = 1 + int(next(state) % 150);
                s.resize(w2, h2);
                s.resize(size.w, size.h);
                Model resized(size.w, size.h, colors::black);
                for (int j = 0; j < std::min(h2, size.h); ++j) {
                    for (int i = 0; i < std::min(w2, size.w); ++i)
                        resized.set(i, j, model.at(i, j));
                }
                model = resized;
            }
            ASSERT_EQ(pixels_of(s), model.pixels) << "step " << step << " kind " << kind;
        }
        for (const auto& [picture, pixels] : kept) EXPECT_EQ(row_major_pixels(picture), pixels);
    }
}

// One picture on several surfaces: each draws on its own, the picture and the others never
// see it, and each copies only the tiles it wrote.
TEST(SurfaceTiles, APictureSharedBySurfacesIsCopiedOnlyWhereEachWrites) {
    const Picture board = noise(300, 200, 9);
    const std::vector<ColorRef> original = row_major_pixels(board);
    std::vector<Surface> surfaces;
    for (int i = 0; i < 3; ++i) {
        surfaces.emplace_back(10, 10, true, true);
        surfaces.back().set_picture(board);
    }
    surfaces[0].set_pixel(70, 10, colors::white);          // tile (1, 0)
    surfaces[1].draw_line(0, 130, 299, 130, colors::red);  // the band of tiles at y 128
    blit(surfaces[2], 250, 190, 20, 20, Surface(20, 20), 0, 0, RasterOp::SrcCopy);

    EXPECT_EQ(row_major_pixels(board), original);
    for (Surface& s : surfaces) EXPECT_EQ(row_major_pixels(s.picture()), original);
    EXPECT_EQ(surfaces[0].get_pixel(70, 10), colors::white);
    EXPECT_EQ(surfaces[1].get_pixel(70, 10), board.at(70, 10));
    EXPECT_EQ(surfaces[1].get_pixel(150, 130), colors::red);
    EXPECT_EQ(surfaces[2].get_pixel(260, 195), colors::black);
    EXPECT_EQ(surfaces[0].get_pixel(260, 195), board.at(260, 195));

    auto shares = [&](const Surface& s, int x, int y) {
        return s.storage_at(x, y) == board.storage_at(x, y);
    };
    EXPECT_FALSE(shares(surfaces[0], 70, 10));
    EXPECT_TRUE(shares(surfaces[0], 10, 10));  // the tile beside the write
    EXPECT_TRUE(shares(surfaces[0], 70, 70));  // and the one below
    EXPECT_FALSE(shares(surfaces[1], 0, 130));
    EXPECT_FALSE(shares(surfaces[1], 299, 130));
    EXPECT_TRUE(shares(surfaces[1], 150, 127));  // the band above the line
    EXPECT_FALSE(shares(surfaces[2], 260, 195));
    EXPECT_TRUE(shares(surfaces[2], 150, 195));
    // A commit hands the drawing over by reference.
    commit(surfaces[0], surfaces[1]);
    EXPECT_EQ(surfaces[0].storage_at(0, 130), surfaces[1].storage_at(0, 130));
    EXPECT_EQ(surfaces[0].get_pixel(70, 10), board.at(70, 10));
}

// A copy that covers whole tiles, at the same place in tiles of the same size, takes the
// source's tiles by reference; anything else is copied pixel for pixel.
TEST(SurfaceTiles, CopiesOfWholeTilesShareThem) {
    Surface source(256, 256), edge(100, 100);
    source.set_picture(noise(256, 256, 21));
    edge.set_picture(noise(100, 100, 22));
    const struct {
        const Surface* from;
        int dx, dy, w, h, sx, sy;
        int px, py;   // a pixel of the target whose tile is looked at
        bool shared;  // whether that tile ends up shared with the source
    } cases[] = {
        {&source, 64, 64, 128, 128, 0, 0, 64, 64, true},
        {&source, 64, 64, 128, 128, 128, 64, 130, 130, true},
        {&source, 65, 64, 128, 128, 0, 0, 64, 64, false},
        {&source, 64, 64, 127, 128, 0, 0, 128, 64, false},  // one column short of tile (2, 1)
        {&source, 64, 64, 127, 128, 0, 0, 64, 64, true},
        {&source, 0, 0, 256, 256, 0, 0, 200, 200, true},
        {&edge, 64, 64, 100, 100, 64, 64, 64, 64, false},  // a cut tile into a whole one
        {&edge, 0, 0, 100, 100, 0, 0, 64, 64, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy << " " << c.w << "x" << c.h
                                          << " from " << c.sx << "," << c.sy);
        Surface s(300, 300);
        s.set_back_color(colors::grey);
        blit(s, c.dx, c.dy, c.w, c.h, *c.from, c.sx, c.sy, RasterOp::SrcCopy);
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                const int u = x - c.dx + c.sx, v = y - c.dy + c.sy;
                const bool inside = x >= c.dx && y >= c.dy && x < c.dx + c.w && y < c.dy + c.h &&
                                    u < c.from->width() && v < c.from->height();
                ASSERT_EQ(s.get_pixel(x, y), inside ? c.from->get_pixel(u, v) : colors::grey)
                    << x << "," << y;
            }
        }
        const int u = c.px - c.dx + c.sx, v = c.py - c.dy + c.sy;
        EXPECT_EQ(s.storage_at(c.px, c.py) == c.from->storage_at(u, v), c.shared);
    }
}

TEST(SurfaceTiles, EdgeTilesHoldOnlyTheSurfacesPixels) {
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {32767, 1}, {1, 32767}, {1924, 700}, {65, 129}, {64, 64}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.w << " x " << size.h);
        Surface s(size.w, size.h);
        s.set_fill_style(FillStyle::Solid);
        s.set_fill_color(colors::green);
        s.flood_fill(size.w / 2, size.h / 2, colors::black);  // every tile unshared
        const TileGrid& grid = *s.snapshot().grid();
        std::int64_t stored = 0;
        for (int ty = 0; ty < grid.tiles_down(); ++ty) {
            for (int tx = 0; tx < grid.tiles_across(); ++tx) {
                const Tile& tile = grid.tile(tx, ty);
                EXPECT_EQ((Rect{0, 0, tile.width(), tile.height()}),
                          (Rect{0, 0, grid.tile_rect(tx, ty).w, grid.tile_rect(tx, ty).h}));
                stored += std::int64_t(tile.width()) * tile.height();
            }
        }
        EXPECT_EQ(stored, std::int64_t(size.w) * size.h);
        EXPECT_EQ(s.get_pixel(size.w - 1, size.h - 1), colors::green);
        EXPECT_EQ(s.get_pixel(size.w, 0), kNoPixel);
    }
}

// The thinnest surfaces take every operation: a 1 x 1 one as a stamp and a board, a
// 32767-pixel strip along its whole length, through pictures, commits and undo copies.
TEST(SurfaceTiles, OnePixelAndLongStripSurfacesTakeEveryOperation) {
    Surface dot(1, 1);
    dot.set_pixel(0, 0, colors::red);
    Surface board(1, 1, true, true);
    blit(board, 0, 0, 1, 1, dot, 0, 0, RasterOp::SrcCopy);
    commit(board, board);
    board.set_draw_mode(DrawMode::XorPen);
    board.draw_circle(0, 0, 3, colors::white);
    board.draw_line(-5, -5, 5, 5, colors::white);
    board.clear();
    EXPECT_EQ(board.get_pixel(0, 0), colors::red);
    board.resize(3, 2);
    EXPECT_EQ(board.get_pixel(0, 0), colors::red);
    EXPECT_EQ(board.get_pixel(2, 1), colors::black);

    Surface strip(32767, 1, true, true);
    strip.set_picture(noise(32767, 1, 4));
    const Picture before = strip.snapshot();
    strip.set_draw_width(1);
    strip.draw_line(0, 0, 32766, 0, colors::white);
    EXPECT_EQ(strip.get_pixel(32766, 0), colors::white);
    strip.set_fill_style(FillStyle::Solid);
    strip.set_fill_color(colors::blue);
    strip.flood_fill(20000, 0, colors::white);
    for (int x : {0, 63, 64, 20000, 32766}) EXPECT_EQ(strip.get_pixel(x, 0), colors::blue) << x;
    Surface copy(32767, 1);
    blit(copy, 1, 0, 32767, 1, strip, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(copy.get_pixel(32766, 0), colors::blue);
    EXPECT_EQ(copy.get_pixel(0, 0), colors::black);
    strip.set_picture(before);
    EXPECT_TRUE(strip.snapshot().same_pixels(before));
    EXPECT_EQ(strip.get_pixel(32766, 0), before.at(32766, 0));
}

// Many boards' worth of tiles made and let go in a shuffled order: what is still held keeps
// its pixels, and the storage let go is used again.
TEST(SurfaceTiles, TilesLetGoInAnyOrderLeaveTheRestIntact) {
    std::vector<Picture> pictures;
    for (int i = 0; i < 12; ++i) pictures.push_back(noise(640, 320, std::uint32_t(100 + i)));
    std::uint32_t state = 77;
    for (int round = 0; round < 40; ++round) {
        const std::size_t i = next(state) % pictures.size();
        Surface s(640, 320);
        s.set_picture(pictures[i]);
        s.set_fill_style(FillStyle::Solid);
        s.set_fill_color(next(state) & 0xFFFFFF);
        s.draw_box(0, 0, 639, 319, colors::black, true);  // every tile of its own
        pictures[i] = round % 3 ? noise(640, 320, std::uint32_t(100 + i)) : s.snapshot();
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        if (p.at(0, 0) == colors::black && p.at(639, 319) == colors::black) continue;
        EXPECT_TRUE(p.same_pixels(noise(640, 320, std::uint32_t(100 + i)))) << i;
    }
}

}  // namespace
}  // namespace vellumar
