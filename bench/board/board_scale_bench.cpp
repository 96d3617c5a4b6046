// The board's everyday operations at the standard size and at a large map, so that what a
// stamp or an undo costs can be seen not to grow with the board. Each figure is also given
// against a plain memcpy of the bytes the operation is about (x_memcpy): the stamped tile
// and the tiles of storage it can touch for a stamp, undo and redo; the box for a paint stroke; the
// whole board for a fill, an open and a save.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bmp_file.h"
#include "core/pixel_tiles.h"
#include "files/map_files.h"
#include "support/baseline.h"
#include "support/drawn_board.h"
#include "support/pictures.h"
#include "support/scratch_file.h"

namespace vellumar {
namespace {

constexpr int kBoxWidth = 800, kBoxHeight = 500;

using LargeBoardEditor = bench::DrawnBoardEditor;
using bench::board_sizes;
using bench::kStampBytes;

// A press that stamps the left tile, then the refresh tick's commit.
void BM_board_stamp_and_commit(benchmark::State& state) {
    LargeBoardEditor rig(int(state.range(0)), int(state.range(1)));
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.press(rig.x(i), rig.y(i));
        rig.refresh_tick();
        ++i;
    }
    bench::report_against_memcpy(state, watch, kStampBytes);
}
BENCHMARK(BM_board_stamp_and_commit)->Apply(board_sizes)->Unit(benchmark::kMicrosecond);

// Three stamps, then an undo and a redo of the last one, each shown as the view would: the
// pair makes one iteration, so that no timer is paused between them. The stamps land at the
// same places on both boards, so that they cross the same tiles of storage.
void BM_board_undo_and_redo(benchmark::State& state) {
    LargeBoardEditor rig(int(state.range(0)), int(state.range(1)));
    for (const auto& [x, y] : {std::pair{500.f, 300.f}, {1210.f, 130.f}, {700.f, 420.f}}) {
        rig.press(x, y);
        rig.refresh_tick();
    }
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.editor.tile_ring().undo(rig.board);
        benchmark::DoNotOptimize(rig.board.map.take_damage());
        rig.editor.tile_ring().redo(rig.board);
        benchmark::DoNotOptimize(rig.board.map.take_damage());
    }
    bench::report_against_memcpy(state, watch, kStampBytes);
}
BENCHMARK(BM_board_undo_and_redo)->Apply(board_sizes)->Unit(benchmark::kMicrosecond);

// A paint stroke of the largest kind a size change makes: an 800 x 500 filled box on Map and
// Mapstore, then the refresh tick's commit.
void BM_board_box_and_commit(benchmark::State& state) {
    LargeBoardEditor rig(int(state.range(0)), int(state.range(1)));
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        const int x = int((std::int64_t(i) * 311) % (rig.width() - kBoxWidth));
        const int y = int((std::int64_t(i) * 97) % (rig.height() - kBoxHeight));
        const ColorRef color = rgb(std::uint8_t(i * 13), 0x40, 0x80);
        for (Surface* s : {&rig.board.map, &rig.board.mapstore}) {
            s->draw_box(x, y, x + kBoxWidth - 1, y + kBoxHeight - 1, color, true);
        }
        rig.refresh_tick();
        ++i;
    }
    bench::report_against_memcpy(state, watch, std::size_t(kBoxWidth) * kBoxHeight * 4);
}
BENCHMARK(BM_board_box_and_commit)->Apply(board_sizes)->Unit(benchmark::kMicrosecond);

// A solid flood fill of the whole board, alternating two colours so every fill covers it all.
void BM_board_flood_fill(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Surface s(w, h);
    s.set_fill_style(FillStyle::Solid);
    ColorRef from = colors::black, to = colors::white;
    bench::Stopwatch watch;
    for (auto _ : state) {
        s.set_fill_color(to);
        s.flood_fill(w / 2, h / 2, from);
        std::swap(from, to);
    }
    bench::report_against_memcpy(state, watch, std::size_t(w) * h * 4);
}
BENCHMARK(BM_board_flood_fill)->Apply(board_sizes)->Unit(benchmark::kMillisecond);

std::string bench_path() { return bench::scratch_path("board_scale.bmp"); }

// The BMP's pixel bytes are the yardstick of the file operations.
std::size_t bmp_bytes(const benchmark::State& state) {
    return std::size_t(state.range(0)) * std::size_t(state.range(1)) * 3;
}

// Open Map: the file read, decoded and put on both board surfaces.
void BM_board_open(benchmark::State& state) {
    LargeBoardEditor rig(1, 1);
    const std::string path = bench_path();
    save_bmp(bench::landscape(int(state.range(0)), int(state.range(1))), path);
    bench::Stopwatch watch;
    for (auto _ : state) {
        open_map(rig.board, path);
        benchmark::DoNotOptimize(rig.board.map.take_damage());
    }
    bench::report_against_memcpy(state, watch, bmp_bytes(state));
    std::filesystem::remove(path);
}
BENCHMARK(BM_board_open)->Apply(board_sizes)->Unit(benchmark::kMillisecond);

// The decoding alone, from bytes in memory.
void BM_board_decode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes =
        encode_bmp(bench::landscape(int(state.range(0)), int(state.range(1))));
    bench::Stopwatch watch;
    for (auto _ : state) {
        Picture picture = decode_bmp(bytes);
        benchmark::DoNotOptimize(picture);
    }
    bench::report_against_memcpy(state, watch, bmp_bytes(state));
}
BENCHMARK(BM_board_decode)->Apply(board_sizes)->Unit(benchmark::kMillisecond);

// Save Map: Mapstore's drawing written to a file (flushed to the disk).
void BM_board_save(benchmark::State& state) {
    LargeBoardEditor rig(int(state.range(0)), int(state.range(1)));
    rig.press(100, 100);
    const std::string path = bench_path();
    bench::Stopwatch watch;
    for (auto _ : state) save_bmp(rig.board.mapstore.snapshot(), path);
    bench::report_against_memcpy(state, watch, bmp_bytes(state));
    std::filesystem::remove(path);
}
BENCHMARK(BM_board_save)->Apply(board_sizes)->Unit(benchmark::kMillisecond);

// The encoding alone, into bytes in memory.
void BM_board_encode(benchmark::State& state) {
    LargeBoardEditor rig(int(state.range(0)), int(state.range(1)));
    rig.press(100, 100);
    bench::Stopwatch watch;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = encode_bmp(rig.board.mapstore.snapshot());
        benchmark::DoNotOptimize(bytes.data());
    }
    bench::report_against_memcpy(state, watch, bmp_bytes(state));
}
BENCHMARK(BM_board_encode)->Apply(board_sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellumar
