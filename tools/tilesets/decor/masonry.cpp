/*
 * Draws dressed stone, hangings, a door, a flag and a cannon. The window and the door share
 * arched_opening, which paints a stone frame and hands back the hole inside it as a stencil; the
 * caller fills that stencil first and then uses it as a mask, so that bars, seams and straps end
 * at the opening's edge. draw_voussoirs recolours pixels that are already solid, so it has to
 * follow whatever fills the tile. The other pieces are layered from back to front.
 */
#include "tilesets/decor/masonry.h"

#include <cmath>

#include "tilesets/decor/figures.h"

namespace vellumar::art {

namespace {

// An arched opening `w` either side of the tile's middle, from `top` (the arch's crown) down
// to `bottom`, with its stone frame painted round it; the opening is left for the caller.
Stencil arched_opening(TileCanvas& c, double w, double top, double bottom, const Ramp& stone) {
    const double cx = c.size() / 2.0;
    // The circle's centre lies w below the crown, where the rectangle starts, so the two meet at
    // full width. bottom has to be lower than top + w for straight sides to remain.
    Stencil opening = rect(c, cx - w, top + w, cx + w, bottom) | ellipse(c, cx, top + w, w, w);
    Stencil frame = opening.grown(int(c.s(3))) - opening;
    Look f;
    f.base = stone.top() * 0.65;
    f.bevel = 1;
    f.relief = 1.2;
    f.embedded = true;
    paint(c, frame, stone, f);
    return opening;
}

}  // namespace

void draw_voussoirs(TileCanvas& c, double cx, double r, const Ramp& stone) {
    const double n = c.size(), ring = c.s(7);
    constexpr double kPi = 3.14159265358979;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.size(); ++x) {
            if (!c.is_solid(x, y)) continue;
            // Distances are taken from pixel centres to a point on the line y = n, and cx may lie
            // beyond the tile, so neighbouring tiles can each draw their part of one arch.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - n;
            const double d = std::hypot(dx, dy);
            if (d < r || d > r + ring || dy > 0) continue;
            const double a = std::atan2(-dy, dx);  // 0 on the right, pi on the left
            // Nine stones of 20 degrees fill the half circle; the odd number puts one, from 80 to
            // 100 degrees, at the crown. An angle of 50 degrees is 2.5 wedges: stone 2, u = 0.5,
            // so no joint, and the lighter tone of the even stones.
            const double wedge = kPi / 9;
            const double u = std::fmod(a, wedge) / wedge;
            const bool joint = u < 0.08 || d > r + ring - 1;
            double tone = stone.top() * 0.6 + (int(a / wedge) % 2 ? -0.5 : 0.4);
            if (d < r + 1.5) tone -= 1;  // the inner face, in shade
            if (u < 0.25) tone += 0.8;   // each stone's lit side
            c.put(x, y, joint ? stone.at(1) : stone.at(tone));
        }
    }
}

void draw_column(TileCanvas& c, ColumnPart part, const Ramp& stone) {
    const double n = c.size(), cx = n / 2.0, r = c.s(8);
    const double top = part == ColumnPart::Capital ? c.s(9) : 0;
    const double bottom = part == ColumnPart::Base ? n - c.s(9) : n;
    // A shaft fills the tile from edge to edge, while a capital or base gives up 9 at its own end.
    // The radius is the same in all three, so stacked parts line up.
    lathe(c, cx, bottom, {{0, r}, {bottom - top, r}}, stone, 0.3);
    for (double fx : {-0.55, -0.1, 0.35}) {
        for (int y = int(top); y < int(bottom); ++y) c.put(int(cx + fx * r), y, stone.at(1));
    }
    if (part == ColumnPart::Capital) {
        panel(c, cx - c.s(15), 0, cx + c.s(15), c.s(5), stone, stone.top() * 0.7, 0.3);
        lathe(c, cx, c.s(9), {{0, r}, {c.s(4), c.s(12)}}, stone, 0.2);
    }
    if (part == ColumnPart::Base) {
        lathe(c, cx, n - c.s(5), {{0, c.s(12)}, {c.s(4), r}}, stone, 0.2);
        panel(c, cx - c.s(15), n - c.s(5), cx + c.s(15), n, stone, stone.top() * 0.6, 0.3);
    }
}

void draw_window(TileCanvas& c, const Ramp& stone, const Ramp& glass, const Ramp& iron) {
    const double n = c.size(), cx = n / 2.0;
    const double w = c.s(11), top = c.s(9), bottom = n - c.s(8);
    Stencil opening = arched_opening(c, w, top, bottom, stone);
    Look g;
    g.base = glass.top() * 0.5;
    g.bevel = 2;
    g.relief = -1.5;  // set back in the wall: its top and left rims in shade
    g.outlined = false;
    paint(c, opening, glass, g);
    for (int y = 0; y < c.height(); ++y) {
        if (opening(int(cx), y)) c.put(int(cx), y, iron.at(1));
    }
    for (int x = 0; x < c.size(); ++x) {
        // This row is the middle of the straight part below the arch: on a tile 64 high that part
        // runs from 20 to 56 and the bar lies at 38.
        if (opening(x, int((top + bottom) / 2 + w / 2)))
            c.put(x, int((top + bottom) / 2 + w / 2), iron.at(1));
    }
    // The sill.
    panel(c, cx - w - c.s(5), bottom, cx + w + c.s(5), bottom + c.s(4), stone, stone.top() * 0.7,
          0.2);
}

