// PNG files read through libpng give the pixels Qt's image reader gives, kind by kind: the
// alpha rule, bit depths from 1 to 16, palettes, transparency chunks and interlacing.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <string>
#include <vector>

#include "core/png_file.h"
#include "support/png_writing.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using testing::PngPlan;

// The reading the editor did through Qt: the whole image, converted to 32-bit ARGB, pixels
// less than half opaque black.
std::vector<ColorRef> as_qt_reads(const std::string& path) {
    QImageReader reader(QString::fromStdString(path), "png");
    reader.setAutoTransform(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    std::vector<ColorRef> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            pixels.push_back(qAlpha(p) < 128 ? colors::black
                                             : rgb(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)),
                                                   std::uint8_t(qBlue(p))));
        }
    }
    return pixels;
}

std::vector<ColorRef> pixels_of(const Picture& picture) {
    std::vector<ColorRef> pixels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.at(x, y));
    }
    return pixels;
}

// Rows of bytes from a fixed sequence, every value of every sample showing up.
PngPlan spec_of(int color_type, int bit_depth, bool interlaced = false) {
    PngPlan plan;
    plan.width = 70;  // across a tile's edge, and not a whole number of interlace cells
    plan.height = 37;
    plan.color_type = color_type;
    plan.bit_depth = bit_depth;
    plan.interlaced = interlaced;
    std::uint32_t state = std::uint32_t(color_type * 31 + bit_depth);
    plan.rows.resize(testing::png_row_bytes(plan) * std::size_t(plan.height));
    for (std::uint8_t& b : plan.rows) {
        state = state * 1664525u + 1013904223u;
        b = std::uint8_t(state >> 24);
    }
    if (color_type == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < (1 << bit_depth); ++i) {
            plan.palette.push_back({png_byte(i * 37), png_byte(255 - i), png_byte(i * 11)});
        }
    }
    return plan;
}

// A 16-bit true-colour image with a see-through colour of black: that colour black as free
// space, the others each channel to the nearest 8-bit value.
std::vector<ColorRef> rgb16_by_definition(const PngPlan& plan) {
    std::vector<ColorRef> pixels;
    for (std::size_t i = 0; i + 6 <= plan.rows.size(); i += 6) {
        std::uint32_t c[3];
        for (int k = 0; k < 3; ++k) c[k] = plan.rows[i + 2 * k] << 8 | plan.rows[i + 2 * k + 1];
        const bool see_through = c[0] == plan.trns_color.red && c[1] == plan.trns_color.green &&
                                 c[2] == plan.trns_color.blue;
        auto to8 = [](std::uint32_t v) { return std::uint8_t((v * 255 + 32767) / 65535); };
        pixels.push_back(see_through ? colors::black : rgb(to8(c[0]), to8(c[1]), to8(c[2])));
    }
    return pixels;
}

TEST(PngFile, GivesThePixelsOfQtsReaderForEveryKind) {
    testing::TempDir dir;
    struct Case {
        std::string name;
        PngPlan plan;
        // Qt's reader takes the 16-bit true-colour kind with a see-through colour for one
        // with an alpha channel and reads its rows askew; these pixels are the file's own.
        bool qt_misreads = false;
    };
    std::vector<Case> cases;
    for (int depth : {1, 2, 4, 8}) {
        cases.push_back(
            {"palette " + std::to_string(depth), spec_of(PNG_COLOR_TYPE_PALETTE, depth)});
    }
    for (int depth : {1, 2, 4, 8, 16}) {
        cases.push_back({"grey " + std::to_string(depth), spec_of(PNG_COLOR_TYPE_GRAY, depth)});
    }
    for (int depth : {8, 16}) {
        const std::string d = std::to_string(depth);
        cases.push_back({"grey and alpha " + d, spec_of(PNG_COLOR_TYPE_GRAY_ALPHA, depth)});
        cases.push_back({"rgb " + d, spec_of(PNG_COLOR_TYPE_RGB, depth)});
        cases.push_back({"rgba " + d, spec_of(PNG_COLOR_TYPE_RGB_ALPHA, depth)});
    }
    {
        Case c{"palette 8 with alphas", spec_of(PNG_COLOR_TYPE_PALETTE, 8)};
        for (int i = 0; i < 200; ++i) c.plan.trns_alphas.push_back(std::uint8_t(i * 53));
        cases.push_back(c);
    }
    for (int depth : {4, 8, 16}) {
        Case c{"grey " + std::to_string(depth) + " with a see-through grey",
               spec_of(PNG_COLOR_TYPE_GRAY, depth)};
        c.plan.has_trns_color = true;
        c.plan.trns_color.gray = png_uint_16(depth == 16 ? 0x8000 : 3);
        // Some pixels of that grey: the first of every row.
        for (int y = 0; y < c.plan.height; ++y) {
            std::uint8_t* row = c.plan.rows.data() + testing::png_row_bytes(c.plan) * y;
            if (depth == 4) row[0] = std::uint8_t((row[0] & 0x0F) | 0x30);
            if (depth == 8) row[0] = 3;
            if (depth == 16) row[0] = 0x80, row[1] = 0;
        }
        cases.push_back(c);
    }
    for (int depth : {8, 16}) {
        Case c{"rgb " + std::to_string(depth) + " with a see-through colour",
               spec_of(PNG_COLOR_TYPE_RGB, depth), depth == 16};
        c.plan.has_trns_color = true;
        c.plan.trns_color.red = c.plan.trns_color.green = c.plan.trns_color.blue = 0;
        for (int y = 0; y < c.plan.height; y += 2) {
            std::uint8_t* row = c.plan.rows.data() + testing::png_row_bytes(c.plan) * y;
            std::fill_n(row, depth / 8 * 3, 0);
        }
        cases.push_back(c);
    }
    cases.push_back({"interlaced rgba 8", spec_of(PNG_COLOR_TYPE_RGB_ALPHA, 8, true)});
    cases.push_back({"interlaced palette 4", spec_of(PNG_COLOR_TYPE_PALETTE, 4, true)});
    cases.push_back({"interlaced grey 16", spec_of(PNG_COLOR_TYPE_GRAY, 16, true)});

    const BmpLimits limits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("map.png");
        ASSERT_TRUE(testing::write_png(path, c.plan));
        const Picture picture = load_png(path, limits, colors::black);
        ASSERT_EQ(picture.width(), c.plan.width);
        ASSERT_EQ(picture.height(), c.plan.height);
        const std::vector<ColorRef> want =
            c.qt_misreads ? rgb16_by_definition(c.plan) : as_qt_reads(path);
        const std::vector<ColorRef> got = pixels_of(picture);
        int wrong = 0;
        for (std::size_t i = 0; i < want.size(); ++i) wrong += want[i] != got[i];
        EXPECT_EQ(wrong, 0);
        if (wrong != 0) {
            for (std::size_t i = 0; i < want.size(); ++i) {
                if (want[i] != got[i]) {
                    ADD_FAILURE() << "first at " << i % 70 << "," << i / 70 << ": want " << std::hex
                                  << want[i] << " got " << got[i];
                    break;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vellumar
