#pragma once
// PNG files of every kind libpng writes, for the tests of reading them: the rows given as
// stored, with a palette, a transparency chunk and interlacing as asked.

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vellumar::testing {

// What a PNG file to write holds: its header, its chunks and its rows.
struct PngPlan {
    int width = 1;
    int height = 1;
    int color_type = PNG_COLOR_TYPE_RGB;
    int bit_depth = 8;
    bool interlaced = false;
    std::vector<png_color> palette;         // PLTE, for the paletted kinds
    std::vector<std::uint8_t> trns_alphas;  // tRNS of a paletted image
    bool has_trns_color = false;            // tRNS of the other kinds: one colour see-through
    png_color_16 trns_color{};
    std::vector<std::uint8_t> rows;  // height rows as stored, big-endian 16-bit samples
};

// The bytes a row of the plan takes.
inline std::size_t png_row_bytes(const PngPlan& plan) {
    const int channels = plan.color_type == PNG_COLOR_TYPE_RGB          ? 3
                         : plan.color_type == PNG_COLOR_TYPE_RGB_ALPHA  ? 4
                         : plan.color_type == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                        : 1;
    return (std::size_t(plan.width) * std::size_t(channels * plan.bit_depth) + 7) / 8;
}

// False when libpng refuses the plan. The rows come from row(y, bytes) when given, one at a
// time, so that a large image needs no buffer of its own; otherwise from plan.rows.
template <typename Row>
bool write_png_rows(const std::string& path, const PngPlan& plan, Row&& row);

inline bool write_png(const std::string& path, const PngPlan& plan) {
    const std::size_t stride = png_row_bytes(plan);
    return write_png_rows(path, plan, [&](int y, std::uint8_t* bytes) {
        std::copy_n(plan.rows.data() + stride * std::size_t(y), stride, bytes);
    });
}

template <typename Row>
bool write_png_rows(const std::string& path, const PngPlan& plan, Row&& row) {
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
    png_set_IHDR(png, info, png_uint_32(plan.width), png_uint_32(plan.height), plan.bit_depth,
                 plan.color_type, plan.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!plan.palette.empty()) {
        png_set_PLTE(png, info, plan.palette.data(), int(plan.palette.size()));
    }
    if (!plan.trns_alphas.empty()) {
        png_set_tRNS(png, info, plan.trns_alphas.data(), int(plan.trns_alphas.size()), nullptr);
    } else if (plan.has_trns_color) {
        png_color_16 color = plan.trns_color;
        png_set_tRNS(png, info, nullptr, 0, &color);
    }
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    std::vector<std::uint8_t> bytes(png_row_bytes(plan));
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < plan.height; ++y) {
            row(y, bytes.data());
            png_write_row(png, bytes.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

}  // namespace vellumar::testing
