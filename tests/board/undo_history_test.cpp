#include "board/undo_history.h"

#include <gtest/gtest.h>

namespace vellumar {
namespace {

// A board whose state is one number: the colour of pixel (0, 0).
struct RingFixture : ::testing::Test {
    Board board;
    UndoRing ring;
    int next = 1;
    int count = 0;

    RingFixture() { set_board(0); }

    void set_board(ColorRef value) {
        board.map.set_picture(Picture::filled(4, 4, value));
        board.mapstore.set_picture(Picture::filled(4, 4, value));
    }
    ColorRef shown() const { return board.map.get_pixel(0, 0); }

    // A stamp as the board does it: the undo copy, the push, the drawing, the commit.
    void stamp(ColorRef value) {
        ring.before_action = board.map.picture();
        push_snapshot(ring, next, count);
        board.map.set_pixel(0, 0, value);
        board.mapstore.set_pixel(0, 0, value);
        commit(board.map, board.mapstore);
    }
};

TEST_F(RingFixture, NothingToUndoOrRedoAtStart) {
    EXPECT_FALSE(undo(ring, next, count, board));
    EXPECT_FALSE(redo(ring, next, count, board));
    EXPECT_EQ(shown(), 0u);
}

TEST_F(RingFixture, ThreeStampsThreeUndosThreeRedos) {
    stamp(1), stamp(2), stamp(3);
    for (ColorRef expected : {2u, 1u, 0u}) {
        ASSERT_TRUE(undo(ring, next, count, board));
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(board.mapstore.get_pixel(0, 0), expected);  // both at once
    }
    EXPECT_FALSE(undo(ring, next, count, board));
    for (ColorRef expected : {1u, 2u, 3u}) {
        ASSERT_TRUE(redo(ring, next, count, board));
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_FALSE(redo(ring, next, count, board));
    EXPECT_EQ(count, 3);
}

TEST_F(RingFixture, FourStampsLoseTheOldestBoard) {
    stamp(1), stamp(2), stamp(3), stamp(4);
    undo(ring, next, count, board);
    undo(ring, next, count, board);
    undo(ring, next, count, board);
    EXPECT_EQ(shown(), 1u);
    EXPECT_FALSE(undo(ring, next, count, board));
}

TEST_F(RingFixture, StampUndoRedo) {
    stamp(7);
    undo(ring, next, count, board);
    EXPECT_EQ(shown(), 0u);
    redo(ring, next, count, board);
    EXPECT_EQ(shown(), 7u);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(next, 2);
}

TEST_F(RingFixture, NewStampAfterUndosWritesTheSlotTheLastUndoRead) {
    stamp(1), stamp(2), stamp(3);
    undo(ring, next, count, board);
    undo(ring, next, count, board);
    stamp(9);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(next, 3);
    EXPECT_EQ(ring.undo[1].at(0, 0), 1u);  // slot 2 holds the board before the new stamp
}

TEST_F(RingFixture, RedoWithoutAnUndoSinceThePushKeepsTheBoard) {
    stamp(1);
    EXPECT_FALSE(redo(ring, next, count, board));  // right after a stamp
    EXPECT_EQ(shown(), 1u);
    stamp(2), stamp(3);
    undo(ring, next, count, board);
    stamp(4);
    EXPECT_FALSE(redo(ring, next, count, board));  // an undo, then a new stamp
    EXPECT_EQ(shown(), 4u);
}

TEST_F(RingFixture, StoredPicturesDoNotFollowLaterDrawing) {
    stamp(1);
    board.map.set_pixel(0, 0, 5);
    board.mapstore.set_pixel(0, 0, 5);
    EXPECT_EQ(ring.undo[0].at(0, 0), 0u);
    undo(ring, next, count, board);
    EXPECT_EQ(shown(), 0u);
}

}  // namespace
}  // namespace vellumar
