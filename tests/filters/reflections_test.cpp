#include "filters/reflections.h"

#include <gtest/gtest.h>

#include "filters/filter_test_support.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::filtered;
using testing::noise;

// Which line (column, or row for Top and Bottom) each line of the result comes from:
// lines first..last take the lines from `source` downward, line 0 may take the no-colour
// value (a write keeps it as white), every other line keeps its own.
struct ReflectCase {
    const char* entry;
    int size;
    int first, last, source;
    bool white_line_0;
};

// At an odd side, whether the half rounds up (47) or down (45) cannot show: the step just
// past the middle copies back the colour the step before it wrote.
const ReflectCase kReflectCases[] = {
    {"Reflect Left", 48, 25, 47, 23, false},  // 47..25 receive 1..23, 24 onto itself
    {"Reflect Left", 47, 24, 46, 23, false},  // 24 gets 23, then 23 gets 24 back: unchanged
    {"Reflect Right", 48, 1, 23, 47, true},   // 0 receives the value read at 48
    {"Reflect Right", 47, 1, 23, 46, true},   // 23 gets 24, then 24 gets 23 back
    {"Reflect Top", 48, 25, 47, 23, false},  {"Reflect Top", 47, 24, 46, 23, false},
    {"Reflect Bottom", 48, 1, 23, 47, true}, {"Reflect Bottom", 47, 1, 23, 46, true},
};

TEST(Reflections, MirrorAboutAPixelInOneSequentialPass) {
    for (const ReflectCase& c : kReflectCases) {
        const bool rows = std::string_view(c.entry) == "Reflect Top" ||
                          std::string_view(c.entry) == "Reflect Bottom";
        const int w = rows ? 5 : c.size, h = rows ? c.size : 5;
        const Picture before = noise(w, h, std::uint32_t(c.size));
        const Picture after = filtered(c.entry, "", before);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int line = rows ? y : x;
                int from = line;
                if (line >= c.first && line <= c.last) from = c.source - (line - c.first);
                const ColorRef expected = line == 0 && c.white_line_0 ? colors::white
                                          : rows                      ? before.at(x, from)
                                                                      : before.at(from, y);
                ASSERT_EQ(after.at(x, y), expected)
                    << c.entry << ' ' << c.size << " at " << x << ',' << y;
            }
        }
        // Once symmetric, it stays so.
        EXPECT_TRUE(filtered(c.entry, "", after).same_pixels(after)) << c.entry << ' ' << c.size;
    }
}

}  // namespace
}  // namespace vellumar
