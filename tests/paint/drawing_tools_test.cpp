// The drawing tools' presses, drags and releases on both board surfaces, the bookkeeping of
// each stroke, and the rectangle of the board each event leaves to repaint.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/painting_editor.h"

namespace vellumar {
namespace {

using testing::drawn;
using testing::PaintingEditor;
using testing::same;

TEST(PaintGeometry, DistanceAndAspectHaveTheirFailureValues) {
    constexpr float kInf = INFINITY;
    EXPECT_FLOAT_EQ(paint_distance({0, 0}, {3, 4}), 5);
    EXPECT_FLOAT_EQ(paint_distance({0, 0}, {kInf, 0}), 0);
    EXPECT_FLOAT_EQ(paint_distance({0, 0}, {3e38f, 3e38f}), 0);  // the squares overflow
    EXPECT_FLOAT_EQ(paint_aspect({100, 50}, {0, 0}), 0.5f);
    EXPECT_FLOAT_EQ(paint_aspect({0, -20}, {0, 0}), 100);  // no horizontal movement
    EXPECT_FLOAT_EQ(paint_aspect({5, 5}, {5, 5}), 100);
    EXPECT_FLOAT_EQ(paint_aspect({30, 0}, {0, 0}), 0);
    EXPECT_FLOAT_EQ(paint_aspect({1, kInf}, {0, 0}), 100);
}

// A press and a release at one point with every tool, and with none: brush "Medium" (3),
// left colour yellow, on a grey board whose back colour is black.
TEST(DrawingTools, APressWithoutMovement) {
    constexpr int kX = 30, kY = 20;
    struct Case {
        std::optional<PaintTool> tool;
        std::function<void(Surface&)> expected;
    } cases[] = {
        {std::nullopt, {}},
        {PaintTool::Point, [](Surface& s) { s.draw_point(kX, kY, colors::yellow); }},
        {PaintTool::StraightLine, [](Surface& s) { s.draw_line(kX, kY, kX, kY, colors::yellow); }},
        {PaintTool::FreeLine, {}},
        {PaintTool::Fan, {}},
        {PaintTool::Circle, [](Surface& s) { s.draw_circle(kX, kY, 0, colors::yellow); }},
        {PaintTool::FilledCircle, [](Surface& s) { s.draw_circle(kX, kY, 0, colors::yellow); }},
        {PaintTool::Ellipse, [](Surface& s) { s.draw_circle(kX, kY, 0, colors::yellow); }},
        {PaintTool::FilledEllipse, [](Surface& s) { s.draw_circle(kX, kY, 0, colors::yellow); }},
        {PaintTool::Rectangle, [](Surface& s) { s.draw_box(kX, kY, kX, kY, colors::yellow); }},
        {PaintTool::FilledRectangle,
         [](Surface& s) { s.draw_box(kX, kY, kX, kY, colors::yellow); }},
        {PaintTool::ColorPicker, {}},
        {PaintTool::SlantedStroke,
         [](Surface& s) { s.draw_line(kX, kY, kX - 30, kY + 30, colors::yellow); }},
        {PaintTool::FloodFill, [](Surface& s) { s.draw_box(0, 0, 59, 39, colors::yellow, true); }},
        {PaintTool::Eraser,
         [](Surface& s) {
             s.set_draw_width(8);  // brush size 3 and 5 more
             s.draw_point(kX, kY, colors::black);
         }},
    };
    const Picture grey = Picture::filled(60, 40, colors::grey);
    for (const Case& c : cases) {
        const std::string name = c.tool ? std::to_string(int(*c.tool)) : "none";
        PaintingEditor rig(grey);
        rig.editor.brush_option_clicked(1);
        if (c.tool) rig.tool(*c.tool);
        rig.press(kX, kY);
        PaintEventResult up = rig.release(kX, kY);
        const Surface expected = drawn(grey, 3, c.expected);
        EXPECT_TRUE(same(rig.board.map, expected)) << name;
        EXPECT_TRUE(same(rig.board.mapstore, expected)) << name;
        // Every release in paint mode is a stroke, with or without a tool.
        EXPECT_TRUE(rig.paint.paint_changed) << name;
        EXPECT_TRUE(rig.state.dirty) << name;
        EXPECT_TRUE(up.start_refresh) << name;
        EXPECT_EQ(rig.paint_ring.count(), 1) << name;
        EXPECT_TRUE(rig.paint_ring.undo_pictures()[0].same_pixels(grey)) << name;
    }
}

TEST(DrawingTools, OutsidePaintModeOnlyTheReleaseMarksTheBoard) {
    PaintingEditor rig(Picture::filled(40, 40, colors::black));
    rig.tool(PaintTool::Point);
    rig.state.edit_mode = EditMode::TileSet;
    rig.press(10, 10);
    rig.drag(20, 20);
    PaintEventResult up = rig.release(20, 20);
    EXPECT_EQ(rig.board.map.get_pixel(10, 10), colors::black);
    EXPECT_TRUE(rig.state.dirty);
    EXPECT_FALSE(rig.paint.paint_changed);
    EXPECT_FALSE(up.start_refresh);
    EXPECT_EQ(rig.paint_ring.count(), 0);
}

// Each drag straight from the press point (150, 100) and released there.
TEST(DrawingTools, EllipseSemiAxesFollowTheDrag) {
    struct Case {
        float dx, dy;
        int half_width, half_height;  // of the pixels drawn, from the centre
        float aspect;
    } cases[] = {
        {0, 50, 1, 50, 100},      // straight down: horizontal radius 50 / 100
        {50, 0, 50, 0, 0},        // horizontal: flat, two radii wide
        {100, 50, 112, 56, 0.5},  // semi-axes 111.8 and 55.9
    };
    for (const Case& c : cases) {
        PaintingEditor rig(Picture::filled(320, 220, colors::black));
        rig.tool(PaintTool::Ellipse);
        rig.press(150, 100);
        rig.drag(150 + c.dx, 100 + c.dy);
        rig.release(150 + c.dx, 100 + c.dy);
        EXPECT_FLOAT_EQ(rig.paint.ellipse_aspect, c.aspect);
        EXPECT_NEAR(rig.paint.ellipse_radius, std::hypot(c.dx, c.dy), 1e-4);
        int left = 320, right = -1, top = 220, bottom = -1;
        for (int y = 0; y < 220; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (rig.board.mapstore.get_pixel(x, y) == colors::black) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        EXPECT_EQ((Rect{150 - left, 100 - top, right - 150, bottom - 100}),
                  (Rect{c.half_width, c.half_height, c.half_width, c.half_height}))
            << c.dx << "," << c.dy;
    }
}

// The offset moves the second line's start right and down (left and up when negative); 0
// draws each segment once.
TEST(DrawingTools, FreeLineDrawsEachSegmentAgainFromTheOffsetPoint) {
    const Picture black = Picture::filled(160, 120, colors::black);
    for (int v : {-20, 0, 1, 20}) {
        PaintingEditor rig(black);
        rig.tool(PaintTool::FreeLine);
        ASSERT_TRUE(apply_ripple_answer(5, std::to_string(v), rig.paint));
        rig.press(40, 40);
        rig.drag(100, 40);
        rig.drag(110, 70);
        rig.release(110, 70);
        const Surface expected = drawn(black, 1, [v](Surface& s) {
            s.draw_line(40, 40, 100, 40, colors::yellow);
            s.draw_line(40 + v, 40 + v, 100, 40, colors::yellow);
            s.draw_line(100, 40, 110, 70, colors::yellow);
            s.draw_line(100 + v, 40 + v, 110, 70, colors::yellow);
        });
        EXPECT_TRUE(same(rig.board.map, expected)) << v;
        EXPECT_TRUE(same(rig.board.mapstore, expected)) << v;
    }
}

TEST(DrawingTools, FanLinesAllStartAtThePressPoint) {
    const Picture black = Picture::filled(100, 100, colors::black);
    PaintingEditor rig(black);
    rig.tool(PaintTool::Fan);
    rig.press(50, 50, MouseButton::Right);
    for (PointF p : {PointF{90, 10}, PointF{10, 80}, PointF{95, 95}}) rig.drag(p.x, p.y);
    const Surface expected = drawn(black, 1, [](Surface& s) {
        for (auto [x, y] : {std::pair{90, 10}, {10, 80}, {95, 95}}) {
            s.draw_line(50, 50, x, y, colors::white);  // the right colour
        }
    });
    EXPECT_TRUE(same(rig.board.map, expected));
}

TEST(DrawingTools, SlantedStrokeGoesDownLeftOrUpRight) {
    // Brush sizes of exactly 1 and 3 draw 3 wide; every other size keeps its own width,
    // also 0.6, which draws 1 pixel wide without being size 1.
    struct Case {
        const char* value;
        const char* brush_size;
        int width;
    } cases[] = {{"30", "1", 3}, {"-30", "1", 3}, {"30", "3", 3},
                 {"30", "9", 9}, {"30", "2", 2},  {"30", "0.6", 1}};
    const Picture black = Picture::filled(120, 120, colors::black);
    for (const Case& c : cases) {
        PaintingEditor rig(black);
        ASSERT_TRUE(rig.editor.brush_size_typed(c.brush_size));
        rig.tool(PaintTool::SlantedStroke);
        ASSERT_TRUE(apply_ripple_answer(8, c.value, rig.paint));
        const int v = std::stoi(c.value);
        rig.press(60, 50);
        rig.drag(65, 55);
        EXPECT_EQ(rig.board.map.draw_width(), c.width) << c.value << " " << c.brush_size;
        EXPECT_EQ(rig.paint.slant_end, (PointF{65.f - v, 55.f + v}));
        const Surface expected = drawn(black, c.width, [v](Surface& s) {
            s.draw_line(60, 50, 60 - v, 50 + v, colors::yellow);
            s.draw_line(65, 55, 65 - v, 55 + v, colors::yellow);
        });
        EXPECT_TRUE(same(rig.board.mapstore, expected)) << c.value << " " << c.brush_size;
    }
}

TEST(DrawingTools, ThePickerTakesTheLeftColourOnlyWithTheLeftButton) {
    struct Case {
        MouseButton button;
        ColorRef left, right;
    } cases[] = {{MouseButton::Left, colors::cyan, colors::white},
                 {MouseButton::Right, colors::yellow, colors::cyan},
                 {MouseButton::Middle, colors::yellow, colors::cyan}};
    for (const Case& c : cases) {
        PaintingEditor rig(Picture::filled(40, 40, colors::cyan));
        rig.tool(PaintTool::ColorPicker);
        PaintEventResult down = rig.press(10, 10, c.button);
        EXPECT_TRUE(down.colors_changed);
        EXPECT_EQ(rig.state.paint_color_left, c.left);
        EXPECT_EQ(rig.state.paint_color_right, c.right);
        // Off the board there is no colour to take.
        EXPECT_FALSE(rig.press(-1, 10, c.button).colors_changed);
    }
}

// A white frame on black: the fill stays inside it.
Picture framed_board() {
    Surface s(120, 80);
    s.draw_box(20, 10, 90, 60, colors::white);
    return s.snapshot();
}

TEST(DrawingTools, FloodFillPaintsTheRegionInTheFillType) {
    for (int option = 0; option < 7; ++option) {
        const Picture board = framed_board();
        PaintingEditor rig(board);
        rig.editor.fill_type_clicked(option);
        rig.tool(PaintTool::FloodFill);
        rig.board.map.take_damage();
        rig.press(50, 30);
        const Surface expected = drawn(board, 1, [&](Surface& s) {
            s.set_fill_color(colors::yellow);
            s.set_fill_style(FillStyle(rig.paint.fill_type));
            s.flood_fill(50, 30, colors::black);
        });
        EXPECT_TRUE(same(rig.board.map, expected)) << option;
        EXPECT_TRUE(same(rig.board.mapstore, expected)) << option;
        // The view repaints the frame's inside, no more.
        EXPECT_EQ(rig.board.map.take_damage(), (Rect{21, 11, 69, 49})) << option;
        EXPECT_EQ(rig.board.map.get_pixel(10, 5), colors::black);  // outside the frame
    }
}

// Ragged regions with holes and diagonal-only contacts: the tool paints what the surface's
// own flood fill paints.
TEST(DrawingTools, FloodFillFindsRaggedRegions) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        Surface ragged(90, 60);
        std::uint32_t state = seed;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 90; ++x) {
                state = state * 1664525u + 1013904223u;
                if ((state >> 24) < 100) ragged.set_pixel(x, y, colors::white);
            }
        }
        const Picture board = ragged.snapshot();
        for (int option : {0, 6}) {
            PaintingEditor rig(board);
            rig.editor.fill_type_clicked(option);
            rig.tool(PaintTool::FloodFill);
            const ColorRef target = rig.board.mapstore.get_pixel(45, 30);
            rig.press(45, 30);
            const Surface expected = drawn(board, 1, [&](Surface& s) {
                s.set_fill_color(colors::yellow);
                s.set_fill_style(FillStyle(rig.paint.fill_type));
                s.flood_fill(45, 30, target);
            });
            EXPECT_TRUE(same(rig.board.map, expected)) << seed;
            EXPECT_TRUE(same(rig.board.mapstore, expected)) << seed;
        }
    }
}

