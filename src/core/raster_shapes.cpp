#include "core/raster_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vellumar {

namespace {

using Wide = __int128;  // products of two 32-bit coordinate spans need more than 64 bits

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A closed range of reals; lo > hi is empty.
struct Range {
    double lo = kInfinity;
    double hi = -kInfinity;
    bool empty() const { return !(lo <= hi); }
    Range intersected(Range o) const { return {std::max(lo, o.lo), std::min(hi, o.hi)}; }
    Range hull(Range o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(lo, o.lo), std::max(hi, o.hi)};
    }
};

// The u with lo <= a * u + b <= hi.
Range solve_linear(double a, double b, double lo, double hi) {
    if (a == 0) return (lo <= b && b <= hi) ? Range{-kInfinity, kInfinity} : Range{};
    double u1 = (lo - b) / a, u2 = (hi - b) / a;
    if (u1 > u2) std::swap(u1, u2);
    return {u1, u2};
}

// Keeps a real column inside a window a little wider than the clip, so that converting it
// to an integer never overflows and the arithmetic around the clip edge stays right.
std::int64_t clamp_column(double x, const Rect& clip) {
    return std::int64_t(std::clamp(x, double(clip.x) - 2.0, double(clip.right()) + 1.0));
}

// The pixel columns whose centres lie in the range.
void add_range(SpanSet& spans, std::int64_t y, Range r) {
    if (r.empty()) return;
    const Rect& clip = spans.clip();
    spans.add(y, clamp_column(std::ceil(r.lo), clip), clamp_column(std::floor(r.hi), clip));
}

// Rows first..last of a real interval, limited to the clip.
std::pair<std::int64_t, std::int64_t> clipped_rows(double top, double bottom, const Rect& clip) {
    double first = std::max(std::ceil(top), double(clip.y));
    double last = std::min(std::floor(bottom), double(clip.bottom()) - 1.0);
    if (!(first <= last)) return {1, 0};
    return {std::int64_t(first), std::int64_t(last)};
}

SpanSet thin_line_spans(const Rect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                        std::int64_t y2) {
    SpanSet spans(clip);
    thin_line_runs(
        clip, x1, y1, x2, y2, [&](int y, int x0, int x1) { spans.add(y, x0, x1); },
        [&](int x, int y0, int y1) {
            for (int y = y0; y <= y1; ++y) spans.add(y, x, x);
        });
    return spans;
}

// The capsule: centres within `width` / 2 of the segment. Each row of a convex shape is one
// range, the hull of the row's meeting with the two end discs and the band between them.
SpanSet wide_line_spans(const Rect& clip, int x1, int y1, int x2, int y2, int width) {
    SpanSet spans(clip);
    const double shift = width % 2 == 0 ? 0.5 : 0.0;
    const double ax = x1 - shift, ay = y1 - shift, bx = x2 - shift, by = y2 - shift;
    const double r = width / 2.0;
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    const double reach = r * std::sqrt(length2);  // |cross| limit for the band
    auto disc = [r](double cx, double cy, double py) {
        const double e = py - cy;
        if (std::abs(e) > r) return Range{};
        const double h = std::sqrt(r * r - e * e);
        return Range{cx - h, cx + h};
    };
    const auto [first, last] = clipped_rows(std::min(ay, by) - r, std::max(ay, by) + r, clip);
    for (std::int64_t y = first; y <= last; ++y) {
        const double py = double(y);
        Range row = disc(ax, ay, py).hull(disc(bx, by, py));
        if (length2 > 0) {
            const double ey = py - ay;
            // With u = px - ax: along = u*dx + ey*dy in [0, |D|^2], cross = u*dy - ey*dx.
            Range band = solve_linear(dx, ey * dy, 0.0, length2)
                             .intersected(solve_linear(dy, -ey * dx, -reach, reach));
            if (!band.empty()) row = row.hull({ax + band.lo, ax + band.hi});
        }
        add_range(spans, y, row);
    }
    return spans;
}

// Integer columns of one row of an ellipse; lo > hi when the row misses it.
struct Columns {
    std::int64_t lo = 1;
    std::int64_t hi = 0;
};

class EllipseRows {
public:
    EllipseRows(double cx, double cy, double rx, double ry, const Rect& clip)
        : cx_(cx), cy_(cy), rx_(rx), ry_(ry), clip_(clip) {}

    bool empty() const { return !(rx_ > 0 && ry_ > 0); }
    double top() const { return cy_ - ry_; }
    double bottom() const { return cy_ + ry_; }

