// Draws the tile-set bitmaps the editor ships in its Tiles folder. The user cuts tiles out of
// these with the selection square, so every set sits on a fixed grid:
//
//   Rock, Earth and Grass, Girders, Bricks, Ice and Snow
//       8 columns x 6 rows of 48 x 48 tiles, 404 x 304 pixels. The tile at column c, row r
//       covers x 50c+4 .. 50c+51, y 50r+4 .. 50r+51; the rest is a dark grey gutter (0x404040),
//       which is not a see-through colour.
//   Small Tiles 32
//       12 columns x 8 rows of 32 x 32 tiles packed edge to edge after a 1-pixel gutter
//       row and column, 385 x 257; tile (c, r) at (32c+1, 32r+1). The window's smallest
//       border margin is 1, so this is the layout its "32x32" preset cuts.
//
// The see-through part of a tile is magenta (0xFF00FF). The editor's transparent mode also
// drops pure white, so the art never uses it (highlights stop at 0xFEFEFE); nor the gutter's
// grey, so a cut that strays into the gutter shows. Solid fill tiles repeat seamlessly. Every
// tile draws from a seed made of its set and position, so the files come out the same on
// every build. Light falls from the top left.
//
//   make_tilesets <outdir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art_hash.h"
#include "core/bmp_file.h"
#include "core/color_ref.h"
#include "core/picture.h"

namespace vellumar {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr ColorRef kKey = rgb(255, 0, 255);
constexpr ColorRef kGutter = rgb(64, 64, 64);

// =============================================================================================
// Seeded randomness and noise

using art::hash;

double hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    return hash(a, b, c) / 4294967296.0;
}

class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(hash(seed, 0x5EED)) {}

    std::uint32_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return std::uint32_t((z ^ (z >> 31)) >> 32);
    }
    double uniform() { return next() / 4294967296.0; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int range(int lo, int hi) { return lo + int(next() % std::uint32_t(hi - lo + 1)); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

int wrap(int i, int m) { return ((i % m) + m) % m; }

// Smooth value noise in [-1, 1] on a lattice of cells_x by cells_y cells that repeats every
// `period` pixels, so a fill tile meets its own copy seamlessly.
double lattice_noise(double x, double y, int cells_x, int cells_y, int period, std::uint32_t seed) {
    const double gx = x * cells_x / period, gy = y * cells_y / period;
    const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto v = [&](int i, int j) { return hash01(wrap(i, cells_x), wrap(j, cells_y), seed) * 2 - 1; };
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

double fbm(double x, double y, int cells_x, int cells_y, int period, std::uint32_t seed,
           int octaves = 3) {
    double sum = 0, amp = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * lattice_noise(x, y, cells_x << o, cells_y << o, period, hash(seed, o));
        total += amp;
        amp *= 0.5;
    }
    return sum / total;
}

// A wiggle along one side of a tile that fades out at both ends, so an edge piece meets its
// neighbours where they expect it.
double wobble(double t, int n, std::uint32_t seed, double amp) {
    const double envelope = std::sin(kPi * std::clamp(t / n, 0.0, 1.0));
    return amp * envelope * 1.6 * fbm(t, 0.5, 3, 1, n, seed, 2);
}

// =============================================================================================
// Colour ramps and the canvas

// 4x4 ordered dither threshold in (0, 1).
double bayer(int x, int y) {
    static constexpr int kMatrix[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    return (kMatrix[(y & 3) * 4 + (x & 3)] + 0.5) / 16.0;
}

ColorRef mix(ColorRef a, ColorRef b, double t) {
    auto ch = [t](int p, int q) { return std::uint8_t(std::lround(p + (q - p) * t)); };
    return rgb(ch(red_of(a), red_of(b)), ch(green_of(a), green_of(b)), ch(blue_of(a), blue_of(b)));
}

// The tones of one material, darkest first.
struct Ramp {
    std::vector<ColorRef> tones;

    double top() const { return double(tones.size()) - 1; }
    ColorRef operator[](int i) const {
        return tones[std::size_t(std::clamp(i, 0, int(tones.size()) - 1))];
    }
    // Tone t (0 = darkest), dithered only near the middle of a step so flat areas stay flat.
    ColorRef at(double t, int x, int y) const {
        t = std::clamp(t, 0.0, top());
        const int i = std::min(int(t), int(tones.size()) - 1);
        const double blend = std::clamp((t - i - 0.5) * 1.8 + 0.5, 0.0, 1.0);
        return (blend > bayer(x, y) && i + 1 < int(tones.size())) ? tones[std::size_t(i + 1)]
                                                                  : tones[std::size_t(i)];
    }
};

class Canvas {
public:
    Canvas(int width, int height, ColorRef fill)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

    void set(int x, int y, ColorRef c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[index(x, y)] = c;
    }
    ColorRef get(int x, int y) const { return pixels_[index(x, y)]; }
    Picture picture() const { return Picture(width_, height_, pixels_); }

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<ColorRef> pixels_;
};

// One square tile of a canvas. Starts see-through; art pixels never take the key colour or
// pure white, so nothing the artist meant to be solid drops out in the editor.
class Tile {
public:
    Tile(Canvas& canvas, int left, int top, int size, std::uint32_t seed)
        : canvas_(canvas), left_(left), top_(top), n_(size), seed_(seed), rng_(seed) {
        for (int y = 0; y < n_; ++y) {
            for (int x = 0; x < n_; ++x) clear(x, y);
        }
    }

    int size() const { return n_; }
    // Lengths in the art are given for a 48-pixel tile and scaled by this.
    double s(double length48) const { return length48 * n_ / 48.0; }
    std::uint32_t seed(std::uint32_t salt) const { return hash(seed_, salt); }
    Rng& rng() { return rng_; }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < n_ && y < n_; }
    void put(int x, int y, ColorRef c) {
        if (!inside(x, y)) return;
        if (c == kKey) c = rgb(254, 0, 254);
        if (c == colors::white) c = rgb(254, 254, 254);
        if (c == kGutter) c = rgb(65, 64, 64);
        canvas_.set(left_ + x, top_ + y, c);
    }
    void clear(int x, int y) {
        if (inside(x, y)) canvas_.set(left_ + x, top_ + y, kKey);
    }
    ColorRef get(int x, int y) const { return canvas_.get(left_ + x, top_ + y); }
    bool is_clear(int x, int y) const { return inside(x, y) && get(x, y) == kKey; }
    // Only onto see-through pixels: for blades, roots and drips that grow out into the air.
    void put_in_air(int x, int y, ColorRef c) {
        if (is_clear(x, y)) put(x, y, c);
    }

private:
    Canvas& canvas_;
    int left_;
    int top_;
    int n_;
    std::uint32_t seed_;
    Rng rng_;
};

// =============================================================================================
// Masks: which pixels of a tile a shape covers

class Mask {
public:
    explicit Mask(int n, bool fill = false) : n_(n), bits_(std::size_t(n) * n, fill ? 1 : 0) {}

    // Shape from a test on pixel centres.
    template <class Inside>
    static Mask where(int n, Inside inside) {
        Mask m(n);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) m.set(x, y, inside(x + 0.5, y + 0.5));
        }
        return m;
    }

    int size() const { return n_; }
    bool operator()(int x, int y) const {
        return x >= 0 && y >= 0 && x < n_ && y < n_ && bits_[index(x, y)];
    }
    void set(int x, int y, bool on) {
        if (x >= 0 && y >= 0 && x < n_ && y < n_) bits_[index(x, y)] = on ? 1 : 0;
    }
    bool any() const { return std::find(bits_.begin(), bits_.end(), 1) != bits_.end(); }

    Mask& operator|=(const Mask& o) {
        return combine(o, [](bool a, bool b) { return a || b; });
    }
    Mask& operator&=(const Mask& o) {
        return combine(o, [](bool a, bool b) { return a && b; });
    }
    Mask& operator-=(const Mask& o) {
        return combine(o, [](bool a, bool b) { return a && !b; });
    }
    friend Mask operator|(Mask a, const Mask& b) { return a |= b; }
    friend Mask operator&(Mask a, const Mask& b) { return a &= b; }
    friend Mask operator-(Mask a, const Mask& b) { return a -= b; }
    Mask operator~() const {
        Mask m(n_);
        for (std::size_t i = 0; i < bits_.size(); ++i) m.bits_[i] = bits_[i] ? 0 : 1;
        return m;
    }

    Mask flipped_x() const {
        return mapped([this](int x, int y) { return (*this)(n_ - 1 - x, y); });
    }
    Mask flipped_y() const {
        return mapped([this](int x, int y) { return (*this)(x, n_ - 1 - y); });
    }
    // Grows (r > 0) or shrinks (r < 0) by whole pixels, four-connected; outside counts as empty.
    Mask grown(int r) const {
        Mask m = *this;
        for (int i = 0; i < std::abs(r); ++i) {
            const Mask prev = m;
            for (int y = 0; y < n_; ++y) {
                for (int x = 0; x < n_; ++x) {
                    const bool n4 =
                        prev(x - 1, y) || prev(x + 1, y) || prev(x, y - 1) || prev(x, y + 1);
                    const bool a4 =
                        prev(x - 1, y) && prev(x + 1, y) && prev(x, y - 1) && prev(x, y + 1);
                    m.set(x, y, r > 0 ? (prev(x, y) || n4) : (prev(x, y) && a4));
                }
            }
        }
        return m;
    }

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * n_ + x; }
    template <class Op>
    Mask& combine(const Mask& o, Op op) {
        for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] = op(bits_[i], o.bits_[i]) ? 1 : 0;
        return *this;
    }
    template <class F>
    Mask mapped(F f) const {
        Mask m(n_);
        for (int y = 0; y < n_; ++y) {
            for (int x = 0; x < n_; ++x) m.set(x, y, f(x, y));
        }
        return m;
    }

    int n_;
    std::vector<std::uint8_t> bits_;
};

struct Point {
    double x, y;
};

// Even-odd fill of a polygon.
Mask polygon(int n, const std::vector<Point>& pts) {
    return Mask::where(n, [&](double x, double y) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point& a = pts[i];
            const Point& b = pts[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    });
}

Mask ellipse(int n, double cx, double cy, double rx, double ry) {
    return Mask::where(n, [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    });
}

Mask disc(int n, double cx, double cy, double r) { return ellipse(n, cx, cy, r, r); }

Mask rect(int n, double x0, double y0, double x1, double y1) {
    return Mask::where(n,
                       [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

// A rounded lump whose outline wanders a little.
Mask blob(int n, double cx, double cy, double rx, double ry, std::uint32_t seed,
          double rough = 0.12) {
    return Mask::where(n, [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        const double around = (std::atan2(dy, dx) / (2 * kPi) + 0.5) * 64;
        const double k = 1 + rough * 1.6 * fbm(around, 0.5, 6, 1, 64, seed, 2);
        return dx * dx + dy * dy <= k * k;
    });
}

// =============================================================================================
// Shading

// How a shape continues past the tile's border: not at all (a free-standing object), straight
// on (edge pieces that join their neighbours), or round to the opposite side (fill tiles).
enum class Edge { Closed, Clamp, Wrap };

bool sample(const Mask& m, int x, int y, Edge edge) {
    const int n = m.size();
    if (x >= 0 && y >= 0 && x < n && y < n) return m(x, y);
    switch (edge) {
        case Edge::Closed:
            return false;
        case Edge::Clamp:
            return m(std::clamp(x, 0, n - 1), std::clamp(y, 0, n - 1));
        case Edge::Wrap:
            return m(wrap(x, n), wrap(y, n));
    }
    return false;
}

struct Material {
    Ramp ramp;
    double base = 2;        // tone of a flat, unlit surface
    double grain = 0.8;     // how far the mottling moves the tone
    int cells = 4;          // coarseness of the mottling: noise cells across a tile
    double emboss = 0;      // relief lit from the top left, made from the same noise
    double streaks = 0;     // long grain: brushed metal, wood
    bool vertical = false;  // streaks run down instead of across
    double speckle = 0;     // share of pixels a tone off
};

double texture(const Material& m, int x, int y, int n, std::uint32_t seed) {
    double v = 0;
    auto field = [&](double px, double py) { return fbm(px, py, m.cells, m.cells, n, seed, 3); };
    if (m.grain != 0) v += m.grain * field(x, y);
    if (m.emboss != 0) {
        v += m.emboss * (field(x - 1, y - 1) - field(x + 1, y + 1)) * n / (2.0 * m.cells);
    }
    if (m.streaks != 0) {
        v += m.streaks * (m.vertical ? fbm(x, y, 16, 2, n, hash(seed, 7), 2)
                                     : fbm(x, y, 2, 16, n, hash(seed, 7), 2));
    }
    if (m.speckle > 0) {
        const double r = hash01(wrap(x, n), wrap(y, n), hash(seed, 9));
        if (r < m.speckle * 0.5) {
            v -= 1;
        } else if (r < m.speckle) {
            v += 0.7;
        }
    }
    return v;
}

struct Light {
    double bevel = 3;                            // width of the lit and shaded rims
    double relief = 1.2;                         // tones the rims move up or down
    bool outline = true;                         // dark line where the shape meets the air
    Edge edge = Edge::Clamp;                     // what lies past the tile's border
    double offset = 0;                           // moves the whole shape's tone
    std::function<double(int, int)> extra = {};  // more tone, per pixel
};

struct Step {
    int dx, dy;
    double d;
};

// Neighbour offsets nearest first, for the distance search.
const std::vector<Step>& steps_by_distance() {
    static const std::vector<Step> steps = [] {
        std::vector<Step> v;
        for (int dy = -9; dy <= 9; ++dy) {
            for (int dx = -9; dx <= 9; ++dx) {
                if (dx != 0 || dy != 0) v.push_back({dx, dy, std::hypot(dx, dy)});
            }
        }
        std::sort(v.begin(), v.end(), [](const Step& a, const Step& b) { return a.d < b.d; });
        return v;
    }();
    return steps;
}

// Distance from each pixel of the shape, and of a one-pixel rim round the tile, to the nearest
// pixel outside it, capped at `reach`; zero outside. Indexed [(y + 1) * (n + 2) + x + 1].
std::vector<double> distance_field(const Mask& shape, Edge edge, double reach) {
    const int n = shape.size();
    std::vector<double> dist(std::size_t(n + 2) * (n + 2), 0.0);
    for (int y = -1; y <= n; ++y) {
        for (int x = -1; x <= n; ++x) {
            if (!sample(shape, x, y, edge)) continue;
            double best = reach;
            for (const Step& st : steps_by_distance()) {
                if (st.d >= reach) break;
                if (!sample(shape, x + st.dx, y + st.dy, edge)) {
                    best = st.d;
                    break;
                }
            }
            dist[std::size_t(y + 1) * (n + 2) + x + 1] = best;
        }
    }
    return dist;
}

// Paints `paint` in a material, lit as the raised surface `shape` (usually the same mask):
// rims facing the top left catch the light, the others fall into shade.
void shade(Tile& t, const Mask& paint, const Mask& shape, const Material& m, const Light& l,
           std::uint32_t seed) {
    const int n = t.size();
    const auto dist = distance_field(shape, l.edge, std::min(l.bevel + 1.5, 9.0));
    auto d_at = [&](int x, int y) { return dist[std::size_t(y + 1) * (n + 2) + x + 1]; };
    auto h = [&](int x, int y) { return std::min(d_at(x, y), l.bevel); };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!paint(x, y)) continue;
            double tone;
            if (l.outline && d_at(x, y) <= 1.0) {
                tone = 0;
            } else {
                const double slope = (h(x + 1, y) - h(x - 1, y) + h(x, y + 1) - h(x, y - 1)) / 4;
                tone = m.base + l.offset + l.relief * slope + texture(m, x, y, n, seed);
                if (l.extra) tone += l.extra(x, y);
            }
            t.put(x, y, m.ramp.at(tone, x, y));
        }
    }
}

void shade(Tile& t, const Mask& shape, const Material& m, const Light& l, std::uint32_t seed) {
    shade(t, shape, shape, m, l, seed);
}

// Lights a curved surface (ball, barrel, pipe) from the in-plane part of its normal, which
// `normal` gives for each pixel with length at most 1.
void shade_round(Tile& t, const Mask& shape, const Material& m,
                 const std::function<Point(int, int)>& normal, Edge edge, std::uint32_t seed,
                 double gloss = 1, const std::function<double(int, int)>& extra = {}) {
    const int n = t.size();
    const auto dist = distance_field(shape, edge, 1.5);
    const double lx = -0.52, ly = -0.62, lz = 0.59;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!shape(x, y)) continue;
            double tone = 0;
            if (dist[std::size_t(y + 1) * (n + 2) + x + 1] > 1.0) {
                const Point nv = normal(x, y);
                const double nz = std::sqrt(std::max(0.0, 1 - nv.x * nv.x - nv.y * nv.y));
                const double diffuse = nv.x * lx + nv.y * ly + nz * lz;
                const double shine = std::pow(std::max(0.0, diffuse), 18);
                tone = m.base + 2.1 * (diffuse - 0.45) + gloss * 1.6 * shine +
                       texture(m, x, y, n, seed);
                if (extra) tone += extra(x, y);
            }
            t.put(x, y, m.ramp.at(tone, x, y));
        }
    }
}

// Spherical brightening towards the top left of an object centred at (cx, cy).
std::function<double(int, int)> ball(double cx, double cy, double r, double amount) {
    return [=](int x, int y) { return -amount * ((x + 0.5 - cx) + (y + 0.5 - cy)) / (2 * r); };
}

// =============================================================================================
// Lines and details

template <class Plot>
void trace(int x0, int y0, int x1, int y1, Plot plot) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void line(Tile& t, double x0, double y0, double x1, double y1, ColorRef c) {
    trace(int(std::floor(x0)), int(std::floor(y0)), int(std::floor(x1)), int(std::floor(y1)),
          [&](int x, int y) { t.put(x, y, c); });
}

// A wandering crack cut into a surface: a dark groove with a lit lower or right lip.
void crack(Tile& t, const Mask& inner, const Ramp& ramp, double x, double y, double angle,
           int length, int depth = 0) {
    Rng& rng = t.rng();
    struct Cut {
        int x, y;
        bool flat;
    };
    std::vector<Cut> cuts;
    Mask cut(t.size());
    for (int i = 0; i < length; ++i) {
        const int px = int(std::floor(x)), py = int(std::floor(y));
        if (!inner(px, py)) break;
        if (!cut(px, py)) {
            cut.set(px, py, true);
            cuts.push_back({px, py, std::abs(std::cos(angle)) > 0.7});
        }
        x += std::cos(angle);
        y += std::sin(angle);
        angle += rng.uniform(-0.45, 0.45);
        if (depth < 2 && i > 3 && rng.chance(0.07)) {
            crack(t, inner, ramp, x, y, angle + (rng.chance(0.5) ? 0.9 : -0.9), length / 3,
                  depth + 1);
        }
    }
    for (const Cut& c : cuts) {
        const int lx = c.flat ? c.x : c.x + 1, ly = c.flat ? c.y + 1 : c.y;
        if (!cut(lx, ly) && inner(lx, ly)) t.put(lx, ly, ramp[int(ramp.top()) - 1]);
    }
    for (const Cut& c : cuts) t.put(c.x, c.y, ramp[0]);
}

// A point well inside a mask, or the centre if the mask is too thin to find one.
Point point_inside(Tile& t, const Mask& m, int margin) {
    const Mask inner = m.grown(-margin);
    for (int i = 0; i < 200; ++i) {
        const int x = t.rng().range(0, t.size() - 1), y = t.rng().range(0, t.size() - 1);
        if (inner(x, y)) return {x + 0.5, y + 0.5};
    }
    return {t.size() / 2.0, t.size() / 2.0};
}

void cracks(Tile& t, const Mask& m, const Ramp& ramp, int count) {
    const Mask inner = m.grown(-2);
    for (int i = 0; i < count; ++i) {
        const Point p = point_inside(t, m, int(t.s(7)));
        crack(t, inner, ramp, p.x, p.y, t.rng().uniform(0, 2 * kPi),
              int(t.s(t.rng().uniform(14, 26))));
    }
}

// =============================================================================================
// Terrain pieces: ground with air along some sides, shared by rock, earth, ice and snow

constexpr unsigned kAirTop = 1, kAirBottom = 2, kAirLeft = 4, kAirRight = 8;

// How far the air reaches into an edge piece: the height of the step between a top edge and
// the tile above it.
double lip(int n) { return n * 10.0 / 48; }

Mask ground(int n, unsigned air, std::uint32_t seed) {
    const double l = lip(n), r = n * 12.0 / 48, amp = n * 2.5 / 48;
    const double lo = l + r, hi = n - l - r;
    return Mask::where(n, [&](double x, double y) {
        if ((air & kAirTop) && y < l + wobble(x, n, hash(seed, 1), amp)) return false;
        if ((air & kAirBottom) && y > n - l - wobble(x, n, hash(seed, 2), amp)) return false;
        if ((air & kAirLeft) && x < l + wobble(y, n, hash(seed, 3), amp)) return false;
        if ((air & kAirRight) && x > n - l - wobble(y, n, hash(seed, 4), amp)) return false;
        auto round = [&](double cx, double cy) { return std::hypot(x - cx, y - cy) <= r; };
        const bool top = air & kAirTop, bottom = air & kAirBottom;
        const bool left = air & kAirLeft, right = air & kAirRight;
        if (top && left && x < lo && y < lo && !round(lo, lo)) return false;
        if (top && right && x > hi && y < lo && !round(hi, lo)) return false;
        if (bottom && left && x < lo && y > hi && !round(lo, hi)) return false;
        if (bottom && right && x > hi && y > hi && !round(hi, hi)) return false;
        return true;
    });
}

// Concave corner where a floor meets a wall: ground but for a small bay of air in one corner.
Mask notch(int n, bool right, bool bottom) {
    const double l = lip(n), r = n * 6.0 / 48, c = l - r;
    Mask m = Mask::where(n, [&](double x, double y) {
        if (x >= l || y >= l) return true;
        return x > c && y > c && std::hypot(x - c, y - c) > r;
    });
    if (right) m = m.flipped_x();
    if (bottom) m = m.flipped_y();
    return m;
}

// 45-degree slope from corner to corner; `rising` climbs to the right. A ceiling slope has
// its ground above the line.
Mask slope(int n, bool rising, bool ceiling, std::uint32_t seed) {
    const double amp = n * 1.5 / 48;
    Mask m = Mask::where(n, [&](double x, double y) {
        const double edge = n - x + wobble(x, n, seed, amp);
        return ceiling ? y < edge : y > edge;
    });
    return rising ? m : m.flipped_x();
}

enum class Piece {
    Fill,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    NotchTopLeft,
    NotchTopRight,
    NotchBottomLeft,
    NotchBottomRight,
    SlopeUp,
    SlopeDown,
    CeilingUp,
    CeilingDown,
    Ledge,
    LedgeLeft,
    LedgeRight,
    Pillar,
    Island
};

Mask piece(int n, Piece p, std::uint32_t seed) {
    switch (p) {
        case Piece::Fill:
            return Mask(n, true);
        case Piece::Top:
            return ground(n, kAirTop, seed);
        case Piece::Bottom:
            return ground(n, kAirBottom, seed);
        case Piece::Left:
            return ground(n, kAirLeft, seed);
        case Piece::Right:
            return ground(n, kAirRight, seed);
        case Piece::TopLeft:
            return ground(n, kAirTop | kAirLeft, seed);
        case Piece::TopRight:
            return ground(n, kAirTop | kAirRight, seed);
        case Piece::BottomLeft:
            return ground(n, kAirBottom | kAirLeft, seed);
        case Piece::BottomRight:
            return ground(n, kAirBottom | kAirRight, seed);
        case Piece::NotchTopLeft:
            return notch(n, false, false);
        case Piece::NotchTopRight:
            return notch(n, true, false);
        case Piece::NotchBottomLeft:
            return notch(n, false, true);
        case Piece::NotchBottomRight:
            return notch(n, true, true);
        case Piece::SlopeUp:
            return slope(n, true, false, seed);
        case Piece::SlopeDown:
            return slope(n, false, false, seed);
        case Piece::CeilingUp:
            return slope(n, true, true, seed);
        case Piece::CeilingDown:
            return slope(n, false, true, seed);
        case Piece::Ledge:
            return ground(n, kAirTop | kAirBottom, seed);
        case Piece::LedgeLeft:
            return ground(n, kAirTop | kAirBottom | kAirLeft, seed);
        case Piece::LedgeRight:
            return ground(n, kAirTop | kAirBottom | kAirRight, seed);
        case Piece::Pillar:
            return ground(n, kAirLeft | kAirRight, seed);
        case Piece::Island:
            return ground(n, kAirTop | kAirBottom | kAirLeft | kAirRight, seed);
    }
    return Mask(n, true);
}

// How far each pixel of `solid` lies below the air above it (1 = the surface row); 0 when it
// is deeper than `limit` or not solid.
std::vector<int> depth_below_air(const Mask& solid, int limit) {
    const int n = solid.size();
    std::vector<int> depth(std::size_t(n) * n, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!solid(x, y)) continue;
            for (int k = 1; k <= limit; ++k) {
                if (!sample(solid, x, y - k, Edge::Clamp)) {
                    depth[std::size_t(y) * n + x] = k;
                    break;
                }
            }
        }
    }
    return depth;
}

// =============================================================================================
// Materials

Material rock() {
    return {.ramp = {{rgb(30, 34, 44), rgb(54, 60, 74), rgb(80, 88, 104), rgb(108, 116, 132),
                      rgb(138, 146, 160), rgb(174, 180, 192)}},
            .base = 2.5,
            .grain = 0.6,
            .cells = 3,
            .emboss = 1.0,
            .speckle = 0.03};
}

Material pebble_stone() {
    return {.ramp = {{rgb(44, 40, 38), rgb(84, 78, 72), rgb(122, 114, 104), rgb(160, 152, 140),
                      rgb(196, 190, 178)}},
            .base = 2.2,
            .grain = 0.4,
            .cells = 6,
            .speckle = 0.04};
}

Material soil() {
    return {.ramp = {{rgb(48, 28, 16), rgb(80, 50, 28), rgb(112, 74, 42), rgb(142, 98, 58),
                      rgb(172, 128, 82), rgb(200, 160, 110)}},
            .base = 2.5,
            .grain = 0.7,
            .cells = 6,
            .emboss = 0.5,
            .speckle = 0.09};
}

Material clay() {
    Material m = soil();
    m.ramp = {{rgb(60, 24, 14), rgb(98, 42, 24), rgb(136, 64, 36), rgb(170, 90, 52),
               rgb(198, 122, 76), rgb(222, 156, 108)}};
    m.grain = 0.6;
    return m;
}

Material grass() {
    return {.ramp = {{rgb(20, 54, 18), rgb(34, 88, 26), rgb(54, 124, 32), rgb(84, 160, 42),
                      rgb(128, 196, 62), rgb(182, 226, 108)}},
            .base = 3.0,
            .grain = 0.6,
            .cells = 10,
            .speckle = 0.12};
}

Material foliage() {
    return {.ramp = {{rgb(16, 44, 20), rgb(28, 74, 30), rgb(44, 106, 38), rgb(70, 140, 48),
                      rgb(110, 176, 64), rgb(164, 212, 100)}},
            .base = 2.6,
            .grain = 1.0,
            .cells = 12,
            .emboss = 0.9,
            .speckle = 0.1};
}

Material bark() {
    return {.ramp = {{rgb(40, 26, 16), rgb(70, 46, 28), rgb(100, 68, 42), rgb(130, 92, 58),
                      rgb(160, 120, 80)}},
            .base = 2.0,
            .grain = 0.3,
            .cells = 4,
            .streaks = 0.9,
            .vertical = true,
            .speckle = 0.05};
}

Material wood(bool vertical = false) {
    return {.ramp = {{rgb(52, 30, 14), rgb(88, 54, 26), rgb(124, 82, 40), rgb(158, 110, 58),
                      rgb(190, 142, 84), rgb(216, 174, 116)}},
            .base = 2.7,
            .grain = 0.3,
            .cells = 4,
            .streaks = 0.8,
            .vertical = vertical,
            .speckle = 0.03};
}

Material steel() {
    return {.ramp = {{rgb(28, 32, 40), rgb(52, 58, 70), rgb(82, 90, 104), rgb(116, 124, 138),
                      rgb(154, 162, 176), rgb(198, 204, 214)}},
            .base = 3.0,
            .grain = 0.15,
            .cells = 3,
            .streaks = 0.3,
            .speckle = 0.01};
}

Material rust() {
    return {.ramp = {{rgb(56, 24, 12), rgb(98, 44, 20), rgb(140, 68, 30), rgb(174, 98, 44),
                      rgb(202, 132, 70)}},
            .base = 2.2,
            .grain = 1.0,
            .cells = 6,
            .emboss = 0.4,
            .speckle = 0.12};
}

Material girder_steel() {
    return {.ramp = {{rgb(36, 22, 18), rgb(84, 36, 26), rgb(134, 54, 34), rgb(176, 80, 46),
                      rgb(210, 116, 70), rgb(236, 160, 112)}},
            .base = 2.7,
            .grain = 0.2,
            .cells = 3,
            .streaks = 0.25,
            .speckle = 0.02};
}

Material paint(ColorRef dark, ColorRef mid, ColorRef light) {
    return {.ramp = {{mix(dark, rgb(0, 0, 0), 0.45), dark, mix(dark, mid, 0.5), mid,
                      mix(mid, light, 0.5), light}},
            .base = 2.6,
            .grain = 0.15,
            .cells = 3,
            .speckle = 0.02};
}

Material hazard_yellow() {
    return {.ramp = {{rgb(96, 70, 0), rgb(168, 126, 4), rgb(222, 178, 18), rgb(244, 210, 54),
                      rgb(252, 234, 132)}},
            .base = 2.3,
            .grain = 0.25,
            .cells = 5,
            .speckle = 0.04};
}

Material hazard_black() {
    return {.ramp = {{rgb(10, 10, 12), rgb(26, 26, 30), rgb(44, 44, 50), rgb(68, 68, 76),
                      rgb(98, 98, 108)}},
            .base = 1.6,
            .grain = 0.25,
            .cells = 5,
            .speckle = 0.04};
}

Material red_brick() {
    return {.ramp = {{rgb(62, 20, 14), rgb(102, 34, 24), rgb(140, 52, 34), rgb(172, 74, 48),
                      rgb(202, 104, 72), rgb(226, 140, 104)}},
            .base = 2.5,
            .grain = 0.5,
            .cells = 8,
            .speckle = 0.1};
}

Material yellow_brick() {
    return {.ramp = {{rgb(92, 68, 30), rgb(142, 110, 52), rgb(182, 148, 78), rgb(210, 180, 108),
                      rgb(232, 208, 144), rgb(246, 230, 182)}},
            .base = 2.4,
            .grain = 0.5,
            .cells = 8,
            .speckle = 0.1};
}

Material dark_brick() {
    return {.ramp = {{rgb(30, 26, 34), rgb(52, 46, 58), rgb(76, 68, 82), rgb(102, 92, 106),
                      rgb(132, 122, 134)}},
            .base = 2.1,
            .grain = 0.5,
            .cells = 8,
            .speckle = 0.1};
}

Material stone_brick() {
    return {.ramp = {{rgb(50, 48, 48), rgb(80, 78, 76), rgb(110, 106, 102), rgb(140, 136, 128),
                      rgb(170, 166, 156), rgb(202, 198, 188)}},
            .base = 2.6,
            .grain = 0.6,
            .cells = 5,
            .emboss = 0.5,
            .speckle = 0.06};
}

Material mortar() {
    return {.ramp = {{rgb(70, 66, 60), rgb(104, 98, 90), rgb(136, 130, 120), rgb(166, 160, 148),
                      rgb(192, 186, 174)}},
            .base = 2.4,
            .grain = 0.4,
            .cells = 8,
            .speckle = 0.1};
}

Material terracotta() {
    return {.ramp = {{rgb(66, 22, 14), rgb(112, 40, 24), rgb(156, 62, 34), rgb(190, 88, 50),
                      rgb(216, 122, 76), rgb(236, 160, 114)}},
            .base = 2.5,
            .grain = 0.3,
            .cells = 6,
            .speckle = 0.05};
}

Material slate() {
    return {.ramp = {{rgb(24, 28, 38), rgb(42, 48, 62), rgb(62, 70, 88), rgb(88, 96, 116),
                      rgb(118, 126, 148), rgb(150, 158, 178)}},
            .base = 2.4,
            .grain = 0.3,
            .cells = 6,
            .speckle = 0.05};
}

Material glass() {
    return {.ramp = {{rgb(16, 28, 52), rgb(30, 52, 90), rgb(50, 84, 132), rgb(84, 126, 178),
                      rgb(136, 178, 220), rgb(196, 224, 246)}},
            .base = 2.0,
            .grain = 0.1,
            .cells = 2};
}

Material lamp_glass() {
    return {.ramp = {{rgb(110, 62, 10), rgb(178, 110, 18), rgb(228, 164, 42), rgb(246, 204, 96),
                      rgb(252, 232, 164), rgb(254, 248, 214)}},
            .base = 3.0,
            .grain = 0.2,
            .cells = 2};
}

Material ice() {
    return {.ramp = {{rgb(30, 70, 118), rgb(56, 112, 166), rgb(96, 160, 208), rgb(144, 200, 236),
                      rgb(192, 230, 250), rgb(232, 248, 254)}},
            .base = 2.6,
            .grain = 0.5,
            .cells = 3,
            .emboss = 0.3,
            .speckle = 0.02};
}

Material snow() {
    return {.ramp = {{rgb(104, 124, 164), rgb(156, 176, 208), rgb(196, 210, 232),
                      rgb(222, 232, 246), rgb(240, 246, 252), rgb(254, 254, 254)}},
            .base = 3.6,
            .grain = 0.35,
            .cells = 6,
            .emboss = 0.3,
            .speckle = 0.02};
}

Material petals(ColorRef dark, ColorRef mid, ColorRef light) {
    Material m = paint(dark, mid, light);
    m.base = 3.0;
    m.grain = 0.1;
    m.speckle = 0;
    return m;
}

// =============================================================================================
// Shared building blocks

struct Bond {
    int course;  // height of a course, joint included
    int length;  // length of a block, joint included
    int shift;   // how far every other course is pushed along
    int joint;
};

// Blocks laid in courses; the pattern repeats with the tile, so a wall of tiles shows no seam.
// The joint runs under and to the right of each block; `with_joints` counts it in.
std::vector<Mask> lay_blocks(int n, const Bond& b, bool with_joints = false) {
    const int per_course = n / b.length;
    std::vector<Mask> blocks(std::size_t((n / b.course) * per_course), Mask(n));
    for (int y = 0; y < n; ++y) {
        const int k = y / b.course;
        if (!with_joints && y % b.course >= b.course - b.joint) continue;
        for (int x = 0; x < n; ++x) {
            const int along = wrap(x - (k % 2) * b.shift, n);
            if (!with_joints && along % b.length >= b.length - b.joint) continue;
            blocks[std::size_t(k * per_course + along / b.length)].set(x, y, true);
        }
    }
    return blocks;
}

int area(const Mask& m) {
    int count = 0;
    for (int y = 0; y < m.size(); ++y) {
        for (int x = 0; x < m.size(); ++x) count += m(x, y) ? 1 : 0;
    }
    return count;
}

// A 2 x 2 rivet or bolt head with its shadow.
void rivet(Tile& t, int x, int y, const Ramp& r) {
    const int top = int(r.top());
    t.put(x, y, r[top]);
    t.put(x + 1, y, r[top - 1]);
    t.put(x, y + 1, r[top - 1]);
    t.put(x + 1, y + 1, r[top - 3]);
    t.put(x + 2, y + 1, r[0]);
    t.put(x + 1, y + 2, r[0]);
    t.put(x + 2, y + 2, r[0]);
}

// Short blades of grass rising from row `base` into the air.
void blades(Tile& t, double x0, double x1, int base, double tallest48, double density) {
    const Ramp& g = grass().ramp;
    Rng& rng = t.rng();
    for (int x = int(x0); x < int(x1); ++x) {
        if (!rng.chance(density)) continue;
        const int h = std::max(1, int(std::lround(t.s(rng.uniform(1.5, tallest48)))));
        const double lean = rng.uniform(-0.35, 0.35) * h;
        for (int i = 0; i < h; ++i) {
            const double f = double(i) / h;
            const int px = int(std::lround(x + lean * f * f));
            t.put_in_air(px, base - i, g[i == h - 1 ? 4 : (f < 0.4 ? 2 : 3)]);
        }
    }
}

// Grass over the top of `solid`: turf with a ragged underside, blades up into the air.
void grass_cap(Tile& t, const Mask& solid, double depth48 = 6, bool with_blades = true) {
    const int n = t.size();
    std::vector<int> reach(static_cast<std::size_t>(n));
    for (int x = 0; x < n; ++x) {
        const double lumps = 1.6 * fbm(x, 0.5, 6, 1, n, t.seed(31), 2);
        const bool drip = hash01(std::uint32_t(x / 2), t.seed(32)) < 0.22;
        reach[std::size_t(x)] =
            std::max(2, int(std::lround(t.s(depth48 + lumps + (drip ? 3 : 0)))));
    }
    const auto depth = depth_below_air(solid, int(t.s(depth48 + 8)));
    auto k_at = [&, n](int x, int y) { return depth[std::size_t(y) * n + x]; };
    Mask turf(n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (k_at(x, y) > 0 && k_at(x, y) <= reach[std::size_t(x)] + 1) turf.set(x, y, true);
        }
    }
    Light light{.bevel = t.s(3), .relief = 1.6, .edge = Edge::Clamp};
    light.extra = [&](int x, int y) {
        const int k = k_at(x, y);
        return k == reach[std::size_t(x)] + 1 ? -9.0 : -0.25 * k;
    };
    shade(t, turf, solid, grass(), light, t.seed(33));
    if (!with_blades) return;
    for (int y = 1; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (k_at(x, y) == 1 && !solid(x, y - 1)) blades(t, x, x + 1, y - 1, 4, 0.55);
        }
    }
}

// Roots dangling from the underside of `solid` into the air.
void hanging_roots(Tile& t, const Mask& solid, double chance = 0.14, double longest48 = 14) {
    const int n = t.size();
    Rng& rng = t.rng();
    const ColorRef light = rgb(170, 126, 78), dark = rgb(70, 44, 24);
    for (int y = 0; y + 1 < n; ++y) {
        for (int x = 1; x + 1 < n; ++x) {
            if (!solid(x, y) || solid(x, y + 1) || !rng.chance(chance)) continue;
            const int len = rng.range(int(t.s(3)), int(t.s(longest48)));
            double px = x;
            for (int i = 1; i <= len; ++i) {
                px += rng.uniform(-0.45, 0.45);
                const int ix = int(std::lround(px));
                t.put_in_air(ix, y + i, light);
                if (i < len - 1) t.put_in_air(ix + 1, y + i, dark);
            }
        }
    }
}

// Thin roots threading through soil.
void buried_roots(Tile& t, const Mask& within, int count) {
    const Mask inner = within.grown(-2);
    Rng& rng = t.rng();
    for (int i = 0; i < count; ++i) {
        const Point p = point_inside(t, within, 5);
        double x = p.x, y = p.y, a = rng.uniform(0.5, 2.6);
        std::vector<std::pair<int, int>> path;
        const int len = int(t.s(rng.uniform(12, 24)));
        for (int k = 0; k < len; ++k) {
            const int ix = int(x), iy = int(y);
            if (!inner(ix, iy) || !inner(ix, iy + 1)) break;
            path.push_back({ix, iy});
            x += std::cos(a);
            y += std::sin(a);
            a += rng.uniform(-0.4, 0.4);
        }
        for (auto [px, py] : path) t.put(px, py + 1, rgb(58, 34, 18));
        for (auto [px, py] : path) t.put(px, py, rgb(176, 134, 86));
    }
}

void pebbles(Tile& t, const Mask& within, int count, double smallest48 = 1.6,
             double largest48 = 3.2) {
    const int n = t.size();
    const Mask inner = within.grown(-int(t.s(3)));
    Rng& rng = t.rng();
    for (int i = 0; i < count; ++i) {
        const Point p = point_inside(t, within, int(t.s(largest48 + 3)));
        const double r = t.s(rng.uniform(smallest48, largest48));
        const Mask stone =
            blob(n, p.x, p.y, r * rng.uniform(1.1, 1.5), r, rng.next(), 0.15) & inner;
        shade(t, stone, pebble_stone(),
              Light{.bevel = 1.5,
                    .relief = 1.4,
                    .edge = Edge::Closed,
                    .offset = rng.uniform(-0.6, 0.6)},
              rng.next());
    }
}

// =============================================================================================
// Rock

void rock_ground(Tile& t, const Mask& solid, Edge edge, double offset = 0, int crack_count = 1) {
    shade(t, solid, rock(), Light{.bevel = t.s(4), .relief = 2.2, .edge = edge, .offset = offset},
          t.seed(1));
    cracks(t, solid, rock().ramp, crack_count);
}

void rock_piece(Tile& t, Piece p, int crack_count = 1) {
    rock_ground(t, piece(t.size(), p, t.seed(2)), Edge::Clamp, 0, crack_count);
}

void rock_fill(Tile& t, double offset, bool layered, int crack_count) {
    const int n = t.size();
    const Mask all(n, true);
    Light light{.bevel = 0, .relief = 0, .outline = false, .edge = Edge::Wrap, .offset = offset};
    if (layered) {
        light.extra = [n, s = t.seed(5)](int x, int y) {
            return 0.6 * std::sin(2 * kPi * (3.0 * y / n + 0.15 * fbm(x, y, 2, 2, n, s, 2)));
        };
    }
    shade(t, all, rock(), light, t.seed(1));
    cracks(t, all, rock().ramp, crack_count);
}

