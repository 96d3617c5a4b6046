/*
 * Exercises a surface through its public calls: pixels, shapes, pictures, resizing, row access and
 * damage. A surface keeps a picture behind the pixels it shows: set_picture and commit replace
 * that picture, drawing changes only the shown pixels, and clear goes back to the picture over the
 * back colour. Storage is shared between pictures, snapshots and committed surfaces until one of
 * them is written, so the sharing tests first copy the colours into plain vectors and compare
 * against those. Damage gathers from construction onwards and take_damage both returns and empties
 * it, so it has to be taken once before the step being measured.
 */
#include "core/surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/picture_pixels.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::noise;

// Goes through a snapshot, so it reads what is drawn now and not the picture behind it; for that,
// pass s.picture() to the overload below.
std::vector<ColorRef> pixels_of(const Surface& s) { return row_major_pixels(s.snapshot()); }

std::vector<ColorRef> pixels_of(const Picture& p) { return row_major_pixels(p); }

bool all_pixels(const Surface& s, ColorRef color) {
    for (ColorRef p : pixels_of(s)) {
        if (p != color) return false;
    }
    return true;
}

TEST(SurfaceTest, NewSurfaceIsBlackWithDefaultDrawingState) {
    Surface s(7, 5);
    EXPECT_EQ(s.width(), 7);
    EXPECT_EQ(s.height(), 5);
    EXPECT_TRUE(s.picture().empty());
    EXPECT_TRUE(all_pixels(s, colors::black));
    EXPECT_EQ(s.fill_style(), FillStyle::Transparent);
    EXPECT_EQ(s.draw_width(), 1);
    EXPECT_EQ(s.draw_mode(), DrawMode::CopyPen);
}

// The largest side is 32767, the top of a signed 16-bit integer, so 32768 is the first size
// refused. Resize keeps to the same rule as the constructor.
TEST(SurfaceTest, RejectsSizesOutsideTheSixteenBitRange) {
    EXPECT_THROW(Surface(0, 5), std::invalid_argument);
    EXPECT_THROW(Surface(5, -1), std::invalid_argument);
    EXPECT_THROW(Surface(32768, 1), std::invalid_argument);
    Surface s(4, 4);
    EXPECT_THROW(s.resize(4, 0), std::invalid_argument);
}

TEST(SurfaceTest, OutsideReadsNoPixelAndWritesNothing) {
    Surface s(10, 6);
    s.set_back_color(colors::grey);
    // Empties the damage left by construction and by the back colour, so that the check at the end
    // sees only what the outside writes add.
    s.take_damage();
    // The points lie just past each edge, past two edges at once, and far off at x = 1 << 30 with
    // a valid row, where only the column can rule the point out.
    const struct {
        int x, y;
    } outside[] = {{-1, 0}, {10, 0}, {0, -1}, {0, 6}, {-5, -5}, {10, 6}, {1 << 30, 3}};
    s.set_draw_width(1);
    for (const auto& p : outside) {
        EXPECT_EQ(s.get_pixel(p.x, p.y), kNoPixel) << p.x << "," << p.y;
        s.set_pixel(p.x, p.y, colors::white);
        s.draw_point(p.x, p.y, colors::white);
    }
    EXPECT_TRUE(all_pixels(s, colors::grey));
    EXPECT_TRUE(s.take_damage().empty());
    EXPECT_EQ(s.get_pixel(9, 5), colors::grey);
}

TEST(SurfaceTest, SetPixelWritesPlainlyEvenWithTheXorPen) {
    Surface s(4, 4);
    s.set_pixel(1, 1, colors::red);
    s.set_draw_mode(DrawMode::XorPen);
    s.set_pixel(1, 1, colors::red);
    EXPECT_EQ(s.get_pixel(1, 1), colors::red);
    s.set_pixel(2, 2, 0xFF00FF00u);  // bits above the colour are dropped
    EXPECT_EQ(s.get_pixel(2, 2), colors::green);
}

