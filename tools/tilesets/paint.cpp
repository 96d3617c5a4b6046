/*
 * Shades a stencil in two passes and draws plain pixel lines. The first pass measures how far each
 * stencil pixel lies from the rim, capped at the bevel; the second treats those distances as a
 * height field and turns its slope, noise and a body's roundness into a tone on the ramp. The
 * canvas should already hold whatever the thing stands against, because the outline depends on it.
 */
#include "tilesets/paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vellumar::art {

void paint(TileCanvas& canvas, const Stencil& shape, const Ramp& ramp, const Look& look) {
    const int n = canvas.size(), rows = canvas.height();
    // Distance inwards from the stencil's rim, up to the bevel, for the lit and shaded rims.
    const int reach = int(std::ceil(look.bevel)) + 1;
    std::vector<double> inner(std::size_t(n) * rows, 0);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!shape(x, y)) continue;
            double best = reach;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if ((dx || dy) && !shape(x + dx, y + dy))
                        best = std::min(best, std::hypot(dx, dy));
                }
            }
            inner[std::size_t(y) * n + x] = std::min(best, look.bevel);
        }
    }
    auto h = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= n || y >= rows) return 0.0;
        return inner[std::size_t(y) * n + x];
    };
    const ColorRef outline = look.outline.value_or(ramp.darkest());
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!shape(x, y)) continue;
            // Only neighbours outside the stencil are looked up on the canvas, and this call
            // paints none of those, so the scan order does not affect the outline.
            const bool open = [&] {
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int i = 0; i < 4; ++i) {
                    if (!shape(nx[i], ny[i]) && (look.embedded || !canvas.is_solid(nx[i], ny[i]))) {
                        return true;
                    }
                }
                return false;
            }();
            if (look.outlined && open) {
                canvas.put(x, y, outline);
                continue;
            }
            // Positive where the height rises to the right or downwards, which lights left and
            // upper rims. At bevel 2 and relief 1, the second pixel in from a straight left side
            // has heights 1 and 2 beside it: slope 0.5, tone up by 0.25. The right side loses as
            // much.
            const double slope = (h(x + 1, y) - h(x - 1, y) + h(x, y + 1) - h(x, y - 1)) / 2;
            double tone = look.base + look.relief * slope / std::max(1.0, look.bevel);
            if (look.grain != 0) {
                tone += look.grain *
                        tile_noise(x, y, n, look.octaves, {canvas.seed(), canvas.seed()}).value;
            }
            if (look.round != 0) {
                const double dx = (x + 0.5 - look.centre.x) / look.radius;
                const double dy = (y + 0.5 - look.centre.y) / look.radius;
                switch (look.body) {
                    case Look::Body::Ball:
                        // On the diagonal rim dx + dy is about 1.4, so the division makes the
                        // change there about `round` in full.
                        tone -= look.round * (dx + dy) / 1.4;
                        break;
                    case Look::Body::Upright:
                        tone -= look.round * dx;
                        break;
                    case Look::Body::Lying:
                        tone -= look.round * dy;
                        break;
                }
            }
            canvas.put(x, y, ramp.at(tone));
        }
    }
}

void draw_line(TileCanvas& canvas, Point a, Point b, ColorRef color) {
    int x0 = int(std::floor(a.x)), y0 = int(std::floor(a.y));
    const int x1 = int(std::floor(b.x)), y1 = int(std::floor(b.y));
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        canvas.put(x0, y0, color);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either step, so x and y can move together in a
        // diagonal. Both end pixels are drawn, and equal ends give one pixel.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

}  // namespace vellumar::art
