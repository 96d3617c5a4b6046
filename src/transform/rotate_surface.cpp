#include "transform/rotate_surface.h"

#include <algorithm>
#include <cmath>
#include <memory>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "core/number_rules.h"
#include "transform/turn_geometry.h"

namespace vellumar {
namespace {

constexpr int kBandRows = 16;
constexpr int kStripColumns = 64;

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
#define VELLUMAR_X86 1
// Machines with AVX2 run four lanes as one instruction instead of two; the operations, and so
// the pixels, stay the same (FMA is never enabled, so nothing is fused).
#define VELLUMAR_WIDE_LANES __attribute__((target_clones("avx2", "default")))
#define VELLUMAR_AVX2 __attribute__((target("avx2")))
#define VELLUMAR_AVX2_INLINE inline __attribute__((always_inline, target("avx2")))
#define VELLUMAR_INLINE inline __attribute__((always_inline))
#else
#define VELLUMAR_X86 0
#define VELLUMAR_WIDE_LANES
#define VELLUMAR_INLINE inline
#endif

// Four pixels side by side, one per lane: the same IEEE operations as one pixel at a time,
// so the results are bit for bit those of the scalar steps.
using Doubles = double __attribute__((vector_size(32)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Words = std::uint64_t __attribute__((vector_size(32)));

constexpr double kRoundShift = 6755399441055744.0;  // as round_half_even_unchecked
// A byte b in the low bits of this double's pattern makes the double 2^52 + b: the exact
// channel value is then one subtraction away, with no conversion instruction.
constexpr std::uint64_t kExponentBits = 0x4330000000000000;
constexpr double kTwoTo52 = 4503599627370496.0;
// The top byte of every padded source pixel when blending (it is zero otherwise): a byte b
// with this byte above it, and zeros between, is the pattern of 2^49 + b / 8, so that the
// AVX2 blends take a channel apart with one shuffle and one subtraction. Every other reader
// masks the byte away.
constexpr ColorRef kBlendTopByte = 0x43000000;
constexpr double kTwoTo49 = 562949953421312.0;

// None of the blends below clamps its result to 0..255: with f in [0, 1) (a position minus
// its floor, exact) and g = 1 - f rounded, g x a + f x b for channels a, b in 0..255 comes to
// at most 255 (1 + 2^-53)^3 after its three roundings, each monotone, and to at least 0, so
// it rounds to a whole number in 0..255.

// Where the pixels of a run read the source: the padded index of each one's top-left
// neighbour, and its position's fractions.
constexpr int kRunPixels = kStripColumns;
struct RunPositions {
    alignas(32) double fx[kRunPixels];
    alignas(32) double fy[kRunPixels];
    alignas(32) std::int32_t at[kRunPixels];
};

// The positions of pixels [x, x + n) of a row, n a multiple of 4. Computed apart from the
// blends, so that the blends of one run are independent of each other and the processor
// overlaps them instead of waiting on each position's chain of roundings.
VELLUMAR_INLINE void find_positions(const RowMapping& m, int x, int n, int stride,
                                    RunPositions& run) {
    // x - cxd is a multiple of 0.5 well inside the 53-bit range: the steps of 4 are exact
    // and give the same dx as converting each x.
    Doubles dx = Doubles{0, 1, 2, 3} + (x - m.cxd);
    for (int i = 0; i < n; i += 4, dx += 4) {
        const Doubles sx = dx * m.c - m.dy_s + m.cxs;
        const Doubles sy = dx * m.s + m.dy_c + m.cys;
        const Ints ix = __builtin_convertvector(sx, Ints);  // in [0, 32767): truncation is floor
        const Ints iy = __builtin_convertvector(sy, Ints);
        const Doubles fx = sx - __builtin_convertvector(ix, Doubles);
        const Doubles fy = sy - __builtin_convertvector(iy, Doubles);
        const Ints at = iy * stride + ix;
        __builtin_memcpy(run.fx + i, &fx, sizeof fx);
        __builtin_memcpy(run.fy + i, &fy, sizeof fy);
        __builtin_memcpy(run.at + i, &at, sizeof at);
    }
}

VELLUMAR_INLINE void channel_of(const Words& pixels, int shift, Doubles& value) {
    const Words bits = ((pixels >> shift) & 0xFF) | kExponentBits;
    __builtin_memcpy(&value, &bits, sizeof value);
    value -= kTwoTo52;
}

// Pixels [i, i + 4) of a run: for each channel, down each column first, then across, each
// stage rounded half to even.
VELLUMAR_INLINE void blend_four(const RunPositions& run, int i, const ColorRef* padded, int stride,
                                ColorRef* out) {
    Doubles fx, fy;
    __builtin_memcpy(&fx, run.fx + i, sizeof fx);
    __builtin_memcpy(&fy, run.fy + i, sizeof fy);
    const Doubles gx = 1 - fx, gy = 1 - fy;
    Words p00, p10, p01, p11;
    for (int k = 0; k < 4; ++k) {
        const ColorRef* p = padded + run.at[i + k];
        p00[k] = p[0];
        p10[k] = p[1];
        p01[k] = p[stride];
        p11[k] = p[stride + 1];
    }
    Words result = {0, 0, 0, 0};
    for (int shift : {0, 8, 16}) {
        Doubles c00, c10, c01, c11;
        channel_of(p00, shift, c00);
        channel_of(p10, shift, c10);
        channel_of(p01, shift, c01);
        channel_of(p11, shift, c11);
        const Doubles first = (gy * c00 + fy * c01 + kRoundShift) - kRoundShift;
        const Doubles second = (gy * c10 + fy * c11 + kRoundShift) - kRoundShift;
        // Left as 1.5 x 2^52 + value, whose low bits are the value.
        const Doubles value = gx * first + fx * second + kRoundShift;
        Words bits;
        __builtin_memcpy(&bits, &value, sizeof bits);
        result |= (bits & 0xFF) << shift;
    }
    for (int k = 0; k < 4; ++k) out[i + k] = ColorRef(result[k]);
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
        result |= ColorRef(value) << shift;
    }
    return result;
}

// The anti-aliased pixels of a span, run by run: positions first, then the blends.
void blend_row(const RowMapping& m, Span span, const ColorRef* padded, int stride, ColorRef* out) {
    RunPositions run;
    int x = span.begin;
    for (int n; (n = std::min(kRunPixels, (span.end - x) & ~3)) > 0; x += n) {
        find_positions(m, x, n, stride, run);
        for (int i = 0; i < n; i += 4) blend_four(run, i, padded, stride, out + x);
    }
    for (; x < span.end; ++x) out[x] = blend_one(m, x, padded, stride);
}

#if VELLUMAR_X86
// The blends again, written out for AVX2, where the portable lanes leave work on the table:
// two pixels per load, a channel taken apart with one shuffle, rounding and the floor in one
// instruction. The IEEE operations that make a pixel are those of blend_four, in its order.
VELLUMAR_INLINE std::uint64_t two_pixels(const ColorRef* p) {
    std::uint64_t pair;
    __builtin_memcpy(&pair, p, sizeof pair);
    return pair;
}

VELLUMAR_AVX2_INLINE __m256i pixel_pairs(const ColorRef* padded, const std::int32_t* at,
                                         int offset) {
    const __m128i low = _mm_set_epi64x(std::int64_t(two_pixels(padded + at[1] + offset)),
                                       std::int64_t(two_pixels(padded + at[0] + offset)));
    const __m128i high = _mm_set_epi64x(std::int64_t(two_pixels(padded + at[3] + offset)),
                                        std::int64_t(two_pixels(padded + at[2] + offset)));
    return _mm256_set_m128i(high, low);
}

// Byte `at` of each lane's pixel pair (the first pixel's bytes, then the second's) over 8:
// the byte, zeros, and the pixel's top byte kBlendTopByte make 2^49 + byte / 8.
template <int At>
VELLUMAR_AVX2_INLINE __m256d eighth_of_channel(__m256i pairs) {
    constexpr char z = -1;  // a shuffle index with the top bit set gives a zero byte
    const __m256i pick = _mm256_setr_epi8(At, z, z, z, z, z, z, 3, 8 + At, z, z, z, z, z, z, 3, At,
                                          z, z, z, z, z, z, 3, 8 + At, z, z, z, z, z, z, 3);
    const __m256i bits = _mm256_shuffle_epi8(pairs, pick);
    return _mm256_sub_pd(_mm256_castsi256_pd(bits), _mm256_set1_pd(kTwoTo49));
}

// Round half to even, as the shift in round_half_even_unchecked does in the default rounding
// mode.
VELLUMAR_AVX2_INLINE __m256d nearest_avx2(__m256d v) {
    return _mm256_round_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}

// One channel of blend_four. The weights of the first stage come eight times over, to meet
// channels that come an eighth over: both scalings are exact, so each product is the one
// blend_four rounds. Left as 1.5 x 2^52 + value, whose low bits are the value.
template <int Channel>
VELLUMAR_AVX2_INLINE __m256i blend_channel_avx2(__m256i top, __m256i bottom, __m256d fx, __m256d gx,
                                                __m256d fy8, __m256d gy8) {
    const __m256d first =
        nearest_avx2(_mm256_add_pd(_mm256_mul_pd(gy8, eighth_of_channel<Channel>(top)),
                                   _mm256_mul_pd(fy8, eighth_of_channel<Channel>(bottom))));
    const __m256d second =
        nearest_avx2(_mm256_add_pd(_mm256_mul_pd(gy8, eighth_of_channel<4 + Channel>(top)),
                                   _mm256_mul_pd(fy8, eighth_of_channel<4 + Channel>(bottom))));
    const __m256d value = _mm256_add_pd(_mm256_mul_pd(gx, first), _mm256_mul_pd(fx, second));
    return _mm256_castpd_si256(_mm256_add_pd(value, _mm256_set1_pd(kRoundShift)));
}

VELLUMAR_AVX2_INLINE void blend_four_avx2(const RunPositions& run, int i, const ColorRef* padded,
                                          int stride, ColorRef* out) {
    const __m256i top = pixel_pairs(padded, run.at + i, 0);
    const __m256i bottom = pixel_pairs(padded, run.at + i, stride);
    const __m256d one = _mm256_set1_pd(1), eight = _mm256_set1_pd(8);
    const __m256d fx = _mm256_load_pd(run.fx + i), fy = _mm256_load_pd(run.fy + i);
    const __m256d gx = _mm256_sub_pd(one, fx);
    const __m256d fy8 = _mm256_mul_pd(fy, eight);
    const __m256d gy8 = _mm256_mul_pd(_mm256_sub_pd(one, fy), eight);
    const __m256i r = blend_channel_avx2<0>(top, bottom, fx, gx, fy8, gy8);
    const __m256i g = blend_channel_avx2<1>(top, bottom, fx, gx, fy8, gy8);
    const __m256i b = blend_channel_avx2<2>(top, bottom, fx, gx, fy8, gy8);
    const __m256i pixels =
        _mm256_or_si256(r, _mm256_or_si256(_mm256_slli_epi64(g, 8), _mm256_slli_epi64(b, 16)));
    // The low half of each lane, side by side.
    const __m256i packed =
        _mm256_permutevar8x32_epi32(pixels, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
}

// As find_positions, taking the floor with one instruction and the index as a double (exact:
// whole numbers far below 2^53), where the portable lanes convert to integers and back.
VELLUMAR_AVX2_INLINE void find_positions_avx2(const RowMapping& m, int x, int n, int stride,
                                              RunPositions& run) {
    const __m256d c = _mm256_set1_pd(m.c), s = _mm256_set1_pd(m.s);
    const __m256d dy_s = _mm256_set1_pd(m.dy_s), dy_c = _mm256_set1_pd(m.dy_c);
    const __m256d cxs = _mm256_set1_pd(m.cxs), cys = _mm256_set1_pd(m.cys);
    const __m256d rows = _mm256_set1_pd(stride), four = _mm256_set1_pd(4);
    __m256d dx = _mm256_add_pd(_mm256_setr_pd(0, 1, 2, 3), _mm256_set1_pd(x - m.cxd));
    for (int i = 0; i < n; i += 4, dx = _mm256_add_pd(dx, four)) {
        const __m256d sx = _mm256_add_pd(_mm256_sub_pd(_mm256_mul_pd(dx, c), dy_s), cxs);
        const __m256d sy = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(dx, s), dy_c), cys);
        const __m256d ix = _mm256_floor_pd(sx), iy = _mm256_floor_pd(sy);
        _mm256_store_pd(run.fx + i, _mm256_sub_pd(sx, ix));
        _mm256_store_pd(run.fy + i, _mm256_sub_pd(sy, iy));
        const __m256d at = _mm256_add_pd(_mm256_mul_pd(iy, rows), ix);
        _mm_store_si128(reinterpret_cast<__m128i*>(run.at + i), _mm256_cvttpd_epi32(at));
    }
}

VELLUMAR_AVX2
void blend_row_avx2(const RowMapping& m, Span span, const ColorRef* padded, int stride,
                    ColorRef* out) {
    RunPositions run;
    int x = span.begin;
    for (int n; (n = std::min(kRunPixels, (span.end - x) & ~3)) > 0; x += n) {
        find_positions_avx2(m, x, n, stride, run);
        for (int i = 0; i < n; i += 4) blend_four_avx2(run, i, padded, stride, out + x);
    }
    for (; x < span.end; ++x) out[x] = blend_one(m, x, padded, stride);
}
#endif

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

using RowLoop = void (*)(const RowMapping&, Span, const ColorRef*, int, ColorRef*);

RowLoop blend_loop([[maybe_unused]] BlendLoops blends) {
#if VELLUMAR_X86
    if (blends == BlendLoops::fastest && __builtin_cpu_supports("avx2")) return blend_row_avx2;
#endif
    return blend_row;
}

}  // namespace

void rotate_surface(const Surface& source, Surface& destination, double degrees, bool anti_alias,
                    BlendLoops blends) {
    const int ws = source.width(), hs = source.height();
    const int wd = destination.width(), hd = destination.height();

    // The source once, in one buffer with a white column on the right and a white row below:
    // the neighbours a blend may read beyond the edge. Each pixel is written once, with the top
    // byte the blends take channels apart with.
    const ColorRef top = anti_alias ? kBlendTopByte : 0;
    const int stride = ws + 1;
    const auto padded = std::make_unique_for_overwrite<ColorRef[]>(std::size_t(stride) * (hs + 1));
    for (int y = 0; y < hs; ++y) {
        ColorRef* row = padded.get() + std::size_t(y) * stride;
        source.read_stored_row(y, 0, ws, [row, top](const StoredPixel* run, int x, int count) {
            for (int i = 0; i < count; ++i) row[x + i] = from_stored(run[i]) | top;
        });
        row[ws] = colors::white | top;
    }
    std::fill_n(padded.get() + std::size_t(hs) * stride, stride, colors::white | top);

    const TurnGeometry geometry = turn_geometry(ws, hs, wd, hd, degrees);
    const int right = geometry.right, bottom = geometry.bottom;

    destination.clear();
    if (geometry.draws_nothing()) return;

    // Bands of rows, drawn strip by strip across, so that the source pixels one block of the
    // destination reads stay in the cache while it is drawn; each band then goes onto the
    // destination row by row.
    const RowLoop draw = anti_alias ? blend_loop(blends) : nearest_row;
    const auto band = std::make_unique_for_overwrite<ColorRef[]>(std::size_t(kBandRows) * wd);
    RowMapping rows[kBandRows];
    Span spans[kBandRows];
    for (int y0 = 0; y0 < hd; y0 += kBandRows) {
        const int count = std::min(kBandRows, hd - y0);
        Span drawn{wd, 0};
        for (int r = 0; r < count; ++r) {
            rows[r] = geometry.row(y0 + r);
            spans[r] = valid_columns(rows[r], wd, right, bottom);
            if (spans[r].begin < spans[r].end) {
                drawn.begin = std::min(drawn.begin, spans[r].begin);
                drawn.end = std::max(drawn.end, spans[r].end);
            }
        }
        if (drawn.begin >= drawn.end) continue;
        for (int x0 = drawn.begin; x0 < drawn.end; x0 += kStripColumns) {
            for (int r = 0; r < count; ++r) {
                const Span part{std::max(spans[r].begin, x0),
                                std::min(spans[r].end, x0 + kStripColumns)};
                if (part.begin < part.end) {
                    draw(rows[r], part, padded.get(), stride, band.get() + std::size_t(r) * wd);
                }
            }
        }
        for (int r = 0; r < count; ++r) {
            const ColorRef* out = band.get() + std::size_t(r) * wd;
            // Written over whole: the runs as stored, converted once on the way.
            destination.write_stored_row(y0 + r, spans[r].begin, spans[r].end,
                                         [out](StoredPixel* run, int x, int n) {
                                             for (int i = 0; i < n; ++i)
                                                 run[i] = to_stored(out[x + i]);
                                         });
        }
    }
}

}  // namespace vellumar
