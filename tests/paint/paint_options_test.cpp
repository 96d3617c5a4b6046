// The paint panel's options: tools and their stored parameters, the ">" dialogs, the brush
// size, the fill type and the colour boxes.

#include "paint/paint_options.h"

#include <gtest/gtest.h>

#include "support/painting_editor.h"

namespace vellumar {
namespace {

using testing::PaintingEditor;

// Drives one painting editor on a small black board through the handlers of its options, then
// reads back the paint state, the drawing settings of the board and what the scripted dialogs were
// asked. An option has to reach two surfaces, map and mapstore, so most checks come in pairs. The
// references are shortcuts into rig and need it declared before them. Several settings share
// state: a tool click, a ripple answer and a fill type can each overwrite what another has set, so
// the order of the calls in a test matters.
struct OptionsFixture : ::testing::Test {
    PaintingEditor rig{Picture::filled(20, 20, colors::black)};
    Editor& c = rig.editor;
    Surface& map = rig.board.map;
    Surface& store = rig.board.mapstore;
};

TEST_F(OptionsFixture, SelectingAToolRunsItsExtraSteps) {
    struct Case {
        PaintTool tool;
        FillStyle style;  // the board's fill style afterwards
        int tool_value;   // -1: unchanged (7)
        ColorRef fill;    // the board's fill colour afterwards
    } cases[] = {
        {PaintTool::Point, FillStyle::Cross, -1, colors::black},
        {PaintTool::StraightLine, FillStyle::Cross, -1, colors::black},
        {PaintTool::FreeLine, FillStyle::Cross, 0, colors::black},
        {PaintTool::Circle, FillStyle::Transparent, 1, colors::black},
        {PaintTool::FilledCircle, FillStyle::HorizontalLine, 1, colors::black},
        {PaintTool::Ellipse, FillStyle::Transparent, 1, colors::black},
        {PaintTool::FilledEllipse, FillStyle::HorizontalLine, 1, colors::black},
        {PaintTool::Rectangle, FillStyle::Transparent, 1, colors::black},
        {PaintTool::FilledRectangle, FillStyle::HorizontalLine, 1, colors::green},
        {PaintTool::Fan, FillStyle::Cross, -1, colors::black},
        {PaintTool::ColorPicker, FillStyle::Cross, -1, colors::black},
        {PaintTool::SlantedStroke, FillStyle::Cross, 30, colors::black},
        {PaintTool::FloodFill, FillStyle::HorizontalLine, -1, colors::black},
        {PaintTool::Eraser, FillStyle::Cross, -1, colors::black},
    };
    // Each case gets an editor of its own, so no style or value left by one tool can pass for the
    // work of the next.
    for (const Case& k : cases) {
        PaintingEditor fresh{Picture::filled(20, 20, colors::black)};
        // Green differs from the black fill the board starts with, so it shows up in the fill
        // colour only for a tool that copies the right paint colour there.
        fresh.state.paint_color_right = colors::green;
        fresh.editor.fill_type_clicked(1);  // "Horizontal" as the fill type
        // The fill type click has already put its style on both surfaces. Cross replaces it, so a
        // tool that leaves the style alone (Cross) can be told from one that applies the fill type
        // again (HorizontalLine).
        fresh.board.map.set_fill_style(FillStyle::Cross);
        fresh.board.mapstore.set_fill_style(FillStyle::Cross);
        // No tool in the table loads 7, so finding 7 afterwards proves that the tool left the
        // value alone.
        fresh.paint.tool_value = 7;
        fresh.tool(k.tool);
        const std::string name = std::to_string(int(k.tool));
        EXPECT_EQ(fresh.paint.active_tool, k.tool) << name;
        EXPECT_EQ(fresh.board.map.fill_style(), k.style) << name;
        EXPECT_EQ(fresh.board.mapstore.fill_style(), k.style) << name;
        EXPECT_EQ(fresh.paint.tool_value, k.tool_value < 0 ? 7 : k.tool_value) << name;
        EXPECT_EQ(fresh.board.mapstore.fill_color(), k.fill) << name;
    }
}

// Ties three tables together: the buttons, the stored parameters and the ripple buttons. A tool
// given a parameter without a ripple button, or the reverse, fails here.
TEST(ToolTable, EveryStoredParameterHasOneRippleButton) {
    const PaintState fresh;
    int buttons_with_parameter = 0;
    for (const ToolButton& b : tool_buttons()) {
        // The tool's number doubles as its index into tool_params, so renumbering a tool without
        // its button would pair it with another tool's parameter.
        EXPECT_EQ(int(b.tool), b.index);
        const bool stored = !fresh.tool_params[std::size_t(b.index)].empty();
        buttons_with_parameter += stored;
        int ripples = 0;
        for (const RippleButton& r : ripple_buttons()) ripples += r.tool_index == b.index;
        EXPECT_EQ(ripples, stored ? 1 : 0) << b.tooltip;
    }
    // The same eight tools that load a value in the table of the test above: the free line, the
    // six outline and filled shapes, and the slanted stroke.
    EXPECT_EQ(buttons_with_parameter, 8);
    EXPECT_EQ(tool_buttons().size(), 14u);
}

TEST_F(OptionsFixture, OnlyTheSelectedToolButtonIsRed) {
    rig.tool(PaintTool::SlantedStroke);
    for (const ToolButton& b : tool_buttons()) {
        EXPECT_EQ(tool_button_color(rig.paint, b.index),
                  b.index == 11 ? colors::red : colors::white);
    }
    c.tool_clicked(13);  // there is no button 13
    EXPECT_EQ(rig.paint.active_tool, PaintTool::SlantedStroke);
}

// The extra 5 goes into the draw width only: 3 gives 8 with the eraser, and the circle gets 3
// back. It applies to preset and typed sizes alike: 40 gives 45 and 7 gives 12.
TEST_F(OptionsFixture, TheEraserIsFiveWiderThanTheBrush) {
    c.brush_option_clicked(1);  // "Medium": 3
    rig.tool(PaintTool::Eraser);
    EXPECT_EQ(map.draw_width(), 8);
    EXPECT_EQ(store.draw_width(), 8);
    rig.tool(PaintTool::Circle);
    EXPECT_EQ(map.draw_width(), 3);
    // The eraser keeps its extra width when the brush size changes under it.
    rig.tool(PaintTool::Eraser);
    EXPECT_EQ(c.brush_option_clicked(4), "40");
    EXPECT_EQ(store.draw_width(), 45);
    EXPECT_TRUE(c.brush_size_typed("7"));
    EXPECT_EQ(map.draw_width(), 12);
}

TEST_F(OptionsFixture, HugeShowsFortyInTheCombo) {
    EXPECT_EQ(c.brush_option_clicked(4), "40");
    EXPECT_EQ(rig.state.brush_size, 40);
    EXPECT_EQ(map.draw_width(), 40);
    EXPECT_EQ(store.draw_width(), 40);
}

// The size keeps the typed number while the width is a whole one: halves go to the even neighbour
// (1.5 and 2.5 both give 2), 0.2 is raised to 1 and 1e9 is capped at 32767. 1e60 does not fit in a
// float and is refused.
TEST_F(OptionsFixture, TheComboTakesPositiveNumbersOnly) {
    struct Case {
        const char* text;
        bool taken;
        float size;
        int width;
    } cases[] = {
        {"7", true, 7, 7},      {"1.5", true, 1.5, 2},     {"2.5", true, 2.5, 2},
        {"0.2", true, 0.2f, 1}, {" 12 ", true, 12, 12},    {"abc", false, 9, 9},
        {"", false, 9, 9},      {"0", false, 9, 9},        {"-3", false, 9, 9},
        {"1e60", false, 9, 9},  {"1e9", true, 1e9, 32767},
    };
    for (const Case& k : cases) {
        // Starting from 9 each time makes a refused text visible: size and width must both still
        // be 9.
        c.brush_option_clicked(2);  // "Large": 9
        EXPECT_EQ(c.brush_size_typed(k.text), k.taken) << k.text;
        EXPECT_EQ(rig.state.brush_size, k.size) << k.text;
        EXPECT_EQ(map.draw_width(), k.width) << k.text;
        EXPECT_EQ(store.draw_width(), k.width) << k.text;
    }
}

// The range is checked before rounding: 2.5 would round to 2 and 0.9 to 1, yet button 1 refuses
// both.
TEST_F(OptionsFixture, RippleAnswersInRangeSetTheParameterAndTheValue) {
    struct Case {
        int button;
        const char* answer;
        bool taken;
        std::int16_t value;
    } cases[] = {
        {1, "1.5", true, 2},   {1, "2.5", false, 0},        {1, "abc", false, 0},
        {1, "", false, 0},     {1, "2", true, 2},           {1, "0.9", false, 0},
        {6, "1", true, 1},     {5, "-10000", true, -10000}, {5, "10000.4", false, 0},
        {8, "-30", true, -30}, {8, "7.5", true, 8},         {7, "1e0", true, 1},
    };
    for (const Case& k : cases) {
        PaintState paint;
        // Ripple buttons are numbered from 1, their table from 0.
        const int tool_index = ripple_buttons()[std::size_t(k.button - 1)].tool_index;
        const std::string stored = paint.tool_params[std::size_t(tool_index)];
        EXPECT_EQ(apply_ripple_answer(k.button, k.answer, paint), k.taken) << k.answer;
        EXPECT_EQ(paint.tool_value, k.value) << k.answer;
        // The parameter keeps the text as typed, so "1.5" stays "1.5" although the value becomes
        // 2.
        EXPECT_EQ(paint.tool_params[std::size_t(tool_index)], k.taken ? k.answer : stored);
    }
}

TEST_F(OptionsFixture, RippleButtonsAskWithTheToolsStoredParameter) {
    rig.dialogs.input_answers = {"-12", "2"};
    c.ripple_clicked(8);  // the slanted stroke's
    c.ripple_clicked(1);  // the circle's
    EXPECT_EQ(rig.dialogs.input_titles,
              (std::vector<std::string>{"Special Effect", "Special Effect"}));
    EXPECT_EQ(rig.dialogs.input_prompts,
              (std::vector<std::string>{"Insert a numerical value. (This will either shrink or "
                                        "stretch out the lines)\r\nDefault value is 0",
                                        "1 = Normal\r\n2 = Ripple Effect"}));
    EXPECT_EQ(rig.dialogs.input_proposals, (std::vector<std::string>{"30", "1"}));
    EXPECT_EQ(rig.paint.tool_params[11], "-12");
    EXPECT_EQ(rig.paint.tool_params[3], "2");
    rig.dialogs.input_answers = {""};  // cancelled
    c.ripple_clicked(1);
    EXPECT_EQ(rig.paint.tool_params[3], "2");
}

// All tools share one tool_value. A ripple answer writes it whichever tool is active, and a tool
// click loads it again from that tool's own parameter.
TEST_F(OptionsFixture, AParameterEditedForAnotherToolActsAtOnce) {
    rig.tool(PaintTool::FreeLine);
    ASSERT_TRUE(apply_ripple_answer(1, "2", rig.paint));  // the circle's ripple
    EXPECT_EQ(rig.paint.tool_value, 2);                   // now the free line's offset
    rig.tool(PaintTool::FreeLine);
    EXPECT_EQ(rig.paint.tool_value, 0);  // its own parameter again
    rig.tool(PaintTool::Circle);
    EXPECT_EQ(rig.paint.tool_value, 2);
}

TEST_F(OptionsFixture, AFillTypeActsAtOnceWhateverTheTool) {
    rig.tool(PaintTool::Circle);
    // The list position is not the style number: position 0 gives 0 and the later ones give one
    // more than their position, so 3 gives 4. Style 1 cannot be reached from the list.
    const int expected[7] = {0, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 7; ++i) {
        rig.editor.fill_type_clicked(i);
        EXPECT_EQ(rig.paint.fill_type, expected[i]);
        EXPECT_EQ(int(map.fill_style()), expected[i]);
        EXPECT_EQ(int(store.fill_style()), expected[i]);
    }
    // The outline tools draw their bands, and so their shapes, without a fill.
    rig.press(10, 10);
    // The loop left the last fill type on both surfaces although the circle is selected, so it is
    // the stroke itself that has to set Transparent again.
    rig.drag(15, 10);
    EXPECT_EQ(map.fill_style(), FillStyle::Transparent);
    EXPECT_EQ(store.fill_style(), FillStyle::Transparent);
}

TEST_F(OptionsFixture, ColourBoxesTakeTheLastAcceptedColourOnCancel) {
    // One answer per click, in order, where nullopt is a cancel. The third click cancels on the
    // left box, which then takes the cyan accepted for the right one.
    rig.dialogs.color_answers = {std::nullopt, colors::cyan, std::nullopt, colors::grey};
    EXPECT_EQ(c.color_box_clicked(SlotSide::Left), colors::black);  // none accepted yet
    EXPECT_EQ(c.color_box_clicked(SlotSide::Right), colors::cyan);
    EXPECT_EQ(c.color_box_clicked(SlotSide::Left), colors::cyan);
    EXPECT_EQ(c.color_box_clicked(SlotSide::Left), colors::grey);
    EXPECT_EQ(rig.state.paint_color_left, colors::grey);
    EXPECT_EQ(rig.state.paint_color_right, colors::cyan);
    // Each chooser opens on the colour last accepted in any of them.
    EXPECT_EQ(rig.dialogs.color_requests,
              (std::vector<ColorRef>{colors::black, colors::black, colors::cyan, colors::cyan}));
}

}  // namespace
}  // namespace vellumar
