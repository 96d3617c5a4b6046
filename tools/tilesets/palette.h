#pragma once
// A tile set's fixed palette. Every pixel a piece draws is snapped to it, so a set never
// holds more colours than its palette lists, however its pieces mix and shade them.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/color_ref.h"

namespace vellumar::art {

// The tones of one material, darkest first; the shading works in tone numbers.
class Ramp {
public:
    Ramp() = default;
    Ramp(std::initializer_list<ColorRef> tones) : tones_(tones) {}

    int size() const { return int(tones_.size()); }
    double top() const { return size() - 1.0; }
    // Tone t rounded to the nearest step, held inside the ramp.
    ColorRef at(double t) const;
    ColorRef operator[](int i) const { return at(i); }
    ColorRef darkest() const { return tones_.front(); }
    ColorRef lightest() const { return tones_.back(); }
    const std::vector<ColorRef>& tones() const { return tones_; }

private:
    std::vector<ColorRef> tones_;
};

class Palette {
public:
    // Every colour of every ramp, each once.
    explicit Palette(std::initializer_list<const Ramp*> ramps);

    const std::vector<ColorRef>& colors() const { return colors_; }
    // The palette colour nearest to c, weighing green most as the eye does.
    ColorRef snap(ColorRef c) const;

private:
    std::vector<ColorRef> colors_;
};

// A colour written as designers write it, 0xRRGGBB.
constexpr ColorRef hex(std::uint32_t rrggbb) {
    return rgb(std::uint8_t(rrggbb >> 16), std::uint8_t(rrggbb >> 8), std::uint8_t(rrggbb));
}

// Linear mix of two colours, t = 0 giving a.
ColorRef mix(ColorRef a, ColorRef b, double t);

}  // namespace vellumar::art
