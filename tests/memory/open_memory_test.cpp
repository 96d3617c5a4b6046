// The memory Open Map takes on the way, read from the process itself: its peak resident size,
// set back to the resident size just before the open, against what the opened board keeps.
// Each test runs as a process of its own (see tests/CMakeLists.txt), so that nothing another
// test holds, or the memory store keeps from it, is counted.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "files/map_files.h"
#include "state/board.h"
#include "support/address_sanitizer.h"
#include "support/png_writing.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

constexpr std::int64_t kMiB = 1 << 20;

// A field of /proc/self/status in bytes (VmRSS, VmHWM), -1 when it cannot be read.
std::int64_t status_bytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        std::int64_t kb = 0;
        if (name == field + ":" && status >> kb) return kb * 1024;
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

// The peak resident size starts again from the resident size now.
bool reset_peak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

struct OpenFigures {
    std::int64_t before, after, peak;
};

// Opens the map on a board as the window holds it, noting the resident sizes.
OpenFigures open_and_measure(const std::string& path) {
    Board board;
    board.map.set_exact_damage(true);
    OpenFigures f{status_bytes("VmRSS"), 0, 0};
    open_map(board, path);
    f.after = status_bytes("VmRSS");
    f.peak = status_bytes("VmHWM");
    std::cout << "resident before opening: " << f.before / kMiB << " MiB, after: " << f.after / kMiB
              << " MiB, at the peak: " << f.peak / kMiB << " MiB\n";
    return f;
}

#ifdef VELLUMAR_ADDRESS_SANITIZER
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

#define SKIP_WHERE_NOT_MEASURABLE()                                                           \
    do {                                                                                      \
        if (kSanitized) {                                                                     \
            GTEST_SKIP() << "AddressSanitizer holds freed memory back, so the resident size " \
                            "measures the sanitizer, not the board";                          \
        }                                                                                     \
        if (!reset_peak()) GTEST_SKIP() << "this system cannot reset the peak resident size"; \
    } while (false)

// An 8192 x 4096 map saved by the editor (24 bits, every pixel its own) is decoded as it is
// read: the open takes at most 8 MB more than the board it leaves.
TEST(OpenMemory, ALargeBitmapPeaksWithin8MBOfTheOpenedBoard) {
    testing::TempDir dir;
    const std::string path = dir.file("large.bmp");
    constexpr int kWidth = 8192, kHeight = 4096;
    {
        // Written a row at a time, so that making it leaves nothing behind to reuse.
        std::vector<std::uint8_t> header(54, 0);
        const std::uint32_t stride = kWidth * 3, size = 54 + stride * kHeight;
        auto put = [&](std::size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) header[at + i] = std::uint8_t(v >> (8 * i));
        };
        header[0] = 'B', header[1] = 'M';
        put(2, size), put(10, 54), put(14, 40), put(18, kWidth), put(22, kHeight);
        header[26] = 1, header[28] = 24;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()), 54);
        std::vector<char> row(stride);
        std::uint32_t state = 1;
        for (int y = 0; y < kHeight; ++y) {
            for (char& b : row) {
                state = state * 1664525u + 1013904223u;
                b = char(state >> 24);
            }
            out.write(row.data(), std::streamsize(row.size()));
        }
    }
    SKIP_WHERE_NOT_MEASURABLE();
    const OpenFigures f = open_and_measure(path);
    EXPECT_GT(f.after - f.before, std::int64_t(kWidth) * kHeight * 4 * 9 / 10);
    EXPECT_LE(f.peak - f.after, 8 * kMiB);
}

// A one-colour 16384 x 16384 PNG colour map (a few hundred kilobytes) opens as fills: the open
// takes less than the 85 MB that keep an editor idling at 65 MB below 150 MB.
TEST(OpenMemory, ALargeOneColourPngOpensInLittleMemory) {
    testing::TempDir dir;
    const std::string path = dir.file("sea.png");
    testing::PngPlan plan;
    plan.width = plan.height = 16384;
    plan.color_type = PNG_COLOR_TYPE_PALETTE;
    plan.palette = {{0, 0, 0}, {40, 90, 200}};
    ASSERT_TRUE(testing::write_png_rows(
        path, plan, [&](int, std::uint8_t* bytes) { std::fill_n(bytes, plan.width, 1); }));
    SKIP_WHERE_NOT_MEASURABLE();
    const OpenFigures f = open_and_measure(path);
    EXPECT_LT(f.peak - f.before, 85 * kMiB);
}

}  // namespace
}  // namespace vellumar
