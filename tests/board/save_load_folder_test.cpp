/*
 * Checks how the save and load folder survives between runs in path.txt, and the text file helpers
 * beneath it. Startup reads the file, strips CR LF pairs and falls back to the MyMaps folder when
 * nothing usable remains. Storing replaces the file's content with one line. The fake dialogs
 * record whether a problem was reported or passed over silently: a missing or empty file is
 * silent, while unreadable content or a failed write shows an error box.
 */
#include "board/save_load_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "board/text_files.h"
#include "support/fake_ports.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using testing::FakeDialogs;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

TEST(SaveLoadFolder, StartupFolderFromPathTxt) {
    struct Case {
        const char* contents;  // nullptr: no path.txt
        const char* expected;  // nullptr: the MyMaps folder
    } cases[] = {
        {"/home/ann/maps\r\n", "/home/ann/maps"},
        {"/one\r\n/two\r\n", "/one/two"},  // lines run together
        {"/bare", "/bare"},
        {"/lone\rcr\n", "/lone\rcr\n"},  // only CR LF pairs are removed
        {"", nullptr},
        {"\r\n", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        TempDir dir;
        AppDir app(dir.path().string());
        // With nullptr no file is written at all, which keeps "missing" apart from the "" case,
        // where an empty file exists.
        if (c.contents) write_file(app.path("path.txt"), c.contents);
        FakeDialogs dialogs;
        std::string expected = c.expected ? c.expected : app.my_maps();
        EXPECT_EQ(startup_save_load_folder(app, dialogs), expected)
            << (c.contents ? c.contents : "none");
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST(SaveLoadFolder, HugeOrBinaryPathTxtFallsBackWithTheErrorBox) {
    // The first text is one byte over the size limit. The second passes its length, 5 characters
    // plus 3 control bytes, because a string built from the bare literal would stop at the zero
    // byte and become a valid "/maps".
    for (const std::string& contents :
         {std::string(kMaxTextFileBytes + 1, 'a'), std::string("/maps\0\x01\x02", 8)}) {
        TempDir dir;
        AppDir app(dir.path().string());
        write_file(app.path("path.txt"), contents);
        FakeDialogs dialogs;
        EXPECT_EQ(startup_save_load_folder(app, dialogs), app.my_maps());
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, "Error");
        EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        // The rest of the message is left open.
        EXPECT_EQ(dialogs.messages[0].text.rfind("Error ", 0), 0u);
    }
}

// /proc/self/mem has a readable length (0), but reading its first page fails with EIO, as a
// failing disk or share would: the error box, then the MyMaps folder.
TEST(SaveLoadFolder, AReadErrorOnPathTxtFallsBackWithTheErrorBox) {
    TempDir dir;
    AppDir app(dir.path().string());
    std::filesystem::create_symlink("/proc/self/mem", app.path("path.txt"));
    FakeDialogs dialogs;
    EXPECT_EQ(startup_save_load_folder(app, dialogs), app.my_maps());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The box shows the error number, a CR LF, and then the system's own text for EIO.
    EXPECT_EQ(dialogs.messages[0].text, "Error 57\r\n" + std::string(std::strerror(EIO)));
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
}

TEST(SaveLoadFolder, AFolderNamedPathTxtCountsAsMissing) {
    TempDir dir;
    AppDir app(dir.path().string());
    std::filesystem::create_directory(app.path("path.txt"));  // no readable length
    FakeDialogs dialogs;
    EXPECT_EQ(startup_save_load_folder(app, dialogs), app.my_maps());
    // Unlike a read error, this case must stay silent.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(SaveLoadFolder, ChoosingAFolderLeavesExactlyThatPathAndOneCrLf) {
    TempDir dir;
    AppDir app(dir.path().string());
    // Two old lines, so that appending to the file or replacing just its first line would fail the
    // exact comparison below.
    write_file(app.path("path.txt"), "/old/one\r\n/old/two\r\n");
    FakeDialogs dialogs;
    EXPECT_EQ(store_save_load_folder("/srv/maps", app, dialogs), "/srv/maps");
    EXPECT_EQ(read_file(app.path("path.txt")), "/srv/maps\r\n");
    EXPECT_TRUE(dialogs.messages.empty());
    // Reading back through the startup path proves that the line ending written here is removed
    // again.
    EXPECT_EQ(startup_save_load_folder(app, dialogs), "/srv/maps");
}

TEST(SaveLoadFolder, FailedWriteIsToldAndTheFieldStillTakesTheFolder) {
    TempDir dir;
    // The application folder itself is missing, so path.txt cannot be created in it.
    AppDir app(dir.file("no-such-folder"));
    FakeDialogs dialogs;
    // The return value is the chosen folder even though nothing was stored, so the choice still
    // holds for the running program.
    EXPECT_EQ(store_save_load_folder("/srv/maps", app, dialogs), "/srv/maps");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    EXPECT_EQ(dialogs.messages[0].text.rfind("Error 53\r\n", 0), 0u);
}

TEST(TextFiles, FileExistsCountsEmptyFiles) {
    TempDir dir;
    write_file(dir.file("empty"), "");
    EXPECT_TRUE(file_exists(dir.file("empty")));
    EXPECT_FALSE(file_exists(dir.file("missing")));
    EXPECT_FALSE(file_exists(dir.path().string()));  // a folder has no readable length
}

TEST(TextFiles, AppendCreatesThenAppends) {
    TempDir dir;
    FakeDialogs dialogs;
    EXPECT_TRUE(append_text_line("a", dir.file("t.txt"), dialogs));
    EXPECT_TRUE(append_text_line("b", dir.file("t.txt"), dialogs));
    EXPECT_EQ(read_file(dir.file("t.txt")), "a\r\nb\r\n");
    // A second set of dialogs, so the silence check below covers the two reads alone. A missing
    // file reads as empty text, which the return value cannot tell from an empty file.
    FakeDialogs quiet;
    EXPECT_EQ(read_text_file(dir.file("t.txt"), quiet), "a\r\nb\r\n");
    EXPECT_EQ(read_text_file(dir.file("missing"), quiet), "");
    EXPECT_TRUE(quiet.messages.empty());
}

}  // namespace
}  // namespace vellumar
