// The resident memory of a large map with its history, read from the process itself. It runs
// as a program of its own, so that nothing another test holds or left behind is counted.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

#include "core/bmp_file.h"
#include "files/map_files.h"
#include "support/address_sanitizer.h"
#include "support/editor_fixture.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

std::int64_t resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

constexpr int kWidth = 8192, kHeight = 4096;
constexpr std::int64_t kBoardBytes = std::int64_t(kWidth) * kHeight * 4;

// An 8192 x 4096 map opened from a file, then stamped on until every tile undo and redo slot
// holds a board, and painted on until every paint slot does: the board, its committed copy
// and the nine boards of history share all they have in common, so the whole costs less than
// three boards; and closed, it gives its memory back.
TEST(BoardMemory, ALargeMapWithEveryUndoSlotFilledStaysUnderThreeBoards) {
#ifdef VELLUMAR_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer holds freed memory back, so the resident size measures "
                    "the sanitizer, not the board";
#endif
    testing::TempDir dir;
    const std::string path = dir.file("large.bmp");
    {
        // Every pixel its own, so that nothing is shared by accident of its colour.
        std::vector<ColorRef> pixels(std::size_t(kWidth) * kHeight);
        std::uint32_t state = 1;
        for (ColorRef& p : pixels) {
            state = state * 1664525u + 1013904223u;
            p = state >> 8;
        }
        save_bmp(Picture(kWidth, kHeight, pixels), path);
    }

    testing::EditorFixture session;
    Board& board = session.board;
    UndoRing& tile_ring = session.ring;
    UndoRing& paint_ring = session.editor.paint_ring();
    board.map.set_exact_damage(true);
    open_map(board, path);
    ASSERT_EQ(board.map.width(), kWidth);
    session.tile_slots.left.store.set_back_color(colors::orange);
    const std::int64_t opened = resident_bytes();

    // Four stamps fill the three undo slots; three undos fill the redo slots; three more
    // stamps refill the undo slots.
    for (int i = 0; i < 4; ++i) {
        session.editor.board_mouse_down(MouseButton::Left, float(500 + 1500 * i),
                                        float(300 + 900 * i));
        session.refresh();
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tile_ring.undo(board));
    }
    for (int i = 0; i < 3; ++i) {
        session.editor.board_mouse_down(MouseButton::Left, float(7000 - 2000 * i),
                                        float(3500 - 1000 * i));
        session.refresh();
    }
    // Paint strokes across the whole width fill the paint ring.
    for (int i = 0; i < 4; ++i) {
        paint_ring.before_action = board.map.picture();
        for (Surface* s : {&board.map, &board.mapstore}) {
            s->set_draw_width(9);
            s->draw_line(0, 200 + 1000 * i, kWidth - 1, 900 + 1000 * i, colors::white);
        }
        paint_ring.push();
        commit(board.map, board.mapstore);
    }
    ASSERT_TRUE(paint_ring.undo(board));
    EXPECT_EQ(tile_ring.count(), 3);
    for (const Picture& p : tile_ring.undo_pictures()) EXPECT_FALSE(p.empty());
    for (const Picture& p : tile_ring.redo_pictures()) EXPECT_FALSE(p.empty());
    for (const Picture& p : paint_ring.undo_pictures()) EXPECT_FALSE(p.empty());

    const std::int64_t resident = resident_bytes();
    std::cout << "resident after opening: " << opened / (1 << 20)
              << " MiB, with the history: " << resident / (1 << 20)
              << " MiB, one board: " << kBoardBytes / (1 << 20) << " MiB\n";
    EXPECT_LT(resident, 3 * kBoardBytes);

    // With the history gone and a small map opened, the large one leaves the process (a few
    // megabytes of empty storage stay for the next board).
    tile_ring = UndoRing{};
    paint_ring = UndoRing{};
    save_bmp(Picture::filled(100, 100, colors::white), path);
    open_map(board, path);
    EXPECT_LT(resident_bytes(), kBoardBytes / 4);
}

}  // namespace
}  // namespace vellumar
