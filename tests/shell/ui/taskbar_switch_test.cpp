// The settings panel's taskbar switches against the window's own changes: Paint mode, Open
// and New Map show and hide the bars whatever the boxes say, and never touch the boxes.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "core/bmp_file.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

// The steps the cases are made of, open to the table below.
class TaskbarSwitches : public testing::MainWindowFixture {
public:
    // The map is written afresh for each test, so the cases that open grey_map() find a real 64 x
    // 48 bitmap on disk.
    void SetUp() override {
        load();
        save_bmp(Picture::filled(64, 48, colors::grey), grey_map());
    }
    std::string grey_map() { return dir.file("MyMaps/grey.bmp"); }

    // A click on the box itself: the check box may be wider than its caption.
    void tick(const char* name) {
        auto* box = find<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // Each tick is a toggle, so this clears a box only because both start ticked; a second call
    // with the same arguments would tick them again. OK closes the panel before the next step
    // clicks elsewhere in the window.
    void clear_boxes(bool undo, bool layers) {
        click(find("lblSettings"));
        if (undo) tick("Check2");
        if (layers) tick("Check3");
        click(find<QPushButton>("cmdSettingsOK"));
    }
    void enter_paint() { click(find<QRadioButton>("OptPaint")); }
    void leave_paint() { click(find<QRadioButton>("OptTileset")); }
    // Gives Paint mode a change to ask about: after this, leaving it raises a question, while
    // enter_paint() followed directly by leave_paint() raises none.
    void paint_a_stroke() {
        enter_paint();
        click(find("cmdTool_0"));
        board_press({30, 30});
        board_release({30, 30});
        let_board_refresh();
    }
    // The answer is queued before the mode changes, because the question comes up during the
    // click. The count covers the messages recorded so far in the test, so a second call in one
    // test would fail here.
    void leave_paint_answering(MessageAnswer answer) {
        paint_a_stroke();
        dialogs.message_answers = {answer};
        leave_paint();
        ASSERT_EQ(dialogs.messages.size(), 1u);
    }
    // A stroke's changes are let go when Open asks about them.
    void open_map(std::optional<std::string> file) {
        // Queued even when no stroke was made; std::nullopt as the file then plays a cancelled
        // file dialog.
        dialogs.message_answers = {MessageAnswer::No};
        dialogs.file_answers = {file};
        click(find<ImageButton>("imgOpen"));
    }
    void new_map() {
        click(find<ImageButton>("imgNewMap"));
        click(find<QPushButton>("cmdCreate"));
    }
    // isVisibleTo asks whether the bar would show if the window did, so the result depends on the
    // bar and the parents between them, not on the window being on screen.
    bool shown(const char* bar) { return find(bar)->isVisibleTo(window.get()); }
};

struct Case {
    const char* name;
    bool undo_box_cleared;
    bool layer_box_cleared;
    std::function<void(TaskbarSwitches&)> act;
    bool undo_bar_shown;
    bool layer_bar_shown;
};

class TaskbarCase : public TaskbarSwitches, public ::testing::WithParamInterface<Case> {};

// Entering Paint hides the layer bar and leaving brings it back, whatever Check3 says. The undo
// bar returns only when a question was answered Yes or No: with Check2 cleared, an unasked leave
// gives false, true, but a leave with Yes gives true, true.
const Case kCases[] = {
    {"entering Paint hides the layer bar", false, false, [](auto& t) { t.enter_paint(); }, true,
     false},
    {"entering Paint keeps a hidden undo bar hidden", true, false, [](auto& t) { t.enter_paint(); },
     false, false},
    {"leaving Paint shows the layer bar with its box cleared", false, true,
     [](auto& t) {
         t.enter_paint();
         t.leave_paint();
     },
     true, true},
    {"leaving Paint unasked keeps a hidden undo bar hidden", true, false,
     [](auto& t) {
         t.enter_paint();
         t.leave_paint();
     },
     false, true},
    {"leaving Paint with Yes shows the undo bar with its box cleared", true, true,
     [](auto& t) { t.leave_paint_answering(MessageAnswer::Yes); }, true, true},
    {"leaving Paint with No shows the undo bar with its box cleared", true, true,
     [](auto& t) { t.leave_paint_answering(MessageAnswer::No); }, true, true},
    {"Cancel stays in Paint with the undo bar hidden", true, false,
     [](auto& t) { t.leave_paint_answering(MessageAnswer::Cancel); }, false, false},
    {"New Map shows both bars", true, true, [](auto& t) { t.new_map(); }, true, true},
    {"New Map from Paint shows both bars", true, true,
     [](auto& t) {
         t.paint_a_stroke();
         t.new_map();
     },
     true, true},
    {"Open shows both bars", true, true, [](auto& t) { t.open_map(t.grey_map()); }, true, true},
    {"Open from Paint shows both bars", true, true,
     [](auto& t) {
         t.paint_a_stroke();
         t.open_map(t.grey_map());
     },
     true, true},
    {"a cancelled Open leaves the bars hidden", true, true,
     [](auto& t) { t.open_map(std::nullopt); }, false, false},
};

TEST_P(TaskbarCase, TheBarsFollowTheWindowAndTheBoxesStayAsTheUserLeftThem) {
    const Case& c = GetParam();
    clear_boxes(c.undo_box_cleared, c.layer_box_cleared);
    // Both bars must start as their boxes say, or a bar already shown could pass for one that the
    // step brought back.
    ASSERT_EQ(shown("frmundoRedo"), !c.undo_box_cleared);
    ASSERT_EQ(shown("frmLayers"), !c.layer_box_cleared);
    c.act(*this);
    EXPECT_EQ(shown("frmundoRedo"), c.undo_bar_shown);
    EXPECT_EQ(shown("frmLayers"), c.layer_bar_shown);
    // The boxes are compared with what clear_boxes left, not with the bars: after New Map a bar
    // shows while its box stays cleared.
    EXPECT_EQ(find<QCheckBox>("Check2")->isChecked(), !c.undo_box_cleared);
    EXPECT_EQ(find<QCheckBox>("Check3")->isChecked(), !c.layer_box_cleared);
}

INSTANTIATE_TEST_SUITE_P(Ways, TaskbarCase, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // GoogleTest allows only letters, digits and underscores here and needs unique names, so "New
    // Map shows both bars" becomes New_Map_shows_both_bars. Two rows must differ in more than
    // punctuation. The cast keeps a negative char out of isalnum.
    for (char c : std::string(info.param.name)) name += std::isalnum((unsigned char)c) ? c : '_';
    return name;
});

// A box clicked after the window showed its bar acts on the bar as it is then.
TEST_F(TaskbarSwitches, AClickAfterTheWindowShowedTheBarStillActs) {
    clear_boxes(true, true);
    // Leaves both bars shown over cleared boxes, the mismatch the clicks below start from.
    new_map();
    ASSERT_TRUE(shown("frmundoRedo"));
    click(find("lblSettings"));
    // Drops the cues of the steps so far, so that only the four box clicks are counted.
    cue.played.clear();
    tick("Check2");  // ticked again: the bar stays
    EXPECT_TRUE(shown("frmundoRedo"));
    tick("Check2");  // cleared: now it goes
    EXPECT_FALSE(shown("frmundoRedo"));
    tick("Check3");
    tick("Check3");
    EXPECT_FALSE(shown("frmLayers"));
    // One cue for each click, including the ones that left the bar as it was.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>(4, "right.wav")));
}

}  // namespace
}  // namespace vellumar
