// The names the file dialogs offer and what the status line is told of each file written:
// Save Map offers the map's name, the export the same name as a colour map in the folder of
// the last export.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/bmp_file.h"
#include "support/editor_fixture.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

// The program folder, made before the editor that lives in it.
struct ProgramFolder {
    testing::TempDir dir;
};

struct SuggestedNames : ::testing::Test, ProgramFolder, testing::EditorFixture {
    testing::TempDir elsewhere;

    SuggestedNames() : EditorFixture(dir.path().string()) {
        std::filesystem::create_directories(dir.path() / "MyMaps");
        editor.start_up();
        forget_what_happened();
    }
    void open(const std::string& path) {
        dialogs.file_answers = {path};
        editor.open_clicked();
    }
    // The name the next Save Map dialog offers; the dialog is cancelled.
    std::string save_offers() {
        dialogs.file_requests.clear();
        editor.save_clicked();
        return dialogs.file_requests.empty() ? "(no dialog)"
                                             : dialogs.file_requests[0].proposed_name;
    }
};

TEST_F(SuggestedNames, SaveMapOffersTheMapsNameAsABitmap) {
    EXPECT_EQ(save_offers(), "");  // a new board has no name yet
    save_bmp(Picture::filled(640, 32, colors::red), dir.file("three_isles.bmp"));
    open(dir.file("three_isles.bmp"));
    EXPECT_EQ(save_offers(), "three_isles.bmp");
    // A colour map names the map too, though it is not a bitmap to save over.
    dialogs.file_answers = {elsewhere.file("cave.png")};
    editor.export_clicked();
    open(elsewhere.file("cave.png"));
    EXPECT_EQ(state.map_file, "");
    EXPECT_EQ(save_offers(), "cave.bmp");
    editor.create_clicked(BoardType::WhiteGrid);
    EXPECT_EQ(save_offers(), "");
}

TEST_F(SuggestedNames, TheExportOffersTheNameAsPngInTheFolderOfTheLastExport) {
    save_bmp(Picture::filled(640, 32, colors::red), dir.file("three_isles.bmp"));
    open(dir.file("three_isles.bmp"));
    dialogs.file_requests.clear();
    dialogs.file_answers = {elsewhere.file("for_the_game.png")};
    editor.export_clicked();
    dialogs.file_answers = {std::nullopt};
    editor.export_clicked();
    ASSERT_EQ(dialogs.file_requests.size(), 2u);
    EXPECT_EQ(dialogs.file_requests[0].initial_folder, editor.save_load_folder());
    EXPECT_EQ(dialogs.file_requests[0].proposed_name, "three_isles.png");
    EXPECT_EQ(std::filesystem::path(dialogs.file_requests[1].initial_folder), elsewhere.path());
    EXPECT_EQ(dialogs.file_requests[1].proposed_name, "three_isles.png");
    EXPECT_EQ(view.notes, (std::vector<std::string>{"Exported for_the_game.png"}));
    // The export names nothing: the map is still three_isles.bmp.
    EXPECT_EQ(state.last_map_file, dir.file("three_isles.bmp"));
}

// Each way a map is written tells the status line once, and only when the file was written.
TEST_F(SuggestedNames, EveryWrittenFileIsToldAndNothingElse) {
    board.mapstore.set_pixel(1, 1, colors::red);
    state.dirty = true;
    dialogs.file_answers = {std::nullopt};  // Save Map cancelled
    editor.save_clicked();
    dialogs.file_answers = {dir.file("no-such-folder/x.bmp")};  // a save that fails
    editor.save_clicked();
    EXPECT_TRUE(view.notes.empty());
    dialogs.file_answers = {dir.file("first.bmp")};
    editor.save_clicked();
    EXPECT_FALSE(state.dirty);
    state.dirty = true;
    // Open's question, answered Yes, saves before the open dialog, which is cancelled.
    dialogs.message_answers = {MessageAnswer::Yes};
    dialogs.file_answers = {dir.file("second.bmp"), std::nullopt};
    editor.open_clicked();
    EXPECT_EQ(view.notes, (std::vector<std::string>{"Saved first.bmp", "Saved second.bmp"}));
    EXPECT_EQ(state.last_map_file, dir.file("second.bmp"));
    EXPECT_GE(view.count("status"), 2);
}

TEST_F(SuggestedNames, BoardEventsTellTheStatusLineOfTheUnsavedMark) {
    editor.board_mouse_down(MouseButton::Left, 10, 10);
    EXPECT_TRUE(state.dirty);
    EXPECT_EQ(view.count("status"), 1);
    editor.board_mouse_up(MouseButton::Left, 10, 10);
    EXPECT_EQ(view.count("status"), 2);
}

}  // namespace
}  // namespace vellumar
