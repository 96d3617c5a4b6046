/*
 * Turns figures into pixel masks and combines them. Each figure hands a point test to one shared
 * loop, which fills a new stencil from it. The set operators then change their left side in place,
 * while growing and mirroring work on copies.
 */
#include "tilesets/stencil.h"

#include <algorithm>
#include <cmath>

#include "tilesets/noise.h"

namespace vellumar::art {
namespace {

template <class Inside>
Stencil where(Frame f, Inside inside) {
    Stencil s(f.w, f.h);
    for (int y = 0; y < f.h; ++y) {
        for (int x = 0; x < f.w; ++x) s.set(x, y, inside(x + 0.5, y + 0.5));
    }
    return s;
}

}  // namespace

bool Stencil::empty() const { return std::find(bits_.begin(), bits_.end(), 1) == bits_.end(); }

int Stencil::lowest_row() const {
    for (int y = h_ - 1; y >= 0; --y) {
        for (int x = 0; x < w_; ++x) {
            if ((*this)(x, y)) return y;
        }
    }
    return -1;
}

Stencil& Stencil::operator|=(const Stencil& o) {
    // Bits are paired by index, so both stencils must have the same width and height.
    for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] |= o.bits_[i];
    return *this;
}

Stencil& Stencil::operator-=(const Stencil& o) {
    for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] &= !o.bits_[i];
    return *this;
}

Stencil& Stencil::operator&=(const Stencil& o) {
    for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] &= o.bits_[i];
    return *this;
}

Stencil Stencil::grown(int r) const {
    Stencil s = *this;
    for (int i = 0; i < std::abs(r); ++i) {
        // Reading from a copy keeps each pass to one pixel; reading the stencil being written
        // would let growth run on along the scan.
        const Stencil prev = s;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                const bool any =
                    prev(x - 1, y) || prev(x + 1, y) || prev(x, y - 1) || prev(x, y + 1);
                // Pixels off the stencil read as unset, so shrinking also eats in from the tile's
                // borders.
                const bool all =
                    prev(x - 1, y) && prev(x + 1, y) && prev(x, y - 1) && prev(x, y + 1);
                s.set(x, y, r > 0 ? (prev(x, y) || any) : (prev(x, y) && all));
            }
        }
    }
    return s;
}

Stencil Stencil::flipped_x() const {
    Stencil s(w_, h_);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) s.set(x, y, (*this)(w_ - 1 - x, y));
    }
    return s;
}

Stencil ellipse(Frame f, double cx, double cy, double rx, double ry) {
    return where(f, [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    });
}

Stencil rect(Frame f, double x0, double y0, double x1, double y1) {
    return where(f, [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

Stencil polygon(Frame f, const std::vector<Point>& pts) {
    return where(f, [&](double x, double y) {
        bool in = false;
        // Counts the edges crossed to the right of the point; an odd count means inside. With no
        // points, j wraps around but the loop never runs, so nothing is covered.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point& a = pts[i];
            const Point& b = pts[j];
            // The first test passes only when the ends differ in y, which keeps the division from
            // meeting zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    });
}

Stencil stroke(Frame f, Point a, Point b, double width) {
    const double r = width / 2;
    return where(f, [=](double x, double y) {
        const double vx = b.x - a.x, vy = b.y - a.y;
        const double len2 = vx * vx + vy * vy;
        // t is the nearest place along the line, held to 0..1 so that the ends come out round.
        // When a equals b it stays 0 and the stroke is a dot.
        double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(x - (a.x + t * vx), y - (a.y + t * vy)) <= r;
    });
}

Stencil lump(Frame f, double cx, double cy, double rx, double ry, unsigned seed, double rough) {
    return where(f, [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        // Maps the angle to 0..64: a point straight right of the centre gives 32.
        const double around = (std::atan2(dy, dx) / (2 * 3.14159265358979) + 0.5) * 64;
        const double k = 1 + rough * line_noise(around, 64, Octaves{5, 2, 0.5}, {seed, seed});
        // k scales the radius, so k = 1.1 covers points up to 1.1 radii out.
        return dx * dx + dy * dy <= k * k;
    });
}

}  // namespace vellumar::art