TEST(SurfaceTest, DrawPointOfWidthOneFollowsTheDrawMode) {
    Surface s(4, 4);
    s.set_pixel(1, 1, 0x0F0F0F);
    s.draw_point(1, 1, 0xFF00FF);
    // The copy pen replaces the old 0x0F0F0F outright; mixing the two by XOR would have given
    // 0xF00FF0 here already.
    EXPECT_EQ(s.get_pixel(1, 1), 0xFF00FFu);
    s.set_draw_mode(DrawMode::XorPen);
    s.draw_point(1, 1, 0x0F0F0F);
    // Byte by byte, FF ^ 0F = F0, 00 ^ 0F = 0F and FF ^ 0F = F0.
    EXPECT_EQ(s.get_pixel(1, 1), 0xF00FF0u);
    EXPECT_EQ(s.get_pixel(0, 1), colors::black);
}

TEST(SurfacePictureTest, EmptyPictureKeepsTheSizeAndShowsBackColor) {
    // With both flags true the surface takes the size of a picture it is given, here growing from
    // 30 x 20 to 40 x 25; the two-argument constructor used in other tests leaves the size fixed.
    Surface s(30, 20, true, true);
    s.set_picture(noise(40, 25, 1));
    ASSERT_EQ(s.width(), 40);
    s.set_back_color(colors::green);
    // An empty picture has no size to take over, so the surface must stay at 40 x 25 and not
    // shrink to nothing or return to 30 x 20.
    s.set_picture(Picture());
    EXPECT_EQ(s.width(), 40);
    EXPECT_EQ(s.height(), 25);
    EXPECT_TRUE(s.picture().empty());
    EXPECT_TRUE(all_pixels(s, colors::green));
}

TEST(SurfacePictureTest, AutoSizeSurfaceTakesThePictureSize) {
    Surface s(630, 590, true, true);
    const Picture p = noise(100, 50, 2);
    s.set_picture(p);
    EXPECT_EQ(s.width(), 100);
    EXPECT_EQ(s.height(), 50);
    EXPECT_EQ(pixels_of(s), pixels_of(p));
}

TEST(SurfacePictureTest, FixedSizeSurfaceDrawsThePictureClippedAtTheOrigin) {
    // Against the 12 x 8 surface these are smaller both ways, too wide, too tall, and too large
    // both ways in turn with an exact fit last, so each edge is tried both clipped and left
    // uncovered.
    const struct { int pw, ph; } sizes[] = {{5, 3}, {20, 3}, {5, 20}, {20, 20}, {12, 8}};
    for (const auto& size : sizes) {
        Surface s(12, 8);
        s.set_back_color(colors::blue);
        const Picture p = noise(size.pw, size.ph, 3);
        s.set_picture(p);
        ASSERT_EQ(s.width(), 12);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 12; ++x) {
                const ColorRef want = x < size.pw && y < size.ph ? p.at(x, y) : colors::blue;
                ASSERT_EQ(s.get_pixel(x, y), want)
                    << size.pw << "x" << size.ph << " at " << x << "," << y;
            }
        }
    }
}

TEST(SurfacePictureTest, BackColorAndClearRedrawThePicture) {
    Surface s(6, 4);
    // The picture is only 3 columns wide on a surface of 6, so columns 3 to 5 can show nothing but
    // the back colour once the surface is redrawn.
    s.set_picture(noise(3, 4, 4));
    s.draw_line(0, 0, 5, 3, colors::white);
    s.set_back_color(colors::magenta);
    // The white line ended on this pixel. Setting the back colour wipes the drawing, and as column
    // 5 lies outside the picture the new colour shows.
    EXPECT_EQ(s.get_pixel(5, 3), colors::magenta);
    EXPECT_EQ(s.get_pixel(2, 3), s.picture().at(2, 3));
    s.set_pixel(1, 1, colors::white);
    s.clear();
    EXPECT_EQ(s.get_pixel(1, 1), s.picture().at(1, 1));
}

