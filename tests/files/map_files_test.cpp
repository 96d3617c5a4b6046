#include "files/map_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/map_preview.h"
#include "support/fake_ports.h"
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
    state.dirty = true;
    FakeDialogs dialogs;
    ASSERT_TRUE(save_map(state, board.mapstore, dir.file("map.bmp"), dialogs));
    EXPECT_FALSE(state.dirty);

    Board opened;
    open_map(opened, dir.file("map.bmp"));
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
    board.mapstore.set_pixel(1, 1, colors::red);
    board.map.set_pixel(1, 1, colors::red);
    EXPECT_THROW(open_map(board, dir.file("missing.bmp")), BmpError);
    // A header that claims 40000 pixels a side.
    std::vector<std::uint8_t> header(54, 0);
    header[0] = 'B', header[1] = 'M', header[10] = 54, header[14] = 40;
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + i] = std::uint8_t(v >> (8 * i));
    };
    put32(18, 40000), put32(22, 40000);
    header[26] = 1, header[28] = 24;
    {
        std::ofstream out(dir.file("huge.bmp"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    }
    EXPECT_THROW(open_map(board, dir.file("huge.bmp")), BmpTooLarge);
    EXPECT_EQ(board.mapstore.get_pixel(1, 1), colors::red);
    EXPECT_EQ(board.map.get_pixel(1, 1), colors::red);
    EXPECT_EQ(board_bitmap_limits().max_side, 32767);
}

TEST(MapFiles, FailedSaveIsToldAndKeepsDirty) {
    TempDir dir;
    Surface mapstore(10, 10);
    EditorState state;
    state.dirty = true;
    FakeDialogs dialogs;
    std::string target = dir.file("no/such/folder/map.bmp");
    EXPECT_FALSE(save_map(state, mapstore, target, dialogs));
    EXPECT_TRUE(state.dirty);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find(target), std::string::npos);
}

TEST(MapFiles, DialogRequests) {
    FileDialogRequest open = open_map_request("/maps");
    EXPECT_EQ(open.title, "Open Map");
    EXPECT_EQ(open.filter, "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(open.initial_folder, "/maps");
    FileDialogRequest save = save_map_request("/maps");
    EXPECT_EQ(save.title, "Save Map");
    EXPECT_EQ(save.default_extension, ".bmp");
}

TEST(MapPreview, HalfSizeInTheTopLeftQuarter) {
    Surface mapstore(100, 100, true, true);
    mapstore.set_picture(testing::noise(100, 100, 5));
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
    PreviewSize full = draw_map_preview(mapzoom, board);
    EXPECT_EQ(full.width, 962);
    EXPECT_EQ(full.height, 350);
}

}  // namespace
}  // namespace vellumar
