// Another program's reader opens what we write: Qt's own BMP reader, pixel for pixel, at widths
// whose rows need padding and at the board's size.

#include <gtest/gtest.h>

#include <QImage>

#include "core/bmp_file.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

TEST(BmpInterop, QtReadsTheBitmapsWeSave) {
    testing::TempDir dir;
    for (auto [w, h] : {std::pair{1, 1}, {5, 3}, {6, 2}, {67, 65}, {1924, 700}}) {
        const Picture picture = testing::noise(w, h, std::uint32_t(w * 31 + h));
        const std::string path = dir.file("map.bmp");
        save_bmp(picture, path);
        const QImage image(QString::fromStdString(path), "BMP");
        ASSERT_FALSE(image.isNull()) << w << " x " << h;
        ASSERT_EQ(image.width(), w);
        ASSERT_EQ(image.height(), h);
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb p = image.pixel(x, y);
                wrong += rgb(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)),
                             std::uint8_t(qBlue(p))) != picture.at(x, y);
            }
        }
        EXPECT_EQ(wrong, 0) << w << " x " << h;
    }
}

}  // namespace
}  // namespace vellumar
