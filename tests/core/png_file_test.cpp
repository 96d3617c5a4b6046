// PNG files: damaged files are refused with a sentence and never anything worse, the size cap
// holds before any pixel is read, one-colour areas open as shared fills, and what is less
// than half opaque takes the colour the caller gives it.

#include "core/png_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/bmp_file.h"
#include "support/file_contents.h"
#include "support/png_writing.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using testing::PngPlan;

PngPlan rgba(int width, int height, bool interlaced) {
    PngPlan plan;
    plan.width = width;
    plan.height = height;
    plan.color_type = PNG_COLOR_TYPE_RGB_ALPHA;
    plan.interlaced = interlaced;
    plan.rows.resize(testing::png_row_bytes(plan) * std::size_t(height));
    for (std::size_t i = 0; i < plan.rows.size(); ++i) plan.rows[i] = std::uint8_t(i * 7 + i / 5);
    return plan;
}

PngPlan one_colour(int width, int height) {
    PngPlan plan;
    plan.width = width;
    plan.height = height;
    plan.color_type = PNG_COLOR_TYPE_PALETTE;
    plan.palette = {{10, 20, 30}, {200, 100, 50}};
    plan.rows.assign(testing::png_row_bytes(plan) * std::size_t(height), 1);
    return plan;
}

std::string error_of(const std::string& path, const BmpLimits& limits = {}) {
    try {
        load_png(path, limits, colors::black);
    } catch (const BmpError& e) {
        return e.what();
    }
    return "(no error)";
}

bool starts_with(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Every cut of a small file, and every byte of it overwritten, plain and interlaced: either
// the picture, or BmpError with a sentence. Anything else escapes the test and fails it.
TEST(PngFile, NoCutOrOverwrittenByteEscapesAsAnythingButBmpError) {
    testing::TempDir dir;
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        ASSERT_TRUE(testing::write_png(dir.file("whole.png"), rgba(20, 9, interlaced)));
        const std::string whole = testing::read_file(dir.file("whole.png"));
        const std::string path = dir.file("test.png");
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            testing::write_file(path, whole.substr(0, cut));
            const std::string error = error_of(path);
            if (cut < 8) {
                EXPECT_EQ(error, "The file is not a PNG image.") << cut;
            } else {
                EXPECT_TRUE(starts_with(error, "The PNG image is damaged: "))
                    << cut << " " << error;
            }
        }
        for (std::size_t at = 8; at < whole.size(); ++at) {
            std::string damaged = whole;
            damaged[at] = char(damaged[at] ^ 0x5A);
            testing::write_file(path, damaged);
            const std::string error = error_of(path);
            EXPECT_TRUE(error == "(no error)" || starts_with(error, "The PNG image is damaged: ") ||
                        starts_with(error, "The image is "))
                << at << " " << error;
        }
    }
}

TEST(PngFile, TheSizeCapHoldsAndAMissingFileIsTold) {
    testing::TempDir dir;
    ASSERT_TRUE(testing::write_png(dir.file("wide.png"), one_colour(40000, 2)));
    EXPECT_EQ(error_of(dir.file("wide.png")),
              "The image is 40000 x 2 pixels; the largest side this program can hold is 32767 "
              "pixels.");
    ASSERT_TRUE(testing::write_png(dir.file("many.png"), one_colour(100, 100)));
    EXPECT_EQ(error_of(dir.file("many.png"), {.max_side = 32767, .max_pixels = 9999}),
              "The image is 100 x 100 pixels, more than the 9999 pixels this program can hold.");
    EXPECT_THROW(load_png(dir.file("wide.png"), {}, colors::black), BmpTooLarge);
    EXPECT_TRUE(starts_with(error_of(dir.file("missing.png")), "The file could not be read: "));
}

// Tiles all of one colour share one fill, as a one-colour bitmap's do.
TEST(PngFile, OneColourTilesOpenAsSharedFills) {
    testing::TempDir dir;
    ASSERT_TRUE(testing::write_png(dir.file("sea.png"), one_colour(600, 300)));
    const Picture picture = load_png(dir.file("sea.png"), {}, colors::black);
    EXPECT_TRUE(picture.same_pixels(Picture::filled(600, 300, rgb(200, 100, 50))));
    EXPECT_EQ(picture.storage_at(0, 0), picture.storage_at(512, 192));
}

