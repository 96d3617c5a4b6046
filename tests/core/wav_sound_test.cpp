/*
 * Builds small WAV files in memory, byte by byte, and checks what decode_wav, load_wav and
 * Playhead make of them. The helpers nest as the format does: le16 and floats make sample data,
 * chunk puts a header on a body, riff joins chunks into a file, and wave does it all for the
 * common case of one format and one data chunk. Decoding is compared with samples worked out by
 * hand, and a refusal shows as an empty result. The playhead tests leave the file format aside and
 * start from a ready WavSound.
 */
#include "core/wav_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "support/little_endian.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::append_le;

// Takes exactly four characters, so a shorter id must bring its own spaces, as "fmt " does.
void put_id(Bytes& b, const char* id) { b.insert(b.end(), id, id + 4); }

// A `declared` of 0 means the real body size; another value is written as it is, so a test can
// promise more data than follows. The pad byte after an odd body is not counted: three bytes are
// declared as 3 but take up 4.
Bytes chunk(const char* id, const Bytes& body, std::uint32_t declared = 0) {
    Bytes b;
    put_id(b, id);
    append_le(b, declared ? declared : std::uint32_t(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
    return b;
}

// The defaults describe a plain 16-bit mono file, so a case names just the fields in which it
// differs.
struct Fmt {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint16_t sub_tag = 0;  // for WAVE_FORMAT_EXTENSIBLE
    int align = -1;             // -1: channels * bits / 8
};

Bytes fmt_chunk(const Fmt& f) {
    Bytes b;
    // Stereo at 16 bits gives 2 * 16 / 8 = 4 bytes a frame. An explicit value goes out unchanged,
    // so a header can contradict itself.
    const int align = f.align >= 0 ? f.align : f.channels * f.bits / 8;
    append_le(b, f.tag, 2);
    append_le(b, f.channels, 2);
    append_le(b, f.rate, 4);
    append_le(b, f.rate * std::uint32_t(align), 4);
    append_le(b, std::uint32_t(align), 2);
    append_le(b, f.bits, 2);
    // The announced 22 bytes are 2 + 4 + 2 + 14, the fields after the size itself.
    if (f.tag == 0xFFFE) {
        append_le(b, 22, 2);      // extension size
        append_le(b, f.bits, 2);  // valid bits
        append_le(b, 0, 4);       // channel mask
        append_le(b, f.sub_tag, 2);
        b.insert(b.end(), 14, 0);  // rest of the GUID
    }
    return chunk("fmt ", b);
}

// The size counts "WAVE" and the chunks, but not the eight bytes of id and size in front of them.
Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    put_id(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    put_id(b, "RIFF");
    append_le(b, std::uint32_t(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes wave(const Fmt& f, const Bytes& data) { return riff({fmt_chunk(f), chunk("data", data)}); }

Bytes le16(std::initializer_list<int> samples) {
    Bytes b;
    // Negative samples keep their two's complement bits: -2 goes out as 0xFFFE.
    for (int s : samples) append_le(b, std::uint32_t(std::uint16_t(std::int16_t(s))), 2);
    return b;
}

Bytes floats(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t raw;
        // Copies the bit pattern, so NaN and values beyond 1.0 reach the decoder untouched.
        std::memcpy(&raw, &v, 4);
        append_le(b, raw, 4);
    }
    return b;
}

// The rate has no field here because the cases all keep the default of 22050.
struct DecodeCase {
    const char* name;
    Bytes file;
    int channels;
    std::vector<std::int16_t> samples;
};

// The expected values follow from scaling to 16 bits. An unsigned byte is centred on 128, so 0xFF
// gives (255 - 128) * 256 = 32512. The 24-bit bytes 56 34 12 are 0x123456, whose top 16 bits are
// 0x1234. A float is scaled by 32767, so 0.5 rounds to 16384 and -1.0 gives -32767. In the cut
// stereo file three samples make one and a half frames, and the half is dropped.
TEST(WavSound, DecodesEveryUncompressedLayoutTo16Bits) {
    const DecodeCase cases[] = {
        {"16-bit mono", wave({}, le16({0, 1000, -32768, 32767})), 1, {0, 1000, -32768, 32767}},
        {"8-bit is unsigned",
         wave({.bits = 8}, {0x80, 0xFF, 0x00, 0x81}),
         1,
         {0, 32512, -32768, 256}},
        {"24-bit keeps its top 16 bits",
         wave({.bits = 24}, {0x56, 0x34, 0x12, 0x00, 0x00, 0x80}),
         1,
         {0x1234, -32768}},
        {"32-bit integer",
         wave({.bits = 32}, {0, 0, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}),
         1,
         {32767, -1}},
        {"float, clamped, NaN as silence",
         wave({.tag = 3, .bits = 32},
              floats({0.5f, -1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()})),
         1,
         {16384, -32767, 32767, 0}},
        {"stereo stays interleaved",
         wave({.channels = 2}, le16({1, -1, 2, -2})),
         2,
         {1, -1, 2, -2}},
        {"extensible PCM", wave({.tag = 0xFFFE, .sub_tag = 1}, le16({7, 8})), 1, {7, 8}},
        {"chunks before and between, odd sizes padded",
         riff({chunk("LIST", {1, 2, 3}), fmt_chunk({}), chunk("fact", {9}),
               chunk("data", le16({5, 6}))}),
         1,
         {5, 6}},
        {"data cut short: what is there, whole frames only",
         riff({fmt_chunk({.channels = 2}), chunk("data", le16({1, 2, 3}), 4000)}),
         2,
         {1, 2}},
    };
    for (const DecodeCase& c : cases) {
        std::optional<WavSound> sound = decode_wav(c.file);
        ASSERT_TRUE(sound) << c.name;
        EXPECT_EQ(sound->rate, 22050) << c.name;
        EXPECT_EQ(sound->channels, c.channels) << c.name;
        EXPECT_EQ(sound->samples, c.samples) << c.name;
    }
}

// The odd formats still get whole frames of data, so that the format itself must cause the
// refusal: six 16-bit channels take 12 bytes a frame, and 24 bytes make two frames.
TEST(WavSound, RefusesWhatItCannotPlay) {
    const Bytes some = le16({1, 2});
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"not RIFF", Bytes(64, 'x')},
        {"RIFF but not WAVE",
         [] {
             Bytes b = wave({}, le16({1}));
             // The form type stands at offset 8, after the id and the size.
             std::memcpy(b.data() + 8, "AVI ", 4);
             return b;
         }()},
        {"no format", riff({chunk("data", some)})},
        {"no data", riff({fmt_chunk({})})},
        {"no frame", wave({}, {})},
        {"format too short", riff({chunk("fmt ", {1, 0, 1, 0}), chunk("data", some)})},
        {"compressed (ADPCM)", wave({.tag = 2, .bits = 4}, some)},
        {"extensible, not PCM", wave({.tag = 0xFFFE, .sub_tag = 2}, some)},
        {"no channels", wave({.channels = 0}, some)},
        {"more than stereo", wave({.channels = 6}, Bytes(24, 0))},
        {"12 bits", wave({.bits = 12}, some)},
        {"64-bit float", wave({.tag = 3, .bits = 64}, Bytes(16, 0))},
        {"block size that does not fit", wave({.align = 3}, some)},
        {"rate 0", wave({.rate = 0}, some)},
    };
    for (const auto& [name, file] : cases) EXPECT_FALSE(decode_wav(file)) << name;
}

TEST(WavSound, LoadsFilesAndIsQuietAboutMissingOnes) {
    testing::TempDir dir;
    const Bytes file = wave({.rate = 44100}, le16({3, -3}));
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before load_wav reads them.
    std::ofstream(dir.file("a.wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    std::optional<WavSound> sound = load_wav(dir.file("a.wav"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, 44100);
    EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{3, -3}));
    EXPECT_FALSE(load_wav(dir.file("missing.wav")));
    EXPECT_FALSE(load_wav(dir.path().string()));  // a folder
    EXPECT_FALSE(load_wav("/proc/self/mem"));     // every read fails
    EXPECT_FALSE(load_wav(""));
}

std::shared_ptr<const WavSound> sound_of(int channels, std::vector<std::int16_t> samples) {
    return std::make_shared<const WavSound>(WavSound{22050, channels, std::move(samples)});
}

// Reads the playhead dry in pieces of `step` frames.
std::vector<std::int16_t> drain(Playhead& head, std::size_t step, bool muted = false) {
    std::vector<std::int16_t> out, piece(step * head.channels());
    // read counts frames while the vectors count samples, hence the factor of channels. The last
    // piece may be short, and a result of 0 ends the loop.
    while (std::size_t n = head.read(piece.data(), step, muted)) {
        out.insert(out.end(), piece.begin(), piece.begin() + n * head.channels());
    }
    return out;
}

TEST(WavSound, PlayheadLoopsToTheSampleThenEndsInSilence) {
    const std::vector<std::int16_t> s = {1, 2, 3, 4, 5};
    std::vector<std::int16_t> want;
    for (int play = 0; play < 3; ++play) want.insert(want.end(), s.begin(), s.end());
    want.insert(want.end(), 4, 0);
    // Three plays of 5 frames and a tail of 4 silent ones make 19. Steps of 3 and 7 straddle the
    // loop points, and 100 asks for more than there is.
    for (std::size_t step : {1u, 3u, 7u, 100u}) {
        Playhead head;
        head.start(sound_of(1, s), 3, 4);
        EXPECT_EQ(head.frames_left(), 19u);
        EXPECT_EQ(drain(head, step), want) << "read " << step << " frames at a time";
        EXPECT_TRUE(head.finished());
        EXPECT_EQ(head.frames_left(), 0u);
    }
}

TEST(WavSound, PlayheadRestartsFromTheFirstFrameAndPlaysAtLeastOnce) {
    Playhead head;
    EXPECT_TRUE(head.finished());  // nothing to play
    std::int16_t out[4] = {};
    EXPECT_EQ(head.read(out, 4, false), 0u);

    head.start(sound_of(2, {1, -1, 2, -2, 3, -3}), 0, 0);
    ASSERT_EQ(head.read(out, 2, false), 2u);
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 4), (std::vector<std::int16_t>{1, -1, 2, -2}));
    // The first start was left after two of its three frames; a new one must not carry on from
    // there. A play count of 0 still plays once, and the tail of one stereo frame is two zeros.
    head.start(sound_of(2, {1, -1, 2, -2, 3, -3}), 0, 1);
    EXPECT_EQ(drain(head, 4), (std::vector<std::int16_t>{1, -1, 2, -2, 3, -3, 0, 0}));

    // Five plays are still due here, and clear drops them all.
    head.start(sound_of(1, {9}), 5, 0);
    head.clear();
    EXPECT_TRUE(head.finished());
}

// Muted, the sound goes on as zeros: unmuted, it is heard where it has got to.
TEST(WavSound, MutedPlayheadMovesOnInSilence) {
    Playhead head;
    head.start(sound_of(1, {1, 2, 3, 4, 5, 6}), 1, 2);
    std::int16_t out[3];
    ASSERT_EQ(head.read(out, 3, true), 3u);
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 3), (std::vector<std::int16_t>{0, 0, 0}));
    // Frames 1 to 3 were used up while muted, so the rest is 4, 5, 6 and the two silent frames of
    // the tail.
    EXPECT_EQ(drain(head, 2), (std::vector<std::int16_t>{4, 5, 6, 0, 0}));
}

}  // namespace
}  // namespace vellumar
