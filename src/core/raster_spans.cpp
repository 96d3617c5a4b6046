/*
 * Holds a pixel set as horizontal runs with both end columns included, clipped as they are added.
 * Adding only appends or extends the last run, and clears a flag when order or separation may be
 * lost. Readers go through spans(), which sorts and merges first if that flag is clear, so even a
 * const read can rewrite the vector. What they see is ordered by row, then column, with a gap
 * between runs of the same row.
 */
#include "core/raster_spans.h"

#include <algorithm>

namespace vellumar {

SpanSet::SpanSet(const Rect& clip) : clip_(clip.empty() ? Rect{} : clip) {}

void SpanSet::add(std::int64_t y, std::int64_t x0, std::int64_t x1) {
    if (clip_.empty() || y < clip_.y || y >= clip_.bottom()) return;
    if (x1 < x0) std::swap(x0, x1);
    // Clipping is done on 64-bit values, so the narrowing to int further down cannot overflow,
    // however far a shape reaches outside.
    x0 = std::max<std::int64_t>(x0, clip_.x);
    x1 = std::min<std::int64_t>(x1, clip_.right() - 1);
    if (x1 < x0) return;
    if (!spans_.empty()) {
        // Runs usually arrive in order (a line walks its rows); extending the last one
        // keeps the common case free of sorting.
        RowSpan& last = spans_.back();
        // With 3..7 last, 8..10 extends it to 3..10, while 1..5 starts further left and is
        // appended for normalize() to merge.
        if (last.y == y && x0 >= last.x0 && x0 <= std::int64_t(last.x1) + 1) {
            last.x1 = std::max(last.x1, int(x1));
            return;
        }
        if (last.y > y || (last.y == y && x0 <= last.x1 + 1)) normalized_ = false;
    }
    spans_.push_back({int(y), int(x0), int(x1)});
}

void SpanSet::add_box(std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // Rows are clipped before the loop, so a huge box costs no more steps than the clip has rows.
    top = std::max<std::int64_t>(top, clip_.y);
    bottom = std::min<std::int64_t>(bottom, std::int64_t(clip_.bottom()) - 1);
    for (std::int64_t y = top; y <= bottom; ++y) add(y, left, right);
}

void SpanSet::normalize() const {
    if (normalized_) return;
    std::sort(spans_.begin(), spans_.end(), [](const RowSpan& a, const RowSpan& b) {
        return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
    });
    std::size_t out = 0;
    for (std::size_t i = 1; i < spans_.size(); ++i) {
        RowSpan& last = spans_[out];
        const RowSpan& next = spans_[i];
        // Touching runs merge as well as overlapping ones: 2..4 and 5..9 become 2..9. The max
        // matters when the next run lies wholly inside the last.
        if (next.y == last.y && std::int64_t(next.x0) <= std::int64_t(last.x1) + 1) {
            last.x1 = std::max(last.x1, next.x1);
        } else {
            // out stays below i until this step, so compacting in place never overwrites a run
            // still to be read.
            spans_[++out] = next;
        }
    }
    spans_.resize(spans_.empty() ? 0 : out + 1);
    normalized_ = true;
}

const std::vector<RowSpan>& SpanSet::spans() const {
    normalize();
    return spans_;
}

void SpanSet::subtract(const SpanSet& other) {
    const std::vector<RowSpan>& cut = other.spans();
    const std::vector<RowSpan>& mine = spans();
    if (cut.empty() || mine.empty()) return;
    std::vector<RowSpan> result;
    result.reserve(mine.size());
    std::size_t c = 0;
    for (RowSpan span : mine) {
        // Skip the cuts that end before this span starts; they cannot touch later spans.
        while (c < cut.size() &&
               (cut[c].y < span.y || (cut[c].y == span.y && cut[c].x1 < span.x0))) {
            ++c;
        }
        // k scans ahead while c stays put, because one wide cut may also reach the next span.
        std::size_t k = c;
        bool left = true;
        while (k < cut.size() && cut[k].y == span.y && cut[k].x0 <= span.x1) {
            // Taking 4..5 and 8..12 from 2..10 emits 2..3, leaves 6..10, emits 6..7 and then stops
            // with nothing left.
            if (cut[k].x0 > span.x0) result.push_back({span.y, span.x0, cut[k].x0 - 1});
            if (cut[k].x1 >= span.x1) {
                left = false;
                break;
            }
            span.x0 = cut[k].x1 + 1;
            ++k;
        }
        if (left) result.push_back(span);
    }
    spans_ = std::move(result);
    // The pieces come out in order and still separated, so no new sort is needed.
    normalized_ = true;
}

bool SpanSet::contains(int x, int y) const {
    const std::vector<RowSpan>& all = spans();
    // This finds the first run starting after (x, y); as runs are disjoint, only the one before it
    // can hold the pixel, and that one may belong to an earlier row.
    auto it = std::upper_bound(
        all.begin(), all.end(), RowSpan{y, x, x},
        [](const RowSpan& a, const RowSpan& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    if (it == all.begin()) return false;
    --it;
    return it->y == y && x >= it->x0 && x <= it->x1;
}

std::int64_t SpanSet::pixel_count() const {
    std::int64_t count = 0;
    for (const RowSpan& s : spans()) count += std::int64_t(s.x1) - s.x0 + 1;
    return count;
}

Rect SpanSet::bounds() const {
    const std::vector<RowSpan>& all = spans();
    if (all.empty()) return {};
    // Sorting gives the top and bottom rows directly, but the widest columns can be in any row.
    int left = all.front().x0, right = all.front().x1;
    for (const RowSpan& s : all) {
        left = std::min(left, s.x0);
        right = std::max(right, s.x1);
    }
    return {left, all.front().y, right - left + 1, all.back().y - all.front().y + 1};
}

}  // namespace vellumar
