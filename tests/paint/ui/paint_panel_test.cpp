// The paint panel on its own, over a small board: its controls, what each click asks and
// sets, and what the panel then shows.

#include "paint/ui/paint_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "core/ui/qt_colors.h"
#include "paint/paint_options.h"
#include "paint/ui/tool_icons.h"
#include "support/painting_editor.h"

namespace vellumar {
namespace {

// Mouse clicks and keys are sent to a real, shown PaintPanel, and their effect is read in three
// places: the widgets themselves, the editor's paint state, and the board's draw width and fill
// style. The panel works on rig's editor, whose dialogs are fakes, so a test queues the answers
// before it clicks and reads the recorded requests afterwards. Widgets are found by object name,
// which makes those names part of what the tests hold fixed. The two icon tests at the end need no
// panel.
class PaintPanelTest : public ::testing::Test {
protected:
    testing::PaintingEditor rig{Picture::filled(64, 48, colors::black)};
    // Declared after rig because it is built on rig.editor; members are destroyed in reverse, so
    // the panel goes before the editor it uses.
    PaintPanel panel{rig.editor, nullptr};

    // The size list is filled before the first options are chosen, and the tests start from that:
    // size 1 with the first brush option checked. EXPECT is used because GoogleTest's ASSERT
    // macros return from the function with a value a constructor cannot have.
    PaintPanelTest() {
        panel.fill_size_list();
        panel.select_first_options();
        panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    template <typename T = QWidget>
    T* find(const QString& name) {
        // A widget of another class under the same name counts as missing too. The failure is
        // recorded but the test goes on with null, hence the ASSERT_NE in some callers.
        T* widget = panel.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QPushButton* tool(int index) { return find<QPushButton>(QString("cmdTool_%1").arg(index)); }
    void click(QWidget* widget, QPoint at = {}) {
        // A null point means the centre. QPoint(0, 0) is null as well, so the top left pixel
        // cannot be asked for.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
    // The colour the widget shows at `at`, from its own painting.
    static ColorRef shown(QWidget* widget, QPoint at) {
        return from_qcolor(widget->grab().toImage().pixelColor(at));
    }
};

TEST_F(PaintPanelTest, FramesAndControlsCarryTheirNames) {
    const std::pair<const char*, const char*> frames[] = {{"Frame12", "Tools"},
                                                          {"Frame14", "Brush Size"},
                                                          {"Frame11", "Color"},
                                                          {"Frame13", "Fill Type"}};
    for (auto [name, title] : frames) EXPECT_EQ(find<QGroupBox>(name)->title(), title);

    const char* brushes[] = {"Small", "Medium", "Large", "X-Large", "Huge"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(find<QRadioButton>(QString("optBrush_%1").arg(i))->text(), brushes[i]);
    }
    const char* fills[] = {"Solid",         "Horizontal", "Vertical",      "Up Diagonal",
                           "Down Diagonal", "Cross",      "Cross Diagonal"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(find<QRadioButton>(QString("optFillType_%1").arg(i))->text(), fills[i]);
    }
    EXPECT_EQ(find<QLabel>("cmdPreview2")->text(), "PREVIEW ");
    EXPECT_NE(find<QLabel>("picColorL"), nullptr);
    EXPECT_NE(find<QLabel>("picColorR"), nullptr);
}

TEST_F(PaintPanelTest, ToolButtonsStandInOneColumnInTheirOrder) {
    struct Row {
        int index;
        const char* tooltip;
    };
    // Top to bottom, which is not the order of the indexes: 9 stands below 15, and 11 comes last.
    // Each y must be larger than the one before.
    const Row rows[] = {{0, "Point"},         {1, "Straight Line"}, {2, "Free Line"},
                        {3, "Circle"},        {4, "Filled Circle"}, {5, "Elipse"},
                        {6, "Filled Elipse"}, {7, "Rectangle"},     {8, "Filled Rectangle"},
                        {10, "Color Picker"}, {12, "Color Picker"}, {15, "Eraser"},
                        {9, "Fan"},           {11, "Color Picker"}};
    int last_y = -1;
    for (const Row& row : rows) {
        QPushButton* button = tool(row.index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), row.tooltip) << row.index;
        EXPECT_FALSE(button->icon().isNull()) << row.index;
        EXPECT_EQ(button->x(), tool(0)->x()) << row.index;
        EXPECT_GT(button->y(), last_y) << row.index;
        last_y = button->y();
    }
    // find() would record a failure for a missing widget, and here missing is what is wanted.
    EXPECT_EQ(panel.findChild<QWidget*>("cmdTool_13"), nullptr);
    EXPECT_EQ(panel.findChild<QWidget*>("cmdTool_14"), nullptr);

    // A ">" at the right edge of each button with a stored parameter.
    const std::pair<int, int> ripples[] = {{1, 3}, {2, 4}, {3, 5}, {4, 6},
                                           {5, 2}, {6, 7}, {7, 8}, {8, 11}};
    for (auto [number, index] : ripples) {
        auto* ripple = find<QPushButton>(QString("cmdRipple%1").arg(number));
        ASSERT_NE(ripple, nullptr);
        EXPECT_EQ(ripple->text(), ">");
        EXPECT_EQ(ripple->y(), tool(index)->y()) << number;
        // QRect::right() is the last column inside, x + width - 1: for a button at x 10, 20 wide,
        // it is 29, and the ripple box starts at 30.
        EXPECT_EQ(ripple->x(), tool(index)->geometry().right() + 1) << number;
    }
}

TEST_F(PaintPanelTest, OnlyTheSelectedToolIsRed) {
    const QPoint edge{2, 11};  // inside the border, beside the icon
    for (const ToolButton& t : tool_buttons()) {
        EXPECT_EQ(shown(tool(t.index), edge), colors::white) << t.index;
    }
    // The third click returns to a tool that has already been red and then white again, so a
    // colour left over from an earlier choice would show.
    for (int index : {3, 15, 3}) {
        click(tool(index));
        for (const ToolButton& t : tool_buttons()) {
            const ColorRef expected = t.index == index ? colors::red : colors::white;
            EXPECT_EQ(panel.tool_button_back_color(t.index), expected) << index << " " << t.index;
            EXPECT_EQ(shown(tool(t.index), edge), expected) << index << " " << t.index;
        }
    }
    EXPECT_EQ(rig.paint.active_tool, PaintTool::Circle);
}

TEST_F(PaintPanelTest, RippleBoxesAskForTheirToolsParameterWithinTheirRanges) {
    const std::string shape = "1 = Normal\r\n2 = Ripple Effect";
    struct Case {
        int number;
        int tool_index;
        std::string prompt;
        const char* taken;    // an answer at the range's edge or between whole numbers
        const char* refused;  // just outside the range, or not a number
        std::int16_t value;   // tool_value after `taken`
    };
    // The text is stored as typed while tool_value gets a whole number: "1.5" stays "1.5" and
    // gives 2. The limits themselves are allowed, -10000 and 10000 among them, but 10001 and
    // -10000.5 are not.
    const Case cases[] = {
        {1, 3, shape, "1.5", "2.5", 2},
        {2, 4, shape, "2", "0.5", 2},
        {3, 5, shape, "1", "abc", 1},
        {4, 6, shape, "2", "", 2},
        {5, 2, "Insert a numerical value. (This will stretch out the freehand stroke)", "-10000",
         "10001", -10000},
        {6, 7, shape, "1", "3", 1},
        {7, 8, shape, "2", "-1", 2},
        {8, 11,
         "Insert a numerical value. (This will either shrink or stretch out the lines)\r\n"
         "Default value is 0",
         "10000", "-10000.5", 10000},
    };
    for (const Case& c : cases) {
        const std::string before = rig.paint.tool_params[std::size_t(c.tool_index)];
        rig.dialogs.input_answers = {c.refused, c.taken};
        auto* ripple = find<QPushButton>(QString("cmdRipple%1").arg(c.number));
        click(ripple);
        EXPECT_EQ(rig.paint.tool_params[std::size_t(c.tool_index)], before) << c.number;
        click(ripple);
        EXPECT_EQ(rig.paint.tool_params[std::size_t(c.tool_index)], c.taken) << c.number;
        EXPECT_EQ(rig.paint.tool_value, c.value) << c.number;
        ASSERT_GE(rig.dialogs.input_titles.size(), 2u);
        EXPECT_EQ(rig.dialogs.input_titles.back(), "Special Effect");
        EXPECT_EQ(rig.dialogs.input_prompts.back(), c.prompt) << c.number;
        // The second box proposes what the first left: the stored parameter.
        EXPECT_EQ(rig.dialogs.input_proposals.end()[-2], before) << c.number;
    }
}

TEST_F(PaintPanelTest, BrushOptionsAndTheSizeCombo) {
    auto* sizes = find<QComboBox>("cboSize");
    ASSERT_EQ(sizes->count(), 100);
    EXPECT_EQ(sizes->currentText(), "1");
    auto option = [&](int i) { return find<QRadioButton>(QString("optBrush_%1").arg(i)); };
    EXPECT_TRUE(option(0)->isChecked());

    click(option(4));  // "Huge"
    EXPECT_EQ(sizes->currentText(), "40");
    EXPECT_EQ(sizes->count(), 100);
    EXPECT_EQ(rig.board.map.draw_width(), 40);
    EXPECT_EQ(rig.board.mapstore.draw_width(), 40);

    // Typing as a user does: a click puts the keyboard focus in the box, and the keys go to
    // whichever widget holds it. Every key released reads the text; a fraction draws a whole
    // width, halves to even; a text that is not a positive number keeps the size.
    panel.activateWindow();
    // Without an active window QApplication::focusWidget() can be null, and the keys below would
    // have nowhere to go.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QLineEdit* typed = sizes->lineEdit();
    const struct {
        const char* keys;
        float size;
        int width;
    } cases[] = {
        {"7", 7, 7},     {"2.5", 2.5f, 2}, {"3.5", 3.5f, 4}, {"1000", 1000, 1000},
        {"abc", 40, 40}, {"-3", 40, 40},   {"0", 40, 40},
    };
    for (const auto& c : cases) {
        // Starting at 40 each time makes a refused text visible: the size must still be 40. The
        // clear() below sends no key, so the size changes only as the case's own keys are
        // released.
        click(option(4));  // "Huge", 40
        click(typed);
        typed->clear();
        QTest::keyClicks(QApplication::focusWidget(), c.keys);
        // An editable QComboBox completes typed text from its list by default; the box must still
        // hold just the keys sent.
        EXPECT_EQ(typed->text(), c.keys);
        // Typing unchecks the brush options even when the text is refused and the size stays 40.
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(option(i)->isChecked()) << c.keys << " " << i;
        EXPECT_EQ(rig.state.brush_size, c.size) << c.keys;
        EXPECT_EQ(rig.board.map.draw_width(), c.width) << c.keys;
        EXPECT_EQ(rig.board.mapstore.draw_width(), c.width) << c.keys;
    }
    // Each key counts as it is released: "7" and then ".5" make 7.5, which draws 8 wide.
    typed->clear();
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(rig.state.brush_size, 7.0f);
    QTest::keyClicks(QApplication::focusWidget(), ".5");
    EXPECT_EQ(rig.state.brush_size, 7.5f);
    EXPECT_EQ(rig.board.map.draw_width(), 8);
    // Keys sent to the line edit itself count the same.
    typed->clear();
    QTest::keyClicks(typed, "12");
    EXPECT_EQ(rig.state.brush_size, 12.0f);

    // A line of the list chosen; then the eraser is five wider and another tool is not.
    click(option(1));
    sizes->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it. Index 2 holds size 3.
    emit sizes->activated(2);
    EXPECT_FALSE(option(1)->isChecked());
    EXPECT_EQ(rig.state.brush_size, 3.0f);
    // The eraser draws 3 + 5 = 8 wide. Back on the straight line the width is 3 again, so the
    // extra belongs to the tool and does not build up in the chosen size.
    click(tool(15));
    EXPECT_EQ(rig.board.map.draw_width(), 8);
    click(tool(1));
    EXPECT_EQ(rig.board.map.draw_width(), 3);
}

TEST_F(PaintPanelTest, AFillTypeActsOnTheBoardAtOnce) {
    click(tool(3));  // the circle, an outline tool
    const FillStyle styles[] = {
        FillStyle::Solid,          FillStyle::HorizontalLine,   FillStyle::VerticalLine,
        FillStyle::UpwardDiagonal, FillStyle::DownwardDiagonal, FillStyle::Cross,
        FillStyle::DiagonalCross};
    // Counting down makes each click pick a different option from the one before and leaves Solid
    // for last. The board takes the style even with an outline tool chosen, though the circle
    // itself is drawn unfilled.
    for (int i = 6; i >= 0; --i) {
        click(find(QString("optFillType_%1").arg(i)));
        // fill_type holds the FillStyle value, not the button's index.
        EXPECT_EQ(rig.paint.fill_type, int(styles[i])) << i;
        EXPECT_EQ(rig.board.map.fill_style(), styles[i]) << i;
        EXPECT_EQ(rig.board.mapstore.fill_style(), styles[i]) << i;
    }
}

TEST_F(PaintPanelTest, ColourBoxesShowTheChosenColourAndTheLastAcceptedOnCancel) {
    auto* left = find<QLabel>("picColorL");
    auto* right = find<QLabel>("picColorR");
    const QPoint middle = left->rect().center();
    const QPoint right_only = right->rect().bottomRight() - QPoint(3, 3);  // not under the left box
    EXPECT_EQ(shown(left, middle), colors::yellow);
    EXPECT_EQ(shown(right, right_only), colors::white);

    rig.dialogs.color_answers = {rgb(10, 120, 250), std::nullopt, std::nullopt};
    click(left);
    EXPECT_EQ(rig.state.paint_color_left, rgb(10, 120, 250));
    EXPECT_EQ(shown(left, middle), rgb(10, 120, 250));
    // Cancel: the box takes the colour last accepted, in either box.
    click(right, right_only);
    EXPECT_EQ(rig.state.paint_color_right, rgb(10, 120, 250));
    EXPECT_EQ(panel.color_box_color(SlotSide::Right), rgb(10, 120, 250));
    EXPECT_EQ(shown(right, right_only), rgb(10, 120, 250));
    // The first dialog opens on black, not on the left box's yellow; the second opens on the
    // colour accepted just before.
    EXPECT_EQ(rig.dialogs.color_requests,
              (std::vector<ColorRef>{colors::black, rgb(10, 120, 250)}));

    // Where the boxes overlap, the left one is on top.
    const QPoint overlap = right->mapTo(&panel, QPoint(2, 2));
    // The right box's corner at (2,2) lies under the left box; childAt() takes panel coordinates,
    // hence the mapping.
    EXPECT_EQ(panel.childAt(overlap), left);
}

TEST_F(PaintPanelTest, PreviewLabelAsksForThePreview) {
    QSignalSpy asked(&panel, &PaintPanel::previewClicked);
    QTest::mouseClick(find("cmdPreview2"), Qt::RightButton);
    EXPECT_EQ(asked.count(), 0);
    click(find("cmdPreview2"));
    EXPECT_EQ(asked.count(), 1);
}

TEST(ToolIcons, EachToolHasAPictureOfItsOwn) {
    std::vector<QImage> seen;
    for (const ToolButton& t : tool_buttons()) {
        QImage icon = tool_icon(t.index, 20).toImage();
        ASSERT_EQ(icon.size(), QSize(20, 20)) << t.index;
        // A pixel counts as inked when it is more than half opaque; the minimum keeps an empty
        // picture from passing as merely different from the others.
        int inked = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) inked += qAlpha(icon.pixel(x, y)) > 128;
        }
        EXPECT_GT(inked, 8) << t.index;
        for (const QImage& other : seen) EXPECT_NE(icon, other) << t.index;
        seen.push_back(icon);
    }
    EXPECT_TRUE(tool_icon(13, 20).isNull());
}

TEST(ToolIcons, MarksDrawOnTheTwentyGridAndSkipUnknownWords) {
    // At 40 pixels a grid unit is 2 wide, so the box from 0 to 10 reaches to about pixel 20: (5,5)
    // is inside, (30,30) outside and still transparent.
    QImage box = icon_from_marks("c r B 0 0 10 10", 40).toImage();
    EXPECT_EQ(box.pixelColor(5, 5), QColor(220, 40, 40));
    EXPECT_EQ(box.pixelColor(30, 30).alpha(), 0);
    // Empty text, unknown words and marks short of their numbers, such as B with three of its
    // four, must still give an icon of the asked size.
    for (const char* odd : {"", "zz 3 4", "l", "c", "o 1 2", "w", "q 1", "B 1 2 3"}) {
        QImage drawn = icon_from_marks(odd, 20).toImage();
        EXPECT_EQ(drawn.size(), QSize(20, 20)) << odd;
    }
}

}  // namespace
}  // namespace vellumar
