// The left panel's image buttons and the command buttons they stand for: each lies exactly
// over its pressed picture, shows it while pressed, commits the board when its rule says,
// runs its operation on the release and plays its cue; the command button does the same
// work without the cue.

#include <QLabel>
#include <QPushButton>
#include <functional>

#include "core/bmp_file.h"
#include "files/ui/preview_window.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
namespace {

// When the board is committed (Map takes Mapstore's drawing) around an image button's click.
enum class Commit { Never, OnPress, OnRelease };

struct ImageButtonRow {
    const char* button;
    const char* pressed;
    const char* command;  // the hidden command button that does the same work
    const char* caption;  // the command button's
    const char* cue;
    Commit commit;
    const char* shows;  // what the operation brings up
};

const ImageButtonRow kButtons[] = {
    {"imgNewMap", "imgNewMap2", "Command8", "New Map", "new.wav", Commit::Never, "frmNewMap"},
    {"imgOpen", "imgOpen2", "Command6", "Open", "open.wav", Commit::OnRelease,
     "the Open Map dialog"},
    {"imgSave", "imgSave2", "Command7", "Save", "save.wav", Commit::OnRelease,
     "the Save Map dialog"},
    {"imgassign", "Image6", "Cmdtileassign", "Tile Assign", "assign.wav", Commit::OnPress,
     "frmtileAssign"},
    {"imgset11", "imgset12", "Mapbutton_0", "Tile Set 1", "set.wav", Commit::OnRelease,
     "tile set 0"},
    {"imgset21", "imgset22", "Mapbutton_1", "Tile Set 2", "set.wav", Commit::OnRelease,
     "tile set 1"},
    {"imgset31", "imgset32", "Mapbutton_2", "Tile Set 3", "set.wav", Commit::OnRelease,
     "tile set 2"},
    {"imgset41", "imgset42", "Mapbutton_3", "Tile Set 4", "set.wav", Commit::OnRelease,
     "tile set 3"},
    {"imgpreview", "Image8", "zoom", "View Zoom Out", "preview.wav", Commit::Never, "the preview"},
};

class LeftPanel : public testing::MainWindowFixture,
                  public ::testing::WithParamInterface<ImageButtonRow> {
protected:
    void SetUp() override {
        load();
        // Every tile-set button has a file bound, so each opens a window.
        save_bmp(testing::noise(96, 96, 5), dir.file("Tiles/Sand.bmp"));
        click(find<ImageButton>("imgassign"));
        for (int i = 0; i < 4; ++i) choose_tileset_file(i, "Sand.bmp");
        click(find<QPushButton>("cmdOK"));
        cue.played.clear();
    }

    // A pixel drawn on Mapstore alone: Map's picture shows it once the board is committed.
    void draw_uncommitted() { window->editor().board().mapstore.set_pixel(3, 3, colors::red); }
    bool committed() { return window->editor().board().map.picture().at(3, 3) == colors::red; }

    // Whether the operation has brought up what the row names.
    bool shows(const std::string& what) {
        if (what.rfind("frm", 0) == 0) {
            // A panel that has never opened may not be made yet.
            const QWidget* panel = window->findChild<QWidget*>(what.c_str());
            return panel && panel->isVisible();
        }
        if (what == "the Open Map dialog" || what == "the Save Map dialog") {
            return !dialogs.file_requests.empty() &&
                   "the " + dialogs.file_requests.back().title + " dialog" == what;
        }
        if (what == "the preview") {
            return window->preview_window() && window->preview_window()->isVisible();
        }
        return window->tileset_window() &&
               "tile set " + std::to_string(window->editor().tileset_window_state().open_tileset) ==
                   what;
    }
};

TEST_P(LeftPanel, ThePressShowsThePressedPictureAndTheReleaseRunsTheOperation) {
    const ImageButtonRow& row = GetParam();
    auto* button = find<ImageButton>(row.button);
    QLabel* pressed = find<QLabel>(row.pressed);
    EXPECT_EQ(button->pressed_image(), pressed);
    EXPECT_EQ(pressed->geometry(), button->geometry());
    EXPECT_NE(pressed->pixmap().toImage(), button->pixmap().toImage());
    // The top picture lies over the pressed one.
    const QObjectList& order = button->parentWidget()->children();
    EXPECT_GT(order.indexOf(button), order.indexOf(pressed));

    draw_uncommitted();
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->pixmap().isNull());  // the pressed picture shows through
    EXPECT_EQ(committed(), row.commit == Commit::OnPress);
    EXPECT_FALSE(shows(row.shows));
    EXPECT_TRUE(cue.played.empty());

    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(button->pixmap().isNull());
    EXPECT_EQ(committed(), row.commit != Commit::Never);
    EXPECT_TRUE(shows(row.shows));
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{row.cue});
}

TEST_P(LeftPanel, TheCommandButtonDoesTheWorkWithoutTheCue) {
    const ImageButtonRow& row = GetParam();
    auto* command = find<QPushButton>(row.command);
    EXPECT_EQ(command->text(), row.caption);
    command->click();
    EXPECT_TRUE(shows(row.shows));
    EXPECT_TRUE(cue.played.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryButton, LeftPanel, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace vellumar