TEST(DrawingTools, FloodFillOverItsOwnColourChangesNothing) {
    for (int option : {0, 5}) {
        PaintingEditor rig(framed_board());
        rig.state.paint_color_left = colors::black;
        rig.editor.fill_type_clicked(option);
        rig.tool(PaintTool::FloodFill);
        rig.refresh();
        const Picture before = rig.board.map.snapshot();
        rig.board.map.take_damage();
        rig.press(50, 30);
        EXPECT_TRUE(rig.board.map.take_damage().empty());
        // Not even copied: both surfaces still share the committed pixels.
        EXPECT_EQ(rig.board.map.snapshot().storage_at(50, 30), before.storage_at(50, 30));
        EXPECT_EQ(rig.board.mapstore.snapshot().storage_at(50, 30), before.storage_at(50, 30));
    }
}

TEST(DrawingTools, FloodFillSearchesEachSurfaceOnItsOwnPixels) {
    // Map shows a wall that Mapstore lacks: each surface's region follows its own pixels,
    // over the colour that Mapstore shows at the pointer.
    PaintingEditor rig(Picture::filled(60, 40, colors::black));
    rig.board.map.draw_line(30, 0, 30, 39, colors::white);
    rig.tool(PaintTool::FloodFill);
    rig.press(10, 10);
    EXPECT_EQ(rig.board.map.get_pixel(50, 10), colors::black);
    EXPECT_EQ(rig.board.map.get_pixel(10, 30), colors::yellow);
    EXPECT_EQ(rig.board.mapstore.get_pixel(50, 10), colors::yellow);
}