TEST(SurfacePictureTest, CommitOntoItselfThenDrawThenClearReturnsToTheCommit) {
    Surface s(40, 30);
    s.set_picture(noise(40, 30, 5));
    s.draw_line(0, 0, 39, 29, colors::red);
    const std::vector<ColorRef> committed = pixels_of(s);
    // Committing a surface onto itself turns the present drawing, red line included, into its
    // picture. Without this step the clear below would go back to the bare noise.
    commit(s, s);
    s.set_fill_style(FillStyle::Solid);
    s.draw_circle(20, 15, 9, colors::white);
    // Source and target overlap in columns and rows 5 to 9 of the same surface.
    blit(s, 0, 0, 10, 10, s, 5, 5, RasterOp::SrcInvert);
    ASSERT_NE(pixels_of(s), committed);
    s.clear();
    EXPECT_EQ(pixels_of(s), committed);
}

TEST(SurfacePictureTest, CommitSharesPixelsUntilEitherSurfaceChanges) {
    Surface map(64, 32, true, true), store(64, 32, true, true);
    store.set_picture(noise(64, 32, 6));
    // This pixel makes the store's drawing differ from its own picture, so the checks show that a
    // commit hands over what is drawn and not the picture behind it.
    store.set_pixel(3, 3, colors::white);
    const std::vector<ColorRef> drawn = pixels_of(store);

    commit(map, store);
    EXPECT_EQ(map.storage_at(0, 0), store.storage_at(0, 0));  // no copy yet
    // The first write after the commit must give the map storage of its own; otherwise the red
    // pixel would appear in the store and in the map's new picture as well.
    map.set_pixel(0, 0, colors::red);
    EXPECT_NE(map.storage_at(0, 0), store.storage_at(0, 0));
    EXPECT_EQ(pixels_of(store), drawn);
    EXPECT_EQ(pixels_of(map.picture()), drawn);

    // The same from the other side: the map's picture came from the store's drawing, yet a later
    // write to the store must not reach it.
    store.set_pixel(1, 0, colors::green);
    EXPECT_EQ(pixels_of(map.picture()), drawn);
    map.clear();
    EXPECT_EQ(pixels_of(map), drawn);
}

TEST(SurfacePictureTest, CommitOfAnotherSizeOntoAFixedSurfaceIsClipped) {
    Surface dest(10, 10), big(15, 4);
    big.set_picture(noise(15, 4, 7));
    dest.set_back_color(colors::yellow);
    // The target comes first. Columns 10 to 14 of the 15 x 4 source are cut off, and rows 4 to 9
    // of the target, which the source does not reach, show the back colour.
    commit(dest, big);
    EXPECT_EQ(dest.width(), 10);
    EXPECT_EQ(dest.get_pixel(9, 3), big.get_pixel(9, 3));
    EXPECT_EQ(dest.get_pixel(9, 4), colors::yellow);
}

