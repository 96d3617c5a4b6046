#include "board/intro_movie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/little_endian.h"
#include "support/picture_pixels.h"

namespace vellumar {
namespace {

std::uint32_t next_random(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Frames that change a little each time, as a real movie does: a moving box over stripes.
Movie striped_movie(int width, int height, int frames, int colors) {
    Movie movie{width, height, 24, {}};
    for (int f = 0; f < frames; ++f) {
        std::vector<ColorRef> px(std::size_t(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ColorRef c = rgb(std::uint8_t(40 * (y % colors)), 90, std::uint8_t(200 - y % 7));
                if (x >= f && x < f + 5 && y >= 2 && y < 6) c = colors::yellow;
                px[std::size_t(y) * width + x] = c;
            }
        }
        movie.frames.emplace_back(width, height, std::move(px));
    }
    return movie;
}

std::vector<std::uint8_t> small_file() { return encode_movie(striped_movie(12, 9, 4, 3)); }

// Byte offsets in the file, as the header lays them out.
constexpr std::size_t kWidthAt = 8, kHeightAt = 10, kFpsAt = 12, kFramesAt = 14, kPaletteAt = 16;

void put_u16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
    testing::write_le(bytes, at, std::uint32_t(value), 2);
}

TEST(IntroMovie, RoundTripKeepsAFewColoursExactly) {
    const Movie movie = striped_movie(40, 30, 12, 5);
    const Movie back = decode_movie(encode_movie(movie));
    EXPECT_EQ(back.width, 40);
    EXPECT_EQ(back.height, 30);
    EXPECT_EQ(back.fps, 24);
    ASSERT_EQ(back.frames.size(), movie.frames.size());
    for (std::size_t f = 0; f < movie.frames.size(); ++f) {
        EXPECT_TRUE(back.frames[f].same_pixels(movie.frames[f])) << "frame " << f;
    }
}

TEST(IntroMovie, RoundTripOfManyColoursMapsEachPixelToItsNearestEntry) {
    // Noise over several thousand colours, so the encoder has to build a reduced palette.
    std::uint32_t state = 7;
    Movie movie{64, 48, 30, {}};
    for (int f = 0; f < 3; ++f) {
        std::vector<ColorRef> px(64 * 48);
        for (ColorRef& c : px) c = next_random(state) & 0xFFFFFF;
        movie.frames.emplace_back(64, 48, std::move(px));
    }
    const Movie back = decode_movie(encode_movie(movie));
    ASSERT_EQ(back.frames.size(), 3u);

    std::set<ColorRef> used;
    for (const Picture& p : back.frames) {
        const std::vector<ColorRef> pixels = row_major_pixels(p);
        used.insert(pixels.begin(), pixels.end());
    }
    EXPECT_LE(used.size(), 256u);
    EXPECT_GT(used.size(), 128u) << "the palette should be put to use";

    auto distance2 = [](ColorRef a, ColorRef b) {
        const int dr = int(red_of(a)) - red_of(b), dg = int(green_of(a)) - green_of(b),
                  db = int(blue_of(a)) - blue_of(b);
        return dr * dr + dg * dg + db * db;
    };
    // A pixel nearest to its entry in the whole palette is nearest among the entries used.
    for (std::size_t f = 0; f < 3; ++f) {
        for (int i = 0; i < 64 * 48; i += 7) {
            const ColorRef original = movie.frames[f].at(i % 64, i / 64);
            const ColorRef shown = back.frames[f].at(i % 64, i / 64);
            for (ColorRef other : used) {
                ASSERT_LE(distance2(original, shown), distance2(original, other))
                    << "frame " << f << " pixel " << i;
            }
        }
    }
}

TEST(IntroMovie, LongRunsAndStillFramesRoundTrip) {
    // Rows far longer than one drawing step can count, and frames that do not change at all.
    const int width = 1024, height = 80;
    Movie movie{width, height, 30, {}};
    movie.frames.push_back(Picture::filled(width, height, colors::blue));
    movie.frames.push_back(Picture::filled(width, height, colors::blue));
    std::vector<ColorRef> px(std::size_t(width) * height, colors::blue);
    px.back() = colors::red;
    px[width * 40 + 3] = colors::green;
    movie.frames.emplace_back(width, height, std::move(px));
    movie.frames.push_back(Picture::filled(width, height, colors::white));

    const std::vector<std::uint8_t> bytes = encode_movie(movie);
    EXPECT_LT(bytes.size(), 200u) << "flat frames should cost next to nothing";
    const Movie back = decode_movie(bytes);
    ASSERT_EQ(back.frames.size(), 4u);
    for (std::size_t f = 0; f < 4; ++f) EXPECT_TRUE(back.frames[f].same_pixels(movie.frames[f]));
}

TEST(IntroMovie, SaveAndLoadThroughAFile) {
    const auto path = std::filesystem::temp_directory_path() / "vellumar_intro_movie_test.mov";
    const Movie movie = striped_movie(20, 10, 3, 4);
    save_movie(movie, path.string());
    MovieReader back = open_movie(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(back.frame_count(), 3);
    for (const Picture& frame : movie.frames) EXPECT_TRUE(back.read_frame().same_pixels(frame));
}

TEST(IntroMovie, MissingOrOversizedFileThrows) {
    EXPECT_THROW(open_movie("/nonexistent/folder/intro.swf"), MovieError);
    // A sparse file: its size is refused before a byte of it is read.
    const auto path = std::filesystem::temp_directory_path() / "vellumar_huge_intro_test.mov";
    std::ofstream(path, std::ios::binary) << "VLMRMOV1";
    std::filesystem::resize_file(path, std::uintmax_t(kMaxMovieFileBytes) + 1);
    EXPECT_THROW(open_movie(path.string()), MovieError);
    std::filesystem::remove(path);
}

TEST(IntroMovie, EncoderRejectsMoviesItCannotWrite) {
    Movie mismatched = striped_movie(10, 10, 2, 2);
    mismatched.frames.push_back(Picture::filled(10, 11, colors::red));
    Movie no_frames{10, 10, 30, {}};
    Movie bad_rate = striped_movie(10, 10, 2, 2);
    bad_rate.fps = 0;
    Movie too_wide{kMaxMovieSide + 1, 1, 30, {Picture::filled(kMaxMovieSide + 1, 1, 0)}};
    for (const Movie* m : {&mismatched, &no_frames, &bad_rate, &too_wide}) {
        EXPECT_THROW(encode_movie(*m), MovieError);
    }
}

struct Damage {
    const char* what;
    void (*apply)(std::vector<std::uint8_t>&);
};

const Damage kDamages[] = {
    {"empty file", [](auto& b) { b.clear(); }},
    {"bad magic", [](auto& b) { b[0] = 'X'; }},
    {"header only", [](auto& b) { b.resize(kPaletteAt); }},
    {"zero width", [](auto& b) { put_u16(b, kWidthAt, 0); }},
    {"zero height", [](auto& b) { put_u16(b, kHeightAt, 0); }},
    {"absurd width", [](auto& b) { put_u16(b, kWidthAt, 60000); }},
    {"absurd height", [](auto& b) { put_u16(b, kHeightAt, 60000); }},
    {"zero fps", [](auto& b) { put_u16(b, kFpsAt, 0); }},
    {"absurd fps", [](auto& b) { put_u16(b, kFpsAt, 5000); }},
    {"zero frames", [](auto& b) { put_u16(b, kFramesAt, 0); }},
    {"absurd frame count", [](auto& b) { put_u16(b, kFramesAt, 65535); }},
    {"more frames than stored", [](auto& b) { put_u16(b, kFramesAt, 5); }},
    {"fewer frames than stored", [](auto& b) { put_u16(b, kFramesAt, 3); }},
    {"wider than stored", [](auto& b) { put_u16(b, kWidthAt, 13); }},
    {"narrower than stored", [](auto& b) { put_u16(b, kWidthAt, 11); }},
    {"palette of zero", [](auto& b) { put_u16(b, kPaletteAt, 0); }},
    {"palette over 256", [](auto& b) { put_u16(b, kPaletteAt, 257); }},
    {"truncated in the palette", [](auto& b) { b.resize(kPaletteAt + 4); }},
    {"truncated in the last frame", [](auto& b) { b.pop_back(); }},
    {"trailing bytes", [](auto& b) { b.push_back(0); }},
    {"frame length past the end",
     [](auto& b) {
         const std::size_t first = kPaletteAt + 2 + 3 * (b[kPaletteAt] | b[kPaletteAt + 1] << 8);
         b[first + 3] = 0x7F;
     }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class DamagedMovie : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedMovie, Throws) {
    std::vector<std::uint8_t> bytes = small_file();
    ASSERT_NO_THROW(decode_movie(bytes));
    GetParam().apply(bytes);
    EXPECT_THROW(decode_movie(bytes), MovieError);
}

INSTANTIATE_TEST_SUITE_P(IntroMovie, DamagedMovie, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// Hand-built frames, one 3x1 frame with a 2-colour palette, to reach the drawing steps.
std::vector<std::uint8_t> one_frame(std::vector<std::uint8_t> ops) {
    std::vector<std::uint8_t> b = {'V', 'L', 'M', 'R', 'M', 'O', 'V', '1'};
    for (std::uint32_t field : {3, 1, 30, 1, 2}) {  // width, height, fps, frames, palette size
        testing::append_le(b, field, 2);
    }
    b.insert(b.end(), {10, 20, 30, 40, 50, 60});  // the two colours
    testing::append_le(b, std::uint32_t(ops.size()), 4);
    b.insert(b.end(), ops.begin(), ops.end());
    return b;
}

TEST(IntroMovie, HandBuiltFrameDecodes) {
    // copy 1 (index 1), fill 2 with index 0 through the long count form.
    const Movie m = decode_movie(one_frame({0x81, 1, 0x40, 2, 0, 0}));
    ASSERT_EQ(m.frames.size(), 1u);
    EXPECT_EQ(m.frames[0].at(0, 0), rgb(40, 50, 60));
    EXPECT_EQ(m.frames[0].at(1, 0), rgb(10, 20, 30));
    EXPECT_EQ(m.frames[0].at(2, 0), rgb(10, 20, 30));
}

TEST(IntroMovie, BrokenDrawingStepsThrow) {
    const std::vector<std::vector<std::uint8_t>> broken = {
        {},                  // no steps: the frame is not covered
        {0x02},              // skip 2 of 3
        {0x04},              // skip 4 of 3
        {0x00, 0, 0},        // long count of zero
        {0x00, 5},           // long count cut short
        {0xC3},              // unknown step
        {0x43, 2},           // fill with an index outside the palette
        {0x83, 0, 1},        // copy cut short
        {0x83, 0, 1, 9},     // copy with an index outside the palette
        {0x43},              // fill without its index
        {0x03, 0x01},        // a step after the frame is full
        {0x42, 0, 0x42, 1},  // second fill runs past the end
    };
    for (const auto& ops : broken) {
        EXPECT_THROW(decode_movie(one_frame(ops)), MovieError) << "ops of " << ops.size();
    }
}

// A well-formed file of blank frames, each drawn as skips only, so the size limits are what
// stops it and not a frame that fails to cover its pixels.
std::vector<std::uint8_t> blank_file(int width, int height, int fps, int frames) {
    std::vector<std::uint8_t> b = {'V', 'L', 'M', 'R', 'M', 'O', 'V', '1'};
    for (int field : {width, height, fps, frames, 1}) {
        testing::append_le(b, std::uint32_t(field), 2);
    }
    b.insert(b.end(), {1, 2, 3});
    for (int f = 0; f < frames; ++f) {
        std::vector<std::uint8_t> ops;
        for (std::int64_t left = std::int64_t(width) * height; left > 0; left -= 65535) {
            const int count = int(std::min<std::int64_t>(left, 65535));
            ops.push_back(0x00);
            testing::append_le(ops, std::uint32_t(count), 2);
        }
        testing::append_le(b, std::uint32_t(ops.size()), 4);
        b.insert(b.end(), ops.begin(), ops.end());
    }
    return b;
}

TEST(IntroMovie, SizeLimitsHoldForWellFormedFiles) {
    struct Case {
        int width, height, fps, frames;
        bool fits;
    };
    const Case cases[] = {
        {kMaxMovieSide, kMaxMovieSide, 30, 1, true},
        {1, 1, kMaxMovieFps, kMaxMovieFrames, true},
        {kMaxMovieSide + 1, 1, 30, 1, false},
        {1, kMaxMovieSide + 1, 30, 1, false},
        {1, 1, 30, kMaxMovieFrames + 1, false},
        {1, 1, kMaxMovieFps + 1, 1, false},
        {1, 1, 0, 1, false},
        {1, 1, 30, 0, false},
        // Every side and count allowed alone, but too many pixels to hold all at once.
        {kMaxMovieSide, kMaxMovieSide, 30,
         int(kMaxMoviePixels / (kMaxMovieSide * kMaxMovieSide)) + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " at " << c.fps
                                          << " fps, " << c.frames << " frames");
        const std::vector<std::uint8_t> bytes = blank_file(c.width, c.height, c.fps, c.frames);
        if (c.fits) {
            const Movie m = decode_movie(bytes);
            EXPECT_EQ(int(m.frames.size()), c.frames);
            EXPECT_EQ(m.frames.back().at(c.width - 1, c.height - 1), rgb(1, 2, 3));
        } else {
            EXPECT_THROW(decode_movie(bytes), MovieError);
        }
    }
}

// The player's way through a movie: one frame per read, in order, starting over after the
// last, with nothing decoded ahead; the frames are those of the whole-movie decoding.
TEST(IntroMovie, TheReaderDecodesOneFrameAtATimeInOrder) {
    const Movie movie = striped_movie(30, 12, 5, 3);
    const std::vector<std::uint8_t> bytes = encode_movie(movie);
    const Movie whole = decode_movie(bytes);
    MovieReader reader(bytes);
    EXPECT_EQ(reader.frame_count(), 5);
    EXPECT_EQ(reader.frames_read(), 0);
    for (int f = 0; f < 5; ++f) {
        EXPECT_TRUE(reader.read_frame().same_pixels(whole.frames[std::size_t(f)])) << f;
        EXPECT_EQ(reader.frames_read(), f + 1);
    }
    EXPECT_TRUE(reader.read_frame().same_pixels(whole.frames[0])) << "after the last, the first";
    EXPECT_EQ(reader.frames_read(), 1);
    reader.read_frame();
    reader.rewind();
    std::vector<StoredPixel> screen(30 * 12);
    reader.read_frame(screen.data());
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 30; ++x) {
            ASSERT_EQ(from_stored(screen[std::size_t(y) * 30 + x]), whole.frames[0].at(x, y));
        }
    }
}

// Only the colours wait until a frame is shown: a damaged frame anywhere stops the movie from
// loading at all, rather than halfway through.
TEST(IntroMovie, TheReaderRefusesAMovieWithADamagedLaterFrame) {
    std::vector<std::uint8_t> bytes = encode_movie(striped_movie(12, 9, 4, 3));
    // The last frame's last step, a byte before the end: an unknown kind of step.
    std::size_t at = kPaletteAt + 2 + 3 * (bytes[kPaletteAt] | bytes[kPaletteAt + 1] << 8);
    std::size_t last = at;
    while (at < bytes.size()) {
        last = at;
        const std::uint32_t n = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                std::uint32_t(bytes[at + 3]) << 24;
        at += 4 + n;
    }
    ASSERT_EQ(at, bytes.size());
    bytes[last + 4] = 0xC1;
    EXPECT_THROW(MovieReader{bytes}, MovieError);
}

TEST(IntroMovie, RandomDamageNeverCrashes) {
    // Whatever garbage arrives, decoding either gives a whole movie or throws MovieError.
    const std::vector<std::uint8_t> good = small_file();
    std::uint32_t state = 12345;
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<std::uint8_t> bytes = good;
        const int hits = 1 + int(next_random(state) % 4);
        for (int h = 0; h < hits; ++h) {
            bytes[next_random(state) % bytes.size()] = std::uint8_t(next_random(state));
        }
        if (trial % 3 == 0) bytes.resize(next_random(state) % (bytes.size() + 1));
        try {
            const Movie m = decode_movie(bytes);
            ASSERT_FALSE(m.frames.empty());
            for (const Picture& p : m.frames) {
                ASSERT_EQ(p.width(), m.width);
                ASSERT_EQ(p.height(), m.height);
            }
        } catch (const MovieError&) {
        }
    }
}

}  // namespace
}  // namespace vellumar
