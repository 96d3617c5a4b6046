/*
 * Draws new boards and reads them back pixel by pixel from the two surfaces of a Board, map and
 * mapstore. The drawing tests put the snap height into an EditorState, let apply_board_colors set
 * the colours of a board type, and then call draw_new_board, so the colours must be in place
 * before the drawing. The parameterized test checks the grid's geometry for several types and
 * steps; the others cover single spots, shared storage, the pen mode and a second drawing over a
 * used board.
 */
#include "board/new_board.h"

#include <gtest/gtest.h>

#include "support/picture_pixels.h"

namespace vellumar {
namespace {

// The state takes the snap height as text, so step repeats it as the number the expected positions
// are computed from; the two must agree. A type without a grid has line equal to back.
struct GridCase {
    BoardType type;
    const char* snap_height;
    ColorRef back;
    ColorRef line;
    int step;
};

class NewBoardTest : public ::testing::TestWithParam<GridCase> {};

// Whether a 2-pixel line drawn at `at` covers pixel p: one of {at - 1, at} or {at, at + 1}.
bool near_line(int p, int at) { return p == at || p == at - 1 || p == at + 1; }

struct Spot {
    int x, y;
};

TEST_P(NewBoardTest, DrawsTheBoardAndItsGridOnBothSurfaces) {
    const GridCase& c = GetParam();
    EditorState state;
    state.snap_height = c.snap_height;
    Board board;
    apply_board_colors(board, c.type);
    draw_new_board(state, board);

    for (const Surface* s : {&board.map, &board.mapstore}) {
        ASSERT_EQ(s->width(), kBoardWidth);
        ASSERT_EQ(s->height(), kBoardHeight);
        EXPECT_EQ(s->draw_width(), 2);
    }
    EXPECT_TRUE(board.map.picture().same_pixels(board.mapstore.snapshot()));
    EXPECT_TRUE(board.map.snapshot().same_pixels(board.mapstore.snapshot()));
    // The scroll ranges are the same for the snap heights 48, 46 and 32, so they do not follow the
    // step.
    EXPECT_EQ(board.h_scroll_max, 31);
    EXPECT_EQ(board.v_scroll_max, 5);

    const Surface& s = board.mapstore;
    // Each grid line is exactly 2 pixels wide, and cells between lines show the back colour.
    for (int i = 0; i <= 42 && i * c.step < kBoardWidth; ++i) {
        // The row c.step / 2 runs midway between two horizontal lines, so only vertical lines can
        // colour the samples. For step 48 and x = 48 the pixels 47, 48 and 49 are read at y = 24,
        // and two of them must be grey, whichever side the line leans to. At x = 0 one sample
        // falls off the board, and without a grid all three would count, so both cases are left
        // out.
        int x = i * c.step;
        int covered = 0;
        for (int dx = -1; dx <= 1; ++dx) covered += s.get_pixel(x + dx, c.step / 2) == c.line;
        if (c.line != c.back && x > 0) {
            EXPECT_EQ(covered, 2) << "x=" << x;
        }
    }
    // The limit of 15 matters for step 32, where the last horizontal line is at 480, well above
    // the bottom edge.
    for (int i = 0; i <= 15 && i * c.step < kBoardHeight; ++i) {
        int y = i * c.step;
        int covered = 0;
        for (int dy = -1; dy <= 1; ++dy) covered += s.get_pixel(c.step / 2, y + dy) == c.line;
        if (c.line != c.back && y > 0) {
            EXPECT_EQ(covered, 2) << "y=" << y;
        }
    }
    // Strides of 7 and 5 share no factor with 48, 46 or 32, so the samples still reach each offset
    // within a cell.
    for (int y = 0; y < kBoardHeight; y += 7) {
        for (int x = 0; x < kBoardWidth; x += 5) {
            // Vertical lines run down to 15 steps, horizontal ones across 42 steps.
            bool on_vertical =
                (near_line(x % c.step, 0) || near_line(x % c.step, c.step)) && y <= 15 * c.step + 1;
            bool on_horizontal =
                (near_line(y % c.step, 0) || near_line(y % c.step, c.step)) && x <= 42 * c.step + 1;
            bool on_grid = on_vertical || on_horizontal;
            ColorRef pixel = s.get_pixel(x, y);
            // Three pixels around a line pass as near it but only two are painted, so either
            // colour is accepted here; the exact width was checked above.
            if (on_grid) {
                ASSERT_TRUE(pixel == c.back || pixel == c.line) << x << "," << y;
            } else {
                ASSERT_EQ(pixel, c.back) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BoardTypes, NewBoardTest,
    ::testing::Values(GridCase{BoardType::BlackNoGrid, "48", colors::black, colors::black, 48},
                      GridCase{BoardType::BlackGrid, "48", colors::black, colors::grey, 48},
                      GridCase{BoardType::WhiteNoGrid, "48", colors::white, colors::white, 48},
                      GridCase{BoardType::WhiteGrid, "48", colors::white, colors::grey, 48},
                      GridCase{BoardType::WhiteGrid, "46", colors::white, colors::grey, 46},
                      GridCase{BoardType::BlackGrid, "32", colors::black, colors::grey, 32}));

TEST(NewBoard, GridWith46LiesAtMultiplesOf46) {
    EditorState state;
    state.snap_height = "46";
    Board board;
    apply_board_colors(board, BoardType::WhiteGrid);
    draw_new_board(state, board);
    const Surface& s = board.map;
    // The last vertical line is at 1886 (41 * 46 = 1886, 42 * 46 = 1932 lies outside).
    EXPECT_TRUE(s.get_pixel(1886, 20) == colors::grey);
    EXPECT_EQ(s.get_pixel(1910, 20), colors::white);
    // The last horizontal line is at 690 (15 * 46).
    EXPECT_TRUE(s.get_pixel(20, 690) == colors::grey);
    EXPECT_EQ(s.get_pixel(20, 670), colors::white);
}

TEST(NewBoard, BlackNoGridIsBlackEverywhere) {
    EditorState state;
    Board board;
    apply_board_colors(board, BoardType::BlackNoGrid);
    draw_new_board(state, board);
    Picture p = board.mapstore.snapshot();
    // ASSERT stops at the first wrong pixel instead of reporting each one of a whole board.
    for (ColorRef c : row_major_pixels(p)) ASSERT_EQ(c, colors::black);
}

TEST(NewBoard, ABoardWithoutAGridHoldsNoTilesOfItsOwn) {
    for (BoardType type : {BoardType::BlackNoGrid, BoardType::WhiteNoGrid}) {
        EditorState state;
        Board board;
        apply_board_colors(board, type);
        draw_new_board(state, board);
        // Where the grid's lines would lie, as in the middle of a cell, both surfaces show
        // the one fill of the board's colour.
        const void* fill = board.mapstore.storage_at(500, 300);
        // The spots lie on multiples of 48, such as 1872 = 39 * 48 and 624 = 13 * 48. Addresses
        // are compared, since a line painted in the board's own colour would leave the pixels
        // equal but the storage separate.
        for (Spot at : {Spot{0, 0}, {48, 100}, {1000, 48}, {1872, 624}}) {
            EXPECT_EQ(board.mapstore.storage_at(at.x, at.y), fill) << at.x << "," << at.y;
            EXPECT_EQ(board.map.storage_at(at.x, at.y), fill) << at.x << "," << at.y;
        }
    }
}

TEST(NewBoard, AGridInTheXorPenIsDrawnEvenInTheBoardsColour) {
    EditorState state;
    Board board;
    apply_board_colors(board, BoardType::WhiteNoGrid);
    // Equal line and back colours do not make the grid invisible in this mode, so it cannot be
    // skipped on the colours alone.
    board.mapstore.set_draw_mode(DrawMode::XorPen);
    draw_new_board(state, board);
    // White over white in the XOR pen is black.
    EXPECT_EQ(board.mapstore.get_pixel(48, 20), colors::black);
    EXPECT_EQ(board.mapstore.get_pixel(20, 20), colors::white);
}

TEST(NewBoard, ReplacesWhatWasDrawnAndResetsTheDrawWidth) {
    EditorState state;
    Board board;
    apply_board_colors(board, BoardType::WhiteNoGrid);
    draw_new_board(state, board);
    board.map.set_draw_width(40);
    board.mapstore.set_draw_width(40);
    // The line is 40 pixels wide and passes through (1000, 300), a spot inside a cell, so any
    // remainder of it would show there as red.
    board.mapstore.draw_line(0, 300, 1900, 300, colors::red);
    draw_new_board(state, board);
    EXPECT_EQ(board.mapstore.get_pixel(1000, 300), colors::white);
    EXPECT_EQ(board.map.draw_width(), 2);
}

TEST(NewBoard, BoardColoursOfTheFourTypes) {
    EXPECT_EQ(board_colors(BoardType::BlackNoGrid).line, colors::black);
    EXPECT_EQ(board_colors(BoardType::BlackGrid).line, colors::grey);
    EXPECT_EQ(board_colors(BoardType::WhiteNoGrid).back, colors::white);
    EXPECT_EQ(board_colors(BoardType::WhiteGrid).line, colors::grey);
}

}  // namespace
}  // namespace vellumar
