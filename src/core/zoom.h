#pragma once
// How large a surface pixel shows on screen: 2^shift screen pixels a side, from a quarter
// (25 %) to eight (800 %). Powers of two keep each zoomed-in pixel a square of whole screen
// pixels, and let each screen pixel of a zoomed-out view show one pixel of the surface, the
// first of its square: what a view shows is always the surface's own colours, never a blend.
//
// "Zoomed pixels" are the pixels of the surface as drawn at the zoom, from its corner.

#include <algorithm>
#include <cmath>

namespace vellumar {

class Zoom {
public:
    static constexpr int kSmallestShift = -2;  // 25 %
    static constexpr int kLargestShift = 3;    // 800 %

    constexpr Zoom() = default;  // 100 %
    static constexpr Zoom at_shift(int shift) {
        return Zoom(std::clamp(shift, kSmallestShift, kLargestShift));
    }
    // The step of that percentage; 100 % for one that is not a step.
    static constexpr Zoom at_percent(int percent) {
        for (int shift = kSmallestShift; shift <= kLargestShift; ++shift) {
            if (Zoom(shift).percent() == percent) return Zoom(shift);
        }
        return Zoom();
    }

    constexpr int shift() const { return shift_; }
    constexpr int percent() const { return shift_ >= 0 ? 100 << shift_ : 100 >> -shift_; }
    constexpr double scale() const {
        return shift_ >= 0 ? double(1 << shift_) : 1.0 / (1 << -shift_);
    }
    // The next step in and out, or this one at either end.
    constexpr Zoom in() const { return at_shift(shift_ + 1); }
    constexpr Zoom out() const { return at_shift(shift_ - 1); }

    // The surface pixel that zoomed pixel `zoomed` shows (also left of or above the corner).
    constexpr int surface_at(int zoomed) const {
        return shift_ >= 0 ? zoomed >> shift_ : zoomed * (1 << -shift_);
    }
    // The same for a position with a fraction: the pixel of the screen pixel that holds it.
    int surface_at(double zoomed) const { return surface_at(int(std::floor(zoomed))); }
    // The first zoomed pixel that shows surface pixel x or one right of it: where a surface
    // rectangle that starts (or ends) at x starts (or ends) zoomed. zoomed(width) is the
    // zoomed width.
    constexpr int zoomed(int x) const {
        return shift_ >= 0 ? x * (1 << shift_) : -((-x) >> -shift_);
    }

    constexpr bool operator==(const Zoom&) const = default;

private:
    constexpr explicit Zoom(int shift) : shift_(shift) {}
    int shift_ = 0;
};

}  // namespace vellumar
