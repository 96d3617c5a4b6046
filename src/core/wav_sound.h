#pragma once
// Sounds decoded from wav files, and the playhead that reads one out to an audio output.
// The players decode each file once and feed the output from memory, which lets them loop
// the music to the sample and follow a cue with silence until the output has played it whole.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vellumar {

struct WavSound {
    int rate = 0;                       // frames a second
    int channels = 0;                   // 1 or 2
    std::vector<std::int16_t> samples;  // interleaved, channels per frame

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Reads an uncompressed WAVE (integer PCM of 8, 16, 24 or 32 bits, or 32-bit float; mono or
// stereo) as 16-bit samples. Anything else, a damaged header or a file without a single
// frame gives nullopt.
std::optional<WavSound> decode_wav(std::span<const std::uint8_t> bytes);
std::optional<WavSound> load_wav(const std::string& path);

// Where an output stands in a sound: the sound `plays` times back to back, then a stretch
// of silence, then the end.
class Playhead {
public:
    void start(std::shared_ptr<const WavSound> sound, int plays, std::size_t tail_frames);
    void set_tail(std::size_t tail_frames) { tail_left_ = tail_frames; }
    void clear();

    // Writes up to `frames` frames (zeros where muted, the position still moving on) and
    // returns how many it wrote: fewer only at the end, 0 once finished.
    std::size_t read(std::int16_t* out, std::size_t frames, bool muted);
    bool finished() const { return !sound_ || (plays_left_ == 0 && tail_left_ == 0); }
    // Frames still to come, the silence included.
    std::uint64_t frames_left() const;
    int channels() const { return sound_ ? sound_->channels : 1; }

private:
    std::shared_ptr<const WavSound> sound_;
    std::size_t position_ = 0;  // frame within the current play
    int plays_left_ = 0;        // the current play included
    std::size_t tail_left_ = 0;
};

}  // namespace vellumar
