#pragma once
// Where a turned picture reads its source: the turn back about the two centres, and the
// source area a destination pixel may read. Every way of drawing a turn goes through these,
// so that all of them draw the same pixels and leave the same ones undrawn.

#include <cmath>

#include "core/number_rules.h"

namespace vellumar {

inline constexpr double kRadiansPerDegree = 0.017453292519943;
// The source centre lies a hair past the middle, so that at 0 degrees every position falls
// just inside its own pixel instead of on the edge between two.
inline constexpr double kSourceCentre = 0.500001;

// Where one destination row reads the source. Every pixel's position is computed by the
// same expression, so a row's bounds agree with its pixels to the last bit.
struct RowMapping {
    double c, s;        // cosine and sine of the turn back
    double cxd;         // destination centre, x
    double cxs, cys;    // source centre
    double dy_s, dy_c;  // the row's offset from the destination centre, times s and c

    double sx(int x) const {
        const double dx = x - cxd;
        return dx * c - dy_s + cxs;
    }
    double sy(int x) const {
        const double dx = x - cxd;
        return dx * s + dy_c + cys;
    }
};

struct TurnGeometry {
    RowMapping centre;  // dy_s and dy_c are those of each row
    double cyd;         // destination centre, y
    // The valid source area: (floor(sx), floor(sy)) within 0 <= ix < right, 0 <= iy < bottom.
    int right, bottom;

    // An angle whose cosine is not a number (an infinite one) draws nothing.
    bool draws_nothing() const { return std::isnan(centre.c) || std::isnan(centre.s); }
    RowMapping row(int y) const {
        RowMapping m = centre;
        const double dy = y - cyd;
        m.dy_s = dy * m.s;
        m.dy_c = dy * m.c;
        return m;
    }
    // Since right and bottom are whole numbers, the floor lies in the area exactly when the
    // position does; a position beyond the 16-bit range is outside either way.
    bool inside(double sx, double sy) const {
        return sx >= 0 && sx < right && sy >= 0 && sy < bottom;
    }
};

// A ws x hs source turned clockwise by `degrees` onto a wd x hd destination.
inline TurnGeometry turn_geometry(int ws, int hs, int wd, int hd, double degrees) {
    const double a = degrees * kRadiansPerDegree * -1;
    TurnGeometry g{};
    g.centre.c = std::cos(a);
    g.centre.s = std::sin(a);
    g.centre.cxd = wd * 0.5;
    g.centre.cxs = ws * kSourceCentre;
    g.centre.cys = hs * kSourceCentre;
    g.cyd = hd * 0.5;
    // nearest(-0.5) = 0 on the left and top; nearest(Ws - 0.5) on the right, which is Ws for
    // an even width and Ws - 1 for an odd one; the same below.
    g.right = int(round_half_even(ws - 0.5));
    g.bottom = int(round_half_even(hs - 0.5));
    return g;
}

}  // namespace vellumar
