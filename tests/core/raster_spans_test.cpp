/*
 * Adds, subtracts and queries runs of pixels in a SpanSet and compares the result with
 * hand-written lists. Runs have inclusive ends and are clipped to the rectangle given at
 * construction, and the set hands them back sorted by row and then by column, with touching runs
 * joined. The tables rely on that one normal form, since they compare whole vectors. PrintTo sits
 * outside the unnamed namespace so that the test library finds it by argument-dependent lookup.
 */
#include "core/raster_spans.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace vellumar {
namespace {

using Spans = std::vector<RowSpan>;

}  // namespace

// Readable failures: "y:x0..x1".
void PrintTo(const RowSpan& s, std::ostream* os) { *os << s.y << ":" << s.x0 << ".." << s.x1; }

namespace {

TEST(RasterSpansTest, AddingSortsMergesAndClips) {
    const struct {
        const char* name;
        Spans added;  // as (y, x0, x1), bounds in any order
        Spans want;
    } cases[] = {
        {"touching runs merge", {{2, 0, 3}, {2, 4, 6}}, {{2, 0, 6}}},
        {"gap keeps two", {{2, 0, 3}, {2, 5, 6}}, {{2, 0, 3}, {2, 5, 6}}},
        {"out of order",
         {{5, 8, 9}, {1, 3, 4}, {5, 1, 2}, {1, 0, 2}},
         {{1, 0, 4}, {5, 1, 2}, {5, 8, 9}}},
        {"reversed bounds", {{3, 7, 2}}, {{3, 2, 7}}},
        {"contained", {{4, 0, 9}, {4, 3, 5}, {4, 2, 12}}, {{4, 0, 12}}},
        {"clipped sides", {{0, -50, 3}, {0, 17, 1000}}, {{0, 0, 3}, {0, 17, 19}}},
        {"rows outside dropped", {{-1, 0, 5}, {10, 0, 5}, {9, 19, 40}}, {{9, 19, 19}}},
        {"wholly left of clip", {{3, -9, -1}}, {}},
    };
    for (const auto& c : cases) {
        // The clip keeps columns 0 to 19 and rows 0 to 9. As ends are inclusive, 0..3 and 4..6
        // touch and merge, while 0..3 and 5..6 leave column 4 free.
        SpanSet set(Rect{0, 0, 20, 10});
        for (const RowSpan& s : c.added) set.add(s.y, s.x0, s.x1);
        EXPECT_EQ(set.spans(), c.want) << c.name;
    }
}

TEST(RasterSpansTest, HugeCoordinatesAreClippedNotWrapped) {
    SpanSet set(Rect{5, 5, 10, 10});
    set.add(7, -(std::int64_t(1) << 40), std::int64_t(1) << 40);
    set.add(std::int64_t(1) << 33, 0, 10);  // would wrap to row 0 as a 32-bit int
    // The box runs from its first corner to its second, so the clip of 5 to 14 leaves columns 5
    // and 6 on rows 12 to 14.
    set.add_box(-(std::int64_t(1) << 35), 12, 6, std::int64_t(1) << 36);
    EXPECT_EQ(set.spans(), (Spans{{7, 5, 14}, {12, 5, 6}, {13, 5, 6}, {14, 5, 6}}));
}

TEST(RasterSpansTest, SubtractRemovesExactlyTheOtherSet) {
    const struct {
        const char* name;
        Spans from, cut, want;
    } cases[] = {
        {"middle", {{0, 0, 9}}, {{0, 3, 5}}, {{0, 0, 2}, {0, 6, 9}}},
        {"edges", {{0, 0, 9}}, {{0, 0, 0}, {0, 9, 9}}, {{0, 1, 8}}},
        {"whole", {{0, 2, 5}}, {{0, 0, 9}}, {}},
        {"several holes",
         {{1, 0, 19}},
         {{1, 2, 3}, {1, 6, 6}, {1, 10, 12}},
         {{1, 0, 1}, {1, 4, 5}, {1, 7, 9}, {1, 13, 19}}},
        {"one cut over two spans", {{1, 0, 4}, {1, 8, 12}}, {{1, 3, 9}}, {{1, 0, 2}, {1, 10, 12}}},
        {"other rows untouched", {{1, 0, 4}, {2, 0, 4}}, {{2, 0, 9}, {3, 0, 9}}, {{1, 0, 4}}},
        {"disjoint", {{1, 0, 4}}, {{1, 6, 9}, {0, 0, 9}}, {{1, 0, 4}}},
    };
    for (const auto& c : cases) {
        SpanSet a(Rect{0, 0, 20, 10}), b(Rect{0, 0, 20, 10});
        for (const RowSpan& s : c.from) a.add(s.y, s.x0, s.x1);
        for (const RowSpan& s : c.cut) b.add(s.y, s.x0, s.x1);
        // Works in place on a. A cut of 3..9 shortens 0..4 to 0..2 and 8..12 to 10..12, so one cut
        // may touch several runs.
        a.subtract(b);
        EXPECT_EQ(a.spans(), c.want) << c.name;
    }
}

TEST(RasterSpansTest, QueriesSeeTheMergedSet) {
    SpanSet set(Rect{0, 0, 100, 100});
    EXPECT_TRUE(set.empty());
    EXPECT_TRUE(set.bounds().empty());
    set.add(40, 10, 20);
    set.add(12, 30, 35);
    set.add(40, 15, 25);
    // 10..20 and 15..25 merge into 10..25, which is 16 pixels; the overlap is not counted twice.
    // Row 12 adds 6.
    EXPECT_EQ(set.pixel_count(), 16 + 6);
    // Columns 10 to 35 and rows 12 to 40, both ends included, give 26 by 29.
    EXPECT_EQ(set.bounds(), (Rect{10, 12, 26, 29}));
    // The column comes first here, while add takes the row first.
    EXPECT_TRUE(set.contains(25, 40));
    EXPECT_TRUE(set.contains(30, 12));
    EXPECT_FALSE(set.contains(26, 40));
    EXPECT_FALSE(set.contains(29, 12));
    EXPECT_FALSE(set.contains(30, 13));
}

}  // namespace
}  // namespace vellumar