// Mouse events come far apart on a quick drag: each position is joined to the one before,
// so the drag erases one band without gaps, with the dot's round ends.
TEST(DrawingTools, TheEraserErasesABandInEachSurfacesBackColour) {
    const Picture grey = Picture::filled(60, 50, colors::grey);
    PaintingEditor rig(grey, colors::white);
    rig.editor.brush_option_clicked(1);  // 3, so the eraser is 8 wide
    rig.tool(PaintTool::Eraser);
    rig.press(10, 10);
    rig.drag(40, 20);
    rig.drag(40, 20);  // an event without movement adds nothing
    rig.drag(45, 40);
    const Surface expected = drawn(grey, 8, [](Surface& s) {
        s.draw_line(10, 10, 40, 20, colors::white);
        s.draw_line(40, 20, 45, 40, colors::white);
    });
    EXPECT_TRUE(same(rig.board.map, expected));
    EXPECT_TRUE(same(rig.board.mapstore, expected));
    EXPECT_EQ(rig.board.map.get_pixel(25, 15), colors::white);  // between the first two events
    rig.release(45, 40);

    // The next drag starts afresh from its own press: nothing joins it to the last one.
    rig.press(10, 45);
    rig.drag(20, 45);
    EXPECT_EQ(rig.board.mapstore.get_pixel(15, 45), colors::white);
    EXPECT_EQ(rig.board.mapstore.get_pixel(30, 45), colors::grey);
}

