// Pictures put together row by row: the pixels as written, in whatever order the rows come,
// and one-colour tiles sharing one fill.

#include "core/picture_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/bmp_file.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

// The colour the test pictures hold at (x, y): white but for a red pixel at (130, 70) and a
// band of noise along the bottom rows.
ColorRef pattern_at(const Picture& noise, int x, int y) {
    if (x == 130 && y == 70) return colors::red;
    return y >= 190 ? noise.at(x, y) : colors::white;
}

TEST(PictureBuilder, RowsInAnyBandOrderGiveTheirPixelsAndOneColourTilesShareAFill) {
    const int w = 200, h = 200;  // four tiles across, the last 8 wide; four down, the last 8
    const Picture noise = testing::noise(w, h, 3);
    struct Case {
        std::string name;
        PictureBuilder::Rows rows;
        bool tells_uniform_rows;  // rows all of one pixel come as such
        std::vector<int> order;   // the rows in the order they are written
    } cases[] = {{"top down", PictureBuilder::Rows::Whole, false, {}},
                 {"bottom up", PictureBuilder::Rows::Whole, false, {}},
                 {"top down, one-colour rows told", PictureBuilder::Rows::Whole, true, {}},
                 {"bottom up, one-colour rows told", PictureBuilder::Rows::Whole, true, {}},
                 {"in parts, every fourth row first", PictureBuilder::Rows::InParts, false, {}}};
    for (int y = 0; y < h; ++y) cases[0].order.push_back(y), cases[2].order.push_back(y);
    for (int y = h; y-- > 0;) cases[1].order.push_back(y), cases[3].order.push_back(y);
    for (int start = 0; start < 4; ++start) {
        for (int y = start; y < h; y += 4) cases[4].order.push_back(y);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBuilder builder(w, h, c.rows);
        for (int y : c.order) {
            if (c.tells_uniform_rows && y != 70 && y < 190) {
                builder.write_uniform_row(y, to_stored(colors::white));
                continue;
            }
            builder.write_row(y, [&](StoredPixel* run, int x0, int count) {
                for (int i = 0; i < count; ++i) run[i] = to_stored(pattern_at(noise, x0 + i, y));
            });
        }
        const Picture picture = builder.finish();
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) wrong += picture.at(x, y) != pattern_at(noise, x, y);
        }
        EXPECT_EQ(wrong, 0);
        // The white tiles of one size share one fill; the red pixel's tile and the noisy ones
        // hold their own; a tile of another size has a fill of its own.
        EXPECT_EQ(picture.storage_at(0, 0), picture.storage_at(64, 64));
        EXPECT_EQ(picture.storage_at(0, 0), picture.storage_at(64, 0));
        EXPECT_NE(picture.storage_at(0, 0), picture.storage_at(128, 64));
        EXPECT_NE(picture.storage_at(0, 0), picture.storage_at(0, 192));
        EXPECT_NE(picture.storage_at(0, 0), picture.storage_at(199, 0));
        EXPECT_EQ(picture.storage_at(199, 0), picture.storage_at(199, 64));
    }
}

// Bands of one-colour rows: one colour throughout becomes fills without tiles of its own;
// rows of two colours, or a row of many after them, give tiles that hold what the rows said.
TEST(PictureBuilder, OneColourRowsMakeFillsOrTilesAsTheyCome) {
    const StoredPixel red = to_stored(colors::red), blue = to_stored(colors::blue);
    PictureBuilder builder(200, 192, PictureBuilder::Rows::Whole);
    for (int y = 0; y < 64; ++y) builder.write_uniform_row(y, red);
    for (int y = 64; y < 128; ++y) builder.write_uniform_row(y, y < 100 ? red : blue);
    for (int y = 128; y < 191; ++y) builder.write_uniform_row(y, blue);
    builder.write_row(191, [](StoredPixel* run, int x0, int count) {
        for (int i = 0; i < count; ++i) run[i] = to_stored(ColorRef(x0 + i));
    });
    const Picture picture = builder.finish();
    for (int y : {0, 63, 64, 99}) EXPECT_EQ(picture.at(50, y), colors::red) << y;
    for (int y : {100, 127, 128, 190}) EXPECT_EQ(picture.at(50, y), colors::blue) << y;
    EXPECT_EQ(picture.at(50, 191), ColorRef(50));
    EXPECT_EQ(picture.storage_at(0, 0), picture.storage_at(64, 0));
    EXPECT_NE(picture.storage_at(0, 64), picture.storage_at(64, 64));
    EXPECT_NE(picture.storage_at(0, 128), picture.storage_at(64, 128));
}

// A band no row reached is black, and costs one fill.
TEST(PictureBuilder, BandsNoRowReachedAreBlack) {
    PictureBuilder builder(100, 300, PictureBuilder::Rows::Whole);
    builder.write_row(10, [](StoredPixel* run, int, int count) {
        std::fill_n(run, count, to_stored(colors::green));
    });
    const Picture picture = builder.finish();
    EXPECT_EQ(picture.at(50, 10), colors::green);
    EXPECT_EQ(picture.at(50, 299), colors::black);
    EXPECT_EQ(picture.storage_at(0, 150), picture.storage_at(0, 250));
}

// A bitmap of one colour opens as fills: its tiles share their storage.
TEST(PictureBuilder, AOneColourBitmapOpensAsFills) {
    const Picture blue = Picture::filled(700, 300, colors::blue);
    const Picture opened = decode_bmp(encode_bmp(blue));
    EXPECT_TRUE(opened.same_pixels(blue));
    EXPECT_EQ(opened.storage_at(0, 0), opened.storage_at(576, 128));
}

}  // namespace
}  // namespace vellumar