void stone_block(Tile& t, int crack_count) {
    const Mask all(t.size(), true);
    shade(t, all, rock(),
          Light{.bevel = t.s(5), .relief = 1.6, .edge = Edge::Closed, .offset = 0.2}, t.seed(1));
    cracks(t, all, rock().ramp, crack_count);
}

// Large dressed blocks in two courses, dark joints.
void block_wall(Tile& t) {
    const int n = t.size();
    const Material m = rock();
    shade(t, Mask(n, true), m,
          Light{.bevel = 0, .outline = false, .edge = Edge::Wrap, .offset = -2}, t.seed(1));
    for (const Mask& b : lay_blocks(n, Bond{n / 2, n / 2, n / 4, 2})) {
        shade(t, b, m,
              Light{.bevel = t.s(3),
                    .relief = 1.5,
                    .outline = false,
                    .edge = Edge::Wrap,
                    .offset = t.rng().uniform(-0.4, 0.4)},
              t.rng().next());
    }
}

// Round stones packed together: a Voronoi pattern that repeats with the tile.
void cobbles(Tile& t, const Material& m, int grid) {
    const int n = t.size();
    const double cell = double(n) / grid;
    std::vector<Point> sites;
    for (int j = 0; j < grid; ++j) {
        for (int i = 0; i < grid; ++i) {
            sites.push_back({(i + 0.5 + (hash01(i, j, t.seed(40)) - 0.5) * 0.6) * cell,
                             (j + 0.5 + (hash01(i, j, t.seed(41)) - 0.5) * 0.6) * cell});
        }
    }
    std::vector<Mask> stones(sites.size(), Mask(n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            double d1 = 1e9, d2 = 1e9;
            std::size_t owner = 0;
            for (std::size_t s = 0; s < sites.size(); ++s) {
                for (int oy = -1; oy <= 1; ++oy) {
                    for (int ox = -1; ox <= 1; ++ox) {
                        const double d = std::hypot(x + 0.5 - sites[s].x - ox * n,
                                                    y + 0.5 - sites[s].y - oy * n);
                        if (d < d1) {
                            d2 = d1;
                            d1 = d;
                            owner = s;
                        } else if (d < d2) {
                            d2 = d;
                        }
                    }
                }
            }
            if (d2 - d1 > t.s(2.2)) stones[owner].set(x, y, true);
        }
    }
    shade(t, Mask(n, true), m,
          Light{.bevel = 0, .outline = false, .edge = Edge::Wrap, .offset = -1.6}, t.seed(1));
    for (const Mask& s : stones) {
        shade(t, s, m,
              Light{.bevel = t.s(3),
                    .relief = 1.4,
                    .edge = Edge::Wrap,
                    .offset = t.rng().uniform(-0.5, 0.4)},
              t.rng().next());
    }
}

void boulder(Tile& t, double cx, double cy, double rx, double ry, int crack_count = 1,
             double rough = 0.12) {
    const Mask m = blob(t.size(), cx, cy, rx, ry, t.rng().next(), rough);
    shade(t, m, rock(),
          Light{.bevel = t.s(4),
                .relief = 1.2,
                .edge = Edge::Closed,
                .extra = ball(cx, cy, std::max(rx, ry), 1.1)},
          t.rng().next());
    cracks(t, m, rock().ramp, crack_count);
}

// Several boulders, drawn back to front so the nearer ones overlap.
struct Lump {
    double x, y, rx, ry;
};
void boulders(Tile& t, std::vector<Lump> lumps) {
    std::sort(lumps.begin(), lumps.end(), [](const Lump& a, const Lump& b) { return a.y < b.y; });
    for (const Lump& l : lumps)
        boulder(t, t.s(l.x), t.s(l.y), t.s(l.rx), t.s(l.ry), l.rx > 8 ? 1 : 0);
}

struct Cone {
    double x, width, length;  // in 48-pixel units
};

// Ceiling rock with dripstone cones hanging from it; `rising` turns them into stalagmites.
Mask dripstone(int n, double ceiling48, const std::vector<Cone>& cones, std::uint32_t seed,
               bool rising) {
    const double k = n / 48.0;
    Mask m = Mask::where(n, [&](double x, double y) {
        if (ceiling48 > 0 && y < k * ceiling48 + wobble(x, n, seed, k * 2.5)) return true;
        for (const Cone& c : cones) {
            if (y >= k * c.length) continue;
            const double half = k * c.width / 2 * std::pow(1 - y / (k * c.length), 0.9);
            const double sway = k * 0.7 * std::sin(y * 0.3 + c.x);
            if (std::abs(x - k * c.x - sway) < half) return true;
        }
        return false;
    });
    return rising ? m.flipped_y() : m;
}

void dripstone_tile(Tile& t, double ceiling48, const std::vector<Cone>& cones, bool rising) {
    Material m = rock();
    m.streaks = 0.6;
    m.vertical = true;
    const Mask shape = dripstone(t.size(), ceiling48, cones, t.seed(3), rising);
    shade(t, shape, m, Light{.bevel = t.s(3), .relief = 1.5, .edge = Edge::Clamp}, t.seed(1));
}

// =============================================================================================
// Earth and grass

void earth_ground(Tile& t, const Mask& solid, Edge edge, const Material& m, int pebble_count,
                  int root_count, double offset = 0) {
    shade(t, solid, m, Light{.bevel = t.s(4), .relief = 2.0, .edge = edge, .offset = offset},
          t.seed(1));
    pebbles(t, solid, pebble_count);
    buried_roots(t, solid, root_count);
}

void earth_fill(Tile& t, const Material& m, int pebble_count, int root_count, double offset = 0) {
    const Mask all(t.size(), true);
    shade(t, all, m, Light{.bevel = 0, .outline = false, .edge = Edge::Wrap, .offset = offset},
          t.seed(1));
    pebbles(t, all, pebble_count);
    buried_roots(t, all, root_count);
}

void earth_piece(Tile& t, Piece p, bool grassy, bool roots) {
    const Mask solid = piece(t.size(), p, t.seed(2));
    earth_ground(t, solid, Edge::Clamp, soil(), 2, 1);
    if (grassy) grass_cap(t, solid);
    if (roots) hanging_roots(t, solid);
}

// A buried stone bigger than a pebble.
void soil_with_stone(Tile& t) {
    earth_fill(t, soil(), 1, 0);
    const int n = t.size();
    const Mask m = blob(n, t.s(24), t.s(26), t.s(13), t.s(9), t.seed(9), 0.15);
    shade(t, m, pebble_stone(),
          Light{.bevel = t.s(3),
                .relief = 1.4,
                .edge = Edge::Closed,
                .extra = ball(t.s(24), t.s(26), t.s(13), 0.8)},
          t.seed(10));
    cracks(t, m, pebble_stone().ramp, 1);
}

void stem(Tile& t, double x0, double y0, double x1, double y1) {
    const Ramp& g = grass().ramp;
    line(t, x0 + 1, y0, x1 + 1, y1, g[1]);
    line(t, x0, y0, x1, y1, g[3]);
}

void leaf(Tile& t, double cx, double cy, double rx, double ry) {
    const Mask m = ellipse(t.size(), cx, cy, rx, ry);
    shade(t, m, foliage(), Light{.bevel = 1.5, .relief = 1.4, .edge = Edge::Closed, .offset = 0.6},
          t.rng().next());
}

// A flower on a stem that rises from the bottom of the tile.
void flower(Tile& t, double x48, double height48, const Material& petal, double size48,
            int petal_count = 5) {
    const int n = t.size();
    Rng& rng = t.rng();
    const double x = t.s(x48), hx = x + t.s(rng.uniform(-2.5, 2.5)), hy = n - t.s(height48);
    stem(t, x, n - 1, hx, hy);
    const double ly = (n + hy) / 2 + t.s(2);
    const bool right = rng.chance(0.5);
    leaf(t, x + (hx - x) * 0.4 + (right ? t.s(3) : -t.s(3)), ly, t.s(3), t.s(1.6));
    const double pr = t.s(size48);
    Mask head(n);
    const double turn = rng.uniform(0, kPi);
    for (int i = 0; i < petal_count; ++i) {
        const double a = turn + 2 * kPi * i / petal_count;
        head |= disc(n, hx + std::cos(a) * pr * 1.05, hy + std::sin(a) * pr * 1.05, pr * 0.85);
    }
    shade(
        t, head, petal,
        Light{
            .bevel = 1.5, .relief = 1.2, .edge = Edge::Closed, .extra = ball(hx, hy, pr * 2, 0.8)},
        rng.next());
    const Mask middle = disc(n, hx, hy, std::max(1.2, pr * 0.7));
    shade(t, middle, paint(rgb(120, 70, 10), rgb(220, 160, 30), rgb(250, 220, 110)),
          Light{.bevel = 1, .relief = 1.2, .edge = Edge::Closed}, rng.next());
}

Material red_petals() { return petals(rgb(150, 16, 26), rgb(222, 44, 44), rgb(252, 136, 120)); }
Material yellow_petals() { return petals(rgb(176, 112, 0), rgb(244, 204, 30), rgb(254, 242, 140)); }
Material blue_petals() { return petals(rgb(46, 34, 130), rgb(100, 92, 220), rgb(184, 176, 252)); }
Material daisy_petals() {
    return petals(rgb(150, 150, 168), rgb(226, 226, 232), rgb(252, 252, 246));
}

void tuft(Tile& t, double x0_48, double x1_48, double tallest48, double density) {
    blades(t, t.s(x0_48), t.s(x1_48), t.size() - 1, tallest48, density);
}

void bush(Tile& t, double cx48, double w48, double h48, bool berries) {
    const int n = t.size();
    Rng& rng = t.rng();
    const double cx = t.s(cx48), rx = t.s(w48) / 2, ry = t.s(h48) / 2;
    const double cy = n - 1 - ry * 0.85;
    Mask m = blob(n, cx, cy, rx, ry, rng.next(), 0.1);
    for (int i = 0; i < 6; ++i) {
        const double a = kPi + kPi * (i + 0.5) / 6;
        m |= disc(n, cx + std::cos(a) * rx * 0.75, cy + std::sin(a) * ry * 0.7,
                  std::min(rx, ry) * rng.uniform(0.38, 0.5));
    }
    m &= rect(n, 0, 0, n, n - 1);
    shade(t, m, foliage(),
          Light{.bevel = t.s(4),
                .relief = 1.2,
                .edge = Edge::Closed,
                .extra = ball(cx, cy, std::max(rx, ry), 1.4)},
          rng.next());
    const Mask inner = m.grown(-2);
    const Ramp& f = foliage().ramp;
    for (int i = 0; i < int(t.s(14)); ++i) {
        const Point p = point_inside(t, m, 2);
        const int x = int(p.x), y = int(p.y);
        if (!inner(x, y) || !inner(x + 1, y + 1)) continue;
        const bool lit = (p.x - cx) + (p.y - cy) < 0;
        t.put(x, y, f[lit ? 5 : 3]);
        t.put(x + 1, y, f[lit ? 4 : 3]);
        t.put(x, y + 1, f[1]);
        t.put(x + 1, y + 1, f[1]);
    }
    if (!berries) return;
    for (int i = 0; i < int(t.s(7)); ++i) {
        const Point p = point_inside(t, m, 3);
        const int x = int(p.x), y = int(p.y);
        t.put(x, y, rgb(236, 80, 70));
        t.put(x + 1, y, rgb(180, 30, 34));
        t.put(x, y + 1, rgb(150, 20, 30));
        t.put(x + 1, y + 1, rgb(96, 12, 20));
    }
}

void mushroom(Tile& t, double cx48, double h48, double cap48, const Material& cap) {
    const int n = t.size();
    const double cx = t.s(cx48), cy = n - t.s(h48), sw = t.s(cap48) * 0.17;
    const Mask foot =
        rect(n, cx - sw, cy, cx + sw, n - 1) | ellipse(n, cx, n - 2, sw * 1.3, t.s(1.5));
    shade_round(
        t, foot, paint(rgb(150, 136, 112), rgb(222, 212, 190), rgb(250, 246, 234)),
        [&](int x, int) {
            return Point{std::clamp((x + 0.5 - cx) / (sw * 1.3), -1.0, 1.0), 0};
        },
        Edge::Closed, t.rng().next(), 0.4);
    const double rx = t.s(cap48) / 2, ry = rx * 0.72;
    const Mask top = ellipse(n, cx, cy + 1, rx, ry) & rect(n, 0, 0, n, cy + t.s(2.5));
    shade_round(
        t, top, cap,
        [&](int x, int y) {
            return Point{std::clamp((x + 0.5 - cx) / rx, -1.0, 1.0) * 0.9,
                         std::clamp((y + 0.5 - cy - 1) / ry, -1.0, 1.0) * 0.9};
        },
        Edge::Closed, t.rng().next());
    const Mask inner = top.grown(-2);
    for (int i = 0; i < 5; ++i) {
        const Point p = point_inside(t, top, 2);
        const Mask spot = disc(n, p.x, p.y, t.s(1.4)) & inner;
        shade(t, spot, paint(rgb(170, 160, 150), rgb(230, 226, 218), rgb(252, 250, 244)),
              Light{.bevel = 1, .relief = 0.8, .outline = false, .edge = Edge::Closed}, 1);
    }
}

// A cut stump or log end: rings in pale wood inside a ring of bark.
void wood_end(Tile& t, double cx, double cy, double rx, double ry) {
    const int n = t.size();
    const Material w = wood();
    const Mask face = ellipse(t.size(), cx, cy, rx, ry);
    shade(t, face, w, Light{.bevel = 1.5, .relief = 0.8, .edge = Edge::Closed, .offset = 0.3},
          t.rng().next());
    for (double f = 0.3; f < 0.95; f += 0.22) {
        const Mask ring =
            ellipse(n, cx, cy, rx * f, ry * f) - ellipse(n, cx, cy, rx * f - 1, ry * f - 1);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                if (ring(x, y) && face.grown(-1)(x, y)) t.put(x, y, w.ramp[2]);
            }
        }
    }
}

void stump(Tile& t) {
    const int n = t.size();
    const double cx = t.s(24), r = t.s(13), top = t.s(22), ry = t.s(4);
    Mask body = rect(n, cx - r, top, cx + r, n - t.s(3)) | ellipse(n, cx, n - t.s(3), r, t.s(2.5));
    body |= polygon(n, {{cx - r, n - 1.0}, {cx - r - t.s(5), n - 1.0}, {cx - r, n - t.s(10)}});
    body |= polygon(n, {{cx + r, n - 1.0}, {cx + r + t.s(6), n - 1.0}, {cx + r, n - t.s(9)}});
    shade_round(
        t, body, bark(),
        [&](int x, int) {
            return Point{std::clamp((x + 0.5 - cx) / (r + t.s(3)), -1.0, 1.0), 0};
        },
        Edge::Closed, t.rng().next(), 0.2);
    wood_end(t, cx, top, r, ry);
    tuft(t, 6, 42, 4, 0.5);
}

void log_piece(Tile& t) {
    const int n = t.size();
    const double cy = n - t.s(11), r = t.s(9);
    const Mask body =
        rect(n, t.s(8), cy - r, n - t.s(3), cy + r) | ellipse(n, n - t.s(3), cy, t.s(2.5), r);
    Material b = bark();
    b.vertical = false;
    shade_round(
        t, body, b,
        [&](int, int y) {
            return Point{0, std::clamp((y + 0.5 - cy) / r, -1.0, 1.0)};
        },
        Edge::Closed, t.rng().next(), 0.2);
    wood_end(t, t.s(8), cy, t.s(4), r);
    tuft(t, 2, 46, 3.5, 0.35);
}

void tall_grass(Tile& t) {
    const int n = t.size();
    Rng& rng = t.rng();
    const Ramp& g = grass().ramp;
    for (int i = 0; i < int(t.s(26)); ++i) {
        const double x = t.s(rng.uniform(4, 44)), h = t.s(rng.uniform(10, 34));
        const double lean = t.s(rng.uniform(-8, 8));
        const int tone = rng.range(1, 4);
        int prev_x = int(x), prev_y = n - 1;
        for (int k = 1; k <= int(h); ++k) {
            const double f = k / h;
            const int px = int(std::lround(x + lean * f * f)), py = n - 1 - k;
            trace(prev_x, prev_y, px, py,
                  [&](int a, int b) { t.put(a, b, g[f > 0.8 ? tone + 1 : tone]); });
            prev_x = px;
            prev_y = py;
        }
    }
}

void sign_post(Tile& t) {
    const int n = t.size();
    const Material w = wood(true);
    shade(t, rect(n, t.s(21), t.s(14), t.s(27), n), w,
          Light{.bevel = 1.5, .relief = 1.2, .edge = Edge::Closed}, 1);
    Material board = wood();
    const Mask b = polygon(n, {{t.s(6), t.s(8)},
                               {t.s(36), t.s(8)},
                               {t.s(43), t.s(14.5)},
                               {t.s(36), t.s(21)},
                               {t.s(6), t.s(21)}});
    shade(t, b, board, Light{.bevel = 2, .relief = 1.3, .edge = Edge::Closed, .offset = 0.3}, 2);
    for (double y : {12.0, 16.0}) {
        line(t, t.s(10), t.s(y), t.s(31), t.s(y), board.ramp[1]);
    }
    rivet(t, int(t.s(8)), int(t.s(13)), steel().ramp);
    tuft(t, 12, 36, 4, 0.6);
}

// =============================================================================================
// Metal

double sq(double v) { return v * v; }

enum class Run { Across, Down, Rising, Falling };

struct GirderShape {
    Mask shape;
    std::vector<Point> rivets;
    Edge edge;
};

// A steel girder seen from the side: two flanges with a zigzag web between them, the gaps in
// the web see-through. A straight girder runs on into the next tile unless an end is capped
// with a plate; a diagonal one is short with both ends capped, so it fits inside its tile.
GirderShape girder_shape(int n, Run run, bool cap_start, bool cap_end) {
    const double k = n / 48.0;
    const bool straight = run == Run::Across || run == Run::Down;
    const double half = (straight ? 11 : 8.5) * k, flange = (straight ? 4.5 : 4) * k,
                 plate = 3.5 * k;
    const double r2 = std::sqrt(0.5);
    Point a{1, 0}, b{0, 1}, o{0, n / 2.0};
    double length = n;
    if (run == Run::Down) {
        a = {0, 1};
        b = {1, 0};
        o = {n / 2.0, 0};
    }
    if (!straight) {
        length = 2 * ((n / 2.0 - 1) * std::sqrt(2.0) - half);
        a = run == Run::Rising ? Point{r2, -r2} : Point{r2, r2};
        b = run == Run::Rising ? Point{r2, r2} : Point{-r2, r2};
        o = {n / 2.0 - a.x * length / 2, n / 2.0 - a.y * length / 2};
        cap_start = cap_end = true;
    }
    const double web = 2 * (half - flange), strut = 2.6 * k;
    // Struts at about 45 degrees; a straight girder fits whole periods into a tile so it
    // joins its neighbours.
    const double period =
        length / std::max(1.0, std::round(length / (straight ? n / 2.0 : 2 * web)));
    const double start = cap_start ? 3 * k : -1e9, end = cap_end ? length - 3 * k : 1e9;
    GirderShape g{Mask::where(n,
                              [&](double x, double y) {
                                  const double u = (x - o.x) * a.x + (y - o.y) * a.y;
                                  const double v = (x - o.x) * b.x + (y - o.y) * b.y;
                                  if (u < start || u > end || std::abs(v) > half) return false;
                                  if (u < start + plate || u > end - plate) return true;
                                  if (std::abs(v) > half - flange) return true;
                                  const double s = u - std::floor(u / period) * period;
                                  const double rise = (v + half - flange) / web * period / 2;
                                  for (double c : {rise, period - rise}) {
                                      for (double shift : {-period, 0.0, period}) {
                                          if (std::abs(s - c - shift) < strut) return true;
                                      }
                                  }
                                  return false;
                              }),
                  {},
                  straight ? (cap_start || cap_end ? Edge::Clamp : Edge::Wrap) : Edge::Closed};
    auto at = [&](double u, double v) {
        return Point{o.x + u * a.x + v * b.x, o.y + u * a.y + v * b.y};
    };
    const double from = std::max(0.0, start + plate), to = std::min(length, end - plate);
    for (double u = period / 4; u < length; u += period / 2) {
        if (u < from + 2 || u > to - 2) continue;
        g.rivets.push_back(at(u, -(half - flange / 2) - 0.5));
        g.rivets.push_back(at(u, half - flange / 2 - 0.5));
    }
    for (double u : {start + plate / 2, end - plate / 2}) {
        if (u < 0 || u > length) continue;
        g.rivets.push_back(at(u - 0.5, -half / 2));
        g.rivets.push_back(at(u - 0.5, half / 2));
    }
    return g;
}

// A one-pixel bolt head with its shadow, kept on `on`.
void stud(Tile& t, Point p, const Mask& on, const Ramp& r) {
    const int x = int(std::floor(p.x)), y = int(std::floor(p.y));
    if (on(x, y)) t.put(x, y, r[int(r.top())]);
    if (on(x + 1, y + 1)) t.put(x + 1, y + 1, r[1]);
}

void draw_girder(Tile& t, const GirderShape& g, const Material& m) {
    shade(t, g.shape, m, Light{.bevel = t.s(2.5), .relief = 2.0, .edge = g.edge}, t.seed(1));
    const Mask inner = g.shape.grown(-1);
    for (const Point& p : g.rivets) stud(t, p, inner, m.ramp);
}

void girder(Tile& t, Run run, bool cap_start, bool cap_end, const Material& m) {
    draw_girder(t, girder_shape(t.size(), run, cap_start, cap_end), m);
}

// The upright girder passes behind the horizontal one.
void girder_cross(Tile& t, const Material& m) {
    draw_girder(t, girder_shape(t.size(), Run::Down, false, false), m);
    draw_girder(t, girder_shape(t.size(), Run::Across, false, false), m);
}

// A steel panel with bolts round its rim; tiles side by side read as a plated wall.
void plate(Tile& t, const Material& m, double bolt_step48, double bevel48 = 3) {
    const int n = t.size();
    shade(t, Mask(n, true), m, Light{.bevel = t.s(bevel48), .relief = 1.4, .edge = Edge::Closed},
          t.seed(1));
    if (bolt_step48 <= 0) return;
    const double in = t.s(bevel48 + 2);
    const int count = std::max(1, int(std::lround((n - 2 * in) / t.s(bolt_step48))));
    for (int i = 0; i <= count; ++i) {
        const int p = int(in + (n - 2 * in - 2) * i / count);
        rivet(t, p, int(in) - 1, m.ramp);
        rivet(t, p, n - int(in) - 2, m.ramp);
        if (i > 0 && i < count) {
            rivet(t, int(in) - 1, p, m.ramp);
            rivet(t, n - int(in) - 2, p, m.ramp);
        }
    }
}

// Raised diamond tread, seamless.
void tread_plate(Tile& t) {
    const int n = t.size();
    const Material m = steel();
    shade(t, Mask(n, true), m,
          Light{.bevel = 0, .outline = false, .edge = Edge::Wrap, .offset = -0.3}, t.seed(1));
    const int cell = n / 6;
    for (int j = 0; j < 6; ++j) {
        for (int i = 0; i < 6; ++i) {
            const int x = i * cell + 1, y = j * cell + 1;
            const bool up = (i + j) % 2 == 0;
            for (int k = 0; k < cell - 3; ++k) {
                const int px = x + k, py = up ? y + cell - 4 - k : y + k;
                t.put(px, py, m.ramp[5]);
                t.put(px + 1, py + 1, m.ramp[1]);
            }
        }
    }
}

// Paints rust patches over whatever metal is already there.
void rust_over(Tile& t, const Mask& on, double amount) {
    const int n = t.size();
    const Material r = rust();
    const Mask patches =
        on & Mask::where(n, [&](double x, double y) {
            return fbm(x, y, 3, 3, n, t.seed(60), 3) + 0.35 * fbm(x, y, 8, 8, n, t.seed(61), 2) >
                   0.45 - amount;
        });
    shade(t, patches, on, r, Light{.bevel = t.s(2), .relief = 1.0, .edge = Edge::Closed},
          t.seed(62));
}

void vent_plate(Tile& t) {
    const int n = t.size();
    plate(t, paint(rgb(42, 48, 58), rgb(88, 96, 110), rgb(150, 158, 172)), 0);
    const Ramp& r = steel().ramp;
    for (int i = 0; i < 5; ++i) {
        const int y = int(t.s(10 + 6.5 * i)), x0 = int(t.s(10)), x1 = int(t.s(38));
        for (int x = x0; x < x1; ++x) {
            t.put(x, y, r[0]);
            t.put(x, y + 1, r[0]);
            t.put(x, y + 2, r[4]);
        }
        t.put(x0 - 1, y, r[1]);
        t.put(x1, y + 1, r[4]);
    }
    for (int x : {int(t.s(5)), n - int(t.s(7))}) {
        for (int y : {int(t.s(5)), n - int(t.s(7))}) rivet(t, x, y, r);
    }
}

void hatch(Tile& t) {
    const int n = t.size();
    const Material m = steel();
    plate(t, m, 0);
    const double c = n / 2.0, r = t.s(17);
    const Mask ring = disc(n, c, c, r) - disc(n, c, c, r - t.s(3));
    shade(t, ring, m, Light{.bevel = t.s(1.5), .relief = 1.6, .edge = Edge::Closed, .offset = 0.2},
          3);
    const Mask lid = disc(n, c, c, r - t.s(3));
    shade(t, lid, m,
          Light{.bevel = t.s(2),
                .relief = -1.2,
                .outline = false,
                .edge = Edge::Closed,
                .offset = -0.4},
          4);
    const Material red = paint(rgb(120, 20, 16), rgb(196, 40, 30), rgb(246, 120, 96));
    Mask wheel = disc(n, c, c, t.s(9)) - disc(n, c, c, t.s(6.5));
    wheel |= rect(n, c - t.s(1.2), c - t.s(8), c + t.s(1.2), c + t.s(8));
    wheel |= rect(n, c - t.s(8), c - t.s(1.2), c + t.s(8), c + t.s(1.2));
    shade(t, wheel, red, Light{.bevel = 1.5, .relief = 1.4, .edge = Edge::Closed}, 5);
}

void wooden_crate(Tile& t, double x0, double y0, double size, bool brace) {
    const int n = t.size();
    const double b = std::max(3.0, std::round(size * 0.15));
    const Material across = wood(false), down = wood(true);
    Rng& rng = t.rng();
    const double in0 = y0 + b, in1 = y0 + size - b, bh = (in1 - in0) / 3;
    for (int i = 0; i < 3; ++i) {
        shade(t, rect(n, x0 + b, in0 + i * bh, x0 + size - b, in0 + (i + 1) * bh), across,
              Light{.bevel = 1.5,
                    .relief = 1.2,
                    .edge = Edge::Closed,
                    .offset = -0.6 + rng.uniform(-0.3, 0.3)},
              rng.next());
    }
    if (brace) {
        const double c = x0 + y0 + size;
        const Mask strut = Mask::where(n, [&](double x, double y) {
            return std::abs(x + y - c) < b * 0.8 && x > x0 + b - 1 && x < x0 + size - b + 1 &&
                   y > y0 + b - 1 && y < y0 + size - b + 1;
        });
        shade(t, strut, across, Light{.bevel = 2, .relief = 1.4, .edge = Edge::Closed}, rng.next());
    }
    const Light frame{.bevel = 2, .relief = 1.5, .edge = Edge::Closed, .offset = 0.2};
    shade(t, rect(n, x0, y0, x0 + size, y0 + b), across, frame, rng.next());
    shade(t, rect(n, x0, y0 + size - b, x0 + size, y0 + size), across, frame, rng.next());
    shade(t, rect(n, x0, y0 + b, x0 + b, y0 + size - b), down, frame, rng.next());
    shade(t, rect(n, x0 + size - b, y0 + b, x0 + size, y0 + size - b), down, frame, rng.next());
    const Ramp& s = steel().ramp;
    for (double x : {x0 + b / 2 - 1, x0 + size - b / 2 - 1}) {
        for (double y : {y0 + b / 2 - 1, y0 + size - b / 2 - 1}) {
            t.put(int(x), int(y), s[4]);
            t.put(int(x) + 1, int(y) + 1, s[0]);
        }
    }
}

void supply_crate(Tile& t) {
    const int n = t.size();
    wooden_crate(t, 0, 0, n, false);
    const double c = n / 2.0, arm = t.s(9), w = t.s(3.5);
    const Mask cross =
        rect(n, c - w, c - arm, c + w, c + arm) | rect(n, c - arm, c - w, c + arm, c + w);
    shade(t, cross, paint(rgb(120, 16, 14), rgb(200, 34, 28), rgb(244, 96, 80)),
          Light{.bevel = 1, .relief = 0.8, .outline = false, .edge = Edge::Closed}, 7);
}

void metal_crate(Tile& t, double x0, double y0, double size, const Material& m, bool hazardous) {
    const int n = t.size();
    const double b = std::max(3.0, std::round(size * 0.14));
    const Mask box = rect(n, x0, y0, x0 + size, y0 + size);
    const Mask inner = rect(n, x0 + b, y0 + b, x0 + size - b, y0 + size - b);
    if (hazardous) {
        const int p = int(std::lround(size / 4));
        const Mask yellow =
            inner & Mask::where(n, [&](double x, double y) { return wrap(int(x + y), p) < p / 2; });
        const Light l{.bevel = 0, .outline = false, .edge = Edge::Closed};
        shade(t, yellow, hazard_yellow(), l, 1);
        shade(t, inner - yellow, hazard_black(), l, 2);
    } else {
        shade(t, inner, m,
              Light{.bevel = 0, .outline = false, .edge = Edge::Closed, .offset = -0.7}, 1);
        const double c = x0 + y0 + size, d = x0 - y0;
        const Mask ribs = inner & Mask::where(n, [&](double x, double y) {
                              return std::abs(x + y - c) < b * 0.6 || std::abs(x - y - d) < b * 0.6;
                          });
        shade(t, ribs, m, Light{.bevel = 1.5, .relief = 1.5, .edge = Edge::Closed}, 2);
    }
    shade(t, box - inner, box, m,
          Light{.bevel = t.s(2), .relief = 1.6, .edge = Edge::Closed, .offset = 0.2}, 3);
    for (double x : {x0 + b / 2 - 1, x0 + size - b / 2 - 1}) {
        for (double y : {y0 + b / 2 - 1, y0 + size - b / 2 - 1}) rivet(t, int(x), int(y), m.ramp);
    }
}

// An upright oil drum: two rolling hoops, a lid seen slightly from above.
void drum(Tile& t, double cx48, double r48, double h48, const Material& body, bool hazard_band,
          double rusty) {
    const int n = t.size();
    const double cx = t.s(cx48), r = t.s(r48), ry = t.s(r48 * 0.28);
    const double bottom = n - 1 - ry, top = bottom - t.s(h48) + 2 * ry;
    const Mask side = rect(n, cx - r, top, cx + r, bottom) | ellipse(n, cx, bottom, r, ry);
    auto curve = [&](int x) { return ry * std::sqrt(std::max(0.0, 1 - sq((x + 0.5 - cx) / r))); };
    auto hoops = [&](int x, int y) {
        double e = 0;
        for (double f : {0.3, 0.7}) {
            const double d = y + 0.5 - (top + (bottom - top) * f + curve(x));
            if (d > -1.5 && d <= -0.5) e += 1.0;
            if (d > -0.5 && d <= 0.5) e -= 1.2;
        }
        return e;
    };
    auto normal = [&](int x, int) { return Point{std::clamp((x + 0.5 - cx) / r, -1.0, 1.0), 0}; };
    shade_round(t, side, body, normal, Edge::Closed, t.seed(1), 1.0, hoops);
    if (hazard_band) {
        const int p = std::max(4, int(t.s(8)));
        Mask band =
            side.grown(-1) & Mask::where(n, [&](double x, double y) {
                const double off = y - curve(int(x));
                return off > top + (bottom - top) * 0.38 && off < top + (bottom - top) * 0.62;
            });
        const Mask yellow =
            band & Mask::where(n, [&](double x, double y) { return wrap(int(x - y), p) < p / 2; });
        shade_round(t, yellow, hazard_yellow(), normal, Edge::Clamp, 2, 0.6);
        Mask black = band - yellow;
        shade_round(t, black, hazard_black(), normal, Edge::Clamp, 3, 0.6);
    }
    if (rusty > 0) rust_over(t, side.grown(-1), rusty);
    const Mask lid = ellipse(n, cx, top, r, ry);
    shade(t, lid, body, Light{.bevel = 1.5, .relief = -1.4, .edge = Edge::Closed, .offset = 0.9},
          4);
    const Mask bung =
        ellipse(n, cx + r * 0.45, top, std::max(1.0, r * 0.14), std::max(1.0, ry * 0.4));
    shade(t, bung, body, Light{.bevel = 1, .relief = 1, .outline = true, .edge = Edge::Closed}, 5);
}

// A drum lying on its side, lid towards the viewer's left.
void drum_on_side(Tile& t, const Material& body) {
    const int n = t.size();
    const double cy = n - 1 - t.s(13), r = t.s(13), rx = t.s(4);
    const double x0 = t.s(6), x1 = n - 1 - t.s(5);
    const Mask side = rect(n, x0, cy - r, x1, cy + r) | ellipse(n, x1, cy, rx, r);
    auto curve = [&](int y) { return rx * std::sqrt(std::max(0.0, 1 - sq((y + 0.5 - cy) / r))); };
    auto hoops = [&](int x, int y) {
        double e = 0;
        for (double f : {0.3, 0.7}) {
            const double d = x + 0.5 - (x0 + (x1 - x0) * f + curve(y));
            if (d > -1.5 && d <= -0.5) e += 1.0;
            if (d > -0.5 && d <= 0.5) e -= 1.2;
        }
        return e;
    };
    shade_round(
        t, side, body,
        [&](int, int y) {
            return Point{0, std::clamp((y + 0.5 - cy) / r, -1.0, 1.0)};
        },
        Edge::Closed, t.seed(1), 1.0, hoops);
    const Mask lid = ellipse(n, x0, cy, rx, r);
    shade(t, lid, body, Light{.bevel = 1.5, .relief = -1.4, .edge = Edge::Closed, .offset = 0.5},
          4);
    shade(t, ellipse(n, x0, cy - r * 0.45, std::max(1.0, rx * 0.4), std::max(1.0, r * 0.14)), body,
          Light{.bevel = 1, .relief = 1, .edge = Edge::Closed}, 5);
}

void wooden_barrel(Tile& t) {
    const int n = t.size();
    const double cx = n / 2.0, r = t.s(14), ry = t.s(4), bottom = n - 1 - ry, top = t.s(9);
    auto radius = [&](double y) {
        return r * (0.84 + 0.16 * std::sin(kPi * std::clamp((y - top) / (bottom - top), 0.0, 1.0)));
    };
    const Mask side =
        Mask::where(n,
                    [&](double x, double y) {
                        return y >= top && y <= bottom && std::abs(x - cx) < radius(y);
                    }) |
        ellipse(n, cx, bottom, radius(bottom), ry);
    const Material w = wood(true);
    auto normal = [&](int x, int y) {
        return Point{std::clamp((x + 0.5 - cx) / radius(y + 0.5), -1.0, 1.0), 0};
    };
    auto staves = [&](int x, int y) {
        const double u = (x + 0.5 - cx) / radius(y + 0.5);
        const double a = std::asin(std::clamp(u, -1.0, 1.0));
        return std::abs(std::remainder(a, kPi / 6)) < 0.06 ? -1.6 : 0.0;
    };
    shade_round(t, side, w, normal, Edge::Closed, 1, 0.3, staves);
    const Material iron = paint(rgb(40, 40, 44), rgb(90, 92, 100), rgb(160, 162, 170));
    for (double f : {0.12, 0.42, 0.58, 0.88}) {
        const Mask hoop = side & Mask::where(n, [&](double x, double y) {
                              const double yy =
                                  top + (bottom - top) * f +
                                  ry * std::sqrt(std::max(0.0, 1 - sq((x - cx) / radius(y))));
                              return y >= yy - t.s(1.5) && y < yy + t.s(1.5);
                          });
        shade_round(t, hoop, iron, normal, Edge::Clamp, 2, 1.2);
    }
    const Mask lid = ellipse(n, cx, top, radius(top), ry);
    shade(t, lid, wood(), Light{.bevel = 1.5, .relief = -1.2, .edge = Edge::Closed, .offset = 0.4},
          4);
}

// A pipe running through the tile; the light falls across it.
void pipe(Tile& t, bool vertical, bool collar) {
    const int n = t.size();
    const double c = n / 2.0, r = t.s(8);
    const Material m = steel();
    auto across = [&](int x, int y) { return (vertical ? x : y) + 0.5 - c; };
    auto normal = [&](double rr) {
        return [&, rr](int x, int y) {
            const double v = std::clamp(across(x, y) / rr, -1.0, 1.0);
            return vertical ? Point{v, 0} : Point{0, v};
        };
    };
    const Mask body =
        Mask::where(n, [&](double x, double y) { return std::abs((vertical ? x : y) - c) < r; });
    shade_round(t, body, m, normal(r), Edge::Wrap, t.seed(1));
    if (!collar) return;
    const double w = t.s(3.5), rr = r + t.s(2);
    const Mask ring = Mask::where(n, [&](double x, double y) {
        return std::abs((vertical ? y : x) - c) < w && std::abs((vertical ? x : y) - c) < rr;
    });
    shade_round(t, ring, m, normal(rr), Edge::Closed, t.seed(2));
    for (double side : {-1.0, 1.0}) {
        const double a = c + side * (rr - t.s(2.5)) - 0.5;
        const Point p = vertical ? Point{a, c - 1} : Point{c - 1, a};
        stud(t, p, ring, m.ramp);
    }
}

// A quarter bend joining the middles of two sides; its centre sits in a corner of the tile.
void elbow(Tile& t, bool right, bool down) {
    const int n = t.size();
    const double ox = right ? n : 0, oy = down ? n : 0, bend = n / 2.0, r = t.s(8);
    const Mask body = Mask::where(
        n, [&](double x, double y) { return std::abs(std::hypot(x - ox, y - oy) - bend) < r; });
    shade_round(
        t, body, steel(),
        [&](int x, int y) {
            const double dx = x + 0.5 - ox, dy = y + 0.5 - oy, d = std::hypot(dx, dy);
            const double v = std::clamp((d - bend) / r, -1.0, 1.0);
            return Point{dx / d * v, dy / d * v};
        },
        Edge::Clamp, t.seed(1));
}

void tee(Tile& t) {
    const int n = t.size();
    const double c = n / 2.0, r = t.s(8);
    const Material m = steel();
    const Mask branch = rect(n, c - r, c, c + r, n);
    shade_round(
        t, branch, m,
        [&](int x, int) {
            return Point{std::clamp((x + 0.5 - c) / r, -1.0, 1.0), 0};
        },
        Edge::Clamp, 1);
    pipe(t, false, false);
    const double w = r + t.s(2.5);
    const Mask box = rect(n, c - w, c - w, c + w, c + w);
    shade(t, box, m, Light{.bevel = t.s(3), .relief = 1.6, .edge = Edge::Closed}, 2);
    for (double x : {c - w + 2, c + w - 4}) {
        for (double y : {c - w + 2, c + w - 4}) rivet(t, int(x), int(y), m.ramp);
    }
}

void valve(Tile& t) {
    const int n = t.size();
    const double c = n / 2.0;
    pipe(t, false, false);
    const Material m = steel();
    const Mask stem = rect(n, c - t.s(1.5), t.s(8), c + t.s(1.5), c);
    shade_round(
        t, stem, m,
        [&](int x, int) {
            return Point{std::clamp((x + 0.5 - c) / t.s(1.5), -1.0, 1.0), 0};
        },
        Edge::Closed, 1);
    const double br = t.s(10);
    const Mask body = disc(n, c, c + t.s(1), br);
    shade_round(
        t, body, m,
        [&](int x, int y) {
            return Point{std::clamp((x + 0.5 - c) / br, -1.0, 1.0),
                         std::clamp((y + 0.5 - c - t.s(1)) / br, -1.0, 1.0)};
        },
        Edge::Closed, 2);
    const Material red = paint(rgb(120, 20, 16), rgb(196, 40, 30), rgb(246, 120, 96));
    const double wy = t.s(8), wx = t.s(13), wh = t.s(4);
    const Mask wheel = ellipse(n, c, wy, wx, wh) - ellipse(n, c, wy, wx - t.s(2.5), wh - t.s(1.8));
    shade(t, wheel | rect(n, c - wx + 2, wy - 0.5, c + wx - 2, wy + 1), red,
          Light{.bevel = 1.2, .relief = 1.4, .edge = Edge::Closed}, 3);
}

void grate(Tile& t) {
    const int n = t.size();
    const int p = n / 4;
    const double bar = t.s(3);
    const Mask bars = Mask::where(n, [&](double x, double y) {
        return std::abs(wrap(int(x), p) + 0.5 - p / 2.0) < bar / 2 ||
               std::abs(wrap(int(y), p) + 0.5 - p / 2.0) < bar / 2;
    });
    shade(t, bars, steel(), Light{.bevel = 1.5, .relief = 1.6, .edge = Edge::Wrap}, t.seed(1));
}

void floor_grating(Tile& t) {
    const int n = t.size();
    const int p = n / 6;
    const Material m = steel();
    shade(t, Mask(n, true), m,
          Light{.bevel = 0, .outline = false, .edge = Edge::Wrap, .offset = -2.4}, 1);
    const Mask mesh = Mask::where(
        n, [&](double x, double y) { return wrap(int(x + y), p) < 2 || wrap(int(x - y), p) < 2; });
    shade(t, mesh, m, Light{.bevel = 1, .relief = 1.5, .outline = false, .edge = Edge::Wrap}, 2);
}

