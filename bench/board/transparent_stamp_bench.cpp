// A 48 x 48 transparent stamp onto both board surfaces, as a press in Transparent mode makes
// it: the tile's pixels through the mask, with magenta as the transparency colour, onto Map and
// then Mapstore.

#include <benchmark/benchmark.h>

#include "board/transparent_layer.h"
#include "support/baseline.h"
#include "support/bench_editor.h"

namespace vellumar {
namespace {

// The editor on a board with ground on it, its right slot's mask white in the corners.
struct SeeThroughStamps : bench::BenchEditor {
    TileSlot& slot = editor.tile_slots().right;

    SeeThroughStamps() {
        new_board(BoardType::BlackGrid);
        slot.store.set_back_color(colors::orange);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                bool corner = (x < 8 || x >= 40) && (y < 8 || y >= 40);
                slot.mask.set_pixel(x, y, corner ? colors::white : colors::black);
            }
        }
    }
};

void BM_stamp_transparent_48(benchmark::State& state) {
    SeeThroughStamps rig;
    int i = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        const int x = (i * 53) % (kBoardWidth - 48), y = (i * 29) % (kBoardHeight - 48);
        stamp_transparent(rig.board, rig.slot, colors::magenta, x, y, 48, 48);
        benchmark::DoNotOptimize(rig.board.map.get_pixel(x, y));
        ++i;
    }
    // The plain copy of the same bytes: the tile's pixels onto both surfaces.
    const std::size_t bytes = 2 * 48 * 48 * sizeof(ColorRef);
    bench::report_against_memcpy(state, watch, bytes);
    bench::report_per_pixel(state, watch, 48 * 48);
}
BENCHMARK(BM_stamp_transparent_48)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellumar
