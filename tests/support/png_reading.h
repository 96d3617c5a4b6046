#pragma once
// A PNG file as libpng reads it, without conversions: the header's fields, the palette and
// the raw rows, to check what a colour map holds byte for byte.

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/color_ref.h"

namespace vellumar::testing {

struct PngContents {
    int width = 0;
    int height = 0;
    int bit_depth = 0;
    int color_type = -1;
    std::vector<ColorRef> palette;
    std::vector<std::uint8_t> pixels;  // the rows as stored, one byte per pixel at 8 bits
};

namespace detail {
struct PngSource {
    const std::uint8_t* at;
    std::size_t left;
};
inline void read_png_bytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->left) png_error(png, "cut short");
    std::memcpy(out, source->at, length);
    source->at += length;
    source->left -= length;
}
inline void quiet(png_structp, png_const_charp) {}
inline void jump(png_structp png, png_const_charp) { png_longjmp(png, 1); }
}  // namespace detail

// Null when libpng refuses the bytes.
inline std::unique_ptr<PngContents> read_png(const std::vector<std::uint8_t>& bytes) {
    auto contents = std::make_unique<PngContents>();
    PngContents* out = contents.get();
    detail::PngSource source{bytes.data(), bytes.size()};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, detail::jump, detail::quiet);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return nullptr;
    }
    png_set_read_fn(png, &source, detail::read_png_bytes);
    png_read_info(png, info);
    out->width = int(png_get_image_width(png, info));
    out->height = int(png_get_image_height(png, info));
    out->bit_depth = png_get_bit_depth(png, info);
    out->color_type = png_get_color_type(png, info);
    png_colorp palette = nullptr;
    int entries = 0;
    if (png_get_PLTE(png, info, &palette, &entries) != 0) {
        for (int i = 0; i < entries; ++i) {
            out->palette.push_back(rgb(palette[i].red, palette[i].green, palette[i].blue));
        }
    }
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    out->pixels.resize(row_bytes * std::size_t(out->height));
    for (int y = 0; y < out->height; ++y) {
        png_read_row(png, out->pixels.data() + row_bytes * std::size_t(y), nullptr);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return contents;
}

}  // namespace vellumar::testing
