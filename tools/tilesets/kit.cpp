/*
 * Turns a land style into the list of named pieces its sheet holds. Nothing is drawn here: each
 * piece carries a closure that draws the land, and then any overlay, when it is called with a
 * canvas. Forms are picked by name, and the same name decides the piece's role.
 */
#include "tilesets/kit.h"

#include <string>

namespace vellumar::art {
namespace {

// The tiles under slope feet are fills, holding the cap that comes down from the slope.
Role role_of(const std::string& form) {
    // A find from position 0 that returns 0 is a prefix test, so "foot up low" counts as a foot.
    // Names matching neither test, such as "left" or "ceiling up", end as plain land.
    if (form == "fill" || form.rfind("foot", 0) == 0) return Role::Fill;
    if (form == "top" || form == "top left" || form == "top right" || form.rfind("slope", 0) == 0 ||
        form.rfind("arch", 0) == 0) {
        return Role::Ground;
    }
    return Role::Land;
}

}  // namespace

Piece land_piece(const std::string& name, const char* form, const LandStyle& style,
                 std::vector<Detail> extra, std::function<void(TileCanvas&)> over) {
    // The closure keeps `form` as a bare pointer and `style` as a reference, so both must outlive
    // the piece; string literals do for the form. `extra` and `over` are copied in and may go
    // away.
    return {name, role_of(form), [form, &style, extra, over](TileCanvas& c) {
                draw_land(c, form, style, extra);
                if (over) over(c);
            }};
}

std::vector<Piece> land_kit(const LandStyle& style, const KitExtras& extras) {
    const std::string p = std::string(style.name) + " ";
    // Variants share a form and differ here only in name: a style named "rock" gives "rock top 1"
    // and "rock top 2", both drawn from "top".
    auto piece = [&](const char* form, const char* variant = "") {
        return land_piece(p + form + variant, form, style);
    };
    // These two bypass the helper because they alone carry details and overlays; their numbers
    // carry on from the four plain fills.
    Piece feature_a = land_piece(p + "fill 5", "fill", style, extras.feature_a, extras.over_a);
    Piece feature_b = land_piece(p + "fill 6", "fill", style, extras.feature_b, extras.over_b);
    return {
        piece("fill", " 1"),
        piece("fill", " 2"),
        piece("fill", " 3"),
        piece("fill", " 4"),
        feature_a,
        feature_b,
        piece("foot up"),
        piece("foot down"),

        piece("top", " 1"),
        piece("top", " 2"),
        piece("top", " 3"),
        piece("top left"),
        piece("top right"),
        piece("slope up"),
        piece("slope down"),
        piece("left", " 1"),

        piece("slope up low"),
        piece("slope up high"),
        piece("slope down high"),
        piece("slope down low"),
        piece("foot up low"),
        piece("foot down low"),
        piece("left", " 2"),
        piece("right", " 1"),

        piece("right", " 2"),
        piece("bottom", " 1"),
        piece("bottom", " 2"),
        piece("bottom left"),
        piece("bottom right"),
        piece("ceiling up"),
        piece("ceiling down"),
        piece("fillet ceiling left"),
        piece("fillet ceiling right"),
        piece("fillet floor left"),

        piece("fillet floor right"),
        piece("ceiling up low"),
        piece("ceiling up high"),
        piece("ceiling down high"),
        piece("ceiling down low"),
        piece("overhang left"),
        piece("overhang right"),
        piece("ledge left"),

        piece("ledge"),
        piece("ledge right"),
    };
}

}  // namespace vellumar::art
