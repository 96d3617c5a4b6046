/*
 * Finds a filter by the text of its list entry and runs it on a surface. A double click passes
 * through run_filter, which picks the current slot's store, to apply_filter, which searches a
 * table of procedures sharing one signature. Each procedure takes what its filter needs from
 * FilterInputs. The settings are only read during a run, while the chooser's colour can be written
 * back to the editor state.
 */
#include "filters/filter_list.h"

#include "filters/color_filters.h"
#include "filters/neighbourhood_filters.h"
#include "filters/reflections.h"

namespace vellumar {
namespace {

// What a filter's procedure reads beside its store.
struct FilterInputs {
    const FilterSettings& settings;
    // Procedures receive FilterInputs as const, but that does not extend to what a reference
    // names, so colorize can still store the accepted tint in the caller's variable.
    ColorRef& chooser_color;
    DialogPort& dialogs;
};

struct Procedure {
    std::string_view entry;
    void (*run)(Surface& store, const FilterInputs& in);
};

void colorize(Surface& store, const FilterInputs& in) {
    const std::optional<ColorRef> tint = in.dialogs.choose_color(in.chooser_color);
    if (!tint) return;  // cancelled: the tile stays
    // Clearing the bits above the low 24 matters because split_color treats the colour as a signed
    // number and yields three plain bytes only without them.
    in.chooser_color = *tint & 0xFFFFFF;
    apply_colorize(store, in.chooser_color);
}

// The lambdas capture nothing and so convert to plain function pointers. The texts must equal
// those in kFilterEntries, or a listed entry would show its frame and run nothing.
constexpr Procedure kProcedures[] = {
    {"Neon", [](Surface& s, const FilterInputs& in) { apply_neon(s, in.settings.neon); }},
    {"Burn", [](Surface& s, const FilterInputs& in) { apply_burn(s, in.settings.burn); }},
    {"Grayscale",
     [](Surface& s, const FilterInputs& in) { apply_grayscale(s, in.settings.grayscale); }},
    {"Black & White",
     [](Surface& s, const FilterInputs& in) { apply_black_white(s, in.settings.black_white); }},
    {"Colorize", colorize},
    {"Pixelize", [](Surface& s, const FilterInputs& in) { apply_pixelize(s, in.settings.pixel); }},
    {"Sponge", [](Surface& s, const FilterInputs& in) { apply_sponge(s, in.settings.sponge); }},
    {"Modern", [](Surface& s, const FilterInputs&) { apply_modern(s); }},
    {"Invert", [](Surface& s, const FilterInputs& in) { apply_invert(s, in.settings.channels); }},
    {"Blur", [](Surface& s, const FilterInputs& in) { apply_blur(s, in.settings.channels); }},
    {"Fog", [](Surface& s, const FilterInputs& in) { apply_fog(s, in.settings.channels); }},
    {"Reflect Left", [](Surface& s, const FilterInputs&) { apply_reflect_left(s); }},
    {"Reflect Right", [](Surface& s, const FilterInputs&) { apply_reflect_right(s); }},
    {"Reflect Top", [](Surface& s, const FilterInputs&) { apply_reflect_top(s); }},
    {"Reflect Bottom", [](Surface& s, const FilterInputs&) { apply_reflect_bottom(s); }},
};

}  // namespace

std::optional<std::string_view> settings_frame_of(std::string_view entry) {
    for (const FilterEntry& e : kFilterEntries) {
        if (e.text == entry) return e.frame;
    }
    return std::nullopt;
}

void default_label_click(std::string_view frame, FilterSettings& settings) {
    struct Default {
        std::string_view frame;
        // A pointer to member lets one loop serve every control: "frmBurn" selects settings.burn
        // and sets it to "1".
        std::string FilterSettings::*control;
        std::string_view value;
    };
    static constexpr Default kDefaults[] = {
        {"frmNeon", &FilterSettings::neon, "4"},
        {"frmBurn", &FilterSettings::burn, "1"},
        {"frmGrayscale", &FilterSettings::grayscale, "0"},
        {"frmBlacknWhite", &FilterSettings::black_white, "127"},
        {"frmPixelize", &FilterSettings::pixel, "2"},
        {"frmSponge", &FilterSettings::sponge, "25"},
    };
    for (const Default& d : kDefaults) {
        if (d.frame == frame) settings.*d.control = std::string(d.value);
    }
}

bool apply_filter(std::string_view entry, Surface& store, const FilterSettings& settings,
                  ColorRef& chooser_color, DialogPort& dialogs) {
    for (const Procedure& p : kProcedures) {
        if (p.entry != entry) continue;
        p.run(store, FilterInputs{settings, chooser_color, dialogs});
        // True means that the entry was found, not that pixels changed: a cancelled Colorize or an
        // empty Burn value also ends here.
        return true;
    }
    return false;
}

bool run_filter(std::string_view entry, TileSlots& slots, EditorState& editor,
                const FilterSettings& settings, DialogPort& dialogs) {
    return apply_filter(entry, slots.slot(editor.current_slot).store, settings,
                        editor.chooser_color, dialogs);
}

void effectlist_dblclick(std::string_view entry, TileSlots& slots, EditorState& editor,
                         const FilterSettings& settings, DialogPort& dialogs, SoundCues& sound) {
    // The result is dropped because the cue does not depend on it; Colorize's chooser has already
    // returned when the cue plays.
    run_filter(entry, slots, editor, settings, dialogs);
    sound.play_cue("new.wav");
}

}  // namespace vellumar