void hazard(Tile& t, const Mask& region, Edge edge, double bevel48) {
    const int n = t.size(), p = n / 4;
    const Mask yellow =
        region & Mask::where(n, [&](double x, double y) { return wrap(int(x + y), p) < p / 2; });
    const Light l{.bevel = t.s(bevel48), .relief = 1.4, .outline = bevel48 > 0, .edge = edge};
    shade(t, yellow, region, hazard_yellow(), l, 1);
    shade(t, region - yellow, region, hazard_black(), l, 2);
}

// A floor plate with a striped warning edge along its top.
void hazard_edge(Tile& t) {
    const int n = t.size();
    const double band = t.s(14);
    shade(t, rect(n, 0, band, n, n), steel(),
          Light{.bevel = 0, .outline = false, .edge = Edge::Wrap}, 1);
    hazard(t, rect(n, 0, 0, n, band), Edge::Clamp, 0);
    const Ramp& r = steel().ramp;
    for (int x = 0; x < n; ++x) {
        t.put(x, int(band), r[0]);
        t.put(x, int(band) + 1, r[4]);
    }
}

void hazard_post(Tile& t) {
    const int n = t.size();
    const double c = n / 2.0, w = t.s(9);
    hazard(t, rect(n, c - w, 0, c + w, n), Edge::Clamp, 2.5);
}

void ladder(Tile& t) {
    const int n = t.size();
    const Material m = steel();
    const double r = t.s(2), rung = t.s(1.5);
    for (int i = 0; i < 4; ++i) {
        const double y = (i + 0.5) * n / 4.0;
        const Mask bar = rect(n, t.s(12), y - rung, t.s(36), y + rung);
        shade_round(
            t, bar, m,
            [&](int, int py) {
                return Point{0, std::clamp((py + 0.5 - y) / rung, -1.0, 1.0)};
            },
            Edge::Closed, 1);
    }
    for (double x : {t.s(12), t.s(36)}) {
        const Mask rail = rect(n, x - r, 0, x + r, n);
        shade_round(
            t, rail, m,
            [&](int px, int) {
                return Point{std::clamp((px + 0.5 - x) / r, -1.0, 1.0), 0};
            },
            Edge::Wrap, 2);
    }
}

void chain(Tile& t) {
    const int n = t.size(), p = n / 4;
    const double c = n / 2.0;
    const Material m = steel();
    Mask side(n), front(n);
    for (int k = -1; k <= 4; ++k) {
        const double y = k * p + p / 2.0;
        if (k % 2 == 0) {
            front |= ellipse(n, c, y, t.s(5), p * 0.62) -
                     ellipse(n, c, y, t.s(2.4), p * 0.62 - t.s(2.6));
        } else {
            side |= rect(n, c - t.s(1.5), y - p * 0.62, c + t.s(1.5), y + p * 0.62);
        }
    }
    shade(t, side, m, Light{.bevel = 1.5, .relief = 1.4, .edge = Edge::Wrap, .offset = -0.5}, 1);
    shade(t, front, m, Light{.bevel = 1.5, .relief = 1.6, .edge = Edge::Wrap}, 2);
}

void warning_sign(Tile& t) {
    const int n = t.size();
    const double c = n / 2.0;
    shade_round(
        t, rect(n, c - t.s(2), t.s(24), c + t.s(2), n), steel(),
        [&](int x, int) {
            return Point{std::clamp((x + 0.5 - c) / t.s(2), -1.0, 1.0), 0};
        },
        Edge::Closed, 1);
    const Mask outer = polygon(n, {{c, t.s(3)}, {t.s(44), t.s(38)}, {t.s(4), t.s(38)}});
    const Mask inner = polygon(n, {{c, t.s(9)}, {t.s(38), t.s(35)}, {t.s(10), t.s(35)}});
    shade(t, outer - inner, outer, hazard_black(),
          Light{.bevel = 1.5, .relief = 1.2, .edge = Edge::Closed}, 2);
    shade(t, inner, hazard_yellow(),
          Light{.bevel = 1.5, .relief = 1.0, .outline = false, .edge = Edge::Closed}, 3);
    const Ramp& k = hazard_black().ramp;
    const Mask mark = rect(n, c - t.s(1.5), t.s(15), c + t.s(1.5), t.s(27)) |
                      rect(n, c - t.s(1.5), t.s(29), c + t.s(1.5), t.s(32));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (mark(x, y)) t.put(x, y, k[1]);
        }
    }
}

// =============================================================================================
// Bricks and buildings

Bond brick_bond() { return {8, 16, 8, 1}; }
Bond stone_bond(int n) { return n >= 48 ? Bond{16, 24, 12, 2} : Bond{16, 16, 8, 2}; }

void darken(Tile& t, int x, int y, double amount) {
    if (t.inside(x, y) && !t.is_clear(x, y)) t.put(x, y, mix(t.get(x, y), rgb(12, 10, 20), amount));
}

// Blocks laid in mortar, only where `keep` is set. A block with less than `min_share` of it
// inside `keep` is left out altogether (a crumbling edge); the rest are cut along it.
void wall(Tile& t, const Material& brick, const Bond& bond, const Mask& keep, Edge edge,
          double variety = 0.5, double chips = 0, double min_share = 0.4) {
    const int n = t.size();
    Rng& rng = t.rng();
    std::vector<Mask> laid;
    Mask bricks(n), cells(n);
    const std::vector<Mask> blocks = lay_blocks(n, bond);
    const std::vector<Mask> with_joints = lay_blocks(n, bond, true);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Mask b = blocks[i];
        const int full = area(b);
        b &= keep;
        if (full == 0 || area(b) == 0 || area(b) < full * min_share) continue;
        if (chips > 0 && rng.chance(chips)) {
            const Mask rim = b - b.grown(-1);
            for (int i = 0; i < 40; ++i) {
                const int x = rng.range(0, n - 1), y = rng.range(0, n - 1);
                if (rim(x, y)) {
                    b -= disc(n, x + 0.5, y + 0.5, t.s(rng.uniform(1.5, 2.8)));
                    break;
                }
            }
        }
        bricks |= b;
        cells |= with_joints[i] & keep;
        laid.push_back(b);
    }
    const bool whole = area(keep) == n * n;
    // Mortar fills the joints of the bricks laid and rims the broken edge.
    const Mask bed = whole ? Mask(n, true) : (cells.grown(1) & keep.grown(1));
    Light ml{.bevel = 1, .relief = 0.4, .outline = !whole, .edge = edge};
    ml.extra = [&](int x, int y) {
        return sample(bricks, x, y - 1, edge) ? -1.1
                                              : (sample(bricks, x - 1, y, edge) ? -0.6 : 0.0);
    };
    shade(t, bed, mortar(), ml, t.seed(20));
    for (const Mask& b : laid) {
        shade(t, b, brick,
              Light{.bevel = 1.5,
                    .relief = 1.3,
                    .outline = false,
                    .edge = edge,
                    .offset = rng.uniform(-variety, variety)},
              rng.next());
    }
}

void brick_fill(Tile& t, const Material& brick, double variety, double chips) {
    wall(t, brick, brick_bond(), Mask(t.size(), true), Edge::Wrap, variety, chips);
}

void stone_fill(Tile& t, double variety, double chips) {
    wall(t, stone_brick(), stone_bond(t.size()), Mask(t.size(), true), Edge::Wrap, variety, chips);
}

// Moss creeping over the lower faces and joints of whatever is drawn.
void moss(Tile& t, double amount) {
    const int n = t.size();
    const Ramp& f = foliage().ramp;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double v = fbm(x, y, 4, 4, n, t.seed(70), 3) + 0.25 * (double(y) / n);
            if (v < 0.5 - amount || t.is_clear(x, y)) continue;
            const double grain = hash01(x, y, t.seed(71));
            t.put(x, y, f[grain < 0.2 ? 1 : (grain < 0.6 ? 2 : (grain < 0.9 ? 3 : 4))]);
        }
    }
}

// Where a wall has crumbled: a ragged line a little way in from the given sides.
Mask crumbled(int n, unsigned air, std::uint32_t seed) {
    const double depth = n * 0.28, amp = n * 0.2;
    auto cut = [&](double t, int salt) {
        return depth +
               amp * std::sin(kPi * std::clamp(t / n, 0.0, 1.0)) * 1.6 *
                   fbm(t, 0.5, 4, 1, n, hash(seed, salt), 2) +
               (hash01(std::uint32_t(t / 3), hash(seed, salt + 10)) - 0.5) * n * 0.06;
    };
    return Mask::where(n, [&](double x, double y) {
        if ((air & kAirTop) && y < cut(x, 1)) return false;
        if ((air & kAirBottom) && y > n - cut(x, 2)) return false;
        if ((air & kAirLeft) && x < cut(y, 3)) return false;
        if ((air & kAirRight) && x > n - cut(y, 4)) return false;
        return true;
    });
}

void broken_wall(Tile& t, const Material& brick, const Bond& bond, unsigned air) {
    wall(t, brick, bond, crumbled(t.size(), air, t.seed(2)), Edge::Clamp, 0.5, 0.15);
}

Mask turned_rect(int n, double cx, double cy, double w, double h, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<Point> pts;
    for (auto [u, v] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        pts.push_back({cx + c * u * w / 2 - s * v * h / 2, cy + s * u * w / 2 + c * v * h / 2});
    }
    return polygon(n, pts);
}

void rubble(Tile& t) {
    struct Chunk {
        double x, y, w, h, a;
    };
    for (const Chunk& p :
         {Chunk{12, 42, 15, 7, 0.1}, Chunk{31, 43, 14, 7, -0.08}, Chunk{22, 36, 13, 6, 0.35},
          Chunk{40, 36, 8, 6, 0.6}, Chunk{7, 34, 8, 5, -0.5}}) {
        const Mask m = turned_rect(t.size(), t.s(p.x), t.s(p.y), t.s(p.w), t.s(p.h), p.a);
        shade(t, m, red_brick(),
              Light{.bevel = 1.5,
                    .relief = 1.3,
                    .edge = Edge::Closed,
                    .offset = t.rng().uniform(-0.4, 0.4)},
              t.rng().next());
    }
    pebbles(t, rect(t.size(), 0, t.s(38), t.size(), t.size()), 4, 1.2, 2);
}

// Wedge-shaped stones round the top of an opening.
void voussoirs(Tile& t, double cx, double spring, double r, double ring, const Material& m) {
    const int n = t.size();
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        const Mask wedge = Mask::where(n, [&](double x, double y) {
            const double d = std::hypot(x - cx, y - spring);
            if (d < r || d >= r + ring || y > spring + 0.5) return false;
            const double a =
                std::atan2(y - spring, x - cx) + kPi;  // 0 at the left, pi at the right
            return int(std::clamp(a, 0.0, kPi - 1e-9) / (kPi / count)) == i;
        });
        shade(t, wedge, m,
              Light{.bevel = 1.5,
                    .relief = 1.3,
                    .edge = Edge::Closed,
                    .offset = (i == count / 2 ? 0.4 : t.rng().uniform(-0.3, 0.2))},
              t.rng().next());
    }
}

Mask arch_opening(int n, double cx, double spring, double r) {
    return Mask::where(n, [=](double x, double y) {
        return (std::abs(x - cx) < r && y >= spring) || std::hypot(x - cx, y - spring) < r;
    });
}

Mask arch_ring(int n, double cx, double spring, double r, double ring) {
    return Mask::where(n, [=](double x, double y) {
        const double d = std::hypot(x - cx, y - spring);
        return d >= r && d < r + ring && y <= spring + 0.5;
    });
}

// Glass with a soft sheen and two streaks of reflected sky.
void pane(Tile& t, const Mask& m, const Material& g, double x0, double y0, double size) {
    Light l{.bevel = 1, .relief = 0, .outline = false, .edge = Edge::Closed};
    l.extra = [=](int x, int y) {
        const double f = ((x - x0) + (y - y0)) / size;
        const int streak = wrap(x + y - int(x0 + y0), std::max(8, int(size * 0.7)));
        return 1.2 - 1.4 * f + (streak < 2 ? 1.6 : (streak == 3 ? 0.9 : 0.0));
    };
    shade(t, m, g, l, 1);
}

void paint_mask(Tile& t, const Mask& m, ColorRef c) {
    for (int y = 0; y < t.size(); ++y) {
        for (int x = 0; x < t.size(); ++x) {
            if (m(x, y)) t.put(x, y, c);
        }
    }
}

void arch(Tile& t, const Material& brick, const Bond& bond, const Material& ring_stone,
          bool glazed) {
    const int n = t.size();
    const double cx = n / 2.0, r = t.s(12), spring = t.s(24), ring = t.s(6);
    const Mask opening = arch_opening(n, cx, spring, r);
    const Mask ring_m = arch_ring(n, cx, spring, r, ring);
    wall(t, brick, bond, ~(opening | ring_m), Edge::Clamp, 0.5, 0, 0);
    voussoirs(t, cx, spring, r, ring, ring_stone);
    if (!glazed) return;
    pane(t, opening, glass(), cx - r, spring - r, 2 * r + n - spring);
    const Material frame = paint(rgb(70, 60, 50), rgb(200, 192, 176), rgb(246, 242, 232));
    const Mask bars =
        opening & (rect(n, cx - 1, 0, cx + 1, n) | rect(n, 0, spring + t.s(4), n, spring + t.s(6)));
    shade(t, bars, frame, Light{.bevel = 1, .relief = 0.8, .outline = false, .edge = Edge::Closed},
          2);
}

struct WindowStyle {
    Material glass_m;
    bool shutters = false;
    bool round = false;
};

void window(Tile& t, const Material& brick, const Bond& bond, const WindowStyle& style) {
    const int n = t.size();
    wall(t, brick, bond, Mask(n, true), Edge::Wrap);
    const Material stone = stone_brick();
    const Material frame = paint(rgb(70, 60, 50), rgb(200, 192, 176), rgb(246, 242, 232));
    const Light l{.bevel = 1.5, .relief = 1.3, .edge = Edge::Closed};
    if (style.round) {
        const double c = n / 2.0, r = t.s(11);
        shade(t, disc(n, c, c, r + t.s(4)), stone, l, 3);
        const Mask glass_m = disc(n, c, c, r);
        pane(t, glass_m, style.glass_m, c - r, c - r, 2 * r);
        const Mask bars = glass_m & (rect(n, c - 1, 0, c + 1, n) | rect(n, 0, c - 1, n, c + 1));
        shade(t, bars, frame,
              Light{.bevel = 1, .relief = 0.8, .outline = false, .edge = Edge::Closed}, 2);
        return;
    }
    const double x0 = t.s(14), x1 = t.s(34), y0 = t.s(10), y1 = t.s(36);
    if (style.shutters) {
        const Material green = paint(rgb(20, 60, 36), rgb(44, 116, 66), rgb(130, 196, 140));
        for (double sx : {x0 - t.s(10), x1}) {
            const Mask sh = rect(n, sx, y0, sx + t.s(10), y1);
            shade(t, sh, green, l, 4);
            for (double y = y0 + 3; y < y1 - 2; y += t.s(4)) {
                line(t, sx + 2, y, sx + t.s(10) - 3, y, green.ramp[1]);
                line(t, sx + 2, y + 1, sx + t.s(10) - 3, y + 1, green.ramp[4]);
            }
        }
    }
    shade(t, rect(n, x0 - t.s(2), y0 - t.s(4), x1 + t.s(2), y0), stone, l, 5);
    const Mask inner = rect(n, x0 + 2, y0 + 2, x1 - 2, y1);
    shade(t, rect(n, x0, y0, x1, y1) - inner, frame, l, 6);
    pane(t, inner, style.glass_m, x0, y0, (x1 - x0) + (y1 - y0));
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const Mask bars = inner & (rect(n, cx - 1, 0, cx + 1, n) | rect(n, 0, cy - 1, n, cy + 1));
    shade(t, bars, frame, Light{.bevel = 1, .relief = 0.8, .outline = false, .edge = Edge::Closed},
          7);
    shade(t, rect(n, x0 - t.s(3), y1, x1 + t.s(3), y1 + t.s(4)), stone,
          Light{.bevel = 1.5, .relief = 1.3, .edge = Edge::Closed, .offset = 0.4}, 8);
    for (int x = int(x0 - t.s(2)); x < int(x1 + t.s(3)); ++x) darken(t, x, int(y1 + t.s(4)), 0.35);
}

// Overlapping rows of roof tiles with rounded lower ends; `keep` trims the roof to a slope.
void roof(Tile& t, const Material& m, const Mask& keep, double round48, Edge edge) {
    const int n = t.size(), h = 8, w = n / 4;
    const double rr = t.s(round48);
    const int rows = n / h;
    std::vector<Mask> tiles(std::size_t(rows * 4), Mask(n));
    Mask shadow(n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!keep(x, y)) continue;
            int k = y / h;
            const int v = y % h;
            int along = wrap(x - (k % 2) * w / 2, n);
            const int u = along % w;
            const double cu = std::clamp(u + 0.5, rr, w - rr);
            const double cv = h - rr;
            if (v + 0.5 > cv && std::hypot(u + 0.5 - cu, v + 0.5 - cv) > rr) {
                k = (k + 1) % rows;
                along = wrap(x - (k % 2) * w / 2, n);
                shadow.set(x, y, true);
            }
            tiles[std::size_t(k * 4 + along / w)].set(x, y, true);
        }
    }
    Rng& rng = t.rng();
    for (const Mask& tile : tiles) {
        Light l{.bevel = 1.5, .relief = 1.1, .edge = edge, .offset = rng.uniform(-0.35, 0.35)};
        l.extra = [&](int x, int y) { return shadow(x, y) ? -1.4 : 0.7 * (y % h) / h - 0.2; };
        shade(t, tile, m, l, rng.next());
    }
}

// A roof running up to the right (or left): tiles below the slope, a barge board along it.
void roof_slope(Tile& t, const Material& m, double round48, bool rising) {
    const int n = t.size();
    Mask keep = Mask::where(n, [&](double x, double y) { return y > n - x + t.s(3); });
    Mask board =
        Mask::where(n, [&](double x, double y) { return y > n - x - 0.5 && y <= n - x + t.s(4); });
    if (!rising) {
        keep = keep.flipped_x();
        board = board.flipped_x();
    }
    roof(t, m, keep, round48, Edge::Clamp);
    shade(t, board, wood(), Light{.bevel = 1.5, .relief = 1.3, .edge = Edge::Clamp, .offset = -0.6},
          9);
}

void roof_ridge(Tile& t, const Material& m) {
    const int n = t.size();
    roof(t, m, rect(n, 0, t.s(10), n, n), 4, Edge::Clamp);
    const double cy = t.s(10), r = t.s(4.5);
    const int seg = n / 4;
    for (int i = 0; i < 4; ++i) {
        const Mask cap = rect(n, i * seg, cy - r, (i + 1) * seg, cy + r);
        shade_round(
            t, cap, m,
            [&](int, int y) {
                return Point{0, std::clamp((y + 0.5 - cy) / r, -1.0, 1.0)};
            },
            Edge::Clamp, t.rng().next(), 0.5);
    }
}

void roof_eaves(Tile& t, const Material& m) {
    const int n = t.size();
    roof(t, m, rect(n, 0, 0, n, t.s(34)), 4, Edge::Clamp);
    const double cy = t.s(37), r = t.s(3.5);
    const Mask gutter = rect(n, 0, cy - r, n, cy + r);
    shade_round(
        t, gutter, paint(rgb(40, 44, 50), rgb(96, 102, 112), rgb(170, 176, 186)),
        [&](int, int y) {
            return Point{0, std::clamp((y + 0.5 - cy) / r, -1.0, 1.0)};
        },
        Edge::Clamp, 3);
}

void door(Tile& t, bool open) {
    const int n = t.size();
    wall(t, red_brick(), brick_bond(), Mask(n, true), Edge::Wrap);
    const double cx = n / 2.0, r = t.s(11), spring = t.s(20), ring = t.s(4);
    const Mask opening = arch_opening(n, cx, spring, r);
    shade(t, (opening.grown(int(ring)) - opening) & rect(n, 0, 0, n, n), stone_brick(),
          Light{.bevel = 1.5, .relief = 1.3, .edge = Edge::Clamp}, 3);
    if (open) {
        Light dark{.bevel = 0, .outline = false, .edge = Edge::Closed};
        dark.extra = [=](int x, int y) {
            return -2.6 + 0.9 * (x - (cx - r)) / (2 * r) - 0.4 * (y - spring) / n;
        };
        shade(t, opening, wood(), dark, 4);
        return;
    }
    const Material planks = wood(true);
    const double w = 2 * r / 4;
    for (int i = 0; i < 4; ++i) {
        const Mask plank = opening & rect(n, cx - r + i * w, 0, cx - r + (i + 1) * w, n);
        shade(t, plank, planks,
              Light{.bevel = 1.5,
                    .relief = 1.1,
                    .edge = Edge::Clamp,
                    .offset = t.rng().uniform(-0.4, 0.2)},
              t.rng().next());
    }
    const Material iron = paint(rgb(30, 30, 34), rgb(70, 72, 80), rgb(140, 142, 150));
    for (double y : {t.s(24), t.s(38)}) {
        const Mask band = opening & rect(n, 0, y, n, y + t.s(2.5));
        shade(t, band, iron,
              Light{.bevel = 1, .relief = 1.2, .outline = false, .edge = Edge::Clamp}, 5);
    }
    const Mask ring_handle =
        disc(n, cx + r * 0.55, t.s(32), t.s(2.2)) - disc(n, cx + r * 0.55, t.s(32), t.s(1));
    shade(t, ring_handle, yellow_petals(), Light{.bevel = 1, .relief = 1.2, .edge = Edge::Closed},
          6);
}

