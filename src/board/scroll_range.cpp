/*
 * Counts the steps needed to bring a board's hidden part into view, with the caller's standard as
 * the lower bound.
 */
#include "board/scroll_range.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vellumar {

int scroll_range(int standard, int board_length, int view_length, int step) {
    if (step <= 0 || view_length <= 0) return standard;
    const std::int64_t hidden = std::int64_t(board_length) - view_length;
    if (hidden <= 0) return standard;
    // Rounds up: 100 hidden pixels at step 48 give 147 / 48 = 3, where plain division would stop
    // at 2.
    const std::int64_t steps = (hidden + step - 1) / step;  // the last step may show more
    return int(std::clamp<std::int64_t>(steps, standard, std::numeric_limits<int>::max()));
}

}  // namespace vellumar
