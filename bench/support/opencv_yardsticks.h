#pragma once
// OpenCV's operations, the ones a user would reach for, timed in the same run as the editor's
// own where the build found OpenCV; without it there are none, and a benchmark prints only its
// figures against a plain copy.

#include <optional>

#include "core/picture.h"

namespace vellumar::bench {

// Seconds for one cv::floodFill from (x, y) of an 8-bit, three-channel image holding the
// picture's pixels, four neighbours, exact colour (the same fill as the editor's): the best of
// many runs, alternating `color` and the colour at (x, y) so that each fill covers the same
// region.
std::optional<double> opencv_flood_fill_seconds(const Picture& picture, int x, int y,
                                                ColorRef color);

}  // namespace vellumar::bench
