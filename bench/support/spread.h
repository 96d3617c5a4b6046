#pragma once
// Events timed one by one, for the figures a mean hides: how far the slow ones stray from
// the usual one.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace vellumar::bench {

class EventTimes {
public:
    // Times fn() as one event.
    template <typename Fn>
    void time(Fn&& fn) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        add(took.count());
    }
    // An event timed elsewhere.
    void add(double seconds) { seconds_.push_back(seconds); }

    std::size_t count() const { return seconds_.size(); }
    double total() const {
        double sum = 0;
        for (double s : seconds_) sum += s;
        return sum;
    }
    // The time that the fraction q of the events took at most (0.5 the median, 0.95 the 95th
    // percentile).
    double quantile(double q) const {
        if (seconds_.empty()) return 0;
        std::vector<double> sorted = seconds_;
        const std::size_t at = std::min(sorted.size() - 1, std::size_t(q * double(sorted.size())));
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(at), sorted.end());
        return sorted[at];
    }

private:
    std::vector<double> seconds_;
};

}  // namespace vellumar::bench
