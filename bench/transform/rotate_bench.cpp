// Turning a tile by 30 degrees as the Custom panel's "R" does: a tile-sized store cleared
// and redrawn from the main copy, nearest-pixel and anti-aliased; the anti-aliased turn also
// with the portable loops, the figure of a processor without AVX2. And the anti-aliased turn
// of Transparent mode, which draws the store and the mask together.

#include <benchmark/benchmark.h>

#include "core/surface.h"
#include "support/baseline.h"
#include "transform/rotate_see_through.h"
#include "transform/rotate_surface.h"

namespace vellumar {
namespace {

// A main copy with a different colour in every pixel, and a store with the black
// background picture a pick leaves.
struct TurnRig {
    Surface main_copy;
    Surface store;
    explicit TurnRig(int side) : main_copy(side, side), store(side, side) {
        std::vector<ColorRef> pixels(std::size_t(side) * side);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = ColorRef(i * 2654435761u) & 0xFFFFFF;
        main_copy.set_picture(Picture(side, side, std::move(pixels)));
        store.set_picture(Picture::filled(side, side, colors::black));
    }
};

void BM_rotate_30(benchmark::State& state) {
    const int side = int(state.range(0));
    const bool anti_alias = state.range(1) != 0;
    const BlendLoops blends = state.range(2) != 0 ? BlendLoops::portable : BlendLoops::fastest;
    TurnRig rig(side);
    bench::Stopwatch watch;
    for (auto _ : state) {
        rotate_surface(rig.main_copy, rig.store, 30, anti_alias, blends);
        benchmark::DoNotOptimize(rig.store.get_pixel(side / 2, side / 2));
    }
    const std::size_t pixels = std::size_t(side) * side;
    bench::report_against_memcpy(state, watch, pixels * sizeof(ColorRef));
    bench::report_per_pixel(state, watch, pixels);
}
BENCHMARK(BM_rotate_30)
    ->ArgNames({"side", "aa", "portable"})
    ->Args({48, 0, 0})
    ->Args({48, 1, 0})
    ->Args({48, 1, 1})
    ->Args({1000, 0, 0})
    ->Args({1000, 1, 0})
    ->Args({1000, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// The same tile with a see-through ring around a disc, as a mask build leaves it.
void BM_rotate_see_through_30(benchmark::State& state) {
    const int side = int(state.range(0));
    TurnRig rig(side);
    Surface mask_copy(side, side), mask(side, side);
    std::vector<ColorRef> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = x - side / 2.0, dy = y - side / 2.0;
            pixels.push_back(dx * dx + dy * dy < side * side / 5.0 ? colors::black : colors::white);
        }
    }
    mask_copy.set_picture(Picture(side, side, std::move(pixels)));
    bench::Stopwatch watch;
    for (auto _ : state) {
        rotate_see_through(rig.main_copy, mask_copy, rig.store, mask, 30);
        benchmark::DoNotOptimize(rig.store.get_pixel(side / 2, side / 2));
    }
    const std::size_t pixel_count = std::size_t(side) * side;
    bench::report_against_memcpy(state, watch, pixel_count * sizeof(ColorRef));
    bench::report_per_pixel(state, watch, pixel_count);
}
BENCHMARK(BM_rotate_see_through_30)
    ->ArgNames({"side"})
    ->Arg(48)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellumar
