#pragma once
// A seeded stream of numbers for placing details: the same seed, the same art.

#include <cstdint>

#include "art_hash.h"

namespace vellumar::art {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(hash(seed, 0x5EED)) {}

    std::uint32_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return std::uint32_t((z ^ (z >> 31)) >> 32);
    }
    double uniform() { return next() / 4294967296.0; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int range(int lo, int hi) { return lo + int(next() % std::uint32_t(hi - lo + 1)); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

}  // namespace vellumar::art
