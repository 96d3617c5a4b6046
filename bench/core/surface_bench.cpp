// Board-sized surface operations, each reported against one plain memcpy of the board
// measured in the same process: x_memcpy = time per iteration / time of that memcpy. Map is
// on screen, as in the editor, so each commit to it compares the tiles it does not share.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/surface.h"
#include "state/board.h"
#include "support/baseline.h"
#include "support/pictures.h"

namespace vellumar {
namespace {

constexpr std::size_t kBoardPixels = std::size_t(kBoardWidth) * kBoardHeight;
constexpr std::size_t kBoardBytes = kBoardPixels * sizeof(ColorRef);

// Map and Mapstore of the board, and an orange 48 x 48 tile to stamp on them.
struct StampRig {
    Surface map = bench::on_screen(bench::boxed_board());
    Surface store = bench::boxed_board();
    Surface tile{48, 48};

    StampRig() { tile.set_back_color(colors::orange); }
    // A stamp at a position that moves, as the mouse does.
    void stamp(Surface& s, int i) const {
        blit(s, (i * 53) % (kBoardWidth - 48), (i * 29) % (kBoardHeight - 48), 48, 48, tile, 0, 0,
             RasterOp::SrcCopy);
    }
};

// The yardstick itself, timed as the benchmarks are: near 1 when the two agree.
void BM_memcpy_board(benchmark::State& state) {
    std::vector<ColorRef> from(kBoardPixels, 1), to(kBoardPixels, 2);
    bench::Stopwatch watch;
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBoardBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_memcpy_board);

// commit alone, Map <- Mapstore, right after Mapstore was drawn on (drawing untimed).
void BM_commit_board(benchmark::State& state) {
    StampRig rig;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        {
            bench::UntimedScope untimed(state, watch);
            rig.stamp(rig.store, i++);
        }
        commit(rig.map, rig.store);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_commit_board);

// commit, then the first stamp on Map, which pays for copying the tiles it touches out of the
// shared picture.
void BM_commit_then_stamp_board(benchmark::State& state) {
    StampRig rig;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        {
            bench::UntimedScope untimed(state, watch);
            rig.stamp(rig.store, i);
        }
        commit(rig.map, rig.store);
        rig.stamp(rig.map, i++);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_commit_then_stamp_board);

// The whole cycle of one stamp on the board: drawn on Map and Mapstore, then committed.
// Both surfaces copy the tiles the stamp touches out of the previous commit's picture.
void BM_stamp_cycle_board(benchmark::State& state) {
    StampRig rig;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.stamp(rig.map, i);
        rig.stamp(rig.store, i++);
        commit(rig.map, rig.store);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_stamp_cycle_board);

// One 48 x 48 copy onto each of two boards, no commit in between.
void BM_blit48_both(benchmark::State& state) {
    StampRig rig;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.stamp(rig.map, i);
        rig.stamp(rig.store, i++);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_blit48_both);

}  // namespace
}  // namespace vellumar
