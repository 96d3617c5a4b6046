#include "core/bmp_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/little_endian.h"
#include "support/ordinary_user.h"
#include "support/picture_pixels.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::append_le;
using testing::read_file;
using testing::write_file;

// ---- Building small bitmaps byte by byte ---------------------------------------------------

// Pixel rows as stored, each padded to 4 bytes with a non-zero filler the reader must skip.
Bytes rows(std::initializer_list<Bytes> list) {
    Bytes out;
    for (const Bytes& row : list) {
        out.insert(out.end(), row.begin(), row.end());
        for (std::size_t n = row.size(); n % 4 != 0; ++n) out.push_back(0xEE);
    }
    return out;
}

// One bitmap file's headers and contents. The 12-byte core header, the 40-byte info header
// (masks after it) and the 52..124-byte later headers (masks inside) are all written.
struct BmpParts {
    std::uint32_t header_size = 40;
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bpp = 24;
    std::uint32_t compression = 0;
    std::uint32_t colors_used = 0;
    std::vector<ColorRef> palette{};
    std::vector<std::uint32_t> masks{};
    Bytes pixels{};
    std::optional<std::uint32_t> pixel_offset{};  // otherwise right after the colour table
};

Bytes make_bmp(const BmpParts& p) {
    const bool core = p.header_size == 12;
    Bytes header;
    append_le(header, p.header_size, 4);
    if (core) {
        append_le(header, std::uint32_t(p.width), 2);
        append_le(header, std::uint32_t(p.height), 2);
        append_le(header, 1, 2);
        append_le(header, p.bpp, 2);
    } else {
        append_le(header, std::uint32_t(p.width), 4);
        append_le(header, std::uint32_t(p.height), 4);
        append_le(header, 1, 2);
        append_le(header, p.bpp, 2);
        append_le(header, p.compression, 4);
        append_le(header, std::uint32_t(p.pixels.size()), 4);
        append_le(header, 2835, 4);
        append_le(header, 2835, 4);
        append_le(header, p.colors_used, 4);
        append_le(header, 0, 4);
        if (p.header_size > 40) {
            for (std::uint32_t m : p.masks) append_le(header, m, 4);
        }
        header.resize(p.header_size, 0);
    }
    Bytes table;
    if (p.header_size == 40) {
        for (std::uint32_t m : p.masks) append_le(table, m, 4);
    }
    for (ColorRef c : p.palette) {
        table.push_back(blue_of(c));
        table.push_back(green_of(c));
        table.push_back(red_of(c));
        if (!core) table.push_back(0);
    }
    const std::uint32_t offset = 14 + std::uint32_t(header.size() + table.size());
    Bytes file = {'B', 'M'};
    append_le(file, std::uint32_t(offset + p.pixels.size()), 4);
    append_le(file, 0, 4);
    append_le(file, p.pixel_offset.value_or(offset), 4);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), table.begin(), table.end());
    file.insert(file.end(), p.pixels.begin(), p.pixels.end());
    return file;
}

std::string decode_error(const Bytes& bytes, const BmpLimits& limits = {}) {
    try {
        decode_bmp(bytes, limits);
    } catch (const BmpError& e) {
        return e.what();
    }
    return "(no error)";
}

std::vector<ColorRef> pixels_of(const Picture& p) { return row_major_pixels(p); }

constexpr ColorRef A = rgb(10, 20, 30);
constexpr ColorRef B = rgb(200, 100, 50);
constexpr ColorRef K = colors::black;

// ---- Decoding each kind of bitmap ----------------------------------------------------------

struct DecodeCase {
    const char* name;
    BmpParts parts;
    std::vector<ColorRef> expected;  // top row first; the size is the one the parts give
};

std::vector<ColorRef> ramp_palette() {
    std::vector<ColorRef> palette;
    for (int i = 0; i < 256; ++i) palette.push_back(rgb(i, 255 - i, i / 2));
    return palette;
}

