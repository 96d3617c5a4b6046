// Draws the splash window's intro movie: a dusk sky over the sea, an island of terrain tiles
// dropping one by one onto a grid, then the title in blocky letters. Everything is computed
// from the frame number alone, so the movie comes out the same on every build.
//
//   make_intro <outfile>                 writes the movie
//   make_intro --frame N <out.ppm>       writes frame N (1-based) as the movie shows it

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "art_hash.h"
#include "board/intro_movie.h"
#include "core/color_ref.h"
#include "core/picture.h"

namespace vellumar {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kFps = 30;
constexpr int kFrames = 75;

constexpr int kHorizon = 222;  // first row of sea
constexpr int kTile = 16;
constexpr int kTileSink = 4;  // the bottom row of tiles stands this deep in the water

// ---------------------------------------------------------------------------------------------
// Small helpers

using art::hash;

ColorRef mix(ColorRef a, ColorRef b, double t) {
    auto ch = [t](int x, int y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return rgb(ch(red_of(a), red_of(b)), ch(green_of(a), green_of(b)), ch(blue_of(a), blue_of(b)));
}

// 4x4 ordered dither threshold in (0, 1).
double bayer(int x, int y) {
    static constexpr int kMatrix[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    return (kMatrix[(y & 3) * 4 + (x & 3)] + 0.5) / 16.0;
}

// A few flat colour steps, dithered only near each border, reads as pixel art and keeps the
// palette small. Returns the step for position t in [0, 1].
int dithered_step(double t, int steps, int x, int y) {
    const double p = std::clamp(t, 0.0, 1.0) * (steps - 1);
    const int step = std::min(int(p), steps - 1);
    const double border = std::clamp((p - step - 0.5) * 2.5 + 0.5, 0.0, 1.0);
    return (border > bayer(x, y) && step + 1 < steps) ? step + 1 : step;
}

struct Stop {
    double at;
    ColorRef color;
};

ColorRef ramp(const std::vector<Stop>& stops, double t) {
    if (t <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const double local = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            return mix(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

class Canvas {
public:
    Canvas() : pixels_(std::size_t(kWidth) * kHeight, 0) {}

    static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
    void set(int x, int y, ColorRef c) {
        if (inside(x, y)) pixels_[std::size_t(y) * kWidth + x] = c;
    }
    ColorRef get(int x, int y) const { return pixels_[std::size_t(y) * kWidth + x]; }
    void fill(int x, int y, int w, int h, ColorRef c) {
        for (int yy = y; yy < y + h; ++yy) {
            for (int xx = x; xx < x + w; ++xx) set(xx, yy, c);
        }
    }
    Picture picture() && { return Picture(kWidth, kHeight, std::move(pixels_)); }

private:
    std::vector<ColorRef> pixels_;
};

// ---------------------------------------------------------------------------------------------
// Sky, stars and sun

constexpr int kSkySteps = 24;
constexpr int kSeaSteps = 9;

const std::vector<Stop> kSkyStops = {
    {0.00, rgb(16, 14, 44)},   {0.40, rgb(54, 34, 92)},    {0.70, rgb(142, 62, 112)},
    {0.88, rgb(226, 112, 96)}, {1.00, rgb(252, 184, 112)},
};
const std::vector<Stop> kSeaStops = {
    {0.00, rgb(112, 74, 128)}, {0.35, rgb(62, 50, 108)}, {1.00, rgb(14, 20, 50)}};

ColorRef sky_step(int step) { return ramp(kSkyStops, double(step) / (kSkySteps - 1)); }
ColorRef sea_step(int step) { return ramp(kSeaStops, double(step) / (kSeaSteps - 1)); }
ColorRef sea_glint(int step) { return mix(sea_step(step), rgb(255, 206, 168), 0.45); }
ColorRef sea_shadow(int step) { return mix(sea_step(step), rgb(8, 6, 22), 0.5); }

void draw_sky(Canvas& c) {
    for (int y = 0; y < kHorizon; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            c.set(x, y, sky_step(dithered_step(double(y) / kHorizon, kSkySteps, x, y)));
        }
    }
}

struct Star {
    int x, y;
    bool big;
    int appears;  // frame it comes out on
    int phase;
};

std::vector<Star> make_stars() {
    std::vector<Star> stars;
    for (std::uint32_t i = 0; stars.size() < 34; ++i) {
        const int x = int(hash(i, 1) % kWidth);
        const int y = 4 + int(hash(i, 2) % 130);
        const bool big = hash(i, 3) % 5 == 0;
        stars.push_back({x, y, big, int(stars.size()) / 2, int(hash(i, 4) % 24)});
    }
    return stars;
}

void draw_stars(Canvas& c, int frame) {
    static const std::vector<Star> stars = make_stars();
    const ColorRef bright = rgb(255, 246, 222);
    const ColorRef dim = rgb(176, 164, 200);
    for (const Star& s : stars) {
        if (frame < s.appears) continue;
        // Each star dims for a few frames now and then.
        const bool twinkle = (frame + s.phase) % 24 < 4;
        const bool fresh = frame < s.appears + 3;
        const ColorRef core = (twinkle || fresh) ? dim : bright;
        c.set(s.x, s.y, core);
        if (s.big && !twinkle && !fresh) {
            c.set(s.x - 1, s.y, dim);
            c.set(s.x + 1, s.y, dim);
            c.set(s.x, s.y - 1, dim);
            c.set(s.x, s.y + 1, dim);
        }
    }
}

constexpr int kSunX = 352;
constexpr int kSunRadius = 30;

void draw_sun(Canvas& c) {
    const ColorRef bands[] = {rgb(255, 240, 178), rgb(255, 214, 134), rgb(255, 180, 104),
                              rgb(250, 146, 92)};
    for (int y = kHorizon - kSunRadius; y < kHorizon; ++y) {
        const int dy = kHorizon - y;  // the sun's centre sits on the horizon
        // Retro cut-outs across the lower half let the sky show through.
        if (dy < kSunRadius / 2 && (dy % 6) < 1 + (kSunRadius / 2 - dy) / 6) continue;
        const int half = int(std::sqrt(double(kSunRadius * kSunRadius - dy * dy)));
        const ColorRef col = bands[std::min(3, (kSunRadius - dy) * 4 / kSunRadius)];
        c.fill(kSunX - half, y, 2 * half + 1, 1, col);
    }
}

// ---------------------------------------------------------------------------------------------
// The island's tiles

enum class TileKind { Rock, Earth, Grass };

// Heights in tiles of the island's columns, from kFirstColumn on.
constexpr int kFirstColumn = 4;
constexpr std::array<int, 17> kColumnHeights = {1, 2, 2, 3, 4, 5, 5, 4, 3, 3, 4, 5, 6, 5, 3, 2, 1};

struct Tile {
    int column, row;
    TileKind kind;
    double start;  // frame its fall begins
};

constexpr double kFallFrames = 6.0;
constexpr double kFirstFall = 1.0;
constexpr double kFallGap = 0.62;

int tile_left(int column) { return column * kTile; }
int tile_top(int row) { return kHorizon + kTileSink - (row + 1) * kTile; }

std::vector<Tile> make_tiles() {
    struct Slot {
        int key, column, row;
    };
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < kColumnHeights.size(); ++i) {
        const int column = kFirstColumn + int(i);
        // The jitter stays below the step between rows, so a tile always falls after the one it
        // lands on.
        const int jitter = int(hash(std::uint32_t(column), 7) % 6);
        for (int row = 0; row < kColumnHeights[i]; ++row) {
            slots.push_back({row * 6 + jitter, column, row});
        }
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [](const Slot& a, const Slot& b) { return a.key < b.key; });
    std::vector<Tile> tiles;
    for (const Slot& s : slots) {
        const int height = kColumnHeights[std::size_t(s.column - kFirstColumn)];
        const TileKind kind = s.row == height - 1   ? TileKind::Grass
                              : s.row >= height - 3 ? TileKind::Earth
                                                    : TileKind::Rock;
        tiles.push_back({s.column, s.row, kind, kFirstFall + kFallGap * double(tiles.size())});
    }
    return tiles;
}

const std::vector<Tile>& tiles() {
    static const std::vector<Tile> all = make_tiles();
    return all;
}

struct TileColors {
    ColorRef base, light, dark, fleck, speck;
};
constexpr TileColors kRock = {rgb(104, 100, 124), rgb(146, 142, 164), rgb(62, 58, 82),
                              rgb(128, 124, 146), rgb(80, 76, 100)};
constexpr TileColors kEarth = {rgb(140, 88, 54), rgb(176, 120, 74), rgb(92, 56, 36),
                               rgb(164, 150, 130), rgb(112, 68, 42)};
constexpr ColorRef kGrass = rgb(94, 172, 70);
constexpr ColorRef kGrassLight = rgb(150, 212, 96);
constexpr ColorRef kGrassDark = rgb(54, 118, 52);

// The tile's colour at (u, v) within it; its look is tied to its grid cell, so it keeps the
// same face while it falls.
ColorRef tile_pixel(const Tile& t, int u, int v) {
    const std::uint32_t cell = std::uint32_t(t.column * 64 + t.row);
    const TileColors& pal = t.kind == TileKind::Rock ? kRock : kEarth;
    if (t.kind == TileKind::Grass) {
        // A grass cap with a ragged lower fringe.
        const int fringe = 4 + int(hash(cell, std::uint32_t(u), 11) % 3);
        if (v == 0) return kGrassLight;
        if (v < fringe - 1) return (u + v) % 7 == 0 ? kGrassLight : kGrass;
        if (v == fringe - 1) return kGrassDark;
    }
    if (u == 0 || v == 0) return pal.light;
    if (u == kTile - 1 || v == kTile - 1) return pal.dark;
    if (t.kind == TileKind::Rock) {
        // One crack running down-right from a random point.
        const int cx = 2 + int(hash(cell, 21) % 7);
        const int cy = 2 + int(hash(cell, 22) % 6);
        const int d = v - cy;
        if (d >= 0 && d < 6 && u == cx + d / 2) return pal.dark;
        if (d >= 0 && d < 6 && u == cx + d / 2 + 1) return pal.fleck;
    } else {
        // Two pebbles in the earth.
        for (std::uint32_t k = 0; k < 2; ++k) {
            const int px = 2 + int(hash(cell, 31, k) % 11);
            const int py = 7 + int(hash(cell, 32, k) % 6);
            if ((u == px || u == px + 1) && v == py) return pal.fleck;
            if ((u == px || u == px + 1) && v == py + 1) return pal.speck;
        }
    }
    const std::uint32_t grain = hash(cell, std::uint32_t(u), std::uint32_t(v)) % 100;
    if (grain < 7) return pal.speck;
    if (grain < 10) return pal.fleck;
    return pal.base;
}

// The top of tile t at this frame, or nothing when it has not started falling.
bool tile_position(const Tile& t, int frame, int& top) {
    if (frame < t.start) return false;
    const int rest = tile_top(t.row);
    const double s = std::min(1.0, (frame - t.start) / kFallFrames);
    const int from = -kTile - 8;
    top = int(std::lround(from + (rest - from) * s * s));  // falling, so it speeds up
    return true;
}

double landing_frame(const Tile& t) { return t.start + kFallFrames; }

// Draws the tiles above the water; marks what the landed ones cover for the reflection.
void draw_tiles(Canvas& c, int frame, std::vector<bool>& solid) {
    for (const Tile& t : tiles()) {
        int top = 0;
        if (!tile_position(t, frame, top)) continue;
        const bool landed = frame >= landing_frame(t);
        const int left = tile_left(t.column);
        for (int v = 0; v < kTile; ++v) {
            const int y = top + v;
            if (y < 0 || y >= kHorizon) continue;
            for (int u = 0; u < kTile; ++u) {
                c.set(left + u, y, tile_pixel(t, u, v));
                if (landed) solid[std::size_t(y) * kWidth + left + u] = true;
            }
        }
        // A few blades of grass stick up from the cap.
        if (t.kind == TileKind::Grass && top > 0) {
            const std::uint32_t cell = std::uint32_t(t.column * 64 + t.row);
            for (int u = 1; u < kTile - 1; ++u) {
                if (hash(cell, std::uint32_t(u), 41) % 4 == 0) c.set(left + u, top - 1, kGrass);
            }
        }
    }
}

// Dust puffs where a tile lands on another; splashes where it lands in the sea.
void draw_landings(Canvas& c, int frame) {
    const ColorRef dust[] = {rgb(236, 206, 170), rgb(190, 150, 130)};
    const ColorRef splash[] = {rgb(226, 236, 255), rgb(150, 170, 220)};
    for (const Tile& t : tiles()) {
        const int age = frame - int(std::ceil(landing_frame(t)));
        if (age < 0 || age > 3) continue;
        const bool wet = t.row == 0;
        const ColorRef* col = wet ? splash : dust;
        const int left = tile_left(t.column);
        const int ground = wet ? kHorizon - 1 : tile_top(t.row) + kTile - 1;
        for (int k = 0; k < 3; ++k) {
            const int out = 1 + age * 2 + k * 2;
            const int rise = (wet ? 2 : 1) * (age + 1) - (age * age) / 2 + k;
            const ColorRef color = col[(age + k) >= 3 ? 1 : 0];
            c.set(left - out, ground - rise, color);
            c.set(left + kTile - 1 + out, ground - rise, color);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The sea

void draw_sea(Canvas& c, int frame, const std::vector<bool>& solid) {
    const int depth_rows = kHeight - kHorizon;
    for (int y = kHorizon; y < kHeight; ++y) {
        const int d = y - kHorizon;
        // The island shows upside down in the water, rippled a little by row.
        const int src_y = kHorizon - 1 - d;
        const int wobble = int(hash(std::uint32_t(y / 2), 51) % 3) - 1;
        for (int x = 0; x < kWidth; ++x) {
            const int step = dithered_step(double(d) / (depth_rows - 1), kSeaSteps, x, y);
            const int sx = std::clamp(x + wobble, 0, kWidth - 1);
            const bool mirrored =
                src_y >= 0 && src_y < kHorizon && solid[std::size_t(src_y) * kWidth + sx] && d > 0;
            c.set(x, y, mirrored ? sea_shadow(step) : sea_step(step));
        }
    }
    c.fill(0, kHorizon, kWidth, 1, rgb(255, 214, 156));  // the horizon catches the light

    // The sun's path on the water: bars that swell and shrink.
    const ColorRef sun_glints[] = {rgb(255, 220, 140), rgb(246, 154, 98)};
    for (int d = 2; d < 44; d += 3) {
        const double swell = 0.65 + 0.35 * std::sin(d * 0.9 + frame * 0.35);
        const int half = int(kSunRadius * (1.0 - d / 52.0) * swell);
        c.fill(kSunX - half, kHorizon + d, 2 * half + 1, 1, sun_glints[d > 20 ? 1 : 0]);
    }

    // Small waves catching the light, drifting slowly; nearer ones move faster.
    for (int y = kHorizon + 3; y < kHeight; y += 3) {
        const int d = y - kHorizon;
        const int count = 2 + d / 10;
        const double speed = (0.25 + d / 60.0) * ((y / 3) % 2 ? 1 : -1);
        const int drift = int(std::floor(frame * speed));
        for (int k = 0; k < count; ++k) {
            const int start = int(hash(std::uint32_t(y), std::uint32_t(k), 61) % kWidth) + drift;
            const int length = 2 + int(hash(std::uint32_t(y), std::uint32_t(k), 62) % 4) + d / 14;
            for (int i = 0; i < length; ++i) {
                const int x = ((start + i) % kWidth + kWidth) % kWidth;
                const int step = dithered_step(double(d) / (depth_rows - 1), kSeaSteps, x, y);
                c.set(x, y, sea_glint(step));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The title

struct Glyph {
    char letter;
    const char* rows[7];
};

constexpr Glyph kFont[] = {
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
};

const Glyph& glyph(char letter) {
    for (const Glyph& g : kFont) {
        if (g.letter == letter) return g;
    }
    std::fprintf(stderr, "make_intro: no glyph for '%c'\n", letter);
    std::exit(1);
}

constexpr char kTitle[] = "VELLUMAR";
constexpr int kTitleLetters = sizeof kTitle - 1;
constexpr int kBlock = 5;  // screen pixels per font pixel
constexpr int kLetterWidth = 5 * kBlock;
constexpr int kLetterGap = kBlock;
constexpr int kTitleWidth = kTitleLetters * kLetterWidth + (kTitleLetters - 1) * kLetterGap;
constexpr int kTitleLeft = (kWidth - kTitleWidth) / 2;
constexpr int kTitleTop = 44;
constexpr int kShadow = 3;

constexpr double kTitleStart = 37.0;
constexpr double kLetterGapFrames = 1.2;
constexpr double kLetterFallFrames = 7.0;
constexpr int kGlintFirst = 51;
constexpr int kGlintLast = 58;

// Height above its resting place of letter i at this frame, or -1 before it appears.
int letter_lift(int i, int frame) {
    const double t = (frame - (kTitleStart + kLetterGapFrames * i)) / kLetterFallFrames;
    if (t < 0) return -1;
    if (t >= 1) return 0;
    // A drop with one small bounce at the end.
    if (t < 0.7) {
        const double s = t / 0.7;
        return int(std::lround(70.0 * (1.0 - s * s)));
    }
    const double s = (t - 0.7) / 0.3;
    return int(std::lround(20.0 * s * (1.0 - s)));
}

void draw_title(Canvas& c, int frame) {
    const ColorRef face = rgb(252, 216, 122);
    const ColorRef face_light = rgb(255, 242, 190);
    const ColorRef face_dark = rgb(214, 146, 70);
    const ColorRef shadow = rgb(36, 20, 58);
    const ColorRef glint = rgb(255, 253, 240);
    const bool glinting = frame >= kGlintFirst && frame <= kGlintLast;
    const int glint_at =
        kTitleLeft - 30 + (frame - kGlintFirst) * (kTitleWidth + 80) / (kGlintLast - kGlintFirst);

    for (int pass = 0; pass < 2; ++pass) {  // all shadows first, so none falls on a letter
        for (int i = 0; i < kTitleLetters; ++i) {
            const int lift = letter_lift(i, frame);
            if (lift < 0) continue;
            const Glyph& g = glyph(kTitle[i]);
            const int left = kTitleLeft + i * (kLetterWidth + kLetterGap);
            const int top = kTitleTop - lift;
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (g.rows[row][col] != '#') continue;
                    const int bx = left + col * kBlock;
                    const int by = top + row * kBlock;
                    if (pass == 0) {
                        c.fill(bx + kShadow, by + kShadow, kBlock, kBlock, shadow);
                        continue;
                    }
                    for (int v = 0; v < kBlock; ++v) {
                        for (int u = 0; u < kBlock; ++u) {
                            ColorRef col_at = face;
                            if (u == 0 || v == 0) col_at = face_light;
                            if (u == kBlock - 1 || v == kBlock - 1) col_at = face_dark;
                            const int diag = (bx + u) + (by + v) / 2 - glint_at;
                            if (glinting && lift == 0 && diag >= 0 && diag < 14) col_at = glint;
                            c.set(bx + u, by + v, col_at);
                        }
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------

// frame counts from 0; the player calls it frame 1.
Picture draw_frame(int frame) {
    Canvas c;
    draw_sky(c);
    draw_stars(c, frame);
    draw_sun(c);
    std::vector<bool> solid(std::size_t(kWidth) * kHeight, false);
    draw_tiles(c, frame, solid);
    draw_sea(c, frame, solid);
    draw_landings(c, frame);
    draw_title(c, frame);
    return std::move(c).picture();
}

Movie make_movie() {
    Movie movie;
    movie.width = kWidth;
    movie.height = kHeight;
    movie.fps = kFps;
    for (int f = 0; f < kFrames; ++f) movie.frames.push_back(draw_frame(f));
    return movie;
}

void write_ppm(const Picture& p, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << p.width() << ' ' << p.height() << "\n255\n";
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const ColorRef c = p.at(x, y);
            const char bytes[3] = {char(red_of(c)), char(green_of(c)), char(blue_of(c))};
            out.write(bytes, 3);
        }
    }
    if (!out) throw MovieError("cannot write " + path);
}

int run(int argc, char** argv) {
    if (argc == 2) {
        save_movie(make_movie(), argv[1]);
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--frame") {
        const int n = std::atoi(argv[2]);
        if (n < 1 || n > kFrames) {
            std::fprintf(stderr, "make_intro: frames run from 1 to %d\n", kFrames);
            return 2;
        }
        // Through the encoder and back, so this is exactly what the player will show.
        const Movie shown = decode_movie(encode_movie(make_movie()));
        write_ppm(shown.frames[std::size_t(n - 1)], argv[3]);
        return 0;
    }
    std::fprintf(stderr, "usage: make_intro <outfile>\n       make_intro --frame N <out.ppm>\n");
    return 2;
}

}  // namespace
}  // namespace vellumar

int main(int argc, char** argv) {
    try {
        return vellumar::run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_intro: %s\n", e.what());
        return 1;
    }
}
