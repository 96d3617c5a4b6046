// The XOR rubber bands of the straight line, circles, ellipses and rectangles: each band is
// erased exactly, so a stroke leaves only its final shape, on both board surfaces.

#include <gtest/gtest.h>

#include <string>

#include "support/painting_editor.h"

namespace vellumar {
namespace {

using testing::drawn;
using testing::PaintingEditor;
using testing::same;

// Strokes go through the editor's press, drag and release, and the result is read back from map
// and mapstore. The tests on noise compare whole surfaces with ones painted directly; the tests on
// black read single pixels, where a band shows in its own colour. Mid-stroke checks rely on XOR
// undoing itself: drawing the same shape again in the same colour gives back the old pixels. A new
// PaintingEditor for each case keeps tool, colours and brush width from leaking into the next.
constexpr int kWidth = 220, kHeight = 160;
constexpr PointF kPress{110, 80};
// The drags go right and down, left and up, then mostly down, so the shape's far point moves to
// different sides of the press and successive bands cross different pixels.
constexpr PointF kDrags[] = {{150, 95}, {60, 40}, {131, 133}};
constexpr PointF kRelease{170, 61};  // away from the last drag event

constexpr PaintTool kBandTools[] = {
    PaintTool::StraightLine,  PaintTool::Circle,    PaintTool::FilledCircle,   PaintTool::Ellipse,
    PaintTool::FilledEllipse, PaintTool::Rectangle, PaintTool::FilledRectangle};

bool filled(PaintTool t) {
    return t == PaintTool::FilledCircle || t == PaintTool::FilledEllipse ||
           t == PaintTool::FilledRectangle;
}

// The shape of `tool` from the press point to p, as the surface primitives draw it.
void draw_shape(Surface& s, PaintTool tool, PointF p, ColorRef color) {
    const int x0 = int(kPress.x), y0 = int(kPress.y), x = int(p.x), y = int(p.y);
    switch (tool) {
        case PaintTool::StraightLine:
            s.draw_line(x0, y0, x, y, color);
            break;
        case PaintTool::Circle:
        case PaintTool::FilledCircle:
            s.draw_circle(kPress.x, kPress.y, paint_distance(kPress, p), color);
            break;
        case PaintTool::Ellipse:
        case PaintTool::FilledEllipse:
            s.draw_circle(kPress.x, kPress.y, paint_distance(kPress, p), color,
                          paint_aspect(p, kPress));
            break;
        default:
            s.draw_box(x0, y0, x, y, color);
            break;
    }
}

struct BandCase {
    PaintTool tool;
    int brush_option;
    ColorRef left;
};

// 7 tools, 3 brush options and 3 left colours make 63 cases. Yellow is its own band colour, while
// black and white are banded in blue, so both outcomes run with each tool.
std::vector<BandCase> band_cases() {
    std::vector<BandCase> all;
    for (PaintTool tool : kBandTools) {
        for (int option : {0, 1, 2}) {
            for (ColorRef left : {colors::yellow, colors::black, colors::white}) {
                all.push_back({tool, option, left});
            }
        }
    }
    return all;
}

// The plain TESTs below share this name but not this fixture: the parameterised cases run under
// EveryBandTool/RubberBands.
class RubberBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(RubberBands, AreErasedExactlyOnBothSurfaces) {
    const BandCase& c = GetParam();
    const Picture board = testing::noise(kWidth, kHeight, 7);
    PaintingEditor rig(board);
    rig.state.paint_color_left = c.left;
    rig.state.paint_color_right = colors::magenta;
    rig.editor.brush_option_clicked(c.brush_option);
    rig.editor.fill_type_clicked(5);  // "Cross"
    rig.tool(c.tool);
    // Read back after the tool is chosen, because a tool can change the width (the eraser adds to
    // it), and the surfaces to compare must be drawn as wide as the board really draws.
    const int width = rig.board.map.draw_width();

