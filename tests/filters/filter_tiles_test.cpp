// The filters on stores of several tiles, against their plain forms: sides that tile edges
// cut in odd places, stores that share their tiles with a picture and stores that hold their
// own, and the start values on a large store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filters/filter_test_support.h"
#include "support/picture_pixels.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::noise;

// The values a filter is tried with: its start value and some a user might type.
std::vector<std::string> values_of(const FilterEntry& e) {
    if (e.frame == "frmBGR") return {"RGB", "R", "GB"};
    if (e.text == "Colorize") return {"0x6400C8", "0xFFFFFF"};
    if (e.frame.empty()) return {""};
    return {"start", "2", "0.6", "-1", "129", "1e300", "abc"};
}

// The control's text for "start": what the panel holds when the editor starts.
std::string text_for(std::string_view entry, const std::string& value) {
    if (value != "start") return value;
    const FilterSettings s;
    if (entry == "Neon") return s.neon;
    if (entry == "Burn") return s.burn;
    if (entry == "Grayscale") return s.grayscale;
    if (entry == "Black & White") return s.black_white;
    if (entry == "Pixelize") return s.pixel;
    return s.sponge;
}

// A store showing `tile`: sharing its tiles with the picture, or holding copies of its own.
Surface store_of(const Picture& tile, bool own) {
    Surface s(tile.width(), tile.height());
    s.set_picture(tile);
    if (own) {
        for (int y = 0; y < s.height(); ++y)
            s.write_row(y, 0, s.width(), [](ColorRef*, int, int) {});
    }
    return s;
}

TEST(FilterTiles, StoresOfSeveralTilesGiveThePixelsOfThePlainForm) {
    const int sizes[][2] = {{47, 51}, {130, 70}, {64, 129}, {200, 3}, {3, 200}};
    std::uint32_t seed = 500;
    for (const FilterEntry& e : kFilterEntries) {
        for (const std::string& value : values_of(e)) {
            const std::string param = text_for(e.text, value);
            for (const auto& size : sizes) {
                const Picture tile = noise(size[0], size[1], seed++);
                Surface plain = store_of(tile, false);
                testing::run_reference(e.text, param, plain);
                for (bool own : {false, true}) {
                    Surface fast = store_of(tile, own);
                    testing::run_entry(e.text, param, fast);
                    ASSERT_TRUE(fast.snapshot().same_pixels(plain.snapshot()))
                        << e.text << " \"" << param << "\" " << size[0] << 'x' << size[1]
                        << (own ? " own tiles" : " shared tiles");
                    ASSERT_EQ(fast.fore_color(), plain.fore_color()) << e.text << ' ' << param;
                    // The picture the store showed keeps its pixels.
                    ASSERT_TRUE(fast.picture().same_pixels(tile)) << e.text << ' ' << param;
                }
            }
        }
    }
}

TEST(FilterTiles, ALargeStoreWithTheStartValuesGivesThePixelsOfThePlainForm) {
    const Picture tile = noise(1000, 1000, 77);
    for (const FilterEntry& e : kFilterEntries) {
        const std::string param = text_for(e.text, values_of(e).front());
        Surface fast = store_of(tile, false), plain = store_of(tile, false);
        testing::run_entry(e.text, param, fast);
        testing::run_reference(e.text, param, plain);
        EXPECT_TRUE(fast.snapshot().same_pixels(plain.snapshot())) << e.text;
        EXPECT_TRUE(fast.picture().same_pixels(tile)) << e.text;
    }
}

}  // namespace
}  // namespace vellumar
