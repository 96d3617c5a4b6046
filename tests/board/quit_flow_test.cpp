/*
 * Runs run_quit with scripted dialogs and a temporary folder, and checks its outcome together with
 * the dirty flag, the recorded dialogs and the file on disk. A test queues its answers in the
 * order the questions come: first whether to save, then the file name, then whether to replace an
 * existing file. A clean board or a No to the first question ends the program; after a Yes, only a
 * completed save does, and otherwise the flag stays set and editing goes on.
 */
#include "board/quit_flow.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/bmp_file.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using testing::FakeDialogs;
using testing::TempDir;

struct QuitFixture : ::testing::Test {
    TempDir dir;
    // Members are initialised in the order of declaration, so dir must stay above app, which takes
    // its path.
    AppDir app{dir.path().string()};
    EditorState state;
    Surface mapstore{40, 30, true, true};
    FakeDialogs dialogs;

    // The red pixel gives the board a mark that the comparison with the saved file can find.
    QuitFixture() { mapstore.set_pixel(3, 4, colors::red); }
};

TEST_F(QuitFixture, CleanBoardEndsWithoutAQuestion) {
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::EndProgram);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(QuitFixture, NoEndsWithoutSaving) {
    state.dirty = true;
    dialogs.message_answers = {MessageAnswer::No};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::EndProgram);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Would you like to save your map before you quit?");
    EXPECT_EQ(dialogs.messages[0].title, "The Vellumar - Save?");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(dialogs.file_requests.empty());
}

TEST_F(QuitFixture, YesSavesTheCommittedBoardAndEnds) {
    state.dirty = true;
    dialogs.message_answers = {MessageAnswer::Yes};
    dialogs.file_answers = {dir.file("map.bmp")};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::EndProgram);
    ASSERT_EQ(dialogs.file_requests.size(), 1u);
    const FileDialogRequest& request = dialogs.file_requests[0];
    EXPECT_EQ(request.title, "Save Map");
    EXPECT_EQ(request.filter, "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(request.default_extension, ".bmp");
    EXPECT_EQ(request.initial_folder, app.my_maps());
    EXPECT_TRUE(load_bmp(dir.file("map.bmp")).same_pixels(mapstore.snapshot()));
    EXPECT_FALSE(state.dirty);
}

TEST_F(QuitFixture, CancelledSaveDialogKeepsTheProgramOpen) {
    state.dirty = true;
    dialogs.message_answers = {MessageAnswer::Yes};
    // An empty optional plays the user cancelling the file dialog.
    dialogs.file_answers = {std::nullopt};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::KeepEditing);
    EXPECT_TRUE(state.dirty);
}

TEST_F(QuitFixture, FailedSaveIsToldAndKeepsTheProgramOpen) {
    state.dirty = true;
    dialogs.message_answers = {MessageAnswer::Yes};
    // The folder is never created, so writing the file fails after the dialog has returned a name.
    std::string target = dir.file("no-such-folder/map.bmp");
    dialogs.file_answers = {target};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::KeepEditing);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_NE(dialogs.messages[1].text.find(target), std::string::npos);
    EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Critical);
    EXPECT_TRUE(state.dirty);
}

TEST_F(QuitFixture, SavingOverAnotherMapIsAskedAsSaveMapAsks) {
    // An 8 x 8 blue picture differs from the 40 x 30 board in size and colour, so an overwrite
    // would show.
    const Picture other = Picture::filled(8, 8, colors::blue);
    save_bmp(other, dir.file("other.bmp"));
    state.dirty = true;
    // Yes answers the question about saving and No the one about replacing, which sends the user
    // back to the editor.
    dialogs.message_answers = {MessageAnswer::Yes, MessageAnswer::No};
    dialogs.file_answers = {dir.file("other.bmp")};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::KeepEditing);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "other.bmp already exists.\r\nDo you want to replace it?");
    EXPECT_TRUE(load_bmp(dir.file("other.bmp")).same_pixels(other));
    EXPECT_TRUE(state.dirty);
}

}  // namespace
}  // namespace vellumar
