// make_sounds <folder>: synthesises the program's sound cues and its menu music and writes
// them as 16-bit mono 22050 Hz WAVE files: start, new, paste, right, left, preview, assign,
// set, open and save (short cues) and menu (a calm loop of about 19 seconds).
//
// Everything is built from sine partials with attack/decay envelopes, plus a little seeded
// noise, so the output is the same on every build. The menu loop is mixed onto a circle:
// whatever rings past its end is added back at its start, so it repeats without a seam.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace vellumar {
namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Buffer = std::vector<double>;

int samples(double seconds) { return int(std::lround(seconds * kRate)); }

double db(double decibels) { return std::pow(10.0, decibels / 20); }

// Equal-tempered pitch; 69 is A 440.
double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// Deterministic noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// One partial of a voice: frequency ratio to the fundamental, level, and how many times
// faster than the fundamental it dies away.
struct Partial {
    double ratio;
    double level;
    double decay_speed = 1;
};

struct Tone {
    double freq;
    double level;
    double attack = 0.004;  // seconds to full level
    double decay = 0.3;     // seconds to fall by 1/e
    double length = 1.0;    // seconds rendered; a short fade closes it
    std::vector<Partial> partials = {{1, 1}};
    double glide = 1;  // frequency at the end relative to the start
};

// Mixes a tone in at `start` seconds. With `wrap`, samples past the end go to the start.
void add_tone(Buffer& out, double start, const Tone& t, bool wrap = false) {
    const int begin = samples(start);
    const int n = samples(t.length);
    const int fade = std::min(n / 4, samples(0.02));
    std::vector<double> phase(t.partials.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        const double time = double(i) / kRate;
        int at = begin + i;
        if (at >= int(out.size())) {
            if (!wrap) break;
            at %= int(out.size());
        }
        const double rise = t.attack > 0 ? std::min(1.0, time / t.attack) : 1.0;
        const double close = i >= n - fade ? double(n - i) / fade : 1.0;
        const double freq = t.freq * std::pow(t.glide, time / t.length);
        double sum = 0;
        for (std::size_t p = 0; p < t.partials.size(); ++p) {
            const Partial& part = t.partials[p];
            const double f = freq * part.ratio;
            if (f >= kRate / 2.0) continue;
            phase[p] += kTau * f / kRate;
            sum += part.level * std::exp(-time * part.decay_speed / t.decay) * std::sin(phase[p]);
        }
        out[at] += t.level * rise * close * sum;
    }
}

// Timbres.
const std::vector<Partial> kBell = {{1, 1}, {2.0, 0.35, 1.6}, {2.76, 0.25, 2.5}, {5.4, 0.1, 4}};
const std::vector<Partial> kGlass = {{1, 1}, {2.32, 0.3, 1.8}, {4.25, 0.12, 3}};
const std::vector<Partial> kSoft = {{1, 1}, {2, 0.18, 1.5}, {3, 0.06, 2}};
// Odd harmonics falling as 1/n^2: a triangle wave, mellow and round.
const std::vector<Partial> kTriangle = {
    {1, 1}, {3, 1.0 / 9, 1.3}, {5, 1.0 / 25, 1.6}, {7, 1.0 / 49, 2}};
const std::vector<Partial> kPluck = {{1, 1}, {2, 0.5, 1.8}, {3, 0.3, 2.6}, {4, 0.15, 3.5}};

// A click: a few milliseconds of band-limited noise and a high sine.
void add_click(Buffer& out, double start, double freq, double level, std::uint32_t seed) {
    Noise noise(seed);
    const int begin = samples(start);
    const int n = samples(0.012);
    double low = 0;
    for (int i = 0; i < n && begin + i < int(out.size()); ++i) {
        const double time = double(i) / kRate;
        const double env = std::min(1.0, time / 0.0005) * std::exp(-time / 0.0025);
        const double raw = noise.next();
        low += 0.5 * (raw - low);  // keeps the hiss from being harsh
        out[begin + i] += level * env * (0.45 * low + std::sin(kTau * freq * time));
    }
}

// Scales to the given peak and rounds to 16 bits.
std::vector<std::int16_t> finish(const Buffer& in, double peak) {
    double largest = 0;
    for (double v : in) largest = std::max(largest, std::abs(v));
    const double gain = largest > 0 ? peak / largest : 0;
    std::vector<std::int16_t> pcm(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        pcm[i] = std::int16_t(std::lround(std::clamp(in[i] * gain, -1.0, 1.0) * 32767));
    }
    return pcm;
}

void put16(std::vector<char>& b, std::uint32_t v) {
    b.push_back(char(v & 0xFF));
    b.push_back(char((v >> 8) & 0xFF));
}
void put32(std::vector<char>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

bool write_wave(const std::string& path, const std::vector<std::int16_t>& pcm) {
    const std::uint32_t data_size = std::uint32_t(pcm.size() * 2);
    std::vector<char> b;
    b.reserve(44 + data_size);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put32(b, 36 + data_size);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, kRate);
    put32(b, kRate * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, data_size);
    for (std::int16_t s : pcm) put16(b, std::uint16_t(s));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(b.data(), std::streamsize(b.size()));
    out.close();
    return bool(out);
}

// ---- The cues ------------------------------------------------------------------------------

constexpr double kCuePeak = 0.5;  // -6 dBFS: clear but never loud

// A bright rising C major arpeggio ending on a ringing bell.
Buffer make_start() {
    Buffer out(samples(0.9));
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        add_tone(out, i * 0.085,
                 {.freq = midi(notes[i]),
                  .level = last ? 1.0 : 0.7,
                  .attack = 0.004,
                  .decay = last ? 0.35 : 0.16,
                  .length = 0.9 - i * 0.085,
                  .partials = kBell});
    }
    add_tone(out, 0.255,
             {.freq = midi(96), .level = 0.12, .decay = 0.25, .length = 0.6, .partials = kGlass});
    return out;
}

// A soft whoosh: noise through a resonant filter sweeping upwards, under a rising tone.
Buffer make_new() {
    const double length = 0.42;
    Buffer out(samples(length));
    Noise noise(0x5EEDu);
    double low = 0, band = 0;
    for (int i = 0; i < int(out.size()); ++i) {
        const double x = double(i) / out.size();
        const double centre = 350 * std::pow(9.0, x);  // 350 Hz up to about 3 kHz
        const double f = 2 * std::sin(std::numbers::pi * centre / kRate);
        const double q = 0.35;
        const double high = noise.next() - low - q * band;
        band += f * high;
        low += f * band;
        const double env = std::sin(std::numbers::pi * x) * std::sin(std::numbers::pi * x);
        out[i] += 0.5 * env * band;
    }
    add_tone(out, 0.03,
             {.freq = midi(67),
              .level = 0.35,
              .attack = 0.12,
              .decay = 0.25,
              .length = length - 0.03,
              .partials = kSoft,
              .glide = 1.5});
    return out;
}

// A short wooden tock: a low body that dies fast, a hollow overtone, and a click on top.
Buffer make_paste() {
    Buffer out(samples(0.14));
    add_tone(out, 0,
             {.freq = 190,
              .level = 1.0,
              .attack = 0.001,
              .decay = 0.028,
              .length = 0.14,
              .partials = {{1, 1}, {2.7, 0.35, 2.2}, {4.1, 0.12, 3}},
              .glide = 0.9});
    add_click(out, 0, 2400, 0.35, 11);
    return out;
}

// Two clicks; "right" goes up in pitch, "left" comes down.
Buffer make_two_clicks(double first, double second) {
    Buffer out(samples(0.08));
    add_click(out, 0, first, 0.9, 21);
    add_click(out, 0.04, second, 0.75, 22);
    return out;
}

// A glassy two-note chime, a fourth apart.
Buffer make_preview() {
    Buffer out(samples(0.5));
    add_tone(out, 0,
             {.freq = midi(88),
              .level = 0.8,
              .attack = 0.003,
              .decay = 0.18,
              .length = 0.5,
              .partials = kGlass});
    add_tone(out, 0.11,
             {.freq = midi(93),
              .level = 0.8,
              .attack = 0.003,
              .decay = 0.2,
              .length = 0.39,
              .partials = kGlass});
    return out;
}

// A mellow confirmation: a triangle-like voice stepping up a fourth.
Buffer make_assign() {
    Buffer out(samples(0.36));
    add_tone(out, 0,
             {.freq = midi(67),
              .level = 0.8,
              .attack = 0.012,
              .decay = 0.12,
              .length = 0.2,
              .partials = kTriangle});
    add_tone(out, 0.1,
             {.freq = midi(72),
              .level = 0.9,
              .attack = 0.012,
              .decay = 0.16,
              .length = 0.26,
              .partials = kTriangle});
    return out;
}

// A quick three-note pluck, D major going up.
Buffer make_set() {
    Buffer out(samples(0.26));
    const double notes[] = {74, 78, 81};
    for (int i = 0; i < 3; ++i) {
        add_tone(out, i * 0.05,
                 {.freq = midi(notes[i]),
                  .level = 0.8,
                  .attack = 0.002,
                  .decay = 0.06,
                  .length = 0.26 - i * 0.05,
                  .partials = kPluck});
    }
    return out;
}

// A rising fifth.
Buffer make_open() {
    Buffer out(samples(0.36));
    add_tone(out, 0,
             {.freq = midi(72),
              .level = 0.8,
              .attack = 0.006,
              .decay = 0.12,
              .length = 0.2,
              .partials = kSoft});
    add_tone(out, 0.12,
             {.freq = midi(79),
              .level = 0.85,
              .attack = 0.006,
              .decay = 0.14,
              .length = 0.24,
              .partials = kSoft});
    return out;
}

// A descending ding-dong, a major third down.
Buffer make_save() {
    Buffer out(samples(0.6));
    add_tone(out, 0,
             {.freq = midi(76),
              .level = 0.85,
              .attack = 0.004,
              .decay = 0.2,
              .length = 0.6,
              .partials = kBell});
    add_tone(out, 0.18,
             {.freq = midi(72),
              .level = 0.9,
              .attack = 0.004,
              .decay = 0.24,
              .length = 0.42,
              .partials = kBell});
    return out;
}

// ---- The menu music ------------------------------------------------------------------------

// I - vi - IV - V in C major, two bars each at 100 beats a minute: 19.2 seconds.
Buffer make_menu() {
    constexpr double beat = 0.6;
    constexpr double chord_length = 8 * beat;
    struct Chord {
        int root;                // bass note
        std::vector<int> tones;  // pad voicing
    };
    const Chord chords[] = {
        {36, {60, 64, 67, 72}},  // C
        {45, {57, 60, 64, 69}},  // A minor
        {41, {57, 60, 65, 69}},  // F
        {43, {55, 59, 62, 67}},  // G
    };
    Buffer out(samples(4 * chord_length));
    const std::vector<Partial> pad = {{1, 1, 0}, {2, 0.22, 0}, {3, 0.06, 0}};
    for (int c = 0; c < 4; ++c) {
        const double at = c * chord_length;
        const Chord& chord = chords[c];
        // The pad swells in, holds, and overlaps the next chord by a second as it fades.
        for (std::size_t v = 0; v < chord.tones.size(); ++v) {
            for (double detune : {-0.04, 0.04}) {
                Tone t{.freq = midi(chord.tones[v] + detune),
                       .level = 0.16,
                       .attack = 1.1,
                       .decay = 1.0,
                       .length = chord_length + 1.0,
                       .partials = pad};
                Buffer voice(samples(t.length));
                add_tone(voice, 0, t);
                // A slow release so the overlap is a crossfade, not a cut.
                const int hold = samples(chord_length - 0.4);
                for (int i = hold; i < int(voice.size()); ++i) {
                    const double x = double(i - hold) / (voice.size() - hold);
                    voice[i] *= 0.5 * (1 + std::cos(std::numbers::pi * x));
                }
                const int begin = samples(at);
                for (int i = 0; i < int(voice.size()); ++i) {
                    out[(begin + i) % out.size()] += voice[i];
                }
            }
        }
        // A gentle arpeggio in eighths over the chord, an octave above the pad.
        const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int step = 0; step < 16; ++step) {
            const int note = chord.tones[pattern[step % 8]] + 12;
            add_tone(out, at + step * beat / 2,
                     {.freq = midi(note),
                      .level = step % 4 == 0 ? 0.2 : 0.14,
                      .attack = 0.01,
                      .decay = 0.35,
                      .length = 1.2,
                      .partials = kSoft},
                     true);
        }
        // Light bass on beats one and five.
        for (int half = 0; half < 2; ++half) {
            add_tone(out, at + half * 4 * beat,
                     {.freq = midi(chord.root),
                      .level = 0.42,
                      .attack = 0.05,
                      .decay = 0.9,
                      .length = 4 * beat,
                      .partials = {{1, 1}, {2, 0.25, 1.5}}},
                     true);
        }
    }
    return out;
}

}  // namespace
}  // namespace vellumar

int main(int argc, char** argv) {
    using namespace vellumar;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    struct Sound {
        const char* name;
        std::function<Buffer()> make;
        double peak;
    };
    const Sound sounds[] = {
        {"start", make_start, kCuePeak},
        {"new", make_new, kCuePeak},
        {"paste", make_paste, kCuePeak},
        {"right", [] { return make_two_clicks(1500, 2300); }, kCuePeak * 0.8},
        {"left", [] { return make_two_clicks(2300, 1500); }, kCuePeak * 0.8},
        {"preview", make_preview, kCuePeak},
        {"assign", make_assign, kCuePeak},
        {"set", make_set, kCuePeak},
        {"open", make_open, kCuePeak},
        {"save", make_save, kCuePeak},
        {"menu", make_menu, db(-12)},
    };
    for (const Sound& sound : sounds) {
        const std::string path = folder + "/" + sound.name + ".wav";
        if (!write_wave(path, finish(sound.make(), sound.peak))) {
            std::fprintf(stderr, "make_sounds: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
