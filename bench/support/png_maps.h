#pragma once
// Paletted PNG files of any size, written a row at a time as the game's colour maps are, for
// the benchmarks that open them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/color_ref.h"
#include "tests/support/png_writing.h"

namespace vellumar::bench {

// index(x, y) gives each pixel's palette entry. False when the file cannot be written.
template <typename Index>
bool write_paletted_png(const std::string& path, int width, int height,
                        const std::vector<ColorRef>& palette, Index&& index) {
    testing::PngPlan plan;
    plan.width = width;
    plan.height = height;
    plan.color_type = PNG_COLOR_TYPE_PALETTE;
    for (ColorRef c : palette) plan.palette.push_back({red_of(c), green_of(c), blue_of(c)});
    return testing::write_png_rows(path, plan, [&](int y, std::uint8_t* row) {
        for (int x = 0; x < width; ++x) row[x] = std::uint8_t(index(x, y));
    });
}

}  // namespace vellumar::bench
