/*
 * Runs maps through real files in a temporary folder: opening fills a board's two surfaces, map
 * and mapstore, from a bitmap or a PNG, and saving writes mapstore back out. Much of the checking
 * is about what is left behind, namely the pixels, the dirty flag and the map_file path, both
 * after a success and after a refusal or an error. The Save Map cases answer the dialogs through a
 * fake that also records what was asked. The last test draws the half-size preview from a board in
 * memory and touches no file.
 */
#include "files/map_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/map_preview.h"
#include "support/fake_ports.h"
#include "support/little_endian.h"
#include "support/png_writing.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::FakeDialogs;
using testing::TempDir;

TEST(MapFiles, SaveThenOpenGivesBackTheSamePixels) {
    TempDir dir;
    Board board;
    board.mapstore.set_picture(testing::noise(1924, 700, 3));
    EditorState state;
    // Set by hand, since a state that was already clean would pass the check below even if
    // save_map never touched the flag.
    state.dirty = true;
    save_map(state, board.mapstore, dir.file("map.bmp"));
    EXPECT_FALSE(state.dirty);

    Board opened;
    open_map(opened, dir.file("map.bmp"));
    // Both surfaces must hold the file's pixels, and map is compared through snapshot() as well as
    // through picture().
    EXPECT_TRUE(opened.mapstore.snapshot().same_pixels(board.mapstore.snapshot()));
    EXPECT_TRUE(opened.map.snapshot().same_pixels(board.mapstore.snapshot()));
    EXPECT_TRUE(opened.map.picture().same_pixels(board.mapstore.snapshot()));
}

TEST(MapFiles, AnyHoldableSizeIsTakenUnchanged) {
    TempDir dir;
    save_bmp(testing::noise(100, 100, 4), dir.file("small.bmp"));
    Board board;
    open_map(board, dir.file("small.bmp"));
    EXPECT_EQ(board.map.width(), 100);
    EXPECT_EQ(board.mapstore.height(), 100);
}

TEST(MapFiles, UnreadableOrTooLargeBitmapsLeaveTheBoardUnchanged) {
    TempDir dir;
    Board board;
    // One red pixel on each surface is the mark: if a failed open had replaced or cleared either
    // of them, the checks at the end would no longer find it.
    board.mapstore.set_pixel(1, 1, colors::red);
    board.map.set_pixel(1, 1, colors::red);
    EXPECT_THROW(open_map(board, dir.file("missing.bmp")), BmpError);
    // A header that claims 40000 pixels a side.
    std::vector<std::uint8_t> header(54, 0);
    // The fields a 24-bit bitmap needs: the BM signature, pixels starting at byte 54 (14 bytes of
    // file header plus 40 of info header), one plane and 24 bits a pixel. Width and height go in
    // at 18 and 22. No pixel data follows, so the refusal has to come from the claimed size.
    header[0] = 'B', header[1] = 'M', header[10] = 54, header[14] = 40;
    testing::write_le(header, 18, 40000, 4);
    testing::write_le(header, 22, 40000, 4);
    header[26] = 1, header[28] = 24;
    {
        // The stream lives in its own block so that it is closed, and the header is on disk,
        // before open_map reads the file.
        std::ofstream out(dir.file("huge.bmp"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    }
    EXPECT_THROW(open_map(board, dir.file("huge.bmp")), BmpTooLarge);
    EXPECT_EQ(board.mapstore.get_pixel(1, 1), colors::red);
    EXPECT_EQ(board.map.get_pixel(1, 1), colors::red);
    EXPECT_EQ(board_bitmap_limits().max_side, 32767);
}

// A paletted PNG colour map of the given pixels, as the export writes one.
testing::PngPlan colour_map(const std::vector<std::uint8_t>& indices, int width) {
    testing::PngPlan plan;
    plan.width = width;
    // The number of indices must be a multiple of the width: six indices at width 3 give two rows,
    // while a remainder would be dropped from the height but stay in rows.
    plan.height = int(indices.size()) / width;
    plan.color_type = PNG_COLOR_TYPE_PALETTE;
    // Index 0 is black, 1 red and 2 blue, in red, green, blue order.
    plan.palette = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}};
    plan.rows = indices;
    return plan;
}

