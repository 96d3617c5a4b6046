#include "filters/pixel_maps.h"

#include <algorithm>
#include <cstring>

#include "core/cpu_builds.h"

#if VELLUMAR_AVX2_BUILD
#include <immintrin.h>
#endif

namespace vellumar {

PixelMap PixelMap::flip(StoredPixel mask) {
    PixelMap m{Kind::Flip};
    m.mask = mask & kStoredColorBits;
    return m;
}

PixelMap PixelMap::fog(StoredPixel mask) {
    PixelMap m{Kind::Fog};
    m.mask = mask & kStoredColorBits;
    return m;
}

PixelMap PixelMap::burn_by_one() { return PixelMap{Kind::BurnByOne}; }

PixelMap PixelMap::grey() { return PixelMap{Kind::Grey}; }

PixelMap PixelMap::channel_grey(int shift) {
    PixelMap m{Kind::ChannelGrey};
    m.shift = shift;
    return m;
}

PixelMap PixelMap::black_white(int level) {
    PixelMap m{Kind::BlackWhite};
    m.level = level;
    return m;
}

PixelMap PixelMap::colorize(StoredPixel tint) {
    PixelMap m{Kind::Colorize};
    m.tint = tint & kStoredColorBits;
    return m;
}

PixelMap PixelMap::through(const ChannelTable& table) {
    PixelMap m{Kind::Table};
    m.shuffles = true;
    m.keeps_all = true;
    for (std::size_t k = 0; k < table.size(); ++k) {
        const int value = table[k];
        for (int channel = 0; channel < 3; ++channel) {
            m.placed[std::size_t(channel)][k] =
                value < 0 ? kFails : StoredPixel(value) << (8 * channel);
        }
        m.bytes[k] = std::uint8_t(std::max(value, 0));
        if (value < 0 || (k > 2 && k < 128 && value != table[2])) m.shuffles = false;
        if (value >= 0 && value != int(k)) m.keeps_all = false;
    }
    return m;
}

namespace {

// The loops below are inlined into each build, where the compiler vectorises them for that
// build's instructions: plain operations on whole pixels or bytes, no branches, and no
// overlap between in and out.

[[gnu::always_inline]] inline void flip_pixels(const StoredPixel* __restrict in,
                                               StoredPixel* __restrict out, std::size_t n,
                                               StoredPixel mask) {
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i] ^ mask;
}

// Bytewise, k becomes max(max(k, a) - a, min(k, b) + a). With a = 30 and b = 97 that is
// k - 30 but not below 127 for k above 127, and k + 30 but not above 127 for the others (for
// 98..156 both terms stay at or below 127, and one of them is 127); with a = 0 and b = 255 it
// is k, which keeps the unticked channels and the top byte.
[[gnu::always_inline]] inline std::uint8_t fog_byte(std::uint8_t k, std::uint8_t a,
                                                    std::uint8_t b) {
    const std::uint8_t down = std::uint8_t(std::max(k, a) - a);
    const std::uint8_t up = std::uint8_t(std::min(k, b) + a);
    return std::max(down, up);
}

// A block of 16 pixels at a time, so that the pattern of a and b over the bytes lines up with
// whole vectors of any width up to 512 bits.
[[gnu::always_inline]] inline void fog_pixels(const StoredPixel* __restrict in,
                                              StoredPixel* __restrict out, std::size_t n,
                                              StoredPixel mask) {
    constexpr std::size_t kBlock = 16 * sizeof(StoredPixel);
    unsigned char ticked[sizeof(StoredPixel)];
    std::memcpy(ticked, &mask, sizeof mask);  // the mask's bytes in the order of memory
    std::uint8_t a[kBlock], b[kBlock];
    for (std::size_t k = 0; k < kBlock; ++k) {
        const bool on = ticked[k % sizeof(StoredPixel)] != 0;
        a[k] = on ? 30 : 0;
        b[k] = on ? 97 : 255;
    }
    const std::uint8_t* __restrict from = reinterpret_cast<const std::uint8_t*>(in);
    std::uint8_t* __restrict to = reinterpret_cast<std::uint8_t*>(out);
    const std::size_t bytes = n * sizeof(StoredPixel);
    std::size_t j = 0;
    for (; j + kBlock <= bytes; j += kBlock) {
        for (std::size_t k = 0; k < kBlock; ++k) to[j + k] = fog_byte(from[j + k], a[k], b[k]);
    }
    for (; j < bytes; ++j) to[j] = fog_byte(from[j], a[j % kBlock], b[j % kBlock]);
}

// Bit 7 of each channel, spread over its byte: the channels above 127 flipped.
[[gnu::always_inline]] inline void burn_by_one_pixels(const StoredPixel* __restrict in,
                                                      StoredPixel* __restrict out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const StoredPixel p = in[i];
        out[i] = p ^ (((p >> 7) & 0x010101u) * 0xFFu);
    }
}

[[gnu::always_inline]] inline StoredPixel level_of(StoredPixel p) {
    return level_of_sum((p & 0xFFu) + ((p >> 8) & 0xFFu) + ((p >> 16) & 0xFFu));
}

[[gnu::always_inline]] inline void grey_pixels(const StoredPixel* __restrict in,
                                               StoredPixel* __restrict out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out[i] = kStoredOpaque | level_of(in[i]) * 0x010101u;
}

[[gnu::always_inline]] inline void channel_grey_pixels(const StoredPixel* __restrict in,
                                                       StoredPixel* __restrict out, std::size_t n,
                                                       int shift) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = kStoredOpaque | ((in[i] >> shift) & 0xFFu) * 0x010101u;
    }
}

[[gnu::always_inline]] inline void black_white_pixels(const StoredPixel* __restrict in,
                                                      StoredPixel* __restrict out, std::size_t n,
                                                      int level) {
    const StoredPixel least = StoredPixel(level);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = level_of(in[i]) >= least ? 0xFFFFFFFFu : kStoredOpaque;
    }
}

[[gnu::always_inline]] inline void colorize_pixels(const StoredPixel* __restrict in,
                                                   StoredPixel* __restrict out, std::size_t n,
                                                   StoredPixel tint) {
    const StoredPixel blue = tint & 0xFFu, green = (tint >> 8) & 0xFFu, red = tint >> 16;
    for (std::size_t i = 0; i < n; ++i) {
        const StoredPixel level = level_of(in[i]);
        out[i] = kStoredOpaque | std::min(red + level, 255u) << 16 |
                 std::min(green + level, 255u) << 8 | std::min(blue + level, 255u);
    }
}

[[gnu::always_inline]] inline void table_pixels(const PixelMap& m, const StoredPixel* __restrict in,
                                                StoredPixel* __restrict out, std::size_t n) {
    const StoredPixel* blue = m.placed[0].data();
    const StoredPixel* green = m.placed[1].data();
    const StoredPixel* red = m.placed[2].data();
    for (std::size_t i = 0; i < n; ++i) {
        const StoredPixel p = in[i];
        const StoredPixel o = blue[p & 0xFFu] | green[(p >> 8) & 0xFFu] | red[(p >> 16) & 0xFFu];
        out[i] = (o & PixelMap::kFails) ? p : (o | kStoredOpaque);
    }
}

