/*
 * Checks how the program folder and the user's folder share the work: Tiles and sounds come from
 * the program folder, while path.txt and MyMaps stay beside the program if it takes new files and
 * go to the user's data if not. The tests work in a throwaway tree, and either let locate_app_dir
 * choose the user folder or name both folders themselves and call make_user_folder. The read-only
 * case runs as an ordinary user and reports through a single bool, so its checks are gathered by
 * hand.
 */
#include "state/app_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "board/save_load_folder.h"
#include "support/fake_ports.h"
#include "support/file_contents.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

namespace fs = std::filesystem;
using testing::FakeDialogs;
using testing::read_file;
using testing::TempDir;

// A program folder with its asset folders, and an empty place for the user's data.
struct Folders {
    // Comes first because members are initialised in order of declaration and both paths below are
    // built from it.
    TempDir dir;
    fs::path program = dir.path() / "program";
    // Only a path: neither this folder nor its parent is made here, so a test can tell whether the
    // code under test made them.
    fs::path data = dir.path() / "data" / "vellumar";

    Folders() {
        for (const char* folder : {"Tiles", "sounds", "Flash", "MyMaps"}) {
            fs::create_directories(program / folder);
        }
        // Short distinct texts stand in for pictures, since the tests only compare the bytes of a
        // copy with these.
        std::ofstream(program / "MyMaps" / "Example Island.bmp") << "island";
        std::ofstream(program / "MyMaps" / "Example Cave.bmp") << "cave";
        // Installed read-only, as a package installs them.
        for (const char* name : {"Example Island.bmp", "Example Cave.bmp"}) {
            // This replaces the permissions rather than removing some, so the owner loses the
            // right to write too.
            fs::permissions(program / "MyMaps" / name,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
    }
};

TEST(AppDir, AWritableProgramFolderKeepsPathTxtAndMapsBesideTheProgram) {
    Folders f;
    AppDir app = locate_app_dir(f.program.string(), f.data.string());
    EXPECT_EQ(app.root(), f.program.string());
    EXPECT_EQ(app.user_root(), f.program.string());
    // The slash at the end counts: my_maps() has to return a folder that a file name can be added
    // to directly.
    EXPECT_EQ(app.my_maps(), (f.program / "MyMaps/").string());
    FakeDialogs dialogs;
    store_save_load_folder("/maps", app, dialogs);
    EXPECT_EQ(read_file(f.program / "path.txt"), "/maps\r\n");
    // Looks at the parent of f.data, so even a half-made path to the user folder would fail.
    EXPECT_FALSE(fs::exists(f.dir.path() / "data"));  // nothing made in the user's data
    for (const auto& entry : fs::directory_iterator(f.program)) {
        EXPECT_EQ(entry.path().filename().string().find(".vellumar-probe"), std::string::npos)
            << "the probe is left behind";
    }
}

// Runs `checks` where the program folder takes no new files, as a user whom its permissions
// bind. Returns false when that is not possible.
bool run_with_read_only_program_folder(const Folders& f, const std::function<bool()>& checks) {
    // Without write permission no entry can be added to the folder, while the execute bits still
    // let the files inside it be reached.
    fs::permissions(f.program, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    // The user folder's parent is made beforehand and opened to everybody, because the ordinary
    // user has to create the last folder of the path in it. That last folder is left for
    // locate_app_dir to make.
    fs::create_directories(f.data.parent_path());
    fs::permissions(f.data.parent_path(), fs::perms::all);
    const std::optional<bool> passed = testing::as_ordinary_user(checks);
    // Put back before either return, because removing what the folder holds needs write permission
    // on it.
    fs::permissions(f.program, fs::perms::owner_all, fs::perm_options::add);
    // An empty result means the checks could not be run. Checks that ran and failed are reported
    // by the expectation below, and the function still returns true.
    if (!passed) return false;
    EXPECT_TRUE(*passed);
    return true;
}

TEST(AppDir, AReadOnlyProgramFolderKeepsPathTxtAndMapsInTheUsersData) {
    Folders f;
    bool ran = run_with_read_only_program_folder(f, [&] {
        bool ok = true;
        // Names each failure and carries on, so one failed check does not hide the later ones.
        auto check = [&](bool passed, const char* what) {
            if (!passed) std::cerr << "failed: " << what << '\n';
            ok = ok && passed;
        };
        // The premise of all that follows: if files could be made here, locate_app_dir would be
        // free to keep everything beside the program.
        check(!can_create_files_in(f.program.string()), "the program folder is read-only");
        AppDir app = locate_app_dir(f.program.string(), f.data.string());
        check(app.root() == f.program.string(), "the program folder stays the root");
        check(app.path("Tiles/") == (f.program / "Tiles/").string(), "Tiles beside the program");
        check(app.path("sounds") == (f.program / "sounds").string(), "sounds beside the program");
        check(app.user_root() == f.data.string(), "the user folder is in the user's data");
        check(fs::is_directory(f.data / "MyMaps"), "MyMaps is made there");
        check(fs::is_directory(f.data / "Tiles"), "so is Tiles, for the user's own tile sets");
        check(read_file(f.data / "MyMaps" / "Example Island.bmp") == "island",
              "the example maps are copied into it");
        check(app.my_maps() == (f.data / "MyMaps/").string(), "maps are saved there");

        FakeDialogs dialogs;
        // Asked before anything is stored, while there is no path.txt yet to name another folder.
        check(startup_save_load_folder(app, dialogs) == app.my_maps(), "MyMaps by default");
        store_save_load_folder("/maps", app, dialogs);
        check(read_file(f.data / "path.txt") == "/maps\r\n", "path.txt is written there");
        check(!fs::exists(f.program / "path.txt"), "nothing beside the program");
        check(dialogs.messages.empty(), "no error shown");
        // The next start remembers it.
        AppDir again = locate_app_dir(f.program.string(), f.data.string());
        check(startup_save_load_folder(again, dialogs) == "/maps", "read back at the next start");
        return ok;
    });
    if (!ran) GTEST_SKIP() << "cannot become an ordinary user here";
}

// The first start copies the examples in; later starts never replace a user's file nor bring
// back one the user removed.
TEST(AppDir, TheFirstStartCopiesTheExampleMapsAndLaterStartsLeaveThem) {
    Folders f;
    // Both folders are given outright, so the copying is tested with a writable program folder and
    // no change of user.
    const AppDir app(f.program.string(), f.data.string());
    make_user_folder(app);
    EXPECT_TRUE(fs::is_directory(f.data / "Tiles"));
    EXPECT_EQ(read_file(f.data / "MyMaps" / "Example Island.bmp"), "island");
    EXPECT_EQ(read_file(f.data / "MyMaps" / "Example Cave.bmp"), "cave");
    const fs::perms perms = fs::status(f.data / "MyMaps" / "Example Cave.bmp").permissions();
    // The examples carry read permission only, so a copy that simply kept their permissions would
    // fail here.
    EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none) << "the copy is the user's";

    // One example is changed, one removed, and the empty Tiles folder taken away, so the second
    // call meets each case at once.
    std::ofstream(f.data / "MyMaps" / "Example Island.bmp") << "my island";
    fs::remove(f.data / "MyMaps" / "Example Cave.bmp");
    fs::remove(f.data / "Tiles");
    make_user_folder(app);
    EXPECT_EQ(read_file(f.data / "MyMaps" / "Example Island.bmp"), "my island");
    EXPECT_FALSE(fs::exists(f.data / "MyMaps" / "Example Cave.bmp"));
    EXPECT_TRUE(fs::is_directory(f.data / "Tiles")) << "made again when missing";
}

// A user folder that cannot be made, or a program folder without examples, starts the editor
// all the same.
TEST(AppDir, AUserFolderThatCannotBeMadeIsQuiet) {
    Folders f;
    fs::create_directories(f.data.parent_path());
    // A plain file now holds the folder's name, so no folder can be made there or below it.
    std::ofstream(f.data.string()) << "a file where the folder should be";
    EXPECT_NO_THROW(make_user_folder(AppDir(f.program.string(), f.data.string())));
    EXPECT_EQ(read_file(f.data), "a file where the folder should be");

    // The second case: the user folder can be made, but there are no examples to copy, so MyMaps
    // has to appear and stay empty.
    fs::remove_all(f.program / "MyMaps");
    const fs::path other = f.dir.path() / "other";
    EXPECT_NO_THROW(make_user_folder(AppDir(f.program.string(), other.string())));
    EXPECT_TRUE(fs::is_directory(other / "MyMaps"));
    EXPECT_TRUE(fs::is_empty(other / "MyMaps"));
}

// The writable folder comes first, to show that the two refusals are not the answer for every
// path.
TEST(AppDir, NoFileCanBeMadeInAMissingFolderOrUnderAFile) {
    TempDir dir;
    std::ofstream(dir.file("plain")) << "x";
    EXPECT_TRUE(can_create_files_in(dir.path().string()));
    EXPECT_FALSE(can_create_files_in(dir.file("missing")));
    EXPECT_FALSE(can_create_files_in(dir.file("plain")));
}

}  // namespace
}  // namespace vellumar