    rig.press(kPress.x, kPress.y);
    for (PointF p : kDrags) rig.drag(p.x, p.y);
    // Mid-stroke the board is the old one with the last band XORed on it.
    const ColorRef rubber = rubber_color_for(c.left);
    for (const Surface* s : {&rig.board.map, &rig.board.mapstore}) {
        // XORing the last band again must give the bare board. For one byte: 0x55 ^ 0x0F = 0x5A,
        // and 0x5A ^ 0x0F = 0x55. A leftover of the two earlier bands would survive this and fail.
        Surface erased = drawn(s->snapshot(), width, [&](Surface& t) {
            t.set_draw_mode(DrawMode::XorPen);
            draw_shape(t, c.tool, kDrags[2], rubber);
        });
        EXPECT_TRUE(same(erased, drawn(board, width)));
    }

    rig.release(kRelease.x, kRelease.y);
    // A left stroke outlines in the left colour and fills with the right one. Drawing on the
    // untouched board means that a pixel left over from a band shows as a difference.
    const Surface expected = drawn(board, width, [&](Surface& t) {
        t.set_fill_color(colors::magenta);
        t.set_fill_style(filled(c.tool) ? FillStyle::Cross : FillStyle::Transparent);
        draw_shape(t, c.tool, kRelease, c.left);
    });
    EXPECT_TRUE(same(rig.board.map, expected));
    EXPECT_TRUE(same(rig.board.mapstore, expected));
    // In XOR mode the next thing painted would mix with the pixels below it instead of replacing
    // them.
    EXPECT_EQ(rig.board.map.draw_mode(), DrawMode::CopyPen);
}

INSTANTIATE_TEST_SUITE_P(EveryBandTool, RubberBands, ::testing::ValuesIn(band_cases()),
                         [](const auto& info) {
                             const BandCase& c = info.param;
                             return "tool" + std::to_string(int(c.tool)) + "_brush" +
                                    std::to_string(c.brush_option) + "_left" +
                                    std::to_string(c.left);
                         });

// A second button pressed in the middle of a stroke starts a new one: the band of the first
// goes, and the board ends with only the shape of the second press.
TEST(RubberBands, ASecondPressMidStrokeLeavesNoTrace) {
    for (PaintTool tool : kBandTools) {
        const Picture board = testing::noise(kWidth, kHeight, 5);
        PaintingEditor rig(board);
        rig.state.paint_color_right = colors::green;
        rig.editor.fill_type_clicked(1);  // "Horizontal"
        rig.tool(tool);
        rig.press(kDrags[1].x, kDrags[1].y);
        rig.drag(kDrags[0].x, kDrags[0].y);
        // No left release comes first, so the press itself has to erase the band from (60,40) to
        // (150,95).
        rig.press(kPress.x, kPress.y, MouseButton::Right);
        // Only the second stroke's band stands: a radius-0 shape for the circles and
        // ellipses, nothing yet for the line and the rectangles.
        const bool dot = tool != PaintTool::StraightLine && tool != PaintTool::Rectangle &&
                         tool != PaintTool::FilledRectangle;
        const Surface band = drawn(board, 1, [&](Surface& t) {
            t.set_draw_mode(DrawMode::XorPen);
            // The band takes the left colour, yellow from the start, though this stroke is the
            // right button's and ends in green.
            if (dot) t.draw_circle(kPress.x, kPress.y, 0, rubber_color_for(colors::yellow));
        });
        EXPECT_TRUE(same(rig.board.map, band)) << "tool " << int(tool);
        EXPECT_TRUE(same(rig.board.mapstore, band)) << "tool " << int(tool);

        // Both buttons come up at one point; together they must leave a single shape, in the right
        // colour for outline and fill alike.
        rig.release(kRelease.x, kRelease.y);
        rig.release(kRelease.x, kRelease.y, MouseButton::Right);
        const Surface expected = drawn(board, 1, [&](Surface& t) {
            t.set_fill_color(colors::green);
            t.set_fill_style(filled(tool) ? FillStyle::HorizontalLine : FillStyle::Transparent);
            draw_shape(t, tool, kRelease, colors::green);
        });
        EXPECT_TRUE(same(rig.board.map, expected)) << "tool " << int(tool);
        EXPECT_TRUE(same(rig.board.mapstore, expected)) << "tool " << int(tool);
        EXPECT_EQ(rig.board.map.draw_mode(), DrawMode::CopyPen);
    }
}

TEST(RubberBands, TurnBlueForABlackOrWhiteLeftColour) {
    struct Case {
        ColorRef left;
        ColorRef band;
    } cases[] = {{colors::black, colors::blue},
                 {colors::white, colors::blue},
                 {colors::yellow, colors::yellow},
                 {colors::green, colors::green}};
    for (PaintTool tool : kBandTools) {
        for (const Case& c : cases) {
            // On black, 0 ^ c = c, so each band pixel can be read directly as the band's colour. A
            // black band would change nothing at all.
            PaintingEditor rig(Picture::filled(kWidth, kHeight, colors::black));
            rig.state.paint_color_left = c.left;
            rig.tool(tool);
            rig.press(kPress.x, kPress.y);
            rig.drag(kDrags[0].x, kDrags[0].y);
            int band_pixels = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    ColorRef p = rig.board.map.get_pixel(x, y);
                    if (p == colors::black) continue;
                    ++band_pixels;
                    ASSERT_EQ(p, c.band) << "tool " << int(tool) << " at " << x << "," << y;
                }
            }
            // Without this, a band that never appeared would pass the loop above. The line to
            // (150,95) alone covers about 41 pixels.
            EXPECT_GT(band_pixels, 20) << "tool " << int(tool);
            EXPECT_EQ(rig.paint.rubber_color, c.band);
        }
    }
}