    Columns row(std::int64_t y) const {
        if (empty()) return {};
        const double e = (double(y) - cy_) / ry_;
        if (!(std::abs(e) <= 1.0)) return {};
        const double h = rx_ * std::sqrt(std::max(0.0, 1.0 - e * e));
        // Clamped first, then rounded by integer conversion: the same columns as rounding
        // first (the window's ends are whole), without the library's slower rounding.
        const double low = double(clip_.x) - 2.0, high = double(clip_.right()) + 1.0;
        const double left = std::clamp(cx_ - h, low, high), right = std::clamp(cx_ + h, low, high);
        const std::int64_t l = std::int64_t(left), r = std::int64_t(right);
        return {l + (left > double(l)), r - (right < double(r))};
    }

    // Rows from .. from + count - 1, the same as row() gives, two at a time where the
    // processor has paired double arithmetic (which rounds exactly as the single kind).
    void rows(std::int64_t from, std::size_t count, Columns* out) const {
        std::size_t i = 0;
#if defined(__SSE2__)
        if (!empty()) {
            const __m128d cx = _mm_set1_pd(cx_), cy = _mm_set1_pd(cy_);
            const __m128d rx = _mm_set1_pd(rx_), ry = _mm_set1_pd(ry_);
            const __m128d one = _mm_set1_pd(1.0), zero = _mm_setzero_pd();
            const __m128d sign = _mm_set1_pd(-0.0);
            const __m128d low = _mm_set1_pd(double(clip_.x) - 2.0);
            const __m128d high = _mm_set1_pd(double(clip_.right()) + 1.0);
            for (; i + 2 <= count; i += 2) {
                const double y0 = double(from + std::int64_t(i));
                const __m128d e = _mm_div_pd(_mm_sub_pd(_mm_set_pd(y0 + 1.0, y0), cy), ry);
                const int inside = _mm_movemask_pd(_mm_cmple_pd(_mm_andnot_pd(sign, e), one));
                const __m128d h = _mm_mul_pd(
                    rx, _mm_sqrt_pd(_mm_max_pd(_mm_sub_pd(one, _mm_mul_pd(e, e)), zero)));
                const __m128d left = _mm_min_pd(_mm_max_pd(_mm_sub_pd(cx, h), low), high);
                const __m128d right = _mm_min_pd(_mm_max_pd(_mm_add_pd(cx, h), low), high);
                const __m128i l = _mm_cvttpd_epi32(left), r = _mm_cvttpd_epi32(right);
                const int up = _mm_movemask_pd(_mm_cmpgt_pd(left, _mm_cvtepi32_pd(l)));
                const int down = _mm_movemask_pd(_mm_cmplt_pd(right, _mm_cvtepi32_pd(r)));
                alignas(16) std::int32_t ls[4], rs[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(ls), l);
                _mm_store_si128(reinterpret_cast<__m128i*>(rs), r);
                for (int k = 0; k < 2; ++k) {
                    out[i + std::size_t(k)] =
                        (inside >> k & 1) ? Columns{ls[k] + (up >> k & 1), rs[k] - (down >> k & 1)}
                                          : Columns{};
                }
            }
        }
#endif
        for (; i < count; ++i) out[i] = row(from + std::int64_t(i));
    }

private:
    double cx_, cy_, rx_, ry_;
    Rect clip_;
};

}  // namespace

SpanSet line_spans(const Rect& clip, int x1, int y1, int x2, int y2, int width) {
    if (width <= 1) return thin_line_spans(clip, x1, y1, x2, y2);
    return wide_line_spans(clip, x1, y1, x2, y2, width);
}

SpanSet dot_spans(const Rect& clip, int x, int y, int width) {
    return line_spans(clip, x, y, x, y, width);
}

OutlineAndFill box_spans(const Rect& clip, int x1, int y1, int x2, int y2, int width) {
    const std::int64_t w = std::max(width, 1);
    const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    // An edge at e covers e - w/2 .. e + (w-1)/2.
    const std::int64_t out_l = left - w / 2, out_r = right + (w - 1) / 2;
    const std::int64_t out_t = top - w / 2, out_b = bottom + (w - 1) / 2;
    const std::int64_t in_l = left + (w - 1) / 2 + 1, in_r = right - w / 2 - 1;
    const std::int64_t in_t = top + (w - 1) / 2 + 1, in_b = bottom - w / 2 - 1;
    OutlineAndFill shape{SpanSet(clip), SpanSet(clip)};
    shape.outline.add_box(out_l, out_t, out_r, out_b);
    if (in_l <= in_r && in_t <= in_b) {
        shape.fill.add_box(in_l, in_t, in_r, in_b);
        shape.outline.subtract(shape.fill);
    }
    return shape;
}

