#pragma once
// A picture's pixels laid out row after row, for comparing whole pictures in tests.

#include <vector>

#include "core/picture.h"

namespace vellumar {

inline std::vector<ColorRef> row_major_pixels(const Picture& p) {
    std::vector<ColorRef> pixels;
    pixels.reserve(std::size_t(p.width()) * p.height());
    for (int y = 0; y < p.height(); ++y) {
        p.read_row(y, 0, p.width(), [&](const ColorRef* run, int, int count) {
            pixels.insert(pixels.end(), run, run + count);
        });
    }
    return pixels;
}

}  // namespace vellumar
