// A save that fails, as the editor tells it: the file and the reason, and the map stays open,
// whether the save came from Save, from Open's question or from quitting.

#include <gtest/gtest.h>

#include "core/bmp_file.h"
#include "support/editor_fixture.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

// A save is aimed at a path inside a folder that does not exist, so the write fails, and each test
// reaches it by another route. The fake dialogs answer from queues filled beforehand and keep what
// was shown, which expect_told then checks. On each route state.dirty must stay set, so the
// changes still count as unsaved.
struct FailedSave : ::testing::Test, testing::EditorFixture {
    testing::TempDir dir;
    // Built from dir, so it has to be declared after it.
    const std::string target = dir.file("no-such-folder/map.bmp");

    FailedSave() {
        board.mapstore.set_pixel(3, 4, colors::red);
        state.dirty = true;
    }
    void expect_told(const testing::ShownMessage& m) {
        EXPECT_NE(m.text.find(target), std::string::npos) << m.text;
        EXPECT_NE(m.text.find("\r\nYour map is still open; please save it to another place."),
                  std::string::npos)
            << m.text;
        EXPECT_EQ(m.title, "Sorry");
        EXPECT_EQ(m.icon, MessageIcon::Critical);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
};

TEST_F(FailedSave, SaveTellsItAndKeepsDirty) {
    dialogs.file_answers = {target};
    editor.save_clicked();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expect_told(dialogs.messages[0]);
    EXPECT_TRUE(state.dirty);
    EXPECT_EQ(state.map_file, "");
}

TEST_F(FailedSave, QuittingTellsItAndKeepsTheProgramOpen) {
    dialogs.message_answers = {MessageAnswer::Yes};
    dialogs.file_answers = {target};
    EXPECT_FALSE(editor.close_requested());
    // The first message is the question answered Yes; the second reports the failure.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    expect_told(dialogs.messages[1]);
    EXPECT_TRUE(state.dirty);
}

TEST_F(FailedSave, OpenTellsItAndKeepsTheBoard) {
    save_bmp(Picture::filled(8, 8, colors::blue), dir.file("other.bmp"));
    const Picture before = board.mapstore.snapshot();
    dialogs.message_answers = {MessageAnswer::Yes};
    // other.bmp is a real map and second in the queue: an editor that went on after the failed
    // save would open it, and the board would change.
    dialogs.file_answers = {target, dir.file("other.bmp")};
    editor.open_clicked();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    expect_told(dialogs.messages[1]);
    EXPECT_EQ(dialogs.file_requests.size(), 1u) << "the open dialog never came";
    EXPECT_TRUE(board.mapstore.snapshot().same_pixels(before));
    EXPECT_TRUE(state.dirty);
}

}  // namespace
}  // namespace vellumar