std::vector<DecodeCase> decode_cases() {
    std::vector<DecodeCase> cases;
    // 1-bit: bottom row 1,0,1; top row 0,1,1. Top-down stores the same bytes the other way.
    cases.push_back(
        {"bpp1_bottom_up",
         {.width = 3, .height = 2, .bpp = 1, .palette = {A, B}, .pixels = rows({{0xA0}, {0x60}})},
         {A, B, B, B, A, B}});
    cases.push_back(
        {"bpp1_top_down",
         {.width = 3, .height = -2, .bpp = 1, .palette = {A, B}, .pixels = rows({{0xA0}, {0x60}})},
         {B, A, B, A, B, B}});
    cases.push_back({"bpp4_index_past_short_palette_is_black",
                     {.width = 3,
                      .height = 1,
                      .bpp = 4,
                      .colors_used = 2,
                      .palette = {A, B},
                      .pixels = rows({{0x01, 0x50}})},
                     {A, B, K}});
    {
        auto ramp = ramp_palette();
        cases.push_back({"bpp8_colors_used_zero_means_256",
                         {.width = 5,
                          .height = 1,
                          .bpp = 8,
                          .palette = ramp,
                          .pixels = rows({{0, 7, 128, 255, 3}})},
                         {ramp[0], ramp[7], ramp[128], ramp[255], ramp[3]}});
    }
    cases.push_back({"bpp8_core_header_bgr_palette",
                     {.header_size = 12,
                      .width = 2,
                      .height = 2,
                      .bpp = 8,
                      .palette = {A, B},
                      .pixels = rows({{1, 0}, {0, 9}})},
                     {A, K, B, A}});
    cases.push_back({"bpp24_core_header",
                     {.header_size = 12,
                      .width = 1,
                      .height = 2,
                      .bpp = 24,
                      .pixels = rows({{30, 20, 10}, {50, 100, 200}})},
                     {B, A}});
    cases.push_back(
        {"bpp16_rgb_is_555",
         {.width = 3,
          .height = 2,
          .bpp = 16,
          .pixels =
              rows({{0x00, 0x7C, 0xE0, 0x03, 0x10, 0x42}, {0x1F, 0x00, 0xFF, 0x7F, 0x00, 0x00}})},
         {rgb(0, 0, 255), colors::white, K, rgb(255, 0, 0), rgb(0, 255, 0), rgb(132, 132, 132)}});
    cases.push_back({"bpp16_bitfields_565",
                     {.width = 3,
                      .height = 1,
                      .bpp = 16,
                      .compression = 3,
                      .masks = {0xF800, 0x07E0, 0x001F},
                      .pixels = rows({{0x00, 0xF8, 0x00, 0x04, 0x1F, 0x00}})},
                     {rgb(255, 0, 0), rgb(0, 130, 0), rgb(0, 0, 255)}});
    cases.push_back({"bpp24_odd_width_bottom_up",
                     {.width = 3,
                      .height = 2,
                      .bpp = 24,
                      .pixels = rows({{30, 20, 10, 50, 100, 200, 0, 0, 255},
                                      {0, 255, 0, 255, 0, 0, 30, 20, 10}})},
                     {rgb(0, 255, 0), rgb(0, 0, 255), A, A, B, rgb(255, 0, 0)}});
    cases.push_back({"bpp24_top_down",
                     {.width = 1,
                      .height = -3,
                      .bpp = 24,
                      .pixels = rows({{30, 20, 10}, {50, 100, 200}, {0, 0, 0}})},
                     {A, B, K}});
    cases.push_back({"bpp32_rgb_ignores_alpha",
                     {.width = 2,
                      .height = 1,
                      .bpp = 32,
                      .pixels = rows({{30, 20, 10, 0x7F, 50, 100, 200, 0x00}})},
                     {A, B}});
    cases.push_back({"bpp32_bitfields_rgba_order",
                     {.width = 1,
                      .height = 1,
                      .bpp = 32,
                      .compression = 3,
                      .masks = {0xFF000000, 0x00FF0000, 0x0000FF00},
                      .pixels = rows({{0x44, 0x33, 0x22, 0x11}})},
                     {rgb(0x11, 0x22, 0x33)}});
    cases.push_back({"v5_header_masks_inside",
                     {.header_size = 124,
                      .width = 2,
                      .height = -1,
                      .bpp = 32,
                      .compression = 3,
                      .masks = {0x00FF0000, 0x0000FF00, 0x000000FF},
                      .pixels = rows({{30, 20, 10, 0xFF, 50, 100, 200, 0xFF}})},
                     {A, B}});
    cases.push_back({"v5_header_16bit_444",
                     {.header_size = 124,
                      .width = 2,
                      .height = 1,
                      .bpp = 16,
                      .compression = 3,
                      .masks = {0x0F00, 0x00F0, 0x000F},
                      .pixels = rows({{0x08, 0x0F, 0xF0, 0x00}})},
                     {rgb(255, 0, 136), rgb(0, 255, 0)}});
    cases.push_back(
        {"v4_header_24bit",
         {.header_size = 108, .width = 1, .height = 1, .bpp = 24, .pixels = rows({{50, 100, 200}})},
         {B}});
    cases.push_back({"pixel_offset_leaves_a_gap",
                     {.width = 1,
                      .height = 1,
                      .bpp = 24,
                      .pixels = {9, 9, 9, 9, 50, 100, 200},
                      .pixel_offset = 58},
                     {B}});
    // RLE8, bottom row first: a run then end of line (the last pixel stays black); an odd
    // absolute stretch with its pad byte then a run; a jump two pixels right, a run, the end.
    cases.push_back({"rle8_runs_absolute_delta",
                     {.width = 4,
                      .height = 3,
                      .bpp = 8,
                      .compression = 1,
                      .colors_used = 3,
                      .palette = {K, A, B},
                      .pixels = {3, 1, 0, 0,                    //
                                 0, 3, 1, 2, 1, 0, 1, 2, 0, 0,  //
                                 0, 2, 2, 0, 2, 2, 0, 1}},
                     {K, K, B, B, A, B, A, B, A, A, A, K}});
    // A run longer than the row is cut at its end; a jump down skips a whole row; the data
    // ends at end-of-bitmap before the last rows.
    cases.push_back({"rle8_clipped_run_and_row_jump",
                     {.width = 3,
                      .height = 4,
                      .bpp = 8,
                      .compression = 1,
                      .colors_used = 3,
                      .palette = {K, A, B},
                      .pixels = {5, 1, 0, 0, 0, 2, 1, 1, 1, 2, 0, 1}},
                     {K, K, K, K, B, K, K, K, K, A, A, A}});
    // RLE4: a run alternates the two nibbles; the 5-pixel absolute stretch is 3 bytes plus
    // a pad byte.
    cases.push_back({"rle4_runs_and_absolute",
                     {.width = 5,
                      .height = 2,
                      .bpp = 4,
                      .compression = 2,
                      .colors_used = 3,
                      .palette = {K, A, B},
                      .pixels = {5, 0x12, 0, 0, 0, 5, 0x21, 0x22, 0x10, 0x00, 0, 1}},
                     {B, A, B, B, A, A, B, A, B, A}});
    cases.push_back({"rle8_top_down",
                     {.width = 2,
                      .height = -2,
                      .bpp = 8,
                      .compression = 1,
                      .colors_used = 3,
                      .palette = {K, A, B},
                      .pixels = {2, 1, 0, 0, 1, 2, 0, 1}},
                     {A, A, B, K}});
    return cases;
}

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class BmpDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BmpDecode, GivesThePixels) {
    const DecodeCase& c = GetParam();
    Picture picture = decode_bmp(make_bmp(c.parts));
    ASSERT_EQ(picture.width(), c.parts.width);
    ASSERT_EQ(picture.height(), std::abs(c.parts.height));
    EXPECT_EQ(pixels_of(picture), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BmpDecode, ::testing::ValuesIn(decode_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpDecodeLeniency, MissingPaddingOnTheLastRowIsAccepted) {
    BmpParts parts{
        .width = 1, .height = 2, .bpp = 24, .pixels = rows({{30, 20, 10}, {50, 100, 200}})};
    parts.pixels.pop_back();  // the last row's pad byte
    EXPECT_EQ(pixels_of(decode_bmp(make_bmp(parts))), (std::vector<ColorRef>{B, A}));
}

// Long runs, absolute stretches and jumps that cross the edges of the picture's 64-pixel
// tiles, in both row orders and both run-length kinds, against the pixels they stand for.
TEST(BmpDecodeRunLength, RunsAcrossTileEdgesLandWhereTheySay) {
    const std::vector<ColorRef> palette = {K, A, B, rgb(1, 2, 3)};
    const int w = 150, h = 70;
    for (const bool four_bit : {false, true}) {
        for (const bool top_down : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (four_bit ? "RLE4" : "RLE8")
                                              << (top_down ? " top-down" : " bottom-up"));
            std::vector<ColorRef> want(std::size_t(w) * h, K);
            Bytes data;
            std::uint32_t state = four_bit ? 5u : 9u;
            auto next = [&] { return (state = state * 1664525u + 1013904223u) >> 16; };
            for (int file_row = 0; file_row < h; ++file_row) {
                const int y = top_down ? file_row : h - 1 - file_row;
                int x = 0;
                while (x < w) {
                    const int kind = int(next() % 4), n = 1 + int(next() % 90);
                    const unsigned a = next() % 4, b = next() % 4;
                    if (kind == 0 && x + n + 3 < w) {  // a jump right
                        data.insert(data.end(), {0, 2, std::uint8_t(n), 0});
                        x += n;
                    } else if (kind == 1 && n >= 3) {  // an absolute stretch
                        Bytes stretch;
                        for (int i = 0; i < n; ++i) {
                            const unsigned index = (a + unsigned(i)) % 4;
                            if (x + i < w) want[std::size_t(y) * w + x + i] = palette[index];
                            if (!four_bit) {
                                stretch.push_back(std::uint8_t(index));
                            } else if (i % 2 == 0) {
                                stretch.push_back(std::uint8_t(index << 4));
                            } else {
                                stretch.back() |= std::uint8_t(index);
                            }
                        }
                        if (stretch.size() % 2) stretch.push_back(0);
                        data.insert(data.end(), {0, std::uint8_t(n)});
                        data.insert(data.end(), stretch.begin(), stretch.end());
                        x += n;
                    } else {  // a run, cut at the row's end
                        for (int i = 0; i < n && x + i < w; ++i) {
                            want[std::size_t(y) * w + x + i] = palette[four_bit && i % 2 ? b : a];
                        }
                        data.insert(data.end(),
                                    {std::uint8_t(n), std::uint8_t(four_bit ? a << 4 | b : a)});
                        x += n;
                    }
                }
                data.insert(data.end(), {0, 0});
            }
            data.insert(data.end(), {0, 1});
            const Picture picture = decode_bmp(make_bmp({.width = w,
                                                         .height = top_down ? -h : h,
                                                         .bpp = std::uint16_t(four_bit ? 4 : 8),
                                                         .compression = four_bit ? 2u : 1u,
                                                         .colors_used = 4,
                                                         .palette = palette,
                                                         .pixels = data}));
            EXPECT_EQ(pixels_of(picture), want);
        }
    }
}

// ---- Damaged and unsupported files ---------------------------------------------------------

struct DamageCase {
    const char* name;
    Bytes bytes;
    std::string message_part;
};

Bytes small_24bit() {
    return make_bmp({.width = 3,
                     .height = 2,
                     .bpp = 24,
                     .pixels = rows({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}})});
}

Bytes with_dimensions(std::int32_t w, std::int32_t h) {
    return make_bmp({.width = w, .height = h, .bpp = 24, .pixels = Bytes(64, 0)});
}

std::vector<DamageCase> damage_cases() {
    std::vector<DamageCase> cases;
    const Bytes good = small_24bit();
    cases.push_back({"empty", {}, "The file is not a bitmap."});
    Bytes bad_magic = good;
    bad_magic[0] = 'P';
    bad_magic[1] = 'K';
    cases.push_back({"bad_magic", bad_magic, "The file is not a bitmap."});
    cases.push_back({"only_magic", {'B', 'M'}, "header is cut short"});
    cases.push_back(
        {"truncated_info_header", Bytes(good.begin(), good.begin() + 30), "header is cut short"});
    cases.push_back({"truncated_pixels", Bytes(good.begin(), good.end() - 4),
                     "The bitmap is damaged: its pixel data is cut short."});
    cases.push_back({"zero_width", with_dimensions(0, 2), "its width is 0 pixels"});
    cases.push_back({"negative_width", with_dimensions(-3, 2), "its width is -3 pixels"});
    cases.push_back({"zero_height", with_dimensions(3, 0), "its height is 0 pixels"});
    cases.push_back({"huge_width", with_dimensions(40000, 20),
                     "The bitmap is 40000 x 20 pixels; the largest side this program can hold is "
                     "32767 pixels."});
    cases.push_back({"huge_top_down_height", with_dimensions(20, -40000), "20 x 40000 pixels"});
    cases.push_back({"lowest_height", with_dimensions(20, INT_MIN), "20 x 2147483648 pixels"});
    cases.push_back({"too_many_pixels", with_dimensions(20000, 20000),
                     "20000 x 20000 pixels, more than the 67108864 pixels"});
    Bytes far_offset = good;
    far_offset[10] = 0x00;
    far_offset[11] = 0x10;  // 4096
    cases.push_back({"pixel_offset_beyond_file", far_offset, "starts beyond the end of the file"});
    cases.push_back({"pixel_offset_inside_header",
                     make_bmp({.bpp = 24, .pixels = {1, 2, 3, 0}, .pixel_offset = 20}),
                     "inside its header"});
    cases.push_back({"unknown_compression",
                     make_bmp({.bpp = 24, .compression = 9, .pixels = {1, 2, 3, 0}}),
                     "This kind of bitmap (24-bit with compression 9) cannot be read."});
    cases.push_back({"depth_not_supported", make_bmp({.bpp = 7, .pixels = {1, 2, 3, 0}}),
                     "(7-bit with compression 0)"});
    cases.push_back({"rle8_on_24bit", make_bmp({.bpp = 24, .compression = 1, .pixels = {0, 1}}),
                     "(24-bit with RLE8)"});
    cases.push_back({"bitfields_on_8bit",
                     make_bmp({.bpp = 8, .compression = 3, .masks = {1, 2, 4}, .pixels = {0}}),
                     "(8-bit with bit fields)"});
    cases.push_back({"jpeg_inside", make_bmp({.bpp = 0, .compression = 4, .pixels = {0xFF}}),
                     "JPEG image inside"});
    cases.push_back({"core_header_16bit",
                     make_bmp({.header_size = 12, .bpp = 16, .pixels = {1, 2, 0, 0}}),
                     "(16-bit) cannot be read"});
    cases.push_back({"unknown_header_size",
                     make_bmp({.header_size = 20, .bpp = 24, .pixels = {1, 2, 3, 0}}),
                     "header of 20 bytes"});
    cases.push_back({"colour_table_cut_short",
                     make_bmp({.bpp = 8, .palette = {A, B}, .pixels = {0, 0, 0, 0}}),
                     "its colour table is cut short"});
    cases.push_back({"masks_cut_short", make_bmp({.bpp = 16, .compression = 3}),
                     "its colour masks are cut short"});
    cases.push_back({"rle_absolute_cut_short",
                     make_bmp({.width = 8,
                               .bpp = 8,
                               .compression = 1,
                               .colors_used = 1,
                               .palette = {A},
                               .pixels = {0, 6, 0, 0}}),
                     "pixel data is cut short"});
    cases.push_back({"rle_ends_before_last_row",
                     make_bmp({.width = 2,
                               .height = 3,
                               .bpp = 8,
                               .compression = 1,
                               .colors_used = 1,
                               .palette = {A},
                               .pixels = {2, 0, 0, 0}}),
                     "pixel data is cut short"});
    return cases;
}

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class BmpDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(BmpDamage, IsRefusedWithAReadableReason) {
    EXPECT_NE(decode_error(GetParam().bytes).find(GetParam().message_part), std::string::npos)
        << decode_error(GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, BmpDamage, ::testing::ValuesIn(damage_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpLimitsTest, TheCallersLimitsAreHonoured) {
    const Bytes ten_by_two = with_dimensions(10, 2);
    EXPECT_EQ(decode_error(ten_by_two, {.max_side = 8, .max_pixels = 1000}),
              "The bitmap is 10 x 2 pixels; the largest side this program can hold is 8 pixels.");
    EXPECT_NE(decode_error(ten_by_two, {.max_side = 100, .max_pixels = 19}).find("19 pixels"),
              std::string::npos);
    EXPECT_EQ(decode_error(ten_by_two, {.max_side = 10, .max_pixels = 20}), "(no error)");
}

// Every cut and every overwritten byte of each sample either decodes within the limits or
// is refused with BmpError: nothing else escapes, and nothing reads outside the buffer.
TEST(BmpDamage, NoCutOrOverwrittenByteEscapesAsAnythingButBmpError) {
    const BmpLimits limits{.max_side = 64, .max_pixels = 4096};
    std::vector<Bytes> samples;
    for (const DecodeCase& c : decode_cases()) samples.push_back(make_bmp(c.parts));
    for (const Bytes& sample : samples) {
        auto check = [&](const Bytes& bytes, const std::string& what) {
            try {
                Picture p = decode_bmp(bytes, limits);
                EXPECT_LE(p.width(), 64) << what;
                EXPECT_LE(std::int64_t(p.width()) * p.height(), 4096) << what;
            } catch (const BmpError&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << what << ": " << e.what();
            }
        };
        for (std::size_t n = 0; n < sample.size(); ++n) {
            check(Bytes(sample.begin(), sample.begin() + n), "cut at " + std::to_string(n));
        }
        for (std::size_t i = 0; i < sample.size(); ++i) {
            for (std::uint8_t v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                Bytes bytes = sample;
                bytes[i] = v;
                check(bytes, "byte " + std::to_string(i) + " set to " + std::to_string(v));
            }
        }
    }
}

// ---- Encoding ------------------------------------------------------------------------------

Picture noisy_picture(int w, int h, std::uint32_t seed) {
    std::vector<ColorRef> pixels(std::size_t(w) * h);
    for (ColorRef& c : pixels) {
        seed = seed * 1664525u + 1013904223u;
        c = seed >> 8;
    }
    return Picture(w, h, std::move(pixels));
}

struct Size {
    int w, h;
};

class BmpRoundTrip : public ::testing::TestWithParam<Size> {};

TEST_P(BmpRoundTrip, GivesBackTheSamePixels) {
    const Picture original = noisy_picture(GetParam().w, GetParam().h, 7u * GetParam().w + 1);
    const Bytes bytes = encode_bmp(original);
    const std::size_t stride = (std::size_t(GetParam().w) * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), 54 + stride * GetParam().h);
    EXPECT_TRUE(decode_bmp(bytes).same_pixels(original));
}

INSTANTIATE_TEST_SUITE_P(Widths, BmpRoundTrip,
                         ::testing::Values(Size{1, 1}, Size{1, 4}, Size{3, 2}, Size{5, 3},
                                           Size{4, 5}, Size{7, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

std::uint32_t at32(const Bytes& b, std::size_t i) {
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (std::uint32_t(b[i + 3]) << 24);
}

TEST(BmpEncode, WritesABottomUp24BitFileWithZeroPadding) {
    // 2 x 2: top row red, green; bottom row blue, white.
    const Picture picture(2, 2, {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), colors::white});
    const Bytes b = encode_bmp(picture);
    ASSERT_EQ(b.size(), 54u + 2 * 8);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(at32(b, 2), b.size());
    EXPECT_EQ(at32(b, 10), 54u);
    EXPECT_EQ(at32(b, 14), 40u);
    EXPECT_EQ(at32(b, 18), 2u);
    EXPECT_EQ(at32(b, 22), 2u);  // positive height: bottom row first
    EXPECT_EQ(b[26] | (b[27] << 8), 1);
    EXPECT_EQ(b[28] | (b[29] << 8), 24);
    EXPECT_EQ(at32(b, 30), 0u);
    EXPECT_EQ(at32(b, 34), 16u);
    EXPECT_EQ(at32(b, 38), 2835u);
    EXPECT_EQ(at32(b, 42), 2835u);
    const Bytes pixels(b.begin() + 54, b.end());
    EXPECT_EQ(pixels, (Bytes{255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}));
}

TEST(BmpEncode, TheEmptyPictureIsRefused) { EXPECT_THROW(encode_bmp(Picture()), BmpError); }

// ---- Files on disk ---------------------------------------------------------------------------

class BmpFiles : public ::testing::Test {
protected:
    vellumar::testing::TempDir dir;

    std::string file(const std::string& name) const { return dir.file(name); }
    static std::string save_error(const std::string& path) {
        try {
            save_bmp(noisy_picture(3, 2, 8), path);
        } catch (const BmpError& e) {
            return e.what();
        }
        return "(no error)";
    }
    static std::string load_error(const std::string& path, const BmpLimits& limits = {}) {
        try {
            load_bmp(path, limits);
        } catch (const BmpError& e) {
            return e.what();
        }
        return "(no error)";
    }
};

TEST_F(BmpFiles, SaveThenLoadGivesThePictureBack) {
    const Picture picture = noisy_picture(5, 3, 99);
    save_bmp(picture, file("map.bmp"));
    EXPECT_TRUE(load_bmp(file("map.bmp")).same_pixels(picture));
    EXPECT_EQ(dir.names(), (std::set<std::string>{"map.bmp"}));
}

TEST_F(BmpFiles, SaveReplacesAnOldFile) {
    write_file(file("map.bmp"), "old contents");
    const Picture picture = noisy_picture(3, 3, 5);
    save_bmp(picture, file("map.bmp"));
    EXPECT_TRUE(load_bmp(file("map.bmp")).same_pixels(picture));
    EXPECT_EQ(dir.names(), (std::set<std::string>{"map.bmp"}));
}

// A file is decoded as it is read, a piece at a time: what it holds comes out the same as
// from the same bytes in memory, however far its pixels start past its headers and however
// many pieces they take.
TEST_F(BmpFiles, AFileReadPieceByPieceGivesThePixelsOfItsBytes) {
    std::vector<std::uint8_t> far = encode_bmp(noisy_picture(40, 30, 4));
    far.insert(far.begin() + 54, std::size_t(100) << 10, 0xAB);  // a gap past the first 64 KB
    vellumar::testing::write_le(far, 10, std::uint32_t(54 + (100 << 10)), 4);
    const std::vector<std::uint8_t> large = encode_bmp(noisy_picture(1000, 700, 5));  // 2 MB
    std::vector<std::uint8_t> no_last_padding = encode_bmp(noisy_picture(1001, 600, 6));
    no_last_padding.pop_back();
    for (const auto& [name, bytes] :
         {std::pair{"far.bmp", far}, {"large.bmp", large}, {"short.bmp", no_last_padding}}) {
        write_file(file(name), std::string(bytes.begin(), bytes.end()));
        EXPECT_TRUE(load_bmp(file(name)).same_pixels(decode_bmp(bytes))) << name;
    }
}

TEST_F(BmpFiles, LoadReportsEachKindOfFailure) {
    EXPECT_TRUE(load_bmp("").empty());
    EXPECT_EQ(load_error(file("missing.bmp")), "The file could not be found.");
    fs::create_directory(file("folder.bmp"));
    EXPECT_NE(load_error(file("folder.bmp")).find("folder"), std::string::npos);
    write_file(file("notes.bmp"), "hello, this is text");
    EXPECT_EQ(load_error(file("notes.bmp")), "The file is not a bitmap.");
}

TEST_F(BmpFiles, LoadRefusesAFileFarLargerThanTheLimitsAllow) {
    // Sparse, so the test costs no disk; the size alone must condemn it.
    write_file(file("huge.bmp"), "BM");
    fs::resize_file(file("huge.bmp"), std::uintmax_t(64) << 20);
    EXPECT_NE(load_error(file("huge.bmp"), {.max_side = 16, .max_pixels = 256}).find("too large"),
              std::string::npos);
}

TEST_F(BmpFiles, LoadReportsAFileItMayNotRead) {
    save_bmp(noisy_picture(2, 2, 1), file("locked.bmp"));
    fs::permissions(file("locked.bmp"), fs::perms::none);
    const std::optional<bool> told = vellumar::testing::as_ordinary_user([&] {
        const std::string error = load_error(file("locked.bmp"));
        if (error.find("could not be read") != std::string::npos) return true;
        std::cerr << "told: " << error << '\n';
        return false;
    });
    if (!told) GTEST_SKIP() << "cannot become an ordinary user here";
    EXPECT_TRUE(*told);
}

// Reading /proc/self/mem from its start fails with EIO, as a failing disk or share would.
TEST_F(BmpFiles, LoadReportsAReadErrorAsOne) {
    EXPECT_EQ(load_error("/proc/self/mem"),
              "The file could not be read: " + std::string(std::strerror(EIO)) + ".");
}

// Any name the folder takes can be saved under: the temporary file beside it must not need
// more room than the name itself.
TEST_F(BmpFiles, NamesUpToTheFoldersLimitAreSaved) {
    const long name_max = pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(name_max, 16);
    for (long length : {name_max - 13, name_max - 12, name_max - 1, name_max}) {
        const std::string name = std::string(std::size_t(length) - 4, 'm') + ".bmp";
        ASSERT_EQ(save_error(file(name)), "(no error)") << length;
        EXPECT_TRUE(load_bmp(file(name)).same_pixels(noisy_picture(3, 2, 8))) << length;
        EXPECT_EQ(dir.names(), (std::set<std::string>{name})) << length;
        fs::remove(file(name));
    }
}

// The temporary file becomes the map: it must get the permissions of any new file, not
// the owner-only ones of a private temporary.
TEST_F(BmpFiles, ASavedFileHasTheUsualPermissions) {
    const mode_t old_mask = umask(022);
    save_bmp(noisy_picture(2, 2, 1), file("map.bmp"));
    umask(old_mask);
    EXPECT_EQ(fs::status(file("map.bmp")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(BmpFiles, ANameLongerThanTheFolderTakesIsRefusedForWhatItIs) {
    const long name_max = pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(name_max, 16);
    write_file(file("keep.txt"), "precious");
    const std::string error =
        save_error(file(std::string(std::size_t(name_max) - 3, 'm') + ".bmp"));
    EXPECT_NE(
        error.find("its name is " + std::to_string(name_max + 1) + " bytes long, more than the " +
                   std::to_string(name_max) + " this folder allows"),
        std::string::npos)
        << error;
    EXPECT_EQ(dir.names(), (std::set<std::string>{"keep.txt"}));
}

struct FailingSave {
    const char* name;
    std::string target;  // relative to the test folder
    std::string message_part;
};

class BmpFailingSave : public BmpFiles, public ::testing::WithParamInterface<FailingSave> {};

TEST_P(BmpFailingSave, LeavesEverythingAsItWas) {
    write_file(file("keep.txt"), "precious");
    fs::create_directory(file("folder.bmp"));
    const auto before = dir.names();
    try {
        save_bmp(noisy_picture(4, 4, 3), file(GetParam().target));
        FAIL() << "the save should fail";
    } catch (const BmpError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message_part), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(dir.names(), before);
    EXPECT_EQ(read_file(file("keep.txt")), "precious");
    EXPECT_TRUE(fs::is_directory(file("folder.bmp")));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BmpFailingSave,
    ::testing::Values(FailingSave{"missing_folder", "nowhere/map.bmp", "does not exist"},
                      FailingSave{"folder_is_a_file", "keep.txt/map.bmp",
                                  "is a file, not a folder"},
                      FailingSave{"target_is_a_folder", "folder.bmp", "is a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BmpFiles, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
    write_file(file("map.bmp"), "old contents");
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const std::optional<bool> refused = vellumar::testing::as_ordinary_user([&] {
        try {
            save_bmp(noisy_picture(2, 2, 1), file("map.bmp"));
        } catch (const BmpError&) {
            return true;
        }
        std::cerr << "the save went through\n";
        return false;
    });
    fs::permissions(dir.path(), fs::perms::owner_all);
    if (!refused) GTEST_SKIP() << "cannot become an ordinary user here";
    EXPECT_TRUE(*refused);
    EXPECT_EQ(read_file(file("map.bmp")), "old contents");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"map.bmp"}));
}

// A file size limit makes the write fail part way, as a full disk would.
TEST_F(BmpFiles, AWriteThatFailsPartWayKeepsTheOldFileAndLeavesNoTemporary) {
    write_file(file("map.bmp"), "old contents");
    std::optional<std::string> error;
    {
        vellumar::testing::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.in_force());
        try {
            save_bmp(noisy_picture(200, 100, 4), file("map.bmp"));
        } catch (const BmpError& e) {
            error = e.what();
        }
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("the disk is full or the folder cannot be written"), std::string::npos)
        << *error;
    EXPECT_EQ(read_file(file("map.bmp")), "old contents");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"map.bmp"}));
}

TEST_F(BmpFiles, SavingTheEmptyPictureKeepsTheOldFile) {
    write_file(file("map.bmp"), "old contents");
    EXPECT_THROW(save_bmp(Picture(), file("map.bmp")), BmpError);
    EXPECT_EQ(read_file(file("map.bmp")), "old contents");
}

}  // namespace
}  // namespace vellumar
