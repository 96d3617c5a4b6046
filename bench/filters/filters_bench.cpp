#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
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

// The setting's text read as the filter reads it. Odd texts (tiny, huge, a long row of
// digits) must cost no more than the start value: x_start is a run with the odd text over
// the best run with the start value, on the same 300 x 300 tile, measured in the same run.
void BM_filter_text(benchmark::State& state, std::string_view entry,
                    std::string FilterSettings::*field, std::string start, std::string text) {
    constexpr int kSize = 300;
    Surface pristine(kSize, kSize);
    pristine.set_picture(bench::noise(kSize, kSize));
    Surface store = pristine;
    bench::SilentDialogs chooser;
    ColorRef chooser_color = colors::white;
    auto run = [&](const std::string& value) {
        FilterSettings settings;
        settings.*field = value;
        blit(store, 0, 0, kSize, kSize, pristine, 0, 0, RasterOp::SrcCopy);
        apply_filter(entry, store, settings, chooser_color, chooser);
        benchmark::DoNotOptimize(store.get_pixel(0, 0));
    };
    bench::Stopwatch watch;
    for (auto _ : state) run(text);
    const double per_run = watch.seconds_per_iteration(state);
    double start_best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        run(start);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        start_best = std::min(start_best, took.count());
    }
    state.counters["x_start"] = per_run / start_best;
}

struct TextSetting {
    const char* entry;
    std::string FilterSettings::*field;
    const char* start;
};

const TextSetting kTextSettings[] = {{"Neon", &FilterSettings::neon, "4"},
                                     {"Burn", &FilterSettings::burn, "1"},
                                     {"Black & White", &FilterSettings::black_white, "127"},
                                     {"Pixelize", &FilterSettings::pixel, "3"},
                                     {"Sponge", &FilterSettings::sponge, "25"}};

// Each odd text with a name that --benchmark_filter can take.
const std::pair<const char*, std::string> kOddTexts[] = {
    {"1e-300", "1e-300"},
    {"-1e-300", "-1e-300"},
    {"1e300", "1e300"},
    {"0.6", "0.6"},
    {"32767", "32767"},
    {"-0.0001", "-0.0001"},
    {"1e9999_in_digits", "1" + std::string(9999, '0')}};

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
    for (const TextSetting& t : kTextSettings) {
        for (const auto& [label, text] : kOddTexts) {
            std::string name = "BM_filter_text/" + std::string(t.entry) + "/" + label;
            std::replace(name.begin(), name.end(), ' ', '_');
            benchmark::RegisterBenchmark(name.c_str(), BM_filter_text, t.entry, t.field,
                                         std::string(t.start), text)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace vellumar
