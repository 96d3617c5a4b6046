// Saving and loading a full-size board as a BMP, measured against a plain memcpy of the same
// number of bytes so the figure means the same on any machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/bmp_file.h"

namespace vellumar {
namespace {

constexpr int kBoardWidth = 1924;
constexpr int kBoardHeight = 700;

Picture board_picture() {
    std::vector<ColorRef> pixels(std::size_t(kBoardWidth) * kBoardHeight);
    for (int y = 0; y < kBoardHeight; ++y) {
        for (int x = 0; x < kBoardWidth; ++x) {
            pixels[std::size_t(y) * kBoardWidth + x] = rgb(x * 7, y * 3, (x ^ y) & 0xFF);
        }
    }
    return Picture(kBoardWidth, kBoardHeight, std::move(pixels));
}

std::string bench_path() {
    return (std::filesystem::temp_directory_path() / "vellumar_bmp_bench.bmp").string();
}

// Seconds for one memcpy of the board's 24-bit pixel bytes, the fastest of many runs.
double memcpy_seconds() {
    static const double seconds = [] {
        const std::size_t size = std::size_t(kBoardWidth) * kBoardHeight * 3;
        std::vector<char> from(size, 1), to(size, 0);
        double best = 1e9;
        for (int run = 0; run < 50; ++run) {
            const auto start = std::chrono::steady_clock::now();
            std::memcpy(to.data(), from.data(), size);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count());
            from[run % size] = char(run);
        }
        return best;
    }();
    return seconds;
}

void report(benchmark::State& state, double total_seconds) {
    const double per_run = total_seconds / double(std::max<std::int64_t>(1, state.iterations()));
    state.counters["x_memcpy"] = per_run / memcpy_seconds();
}

void BM_save_board(benchmark::State& state) {
    const Picture picture = board_picture();
    const std::string path = bench_path();
    memcpy_seconds();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        save_bmp(picture, path);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, total);
    std::filesystem::remove(path);
}
BENCHMARK(BM_save_board)->Unit(benchmark::kMillisecond);

void BM_load_board(benchmark::State& state) {
    const std::string path = bench_path();
    save_bmp(board_picture(), path);
    memcpy_seconds();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Picture loaded = load_bmp(path);
        benchmark::DoNotOptimize(loaded.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, total);
    std::filesystem::remove(path);
}
BENCHMARK(BM_load_board)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellumar
