#include "tilesets/terrain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art_hash.h"
#include "tilesets/forms.h"
#include "tilesets/land_map.h"
#include "tilesets/noise.h"
#include "tilesets/random.h"

namespace vellumar::art {
namespace {

constexpr int kMargin = 16;

// The tile under a slope's foot shows the foot of that slope's cap, so the two take the
// cap's columns from the same seed.
std::string cap_family(std::string_view form) {
    std::string f(form);
    if (f.rfind("foot ", 0) == 0) return "slope " + f.substr(5);
    return f;
}

// Whether the surface at (x, surface) faces upwards, slopes included, and the open sky
// rather than the lip of a dent in a wall.
bool faces_sky(const LandMap& land, int x, int surface) {
    if (land.sky(x, surface) < 8) return false;
    const double dy = land.distance(x, surface + 2) - land.distance(x, surface);
    const double dx = land.distance(x + 1, surface + 1) - land.distance(x - 1, surface + 1);
    return dy > 0 && dy / std::hypot(dx / 2, dy / 2) > 1.2;
}

// A cap lies thicker on a slope, as its depth is counted straight down.
double steepness(const Form& form, int x, int n) {
    if (!form.top) return 1;
    return 1 + 0.35 * std::abs(form.top->at(x + 1.0, n) - form.top->at(double(x), n));
}

bool stripe(int x, int y, int n) {
    const int period = std::max(4, n / 6);
    return ((x + y) / period) % 2 == 0;
}

}  // namespace

void draw_land(TileCanvas& canvas, std::string_view form, const LandStyle& style,
               const std::vector<Detail>& extra) {
    const int n = canvas.size();
    const std::uint32_t edge = seed_of(style.name);
    const NoiseSeeds seeds{edge, canvas.seed()};
    const Shape shape(named_form(form, n), n, seeds, style.roughness);
    const LandMap land(n, kMargin, [&](double x, double y) { return shape(x, y); });
    const bool flat_top = form == "top";
    // Flat tops vary their grass; every other piece shares it with its kind.
    const std::uint32_t column_seed =
        flat_top ? canvas.seed() : hash(edge, seed_of(cap_family(form).c_str()));
    const Cap& cap = style.cap;
    const double bevel = style.bevel * n / 48.0;
    auto lift = [&](int x, int y) { return std::min(land.distance(x, y), bevel); };
    const double under_rows = style.underside_rows * n / 48.0;
    int deepest_cap = 0;

    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!land(x, y)) continue;
            const int depth = land.depth(x, y);
            double reach = 0;
            if (cap.kind != CapKind::None && faces_sky(land, x, y - depth)) {
                reach = cap_reach(cap, x, n, column_seed) * steepness(shape.form(), x, n);
            }
            const bool in_cap = depth < reach;
            if (in_cap) deepest_cap = std::max(deepest_cap, depth + 1);
            const double light =
                (lift(x + 1, y) - lift(x - 1, y) + lift(x, y + 1) - lift(x, y - 1)) / 2 / bevel;
            const bool rim = land.distance(x, y) <= 1.0;
            if (in_cap) {
                const bool striped = cap.kind == CapKind::Stripes && stripe(x, y, n);
                const Ramp& ramp = striped ? *cap.second : *cap.ramp;
                canvas.put(x, y,
                           rim ? ramp.darkest()
                               : ramp.at(cap_tone(cap, x, y, depth, reach, n, seeds) + light));
                continue;
            }
            if (rim) {
                canvas.put(x, y, style.outline);
                continue;
            }
            const BodySample body = body_at(style.body, x, y, n, seeds);
            double tone = body.tone;
            if (!body.joint) tone += style.relief * light;
            const int height = land.height(x, y);
            if (height < under_rows) tone -= style.underside_shade * (1 - height / under_rows);
            // The cap throws a little shade on the land just under it.
            if (cap.kind != CapKind::None && reach > 0 && depth < reach + 1.5) tone -= 0.8;
            const Ramp& ramp =
                body.joint && style.body.joint_ramp ? *style.body.joint_ramp : *style.body.ramp;
            canvas.put(x, y, ramp.at(tone));
        }
    }
    Rng rng(hash(canvas.seed(), 0xDE7A11));
    std::vector<Detail> details = style.details;
    details.insert(details.end(), extra.begin(), extra.end());
    draw_details(canvas, DetailRoom(land, deepest_cap + 2), details, rng);
    hang_from_undersides(canvas, land, style.hangings, rng);
}

}  // namespace vellumar::art