void chimney(Tile& t, bool top) {
    const int n = t.size();
    const double x0 = t.s(12), x1 = t.s(36), y0 = top ? t.s(14) : 0;
    wall(t, red_brick(), brick_bond(), rect(n, x0, y0, x1, n), Edge::Clamp, 0.5, 0, 0);
    if (!top) return;
    shade(t, rect(n, x0 - t.s(3), t.s(10), x1 + t.s(3), t.s(15)), stone_brick(),
          Light{.bevel = 1.5, .relief = 1.4, .edge = Edge::Closed, .offset = 0.3}, 3);
    for (double px : {t.s(18), t.s(30)}) {
        const double r = t.s(3.5);
        const Mask pot = rect(n, px - r, t.s(2), px + r, t.s(10));
        shade_round(
            t, pot, terracotta(),
            [&](int x, int) {
                return Point{std::clamp((x + 0.5 - px) / r, -1.0, 1.0), 0};
            },
            Edge::Closed, 4, 0.5);
        paint_mask(t, ellipse(n, px, t.s(2.5), r - 1.5, 1) & pot.grown(-1), rgb(30, 16, 12));
    }
}

void battlements(Tile& t) {
    const int n = t.size();
    const double half = n / 2.0, merlon = t.s(14);
    const Mask keep = Mask::where(n, [&](double x, double y) {
        return y >= t.s(20) || (y >= t.s(4) && std::fmod(x, half) < merlon);
    });
    wall(t, stone_brick(), Bond{8, n / 4, n / 8, 1}, keep, Edge::Clamp, 0.5, 0, 0);
}

void cornice(Tile& t) {
    const int n = t.size();
    wall(t, red_brick(), brick_bond(), Mask(n, true), Edge::Wrap);
    const double y0 = t.s(17), y1 = t.s(25);
    shade(t, rect(n, 0, y0, n, y1), stone_brick(),
          Light{.bevel = 2, .relief = 1.5, .outline = true, .edge = Edge::Wrap, .offset = 0.3}, 3);
    for (int x = 0; x < n; ++x) {
        for (int k = 0; k < int(t.s(3)); ++k) darken(t, x, int(y1) + k, 0.45 - 0.12 * k);
    }
}

void drainpipe(Tile& t) {
    const int n = t.size();
    wall(t, yellow_brick(), brick_bond(), Mask(n, true), Edge::Wrap);
    const double cx = n / 2.0, r = t.s(3.5);
    const Material iron = paint(rgb(30, 40, 36), rgb(64, 92, 80), rgb(140, 176, 160));
    for (int x = int(cx + r); x < int(cx + r + t.s(3)); ++x) {
        for (int y = 0; y < n; ++y) darken(t, x, y, 0.3);
    }
    shade_round(
        t, rect(n, cx - r, 0, cx + r, n), iron,
        [&](int x, int) {
            return Point{std::clamp((x + 0.5 - cx) / r, -1.0, 1.0), 0};
        },
        Edge::Wrap, 1);
    const Mask bracket = rect(n, cx - r - 1, t.s(20), cx + r + 1, t.s(23));
    shade(t, bracket, iron, Light{.bevel = 1, .relief = 1.3, .edge = Edge::Closed}, 2);
}

void vent_brick(Tile& t) {
    const int n = t.size();
    wall(t, red_brick(), brick_bond(), Mask(n, true), Edge::Wrap);
    const double x0 = t.s(14), x1 = t.s(34), y0 = t.s(16), y1 = t.s(32);
    const Material iron = paint(rgb(30, 30, 34), rgb(70, 72, 80), rgb(140, 142, 150));
    const Mask frame = rect(n, x0, y0, x1, y1);
    shade(t, frame, iron, Light{.bevel = 1.5, .relief = 1.2, .edge = Edge::Closed, .offset = -0.8},
          1);
    for (double x = x0 + 3; x < x1 - 2; x += 3) {
        for (int y = int(y0) + 2; y < int(y1) - 2; ++y) {
            t.put(int(x), y, iron.ramp[0]);
            t.put(int(x) + 1, y, iron.ramp[4]);
        }
    }
}

// A fluted column: the shaft alone, or with its capital or base.
void column(Tile& t, int part) {
    const int n = t.size();
    const double cx = n / 2.0, r = t.s(10);
    const Material m = stone_brick();
    const double top = part == 1 ? t.s(14) : 0, bottom = part == 2 ? n - t.s(12) : n;
    auto flutes = [&](int x, int) {
        const double u = (x + 0.5 - cx) / r;
        const double a = std::asin(std::clamp(u, -1.0, 1.0));
        return std::abs(std::remainder(a, kPi / 5)) < 0.09 ? -1.3 : 0.0;
    };
    shade_round(
        t, rect(n, cx - r, top, cx + r, bottom), m,
        [&](int x, int) {
            return Point{std::clamp((x + 0.5 - cx) / r, -1.0, 1.0), 0};
        },
        Edge::Clamp, 1, 0.4, flutes);
    const Light l{.bevel = 2, .relief = 1.5, .edge = Edge::Closed, .offset = 0.2};
    if (part == 1) {
        shade(t, rect(n, cx - r - t.s(8), t.s(2), cx + r + t.s(8), t.s(8)), m, l, 2);
        shade(t, rect(n, cx - r - t.s(4), t.s(8), cx + r + t.s(4), t.s(14)), m, l, 3);
    }
    if (part == 2) {
        shade(t, rect(n, cx - r - t.s(4), n - t.s(12), cx + r + t.s(4), n - t.s(6)), m, l, 2);
        shade(t, rect(n, cx - r - t.s(8), n - t.s(6), cx + r + t.s(8), n), m, l, 3);
    }
}

void ivy(Tile& t) {
    const int n = t.size();
    brick_fill(t, red_brick(), 0.5, 0);
    Rng& rng = t.rng();
    const Ramp& f = foliage().ramp;
    for (int v = 0; v < 2; ++v) {
        double x = t.s(v == 0 ? 14 : 34), y = 0;
        while (y < n) {
            const double nx = x + rng.uniform(-2.5, 2.5), ny = y + t.s(3);
            line(t, x, y, nx, ny, f[0]);
            if (rng.chance(0.8)) {
                const double side = rng.chance(0.5) ? -1 : 1;
                leaf(t, nx + side * t.s(3), ny, t.s(3), t.s(2.2));
            }
            x = std::clamp(nx, t.s(6), n - t.s(6));
            y = ny;
        }
    }
}

void plaque(Tile& t) {
    const int n = t.size();
    stone_fill(t, 0.3, 0);
    const Mask p = rect(n, t.s(8), t.s(12), t.s(40), t.s(34));
    shade(t, p, paint(rgb(80, 56, 20), rgb(176, 136, 60), rgb(240, 214, 140)),
          Light{.bevel = 2, .relief = 1.5, .edge = Edge::Closed}, 1);
    const Ramp& r = paint(rgb(80, 56, 20), rgb(176, 136, 60), rgb(240, 214, 140)).ramp;
    for (double y : {18.0, 23.0, 28.0}) {
        const double x1 = y == 28.0 ? 28 : 34;
        line(t, t.s(13), t.s(y), t.s(x1), t.s(y), r[1]);
        line(t, t.s(13), t.s(y) + 1, t.s(x1), t.s(y) + 1, r[4]);
    }
}

// A hole blasted through a wall.
void blasted_wall(Tile& t) {
    const int n = t.size();
    const Mask hole = blob(n, n / 2.0, n / 2.0, t.s(15), t.s(13), t.seed(4), 0.3);
    wall(t, red_brick(), brick_bond(), ~hole, Edge::Clamp, 0.5, 0.2);
}

// =============================================================================================
// Ice and snow

Ramp reversed(Ramp r) {
    std::reverse(r.tones.begin(), r.tones.end());
    return r;
}

// Long diagonal glints through ice, seamless with the tile.
std::function<double(int, int)> ice_glints(int n) {
    return [n](int x, int y) {
        const int d = wrap(x + y, n);
        const int a = n / 3, b = (3 * n) / 4;
        return (d >= a && d < a + 2) ? 1.3 : (d == a + 4 || d == b) ? 0.9 : 0.0;
    };
}

void ice_fill(Tile& t, double offset, int crack_count) {
    const int n = t.size();
    const Mask all(n, true);
    Light l{.bevel = 0, .relief = 0, .outline = false, .edge = Edge::Wrap, .offset = offset};
    l.extra = ice_glints(n);
    shade(t, all, ice(), l, t.seed(1));
    cracks(t, all, reversed(ice().ramp), crack_count);
}

void ice_block(Tile& t) {
    const int n = t.size();
    Light l{.bevel = t.s(5), .relief = 1.8, .edge = Edge::Closed};
    l.extra = ice_glints(n);
    shade(t, Mask(n, true), ice(), l, t.seed(1));
}

void ice_bricks(Tile& t) {
    const int n = t.size();
    shade(t, Mask(n, true), ice(),
          Light{.bevel = 0, .outline = false, .edge = Edge::Wrap, .offset = -1.8}, 1);
    for (const Mask& b : lay_blocks(n, stone_bond(n))) {
        Light l{.bevel = t.s(2.5),
                .relief = 1.6,
                .outline = false,
                .edge = Edge::Wrap,
                .offset = t.rng().uniform(-0.3, 0.3)};
        l.extra = ice_glints(n);
        shade(t, b, ice(), l, t.rng().next());
    }
}

void ice_piece(Tile& t, Piece p) {
    const int n = t.size();
    const Mask solid = piece(n, p, t.seed(2));
    Light l{.bevel = t.s(4), .relief = 2.0, .edge = Edge::Clamp};
    l.extra = ice_glints(n);
    shade(t, solid, ice(), l, t.seed(1));
    cracks(t, solid, reversed(ice().ramp), 1);
}

void snow_fill(Tile& t, int sparkles) {
    const int n = t.size();
    Material m = snow();
    m.grain = 1.0;
    m.base = 3.0;
    shade(t, Mask(n, true), m, Light{.bevel = 0, .outline = false, .edge = Edge::Wrap}, t.seed(1));
    const Ramp& ir = ice().ramp;
    for (int i = 0; i < sparkles; ++i) {
        const int x = t.rng().range(2, n - 3), y = t.rng().range(2, n - 3);
        t.put(x, y, m.ramp[5]);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            t.put(x + dx, y + dy, ir[4]);
    }
}

// Snow lying on top of `solid`, with a soft lumpy edge and a shadow on the ground below it.
void snow_cap(Tile& t, const Mask& solid, double depth48 = 9) {
    const int n = t.size();
    std::vector<int> reach(static_cast<std::size_t>(n));
    for (int x = 0; x < n; ++x) {
        const double lumps = 2.2 * fbm(x, 0.5, 4, 1, n, t.seed(51), 2);
        reach[std::size_t(x)] = std::max(2, int(std::lround(t.s(depth48 + lumps))));
    }
    const auto depth = depth_below_air(solid, int(t.s(depth48 + 6)) + 2);
    auto k_at = [&, n](int x, int y) { return depth[std::size_t(y) * n + x]; };
    Mask cap(n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int k = k_at(x, y);
            if (k > 0 && k <= reach[std::size_t(x)]) cap.set(x, y, true);
            if (k == reach[std::size_t(x)] + 1) darken(t, x, y, 0.45);
            if (k == reach[std::size_t(x)] + 2) darken(t, x, y, 0.2);
        }
    }
    Light l{.bevel = t.s(3), .relief = 1.0, .edge = Edge::Clamp};
    l.extra = [&](int x, int y) {
        const int k = k_at(x, y), r = reach[std::size_t(x)];
        return -0.2 * k + (k == r ? -1.6 : (k == r - 1 ? -0.6 : 0.0));
    };
    shade(t, cap, solid, snow(), l, t.seed(52));
}

// Icicles hanging from the underside of `solid`.
void icicles(Tile& t, const Mask& solid, double spacing48, double longest48) {
    const int n = t.size();
    Rng& rng = t.rng();
    Mask cones(n);
    for (double x = t.s(3); x < n - t.s(2); x += t.s(spacing48 * rng.uniform(0.7, 1.3))) {
        const int ix = int(x);
        int y0 = -1;
        for (int y = n - 2; y >= 0; --y) {
            if (solid(ix, y) && !solid(ix, y + 1)) {
                y0 = y;
                break;
            }
        }
        if (y0 < 0) continue;
        const double len = std::min(t.s(rng.uniform(longest48 * 0.35, longest48)), n - 1.0 - y0);
        const double w = t.s(rng.uniform(3, 6));
        cones |= Mask::where(n, [&](double px, double py) {
            const double d = py - (y0 + 0.5);
            if (d < -2 || d > len) return false;
            const double half = w / 2 * std::pow(1 - std::max(0.0, d) / len, 1.2);
            return std::abs(px - (ix + 0.5)) < half;
        });
    }
    cones -= solid;
    shade(t, cones, cones | solid, ice(),
          Light{.bevel = 1.5, .relief = 1.6, .edge = Edge::Closed, .offset = 0.5}, t.seed(53));
}

void snowy_rock(Tile& t, Piece p, bool drips) {
    const int n = t.size();
    const Mask solid = piece(n, p, t.seed(2));
    Material m = rock();
    m.ramp = {{rgb(30, 36, 50), rgb(54, 64, 84), rgb(80, 94, 116), rgb(108, 122, 144),
               rgb(140, 154, 174), rgb(176, 188, 204)}};
    shade(t, solid, m, Light{.bevel = t.s(4), .relief = 2.2, .edge = Edge::Clamp}, t.seed(1));
    cracks(t, solid, m.ramp, 1);
    snow_cap(t, solid);
    if (drips) icicles(t, solid, 7, 16);
}

void frozen_rock(Tile& t) {
    rock_fill(t, -0.2, false, 0);
    const int n = t.size();
    const Mask veins = Mask::where(
        n, [&](double x, double y) { return std::abs(fbm(x, y, 3, 3, n, t.seed(80), 3)) < 0.06; });
    Light l{.bevel = 1, .relief = 1, .outline = false, .edge = Edge::Wrap, .offset = 0.6};
    shade(t, veins, ice(), l, 2);
}

void hanging_icicles(Tile& t) {
    const int n = t.size();
    const Mask ledge = rect(n, 0, 0, n, t.s(5));
    Light l{.bevel = t.s(2), .relief = 1.6, .edge = Edge::Clamp};
    l.extra = ice_glints(n);
    const Mask lip = ledge & Mask::where(n, [&](double x, double y) {
                         return y < t.s(4) + wobble(x, n, t.seed(3), t.s(1.5));
                     });
    shade(t, lip, ice(), l, 1);
    icicles(t, lip, 5, 40);
}

void ice_crystals(Tile& t) {
    const int n = t.size();
    struct Prism {
        double x, w, h, lean;
    };
    for (const Prism& p : {Prism{13, 8, 26, -0.35}, Prism{35, 7, 22, 0.4}, Prism{24, 10, 40, 0.05},
                           Prism{8, 5, 12, -0.6}, Prism{41, 5, 12, 0.7}}) {
        const double bx = t.s(p.x), by = n - 1, w = t.s(p.w), h = t.s(p.h);
        const double dx = std::sin(p.lean), dy = -std::cos(p.lean);
        const double px = -dy, py = dx;
        const Point tip{bx + dx * h, by + dy * h};
        const Point sh{bx + dx * (h - w * 0.9), by + dy * (h - w * 0.9)};
        const Mask m = polygon(n, {{bx - px * w / 2, by - py * w / 2},
                                   {sh.x - px * w / 2, sh.y - py * w / 2},
                                   tip,
                                   {sh.x + px * w / 2, sh.y + py * w / 2},
                                   {bx + px * w / 2, by + py * w / 2}});
        Light l{.bevel = t.s(2.5), .relief = 1.8, .edge = Edge::Closed};
        l.extra = [=](int x, int y) { return ((x - bx) * px + (y - by) * py) < 0 ? 0.6 : -0.3; };
        shade(t, m, ice(), l, t.rng().next());
    }
}

void pine(Tile& t, bool snowy) {
    const int n = t.size();
    const double cx = n / 2.0;
    shade(t, rect(n, cx - t.s(2.5), t.s(38), cx + t.s(2.5), n), bark(),
          Light{.bevel = 1.5, .relief = 1.2, .edge = Edge::Closed}, 1);
    struct Tier {
        double apex, base, half;
    };
    Material needles = foliage();
    needles.ramp = {{rgb(10, 34, 26), rgb(18, 56, 40), rgb(28, 80, 52), rgb(42, 106, 64),
                     rgb(66, 136, 80), rgb(104, 170, 104)}};
    for (const Tier& tier : {Tier{20, 41, 19}, Tier{10, 30, 14}, Tier{2, 19, 9}}) {
        const double a = t.s(tier.apex), b = t.s(tier.base), h = t.s(tier.half);
        const Mask m = Mask::where(n, [&](double x, double y) {
            const double f = (y - a) / (b - a);
            const double jag = (wrap(int(x), 4) < 2 ? 1.0 : 0.0) * t.s(1.5);
            return f >= 0 && y <= b - jag && std::abs(x - cx) <= h * f + 0.5;
        });
        shade(t, m, needles,
              Light{.bevel = t.s(2.5),
                    .relief = 1.4,
                    .edge = Edge::Closed,
                    .extra = ball(cx, (a + b) / 2, h, 0.8)},
              t.rng().next());
        if (snowy) snow_cap(t, m, 4.5);
    }
}

void snowman(Tile& t) {
    const int n = t.size();
    struct Ball {
        double y, r;
    };
    const double cx = n / 2.0;
    const Material m = snow();
    const Ramp& b = bark().ramp;
    line(t, cx - t.s(8), t.s(26), cx - t.s(17), t.s(18), b[1]);
    line(t, cx + t.s(8), t.s(26), cx + t.s(17), t.s(19), b[1]);
    for (const Ball& part : {Ball{37, 10.5}, Ball{23, 8}, Ball{12, 6}}) {
        const double y = t.s(part.y), r = t.s(part.r);
        const Mask body = disc(n, cx, y, r);
        shade(
            t, body, m,
            Light{
                .bevel = t.s(2), .relief = 0.8, .edge = Edge::Closed, .extra = ball(cx, y, r, 1.6)},
            t.rng().next());
    }
    const ColorRef coal = rgb(24, 24, 30);
    for (double dx : {-2.5, 2.5}) t.put(int(cx + t.s(dx)), int(t.s(11)), coal);
    for (double y : {20.0, 24.0, 28.0}) t.put(int(cx), int(t.s(y)), coal);
    line(t, cx, t.s(13), cx + t.s(4), t.s(14), rgb(236, 120, 30));
    const Material hat = paint(rgb(14, 14, 18), rgb(40, 40, 48), rgb(90, 90, 104));
    shade(t,
          rect(n, cx - t.s(7), t.s(6), cx + t.s(7), t.s(7.5)) |
              rect(n, cx - t.s(4.5), 0, cx + t.s(4.5), t.s(6)),
          hat, Light{.bevel = 1, .relief = 1.2, .edge = Edge::Closed}, 9);
}

void snow_drift(Tile& t) {
    const int n = t.size();
    const Mask m =
        blob(n, n / 2.0, n - 1.0, t.s(23), t.s(16), t.seed(4), 0.12) & rect(n, 0, 0, n, n);
    shade(t, m, snow(),
          Light{.bevel = t.s(3),
                .relief = 1.0,
                .edge = Edge::Closed,
                .extra = ball(n / 2.0, n - t.s(8), t.s(20), 1.2)},
          1);
}

void snowballs(Tile& t) {
    const int n = t.size();
    for (const Lump& l : {Lump{13, 40, 7, 7}, Lump{34, 40, 7.5, 7.5}, Lump{24, 41, 6.5, 6.5},
                          Lump{19, 29, 6.5, 6.5}, Lump{30, 29, 6, 6}, Lump{24, 18, 6, 6}}) {
        const Mask m = disc(n, t.s(l.x), t.s(l.y), t.s(l.rx));
        shade(t, m, snow(),
              Light{.bevel = t.s(2),
                    .relief = 0.8,
                    .edge = Edge::Closed,
                    .extra = ball(t.s(l.x), t.s(l.y), t.s(l.rx), 1.6)},
              t.rng().next());
    }
}

