#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filters/filter_list.h"
#include "support/baseline.h"

namespace vellumar {
namespace {

// The chooser answers Colorize with the same tint every time.
struct TintChooser : DialogPort {
    MessageAnswer message(const std::string&, const std::string&, MessageIcon,
                          MessageButtons) override {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> save_file(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> open_file(const FileDialogRequest&) override { return {}; }
    std::string input_box(const std::string&, const std::string&, const std::string&) override {
        return "";
    }
    std::optional<ColorRef> choose_color(ColorRef) override { return 0x6400C8; }
};

Picture noisy_tile(int size) {
    std::vector<ColorRef> pixels(std::size_t(size) * size);
    std::uint32_t state = 12345;
    for (ColorRef& p : pixels) {
        state = state * 1664525u + 1013904223u;
        p = (state >> 8) & 0xFFFFFF;
    }
    return Picture(size, size, std::move(pixels));
}

// One double click's filter with the start values, on a store holding a noisy tile. The
// stores are put back (untimed) after each run, so every run sees the same picture; small
// tiles run in batches, so that pausing the clock costs little against them.
void BM_filter(benchmark::State& state, std::string_view entry, int size) {
    const std::size_t pixels = std::size_t(size) * size;
    const std::size_t batch = std::max<std::size_t>(1, 100000 / pixels);
    Surface pristine(size, size);
    pristine.set_picture(noisy_tile(size));
    std::vector<Surface> stores(batch, Surface(size, size));
    auto restore = [&] {
        for (Surface& s : stores) blit(s, 0, 0, size, size, pristine, 0, 0, RasterOp::SrcCopy);
    };
    restore();
    FilterSettings settings;
    TintChooser chooser;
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
    state.counters["ns_per_px"] = watch.seconds_per_iteration(state) * 1e9 / double(pixels * batch);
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
