/*
 * Checks what happens to unsaved changes when the board is about to be replaced or the program is
 * about to end. offer_to_save asks its question if the state is dirty, saves on Yes and says
 * whether the board may go; run_quit gives the same choice for ending the program, with the map
 * folder taken from AppDir. Fake dialogs supply the queued answers and record what was asked,
 * while saves go to real files in a temporary folder. A save that is cancelled or refused keeps
 * the board, and one that fails reaches the caller as an exception.
 */
#include "files/unsaved_changes.h"

#include <gtest/gtest.h>

#include "core/bmp_file.h"
#include "files/map_files.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using testing::FakeDialogs;
using testing::kBoxLeft;
using testing::TempDir;

// Shared by two suites through the aliases below. It starts dirty, so the tests for an unchanged
// board have to clear the flag first.
struct UnsavedFixture : ::testing::Test {
    TempDir dir;
    AppDir app{dir.path().string()};
    EditorState state;
    Surface mapstore{40, 30, true, true};
    FakeDialogs dialogs;

    UnsavedFixture() {
        // One red pixel makes the board differ from a blank one, so comparing a saved file with it
        // means something.
        mapstore.set_pixel(3, 4, colors::red);
        state.dirty = true;
    }
};

using OfferToSave = UnsavedFixture;

TEST_F(OfferToSave, TheAnswerDecidesWhetherTheBoardMayGo) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        std::optional<std::string> save_to;  // the Save Map dialog's answer
        UnsavedOutcome expected;
        bool saved;
    };
    const Case cases[] = {
        {"No", MessageAnswer::No, std::nullopt, UnsavedOutcome::Proceed, false},
        {"Escape or the close box", kBoxLeft, std::nullopt, UnsavedOutcome::KeepBoard, false},
        {"Yes, saved", MessageAnswer::Yes, "saved.bmp", UnsavedOutcome::Proceed, true},
        {"Yes, save cancelled", MessageAnswer::Yes, std::nullopt, UnsavedOutcome::KeepBoard, false},
    };
    for (const Case& c : cases) {
        // Fresh dialogs and state for each case: a successful save clears dirty, and the next case
        // would then not be asked at all.
        FakeDialogs asked;
        EditorState dirty;
        dirty.dirty = true;
        asked.message_answers = {c.answer};
        asked.file_answers = {c.save_to ? std::optional(dir.file(*c.save_to)) : std::nullopt};
        // The folder is only handed on to the dialog; the path the dialog returns decides where
        // the file goes.
        EXPECT_EQ(offer_to_save(dirty, mapstore, "/maps", asked), c.expected) << c.name;
        ASSERT_EQ(asked.messages.size(), 1u) << c.name;
        EXPECT_EQ(asked.messages[0].text, "Would you like to save your map before you quit?");
        EXPECT_EQ(asked.messages[0].title, "The Vellumar - Save?");
        EXPECT_EQ(asked.messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(asked.messages[0].buttons, MessageButtons::YesNo);
        // Only Yes opens Save Map, in the folder given.
        ASSERT_EQ(asked.file_requests.size(), c.answer == MessageAnswer::Yes ? 1u : 0u) << c.name;
        if (!asked.file_requests.empty()) {
            EXPECT_EQ(asked.file_requests[0].title, "Save Map");
            EXPECT_EQ(asked.file_requests[0].initial_folder, "/maps");
        }
        EXPECT_EQ(dirty.dirty, !c.saved) << c.name;
    }
    // Only the "Yes, saved" case writes this file, so it is read once after the loop.
    EXPECT_TRUE(load_bmp(dir.file("saved.bmp")).same_pixels(mapstore.snapshot()));
}

TEST_F(OfferToSave, CleanBoardMayGoWithoutAQuestion) {
    state.dirty = false;
    EXPECT_EQ(offer_to_save(state, mapstore, "/maps", dialogs), UnsavedOutcome::Proceed);
    EXPECT_TRUE(dialogs.messages.empty());
}

using Quit = UnsavedFixture;

TEST_F(Quit, CleanBoardEndsWithoutAQuestion) {
    state.dirty = false;
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::EndProgram);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Quit, NoEndsWithoutSaving) {
    dialogs.message_answers = {MessageAnswer::No};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::EndProgram);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.file_requests.empty());
}

// Leaving the box is not the same as No: No gives the changes up, while this cancels quitting and
// saves nothing.
TEST_F(Quit, EscapeOrTheCloseBoxKeepsTheProgramOpen) {
    dialogs.message_answers = {kBoxLeft};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::KeepEditing);
    EXPECT_TRUE(dialogs.file_requests.empty());
    EXPECT_TRUE(state.dirty);
}

TEST_F(Quit, YesSavesTheCommittedBoardAndEnds) {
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
    // The flag is cleared by the save, although the program is ending anyway.
    EXPECT_FALSE(state.dirty);
}

TEST_F(Quit, CancelledSaveDialogKeepsTheProgramOpen) {
    dialogs.message_answers = {MessageAnswer::Yes};
    dialogs.file_answers = {std::nullopt};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::KeepEditing);
    EXPECT_TRUE(state.dirty);
}

// The editor tells the failure and keeps the program open.
TEST_F(Quit, FailedSaveComesBackAsTheSavesError) {
    dialogs.message_answers = {MessageAnswer::Yes};
    // The parent folder does not exist, so the write must fail even though the user chose a path.
    std::string target = dir.file("no-such-folder/map.bmp");
    dialogs.file_answers = {target};
    try {
        run_quit(state, mapstore, app, dialogs);
        // Reached only if nothing was thrown, which would mean that a lost save went unnoticed.
        ADD_FAILURE() << "a save into a missing folder succeeded";
    } catch (const MapSaveError& error) {
        EXPECT_EQ(error.path, target);
    }
    EXPECT_EQ(dialogs.messages.size(), 1u);  // the question only
    EXPECT_TRUE(state.dirty);
}

TEST_F(Quit, SavingOverAnotherMapIsAskedAsSaveMapAsks) {
    const Picture other = Picture::filled(8, 8, colors::blue);
    save_bmp(other, dir.file("other.bmp"));
    // The first answer is for saving at all, the second for replacing the file. Refusing the
    // replacement counts as a cancelled save, so the program stays open.
    dialogs.message_answers = {MessageAnswer::Yes, MessageAnswer::No};
    dialogs.file_answers = {dir.file("other.bmp")};
    EXPECT_EQ(run_quit(state, mapstore, app, dialogs), QuitOutcome::KeepEditing);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "other.bmp already exists. Do you want to replace it?");
    EXPECT_TRUE(load_bmp(dir.file("other.bmp")).same_pixels(other));
    EXPECT_TRUE(state.dirty);
}

}  // namespace
}  // namespace vellumar
