// What a deep undo ring costs in memory: 100 stamps of a 48 x 48 tile at wandering places with
// "Undo steps" at 100, so that the ring holds a board from before each of them. Each figure is
// per step, against the bytes of the tile a step stamps (48 * 48 * 4) and against a plain copy
// of the whole board, which a ring of unshared pictures would keep for every step:
//   kept_per_step   the storage tiles (64 x 64, each written in full when a stamp copies it)
//                   the ring holds that the board does not, counted exactly, in bytes: what
//                   the ring keeps resident. A stamp on the 48-pixel grid crosses one, two or
//                   four of them.
//   kept_x_tile     the same over the stamped tile's bytes
//   kept_x_board    the same over the bytes of one board
//   rss_per_step    what the process's resident memory grew by. The tiles' arena hands out
//                   the slabs it keeps from boards let go of before the system is asked, so
//                   this stays below kept_per_step; it shows that nothing else grows.
// The 3-step ring runs the same stamps: it keeps three steps' tiles however many stamps come.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "support/bench_editor.h"

namespace vellumar {
namespace {

constexpr int kStamps = 100;
constexpr double kTileBytes = 48.0 * 48.0 * 4.0;
constexpr double kBoardBytes = double(kBoardWidth) * kBoardHeight * 4.0;

// The process's resident memory now, from /proc.
double resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long pages_total = 0, pages_resident = 0;
    statm >> pages_total >> pages_resident;
    return double(pages_resident) * double(sysconf(_SC_PAGESIZE));
}

// The storage tiles the ring's pictures hold beyond those of the board itself.
std::size_t kept_tiles(const UndoRing& ring, const Picture& board) {
    std::set<const void*> on_board, kept;
    auto collect = [](const Picture& picture, std::set<const void*>& into) {
        for (int y = 0; y < picture.height(); y += kTileHeight) {
            for (int x = 0; x < picture.width(); x += kTileWidth) {
                into.insert(picture.storage_at(x, y));
            }
        }
    };
    collect(board, on_board);
    for (const Picture& step : ring.undo_pictures()) {
        std::set<const void*> tiles;
        collect(step, tiles);
        for (const void* tile : tiles) {
            if (!on_board.count(tile)) kept.insert(tile);
        }
    }
    return kept.size();
}

void BM_undo_ring_after_100_stamps(benchmark::State& state) {
    const int steps = int(state.range(0));
    double rss_grown = 0, kept = 0;
    for (auto _ : state) {
        bench::BenchEditor rig;
        rig.new_board(BoardType::BlackGrid);
        rig.editor.tile_slots().left.store.set_back_color(colors::orange);
        rig.editor.undo_steps_changed(steps);
        // A first stamp and commit, so that the memory both surfaces need is in place.
        rig.editor.board_mouse_down(MouseButton::Left, 960, 350);
        rig.refresh_tick();
        malloc_trim(0);
        const double before = resident_bytes();
        for (int i = 0; i < kStamps; ++i) {
            rig.editor.board_mouse_down(MouseButton::Left, float((i * 53) % 1900),
                                        float((i * 29) % 680));
            rig.refresh_tick();
        }
        rss_grown += resident_bytes() - before;
        kept += double(kept_tiles(rig.editor.tile_ring(), rig.board.map.picture()));
        benchmark::DoNotOptimize(rig.board.map.get_pixel(0, 0));
    }
    const double runs = double(state.iterations());
    const double rss_per_step = rss_grown / runs / kStamps;
    const double kept_bytes_per_step =
        kept / runs * double(kTileWidth) * kTileHeight * 4.0 / double(std::min(steps, kStamps));
    state.counters["kept_per_step"] = kept_bytes_per_step;
    state.counters["kept_x_tile"] = kept_bytes_per_step / kTileBytes;
    state.counters["kept_x_board"] = kept_bytes_per_step / kBoardBytes;
    state.counters["rss_per_step"] = rss_per_step;
}
BENCHMARK(BM_undo_ring_after_100_stamps)
    ->Arg(3)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace vellumar
