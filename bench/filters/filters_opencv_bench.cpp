// The filters beside the closest OpenCV operation on the same 1000 x 1000 pixels, where OpenCV
// is installed. Each benchmark times the operation, one thread as the editor has; x_memcpy is
// the operation against a plain copy of the bytes, and x_filter the filter's best run, as the
// editor runs it with the start values, over the operation's, both measured in this run.

#if VELLUMAR_BENCH_OPENCV

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>

#include "filters/filter_list.h"
#include "support/baseline.h"
#include "support/pictures.h"
#include "support/ports.h"

namespace vellumar {
namespace {

constexpr int kSize = 1000;

// The best of a few runs of `entry` on a store showing `pristine`, put back untimed.
double filter_seconds(std::string_view entry, const Surface& pristine) {
    Surface store(kSize, kSize);
    FilterSettings settings;
    bench::SilentDialogs chooser(ColorRef(0x6400C8));
    ColorRef chooser_color = colors::white;
    double best = 1e9;
    for (int run = 0; run < 20; ++run) {
        blit(store, 0, 0, kSize, kSize, pristine, 0, 0, RasterOp::SrcCopy);
        const auto start = std::chrono::steady_clock::now();
        apply_filter(entry, store, settings, chooser_color, chooser);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(store.get_pixel(0, 0));
        best = std::min(best, took.count());
    }
    return best;
}

// The same pixels as OpenCV holds them: the stored bytes blue, green, red and 0xFF.
cv::Mat as_mat(const Surface& s) {
    cv::Mat m(s.height(), s.width(), CV_8UC4);
    for (int y = 0; y < s.height(); ++y) {
        auto* row = m.ptr<StoredPixel>(y);
        s.read_stored_row(y, 0, s.width(), [&](const StoredPixel* run, int x, int count) {
            std::copy_n(run, count, row + x);
        });
    }
    return m;
}

using Operation = std::function<void(const cv::Mat& in, cv::Mat& out)>;

void BM_opencv(benchmark::State& state, std::string_view entry, Operation operation) {
    cv::setNumThreads(1);
    Surface pristine(kSize, kSize);
    pristine.set_picture(bench::noise(kSize, kSize));
    const cv::Mat in = as_mat(pristine);
    cv::Mat out;
    operation(in, out);  // once, so that the loop does not time the allocations
    bench::Stopwatch watch;
    for (auto _ : state) {
        operation(in, out);
        benchmark::DoNotOptimize(out.data);
    }
    const double per_run = watch.seconds_per_iteration(state);
    bench::report_against_memcpy(state, watch, std::size_t(kSize) * kSize * sizeof(StoredPixel));
    state.counters["x_filter"] = filter_seconds(entry, pristine) / per_run;
}

// Grey and back to four channels, as the grey filters leave the tile.
void grey_and_back(const cv::Mat& in, cv::Mat& out) {
    static thread_local cv::Mat grey;
    cv::cvtColor(in, grey, cv::COLOR_BGRA2GRAY);
    cv::cvtColor(grey, out, cv::COLOR_GRAY2BGRA);
}

const bool registered = [] {
    const struct {
        const char* name;
        const char* entry;
        Operation operation;
    } pairs[] = {
        {"bitwise_not", "Invert",
         [](const cv::Mat& in, cv::Mat& out) { cv::bitwise_not(in, out); }},
        {"grey_and_back", "Grayscale", grey_and_back},
        {"grey_threshold_and_back", "Black & White",
         [](const cv::Mat& in, cv::Mat& out) {
             static thread_local cv::Mat grey, bw;
             cv::cvtColor(in, grey, cv::COLOR_BGRA2GRAY);
             cv::threshold(grey, bw, 126, 255, cv::THRESH_BINARY);
             cv::cvtColor(bw, out, cv::COLOR_GRAY2BGRA);
         }},
        // Pixelize's start value 3: blocks of 3 x 3.
        {"nearest_resize_down_and_up", "Pixelize",
         [](const cv::Mat& in, cv::Mat& out) {
             static thread_local cv::Mat small;
             cv::resize(in, small, cv::Size((kSize + 2) / 3, (kSize + 2) / 3), 0, 0,
                        cv::INTER_NEAREST);
             cv::resize(small, out, in.size(), 0, 0, cv::INTER_NEAREST);
         }},
        {"box_blur_3x3", "Blur",
         [](const cv::Mat& in, cv::Mat& out) { cv::blur(in, out, cv::Size(3, 3)); }},
    };
    for (const auto& p : pairs) {
        std::string name = std::string("BM_opencv/") + p.name + "/" + p.entry;
        std::replace(name.begin(), name.end(), ' ', '_');
        benchmark::RegisterBenchmark(name.c_str(), BM_opencv, p.entry, p.operation)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace vellumar

#endif
