#pragma once
// Pictures for tests: distinct colours everywhere, so a pixel taken from the wrong place shows.

#include <cstdint>
#include <vector>

#include "core/picture.h"

namespace vellumar::testing {

inline Picture noise(int width, int height, std::uint32_t seed) {
    std::vector<ColorRef> pixels(std::size_t(width) * height);
    std::uint32_t state = seed * 2654435761u + 1;
    for (ColorRef& p : pixels) {
        state = state * 1664525u + 1013904223u;
        p = (state >> 8) & 0xFFFFFF;
    }
    return Picture(width, height, std::move(pixels));
}

}  // namespace vellumar::testing
