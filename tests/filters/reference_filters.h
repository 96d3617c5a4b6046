/*
 * A pixel is split into channel values held as doubles, a filter calculates on them, and compose
 * packs the result into a colour or throws. number, divide and compose report failure by throwing,
 * and step swallows the exception, so whatever the failed step would have changed keeps its old
 * value. traverse goes row by row over the live surface, so blur and sponge read pixels that
 * earlier steps of the same run have written.
 */
#pragma once
// The filters in their plainest form, to check the program's table- and buffer-driven ones
// against: every step on the surface itself through get_pixel, set_pixel, draw_line and
// draw_box, rows 0..H and columns 0..W, the parameter text converted at every use, and a
// failed step raised and skipped (Neon: the run ends).

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/number_rules.h"
#include "core/surface.h"
#include "filters/filter_frame.h"

namespace vellumar::reference {

struct StepFailed : std::runtime_error {
    StepFailed() : std::runtime_error("step failed") {}
};

struct Rgb {
    double r, g, b;
};

inline double number(const std::string& text) {
    const std::optional<double> value = parse_number(text);
    if (!value) throw StepFailed();
    return *value;
}

inline double divide(double a, double b) {
    if (b == 0 || !std::isfinite(a / b)) throw StepFailed();
    return a / b;
}

// Red is the low byte: 0x6400C8 gives r 200, g 0, b 100. The signed division truncates towards
// zero, so 0xFFFFFFFF, which is -1 here, gives r -1 with g and b 0, a colour that compose refuses.
inline Rgb split(ColorRef color) {
    const std::int32_t c = std::int32_t(color);
    const std::int32_t blue = c / 65536;
    const std::int32_t green = (c - 65536 * blue) / 256;
    return {double(c - 65536 * blue - 256 * green), double(green), double(blue)};
}

// A channel that is too large is capped, but a negative one fails the whole colour: (300, 20, 10)
// gives 255 + 5120 + 655360, while (-1, 20, 10) throws.
inline ColorRef compose(double r, double g, double b) {
    int k[3] = {to_int16(r), to_int16(g), to_int16(b)};  // OverflowError past 16 bits
    for (int& c : k) {
        if (c > 255) c = 255;
        if (c < 0) throw StepFailed();
    }
    return ColorRef(k[0] + 256 * k[1] + 65536 * k[2]);
}

inline int gray(const Rgb& c) { return int(round_half_even(to_int16(c.r + c.g + c.b) / 3.0)); }

// One step of a filter; a failure skips it.
template <typename Fn>
void step(Fn fn) {
    try {
        fn();
    } catch (const std::runtime_error&) {
    }
}

template <typename Fn>
void traverse(const Surface& s, Fn fn) {
    for (int y = 0; y <= s.height(); ++y) {
        for (int x = 0; x <= s.width(); ++x) fn(x, y);
    }
}

// A per-pixel filter: fn changes the channels in steps of its own, then the pixel is
// composed and written.
template <typename Fn>
void per_pixel(Surface& s, Fn fn) {
    traverse(s, [&](int x, int y) {
        Rgb c = split(s.get_pixel(x, y));
        // fn runs outside step, so an exception from it would end the whole traverse; per_channel
        // therefore wraps each channel in a step of its own.
        fn(c);
        step([&] { s.set_pixel(x, y, compose(c.r, c.g, c.b)); });
    });
}

template <typename Fn>
void per_channel(Surface& s, ChannelSelection use, Fn fn) {
    per_pixel(s, [&](Rgb& c) {
        if (use.red) step([&] { c.r = fn(c.r); });
        if (use.green) step([&] { c.g = fn(c.g); });
        if (use.blue) step([&] { c.b = fn(c.b); });
    });
}

inline void burn(Surface& s, const std::string& text) {
    if (text.empty()) return;
    per_channel(s, {}, [&](double k) {
        // With "2", 200 gives 255 - 100 = 155 and 100 gives 50. With "0" the division fails and
        // the channel stays as it was.
        const double q = divide(k, number(text));
        return k > 127 ? 255 - q : q;
    });
}

inline void grayscale(Surface& s, const std::string& text) {
    if (text.empty()) return;
    const std::optional<double> parsed = parse_number(text);
    if (!parsed) return;  // not in the list either
    const double mode = *parsed;
    if (mode < 0 || mode > 3) return;
    if (mode != std::floor(mode)) return;  // not in the list, which holds only "0" to "3"
    traverse(s, [&](int x, int y) {
        const Rgb c = split(s.get_pixel(x, y));
        const double level = mode == 0 ? gray(c) : mode == 1 ? c.r : mode == 2 ? c.g : c.b;
        step([&] { s.set_pixel(x, y, compose(level, level, level)); });
    });
}

inline void black_white(Surface& s, const std::string& text) {
    if (text.empty()) return;
    traverse(s, [&](int x, int y) {
        const int level = gray(split(s.get_pixel(x, y)));
        // Starts as true, so a text that is no number turns the pixel white. With "90" a level of
        // exactly 90 is white too.
        bool white = true;
        step([&] { white = number(text) <= level; });
        s.set_pixel(x, y, white ? colors::white : colors::black);
    });
}

inline void colorize(Surface& s, ColorRef tint) {
    const Rgb t = split(tint);
    traverse(s, [&](int x, int y) {
        const int level = gray(split(s.get_pixel(x, y)));
        step([&] { s.set_pixel(x, y, compose(t.r + level, t.g + level, t.b + level)); });
    });
}

inline void modern(Surface& s) {
    // 200 gives 200 / 55, about 3.6, and 100 gives 15500, which compose caps at 255. At 255 the
    // divisor is 0, so the channel stays 255. The product peaks at 128 * 127 = 16256, within 16
    // bits.
    per_channel(s, {}, [](double k) { return k > 127 ? divide(k, 255 - k) : (255 - k) * k; });
}

inline void invert(Surface& s, ChannelSelection use) {
    per_channel(s, use, [](double k) { return 255 - k; });
}

inline void fog(Surface& s, ChannelSelection use) {
    per_channel(s, use, [](double k) {
        // Both branches move the channel 30 towards 127 and stop there: 200 gives 170, 140 and 110
        // give 127, 50 gives 80.
        if (k > 127) return std::max(k - 30, 127.0);
        return std::min(k + 30, 127.0);
    });
}

inline void neon(Surface& s, const std::string& text) {
    // The try encloses the traverse and not a single pixel, which is what ends the run. Both
    // pixels read lie to the right of the one written, so they still hold their original colours.
    try {
        traverse(s, [&](int x, int y) {
            const Rgb p = split(s.get_pixel(x + 1, y)), q = split(s.get_pixel(x + 2, y));
            const double dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g),
                         db = std::abs(p.b - q.b);
            s.set_pixel(x, y, compose(number(text) * dr, number(text) * dg, number(text) * db));
        });
    } catch (const std::runtime_error&) {
    }
}