// The file's first bytes decide, not its name: an exported colour map renamed .bmp opens as the
// PNG it is, a bitmap named .png as a bitmap, and a damaged PNG leaves the board as it was.
TEST(MapFiles, PngFilesAreReadAsPngsAndBitmapsAsBitmaps) {
    TempDir dir;
    ASSERT_TRUE(testing::write_png(dir.file("colour.bmp"), colour_map({0, 1, 2, 1, 0, 2}, 3)));
    save_bmp(testing::noise(12, 8, 2), dir.file("plain.png"));
    // The eight signature bytes are intact, so the file is taken for a PNG and fails only in what
    // follows them. The unnamed stream closes at the end of this statement.
    std::ofstream(dir.file("damaged.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n and the rest";

    Board board;
    open_map(board, dir.file("colour.bmp"));
    // The indices 0 1 2 / 1 0 2 looked up in colour_map's palette, row by row.
    const Picture want(
        3, 2, {colors::black, colors::red, colors::blue, colors::red, colors::black, colors::blue});
    EXPECT_TRUE(board.mapstore.snapshot().same_pixels(want));
    EXPECT_TRUE(board.map.snapshot().same_pixels(want));

    open_map(board, dir.file("plain.png"));
    EXPECT_TRUE(board.mapstore.snapshot().same_pixels(testing::noise(12, 8, 2)));

    // A bad PNG raises the same error type as a bad bitmap, so callers need one handler. Both
    // surfaces still hold plain.png, the last file that opened.
    EXPECT_THROW(open_map(board, dir.file("damaged.png")), BmpError);
    EXPECT_TRUE(board.mapstore.snapshot().same_pixels(testing::noise(12, 8, 2)));
    EXPECT_TRUE(board.map.snapshot().same_pixels(testing::noise(12, 8, 2)));
}

// The editor tells it, with this text.
TEST(MapFiles, FailedSaveNamesTheFileAndTheReasonAndKeepsDirty) {
    TempDir dir;
    Surface mapstore(10, 10);
    EditorState state;
    state.dirty = true;
    std::string target = dir.file("no/such/folder/map.bmp");
    try {
        save_map(state, mapstore, target);
        // Without this, a save that did not throw would skip the checks in the catch block
        // unnoticed.
        ADD_FAILURE() << "a save into a missing folder succeeded";
    } catch (const MapSaveError& error) {
        EXPECT_EQ(error.path, target);
        EXPECT_NE(std::string(error.what()), "");
        const std::string told = save_failure_text(error);
        // Position 0 means the text starts with this sentence; the reason is then looked for
        // anywhere in it.
        EXPECT_EQ(told.find("The map could not be saved to " + target + ".\r\n"), 0u) << told;
        EXPECT_NE(told.find(error.what()), std::string::npos);
    }
    EXPECT_TRUE(state.dirty);
    // A path that could not be written must not become the map's own file.
    EXPECT_EQ(state.map_file, "");
}

// Save Map over files that are there or not, the map's own or another's.
struct SaveMapAs : ::testing::Test {
    TempDir dir;
    Surface mapstore{12, 8, true, true};
    EditorState state;
    FakeDialogs dialogs;
    // Differs from the 12 x 8 board in size as well as colour, so holds_the_board cannot mistake
    // an untouched file for a saved one.
    const Picture other = Picture::filled(5, 5, colors::blue);

    SaveMapAs() {
        mapstore.set_picture(testing::noise(12, 8, 4));
        state.dirty = true;
        save_bmp(other, dir.file("other.bmp"));
        save_bmp(other, dir.file("own.bmp"));
    }
    bool holds_the_board(const std::string& name) {
        return load_bmp(dir.file(name)).same_pixels(mapstore.snapshot());
    }
};

TEST_F(SaveMapAs, ReplacingAnotherExistingFileIsAskedFirst) {
    struct Case {
        const char* name;
        std::string map_file;  // the board's own file before the save
        MessageAnswer answer;
        bool written;
    };
    const Case cases[] = {
        {"Yes", dir.file("own.bmp"), MessageAnswer::Yes, true},
        {"No", dir.file("own.bmp"), MessageAnswer::No, false},
        {"Escape or the close box", dir.file("own.bmp"), testing::kBoxLeft, false},
        {"a new board's No", "", MessageAnswer::No, false},
    };
    for (const Case& c : cases) {
        // Put back for each case, because the Yes case leaves the board's pixels in other.bmp and
        // a later No would then look as if it had written.
        save_bmp(other, dir.file("other.bmp"));
        EditorState dirty;
        dirty.dirty = true;
        dirty.map_file = c.map_file;
        FakeDialogs asked;
        asked.file_answers = {dir.file("other.bmp")};
        asked.message_answers = {c.answer};
        EXPECT_EQ(save_map_as(dirty, mapstore, "/maps", asked), c.written) << c.name;
        ASSERT_EQ(asked.messages.size(), 1u) << c.name;
        EXPECT_EQ(asked.messages[0].text, "other.bmp already exists. Do you want to replace it?");
        EXPECT_EQ(asked.messages[0].title, "The Vellumar - Save?");
        EXPECT_EQ(asked.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(asked.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(holds_the_board("other.bmp"), c.written) << c.name;
        EXPECT_EQ(dirty.dirty, !c.written) << c.name;
        // A Yes moves the map to other.bmp; a refusal leaves own.bmp, or the empty path of a new
        // board, as it was.
        EXPECT_EQ(dirty.map_file, c.written ? dir.file("other.bmp") : c.map_file) << c.name;
    }
}

TEST_F(SaveMapAs, ANewFileOrTheMapsOwnIsWrittenWithoutAQuestion) {
    // The map's own file under its name and under another spelling of it, and a new file.
    for (const std::string& chosen :
         {dir.file("own.bmp"), dir.file("./own.bmp"), dir.file("new.bmp")}) {
        state.dirty = true;
        // Reset on each pass, since a save makes the chosen path the map's own: after the second
        // pass it would be the ./own.bmp spelling.
        state.map_file = dir.file("own.bmp");
        dialogs.file_answers = {chosen};
        EXPECT_TRUE(save_map_as(state, mapstore, "/maps", dialogs)) << chosen;
        EXPECT_TRUE(dialogs.messages.empty()) << chosen;
        EXPECT_FALSE(state.dirty) << chosen;
        // The path is kept as it was chosen, not normalised.
        EXPECT_EQ(state.map_file, chosen);
    }
    // own.bmp began as the blue picture, so a match shows that it was really overwritten.
    EXPECT_TRUE(holds_the_board("own.bmp"));
    EXPECT_TRUE(holds_the_board("new.bmp"));
    ASSERT_EQ(dialogs.file_requests.size(), 3u);
    EXPECT_EQ(dialogs.file_requests[0].title, "Save Map");
    EXPECT_EQ(dialogs.file_requests[0].initial_folder, "/maps");
}

TEST_F(SaveMapAs, ACancelledDialogWritesNothing) {
    // No file answer is queued in the fake, which stands for a cancelled dialog.
    EXPECT_FALSE(save_map_as(state, mapstore, "/maps", dialogs));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(state.dirty);
}

TEST_F(SaveMapAs, AnOpenedBitmapIsTheMapsOwnFileAndAColourMapIsNot) {
    note_opened_map(state, dir.file("own.bmp"));
    EXPECT_EQ(state.map_file, dir.file("own.bmp"));
    // An exported colour map is another kind of file than a map, whatever its name.
    std::ofstream(dir.file("colours.bmp"), std::ios::binary) << "\x89PNG\r\n\x1a\n and the rest";
    note_opened_map(state, dir.file("colours.bmp"));
    // The earlier own.bmp has to be cleared, not just left alone. With an empty path, saving over
    // an existing file asks first, as the new board's case above shows.
    EXPECT_EQ(state.map_file, "");
}

TEST(MapFiles, DialogRequests) {
    FileDialogRequest open = open_map_request("/maps");
    EXPECT_EQ(open.title, "Open Map");
    // Bitmaps stay the first choice, so the dialog opens on them; colour maps come second.
    EXPECT_EQ(open.filter, "Bitmaps (*.bmp)|*.bmp|Colour maps (*.png)|*.png");
    EXPECT_EQ(open.initial_folder, "/maps");
    FileDialogRequest save = save_map_request("/maps");
    EXPECT_EQ(save.title, "Save Map");
    EXPECT_EQ(save.filter, "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(save.default_extension, ".bmp");
}

TEST(MapPreview, HalfSizeInTheTopLeftQuarter) {
    Surface mapstore(100, 100, true, true);
    mapstore.set_picture(testing::noise(100, 100, 5));
    // Starts smaller than the board on purpose: drawing has to bring it to the board's 100 x 100.
    Surface mapzoom(10, 10, true, false);
    PreviewSize size = draw_map_preview(mapzoom, mapstore);
    EXPECT_EQ(size.width, 50);
    EXPECT_EQ(size.height, 50);
    EXPECT_EQ(mapzoom.width(), 100);
    EXPECT_EQ(mapzoom.get_pixel(60, 60), colors::black);  // outside the quarter
    // Each preview pixel is one of the four board pixels it stands for.
    for (int y = 0; y < 50; y += 7) {
        for (int x = 0; x < 50; x += 7) {
            ColorRef p = mapzoom.get_pixel(x, y);
            bool found = false;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx)
                    found |= p == mapstore.get_pixel(2 * x + dx, 2 * y + dy);
            }
            EXPECT_TRUE(found) << x << "," << y;
        }
    }
    Surface board(1924, 700, true, true);
    // The same mapzoom is used again for a board of another size; 1924 x 700 halves to 962 x 350.
    PreviewSize full = draw_map_preview(mapzoom, board);
    EXPECT_EQ(full.width, 962);
    EXPECT_EQ(full.height, 350);
}

}  // namespace
}  // namespace vellumar
