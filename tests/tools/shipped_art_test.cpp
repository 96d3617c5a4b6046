// The shipped sets as their tables draw them: each within its palette, each piece doing
// what its kind promises (decorations standing on the cap line, hanging things touching the
// underside, fills and edges joining their neighbours without a seam).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tilesets/sets.h"

namespace vellumar::art {
namespace {

const std::vector<TileSet>& sets() {
    static const std::vector<TileSet> all = shipped_sets();
    return all;
}

class Drawn {
public:
    explicit Drawn(const TileSet& set) : set_(set) {
        for (const Piece& p : set.pieces) tiles_.emplace(p.name, draw_piece(set, p));
    }
    const TileCanvas& operator[](const std::string& name) const {
        const auto it = tiles_.find(name);
        if (it == tiles_.end()) throw std::invalid_argument(set_.file + " has no " + name);
        return it->second;
    }
    bool has(const std::string& name) const { return tiles_.count(name) != 0; }

private:
    const TileSet& set_;
    std::map<std::string, TileCanvas> tiles_;
};

const Drawn& drawn(const TileSet& set) {
    static std::map<std::string, Drawn> cache;
    auto it = cache.find(set.file);
    if (it == cache.end()) it = cache.emplace(set.file, Drawn(set)).first;
    return it->second;
}

// The land styles of a set: the names its fills start with.
std::vector<std::string> styles(const TileSet& set) {
    std::vector<std::string> found;
    const std::string suffix = " fill 1";
    for (const Piece& p : set.pieces) {
        if (p.name.size() > suffix.size() && p.name.ends_with(suffix)) {
            found.push_back(p.name.substr(0, p.name.size() - suffix.size()));
        }
    }
    return found;
}

double luminance(ColorRef c) { return 0.3 * red_of(c) + 0.59 * green_of(c) + 0.11 * blue_of(c); }

// Along the border between a and b (b right of a, or below it): how often land meets air,
// and how much the colour jumps across it against how much it jumps inside the tiles: next
// to the border (where a cap crosses it, it crosses there too) or across the middle, where
// bricks and plates have their joints just as on the border.
struct Seam {
    int mismatched = 0;
    double across = 0, inside = 0;
};

Seam seam(const TileCanvas& a, const TileCanvas& b, bool below) {
    const int n = a.size(), h = n / 2;
    Seam s;
    int across = 0;
    double near = 0, middle = 0;
    int near_count = 0, middle_count = 0;
    for (int t = 0; t < n; ++t) {
        auto at = [&](const TileCanvas& c, int along) {
            return below ? c.get(t, along) : c.get(along, t);
        };
        auto add_jump = [](ColorRef p, ColorRef q, double& sum, int& count) {
            if (p == kKey || q == kKey) return;
            sum += std::abs(luminance(p) - luminance(q));
            ++count;
        };
        const ColorRef a1 = at(a, n - 1), b1 = at(b, 0);
        if ((a1 == kKey) != (b1 == kKey)) ++s.mismatched;
        double sum = 0;
        add_jump(a1, b1, sum, across);
        s.across += sum;
        add_jump(at(a, n - 2), a1, near, near_count);
        add_jump(b1, at(b, 1), near, near_count);
        for (const TileCanvas* c : {&a, &b})
            add_jump(at(*c, h - 1), at(*c, h), middle, middle_count);
    }
    if (across) s.across /= across;
    s.inside =
        std::max(near_count ? near / near_count : 0, middle_count ? middle / middle_count : 0);
    return s;
}

int lowest_solid_row(const TileCanvas& c) {
    for (int y = c.height() - 1; y >= 0; --y) {
        for (int x = 0; x < c.size(); ++x) {
            if (c.is_solid(x, y)) return y;
        }
    }
    return -1;
}

int highest_solid_row(const TileCanvas& c) {
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.size(); ++x) {
            if (c.is_solid(x, y)) return y;
        }
    }
    return -1;
}

TEST(ShippedArt, EverySetKeepsToAPaletteOfAtMost32Colours) {
    for (const TileSet& set : sets()) {
        SCOPED_TRACE(set.file);
        const std::vector<ColorRef>& palette = set.palette->colors();
        EXPECT_LE(palette.size(), 32u);
        std::string outside;
        for (const Piece& p : set.pieces) {
            const TileCanvas& t = drawn(set)[p.name];
            for (int y = 0; y < t.size(); ++y) {
                for (int x = 0; x < t.size(); ++x) {
                    const ColorRef c = t.get(x, y);
                    if (c != kKey &&
                        std::find(palette.begin(), palette.end(), c) == palette.end()) {
                        outside += " " + p.name;
                        y = t.size();
                        break;
                    }
                }
            }
        }
        EXPECT_EQ(outside, "") << "pieces with a colour outside the palette";
    }
}

TEST(ShippedArt, DecorationsStandOnTheirBottomRowAndHangingThingsFromTheirTopRow) {
    for (const TileSet& set : sets()) {
        SCOPED_TRACE(set.file);
        for (const Piece& p : set.pieces) {
            const TileCanvas& t = drawn(set)[p.name];
            if (p.role == Role::Decoration) {
                EXPECT_EQ(lowest_solid_row(t), set.tile - 1) << p.name;
            } else if (p.role == Role::Hanging) {
                EXPECT_EQ(highest_solid_row(t), 0) << p.name;
            }
        }
    }
}

// Stamped in the cell above a flat top, a decoration's foot lies on the top's first row:
// nothing floats over a see-through margin.
TEST(ShippedArt, DecorationsStampedAboveAFlatTopTouchItsCap) {
    for (const TileSet& set : sets()) {
        SCOPED_TRACE(set.file);
        for (const std::string& style : styles(set)) {
            for (const char* top : {" top 1", " top 2", " top 3"}) {
                const TileCanvas& ground = drawn(set)[style + top];
                int open = 0;
                for (int x = 0; x < set.tile; ++x) open += ground.is_clear(x, 0);
                EXPECT_LE(open, set.tile / 20) << style << top << ": the cap starts on the top row";
                for (const Piece& p : set.pieces) {
                    if (p.role != Role::Decoration) continue;
                    const TileCanvas& thing = drawn(set)[p.name];
                    int feet = 0, on_ground = 0;
                    for (int x = 0; x < set.tile; ++x) {
                        if (!thing.is_solid(x, set.tile - 1)) continue;
                        ++feet;
                        on_ground += ground.is_solid(x, 0);
                    }
                    EXPECT_GE(on_ground * 10, feet * 9) << p.name << " on " << style << top;
                }
            }
        }
    }
}

// Every fill tiles with itself; any two fills must join each other as smoothly as that, or
// a row of mixed fills would show where one stops and the next begins.
TEST(ShippedArt, AnyTwoFillsOfAStyleJoinAsSmoothlyAsEachJoinsItself) {
    for (const TileSet& set : sets()) {
        for (const std::string& style : styles(set)) {
            SCOPED_TRACE(set.file + " " + style);
            for (int i = 1; i <= 6; ++i) {
                for (int j = 1; j <= 6; ++j) {
                    const TileCanvas& a = drawn(set)[style + " fill " + std::to_string(i)];
                    const TileCanvas& b = drawn(set)[style + " fill " + std::to_string(j)];
                    for (bool below : {false, true}) {
                        const Seam mixed = seam(a, b, below);
                        const double alone =
                            (seam(a, a, below).across + seam(b, b, below).across) / 2;
                        EXPECT_EQ(mixed.mismatched, 0);
                        EXPECT_LE(mixed.across, alone * 1.3 + 5)
                            << "fill " << i << (below ? " over " : " beside ") << "fill " << j;
                    }
                }
            }
        }
    }
}

// Pieces that a map maker puts side by side: their land and their cap go on across the
// border.
TEST(ShippedArt, EdgePiecesJoinTheNeighboursTheirShapesExpect) {
    struct Join {
        const char* first;
        const char* second;
        bool below;  // second under first; else right of it
    } const joins[] = {
        {"top 1", "top 2", false},
        {"top 3", "slope down", false},
        {"slope up", "top 1", false},
        {"slope up low", "slope up high", false},
        {"slope up high", "top 2", false},
        {"top 2", "slope down high", false},
        {"slope down high", "slope down low", false},
        {"ledge left", "ledge", false},
        {"ledge", "ledge right", false},
        {"bottom 1", "bottom 2", false},
        {"ceiling up low", "ceiling up high", false},
        {"ceiling down high", "ceiling down low", false},
        {"fill 1", "ceiling up", false},
        {"ceiling down", "fill 2", false},
        {"slope up", "foot up", true},
        {"slope down", "foot down", true},
        {"slope up low", "foot up low", true},
        {"slope down low", "foot down low", true},
        {"top left", "left 1", true},
        {"top right", "right 1", true},
        {"left 1", "left 2", true},
        {"right 2", "right 1", true},
        {"left 2", "bottom left", true},
        {"right 1", "bottom right", true},
        {"top 1", "fill 3", true},
        {"fill 4", "bottom 1", true},
    };
    for (const TileSet& set : sets()) {
        for (const std::string& style : styles(set)) {
            SCOPED_TRACE(set.file + " " + style);
            for (const Join& j : joins) {
                const Seam s = seam(drawn(set)[style + " " + j.first],
                                    drawn(set)[style + " " + j.second], j.below);
                EXPECT_LE(s.mismatched, set.tile / 24) << j.first << " / " << j.second;
                EXPECT_LE(s.across, s.inside * 2 + 4) << j.first << " / " << j.second;
            }
        }
    }
}

// A thing two tiles tall goes on from its lower tile into its upper one, which holds a fair
// share of it rather than a stray tip.
TEST(ShippedArt, TallThingsFillBothTheirTiles) {
    int tall = 0;
    for (const TileSet& set : sets()) {
        for (const Piece& p : set.pieces) {
            if (!drawn(set).has(p.name + " top")) continue;
            ++tall;
            const TileCanvas& upper = drawn(set)[p.name + " top"];
            const TileCanvas& lower = drawn(set)[p.name];
            EXPECT_EQ(highest_solid_row(lower), 0) << set.file << " " << p.name;
            EXPECT_EQ(lowest_solid_row(upper), set.tile - 1) << set.file << " " << p.name;
            int solid = 0;
            for (int y = 0; y < set.tile; ++y) {
                for (int x = 0; x < set.tile; ++x) solid += upper.is_solid(x, y);
            }
            EXPECT_GE(solid * 20, set.tile * set.tile) << set.file << " " << p.name << " top";
        }
    }
    EXPECT_GT(tall, 0);
}

}  // namespace
}  // namespace vellumar::art
