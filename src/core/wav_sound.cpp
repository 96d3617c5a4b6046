/*
 * Turns the bytes of a wav file into 16-bit samples and reads them out frame by frame for an audio
 * output. load_wav fetches the file and hands it to decode_wav, which walks the chunks, has
 * read_format check the format and converts each sample with to16. Playhead then shares the
 * finished sound and moves through its repeats and the silence after them as read() is called. A
 * file that cannot be used ends in nullopt rather than an exception.
 */
#include "core/wav_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/file_bytes.h"
#include "core/little_endian.h"

namespace vellumar {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// A hostile header must not make us read or allocate without bound: a few minutes of
// stereo at 48 kHz is far more than any cue or piece of music the program plays.
constexpr std::uintmax_t kMaxFileSize = 256u << 20;

bool has_id(std::span<const std::uint8_t> b, std::size_t at, const char* id) {
    return std::memcmp(b.data() + at, id, 4) == 0;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int block_align = 0;
    int bits = 0;
};

std::optional<Format> read_format(std::span<const std::uint8_t> chunk) {
    // The last field read below is the two bytes at offset 14, so 16 bytes are the least that can
    // be read.
    if (chunk.size() < 16) return std::nullopt;
    Format f;
    f.tag = read16(chunk, 0);
    f.channels = read16(chunk, 2);
    // The cap keeps a huge unsigned rate from turning negative as an int; a capped value still
    // fails the range check below.
    f.rate = int(std::min<std::uint32_t>(read32(chunk, 4), 1u << 30));
    f.block_align = read16(chunk, 12);
    f.bits = read16(chunk, 14);
    if (f.tag == kFormatExtensible) {
        // The sub-format GUID starts with the plain format tag.
        if (chunk.size() < 26) return std::nullopt;
        f.tag = read16(chunk, 24);
    }
    const bool pcm =
        f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floating = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm && !floating) return std::nullopt;
    if (f.channels < 1 || f.channels > 2) return std::nullopt;
    if (f.rate < 1000 || f.rate > 384000) return std::nullopt;
    // decode_wav steps through the data by sample width alone, which is right only if frames have
    // no padding. For 24-bit stereo the block must be 2 * 24 / 8 = 6 bytes.
    if (f.block_align != f.channels * f.bits / 8) return std::nullopt;
    return f;
}

std::int16_t to16(const Format& f, const std::uint8_t* p) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            return std::int16_t((int(p[0]) - 128) * 256);
        case 16:
            return std::int16_t(p[0] | (p[1] << 8));
        case 24:
            // The lowest byte, p[0], is dropped, which keeps the top 16 of the 24 bits.
            return std::int16_t(p[1] | (p[2] << 8));
        default:
            break;
    }
    const std::uint32_t raw = read32({p, 4}, 0);
    if (f.tag == kFormatPcm) return std::int16_t(raw >> 16);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    if (!(value == value)) return 0;  // NaN
    // Clamping comes first because louder values would not fit 16 bits; -1.0 gives -32767, so both
    // directions scale alike.
    return std::int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::optional<WavSound> decode_wav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !has_id(bytes, 0, "RIFF") || !has_id(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool have_data = false;
    std::size_t at = 12;
    // The walk ends at the first data chunk, so a format chunk has to come before it.
    while (at + 8 <= bytes.size() && !have_data) {
        const std::uint32_t size = read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // A writer that never went back to fill in the sizes leaves them too large; what the
        // file holds is what there is.
        const std::size_t length = std::min<std::size_t>(size, bytes.size() - body);
        if (has_id(bytes, at, "fmt ")) {
            format = read_format(bytes.subspan(body, length));
            if (!format) return std::nullopt;
        } else if (has_id(bytes, at, "data")) {
            data = bytes.subspan(body, length);
            have_data = true;
        }
        // Chunks start at even offsets: a 5-byte body at offset 20 ends at 25, and the next chunk
        // begins at 26.
        at = body + length + (length & 1);
    }
    if (!format || !have_data) return std::nullopt;
    // The division drops a partial frame at the end: 10 bytes of 4-byte frames give 2 frames.
    const std::size_t frames = data.size() / format->block_align;
    if (frames == 0) return std::nullopt;

    WavSound sound;
    sound.rate = format->rate;
    sound.channels = format->channels;
    sound.samples.resize(frames * format->channels);
    const int width = format->bits / 8;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = to16(*format, data.data() + i * width);
    }
    return sound;
}

std::optional<WavSound> load_wav(const std::string& path) {
    // Covers both the file's bytes and the decoded samples, so running out of memory counts as a
    // file that cannot be played.
    try {
        std::vector<std::uint8_t> bytes;
        if (read_file_bytes(path, kMaxFileSize, bytes) != 0) return std::nullopt;
        return decode_wav(bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void Playhead::start(std::shared_ptr<const WavSound> sound, int plays, std::size_t tail_frames) {
    sound_ = std::move(sound);
    position_ = 0;
    // A sound plays at least once even if 0 or a negative count is asked for; without a sound
    // nothing is left to play.
    plays_left_ = sound_ ? std::max(plays, 1) : 0;
    tail_left_ = sound_ ? tail_frames : 0;
}

void Playhead::clear() { start(nullptr, 0, 0); }

std::size_t Playhead::read(std::int16_t* out, std::size_t frames, bool muted) {
    if (!sound_) return 0;
    const std::size_t channels = std::size_t(sound_->channels);
    const std::size_t length = sound_->frames();
    std::size_t written = 0;
    while (written < frames && plays_left_ > 0) {
        // Each pass stops at the end of the current play, and the next continues from frame 0 in
        // the same buffer, so repeats join without a gap. With 100 frames, position 90 and 30
        // wanted, it copies 10 and then 20.
        const std::size_t n = std::min(frames - written, length - position_);
        std::int16_t* to = out + written * channels;
        if (muted) {
            std::fill_n(to, n * channels, std::int16_t(0));
        } else {
            std::copy_n(sound_->samples.data() + position_ * channels, n * channels, to);
        }
        written += n;
        position_ += n;
        if (position_ == length) {
            position_ = 0;
            --plays_left_;
        }
    }
    // The loop leaves room in the buffer only once all plays are done, so silence never lands
    // between repeats.
    const std::size_t silence = std::min(frames - written, tail_left_);
    std::fill_n(out + written * channels, silence * channels, std::int16_t(0));
    tail_left_ -= silence;
    return written + silence;
}

std::uint64_t Playhead::frames_left() const {
    if (!sound_) return 0;
    std::uint64_t left = tail_left_;
    if (plays_left_ > 0) {
        // position_ belongs to the current play, which plays_left_ still counts: 2 plays of 100
        // frames at position 30 leave 170, plus the tail.
        left += std::uint64_t(plays_left_) * sound_->frames() - position_;
    }
    return left;
}

}  // namespace vellumar
