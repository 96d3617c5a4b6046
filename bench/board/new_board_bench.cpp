#include <benchmark/benchmark.h>

#include "board/new_board.h"
#include "support/baseline.h"
#include "support/bench_editor.h"

namespace vellumar {
namespace {

// A whole new board: both surfaces emptied, 59 grid lines on each, then the commit, which
// compares Map with the new drawing as the board view asks.
void BM_draw_new_board(benchmark::State& state) {
    bench::BenchEditor session;
    session.new_board(BoardType::WhiteGrid);
    bench::Stopwatch watch;
    for (auto _ : state) {
        draw_new_board(session.editor.state(), session.board);
        benchmark::DoNotOptimize(session.board.map.get_pixel(0, 0));
    }
    bench::report_against_memcpy(state, watch, std::size_t(kBoardWidth) * kBoardHeight * 4);
}
BENCHMARK(BM_draw_new_board)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellumar
