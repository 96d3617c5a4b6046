// The shortcuts every editor has, Escape and Enter, through the real window: each runs the
// handler of the control it stands for, with its cues, and none acts where it must not.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "files/ui/preview_window.h"
#include "shell/ui/click_label.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

class Shortcuts : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        load();
        window->activateWindow();
        window->editor().tile_slots().left.store.set_back_color(colors::red);
        window->board_view()->setFocus();
    }
    // A key as the user types it, to whatever has the keyboard focus.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to ? to : window.get(), Qt::Key(k), modifiers);
    }
    void stamp(QPoint at) {
        board_press(at);
        board_release(at);
        let_board_refresh();
    }
    ColorRef board_at(int x, int y) { return window->editor().board().mapstore.get_pixel(x, y); }
    bool shown(const char* name) { return find(name)->isVisible(); }
};

TEST_F(Shortcuts, UndoAndRedoAreF2AndF3WithTheirCues) {
    stamp({100, 50});
    cue.played.clear();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board_at(100, 50), colors::black);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(board_at(100, 50), colors::red);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(board_at(100, 50), colors::red);
    key(Qt::Key_Y, Qt::ControlModifier);  // nothing left to redo: no cue
    EXPECT_EQ(cue.cue_names(),
              (std::vector<std::string>{"right.wav", "right.wav", "right.wav", "right.wav"}));
    // In paint mode they take the paint ring, as F2 and F3 do.
    click(find<QRadioButton>("OptPaint"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board_at(100, 50), colors::red);
}

// A text box keeps Ctrl+Z for its own text, and New Map holds the board's keys off.
TEST_F(Shortcuts, UndoLeavesTextBoxesTheirOwnAndWaitsForNewMap) {
    stamp({100, 50});
    QTest::mouseClick(find("rightclick"), Qt::RightButton);
    auto* angle = find<QLineEdit>("txtAngle");
    angle->setFocus();
    QTest::keyClicks(angle, "5");
    EXPECT_EQ(angle->text(), "905");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(angle->text(), "90");
    EXPECT_EQ(board_at(100, 50), colors::red);
    click(find("imgNewMap"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board_at(100, 50), colors::red);
}

TEST_F(Shortcuts, FileKeysAndF1RunTheirButtons) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> done;
        const char* cue;
    };
    const Case cases[] = {
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier,
         [&] {
             return !dialogs.file_requests.empty() &&
                    dialogs.file_requests.back().title == "Save Map";
         },
         "save.wav"},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier,
         [&] {
             return !dialogs.file_requests.empty() &&
                    dialogs.file_requests.back().title == "Open Map";
         },
         "open.wav"},
        {"F1", Qt::Key_F1, Qt::NoModifier, [&] { return shown("frmHelp"); }, "assign.wav"},
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier,
         [&] { return shown("frmNewMap") && !window->board_view()->isEnabled(); }, "new.wav"},
    };
    for (const Case& c : cases) {
        cue.played.clear();
        key(c.key, c.modifiers);
        EXPECT_TRUE(c.done()) << c.name;
        EXPECT_EQ(cue.cue_names(), std::vector<std::string>{c.cue}) << c.name;
    }
}

// Escape closes what lies on top as its own button would, one at a time.
TEST_F(Shortcuts, EscapeClosesThePanelOnTopWithItsCue) {
    struct Case {
        const char* open;
        Qt::MouseButton button;
        std::vector<const char*> closes;  // what one Escape hides
        std::vector<std::string> cues;
    };
    const Case cases[] = {
        {"lblSettings", Qt::LeftButton, {"frmSettings"}, {"assign.wav"}},
        {"imgassign", Qt::LeftButton, {"frmtileAssign"}, {"assign.wav"}},
        {"imgNewMap", Qt::LeftButton, {"frmNewMap"}, {}},
        {"rightclick", Qt::RightButton, {"frmCustomR", "frmEffects"}, {}},
        {"leftclick", Qt::RightButton, {"frmCustomL", "frmEffects"}, {}},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(find(c.open), c.button);
        for (const char* panel : c.closes) ASSERT_TRUE(shown(panel)) << c.open;
        cue.played.clear();
        key(Qt::Key_Escape);
        for (const char* panel : c.closes) EXPECT_FALSE(shown(panel)) << c.open;
        EXPECT_EQ(cue.cue_names(), c.cues) << c.open;
    }
    EXPECT_TRUE(window->board_view()->isEnabled());  // Cancel gave New Map's board back
    EXPECT_EQ(window->editor().state().open_custom_panel, "");

    // Help over the settings, then New Map over both: each Escape takes the top one.
    click(find("lblSettings"));
    click(find("cmdHelp"));
    click(find("imgNewMap"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown("frmNewMap"));
    EXPECT_TRUE(shown("frmHelp"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown("frmHelp"));
    EXPECT_TRUE(shown("frmSettings"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown("frmSettings"));
    cue.played.clear();
    key(Qt::Key_Escape);  // nothing open
    EXPECT_TRUE(cue.played.empty());

    // The keyboard inside a panel goes back to the board with it closed.
    click(find("imgassign"));
    find("File1")->setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown("frmtileAssign"));
    EXPECT_EQ(QApplication::focusWidget(), window->board_view());
}

TEST_F(Shortcuts, EscapeClosesThePreviewAndTheTileSetWindowButNotInColourSelection) {
    click(find("imgpreview"));
    ASSERT_FALSE(window->isVisible());
    QTest::keyClick(window->preview_window(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->preview_window()->isVisible());

    save_bmp(Picture::filled(200, 200, colors::green), dir.file("Tiles/Moss.bmp"));
    ASSERT_NE(open_first_tileset("Moss.bmp"), nullptr);
    TilesetWindow* tiles = window->tileset_window();
    // Colour selection holds the close button off, and Escape with it.
    click(tiles->findChild<QPushButton*>("lblMasking"));
    QTest::keyClick(tiles, Qt::Key_Escape);
    EXPECT_EQ(window->tileset_window(), tiles);
    click(tiles->findChild<QPushButton*>("Command1"));
    // The presets frame lies on top: its "CANCEL" first.
    click(tiles->findChild<QPushButton*>("cmdDefault"));
    ASSERT_TRUE(tiles->findChild<QWidget*>("frmPresets")->isVisible());
    QTest::keyClick(tiles, Qt::Key_Escape);
    EXPECT_FALSE(tiles->findChild<QWidget*>("frmPresets")->isVisible());
    EXPECT_EQ(window->tileset_window(), tiles);
    cue.played.clear();
    QTest::keyClick(tiles, Qt::Key_Escape);
    EXPECT_EQ(window->tileset_window(), nullptr);
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"assign.wav"});
}

// With nothing open over the board, Escape in the main window closes the tile-set window.
TEST_F(Shortcuts, EscapeInTheMainWindowReachesTheTileSetWindowLast) {
    save_bmp(Picture::filled(200, 200, colors::green), dir.file("Tiles/Moss.bmp"));
    ASSERT_NE(open_first_tileset("Moss.bmp"), nullptr);
    click(find("lblSettings"));
    window->board_view()->setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown("frmSettings"));
    EXPECT_NE(window->tileset_window(), nullptr);
    key(Qt::Key_Escape);
    EXPECT_EQ(window->tileset_window(), nullptr);
}

// A mask build lets events run, and Escape then stops the build: it closes nothing.
TEST_F(Shortcuts, EscapeInTheMiddleOfAMaskBuildIsTheBuilds) {
    click(find("lblSettings"));
    window->board_view()->setFocus();
    loop.waiting = [&] {
        key(Qt::Key_Escape);
        key(Qt::Key_S, Qt::ControlModifier);
    };
    key(Qt::Key_F5);
    EXPECT_EQ(window->editor().state().layer_mode, LayerMode::Transparent);
    EXPECT_TRUE(shown("frmSettings"));
    EXPECT_TRUE(dialogs.file_requests.empty());
}

TEST_F(Shortcuts, EnterInNewMapIsCreateOrTheFocusedButton) {
    stamp({100, 50});
    click(find("imgNewMap"));
    // The keyboard starts on the chosen type; Down chooses the next one.
    EXPECT_EQ(QApplication::focusWidget(), find("Option1"));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_FALSE(shown("frmNewMap"));
    EXPECT_EQ(board_at(100, 50), colors::black);  // a new board
    EXPECT_EQ(board_at(48, 0), 0x808080u);        // Black (With Grid)

    stamp({100, 50});
    click(find("imgNewMap"));
    find("cmdCancelNewMap")->setFocus();
    key(Qt::Key_Enter);
    EXPECT_FALSE(shown("frmNewMap"));
    EXPECT_EQ(board_at(100, 50), colors::red);  // cancelled: the board stays
}

}  // namespace
}  // namespace vellumar
