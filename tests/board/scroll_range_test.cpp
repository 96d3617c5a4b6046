#include "board/scroll_range.h"

#include <gtest/gtest.h>

namespace vellumar {
namespace {

TEST(ScrollRange, GrowsOnlyWhereTheFarEdgeIsOutOfReach) {
    const struct {
        int standard, board, view, step;
        int expected;
    } cases[] = {
        {31, 1924, 1201, 46, 31},   // the standard board in a 1366 wide window
        {5, 700, 711, 46, 5},       // and its height
        {5, 100, 711, 46, 5},       // a small map: never less than a new board sets
        {31, 8192, 1201, 46, 152},  // 6991 pixels beyond the view
        {5, 4096, 711, 46, 74},
        {31, 1201 + 46 * 40, 1201, 46, 40},      // the last step shows the edge exactly
        {31, 1201 + 46 * 40 + 1, 1201, 46, 41},  // one pixel more needs another step
        {31, 1924, 400, 46, 34},                 // a narrow window: the standard board too
        {31, 8192, -145, 46, 31},                // a view not laid out yet
        {31, 8192, 1201, 0, 31},                 // no step to grow by
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scroll_range(c.standard, c.board, c.view, c.step), c.expected)
            << c.board << " in " << c.view;
    }
}

}  // namespace
}  // namespace vellumar