// Alphas 0, 127, 128 and 255 on each path a pixel takes: the palette's table, a whole row of
// four 8-bit channels, an interlaced row pixel by pixel, a 16-bit row, and a row of one
// colour. Below 128 is see-through, in the colour asked for.
TEST(PngFile, WeakAlphaTakesTheColourAskedFor) {
    testing::TempDir dir;
    const std::uint8_t alphas[] = {0, 127, 128, 255};
    const ColorRef colour = rgb(10, 200, 30);
    struct Case {
        const char* name;
        PngPlan plan;
    };
    std::vector<Case> cases;
    {
        PngPlan plan = one_colour(4, 2);
        plan.palette = {{10, 200, 30}, {10, 200, 30}, {10, 200, 30}, {10, 200, 30}};
        plan.trns_alphas.assign(std::begin(alphas), std::end(alphas));
        plan.rows = {0, 1, 2, 3, 0, 1, 2, 3};
        cases.push_back({"palette", plan});
    }
    for (bool interlaced : {false, true}) {
        PngPlan plan = rgba(4, 2, interlaced);
        for (std::size_t i = 0; i < 8; ++i) {
            const std::uint8_t pixel[] = {10, 200, 30, alphas[i % 4]};
            std::copy_n(pixel, 4, plan.rows.begin() + std::ptrdiff_t(4 * i));
        }
        cases.push_back({interlaced ? "interlaced rgba" : "rgba", plan});
    }
    {
        PngPlan plan = rgba(4, 2, false);
        plan.bit_depth = 16;
        plan.rows.resize(testing::png_row_bytes(plan) * 2);
        for (std::size_t i = 0; i < 8; ++i) {
            const std::uint8_t pixel[] = {10, 10, 200, 200, 30, 30, alphas[i % 4], alphas[i % 4]};
            std::copy_n(pixel, 8, plan.rows.begin() + std::ptrdiff_t(8 * i));
        }
        cases.push_back({"rgba 16", plan});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("set.png");
        ASSERT_TRUE(testing::write_png(path, c.plan));
        for (ColorRef see_through : {colors::black, colors::magenta}) {
            const Picture picture = load_png(path, {}, see_through);
            for (int y = 0; y < 2; ++y) {
                EXPECT_EQ(picture.at(0, y), see_through);
                EXPECT_EQ(picture.at(1, y), see_through);
                EXPECT_EQ(picture.at(2, y), colour);
                EXPECT_EQ(picture.at(3, y), colour);
            }
        }
    }
    PngPlan clear = rgba(300, 70, false);
    std::fill(clear.rows.begin(), clear.rows.end(), std::uint8_t(0));
    ASSERT_TRUE(testing::write_png(dir.file("clear.png"), clear));
    EXPECT_TRUE(load_png(dir.file("clear.png"), {}, colors::magenta)
                    .same_pixels(Picture::filled(300, 70, colors::magenta)));
}

// A PNG is read as one whatever its name, anything else as a bitmap.
TEST(PngFile, PicturesFilesAreToldApartByTheirSignature) {
    testing::TempDir dir;
    ASSERT_TRUE(testing::write_png(dir.file("named.bmp"), one_colour(3, 2)));
    save_bmp(Picture::filled(5, 4, colors::blue), dir.file("named.png"));
    EXPECT_TRUE(is_png_file(dir.file("named.bmp")));
    EXPECT_FALSE(is_png_file(dir.file("named.png")));
    EXPECT_FALSE(is_png_file(dir.file("missing.png")));
    EXPECT_TRUE(load_picture_file(dir.file("named.bmp"), {}, colors::magenta)
                    .same_pixels(Picture::filled(3, 2, rgb(200, 100, 50))));
    EXPECT_TRUE(load_picture_file(dir.file("named.png"), {}, colors::magenta)
                    .same_pixels(Picture::filled(5, 4, colors::blue)));
    EXPECT_THROW(load_picture_file(dir.file("missing.png"), {}, colors::magenta), BmpError);
}

}  // namespace
}  // namespace vellumar
