// A press that stamps a tile on the standard board, and undo and redo, through the same
// handlers the board's mouse events and menus call; each against one plain memcpy of the
// board's bytes (one surface).

#include <benchmark/benchmark.h>

#include "support/baseline.h"
#include "support/bench_editor.h"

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

}  // namespace
}  // namespace vellumar
