/*
 * Draws plants, from hanging strands to whole trees. Functions that vary their shape start an Rng
 * from the canvas's seed and hand it by reference to the helpers, so one seed gives one picture,
 * and adding, dropping or reordering a random draw changes whatever is drawn after it. Within a
 * plant, stems and trunks come first, then caps or crowns over them, then small details placed
 * where the finished shape allows. Snow comes last because it looks for the topmost pixels of what
 * is there.
 */
#include "tilesets/decor/plants.h"

#include <algorithm>
#include <cmath>

#include "tilesets/decor/figures.h"

namespace vellumar::art {
namespace {

constexpr double kPi = 3.14159265358979;

void leaf(TileCanvas& c, const Ramp& leaves, double cx, double cy, double rx, double ry) {
    Look look;
    look.base = leaves.top() - 1.5;
    look.bevel = 1;
    look.relief = 1.5;
    paint(c, ellipse(c, cx, cy, rx, ry), leaves, look);
}

// Blades at the foot of a plant, so that it grows out of the grass it stands on.
void foot_blades(TileCanvas& c, const Ramp& blades, double cx, double width, Rng& rng) {
    const double g = ground(c);
    // width is in pixels, already scaled. A bed 51.2 wide gets 25 + 2 = 27 blades, and the extra 2
    // keep a very narrow foot from being bare.
    const int count = int(width / 2) + 2;
    for (int i = 0; i < count; ++i) {
        const double x = cx - width / 2 + rng.uniform(0, width);
        const double h = c.s(rng.uniform(3, 7));
        sway({x, g - 0.5}, h, rng.uniform(-2, 2), 0, [&](int px, int py, double t) {
            c.put(px, py, blades.at(1 + t * (blades.top() - 1)));
        });
    }
}

void bloom(TileCanvas& c, const Flowers& f, double x, double y, Rng& rng) {
    const Ramp& p = *f.petals;
    const double r = c.s(4.2);
    switch (f.bloom) {
        case Bloom::Daisy: {
            const int petals = 6;
            // Only this kind of flower takes a random number here, so switching the kind also
            // changes the flowers and blades that follow for the same seed.
            const double turn = rng.uniform(0, kPi);
            for (int i = 0; i < petals; ++i) {
                const double a = turn + 2 * kPi * i / petals;
                // Petal centres 0.9 r out and 60 degrees apart are also 0.9 r from each other,
                // less than two petal radii of 0.6 r, so the petals overlap into a closed ring.
                const double px = x + std::cos(a) * r * 0.9, py = y + std::sin(a) * r * 0.9;
                Look look;
                look.base = p.top() - (std::sin(a) > 0.3 ? 1 : 0);
                look.bevel = 0.5;
                look.relief = 0;
                paint(c, ellipse(c, px, py, r * 0.6, r * 0.6), p, look);
            }
            c.put(int(x), int(y), f.heart);
            c.put(int(x) + 1, int(y), f.heart);
            c.put(int(x), int(y) + 1, f.heart);
            break;
        }
        case Bloom::Tulip: {
            Look look;
            look.base = p.top() - 0.5;
            look.bevel = 1.5;
            look.relief = 1.5;
            paint(c,
                  polygon(c, {{x - r, y - r * 1.3},
                              {x - r * 0.3, y - r * 0.6},
                              {x, y - r * 1.5},
                              {x + r * 0.3, y - r * 0.6},
                              {x + r, y - r * 1.3},
                              {x + r * 0.8, y + r * 0.6},
                              {x - r * 0.8, y + r * 0.6}}),
                  p, look);
            break;
        }
        case Bloom::Bell: {
            Look look;
            look.base = p.top() - 0.5;
            look.bevel = 1;
            look.relief = 1.2;
            paint(c, ellipse(c, x, y, r * 0.8, r * 1.1), p, look);
            c.put(int(x), int(y + r * 1.1), f.heart);
            break;
        }
    }
}

// A crown of overlapping lumps of leaves, lit from the top left.
void crown(TileCanvas& c, const Ramp& leaves, double cx, double cy, double rx, double ry, int lumps,
           Rng& rng) {
    struct Lump {
        double x, y, r;
    };
    std::vector<Lump> parts;
    for (int i = 0; i < lumps; ++i) {
        const double a = 2 * kPi * i / lumps + rng.uniform(-0.4, 0.4);
        // The first lump sits in the middle so that the ring of others leaves no hole. It skips
        // this random draw but has already taken one for its angle.
        const double d = i == 0 ? 0 : rng.uniform(0.45, 0.7);
        // Lumps can reach past rx: with rx and ry both 22, a lump 15.4 out with a radius of 15.4,
        // widened by 1.1 when painted, goes to about 32.3 from the middle before its uneven edge.
        parts.push_back({cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d * 0.8,
                         std::min(rx, ry) * rng.uniform(0.5, 0.7)});
    }
    // Back (lower right) first, so the lit lumps lie over the shaded ones.
    std::sort(parts.begin(), parts.end(),
              [](const Lump& a, const Lump& b) { return a.x + a.y > b.x + b.y; });
    for (const Lump& l : parts) {
        Look look;
        look.base = leaves.top() * 0.55;
        look.bevel = 2;
        look.relief = 1.2;
        look.grain = 0.9;
        look.octaves = {8, 2, 0.5};
        look.round = 1.6;
        look.centre = {l.x, l.y};
        look.radius = l.r;
        paint(c, lump(c, l.x, l.y, l.r * 1.1, l.r, rng.next(), 0.15), leaves, look);
    }
}

void snow_on_top(TileCanvas& c, const Ramp& snow, int rows) {
    for (int x = 0; x < c.size(); ++x) {
        // y ends on the first pixel of the column that is not clear, or at the canvas height if
        // the column is empty, and then the loop over k does nothing.
        int y = 0;
        while (y < c.height() && c.is_clear(x, y)) ++y;
        for (int k = 0; k < rows && y + k < c.height(); ++k) {
            if (c.is_clear(x, y + k)) break;
            // Recolours pixels and adds none, so the plant keeps its height. The first row is a
            // little duller than the second: tones top - 1, top - 0.7, top - 1.4.
            c.put(x, y + k, snow.at(k == 0 ? snow.top() - 1 : snow.top() - k * 0.7));
        }
    }
}

}  // namespace

void draw_flowers(TileCanvas& c, const Flowers& f) {
    Rng rng(c.seed());
    const double g = ground(c);
    // Using count + 1 gaps keeps a margin at both sides: three flowers on 64 pixels stand near 16,
    // 32 and 48. The shift is at most a quarter of a gap, so neighbours stay at least half a gap
    // apart at the root.
    const double step = c.size() / double(f.count + 1);
    for (int i = 0; i < f.count; ++i) {
        const double x = step * (i + 1) + rng.uniform(-step / 4, step / 4);
        const double h = c.s(f.tallest) * rng.uniform(0.65, 1.0);
        const double lean = rng.uniform(-3, 3);
        Point head{x, g - h};
        sway({x, g - 0.5}, h, lean, 0, [&](int px, int py, double) {
            c.put(px, py, f.leaves->at(2));
            // Follows the stem as sway draws it, so the bloom lands on the real end of a leaning
            // stem. The starting value of head serves if sway hands over no pixel.
            head = {px + 0.5, py + 0.5};
        });
        leaf(c, *f.leaves, x + (i % 2 ? 2.5 : -2.5), g - h * 0.35, c.s(2.6), c.s(1.3));
        bloom(c, f, head.x, head.y, rng);
    }
    foot_blades(c, *f.leaves, c.size() / 2.0, c.size() * 0.8, rng);
}

void draw_tuft(TileCanvas& c, const Tuft& t) {
    Rng rng(c.seed());
    const double g = ground(c), cx = c.size() / 2.0, spread = c.s(t.spread);
    for (int i = 0; i < t.count; ++i) {
        // One number sets place, height and lean together, so the tuft is tall and upright in the
        // middle and low and splayed at the sides: at u = 1 a blade has at most 0.45 of the full
        // height and leans 6 outwards.
        const double u = rng.uniform(-1, 1);
        const double x = cx + u * spread / 2;
        const double h = c.s(t.tallest) * (1 - 0.55 * std::abs(u)) * rng.uniform(0.6, 1);
        sway({x, g - 0.5}, h, u * c.s(6), rng.uniform(-3, 3), [&](int px, int py, double tt) {
            c.put(px, py, t.blades->at(1 + tt * (t.blades->top() - 0.6)));
        });
    }
}

void draw_bush(TileCanvas& c, const Bush& b) {
    Rng rng(c.seed());
    const double g = ground(c), w = c.s(b.width), h = c.s(b.height);
    crown(c, *b.leaves, c.size() / 2.0, g - h / 2 + 1, w / 2, h / 2 + 1, 5, rng);
    // The crown's round bottom is cut flat where it sits on the ground.
    for (int x = 0; x < c.size(); ++x) {
        if (c.is_solid(x, int(g) - 2) && c.is_clear(x, int(g) - 1))
            c.put(x, int(g) - 1, b.leaves->at(0));
    }
    if (b.berries) {
        for (int i = 0; i < 7; ++i) {
            const int x = int(c.size() / 2.0 + rng.uniform(-w / 2.6, w / 2.6));
            const int y = int(g - h / 2 + rng.uniform(-h / 3, h / 3));
            // Seven is the number of tries; a berry that would miss the leaves is dropped, so
            // there may be fewer.
            if (!c.is_solid(x, y) || !c.is_solid(x + 1, y + 1)) continue;
            c.put(x, y, b.berries->lightest());
            c.put(x + 1, y, b.berries->darkest());
            c.put(x, y + 1, b.berries->darkest());
        }
    }
    if (b.snow) snow_on_top(c, *b.snow, int(c.s(5)));
}

void draw_mushrooms(TileCanvas& c, const Mushrooms& m) {
    Rng rng(c.seed());
    const double g = ground(c);
    for (int i = 0; i < m.count; ++i) {
        const double x = c.size() * (i + 1.0) / (m.count + 1) + rng.uniform(-3, 3);
        const double h = c.s(m.tallest) * (i == 0 ? 1 : rng.uniform(0.5, 0.75));
        const double cap = h * 0.55;
        lathe(c, x, g, {{0, cap * 0.28}, {h * 0.7, cap * 0.2}, {h * 0.8, cap * 0.22}}, *m.stem,
              0.2);
        Look look;
        look.base = m.cap->top() - 1;
        look.bevel = 1.5;
        look.relief = 1.2;
        look.round = 1.2;
        look.centre = {x - cap * 0.4, g - h};
        look.radius = cap;
        // The cut leaves a flat underside at about 0.72 of the height, while the stem runs on to
        // 0.8, so its top is hidden in the cap. At h = 20 that is 14.4 and 16.
        Stencil dome = ellipse(c, x, g - h * 0.72, cap, cap * 0.75) -
                       rect(c, 0, g - h * 0.72 + 1, c.size(), g);
        paint(c, dome, *m.cap, look);
        for (int k = 0; k < 3; ++k) {
            const int sx = int(x + rng.uniform(-cap * 0.6, cap * 0.5));
            const int sy = int(g - h * 0.72 - rng.uniform(1, cap * 0.55));
            if (dome(sx, sy) && dome(sx + 1, sy))
                c.put(sx, sy, m.spots), c.put(sx + 1, sy, m.spots);
        }
    }
}

void draw_tree(TileCanvas& c, const Tree& t) {
    Rng rng(c.seed());
    const double g = ground(c), cx = c.size() / 2.0, total = c.height();
    // Each kind reads its own optional parts: fruit matters for Round alone, snow for Pine and
    // Bare, and Bare never touches leaves.
    switch (t.kind) {
        case TreeKind::Round: {
            const double trunk_top = g - total * 0.36;
            lathe(c, cx, g, {{0, c.s(6.5)}, {c.s(3), c.s(4.2)}, {g - trunk_top, c.s(3.4)}}, *t.bark,
                  0.6);
            // Two branches into the crown.
            paint(c,
                  stroke(c, {cx, trunk_top + c.s(10)}, {cx - c.s(9), trunk_top - c.s(4)}, c.s(2.5)),
                  *t.bark, Look{});
            paint(c,
                  stroke(c, {cx, trunk_top + c.s(6)}, {cx + c.s(8), trunk_top - c.s(6)}, c.s(2.2)),
                  *t.bark, Look{});
            crown(c, *t.leaves, cx, trunk_top - c.s(16), c.s(22), c.s(22), 8, rng);
            if (t.fruit) {
                for (int i = 0; i < 8; ++i) {
                    const int x = int(cx + rng.uniform(-c.s(16), c.s(16)));
                    const int y = int(trunk_top - c.s(16) + rng.uniform(-c.s(16), c.s(16)));
                    if (c.is_solid(x, y) && c.is_solid(x + 1, y + 1) && c.is_solid(x - 1, y - 1)) {
                        c.put(x, y, t.fruit->lightest());
                        c.put(x + 1, y, t.fruit->darkest());
                        c.put(x, y + 1, t.fruit->darkest());
                    }
                }
            }
            break;
        }
        case TreeKind::Pine: {
            lathe(c, cx, g, {{0, c.s(3.5)}, {c.s(16), c.s(2.5)}}, *t.bark, 0.5);
            const int tiers = 4;
            const double bottom = g - c.s(12), top = g - total * 0.96;
            for (int i = 0; i < tiers; ++i) {
                // Tiers go from the lowest up, each over the one before. Their bases rise by 0.195
                // of the span from bottom to top while a tier is 0.38 of it tall, so neighbours
                // overlap by about half; the last tip ends at 0.965.
                const double u = double(i) / tiers;
                const double base_y = bottom - (bottom - top) * u * 0.78;
                const double half = c.s(21) * (1 - u * 0.72);
                const double tip = base_y - (bottom - top) * 0.38;
                Look look;
                look.base = t.leaves->top() * 0.5;
                look.bevel = 2;
                look.relief = 1.4;
                look.grain = 0.8;
                look.octaves = {10, 2, 0.5};
                look.round = 1.3;
                look.centre = {cx, base_y};
                look.radius = half;
                look.body = Look::Body::Upright;
                paint(c,
                      polygon(c, {{cx, tip},
                                  {cx + half, base_y},
                                  {cx + half * 0.5, base_y - c.s(2)},
                                  {cx, base_y + c.s(1)},
                                  {cx - half * 0.5, base_y - c.s(2)},
                                  {cx - half, base_y}}),
                      *t.leaves, look);
            }
            if (t.snow) snow_on_top(c, *t.snow, int(c.s(3)));
            break;
        }
        case TreeKind::Bare: {
            lathe(c, cx, g, {{0, c.s(5)}, {c.s(3), c.s(3.4)}, {total * 0.72, c.s(2)}}, *t.bark,
                  0.6);
            const double top = g - total * 0.72;
            // from is a share of the trunk's height, angle is in radians with negative values
            // pointing up, and length and width are unscaled. The first branch, angle -2.4 and
            // length 18, ends about 13.3 left and 12.2 up from its root.
            const struct {
                double from, angle, length, width;
            } branches[] = {{0.45, -2.4, 18, 2.6}, {0.6, -0.6, 20, 2.4},  {0.85, -2.0, 15, 2},
                            {1.0, -1.3, 14, 1.8},  {0.75, -2.8, 11, 1.6}, {0.95, -0.4, 12, 1.6}};
            for (const auto& b : branches) {
                const Point from{cx, g - (g - top) * b.from};
                const Point to{from.x + std::cos(b.angle) * c.s(b.length),
                               from.y + std::sin(b.angle) * c.s(b.length)};
                paint(c, stroke(c, from, to, c.s(b.width)), *t.bark, Look{});
                const Point twig{to.x + std::cos(b.angle + 0.6) * c.s(5),
                                 to.y + std::sin(b.angle + 0.6) * c.s(5)};
                draw_line(c, to, twig, t.bark->at(1));
            }
            if (t.snow) snow_on_top(c, *t.snow, 2);
            break;
        }
    }
}

void draw_stump(TileCanvas& c, const Ramp& bark, const Ramp& wood, bool log) {
    const double g = ground(c), cx = c.size() / 2.0;
    if (!log) {
        const double r = c.s(12), h = c.s(16);
        lathe(c, cx, g, {{0, r + c.s(3)}, {c.s(3), r}, {h, r}}, bark, 0.6);
        Look top;
        top.base = wood.top() - 1;
        top.bevel = 1;
        top.relief = 1;
        Stencil face = ellipse(c, cx, g - h, r - 0.5, c.s(4));
        paint(c, face, wood, top);
        // Three rings, at 0.35, 0.65 and 0.95 of the face.
        for (double k = 0.35; k < 1; k += 0.3) {
            for (double a = 0; a < 2 * kPi; a += 0.05) {
                const int x = int(cx + std::cos(a) * (r - 1) * k),
                          y = int(g - h + std::sin(a) * c.s(4) * k);
                if (face(x, y)) c.put(x, y, wood.at(1));
            }
        }
        return;
    }
    const double r = c.s(8), left = c.s(5), right = c.size() - c.s(4);
    Look look;
    look.base = bark.top() * 0.5;
    look.bevel = 1.5;
    look.round = 1.4;
    look.centre = {cx, g - r * 1.3};
    look.radius = r;
    look.body = Look::Body::Lying;
    look.grain = 0.6;
    look.octaves = {12, 2, 0.5};
    // The bark starts at the middle of the cut end, so the left half of that ellipse forms the
    // log's rounded end.
    paint(c, rect(c, left + r * 0.5, g - 2 * r, right, g), bark, look);
    Stencil end = ellipse(c, left + r * 0.5, g - r, r * 0.55, r);
    Look face;
    face.base = wood.top() - 0.6;
    face.bevel = 1;
    paint(c, end, wood, face);
    for (double a = 0; a < 2 * kPi; a += 0.05) {
        const int x = int(left + r * 0.5 + std::cos(a) * r * 0.3),
                  y = int(g - r + std::sin(a) * r * 0.55);
        if (end(x, y)) c.put(x, y, wood.at(1));
    }
}

void draw_strands(TileCanvas& c, const Strands& s) {
    Rng rng(c.seed());
    const int n = c.size();
    for (int i = 0; i < s.count; ++i) {
        // Half a gap at each side keeps the spacing even across tiles: four strands on 64 pixels
        // hang near 8, 24, 40 and 56.
        double x = n * (i + 0.5) / s.count + rng.uniform(-3, 3);
        const int length = int(c.s(s.longest) * rng.uniform(0.45, 1.0));
        for (int y = 0; y < length && y < c.height(); ++y) {
            // The steps add up to a gentle swing under 3 pixels wide that repeats about every 25
            // rows; i shifts it so that neighbours do not move together.
            x += std::sin(y * 0.25 + i) * 0.35;
            c.put(int(x), y, s.ramp->at(y < 3 ? 1 : 2));
            // A leaf grows every fifth row, offset by i so strands differ, and changes sides each
            // time: strand 2 has leaves at rows 7, 12 and 17, right, left, right.
            if (s.leaves && y > 2 && y % 5 == i % 5) {
                const int side = (y / 5) % 2 ? 1 : -1;
                c.put(int(x) + side, y, s.leaves->at(s.leaves->top() - 1));
                c.put(int(x) + side * 2, y, s.leaves->at(s.leaves->top() - 2));
                c.put(int(x) + side, y + 1, s.leaves->at(1));
            }
        }
    }
}

}  // namespace vellumar::art
