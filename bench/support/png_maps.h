#pragma once
// Paletted PNG files of any size, written a row at a time as the game's colour maps are, for
// the benchmarks that open them.

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/color_ref.h"

namespace vellumar::bench {

// index(x, y) gives each pixel's palette entry. False when the file cannot be written.
template <typename Index>
bool write_paletted_png(const std::string& path, int width, int height,
                        const std::vector<ColorRef>& palette, Index&& index) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> entries;
    for (ColorRef c : palette) entries.push_back({red_of(c), green_of(c), blue_of(c)});
    png_set_PLTE(png, info, entries.data(), int(entries.size()));
    png_write_info(png, info);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) row[std::size_t(x)] = std::uint8_t(index(x, y));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

}  // namespace vellumar::bench