void frozen_pond(Tile& t) {
    const int n = t.size();
    const Mask solid = Mask::where(n, [&](double, double y) { return y >= t.s(14); });
    Light l{.bevel = t.s(3), .relief = 2.0, .edge = Edge::Clamp};
    l.extra = [n, &t](int x, int y) {
        return (y < t.s(20) ? 0.6 : -0.3) + ((wrap(x - y, n) < 2) ? 1.2 : 0.0);
    };
    shade(t, solid, ice(), l, 1);
    for (int x = 0; x < n; x += 2) t.put(x, int(t.s(14)) + 1, ice().ramp[5]);
}

// =============================================================================================
// The sets: each tile in reading order, left to right then top to bottom

struct TileArt {
    const char* name;
    std::function<void(Tile&)> draw;
};

struct TileSet {
    const char* file;
    int tile;    // side of a tile
    int step;    // grid pitch
    int margin;  // offset of the first tile from the bitmap's edge
    int columns;
    int rows;
    std::vector<TileArt> tiles;
};

auto rock_at(Piece p, int cracks_ = 1) {
    return [=](Tile& t) { rock_piece(t, p, cracks_); };
}
auto earth_at(Piece p, bool grassy, bool roots) {
    return [=](Tile& t) { earth_piece(t, p, grassy, roots); };
}

std::vector<TileArt> rock_tiles() {
    return {
        // Row 0: fills
        {"solid rock", [](Tile& t) { rock_fill(t, 0, false, 0); }},
        {"dark rock", [](Tile& t) { rock_fill(t, -0.6, false, 0); }},
        {"layered rock", [](Tile& t) { rock_fill(t, 0, true, 0); }},
        {"cracked rock", [](Tile& t) { rock_fill(t, 0, false, 2); }},
        {"shattered rock", [](Tile& t) { rock_fill(t, -0.2, false, 4); }},
        {"stone block", [](Tile& t) { stone_block(t, 0); }},
        {"cracked stone block", [](Tile& t) { stone_block(t, 2); }},
        {"cobbles", [](Tile& t) { cobbles(t, rock(), 4); }},
        // Row 1: top edges, outer corners, slopes, inner corners
        {"top edge", rock_at(Piece::Top)},
        {"top edge, cracked", rock_at(Piece::Top, 2)},
        {"top left corner", rock_at(Piece::TopLeft)},
        {"top right corner", rock_at(Piece::TopRight)},
        {"slope up", rock_at(Piece::SlopeUp)},
        {"slope down", rock_at(Piece::SlopeDown)},
        {"inner corner, top left", rock_at(Piece::NotchTopLeft)},
        {"inner corner, top right", rock_at(Piece::NotchTopRight)},
        // Row 2: undersides
        {"bottom edge", rock_at(Piece::Bottom)},
        {"bottom edge, cracked", rock_at(Piece::Bottom, 2)},
        {"bottom left corner", rock_at(Piece::BottomLeft)},
        {"bottom right corner", rock_at(Piece::BottomRight)},
        {"ceiling slope up", rock_at(Piece::CeilingUp)},
        {"ceiling slope down", rock_at(Piece::CeilingDown)},
        {"inner corner, bottom left", rock_at(Piece::NotchBottomLeft)},
        {"inner corner, bottom right", rock_at(Piece::NotchBottomRight)},
        // Row 3: walls, ledges, pillar
        {"left edge", rock_at(Piece::Left)},
        {"right edge", rock_at(Piece::Right)},
        {"ledge", rock_at(Piece::Ledge)},
        {"ledge, left end", rock_at(Piece::LedgeLeft)},
        {"ledge, right end", rock_at(Piece::LedgeRight)},
        {"pillar", rock_at(Piece::Pillar)},
        {"block wall", [](Tile& t) { block_wall(t); }},
        {"floating rock", rock_at(Piece::Island)},
        // Row 4: boulders
        {"big boulder",
         [](Tile& t) {
             boulders(t, {{24, 26, 20, 18}});
         }},
        {"flat boulder",
         [](Tile& t) {
             boulders(t, {{24, 33, 22, 12}});
         }},
        {"two boulders",
         [](Tile& t) {
             boulders(t, {{15, 30, 12, 12}, {34, 36, 11, 9}});
         }},
        {"rock pile",
         [](Tile& t) {
             boulders(t, {{12, 38, 9, 7}, {34, 38, 11, 8}, {23, 24, 10, 9}, {24, 41, 7, 5}});
         }},
        {"pebbles",
         [](Tile& t) {
             boulders(t, {{8, 42, 5, 4},
                          {18, 43, 4, 3},
                          {27, 41, 6, 5},
                          {39, 42, 6, 4},
                          {13, 34, 4, 3.5},
                          {33, 33, 4, 3},
                          {22, 32, 3.5, 3}});
         }},
        {"standing stone",
         [](Tile& t) {
             boulders(t, {{24, 25, 11, 21}});
         }},
        {"stone slab",
         [](Tile& t) {
             boulders(t, {{24, 40, 22, 6}});
         }},
        {"mossy boulder",
         [](Tile& t) {
             boulders(t, {{24, 28, 19, 16}});
             grass_cap(t, blob(t.size(), t.s(24), t.s(28), t.s(19), t.s(16), 0, 0), 4);
         }},
        // Row 5: dripstone
        {"stalactites",
         [](Tile& t) {
             dripstone_tile(t, 9, {{8, 10, 30}, {22, 8, 44}, {33, 7, 24}, {42, 8, 36}}, false);
         }},
        {"big stalactite",
         [](Tile& t) {
             dripstone_tile(t, 0, {{24, 30, 47}}, false);
         }},
        {"two stalactites",
         [](Tile& t) {
             dripstone_tile(t, 0, {{14, 18, 44}, {35, 14, 32}}, false);
         }},
        {"thin stalactites",
         [](Tile& t) {
             dripstone_tile(
                 t, 5,
                 {{6, 5, 20}, {14, 5, 34}, {21, 4, 16}, {29, 6, 40}, {37, 4, 22}, {43, 5, 30}},
                 false);
         }},
        {"big stalagmite",
         [](Tile& t) {
             dripstone_tile(t, 0, {{24, 30, 47}}, true);
         }},
        {"stalagmites",
         [](Tile& t) {
             dripstone_tile(t, 8, {{9, 10, 36}, {25, 12, 44}, {39, 9, 28}}, true);
         }},
        {"dripstone column",
         [](Tile& t) {
             const int n = t.size();
             Material m = rock();
             m.streaks = 0.6;
             m.vertical = true;
             const Mask shape = dripstone(n, 0, {{24, 30, 30}}, t.seed(3), false) |
                                dripstone(n, 0, {{24, 26, 26}}, t.seed(4), true) |
                                rect(n, t.s(21), 0, t.s(27), n);
             shade(t, shape, m, Light{.bevel = t.s(3), .relief = 1.5, .edge = Edge::Clamp}, 1);
         }},
        {"cave ceiling",
         [](Tile& t) {
             dripstone_tile(t, 22, {{10, 12, 32}, {30, 16, 38}, {44, 6, 28}}, false);
         }},
    };
}

std::vector<TileArt> earth_tiles() {
    return {
        // Row 0: soil fills
        {"soil", [](Tile& t) { earth_fill(t, soil(), 0, 0); }},
        {"dark soil", [](Tile& t) { earth_fill(t, soil(), 1, 0, -0.8); }},
        {"soil with pebbles", [](Tile& t) { earth_fill(t, soil(), 7, 0); }},
        {"soil with roots", [](Tile& t) { earth_fill(t, soil(), 1, 4); }},
        {"soil with a stone", [](Tile& t) { soil_with_stone(t); }},
        {"stony soil", [](Tile& t) { cobbles(t, pebble_stone(), 5); }},
        {"clay", [](Tile& t) { earth_fill(t, clay(), 2, 0); }},
        {"clay with roots", [](Tile& t) { earth_fill(t, clay(), 1, 3); }},
        // Row 1: grass tops
        {"grass top", earth_at(Piece::Top, true, false)},
        {"grass top, stony",
         [](Tile& t) {
             const Mask solid = piece(t.size(), Piece::Top, t.seed(2));
             earth_ground(t, solid, Edge::Clamp, soil(), 6, 0);
             grass_cap(t, solid, 5);
         }},
        {"grass end, left", earth_at(Piece::TopLeft, true, false)},
        {"grass end, right", earth_at(Piece::TopRight, true, false)},
        {"grass slope up", earth_at(Piece::SlopeUp, true, false)},
        {"grass slope down", earth_at(Piece::SlopeDown, true, false)},
        {"grass inner corner, left", earth_at(Piece::NotchTopLeft, true, false)},
        {"grass inner corner, right", earth_at(Piece::NotchTopRight, true, false)},
        // Row 2: overhangs with hanging roots
        {"grass overhang", earth_at(Piece::Ledge, true, true)},
        {"grass overhang, thick",
         [](Tile& t) {
             const int n = t.size();
             const Mask solid = Mask::where(n, [&](double x, double y) {
                 return y >= lip(n) + wobble(x, n, t.seed(6), t.s(2)) &&
                        y <= t.s(40) - wobble(x, n, t.seed(7), t.s(3));
             });
             earth_ground(t, solid, Edge::Clamp, soil(), 2, 1);
             grass_cap(t, solid);
             hanging_roots(t, solid, 0.2, 8);
         }},
        {"grass overhang, left end", earth_at(Piece::LedgeLeft, true, true)},
        {"grass overhang, right end", earth_at(Piece::LedgeRight, true, true)},
        {"underside with roots", earth_at(Piece::Bottom, false, true)},
        {"underside, left corner", earth_at(Piece::BottomLeft, false, true)},
        {"underside, right corner", earth_at(Piece::BottomRight, false, true)},
        {"grass island", earth_at(Piece::Island, true, true)},
        // Row 3: walls and underside slopes
        {"soil, left edge", earth_at(Piece::Left, false, false)},
        {"soil, right edge", earth_at(Piece::Right, false, false)},
        {"underside slope up", earth_at(Piece::CeilingUp, false, true)},
        {"underside slope down", earth_at(Piece::CeilingDown, false, true)},
        {"soil inner corner, bottom left", earth_at(Piece::NotchBottomLeft, false, false)},
        {"soil inner corner, bottom right", earth_at(Piece::NotchBottomRight, false, false)},
        {"grass tuft", [](Tile& t) { tuft(t, 8, 40, 14, 1.0); }},
        {"tall grass", [](Tile& t) { tall_grass(t); }},
        // Row 4: flowers and bushes
        {"red flowers",
         [](Tile& t) {
             flower(t, 14, 30, red_petals(), 3);
             flower(t, 32, 22, red_petals(), 2.6);
             tuft(t, 4, 44, 6, 0.6);
         }},
        {"yellow flowers",
         [](Tile& t) {
             flower(t, 12, 20, yellow_petals(), 2.5);
             flower(t, 27, 34, yellow_petals(), 3.2);
             flower(t, 39, 16, yellow_petals(), 2.2);
             tuft(t, 4, 44, 5, 0.6);
         }},
        {"blue flowers",
         [](Tile& t) {
             flower(t, 18, 26, blue_petals(), 2.8, 6);
             flower(t, 34, 32, blue_petals(), 2.8, 6);
             tuft(t, 6, 44, 6, 0.6);
         }},
        {"daisies",
         [](Tile& t) {
             flower(t, 9, 14, daisy_petals(), 2.2, 7);
             flower(t, 21, 22, daisy_petals(), 2.5, 7);
             flower(t, 33, 12, daisy_petals(), 2.2, 7);
             flower(t, 41, 19, daisy_petals(), 2.2, 7);
             tuft(t, 2, 46, 4, 0.7);
         }},
        {"small bush", [](Tile& t) { bush(t, 24, 30, 22, false); }},
        {"berry bush", [](Tile& t) { bush(t, 24, 44, 34, true); }},
        {"mushrooms",
         [](Tile& t) {
             mushroom(t, 15, 22, 18, paint(rgb(130, 14, 14), rgb(206, 36, 30), rgb(248, 108, 84)));
             mushroom(t, 33, 14, 12, paint(rgb(96, 54, 20), rgb(166, 104, 48), rgb(222, 170, 110)));
             tuft(t, 4, 44, 4, 0.5);
         }},
        {"tree stump", [](Tile& t) { stump(t); }},
        // Row 5: odds and ends
        {"sunflower",
         [](Tile& t) {
             flower(t, 22, 40, yellow_petals(), 4.2, 9);
             tuft(t, 8, 40, 6, 0.6);
         }},
        {"wide bush", [](Tile& t) { bush(t, 24, 46, 22, false); }},
        {"fallen log", [](Tile& t) { log_piece(t); }},
        {"hanging roots",
         [](Tile& t) {
             const int n = t.size();
             const Mask top = rect(n, 0, 0, n, 1);
             hanging_roots(t, top, 0.55, 40);
         }},
        {"loose stones",
         [](Tile& t) {
             const int n = t.size();
             pebbles(t, rect(n, 0, t.s(30), n, n), 9, 2, 4);
             tuft(t, 2, 46, 3, 0.3);
         }},
        {"flower meadow",
         [](Tile& t) {
             tuft(t, 0, 48, 10, 0.9);
             flower(t, 8, 16, red_petals(), 2);
             flower(t, 20, 20, yellow_petals(), 2);
             flower(t, 31, 14, blue_petals(), 2, 6);
             flower(t, 41, 18, daisy_petals(), 2, 7);
         }},
        {"bush with flowers",
         [](Tile& t) {
             bush(t, 24, 38, 28, false);
             flower(t, 8, 16, red_petals(), 2.2);
             flower(t, 42, 14, red_petals(), 2.2);
         }},
        {"sign post", [](Tile& t) { sign_post(t); }},
    };
}

std::vector<TileArt> girder_tiles() {
    const Material gs = steel();
    const Material red = girder_steel();
    const Material blue = paint(rgb(20, 40, 84), rgb(44, 86, 156), rgb(126, 170, 226));
    const Material green = paint(rgb(20, 56, 30), rgb(44, 112, 58), rgb(130, 196, 120));
    const Material grey = paint(rgb(48, 54, 64), rgb(104, 112, 126), rgb(176, 184, 196));
    return {
        // Row 0: girders
        {"girder", [=](Tile& t) { girder(t, Run::Across, false, false, gs); }},
        {"girder, left end", [=](Tile& t) { girder(t, Run::Across, true, false, gs); }},
        {"girder, right end", [=](Tile& t) { girder(t, Run::Across, false, true, gs); }},
        {"upright girder", [=](Tile& t) { girder(t, Run::Down, false, false, gs); }},
        {"upright girder, top end", [=](Tile& t) { girder(t, Run::Down, true, false, gs); }},
        {"upright girder, bottom end", [=](Tile& t) { girder(t, Run::Down, false, true, gs); }},
        {"girder rising", [=](Tile& t) { girder(t, Run::Rising, true, true, gs); }},
        {"girder falling", [=](Tile& t) { girder(t, Run::Falling, true, true, gs); }},
        // Row 1: red girders and plates
        {"red girder", [=](Tile& t) { girder(t, Run::Across, false, false, red); }},
        {"short red girder", [=](Tile& t) { girder(t, Run::Across, true, true, red); }},
        {"girder crossing", [=](Tile& t) { girder_cross(t, gs); }},
        {"riveted plate", [=](Tile& t) { plate(t, gs, 8); }},
        {"tread plate", [](Tile& t) { tread_plate(t); }},
        {"rusty plate",
         [=](Tile& t) {
             plate(t, gs, 10);
             rust_over(t, Mask(t.size(), true).grown(-1), 0.2);
         }},
        {"vent", [](Tile& t) { vent_plate(t); }},
        {"hatch", [](Tile& t) { hatch(t); }},
        // Row 2: crates
        {"wooden crate", [](Tile& t) { wooden_crate(t, 0, 0, t.size(), true); }},
        {"small crate", [](Tile& t) { wooden_crate(t, t.s(8), t.s(16), t.s(32), true); }},
        {"steel crate", [=](Tile& t) { metal_crate(t, 0, 0, t.size(), grey, false); }},
        {"stacked crates",
         [](Tile& t) {
             wooden_crate(t, t.s(12), t.s(2), t.s(22), false);
             wooden_crate(t, t.s(1), t.s(24), t.s(24), true);
             wooden_crate(t, t.s(25), t.s(24), t.s(22), true);
         }},
        {"supply crate", [](Tile& t) { supply_crate(t); }},
        {"hazard crate", [=](Tile& t) { metal_crate(t, 0, 0, t.size(), grey, true); }},
        {"small steel crate",
         [=](Tile& t) { metal_crate(t, t.s(8), t.s(16), t.s(32), blue, false); }},
        {"armoured block",
         [=](Tile& t) {
             plate(t, grey, 0, 6);
             const int n = t.size();
             for (int x : {int(t.s(8)), n - int(t.s(11))}) {
                 for (int y : {int(t.s(8)), n - int(t.s(11))}) rivet(t, x, y, grey.ramp);
             }
         }},
        // Row 3: drums and barrels
        {"red drum",
         [](Tile& t) {
             drum(t, 24, 14, 44, paint(rgb(110, 18, 14), rgb(190, 36, 28), rgb(246, 118, 92)),
                  false, 0);
         }},
        {"blue drum", [=](Tile& t) { drum(t, 24, 14, 44, blue, false, 0); }},
        {"green drum", [=](Tile& t) { drum(t, 24, 14, 44, green, false, 0); }},
        {"drum on its side", [=](Tile& t) { drum_on_side(t, blue); }},
        {"rusty drum", [=](Tile& t) { drum(t, 24, 14, 44, grey, false, 0.25); }},
        {"explosive drum", [=](Tile& t) { drum(t, 24, 14, 44, grey, true, 0); }},
        {"wooden barrel", [](Tile& t) { wooden_barrel(t); }},
        {"two drums",
         [=](Tile& t) {
             drum(t, 13, 10, 32, paint(rgb(110, 18, 14), rgb(190, 36, 28), rgb(246, 118, 92)),
                  false, 0);
             drum(t, 35, 10, 28, green, false, 0);
         }},
        // Row 4: pipes
        {"pipe across", [](Tile& t) { pipe(t, false, false); }},
        {"pipe down", [](Tile& t) { pipe(t, true, false); }},
        {"pipe bend, right and down", [](Tile& t) { elbow(t, true, true); }},
        {"pipe bend, left and down", [](Tile& t) { elbow(t, false, true); }},
        {"pipe bend, right and up", [](Tile& t) { elbow(t, true, false); }},
        {"pipe bend, left and up", [](Tile& t) { elbow(t, false, false); }},
        {"pipe junction", [](Tile& t) { tee(t); }},
        {"pipe with valve", [](Tile& t) { valve(t); }},
        // Row 5: grates, hazard stripes and fittings
        {"grate", [](Tile& t) { grate(t); }},
        {"floor grating", [](Tile& t) { floor_grating(t); }},
        {"hazard stripes", [](Tile& t) { hazard(t, Mask(t.size(), true), Edge::Wrap, 0); }},
        {"hazard plate", [](Tile& t) { hazard(t, Mask(t.size(), true), Edge::Closed, 3); }},
        {"hazard edge", [](Tile& t) { hazard_edge(t); }},
        {"hazard post", [](Tile& t) { hazard_post(t); }},
        {"ladder", [](Tile& t) { ladder(t); }},
        {"chain", [](Tile& t) { chain(t); }},
    };
}

