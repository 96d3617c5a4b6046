#pragma once
// What the fifteen filters share: the colour split and composition, the grey level, and
// the loops that walk a tile. A filter works in place on one store surface; its reads see
// its own earlier writes, and a failed step is skipped, never reported.
//
// The filters walk rows 0..H and columns 0..W, one beyond the tile each way, but those
// extra steps read the no-colour value and write outside the surface. So a filter whose
// reads and write stay at one pixel need only visit the tile, one pass over its pixels as
// they are stored (pixel_maps.h): same pixels, a fraction of the cost.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/color_ref.h"
#include "core/number_rules.h"
#include "core/surface.h"
#include "filters/pixel_maps.h"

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

// gray_of of a pixel of the tile (not the no-colour value) as stored.
inline int gray_of_stored(StoredPixel p) {
    return int(level_of_sum((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)));
}

// The boxes Cred, Cgreen, Cblue that Invert, Blur and Fog read.
struct ChannelSelection {
    bool red = true;
    bool green = true;
    bool blue = true;
};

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

// Every pixel of the tile through `map`, in one pass over its tiles.
void map_pixels(Surface& tile, const PixelMap& map);

// The channels of a pixel as stored (pixel_tiles.h), for the filters that work on rows of
// stored pixels: a pixel of the tile, so its split is its bytes.
inline Channels stored_channels(StoredPixel p) {
    return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
}
// Composed channels (0..255 each) as stored.
inline StoredPixel stored_rgb(int red, int green, int blue) {
    return kStoredOpaque | StoredPixel(red) << 16 | StoredPixel(green) << 8 | StoredPixel(blue);
}

// Pixels x .. x + count - 1 of row y of a surface or picture, as stored, into `to`.
template <typename Image>
void copy_stored_run(const Image& image, int y, int x, int count, StoredPixel* to) {
    image.read_stored_row(y, x, x + count, [&](const StoredPixel* run, int at, int n) {
        std::copy_n(run, n, to + (at - x));
    });
}
// Row y whole into `to` (room for the width).
template <typename Image>
void read_stored_line(const Image& image, int y, StoredPixel* to) {
    copy_stored_run(image, y, 0, image.width(), to);
}

// The tile's pixels as stored, copied out of its surface for a filter that reads and writes
// anywhere in it before the result goes back.
class StoredTile {
public:
    explicit StoredTile(const Surface& tile);

    int width() const { return width_; }
    int height() const { return height_; }
    StoredPixel* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const StoredPixel* row(int y) const {
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }

    // Every pixel of `tile`, a surface of the same size, from here.
    void write_to(Surface& tile) const;

private:
    int width_;
    int height_;
    std::vector<StoredPixel> pixels_;
};

}  // namespace vellumar
