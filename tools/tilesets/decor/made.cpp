/*
 * Draws props that stand on the ground of a tile or hang into it, straight onto the caller's
 * canvas. Most take the ground line from ground(c) and the middle from half the canvas width, turn
 * their measures into pixels through c.s, and lay down panels, lathed bodies and painted stencils
 * from back to front. The order of calls is therefore part of the drawing, and the drum's hoops
 * and the cone's band also read the finished body back through is_solid. Nothing is kept between
 * calls.
 */
#include "tilesets/decor/made.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tilesets/decor/figures.h"

namespace vellumar::art {
namespace {

void bolt(TileCanvas& c, int x, int y, const Ramp& r) {
    c.put(x, y, r.lightest());
    c.put(x + 1, y + 1, r.darkest());
}

}  // namespace

void draw_crate(TileCanvas& c, const Crate& k) {
    const double g = ground(c), cx = c.size() / 2.0;
    // Everything but size and place comes from k, so a stacked crate gets the same brace, mark and
    // boards as the one below it.
    auto one = [&](double size, double x0, double bottom) {
        const double y0 = bottom - size, x1 = x0 + size;
        const Ramp& r = *k.ramp;
        panel(c, x0, y0, x1, bottom, r, r.top() * 0.5, 0.5);
        const double rim = std::max(3.0, size / 7);
        // The frame of planks round the front, lighter than the boards inside.
        for (const auto& [a, b, cc, d] : {std::array<double, 4>{x0, y0, x1, y0 + rim},
                                          std::array<double, 4>{x0, bottom - rim, x1, bottom},
                                          std::array<double, 4>{x0, y0, x0 + rim, bottom},
                                          std::array<double, 4>{x1 - rim, y0, x1, bottom}}) {
            panel(c, a, b, cc, d, r, r.top() * 0.7, 0.3);
        }
        if (!k.metal) {
            // Board seams a fifth of the size apart, clear of the frame. With size 32 and y0 at 0
            // they fall at about 10.97, 17.37 and 23.77; the next, 30.17, is past the limit of
            // 26.43.
            for (double y = y0 + rim + size / 5; y < bottom - rim - 1; y += size / 5) {
                draw_line(c, {x0 + rim, y}, {x1 - rim - 1, y}, r.at(1));
            }
        }
        if (k.brace) {
            Look look;
            look.base = r.top() * 0.7;
            look.bevel = 1;
            look.outline = r.at(1);
            paint(c, stroke(c, {x0 + rim, bottom - rim - 1}, {x1 - rim - 1, y0 + rim}, rim * 0.9),
                  r, look);
        }
        if (k.mark) {
            const Ramp& m = *k.mark;
            const double mx = (x0 + x1) / 2, my = (y0 + bottom) / 2, s = size / 5;
            Look look;
            look.base = m.top();
            look.bevel = 0.5;
            look.relief = 0;
            look.outline = m.darkest();
            // Joining both bars into one stencil first lets the outline run round the whole cross
            // and not across its middle.
            paint(c,
                  rect(c, mx - s / 2.4, my - s, mx + s / 2.4, my + s) |
                      rect(c, mx - s, my - s / 2.4, mx + s, my + s / 2.4),
                  m, look);
        }
        // The extra 2 on the right and at the bottom is the bolt's own width. On a crate from 0 to
        // 32 the inset is 2, so bolts cover columns 2 and 3 and columns 28 and 29, with two
        // columns free outside each pair.
        const int inset = int(rim / 2);
        for (const auto& [bx, by] : {std::pair<double, double>{x0 + inset, y0 + inset},
                                     {x1 - inset - 2, y0 + inset},
                                     {x0 + inset, bottom - inset - 2},
                                     {x1 - inset - 2, bottom - inset - 2}}) {
            bolt(c, int(bx), int(by), r);
        }
    };
    const double size = c.s(k.size);
    one(size, cx - size / 2, g);
    if (k.stacked) {
        const double small = size * 0.62;
        one(small, cx - small / 2 + c.s(2), g - size);
    }
}

void draw_drum(TileCanvas& c, const Drum& d) {
    const double g = ground(c), cx = c.size() / 2.0;
    const double h = c.s(d.height), r = c.s(d.radius);
    if (d.wooden) {
        lathe(c, cx, g, {{0, r * 0.8}, {h * 0.5, r}, {h, r * 0.8}}, *d.ramp, 0.4);
        for (double u : {-0.55, -0.2, 0.2, 0.55}) {
            for (int y = int(g - h + 2); y < int(g - 2); ++y) {
                if (c.is_solid(int(cx + u * r), y)) c.put(int(cx + u * r), y, d.ramp->at(1));
            }
        }
    } else {
        lathe(c, cx, g, {{0, r}, {h, r}}, *d.ramp, 0.3);
        if (d.stripe) {
            for (int y = int(g - h * 0.62); y < int(g - h * 0.38); ++y) {
                for (int x = int(cx - r) + 1; x < int(cx + r) - 1; ++x) {
                    // x + y is constant along a rising diagonal, so dividing by 3 makes slanting
                    // bars three pixels wide in a row: sums 6 to 8 are dark, 9 to 11 take the
                    // stripe's colour.
                    const bool dark = ((x + y) / 3) % 2 == 0;
                    const double lit = 1 - (x - (cx - r)) / (2 * r);
                    c.put(x, y, dark ? d.ramp->at(1) : d.stripe->at(lit * d.stripe->top() + 0.4));
                }
            }
        }
    }
    // Hoops, and the rim of the lid seen a little from above.
    for (double u : {0.12, 0.88}) {
        const int y = int(g - h * u);
        for (int x = 0; x < c.size(); ++x) {
            // Testing for solid pixels makes the hoop follow the body's outline, bulging or
            // straight. The loop covers the full row, so anything else already drawn there is
            // coloured too.
            if (c.is_solid(x, y) && c.is_solid(x, y - 1)) {
                const double lit = 1 - (x - (cx - r)) / (2 * r);
                c.put(x, y, d.hoops->at(lit * d.hoops->top()));
            }
        }
    }
    Look lid;
    lid.base = d.ramp->top() - 1;
    lid.bevel = 1;
    lid.relief = -1;
    // Comes last to cover the body's top rows. Before scaling, the lid ends 4 below the top edge,
    // so on a drum 34 tall it stops at 30, just over the upper hoop at 29.92.
    paint(c, ellipse(c, cx, g - h + c.s(1.5), r - 1, c.s(2.5)), *d.ramp, lid);
}

void draw_sign(TileCanvas& c, const Sign& s) {
    const double g = ground(c), cx = c.size() / 2.0;
    const Ramp& w = *s.wood;
    panel(c, cx - c.s(2), g - c.s(30), cx + c.s(2), g, w, w.top() * 0.45, 0.3);
    if (s.paint) {
        const Ramp& p = *s.paint;
        Look look;
        look.base = p.top();
        look.bevel = 1.5;
        look.relief = 1;
        look.outline = p.darkest();
        const double top = g - c.s(44), bottom = g - c.s(22);
        paint(c, polygon(c, {{cx, top}, {cx + c.s(13), bottom}, {cx - c.s(13), bottom}}), p, look);
        panel(c, cx - c.s(1.2), top + c.s(8), cx + c.s(1.6), bottom - c.s(6), p, 0, 0);
        panel(c, cx - c.s(1.2), bottom - c.s(4), cx + c.s(1.6), bottom - c.s(2), p, 0, 0);
        // A warning triangle is finished here, so arrow and snow have no effect once paint is set.
        return;
    }
    const double top = g - c.s(34), bottom = g - c.s(20);
    if (s.arrow) {
        Look look;
        look.base = w.top() - 1;
        look.bevel = 1.5;
        look.relief = 1.2;
        look.grain = 0.4;
        look.octaves = {10, 2, 0.5};
        paint(c,
              polygon(c, {{cx - c.s(16), top},
                          {cx + c.s(10), top},
                          {cx + c.s(18), (top + bottom) / 2},
                          {cx + c.s(10), bottom},
                          {cx - c.s(16), bottom}}),
              w, look);
    } else {
        panel(c, cx - c.s(16), top, cx + c.s(16), bottom, w, w.top() - 1, 0.4);
    }
    // The board is 14 tall before scaling and strokes must stay 3 above its foot, so two fit, 4.5
    // and 9 below the top.
    for (double y = top + c.s(4.5); y < bottom - c.s(3); y += c.s(4.5)) {
        draw_line(c, {cx - c.s(11), y}, {cx + c.s(s.arrow ? 6 : 11), y}, w.at(1));
    }
    if (s.snow) {
        for (int x = int(cx - c.s(16)); x < int(cx + c.s(s.arrow ? 12 : 16)); ++x) {
            c.put(x, int(top) - 1, s.snow->at(s.snow->top() - 1));
            c.put(x, int(top) - 2, s.snow->lightest());
            if (x % 4 == 1) c.put(x, int(top) - 3, s.snow->lightest());
        }
    }
}

void draw_fence(TileCanvas& c, const Ramp& wood) {
    const double g = ground(c), n = c.size();
    for (double y : {g - c.s(22), g - c.s(11)})
        panel(c, 0, y, n, y + c.s(4), wood, wood.top() * 0.6, 0.4);
    // Posts at a quarter and three quarters stay evenly spaced across joined tiles: 16 and 48 on a
    // tile 64 wide, then 80 on the next. They come after the rails to stand in front.
    for (double x : {n * 0.25, n * 0.75}) {
        panel(c, x - c.s(3), g - c.s(28), x + c.s(3), g, wood, wood.top() * 0.55, 0.4);
        c.put(int(x) - 1, int(g - c.s(28)) - 1, wood.at(1));
        c.put(int(x), int(g - c.s(28)) - 1, wood.at(1));
    }
}

void draw_lamp_post(TileCanvas& c, const Ramp& iron, const Ramp& glow) {
    const double g = ground(c), cx = c.size() / 2.0;
    lathe(c, cx, g, {{0, c.s(6)}, {c.s(3), c.s(5)}, {c.s(5), c.s(2.5)}, {c.s(60), c.s(1.8)}}, iron,
          0.2);
    const double lamp = g - c.s(60);
    // The lantern: a glowing pane under a roof.
    panel(c, cx - c.s(6), lamp - c.s(14), cx + c.s(6), lamp, glow, glow.top() - 0.5, 0.2);
    draw_line(c, {cx, lamp - c.s(14)}, {cx, lamp - 1}, iron.at(1));
    Look roof;
    roof.base = iron.top() * 0.6;
    roof.bevel = 1;
    paint(c,
          polygon(
              c,
              {{cx - c.s(9), lamp - c.s(14)}, {cx, lamp - c.s(21)}, {cx + c.s(9), lamp - c.s(14)}}),
          iron, roof);
    panel(c, cx - c.s(7), lamp, cx + c.s(7), lamp + c.s(2.5), iron, iron.top() * 0.6, 0);
}

void draw_snowman(TileCanvas& c, const Snowman& s) {
    const double g = ground(c), cx = c.size() / 2.0;
    const double r[3] = {c.s(12), c.s(9), c.s(6.5)};
    double base = g;
    double centre[3];
    for (int i = 0; i < 3; ++i) {
        // A ball's half height is 0.92 of its radius, so it just touches its base, and the next
        // base lies 0.72 of the radius above the centre, sinking each ball into the one below. For
        // radii 12, 9 and 6.5 the centres stand 11.04, 27.96 and 40.42 above the ground.
        centre[i] = base - r[i] * 0.92;
        base = centre[i] - r[i] * 0.72;
    }
    // Arms behind the body.
    draw_line(c, {cx - r[1] + 1, centre[1]}, {cx - r[1] - c.s(9), centre[1] - c.s(7)},
              s.wood->at(1));
    draw_line(c, {cx + r[1] - 1, centre[1]}, {cx + r[1] + c.s(8), centre[1] - c.s(9)},
              s.wood->at(2));
    for (int i = 0; i < 3; ++i) {
        Look look;
        look.base = s.snow->top() - 0.8;
        look.bevel = 1;
        look.relief = 0.5;
        look.round = 1.8;
        look.centre = {cx - r[i] * 0.3, centre[i] - r[i] * 0.3};
        look.radius = r[i];
        Stencil ball = ellipse(c, cx, centre[i], r[i], r[i] * 0.92);
        // The lowest ball ends exactly on the ground line; the cut removes pixels that rounding
        // may put below it.
        if (i == 0) ball -= rect(c, 0, g, c.size(), g + 20);
        paint(c, ball, *s.snow, look);
    }
    const double face = centre[2];
    c.put(int(cx - c.s(2.5)), int(face - c.s(1.5)), s.coal->at(0));
    c.put(int(cx + c.s(2)), int(face - c.s(1.5)), s.coal->at(0));
    for (int i = 0; i < int(c.s(6)); ++i) {
        c.put(int(cx) + i, int(face + c.s(1)), s.carrot->at(i < 2 ? s.carrot->top() : 0));
    }
    for (double y : {centre[1] - c.s(3), centre[1] + c.s(2), centre[0] - c.s(4)}) {
        c.put(int(cx), int(y), s.coal->at(0));
        c.put(int(cx), int(y) + 1, s.coal->at(1));
    }
    // The scarf round the neck, its end hanging down on the right.
    const double neck = centre[2] + r[2] * 0.8;
    panel(c, cx - r[2] - 1, neck - c.s(2), cx + r[2] + 1, neck + c.s(2), *s.scarf,
          s.scarf->top() - 0.5, 0.2);
    panel(c, cx + c.s(2), neck, cx + c.s(6), neck + c.s(9), *s.scarf, s.scarf->top() - 1, 0.2);
}

void draw_urn(TileCanvas& c, const Ramp& stone, const Ramp* plant) {
    const double g = ground(c), cx = c.size() / 2.0;
    lathe(c, cx, g,
          {{0, c.s(8)},
           {c.s(3), c.s(8)},
           {c.s(4), c.s(4)},
           {c.s(7), c.s(4)},
           {c.s(10), c.s(9)},
           {c.s(20), c.s(11)},
           {c.s(25), c.s(9)},
           {c.s(27), c.s(11)},
           {c.s(29), c.s(11)}},
          stone, 0.3);
    if (!plant) return;
    Rng rng(c.seed());
    for (int i = 0; i < 9; ++i) {
        const double x = cx + rng.uniform(-c.s(8), c.s(8));
        // The lean is 0.6 of the distance from the middle, so blades fan outwards over the lip:
        // one rooted 5 to the right leans 3 to the right.
        sway({x, g - c.s(29)}, c.s(rng.uniform(6, 14)), (x - cx) * 0.6, 0,
             [&](int px, int py, double t) {
                 c.put(px, py, plant->at(1 + t * (plant->top() - 1)));
             });
    }
}

void draw_bench(TileCanvas& c, const Ramp& wood, const Ramp& iron) {
    const double g = ground(c), n = c.size();
    for (double x : {n * 0.2, n * 0.8}) {
        panel(c, x - c.s(2), g - c.s(14), x + c.s(2), g, iron, iron.top() * 0.5, 0);
        panel(c, x - c.s(1.5), g - c.s(26), x + c.s(1.5), g - c.s(14), iron, iron.top() * 0.5, 0);
    }
    panel(c, n * 0.08, g - c.s(16), n * 0.92, g - c.s(12), wood, wood.top() * 0.7, 0.4);
    panel(c, n * 0.08, g - c.s(25), n * 0.92, g - c.s(21), wood, wood.top() * 0.6, 0.4);
}

void draw_traffic_cone(TileCanvas& c, const Ramp& orange, const Ramp& band) {
    const double g = ground(c), cx = c.size() / 2.0;
    panel(c, cx - c.s(12), g - c.s(3), cx + c.s(12), g, orange, orange.top() * 0.4, 0);
    lathe(c, cx, g - c.s(3), {{0, c.s(8)}, {c.s(24), c.s(2)}}, orange, 0.2);
    for (int y = int(g - c.s(17)); y < int(g - c.s(12)); ++y) {
        for (int x = 0; x < c.size(); ++x) {
            // Asking for solid neighbours on both sides leaves the cone's edge pixels as they
            // were, so its outline runs unbroken past the band.
            if (c.is_solid(x, y) && c.is_solid(x - 1, y) && c.is_solid(x + 1, y)) {
                // The cone is less than 6 wide either side here, 5.75 at the band's foot, which
                // keeps lit between 0 and 1.
                const double lit = 1 - (x - (cx - c.s(6))) / c.s(12);
                c.put(x, y, band.at(lit * band.top() + 0.3));
            }
        }
    }
}

void draw_sled(TileCanvas& c, const Ramp& wood, const Ramp& runner) {
    const double g = ground(c), n = c.size();
    // The runners: a bar along the ground curling up at the front (the right).
    panel(c, n * 0.12, g - c.s(3), n * 0.78, g, runner, runner.top() * 0.6, 0);
    for (double a = 0; a < 2.6; a += 0.08) {
        // The curl starts inside the bar, 2 above the ground at a = 0, swings out by 6 a quarter
        // turn later and bends back to about 3 out and 11 up at the end. The small step keeps the
        // pixels touching.
        const int x = int(n * 0.78 + std::sin(a) * c.s(6)),
                  y = int(g - c.s(7) + std::cos(a) * c.s(5));
        c.put(x, y, runner.at(runner.top() * 0.6));
        c.put(x, y + 1, runner.at(0));
    }
    for (double x : {n * 0.25, n * 0.62})
        panel(c, x - c.s(1.5), g - c.s(10), x + c.s(1.5), g - c.s(3), runner, 1, 0);
    // The seat of slats.
    for (int k = 0; k < 4; ++k) {
        // Slats 7.5 wide every 8.5 leave a gap of 1 between them.
        const double x0 = n * 0.14 + k * c.s(8.5);
        panel(c, x0, g - c.s(14), x0 + c.s(7.5), g - c.s(9.5), wood,
              wood.top() * 0.6 + (k % 2) * 0.4, 0.3);
    }
}

void draw_block(TileCanvas& c, const Ramp& ramp, double size) {
    const double g = ground(c), cx = c.size() / 2.0, s = c.s(size);
    panel(c, cx - s / 2, g - s, cx + s / 2, g, ramp, ramp.top() * 0.5, 0.3);
    // A glint across the front, and the top face catching the light.
    for (int i = 0; i < int(s * 0.6); ++i) {
        // Rises 0.9 of a row per column from near the lower left corner; a block 32 wide gets 19
        // pixels, climbing about 16 rows.
        c.put(int(cx - s / 2 + 3 + i), int(g - 3 - i * 0.9), ramp.at(ramp.top()));
    }
    for (int x = int(cx - s / 2) + 1; x < int(cx + s / 2) - 1; ++x)
        c.put(x, int(g - s) + 1, ramp.lightest());
}

void draw_chain(TileCanvas& c, const Ramp& iron, const Ramp* glow) {
    const double cx = c.size() / 2.0;
    const double end = glow ? c.s(24) : c.s(36);
    for (int y = 0; y < int(end); ++y) {
        // Links are four rows tall and alternate: rows 0 to 3 show an open loop with both sides
        // and closed ends, rows 4 to 7 the next link edge on, as a single line of pixels.
        const int link = y / 4;
        const bool side = link % 2 == 0;
        if (side) {
            c.put(int(cx) - 1, y, iron.at(2));
            c.put(int(cx) + 1, y, iron.at(1));
            if (y % 4 == 0 || y % 4 == 3) c.put(int(cx), y, iron.at(2));
        } else {
            c.put(int(cx), y, iron.at(y % 4 == 1 ? 3 : 2));
        }
    }
    if (!glow) {
        // A hook.
        for (double a = 0; a < 3.6; a += 0.1) {
            // Starts just above the chain's end so the two join, bulges right, and passes the
            // bottom before turning up on the left, since 3.6 is a little more than half a circle.
            c.put(int(cx + std::sin(a) * c.s(4)), int(end + c.s(3) - std::cos(a) * c.s(4)),
                  iron.at(2));
        }
        return;
    }
    const double top = end;
    Look roof;
    roof.base = iron.top() * 0.6;
    paint(c, polygon(c, {{cx - c.s(8), top + c.s(6)}, {cx, top}, {cx + c.s(8), top + c.s(6)}}),
          iron, roof);
    panel(c, cx - c.s(6), top + c.s(6), cx + c.s(6), top + c.s(18), *glow, glow->top() - 0.5, 0.2);
    draw_line(c, {cx, top + c.s(6)}, {cx, top + c.s(17)}, iron.at(1));
    panel(c, cx - c.s(7), top + c.s(18), cx + c.s(7), top + c.s(20.5), iron, iron.top() * 0.6, 0);
}

}  // namespace vellumar::art