void draw_banner(TileCanvas& c, const Ramp& cloth, const Ramp& trim, const Ramp& rod) {
    const double n = c.size(), cx = n / 2.0;
    panel(c, cx - c.s(14), 0, cx + c.s(14), c.s(3), rod, rod.top() * 0.6, 0);
    const double w = c.s(10), bottom = c.s(40);
    Look look;
    look.base = cloth.top() - 0.5;
    look.bevel = 2;
    look.relief = 1.2;
    look.grain = 0.3;
    paint(c,
          polygon(c, {{cx - w, c.s(3)},
                      {cx + w, c.s(3)},
                      {cx + w, bottom},
                      {cx, bottom - c.s(8)},
                      {cx - w, bottom}}),
          cloth, look);
    // The trim stops 12 above the tails, clear of the notch cut 8 deep between them.
    for (int y = int(c.s(8)); y < int(bottom - c.s(12)); ++y) {
        c.put(int(cx - w + c.s(3)), y, trim.at(trim.top()));
        c.put(int(cx + w - c.s(3)) - 1, y, trim.at(0));
    }
    Look emblem;
    emblem.base = trim.top();
    emblem.bevel = 1;
    emblem.embedded = true;
    emblem.outline = trim.at(0);
    paint(c, ellipse(c, cx, c.s(19), c.s(4.5), c.s(4.5)), trim, emblem);
}

}  // namespace vellumar::art

namespace vellumar::art {

void draw_door(TileCanvas& c, const Ramp& wood, const Ramp& stone, const Ramp& iron) {
    const double n = c.size(), cx = n / 2.0, w = c.s(12), top = c.s(10);
    Stencil door = arched_opening(c, w, top, n, stone);
    Look d;
    d.base = wood.top() * 0.5;
    d.bevel = 2;
    d.relief = -1.2;
    d.grain = 0.4;
    d.octaves = {12, 2, 0.5};
    d.outlined = false;
    paint(c, door, wood, d);
    // Seams 6 apart across a door 24 wide fall at 6, 12 and 18, making four boards; the limit
    // stops a fourth seam on the right edge.
    for (double x = cx - w + c.s(6); x < cx + w - 1; x += c.s(6)) {
        for (int y = 0; y < c.height(); ++y) {
            if (door(int(x), y)) c.put(int(x), y, wood.at(0));
        }
    }
    // Both straps lie below the arch, where the sides are straight, so testing the upper of their
    // two rows is enough.
    for (double y : {top + w + c.s(3), n - c.s(8)}) {
        for (int x = int(cx - w); x < int(cx + w * 0.3); ++x) {
            if (door(x, int(y))) c.put(x, int(y), iron.at(1)), c.put(x, int(y) + 1, iron.at(0));
        }
    }
    c.put(int(cx + w * 0.55), int(n - c.s(17)), iron.lightest());
}

void draw_flag(TileCanvas& c, const Ramp& cloth, const Ramp& pole) {
    const double n = c.size(), x = n * 0.3, g = ground(c);
    panel(c, x - c.s(1.5), c.s(3), x + c.s(1.5), g, pole, pole.top() * 0.6, 0);
    c.put(int(x), int(c.s(2)), pole.lightest());
    // The cloth ripples: its top and bottom edges follow the same wave.
    Stencil flag(c.size(), c.height());
    for (int px = int(x + c.s(1.5)); px < int(n - c.s(3)); ++px) {
        const double u = (px - x) / (n - x);
        // Multiplying by u holds the cloth still at the pole and lets it swing most at the free
        // end. The bottom edge also rises by up to 3, so the flag tapers.
        const double wave = std::sin(u * 7) * c.s(2) * u;
        for (int py = int(c.s(4) + wave); py < int(c.s(19) + wave - u * c.s(3)); ++py)
            flag.set(px, py);
    }
    Look look;
    look.base = cloth.top() - 0.5;
    look.bevel = 1.5;
    look.relief = 1;
    look.grain = 0.3;
    paint(c, flag, cloth, look);
}

void draw_cannon(TileCanvas& c, const Ramp& iron, const Ramp& wood) {
    const double n = c.size(), g = ground(c);
    // The barrel, lying, raised a little towards its mouth on the right.
    Look barrel;
    barrel.base = iron.top() * 0.5;
    barrel.bevel = 1.5;
    barrel.round = 1.4;
    barrel.centre = {n / 2, g - c.s(17)};
    barrel.radius = c.s(6);
    barrel.body = Look::Body::Lying;
    paint(c, stroke(c, {n * 0.2, g - c.s(14)}, {n * 0.88, g - c.s(20)}, c.s(11)), iron, barrel);
    panel(c, n * 0.84, g - c.s(26), n * 0.94, g - c.s(13), iron, iron.top() * 0.6, 0);
    // Covers the barrel's underside, so the barrel seems to rest in the carriage; the wheels
    // follow and stand in front of both.
    panel(c, n * 0.15, g - c.s(12), n * 0.75, g - c.s(6), wood, wood.top() * 0.6, 0.3);
    for (double wx : {n * 0.28, n * 0.62}) {
        Look wheel;
        wheel.base = wood.top() * 0.5;
        wheel.bevel = 2;
        wheel.relief = 1.2;
        paint(c, ellipse(c, wx, g - c.s(7), c.s(7), c.s(7)), wood, wheel);
        c.put(int(wx), int(g - c.s(7)), iron.at(1));
    }
}

}  // namespace vellumar::art
