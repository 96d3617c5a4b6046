// The map check's count of the board's colours, as the top bar runs it after a change, and
// "Export for the game" of a board with 5,000 colours, each against a plain copy of the
// board's bytes.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "files/game_map.h"
#include "files/map_check.h"
#include "state/board.h"
#include "support/baseline.h"
#include "support/pictures.h"
#include "support/scratch_file.h"

namespace vellumar {
namespace {

constexpr std::size_t kBoardBytes = std::size_t(kBoardWidth) * kBoardHeight * 4;

// Land in stripes a few pixels wide from `count` colours spread over the colour cube, with
// round holes of free space, as a stamped and painted map has.
Picture land(int count) {
    std::vector<ColorRef> pixels(std::size_t(kBoardWidth) * kBoardHeight);
    for (int y = 0; y < kBoardHeight; ++y) {
        for (int x = 0; x < kBoardWidth; ++x) {
            const int cx = x % 97 - 48, cy = y % 61 - 30;
            const int k = (x / 3 + y * 641) % count;
            pixels[std::size_t(y) * kBoardWidth + x] =
                cx * cx + cy * cy < 300
                    ? colors::black
                    : rgb(std::uint8_t(k % 17 * 15), std::uint8_t(k / 17 % 17 * 15 + 1),
                          std::uint8_t(k / 289 * 15));
        }
    }
    return Picture(kBoardWidth, kBoardHeight, std::move(pixels));
}

// Argument: the number of colours; 0 for noise, every pixel its own colour: the count's
// worst case.
void BM_count_board_colours(benchmark::State& state) {
    Surface mapstore(kBoardWidth, kBoardHeight, true, true);
    mapstore.set_picture(state.range(0) == 0 ? bench::noise(kBoardWidth, kBoardHeight)
                                             : land(int(state.range(0))));
    ColorCounter counter;
    bench::Stopwatch watch;
    for (auto _ : state) benchmark::DoNotOptimize(counter.count(mapstore));
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_count_board_colours)
    ->Arg(1)
    ->Arg(64)
    ->Arg(5000)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// The palette, the indices and the PNG's bytes in memory.
void BM_export_5000_colours(benchmark::State& state) {
    const Picture board = land(5000);
    bench::Stopwatch watch;
    for (auto _ : state) {
        const GameMap map = build_game_map(board);
        benchmark::DoNotOptimize(encode_game_png(map).data());
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_export_5000_colours)->Unit(benchmark::kMillisecond);

// The whole export, through the temporary file, its flush and the rename.
void BM_export_5000_colours_to_file(benchmark::State& state) {
    const Picture board = land(5000);
    const std::string path = bench::scratch_path("game_map.png");
    bench::Stopwatch watch;
    for (auto _ : state) export_game_map(board, path);
    bench::report_against_memcpy(state, watch, kBoardBytes);
    std::filesystem::remove(path);
}
BENCHMARK(BM_export_5000_colours_to_file)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellumar
