/*
 * Samples the land once into a grid and answers all later questions from it. The constructor must
 * fill the land flags before it measures distances, because the measuring reads them back through
 * the clamped lookup. The vertical walks use that same lookup and look at most a margin's length
 * each way.
 */
#include "tilesets/land_map.h"

#include <algorithm>
#include <cmath>

namespace vellumar::art {

LandMap::LandMap(int n, int margin, const std::function<bool(double, double)>& land)
    : n_(n), margin_(margin), span_(n + 2 * margin) {
    land_.resize(std::size_t(span_) * span_);
    for (int y = -margin; y < n + margin; ++y) {
        for (int x = -margin; x < n + margin; ++x) {
            land_[std::size_t(index(x, y))] = land(x + 0.5, y + 0.5) ? 1 : 0;
        }
    }
    distance_.assign(land_.size(), 0.0);
    const int reach = int(cap);
    for (int y = -margin; y < n + margin; ++y) {
        for (int x = -margin; x < n + margin; ++x) {
            if (!(*this)(x, y)) continue;
            double best = cap;
            // Searches the whole square around the pixel. Air 3 columns and 4 rows away gives 5,
            // while a corner of the square, over 8 away, still yields the cap.
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if ((dx || dy) && !(*this)(x + dx, y + dy)) {
                        best = std::min(best, std::hypot(dx, dy));
                    }
                }
            }
            distance_[std::size_t(index(x, y))] = best;
        }
    }
}

int LandMap::index(int x, int y) const {
    x = std::clamp(x, -margin_, n_ + margin_ - 1);
    y = std::clamp(y, -margin_, n_ + margin_ - 1);
    return (y + margin_) * span_ + (x + margin_);
}

bool LandMap::operator()(int x, int y) const { return land_[std::size_t(index(x, y))] != 0; }

double LandMap::distance(int x, int y) const { return distance_[std::size_t(index(x, y))]; }

int LandMap::depth(int x, int y) const {
    for (int d = 0; d < margin_; ++d) {
        if (!(*this)(x, y - d - 1)) return d;
    }
    return margin_;
}

int LandMap::height(int x, int y) const {
    for (int d = 0; d < margin_; ++d) {
        if (!(*this)(x, y + d + 1)) return d;
    }
    return margin_;
}

}  // namespace vellumar::art

namespace vellumar::art {

int LandMap::sky(int x, int y) const {
    // Climbs to the surface row first, then counts air from the row above it. With y = 5 and air
    // from row 2 upwards, depth is 2, the surface is row 3 and counting starts at row 2.
    const int surface = y - depth(x, y);
    int air = 0;
    while (air < margin_ && !(*this)(x, surface - 1 - air)) ++air;
    return air;
}

}  // namespace vellumar::art
