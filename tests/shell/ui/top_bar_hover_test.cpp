// The frames around the undo/redo labels and the layer labels each put back their own
// labels; a move over one frame leaves the other bar's labels as they were.

#include <QApplication>

#include "shell/ui/click_label.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

struct FrameMove {
    const char* frame;
    std::vector<std::pair<const char*, ColorRef>> after;  // white before the move
};

const FrameMove kMoves[] = {
    {"frmundoRedo",
     {{"cmdUndo", colors::pink}, {"cmdRedo", colors::pink}, {"lblOverlay", colors::white}}},
    {"frmLayers",
     {{"lblOverlay", colors::pink}, {"cmdUndo", colors::white}, {"cmdRedo", colors::white}}},
};

using TopBarHover = testing::MainWindowFixture;

TEST_F(TopBarHover, EachFramePutsBackOnlyItsOwnLabels) {
    load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const FrameMove& move : kMoves) {
        for (const char* name : {"cmdUndo", "cmdRedo", "lblOverlay"}) {
            find<ClickLabel>(name)->set_colors(colors::white);
        }
        QWidget* frame = find(move.frame);
        const QPoint at(1, 0);
        ASSERT_EQ(QApplication::widgetAt(frame->mapToGlobal(at)), frame) << move.frame;
        QTest::mouseMove(frame, at);
        for (const auto& [name, colour] : move.after) {
            EXPECT_EQ(find<ClickLabel>(name)->back_color(), colour)
                << "over " << move.frame << ": " << name;
        }
        EXPECT_EQ(find<ClickLabel>("lblLayer1")->back_color(), colors::cyan) << move.frame;
    }
}

}  // namespace
}  // namespace vellumar
