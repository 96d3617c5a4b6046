#include "transform/rotate_surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number_rules.h"

namespace vellumar {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943;
// The source centre lies a hair past the middle, so that at 0 degrees every position falls
// just inside its own pixel instead of on the edge between two.
constexpr double kSourceCentre = 0.500001;
constexpr ColorRef kColorBits = 0xFFFFFF;
constexpr int kBandRows = 16;
constexpr int kStripColumns = 64;

// Where one destination row reads the source. Every pixel's position is computed by the
// same expression, here and in the pixel loops, so the row's bounds agree with its pixels
// to the last bit.
struct RowMapping {
    double c, s;        // cosine and sine of the turn back
    double cxd;         // destination centre, x
    double cxs, cys;    // source centre
    double dy_s, dy_c;  // the row's offset from the destination centre, times s and c

    double sx(int x) const {
        const double dx = x - cxd;
        return dx * c - dy_s + cxs;
    }
    double sy(int x) const {
        const double dx = x - cxd;
        return dx * s + dy_c + cys;
    }
};

// The first x in [0, n) where `pred` holds, for a predicate that is false up to some x and
// true from there on; n when it never holds.
template <typename Pred>
int first_where(int n, Pred pred) {
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (pred(mid)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

struct Span {
    int begin, end;
};

// The columns of a row whose source position (ix, iy) = (floor(sx), floor(sy)) lies in
// 0 <= ix < right and 0 <= iy < bottom. Since right and bottom are whole numbers, that is
// 0 <= sx < right and 0 <= sy < bottom, with no rounding at all; a floor beyond the 16-bit
// range is outside either way. Each coordinate is monotone along the row (every step of its
// expression rounds monotonically), so each of the four limits cuts the row once, and
// bisection finds the cut with the pixels' own arithmetic.
Span valid_columns(const RowMapping& m, int width, int right, int bottom) {
    Span span{0, width};
    auto limit = [&](bool rising, auto inside) {
        if (rising) {
            span.begin = std::max(span.begin, first_where(width, inside));
        } else {
            span.end = std::min(span.end, first_where(width, [&](int x) { return !inside(x); }));
        }
    };
    const bool sx_rises = m.c >= 0, sy_rises = m.s >= 0;
    limit(sx_rises, [&](int x) { return m.sx(x) >= 0; });
    limit(!sx_rises, [&](int x) { return m.sx(x) < right; });
    limit(sy_rises, [&](int x) { return m.sy(x) >= 0; });
    limit(!sy_rises, [&](int x) { return m.sy(x) < bottom; });
    return span;
}

#if defined(__GNUC__) && defined(__x86_64__)
// Machines with AVX2 run the four lanes as one instruction instead of two; the operations,
// and so the pixels, stay the same (FMA is not enabled, so nothing is fused).
#define VELLUMAR_WIDE_LANES __attribute__((target_clones("avx2", "default")))
#define VELLUMAR_INLINE inline __attribute__((always_inline))
#else
#define VELLUMAR_WIDE_LANES
#define VELLUMAR_INLINE inline
#endif

// Four pixels side by side, one per lane: the same IEEE operations as one pixel at a time,
// so the results are bit for bit those of the scalar steps.
using Doubles = double __attribute__((vector_size(32)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Colors = std::uint32_t __attribute__((vector_size(16)));
using Words = std::uint64_t __attribute__((vector_size(32)));

constexpr double kRoundShift = 6755399441055744.0;  // as round_half_even_unchecked
// A byte b in the low bits of this double's pattern makes the double 2^52 + b: the exact
// channel value is then one subtraction away, with no conversion instruction.
constexpr std::uint64_t kExponentBits = 0x4330000000000000;
constexpr double kTwoTo52 = 4503599627370496.0;

VELLUMAR_INLINE void channel_of(const Words& pixels, int shift, Doubles& value) {
    const Words bits = ((pixels >> shift) & 0xFF) | kExponentBits;
    __builtin_memcpy(&value, &bits, sizeof value);
    value -= kTwoTo52;
}

// Destination pixels [x, x + 4) of a row, blended from the padded source: for each channel,
// down each column first, then across, each stage rounded half to even.
VELLUMAR_INLINE Colors blend_four(const RowMapping& m, int x, const ColorRef* padded, int stride) {
    const Doubles dx = Doubles{double(x), double(x + 1), double(x + 2), double(x + 3)} - m.cxd;
    const Doubles sx = dx * m.c - m.dy_s + m.cxs;
    const Doubles sy = dx * m.s + m.dy_c + m.cys;
    const Ints ix = __builtin_convertvector(sx, Ints);  // in [0, 32767): truncation is floor
    const Ints iy = __builtin_convertvector(sy, Ints);
    const Doubles fx = sx - __builtin_convertvector(ix, Doubles);
    const Doubles fy = sy - __builtin_convertvector(iy, Doubles);
    const Doubles gx = 1 - fx, gy = 1 - fy;
    Words p00, p10, p01, p11;
    for (int k = 0; k < 4; ++k) {
        const ColorRef* p = padded + std::size_t(iy[k]) * stride + ix[k];
        p00[k] = p[0];
        p10[k] = p[1];
        p01[k] = p[stride];
        p11[k] = p[stride + 1];
    }
    Colors result = {0, 0, 0, 0};
    for (int shift : {0, 8, 16}) {
        Doubles c00, c10, c01, c11;
        channel_of(p00, shift, c00);
        channel_of(p10, shift, c10);
        channel_of(p01, shift, c01);
        channel_of(p11, shift, c11);
        const Doubles first = (gy * c00 + fy * c01 + kRoundShift) - kRoundShift;
        const Doubles second = (gy * c10 + fy * c11 + kRoundShift) - kRoundShift;
        const Doubles value = (gx * first + fx * second + kRoundShift) - kRoundShift;
        Ints channel = __builtin_convertvector(value, Ints);
        channel = channel < 0 ? 0 : channel;
        channel = channel > 255 ? 255 : channel;
        result |= Colors(channel) << shift;
    }
    return result;
}

// One destination pixel of the same blend.
VELLUMAR_INLINE ColorRef blend_one(const RowMapping& m, int x, const ColorRef* padded, int stride) {
    const double sx = m.sx(x), sy = m.sy(x);
    const int ix = int(sx), iy = int(sy);
    const double fx = sx - ix, fy = sy - iy;
    const ColorRef* p = padded + std::size_t(iy) * stride + ix;
    ColorRef result = 0;
    for (int shift : {0, 8, 16}) {
        auto channel = [shift](ColorRef c) { return double((c >> shift) & 0xFF); };
        const double first =
            round_half_even_unchecked((1 - fy) * channel(p[0]) + fy * channel(p[stride]));
        const double second =
            round_half_even_unchecked((1 - fy) * channel(p[1]) + fy * channel(p[stride + 1]));
        const double value = round_half_even_unchecked((1 - fx) * first + fx * second);
        result |= ColorRef(std::clamp(int(value), 0, 255)) << shift;
    }
    return result;
}

VELLUMAR_WIDE_LANES
void blend_row(const RowMapping& m, Span span, const ColorRef* padded, int stride, ColorRef* out) {
    int x = span.begin;
    for (; x + 4 <= span.end; x += 4) {
        const Colors four = blend_four(m, x, padded, stride);
        for (int k = 0; k < 4; ++k) out[x + k] = four[k];
    }
    for (; x < span.end; ++x) out[x] = blend_one(m, x, padded, stride);
}

VELLUMAR_WIDE_LANES
void nearest_row(const RowMapping& m, Span span, const ColorRef* padded, int stride,
                 ColorRef* out) {
    int x = span.begin;
    for (; x + 4 <= span.end; x += 4) {
        const Doubles dx = Doubles{double(x), double(x + 1), double(x + 2), double(x + 3)} - m.cxd;
        // Both lie in [0, 32767): truncation is the floor.
        const Ints ix = __builtin_convertvector(dx * m.c - m.dy_s + m.cxs, Ints);
        const Ints iy = __builtin_convertvector(dx * m.s + m.dy_c + m.cys, Ints);
        const Ints at = iy * stride + ix;
        for (int k = 0; k < 4; ++k) out[x + k] = padded[at[k]];
    }
    for (; x < span.end; ++x) {
        out[x] = padded[std::size_t(int(m.sy(x))) * stride + int(m.sx(x))];
    }
}

}  // namespace

void rotate_surface(const Surface& source, Surface& destination, double degrees, bool anti_alias) {
    const int ws = source.width(), hs = source.height();
    const int wd = destination.width(), hd = destination.height();

    // The source once, in one buffer with a white column on the right and a white row below:
    // the neighbours a blend may read beyond the edge.
    const int stride = ws + 1;
    std::vector<ColorRef> padded(std::size_t(stride) * (hs + 1), colors::white);
    for (int y = 0; y < hs; ++y) {
        ColorRef* row = padded.data() + std::size_t(y) * stride;
        source.read_row(y, 0, ws, [row](const ColorRef* run, int x, int count) {
            for (int i = 0; i < count; ++i) row[x + i] = run[i] & kColorBits;
        });
    }

    const double a = degrees * kRadiansPerDegree * -1;
    RowMapping m{};
    m.c = std::cos(a);
    m.s = std::sin(a);
    m.cxd = wd * 0.5;
    m.cxs = ws * kSourceCentre;
    m.cys = hs * kSourceCentre;
    const double cyd = hd * 0.5;
    // The valid area: nearest(-0.5) = 0 on the left and top; nearest(Ws - 0.5) on the right,
    // which is Ws for an even width and Ws - 1 for an odd one; the same below.
    const int right = int(round_half_even(ws - 0.5));
    const int bottom = int(round_half_even(hs - 0.5));

    destination.clear();
    if (std::isnan(m.c) || std::isnan(m.s)) return;

    // Bands of rows, drawn strip by strip across, so that the source pixels one block of the
    // destination reads stay in the cache while it is drawn.
    const auto draw = anti_alias ? blend_row : nearest_row;
    std::vector<ColorRef> band(std::size_t(kBandRows) * wd);
    RowMapping rows[kBandRows];
    Span spans[kBandRows];
    for (int y0 = 0; y0 < hd; y0 += kBandRows) {
        const int count = std::min(kBandRows, hd - y0);
        for (int r = 0; r < count; ++r) {
            const double dy = (y0 + r) - cyd;
            rows[r] = m;
            rows[r].dy_s = dy * m.s;
            rows[r].dy_c = dy * m.c;
            spans[r] = valid_columns(rows[r], wd, right, bottom);
        }
        for (int x0 = 0; x0 < wd; x0 += kStripColumns) {
            for (int r = 0; r < count; ++r) {
                const Span part{std::max(spans[r].begin, x0),
                                std::min(spans[r].end, x0 + kStripColumns)};
                if (part.begin < part.end) {
                    draw(rows[r], part, padded.data(), stride, band.data() + std::size_t(r) * wd);
                }
            }
        }
        for (int r = 0; r < count; ++r) {
            const ColorRef* out = band.data() + std::size_t(r) * wd;
            destination.write_row(
                y0 + r, spans[r].begin, spans[r].end,
                [out](ColorRef* run, int x, int n) { std::copy_n(out + x, n, run); });
        }
    }
}

}  // namespace vellumar
