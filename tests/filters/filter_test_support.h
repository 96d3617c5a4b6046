#pragma once
// Running a list entry with one parameter, by the program and by the reference form, so the
// tables of cases can name a filter and its value as the user would.

#include <string>
#include <string_view>

#include "core/cpu_builds.h"
#include "filters/filter_list.h"
#include "filters/reference_filters.h"
#include "support/fake_ports.h"

namespace vellumar::testing {

// Ticked boxes by their letters: "RGB", "R", "" (none).
inline ChannelSelection boxes(std::string_view letters) {
    return {letters.find('R') != letters.npos, letters.find('G') != letters.npos,
            letters.find('B') != letters.npos};
}

// The settings with `param` in the control that `entry` reads: its text, or the letters of
// the ticked boxes. Colorize's param is the chosen tint as a number ("0x6400C8"), or
// "cancel".
inline FilterSettings settings_for(std::string_view entry, const std::string& param) {
    FilterSettings s;
    if (entry == "Neon") s.neon = param;
    if (entry == "Burn") s.burn = param;
    if (entry == "Grayscale") s.grayscale = param;
    if (entry == "Black & White") s.black_white = param;
    if (entry == "Pixelize") s.pixel = param;
    if (entry == "Sponge") s.sponge = param;
    if (entry == "Invert" || entry == "Blur" || entry == "Fog") s.channels = boxes(param);
    return s;
}

inline std::optional<ColorRef> tint_of(const std::string& param) {
    if (param == "cancel" || param.empty()) return std::nullopt;
    return ColorRef(std::stoul(param, nullptr, 0));
}

// The program's filter.
inline void run_entry(std::string_view entry, const std::string& param, Surface& store) {
    FilterSettings settings = settings_for(entry, param);
    FakeDialogs dialogs;
    if (entry == "Colorize") dialogs.color_answers.push_back(tint_of(param));
    ColorRef chooser_color = colors::white;
    apply_filter(entry, store, settings, chooser_color, dialogs);
}

inline Picture filtered(std::string_view entry, const std::string& param, const Picture& tile) {
    Surface store(tile.width(), tile.height());
    store.set_picture(tile);
    run_entry(entry, param, store);
    return store.snapshot();
}

// The reference form of the same entry.
inline void run_reference(std::string_view entry, const std::string& param, Surface& s) {
    namespace ref = reference;
    const FilterSettings f = settings_for(entry, param);
    if (entry == "Neon") ref::neon(s, f.neon);
    if (entry == "Burn") ref::burn(s, f.burn);
    if (entry == "Grayscale") ref::grayscale(s, f.grayscale);
    if (entry == "Black & White") ref::black_white(s, f.black_white);
    if (entry == "Colorize" && tint_of(param)) ref::colorize(s, *tint_of(param));
    if (entry == "Pixelize") ref::pixelize(s, f.pixel);
    if (entry == "Sponge") ref::sponge(s, f.sponge);
    if (entry == "Modern") ref::modern(s);
    if (entry == "Invert") ref::invert(s, f.channels);
    if (entry == "Blur") ref::blur(s, f.channels);
    if (entry == "Fog") ref::fog(s, f.channels);
    if (entry == "Reflect Left") ref::reflect_left(s);
    if (entry == "Reflect Right") ref::reflect_right(s);
    if (entry == "Reflect Top") ref::reflect_top(s);
    if (entry == "Reflect Bottom") ref::reflect_bottom(s);
}

// Calls check(name) with the portable loops alone (their baseline builds) and then with the
// vector code this processor runs; the vector code is on again afterwards, however check
// ends.
template <typename Check>
void with_each_build(Check check) {
    struct BackOn {
        ~BackOn() { allow_vector_code(true); }
    } back_on;
    allow_vector_code(false);
    check("portable");
    allow_vector_code(true);
    check(use_avx2() ? "AVX2" : "SSE2");
}

// A tile of one colour.
inline Picture plain(int width, int height, ColorRef color) {
    return Picture::filled(width, height, color);
}

inline ColorRef grey(int level) {
    return rgb(std::uint8_t(level), std::uint8_t(level), std::uint8_t(level));
}

}  // namespace vellumar::testing
