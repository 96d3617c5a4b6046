// A damaged header must cost nothing: a file too short for the pixels it claims is refused
// before the reader allocates the picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/bmp_file.h"
#include "support/little_endian.h"

namespace {

// While a budget is set, a single allocation larger than it fails, as on a machine without
// that memory, and the largest request is noted. Otherwise allocation is the usual one.
std::size_t budget = 0;
std::size_t largest_request = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (budget != 0) {
        largest_request = std::max(largest_request, size);
        if (size > budget) throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vellumar {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::write_le;

// A 40-byte header claiming width x height, for the indexed kinds a colour table of black and
// white, then the given pixel bytes.
Bytes claiming(std::int32_t width, std::int32_t height, int bpp, std::uint32_t compression,
               const Bytes& pixels) {
    const std::size_t table = bpp <= 8 ? 8 : 0;
    Bytes b(54 + table, 0);
    b[0] = 'B';
    b[1] = 'M';
    write_le(b, 10, std::uint32_t(54 + table), 4);
    write_le(b, 14, 40, 4);
    write_le(b, 18, std::uint32_t(width), 4);
    write_le(b, 22, std::uint32_t(height), 4);
    b[26] = 1;
    b[28] = std::uint8_t(bpp);
    write_le(b, 30, compression, 4);
    if (table != 0) {
        write_le(b, 46, 2, 4);
        write_le(b, 58, 0xFFFFFF, 4);
    }
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

TEST(BmpMemory, AFileCutShortIsRefusedBeforeThePictureIsAllocated) {
    const BmpLimits roomy{.max_side = 32767, .max_pixels = std::int64_t(1) << 30};
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"24-bit", claiming(30000, 30000, 24, 0, {1, 2, 3, 4})},
        {"top-down 32-bit", claiming(30000, -30000, 32, 0, {1, 2, 3, 4})},
        {"1-bit", claiming(30000, 30000, 1, 0, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"RLE8 without its end", claiming(30000, 30000, 8, 1, {255, 1, 0, 0, 255, 1})},
        {"RLE4 without its end", claiming(30000, 30000, 4, 2, {0, 2, 10, 200, 4, 0x11})},
    };
    for (const Case& c : cases) {
        std::string error = "(no error)";
        largest_request = 0;
        budget = 1 << 20;
        try {
            decode_bmp(c.bytes, roomy);
        } catch (const BmpError& e) {
            error = e.what();
        }
        budget = 0;
        EXPECT_EQ(error, "The bitmap is damaged: its pixel data is cut short.") << c.name;
        EXPECT_LE(largest_request, std::size_t(1) << 20) << c.name;
    }
}

// Run-length data may end the bitmap early and leave the rest black: a short file of a large
// picture is whole, and still opens.
TEST(BmpMemory, ARunLengthFileThatEndsEarlyStillOpens) {
    const Picture picture = decode_bmp(claiming(3000, 2000, 8, 1, {2, 1, 0, 1}));
    ASSERT_EQ(picture.width(), 3000);
    ASSERT_EQ(picture.height(), 2000);
    EXPECT_EQ(picture.at(1, 1999), colors::white);
    EXPECT_EQ(picture.at(2, 1999), colors::black);
    EXPECT_EQ(picture.at(0, 0), colors::black);
}

// Nor does it cost the whole picture: the pixels no run reaches share their storage, so
// a short file of a large picture takes only the tiles its runs touch.
TEST(BmpMemory, ARunLengthFileThatEndsEarlyCostsOnlyTheTilesItsRunsTouch) {
    const BmpLimits roomy{.max_side = 32767, .max_pixels = std::int64_t(1) << 30};
    std::string error = "(no error)";
    Picture picture;
    budget = 1 << 20;
    try {
        picture = decode_bmp(claiming(30000, 30000, 8, 1, {2, 1, 0, 1}), roomy);
    } catch (const BmpError& e) {
        error = e.what();
    }
    budget = 0;
    ASSERT_EQ(error, "(no error)");
    EXPECT_EQ(picture.at(1, 29999), colors::white);
    EXPECT_EQ(picture.at(2, 29999), colors::black);
    EXPECT_EQ(picture.at(15000, 15000), colors::black);
    EXPECT_EQ(picture.storage_at(0, 0), picture.storage_at(15000, 15000));
    EXPECT_NE(picture.storage_at(0, 29999), picture.storage_at(0, 0));
}

}  // namespace
}  // namespace vellumar
