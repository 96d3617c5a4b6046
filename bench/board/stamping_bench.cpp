#include <benchmark/benchmark.h>

#include "board/new_board.h"
#include "board/stamping.h"
#include "support/baseline.h"
#include "support/ports.h"

namespace vellumar {
namespace {

constexpr std::size_t kBoardBytes = std::size_t(kBoardWidth) * kBoardHeight * 4;

// Everything a press on the board touches, on a fresh black board.
struct BoardRig {
    EditorState editor;
    Board board;
    UndoRing ring;
    TileSlots slots;
    bench::SilentPlayer cue, music;
    SoundCues sound{cue, music, "/sounds"};
    bench::NoEvents loop;
    PressContext context{editor, board, ring, slots, sound, loop};

    BoardRig() {
        apply_board_colors(board, BoardType::BlackGrid);
        draw_new_board(editor, board);
        slots.left.store.set_back_color(colors::orange);
    }
    float x(int i) const { return float((i * 53) % 1900); }
    float y(int i) const { return float((i * 29) % 680); }
};

// From the press to the tile's pixels on Map and Mapstore, with the undo step; the refresh
// tick's commit that follows each press is left out of the timing.
void BM_press_stamp_48(benchmark::State& state) {
    BoardRig rig;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        press_on_board(MouseButton::Left, rig.x(i), rig.y(i), rig.context);
        ++i;
        bench::UntimedScope untimed(state, watch);
        commit(rig.board.map, rig.board.mapstore);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_press_stamp_48)->Unit(benchmark::kMicrosecond);

// The same press in Transparent mode: the tile goes through its mask, twice on each surface.
void BM_press_stamp_transparent_48(benchmark::State& state) {
    BoardRig rig;
    rig.editor.layer_mode = LayerMode::Transparent;
    rig.slots.left.mask.set_picture(Picture::filled(48, 48, colors::black));
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        press_on_board(MouseButton::Left, rig.x(i), rig.y(i), rig.context);
        ++i;
        bench::UntimedScope untimed(state, watch);
        commit(rig.board.map, rig.board.mapstore);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_press_stamp_transparent_48)->Unit(benchmark::kMicrosecond);

// One undo and one redo of a stamp: both surfaces take a stored picture each time.
void BM_undo_then_redo(benchmark::State& state) {
    BoardRig rig;
    press_on_board(MouseButton::Left, 100, 100, rig.context);
    commit(rig.board.map, rig.board.mapstore);
    EditorState& e = rig.editor;
    bench::Stopwatch watch;
    for (auto _ : state) {
        undo(rig.ring, e.tile_undo_next, e.tile_undo_count, rig.board);
        redo(rig.ring, e.tile_undo_next, e.tile_undo_count, rig.board);
        benchmark::DoNotOptimize(rig.board.map.get_pixel(0, 0));
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_undo_then_redo)->Unit(benchmark::kMicrosecond);

// An undo followed by the next stamp, which pays for leaving the shared picture.
void BM_undo_then_stamp(benchmark::State& state) {
    BoardRig rig;
    EditorState& e = rig.editor;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        {
            bench::UntimedScope untimed(state, watch);
            press_on_board(MouseButton::Left, rig.x(i), rig.y(i), rig.context);
            commit(rig.board.map, rig.board.mapstore);
            ++i;
        }
        undo(rig.ring, e.tile_undo_next, e.tile_undo_count, rig.board);
        press_on_board(MouseButton::Left, rig.x(i), rig.y(i), rig.context);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_undo_then_stamp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellumar
