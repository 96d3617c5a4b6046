#pragma once
// The colour filters' per-pixel rules as loops over pixels as they are stored (the bytes
// blue, green, red, 0xFF; see pixel_tiles.h), so that a filter is one pass over the tiles:
// no conversion to ColorRef and back, and arithmetic the compiler turns into vector code.
// Each map gives exactly what its filter's rule composes for every colour of a tile, which
// the tests check against the rules themselves for every channel value and sum.
//
// The loops are built twice (core/cpu_builds.h), for the baseline and for AVX2, which runs
// where the processor has it; the baseline build is the portable reference.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/pixel_tiles.h"

namespace vellumar {

// One channel's rule for each byte value: the composed value (0..255), or -1 where the
// pixel's composition fails and the pixel keeps its colour.
using ChannelTable = std::array<std::int16_t, 256>;

// The grey level gray_of gives for a sum of three channel values (0..765): the sum over 3,
// rounded, which a third of a whole number never leaves halfway.
constexpr std::uint32_t level_of_sum(std::uint32_t sum) { return ((sum + 1) * 683) >> 11; }

// What one filter run does to each pixel, made once per run and applied tile by tile.
struct PixelMap {
    enum class Kind { Flip, Fog, BurnByOne, Grey, ChannelGrey, BlackWhite, Colorize, Table };

    // The colour bits of `mask` inverted.
    static PixelMap flip(StoredPixel mask);
    // The bytes of `mask` moved 30 toward 127, stopping there.
    static PixelMap fog(StoredPixel mask);
    // Every channel above 127 inverted, the others kept.
    static PixelMap burn_by_one();
    // Grey at the grey level of the pixel.
    static PixelMap grey();
    // Grey at the value of the channel stored at bit `shift` (0, 8 or 16).
    static PixelMap channel_grey(int shift);
    // White where the grey level is at least `level` (0..256), black below.
    static PixelMap black_white(int level);
    // Each channel of `tint` (as stored) raised by the grey level, up to 255.
    static PixelMap colorize(StoredPixel tint);
    // Each channel through `table`; a pixel with a failing channel keeps its colour.
    static PixelMap through(const ChannelTable& table);

    // in[0..count) mapped into out[0..count); the two must not overlap.
    void apply(const StoredPixel* in, StoredPixel* out, std::size_t count) const;
    // Whether every pixel keeps its colour (a table whose every channel value stays or fails),
    // so that there is nothing to rewrite.
    bool keeps_every_pixel() const { return kind == Kind::Table && keeps_all; }

    // The builds apply chooses from, for the tests to hold each against the other.
    enum class Build { Baseline, Avx2 };
    static bool available(Build build);
    void apply_with(Build build, const StoredPixel* in, StoredPixel* out, std::size_t count) const;

    Kind kind = Kind::Flip;
    StoredPixel mask = 0;  // Flip, Fog
    StoredPixel tint = 0;  // Colorize
    int shift = 0;         // ChannelGrey
    int level = 0;         // BlackWhite
    // Table: each channel's composed value placed where the channel is stored (blue, green,
    // red), or kFails where its composition fails.
    static constexpr StoredPixel kFails = 1u << 24;
    std::array<std::array<StoredPixel, 256>, 3> placed{};
    // Table: whether it never fails and is the same from 2 to 127 (the AVX2 build then looks
    // its values up with byte shuffles), and its values as bytes.
    bool shuffles = false;
    std::array<std::uint8_t, 256> bytes{};
    bool keeps_all = false;
};

}  // namespace vellumar
