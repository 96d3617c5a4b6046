#pragma once
// What the fifteen filters share: the colour split and composition, the grey level, and
// the loops that walk a tile. A filter works in place on one store surface; its reads see
// its own earlier writes, and a failed step is skipped, never reported.
//
// The filters walk rows 0..H and columns 0..W, one beyond the tile each way, but those
// extra steps read the no-colour value and write outside the surface. So a filter whose
// reads and write stay at one pixel need only visit the tile, and does its arithmetic once
// per channel value (a table) instead of once per pixel: same pixels, a fraction of the cost.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/color_ref.h"
#include "core/number_rules.h"
#include "core/surface.h"

namespace vellumar {

// The components of a filter's colour: signed, so the no-colour value has its own split.
struct Channels {
    int red;
    int green;
    int blue;
};

// blue = c / 65536, green = (c - 65536 blue) / 256, red the rest, on the colour as a signed
// number, divisions truncating: the three bytes of a colour, and (-1, 0, 0) for kNoPixel.
constexpr Channels split_color(ColorRef color) {
    const std::int32_t c = static_cast<std::int32_t>(color);
    const std::int32_t blue = c / 65536;
    const std::int32_t green = (c - 65536 * blue) / 256;
    return {c - 65536 * blue - 256 * green, green, blue};
}

// One component of compose_rgb: rounded to 16 bits (halves to even), then above 255 taken
// as 255. -1 when it fails: outside the 16-bit range, or negative.
inline int compose_component(double value) {
    const std::optional<std::int16_t> rounded = try_to_int16(value);
    if (!rounded || *rounded < 0) return -1;
    return std::min<int>(*rounded, 255);
}

// r + 256 g + 65536 b of the composed components; nullopt when one fails.
inline std::optional<ColorRef> compose_rgb(double red, double green, double blue) {
    const int r = compose_component(red);
    const int g = compose_component(green);
    const int b = compose_component(blue);
    if (r < 0 || g < 0 || b < 0) return std::nullopt;
    return rgb(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

// The grey level (r + g + b) / 3, rounded; 0 for the no-colour value.
int gray_of(int red, int green, int blue);

// gray_of of each sum of a colour's three bytes (0..765): the level depends on the sum alone.
extern const std::array<std::uint8_t, 766> kGrayBySum;

// gray_of of a colour of the tile (not the no-colour value), by table.
inline int gray_of_color(ColorRef c) {
    return kGrayBySum[(c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)];
}

// The boxes Cred, Cgreen, Cblue that Invert, Blur and Fog read.
struct ChannelSelection {
    bool red = true;
    bool green = true;
    bool blue = true;
};

// What each byte value of one channel becomes, already composed: 0..255, or -1 when the
// pixel's composition fails.
using ChannelTable = std::array<std::int16_t, 256>;

// A channel's table from its arithmetic: step(k) is the new value of channel value k, or
// nullopt when the step fails and k stays.
template <typename Step>
ChannelTable channel_table(Step step) {
    ChannelTable table{};
    for (int k = 0; k < 256; ++k) {
        const std::optional<double> result = step(double(k));
        table[std::size_t(k)] = std::int16_t(compose_component(result ? *result : double(k)));
    }
    return table;
}

inline ChannelTable identity_table() {
    return channel_table([](double k) { return std::optional<double>(k); });
}

// Every pixel of the tile through the three tables; a pixel with a failing channel keeps
// its colour.
void map_channels(Surface& tile, const ChannelTable& red, const ChannelTable& green,
                  const ChannelTable& blue);

// Which number of a pixel a level table is indexed by.
enum class LevelKey { Sum, Red, Green, Blue };
// Colours by level: the sum r + g + b (0..765) or one channel; kNoPixel leaves the pixel.
using LevelTable = std::array<ColorRef, 766>;

// Every pixel of the tile := table[its key], unless that is kNoPixel.
void map_levels(Surface& tile, LevelKey key, const LevelTable& table);

// The tile copied out of its surface, for filters that read their neighbours: reads outside
// give kNoPixel and writes outside change nothing, as on the surface, and each row ends in
// two kNoPixel columns so a row loop can read up to x + 2 unchecked.
class TileBuffer {
public:
    explicit TileBuffer(const Surface& tile);

    int width() const { return width_; }
    int height() const { return height_; }
    ColorRef get(int x, int y) const { return inside(x, y) ? pixels_[index(x, y)] : kNoPixel; }
    // As set_pixel: only the colour bits are kept.
    void set(int x, int y, ColorRef color) {
        if (inside(x, y)) pixels_[index(x, y)] = color & 0xFFFFFF;
    }
    // Row y, width() pixels followed by the two kNoPixel columns (which must stay so).
    ColorRef* row(int y) { return pixels_.data() + index(0, y); }
    const ColorRef* row(int y) const { return pixels_.data() + index(0, y); }

    // Puts the rows that differ back onto the surface.
    void write_back(Surface& tile) const;

private:
    static constexpr int kPad = 2;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t index(int x, int y) const { return std::size_t(y) * (width_ + kPad) + x; }

    int width_;
    int height_;
    std::vector<ColorRef> pixels_;
};

}  // namespace vellumar
