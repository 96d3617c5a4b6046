// "Undo steps" in the settings panel, through the real window: the tile ring and the paint ring
// keep as many steps as it says.

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "core/ui/surface_view.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

class UndoStepsSetting : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        load();
        window->editor().tile_slots().left.store.set_back_color(colors::red);
    }
    // Types the number into the box and leaves it, as the user does.
    void set_undo_steps(const char* steps) {
        click(find("lblSettings"));
        auto* box = find<QSpinBox>("txtUndoSteps");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, steps);
        QTest::keyClick(box, Qt::Key_Return);
        click(find("cmdSettingsOK"));
    }
    QPoint place(int i) const { return {10 + 50 * i, 10}; }
    void stamps(int count) {
        for (int i = 0; i < count; ++i) {
            board_press(place(i));
            board_release(place(i));
            let_board_refresh();
        }
    }
    // How many of the first `count` stamps or points, in `color`, are still on the board.
    int stamps_left(int count, ColorRef color = colors::red) {
        int left = 0;
        for (int i = 0; i < count; ++i) {
            left +=
                window->editor().board().mapstore.get_pixel(place(i).x(), place(i).y()) == color;
        }
        return left;
    }
    void undos(int count) {
        window->board_view()->setFocus();
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        }
    }
};

TEST_F(UndoStepsSetting, TenStepsKeepTenStampsAndNoMore) {
    set_undo_steps("10");
    EXPECT_EQ(find<QSpinBox>("txtUndoSteps")->value(), 10);
    stamps(12);
    cue.played.clear();
    undos(12);
    EXPECT_EQ(stamps_left(12), 2);
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>(10, "right.wav"));  // the rest: none
    // And all ten come back.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    }
    EXPECT_EQ(stamps_left(12), 12);
}

TEST_F(UndoStepsSetting, TheDefaultIsThreeAndTheBoxKeepsToThreeToAHundred) {
    open_settings();
    auto* box = find<QSpinBox>("txtUndoSteps");
    EXPECT_EQ(box->value(), 3);
    click(find("cmdSettingsOK"));
    stamps(5);
    undos(5);
    EXPECT_EQ(stamps_left(5), 2);
    set_undo_steps("500");
    EXPECT_LE(box->value(), 100);
    set_undo_steps("1");
    EXPECT_GE(box->value(), 3);
}

// The paint ring takes the same depth.
TEST_F(UndoStepsSetting, StrokesInPaintModeKeepAsManySteps) {
    set_undo_steps("6");
    click(find<QRadioButton>("OptPaint"));
    click(find("cmdTool_0"));  // the point
    stamps(8);
    ASSERT_EQ(stamps_left(8, colors::yellow), 8);
    undos(8);
    EXPECT_EQ(stamps_left(8, colors::yellow), 2);
}

}  // namespace
}  // namespace vellumar
