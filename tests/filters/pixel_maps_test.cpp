/*
 * Checks the fast per-pixel maps against the same rules written out in plain real-number
 * arithmetic. map_cases() pairs each PixelMap with a rule that splits a colour, works on its
 * channels and composes the result. The main test computes the expected pixels from the rule once,
 * then applies the map with the portable and the vector builds in runs of varying length. A rule
 * that yields no colour means that the pixel stays as it was.
 */
#include "filters/pixel_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "filters/filter_frame.h"
#include "filters/filter_test_support.h"

namespace vellumar {
namespace {

TEST(PixelMaps, LevelOfASumIsTheGreyLevel) {
    // 765 is 3 x 255, the largest sum three channels can reach. The whole sum is passed as red,
    // since the grey level depends on the sum alone.
    for (int sum = 0; sum <= 765; ++sum) {
        ASSERT_EQ(int(level_of_sum(std::uint32_t(sum))), gray_of(sum, 0, 0)) << sum;
    }
}

// Colours in which two channels take every pair of values and the third a handful, with
// each channel in turn as the third: every channel value against every other, and every sum.
std::vector<StoredPixel> test_colours() {
    // The ends of the range and the values around 127 and 128, where several rules change branch.
    // With three positions for the third channel this makes 3 x 9 x 65,536 = 1,769,472 colours.
    const int thirds[] = {0, 1, 2, 77, 127, 128, 129, 254, 255};
    std::vector<StoredPixel> colours;
    for (int which = 0; which < 3; ++which) {
        for (int third : thirds) {
            for (int a = 0; a < 256; ++a) {
                for (int b = 0; b < 256; ++b) {
                    // Red, green and blue are (third, a, b), (a, third, b) and (a, b, third) as
                    // which goes from 0 to 2.
                    const int c[3] = {which == 0 ? third : a,
                                      which == 1   ? third
                                      : which == 0 ? a
                                                   : b,
                                      which == 2 ? third : b};
                    colours.push_back(
                        to_stored(rgb(std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]))));
                }
            }
        }
    }
    return colours;
}

// The rule of each map for one colour, as the filters state it: split, the channel or grey
// level arithmetic in real numbers, composed; a failed composition keeps the colour.
using Rule = std::function<std::optional<ColorRef>(const Channels&)>;

// The rule is the yardstick for the map, so it must not be built from the map's own code.
struct MapCase {
    std::string name;
    PixelMap map;
    Rule rule;
};