std::vector<TileArt> brick_tiles() {
    return {
        // Row 0: walls
        {"red brick", [](Tile& t) { brick_fill(t, red_brick(), 0.45, 0); }},
        {"old red brick", [](Tile& t) { brick_fill(t, red_brick(), 0.8, 0.35); }},
        {"yellow brick", [](Tile& t) { brick_fill(t, yellow_brick(), 0.4, 0); }},
        {"old yellow brick", [](Tile& t) { brick_fill(t, yellow_brick(), 0.75, 0.35); }},
        {"stone brick", [](Tile& t) { stone_fill(t, 0.4, 0); }},
        {"mossy stone brick",
         [](Tile& t) {
             stone_fill(t, 0.5, 0.3);
             moss(t, 0.15);
         }},
        {"dark brick", [](Tile& t) { brick_fill(t, dark_brick(), 0.5, 0.1); }},
        {"patchwork brick", [](Tile& t) { brick_fill(t, red_brick(), 1.4, 0.1); }},
        // Row 1: broken edges
        {"broken brick, top", [](Tile& t) { broken_wall(t, red_brick(), brick_bond(), kAirTop); }},
        {"broken brick, bottom",
         [](Tile& t) { broken_wall(t, red_brick(), brick_bond(), kAirBottom); }},
        {"broken brick, left",
         [](Tile& t) { broken_wall(t, red_brick(), brick_bond(), kAirLeft); }},
        {"broken brick, right",
         [](Tile& t) { broken_wall(t, red_brick(), brick_bond(), kAirRight); }},
        {"broken brick corner",
         [](Tile& t) { broken_wall(t, red_brick(), brick_bond(), kAirTop | kAirRight); }},
        {"broken yellow brick, top",
         [](Tile& t) { broken_wall(t, yellow_brick(), brick_bond(), kAirTop); }},
        {"broken stone brick, top",
         [](Tile& t) { broken_wall(t, stone_brick(), stone_bond(t.size()), kAirTop); }},
        {"rubble", [](Tile& t) { rubble(t); }},
        // Row 2: arches and windows
        {"brick arch", [](Tile& t) { arch(t, red_brick(), brick_bond(), stone_brick(), false); }},
        {"stone arch",
         [](Tile& t) { arch(t, stone_brick(), stone_bond(t.size()), stone_brick(), false); }},
        {"arched window", [](Tile& t) { arch(t, red_brick(), brick_bond(), stone_brick(), true); }},
        {"window", [](Tile& t) { window(t, red_brick(), brick_bond(), {glass()}); }},
        {"lit window", [](Tile& t) { window(t, red_brick(), brick_bond(), {lamp_glass()}); }},
        {"window with shutters",
         [](Tile& t) {
             window(t, yellow_brick(), brick_bond(), {glass(), true});
         }},
        {"round window",
         [](Tile& t) {
             window(t, stone_brick(), stone_bond(t.size()), {glass(), false, true});
         }},
        {"yellow brick arch",
         [](Tile& t) { arch(t, yellow_brick(), brick_bond(), red_brick(), false); }},
        // Row 3: roofs
        {"roof tiles", [](Tile& t) { roof(t, terracotta(), Mask(t.size(), true), 4, Edge::Wrap); }},
        {"roof slope up", [](Tile& t) { roof_slope(t, terracotta(), 4, true); }},
        {"roof slope down", [](Tile& t) { roof_slope(t, terracotta(), 4, false); }},
        {"roof ridge", [](Tile& t) { roof_ridge(t, terracotta()); }},
        {"slate roof", [](Tile& t) { roof(t, slate(), Mask(t.size(), true), 1.5, Edge::Wrap); }},
        {"slate slope up", [](Tile& t) { roof_slope(t, slate(), 1.5, true); }},
        {"slate slope down", [](Tile& t) { roof_slope(t, slate(), 1.5, false); }},
        {"roof eaves", [](Tile& t) { roof_eaves(t, terracotta()); }},
        // Row 4: doors, chimneys, wall details
        {"door", [](Tile& t) { door(t, false); }},
        {"open doorway", [](Tile& t) { door(t, true); }},
        {"chimney top", [](Tile& t) { chimney(t, true); }},
        {"chimney", [](Tile& t) { chimney(t, false); }},
        {"battlements", [](Tile& t) { battlements(t); }},
        {"brick with ledge", [](Tile& t) { cornice(t); }},
        {"drainpipe", [](Tile& t) { drainpipe(t); }},
        {"air brick", [](Tile& t) { vent_brick(t); }},
        // Row 5: columns and odds and ends
        {"column", [](Tile& t) { column(t, 0); }},
        {"column top", [](Tile& t) { column(t, 1); }},
        {"column foot", [](Tile& t) { column(t, 2); }},
        {"ivy on brick", [](Tile& t) { ivy(t); }},
        {"plaque", [](Tile& t) { plaque(t); }},
        {"stone window, lit",
         [](Tile& t) { window(t, stone_brick(), stone_bond(t.size()), {lamp_glass()}); }},
        {"broken stone brick, bottom",
         [](Tile& t) { broken_wall(t, stone_brick(), stone_bond(t.size()), kAirBottom); }},
        {"blasted wall", [](Tile& t) { blasted_wall(t); }},
    };
}

auto ice_at(Piece p) {
    return [=](Tile& t) { ice_piece(t, p); };
}
auto snowy_at(Piece p, bool drips = false) {
    return [=](Tile& t) { snowy_rock(t, p, drips); };
}

std::vector<TileArt> ice_tiles() {
    return {
        // Row 0: fills
        {"ice", [](Tile& t) { ice_fill(t, 0, 0); }},
        {"deep ice", [](Tile& t) { ice_fill(t, -1.0, 0); }},
        {"cracked ice", [](Tile& t) { ice_fill(t, 0, 3); }},
        {"ice block", [](Tile& t) { ice_block(t); }},
        {"ice bricks", [](Tile& t) { ice_bricks(t); }},
        {"frozen rock", [](Tile& t) { frozen_rock(t); }},
        {"packed snow", [](Tile& t) { snow_fill(t, 0); }},
        {"glittering snow", [](Tile& t) { snow_fill(t, 6); }},
        // Row 1: snow-capped rock
        {"snowy top edge", snowy_at(Piece::Top)},
        {"snowy top edge, icicles", snowy_at(Piece::Ledge, true)},
        {"snowy top left corner", snowy_at(Piece::TopLeft)},
        {"snowy top right corner", snowy_at(Piece::TopRight)},
        {"snowy slope up", snowy_at(Piece::SlopeUp)},
        {"snowy slope down", snowy_at(Piece::SlopeDown)},
        {"snowy inner corner, left", snowy_at(Piece::NotchTopLeft)},
        {"snowy inner corner, right", snowy_at(Piece::NotchTopRight)},
        // Row 2: ice edges
        {"ice top edge", ice_at(Piece::Top)},
        {"ice top left corner", ice_at(Piece::TopLeft)},
        {"ice top right corner", ice_at(Piece::TopRight)},
        {"ice slope up", ice_at(Piece::SlopeUp)},
        {"ice slope down", ice_at(Piece::SlopeDown)},
        {"ice underside",
         [](Tile& t) {
             ice_piece(t, Piece::Bottom);
             icicles(t, piece(t.size(), Piece::Bottom, t.seed(2)), 8, 10);
         }},
        {"ice left edge", ice_at(Piece::Left)},
        {"ice right edge", ice_at(Piece::Right)},
        // Row 3: icicles
        {"rock ceiling with icicles",
         [](Tile& t) {
             const Mask solid = piece(t.size(), Piece::Bottom, t.seed(2));
             rock_ground(t, solid, Edge::Clamp);
             icicles(t, solid, 6, 12);
         }},
        {"ceiling corner with icicles, left",
         [](Tile& t) {
             const Mask solid = piece(t.size(), Piece::BottomLeft, t.seed(2));
             rock_ground(t, solid, Edge::Clamp);
             icicles(t, solid, 6, 12);
         }},
        {"ceiling corner with icicles, right",
         [](Tile& t) {
             const Mask solid = piece(t.size(), Piece::BottomRight, t.seed(2));
             rock_ground(t, solid, Edge::Clamp);
             icicles(t, solid, 6, 12);
         }},
        {"icicles", [](Tile& t) { hanging_icicles(t); }},
        {"big icicle",
         [](Tile& t) {
             const int n = t.size();
             Light l{.bevel = t.s(3), .relief = 1.8, .edge = Edge::Clamp};
             l.extra = ice_glints(n);
             shade(t, dripstone(n, 0, {{24, 22, 47}}, t.seed(3), false), ice(), l, 1);
         }},
        {"ice stalagmites",
         [](Tile& t) {
             const int n = t.size();
             Light l{.bevel = t.s(2.5), .relief = 1.8, .edge = Edge::Clamp};
             l.extra = ice_glints(n);
             shade(t, dripstone(n, 4, {{10, 10, 30}, {25, 13, 44}, {39, 9, 26}}, t.seed(3), true),
                   ice(), l, 1);
         }},
        {"ice crystals", [](Tile& t) { ice_crystals(t); }},
        {"frozen pond", [](Tile& t) { frozen_pond(t); }},
        // Row 4: snowy ledges and boulders
        {"snowy ledge", snowy_at(Piece::Ledge)},
        {"snowy ledge, left end", snowy_at(Piece::LedgeLeft, true)},
        {"snowy ledge, right end", snowy_at(Piece::LedgeRight, true)},
        {"snowy boulder",
         [](Tile& t) {
             boulders(t, {{24, 28, 19, 17}});
             snow_cap(t, blob(t.size(), t.s(24), t.s(28), t.s(19), t.s(17), 0, 0), 6);
         }},
        {"ice boulder",
         [](Tile& t) {
             const int n = t.size();
             const Mask m = blob(n, t.s(24), t.s(28), t.s(19), t.s(17), t.seed(4), 0.15);
             Light l{.bevel = t.s(4),
                     .relief = 1.6,
                     .edge = Edge::Closed,
                     .extra = ball(t.s(24), t.s(28), t.s(19), 1.0)};
             shade(t, m, ice(), l, 1);
             cracks(t, m, reversed(ice().ramp), 2);
         }},
        {"snowy pine", [](Tile& t) { pine(t, true); }},
        {"snowman", [](Tile& t) { snowman(t); }},
        {"snow drift", [](Tile& t) { snow_drift(t); }},
        // Row 5: snow on other things
        {"snowy bricks",
         [](Tile& t) {
             const Mask keep = piece(t.size(), Piece::Top, t.seed(2));
             wall(t, stone_brick(), stone_bond(t.size()), keep, Edge::Clamp);
             snow_cap(t, keep, 6);
         }},
        {"snowy girder",
         [](Tile& t) {
             const GirderShape g = girder_shape(t.size(), Run::Across, false, false);
             draw_girder(t, g, steel());
             snow_cap(t, g.shape, 3);
             icicles(t, g.shape, 9, 8);
         }},
        {"snowy crate",
         [](Tile& t) {
             wooden_crate(t, t.s(6), t.s(12), t.s(36), true);
             snow_cap(t, rect(t.size(), t.s(6), t.s(12), t.s(42), t.s(48)), 4);
         }},
        {"snowballs", [](Tile& t) { snowballs(t); }},
        {"snowy bush",
         [](Tile& t) {
             bush(t, 24, 40, 30, false);
             snow_cap(t,
                      blob(t.size(), t.s(24), t.size() - 1 - t.s(12.75), t.s(20), t.s(15), 0, 0) &
                          rect(t.size(), 0, 0, t.size(), t.size() - 1),
                      5);
         }},
        {"pine", [](Tile& t) { pine(t, false); }},
        {"ice pillar", ice_at(Piece::Pillar)},
        {"floating ice", ice_at(Piece::Island)},
    };
}

// The small set: a sampler of every material at 32 pixels.
std::vector<TileArt> small_tiles() {
    const Material gs = steel();
    const Material red = girder_steel();
    const Material grey = paint(rgb(48, 54, 64), rgb(104, 112, 126), rgb(176, 184, 196));
    return {
        // Row 0: rock
        {"rock", [](Tile& t) { rock_fill(t, 0, false, 0); }},
        {"dark rock", [](Tile& t) { rock_fill(t, -0.6, false, 0); }},
        {"layered rock", [](Tile& t) { rock_fill(t, 0, true, 0); }},
        {"cracked rock", [](Tile& t) { rock_fill(t, 0, false, 2); }},
        {"stone block", [](Tile& t) { stone_block(t, 0); }},
        {"cobbles", [](Tile& t) { cobbles(t, rock(), 3); }},
        {"rock top", rock_at(Piece::Top)},
        {"rock top left", rock_at(Piece::TopLeft)},
        {"rock top right", rock_at(Piece::TopRight)},
        {"rock slope up", rock_at(Piece::SlopeUp)},
        {"rock slope down", rock_at(Piece::SlopeDown)},
        {"rock bottom", rock_at(Piece::Bottom)},
        // Row 1: more rock
        {"rock left", rock_at(Piece::Left)},
        {"rock right", rock_at(Piece::Right)},
        {"rock bottom left", rock_at(Piece::BottomLeft)},
        {"rock bottom right", rock_at(Piece::BottomRight)},
        {"rock ceiling up", rock_at(Piece::CeilingUp)},
        {"rock ceiling down", rock_at(Piece::CeilingDown)},
        {"rock inner corner left", rock_at(Piece::NotchTopLeft)},
        {"rock inner corner right", rock_at(Piece::NotchTopRight)},
        {"boulder",
         [](Tile& t) {
             boulders(t, {{24, 26, 20, 18}});
         }},
        {"pebbles",
         [](Tile& t) {
             boulders(t, {{12, 40, 8, 6}, {32, 40, 9, 7}, {22, 28, 7, 6}});
         }},
        {"stalactites",
         [](Tile& t) {
             dripstone_tile(t, 9, {{10, 14, 40}, {32, 12, 30}}, false);
         }},
        {"stalagmite",
         [](Tile& t) {
             dripstone_tile(t, 0, {{24, 30, 47}}, true);
         }},
        // Row 2: earth
        {"soil", [](Tile& t) { earth_fill(t, soil(), 0, 0); }},
        {"soil with pebbles", [](Tile& t) { earth_fill(t, soil(), 4, 0); }},
        {"soil with roots", [](Tile& t) { earth_fill(t, soil(), 0, 3); }},
        {"grass top", earth_at(Piece::Top, true, false)},
        {"grass end left", earth_at(Piece::TopLeft, true, false)},
        {"grass end right", earth_at(Piece::TopRight, true, false)},
        {"grass slope up", earth_at(Piece::SlopeUp, true, false)},
        {"grass slope down", earth_at(Piece::SlopeDown, true, false)},
        {"grass overhang", earth_at(Piece::Ledge, true, true)},
        {"grass overhang left", earth_at(Piece::LedgeLeft, true, true)},
        {"grass overhang right", earth_at(Piece::LedgeRight, true, true)},
        {"soil underside", earth_at(Piece::Bottom, false, true)},
        // Row 3: plants
        {"grass tuft", [](Tile& t) { tuft(t, 6, 42, 10, 0.8); }},
        {"tall grass", [](Tile& t) { tall_grass(t); }},
        {"red flower",
         [](Tile& t) {
             flower(t, 24, 34, red_petals(), 4);
             tuft(t, 8, 40, 6, 0.6);
         }},
        {"yellow flower",
         [](Tile& t) {
             flower(t, 24, 30, yellow_petals(), 4);
             tuft(t, 8, 40, 6, 0.6);
         }},
        {"blue flower",
         [](Tile& t) {
             flower(t, 24, 32, blue_petals(), 4, 6);
             tuft(t, 8, 40, 6, 0.6);
         }},
        {"daisies",
         [](Tile& t) {
             flower(t, 14, 22, daisy_petals(), 3.4, 7);
             flower(t, 34, 30, daisy_petals(), 3.4, 7);
             tuft(t, 4, 44, 5, 0.6);
         }},
        {"bush", [](Tile& t) { bush(t, 24, 44, 34, false); }},
        {"berry bush", [](Tile& t) { bush(t, 24, 44, 34, true); }},
        {"mushroom",
         [](Tile& t) {
             mushroom(t, 24, 30, 28, paint(rgb(130, 14, 14), rgb(206, 36, 30), rgb(248, 108, 84)));
         }},
        {"tree stump", [](Tile& t) { stump(t); }},
        {"hanging roots",
         [](Tile& t) { hanging_roots(t, rect(t.size(), 0, 0, t.size(), 1), 0.4, 40); }},
        {"mossy boulder",
         [](Tile& t) {
             boulders(t, {{24, 28, 20, 17}});
             grass_cap(t, blob(t.size(), t.s(24), t.s(28), t.s(20), t.s(17), 0, 0), 5);
         }},
        // Row 4: girders and plates
        {"girder", [=](Tile& t) { girder(t, Run::Across, false, false, gs); }},
        {"girder left end", [=](Tile& t) { girder(t, Run::Across, true, false, gs); }},
        {"girder right end", [=](Tile& t) { girder(t, Run::Across, false, true, gs); }},
        {"upright girder", [=](Tile& t) { girder(t, Run::Down, false, false, gs); }},
        {"red girder", [=](Tile& t) { girder(t, Run::Across, false, false, red); }},
        {"short red girder", [=](Tile& t) { girder(t, Run::Across, true, true, red); }},
        {"riveted plate", [=](Tile& t) { plate(t, gs, 12); }},
        {"tread plate", [](Tile& t) { tread_plate(t); }},
        {"grate", [](Tile& t) { grate(t); }},
        {"hazard stripes", [](Tile& t) { hazard(t, Mask(t.size(), true), Edge::Wrap, 0); }},
        {"warning sign", [](Tile& t) { warning_sign(t); }},
        {"ladder", [](Tile& t) { ladder(t); }},
        // Row 5: crates, drums, pipes
        {"crate", [](Tile& t) { wooden_crate(t, 0, 0, t.size(), true); }},
        {"steel crate", [=](Tile& t) { metal_crate(t, 0, 0, t.size(), grey, false); }},
        {"red drum",
         [](Tile& t) {
             drum(t, 24, 16, 46, paint(rgb(110, 18, 14), rgb(190, 36, 28), rgb(246, 118, 92)),
                  false, 0);
         }},
        {"explosive drum", [=](Tile& t) { drum(t, 24, 16, 46, grey, true, 0); }},
        {"pipe across", [](Tile& t) { pipe(t, false, false); }},
        {"pipe down", [](Tile& t) { pipe(t, true, false); }},
        {"pipe with collar", [](Tile& t) { pipe(t, false, true); }},
        {"pipe bend right down", [](Tile& t) { elbow(t, true, true); }},
        {"pipe bend left down", [](Tile& t) { elbow(t, false, true); }},
        {"pipe bend right up", [](Tile& t) { elbow(t, true, false); }},
        {"pipe bend left up", [](Tile& t) { elbow(t, false, false); }},
        {"pipe junction", [](Tile& t) { tee(t); }},
        // Row 6: bricks and roofs
        {"red brick", [](Tile& t) { brick_fill(t, red_brick(), 0.45, 0); }},
        {"yellow brick", [](Tile& t) { brick_fill(t, yellow_brick(), 0.4, 0); }},
        {"stone brick", [](Tile& t) { stone_fill(t, 0.4, 0); }},
        {"broken brick top", [](Tile& t) { broken_wall(t, red_brick(), brick_bond(), kAirTop); }},
        {"broken brick bottom",
         [](Tile& t) { broken_wall(t, red_brick(), brick_bond(), kAirBottom); }},
        {"window",
         [](Tile& t) {
             window(t, red_brick(), brick_bond(), {glass(), false, true});
         }},
        {"lit window",
         [](Tile& t) {
             window(t, stone_brick(), stone_bond(t.size()), {lamp_glass(), false, true});
         }},
        {"roof tiles", [](Tile& t) { roof(t, terracotta(), Mask(t.size(), true), 4, Edge::Wrap); }},
        {"roof slope up", [](Tile& t) { roof_slope(t, terracotta(), 4, true); }},
        {"roof slope down", [](Tile& t) { roof_slope(t, terracotta(), 4, false); }},
        {"slate roof", [](Tile& t) { roof(t, slate(), Mask(t.size(), true), 1.5, Edge::Wrap); }},
        {"chimney", [](Tile& t) { chimney(t, true); }},
        // Row 7: ice and snow
        {"ice", [](Tile& t) { ice_fill(t, 0, 0); }},
        {"ice block", [](Tile& t) { ice_block(t); }},
        {"snow", [](Tile& t) { snow_fill(t, 3); }},
        {"snowy top", snowy_at(Piece::Top)},
        {"snowy top left", snowy_at(Piece::TopLeft)},
        {"snowy top right", snowy_at(Piece::TopRight)},
        {"snowy slope up", snowy_at(Piece::SlopeUp)},
        {"snowy slope down", snowy_at(Piece::SlopeDown)},
        {"icicles", [](Tile& t) { hanging_icicles(t); }},
        {"ice crystals", [](Tile& t) { ice_crystals(t); }},
        {"snowy pine", [](Tile& t) { pine(t, true); }},
        {"snowman", [](Tile& t) { snowman(t); }},
    };
}

std::vector<TileSet> tile_sets() {
    return {
        {"Rock.bmp", 48, 50, 4, 8, 6, rock_tiles()},
        {"Earth and Grass.bmp", 48, 50, 4, 8, 6, earth_tiles()},
        {"Girders.bmp", 48, 50, 4, 8, 6, girder_tiles()},
        {"Bricks.bmp", 48, 50, 4, 8, 6, brick_tiles()},
        {"Ice and Snow.bmp", 48, 50, 4, 8, 6, ice_tiles()},
        {"Small Tiles 32.bmp", 32, 32, 1, 12, 8, small_tiles()},
    };
}

Picture draw_set(const TileSet& set, std::uint32_t set_seed) {
    const int width = set.margin + set.step * set.columns;
    const int height = set.margin + set.step * set.rows;
    Canvas canvas(width, height, kGutter);
    for (std::size_t i = 0; i < set.tiles.size(); ++i) {
        const int c = int(i) % set.columns, r = int(i) / set.columns;
        Tile tile(canvas, set.margin + set.step * c, set.margin + set.step * r, set.tile,
                  hash(set_seed, std::uint32_t(i)));
        set.tiles[i].draw(tile);
    }
    return canvas.picture();
}

}  // namespace
}  // namespace vellumar

int main(int argc, char** argv) {
    using namespace vellumar;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tilesets <outdir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    try {
        const auto sets = tile_sets();
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const TileSet& set = sets[i];
            if (int(set.tiles.size()) != set.columns * set.rows) {
                std::fprintf(stderr, "make_tilesets: %s has %zu tiles, expected %d\n", set.file,
                             set.tiles.size(), set.columns * set.rows);
                return 1;
            }
            save_bmp(draw_set(set, hash(std::uint32_t(i) + 1, 0x711E5)), dir + "/" + set.file);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_tilesets: %s\n", e.what());
        return 1;
    }
    return 0;
}
