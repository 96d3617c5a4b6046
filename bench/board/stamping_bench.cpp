// A press that stamps a tile on the board, and undo and redo, through the same handlers the
// board's mouse events and menus call; each against one plain memcpy of the board's bytes (one
// surface) or of the bytes a stamp is about.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "board/stamping.h"
#include "support/baseline.h"
#include "support/drawn_board.h"
#include "support/spread.h"

namespace vellumar {
namespace {

constexpr std::size_t kBoardBytes = std::size_t(kBoardWidth) * kBoardHeight * 4;

// The editor on a fresh black board, with an orange tile in the left slot.
struct StampingEditor : bench::BenchEditor {
    StampingEditor() {
        new_board(BoardType::BlackGrid);
        editor.tile_slots().left.store.set_back_color(colors::orange);
    }
    void press(int i) { editor.board_mouse_down(MouseButton::Left, x(i), y(i)); }
    float x(int i) const { return float((i * 53) % 1900); }
    float y(int i) const { return float((i * 29) % 680); }
};

// Presses that wander over the board, from the press to the tile's pixels on Map and
// Mapstore, with the undo step; the refresh tick that follows each press is left out of the
// timing.
void time_presses(benchmark::State& state, StampingEditor& rig) {
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.press(i);
        ++i;
        bench::UntimedScope untimed(state, watch);
        rig.refresh_tick();
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}

void BM_press_stamp_48(benchmark::State& state) {
    StampingEditor rig;
    time_presses(state, rig);
}
BENCHMARK(BM_press_stamp_48)->Unit(benchmark::kMicrosecond);

// The same press in Transparent mode: the tile goes through its mask onto each surface.
void BM_press_stamp_transparent_48(benchmark::State& state) {
    StampingEditor rig;
    rig.editor.state().layer_mode = LayerMode::Transparent;
    rig.editor.tile_slots().left.mask.set_picture(Picture::filled(48, 48, colors::black));
    time_presses(state, rig);
}
BENCHMARK(BM_press_stamp_transparent_48)->Unit(benchmark::kMicrosecond);

// One undo and one redo of a stamp: both surfaces take a stored picture each time.
void BM_undo_then_redo(benchmark::State& state) {
    StampingEditor rig;
    rig.editor.board_mouse_down(MouseButton::Left, 100, 100);
    rig.refresh_tick();
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.editor.tile_ring().undo(rig.board);
        rig.editor.tile_ring().redo(rig.board);
        benchmark::DoNotOptimize(rig.board.map.get_pixel(0, 0));
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_undo_then_redo)->Unit(benchmark::kMicrosecond);

// An undo followed by the next stamp, which pays for leaving the shared picture.
void BM_undo_then_stamp(benchmark::State& state) {
    StampingEditor rig;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        {
            bench::UntimedScope untimed(state, watch);
            rig.press(i);
            rig.refresh_tick();
            ++i;
        }
        rig.editor.tile_ring().undo(rig.board);
        rig.press(i);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_undo_then_stamp)->Unit(benchmark::kMicrosecond);

// Stamps that wander over an opened map, each with the refresh tick's commit that follows it,
// timed one by one in batches of 1,000: how much slower than the usual stamp the slowest
// twentieth is (p95_x_median), which a stamp that asks the system for fresh memory now and then
// drives up. A stamp on the 48-pixel grid crosses one, two or four tiles of storage (64 pixels
// a side) and copies each, so the three kinds differ by their copies: same_tiles_p95_x_median
// is the same figure within each kind, the worst of the three. median_x_memcpy: the usual stamp
// against one memcpy of the bytes a stamp is about.
void BM_stamp_steadiness(benchmark::State& state) {
    bench::DrawnBoardEditor rig(int(state.range(0)), int(state.range(1)));
    bench::EventTimes stamps;
    std::map<int, bench::EventTimes> by_tiles;
    auto tiles_crossed = [&](int i) {
        const Point corner = stamp_corner(rig.editor.state(), rig.x(i), rig.y(i));
        auto across = [](int from, int side) {
            const int last = std::min(from + 48, side) - 1;
            return TileGrid::tile_column(last) - TileGrid::tile_column(from) + 1;
        };
        return across(corner.x, rig.width()) * across(corner.y, rig.height());
    };
    int i = 0;
    for (auto _ : state) {
        for (int n = 0; n < 1000; ++n, ++i) {
            const int tiles = tiles_crossed(i);
            const auto start = std::chrono::steady_clock::now();
            rig.press(rig.x(i), rig.y(i));
            rig.refresh_tick();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            stamps.add(took.count());
            by_tiles[tiles].add(took.count());
        }
    }
    const double median = stamps.quantile(0.5), p95 = stamps.quantile(0.95);
    double worst_within = 0;
    for (const auto& [tiles, times] : by_tiles) {
        worst_within = std::max(worst_within, times.quantile(0.95) / times.quantile(0.5));
    }
    state.counters["median_us"] = median * 1e6;
    state.counters["p95_us"] = p95 * 1e6;
    state.counters["p99_us"] = stamps.quantile(0.99) * 1e6;
    state.counters["max_us"] = stamps.quantile(1.0) * 1e6;
    state.counters["p95_x_median"] = p95 / median;
    state.counters["same_tiles_p95_x_median"] = worst_within;
    state.counters["median_x_memcpy"] = median / bench::memcpy_seconds(bench::kStampBytes);
}
BENCHMARK(BM_stamp_steadiness)->Apply(bench::board_sizes)->Unit(benchmark::kMillisecond);

// The press and the refresh tick's commit after it, timed apart: commit_x_stamp is what the
// commit adds to the stamp (the two surfaces got the same stamp, so there is nothing to
// compare), x_memcpy the stamp with its commit against the bytes a stamp is about.
void BM_commit_after_stamp(benchmark::State& state) {
    bench::DrawnBoardEditor rig(int(state.range(0)), int(state.range(1)));
    bench::EventTimes presses, commits;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        presses.time([&] { rig.press(rig.x(i), rig.y(i)); });
        commits.time([&] { rig.refresh_tick(); });
        ++i;
    }
    bench::report_against_memcpy(state, watch, bench::kStampBytes);
    state.counters["commit_x_stamp"] = commits.total() / presses.total();
}
BENCHMARK(BM_commit_after_stamp)->Apply(bench::board_sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellumar
