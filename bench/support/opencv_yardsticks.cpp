/*
 * Times OpenCV's flood fill on a copy of a picture, as a yardstick for benchmarks. With
 * VELLUMAR_BENCH_OPENCV defined, the pixels are copied once into a BGR image, outside the timing,
 * and best_seconds repeats the fill on it; otherwise the function returns nothing.
 */
#include "support/opencv_yardsticks.h"

#include <algorithm>
#include <chrono>

#if defined(VELLUMAR_BENCH_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "support/baseline.h"
#endif

namespace vellumar::bench {

#if defined(VELLUMAR_BENCH_OPENCV)

namespace {

// OpenCV's order of the channels: blue, green, red.
cv::Vec3b bgr(ColorRef c) { return cv::Vec3b(blue_of(c), green_of(c), red_of(c)); }

}  // namespace

std::optional<double> opencv_flood_fill_seconds(const Picture& picture, int x, int y,
                                                ColorRef color) {
    cv::Mat image(picture.height(), picture.width(), CV_8UC3);
    for (int row = 0; row < picture.height(); ++row) {
        auto* out = image.ptr<cv::Vec3b>(row);
        picture.read_row(row, 0, picture.width(), [&](const ColorRef* run, int at, int count) {
            for (int i = 0; i < count; ++i) {
                out[at + i] = bgr(run[i]);
            }
        });
    }
    const cv::Vec3b from = bgr(picture.at(x, y)), to = bgr(color);
    // Run 0 paints the new colour, run 1 the old one back, and so on; with one colour every time,
    // later runs would find nothing to change.
    const cv::Scalar colours[2] = {cv::Scalar(to[0], to[1], to[2]),
                                   cv::Scalar(from[0], from[1], from[2])};
    int run = 0;
    return best_seconds(
        [&] {
            // The two empty scalars allow no colour difference; 4 joins pixels by their edges
            // only.
            cv::floodFill(image, cv::Point(x, y), colours[run++ % 2], nullptr, cv::Scalar(),
                          cv::Scalar(), 4);
        },
        {200, 5, 0.25});
}

#else

std::optional<double> opencv_flood_fill_seconds(const Picture&, int, int, ColorRef) {
    return std::nullopt;
}

#endif

}  // namespace vellumar::bench
