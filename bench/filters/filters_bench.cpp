#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filters/filter_list.h"
#include "support/baseline.h"
#include "support/pictures.h"
#include "support/ports.h"

namespace vellumar {
namespace {

// One double click's filter with the start values, on a store holding a noisy tile. The
// stores are put back (untimed) after each run, so every run sees the same picture; small
// tiles run in batches, so that pausing the clock costs little against them.
void BM_filter(benchmark::State& state, std::string_view entry, int size) {
    const std::size_t pixels = std::size_t(size) * size;
    const std::size_t batch = std::max<std::size_t>(1, 100000 / pixels);
    Surface pristine(size, size);
    pristine.set_picture(bench::noise(size, size));
    std::vector<Surface> stores(batch, Surface(size, size));
    auto restore = [&] {
        for (Surface& s : stores) blit(s, 0, 0, size, size, pristine, 0, 0, RasterOp::SrcCopy);
    };
    restore();
    FilterSettings settings;
    bench::SilentDialogs chooser(ColorRef(0x6400C8));  // Colorize's tint, the same every time
    ColorRef chooser_color = colors::white;
    bench::Stopwatch watch;
    for (auto _ : state) {
        for (Surface& s : stores) {
            apply_filter(entry, s, settings, chooser_color, chooser);
            benchmark::DoNotOptimize(s.get_pixel(0, 0));
        }
        bench::UntimedScope untimed(state, watch);
        restore();
    }
    bench::report_against_memcpy(state, watch, pixels * sizeof(ColorRef) * batch);
    bench::report_per_pixel(state, watch, pixels * batch, "ns_per_px");
}

const bool registered = [] {
    for (const FilterEntry& e : kFilterEntries) {
        for (int size : {48, 1000}) {
            // "Black_&_White": no spaces, for --benchmark_filter.
            std::string name = "BM_filter/" + std::string(e.text) + "/" + std::to_string(size);
            std::replace(name.begin(), name.end(), ' ', '_');
            benchmark::RegisterBenchmark(name.c_str(), BM_filter, e.text, size)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace vellumar
