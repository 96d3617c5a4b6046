// Tile sets of the user's own beside the shipped ones: BMP and PNG files of both folders,
// each name once with the user's file first, PNG sets opened, previewed, picked and stamped as
// BMP sets are, and folders or files that cannot be read skipped without a word.

#include "tiles/tileset_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "core/bmp_file.h"
#include "support/editor_fixture.h"
#include "support/ordinary_user.h"
#include "support/png_writing.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

namespace fs = std::filesystem;
using testing::PngPlan;

// An installed copy's two folders of tile sets: the program's, and the user's own.
struct TwoFolders {
    testing::TempDir dir;
    AppDir app{(dir.path() / "program").string(), (dir.path() / "user").string()};
    fs::path program_tiles = dir.path() / "program" / "Tiles";
    fs::path user_tiles = dir.path() / "user" / "Tiles";
    TilesetFolders folders = tileset_folders(app);

    TwoFolders() {
        fs::create_directories(program_tiles);
        fs::create_directories(user_tiles);
    }
};

// A tile set of 104 x 54 pixels, two cells of the default grid: in each row, the first 20
// pixels of every 50 are clear (alpha 0) and the rest opaque in `colour`.
PngPlan rgba_tileset(ColorRef colour, int width = 104, int height = 54) {
    PngPlan plan;
    plan.width = width;
    plan.height = height;
    plan.color_type = PNG_COLOR_TYPE_RGB_ALPHA;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool clear = x % 50 < 20;
            plan.rows.insert(plan.rows.end(), {red_of(colour), green_of(colour), blue_of(colour),
                                               std::uint8_t(clear ? 0 : 255)});
        }
    }
    return plan;
}

// The same in a palette: index 0 see-through (alpha 90), index 1 `colour`.
PngPlan paletted_tileset(ColorRef colour) {
    PngPlan plan;
    plan.width = 104;
    plan.height = 54;
    plan.color_type = PNG_COLOR_TYPE_PALETTE;
    plan.palette = {{1, 2, 3}, {red_of(colour), green_of(colour), blue_of(colour)}};
    plan.trns_alphas = {90};
    for (int y = 0; y < plan.height; ++y) {
        for (int x = 0; x < plan.width; ++x) plan.rows.push_back(x % 50 < 20 ? 0 : 1);
    }
    return plan;
}

TEST(TilesetFiles, TheFoldersAreTheUsersThenTheProgramsOnceWhenTheyAreOne) {
    EXPECT_EQ(tileset_folders(AppDir("/opt/v")), (TilesetFolders{"/opt/v/Tiles/"}));
    EXPECT_EQ(tileset_folders(AppDir("/opt/v", "/home/u/.local/share/vellumar")),
              (TilesetFolders{"/home/u/.local/share/vellumar/Tiles/", "/opt/v/Tiles/"}));
}

TEST(TilesetFiles, BmpAndPngOfBothFoldersEachNameOnceTheUsersFirst) {
    TwoFolders f;
    save_bmp(Picture::filled(8, 8, colors::blue), (f.program_tiles / "Rock.bmp").string());
    save_bmp(Picture::filled(8, 8, colors::blue), (f.program_tiles / "Bricks.bmp").string());
    save_bmp(Picture::filled(8, 8, colors::red), (f.user_tiles / "Rock.bmp").string());
    ASSERT_TRUE(testing::write_png((f.user_tiles / "Moss.png").string(), rgba_tileset(0x3060)));
    ASSERT_TRUE(testing::write_png((f.user_tiles / "ICE.PNG").string(), rgba_tileset(0x3060)));
    ASSERT_TRUE(testing::write_png((f.user_tiles / ".hidden.png").string(), rgba_tileset(1)));
    std::ofstream(f.user_tiles / "notes.txt") << "not a tile set";
    std::ofstream(f.user_tiles / "Rock.bmp.txt") << "nor this";
    fs::create_directories(f.user_tiles / "Folder.bmp");

    EXPECT_EQ(list_tileset_files(f.folders),
              (std::vector<std::string>{"Bricks.bmp", "ICE.PNG", "Moss.png", "Rock.bmp"}));
    EXPECT_EQ(find_tileset_file(f.folders, "Rock.bmp"), (f.user_tiles / "Rock.bmp").string());
    EXPECT_EQ(find_tileset_file(f.folders, "Bricks.bmp"),
              (f.program_tiles / "Bricks.bmp").string());
    EXPECT_EQ(find_tileset_file(f.folders, "Gone.bmp"), (f.user_tiles / "Gone.bmp").string());
    EXPECT_EQ(find_tileset_file(f.folders, ""), "");
    EXPECT_EQ(load_tileset_picture(find_tileset_file(f.folders, "Rock.bmp")).at(0, 0), colors::red);
    // Without its own folder the user has the shipped sets alone.
    fs::remove_all(f.user_tiles);
    EXPECT_EQ(list_tileset_files(f.folders), (std::vector<std::string>{"Bricks.bmp", "Rock.bmp"}));
    EXPECT_EQ(find_tileset_file(f.folders, "Rock.bmp"), (f.program_tiles / "Rock.bmp").string());
}

// A user folder that is a file, or that its owner cannot read, lists nothing; an unreadable
// file of the user's leaves its name to the shipped file. Nothing throws.
TEST(TilesetFiles, WhatCannotBeReadIsSkippedQuietly) {
    TwoFolders f;
    save_bmp(Picture::filled(8, 8, colors::blue), (f.program_tiles / "Rock.bmp").string());
    fs::remove_all(f.user_tiles);
    std::ofstream((f.user_tiles).string()) << "a file where the folder should be";
    EXPECT_EQ(list_tileset_files(f.folders), (std::vector<std::string>{"Rock.bmp"}));
    EXPECT_EQ(find_tileset_file(f.folders, "Rock.bmp"), (f.program_tiles / "Rock.bmp").string());

    fs::remove(f.user_tiles);
    fs::create_directories(f.user_tiles);
    save_bmp(Picture::filled(8, 8, colors::red), (f.user_tiles / "Rock.bmp").string());
    save_bmp(Picture::filled(8, 8, colors::red), (f.user_tiles / "Mine.bmp").string());
    // Root reads what it likes: the checks run as a user whom permissions bind.
    auto as_user = [](const char* what, const std::function<bool()>& passes) {
        const std::optional<bool> passed = testing::as_ordinary_user(passes);
        if (passed && !*passed) ADD_FAILURE() << what;
        return passed.has_value();
    };
    fs::permissions(f.user_tiles / "Rock.bmp", fs::perms::none);
    const bool ran = as_user("the unreadable Rock.bmp gives way to the shipped one", [&] {
        return list_tileset_files(f.folders) == std::vector<std::string>{"Mine.bmp", "Rock.bmp"} &&
               find_tileset_file(f.folders, "Rock.bmp") == (f.program_tiles / "Rock.bmp").string();
    });
    fs::permissions(f.user_tiles, fs::perms::none);
    as_user("an unreadable folder lists nothing", [&] {
        return list_tileset_files(f.folders) == std::vector<std::string>{"Rock.bmp"} &&
               find_tileset_file(f.folders, "Mine.bmp") == (f.user_tiles / "Mine.bmp").string();
    });
    fs::permissions(f.user_tiles, fs::perms::owner_all);
    if (!ran) GTEST_SKIP() << "cannot become an ordinary user here";
}

// The editor on an installed copy's two folders, started.
struct TwoFolderEditor : ::testing::Test, TwoFolders, testing::EditorFixture {
    TwoFolderEditor() : testing::EditorFixture(app) { editor.start_up(); }

    // Tile set 1 bound to `name` with the preview on, and opened.
    std::shared_ptr<TilesetWindowModel> bind_and_open(const std::string& name,
                                                      TilesetPreview* preview = nullptr) {
        const TilesetPreview shown = editor.tileset_file_chosen(0, name, true);
        if (preview) *preview = shown;
        return editor.open_tileset_window(0);
    }
};

// Each kind opens, previews and picks: what is less than half opaque is magenta, so that a
// stamp in Transparent mode with magenta locked leaves the board where the tile is clear.
TEST_F(TwoFolderEditor, PngTileSetsOpenPreviewPickAndStampLikeBitmaps) {
    const ColorRef green = rgb(40, 160, 60);
    ASSERT_TRUE(testing::write_png((user_tiles / "Clear.png").string(), rgba_tileset(green)));
    ASSERT_TRUE(
        testing::write_png((program_tiles / "Palette.png").string(), paletted_tileset(green)));
    EXPECT_EQ(editor.tileset_files(), (std::vector<std::string>{"Clear.png", "Palette.png"}));
    for (const char* name : {"Clear.png", "Palette.png"}) {
        SCOPED_TRACE(name);
        TilesetPreview preview;
        std::shared_ptr<TilesetWindowModel> window = bind_and_open(name, &preview);
        EXPECT_TRUE(preview.shown);
        EXPECT_EQ(editor.tile_preview().get_pixel(0, 0), colors::magenta);
        EXPECT_EQ(editor.tile_preview().get_pixel(30, 0), green);
        ASSERT_TRUE(window->loaded());
        EXPECT_EQ(window->title(), name);
        window->restore_step();
        window->restore_bars();
        window->pick(MouseButton::Left, 60, 10);  // the second cell: its tile starts at x 54
        const Surface& store = tile_slots.left.store;
        EXPECT_EQ(store.get_pixel(0, 0), colors::magenta);    // x 54: clear
        EXPECT_EQ(store.get_pixel(15, 47), colors::magenta);  // x 69: clear
        EXPECT_EQ(store.get_pixel(16, 0), green);             // x 70: opaque

        new_board(BoardType::WhiteNoGrid);
        state.trans_color = colors::magenta;
        editor.transparent_clicked();
        editor.board_mouse_down(MouseButton::Left, 10, 10);
        refresh();
        EXPECT_EQ(board.mapstore.get_pixel(15, 20), colors::white) << "the clear part";
        EXPECT_EQ(board.mapstore.get_pixel(16, 20), green);
        editor.opaque_clicked();
        editor.close_tileset_window();
    }
}

// A damaged or oversized PNG is what a damaged or oversized bitmap is: the preview says why
// and the window stays shut.
TEST_F(TwoFolderEditor, ADamagedOrOversizedPngIsADamagedBitmap) {
    ASSERT_TRUE(testing::write_png((user_tiles / "Whole.png").string(), rgba_tileset(0x405060)));
    std::ifstream whole(user_tiles / "Whole.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    std::ofstream(user_tiles / "Cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::string flipped = bytes;
    flipped[bytes.size() / 2] = char(flipped[bytes.size() / 2] ^ 0x5A);
    std::ofstream(user_tiles / "Flipped.png", std::ios::binary) << flipped;
    std::ofstream(user_tiles / "Text.png") << "no picture at all";
    ASSERT_TRUE(testing::write_png((user_tiles / "Wide.png").string(), rgba_tileset(1, 40000, 1)));
    std::ofstream(program_tiles / "Bad.bmp") << "BM no bitmap";

    for (const char* name : {"Cut.png", "Flipped.png", "Text.png", "Wide.png", "Bad.bmp"}) {
        SCOPED_TRACE(name);
        TilesetPreview preview;
        std::shared_ptr<TilesetWindowModel> window = bind_and_open(name, &preview);
        EXPECT_FALSE(preview.shown);
        EXPECT_FALSE(preview.error.empty());
        EXPECT_FALSE(window->loaded());
        editor.close_tileset_window();
    }
    TilesetPreview preview;
    bind_and_open("Wide.png", &preview);
    EXPECT_EQ(preview.error,
              "The image is 40000 x 1 pixels; the largest side this program can hold is 32767 "
              "pixels.");
}

}  // namespace
}  // namespace vellumar
