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

// The program's filter on `tile` against the plain form's, with each build of the vector
// code, on a store sharing its tiles with the picture and on one holding its own.
void expect_plain_pixels(std::string_view entry, const std::string& param, const Picture& tile) {
    Surface plain = store_of(tile, false);
    testing::run_reference(entry, param, plain);
    testing::with_each_build([&](const char* build) {
        for (bool own : {false, true}) {
            Surface fast = store_of(tile, own);
            testing::run_entry(entry, param, fast);
            ASSERT_TRUE(fast.snapshot().same_pixels(plain.snapshot()))
                << entry << " \"" << param << "\" " << tile.width() << 'x' << tile.height()
                << (own ? " own tiles, " : " shared tiles, ") << build;
            ASSERT_EQ(fast.fore_color(), plain.fore_color()) << entry << ' ' << param;
            // The picture the store showed keeps its pixels.
            ASSERT_TRUE(fast.picture().same_pixels(tile)) << entry << ' ' << param;
        }
    });
}

TEST(FilterTiles, StoresOfSeveralTilesGiveThePixelsOfThePlainForm) {
    const int sizes[][2] = {{47, 51}, {130, 70}, {64, 129}, {200, 3}, {3, 200}, {5, 5}};
    std::uint32_t seed = 500;
    for (const FilterEntry& e : kFilterEntries) {
        for (const std::string& value : values_of(e)) {
            for (const auto& size : sizes) {
                expect_plain_pixels(e.text, text_for(e.text, value),
                                    noise(size[0], size[1], seed++));
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

// Sponge depths whose longest streaks lie either side of 24 rows, and ones far from it.
TEST(FilterTiles, SpongeDepthsGiveThePixelsOfThePlainForm) {
    std::uint32_t seed = 900;
    for (const char* depth : {"10.2", "10.6", "10.7", "12.75", "25", "50", "255", "300", "1"}) {
        for (const auto& size : {std::pair{130, 70}, std::pair{47, 51}}) {
            Picture tile = noise(size.first, size.second, seed++);
            // Bright and dark runs too, whose streaks are long and short.
            tile = testing::filtered("Pixelize", "5", tile);
            expect_plain_pixels("Sponge", depth, tile);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(FilterTiles, ALargeStoreWithTheStartValuesGivesThePixelsOfThePlainForm) {
    const Picture tile = noise(1000, 1000, 77);
    for (const FilterEntry& e : kFilterEntries) {
        const std::string param = text_for(e.text, values_of(e).front());
        Surface plain = store_of(tile, false);
        testing::run_reference(e.text, param, plain);
        testing::with_each_build([&](const char* build) {
            Surface fast = store_of(tile, false);
            testing::run_entry(e.text, param, fast);
            EXPECT_TRUE(fast.snapshot().same_pixels(plain.snapshot())) << e.text << ", " << build;
            EXPECT_TRUE(fast.picture().same_pixels(tile)) << e.text;
        });
    }
}

}  // namespace
}  // namespace vellumar