#if VELLUMAR_AVX2_BUILD
// A table looked up 32 bytes at a time. A shuffle looks up 16 entries and gives 0 for an
// index with its top bit set. The values from 128 up are eight shuffles of 16, each entry
// stored xored with the entry 16 below it, and a byte's index steps down by 16 (saturating,
// so an index below 0 stays below) from shuffle to shuffle: the shuffles up to the byte's
// own block give entries that xor to its value, the ones past it give 0. Below 128 the
// table holds only three values, at 0, at 1 and from 2 on.
VELLUMAR_AVX2 void shuffled_table_pixels(const PixelMap& m, const StoredPixel* in, StoredPixel* out,
                                         std::size_t n) {
    __m256i part[8];
    for (int j = 0; j < 8; ++j) {
        alignas(32) std::uint8_t entries[32];
        for (int l = 0; l < 16; ++l) {
            std::uint8_t v = m.bytes[std::size_t(128 + 16 * j + l)];
            if (j > 0) v ^= m.bytes[std::size_t(128 + 16 * (j - 1) + l)];
            entries[l] = entries[l + 16] = v;
        }
        part[j] = _mm256_load_si256(reinterpret_cast<const __m256i*>(entries));
    }
    const __m256i top = _mm256_set1_epi8(char(0x80)), step = _mm256_set1_epi8(16);
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi8(1);
    const __m256i at0 = _mm256_set1_epi8(char(m.bytes[0])),
                  at1 = _mm256_set1_epi8(char(m.bytes[1]));
    const __m256i from2 = _mm256_set1_epi8(char(m.bytes[2]));
    const __m256i opaque = _mm256_set1_epi32(int(kStoredOpaque));
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        __m256i index = _mm256_xor_si256(k, top);  // k - 128, below 0 for k under 128
        __m256i high = _mm256_shuffle_epi8(part[0], index);
        for (int j = 1; j < 8; ++j) {
            index = _mm256_subs_epi8(index, step);
            high = _mm256_xor_si256(high, _mm256_shuffle_epi8(part[j], index));
        }
        __m256i low = _mm256_blendv_epi8(from2, at0, _mm256_cmpeq_epi8(k, zero));
        low = _mm256_blendv_epi8(low, at1, _mm256_cmpeq_epi8(k, one));
        low = _mm256_andnot_si256(_mm256_cmpgt_epi8(zero, k), low);  // k from 128: none
        const __m256i result = _mm256_or_si256(_mm256_or_si256(high, low), opaque);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
    }
    table_pixels(m, in + i, out + i, n - i);
}
#endif

template <bool avx2>
[[gnu::always_inline]] inline void run(const PixelMap& m, const StoredPixel* in, StoredPixel* out,
                                       std::size_t n) {
    using Kind = PixelMap::Kind;
    switch (m.kind) {
        case Kind::Flip:
            return flip_pixels(in, out, n, m.mask);
        case Kind::Fog:
            return fog_pixels(in, out, n, m.mask);
        case Kind::BurnByOne:
            return burn_by_one_pixels(in, out, n);
        case Kind::Grey:
            return grey_pixels(in, out, n);
        case Kind::ChannelGrey:
            return channel_grey_pixels(in, out, n, m.shift);
        case Kind::BlackWhite:
            return black_white_pixels(in, out, n, m.level);
        case Kind::Colorize:
            return colorize_pixels(in, out, n, m.tint);
        case Kind::Table:
#if VELLUMAR_AVX2_BUILD
            if constexpr (avx2) {
                if (m.shuffles) return shuffled_table_pixels(m, in, out, n);
            }
#endif
            return table_pixels(m, in, out, n);
    }
}

void run_baseline(const PixelMap& m, const StoredPixel* in, StoredPixel* out, std::size_t n) {
    run<false>(m, in, out, n);
}

#if VELLUMAR_AVX2_BUILD
VELLUMAR_AVX2 void run_avx2(const PixelMap& m, const StoredPixel* in, StoredPixel* out,
                            std::size_t n) {
    run<true>(m, in, out, n);
}
#endif

}  // namespace

void PixelMap::apply(const StoredPixel* in, StoredPixel* out, std::size_t count) const {
#if VELLUMAR_AVX2_BUILD
    if (use_avx2()) return run_avx2(*this, in, out, count);
#endif
    run_baseline(*this, in, out, count);
}

}  // namespace vellumar
