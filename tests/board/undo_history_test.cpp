#include "board/undo_history.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/picture_pixels.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

// A board whose state is one number: the colour of pixel (0, 0).
struct RingFixture : ::testing::Test {
    Board board;
    UndoRing ring;

    RingFixture() { set_board(0); }

    void set_board(ColorRef value) {
        board.map.set_picture(Picture::filled(4, 4, value));
        board.mapstore.set_picture(Picture::filled(4, 4, value));
    }
    ColorRef shown() const { return board.map.get_pixel(0, 0); }

    // A stamp as the board does it: the undo copy, the push, the drawing, the commit.
    void stamp(ColorRef value) {
        ring.before_action = board.map.picture();
        ring.push();
        board.map.set_pixel(0, 0, value);
        board.mapstore.set_pixel(0, 0, value);
        commit(board.map, board.mapstore);
    }
};

TEST_F(RingFixture, NothingToUndoOrRedoAtStart) {
    EXPECT_FALSE(ring.undo(board));
    EXPECT_FALSE(ring.redo(board));
    EXPECT_EQ(shown(), 0u);
}

TEST_F(RingFixture, ThreeStampsThreeUndosThreeRedos) {
    stamp(1), stamp(2), stamp(3);
    for (ColorRef expected : {2u, 1u, 0u}) {
        ASSERT_TRUE(ring.undo(board));
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(board.mapstore.get_pixel(0, 0), expected);  // both at once
    }
    EXPECT_FALSE(ring.undo(board));
    for (ColorRef expected : {1u, 2u, 3u}) {
        ASSERT_TRUE(ring.redo(board));
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_FALSE(ring.redo(board));
    EXPECT_EQ(ring.count(), 3);
}

TEST_F(RingFixture, FourStampsLoseTheOldestBoard) {
    stamp(1), stamp(2), stamp(3), stamp(4);
    ring.undo(board);
    ring.undo(board);
    ring.undo(board);
    EXPECT_EQ(shown(), 1u);
    EXPECT_FALSE(ring.undo(board));
}

TEST_F(RingFixture, StampUndoRedo) {
    stamp(7);
    ring.undo(board);
    EXPECT_EQ(shown(), 0u);
    ring.redo(board);
    EXPECT_EQ(shown(), 7u);
    EXPECT_EQ(ring.count(), 1);
    EXPECT_EQ(ring.next(), 2);
}

// Map's background picture catches up with a stamp only at the refresh timer's next tick:
// an undo before it must still keep the stamp for redo.
TEST_F(RingFixture, UndoBeforeTheRefreshTickKeepsTheStampForRedo) {
    stamp(1);
    ring.before_action = board.map.picture();
    ring.push();
    board.map.set_pixel(0, 0, 2);
    board.mapstore.set_pixel(0, 0, 2);  // no commit yet
    ASSERT_TRUE(ring.undo(board));
    EXPECT_EQ(shown(), 1u);
    ASSERT_TRUE(ring.redo(board));
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(board.mapstore.get_pixel(0, 0), 2u);
}

TEST_F(RingFixture, NewStampAfterUndosWritesTheSlotTheLastUndoRead) {
    stamp(1), stamp(2), stamp(3);
    ring.undo(board);
    ring.undo(board);
    stamp(9);
    EXPECT_EQ(ring.count(), 2);
    EXPECT_EQ(ring.next(), 3);
    EXPECT_EQ(ring.undo_pictures()[1].at(0, 0), 1u);  // slot 2 holds the board before the new stamp
}

TEST_F(RingFixture, RedoWithoutAnUndoSinceThePushKeepsTheBoard) {
    stamp(1);
    EXPECT_FALSE(ring.redo(board));  // right after a stamp
    EXPECT_EQ(shown(), 1u);
    // Two undos, then a new stamp: the count leaves room for redos, yet the push has
    // forgotten both redo steps.
    stamp(2);
    ring.undo(board);
    ring.undo(board);
    stamp(4);
    EXPECT_FALSE(ring.redo(board));
    EXPECT_EQ(shown(), 4u);
    EXPECT_EQ(ring.count(), 1);
    ASSERT_TRUE(ring.undo(board));
    EXPECT_EQ(shown(), 0u);
}

TEST_F(RingFixture, ANewBoardLeavesNothingToUndoOrRedo) {
    stamp(1), stamp(2);
    ring.undo(board);
    ring.forget();  // Create
    set_board(9);
    EXPECT_FALSE(ring.redo(board));
    EXPECT_FALSE(ring.undo(board));
    EXPECT_EQ(shown(), 9u);
    EXPECT_EQ(ring.next(), 2);  // the pointer stays
    stamp(3);
    ASSERT_TRUE(ring.undo(board));
    EXPECT_EQ(shown(), 9u);
}

TEST_F(RingFixture, StoredPicturesDoNotFollowLaterDrawing) {
    stamp(1);
    board.map.set_pixel(0, 0, 5);
    board.mapstore.set_pixel(0, 0, 5);
    EXPECT_EQ(ring.undo_pictures()[0].at(0, 0), 0u);
    ring.undo(board);
    EXPECT_EQ(shown(), 0u);
}

// One opened map shared by Map, Mapstore, the paint-mode backup and the pictures of both
// rings, in tiles: each change written through one of them copies only what it touches, and
// every stored board comes back whole, on a board whose sides are not whole tiles.
TEST(RingTiles, APictureSharedByTheBoardAndBothRingsComesBackWhole) {
    const Picture opened = testing::noise(333, 211, 8);
    Board board;
    board.map.set_exact_damage(true);
    board.map.set_picture(opened);
    board.mapstore.set_picture(opened);
    Surface original(10, 10, true, true);  // picOriginal
    original.set_picture(opened);
    UndoRing tiles, paint;
    const Surface stamp = [] {
        Surface s(48, 48);
        s.set_back_color(colors::orange);
        return s;
    }();

    std::vector<std::vector<ColorRef>> boards{row_major_pixels(opened)};
    auto stamp_at = [&](int x, int y) {
        tiles.before_action = board.map.picture();
        tiles.push();
        for (Surface* s : {&board.map, &board.mapstore}) {
            blit(*s, x, y, 48, 48, stamp, 0, 0, RasterOp::SrcCopy);
        }
        commit(board.map, board.mapstore);
        boards.push_back(row_major_pixels(board.mapstore.snapshot()));
    };
    auto stroke = [&](int x1, int y1, int x2, int y2) {
        paint.before_action = board.map.picture();
        for (Surface* s : {&board.map, &board.mapstore}) {
            s->set_draw_width(5);
            s->draw_line(x1, y1, x2, y2, colors::white);
        }
        paint.push();
        commit(board.map, board.mapstore);
        boards.push_back(row_major_pixels(board.mapstore.snapshot()));
    };
    stamp_at(40, 40);    // across four tiles
    stamp_at(300, 180);  // over the cut tiles at the right and bottom edges
    stroke(0, 100, 332, 120);
    stamp_at(100, 10);
    original.draw_box(0, 0, 332, 210, colors::black, true);  // paint mode's backup drawn on

    // The tile ring takes back the three stamps, the paint ring the stroke in between.
    EXPECT_EQ(tiles.undo_pictures()[2].storage_at(200, 200), opened.storage_at(200, 200));
    board.map.take_damage();
    ASSERT_TRUE(tiles.undo(board));
    EXPECT_EQ(row_major_pixels(board.map.snapshot()), boards[3]);
    EXPECT_EQ(board.map.take_damage(), (Rect{100, 10, 48, 48}));
    ASSERT_TRUE(paint.undo(board));
    EXPECT_EQ(row_major_pixels(board.mapstore.snapshot()), boards[2]);
    ASSERT_TRUE(tiles.undo(board));
    ASSERT_TRUE(tiles.undo(board));
    EXPECT_EQ(row_major_pixels(board.map.snapshot()), boards[0]);
    // Back at the opened map: its tiles, untouched since, are the ones on the board.
    EXPECT_EQ(board.map.storage_at(40, 40), opened.storage_at(40, 40));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tiles.redo(board));
    EXPECT_EQ(row_major_pixels(board.mapstore.snapshot()), boards[4]);

    EXPECT_EQ(row_major_pixels(opened), boards[0]);
    EXPECT_EQ(row_major_pixels(original.picture()), boards[0]);
    EXPECT_EQ(original.get_pixel(5, 5), colors::black);
}

}  // namespace
}  // namespace vellumar