TEST(DrawingTools, FilledShapesTakeTheRightColourAndTheFillTypeAtTheRelease) {
    const Picture black = Picture::filled(100, 100, colors::black);
    PaintingEditor rig(black);
    rig.state.paint_color_right = colors::green;
    rig.editor.fill_type_clicked(1);  // "Horizontal"
    rig.tool(PaintTool::FilledCircle);
    rig.press(50, 50, MouseButton::Right);  // outline in the right colour as well
    rig.drag(80, 50, MouseButton::Right);
    rig.release(80, 50, MouseButton::Right);
    const Surface expected = drawn(black, 1, [](Surface& s) {
        s.set_fill_color(colors::green);
        s.set_fill_style(FillStyle::HorizontalLine);
        s.draw_circle(50, 50, 30, colors::green);
    });
    EXPECT_TRUE(same(rig.board.map, expected));
    EXPECT_EQ(rig.board.map.get_pixel(50, 56), colors::green);  // a hatch row
    EXPECT_EQ(rig.board.map.get_pixel(50, 57), colors::black);
}

TEST(DrawingTools, UndoBringsBackTheBoardOfThePressAndRedoNeedsAnUndo) {
    const Picture black = Picture::filled(60, 40, colors::black);
    PaintingEditor rig(black);
    rig.tool(PaintTool::Point);
    rig.press(10, 10);
    rig.release(10, 10);
    rig.refresh();
    const Picture painted = rig.board.map.snapshot();
    // Right after the stroke there is nothing to redo: the board stays.
    EXPECT_FALSE(rig.paint_ring.redo(rig.board));
    EXPECT_TRUE(rig.board.map.snapshot().same_pixels(painted));
    ASSERT_TRUE(rig.paint_ring.undo(rig.board));
    EXPECT_TRUE(rig.board.map.snapshot().same_pixels(black));
    EXPECT_TRUE(rig.board.mapstore.snapshot().same_pixels(black));
    ASSERT_TRUE(rig.paint_ring.redo(rig.board));
    EXPECT_TRUE(rig.board.mapstore.snapshot().same_pixels(painted));
    // An undo followed by a new stroke leaves nothing to redo either.
    rig.paint_ring.undo(rig.board);
    rig.press(20, 20);
    rig.release(20, 20);
    EXPECT_FALSE(rig.paint_ring.redo(rig.board));
}

