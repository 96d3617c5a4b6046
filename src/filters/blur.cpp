// Blur: a running average along each row. Each pixel's average takes the one written just
// before it, so a row is one long chain of dependent steps; rows are independent, so the
// SSE2 code walks four rows side by side, one 16-bit lane per channel of each.

#include <algorithm>

#include "core/cpu_builds.h"
#include "filters/neighbourhood_filters.h"

#if VELLUMAR_SSE2_CODE
#include <emmintrin.h>
#endif

namespace vellumar {
namespace {

// (a + b) / 2 composed: a half goes up when that gives the even neighbour.
int average(int a, int b) {
    const int sum = a + b;
    const int half = sum >> 1;
    return half + (sum & half & 1);
}

// One row in place. The right sample is re-read while x < W - 3 and then keeps the pixel
// (W - 2, y). A tile narrower than 4 never reads it; it starts as that same pixel, so such a
// tile's row ends like a wider one's. A, the pixel at x, is what the previous step wrote
// there (at x = 0 the pixel, which no step writes). Steps from x = W - 1 on write outside.
void blur_row(StoredPixel* p, int width, ChannelSelection channels) {
    Channels right = stored_channels(p[std::max(width - 2, 0)]);
    Channels a = stored_channels(p[0]);
    for (int x = 0; x + 1 < width; ++x) {
        if (x < width - 3) right = stored_channels(p[x + 2]);
        a.red = channels.red ? average(a.red, right.red) : right.red;
        a.green = channels.green ? average(a.green, right.green) : right.green;
        a.blue = channels.blue ? average(a.blue, right.blue) : right.blue;
        p[x + 1] = stored_rgb(a.red, a.green, a.blue);
    }
}

#if VELLUMAR_SSE2_CODE
// Two rows' pixels as 16-bit lanes: the bytes of u, then those of v.
__m128i lanes(StoredPixel u, StoredPixel v) {
    const __m128i both = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(u)), _mm_cvtsi32_si128(int(v)));
    return _mm_unpacklo_epi8(both, _mm_setzero_si128());
}

// blur_row's step in every lane: (a + b) / 2 with a half going to the even neighbour, where
// `averaged` is set, and the right sample elsewhere.
__m128i blur_step(__m128i a, __m128i right, __m128i averaged) {
    const __m128i sum = _mm_add_epi16(a, right);
    const __m128i half_odd = _mm_and_si128(_mm_srli_epi16(sum, 1), _mm_set1_epi16(1));
    const __m128i mean = _mm_srli_epi16(_mm_add_epi16(sum, half_odd), 1);
    return _mm_or_si128(_mm_and_si128(averaged, mean), _mm_andnot_si128(averaged, right));
}

// blur_row on four rows at once.
void blur_four_rows(StoredPixel* const p[4], int width, ChannelSelection channels) {
    // The lanes of a pixel hold blue, green, red and the top byte, whose average is itself.
    const __m128i averaged =
        _mm_set_epi16(-1, channels.red ? -1 : 0, channels.green ? -1 : 0, channels.blue ? -1 : 0,
                      -1, channels.red ? -1 : 0, channels.green ? -1 : 0, channels.blue ? -1 : 0);
    const int last = std::max(width - 2, 0);
    __m128i right01 = lanes(p[0][last], p[1][last]), right23 = lanes(p[2][last], p[3][last]);
    __m128i a01 = lanes(p[0][0], p[1][0]), a23 = lanes(p[2][0], p[3][0]);
    for (int x = 0; x + 1 < width; ++x) {
        if (x < width - 3) {
            right01 = lanes(p[0][x + 2], p[1][x + 2]);
            right23 = lanes(p[2][x + 2], p[3][x + 2]);
        }
        a01 = blur_step(a01, right01, averaged);
        a23 = blur_step(a23, right23, averaged);
        const __m128i out = _mm_packus_epi16(a01, a23);
        p[0][x + 1] = StoredPixel(_mm_cvtsi128_si32(out));
        p[1][x + 1] = StoredPixel(_mm_cvtsi128_si32(_mm_srli_si128(out, 4)));
        p[2][x + 1] = StoredPixel(_mm_cvtsi128_si32(_mm_srli_si128(out, 8)));
        p[3][x + 1] = StoredPixel(_mm_cvtsi128_si32(_mm_srli_si128(out, 12)));
    }
}
#endif

}  // namespace

void apply_blur(Surface& store, ChannelSelection channels) {
    StoredTile tile(store);
    int y = 0;
#if VELLUMAR_SSE2_CODE
    if (use_sse2()) {
        for (; y + 4 <= tile.height(); y += 4) {
            StoredPixel* const rows[4] = {tile.row(y), tile.row(y + 1), tile.row(y + 2),
                                          tile.row(y + 3)};
            blur_four_rows(rows, tile.width(), channels);
        }
    }
#endif
    for (; y < tile.height(); ++y) blur_row(tile.row(y), tile.width(), channels);
    tile.write_to(store);
}

}  // namespace vellumar
