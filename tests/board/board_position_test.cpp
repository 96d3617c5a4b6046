#include "board/board_position.h"

#include <gtest/gtest.h>

namespace vellumar {
namespace {

constexpr int kPercents[] = {25, 50, 100, 200, 400, 800};

// A zoom about a screen pixel keeps the board pixel under it, from any origin to any zoom
// and back: zoomed out, within the square that screen pixel shows.
TEST(BoardPosition, AZoomAboutAPointKeepsTheBoardPixelUnderIt) {
    for (int from : kPercents) {
        for (int to : kPercents) {
            for (int origin : {0, 46, 1001, 4095}) {
                for (int at : {0, 1, 37, 640}) {
                    const Zoom before = Zoom::at_percent(from), after = Zoom::at_percent(to);
                    const BoardSpot spot = spot_under(origin, at, before);
                    EXPECT_EQ(spot.pixel, before.surface_at(origin + at));
                    const int moved = origin_keeping(spot, at, after);
                    const int square = std::max(1, 100 / to);
                    EXPECT_EQ(after.surface_at(moved + at) / square, spot.pixel / square)
                        << from << "% -> " << to << "% origin " << origin << " at " << at;
                    // And back again: the very pixel, wherever the spot's fraction lies.
                    if (to >= 100) {
                        EXPECT_EQ(before.surface_at(origin_keeping(spot, at, before) + at),
                                  spot.pixel);
                    }
                }
            }
        }
    }
}

TEST(BoardPosition, TheBarsShowTheNearestStep) {
    const struct {
        int origin, step;
        int expected;
    } cases[] = {{0, 46, 0}, {22, 46, 0}, {23, 46, 1}, {46, 46, 1}, {1794, 46, 39}, {5, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(nearest_step(c.origin, c.step), c.expected) << c.origin;
    // The standard board keeps its ranges at 100 %; zoomed in they grow to the far edge.
    EXPECT_EQ(zoomed_scroll_range(31, 1924, 1755, 46, Zoom()), 31);
    EXPECT_EQ(zoomed_scroll_range(31, 1924, 1755, 46, Zoom::at_percent(800)),
              (1924 * 8 - 1755 + 45) / 46);
    EXPECT_EQ(zoomed_scroll_range(5, 700, 711, 46, Zoom::at_percent(25)), 2);
}

}  // namespace
}  // namespace vellumar
