/*
 * Applies finished lookup tables to a surface in place, and copies a tile out and back for filters
 * that read neighbouring pixels. The arithmetic happens while a table is built, so the pixel loops
 * only look up and store; a negative channel entry or kNoPixel marks a pixel to leave alone.
 * Surface rows arrive as runs of pixels, each with its starting column and length.
 */
#include "filters/filter_frame.h"

#include <algorithm>
#include <cstring>

#include "core/number_rules.h"

namespace vellumar {

int gray_of(int red, int green, int blue) {
    // The sum is whole, so a third of it never ends in a half.
    const int total = red + green + blue;
    // A total of 32 gives 10.67 and so 11; the no-colour split (-1, 0, 0) totals -1 and rounds to
    // 0.
    return int(round_half_even(total / 3.0));
}

const std::array<std::uint8_t, 766> kGrayBySum = [] {
    std::array<std::uint8_t, 766> table{};
    for (int sum = 0; sum < int(table.size()); ++sum) {
        // The whole sum goes in as red because gray_of uses only the total; the last sum, 765,
        // gives 255, so a byte holds every level.
        table[std::size_t(sum)] = std::uint8_t(gray_of(sum, 0, 0));
    }
    return table;
}();

void map_channels(Surface& tile, const ChannelTable& red, const ChannelTable& green,
                  const ChannelTable& blue) {
    for (int y = 0; y < tile.height(); ++y) {
        tile.write_row(y, 0, tile.width(), [&](ColorRef* run, int, int count) {
            for (int i = 0; i < count; ++i) {
                const ColorRef c = run[i];
                const int r = red[c & 0xFF];
                const int g = green[(c >> 8) & 0xFF];
                const int b = blue[(c >> 16) & 0xFF];
                // A -1 in one channel makes the whole OR negative, so a single test catches it and
                // the pixel is never partly changed.
                if ((r | g | b) < 0) continue;
                run[i] = ColorRef(r) | ColorRef(g) << 8 | ColorRef(b) << 16;
            }
        });
    }
}

namespace {

// The key is a template argument, so the choice of level is settled at compile time instead of
// once per pixel.
template <LevelKey key>
void map_levels_by(Surface& tile, const LevelTable& table) {
    for (int y = 0; y < tile.height(); ++y) {
        tile.write_row(y, 0, tile.width(), [&](ColorRef* run, int, int count) {
            for (int i = 0; i < count; ++i) {
                const ColorRef c = run[i];
                unsigned level;
                if constexpr (key == LevelKey::Sum) {
                    level = (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
                } else {
                    constexpr int shift = key == LevelKey::Red     ? 0
                                          : key == LevelKey::Green ? 8
                                                                   : 16;
                    level = (c >> shift) & 0xFF;
                }
                const ColorRef out = table[level];
                if (out != kNoPixel) run[i] = out;
            }
        });
    }
}

}  // namespace

void map_levels(Surface& tile, LevelKey key, const LevelTable& table) {
    switch (key) {
        case LevelKey::Sum:
            return map_levels_by<LevelKey::Sum>(tile, table);
        case LevelKey::Red:
            return map_levels_by<LevelKey::Red>(tile, table);
        case LevelKey::Green:
            return map_levels_by<LevelKey::Green>(tile, table);
        case LevelKey::Blue:
            return map_levels_by<LevelKey::Blue>(tile, table);
    }
}

// The buffer starts filled with kNoPixel and the loop overwrites only the first width_ columns,
// which leaves the two padding columns intact.
TileBuffer::TileBuffer(const Surface& tile)
    : width_(tile.width()),
      height_(tile.height()),
      pixels_(std::size_t(width_ + kPad) * height_, kNoPixel) {
    for (int y = 0; y < height_; ++y) {
        ColorRef* out = row(y);
        tile.read_row(y, 0, width_, [&](const ColorRef* run, int x, int count) {
            // get_pixel reports only the colour bits.
            for (int i = 0; i < count; ++i) out[x + i] = run[i] & 0xFFFFFF;
        });
    }
}

void TileBuffer::write_back(Surface& tile) const {
    for (int y = 0; y < height_; ++y) {
        const ColorRef* in = pixels_.data() + index(0, y);
        bool same = true;
        tile.read_row(y, 0, width_, [&](const ColorRef* run, int x, int count) {
            // A surface pixel with bits above the low 24 counts as different, since the copy was
            // masked, so its row is rewritten.
            same = same && std::memcmp(run, in + x, std::size_t(count) * sizeof(ColorRef)) == 0;
        });
        if (same) continue;
        tile.write_row(y, 0, width_, [&](ColorRef* run, int x, int count) {
            std::memcpy(run, in + x, std::size_t(count) * sizeof(ColorRef));
        });
    }
}

}  // namespace vellumar
