/*
 * Paints three kinds of stone decoration on a tile canvas: rounded stones, a fan of prisms and
 * tapering cones. Each draw function seeds its own Rng from the canvas, then picks each piece's
 * size and place, builds an outline, fills in a Look and hands both to paint. Random values are
 * taken in sequence, so an added or reordered draw changes the pieces after it.
 */
#include "tilesets/decor/stones.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tilesets/decor/figures.h"

namespace vellumar::art {

void draw_stones(TileCanvas& c, const Stones& s) {
    Rng rng(c.seed());
    const double g = ground(c);
    struct Stone {
        double x, r;
    };
    std::vector<Stone> stones;
    for (int i = 0; i < s.count; ++i) {
        const double r = c.s(s.largest) * (i == 0 ? 1 : rng.uniform(0.45, 0.75));
        // The first stone stands near the middle; the rest alternate, odd ones left and even ones
        // right. The range keeps them r + 4 or more from the centre and their radius inside the
        // tile's side.
        const double x =
            i == 0 ? c.size() / 2.0 + rng.uniform(-4, 4)
                   : c.size() / 2.0 + (i % 2 ? -1 : 1) * rng.uniform(r + 4, c.size() / 2.0 - r);
        stones.push_back({x, r});
    }
    // The big one last, in front.
    std::reverse(stones.begin(), stones.end());
    for (const Stone& st : stones) {
        const double ry = st.r * 0.8;
        Look look;
        look.base = s.ramp->top() * 0.5;
        look.bevel = 2;
        look.relief = 1.4;
        look.round = 1.5;
        look.centre = {st.x, g - ry};
        look.radius = st.r;
        look.grain = 0.7;
        look.octaves = {6, 2, 0.5};
        // Set a little into the ground, so its bottom is flat on the row it stands on.
        Stencil body = lump(c, st.x, g - ry + c.s(1.5), st.r, ry, rng.next(), 0.14) -
                       rect(c, 0, g, c.size(), c.height() + 10);
        paint(c, body, *s.ramp, look);
        if (s.cover) {
            for (int x = 0; x < c.size(); ++x) {
                int y = 0;
                while (y < c.height() && !body(x, y)) ++y;
                if (y >= c.height()) continue;
                // Where c.s(2.5) is 2.5 this gives 2 rows, and 3 in every third column, so the
                // cover's lower edge is uneven.
                const int rows = int(c.s(2.5) + (x % 3 == 0));
                for (int k = 0; k < rows; ++k) {
                    if (body(x, y + k)) c.put(x, y + k, s.cover->at(s.cover->top() - k * 0.8));
                }
            }
        }
    }
}

void draw_crystals(TileCanvas& c, const Crystals& s) {
    Rng rng(c.seed());
    const double g = ground(c);
    for (int i = 0; i < s.count; ++i) {
        // Runs from -1 at the left to 1 at the right; a lone crystal takes 0, as the division
        // would be by zero. Four crystals get -1, -1/3, 1/3 and 1, hence 0.55, 0.85, 0.85 and 0.55
        // of the tallest before the random factor.
        const double u = s.count == 1 ? 0 : double(i) / (s.count - 1) * 2 - 1;
        const double h = c.s(s.tallest) * (1 - 0.45 * std::abs(u)) * rng.uniform(0.8, 1);
        const double w = c.s(4.5) * rng.uniform(0.8, 1.2);
        const double x = c.size() / 2.0 + u * c.s(13);
        const double lean = u * c.s(6);
        const Point tip{x + lean, g - h};
        const double shoulder = h * 0.8;
        // The shoulders take 0.8 of both height and lean, so the long sides run parallel to the
        // line from base to tip.
        std::vector<Point> prism{{x - w, g},
                                 {x - w + lean * 0.8, g - shoulder},
                                 tip,
                                 {x + w + lean * 0.8, g - shoulder},
                                 {x + w, g}};
        Look look;
        look.base = s.ramp->top() - 1.5;
        look.bevel = 1;
        look.relief = 1.5;
        look.round = 1.5;
        look.centre = {x, g};
        look.radius = w;
        look.body = Look::Body::Upright;
        paint(c, polygon(c, prism), *s.ramp, look);
        draw_line(c, {x - w * 0.3 + lean * 0.2, g - 2}, {x - w * 0.2 + lean * 0.75, g - shoulder},
                  s.ramp->lightest());
    }
}

void draw_cones(TileCanvas& c, const Cones& s) {
    Rng rng(c.seed());
    const double edge = s.hanging ? 0 : ground(c);
    // Points from base to tip, so one outline serves both cases: down from row 0 or up from the
    // ground.
    const double dir = s.hanging ? 1 : -1;
    for (int i = 0; i < s.count; ++i) {
        const double x = c.size() * (i + 0.5) / s.count + rng.uniform(-3, 3);
        const double len = c.s(s.longest) * (i == s.count / 2 ? 1 : rng.uniform(0.4, 0.75));
        const double w = std::max(2.5, len / 3.2);
        const std::vector<Point> cone{{x - w, edge - dir * 0.01},
                                      {x + w, edge - dir * 0.01},
                                      {x + w * 0.25, edge + dir * len * 0.7},
                                      {x, edge + dir * len}};
        Look look;
        look.base = s.ramp->top() * 0.55;
        look.bevel = 1;
        look.relief = 1.2;
        look.round = 1.4;
        look.centre = {x, 0};
        look.radius = w;
        look.body = Look::Body::Upright;
        look.grain = 0.4;
        paint(c, polygon(c, cone), *s.ramp, look);
    }
}

}  // namespace vellumar::art
