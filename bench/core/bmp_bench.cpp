// Saving and loading a full-size board as a BMP, measured against a plain memcpy of the same
// number of bytes so the figure means the same on any machine.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/bmp_file.h"
#include "state/board.h"
#include "support/baseline.h"
#include "support/pictures.h"
#include "support/scratch_file.h"

namespace vellumar {
namespace {

Picture board_picture() { return bench::landscape(kBoardWidth, kBoardHeight); }

std::string bench_path() { return bench::scratch_path("bmp.bmp"); }

// The yardstick: a memcpy of the board's 24-bit pixel bytes.
constexpr std::size_t kBoardBytes = std::size_t(kBoardWidth) * kBoardHeight * 3;

void BM_save_board(benchmark::State& state) {
    const Picture picture = board_picture();
    const std::string path = bench_path();
    bench::Stopwatch watch;
    for (auto _ : state) save_bmp(picture, path);
    bench::report_against_memcpy(state, watch, kBoardBytes);
    std::filesystem::remove(path);
}
BENCHMARK(BM_save_board)->Unit(benchmark::kMillisecond);

void BM_load_board(benchmark::State& state) {
    const std::string path = bench_path();
    save_bmp(board_picture(), path);
    bench::Stopwatch watch;
    for (auto _ : state) {
        Picture loaded = load_bmp(path);
        benchmark::DoNotOptimize(loaded);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
    std::filesystem::remove(path);
}
BENCHMARK(BM_load_board)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellumar
