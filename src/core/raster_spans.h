#pragma once
// A set of pixels held as horizontal runs, the common currency of the rasteriser: every
// primitive describes what it covers as a SpanSet, and one paint pass writes it. Because a
// set holds each pixel at most once, an XOR pen changes every covered pixel exactly once,
// however the shape's parts overlap.

#include <cstdint>
#include <vector>

#include "core/rect.h"

namespace vellumar {

// Columns x0..x1 (both included) of row y.
struct RowSpan {
    int y;
    int x0;
    int x1;
    bool operator==(const RowSpan&) const = default;
};

class SpanSet {
public:
    // Pixels outside `clip` are dropped as they are added, so a shape far larger than the
    // surface costs no more than the surface.
    explicit SpanSet(const Rect& clip);

    const Rect& clip() const { return clip_; }

    // Adds columns x0..x1 of row y; the bounds may come in either order. Wide integers so
    // that shapes reaching far past the surface need no care from the caller.
    void add(std::int64_t y, std::int64_t x0, std::int64_t x1);
    // Adds every pixel of the rectangle (corners included).
    void add_box(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // Removes every pixel that `other` holds.
    void subtract(const SpanSet& other);

    // Sorted by row, then column; overlapping or touching runs of a row are merged.
    const std::vector<RowSpan>& spans() const;
    bool empty() const { return spans().empty(); }
    bool contains(int x, int y) const;
    std::int64_t pixel_count() const;
    // The smallest rectangle holding every pixel (empty for an empty set).
    Rect bounds() const;

private:
    void normalize() const;

    Rect clip_;
    // Kept in insertion order until read; reading sorts and merges once.
    mutable std::vector<RowSpan> spans_;
    mutable bool normalized_ = true;
};

}  // namespace vellumar
