#pragma once
// The yardstick of every benchmark: a plain memcpy of the same bytes, timed in the same
// run, so that each figure reads as "so many copies" on any machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <vector>

namespace vellumar::bench {

// How many times best_seconds runs what it times: at most `most`, at least `least`, and
// beyond that while the runs so far have taken less than `enough` seconds.
struct Runs {
    int most;
    int least;
    double enough;
};

// Seconds for one call of fn, the best of its runs: the least disturbed by the machine.
template <typename Fn>
double best_seconds(Fn&& fn, Runs runs) {
    double best = 1e9, spent = 0;
    for (int run = 0; run < runs.most && (run < runs.least || spent < runs.enough); ++run) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
        spent += took.count();
    }
    return best;
}

// Seconds for one memcpy of `bytes`: 200 runs, or as many as a quarter of a second holds and
// at least 5, since 200 copies of a large map's pixels take seconds.
inline double memcpy_seconds(std::size_t bytes) {
    std::vector<char> from(bytes, 1), to(bytes, 0);
    return best_seconds(
        [&] {
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        },
        {200, 5, 0.25});
}

// Started just before a benchmark's loop; reports the loop's wall time per iteration,
// leaving out what runs between pause() and resume().
class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    void pause() { paused_at_ = std::chrono::steady_clock::now(); }
    void resume() { paused_ += std::chrono::steady_clock::now() - paused_at_; }
    double seconds_per_iteration(const benchmark::State& state) const {
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_ - paused_;
        return took.count() / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    }

private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point paused_at_;
    std::chrono::steady_clock::duration paused_{};
};

// Leaves the enclosed setup out of both the library's timing and the stopwatch. The
// stopwatch stops first and starts last, so that it leaves out the library's pausing too:
// that reads the process's CPU clock, which costs about as much as a small benchmark's work.
class UntimedScope {
public:
    UntimedScope(benchmark::State& state, Stopwatch& watch) : state_(state), watch_(watch) {
        watch_.pause();
        state_.PauseTiming();
    }
    ~UntimedScope() {
        state_.ResumeTiming();
        watch_.resume();
    }

private:
    benchmark::State& state_;
    Stopwatch& watch_;
};

// Adds the counter x_memcpy: the loop's time per iteration over one memcpy of `bytes`.
inline void report_against_memcpy(benchmark::State& state, const Stopwatch& watch,
                                  std::size_t bytes) {
    static std::size_t cached_bytes = 0;
    static double cached_seconds = 0;
    double per_iteration = watch.seconds_per_iteration(state);
    if (cached_bytes != bytes) {
        cached_bytes = bytes;
        cached_seconds = memcpy_seconds(bytes);
    }
    state.counters["x_memcpy"] = per_iteration / cached_seconds;
}

// Adds the counter `name`: the loop's time per iteration over `seconds`, the time of a
// reference operation measured in the same run (nothing when there is none).
inline void report_against(benchmark::State& state, const Stopwatch& watch, const char* name,
                           std::optional<double> seconds) {
    if (seconds) state.counters[name] = watch.seconds_per_iteration(state) / *seconds;
}

// Adds the counter ns_per_pixel (or the name given): the loop's time per iteration spread
// over `pixels`.
inline void report_per_pixel(benchmark::State& state, const Stopwatch& watch, std::size_t pixels,
                             const char* name = "ns_per_pixel") {
    state.counters[name] = watch.seconds_per_iteration(state) * 1e9 / double(pixels);
}

}  // namespace vellumar::bench