std::vector<MapCase> map_cases() {
    // An unticked channel goes into the composition as it is; a ticked one goes through step
    // first.
    auto per_channel = [](ChannelSelection use, std::function<double(double)> step) {
        return [=](const Channels& c) {
            return compose_rgb(use.red ? step(c.red) : c.red, use.green ? step(c.green) : c.green,
                               use.blue ? step(c.blue) : c.blue);
        };
    };
    // Sets all eight bits of each ticked channel, in the stored pixel's channel order, and keeps
    // only the colour bits.
    auto mask = [](ChannelSelection use) {
        return to_stored(rgb(use.red ? 255 : 0, use.green ? 255 : 0, use.blue ? 255 : 0)) &
               kStoredColorBits;
    };
    auto invert = [](double k) { return 255 - k; };
    // Moves a channel 30 towards 127 without crossing it: 200 gives 170 and 50 gives 80, while 140
    // and 110 both stop at 127.
    auto fog = [](double k) { return k > 127 ? std::max(k - 30, 127.0) : std::min(k + 30, 127.0); };
    auto grey_at = [](int level) { return compose_rgb(level, level, level); };
    std::vector<MapCase> cases;
    for (const ChannelSelection use :
         {ChannelSelection{true, true, true}, ChannelSelection{true, false, false},
          ChannelSelection{false, true, true}}) {
        const std::string letters =
            std::string(use.red ? "R" : "") + (use.green ? "G" : "") + (use.blue ? "B" : "");
        cases.push_back({"flip " + letters, PixelMap::flip(mask(use)), per_channel(use, invert)});
        cases.push_back({"fog " + letters, PixelMap::fog(mask(use)), per_channel(use, fog)});
    }
    // The burn rule further down with a divisor of 1: 100 stays 100 and 200 becomes 55.
    cases.push_back({"burn by one", PixelMap::burn_by_one(),
                     per_channel({}, [](double k) { return k > 127 ? 255 - k : k; })});
    cases.push_back({"grey", PixelMap::grey(),
                     [=](const Channels& c) { return grey_at(gray_of(c.red, c.green, c.blue)); }});
    // The number is the channel's shift in a stored pixel. Red is at 16 there but in the lowest
    // byte of a ColorRef, so mixing up the two forms would swap red and blue.
    cases.push_back({"red grey", PixelMap::channel_grey(16),
                     [=](const Channels& c) { return grey_at(c.red); }});
    cases.push_back({"green grey", PixelMap::channel_grey(8),
                     [=](const Channels& c) { return grey_at(c.green); }});
    cases.push_back({"blue grey", PixelMap::channel_grey(0),
                     [=](const Channels& c) { return grey_at(c.blue); }});
    // 0 turns every colour white, and 256, one above the highest grey level, turns every colour
    // black.
    for (int level : {0, 1, 126, 127, 255, 256}) {
        cases.push_back({"black and white " + std::to_string(level), PixelMap::black_white(level),
                         [=](const Channels& c) {
                             return std::optional(gray_of(c.red, c.green, c.blue) >= level
                                                      ? colors::white
                                                      : colors::black);
                         }});
    }
    for (ColorRef tint : {ColorRef(0x6400C8), colors::white, colors::black, ColorRef(0x010203)}) {
        const Channels t = split_color(tint);
        cases.push_back({"colorize " + std::to_string(tint), PixelMap::colorize(to_stored(tint)),
                         [=](const Channels& c) {
                             const int level = gray_of(c.red, c.green, c.blue);
                             // The tint 0x6400C8 is red 200, green 0, blue 100. At grey level 100
                             // the sums are 300, 100 and 200, so values past 255 reach the
                             // composition too.
                             return compose_rgb(t.red + level, t.green + level, t.blue + level);
                         }});
    }
    // Tables: Modern's and Burn's, which may fail, and made-up ones the same from 2 to 127 but
    // for one value, to try both ways of looking up.
    auto burn = [](double v) {
        // With v = 2, 100 gives 50 and 200 gives 255 - 100 = 155. With v = -1, 100 gives -100, and
        // with 0.001 it gives 100,000, so values outside the channel range are tried as well.
        return [v](double k) -> std::optional<double> {
            const std::optional<double> part = real_divide(k, v);
            if (!part) return std::nullopt;
            return k > 127 ? 255 - *part : *part;
        };
    };
    std::vector<std::pair<std::string, std::function<std::optional<double>(double)>>> steps = {
        {"modern",
         [](double k) { return k > 127 ? real_divide(k, 255 - k) : std::optional((255 - k) * k); }},
        {"burn 2", burn(2)},
        {"burn -1", burn(-1)},
        {"burn 0.001", burn(0.001)},
        {"burn 0.6", burn(0.6)},
        {"high noise",
         [](double k) {
             // 0 and 1 give 0 and 3, and 2 to 127 all give 9. Above that the values jump about:
             // 128 gives 128 and 129 gives 165.
             return std::optional(k < 2 ? k * 3 : k < 128 ? 9 : double(int(k) * 37 % 256));
         }},
        {"one apart", [](double k) { return std::optional(k == 90   ? 8
                                                          : k < 128 ? 9
                                                                    : 255 - k); }},
    };
    for (const auto& named : steps) {
        const std::string& name = named.first;
        // The rule's lambda captures this by value, which copies the function itself; the returned
        // cases outlive steps, so a reference would dangle.
        const auto& step = named.second;
        const ChannelTable table = channel_table(step);
        cases.push_back({"table " + name, PixelMap::through(table), [=](const Channels& c) {
                             const std::optional<double> r = step(c.red), g = step(c.green),
                                                         b = step(c.blue);
                             // A step without a value keeps its own channel only, as Modern does
                             // at 255, where it would divide by 0. A failed composition keeps the
                             // whole colour.
                             return compose_rgb(r ? *r : c.red, g ? *g : c.green, b ? *b : c.blue);
                         }});
    }
    return cases;
}

TEST(PixelMaps, EveryBuildGivesEachRulesColours) {
    const std::vector<StoredPixel> colours = test_colours();
    // Runs of many lengths, at every alignment, so that the ends of the vector loops are met.
    const std::size_t lengths[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 33, 63, 64, 65, 4096, 4097};
    for (const MapCase& c : map_cases()) {
        std::vector<StoredPixel> expected(colours.size());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // The rules work on ColorRef values and the maps on stored pixels, hence the
            // conversion in both directions.
            const std::optional<ColorRef> out = c.rule(split_color(from_stored(colours[i])));
            expected[i] = out ? to_stored(*out) : colours[i];
        }
        testing::with_each_build([&](const char* build) {
            // Filled with 0, so a pixel that a map skips shows up wherever 0 is not the right
            // answer.
            std::vector<StoredPixel> out(colours.size(), 0);
            std::size_t at = 0;
            for (std::size_t run = 0; at < colours.size(); ++run) {
                // The sixteen lengths add up to 8,527, which is no multiple of 8, so each round
                // starts at another alignment. The minimum cuts the last run to the pixels left.
                const std::size_t n =
                    std::min(lengths[run % std::size(lengths)], colours.size() - at);
                c.map.apply(colours.data() + at, out.data() + at, n);
                at += n;
            }
            for (std::size_t i = 0; i < colours.size(); ++i) {
                // A failure leaves only this lambda, so the other build and the remaining cases
                // still run and report.
                ASSERT_EQ(out[i], expected[i])
                    << c.name << " (" << build << ") on " << std::hex << from_stored(colours[i]);
            }
        });
    }
}

}  // namespace
}  // namespace vellumar