// Pictures and snapshots are values: whatever the surface does next, they keep their pixels.
TEST(SurfacePictureTest, PicturesNeverChangeWhenTheSurfaceDrawsAgain) {
    const Surface other = [] {
        Surface s(30, 30);
        s.set_picture(noise(30, 30, 8));
        return s;
    }();
    // Each entry is one way of writing to a surface, and each must alter at least one pixel of the
    // noise, or the loop below stops on it. A new drawing call that writes pixels by its own route
    // belongs here too.
    const std::vector<std::pair<std::string, std::function<void(Surface&)>>> changes = {
        {"set_pixel", [](Surface& s) { s.set_pixel(2, 2, s.get_pixel(2, 2) ^ 1); }},
        {"xor point",
         [](Surface& s) {
             s.set_draw_mode(DrawMode::XorPen);
             s.draw_point(4, 4, colors::white);
         }},
        {"wide line",
         [](Surface& s) {
             s.set_draw_width(3);
             s.draw_line(0, 0, 29, 17, colors::red);
         }},
        {"box", [](Surface& s) { s.draw_box(3, 3, 20, 20, colors::green, true); }},
        {"circle",
         [](Surface& s) {
             s.set_fill_style(FillStyle::Cross);
             s.draw_circle(15, 15, 8, colors::blue);
         }},
        {"flood fill",
         [](Surface& s) {
             s.set_fill_style(FillStyle::Solid);
             // Inverting the 24 colour bits gives a fill colour that differs from the start pixel
             // whatever the noise holds there, so the fill is sure to change something. The mask
             // drops the inverted bits above the colour.
             s.set_fill_color(~s.get_pixel(5, 5) & 0xFFFFFF);
             s.flood_fill(5, 5, s.get_pixel(5, 5));
         }},
        {"blit in", [&](Surface& s) { blit(s, 2, 2, 10, 10, other, 0, 0, RasterOp::SrcCopy); }},
        {"blit onto itself", [](Surface& s) { blit(s, 1, 1, 10, 10, s, 0, 0, RasterOp::SrcCopy); }},
        {"stretch", [](Surface& s) { s.stretch_copy(noise(3, 3, 9), 0, 0, 30, 30); }},
        {"write row",
         [](Surface& s) {
             s.write_row(0, 0, 1, [](ColorRef* run, int, int count) {
                 if (count > 0) run[0] ^= 0xFF;
             });
         }},
    };
    for (const auto& [name, change] : changes) {
        Surface s(30, 30);
        const Picture given = noise(30, 30, 10);
        // A separate copy of the colours, made before anything is shared; comparing two pictures
        // with each other would miss a write that reached both.
        const std::vector<ColorRef> given_pixels = pixels_of(given);
        s.set_picture(given);  // shares the picture's buffer
        const Picture snap = s.snapshot();
        Surface committed(30, 30);
        // From here the same pixels are held by the given picture, the surface and its picture,
        // the snapshot, and the second surface with its own picture.
        commit(committed, s);

        change(s);
        // Guards the checks below, which would pass without proving anything if the change had
        // left the surface as it was.
        ASSERT_NE(pixels_of(s), given_pixels) << name << " changed nothing";
        EXPECT_EQ(pixels_of(given), given_pixels) << name;
        EXPECT_EQ(pixels_of(s.picture()), given_pixels) << name;
        EXPECT_EQ(pixels_of(snap), given_pixels) << name;
        EXPECT_EQ(pixels_of(committed), given_pixels) << name;

        // Repeats the change on the surface that got its pixels by commit, as its picture must be
        // kept apart from its drawing just like one given by set_picture.
        change(committed);
        EXPECT_EQ(pixels_of(committed.picture()), given_pixels) << name;
    }
}

// The smallest rectangle holding every pixel that is not `back`.
Rect drawn_area(const Surface& s, ColorRef back) {
    // Starts empty and grows by one pixel at a time, so a surface without any differing pixel
    // gives an empty rectangle, which the callers test for.
    Rect area;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.get_pixel(x, y) != back) area = area.united({x, y, 1, 1});
        }
    }
    return area;
}

TEST(SurfaceTest, CircleAspectSetsWhichRadiusIsGiven) {
    // The radius given is the longer one. Up to an aspect of 1 it runs across and the height
    // shrinks, so 20 with 0.25 reaches 20 by 5; above 1 it runs down and the width shrinks, so 20
    // with 4 reaches 5 by 20. A negative radius counts by its size.
    const struct {
        double radius;
        std::optional<double> aspect;
        int reach_x, reach_y;
    } cases[] = {
        {10, 0.5, 10, 5},  {10, 2.0, 5, 10}, {10, std::nullopt, 10, 10}, {10, 1.0, 10, 10},
        {20, 0.25, 20, 5}, {20, 4.0, 5, 20}, {-10, 0.5, 10, 5},
    };
    for (const auto& c : cases) {
        Surface s(80, 80);
        s.draw_circle(40, 40, c.radius, colors::white, c.aspect);
        // The centre pixel counts once besides the reach on both sides: a reach of 10 around
        // column 40 covers columns 30 to 50, which is 21 wide.
        EXPECT_EQ(drawn_area(s, colors::black),
                  (Rect{40 - c.reach_x, 40 - c.reach_y, 2 * c.reach_x + 1, 2 * c.reach_y + 1}))
            << c.radius << " " << c.aspect.value_or(-1);
    }
}

