#include "tilesets/decor/bridges.h"

#include <cmath>

#include "tilesets/decor/figures.h"

namespace vellumar::art {

void draw_plank_bridge(TileCanvas& c, const Ramp& wood, const Ramp& rope, Span span) {
    const int n = c.size();
    const double deck = c.s(7), beam_top = c.s(9), beam = c.s(4);
    const double x0 = span == Span::Left ? c.s(6) : 0, x1 = span == Span::Right ? n - c.s(6) : n;
    // Planks, each with its own tone and a dark gap after it.
    const int plank = int(c.s(8));
    for (int x = int(x0); x < int(x1); x += plank) {
        const double tone = wood.top() * 0.55 + ((x / plank) % 3 - 1) * 0.5;
        panel(c, x, 0, std::min<double>(x + plank - 1, x1), deck, wood, tone, 0.4);
    }
    // The beam under the deck sags a little between the ends.
    for (int x = int(x0); x < int(x1); ++x) {
        const double sag = span == Span::Middle ? std::sin(3.14159265 * x / n) * c.s(2) : 0;
        for (int y = int(beam_top + sag); y < int(beam_top + sag + beam); ++y) {
            const double lit = y == int(beam_top + sag) ? 1.0 : 0.0;
            c.put(x, y, wood.at(1 + lit * 2 + (y == int(beam_top + sag + beam) - 1 ? -1 : 0)));
        }
        if (x % plank == plank / 2) {
            for (int y = int(deck); y < int(beam_top + sag); ++y) c.put(x, y, rope.at(1));
        }
    }
    if (span == Span::Middle) return;
    // The post at the end, down to the ground the bridge rests on.
    const double px = span == Span::Left ? c.s(5) : n - c.s(5);
    panel(c, px - c.s(4), 0, px + c.s(4), c.height(), wood, wood.top() * 0.5, 0.4);
    for (int y = int(beam_top); y < int(beam_top + beam); ++y) {
        for (int x = int(px - c.s(4)); x < int(px + c.s(4)); ++x)
            c.put(x, y, rope.at((x + y) % 2 ? 1 : 2));
    }
}

}  // namespace vellumar::art
