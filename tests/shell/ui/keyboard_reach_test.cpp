// The keyboard reaches the window: Tab goes through the controls the user sees, in reading
// order, and Space or Enter press the one that has the focus, as the mouse would.

#include <QApplication>
#include <QRadioButton>
#include <QStringList>
#include <functional>

#include "core/ui/surface_view.h"
#include "files/ui/preview_window.h"
#include "shell/ui/click_label.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

class KeyboardReach : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        load();
        window->resize(1366, 749);
        // Focus goes only to widgets of the active window; a window of an earlier test
        // in the same process may still hold that.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Space over the board pans instead of pressing the focused control; the pointer
        // may still be where an earlier test left it.
        QTest::mouseMove(find("imgNewMap"));
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to ? to : window.get(), Qt::Key(k), modifiers);
    }
    QString focus_name() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString("(none)");
    }
    // The names Tab reaches from the focus, until it comes back round (at most `limit`),
    // one line each.
    std::string tab_round(int limit = 80) {
        QStringList names;
        for (int i = 0; i < limit; ++i) {
            key(Qt::Key_Tab);
            if (!names.isEmpty() && focus_name() == names.first()) break;
            names << focus_name();
        }
        return names.join("\n").toStdString();
    }
};

TEST_F(KeyboardReach, TabGoesThroughWhatShowsInReadingOrder) {
    window->setFocus();
    // The mode options are one stop, at the chosen one, as a group of options always is.
    const std::string at_start =
        QStringList{"imgNewMap",     "imgOpen",    "imgSave",     "OptTileset",  "imgassign",
                    "imgset11",      "imgset21",   "imgset31",    "imgset41",    "imgpreview",
                    "leftclick",     "rightclick", "lblSettings", "cmdUndo",     "cmdRedo",
                    "lblLayer1",     "lblOverlay", "lblDelMode",  "lblSnapMode", "cmdSnapNum",
                    "cmdExportGame", "Map"}
            .join("\n")
            .toStdString();
    EXPECT_EQ(tab_round(), at_start);
    // Shift+Tab goes the other way.
    key(Qt::Key_Backtab);
    EXPECT_EQ(focus_name(), "Map");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focus_name(), "cmdExportGame");

    // An open panel comes after the board; what it covers drops out.
    click(find("lblSettings"));
    const std::string with_settings = tab_round();
    EXPECT_NE(with_settings.find("Map\ncmdMusic\ncmdEffects\nCheck1\nCombo1\nchkAntiAlias"),
              std::string::npos)
        << with_settings;
    EXPECT_NE(with_settings.find("txtUndoSteps\ncmdHelp\ncmdSettingsOK"), std::string::npos)
        << with_settings;

    // In Paint mode the paint panel's controls take the place of those it covers.
    click(find("cmdSettingsOK"));
    // The arrows choose the other mode option, as its click does.
    find("OptTileset")->setFocus();
    key(Qt::Key_Right);
    ASSERT_EQ(window->editor().state().edit_mode, EditMode::Paint);
    window->setFocus();
    std::string painting = "\n";
    painting.append(tab_round()).append("\n");
    // Where a name stands as a line of its own in the round.
    const auto at = [&](const char* name) {
        std::string line = std::string(1, '\n').append(name).append(1, '\n');
        return painting.find(line);
    };
    for (const char* covered : {"imgassign", "imgset11", "imgpreview", "leftclick", "lblSettings",
                                "lblLayer1", "lblSnapMode"}) {
        EXPECT_EQ(at(covered), std::string::npos) << covered;
    }
    EXPECT_LT(at("OptPaint"), at("cmdTool_0"));
    EXPECT_LT(at("cmdTool_0"), at("cmdTool_1"));
    EXPECT_LT(at("cmdTool_11"), at("optBrush_0"));  // the tools' column, then the next
    EXPECT_LT(at("optBrush_0"), at("picColorL"));
    EXPECT_LT(at("picColorL"), at("cmdPreview2"));
    EXPECT_NE(at("cmdPreview2"), std::string::npos);
    // Never the command buttons beyond the left panel's edge.
    for (const std::string& round : {at_start, with_settings, painting}) {
        for (const char* hidden : {"Command8", "Command6", "Command7", "Mapbutton_0", "zoom"}) {
            EXPECT_EQ(round.find(hidden), std::string::npos) << hidden;
        }
    }
}

TEST_F(KeyboardReach, SpaceAndEnterPressTheFocusedControl) {
    struct Case {
        const char* control;
        int key;
        std::function<bool()> done;
        std::vector<std::string> cues;
    };
    auto shown = [this](const char* name) {
        QWidget* panel = find(name);
        return panel && panel->isVisible();
    };
    const Case cases[] = {
        {"imgassign", Qt::Key_Space, [&] { return shown("frmtileAssign"); }, {"assign.wav"}},
        {"lblSettings", Qt::Key_Return, [&] { return shown("frmSettings"); }, {"assign.wav"}},
        {"lblSnapMode",
         Qt::Key_Space,
         [&] { return !window->editor().state().snap_on; },
         {"preview.wav"}},
        {"cmdSnapNum", Qt::Key_Return, [&] { return dialogs.input_titles.size() == 1u; }, {}},
        {"leftclick", Qt::Key_Space, [] { return true; }, {"preview.wav"}},  // a turn's cue
        {"rightclick", Qt::Key_Menu, [&] { return shown("frmCustomR"); }, {"left.wav"}},
        {"imgNewMap", Qt::Key_Enter, [&] { return shown("frmNewMap"); }, {"new.wav"}},
    };
    for (const Case& c : cases) {
        find(c.control)->setFocus();
        cue.played.clear();
        key(c.key);
        EXPECT_TRUE(c.done()) << c.control;
        EXPECT_EQ(cue.cue_names(), c.cues) << c.control;
    }
}

// The image button shows its pressed picture while the key is down, as under the mouse, and
// a press whose release goes elsewhere runs nothing.
TEST_F(KeyboardReach, AnImageButtonHeldByAKeyShowsPressed) {
    // Tile Assign is made the first time it opens.
    auto tile_assign_shown = [this] {
        const QWidget* panel = window->findChild<QWidget*>("frmtileAssign");
        return panel && panel->isVisible();
    };
    auto* button = find<ImageButton>("imgassign");
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_TRUE(button->shows_pressed());
    EXPECT_FALSE(tile_assign_shown());
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_FALSE(button->shows_pressed());
    EXPECT_TRUE(tile_assign_shown());
    click(find("cmdOK"));

    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    find("imgSave")->setFocus();
    QTest::keyRelease(find("imgSave"), Qt::Key_Space);
    EXPECT_FALSE(button->shows_pressed());
    EXPECT_FALSE(tile_assign_shown());
    EXPECT_TRUE(dialogs.file_requests.empty());
}

// A click on an image button, a label or a slot display leaves the keyboard focus where it
// was, so the board keeps it.
TEST_F(KeyboardReach, ClicksLeaveTheFocusWhereItWas) {
    window->board_view()->setFocus();
    for (const char* name : {"lblSnapMode", "lblDelMode", "imgassign", "leftclick"}) {
        click(find(name));
        EXPECT_EQ(QApplication::focusWidget(), window->board_view()) << name;
    }
}

}  // namespace
}  // namespace vellumar