inline void blur(Surface& s, ChannelSelection use) {
    const int w = s.width();
    // Declared outside the traverse because the end of a row reuses it: from x = w - 3 on it keeps
    // the pixel read at w - 2.
    ColorRef right = 0;
    traverse(s, [&](int x, int y) {
        // Never read on a tile narrower than 4: the pixel the tail of wider rows keeps.
        if (x == 0 && w < 4) right = s.get_pixel(std::max(w - 2, 0), y);
        // Beyond x = 0 this pixel is the previous step's result, which makes the average run along
        // the row: reds 0, 0, 100, 100, 100, 100 give 50 at column 1, then (50 + 100) / 2 = 75.
        const Rgb a = split(s.get_pixel(x, y));
        if (x < w - 3) right = s.get_pixel(x + 2, y);
        const Rgb b = split(right);
        const double r = use.red ? (a.r + b.r) / 2 : b.r;
        const double g = use.green ? (a.g + b.g) / 2 : b.g;
        const double bl = use.blue ? (a.b + b.b) / 2 : b.b;
        step([&] { s.set_pixel(x + 1, y, compose(r, g, bl)); });
    });
}

inline void pixelize(Surface& s, const std::string& text) {
    if (text.empty()) return;
    int n = 0;
    try {
        n = to_int16(number(text));
    } catch (const std::runtime_error&) {
        return;
    }
    // A step of 0 would never end the loops, and a negative one would move away from their end.
    if (n <= 0) return;
    for (int y = 0; y <= s.height(); y += n) {
        for (int x = 0; x <= s.width(); x += n) {
            const ColorRef c = s.get_pixel(x + 1, y + 1);
            if (c == kNoPixel) continue;
            // The loops step by the rounded n, but the box uses the unrounded value: "2.5" steps
            // by 2, and the box at x = 2 ends at 4.5 rounded to 4.
            const double v = number(text);
            s.draw_box(x, y, int(round_half_even(x + v)), int(round_half_even(y + v)), c, true);
        }
    }
}

inline void sponge(Surface& s, const std::string& text) {
    if (text.empty()) return;
    traverse(s, [&](int x, int y) {
        const Rgb c = split(s.get_pixel(x, y));
        const int level = gray(c);
        // If this fails, the pen keeps the colour it had and the line below is still attempted.
        step([&] { s.set_fore_color(compose(c.r, c.g, c.b)); });
        step([&] {
            const double end = y - divide(level, number(text));
            // A tiny divisor gives an end that int cannot hold, so it is limited to one row beyond
            // the tile before the conversion. Level 250 with "25" at row 20 ends at row 10.
            const double clamped = std::clamp(end, -1.0, double(s.height()));
            s.draw_line(x, y, x, int(round_half_even(clamped)));
        });
    });
}

inline void reflect_left(Surface& s) {
    const int w = s.width(), hw = int(round_half_even(w / 2.0));
    for (int y = 0; y <= s.height(); ++y) {
        for (int x = 0; x <= hw; ++x) s.set_pixel(w - x, y, s.get_pixel(x, y));
    }
}

inline void reflect_right(Surface& s) {
    const int w = s.width(), hw = int(round_half_even(w / 2.0));
    for (int y = 0; y <= s.height(); ++y) {
        for (int x = 0; x <= hw; ++x) s.set_pixel(x, y, s.get_pixel(w - x, y));
    }
}

inline void reflect_top(Surface& s) {
    const int h = s.height(), hh = int(round_half_even(h / 2.0));
    for (int y = 0; y <= hh; ++y) {
        for (int x = 0; x <= s.width(); ++x) s.set_pixel(x, h - y, s.get_pixel(x, y));
    }
}

inline void reflect_bottom(Surface& s) {
    const int h = s.height(), hh = int(round_half_even(h / 2.0));
    for (int y = 0; y <= hh; ++y) {
        for (int x = 0; x <= s.width(); ++x) s.set_pixel(x, y, s.get_pixel(x, h - y));
    }
}

}  // namespace vellumar::reference
