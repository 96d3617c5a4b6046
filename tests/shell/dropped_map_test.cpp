// A map file dropped on the window opens as Open Map opens the file chosen in its dialog: the
// question about unsaved changes first, then the same rules and messages.

#include <gtest/gtest.h>

#include <fstream>

#include "core/bmp_file.h"
#include "support/editor_fixture.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

struct DroppedMap : ::testing::Test, testing::EditorFixture {
    testing::TempDir dir;

    DroppedMap() {
        save_bmp(Picture::filled(100, 60, colors::blue), dir.file("isle.bmp"));
        board.mapstore.set_pixel(3, 4, colors::red);
        commit(board.map, board.mapstore);
    }
};

TEST_F(DroppedMap, OpensWithoutADialogAndNamesTheMap) {
    editor.map_dropped(dir.file("isle.bmp"));
    EXPECT_TRUE(dialogs.file_requests.empty());
    EXPECT_EQ(board.map.width(), 100);
    EXPECT_EQ(board.mapstore.get_pixel(3, 4), colors::blue);
    EXPECT_EQ(state.map_file, dir.file("isle.bmp"));
    EXPECT_EQ(view.count("status"), 1);
    EXPECT_EQ(view.count("bars"), 1);  // the editing bars, as after Open
}

TEST_F(DroppedMap, UnsavedChangesAreAskedAboutFirst) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool opened;
    };
    const Case cases[] = {
        {"No lets the changes go", MessageAnswer::No, true},
        {"Escape keeps the board", testing::kBoxLeft, false},
        {"Yes with the save cancelled keeps the board", MessageAnswer::Yes, false},
    };
    for (const Case& c : cases) {
        testing::EditorFixture session;
        session.board.mapstore.set_pixel(3, 4, colors::red);
        session.state.dirty = true;
        session.dialogs.message_answers = {c.answer};
        session.editor.map_dropped(dir.file("isle.bmp"));
        ASSERT_EQ(session.dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(session.dialogs.messages[0].text,
                  "Would you like to save your map before you quit?");
        EXPECT_EQ(session.board.mapstore.get_pixel(3, 4), c.opened ? colors::blue : colors::red)
            << c.name;
        EXPECT_TRUE(session.state.dirty) << c.name;  // an open leaves dirty as it was
    }
}

TEST_F(DroppedMap, AFileThatIsNoMapChangesNothing) {
    const std::string path = dir.file("notes.bmp");
    std::ofstream(path) << "not a bitmap";
    editor.map_dropped(path);
    editor.map_dropped(dir.file("gone.bmp"));
    EXPECT_EQ(board.mapstore.get_pixel(3, 4), colors::red);
    EXPECT_TRUE(dialogs.messages.empty());  // as Open Map: silently
    EXPECT_EQ(state.map_file, "");
}

}  // namespace
}  // namespace vellumar
