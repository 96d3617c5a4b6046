// PNG maps: damaged files are refused with a sentence and never anything worse, the size cap
// holds before any pixel is read, and one-colour areas open as shared fills.

#include "files/png_map_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/png_writing.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using testing::PngSpec;

PngSpec rgba(int width, int height, bool interlaced) {
    PngSpec spec;
    spec.width = width;
    spec.height = height;
    spec.color_type = PNG_COLOR_TYPE_RGB_ALPHA;
    spec.interlaced = interlaced;
    spec.rows.resize(testing::png_row_bytes(spec) * std::size_t(height));
    for (std::size_t i = 0; i < spec.rows.size(); ++i) spec.rows[i] = std::uint8_t(i * 7 + i / 5);
    return spec;
}

PngSpec one_colour(int width, int height) {
    PngSpec spec;
    spec.width = width;
    spec.height = height;
    spec.color_type = PNG_COLOR_TYPE_PALETTE;
    spec.palette = {{10, 20, 30}, {200, 100, 50}};
    spec.rows.assign(testing::png_row_bytes(spec) * std::size_t(height), 1);
    return spec;
}

std::string error_of(const std::string& path, const BmpLimits& limits = {}) {
    try {
        load_png(path, limits);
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
TEST(PngMapReader, NoCutOrOverwrittenByteEscapesAsAnythingButBmpError) {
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

TEST(PngMapReader, TheSizeCapHoldsAndAMissingFileIsTold) {
    testing::TempDir dir;
    ASSERT_TRUE(testing::write_png(dir.file("wide.png"), one_colour(40000, 2)));
    EXPECT_EQ(error_of(dir.file("wide.png")),
              "The image is 40000 x 2 pixels; the largest side this program can hold is 32767 "
              "pixels.");
    ASSERT_TRUE(testing::write_png(dir.file("many.png"), one_colour(100, 100)));
    EXPECT_EQ(error_of(dir.file("many.png"), {.max_side = 32767, .max_pixels = 9999}),
              "The image is 100 x 100 pixels, more than the 9999 pixels this program can hold.");
    EXPECT_THROW(load_png(dir.file("wide.png"), {}), BmpTooLarge);
    EXPECT_TRUE(starts_with(error_of(dir.file("missing.png")), "The file could not be read: "));
}

// Tiles all of one colour share one fill, as a one-colour bitmap's do.
TEST(PngMapReader, OneColourTilesOpenAsSharedFills) {
    testing::TempDir dir;
    ASSERT_TRUE(testing::write_png(dir.file("sea.png"), one_colour(600, 300)));
    const Picture picture = load_png(dir.file("sea.png"), {});
    EXPECT_TRUE(picture.same_pixels(Picture::filled(600, 300, rgb(200, 100, 50))));
    EXPECT_EQ(picture.storage_at(0, 0), picture.storage_at(512, 192));
}

}  // namespace
}  // namespace vellumar
