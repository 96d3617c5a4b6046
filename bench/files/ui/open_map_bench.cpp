// Open Map of large files, through the handler the Open button calls, against Qt's own reader
// (QImage::load) and against a plain read of the file's bytes, both timed in the same run. What
// an open takes in memory on the way is measured in a fresh process, by the OpenMemory tests.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/bmp_file.h"
#include "core/file_bytes.h"
#include "files/map_files.h"
#include "support/baseline.h"
#include "support/pictures.h"
#include "support/png_maps.h"
#include "support/scratch_file.h"

namespace vellumar {
namespace {

// The map's file opened again and again on a board whose Map is on screen, as in the editor;
// each open starts from a small board, so that the one before is not counted.
void time_opens(benchmark::State& state, const std::string& path, bool qt_can_read) {
    Board board;
    board.map.set_exact_damage(true);
    const Picture small = Picture::filled(8, 8, colors::black);
    auto start_small = [&] {
        board.mapstore.set_picture(small);
        board.map.set_picture(small);
    };
    bench::Stopwatch watch;
    for (auto _ : state) {
        {
            bench::UntimedScope untimed(state, watch);
            start_small();
        }
        open_map(board, path);
        benchmark::DoNotOptimize(board.map.take_damage());
    }
    // A few runs: a large map's file takes a while to read.
    constexpr bench::Runs kFew{50, 3, 0.5};
    const double read = bench::best_seconds(
        [&] {
            std::vector<std::uint8_t> bytes;
            read_file_bytes(path, std::uintmax_t(1) << 32, bytes);
            benchmark::DoNotOptimize(bytes.data());
        },
        kFew);
    bench::report_against(state, watch, "x_read", read);
    if (qt_can_read) {
        const double qt = bench::best_seconds(
            [&] {
                QImage image;
                image.load(QString::fromStdString(path));
                benchmark::DoNotOptimize(image.constBits());
            },
            kFew);
        bench::report_against(state, watch, "x_qimage", qt);
    }
}

// A map saved by the editor: 24 bits, drawn all over.
void BM_open_map_bmp(benchmark::State& state) {
    const std::string path = bench::scratch_path("open.bmp");
    save_bmp(bench::landscape(int(state.range(0)), int(state.range(1))), path);
    time_opens(state, path, true);
    std::filesystem::remove(path);
}
BENCHMARK(BM_open_map_bmp)
    ->ArgNames({"w", "h"})
    ->Args({1924, 700})
    ->Args({8192, 4096})
    ->Unit(benchmark::kMillisecond);

// Colour maps of few colours, paletted as the game's are: land drawn in four colours in
// bands and hills, so that most tiles hold more than one; and one colour all over, 16384 x
// 16384, which Qt's reader cannot hold (it stops at 256 MB of image), so it has no x_qimage.
void BM_open_map_png(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool drawn = state.range(2) != 0;
    const std::string path = bench::scratch_path("open.png");
    const std::vector<ColorRef> palette = {colors::black, 0x2060A0, 0x30B040, colors::white};
    bench::write_paletted_png(path, w, h, palette, [&](int x, int y) {
        if (!drawn) return 1;
        const int ground = h / 2 + (x * 7 % 193) - 96;  // a ragged skyline
        return y < ground ? 0 : 1 + (x / 37 + y / 23) % 3;
    });
    time_opens(state, path, drawn);
    std::filesystem::remove(path);
}
BENCHMARK(BM_open_map_png)
    ->ArgNames({"w", "h", "drawn"})
    ->Args({1924, 700, 1})
    ->Args({8192, 4096, 1})
    ->Args({16384, 16384, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellumar
