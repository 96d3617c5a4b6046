/*
 * Maps tone numbers to colours and arbitrary colours back to a fixed list. Ramps supply the tones,
 * a palette gathers them without repeats, and snapping searches that list in full for each colour
 * it is given.
 */
#include "tilesets/palette.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vellumar::art {

ColorRef Ramp::at(double t) const {
    if (tones_.empty()) throw std::logic_error("an empty ramp has no tones");
    // Clamping first lets shading overshoot either end. Halves round up, so 1.5 gives tone 2.
    const int i = int(std::lround(std::clamp(t, 0.0, top())));
    return tones_[std::size_t(i)];
}

Palette::Palette(std::initializer_list<const Ramp*> ramps) {
    for (const Ramp* ramp : ramps) {
        for (ColorRef c : ramp->tones()) {
            if (std::find(colors_.begin(), colors_.end(), c) == colors_.end()) {
                colors_.push_back(c);
            }
        }
    }
}

ColorRef Palette::snap(ColorRef c) const {
    // Needs a palette with at least one colour.
    ColorRef best = colors_.front();
    long best_distance = -1;
    for (ColorRef p : colors_) {
        const long dr = long(red_of(c)) - red_of(p);
        const long dg = long(green_of(c)) - green_of(p);
        const long db = long(blue_of(c)) - blue_of(p);
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // The strict comparison leaves a tie with the colour listed first.
        if (best_distance < 0 || d < best_distance) {
            best = p;
            best_distance = d;
        }
    }
    return best;
}

ColorRef mix(ColorRef a, ColorRef b, double t) {
    auto ch = [t](int p, int q) {
        // Clamping holds each channel in a byte even when t lies outside 0 to 1.
        return std::uint8_t(std::clamp(std::lround(p + (q - p) * t), 0L, 255L));
    };
    return rgb(ch(red_of(a), red_of(b)), ch(green_of(a), green_of(b)), ch(blue_of(a), blue_of(b)));
}

}  // namespace vellumar::art