// A radius or an aspect that is not a number, or an infinite aspect, draws nothing at all,
// not a line of zero width.
TEST(SurfaceTest, CircleWithoutFiniteRadiiDrawsNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An infinite radius with aspect 0 is a case of its own, because infinity times zero is not a
    // number, neither zero nor infinity.
    const struct {
        double radius;
        double aspect;
    } cases[] = {{10, inf}, {10, -inf}, {10, nan}, {inf, 0.5}, {inf, 0.0}, {nan, 1.0}};
    for (const auto& c : cases) {
        Surface s(80, 80);
        s.draw_circle(40, 40, c.radius, colors::white, c.aspect);
        EXPECT_TRUE(drawn_area(s, colors::black).empty()) << c.radius << " " << c.aspect;
    }
}

TEST(SurfaceTest, LinesAndShapesUseTheForeColourByDefault) {
    // The colour is left out in each call; the filled box has to pass nullopt for it to reach the
    // fill flag that follows.
    const std::vector<std::function<void(Surface&)>> draws = {
        [](Surface& s) { s.draw_line(1, 1, 8, 3); },
        [](Surface& s) { s.draw_box(1, 1, 8, 8); },
        [](Surface& s) { s.draw_box(1, 1, 8, 8, std::nullopt, true); },
        [](Surface& s) { s.draw_circle(5, 5, 3); },
    };
    for (const auto& draw : draws) {
        Surface s(10, 10);
        // Orange differs from the black ground, so a shape that fell back to black would leave the
        // drawn area empty and fail.
        s.set_fore_color(colors::orange);
        draw(s);
        EXPECT_FALSE(drawn_area(s, colors::black).empty());
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const ColorRef p = s.get_pixel(x, y);
                ASSERT_TRUE(p == colors::orange || p == colors::black) << x << "," << y;
            }
        }
    }
}

TEST(SurfaceTest, ResizeKeepsTheSharedAreaAndShowsBackColorInTheNew) {
    // Grows both ways, then narrower but taller, wider but shorter, smaller both ways, and last
    // the size it already has.
    const struct { int w, h; } sizes[] = {{20, 15}, {5, 15}, {20, 3}, {4, 2}, {10, 6}};
    for (const auto& size : sizes) {
        Surface s(10, 6);
        s.set_picture(noise(10, 6, 11));
        s.set_back_color(colors::cyan);  // the picture stays drawn over it
        const Picture before = s.snapshot();
        s.resize(size.w, size.h);
        ASSERT_EQ(s.width(), size.w);
        ASSERT_EQ(s.height(), size.h);
        for (int y = 0; y < size.h; ++y) {
            for (int x = 0; x < size.w; ++x) {
                const ColorRef want = x < 10 && y < 6 ? before.at(x, y) : colors::cyan;
                ASSERT_EQ(s.get_pixel(x, y), want) << size.w << "x" << size.h;
            }
        }
    }
}

TEST(SurfaceTest, DamageCollectsChangedAreasUntilTaken) {
    Surface s(50, 40);
    EXPECT_EQ(s.take_damage(), s.bounds());  // a new surface is shown once whole
    EXPECT_TRUE(s.take_damage().empty());

    s.set_pixel(3, 4, colors::white);
    s.set_pixel(10, 2, colors::white);
    // One rectangle around both pixels, not a list: columns 3 to 10 make 8 and rows 2 to 4 make 3.
    EXPECT_EQ(s.take_damage(), (Rect{3, 2, 8, 3}));

    s.draw_line(45, 30, 60, 30, colors::white);  // clipped at the right edge
    // Only columns 45 to 49 of the line lie on the 50-pixel-wide surface, hence a width of 5.
    EXPECT_EQ(s.take_damage(), (Rect{45, 30, 5, 1}));

    Surface src(10, 10);
    blit(s, -3, 38, 10, 10, src, 0, 0, RasterOp::SrcCopy);
    // The target spans columns -3 to 6 and rows 38 to 47; on the surface that leaves columns 0 to
    // 6 and rows 38 and 39.
    EXPECT_EQ(s.take_damage(), (Rect{0, 38, 7, 2}));

    // These calls report the whole surface even where the pixels come out the same, as with
    // refresh. Exact damage is not switched on here.
    const std::vector<std::function<void(Surface&)>> whole = {
        [](Surface& t) { t.clear(); },
        [](Surface& t) { t.set_back_color(colors::red); },
        [](Surface& t) { t.set_picture(Picture()); },
        [](Surface& t) { t.refresh(); },
    };
    for (const auto& change : whole) {
        change(s);
        EXPECT_EQ(s.take_damage(), s.bounds());
    }
    s.resize(20, 60);
    EXPECT_EQ(s.take_damage(), (Rect{0, 0, 20, 60}));
}