// Every event leaves Map's repaint area holding every pixel it changed, and a drag event
// never the whole board.
TEST(DrawingTools, EachEventRepaintsTheRectangleItChanged) {
    const PaintTool tools[] = {
        PaintTool::Point,         PaintTool::StraightLine,  PaintTool::FreeLine,
        PaintTool::Circle,        PaintTool::FilledCircle,  PaintTool::Ellipse,
        PaintTool::FilledEllipse, PaintTool::Rectangle,     PaintTool::FilledRectangle,
        PaintTool::Fan,           PaintTool::SlantedStroke, PaintTool::FloodFill,
        PaintTool::Eraser};
    const Picture board = testing::noise(300, 200, 3);
    for (PaintTool tool : tools) {
        for (int option : {0, 4}) {
            PaintingEditor rig(board);
            rig.editor.brush_option_clicked(option);
            rig.tool(tool);
            ASSERT_TRUE(apply_ripple_answer(5, "-15", rig.paint));  // the free line's offset
            Picture before = rig.board.map.snapshot();
            rig.board.map.take_damage();
            auto check = [&](const char* event) {
                Surface& map = rig.board.map;
                const Rect repaint = map.take_damage();
                int left_out = 0;
                for (int y = 0; y < map.height(); ++y) {
                    for (int x = 0; x < map.width(); ++x) {
                        left_out +=
                            map.get_pixel(x, y) != before.at(x, y) && !repaint.contains(x, y);
                    }
                }
                EXPECT_EQ(left_out, 0) << "tool " << int(tool) << " " << event;
                before = map.snapshot();
                return repaint;
            };
            rig.press(150, 100);
            check("press");
            for (PointF p : {PointF{170, 110}, PointF{120, 60}, PointF{200, 160}}) {
                rig.drag(p.x, p.y);
                EXPECT_NE(check("drag"), rig.board.map.bounds()) << "tool " << int(tool);
            }
            rig.release(240, 30);
            check("release");
        }
    }
}

TEST(DrawingTools, AStrokeAwayFromTheBoardEdgeRepaintsOnlyItsNeighbourhood) {
    PaintingEditor rig(Picture::filled(1924, 700, colors::black));
    rig.tool(PaintTool::Circle);
    rig.press(500, 300);
    rig.board.map.take_damage();
    rig.drag(540, 330);  // radius 50
    const Rect repaint = rig.board.map.take_damage();
    EXPECT_TRUE(repaint.intersected({448, 248, 105, 105}) == repaint) << repaint.w;
    EXPECT_GE(repaint.w, 101);
}

}  // namespace
}  // namespace vellumar