std::vector<EllipseRow> ellipse_rows(const Rect& clip, double cx, double cy, double rx, double ry,
                                     int width) {
    std::vector<EllipseRow> rows;
    const double half = std::max(width, 1) / 2.0;
    const EllipseRows outer(cx, cy, rx + half, ry + half, clip);
    const EllipseRows inner(cx, cy, rx - half, ry - half, clip);
    if (outer.empty() || clip.empty()) return rows;
    const auto [first, last] = clipped_rows(outer.top(), outer.bottom(), clip);
    if (first > last) return rows;
    rows.reserve(std::size_t(last - first + 1));
    auto clipped = [&](std::int64_t x0, std::int64_t x1) {
        return ColumnRun{int(std::max<std::int64_t>(x0, clip.x)),
                         int(std::min<std::int64_t>(x1, clip.right() - 1))};
    };
    // The outer ellipse's rows from first - 1 to last + 1, the inner one's from first to last.
    // When the centre lies on a whole or half row, a row and its mirror about the centre give
    // the same numbers bit for bit (y - cy is exact, and only its square counts), so each
    // pair is worked out once.
    const std::size_t count = std::size_t(last - first + 1);
    std::vector<Columns> outer_rows(count + 2), inner_rows(count);
    const bool mirrored = std::abs(cy) < 1e9 && std::floor(2 * cy) == 2 * cy;
    const std::int64_t twice_cy = mirrored ? std::int64_t(2 * cy) : 0;
    auto fill_rows = [&](const EllipseRows& ellipse, std::vector<Columns>& out, std::int64_t from) {
        const std::int64_t to = from + std::int64_t(out.size());  // one past the last row
        // Rows up to the centre are worked out; below it, those whose mirror is among them
        // are copied.
        std::int64_t computed_to = to;
        if (mirrored) computed_to = std::clamp<std::int64_t>(twice_cy / 2 + 1, from, to);
        ellipse.rows(from, std::size_t(computed_to - from), out.data());
        for (std::int64_t y = computed_to; y < to; ++y) {
            const std::int64_t mirror = twice_cy - y;
            out[std::size_t(y - from)] =
                mirror >= from ? out[std::size_t(mirror - from)] : ellipse.row(y);
        }
    };
    fill_rows(outer, outer_rows, first - 1);
    fill_rows(inner, inner_rows, first);
    // A row below the centre whose mirror was worked out is that row again: its outer rows
    // above and below swap places, which max and min do not see.
    std::vector<std::size_t> made(count, SIZE_MAX);  // where row i went in `rows`
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t y = first + std::int64_t(i);
        if (mirrored && twice_cy - y < y && twice_cy - y >= first) {
            const std::size_t twin = made[std::size_t(twice_cy - y - first)];
            if (twin != SIZE_MAX) {
                made[i] = rows.size();
                rows.push_back(rows[twin]);
                rows.back().y = int(y);
            }
            continue;
        }
        const Columns above = outer_rows[i], here = outer_rows[i + 1], below = outer_rows[i + 2];
        if (here.lo > here.hi) continue;
        // Inside: within the inner ellipse and not on the outer one's rim, i.e. all four
        // neighbours inside the outer ellipse.
        const Columns core = inner_rows[i];
        std::int64_t lo = std::max({here.lo + 1, above.lo, below.lo, core.lo});
        std::int64_t hi = std::min({here.hi - 1, above.hi, below.hi, core.hi});
        if (above.lo > above.hi || below.lo > below.hi || core.lo > core.hi) hi = lo - 1;
        // The outline is the row less its inside: the one or two runs either side of it.
        EllipseRow row{int(y), {}, {}, {}};
        if (lo <= hi) {
            row.left = clipped(here.lo, lo - 1);
            row.fill = clipped(lo, hi);
            row.right = clipped(hi + 1, here.hi);
        } else {
            row.left = clipped(here.lo, here.hi);
        }
        if (!row.left.empty() || !row.fill.empty() || !row.right.empty()) {
            made[i] = rows.size();
            rows.push_back(row);
        }
    }
    return rows;
}

OutlineAndFill ellipse_spans(const Rect& clip, double cx, double cy, double rx, double ry,
                             int width) {
    OutlineAndFill shape{SpanSet(clip), SpanSet(clip)};
    for (const EllipseRow& row : ellipse_rows(clip, cx, cy, rx, ry, width)) {
        for (const ColumnRun& run : {row.left, row.right}) {
            if (!run.empty()) shape.outline.add(row.y, run.x0, run.x1);
        }
        if (!row.fill.empty()) shape.fill.add(row.y, row.fill.x0, row.fill.x1);
    }
    return shape;
}

}  // namespace vellumar