// A picture that covers the surface shows again only where it differs from the drawing:
// the commit after a stamp drawn on both board surfaces repaints nothing, an undo only the
// stamp.
TEST(SurfaceTest, CoveringPictureDamagesOnlyWhatChanged) {
    Surface map(60, 40, true, true), store(60, 40, true, true);
    // Only the map compares old and new pixels to narrow its damage; the store keeps the default
    // and serves as the counterpart at the end.
    map.set_exact_damage(true);
    // The stamp is drawn on each surface separately, so the two hold equal colours in storage of
    // their own. The commit must therefore compare pixels to find that nothing changed, since the
    // storage differs.
    for (Surface* s : {&map, &store}) blit(*s, 10, 5, 8, 6, Surface(8, 6), 0, 0, RasterOp::SrcCopy);
    map.set_pixel(20, 20, colors::red);
    store.set_pixel(20, 20, colors::red);
    Picture before = map.snapshot();
    map.take_damage();
    commit(map, store);
    EXPECT_TRUE(map.take_damage().empty());

    store.set_pixel(30, 12, colors::blue);
    store.set_pixel(33, 15, colors::blue);
    commit(map, store);
    // The two blue pixels are the only difference: columns 30 to 33 and rows 12 to 15, so 4 by 4.
    EXPECT_EQ(map.take_damage(), (Rect{30, 12, 4, 4}));
    // Going back to the earlier picture differs from the present drawing in the same two pixels,
    // so the damage is the same rectangle.
    map.set_picture(before);
    EXPECT_EQ(map.take_damage(), (Rect{30, 12, 4, 4}));
    EXPECT_TRUE(map.snapshot().same_pixels(before));
    store.set_picture(before);  // not on screen: the whole surface, without comparing
    store.take_damage();
    store.set_picture(map.snapshot());
    // The pixels are the same as before, yet the whole surface is reported, because exact damage
    // was never switched on for the store.
    EXPECT_EQ(store.take_damage(), store.bounds());
}

TEST(SurfaceRows, RunsAreClippedAndWritesStayOffSharedPictures) {
    Surface s(5, 3);
    Picture before = s.snapshot();
    // The range -2 to 9 is cut to columns 0 to 4. The callback's x is the column of run[0] after
    // clipping, so each pixel receives its own column number.
    s.write_row(1, -2, 9, [](ColorRef* run, int x, int count) {
        for (int i = 0; i < count; ++i) run[i] = ColorRef(x + i);
    });
    std::vector<ColorRef> seen;
    // The end column is not included, so 1 to 4 reads columns 1, 2 and 3. Runs are appended
    // because one row may arrive in several pieces.
    s.read_row(1, 1, 4, [&](const ColorRef* run, int, int count) {
        seen.insert(seen.end(), run, run + count);
    });
    EXPECT_EQ(seen, (std::vector<ColorRef>{1, 2, 3}));
    EXPECT_EQ(before.at(4, 1), colors::black);  // the earlier snapshot kept its pixels
    int calls = 0;
    // Row 3 is just below the last row, and the next call starts at column 4 and ends at 2. An
    // empty range must not reach the callback at all, not even with a count of zero.
    s.read_row(3, 0, 5, [&](const ColorRef*, int, int) { ++calls; });
    s.read_row(0, 4, 2, [&](const ColorRef*, int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace vellumar
