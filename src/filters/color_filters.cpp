#include "filters/color_filters.h"

#include <algorithm>
#include <cmath>

#include "core/number_rules.h"

namespace vellumar {
namespace {

// The bits where the ticked channels are stored.
StoredPixel stored_mask(ChannelSelection channels) {
    return to_stored(
               rgb(channels.red ? 0xFF : 0, channels.green ? 0xFF : 0, channels.blue ? 0xFF : 0)) &
           kStoredColorBits;
}

}  // namespace

void apply_burn(Surface& store, std::string_view value) {
    if (value.empty()) return;
    // Not a number, or 0: every division fails and every channel keeps its value.
    const std::optional<double> v = parse_number(value);
    if (!v || *v == 0) return;
    // k / 1 is k exactly, and 255 - k a whole number too: nothing to round or limit.
    if (*v == 1) return map_pixels(store, PixelMap::burn_by_one());
    const ChannelTable table = channel_table([&](double k) -> std::optional<double> {
        const std::optional<double> part = real_divide(k, *v);
        if (!part) return std::nullopt;
        return k > 127 ? 255 - *part : *part;
    });
    map_pixels(store, PixelMap::through(table));
}

void apply_grayscale(Surface& store, std::string_view channel) {
    if (channel.empty()) return;
    // The list offers only "0" to "3"; anything else stops here.
    const std::optional<double> mode = parse_number(channel);
    if (!mode || *mode < 0 || *mode > 3 || *mode != std::floor(*mode)) return;
    // A level is 0..255, which composes as itself: grey at that level.
    if (*mode == 0) return map_pixels(store, PixelMap::grey());
    const int shift = *mode == 1 ? 16 : *mode == 2 ? 8 : 0;  // where the channel is stored
    map_pixels(store, PixelMap::channel_grey(shift));
}

void apply_black_white(Surface& store, std::string_view threshold) {
    if (threshold.empty()) return;
    // A text that is not a number fails the comparison, and a failed comparison writes white.
    // A grey level is whole, so t <= level where level >= t rounded up; past 0..256 nothing
    // changes but the range.
    const std::optional<double> t = parse_number(threshold);
    const int least = t ? int(std::clamp(std::ceil(*t), 0.0, 256.0)) : 0;
    map_pixels(store, PixelMap::black_white(least));
}

void apply_colorize(Surface& store, ColorRef tint) {
    // Each sum is 0..510, so composing only limits it to 255.
    map_pixels(store, PixelMap::colorize(to_stored(tint & 0xFFFFFF)));
}

void apply_modern(Surface& store) {
    // No parameter: the map is worked out once.
    static const PixelMap modern = PixelMap::through(channel_table([](double k) {
        if (k > 127) return real_divide(k, 255 - k);  // fails at 255, which stays
        return std::optional((255 - k) * k);
    }));
    map_pixels(store, modern);
}

void apply_invert(Surface& store, ChannelSelection channels) {
    // 255 - k of a byte is the byte with its bits flipped.
    const StoredPixel mask = stored_mask(channels);
    if (mask != 0) map_pixels(store, PixelMap::flip(mask));
}

void apply_fog(Surface& store, ChannelSelection channels) {
    // Each ticked channel moves 30 toward 127 and stops there (pixel_maps.cpp).
    const StoredPixel mask = stored_mask(channels);
    if (mask != 0) map_pixels(store, PixelMap::fog(mask));
}

}  // namespace vellumar