TEST(RubberBands, RippleLeavesARingForEveryDragEvent) {
    for (bool ripple : {true, false}) {
        PaintingEditor rig(Picture::filled(200, 200, colors::black));
        rig.tool(PaintTool::Circle);
        ASSERT_TRUE(apply_ripple_answer(1, ripple ? "2" : "1", rig.paint));
        rig.press(100, 100);
        // Each drag lies r to the right of the centre, so its circle has radius r; the release at
        // (180,100) makes the last one, radius 80, which stays with ripple on or off.
        for (float r : {20.f, 40.f, 60.f}) rig.drag(100 + r, 100);
        rig.release(180, 100);
        for (int r : {20, 40, 60}) {
            // The rings lie on the pointer's path and all around the centre.
            ColorRef expected = ripple ? colors::yellow : colors::black;
            EXPECT_EQ(rig.board.map.get_pixel(100 + r, 100), expected) << r;
            EXPECT_EQ(rig.board.map.get_pixel(100, 100 - r), expected) << r;
            EXPECT_EQ(rig.board.mapstore.get_pixel(100 - r, 100), expected) << r;
        }
        EXPECT_EQ(rig.board.map.get_pixel(180, 100), colors::yellow);
        EXPECT_EQ(rig.board.map.get_pixel(100, 20), colors::yellow);
    }
}

TEST(RubberBands, TheLineHasNoRipple) {
    PaintingEditor rig(Picture::filled(100, 100, colors::black));
    rig.tool(PaintTool::StraightLine);
    // Set directly, since the line has no ripple box; for the shapes 2 means ripple. The first two
    // points read below lie on the two drag bands, and (30,30) on the final line to (50,50).
    rig.paint.tool_value = 2;
    rig.press(10, 10);
    rig.drag(90, 10);
    rig.drag(10, 90);
    rig.release(50, 50);
    EXPECT_EQ(rig.board.map.get_pixel(60, 10), colors::black);
    EXPECT_EQ(rig.board.map.get_pixel(10, 60), colors::black);
    EXPECT_EQ(rig.board.map.get_pixel(30, 30), colors::yellow);
}

TEST(RubberBands, DragsWithBothButtonsOrTheMiddleOneDrawNothing) {
    PaintingEditor rig(Picture::filled(100, 100, colors::black));
    rig.tool(PaintTool::StraightLine);
    rig.press(10, 10);
    // Taken after the press, so the comparison covers the two drags alone.
    const Picture before = rig.board.map.snapshot();
    rig.drag(90, 10, MouseButton(int(MouseButton::Left) | int(MouseButton::Right)));
    rig.drag(90, 30, MouseButton::Middle);
    EXPECT_TRUE(rig.board.map.snapshot().same_pixels(before));
    rig.release(90, 90);  // the line still runs from the press to the release
    EXPECT_EQ(rig.board.map.get_pixel(50, 50), colors::yellow);
    EXPECT_EQ(rig.board.mapstore.get_pixel(90, 90), colors::yellow);
}

}  // namespace
}  // namespace vellumar
