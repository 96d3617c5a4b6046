#include "board/undo_history.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/picture_pixels.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

// A board whose state is one number: the colour of pixel (0, 0).
struct RingSession {
    Board board;
    UndoRing ring;

    RingSession() { set_board(0); }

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

struct RingFixture : ::testing::Test, RingSession {};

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

// The ring the settings make deeper: it keeps as many steps as it is deep, both ways.
TEST_F(RingFixture, ADeeperRingKeepsThatManySteps) {
    ring.set_depth(10);
    for (ColorRef value = 1; value <= 12; ++value) stamp(value);
    EXPECT_EQ(ring.count(), 10);
    for (ColorRef expected = 11; expected >= 2; --expected) {
        ASSERT_TRUE(ring.undo(board));
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_FALSE(ring.undo(board));  // the boards before the first two stamps are gone
    for (ColorRef expected = 3; expected <= 12; ++expected) {
        ASSERT_TRUE(ring.redo(board));
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_FALSE(ring.redo(board));
}

// A change of depth keeps the steps nearest the board: every undo that fits, then the redos
// beside them; the boards they bring back are the ones they would have brought back.
TEST(RingDepth, AChangeOfDepthKeepsTheNearestSteps) {
    struct Case {
        const char* name;
        int from, to;
        int stamps, undos;
        int undos_left, redos_left;
    };
    const Case cases[] = {
        {"deeper, all kept", 3, 8, 3, 1, 2, 1},
        {"shallower, the oldest undos go", 10, 3, 7, 0, 3, 0},
        {"shallower, undos before redos", 10, 4, 6, 3, 3, 1},
        {"to the same depth, nothing moves", 5, 5, 4, 2, 2, 2},
        {"below three is three", 5, 1, 5, 0, 3, 0},
    };
    for (const Case& c : cases) {
        RingSession f;
        f.ring.set_depth(c.from);
        for (int i = 1; i <= c.stamps; ++i) f.stamp(ColorRef(i));
        for (int i = 0; i < c.undos; ++i) ASSERT_TRUE(f.ring.undo(f.board)) << c.name;
        const ColorRef now = f.shown();
        f.ring.set_depth(c.to);
        EXPECT_EQ(f.ring.depth(), std::max(c.to, kUndoSteps)) << c.name;
        EXPECT_EQ(f.ring.count(), c.undos_left) << c.name;
        EXPECT_EQ(f.ring.redoable(), c.redos_left) << c.name;
        EXPECT_EQ(f.shown(), now) << c.name;  // the board itself stays
        for (int i = 1; i <= c.redos_left; ++i) {
            ASSERT_TRUE(f.ring.redo(f.board)) << c.name;
            EXPECT_EQ(f.shown(), now + ColorRef(i)) << c.name;
        }
        EXPECT_FALSE(f.ring.redo(f.board)) << c.name;
        const ColorRef top = f.shown();
        for (int i = 1; i <= c.undos_left + c.redos_left; ++i) {
            ASSERT_TRUE(f.ring.undo(f.board)) << c.name;
            EXPECT_EQ(f.shown(), top - ColorRef(i)) << c.name;
        }
        EXPECT_FALSE(f.ring.undo(f.board)) << c.name;
    }
}

TEST(RingDepth, IsClampedToAHundred) {
    UndoRing ring;
    EXPECT_EQ(ring.depth(), 3);
    ring.set_depth(500);
    EXPECT_EQ(ring.depth(), kMaxUndoSteps);
    EXPECT_EQ(kMaxUndoSteps, 100);
}

// A hundred stamps, each in a tile of its own, in a ring a hundred deep: the hundred boards
// it keeps share every tile but the ones the stamps wrote, so the ring holds a hundred new
// tiles and not a hundred boards.
TEST(RingTiles, ADeepRingHoldsOnlyTheTilesItsStepsChanged) {
    Board board;
    const Picture black = Picture::filled(1924, 700, colors::black);
    board.map.set_picture(black);
    board.mapstore.set_picture(black);
    UndoRing ring;
    ring.set_depth(100);
    Surface tile(48, 48);
    tile.set_back_color(colors::orange);
    for (int i = 0; i < 100; ++i) {
        ring.before_action = board.map.picture();
        ring.push();
        const int x = 64 * (i % 30) + 8, y = 64 * (i / 30) + 8;
        for (Surface* s : {&board.map, &board.mapstore}) {
            blit(*s, x, y, 48, 48, tile, 0, 0, RasterOp::SrcCopy);
        }
        commit(board.map, board.mapstore);
    }
    ASSERT_EQ(ring.count(), 100);
    std::set<const void*> tiles;
    auto count_tiles = [&](const Picture& p) {
        for (int y = 0; y < p.height(); y += kTileHeight) {
            for (int x = 0; x < p.width(); x += kTileWidth) tiles.insert(p.storage_at(x, y));
        }
    };
    count_tiles(board.map.picture());
    count_tiles(board.mapstore.picture());
    for (const Picture& p : ring.undo_pictures()) count_tiles(p);
    // The black board's few shared tiles (one per tile size), and one tile per stamp.
    EXPECT_EQ(tiles.size(), 4u + 100u);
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
