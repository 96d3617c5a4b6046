#include "filters/color_filters.h"

#include <algorithm>
#include <cmath>

#include "core/number_rules.h"

namespace vellumar {
namespace {

ChannelTable selected(bool ticked, const ChannelTable& table) {
    return ticked ? table : identity_table();
}

void map_selected(Surface& store, ChannelSelection channels, const ChannelTable& table) {
    if (!channels.red && !channels.green && !channels.blue) return;  // nothing to rewrite
    map_channels(store, selected(channels.red, table), selected(channels.green, table),
                 selected(channels.blue, table));
}

// A table by the sum of the components from the colour of each grey level, so the
// arithmetic runs once per level.
template <typename ColorOfLevel>
LevelTable by_gray_level(ColorOfLevel color_of) {
    std::array<ColorRef, 256> of_level{};
    for (int level = 0; level < 256; ++level) of_level[std::size_t(level)] = color_of(level);
    LevelTable table{};
    for (std::size_t sum = 0; sum < table.size(); ++sum) table[sum] = of_level[kGrayBySum[sum]];
    return table;
}

}  // namespace

void apply_burn(Surface& store, std::string_view value) {
    if (value.empty()) return;
    // Not a number: every division fails and every channel keeps its value.
    const std::optional<double> v = parse_number(value);
    if (!v) return;
    const ChannelTable table = channel_table([&](double k) -> std::optional<double> {
        const std::optional<double> part = real_divide(k, *v);
        if (!part) return std::nullopt;
        return k > 127 ? 255 - *part : *part;
    });
    map_channels(store, table, table, table);
}

void apply_grayscale(Surface& store, std::string_view channel) {
    if (channel.empty()) return;
    // The list offers only "0" to "3"; anything else stops here.
    const std::optional<double> mode = parse_number(channel);
    if (!mode || *mode < 0 || *mode > 3 || *mode != std::floor(*mode)) return;
    auto grey = [](int level) { return compose_rgb(level, level, level).value_or(kNoPixel); };
    if (*mode == 0) return map_levels(store, LevelKey::Sum, by_gray_level(grey));
    LevelTable by_channel{};
    for (int k = 0; k < 256; ++k) by_channel[std::size_t(k)] = grey(k);
    const LevelKey key = *mode == 1 ? LevelKey::Red : *mode == 2 ? LevelKey::Green : LevelKey::Blue;
    map_levels(store, key, by_channel);
}

void apply_black_white(Surface& store, std::string_view threshold) {
    if (threshold.empty()) return;
    // A text that is not a number fails the comparison, and a failed comparison writes white.
    const std::optional<double> t = parse_number(threshold);
    map_levels(store, LevelKey::Sum, by_gray_level([&](int level) {
                   return !t || *t <= level ? colors::white : colors::black;
               }));
}

void apply_colorize(Surface& store, ColorRef tint) {
    const Channels c = split_color(tint);
    map_levels(
        store, LevelKey::Sum, by_gray_level([&](int level) {
            return compose_rgb(c.red + level, c.green + level, c.blue + level).value_or(kNoPixel);
        }));
}

void apply_modern(Surface& store) {
    const ChannelTable table = channel_table([](double k) -> std::optional<double> {
        if (k > 127) return real_divide(k, 255 - k);  // fails at 255, which stays
        return (255 - k) * k;
    });
    map_channels(store, table, table, table);
}

void apply_invert(Surface& store, ChannelSelection channels) {
    map_selected(store, channels, channel_table([](double k) { return std::optional(255 - k); }));
}

void apply_fog(Surface& store, ChannelSelection channels) {
    constexpr double kFog = 30;
    map_selected(store, channels, channel_table([](double k) {
                     if (k > 127) return std::optional(std::max(k - kFog, 127.0));
                     return std::optional(std::min(k + kFog, 127.0));
                 }));
}

}  // namespace vellumar
